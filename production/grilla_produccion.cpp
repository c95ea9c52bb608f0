#include "production/grilla_produccion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/numeracion.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace morvel {

namespace {

// Watches the view's viewport for the editors it creates, and each editor for Enter.
class ConfirmarEditores : public QObject {
public:
    explicit ConfirmarEditores(VistaHoja* vista) : QObject(vista), vista_(vista) { vista->viewport()->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == vista_->viewport()) {
            if (e->type() == QEvent::ChildAdded) static_cast<QChildEvent*>(e)->child()->installEventFilter(this);
        } else if (e->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(e)->key();
            if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && o->isWidgetType())
                QMetaObject::invokeMethod(vista_, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, static_cast<QWidget*>(o)));
        }
        return false;
    }

private:
    VistaHoja* vista_;
};

}  // namespace

void confirmar_editores_con_enter(VistaHoja* vista) { new ConfirmarEditores(vista); }

std::optional<ArticuloRenglon> elegir_articulo_renglon(Hoja& h, int fila) {
    Traspaso& t = traspaso();
    const QString descripcion = h.texto(2, fila);
    t.busqueda_codigo.clear();
    const QString texto = h.texto(1, fila);
    if (texto.trimmed().isEmpty()) return std::nullopt;
    t.busqueda_texto = texto;
    try {
        const QString unico = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, -1, 0, 0);
        if (!unico.isEmpty()) {
            t.busqueda_codigo = unico;
        } else {
            t.busqueda_tipo = 1;
            mostrar_formulario_por_nombre(QStringLiteral("frmbArt"));
        }
        if (t.busqueda_codigo.isEmpty()) return std::nullopt;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion, cod_uni, cod_alm FROM articulos WHERE codigo = ?"), {t.busqueda_codigo});
        if (rs.eof()) return std::nullopt;
        ArticuloRenglon a{rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion")),
                          rs.texto(QStringLiteral("cod_uni")), rs.texto(QStringLiteral("cod_alm"))};
        if (a.codigo == texto && !descripcion.isEmpty()) return std::nullopt;
        h.escribir_texto(1, fila, a.codigo);
        h.escribir_texto(2, fila, a.descripcion);
        return a;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return std::nullopt;
    }
}

void buscar_articulo_renglon(Hoja& h, int fila, int columna_id_unidad) {
    const std::optional<ArticuloRenglon> a = elegir_articulo_renglon(h, fila);
    if (!a) return;
    bool numero = false;
    const int unidad = a->cod_uni.toInt(&numero);
    if (!numero) return;
    try {
        h.escribir_texto(3, fila, buscar_descripcion_por_id(unidad, QStringLiteral("unidad")));
        h.escribir_texto(columna_id_unidad, fila, QString::number(unidad));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool elegir_producto_caja(QLineEdit* codigo, QLineEdit* descripcion) {
    Traspaso& t = traspaso();
    t.busqueda_tipo = 1;
    t.busqueda_codigo.clear();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    const QString elegido = t.busqueda_codigo.trimmed();
    if (elegido.isEmpty()) return false;
    try {
        codigo->setText(elegido);
        descripcion->setText(descripcion_articulo(elegido));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    return true;
}

}  // namespace morvel
