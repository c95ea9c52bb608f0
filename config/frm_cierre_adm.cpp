#include "config/frm_cierre_adm.h"

#include "config/cierres_config.h"
#include "config/derechos_config.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QTableWidgetItem* casilla(bool marcada) {
    auto* i = new QTableWidgetItem;
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    i->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
    return i;
}

bool marcada(const QTableWidget* g, int fila, int columna) {
    const QTableWidgetItem* i = g->item(fila, columna);
    return i && i->checkState() == Qt::Checked;
}

}  // namespace

void bloquear_reporte_cierre(QTableWidget* grilla) {
    for (int f = 0; f < grilla->rowCount(); ++f)
        if (QTableWidgetItem* i = grilla->item(f, 0)) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
}

FrmCierreAdm::FrmCierreAdm(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCierreAdm"));
    setWindowTitle(QStringLiteral("Activar y Bloquear Meses"));
    fpLista = new QTableWidget(0, 4, this);
    fpLista->setObjectName(QStringLiteral("fpLista"));
    fpLista->setHorizontalHeaderLabels(
        {QStringLiteral("Fecha"), QStringLiteral("Administrativo"), QStringLiteral("Contable"), QStringLiteral("Id")});
    fpLista->verticalHeader()->setVisible(false);
    fpLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    fpLista->setSelectionMode(QAbstractItemView::SingleSelection);
    fpLista->setColumnHidden(3, true);
    CmdModificar = new QPushButton(QStringLiteral("Modificar"), this);
    CmdModificar->setObjectName(QStringLiteral("CmdModificar"));
    CmdModificar->setAutoDefault(false);
    CmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
    CmdSalir->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CmdModificar);
    botones->addWidget(CmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fpLista, 1);
    capa->addLayout(botones);
    resize(420, 420);

    connect(CmdModificar, &QPushButton::clicked, this, &FrmCierreAdm::modificar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(fpLista, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { crear_cierre(fila); });
    fpLista->installEventFilter(this);

    // Load.
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(CmdModificar, 2);
    asignar_imagen_boton(CmdSalir, 6);
    registrar_auditoria(QStringLiteral("Entró al módulo de cierre administrativo"), this);
    cargar_lista_cierres();
}

void FrmCierreAdm::agregar_fila_cierre(const QVariant& texto, bool activo, bool contable, int id) {
    const int f = fpLista->rowCount();
    fpLista->insertRow(f);
    const QString fecha = texto.typeId() == QMetaType::QDate ? texto.toDate().toString(QStringLiteral("MM/yyyy")) : texto.toString();
    fpLista->setItem(f, 0, new QTableWidgetItem(fecha));
    fpLista->setItem(f, 1, casilla(activo));
    fpLista->setItem(f, 2, casilla(contable));
    fpLista->setItem(f, 3, new QTableWidgetItem(QString::number(id)));
    fpLista->setCurrentCell(f, 0);
}

void FrmCierreAdm::cargar_lista_cierres() {
    fpLista->setRowCount(0);
    agregar_fila_cierre(QStringLiteral("(Nuevo)"), false, false, 0);
    try {
        for (const CierreAdm& c : leer_cierres_adm()) agregar_fila_cierre(c.fecha, c.activo, c.contable, c.id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    bloquear_reporte_cierre(fpLista);
}

void FrmCierreAdm::modificar() {
    if (!permiso_escritura(2)) return;
    std::vector<CierreAdm> cierres;
    for (int f = 1; f < fpLista->rowCount(); ++f) {
        CierreAdm c;
        c.id = fpLista->item(f, 3)->text().toInt();
        c.activo = marcada(fpLista, f, 1);
        c.contable = marcada(fpLista, f, 2);
        cierres.push_back(c);
    }
    try {
        guardar_flags_cierres(cierres);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!!"));
}

void FrmCierreAdm::crear_cierre(int fila) {
    if (fila != 0) return;
    if (!permiso_escritura(2)) return;
    // The declaration-date dialog in its closing mode creates the row.
    traspaso().fecha_declaracion = QVariant();
    abrir_modal_registrado(QStringLiteral("FrmFDec"), QStringLiteral("Cierre Administrativo"));
    cargar_lista_cierres();
}

void FrmCierreAdm::eliminar_cierre(int fila) {
    if (fila <= 0 || fila >= fpLista->rowCount()) return;
    if (!permiso_escritura(3)) return;
    const QString mes = fpLista->item(fila, 0)->text();
    if (!preguntar(QStringLiteral("¿Confirma eliminar la fecha ") + mes + QStringLiteral(" para los cierres administrativos/contable?")))
        return;
    try {
        eliminar_cierre_adm(fpLista->item(fila, 3)->text().toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_lista_cierres();
}

bool FrmCierreAdm::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == fpLista && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        eliminar_cierre(fpLista->currentRow());
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace morvel
