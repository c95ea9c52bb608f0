// Rights by menu code, the finer rights of the opened form, use counting for the
// most-used list, the audit row and the supervisor-key lookup.
#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace morvel {

class Conexion;

// The last menu code tested (tiene_permiso sets it; tiene_permiso_accion reads it).
QString& menu_codigo_actual();
// The module text of the last audit row.
QString& auditoria_modulo();

// The rights key "tipo;codigo" split at ";". False when it has no ";".
bool separar_clave_derechos(const QString& tipo_codigo, QString& tipo, QString& codigo);

// True when `permisologia` has a row for men_id and the user of the rights key; false for a key
// without ";" or when the row cannot be read (a database failure is logged, nothing is shown).
bool tiene_permiso(Conexion& c, const QString& tipo_codigo, const QString& men_id);
// The same for the logged-in user; also stores men_id in menu_codigo_actual().
bool tiene_permiso(const QString& men_id);

// Finer rights: kinds 0-3 the flags lectura, incluir, modificar, eliminar of the
// `permisologia` row of menu_codigo_actual(); kinds 4-9 the flags inventario, alerta_inv,
// pagos, mod_cv, pedido, avanzado of the user's own `vendedores` row, found by its key
// (tipo, codigo). 0 for no row, a kind outside 0-9 or a row that cannot be read (a database
// failure is logged, nothing is shown); so permiso_escritura refuses then too.
short tiene_permiso_accion(Conexion& c, const QString& tipo_codigo, const QString& men_id, int clase);
short tiene_permiso_accion(int clase);
// The write right of a form on its own menu code (not the last one tested): false when the
// logged-in user lacks the right of `clase` (1 incluir, 2 modificar, 3 eliminar), or has no row
// for the code, or, with `solo_lectura_rechaza`, is read-only there (kind 0).
bool permiso_escritura(const QString& men_id, int clase, bool solo_lectura_rechaza = true);

// Adds one use of a form to `mas_usados` for the login; inserts the row on the first use. The
// update and the insert are one unit of work (inside a transaction, part of it). Failures end
// it silently.
void contar_uso_formulario(Conexion& c, const QString& login, const QString& formulario, const QString& nombre,
                           short modal, const QString& sistema);
// The same for the login saved at the last successful login (Corvina/RegDsn/Usr).
void contar_uso_formulario(const QString& formulario, const QString& nombre, short modal, const QString& sistema);

// The system name of the use counts: "Administrativo" when the application carries the
// program's own title (kTituloPrograma), else "Personal".
QString sistema_uso();

// The module of an audit row for a form whose Tag is `tag`: "Movimientos" when it holds
// the digit 0, else the tag itself.
QString modulo_auditoria(const QString& tag);
// Inserts one row into `trab_auditoria` (user, workstation address, action, module, today's
// date, time "HH:MM"). The form's Tag is its dynamic property "Tag". Inside a transaction
// (the audit row of a save) the row belongs to it. A failing insert writes no row, shows
// nothing and leaves a warning in the log; the caller's work goes on (a lost connection or a
// lock conflict still keeps the caller's transaction from being committed).
void registrar_auditoria(Conexion& c, const QString& usuario, const QString& accion, const QString& modulo);
// The audit rows of several actions of one user and module, in their order, at one moment,
// written many to a statement (a batch writes one row for each record it changes).
void registrar_auditorias(Conexion& c, const QString& usuario, const QStringList& acciones, const QString& modulo);
void registrar_auditoria(const QString& accion, const QObject* formulario);

// The name of the user whose supervisor key is `clave` (keys are kept as salted hashes; a
// key still kept in clear text is accepted and stored as a hash); empty when no user has it
// or the key is empty. Any user's key authorises, the requester's own included. Database
// errors reach the caller.
QString nombre_vendedor_por_clave(Conexion& c, const QString& clave);
QString nombre_vendedor_por_clave(const QString& clave);
// The guarded-action protocol: shows the supervisor-key prompt, looks the key (trimmed) up
// with nombre_vendedor_por_clave and leaves the authoriser's name in
// traspaso().clave_supervisor. An empty or unknown key shows "CLAVE NO VÁLIDA" when
// `con_mensaje` and returns "" (the shared value empty); a database error is shown as such.
QString autorizar_con_clave_supervisor(bool con_mensaje = true);

// True when the user's `pre_vta` flag is set; false when it is not, or cannot be read.
bool vendedor_usuario_pre_vta();

}  // namespace morvel
