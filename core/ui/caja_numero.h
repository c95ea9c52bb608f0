// The boxes of a form where the user types a number (an amount, a quantity, a price, a
// percentage, a rate): a number of more whole digits than the box, the program's other boxes and
// its documents show whole is refused as it is typed.
#pragma once

#include "core/numeros.h"

#include <QString>

#include <initializer_list>

class QLineEdit;

namespace morvel {

struct CajaNumero {
    QLineEdit* caja;
    QString campo;  // the box's caption, for the message
    int digitos = kDigitosEnteros;
};

// A keystroke, a paste or a drop that would leave in the box a number of more whole digits than
// `digitos` (digitos_enteros: the text in the regional form, or the number at the start of a text
// without a comma, as the forms read their boxes) is refused: the box keeps the text it had, and
// the program's warning says "El campo <campo> admite <digitos> dígitos enteros" once the keystroke
// is over. A text that is not a number, an edit that leaves no more whole digits than the box held,
// and whatever the program itself writes in the box (its setText) pass as they are. The box takes
// no other validator.
void limitar_digitos(QLineEdit* caja, const QString& campo, int digitos = kDigitosEnteros);
// The same for several boxes of a form.
void limitar_digitos(std::initializer_list<CajaNumero> cajas);

// A box that shows a figure the program works out (a document's total) is never narrower than
// that figure: however small its window, it shows the whole number, not the end of it.
void mostrar_cifra_entera(QLineEdit* caja);

}  // namespace morvel
