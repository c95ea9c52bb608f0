#include "reports/contabilidad/filtros_contables.h"

#include "accounting/mayor_contable.h"
#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/negocio/contabilidad.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/marco_reporte.h"
#include "masters/busqueda_catalogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <utility>

namespace morvel {

namespace {

// The search and the description of an account-code box: `mostrar` shows a description (an
// empty text: none); `foco`, when given, takes the focus once a search has put its code in the box.
class FiltroCajaCuenta : public QObject {
public:
    FiltroCajaCuenta(QLineEdit* codigo, std::function<void(const QString&)> mostrar, QWidget* foco)
        : QObject(codigo), codigo_(codigo), mostrar_(std::move(mostrar)), foco_(foco) {}

    void describir() {
        const QString k = codigo_->text().trimmed();
        if (k.isEmpty()) {
            mostrar_(QString());
            return;
        }
        try {
            if (existe_codigo_plan_cuentas(codigo_->text())) mostrar_(buscar_descripcion_cuenta_contable(k));
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == codigo_ && e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4) {
                codigo_->setText(buscar_en_catalogo(0, codigo_->text()));
                if (foco_) {
                    foco_->setFocus();
                    describir();
                }
                return true;
            }
        }
        return false;
    }

private:
    QLineEdit* codigo_;
    std::function<void(const QString&)> mostrar_;
    QWidget* foco_;
};

void enlazar(QLineEdit* codigo, std::function<void(const QString&)> mostrar, QWidget* foco) {
    auto* f = new FiltroCajaCuenta(codigo, std::move(mostrar), foco);
    codigo->installEventFilter(f);
    al_salir(codigo, [f] { f->describir(); });
}

}  // namespace

VarianteReporte variante_periodo_contable(const QString& nombre, const QString& titulo) {
    return variante_periodo(nombre, titulo, QStringLiteral("Contabilidad"));
}

bool leer_casilla_contable(const QString& clave) {
    return leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegRA"), clave, 0).toInt() != 0;
}

void guardar_casilla_contable(const QString& clave, bool marcada) {
    guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegRA"), clave, marcada ? 1 : 0);
}

QCheckBox* casilla_reporte(QWidget* p, const char* nombre, const QString& texto, bool marcada) {
    auto* c = new QCheckBox(texto, p);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setChecked(marcada);
    return c;
}

QLineEdit* caja_reporte(QWidget* p, const char* nombre, bool solo_lectura) {
    auto* c = new QLineEdit(p);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setReadOnly(solo_lectura);
    return c;
}

QWidget* fila_reporte(QWidget* p, std::initializer_list<QWidget*> controles) {
    auto* w = new QWidget(p);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controles) l->addWidget(c);
    return w;
}

QWidget* fila_moneda_reporte(QWidget* p, QComboBox* moneda, QLineEdit* valor) {
    return fila_reporte(p, {moneda, new QLabel(QStringLiteral("Valor"), p), valor});
}

QList<int> cargar_niveles_reporte(QComboBox* niveles) {
    try {
        return llenar_combo_niveles_cuenta(conexion(), niveles);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    return {};
}

void enlazar_caja_cuenta(QLineEdit* codigo, QLineEdit* descripcion) {
    enlazar(codigo, [descripcion](const QString& t) { descripcion->setText(t); }, descripcion);
}

void enlazar_caja_cuenta(QLineEdit* codigo, QLabel* descripcion) {
    enlazar(codigo, [descripcion](const QString& t) { descripcion->setText(t); }, nullptr);
}

ConversionContable conversion_reporte(QComboBox* moneda, QLineEdit* valor, ReglaValor regla) {
    QString v = valor->text();
    const bool elegida = moneda->currentIndex() > 0;
    MonedaReporte mon = elegida ? moneda_reporte(moneda->currentIndex()) : MonedaReporte{};
    if (!elegida) mon.simbolo = empresa().empresa_id_mon;
    ConversionContable c = conversion_contable(mon, elegida, v);
    valor->setText(v);
    const double n = v.toDouble();
    if (elegida && regla != ReglaValor::Diario && n < 0) {
        // a value that does not count leaves each entry to its own stored rate
        c.modo = ConversionContable::Modo::Tasas;
        c.moneda = mon.id;
    }
    if (!elegida && regla == ReglaValor::Estados && n > 0) {
        c.modo = ConversionContable::Modo::Valor;
        c.valor = n;
        c.multiplica = false;
        c.factor = QStringLiteral("/") + QString::number(n, 'g', 15);
    }
    return c;
}

void abrir_documento_reporte(const QString& documento, const QString& modulo) {
    Traspaso& t = traspaso();
    const bool venta = modulo == QLatin1String("Ventas"), compra = modulo == QLatin1String("Compras");
    // A document text too short for a type, a separator and a number opens nothing.
    if ((!venta && !compra) || documento.size() < 3) return;
    t.documento_tipo = documento.left(2);
    t.documento_numero = documento.mid(3).trimmed();
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    if (venta) {
        t.reporte_origen = false;
        t.reporte_modo = 0;
        const AjustesEmpresa& e = empresa();
        mostrar_formulario_por_nombre(e.empresa_distribuidor != 0 || e.empresa_impresora_fiscal != 0 ? QStringLiteral("FrmVtasD")
                                                                                                     : QStringLiteral("FrmVentas"));
    } else {
        t.renglones_documento.assign(1, RenglonDocumento{});
        contexto_menu().modo_consulta = 0;
        mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
    }
}

int longitud_nivel_elegido(QComboBox* niveles) {
    if (!niveles || niveles->currentIndex() <= 0) return 0;
    return niveles->currentText().right(10).trimmed().toInt();
}

}  // namespace morvel
