#include "masters/frm_nac.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "masters/tablas_codigo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

QString caption(const QString& n, bool unidad)
{
    if (n == QLatin1String("dpto"))
        return QStringLiteral("Departamento");
    if (empresa().empresa_consulta == sesion().dialecto_verdadero)
        return n == QLatin1String("Profesion") ? QStringLiteral("Póliza") : n;
    if (!unidad && n == QLatin1String("division"))
        return QStringLiteral("División");
    if (!unidad && n == QLatin1String("Profesion"))
        return QStringLiteral("Profesión");
    if (unidad && n.compare(QLatin1String("Presentacion"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Presentación");
    return n;
}
}  // namespace

EditorCodigos::EditorCodigos(bool con_cantidad, QWidget* padre) : QDialog(padre)
{
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    QStringList columnas{QStringLiteral("Descripción"), QStringLiteral("ID")};
    if (con_cantidad)
        columnas << QStringLiteral("Cantidad");
    Lista->setHeaderLabels(columnas);
    txtDescripcion = new QLineEdit(this);
    txtDescripcion->setObjectName(QStringLiteral("txtDescripcion"));
    cmdAdd = boton(QStringLiteral("cmdAdd"), con_cantidad ? QStringLiteral("Guadar") : QStringLiteral("+"), this);
    cmdDel = boton(QStringLiteral("cmdDel"), con_cantidad ? QStringLiteral("Eliminar") : QStringLiteral("-"), this);
    cmdImportar = boton(QStringLiteral("cmdImportar"), QStringLiteral("Importar"), this);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista);
    auto* campos = new QHBoxLayout;
    if (con_cantidad)
        campos->addWidget(new QLabel(QStringLiteral("Descripción"), this));
    campos->addWidget(txtDescripcion, 1);
    if (con_cantidad) {
        txtCantidad = new QLineEdit(QStringLiteral("1"), this);
        txtCantidad->setObjectName(QStringLiteral("txtCantidad"));
        limitar_digitos(txtCantidad, QStringLiteral("Expresado en"));
        campos->addWidget(new QLabel(QStringLiteral("Expresado en:"), this));
        campos->addWidget(txtCantidad);
    }
    capa->addLayout(campos);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdDel);
    botones->addStretch();
    botones->addWidget(cmdImportar);
    if (con_cantidad) {
        cmdSalir = boton(QStringLiteral("cmdSalir"), QStringLiteral("Salir"), this);
        botones->addWidget(cmdSalir);
        connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    }
    capa->addLayout(botones);
    resize(440, 400);

    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &EditorCodigos::guardar);
    connect(cmdDel, &QPushButton::clicked, this, &EditorCodigos::eliminar);
    connect(cmdImportar, &QPushButton::clicked, this, &EditorCodigos::importar);

    // Load.
    nombre_ = traspaso().tabla_codigos;
    tabla_ = tabla_codigo(nombre_);
    aplicar_estilo_formulario(this);
    setWindowTitle(caption(nombre_, con_cantidad));
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    if (!tabla_ || tabla_->cantidad != con_cantidad)
        mostrar_advertencia(QString(), QStringLiteral("La tabla \"%1\" no es una tabla de códigos de esta ventana").arg(nombre_));
    llenar_lista();
}

FrmNac::FrmNac(QWidget* padre) : EditorCodigos(false, padre)
{
    setObjectName(QStringLiteral("FrmNac"));
}

FrmUnidad::FrmUnidad(QWidget* padre) : EditorCodigos(true, padre)
{
    setObjectName(QStringLiteral("FrmUnidad"));
}

void EditorCodigos::llenar_lista()
{
    clave_ = 0;
    cerrar_recordsets_formulario();
    asignar_iconos_lista(Lista);
    Lista->clear();
    auto* nuevo = new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)"), QStringLiteral("0")});
    Lista->addTopLevelItem(nuevo);
    if (!tabla_ || (tabla_->cantidad != (txtCantidad != nullptr)))
        return;
    try {
        for (const FilaCodigo& f : leer_tabla_codigo(*tabla_)) {
            QStringList t{f.descripcion, QString::number(f.id)};
            if (txtCantidad)
                t << numero_editable(f.cantidad);
            auto* fila = new QTreeWidgetItem(t);
            fila->setIcon(0, imagen_cv(1));
            Lista->addTopLevelItem(fila);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void EditorCodigos::elegir(QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (item->text(1) == QLatin1String("0")) {
        txtDescripcion->clear();
        if (txtCantidad)
            txtCantidad->setText(QStringLiteral("1"));
    } else {
        txtDescripcion->setText(item->text(0));
        if (txtCantidad)
            txtCantidad->setText(item->text(2));
    }
    clave_ = item->text(1).toInt();
    txtDescripcion->setFocus();
}

void EditorCodigos::guardar()
{
    if (!tabla_ || (tabla_->cantidad != (txtCantidad != nullptr)))
        return;
    double cantidad = 1;
    if (txtCantidad) {
        // in the regional form ("1.234,5"); anything else is 1
        if (!leer_numero_regional(txtCantidad->text(), cantidad)) {
            txtCantidad->setText(QStringLiteral("1"));
            cantidad = 1;
        }
    }
    Traspaso& tr = traspaso();
    const QString descripcion = txtDescripcion->text();
    try {
        tr.auditoria_accion = clave_ != 0 ? QStringLiteral("Modificó") : QStringLiteral("Registró");
        const int id = guardar_fila_codigo(*tabla_, clave_, descripcion, cantidad);
        tr.busqueda_codigo = QString::number(id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(tr.auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + descripcion, this);
    if (contexto_menu().tabla_codigos_modo != 0) {
        accept();
        return;
    }
    txtDescripcion->clear();
    llenar_lista();
}

void EditorCodigos::eliminar()
{
    if (ui().pregunta(QString(), QStringLiteral("¿Confirma eliminar el registro?")) != Respuesta::Si)
        return;
    if (!tabla_ || (tabla_->cantidad != (txtCantidad != nullptr)))
        return;
    try {
        eliminar_fila_codigo(*tabla_, clave_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    traspaso().auditoria_accion = QStringLiteral("Eliminó");
    registrar_auditoria(QStringLiteral("Eliminó ") + windowTitle() + QLatin1Char(' ') + txtDescripcion->text(), this);
    txtDescripcion->clear();
    llenar_lista();
}

void EditorCodigos::importar()
{
    if (!tabla_ || (tabla_->cantidad != (txtCantidad != nullptr)))
        return;
    const QString etiqueta = nombre_ == QLatin1String("dpto") ? QStringLiteral("Departamento") : nombre_;
    const TablaCodigo& t = *tabla_;
    if (dialogo_importacion({QStringLiteral("Código"), QStringLiteral("Descripción")}, etiqueta, true,
                            [&t](const QString& ruta, bool titulo, bool borrar) {
                                return importar_tabla_codigo(t, ruta, titulo, borrar);
                            }))
        llenar_lista();
}

}  // namespace morvel
