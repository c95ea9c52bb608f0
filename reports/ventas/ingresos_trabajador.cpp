#include "reports/ventas/ingresos_trabajador.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/negocio/libros_fiscales.h"
#include "core/negocio/textos_unidos.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/valores.h"
#include "reports/hoja_tabla.h"
#include "reports/valor_orden.h"
#include "taxes/libro_compras_importacion.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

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

qlonglong numero_trabajador(const FiltrosTrabajador& f) {
    if (f.trabajador.trimmed().isEmpty()) return 0;
    bool ok = false;
    const qlonglong n = f.trabajador.trimmed().toLongLong(&ok);
    if (!ok) throw ErrorBD(texto_tipos_no_coinciden());
    return n;
}

TotalesTrabajador generar_ingresos_trabajador(Conexion& c, Hoja& h, const FiltrosTrabajador& f, const std::function<bool()>& avanzar,
                                              const std::function<void()>& leida) {
    const MiembroRolTrabajador& m = miembro_rol(f.rol);
    dimensionar_hoja_reporte(h, 5, 8);
    preparar_encabezado_reporte(h, titulo_ingresos_trabajador(f), 1, false, 0, 0, 0, 0, false, 2);
    dimensionar_hoja_reporte(h, 5, 8);
    h.set_filas_fijas(5);
    // a worker box that holds no number stops the build here, under the new heading
    const qlonglong trabajador = numero_trabajador(f);

    // one query: the lines of every worker, read in any order and put in order here, worker by
    // worker, then by date, number and line (sorting here spares the server a temporary table of
    // every line with its texts). The worker is the key of its table: its name follows it, and the
    // keys of the order are numbers and dates, which sort here as they sort in SQL.
    const QString rol = QStringLiteral("e.") + QString::fromLatin1(m.columna);
    // on MariaDB the date and the figures of every line are read as the server's text, all of them
    // in one column ("cifras", cifras_unidas_sql), and its texts in another ("textos",
    // textos_unidos_sql): the driver's own conversion of every value costs more than the rest of
    // the row; the texts give the same dates, numbers and texts
    const bool como_texto = !c.es_sqlite();
    const QStringList textos = {QStringLiteral("w.nombre"), QStringLiteral("w.apellido"), QStringLiteral("e.tipo_doc"),
                                QStringLiteral("e.num_fact"), QStringLiteral("r.codart"), QStringLiteral("r.desc_art")};
    const QStringList nombres_cifras = {QStringLiteral("fecha_emision"), QStringLiteral("cantidad"), QStringLiteral("precio"),
                                        QStringLiteral("porc_iva"), QStringLiteral("td_nc")};
    const QString columnas =
        como_texto ? textos_unidos_sql(textos) + QStringLiteral(" AS textos, ") +
                         cifras_unidas_sql({QStringLiteral("CONCAT(e.fecha_emision)"), QStringLiteral("r.cantidad"), QStringLiteral("r.precio"),
                                            QStringLiteral("r.porc_iva"), QStringLiteral("t.td_nc")}) +
                         QStringLiteral(" AS cifras")
                   : QStringLiteral("w.nombre, w.apellido, e.tipo_doc, e.num_fact, r.codart, r.desc_art, e.fecha_emision, r.cantidad, "
                                    "r.precio, r.porc_iva, t.td_nc");
    QString sql = QStringLiteral(
                      "SELECT %1 AS trabajador, e.numero, r.id_renglon, %2 FROM trabajador w "
                      "INNER JOIN encventa e ON w.id_trabajador = %1 "
                      "INNER JOIN renventa r ON r.numero = e.numero AND r.tipo_doc = e.tipo_doc "
                      "INNER JOIN articulos a ON a.codigo = r.codart INNER JOIN tipo_doc t ON t.td_tipo = r.tipo_doc WHERE 1 = 1")
                      .arg(rol, columnas);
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
    struct Linea {
        QString trabajador, nombre, apellido, documento, codart, desc_art;
        QDate fecha;
        double cantidad = 0, precio = 0, iva = 0;
        bool nc = false;
    };
    std::vector<Linea> lineas;
    // how a line sorts: its worker, its document's date and number, and its own number
    std::vector<std::array<ValorOrden, 4>> claves;
    {
        Recordset rs;
        rs.abrir(c, sql, v);
        FilaCifras fila(rs, nombres_cifras);
        TextosUnidos textos_fila(int(textos.size()));
        // the columns by position, found once (none are read when there is no row)
        const bool hay = !rs.eof();
        const auto posicion = [&](const char* nombre) { return hay ? fila.posicion(QString::fromLatin1(nombre)) : -1; };
        const int c_trabajador = posicion("trabajador"), c_numero = posicion("numero"), c_renglon = posicion("id_renglon"),
                  c_fecha = posicion("fecha_emision"), c_cantidad = posicion("cantidad"), c_precio = posicion("precio"),
                  c_iva = posicion("porc_iva"), c_nc = posicion("td_nc");
        const int c_textos = hay && como_texto ? rs.posicion_campo("textos") : -1;
        const auto en = [&](const char* nombre) { return hay && !como_texto ? rs.posicion_campo(nombre) : -1; };
        const int c_nombre = en("nombre"), c_apellido = en("apellido"), c_tipo = en("tipo_doc"), c_visible = en("num_fact"),
                  c_codart = en("codart"), c_desc = en("desc_art");
        // text `i` of the list above
        const auto texto = [&](int i, int columna) { return como_texto ? textos_fila.texto(i) : a_texto(rs.campo(columna)); };
        for (; !rs.eof(); rs.siguiente()) {
            fila.leer();
            if (como_texto) textos_fila.leer(rs.campo(c_textos));
            const QVariant id = rs.campo(c_trabajador);
            // (a Null date is an empty text of "cifras": no date has that text)
            QVariant fecha = fila.campo(c_fecha);
            if (como_texto && fecha.toString().isEmpty()) fecha = QVariant();
            const QVariant numero = rs.campo(c_numero);
            claves.push_back({ValorOrden(id), ValorOrden(fecha), ValorOrden(numero), ValorOrden(rs.campo(c_renglon))});
            Linea& l = lineas.emplace_back();
            l.trabajador = a_texto(id);
            l.nombre = texto(0, c_nombre);
            l.apellido = texto(1, c_apellido);
            l.documento = texto(2, c_tipo) + QLatin1Char(' ') + texto(3, c_visible);
            l.codart = texto(4, c_codart);
            l.desc_art = texto(5, c_desc);
            l.fecha = fila.fecha(c_fecha);
            // a null description, quantity, price or rate shows empty or zero
            l.cantidad = fila.numero(c_cantidad);
            l.precio = fila.numero(c_precio);
            l.iva = fila.numero(c_iva);
            l.nc = int(fila.numero(c_nc)) != 0;
        }
    }
    const std::vector<int> orden = orden_de_filas(claves);
    if (leida) leida();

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
    NumerosEnMascara montos(empresa().formato_numero);
    for (auto i = orden.begin(); i != orden.end();) {
        const Linea& primera = lineas[size_t(*i)];
        const QString& id = primera.trabajador;
        const QString nombre = primera.nombre.trimmed() + QLatin1Char(' ') + primera.apellido.trimmed();
        if (!f.resumido) {
            h.set_filas(fila);
            escribir_etiqueta(h, 1, fila, id + QLatin1Char(' ') + nombre);
            h.unir(1, fila, 6, 1);
            ++fila;
            escribir_encabezado_reporte_trabajador(h, detalle, fila);
            ++fila;
        }
        TotalesTrabajador t;
        for (; i != orden.end() && lineas[size_t(*i)].trabajador == id; ++i) {
            const Linea& l = lineas[size_t(*i)];
            // a credit note's quantity and amounts subtract; its price is the one stored
            const double cantidad = cifra_con_signo(l.cantidad, l.nc);
            const double precio = l.precio;
            const double subtotal = cifra_con_signo(l.cantidad * l.precio, l.nc);
            const double total = subtotal * (1 + l.iva / 100.0);
            t.cantidad += cantidad;
            t.precio += precio;
            t.subtotal += subtotal;
            t.total += total;
            if (!f.resumido) {
                escribir_fila_reporte_trabajador(h, l.fecha, l.documento, l.codart, l.desc_art, cantidad, precio, subtotal, total, false, -1,
                                                 fila, &montos);
                ++fila;
                if (avanzar && !avanzar()) return general;
            }
        }
        escribir_fila_reporte_trabajador(h, QDate(), QString(), QString(), nombre, t.cantidad, t.precio, t.subtotal, t.total, true, 0, fila, &montos);
        ++fila;
        general.cantidad += t.cantidad;
        general.precio += t.precio;
        general.subtotal += t.subtotal;
        general.total += t.total;
        ++general.trabajadores;
        if (avanzar && !avanzar()) return general;
    }
    escribir_fila_reporte_trabajador(h, QDate(), QString(), QString(), QString(), general.cantidad, general.precio, general.subtotal,
                                     general.total, true, 0, fila, &montos);
    bloquear_hoja_reporte(h);
    return general;
}

}  // namespace morvel
