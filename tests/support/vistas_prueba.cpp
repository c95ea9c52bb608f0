#include "tests/support/vistas_prueba.h"

#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/ui/formularios.h"
#include "core/ui/marco_reporte.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace morvel::prueba {

QStringList textos_cortados(const VistaHoja& vista) {
    QStringList r;
    auto& v = const_cast<VistaHoja&>(vista);
    const Hoja& h = v.hoja();
    const QAbstractItemModel* m = v.model();
    for (int f = 1; f <= h.filas(); ++f) {
        if (v.isRowHidden(f - 1)) continue;
        for (int c = 1; c <= h.columnas(); ++c) {
            if (v.isColumnHidden(c - 1) || h.union_en(c, f) || h.estilo(c, f).ajustar) continue;
            const TipoCelda t = h.tipo(c, f);
            if (t == TipoCelda::Vacia || t == TipoCelda::Imagen || t == TipoCelda::Casilla) continue;
            const QString texto = h.texto(c, f);
            const QFont fuente = m->index(f - 1, c - 1).data(Qt::FontRole).value<QFont>();
            int ancho = v.columnWidth(c - 1);
            if (DelegadoHoja::desborda_a_la_derecha(h, c, f))
                for (int k = c + 1; k <= h.columnas() && h.tipo(k, f) == TipoCelda::Vacia && !h.union_en(k, f); ++k)
                    ancho += v.columnWidth(k - 1);
            if (QFontMetrics(fuente, &v).horizontalAdvance(texto) + 4 > ancho)
                r << nombre_celda(c, f) + QLatin1Char(' ') + texto;
        }
    }
    return r;
}

QStringList hijos_fuera_de_vista(const QWidget& ventana) {
    QStringList r;
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&ventana) || w->isWindow()) continue;
        const QWidget* padre = w->parentWidget();
        if (!padre) continue;
        // children of scroll areas and item views move inside their viewport: not counted
        if (padre->objectName() == QLatin1String("qt_scrollarea_viewport")) continue;
        const QRect dentro = padre->rect();
        if (!dentro.contains(w->geometry()) && w->width() > 0 && w->height() > 0) {
            const QString nombre = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            r << nombre + QStringLiteral(" in ") +
                     (padre->objectName().isEmpty() ? QString::fromLatin1(padre->metaObject()->className()) : padre->objectName());
        }
    }
    return r;
}

QString escribir_en_celda(QAbstractItemView& grilla, int fila, int columna, const QString& texto) {
    const QModelIndex i = grilla.model()->index(fila, columna);
    grilla.setCurrentIndex(i);
    grilla.edit(i);
    QWidget* editor = grilla.indexWidget(i);
    if (!editor) return QString();
    const QString clase = QString::fromLatin1(editor->metaObject()->className());
    if (auto* e = qobject_cast<QLineEdit*>(editor)) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
        // the view commits and closes the editor once the key is handled
        QCoreApplication::processEvents();
    }
    return clase;
}

void elegir_en_lista(QComboBox* lista, int i) {
    lista->setCurrentIndex(i);
    emit lista->activated(i);
}

void entrar_en(QWidget* control) {
    QFocusEvent dentro(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &dentro);
}

void salir_de(QWidget* control) {
    QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &fuera);
}

bool otra_ventana_toma_el_foco(QWidget* ventana) {
    QWidget otra;
    otra.setObjectName(QStringLiteral("OtraVentana"));
    otra.resize(160, 80);
    otra.show();
    otra.activateWindow();
    if (!QTest::qWaitForWindowActive(&otra)) return false;
    otra.close();
    ventana->activateWindow();
    return QTest::qWaitForWindowActive(ventana);
}

bool activar_ventana(QWidget& ventana) {
    ventana.show();
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    return QTest::qWaitForWindowActive(&ventana);
}

bool leer_formulario_abierto(const QString& nombre, const std::function<void()>& abrir, const std::function<void(QWidget&)>& leer) {
    bool visto = false;
    // the opener waits in the form's own loop: the form is read from there, then closed
    auto esperando = std::make_shared<bool>(true);
    QTimer::singleShot(0, [&, esperando] {
        if (!*esperando) return;
        QWidget* f = formulario_si_cargado(nombre);
        if (!f || !f->isVisible()) return;
        visto = true;
        leer(*f);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->close();
    });
    abrir();
    *esperando = false;
    return visto;
}

bool fija_en_medio_de_la_pantalla(QWidget& f, const QSize& tam) {
    f.resize(tam);
    f.show();
    const bool fija = !(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) &&
                      (f.windowFlags() & Qt::WindowCloseButtonHint) && f.minimumSize() == tam && f.maximumSize() == tam;
    const bool en_medio = f.screen() && (f.frameGeometry().center() - f.screen()->availableGeometry().center()).manhattanLength() <= 4;
    f.hide();
    return fija && en_medio;
}

}  // namespace morvel::prueba

namespace morvel::prueba {

template <class Caja>
QWidget* foco_tras_ver(MarcoReporte& reporte, QWidget*& control) {
    reporte.show();
    reporte.activateWindow();
    control = reporte.fraSeleccion->findChild<QComboBox*>();
    if (!control) control = reporte.fraSeleccion->findChild<Caja*>();
    if (!control) return nullptr;
    control->setFocus();
    reporte.VerReporte();
    return reporte.focusWidget();
}

QStringList filas_de_filtros(MarcoReporte& reporte) {
    QStringList filas;
    QGridLayout* g = reporte.capa_filtros();
    if (!g) return filas;
    const auto nombre = [](QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w); l && w->objectName().isEmpty()) return l->text();
        return w->objectName();
    };
    for (int f = 0; f < g->rowCount(); ++f) {
        QStringList partes;
        QLayoutItem* anterior = nullptr;
        for (int c = 0; c < g->columnCount(); ++c) {
            QLayoutItem* i = g->itemAtPosition(f, c);
            if (!i || i == anterior || !i->widget() || i->widget()->isHidden()) continue;
            anterior = i;
            QWidget* w = i->widget();
            if (!nombre(w).isEmpty() || !w->layout()) {
                partes << nombre(w);
                continue;
            }
            // a row of several controls under the one label
            for (int k = 0; k < w->layout()->count(); ++k)
                if (QWidget* h = w->layout()->itemAt(k)->widget(); h && !h->isHidden()) partes << nombre(h);
        }
        if (!partes.isEmpty()) filas << partes.join(QLatin1Char(' '));
    }
    return filas;
}

template QWidget* foco_tras_ver<QLineEdit>(MarcoReporte&, QWidget*&);
template QWidget* foco_tras_ver<QDateEdit>(MarcoReporte&, QWidget*&);

}  // namespace morvel::prueba
