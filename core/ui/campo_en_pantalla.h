// The field as the user sees it: the caption of the box or grid column that shows a value, so
// that a refusal of the data layer names what the user typed by the form's own words.
#pragma once

#include <QString>
#include <QVariant>

class QWidget;

namespace morvel {

// The caption of the box or grid column that shows `valor` (a text or a number about to be
// written), looked for in the window the user works in: the windows that hold the focus, from the
// nearest, then the active and the other open windows. A box shows a text when its own text, trimmed,
// is the value or holds it, or the value holds the box's text as its larger part (a save that adds
// to what was typed); a number when its text reads as that number, rounded as boxes show figures.
// The closest of a window's boxes wins: the value itself, then the one that differs by fewer
// characters. The box's caption is caption_de_caja's, a cell's the
// heading of its column. Empty when no box shows the value, or the one that does has no caption,
// and outside the user interface's thread.
QString campo_en_pantalla(const QVariant& valor);

// The caption the user reads for a box: the label whose buddy it is, else the label in front of
// it in its layout (a form layout's label; in a grid the nearest label to its left in its row, past
// other boxes of the same field; in a row of boxes the label before it), without its mnemonic "&"
// and its closing ":". Empty when it has none.
QString caption_de_caja(const QWidget* caja);

}  // namespace morvel
