#include "core/traspaso_logistica.h"

namespace morvel {

TraspasoLogistica& traspaso_logistica() {
    static TraspasoLogistica t;
    return t;
}

}  // namespace morvel
