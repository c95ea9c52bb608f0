// Small pieces shared by the lookup routines.
#pragma once

#include <QString>
#include <QVariant>

namespace morvel {

// " FOR UPDATE" when the session works on MariaDB inside a transaction (a read of the
// highest number then sees, and holds, what other workstations committed); else empty.
QString bloqueo_lectura();
// "SELECT <first-row piece> resto <first-row piece>" with the session's dialect.
QString primera_fila(const QString& resto);
// True when the value is a number or a text that reads as one ("12", " 1.5", "1.234,50", and
// ",50" as the company's masks write an amount below one).
bool es_numerico(const QVariant& v);
// The posting marker of nro_asi: posted when not Null, not beginning with "Contado"
// and beginning with a digit.
bool es_marca_asiento(const QVariant& nro_asi);
// A document's amount as the sums of sales and purchases count it, in SQL: 0 when the document
// is annulled (`estado` = 'ANULADO'), minus its size when its type is a credit note (`nota_credito`
// not 0), the amount as stored, sign included, otherwise.
QString cifra_contada_sql(const QString& expresion, const QString& estado, const QString& nota_credito);
// A text column to order by as SQLite holds and compares it with COLLATE BINARY, on either back
// end alike: byte by byte in UTF-8, trailing blanks counting (MariaDB's tables are latin1, whose
// bytes from 0x80 to 0x9F are letters and signs beyond Latin-1: the column is taken as UTF-8 first).
QString orden_por_bytes(const QString& columna, bool sqlite);
// As the text columns compare it (core/db/cotejo.h, the same on both back ends), texts the
// comparison takes as equal byte by byte (orden_por_bytes).
QString orden_por_cotejo(const QString& columna, bool sqlite);

}  // namespace morvel
