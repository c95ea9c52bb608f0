#include "masters/articulos.h"

#include "core/db/busqueda_texto.h"
#include "core/ui/formularios.h"
#include "core/archivos_texto.h"
#include "core/db/columnas.h"
#include "core/lectura_importacion.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/fotos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QFile>
#include <cmath>
#include <functional>
#include <limits>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>

namespace morvel {

namespace {

const QString kModulo = QStringLiteral("Maestros");

void auditar(const QString& accion)
{
    registrar_auditoria(conexion(), sesion().usuario_nombre, accion, kModulo);
}

QVariant nulo_si_invalido(const QVariant& v)
{
    return v.isValid() ? v : QVariant(QMetaType(QMetaType::Int));
}

// Columns of a table by name, in table order.
QStringList columnas_tabla(const QString& tabla)
{
    Conexion& c = conexion();
    const EnvioServidor envio = c.enviar();
    const QSqlRecord r = c.db().record(tabla);
    QStringList l;
    for (int i = 0; i < r.count(); ++i)
        l << r.fieldName(i);
    return l;
}

}  // namespace

bool puede_modificar_articulos()
{
    return tiene_permiso_accion(0) != sesion().dialecto_verdadero && tiene_permiso_accion(2) != 0;
}

// ------------------------------------------------------------------ detail rows

std::vector<FilaComponente> leer_componentes(const QString& codigo)
{
    std::vector<FilaComponente> filas;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT s.sa_id, s.cod_det, s.cod_uni, s.cantidad, s.precio, a.descripcion, a.tipoiva, "
                            "a.cod_uni AS unidad_propia FROM sub_articulos s INNER JOIN articulos a ON a.codigo = s.cod_det "
                            "WHERE s.cod_art = ? ORDER BY s.sa_id"),
             {codigo});
    for (; !rs.eof(); rs.siguiente()) {
        FilaComponente f;
        f.id = rs.entero_largo(QStringLiteral("sa_id"));
        f.codigo = rs.texto(QStringLiteral("cod_det"));
        f.descripcion = rs.texto(QStringLiteral("descripcion"));
        f.unidad = rs.nulo(QStringLiteral("cod_uni")) ? QVariant() : QVariant(rs.entero(QStringLiteral("cod_uni")));
        f.cantidad = rs.doble(QStringLiteral("cantidad"));
        f.precio = rs.doble(QStringLiteral("precio"));
        f.tiva = rs.texto(QStringLiteral("tipoiva"));
        f.unidad_propia = rs.entero(QStringLiteral("unidad_propia"));
        filas.push_back(f);
    }
    return filas;
}

std::vector<FilaDerivado> leer_derivados(const QString& codigo)
{
    std::vector<FilaDerivado> filas;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.der_id, d.der_art, d.der_uni, d.der_porc, a.descripcion, u.uni_des FROM derivados d "
                            "INNER JOIN articulos a ON a.codigo = d.der_art LEFT JOIN unidad u ON u.uni_id = d.der_uni "
                            "WHERE d.der_cod = ? ORDER BY d.der_id"),
             {codigo});
    for (; !rs.eof(); rs.siguiente()) {
        FilaDerivado f;
        f.id = rs.entero_largo(QStringLiteral("der_id"));
        f.codigo = rs.texto(QStringLiteral("der_art"));
        f.descripcion = rs.texto(QStringLiteral("descripcion"));
        f.medida = rs.texto(QStringLiteral("uni_des"));
        f.porcentaje = rs.doble(QStringLiteral("der_porc"));
        filas.push_back(f);
    }
    return filas;
}

std::vector<FilaRangoPrecio> leer_rangos_precio(const QString& codigo)
{
    std::vector<FilaRangoPrecio> filas;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT id_lp, desde, hasta, precio FROM lista_precio WHERE codart = ? ORDER BY desde, id_lp"),
             {codigo});
    for (; !rs.eof(); rs.siguiente())
        filas.push_back({rs.doble(QStringLiteral("desde")), rs.doble(QStringLiteral("hasta")),
                         rs.doble(QStringLiteral("precio")), rs.entero_largo(QStringLiteral("id_lp"))});
    return filas;
}

bool es_articulo_compuesto(const QString& codigo)
{
    Recordset rs;
    rs.abrir(primera_fila(QStringLiteral("cod_art FROM sub_articulos WHERE cod_art = ?")), {codigo});
    return !rs.eof();
}

// ------------------------------------------------------------------ look-ups

QString buscar_alias(const QString& grupo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT alias FROM tipoart WHERE codigo = ?"), {grupo});
    return rs.eof() ? QString() : rs.texto(QStringLiteral("alias")).trimmed();
}

QString existe_codigo(const QString& codigo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo FROM articulos WHERE codigo = ?"), {codigo});
    return rs.eof() ? QStringLiteral("No existe") : rs.texto(QStringLiteral("codigo"));
}

QString validar_articulo(const QString& codigo)
{
    const QString c = existe_codigo(codigo);
    return c == QLatin1String("No existe") ? QString() : c;
}

QString articulos_mismo_codigo_barra(const QString& codigo_barra, const QString& codigo)
{
    if (codigo_barra.trimmed().isEmpty())
        return {};
    QString resultado;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM articulos WHERE TRIM(codigo_barra) = ? AND codigo <> ? "
                                "ORDER BY codigo"),
                 {codigo_barra.trimmed(), codigo});
        for (; !rs.eof(); rs.siguiente())
            resultado += QStringLiteral("\r\n") + rs.texto(QStringLiteral("codigo")) + QLatin1Char(' ') +
                         rs.texto(QStringLiteral("descripcion"));
    } catch (const ErrorBD&) {
        return {};
    }
    return resultado;
}

QString proponer_codigo_articulo(const QString& grupo, const QString& alias)
{
    if (alias.isEmpty())
        return QStringLiteral("%1").arg(siguiente_codigo_articulo(QString(), QString()).toLongLong(), 7, 10, QLatin1Char('0'));
    return siguiente_codigo_articulo(grupo, alias);
}

ArticuloBasico leer_articulo_basico(const QString& codigo)
{
    ArticuloBasico a;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descripcion, tipoiva, precio, cod_uni FROM articulos WHERE codigo = ?"), {codigo});
    if (rs.eof())
        return a;
    a.existe = true;
    a.descripcion = rs.texto(QStringLiteral("descripcion"));
    a.tipoiva = rs.texto(QStringLiteral("tipoiva"));
    a.precio = rs.doble(QStringLiteral("precio"));
    a.cod_uni = rs.entero(QStringLiteral("cod_uni"));
    return a;
}

// ------------------------------------------------------------------ the save

void copiar_log_articulo(const QString& codigo)
{
    Conexion& c = conexion();
    const QStringList en_log = columnas_tabla(QStringLiteral("log_articulos"));
    QStringList comunes;
    for (const QString& col : columnas_tabla(QStringLiteral("articulos")))
        if (en_log.contains(col, Qt::CaseInsensitive))
            comunes << identificador(col, c.backend());
    if (comunes.isEmpty())
        throw ErrorBD(QStringLiteral("La tabla log_articulos no existe"));
    const QString lista = comunes.join(QStringLiteral(", "));
    c.ejecutar(QStringLiteral("INSERT INTO log_articulos (%1, usuario, equipo, modificado) SELECT %1, ?, ?, NOW() "
                              "FROM articulos WHERE codigo = ?")
                   .arg(lista),
               {sesion().usuario_nombre.left(50), direccion_estacion().left(50), codigo});
}

namespace {

QVariantList valores_actualizacion(const DatosArticulo& d)
{
    auto t = texto_columna;  // text columns take no Null
    return {t(d.cc_compra), t(d.cc_venta), t(d.caracteristica), t(d.cc_dif), nulo_si_invalido(d.cod_pre),
            nulo_si_invalido(d.cod_alm), nulo_si_invalido(d.cod_uni), nulo_si_invalido(d.cla_id), nulo_si_invalido(d.cla_id2),
            d.id_rec, d.descuento, d.venta, d.indirecto, d.directo, d.inactivo, d.inces, d.precio, d.precio2, d.precio3,
            d.precio4, d.dcto, d.factor2, d.factor3, d.factor4, d.sel_precio, t(d.codigo_barra), d.stock_max, d.stock_min,
            t(d.gruart), t(d.marca), t(d.tipoart), t(d.tipoiva), t(d.cavidad), d.importado, d.serial, t(d.archivo),
            d.consulta, t(d.descripcion), d.capacidad, d.botella, d.peso, d.gl, t(d.cc_costo), t(d.cc_dev),
            t(d.especificacion), t(d.referencias), nulo_si_invalido(d.id_ubicacion), d.multiplo};
}

const QString kActualizar = QStringLiteral(
    "UPDATE articulos SET cc_compra = ?, cc_venta = ?, caracteristica = ?, cc_dif = ?, cod_pre = ?, cod_alm = ?, "
    "cod_uni = ?, cla_id = ?, cla_id2 = ?, id_rec = ?, descuento = ?, venta = ?, indirecto = ?, directo = ?, "
    "inactivo = ?, inces = ?, precio = ?, precio2 = ?, precio3 = ?, precio4 = ?, dcto = ?, factor2 = ?, factor3 = ?, "
    "factor4 = ?, sel_precio = ?, codigo_barra = ?, stock_max = ?, stock_min = ?, gruart = ?, marca = ?, tipoart = ?, "
    "tipoiva = ?, cavidad = ?, importado = ?, serial = ?, archivo = ?, consulta = ?, descripcion = ?, capacidad = ?, "
    "botella = ?, peso = ?, gl = ?, cc_costo = ?, cc_dev = ?, especificacion = ?, referencias = ?, id_ubicacion = ?, "
    "multiplo = ? WHERE codigo = ?");

void insertar_articulo(const DatosArticulo& d, const QString& codigo, int id)
{
    auto t = texto_columna;
    // foto and descuento take no Null and have no default: a new article gets an empty picture.
    conexion().ejecutar(
        QStringLiteral(
            "INSERT INTO articulos (codigo, descripcion, tipoiva, tipoart, gruart, precio, precio2, precio3, venta, "
            "descuento, cod_alm, cod_pre, cc_venta, cc_compra, stock_max, stock_min, cc_dif, cod_uni, inactivo, id, "
            "consulta, caracteristica, marca, cla_id, inces, archivo, indirecto, directo, importado, capacidad, botella, "
            "gl, cavidad, cla_id2, peso, cc_costo, precio4, cc_dev, especificacion, id_rec, referencias, id_ubicacion, "
            "dcto, factor2, factor3, factor4, sel_precio, codigo_barra, multiplo, serial, foto) VALUES (?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, '')"),
        {codigo, t(d.descripcion), t(d.tipoiva), t(d.tipoart), t(d.gruart), d.precio, d.precio2, d.precio3, d.venta,
         d.descuento, nulo_si_invalido(d.cod_alm), nulo_si_invalido(d.cod_pre), t(d.cc_venta), t(d.cc_compra), d.stock_max,
         d.stock_min, t(d.cc_dif), nulo_si_invalido(d.cod_uni), d.inactivo, id, d.consulta, t(d.caracteristica),
         t(d.marca), nulo_si_invalido(d.cla_id), d.inces, t(d.archivo), d.indirecto, d.directo, d.importado, d.capacidad,
         d.botella, d.gl, t(d.cavidad), nulo_si_invalido(d.cla_id2), d.peso, t(d.cc_costo), d.precio4, t(d.cc_dev),
         t(d.especificacion), d.id_rec, t(d.referencias), nulo_si_invalido(d.id_ubicacion), d.dcto, d.factor2, d.factor3,
         d.factor4, d.sel_precio, t(d.codigo_barra), d.multiplo, d.serial});
}

void guardar_listas(const DatosArticulo& d, const QString& codigo)
{
    Conexion& c = conexion();
    for (const FilaComponente& f : d.componentes_quitados) {
        c.ejecutar(QStringLiteral("DELETE FROM sub_articulos WHERE sa_id = ? AND cod_art = ?"), {f.id, codigo});
        auditar(QStringLiteral("Eliminó componente ") + f.codigo + QLatin1Char(' ') + f.descripcion +
                QStringLiteral(" al artículo ") + codigo);
    }

    for (const FilaComponente& f : d.componentes) {
        const QVariant unidad = nulo_si_invalido(f.unidad);
        // A row not yet stored (id 0) is inserted; a stored one is updated, or inserted again when
        // another workstation deleted it meanwhile.
        if (f.id == 0 || c.ejecutar(QStringLiteral("UPDATE sub_articulos SET cod_det = ?, cantidad = ?, precio = ?, "
                                                   "cod_uni = ? WHERE sa_id = ? AND cod_art = ?"),
                                    {f.codigo, f.cantidad, f.precio, unidad, f.id, codigo}) == 0) {
            // On SQLite sa_id was added to an existing table, without automatic numbering: the
            // program numbers the row (inside the save's transaction).
            if (c.es_sqlite())
                c.ejecutar(QStringLiteral("INSERT INTO sub_articulos (sa_id, cod_art, cod_det, cantidad, precio, cod_uni) "
                                          "SELECT COALESCE(MAX(sa_id), 0) + 1, ?, ?, ?, ?, ? FROM sub_articulos"),
                           {codigo, f.codigo, f.cantidad, f.precio, unidad});
            else
                c.ejecutar(QStringLiteral("INSERT INTO sub_articulos (cod_art, cod_det, cantidad, precio, cod_uni) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                           {codigo, f.codigo, f.cantidad, f.precio, unidad});
        }
    }
    for (const FilaDerivado& f : d.derivados) {
        const int unidad = buscar_id_por_descripcion(f.medida.trimmed(), QStringLiteral("unidad"));
        const double porcentaje = redondear_lejos_de_cero(f.porcentaje, 2);  // as the column keeps it
        // der_porc holds five digits, two of them decimals: the server refuses a larger figure, and
        // SQLite is made to refuse it too, with the program's words (the save is undone whole).
        if (!(std::fabs(porcentaje) <= 999.99))
            throw ErrorBD(QStringLiteral("El porcentaje del derivado %1 debe estar entre -999,99 y 999,99").arg(f.codigo));
        if (f.id == 0 || c.ejecutar(QStringLiteral("UPDATE derivados SET der_art = ?, der_porc = ?, der_uni = ? "
                                                   "WHERE der_id = ? AND der_cod = ?"),
                                    {f.codigo, porcentaje, unidad, f.id, codigo}) == 0)
            c.ejecutar(QStringLiteral("INSERT INTO derivados (der_cod, der_art, der_uni, der_porc) VALUES (?, ?, ?, ?)"),
                       {codigo, f.codigo, unidad, porcentaje});
    }
    for (const FilaRangoPrecio& f : d.rangos) {
        if (f.id == 0 || c.ejecutar(QStringLiteral("UPDATE lista_precio SET desde = ?, hasta = ?, precio = ? "
                                                   "WHERE id_lp = ? AND codart = ?"),
                                    {f.desde, f.hasta, f.precio, f.id, codigo}) == 0)
            c.ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES (?, ?, ?, ?)"),
                       {codigo, f.desde, f.hasta, f.precio});
    }
}

}  // namespace

CodigoRechazado revisar_codigos_articulo(const DatosArticulo& d)
{
    // The group is the one code of the article that a foreign key holds to its table.
    CodigoRequerido grupo = codigo_requerido(QStringLiteral("grupo de artículos"), false, QStringLiteral("tipoart"),
                                             {QStringLiteral("codigo")}, {d.gruart}, QStringLiteral("cmbGru"));
    grupo.falta = QStringLiteral("Seleccione un grupo de artículos para continuar");
    return revisar_codigos(conexion(), {grupo});
}

ResultadoGuardarArticulo guardar_registro_articulo(const DatosArticulo& d, const QString& titulo)
{
    Conexion& c = conexion();
    // What was typed is stored whole or refused, on both back ends alike.
    const QString largo = revisar_textos(
        c, QStringLiteral("articulos"),
        {{QStringLiteral("codigo"), d.codigo, QStringLiteral("Código")},
         {QStringLiteral("descripcion"), d.descripcion, QStringLiteral("Descripción")},
         {QStringLiteral("marca"), d.marca, QStringLiteral("Marca")},
         {QStringLiteral("caracteristica"), d.caracteristica, QStringLiteral("Característica")},
         {QStringLiteral("cc_compra"), d.cc_compra, QStringLiteral("Cuenta Contable Compra")},
         {QStringLiteral("cc_venta"), d.cc_venta, QStringLiteral("Cuenta Contable Venta")},
         {QStringLiteral("cc_dif"), d.cc_dif, QStringLiteral("Cuenta Contable Diferencia")},
         {QStringLiteral("cc_costo"), d.cc_costo, QStringLiteral("Cuenta Contable Costo de Venta")},
         {QStringLiteral("cc_dev"), d.cc_dev, QStringLiteral("Cuenta Contable Devolución")},
         {QStringLiteral("cavidad"), d.cavidad, QStringLiteral("Cavidad")},
         {QStringLiteral("archivo"), d.archivo, QStringLiteral("Plano")},
         {QStringLiteral("especificacion"), d.especificacion, QStringLiteral("Especificación")},
         {QStringLiteral("referencias"), d.referencias, QStringLiteral("Referencias")},
         {QStringLiteral("codigo_barra"), d.codigo_barra, QStringLiteral("Código de Barra")}});
    if (!largo.isEmpty())
        throw ErrorBD(largo);
    exigir(revisar_codigos_articulo(d));
    return unidad_de_trabajo(c, [&] {
        ResultadoGuardarArticulo r;
        QVariantList v = valores_actualizacion(d);
        v << d.codigo;
        QString codigo = d.codigo;
        if (c.ejecutar(kActualizar, v) == 0) {
            r.nuevo = true;
            const QString alias = buscar_alias(d.gruart);
            codigo = insertar_con_numero_libre(
                [&] {
                    QString cod = d.codigo == QLatin1String("(Nuevo)") ? proponer_codigo_articulo(d.gruart, alias) : d.codigo;
                    for (int vueltas = 0; existe_codigo(cod) != QLatin1String("No existe") && vueltas < 100000; ++vueltas)
                        cod = alias.isEmpty() ? incrementar_codigo_alfanumerico(cod) : incrementar_codigo_con_prefijo(cod, alias);
                    return cod;
                },
                [&](const QString& cod) {
                    // The article number is read under the transaction's lock; the unique key on `id`
                    // sends a number another workstation took back for the next one.
                    insertar_articulo(d, cod, siguiente_codigo_articulo(QString(), QString()).toInt());
                });
            // The counter holds ten characters while a code may hold thirty: a longer code is saved and
            // the counter keeps the last code it could hold.
            const int ancho = limite_columna(c, QStringLiteral("cy_correlativos"), QStringLiteral("codart")).ancho;
            if (ancho < 0 || codigo.size() <= ancho)
                c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET codart = ?"), {codigo});
        }
        r.codigo = codigo;
        if (!d.ruta_foto.isEmpty())
            r.foto_guardada = guardar_foto_registro(d.ruta_foto, QStringLiteral("articulos"), QStringLiteral("codigo = ?"), {codigo});
        copiar_log_articulo(codigo);
        auditar((r.nuevo ? QStringLiteral("Registró ") : QStringLiteral("Modificó ")) + titulo + QLatin1Char(' ') + codigo +
                QLatin1Char(' '));
        guardar_listas(d, codigo);
        return r;
    });
}

// ------------------------------------------------------------------ detail rows deleted at once

void eliminar_componente_articulo(qlonglong id, const QString& articulo, const QString& componente,
                                  const QString& descripcion)
{
    unidad_de_trabajo(conexion(), [&] {
        if (id != 0)
            conexion().ejecutar(QStringLiteral("DELETE FROM sub_articulos WHERE sa_id = ?"), {id});
        auditar(QStringLiteral("Eliminó componente ") + componente + QLatin1Char(' ') + descripcion +
                QStringLiteral(" al artículo ") + articulo);
    });
}

void eliminar_derivado_articulo(qlonglong id)
{
    if (id == 0)
        return;
    conexion().ejecutar(QStringLiteral("DELETE FROM derivados WHERE der_id = ?"), {id});
}

void eliminar_rango_precio_articulo(qlonglong id)
{
    if (id == 0)
        return;
    conexion().ejecutar(QStringLiteral("DELETE FROM lista_precio WHERE id_lp = ?"), {id});
}

// ------------------------------------------------------------------ deletion

bool eliminar_articulo(const QString& codigo, const QString& titulo, QString* mensaje)
{
    Recordset rs;
    rs.abrir(primera_fila(QStringLiteral("sa_id FROM sub_articulos WHERE cod_det = ? OR cod_art = ?")), {codigo, codigo});
    if (!rs.eof()) {
        if (mensaje)
            *mensaje = QStringLiteral("Este producto tiene sub artículos ó es un producto compuesto, no se puede eliminar!!!");
        return false;
    }
    rs.cerrar();
    return unidad_de_trabajo(conexion(), [&] {
        if (conexion().ejecutar(QStringLiteral("DELETE FROM articulos WHERE codigo = ?"), {codigo}) == 0)
            throw ErrorBD(QStringLiteral("No existe el artículo ") + codigo);
        auditar(QStringLiteral("Eliminó ") + titulo + QLatin1Char(' ') + codigo + QLatin1Char(' '));
        return true;
    });
}

// ------------------------------------------------------------------ corrections

void corregir_precio_articulo(int n, const QString& codigo, double valor, const QString& texto_auditoria)
{
    static const char* columnas[] = {"precio", "precio2", "precio3", "precio4"};
    if (n < 1 || n > 4)
        throw ErrorBD(QStringLiteral("Precio %1 no válido").arg(n));
    unidad_de_trabajo(conexion(), [&] {
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET %1 = ? WHERE codigo = ?").arg(QLatin1String(columnas[n - 1])),
                            {valor, codigo});
        auditar(texto_auditoria);
    });
}

void corregir_costo_promedio(const QString& codigo, double valor)
{
    conexion().ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ? WHERE codigo = ?"), {valor, codigo});
}

void cambiar_codigo_articulo(const QString& anterior, const QString& nuevo)
{
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        EnvioServidor envio = c.enviar();
        const QStringList existentes = c.db().tables();
        envio.terminar();
        const auto cambiar = [&](const char* tabla, const char* columna) {
            if (existentes.contains(QLatin1String(tabla), Qt::CaseInsensitive))
                c.ejecutar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(QLatin1String(tabla), QLatin1String(columna)),
                           {nuevo, anterior});
        };
        // The article and the rows that name it by code, each statement whatever the ones before
        // found (rows of a code that no article holds any more move too).
        const bool movido = c.ejecutar(QStringLiteral("UPDATE articulos SET codigo = ? WHERE codigo = ?"), {nuevo, anterior}) > 0;
        static const char* propias[][2] = {{"enccomponente", "enc_art"}, {"rencomponente", "ren_art"},
                                           {"det_mov_inv", "mid_cod_art"}, {"ren_solicitud", "res_art"},
                                           {"sub_articulos", "cod_det"}};
        for (const auto& tc : propias)
            cambiar(tc[0], tc[1]);
        if (movido) {
            // What the article's keys carry where the database cascades them (and a company whose
            // database declares no cascading key, as SQLite for the keys added by upgrades), and
            // the derived products and unit conversions, which name the article with no key at all.
            static const char* con_clave[][2] = {{"sub_articulos", "cod_art"}, {"renventa", "codart"},
                                                 {"rencompra", "codart"},      {"lista_precio", "codart"},
                                                 {"derivados", "der_cod"},     {"derivados", "der_art"},
                                                 {"conversion", "cod_art"},    {"orden_prod", "op_art"},
                                                 {"ren_op", "ren_art"},        {"mano_obra", "mo_art"},
                                                 {"ren_mod", "ren_art"},       {"poliza", "codart"},
                                                 {"rencontrato", "cod_art"}};
            for (const auto& tc : con_clave)
                cambiar(tc[0], tc[1]);
        }
        auditar(QStringLiteral("Cambió codigo de artículo ") + anterior + QStringLiteral(" por ") + nuevo);
    });
}

void reclasificar_articulo_documento(bool venta, const QString& tipo, const QString& numero, const QString& proveedor,
                                     const QString& anterior, const QString& nuevo)
{
    if (venta)
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET codart = ? WHERE codart = ? AND tipo_doc = ? AND numero = ?"),
                            {nuevo, anterior, tipo, numero});
    else
        conexion().ejecutar(QStringLiteral("UPDATE rencompra SET codart = ? WHERE codart = ? AND tipo_doc = ? AND numero = ? "
                                           "AND codprov = ?"),
                            {nuevo, anterior, tipo, numero, proveedor});
}

void borrar_foto_articulo(const QString& codigo, const QString& descripcion)
{
    unidad_de_trabajo(conexion(), [&] {
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET foto = '' WHERE codigo = ?"), {codigo});
        auditar(QStringLiteral("Eliminó Imagen del artículo ") + codigo + QLatin1Char(' ') + descripcion);
    });
}

// ------------------------------------------------------------------ figures

EstadisticasArticulo leer_estadisticas_articulo(const QString& codigo)
{
    EstadisticasArticulo e;
    auto figuras = [&](const QString& tabla, QString& total, QString& fecha, QString& precio, bool compra) {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT COUNT(cantidad) AS n, MAX(fecha) AS ultima FROM %1 WHERE codart = ? AND precio <> 0")
                     .arg(tabla),
                 {codigo});
        total = QString::number(rs.entero(QStringLiteral("n")));
        if (rs.nulo(QStringLiteral("ultima")))
            return;
        const QDate dia = a_fecha(rs.campo(QStringLiteral("ultima")));
        fecha = dia.toString(QStringLiteral("dd/MM/yyyy"));
        rs.cerrar();
        const QString expresion = compra ? QStringLiteral("precio + total_aduana / cantidad") : QStringLiteral("precio");
        rs.abrir(QStringLiteral("SELECT %1 AS valor FROM %2 WHERE codart = ? AND precio <> 0 AND fecha >= ? AND fecha < ?")
                     .arg(expresion, tabla),
                 {codigo, dia, dia.addDays(1)});
        if (!rs.eof() && !rs.nulo(QStringLiteral("valor")))
            precio = numero_editable(rs.doble(QStringLiteral("valor")));  // the plain value, regional form
    };
    figuras(QStringLiteral("renventa"), e.total_ventas, e.ultima_fecha_venta, e.ultimo_precio_venta, false);
    figuras(QStringLiteral("rencompra"), e.total_compras, e.ultima_fecha_compra, e.ultimo_precio_compra, true);
    return e;
}

// ------------------------------------------------------------------ history

namespace {

struct EscritorHistorial {
    Hoja& h;
    int fila_inicio = 0;  // the current group's first data row; 0 before any group

    int agregar_fila()
    {
        agregar_fila_hoja(h);
        return h.filas();
    }
    void encabezado_grupo(const QString& nombre)
    {
        if (!nombre.isEmpty()) {
            const int f = agregar_fila();
            h.escribir_texto(1, f, nombre);
            h.modificar_estilo(1, f, [](EstiloCelda& e) { e.negrita = true; });
        }
        const int f = agregar_fila();
        const QStringList titulos{QStringLiteral("Fecha"), QStringLiteral("Documento"), QStringLiteral("Cantidad"),
                                  QStringLiteral("Precio"), QStringLiteral("Monto"), QStringLiteral("IVA"),
                                  QStringLiteral("Total")};
        for (int i = 0; i < titulos.size(); ++i)
            h.escribir_texto(i + 1, f, titulos[i]);
        h.modificar_estilo(Rango{1, f, 8, f}, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(0xD9, 0xD9, 0xD9);
        });
        fila_inicio = f + 1;
    }
    void totales()
    {
        const int f = agregar_fila();
        h.escribir_texto(2, f, QStringLiteral("Totales"));
        h.modificar_estilo(2, f, [](EstiloCelda& e) { e.negrita = true; });
        for (int col = 3; col <= 7; ++col) {
            const QString letra = letras_columna(col);
            // with no line there is no group, and its sums are 0
            if (fila_inicio > 0 && f - 1 >= fila_inicio)
                h.escribir_formula(col, f, QStringLiteral("SUM(%1%2:%1%3)").arg(letra).arg(fila_inicio).arg(f - 1));
            else
                h.escribir_numero(col, f, 0);
            h.modificar_estilo(col, f, [](EstiloCelda& e) {
                e.negrita = true;
                e.formato = QStringLiteral("#,##0.00");
            });
        }
    }
    // `monto` is quantity × price as the row counts it
    void renglon(const QDate& fecha, const QString& documento, double cantidad, double precio, double monto, double porc_iva,
                 const QString& clave)
    {
        const int f = agregar_fila();
        h.escribir_fecha(1, f, fecha);
        h.escribir_texto(2, f, documento);
        h.escribir_numero(3, f, cantidad);
        h.escribir_numero(4, f, precio);
        h.escribir_numero(5, f, monto);
        h.escribir_numero(6, f, monto * porc_iva / 100.0);
        h.escribir_formula(7, f, QStringLiteral("E%1+F%1").arg(f));
        for (int col = 3; col <= 7; ++col)
            h.set_formato(col, f, QStringLiteral("#,##0.00"));
        h.escribir_texto(8, f, clave);
    }
};

void preparar_hoja_historial(Hoja& h, const QString& titulo)
{
    h.set_protegida(false);
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 8);
    preparar_encabezado_reporte(h, titulo, 8, false, 0, 0, 0, 0, false, 2);
}

// The date window and document type of a history filter, added to its query.
void filtrar_historial(QString& sql, QVariantList& v, const FiltroHistorial& f, const QString& columna_fecha)
{
    if (f.desde.isValid()) {
        sql += QStringLiteral(" AND %1 >= ?").arg(columna_fecha);
        v << f.desde;
    }
    if (f.hasta.isValid()) {
        sql += QStringLiteral(" AND %1 < ?").arg(columna_fecha);
        v << f.hasta.addDays(1);
    }
    if (!f.tipo_doc.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND r.tipo_doc = ?");
        v << f.tipo_doc.trimmed();
    }
}

// Writes the lines of a history query, one group per partner with its totals. The query gives the
// columns fecha, tipo_doc, numero, cantidad, precio, porc_iva, td_nc, status and nombre; clave names
// the partner.
void escribir_historial(Hoja& hoja, const QString& sql, const QVariantList& v,
                        const std::function<QString(const Recordset&)>& clave_de)
{
    EscritorHistorial w{hoja};
    Recordset rs;
    rs.abrir(sql, v);
    QString anterior;
    bool primero = true;
    for (; !rs.eof(); rs.siguiente()) {
        const QString clave = clave_de(rs);
        if (!primero && clave != anterior) {
            w.totales();
            w.agregar_fila();
        }
        if (primero || clave != anterior)
            w.encabezado_grupo(rs.texto(QStringLiteral("nombre")));
        // Every line is listed; a credit note's quantities and amounts reduce the group's sums (its
        // price is the one stored) and an annulled document's lines count nothing in them (their
        // figures are 0).
        const bool nota_credito = rs.entero(QStringLiteral("td_nc")) != 0;
        const bool anulado = documento_anulado(rs.texto(QStringLiteral("status")));
        const double cantidad = rs.doble(QStringLiteral("cantidad")), precio = rs.doble(QStringLiteral("precio"));
        w.renglon(a_fecha(rs.campo(QStringLiteral("fecha"))),
                  rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")),
                  cifra_contada(cantidad, anulado, nota_credito), anulado ? 0.0 : precio, cifra_contada(cantidad * precio, anulado, nota_credito),
                  rs.doble(QStringLiteral("porc_iva")), clave);
        anterior = clave;
        primero = false;
    }
    rs.cerrar();
    w.totales();
    bloquear_hoja_reporte(hoja);
}

}  // namespace

void consultar_compras_articulo(Hoja& hoja, const FiltroHistorial& f)
{
    preparar_hoja_historial(hoja, QStringLiteral("Consulta de Proveedores"));
    QString sql = QStringLiteral("SELECT r.fecha, r.tipo_doc, r.numero, r.cantidad, r.precio, r.porc_iva, t.td_nc, e.status, "
                                 "p.codprov, p.nombre FROM rencompra r INNER JOIN proveedor p ON p.codprov = r.codprov "
                                 "LEFT JOIN tipo_doc t ON t.td_tipo = r.tipo_doc "
                                 "LEFT JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                 "AND e.codprov = r.codprov WHERE r.codart = ?");
    QVariantList v{f.codigo};
    if (!f.socio.isEmpty()) {
        sql += QStringLiteral(" AND p.codprov = ?");
        v << f.socio;
    }
    filtrar_historial(sql, v, f, QStringLiteral("r.fecha"));
    sql += QStringLiteral(" ORDER BY p.codprov, r.fecha DESC");
    escribir_historial(hoja, sql, v, [](const Recordset& rs) { return rs.texto(QStringLiteral("codprov")); });
}

void consultar_ventas_articulo(Hoja& hoja, const FiltroHistorial& f)
{
    preparar_hoja_historial(hoja, QStringLiteral("Consultar Clientes"));
    QString sql = QStringLiteral(
        "SELECT e.fecha_emision AS fecha, r.tipo_doc, r.numero, r.cantidad, r.precio, r.porc_iva, t.td_nc, e.status, c.tipo, "
        "c.codigo, c.razonsocial AS nombre "
        "FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
        "LEFT JOIN tipo_doc t ON t.td_tipo = r.tipo_doc "
        "INNER JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli "
        "WHERE r.codart = ?");
    QVariantList v{f.codigo};
    if (!f.socio.isEmpty()) {
        sql += QStringLiteral(" AND e.tipo = ? AND e.codcli = ?");
        v << f.socio.left(1) << f.socio.mid(2).trimmed();
    }
    filtrar_historial(sql, v, f, QStringLiteral("e.fecha_emision"));
    // Two clients of one code and different letters each keep one group: ordered by code alone,
    // their lines would come interleaved and split each client into several groups, every one
    // with totals of only part of its lines.
    sql += QStringLiteral(" ORDER BY c.codigo, c.tipo, r.fecha DESC");
    escribir_historial(hoja, sql, v, [](const Recordset& rs) {
        return rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo"));
    });
}

// ------------------------------------------------------------------ import

QStringList campos_importacion_articulos()
{
    return {QStringLiteral("Código Artículo"),
            QStringLiteral("Descripción"),
            QStringLiteral("Artículo(Inventario ó Servicio)"),
            QStringLiteral("Venta(Si=-1 No=0)"),
            QStringLiteral("IVA(E,A,B,C)"),
            QStringLiteral("TipoArt"),
            QStringLiteral("Presentación (id)"),
            QStringLiteral("Unidad (id)"),
            QStringLiteral("Precio Base (100.00)"),
            QStringLiteral("Cuenta Contable para la Venta"),
            QStringLiteral("Cuenta Contable para la Compra"),
            QStringLiteral("Inactivo (SI=-1,No=0)"),
            QStringLiteral("Caracteristica"),
            QStringLiteral("Marca"),
            QStringLiteral("Costo"),
            QStringLiteral("Clasificación"),
            QStringLiteral("Almacén (id)"),
            QStringLiteral("Precio2 (0.00)"),
            QStringLiteral("Precio3 (0.00)"),
            QStringLiteral("Precio4 (0.00)")};
}

namespace {

// An id field of the import file: Null when it holds no number (the file's rule), else a whole
// number that fits the column.
QVariant id_o_nulo(const LineaImportacion& l, int i, const QString& campo)
{
    double n = 0;
    if (!leer_numero_archivo(l.campo(i), FormatoNumero::Punto, n))
        return QVariant(QMetaType(QMetaType::Int));
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max() || n != std::trunc(n))
        l.rechazar(QStringLiteral("El campo %1 no es un número entero válido (\"%2\")").arg(campo, l.campo(i)));
    return QVariant(qlonglong(n));
}

}  // namespace

ResultadoImportacionArticulos importar_articulos(const QString& ruta, bool con_titulo, bool borrar)
{
    ResultadoImportacionArticulos r;
    QString codigo;
    Conexion& c = conexion();
    try {
        // A file with no data line (only its title, or nothing) imports nothing, the deletion asked
        // for included, and still ends well; a blank line anywhere, the last ones too, refuses it.
        const ArchivoImportacion archivo = exigir_archivo_importacion(ruta, con_titulo);
        const QStringList etiquetas = campos_importacion_articulos();
        const auto limite = [&](const char* columna) {
            return limite_columna(c, QStringLiteral("articulos"), QLatin1String(columna));
        };
        // Every line is read and checked before anything is deleted or written.
        struct Leido {
            const LineaImportacion* linea;
            QString codigo, descripcion;
            double venta, precio, inactivo, costo, precio2, precio3, precio4;
            QVariant presentacion, unidad, clasificacion, almacen;
        };
        std::vector<Leido> leidos;
        for (const LineaImportacion& l : archivo.lineas) {
            codigo = l.campo(0);
            codigo.remove(QLatin1Char(' '));
            try {
                l.exigir_campos(20);
                l.revisar(codigo, etiquetas[0], limite("codigo"));
                // Texts: the update takes most of them trimmed and the insert as read; both must fit.
                const auto texto = [&](int i, const char* columna) {
                    return l.texto(i, etiquetas[i], limite(columna));
                };
                Leido k{&l, codigo, texto(1, "descripcion"), 0, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}};
                texto(2, "tipoart");
                texto(4, "tipoiva");
                for (const auto& [i, columna] : std::initializer_list<std::pair<int, const char*>>{
                         {5, "gruart"}, {9, "cc_venta"}, {10, "cc_compra"}, {12, "caracteristica"}, {13, "marca"}})
                    texto(i, columna);
                k.venta = l.numero(3, etiquetas[3], FormatoNumero::Punto);
                k.precio = l.numero_o(8, etiquetas[8], FormatoNumero::Punto, 0);
                k.inactivo = l.numero(11, etiquetas[11], FormatoNumero::Punto);
                k.costo = l.numero(14, etiquetas[14], FormatoNumero::Punto);
                k.precio2 = l.numero(17, etiquetas[17], FormatoNumero::Punto);
                k.precio3 = l.numero(18, etiquetas[18], FormatoNumero::Punto);
                k.precio4 = l.numero(19, etiquetas[19], FormatoNumero::Punto);
                k.presentacion = id_o_nulo(l, 6, etiquetas[6]);
                k.unidad = id_o_nulo(l, 7, etiquetas[7]);
                k.clasificacion = id_o_nulo(l, 15, etiquetas[15]);
                k.almacen = id_o_nulo(l, 16, etiquetas[16]);
                leidos.push_back(std::move(k));
            } catch (const ErrorLinea& e) {
                throw ErrorBD(e.texto());
            }
        }
        unidad_de_trabajo(c, [&] {
            r.lineas = 0;
            // the deletion comes before any line: a failure of it names no article
            codigo.clear();
            if (borrar && !leidos.empty())
                c.ejecutar(QStringLiteral("DELETE FROM articulos"));
            for (const Leido& k : leidos) {
                const LineaImportacion& l = *k.linea;
                codigo = k.codigo;
                auto recortado = [&](int i) { return l.campo(i).trimmed(); };
                // The last cost is a two-decimal column: written as the server keeps it, so both back
                // ends hold the same figure.
                const double ult_costo = como_columna(k.costo, 2);
                try {
                    const int filas = c.ejecutar(
                        QStringLiteral("UPDATE articulos SET descripcion = ?, tipoart = ?, venta = ?, tipoiva = ?, gruart = ?, "
                                       "cod_pre = ?, cod_uni = ?, precio = ?, cc_venta = ?, cc_compra = ?, inactivo = ?, "
                                       "caracteristica = ?, marca = ?, ult_costo = ?, pro_costo = ?, cla_id = ?, cod_alm = ?, "
                                       "precio2 = ?, precio3 = ?, precio4 = ? WHERE codigo = ?"),
                        {k.descripcion, recortado(2), k.venta, recortado(4), recortado(5), k.presentacion, k.unidad, k.precio,
                         recortado(9), recortado(10), k.inactivo, recortado(12), recortado(13), ult_costo, k.costo, k.clasificacion,
                         k.almacen, k.precio2, k.precio3, k.precio4, codigo});
                    if (filas == 0) {
                        const int id = siguiente_codigo_articulo(QString(), QString()).toInt();
                        // descuento and foto take no Null and have no default.
                        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, venta, tipoiva, gruart, "
                                                  "cod_pre, cod_uni, precio, cc_venta, cc_compra, inactivo, caracteristica, marca, "
                                                  "ult_costo, pro_costo, cla_id, cod_alm, precio2, precio3, precio4, id, descuento, "
                                                  "foto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, '')"),
                                   {codigo, k.descripcion, l.campo(2), k.venta, l.campo(4), l.campo(5), k.presentacion, k.unidad,
                                    k.precio, l.campo(9), l.campo(10), k.inactivo, l.campo(12), l.campo(13), ult_costo, k.costo,
                                    k.clasificacion, k.almacen, k.precio2, k.precio3, k.precio4, id});
                    }
                    copiar_log_articulo(codigo);
                } catch (const ErrorBD& e) {
                    if (e.conexion_perdida() || e.conflicto())
                        throw;
                    throw ErrorBD(ErrorLinea{l.numero(), e.mensaje()}.texto());
                }
                ++r.lineas;
            }
        });
        r.ok = true;
        r.aviso = archivo.aviso_codificacion();
    } catch (const ErrorBD& e) {
        r.lineas = 0;
        r.error = QStringLiteral("Error en el artículo (") + codigo + QStringLiteral(") ") + e.mensaje();
    }
    return r;
}

// ------------------------------------------------------------------ quick search

std::vector<ArticuloRapido> buscar_articulos_rapido(const QString& texto)
{
    std::vector<ArticuloRapido> l;
    Recordset rs;
    QVariantList v;
    const QString articulos = origen_busqueda_articulos(conexion(), texto, false, v);
    // code or description containing the text, whose "%" and "_" act as wildcards
    const QString donde = condicion_like({QStringLiteral("a.codigo"), QStringLiteral("a.descripcion")}, patron_contiene(texto), v);
    rs.abrir(QStringLiteral("SELECT a.descripcion, a.codigo FROM ") + articulos + QStringLiteral(" WHERE ") + donde, v);
    for (; !rs.eof(); rs.siguiente())
        l.push_back({rs.texto(QStringLiteral("descripcion")), rs.texto(QStringLiteral("codigo"))});
    return l;
}

}  // namespace morvel
