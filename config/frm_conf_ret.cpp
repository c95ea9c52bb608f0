#include "config/frm_conf_ret.h"

#include "core/ui/clave_supervisor.h"
#include "core/ui/formularios.h"
#include "config/derechos_config.h"
#include "core/contexto_menu.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace morvel {

namespace {

// The buttons of "Retenciones e IVA" by index (from 1), with the tool tips of each.
const BotonConfiguracion kBotonesRet[] = {
    {"Retención IVA", "06.005", "FrmRetenciones", short(0)},
    {"Retención ISLR", "06.005", "FrmRetenciones", short(-1)},
    {"IVA", "06.008", "FrmIva", std::nullopt},
    {"Dólar", "06.008", "FrmDolar", std::nullopt},
    {"IGTF", "06.008", "FrmIgtf", std::nullopt},
};
// The pictures of the five buttons, by position in the shared picture list.
constexpr int kImagenesRet[] = {7, 7, 11, 10, 14};
const char* const kAyudasRet[] = {
    "Crear las retenciones de IVA más usadas", "Crear las retenciones de ISLR más usadas",
    "Crea los tipos de IVA más usados ", "Actualiza la tasa diaria del dólar", "Crea los porcentajes de IGTF",
};

const BotonConfiguracion kCobranza{"Cobranza - Ventas", "06.013", "FrmComision", std::nullopt};
const BotonConfiguracion kProductos{"Comisión Productos", "06.014", "FrmComxProd", std::nullopt};
const BotonConfiguracion kConsulta{"Comisión Consulta", "06.015", "FrmComCon", std::nullopt};

}  // namespace

bool ejecutar_boton_configuracion(const BotonConfiguracion& b) {
    if (!tiene_permiso(QString::fromLatin1(b.codigo))) {
        mostrar_advertencia(kSinPermisos);
        return false;
    }
    if (b.permiso_retenciones) contexto_menu().permiso_retenciones = *b.permiso_retenciones;
    return abrir_modal_registrado(QString::fromLatin1(b.formulario), QString::fromUtf8(b.titulo));
}

// ---------------------------------------------------------------- FrmConfRet

FrmConfRet::FrmConfRet(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmConfRet"));
    setWindowTitle(QStringLiteral("Retenciones e IVA"));
    ToolRet = new QToolBar(this);
    ToolRet->setObjectName(QStringLiteral("ToolRet"));
    ToolRet->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (int i = 1; i <= 5; ++i) {
        QAction* a = ToolRet->addAction(QString::fromUtf8(kBotonesRet[i - 1].titulo));
        a->setObjectName(QStringLiteral("ToolRet_%1").arg(i));
        a->setToolTip(QString::fromUtf8(kAyudasRet[i - 1]));
        a->setIcon(imagen_cv(kImagenesRet[i - 1]));
        connect(a, &QAction::triggered, this, [this, i] { boton_pulsado(i); });
    }
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(ToolRet);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(cmdSalir);
    capa->addLayout(abajo);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdSalir, 6);
}

const BotonConfiguracion& FrmConfRet::boton(int indice) { return kBotonesRet[indice - 1]; }

void FrmConfRet::boton_pulsado(int indice) {
    if (indice < 1 || indice > 5) return;
    ejecutar_boton_configuracion(boton(indice));
}

// ---------------------------------------------------------------- FrmConfComision

FrmConfComision::FrmConfComision(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmConfComision"));
    setWindowTitle(QStringLiteral("Configurar Comisiones"));
    cmdretIva = boton_nombre(this, QStringLiteral("cmdretIva"), QString::fromUtf8(kCobranza.titulo));
    cmdRetIslr = boton_nombre(this, QStringLiteral("cmdRetIslr"), QString::fromUtf8(kProductos.titulo));
    cmdIVa = boton_nombre(this, QStringLiteral("cmdIVa"), QString::fromUtf8(kConsulta.titulo));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"));
    auto* capa = new QVBoxLayout(this);
    for (QPushButton* b : {cmdretIva, cmdRetIslr, cmdIVa, cmdSalir}) capa->addWidget(b);
    connect(cmdretIva, &QPushButton::clicked, this, [] { ejecutar_boton_configuracion(kCobranza); });
    connect(cmdRetIslr, &QPushButton::clicked, this, [] { ejecutar_boton_configuracion(kProductos); });
    connect(cmdIVa, &QPushButton::clicked, this, [] { ejecutar_boton_configuracion(kConsulta); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    aplicar_estilo_formulario(this);
}

}  // namespace morvel
