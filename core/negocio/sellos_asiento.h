// Where source documents keep the number of the journal entry that posted them: one table of
// link columns per module of the entry, and the value that removing the entry writes back.
// The journal deletion (accounting/diario.h), the journal browser and the posting engine
// release and stamp documents through this table; tiene_asiento_contable_documento
// (core/rutinas/empresa_cierres.h) reads a document's stamp from it.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace morvel {

// The markers of a payment made together with a cash sale or purchase: it is posted inside
// its document's entry, never by the bank posting, and does not count as posted.
inline const QString kContadoVentas = QStringLiteral("Contado ** Ventas");
inline const QString kContadoCompras = QStringLiteral("Contado ** Compras");

struct SelloAsiento {
    QString tabla;
    QString columna;
    QVariant liberacion;  // written back when the entry is removed: Null or a marker text
};

// The links of the entries of a module ("Ventas", "Compras", "Bancos Ingresos", "Bancos Egresos",
// "Nóminas", "Conceptos Especiales", "Depreciación", "Almacenes"), in the order a release writes
// them; empty for "Contabilidad", "Cierre" and any other text. "Bancos Egresos" also releases the
// IGTF charges of its payments (eliminar_asientos_igtf_pago), which this table does not hold.
const QList<SelloAsiento>& sellos_asiento(const QString& modulo);

// The link of the document kinds of tiene_asiento_contable_documento: 1 sale, 2 purchase,
// 3 bank income, 4 bank expense, 5 payroll row, 6 stock movement; an empty table otherwise.
SelloAsiento sello_documento(int clase);

}  // namespace morvel
