// The command lines of a saved sales document for the fiscal printer models 1 to 3: client
// header, items with their discounts, closing with the payments, then the spool exchange.
#pragma once

#include <QString>

namespace morvel {

// Digits of an amount for a command field: the value formatted with `mascara`, without its
// separators, padded on the left with zeros to `ancho` (a longer value is kept whole).
QString digitos_fiscales(double valor, const QString& mascara, int ancho);

// The tax-slot code of an item line (models 1 to 3; a credit note uses "d0" to "d3").
QString codigo_tasa_fiscal(const QString& letra, double porcentaje, int modelo, bool nota_credito, bool invertir);

// Resets the command list and the pending discount, then adds the header lines.
void armar_encabezado_fiscal(const QString& tipo, qlonglong numero);
// Adds the item lines (and the discount line of each discounted item).
void armar_renglones_fiscales(const QString& tipo, qlonglong numero);
// Adds the closing lines ("7" for an annulment, else "3"; the discount; the payments) and runs
// the spool exchange. Empties traspaso().fiscal_accion_texto.
void enviar_documento_fiscal(const QString& tipo, qlonglong numero);
// The closing lines only (what enviar_documento_fiscal adds before the exchange).
void cerrar_documento_fiscal(const QString& tipo, qlonglong numero);

}  // namespace morvel
