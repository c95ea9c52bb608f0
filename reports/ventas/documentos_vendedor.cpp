#include "reports/ventas/documentos_vendedor.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/cobros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "reports/hoja_tabla.h"

#include <QColor>

#include <cmath>

namespace morvel {

namespace {

QString condicion(const FiltrosDocumentosVendedor& f, bool sin_notas_entrega) {
    // whatever the status: an annulled document is listed at 0
    QString s = QStringLiteral(" e.fecha_emision >= ? AND e.fecha_emision < ?");
    if (f.todos)
        s += QStringLiteral(" AND (t.td_fiscal <> 0 OR (COALESCE(t.td_fiscal, 0) = 0 AND e.tipo_doc = e.tipo_doca))");
    else
        s += sin_notas_entrega ? QStringLiteral(" AND t.td_fiscal <> 0 AND COALESCE(t.td_ne, 0) = 0") : QStringLiteral(" AND t.td_fiscal <> 0");
    return s;
}

void encabezado_vendedor(Hoja& h, int fila, const QString& texto) {
    h.set_filas(fila);
    h.escribir_texto(1, fila, texto);
    h.modificar_estilo(1, fila, [](EstiloCelda& e) { e.tamano = 11; });
    h.unir(1, fila, 9, 1);
    h.set_filas(fila + 1);
    const struct {
        int col;
        double ancho;
        const char* titulo;
    } cols[] = {{1, 8, "Documento"}, {2, 8, "Fecha"}, {3, 8, "Doc. Asoc"}, {4, 10, "Detalles"},
                {7, 10, "Total"},    {8, 10, "Ult. Pago"}, {9, 10, "Cobrado"}, {10, 10, "Saldo"}};
    for (const auto& c : cols) {
        h.set_ancho_columna(c.col, c.ancho);
        h.escribir_texto(c.col, fila + 1, QString::fromUtf8(c.titulo));
        if (c.col >= 7) h.modificar_estilo(c.col, fila + 1, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    }
    h.modificar_estilo(Rango{1, fila + 1, h.columnas(), fila + 1}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = QColor(227, 227, 227);
    });
}

}  // namespace

TotalesDocumentosVendedor generar_documentos_vendedor(Conexion& c, Hoja& h, const FiltrosDocumentosVendedor& f) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 10);
    preparar_encabezado_reporte(h, QStringLiteral("INGRESOS POR CLIENTES Desde El ") + fecha_hoja(f.desde) + QStringLiteral(" Al ") + fecha_hoja(f.hasta),
                                1, false, 0, 0, 0, 0, false, 2);
    const QVariantList periodo{f.desde, f.hasta.addDays(1)};
    TotalesDocumentosVendedor t;
    QVariantList v = periodo;
    QString sql = QStringLiteral("SELECT DISTINCT e.vendedor AS vendedor, w.nombre AS nombre, w.apellido AS apellido FROM encventa e "
                                 "JOIN trabajador w ON w.id_trabajador = e.vendedor JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE") +
                  condicion(f, false);
    if (f.vendedor != 0) {
        sql += QStringLiteral(" AND e.vendedor = ?");
        v << f.vendedor;
    }
    Recordset vendedores;
    vendedores.abrir(c, sql + QStringLiteral(" ORDER BY e.vendedor"), v);
    int fila = 6;
    for (; !vendedores.eof(); vendedores.siguiente()) {
        const int id = vendedores.entero(QStringLiteral("vendedor"));
        encabezado_vendedor(h, fila, QString::number(id) + QLatin1Char(' ') + vendedores.texto(QStringLiteral("nombre")).trimmed() +
                                         QLatin1Char(' ') + vendedores.texto(QStringLiteral("apellido")).trimmed());
        ++t.vendedores;
        fila += 2;
        const int primera = fila;
        Recordset docs;
        docs.abrir(c,
                   QStringLiteral("SELECT e.tipo_doc AS tipo_doc, e.numero AS numero, e.tipo_doca AS tipo_doca, e.numeroa AS numeroa, "
                                  "e.fecha_emision AS fecha_emision, e.total AS total, e.status AS status, t.td_nc AS td_nc, "
                                  "k.razonsocial AS razonsocial, "
                                  "(SELECT m.med_des FROM medico m WHERE m.med_id = e.medico) AS medico FROM encventa e "
                                  "JOIN clientes k ON k.codigo = e.codcli AND k.tipo = e.tipo JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE") +
                       condicion(f, true) + QStringLiteral(" AND e.vendedor = ? ORDER BY e.fecha_emision, e.tipo_doc, e.numero"),
                   periodo + QVariantList{id});
        for (; !docs.eof(); docs.siguiente()) {
            const QString tipo = docs.texto(QStringLiteral("tipo_doc")).trimmed();
            const int numero = docs.entero(QStringLiteral("numero"));
            const QString tipoa = docs.texto(QStringLiteral("tipo_doca")).trimmed();
            QString cliente = docs.texto(QStringLiteral("razonsocial")).trimmed();
            const QString medico = docs.texto(QStringLiteral("medico")).trimmed();
            if (!medico.isEmpty()) cliente += QStringLiteral(" / ") + medico;
            const bool nota_credito = docs.entero(QStringLiteral("td_nc")) != 0;
            const bool anulado = documento_anulado(docs.texto(QStringLiteral("status")));
            const double total = cifra_contada(docs.doble(QStringLiteral("total")), anulado, nota_credito);
            // what was collected on the document and the credit notes applied to it, whatever its type
            const double cobrado = total_cobrado_documento(tipo, numero) + std::abs(sumar_notas_credito_venta(tipo, numero));
            h.set_filas(fila);
            h.escribir_texto(1, fila, tipo + QLatin1Char(' ') + QString::number(numero));
            h.escribir_fecha(2, fila, docs.fecha(QStringLiteral("fecha_emision")));
            h.escribir_texto(3, fila, tipoa != tipo ? tipoa + QLatin1Char(' ') + docs.texto(QStringLiteral("numeroa")).trimmed() : QStringLiteral("N/A"));
            h.modificar_estilo(4, fila, [](EstiloCelda& e) { e.ajustar = true; });
            h.escribir_texto(4, fila, cliente.left(2000));
            h.unir(4, fila, 3, 1);
            h.set_alto_fila(fila, h.alto_necesario_fila(fila) + 2);
            escribir_monto(h, 7, fila, total);
            h.escribir_texto(8, fila, fecha_ultimo_cobro_documento(tipo, QString::number(numero)));
            h.modificar_estilo(8, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
            escribir_monto(h, 9, fila, cobrado);
            escribir_monto(h, 10, fila, total - cobrado);
            ++t.documentos;
            ++fila;
        }
        h.set_filas(fila);
        // the sums of the seller's document rows; zeros for a seller without any (a sum from this
        // row up would take in its own cell)
        for (const int col : {7, 9, 10}) escribir_suma_monto(h, col, fila, primera, fila - 1);
        t.total += h.numero(7, fila);
        t.cobrado += h.numero(9, fila);
        t.saldo += h.numero(10, fila);
        subrayar_totales(h, fila, 7, h.columnas());
        fila += 2;
    }
    h.set_filas(fila + 1);
    fila = h.filas();
    h.escribir_texto(4, fila, QStringLiteral("TOTAL GENERAL:"));
    h.unir(4, fila, 2, 1);
    escribir_monto(h, 7, fila, t.total, true);
    escribir_monto(h, 9, fila, t.cobrado, true);
    escribir_monto(h, 10, fila, t.saldo, true);
    subrayar_totales(h, fila, 7, h.columnas());
    return t;
}

}  // namespace morvel
