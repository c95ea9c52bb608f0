#include "masters/frm_tipoart.h"

#include "core/db/conexion.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "masters/frm_bus_asi.h"
#include "masters/frm_cli.h"
#include "masters/tipos_articulo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
QLineEdit* caja(QWidget* p, const QString& n)
{
    auto* c = new QLineEdit(p);
    c->setObjectName(n);
    return c;
}
QPushButton* boton(QWidget* p, const QString& n, const QString& t)
{
    auto* b = new QPushButton(t, p);
    b->setObjectName(n);
    b->setAutoDefault(false);
    return b;
}
}  // namespace

FrmTipoart::FrmTipoart(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmTipoart"));
    setWindowTitle(QStringLiteral("Tipo de Artículos"));
    setProperty("Tag", QStringLiteral("Maestros"));
    auto* capa = new QVBoxLayout(this);
    ListaC = new QTreeWidget(this);
    ListaC->setObjectName(QStringLiteral("ListaC"));
    ListaC->setRootIsDecorated(false);
    ListaC->setHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("cc_venta"), QStringLiteral("cc_compra"),
                             QStringLiteral("codigo"), QStringLiteral("alias"), QStringLiteral("LAE")});
    ListaC->installEventFilter(this);
    capa->addWidget(ListaC, 1);
    auto* g = new QGridLayout;
    txtCodigo = caja(this, QStringLiteral("txtCodigo"));
    txtNombre = caja(this, QStringLiteral("txtNombre"));
    txtccVenta = caja(this, QStringLiteral("txtccVenta"));
    txtccCompra = caja(this, QStringLiteral("txtccCompra"));
    txtAlias = caja(this, QStringLiteral("txtAlias"));
    cmbLae = new QComboBox(this);
    cmbLae->setObjectName(QStringLiteral("cmbLae"));
    cmdLae = boton(this, QStringLiteral("cmdLae"), QStringLiteral("..."));
    for (QLineEdit* c : {txtccVenta, txtccCompra})
        c->installEventFilter(this);
    al_salir(txtCodigo, [this] { cargar_tipo_articulo(); });
    const std::pair<const char*, QWidget*> filas[] = {{"Código:", txtCodigo},      {"Descripción:", txtNombre},
                                                      {"CC Venta:", txtccVenta},   {"CC Compra:", txtccCompra},
                                                      {"Alias:", txtAlias},        {"I.A.E.:", cmbLae}};
    int f = 0;
    for (const auto& [t, w] : filas) {
        g->addWidget(new QLabel(QString::fromUtf8(t), this), f, 0);
        g->addWidget(w, f++, 1);
    }
    g->addWidget(cmdLae, f - 1, 2);
    capa->addLayout(g);
    auto* botones = new QHBoxLayout;
    cmdAdd = boton(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdImportar = boton(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    CmdSalir = boton(this, QStringLiteral("CmdSalir"), QStringLiteral("Salir"));
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdImportar);
    botones->addStretch();
    botones->addWidget(CmdSalir);
    capa->addLayout(botones);
    resize(640, 480);

    connect(ListaC, &QTreeWidget::itemDoubleClicked, this, &FrmTipoart::elegir);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmTipoart::guardar);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmTipoart::importar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdLae, &QPushButton::clicked, this, [this] {
        if (QWidget* w = formulario(QStringLiteral("FrmLae")))
            mostrar_formulario_modal(w);
        llenar_lae();
    });

    // The five boxes are shown in the house blue of the required fields that the save's warning names.
    for (QLineEdit* c : {txtCodigo, txtNombre, txtccVenta, txtccCompra, txtAlias})
        marcar_obligatorio(c);

    // Opening.
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    asignar_iconos_lista(ListaC);
    cerrar_recordsets_formulario();
    llenar_lista_tipos_articulo();
    try {
        txtCodigo->setText(siguiente_correlativo(QStringLiteral("tipoart")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    llenar_lae();
}

void FrmTipoart::llenar_lae()
{
    cargar_combo(QStringLiteral("(Seleccione)"), cmbLae, QStringLiteral("SELECT lae_id, lae_des FROM lae ORDER BY lae_des"));
}

bool FrmTipoart::validar() const { return !txtCodigo->text().isEmpty() && !txtNombre->text().isEmpty(); }

void FrmTipoart::llenar_lista_tipos_articulo()
{
    ListaC->clear();
    ListaC->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)")}));
    try {
        for (const TipoArticulo& t : leer_tipos_articulo())
            ListaC->addTopLevelItem(new QTreeWidgetItem({t.descripcion, t.cc_venta, t.cc_compra, t.codigo, t.alias, t.id_lae}));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmTipoart::limpiar_tipo_articulo()
{
    for (QLineEdit* c : {txtCodigo, txtNombre, txtccVenta, txtccCompra, txtAlias})
        c->clear();
    txtCodigo->setEnabled(true);
    if (cmbLae->count() > 0)
        cmbLae->setCurrentIndex(0);
}

void FrmTipoart::elegir(QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (ListaC->indexOfTopLevelItem(item) == 0) {
        limpiar_tipo_articulo();
        try {
            txtCodigo->setText(siguiente_correlativo(QStringLiteral("tipoart")));
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
        txtCodigo->setEnabled(false);
        txtNombre->setFocus();
        return;
    }
    txtCodigo->setText(item->text(3));
    txtCodigo->setEnabled(true);
    cargar_tipo_articulo();
    txtNombre->setFocus();
}

void FrmTipoart::cargar_tipo_articulo()
{
    try {
        const auto t = leer_tipo_articulo(txtCodigo->text());
        if (!t)
            return;
        txtNombre->setText(t->descripcion);
        txtccVenta->setText(t->cc_venta);
        txtccCompra->setText(t->cc_compra);
        txtAlias->setText(t->alias);
        cmbLae->setCurrentIndex(0);
        if (!t->id_lae.isEmpty())
            for (int i = 1; i < cmbLae->count(); ++i)
                if (valor_oculto_combo(cmbLae->itemText(i)) == t->id_lae)
                    cmbLae->setCurrentIndex(i);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmTipoart::guardar()
{
    if (!validar()) {
        mostrar_advertencia(QStringLiteral("los campos en Azules son obligatorios "));
        llenar_lista_tipos_articulo();
        return;
    }
    TipoArticulo t{txtCodigo->text(), txtNombre->text(), txtccVenta->text(), txtccCompra->text(), txtAlias->text(),
                   cmbLae->currentIndex() > 0 ? valor_oculto_combo(cmbLae->currentText()) : QString()};
    try {
        traspaso().auditoria_accion = guardar_tipo_articulo(t, windowTitle(), [](bool venta) {
            return preguntar(venta ? QStringLiteral("¿Confirma actualizar la cuenta contable de venta de los artículos que "
                                                    "pertenecen a este grupo?")
                                   : QStringLiteral("¿Confirma actualizar la cuenta contable de compra de los artículos que "
                                                    "pertenecen a este grupo?"));
        });
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar_tipo_articulo();
    llenar_lista_tipos_articulo();
}

void FrmTipoart::eliminar()
{
    QTreeWidgetItem* it = ListaC->currentItem();
    if (ui().pregunta_aceptar(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar el siguiente registro?")) != Respuesta::Si)
        return;
    if (txtCodigo->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("no hay información que eliminar"));
    } else if (it) {
        try {
            eliminar_tipo_articulo(it->text(3), it->text(0), windowTitle());
            traspaso().auditoria_accion = QStringLiteral("Eliminó");
            limpiar_tipo_articulo();
            llenar_lista_tipos_articulo();
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    txtNombre->setFocus();
}

void FrmTipoart::importar()
{
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                 QStringLiteral("El archivo a migrar debe tener lo siguiente:\r\nCódigo\r\nDescripción\r\nAlias\r\nCC Venta\r\nCC Compra"));
    if (!preguntar(QStringLiteral("¿Desea cargar los tipos de artículos?")))
        return;
    const QString ruta = ui().abrir_archivo(QStringLiteral("Abrir"), traspaso().ruta_archivo,
                                            QStringLiteral("Archivos de texto (*.txt *.csv);;Todos (*)"));
    traspaso().ruta_archivo = ruta;
    if (ruta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return;
    }
    const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    const bool borrar = preguntar(QStringLiteral("¿Desea eliminar los tipos de artículos?"));
    const ResultadoImportacionTipos r = importar_tipos_articulo(ruta, titulo, borrar);
    if (!r.ok) {
        mostrar_advertencia(QString(), r.error);
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso Realizado Con Éxito!!"));
    llenar_lista_tipos_articulo();
}

bool FrmTipoart::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if ((objeto == txtccVenta || objeto == txtccCompra) &&
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_F4)) {
            auto* c = static_cast<QLineEdit*>(objeto);
            const QString codigo = buscar_en_catalogo(0, c->text());
            if (!codigo.isEmpty())
                c->setText(codigo);
            return true;
        }
        if (objeto == ListaC && k->key() == Qt::Key_Delete) {
            eliminar();
            return true;
        }
    } else if (evento->type() == QEvent::KeyRelease && objeto == ListaC &&
               static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Delete) {
        // any other key released in the list sends the user on to the description
        txtNombre->setFocus();
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace morvel
