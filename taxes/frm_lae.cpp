#include "taxes/frm_lae.h"

#include "config/formularios_config.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "taxes/clases_lae.h"
#include "taxes/tasas_igtf.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}
// A number box: its value, or 0 after putting "0" into it when it holds no number.
double numero_o_cero(QLineEdit* c) {
    double v = 0;
    if (!leer_numero_regional(c->text(), v)) c->setText(QStringLiteral("0"));
    return v;
}
}  // namespace

FrmLae::FrmLae(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmLae"));
    setWindowTitle(QStringLiteral("I.A.E"));
    setProperty("Tag", QStringLiteral("Configuración"));
    Lista = crear_lista(this, QStringLiteral("Lista"),
                        {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Alícuota"),
                         QStringLiteral("Mensual M U.T."), QStringLiteral("Anual M U.T."), QStringLiteral("Rebajas")});
    Frame1 = new QGroupBox(QStringLiteral("Seleccione"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtCodigo = caja(Frame1, "txtCodigo");
    txtDes = caja(Frame1, "txtDes");
    txtporc = caja(Frame1, "txtporc");
    txtmut = caja(Frame1, "txtmut");
    txtaut = caja(Frame1, "txtaut");
    txtrebaja = caja(Frame1, "txtrebaja");
    limitar_digitos({{txtporc, QStringLiteral("Alicuota (%)")},
                     {txtmut, QStringLiteral("Mínimo Mensual UT")},
                     {txtaut, QStringLiteral("Mínimo Tributable Anual")},
                     {txtrebaja, QStringLiteral("Rebajas(%)")}});
    auto* f = new QFormLayout(Frame1);
    f->addRow(QStringLiteral("Código:"), txtCodigo);
    f->addRow(QStringLiteral("Actividad:"), txtDes);
    f->addRow(QStringLiteral("Alicuota (%)"), txtporc);
    f->addRow(QStringLiteral("Mínimo Mensual UT:"), txtmut);
    f->addRow(QStringLiteral("Mínimo Tributable Anual:"), txtaut);
    f->addRow(QStringLiteral("Rebajas(%):"), txtrebaja);
    cmdguardar = crear_boton(this, QStringLiteral("cmdguardar"), QStringLiteral("Guardar"));
    cmdEli = crear_boton(this, QStringLiteral("cmdEli"), QStringLiteral("Eliminar"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Frame1);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdguardar);
    b->addWidget(cmdEli);
    b->addStretch();
    b->addWidget(cmdSalir);
    capa->addLayout(b);
    capa->addWidget(Lista);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdguardar, &QPushButton::clicked, this, &FrmLae::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmLae::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdguardar, 2);
    asignar_imagen_boton(cmdEli, 4);
    asignar_imagen_boton(cmdSalir, 6);
    cargar_lista();
}

void FrmLae::cargar_lista() {
    Frame1->setEnabled(false);
    limpiar_texto();
    Lista->clear();
    Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)")}));
    try {
        for (const ClaseLae& x : leer_clases_lae(conexion()))
            Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{x.lae_id, x.lae_des, numero_editable(x.lae_por),
                                                                   numero_editable(x.lae_mut), numero_editable(x.lae_aut),
                                                                   numero_editable(x.lae_reb)}));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmLae::limpiar_texto() {
    txtCodigo->clear();
    txtDes->clear();
    for (QLineEdit* c : {txtporc, txtmut, txtaut, txtrebaja}) c->setText(QStringLiteral("0"));
    txtCodigo->setFocus();
}

void FrmLae::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    Frame1->setEnabled(true);
    limpiar_texto();
    if (Lista->indexOfTopLevelItem(item) <= 0) return;  // "(Nuevo)": the boxes stay cleared
    txtCodigo->setText(item->text(0));
    txtDes->setText(item->text(1));
    txtporc->setText(item->text(2));
    txtmut->setText(item->text(3));
    txtaut->setText(item->text(4));
    txtrebaja->setText(item->text(5));
}

void FrmLae::guardar() {
    if (!Frame1->isEnabled()) {
        mostrar_advertencia(QStringLiteral("No hay información que guardar"));
        return;
    }
    if (txtCodigo->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un código"));
        return;
    }
    if (txtDes->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una descripción"));
        return;
    }
    ClaseLae x;
    if (!leer_numero_regional(txtporc->text(), x.lae_por)) {
        mostrar_advertencia(QStringLiteral("Debe especificar un porcentaje"));
        return;
    }
    x.lae_id = txtCodigo->text();
    x.lae_des = txtDes->text();
    x.lae_mut = numero_o_cero(txtmut);
    x.lae_aut = numero_o_cero(txtaut);
    x.lae_reb = numero_o_cero(txtrebaja);
    try {
        guardar_clase_lae(conexion(), x);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Actualizó los datos del LAE código ") + x.lae_id, this);
    cargar_lista();
}

void FrmLae::eliminar() {
    const QString codigo = txtCodigo->text();
    if (codigo.trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("No hay información que eliminar!!!"));
        return;
    }
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar la información seleccionada?")) != Respuesta::Si)
        return;
    try {
        eliminar_clase_lae(conexion(), codigo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Eliminó Lae Código ") + codigo, this);
    cargar_lista();
}

}  // namespace morvel
