#include "config/frm_dolar.h"

#include "config/derechos_config.h"
#include "config/formularios_config.h"
#include "config/tasas_dolar.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QString kMascara = QStringLiteral("###,###.0000");
}  // namespace

FrmDolar::FrmDolar(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmDolar"));
    setWindowTitle(QStringLiteral("Dólar $"));
    setProperty("Tag", QStringLiteral("Configuración"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    DtpFecha = new CajaFecha(Frame1);
    DtpFecha->setObjectName(QStringLiteral("DtpFecha"));
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    txtMonto = new QLineEdit(QStringLiteral("0"), Frame1);
    txtMonto->setObjectName(QStringLiteral("txtMonto"));
    txtMonto2 = new QLineEdit(QStringLiteral("0"), Frame1);
    txtMonto2->setObjectName(QStringLiteral("txtMonto2"));
    limitar_digitos({{txtMonto, QStringLiteral("Tasa 1")}, {txtMonto2, QStringLiteral("Tasa 2")}});
    txtId = new QLineEdit(QStringLiteral("0"), Frame1);
    txtId->setObjectName(QStringLiteral("txtId"));
    txtId->setVisible(false);
    auto* f = new QFormLayout(Frame1);
    f->addRow(QStringLiteral("Fecha"), DtpFecha);
    f->addRow(QStringLiteral("Tasa 1"), txtMonto);
    f->addRow(QStringLiteral("Tasa 2"), txtMonto2);
    cmdAdd = crear_boton(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdEliminar = crear_boton(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    Lista = crear_lista(this, QStringLiteral("Lista"),
                        {QStringLiteral("Fecha"), QStringLiteral("Tasa 1 "), QStringLiteral("Tasa 2 "), QStringLiteral("ID")});
    // "Fecha", "Tasa 1 " and "Tasa 2 " as wide as each other; the id column is hidden.
    for (int i = 0; i < 3; ++i) Lista->setColumnWidth(i, 141);
    // the two rates right-aligned, their captions too
    for (int i : {1, 2}) Lista->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    Lista->setColumnHidden(3, true);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Frame1);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdAdd);
    b->addWidget(cmdEliminar);
    b->addStretch();
    b->addWidget(cmdSalir);
    capa->addLayout(b);
    capa->addWidget(Lista);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmDolar::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmDolar::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    cargar_tasas_dolar();
    DtpFecha->setDate(hoy());
}

void FrmDolar::cargar_tasas_dolar() {
    Lista->clear();
    txtId->setText(QStringLiteral("0"));
    txtMonto->setText(QStringLiteral("0"));
    DtpFecha->setDate(hoy());
    Frame1->setEnabled(false);
    auto* nuevo = new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)"), QString(), QString(), QStringLiteral("0")});
    Lista->addTopLevelItem(nuevo);
    try {
        for (const TasaDolar& t : listar_tasas_dolar(conexion())) {
            auto* i = new QTreeWidgetItem(QStringList{t.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                                                      formatear_numero(t.valor, kMascara),
                                                      formatear_numero(t.valor2, kMascara), QString::number(t.id)});
            i->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            i->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            Lista->addTopLevelItem(i);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmDolar::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    Frame1->setEnabled(true);
    if (item->text(0) == QLatin1String("(Nuevo)")) {
        txtId->setText(QStringLiteral("0"));
        txtMonto->setText(QStringLiteral("0"));
        txtMonto2->setText(QStringLiteral("0"));
        DtpFecha->setDate(hoy());
        return;
    }
    txtId->setText(item->text(3));
    txtMonto->setText(item->text(1));
    txtMonto2->setText(item->text(2));
    DtpFecha->setDate(QDate::fromString(item->text(0), QStringLiteral("dd/MM/yyyy")));
}

void FrmDolar::guardar() {
    if (!permiso_escritura(2)) return;
    double tasa1 = 0, tasa2 = 0;
    if (!leer_numero_texto(txtMonto->text(), &tasa1)) {
        mostrar_advertencia(QString(), QStringLiteral("No coinciden los tipos: \"Tasa 1\" no es un número"));
        return;
    }
    if (!(tasa1 > 0)) {
        mostrar_advertencia(QStringLiteral("El monto debe ser mayor a cero"));
        return;
    }
    if (!leer_numero_texto(txtMonto2->text(), &tasa2)) {
        mostrar_advertencia(QString(), QStringLiteral("No coinciden los tipos: \"Tasa 2\" no es un número"));
        return;
    }
    try {
        guardar_tasa_dolar(conexion(), txtId->text().toInt(), DtpFecha->date(), tasa1, tasa2,
                           txtMonto->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_tasas_dolar();
}

void FrmDolar::eliminar() {
    if (!permiso_escritura(3)) return;
    const int id = txtId->text().toInt();
    if (id <= 0) return;
    if (ui().pregunta(sesion().titulo_informacion, QStringLiteral("¿confirma eliminar el registro?")) != Respuesta::Si) return;
    try {
        eliminar_tasa_dolar(conexion(), id, txtMonto->text(), DtpFecha->date());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_tasas_dolar();
}

}  // namespace morvel
