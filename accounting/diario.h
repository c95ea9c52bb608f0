// The journal writer: the one place of the program that numbers journal entries and inserts,
// releases and removes their rows (enc_asiento, ren_asiento and the entry's currency rows).
// The manual entry form, the closing entries, the journal browser and the automatic posting
// write through it; nothing else inserts journal rows.
//
// Contract:
// - Every routine works on the connection it is given and opens no transaction of its own:
//   the caller runs it inside its unit of work (core/db/unidad_trabajo.h), so that a failure at
//   any step leaves neither a header, nor some lines, nor currency rows. numerar_asiento refuses
//   to run outside a transaction.
// - No routine traps an error or shows a box: a database error (an account that is not in the
//   chart, a lost connection) reaches the caller as ErrorBD.
// - Numbering: id = highest as_id + 1; day number = highest as_dia_asi of the entries dated the
//   same calendar day + 1 (shared by every module); number = date "YYYYMMDD" + "-" + the day
//   number with at least four digits. numerar_asiento takes both under a lock that serialises
//   every writer of the journal until the caller's transaction ends, so two workstations never
//   take the same id or day number. A number is never recomputed when the entry's date changes.
// - The currency rows of every entry are filed under the module "Contabilidad", whatever
//   as_modulo holds (the balance queries look for them there).
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace morvel {

class Conexion;

struct NumeroAsiento {
    int id = 0;
    int dia = 0;
    QString numero;
};

// Highest as_id; 0 for an empty journal.
int ultimo_id_asiento(Conexion& c);
// Highest as_dia_asi of the entries dated on that calendar day (the time of day does not count); 0 when none.
int ultimo_numero_asiento_dia(Conexion& c, const QDate& fecha);
// "YYYYMMDD-0001".
QString formatear_numero_asiento(const QDate& fecha, int dia);
// Locks the journal's numbering for the caller's transaction and takes the next id and day
// number of an entry dated `fecha`. Throws ErrorBD outside a transaction.
NumeroAsiento numerar_asiento(Conexion& c, const QDate& fecha);

// A run of many entries on one connection (the automatic posting). While it lives,
// numerar_asiento takes the lock and reads the highest id once per transaction, and the highest
// day number once per transaction and date, then counts on in memory as the headers are
// inserted: the numbers are the ones the reads would give, since the lock keeps every other
// writer out until the transaction ends. The next transaction (the next unit of work, or the
// same one run again after a conflict) reads them again. Runs do not nest: an inner one does nothing.
class NumeracionLote {
public:
    explicit NumeracionLote(Conexion& c);
    ~NumeracionLote();
    NumeracionLote(const NumeracionLote&) = delete;
    NumeracionLote& operator=(const NumeracionLote&) = delete;

private:
    bool propia_ = false;
};
// Within a NumeracionLote run, the dates the caller is about to number entries of (the batch's
// documents, once read): when numerar_asiento first needs the day number of a date, it reads
// those of every date given and not read yet with it, in one statement of the same per-date
// reads, after taking the lock. Outside a run, or for another transaction, it does nothing.
void anticipar_fechas_asiento(Conexion& c, const std::vector<QDate>& fechas);
// Within a NumeracionLote run, while `diferir` is on, the headers and lines of the entries are
// kept and written many to a statement: when enough are kept, and by escribir_diario_diferido,
// which the caller runs before its transaction commits. What is kept belongs to the current
// transaction (dropped when it rolls back). Entries with currency rows are written at once.
void diferir_escritura_diario(Conexion& c, bool diferir);
void escribir_diario_diferido(Conexion& c);

struct EncabezadoAsiento {
    int id = 0;
    QString numero;
    QString descripcion;
    QDate fecha;
    QString modulo;
    int dia = 0;
    bool cierre = false;
    bool plantilla = false;
    bool reajuste = false;
    // The entry's currency rows go with its header; off for an entry that writes its header and
    // lines only.
    bool monedas = true;
};

// Inserts the header (flags as the dialect's true value or 0; the date alone) and then, with
// `monedas`, the entry's currency rows (registrar_multimonedas_asiento, "Contabilidad", id,
// date; nothing while the company works in one currency).
void insertar_encabezado_asiento(Conexion& c, const EncabezadoAsiento& e);
void insertar_encabezado_asiento(Conexion& c, int id, const QString& numero, const QString& descripcion,
                                 const QDate& fecha, const QString& modulo, int dia);

// Clears the source-document context of the currency service, so that the next entry's
// currency rows take the rates of its date (manual entries and closings have no source).
void sin_documento_origen_monedas();

// One journal line. Only a Null QVariant is written as NULL: an empty bank account stays an
// empty text, 0 works stays 0. The account and the party texts are never NULL (a null text is
// written as ""), so a line without an account is refused by the chart's key.
// A null date is written as NULL (the line then reads as dated on the entry date).
struct RenglonAsiento {
    QString cuenta;
    QString descripcion;
    QString documento;
    double debe = 0;
    double haber = 0;
    int id_asiento = 0;
    QString tipo;
    QString codigo;
    QString codprov;
    QVariant id_cc;
    QVariant id_trab;
    QDate fecha;
    QVariant cc_banco;
    int id_obr = 0;
    QVariant id_ben;
    // The party columns (das_tipo, das_codigo, das_codprov) of a line that names no party: ""
    // (the postings of documents), or left Null as their defaults when set (the closings and
    // the manual entries, which write no party).
    bool partes_por_defecto = false;
};

// Inserts one line; returns its das_registro.
qlonglong insertar_renglon_asiento(Conexion& c, const RenglonAsiento& r);
// Inserts the lines in their order, many in one statement (one round trip to the server).
void insertar_renglones_asiento(Conexion& c, const std::vector<RenglonAsiento>& renglones);

// Numbers and writes a whole entry: e's id, number and day are taken by numerar_asiento
// (e.fecha is the entry date), each line gets the entry id (and the entry date when it has
// none). Returns the numbering. An entry without lines is written as its header alone.
NumeroAsiento escribir_asiento(Conexion& c, EncabezadoAsiento e, std::vector<RenglonAsiento> renglones);

// Undoes the posting of the IGTF charges of the payments of entry `numero`: for every enc_cxp
// payment whose nro_asi is the number, the first posted IGTF movement (tipo_mov "TF", id_igtf
// = the payment's id_mov, nro_asi the number of an existing entry) loses its link, on every
// enc_cxp row that carries it, and that entry is deleted with its lines and currency rows;
// with `todos`, every posted IGTF movement of the payment does. Deleted whatever their date.
void eliminar_asientos_igtf_pago(Conexion& c, const QString& numero, bool todos = false);
// The deletion of a journal entry: the entries of every IGTF charge on its expenses.
inline void eliminar_asientos_igtf_egreso(Conexion& c, const QString& numero) { eliminar_asientos_igtf_pago(c, numero, true); }

// Releases the source documents of entry `numero` of that module, as the table of
// core/negocio/sellos_asiento.h says ("Bancos Egresos" first releases its IGTF charges).
void liberar_documentos_asiento(Conexion& c, const QString& modulo, const QString& numero);

// Removes one entry: releases its documents, deletes the header (its lines go with it) and its
// currency rows. Returns the number and module of the entry removed; `existe` false when no
// header has that id (nothing is written then).
struct AsientoEliminado {
    bool existe = false;
    QString numero;
    QString modulo;
    explicit operator bool() const { return existe; }
};
AsientoEliminado eliminar_asiento_diario(Conexion& c, int id);

}  // namespace morvel
