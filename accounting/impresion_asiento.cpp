#include "accounting/impresion_asiento.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/contabilidad.h"
#include "core/rutinas/reportes.h"

namespace morvel {

namespace {

void negrita(Hoja& h, int columna, int fila) {
    h.modificar_estilo(columna, fila, [](EstiloCelda& e) { e.negrita = true; });
}

}  // namespace

void preparar_reporte_asiento(Hoja& h) {
    h.limpiar();
    dimensionar_hoja_reporte(h, 10, 7);
    preparar_encabezado_reporte(h, QString(), 7, false, 0, 0, 0, 0, false, 2);
    const struct {
        int columna, fila;
        const char* texto;
    } etiquetas[] = {{1, 5, "Nro Comprobante:"}, {3, 5, "Proceso:"}, {1, 6, "Fecha:"}, {1, 7, "Descripción:"},
                     {1, 8, "Cuenta Contable"},  {2, 8, "Concepto"}, {3, 8, "Fecha"},  {4, 8, "Centro Costo"},
                     {5, 8, "Documento"},        {6, 8, "Debe"},     {7, 8, "Haber"}};
    for (const auto& e : etiquetas) {
        h.escribir_texto(e.columna, e.fila, QString::fromUtf8(e.texto));
        negrita(h, e.columna, e.fila);
    }
    for (int c = 1; c <= 7; ++c) h.modificar_estilo(c, 8, [](EstiloCelda& e) { e.color_fondo = QColor(192, 192, 192); });
    const double anchos[] = {13, 30, 10, 10, 10, 10, 10};
    for (int c = 0; c < 7; ++c) h.set_ancho_columna(c + 1, anchos[c]);
}

int llenar_reporte_asiento(Hoja& h, const QString& numero) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.as_numero, a.as_modulo, a.as_fecha, a.as_descripcion, r.das_cc_asi, r.das_descripcion, "
                            "r.das_fecha, r.das_id_cc, r.das_documento, r.das_debe, r.das_haber FROM enc_asiento a "
                            "INNER JOIN ren_asiento r ON a.as_id = r.das_id WHERE a.as_numero = ? "
                            "ORDER BY r.das_fecha, r.das_documento, r.das_haber, r.das_id"),
             {numero}, true);
    if (rs.eof()) throw ErrorBD(QStringLiteral("No existe el comprobante ") + numero);
    const int n = rs.cantidad_filas();
    h.set_filas(10 + n);
    h.escribir_texto(2, 5, rs.texto(QStringLiteral("as_numero")));
    h.escribir_texto(4, 5, rs.texto(QStringLiteral("as_modulo")));
    h.escribir_fecha(2, 6, rs.fecha(QStringLiteral("as_fecha")));
    h.escribir_texto(2, 7, rs.texto(QStringLiteral("as_descripcion")));
    int fila = 9;
    for (; !rs.eof(); rs.siguiente(), ++fila) {
        h.escribir_texto(1, fila, rs.texto(QStringLiteral("das_cc_asi")));
        h.escribir_texto(2, fila, rs.texto(QStringLiteral("das_descripcion")));
        if (!rs.nulo(QStringLiteral("das_fecha"))) h.escribir_fecha(3, fila, rs.fecha(QStringLiteral("das_fecha")));
        if (!rs.nulo(QStringLiteral("das_id_cc")))
            h.escribir_texto(4, fila, buscar_descripcion_centro_costo(rs.campo(QStringLiteral("das_id_cc"))));
        h.escribir_texto(5, fila, rs.texto(QStringLiteral("das_documento")));
        h.escribir_numero(6, fila, rs.doble(QStringLiteral("das_debe")));
        h.escribir_numero(7, fila, rs.doble(QStringLiteral("das_haber")));
        h.set_formato(6, fila, QStringLiteral("#,##0.00"));
        h.set_formato(7, fila, QStringLiteral("#,##0.00"));
    }
    const int ultima = fila - 1;
    for (int c : {6, 7}) {
        const QString letra = c == 6 ? QStringLiteral("F") : QStringLiteral("G");
        h.escribir_formula(c, fila, QStringLiteral("SUM(") + letra + QStringLiteral("9:") + letra + QString::number(ultima) + QLatin1Char(')'));
        h.set_formato(c, fila, QStringLiteral("#,##0.00"));
        h.modificar_estilo(c, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.arriba.estilo = EstiloBorde::Fino;
            e.arriba.color = Qt::black;
        });
    }
    return n;
}

}  // namespace morvel
