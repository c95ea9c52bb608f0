#include "masters/frm_ciudad.h"

#include "core/rutinas/codigos_requeridos.h"

#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "masters/tablas_codigo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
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

const QString kSinPermisos = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kNadaQueEliminar = QStringLiteral("No hay Información que eliminar");
}  // namespace

// ---------------------------------------------------------------- FrmCiudad

FrmCiudad::FrmCiudad(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmCiudad"));
    setWindowTitle(QStringLiteral("Ciudad"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Descripción"), QStringLiteral("ID")});
    txtDescripcion = new QLineEdit(this);
    txtDescripcion->setObjectName(QStringLiteral("txtDescripcion"));
    cmbEdo = new QComboBox(this);
    cmbEdo->setObjectName(QStringLiteral("cmbEdo"));
    cmdAdd = boton(QStringLiteral("cmdAdd"), QStringLiteral("Guardar"), this);
    cmdDel = boton(QStringLiteral("cmdDel"), QStringLiteral("-"), this);
    cmdEli = boton(QStringLiteral("cmdEli"), QStringLiteral("Eliminar"), this);
    cmdImportar = boton(QStringLiteral("cmdImportar"), QStringLiteral("Importar"), this);
    cmdSalir = boton(QStringLiteral("cmdSalir"), QStringLiteral("Salir"), this);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(cmbEdo);
    capa->addWidget(Lista);
    capa->addWidget(txtDescripcion);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdDel, cmdEli, cmdImportar})
        botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    resize(440, 420);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmCiudad::guardar);
    connect(cmdDel, &QPushButton::clicked, this, &FrmCiudad::eliminar_simple);
    connect(cmdEli, &QPushButton::clicked, this, &FrmCiudad::eliminar);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmCiudad::importar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    aplicar_estilo_formulario(this);
    if (!traspaso().tabla_codigos.isEmpty())
        setWindowTitle(traspaso().tabla_codigos);
    try {
        const TablaCodigo& estados = *tabla_codigo(QStringLiteral("estado"));
        for (const FilaCodigo& f : leer_tabla_codigo(estados))
            cmbEdo->addItem(f.descripcion, f.id);
        cmbEdo->setCurrentIndex(cmbEdo->findData(traspaso().agenda_id));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    llenar_lista();
}

void FrmCiudad::llenar_lista()
{
    clave_ = 0;
    cerrar_recordsets_formulario();
    Lista->clear();
    Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)"), QStringLiteral("0")}));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ciu_id, ciu_des FROM ciudad WHERE ciu_edo = ?"), {traspaso().agenda_id});
        for (; !rs.eof(); rs.siguiente())
            Lista->addTopLevelItem(new QTreeWidgetItem(
                QStringList{rs.texto(QStringLiteral("ciu_des")), rs.texto(QStringLiteral("ciu_id"))}));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCiudad::elegir(QTreeWidgetItem* item)
{
    if (!item)
        return;
    clave_ = item->text(1).toInt();
    txtDescripcion->setText(clave_ == 0 ? QString() : item->text(0));
    txtDescripcion->setFocus();
}

void FrmCiudad::guardar()
{
    try {
        if (clave_ != 0) {
            conexion().ejecutar(QStringLiteral("UPDATE ciudad SET ciu_des = ? WHERE ciu_id = ?"),
                                {txtDescripcion->text(), clave_});
        } else {
            if (cmbEdo->currentIndex() < 0)
                throw ErrorBD(QStringLiteral("No ha seleccionado el estado"));
            // the state chosen is still one of the list
            CodigoRequerido estado = codigo_requerido(QStringLiteral("estado"), false, QStringLiteral("estado"), {QStringLiteral("est_id")},
                                                      {cmbEdo->currentData()}, QStringLiteral("cmbEdo"));
            estado.falta = QStringLiteral("No ha seleccionado el estado");
            exigir_codigos(conexion(), {estado});
            conexion().ejecutar(QStringLiteral("INSERT INTO ciudad (ciu_des, ciu_edo) VALUES (?, ?)"),
                                {txtDescripcion->text(), cmbEdo->currentData()});
        }
    } catch (const CodigoNoValido& e) {
        mostrar_rechazo(e, this);
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtDescripcion->clear();
    llenar_lista();
}

void FrmCiudad::eliminar_simple()
{
    if (ui().pregunta(QString(), QStringLiteral("¿confirma eliminar el registro?")) != Respuesta::Si)
        return;
    try {
        conexion().ejecutar(QStringLiteral("DELETE FROM ciudad WHERE ciu_id = ?"), {clave_});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtDescripcion->clear();
    llenar_lista();
}

void FrmCiudad::eliminar()
{
    if (clave_ == 0) {
        mostrar_advertencia(kNadaQueEliminar);
        return;
    }
    if (preguntar(QStringLiteral("¿Confirma eliminar ") + txtDescripcion->text() + QStringLiteral(" ?"))) {
        try {
            conexion().ejecutar(QStringLiteral("DELETE FROM ciudad WHERE ciu_id = ?"), {clave_});
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
    llenar_lista();
}

void FrmCiudad::importar()
{
    if (dialogo_importacion({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Id_estado")},
                            windowTitle(), false,
                            [](const QString& ruta, bool titulo, bool) { return importar_ciudades(ruta, titulo); }))
        llenar_lista();
}

// ---------------------------------------------------------------- frmZonas

frmZonas::frmZonas(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmZonas"));
    setWindowTitle(QStringLiteral("Zonas"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("ZonaID")});
    txtcodigo = new QLineEdit(this);
    txtcodigo->setObjectName(QStringLiteral("txtcodigo"));
    txtDescrip = new QLineEdit(this);
    txtDescrip->setObjectName(QStringLiteral("txtDescrip"));
    cmdAdd = boton(QStringLiteral("cmdAdd"), QStringLiteral("Guardar"), this);
    cmdEli = boton(QStringLiteral("cmdEli"), QStringLiteral("Eliminar"), this);
    cmdImportar = boton(QStringLiteral("cmdImportar"), QStringLiteral("Importar"), this);
    cmdSalir = boton(QStringLiteral("cmdSalir"), QStringLiteral("Salir"), this);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista);
    auto* campos = new QHBoxLayout;
    campos->addWidget(txtcodigo);
    campos->addWidget(txtDescrip, 2);
    capa->addLayout(campos);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEli, cmdImportar})
        botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    resize(480, 420);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmZonas::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &frmZonas::eliminar);
    connect(cmdImportar, &QPushButton::clicked, this, &frmZonas::importar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    aplicar_estilo_formulario(this);
    asignar_iconos_lista(Lista);
    ciudad_ = static_cast<int>(contexto_menu().zona_modo);
    traspaso().tabla_codigos = QStringLiteral("Zonas");
    inicializar_lista();
    llenar_lista();
}

void frmZonas::inicializar_lista()
{
    clave_ = 0;
    Lista->clear();
    Lista->setColumnWidth(0, txtcodigo->width());
    Lista->setColumnWidth(1, txtDescrip->width());
    Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)"), QString(), QStringLiteral("0")}));
}

void frmZonas::llenar_lista()
{
    cerrar_recordsets_formulario();
    try {
        Recordset rs;
        if (ciudad_ > 0)
            rs.abrir(QStringLiteral("SELECT zon_id, zon_cod, zon_des FROM zonas WHERE zon_ciu = ?"), {ciudad_});
        else
            rs.abrir(QStringLiteral("SELECT zon_id, zon_cod, zon_des FROM zonas WHERE zon_ciu IS NULL"));
        for (; !rs.eof(); rs.siguiente()) {
            auto* fila = new QTreeWidgetItem(QStringList{
                rs.texto(QStringLiteral("zon_cod")), rs.texto(QStringLiteral("zon_des")), rs.texto(QStringLiteral("zon_id"))});
            fila->setIcon(0, imagen_cv(1));
            Lista->addTopLevelItem(fila);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void frmZonas::elegir(QTreeWidgetItem* item)
{
    if (!item)
        return;
    clave_ = item->text(2).toInt();
    txtcodigo->setText(clave_ == 0 ? QString() : item->text(0));
    txtDescrip->setText(item->text(1));
    txtcodigo->setFocus();
}

void frmZonas::guardar()
{
    const short verdadero = sesion().dialecto_verdadero;
    if (tiene_permiso_accion(0) == verdadero || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(kSinPermisos);
        return;
    }
    if (txtcodigo->text().isEmpty()) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, QStringLiteral("Debe especificar un código"));
        txtcodigo->setFocus();
        return;
    }
    if (txtDescrip->text().isEmpty()) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, QStringLiteral("Debe especificar una descripción"));
        txtDescrip->setFocus();
        return;
    }
    try {
        if (clave_ != 0)
            conexion().ejecutar(QStringLiteral("UPDATE zonas SET zon_cod = ?, zon_des = ? WHERE zon_id = ?"),
                                {txtcodigo->text(), txtDescrip->text(), clave_});
        else {
            // the zone's city, when it has one, still exists
            exigir_codigos(conexion(), {codigo_opcional(QStringLiteral("ciudad"), true, QStringLiteral("ciudad"), {QStringLiteral("ciu_id")},
                                                        {ciudad_ > 0 ? QVariant(ciudad_) : QVariant()})});
            conexion().ejecutar(QStringLiteral("INSERT INTO zonas (zon_cod, zon_des, zon_ciu) VALUES (?, ?, ?)"),
                                {txtcodigo->text(), txtDescrip->text(),
                                 ciudad_ > 0 ? QVariant(ciudad_) : QVariant(QMetaType(QMetaType::Int))});
        }
    } catch (const CodigoNoValido& e) {
        mostrar_rechazo(e, this);
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtcodigo->clear();
    txtDescrip->clear();
    inicializar_lista();
    llenar_lista();
}

void frmZonas::eliminar()
{
    const short verdadero = sesion().dialecto_verdadero;
    if (tiene_permiso_accion(0) == verdadero || tiene_permiso_accion(3) == 0) {
        mostrar_advertencia(kSinPermisos);
        return;
    }
    if (clave_ == 0) {
        mostrar_advertencia(kNadaQueEliminar);
        return;
    }
    if (preguntar(QStringLiteral("¿Desea eliminar la zona?"))) {
        try {
            conexion().ejecutar(QStringLiteral("DELETE FROM zonas WHERE zon_id = ?"), {clave_});
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
    txtcodigo->clear();
    txtDescrip->clear();
    inicializar_lista();
    llenar_lista();
}

void frmZonas::importar()
{
    if (dialogo_importacion({QStringLiteral("Código"), QStringLiteral("Descripción")}, traspaso().tabla_codigos, false,
                            [](const QString& ruta, bool titulo, bool) { return importar_zonas(ruta, titulo); })) {
        inicializar_lista();
        llenar_lista();
    }
}

}  // namespace morvel
