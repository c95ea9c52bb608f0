// Posting to stock the sales documents of one type and day that have not been posted yet,
// giving a warehouse to their lines that have none.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

struct RenglonSinInventario {
    QString tipo_doc;
    QString numero;
    QString codart;
    QString desc_art;
    double cantidad = 0;
    double precio = 0;
    QString cliente;   // client type letter, a blank and the code
    bool directo = false;
};

// The lines of the type's documents of the day that are not in stock yet, in line order.
// Database errors reach the caller.
std::vector<RenglonSinInventario> renglones_sin_inventario(const QString& tipo, const QDate& dia);

// Posts the documents of the given lines (a document once, whatever number of its lines is
// given) in one transaction: lines without warehouse take `almacen` (lines holding 0 keep it),
// then the document's stock movement dated `dia`. Returns the documents posted. A failure rolls
// everything back and reaches the caller (ErrorBD).
int registrar_inventario_dia(const std::vector<RenglonSinInventario>& marcados, int almacen, const QDate& dia);

}  // namespace morvel
