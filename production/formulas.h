// Bills of materials (production formulas): one row of enccomponente with its component lines
// in rencomponente. A product may have several bills, told apart by their lot (enc_lote).
#pragma once

#include <QString>
#include <vector>

namespace morvel {

struct RenglonFormula {
    int ren_id = 0;  // 0: a line not saved yet
    QString ren_art;
    QString ren_des;
    int ren_uni = 0;
    double ren_cant = 0;
    bool ren_fijo = false;   // stored as the dialect's True (-1)
    bool ren_merma = false;  // stored as 1 (waste lines are selected with ren_merma = 1)
};

struct Formula {
    int enc_id = 0;  // 0: a new bill
    QString enc_art;
    int enc_maq = 0;
    double enc_cant = 0;
    int enc_uni = 0;
    double enc_hora = 0;
    int enc_min = 0;  // 0 hours, 1 minutes
    QString enc_obser;
    int enc_lote = 0;
    bool enc_batch = false;
    double enc_total = 0;
    int enc_alm = 0;  // discharge warehouse; 0 for none
    bool enc_der = false;
    std::vector<RenglonFormula> renglones;
};

// Saves the bill and its lines in one unit of work and returns its id. A new bill takes the next
// bill id and its product's next lot (whatever enc_lote holds); both are read under the lock of
// the save, so two workstations never take the same. Lines with an empty code or description are
// skipped; lines with an id are updated, the others inserted; no line is deleted. The column
// enc_alm holds no Null (it is NOT NULL where the upgrade added it): no warehouse is stored as 0.
// Errors reach the caller (ErrorBD) and nothing is kept.
int guardar_formula(const Formula& f);
// The bill with its lines (in the order the database returns them); false when there is no
// such bill or its product does not exist. enc_alm reads 0 for Null, 0 or a negative value.
bool cargar_formula(int enc_id, Formula& f);
// Deletes the bill and its lines at once; the production orders and movements that name it keep
// their own lines. Errors reach the caller.
void eliminar_formula(int enc_id);
// Deletes one stored line at once (a line id of 0 deletes nothing).
void eliminar_renglon_formula(int ren_id);

// One formula of the possible production sequences.
struct FilaSecuencia {
    int enc_id = 0;
    QString enc_art;
    QString descripcion;  // the product's description, " / Lote:" and the formula's lot
};
// The formulas that must run before `enc_id`: each formula whose product is a component of it
// (first level, by id), followed by its branch, level by level, each level read in one query.
// Within a level each formula is listed once; one that turns up in several branches or levels is
// listed each time. A formula found among its own formulas above (it consumes its own product,
// directly or further down) is listed but not descended into, so such a bill ends its branch.
std::vector<FilaSecuencia> secuencias_produccion(int enc_id);

}  // namespace morvel
