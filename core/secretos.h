// Passwords and supervisor keys are kept as salted hashes (libsodium, Argon2id).
// A value stored before hashing (clear text) is still accepted once: the caller
// then stores the hash in its place (rehacer_si_claro).
#pragma once

#include <QString>

namespace morvel {

class Conexion;

// The salted hash of a secret, as stored in the database ("$argon2id$...").
QString cifrar_secreto(const QString& secreto);
// True when the stored value is a hash made by cifrar_secreto.
bool es_secreto_cifrado(const QString& guardado);
// True when `tecleado` is the secret stored in `guardado` (a hash, or clear text from
// before hashing). An empty stored value never matches.
bool verificar_secreto(const QString& guardado, const QString& tecleado);

// After a successful check: when the stored value was clear text, writes the hash of
// `tecleado` into `columna` of the `vendedores` row (tipo, codigo). Column names come
// from the program's code. Returns false when the write failed (the login goes on).
bool rehacer_secreto_si_claro(Conexion& c, const QString& columna, const QString& guardado,
                              const QString& tecleado, const QString& tipo, const QString& codigo);

}  // namespace morvel
