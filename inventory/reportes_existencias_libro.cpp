// The legal inventory book: its months, its sheet and the adjustment of its costs.
#include "inventory/reportes_existencias.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/hoja_reportes_existencias.h"


namespace morvel {

using namespace hoja_existencias;

// ---------------------------------------------------------------- legal inventory book

bool MesLibroInventario::vacio() const {
    return redondear(inicial, 2) == 0 && redondear(entradas, 2) == 0 && redondear(salidas, 2) == 0 &&
           redondear(retiros, 2) == 0 && redondear(autoconsumo, 2) == 0;
}

namespace {

// An article's quantities and values of a month in the book, as read from its movements, and
// whether its lines carry a cost adjustment (each then read as suma_mensual_movimientos_articulo).
struct CifrasMesLibro {
    double inicial = 0, entradas = 0, salidas = 0, retiros = 0, autoconsumo = 0;
    double valor_entradas = 0, valor_salidas = 0;
    bool cierre_anterior = true, ajuste_entradas = true, ajuste_salidas = true, ajuste_cierre = true;
};

// The month's condition on header b (see sumar_movimientos_articulo_tipo).
QString condicion_mes_libro(const QDate& inicio, const QDate& fin, int almacen, bool transferencias, QVariantList& vc) {
    QString cond = QStringLiteral(" AND ") + condicion_dia(QStringLiteral("b.mi_fecha"), QStringLiteral(">="), inicio, vc);
    cond += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("b.mi_fecha"), QStringLiteral("<="), fin, vc);
    if (!transferencias) cond += QStringLiteral(" AND (COALESCE(b.mi_id_rel, 0) = 0 OR b.mi_prod = -1)");
    if (almacen > 0) {
        cond += QStringLiteral(" AND b.mi_cod_alm = ?");
        vc << almacen;
    }
    return cond;
}

// One article's figures, a query each.
CifrasMesLibro cifras_mes_articulo(const QString& codigo, const QDate& inicio, const QDate& fin, int almacen, bool transferencias) {
    QVariantList vc;
    const QString cond = condicion_mes_libro(inicio, fin, almacen, transferencias, vc);
    CifrasMesLibro c;
    c.inicial = calcular_saldo_articulo_fecha(codigo, inicio, QStringLiteral("<"), almacen);
    c.entradas = sumar_movimientos_articulo_tipo(codigo, cond, 1, vc);
    c.salidas = sumar_movimientos_articulo_tipo(codigo, cond + QStringLiteral(" AND b.mi_mov IN (1, 4, 5)"), -1, vc);
    c.retiros = sumar_movimientos_articulo_tipo(codigo, cond + QStringLiteral(" AND b.mi_mov = 2"), -1, vc);
    c.autoconsumo = sumar_movimientos_articulo_tipo(codigo, cond + QStringLiteral(" AND b.mi_mov = 3"), -1, vc);
    double promedio = 0;
    calcular_promedio_valor_movimientos_articulo(codigo, cond, 1, promedio, c.valor_entradas, vc);
    calcular_promedio_valor_movimientos_articulo(codigo, cond, -1, promedio, c.valor_salidas, vc);
    return c;
}

// The figures of every article of the book (of the group, when one is given) but the stock before
// the month, in two grouped queries under the same rules as the per-article ones: the month's
// entries, exits and values, and which articles have a cost adjustment in the month or the one
// before. Keyed as ExistenciasFecha finds codes.
QHash<QString, CifrasMesLibro> cifras_mes_articulos(const QDate& inicio, const QDate& fin, int almacen, bool transferencias,
                                                    const QString& grupo) {
    const bool mysql = conexion().es_mysql();
    QHash<QString, CifrasMesLibro> r;
    const auto articulos = [&](const QString& col, QVariantList& v) {
        if (grupo.isEmpty()) return QString();
        v << grupo;
        return QStringLiteral(" AND %1 IN (SELECT ga.codigo FROM articulos ga WHERE ga.gruart = ?)").arg(col);
    };
    const auto fila = [&](const Recordset& rs) -> CifrasMesLibro& {
        const QString k = clave_codigo_existencia(rs.texto(QStringLiteral("art")));
        auto it = r.find(k);
        if (it == r.end()) {
            CifrasMesLibro c;
            c.cierre_anterior = c.ajuste_entradas = c.ajuste_salidas = c.ajuste_cierre = false;
            it = r.insert(k, c);
        }
        return *it;
    };
    const QString verdadero = QString::number(sesion().dialecto_verdadero);
    // The month (sumar_movimientos_articulo_tipo, calcular_promedio_valor_movimientos_articulo).
    {
        QVariantList v;
        const QString cond = condicion_mes_libro(inicio, fin, almacen, transferencias, v);
        const QString cantidad = QStringLiteral("b.mi_tipo_mov * a.mid_cantidad");
        const auto suma = [&](const QString& cuando, const QString& que) {
            return QStringLiteral("SUM(CASE WHEN %1 THEN %2 END)").arg(cuando, que);
        };
        QString sql = QStringLiteral("SELECT a.mid_cod_art AS art, ") +
                      suma(QStringLiteral("b.mi_tipo_mov = 1"), cantidad) + QStringLiteral(" AS ent, ") +
                      suma(QStringLiteral("b.mi_tipo_mov = -1 AND b.mi_mov IN (1, 4, 5)"), cantidad) + QStringLiteral(" AS sal, ") +
                      suma(QStringLiteral("b.mi_tipo_mov = -1 AND b.mi_mov = 2"), cantidad) + QStringLiteral(" AS ret, ") +
                      suma(QStringLiteral("b.mi_tipo_mov = -1 AND b.mi_mov = 3"), cantidad) + QStringLiteral(" AS aut, ") +
                      suma(QStringLiteral("b.mi_tipo_mov = 1 AND a.mid_cantidad <> 0"), cantidad + QStringLiteral(" * a.mid_precio")) +
                      QStringLiteral(" AS vent, ") +
                      suma(QStringLiteral("b.mi_tipo_mov = -1 AND a.mid_cantidad <> 0"), cantidad + QStringLiteral(" * a.mid_precio")) +
                      QStringLiteral(" AS vsal FROM det_mov_inv a INNER JOIN enc_mov_inv b ON a.mid_cod_alm = b.mi_cod_alm "
                                     "AND a.mid_id_mov = b.mi_id AND a.mid_tipo_mov = b.mi_tipo_mov "
                                     "INNER JOIN alm_art c ON c.id_alm = b.mi_cod_alm "
                                     "INNER JOIN ubicacion ubic ON ubic.id_ubicacion = a.mid_id_ubicacion ") +
                      cond + QStringLiteral(" WHERE b.mi_tipo_mov IN (1, -1) AND b.mi_confirmado = ") + verdadero +
                      QStringLiteral(" AND c.tipo_alm <> 2") + articulos(QStringLiteral("a.mid_cod_art"), v) +
                      QStringLiteral(" GROUP BY a.mid_cod_art");
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            CifrasMesLibro& c = fila(rs);
            c.entradas = suma_de_columna(rs.campo(QStringLiteral("ent")));
            c.salidas = suma_de_columna(rs.campo(QStringLiteral("sal")));
            c.retiros = suma_de_columna(rs.campo(QStringLiteral("ret")));
            c.autoconsumo = suma_de_columna(rs.campo(QStringLiteral("aut")));
            c.valor_entradas = suma_de_columna(rs.campo(QStringLiteral("vent")));
            c.valor_salidas = suma_de_columna(rs.campo(QStringLiteral("vsal")));
        }
    }
    // The cost adjustments of the month before (closing) and of the month (suma_mensual_movimientos_articulo).
    {
        const QDate anterior = inicio.addMonths(-1), siguiente = inicio.addMonths(1);
        QVariantList v{inicio, inicio, inicio, inicio, anterior, siguiente};
        QString sql = QStringLiteral(
            "SELECT d.mid_cod_art AS art, SUM(CASE WHEN e.mi_fecha < ? AND d.mid_cajuste <> 0 THEN 1 ELSE 0 END) AS c0, "
            "SUM(CASE WHEN e.mi_fecha >= ? AND d.mid_eajuste <> 0 THEN 1 ELSE 0 END) AS ce, "
            "SUM(CASE WHEN e.mi_fecha >= ? AND d.mid_sajuste <> 0 THEN 1 ELSE 0 END) AS cs, "
            "SUM(CASE WHEN e.mi_fecha >= ? AND d.mid_cajuste <> 0 THEN 1 ELSE 0 END) AS cf FROM det_mov_inv d INNER JOIN enc_mov_inv e "
            "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
            "WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND (d.mid_cajuste <> 0 OR d.mid_eajuste <> 0 OR d.mid_sajuste <> 0)");
        sql += articulos(QStringLiteral("d.mid_cod_art"), v);
        Recordset rs;
        rs.abrir(sql + QStringLiteral(" GROUP BY d.mid_cod_art"), v);
        for (; !rs.eof(); rs.siguiente()) {
            CifrasMesLibro& c = fila(rs);
            c.cierre_anterior = rs.entero(QStringLiteral("c0")) > 0;
            c.ajuste_entradas = rs.entero(QStringLiteral("ce")) > 0;
            c.ajuste_salidas = rs.entero(QStringLiteral("cs")) > 0;
            c.ajuste_cierre = rs.entero(QStringLiteral("cf")) > 0;
        }
    }
    return r;
}

MesLibroInventario calcular_mes_libro(const QString& codigo, const QDate& inicio, const QDate& fin, int almacen, int decimales,
                                      const CifrasMesLibro& c, const ValoresLibroInventario* valores) {
    const auto valor = [&](const ExistenciasFecha* grupo, const QDate& fecha) {
        if (!valores) return valor_inventario_articulo_a_fecha(codigo, almacen, fecha);
        const ExistenciaFecha* x = grupo->buscar(codigo);
        return x ? x->valor : 0.0;
    };
    const auto ajuste = [&](bool hay, const QDate& fecha, const QString& columna) {
        return hay ? suma_mensual_movimientos_articulo(codigo, fecha, columna) : 0.0;
    };
    MesLibroInventario m;
    m.inicial = c.inicial;
    m.entradas = c.entradas;
    m.salidas = c.salidas;
    m.retiros = c.retiros;
    m.autoconsumo = c.autoconsumo;
    m.total_salidas = m.salidas + m.retiros + m.autoconsumo;
    m.final_ = m.inicial + m.entradas + m.total_salidas;
    if (m.vacio()) return m;

    // Opening: the previous month's closing adjustment, else the value at the day before.
    const double v0 = valor(valores ? valores->antes : nullptr, inicio.addDays(-1));
    if (m.inicial != 0) {
        const double a0 = ajuste(c.cierre_anterior, inicio.addDays(-1), QStringLiteral("mid_cajuste"));
        m.costo_inicial = a0 != 0 ? a0 : v0 / m.inicial;
        m.valor_inicial = a0 != 0 ? m.inicial * a0 : v0;
    }
    m.valor_entradas = c.valor_entradas;
    m.costo_entradas = m.entradas > 0 ? m.valor_entradas / m.entradas : m.valor_entradas;
    if (m.entradas > 0) {
        const double ae = ajuste(c.ajuste_entradas, fin, QStringLiteral("mid_eajuste"));
        if (ae != 0) {
            m.costo_entradas = ae;
            m.valor_entradas = m.entradas * ae;
        }
    }
    m.valor_salidas = c.valor_salidas;
    m.costo_salidas = m.total_salidas != 0 ? m.valor_salidas / m.total_salidas : m.valor_salidas;
    const double as = ajuste(c.ajuste_salidas, fin, QStringLiteral("mid_sajuste"));
    if (as != 0) {
        m.costo_salidas = as;
        m.valor_salidas = m.total_salidas * as;
    }
    if (m.final_ != 0) {
        const double vf = valor(valores ? valores->cierre : nullptr, fin);
        m.costo_final = vf / m.final_;
        m.valor_final = vf;
        const double af = ajuste(c.ajuste_cierre, fin, QStringLiteral("mid_cajuste"));
        if (af != 0) {
            m.costo_final = af;
            m.valor_final = af * m.final_;
        } else if (redondear(m.entradas, 2) == 0 && m.total_salidas == 0) {
            m.costo_final = redondear(m.costo_inicial, decimales);
            m.valor_final = m.costo_final * m.final_;
        }
    }
    return m;
}

}  // namespace

std::optional<QDate> inicio_mes_libro(const QString& anio, int mes) {
    bool ok = false;
    const int y = anio.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    const QDate d = QDate(y, 1, 1).addMonths(mes - 1);
    if (!d.isValid()) return std::nullopt;
    return d;
}

MesLibroInventario mes_libro_inventario(const QString& codigo, int anio, int mes, int almacen, bool transferencias,
                                        int decimales, const ValoresLibroInventario* valores) {
    const QDate inicio = QDate(anio, 1, 1).addMonths(mes - 1);
    const QDate fin = inicio.addMonths(1).addDays(-1);
    return calcular_mes_libro(codigo, inicio, fin, almacen, decimales, cifras_mes_articulo(codigo, inicio, fin, almacen, transferencias),
                              valores);
}

QString titulo_libro_inventario(const FiltroLibroInventario& f) {
    QString t = QStringLiteral("LIBRO DE INVENTARIO PERÍODO ") + f.mes_texto + QLatin1Char('/') + f.anio_texto;
    if (f.transferencias) t += QStringLiteral(" INCLUYE TRANSFERENCIAS ");
    return t;
}

void encabezado_libro_inventario(Hoja& h, const QString& titulo) {
    dimensionar_hoja_reporte(h, 6, 18);
    preparar_encabezado_reporte(h, titulo, 18, false, 1, 1, 2, 3, false, 2);
    // Headings of rows 5 and 6.
    const struct {
        int columna, ancho;
        const char* texto;
    } grupos[] = {{3, 3, "INV. INICIAL"}, {6, 3, "ENTRADAS"}, {9, 6, "SALIDAS"}, {15, 3, "INV. FINAL"}};
    for (const auto& g : grupos) {
        h.escribir_texto(g.columna, 5, QString::fromUtf8(g.texto));
        h.unir(g.columna, 5, g.ancho, 1);
    }
    const char* const titulos[] = {"CÓDIGO",   "DESCRIPCIÓN DEL PRODUCTO", "CANTIDAD", "COSTO UNITARIO", "COSTO TOTAL",
                                   "CANTIDAD", "COSTO UNITARIO", "COSTO TOTAL", "CANTIDAD", "RETIRO", "AUTO CONSUMO",
                                   "TOTAL SALIDAS", "COSTO UNITARIO", "COSTO TOTAL", "CANTIDAD", "COSTO UNITARIO",
                                   "COSTO TOTAL"};
    for (int c = 1; c <= 17; ++c) h.escribir_texto(c, 6, QString::fromUtf8(titulos[c - 1]));
    h.modificar_estilo(Rango{1, 5, 18, 5}, [](EstiloCelda& e) { e.color_fondo = QColor(215, 215, 215); });
    h.modificar_estilo(Rango{1, 6, 18, 6}, [](EstiloCelda& e) { e.color_fondo = QColor(216, 216, 216); });
    h.set_bordes(Rango{1, 5, 17, 6}, EstiloBorde::Fino);
    h.set_alto_fila(6, 20.34);
    h.set_ancho_columna(1, 9.08);
    h.set_ancho_columna(2, 31.62);
    for (int c = 3; c <= 17; ++c) h.set_ancho_columna(c, 9);
    h.ocultar_columna(18);
}

int llenar_libro_inventario(Hoja& h, const FiltroLibroInventario& f, const std::function<bool()>& avanzar) {
    const int dec = f.decimales > 0 ? f.decimales : 2;
    encabezado_libro_inventario(h, titulo_libro_inventario(f));

    // Every article of the filters: one listed has a figure of the month (cifras_mes_articulos) or a
    // stock before it, both read in grouped queries below, so the articles without any come out
    // empty and are skipped without asking for their lines here.
    QVariantList v;
    QString sql = QStringLiteral("SELECT a.codigo, a.descripcion FROM articulos a WHERE 1 = 1");
    if (!f.grupo.isEmpty()) {
        sql += QStringLiteral(" AND a.gruart = ?");
        v << f.grupo;
    }
    if (f.clasificacion > 0) {
        sql += QStringLiteral(" AND a.cla_id = ?");
        v << f.clasificacion;
    }
    if (empresa().empresa_impresora_fiscal > 0 &&
        consultar_entero(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE directo <> 0")) > 0)
        sql += QStringLiteral(" AND a.directo <> 0");
    sql += f.por_descripcion ? QStringLiteral(" ORDER BY a.descripcion") : QStringLiteral(" ORDER BY a.codigo");

    // The stock (calcular_saldo_articulo_fecha) and the stock value of every article before the
    // month, and the value at its end, in one pass over the monthly balances.
    FiltroExistencias fe;
    fe.almacen = f.almacen;
    fe.grupo = f.grupo;
    fe.reglas = ReglasExistencia::Empresa;
    fe.valor = true;
    const QDate inicio = QDate(f.anio, 1, 1).addMonths(f.mes - 1);
    const QDate fin = inicio.addMonths(1).addDays(-1);
    fe.fecha = inicio.addDays(-1);
    const auto [antes, cierre] = existencias_y_valor_a_fechas(fe, fin);
    const ValoresLibroInventario valores{&antes, &cierre};
    // The quantities and values of the month of every article, in grouped queries.
    const QHash<QString, CifrasMesLibro> cifras = cifras_mes_articulos(inicio, fin, f.almacen, f.transferencias, f.grupo);
    const bool mysql = conexion().es_mysql();
    CifrasMesLibro sin_movimientos;
    sin_movimientos.cierre_anterior = sin_movimientos.ajuste_entradas = sin_movimientos.ajuste_salidas = sin_movimientos.ajuste_cierre = false;

    Recordset rs;
    rs.abrir(sql, v);
    int filas = 0;
    for (; !rs.eof(); rs.siguiente()) {
        if (avanzar && !avanzar()) break;
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        CifrasMesLibro c = cifras.value(clave_codigo_existencia(codigo), sin_movimientos);
        c.inicial = antes.existencia(codigo);
        const MesLibroInventario m = calcular_mes_libro(codigo, inicio, fin, f.almacen, dec, c, &valores);
        if (m.vacio()) continue;
        agregar_fila_hoja(h);
        const int r = h.filas();
        ++filas;
        h.escribir_texto(1, r, codigo);
        h.escribir_texto(2, r, rs.texto(QStringLiteral("descripcion")));
        const double cifras[] = {m.inicial,   m.costo_inicial, m.valor_inicial, m.entradas,     m.costo_entradas,
                                 m.valor_entradas, m.salidas,  m.retiros,       m.autoconsumo,  m.total_salidas,
                                 m.costo_salidas,  m.valor_salidas, m.final_,   m.costo_final,  m.valor_final};
        for (int c = 3; c <= 17; ++c) {
            const bool cantidad = c == 3 || c == 6 || (c >= 9 && c <= 12) || c == 15;
            numero(h, c, r, cifras[c - 3], cantidad ? 2 : dec);
        }
        static const char borde_izquierdo = 0;
        for (int c : {3, 6, 9, 15})
            h.modificar_estilo(c, r, &borde_izquierdo, 0, [](EstiloCelda& e) { e.izquierda = Borde{EstiloBorde::Fino, Qt::black}; });
        h.escribir_texto(18, r, codigo);
    }
    rs.cerrar();

    // Totals.
    const int ultima = h.filas();
    h.modificar_estilo(Rango{1, ultima, 18, ultima}, [](EstiloCelda& e) { e.abajo = Borde{EstiloBorde::Fino, Qt::black}; });
    agregar_fila_hoja(h);
    const int r = h.filas();
    h.escribir_texto(1, r, QStringLiteral("TOTALES: "));
    h.modificar_estilo(1, r, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    for (int c = 3; c <= 18; ++c) {
        if (c == 4 || c == 7 || c == 13 || c == 16) continue;
        const QString letra = QChar(QLatin1Char(char('A' + c - 1)));
        h.escribir_formula(c, r, QStringLiteral("SUM(%1%3:%1%2)").arg(letra).arg(ultima).arg(7));
        QString formato = QStringLiteral("#,##0.") + QString(dec, QLatin1Char('0'));
        h.set_formato(c, r, formato);
        h.modificar_estilo(c, r, [](EstiloCelda& e) { e.negrita = true; });
    }
    return filas;
}

QString columna_ajuste_libro(int columna) {
    switch (columna) {
    case 7: return QStringLiteral("mid_eajuste");
    case 13: return QStringLiteral("mid_sajuste");
    case 16: return QStringLiteral("mid_cajuste");
    default: return {};
    }
}

bool ajustar_costo_libro_inventario(const QString& codigo, const QString& descripcion, int anio, int mes, int columna,
                                    double costo) {
    const QString col = columna_ajuste_libro(columna);
    if (col.isEmpty() || codigo.isEmpty() || mes < 1 || mes > 12) return false;
    const QDate inicio(anio, mes, 1);
    const QDate fin = inicio.addMonths(1).addDays(-1);
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&]() -> bool {
        QVariantList vf;
        QString mes_cond = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), inicio, vf);
        mes_cond += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fin, vf);
        // The month's first movement (smallest number, lowest warehouse) receives a new line.
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT e.mi_cod_alm, MIN(e.mi_id) AS mi_id FROM enc_mov_inv e WHERE ") + mes_cond +
                        QStringLiteral(" GROUP BY e.mi_cod_alm ORDER BY e.mi_cod_alm"),
                 vf);
        if (rs.eof()) return false;
        const int mi_id = rs.entero(QStringLiteral("mi_id"));
        const int almacen = rs.entero(QStringLiteral("mi_cod_alm"));
        rs.cerrar();
        QVariantList vu{costo, codigo};
        vu += vf;
        const int cambiadas = c.ejecutar(
            QStringLiteral("UPDATE det_mov_inv SET %1 = ? WHERE mid_cod_art = ? AND EXISTS (SELECT 1 FROM enc_mov_inv e WHERE "
                           "e.mi_id = det_mov_inv.mid_id_mov AND e.mi_cod_alm = det_mov_inv.mid_cod_alm AND %2)")
                .arg(col, mes_cond),
            vu);
        if (cambiadas == 0) {
            int tipo = consultar_entero(QStringLiteral("SELECT mi_tipo_mov FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"),
                                        {mi_id, almacen});
            c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                      "mid_cantidad, mid_precio, mid_id_ubicacion, mid_precio_prom, %1, mid_nro_lote) "
                                      "VALUES (?, ?, ?, ?, ?, 0, 0, NULL, 0, ?, '')")
                           .arg(col),
                       {mi_id, almacen, tipo, codigo, descripcion, costo});
        }
        return true;
    });
}

}  // namespace morvel
