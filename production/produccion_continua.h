// The production of a period line by line ("Producción Detallada"): the lines of the entries
// that production writes (runs of an order or a formula, marked production, their adjustments),
// not annulled, outside the warehouses of type 2; and its printout with the hours of each run.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <vector>

namespace morvel {

class Hoja;

struct FiltroContinua {
    QDate desde;
    QDate hasta;
    int trabajador = 0;  // 0: every worker
    QString articulo;    // "": every article
    QString estado;      // "": every status
    int almacen = 0;     // 0: every warehouse
};

struct FilaContinua {
    int mi_id = 0;
    int almacen = 0;
    QDate fecha;
    int trabajador = 0;
    QString nombre;  // nombre, a blank, apellido
    QString codigo;
    QString descripcion;  // the article's
    double producido = 0;  // mid_producido (the list)
    double cantidad = 0;   // mid_cantidad (the printout)
    QDate vencimiento;
    int renglon = 0;  // the movement's first line
    int orden = 0;    // mi_nro_op
    bool orden_nula = true;  // mi_nro_op holds no value
    int formula = 0;  // mi_batch, else the order's formula
    QString uuid;
    QTime hora_inicio;  // invalid when the run has none
    QTime hora_fin;
    QString comentario;
};

// The lines under the filter, by movement and line.
std::vector<FilaContinua> leer_produccion_continua(const FiltroContinua& f);

// The printout "Reporte de Mano de Obra AL <now>": heading, titles in row 6, one row per line
// from row 7 and the totals row (hours, produced, deviated and net). A run without its start or
// end time shows no hours; one past midnight counts through midnight.
void llenar_impresion_continua(Hoja& hoja, const std::vector<FilaContinua>& filas, const QDateTime& ahora);

}  // namespace morvel
