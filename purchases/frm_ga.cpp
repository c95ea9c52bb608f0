#include "purchases/frm_ga.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "purchases/importacion.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmGA::FrmGA(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmGA"));
    setWindowTitle(QStringLiteral("Gastos Adicionales"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Id"), QStringLiteral("Descripción"), QStringLiteral("Cta Cble"), QStringLiteral("Porc(%)"),
                            QStringLiteral("Obligatorio")});
    Lista->setToolTip(QStringLiteral("Doble clic para crear o modificar los  gastos adicionales"));
    v->addWidget(Lista);
    fraEdicion = control<QGroupBox>(this, QStringLiteral("fraEdicion"));
    fraEdicion->setTitle(QStringLiteral("Seleccione"));
    auto* f = new QFormLayout(fraEdicion);
    txtId = control<QLineEdit>(fraEdicion, QStringLiteral("txtId"));
    txtId->setReadOnly(true);
    txtDesc = control<QLineEdit>(fraEdicion, QStringLiteral("txtDesc"));
    txtccResul = control<QLineEdit>(fraEdicion, QStringLiteral("txtccResul"));
    lblccResul = control<QLabel>(fraEdicion, QStringLiteral("lblccResul"));
    txtporc = control<QLineEdit>(fraEdicion, QStringLiteral("txtporc"));
    limitar_digitos(txtporc, QStringLiteral("Porc(%)"));
    chkObli = control<QCheckBox>(fraEdicion, QStringLiteral("chkObli"));
    chkObli->setText(QStringLiteral("Obligatorio"));
    f->addRow(QStringLiteral("Id:"), txtId);
    f->addRow(QStringLiteral("Descripción:"), txtDesc);
    auto* cc = new QHBoxLayout;
    cc->addWidget(txtccResul);
    cc->addWidget(lblccResul, 1);
    f->addRow(QStringLiteral("Cta Contable:"), cc);
    f->addRow(QStringLiteral("Porc(&%):"), txtporc);
    f->addRow(chkObli);
    v->addWidget(fraEdicion);
    auto* b = new QHBoxLayout;
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdEli = boton_nombre(this, QStringLiteral("cmdEli"), QStringLiteral("Eliminar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    b->addStretch();
    for (QPushButton* x : {cmdAdd, cmdEli, cmdSalir}) b->addWidget(x);
    v->addLayout(b);
    fraEdicion->setEnabled(false);
    txtccResul->installEventFilter(this);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmGA::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmGA::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    al_salir(txtccResul, [this] { describir_cuenta(); });
    aplicar_estilo_formulario(this);
    cargar_lista_gastos();
}

void FrmGA::cargar_lista_gastos() {
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)")});
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT sa_id, sa_des, sa_cc, sa_porc, sa_obli FROM serv_aduana ORDER BY sa_id"));
        for (; !rs.eof(); rs.siguiente())
            new QTreeWidgetItem(Lista, {rs.texto(QStringLiteral("sa_id")), rs.texto(QStringLiteral("sa_des")),
                                        rs.texto(QStringLiteral("sa_cc")), numero_editable(rs.doble(QStringLiteral("sa_porc"))),
                                        QString::number(rs.entero(QStringLiteral("sa_obli")))});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmGA::limpiar_campos_gasto() {
    txtId->setText(QStringLiteral("0"));
    txtDesc->clear();
    txtccResul->clear();
    lblccResul->clear();
    txtporc->setText(QStringLiteral("0,00"));
    chkObli->setChecked(false);
}

void FrmGA::elegir(QTreeWidgetItem* i) {
    if (!i) return;
    fraEdicion->setEnabled(true);
    if (i->text(0) == QLatin1String("(Nuevo)")) {
        limpiar_campos_gasto();
    } else {
        txtId->setText(i->text(0));
        txtDesc->setText(i->text(1));
        txtccResul->setText(i->text(2));
        // the list shows the percentage in its regional text ("2,5")
        double porcentaje = 0;
        leer_numero_regional(i->text(3), porcentaje);
        txtporc->setText(formatear_numero(porcentaje, empresa().formato_numero));
        chkObli->setChecked(i->text(4).toInt() != 0);
    }
    txtDesc->setFocus();
}

void FrmGA::guardar() {
    const QString sin_permiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
    if (tiene_permiso_accion(0) == sesion().dialecto_verdadero || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(sin_permiso);
        return;
    }
    if (txtId->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("No hay información que registrar"));
        return;
    }
    if (txtDesc->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("debe especificar una descripción"));
        return;
    }
    double porcentaje = 0;
    if (!leer_numero_regional(txtporc->text().trimmed(), porcentaje)) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    try {
        guardar_gasto_adicional(txtId->text().toInt(), txtDesc->text(), porcentaje, chkObli->isChecked(), txtccResul->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar_campos_gasto();
    fraEdicion->setEnabled(false);
    cargar_lista_gastos();
}

void FrmGA::eliminar() {
    if (tiene_permiso_accion(0) == sesion().dialecto_verdadero || tiene_permiso_accion(3) == 0) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return;
    }
    if (txtId->text().trimmed().isEmpty()) return;
    const int id = txtId->text().toInt();
    if (id <= 5) {
        mostrar_advertencia(QStringLiteral("No se puede eliminar el registro"));
        return;
    }
    if (preguntar(QStringLiteral("¿Confirma Eliminar el gasto seleccionado?"))) {
        try {
            eliminar_gasto_adicional(id);
        } catch (const ErrorBD& e) {
            // a cost still used by a document's customs services stays, the form as it was
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
    limpiar_campos_gasto();
    fraEdicion->setEnabled(false);
    cargar_lista_gastos();
}

void FrmGA::buscar_cuenta() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 0;
    t.busqueda_texto = txtccResul->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    txtccResul->setText(traspaso().busqueda_codigo);
    txtporc->setFocus();
    describir_cuenta();
}

void FrmGA::describir_cuenta() {
    if (!txtccResul->text().trimmed().isEmpty())
        lblccResul->setText(buscar_descripcion_cuenta_contable(txtccResul->text().trimmed()));
}

bool FrmGA::eventFilter(QObject* o, QEvent* e) {
    if (o == txtccResul && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4) {
            buscar_cuenta();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace morvel
