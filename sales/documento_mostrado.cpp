#include "sales/documento_mostrado.h"

namespace morvel {

bool DocumentoMostrado::guardado() const {
    bool ok = false;
    numero.trimmed().toInt(&ok);
    return ok;
}

int DocumentoMostrado::numero_entero() const { return numero.trimmed().toInt(); }

}  // namespace morvel
