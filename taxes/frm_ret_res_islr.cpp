#include "taxes/frm_ret_res_islr.h"

#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso_importacion.h"
#include "core/entorno.h"
#include "core/valores.h"
#include "taxes/islr_retenido_compras.h"

#include <QCheckBox>
#include <QColor>

namespace morvel {

namespace {

VarianteReporte variante_ret_res_islr() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRetResIslr");
    v.titulo = QStringLiteral("Impuesto Sobre la Renta");
    v.modulo = QStringLiteral("Reportes");
    // every build (at load, F5, the main window's "Ver") writes its "Entró" row as it starts, so a
    // build that fails leaves it too
    v.auditoria_reporte = [](const MarcoReporte& m) { return QStringLiteral("Entró ") + m.windowTitle(); };
    v.auditoria_al_empezar = true;
    v.construir_al_cargar = true;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    return v;
}

}  // namespace

FrmRetResIslr::FrmRetResIslr(QWidget* padre)
    : MarcoReporte(variante_ret_res_islr(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    chktodos = new QCheckBox(QStringLiteral("Todas las Compras"), this);
    chktodos->setObjectName(QStringLiteral("chktodos"));
    agregar_filtro(QString(), chktodos);
    terminar_carga();
}

void FrmRetResIslr::llenar(Hoja& h) {
    const TraspasoImportacion& t = traspaso_importacion();
    const int anio = t.anio_reporte_islr > 0 ? t.anio_reporte_islr : hoy().year();
    const int mes = t.mes_reporte_islr;
    h.set_columnas(10);
    h.set_filas(7);
    const char* const titulos[10][2] = {{"Fecha Doc", ""}, {"Fecha Islr", ""}, {"Rif", ""},      {"Razón Social", ""},
                                        {"Factura", ""},   {"Total", ""},      {"%", ""},        {" Rentención", ""},
                                        {"Monto a ", "Retención"}, {"Monto", "Retenido"}};
    // (columns 1 and 10 keep the sheet's own width)
    const double anchos[10] = {Hoja::ancho_predeterminado, 8.75, 11, 33.85, 9.08, 7.25, 6.12, 21.5, 7.37, Hoja::ancho_predeterminado};
    for (int c = 1; c <= 10; ++c) {
        h.set_ancho_columna(c, anchos[c - 1]);
        for (int fila : {6, 7}) {
            h.escribir_texto(c, fila, QString::fromUtf8(titulos[c - 1][fila - 6]));
            h.modificar_estilo(c, fila, [](EstiloCelda& e) {
                e.negrita = true;
                e.color_fondo = QColor(192, 192, 192);
            });
        }
    }
    preparar_encabezado_reporte(h, QStringLiteral("RESUMEN ISLR Del Periodo: ") + QString::number(anio) + QLatin1Char('-') +
                                       QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')),
                                1, false, 0, 0, 0, 0, false, 2);
    const QString mascara = empresa().formato_numero;
    const auto derecha = [&](int c, int fila, double v) {
        h.escribir_texto(c, fila, formatear_numero(v, mascara));
        h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    };
    double total = 0;
    int fila = 8;
    for (const FilaIslrRetenido& x : leer_islr_retenido_compras(anio, mes, chktodos->isChecked())) {
        // the total adds the amounts withheld as the rows show them
        total += numero_en_mascara(x.retenido, mascara);
        h.set_filas(fila);
        h.escribir_fecha(1, fila, x.fecha_declaracion);
        h.escribir_fecha(2, fila, x.fecha_islr);
        h.escribir_texto(3, fila, x.rif);
        h.escribir_texto(4, fila, x.nombre);
        h.escribir_texto(5, fila, x.documento);
        derecha(6, fila, x.total);
        derecha(7, fila, x.porcentaje);
        h.escribir_texto(8, fila, x.concepto);
        derecha(9, fila, x.base);
        derecha(10, fila, x.retenido);
        ++fila;
    }
    h.set_filas(fila);
    h.escribir_texto(8, fila, QStringLiteral("TOTAL GENERAL:"));
    h.unir(8, fila, 2, 1);
    h.modificar_estilo(8, fila, [](EstiloCelda& e) { e.negrita = true; });
    derecha(10, fila, total);
    h.modificar_estilo(10, fila, [](EstiloCelda& e) {
        e.negrita = true;
        e.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)};
    });
}

}  // namespace morvel
