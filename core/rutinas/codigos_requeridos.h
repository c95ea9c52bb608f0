// The codes a save refers to (client, supplier, document type, article, warehouse, account...),
// checked before anything is written: a missing code names its field, an unknown one names the
// code, on both back ends alike, instead of the database's own refusal of the row.
#pragma once

#include "core/db/conexion.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class QObject;

namespace morvel {

// One code: the key columns of `tabla` it must be found in and the values the save binds to
// them (the last one is the code proper; the ones before it qualify it, as the client's type
// letter does). Missing is an empty or Null last value, and 0 too with `cero_es_vacio` (an id
// that a form leaves 0 when none was chosen); an `opcional` code may be missing and is then
// not looked up.
struct CodigoRequerido {
    QString tabla;
    QStringList columnas;
    QVariantList valores;
    QString falta;       // the message when it is missing ("Debe especificar un cliente")
    QString no_existe;   // the message when no row holds it; "%1" stands for the code as shown
    QString campo;       // objectName of the box that holds it, for the focus (may be empty)
    bool opcional = false;
    bool cero_es_vacio = false;
    QString mostrado;    // the code as messages show it; by default its values joined by " "
};

// The code `nombre` ("cliente", "cuenta contable") with the usual messages:
// "Debe especificar un cliente" and "El cliente "J 12345" no existe" (una / La with `femenino`).
CodigoRequerido codigo_requerido(const QString& nombre, bool femenino, const QString& tabla, const QStringList& columnas,
                                 const QVariantList& valores, const QString& campo = {});
// The same for a code that may be left empty.
CodigoRequerido codigo_opcional(const QString& nombre, bool femenino, const QString& tabla, const QStringList& columnas,
                                const QVariantList& valores, const QString& campo = {});

// The first refusal of a list of codes: its message and the box it names.
struct CodigoRechazado {
    QString mensaje;
    QString campo;
    explicit operator bool() const { return !mensaje.isEmpty(); }
};

// The codes in their order: the first missing or unknown one. Each is looked up as the
// database compares the key (the columns' own collation). Database errors reach the caller.
CodigoRechazado revisar_codigos(Conexion& c, const std::vector<CodigoRequerido>& codigos);
// The code of each line of a grid (`codigos` in row order, rows counted from 1), each distinct
// code looked up once: a missing one "Debe especificar un producto en el renglón 2", an unknown
// one "El producto "X" del renglón 2 no existe". With `omitir_vacios` a line without a code is
// passed over (the save does not write it); the rows in `pasar` (counted from 0) are passed over
// whatever their code.
CodigoRechazado revisar_codigos_renglones(Conexion& c, const QString& nombre, bool femenino, const QString& tabla,
                                          const QString& columna, const QStringList& codigos, const QString& campo = {},
                                          bool omitir_vacios = false, const QSet<qsizetype>& pasar = {});
// The codes most saves share: the document type of a document (tipo_doc; "Debe especificar
// tipo de documento", "El tipo de documento "X" no existe", box cmbtipodoc) and the article of
// each line (articulos; "El producto "X" del renglón 2 no existe").
CodigoRequerido tipo_documento_requerido(const QString& tipo_doc);
CodigoRechazado revisar_articulos_renglones(Conexion& c, const QStringList& codigos, const QString& campo,
                                            bool omitir_vacios = false, const QSet<qsizetype>& pasar = {});
// True when a row of `tabla` holds `valores` in `columnas`.
bool codigo_existe(Conexion& c, const QString& tabla, const QStringList& columnas, const QVariantList& valores);

// The refusal as a plain save throws it, before anything is written: a database error (callers
// that catch ErrorBD show its message) that names the box besides.
class CodigoNoValido : public ErrorBD {
public:
    explicit CodigoNoValido(const CodigoRechazado& r) : ErrorBD(r.mensaje), campo_(r.campo) {}
    QString campo() const { return campo_; }

private:
    QString campo_;
};
// Throws CodigoNoValido for the first refusal of the codes.
void exigir_codigos(Conexion& c, const std::vector<CodigoRequerido>& codigos);
// Throws it for `r` when it is a refusal.
void exigir(const CodigoRechazado& r);
// Shows the refusal in the warning box and puts the focus on its box (enfocar_campo).
void mostrar_rechazo(const CodigoRechazado& r, const QObject* formulario);
void mostrar_rechazo(const CodigoNoValido& e, const QObject* formulario);

// After a refusal has been shown: the focus goes to the child of `formulario` named `campo`,
// when the form has one (nothing happens without a form, as for batch callers).
void enfocar_campo(const QObject* formulario, const QString& campo);

}  // namespace morvel
