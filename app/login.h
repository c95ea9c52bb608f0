#pragma once
// The login as plain routines: open the chosen company, check the user, set the dialect
// pieces and the login values, remember the company and the login, build the print query.

#include "core/db/empresas.h"

#include <QString>

namespace morvel {

class Conexion;
class Recordset;

inline const QString kDebeSeleccionarEmpresa = QStringLiteral("Debe Seleccionar una empresa para continuar");
inline const QString kUsuarioNoExiste = QStringLiteral("Usuario no Existe \rVerifique el login y password");
inline const QString kHaSucedidoError = QStringLiteral("Ha sucedido el siguiente error \r");
// What reading the result of a look-up that never ran says.
inline const QString kObjetoCerrado = QStringLiteral("La operación no está permitida si el objeto está cerrado.");

enum class ResultadoLogin {
    Correcto,
    SinEmpresa,       // empty company box: warned
    Ninguno,          // "(Ninguno)": nothing happens
    EmpresaNoAbre,    // the company's database could not be opened: warned
    UsuarioInvalido,  // unknown login or wrong password (one message for both): warned
    Error,            // another failing step: warned
};

// Finds the `vendedores` row whose login is `login` and whose password verifies against
// `clave` (a password still stored in clear text is accepted and stored as a hash).
// Leaves the row current in `rs`; false when no row passes.
bool buscar_usuario(Conexion& c, const QString& login, const QString& clave, Recordset& rs);

// The whole login. Each step shows its own failure and the next one runs; a company that does
// not open, or a user who is not found, ends it with "Usuario no Existe" and leaves the session
// (connection, values, pieces) as it was. A login value that cannot be set keeps what it held.
ResultadoLogin iniciar_sesion(const QString& palabra, const QString& empresa, const QString& login,
                              const QString& clave, const LineaLogin& linea = {});

}  // namespace morvel
