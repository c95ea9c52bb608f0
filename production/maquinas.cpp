#include "production/maquinas.h"

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"

namespace morvel {

std::vector<Maquina> leer_maquinas() {
    std::vector<Maquina> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT maq_id, maq_cod, maq_des, maq_mar, maq_car, maq_ftc, maq_ftr, maq_lor FROM maquinaria"));
    for (; !rs.eof(); rs.siguiente()) {
        Maquina m;
        m.maq_id = rs.entero(QStringLiteral("maq_id"));
        m.maq_cod = rs.texto(QStringLiteral("maq_cod"));
        m.maq_des = rs.texto(QStringLiteral("maq_des"));
        m.maq_mar = rs.nulo(QStringLiteral("maq_mar")) ? QVariant() : QVariant(rs.entero(QStringLiteral("maq_mar")));
        m.maq_car = rs.texto(QStringLiteral("maq_car"));
        m.maq_ftc = rs.texto(QStringLiteral("maq_ftc")).trimmed();
        m.maq_ftr = rs.texto(QStringLiteral("maq_ftr"));
        m.maq_lor = rs.texto(QStringLiteral("maq_lor"));
        r.push_back(m);
    }
    return r;
}

int guardar_maquina(const Maquina& m) {
    Conexion& c = conexion();
    const QVariant marca = m.maq_mar.isValid() && !m.maq_mar.isNull() ? m.maq_mar : QVariant(QMetaType(QMetaType::Int));
    QVariantList v{texto_sql(m.maq_cod), texto_sql(m.maq_des), marca, texto_sql(m.maq_car), texto_sql(m.maq_ftc),
                   texto_sql(m.maq_ftr), texto_sql(m.maq_lor)};
    if (m.maq_id != 0) {
        v << m.maq_id;
        c.ejecutar(QStringLiteral("UPDATE maquinaria SET maq_cod = ?, maq_des = ?, maq_mar = ?, maq_car = ?, maq_ftc = ?, maq_ftr = ?, "
                                  "maq_lor = ? WHERE maq_id = ?"),
                   v);
        return m.maq_id;
    }
    c.ejecutar(QStringLiteral("INSERT INTO maquinaria (maq_cod, maq_des, maq_mar, maq_car, maq_ftc, maq_ftr, maq_lor) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?)"),
               v);
    return static_cast<int>(c.ultimo_id());
}

void eliminar_maquina(int maq_id) {
    conexion().ejecutar(QStringLiteral("DELETE FROM maquinaria WHERE maq_id = ?"), {maq_id});
}

int importar_maquinas(const QStringList& lineas, bool titulo, bool eliminar_existentes) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        if (eliminar_existentes) c.ejecutar(QStringLiteral("DELETE FROM maquinaria"));
        int cargadas = 0;
        for (qsizetype i = titulo ? 1 : 0; i < lineas.size(); ++i) {
            const QStringList f = lineas[i].split(QLatin1Char(';'));
            const QString linea = QStringLiteral("Línea %1: ").arg(i + 1);
            if (f.size() < 4) throw ErrorBD(linea + QStringLiteral("debe tener código, descripción, marca y característica"));
            bool ok = false;
            const int marca = f[2].trimmed().toInt(&ok);
            if (!ok) throw ErrorBD(linea + QStringLiteral("la marca \"%1\" no es un número entero").arg(f[2]));
            try {
                c.ejecutar(QStringLiteral("INSERT INTO maquinaria (maq_cod, maq_des, maq_mar, maq_car) VALUES (?, ?, ?, ?)"),
                           {f[0], f[1], marca, f[3]});
            } catch (const ErrorBD& e) {
                if (e.conflicto() || e.conexion_perdida()) throw;
                throw ErrorBD(linea + e.mensaje(), e.sql());
            }
            ++cargadas;
        }
        return cargadas;
    });
}

}  // namespace morvel
