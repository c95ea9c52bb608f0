// The web quote: a multi-currency quotation for one client kept in `cotizacion` and
// `ren_cotizacion`, its totals, its save (one transaction), the e-mail request sent to the outside
// document service, and its printed sheet.
#pragma once

#include <QDate>
#include <QString>

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace morvel {

class Hoja;

struct RenglonCotizacion {
    QString codigo;
    QString descripcion;
    double cantidad = 0;
    double precio = 0;
    QString tipoiva;
    double poriva = 0;
    int idrenglon = 0;  // 0: not stored yet
    QString caracteristica;
    // A line of the quote: code and description not blank, price above 0.
    bool califica() const;
    double subtotal() const;  // quantity x price, to two decimals
    double total() const;     // subtotal with its IVA, to two decimals
};

struct Cotizacion {
    int cot_id = 0;
    QDate fecha;
    QDate vence;
    QString tipo, codigo, nombre, razon, tel1, tel2, email, direccion;
    QString comentarios;
    QString status = QStringLiteral("Pendiente");
    QString moneda = QStringLiteral("Bs.");
    QString nota, entrega, capacitacion, condicion;
    std::vector<RenglonCotizacion> renglones;
    std::vector<int> renglones_borrados;  // stored lines removed from the grid, deleted by the next save
};

struct TotalesCotizacion {
    double subtotal = 0;
    double iva = 0;
    double total = 0;
};
// The sums of every grid row (the rows that do not qualify count with their own amounts too).
TotalesCotizacion calcular_totales_cotizacion(const std::vector<RenglonCotizacion>& renglones);

// The captions of the currency: "Sub Total M", "IVA M", "Total M", "Precio M", "Subtotal M", "Total M".
struct RotulosMoneda {
    QString subtotal, iva, total, precio, columna_subtotal, columna_total;
};
RotulosMoneda rotulos_moneda(const QString& moneda);

// The four closing texts of a new quote: the company defaults.
void textos_empresa_cotizacion(Cotizacion& c);

// Loads quote `id`: its lines with the header texts, its status, comments and currency (not its
// stored issue date: the form keeps the one handed over). False when the quote has no lines
// (nothing but the number is then loaded).
bool cargar_cotizacion(int id, Cotizacion& c);

// Saves the quote on screen (with `clonar`, as a new quote whose lines are inserted afresh): the
// header, the qualifying lines and the deletion of the lines removed from the grid, in one
// transaction. Returns the stored number, or 0 when nothing was stored; `mensaje` then holds the
// warning to show ("" when no line qualified). New line keys are taken under a lock so that two
// workstations never take the same one.
int guardar_cotizacion(Cotizacion& c, bool clonar, QString& mensaje);

// The quote number as documents show it ("0000000012").
QString numero_cotizacion(int id);

// The e-mail request of a quote (the members in their order); the send dialog gives recipients,
// subject and message.
nlohmann::ordered_json armar_json_cotizacion(const Cotizacion& c, const TotalesCotizacion& t, const QString& para,
                                             const QString& asunto, const QString& mensaje);
// Posts the request to the e-mail service; the service's message (the reply's second member), or
// an empty text after a failure that was already shown.
QString enviar_cotizacion(const nlohmann::ordered_json& solicitud, bool& ok);

// The printed sheet of the quote (4 columns, the 20-row template, then the lines, totals and texts).
void preparar_marco_cotizacion(Hoja& h);
void imprimir_cotizacion(Hoja& h, const Cotizacion& c, const TotalesCotizacion& t);

}  // namespace morvel
