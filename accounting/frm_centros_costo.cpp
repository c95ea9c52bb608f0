#include "accounting/frm_centros_costo.h"

#include "accounting/centros_costo.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");

bool falta_permiso(int clase) {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(clase) == 0) {
        mostrar_advertencia(kSinPermiso);
        return true;
    }
    return false;
}

QTreeWidget* lista(QWidget* padre, const QString& nombre, const QStringList& titulos, bool marcas) {
    auto* l = control<QTreeWidget>(padre, nombre);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(titulos);
    l->setColumnHidden(titulos.size() - 1, !marcas || titulos.size() == 2);
    if (titulos.size() > 2) l->setColumnHidden(1, true);
    asignar_iconos_lista(l);
    return l;
}

// A row of a list: a record's row shows the lists' first picture ("(Nuevo)" none), and a row
// with a check box comes unticked.
QTreeWidgetItem* fila(QTreeWidget* l, const QString& texto, const QString& codigo, bool marca, bool icono = true) {
    auto* i = new QTreeWidgetItem(l);
    i->setText(0, texto);
    i->setText(1, codigo);
    if (icono) i->setIcon(0, imagen_cv(1));
    if (marca) i->setCheckState(0, Qt::Unchecked);
    return i;
}

void marcar_todos(QTreeWidget* l, bool b) {
    for (int i = 0; i < l->topLevelItemCount(); ++i) l->topLevelItem(i)->setCheckState(0, b ? Qt::Checked : Qt::Unchecked);
}

QString ruta_archivo_importacion() {
    const QString ruta = ui().abrir_archivo(QStringLiteral("Abrir"), QString(), QString());
    traspaso().ruta_archivo = ruta;
    if (ruta.isEmpty()) mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
    return ruta;
}

void abrir_presupuesto(int linea, const QString& tabla, QWidget* padre) {
    traspaso().centro_costo_actual = linea;
    traspaso().campo_presupuesto = tabla;
    Frmptomes f(padre);
    ui().ejecutar_modal(f);
}

}  // namespace

QStringList codigos_marcados(const QTreeWidget* l) {
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->checkState(0) == Qt::Checked) r << l->topLevelItem(i)->text(1);
    return r;
}

// ---- FrmGcc

FrmGcc::FrmGcc(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmGcc"));
    setWindowTitle(QStringLiteral("Tipo de Centros de Costo"));
    auto* capa = new QVBoxLayout(this);
    txtDescrip = control<QLineEdit>(this, QStringLiteral("txtDescrip"));
    Lista = lista(this, QStringLiteral("Lista"), {QStringLiteral("Descripción"), QStringLiteral("ID")}, false);
    Lista->setColumnHidden(1, true);
    Lista->setToolTip(QStringLiteral("Doble clic para crear ó modificar los centros de costos"));
    cmdCc = boton_nombre(this, QStringLiteral("cmdCc"), QStringLiteral("Centro Costo"));
    cmdpspto = boton_nombre(this, QStringLiteral("cmdpspto"), QStringLiteral("Presupuesto"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdCc);
    botones->addWidget(cmdpspto);
    botones->addStretch();
    capa->addWidget(txtDescrip);
    capa->addLayout(botones);
    capa->addWidget(Lista, 1);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(Lista->indexOfTopLevelItem(i)); });
    connect(cmdCc, &QPushButton::clicked, this, &FrmGcc::centros);
    connect(cmdpspto, &QPushButton::clicked, this, &FrmGcc::presupuesto);
    aplicar_estilo_formulario(this);
    inicializar_lista_tipo_cc();
}

void FrmGcc::inicializar_lista_tipo_cc() {
    traspaso().tipo_centro_costo_actual = 0;
    traspaso().centro_costo_actual = 0;
    txtDescrip->clear();
    Lista->clear();
    fila(Lista, QStringLiteral("(Nuevo)"), QStringLiteral("0"), false, false);
    try {
        for (const ItemCodigo& t : listar_tipos_centro_costo(conexion())) fila(Lista, t.descripcion, QString::number(t.id), false);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmGcc::elegir(int f) {
    QTreeWidgetItem* i = Lista->topLevelItem(f);
    if (!i) return;
    traspaso().tipo_centro_costo_actual = i->text(1).toInt();
    txtDescrip->setText(traspaso().tipo_centro_costo_actual != 0 ? i->text(0) : QString());
    txtDescrip->setFocus();
}

void FrmGcc::Guardar() {
    if (falta_permiso(2)) return;
    if (txtDescrip->text().trimmed().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar una tipo de centro de costo"));
    try {
        guardar_tipo_centro_costo(conexion(), traspaso().tipo_centro_costo_actual, txtDescrip->text());
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    inicializar_lista_tipo_cc();
}

void FrmGcc::Eliminar() {
    if (falta_permiso(3)) return;
    const int id = traspaso().tipo_centro_costo_actual;
    if (id == 0) return mostrar_advertencia(QStringLiteral("El tipo de centro de costo no existe"));
    if (preguntar(QStringLiteral("¿Confirma eliminar el centro de costo ") + txtDescrip->text() + u'?')) {
        try {
            eliminar_tipo_centro_costo(conexion(), id);
        } catch (const ErrorBD& e) {
            return mostrar_advertencia(QString(), e.mensaje());
        }
    }
    inicializar_lista_tipo_cc();
}

void FrmGcc::centros() {
    if (traspaso().tipo_centro_costo_actual <= 0)
        return mostrar_advertencia(QStringLiteral("Debe seleccionar un tipo de centro de costo para continuar"));
    FrmCtoCto f(this);
    ui().ejecutar_modal(f);
}

void FrmGcc::presupuesto() { abrir_presupuesto(traspaso().tipo_centro_costo_actual, kPresupuestoTipo, this); }

// ---- FrmCtoCto

FrmCtoCto::FrmCtoCto(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCtoCto"));
    setWindowTitle(QStringLiteral("Centro de Costo"));
    auto* capa = new QVBoxLayout(this);
    ListaCC = lista(this, QStringLiteral("ListaCC"), {QStringLiteral("Descripción"), QStringLiteral("ID")}, false);
    ListaCC->setColumnHidden(1, true);
    ListaCC->setToolTip(QStringLiteral("Doble clic para asignarle las cuentas contables al centro de costo seleccionado"));
    cmdImportar = boton_nombre(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdImportar);
    botones->addWidget(cmdSalir);
    capa->addWidget(ListaCC, 1);
    capa->addLayout(botones);
    connect(ListaCC, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { abrir_centro(ListaCC->indexOfTopLevelItem(i)); });
    connect(cmdImportar, &QPushButton::clicked, this, &FrmCtoCto::importar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    inicializar_lista_cc();
}

void FrmCtoCto::inicializar_lista_cc() {
    ListaCC->clear();
    fila(ListaCC, QStringLiteral("(Nuevo)"), QStringLiteral("0"), false, false);
    try {
        for (const ItemCodigo& c : listar_centros_costo(conexion(), traspaso().tipo_centro_costo_actual))
            fila(ListaCC, c.descripcion, QString::number(c.id), false);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCtoCto::abrir_centro(int f) {
    if (traspaso().tipo_centro_costo_actual == 0) return mostrar_advertencia(QStringLiteral("Debe seleccionar un tipo de centro de costo"));
    QTreeWidgetItem* i = ListaCC->topLevelItem(f);
    if (!i) return;
    traspaso().centro_costo_actual = i->text(1).toInt();
    {
        FrmCentroCosto editor(this);
        ui().ejecutar_modal(editor);
    }
    inicializar_lista_cc();
}

void FrmCtoCto::importar() {
    if (falta_permiso(2)) return;
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\nDescripción\nCod. Clafisicación\n"));
    if (!preguntar(QStringLiteral("¿Desea cargar los centros de costos?"))) return;
    const QString ruta = ruta_archivo_importacion();
    if (ruta.isEmpty()) return;
    const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    try {
        importar_centros_costo(conexion(), ruta, titulo);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!"));
    inicializar_lista_cc();
}

// ---- FrmCentroCosto

FrmCentroCosto::FrmCentroCosto(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCentroCosto"));
    setWindowTitle(QStringLiteral("Centro Costo"));
    auto* capa = new QVBoxLayout(this);
    auto* cab = new QGridLayout;
    txtCodigo = control<QLineEdit>(this, QStringLiteral("txtCodigo"));
    txtDescripcion = control<QLineEdit>(this, QStringLiteral("txtDescripcion"));
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("+"));
    cmdEliminar = boton_nombre(this, QStringLiteral("cmdEliminar"), QStringLiteral("-"));
    cmdObras = boton_nombre(this, QStringLiteral("cmdObras"), QStringLiteral("Obras /Proyectos"));
    cmdImportar = boton_nombre(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    cmdPpto = boton_nombre(this, QStringLiteral("cmdPpto"), QStringLiteral("Presupuesto"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    cab->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    cab->addWidget(txtCodigo, 0, 1);
    cab->addWidget(new QLabel(QStringLiteral("Descripción:"), this), 1, 0);
    cab->addWidget(txtDescripcion, 1, 1, 1, 3);
    auto* bot = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEliminar, cmdObras, cmdImportar, cmdPpto, cmdSalir}) bot->addWidget(b);
    cab->addLayout(bot, 2, 0, 1, 4);
    capa->addLayout(cab);
    Frame2 = control<QGroupBox>(this, QStringLiteral("Frame2"));
    Frame2->setTitle(QStringLiteral("Clasificación de Cuentas"));
    auto* g = new QGridLayout(Frame2);
    cmbTipo = control<QComboBox>(Frame2, QStringLiteral("cmbTipo"));
    cmbTipo->addItem(QStringLiteral("(Seleccione Tipo)"));
    cmbTipo->addItems(nombres_tipos_cuenta_centro());
    cmbFTipo = control<QComboBox>(Frame2, QStringLiteral("cmbFTipo"));
    cmbFTipo->addItem(QStringLiteral("(Todos)"));
    cmbFTipo->addItems(nombres_tipos_cuenta_centro());
    txtBuscar = control<QLineEdit>(Frame2, QStringLiteral("txtBuscar"));
    cmdBuscar = boton_nombre(Frame2, QStringLiteral("cmdBuscar"), QStringLiteral("Buscar"));
    ListaCd = lista(Frame2, QStringLiteral("ListaCd"), {QStringLiteral("Cuentas Contables"), QStringLiteral("codigo")}, true);
    ListaCd->setColumnHidden(1, true);
    ListaCd->setToolTip(QStringLiteral("Seleccione la cuenta contabe a usar"));
    ListaCA = lista(Frame2, QStringLiteral("ListaCA"), {QStringLiteral("Cuentas Contables"), QStringLiteral("Codigo")}, true);
    ListaCA->setColumnHidden(1, true);
    ListaCA->setToolTip(QStringLiteral("Seleccione la cuenta contable a liberar"));
    ListaCA->setContextMenuPolicy(Qt::CustomContextMenu);
    chktcd = control<QCheckBox>(Frame2, QStringLiteral("chktcd"));
    chktcd->setText(QStringLiteral("Marcar Todos"));
    chktca = control<QCheckBox>(Frame2, QStringLiteral("chktca"));
    chktca->setText(QStringLiteral("Marcar Todos"));
    cmdAgr = boton_nombre(Frame2, QStringLiteral("cmdAgr"), QStringLiteral(">"));
    cmdEli = boton_nombre(Frame2, QStringLiteral("cmdEli"), QStringLiteral("<"));
    g->addWidget(cmbTipo, 0, 0);
    g->addWidget(cmbFTipo, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Buscar Cuenta:"), Frame2), 1, 0);
    g->addWidget(txtBuscar, 1, 1);
    g->addWidget(cmdBuscar, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Cuentas Disponibles"), Frame2), 2, 0);
    g->addWidget(chktcd, 2, 0, Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("Cuentas Asignadas"), Frame2), 2, 2);
    g->addWidget(chktca, 2, 2, Qt::AlignRight);
    g->addWidget(ListaCd, 3, 0);
    auto* medio = new QVBoxLayout;
    medio->addStretch();
    medio->addWidget(cmdAgr);
    medio->addWidget(cmdEli);
    medio->addStretch();
    g->addLayout(medio, 3, 1);
    g->addWidget(ListaCA, 3, 2);
    capa->addWidget(Frame2, 1);

    connect(txtCodigo, &QLineEdit::textChanged, this, [this](const QString& t) {
        const bool ok = t.trimmed().toInt() > 0;
        cmdPpto->setEnabled(ok);
        cmdObras->setEnabled(ok);
    });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmCentroCosto::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmCentroCosto::eliminar);
    connect(cmdAgr, &QPushButton::clicked, this, &FrmCentroCosto::agregar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmCentroCosto::quitar);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmCentroCosto::importar);
    connect(cmdBuscar, &QPushButton::clicked, this, &FrmCentroCosto::buscar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(chktcd, &QCheckBox::clicked, this, [this](bool b) { marcar_todos(ListaCd, b); });
    connect(chktca, &QCheckBox::clicked, this, [this](bool b) { marcar_todos(ListaCA, b); });
    connect(cmbFTipo, &QComboBox::activated, this, [this](int i) { cargar_cuentas(ListaCA, QStringLiteral("in"), i); });
    connect(cmdPpto, &QPushButton::clicked, this, [this] { abrir_presupuesto(traspaso().centro_costo_actual, kPresupuestoCentro, this); });
    connect(cmdObras, &QPushButton::clicked, this, [this] {
        traspaso().obra_id = txtCodigo->text();
        mostrar_formulario_por_nombre(QStringLiteral("FrmObras"));
    });
    connect(ListaCA, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu mn_01(this);
        connect(mn_01.addAction(QStringLiteral("Cambiar tipo de Centro Costo")), &QAction::triggered, this, &FrmCentroCosto::cambiar_tipo_elegido);
        // at the pointer, 500 twips (33 pixels) lower
        mn_01.exec(ListaCA->viewport()->mapToGlobal(p + QPoint(0, 33)));
    });

    aplicar_estilo_formulario(this);
    buscar_Centro_costo();
    recargar_listas();
}

bool FrmCentroCosto::sin_permiso(int clase) { return falta_permiso(clase); }

void FrmCentroCosto::buscar_Centro_costo() {
    const int id = traspaso().centro_costo_actual;
    txtCodigo->setText(QString::number(id));
    const bool ok = id > 0;
    cmdPpto->setEnabled(ok);
    cmdObras->setEnabled(ok);
    QString d;
    bool existe = false;
    try {
        existe = leer_centro_costo(conexion(), id, d);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    Frame2->setEnabled(existe);
    if (existe) txtDescripcion->setText(d);
}

void FrmCentroCosto::cargar_cuentas(QTreeWidget* l, const QString& operador, int filtro) {
    l->clear();
    try {
        for (const CuentaCentro& k : cuentas_centro_costo(conexion(), traspaso().centro_costo_actual, operador == QLatin1String("in"), filtro))
            fila(l, k.texto(), k.codigo, true);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCentroCosto::recargar_listas() {
    cargar_cuentas(ListaCd, QStringLiteral("not in"), 0);
    cargar_cuentas(ListaCA, QStringLiteral("in"), cmbFTipo->currentIndex());
}

void FrmCentroCosto::guardar() {
    if (sin_permiso(2)) return;
    if (txtDescripcion->text().trimmed().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar una tipo de centro de costo"));
    bool numero = false;
    const int typed = txtCodigo->text().trimmed().toInt(&numero);
    if (numero) traspaso().centro_costo_actual = typed;
    bool insertado = false;
    try {
        traspaso().centro_costo_actual = guardar_centro_costo(conexion(), traspaso().centro_costo_actual, txtDescripcion->text(),
                                                              traspaso().tipo_centro_costo_actual, &insertado);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    txtCodigo->setText(QString::number(traspaso().centro_costo_actual));
    // a renamed centre leaves the frame as it was; a new one may now take accounts
    if (insertado) Frame2->setEnabled(true);
}

void FrmCentroCosto::eliminar() {
    if (sin_permiso(3)) return;
    if (traspaso().centro_costo_actual == 0) return mostrar_advertencia(QStringLiteral("El centro de costo no existe"));
    if (!preguntar(QStringLiteral("¿Confirma eliminar el centro de costo ") + txtDescripcion->text() + u'?')) return;
    try {
        eliminar_centro_costo(conexion(), traspaso().centro_costo_actual);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    accept();
}

void FrmCentroCosto::agregar() {
    if (sin_permiso(2)) return;
    if (cmbTipo->currentIndex() <= 0) {
        mostrar_informacion(QStringLiteral("Tiene que selecciona un tipo"));
        cmbTipo->setFocus();
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma agregar las cuentas seleccionas \rde clasificación ") + cmbTipo->currentText() + u'?')) return;
    try {
        vincular_cuentas_centro(conexion(), traspaso().centro_costo_actual, codigos_marcados(ListaCd), cmbTipo->currentIndex());
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    recargar_listas();
}

void FrmCentroCosto::quitar() {
    if (sin_permiso(2)) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar las cuentas Seleccionadas?"))) return;
    try {
        desvincular_cuentas_centro(conexion(), traspaso().centro_costo_actual, codigos_marcados(ListaCA));
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    recargar_listas();
}

// The kind is picked in the list of kinds; closing it without a kind changes nothing.
void FrmCentroCosto::cambiar_tipo_elegido() {
    if (sin_permiso(2)) return;
    Traspaso& t = traspaso();
    t.valor_seleccionado = QVariant();
    t.lista_seleccion_modo = 13;
    mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"));
    bool ok = false;
    const int tipo = t.valor_seleccionado.toInt(&ok);
    if (ok && tipo > 0) cambiar_tipo(tipo);
}

void FrmCentroCosto::cambiar_tipo(int tipo) {
    if (tipo <= 0) return;
    if (!preguntar(QStringLiteral("¿Confirma actualizar las cuentas seleccionadas?"))) return;
    try {
        cambiar_tipo_cuentas_centro(conexion(), codigos_marcados(ListaCA), tipo);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con exito!!!"));
}

void FrmCentroCosto::importar() {
    if (sin_permiso(2)) return;
    if (preguntar(QStringLiteral("¿Confirma importar desde un archivo?"))) {
        mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\nDescripción\n"
                                           "Tipo de Movimiento (0=> MO, 1=>MP, 2=>CF)\n"));
        if (preguntar(QStringLiteral("¿Desea cargar los centros de costos?"))) {
            const QString ruta = ruta_archivo_importacion();
            if (!ruta.isEmpty()) {
                const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
                try {
                    importar_cuentas_centro(conexion(), traspaso().centro_costo_actual, ruta, titulo);
                    mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!"));
                } catch (const ErrorBD& e) {
                    mostrar_advertencia(QString(), e.mensaje());
                }
            }
        }
    } else {
        FrmICC copia(this);
        ui().ejecutar_modal(copia);
    }
    recargar_listas();
}

void FrmCentroCosto::buscar() {
    // from the row after the selected one; the hit is selected, so the next search goes on from it
    if (const int n = buscar_en_listview(ListaCd, txtBuscar->text(), 0, false); n > 0) {
        ListaCd->setCurrentItem(ListaCd->topLevelItem(n - 1));
        ListaCd->setFocus();
        return;
    }
    ui().mensaje(TipoMensaje::Advertencia, QString::fromLatin1(kTituloPrograma), QStringLiteral("Registro no encontrado"));
}

// ---- FrmICC

FrmICC::FrmICC(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmICC"));
    setWindowTitle(QStringLiteral("Importar Centro Costo"));
    auto* capa = new QVBoxLayout(this);
    cmbCC = control<QComboBox>(this, QStringLiteral("cmbCC"));
    txtBuscar = control<QLineEdit>(this, QStringLiteral("txtBuscar"));
    cmdBuscar = boton_nombre(this, QStringLiteral("cmdBuscar"), QStringLiteral("Buscar"));
    ListaCd = control<QTreeWidget>(this, QStringLiteral("ListaCd"));
    ListaCd->setRootIsDecorated(false);
    ListaCd->setHeaderLabels({QStringLiteral("Cuentas Contables"), QStringLiteral("codigo"), QStringLiteral("mo"), QStringLiteral("cf"),
                              QStringLiteral("mp"), QStringLiteral("go")});
    ListaCd->setToolTip(QStringLiteral("Seleccione la cuenta contabe a usar"));
    asignar_iconos_lista(ListaCd);
    chktcd = control<QCheckBox>(this, QStringLiteral("chktcd"));
    chktcd->setText(QStringLiteral("Marcar Todos"));
    cmdImportar = boton_nombre(this, QStringLiteral("cmdImportar"), QStringLiteral("Procesar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cmbCC, 1);
    arriba->addWidget(new QLabel(QStringLiteral("Buscar Cuenta:"), this));
    arriba->addWidget(txtBuscar);
    arriba->addWidget(cmdBuscar);
    capa->addLayout(arriba);
    capa->addWidget(chktcd);
    capa->addWidget(ListaCd, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(cmdImportar);
    abajo->addWidget(cmdSalir);
    capa->addLayout(abajo);
    connect(cmbCC, &QComboBox::activated, this, &FrmICC::VerReporte);
    connect(chktcd, &QCheckBox::clicked, this, [this](bool b) { marcar_todos(ListaCd, b); });
    connect(cmdImportar, &QPushButton::clicked, this, &FrmICC::procesar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    cmbCC->addItem(QStringLiteral("(Seleccione Centro Costo)"));
    try {
        for (const ItemCodigo& c : centros_con_cuentas(conexion(), traspaso().centro_costo_actual))
            cmbCC->addItem(item_combo_relleno(c.descripcion, QString::number(c.id)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmICC::VerReporte() {
    ListaCd->clear();
    if (cmbCC->currentIndex() <= 0) return;
    try {
        for (const CuentaCentro& k : vinculos_centro(conexion(), valor_oculto_combo(cmbCC->currentText()).toInt())) {
            auto* i = fila(ListaCd, k.texto(), k.codigo, true);
            i->setText(2, QString::number(k.mano_obra));
            i->setText(3, QString::number(k.carga_fabril));
            i->setText(4, QString::number(k.materia_prima));
            i->setText(5, QString::number(k.gasto_op));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmICC::procesar() {
    if (ListaCd->topLevelItemCount() == 0) return;
    if (!preguntar(QStringLiteral("¿Confirma procesar los datos seleccionados?"))) return;
    std::vector<CuentaCentro> v;
    for (int n = 0; n < ListaCd->topLevelItemCount(); ++n) {
        const QTreeWidgetItem* i = ListaCd->topLevelItem(n);
        if (i->checkState(0) != Qt::Checked) continue;
        CuentaCentro k;
        k.codigo = i->text(1);
        k.mano_obra = i->text(2).toInt();
        k.carga_fabril = i->text(3).toInt();
        k.materia_prima = i->text(4).toInt();
        k.gasto_op = i->text(5).toInt();
        v.push_back(k);
    }
    try {
        copiar_cuentas_centro(conexion(), traspaso().centro_costo_actual, v);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    accept();
}

// ---- Frmptomes

Frmptomes::Frmptomes(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("Frmptomes"));
    setWindowTitle(QStringLiteral("Presupuesto "));
    auto* capa = new QVBoxLayout(this);
    cmbperiodo = control<QComboBox>(this, QStringLiteral("cmbperiodo"));
    cmbperiodo->setEditable(true);
    fpLista = control<QTableWidget>(this, QStringLiteral("fpLista"));
    fpLista->setRowCount(12);
    // a month's amount: two decimals, within what the budget table's column holds
    usar_delegado_celdas(fpLista, {1}, 2)->fijar_rango_columna(1, -99999999.99, 99999999.99);
    fpLista->setColumnCount(2);
    fpLista->setHorizontalHeaderLabels({QStringLiteral("Mes"), QStringLiteral("Monto")});
    for (int m = 0; m < 12; ++m) {
        auto* i = new QTableWidgetItem(nombre_mes(m + 1));
        i->setFlags(Qt::ItemIsEnabled);
        fpLista->setItem(m, 0, i);
    }
    txtTotal = control<QLineEdit>(this, QStringLiteral("txtTotal"));
    limitar_digitos(txtTotal, QStringLiteral("Total"));
    txtTotal->setText(QStringLiteral("0,00"));
    cmdGuardar = boton_nombre(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    capa->addWidget(cmbperiodo);
    capa->addWidget(fpLista, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(new QLabel(QStringLiteral("Total:"), this));
    abajo->addWidget(txtTotal);
    abajo->addStretch();
    abajo->addWidget(cmdGuardar);
    abajo->addWidget(cmdSalir);
    capa->addLayout(abajo);
    connect(cmdGuardar, &QPushButton::clicked, this, &Frmptomes::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    try {
        const QStringList anios = periodos_presupuesto(conexion(), traspaso().campo_presupuesto);
        cmbperiodo->addItems(anios);
        cmbperiodo->setCurrentIndex(cmbperiodo->count() - 1);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_montos_presupuesto();
}

void Frmptomes::cargar_montos_presupuesto() {
    for (int m = 0; m < 12; ++m) fpLista->setItem(m, 1, new QTableWidgetItem(formatear_decimales(0)));
    try {
        const PresupuestoAnual p = leer_presupuesto(conexion(), traspaso().campo_presupuesto, traspaso().centro_costo_actual,
                                                    cmbperiodo->currentText().trimmed().toInt());
        for (int m = 0; m < 12; ++m) fpLista->item(m, 1)->setText(formatear_decimales(p.montos[size_t(m)]));
        txtTotal->setText(formatear_numero(p.total, empresa().formato_numero));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void Frmptomes::guardar() {
    if (falta_permiso(2)) return;
    PresupuestoAnual p;
    if (!leer_numero_regional(txtTotal->text(), p.total)) return mostrar_advertencia(QStringLiteral("Debe especificar el total del presupuesto"));
    if (!preguntar(QStringLiteral("¿Confirma guardar los montos del presupuesto?"))) return;
    try {
        bool ok = false;
        const int anio = cmbperiodo->currentText().trimmed().toInt(&ok);
        if (!ok) throw ErrorBD(QStringLiteral("El año del presupuesto no es válido"));
        for (int m = 0; m < 12; ++m) {
            double v = 0;
            const QTableWidgetItem* i = fpLista->item(m, 1);
            if (i && !i->text().trimmed().isEmpty() && !leer_numero_regional(i->text(), v))
                throw ErrorBD(QStringLiteral("El monto de ") + nombre_mes(m + 1) + QStringLiteral(" no es un número"));
            p.montos[size_t(m)] = v;
        }
        guardar_presupuesto(conexion(), traspaso().campo_presupuesto, traspaso().centro_costo_actual, anio, p);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
    cargar_montos_presupuesto();
}

}  // namespace morvel
