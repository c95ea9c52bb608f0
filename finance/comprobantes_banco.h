// Bank and cash vouchers (income and expense movements with their accounting lines), their
// annulment and deletion, transfers between the company's accounts and cheque books.
//
// The rules take the connection and the voucher's values and run as one unit of work: a voucher
// with its counters, cheque mark, commissions and IGTF is stored whole or not at all. Questions
// and messages belong to the forms, before or after these calls.
#pragma once

#include "core/negocio/movimientos_dinero.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <array>
#include <vector>

class QObject;

namespace morvel {

class Conexion;

// One accounting line of a voucher.
struct LineaComprobante {
    QString cuenta_contable;  // cc_mov
    QString descripcion;
    double monto = 0;
    QVariant id_cc;  // cost centre, Null for none
    // The document the line pays (advance approvals, collections): type, number, supplier.
    QString tipo_doc;
    QString numero;
    QString codprov;
    QVariant id_trab;  // the worker of a payroll line, Null for none
    int id_registro = 0;  // the stored line's id (0 for a line not stored yet)
};

// A voucher as the voucher form holds it.
struct Comprobante {
    ClaseMovimiento clase = ClaseMovimiento::Ingreso;
    QString cuenta;        // the account that receives (income) or pays (expense)
    QString otra_cuenta;   // banco_egr of an income, banco_ing of an expense; empty on a voucher
    QDate fecha;
    QString forma;         // tipo_mov
    QString numero;        // nro_mov
    QString concepto;      // stored in capitals
    QString beneficiario;  // the name shown
    short tipo_benef = 0;  // 0 client, 1 supplier, 2 worker, 3 other payee
    QString clave_benef;   // the key of that kind; empty for none
    // Read back from a stored header: the kind was Null (then 3), the name was Null, and the key of
    // each kind by position (the client's as "letter code"), empty for a Null column.
    bool tipo_benef_nulo = false;
    bool beneficiario_nulo = false;
    std::array<QString, 4> claves_benef;
    QString observacion;
    QString tipo_dnc, nro_nc;  // the source document of the opener's lines
    bool diferido = false;
    bool recargo = false;  // "Recargo Comisión"
    // the two flags as stored (0 or the dialect's true value; other writers may store 1)
    int diferido_guardado = 0, recargo_guardado = 0;
    int id_benef2 = 0;
    QString beneficiario2;
    int id_obra = 0;
    QString asiento;  // nro_asi of a stored movement: its journal entry, empty while not posted
    std::vector<LineaComprobante> lineas;
    // The user's yes to "¿Confirma Generar IGTF al movimiento?" (expenses only).
    bool generar_igtf = false;
};

double total_comprobante(const Comprobante& v);

// A number as the confirmations and the commission concepts write it: a blank for a sign that is
// not negative, a point before the decimals, no grouping and no zero before the point (" 1500",
// " .3", "-12.5").
QString numero_plano_texto(double v);

// The refusal text of a voucher before it is saved: a field left empty; empty when it may be
// saved. An account the company does not have is refused by the save, where the movement is
// written; the beneficiary's code is not looked up.
QString validar_comprobante(const Comprobante& v);

struct ComprobanteGuardado {
    int id_mov = 0;
    QString comprobante;  // the voucher number as stored ("46" income, "0000000046" expense), or empty
};

// Saves a new voucher as one unit of work: the movement with the next free id, its voucher
// number (the counter "comping" for an income; per account or the counter "compegr" for a cheque
// expense), the cheque marked used, the commissions of a "TR" expense, the IGTF expense. A
// commission or IGTF expense that cannot be written is left out, its failure told in the warning
// box once the voucher is committed; any other failing step leaves nothing and throws ErrorBD.
// `paso`, when given, runs last inside the same unit of work with the new movement's id (what
// the opener writes with the voucher: a failure there leaves no voucher either).
using PasoAlGuardar = std::function<void(Conexion&, int id_mov)>;
ComprobanteGuardado guardar_comprobante(Conexion& c, const Comprobante& v, const PasoAlGuardar& paso = {});

// The expense voucher number: per account ("0000000000"), or the counter "compegr" for a cheque;
// empty otherwise. Call it inside the saving unit of work so that two workstations never share it.
QString numero_comprobante_egreso(Conexion& c, const QString& forma, const QString& cuenta);
// The next cash movement number, taken at once from the counter "corefec" so that two
// workstations never share it: empty when the counter holds no number ("N/A", or none yet). The
// counter keeps the number's value without its leading zeros, and 0 when it held none. One unit
// of work; throws ErrorBD.
QString tomar_numero_efectivo(Conexion& c);

// The expense with the same account, payment form and number, when empresa_dnrob asks for the
// check: its latest date and the sum of its lines (valid() false when there is none).
struct MovimientoRepetido {
    bool existe = false;
    QDate fecha;
    double total = 0;
};
MovimientoRepetido buscar_movimiento_repetido(Conexion& c, const QString& cuenta, const QString& forma,
                                              const QString& numero);

// A stored movement read back. A header that does not exist throws ErrorBD, unless `existe` is
// given: it then answers false and the voucher holds only the lines that name the id (none,
// normally).
Comprobante cargar_movimiento(Conexion& c, ClaseMovimiento clase, int id_mov, QString* comprobante = nullptr,
                              QString* estado = nullptr, bool* existe = nullptr);
// The two reads of cargar_movimiento on their own: the header (without lines) and the lines.
Comprobante cargar_encabezado_movimiento(Conexion& c, ClaseMovimiento clase, int id_mov, QString* comprobante = nullptr,
                                         QString* estado = nullptr, bool* existe = nullptr);
std::vector<LineaComprobante> cargar_renglones_comprobante(Conexion& c, ClaseMovimiento clase, int id_mov);

// Changes a stored voucher that is not posted: the header's date, payment form and number,
// concept (as typed), beneficiary, flags, works, observation and second payee (its account, status,
// voucher numbers and links stay), the lines (replaced, each with its document and worker) and,
// for the other side of a linked pair, its lines scaled so that their sum is the new total. One
// unit of work. Refused (ErrorBD) when the date is not after the last accounting close, when the
// linked movement is posted, and with "Movimiento contabilizado no puede ser modificado" when the
// movement is posted or no longer exists. An unnumbered cheque expense (`comprobante` empty,
// numbering not per account) takes the next "compegr" number; the IGTF expense is written when
// v.generar_igtf: when its writing fails, that alone is undone, the modification is saved all the
// same and the warning box then shows the failure's description.
// A "CH" movement marks its cheque used in the paying account's book: the expense's account, or
// the stored banco_egr of an income (a transfer's source; a plain income marks nothing).
// The audit row ("Actualizó documento ...", module of `formulario`) is written inside the unit.
// Answers the expense voucher number as stored afterwards (empty for an income).
QString modificar_movimiento(Conexion& c, int id_mov, const Comprobante& v, const QString& comprobante = {},
                             const QObject* formulario = nullptr);
// The refusal modificar_movimiento would give, read before anything is asked or written (empty
// when the modification may go ahead); the modification checks again inside its unit of work.
QString validar_modificacion_movimiento(Conexion& c, int id_mov, const Comprobante& v);

// ---- corrections of a stored movement (the form checks the rights and writes the audit row)
// The account of the header only (lines and linked movement unchanged).
void corregir_cuenta_movimiento(Conexion& c, ClaseMovimiento clase, int id_mov, const QString& cuenta);
// The beneficiary of the header: its kind, key columns (those of the other kinds Null) and name.
void corregir_beneficiario_movimiento(Conexion& c, ClaseMovimiento clase, int id_mov, short tipo_benef,
                                      const QString& clave, const QString& nombre);
// The expense voucher number as typed.
void corregir_comprobante_egreso(Conexion& c, int id_mov, const QString& comprobante);
// The beneficiary of a stored transfer: its expense and the income linked to it.
void corregir_beneficiario_transferencia(Conexion& c, int id_egreso, short tipo_benef, const QString& clave,
                                         const QString& nombre);

// ---- annulment and deletion
// The refusal text for annulling or deleting the movement (rights on "02.001", the closes, posted
// movement or posted linked movement); empty when it may go on. The reconciliation question
// belongs to the form (esta_conciliado_movimiento_banco).
QString validar_deshacer_movimiento(ClaseMovimiento clase, int id_mov, const QDate& fecha, bool eliminar);
// Its two halves, for a caller that asks about a reconciled movement between them: the rights
// and the administrative closings of the voucher's date, then the journal entries of the
// movement and of its pair.
QString validar_cierres_deshacer_movimiento(const QDate& fecha);
// The rights alone (read-only unset and the delete right on "02.001").
QString validar_derechos_deshacer_movimiento();
// The same rights on the menu entry whose rights were tested last, whatever it was: the bank
// ledger's annulment and deletions (which look at no closing of the movement's own date; an
// annulment there checks the month of its Hasta date).
QString validar_derechos_eliminar_movimiento();
QString validar_asientos_deshacer_movimiento(ClaseMovimiento clase, int id_mov, const QDate& fecha, bool eliminar);
// The id of the linked movement on the other side, 0 for none.
int movimiento_asociado(Conexion& c, ClaseMovimiento clase, int id_mov);
// Annuls (status "ANULADO", line amounts 0) or deletes the movement in one unit of work: the
// documents it paid reopened, the payroll rows and instalments it paid released, its IGTF
// expense removed and, when `con_asociado`, the linked movement annulled or deleted as well.
void deshacer_movimiento_banco(Conexion& c, ClaseMovimiento clase, int id_mov, bool eliminar, bool con_asociado);
// Deletes the IGTF egress ("TF") that names the egress movement `id_mov`, with its lines.
void borrar_egreso_igtf(Conexion& c, int id_mov);

// ---- transfers between the company's accounts
struct Transferencia {
    QString cuenta_origen;   // the paying account
    QString cuenta_destino;  // the receiving account
    QDate fecha;
    QString forma;   // "EF" when empty (payment-type mode)
    QString numero;
    QString concepto;
    QString beneficiario;
    short tipo_benef = 0;
    QString clave_benef;
    double monto = 0;
    int tp_id = 0;
    double tasa = 0;             // preferencial of the lines
    bool diferido = false;       // both movements
    bool diferido_ingreso = false;  // the income only
    bool recargo = false;
    QString observacion;
    int id_benef2 = 0;
    QString beneficiario2;
    int id_obra = 0;
    QVariant banco_mov;  // the bank id the income names, Null for none
    // Documents the expense pays (advance approval); empty: one line of the amount.
    std::vector<LineaComprobante> documentos;
    // Card commissions of the income: the collection was made by debit or credit card.
    bool tarjeta_debito = false, tarjeta_credito = false;
    bool generar_igtf = false;
};

struct TransferenciaGuardada {
    int id_ingreso = 0;
    int id_egreso = 0;
    QString comprobante;
};

// The refusal text of a transfer before it is saved; empty when it may be saved. `monto_escrito`:
// the amount box holds a text (an amount of 0 may be saved). A payment form is required unless
// a payment type is given (payment-type mode, where both movements take "EF").
QString validar_transferencia(const Transferencia& t, bool monto_escrito = true);
// Stores the transfer as one unit of work: the stored pair of the expense `reemplaza` (when above
// 0) with its IGTF expense removed, the income and expense linked to each other, the card
// commissions of the income, the commissions and IGTF of the expense, the voucher number and the
// cheque mark. A commission or IGTF expense that cannot be written is left out and told once the
// transfer is committed; any other failure leaves everything as it was and throws ErrorBD.
TransferenciaGuardada guardar_transferencia(Conexion& c, const Transferencia& t, int reemplaza = 0);
// The stored transfer of an expense id: none when the expense, its lines or the income linked
// to it are missing.
std::optional<Transferencia> cargar_transferencia(Conexion& c, int id_egreso, int* id_ingreso = nullptr);

// ---- cheque books
// Registers the cheques desde..hasta of the account in one unit of work (nothing for a first
// number above the last); a number already registered rolls the whole series back (ErrorBD).
void generar_serie_cheques(Conexion& c, const QString& cuenta, int desde, int hasta);
struct ChequeLibro {
    int numero = 0;
    bool usado = false;
};
std::vector<ChequeLibro> listar_cheques(Conexion& c, const QString& cuenta, bool con_usados);
// Marks the cheque of the account used (inside the caller's unit of work).
void marcar_cheque_usado(Conexion& c, const QString& cuenta, const QString& numero);

// The cost centres a voucher line may carry: those that belong to a cost-centre type, ordered
// by description.
struct CentroCostoLinea {
    int id = 0;
    QString descripcion;
};
std::vector<CentroCostoLinea> listar_centros_costo_lineas(Conexion& c);

// The account of a payroll line "Apellido Nombre/concept": the worker whose last name, a blank
// and first name are `nombre` gives his cost centre's account, else his cc_pre. No value when
// no worker has that name.
std::optional<QString> cuenta_trabajador_por_nombre(Conexion& c, const QString& nombre);

}  // namespace morvel
