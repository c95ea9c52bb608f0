#include "purchases/frm_costos_compra.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QString formato(double v) { return formatear_numero(v, empresa().formato_numero); }

// The cells of "Fletes": the amount and the remark, right of their labels.
constexpr int kFilaMonto = 0, kFilaObservacion = 1, kColumnaValor = 2;

ClaveCompra clave_traspaso() {
    const Traspaso& t = traspaso();
    return {t.documento_tipo, t.documento_numero, t.documento_proveedor};
}

QHBoxLayout* botones(QWidget* a, QWidget* b) {
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(a);
    h->addWidget(b);
    return h;
}

QComboBox* combo_celda(QTableWidget* g, int fila, int col, const QStringList& items, const QString& texto) {
    auto* c = new QComboBox(g);
    c->setEditable(true);
    c->addItem(QString());
    c->addItems(items);
    c->setCurrentText(texto);
    g->setCellWidget(fila, col, c);
    return c;
}

QString texto_celda(const QTableWidget* g, int f, int c) {
    if (auto* cb = qobject_cast<QComboBox*>(g->cellWidget(f, c))) return cb->currentText();
    const QTableWidgetItem* it = g->item(f, c);
    return it ? it->text() : QString();
}

// The hidden amount of a line of the assignment grid (price times quantity, unrounded).
double monto_linea(const QTableWidget* g, int f) {
    const QTableWidgetItem* it = g->item(f, 4);
    return it ? it->data(Qt::EditRole).toDouble() : 0;
}

}  // namespace

// ---- FrmFleteLot

FrmFleteLot::FrmFleteLot(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmFleteLot"));
    setWindowTitle(QStringLiteral("Costo Adicionales"));
    auto* v = new QVBoxLayout(this);
    ListArt = control<QTreeWidget>(this, QStringLiteral("ListArt"));
    ListArt->setRootIsDecorated(false);
    ListArt->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Monto")});
    v->addWidget(ListArt, 1);
    txtTotal = control<QLineEdit>(this, QStringLiteral("txtTotal"));
    txtTotal->setReadOnly(true);
    txtTotal->setAlignment(Qt::AlignRight);
    txtTotal->setText(QStringLiteral("0,00"));
    v->addWidget(txtTotal);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setToolTip(QStringLiteral("Doble clic para agregar un documento, DEL para eliminarlo"));
    Lista->setHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Proveedor"), QStringLiteral("Código"),
                            QStringLiteral("Total Flete"), QStringLiteral("fl_id"), QStringLiteral("fl_fecha")});
    Lista->setColumnHidden(3, true);
    Lista->setColumnHidden(5, true);
    Lista->setColumnHidden(6, true);
    Lista->installEventFilter(this);
    v->addWidget(Lista, 1);
    txtTotal2 = control<QLineEdit>(this, QStringLiteral("txtTotal2"));
    txtTotal2->setReadOnly(true);
    txtTotal2->setAlignment(Qt::AlignRight);
    txtTotal2->setText(QStringLiteral("0,00"));
    v->addWidget(txtTotal2);
    cmdAjuste = boton_nombre(this, QStringLiteral("cmdAjuste"), QStringLiteral("Ajustar Inventario"));
    CmdSalir = boton_nombre(this, QStringLiteral("CmdSalir"), QStringLiteral("Salir"));
    v->addLayout(botones(cmdAjuste, CmdSalir));
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAjuste, &QPushButton::clicked, this, &FrmFleteLot::ajustar_inventario);
    connect(ListArt, &QTreeWidget::itemChanged, this, [this] {
        if (!cargando_) calcular_total_articulos();
    });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* it) { abrir_fila(Lista->indexOfTopLevelItem(it)); });
}

void FrmFleteLot::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    flete_ = clave_traspaso();
    aplicar_estilo_formulario(this);
    cargar_articulos();
    cargar_documentos();
}

void FrmFleteLot::cargar_articulos() {
    cargando_ = true;
    ListArt->clear();
    try {
        for (const LineaCostoAdicional& l : lineas_costo_adicional(flete_)) {
            auto* it = new QTreeWidgetItem({l.codart, l.descripcion, formato(l.monto)});
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(0, l.marcada ? Qt::Checked : Qt::Unchecked);
            it->setData(0, Qt::UserRole, l.monto);
            it->setTextAlignment(2, Qt::AlignRight);
            ListArt->addTopLevelItem(it);
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
    cargando_ = false;
    calcular_total_articulos();
}

void FrmFleteLot::calcular_total_articulos() {
    std::vector<LineaCostoAdicional> l;
    for (int i = 0; i < ListArt->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = ListArt->topLevelItem(i);
        l.push_back({it->text(0), it->text(1), it->data(0, Qt::UserRole).toDouble(), it->checkState(0) == Qt::Checked});
    }
    try {
        txtTotal->setText(formato(guardar_marcas_costo_adicional(l)));
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmFleteLot::cargar_documentos() {
    Lista->clear();
    Lista->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("(Nuevo)")}));
    double total = 0;
    try {
        destinos_ = destinos_flete(flete_);
        for (const DestinoFlete& d : destinos_) {
            auto* it = new QTreeWidgetItem({d.destino.tipo, d.destino.numero, d.nombre, d.destino.proveedor, formato(d.monto),
                                            QString::number(d.fl_id), d.fecha.toString(QStringLiteral("dd/MM/yyyy"))});
            it->setTextAlignment(4, Qt::AlignRight);
            Lista->addTopLevelItem(it);
            total += a_numero(formato(d.monto));
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
    Traspaso& t = traspaso();
    t.documento_tipo = flete_.tipo, t.documento_numero = flete_.numero, t.documento_proveedor = flete_.proveedor;
    txtTotal2->setText(formato(total));
}

void FrmFleteLot::abrir_fila(int fila) {
    Traspaso& t = traspaso();
    if (fila == 0) {
        t.documento_tipo.clear();
        t.documento_numero = QStringLiteral("0");
        t.movimiento_es_entrada = 1;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBuscar"));
        if (!t.documento_tipo.isEmpty()) {
            try {
                agregar_destino_flete(flete_, {t.documento_tipo, t.documento_numero, t.documento_proveedor}, a_numero(txtTotal->text()));
            } catch (const ErrorBD& ex) {
                mostrar_advertencia(QString(), ex.mensaje());
            }
        }
        cargar_documentos();
        return;
    }
    if (fila < 1 || fila > int(destinos_.size())) return;
    const DestinoFlete& d = destinos_[size_t(fila - 1)];
    const std::optional<QString> r =
        ui().entrada(QStringLiteral("Ajuste de Costos"), QStringLiteral("Introduzca el nuevo monto"), Lista->topLevelItem(fila)->text(4));
    double monto = 0;
    if (!r || !leer_numero_regional(r->trimmed(), monto)) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    try {
        ajustar_monto_flete(flete_, d.destino, monto);  // (0 or less changes nothing)
        cargar_documentos();
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmFleteLot::quitar_fila(int fila) {
    if (fila < 1 || fila > int(destinos_.size())) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el documento seleccionado?"))) return;
    try {
        quitar_destino_flete(flete_, destinos_[size_t(fila - 1)].fl_id);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
    cargar_documentos();
}

void FrmFleteLot::ajustar_inventario() {
    if (!preguntar(QStringLiteral("¿Confirma Reajustar los movimientos en inventarios?"))) return;
    try {
        // A target that could not be posted again has been named in the warning box: the run
        // does not end as a success.
        if (ajustar_inventario_fletes(flete_) < int(destinos_flete(flete_).size())) return;
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!!"));
}

bool FrmFleteLot::eventFilter(QObject* o, QEvent* e) {
    if (o == Lista && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        quitar_fila(Lista->indexOfTopLevelItem(Lista->currentItem()));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// ---- FrmFletes

FrmFletes::FrmFletes(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmFletes"));
    setWindowTitle(QStringLiteral("Fletes"));
    auto* v = new QVBoxLayout(this);
    fpAvanzado = control<QTableWidget>(this, QStringLiteral("fpAvanzado"));
    fpAvanzado->setColumnCount(5);
    fpAvanzado->setRowCount(4);
    fpAvanzado->horizontalHeader()->hide();
    fpAvanzado->verticalHeader()->hide();
    DelegadoCeldas* celdas = usar_delegado_celdas(fpAvanzado);
    celdas->fijar_rango_columna(kColumnaValor, -9999999999.99, 9999999999.99);
    for (int f = 0; f < 4; ++f)
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem;
            it->setFlags(Qt::ItemIsEnabled);
            fpAvanzado->setItem(f, c, it);
        }
    const QColor azul(28, 181, 255);
    const char* const etiquetas[] = {"Total del Flete", "Comentarios"};
    for (int f = 0; f < 2; ++f) {
        fpAvanzado->setSpan(f, 0, 1, 2);
        fpAvanzado->item(f, 0)->setText(QString::fromUtf8(etiquetas[f]));
        fpAvanzado->item(f, 0)->setBackground(azul);
    }
    QTableWidgetItem* monto = fpAvanzado->item(kFilaMonto, kColumnaValor);
    monto->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    monto->setData(kRolDecimalesCelda, 2);
    monto->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fpAvanzado->setSpan(kFilaObservacion, kColumnaValor, 3, 3);
    fpAvanzado->item(kFilaObservacion, kColumnaValor)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    fijar_anchos_columnas(fpAvanzado, {8, 8, 14, 10, 10});
    v->addWidget(fpAvanzado, 1);
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Aceptar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    v->addLayout(botones(cmdAdd, cmdSalir));
    connect(cmdAdd, &QPushButton::clicked, this, &FrmFletes::aceptar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmFletes::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The opener hands "amount;remark" over: the remark is what follows the first ";".
    const QString& p = traspaso().campo_presupuesto;
    const qsizetype corte = p.indexOf(QLatin1Char(';'));
    aplicar_estilo_formulario(this);
    double monto = 0;
    leer_numero_regional((corte < 0 ? p : p.left(corte)).trimmed(), monto);
    fpAvanzado->item(kFilaMonto, kColumnaValor)->setData(Qt::EditRole, monto);
    fpAvanzado->item(kFilaObservacion, kColumnaValor)->setText(corte < 0 ? QString() : p.mid(corte + 1));
}

void FrmFletes::aceptar() {
    const double monto = a_numero(fpAvanzado->item(kFilaMonto, kColumnaValor)->data(Qt::EditRole));
    const QString observacion = fpAvanzado->item(kFilaObservacion, kColumnaValor)->text();
    try {
        guardar_flete_documento(clave_traspaso(), monto, observacion);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    traspaso().campo_presupuesto = formato(monto) + QLatin1Char(';') + observacion;
    accept();
}

// ---- FrmCerrarOc

FrmCerrarOc::FrmCerrarOc(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmCerrarOc"));
    setWindowTitle(QStringLiteral("Cerrar Documento Manual"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    DtpFecha = control<CajaFecha>(this, QStringLiteral("DtpFecha"));
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DtpFecha->setDate(hoy());
    txtObs = control<QPlainTextEdit>(this, QStringLiteral("txtObs"));
    lblAprobado = control<QLabel>(this, QStringLiteral("lblAprobado"));
    f->addRow(QStringLiteral("Fecha"), DtpFecha);
    f->addRow(QStringLiteral("Observación"), txtObs);
    v->addLayout(f);
    v->addWidget(lblAprobado);
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Registrar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    v->addLayout(botones(cmdAdd, cmdSalir));
    connect(cmdAdd, &QPushButton::clicked, this, &FrmCerrarOc::registrar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmCerrarOc::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    aplicar_estilo_formulario(this);
    lblAprobado->setText(QStringLiteral("Aprobado por ") + traspaso().clave_supervisor);
    traspaso().campo_presupuesto.clear();
}

void FrmCerrarOc::registrar() {
    if (txtObs->toPlainText().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un motivo de cierre"));
        return;
    }
    traspaso().fecha_reporte = DtpFecha->date();
    traspaso().campo_presupuesto = txtObs->toPlainText();
    accept();
}

// ---- FrmAsigCCC

FrmAsigCCC::FrmAsigCCC(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmAsigCCC"));
    setWindowTitle(QStringLiteral("Asignar Centros de Costos"));
    auto* v = new QVBoxLayout(this);
    fpCC = control<QTableWidget>(this, QStringLiteral("fpCC"));
    fpCC->setColumnCount(5);
    fpCC->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Centro de Costo"),
                                     QStringLiteral("Obras / Proyecto"), QString()});
    fpCC->setColumnHidden(4, true);
    fijar_anchos_columnas(fpCC, {10.33, 38.25, 21, 21});
    QFont fuente = fpCC->font();
    fuente.setPointSize(8);
    fpCC->setFont(fuente);
    fpCC->installEventFilter(this);
    v->addWidget(fpCC, 1);
    cmdAceptar = boton_nombre(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    CmdSalir = boton_nombre(this, QStringLiteral("CmdSalir"), QStringLiteral("Salir"));
    v->addLayout(botones(cmdAceptar, CmdSalir));
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmAsigCCC::aceptar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmAsigCCC::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    aplicar_estilo_formulario(this);
    k_ = clave_traspaso();
    cargar_renglones_compra();
}

void FrmAsigCCC::cargar_renglones_compra() {
    fpCC->setRowCount(0);
    ids_.clear();
    try {
        const QStringList centros = centros_costo_con_cuenta();
        for (const AsignacionRenglon& r : renglones_asignacion(k_)) {
            const int fila = fpCC->rowCount();
            fpCC->insertRow(fila);
            ids_.push_back(r.id_renglon);
            for (int c = 0; c < 2; ++c) {
                auto* it = new QTableWidgetItem(c == 0 ? r.codart : r.descripcion);
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
                fpCC->setItem(fila, c, it);
            }
            QComboBox* cc = combo_celda(fpCC, fila, 2, centros, r.centro_costo);
            QComboBox* ob = combo_celda(fpCC, fila, 3, obras_de_centro_costo(buscar_id_centro_costo(r.centro_costo)), r.obra);
            // a new cost centre offers its works; the works typed stays
            connect(cc, &QComboBox::currentTextChanged, ob, [ob](const QString& texto) {
                const QString obra = ob->currentText();
                ob->clear();
                ob->addItem(QString());
                try {
                    ob->addItems(obras_de_centro_costo(texto.trimmed().isEmpty() ? 0 : buscar_id_centro_costo(texto)));
                } catch (const ErrorBD&) {
                }
                ob->setCurrentText(obra);
            });
            auto* monto = new QTableWidgetItem;
            monto->setData(Qt::EditRole, r.monto);  // the line's amount as it is, a number
            monto->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            fpCC->setItem(fila, 4, monto);
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

std::vector<AsignacionRenglon> FrmAsigCCC::renglones() const {
    std::vector<AsignacionRenglon> r;
    for (int f = 0; f < fpCC->rowCount(); ++f)
        r.push_back({ids_[size_t(f)], texto_celda(fpCC, f, 0), texto_celda(fpCC, f, 1), texto_celda(fpCC, f, 2), texto_celda(fpCC, f, 3),
                     monto_linea(fpCC, f)});
    return r;
}

void FrmAsigCCC::detallar_fila(int fila) {
    if (fila < 0 || fila >= fpCC->rowCount()) return;
    Traspaso& t = traspaso();
    t.articulo_codigo = texto_celda(fpCC, fila, 0);
    t.centro_costo_valor = monto_linea(fpCC, fila);
    mostrar_formulario_por_nombre(QStringLiteral("FrmDCC"));
}

void FrmAsigCCC::aceptar() {
    if (fpCC->rowCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        reject();
        return;
    }
    if (!preguntar(QStringLiteral("Confirma realizar los cambios"))) return;
    try {
        guardar_asignacion_renglones(k_, renglones());
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

bool FrmAsigCCC::eventFilter(QObject* o, QEvent* e) {
    if (o == fpCC && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        detallar_fila(fpCC->currentRow());
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// ---- FrmDCC

namespace {
constexpr int kFilasDistribucion = 500;  // the grid's rows when the form opens
}

FrmDCC::FrmDCC(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmDCC"));
    setWindowTitle(QStringLiteral("Detallar centros de costos"));
    auto* v = new QVBoxLayout(this);
    lblArt = control<QLabel>(this, QStringLiteral("lblArt"));
    v->addWidget(lblArt);
    fpCC = control<QTableWidget>(this, QStringLiteral("fpCC"));
    fpCC->setColumnCount(5);
    fpCC->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Centro de Costo"),
                                     QStringLiteral("%"), QStringLiteral("Total Bs.")});
    DelegadoCeldas* celdas = usar_delegado_celdas(fpCC, {3, 4}, 2);
    fijar_anchos_columnas(fpCC, {10.33, 38.25, 21, 6.37, 14.75});
    QFont fuente = fpCC->font();
    fuente.setPointSize(8);
    fpCC->setFont(fuente);
    fpCC->installEventFilter(this);
    // Enter in an account's editor looks the account up.
    connect(celdas, &QAbstractItemDelegate::closeEditor, this, [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
        if (hint != QAbstractItemDelegate::SubmitModelCache || fpCC->currentColumn() != 0) return;
        const int fila = fpCC->currentRow();
        QTimer::singleShot(0, this, [this, fila] { buscar_cuenta(fila); });
    });
    v->addWidget(fpCC, 1);
    auto* h = new QHBoxLayout;
    txtporc = control<QLineEdit>(this, QStringLiteral("txtporc"));
    txtBs = control<QLineEdit>(this, QStringLiteral("txtBs"));
    for (QLineEdit* t : {txtporc, txtBs}) {
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
        t->setText(QStringLiteral("0,00"));
    }
    Label1 = control<QLabel>(this, QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Totales:"));
    h->addWidget(Label1);
    h->addWidget(txtporc);
    h->addWidget(txtBs);
    v->addLayout(h);
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Actualizar"));
    CmdSalir = boton_nombre(this, QStringLiteral("CmdSalir"), QStringLiteral("Salir"));
    v->addLayout(botones(cmdAdd, CmdSalir));
    connect(cmdAdd, &QPushButton::clicked, this, &FrmDCC::actualizar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    // A changed cell gives its row's amount and the totals again.
    connect(fpCC, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (it->column() != 4) calcular_totales();
    });
}

void FrmDCC::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    aplicar_estilo_formulario(this);
    const Traspaso& t = traspaso();
    k_ = clave_traspaso();
    articulo_ = t.articulo_codigo;
    valor_ = t.centro_costo_valor;
    fpCC->setRowCount(0);
    std::vector<FilaDistribucion> filas;
    try {
        centros_ = centros_costo_con_cuenta();
        lblArt->setText(articulo_ + QLatin1Char(' ') + descripcion_articulo(articulo_) + QStringLiteral("  Total ") + formato(valor_));
        filas = cargar_distribucion(k_, articulo_);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
    // The grid opens with its rows, the distribution in the first ones.
    {
        const QSignalBlocker b(fpCC);
        fpCC->setUpdatesEnabled(false);
        for (int r = 0; r < std::max(kFilasDistribucion, int(filas.size())); ++r) insertar_fila(r);
        fpCC->setUpdatesEnabled(true);
    }
    for (size_t i = 0; i < filas.size(); ++i) poner_fila(int(i), filas[i]);
    calcular_totales();
}

void FrmDCC::insertar_fila(int r) {
    const QSignalBlocker b(fpCC);
    fpCC->insertRow(r);
    for (int c : {0, 1, 3, 4}) fpCC->setItem(r, c, new QTableWidgetItem);
    fpCC->item(r, 4)->setFlags(Qt::ItemIsEnabled);
    combo_celda(fpCC, r, 2, centros_, QString());
}

void FrmDCC::poner_fila(int fila, const FilaDistribucion& f) {
    const QSignalBlocker b(fpCC);
    while (fpCC->rowCount() <= fila) insertar_fila(fpCC->rowCount());
    fpCC->item(fila, 0)->setText(f.cuenta);
    fpCC->item(fila, 1)->setText(f.descripcion);
    if (auto* cb = qobject_cast<QComboBox*>(fpCC->cellWidget(fila, 2))) cb->setCurrentText(f.centro_costo);
    fpCC->item(fila, 3)->setText(f.cuenta.isEmpty() && f.porc == 0 ? QString() : QString::number(f.porc, 'f', 2));
    fpCC->item(fila, 4)->setText(QString::number(f.porc / 100.0 * valor_, 'f', 2));
}

void FrmDCC::buscar_cuenta(int fila) {
    if (fila < 0 || fila >= fpCC->rowCount()) return;
    const QString descripcion = texto_celda(fpCC, fila, 1);
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    const QString escrito = texto_celda(fpCC, fila, 0);
    if (escrito.trimmed().isEmpty()) return;
    t.busqueda_texto = escrito;
    try {
        QString codigo = buscar_codigo_unico(QStringLiteral("plan_cuentas"), QStringLiteral("codigo"), escrito.trimmed(), 0, 0);
        if (codigo.isEmpty()) {
            t.busqueda_tipo = 0;
            mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
            codigo = t.busqueda_codigo;
        }
        if (codigo.isEmpty() || fila >= fpCC->rowCount()) return;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM plan_cuentas WHERE codigo = ? AND movimiento <> 0"), {codigo});
        if (rs.eof()) return;  // no movement account: the text typed stays
        // An account found from other text, or a row without a description, starts over from the
        // account; its exact code typed over a described row keeps the row's cost centre and
        // percentage.
        if (codigo != escrito || descripcion.trimmed().isEmpty()) {
            FilaDistribucion f;
            f.cuenta = rs.texto(QStringLiteral("codigo"));
            f.descripcion = rs.texto(QStringLiteral("descripcion"));
            poner_fila(fila, f);
            {
                const QSignalBlocker b(fpCC);
                fpCC->item(fila, 3)->setText(QString());
            }
            fpCC->setCurrentCell(fila, 1);
        }
        calcular_totales();
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

std::vector<FilaDistribucion> FrmDCC::filas() const {
    std::vector<FilaDistribucion> r;
    for (int f = 0; f < fpCC->rowCount(); ++f)
        r.push_back({texto_celda(fpCC, f, 0), texto_celda(fpCC, f, 1), texto_celda(fpCC, f, 2), a_numero(texto_celda(fpCC, f, 3))});
    return r;
}

void FrmDCC::calcular_totales() {
    const QSignalBlocker b(fpCC);
    double monto = 0;
    for (int f = 0; f < fpCC->rowCount(); ++f) {
        const double porc = a_numero(texto_celda(fpCC, f, 3));
        if (fpCC->item(f, 4)) fpCC->item(f, 4)->setText(QString::number(porc / 100.0 * valor_, 'f', 2));
        if (!texto_celda(fpCC, f, 0).trimmed().isEmpty() && !texto_celda(fpCC, f, 1).trimmed().isEmpty()) monto += porc / 100.0 * valor_;
    }
    txtporc->setText(formato(total_distribucion(filas())));
    txtBs->setText(formato(monto));
}

void FrmDCC::actualizar() {
    calcular_totales();
    if (total_distribucion(filas()) != 100) {
        mostrar_advertencia(QStringLiteral("La suma de los porcentajes es distinto a 100% "));
        return;
    }
    try {
        guardar_distribucion(k_, articulo_, filas());
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    accept();
}

bool FrmDCC::eventFilter(QObject* o, QEvent* e) {
    if (o != fpCC) return QDialog::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const int fila = fpCC->currentRow();
        if (k == Qt::Key_Insert) {
            insertar_fila(qMax(0, fila));
            return true;
        }
        if ((k == Qt::Key_Down || k == Qt::Key_Return || k == Qt::Key_Enter) && fpCC->currentColumn() == 3 &&
            fila == fpCC->rowCount() - 1 && !texto_celda(fpCC, fila, 0).trimmed().isEmpty()) {
            insertar_fila(fila + 1);
            return true;
        }
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && fpCC->currentColumn() == 0) {
            buscar_cuenta(fila);
            return true;
        }
        if (k == Qt::Key_Delete && fpCC->rowCount() > 1) {
            if (preguntar(QStringLiteral("¿Confirma eliminar el registro ?"))) fpCC->removeRow(fila);
            return true;
        }
    } else if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F5) {
        mostrar_formulario_por_nombre(QStringLiteral("FrmCtaCont"));
        return true;
    } else if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Up && fpCC->rowCount() > 1) {
        // Up onto a row without an account takes the grid's last row away.
        const int fila = fpCC->currentRow();
        if (fila >= 0 && texto_celda(fpCC, fila, 0).trimmed().isEmpty()) {
            fpCC->removeRow(fpCC->rowCount() - 1);
            calcular_totales();
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace morvel
