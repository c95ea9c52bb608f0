// Searches and comparisons with text a user typed or a file brought, the same on both back ends.
// Every LIKE runs with the explicit escape character "!" (ESCAPE '!'), so MariaDB's default escape,
// the backslash, is an ordinary character on both. In a user's search text "%" and "_" act as the
// LIKE wildcards and only "!" is escaped; a search for the text as a substring, and a code read
// from the data that must match as written (an account and its sub-accounts), have their "%" and
// "_" escaped too. A text holding a character that the program's text columns cannot hold
// (outside their character set, latin1) cannot be in any of them: its value is bound as Null,
// which matches nothing, instead of making the server refuse to compare it ("Illegal mix of
// collations").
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

// A user's search text for a LIKE ... ESCAPE '!': "!" escaped, its "%" and "_" left as wildcards.
QString escapar_like(const QString& texto);
// A text that must match as written, for a LIKE ... ESCAPE '!': "!", "%" and "_" escaped.
QString escapar_like_literal(const QString& texto);
// The pattern of the texts that contain a user's search text, whose "%" and "_" act as wildcards
// (Null when no column can hold the text).
QVariant patron_contiene(const QString& texto);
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
