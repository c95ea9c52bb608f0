// Fixed assets: groups, assets and their schedule of depreciation instalments, the corrections
// of single instalments, the extra months, and an asset made from a payment commitment. Every
// routine takes the connection and plain values; the ones that write several rows run as one
// unit of work (all or nothing). Errors reach the caller as ErrorBD; refusals as ErrorActivo.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <stdexcept>
#include <vector>

namespace morvel {

class Conexion;

// The text kept in nro_asi of an instalment that the automatic posting must leave out.
extern const QString kNoContabilizar;

// A rule refused before anything was written; the text is the message for the user.
class ErrorActivo : public std::runtime_error {
public:
    explicit ErrorActivo(const QString& mensaje);
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// ---- groups
int guardar_grupo_activo(Conexion& c, int id, const QString& descripcion, const QString& debe, const QString& haber);
void eliminar_grupo_activo(Conexion& c, int id);

// ---- schedule dates
// "Semanal", "Quincenal", "Mensual", "Anual" (list positions 0 to 3).
int posicion_modalidad(const QString& periodo);
// How a schedule steps from one instalment to the next.
enum class ReglaCuotas {
    // An asset's own schedule: the modalidad's step; under "Mensual" a start on the last day of a
    // month other than December keeps every later instalment on a month's last day.
    Activo,
    // Monthly from a payment commitment: one calendar month after the previous instalment, the
    // day cut short by a shorter month is kept.
    Mensual,
};
std::vector<QDate> fechas_cuotas(const QDate& inicio, int cantidad, const QString& periodo, ReglaCuotas regla);
// The extra months of a schedule: from month `mes_inicial` to `mes_final` of `anio`, the first on
// `dia` (a day beyond the month's end runs on into the next month), each later one a calendar
// month after the previous.
std::vector<QDate> fechas_meses_adicionales(int anio, int mes_inicial, int mes_final, int dia);

// ---- assets
struct ActivoFijo {
    int grupo = 0;
    QString codigo;
    QString descripcion;
    double monto = 0;
    QDate fecha;  // first instalment ("A Partir")
    int cantidad = 0;
    QString periodo;
    QString debe, haber;
    QDate adquirido;
    QVariant centro_costo;  // null: none
};

// Instalments of the asset carrying an entry number or the exclusion marker.
int cuotas_contabilizadas(Conexion& c, int grupo, const QString& codigo);
// The next proposed code: the highest numeric code of every asset plus 1, seven digits.
QString proponer_codigo_activo();

enum class ResultadoGuardarActivo { Guardado, Contabilizado };
// Writes the asset row (insert when `nuevo`, else update), the picture file when one is given,
// and its whole schedule, in one unit of work. An update of an asset with a posted or marked
// instalment writes only the picture and answers Contabilizado. A quantity of 0 fails the division
// (ErrorBD "División por cero") before anything is written; a negative one saves the asset with
// no instalments.
ResultadoGuardarActivo guardar_activo_fijo(Conexion& c, const ActivoFijo& a, bool nuevo, const QString& foto = {});
// Deletes the asset and all its instalments, posted and marked ones included.
void eliminar_activo_fijo(Conexion& c, int grupo, const QString& codigo);

struct CuotaDepreciacion {
    QDate fecha;
    double monto = 0;
    QVariant nro_asi;
};
std::vector<CuotaDepreciacion> leer_cuotas(Conexion& c, int grupo, const QString& codigo);

// ---- corrections of chosen instalments (by date), each in one unit of work
// Marks as "not to post" / pending again; refused ("Registro no puede ser procesado, ya que se
// encuentra contabilizado") when one of them is posted (or, for marcar_disponibles, is not marked).
void marcar_no_contabilizar(Conexion& c, int grupo, const QString& codigo, const std::vector<QDate>& fechas);
void marcar_disponibles(Conexion& c, int grupo, const QString& codigo, const std::vector<QDate>& fechas);
// Deletes them, posted or marked ones too.
void eliminar_cuotas(Conexion& c, int grupo, const QString& codigo, const std::vector<QDate>& fechas);
void modificar_monto_cuotas(Conexion& c, int grupo, const QString& codigo, const std::vector<QDate>& fechas, double monto);
// Inserts the extra months; a date already in the schedule rolls every one of them back.
int agregar_meses_adicionales(Conexion& c, int grupo, const QString& codigo, int anio, int mes_inicial, int mes_final,
                              int dia, double monto);

// ---- an asset from a payment commitment
struct GeneracionActivo {
    int grupo = 0;
    QString codigo;  // "(Nuevo)" or empty: the next proposed code
    QString descripcion;
    double precio = 0, gasto = 0, total = 0;
    QDate fecha;
    int meses = 0;
    QString debe, haber;
    bool asiento_inicial = false;
    QDate fecha_asiento;
};
struct ActivoGenerado {
    QString codigo;
    int asiento_id = 0;  // 0: no entry
    QString asiento_numero;
};
// The initial journal entry (when asked), the asset row and one instalment per month, in one unit
// of work; entry and code are numbered inside it.
ActivoGenerado generar_activo_fijo(Conexion& c, const GeneracionActivo& g);

}  // namespace morvel
