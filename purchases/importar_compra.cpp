#include "purchases/importar_compra.h"

#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/lectura_importacion.h"
#include "core/sesion.h"
#include "core/rutinas/tasas.h"
#include "core/valores.h"

namespace morvel {

std::optional<std::vector<RenglonCompra>> leer_renglones_compra(const QString& ruta, bool con_titulo,
                                                                const QString& proveedor, const QDate& fecha,
                                                                QString& error) {
    const ArchivoImportacion archivo = leer_archivo_importacion(ruta, con_titulo);
    if (!archivo.correcto) {
        error = archivo.error;
        return std::nullopt;
    }
    Conexion& c = conexion();
    const LimiteTexto lim_codigo = limite_columna(c, QStringLiteral("rencompra"), QStringLiteral("codart"));
    const LimiteTexto lim_descripcion = limite_columna(c, QStringLiteral("rencompra"), QStringLiteral("desc_art"));
    const LimiteTexto lim_letra = limite_columna(c, QStringLiteral("rencompra"), QStringLiteral("tipo_iva"));
    std::vector<RenglonCompra> renglones;
    try {
        for (const LineaImportacion& l : archivo.lineas) {
            l.exigir_campos(5);
            RenglonCompra r;
            r.codart = l.texto(0, QStringLiteral("Código"), lim_codigo);
            r.desc_art = l.texto(1, QStringLiteral("Descripción"), lim_descripcion);
            r.cantidad = l.numero(2, QStringLiteral("Cantidad"), FormatoNumero::Regional);
            r.precio = l.numero(3, QStringLiteral("Precio"), FormatoNumero::Regional);
            // the letter as written (in capitals, as the grid's letters and the exempt sum read
            // them); one without a rate gives 0
            r.tipo_iva = l.texto(4, QStringLiteral("Tipo IVA"), lim_letra).toUpper();
            r.porc_iva = porcentaje_iva_vigente(r.tipo_iva, fecha);
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT cod_alm, cod_uni FROM articulos WHERE codigo = ?"), {r.codart});
            if (!rs.eof()) {
                r.id_cod_alm = rs.campo(QStringLiteral("cod_alm"));
                r.cod_uni = rs.campo(QStringLiteral("cod_uni"));
                r.cod_aux = r.cod_uni;
            }
            r.cant_alm = r.cantidad;
            r.codprov = proveedor;
            renglones.push_back(r);
        }
    } catch (const ErrorLinea& e) {
        error = e.texto();
        return std::nullopt;
    }
    return renglones;
}

}  // namespace morvel
