#include "reports/cxc_cxp/orden_pago.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/reportes.h"
#include "reports/hoja_tabla.h"

#include <QColor>

namespace morvel {

namespace {

void negrita(Hoja& h, int col, int fila) {
    h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.negrita = true; });
}

void titulo_detalle(Hoja& h, int& fila_primer_documento) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    const char* const t[] = {"# Factura", "Fecha Emisión", "Fecha Vence", "Total", "Abonar", "Saldo"};
    for (int col = 1; col <= 6; ++col) {
        h.escribir_texto(col, f, QString::fromUtf8(t[col - 1]));
        h.modificar_estilo(col, f, [col](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(227, 227, 227);
            if (col >= 4) e.alineacion_h = AlineacionH::Derecha;
        });
    }
    h.set_bordes(Rango{1, f, 6, f}, EstiloBorde::Fino, false, QColor(Qt::black));
    fila_primer_documento = f + 1;
}

void documento(Hoja& h, const QString& etiqueta, const QDate& f1, const QDate& f2, double total) {
    agregar_fila_hoja(h);
    const int r = h.filas();
    h.escribir_texto(1, r, etiqueta);
    h.escribir_fecha(2, r, f1);
    h.escribir_fecha(3, r, f2);
    escribir_monto(h, 4, r, total);
    h.set_bloqueada(4, r, true);
    escribir_monto(h, 5, r, 0);
    h.set_bloqueada(5, r, false);  // the user types what to pay
    h.escribir_formula(6, r, QStringLiteral("D%1-E%1").arg(r));
    h.set_formato(6, r, QStringLiteral("#,##0.00"));
    h.set_bloqueada(6, r, true);
}

void totales(Hoja& h, int fila_primer_documento, const QDate& hoy) {
    agregar_fila_hoja(h);
    const int r = h.filas();
    if (r == fila_primer_documento) {
        // nothing owed: the block takes an advance
        h.borrar(4, r - 1);
        h.borrar(5, r - 1);
        h.escribir_texto(6, r - 1, QStringLiteral("Abonar"));
        h.escribir_texto(1, r, QStringLiteral("ANTICIPO"));
        h.escribir_texto(2, r, fecha_hoja(hoy));
        h.escribir_texto(3, r, fecha_hoja(hoy));
        escribir_monto(h, 6, r, 0);
        h.set_bloqueada(6, r, false);
    } else {
        h.escribir_texto(3, r, QStringLiteral("TOTALES"));
        for (int col = 4; col <= 6; ++col) {
            const QChar l(QLatin1Char(char('A' + col - 1)));
            h.escribir_formula(col, r, QStringLiteral("SUM(%1%2:%1%3)").arg(l).arg(fila_primer_documento).arg(r - 1));
            h.set_formato(col, r, QStringLiteral("#,##0.00"));
        }
        for (int col = 1; col <= 6; ++col) negrita(h, col, r);
    }
    agregar_fila_hoja(h);
}

}  // namespace

ResultadoOrdenPago generar_orden_pago(Conexion& c, Hoja& h, const FiltrosCxp& f, bool solo_fiscales) {
    ResultadoOrdenPago res;
    dimensionar_hoja_reporte(h, 5, 6);
    h.set_filas_fijas(5);
    preparar_encabezado_reporte(h, QStringLiteral("Ordenes de pago") + fecha_hoja(f.hasta.value_or(f.hoy)), 6, false, 1, 1, 2, 3, false,
                                2);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codprov, tipo, codigo, nombre, direccion, cta_ban FROM proveedor WHERE codprov = ?"), {f.codprov});
    if (rs.eof()) return res;
    // The number is taken and the counter advanced in one step: two workstations never draw one.
    const QString tomado = unidad_de_trabajo(c, [] { return reservar_correlativo(QStringLiteral("compegr")); });
    // ten digits; a counter that is no number is shown as it is
    bool ok = false;
    const qlonglong n = tomado.toLongLong(&ok);
    res.numero = ok ? QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')) : tomado;
    int r = h.filas();
    auto fila = [&](const QString& etiqueta, const QString& valor) {
        agregar_fila_hoja(h);
        r = h.filas();
        h.escribir_texto(1, r, etiqueta);
        negrita(h, 1, r);
        h.escribir_texto(2, r, valor);
    };
    fila(QStringLiteral("Rif"), rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo")));
    h.escribir_texto(5, r, QStringLiteral("ID Orden"));
    negrita(h, 5, r);
    h.escribir_texto(6, r, res.numero);
    fila(QStringLiteral("Nombre"), QLatin1Char(' ') + rs.texto(QStringLiteral("nombre")));
    h.escribir_texto(5, r, QStringLiteral("Fecha Orden"));
    negrita(h, 5, r);
    h.set_formato(6, r, QStringLiteral("dd/mm/yyyy"));
    h.set_bloqueada(6, r, false);
    fila(QStringLiteral("Dirección"), rs.texto(QStringLiteral("direccion")));
    fila(QStringLiteral("Cta Bancaria"), rs.texto(QStringLiteral("cta_ban")));
    fila(QStringLiteral("Observación"), QString());
    h.unir(2, r, 5, 1);
    h.set_bloqueada(2, r, false);
    rs.cerrar();
    titulo_detalle(h, res.fila_primer_documento);
    // the currency values of the supplier's documents in one read; their figures read through
    // their keys (that costs less than grouping every payment), many documents to a statement
    const MonedasComprasCxp monedas(c, f.moneda, f.codprov);
    const std::vector<DocumentoResumenCxp> docs = documentos_abiertos_cxp(c, f, f.codprov, solo_fiscales);
    const CifrasDocumentosCxp cifras(c, docs, f.hasta, f.hasta);
    for (size_t i = 0; i < docs.size(); ++i) {
        const DocumentoResumenCxp& d = docs[i];
        const CifrasCxp k = cifras.cifras(i, true);
        const double base = redondear(d.total + k.igtf);
        const double saldo = redondear(redondear(d.total + k.igtf + k.pendientes - d.ret) - k.pagado);
        if (saldo < 0) continue;
        double total = base + k.pendientes - d.ret - k.municipal;
        if (f.moneda.convierte())
            total = convertir_cifra_reporte(total, monedas.de_o_fecha(c, d.tipo_doc, d.numero, d.codprov, d.fecha_emision));
        documento(h, d.tipo_doc + QLatin1Char(' ') + d.numero, d.fecha_emision, d.fecha_vence, total);
        res.saldo += base - k.pagado - d.ret - k.municipal + k.notas + (f.moneda.convierte() ? 0 : k.pendientes);
        ++res.documentos;
    }
    totales(h, res.fila_primer_documento, f.hoy);
    // an order with something owed ends with one more empty row
    if (res.saldo > 0) agregar_fila_hoja(h);
    return res;
}

void agregar_documentos_orden(Hoja& h, const std::vector<DocumentoOrdenPago>& docs, int& fila_primer_documento, const QDate& hoy) {
    if (docs.empty()) return;
    titulo_detalle(h, fila_primer_documento);
    for (const DocumentoOrdenPago& d : docs) documento(h, d.etiqueta, d.fecha, d.fecha, d.total);
    totales(h, fila_primer_documento, hoy);
}

std::vector<DocumentoOrdenPago> documentos_para_orden(Conexion& c, const QString& codprov, const QString& tipo_doc) {
    std::vector<DocumentoOrdenPago> r;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT tipo_doc, numero, fecha_emision, total FROM enccompra WHERE codprov = ? AND tipo_doc = ? "
                            "AND (status IS NULL OR status <> 'ANULADO') ORDER BY fecha_emision"),
             {codprov, tipo_doc});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")),
                     rs.fecha(QStringLiteral("fecha_emision")), rs.doble(QStringLiteral("total"))});
    return r;
}

}  // namespace morvel
