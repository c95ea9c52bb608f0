#include "core/rutinas/base64.h"

#include <QByteArray>

namespace morvel {

QString codificar_base64(const QString& texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar ch : texto) bytes.append(ch.unicode() < 256 ? char(ch.unicode()) : '?');
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace morvel
