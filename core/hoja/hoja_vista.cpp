#include "core/hoja/hoja_vista.h"

#include "core/hoja/hoja_formato.h"
#include "core/numeros.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/interfaz.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMetaProperty>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <cmath>
#include <limits>
#include <vector>

namespace morvel {

int pixeles_ancho(double caracteres) { return caracteres <= 0 ? 0 : int(std::trunc(caracteres * 7 + 5)); }
int pixeles_alto(double puntos) { return int(std::lround(puntos * 4.0 / 3.0)); }

namespace {

// A number typed in the regional form (decimal comma, thousands dot) or with a decimal point.
bool leer_numero(const QString& texto, double& r) {
    QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (t.count(QLatin1Char('.')) > 1) {
        t.remove(QLatin1Char('.'));
    }
    bool ok = false;
    r = t.toDouble(&ok);
    return ok;
}

}  // namespace

// ---------------------------------------------------------------- model

ModeloHoja::ModeloHoja(Hoja& hoja, QObject* padre) : QAbstractTableModel(padre), hoja_(hoja) {
    filas_ = hoja.filas();
    columnas_ = hoja.columnas();
    hoja_.agregar_observador(this);
}

ModeloHoja::~ModeloHoja() { hoja_.quitar_observador(this); }

int ModeloHoja::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : filas_; }
int ModeloHoja::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : columnas_; }

QVariant ModeloHoja::data(const QModelIndex& i, int rol) const {
    if (!i.isValid()) return {};
    const int c = i.column() + 1, f = i.row() + 1;
    const TipoCelda t = hoja_.tipo(c, f);
    switch (rol) {
    case Qt::DisplayRole:
        if (t == TipoCelda::Casilla && !hoja_.es_formula(c, f)) return {};
        if (t == TipoCelda::Imagen) return {};
        return hoja_.texto(c, f);
    case Qt::EditRole: {
        if (hoja_.es_formula(c, f)) return hoja_.formula(c, f);
        QVariant d = hoja_.dato(c, f);
        if (t == TipoCelda::Numero) return formatear_numero_hoja(d.toDouble(), QString(), hoja_.separador_decimal(), hoja_.separador_miles());
        if (t == TipoCelda::Fecha) return d.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (t == TipoCelda::Casilla) return d;
        return d.toString();
    }
    case Qt::ToolTipRole: {
        const QString nota = hoja_.nota(c, f);
        return nota.isEmpty() ? QVariant() : QVariant(nota);
    }
    case Qt::CheckStateRole:
        if (t == TipoCelda::Casilla && !hoja_.es_formula(c, f)) return hoja_.dato(c, f).toBool() ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::FontRole: {
        const EstiloCelda& e = hoja_.estilo(c, f);
        QFont fu(e.fuente);
        fu.setPointSizeF(e.tamano);
        fu.setBold(e.negrita);
        fu.setItalic(e.cursiva);
        fu.setUnderline(e.subrayado);
        return fu;
    }
    case Qt::BackgroundRole: {
        const QColor& co = hoja_.estilo(c, f).color_fondo;
        return co.isValid() ? QVariant(co) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor& co = hoja_.estilo(c, f).color_texto;
        return co.isValid() ? QVariant(co) : QVariant();
    }
    case Qt::TextAlignmentRole: {
        const EstiloCelda& e = hoja_.estilo(c, f);
        int a = 0;
        switch (e.alineacion_h) {
        case AlineacionH::Izquierda: a = Qt::AlignLeft; break;
        case AlineacionH::Centro: a = Qt::AlignHCenter; break;
        case AlineacionH::Derecha: a = Qt::AlignRight; break;
        default: {
            auto tv = hoja_.valor(c, f).tipo;
            a = tv == ValorHoja::Tipo::Numero ? Qt::AlignRight : (tv == ValorHoja::Tipo::Logico || tv == ValorHoja::Tipo::Error ? Qt::AlignHCenter : Qt::AlignLeft);
        }
        }
        a |= e.alineacion_v == AlineacionV::Arriba ? Qt::AlignTop : (e.alineacion_v == AlineacionV::Centro ? Qt::AlignVCenter : Qt::AlignBottom);
        return a;
    }
    default: return {};
    }
}

bool ModeloHoja::setData(const QModelIndex& i, const QVariant& v, int rol) {
    if (!i.isValid()) return false;
    const int c = i.column() + 1, f = i.row() + 1;
    if (!hoja_.editable(c, f)) return false;
    const TipoCelda t = hoja_.tipo(c, f);
    if (rol == Qt::CheckStateRole) {
        hoja_.escribir_casilla(c, f, v.toInt() == Qt::Checked);
    } else if (rol == Qt::EditRole) {
        QString s = v.toString();
        double n;
        if (s.startsWith(QLatin1Char('=')) && s.size() > 1) hoja_.escribir_formula(c, f, s);
        else if (s.trimmed().isEmpty()) hoja_.borrar(c, f);
        else if (t == TipoCelda::Fecha) {
            QDate d = QDate::fromString(s.trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid()) return false;
            hoja_.escribir_fecha(c, f, d);
        } else if ((t == TipoCelda::Numero || t == TipoCelda::Vacia) && leer_numero(s, n)) hoja_.escribir_numero(c, f, n);
        else if (t == TipoCelda::Numero) return false;
        else hoja_.escribir_texto(c, f, s);
    } else {
        return false;
    }
    actualizar();
    emit celda_editada(c, f);
    return true;
}

Qt::ItemFlags ModeloHoja::flags(const QModelIndex& i) const {
    if (!i.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags r = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int c = i.column() + 1, f = i.row() + 1;
    if (hoja_.editable(c, f)) {
        if (hoja_.tipo(c, f) == TipoCelda::Casilla && !hoja_.es_formula(c, f)) r |= Qt::ItemIsUserCheckable;
        else r |= Qt::ItemIsEditable;
    }
    return r;
}

QVariant ModeloHoja::headerData(int s, Qt::Orientation o, int rol) const {
    if (rol != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal && hoja_.tiene_titulos_columnas()) return hoja_.titulo_columna(s + 1);
    return o == Qt::Horizontal ? QVariant(letras_columna(s + 1)) : QVariant(QString::number(s + 1));
}

void ModeloHoja::hoja_celdas_cambiadas(const Rango& r) {
    pendiente_.ampliar(r);
    programar();
}

void ModeloHoja::hoja_estructura_cambiada() {
    estructura_pendiente_ = true;
    programar();
}

void ModeloHoja::suspender(bool si) {
    suspendido_ = si;
    if (!si && (estructura_pendiente_ || pendiente_.valido() || hoja_.filas() != filas_ || hoja_.columnas() != columnas_)) programar();
}

void ModeloHoja::programar() {
    if (programado_ || suspendido_) return;
    programado_ = true;
    QTimer::singleShot(0, this, [this] {
        if (suspendido_) {
            programado_ = false;  // applied when the suspension ends
            return;
        }
        actualizar();
    });
}

void ModeloHoja::actualizar() {
    programado_ = false;
    if (estructura_pendiente_ || hoja_.filas() != filas_ || hoja_.columnas() != columnas_) {
        beginResetModel();
        filas_ = hoja_.filas();
        columnas_ = hoja_.columnas();
        endResetModel();
        estructura_pendiente_ = false;
        pendiente_ = Rango();
        emit estructura_cambiada();
        return;
    }
    if (pendiente_.valido() && filas_ > 0 && columnas_ > 0) {
        // formulas elsewhere may depend on the cells changed: refresh the whole sheet
        emit dataChanged(index(0, 0), index(filas_ - 1, columnas_ - 1));
        pendiente_ = Rango();
        emit contenido_cambiado();
    }
    pendiente_ = Rango();
}

// ---------------------------------------------------------------- delegate

void DelegadoHoja::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& i) const {
    auto* m = qobject_cast<const ModeloHoja*>(i.model());
    if (!m) {
        if (auto* proxy = qobject_cast<const QAbstractProxyModel*>(i.model())) {
            QModelIndex fuente = proxy->mapToSource(i);
            paint(p, opcion, fuente);
            return;
        }
        QStyledItemDelegate::paint(p, opcion, i);
        return;
    }
    const Hoja& h = m->hoja();
    const int c = i.column() + 1, f = i.row() + 1;
    // The cell's own rectangle leaves out the grid's line at its right and bottom, as the view's
    // own grid does.
    QStyleOptionViewItem celda = opcion;
    if (cuadricula_) celda.rect.adjust(0, 0, -1, -1);
    // where a text that runs over this cell from its left, or from it, ends
    int fin_texto = std::numeric_limits<int>::min();
    if (h.tipo(c, f) == TipoCelda::Imagen) {
        QImage img = h.imagen_decodificada(c, f);
        if (!img.isNull()) p->drawImage(Hoja::rect_imagen(img, celda.rect, h.imagen_estirada(c, f), 1), img);
    } else {
        QStyleOptionViewItem o = celda;
        const EstiloCelda& e = h.estilo(c, f);
        if (e.ajustar) o.features |= QStyleOptionViewItem::WrapText;
        const auto* vista = qobject_cast<const QTableView*>(opcion.widget);
        if (vista && desborda_a_la_derecha(h, c, f)) {
            // A text longer than its cell runs over the empty cells to its right, as on a
            // spreadsheet: the cell draws its background, and every cell under the text draws
            // its own part of it (a repaint of one cell alone keeps the text whole).
            initStyleOption(&o, i);
            const QString s = o.text;
            o.text.clear();
            const QStyle* estilo = o.widget ? o.widget->style() : QApplication::style();
            estilo->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
            fin_texto = pintar_texto_desbordado(p, celda, opcion.rect, i, *vista, h, c, f, c, s);
        } else if (vista && h.tipo(c, f) == TipoCelda::Vacia && !h.union_en(c, f)) {
            QStyledItemDelegate::paint(p, o, i);
            // the part of a text that runs over this empty cell from its left
            for (int k = c - 1; k >= 1 && k >= c - 40; --k) {
                if (h.tipo(k, f) == TipoCelda::Vacia && !h.union_en(k, f)) continue;
                if (desborda_a_la_derecha(h, k, f))
                    fin_texto = pintar_texto_desbordado(p, celda, opcion.rect, m->index(i.row(), k - 1), *vista, h, k, f, c,
                                                        h.texto(k, f));
                break;
            }
        } else {
            initStyleOption(&o, i);
            if (!e.ajustar) una_linea_salvo_fila_alta(o, h, c, f);
            const QStyle* estilo = o.widget ? o.widget->style() : QApplication::style();
            estilo->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        }
    }
    const EstiloCelda& e = h.estilo(c, f);
    const Rango* u = h.union_en(c, f);
    const EstiloCelda& ed = u ? h.estilo(u->columna2, u->fila1) : e;
    const EstiloCelda& ea = u ? h.estilo(u->columna1, u->fila2) : e;
    if (cuadricula_) {
        const auto* vista = qobject_cast<const QTableView*>(opcion.widget);
        const QStyle* estilo = vista ? vista->style() : QApplication::style();
        const QColor color = QColor::fromRgba(QRgb(estilo->styleHint(QStyle::SH_Table_GridLineColor, &opcion, opcion.widget)));
        p->save();
        p->setPen(QPen(color, 1, vista ? vista->gridStyle() : Qt::SolidLine));
        const QRect g = opcion.rect;
        p->drawLine(g.left(), g.bottom(), g.right(), g.bottom());
        // the text that runs on into the next cell crosses no line
        if (fin_texto <= g.right()) p->drawLine(g.right(), g.top(), g.right(), g.bottom());
        p->restore();
    }
    QRect r = celda.rect.adjusted(0, 0, -1, -1);
    auto linea = [&](const Borde& b, QPoint a, QPoint z) {
        if (b.estilo == EstiloBorde::Ninguno) return;
        int g = b.estilo == EstiloBorde::Grueso ? 3 : (b.estilo == EstiloBorde::Medio ? 2 : 1);
        Qt::PenStyle s = b.estilo == EstiloBorde::Guiones ? Qt::DashLine : (b.estilo == EstiloBorde::Puntos ? Qt::DotLine : Qt::SolidLine);
        p->setPen(QPen(b.color.isValid() ? b.color : QColor(Qt::black), g, s));
        p->drawLine(a, z);
    };
    p->save();
    linea(e.izquierda, r.topLeft(), r.bottomLeft());
    linea(e.arriba, r.topLeft(), r.topRight());
    linea(ed.derecha.estilo != EstiloBorde::Ninguno ? ed.derecha : e.derecha, r.topRight(), r.bottomRight());
    linea(ea.abajo.estilo != EstiloBorde::Ninguno ? ea.abajo : e.abajo, r.bottomLeft(), r.bottomRight());
    p->restore();
}

void DelegadoHoja::una_linea_salvo_fila_alta(QStyleOptionViewItem& o, const Hoja& h, int c, int f) {
    // Without the wrapping style a text keeps to one line, cut at its cell's edges as on a
    // spreadsheet (the view wraps every cell that does not say otherwise: wrapped in a row one
    // line high, the text's first lines were drawn above the cell, cut off). As on paper, a text
    // that does not fit its cell wraps where its row is high enough for every line, from the top;
    // joined cells never wrap. Numbers and dates keep the view's ellipsis.
    o.features &= ~QStyleOptionViewItem::WrapText;
    if (h.tipo(c, f) != TipoCelda::Texto || o.text.isEmpty()) return;
    o.textElideMode = Qt::ElideNone;
    if (h.union_en(c, f)) return;
    const QStyle* estilo = o.widget ? o.widget->style() : QApplication::style();
    const int margen = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o.widget) + 1;
    const QRect caja = estilo->subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget).adjusted(margen, 0, -margen, 0);
    const QFontMetrics m(o.font);
    if (caja.width() <= 0 || m.horizontalAdvance(o.text) <= caja.width()) return;
    // the height the style gives the text wrapped, in a row of any height
    QStyleOptionViewItem envuelto = o;
    envuelto.features |= QStyleOptionViewItem::WrapText;
    envuelto.rect.setHeight(1 << 20);
    const int alto = estilo->subElementRect(QStyle::SE_ItemViewItemText, &envuelto, o.widget).height();
    if (alto > o.rect.height() || alto <= m.height()) return;
    o.features |= QStyleOptionViewItem::WrapText;
    o.displayAlignment = (o.displayAlignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
}

bool DelegadoHoja::desborda_a_la_derecha(const Hoja& h, int c, int f) {
    if (h.tipo(c, f) != TipoCelda::Texto || h.es_formula(c, f) || h.union_en(c, f)) return false;
    // a column that is not shown shows its text nowhere
    if (h.columna_oculta(c) || h.ancho_columna(c) <= 0) return false;
    const EstiloCelda& e = h.estilo(c, f);
    if (e.ajustar || (e.alineacion_h != AlineacionH::General && e.alineacion_h != AlineacionH::Izquierda)) return false;
    return c < h.columnas() && h.tipo(c + 1, f) == TipoCelda::Vacia && !h.union_en(c + 1, f);
}

int DelegadoHoja::pintar_texto_desbordado(QPainter* p, const QStyleOptionViewItem& opcion, const QRect& recorte,
                                          const QModelIndex& fuente, const QTableView& vista, const Hoja& h, int c_texto, int f,
                                          int c_pintada, const QString& texto) const {
    if (texto.isEmpty()) return std::numeric_limits<int>::min();
    // the text's rectangle, from the left edge of its own cell to the end of the empty cells
    int izquierda = opcion.rect.left();
    for (int k = c_texto; k < c_pintada; ++k) izquierda -= vista.columnWidth(k - 1);
    int ancho = 0;
    for (int k = c_texto; k <= h.columnas(); ++k) {
        if (k > c_texto && (h.tipo(k, f) != TipoCelda::Vacia || h.union_en(k, f))) break;
        ancho += vista.columnWidth(k - 1);
    }
    const QRect rect(izquierda, opcion.rect.top(), ancho, opcion.rect.height());
    QStyleOptionViewItem o = opcion;
    initStyleOption(&o, fuente);
    p->save();
    p->setClipRect(recorte);
    p->setFont(o.font);
    const QVariant color = fuente.data(Qt::ForegroundRole);
    p->setPen((opcion.state & QStyle::State_Selected) && c_texto == c_pintada
                  ? opcion.palette.color(QPalette::HighlightedText)
                  : (color.isValid() ? color.value<QColor>() : opcion.palette.color(QPalette::Text)));
    const int v = fuente.data(Qt::TextAlignmentRole).toInt() & int(Qt::AlignVertical_Mask);
    QRect escrito;
    p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignLeft | v | Qt::TextSingleLine, texto, &escrito);
    p->restore();
    return escrito.right();
}

static const ModeloHoja* modelo_de(const QModelIndex& i, QModelIndex& fuente) {
    fuente = i;
    if (auto* proxy = qobject_cast<const QAbstractProxyModel*>(i.model())) fuente = proxy->mapToSource(i);
    return qobject_cast<const ModeloHoja*>(fuente.model());
}

QWidget* DelegadoHoja::createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& i) const {
    QModelIndex fuente;
    const ModeloHoja* m = modelo_de(i, fuente);
    if (m) {
        QString lista = m->hoja().lista(fuente.column() + 1, fuente.row() + 1);
        if (!lista.isEmpty()) {
            auto* combo = new QComboBox(padre);
            combo->addItems(lista.split(QLatin1Char('\t')));
            return combo;
        }
    }
    return QStyledItemDelegate::createEditor(padre, opcion, i);
}

void DelegadoHoja::setEditorData(QWidget* editor, const QModelIndex& i) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        int k = combo->findText(i.data(Qt::EditRole).toString());
        combo->setCurrentIndex(qMax(0, k));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, i);
}

void DelegadoHoja::setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& i) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        modelo->setData(i, combo->currentText(), Qt::EditRole);
        return;
    }
    const QByteArray propiedad = editor->metaObject()->userProperty().name();
    const QString texto = editor->property(propiedad.constData()).toString();
    double n = 0;
    if (!texto.trimmed().startsWith(QLatin1Char('=')) && leer_numero(texto, n)) {
        // a number of more whole digits than the program shows is refused, naming the column
        QModelIndex fuente;
        const ModeloHoja* m = modelo_de(i, fuente);
        const TipoCelda t = m ? m->hoja().tipo(fuente.column() + 1, fuente.row() + 1) : TipoCelda::Numero;
        if ((t == TipoCelda::Numero || t == TipoCelda::Vacia) && !numero_mostrable(n)) {
            mostrar_advertencia(mensaje_digitos_enteros(campo_de_celda(i)));
            return;
        }
        const auto rango = rangos_.constFind(i.column() + 1);
        if (rango != rangos_.cend() && (n < rango->first || n > rango->second)) return;
    } else if (solo_numeros_.contains(i.column() + 1) && !texto.trimmed().isEmpty()) {
        return;
    }
    QStyledItemDelegate::setModelData(editor, modelo, i);
}

// ---------------------------------------------------------------- frozen rows

class ModeloFilasFijas : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    int filas = 0;
    int rowCount(const QModelIndex& p = QModelIndex()) const override {
        return p.isValid() ? 0 : qMin(filas, QIdentityProxyModel::rowCount(p));
    }
    // The rows shown, the view told of them as of a new model (giving it the sheet's model again
    // did the same, but undid and made again every connection to that model each time).
    void fijar_filas(int n) {
        beginResetModel();
        filas = n;
        endResetModel();
    }
};

// ---------------------------------------------------------------- view

void VistaHoja::fijar_rango_columna(int columna, double minimo, double maximo, bool solo_numeros) {
    if (auto* d = qobject_cast<DelegadoHoja*>(itemDelegate())) d->fijar_rango_columna(columna, minimo, maximo, solo_numeros);
}

void VistaHoja::fijar_filas_preferidas(int filas) {
    filas_preferidas_ = qMax(0, filas);
    updateGeometry();
}

QSize VistaHoja::sizeHint() const {
    if (filas_preferidas_ == 0) return QTableView::sizeHint();
    // (rows asked for up to about two screens, however many the sheet holds)
    constexpr int kTope = 2000;
    const int margen = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int ancho = horizontalHeader()->length() + (verticalHeader()->isHidden() ? 0 : verticalHeader()->sizeHint().width());
    const int alto = qMax(qMin(verticalHeader()->length(), kTope), filas_preferidas_ * verticalHeader()->defaultSectionSize()) +
                     (horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height());
    return {qMin(ancho, kTope) + margen, alto + margen};
}

VistaHoja::VistaHoja(Hoja& hoja, QWidget* padre) : QTableView(padre), modelo_(new ModeloHoja(hoja, this)) {
    setModel(modelo_);
    setItemDelegate(new DelegadoHoja(this, true));
    setShowGrid(false);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(pixeles_alto(Hoja::alto_predeterminado));
    horizontalHeader()->setDefaultSectionSize(pixeles_ancho(Hoja::ancho_predeterminado));
    setWordWrap(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(modelo_, &ModeloHoja::estructura_cambiada, this, &VistaHoja::aplicar_estructura);
    connect(modelo_, &ModeloHoja::contenido_cambiado, this, &VistaHoja::ajustar_anchos);
    // (the view's own settings of the heights, while it lays the sheet out, are not the user's)
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int fila, int, int alto) {
        if (altos_de_usuario_ && !aplicando_) modelo_->hoja().set_alto_fila(fila + 1, alto * 0.75);
    });
    aplicar_estructura();
}

void VistaHoja::permitir_altos_de_usuario(bool si) {
    if (altos_de_usuario_ == si) return;
    altos_de_usuario_ = si;
    aplicar_estructura();
}

void VistaHoja::ajustar_anchos() {
    Hoja& h = modelo_->hoja();
    // The sheet measures its texts at 72 dpi, in fonts of whole pixels (8 pt: 8 px), and the screen
    // draws each size in its own whole pixels (8 pt at 96 dpi: 11 px, not 10.67): a text may be a
    // few hundredths wider on screen than its measure scaled, and each size's ratio is taken at
    // its widest. A cell's text leaves the style's margins on either side, and the grid's line.
    double px_por_punto = logicalDpiX() / 72.0;
    for (int i = 0; i < h.cantidad_estilos(); ++i) {
        const double puntos = h.estilo_por_indice(i).tamano;
        const int medido = qRound(puntos), en_pantalla = qRound(puntos * logicalDpiX() / 72.0);
        if (medido > 0) px_por_punto = qMax(px_por_punto, double(en_pantalla) / medido);
    }
    const int margenes = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    const QFontMetrics m_titulo(horizontalHeader()->font());
    // the columns shown, measured together in one pass over the rows
    std::vector<int> columnas;
    for (int c = 1; c <= h.columnas(); ++c)
        if (!h.columna_oculta(c) && h.ancho_columna(c) > 0) columnas.push_back(c);
    const std::vector<Hoja::AnchosColumna> necesarios = h.anchos_columnas(columnas);
    for (size_t i = 0; i < columnas.size(); ++i) {
        const int c = columnas[i];
        int ancho = pixeles_ancho(h.ancho_columna(c));
        const double necesario = necesarios[i].todos;
        if (necesario > 0) ancho = qMax(ancho, int(std::ceil(necesario * px_por_punto)) + margenes);
        if (h.tiene_titulos_columnas() && !horizontalHeader()->isHidden())
            ancho = qMax(ancho, m_titulo.horizontalAdvance(h.titulo_columna(c)) + 12);
        if (columnWidth(c - 1) != ancho) setColumnWidth(c - 1, ancho);
    }
}

VistaHoja::~VistaHoja() = default;

void VistaHoja::aplicar_estructura() {
    // Bringing the model up to date announces the new structure, which calls this again: that
    // call has nothing to add to this one (spans, widths and heights would all be worked out twice).
    if (aplicando_) return;
    const QScopedValueRollback<bool> dentro(aplicando_, true);
    Hoja& h = modelo_->hoja();
    modelo_->actualizar();
    clearSpans();
    for (const Rango& u : h.uniones())
        if (u.fila1 <= modelo_->rowCount() && u.columna1 <= modelo_->columnCount())
            setSpan(u.fila1 - 1, u.columna1 - 1, u.fila2 - u.fila1 + 1, u.columna2 - u.columna1 + 1);
    // Headings: the column titles of a list grid (no row numbers), none on a sheet that writes
    // its own titles, the letters and row numbers otherwise.
    if (!h.encabezados_visibles()) {
        horizontalHeader()->hide();
        verticalHeader()->hide();
    } else if (h.tiene_titulos_columnas()) {
        horizontalHeader()->show();
        verticalHeader()->hide();
    }
    if (altos_de_usuario_) verticalHeader()->show();
    for (int c = 1; c <= h.columnas(); ++c) {
        setColumnWidth(c - 1, pixeles_ancho(h.ancho_columna(c)));
        setColumnHidden(c - 1, h.columna_oculta(c));
    }
    ajustar_anchos();
    // (the header repaints once after all the rows' heights: each height set while it paints
    // would look every row's position up again)
    const bool pintaba = verticalHeader()->updatesEnabled();
    verticalHeader()->setUpdatesEnabled(false);
    for (int f = 1; f <= h.filas(); ++f) {
        if (h.alto_fila_fijado(f)) setRowHeight(f - 1, pixeles_alto(h.alto_fila(f)));
        if (h.fila_oculta(f)) setRowHidden(f - 1, true);
        else if (isRowHidden(f - 1)) setRowHidden(f - 1, false);
    }
    verticalHeader()->setUpdatesEnabled(pintaba);
    if (h.filas_fijas() > 0) {
        if (!congelada_) {
            modelo_fijas_ = new ModeloFilasFijas(this);
            modelo_fijas_->setSourceModel(modelo_);
            congelada_ = new QTableView(this);
            congelada_->setModel(modelo_fijas_);
            congelada_->setItemDelegate(new DelegadoHoja(congelada_, true));
            congelada_->setShowGrid(false);
            congelada_->setFocusPolicy(Qt::NoFocus);
            congelada_->horizontalHeader()->hide();
            congelada_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            congelada_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            congelada_->setFrameShape(QFrame::NoFrame);
            congelada_->setStyleSheet(QStringLiteral("QTableView { border-bottom: 1px solid gray; }"));
            viewport()->stackUnder(congelada_);
            connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, congelada_->horizontalScrollBar(), &QAbstractSlider::setValue);
            connect(horizontalHeader(), &QHeaderView::sectionResized, this,
                    [this](int s, int, int n) { congelada_->setColumnWidth(s, n); ubicar_congelada(); });
            connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int s, int, int n) {
                if (s < modelo_fijas_->filas) congelada_->setRowHeight(s, n);
                ubicar_congelada();
            });
        }
        modelo_fijas_->fijar_filas(h.filas_fijas());
        // a hidden row heading takes no room (its size hint measures the numbers of many rows)
        congelada_->verticalHeader()->setFixedWidth(verticalHeader()->isHidden() ? 0 : verticalHeader()->sizeHint().width());
        for (int c = 0; c < modelo_->columnCount(); ++c) {
            congelada_->setColumnWidth(c, columnWidth(c));
            congelada_->setColumnHidden(c, isColumnHidden(c));
        }
        for (int f = 0; f < h.filas_fijas() && f < modelo_->rowCount(); ++f) congelada_->setRowHeight(f, rowHeight(f));
        congelada_->show();
        ubicar_congelada();
    } else if (congelada_) {
        congelada_->hide();
    }
}

void VistaHoja::ubicar_congelada() {
    if (!congelada_ || !congelada_->isVisible()) return;
    int alto = 0;
    for (int f = 0; f < modelo_fijas_->filas && f < modelo_->rowCount(); ++f)
        if (!isRowHidden(f)) alto += rowHeight(f);
    congelada_->verticalHeader()->setFixedWidth(verticalHeader()->width());
    // never beyond the sheet's own area, however tall its frozen rows
    congelada_->setGeometry(frameWidth(), frameWidth() + horizontalHeader()->height(),
                            verticalHeader()->width() + viewport()->width(), qMin(alto, viewport()->height()));
    congelada_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void VistaHoja::paintEvent(QPaintEvent* e) {
    QTableView::paintEvent(e);
    if (!modelo_->hoja().area_color_formulario()) return;
    // the right edge of the last column and the bottom of the last row, as the view draws them
    int derecha = 0, abajo = 0;
    for (int c = horizontalHeader()->count() - 1; c >= 0; --c)
        if (!isColumnHidden(c)) {
            derecha = columnViewportPosition(c) + columnWidth(c);
            break;
        }
    for (int f = verticalHeader()->count() - 1; f >= 0; --f)
        if (!isRowHidden(f)) {
            abajo = rowViewportPosition(f) + rowHeight(f);
            break;
        }
    const QRect v = viewport()->rect();
    QRegion area(v);
    area -= QRect(v.left(), v.top(), qMax(0, derecha - v.left()), qMax(0, abajo - v.top()));
    if (area.isEmpty()) return;
    QPainter p(viewport());
    const QColor fondo = window()->palette().color(QPalette::Window);
    for (const QRect& r : area) p.fillRect(r, fondo);
}

void VistaHoja::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    ubicar_congelada();
}

void VistaHoja::scrollTo(const QModelIndex& i, ScrollHint pista) {
    QTableView::scrollTo(i, pista);
    if (!congelada_ || !congelada_->isVisible() || i.row() < modelo_fijas_->filas) return;
    // a row that ended under the frozen rows is brought below them
    const int alto = congelada_->height();
    while (visualRect(i).top() < alto && verticalScrollBar()->value() > verticalScrollBar()->minimum())
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
}

void VistaHoja::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
    QTableView::currentChanged(actual, anterior);
    if (actual.isValid()) modelo_->hoja().set_celda_actual(actual.column() + 1, actual.row() + 1);
}

void VistaHoja::selectionChanged(const QItemSelection& elegidos, const QItemSelection& quitados) {
    QTableView::selectionChanged(elegidos, quitados);
    const QItemSelection sel = selectionModel()->selection();
    if (sel.isEmpty()) {
        modelo_->hoja().set_seleccion(Rango());
        return;
    }
    Rango r{sel.first().left() + 1, sel.first().top() + 1, sel.first().right() + 1, sel.first().bottom() + 1};
    for (const QItemSelectionRange& i : sel) {
        r.columna1 = qMin(r.columna1, i.left() + 1);
        r.columna2 = qMax(r.columna2, i.right() + 1);
        r.fila1 = qMin(r.fila1, i.top() + 1);
        r.fila2 = qMax(r.fila2, i.bottom() + 1);
    }
    modelo_->hoja().set_seleccion(r);
}

}  // namespace morvel
