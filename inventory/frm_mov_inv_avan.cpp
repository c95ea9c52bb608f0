#include "inventory/frm_mov_inv_avan.h"

#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
enum Col { Codigo, Descripcion, Ubicacion, Centro, Cantidad, Existencia, Costo, Total, Id, Lote, Vence, Alerta, Sol, Obra, Columnas };
const QString kMascara = QStringLiteral("0.000");
}

FrmMovInvAvan::FrmMovInvAvan(QWidget* padre)
    : QDialog(padre), mi_id_(traspaso().movimiento_inventario_id), almacen_(traspaso().almacen_actual), fecha_(traspaso().fecha_reporte) {
    setObjectName(QStringLiteral("FrmMovInvAvan"));
    setWindowTitle(QStringLiteral("Movimiento de Inventarios"));
    setAttribute(Qt::WA_DeleteOnClose);
    GridInventario = new QTableWidget(0, Columnas, this);
    GridInventario->setObjectName(QStringLiteral("GridInventario"));
    usar_delegado_celdas(GridInventario, {Cantidad, Existencia, Costo, Total});
    GridInventario->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Ubicación"),
                                               QStringLiteral("Centro Costo"), QStringLiteral("Cantidad"), QStringLiteral("Existencia"),
                                               QStringLiteral("Costo Unitario"), QStringLiteral("Total"), QString(),
                                               QStringLiteral("Nro Lote"), QStringLiteral("Vence"), QStringLiteral("Alerta"), QString(),
                                               QString()});
    // The cost, the total, the line id and the lot data are kept but not shown: the lot data
    // change only through the article dialog (F1).
    for (int c = Costo; c < Columnas; ++c) GridInventario->setColumnHidden(c, true);
    fijar_anchos_columnas(GridInventario, {10.58, 31.87, 14.33, 10.83, 9.83, 10.58});
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setToolTip(QStringLiteral("Incluir Movimientos de inventarios"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* b = new QHBoxLayout;
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(GridInventario, 1);
    capa->addLayout(b);
    aplicar_estilo_formulario(this);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmMovInvAvan::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    GridInventario->installEventFilter(this);
    buscar_datos();
}

bool FrmMovInvAvan::eventFilter(QObject* o, QEvent* e) {
    if (o == GridInventario && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        articulo_avanzado(GridInventario->currentRow());
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void FrmMovInvAvan::articulo_avanzado(int fila) {
    if (fila < 0 || fila >= GridInventario->rowCount()) return;
    auto texto = [&](int c) {
        const QTableWidgetItem* it = GridInventario->item(fila, c);
        return it ? it->text() : QString();
    };
    auto poner = [&](int c, const QString& v) {
        QTableWidgetItem* it = GridInventario->item(fila, c);
        if (!it) GridInventario->setItem(fila, c, it = new QTableWidgetItem);
        it->setText(v);
    };
    // The dialog's exchange values: the article, then lot, expiry, alert days and works id.
    Traspaso& t = traspaso();
    t.articulo_codigo = texto(Codigo);
    t.lote_renglon = texto(Lote);
    t.vencimiento_renglon = texto(Vence);
    t.recordatorio_renglon = int(a_numero(texto(Alerta)));
    t.obra_renglon = int(a_numero(texto(Obra)));
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado"))) return;
    poner(Lote, t.lote_renglon);
    poner(Vence, t.vencimiento_renglon);
    poner(Alerta, QString::number(t.recordatorio_renglon));
    poner(Obra, QString::number(a_entero(t.obra_renglon)));
}

void FrmMovInvAvan::detalle_grid(int fila, const LineaAvanzada& l) {
    const QString& m = kMascara;
    const QStringList textos = {l.codigo,
                                l.descripcion,
                                l.ubicacion,
                                l.centro_costo,
                                formatear_numero(l.cantidad, m),
                                formatear_numero(l.existencia, m),
                                formatear_numero(l.costo, m),
                                formatear_numero(l.cantidad * l.costo, m),
                                QString::number(l.mid_id),
                                l.lote,
                                l.vencimiento.toDate().isValid() ? l.vencimiento.toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                QString::number(l.alerta),
                                QString::number(l.solicitud),
                                QString::number(l.obra)};
    for (int c = 0; c < Columnas; ++c) {
        GridInventario->setItem(fila, c, new QTableWidgetItem(textos[c]));
    }
    // The location is one of the movement's warehouse, the cost centre one linked to the
    // article's purchase account; the lists' empty first item leaves the line without one.
    try {
        GridInventario->item(fila, Ubicacion)->setData(kRolListaCelda, ubicaciones_de_almacen(almacen_));
        GridInventario->item(fila, Centro)->setData(kRolListaCelda, centros_costo_de_cuenta(l.cuenta_compra));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmMovInvAvan::buscar_datos() {
    // Each line is written into the last row as it is read and a new, empty row follows it; the
    // last one is taken away at the end, so a movement without lines shows one new, empty row. A
    // failure part way keeps the lines before it and the empty row.
    cargadas_.clear();
    GridInventario->setRowCount(1);
    detalle_grid(0, LineaAvanzada{});
    try {
        leer_lineas_avanzadas(mi_id_, almacen_, fecha_, [this](const LineaAvanzada& l) {
            const int fila = GridInventario->rowCount() - 1;
            cargadas_.push_back(l);
            detalle_grid(fila, l);
            GridInventario->setRowCount(fila + 2);
            detalle_grid(fila + 1, LineaAvanzada{});
        });
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (GridInventario->rowCount() > 1) GridInventario->setRowCount(GridInventario->rowCount() - 1);
}

std::vector<LineaAvanzada> FrmMovInvAvan::lineas() const {
    std::vector<LineaAvanzada> r;
    auto texto = [this](int f, int c) {
        const QTableWidgetItem* it = GridInventario->item(f, c);
        return it ? it->text() : QString();
    };
    for (int f = 0; f < GridInventario->rowCount(); ++f) {
        const int id = a_entero(a_numero(texto(f, Id)));
        LineaAvanzada l;
        bool cargada = false;
        for (const LineaAvanzada& c : cargadas_)
            if (c.mid_id == id && id != 0) {
                l = c;
                cargada = true;
            }
        // The grid shows three decimals; a figure the user left as loaded keeps all it stored.
        auto cifra = [&](int col, double guardada) {
            const QString t = texto(f, col);
            return cargada && t == formatear_numero(guardada, kMascara) ? guardada : a_numero(t);
        };
        l.mid_id = id;
        l.codigo = texto(f, Codigo).trimmed();
        l.descripcion = texto(f, Descripcion);
        l.ubicacion = texto(f, Ubicacion);
        l.centro_costo = texto(f, Centro);
        l.cantidad = cifra(Cantidad, l.cantidad);
        l.costo = cifra(Costo, l.costo);
        l.lote = texto(f, Lote);
        const QDate vence = QDate::fromString(texto(f, Vence).trimmed(), QStringLiteral("dd/MM/yyyy"));
        l.vencimiento = vence.isValid() ? QVariant(vence) : QVariant();
        l.alerta = a_entero(a_numero(texto(f, Alerta)));
        l.solicitud = a_entero(a_numero(texto(f, Sol)));
        l.obra = a_entero(a_numero(texto(f, Obra)));
        r.push_back(l);
    }
    return r;
}

void FrmMovInvAvan::guardar() {
    try {
        guardar_lineas_avanzadas(mi_id_, almacen_, traspaso().movimiento_signo < 0 ? -1 : 1, fecha_, lineas(), windowTitle(), this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    accept();
}

}  // namespace morvel
