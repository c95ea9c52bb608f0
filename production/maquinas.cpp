#include "production/maquinas.h"

#include "core/db/columnas.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/lectura_importacion.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"

#include <limits>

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
    const ArchivoImportacion archivo = lineas_importacion(lineas, titulo);
    // Every line is read and checked before anything is deleted or written.
    const auto limite = [&](const char* columna) { return limite_columna(c, QStringLiteral("maquinaria"), QLatin1String(columna)); };
    const LimiteTexto lim_cod = limite("maq_cod"), lim_des = limite("maq_des"), lim_car = limite("maq_car");
    // A code given on two lines is two machines, as the form lets two machines share a code.
    std::vector<QVariantList> maquinas;
    try {
        for (const LineaImportacion& l : archivo.lineas) {
            l.exigir_campos(4);
            const QString codigo = l.texto(0, QStringLiteral("Código"), lim_cod);
            const QString descripcion = l.texto(1, QStringLiteral("Descripción"), lim_des);
            const int marca = int(l.entero(2, QStringLiteral("Marca"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            maquinas.push_back({codigo, descripcion, marca, l.texto(3, QStringLiteral("Caracteristica"), lim_car)});
        }
    } catch (const ErrorLinea& e) {
        throw ErrorBD(e.texto());
    }
    return unidad_de_trabajo(c, [&] {
        // a file without data lines imports nothing: every machine stays
        if (eliminar_existentes && !maquinas.empty()) c.ejecutar(QStringLiteral("DELETE FROM maquinaria"));
        for (size_t i = 0; i < maquinas.size(); ++i) {
            try {
                c.ejecutar(QStringLiteral("INSERT INTO maquinaria (maq_cod, maq_des, maq_mar, maq_car) VALUES (?, ?, ?, ?)"),
                           maquinas[i]);
            } catch (const ErrorBD& e) {
                if (e.conflicto() || e.conexion_perdida()) throw;
                throw ErrorBD(ErrorLinea{archivo.lineas.at(qsizetype(i)).numero(), e.mensaje()}.texto(), e.sql());
            }
        }
        return int(maquinas.size());
    });
}

}  // namespace morvel
