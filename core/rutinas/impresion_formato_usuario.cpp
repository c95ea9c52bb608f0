#include "core/rutinas/impresion_formato_usuario.h"

#include <utility>

namespace morvel {

namespace {
ImpresorFormatoUsuario& impresor() {
    static ImpresorFormatoUsuario f;
    return f;
}
}  // namespace

void fijar_impresor_formato_usuario(ImpresorFormatoUsuario f) { impresor() = std::move(f); }

bool imprimir_en_formato_usuario(const QString& tipo_doc, qlonglong desde, qlonglong hasta) {
    if (!impresor()) return false;
    impresor()(tipo_doc, desde, hasta);
    return true;
}

}  // namespace morvel
