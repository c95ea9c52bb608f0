#include "production/costing/frm_gif.h"

#include "config/derechos_config.h"
#include "core/db/conexion.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "production/costing/cif.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
enum Col { Almacen, Descripcion, Monto, Id, Art, RArt, DArt };
}  // namespace

FrmGiF::FrmGiF(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmGiF"));
    setWindowTitle(QStringLiteral("Costos Indirectos de Fabricación"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Almacén"), QStringLiteral("Descripción"), QStringLiteral("Monto"), QStringLiteral("id"),
                            QStringLiteral("art"), QStringLiteral("rart"), QStringLiteral("dart")});
    for (int c = Id; c <= DArt; ++c) Lista->setColumnHidden(c, true);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    cmbAlmacen = new QComboBox(marco);
    cmbAlmacen->setObjectName(QStringLiteral("cmbAlmacen"));
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Seleccione)"), 0);
    auto caja = [&](const char* nombre, bool habilitada = true) {
        auto* l = new QLineEdit(marco);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setEnabled(habilitada);
        return l;
    };
    txtcodart = caja("txtcodart");
    txtdescArt = caja("txtdescArt", false);
    txtMonto = caja("txtMonto");
    limitar_digitos(txtMonto, QStringLiteral("Costo Bs."));
    txtMonto->setAlignment(Qt::AlignRight);
    txtrArt = caja("txtrArt");
    txtdArt = caja("txtdArt", false);
    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("Almacén:"), marco), 0, 0);
    g->addWidget(cmbAlmacen, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Costo Asociado:"), marco), 1, 0);
    g->addWidget(txtcodart, 1, 1);
    g->addWidget(txtdescArt, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Costo Bs.:"), marco), 2, 0);
    g->addWidget(txtMonto, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Producto Terminado:"), marco), 3, 0);
    g->addWidget(txtrArt, 3, 1);
    g->addWidget(txtdArt, 3, 2);
    cmdAgr = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAgr->setObjectName(QStringLiteral("cmdAgr"));
    cmdEli = new QPushButton(QStringLiteral("Eliminar"), this);
    cmdEli->setObjectName(QStringLiteral("cmdEli"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    for (QPushButton* b : {cmdAgr, cmdEli, cmdSalir}) b->setAutoDefault(false);  // Enter in a box saves nothing
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAgr);
    b->addWidget(cmdEli);
    b->addWidget(cmdSalir);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Lista, 1);
    v->addWidget(marco);
    v->addLayout(b);

    connect(Lista, &QTreeWidget::itemClicked, this, [this] { mostrar_registro(); });
    connect(cmdAgr, &QPushButton::clicked, this, &FrmGiF::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmGiF::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    for (QObject* o : {static_cast<QObject*>(Lista), static_cast<QObject*>(txtcodart), static_cast<QObject*>(txtrArt)})
        o->installEventFilter(this);
    // the user leaving an article box shows its description
    al_salir(txtcodart, [this] { describir(txtcodart, txtdescArt); });
    al_salir(txtrArt, [this] { describir(txtrArt, txtdArt); });
    aplicar_estilo_formulario(this);
    cargar_lista_cif();
}

bool FrmGiF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (o == Lista && k == Qt::Key_Delete) {
            eliminar_item();
            return true;
        }
        if ((o == txtcodart || o == txtrArt) && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4)) {
            if (o == txtcodart) buscar_articulo(txtcodart, k == Qt::Key_F4 ? static_cast<QWidget*>(txtcodart) : txtMonto);
            else buscar_articulo(txtrArt, Lista);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmGiF::buscar_articulo(QLineEdit* caja, QWidget* siguiente) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = caja->text();
    t.busqueda_tipo = 1;
    busco_ = false;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    busco_ = true;
    caja->setText(t.busqueda_codigo);
    describir(caja, caja == txtcodart ? txtdescArt : txtdArt);
    siguiente->setFocus();
}

void FrmGiF::describir(QLineEdit* caja, QLineEdit* descripcion) {
    const QString codigo = caja->text().trimmed();
    if (!busco_ || codigo.isEmpty()) return;
    try {
        descripcion->setText(descripcion_articulo(codigo));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmGiF::limpiar_campos() {
    cmbAlmacen->setCurrentIndex(cmbAlmacen->count() > 0 ? 0 : -1);
    txtcodart->clear();
    txtdescArt->clear();
    txtMonto->clear();
    txtrArt->clear();
    txtdArt->setText(QStringLiteral("0"));
    seleccionado_ = 0;
}

void FrmGiF::cargar_lista_cif() {
    limpiar_campos();
    Lista->clear();
    auto* nuevo = new QTreeWidgetItem(Lista);
    nuevo->setText(Almacen, QStringLiteral("(Nuevo)"));
    try {
        for (const FilaCif& f : cargar_cif()) {
            auto* it = new QTreeWidgetItem(Lista);
            it->setText(Almacen, f.almacen);
            it->setText(Descripcion, f.descripcion);
            it->setText(Monto, formatear_decimales(f.cif_monto, 2));
            it->setTextAlignment(Monto, Qt::AlignRight);
            it->setText(Id, QString::number(f.cif_id));
            it->setText(Art, f.cif_art);
            it->setText(RArt, f.cif_rart);
            it->setText(DArt, f.descripcion_producto);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    seleccionado_ = 0;
}

void FrmGiF::mostrar_registro() {
    limpiar_campos();
    QTreeWidgetItem* it = Lista->currentItem();
    if (!it || Lista->indexOfTopLevelItem(it) <= 0) return;
    const int i = cmbAlmacen->findText(it->text(Almacen));
    if (i < 0) return;  // a warehouse outside the user's branch
    cmbAlmacen->setCurrentIndex(i);
    txtdescArt->setText(it->text(Descripcion));
    txtMonto->setText(it->text(Monto));
    seleccionado_ = it->text(Id).toInt();
    txtcodart->setText(it->text(Art));
    txtrArt->setText(it->text(RArt));
    txtdArt->setText(it->text(DArt));
}

void FrmGiF::guardar() {
    if (!permiso_escritura(2)) return;
    if (cmbAlmacen->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar un almacen"));
        return;
    }
    if (txtcodart->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un artículo"));
        return;
    }
    double monto = 0;
    if (!leer_numero_regional(txtMonto->text().trimmed(), monto)) {
        mostrar_advertencia(QStringLiteral("Debe especificar un monto"));
        return;
    }
    FilaCif f;
    f.cif_id = seleccionado_;
    f.cif_alm = cmbAlmacen->currentData().toInt();
    f.cif_art = txtcodart->text();
    f.cif_monto = monto;
    f.cif_rart = txtrArt->text();
    try {
        guardar_cif(f);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_lista_cif();
}

void FrmGiF::eliminar() {
    if (!permiso_escritura(3)) return;
    if (seleccionado_ == 0) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el registro seleccionado?"))) return;
    try {
        eliminar_cif(seleccionado_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_lista_cif();
}

void FrmGiF::eliminar_item() {
    QTreeWidgetItem* it = Lista->currentItem();
    if (!it || Lista->indexOfTopLevelItem(it) <= 0) return;
    if (!permiso_escritura(3)) return;
    if (!preguntar(QStringLiteral("¿Desea eliminar el Item?"))) return;
    try {
        eliminar_cif(it->text(Id).toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_lista_cif();
}

}  // namespace morvel
