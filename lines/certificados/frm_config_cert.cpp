#include "lines/certificados/frm_config_cert.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "lines/certificados/impresion_cert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

namespace {

const QString kNuevo = QStringLiteral("(Nuevo)");

// Columns of the list after the id.
enum Col { ColId, ColVariable, ColTamano, ColX, ColY, ColFuente, ColResaltada, ColSistema };

QString texto_numero(double v)
{
    return QString::number(v, 'g', 15).replace(u'.', u',');
}

}  // namespace

FrmConfigCert::FrmConfigCert(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmConfigCert"));
    setWindowTitle(QStringLiteral("ImprimirCertificado"));
    auto* raiz = new QVBoxLayout(this);

    fraSeleccione = new QGroupBox(QStringLiteral("Seleccione"), this);
    fraSeleccione->setObjectName(QStringLiteral("fraSeleccione"));
    auto* g = new QGridLayout(fraSeleccione);
    cmbSistema = new QComboBox(fraSeleccione);
    cmbSistema->setObjectName(QStringLiteral("cmbSistema"));
    txttam = new QLineEdit(fraSeleccione);
    txttam->setObjectName(QStringLiteral("txttam"));
    cmbfuente = new QComboBox(fraSeleccione);
    cmbfuente->setObjectName(QStringLiteral("cmbfuente"));
    lblFuente = new QLabel(QStringLiteral("<a href=\"#\">Fuente</a>"), fraSeleccione);
    lblFuente->setObjectName(QStringLiteral("lblFuente"));
    txtposx = new QLineEdit(fraSeleccione);
    txtposx->setObjectName(QStringLiteral("txtposx"));
    txtposy = new QLineEdit(fraSeleccione);
    txtposy->setObjectName(QStringLiteral("txtposy"));
    limitar_digitos({{txttam, QStringLiteral("Tamaño")},
                     {txtposx, QStringLiteral("Posición C/F")},
                     {txtposy, QStringLiteral("Posición C/F")}});
    txtId = new QLineEdit(QStringLiteral("0"), fraSeleccione);
    txtId->setObjectName(QStringLiteral("txtId"));
    txtId->setReadOnly(true);
    txtResaltada = new QLineEdit(QStringLiteral("0"), fraSeleccione);
    txtResaltada->setObjectName(QStringLiteral("txtResaltada"));
    txtResaltada->hide();
    chkSistema = new QCheckBox(QStringLiteral("Sistema"), fraSeleccione);
    chkSistema->setObjectName(QStringLiteral("chkSistema"));
    chkSistema->hide();
    g->addWidget(cmbSistema, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Tamaño"), fraSeleccione), 1, 0);
    g->addWidget(txttam, 1, 1);
    g->addWidget(lblFuente, 1, 2);
    g->addWidget(cmbfuente, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Posición C/F:"), fraSeleccione), 2, 0);
    g->addWidget(txtposx, 2, 1);
    g->addWidget(txtposy, 2, 2);
    g->addWidget(txtId, 2, 3);
    raiz->addWidget(fraSeleccione);
    setTabOrder(cmbSistema, txttam);
    setTabOrder(txttam, cmbfuente);
    setTabOrder(cmbfuente, txtposx);
    setTabOrder(txtposx, txtposy);

    lista = new QTreeWidget(this);
    lista->setObjectName(QStringLiteral("lista"));
    lista->setRootIsDecorated(false);
    lista->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Variables"), QStringLiteral("Tamaño"), QStringLiteral("PosX"),
                            QStringLiteral("PosY"), QStringLiteral("Fuente"), QStringLiteral("Resaltada"),
                            QStringLiteral("Sistema")});
    raiz->addWidget(lista, 1);

    auto* abajo = new QHBoxLayout;
    cmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdEliminar = new QPushButton(QStringLiteral("Eliminar"), this);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    abajo->addStretch();
    abajo->addWidget(cmdGuardar);
    abajo->addWidget(cmdEliminar);
    abajo->addWidget(cmdSalir);
    raiz->addLayout(abajo);

    connect(lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(lblFuente, &QLabel::linkActivated, this, [this] { fuentes(); });
    connect(cmdGuardar, &QPushButton::clicked, this, [this] { guardar(); });
    connect(cmdEliminar, &QPushButton::clicked, this, [this] { eliminar(); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);

    fraSeleccione->setEnabled(false);
    aplicar_estilo_formulario(this);
    cargar_formato();
    cargar_fuentes();
    cargar_variables();
    cmbSistema->setCurrentIndex(-1);
}

void FrmConfigCert::cargar_formato()
{
    lista->clear();
    new QTreeWidgetItem(lista, {kNuevo});
    try {
        for (const FilaImpresionCert& f : consultarImpCertificados())
            new QTreeWidgetItem(lista, {QString::number(f.id), f.descripcion, QString::number(f.tamano), texto_numero(f.pos_x),
                                        texto_numero(f.pos_y), f.fuente, QString::number(f.resaltada),
                                        QString::number(f.sistema)});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmConfigCert::cargar_fuentes()
{
    cmbfuente->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT fue_tipo FROM fuentes ORDER BY fue_tipo"));
        for (; !rs.eof(); rs.siguiente())
            cmbfuente->addItem(rs.texto(QStringLiteral("fue_tipo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
    // the first font is selected: without fonts there is none to select
    if (cmbfuente->count() == 0)
        mostrar_advertencia(QString(), texto_subindice_fuera_del_intervalo());
    cmbfuente->setCurrentIndex(cmbfuente->count() > 0 ? 0 : -1);
}

void FrmConfigCert::cargar_variables()
{
    cmbSistema->clear();
    try {
        cmbSistema->addItems(consultarVarConfiguracion());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmConfigCert::preparar_variable()
{
    cmbSistema->setCurrentIndex(cmbSistema->count() > 0 ? 0 : -1);
    cmbfuente->setCurrentIndex(cmbfuente->count() > 0 ? 0 : -1);
    txttam->setText(QStringLiteral("9"));
    txtposx->setText(QStringLiteral("0"));
    txtposy->setText(QStringLiteral("0"));
    txtResaltada->setText(QStringLiteral("0"));
    chkSistema->setChecked(true);
    fraSeleccione->setEnabled(true);
    cmbSistema->setFocus();
}

void FrmConfigCert::limpiar_variable()
{
    preparar_variable();
    fraSeleccione->setEnabled(false);
}

void FrmConfigCert::elegir(QTreeWidgetItem* linea)
{
    if (!linea)
        return;
    if (cmbSistema->count() == 0 || cmbfuente->count() == 0) {
        mostrar_advertencia(QString(), texto_subindice_fuera_del_intervalo());
        return;
    }
    preparar_variable();
    if (linea->text(ColId) == kNuevo) {
        txtId->setText(QStringLiteral("0"));
        return;
    }
    txtId->setText(linea->text(ColId));
    cmbSistema->setCurrentIndex(cmbSistema->findText(linea->text(ColVariable)));
    chkSistema->setChecked(std::abs(linea->text(ColSistema).toInt()) == 1);
    txtResaltada->setText(linea->text(ColResaltada));
    cmbfuente->setCurrentIndex(cmbfuente->findText(linea->text(ColFuente)));
    txtposy->setText(linea->text(ColY));
    txtposx->setText(linea->text(ColX));
    txttam->setText(linea->text(ColTamano));
}

void FrmConfigCert::fuentes()
{
    if (!fraSeleccione->isEnabled())
        return;
    mostrar_formulario_por_nombre(QStringLiteral("FrmFuentes"));
    cargar_fuentes();
}

bool FrmConfigCert::guardar()
{
    double tamano = 0, x = 0, y = 0;
    if (!fraSeleccione->isEnabled()) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return false;
    }
    if (!leer_numero_regional(txttam->text(), tamano)) {
        mostrar_advertencia(QStringLiteral("Debe especificar un tamaño"));
        return false;
    }
    if (!leer_numero_regional(txtposx->text(), x)) {
        mostrar_advertencia(QStringLiteral("Debe especificar una posición x"));
        return false;
    }
    if (!leer_numero_regional(txtposy->text(), y)) {
        mostrar_advertencia(QStringLiteral("Debe especificar una posición y"));
        return false;
    }
    if (cmbSistema->currentIndex() < 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una variable "));
        return false;
    }
    if (cmbfuente->currentIndex() < 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una fuente "));
        return false;
    }
    // The size to the nearest whole point, halves to the even one.
    const double redondo = std::nearbyint(tamano);
    if (redondo < -32768 || redondo > 32767) {
        mostrar_advertencia(QString(), texto_desbordamiento());
        return false;
    }
    try {
        actualizarImpCertificado(txtId->text().toInt(), cmbSistema->currentText(), chkSistema->isChecked() ? -1 : 0, x, y,
                                 txtResaltada->text().toInt(), int(redondo), cmbfuente->currentText());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return false;
    }
    limpiar_variable();
    cargar_formato();
    return true;
}

void FrmConfigCert::eliminar()
{
    const int id = txtId->text().toInt();
    if (id == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    try {
        eliminarImpCertificado(id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    limpiar_variable();
    cargar_formato();
}

}  // namespace morvel
