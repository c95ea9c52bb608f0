#include "masters/frm_clasif.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "masters/clasificaciones.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");

QLineEdit* caja(QWidget* p, const char* n) {
    auto* c = new QLineEdit(p);
    c->setObjectName(QString::fromLatin1(n));
    return c;
}

QPushButton* boton(QWidget* p, const char* n, const QString& t) {
    auto* b = new QPushButton(t, p);
    b->setObjectName(QString::fromLatin1(n));
    return b;
}

bool puede(int clase) { return !tiene_permiso_accion(0) && tiene_permiso_accion(clase); }

}  // namespace

// ---------------------------------------------------------------- FrmClasif

FrmClasif::FrmClasif(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmClasif"));
    setAttribute(Qt::WA_DeleteOnClose);
    clase_ = a_entero(traspaso().tabla_codigos_largo);
    setWindowTitle(titulo_clasificacion(clase_));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Descripción"), QStringLiteral("ID"), QStringLiteral("monto")});
    Lista->setColumnHidden(1, true);
    Lista->setColumnHidden(2, true);
    // (8,819 twips, 15 to a pixel)
    Lista->header()->setStretchLastSection(false);
    Lista->setColumnWidth(0, 8819 / 15);
    txtDescripcion = caja(this, "txtDescripcion");
    txtMonto = caja(this, "txtMonto");
    limitar_digitos(txtMonto, QStringLiteral("Precio Venta"));
    lblMonto = new QLabel(QStringLiteral("Precio Venta:"), this);
    cmdAdd = boton(this, "cmdAdd", QStringLiteral("Guardar"));
    cmdDel = boton(this, "cmdDel", QStringLiteral("Eliminar"));
    cmdImportar = boton(this, "cmdImportar", QStringLiteral("Importar"));
    cmdSalir = boton(this, "cmdSalir", QStringLiteral("Salir"));
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Descripción:"), txtDescripcion);
    f->addRow(lblMonto, txtMonto);
    auto* b = new QHBoxLayout;
    for (QPushButton* x : {cmdAdd, cmdDel, cmdImportar, cmdSalir}) b->addWidget(x);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista, 1);
    capa->addLayout(f);
    capa->addLayout(b);
    if (!clasificacion_con_monto(clase_)) {
        lblMonto->hide();
        txtMonto->hide();
    }
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cargar_clasificaciones();
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i, int) { elegir(Lista->indexOfTopLevelItem(i)); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmClasif::guardar);
    connect(cmdDel, &QPushButton::clicked, this, &FrmClasif::eliminar);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmClasif::importar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmClasif::cargar_clasificaciones() {
    id_clasificacion_ = 0;
    Lista->clear();
    auto* nuevo = new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)"), QStringLiteral("0"), QString()});
    Q_UNUSED(nuevo);
    try {
        for (const Clasificacion& c : leer_clasificaciones(clase_))
            new QTreeWidgetItem(Lista, {c.descripcion, QString::number(c.id), formatear_numero(c.monto, empresa().formato_numero)});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmClasif::elegir(int fila) {
    QTreeWidgetItem* i = Lista->topLevelItem(fila);
    if (!i) return;
    if (fila == 0) {
        txtDescripcion->clear();
        txtMonto->setText(QStringLiteral("0"));
    } else {
        txtDescripcion->setText(i->text(0));
        txtMonto->setText(i->text(2));
    }
    id_clasificacion_ = i->text(1).toInt();
    txtDescripcion->setFocus();
}

void FrmClasif::guardar() {
    if (!puede(2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    if (txtDescripcion->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una descripción"));
        return;
    }
    if (!es_numerico(txtMonto->text())) txtMonto->setText(QStringLiteral("0"));
    Traspaso& t = traspaso();
    try {
        t.auditoria_accion = id_clasificacion_ != 0 ? QStringLiteral("Modificó") : QStringLiteral("Registró");
        const int id = guardar_clasificacion(id_clasificacion_, txtDescripcion->text(), clase_, a_numero(txtMonto->text()));
        t.busqueda_codigo = QString::number(id);
        registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + txtDescripcion->text(), this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (contexto_menu().tabla_codigos_modo != 0) {
        accept();
        return;
    }
    txtDescripcion->clear();
    txtMonto->setText(QStringLiteral("0"));
    cargar_clasificaciones();
}

void FrmClasif::eliminar() {
    if (!puede(3)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    // a question without a title of its own: the program's name stands as its title
    if (ui().pregunta(QCoreApplication::applicationName(), QStringLiteral("¿Confirma eliminar el registro?")) != Respuesta::Si)
        return;
    try {
        eliminar_clasificacion(id_clasificacion_);
        traspaso().auditoria_accion = QStringLiteral("Eliminó");
        registrar_auditoria(QStringLiteral("Eliminó ") + windowTitle() + QLatin1Char(' ') + txtDescripcion->text(), this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtDescripcion->clear();
    cargar_clasificaciones();
}

void FrmClasif::importar() {
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\nDescripción\n"));
    if (preguntar(QStringLiteral("¿Desea cargar Clasificacion?"))) {
        const QString archivo = ui().abrir_archivo(QStringLiteral("Importar"), carpeta_datos(), QStringLiteral("*.*"));
        if (archivo.isEmpty()) {
            mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        } else {
            const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
            const bool borrar = ui().pregunta(sesion().titulo_informacion, QStringLiteral("¿Confirma eliminar los registros?")) ==
                                Respuesta::Si;
            try {
                importar_clasificaciones(archivo, clase_, titulo, borrar);
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
                return;
            }
        }
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!"));
    cargar_clasificaciones();
}

// ---------------------------------------------------------------- FrmVenEx

FrmVenEx::FrmVenEx(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmVenEx"));
    setWindowTitle(QStringLiteral("Vendedores Externos"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtCod = caja(this, "txtCod");
    txtNom = caja(this, "txtNom");
    txtDir = caja(this, "txtDir");
    txtCor = caja(this, "txtCor");
    txtTel1 = caja(this, "txtTel1");
    txtTel2 = caja(this, "txtTel2");
    txtcomi = caja(this, "txtcomi");
    limitar_digitos(txtcomi, QStringLiteral("% Comisión"));
    txtId = caja(this, "txtId");
    txtId->hide();
    cmbstatus = new QComboBox(this);
    cmbstatus->setObjectName(QStringLiteral("cmbstatus"));
    cmbstatus->addItems({QStringLiteral("Activo"), QStringLiteral("Inactivo")});
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("Dirección"), QStringLiteral("Correo"),
                            QStringLiteral("Telefono1"), QStringLiteral("Telefono2"), QStringLiteral("Comisión"),
                            QStringLiteral("Status"), QStringLiteral("ID")});
    for (int c = 3; c < 9; ++c) Lista->setColumnHidden(c, true);
    // "Código", "Nombre" and "Dirección": 2,646, 6,174 and 3,528 twips (15 to a pixel)
    Lista->header()->setStretchLastSection(false);
    Lista->setColumnWidth(0, 2646 / 15);
    Lista->setColumnWidth(1, 6174 / 15);
    Lista->setColumnWidth(2, 3528 / 15);
    cmdAdd = boton(this, "cmdAdd", QStringLiteral("Guardar"));
    cmdSalir = boton(this, "cmdSalir", QStringLiteral("Salir"));
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Código:"), txtCod);
    f->addRow(QStringLiteral("Nombre:"), txtNom);
    f->addRow(QStringLiteral("Dirección:"), txtDir);
    f->addRow(QStringLiteral("Correo:"), txtCor);
    auto* tel = new QHBoxLayout;
    tel->addWidget(txtTel1);
    tel->addWidget(txtTel2);
    f->addRow(QStringLiteral("Teléfonos:"), tel);
    f->addRow(QStringLiteral("% Comisión:"), txtcomi);
    f->addRow(QStringLiteral("Estatus:"), cmbstatus);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(f);
    capa->addLayout(b);
    capa->addWidget(Lista, 1);
    aplicar_estilo_formulario(this);
    for (QLineEdit* obligatorio : {txtCod, txtNom, txtDir, txtCor}) {
        QPalette p = obligatorio->palette();
        p.setColor(QPalette::Base, color_azul_casa());
        obligatorio->setPalette(p);
    }
    cargar_vendedores_externos();
    connect(Lista, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* i, int) { mostrar_vendedor_externo(Lista->indexOfTopLevelItem(i)); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmVenEx::guardar_vendedor);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmVenEx::vaciar() {
    txtId->setText(QStringLiteral("0"));
    for (QLineEdit* c : {txtCod, txtNom, txtDir, txtCor, txtTel1, txtTel2}) c->clear();
    txtcomi->setText(QStringLiteral("0"));
    cmbstatus->setCurrentIndex(0);
}

void FrmVenEx::cargar_vendedores_externos() {
    vaciar();
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)")});
    try {
        // Rows are shown as they are read: a failure keeps the ones already listed.
        recorrer_vendedores_externos([this](const VendedorExterno& v) {
            new QTreeWidgetItem(Lista, {v.codigo, v.nombre, v.direccion, v.correo, v.telefono1, v.telefono2,
                                        numero_editable(v.comision), QString::number(v.estado), QString::number(v.id)});
        });
    } catch (const ErrorBD& e) {
        ui().mensaje(TipoMensaje::Sencillo, QCoreApplication::applicationName(), e.mensaje());
    }
}

void FrmVenEx::mostrar_vendedor_externo(int fila) {
    QTreeWidgetItem* i = Lista->topLevelItem(fila);
    if (!i) return;
    if (fila == 0) {
        vaciar();
    } else {
        txtId->setText(i->text(8));
        txtCod->setText(i->text(0));
        txtNom->setText(i->text(1));
        txtDir->setText(i->text(2));
        txtCor->setText(i->text(3));
        txtTel1->setText(i->text(4));
        txtTel2->setText(i->text(5));
        txtcomi->setText(i->text(6));
        cmbstatus->setCurrentIndex(i->text(7).toInt());
    }
    txtCod->setFocus();
}

void FrmVenEx::guardar_vendedor() {
    if (!es_numerico(txtcomi->text())) txtcomi->setText(QStringLiteral("0"));
    if (txtCod->text().isEmpty() || txtNom->text().isEmpty() || txtDir->text().isEmpty() || txtCor->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Los campos en azules son obligatorios"));
        return;
    }
    VendedorExterno v{a_entero(txtId->text()), txtCod->text(), txtNom->text(), txtDir->text(), txtCor->text(), txtTel1->text(),
                      txtTel2->text(), a_numero(txtcomi->text()), cmbstatus->currentIndex()};
    try {
        guardar_vendedor_externo(v);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_vendedores_externos();
}

}  // namespace morvel
