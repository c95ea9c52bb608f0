// The classes of the municipal tax on economic activities (table lae): code, activity, rate,
// monthly and annual minimum in tax units and rebate percentage. Article types name their class
// in tipoart.id_lae.
#pragma once

#include <QString>
#include <vector>

namespace morvel {

class Conexion;

struct ClaseLae {
    QString lae_id, lae_des;
    double lae_por = 0, lae_mut = 0, lae_aut = 0, lae_reb = 0;
};

// Every class, in code order. Database errors reach the caller.
std::vector<ClaseLae> leer_clases_lae(Conexion& c);

// Updates the class with that code, or inserts it when there is none (texts as given). One
// transaction. Database errors reach the caller.
void guardar_clase_lae(Conexion& c, const ClaseLae& clase);

// Deletes the class; the article types that name it keep its code. Database errors reach the
// caller.
void eliminar_clase_lae(Conexion& c, const QString& lae_id);

}  // namespace morvel
