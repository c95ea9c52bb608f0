// Receiving notes: goods a supplier delivered, by warehouse and without prices, kept as a
// non-fiscal purchase document (one header in enccompra, one line per article in rencompra).
// Their save with its numbering, their posting into stock, the replacement of their supplier,
// and the invoice lines gathered from ticked notes.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace morvel {

struct FilaCompraDiaria;

inline constexpr const char* kNumeroNuevoNota = "(Nuevo)";

struct RenglonNotaRecepcion {
    int id_renglon = 0;  // 0: a line not stored yet
    QString codart;
    QString desc_art;
    QString tipo_iva;
    double cantidad = 0;
    QVariant almacen;    // warehouse id; Null when none
    QString nombre_almacen;
};

struct NotaRecepcion {
    QString tipo_doc;
    QString numero;  // "(Nuevo)": the next number of the series is given at save
    QString codprov, tipo, codcli, direccion, comentarios;
    QString nombre;  // the supplier's name (read with a stored note)
    QString status = QStringLiteral("PENDIENTE");
    QDate fecha;
    std::vector<RenglonNotaRecepcion> renglones;
    double total() const;
};

// The first refusal of the save, in the order the form checks them; empty when it may be saved.
QString comprobar_nota(const NotaRecepcion& n);

// Writes the note in one transaction: the header (updated, or inserted with the next free
// number of its series when the number reads "(Nuevo)") and each line updated by note and line
// id or inserted. Returns the number stored; failures reach the caller with nothing written.
QString guardar_nota(const NotaRecepcion& n);

// Deletes a stored line of a note at once, by its id (0, a line never stored, deletes nothing).
void eliminar_renglon_nota(int id_renglon);

// Loads a stored note; false when it does not exist. `status` reads "INVENTARIADO" when it has a
// stock movement that is not annulled.
bool cargar_nota_guardada(const QString& tipo, const QString& numero, const QString& codprov, NotaRecepcion& n);

// Checks before posting a note into stock: the refusal text, or empty. `ya_registrado` is set
// (with an empty text) when the note has a movement already, so nothing is to be done.
QString comprobar_inventario_nota(const NotaRecepcion& n, bool& ya_registrado);

// Gives the note's lines to `codprov` in one transaction: the header, its lines (which follow
// their header's key) and its stock movements. False when no such supplier exists.
bool reemplazar_proveedor_nota(const QString& tipo, const QString& numero, const QString& codprov_anterior,
                               const QString& codprov_nuevo);

// The index of the line with that code and description in traspaso().renglones_documento, or -1.
int validar_codigo_art(const QString& codigo, const QString& descripcion);

// "Facturar" of the purchase lists (daily purchases, notes, orders): the lines of the ticked documents whose supplier is
// `codprov`, lines of one code and description merged into the first (quantities added), into
// renglones_documento; the documents into retenciones_documento; the supplier values of the last
// ticked row. Each list keeps one spare element at the end. Errors reach the caller.
void renglones_notas_marcadas(const std::vector<FilaCompraDiaria>& marcadas, const QString& codprov);

// The hand-over of those lines to the purchase form for a new fiscal document ("FI"): no
// document to load, the lines taken from the grid of the opener.
void preparar_compra_con_renglones();

// The quantity of a document still to register: its line quantities less its movement-line
// quantities (annulled movements count nothing).
double verificar(const QString& tipo, const QString& numero, const QString& codprov);

}  // namespace morvel
