// Pictures stored in the `foto` column of empresa, articulos and activo_fijo.
#pragma once

#include <QString>
#include <QVariantList>

class QLabel;
class QPixmap;

namespace morvel {

class Recordset;

// Stores the picture file's bytes in `foto` of the row of `tabla` chosen by `condicion`
// (with "?" for `valores`), e.g. ("articulos", "codigo = ?", {codigo}). It writes on the
// session's connection, so inside the caller's transaction. False, with the reason in
// `error`, when the file cannot be read, no row matches or the database refuses.
bool guardar_foto_registro(const QString& archivo, const QString& tabla, const QString& condicion, const QVariantList& valores,
                           QString* error = nullptr);
// Shows the `foto` of the record's current row in the picture control; an empty picture
// leaves the control as it was. Database errors, and bytes that are no picture ("Imagen no
// válida"), reach the caller as ErrorBD.
void mostrar_foto_registro(const Recordset& registro, QLabel* control, const QString& nombre, const QString& no_usado = {});
// Shows the picture enlarged in the picture window (Frmimagen, modal).
void mostrar_foto_ampliada(const QPixmap& foto);

}  // namespace morvel
