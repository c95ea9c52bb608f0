// "Resumen de Ventas": the sales of a period document type by document type: what was invoiced
// (subtotal, IVA, total) with the IVA and ISLR withheld, its cash and credit sales, what was
// collected on those documents by kind of movement, and the total invoiced net of withholdings
// set against the total collected. Only payment or fiscal types count; an annulled document
// counts zero and a credit note subtracts.
#pragma once

#include <QDate>
#include <QString>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosResumenVentas {
    QDate desde, hasta;
    QString tipo_doc;                       // one series; empty: every type
    QString usuario_nombre, usuario_login;  // one user's documents; both empty: every user
};

struct TotalesResumenVentas {
    double facturado = 0, cobrado = 0;
};

// Which documents a withholding sum takes: cash (issued on their due date), credit (issued before
// it) or all.
enum class ModoRetencion { Contado, Credito, Todos };

// The IVA withheld (tiva x porc_ret_iva / 100) on the documents of the type (every type when
// empty) whose IVA withholding date lies in the period; of the user when one is chosen.
double total_retIva(Conexion& c, const FiltrosResumenVentas& f, const QString& tipo, ModoRetencion modo);
// The same for the ISLR withheld (total_islr + total_islr2) by the ISLR withholding date.
double total_retIslr(Conexion& c, const FiltrosResumenVentas& f, const QString& tipo, ModoRetencion modo);

// "Al 05/03/2025" for a single day, else "Desde 01/03/2025 Al 31/03/2025".
QString texto_periodo_resumen(const QDate& desde, const QDate& hasta);

// The tables of the summary's collections read: the receipt lines `r` with their receipt `m` on
// the sales documents `e` of type `t`. SQLite starts from the documents (those of the period are
// few through the index by date), the server from its own choice.
QString desde_cobros_documentos(bool sqlite);

TotalesResumenVentas generar_resumen_ventas(Conexion& c, Hoja& h, const FiltrosResumenVentas& f);

}  // namespace morvel
