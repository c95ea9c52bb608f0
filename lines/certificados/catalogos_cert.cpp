#include "lines/certificados/catalogos_cert.h"

#include "core/db/conexion.h"
#include "core/db/procedimientos_certificados.h"
#include "core/numeros.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"

#include <QStringList>

namespace morvel {

namespace {

struct Comprobacion {
    QStringList columnas;  // empty when any of them is empty
    QString mensaje;
    bool numero = false;   // a figure: fails when its text is not a number (an empty one passes, blanks do not)
    bool recortar = true;  // blanks alone count as empty
};

QString tabla(CatalogoCert c)
{
    switch (c) {
    case CatalogoCert::Empresa: return QStringLiteral("cert_empresa");
    case CatalogoCert::Contenedor: return QStringLiteral("cert_contenedor");
    case CatalogoCert::Motos: return QStringLiteral("cert_motos");
    case CatalogoCert::Color: return QStringLiteral("cert_color");
    }
    return {};
}

const char* procedimiento(CatalogoCert c)
{
    switch (c) {
    case CatalogoCert::Empresa: return "actualizarCertEmpresa";
    case CatalogoCert::Contenedor: return "actualizarCertContenedor";
    case CatalogoCert::Motos: return "actualizarCertMotos";
    case CatalogoCert::Color: return "actualizarCertColor";
    }
    return "";
}

QList<Comprobacion> comprobaciones(CatalogoCert c)
{
    switch (c) {
    case CatalogoCert::Empresa:
        return {{{"nombre"}, QStringLiteral("Debe especificar un Nombre")},
                {{"rif"}, QStringLiteral("Debe especificar un RIF")},
                {{"refeciv"}, QStringLiteral("Debe especificar un REFECIV")}};
    case CatalogoCert::Contenedor:
        return {{{"nombre"}, QStringLiteral("Debe especificar un nombre al contenedor")},
                {{"factura1"}, QStringLiteral("Debe especificar la Factura")},
                {{"puerto_entrada"}, QStringLiteral("Debe especificar un Puerto de Entrada")},
                {{"Homologacion"}, QStringLiteral("Debe especificar la Homologacion")},
                {{"refeciv"}, QStringLiteral("Debe especificar el Refeciv")}};
    case CatalogoCert::Motos:
        return {{{"marca", "cod_marca"}, QStringLiteral("Debe especificar una Marca"), false, false},
                {{"modelo", "modelo_txt"}, QStringLiteral("Debe especificar un Modelo"), false, false},
                {{"combustible", "combustible_txt"}, QStringLiteral("Debe especificar un Combustible"), false, false},
                {{"clase", "clase_txt"}, QStringLiteral("Debe especificar una Clase"), false, false},
                {{"tipo", "tipo_txt"}, QStringLiteral("Debe especificar un Tipo"), false, false},
                {{"uso", "uso_txt"}, QStringLiteral("Debe especificar un Uso"), false, false},
                {{"servicio", "servicio_txt"}, QStringLiteral("Debe especificar un Servicio"), false, false},
                {{"diametro"}, QStringLiteral("Debe especificar un Diametro"), true},
                {{"ejes"}, QStringLiteral("Debe especificar un Eje"), true},
                {{"peso"}, QStringLiteral("Debe especificar un Peso"), true},
                {{"carga"}, QStringLiteral("Debe especificar una Carga"), true},
                {{"puestos"}, QStringLiteral("Debe especificar los Puestos"), true}};
    case CatalogoCert::Color:
        return {{{"nombre"}, QStringLiteral("Debe especificar el color 1")},
                {{"codigo"}, QStringLiteral("Debe especificar el código txt")},
                {{"idmoto"}, QStringLiteral("Debe especificar el modelo de la moto"), true}};
    }
    return {};
}

}  // namespace

QString validar_catalogo_cert(CatalogoCert catalogo, const QVariantMap& valores)
{
    for (const Comprobacion& k : comprobaciones(catalogo)) {
        for (const QString& col : k.columnas) {
            const QString t = valores.value(col).toString();
            if (k.numero) {
                bool ok = true;
                double n = 0;
                if (!t.isEmpty())
                    ok = leer_numero_regional(t, n);
                // A colour needs a model: the model's id is greater than 0.
                if (!ok || (catalogo == CatalogoCert::Color && n <= 0))
                    return k.mensaje;
            } else if ((k.recortar ? t.trimmed() : t).isEmpty()) {
                return k.mensaje;
            }
        }
    }
    return {};
}

int guardar_catalogo_cert(CatalogoCert catalogo, int id, const QVariantMap& valores)
{
    const QStringList cols = columnas_catalogo_cert(tabla(catalogo));
    QVariantList v{id};
    static const QStringList cifras{"diametro", "puestos", "ejes", "peso", "carga"};
    for (const QString& c : cols) {
        const QVariant x = valores.value(c);
        if (c == QLatin1String("activo"))
            v << (x.isValid() ? x.toInt() : 1);
        else if (cifras.contains(c)) {
            double n = 0;
            leer_numero_regional(x.toString(), n);  // an empty figure is 0
            v << n;
        }
        else
            v << x;
    }
    Conexion& con = conexion();
    return unidad_de_trabajo(con, [&]() -> int {
        if (catalogo == CatalogoCert::Color &&
            consultar_entero(QStringLiteral("SELECT COUNT(*) FROM cert_color WHERE idmoto = ? AND nombre = ? AND id <> ?"),
                             {valores.value(QStringLiteral("idmoto")).toInt(), valores.value(QStringLiteral("nombre")), id}) > 0)
            throw ErrorBD(QStringLiteral("El color ") + valores.value(QStringLiteral("nombre")).toString() +
                          QStringLiteral(" ya existe para este modelo"));
        ejecutar_procedimiento_certificados(con, procedimiento(catalogo), v);
        if (id > 0)
            return id;
        return int(con.ultimo_id());
    });
}

void eliminar_catalogo_cert(CatalogoCert catalogo, int id)
{
    if (catalogo == CatalogoCert::Empresa)
        ejecutar_procedimiento_certificados(conexion(), "eliminarCertEmpresa", {id});
    else
        conexion().ejecutar(QStringLiteral("DELETE FROM ") + tabla(catalogo) + QStringLiteral(" WHERE id = ?"), {id});
}

}  // namespace morvel
