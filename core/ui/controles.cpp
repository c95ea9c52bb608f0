#include "core/ui/controles.h"

#include "core/entorno.h"
#include "core/numeros.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTreeWidgetItem>

namespace morvel {

QWidget* fila_de_controles(QWidget* padre, std::initializer_list<QWidget*> controles) {
    auto* w = new QWidget(padre);
    auto* capa = new QHBoxLayout(w);
    capa->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controles) {
        c->setParent(w);
        capa->addWidget(c);
    }
    capa->addStretch(1);
    return w;
}

QPushButton* boton_nombre(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* b = control<QPushButton>(padre, nombre);
    b->setText(texto);
    b->setAutoDefault(false);
    return b;
}

void fijar_anchos_columnas(QTableView* grilla, std::initializer_list<double> caracteres) {
    // (a character is the width of the font's digit, as spreadsheet widths count it)
    const int ancho = grilla->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    int c = 0;
    for (double n : caracteres) {
        if (n >= 0) grilla->horizontalHeader()->resizeSection(c, int(n * ancho) + 8);
        ++c;
    }
}

void preparar_grilla_renglones(QTableView* g, int filas, bool ancho_de_titulos) {
    if (!g) return;
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 8);
    QHeaderView* h = g->horizontalHeader();
    const auto alto = [g, h](int n) {
        return h->sizeHint().height() + n * g->verticalHeader()->defaultSectionSize() + 2 * g->frameWidth() +
               g->horizontalScrollBar()->sizeHint().height();
    };
    // a small screen shrinks the grid down to a few rows (it scrolls), never its window's other controls
    g->setMinimumHeight(alto(qMin(filas, kFilasMinimasRenglones)));
    g->setProperty("morvel_alto_preferido", alto(filas));
    if (!g->model() || !ancho_de_titulos) return;
    for (int c = 0; c < g->model()->columnCount(); ++c) {
        if (g->isColumnHidden(c)) continue;
        const int titulo = h->fontMetrics().horizontalAdvance(g->model()->headerData(c, Qt::Horizontal).toString()) + 16;
        if (h->sectionSize(c) < titulo) h->resizeSection(c, titulo);
    }
}

namespace {

constexpr const char* kOfrecida = "morvel_fecha_ofrecida";

// Turns the calendar of an empty picker to today's month each time it opens, with the day the
// picker offers chosen (kOfrecida).
class CalendarioEnHoy : public QObject {
public:
    CalendarioEnHoy(QDateEdit* fecha, QCalendarWidget* calendario) : QObject(calendario), fecha_(fecha), calendario_(calendario) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == calendario_ && evento->type() == QEvent::Show && fecha_ && fecha_->date() <= fecha_->minimumDate()) {
            const QDate d = hoy();
            const auto ofrecida = static_cast<FechaOfrecida>(fecha_->property(kOfrecida).toInt());
            if (ofrecida != FechaOfrecida::MesDeHoy) {
                // chosen without a signal: only Enter or a click hands the day to the picker
                const QSignalBlocker quieto(calendario_);
                calendario_->setSelectedDate(ofrecida == FechaOfrecida::PrimeroDelMes ? QDate(d.year(), d.month(), 1) : d);
            }
            calendario_->setCurrentPage(d.year(), d.month());
        }
        return false;
    }

private:
    QPointer<QDateEdit> fecha_;
    QCalendarWidget* calendario_;
};

}  // namespace

void abrir_calendario_en_hoy(QDateEdit* fecha) {
    if (!fecha || !fecha->calendarPopup()) return;
    QCalendarWidget* calendario = fecha->calendarWidget();
    if (!calendario || calendario->property("morvel_calendario_en_hoy").toBool()) return;
    calendario->setProperty("morvel_calendario_en_hoy", true);
    calendario->installEventFilter(new CalendarioEnHoy(fecha, calendario));
}

void preparar_fecha_opcional(QDateEdit* fecha, const QDate& sin_fecha, FechaOfrecida ofrecida) {
    if (!fecha) return;
    fecha->setProperty(kOfrecida, static_cast<int>(ofrecida));
    fecha->setMinimumDate(sin_fecha);
    fecha->setSpecialValueText(QStringLiteral(" "));
    fecha->setCalendarPopup(true);
    abrir_calendario_en_hoy(fecha);
}

void casilla_en_columna(QTreeWidgetItem* fila, int columna, bool marcada)
{
    fila->setFlags(fila->flags() & ~Qt::ItemIsUserCheckable);
    fila->setText(columna, QString());
    fila->setData(columna, Qt::UserRole, marcada ? 1 : 0);
    fila->setCheckState(columna, marcada ? Qt::Checked : Qt::Unchecked);
}

bool casilla_marcada(const QTreeWidgetItem* fila, int columna)
{
    return fila->data(columna, Qt::UserRole).toInt() != 0;
}

QString leer_texto_celda_grilla(const QAbstractItemView* grilla, int columna, int fila) {
    const QAbstractItemModel* m = grilla ? grilla->model() : nullptr;
    if (!m) return QString();
    return m->data(m->index(fila, columna), Qt::DisplayRole).toString();
}

double leer_numero_celda_grilla(const QAbstractItemView* grilla, int columna, int fila) {
    return numero_estricto(leer_texto_celda_grilla(grilla, columna, fila));
}

}  // namespace morvel
