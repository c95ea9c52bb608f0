#include "reports/articulos_periodo.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/libros_fiscales.h"
#include "core/negocio/textos_unidos.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/valores.h"
#include "reports/condicion_sql.h"
#include "reports/hoja_tabla.h"
#include "reports/valor_orden.h"
#include "taxes/libro_compras_importacion.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <stdexcept>

namespace morvel {

namespace {

bool seguir(const std::function<bool()>& avanzar) { return !avanzar || avanzar(); }

// The grouping column of the article, for the grouped report.
QString columna_grupo(GrupoArticulos g) {
    switch (g) {
    case GrupoArticulos::GrupoArticulo: return QStringLiteral("a.gruart");
    case GrupoArticulos::Presentacion: return QStringLiteral("a.cod_pre");
    default: return QStringLiteral("a.tipoart");
    }
}

bool agrupado(GrupoArticulos g) { return g != GrupoArticulos::Ninguno && g != GrupoArticulos::ListadoGeneral; }

}  // namespace

double tasa_referencial(const QString& texto) {
    // typed in the regional form ("36,5", "1.234,50") or with a decimal point
    const double v = numero_estricto(texto);  // an empty box or no number: the type error
    return v > 0 ? v : 1.0;
}

namespace {

// The texts of the lines a presentation writes: every one for the callers of the lines, fewer
// for the reports that show less (the others are read as empty, and the joins that give them
// are left to the database to skip).
struct TextosLinea {
    bool documento = true;    // line text, visible number
    bool cliente = true;      // client or supplier
    bool descripcion = true;  // the article's description
    bool listado = true;      // account, seller, zone and address (and the line's warehouse)
    bool identificacion = true;  // with `cliente`, the client's or supplier's type and code
};

// An article as the lines read it: its place in the order the database gives the articles by
// code (or by description, then code), with its own comparison of texts (case, accents, trailing
// spaces), and the last line read of it, whose texts the next one shares when they are equal.
// The code is the key of the articles: no two of them compare equal.
struct ArticuloLeido {
    int lugar = -1;
    const LineaArticulo* ultima = nullptr;
};

QHash<QString, ArticuloLeido> orden_articulos(Conexion& c, bool por_descripcion) {
    Recordset rs;
    rs.abrir(c, por_descripcion ? QStringLiteral("SELECT codigo FROM articulos ORDER BY descripcion, codigo")
                                : QStringLiteral("SELECT codigo FROM articulos ORDER BY codigo, descripcion"));
    QHash<QString, ArticuloLeido> orden;
    for (int i = 0; !rs.eof(); rs.siguiente(), ++i) orden.insert(a_texto(rs.campo(0)), ArticuloLeido{i, nullptr});
    return orden;
}

// How a line sorts: its article's place, then its document's date and number as read.
using ClaveOrden = std::array<ValorOrden, 3>;

// The same key when the date is Null or a text "YYYY-MM-DD[ hh:mm:ss]" and the number an
// integer, as numbers that compare as the values do (Null first; a date alone before the same
// date with a time), with the line's place in the reading to keep the order of lines that tie.
struct ClaveCompacta {
    qint32 lugar;
    quint32 leida;
    qint64 fecha;  // 0 Null; else YYYYMMDD * 10000000 + hhmmss + 2, or + 1 for a date alone
    qint64 numero;
    bool operator<(const ClaveCompacta& o) const {
        if (lugar != o.lugar) return lugar < o.lugar;
        if (fecha != o.fecha) return fecha < o.fecha;
        if (numero != o.numero) return numero < o.numero;
        return leida < o.leida;
    }
};

bool fecha_compacta(const QVariant& v, qint64& clave) {
    if (v.isNull()) {
        clave = 0;
        return true;
    }
    if (v.typeId() != QMetaType::QString) return false;
    qint32 dia = -1, hora = -1;
    if (!ValorOrden::fecha_de_texto(v.toString(), dia, hora)) return false;
    clave = qint64(dia) * 10000000 + hora + 2;
    return true;
}

bool numero_compacto(const QVariant& v, qint64& clave) {
    if (v.isNull()) return false;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: clave = v.toLongLong(); return true;
    default: return false;
    }
}

// The full key of a compact one: the date's text made again from its numbers (the only text
// that gives them).
ClaveOrden clave_completa(const ClaveCompacta& k) {
    QVariant fecha;
    if (k.fecha > 0) {
        const qint64 dia = (k.fecha - 1) / 10000000, hora = (k.fecha - 1) % 10000000 - 1;
        QString t = QString::asprintf("%04d-%02d-%02d", int(dia / 10000), int(dia / 100 % 100), int(dia % 100));
        if (hora >= 0) t += QString::asprintf(" %02d:%02d:%02d", int(hora / 10000), int(hora / 100 % 100), int(hora % 100));
        fecha = t;
    }
    return {ValorOrden(QVariant(k.lugar)), ValorOrden(fecha), ValorOrden(QVariant(qlonglong(k.numero)))};
}

// A text takes the equal one of another line (the lines of a document, or of an article, repeat
// their texts): the lines then keep one copy of it.
void compartir(QString& texto, const QString& otro) {
    if (texto.constData() != otro.constData() && texto.isNull() == otro.isNull() && texto == otro) texto = otro;
}

std::vector<LineaArticulo> leer_lineas(Conexion& c, const FiltrosArticulosPeriodo& f, bool con_excluidas, TextosLinea textos) {
    const bool v = f.ventas;
    QHash<QString, ArticuloLeido> articulos = orden_articulos(c, f.por_descripcion);
    Condicion q;
    const bool d = textos.documento, k = textos.cliente, l = textos.listado, id = k && textos.identificacion;
    // on MariaDB the date and the figures of each line come as the server's text, all of them in
    // one column ("cifras", cifras_unidas_sql): the driver's own conversion of every value costs
    // more than the rest of the row, and more the more columns the row has; the text gives the
    // same date and the same numbers
    const bool como_texto = !c.es_sqlite();
    QStringList columnas, cifras, nombres_cifras;
    auto leida = [&](const char* expresion, const char* nombre) {
        if (!como_texto) {
            columnas << columna_leida(QLatin1String(expresion), QLatin1String(nombre), false);
            return;
        }
        cifras << QLatin1String(expresion);
        nombres_cifras << QLatin1String(nombre);
    };
    auto columna = [&](const QString& expresion, const char* nombre) {
        columnas << QStringLiteral("%1 AS %2").arg(expresion, QLatin1String(nombre));
    };
    // and its texts in another ("textos", textos_unidos_sql)
    QStringList textos_sql, nombres_textos;
    auto texto_leido = [&](const char* expresion, const char* nombre) {
        if (!como_texto) {
            columna(QLatin1String(expresion), nombre);
            return;
        }
        textos_sql << QLatin1String(expresion);
        nombres_textos << QLatin1String(nombre);
    };
    // a text the presentation does not write is not read (it is taken as empty)
    auto texto_si = [&](bool hace_falta, const char* expresion, const char* nombre) {
        if (hace_falta) texto_leido(expresion, nombre);
    };
    // which figures of the line are Null: 1 its quantity or its price, 2 its IVA rate, 4 its
    // price, 8 its quantity
    auto leer_nulas = [&] {
        leida("(CASE WHEN r.precio IS NULL OR r.cantidad IS NULL THEN 1 ELSE 0 END) + (CASE WHEN r.porc_iva IS NULL THEN 2 ELSE 0 END) + "
              "(CASE WHEN r.precio IS NULL THEN 4 ELSE 0 END) + (CASE WHEN r.cantidad IS NULL THEN 8 ELSE 0 END)",
              "nulas");
    };
    auto seleccion = [&] {
        QStringList lista = columnas;
        if (como_texto)
            lista << textos_unidos_sql(textos_sql) + QStringLiteral(" AS textos") << cifras_unidas_sql(cifras) + QStringLiteral(" AS cifras");
        return QStringLiteral("SELECT ") + lista.join(QStringLiteral(", "));
    };
    texto_leido("a.codigo", "acod");
    texto_leido("e.tipo_doc", "tipo_doc");
    columnas << QStringLiteral("e.numero");
    texto_leido("e.status", "status");
    // the type's inventory weight counts only for the quantities that take it, and its fiscal
    // marks only for the lines kept of "Todos" off (see `cuenta`)
    if (v && f.cantidad == FiltrosArticulosPeriodo::Cantidad::Inventario) leida("t.td_inventario", "td_inventario");
    leida("t.td_nc", "td_nc");
    if (!f.todos) {
        leida("t.td_ne", "td_ne");
        leida("t.td_fiscal", "td_fiscal");
    }
    texto_si(textos.descripcion, "a.descripcion", "descripcion");
    // (CONCAT: the date's text for less of the server's work than its CAST)
    leida(como_texto ? "CONCAT(e.fecha_emision)" : "e.fecha_emision", "fecha_emision");
    leida("r.precio", "precio");
    leida("r.cantidad", "cantidad");
    leida("r.porc_iva", "porc_iva");
    columna(columna_grupo(f.grupo), "ta");
    texto_si(d, "r.desc_art", "desc_art");
    if (v) {
        leida("r.dolar_ref", "dolar_ref");
        // the warehouse counts only for the quantities of lines with one
        if (l || f.cantidad == FiltrosArticulosPeriodo::Cantidad::ConAlmacen) leida("r.id_cod_alm", "alm");
        texto_si(d, "e.num_fact", "visible");
        texto_si(k, f.nombre_cliente ? "c.nombre" : "c.razonsocial", "razonsocial");
        texto_si(id, "c.tipo", "ctipo");
        texto_si(id, "c.codigo", "ccod");
        if (f.filas_solo_con_cliente) leida("CASE WHEN c.codigo IS NULL THEN 0 ELSE 1 END", "con_cli");
        if (f.nulas_pasadas) leer_nulas();
        texto_si(l, "a.cc_venta", "cc");
        texto_si(l, "p.descripcion", "cc_des");
        texto_si(l, "e.vendedor", "vendedor");
        texto_si(l, "w.nombre", "wnom");
        texto_si(l, "w.apellido", "wape");
        texto_si(l, "s.est_des", "est_des");
        texto_si(l, "e.direccion", "direccion");
        q.y(seleccion() +
            QStringLiteral(
            " FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
            "INNER JOIN articulos a ON a.codigo = r.codart INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
            "LEFT JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli "
            "LEFT JOIN plan_cuentas p ON p.codigo = a.cc_venta "
            "LEFT JOIN trabajador w ON w.id_trabajador = e.vendedor "
            "LEFT JOIN estado s ON s.est_id = c.cod_edo WHERE 1 = 1"));
    } else {
        // no reference value, warehouse, seller, zone or address in a purchase
        columnas << QStringLiteral("CASE WHEN e.dolar > 0 THEN e.dolar ELSE 1 END AS factor");
        // (the visible number is the document's number, read once)
        texto_si(k, "v.nombre", "razonsocial");
        texto_si(id, "v.tipo", "ctipo");
        texto_si(id, "v.codigo", "ccod");
        texto_si(l, "a.cc_compra", "cc");
        texto_si(l, "p.descripcion", "cc_des");
        if (f.compras_como_filas || f.filas_solo_con_cliente) leida("CASE WHEN v.codprov IS NULL THEN 0 ELSE 1 END", "con_cli");
        if (f.compras_como_filas || f.nulas_pasadas) leer_nulas();
        q.y(seleccion() +
            QStringLiteral(
            " FROM rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero AND e.codprov = r.codprov "
            "INNER JOIN articulos a ON a.codigo = r.codart INNER JOIN tipo_doc t ON t.td_tipo = r.tipo_doc "
            "LEFT JOIN proveedor v ON v.codprov = e.codprov "
            "LEFT JOIN plan_cuentas p ON p.codigo = a.cc_compra WHERE 1 = 1"));
    }
    const QString fecha = v ? QStringLiteral("e.fecha_emision") : QStringLiteral("e.fecha_declaracion");
    if (f.desde) q.y(QStringLiteral(" AND ") + fecha + QStringLiteral(" >= ?"), {*f.desde});
    if (f.hasta) q.y(QStringLiteral(" AND ") + fecha + QStringLiteral(" < ?"), {f.hasta->addDays(1)});
    if (!f.codart.isEmpty()) {
        if (f.articulo_de_grupo && agrupado(f.grupo))
            q.y(QStringLiteral(" AND %1 = (SELECT x.%2 FROM articulos x WHERE x.codigo = ?)")
                    .arg(columna_grupo(f.grupo), columna_grupo(f.grupo).mid(2)),
                {f.codart});
        else
            q.y(QStringLiteral(" AND r.codart = ?"), {f.codart});
    }
    if (!f.tipo_doc.isEmpty()) {
        // "NE" also takes the non-fiscal credit notes, but for the purchases' grouped report and
        // the windows that count the chosen series alone
        if (f.tipo_doc == QLatin1String("NE") && !f.solo_tipo_elegido && (v || !agrupado(f.grupo)))
            q.y(QStringLiteral(" AND (e.tipo_doc = ? OR (t.td_nc <> 0 AND t.td_fiscal = 0))"), {f.tipo_doc});
        else
            q.y(QStringLiteral(" AND e.tipo_doc = ?"), {f.tipo_doc});
    }
    if (f.grupo == GrupoArticulos::SoloServicios) q.y(QStringLiteral(" AND a.tipoart = 'Servicio'"));
    if (f.grupo == GrupoArticulos::SoloInventarios) q.y(QStringLiteral(" AND a.tipoart = 'Inventario'"));
    if (agrupado(f.grupo) && !f.filtro.isEmpty()) {
        if (f.grupo == GrupoArticulos::GrupoArticulo) q.y(QStringLiteral(" AND a.gruart = ?"), {f.filtro});
        if (f.grupo == GrupoArticulos::Presentacion) q.y(QStringLiteral(" AND a.cod_pre = ?"), {f.filtro.toLongLong()});
    }
    if (v && f.grupo == GrupoArticulos::ListadoGeneral) {
        if (f.almacen > 0) q.y(QStringLiteral(" AND r.id_cod_alm = ?"), {f.almacen});
        if (!f.vendedor.isEmpty()) q.y(QStringLiteral(" AND e.vendedor = ?"), {f.vendedor});
    }
    if (!con_excluidas) {
        q.y(condicion_sin_anulados(QStringLiteral("e.status")));
        if (!f.todos) q.y(f.fiscal_con_entregas ? QStringLiteral(" AND t.td_fiscal <> 0") : QStringLiteral(" AND t.td_ne = 0 AND t.td_fiscal <> 0"));
    }
    // read in any order and put in order here: sorting here instead of in the query spares the
    // database a sort of every line with its texts (the sums of each article keep their order of
    // addition)
    Recordset rs;
    rs.abrir(c, q.sql, q.valores);
    // the position of each column, looked up once instead of by name on every row
    enum Col { Codart, Descripcion, DescArt, TipoDoc, Numero, Visible, Fecha, Status, Precio, Cantidad, PorcIva, DolarRef, Factor,
               TdInventario, TdNc, TdNe, TdFiscal, Razonsocial, Cc, CcDes, Vendedor, Wnom, Wape, EstDes, Direccion, Ta, Ctipo, Ccod,
               Alm, Acod, ConCli, Nulas, NumCols };
    static const char* const nombres[NumCols] = {"codart", "descripcion", "desc_art", "tipo_doc", "numero", "visible", "fecha_emision",
                                                 "status", "precio", "cantidad", "porc_iva", "dolar_ref", "factor", "td_inventario",
                                                 "td_nc", "td_ne", "td_fiscal", "razonsocial", "cc", "cc_des", "vendedor", "wnom",
                                                 "wape", "est_des", "direccion", "ta", "ctipo", "ccod", "alm", "acod", "con_cli",
                                                 "nulas"};
    // -1: a column the query leaves out (an empty text, or 0; a purchase's factor is 1 on a sale);
    // from `columnas_leidas` on, a text of "cifras"; from kTextos on, one of "textos"
    FilaCifras fila(rs, nombres_cifras);
    const int columnas_leidas = rs.cantidad_campos();
    constexpr int kTextos = 1 << 20;
    TextosUnidos textos_fila(int(nombres_textos.size()));
    const int textos_unidos = como_texto ? rs.posicion_campo(QStringLiteral("textos")) : -1;
    int col[NumCols];
    for (int i = 0; i < NumCols; ++i) {
        col[i] = -1;
        const QLatin1String nombre(nombres[i]);
        for (int k = 0; k < columnas_leidas && col[i] < 0; ++k)
            if (rs.nombre_campo(k).compare(nombre, Qt::CaseInsensitive) == 0) col[i] = k;
        if (col[i] < 0 && nombres_cifras.contains(nombre)) col[i] = fila.posicion(nombre);
        if (col[i] < 0 && nombres_textos.contains(nombre)) col[i] = kTextos + int(nombres_textos.indexOf(nombre));
    }
    const QString vacio = QStringLiteral("");
    auto campo = [&](Col k) { return rs.campo(col[k]); };
    auto texto = [&](Col k) {
        return col[k] < 0 ? vacio : col[k] >= kTextos ? textos_fila.texto(col[k] - kTextos) : a_texto(rs.campo(col[k]));
    };
    // (the integer columns of "cifras" hold whole numbers)
    auto entero = [&](Col k) {
        return col[k] < 0 ? 0 : col[k] < columnas_leidas ? a_entero(rs.campo(col[k])) : int(fila.numero(col[k]));
    };
    auto doble = [&](Col k) { return col[k] < 0 ? (k == Factor ? 1.0 : 0.0) : fila.numero(col[k]); };
    const QLatin1Char espacio(' ');
    // two texts joined by a blank, trimmed; of two texts not read, the same for every line
    const QString unidos_sin_leer = (vacio + espacio + vacio).trimmed();
    auto unidos = [&](Col a, Col b) {
        return col[a] < 0 && col[b] < 0 ? unidos_sin_leer : QString(texto(a).trimmed() % espacio % texto(b).trimmed()).trimmed();
    };
    // whether the text of column `k` is `otro` (a Null and an empty text as texto() makes them)
    // and the text itself, `otro` when it is: one of "textos" compared without a copy
    auto igual_a = [&](Col k, const QString& otro) {
        if (col[k] < kTextos) {
            const QString t = texto(k);
            return t.isNull() == otro.isNull() && t == otro;
        }
        const QStringView t = textos_fila.vista(col[k] - kTextos);
        return t.isNull() == otro.isNull() && t == otro;
    };
    auto texto_como = [&](Col k, const QString* otro) {
        if (!otro || col[k] < kTextos) {
            QString t = texto(k);
            if (otro) compartir(t, *otro);
            return t;
        }
        return igual_a(k, *otro) ? *otro : textos_fila.texto(col[k] - kTextos);
    };
    // (an annulled document in any case of letters, as the statements' own comparison finds it)
    auto anulado = [&] {
        if (col[Status] >= kTextos)
            return textos_fila.vista(col[Status] - kTextos).compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) == 0;
        return texto(Status).compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) == 0;
    };
    // The lines are read into blocks, where none moves while more are read, and then moved once
    // to their places in the result. While every key is compact (see ClaveCompacta) the lines
    // are sorted by those; the first key that is not turns them all into full keys.
    constexpr size_t kBloque = 4096;
    std::vector<std::unique_ptr<LineaArticulo[]>> bloques;
    size_t n = 0;
    auto en_bloque = [&](size_t i) -> LineaArticulo& { return bloques[i / kBloque][i % kBloque]; };
    std::vector<ClaveCompacta> compactas;
    std::vector<ClaveOrden> claves;
    bool compacto = true;
    QString codigo_anterior;
    ArticuloLeido sin_articulo;
    ArticuloLeido* articulo = nullptr;
    const LineaArticulo* anterior = nullptr;  // the line read before
    QVariant numero_anterior;
    for (; !rs.eof(); rs.siguiente(), ++n) {
        fila.leer();
        if (textos_unidos >= 0) textos_fila.leer(rs.campo(textos_unidos));
        if (n % kBloque == 0) bloques.emplace_back(new LineaArticulo[kBloque]);
        // the lines of an article often come together: it is looked up again only for another one
        // (the code of "textos" compared without a copy, made only for another article)
        const bool texto_unido = col[Acod] >= kTextos;
        QString codigo = texto_unido ? QString() : texto(Acod);
        if (!articulo || (texto_unido ? !igual_a(Acod, codigo_anterior) : codigo != codigo_anterior)) {
            if (texto_unido) codigo = texto(Acod);
            const auto posicion = articulos.find(codigo);
            articulo = posicion == articulos.end() ? &sin_articulo : &posicion.value();
            codigo_anterior = codigo;
        }
        const int lugar = articulo->lugar;
        // the date and the number read once, for the order and for the line
        // (a Null date is an empty text of "cifras": no date has that text)
        QVariant fecha;
        if (col[Fecha] < columnas_leidas) fecha = campo(Fecha);
        else if (const QString t = fila.texto(col[Fecha]); !t.isEmpty()) fecha = t;
        const QVariant numero = campo(Numero);
        if (compacto) {
            ClaveCompacta clave{lugar, quint32(n), 0, 0};
            if (fecha_compacta(fecha, clave.fecha) && numero_compacto(numero, clave.numero)) {
                compactas.push_back(clave);
            } else {
                compacto = false;
                claves.reserve(compactas.capacity());
                for (const ClaveCompacta& x : compactas) claves.push_back(clave_completa(x));
                compactas = {};
            }
        }
        if (!compacto) claves.push_back({ValorOrden(lugar), ValorOrden(fecha), ValorOrden(numero)});
        LineaArticulo& l = en_bloque(n);
        // the texts equal to the article's last line's, or to the document's (the line before),
        // are kept once
        const LineaArticulo* const a = articulo->ultima;
        auto del_articulo = [&](QString LineaArticulo::*t) { return a ? &(a->*t) : nullptr; };
        auto de_anterior = [&](QString LineaArticulo::*t) { return anterior ? &(anterior->*t) : nullptr; };
        // the code as the article's record spells it: a line that spells it otherwise (the
        // database matches it without case) is the same article's, in one run of its lines
        l.codart = texto_como(Acod, del_articulo(&LineaArticulo::codart));
        l.descripcion = texto_como(Descripcion, del_articulo(&LineaArticulo::descripcion));
        l.desc_art = texto_como(DescArt, del_articulo(&LineaArticulo::desc_art));
        l.tipo_doc = texto_como(TipoDoc, de_anterior(&LineaArticulo::tipo_doc));
        // (an integer or a text gives the same text as the line before when it is the same)
        const int tipo_numero = numero.typeId();
        const bool mismo_numero = anterior && !numero.isNull() && !numero_anterior.isNull() && tipo_numero == numero_anterior.typeId() &&
                                  (tipo_numero == QMetaType::Int || tipo_numero == QMetaType::LongLong ||
                                   tipo_numero == QMetaType::UInt || tipo_numero == QMetaType::ULongLong ||
                                   tipo_numero == QMetaType::QString) &&
                                  numero == numero_anterior;
        l.numero = mismo_numero ? anterior->numero : a_texto(numero);
        numero_anterior = numero;
        l.numero_visible = v || !d ? texto_como(Visible, de_anterior(&LineaArticulo::numero_visible)) : l.numero;
        l.fecha = col[Fecha] < columnas_leidas ? a_fecha(fecha) : fila.fecha(col[Fecha]);
        if (d) l.status = texto_como(Status, de_anterior(&LineaArticulo::status));
        l.razonsocial = texto_como(Razonsocial, de_anterior(&LineaArticulo::razonsocial));
        l.cc = texto_como(Cc, del_articulo(&LineaArticulo::cc));
        l.cc_descripcion = texto_como(CcDes, del_articulo(&LineaArticulo::cc_descripcion));
        l.vendedor = texto_como(Vendedor, de_anterior(&LineaArticulo::vendedor));
        l.nombre_vendedor = unidos(Wnom, Wape);
        l.zona = texto_como(EstDes, de_anterior(&LineaArticulo::zona));
        l.direccion = texto_como(Direccion, de_anterior(&LineaArticulo::direccion));
        l.grupo = campo(Ta);
        l.cliente = unidos(Ctipo, Ccod);
        if (anterior) {
            compartir(l.nombre_vendedor, anterior->nombre_vendedor);
            compartir(l.cliente, anterior->cliente);
        }
        if (a && l.grupo.typeId() == QMetaType::QString && a->grupo.typeId() == QMetaType::QString && l.grupo == a->grupo) l.grupo = a->grupo;
        articulo->ultima = anterior = &l;
        l.almacen = entero(Alm);
        l.nota_credito = entero(TdNc) != 0;
        l.con_cliente = col[ConCli] < 0 || entero(ConCli) != 0;
        const int nulas = entero(Nulas);
        l.sin_cantidad_o_precio = (nulas & 1) != 0;
        l.sin_porc_iva = (nulas & 2) != 0;
        l.sin_precio = (nulas & 4) != 0;
        l.sin_cantidad = (nulas & 8) != 0;
        l.anulado = anulado();
        l.fuera_de_tipo = !f.todos && !((f.fiscal_con_entregas || entero(TdNe) == 0) && entero(TdFiscal) != 0);
        l.cuenta = !l.anulado && !l.fuera_de_tipo;
        // a credit note's line counts by its size against the sums, any other line as stored
        const double cant = doble(Cantidad);
        const double contada = cifra_con_signo(cant, l.nota_credito);
        l.cantidad = l.cantidad_documento = contada;
        l.cantidad_inv = v ? contada * std::abs(entero(TdInventario)) : l.cantidad;
        if (f.cantidad != FiltrosArticulosPeriodo::Cantidad::Inventario) {
            // the amounts keep the stored quantity
            l.cantidad = f.cantidad == FiltrosArticulosPeriodo::Cantidad::ConAlmacen && l.almacen <= 0 ? 0.0 : contada;
            l.cantidad_inv = l.cantidad;
        }
        // the unit price as stored, a credit note's too; its amounts follow the sums' rule
        l.precio = doble(Precio);
        if (f.tasa_documento) l.precio *= doble(Factor);
        l.porc_iva = doble(PorcIva);
        l.dolar_ref = doble(DolarRef);
        l.subtotal = cifra_con_signo(l.precio * cant, l.nota_credito);
        l.cantidad_guardada = cant;
        l.iva = l.subtotal * l.porc_iva / 100.0;
        // a line without its IVA rate has no total of its own (a sum of the lines skips it)
        l.total = l.sin_porc_iva ? 0.0 : l.subtotal + l.iva;
    }
    std::vector<LineaArticulo> lineas;
    lineas.reserve(n);
    if (compacto) {
        std::sort(compactas.begin(), compactas.end());
        for (const ClaveCompacta& clave : compactas) lineas.push_back(std::move(en_bloque(clave.leida)));
    } else {
        for (const int i : orden_de_filas(claves)) lineas.push_back(std::move(en_bloque(size_t(i))));
    }
    return lineas;
}

}  // namespace

std::vector<LineaArticulo> lineas_articulos(Conexion& c, const FiltrosArticulosPeriodo& f, bool con_excluidas) {
    return leer_lineas(c, f, con_excluidas, TextosLinea{});
}

QString grupo_presentacion(Conexion& c, const QVariant& codigo) {
    if (codigo.isNull()) return QStringLiteral("Sin Definir");
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT pre_des FROM presentacion WHERE pre_id = ?"), {codigo});
    return rs.eof() ? QString() : rs.texto(QStringLiteral("pre_des"));
}

namespace {

QString titulo_reporte(const FiltrosArticulosPeriodo& f) {
    QString t = f.ventas ? QStringLiteral("RESUMEN ARTICULOS DE VENTAS Desde ") : QStringLiteral("RESUMEN ARTICULOS DE COMPRAS Desde ");
    t += (f.desde ? fecha_hoja(*f.desde) : QString()) + QStringLiteral(" Al ") + (f.hasta ? fecha_hoja(*f.hasta) : QString());
    return t;
}

// The heading and the sheet sized to its first rows; `vaciar`: emptied first (no width, span or
// height of an earlier run left, but with `conservar_anchos` the column widths).
void cabecera(Hoja& h, const QString& titulo, int columnas, bool vaciar = true, bool conservar_anchos = false) {
    if (vaciar) {
        // (the widest presentation has 19 columns)
        std::vector<double> anchos;
        if (conservar_anchos)
            for (int c = 1; c <= std::max(19, h.columnas()); ++c) anchos.push_back(h.ancho_columna(c));
        dimensionar_hoja_reporte(h, 0, 0);
        for (size_t c = 0; c < anchos.size(); ++c) h.set_ancho_columna(int(c) + 1, anchos[c]);
    }
    preparar_encabezado_reporte(h, titulo, 1, false, 0, 0, 0, 0, false, 2);
    dimensionar_hoja_reporte(h, 5, columnas);
    h.set_filas_fijas(5);
}

// Sizes the cells of row `fila` up to column `hasta` at once (a row that grows a cell at a time
// reallocates at each step); the cell is written afterwards by the caller.
void reservar_fila(Hoja& h, int fila, int hasta) { h.escribir_texto(hasta, fila, QString()); }

// The price cell of a row whose price shows `decimales` places other than 2: a number cell.
void precio_con_decimales(Hoja& h, int col, int fila, double v, bool negrita, int decimales) {
    h.escribir_numero(col, fila, v);
    static const char etiqueta = 0;
    const int d = std::max(decimales, 0);
    h.modificar_estilo(col, fila, &etiqueta, quint64(d) * 2 + (negrita ? 1 : 0), [d, negrita](EstiloCelda& e) {
        e.formato = d > 0 ? QStringLiteral("#,##0.") + QString(d, QLatin1Char('0')) : QStringLiteral("#,##0");
        e.alineacion_h = AlineacionH::Derecha;
        if (negrita) e.negrita = true;
    });
}

// The five amounts from `col` (the first `cuantos` of them). The per-article and grouped rows
// write them as text in the company's amount mask, the price with `decimales` other than 2 as a
// number cell with that many places, a total with a line over it. The listing (`celdas_numero`)
// writes number cells with two decimals, or with `decimales`: the price alone, or every amount
// when `todos_con_decimales`.
void montos(Hoja& h, int col, int fila, const TotalesArticulos& t, bool negrita, int decimales = 2, bool celdas_numero = false,
            bool todos_con_decimales = false, int cuantos = 5) {
    const int ultima = col + cuantos - 1;
    const double cifras[5] = {t.cantidad, t.precio, t.subtotal, t.iva, t.total};
    if (!celdas_numero) {
        for (int i = 0; i < cuantos; ++i) {
            if (i == 1 && decimales != 2) precio_con_decimales(h, col + i, fila, cifras[i], negrita, decimales);
            else escribir_monto_texto(h, col + i, fila, cifras[i], negrita);
        }
        if (negrita) subrayar_totales(h, fila, col, ultima);
        return;
    }
    for (int i = 0; i < cuantos; ++i) escribir_monto(h, col + i, fila, cifras[i], negrita);
    // the format with `d` decimals, each cell's new style worked out once per style and count
    // (the format's text made only when a style is worked out)
    static const char etiqueta = 0;
    const auto con_decimales = [&](int desde, int hasta, int d) {
        d = std::max(d, 0);
        for (int i = desde; i <= hasta; ++i)
            h.modificar_estilo(i, fila, &etiqueta, quint64(d), [d](EstiloCelda& e) {
                e.formato = d > 0 ? QStringLiteral("#,##0.") + QString(d, QLatin1Char('0')) : QStringLiteral("#,##0");
            });
    };
    if (decimales != 2) {
        if (todos_con_decimales) con_decimales(col, ultima, decimales);
        else con_decimales(col + 1, col + 1, decimales);
    }
    // (the listing's total row is bold, with no line over it)
}

// The plain mean of the prices a total row closes (0 for none).
double media(const std::vector<double>& precios) {
    double s = 0;
    for (double p : precios) s += p;
    return precios.empty() ? 0.0 : s / double(precios.size());
}

void sumar(TotalesArticulos& t, const TotalesArticulos& o) {
    t.cantidad += o.cantidad;
    t.precio += o.precio;
    t.subtotal += o.subtotal;
    t.iva += o.iva;
    t.total += o.total;
    t.dolar += o.dolar;
    t.total_ref += o.total_ref;
}

const LineaArticulo& linea(const LineaArticulo& l) { return l; }
const LineaArticulo& linea(const LineaArticulo* l) { return *l; }

// The figures of a run of lines: quantity (weighted or not), average price, signed amounts.
template <class It>
TotalesArticulos cifras(It a, It b, bool ponderada, bool precio_sumado = false) {
    TotalesArticulos t;
    int n = 0;
    for (auto i = a; i != b; ++i) {
        const LineaArticulo& l = linea(*i);
        if (!l.cuenta) continue;
        t.cantidad += ponderada ? l.cantidad_inv : l.cantidad;
        t.subtotal += l.subtotal;
        t.iva += l.iva;
        t.total += l.total;
        t.dolar += l.dolar_ref;
        t.total_ref += l.cantidad * l.dolar_ref;
        // a line without a price has none to average
        if (l.sin_precio) continue;
        t.precio += l.precio;
        ++n;
    }
    if (n > 0 && !precio_sumado) t.precio /= n;
    return t;
}

// The figures of a run of lines as the engine's sums and average take them (nulas_pasadas): a
// line's Null quantity or price adds nothing to its column, the price is the mean of the prices
// there are, and the IVA and the total add the lines that have every figure. `completa` asks
// for a line with all three (an article row); else a price and a quantity of some line each,
// the rate being the row's own (a detail row). A figure no line has ends the build.
template <class It>
TotalesArticulos cifras_sin_nulas(It a, It b, bool ponderada, bool completa) {
    TotalesArticulos t;
    int precios = 0, cantidades = 0, completas = 0;
    for (auto i = a; i != b; ++i) {
        const LineaArticulo& l = linea(*i);
        if (!l.cuenta) continue;
        if (!l.sin_cantidad) {
            t.cantidad += ponderada ? l.cantidad_inv : l.cantidad;
            ++cantidades;
        }
        if (!l.sin_precio) {
            t.precio += l.precio;
            ++precios;
        }
        if (l.sin_cantidad_o_precio) continue;
        t.subtotal += l.subtotal;
        if (l.sin_porc_iva) continue;
        t.iva += l.iva;
        t.total += l.total;
        ++completas;
    }
    if (completa ? completas == 0 : precios == 0 || cantidades == 0) throw ErrorBD(texto_uso_no_valido_null());
    t.precio /= precios;
    return t;
}

// The figures of lines of one document as they are stored (a credit note's too): its quantities
// and amounts with their own signs, its mean price.
template <class It>
TotalesArticulos cifras_guardadas(It a, It b) {
    TotalesArticulos t = cifras(a, b, false);
    t.cantidad = t.subtotal = t.iva = t.total = 0;
    for (auto i = a; i != b; ++i) {
        const LineaArticulo& l = linea(*i);
        if (!l.cuenta) continue;
        const double subtotal = l.precio * l.cantidad_guardada;
        t.cantidad += l.cantidad_guardada;
        t.subtotal += subtotal;
        t.iva += subtotal * l.porc_iva / 100.0;
        if (!l.sin_porc_iva) t.total += subtotal * (1 + l.porc_iva / 100.0);
    }
    return t;
}

void fila(Hoja& h, int fila, const QString& t1, const QString& t2, const TotalesArticulos& m, bool total, int decimales) {
    dimensionar_hoja_reporte(h, fila, h.columnas());
    reservar_fila(h, fila, 7);
    if (total) {
        escribir_texto_negrita(h, 1, fila, (QStringLiteral("Total General ") + t2).toUpper());
        h.unir(1, fila, 2, 1);
        h.modificar_estilo(1, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    } else {
        h.escribir_texto(1, fila, t1);
        h.escribir_texto(2, fila, t2);
    }
    montos(h, 3, fila, m, total, decimales);
}

// The lines of a build, read once its heading stands: a read that fails leaves the new heading
// and no row of an earlier build under the warning.
using LeerLineas = std::function<std::vector<LineaArticulo>()>;

// A listed line without one of the figures its row shows ends the build.
void exigir_cifras(const LineaArticulo& l, bool porc_iva) {
    if (l.sin_cantidad || l.sin_precio || (porc_iva && l.sin_porc_iva)) throw ErrorBD(texto_uso_no_valido_null());
}

// A row that sums several lines lacks a figure only when none of its lines has it (a sum or a
// mean skips a line without it): a row whose every counted line lacks one of its figures ends
// the build (a row without counted lines has none to lack).
template <class It>
void exigir_cifras_de_fila(It a, It b) {
    bool contadas = false;
    for (auto i = a; i != b; ++i) {
        const LineaArticulo& l = linea(*i);
        if (!l.cuenta) continue;
        if (!l.sin_cantidad && !l.sin_precio && !l.sin_porc_iva) return;
        contadas = true;
    }
    if (contadas) throw ErrorBD(texto_uso_no_valido_null());
}

TotalesArticulos sin_grupo(Hoja& h, const FiltrosArticulosPeriodo& f, const LeerLineas& leer, const std::function<bool()>& avanzar) {
    cabecera(h, titulo_reporte(f), 7, !f.compras_como_filas, f.conservar_anchos);
    // the quantity and price columns take the width the total column has; the amount columns
    // keep theirs
    auto titulos = [&](int en, const char* a, double ancho_a, const char* b, double ancho_b) {
        dimensionar_hoja_reporte(h, en, 7);
        const double ancho_total = h.ancho_columna(7);
        escribir_titulos_tabla(h, en, {{a, ancho_a}, {b, ancho_b}, {"Cantidad", ancho_total}, {"Precio", ancho_total},
                                       {"Subtotal", h.ancho_columna(5)}, {"IVA", h.ancho_columna(6)}, {"Total", ancho_total}}, true, EstiloTitulos::de_la_hoja);
        titulos_a_la_derecha(h, en, 3, 7);
    };
    if (f.resumido) titulos(6, "Código", 15, "Descripción", 30);
    else h.set_filas_fijas(5);
    const std::vector<LineaArticulo> ls = leer();
    int r = 7;
    TotalesArticulos general;
    std::vector<double> precios;  // the price of each article row or article total
    for (auto i = ls.begin(); i != ls.end();) {
        auto fin = i;
        while (fin != ls.end() && fin->codart == i->codart && fin->descripcion == i->descripcion) ++fin;
        const TotalesArticulos art = f.nulas_pasadas ? cifras_sin_nulas(i, fin, true, true) : cifras(i, fin, true, f.precio_sumado);
        // purchases: an article none of whose counted lines has quantity, price and rate has
        // Null sums, which end the build before any of its rows
        if (f.compras_como_filas) exigir_cifras_de_fila(i, fin);
        sumar(general, art);
        if (f.resumido) {
            fila(h, r, i->codart, i->descripcion, art, false, f.decimales_precio);
            precios.push_back(art.precio);
        } else {
            dimensionar_hoja_reporte(h, r, 7);
            escribir_texto_negrita(h, 1, r, i->codart + QLatin1Char(' ') + i->descripcion);
            h.unir(1, r, 6, 1);
            ++r;
            titulos(r, "Documento", 10, "Razón Social", 25);
            h.set_filas_fijas(5);
            ++r;
            // sales: one row per client, IVA rate, date, status, type and printed number (two
            // documents alike in all of them are one row), in the order of their first lines, with
            // the average price of its lines times their quantity; purchases (and the per-line
            // detail): one row per line with its own amounts
            const bool junta = f.ventas && !f.detalle_por_renglon;
            int listadas = 0;
            std::vector<std::vector<const LineaArticulo*>> filas_detalle;
            QHash<QString, size_t> de_clave;
            const QChar sep(0x1f);
            for (auto d = i; d != fin; ++d) {
                if (!d->cuenta || !d->con_cliente) continue;
                if (!junta) {
                    filas_detalle.push_back({&*d});
                    continue;
                }
                const QString clave = d->cliente % sep % QString::number(d->porc_iva, 'g', 17) % sep %
                                      QString::number(d->fecha.toJulianDay()) % sep % d->status % sep % d->tipo_doc % sep %
                                      d->numero_visible % sep % (d->sin_porc_iva ? QStringLiteral("-") : QString());
                auto it = de_clave.constFind(clave);
                if (it == de_clave.cend()) {
                    it = de_clave.insert(clave, filas_detalle.size());
                    filas_detalle.emplace_back();
                }
                filas_detalle[*it].push_back(&*d);
            }
            for (const std::vector<const LineaArticulo*>& grupo : filas_detalle) {
                const LineaArticulo* p = grupo.front();
                if (f.compras_como_filas || (f.nulas_pasadas && !junta)) exigir_cifras(*p, true);
                // (a row of lines of one IVA rate: a Null rate is a row of its own, without its figure)
                if (f.nulas_pasadas && junta && p->sin_porc_iva) throw ErrorBD(texto_uso_no_valido_null());
                ++listadas;
                TotalesArticulos doc = f.compras_como_filas ? cifras_guardadas(grupo.begin(), grupo.end())
                                       : f.nulas_pasadas    ? cifras_sin_nulas(grupo.begin(), grupo.end(), false, false)
                                                            : cifras(grupo.begin(), grupo.end(), false);
                if (junta) {
                    // (a credit note's row subtracts by its size, whatever the signs of its price)
                    doc.subtotal = cifra_con_signo(doc.precio * doc.cantidad, p->nota_credito);
                    doc.iva = doc.subtotal * p->porc_iva / 100.0;
                    doc.total = doc.subtotal + doc.iva;
                }
                fila(h, r, p->tipo_doc + QLatin1Char(' ') + (f.documento_numero_interno && !junta ? p->numero : p->numero_visible),
                     fecha_hoja(p->fecha) + QStringLiteral(" - ") + p->razonsocial, doc, false, f.decimales_precio);
                ++r;
            }
            TotalesArticulos total = art;
            // the mean of its lines' prices (purchases: their sum over the lines listed)
            if (f.promedio_en_totales)
                total.precio = f.compras_como_filas ? art.precio / std::max(1, listadas) : cifras(i, fin, true).precio;
            fila(h, r, QString(), i->descripcion, total, true, f.decimales_precio);
            precios.push_back(total.precio);
            ++r;
        }
        ++r;
        if (!seguir(avanzar)) return general;
        i = fin;
    }
    if (f.promedio_en_totales) general.precio = media(precios);
    fila(h, r, QString(), QString(), general, true, f.decimales_precio);
    bloquear_hoja_reporte(h);
    return general;
}

// The lines of one row of the grouped detail: the same date, document type and number, article
// code and line text, each compared as the plain values compare.
constexpr const QString LineaArticulo::*kTextosFila[] = {&LineaArticulo::tipo_doc, &LineaArticulo::numero, &LineaArticulo::codart,
                                                         &LineaArticulo::desc_art};
struct MismaFila {
    bool operator()(const LineaArticulo* a, const LineaArticulo* b) const {
        if (a->fecha != b->fecha) return false;
        for (const QString LineaArticulo::*t : kTextosFila)
            if (a->*t != b->*t) return false;
        return true;
    }
};
struct ClaveFila {
    size_t operator()(const LineaArticulo* l) const {
        size_t k = ::qHash(l->fecha.toJulianDay());
        for (const QString LineaArticulo::*t : kTextosFila) k = qHashMulti(k, l->*t);
        return k;
    }
};

// The grouped date and document, the two first amounts of a summary and the listing's amounts
// keep the width an earlier build gave them, or take the sheet's default width.
double ancho_comun(const FiltrosArticulosPeriodo& f) { return f.conservar_anchos ? -1.0 : Hoja::ancho_predeterminado; }

TotalesArticulos agrupado_por(Conexion& c, Hoja& h, const FiltrosArticulosPeriodo& f, const LeerLineas& leer,
                              const std::function<bool()>& avanzar) {
    const bool detalle = !f.resumido;
    const bool clientes = detalle && f.columnas_cliente;
    const int cols = detalle ? (clientes ? 10 : 8) : 5;
    const int col_montos = clientes ? 6 : 4;
    const double comun = ancho_comun(f);
    cabecera(h, titulo_reporte(f), cols, true, f.conservar_anchos);
    const std::vector<LineaArticulo> ls = leer();
    // the groups, in the order of their values, with the lines that count in each
    std::map<QString, std::vector<const LineaArticulo*>> grupos;
    std::map<QString, QVariant> valores;
    const QVariant* anterior = nullptr;  // the lines of an article come together: their group is looked up once
    std::vector<const LineaArticulo*>* g = nullptr;
    for (const LineaArticulo& l : ls) {
        if (!anterior || l.grupo.isNull() != anterior->isNull() || !(l.grupo == *anterior)) {
            const QString clave = l.grupo.isNull() ? QString() : l.grupo.toString();
            g = &grupos[clave];
            valores.try_emplace(clave, l.grupo);
            anterior = &l.grupo;
        }
        if (!l.cuenta || (detalle && !l.con_cliente)) continue;
        g->push_back(&l);
    }
    // the article typed chooses its group only when it has lines of its own there
    if (f.articulo_de_grupo && !f.codart.isEmpty() &&
        std::none_of(ls.begin(), ls.end(), [&](const LineaArticulo& l) { return l.codart.compare(f.codart, Qt::CaseInsensitive) == 0; }))
        grupos.clear();
    TotalesArticulos general;
    std::vector<double> precios_grupos;  // the price of each group's summary row
    // the detail rows are alike but for their texts and figures: the height each article text
    // needs is measured once, the cells' styles worked out on the first row, and each date's
    // text made once
    QHash<QString, double> altos;
    QHash<qint64, QString> fechas;
    std::vector<int> estilos_detalle;  // the style of each cell of the first detail row
    int r = 5;
    auto agregar = [&] {
        ++r;
        dimensionar_hoja_reporte(h, r, cols);
    };
    for (const auto& [clave, lineas] : grupos) {
        QString titulo;
        switch (f.grupo) {
        case GrupoArticulos::GrupoArticulo: titulo = descripcion_tipo_articulo(clave); break;
        case GrupoArticulos::Presentacion: titulo = grupo_presentacion(c, valores[clave]); break;
        default: titulo = clave; break;
        }
        agregar();
        escribir_texto_negrita(h, 1, r, titulo);
        h.unir(1, r, detalle ? 6 : 5, 1);
        agregar();
        if (clientes)
            escribir_titulos_tabla(h, r, {{"Artículo / Servicio", 25}, {"Código", 12}, {"Razón Social", 25}, {"Fecha", 10},
                                          {"Documento", 10}, {"Cantidad", 10}, {"Precio Prom.", 10}, {"Subtotal", 10}, {"IVA", 10},
                                          {"Total", 10}}, true, EstiloTitulos::de_la_hoja);
        else if (detalle)
            escribir_titulos_tabla(h, r, {{"Artículo / Servicio", 25}, {"Fecha", comun}, {"Documento", comun}, {"Cantidad", 10},
                                          {"Precio Prom.", 10}, {"Subtotal", 10}, {"IVA", 10}, {"Total", 10}}, true, EstiloTitulos::de_la_hoja);
        else {
            escribir_titulos_tabla(h, r, {{"Cantidad", comun}, {"Precio Prom.", comun}, {"Subtotal", 10}, {"IVA", 10}, {"Total", 10}}, true, EstiloTitulos::de_la_hoja);
            // the two columns after the summary's last take the amounts' width too, for a later build
            if (f.conservar_anchos)
                for (const int col : {6, 7}) h.set_ancho_columna(col, 10);
        }
        titulos_a_la_derecha(h, r, detalle ? 4 : 3, cols);
        h.set_filas_fijas(5);
        if (detalle) {
            // one row per document and article line text
            TotalesArticulos suma;
            std::vector<double> precios;
            // the rows in the order their first line comes, each with the lines it gathers (a
            // chain of the lines' places from the row's first one); a row is keyed by its first
            // line, compared by date, type, number, code and line text without copying them
            constexpr size_t kFin = size_t(-1);
            std::unordered_map<const LineaArticulo*, size_t, ClaveFila, MismaFila> indice;
            indice.reserve(lineas.size());
            std::vector<size_t> primera, ultima, siguiente(lineas.size(), kFin);
            for (size_t i = 0; i < lineas.size(); ++i) {
                const auto [it, nueva] = indice.try_emplace(lineas[i], primera.size());
                if (nueva) {
                    primera.push_back(i);
                    ultima.push_back(i);
                } else {
                    siguiente[ultima[it->second]] = i;
                    ultima[it->second] = i;
                }
            }
            std::vector<const LineaArticulo*> v;
            for (const size_t inicio : primera) {
                v.clear();
                for (size_t i = inicio; i != kFin; i = siguiente[i]) v.push_back(lineas[i]);
                if (f.compras_como_filas) exigir_cifras_de_fila(v.begin(), v.end());
                const TotalesArticulos contadas = cifras(v.begin(), v.end(), false);
                sumar(suma, contadas);
                const TotalesArticulos m = f.compras_como_filas ? cifras_guardadas(v.begin(), v.end()) : contadas;
                precios.push_back(m.precio);
                agregar();
                const LineaArticulo& p = *v.front();
                const QString articulo = QString(p.codart % QLatin1Char(' ') % p.desc_art).left(1000);
                auto fecha = fechas.constFind(p.fecha.toJulianDay());
                if (fecha == fechas.cend()) fecha = fechas.insert(p.fecha.toJulianDay(), fecha_hoja(p.fecha));
                const QString documento =
                    p.tipo_doc % QLatin1Char(' ') % (f.agrupado_numero_interno ? p.numero : p.numero_visible);
                const auto alto = estilos_detalle.empty() ? altos.cend() : altos.constFind(articulo);
                if (alto == altos.cend()) {
                    reservar_fila(h, r, cols);
                    escribir_texto_ajustado(h, 1, r, articulo, &altos);
                    int col = 2;
                    if (clientes) {
                        h.escribir_texto(col++, r, p.cliente);
                        h.escribir_texto(col++, r, p.razonsocial);
                    }
                    h.escribir_texto(col++, r, *fecha);
                    h.escribir_texto(col, r, documento);
                    // the date and the document align with the figures after them (the sales with
                    // the client's columns keep them to the left)
                    if (!f.ventas || !clientes) titulos_a_la_derecha(h, r, 2, col);
                    montos(h, col_montos, r, m, false, f.decimales_precio);
                    for (int c = 1; estilos_detalle.size() < size_t(cols); ++c) estilos_detalle.push_back(h.indice_estilo(c, r));
                } else {
                    // the cells of a row whose article text was written before, with the styles
                    // of the first row and the height measured for that text
                    h.set_celda_actual(1, r);
                    {
                        Hoja::EscritorFila w(h, r, cols);
                        w.texto(1, articulo);
                        int col = 2;
                        if (clientes) {
                            w.texto(col++, p.cliente);
                            w.texto(col++, p.razonsocial);
                        }
                        w.texto(col++, *fecha);
                        w.texto(col, documento);
                        const double cifras_fila[5] = {m.cantidad, m.precio, m.subtotal, m.iva, m.total};
                        for (int i = 0; i < 5; ++i) {
                            if (i == 1 && f.decimales_precio != 2) w.numero(col_montos + i, cifras_fila[i]);
                            else w.texto(col_montos + i, formatear_numero(cifras_fila[i], empresa().formato_numero));
                        }
                    }
                    h.set_indices_estilo_fila(r, estilos_detalle.data(), cols);
                    h.set_alto_fila(r, *alto);
                }
                if (!seguir(avanzar)) return general;
            }
            agregar();
            escribir_texto_negrita(h, 3, r, QStringLiteral("Total :"));
            if (f.promedio_en_totales) suma.precio = media(precios);
            montos(h, col_montos, r, suma, true, f.decimales_precio);
            // with the client's columns the total's line and bold start at the date's column
            if (clientes) {
                subrayar_totales(h, r, 4, col_montos - 1);
                h.modificar_estilo(Rango{4, r, col_montos - 1, r}, [](EstiloCelda& e) { e.negrita = true; });
            }
            sumar(general, suma);
        } else if (!lineas.empty()) {
            TotalesArticulos m;
            if (f.compras_como_filas) exigir_cifras_de_fila(lineas.begin(), lineas.end());
            int n = 0;
            for (const LineaArticulo* l : lineas) {
                m.cantidad += l->cantidad_inv;
                m.subtotal += l->subtotal;
                m.iva += l->iva;
                m.total += l->total;
                if (l->sin_precio) continue;
                m.precio += l->precio;
                ++n;
            }
            m.precio /= std::max(1, n);
            sumar(general, m);
            precios_grupos.push_back(m.precio);
            agregar();
            montos(h, 1, r, m, false, f.decimales_precio);
            if (!seguir(avanzar)) return general;
        }
    }
    if (!detalle) {
        agregar();
        if (f.promedio_en_totales) general.precio = media(precios_grupos);
        montos(h, 1, r, general, true, f.decimales_precio);
    }
    return general;
}

TotalesArticulos listado(Hoja& h, const FiltrosArticulosPeriodo& f, const LeerLineas& leer, const std::function<bool()>& avanzar) {
    const bool ref = f.ventas && f.referencial;
    // the rate is read from its box by the first row that needs it: a text that is no number
    // stops the listing there, the heading and the rows before it kept
    std::optional<double> tasa_leida;
    const auto tasa = [&] {
        if (!tasa_leida) tasa_leida = tasa_referencial(f.valor);
        return *tasa_leida;
    };
    const bool precio_referencia = f.ventas && f.listado_precio_referencia;
    const bool precio_con_signo = f.ventas && f.listado_precio_con_signo;
    const bool corto = f.listado_sin_impuesto && !ref;
    const int cols = ref ? 19 : corto ? 11 : 13;
    const double comun = ancho_comun(f);
    // the amounts of a row: up to "Total", or up to "Subtotal" in the short listing
    auto cifras_fila = [&](int r, const TotalesArticulos& m, bool negrita) {
        montos(h, 9, r, m, negrita, f.decimales_precio, true, f.decimales_en_montos, corto ? 3 : 5);
    };
    QString titulo = titulo_reporte(f);
    if (f.ventas && f.almacen > 0) titulo += QStringLiteral(" / ") + f.almacen_texto;
    if (f.ventas && !f.vendedor.isEmpty()) titulo += QStringLiteral(" / ") + f.vendedor_texto;
    cabecera(h, titulo, cols, !f.compras_como_filas, f.conservar_anchos);
    dimensionar_hoja_reporte(h, 6, cols);
    // the purchases' amount columns keep the width the sheet has for them (a width below 0)
    const bool propios = f.compras_como_filas;
    if (corto)
        escribir_titulos_tabla(h, 6, {{"Documento", 10}, {"Fecha", 10}, {"Razón Social", 30}, {"Código", 10}, {"Artículo", 30},
                                      {"Descripcion Documento", 30}, {"Cta Contable", 12}, {"Descripcion", 16},
                                      {"Cantidad", propios ? -1.0 : comun},
                                      {"Precio", propios ? -1.0 : comun},
                                      {"Subtotal", propios ? -1.0 : comun}}, true, EstiloTitulos::de_la_hoja);
    else
        escribir_titulos_tabla(h, 6, {{"Documento", 10}, {"Fecha", 10}, {"Razón Social", 30}, {"Código", 10}, {"Artículo", 30},
                                      {"Descripcion Documento", 30}, {"Cta Contable", ref ? 16.0 : 12.0}, {"Descripcion", 16},
                                      {"Cantidad", comun}, {"Precio", comun}, {"Subtotal", comun}, {"IVA", comun},
                                      {"Total", comun}}, true, EstiloTitulos::de_la_hoja);
    titulos_a_la_derecha(h, 6, 9, corto ? 11 : 13);
    if (ref) {
        escribir_titulos_tabla(h, 6, {{"Dólar", comun}, {"Total BS.", comun}, {"Cod/Vend", comun}, {"Vendedor", 24}, {"Zona", comun},
                                      {"Dirección", 24}}, true, EstiloTitulos::de_la_hoja, 14);
        titulos_a_la_derecha(h, 6, 14, 15);
    }
    const std::vector<LineaArticulo> ls = leer();
    TotalesArticulos t;
    int r = 7;
    int listadas = 0;
    for (const LineaArticulo& l : ls) {
        const bool escrita = l.con_cliente;
        if (escrita) {
            if (f.compras_como_filas) exigir_cifras(l, !corto);
            ++listadas;
            dimensionar_hoja_reporte(h, r, cols);
            reservar_fila(h, r, cols);
        }
        const QString textos[8] = {l.tipo_doc + QLatin1Char(' ') + (f.documento_numero_interno ? l.numero : l.numero_visible), fecha_hoja(l.fecha), l.razonsocial, l.codart,
                                   l.descripcion, l.desc_art, l.cc, l.cc_descripcion};
        if (escrita)
            for (int i = 0; i < 8; ++i) h.escribir_texto(i + 1, r, textos[i]);
        TotalesArticulos m;
        m.cantidad = l.cantidad_inv;
        m.precio = l.precio;
        m.subtotal = l.subtotal;
        m.iva = l.iva;
        m.total = l.total;
        if (precio_referencia && l.dolar_ref > 0) {
            // the line's reference price stands for its price, and its amounts follow it
            m.precio = l.dolar_ref;
            m.subtotal = l.dolar_ref * l.cantidad_documento;
            m.iva = m.subtotal * l.porc_iva / 100.0;
            m.total = m.subtotal + m.iva;
        }
        m.dolar = l.dolar_ref;
        m.total_ref = l.cantidad * l.dolar_ref;
        // the total row adds the prices as stored
        sumar(t, m);
        if (!escrita) continue;
        // a sales credit note's row shows its price with the note's sign where the window asks it
        if (precio_con_signo) m.precio *= signo_documento(l.nota_credito);
        if (f.compras_como_filas) {
            m.cantidad = l.cantidad_guardada;
            m.subtotal = l.precio * l.cantidad_guardada;
            m.iva = m.subtotal * l.porc_iva / 100.0;
            m.total = m.subtotal + m.iva;
        }
        cifras_fila(r, m, false);
        if (ref) {
            escribir_monto(h, 14, r, m.dolar);
            escribir_monto(h, 15, r, m.total_ref * tasa());
            h.escribir_texto(16, r, l.vendedor);
            h.escribir_texto(17, r, l.nombre_vendedor);
            h.escribir_texto(18, r, l.zona);
            h.escribir_texto(19, r, l.direccion);
        }
        ++r;
        if (!seguir(avanzar)) return t;
    }
    dimensionar_hoja_reporte(h, r, cols);
    escribir_texto_negrita(h, 8, r, QStringLiteral("Total General:"));
    if (corto && !ls.empty()) {
        // the plain mean of the lines' unit prices: every line's price over the lines listed
        t.precio = 0;
        for (const LineaArticulo& l : ls) t.precio += l.precio;
        t.precio /= double(std::max(1, listadas));
    }
    cifras_fila(r, t, true);
    if (ref) {
        escribir_monto(h, 14, r, t.dolar, true);
        escribir_monto(h, 15, r, t.total_ref * tasa(), true);
    }
    bloquear_hoja_reporte(h);
    return t;
}

}  // namespace

TotalesArticulos generar_reporte_articulos(Conexion& c, Hoja& h, const FiltrosArticulosPeriodo& f, const std::function<bool()>& avanzar) {
    if (f.grupo == GrupoArticulos::ListadoGeneral) {
        // (the listing writes neither the client's type nor its code)
        return listado(h, f, [&] { return leer_lineas(c, f, false, {true, true, true, true, false}); }, avanzar);
    }
    // the summaries write no document text; neither presentation writes the listing's texts;
    // the groups show neither the article's description nor, unless asked, the client
    const bool detalle = !f.resumido;
    if (f.grupo == GrupoArticulos::Ninguno)
        return sin_grupo(h, f, [&] { return leer_lineas(c, f, false, {detalle, detalle, true, false}); }, avanzar);
    return agrupado_por(c, h, f, [&] { return leer_lineas(c, f, true, {detalle, detalle && f.columnas_cliente, false, false}); }, avanzar);
}

}  // namespace morvel
