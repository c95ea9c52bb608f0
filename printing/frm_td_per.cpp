#include "printing/frm_td_per.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "printing/formato_usuario.h"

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

#include <limits>

namespace morvel {

namespace {

// Numbers in the list and the boxes as the workstation writes them (decimal comma).
QString numero_texto(double v) { return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

bool es_numero(const QString& t) {
    QString s = t.trimmed();
    if (s.isEmpty()) return false;
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    s.toDouble(&ok);
    return ok;
}

// A typed number rounded to a whole number (halves to even) within [minimo, maximo].
long long entero_acotado(const QString& t, long long minimo, long long maximo) {
    const double v = redondear(a_numero(t), 0);
    if (v < double(minimo)) return minimo;
    if (v > double(maximo)) return maximo;
    return (long long)v;
}

enum Columna { cCampo, cTipoDoc, cTipo, cSistema, cPosX, cPosY, cLongitud, cResaltada, cTamano, cFuente, cSeparacion, cLogo,
               cResumen, cLimite };

}  // namespace

FrmtdPer::FrmtdPer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmtdPer"));
    setWindowTitle(QStringLiteral("Formato Personalizado de Documentos"));
    setProperty("Tag", QStringLiteral("Configuración"));
    resize(980, 600);

    auto nombre = [](QWidget* w, const char* n) { w->setObjectName(QString::fromLatin1(n)); };
    cmbTipo = new QComboBox(this);
    nombre(cmbTipo, "cmbTipo");
    cmbTipo->addItems({QStringLiteral("Encabezado"), QStringLiteral("Detalle"), QStringLiteral("Pie de Pagina")});
    chkSistema = new QCheckBox(QStringLiteral("Sistema"), this);
    nombre(chkSistema, "chkSistema");
    cmbSistema = new QComboBox(this);
    nombre(cmbSistema, "cmbSistema");
    cmbSistema->setEditable(true);
    cmbSistema->hide();
    txtCampo = new QLineEdit(this);
    nombre(txtCampo, "txtCampo");
    Label1 = new QLabel(QStringLiteral("Posición C/F:"), this);
    nombre(Label1, "Label1");
    txtposx = new QLineEdit(this);
    nombre(txtposx, "txtposx");
    txtposy = new QLineEdit(this);
    nombre(txtposy, "txtposy");
    txtLongitud = new QLineEdit(this);
    nombre(txtLongitud, "txtLongitud");
    txttam = new QLineEdit(this);
    nombre(txttam, "txttam");
    cmbfuente = new QComboBox(this);
    nombre(cmbfuente, "cmbfuente");
    Label4 = new EtiquetaAccion(QStringLiteral("Label4"), QStringLiteral("Fuente"), this);
    txtSeparacion = new QLineEdit(this);
    nombre(txtSeparacion, "txtSeparacion");
    txtlimite = new QLineEdit(this);
    nombre(txtlimite, "txtlimite");
    limitar_digitos({{txtposx, QStringLiteral("Posición C/F")},
                     {txtposy, QStringLiteral("Posición C/F")},
                     {txtLongitud, QStringLiteral("Longitud")},
                     {txttam, QStringLiteral("Tamaño")},
                     {txtSeparacion, QStringLiteral("Separación")},
                     {txtlimite, QStringLiteral("Limitar")}});
    chkBold = new QCheckBox(QStringLiteral("Resaltada"), this);
    nombre(chkBold, "chkBold");
    chkLogo = new QCheckBox(QStringLiteral("Logo"), this);
    nombre(chkLogo, "chkLogo");
    ChkResumen = new QCheckBox(QStringLiteral("Resumen"), this);
    nombre(ChkResumen, "ChkResumen");
    ChkResumen->setToolTip(QStringLiteral("Usado para impresoras térmicas"));
    cmdAgr = new QPushButton(QStringLiteral("Guardar"), this);
    nombre(cmdAgr, "cmdAgr");
    cmdEli = new QPushButton(QStringLiteral("Eliminar"), this);
    nombre(cmdEli, "cmdEli");
    cmbVer = new QPushButton(QStringLiteral("ver"), this);
    nombre(cmbVer, "cmbVer");
    ListFactura = new QTreeWidget(this);
    nombre(ListFactura, "ListFactura");
    ListFactura->setRootIsDecorated(false);
    ListFactura->setHeaderLabels({QStringLiteral("Campo"), QStringLiteral("tipo_doc"), QStringLiteral("tipo"), QStringLiteral("sistema"),
                                  QStringLiteral("pos_x"), QStringLiteral("pos_y"), QStringLiteral("longitud"),
                                  QStringLiteral("Resaltada"), QStringLiteral("Tamano"), QStringLiteral("Fuente"),
                                  QStringLiteral("Separacion"), QStringLiteral("logo"), QStringLiteral("resumen"),
                                  QStringLiteral("limite")});

    auto* g = new QGridLayout;
    g->addWidget(cmbTipo, 0, 0);
    g->addWidget(chkSistema, 0, 1);
    g->addWidget(cmbSistema, 0, 2, 1, 2);
    g->addWidget(txtCampo, 0, 2, 1, 2);
    g->addWidget(Label1, 1, 0);
    g->addWidget(txtposx, 1, 1);
    g->addWidget(txtposy, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Longitud"), this), 2, 0);
    g->addWidget(txtLongitud, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Tamaño"), this), 2, 2);
    g->addWidget(txttam, 2, 3);
    g->addWidget(Label4, 3, 0);
    g->addWidget(cmbfuente, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Separación"), this), 3, 2);
    g->addWidget(txtSeparacion, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Limitar"), this), 4, 0);
    g->addWidget(txtlimite, 4, 1);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chkBold);
    marcas->addWidget(chkLogo);
    marcas->addWidget(ChkResumen);
    g->addLayout(marcas, 4, 2, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAgr);
    botones->addWidget(cmdEli);
    botones->addWidget(cmbVer);
    botones->addStretch();
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(botones);
    l->addWidget(ListFactura, 1);

    // Any change of the section, chosen or set by a row pick, lists that section's variables.
    connect(cmbTipo, &QComboBox::currentIndexChanged, this, [this](int) { campo_sistema(); });
    // and so does leaving the section's list (the variable chosen goes with the refilled list)
    al_salir(cmbTipo, [this] { campo_sistema(); });
    connect(chkSistema, &QCheckBox::toggled, this, [this](bool) { cambio_sistema(); });
    connect(ListFactura, &QTreeWidget::itemDoubleClicked, this, [this] { elegir_fila(); });
    connect(cmdAgr, &QPushButton::clicked, this, &FrmtdPer::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmtdPer::eliminar);
    connect(cmbVer, &QPushButton::clicked, this, &FrmtdPer::ver);
    connect(Label4, &EtiquetaAccion::clicked, this, [this] {
        if (QWidget* f = formulario(QStringLiteral("FrmFuentes"))) mostrar_formulario_modal(f);
        cargar_fuentes();
    });

    aplicar_estilo_formulario(this);
    asignar_iconos_lista(ListFactura);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cmbTipo->setCurrentIndex(0);
    cargar_fuentes();
    campo_sistema();
    buscar_datos();
}

void FrmtdPer::cambio_sistema() {
    if (chkSistema->isChecked()) {
        txtCampo->hide();
        campo_sistema();
        cmbSistema->show();
    } else {
        txtCampo->show();
        cmbSistema->hide();
    }
}

void FrmtdPer::cargar_fuentes() {
    cmbfuente->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT fue_tipo FROM fuentes ORDER BY fue_tipo"));
        for (; !rs.eof(); rs.siguiente()) cmbfuente->addItem(rs.texto(QStringLiteral("fue_tipo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    if (cmbfuente->count() > 0) cmbfuente->setCurrentIndex(0);
}

void FrmtdPer::campo_sistema() {
    cmbSistema->clear();
    try {
        cmbSistema->addItems(variables_sistema(cmbTipo->currentIndex()));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbSistema->setCurrentIndex(-1);
}

void FrmtdPer::buscar_datos() {
    ListFactura->clear();
    new QTreeWidgetItem(ListFactura, {QStringLiteral("(Nuevo)")});
    try {
        for (const ItemFormato& i : items_formato(traspaso().documento_tipo)) {
            auto* it = new QTreeWidgetItem(ListFactura);
            it->setText(cCampo, i.descripcion);
            it->setIcon(cCampo, imagen_cv(1));
            it->setText(cTipoDoc, i.tipo_doc);
            it->setText(cTipo, QString::number(i.tipo_mov));
            it->setText(cSistema, i.sistema != 0 ? QStringLiteral("1") : QStringLiteral("0"));
            it->setText(cPosX, numero_texto(i.pos_x));
            it->setText(cPosY, numero_texto(i.pos_y));
            it->setText(cLongitud, QString::number(i.longitud));
            it->setText(cResaltada, i.resaltada != 0 ? QStringLiteral("1") : QStringLiteral("0"));
            it->setText(cTamano, QString::number(i.tamano));
            it->setText(cFuente, i.fuente);
            it->setText(cSeparacion, numero_texto(i.separacion));
            it->setText(cLogo, i.logo != 0 ? QStringLiteral("1") : QStringLiteral("0"));
            it->setText(cResumen, i.resumen != 0 ? QStringLiteral("1") : QStringLiteral("0"));
            it->setText(cLimite, QString::number(i.limite));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmtdPer::limpiar_textos() {
    txtCampo->clear();
    cmbSistema->setCurrentIndex(-1);
    cmbSistema->setEditText(QString());
    if (cmbfuente->count() > 0) cmbfuente->setCurrentIndex(0);
    chkBold->setChecked(false);
    ChkResumen->setChecked(false);
    chkLogo->setChecked(false);
    for (QLineEdit* c : {txtposx, txtposy, txtLongitud, txtSeparacion, txtlimite}) c->setText(QStringLiteral("0"));
    cmbTipo->setCurrentIndex(0);
    cmbTipo->setFocus();
}

void FrmtdPer::elegir_fila() {
    QTreeWidgetItem* it = ListFactura->currentItem();
    if (!it || ListFactura->indexOfTopLevelItem(it) == 0) {
        limpiar_textos();
        return;
    }
    const int seccion = it->text(cTipo).toInt();
    cmbTipo->setCurrentIndex(seccion);
    chkSistema->setChecked(it->text(cSistema) == QLatin1String("1"));
    if (chkSistema->isChecked())
        cmbSistema->setEditText(it->text(cCampo));
    else
        txtCampo->setText(it->text(cCampo));
    txtposx->setText(it->text(cPosX));
    txtposy->setText(it->text(cPosY));
    txtLongitud->setText(it->text(cLongitud));
    chkBold->setChecked(it->text(cResaltada) == QLatin1String("1"));
    txttam->setText(it->text(cTamano));
    cmbfuente->setCurrentText(it->text(cFuente));
    txtSeparacion->setText(it->text(cSeparacion));
    chkLogo->setChecked(it->text(cLogo) == QLatin1String("1"));
    ChkResumen->setChecked(it->text(cResumen) == QLatin1String("1"));
    txtlimite->setText(it->text(cLimite));
}

void FrmtdPer::guardar() {
    if (cmbSistema->currentText().isEmpty() && txtCampo->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una variable del sistema o un texto"));
        return;
    }
    if (!es_numero(txtlimite->text())) txtlimite->setText(QStringLiteral("0"));
    ItemFormato i;
    i.tipo_doc = traspaso().documento_tipo;
    i.pos_x = a_numero(txtposx->text());
    i.pos_y = a_numero(txtposy->text());
    i.separacion = a_numero(txtSeparacion->text());
    i.longitud = int(entero_acotado(txtLongitud->text(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    i.tamano = int(entero_acotado(txttam->text(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    i.limite = int(entero_acotado(txtlimite->text(), std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
    if (i.tamano == 0) i.tamano = 10;
    i.sistema = chkSistema->isChecked() ? -1 : 0;
    i.descripcion = chkSistema->isChecked() ? cmbSistema->currentText() : txtCampo->text();
    i.tipo_mov = cmbTipo->currentIndex();
    i.resaltada = chkBold->isChecked() ? 1 : 0;
    i.resumen = ChkResumen->isChecked() ? -1 : 0;
    i.logo = chkLogo->isChecked() ? 1 : 0;
    i.fuente = cmbfuente->currentText();
    try {
        const QString accion = guardar_item_formato(i);
        registrar_auditoria(accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + i.tipo_doc + QLatin1Char(' ') +
                                QString::number(i.tipo_mov) + QLatin1Char(' ') + i.descripcion,
                            this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar_textos();
    buscar_datos();
}

void FrmtdPer::eliminar() {
    if (preguntar(QStringLiteral("¿Desea eliminar el Registro Seleccionado?"))) {
        const QString tipo = traspaso().documento_tipo;
        const int seccion = cmbTipo->currentIndex();
        const short sistema = chkSistema->isChecked() ? -1 : 0;
        const QString nombre = chkSistema->isChecked() ? cmbSistema->currentText() : txtCampo->text();
        try {
            eliminar_item_formato(tipo, seccion, nombre, sistema);
            registrar_auditoria(QStringLiteral("Eliminó ") + windowTitle() + QLatin1Char(' ') + tipo + QLatin1Char(' ') +
                                    QString::number(seccion) + QLatin1Char(' ') + nombre,
                                this);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
    limpiar_textos();
    buscar_datos();
}

void FrmtdPer::ver() {
    // The test print: the sales documents "FV" 2244 to 2248 on their layout, whichever type the
    // editor works on.
    configurar_impresora_documento(this);
    if (traspaso().modo_impresion != 0) return;
    const QString propio = traspaso().documento_tipo;
    imprimir_documentos_rango(QStringLiteral("FV"), 2244, 2248, 0);
    traspaso().documento_tipo = propio;  // the editor keeps working on its own type
}

}  // namespace morvel
