#include "sales/comisiones/frm_rep_comision.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>

namespace morvel {

namespace {

QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

QComboBox* combo(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

// The scheme's description as the list shows it: its first 250 characters, trimmed.
QString descripcion_combo(const QComboBox* c) { return valor_visible_combo(c->currentText(), 250).trimmed(); }

// The scheme's description as the list shows it whole: the item's text up to its key, trimmed.
QString descripcion_entera_combo(const QComboBox* c) {
    const QString t = c->currentText();
    return valor_visible_combo(t, int(t.size() - valor_oculto_combo(t, 50).size()));
}

void opcion_registro(QCheckBox* c, const char* clave) {
    c->setChecked(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Comision"), QLatin1String(clave), QStringLiteral("0")).toString() ==
                  QLatin1String("1"));
    QObject::connect(c, &QCheckBox::clicked, c, [c, clave] {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Comision"), QLatin1String(clave),
                       c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void llenar_esquemas(QComboBox* c) {
    cargar_combo(QStringLiteral("(Seleccione)"), c, QStringLiteral("SELECT enc_id, enc_des FROM enccomision ORDER BY enc_id"));
}

void llenar_tipos_fiscales(QComboBox* c) {
    cargar_combo(QStringLiteral("(Todos)"), c,
                 QStringLiteral("SELECT td_tipo, td_desc FROM tipo_doc WHERE td_fiscal <> 0 AND td_venta <> 0 ORDER BY td_tipo"));
}

VarianteReporte variante_comision(const char* nombre, const QString& modulo, bool fechas) {
    VarianteReporte v;
    v.nombre = QLatin1String(nombre);
    v.titulo = QStringLiteral("Reporte de Comisión");
    v.modulo = modulo;
    v.teclas = false;
    v.fechas = fechas;
    v.etiqueta_desde = QStringLiteral("Período:");
    v.etiqueta_hasta = QString();
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.hasta_inicial = FechaInicial::Hoy;
    v.bloquear = false;
    v.foco_en_hoja = false;
    return v;
}

}  // namespace

std::pair<QDate, QDate> periodo_mes(int anio, int mes) {
    const QDate primero = QDate(anio, 1, 1).addMonths(mes - 1);
    return {primero, primero.addMonths(1).addDays(-1)};
}

QStringList meses_periodo() {
    return {QString(), QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"), QStringLiteral("Abril"),
            QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"), QStringLiteral("Agosto"),
            QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
}

QWidget* mes_y_anio(QWidget* padre, QComboBox* mes, QComboBox* anio) {
    auto* w = new QWidget(padre);
    auto* capa = new QHBoxLayout(w);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(mes);
    capa->addWidget(anio);
    return w;
}

void cargar_trabajadores_combo(QComboBox* c, const QString& flag, const QString& primero) {
    cargar_combo(primero, c,
                 QStringLiteral("SELECT id_trabajador, CONCAT(nombre, ' ', apellido) FROM trabajador WHERE %1 <> 0 ORDER BY id_trabajador")
                     .arg(flag));
}

int codigo_combo(const QComboBox* c) { return c->currentIndex() > 0 ? valor_oculto_combo(c->currentText(), 50).trimmed().toInt() : 0; }

EsquemaComision EsquemaPrevio::leer(const OpcionesComision& o) {
    // a failure reading the kind and base is shown and the run goes on with the previous ones
    QString fallo;
    const EsquemaComision e = esquema_reporte_comision(conexion(), o, &fallo);
    if (!fallo.isEmpty()) mostrar_advertencia(QString(), fallo);
    tipo = e.tipo;
    base = e.base;
    return e;
}

// ---------------------------------------------------------------- FrmRepComision
FrmRepComision::FrmRepComision(QWidget* padre)
    : MarcoReporte(variante_comision("FrmRepComision", QStringLiteral("Ventas"), true), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    Cmbcom = combo(this, "Cmbcom");
    cmbVendedor = combo(this, "cmbVendedor");
    cmbCobrador = combo(this, "cmbCobrador");
    cmbTrabajador = combo(this, "cmbTrabajador");
    cmbDoc = combo(this, "cmbDoc");
    cmbAlmacen = combo(this, "cmbAlmacen");
    chkSupervisor = casilla(this, "chkSupervisor", QStringLiteral("Solo Supervisores"));
    chkArticulo = casilla(this, "chkArticulo", QStringLiteral("Cobranza Grupo Artículos"));
    txtMonto = new QLineEdit(QStringLiteral("0"), this);
    txtMonto->setObjectName(QStringLiteral("txtMonto"));
    txtMonto->setVisible(false);
    chkFecha = casilla(this, "chkFecha", QStringLiteral("Considerar fecha emisión"));
    chkAbono = casilla(this, "chkAbono", QStringLiteral("Considerar el abono como pago"));
    chkSubtotal = casilla(this, "chkSubtotal", QStringLiteral("Considerar Solo el Sub Total (Cobranza)"));
    ChkResumen = casilla(this, "ChkResumen", QStringLiteral("Resumen"));
    chkIva = casilla(this, "chkIva", QStringLiteral("Incluir IVA"));
    chkRet = casilla(this, "chkRet", QStringLiteral("Incluir Retenciones"));
    opcion_registro(chkIva, "cIva");
    opcion_registro(chkRet, "cRet");
    opcion_registro(ChkResumen, "cRes");
    agregar_filtro(QStringLiteral("Comisión:"), Cmbcom);
    agregar_filtro(QStringLiteral("Vendedor:"), cmbVendedor);
    agregar_filtro(QStringLiteral("Cobrador:"), cmbCobrador);
    agregar_filtro(QStringLiteral("Trabajador:"), cmbTrabajador);
    agregar_filtro(QStringLiteral("Documentos:"), cmbDoc);
    agregar_filtro(QStringLiteral("Almacén:"), cmbAlmacen);
    for (QWidget* w : std::initializer_list<QWidget*>{chkSupervisor, chkArticulo, txtMonto, chkFecha, chkAbono, chkSubtotal, ChkResumen,
                                                      chkIva, chkRet})
        agregar_filtro(QString(), w);
    connect(chkArticulo, &QCheckBox::toggled, txtMonto, &QWidget::setVisible);
    cmbTrabajador->addItems({QStringLiteral("Trabajador"), QStringLiteral("Supervisor")});
    terminar_carga();
    DTPDesde->setDate(QDate(hoy().year(), hoy().month(), 1));
    DTPHasta->setDate(hoy());
    cargar_trabajadores_combo(cmbVendedor, QStringLiteral("vendedor"));
    cargar_trabajadores_combo(cmbCobrador, QStringLiteral("cobrador"));
    llenar_esquemas(Cmbcom);
    cmbTrabajador->setCurrentIndex(0);
    llenar_tipos_fiscales(cmbDoc);
    llenar_combo_almacen_usuario(cmbAlmacen, QStringLiteral("(Seleccione Almacén)"), 0);
}

OpcionesComision FrmRepComision::opciones() const {
    OpcionesComision o;
    o.esquema = codigo_combo(Cmbcom);
    o.descripcion = descripcion_combo(Cmbcom);
    o.tipo_previo = esquema_previo_.tipo;
    o.base_previa = esquema_previo_.base;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    o.vendedor = codigo_combo(cmbVendedor);
    o.por_supervisor = cmbTrabajador->currentIndex() == 1;
    o.solo_supervisores = chkSupervisor->isChecked();
    o.tipo_doc = cmbDoc->currentIndex() > 0 ? valor_oculto_combo(cmbDoc->currentText(), 50).trimmed() : QString();
    o.almacen = cmbAlmacen->currentIndex() > 0 ? cmbAlmacen->currentData().toInt() : 0;
    o.resumen = ChkResumen->isChecked();
    o.articulos = chkArticulo->isChecked();
    o.fecha_emision = chkFecha->isChecked();
    o.abono = chkAbono->isChecked();
    o.solo_subtotal = chkSubtotal->isChecked();
    o.iva = chkIva->isChecked();
    o.retenciones = chkRet->isChecked();
    o.tasa_cambio = txtMonto->text();
    return o;
}

void FrmRepComision::llenar(Hoja& h) {
    if (Cmbcom->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una comisión para continuar"));
        Cmbcom->setFocus();
        return;
    }
    OpcionesComision o = opciones();
    o.avanzar = [this] { return avanzar(); };
    const EsquemaComision e = esquema_previo_.leer(o);
    // Without brackets the percentage column stays editable: the commission formulas follow it.
    // The sheet is locked so also when a listing stops on a failure.
    const int col = e.base == kBaseCantidad ? 9 : (o.resumen ? 3 : 9);
    try {
        reporte_comision(conexion(), h, o, e);
    } catch (...) {
        bloquear_reporte_comision(h, e, col);
        throw;
    }
    bloquear_reporte_comision(h, e, col);
}

// ---------------------------------------------------------------- FrmComRes
FrmComRes::FrmComRes(QWidget* padre)
    : MarcoReporte(variante_comision("FrmComRes", QStringLiteral("Ventas"), false), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbMes = combo(this, "cmbMes");
    cmbAnio = combo(this, "cmbAnio");
    cmbVendedor = combo(this, "cmbVendedor");
    cmbCobrador = combo(this, "cmbCobrador");
    Cmbcom = combo(this, "Cmbcom");
    cmbDoc = combo(this, "cmbDoc");
    cmbMes->addItems(meses_periodo());
    agregar_filtro(QStringLiteral("Período:"), mes_y_anio(this, cmbMes, cmbAnio));
    agregar_filtro(QStringLiteral("Vendedor:"), cmbVendedor);
    agregar_filtro(QStringLiteral("Cobrador:"), cmbCobrador);
    agregar_filtro(QStringLiteral("Comisión:"), Cmbcom);
    agregar_filtro(QStringLiteral("Documentos:"), cmbDoc);
    terminar_carga();
    cmbMes->setCurrentIndex(hoy().month());
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT DISTINCT YEAR(fecha_emision) AS anios FROM encventa WHERE fecha_emision IS NOT NULL "
                                            "ORDER BY 1 DESC"));
        for (; !rs.eof(); rs.siguiente()) cmbAnio->addItem(rs.texto(QStringLiteral("anios")));
        if (cmbAnio->count() > 0) cmbAnio->setCurrentIndex(0);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_trabajadores_combo(cmbVendedor, QStringLiteral("vendedor"));
    cargar_trabajadores_combo(cmbCobrador, QStringLiteral("cobrador"));
    llenar_esquemas(Cmbcom);
    llenar_tipos_fiscales(cmbDoc);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_documento(i.row() + 1); });
}

OpcionesComision FrmComRes::opciones() const {
    OpcionesComision o;
    o.esquema = codigo_combo(Cmbcom);
    o.descripcion = descripcion_entera_combo(Cmbcom);
    o.tipo_previo = esquema_previo_.tipo;
    o.base_previa = esquema_previo_.base;
    bool ok = false;
    const int anio = cmbAnio->currentText().toInt(&ok);
    if (ok) std::tie(o.desde, o.hasta) = periodo_mes(anio, cmbMes->currentIndex());
    o.titulo_periodo = cmbMes->currentText() + QStringLiteral(" / ") + cmbAnio->currentText();
    o.vendedor = codigo_combo(cmbVendedor);
    o.tipo_doc = cmbDoc->currentIndex() > 0 ? valor_oculto_combo(cmbDoc->currentText(), 50).trimmed() : QString();
    return o;
}

void FrmComRes::llenar(Hoja& h) {
    OpcionesComision o = opciones();
    if (!o.desde.isValid()) {
        mostrar_advertencia(QStringLiteral("No hay ventas registradas para formar el período"));
        return;
    }
    if (Cmbcom->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una comisión para continuar"));
        Cmbcom->setFocus();
        return;
    }
    traspaso().fecha_reporte = o.desde;
    traspaso().fecha_reporte_hasta = o.hasta;
    o.avanzar = [this] { return avanzar(); };
    const EsquemaComision e = esquema_previo_.leer(o);
    try {
        resumen_comision_mes(conexion(), h, o, e);
    } catch (...) {
        bloquear_reporte_comision(h, e, 9);
        throw;
    }
    bloquear_reporte_comision(h, e, 9);
}

void FrmComRes::abrir_documento(int fila) {
    Traspaso& t = traspaso();
    t.reporte_desde_grid = true;
    t.reporte_origen = false;
    t.reporte_modo = 0;
    const QString celda = hoja().texto(1, fila);
    t.documento_tipo = celda.left(2);
    t.documento_numero = celda.mid(2).trimmed();
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    bool numerico = false;
    t.documento_numero.toLongLong(&numerico);
    if (!numerico) return;
    const AjustesEmpresa& e = empresa();
    mostrar_formulario_por_nombre(e.empresa_distribuidor != 0 || e.empresa_impresora_fiscal != 0 ? QStringLiteral("FrmVtasD")
                                                                                                 : QStringLiteral("FrmVentas"));
}

}  // namespace morvel
