#include "inventory/frm_ubicacion.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/ubicaciones.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QPushButton* boton(QWidget* p, const QString& texto, const char* nombre) {
    auto* b = new QPushButton(texto, p);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

QLineEdit* caja(QWidget* p, const char* nombre) {
    auto* c = new QLineEdit(p);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

const QString kExito = QStringLiteral("Proceso completado con Éxito!!");

}  // namespace

FrmUbicacion::FrmUbicacion(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmUbicacion"));
    setWindowTitle(QStringLiteral("Ubicación de Almacenes"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtPasillo = caja(this, "txtPasillo");
    txtEstante = caja(this, "txtEstante");
    txtRepisa = caja(this, "txtRepisa");
    txtDescripcion = caja(this, "txtDescripcion");
    txtCodigo = caja(this, "txtCodigo");
    txtCodigo->setReadOnly(true);
    chkVenta = new QCheckBox(QStringLiteral("Ubicación para Venta"), this);
    chkVenta->setObjectName(QStringLiteral("chkVenta"));
    chkCompra = new QCheckBox(QStringLiteral("Ubicación para Compra"), this);
    chkCompra->setObjectName(QStringLiteral("chkCompra"));
    chkProduccion = new QCheckBox(QStringLiteral("Ubicación para Producción"), this);
    chkProduccion->setObjectName(QStringLiteral("chkProduccion"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Pasillo"), QStringLiteral("Estante"), QStringLiteral("Repisa"), QStringLiteral("Descripción"),
                            QStringLiteral("Venta"), QStringLiteral("Compra"), QStringLiteral("produccion"), QStringLiteral("codigo")});
    cmdAdd = boton(this, QStringLiteral("+"), "cmdAdd");
    cmdEliminar = boton(this, QStringLiteral("-"), "cmdEliminar");
    CmdSaldo = boton(this, QStringLiteral("Saldo Inicial"), "CmdSaldo");
    cmdAsignar = boton(this, QStringLiteral("Ubicar"), "cmdAsignar");
    cmdSalir = boton(this, QStringLiteral("Salir"), "cmdSalir");
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Ubicación:")), 0, 0);
    g->addWidget(txtPasillo, 0, 1);
    g->addWidget(txtEstante, 0, 2);
    g->addWidget(txtRepisa, 0, 3);
    g->addWidget(txtCodigo, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("Descripción:")), 1, 0);
    g->addWidget(txtDescripcion, 1, 1, 1, 4);
    g->addWidget(chkVenta, 2, 1);
    g->addWidget(chkCompra, 2, 2);
    g->addWidget(chkProduccion, 2, 3);
    auto* b = new QHBoxLayout;
    for (QPushButton* x : {cmdAdd, cmdEliminar, CmdSaldo, cmdAsignar, cmdSalir}) b->addWidget(x);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(g);
    capa->addWidget(Lista, 1);
    capa->addLayout(b);
    aplicar_estilo_formulario(this);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it) { elegir(Lista->indexOfTopLevelItem(it)); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmUbicacion::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmUbicacion::eliminar);
    connect(CmdSaldo, &QPushButton::clicked, this, &FrmUbicacion::saldo_inicial);
    connect(cmdAsignar, &QPushButton::clicked, this, &FrmUbicacion::ubicar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    listar_ubicaciones();
}

void FrmUbicacion::listar_ubicaciones() {
    for (QLineEdit* c : {txtPasillo, txtEstante, txtRepisa, txtDescripcion, txtCodigo}) c->clear();
    for (QCheckBox* c : {chkVenta, chkCompra, chkProduccion}) c->setChecked(false);
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)"), QString(), QString(), QString(), QStringLiteral("0"), QStringLiteral("0"),
                                QStringLiteral("0"), QStringLiteral("0")});
    try {
        auto bandera = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
        for (const Ubicacion& u : ubicaciones_almacen(traspaso().almacen_actual))
            new QTreeWidgetItem(Lista, {u.pasillo, u.estante, u.repisa, u.descripcion, bandera(u.venta), bandera(u.compra),
                                        bandera(u.produccion), QString::number(u.id)});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmUbicacion::elegir(int fila) {
    QTreeWidgetItem* it = Lista->topLevelItem(fila);
    if (!it) return;
    txtPasillo->setText(fila == 0 ? QString() : it->text(0));
    txtEstante->setText(it->text(1));
    txtRepisa->setText(it->text(2));
    txtDescripcion->setText(it->text(3));
    chkVenta->setChecked(it->text(4) == QLatin1String("1"));
    chkCompra->setChecked(it->text(5) == QLatin1String("1"));
    chkProduccion->setChecked(it->text(6) == QLatin1String("1"));
    txtCodigo->setText(it->text(7));
    traspaso().ubicacion_actual = it->text(7).toInt();
    txtPasillo->setFocus();
}

void FrmUbicacion::guardar() {
    if (txtCodigo->text().isEmpty()) return;
    const std::pair<QLineEdit*, const char*> exigidos[] = {{txtPasillo, "Debe especificar un pasillo"},
                                                           {txtEstante, "Debe especificar un estante"},
                                                           {txtRepisa, "Debe especificar un repisa"},
                                                           {txtDescripcion, "Debe especificar una descripción"}};
    for (const auto& [c, m] : exigidos) {
        if (c->text().isEmpty()) {
            mostrar_advertencia(QString::fromUtf8(m));
            c->setFocus();
            return;
        }
    }
    if (!preguntar(QStringLiteral("¿Confirma guardar los datos para la ubicación del almacén?"))) return;
    const short v = sesion().dialecto_verdadero;
    try {
        guardar_ubicacion(txtCodigo->text().toInt(), txtPasillo->text(), txtEstante->text(), txtRepisa->text(), txtDescripcion->text(),
                          chkVenta->isChecked() ? v : 0, chkCompra->isChecked() ? v : 0, chkProduccion->isChecked() ? v : 0,
                          traspaso().almacen_actual);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(kExito);
    listar_ubicaciones();
}

void FrmUbicacion::eliminar() {
    if (txtCodigo->text().isEmpty()) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar la ubicación?"))) return;
    try {
        eliminar_ubicacion(txtCodigo->text().toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(kExito);
    listar_ubicaciones();
}

void FrmUbicacion::saldo_inicial() {
    Traspaso& t = traspaso();
    t.ruta_archivo.clear();
    if (a_numero(txtCodigo->text()) == 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una ubicación"));
        return;
    }
    const QStringList campos = campos_saldo_inicial();
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\r\n") + campos.join(QStringLiteral("\r\n")) +
                        QStringLiteral("\r\n"));
    if (!preguntar(QStringLiteral("¿Desea cargar saldo inicial?"))) return;
    t.ruta_archivo = ui().abrir_archivo(sesion().titulo_informacion, QString(), QString());
    if (t.ruta_archivo.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return;
    }
    try {
        cargar_saldo_inicial(t.ruta_archivo, t.almacen_actual, txtDescripcion->text(), [this](const QString& rotulo) {
            setWindowTitle(rotulo);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado con Éxito!!"));
}

void FrmUbicacion::ubicar() {
    // The lines go to the location chosen in the list: a saved one of this warehouse.
    if (txtCodigo->text().toInt() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una ubicación"));
        return;
    }
    FrmUbicar f(this);
    ui().ejecutar_modal(f);
}

FrmUbicar::FrmUbicar(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmUbicar"));
    setWindowTitle(QStringLiteral("Registro de productos sin ubicación"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Nro Mov"), QStringLiteral("Cantidad"),
                            QStringLiteral("Fecha"), QStringLiteral("idMov")});
    chkTodos = new QCheckBox(QStringLiteral("Todos"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    cmdAdd = boton(this, QStringLiteral("Procesar"), "cmdAdd");
    cmdSalir = boton(this, QStringLiteral("Salir"), "cmdSalir");
    auto* b = new QHBoxLayout;
    b->addWidget(chkTodos);
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista, 1);
    capa->addLayout(b);
    aplicar_estilo_formulario(this);
    // the warehouse after the house style's caption
    setWindowTitle(windowTitle() + QLatin1Char(' ') + buscar_descripcion_almacen(traspaso().almacen_actual));
    connect(chkTodos, &QCheckBox::clicked, this, [this](bool v) {
        for (int i = 0; i < Lista->topLevelItemCount(); ++i) Lista->topLevelItem(i)->setCheckState(0, v ? Qt::Checked : Qt::Unchecked);
    });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmUbicar::procesar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    listar_renglones_sin_ubicacion();
}

void FrmUbicar::listar_renglones_sin_ubicacion() {
    Lista->clear();
    try {
        for (const LineaSinUbicacion& l : lineas_sin_ubicacion(traspaso().almacen_actual)) {
            auto* it = new QTreeWidgetItem(Lista, {l.codigo, l.descripcion, QString::number(l.mi_id),
                                                   formatear_numero(l.cantidad, empresa().formato_numero),
                                                   l.fecha.toString(QStringLiteral("dd/MM/yyyy")), QString::number(l.mid_id)});
            it->setCheckState(0, Qt::Unchecked);
            if (l.signo <= 0)
                for (int c = 0; c < 6; ++c) it->setForeground(c, QColor(255, 0, 0));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmUbicar::procesar() {
    std::vector<int> ids;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        if (Lista->topLevelItem(i)->checkState(0) == Qt::Checked) ids.push_back(Lista->topLevelItem(i)->text(5).toInt());
    if (ids.empty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un registro"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma la ubicación de los registros?"))) return;
    try {
        asignar_ubicacion(ids, traspaso().ubicacion_actual, traspaso().almacen_actual);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(kExito);
    accept();
}

}  // namespace morvel
