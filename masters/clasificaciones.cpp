#include "masters/clasificaciones.h"

#include "core/db/columnas.h"
#include "core/lectura_importacion.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"

#include <QFile>
#include <QRegularExpression>
#include <limits>

namespace morvel {

QString titulo_clasificacion(int clase) {
    switch (clase) {
    case 2: return QStringLiteral("Tipo de Tarea");
    case 4: return QStringLiteral("Sucursal");
    case 5: return QStringLiteral("Compromiso");
    case 6: return QStringLiteral("Municipio");
    case 7: return QStringLiteral("Parroquia");
    case 8: return QStringLiteral("Conceptos");
    default: return QStringLiteral("Clasificación");
    }
}

bool clasificacion_con_monto(int clase) { return clase == 0 || clase == 1 || clase == 3; }

std::vector<Clasificacion> leer_clasificaciones(int clase) {
    std::vector<Clasificacion> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT cla_id, cla_des, cla_mto FROM clasificacion WHERE cla_cod = ? ORDER BY cla_id"), {clase});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.entero(QStringLiteral("cla_id")), rs.texto(QStringLiteral("cla_des")), rs.doble(QStringLiteral("cla_mto"))});
    return r;
}

int guardar_clasificacion(int id, const QString& descripcion, int clase, double monto) {
    Conexion& c = conexion();
    if (id != 0) {
        c.ejecutar(QStringLiteral("UPDATE clasificacion SET cla_des = ?, cla_mto = ? WHERE cla_id = ?"), {descripcion, monto, id});
        return id;
    }
    c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod, cla_mto) VALUES (?, ?, ?)"), {descripcion, clase, monto});
    return static_cast<int>(c.ultimo_id());
}

void eliminar_clasificacion(int id) {
    if (id == 0) return;
    conexion().ejecutar(QStringLiteral("DELETE FROM clasificacion WHERE cla_id = ?"), {id});
}

int importar_clasificaciones(const QString& archivo, int clase, bool con_titulo, bool reemplazar) {
    // A file with no data line imports nothing: the kind keeps its codes, replaced or not.
    const ArchivoImportacion lectura = exigir_archivo_importacion(archivo, con_titulo);
    Conexion& c = conexion();
    const LimiteTexto ancho = limite_columna(c, QStringLiteral("clasificacion"), QStringLiteral("cla_des"));
    return unidad_de_trabajo(c, [&] {
        if (reemplazar && !lectura.lineas.isEmpty()) c.ejecutar(QStringLiteral("DELETE FROM clasificacion WHERE cla_cod = ?"), {clase});
        int n = 0;
        for (const LineaImportacion& l : lectura.lineas) {
            try {
                l.exigir_campos(2);
                const int id = int(l.entero(0, QStringLiteral("Código"), 0, std::numeric_limits<int>::max()));
                const QString descripcion = l.texto(1, QStringLiteral("Descripción"), ancho);
                c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (?, ?, ?)"), {id, descripcion, clase});
            } catch (const ErrorLinea& e) {
                throw ErrorBD(e.texto());
            } catch (const ErrorBD& e) {
                if (e.conexion_perdida() || e.conflicto()) throw;
                throw ErrorBD(ErrorLinea{l.numero(), e.mensaje()}.texto());
            }
            ++n;
        }
        return n;
    });
}

void recorrer_vendedores_externos(const std::function<void(const VendedorExterno&)>& fila) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM vendext ORDER BY ven_id"));
    for (; !rs.eof(); rs.siguiente())
        fila({rs.entero(QStringLiteral("ven_id")), rs.texto(QStringLiteral("ven_cod")), rs.texto(QStringLiteral("ven_nom")),
              rs.texto(QStringLiteral("ven_dir")), rs.texto(QStringLiteral("ven_cor")), rs.texto(QStringLiteral("ven_te1")),
              rs.texto(QStringLiteral("ven_te2")), rs.doble(QStringLiteral("ven_com")), rs.entero(QStringLiteral("ven_sta"))});
}

std::vector<VendedorExterno> leer_vendedores_externos() {
    std::vector<VendedorExterno> r;
    recorrer_vendedores_externos([&](const VendedorExterno& v) { r.push_back(v); });
    return r;
}

int guardar_vendedor_externo(const VendedorExterno& v) {
    Conexion& c = conexion();
    // A null text would bind as NULL: the columns take empty texts.
    const QVariantList valores{texto_columna(v.codigo),    texto_columna(v.nombre),    texto_columna(v.direccion),
                               texto_columna(v.correo),    texto_columna(v.telefono1), texto_columna(v.telefono2),
                               v.comision,                 v.estado};
    if (v.id != 0) {
        QVariantList w = valores;
        w << v.id;
        c.ejecutar(QStringLiteral("UPDATE vendext SET ven_cod = ?, ven_nom = ?, ven_dir = ?, ven_cor = ?, ven_te1 = ?, ven_te2 = ?, "
                                  "ven_com = ?, ven_sta = ? WHERE ven_id = ?"),
                   w);
        return v.id;
    }
    c.ejecutar(QStringLiteral("INSERT INTO vendext (ven_cod, ven_nom, ven_dir, ven_cor, ven_te1, ven_te2, ven_com, ven_sta) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               valores);
    return static_cast<int>(c.ultimo_id());
}

}  // namespace morvel
