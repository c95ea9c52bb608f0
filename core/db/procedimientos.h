#pragma once
// The stored procedures of a company database, called by their names. On MariaDB each routine
// calls the procedure that the start-up list creates (schema/lists/procedimientos.sql); on SQLite
// the program does the same work. IVA_MENSUAL_VTAS and IVA_MENSUAL_CPRAS, which no routine calls,
// exist on MariaDB only.
//
// A routine that changes several rows does it in one transaction. Database errors reach the
// caller as ErrorBD.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace morvel {

class Conexion;

// Keys of a document or movement in `multimonedas`: "Ventas" documents by type and number,
// "Compras" by type, number and supplier, other modules by movement id.
struct ClaveMultimoneda {
    QString modulo;
    QString tipo_doc;
    QString nro_fc;    // purchase document number
    QVariant nro_fv;   // sales document number (int), or null
    QString codprov;
    QVariant id_mov;   // movement or journal entry id (int), or null
};

// Replaces the stored rate of the document or movement in currency `mm_con` (every currency's
// row when it is 0) with one new row.
void registrar_multimonedas(Conexion& c, const ClaveMultimoneda& clave, const QDate& fecha, int mm_con,
                            const QString& mm_fac, double mm_valor);

// Deletes the rows of the document or movement: of currency `mon_id` when it is above 0, of every
// currency when it is 0; nothing when it is negative.
void eliminar_multimonedas(Conexion& c, const ClaveMultimoneda& clave, const QDate& fecha, int mon_id);

struct ValorMultimoneda {
    int mon_id = 0;
    QString mon_des;
    QString mm_fac;
    QString mon_sim;
    double mm_valor = 0;
    double valor = 0;  // the amount converted with the stored rate
};
// The amount `valor` in each currency stored for the document or movement (only `mon_id` when it
// is above 0). "Depreciacion" rows are found by type and number. The currencies come from the
// table `moneda` of the currency database `monedas` (on SQLite, a database attached as "monedas").
QList<ValorMultimoneda> consultarMMValor(Conexion& c, const ClaveMultimoneda& clave, double valor, int mon_id);

// The amount converted with a rate and its conversion word: multiplied when the word is
// exactly "Multiplica" (letter case counts), divided otherwise, unchanged when the rate is not
// above 0. The SQL pieces that convert (fMultimoneda, monto_por_tasa_sql) follow the same rule.
double convertir_multimoneda(double tasa, const QString& palabra, double monto);

struct NivelRecalculo {
    int rec_id = 0;
    QString rec_desc;
    int rec_nivel = 0;
};
// Every level by ascending `rec_nivel` when `id` is 0, otherwise the level `id`.
QList<NivelRecalculo> trae_recalculo(Conexion& c, int id);
// A new level when `id` is 0, otherwise changes level `id`.
void crear_recalculo(Conexion& c, int id, const QString& descripcion, int nivel);

// Changes the payee of the bank egress `id_mov` and of the income movement linked to it: 0 a
// client, 1 a supplier, 2 a worker, 3 another payee. Any other class is refused (ErrorBD) and
// nothing changes.
void actualizar_beneficiario(Conexion& c, int id_mov, int tipo_beneficiario, const QString& tipo, const QString& codcli,
                             const QString& codprov, int trabajador, int otros, const QString& beneficiario);

// The number of sales documents of the client with VAT withheld.
int sp_esConsolidado(Conexion& c, const QString& tipo_cliente, const QString& codigo_cliente);

// Moves every sales invoice numbered from `factura` up by one (their receipts and inventory
// movements with them), leaving `factura` free.
void ActualizarFactura(Conexion& c, int factura);

}  // namespace morvel
