#include "reports/ventas/servicios_clientes.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/signo_documento.h"
#include "reports/hoja_tabla.h"

#include <QColor>

namespace morvel {

namespace {

struct Condicion {
    QString sql;
    QVariantList valores;
};

const QString kTablas = QStringLiteral(
    " FROM encventa a JOIN renventa b ON b.tipo_doc = a.tipo_doc AND b.numero = a.numero JOIN articulos c ON c.codigo = b.codart "
    "JOIN tipo_doc e ON e.td_tipo = a.tipo_doc JOIN clientes d ON d.tipo = a.tipo AND d.codigo = a.codcli "
    "WHERE e.td_fiscal <> 0 AND COALESCE(e.td_ne, 0) = 0");

Condicion condicion(const FiltrosServiciosClientes& f) {
    Condicion q;
    if (!f.tipo_doc.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND a.tipo_doc = ?");
        q.valores << f.tipo_doc.trimmed();
    }
    if (!f.codcli.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND d.codcli = ?");
        q.valores << f.codcli.trimmed();
    }
    if (f.desde) {
        q.sql += QStringLiteral(" AND a.fecha_emision >= ?");
        q.valores << *f.desde;
    }
    if (f.hasta) {
        q.sql += QStringLiteral(" AND a.fecha_emision < ?");
        q.valores << f.hasta->addDays(1);
    }
    return q;
}

void titulos(Hoja& h, int fila) {
    const char* t[] = {"Cliente", "Fecha ", "Documento", "Subtotal ", "Iva", "Total"};
    for (int i = 0; i < 6; ++i) {
        h.escribir_texto(i + 1, fila, QString::fromLatin1(t[i]));
        if (i >= 3) h.modificar_estilo(i + 1, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    }
    h.modificar_estilo(Rango{1, fila, 6, fila}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = QColor(227, 227, 227);
    });
}

// The document rows of one classification (0: none) and their totals row.
void documentos(Conexion& c, Hoja& h, const FiltrosServiciosClientes& f, Condicion q, int clasificacion, ResultadoServicios& r) {
    const int primera = h.filas() + 1;
    if (clasificacion != 0) {
        q.sql += QStringLiteral(" AND c.cla_id = ?");
        q.valores << clasificacion;
    } else if (f.vista == VistaServicios::Servicios) {
        q.sql += QStringLiteral(" AND c.tipoart = 'Servicio'");
    } else if (f.vista == VistaServicios::Inventarios) {
        q.sql += QStringLiteral(" AND c.tipoart = 'Inventario'");
    }
    // an annulled document is listed and counts 0
    const QString neto = cifra_contada_sql(QStringLiteral("b.precio * b.cantidad"), QStringLiteral("a.status"), QStringLiteral("e.td_nc"));
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT d.codcli AS codcli, d.razonsocial AS razonsocial, a.fecha_emision AS fecha_emision, a.tipo_doc AS tipo_doc, "
                            "a.numero AS numero, SUM(%1) AS subtotal, SUM(%1 * b.porc_iva / 100) AS iva")
                     .arg(neto) +
                 kTablas + q.sql +
                 QStringLiteral(" GROUP BY d.codcli, d.razonsocial, a.fecha_emision, a.tipo_doc, a.numero "
                                "ORDER BY a.fecha_emision, a.tipo_doc, a.numero"),
             q.valores);
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(h);
        const int fila = h.filas();
        const QString tipo = rs.texto(QStringLiteral("tipo_doc")).trimmed();
        const QString numero = rs.texto(QStringLiteral("numero")).trimmed();
        h.escribir_texto(1, fila, rs.texto(QStringLiteral("codcli")).trimmed() + QLatin1Char(' ') + rs.texto(QStringLiteral("razonsocial")).trimmed());
        h.escribir_fecha(2, fila, rs.fecha(QStringLiteral("fecha_emision")));
        h.escribir_texto(3, fila, tipo + QLatin1Char(' ') + numero);
        const double s = rs.doble(QStringLiteral("subtotal")), i = rs.doble(QStringLiteral("iva"));
        escribir_monto(h, 4, fila, s);
        escribir_monto(h, 5, fila, i);
        escribir_monto(h, 6, fila, s + i);
        r.total += s + i;
        ++r.documentos;
    }
    agregar_fila_hoja(h);
    const int fila = h.filas();
    h.escribir_texto(3, fila, QStringLiteral("Totales: "));
    for (int col = 4; col <= 6; ++col) {
        // with no document row the totals are plain zeros
        if (fila > primera)
            h.escribir_formula(col, fila, QStringLiteral("=SUM(%1%2:%1%3)").arg(letras_columna(col)).arg(primera).arg(fila - 1));
        else
            h.escribir_numero(col, fila, 0);
        h.set_formato(col, fila, QStringLiteral("#,##0.00"));
    }
    h.modificar_estilo(Rango{1, fila, 6, fila}, [](EstiloCelda& e) { e.negrita = true; });
}

}  // namespace

ResultadoServicios generar_servicios_clientes(Conexion& c, Hoja& h, const FiltrosServiciosClientes& f,
                                              const std::function<void(const QString&)>& falla_clasificacion) {
    const bool agrupado = f.vista == VistaServicios::Clasificacion;
    dimensionar_hoja_reporte(h, 0, 6);
    dimensionar_hoja_reporte(h, agrupado ? 5 : 6, 6);
    h.set_filas_fijas(agrupado ? 5 : 6);
    preparar_encabezado_reporte(h,
                                QStringLiteral("Reporte de Servicios Desde ") + (f.desde ? fecha_hoja(*f.desde) : QString()) +
                                    QStringLiteral(" Al ") + (f.hasta ? fecha_hoja(*f.hasta) : QString()),
                                1, false, 0, 0, 0, 0, false, 2);
    h.set_ancho_columna(1, 35);
    for (int col = 2; col <= 6; ++col) h.set_ancho_columna(col, 12);
    const Condicion q = condicion(f);
    ResultadoServicios r;
    if (!agrupado) {
        titulos(h, 6);
        documentos(c, h, f, q, 0, r);
    } else {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT DISTINCT f.cla_id AS cla_id, f.cla_des AS cla_des") + kTablas.left(kTablas.indexOf(QStringLiteral(" WHERE"))) +
                        QStringLiteral(" JOIN clasificacion f ON f.cla_id = c.cla_id") + kTablas.mid(kTablas.indexOf(QStringLiteral(" WHERE"))) + q.sql +
                        QStringLiteral(" ORDER BY f.cla_id"),
                 q.valores);
        for (; !rs.eof(); rs.siguiente()) {
            agregar_fila_hoja(h);
            escribir_celda_texto(h, 1, h.filas(),
                                 rs.texto(QStringLiteral("cla_id")).trimmed() + QLatin1Char(' ') + rs.texto(QStringLiteral("cla_des")).trimmed(), true,
                                 10, false, false, false, false);
            agregar_fila_hoja(h);
            titulos(h, h.filas());
            // a classification whose list fails is reported and the next one follows
            try {
                documentos(c, h, f, q, rs.entero(QStringLiteral("cla_id")), r);
            } catch (const ErrorBD& e) {
                if (!falla_clasificacion) throw;
                falla_clasificacion(e.mensaje());
            }
            ++r.clasificaciones;
        }
    }
    bloquear_hoja_reporte(h);
    return r;
}

}  // namespace morvel
