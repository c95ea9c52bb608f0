#include "taxes/cuentas_iva.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/valores.h"

namespace morvel {

bool CuentasIva::completas() const {
    for (const QString* c : {&cc_df, &cc_cf, &cc_ir, &cc_ip, &cc_ef, &cc_ra})
        if (c->trimmed().isEmpty()) return false;
    return true;
}

CuentasIva leer_cuentas_iva() {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT cc_df, cc_cf, cc_ir, cc_ip, cc_ef, cc_ra FROM empresa"));
    CuentasIva c;
    if (rs.eof()) return c;
    QString* campos[] = {&c.cc_df, &c.cc_cf, &c.cc_ir, &c.cc_ip, &c.cc_ef, &c.cc_ra};
    for (int i = 0; i < 6; ++i) *campos[i] = a_texto(rs.campo(i)).trimmed();
    return c;
}

void guardar_cuentas_iva(const CuentasIva& c) {
    // The codes as typed: the chart of accounts is not consulted, and a company without its
    // record updates nothing.
    conexion().ejecutar(QStringLiteral("UPDATE empresa SET cc_df = ?, cc_cf = ?, cc_ir = ?, cc_ip = ?, cc_ef = ?, cc_ra = ?"),
                        {c.cc_df, c.cc_cf, c.cc_ir, c.cc_ip, c.cc_ef, c.cc_ra});
}

}  // namespace morvel
