#include "app/frm_odbc_logon.h"

#include "app/despacho.h"
#include "app/dialogos_inicio.h"
#include "app/frm_principal.h"
#include "app/login.h"
#include "app/mdi_principal.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "schema/frm_db.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace morvel {

frmODBCLogon::frmODBCLogon(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmODBCLogon"));
    setWindowTitle(QStringLiteral("Inicio de sesión"));

    lblfin = new QLabel(QStringLiteral("BIENVENIDOS"), this);
    lblfin->setObjectName(QStringLiteral("lblfin"));
    lblfin->setAlignment(Qt::AlignCenter);
    const char* textos[4] = {nullptr, "&Empresa:", "&Usuario:", "&Contraseña:"};
    for (int i = 0; i < 4; ++i) {
        lblStep3[i] = new QLabel(this);
        lblStep3[i]->setObjectName(QStringLiteral("lblStep3_%1").arg(i));
        lblStep3[i]->setText(i == 0 ? direccion_web_fabricante() : QString::fromUtf8(textos[i]));
    }
    lblStep3[0]->setCursor(Qt::PointingHandCursor);
    lblStep3[0]->installEventFilter(this);

    cboDSNList = new QLineEdit(this);
    cboDSNList->setObjectName(QStringLiteral("cboDSNList"));
    cboDSNList->setReadOnly(true);
    cboDSNList->setToolTip(QStringLiteral("Haz clic para seleccionar una empresa"));
    cboDSNList->installEventFilter(this);
    listDNS = new QListWidget(this);
    listDNS->setObjectName(QStringLiteral("listDNS"));
    listDNS->setToolTip(QStringLiteral("Seleccione una empresa para continuar"));
    listDNS->hide();
    txtUID = new QLineEdit(this);
    txtUID->setObjectName(QStringLiteral("txtUID"));
    txtUID->setToolTip(QStringLiteral("Coloque el nombre del usuario"));
    txtPWD = new QLineEdit(this);
    txtPWD->setObjectName(QStringLiteral("txtPWD"));
    txtPWD->setEchoMode(QLineEdit::Password);
    txtPWD->setToolTip(QStringLiteral("Coloque la contraseña"));
    cmdOK = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setToolTip(QStringLiteral("Haz clic para entrar a la empresa"));
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("Salir"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Cierra el formulario de Login"));
    cmdCancel->setAutoDefault(false);
    cmdCrear = new QPushButton(QStringLiteral("Crear"), this);
    cmdCrear->setObjectName(QStringLiteral("cmdCrear"));
    cmdCrear->setToolTip(QStringLiteral("Crea empresas nuevas "));
    cmdCrear->setAutoDefault(false);
    lblStep3[1]->setBuddy(cboDSNList);
    lblStep3[2]->setBuddy(txtUID);
    lblStep3[3]->setBuddy(txtPWD);

    auto* g = new QGridLayout;
    g->addWidget(lblStep3[1], 0, 0);
    g->addWidget(cboDSNList, 0, 1);
    g->addWidget(lblStep3[2], 2, 0);
    g->addWidget(txtUID, 2, 1);
    g->addWidget(lblStep3[3], 3, 0);
    g->addWidget(txtPWD, 3, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdCrear);
    botones->addStretch();
    botones->addWidget(cmdOK);
    botones->addWidget(cmdCancel);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblfin);
    l->addLayout(g);
    l->addLayout(botones);
    l->addWidget(lblStep3[0]);

    connect(listDNS, &QListWidget::itemClicked, this, &frmODBCLogon::elegir_empresa);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCrear, &QPushButton::clicked, this, [this] {
        FrmDb tipo(this);
        ui().ejecutar_modal(tipo);
        llenar_lista_empresas(false);
        // the login is the active window again once the dialog has closed
        al_activarse();
    });
    txtPWD->installEventFilter(this);

    // Load: every step runs even when an earlier one fails.
    const QString dsn =
        leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("Dsn"), kNinguno).toString();
    txtUID->setText(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("Usr")).toString());
    bool numero = false;
    dsn.toDouble(&numero);
    cboDSNList->setText(numero ? kNinguno : dsn);
    aplicar_estilo_formulario(this);
    QPalette p = lblfin->palette();
    p.setColor(QPalette::Window, QColor(255, 164, 0));
    lblfin->setAutoFillBackground(true);
    lblfin->setPalette(p);
    Sesion& s = sesion();
    s.titulo_advertencia = QStringLiteral("Morvel") + QStringLiteral(" Advertencia");
    s.titulo_informacion = QStringLiteral("Morvel") + QStringLiteral(" Información");
    s.titulo_decision = QStringLiteral("Morvel") + QStringLiteral(" Decisión");
    llenar_lista_empresas(true);
}

void frmODBCLogon::llenar_lista_empresas(bool preseleccionar) {
    listDNS->clear();
    linea_ = {};
    listDNS->addItems(listar_empresas(sesion().palabra_linea_comandos, &linea_));
    if (preseleccionar && listDNS->count() == 2) {
        listDNS->setCurrentRow(1);
        cboDSNList->setText(listDNS->item(1)->text());
    }
}

void frmODBCLogon::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    al_activarse();
}

void frmODBCLogon::al_activarse() {
    if (txtUID->text().isEmpty())
        txtUID->setFocus();
    else
        txtPWD->setFocus();
}

void frmODBCLogon::elegir_empresa(QListWidgetItem* item) {
    if (!item) return;
    cboDSNList->setText(item->text());
    // (the focus goes first, so that the list hidden hands it to no other box on its way)
    if (txtUID->text().isEmpty())
        txtUID->setFocus();
    else
        txtPWD->setFocus();
    listDNS->hide();
}

void frmODBCLogon::mostrar_lista_empresas() {
    // under the company box, over the boxes below it, within the window: the window keeps its
    // size and its boxes what they hold
    const QRect caja = cboDSNList->geometry();
    const int fila = std::max(1, listDNS->sizeHintForRow(0));
    const int marco = 2 * listDNS->frameWidth();
    const int alto = std::min(fila * std::max(3, std::min(int(listDNS->count()), 8)) + marco, height() - caja.bottom() - 2);
    listDNS->setGeometry(caja.x(), caja.bottom() + 1, caja.width(), std::max(alto, fila + marco));
    listDNS->raise();
    listDNS->show();
    listDNS->setFocus();
}

bool frmODBCLogon::eventFilter(QObject* o, QEvent* e) {
    if (o == cboDSNList && e->type() == QEvent::MouseButtonPress) {
        if (listDNS->isHidden()) {
            mostrar_lista_empresas();
        } else {
            cboDSNList->setFocus();
            listDNS->hide();
        }
        return true;
    }
    if (o == lblStep3[0] && e->type() == QEvent::MouseButtonRelease) {
        lanzador().abrir_documento(direccion_web_fabricante());
        return true;
    }
    if (o == txtPWD && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            cmdOK_Click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

bool frmODBCLogon::cmdOK_Click() {
    const ResultadoLogin r =
        iniciar_sesion(sesion().palabra_linea_comandos, cboDSNList->text(), txtUID->text(), txtPWD->text(), linea_);
    if (r != ResultadoLogin::Correcto) return false;

    hide();
    frmSplash splash;
    ui().ejecutar_modal(splash);
    splash.ejecutar();  // when the dialog seam did not run it (scripted tests)
    QApplication::processEvents();
    if (!splash.preparada()) {
        // The connection was lost while the company was prepared (already said): the window
        // closes without opening the main window, and the login may be tried again.
        reintentar_ = true;
        reject();
        return false;
    }
    if (FrmPrincipal* inicio = FrmPrincipal::instancia()) inicio->actualizar_lista();
    MdiPrincipal* m = MdiPrincipal::instancia();
    if (m && m->isVisible()) {
        m->refrescar();
    } else {
        if (!m) m = new MdiPrincipal;
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->show();
        m->refrescar();
    }
    m->habilitar_menus_por_permiso();
    accept();
    return true;
}

}  // namespace morvel
