// Article labels for ZPL II label printers, the label-printer formats kept by the user and the
// font names offered to document layouts.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace morvel {

// ---- the label file "codigobarra"
// The three lines of the label of an article code: a Code 39 symbol 100 dots high at 50, 50 dots
// with the code printed under it.
QStringList lineas_etiqueta_codigo_barra(const QString& codigo);
// Where the label file is written: "codigobarra" in the data folder.
QString ruta_etiqueta_codigo_barra();
// For each copy writes the label file (Windows-1252, CR LF, whole or not at all) and sends it
// unchanged to the printer as a raw job through the launcher (lp -d <impresora> -o raw).
// False with `error` at the first failure; the copies already sent stay sent. No copy (0 or
// less) writes and sends nothing.
bool enviar_etiqueta_codigo_barra(const QString& codigo, const QString& impresora, int copias, QString* error = nullptr);

// ---- label-printer formats (`formato_zebra`)
struct FormatoZebra {
    int idz = 0;  // 0: a new format
    QString configz;
    QString formatz;
    int activoz = 0;  // 1: the active format
};
// Every format, the active one first.
QList<FormatoZebra> listar_formatos_zebra();
// Saves a format in one transaction (a new row when `idz` is 0); an active format first clears
// the flag of every other. Throws ErrorBD, leaving nothing changed.
void guardar_formato_zebra(const FormatoZebra& f);

// ---- font names (`fuentes`)
struct FuenteDocumento {
    int fue_id = 0;
    QString fue_tipo;
};
QList<FuenteDocumento> listar_fuentes();
// Renames the font `fue_id`, or adds a font when it is 0; the name as typed. Returns the audit
// action word: "Modificó" or "Registró". Throws ErrorBD.
QString guardar_fuente(int fue_id, const QString& nombre);
// Deletes the font `fue_id` (0 deletes nothing). Throws ErrorBD.
void eliminar_fuente(int fue_id);

}  // namespace morvel
