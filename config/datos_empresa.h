// The rules of the company form "Organización": writing the company record, the picture,
// the bank-movement account rewrite and the IGTF cost centre, and the small lookups the form
// shows beside its code boxes.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class QComboBox;

namespace morvel {

class Conexion;

// Writes the columns of `valores` (names from the form's own tables) into the single row of
// `empresa`, or adds the row when the table is empty, in one transaction. `foto`, when
// present, replaces the picture. Database errors reach the caller and leave the row as it was.
void guardar_registro_empresa(Conexion& c, const QVariantMap& valores);

// The picture of the logo file: its bytes; nullopt-like invalid QVariant when the path is
// not empty and the file cannot be read (the stored picture is then kept); an empty byte
// array for an empty path (saving without a logo removes the picture).
QVariant foto_logo(const QString& ruta_logo);

// Sets the ledger account of every bank line that pays or charges a document (`numero` not
// Null) of ren_cxp ("C.C CxP:") or ren_cxc ("C.C CxC"), at once, whatever the user's rights on
// the company form. Returns the number of lines changed.
int asignar_cuenta_movimientos_bancos(Conexion& c, bool pagos, const QString& cuenta);

// Sets `igtf_cc` of the company row (Null for none).
void actualizar_centro_costo_igtf(Conexion& c, const QVariant& centro);

// The description of an account of the chart ("NO ESPECIFICADA" when no account has the code;
// read on the connection given).
QString descripcion_cuenta(Conexion& c, const QString& codigo);
// The description of an article; empty when none has that code exactly.
QString descripcion_articulo(Conexion& c, const QString& codigo);
// The cash-box accounts (bank accounts whose `caja` is true).
QStringList codigos_cajas(Conexion& c);

}  // namespace morvel
