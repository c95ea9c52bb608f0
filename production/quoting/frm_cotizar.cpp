#include "production/quoting/frm_cotizar.h"

#include "core/entorno.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasas.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/enter_grilla.h"
#include "core/ui/eventos_usuario.h"

#include <QAbstractItemDelegate>
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/sesion.h"
#include "core/ui/estilo.h"
#include "inventory/almacenes.h"
#include "inventory/consultas_costo.h"
#include "inventory/existencia_fecha.h"
#include "production/celdas_produccion.h"

#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

namespace {

// The quoted lines' columns (0-based); only code, description, quantity, price and subtotal show.
enum Col { Codigo, Descripcion, Almacen, CentroCosto, Cantidad, Costo, TipoIva, Dcto, SubTotal, Iva, Total, TipoIva2, IvaPorc,
           Ubicacion, IdRenglon, Nota, IvaU, CodAux, NroLote, FechaVcto, Alerta, NCol };

double numero_celda(const QTableWidget* g, int fila, int col) {
    const QTableWidgetItem* it = g->item(fila, col);
    if (!it) return 0;
    double v = 0;
    return leer_numero_regional(it->text().trimmed(), v) ? v : 0;
}

QString texto_celda(const QTableWidget* g, int fila, int col) {
    const QTableWidgetItem* it = g->item(fila, col);
    return it ? it->text() : QString();
}

}  // namespace

FrmCotizar::FrmCotizar(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCotizar"));
    setWindowTitle(QStringLiteral("Cotizar - Productos"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The toolbar of the sales documents with the main window's images; only "Guardar" and
    // "Salir" act here, and only they are shown.
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const char* const botones[] = {"Incluir (F8)", "Guardar (F2)", "Buscar (F3)", "Anular (F11)", "Deshacer (F12)",
                                   "Imprimir (F6)", "CxC (F7) ", "Inventariar", "Avanzado.", "Salir (ESC)"};
    QList<QAction*> acciones;
    for (const char* b : botones) acciones << Toolbar1->addAction(QString::fromUtf8(b));
    asignar_imagenes_toolbar(Toolbar1, 1);
    cmdGuardar = acciones[1];
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdSalir = acciones[9];
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    for (QAction* a : std::as_const(acciones))
        if (a != cmdGuardar && a != cmdSalir) a->setVisible(false);

    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    txtcodart = new QLineEdit(marco);
    txtcodart->setObjectName(QStringLiteral("txtcodart"));
    txtdescArt = new QLineEdit(marco);
    txtdescArt->setObjectName(QStringLiteral("txtdescArt"));
    fpCalculos = new QTableWidget(3, 4, marco);
    fpCalculos->setObjectName(QStringLiteral("fpCalculos"));
    // the dimensions: eight whole digits either side of zero
    DelegadoCeldas* dimensiones = usar_delegado_celdas(fpCalculos, {1, 3}, 2);
    for (int c : {1, 3}) dimensiones->fijar_rango_columna(c, -99999999.99, 99999999.99);
    fpCalculos->horizontalHeader()->hide();
    fpCalculos->verticalHeader()->hide();
    const QString nombres[3][2] = {{QStringLiteral("Altura"), QStringLiteral("Radio")},
                                   {QStringLiteral("Profundidad"), QString()},
                                   {QStringLiteral("Ancho"), QString()}};
    for (int r = 0; r < 3; ++r) {
        for (int c : {0, 2}) {
            auto* it = new QTableWidgetItem(nombres[r][c / 2]);
            it->setFlags(Qt::ItemIsEnabled);
            fpCalculos->setItem(r, c, it);
        }
        for (int c : {1, 3}) {
            auto* it = new QTableWidgetItem(QStringLiteral("0"));
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            fpCalculos->setItem(r, c, it);
        }
    }
    txtFormula = new QPlainTextEdit(marco);
    txtFormula->setObjectName(QStringLiteral("txtFormula"));
    txtFormula->setReadOnly(true);
    cmdFormula = new QPushButton(QStringLiteral("Fórmula"), marco);
    cmdFormula->setObjectName(QStringLiteral("cmdFormula"));
    cmdFormula->setAutoDefault(false);
    Label2 = new QLabel(QStringLiteral("Resultado:"), marco);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->installEventFilter(this);
    txtResultado = new QLineEdit(marco);
    txtResultado->setObjectName(QStringLiteral("txtResultado"));
    txtResultado->setReadOnly(true);
    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("Artículo:"), marco), 0, 0);
    g->addWidget(txtcodart, 0, 1);
    g->addWidget(txtdescArt, 0, 2, 1, 2);
    g->addWidget(fpCalculos, 1, 0, 1, 4);
    g->addWidget(txtFormula, 2, 0, 1, 3);
    g->addWidget(cmdFormula, 2, 3);
    g->addWidget(Label2, 3, 0);
    g->addWidget(txtResultado, 3, 1);

    auto* detalles = new QGroupBox(QStringLiteral("Detalles"), this);
    GridVentas = new QTableWidget(0, NCol, detalles);
    GridVentas->setObjectName(QStringLiteral("GridVentas"));
    GridVentas->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Almacén"),
                                           QStringLiteral("Centro Costo"), QStringLiteral("Cantidad"), QStringLiteral("Costo"),
                                           QStringLiteral("TipoIva"), QStringLiteral("% Dcto"), QStringLiteral("Sub Total"),
                                           QStringLiteral("Iva"), QStringLiteral("Total"), QStringLiteral("TipoIva"), QStringLiteral("Iva"),
                                           QStringLiteral("Ubicación"), QStringLiteral("Id_Renglon"), QStringLiteral("Nota"),
                                           QStringLiteral("Iva U"), QStringLiteral("Cod Aux"), QStringLiteral("Nro Lote"),
                                           QStringLiteral("Fecha Vcto"), QStringLiteral("Alerta")});
    for (int c = 0; c < NCol; ++c)
        if (c != Codigo && c != Descripcion && c != Cantidad && c != Costo && c != SubTotal) GridVentas->setColumnHidden(c, true);
    fijar_anchos_columnas(GridVentas, {10, 20, -1, -1, 7.5, 8.5, -1, -1, 10});
    GridVentas->installEventFilter(this);
    usar_listas_en_celdas(GridVentas);
    // (the description: a text of several lines, up to 2000 characters)
    usar_delegado_celdas(GridVentas, {Cantidad, Costo, Dcto, SubTotal, Iva, Total})->fijar_columna_varias_lineas(Descripcion, 2000);
    // Enter that ends the typing in a cell: in column 1 it enters the code typed (a code typed and
    // left otherwise is not looked up); in any other cell it moves on to the next one, unless the
    // line's own step already placed the cursor (the stock warning's "Sub Total").
    connect(GridVentas->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget* editor, QAbstractItemDelegate::EndEditHint pista) {
                if (pista != QAbstractItemDelegate::SubmitModelCache || !editor) return;
                const QModelIndex i = GridVentas->indexAt(editor->geometry().center());
                if (!i.isValid() || GridVentas->currentIndex() != i) return;
                if (i.column() == Codigo) cargar_articulo_renglon(i.row());
                else mover_a_siguiente_celda(GridVentas);
            });
    auto* d = new QVBoxLayout(detalles);
    d->addWidget(GridVentas);
    txtSubtotalI = new QLineEdit(this);
    txtSubtotalI->setObjectName(QStringLiteral("txtSubtotalI"));
    txtSubtotalI->setReadOnly(true);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Costo Total:"), this));
    total->addWidget(txtSubtotalI);

    auto* v = new QVBoxLayout(this);
    v->addWidget(Toolbar1);
    v->addWidget(marco);
    v->addWidget(detalles, 1);
    v->addLayout(total);

    txtcodart->installEventFilter(this);
    // the user leaving the code box loads the article
    al_salir(txtcodart, [this] { cargar_articulo(); });
    connect(cmdFormula, &QPushButton::clicked, this, &FrmCotizar::editar_formula);
    connect(cmdGuardar, &QAction::triggered, this, &FrmCotizar::guardar_formula_articulo);
    connect(cmdSalir, &QAction::triggered, this, &QDialog::reject);
    connect(GridVentas, &QTableWidget::cellChanged, this, &FrmCotizar::renglon_cambiado);
    // Leaving a line's quantity, whether it was changed or not, checks its stock and its price.
    connect(GridVentas, &QTableWidget::currentCellChanged, this, [this](int, int, int fila_antes, int columna_antes) {
        if (columna_antes == Cantidad) cantidad_dejada(fila_antes);
    });
    // Leaving the code of a line without code brings the cursor back to it.
    retener_celda_codigo(GridVentas, Codigo);
    // the several-rates switch as the document windows last read it (not read here)
    reducido_ = traspaso().empresa_flag_reducido;
    // a line's height follows its description
    connect(GridVentas, &QTableWidget::cellChanged, this, [this](int fila, int columna) {
        if (columna == Descripcion) GridVentas->resizeRowToContents(fila);
    });
    GridVentas->setRowCount(1);
    preparar_renglon(0);
    aplicar_estilo_formulario(this);
}

bool FrmCotizar::eventFilter(QObject* o, QEvent* e) {
    if (o == Label2 && e->type() == QEvent::MouseButtonRelease) {
        evaluar_formula();
        return true;
    }
    if (o == txtcodart) {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4) {
                Traspaso& t = traspaso();
                t.busqueda_codigo.clear();
                t.busqueda_texto = txtcodart->text();
                t.busqueda_tipo = 1;
                mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
                txtcodart->setText(t.busqueda_codigo);
                // the article loads once, as the code box is left for the description
                cargar_articulo();
                txtdescArt->setFocus();
                return true;
            }
        }
    }
    if (o == GridVentas && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        // A line without code keeps no description.
        const int activa = GridVentas->currentRow();
        if (activa >= 0 && texto_celda(GridVentas, activa, Codigo).trimmed().isEmpty() && GridVentas->item(activa, Descripcion) &&
            !GridVentas->item(activa, Descripcion)->text().isEmpty()) {
            llenando_ = true;
            GridVentas->item(activa, Descripcion)->setText(QString());
            llenando_ = false;
        }
    }
    if (o == GridVentas && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const int fila = GridVentas->currentRow();
        if (k == Qt::Key_Delete && fila >= 0) {
            eliminar_renglon(fila);
            return true;
        }
        if (k == Qt::Key_F2 && fila >= 0) {
            // The line's note, also shown on its description.
            const auto nota = ui().entrada(QStringLiteral("Detalles de factura"), QStringLiteral("Especifique la nota"),
                                           texto_celda(GridVentas, fila, Nota));
            const QString t = nota ? *nota : QString();
            GridVentas->item(fila, Nota)->setText(t);
            // The description carries the note, marked in orange.
            QTableWidgetItem* d = GridVentas->item(fila, Descripcion);
            d->setToolTip(t);
            d->setData(Qt::DecorationRole, t.isEmpty() ? QVariant() : QVariant(QColor(255, 128, 0)));
            return true;
        }
        if (k == Qt::Key_F5) {
            contexto_menu().refrescar_al_volver = false;
            mostrar_formulario_por_nombre(QStringLiteral("FrmArt"));
            return true;
        }
        if (k == Qt::Key_F1 && fila >= 0) {
            detalles_renglon(fila);
            return true;
        }
        if (k == Qt::Key_F9 && fila >= 0) {
            existencia_renglon(fila);
            return true;
        }
        // Up on a line without code drops the last line.
        if (k == Qt::Key_Up && GridVentas->rowCount() > 1 && fila >= 0 && texto_celda(GridVentas, fila, Codigo).trimmed().isEmpty())
            GridVentas->setRowCount(GridVentas->rowCount() - 1);
        if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) && fila == GridVentas->rowCount() - 1 &&
            GridVentas->currentColumn() == SubTotal && !texto_celda(GridVentas, fila, Codigo).isEmpty()) {
            precio_desde_total(fila);
            GridVentas->setRowCount(fila + 2);
            preparar_renglon(fila + 1);
            GridVentas->setCurrentCell(fila + 1, Codigo);
            return true;
        }
        // Enter on a cell not being typed in: the code of column 1 is entered, any other cell
        // moves on to the next one.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && fila >= 0 && !GridVentas->indexWidget(GridVentas->currentIndex())) {
            if (GridVentas->currentColumn() == Codigo) {
                if (!texto_celda(GridVentas, fila, Codigo).trimmed().isEmpty()) cargar_articulo_renglon(fila);
            } else {
                mover_a_siguiente_celda(GridVentas);
            }
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

DimensionesArticulo FrmCotizar::dimensiones() const {
    auto celda = [this](int r, int c) {
        double v = 0;
        leer_numero_regional(fpCalculos->item(r, c)->text().trimmed(), v);
        return v;
    };
    return {celda(0, 1), celda(1, 1), celda(2, 1), celda(0, 3)};
}

void FrmCotizar::set_dimensiones(const DimensionesArticulo& d) {
    auto poner = [this](int r, int c, double v) { fpCalculos->item(r, c)->setText(QString::number(v, 'f', 2)); };
    poner(0, 1, d.altura);
    poner(1, 1, d.profundidad);
    poner(2, 1, d.ancho);
    poner(0, 3, d.radio);
}

void FrmCotizar::cargar_articulo() {
    const QString codigo = txtcodart->text().trimmed();
    if (codigo.isEmpty()) return;
    QString descripcion, formula;
    DimensionesArticulo d;
    try {
        if (!leer_formula_articulo(txtcodart->text(), descripcion, d, formula)) return;
    } catch (const ErrorBD&) {
        return;  // the load reports nothing of its own
    }
    txtdescArt->setText(descripcion);
    set_dimensiones(d);
    txtFormula->setPlainText(formula);
    evaluar_formula();
    txtdescArt->setFocus();
}

void FrmCotizar::evaluar_formula() {
    const ResultadoFormula r = evaluar_formula_cotizacion(txtFormula->toPlainText(), dimensiones());
    if (!r.valido) {
        mostrar_advertencia(QString(), r.error);
        return;
    }
    txtResultado->setText(formatear_numero(r.valor, empresa().formato_numero));
}

void FrmCotizar::editar_formula() {
    traspaso().campo_presupuesto = txtFormula->toPlainText();
    mostrar_formulario_por_nombre(QStringLiteral("FrmFormulas"));
    txtFormula->setPlainText(traspaso().campo_presupuesto);
    evaluar_formula();
}

void FrmCotizar::guardar_formula_articulo() {
    if (txtcodart->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("No hay información que registrar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma guardar la información suministrada?"))) return;
    try {
        morvel::guardar_formula_articulo(txtcodart->text(), dimensiones(), txtFormula->toPlainText());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito"));
}

void FrmCotizar::preparar_renglon(int fila) {
    const bool antes = llenando_;
    llenando_ = true;
    for (int c = 0; c < NCol; ++c) {
        QString v;
        if (c == Cantidad || c == Costo || c == Dcto || c == SubTotal || c == Iva || c == Total || c == IvaPorc || c == IvaU ||
            c == Alerta || c == Ubicacion || c == IdRenglon)
            v = QStringLiteral("0");
        if (c == TipoIva) v = QStringLiteral("A");
        auto* it = new QTableWidgetItem(v);
        if (c == SubTotal) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        if (c == Dcto || c == SubTotal) it->setBackground(GridVentas->palette().color(QPalette::Button));
        GridVentas->setItem(fila, c, it);
    }
    fijar_opciones_celda(GridVentas->item(fila, Almacen), opciones_celda([](Hoja& h) { llenar_celda_almacenes_por_uso(1, 1, h, 1); }));
    // With several tax rates the letter is chosen from a list.
    if (reducido_)
        fijar_opciones_celda(GridVentas->item(fila, TipoIva), {QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    llenando_ = antes;
}

void FrmCotizar::renglon_cambiado(int fila, int columna) {
    if (llenando_) return;
    if (columna == Almacen) {
        // The warehouse chosen and its first sale location.
        try {
            Traspaso& t = traspaso();
            t.almacen_actual = buscar_id_almacen(texto_celda(GridVentas, fila, Almacen).trimmed());
            t.ubicacion_actual = buscar_ubicacion_venta(t.almacen_actual);
            llenando_ = true;
            GridVentas->item(fila, Ubicacion)->setText(QString::number(t.ubicacion_actual));
            llenando_ = false;
        } catch (const ErrorBD& e) {
            llenando_ = false;
            mostrar_advertencia(QString(), e.mensaje());
        }
    } else if (columna == TipoIva) {
        // The new tax letter and, through the total, its rate today.
        llenando_ = true;
        GridVentas->item(fila, TipoIva2)->setText(texto_celda(GridVentas, fila, TipoIva));
        llenando_ = false;
        calcular_costo_total();
    } else if (columna == Cantidad || columna == Costo || columna == Dcto) {
        calcular_costo_total();
    }
}

void FrmCotizar::cantidad_dejada(int fila) {
    if (fila < 0 || fila >= GridVentas->rowCount() || !GridVentas->item(fila, Cantidad)) return;
    // The stock of the line's article, then, on a new line, the price of the article's quantity
    // range when one covers the quantity.
    const QString codigo = texto_celda(GridVentas, fila, Codigo).trimmed();
    if (traspaso().valida_inventario != 0) verificar_existencia(fila);
    if (!codigo.isEmpty() && numero_celda(GridVentas, fila, IdRenglon) == 0) {
        try {
            const double precio =
                buscar_precio_por_cantidad(codigo, numero_celda(GridVentas, fila, Cantidad), numero_celda(GridVentas, fila, Costo));
            llenando_ = true;
            GridVentas->item(fila, Costo)->setText(QString::number(precio, 'f', 2));
            llenando_ = false;
        } catch (const ErrorBD& e) {
            llenando_ = false;
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    calcular_costo_total();
}

namespace {

// An article as a quoted line takes it.
struct ArticuloCotizado {
    QString codigo, descripcion, tipoiva, cuenta;
    int almacen = 0;
    double precio = 0;
};

bool leer_articulo_cotizado(const QString& codigo, ArticuloCotizado& a) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, descripcion, tipoiva, precio, cod_alm, cc_venta FROM articulos WHERE codigo = ?"), {codigo});
    if (rs.eof()) return false;
    a.codigo = rs.texto(QStringLiteral("codigo"));
    a.descripcion = rs.texto(QStringLiteral("descripcion"));
    a.tipoiva = rs.texto(QStringLiteral("tipoiva"));
    a.cuenta = rs.texto(QStringLiteral("cc_venta"));
    a.almacen = rs.entero(QStringLiteral("cod_alm"));
    a.precio = rs.doble(QStringLiteral("precio"));
    return true;
}

// The article chosen in the article search: its own price, the warehouse the search chose (else
// its own); the sales account stays the one of the article the text designated, if any.
void articulo_elegido(const QString& codigo, ArticuloCotizado& a) {
    ArticuloCotizado e;
    if (!leer_articulo_cotizado(codigo, e)) return;
    e.cuenta = a.cuenta;
    a = e;
    Traspaso& t = traspaso();
    if (t.almacen_actual == 0) t.almacen_actual = e.almacen;
}

}  // namespace

void FrmCotizar::cargar_articulo_renglon(int fila) {
    const QString tecleado = texto_celda(GridVentas, fila, Codigo).trimmed();
    if (tecleado.isEmpty()) return;
    Traspaso& t = traspaso();
    // What the line holds: the code it was filled with, its description, id, batch and expiry.
    const QString anterior = texto_celda(GridVentas, fila, CodAux).trimmed();
    const bool con_descripcion = !texto_celda(GridVentas, fila, Descripcion).trimmed().isEmpty();
    const int id_renglon = int(numero_celda(GridVentas, fila, IdRenglon));
    t.lote_renglon = texto_celda(GridVentas, fila, NroLote);
    t.vencimiento_renglon = texto_celda(GridVentas, fila, FechaVcto);
    t.busqueda_texto = tecleado;
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 1;
    try {
        t.almacen_actual = buscar_id_almacen(texto_celda(GridVentas, fila, Almacen).trimmed());
        // The one article the text designates, else the article whose code it is.
        QString codigo = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), tecleado, 1, 0, id_renglon != 0 ? 1 : 0);
        if (codigo.isEmpty()) codigo = tecleado;
        ArticuloCotizado a;
        const bool existe = leer_articulo_cotizado(codigo, a);
        if (existe && a.codigo == anterior && con_descripcion) {
            // The article the line already holds: the line stays as it is.
            llenando_ = true;
            GridVentas->item(fila, Codigo)->setText(anterior);
            llenando_ = false;
            GridVentas->setCurrentCell(fila, Descripcion);
            return;
        }
        if (existe) {
            const short almacenes = contar_almacenes_con_movimientos(a.codigo);
            t.almacen_actual = a.almacen;
            a.precio = buscar_precio_por_cantidad(a.codigo, 1, a.precio);
            t.ubicacion_actual = buscar_ubicacion_venta(t.almacen_actual);
            // Stock in some warehouse but no warehouse of its own: the warehouse (and lot) are
            // chosen in the article search.
            if (almacenes > 0 && t.almacen_actual == 0) {
                mostrar_formulario_por_nombre(QStringLiteral("frmbArt"));
                if (!t.busqueda_codigo.isEmpty() && (t.busqueda_codigo != tecleado || !con_descripcion))
                    articulo_elegido(t.busqueda_codigo, a);
            }
        } else {
            // Nothing designated: the article search; a search left without a choice leaves a line
            // without code.
            a = ArticuloCotizado{};
            llenando_ = true;
            preparar_renglon(fila);
            llenando_ = false;
            mostrar_formulario_por_nombre(QStringLiteral("frmbArt"));
            if (!t.busqueda_codigo.isEmpty()) articulo_elegido(t.busqueda_codigo, a);
        }
        llenando_ = true;
        preparar_renglon(fila);
        if (id_renglon > 0) GridVentas->item(fila, IdRenglon)->setText(QString::number(id_renglon));
        GridVentas->item(fila, Codigo)->setText(a.codigo);
        GridVentas->item(fila, CodAux)->setText(a.codigo);
        GridVentas->item(fila, Descripcion)->setText(a.descripcion);
        GridVentas->item(fila, Almacen)->setText(buscar_descripcion_almacen(t.almacen_actual));
        const QString cuenta = a.cuenta;
        fijar_opciones_celda(GridVentas->item(fila, CentroCosto),
                             opciones_celda([&](Hoja& h) { cargar_lista_centros_costo_celda(cuenta, 1, 1, h, false); }));
        GridVentas->item(fila, Cantidad)->setText(QStringLiteral("1"));
        GridVentas->item(fila, Costo)->setText(QString::number(a.precio, 'f', 2));
        GridVentas->item(fila, TipoIva)->setText(a.tipoiva);
        GridVentas->item(fila, TipoIva2)->setText(a.tipoiva);
        GridVentas->item(fila, Ubicacion)->setText(QString::number(t.ubicacion_actual));
        GridVentas->item(fila, NroLote)->setText(t.lote_renglon);
        GridVentas->item(fila, FechaVcto)->setText(t.vencimiento_renglon);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    llenando_ = false;
    calcular_costo_total();
    // A line left without code keeps the cursor in its code; else the description follows.
    GridVentas->setCurrentCell(fila, texto_celda(GridVentas, fila, Codigo).trimmed().isEmpty() ? Codigo : Descripcion);
}

void FrmCotizar::calcular_costo_total() {
    double total = 0;
    const bool antes = llenando_;
    llenando_ = true;
    for (int r = 0; r < GridVentas->rowCount(); ++r) {
        const double q = numero_celda(GridVentas, r, Cantidad);
        const double p = numero_celda(GridVentas, r, Costo);
        const double dcto = numero_celda(GridVentas, r, Dcto);
        const double sub = q * (p - (p * dcto) / 100);
        // The line's tax: the rate of its letter today, the tax and total as the company prices.
        double tasa = 0;
        const QString letra = texto_celda(GridVentas, r, TipoIva).trimmed();
        if (!letra.isEmpty()) {
            try {
                tasa = porcentaje_iva_vigente(letra, QDate::currentDate());
            } catch (const ErrorBD&) {
            }
        }
        const double iva_u = redondear(std::abs(p) * tasa / 100, int(empresa().empresa_decimales));
        const double total_l = empresa().empresa_lista ? std::round(q * (iva_u + p)) : sub + sub * tasa / 100;
        const double iva = empresa().empresa_lista ? total_l - sub : sub * tasa / 100;
        auto poner = [&](int c, double v) {
            if (GridVentas->item(r, c)) GridVentas->item(r, c)->setText(QString::number(redondear(v, 2), 'f', 2));
        };
        poner(SubTotal, sub);
        poner(IvaPorc, tasa);
        poner(Iva, iva);
        poner(Total, total_l);
        poner(IvaU, iva_u);
        total += sub;
    }
    llenando_ = antes;
    txtSubtotalI->setText(formatear_numero(redondear(total, 2), empresa().formato_numero));
}

void FrmCotizar::precio_desde_total(int fila) {
    if (empresa().empresa_lista) return;
    const double dcto = numero_celda(GridVentas, fila, Dcto);
    const double total = numero_celda(GridVentas, fila, Total);
    const double tasa = numero_celda(GridVentas, fila, IvaPorc);
    const double q = numero_celda(GridVentas, fila, Cantidad);
    const double sub = total / (tasa / 100 + 1);
    const double bruto = dcto < 100 ? sub / (1 - dcto / 100) : sub;
    const double precio = std::abs(bruto / (q > 0 ? q : 1));
    // The total shown is rounded to cents: only a price it really contradicts is replaced
    // (a line without quantity), never a typed price by its rounding.
    if (std::abs(precio - numero_celda(GridVentas, fila, Costo)) < 0.01) return;
    GridVentas->item(fila, Costo)->setText(QString::number(redondear(precio, 2), 'f', 2));
}

void FrmCotizar::verificar_existencia(int fila) {
    const QString codigo = texto_celda(GridVentas, fila, Codigo).trimmed();
    if (codigo.isEmpty()) return;
    try {
        Traspaso& t = traspaso();
        t.almacen_actual = buscar_id_almacen(texto_celda(GridVentas, fila, Almacen).trimmed());
        if (!articulo_no_es_servicio(codigo) || t.almacen_actual <= 0) return;
        const double cantidad = numero_celda(GridVentas, fila, Cantidad);
        const double existencia = existencia_articulo_a_fecha(codigo, QDate::currentDate(), t.almacen_actual, t.ubicacion_actual,
                                                              texto_celda(GridVentas, fila, NroLote).trimmed());
        if (!cantidad_excede_existencia(cantidad, existencia)) return;
        // Only a warning: the quantity stays.
        GridVentas->setCurrentCell(fila, SubTotal);
        const QString formato = empresa().formato_numero;
        mostrar_advertencia(QStringLiteral("la cantidad seleccionada (") + formatear_numero(cantidad, formato) +
                            QStringLiteral(")\n excede la que hay en el almacén existencia (") + formatear_numero(existencia, formato) +
                            QStringLiteral(")"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCotizar::detalles_renglon(int fila) {
    if (fila < 0 || fila >= GridVentas->rowCount()) return;
    Traspaso& t = traspaso();
    t.articulo_codigo = texto_celda(GridVentas, fila, Codigo).trimmed();
    t.lote_renglon = texto_celda(GridVentas, fila, NroLote);
    t.vencimiento_renglon = texto_celda(GridVentas, fila, FechaVcto);
    t.recordatorio_renglon = int(numero_celda(GridVentas, fila, Alerta));
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado"))) return;
    llenando_ = true;
    GridVentas->item(fila, NroLote)->setText(t.lote_renglon);
    GridVentas->item(fila, FechaVcto)->setText(t.vencimiento_renglon);
    GridVentas->item(fila, Alerta)->setText(QString::number(t.recordatorio_renglon));
    llenando_ = false;
}

void FrmCotizar::existencia_renglon(int fila) {
    if (fila < 0 || fila >= GridVentas->rowCount()) return;
    mostrar_existencia_articulo(texto_celda(GridVentas, fila, Codigo).trimmed(), hoy());
}

void FrmCotizar::eliminar_renglon(int fila) {
    if (fila < 0 || fila >= GridVentas->rowCount()) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el registro ?"))) return;
    // Only the grid's line goes: a quote stores nothing.
    GridVentas->removeRow(fila);
    calcular_costo_total();
}

FrmFormulas::FrmFormulas(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmFormulas"));
    setWindowTitle(QStringLiteral("Formulas"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtFormula = new QPlainTextEdit(traspaso().campo_presupuesto, this);
    txtFormula->setObjectName(QStringLiteral("txtFormula"));
    cmbCampos = new QComboBox(this);
    cmbCampos->setObjectName(QStringLiteral("cmbCampos"));
    cmbCampos->addItems({QStringLiteral("Altura"), QStringLiteral("Profundidad"), QStringLiteral("Ancho"), QStringLiteral("Radio"),
                         QStringLiteral("Pi"), QStringLiteral("Al2")});
    cmbCampos->setCurrentIndex(-1);
    cmdAgregar = new QPushButton(QStringLiteral("+"), this);
    cmdAgregar->setObjectName(QStringLiteral("cmdAgregar"));
    cmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Campos:"), this), 0, 0);
    g->addWidget(cmbCampos, 0, 1);
    g->addWidget(cmdAgregar, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Formula:"), this), 1, 0);
    g->addWidget(txtFormula, 2, 0, 1, 3);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdGuardar);
    b->addWidget(cmdSalir);
    g->addLayout(b, 3, 0, 1, 3);
    connect(cmdAgregar, &QPushButton::clicked, this, &FrmFormulas::agregar);
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmFormulas::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
}

void FrmFormulas::agregar() {
    const QString campo = cmbCampos->currentText();
    if (campo.isEmpty()) return;
    txtFormula->setPlainText(txtFormula->toPlainText() + campo.right(50).trimmed());
}

void FrmFormulas::guardar() {
    traspaso().campo_presupuesto = txtFormula->toPlainText();
    accept();
}

}  // namespace morvel
