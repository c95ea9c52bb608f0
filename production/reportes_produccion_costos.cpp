// The production reports of components and costs: the components against what was produced and
// the detailed cost of a production.
#include "production/reportes_produccion.h"

#include "core/numeros.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/consultas_costo.h"
#include "production/celdas_impresion.h"
#include "production/hoja_reportes_produccion.h"
#include "production/rutinas_produccion.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QVariantList>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace morvel {

using namespace hoja_produccion;

// ---------------------------------------------------------------- components versus produced

double receta(const QString& componente, double producido, int formula, int merma) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ren_cant FROM rencomponente WHERE ren_cant > 0 AND ren_merma = ? AND ren_com = ? AND ren_art = ? "
                                "ORDER BY ren_id"),
                 {std::abs(merma), formula, componente});
        return rs.eof() ? 0 : rs.doble(QStringLiteral("ren_cant")) * producido;
    } catch (const std::exception&) {
        return 0;
    }
}

void reporte_componentes_producido(Hoja& h, const FiltroComponentesProducido& f) {
    Condiciones c;
    c.sql = QStringLiteral(" AND p.mi_tipo_mov = 1 AND p.mi_batch > 0 AND p.mi_prod <> 0");
    if (f.tarea > 0) c.agregar(QStringLiteral("p.mi_tarea = ?"), f.tarea);
    if (f.formula > 0) c.agregar(QStringLiteral("p.mi_batch = ?"), f.formula);
    if (f.produccion > 0) {
        c.agregar(QStringLiteral("p.mi_id = ?"), f.produccion);
        if (f.almacen > 0) c.agregar(QStringLiteral("p.mi_cod_alm = ?"), f.almacen);
    } else {
        periodo(c, QStringLiteral("p.mi_fecha"), f.desde, f.hasta);
    }

    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 9);
    preparar_encabezado_reporte(h, QStringLiteral("Comparativo Producción vs Componentes"), 7, true, 1, 1, 2, 3, false, 2);
    const double anchos[] = {12, 32, 10, 15, 15, 15, 15, 15, 10};
    for (int i = 0; i < 9; ++i) h.set_ancho_columna(i + 1, anchos[i]);
    const QString formato = QStringLiteral("#,##0.000");

    struct Produccion {
        int id, almacen, formula;
        QDate fecha;
    };
    struct Linea {
        QString codigo, descripcion;
        double cantidad = 0;
        int merma = 0;
        qlonglong movimiento = 0, renglon = 0;  // mi_id and mid_id: the order of the lines read
    };
    using Clave = QPair<int, int>;
    std::vector<Produccion> producciones;
    QHash<Clave, Linea> producto;  // the first line (lowest mid_id) of each production entry
    QHash<Clave, std::vector<Linea>> consumos;
    using ClaveReceta = QPair<QPair<int, int>, QString>;  // formula, merma, componente
    QHash<ClaveReceta, double> recetas;                    // the first quantity
    QHash<QString, double> costos;
    const QString desde_p = QStringLiteral(" FROM enc_mov_inv p ");
    // (the lines' quantities come as the server's text on MariaDB: the driver's own conversion of
    // each amount costs about as much as the rest of the row)
    const QString cantidad = columna_leida(QStringLiteral("d.mid_cantidad"), QStringLiteral("mid_cantidad"), conexion().es_mysql());
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT p.mi_id, p.mi_cod_alm, p.mi_batch, p.mi_fecha FROM enc_mov_inv p WHERE 1 = 1") + c.sql +
                 QStringLiteral(" ORDER BY p.mi_fecha, p.mi_id"),
             c.valores);
    {
        const Posiciones pos(rs);
        const int p_id = pos("mi_id"), p_alm = pos("mi_cod_alm"), p_batch = pos("mi_batch"), p_fecha = pos("mi_fecha");
        for (; !rs.eof(); rs.siguiente())
            producciones.push_back(
                {a_entero(rs.campo(p_id)), a_entero(rs.campo(p_alm)), a_entero(rs.campo(p_batch)), a_fecha(rs.campo(p_fecha))});
    }
    rs.cerrar();
    if (producciones.empty()) return;
    // (the lines' order is kept in memory: the server's sort of every line cost more than the rest)
    rs.abrir(QStringLiteral("SELECT d.mid_id, d.mid_id_mov, d.mid_cod_alm, d.mid_cod_art, d.mid_desc_art, ") + cantidad +
                 QStringLiteral(" FROM det_mov_inv d INNER JOIN enc_mov_inv p ON d.mid_id_mov = p.mi_id AND d.mid_cod_alm = p.mi_cod_alm "
                            "AND d.mid_tipo_mov = p.mi_tipo_mov WHERE 1 = 1") +
                 c.sql,
             c.valores);
    {
        const Posiciones pos(rs);
        const int p_id = pos("mid_id"), p_mov = pos("mid_id_mov"), p_alm = pos("mid_cod_alm"), p_art = pos("mid_cod_art"),
                  p_des = pos("mid_desc_art"), p_cant = pos("mid_cantidad");
        for (; !rs.eof(); rs.siguiente()) {
            const Clave k(a_entero(rs.campo(p_mov)), a_entero(rs.campo(p_alm)));
            const qlonglong renglon = a_entero_largo(rs.campo(p_id));
            const auto it = producto.constFind(k);
            if (it != producto.constEnd() && it->renglon < renglon) continue;
            producto.insert(k, Linea{a_texto(rs.campo(p_art)), a_texto(rs.campo(p_des)), a_doble(rs.campo(p_cant)), 0, 0, renglon});
        }
    }
    rs.cerrar();
    // each entry's consumed lines by exit movement and line (mid_id is the lines' key: no ties)
    rs.abrir(QStringLiteral("SELECT e.mi_id_rel, e.mi_cod_alm_rel, e.mi_id, d.mid_id, d.mid_cod_art, d.mid_desc_art, ") + cantidad +
                 QStringLiteral(", d.mid_merma") + desde_p +
                 QStringLiteral("INNER JOIN enc_mov_inv e ON e.mi_id_rel = p.mi_id AND e.mi_cod_alm_rel = p.mi_cod_alm "
                                "INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id "
                                "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov WHERE 1 = 1") +
                 c.sql,
             c.valores);
    {
        const Posiciones pos(rs);
        const int p_rel = pos("mi_id_rel"), p_alm = pos("mi_cod_alm_rel"), p_mov = pos("mi_id"), p_id = pos("mid_id"), p_art = pos("mid_cod_art"),
                  p_des = pos("mid_desc_art"), p_cant = pos("mid_cantidad"), p_merma = pos("mid_merma");
        for (; !rs.eof(); rs.siguiente())
            consumos[Clave(a_entero(rs.campo(p_rel)), a_entero(rs.campo(p_alm)))].push_back(
                Linea{a_texto(rs.campo(p_art)), a_texto(rs.campo(p_des)), a_doble(rs.campo(p_cant)), a_entero(rs.campo(p_merma)),
                      a_entero_largo(rs.campo(p_mov)), a_entero_largo(rs.campo(p_id))});
    }
    rs.cerrar();
    for (std::vector<Linea>& v : consumos)
        std::sort(v.begin(), v.end(), [](const Linea& a, const Linea& b) {
            return a.movimiento != b.movimiento ? a.movimiento < b.movimiento : a.renglon < b.renglon;
        });
    // The formulas' lines, of the formulas the listed entries name (a formula's lines are read
    // together, so its first quantity of each component is the one of the whole read).
    QVariantList formulas;
    {
        QSet<int> vistas;
        for (const Produccion& p : producciones)
            if (!vistas.contains(p.formula)) {
                vistas.insert(p.formula);
                formulas << p.formula;
            }
    }
    leer_por_partes(conexion(),
                    QStringLiteral("SELECT r.ren_com, r.ren_merma, r.ren_art, r.ren_cant FROM rencomponente r WHERE r.ren_cant > 0 "
                                   "AND r.ren_com IN (%1) ORDER BY r.ren_id"),
                    {}, formulas, [&recetas](const Recordset& r) {
                        const ClaveReceta k({a_entero(r.campo(0)), a_entero(r.campo(1))}, a_texto(r.campo(2)));
                        if (!recetas.contains(k)) recetas.insert(k, a_doble(r.campo(3)));
                    });

    // Every cell below the heading is written once, in a row just added, whose cells all have the
    // style a new cell has (index 0): each kind of cell's style is worked out once for the run and
    // given by its index.
    static const char etiqueta_texto = 0, etiqueta_cifra = 0, etiqueta_centro = 0, etiqueta_entero = 0;
    const auto estilo_texto = [&h](bool negrita) {
        return h.estilo_derivado(0, &etiqueta_texto, negrita, [negrita](EstiloCelda& e) {
            e.tamano = 10;
            e.negrita = negrita;
        });
    };
    // (the number's format and the figure's style given in one change)
    const auto estilo_cifra = [&h, &formato](bool negrita) {
        return h.estilo_derivado(0, &etiqueta_cifra, negrita, [negrita, &formato](EstiloCelda& e) {
            e.formato = formato;
            e.tamano = 10;
            e.negrita = negrita;
            e.alineacion_h = AlineacionH::Derecha;
        });
    };
    const int s_texto = estilo_texto(false), s_texto_negrita = estilo_texto(true), s_cifra = estilo_cifra(false),
              s_cifra_negrita = estilo_cifra(true);
    const int s_centro = h.estilo_derivado(s_texto, &etiqueta_centro, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
    const int s_entero = h.estilo_derivado(0, &etiqueta_entero, 0, [](EstiloCelda& e) {
        e.formato = QStringLiteral("0");
        e.tamano = 10;
    });
    auto texto = [&h](int col, int f, const QString& t, int estilo) {
        h.escribir_texto(col, f, t);
        h.set_indice_estilo(col, f, estilo);
    };
    auto cifra = [&h](int col, int f, double v, int estilo) {
        h.escribir_numero(col, f, v);
        h.set_indice_estilo(col, f, estilo);
    };
    // The column titles are the same for every production: written and styled in full the first
    // time, then their texts with the styles the first row got.
    const std::vector<Titulo> titulos{{1, "Código"},    {2, "Descripción"}, {3, "Merma"},           {4, "Receta", true}, {5, "Real", true},
                                      {6, "Diferencia", true}, {7, "Costo", true}, {8, "Costo Total", true}, {9, "Dolar", true}};
    std::vector<int> estilos_titulos;
    const QString t_producto = QStringLiteral("Producto"), t_movimiento = QStringLiteral("Movimiento"), t_cantidad = QStringLiteral("Cantidad"),
                  t_fecha = QStringLiteral("Fecha"), t_si = QStringLiteral("Si"), t_no = QStringLiteral("-"), t_total = QStringLiteral("Total");
    for (const Produccion& p : producciones) {
        const Clave k(p.id, p.almacen);
        const auto it = consumos.constFind(k);
        if (it == consumos.constEnd() || it->empty()) continue;
        double producido = 0;
        if (const auto pr = producto.constFind(k); pr != producto.constEnd()) {
            producido = pr->cantidad;
            agregar_fila_hoja(h);
            int r = h.filas();
            texto(1, r, t_producto, s_texto);
            texto(2, r, pr->codigo + QLatin1Char(' ') + pr->descripcion, s_texto);
            texto(6, r, t_movimiento, s_texto);
            cifra(7, r, p.id, s_entero);
            agregar_fila_hoja(h);
            r = h.filas();
            texto(1, r, t_cantidad, s_texto);
            cifra(2, r, producido, s_cifra);
            texto(6, r, t_fecha, s_texto);
            texto(7, r, fecha_dma(p.fecha), s_texto);
            if (estilos_titulos.empty()) {
                r = fila_titulos(h, titulos, 9);
                centro(h, 3, r);
                h.modificar_estilo(Rango{1, r, 9, r}, [](EstiloCelda& e) { e.tamano = 10; });
                for (const Titulo& t : titulos) estilos_titulos.push_back(h.indice_estilo(t.columna, r));
            } else {
                agregar_fila_hoja(h);
                r = h.filas();
                for (size_t i = 0; i < titulos.size(); ++i) texto(titulos[i].columna, r, texto_titulo(titulos[i].texto), estilos_titulos[i]);
            }
        }
        double total_costo = 0, total_dolar = 0;
        for (const Linea& l : *it) {
            // a rate of 0 stops the run at the first component, as the division fails
            if (f.dolar == 0) throw std::domain_error(texto_division_por_cero().toStdString());
            agregar_fila_hoja(h);
            const int r = h.filas();
            const double requerido =
                recetas.value(ClaveReceta({p.formula, std::abs(l.merma)}, l.codigo), 0) * producido;
            const double diferencia = requerido - l.cantidad;
            auto costo_it = costos.constFind(l.codigo);
            if (costo_it == costos.constEnd())
                costo_it = costos.insert(l.codigo, costo_promedio_anterior(l.codigo, f.hasta, 0, 0, 0, false, 0));
            const double costo = *costo_it;
            const double costo_total = diferencia < 0 ? costo * diferencia : 0;
            const double dolar = costo_total / f.dolar;
            total_costo += costo_total;
            total_dolar += dolar;
            texto(1, r, l.codigo, s_texto);
            texto(2, r, l.descripcion, s_texto);
            texto(3, r, l.merma != 0 ? t_si : t_no, s_centro);
            cifra(4, r, requerido, s_cifra);
            cifra(5, r, l.cantidad, s_cifra);
            cifra(6, r, diferencia, s_cifra);
            cifra(7, r, costo, s_cifra);
            cifra(8, r, costo_total, s_cifra);
            cifra(9, r, dolar, s_cifra);
        }
        if (total_costo != 0) {
            agregar_fila_hoja(h);
            const int r = h.filas();
            texto(7, r, t_total, s_texto_negrita);
            cifra(8, r, total_costo, s_cifra_negrita);
            cifra(9, r, total_dolar, s_cifra_negrita);
        }
    }
}

// ---------------------------------------------------------------- detailed production cost

namespace {

void seccion_costo(Hoja& h, const QString& titulo) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, titulo);
    h.modificar_estilo(1, f, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 10;
    });
}

int titulos_costo(Hoja& h) {
    return fila_titulos(h,
                        {{1, "Código"}, {2, "Descripción"}, {3, "Medida"}, {4, "Cantidad", true}, {5, "Costo Prom", true}, {6, "Total", true}},
                        6);
}

// An item row; a unit cost left empty waits for the user (the cell stays editable).
void renglon_costo(Hoja& h, const QString& codigo, const QString& descripcion, const QString& unidad, double cantidad,
                   std::optional<double> costo) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, codigo);
    h.escribir_texto(2, f, descripcion);
    h.escribir_texto(3, f, unidad);
    numero(h, 4, f, cantidad, QStringLiteral("#,##0.0000"));
    if (costo) numero(h, 5, f, *costo);
    else h.set_formato(5, f, kFormatoNumero);
    h.escribir_formula(6, f, QStringLiteral("D%1*E%1").arg(f));
    h.set_formato(6, f, kFormatoNumero);
}

// Totals of a section: each of its columns summed, the quantities, the unit costs and the line
// totals alike.
void totales_costo(Hoja& h, int primera) {
    agregar_fila_hoja(h);
    const int f = h.filas(), n = f - 1;
    h.escribir_texto(3, f, QStringLiteral("Totales:"));
    for (int c : {4, 5, 6}) {
        if (n >= primera) h.escribir_formula(c, f, QStringLiteral("SUM(%1%2:%1%3)").arg(letra(c)).arg(primera).arg(n));
        else h.escribir_numero(c, f, 0);
        h.set_formato(c, f, c == 4 ? QStringLiteral("#,##0.0000") : kFormatoNumero);
    }
    negrita_fila(h, f, 6, false);
}

}  // namespace

void reporte_costo_produccion_detallado(Hoja& h, const QString& producto, const QString& descripcion, double cantidad,
                                        const QDate& hoy) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 6);
    preparar_encabezado_reporte(h, QStringLiteral("Costo de producción"), 6, false, 0, 0, 0, 0, false, 2);

    seccion_costo(h, producto + QLatin1Char(' ') + descripcion);
    int primera = titulos_costo(h) + 1;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT o.op_id, r.ren_art, r.ren_des, r.ren_cant, u.uni_des FROM ren_op r "
                            "INNER JOIN orden_prod o ON o.op_id = r.ren_op LEFT JOIN unidad u ON u.uni_id = r.ren_uni "
                            "WHERE o.op_art = ? ORDER BY o.op_id DESC, r.ren_id"),
             {producto});
    int orden = 0;
    for (; !rs.eof(); rs.siguiente()) {
        const int op = rs.entero(QStringLiteral("op_id"));
        if (orden != 0 && op != orden) break;
        orden = op;
        const QString codigo = rs.texto(QStringLiteral("ren_art"));
        double costo = ultimo_costo_entrada_a_fecha(codigo, hoy);
        if (costo == 0) costo = costo_promedio_entradas_a_fecha(codigo, hoy);
        renglon_costo(h, codigo, rs.texto(QStringLiteral("ren_des")), rs.texto(QStringLiteral("uni_des")),
                      cantidad * rs.doble(QStringLiteral("ren_cant")), costo);
    }
    rs.cerrar();
    totales_costo(h, primera);

    // Hours per task and per machine over the labour records of the product's orders.
    struct Horas {
        QString codigo, descripcion;
        double horas = 0;
    };
    std::vector<Horas> tareas, maquinas;
    auto sumar = [](std::vector<Horas>& v, const QString& codigo, const QString& descripcion, double horas) {
        for (Horas& x : v)
            if (x.codigo == codigo && x.descripcion == descripcion) {
                x.horas += horas;
                return;
            }
        v.push_back({codigo, descripcion, horas});
    };
    rs.abrir(QStringLiteral("SELECT m.mo_tipo, c.cla_id, c.cla_des, m.mo_hi, m.mo_hf, q.maq_id, q.maq_cod, q.maq_des FROM mano_obra m "
                            "LEFT JOIN clasificacion c ON c.cla_id = m.mo_tipo LEFT JOIN maquinaria q ON q.maq_id = m.mo_maq "
                            "WHERE m.mo_op IN (SELECT op_id FROM orden_prod WHERE op_art = ?) ORDER BY m.mo_id"),
             {producto});
    for (; !rs.eof(); rs.siguiente()) {
        const double horas = horas_trabajadas(hora(rs.campo(QStringLiteral("mo_hi"))), hora(rs.campo(QStringLiteral("mo_hf"))));
        if (!rs.nulo(QStringLiteral("cla_id")))
            sumar(tareas, rs.texto(QStringLiteral("mo_tipo")), rs.texto(QStringLiteral("cla_des")), horas);
        if (!rs.nulo(QStringLiteral("maq_id")))
            sumar(maquinas, rs.texto(QStringLiteral("maq_cod")), rs.texto(QStringLiteral("maq_des")), horas);
    }
    rs.cerrar();
    seccion_costo(h, QStringLiteral("Mano de Obra"));
    primera = titulos_costo(h) + 1;
    for (const Horas& x : tareas) renglon_costo(h, x.codigo, x.descripcion, QStringLiteral("Horas"), x.horas, std::nullopt);
    totales_costo(h, primera);
    seccion_costo(h, QStringLiteral("Maquinaria"));
    primera = titulos_costo(h) + 1;
    for (const Horas& x : maquinas) renglon_costo(h, x.codigo, x.descripcion, QStringLiteral("Horas"), x.horas, std::nullopt);
    totales_costo(h, primera);
    seccion_costo(h, QStringLiteral("Otros Costos"));
}

}  // namespace morvel
