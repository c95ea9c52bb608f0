#include "purchases/importar_compra.h"

#include "core/archivos_texto.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/rutinas/tasas.h"
#include "core/valores.h"

namespace morvel {

std::optional<std::vector<RenglonCompra>> leer_renglones_compra(const QString& ruta, bool con_titulo,
                                                                const QString& proveedor, const QDate& fecha,
                                                                QString& error) {
    const TextoLeido archivo = leer_archivo_texto(ruta);
    if (!archivo.correcto) {
        error = archivo.error;
        return std::nullopt;
    }
    std::vector<RenglonCompra> renglones;
    bool primera = true;
    for (const LineaArchivo& l : archivo.lineas) {
        if (primera && con_titulo) {
            primera = false;
            continue;
        }
        primera = false;
        if (l.texto.trimmed().isEmpty()) continue;
        const QStringList c = l.texto.split(QLatin1Char(';'));
        auto fallo = [&](const QString& por_que) {
            error = QStringLiteral("Línea %1: %2").arg(l.numero).arg(por_que);
            return std::nullopt;
        };
        if (c.size() < 5) return fallo(QStringLiteral("debe tener código, descripción, cantidad, precio y tipo de IVA"));
        RenglonCompra r;
        r.codart = c[0];
        r.desc_art = c[1];
        if (!leer_numero_regional(c[2].trimmed(), r.cantidad)) return fallo(QStringLiteral("la cantidad no es un número"));
        if (!leer_numero_regional(c[3].trimmed(), r.precio)) return fallo(QStringLiteral("el precio no es un número"));
        r.tipo_iva = c[4].trimmed().toUpper();
        if (r.tipo_iva.size() != 1 || !QStringLiteral("EABCD").contains(r.tipo_iva))
            return fallo(QStringLiteral("el tipo de IVA debe ser A, B, C, D o E"));
        r.porc_iva = porcentaje_iva_vigente(r.tipo_iva, fecha);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cod_alm, cod_uni FROM articulos WHERE codigo = ?"), {r.codart});
        if (!rs.eof()) {
            r.id_cod_alm = rs.campo(QStringLiteral("cod_alm"));
            r.cod_uni = rs.campo(QStringLiteral("cod_uni"));
            r.cod_aux = r.cod_uni;
        }
        r.cant_alm = r.cantidad;
        r.codprov = proveedor;
        renglones.push_back(r);
    }
    if (renglones.empty()) {
        error = QStringLiteral("El archivo no tiene renglones que importar");
        return std::nullopt;
    }
    return renglones;
}

}  // namespace morvel
