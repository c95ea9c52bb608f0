#include "taxes/frm_igtf.h"

#include "config/formularios_config.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "taxes/tasas_igtf.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
// The menu code the IGTF button of "Retenciones e IVA" tests, whose action rights govern the form.
const QString kMenu = QStringLiteral("06.008");
const QString kNoHayInformacion = QStringLiteral("No hay información que procesar");

QLineEdit* caja(QWidget* padre, const char* nombre, const QString& texto = {}) {
    auto* c = new QLineEdit(texto, padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}
}  // namespace

FrmIgtf::FrmIgtf(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmIgtf"));
    setWindowTitle(QStringLiteral("IGTF"));
    setProperty("Tag", QStringLiteral("Configuración"));
    Lista = crear_lista(this, QStringLiteral("Lista"),
                        {QStringLiteral("ID"), QStringLiteral("Descripción"), QStringLiteral("Cod. Fiscal"),
                         QStringLiteral("Valor (%)")});
    Lista->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    Lista->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    Lista->setColumnWidth(0, 90);
    Lista->setColumnWidth(1, 126);
    Lista->setColumnWidth(2, 90);
    fraSeleccion = new QGroupBox(QStringLiteral("Seleccione"), this);
    fraSeleccion->setObjectName(QStringLiteral("fraSeleccion"));
    txtId = caja(fraSeleccion, "txtId", QStringLiteral("0"));
    txtId->setReadOnly(true);
    txtDescripcion = caja(fraSeleccion, "txtDescripcion");
    txtCodFiscal = caja(fraSeleccion, "txtCodFiscal");
    txtValor = caja(fraSeleccion, "txtValor", QStringLiteral("0"));
    limitar_digitos(txtValor, QStringLiteral("Valor (%)"));
    txtValor->setAlignment(Qt::AlignRight);
    auto* f = new QFormLayout(fraSeleccion);
    f->addRow(QStringLiteral("ID"), txtId);
    f->addRow(QStringLiteral("Descripción"), txtDescripcion);
    f->addRow(QStringLiteral("Cod. Fiscal:"), txtCodFiscal);
    f->addRow(QStringLiteral("Valor (%)"), txtValor);
    cmdGuardar = crear_boton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdEli = crear_boton(this, QStringLiteral("cmdEli"), QStringLiteral("Eliminar"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista);
    capa->addWidget(fraSeleccion);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdGuardar);
    b->addWidget(cmdEli);
    b->addStretch();
    b->addWidget(cmdSalir);
    capa->addLayout(b);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { cargar_fila(i); });
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmIgtf::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmIgtf::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdGuardar, 2);
    asignar_imagen_boton(cmdEli, 4);
    asignar_imagen_boton(cmdSalir, 6);
    listar_tasas_igtf();
}

void FrmIgtf::listar_tasas_igtf() {
    Lista->clear();
    fraSeleccion->setEnabled(false);
    auto* nuevo = new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)"), QString(), QString(), QStringLiteral("0")});
    nuevo->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);  // the column's alignment, as every rate
    Lista->addTopLevelItem(nuevo);
    txtId->setText(QStringLiteral("0"));
    txtValor->setText(QStringLiteral("0"));
    txtDescripcion->clear();
    txtCodFiscal->clear();
    try {
        for (const TasaIgtf& t : leer_tasas_igtf(conexion())) {
            auto* i = new QTreeWidgetItem(QStringList{QString::number(t.id), t.descripcion, t.codfiscal, numero_editable(t.porc)});
            i->setTextAlignment(2, Qt::AlignCenter);
            i->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            Lista->addTopLevelItem(i);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmIgtf::cargar_fila(QTreeWidgetItem* item) {
    if (!item) return;
    fraSeleccion->setEnabled(true);
    bool numerico = false;
    item->text(0).toInt(&numerico);
    txtId->setText(numerico ? item->text(0) : QStringLiteral("0"));
    txtDescripcion->setText(item->text(1));
    txtCodFiscal->setText(item->text(2));
    txtValor->setText(item->text(3));
    txtDescripcion->setFocus();
}

void FrmIgtf::guardar() {
    if (!permiso_escritura(kMenu, 2)) {
        mostrar_advertencia(kSinPermisoAccionConfig);
        return;
    }
    if (!fraSeleccion->isEnabled()) {
        mostrar_advertencia(kNoHayInformacion);
        return;
    }
    if (txtDescripcion->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una descripción para el IGTF"));
        return;
    }
    double porc = 0;
    if (!leer_numero_regional(txtValor->text(), porc)) txtValor->setText(QStringLiteral("0"));
    try {
        guardar_tasa_igtf(conexion(), TasaIgtf{txtId->text().toInt(), txtDescripcion->text(), txtCodFiscal->text(), porc});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    listar_tasas_igtf();
}

void FrmIgtf::eliminar() {
    if (!permiso_escritura(kMenu, 3)) {
        mostrar_advertencia(kSinPermisoAccionConfig);
        return;
    }
    bool numerico = false;
    const int id = txtId->text().toInt(&numerico);
    if (!fraSeleccion->isEnabled() || !numerico || id == 0) {
        mostrar_advertencia(kNoHayInformacion);
        return;
    }
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar el registro seleccionado?")) != Respuesta::Si)
        return;
    try {
        eliminar_tasa_igtf(conexion(), id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    listar_tasas_igtf();
}

}  // namespace morvel
