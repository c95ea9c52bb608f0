// The sheet of "Guias de Transportes ": the exit documents of a state in a period (or those of one
// guide number), grouped by transport company, each group with its heading and its packages' total.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace morvel {

class Conexion;
class Hoja;

struct FiltroGuiasTransporte {
    QDate desde, hasta;
    QString transporte;  // the company's supplier code as the list gives it; "" for every company
    QString estado;      // "LISTO PARA DESPACHAR" or "DESPACHADO"
    int guia = 0;        // above 0: the documents of that guide number, whatever their state
};

// Fills the sheet (14 columns; heading rows 1-5, groups from row 6: the company's name, the column
// titles, a row per document with its tick box, each row offering the zones; "Total:" of packages
// under each group). `transporte` receives the text of the company of the group being written (empty
// until the documents are read); `avanzar` is called once per document, false stops the sheet there
// (and the function returns false). Database errors reach the caller.
bool llenar_guias_transporte(Conexion& c, Hoja& h, const FiltroGuiasTransporte& f, QString& transporte,
                             const std::function<bool()>& avanzar = {});

}  // namespace morvel
