#include "core/ui/formularios.h"

#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/ui/tras_guardado.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>

#include <map>

namespace morvel {

namespace {

struct Registro {
    std::map<QString, FabricaFormulario> fabricas;
    QHash<QString, QPointer<QWidget>> instancias;
    QPointer<QMdiArea> area;
    AccionReporte imprimir;
    AccionReporte exportar;
};

Registro& registro() {
    static Registro r;
    return r;
}

}  // namespace

void registrar_formulario(const QString& nombre, FabricaFormulario fabrica) {
    registro().fabricas[nombre] = std::move(fabrica);
}

bool formulario_registrado(const QString& nombre) { return registro().fabricas.count(nombre) > 0; }

QStringList formularios_registrados() {
    QStringList l;
    for (const auto& [n, f] : registro().fabricas) l << n;
    return l;
}

QWidget* formulario_si_cargado(const QString& nombre) { return registro().instancias.value(nombre); }

QWidget* formulario(const QString& nombre) {
    auto& r = registro();
    if (QWidget* w = r.instancias.value(nombre)) return w;
    auto it = r.fabricas.find(nombre);
    if (it == r.fabricas.end()) return nullptr;
    QWidget* w = it->second();
    if (!w) return nullptr;
    if (w->objectName().isEmpty()) w->setObjectName(nombre);
    w->setAttribute(Qt::WA_DeleteOnClose);
    r.instancias.insert(nombre, w);
    return w;
}

bool formulario_cargado(const QObject* f) {
    if (!f) return false;
    for (const auto& p : registro().instancias)
        if (p.data() == f) return true;
    // a form built by its opener rather than by name (the main window among them) is loaded
    // while it exists as a window or inside one of the workspace's windows
    const auto ventanas = QApplication::topLevelWidgets();
    for (const QWidget* w : ventanas) {
        if (w == f) return true;
        if (const QMdiArea* m = w->findChild<QMdiArea*>())
            for (const QMdiSubWindow* sub : m->subWindowList())
                if (sub->widget() == f) return true;
    }
    return false;
}

bool formulario_tiene_control(const QObject* f, const QString& nombre) {
    if (!f) return false;
    const auto hijos = f->findChildren<QObject*>();
    for (const QObject* h : hijos)
        if (h->objectName().compare(nombre, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void fijar_area_mdi(QMdiArea* area) { registro().area = area; }
QMdiArea* area_mdi() { return registro().area; }

namespace {

// The items of a list show their visible text; their hidden code neither shows nor widens the list.
class DelegadoItemVisible : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& valor, const QLocale& local) const override {
        return texto_visible_item(QStyledItemDelegate::displayText(valor, local));
    }
};

}  // namespace

QString texto_visible_item(const QString& texto) {
    const int blancos = int(texto.indexOf(QLatin1String("          ")));
    return blancos < 0 ? texto : texto.left(blancos);
}

void ajustar_columnas_lista(QAbstractItemView* v) {
    if (!v || !v->model()) return;
    QHeaderView* h = nullptr;
    if (auto* t = qobject_cast<QTreeView*>(v)) h = t->header();
    else if (auto* t = qobject_cast<QTableView*>(v)) h = t->horizontalHeader();
    if (!h) return;
    const int maximo = qMax(200, v->width() * 3 / 5);
    for (int c = 0; c < v->model()->columnCount(); ++c) {
        if (h->isSectionHidden(c) || h->sectionSize(c) == 0) continue;
        const int ancho = qMin(qMax(h->sectionSizeHint(c), v->sizeHintForColumn(c)), maximo);
        if (ancho > h->sectionSize(c)) h->resizeSection(c, ancho);
    }
}

namespace {

// Widens a list's columns again when the list gets wider (it may first be laid out narrow).
class ColumnasAlCrecer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
            auto* v = static_cast<QAbstractItemView*>(o);
            QTimer::singleShot(0, v, [v] { ajustar_columnas_lista(v); });
        }
        return false;
    }
};

// Keeps the columns of a list as wide as their titles and the texts shown in them, whenever rows
// come or the list grows (a column never narrows: a width the user set stays).
void seguir_columnas_lista(QAbstractItemView* v) {
    if (!v || !v->model() || v->property("morvel_columnas_ajustadas").toBool()) return;
    v->setProperty("morvel_columnas_ajustadas", true);
    QPointer<QAbstractItemView> vista(v);
    auto ajustar = [vista] {
        if (vista && !vista->property("morvel_ajuste_pendiente").toBool()) {
            vista->setProperty("morvel_ajuste_pendiente", true);
            QTimer::singleShot(0, vista, [vista] {
                if (!vista) return;
                vista->setProperty("morvel_ajuste_pendiente", false);
                ajustar_columnas_lista(vista);
            });
        }
    };
    QAbstractItemModel* m = v->model();
    QObject::connect(m, &QAbstractItemModel::modelReset, v, ajustar);
    QObject::connect(m, &QAbstractItemModel::rowsInserted, v, ajustar);
    QObject::connect(m, &QAbstractItemModel::dataChanged, v, ajustar);
    QObject::connect(m, &QAbstractItemModel::headerDataChanged, v, ajustar);
    QObject::connect(m, &QAbstractItemModel::columnsInserted, v, ajustar);
    v->installEventFilter(new ColumnasAlCrecer(v));
    ajustar_columnas_lista(v);
}

}  // namespace

namespace {

// A report sheet, or a view of its own (the band of its frozen rows, whose columns follow the
// sheet's): the sheet sizes those columns, never the lists' rule.
bool vista_de_hoja(const QAbstractItemView* v) {
    return qobject_cast<const VistaHoja*>(v) || qobject_cast<const VistaHoja*>(v->parentWidget());
}

// What a list (tree or table view) or a report sheet needs beyond its own size hint to show its
// visible columns whole (each list column up to 400 pixels) and, for a sheet or a line grid, its
// rows.
QSize falta_a_lista(QAbstractItemView* v) {
    QHeaderView* h = nullptr;
    QHeaderView* filas = nullptr;
    if (auto* t = qobject_cast<QTreeView*>(v)) h = t->header();
    else if (auto* t = qobject_cast<QTableView*>(v)) {
        h = t->horizontalHeader();
        filas = t->verticalHeader();
    }
    if (!h || !v->model()) return {};
    const bool hoja = qobject_cast<VistaHoja*>(v) != nullptr;
    int ancho = 2 * v->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + v->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (filas && !filas->isHidden()) ancho += filas->sizeHint().width();
    for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c) || h->sectionSize(c) == 0) continue;
        ancho += hoja ? h->sectionSize(c) : qMin(400, qMax(h->sectionSize(c), qMax(h->sectionSizeHint(c), v->sizeHintForColumn(c))));
    }
    // a list that asks for more rows than its size hint holds (a document's line grid)
    int alto = v->property("morvel_alto_preferido").toInt();
    if (hoja && filas) {
        alto = 2 * v->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + v->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
               (h->isHidden() ? 0 : h->sizeHint().height());
        for (int r = 0; r < filas->count() && alto < 2000; ++r)
            if (!filas->isSectionHidden(r)) alto += filas->sectionSize(r);
    }
    const QSize sugerido = v->sizeHint();
    return {qMax(0, ancho - sugerido.width()), qMax(0, alto - sugerido.height())};
}

}  // namespace

void ajustar_tamano_formulario(QWidget* f, const QSize& espacio) {
    if (!f) return;
    // Lists (the report sheets size their own columns).
    for (QAbstractItemView* v : f->findChildren<QAbstractItemView*>()) {
        if (vista_de_hoja(v) || qobject_cast<QComboBox*>(v->parentWidget()) || v->inherits("QListView")) continue;
        if (v->window() != f->window()) continue;  // popups of drop-down lists and the like
        seguir_columnas_lista(v);
    }
    for (QComboBox* c : f->findChildren<QComboBox*>()) {
        int largo = 0;
        for (int i = 0; i < c->count(); ++i) largo = qMax(largo, int(texto_visible_item(c->itemText(i)).size()));
        if (!c->property("morvel_item_visible").toBool()) {
            c->setProperty("morvel_item_visible", true);
            c->setItemDelegate(new DelegadoItemVisible(c));
        }
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(qBound(4, largo + 1, 60));
    }
    if (f->layout()) f->layout()->activate();
    // a window never resized has no size of its own yet (Qt would give it its size hint on show)
    const QSize actual = f->testAttribute(Qt::WA_Resized) ? f->size() : QSize();
    QSize objetivo = actual.expandedTo(f->sizeHint()).expandedTo(f->minimumSizeHint());
    // and as large as its lists and report sheets need to show their columns (and a sheet its rows)
    QSize falta;
    for (QAbstractItemView* v : f->findChildren<QAbstractItemView*>()) {
        if (v->window() != f->window() || !v->isVisibleTo(f) || qobject_cast<QComboBox*>(v->parentWidget()) || v->inherits("QListView") ||
            (vista_de_hoja(v) && !qobject_cast<VistaHoja*>(v)))
            continue;
        falta = falta.expandedTo(falta_a_lista(v));
    }
    if (!actual.isValid()) objetivo += falta;
    else objetivo = objetivo.expandedTo(f->sizeHint() + falta);
    // the title must be readable in the title bar (its buttons take about 120 pixels)
    const QFontMetrics titulo(QApplication::font("QMdiSubWindowTitleBar"));
    objetivo.setWidth(qMax(objetivo.width(), titulo.horizontalAdvance(f->windowTitle()) + 120));
    QSize limite = espacio;
    if (!limite.isValid() || limite.isEmpty()) {
        const QScreen* pantalla = f->screen() ? f->screen() : QGuiApplication::primaryScreen();
        limite = pantalla ? pantalla->availableGeometry().size() : QSize(1280, 800);
    }
    objetivo = objetivo.boundedTo(limite).expandedTo(f->minimumSize());
    f->resize(objetivo);
}

namespace {

// Brings the rows of a form closer together (a small screen): the same controls in less height.
void juntar_filas(QWidget* f) {
    constexpr int kJunto = 2;
    for (QLayout* l : f->findChildren<QLayout*>()) {
        if (auto* g = qobject_cast<QGridLayout*>(l)) g->setVerticalSpacing(qMin(g->verticalSpacing(), kJunto));
        else if (auto* r = qobject_cast<QFormLayout*>(l)) r->setVerticalSpacing(qMin(r->verticalSpacing(), kJunto));
        else if (auto* b = qobject_cast<QBoxLayout*>(l))
            if (b->direction() == QBoxLayout::TopToBottom || b->direction() == QBoxLayout::BottomToTop)
                b->setSpacing(qMin(b->spacing(), kJunto));
    }
    f->updateGeometry();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// A form that closes itself (its own exit, Escape) takes its window with it: the workspace's
// window does not close when the form inside it does, and would stay open and empty. The form's
// close runs first (a question it asks included); once it accepted and the form is hidden or
// gone, the window is closed without asking the form again.
class CierreConFormulario : public QObject {
public:
    CierreConFormulario(QMdiSubWindow* ventana, QWidget* formulario) : QObject(ventana), ventana_(ventana), formulario_(formulario) {
        formulario->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != formulario_ || e->type() != QEvent::Close || entregando_) return false;
        if (cerrado_) {
            e->accept();
            return true;
        }
        QPointer<CierreConFormulario> vivo(this);
        entregando_ = true;
        QCoreApplication::sendEvent(o, e);
        if (!vivo) return true;
        entregando_ = false;
        if (e->isAccepted())
            QTimer::singleShot(0, this, [this] {
                if (!ventana_ || ventana_->isHidden() || (formulario_ && !formulario_->isHidden())) return;
                cerrado_ = true;
                ventana_->close();
            });
        return true;
    }

private:
    QPointer<QMdiSubWindow> ventana_;
    QPointer<QWidget> formulario_;
    bool entregando_ = false;
    bool cerrado_ = false;
};

}  // namespace

void abrir_formulario_hijo(QWidget* f, bool contar) {
    if (!f) return;
    if (contar) contar_uso_formulario(f->objectName(), f->windowTitle(), 0, sistema_uso());
    QMdiArea* area = area_mdi();
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    if (!sub && !f->isVisible()) ajustar_tamano_formulario(f, area ? area->viewport()->size() - QSize(16, 40) : QSize());
    if (area && !sub) {
        sub = area->addSubWindow(f);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        new CierreConFormulario(sub, f);
        // the minimum its layout gave the form as a window of its own (laid out before its opening
        // hid what it does not show) no longer binds it: inside its window the layout keeps it whole
        f->setMinimumSize(0, 0);
        // a new window opens at the top left of the workspace, a step below and to the right of
        // each window already open there, and wholly inside it
        int abiertas = 0;
        for (QMdiSubWindow* otra : area->subWindowList())
            if (otra != sub && otra->isVisible() && !otra->isMaximized() && !otra->isMinimized()) ++abiertas;
        const QSize libre = area->viewport()->size();
        const int paso = 24 * (abiertas % 8);
        sub->move(qMax(0, qMin(paso, libre.width() - sub->width())), qMax(0, qMin(paso, libre.height() - sub->height())));
    }
    if (sub) {
        // a form already open comes forward as it was left (a minimised one is restored)
        if (sub->isMinimized()) sub->showNormal();
        else sub->show();
        f->show();
        // shown, the form may need more room than before (controls its opening showed)
        if (!sub->isMaximized()) {
            // the layouts first learn of the controls the opening showed
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QSize marco = sub->size() - f->size();
            // on a screen too low for it, its rows come closer together
            if (area && f->minimumSizeHint().height() + marco.height() > area->contentsRect().height() - sub->y()) juntar_filas(f);
            const QSize falta = (f->minimumSizeHint() - f->size()).expandedTo(QSize(0, 0));
            // and within the workspace, as far as its smallest size allows
            QSize tam = sub->size() + falta;
            if (area) tam = tam.boundedTo(area->contentsRect().size() - QSize(sub->x(), sub->y()));
            tam = tam.expandedTo(f->minimumSizeHint() + marco);
            if (tam != sub->size()) sub->resize(tam);
        }
        if (area) area->setActiveSubWindow(sub);
        sub->raise();
    } else {
        f->show();
        f->raise();
        f->activateWindow();
    }
    f->setFocus();
}

void fijar_acciones_reporte(AccionReporte imprimir, AccionReporte exportar) {
    registro().imprimir = std::move(imprimir);
    registro().exportar = std::move(exportar);
}

void imprimir_reporte_formulario(QWidget* f) {
    if (!f) return;
    if (registro().imprimir) {
        registro().imprimir(f);
        return;
    }
    // The report grid "fpReporte" (letter case ignored) goes through the print preview.
    for (VistaHoja* v : f->findChildren<VistaHoja*>()) {
        if (v->objectName().compare(QStringLiteral("fpReporte"), Qt::CaseInsensitive) != 0) continue;
        preparar_impresion_hoja(v->hoja());  // the shared print margins and the report page settings
        mostrar_vista_previa_hoja(v->hoja(), f);
        return;
    }
    // a form without a report sheet prints its list
    QAbstractItemView* lista = lista_reporte_formulario(f);
    if (!lista) return;
    if (auto* v = qobject_cast<VistaHoja*>(lista)) {
        preparar_impresion_hoja(v->hoja());
        mostrar_vista_previa_hoja(v->hoja(), f);
        return;
    }
    Hoja hoja;
    hoja_de_lista(*lista, hoja);
    hoja.impresion().nombre_trabajo = f->windowTitle();
    preparar_impresion_hoja(hoja);
    mostrar_vista_previa_hoja(hoja, f);
    if (hoja_impresion() == &hoja) hoja_impresion() = nullptr;
}

void exportar_reporte_formulario(QWidget* f) {
    if (!f) return;
    if (registro().exportar)
        registro().exportar(f);
    else
        exportar_reporte_excel(f);
}

void mostrar_formulario_modal(QWidget* f) {
    if (!f) return;
    const FueraDePasoTrasGuardado propio;
    if (!f->isVisible()) ajustar_tamano_formulario(f);
    if (auto* d = qobject_cast<QDialog*>(f)) {
        QPointer<QDialog> vivo(d);
        ui().ejecutar_modal(*d);
        if (vivo) vivo->close();
        return;
    }
    // A form that is not a dialog: shown application-modal, waiting until it closes; like a
    // dialog, it opens in the middle of the program's window (of the screen when there is none).
    QPointer<QWidget> vivo(f);
    QEventLoop bucle;
    QObject::connect(f, &QObject::destroyed, &bucle, &QEventLoop::quit);
    f->setWindowModality(Qt::ApplicationModal);
    if (f->isWindow() && !f->isVisible() && !f->testAttribute(Qt::WA_Moved)) {
        QRect sobre;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != f && w->isVisible() && w->objectName() == QLatin1String("MdiPrincipal")) sobre = w->geometry();
        if (sobre.isEmpty())
            if (const QScreen* pantalla = f->screen() ? f->screen() : QGuiApplication::primaryScreen()) sobre = pantalla->availableGeometry();
        if (!sobre.isEmpty()) {
            QRect r(QPoint(0, 0), f->size());
            r.moveCenter(sobre.center());
            f->move(qMax(r.left(), sobre.left()), qMax(r.top(), sobre.top()));
        }
    }
    f->show();
    if (vivo && vivo->isVisible()) bucle.exec();
}

bool mostrar_formulario_por_nombre(const QString& nombre, const QString& caption) {
    QWidget* f = formulario_registrado(nombre) ? formulario(nombre) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(caption.isEmpty() ? nombre : caption));
        return false;
    }
    if (!caption.isEmpty()) f->setWindowTitle(caption);
    mostrar_formulario_modal(f);
    return true;
}

void mostrar_existencia_articulo(const QString& codigo, const QDate& fecha) {
    Traspaso& t = traspaso();
    t.fecha_reporte = fecha;
    t.articulo_codigo = codigo;
    t.lista_seleccion_articulo = codigo;
    t.lista_seleccion_modo = 2;
    mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"));
}

void abrir_formulario_registrado(const QString& nombre, const QString& titulo)
{
    if (QWidget* f = formulario(nombre))
        mostrar_formulario_modal(f);
    else
        mostrar_advertencia(mensaje_no_disponible(titulo));
}

QString mensaje_no_disponible(const QString& titulo)
{
    return QStringLiteral("La opción \"%1\" todavía no está disponible en esta versión del programa.").arg(titulo.trimmed());
}

}  // namespace morvel
