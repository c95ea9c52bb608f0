// The loads of purchase headers and lines.
#include "integration/cargas_consola_comun.h"

#include "core/db/conexion.h"
#include "core/lectura_importacion.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "sales/guardar_venta.h"


namespace morvel::carga_interna {

// A purchase header: the one of the same type, number and supplier is updated, or it is inserted
// pending. "NULL" withholding dates are the issue date, a "NULL" ISLR code 0; an exempt amount
// or a subtrahend that is not a number is 0.
Efecto enc_compra(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::EncCompra;
    const auto txt = [&](int i, const char* col) { return l.texto(i, campo(k, i), limite("enccompra", col)); };
    const auto num = [&](int i) { return l.numero(i, campo(k, i), FormatoNumero::Regional); };
    const auto num0 = [&](int i) {
        try {
            return l.numero(i, campo(k, i), FormatoNumero::Regional);
        } catch (const ErrorLinea&) {
            return 0.0;
        }
    };
    const auto fecha_o = [&](int i, const QDate& nula) { return l.campo(i) == QLatin1String("NULL") ? nula : l.fecha(i, campo(k, i)); };
    QString tipo_doc = l.campo(0);
    tipo_doc.remove(QStringLiteral("\u00EF\u00BB\u00BF")).remove(QChar(0xFEFF));
    if (aviso)
        aviso(tipo_doc + u' ' + l.campo(1));
    const QString numero = l.texto(1, campo(k, 1), limite("enccompra", "numero"));
    const QString proveedor = l.texto(37, campo(k, 37), limite("enccompra", "codprov"));
    QString rif = l.campo(3);
    rif.remove(u'-').remove(u'V').remove(u'J');
    rif = rif.trimmed();
    const QDate emision = l.fecha(5, campo(k, 5));
    const QVariant islr = l.campo(21) == QLatin1String("NULL") ? QVariant(0) : QVariant(num(21));
    const QList<QPair<const char*, QVariant>> valores = {
        {"tipo", txt(2, "tipo")},
        {"codcli", rif},
        {"numcontrol", txt(4, "numcontrol")},
        {"fecha_emision", emision},
        {"piva", num(6)},
        {"total_excento", num0(7)},
        {"subtotal", num(8)},
        {"tiva", num(9)},
        {"total", num(10)},
        {"fecha_vence", l.fecha(12, campo(k, 12))},
        {"comentarios", txt(13, "comentarios")},
        {"tipo_doca", txt(15, "tipo_doca")},
        {"numeroa", txt(16, "numeroa")},
        {"ret_iva", num(17)},
        {"porc_ret_iva", num(18)},
        {"fecha_iva", fecha_o(20, emision)},
        {"ret_islr", islr},
        {"porc_ret_islr", num(22)},
        {"ret_stndo", num0(23)},
        {"fecha_islr", fecha_o(24, emision)},
        {"direccion", txt(25, "direccion")},
        {"cod_exped", txt(26, "cod_exped")},
        {"total_islr", num(27)},
        {"nro_comp_islr", txt(28, "nro_comp_islr")},
        {"nro_comp_iva", txt(29, "nro_comp_iva")},
        {"fecha_declaracion", l.fecha(30, campo(k, 30))},
        {"biva_red", num(31)},
        {"piva_red", num(32)},
        {"tiva_red", num(33)},
        {"cod_expor", txt(34, "cod_expor")},
        {"piva_adi", num(35)},
        {"tiva_adi", num(36)},
    };
    QStringList asignaciones, columnas;
    QVariantList v;
    for (const auto& [col, val] : valores) {
        asignaciones << QString::fromLatin1(col) + QStringLiteral(" = ?");
        v << val;
    }
    const QVariantList clave = {tipo_doc, numero, proveedor};
    if (c.ejecutar(QStringLiteral("UPDATE enccompra SET ") + asignaciones.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                   v + clave) > 0)
        return Efecto::Aplicada;
    for (const auto& p : valores)
        columnas << QString::fromLatin1(p.first);
    c.ejecutar(QStringLiteral("INSERT INTO enccompra (") + columnas.join(QStringLiteral(", ")) +
                   QStringLiteral(", tipo_doc, numero, codprov, status, descuento, hr) VALUES (") +
                   QStringLiteral("?, ").repeated(columnas.size() + 3) + QStringLiteral("'PENDIENTE', 0, ?)"),
               v + clave + QVariantList{ahora()});
    return Efecto::Aplicada;
}

// A purchase line as the file gives it; a line without a readable date, or with a number that does
// not convert, is refused. A text its column cannot hold is refused by the database: that line is
// passed over.
Efecto ren_compra(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::RenCompra;
    const auto txt = [&](int i, const char* col) { return l.texto(i, campo(k, i), limite("rencompra", col)); };
    if (aviso)
        aviso(l.campo(0) + u' ' + l.campo(1));
    // (the numbers and the date first: one that does not convert refuses the line)
    const double cantidad = l.numero(5, campo(k, 5), FormatoNumero::Regional);
    const double precio = l.numero(6, campo(k, 6), FormatoNumero::Regional);
    const double porc_iva = l.numero(7, campo(k, 7), FormatoNumero::Regional);
    const QDate fecha = l.fecha(8, campo(k, 8));
    QVariantList v;
    try {
        v = {txt(0, "tipo_doc"), txt(1, "numero"), txt(2, "codart"), txt(3, "desc_art"), txt(4, "tipo_iva"),
             cantidad, precio, porc_iva, fecha, txt(9, "codprov")};
    } catch (const ErrorLinea&) {
        return Efecto::Pasada;
    }
    c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                              "fecha, codprov, id_cod_alm, id_cc, id_ubicacion, dcto) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, NULL, 0)"),
               v);
    return Efecto::Aplicada;
}

}  // namespace morvel::carga_interna
