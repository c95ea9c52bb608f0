#include "sales/reportes_consignacion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "sales/consignacion.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvel {

namespace {

const QColor kLuz3D(0xE3, 0xE3, 0xE3);  // the light edge of 3-D elements

QString verdadero() { return QString::number(sesion().dialecto_verdadero); }

// A row layout a report repeats: its first row written cell by cell by the house writers, and
// every later one's cells written at once and given the styles the first one's cells were left
// with (the cells of a row just added all start with the default style, as the first one's did),
// the current cell left where the cell writers leave it.
class FilaRepetida {
public:
    FilaRepetida(int columnas, int columna_actual) : columnas_(columnas), columna_actual_(columna_actual) {}
    // `primera()` writes the first row on `fila` through the sheet, `otra(w)` a later one through its writer
    template <class Primera, class Otra> void escribir(Hoja& h, int fila, Primera&& primera, Otra&& otra) {
        if (estilos_.empty()) {
            primera();
            for (int c = 1; c <= columnas_; ++c) estilos_.push_back(h.indice_estilo(c, fila));
            return;
        }
        {
            Hoja::EscritorFila w(h, fila, columnas_);
            otra(w);
            for (int c = 1; c <= columnas_; ++c) w.set_indice_estilo(c, c, estilos_[size_t(c - 1)]);
        }
        h.set_celda_actual(columna_actual_, fila);
    }

private:
    int columnas_, columna_actual_;
    std::vector<int> estilos_;
};

struct Titulo {
    const char* texto;
    double ancho;  // 0: as it is
    bool derecha;
    bool centro = false;
};

// A column-heading row at the end of the sheet: bold, size 10, light 3-D background, outlined;
// with `fijar`, the rows down to it stay in view.
void titulos_en_fila(Hoja& h, const std::vector<Titulo>& t, int fila, bool fijar);

int escribir_titulos(Hoja& h, const std::vector<Titulo>& t, bool fijar) {
    agregar_fila_hoja(h);
    const int fila = h.filas();
    titulos_en_fila(h, t, fila, fijar);
    return fila;
}

// escribir_titulos of a heading row a report repeats (for each group), of as many titles as the
// sheet has columns, each later row as the first one
void escribir_titulos(Hoja& h, const std::vector<Titulo>& t, FilaRepetida& repetida) {
    agregar_fila_hoja(h);
    const int fila = h.filas();
    repetida.escribir(
        h, fila, [&] { titulos_en_fila(h, t, fila, false); },
        [&](Hoja::EscritorFila& w) {
            for (size_t i = 0; i < t.size(); ++i) w.texto(int(i) + 1, QString::fromUtf8(t[i].texto));
        });
}

void titulos_en_fila(Hoja& h, const std::vector<Titulo>& t, int fila, bool fijar) {
    const int n = int(t.size());
    if (h.columnas() < n) h.set_columnas(n);
    // (a report repeats its heading row for every group: each style change is worked out once)
    static const char derecha = 0, cabeza = 0;
    for (int i = 0; i < n; ++i) {
        if (t[size_t(i)].ancho > 0) h.set_ancho_columna(i + 1, t[size_t(i)].ancho);
        escribir_celda_texto(h, i + 1, fila, QString::fromUtf8(t[size_t(i)].texto), true, 10, false, false, t[size_t(i)].centro,
                             false);
        if (t[size_t(i)].derecha) h.modificar_estilo(i + 1, fila, &derecha, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    }
    for (int c = 1; c <= h.columnas(); ++c)
        h.modificar_estilo(c, fila, &cabeza, 0, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kLuz3D;
        });
    h.set_bordes(Rango{1, fila, h.columnas(), fila}, EstiloBorde::Fino, false, QColor(Qt::black));
    if (fijar) h.set_filas_fijas(fila);
}

void texto(Hoja& h, int c, int f, const QString& t, bool negrita = false, bool centrado = false) {
    escribir_celda_texto(h, c, f, t, negrita, 10, false, false, centrado, false);
}

void numero(Hoja& h, int c, int f, double v, bool negrita = false) { escribir_celda_numero(h, c, f, v, negrita, 10, false, false); }

void negrita_fila(Hoja& h, int f) {
    static const char etiqueta = 0;
    for (int c = 1; c <= h.columnas(); ++c) h.modificar_estilo(c, f, &etiqueta, 0, [](EstiloCelda& e) { e.negrita = true; });
}

void fila_subtitulo(Hoja& h, const QString& subtitulo) {
    if (subtitulo.isEmpty()) return;
    agregar_fila_hoja(h);
    texto(h, 1, h.filas(), subtitulo, true);
}

// Client name, then " / " and the seller's name.
QString subtitulo_cliente_vendedor(const FiltrosConsignacion& f) {
    QString s = f.hay_cliente() ? f.cliente_nombre.trimmed() : QString();
    if (f.vendedor > 0) s = s.isEmpty() ? f.nombre_vendedor.trimmed() : s + QStringLiteral(" / ") + f.nombre_vendedor.trimmed();
    return s;
}

QString sufijo_almacen_vendedor(const FiltrosConsignacion& f) {
    QString s;
    if (f.almacen > 0) s += QStringLiteral(" / ") + f.nombre_almacen + QLatin1Char(' ');
    if (f.vendedor > 0) s += QStringLiteral(" / ") + f.nombre_vendedor.trimmed();
    return s;
}

void encabezado(Hoja& h, int filas, int columnas, const QString& titulo) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, filas, columnas);
    preparar_encabezado_reporte(h, titulo, 1, false, 1, 1, 2, 3, false, 2);
}

// The emission date from and to (the whole last day), on the column given.
void periodo(const FiltrosConsignacion& f, const QString& columna, QString& c, QVariantList& v) {
    if (f.desde) {
        c += QStringLiteral(" AND ") + columna + QStringLiteral(" >= ?");
        v << *f.desde;
    }
    if (f.hasta) {
        c += QStringLiteral(" AND ") + columna + QStringLiteral(" < ?");
        v << f.hasta->addDays(1);
    }
}

void cliente_vendedor(const FiltrosConsignacion& f, const QString& alias, QString& c, QVariantList& v, bool excluir) {
    if (f.hay_cliente()) {
        c += QStringLiteral(" AND %1.tipo = ? AND %1.codcli = ?").arg(alias);
        v << f.cliente_tipo << f.cliente_codigo.trimmed();
    }
    if (f.vendedor > 0) {
        c += QStringLiteral(" AND %1.vendedor = ?").arg(alias);
        v << f.vendedor;
    }
    if (excluir && f.excluir > 0) {
        c += QStringLiteral(" AND (%1.vendedor IS NULL OR %1.vendedor <> ?)").arg(alias);
        v << f.excluir;
    }
}

// The document-number condition: every number but 0, or only those of the open documents.
QString condicion_documentos(const FiltrosConsignacion& f, const QString& columna) {
    if (f.todos) return columna + QStringLiteral(" <> 0");
    return columna + QStringLiteral(" IN (") + consulta_procesados() + QLatin1Char(')');
}

QString nombre_completo(const QString& nombre, const QString& apellido) { return (nombre + QLatin1Char(' ') + apellido); }

}  // namespace

// ---------------------------------------------------------------- open documents

// An annulled credit note takes nothing off the document it points to.
QString consulta_procesados() {
    const QString v = verdadero();
    return QStringLiteral(
               "SELECT ev.numero FROM encventa ev INNER JOIN renventa rv ON rv.tipo_doc = ev.tipo_doc AND rv.numero = ev.numero "
               "INNER JOIN tipo_doc td ON ev.tipo_doc = td.td_tipo WHERE rv.dolar_ref > 0 "
               "AND COALESCE(ev.status, '') NOT IN ('ANULADO', 'PROCESADO') AND td.td_inventario = %1 AND td.td_nc = 0 "
               "GROUP BY ev.tipo_doc, ev.numero HAVING SUM(rv.cantidad * rv.dolar_ref) "
               "- COALESCE((SELECT SUM(a.monto) FROM abonone a WHERE a.tipo_doc = ev.tipo_doc AND a.num_doc = ev.numero), 0) "
               "- COALESCE((SELECT SUM(ABS(n.total)) FROM encventa n INNER JOIN tipo_doc tn ON tn.td_tipo = n.tipo_doc "
               "WHERE tn.td_nc = %1 AND (n.status IS NULL OR n.status <> 'ANULADO') AND n.tipo_doca = ev.tipo_doc "
               "AND n.numeroa = ev.numero), 0) > 0")
        .arg(v);
}

QList<qlonglong> procesados(Conexion& c) {
    QList<qlonglong> l;
    try {
        Recordset rs;
        rs.abrir(c, consulta_procesados());
        for (; !rs.eof(); rs.siguiente()) l << rs.entero_largo(QStringLiteral("numero"));
    } catch (const std::exception&) {
        l.clear();
    }
    l << 0;
    return l;
}

// ---------------------------------------------------------------- receivables query

ConsultaSql consultaCxc(int variante, const QDate& corte, const QString& condiciones, const QVariantList& valores,
                        const QString& orden) {
    const QString v = verdadero();
    const QString precio = QStringLiteral("(CASE WHEN rv.dolar_ref > 0 THEN rv.dolar_ref ELSE rv.precio END)");
    const QString total =
        QStringLiteral("ROUND(SUM(rv.cantidad * %1 - rv.cantidad * %1 * rv.dcto / 100), 2)").arg(precio);
    ConsultaSql q;
    const QDate dia_siguiente = corte.addDays(1);
    if (variante == 1 || variante == 2) {
        q.sql = QStringLiteral(
                    "SELECT ev.tipo_doc, ev.numero, ev.tipo, ev.codcli, MAX(cl.nombre) AS cliente, MAX(ev.fecha_emision) AS "
                    "fecha_emision, MAX(ev.fecha_vence) AS fecha_vence, MAX(ev.status) AS status, %1 AS totalDoc, "
                    "COALESCE(MAX(pg.pagado), 0) AS pagado, COALESCE(MAX(nc.total), 0) AS totalnc "
                    "FROM renventa rv INNER JOIN encventa ev ON ev.numero = rv.numero AND ev.tipo_doc = rv.tipo_doc "
                    "INNER JOIN clientes cl ON ev.tipo = cl.tipo AND ev.codcli = cl.codigo "
                    "LEFT JOIN (SELECT tipo_doc, num_doc, SUM(COALESCE(monto, 0)) AS pagado FROM abonone WHERE fecha < ? "
                    "GROUP BY tipo_doc, num_doc) pg ON pg.tipo_doc = ev.tipo_doc AND pg.num_doc = ev.numero "
                    "LEFT JOIN (SELECT n.tipo_doca, n.numeroa, SUM(ABS(n.total)) AS total FROM encventa n INNER JOIN tipo_doc t "
                    "ON t.td_tipo = n.tipo_doc WHERE t.td_fiscal = 0 AND t.td_nc = %2 AND (n.status IS NULL OR n.status <> 'ANULADO') "
                    "AND n.fecha_emision < ? GROUP BY n.tipo_doca, n.numeroa) nc ON nc.tipo_doca = ev.tipo_doc "
                    "AND nc.numeroa = ev.numero "
                    "WHERE ev.tipo_doc = 'NE' AND COALESCE(ev.status, '') NOT IN ('ANULADO', 'CANCELADO') ")
                    .arg(total, v) +
                condiciones +
                QStringLiteral(" GROUP BY ev.tipo_doc, ev.numero, ev.tipo, ev.codcli "
                               "HAVING COALESCE(MAX(pg.pagado), 0) + COALESCE(MAX(nc.total), 0) < %1")
                    .arg(total);
        q.valores << dia_siguiente << dia_siguiente << valores;
        if (!orden.isEmpty())
            q.sql += QLatin1Char(' ') + orden;
        else if (variante == 2)
            q.sql += QStringLiteral(" ORDER BY ev.tipo, ev.codcli, ev.numero DESC");
        return q;
    }
    q.sql = QStringLiteral(
                "SELECT ev.tipo_doc, ev.numero, ev.tipo, ev.codcli, MAX(cl.nombre) AS cliente, MAX(ev.fecha_emision) AS "
                "fecha_emision, MAX(ev.fecha_vence) AS fecha_vence, ev.consignacion, %1 AS totalDoc, "
                "MAX(t.id_trabajador) AS id_ven, MAX(t.nombre) AS nombre_ven, MAX(t.apellido) AS apellido_ven, "
                "COALESCE(MAX(es.est_des), 'S/E') AS estado, COALESCE(MAX(ci.ciu_des), 'S/C') AS ciudad, "
                "COALESCE(MAX(z.zon_des), 'S/Z') AS zona, COALESCE(MAX(d.div_des), 'S/D') AS division "
                "FROM renventa rv INNER JOIN encventa ev ON ev.numero = rv.numero AND ev.tipo_doc = rv.tipo_doc "
                "INNER JOIN clientes cl ON ev.tipo = cl.tipo AND ev.codcli = cl.codigo "
                "LEFT JOIN trabajador t ON ev.vendedor = t.id_trabajador LEFT JOIN estado es ON cl.cod_edo = es.est_id "
                "LEFT JOIN ciudad ci ON cl.cod_ciu = ci.ciu_id LEFT JOIN zonas z ON cl.cod_zona = z.zon_id "
                "LEFT JOIN division d ON cl.cod_div = d.div_id "
                "WHERE ev.tipo_doc = 'NE' AND (ev.status IS NULL OR ev.status <> 'ANULADO') ")
                .arg(total) +
            condiciones +
            QStringLiteral(" GROUP BY ev.tipo_doc, ev.numero, ev.tipo, ev.codcli, ev.vendedor, ev.consignacion "
                           "ORDER BY ev.numero DESC");
    q.valores = valores;
    return q;
}

int columna_antiguedad(int d) {
    if (d <= 0) return 3;
    if (d <= 7) return 4;
    if (d <= 15) return 5;
    if (d <= 30) return 6;
    if (d <= 45) return 7;
    return 8;
}

// ---------------------------------------------------------------- receivables at a date

void reporte_cxc_al(Conexion& c, Hoja& h, const FiltrosConsignacion& f) {
    const QDate corte = f.hasta.value_or(hoy());
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 10);
    fila_subtitulo(h, subtitulo_cliente_vendedor(f));
    escribir_titulos(h,
                     {{"Número", 10, false}, {"Cliente", 12, false}, {"Nombre", 30, false}, {"F. Emisión", 12, false, true},
                      {"F. Vence", 12, false, true}, {"Días Vencidos", 12, false, true}, {"Monto", 12, true},
                      {"Abono", 12, true}, {"NC", 12, true}, {"Saldo", 12, true}},
                     true);
    preparar_encabezado_reporte(h, QStringLiteral("Cuentas por cobrar al ") + fecha_dma(corte) + sufijo_almacen_vendedor(f), 1, false, 1,
                                1, 2, 3, false, 2);
    QString cond;
    QVariantList v;
    if (f.desde) {
        cond += QStringLiteral(" AND ev.fecha_emision >= ?");
        v << *f.desde;
    }
    cond += QStringLiteral(" AND ev.fecha_emision < ?");
    v << corte.addDays(1);
    cliente_vendedor(f, QStringLiteral("ev"), cond, v, false);
    if (f.filtro == 1) {  // "Vencidos": due on or before the cut-off date
        cond += QStringLiteral(" AND ev.fecha_vence < ?");
        v << corte.addDays(1);
    } else if (f.filtro == 2) {  // "Por Vencer"
        cond += QStringLiteral(" AND ev.fecha_vence >= ?");
        v << corte.addDays(1);
    }
    const bool agrupado = f.filtro == 3;
    const ConsultaSql q = consultaCxc(1, corte, cond, v,
                                      agrupado ? QStringLiteral("ORDER BY ev.tipo, ev.codcli, ev.numero DESC")
                                               : QStringLiteral("ORDER BY ev.numero DESC"));
    double s[4] = {0, 0, 0, 0};
    QString grupo;
    auto total = [&](const QString& etiqueta) {
        agregar_fila_hoja(h);
        const int fi = h.filas();
        texto(h, 4, fi, etiqueta, true);
        for (int i = 0; i < 4; ++i) numero(h, 7 + i, fi, s[i], true);
    };
    Recordset rs;
    rs.abrir(c, q.sql, q.valores);
    QString clave_grupo;
    bool hay_grupo = false;
    for (; !rs.eof(); rs.siguiente()) {
        const QString cliente = rs.texto(QStringLiteral("cliente"));
        // A group is one client (type and code): two clients of the same name are not merged.
        const QString clave = rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"));
        if (agrupado && hay_grupo && clave != clave_grupo) {
            total(grupo);
            std::fill(std::begin(s), std::end(s), 0.0);
        }
        const double m[4] = {rs.doble(QStringLiteral("totalDoc")), rs.doble(QStringLiteral("pagado")),
                             rs.doble(QStringLiteral("totalnc")), 0};
        const double saldo = m[0] - (m[1] + m[2]);
        agregar_fila_hoja(h);
        const int fi = h.filas();
        texto(h, 1, fi, rs.texto(QStringLiteral("numero")), false, true);
        texto(h, 2, fi, rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")));
        texto(h, 3, fi, cliente);
        texto(h, 4, fi, fecha_dma(rs.fecha(QStringLiteral("fecha_emision"))), false, true);
        const QDate vence = rs.fecha(QStringLiteral("fecha_vence"));
        texto(h, 5, fi, fecha_dma(vence), false, true);
        if (vence.isValid()) {
            h.escribir_numero_entero(6, fi, double(vence.daysTo(corte)));
            h.modificar_estilo(6, fi, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
        }
        numero(h, 7, fi, m[0]);
        numero(h, 8, fi, m[1]);
        numero(h, 9, fi, m[2]);
        numero(h, 10, fi, saldo);
        s[0] += m[0];
        s[1] += m[1];
        s[2] += m[2];
        s[3] += saldo;
        if (agrupado) {
            grupo = cliente;
            clave_grupo = clave;
            hay_grupo = true;
        }
    }
    rs.cerrar();
    total(agrupado ? grupo : QStringLiteral("Totales"));
}

// ---------------------------------------------------------------- projected receivables

void reporte_cxc_proyectado(Conexion& c, Hoja& h, const FiltrosConsignacion& f) {
    const QDate corte = f.hasta.value_or(hoy());
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 9);
    fila_subtitulo(h, subtitulo_cliente_vendedor(f));
    escribir_titulos(h,
                     {{"Cliente", 12, false}, {"Nombre", 30, false}, {"Periodo", 12, true}, {"1-7 días", 12, true},
                      {"8-15 días", 12, true}, {"16-30 días", 12, true}, {"30-45 días", 12, true}, {">45 días", 12, true},
                      {"Saldo", 12, true}},
                     true);
    preparar_encabezado_reporte(h, QStringLiteral("Cxc Proyectado al ") + fecha_dma(corte) + sufijo_almacen_vendedor(f), 1, false, 1, 1,
                                2, 3, false, 2);
    QString cond = QStringLiteral(" AND ev.fecha_emision < ?");
    QVariantList v{corte.addDays(1)};
    cliente_vendedor(f, QStringLiteral("ev"), cond, v, false);
    const ConsultaSql q = consultaCxc(2, corte, cond, v);
    double cli[7] = {0}, tot[7] = {0};
    QString clave, nombre;
    bool hay_cliente = false;
    auto linea = [&](const QString& k, const QString& n, const double* m) {
        agregar_fila_hoja(h);
        const int fi = h.filas();
        texto(h, 1, fi, k);
        texto(h, 2, fi, n);
        for (int i = 0; i < 7; ++i) numero(h, 3 + i, fi, m[i]);
        if (n == QLatin1String("TOTALES")) negrita_fila(h, fi);
    };
    Recordset rs;
    rs.abrir(c, q.sql, q.valores);
    for (; !rs.eof(); rs.siguiente()) {
        const QString cliente = rs.texto(QStringLiteral("cliente"));
        const QString k = rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"));
        // One line per client (type and code): two clients of the same name are not merged.
        if (hay_cliente && k != clave) {
            linea(clave, nombre, cli);
            std::fill(std::begin(cli), std::end(cli), 0.0);
        }
        const double saldo = rs.doble(QStringLiteral("totalDoc")) - (rs.doble(QStringLiteral("pagado")) + rs.doble(QStringLiteral("totalnc")));
        const QDate vence = rs.fecha(QStringLiteral("fecha_vence"));
        if (vence.isValid()) {
            const int col = columna_antiguedad(int(vence.daysTo(corte)));
            cli[col - 3] += saldo;
            tot[col - 3] += saldo;
        }
        cli[6] += saldo;
        tot[6] += saldo;
        nombre = cliente;
        clave = k;
        hay_cliente = true;
    }
    rs.cerrar();
    linea(clave, nombre, cli);
    if (!f.hay_cliente()) linea(QString(), QStringLiteral("TOTALES"), tot);
}

// ---------------------------------------------------------------- sales in the period

void reporte_ventas_periodo(Conexion& c, Hoja& h, const FiltrosConsignacion& f) {
    const QDate desde = f.desde.value_or(hoy()), hasta = f.hasta.value_or(hoy());
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 7);
    fila_subtitulo(h, subtitulo_cliente_vendedor(f));
    escribir_titulos(h,
                     {{"Número", 10, false}, {"Cliente", 12, false}, {"Nombre", 30, false}, {"F. Emisión", 12, false, true},
                      {"Vendedor", 20, false, true}, {"Zona", 20, false, true}, {"Monto", 12, true}},
                     true);
    preparar_encabezado_reporte(h,
                                QStringLiteral("Ventas en el periodo desde ") + fecha_dma(desde) + QStringLiteral(" al ") + fecha_dma(hasta) +
                                    sufijo_almacen_vendedor(f),
                                1, false, 1, 1, 2, 3, false, 2);
    QString cond = QStringLiteral(" AND ev.fecha_emision >= ? AND ev.fecha_emision < ?");
    QVariantList v{desde, hasta.addDays(1)};
    cliente_vendedor(f, QStringLiteral("ev"), cond, v, false);
    if (!f.articulo.trimmed().isEmpty()) {
        cond += QStringLiteral(" AND rv.codart = ?");
        v << f.articulo.trimmed();
    }
    if (f.filtro == 1) {
        const std::pair<const char*, int> lugares[] = {{"cl.cod_edo", f.estado}, {"cl.cod_ciu", f.ciudad}, {"cl.cod_div", f.division}};
        for (const auto& [columna, id] : lugares)
            if (id > 0) {
                cond += QStringLiteral(" AND %1 = ?").arg(QLatin1String(columna));
                v << id;
            }
    } else if (f.filtro == 2) {
        cond += QStringLiteral(" AND ev.consignacion = ") + verdadero();
    } else if (f.filtro == 3) {
        cond += QStringLiteral(" AND ev.consignacion = 0");
    }
    const ConsultaSql q = consultaCxc(3, hasta, cond, v);
    double total = 0;
    auto fila = [&](const QString& num, const QString& cli, const QString& nom, const QString& fecha, const QString& ven,
                    const QString& zona, double monto) {
        agregar_fila_hoja(h);
        const int fi = h.filas();
        texto(h, 1, fi, num);
        texto(h, 2, fi, cli);
        texto(h, 3, fi, nom);
        texto(h, 4, fi, fecha, false, true);
        texto(h, 5, fi, ven);
        texto(h, 6, fi, zona);
        numero(h, 7, fi, monto);
        if (zona == QLatin1String("TOTALES")) negrita_fila(h, fi);
    };
    Recordset rs;
    rs.abrir(c, q.sql, q.valores);
    for (; !rs.eof(); rs.siguiente()) {
        const double monto = rs.doble(QStringLiteral("totalDoc"));
        const QString vendedor = rs.nulo(QStringLiteral("id_ven"))
                                     ? QStringLiteral("Sin Vendedor")
                                     : nombre_completo(rs.texto(QStringLiteral("nombre_ven")), rs.texto(QStringLiteral("apellido_ven")));
        fila(rs.texto(QStringLiteral("numero")), rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")),
             rs.texto(QStringLiteral("cliente")), fecha_dma(rs.fecha(QStringLiteral("fecha_emision"))), vendedor,
             rs.texto(QStringLiteral("estado")) + QStringLiteral(" / ") + rs.texto(QStringLiteral("ciudad")) + QStringLiteral(" / ") +
                 rs.texto(QStringLiteral("division")),
             monto);
        total += monto;
    }
    rs.cerrar();
    fila(QString(), QString(), QString(), QString(), QString(), QStringLiteral("TOTALES"), total);
}

// ---------------------------------------------------------------- receivables summary

namespace {

struct FilaResumenCxc {
    QString tipo, codcli, nombre;
    QVariant vendedor;
    QString nombre_ven, apellido_ven;
    QString tipo_doc;
    qlonglong numero = 0;
    QDate emision, vence, guia;
    double total = 0, abonado = 0;
};

FilaResumenCxc fila_resumen(const Recordset& rs) {
    FilaResumenCxc r;
    r.tipo = rs.texto(QStringLiteral("tipo"));
    r.codcli = rs.texto(QStringLiteral("codcli"));
    r.nombre = rs.texto(QStringLiteral("nombre"));
    r.vendedor = rs.campo(QStringLiteral("vendedor"));
    r.nombre_ven = rs.texto(QStringLiteral("nombre_ven"));
    r.apellido_ven = rs.texto(QStringLiteral("apellido_ven"));
    r.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
    r.numero = rs.entero_largo(QStringLiteral("numero"));
    r.emision = rs.fecha(QStringLiteral("fecha_emision"));
    r.vence = rs.fecha(QStringLiteral("fecha_vence"));
    r.guia = rs.fecha(QStringLiteral("fecha_guia"));
    return r;
}

}  // namespace

void reporte_resumen_cxc(Conexion& c, Hoja& h, const FiltrosConsignacion& f, bool por_vendedor) {
    const QString v = verdadero();
    QString titulo = QStringLiteral("Resumen CXC a Consignación Desde ") + fecha_dma(f.desde.value_or(hoy()));
    if (f.vendedor > 0) titulo += QStringLiteral(" Vendedor: ") + f.nombre_vendedor.trimmed();
    encabezado(h, 6, 10, titulo);

    QString filtros;
    QVariantList vf;
    cliente_vendedor(f, QStringLiteral("ev"), filtros, vf, true);
    periodo(f, QStringLiteral("ev.fecha_emision"), filtros, vf);
    if (f.almacen > 0) {
        filtros += QStringLiteral(" AND rv.id_cod_alm = ?");
        vf << f.almacen;
    }
    const QString columnas = QStringLiteral(
        "ev.tipo, ev.codcli, MAX(cl.razonsocial) AS nombre, ev.vendedor, MAX(tr.nombre) AS nombre_ven, "
        "MAX(tr.apellido) AS apellido_ven, ev.tipo_doc, ev.numero, MAX(ev.fecha_emision) AS fecha_emision, "
        "MAX(ev.fecha_vence) AS fecha_vence, MAX(ev.fecha_aprobado) AS fecha_guia");
    const QString tablas = QStringLiteral(
        "FROM encventa ev INNER JOIN renventa rv ON rv.tipo_doc = ev.tipo_doc AND rv.numero = ev.numero "
        "INNER JOIN clientes cl ON cl.tipo = ev.tipo AND cl.codigo = ev.codcli INNER JOIN tipo_doc td ON td.td_tipo = ev.tipo_doc ");
    std::vector<FilaResumenCxc> filas;

    // Dollar documents: their value after returns, laid over their lines once per article.
    {
        const QString sql =
            QStringLiteral("SELECT ") + columnas +
            QStringLiteral(", SUM(rv.cantidad * rv.dolar_ref) AS bruto, COALESCE((SELECT SUM(a.monto) FROM abonone a "
                           "WHERE a.tipo_doc = ev.tipo_doc AND a.num_doc = ev.numero), 0) AS abonado ") +
            tablas + (por_vendedor ? QStringLiteral("INNER") : QStringLiteral("LEFT")) +
            QStringLiteral(" JOIN trabajador tr ON tr.id_trabajador = ev.vendedor WHERE td.td_inventario = %1 AND "
                           "(COALESCE(ev.status, '') NOT IN ('ANULADO', 'CANCELADO', 'PROCESADO') OR ev.numero IN "
                           "(SELECT x.nro_pre FROM encventa x WHERE x.dnc = 0 AND x.nro_pre IS NOT NULL))")
                .arg(v) +
            filtros + QStringLiteral(" AND ") + condicion_documentos(f, QStringLiteral("ev.numero")) +
            QStringLiteral(" GROUP BY ev.tipo, ev.codcli, ev.vendedor, ev.tipo_doc, ev.numero");
        Recordset rs;
        rs.abrir(c, sql, vf);
        for (; !rs.eof(); rs.siguiente()) {
            const double bruto = rs.doble(QStringLiteral("bruto"));
            FilaResumenCxc r = fila_resumen(rs);
            r.abonado = rs.doble(QStringLiteral("abonado"));
            if (!(bruto > 0) || (!f.todos && !(bruto > r.abonado))) continue;
            filas.push_back(r);
        }
        rs.cerrar();
        for (FilaResumenCxc& r : filas) {
            double total = 0;
            for (const LineaConsignacion& l : lineas_consignacion(c, r.tipo_doc, r.numero, TomaConsignacion::Devoluciones))
                if (f.almacen <= 0 || l.almacen == f.almacen) total += l.pendiente() * l.dolar_ref;
            r.total = total;
        }
    }
    // Credit notes without stock movement applied to those documents: they reduce the sums.
    {
        const QString sql = QStringLiteral("SELECT ") + columnas + QStringLiteral(", MAX(ev.total) AS total ") + tablas +
                            QStringLiteral(" INNER JOIN trabajador tr ON tr.id_trabajador = ev.vendedor WHERE td.td_nc = %1 AND "
                                           "td.td_inventario = 0 AND (ev.status IS NULL OR ev.status <> 'ANULADO')")
                                .arg(v) +
                            filtros + QStringLiteral(" AND ") + condicion_documentos(f, QStringLiteral("ev.numeroa")) +
                            QStringLiteral(" GROUP BY ev.tipo, ev.codcli, ev.vendedor, ev.tipo_doc, ev.numero");
        Recordset rs;
        rs.abrir(c, sql, vf);
        for (; !rs.eof(); rs.siguiente()) {
            FilaResumenCxc r = fila_resumen(rs);
            r.total = cifra_con_signo(rs.doble(QStringLiteral("total")), true);
            filas.push_back(r);
        }
    }
    std::stable_sort(filas.begin(), filas.end(), [&](const FilaResumenCxc& a, const FilaResumenCxc& b) {
        if (por_vendedor) {
            if (a.vendedor.toLongLong() != b.vendedor.toLongLong()) return a.vendedor.toLongLong() < b.vendedor.toLongLong();
        } else {
            if (a.tipo != b.tipo) return a.tipo < b.tipo;
            if (a.codcli != b.codcli) return a.codcli < b.codcli;
        }
        return a.emision < b.emision;
    });

    auto clave = [&](const FilaResumenCxc& r) {
        return por_vendedor ? a_texto(r.vendedor) : r.tipo + QLatin1Char('\x1f') + r.codcli;
    };
    auto totales = [&](const QString& etiqueta, double total, double abonado) {
        agregar_fila_hoja(h);
        const int fi = h.filas();
        texto(h, 7, fi, etiqueta);
        numero(h, 8, fi, total);
        numero(h, 9, fi, abonado);
        numero(h, 10, fi, total - abonado);
        negrita_fila(h, fi);
    };
    double gt = 0, ga = 0, rt = 0, ra = 0;
    QString anterior;
    bool primero = true;
    for (const FilaResumenCxc& r : filas) {
        const QString k = clave(r);
        if (!primero && k != anterior) {
            totales(QStringLiteral("Totales"), gt, ga);
            gt = ga = 0;
        }
        if (primero || k != anterior) {
            agregar_fila_hoja(h);
            const QString cabeza = por_vendedor ? a_texto(r.vendedor) + QLatin1Char(' ') + r.nombre_ven + QLatin1Char(' ') + r.apellido_ven
                                                : r.tipo + QLatin1Char(' ') + r.codcli + QLatin1Char(' ') + r.nombre;
            escribir_celda_texto(h, 1, h.filas(), cabeza, true, 9, false, false, false, false);
            escribir_titulos(h,
                             {{por_vendedor ? "Cliente" : "Vendedor", 10, false}, {"Nombre", 24, false}, {"Doc", 5, false},
                              {"Número", 0, false}, {"Emisión", 0, false}, {"Despacho", 0, false}, {"Vence", 12, false},
                              {"Total $", 12, true}, {"Abono $", 12, true}, {"Saldo $", 0, true}},
                             false);
        }
        gt += r.total;
        ga += r.abonado;
        rt += r.total;
        ra += r.abonado;
        agregar_fila_hoja(h);
        const int fi = h.filas();
        texto(h, 1, fi, por_vendedor ? r.tipo + QLatin1Char(' ') + r.codcli : a_texto(r.vendedor));
        texto(h, 2, fi, por_vendedor ? r.nombre : nombre_completo(r.nombre_ven, r.apellido_ven).trimmed());
        texto(h, 3, fi, r.tipo_doc);
        h.escribir_numero_entero(4, fi, double(r.numero));
        texto(h, 5, fi, fecha_dma(r.emision));
        texto(h, 6, fi, r.guia.isValid() ? fecha_dma(r.guia) : QStringLiteral("-"), false, true);
        texto(h, 7, fi, fecha_dma(r.vence));
        numero(h, 8, fi, r.total);
        numero(h, 9, fi, r.abonado);
        numero(h, 10, fi, r.total - r.abonado);
        anterior = k;
        primero = false;
    }
    totales(QStringLiteral("Totales"), gt, ga);
    totales(QStringLiteral("Resumen"), rt, ra);
}

// ---------------------------------------------------------------- dispatch summary

void reporte_resumen_despachos(Conexion& c, Hoja& h, const FiltrosConsignacion& f) {
    const QString v = verdadero();
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 9);
    const int fila_titulos =
        escribir_titulos(h,
                         {{"Número", 10, false}, {"Fecha", 10, false}, {"Cliente", 12, false}, {"Nombre", 30, false},
                          {"Cant. Cja", 12, true}, {"Total", 12, true}, {"Cja Pagadas", 12, true}, {"Abonado", 12, true},
                          {"Saldo", 12, true}},
                         true);
    preparar_encabezado_reporte(h,
                                QStringLiteral("Resumen Despachos desde  ") + fecha_dma(f.desde.value_or(QDate())) + QStringLiteral(" al ") +
                                    fecha_dma(f.hasta.value_or(QDate())) + sufijo_almacen_vendedor(f),
                                1, false, 1, 1, 2, 3, false, 2);
    QString cond;
    QVariantList vals;
    periodo(f, QStringLiteral("ev.fecha_emision"), cond, vals);
    cliente_vendedor(f, QStringLiteral("ev"), cond, vals, true);
    if (f.almacen > 0) {
        cond += QStringLiteral(" AND rv.id_cod_alm = ?");
        vals << f.almacen;
    }
    // A credit note's lines reduce the document sums, whatever sign they were stored with; any
    // other line counts as stored.
    const QString nc = QStringLiteral("td.td_nc");
    const QString sql =
        QStringLiteral(
            "SELECT ev.tipo, ev.codcli, MAX(ev.fecha_emision) AS fecha, ev.tipo_doc, ev.numero, "
            "SUM(ABS(td.td_inventario) * %2) AS CantCja, "
            "SUM(%3) AS totalDoc, "
            "COALESCE((SELECT SUM(a.monto) FROM abonone a WHERE a.tipo_doc = ev.tipo_doc AND a.num_doc = ev.numero), 0) AS abonado, "
            "MAX(ev.vendedor) AS vendedor, MAX(cl.razonsocial) AS nombre, MAX(tr.apellido) AS apellido_ven "
            "FROM encventa ev INNER JOIN renventa rv ON rv.tipo_doc = ev.tipo_doc AND rv.numero = ev.numero "
            "INNER JOIN clientes cl ON cl.tipo = ev.tipo AND cl.codigo = ev.codcli INNER JOIN tipo_doc td ON td.td_tipo = ev.tipo_doc "
            "LEFT JOIN trabajador tr ON tr.id_trabajador = ev.vendedor WHERE (ev.status IS NULL OR ev.status <> 'ANULADO') AND "
            "((rv.cantidad * rv.dolar_ref <> 0 AND td.td_inventario = %1 AND ")
            .arg(v, cifra_con_signo_sql(QStringLiteral("rv.cantidad"), nc),
                 cifra_con_signo_sql(QStringLiteral("rv.cantidad * (CASE WHEN rv.dolar_ref = 0 THEN rv.precio ELSE rv.dolar_ref END)"), nc)) +
        condicion_documentos(f, QStringLiteral("ev.numero")) +
        QStringLiteral(") OR (td.td_nc = %1 AND td.td_fiscal = 0 AND ").arg(v) + condicion_documentos(f, QStringLiteral("ev.numeroa")) +
        QStringLiteral("))") + cond + QStringLiteral(" GROUP BY ev.tipo, ev.numero, ev.codcli, ev.tipo_doc");
    Recordset rs;
    rs.abrir(c, sql, vals);
    for (; !rs.eof(); rs.siguiente()) {
        const double cajas = rs.doble(QStringLiteral("CantCja"));
        const double total = rs.doble(QStringLiteral("totalDoc"));
        const double abonado = rs.doble(QStringLiteral("abonado"));
        agregar_fila_hoja(h);
        const int fi = h.filas();
        h.escribir_numero_entero(1, fi, double(rs.entero_largo(QStringLiteral("numero"))));
        h.modificar_estilo(1, fi, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
        texto(h, 2, fi, fecha_dma(rs.fecha(QStringLiteral("fecha"))));
        texto(h, 3, fi, rs.texto(QStringLiteral("tipo")) + QLatin1Char('-') + rs.texto(QStringLiteral("codcli")));
        texto(h, 4, fi, rs.texto(QStringLiteral("nombre")));
        numero(h, 5, fi, cajas);
        numero(h, 6, fi, total);
        numero(h, 7, fi, total - abonado <= 0 ? cajas : 0);
        numero(h, 8, fi, abonado);
        numero(h, 9, fi, redondear(total, 2) - redondear(abonado, 2));
    }
    rs.cerrar();
    agregar_fila_hoja(h);
    const int t = h.filas();
    const char* const letras[] = {"E", "F", "G", "H", "I"};
    for (int i = 0; i < 5; ++i) {
        h.escribir_formula(5 + i, t,
                           QStringLiteral("SUM(%1%2:%1%3)").arg(QLatin1String(letras[i])).arg(fila_titulos).arg(t - 1));
        h.modificar_estilo(5 + i, t, [](EstiloCelda& e) {
            e.negrita = true;
            e.formato = QStringLiteral("#,##0.00");
        });
    }
    agregar_fila_hoja(h);
    const char* const etiquetas[] = {"Total Cajas Vendidas/Despachadas", "Total Ventas $", "Total Cajas Pagadas ",
                                     "Total Pagado/Abonado", "Total Saldo por Cobrar"};
    for (int i = 0; i < 5; ++i) {
        agregar_fila_hoja(h);
        const int fi = h.filas();
        texto(h, 4, fi, QString::fromUtf8(etiquetas[i]), true);
        h.escribir_formula(5, fi, QLatin1String(letras[i]) + QString::number(t));
        h.modificar_estilo(5, fi, [](EstiloCelda& e) {
            e.negrita = true;
            e.formato = QStringLiteral("#,##0.00");
        });
    }
    h.set_bordes(Rango{4, t + 2, 5, t + 6}, EstiloBorde::Fino, false, QColor(Qt::black));
}

// ---------------------------------------------------------------- consignment documents

void reporte_documentos_consignacion(Conexion& c, Hoja& h, const FiltrosConsignacion& f) {
    const QString v = verdadero();
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 9);
    h.set_filas_fijas(5);
    QString titulo = QStringLiteral("Documentos a Consignación Desde ") + fecha_dma(f.desde.value_or(hoy()));
    if (f.vendedor > 0) titulo += QStringLiteral(" Vendedor: ") + f.nombre_vendedor.trimmed();
    preparar_encabezado_reporte(h, titulo, 1, false, 1, 1, 2, 3, false, 2);

    // the documents with a dollar-priced line (of the warehouse asked), in one read; then all
    // their lines in line order, a block of documents at a time (read with the documents, every
    // line had its document's conditions checked again). MariaDB answers the test for such a line
    // by reading every line of every document first; there the documents are read without it and
    // those without such a line are left out once their lines are read, which are all the report
    // needs to tell.
    const bool dolares_leidos = !c.es_sqlite();
    QString cond;
    QVariantList vals;
    QString con_dolares;
    if (!dolares_leidos) {
        con_dolares = QStringLiteral("EXISTS (SELECT 1 FROM renventa b WHERE a.tipo_doc = b.tipo_doc AND a.numero = b.numero "
                                     "AND b.dolar_ref > 0");
        if (f.almacen > 0) {
            con_dolares += QStringLiteral(" AND b.id_cod_alm = ?");
            vals << f.almacen;
        }
        con_dolares += QStringLiteral(") AND ");
    }
    periodo(f, QStringLiteral("a.fecha_emision"), cond, vals);
    cliente_vendedor(f, QStringLiteral("a"), cond, vals, true);
    const QString sql =
        QStringLiteral(
            "SELECT a.tipo_doc, a.numero, a.fecha_emision, c.nombre, c.apellido, d.razonsocial "
            "FROM encventa a INNER JOIN clientes d ON a.tipo = d.tipo AND a.codcli = d.codigo INNER JOIN tipo_doc e ON a.tipo_doc = e.td_tipo "
            "LEFT JOIN trabajador c ON a.vendedor = c.id_trabajador WHERE %2e.td_inventario = %1 "
            "AND e.td_pago = 0 AND (COALESCE(a.status, '') NOT IN ('ANULADO', 'CANCELADO', 'PROCESADO') OR a.numero IN "
            "(SELECT x.nro_pre FROM encventa x WHERE x.dnc = 0 AND x.nro_pre IS NOT NULL))")
            .arg(v, con_dolares) +
        cond + QStringLiteral(" ORDER BY a.fecha_emision, a.tipo_doc, a.numero");
    const double tasa = f.tasa;
    const double factor = tasa == 0 ? 1 : tasa;
    // ordered, pending, pending $, pending Bs., paid
    double g[5] = {0}, saldo_general = 0;
    // every document repeats the same rows (its heading, titles, lines and totals): each kind's
    // later rows are written as its first one
    FilaRepetida cabeza(2, 2), titulos(9, 9), linea(9, 9), suma(9, 9), abonado(9, 7), saldo(9, 7);
    auto totales = [&](const QString& etiqueta, const double* t, double saldo_dado) {
        agregar_fila_hoja(h);
        int fi = h.filas();
        const int cols[4] = {4, 5, 7, 9};
        suma.escribir(
            h, fi,
            [&] {
                texto(h, 3, fi, etiqueta);
                for (int i = 0; i < 4; ++i) numero(h, cols[i], fi, t[i]);
                negrita_fila(h, fi);
            },
            [&](Hoja::EscritorFila& w) {
                w.texto(3, etiqueta);
                for (int i = 0; i < 4; ++i) w.numero(cols[i], cifra_celda_numero(t[i]));
            });
        const auto una_cifra = [&](FilaRepetida& fila, const QString& nombre, double cifra) {
            agregar_fila_hoja(h);
            fi = h.filas();
            fila.escribir(
                h, fi,
                [&] {
                    texto(h, 5, fi, nombre);
                    numero(h, 7, fi, cifra);
                    negrita_fila(h, fi);
                },
                [&](Hoja::EscritorFila& w) {
                    w.texto(5, nombre);
                    w.numero(7, cifra_celda_numero(cifra));
                });
        };
        una_cifra(abonado, QStringLiteral("Abonado"), t[4]);
        una_cifra(saldo, QStringLiteral("Saldo"), saldo_dado > 0 ? saldo_dado : std::max(0.0, t[3] - t[4]));
    };
    Recordset rs;
    rs.abrir(c, sql, vals);
    struct Doc {
        QString tipo_doc;
        qlonglong numero;
        QString razonsocial, vendedor;
        QDate emision;
    };
    std::vector<Doc> docs;
    if (!rs.eof()) {
        const int k_tipo = rs.posicion_campo(QStringLiteral("tipo_doc")), k_numero = rs.posicion_campo(QStringLiteral("numero")),
                  k_emision = rs.posicion_campo(QStringLiteral("fecha_emision")), k_nombre = rs.posicion_campo(QStringLiteral("nombre")),
                  k_apellido = rs.posicion_campo(QStringLiteral("apellido")), k_razon = rs.posicion_campo(QStringLiteral("razonsocial"));
        for (; !rs.eof(); rs.siguiente()) {
            QString vendedor = nombre_completo(a_texto(rs.campo(k_nombre)), a_texto(rs.campo(k_apellido)));
            if (vendedor.trimmed().isEmpty()) vendedor = QStringLiteral(" ");
            docs.push_back({a_texto(rs.campo(k_tipo)), a_entero_largo(rs.campo(k_numero)), a_texto(rs.campo(k_razon)), vendedor,
                            a_fecha(rs.campo(k_emision))});
        }
    }
    rs.cerrar();
    // the lines, the quantities taken and the payments of every listed document, a block of
    // documents at a time
    QHash<QString, QList<qlonglong>> numeros;
    for (const Doc& d : docs) numeros[d.tipo_doc] << d.numero;
    QHash<QString, QHash<qlonglong, DocumentoConsignacion>> leidos;
    for (auto it = numeros.cbegin(); it != numeros.cend(); ++it) leidos.insert(it.key(), documentos_consignacion(c, it.key(), it.value()));
    const DocumentoConsignacion vacio;
    const auto con_linea_en_dolares = [&](const DocumentoConsignacion& datos) {
        return std::any_of(datos.lineas.cbegin(), datos.lineas.cend(), [&](const LineaConsignacion& l) {
            return l.dolar_ref > 0 && (f.almacen <= 0 || l.almacen == f.almacen);
        });
    };
    for (const Doc& d : docs) {
        const QHash<qlonglong, DocumentoConsignacion>& del_tipo = leidos[d.tipo_doc];
        const auto leido = del_tipo.constFind(d.numero);
        const DocumentoConsignacion& datos = leido == del_tipo.constEnd() ? vacio : *leido;
        if (dolares_leidos && !con_linea_en_dolares(datos)) continue;
        const std::pair<const char*, QString> encabezado_doc[] = {
            {"Cliente", d.razonsocial}, {"Vendedor", d.vendedor}, {"Fecha", fecha_dma(d.emision)}};
        for (const auto& [etiqueta, valor] : encabezado_doc) {
            agregar_fila_hoja(h);
            const int fi = h.filas();
            const QString nombre = QString::fromUtf8(etiqueta);
            cabeza.escribir(
                h, fi,
                [&] {
                    texto(h, 1, fi, nombre, true);
                    texto(h, 2, fi, valor);
                },
                [&](Hoja::EscritorFila& w) {
                    w.texto(1, nombre);
                    w.texto(2, valor);
                });
        }
        escribir_titulos(h,
                         {{"Producto", 9.975, false}, {"Descripción", 35, false}, {"Documento", 9.975, false}, {"Cantidad", 9.975, true},
                          {"Pendiente", 8, true}, {"PV $", 8, true}, {"Por Facturar $", 11, true}, {"Tasa $", 9, true},
                          {"Saldo Total Bs.", 13, true}},
                         titulos);
        double t[5] = {0};
        t[4] = datos.abonado.abonado();
        const QString documento = d.tipo_doc + QLatin1Char(' ') + QString::number(d.numero);
        for (const LineaConsignacion& l : datos.lineas) {
            const double pendiente = l.pendiente();
            t[0] += l.cantidad;
            t[1] += pendiente;
            t[2] += pendiente * l.dolar_ref;
            t[3] += pendiente * l.dolar_ref * factor;
            agregar_fila_hoja(h);
            const int fi = h.filas();
            const double cifras[6] = {l.cantidad, pendiente, l.dolar_ref, pendiente * l.dolar_ref, tasa, tasa * pendiente * l.dolar_ref};
            linea.escribir(
                h, fi,
                [&] {
                    texto(h, 1, fi, l.codart);
                    texto(h, 2, fi, l.desc_art);
                    texto(h, 3, fi, documento);
                    for (int i = 0; i < 6; ++i) numero(h, 4 + i, fi, cifras[i]);
                },
                [&](Hoja::EscritorFila& w) {
                    w.texto(1, l.codart);
                    w.texto(2, l.desc_art);
                    w.texto(3, documento);
                    for (int i = 0; i < 6; ++i) w.numero(4 + i, cifra_celda_numero(cifras[i]));
                });
        }
        totales(QStringLiteral("Totales"), t, 0);
        for (int i = 0; i < 5; ++i) g[i] += t[i];
        saldo_general += std::max(0.0, t[3] - t[4]);
    }
    agregar_fila_hoja(h);
    totales(QStringLiteral("Total General"), g, saldo_general);
}

// ---------------------------------------------------------------- sellers' report

void reporte_vendedores_consignacion(Conexion& c, Hoja& h, ReporteVendedores tipo, const QDate& desde, const QDate& hasta,
                                     int vendedor, const QString& nombre_vendedor) {
    const QString v = verdadero();
    const bool cobranza = tipo == ReporteVendedores::Cobranza;
    const int columnas = cobranza ? 10 : 7;
    QString titulo = QStringLiteral("Vendedores a Consignación Desde ") + fecha_dma(desde.isValid() ? desde : hoy());
    if (vendedor > 0) titulo += QStringLiteral(" Vendedor: ") + nombre_vendedor.trimmed();
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, columnas);
    h.set_filas_fijas(5);
    preparar_encabezado_reporte(h, titulo, 1, false, 1, 1, 2, 3, false, 2);
    const QDate fin = hasta.addDays(1);
    const QString consignacion = QStringLiteral("(td.td_inventario = %1 AND td.td_pago = 0)").arg(v);
    const QString nota = QStringLiteral("(td.td_nc = %1 AND td.td_fiscal = 0)").arg(v);
    const QString uniones =
        QStringLiteral("INNER JOIN clientes cl ON ev.tipo = cl.tipo AND ev.codcli = cl.codigo "
                       "LEFT JOIN trabajador t ON ev.vendedor = t.id_trabajador ");
    QString lista;
    QVariantList vl;
    if (cobranza) {
        lista = QStringLiteral("SELECT DISTINCT COALESCE(ev.vendedor, 0) AS vendedor, COALESCE(t.nombre, 'SIN') AS nombre, "
                               "COALESCE(t.apellido, 'Vendedor') AS apellido FROM abonone a INNER JOIN encventa ev "
                               "ON a.tipo_doc = ev.tipo_doc AND a.num_doc = ev.numero INNER JOIN tipo_doc td ON td.td_tipo = a.tipo_doc ") +
                uniones + QStringLiteral("WHERE a.fecha >= ? AND a.fecha < ? AND ") + consignacion;
    } else {
        lista = QStringLiteral("SELECT DISTINCT COALESCE(ev.vendedor, 0) AS vendedor, COALESCE(t.nombre, 'SIN') AS nombre, "
                               "COALESCE(t.apellido, 'Vendedor') AS apellido FROM renventa rv INNER JOIN encventa ev "
                               "ON rv.tipo_doc = ev.tipo_doc AND rv.numero = ev.numero INNER JOIN tipo_doc td ON td.td_tipo = rv.tipo_doc ") +
                uniones +
                QStringLiteral("WHERE ev.fecha_emision >= ? AND ev.fecha_emision < ? AND rv.dolar_ref > 0 "
                               "AND (ev.status IS NULL OR ev.status <> 'ANULADO') AND ") +
                consignacion;
    }
    vl << desde << fin;
    if (vendedor > 0) {
        lista += QStringLiteral(" AND ev.vendedor = ?");
        vl << vendedor;
    }
    lista += QStringLiteral(" ORDER BY 1");
    struct Grupo {
        qlonglong id;
        QString texto;
    };
    std::vector<Grupo> grupos;
    Recordset rs;
    rs.abrir(c, lista, vl);
    for (; !rs.eof(); rs.siguiente())
        grupos.push_back({rs.entero_largo(QStringLiteral("vendedor")), rs.texto(QStringLiteral("vendedor")) + QLatin1Char(' ') +
                                                                          rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') +
                                                                          rs.texto(QStringLiteral("apellido"))});
    rs.cerrar();
    for (const Grupo& g : grupos) {
        agregar_fila_hoja(h);
        escribir_celda_texto(h, 1, h.filas(), g.texto, true, 9, false, false, false, false);
        if (cobranza)
            escribir_titulos(h,
                             {{"Fp", 5, false}, {"Nro.", 0, false}, {"Fecha Pago.", 0, false}, {"Tipo Doc.", 0, false},
                              {"Número", 0, false}, {"Fecha Doc.", 0, false}, {"Cliente", 0, false}, {"Nombre", 20, false},
                              {"Abono $", 12, true}, {"Días Pago", 7, true}},
                             false);
        else
            escribir_titulos(h,
                             {{"Tipo", 5, false}, {"Número", 0, false}, {"Fecha Emision", 0, false}, {"Cliente", 0, false},
                              {"Nombre", 28, false}, {"Total $", 12, true}, {"Status", 12, false}},
                             false);
        QVariantList vd{desde, fin};
        auto condicion_vendedor = [&](const QString& alias) {
            if (g.id < 1) return QStringLiteral(" AND %1.vendedor IS NULL").arg(alias);
            vd << g.id;
            return QStringLiteral(" AND %1.vendedor = ?").arg(alias);
        };
        double total = 0;
        if (cobranza) {
            QString sql = QStringLiteral(
                              "SELECT a.fecha AS fecha_pago, a.fp, a.numero, a.tipo_doc, a.num_doc, ev.fecha_emision AS fecha_doc, "
                              "ev.tipo, ev.codcli, cl.nombre, a.monto, '' AS status_nota FROM abonone a INNER JOIN encventa ev ON a.tipo_doc = ev.tipo_doc "
                              "AND a.num_doc = ev.numero INNER JOIN tipo_doc td ON td.td_tipo = a.tipo_doc ") +
                          uniones + QStringLiteral("WHERE a.fecha >= ? AND a.fecha < ? AND ") + consignacion +
                          condicion_vendedor(QStringLiteral("ev"));
            vd << desde << fin;
            // Every credit note is listed; an annulled one at 0, as it counts in the seller's total.
            sql += QStringLiteral(" UNION ALL SELECT ev.fecha_emision, 'NC', CAST(ev.numero AS CHAR(10)), ev.tipo_doca, ev.numeroa, "
                                  "ev.fecha_emision, ev.tipo, ev.codcli, cl.nombre, ev.total, ev.status FROM encventa ev INNER JOIN tipo_doc td "
                                  "ON td.td_tipo = ev.tipo_doc ") +
                   uniones +
                   QStringLiteral("WHERE ev.fecha_emision >= ? AND ev.fecha_emision < ? AND ") +
                   nota + condicion_vendedor(QStringLiteral("ev")) + QStringLiteral(" ORDER BY 1");
            rs.abrir(c, sql, vd);
            for (; !rs.eof(); rs.siguiente()) {
                const bool es_nota = rs.texto(QStringLiteral("fp")) == QLatin1String("NC");
                // an annulled note is listed at the figure it counts, 0
                const double monto = cifra_contada(rs.doble(QStringLiteral("monto")),
                                                   es_nota && documento_anulado(rs.texto(QStringLiteral("status_nota"))), false);
                const QDate pago = rs.fecha(QStringLiteral("fecha_pago")), doc = rs.fecha(QStringLiteral("fecha_doc"));
                total += monto;
                agregar_fila_hoja(h);
                const int fi = h.filas();
                texto(h, 1, fi, rs.texto(QStringLiteral("fp")));
                texto(h, 2, fi, rs.texto(QStringLiteral("numero")).trimmed());
                texto(h, 3, fi, fecha_dma(pago));
                texto(h, 4, fi, rs.texto(QStringLiteral("tipo_doc")));
                h.escribir_numero_entero(5, fi, double(rs.entero_largo(QStringLiteral("num_doc"))));
                texto(h, 6, fi, fecha_dma(doc));
                texto(h, 7, fi, rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")));
                texto(h, 8, fi, rs.texto(QStringLiteral("nombre")));
                numero(h, 9, fi, monto);
                texto(h, 10, fi, QString::number(es_nota ? 0 : doc.daysTo(pago)));
                h.modificar_estilo(10, fi, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
            }
            rs.cerrar();
        } else {
            // A credit note reduces the seller's deliveries.
            const QString sql =
                QStringLiteral("SELECT ev.tipo_doc, ev.numero, MAX(ev.fecha_emision) AS fecha_emision, MAX(ev.tipo) AS tipo, "
                               "MAX(ev.codcli) AS codcli, MAX(cl.nombre) AS nombre, MAX(ev.status) AS status, "
                               "SUM(rv.cantidad * rv.dolar_ref) AS monto, MAX(td.td_nc) AS nc FROM renventa rv INNER JOIN encventa ev "
                               "ON rv.tipo_doc = ev.tipo_doc AND rv.numero = ev.numero INNER JOIN tipo_doc td ON td.td_tipo = rv.tipo_doc ") +
                uniones +
                QStringLiteral("WHERE rv.fecha >= ? AND rv.fecha < ? AND rv.dolar_ref > 0 AND (ev.status IS NULL OR ev.status <> 'ANULADO') "
                               "AND (") +
                consignacion + QStringLiteral(" OR ") + nota + QLatin1Char(')') + condicion_vendedor(QStringLiteral("ev")) +
                QStringLiteral(" GROUP BY ev.tipo_doc, ev.numero ORDER BY 3, 1, 2");
            rs.abrir(c, sql, vd);
            for (; !rs.eof(); rs.siguiente()) {
                const double monto = cifra_con_signo(rs.doble(QStringLiteral("monto")), rs.entero(QStringLiteral("nc")) != 0);
                total += monto;
                agregar_fila_hoja(h);
                const int fi = h.filas();
                texto(h, 1, fi, rs.texto(QStringLiteral("tipo_doc")));
                h.escribir_numero_entero(2, fi, double(rs.entero_largo(QStringLiteral("numero"))));
                texto(h, 3, fi, fecha_dma(rs.fecha(QStringLiteral("fecha_emision"))));
                texto(h, 4, fi, rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")));
                texto(h, 5, fi, rs.texto(QStringLiteral("nombre")));
                numero(h, 6, fi, monto);
                texto(h, 7, fi, rs.texto(QStringLiteral("status")));
            }
            rs.cerrar();
        }
        agregar_fila_hoja(h);
        const int fi = h.filas();
        texto(h, cobranza ? 8 : 5, fi, QStringLiteral("Total "));
        numero(h, cobranza ? 9 : 6, fi, total);
        negrita_fila(h, fi);
    }
}

}  // namespace morvel
