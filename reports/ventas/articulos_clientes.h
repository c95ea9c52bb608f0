// "Resumen de productos por clientes": for each client, the articles it bought in the chosen
// documents with the quantity, the date of the latest sale and the two latest prices it paid.
// Annulled documents count nowhere and a credit note reduces the quantity; the latest prices come
// from the sales (credit notes aside) up to the end of the period.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosArticulosClientes {
    std::optional<QDate> desde, hasta;  // an open end when empty
    QString tipo_doc;                   // one type; empty: the fiscal types that are not delivery notes nor production orders
    QString codcli;                     // the clients of one internal code; empty: every client
};

struct UltimosPrecios {
    bool hallado = false;
    QDate fecha;
    double actual = 0, anterior = 0;  // the two latest prices; the same when sold once
};

// The latest sale of the article to the client (by its identification type and code) before the
// last day of the period, in the documents the filters choose, whatever their status and the
// start of the period; the date is the line's own.
UltimosPrecios buscar_ultimos_precios(Conexion& c, const FiltrosArticulosClientes& f, const QString& codart, const QString& tipo,
                                      const QString& codigo);

// Builds the report; gives the number of clients written.
int generar_articulos_clientes(Conexion& c, Hoja& h, const FiltrosArticulosClientes& f);

}  // namespace morvel
