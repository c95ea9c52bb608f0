#include "sales/frm_dcto_comi.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace morvel {

void guardar_descuento_comision(const QString& tipo, int numero, const QString& porcentaje, const QString& nota) {
    const double valor = numero_estricto(porcentaje);
    conexion().ejecutar(QStringLiteral("UPDATE encventa SET com_dcto = ?, com_nota = ? WHERE tipo_doc = ? AND numero = ?"),
                        {valor, nota, tipo, numero});
}

FrmDctoComi::FrmDctoComi(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmDctoComi"));
    setWindowTitle(QStringLiteral("Descuento Comisión"));
    Label1 = new QLabel(QStringLiteral("% (porc)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtporc = new QLineEdit(QStringLiteral("0,00"), this);
    txtporc->setObjectName(QStringLiteral("txtporc"));
    Label2 = new QLabel(QStringLiteral("Nota"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtNota = new QLineEdit(this);
    txtNota->setObjectName(QStringLiteral("txtNota"));
    txtNota->setMaxLength(200);
    cmdAdd = new QPushButton(QStringLiteral("Actualizar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    CmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(Label1, 0, 0);
    rejilla->addWidget(txtporc, 0, 1);
    rejilla->addWidget(Label2, 1, 0);
    rejilla->addWidget(txtNota, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(CmdSalir);
    rejilla->addLayout(botones, 2, 0, 1, 2);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmDctoComi::actualizar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    cargar_descuento_comision();
}

void FrmDctoComi::cargar_descuento_comision() {
    const Traspaso& t = traspaso();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT com_dcto, com_nota FROM encventa WHERE tipo_doc = ? AND numero = ?"),
                 {t.documento_tipo, a_entero(t.documento_numero)});
        if (!rs.eof()) {
            txtporc->setText(formatear_numero(rs.doble(QStringLiteral("com_dcto")), empresa().formato_numero));
            txtNota->setText(rs.texto(QStringLiteral("com_nota")));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmDctoComi::actualizar() {
    const Traspaso& t = traspaso();
    try {
        guardar_descuento_comision(t.documento_tipo, a_entero(t.documento_numero), txtporc->text(), txtNota->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    accept();
}

}  // namespace morvel
