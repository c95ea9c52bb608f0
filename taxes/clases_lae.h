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

// Number of article types that name the class.
int tipos_articulo_de_clase_lae(Conexion& c, const QString& lae_id);

enum class ResultadoEliminarLae { Eliminada, EnUso };
// Deletes the class unless article types name it (their sales would drop out of the monthly
// return). The check and the deletion run in one transaction. Database errors reach the caller.
ResultadoEliminarLae eliminar_clase_lae(Conexion& c, const QString& lae_id);

}  // namespace morvel
