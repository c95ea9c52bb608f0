// Support of the tests of units of work and database failures: a whole number read from the
// database, and the unit's retries set for one test.
#pragma once

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/valores.h"

namespace morvel::prueba {

// The first field of the first row as a whole number (0 without rows).
inline int contar(Conexion& c, const QString& sql)
{
    Recordset rs;
    rs.abrir(c, sql);
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

// The unit's runs and first pause for as long as it lives.
struct ReintentosDePrueba {
    ReintentosUnidad antes = reintentos_unidad();
    ReintentosDePrueba(int intentos, int pausa)
    {
        reintentos_unidad().intentos = intentos;
        reintentos_unidad().pausa_ms = pausa;
    }
    ~ReintentosDePrueba() { reintentos_unidad() = antes; }
    ReintentosDePrueba(const ReintentosDePrueba&) = delete;
    ReintentosDePrueba& operator=(const ReintentosDePrueba&) = delete;
};

}  // namespace morvel::prueba
