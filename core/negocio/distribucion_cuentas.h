// The sharing out of a purchase line's article cost over accounts and cost centres (`art_cc`).
// Only shares whose account exists in the chart of accounts count.
#pragma once

#include <QString>
#include <QStringList>

namespace morvel {

// True when the purchase document has a share of the article; false when not and after a
// failure (shown in the warning box).
bool existe_distribucion_cuenta_articulo(const QString& tipo_doc, const QString& numero, const QString& codprov,
                                         const QString& articulo);

// When the purchase document has no share of the article yet, copies the article's newest
// distribution (the rows of the newest stored date that share its document number) to it,
// dated today. The copy is one unit of work (inside a save, part of the save's): errors reach
// the caller and leave no copied row; nothing is shown.
void copiar_distribucion_cuenta_articulo(const QString& tipo_doc, const QString& numero, const QString& codprov,
                                         const QString& articulo);

// Whether any of the articles has a distribution that copiar_distribucion_cuenta_articulo could
// copy (the database matches the codes as the copy's own read does). Errors reach the caller.
bool alguno_con_distribucion_cuenta(const QStringList& articulos);

// The same for several articles of the document, in their order (an article given again counts
// once): the rows copying them one after another writes. Read in one statement and written in
// one, but for the codes that may be one article to the database (another letter case, accents,
// trailing spaces): those one after another.
void copiar_distribucion_cuenta_articulos(const QString& tipo_doc, const QString& numero, const QString& codprov,
                                          const QStringList& articulos);

}  // namespace morvel
