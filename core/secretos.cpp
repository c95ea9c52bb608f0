#include "core/secretos.h"

#include "core/db/conexion.h"

#include <sodium.h>

#include <QByteArray>

namespace morvel {

namespace {

// Interactive cost with a smaller memory limit: the supervisor-key lookup checks the
// key against every user's hash, so one check must stay well under a tenth of a second.
constexpr unsigned long long kOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMem = 16u * 1024u * 1024u;

bool iniciar_sodium() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}

}  // namespace

QString cifrar_secreto(const QString& secreto) {
    if (!iniciar_sodium()) return {};
    const QByteArray s = secreto.toUtf8();
    char salida[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(salida, s.constData(), static_cast<unsigned long long>(s.size()), kOps, kMem) != 0)
        return {};
    return QString::fromLatin1(salida);
}

bool es_secreto_cifrado(const QString& guardado) {
    return guardado.startsWith(QLatin1String("$argon2"));
}

bool verificar_secreto(const QString& guardado, const QString& tecleado) {
    if (guardado.isEmpty()) return false;
    if (!es_secreto_cifrado(guardado)) return guardado == tecleado;
    if (!iniciar_sodium()) return false;
    const QByteArray h = guardado.toLatin1();
    const QByteArray s = tecleado.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), s.constData(), static_cast<unsigned long long>(s.size())) == 0;
}

bool rehacer_secreto_si_claro(Conexion& c, const QString& columna, const QString& guardado,
                              const QString& tecleado, const QString& tipo, const QString& codigo) {
    if (es_secreto_cifrado(guardado)) return true;
    const QString hash = cifrar_secreto(tecleado);
    if (hash.isEmpty()) return false;
    return c.intentar(QStringLiteral("UPDATE vendedores SET %1 = ? WHERE tipo = ? AND codigo = ?")
                          .arg(identificador(columna, c.backend())),
                      {hash, tipo, codigo});
}

}  // namespace morvel
