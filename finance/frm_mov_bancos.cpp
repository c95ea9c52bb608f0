#include "finance/frm_mov_bancos.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/bancos.h"
#include "core/negocio/igtf.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/orden_encabezado.h"
#include "core/valores.h"
#include "finance/campos_banco.h"
#include "finance/comprobantes_banco.h"
#include "finance/rep_conciliacion.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace morvel {

namespace {

QString dinero(double v) { return formatear_numero(v, empresa().formato_numero); }

QLineEdit* caja_total(QWidget* padre, const QString& nombre, bool editable = false)
{
    auto* c = control<QLineEdit>(padre, nombre);
    c->setAlignment(Qt::AlignRight);
    c->setEnabled(editable);
    return c;
}

// A cell of the movement list; the date and amount cells sort by their value (the role
// kRolOrden), not by the text they show.
constexpr int kRolOrden = Qt::UserRole + 10;

class CeldaLibro : public QTableWidgetItem {
public:
    explicit CeldaLibro(const QTableWidgetItem& modelo) : QTableWidgetItem(modelo) {}
    QTableWidgetItem* clone() const override { return new CeldaLibro(*this); }
    bool operator<(const QTableWidgetItem& otra) const override
    {
        const QVariant a = data(kRolOrden), b = otra.data(kRolOrden);
        if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate)
            return a.toDate() < b.toDate();
        if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
            return a.toDouble() < b.toDouble();
        return QTableWidgetItem::operator<(otra);
    }
};

// While the list loads, the window's pending events run about this often (milliseconds, a frame of
// the screen): as often as the eye follows, without painting the window again for every row.
constexpr qint64 kIntervaloEventos = 20;

ClaseMovimiento clase_de(const QString& tipo)
{
    return tipo == QLatin1String("ingreso") ? ClaseMovimiento::Ingreso : ClaseMovimiento::Egreso;
}

}  // namespace

FrmMovBancos::FrmMovBancos(QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("FrmMovBancos"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Movimientos Bancarios"));
    setProperty("Tag", traspaso().banco_cuenta);

    auto* ver = new QGroupBox(QStringLiteral("Visualizar Movimientos por"), this);
    DTPHasta = control<CajaFecha>(ver, QStringLiteral("DTPHasta"));
    DTPHasta->setCalendarPopup(true);
    DTPHasta->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    chkCero = control<QCheckBox>(ver, QStringLiteral("chkCero"));
    chkCero->setText(QStringLiteral("Incluir movimientos en cero"));
    chkVerTodos = control<QCheckBox>(ver, QStringLiteral("chkVerTodos"));
    chkVerTodos->setText(QStringLiteral("Ver todos los conciliados"));
    chkConciliados = control<QCheckBox>(ver, QStringLiteral("chkConciliados"));
    chkConciliados->setText(QStringLiteral("Ver solo conciliados del mes"));
    chkAut = control<QCheckBox>(ver, QStringLiteral("chkAut"));
    chkAut->setText(QStringLiteral("Actualizar automáticamente"));
    cmdIng = boton_nombre(ver, QStringLiteral("cmdIng"), QStringLiteral("Ingresos"));
    cmdEgr = boton_nombre(ver, QStringLiteral("cmdEgr"), QStringLiteral("Egresos"));
    auto* gv = new QGridLayout(ver);
    gv->addWidget(new QLabel(QStringLiteral("Hasta:"), ver), 0, 0);
    gv->addWidget(DTPHasta, 0, 1);
    gv->addWidget(chkCero, 1, 0, 1, 2);
    gv->addWidget(chkVerTodos, 2, 0, 1, 2);
    gv->addWidget(chkConciliados, 3, 0, 1, 2);
    gv->addWidget(chkAut, 4, 0, 1, 2);
    gv->addWidget(cmdIng, 5, 0);
    gv->addWidget(cmdEgr, 5, 1);

    auto* tipos = new QGroupBox(QStringLiteral("Ver Movimientos"), this);
    OptTodos = control<QRadioButton>(tipos, QStringLiteral("OptTodos"));
    OptTodos->setText(QStringLiteral("Todos"));
    OptIng = control<QRadioButton>(tipos, QStringLiteral("OptIng"));
    OptIng->setText(QStringLiteral("Ingresos"));
    OptEgr = control<QRadioButton>(tipos, QStringLiteral("OptEgr"));
    OptEgr->setText(QStringLiteral("Egresos"));
    auto* gt = new QVBoxLayout(tipos);
    gt->addWidget(OptTodos);
    gt->addWidget(OptIng);
    gt->addWidget(OptEgr);

    auto* conc = new QGroupBox(QStringLiteral("Conciliar"), this);
    DTPConciliacion = control<CajaFecha>(conc, QStringLiteral("DTPConciliacion"));
    DTPConciliacion->setCalendarPopup(true);
    DTPConciliacion->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmdConciliar = boton_nombre(conc, QStringLiteral("cmdConciliar"), QStringLiteral("Conciliar"));
    cmdDesconciliar = boton_nombre(conc, QStringLiteral("cmdDesconciliar"), QStringLiteral("DesConciliar"));
    cmdImprimir = boton_nombre(conc, QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir"));
    CmdArchivo = boton_nombre(conc, QStringLiteral("CmdArchivo"), QStringLiteral("Archivo"));
    auto* gc = new QGridLayout(conc);
    gc->addWidget(DTPConciliacion, 0, 0, 1, 2);
    gc->addWidget(cmdConciliar, 1, 0);
    gc->addWidget(cmdDesconciliar, 1, 1);
    gc->addWidget(cmdImprimir, 2, 0);
    gc->addWidget(CmdArchivo, 2, 1);

    auto* filtro = new QGroupBox(QStringLiteral("Filtrar por"), this);
    cmbClasificacion = control<QComboBox>(filtro, QStringLiteral("cmbClasificacion"));
    cmbClasificacion->addItems({QStringLiteral("Clientes"), QStringLiteral("Proveedores"), QStringLiteral("Trabajador"),
                                QStringLiteral("Otros")});
    txtcodBenef = control<QLineEdit>(filtro, QStringLiteral("txtcodBenef"));
    txtDescBenef = control<QLineEdit>(filtro, QStringLiteral("txtDescBenef"));
    auto* gf = new QGridLayout(filtro);
    gf->addWidget(new QLabel(QStringLiteral("Clasificación:"), filtro), 0, 0);
    gf->addWidget(cmbClasificacion, 0, 1, 1, 2);
    gf->addWidget(new QLabel(QStringLiteral("Beneficiario:"), filtro), 1, 0);
    gf->addWidget(txtcodBenef, 1, 1);
    gf->addWidget(txtDescBenef, 1, 2);

    auto* busca = new QGroupBox(QStringLiteral("Buscar"), this);
    cboCol = control<QComboBox>(busca, QStringLiteral("cboCol"));
    cboCol->addItems({QStringLiteral("Descripción"), QStringLiteral("Fecha"), QStringLiteral("TipoMov"), QStringLiteral("Número"),
                      QStringLiteral("Documento"), QStringLiteral("Monto")});
    txtBuscar = control<QLineEdit>(busca, QStringLiteral("txtBuscar"));
    cmdBuscar = boton_nombre(busca, QStringLiteral("cmdBuscar"), QStringLiteral("Buscar"));
    auto* gb = new QHBoxLayout(busca);
    gb->addWidget(cboCol);
    gb->addWidget(txtBuscar, 1);
    gb->addWidget(cmdBuscar);

    ChkMarcar = control<QCheckBox>(this, QStringLiteral("ChkMarcar"));
    ChkMarcar->setText(QStringLiteral("Marcar Todos"));
    txtTotalSel = caja_total(this, QStringLiteral("txtTotalSel"));
    lblProcesar = control<QLabel>(this, QStringLiteral("lblProcesar"));
    lblProcesar->setText(QStringLiteral("Espere Procesando..."));
    lblProcesar->hide();

    fpLista = control<QTableWidget>(this, QStringLiteral("fpLista"));
    fpLista->setColumnCount(12);
    fpLista->setHorizontalHeaderLabels({QString(), QStringLiteral("Descripción"), QStringLiteral("Fecha"), QStringLiteral("TipoMov"),
                                        QStringLiteral("Número"), QStringLiteral("Banco"), QStringLiteral("Monto"),
                                        QStringLiteral("id_mov"), QStringLiteral("Tipo"), QStringLiteral("Conciliado"),
                                        QStringLiteral("Comp. Contable"), QStringLiteral("ib_bie")});
    fpLista->verticalHeader()->hide();
    fpLista->setColumnHidden(CId, true);
    fpLista->setColumnHidden(CTipo, true);
    fpLista->setColumnHidden(CPareja, true);
    fpLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    fpLista->setWordWrap(true);
    fpLista->horizontalHeader()->setSectionResizeMode(CDescripcion, QHeaderView::Stretch);
    {
        // widths in characters of the grid's font; the description takes the rest
        const int caracter = fpLista->fontMetrics().averageCharWidth();
        const QList<QPair<int, double>> anchos{{CMarca, 3.25},  {CFecha, 8.5},      {CTipoMov, 10.33},  {CNumero, 10.75},
                                               {CBanco, 11.83}, {CMonto, 10.75},    {CConciliado, 9.5}, {CAsiento, 14.5}};
        for (const auto& a : anchos)
            fpLista->setColumnWidth(a.first, int(a.second * caracter) + 8);
    }
    fpLista->setContextMenuPolicy(Qt::CustomContextMenu);
    setProperty("lista_reporte", QStringLiteral("fpLista"));  // what F7 exports

    Listadet = control<QTreeWidget>(this, QStringLiteral("Listadet"));
    Listadet->setRootIsDecorated(false);
    Listadet->setHeaderLabels({QStringLiteral("Cod. Contable"), QStringLiteral("Concepto "), QStringLiteral("Monto"),
                               QStringLiteral("id_registro"), QStringLiteral("id_asi")});
    // two columns that stay empty
    Listadet->setColumnHidden(3, true);
    Listadet->setColumnHidden(4, true);

    auto* totales = new QGroupBox(QStringLiteral("Totales"), this);
    txtSaldoLM = caja_total(totales, QStringLiteral("txtSaldoLM"));
    txtIngresoSC = caja_total(totales, QStringLiteral("txtIngresoSC"));
    txtEgresoSC = caja_total(totales, QStringLiteral("txtEgresoSC"));
    txtBanco = caja_total(totales, QStringLiteral("txtBanco"), true);
    limitar_digitos(txtBanco, QStringLiteral("Según Edo de Cta"));
    txtSaldoRB = caja_total(totales, QStringLiteral("txtSaldoRB"));
    txtSaldoA = caja_total(totales, QStringLiteral("txtSaldoA"));
    txtSaldo = caja_total(totales, QStringLiteral("txtSaldo"));
    auto* gtot = new QGridLayout(totales);
    const QList<QPair<QString, QLineEdit*>> filas{{QStringLiteral("Según Libro Mayor:"), txtSaldoLM},
                                                  {QStringLiteral("Ingresos sin conciliar:"), txtIngresoSC},
                                                  {QStringLiteral("Egresos sin conciliar:"), txtEgresoSC},
                                                  {QStringLiteral("Según Edo de Cta:"), txtBanco},
                                                  {QStringLiteral("Saldo real conciliado:"), txtSaldoRB},
                                                  {QStringLiteral("Diferencia:"), txtSaldoA},
                                                  {QStringLiteral("Ingresos-Egresos:"), txtSaldo}};
    // top to bottom, each caption beside its box, the rows close together so that the ledger
    // fits a low screen
    gtot->setVerticalSpacing(1);
    gtot->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < filas.size(); ++i) {
        gtot->addWidget(new QLabel(filas[i].first, totales), i, 0);
        gtot->addWidget(filas[i].second, i, 1);
    }

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(ver);
    arriba->addWidget(tipos);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(conc);
    derecha->addWidget(filtro);
    arriba->addLayout(derecha);
    auto* marca = new QHBoxLayout;
    marca->addWidget(ChkMarcar);
    marca->addWidget(new QLabel(QStringLiteral("Total Seleccionado:"), this));
    marca->addWidget(txtTotalSel);
    marca->addWidget(lblProcesar, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(Listadet, 1);
    abajo->addWidget(totales);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(busca);
    capa->addLayout(marca);
    capa->addWidget(fpLista, 1);
    capa->addLayout(abajo);
    resize(1000, 700);

    connect(cmdIng, &QPushButton::clicked, this, [this] { nuevo_comprobante(true); });
    connect(cmdEgr, &QPushButton::clicked, this, [this] { nuevo_comprobante(false); });
    connect(cmdBuscar, &QPushButton::clicked, this, &FrmMovBancos::buscar);
    connect(cmdConciliar, &QPushButton::clicked, this, &FrmMovBancos::conciliar);
    connect(cmdDesconciliar, &QPushButton::clicked, this, &FrmMovBancos::desconciliar);
    connect(cmdImprimir, &QPushButton::clicked, this, [this] {
        traspaso().banco_cuenta = cuenta();
        const QDate d = DTPConciliacion->date();
        reporte_banco().fecha_corte = d;
        reporte_banco().titulo = QStringLiteral("Conciliación al ") + d.toString(QStringLiteral("dd/MM/yyyy"));
        reporte_banco().seleccion_libro = false;
        // one report window: an open one only comes to the front
        if (QWidget* abierto = formulario_si_cargado(QStringLiteral("FrmRepConciliacion"))) {
            abierto->activateWindow();
            return;
        }
        if (QWidget* f = formulario(QStringLiteral("FrmRepConciliacion")))
            abrir_formulario_hijo(f, false);
    });
    connect(CmdArchivo, &QPushButton::clicked, this, [this] {
        traspaso().banco_cuenta = cuenta();
        traspaso().fecha_reporte = DTPConciliacion->date();
        abrir_formulario_registrado(QStringLiteral("FrmArchivo"), QStringLiteral("Archivo"));
    });
    connect(chkAut, &QCheckBox::clicked, this, [this](bool v) {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegMb"), QStringLiteral("au"), v ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(ChkMarcar, &QCheckBox::clicked, this, [this](bool v) {
        // every row's mark, then the selected total once (not once per row)
        cargando_ = true;
        for (int r = 0; r < fpLista->rowCount(); ++r)
            fpLista->item(r, CMarca)->setCheckState(v ? Qt::Checked : Qt::Unchecked);
        cargando_ = false;
        calcular_total_seleccionado();
    });
    connect(fpLista, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (!cargando_ && it->column() == CMarca)
            calcular_total_seleccionado();
    });
    // a click on a heading sorts the list by that column (not the mark nor the hidden ones);
    // the chosen movement and its lines stay as they were
    new OrdenEncabezado(
        fpLista->horizontalHeader(),
        [](int columna) {
            static const QList<int> kOrdenables{CDescripcion, CFecha, CTipoMov, CNumero, CBanco, CMonto, CConciliado, CAsiento};
            return kOrdenables.contains(columna);
        },
        [this](int columna, bool descendente) {
            // the search goes on from the row last found
            fpLista->sortItems(columna, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
        });
    connect(fpLista, &QTableWidget::cellClicked, this, [this](int fila, int) { elegir_fila(fila); });
    connect(fpLista, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { abrir_fila(fila); });
    connect(fpLista, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // the grid's active row (a press of the right button on a row makes it the active one)
        const int fila = fpLista->currentRow();
        if (fila < 0)
            return;
        // the row becomes the chosen movement; its lines list stays as the last click left it
        fijar_movimiento_elegido(fila);
        // the main window's popup menu acts on the active child through its slots
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = w->findChild<QMenu*>(QStringLiteral("mn_menu"))) {
                menu->popup(fpLista->viewport()->mapToGlobal(p));
                return;
            }
    });
    connect(txtBanco, &QLineEdit::textChanged, this, &FrmMovBancos::recalcular_diferencia);
    connect(txtBanco, &QLineEdit::returnPressed, this, &FrmMovBancos::guardar_saldo_estado_cuenta);
    al_salir(txtBanco, [this] { guardar_saldo_estado_cuenta(); });
    al_salir(DTPHasta, [this] {
        const QDate h = DTPHasta->date();
        // the balance of this ledger's account, whatever account another bank form left shared
        traspaso().banco_cuenta = cuenta();
        txtBanco->setText(dinero(saldo_estado_cuenta_banco(h)));
        DTPConciliacion->setDate(QDate(h.year(), h.month(), h.daysInMonth()));
    });
    connect(txtcodBenef, &QLineEdit::returnPressed, this, &FrmMovBancos::buscar_beneficiario);
    // the user leaving the code box names the party, whether the code was changed or not
    al_salir(txtcodBenef, [this] { nombre_beneficiario_codigo(); });

    aplicar_estilo_formulario(this);
    cerrar_recordsets_formulario();
    cboCol->setCurrentIndex(0);
    cmbClasificacion->setCurrentIndex(0);
    chkAut->setChecked(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegMb"), QStringLiteral("au"), QStringLiteral("1"))
                           .toString() != QLatin1String("0"));
    QString descripcion;
    try {
        descripcion = descripcion_cuenta_bancaria(cuenta());
    } catch (const ErrorBD&) {
    }
    setWindowTitle(windowTitle() + QStringLiteral(" Cuenta ") + cuenta() + QLatin1Char(' ') + descripcion);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    DTPHasta->setDate(hoy());
    DTPConciliacion->setDate(hoy());
    OptTodos->setChecked(true);
    // the statement balance of today until the first load
    txtSaldoRB->setText(dinero(0));
    traspaso().banco_cuenta = cuenta();
    txtBanco->setText(dinero(saldo_estado_cuenta_banco(hoy())));
    agregar_encabezado_empresa(this);
    // the window becoming the active one: its own top-level window activated, or its sub-window
    // made the workspace's active one
    al_activar_ventana(this, [this] { activar(); });
}

QString FrmMovBancos::cuenta() const { return property("Tag").toString(); }

bool FrmMovBancos::event(QEvent* e)
{
    // the first showing activates the window, also outside the workspace
    if (e->type() == QEvent::Show && !mostrado_) {
        mostrado_ = true;
        activar();
    }
    return QWidget::event(e);
}

void FrmMovBancos::activar()
{
    // the window takes its account back and reloads when the option asks for it. The load runs
    // once the showing or the activation is over (the load lets the window's events run, which
    // the widgets being shown or activated do not bear), and the showing and the workspace's
    // activation that comes with it give one load.
    traspaso().banco_cuenta = cuenta();
    if (chkAut->isChecked() && !activando_) {
        activando_ = true;
        QTimer::singleShot(0, this, [this] {
            activando_ = false;
            VerReporte();
        });
    }
}

void FrmMovBancos::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F5:
    {
        // the form sees the key before the payee's code box, which then shows the payees' list
        // (the reload moves the focus to the grid)
        const bool en_beneficiario = txtcodBenef->hasFocus();
        VerReporte();
        if (en_beneficiario)
            abrir_formulario_registrado(QStringLiteral("FrmBenef"), QStringLiteral("Beneficiarios"));
        return;
    }
    case Qt::Key_F6: imprimir(); return;
    case Qt::Key_F7: exportar_reporte_excel(this); return;
    case Qt::Key_F4:
        if (txtcodBenef->hasFocus()) {
            buscar_beneficiario();
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

void FrmMovBancos::VerReporte()
{
    // a load asked for while the list loads (the window's events run meanwhile) follows it
    if (en_carga_) {
        otra_carga_ = true;
        return;
    }
    const QPointer<FrmMovBancos> vivo(this);
    en_carga_ = true;
    do {
        otra_carga_ = false;
        fpLista->setFocus();
        cargar_movimientos();
        if (!vivo)
            return;  // the window closed while its list loaded
        calcular_total_seleccionado();
    } while (otra_carga_);
    en_carga_ = false;
}

void FrmMovBancos::cargar_movimientos()
{
    cerrar_recordsets_formulario();
    lblProcesar->show();
    // the label painted before the query runs (the window's events run from the first row on)
    if (layout())
        layout()->activate();  // the label shown takes its place first
    lblProcesar->repaint();
    FiltroLibroBanco f;
    f.hasta = DTPHasta->date();
    f.incluir_cero = chkCero->isChecked();
    f.ver_todos_conciliados = chkVerTodos->isChecked();
    f.solo_conciliados_mes = chkConciliados->isChecked();
    f.ver = OptIng->isChecked() ? 1 : OptEgr->isChecked() ? 2 : 0;
    f.clasificacion = short(qMax(0, cmbClasificacion->currentIndex()));
    f.codigo_benef = txtcodBenef->text();
    std::vector<MovimientoLibroBanco> filas;
    try {
        filas = movimientos_libro_banco(conexion(), cuenta(), f);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        fpLista->setRowCount(0);
        return;
    }
    const QPointer<FrmMovBancos> vivo(this);
    cargando_ = true;
    fpLista->setUpdatesEnabled(false);
    fpLista->horizontalHeader()->setSortIndicatorShown(false);  // the rows come in the query's order
    fpLista->setRowCount(0);
    // the rows are appended one at a time, each whole (text, flags, colour) before the window's
    // events run, so that whatever the user does meanwhile finds only whole rows; the model tells
    // the view of the cells written when the events run, instead of once per cell and per colour
    QAbstractItemModel* modelo = fpLista->model();
    int sin_avisar = 0;  // the first row whose cells the view has not been told of
    const auto avisar = [&] {
        if (sin_avisar < fpLista->rowCount())
            emit modelo->dataChanged(modelo->index(sin_avisar, 0), modelo->index(fpLista->rowCount() - 1, fpLista->columnCount() - 1));
        sin_avisar = fpLista->rowCount();
    };
    // each item is a copy of a model item of its kind and colour (flags, colour, alignment, mark)
    // given its text, instead of setting each of those on every item
    struct Modelos {
        QTableWidgetItem texto, monto, marcado, sin_marcar;
    };
    const auto modelos = [](const QBrush& color) {
        auto m = std::make_unique<Modelos>();
        for (QTableWidgetItem* it : {&m->marcado, &m->sin_marcar}) {
            it->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            it->setCheckState(it == &m->marcado ? Qt::Checked : Qt::Unchecked);
            it->setForeground(color);
        }
        for (QTableWidgetItem* it : {&m->texto, &m->monto}) {
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (it == &m->monto)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            it->setForeground(color);
        }
        return m;
    };
    const std::unique_ptr<Modelos> rojos = modelos(QBrush(QColor(Qt::red))), azules = modelos(QBrush(QColor(Qt::blue)));
    QElapsedTimer reloj;
    reloj.start();
    const auto atender_ventana = [&] {
        avisar();
        fpLista->setUpdatesEnabled(true);  // the rows so far are painted too
        QCoreApplication::processEvents();
        if (vivo)
            fpLista->setUpdatesEnabled(false);
    };
    for (int n = 0; n < int(filas.size()); ++n) {
        if (n == 0 || reloj.elapsed() >= kIntervaloEventos) {
            atender_ventana();
            if (!vivo)
                return;
            reloj.restart();
        }
        const MovimientoLibroBanco& m = filas[size_t(n)];
        const Modelos& tipo = m.monto < 0 ? *rojos : *azules;
        fpLista->setRowCount(n + 1);
        const bool bloqueado = modelo->blockSignals(true);
        fpLista->setItem(n, CMarca, new CeldaLibro(m.f_conciliacion.isValid() ? tipo.marcado : tipo.sin_marcar));
        const auto poner = [&](int col, const QString& texto, const QVariant& orden = {}) {
            auto* it = new CeldaLibro(col == CMonto ? tipo.monto : tipo.texto);
            it->setText(texto);
            if (orden.isValid())
                it->setData(kRolOrden, orden);
            fpLista->setItem(n, col, it);
        };
        poner(CDescripcion, m.descripcion);
        poner(CFecha, fecha_dma(m.fecha), m.fecha);
        poner(CTipoMov, m.tipo_mov);
        poner(CNumero, m.nro_mov);
        poner(CBanco, m.banco);
        poner(CMonto, formatear_decimales(m.monto, 2), m.monto);
        poner(CId, QString::number(m.id_mov));
        poner(CTipo, m.tipo());
        poner(CConciliado, m.f_conciliacion.isValid() ? fecha_dma(m.f_conciliacion) : QString(), m.f_conciliacion);
        poner(CAsiento, m.comprobante);
        poner(CPareja, QString::number(m.pareja));
        modelo->blockSignals(bloqueado);
        lblProcesar->setText(QStringLiteral("Espere procesando (%1/%2)").arg(n + 2).arg(filas.size()));
    }
    avisar();
    // every row as tall as its description needs, plus 2: the one-line height is measured once,
    // and only a description longer than one line of the column (64 characters) is measured alone
    constexpr int kAnchoDescripcion = 64, kExtra = 2;
    const auto largo = [&](int n) { return fpLista->item(n, CDescripcion)->text().size() > kAnchoDescripcion; };
    int corta = 0;
    while (corta < fpLista->rowCount() && largo(corta))
        ++corta;
    if (corta < fpLista->rowCount()) {
        fpLista->resizeRowToContents(corta);
        const int una_linea = fpLista->rowHeight(corta) + kExtra;
        // the rows of one line take the new default height with it
        fpLista->verticalHeader()->setDefaultSectionSize(una_linea);
        fpLista->setRowHeight(corta, una_linea);
    }
    for (int n = 0; n < fpLista->rowCount(); ++n)
        if (largo(n)) {
            fpLista->resizeRowToContents(n);
            fpLista->setRowHeight(n, fpLista->rowHeight(n) + kExtra);
        }
    fpLista->setUpdatesEnabled(true);
    cargando_ = false;

    // the totals
    try {
        const TotalesConciliacion t = totales_conciliacion(cuenta(), DTPHasta->date());
        txtSaldoLM->setText(dinero(t.libro_mayor));
        txtIngresoSC->setText(dinero(t.ingresos_sin_conciliar));
        txtEgresoSC->setText(dinero(t.egresos_sin_conciliar));
        txtSaldo->setText(dinero(t.ingresos_egresos));
        txtSaldoRB->setText(dinero(t.saldo_real));
        txtBanco->setText(dinero(t.estado_cuenta));
        recalcular_diferencia();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    lblProcesar->hide();
    registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Período ") +
                            DTPHasta->date().toString(QStringLiteral("dd/MM/yyyy")),
                        this);
}

void FrmMovBancos::recalcular_diferencia()
{
    double banco = 0;
    leer_numero_regional(txtBanco->text(), banco);
    double real = 0;
    leer_numero_regional(txtSaldoRB->text(), real);
    txtSaldoA->setText(dinero(real - banco));
}

void FrmMovBancos::calcular_total_seleccionado()
{
    double total = 0;
    for (int r = 0; r < fpLista->rowCount(); ++r)
        if (fpLista->item(r, CMarca)->checkState() == Qt::Checked) {
            double v = 0;
            leer_numero_regional(fpLista->item(r, CMonto)->text(), v);
            total += v;
        }
    txtTotalSel->setText(dinero(total));
}

void FrmMovBancos::guardar_saldo_estado_cuenta()
{
    double monto = 0;
    leer_numero_regional(txtBanco->text(), monto);
    try {
        morvel::guardar_saldo_estado_cuenta(conexion(), cuenta(), DTPHasta->date(), monto);
    } catch (const ErrorBD& e) {
        // a balance that was not stored is said so; the box is rewritten all the same
        mostrar_advertencia(QStringLiteral("No se pudo guardar el saldo del estado de cuenta"), e.mensaje());
    }
    const QSignalBlocker b(txtBanco);
    txtBanco->setText(dinero(monto));
}

std::vector<MovimientoMarcado> FrmMovBancos::marcados() const
{
    std::vector<MovimientoMarcado> v;
    for (int r = 0; r < fpLista->rowCount(); ++r)
        if (fpLista->item(r, CMarca)->checkState() == Qt::Checked)
            v.push_back({clase_de(fpLista->item(r, CTipo)->text()), fpLista->item(r, CId)->text().toInt(),
                         fpLista->item(r, CDescripcion)->text()});
    return v;
}

void FrmMovBancos::conciliar()
{
    const QDate fecha = DTPConciliacion->date();
    if (!preguntar(QStringLiteral("¿Desea conciliar los movimientos marcados con fecha ") + fecha.toString(QStringLiteral("dd/MM/yyyy")) +
                   QStringLiteral(" ?")))
        return;
    std::vector<MovimientoMarcado> pendientes;
    for (int r = 0; r < fpLista->rowCount(); ++r)
        if (fpLista->item(r, CMarca)->checkState() == Qt::Checked && fpLista->item(r, CConciliado)->text().isEmpty())
            pendientes.push_back({clase_de(fpLista->item(r, CTipo)->text()), fpLista->item(r, CId)->text().toInt(),
                                  fpLista->item(r, CDescripcion)->text()});
    try {
        conciliar_movimientos(conexion(), cuenta(), pendientes, fecha);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    VerReporte();
}

void FrmMovBancos::desconciliar()
{
    const Respuesta r = ui().pregunta(sesion().titulo_decision,
                                      QStringLiteral("¿Confirma desconciliar los movimientos seleccionados?\rSI => Todos los marcados\r"
                                                     "No => Solo el seleccionado\rCancelar => Ninguno"),
                                      true);
    if (r == Respuesta::Cancelar)
        return;
    if (r == Respuesta::No) {
        mn_desc_Click(contexto_menu().banco_movimiento, contexto_menu().banco_movimiento_texto);
        return;
    }
    try {
        desconciliar_movimientos(conexion(), cuenta(), marcados());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    VerReporte();
}

void FrmMovBancos::mn_desc_Click(long id, QString tipo)
{
    if (tipo == QLatin1String("ingreso") || tipo == QLatin1String("egreso")) {
        try {
            desconciliar_movimientos(conexion(), cuenta(), {{clase_de(tipo), int(id), {}}});
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    } else {
        // no movement chosen yet: nothing changes, and the attempt is recorded all the same
        registrar_auditoria(QStringLiteral("Desconcilió el movimiento ") + QString::number(id) + QStringLiteral(" del banco ") + cuenta(),
                            this);
    }
    VerReporte();
}

QString FrmMovBancos::fijar_movimiento_elegido(int fila)
{
    const QString tipo = fpLista->item(fila, CTipo)->text();
    traspaso().banco_desde_asiento = tipo == QLatin1String("ingreso") ? sesion().dialecto_verdadero : 0;
    contexto_menu().banco_movimiento = fpLista->item(fila, CId)->text().toLong();
    contexto_menu().banco_movimiento_texto = tipo;
    return tipo;
}

void FrmMovBancos::elegir_fila(int fila)
{
    if (fila < 0 || fila >= fpLista->rowCount())
        return;
    const QString tipo = fijar_movimiento_elegido(fila);
    traspaso().busqueda_tipo = tipo == QLatin1String("ingreso") ? 1 : 2;
    Listadet->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cc_mov, descripcion, monto FROM %1 WHERE id_mov = ?")
                     .arg(tabla_renglones_movimiento(clase_de(tipo))),
                 {int(contexto_menu().banco_movimiento)});
        for (; !rs.eof(); rs.siguiente())
            (new QTreeWidgetItem(Listadet, {rs.texto(QStringLiteral("cc_mov")), rs.texto(QStringLiteral("descripcion")),
                                            dinero(redondear(rs.doble(QStringLiteral("monto")), 2))}))
                ->setIcon(0, imagen_cv(1));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmMovBancos::abrir_fila(int fila)
{
    contexto_menu().banco_modo = 0;
    if (fila < 0 || fila >= fpLista->rowCount())
        return;
    const bool ingreso = fpLista->item(fila, CTipo)->text() == QLatin1String("ingreso");
    const long id = fpLista->item(fila, CId)->text().toLong();
    const long pareja = fpLista->item(fila, CPareja)->text().toLong();
    traspaso().banco_desde_asiento = ingreso ? sesion().dialecto_verdadero : 0;
    if (pareja != 0) {
        contexto_menu().banco_modo = ingreso ? pareja : id;
        contexto_menu().banco_movimiento = 0;
        traspaso().banco_cuenta.clear();
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
        contexto_menu().caja_cuentas.assign(1, QVariantMap{});
        // the voucher and transfer forms keep their own captions
        abrir_formulario_registrado(QStringLiteral("FrmTransferencia"), QStringLiteral("Transferencias"));
        traspaso().banco_cuenta = cuenta();
        return;
    }
    traspaso().busqueda_tipo = ingreso ? 1 : 2;
    contexto_menu().banco_movimiento = id;
    traspaso().pago_desde_asiento = sesion().dialecto_verdadero;
    traspaso().banco_cuenta = cuenta();
    abrir_formulario_registrado(QStringLiteral("FrmIngEgr"), QStringLiteral("Ingresos y Egresos"));
    if (chkAut->isChecked())
        VerReporte();
}

void FrmMovBancos::nuevo_comprobante(bool ingreso)
{
    traspaso().banco_desde_asiento = ingreso ? sesion().dialecto_verdadero : 0;
    traspaso().pago_desde_asiento = 0;
    contexto_menu().banco_movimiento = 0;
    traspaso().banco_cuenta = cuenta();
    abrir_formulario_registrado(QStringLiteral("FrmIngEgr"), QStringLiteral("Ingresos y Egresos"));
    if (chkAut->isChecked())
        VerReporte();
}

void FrmMovBancos::buscar()
{
    // "Descripción" .. "Documento" (the bank column), then "Monto"
    const int columna = cboCol->currentIndex() + CDescripcion;
    const QString texto = txtBuscar->text();
    for (int r = ultimo_encontrado_ + 1; r < fpLista->rowCount(); ++r) {
        if (fpLista->item(r, columna)->text().startsWith(texto, Qt::CaseInsensitive)) {
            ultimo_encontrado_ = r;
            fpLista->setCurrentCell(r, columna);
            fpLista->setFocus();
            return;
        }
    }
    ultimo_encontrado_ = -1;
    ui().mensaje(TipoMensaje::Advertencia, QString(), QStringLiteral("Registro no encontrado"));
}

void FrmMovBancos::buscar_beneficiario()
{
    static const int kTipos[] = {2, 3, 10, 5};
    const int pos = cmbClasificacion->currentIndex();
    traspaso().busqueda_codigo.clear();
    traspaso().busqueda_valor2.clear();
    if (pos >= 0)
        traspaso().busqueda_tipo = kTipos[pos];
    traspaso().busqueda_texto = txtcodBenef->text();
    abrir_formulario_registrado(QStringLiteral("FrmBusAsi"), QStringLiteral("Buscar"));
    if (pos == 0 && !traspaso().busqueda_codigo.isEmpty())
        txtcodBenef->setText(traspaso().busqueda_valor2 + QLatin1Char(' ') + traspaso().busqueda_codigo);
    else
        txtcodBenef->setText(traspaso().busqueda_codigo);
    nombre_beneficiario_codigo();
    txtDescBenef->setFocus();
}

void FrmMovBancos::nombre_beneficiario_codigo()
{
    // the name by the classification, as the voucher's header finds it; a code that cannot be
    // looked up leaves the name as it was
    try {
        if (const std::optional<QString> nombre = nombre_beneficiario_clasificado(cmbClasificacion->currentIndex(), txtcodBenef->text()))
            txtDescBenef->setText(*nombre);
    } catch (const ErrorBD&) {
    }
}

void FrmMovBancos::imprimir()
{
    traspaso().banco_cuenta = cuenta();
    const QDate h = DTPHasta->date();
    ReporteBanco& r = reporte_banco();
    r.fecha_corte = h;
    r.titulo = QStringLiteral("Movimientos al ") + h.toString(QStringLiteral("dd/MM/yyyy"));
    r.filtro.hasta = h;
    r.filtro.incluir_cero = chkCero->isChecked();
    r.filtro.ver_todos_conciliados = chkVerTodos->isChecked();
    r.filtro.solo_conciliados_mes = chkConciliados->isChecked();
    r.filtro.ver = 0;
    r.filtro.clasificacion = short(cmbClasificacion->currentIndex());
    r.filtro.codigo_benef = cmbClasificacion->currentIndex() < 0 ? QString() : txtcodBenef->text();
    r.filtro.mes_impresion = true;
    r.desde_libro = true;
    r.seleccion_libro = true;  // a reconciliation report built after this lists the same selection
    // the bank movements report, a child window of the reports
    if (!formulario_registrado(QStringLiteral("FrmRepMovBancos"))) {
        mostrar_informacion(mensaje_no_disponible(QStringLiteral("Movimientos Bancarios")));
        return;
    }
    abrir_formulario_hijo(formulario(QStringLiteral("FrmRepMovBancos")), false);
}

void FrmMovBancos::deshacer(long id, const QString& tipo, bool eliminar)
{
    if (tipo != QLatin1String("ingreso") && tipo != QLatin1String("egreso"))
        return;
    const ClaseMovimiento clase = clase_de(tipo);
    Conexion& c = conexion();
    QDate fecha;
    try {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT fecha FROM %1 WHERE id_mov = ?").arg(tabla_encabezado_movimiento(clase)), {int(id)});
        if (rs.eof())
            return;
        fecha = rs.fecha(QStringLiteral("fecha"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    // the rights, then an annulment's closing: the month of the Hasta date (the movement's own
    // date is not looked at, and a deletion looks at no closing)
    QString rechazo = validar_derechos_eliminar_movimiento();
    if (rechazo.isEmpty() && !eliminar && !esta_abierto_mes_administrativo(DTPHasta->date()))
        rechazo = QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");
    if (!rechazo.isEmpty()) {
        mostrar_advertencia(rechazo);
        return;
    }
    if (esta_conciliado_movimiento_banco(int(id), clase == ClaseMovimiento::Ingreso ? 3 : 4) &&
        !preguntar(QStringLiteral("¿Movimiento esta conciliado desea continuar?")))
        return;
    // a movement posted to the journal, or whose pair is, is neither annulled nor deleted
    rechazo = validar_asientos_deshacer_movimiento(clase, int(id), fecha, eliminar);
    if (!rechazo.isEmpty()) {
        mostrar_advertencia(rechazo);
        return;
    }
    if (!preguntar(eliminar ? QStringLiteral("¿Desea eliminar el Registro?") : QStringLiteral("¿Desea Anular el Registro?"))) {
        if (eliminar)
            VerReporte();  // a deletion reloads the ledger whatever the answer
        return;
    }
    bool con_pareja = false;
    try {
        if (movimiento_asociado(c, clase, int(id)) > 0) {
            const bool ing = clase == ClaseMovimiento::Ingreso;
            const QString pregunta = eliminar ? (ing ? QStringLiteral("¿Tiene movimientos de egreso asociados desea eliminarlos?")
                                                     : QStringLiteral("¿Tiene movimientos de ingreso asociados desea eliminarlos?"))
                                              : (ing ? QStringLiteral("¿Tiene movimientos de egreso asociados desea Anularlos?")
                                                     : QStringLiteral("¿Tiene movimientos de ingresos asociados desea Anularlos?"));
            con_pareja = ui().pregunta(QString(), pregunta) == Respuesta::Si;  // no title of its own
        }
        deshacer_movimiento_banco(c, clase, int(id), eliminar, con_pareja);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    const QString accion = eliminar ? QStringLiteral("Eliminó movimiento de ") : QStringLiteral("Anuló movimiento de ");
    registrar_auditoria(accion + (clase == ClaseMovimiento::Ingreso ? QStringLiteral("ingreso") : QStringLiteral("egreso")) +
                            QStringLiteral(" del banco ") + cuenta() + QLatin1Char(' ') + tipo + QStringLiteral("  nro movimiento ") +
                            QString::number(id),
                        this);
    if (eliminar || chkAut->isChecked())
        VerReporte();
}

void FrmMovBancos::mn_anular_Click(long id, QString tipo) { deshacer(id, tipo, false); }

void FrmMovBancos::mn_eli_Click(long id, QString tipo) { deshacer(id, tipo, true); }

void FrmMovBancos::mn_eli_saldoini_Click(long id, QString tipo)
{
    cerrar_recordsets_formulario();
    if (const QString rechazo = validar_derechos_eliminar_movimiento(); !rechazo.isEmpty()) {
        mostrar_advertencia(rechazo);
        return;
    }
    if (tipo != QLatin1String("ingreso") && tipo != QLatin1String("egreso"))
        return;
    const ClaseMovimiento clase = clase_de(tipo);
    try {
        if (!es_saldo_inicial(conexion(), clase, int(id))) {
            mostrar_advertencia(QStringLiteral("el movimiento seleccionado no es un saldo inicial"));
            return;
        }
        if (preguntar(QStringLiteral("¿Desea eliminar el Registro?")))
            eliminar_saldo_inicial(conexion(), clase, int(id));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    VerReporte();
}

}  // namespace morvel
