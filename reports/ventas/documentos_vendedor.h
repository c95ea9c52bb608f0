// "Quelvora por Vendedor" (heading "INGRESOS POR CLIENTES"): the sales documents of a period
// seller by seller, each with its total, what was collected on it (receipts plus the credit
// notes applied), its balance and its last collection date; a total row per seller and a grand
// total. An annulled document is listed at 0; a credit note counts negative.
#pragma once

#include <QDate>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosDocumentosVendedor {
    QDate desde, hasta;
    int vendedor = 0;    // one seller's id_trabajador; 0: every seller
    bool todos = false;  // "Todos los Documentos": also non-fiscal documents not turned into another
};

struct TotalesDocumentosVendedor {
    double total = 0, cobrado = 0, saldo = 0;
    int vendedores = 0, documentos = 0;
};

TotalesDocumentosVendedor generar_documentos_vendedor(Conexion& c, Hoja& h, const FiltrosDocumentosVendedor& f);

}  // namespace morvel
