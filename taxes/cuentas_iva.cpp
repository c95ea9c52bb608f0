#include "taxes/cuentas_iva.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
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

QString guardar_cuentas_iva(const CuentasIva& c) {
    const QString* codigos[] = {&c.cc_df, &c.cc_cf, &c.cc_ir, &c.cc_ip, &c.cc_ef, &c.cc_ra};
    for (const QString* codigo : codigos) {
        if (codigo->trimmed().isEmpty()) continue;
        if (doble_consulta(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = ?"), {codigo->trimmed()}) == 0)
            return QStringLiteral("La cuenta contable ") + codigo->trimmed() + QStringLiteral(" no existe en el plan de cuentas");
    }
    const int filas = conexion().ejecutar(
        QStringLiteral("UPDATE empresa SET cc_df = ?, cc_cf = ?, cc_ir = ?, cc_ip = ?, cc_ef = ?, cc_ra = ?"),
        {c.cc_df.trimmed(), c.cc_cf.trimmed(), c.cc_ir.trimmed(), c.cc_ip.trimmed(), c.cc_ef.trimmed(), c.cc_ra.trimmed()});
    if (filas == 0 && doble_consulta(QStringLiteral("SELECT COUNT(*) FROM empresa")) == 0)
        return QStringLiteral("No existe el registro de la empresa: no se guardaron las cuentas");
    return QString();
}

}  // namespace morvel
