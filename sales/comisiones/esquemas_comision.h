// Commission schemes ("Ventas" or "Cobranza", measured by quantity, amount or days) with their
// brackets, the article groups of a scheme and the brackets an article carries of its own, the
// commission value per article (cppv) and the dated consultation rates of the clinic line; and
// the one bracket rule every commission report applies.
#pragma once

#include <QDate>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace morvel {

class Conexion;

// One bracket: a range (both bounds included) and its percentage; `id` is ren_id (0 for a row
// not stored yet).
struct RangoComision {
    int id = 0;
    double desde = 0;
    double hasta = 0;
    double porcentaje = 0;
    // A grid row with nothing typed in it.
    bool vacio() const { return desde == 0 && hasta == 0 && porcentaje == 0; }
    // A row of the scheme editor that "Guardar" writes: a lower bound other than 0 and an upper
    // bound above 0.
    bool se_guarda() const { return desde != 0 && hasta > 0; }
    // The bracket rule's test: both bounds included.
    bool contiene(double clave) const { return desde <= clave && clave <= hasta; }
};

// The bracket rule: for each bracket, amount x percentage / 100 when desde <= clave <= hasta,
// else 0. Every bracket is tested on its own, so a key on a bound shared by two brackets pays in
// both, and a key outside every bracket pays nothing.
std::vector<double> comisiones_por_rango(const std::vector<RangoComision>& rangos, double clave, double monto);
// The bracket's column heading: "[desde-hasta]", CR LF, then the percentage and "%"; numbers in
// their plain form with the regional decimal comma ("[1000,5-2000]\r\n3%").
QString encabezado_rango(const RangoComision& r);

// Kinds and bases of a scheme as stored.
constexpr int kComisionVentas = 1;
constexpr int kComisionCobranza = 2;
constexpr int kBaseCantidad = 1;
constexpr int kBaseMontos = 2;
constexpr int kBaseDias = 3;

// A scheme as the reports read it: brackets in ascending lower bound, and the articles that
// carry brackets of their own in it (by article code, in ren_id order).
struct EsquemaComision {
    int id = 0;
    QString descripcion;
    int tipo = 0;
    int base = 0;
    bool activo = false;
    std::vector<RangoComision> rangos;
    std::map<QString, std::vector<RangoComision>> rangos_articulos;
};
// False when no scheme has that id; the brackets stored under the id are read all the same. A
// failure while reading the articles' own brackets ends that reading quietly, with the articles
// read so far. With `fallo_encabezado`, a failure while reading the scheme's own row is not
// thrown: its description goes there and the reading goes on as for a scheme not stored. Other
// errors reach the caller.
bool leer_esquema_comision(Conexion& c, int id, EsquemaComision& e, QString* fallo_encabezado = nullptr);

// ---- the scheme editor
struct EsquemaEditado {
    int id = 0;  // 0: a new scheme
    QString descripcion;
    int tipo = 0;
    int base = 0;
    bool activo = true;
    std::vector<RangoComision> filas;  // the grid rows (empty rows are skipped)
};
// Checks of the editor, in order: "" when the scheme may be saved.
// The next scheme id: the highest stored + 1, 1 when there is none.
qlonglong sig_comision(Conexion& c);
QString validar_esquema(const EsquemaEditado& e);
// Saves the header and its brackets in one unit of work: of the rows that are brackets
// (RangoComision::se_guarda) a stored one is updated and a new one inserted; every other row is
// skipped, a stored bracket emptied in the grid too. A new scheme takes the next free id.
// Returns the scheme id. Errors reach the caller (nothing stays).
int guardar_esquema_comision(Conexion& c, const EsquemaEditado& e);
// Deletes one bracket of a scheme (the Delete key of the bracket grid).
void eliminar_rango_comision(Conexion& c, int ren_id);
// The scheme's brackets in ren_id order.
std::vector<RangoComision> rangos_esquema_por_id(Conexion& c, int esquema);

// ---- article groups and per-article brackets
struct GrupoEsquema {
    QString codigo;
    QString descripcion;
    bool asignado = false;
};
// Every article group ordered by description, marked when assigned to the scheme.
std::vector<GrupoEsquema> grupos_esquema(Conexion& c, int esquema);
// Assigns (true) or removes (false) each group, each group on its own: a group whose statements
// fail keeps what it had and the next group is still saved. Returns the failures' descriptions,
// in the groups' order.
std::vector<QString> guardar_grupos_esquema(Conexion& c, int esquema, const std::vector<std::pair<QString, bool>>& marcas);
// The active articles of a group (code, description), by code.
std::vector<std::pair<QString, QString>> articulos_grupo(Conexion& c, const QString& grupo);
// An article has one set of own brackets, kept by article code alone (each row names the scheme
// bracket it replaces): the forms read, replace and delete it whatever scheme they were opened
// from, and the reports take the rows whose bracket belongs to their scheme.
// The article's own brackets (ren_id order), or, when it has none, the scheme's brackets.
// `propios` tells which.
std::vector<RangoComision> rangos_articulo_esquema(Conexion& c, int esquema, const QString& codart, bool* propios = nullptr);
// Replaces the article's own brackets by the rows, every row as it stands, in one unit of work.
void guardar_rangos_articulo(Conexion& c, const QString& codart, const std::vector<RangoComision>& filas);
// Gives the article back the scheme's brackets (its own rows are deleted).
void quitar_rangos_articulo(Conexion& c, const QString& codart);

// ---- commission per article
// Stores each article's value (row of worker 0), in one unit of work.
void guardar_comision_productos(Conexion& c, const std::vector<std::pair<QString, double>>& valores);

// ---- consultation rates
struct TasaConsulta {
    int tipo = 0;  // -1 "Socio", 0 "Agregado"
    QDate inicio;
    QDate fin;  // null: none
    double consulta = 0;
    double estudio = 0;
};
std::vector<TasaConsulta> tasas_consulta(Conexion& c);
// Updates the rate of that category and start date, or inserts it.
void guardar_tasa_consulta(Conexion& c, const TasaConsulta& t);
void eliminar_tasa_consulta(Conexion& c, int tipo, const QDate& inicio);

}  // namespace morvel
