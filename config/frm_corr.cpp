#include "config/frm_corr.h"

#include "config/derechos_config.h"
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/permisos.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmCorr::FrmCorr(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCorr"));
    setWindowTitle(QStringLiteral("Correlativos"));

    const auto& d = definicion_contadores();
    auto* rejilla = new QGridLayout;
    for (size_t i = 0; i < d.size(); ++i) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(d[i].caja));
        c->setMaxLength(d[i].entero ? 11 : 10);
        cajas_[i] = c;
        rejilla->addWidget(new QLabel(QString::fromUtf8(d[i].etiqueta), this), int(i), 0);
        rejilla->addWidget(c, int(i), 1);
    }
    txtGruart = cajas_[0];
    txtArt = cajas_[1];
    txtPro = cajas_[2];
    txtCom = cajas_[3];
    txtVen = cajas_[4];
    txtCon = cajas_[5];
    txtComprE = cajas_[6];
    txtEfec = cajas_[7];
    txtcompISLR = cajas_[8];
    txtCompIVA = cajas_[9];
    txtComprI = cajas_[10];
    chkAut = new QCheckBox(QStringLiteral("Automático"), this);
    chkAut->setObjectName(QStringLiteral("chkAut"));
    chkPro = new QCheckBox(QStringLiteral("Máscara"), this);
    chkPro->setObjectName(QStringLiteral("chkPro"));
    rejilla->addWidget(chkAut, 1, 2);
    rejilla->addWidget(chkPro, 2, 2);

    cmdActualizar = new QPushButton(QStringLiteral("Guardar"), this);
    cmdActualizar->setObjectName(QStringLiteral("cmdActualizar"));
    cmdActualizar->setAutoDefault(false);
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdActualizar);
    botones->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(rejilla);
    capa->addLayout(botones);

    connect(cmdActualizar, &QPushButton::clicked, this, &FrmCorr::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cargar();
}

void FrmCorr::cargar() {
    try {
        guardados_ = leer_contadores();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        guardados_ = Contadores{};
    }
    for (size_t i = 0; i < cajas_.size(); ++i) cajas_[i]->setText(guardados_.valores[i]);
    chkAut->setChecked(guardados_.art_aut);
    chkPro->setChecked(guardados_.pro_aut);
}

void FrmCorr::guardar() {
    if (!permiso_escritura(2)) return;
    Contadores nuevos;
    for (size_t i = 0; i < cajas_.size(); ++i) nuevos.valores[i] = cajas_[i]->text();
    nuevos.art_aut = chkAut->isChecked();
    nuevos.pro_aut = chkPro->isChecked();
    try {
        const QString problema = guardar_contadores(nuevos);
        if (!problema.isEmpty()) {
            mostrar_advertencia(problema);
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    traspaso().auditoria_accion = QStringLiteral("Modificó");
    registrar_auditoria(QStringLiteral("Modificó ") + windowTitle(), this);
    cargar();
}

}  // namespace morvel
