// "Reporte de Ventas por Mes": the clients who bought in a period against its months: one row per
// client, one column per calendar month, each cell the client's fiscal sales of the month as a
// quantity, an amount with IVA or an amount without IVA, the client's total and a totals row.
// Annulled documents count nowhere and a credit note subtracts.
#pragma once

#include <QDate>
#include <QString>

namespace morvel {

class Conexion;
class Hoja;

enum class BaseVentasMes { Cantidad = 0, ConIva = 1, SinIva = 2 };

struct FiltrosVentasMes {
    QDate desde, hasta;
    BaseVentasMes base = BaseVentasMes::Cantidad;
    QString tipo_doc;  // one type; empty: every fiscal type that is not a delivery note
    QString codcli;    // one client's internal code; empty: every client
    QString codart;    // one article; empty: every article
};

// The value of a client ("J C1": its type letter, a blank and its code) in the calendar month of `mes`.
double cargar_ventas(Conexion& c, const FiltrosVentasMes& f, const QDate& mes, const QString& cliente);

// Builds the report; gives the clients written.
int generar_ventas_por_mes(Conexion& c, Hoja& h, const FiltrosVentasMes& f);

}  // namespace morvel
