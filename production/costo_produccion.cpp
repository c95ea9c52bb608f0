#include "production/costo_produccion.h"

#include "core/numeros.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/tabla_valores.h"
#include "core/hoja/hoja.h"
#include "core/valores.h"
#include "core/sesion.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "inventory/consultas_costo.h"
#include "inventory/existencias_a_fecha.h"

#include <QHash>
#include <QSet>

namespace morvel {

namespace {

const QColor kColor3D(227, 227, 227);
const QString kFormato3 = QStringLiteral("#,##0.000");

QString letra(int columna) { return QString(QChar(u'A' + columna - 1)); }

// A cell's style with the three-decimal format, worked out once per style of the sheet.
void formato3(Hoja& h, int columna, int fila) {
    static const char etiqueta = 0;
    h.modificar_estilo(columna, fila, &etiqueta, 0, [](EstiloCelda& e) { e.formato = kFormato3; });
}

void numero3(Hoja& h, int columna, int fila, double valor) {
    h.escribir_numero(columna, fila, valor);
    formato3(h, columna, fila);
}

void formula3(Hoja& h, int columna, int fila, const QString& formula) {
    h.escribir_formula(columna, fila, formula);
    formato3(h, columna, fila);
}

void fila_negrita(Hoja& h, int fila) {
    h.modificar_estilo(Rango{1, fila, h.columnas(), fila}, [](EstiloCelda& e) { e.negrita = true; });
}

void encabezados(Hoja& h, const PeticionCosto& p, const QStringList& titulos) {
    agregar_fila_hoja(h);  // row 6: the bill
    h.escribir_texto(1, 6, p.codigo + QLatin1Char(' ') + p.descripcion);
    h.modificar_estilo(1, 6, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 10;
    });
    agregar_fila_hoja(h);  // row 7: the column headings
    for (int c = 1; c <= titulos.size(); ++c) {
        h.escribir_texto(c, 7, titulos[c - 1]);
        h.modificar_estilo(c, 7, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kColor3D;
        });
    }
}

// Unit descriptions of the components: the one the bill's read found, or else read once (an
// unknown unit is no text; one without a description warns).
QString unidad(QHash<int, QString>& cache, const ComponenteCosto& c) {
    if (c.medida) return *c.medida;
    auto it = cache.find(c.unidad);
    if (it == cache.end()) it = cache.insert(c.unidad, buscar_descripcion_por_id(c.unidad, QStringLiteral("unidad")));
    return *it;
}

// Whether each of `codigos` compares exactly as claves_exactas_en_lista takes one code alone: the
// whole list at once when it passes (no two of them the same key), else code by code.
bool cada_clave_exacta(const QStringList& codigos) {
    QStringList distintos;
    QSet<QString> vistos;
    for (const QString& k : codigos)
        if (!vistos.contains(k)) {
            vistos.insert(k);
            distintos << k;
        }
    if (claves_exactas_en_lista(distintos)) return true;
    for (const QString& k : distintos)
        if (!claves_exactas_en_lista({k})) return false;
    return true;
}

// The average and latest cost of the bill's components' entries up to the day, as
// costo_promedio_entradas_a_fecha and ultimo_costo_entrada_a_fecha give them one article at a
// time, in two grouped reads (one statement on MariaDB): each article's lines are read through its own index (the lines lead
// the join), so each sum adds them in the order the one-article query does. Keyed by
// clave_codigo_existencia; empty (ask one article at a time) when a code is not plain ASCII.
struct CostosComponentes {
    bool leidos = false;
    QHash<QString, double> promedio, ultimo;
};

CostosComponentes costos_componentes(int enc_id, const std::vector<ComponenteCosto>& componentes, const QDate& fecha) {
    CostosComponentes r;
    Conexion& c = conexion();
    const bool mysql = !c.es_sqlite();
    {
        QStringList codigos;
        codigos.reserve(qsizetype(componentes.size()));
        for (const ComponenteCosto& k : componentes) codigos << k.codigo;
        if (!cada_clave_exacta(codigos)) return r;
    }
    const QString union_ = mysql ? QStringLiteral(" STRAIGHT_JOIN ") : QStringLiteral(" CROSS JOIN ");
    const QString desde = QStringLiteral(" FROM (SELECT DISTINCT ren_art FROM rencomponente WHERE ren_com = ?) r") + union_ +
                          QStringLiteral("det_mov_inv d ON d.mid_cod_art = r.ren_art") + union_ +
                          QStringLiteral("enc_mov_inv e ON e.mi_cod_alm = d.mid_cod_alm AND e.mi_id = d.mid_id_mov "
                                         "AND e.mi_tipo_mov = d.mid_tipo_mov + 0 WHERE d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1 "
                                         "AND e.mi_confirmado = ") +
                          QString::number(sesion().dialecto_verdadero) + QStringLiteral(" AND ");
    QHash<QString, double> promedio, ultimo;
    promedio.reserve(qsizetype(componentes.size()));
    ultimo.reserve(qsizetype(componentes.size()));
    // The average of each article and the highest price of each of its days (each article's dates
    // newest first: on its newest, the highest price is the first row the one-article query
    // takes). On MariaDB both in one statement (the average first): each column keeps the
    // decimals it has alone, so the server writes the same digits. The average is the quotient of
    // its two sums, taken as the one-article query takes it (cociente_de_sumas).
    const QString promedio_sql = QStringLiteral("SUM(d.mid_precio * d.mid_cantidad), SUM(d.mid_cantidad)");
    QVariantList v{enc_id};
    const QString por_articulo = desde + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v) + QStringLiteral(" GROUP BY r.ren_art");
    QVariantList v2{enc_id};
    const QString por_dia =
        desde + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v2) + QStringLiteral(" GROUP BY r.ren_art, e.mi_fecha");
    // (each code's key worked out once for its run of rows; the codes read checked after each kind)
    QStringList leidos;
    QString anterior, k;
    const auto codigo_nuevo = [&](const QString& codigo) {
        const bool nuevo = leidos.isEmpty() || codigo != anterior;
        if (nuevo) {
            leidos << codigo;
            anterior = codigo;
            k = clave_codigo_existencia(codigo);
        }
        return nuevo;
    };
    const auto fin_de_lectura = [&] {
        const bool exactos = cada_clave_exacta(leidos);
        leidos.clear();
        return exactos;
    };
    if (mysql) {
        Recordset rs;
        rs.abrir(QStringLiteral("(SELECT 0 AS k, r.ren_art, NULL AS mi_fecha, ") + promedio_sql + QStringLiteral(", NULL AS ultimo") +
                     por_articulo + QStringLiteral(") UNION ALL (SELECT 1, r.ren_art, e.mi_fecha, NULL, NULL, MAX(d.mid_precio)") + por_dia +
                     QStringLiteral(") ORDER BY 1, 2, 3 DESC"),
                 v + v2);
        bool de_precios = false;
        for (; !rs.eof(); rs.siguiente()) {
            if (!de_precios && a_entero(rs.campo(0)) == 1) {
                if (!fin_de_lectura()) return r;
                de_precios = true;
            }
            const bool nuevo = codigo_nuevo(a_texto(rs.campo(1)));
            if (!de_precios)
                promedio.insert(k, cociente_de_sumas(c, rs.campo(3), rs.campo(4)));
            else if (nuevo && !ultimo.contains(k))
                ultimo.insert(k, a_doble(rs.campo(5)));
        }
        if (!fin_de_lectura()) return r;
    } else {
        {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT r.ren_art, ") + promedio_sql + por_articulo, v);
            for (; !rs.eof(); rs.siguiente()) {
                codigo_nuevo(a_texto(rs.campo(0)));
                promedio.insert(k, cociente_de_sumas(c, rs.campo(1), rs.campo(2)));
            }
        }
        if (!fin_de_lectura()) return r;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.ren_art, e.mi_fecha, MAX(d.mid_precio)") + por_dia + QStringLiteral(" ORDER BY r.ren_art, e.mi_fecha DESC"), v2);
        for (; !rs.eof(); rs.siguiente())
            if (codigo_nuevo(a_texto(rs.campo(0))) && !ultimo.contains(k)) ultimo.insert(k, a_doble(rs.campo(2)));
        if (!fin_de_lectura()) return r;
    }
    r.leidos = true;
    r.promedio = std::move(promedio);
    r.ultimo = std::move(ultimo);
    return r;
}

// The latest sale price up to the day of the bill's product, as ultimo_precio_venta_a_fecha of
// buscar_producto_formula gives it, in one read with the product's code. A code that does not
// compare exactly (the routine compares a typed text, this read two columns), and a bill without
// its article (the routine is asked for the empty code), go through the routine.
double ultimo_precio_venta_producto(int enc_id, const QDate& fecha) {
    QVariantList v;
    const QString venta = sesion().primera_fila(QStringLiteral("v.precio FROM renventa v WHERE v.codart = p.codigo AND v.precio > 0 AND ") +
                                                condicion_dia(QStringLiteral("v.fecha"), QStringLiteral("<="), fecha, v) +
                                                QStringLiteral(" ORDER BY v.fecha DESC, v.precio DESC"));
    v << enc_id;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT p.codigo, (") + venta + QStringLiteral(") AS precio FROM (") +
                 sesion().primera_fila(QStringLiteral("a.codigo FROM enccomponente e INNER JOIN articulos a ON a.codigo = e.enc_art "
                                                      "WHERE e.enc_id = ?")) +
                 QStringLiteral(") p"),
             v);
    if (rs.eof()) return ultimo_precio_venta_a_fecha(QString(), fecha);
    const QString codigo = a_texto(rs.campo(0));
    if (!claves_exactas_en_lista({codigo})) return ultimo_precio_venta_a_fecha(codigo, fecha);
    return a_doble(rs.campo(1));
}

// The quantity a component needs comes from the bill's base quantity: a base of 0 is the
// division's failure, met at the component's row (the rows written before it stay).
void exigir_base(const ComponenteCosto& c) {
    if (c.base == 0) throw ErrorBD(texto_division_por_cero());
}

}  // namespace

std::vector<ComponenteCosto> componentes_costo(int enc_id, double a_producir) {
    // On MariaDB the unit's description comes along (u.uni_id tells a unit found from one not
    // there), instead of a statement for each unit; on SQLite the join costs more than the lookups.
    const bool con_unidad = !conexion().es_sqlite();
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.ren_art, r.ren_des, r.ren_cant, r.ren_uni, e.enc_cant") +
                 (con_unidad ? QStringLiteral(", u.uni_id, u.uni_des") : QString()) +
                 QStringLiteral(" FROM rencomponente r "
                                "INNER JOIN enccomponente e ON r.ren_com = e.enc_id "
                                "INNER JOIN articulos a ON a.codigo = r.ren_art "
                                "INNER JOIN alm_art w ON w.id_alm = a.cod_alm") +
                 (con_unidad ? QStringLiteral(" LEFT JOIN unidad u ON u.uni_id = r.ren_uni") : QString()) + QStringLiteral(" WHERE e.enc_id = ?"),
             {enc_id});
    std::vector<ComponenteCosto> r;
    for (; !rs.eof(); rs.siguiente()) {
        ComponenteCosto c;
        c.codigo = a_texto(rs.campo(0));
        c.descripcion = a_texto(rs.campo(1));
        c.cantidad = a_doble(rs.campo(2));
        const QVariant uni = rs.campo(3);
        c.unidad = a_entero(uni);
        c.base = a_doble(rs.campo(4));
        // (a base of 0 fails when its row is written: exigir_base)
        c.requerida = c.base == 0 ? 0 : c.cantidad * (a_producir / c.base);
        // a Null description, or a unit that is not a whole number, is left to the lookup by id
        const QVariant id = con_unidad ? rs.campo(5) : QVariant(), des = con_unidad ? rs.campo(6) : QVariant();
        if (!id.isNull() && !des.isNull() && a_entero(id) == c.unidad && a_doble(uni) == c.unidad) c.medida = des.toString();
        r.push_back(c);
    }
    return r;
}

void llenar_costo_produccion(Hoja& h, const PeticionCosto& p) {
    const bool almacen = p.almacen > 0;
    // The sheet is sized and headed first: a failing read of the components leaves this heading.
    std::vector<ComponenteCosto> componentes;
    QHash<int, QString> unidades;
    dimensionar_hoja_reporte(h, 5, almacen ? 7 : 9);
    preparar_encabezado_reporte(h, almacen ? QStringLiteral("Costo de Producción por Almacenes") : QStringLiteral("Costo de producción"),
                                1, false, 0, 0, 0, 0, false, 2);
    if (almacen) {
        encabezados(h, p,
                    {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Medida"), QStringLiteral("Cantidad"),
                     QStringLiteral("Existencia en Almacén"), QStringLiteral("Diferencia"), QStringLiteral("Variación")});
        for (int c = 4; c <= 7; ++c) h.set_ancho_columna(c, 11);
        h.modificar_estilo(4, 7, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        h.modificar_estilo(6, 7, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        h.modificar_estilo(5, 7, [](EstiloCelda& e) {
            e.alineacion_h = AlineacionH::Centro;
            e.ajustar = true;
        });
        h.modificar_estilo(7, 7, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
        h.set_alto_fila(7, h.alto_necesario_fila(7));
        componentes = componentes_costo(p.enc_id, p.a_producir);
        // The stock of every component in one grouped query, by the rules of the stock at a date
        // (read from the components' own lines when that gives the figure of the balances).
        FiltroExistencias f;
        f.fecha = p.fecha;
        f.almacen = p.almacen;
        for (const ComponenteCosto& c : componentes) f.articulos << c.codigo;
        const ExistenciasFecha existencias = componentes.empty() ? ExistenciasFecha{} : existencias_de_articulos_a_fecha(f);
        for (const ComponenteCosto& c : componentes) {
            exigir_base(c);
            agregar_fila_hoja(h);
            const int r = h.filas();
            const double existencia = existencias.existencia(c.codigo);
            const double diferencia = existencia - c.requerida;
            h.escribir_texto(1, r, c.codigo);
            h.escribir_texto(2, r, c.descripcion);
            h.escribir_texto(3, r, unidad(unidades, c));
            numero3(h, 4, r, c.requerida);
            numero3(h, 5, r, existencia);
            numero3(h, 6, r, diferencia);
            h.escribir_texto(7, r, diferencia > 0 ? QStringLiteral("Aprobado") : QStringLiteral("Verificar"));
            h.modificar_estilo(7, r, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
            if (diferencia < 0)
                h.modificar_estilo(Rango{1, r, 7, r}, [](EstiloCelda& e) { e.color_fondo = QColor(255, 255, 0); });
        }
        bloquear_hoja_reporte(h);
        return;
    }
    encabezados(h, p,
                {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Medida"), QStringLiteral("Cantidad"),
                 QStringLiteral("Costo Prom"), QStringLiteral("Total"), QStringLiteral("Ult. Costo"), QStringLiteral("Total"),
                 QStringLiteral("Variación")});
    for (int c = 4; c <= 9; ++c) h.modificar_estilo(c, 7, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    componentes = componentes_costo(p.enc_id, p.a_producir);
    const CostosComponentes costos = costos_componentes(p.enc_id, componentes, p.fecha);
    const bool mysql = !conexion().es_sqlite();
    for (const ComponenteCosto& c : componentes) {
        const QString k = clave_codigo_existencia(c.codigo);
        const double promedio = costos.leidos ? costos.promedio.value(k) : costo_promedio_entradas_a_fecha(c.codigo, p.fecha);
        const double ultimo = costos.leidos ? costos.ultimo.value(k) : ultimo_costo_entrada_a_fecha(c.codigo, p.fecha);
        exigir_base(c);
        agregar_fila_hoja(h);
        const int r = h.filas();
        const QString n = QString::number(r);
        h.escribir_texto(1, r, c.codigo);
        h.escribir_texto(2, r, c.descripcion);
        h.escribir_texto(3, r, unidad(unidades, c));
        numero3(h, 4, r, c.requerida);
        numero3(h, 5, r, promedio);
        formula3(h, 6, r, QStringLiteral("D") + n + QStringLiteral("*E") + n);
        numero3(h, 7, r, ultimo);
        formula3(h, 8, r, QStringLiteral("D") + n + QStringLiteral("*G") + n);
        formula3(h, 9, r, QStringLiteral("F") + n + QStringLiteral("-H") + n);
    }
    agregar_fila_hoja(h);
    const int total = h.filas();
    h.escribir_texto(3, total, QStringLiteral("Total General:"));
    for (int c = 4; c <= 9; ++c)
        formula3(h, c, total, QStringLiteral("SUM(") + letra(c) + QStringLiteral("8:") + letra(c) + QString::number(total - 1) + QLatin1Char(')'));
    fila_negrita(h, total);
    agregar_fila_hoja(h);
    const int precio_fila = h.filas();
    const double precio = ultimo_precio_venta_producto(p.enc_id, p.fecha);
    h.escribir_texto(1, precio_fila, QStringLiteral("Ult. Precio de Venta"));
    numero3(h, 3, precio_fila, precio);
    numero3(h, 4, precio_fila, p.a_producir * precio);
    fila_negrita(h, precio_fila);
}

}  // namespace morvel
