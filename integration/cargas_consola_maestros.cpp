// The loads of the console's master files: article costs, the menu, client advances, fixed
// assets, withholding concepts and the bills of components.
#include "integration/cargas_consola_comun.h"

#include "core/db/columnas.h"
#include "core/lectura_importacion.h"
#include "core/numeros.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/rutinas/correlativos.h"
#include "core/sesion.h"
#include "integration/movimientos_lote.h"
#include "sales/guardar_venta.h"

#include <QRegularExpression>
#include <limits>

namespace morvel::carga_interna {

namespace {

// The internal client code of the advance file: a number written with at least four digits.
QString codigo_interno_archivo(const QString& texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n < 0)
        return texto;
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

}  // namespace

Efecto costo_articulo(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso)
{
    const QString codigo = l.campo(0);
    if (aviso)
        aviso(codigo);
    if (codigo.isEmpty())
        return Efecto::Pasada;
    l.revisar(codigo, campo(CargaConsola::CostoArticulo, 0), limite("articulos", "codigo"));
    // (as the five-decimal price, average and cost columns hold it on either back end)
    const double costo = como_columna(l.numero(1, campo(CargaConsola::CostoArticulo, 1), FormatoNumero::Regional), 5);
    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = CASE WHEN mid_precio = 0 THEN ? ELSE mid_precio END, "
                              "mid_precio_prom = ? WHERE mid_cod_art = ?"),
               {costo, costo, codigo});
    const int articulos = c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ? WHERE codigo = ?"), {costo, codigo});
    if (articulos == 0)
        r.avisos << QStringLiteral("Línea %1: no existe el artículo %2").arg(l.numero()).arg(codigo);
    return Efecto::Aplicada;
}

Efecto menu(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::Menu;
    if (aviso)
        aviso(l.campo(0));
    const QString codigo = l.texto(0, campo(k, 0), limite("menu", "codigo"));
    const QString descripcion = l.texto(1, campo(k, 1), limite("menu", "descripcion"));
    const int principal = int(l.entero(2, campo(k, 2), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    c.ejecutar(QStringLiteral("INSERT INTO menu (codigo, descripcion, principal) VALUES (?, ?, ?)"),
               {codigo, descripcion, principal});
    return Efecto::Aplicada;
}

Efecto anticipo(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::AnticipoLotes;
    const double monto = l.numero(5, campo(k, 5), FormatoNumero::Regional);
    // Lines of zero and above are payments, loaded by "Pagos en Lotes" from files of this layout.
    if (monto >= 0)
        return Efecto::Pasada;
    const QDate fecha = l.fecha(4, campo(k, 4));
    const QString interno = codigo_interno_archivo(l.codigo(2, campo(k, 2), limite("clientes", "codcli")));
    const QString nombre = l.texto(3, campo(k, 3), limite("enc_cxp", "beneficiario"));
    const QString banco = l.texto(6, campo(k, 6), limite("enc_cxp", "banco"));
    const QString cuenta = l.texto(7, campo(k, 7), limite("ren_cxp", "cc_mov"));
    const QString cliente = buscar_rif(interno).trimmed();
    if (aviso)
        aviso(cliente);
    // A movement the writer refuses (no client has that internal code) or the database refuses is
    // told after the load and passed over, with nothing of it left; the load goes on.
    const bool escrito = pasar_si_falla(c, r, [&] {
        insertar_movimiento_anticipo_lote(banco, fecha, QStringLiteral("TR"), fecha.toString(QStringLiteral("ddMMyyyy")),
                                          QStringLiteral("ABONOS A FACTURAS ANTERIORES"), nombre, 0, QVariant(), QVariant(),
                                          cliente, QVariant(), QStringLiteral("N/A"), monto, cuenta);
    });
    return escrito ? Efecto::Aplicada : Efecto::Pasada;
}

Efecto activo_fijo(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::ActivoFijo;
    if (aviso)
        aviso(l.campo(1));
    const int grupo = int(l.entero(0, campo(k, 0), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const QString codigo = l.texto(1, campo(k, 1), limite("activo_fijo", "af_art"));
    const QString descripcion = l.texto(2, campo(k, 2), limite("activo_fijo", "af_des"));
    const double monto = l.numero(3, campo(k, 3), FormatoNumero::Regional);
    const QString periodo = l.uno_de(4, campo(k, 4), {QStringLiteral("m"), QStringLiteral("w"), QStringLiteral("ww"),
                                                     QStringLiteral("y")});
    const QDate adquirido = l.fecha(5, campo(k, 5));
    const QDate inicio = l.fecha(6, campo(k, 6));
    // the number of instalments, a 16-bit whole number; the instalment divides by it
    const int meses = int(l.entero(7, campo(k, 7), std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
    if (meses == 0)
        l.rechazar(QStringLiteral("El campo %1 es 0: división por cero").arg(campo(k, 7)));
    const QString debe = l.texto(8, campo(k, 8), limite("activo_fijo", "af_debe"));
    const QString haber = l.texto(9, campo(k, 9), limite("activo_fijo", "af_haber"));
    const QList<QDate> fechas = fechas_cuotas_depreciacion(inicio, meses, periodo);
    c.ejecutar(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, af_monto, af_fecha, af_cantidad, af_periodo, "
                              "af_debe, af_haber, af_adqui) VALUES (?, ?, ?, ?, ?, ?, 'Mensual', ?, ?, ?)"),
               {grupo, codigo, descripcion, monto, QDateTime(inicio, QTime(0, 0)), meses, debe, haber,
                QDateTime(adquirido, QTime(0, 0))});
    // (each instalment as its five-decimal column holds it on both back ends, as the assets
    // window writes them: the schedule's sums then agree)
    const double cuota = como_columna(monto / meses, 5);
    for (const QDate& d : fechas)
        c.ejecutar(QStringLiteral("INSERT INTO activo_fijo_dep (afd_gaf, afd_art, afd_fecha, afd_monto) VALUES (?, ?, ?, ?)"),
                   {grupo, codigo, QDateTime(d, QTime(0, 0)), cuota});
    return Efecto::Aplicada;
}

// A withholding concept of ret_iva or ret_islr. A concept whose id exists is left as it is, in silence.
Efecto retencion(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso, CargaConsola k)
{
    const char* tabla = k == CargaConsola::RetencionIva ? "ret_iva" : "ret_islr";
    const QString t = QString::fromLatin1(tabla);
    if (aviso)
        aviso(l.campo(0));
    const int id = int(l.entero(0, campo(k, 0), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const QString descripcion = l.texto(1, campo(k, 1), limite(tabla, "ret_descripcion"));
    // the percentage as the file gives it (the concepts go from 1 to 100; none is refused for it)
    const double porcentaje = l.numero(2, campo(k, 2), FormatoNumero::Punto);
    // The account and fiscal codes are stored trimmed: their width is checked once trimmed.
    const auto recortado = [&](int i, const char* columna) {
        const QString v = l.campo(i).trimmed();
        const LimiteTexto lt = limite(tabla, columna);
        if (lt.ancho >= 0 && v.size() > lt.ancho)
            l.rechazar(QStringLiteral("El campo %1 admite %2 caracteres").arg(campo(k, i)).arg(lt.ancho));
        return v;
    };
    const QString venta = recortado(3, "ret_cc_vta");
    const QString compra = recortado(4, "ret_cc_cpra");
    const QString fiscal = recortado(5, "ret_cod_fiscal");
    const double minimo = l.numero(6, campo(k, 6), FormatoNumero::Punto);
    const double sustraendo = l.numero(7, campo(k, 7), FormatoNumero::Punto);
    Recordset existe;
    existe.abrir(c, QStringLiteral("SELECT ret_id FROM ") + t + QStringLiteral(" WHERE ret_id = ?"), {id});
    if (!existe.eof())
        return Efecto::Pasada;
    existe.cerrar();
    c.ejecutar(QStringLiteral("INSERT INTO ") + t +
                   QStringLiteral(" (ret_id, ret_descripcion, ret_porc, ret_cc_vta, ret_cc_cpra, ret_cod_fiscal, ret_min_monto, "
                                  "ret_stndo) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {id, descripcion, porcentaje, venta, compra, fiscal, minimo, sustraendo});
    return Efecto::Aplicada;
}

// An article that a load names and the company lacks is created: an article of the kind `tipoart`
// for sale, group 00001 or, when the company has no 00001, its first group, with the next id (the
// article number is unique: two articles a load creates cannot both keep the default). With
// `iva_precio` it also gets the VAT letter `tipoiva` and price 0; without, those keep their
// defaults. An existing article is left as it is.
void crear_articulo_si_falta(Conexion& c, const QString& codigo, const QString& descripcion, const QString& tipoart,
                             const QString& tipoiva, bool iva_precio)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codigo FROM articulos WHERE codigo = ?"), {codigo});
    if (!rs.eof())
        return;
    rs.cerrar();
    rs.abrir(c, QStringLiteral("SELECT codigo FROM tipoart ORDER BY CASE WHEN codigo = '00001' THEN 0 ELSE 1 END, codigo"));
    const QVariant grupo = rs.eof() ? QVariant() : QVariant(rs.texto(QStringLiteral("codigo")));
    rs.cerrar();
    const int ancho = limite("articulos", "descripcion").ancho;
    // "for sale" is the dialect's true value, the one the article searches of the sales forms ask
    QVariantList valores{codigo, ancho < 0 ? descripcion : descripcion.left(ancho), tipoart, grupo, sesion().dialecto_verdadero,
                         siguiente_codigo_articulo(QString(), QString()).toInt()};
    if (!iva_precio) {
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, gruart, venta, id) VALUES (?, ?, ?, ?, ?, ?)"),
                   valores);
        return;
    }
    valores << tipoiva;
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, gruart, venta, id, tipoiva, precio) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, 0)"),
               valores);
}

// An article code of a bill file: the code as written when an article has it; else the code
// without blanks anywhere. A missing article is created with that code (an inventory article for
// sale, VAT letter A, group 00001, or the company's first group when it has no 00001, price 0, the
// next id), so that the bill and the article it names have the same code.
QString articulo_componente(Conexion& c, const Linea& l, int i, const QString& descripcion)
{
    QString codigo = l.campo(i);
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo FROM articulos WHERE codigo = ?"), {codigo});
        if (!rs.eof())
            return rs.texto(QStringLiteral("codigo"));
    }
    codigo.remove(QRegularExpression(QStringLiteral("\\s")));
    const LimiteTexto lt = limite("articulos", "codigo");
    if (lt.ancho >= 0 && codigo.size() > lt.ancho)
        l.rechazar(QStringLiteral("El código de artículo %1 admite %2 caracteres").arg(codigo).arg(lt.ancho));
    QString d = descripcion;
    d.remove(QRegularExpression(QStringLiteral("\\s")));
    crear_articulo_si_falta(c, codigo, d, QStringLiteral("Inventario"), QStringLiteral("A"), true);
    return codigo;
}

Efecto enc_componente(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::EncComponente;
    constexpr int maximo = std::numeric_limits<int>::max();
    if (aviso)
        aviso(l.campo(1));
    const int id = int(l.entero(0, campo(k, 0), 0, maximo));
    const int maquina = int(l.entero(2, campo(k, 2), 0, maximo));
    const double cantidad = l.numero(3, campo(k, 3), FormatoNumero::Regional);
    const int unidad = int(l.entero(4, campo(k, 4), 0, maximo));
    const double tiempo = l.numero(5, campo(k, 5), FormatoNumero::Regional);
    const int horas = int(l.entero(6, campo(k, 6), 0, maximo));
    const QString observacion = l.texto(7, campo(k, 7), limite("enccomponente", "enc_obser"));
    bool ok = false;
    int lote = l.campo(8).trimmed().toInt(&ok);
    if (!ok)
        lote = 0;
    const QString articulo = articulo_componente(c, l, 1, l.campo(1));
    c.ejecutar(QStringLiteral("INSERT INTO enccomponente (enc_id, enc_art, enc_maq, enc_cant, enc_uni, enc_hora, enc_min, "
                              "enc_obser, enc_lote) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {id, articulo, maquina, cantidad, unidad, tiempo, horas, observacion, lote});
    return Efecto::Aplicada;
}

Efecto ren_componente(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::RenComponente;
    constexpr int maximo = std::numeric_limits<int>::max();
    if (aviso)
        aviso(l.campo(1));
    QString descripcion = l.campo(2).replace(u'\'', QChar(0x00B4));
    // the component article is created first, also for a line whose values the table then refuses
    const QString articulo = articulo_componente(c, l, 1, descripcion.trimmed());
    const int encabezado = int(l.entero(0, campo(k, 0), 0, maximo));
    l.revisar(descripcion, campo(k, 2), limite("rencomponente", "ren_des"));
    const int unidad = int(l.entero(3, campo(k, 3), 0, maximo));
    const double cantidad = l.numero(4, campo(k, 4), FormatoNumero::Punto);
    c.ejecutar(QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) VALUES (?, ?, ?, ?, ?)"),
               {encabezado, articulo, descripcion, unidad, cantidad});
    return Efecto::Aplicada;
}

}  // namespace morvel::carga_interna
