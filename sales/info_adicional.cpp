#include "sales/info_adicional.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "inventory/consultas_costo.h"
#include "sales/frm_ventas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QDate kSinFecha(1900, 1, 1);  // the picker's "no date"

bool es_numerico(const QString& s) {
    bool ok = false;
    s.trimmed().toLongLong(&ok);
    return ok;
}
}  // namespace

QDate leer_fecha_despacho(const QString& tipo_doc, const QString& numero, bool* existe) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT fecha_aprobado FROM encventa WHERE numero = ? AND tipo_doc = ?"), {numero, tipo_doc});
    if (existe) *existe = !rs.eof();
    return rs.eof() ? QDate() : rs.fecha(QStringLiteral("fecha_aprobado"));
}

void guardar_fecha_despacho(const QString& tipo_doc, const QString& numero, const QDate& fecha) {
    if (!fecha.isValid()) return;
    conexion().ejecutar(QStringLiteral("UPDATE encventa SET fecha_aprobado = ? WHERE numero = ? AND tipo_doc = ?"),
                        {fecha, numero, tipo_doc});
}

FrmInfAdic::FrmInfAdic(InfoAdicionalVenta& valores, const QString& cliente_tipo_codigo, QWidget* parent)
    : QDialog(parent), valores_(valores) {
    setObjectName(QStringLiteral("FrmInfAdic"));
    setWindowTitle(QStringLiteral("Información Adicional"));
    auto combo = [this](const char* nombre) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setEditable(true);
        c->installEventFilter(this);
        return c;
    };
    cmbCp = combo("cmbCp");
    cmbTe = combo("cmbTe");
    cmbVi = combo("cmbVi");
    cmbDi = combo("cmbDi");
    cmbEnvio = combo("cmbEnvio");
    cmbVenExt = combo("cmbVenExt");
    cmbVenExt->setEditable(false);
    chkConsignacion = new QCheckBox(QStringLiteral("Consignación"), this);
    chkConsignacion->setObjectName(QStringLiteral("chkConsignacion"));
    Label3 = new QLabel(QStringLiteral("Vigencia:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(QStringLiteral("Dirigido a:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdDespacho = new QPushButton(QStringLiteral("Fecha Despacho"), this);
    cmdDespacho->setObjectName(QStringLiteral("cmdDespacho"));
    fraDespacho = new QGroupBox(QStringLiteral("Fecha Despacho"), this);
    fraDespacho->setObjectName(QStringLiteral("fraDespacho"));
    DTPDespacho = new CajaFecha(fraDespacho);
    DTPDespacho->setObjectName(QStringLiteral("DTPDespacho"));
    DTPDespacho->setCalendarPopup(true);
    preparar_fecha_opcional(DTPDespacho, kSinFecha);
    DTPDespacho->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmdGuardar = new QPushButton(QStringLiteral("Guardar"), fraDespacho);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    auto* ld = new QHBoxLayout(fraDespacho);
    ld->addWidget(DTPDespacho);
    ld->addWidget(cmdGuardar);

    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("Condición de Pago:"), marco), 0, 0);
    g->addWidget(cmbCp, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tiempo de Entrega:"), marco), 1, 0);
    g->addWidget(cmbTe, 1, 1);
    g->addWidget(Label3, 2, 0);
    g->addWidget(cmbVi, 2, 1);
    g->addWidget(Label4, 3, 0);
    g->addWidget(cmbDi, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Dirección Envío:"), marco), 4, 0);
    g->addWidget(cmbEnvio, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Vendedor Externo:"), marco), 5, 0);
    g->addWidget(cmbVenExt, 5, 1);
    g->addWidget(chkConsignacion, 6, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdDespacho);
    botones->addStretch();
    botones->addWidget(cmdSalir);
    auto* l = new QVBoxLayout(this);
    l->addWidget(marco);
    l->addWidget(fraDespacho);
    l->addLayout(botones);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmInfAdic::devolver);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDespacho, &QPushButton::clicked, this, &FrmInfAdic::mostrar_despacho);
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmInfAdic::guardar_despacho);

    // Load.
    const Traspaso& t = traspaso();
    const InfoAdicionalVenta& v = valores_;
    aplicar_estilo_formulario(this);
    fraDespacho->hide();
    cmdDespacho->setEnabled(es_numerico(t.documento_numero));
    limpiar_formulario(this);
    bool licores = false;
    try {
        licores = leer_opcion_empresa(QStringLiteral("licores"));
    } catch (const std::exception&) {
    }
    if (licores) {
        Label4->setText(QStringLiteral("Placa Vehículo:"));
        Label3->setText(QStringLiteral("Transporte:"));
    }
    if (licores)
        llenar_combo_valores_distintos(QStringLiteral("veh_pla"), cmbDi, QStringLiteral("vehiculo"));
    else
        llenar_combo_valores_distintos(QStringLiteral("dirigido"), cmbDi, QStringLiteral("encventa"));
    llenar_combo_valores_distintos(QStringLiteral("condicion"), cmbCp, QStringLiteral("encventa"));
    llenar_combo_valores_distintos(QStringLiteral("entrega"), cmbTe, QStringLiteral("encventa"));
    llenar_combo_valores_distintos(QStringLiteral("vigencia"), cmbVi, QStringLiteral("encventa"));
    cmbEnvio->clear();
    try {
        const QString tipo = cliente_tipo_codigo.section(QLatin1Char(';'), 0, 0);
        const QString codigo = cliente_tipo_codigo.section(QLatin1Char(';'), 1);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT dircobro FROM clientes WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
        if (!rs.eof()) cmbEnvio->addItem(rs.texto(QStringLiteral("dircobro")));
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT otd_direccion FROM ot_direccion WHERE otd_tipo = ? AND otd_codcli = ?"), {tipo, codigo});
        for (; !rs.eof(); rs.siguiente()) cmbEnvio->addItem(rs.texto(QStringLiteral("otd_direccion")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbCp->setEditText(v.condicion);
    cmbTe->setEditText(v.entrega);
    cmbVi->setEditText(v.vigencia);
    cmbDi->setEditText(v.dirigido);
    cmbEnvio->setEditText(v.direnvio);
    chkConsignacion->setChecked(v.consignacion);
    // The active external sellers and the document's own, even when inactive; a failure is told
    // in a plain box.
    const QString visible = QStringLiteral("CONCAT(ven_cod, '/', ven_nom)");
    cargar_combo(QStringLiteral("(Seleccione)"), cmbVenExt,
                 QStringLiteral("SELECT ven_id, %1 FROM vendext WHERE ven_sta = 0 UNION SELECT ven_id, %1 FROM vendext "
                                "WHERE ven_id = %2")
                     .arg(visible)
                     .arg(v.codven),
                 TipoMensaje::Sencillo);
    if (v.codven > 0)
        asignar_texto_combo(cmbVenExt, QStringLiteral("SELECT ven_id, %1 FROM vendext WHERE ven_id = %2")
                                           .arg(visible)
                                           .arg(v.codven),
                            {}, TipoMensaje::Sencillo);
}

bool FrmInfAdic::eventFilter(QObject* o, QEvent* e) {
    // A key let go in the four term lists completes the typed text from the list's entries.
    if (e->type() == QEvent::KeyRelease && (o == cmbCp || o == cmbTe || o == cmbVi || o == cmbDi))
        autocompletar_combo(static_cast<QComboBox*>(o), static_cast<QKeyEvent*>(e)->key());
    // Enter in the four term lists moves to the next control and is swallowed.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (o == cmbCp || o == cmbTe || o == cmbVi || o == cmbDi)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmInfAdic::devolver() {
    InfoAdicionalVenta& v = valores_;
    v.condicion = cmbCp->currentText();
    v.entrega = cmbTe->currentText();
    v.vigencia = cmbVi->currentText();
    v.dirigido = cmbDi->currentText();
    v.direnvio = cmbEnvio->currentText();
    v.consignacion = chkConsignacion->isChecked();
    if (cmbVenExt->currentIndex() > 0) v.codven = valor_oculto_combo(cmbVenExt->currentText()).toInt();
    accept();
}

void FrmInfAdic::mostrar_despacho() {
    const Traspaso& t = traspaso();
    try {
        bool existe = false;
        const QDate f = leer_fecha_despacho(t.documento_tipo, t.documento_numero, &existe);
        if (!existe) return;
        DTPDespacho->setDate(f.isValid() ? f : kSinFecha);
        fraDespacho->show();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmInfAdic::guardar_despacho() {
    const Traspaso& t = traspaso();
    const QDate f = DTPDespacho->date() == kSinFecha ? QDate() : DTPDespacho->date();
    try {
        guardar_fecha_despacho(t.documento_tipo, t.documento_numero, f);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    fraDespacho->hide();
}

}  // namespace morvel
