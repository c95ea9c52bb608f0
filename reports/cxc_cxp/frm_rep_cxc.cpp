#include "reports/cxc_cxp/frm_rep_cxc.h"

#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

const QString kAplicacion = QStringLiteral("Corvina");
const QString kSeccion = QStringLiteral("RepVta");

VarianteReporte variante_cxc() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepCxc");
    v.titulo = QStringLiteral("Resumen CxC");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.etiqueta_hasta = QStringLiteral("Al:");
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::Vacia;
    v.caja_cliente = true;
    v.cliente_por_codigo = true;
    v.tipo_vacio_al_salir = true;
    v.moneda = true;
    v.etiqueta_moneda.clear();
    v.moneda_tasa = false;
    v.auditoria_entrada = true;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.filas_iniciales = 0;
    v.columnas_iniciales = 9;
    v.nombres.desde = QStringLiteral("DtpDesde");
    v.nombres.hasta = QStringLiteral("DtpHasta");
    v.nombres.nombre = QStringLiteral("Label1");
    v.ensanchar_tras_construir = false;
    // each layout locks its own sheet when it ends well; the general summary that follows the
    // pending-documents listing keeps the cells it writes open
    v.bloquear = false;
    // the pending-documents layout writes its audit row once its listing is done (FrmRepCxc::llenar);
    // the grouped one and the projection none
    return v;
}

QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

}  // namespace

FrmRepCxc::FrmRepCxc(QWidget* padre) : MarcoReporte(variante_cxc(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbFecha = new QComboBox(this);
    cmbFecha->setObjectName(QStringLiteral("cmbFecha"));
    cmbFecha->addItems({QStringLiteral("Fecha Vencimiento"), QStringLiteral("Fecha Emisión")});
    const int vence = leer_ajuste(kAplicacion, kSeccion, QStringLiteral("Vence"), 0).toInt();
    cmbFecha->setCurrentIndex(vence == 1 ? 1 : 0);
    agregar_filtro(QStringLiteral("En base a"), cmbFecha);
    cmbDoc = new QComboBox(this);
    cmbDoc->setObjectName(QStringLiteral("cmbDoc"));
    cmbvendedor = new QComboBox(this);
    cmbvendedor->setObjectName(QStringLiteral("cmbvendedor"));
    try {
        const Sesion& s = sesion();
        cargar_combo(QStringLiteral("(Todos)"), cmbDoc,
                     QStringLiteral("SELECT td_tipo, td_desc FROM tipo_doc WHERE td_pago = %1 AND td_venta = %1 ORDER BY td_desc")
                         .arg(s.dialecto_verdadero));
        cargar_combo(QStringLiteral("(Todos)"), cmbvendedor,
                     QStringLiteral("SELECT id_trabajador, %1 FROM trabajador WHERE vendedor = %2")
                         .arg(s.concatenar(QStringLiteral("nombre"), QStringLiteral("apellido")))
                         .arg(s.dialecto_verdadero));
    } catch (const std::exception&) {
        if (cmbDoc->count() == 0) cmbDoc->addItem(QStringLiteral("(Todos)"));
        if (cmbvendedor->count() == 0) cmbvendedor->addItem(QStringLiteral("(Todos)"));
    }
    agregar_filtro(QStringLiteral("Documento:"), cmbDoc);
    agregar_filtro(QStringLiteral("Vendedor"), cmbvendedor);
    cmbTM = new QComboBox(this);
    cmbTM->setObjectName(QStringLiteral("cmbTM"));
    cmbTM->addItems({QStringLiteral("(Todos)"), QStringLiteral("Bs."), QStringLiteral("Dólar")});
    agregar_filtro(QString(), cmbTM);
    chkProv = casilla(this, "chkProv", QStringLiteral("Agrupado por Clientes"));
    chkProyeccion = casilla(this, "chkProyeccion", QStringLiteral("Proyección"));
    chkRet = casilla(this, "chkRet", QStringLiteral("Excluir Retenciones fuera del periodo"));
    chkPagos = casilla(this, "chkPagos", QStringLiteral("Incluir pagos a la fecha facturas en el período"));
    chkNE = casilla(this, "chkNE", QStringLiteral("Incluir NE pendientes"));
    for (QCheckBox* c : {chkProv, chkProyeccion, chkRet, chkPagos, chkNE}) agregar_filtro(QString(), c);
    // the grouped layout and the projection exclude each other
    connect(chkProv, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado) chkProyeccion->setChecked(false);
        guardar_ajuste(kAplicacion, kSeccion, QStringLiteral("Pro"), marcado ? 1 : 0);
    });
    connect(chkProyeccion, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado) chkProv->setChecked(false);
    });
    connect(chkRet, &QCheckBox::toggled, this,
            [](bool marcado) { guardar_ajuste(kAplicacion, kSeccion, QStringLiteral("RetPer"), marcado ? 1 : 0); });
    // "RetPer" is applied and the box then cleared: it always opens cleared
    chkRet->setChecked(leer_ajuste(kAplicacion, kSeccion, QStringLiteral("RetPer"), 0).toInt() == 1);
    chkRet->setChecked(false);
    chkProv->setChecked(leer_ajuste(kAplicacion, kSeccion, QStringLiteral("Pro"), 0).toInt() == 1);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_celda(i.column() + 1, i.row() + 1); });
    terminar_carga();
}

FiltrosCxc FrmRepCxc::filtros() const {
    FiltrosCxc f;
    f.codigo = txtCodigo->text().trimmed();
    // a blank code box means every client, whatever type letter it showed
    if (f.codigo.isEmpty()) txtTipo->clear();
    f.tipo = f.codigo.isEmpty() ? QString() : txtTipo->text().trimmed();
    f.desde = desde();
    f.hasta = hasta();
    f.por_emision = cmbFecha->currentIndex() == 1;
    if (cmbDoc->currentIndex() > 0) f.tipo_doc = cmbDoc->currentText().right(5).trimmed();
    if (cmbvendedor->currentIndex() > 0) {
        f.vendedor = valor_oculto_combo(cmbvendedor->currentText()).toInt();
        f.nombre_vendedor = valor_visible_combo(cmbvendedor->currentText());
    }
    f.tipo_moneda = cmbTM->currentIndex();
    f.excluir_retenciones = chkRet->isChecked();
    f.incluir_pagos = chkPagos->isChecked();
    f.agrupado = chkProv->isChecked();
    f.proyeccion = chkProyeccion->isChecked();
    f.pendientes_ne = chkNE->isChecked();
    f.nombre_cliente = lblNombre ? lblNombre->text() : QString();
    f.hoy = hoy();
    f.moneda = moneda();
    f.simbolo = f.moneda.convierte() ? f.moneda.simbolo : empresa().empresa_id_mon;
    if (f.tipo_moneda == 2) f.simbolo = QStringLiteral("$");
    if (f.tipo_moneda == 1) f.simbolo = QStringLiteral("Bs.");
    try {
        f.abono = leer_opcion_empresa(QStringLiteral("abono"));
    } catch (const std::exception&) {
        f.abono = false;
    }
    return f;
}

void FrmRepCxc::llenar(Hoja& h) {
    guardar_ajuste(kAplicacion, kSeccion, QStringLiteral("Vence"), cmbFecha->currentIndex());
    const FiltrosCxc f = filtros();
    // the report's currency symbol, for the forms that read it afterwards
    estado_monedas().mm_moneda_simbolo = f.simbolo;
    general_ = {};
    try {
        switch (modo_resumen_cxc(f)) {
        case ModoResumenCxc::Agrupado:
            totales_ = resumen_cxc_por_cliente(conexion(), h, f, [this] { return avanzar(); });
            return;
        case ModoResumenCxc::Proyeccion:
            totales_ = proyeccion_cxc(conexion(), h, f, [this] { return avanzar(); });
            return;
        case ModoResumenCxc::Documentos: {
            // a failing listing says why and ends unfinished (its rows kept, the sheet open, no
            // audit row, the totals of the last finished run); the general summary still follows.
            // Its box comes with the normal pointer and the waiting label gone.
            bool fallo = false;
            const auto avisar = [this](const QString& detalle) {
                terminar_progreso();
                mostrar_advertencia(QString(), detalle);
            };
            try {
                totales_ = resumen_cxc_documentos(conexion(), h, f, [this] { return avanzar(); });
            } catch (const ErrorSinCorte&) {
                throw;
            } catch (const ErrorBD& e) {
                fallo = true;
                avisar(e.mensaje());
            } catch (const std::exception& e) {
                fallo = true;
                avisar(QString::fromUtf8(e.what()));
            }
            if (fallo) {
                rechazar();
            } else {
                // the listing done, its audit row (the caption as the house style left it), before
                // the general summary, which may still fail
                try {
                    const std::optional<QDate> corte = hasta();
                    registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Período ") +
                                            (corte ? corte->toString(QStringLiteral("dd/MM/yyyy")) : QString()),
                                        this);
                } catch (const ErrorBD&) {
                    // (as at the entry: no row, no box)
                }
            }
            // the general summary of the period follows with both dates and the notes section
            if (f.excluir_retenciones && !f.incluir_pagos && f.desde && f.hasta) {
                general_ = resumen_general_cxc(conexion(), h, f, totales_);
            }
            return;
        }
        }
    } catch (const ErrorSinCorte& e) {
        // refused: nothing built, so the sheet stays open and no audit row is written; the box
        // comes once the waiting label is gone
        rechazar(QString::fromUtf8(e.what()));
    }
}

void FrmRepCxc::abrir_celda(int columna, int fila) {
    Q_UNUSED(columna);
    QString tipo;
    int numero = 0;
    // a heading, title or totals row opens nothing
    if (fila < 7 || !documento_de_celda(hoja().texto(1, fila), tipo, numero)) return;
    Traspaso& t = traspaso();
    t.documento_tipo = tipo;
    t.documento_numero = QString::number(numero);
    t.reporte_desde_grid = true;
    t.reporte_origen = false;
    t.reporte_modo = 0;
    t.documento_mov = clase_tipo_documento(tipo);
    const AjustesEmpresa& e = empresa();
    mostrar_formulario_por_nombre(e.empresa_distribuidor != 0 || e.empresa_impresora_fiscal != 0 ? QStringLiteral("FrmVtasD")
                                                                                                   : QStringLiteral("FrmVentas"));
}

}  // namespace morvel
