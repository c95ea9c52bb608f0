// Consignment documents carried in dollars: their dollar total, the amount paid on them through
// special payments (`abonone`) and non-stock credit notes, the quantities already invoiced or
// returned from their lines, their dollar balance; and the writers of the special payments, of
// their spread over articles (`abonone_art`), of a client's payment spread over several
// documents and of the links of the documents made from a note.
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace morvel {

class Conexion;

// One line of a consignment document with the quantity already taken from it (invoiced on a
// document made from it, or returned). The quantity taken of an article is counted once: it is
// laid over the article's lines in line order, each line taking at most its own quantity and
// the last line of the article what is left.
struct LineaConsignacion {
    QString codart;
    QString desc_art;
    double cantidad = 0;
    double dolar_ref = 0;
    double tomada = 0;
    int almacen = 0;  // the line's warehouse (0 none)
    double pendiente() const { return cantidad - tomada; }
};

// Which linked documents count as taking goods from a consignment document.
enum class TomaConsignacion {
    Todas,         // invoices and returns made from it (not annulled nor processed, `td_pre` set)
    Procesadas,    // those of Todas still tied to it (`dnc` not 0): an unlinked document took nothing
    Devoluciones,  // only returns: credit-note types that move stock and are not fiscal
};

// The lines of a document in line order, with their quantity taken.
std::vector<LineaConsignacion> lineas_consignacion(Conexion& c, const QString& tipo_doc, qlonglong numero,
                                                   TomaConsignacion toma = TomaConsignacion::Todas);

struct EstadoConsignacion {
    double total = 0;      // sum of quantity x dollar reference price
    double abonos = 0;     // special payments, each in absolute value
    double notas = 0;      // credit notes that move no stock, not annulled, in absolute value
    double facturado = 0;  // quantity taken x dollar price; 0 when the total is not above 0
    double abonado() const { return abonos + notas; }
    double saldo() const { return total - abonado() - facturado; }
};

// The four figures of a document.
EstadoConsignacion estado_consignacion(Conexion& c, const QString& tipo_doc, qlonglong numero);
// The invoiced value the special-payment window shows: `facturado` of estado_consignacion, 0 for
// a document whose client or type row is missing.
double facturado_abono_especial(Conexion& c, const QString& tipo_doc, qlonglong numero);
// Its amount paid alone: the special payments and the credit notes that move no stock.
EstadoConsignacion abonado_consignacion(Conexion& c, const QString& tipo_doc, qlonglong numero);

// The lines (with their quantity taken by the linked documents still tied to them) and the
// amount paid of many documents of one type, read a block of documents at a time: for each
// number the figures lineas_consignacion (TomaConsignacion::Procesadas) and
// abonado_consignacion give for it, except that the special payments are added as stored.
// Numbers without lines, payments or notes are missing or hold empty figures.
struct DocumentoConsignacion {
    std::vector<LineaConsignacion> lineas;
    EstadoConsignacion abonado;  // abonos and notas only
};
QHash<qlonglong, DocumentoConsignacion> documentos_consignacion(Conexion& c, const QString& tipo_doc,
                                                                const QList<qlonglong>& numeros);

// ---- special payments
struct AbonoEspecial {
    int id = 0;
    QString fp;
    QString numero;
    QVariant id_banco;
    QDate fecha;
    double monto = 0;
    QString concepto;
    QString tipo_doc;
    qlonglong num_doc = 0;
    double preferencial = 0;
};

// One row of a document's statement: a special payment (editable) or an applied credit note
// that moves no stock. Newest first; identical rows are each listed.
struct FilaEstadoCuenta {
    AbonoEspecial abono;  // for a credit note: id = its number, fp = its type, concepto = the type's name
    bool editable = true;
};
std::vector<FilaEstadoCuenta> estado_cuenta_documento(Conexion& c, const QString& tipo_doc, qlonglong numero);

// The first check a payment fails ("" when it passes): form of payment, number, bank, an amount
// that is a number (of any sign).
QString validar_abono_especial(const AbonoEspecial& a);
// The dollar balance a payment is checked against.
enum class SaldoAbono {
    Documento,   // estado_consignacion: less the payments, the credit notes and what was invoiced
    SoloAbonos,  // the client account's: the dollar total less the special payments as stored
};
// Inserts (id 0) or updates the payment in one unit of work; returns its id. The payment must
// pass the checks. With the document locked, a positive amount above its dollar balance (this
// payment's stored amount left out) throws SaldoExcedido (core/negocio/saldo_documento.h) and
// nothing is saved; a document not carried in dollars has no balance to check.
int guardar_abono_especial(Conexion& c, const AbonoEspecial& a, SaldoAbono saldo = SaldoAbono::Documento);
// Deletes the payment and its spread over articles, in one transaction.
void eliminar_abono_especial(Conexion& c, int id);
// The saved payment, when it exists.
std::optional<AbonoEspecial> leer_abono_especial(Conexion& c, int id);

// ---- spread of a payment over the articles of its document
struct RepartoArticulo {
    QString codart;
    QString desc_art;
    double monto_lineas = 0;  // sum of quantity x dollar price of the article's lines
    double abonar = 0;        // the part of the payment given to the article
};
// One row per article of the paid document, in the order of its first line, with the amount
// already assigned by the payment.
std::vector<RepartoArticulo> reparto_abono(Conexion& c, int id_pago, const QString& tipo_doc, qlonglong numero);
// Replaces the payment's spread in one transaction. Refused (false, nothing written) when the
// amounts add up to more than the payment.
bool guardar_reparto_abono(Conexion& c, int id_pago, double monto_pago, const std::vector<RepartoArticulo>& filas);

// ---- a client's account of documents priced in dollars
struct DocumentoCuentaNe {
    QString tipo_doc;
    qlonglong numero = 0;
    QDate emision;
    double total = 0;
    double abonado = 0;
    QString status;
    QString comentarios;
    double saldo() const { return total - abonado; }
};
// The client's documents with a positive dollar total, emitted within the dates; without
// `todos` only pending ones that still owe something.
std::vector<DocumentoCuentaNe> documentos_cuenta_ne(Conexion& c, const QString& tipo, const QString& codigo,
                                                    std::optional<QDate> desde, std::optional<QDate> hasta, bool todos);
// The payments of one document, newest first.
std::vector<AbonoEspecial> abonos_documento(Conexion& c, const QString& tipo_doc, qlonglong numero);
// Spreads a new payment over the checked documents in their order, each getting at most its
// balance; documents without balance get nothing, and what exceeds the checked balances is not
// recorded. An amount not above 0 writes nothing. Everything in one transaction.
void repartir_abono_documentos(Conexion& c, const AbonoEspecial& datos, const std::vector<DocumentoCuentaNe>& marcados);

// ---- documents made from a note
struct DocumentoAplicado {
    QString tipo_doc;
    qlonglong numero = 0;
    QDate emision;
    double total = 0;
    bool vinculado = true;  // `dnc` not 0
};
// Not annulled documents whose `td_pre`/`nro_pre` name the note; none when the number is not
// a number.
std::vector<DocumentoAplicado> documentos_aplicados(Conexion& c, const QString& tipo_doc, const QString& numero);
// Writes each document's link (-1 linked, 0 unlinked) in one transaction.
void guardar_documentos_aplicados(Conexion& c, const std::vector<DocumentoAplicado>& docs);

}  // namespace morvel
