// Serial numbers of the units of stock-movement lines of serial-tracked articles: one row of
// `seriales` per unit, created blank as many as the line's quantity (rounded, halves to even),
// its serial typed afterwards. The routines keep the names the forms call them by and work alike
// on both back ends.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace morvel {

// One unit of a document, as the registration form lists it.
struct UnidadSerial {
    QDate vence;
    QString mi_tipo_doc, mi_nro_fv, mi_id_tipo, mi_cod_cliente, nombre;
    QString cod_art, mid_desc_art, serial;
    int id_ser = 0;
};
// The units of the lines of movement `mi_id` in the warehouse, article by article.
std::vector<UnidadSerial> consultarSeriales(int mi_id, int almacen);
// The same, each unit handed to `cada` as it is read (a read that fails part way has handed on
// the units before the failure, which it then throws).
void consultarSeriales(int mi_id, int almacen, const std::function<void(const UnidadSerial&)>& cada);

// With id_ser > 0: stores the serial and the date in that unit. With id_ser 0: adds a blank unit
// to line `id_mov` (its article and presentation), created by `usuario`, dated `fecha`.
void registrarSeriales(const QString& serial, const QString& usuario, const QDate& fecha, int id_mov, int id_ser);
// Deletes the unit.
void eliminarSeriales(int id_ser, int, int);

struct LineaSerial {
    int mid_id = 0;
    QString codigo, descripcion;
    double cantidad = 0;
};
// The lines of the movement whose article is tracked by serial number: its flag not 0, or with
// `solo_verdadero` equal to the true value (a flag holding 1 then does not count).
std::vector<LineaSerial> consultarItemsSeriales(int mi_id, int almacen, bool solo_verdadero = false);
// 1 when the line already has units, else 0; a check that fails counts as 1 (no units made for
// the line, nothing said).
int fncExisteId(int id_mov);

// A row of the serial report.
struct FilaReporteSerial {
    QDate mi_fecha;
    QString mi_tipo_doc, mi_nro_fv, mi_id_tipo, mi_cod_cliente;
    QVariant mi_id_trab;
    QString trabajador, cliente, mi_cod_prov, proveedor, mid_desc_art;
    double mid_cantidad = 0;
    int mid_id_mov = 0, mid_cod_alm = 0;
    QString serial;
};
// With a serial: the units carrying it. Otherwise the lines of serial-tracked articles of movements
// dated in the period (an invalid end is open), one row per unit whose serial contains `texto`
// (a line without units is one row with an empty serial).
std::vector<FilaReporteSerial> reporteSeriales(const QString& serial, const QDate& desde, const QDate& hasta, const QString& texto);

// The units a line still lacks: each serial-tracked line of the movement without units gets
// as many blank units as its quantity, dated `fecha`; lines with units keep theirs. One
// transaction. Returns the units created.
int crear_unidades_movimiento(int mi_id, int almacen, const QString& usuario, const QDate& fecha);
// The same for chosen lines (no date).
int crear_unidades_lineas(const std::vector<int>& mid_ids, const QString& usuario);

// Stores every unit's serial and the one date, all or none.
void guardar_seriales(const std::vector<std::pair<int, QString>>& unidades, const QDate& fecha);
// Deletes the units, all or none.
void eliminar_unidades(const std::vector<int>& ids);

}  // namespace morvel
