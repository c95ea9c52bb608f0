#include "printing/tickets.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/ui/interfaz.h"

#include <QDate>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace morvel {

namespace {

QString formatear_valor(const QString& v) {
    double x = 0;
    return leer_numero_regional(v, x) ? formatear_numero(x, empresa().formato_numero) : v;
}

// The ticket's page: 7.2 units across the printable width, centimetres down.
class Ticket {
public:
    explicit Ticket(QPainter& p) : p_(p) {
        QPaintDevice* d = p.device();
        ux_ = d ? d->width() / 7.2 : 1;
        uy_ = d ? d->logicalDpiY() / 2.54 : 1;
        fuente_.setFamily(QStringLiteral("Roman 12cpi"));
        tamano(7);
    }
    double y = 1;
    void tamano(double puntos) {
        fuente_.setPointSizeF(puntos);
        p_.setFont(fuente_);
    }
    void negrita(bool b) {
        fuente_.setBold(b);
        p_.setFont(fuente_);
    }
    double ancho(const QString& t) const { return QFontMetricsF(fuente_, p_.device()).horizontalAdvance(t) / ux_; }
    void escribir(double x, const QString& t) {
        const QFontMetricsF fm(fuente_, p_.device());
        p_.drawText(QPointF(x * ux_, y * uy_ + fm.ascent()), t);
    }
    // An amount ending at 7.0.
    void monto(const QString& t) { escribir(7.0 - ancho(t), t); }
    void monto(double v) { monto(formatear_numero(v, empresa().formato_numero)); }
    void linea(const QString& etiqueta, double v) {
        escribir(0.5, etiqueta);
        monto(v);
    }

private:
    QPainter& p_;
    QFont fuente_;
    double ux_ = 1, uy_ = 1;
};

template <class F>
void paso(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

enum class Clase { Recibo, Pedido };

void imprimir_ticket(QPainter& p, Clase clase, const ListaImpresion& encabezado, const ListaImpresion& detalle,
                     const TotalesReciboCobro& t, bool tras_linea_vacia = false) {
    Ticket k(p);
    if (tras_linea_vacia)
        k.y += 0.5;
    // Header list, the closing empty pair included.
    for (size_t i = 0; i < encabezado.size(); ++i) {
        const LineaImpresion& e = encabezado[i];
        paso([&] {
            k.tamano(7);
            if (i == 0) {
                k.negrita(true);
                k.tamano(12);
                k.escribir((7.2 - k.ancho(e.valor.trimmed())) / 2, e.valor);
                k.y += 0.5;
            } else {
                k.negrita(false);
                k.escribir(0.5, e.etiqueta);
                if (clase == Clase::Pedido) {
                    k.escribir(2.3, e.valor.left(50));
                    if (e.etiqueta == QStringLiteral("Envío") && !e.valor.isEmpty()) {
                        k.y += 0.5;
                        k.escribir(2.3, e.valor.mid(50));
                    }
                } else {
                    k.escribir(2.3, e.valor);
                }
            }
            k.y += 0.5;
        });
    }
    k.y += 0.5;
    if (clase == Clase::Recibo) {
        paso([&] {
            k.negrita(true);
            k.y += 0.2;
            k.linea(QStringLiteral("Total PV"), t.total_pv);
            k.y += 1.0;
            k.tamano(7);
            k.negrita(false);
        });
    } else {
        k.tamano(7);
    }
    // Detail list, without its closing empty pair.
    double total = 0;
    for (size_t i = 0; i + 1 < detalle.size(); ++i) {
        const LineaImpresion& d = detalle[i];
        paso([&] {
            if (!d.etiqueta.isEmpty()) {
                k.negrita(false);
                k.escribir(0.5, d.etiqueta);
                k.monto(formatear_valor(d.valor));
                double x = 0;
                if (clase == Clase::Pedido && leer_numero_regional(d.valor, x)) total += x;
            } else {
                if (d.valor.left(6).toUpper() != QLatin1String("CAMBIO")) {
                    k.y += 0.5;
                    k.negrita(true);
                }
                k.escribir(0.5, d.valor);
            }
            k.y += 0.5;
        });
    }
    // Closing block.
    paso([&] {
        k.negrita(true);
        k.tamano(7);
        if (clase == Clase::Recibo) {
            const double descuento = std::fabs(t.monto_descuento);
            if (t.por_pagar > 0) {
                k.y += 0.2;
                k.linea(QStringLiteral("Por Pagar"), t.por_pagar);
                k.y += 0.5;
                k.linea(QStringLiteral("Total Descuento"), -descuento);
                k.y += 0.5;
                k.linea(QStringLiteral("Total a Pagar"), t.por_pagar - descuento);
                k.y += 0.5;
                k.linea(QStringLiteral("Total Abonado"),
                        t.total_abonado > 0 ? t.total_abonado : t.por_pagar - t.saldo_documento - descuento);
                k.y += 0.5;
                k.linea(QStringLiteral("Saldo Documento"), t.saldo_documento);
                k.y += 0.5;
            }
            if (t.saldo_a_favor > 0) {
                k.linea(QStringLiteral("Saldo a Favor"), t.saldo_a_favor);
                k.y += 0.5;
            }
        } else {
            if (int(detalle.size()) - 1 > 2) {
                k.y += 0.2;
                k.linea(QStringLiteral("Totales"), total);
                k.y += 0.5;
            }
            if (total > 0) {
                k.y += 0.2;
                k.linea(QStringLiteral("Total Documento"), total);
                k.y += 0.5;
                k.escribir(0.5, QStringLiteral("APROBADO POR"));
                k.y += 1;
                k.escribir(0.5, QStringLiteral("______________"));
                k.y += 0.5;
                k.escribir(0.5, QStringLiteral("DESPACHADO POR"));
                k.y += 1;
                k.escribir(0.5, QStringLiteral("______________"));
                k.y += 0.5;
                k.escribir(0.5, QStringLiteral("FIRMA SOLICITANTE"));
                k.y += 1;
                k.escribir(0.5, QStringLiteral("________________"));
            }
        }
    });
    paso([&] { k.escribir(0.5, QStringLiteral(".")); });
}

}  // namespace

void agregar_linea_impresion(ListaImpresion& lista, const QString& etiqueta, const QVariant& valor) {
    // a list never started (without its trailing empty line) and a Null value fail to the caller
    if (lista.empty()) throw ErrorBD(QStringLiteral("Subíndice fuera del intervalo"));
    if (valor.isNull()) throw ErrorBD(texto_uso_no_valido_null());
    // A number or a date is stored as the workstation writes it (decimal comma, day first; a
    // date with a time of day gets the time after it).
    const int t = valor.metaType().id();
    QString texto;
    if (t == QMetaType::Double || t == QMetaType::Float) {
        texto = QString::number(valor.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    } else if (t == QMetaType::QDate) {
        texto = valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    } else if (t == QMetaType::QDateTime) {
        const QDateTime d = valor.toDateTime();
        texto = d.date().toString(QStringLiteral("dd/MM/yyyy"));
        if (d.time() != QTime(0, 0)) texto += d.time().toString(QStringLiteral(" hh:mm:ss"));
    } else {
        texto = valor.toString();
    }
    lista.back() = {etiqueta, texto};
    lista.emplace_back();
}

void imprimir_recibo_cobro(QPainter& p, const ListaImpresion& encabezado, const ListaImpresion& detalle,
                           const TotalesReciboCobro& totales, bool tras_linea_vacia) {
    imprimir_ticket(p, Clase::Recibo, encabezado, detalle, totales, tras_linea_vacia);
}

void imprimir_pedido_almacen(QPainter& p, const ListaImpresion& encabezado, const ListaImpresion& detalle) {
    imprimir_ticket(p, Clase::Pedido, encabezado, detalle, {});
}

}  // namespace morvel
