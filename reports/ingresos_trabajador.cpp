#include "reports/ingresos_trabajador.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/valores.h"
#include "reports/hoja_tabla.h"

#include <cmath>
#include <stdexcept>

namespace morvel {

const MiembroRolTrabajador& miembro_rol(RolTrabajador r) {
    static const MiembroRolTrabajador miembros[] = {
        {"FrmRepVenPer", "Ingresos por Vendedor", "Vendedor:", "vendedor", "Total por Vendedor", true, false},
        {"FrmrInsPer", "Reportes Por Instalador", "Instalador:", "instalador", "Total por Instalador", false, true},
        {"FrmCobPer", "Cobrador", "Cobrador:", "cobrador", "Total por Cobrador", false, true},
    };
    return miembros[int(r)];
}

QString titulo_ingresos_trabajador(const FiltrosTrabajador& f) {
    QString t = QString::fromUtf8(miembro_rol(f.rol).prefijo) + QLatin1Char(' ');
    if (f.desde && f.hasta)
        t += QStringLiteral("Desde: ") + fecha_hoja(*f.desde) + QStringLiteral(" Hasta: ") + fecha_hoja(*f.hasta);
    else if (f.desde)
        t += QStringLiteral("Desde: ") + fecha_hoja(*f.desde);
    else if (f.hasta)
        t += QStringLiteral("Hasta: ") + fecha_hoja(*f.hasta);
    return t;
}

TotalesTrabajador generar_ingresos_trabajador(Conexion& c, Hoja& h, const FiltrosTrabajador& f, const std::function<bool()>& avanzar) {
    const MiembroRolTrabajador& m = miembro_rol(f.rol);
    qlonglong trabajador = 0;
    if (!f.trabajador.trimmed().isEmpty()) {
        bool ok = false;
        trabajador = f.trabajador.trimmed().toLongLong(&ok);
        if (!ok) throw std::invalid_argument("El número del trabajador no es válido");
    }
    dimensionar_hoja_reporte(h, 5, 8);
    preparar_encabezado_reporte(h, titulo_ingresos_trabajador(f), 1, false, 0, 0, 0, 0, false, 2);
    dimensionar_hoja_reporte(h, 5, 8);
    h.set_filas_fijas(5);

    // one ordered query: the lines of every worker, worker by worker
    const QString rol = QStringLiteral("e.") + QString::fromLatin1(m.columna);
    // on MariaDB the date and the figures of every line are read as the server's text (see columna_leida)
    const bool como_texto = !c.es_sqlite();
    QString sql = QStringLiteral(
                      "SELECT %1 AS trabajador, w.nombre, w.apellido, %2, e.tipo_doc, e.num_fact, r.codart, r.desc_art, "
                      "%3, %4, %5, t.td_nc FROM trabajador w "
                      "INNER JOIN encventa e ON w.id_trabajador = %1 "
                      "INNER JOIN renventa r ON r.numero = e.numero AND r.tipo_doc = e.tipo_doc "
                      "INNER JOIN articulos a ON a.codigo = r.codart INNER JOIN tipo_doc t ON t.td_tipo = r.tipo_doc WHERE 1 = 1")
                      .arg(rol, columna_fecha_leida(QStringLiteral("e.fecha_emision"), QStringLiteral("fecha_emision"), como_texto),
                           columna_leida(QStringLiteral("r.cantidad"), QStringLiteral("cantidad"), como_texto),
                           columna_leida(QStringLiteral("r.precio"), QStringLiteral("precio"), como_texto),
                           columna_leida(QStringLiteral("r.porc_iva"), QStringLiteral("porc_iva"), como_texto));
    QVariantList v;
    if (f.desde) {
        sql += QStringLiteral(" AND e.fecha_emision >= ?");
        v << *f.desde;
    }
    if (f.hasta) {
        sql += QStringLiteral(" AND e.fecha_emision < ?");
        v << f.hasta->addDays(1);
    }
    if (!f.todos) sql += m.sin_notas_entrega ? QStringLiteral(" AND t.td_fiscal <> 0 AND t.td_ne = 0") : QStringLiteral(" AND t.td_fiscal <> 0");
    if (!f.codart.isEmpty()) {
        sql += QStringLiteral(" AND r.codart = ?");
        v << f.codart;
    }
    sql += condicion_sin_anulados(QStringLiteral("e.status"));
    if (trabajador) {
        sql += QStringLiteral(" AND w.id_trabajador = ?");
        v << trabajador;
    }
    sql += QStringLiteral(" ORDER BY %1, w.nombre, w.apellido, e.fecha_emision, e.numero, r.id_renglon").arg(rol);

    const QStringList detalle = {QStringLiteral("Fecha"), QStringLiteral("Documento"), QStringLiteral("Código"), QStringLiteral("Nombre"),
                                 QStringLiteral("Cantidad"), QStringLiteral("Precio"), QStringLiteral("Subtotal"), QStringLiteral("Total")};
    int fila = 6;
    if (f.resumido) {
        escribir_encabezado_reporte_trabajador(h, {QString(), QString(), QString(), QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
                                                   QStringLiteral("Precio"), QStringLiteral("Subtotal"), QStringLiteral("Total")},
                                               6);
        fila = 7;
    }
    TotalesTrabajador general;
    Recordset rs;
    rs.abrir(c, sql, v);
    // the columns by position, found once (none are read when there is no row)
    const auto posicion = [&rs](const QString& nombre) { return rs.eof() ? -1 : rs.posicion_campo(nombre); };
    const int c_trabajador = posicion(QStringLiteral("trabajador")), c_nombre = posicion(QStringLiteral("nombre")),
              c_apellido = posicion(QStringLiteral("apellido")), c_fecha = posicion(QStringLiteral("fecha_emision")),
              c_tipo = posicion(QStringLiteral("tipo_doc")), c_numero = posicion(QStringLiteral("num_fact")),
              c_codart = posicion(QStringLiteral("codart")), c_desc = posicion(QStringLiteral("desc_art")),
              c_cantidad = posicion(QStringLiteral("cantidad")), c_precio = posicion(QStringLiteral("precio")),
              c_iva = posicion(QStringLiteral("porc_iva")), c_nc = posicion(QStringLiteral("td_nc"));
    while (!rs.eof()) {
        const QString id = a_texto(rs.campo(c_trabajador));
        const QString nombre = a_texto(rs.campo(c_nombre)).trimmed() + QLatin1Char(' ') + a_texto(rs.campo(c_apellido)).trimmed();
        if (!f.resumido) {
            h.set_filas(fila);
            escribir_etiqueta(h, 1, fila, id + QLatin1Char(' ') + nombre);
            h.unir(1, fila, 6, 1);
            ++fila;
            escribir_encabezado_reporte_trabajador(h, detalle, fila);
            ++fila;
        }
        TotalesTrabajador t;
        for (; !rs.eof() && a_texto(rs.campo(c_trabajador)) == id; rs.siguiente()) {
            // a null description, quantity, price or rate shows empty or zero
            const bool nc = a_entero(rs.campo(c_nc)) != 0;
            const double cantidad = cifra_con_signo(a_doble(rs.campo(c_cantidad)), nc);
            const double precio = std::fabs(a_doble(rs.campo(c_precio)));
            const double subtotal = cantidad * precio;
            const double total = subtotal * (1 + a_doble(rs.campo(c_iva)) / 100.0);
            t.cantidad += cantidad;
            t.precio += precio;
            t.subtotal += subtotal;
            t.total += total;
            if (!f.resumido) {
                escribir_fila_reporte_trabajador(h, a_fecha(rs.campo(c_fecha)),
                                                 a_texto(rs.campo(c_tipo)) + QLatin1Char(' ') + a_texto(rs.campo(c_numero)),
                                                 a_texto(rs.campo(c_codart)), a_texto(rs.campo(c_desc)), cantidad, precio, subtotal,
                                                 total, false, -1, fila);
                ++fila;
                if (avanzar && !avanzar()) return general;
            }
        }
        escribir_fila_reporte_trabajador(h, QDate(), QString(), QString(), nombre, t.cantidad, t.precio, t.subtotal, t.total, true, 0, fila);
        ++fila;
        general.cantidad += t.cantidad;
        general.precio += t.precio;
        general.subtotal += t.subtotal;
        general.total += t.total;
        ++general.trabajadores;
        if (avanzar && !avanzar()) return general;
    }
    escribir_fila_reporte_trabajador(h, QDate(), QString(), QString(), QString(), general.cantidad, general.precio, general.subtotal,
                                     general.total, true, 0, fila);
    bloquear_hoja_reporte(h);
    return general;
}

}  // namespace morvel
