#include "reports/ventas/ventas_zonas.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/valores.h"
#include "reports/hoja_tabla.h"

#include <QStringList>

#include <map>

namespace morvel {

namespace {

struct ColumnasVista {
    QString codigo, descripcion, col3, col4;
    bool zona_en_grupo;  // the zone shown also groups the rows
};

ColumnasVista columnas_vista(VistaZona v) {
    switch (v) {
    case VistaZona::Division: return {QStringLiteral("g.div_id"), QStringLiteral("g.div_des"), QStringLiteral("h.cla_des"), QStringLiteral("f.zon_des"), true};
    case VistaZona::Clasificacion: return {QStringLiteral("h.cla_id"), QStringLiteral("h.cla_des"), QStringLiteral("f.zon_des"), QStringLiteral("g.div_des"), true};
    case VistaZona::Articulos: return {QStringLiteral("c.codart"), QStringLiteral("b.descripcion"), QStringLiteral("h.cla_des"), QStringLiteral("g.div_des"), false};
    default: return {QStringLiteral("f.zon_id"), QStringLiteral("f.zon_des"), QStringLiteral("h.cla_des"), QStringLiteral("g.div_des"), false};
    }
}

// The joins and conditions both queries share; `valores` receives the bound values.
QString desde_y_condiciones(const FiltrosVentasZona& f, QVariantList& valores) {
    QString q = QStringLiteral(
        " FROM renventa c INNER JOIN articulos b ON b.codigo = c.codart "
        "INNER JOIN encventa a ON a.numero = c.numero AND a.tipo_doc = c.tipo_doc "
        "INNER JOIN clientes e ON e.tipo = a.tipo AND e.codigo = a.codcli "
        "INNER JOIN tipo_doc d ON d.td_tipo = c.tipo_doc "
        "INNER JOIN zonas f ON e.cod_zona = f.zon_id "
        "INNER JOIN division g ON e.cod_div = g.div_id "
        "INNER JOIN clasificacion h ON e.cla_id = h.cla_id "
        "LEFT JOIN estado s ON s.est_id = e.cod_edo "
        "LEFT JOIN ciudad y ON y.ciu_id = e.cod_ciu "
        "WHERE d.td_ne = 0 AND d.td_fiscal <> 0");
    auto y = [&](const QString& texto, const QVariant& v) {
        q += texto;
        valores << v;
    };
    if (f.desde) y(QStringLiteral(" AND a.fecha_emision >= ?"), *f.desde);
    if (f.hasta) y(QStringLiteral(" AND a.fecha_emision < ?"), f.hasta->addDays(1));
    if (!f.zona.isEmpty()) y(QStringLiteral(" AND f.zon_id = ?"), f.zona);
    if (!f.division.isEmpty()) y(QStringLiteral(" AND g.div_id = ?"), f.division);
    if (!f.clasificacion.isEmpty()) y(QStringLiteral(" AND h.cla_id = ?"), f.clasificacion);
    if (!f.vendedor.isEmpty()) y(QStringLiteral(" AND e.id_trab = ?"), f.vendedor);
    if (!f.estado.isEmpty()) y(QStringLiteral(" AND e.cod_edo = ?"), f.estado);
    if (!f.ciudad.isEmpty()) y(QStringLiteral(" AND e.cod_ciu = ?"), f.ciudad);
    if (!f.tipo_doc.isEmpty()) y(QStringLiteral(" AND d.td_tipo = ?"), f.tipo_doc);
    q += condicion_sin_anulados(QStringLiteral("a.status"));
    return q;
}

// The grouping of a summary row: the view's item, then the client's state, city, classification
// and division (and the zone where the view shows it); a missing code reads 0.
QString columnas_clave(const ColumnasVista& v) {
    QString k = v.codigo + QStringLiteral(", COALESCE(e.cod_edo, 0), COALESCE(e.cod_ciu, 0), e.cla_id, e.cod_div");
    if (v.zona_en_grupo) k += QStringLiteral(", f.zon_id");
    return k;
}

// The grouping of the current row, from the first `columnas` columns (k0 to k4, and k5 where
// the zone groups): their texts trimmed and joined by "|", without case as the database groups
// them (an article code spelt otherwise on some lines is the same row's).
QString clave_de(const Recordset& rs, int columnas) {
    QString k;
    k.reserve(48);
    for (int i = 0; i < columnas; ++i) {
        if (i > 0) k += QLatin1Char('|');
        k += a_texto(rs.campo(i)).trimmed();
    }
    return k.toUpper();
}

// With `como_texto` (MariaDB) the numeric codes come as the server's text, which is the text the
// row's grouping is made of (the driver would turn each into a number first).
QString select_clave(const ColumnasVista& v, bool como_texto) {
    QStringList k = {v.codigo, QStringLiteral("COALESCE(e.cod_edo, 0)"), QStringLiteral("COALESCE(e.cod_ciu, 0)"), QStringLiteral("e.cla_id"),
                     QStringLiteral("e.cod_div")};
    if (v.zona_en_grupo) k << QStringLiteral("f.zon_id");
    const bool codigo_numerico = v.codigo != QLatin1String("c.codart");
    for (int i = 0; i < k.size(); ++i)
        k[i] = columna_leida(k[i], QStringLiteral("k%1").arg(i), como_texto && (i > 0 || codigo_numerico));
    return k.join(QStringLiteral(", "));
}

// k: the document's dollar rate when above 0, else 1; a credit note's quantities and amounts
// subtract, its unit price is the one stored.
const QString kFactor = QStringLiteral("(CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END)");

QString con_signo(const QString& e) { return cifra_con_signo_sql(e, QStringLiteral("d.td_nc")); }

}  // namespace

std::vector<FilaVentasZona> seleccion_ventas_zona(Conexion& c, const FiltrosVentasZona& f) {
    const ColumnasVista v = columnas_vista(f.vista);
    QVariantList valores;
    const QString desde = desde_y_condiciones(f, valores);
    const QString monto = QStringLiteral("c.precio * c.cantidad * ") + kFactor;
    const QString q =
        QStringLiteral("SELECT ") + select_clave(v, !c.es_sqlite()) + QStringLiteral(", ") + v.descripcion + QStringLiteral(" AS descripcion, ") + v.col3 +
        QStringLiteral(" AS col3, ") + v.col4 + QStringLiteral(" AS col4, s.est_des, y.ciu_des, SUM(") + con_signo(QStringLiteral("c.cantidad")) +
        QStringLiteral(") AS cantidad, SUM(c.precio * ") + kFactor + QStringLiteral(") AS precio, SUM(") +
        con_signo(monto) + QStringLiteral(") AS subtotal, SUM(") + con_signo(monto + QStringLiteral(" * c.porc_iva / 100")) +
        QStringLiteral(") AS iva, SUM(") + con_signo(monto + QStringLiteral(" * (1 + c.porc_iva / 100)")) + QStringLiteral(") AS total") + desde +
        QStringLiteral(" GROUP BY ") + columnas_clave(v) + QStringLiteral(", ") + v.descripcion + QStringLiteral(", ") + v.col3 +
        QStringLiteral(", ") + v.col4 + QStringLiteral(", s.est_des, y.ciu_des ORDER BY ") + v.codigo + QStringLiteral(", ") + v.descripcion +
        QStringLiteral(", COALESCE(e.cod_edo, 0), COALESCE(e.cod_ciu, 0), e.cla_id, e.cod_div") +
        (v.zona_en_grupo ? QStringLiteral(", f.zon_id") : QString());
    std::vector<FilaVentasZona> filas;
    Recordset rs;
    rs.abrir(c, q, valores);
    for (; !rs.eof(); rs.siguiente()) {
        FilaVentasZona r;
        r.codigo = rs.texto(QStringLiteral("k0")).trimmed();
        r.descripcion = rs.texto(QStringLiteral("descripcion"));
        r.estado = rs.texto(QStringLiteral("est_des"));
        r.ciudad = rs.texto(QStringLiteral("ciu_des"));
        r.cla_des = rs.texto(QStringLiteral("col3"));
        r.div_des = rs.texto(QStringLiteral("col4"));
        r.clave = clave_de(rs, v.zona_en_grupo ? 6 : 5);
        r.cantidad = rs.doble(QStringLiteral("cantidad"));
        r.precio = rs.doble(QStringLiteral("precio"));
        r.subtotal = rs.doble(QStringLiteral("subtotal"));
        r.iva = rs.doble(QStringLiteral("iva"));
        r.total = rs.doble(QStringLiteral("total"));
        filas.push_back(std::move(r));
    }
    return filas;
}

std::vector<LineaVentasZona> lineas_ventas_zona(Conexion& c, const FiltrosVentasZona& f) {
    const ColumnasVista v = columnas_vista(f.vista);
    // on MariaDB the date and the figures of each line come as the server's text: the driver's
    // own conversion of every value costs more than the rest of the row, and the text gives
    // the same date and the same numbers
    const bool texto = !c.es_sqlite();
    const QString columnas = QStringList{QStringLiteral("a.tipo_doc, a.numero"), columna_fecha_leida(QStringLiteral("a.fecha_emision"), QStringLiteral("fecha_emision"), texto),
                                         QStringLiteral("e.nombre AS razonsocial"), columna_leida(QStringLiteral("c.precio"), QStringLiteral("precio"), texto),
                                         columna_leida(QStringLiteral("c.cantidad"), QStringLiteral("cantidad"), texto),
                                         columna_leida(QStringLiteral("c.porc_iva"), QStringLiteral("porc_iva"), texto),
                                         columna_leida(kFactor, QStringLiteral("k"), texto), QStringLiteral("d.td_nc, h.cla_des, g.div_des")}
                                 .join(QStringLiteral(", "));
    QVariantList valores;
    const QString q = QStringLiteral("SELECT ") + select_clave(v, texto) + QStringLiteral(", ") + columnas + desde_y_condiciones(f, valores) +
                      QStringLiteral(" ORDER BY a.fecha_emision, a.numero, a.tipo_doc, c.id_renglon");
    // the columns by position, as the list above gives them: the grouping first
    const int claves = v.zona_en_grupo ? 6 : 5;
    enum Col { TipoDoc, Numero, Fecha, Razonsocial, Precio, Cantidad, PorcIva, Factor, TdNc, ClaDes, DivDes };
    std::vector<LineaVentasZona> lineas;
    Recordset rs;
    rs.abrir(c, q, valores);
    auto campo = [&](Col k) { return rs.campo(claves + k); };
    for (; !rs.eof(); rs.siguiente()) {
        LineaVentasZona& l = lineas.emplace_back();
        l.clave = clave_de(rs, claves);
        l.tipo_doc = a_texto(campo(TipoDoc));
        l.numero = a_texto(campo(Numero));
        l.fecha = a_fecha(campo(Fecha));
        l.razonsocial = a_texto(campo(Razonsocial));
        l.cla_des = a_texto(campo(ClaDes));
        l.div_des = a_texto(campo(DivDes));
        const bool nc = a_entero(campo(TdNc)) != 0;
        const double k = a_doble(campo(Factor));
        const double cant = a_doble(campo(Cantidad));
        const double precio = a_doble(campo(Precio));
        l.cantidad = cifra_con_signo(cant, nc);
        l.precio = precio * k;
        l.subtotal = cifra_con_signo(precio * cant * k, nc);
        l.iva = l.subtotal * a_doble(campo(PorcIva)) / 100.0;
        l.total = l.subtotal + l.iva;
    }
    return lineas;
}

std::vector<ClienteIncompleto> listar_clientes_incompletos(Conexion& c, const std::optional<QDate>& desde, const std::optional<QDate>& hasta) {
    QString q = QStringLiteral(
        "SELECT DISTINCT e.tipo, e.codigo, e.nombre FROM clientes e INNER JOIN encventa a ON e.tipo = a.tipo AND e.codigo = a.codcli "
        "WHERE (COALESCE(e.id_trab, 0) = 0 OR COALESCE(e.cod_zona, 0) = 0 OR COALESCE(e.cod_div, 0) = 0 OR COALESCE(e.cla_id, 0) = 0 "
        "OR COALESCE(e.cod_edo, 0) = 0 OR COALESCE(e.cod_ciu, 0) = 0)");
    QVariantList valores;
    if (desde) {
        q += QStringLiteral(" AND a.fecha_emision >= ?");
        valores << *desde;
    }
    if (hasta) {
        q += QStringLiteral(" AND a.fecha_emision < ?");
        valores << hasta->addDays(1);
    }
    q += condicion_sin_anulados(QStringLiteral("a.status")) + QStringLiteral(" ORDER BY e.tipo, e.codigo");
    std::vector<ClienteIncompleto> r;
    Recordset rs;
    rs.abrir(c, q, valores);
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("nombre"))});
    return r;
}

namespace {

struct Cifras {
    double cantidad = 0, precio = 0, subtotal = 0, iva = 0, total = 0, pct_cantidad = 0, pct_monto = 0;
    void sumar(double q, double p, double s, double i, double t) {
        cantidad += q;
        precio += p;
        subtotal += s;
        iva += i;
        total += t;
    }
};

// One line at `fila`: texts in columns 1 to 4, or for a total "TOTAL GENERAL " and text 2 over
// columns 3 and 4; the five figures from column 5, the two shares in 10 and 11 when summarised.
void escribir_linea_zona(Hoja& h, int fila, const QString& t1, const QString& t2, const Cifras& m, bool total, bool porcentajes,
                         const QString& t3 = {}, const QString& t4 = {}) {
    dimensionar_hoja_reporte(h, fila, h.columnas());
    if (total) {
        escribir_texto_negrita(h, 3, fila, (QStringLiteral("TOTAL GENERAL ") + t2).toUpper());
        h.unir(3, fila, 2, 1);
        h.modificar_estilo(3, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    } else {
        h.escribir_texto(1, fila, t1);
        h.escribir_texto(2, fila, t2);
        h.escribir_texto(3, fila, t3);
        h.escribir_texto(4, fila, t4);
    }
    const double v[7] = {m.cantidad, m.precio, m.subtotal, m.iva, m.total, m.pct_cantidad, m.pct_monto};
    const int ultima = porcentajes ? 11 : 9;
    // Every figure, quantities and shares too, as text in the company's amount mask.
    for (int col = 5; col <= ultima; ++col) escribir_monto_texto(h, col, fila, v[col - 5], total);
    if (total) subrayar_totales(h, fila, 5, ultima);
}

}  // namespace

TotalesVentasZona generar_reporte_zonas(Conexion& c, Hoja& h, const FiltrosVentasZona& f, const QString& vista_texto,
                                        const std::function<bool()>& avanzar, const std::function<void(const QString&)>& falla_lista) {
    const bool resumido = f.resumido;
    const int cols = resumido ? 11 : 9;
    int fila = 6;
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, cols);
    preparar_encabezado_reporte(h,
                                QStringLiteral("RESUMEN DE VENTAS Desde ") + (f.desde ? fecha_hoja(*f.desde) : QString()) + QStringLiteral(" Al ") +
                                    (f.hasta ? fecha_hoja(*f.hasta) : QString()) + QStringLiteral(" Vista por ") + vista_texto,
                                1, false, 0, 0, 0, 0, false, 2);
    dimensionar_hoja_reporte(h, 5, cols);
    h.set_filas_fijas(5);

    const std::vector<FilaVentasZona> filas = seleccion_ventas_zona(c, f);
    std::vector<LineaVentasZona> lineas;
    std::map<QString, std::vector<const LineaVentasZona*>> por_fila;  // the lines of each summary row
    if (!resumido) {
        lineas = lineas_ventas_zona(c, f);
        for (const LineaVentasZona& l : lineas) por_fila[l.clave].push_back(&l);
    }

    // the period's quantity and amount, for the shares
    double Q = 0, S = 0;
    for (const FilaVentasZona& r : filas) {
        Q += r.cantidad;
        S += r.subtotal;
    }
    const double q1 = Q == 0 ? 1 : Q, s1 = S == 0 ? 1 : S;
    if (resumido && filas.empty()) {
        ++fila;
        dimensionar_hoja_reporte(h, fila, cols);
        escribir_celda_texto(h, 1, fila, QStringLiteral("No hay información que visualizar"), true, 10, true, false, false, false);
    }
    ++fila;

    auto titulos_resumen = [&](int en) {
        dimensionar_hoja_reporte(h, en, cols);
        escribir_titulos_tabla(h, en, {{"Estado", 15}, {"Ciudad", 15}, {"Clasificacion", 17}, {"División", 10}, {"Cantidad", 10},
                                       {"Precio", 10}, {"Subtotal", 10}, {"IVA", 10}, {"Total", 10}, {"% Cant.", 7}, {"%", 7}}, true, EstiloTitulos::de_la_hoja);
        titulos_a_la_derecha(h, en, 5, 11);
        h.set_filas_fijas(5);
    };

    TotalesVentasZona general;
    QDate fecha_escrita;
    QString texto_fecha;
    Cifras grupo;
    bool abierto = false;
    QString clave_grupo;
    for (const FilaVentasZona& r : filas) {
        general.cantidad += r.cantidad;
        general.precio += r.precio;
        general.subtotal += r.subtotal;
        general.iva += r.iva;
        general.total += r.total;
        if (resumido) {
            if (abierto && r.descripcion != clave_grupo) {
                escribir_linea_zona(h, fila, {}, clave_grupo, grupo, true, true);
                ++fila;
                grupo = Cifras();
                abierto = false;
            }
            if (!abierto) {
                dimensionar_hoja_reporte(h, fila, cols);
                escribir_celda_texto(h, 1, fila, r.codigo, true, 9, true, false, false, false);
                escribir_celda_texto(h, 2, fila, r.descripcion, true, 9, true, false, false, false);
                ++fila;
                titulos_resumen(fila);
                ++fila;
                abierto = true;
            }
            Cifras m;
            m.sumar(r.cantidad, r.precio, r.subtotal, r.iva, r.total);
            m.pct_cantidad = r.cantidad / q1 * 100;
            m.pct_monto = r.subtotal / s1 * 100;
            escribir_linea_zona(h, fila, r.estado, r.ciudad, m, false, true, r.cla_des, r.div_des);
            grupo.sumar(m.cantidad, m.precio, m.subtotal, m.iva, m.total);
            grupo.pct_cantidad += m.pct_cantidad;
            grupo.pct_monto += m.pct_monto;
            clave_grupo = r.descripcion;
        } else {
            dimensionar_hoja_reporte(h, fila, cols);
            escribir_texto_negrita(h, 1, fila, r.codigo + QLatin1Char(' ') + r.descripcion);
            h.unir(1, fila, 6, 1);
            ++fila;
            dimensionar_hoja_reporte(h, fila, cols);
            // the quantity and price take the width the subtotal column has; the amount columns keep
            // theirs (a width below 0)
            const double ancho_subtotal = h.ancho_columna(7);
            escribir_titulos_tabla(h, fila, {{"Documento", 10}, {"Razón Social", 25}, {"Clasificación", 15}, {"División", 15},
                                             {"Cantidad", ancho_subtotal}, {"Precio", ancho_subtotal}, {"Subtotal", -1},
                                             {"IVA", -1}, {"Total", -1}}, true, EstiloTitulos::de_la_hoja);
            titulos_a_la_derecha(h, fila, 5, 9);
            h.set_filas_fijas(5);
            ++fila;
            for (const LineaVentasZona* l : por_fila[r.clave]) {
                Cifras m;
                m.sumar(l->cantidad, l->precio, l->subtotal, l->iva, l->total);
                // the lines come by date: each date is written out once for the lines that share it
                if (l->fecha != fecha_escrita || texto_fecha.isNull()) {
                    fecha_escrita = l->fecha;
                    texto_fecha = fecha_hoja(l->fecha) + QStringLiteral(" - ");
                }
                escribir_linea_zona(h, fila, l->tipo_doc + QLatin1Char(' ') + l->numero, texto_fecha + l->razonsocial, m, false, false,
                                    l->cla_des, l->div_des);
                ++fila;
            }
            Cifras m;
            m.sumar(r.cantidad, r.precio, r.subtotal, r.iva, r.total);
            escribir_linea_zona(h, fila, {}, r.descripcion, m, true, false);
            ++fila;
        }
        ++fila;
        if (avanzar && !avanzar()) return general;
    }
    if (resumido) {
        escribir_linea_zona(h, fila, {}, clave_grupo, grupo, true, true);
        ++fila;
    }
    Cifras g;
    g.sumar(general.cantidad, general.precio, general.subtotal, general.iva, general.total);
    g.pct_cantidad = 100 * general.cantidad / q1;
    g.pct_monto = 100 * general.subtotal / s1;
    escribir_linea_zona(h, fila, {}, {}, g, true, resumido);

    std::vector<ClienteIncompleto> incompletos;
    try {
        incompletos = listar_clientes_incompletos(c, f.desde, f.hasta);
    } catch (const ErrorBD& e) {
        if (!falla_lista) throw;
        falla_lista(e.mensaje());
    }
    if (!incompletos.empty()) {
        for (int i = 0; i < 3; ++i) agregar_fila_hoja(h);
        escribir_celda_texto(h, 1, h.filas(),
                             QStringLiteral("Verificar los siguientes clientes (Estado, Ciudad, Zonas, Vendedor, División, Clasificación)"), true,
                             10, true, false, false, false);
        for (const ClienteIncompleto& k : incompletos) {
            agregar_fila_hoja(h);
            escribir_celda_texto(h, 1, h.filas(), k.tipo + QLatin1Char(' ') + k.codigo + QLatin1Char(' ') + k.nombre, false, 8, true, false,
                                 false, false);
        }
    }
    bloquear_hoja_reporte(h);
    return general;
}

}  // namespace morvel
