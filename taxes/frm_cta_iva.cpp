#include "taxes/frm_cta_iva.h"

#include "core/db/conexion.h"
#include "core/negocio/contabilidad.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/cuentas_iva.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmCtaIva::FrmCtaIva(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCtaIva"));
    setWindowTitle(QStringLiteral("Cuentas Contables para IVA"));
    setModal(true);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* g = new QGridLayout(marco);
    const struct {
        const char* nombre;
        const char* etiqueta;
        QLineEdit** caja;
    } campos[6] = {
        {"txtDF", "Débito Fiscal:", &txtDF},       {"TxtCf", "Crédito Fiscal:", &TxtCf},
        {"TxtIr", "IVA Retenido:", &TxtIr},        {"txtIp", "IVA a Pagar:", &txtIp},
        {"TxtEf", "Excendente Crédito F:", &TxtEf}, {"txtRa", "Retenciones Acumuladas", &txtRa},
    };
    for (int i = 0; i < 6; ++i) {
        auto* e = new QLabel(QString::fromUtf8(campos[i].etiqueta), marco);
        auto* caja = new QLineEdit(marco);
        caja->setObjectName(QLatin1String(campos[i].nombre));
        caja->setMaxLength(50);
        caja->installEventFilter(this);
        al_salir(caja, [this, i] { mostrar_descripcion(i); });
        *campos[i].caja = caja;
        cajas_[i] = caja;
        lblC1[i] = new QLabel(marco);
        lblC1[i]->setObjectName(QStringLiteral("lblC1_%1").arg(i));
        g->addWidget(e, i, 0);
        g->addWidget(caja, i, 1);
        g->addWidget(lblC1[i], i, 2);
    }
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdAceptar->setAutoDefault(false);
    cmdSalir->setAutoDefault(false);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmCtaIva::guardar_cuentas_iva);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addLayout(botones);

    aplicar_estilo_formulario(this);
    agregar_encabezado_empresa(this);
    cargar_cuentas_iva();
}

void FrmCtaIva::cargar_cuentas_iva() {
    try {
        const CuentasIva c = leer_cuentas_iva();
        const QString* valores[] = {&c.cc_df, &c.cc_cf, &c.cc_ir, &c.cc_ip, &c.cc_ef, &c.cc_ra};
        for (int i = 0; i < 6; ++i) cajas_[i]->setText(*valores[i]);
        for (int i = 0; i < 6; ++i) lblC1[i]->setText(buscar_descripcion_cuenta_contable(cajas_[i]->text()));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCtaIva::mostrar_descripcion(int indice) {
    if (cajas_[indice]->text().isEmpty()) return;
    try {
        lblC1[indice]->setText(buscar_descripcion_cuenta_contable(cajas_[indice]->text()));
    } catch (const ErrorBD&) {
    }
}

void FrmCtaIva::buscar_cuenta(int indice) {
    Traspaso& t = traspaso();
    t.busqueda_tipo = 0;
    t.busqueda_texto = cajas_[indice]->text();
    t.busqueda_codigo.clear();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    cajas_[indice]->setText(t.busqueda_codigo);
    mostrar_descripcion(indice);
    if (indice < 5)
        cajas_[indice + 1]->setFocus();
    else
        cmdAceptar->setFocus();
}

void FrmCtaIva::guardar_cuentas_iva() {
    CuentasIva c;
    c.cc_df = txtDF->text();
    c.cc_cf = TxtCf->text();
    c.cc_ir = TxtIr->text();
    c.cc_ip = txtIp->text();
    c.cc_ef = TxtEf->text();
    c.cc_ra = txtRa->text();
    try {
        morvel::guardar_cuentas_iva(c);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Completado con Éxito!!"));
    accept();
}

bool FrmCtaIva::eventFilter(QObject* objeto, QEvent* evento) {
    for (int i = 0; i < 6; ++i) {
        if (objeto != cajas_[i]) continue;
        // Enter searches as it is pressed, F4 as it is released (once, however long it is held)
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool enter = evento->type() == QEvent::KeyPress && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter);
        const bool f4 = evento->type() == QEvent::KeyRelease && tecla->key() == Qt::Key_F4 && !tecla->isAutoRepeat();
        if (enter || f4) {
            buscar_cuenta(i);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace morvel
