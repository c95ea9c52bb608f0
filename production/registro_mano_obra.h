// One labour record (mano_obra): which worker did which task for which production order, when,
// with how much rest, what was produced and deviated, on which machine, and the materials the
// work consumed (ren_mod), filled from a formula of the resource article.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <vector>

namespace morvel {

struct MaterialManoObra {
    QString codigo;
    QString descripcion;
    int almacen = 0;  // 0: none chosen (refused on save)
    double cantidad = 0;
    int ubicacion = 0;
    QString lote;
    QDate vencimiento;
    double costo = 0;  // the material's latest entry price per unit
};

struct ManoObra {
    int mo_id = 0;  // 0: a new record
    QDate fecha;
    int trabajador = 0;
    bool trabajador_numerico = true;  // the worker box held a whole number
    int dpto = 0;         // 0: none (the database refuses it)
    QString articulo;     // the resource article; "" for none
    int orden = 0;        // mo_op
    double producida = 0;
    double desviada = 0;
    QString observacion;
    QTime hora_inicio;
    QTime hora_fin;
    int tarea = 0;    // a classification of kind 2
    int formula = 0;  // mo_com; 0 for none
    QString lote;
    QDate fecha_fin;  // mo_vcto; invalid for none
    int maquina = 0;
    double descanso = 0;
    QString estado = QStringLiteral("PENDIENTE");
    std::vector<MaterialManoObra> materiales;
};

// The record with its resource, formula and material lines; false when there is none.
bool cargar_mano_obra(int mo_id, ManoObra& m);
// The checks before saving, in order; the message to show or "". `orden_numerica` and
// `producida_numerica` tell whether those boxes hold numbers.
QString validar_mano_obra(const ManoObra& m, bool orden_numerica, bool producida_numerica);
// Saves the record and replaces its material lines, in one transaction; a material without
// warehouse is refused (ErrorBD) and nothing is written. Returns the record's id.
int guardar_mano_obra(ManoObra& m);
// Deletes the record (its material lines go with it).
void eliminar_mano_obra(int mo_id);
// The materials of formula `enc_id` for `producida` units: each line's quantity times the
// produced quantity, in the article's default warehouse with its purchase location and its
// latest entry price.
std::vector<MaterialManoObra> componentes_formula(int enc_id, double producida);

// The labour records of a production order (FrmDmo).
struct FilaDetalleManoObra {
    int mo_id = 0;
    QDate fecha;
    int trabajador = 0;
    QString nombre;
};
std::vector<FilaDetalleManoObra> detalles_mano_obra(int orden);

}  // namespace morvel
