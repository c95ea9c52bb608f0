// The month closings of `cierre_adm` as the closings window keeps them.
#pragma once

#include <QDate>
#include <vector>

namespace morvel {

struct CierreAdm {
    int id = 0;
    QDate fecha;
    bool activo = true;    // administrative work open
    bool contable = true;  // accounting work open
};

// Every closing, newest date first. Throws ErrorBD.
std::vector<CierreAdm> leer_cierres_adm();

// Saves the two flags of each closing (-1 open, 0 locked) in one transaction. Throws ErrorBD
// (nothing is changed then).
void guardar_flags_cierres(const std::vector<CierreAdm>& cierres);

// Creates a closing on that date with both kinds of work open and writes the audit row
// "Registró el cierre administrativo con fecha DD/MM/YYYY". Throws ErrorBD.
void crear_cierre_administrativo(const QDate& fecha);

// Deletes the closing. Throws ErrorBD.
void eliminar_cierre_adm(int id);

}  // namespace morvel
