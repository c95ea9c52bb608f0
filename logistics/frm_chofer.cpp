#include "logistics/frm_chofer.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "logistics/listas_despacho.h"
#include "logistics/logistica.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmChofer::FrmChofer(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmChofer"));
    setWindowTitle(QStringLiteral("Chofer"));
    auto caja = [this](const char* nombre) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    txtCodigo = caja("txtCodigo");
    txtDes = caja("txtDes");
    txtVeh = caja("txtVeh");
    txtPla = caja("txtPla");
    txtTel = caja("txtTel");
    txtId = caja("txtId");
    txtId->setVisible(false);
    cmbstatus = new QComboBox(this);
    cmbstatus->setObjectName(QStringLiteral("cmbstatus"));
    cmbstatus->addItems({QStringLiteral("Activo"), QStringLiteral("Inactivo")});
    chkTransporte = new QCheckBox(QStringLiteral("Transporte Externo"), this);
    chkTransporte->setObjectName(QStringLiteral("chkTransporte"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    preparar_lista(Lista, {"Código", "Descripción", "Vehículo", "Placa", "Status", "ID", "Transporte", "Teléfono"});
    for (int c = 3; c < 8; ++c) Lista->setColumnHidden(c, true);
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto* datos = new QFormLayout;
    datos->addRow(QStringLiteral("Código:"), txtCodigo);
    datos->addRow(QStringLiteral("Nombre:"), txtDes);
    datos->addRow(QStringLiteral("Vehículo:"), txtVeh);
    datos->addRow(QStringLiteral("Placa:"), txtPla);
    datos->addRow(QStringLiteral("Teléfono"), txtTel);
    datos->addRow(QString(), cmbstatus);
    datos->addRow(QString(), chkTransporte);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(datos);
    capa->addWidget(Lista);
    capa->addLayout(botones);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(Lista->indexOfTopLevelItem(i)); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmChofer::guardar_chofer);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    // the required fields, which "Los campos en azules son obligatorios" names
    for (QLineEdit* obligatorio : {txtCodigo, txtDes, txtVeh, txtPla}) {
        QPalette p = obligatorio->palette();
        p.setColor(QPalette::Base, color_azul_casa());
        obligatorio->setPalette(p);
    }
    listar_choferes();
}

void FrmChofer::mostrar_chofer(int id, const QString& codigo, const QString& nombre, const QString& vehiculo,
                               const QString& placa, const QString& status, int externo, const QString& telefono) {
    txtId->setText(QString::number(id));
    txtCodigo->setText(codigo);
    txtDes->setText(nombre);
    txtVeh->setText(vehiculo);
    txtPla->setText(placa);
    const int s = cmbstatus->findText(status);
    if (s >= 0) cmbstatus->setCurrentIndex(s);
    chkTransporte->setChecked(externo != 0);
    txtTel->setText(telefono);
    txtCodigo->setFocus();
}

void FrmChofer::listar_choferes() {
    mostrar_chofer(0, QString(), QString(), QString(), QString(), QStringLiteral("Activo"), 0, QString());
    Lista->clear();
    new QTreeWidgetItem(Lista, QStringList{QStringLiteral("(Nuevo)")});
    Recordset rs;
    try {
        rs.abrir(QStringLiteral("SELECT cho_id, cho_cod, cho_des, cho_veh, cho_pla, cho_sta, cho_ext, cho_tel FROM chofer"));
        for (; !rs.eof(); rs.siguiente()) {
            auto* i = new QTreeWidgetItem(Lista);
            i->setText(0, rs.texto(QStringLiteral("cho_cod")));
            i->setText(1, rs.texto(QStringLiteral("cho_des")));
            i->setText(2, rs.texto(QStringLiteral("cho_veh")));
            i->setText(3, rs.texto(QStringLiteral("cho_pla")));
            i->setText(4, rs.texto(QStringLiteral("cho_sta")));
            i->setText(5, rs.texto(QStringLiteral("cho_id")));
            i->setText(6, QString::number(rs.entero(QStringLiteral("cho_ext")) * sesion().dialecto_verdadero));
            i->setText(7, rs.texto(QStringLiteral("cho_tel")));
        }
    } catch (const ErrorBD& e) {
        cerrar_recordset(rs);
        // a plain box with the error, as the list's own failure shows it
        ui().mensaje(TipoMensaje::Sencillo, QCoreApplication::applicationName(), e.mensaje());
    }
}

void FrmChofer::elegir(int fila) {
    if (fila <= 0) {
        mostrar_chofer(0, QString(), QString(), QString(), QString(), QStringLiteral("Activo"), 0, QString());
        return;
    }
    const QTreeWidgetItem* i = Lista->topLevelItem(fila);
    if (!i) return;
    mostrar_chofer(i->text(5).toInt(), i->text(0), i->text(1), i->text(2), i->text(3), i->text(4), i->text(6).toInt(),
                   i->text(7));
}

void FrmChofer::guardar_chofer() {
    if (txtCodigo->text().isEmpty() || txtDes->text().isEmpty() || txtPla->text().isEmpty() || txtVeh->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Los campos en azules son obligatorios"));
        return;
    }
    Chofer c;
    c.id = txtId->text().toInt();
    c.codigo = txtCodigo->text();
    c.nombre = txtDes->text();
    c.vehiculo = txtVeh->text();
    c.placa = txtPla->text();
    c.status = cmbstatus->currentText();
    c.externo = chkTransporte->isChecked();
    c.telefono = txtTel->text();
    try {
        morvel::guardar_chofer(c);
    } catch (const RechazoLogistica& e) {
        mostrar_advertencia(e.mensaje());
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    listar_choferes();
}

}  // namespace morvel
