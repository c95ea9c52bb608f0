#pragma once
// Start-up and closing routines that run without a window: the company preparation that
// the splash runs, the company settings load, and the authorisation to leave the program.

#include <QString>
#include <functional>

class QObject;

namespace morvel {

class Conexion;

// Loads the company record's settings (empresa()) from the single row of `empresa`; "No
// Disponible" as the name when the company has no row.
void cargar_ajustes_empresa(Conexion& c);

// Takes the codes of codigos_retirados() out of the catalogue `menu` and of `permisologia`,
// in one unit of work. Returns how many catalogue rows went.
int retirar_codigos_menu(Conexion& c);

// What the splash does: brings the company database to the current schema (start-up
// upgrade), gives the catalogue the menu codes of this program's own windows (and takes out
// those retired), and loads the
// company settings. `aviso` is told of each upgrade statement (the splash repaints on it).
// A connection lost during the upgrade is reported and ends the preparation: false.
bool preparar_empresa(Conexion& c, const std::function<void(const QString& texto, bool pausa)>& aviso = {});

// The notice written to the log after the preparation when the database user may not create the
// triggers that keep the stock balances and the article search text (MariaDB).
QString texto_sin_disparadores();

// The warning shown when the connection is lost while the start-up upgrade runs.
QString texto_conexion_perdida(const QString& paso, const QString& error);

// The closing procedure's first step: a cashier (or any user when the company validates
// cashiers) needs a supervisor key; the approval is audited on `pagina`. False when the
// closing is cancelled ("CLAVE NO VÁLIDA" was shown).
bool autorizar_salida(const QObject* pagina);
// Closes the database connection and ends the program.
void terminar_programa();

}  // namespace morvel
