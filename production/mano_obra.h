// The daily labour records (mano_obra) of a period: the list, the printout sheet and the cost of
// the materials a record consumed.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <functional>
#include <vector>

namespace morvel {

class Hoja;

struct FilaManoObra {
    int mo_id = 0;
    QString mo_status;
    QDate mo_fecha;
    int mo_trab = 0;
    QString trabajador;  // nombre, a blank, apellido
    QVariant mo_maq;     // Null when the record names no machine
    QString maquina;     // the machine's description; "" when none
    double mo_cp = 0;
    double mo_cd = 0;
    QString mo_lote;
    QDate mo_vcto;
    QTime mo_hi;
    QTime mo_hf;
    QString mo_obser;
};

// The records dated from `desde` to `hasta` (both included) whose worker exists, with the status
// `estado` when it is not empty, in the order the database returns them.
std::vector<FilaManoObra> leer_mano_obra(const QDate& desde, const QDate& hasta, const QString& estado = {});
// The same, each record handed to `cada` as it is read (a read that fails part way has handed
// on the records before the failure, which it then throws).
void leer_mano_obra(const QDate& desde, const QDate& hasta, const QString& estado, const std::function<void(const FilaManoObra&)>& cada);

// The printout "Reporte de Mano de Obra": heading rows 1 to 4, the column headings in row 6 and
// one row per record, then the totals row (hours, produced, deviated and net). The hours of a
// record come from horas_trabajadas (a shift past midnight counts through midnight). The company
// logo stands in column 1 from row 2, three rows high.
void llenar_impresion_mano_obra(Hoja& hoja, const std::vector<FilaManoObra>& filas, const QDate& hoy);

// The cost of the materials a labour record consumed: ren_costo over its ren_mod lines; 0 when
// none, and 0 on any failure.
double costo_produccion(int mo_id);

// "Procesar" of the labour list: each pending record of `ids` (others are skipped) becomes a
// stock entry of its article: the good units (produced less deviated) into its warehouse (the
// article's default one, else `terminados`) and the deviated ones into `defectuosos`, valued at
// the cost of its materials per unit produced, with its material lines (ren_mod) as exits
// linked to the entry; the record then carries the entry (mo_id_mov, mo_alm) and the status
// "PROCESADO". One unit of work for every record: a refusal (ErrorBD with the message to show:
// closed month, no warehouse, no article, nothing produced) leaves nothing. Returns the number
// of records processed.
int procesar_mano_obra(const std::vector<int>& ids, int terminados, int defectuosos);

}  // namespace morvel
