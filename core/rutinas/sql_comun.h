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
// True when the value is a number or a text that reads as one ("12", " 1.5", "1.234,50").
bool es_numerico(const QVariant& v);
// The posting marker of nro_asi: posted when not Null, not beginning with "Contado"
// and beginning with a digit.
bool es_marca_asiento(const QVariant& nro_asi);

}  // namespace morvel
