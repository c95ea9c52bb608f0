// The IGTF payment modalities (table igtf): each with its rate in percent and the payment code
// the fiscal printer expects for it.
#pragma once

#include <QString>
#include <vector>

namespace morvel {

class Conexion;

struct TasaIgtf {
    int id = 0;
    QString descripcion;
    QString codfiscal;
    double porc = 0;
};

// Every modality in the order of id. Database errors reach the caller.
std::vector<TasaIgtf> leer_tasas_igtf(Conexion& c);

// Inserts the modality (id 0) or updates the one with that id; the texts are stored as given.
// Returns the id. Database errors reach the caller.
int guardar_tasa_igtf(Conexion& c, const TasaIgtf& t);

// Deletes the modality; the stored charges of documents that name it are left as they are.
// Database errors reach the caller.
void eliminar_tasa_igtf(Conexion& c, int id);


}  // namespace morvel
