#include "inventory/frm_c_alm.h"

#include "core/ui/clave_supervisor.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/sedes.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/pasos_carga.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/movimientos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kPermisosInsuficientes = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kTitulo = QStringLiteral("Almacén");

template <class T>
T* control(QWidget* padre, const char* nombre) {
    auto* w = new T(padre);
    w->setObjectName(QLatin1String(nombre));
    return w;
}

// Shows a form of the program modally; says so when this version has none by that name.
void abrir_registrado(const QString& nombre, const QString& titulo) {
    if (!formulario_registrado(nombre)) {
        mostrar_informacion(mensaje_no_disponible(titulo));
        return;
    }
    mostrar_formulario_modal(formulario(nombre));
}

}  // namespace

void EtiquetaBoton::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    emit pulsada();
}

FrmcAlm::FrmcAlm(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmcAlm"));
    setWindowTitle(kTitulo);
    txtDescrip = control<QLineEdit>(this, "txtDescrip");
    txtDescrip->setMaxLength(50);
    txtUbicacion = control<QLineEdit>(this, "txtUbicacion");
    txtUbicacion->setMaxLength(255);
    cmbTipo = control<QComboBox>(this, "cmbTipo");
    cmbTipo->addItems({QStringLiteral("(Ninguno)"), QStringLiteral("Materia Prima"), QStringLiteral("Almacenaje/Desperdicios")});
    txtCC = control<QLineEdit>(this, "txtCC");
    txtCC->setMaxLength(50);
    lblccCxc = control<QLabel>(this, "lblccCxc");
    cmbSucursal = control<QComboBox>(this, "cmbSucursal");
    cmdAdd = control<QPushButton>(this, "cmdAdd");
    cmdAdd->setText(QStringLiteral("Actualizar"));
    cmdEliminar = control<QPushButton>(this, "cmdEliminar");
    cmdEliminar->setText(QStringLiteral("Eliminar"));
    cmdUbicacion = control<QPushButton>(this, "cmdUbicacion");
    cmdUbicacion->setText(QStringLiteral("Ubicación"));
    cmdSalir = control<QPushButton>(this, "cmdSalir");
    cmdSalir->setText(QStringLiteral("Salir"));
    Label4 = control<EtiquetaBoton>(this, "Label4");
    Label4->setText(QStringLiteral("Avanzado>>"));
    Label4->setCursor(Qt::PointingHandCursor);

    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Nombre:"), this), 0, 0);
    datos->addWidget(txtDescrip, 0, 1, 1, 2);
    datos->addWidget(new QLabel(QStringLiteral("Ubicación Física:"), this), 1, 0);
    datos->addWidget(txtUbicacion, 1, 1, 1, 2);
    datos->addWidget(new QLabel(QStringLiteral("Tipo:"), this), 2, 0);
    datos->addWidget(cmbTipo, 2, 1);
    datos->addWidget(cmbSucursal, 2, 2);
    datos->addWidget(new QLabel(QStringLiteral("Cuenta Contable:"), this), 3, 0);
    datos->addWidget(txtCC, 3, 1);
    datos->addWidget(lblccCxc, 3, 2);
    datos->addWidget(Label4, 4, 2, Qt::AlignRight);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdUbicacion, cmdEliminar, cmdSalir}) botones->addWidget(b);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addLayout(botones);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmcAlm::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmcAlm::eliminar);
    connect(cmdUbicacion, &QPushButton::clicked, this, [] { abrir_registrado(QStringLiteral("FrmUbicacion"), QStringLiteral("Ubicación")); });
    connect(Label4, &EtiquetaBoton::pulsada, this, [] { abrir_registrado(QStringLiteral("FrmAlmPer"), QStringLiteral("Avanzado")); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    txtCC->installEventFilter(this);
    al_salir(txtCC, [this] { mostrar_cuenta(); });
    cargar();
}

void FrmcAlm::cargar() {
    const int id = traspaso().almacen_actual;
    if (id == 0) Label4->hide();
    try {
        cargar_sucursales(cmbSucursal);
        aplicar_estilo_formulario(this);
        asignar_imagen_boton(cmdAdd, 2);
        asignar_imagen_boton(cmdUbicacion, 3);
        asignar_imagen_boton(cmdEliminar, 4);
        asignar_imagen_boton(cmdSalir, 6);
        cmbTipo->setCurrentIndex(0);
        registrar_auditoria(QStringLiteral("Entró  ") + kTitulo, this);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT desc_alm, ubic_alm, tipo_alm, cc_alm, campus FROM alm_art WHERE id_alm = ?"), {id});
        if (rs.eof()) return;
        txtDescrip->setText(rs.texto(QStringLiteral("desc_alm")));
        txtUbicacion->setText(rs.texto(QStringLiteral("ubic_alm")));
        // A stored type or branch that its list does not hold is reported and the load stops there.
        const int tipo = rs.entero(QStringLiteral("tipo_alm"));
        if (tipo < 0 || tipo >= cmbTipo->count()) throw ErrorBD(kValorNoValido);
        cmbTipo->setCurrentIndex(tipo);
        txtCC->setText(rs.texto(QStringLiteral("cc_alm")));
        // The branch entry that carries the stored branch.
        const int sede = cmbSucursal->findData(rs.entero(QStringLiteral("campus")));
        if (sede < 0) throw ErrorBD(kValorNoValido);
        cmbSucursal->setCurrentIndex(sede);
    } catch (const ErrorBD& e) {
        ui().mensaje(TipoMensaje::Sencillo, QCoreApplication::applicationName(), e.mensaje());
    }
}

void FrmcAlm::guardar() {
    const QString nombre = txtDescrip->text();
    if (nombre.trimmed().isEmpty()) {
        mostrar_informacion(QStringLiteral("Debe colocar un nombre al almacén"));
        txtDescrip->setFocus();
        return;
    }
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(kPermisosInsuficientes);
        return;
    }
    Traspaso& t = traspaso();
    try {
        t.auditoria_accion = t.almacen_actual != 0 ? QStringLiteral("Actualizó") : QStringLiteral("Registró");
        t.almacen_actual = guardar_almacen(t.almacen_actual, nombre, txtUbicacion->text(), cmbTipo->currentIndex(), txtCC->text(),
                                           a_entero(cmbSucursal->currentData()));
        registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + kTitulo + QLatin1Char(' ') + nombre, this);
        txtDescrip->clear();
        txtUbicacion->clear();
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmcAlm::eliminar() {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(3) == 0) {
        mostrar_advertencia(kPermisosInsuficientes);
        return;
    }
    const int id = traspaso().almacen_actual;
    try {
        if (!preguntar(QStringLiteral("¿Desea eliminar el almacén ") + txtDescrip->text() + QStringLiteral(" ?"))) return;
        if (!preguntar(QStringLiteral("Recuerda que al eliminar un almacén te puede ocasionar descuadre, ¿Desea continuar?"))) return;
        eliminar_almacen(id);
        mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!"));
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmcAlm::buscar_cuenta() {
    Traspaso& t = traspaso();
    t.busqueda_tipo = 0;
    t.busqueda_texto = txtCC->text();
    t.busqueda_codigo.clear();
    try {
        mostrar_formulario_modal(formulario(QStringLiteral("FrmBusAsi")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    txtCC->setText(t.busqueda_codigo);
    // the focus moves on to the type list: the account box is left, and shows its account
    cmbTipo->setFocus();
    mostrar_cuenta();
}

void FrmcAlm::mostrar_cuenta() {
    if (txtCC->text().isEmpty()) return;
    try {
        lblccCxc->setText(buscar_descripcion_cuenta_contable(txtCC->text()));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmcAlm::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == txtCC) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                buscar_cuenta();
                return true;
            }
        } else if (evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F4) {
            buscar_cuenta();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace morvel
