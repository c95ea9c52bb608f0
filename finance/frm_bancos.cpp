#include "finance/frm_bancos.h"

#include "core/db/conexion.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace morvel {

FrmBancos::FrmBancos(ListaBancaria lista, QWidget* padre) : QDialog(padre), lista_(lista)
{
    const bool bancos = lista == ListaBancaria::Bancos;
    setObjectName(bancos ? QStringLiteral("FrmBancos") : QStringLiteral("FrmBenef"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(bancos ? QStringLiteral("Bancos/Cajas") : QStringLiteral("Beneficiarios"));
    // both lists write their audit rows under the masters
    setProperty("Tag", QStringLiteral("Maestros"));
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Descripción"), QStringLiteral("id")});
    Lista->setColumnHidden(1, true);
    Lista->installEventFilter(this);
    asignar_iconos_lista(Lista);
    txtDescrip = control<QLineEdit>(this, QStringLiteral("txtDescrip"));
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdImportar = boton_nombre(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QGridLayout(this);
    capa->addWidget(Lista, 0, 0, 1, 3);
    capa->addWidget(new QLabel(QStringLiteral("Descripción:"), this), 1, 0);
    capa->addWidget(txtDescrip, 1, 1, 1, 2);
    capa->addWidget(cmdAdd, 2, 0);
    capa->addWidget(cmdImportar, 2, 1);
    capa->addWidget(cmdSalir, 2, 2);
    resize(420, 460);
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) { elegir(Lista->indexOfTopLevelItem(it)); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmBancos::guardar);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmBancos::importar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);

    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    if (!bancos)
        auditoria_modulo() = QStringLiteral("Maestros");
    cargar_lista();
    aplicar_estilo_formulario(this);
}

bool FrmBancos::con_derechos(int clase) const
{
    // the banks list asks no right; the payees ask read-only unset and the right of the action
    if (lista_ == ListaBancaria::Bancos)
        return true;
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(clase) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return false;
    }
    return true;
}

void FrmBancos::cargar_lista()
{
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)"), QString()});
    try {
        // a bank shows the bank picture, a payee the person's
        const QIcon icono = imagen_cv(lista_ == ListaBancaria::Bancos ? 8 : 3);
        for (const FilaBancaria& f : leer_lista_bancaria(conexion(), lista_))
            (new QTreeWidgetItem(Lista, {f.descripcion, QString::number(f.id)}))->setIcon(0, icono);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmBancos::elegir(int fila)
{
    QTreeWidgetItem* it = Lista->topLevelItem(fila);
    if (!it)
        return;
    if (it->text(0) == QLatin1String("(Nuevo)")) {
        id_seleccionado_ = 0;
        txtDescrip->clear();
    } else {
        id_seleccionado_ = it->text(1).toInt();
        txtDescrip->setText(it->text(0));
    }
    txtDescrip->setFocus();
}

void FrmBancos::guardar()
{
    if (!con_derechos(2))
        return;
    const QString accion = id_seleccionado_ != 0 ? QStringLiteral("Modificó") : QStringLiteral("Registró");
    try {
        guardar_fila_bancaria(conexion(), lista_, id_seleccionado_, txtDescrip->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + txtDescrip->text(), this);
    txtDescrip->clear();
    cargar_lista();
}

void FrmBancos::eliminar()
{
    QTreeWidgetItem* it = Lista->currentItem();
    if (!con_derechos(3))
        return;
    if (!preguntar(lista_ == ListaBancaria::Bancos ? QStringLiteral("¿Desea eliminar el Banco?")
                                                   : QStringLiteral("¿Desea eliminar el Beneficiario?")))
        return;
    if (!it || it->text(1).isEmpty()) {  // "(Nuevo)", or no entry, names no row: nothing is deleted
        cargar_lista();
        return;
    }
    try {
        eliminar_fila_bancaria(conexion(), lista_, it->text(1).toInt());
        registrar_auditoria(QStringLiteral("Eliminó ") + windowTitle() + QLatin1Char(' ') + txtDescrip->text(), this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_lista();
}

void FrmBancos::importar()
{
    if (!con_derechos(2))
        return;
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\nDescripción\n"));
    const bool bancos = lista_ == ListaBancaria::Bancos;
    if (preguntar(bancos ? QStringLiteral("¿Desea cargar las entidades bancarias?") : QStringLiteral("¿Desea cargar los Beneficiarios?"))) {
        // the home window's open-file dialog, with no title nor filter of its own
        const QString ruta = ui().abrir_archivo(QString(), traspaso().ruta_archivo, QString());
        traspaso().ruta_archivo = ruta;
        if (ruta.isEmpty()) {
            mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        } else {
            const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
            const bool vaciar = !bancos && preguntar(QStringLiteral("¿Desea eliminar los Beneficiarios?"));
            const ResultadoImportacionBanco r = importar_lista_bancaria(conexion(), lista_, ruta, titulo, vaciar);
            if (!r.ok) {
                mostrar_advertencia(QString(), r.error);
                cargar_lista();
                return;
            }
        }
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!"));
    cargar_lista();
}

bool FrmBancos::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == Lista && e->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete)
            eliminar();
        txtDescrip->clear();
    }
    return QDialog::eventFilter(objeto, e);
}

bool FrmBancos::event(QEvent* e)
{
    // the payees' audit rows belong to the masters whichever form was active before
    if (e->type() == QEvent::WindowActivate && lista_ == ListaBancaria::Beneficiarios)
        auditoria_modulo() = QStringLiteral("Maestros");
    return QDialog::event(e);
}

void FrmBancos::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace morvel
