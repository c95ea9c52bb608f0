#include "core/contexto_menu.h"

namespace morvel {

ContextoMenu& contexto_menu() {
    static ContextoMenu c;
    return c;
}

}  // namespace morvel
