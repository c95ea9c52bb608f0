#include "reports/ventas/articulos_clientes.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"

#include <QColor>

namespace morvel {

namespace {

struct Condicion {
    QString sql;
    QVariantList valores;
};

// Documents `a` of type `b` of the type chosen, up to the end of the period; `lista` (the clients
// and their articles) leaves out the annulled ones and takes the period's start and its last day,
// else (the prices) every status and the days before the last one.
Condicion condicion(const FiltrosArticulosClientes& f, bool lista) {
    Condicion q;
    q.sql = QStringLiteral(" WHERE 1 = 1");
    if (lista) q.sql += condicion_sin_anulados(QStringLiteral("a.status"));
    if (!f.tipo_doc.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND b.td_tipo = ?");
        q.valores << f.tipo_doc.trimmed();
    } else {
        q.sql += QStringLiteral(" AND COALESCE(b.td_op, 0) = 0 AND COALESCE(b.td_ne, 0) = 0 AND b.td_fiscal <> 0");
    }
    if (lista && f.desde) {
        q.sql += QStringLiteral(" AND a.fecha_emision >= ?");
        q.valores << *f.desde;
    }
    if (f.hasta) {
        q.sql += QStringLiteral(" AND a.fecha_emision < ?");
        q.valores << (lista ? f.hasta->addDays(1) : *f.hasta);
    }
    return q;
}

const QString kUniones = QStringLiteral(
    " FROM articulos e JOIN renventa d ON d.codart = e.codigo JOIN encventa a ON a.tipo_doc = d.tipo_doc AND a.numero = d.numero "
    "JOIN clientes c ON c.tipo = a.tipo AND c.codigo = a.codcli JOIN tipo_doc b ON b.td_tipo = a.tipo_doc");

}  // namespace

UltimosPrecios buscar_ultimos_precios(Conexion& cn, const FiltrosArticulosClientes& f, const QString& codart, const QString& tipo,
                                      const QString& codigo) {
    // The prices the client bought at before the last day of the period, whatever the status, the
    // line entered last first; the date is the line's own.
    Condicion q = condicion(f, false);
    q.valores << codart << tipo << codigo;
    Recordset rs;
    rs.abrir(cn,
             QStringLiteral("SELECT d.fecha AS fecha, d.precio AS precio") + kUniones + q.sql +
                 QStringLiteral(" AND e.codigo = ? AND c.tipo = ? AND c.codigo = ? ORDER BY d.id_renglon DESC"),
             q.valores);
    UltimosPrecios p;
    if (rs.eof()) return p;
    p.hallado = true;
    p.fecha = rs.fecha(QStringLiteral("fecha"));
    p.actual = p.anterior = rs.doble(QStringLiteral("precio"));
    rs.siguiente();
    if (!rs.eof()) p.anterior = rs.doble(QStringLiteral("precio"));
    return p;
}

int generar_articulos_clientes(Conexion& cn, Hoja& h, const FiltrosArticulosClientes& f) {
    dimensionar_hoja_reporte(h, 0, 6);
    dimensionar_hoja_reporte(h, 5, 6);
    h.set_filas_fijas(5);
    preparar_encabezado_reporte(h, QStringLiteral("Resumen de productos por clientes"), 1, true, 1, 1, 2, 3, false, 2);
    h.set_ancho_columna(2, 40);
    for (int col = 3; col <= 6; ++col) h.set_ancho_columna(col, 13);

    Condicion q = condicion(f, true);
    QString cliente;
    if (!f.codcli.trimmed().isEmpty()) {
        cliente = QStringLiteral(" AND c.codcli = ?");
        q.valores << f.codcli.trimmed();
    }
    Recordset clientes;
    clientes.abrir(cn,
                   QStringLiteral("SELECT c.tipo AS tipo, c.codigo AS codigo, c.codcli AS codcli, c.razonsocial AS razonsocial, "
                                  "MAX(a.fecha_emision) AS ultima FROM clientes c JOIN encventa a ON c.tipo = a.tipo AND c.codigo = a.codcli "
                                  "JOIN tipo_doc b ON a.tipo_doc = b.td_tipo") +
                       q.sql + cliente + QStringLiteral(" GROUP BY c.tipo, c.codigo, c.codcli, c.razonsocial ORDER BY ultima DESC, c.codcli"),
                   q.valores);
    int n = 0;
    for (; !clientes.eof(); clientes.siguiente(), ++n) {
        const QString tipo = clientes.texto(QStringLiteral("tipo"));
        const QString codigo = clientes.texto(QStringLiteral("codigo"));
        agregar_fila_hoja(h);
        int fila = h.filas();
        h.escribir_texto(1, fila, clientes.texto(QStringLiteral("codcli")).trimmed() + QLatin1Char(' ') +
                                      clientes.texto(QStringLiteral("razonsocial")).trimmed());
        h.modificar_estilo(1, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.tamano = 9;
        });
        agregar_fila_hoja(h);
        fila = h.filas();
        const char* titulos[] = {"Código", "Descripción", "Fecha", "Cantidad", "Precio Actual", "Precio Anterior"};
        for (int col = 0; col < 6; ++col) h.escribir_texto(col + 1, fila, QString::fromUtf8(titulos[col]));
        h.modificar_estilo(Rango{1, fila, 6, fila}, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(227, 227, 227);
        });

        Condicion a = condicion(f, true);
        a.valores << tipo << codigo;
        Recordset articulos;
        articulos.abrir(cn,
                        QStringLiteral("SELECT e.codigo AS codigo, e.descripcion AS descripcion, SUM(%1) AS cantidad, "
                                       "MAX(a.fecha_emision) AS ultima")
                                .arg(cifra_con_signo_sql(QStringLiteral("d.cantidad"), QStringLiteral("b.td_nc"))) +
                            kUniones + a.sql +
                            QStringLiteral(" AND c.tipo = ? AND c.codigo = ? GROUP BY e.codigo, e.descripcion ORDER BY ultima DESC, e.codigo"),
                        a.valores);
        for (; !articulos.eof(); articulos.siguiente()) {
            const QString codart = articulos.texto(QStringLiteral("codigo"));
            const UltimosPrecios p = buscar_ultimos_precios(cn, f, codart, tipo, codigo);
            agregar_fila_hoja(h);
            fila = h.filas();
            h.escribir_texto(1, fila, codart);
            h.escribir_texto(2, fila, articulos.texto(QStringLiteral("descripcion")));
            h.escribir_fecha(3, fila, p.fecha);
            const double valores[] = {articulos.doble(QStringLiteral("cantidad")), p.actual, p.anterior};
            for (int i = 0; i < 3; ++i) {
                h.escribir_numero(4 + i, fila, valores[i]);
                h.set_formato(4 + i, fila, QStringLiteral("#,##0.00"));
            }
        }
        agregar_fila_hoja(h);
    }
    return n;
}

}  // namespace morvel
