#include "taxes/frm_rep_igtf.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/frm_res_iva.h"
#include "taxes/resumen_igtf.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace morvel {

namespace {

VarianteReporte variante_rep_igtf() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepIGTF");
    v.titulo = QStringLiteral("Retenciones IGTF");
    v.modulo = QStringLiteral("Impuestos");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Periodo");
    v.etiqueta_hasta = QString();
    v.margenes = MargenesImpresion{1000, 100, 100, 1000};
    return v;
}

QString fecha_texto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The sheet's one font size: titles, rows and the total row.
constexpr double kTamanoLetra = 8.4;

}  // namespace

FrmRepIGTF::FrmRepIGTF(QWidget* padre) : MarcoReporte(variante_rep_igtf(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbModulo = new QComboBox(this);
    cmbModulo->setObjectName(QStringLiteral("cmbModulo"));
    cmbModulo->addItems({QStringLiteral("Ventas"), QStringLiteral("Compras")});
    cmdLiquidar = new QPushButton(QStringLiteral("Liquidar"), this);
    cmdLiquidar->setObjectName(QStringLiteral("cmdLiquidar"));
    agregar_filtro(QStringLiteral("Módulo:"), cmbModulo);
    agregar_filtro(QString(), cmdLiquidar);
    connect(cmdLiquidar, &QPushButton::clicked, this, &FrmRepIGTF::liquidar);

    terminar_carga();
    cmbModulo->setCurrentIndex(0);
    const auto [desde, hasta] = periodo_inicial_resumen_iva(hoy());
    DTPDesde->setDate(desde);
    DTPHasta->setDate(hasta);
    encabezado(hoja());
}

bool FrmRepIGTF::ventas() const { return cmbModulo->currentIndex() == 0; }

void FrmRepIGTF::encabezado(Hoja& h) {
    dimensionar_hoja_reporte(h, 6, 10);
    const double anchos[] = {8.25, 10.33, 10.83, 9.58, 30.12, Hoja::ancho_predeterminado, 13.0, 4.62, 8.33, 8.83};
    for (int c = 1; c <= 10; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    preparar_encabezado_reporte(h,
                                QStringLiteral(" RESUMEN IGTF ") + cmbModulo->currentText() + QStringLiteral(" Periodo ") +
                                    fecha_texto(DTPDesde->date()) + QStringLiteral(" Al ") + fecha_texto(DTPHasta->date()),
                                1, false, 0, 0, 0, 0, false, 2);
    const char* const titulos[] = {"Fecha Fact", "Documento", "Nro. Control", "Rif",  "Razón Social",
                                   "Total",      "Retención", "%",            "Pago", "Adicional"};
    for (int c = 1; c <= 10; ++c) {
        escribir_celda_texto(h, c, 6, QString::fromUtf8(titulos[c - 1]), true, 9, true, false, true, false);
        h.modificar_estilo(c, 6, [](EstiloCelda& e) {
            e.color_fondo = QColor(192, 192, 192);
            e.tamano = kTamanoLetra;
        });
    }
    h.set_bordes(Rango{1, 6, 10, 6}, EstiloBorde::Fino);
}

void FrmRepIGTF::llenar(Hoja& h) {
    construido_.reset();
    encabezado(h);
    total_adicional_ = 0;
    const bool es_venta = ventas();
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    const ResumenIgtf r = leer_resumen_igtf(conexion(), es_venta, desde, hasta);
    int fila = 7;
    for (const FilaResumenIgtf& x : r.filas) {
        escribir_fila_igtf(h, fila++, x);
        total_adicional_ += x.fi_adic;
        if (!avanzar()) return;
    }
    escribir_total_igtf(h, fila);
    construido_ = Construido{es_venta, desde, hasta};
}

void FrmRepIGTF::escribir_fila_igtf(Hoja& h, int fila, const FilaResumenIgtf& x) {
    h.set_filas(fila);
    h.escribir_fecha(1, fila, x.fecha_emision);
    h.escribir_texto(2, fila, x.tipo_doc + QLatin1Char(' ') + x.numero);
    h.escribir_texto(3, fila, x.numcontrol);
    h.escribir_texto(4, fila, x.tipo + QLatin1Char(' ') + x.codcli);
    h.escribir_texto(5, fila, x.razonsocial);
    h.escribir_numero(6, fila, x.total);
    h.escribir_texto(7, fila, x.desc_igtf);
    const QString& mascara = empresa().formato_numero;
    escribir_numero_mascara(h, 8, fila, x.fi_porc, mascara);
    escribir_numero_mascara(h, 9, fila, x.fi_monto, mascara);
    escribir_numero_mascara(h, 10, fila, x.fi_adic, mascara);
    h.modificar_estilo(Rango{1, fila, 10, fila}, [](EstiloCelda& e) { e.tamano = kTamanoLetra; });
    h.modificar_estilo(Rango{8, fila, 10, fila}, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
}

void FrmRepIGTF::escribir_total_igtf(Hoja& h, int fila) {
    h.set_filas(fila);
    escribir_celda_texto(h, 8, fila, QStringLiteral("TOTAL GENERAL:"), true, 9, true, false, false, false);
    h.modificar_estilo(8, fila, [](EstiloCelda& e) { e.tamano = kTamanoLetra; });
    h.unir(8, fila, 2, 1);
    escribir_numero_mascara(h, 10, fila, total_adicional_, empresa().formato_numero);
    h.modificar_estilo(10, fila, [](EstiloCelda& e) {
        e.tamano = kTamanoLetra;
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
        e.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)};
    });
}

void FrmRepIGTF::liquidar() {
    if (!ventas()) {
        mostrar_advertencia(QStringLiteral("Disponible solo para ventas"));
        return;
    }
    Traspaso& t = traspaso();
    t.pago_desde_asiento = 0;
    t.banco_desde_asiento = 0;
    contexto_menu().banco_movimiento = 0;
    // Only the total of a finished sales report of the dates shown is settled.
    if (!construido_) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    if (!construido_->ventas || construido_->desde != DTPDesde->date() || construido_->hasta != DTPHasta->date()) {
        mostrar_advertencia(QStringLiteral("El reporte mostrado no corresponde a las ventas del periodo seleccionado, "
                                           "genérelo nuevamente antes de liquidar"));
        return;
    }
    if (!(total_adicional_ > 0)) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    preparar_liquidacion_igtf(total_adicional_, DTPHasta->date());
    t.banco_cuenta.clear();
    abrir_formulario_registrado(QStringLiteral("FrmIngEgr"), QStringLiteral("Liquidar"));
}

}  // namespace morvel
