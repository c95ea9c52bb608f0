// Searches and comparisons with text a user typed or a file brought, the same on both back ends.
// A LIKE pattern matches the text as written: "!", "%" and "_" are escaped with the explicit escape
// character "!", so MariaDB's default escape (the backslash) is an ordinary character. A text holding
// a character that the program's text columns cannot hold (outside their character set, latin1)
// cannot be in any of them: its value is bound as Null, which matches nothing, instead of making
// the server refuse to compare it ("Illegal mix of collations").
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace morvel {

// "columna LIKE ? ESCAPE '!'"
QString condicion_like(const QString& columna);
// "(c1 LIKE ? ESCAPE '!' OR c2 LIKE ? ESCAPE '!' ...)" with `patron` appended once per column.
QString condicion_like(const QStringList& columnas, const QVariant& patron, QVariantList& valores);

// The text with "!", "%" and "_" escaped for a LIKE ... ESCAPE '!'.
QString escapar_like(const QString& texto);
// The patterns of the texts that contain / begin with `texto` (Null when no column can hold it).
QVariant patron_contiene(const QString& texto);
QVariant patron_comienza(const QString& texto);
// `texto` as a value compared with a text column by "=" (Null when no column can hold it).
QVariant valor_comparable(const QString& texto);
// True when every character of `texto` fits the character set of the program's text columns.
bool cabe_en_columnas(const QString& texto);

// The values of a statement with each text compared by a plain "column = ?" that no text column of
// the program can hold replaced by Null, which matches nothing (the server would refuse the
// comparison: "Illegal mix of collations"). In a statement that writes, only the comparisons after
// its WHERE. Every other value is left as it is. Used by the data layer on MariaDB for every
// statement it runs, so that a typed code with such a character simply finds nothing.
QVariantList valores_comparables(const QString& sql, const QVariantList& valores);

}  // namespace morvel
