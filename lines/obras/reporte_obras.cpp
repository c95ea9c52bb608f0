#include "lines/obras/reporte_obras.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/negocio/consultas.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "lines/obras/obras.h"

#include <QColor>
#include <QStringList>
#include <QHash>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace morvel {

namespace {

const QString kVentas = QStringLiteral("Ventas");
const QString kCompras = QStringLiteral("Compras");
const QString kManoObra = QStringLiteral("Mano de obra (Pasivos Laborales)");
const QString kAlmacen = QStringLiteral("Almacén");

const QString kDesdeCompras = QStringLiteral(
    "FROM rencompra b INNER JOIN enccompra a ON a.tipo_doc = b.tipo_doc AND a.numero = b.numero AND a.codprov = b.codprov "
    "INNER JOIN tipo_doc t ON t.td_tipo = a.tipo_doc ");

// The bold of the totals' cells, as a change worked out once per style (Hoja::modificar_estilo).
const char kNegrita = 0;
void negrita(EstiloCelda& e) { e.negrita = true; }

QString columna_letra(int c) { return QString(QChar(u'A' + c - 1)); }

// "mm/yyyy": the month with two digits at least
QString periodo(int mes, int anio)
{
    return (mes >= 0 && mes < 10 ? QStringLiteral("0") : QString()) + QString::number(mes) + u'/' + QString::number(anio);
}

class Constructor {
public:
    Constructor(Hoja& h, const OpcionesReporteObras& o, const std::function<bool()>& avanzar)
        : h_(h), o_(o), avanzar_(avanzar) {}

    void construir();

private:
    // A sales or purchase line as the line-by-line sections write it.
    struct Linea {
        QString descripcion, documento, fecha;
        double cantidad, precio, porc_iva;
    };
    // The positions of a line's columns in a read, looked up once for all its rows.
    struct ColumnasLinea {
        int descripcion, tipo_doc, numero, fecha, cantidad, precio, porc_iva;
        explicit ColumnasLinea(const Recordset& rs)
            : descripcion(rs.posicion_campo(QStringLiteral("descripcion"))), tipo_doc(rs.posicion_campo(QStringLiteral("tipo_doc"))),
              numero(rs.posicion_campo(QStringLiteral("numero"))), fecha(rs.posicion_campo(QStringLiteral("fecha_emision"))),
              cantidad(rs.posicion_campo(QStringLiteral("cantidad"))), precio(rs.posicion_campo(QStringLiteral("precio"))),
              porc_iva(rs.posicion_campo(QStringLiteral("porc_iva"))) {}
        // the row's line, described by the column at `columna_descripcion`
        Linea linea(const Recordset& rs, int columna_descripcion, Constructor& k) const {
            return {a_texto(rs.campo(columna_descripcion)), a_texto(rs.campo(tipo_doc)) + u' ' + a_texto(rs.campo(numero)),
                    k.fecha_dmy(a_fecha(rs.campo(fecha))), a_doble(rs.campo(cantidad)), a_doble(rs.campo(precio)),
                    a_doble(rs.campo(porc_iva))};
        }
    };
    // A month's sum of one document type, as the monthly sections write it.
    struct Mes {
        int mes, anio;
        QString tipo;
        double total;
    };

    // The date range on a date column, and its values.
    QString rango(const QString& columna) const
    {
        QString s;
        if (o_.desde)
            s += QStringLiteral(" AND ") + columna + QStringLiteral(" >= ?");
        return s + QStringLiteral(" AND ") + columna + QStringLiteral(" < ?");
    }
    QVariantList valores_rango() const
    {
        QVariantList v;
        if (o_.desde)
            v << *o_.desde;
        v << o_.hasta.addDays(1);
        return v;
    }
    // The purchases counted (paying or fiscal types, not annulled) in the date range.
    QString filtro_compras() const
    {
        return QStringLiteral("(t.td_pago = ? OR t.td_fiscal = ?) AND UPPER(COALESCE(a.status, '')) <> 'ANULADO'") +
               rango(QStringLiteral("a.fecha_emision"));
    }
    int columnas() const { return o_.resumido ? 4 : 8; }
    void nueva_fila()
    {
        agregar_fila_hoja(h_);
        if (avanzar_ && !avanzar_())
            throw detenido{};
    }
    void titulo(const QString& texto, bool sin_encabezados);
    void renglon_detalle(const QString& descripcion, const QString& documento, const QString& fecha, double q, double p, double v, bool venta);
    void renglon_resumen(const QString& per, const QString& documento, const QString& modulo, double t);
    void totales_seccion();
    void totales_obra();
    void seccion_filas(const QString& nombre, size_t filas, const std::function<void(size_t)>& fila);
    void leer_lineas(const QString& sql, const QVariantList& valores, std::map<int, std::vector<Linea>>& lineas);
    QString fecha_dmy(const QDate& d);
    void seccion_lineas(const QString& nombre, const std::map<int, std::vector<Linea>>& lineas, int obra, bool venta);
    void leer_ventas();
    void leer_compras();
    void leer_resumen(const QString& sql, const QVariantList& valores, std::map<int, std::vector<Mes>>& meses);
    void seccion_meses(const QString& nombre, const std::map<int, std::vector<Mes>>& meses, int obra, const QString& modulo);
    void leer_ventas_por_mes();
    void leer_compras_por_mes();
    void leer_mano_obra();
    void leer_almacen();

    // One section of a work: its monthly rows (written with `modulo`) or its lines.
    void seccion_obra(const QString& nombre, const QString& modulo, const std::map<int, std::vector<Mes>>& meses,
                      const std::map<int, std::vector<Linea>>& lineas, int obra, bool venta);

    struct detenido {};
    Hoja& h_;
    const OpcionesReporteObras& o_;
    const std::function<bool()>& avanzar_;
    double subtotal_ = 0, iva_ = 0, total_ = 0;
    int fila_obra_ = 0, fila_seccion_ = 0;
    // The works chosen, as a join of `obras o` on a condition (it stands for %1), and its values.
    QString union_obras_;
    bool con_nomina_ = false;  // companies without the payroll tables have no labour to report
    QVariantList valores_obras_;
    // the line-by-line sales and purchase sections of every work chosen
    std::map<int, std::vector<Linea>> ventas_, compras_;
    // the monthly sales and purchase sections of every work chosen
    std::map<int, std::vector<Mes>> ventas_mes_, compras_mes_;
    // the labour and stock sections of every work chosen, line by line or by month
    std::map<int, std::vector<Linea>> mano_obra_, almacen_;
    std::map<int, std::vector<Mes>> mano_obra_mes_, almacen_mes_;
    // each date of the lines as written, formatted once
    QHash<QDate, QString> fechas_;
    // the works chosen, as the union of `obras o` takes them
    std::set<int> elegidas_;
};

void Constructor::titulo(const QString& texto, bool sin_encabezados)
{
    if (!texto.isEmpty()) {
        nueva_fila();
        const int f = h_.filas();
        h_.escribir_texto(1, f, texto);
        static const char titulo_obra = 0;
        h_.modificar_estilo(1, f, &titulo_obra, 0, [](EstiloCelda& e) {
            e.negrita = true;
            e.tamano = 10;
        });
    }
    if (sin_encabezados)
        return;
    nueva_fila();
    const int f = h_.filas();
    const QStringList encabezados =
        o_.resumido ? QStringList{QStringLiteral("Périodo"), QStringLiteral("Documento"), QStringLiteral("Módulo"), QStringLiteral("Total")}
                    : QStringList{QStringLiteral("Descripción"), QStringLiteral("Documento"), QStringLiteral("Fecha"),
                                  QStringLiteral("Cantidad"),    QStringLiteral("Precio"),    QStringLiteral("Subtotal"),
                                  QStringLiteral("IVA"),         QStringLiteral("Total")};
    const int primera_numerica = 4;
    for (int c = 1; c <= encabezados.size(); ++c) {
        h_.escribir_texto(c, f, encabezados[c - 1]);
        static const char encabezado = 0;
        h_.modificar_estilo(c, f, &encabezado, c >= primera_numerica, [&](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(227, 227, 227);
            if (c >= primera_numerica)
                e.alineacion_h = AlineacionH::Derecha;
        });
    }
}

void Constructor::renglon_detalle(const QString& descripcion, const QString& documento, const QString& fecha, double q, double p, double v,
                                  bool venta)
{
    nueva_fila();
    const int f = h_.filas();
    h_.escribir_texto(1, f, descripcion.left(2000));
    static const char ajustada = 0;
    h_.modificar_estilo(1, f, &ajustada, 0, [](EstiloCelda& e) { e.ajustar = true; });
    h_.set_alto_fila_necesario(f, 2);  // the wrapped description shown whole
    h_.escribir_texto(2, f, documento);
    h_.escribir_texto(3, f, fecha);
    const double sub = q * p, iva = q * p * v / 100, tot = (v / 100 + 1) * q * p;
    h_.escribir_numero(4, f, q);
    h_.escribir_numero(5, f, p);
    h_.escribir_numero(6, f, sub);
    h_.escribir_numero(7, f, iva);
    h_.escribir_numero(8, f, tot);
    const double signo = venta ? 1 : -1;
    subtotal_ += signo * sub;
    iva_ += signo * iva;
    total_ += signo * tot;
}

void Constructor::renglon_resumen(const QString& per, const QString& documento, const QString& modulo, double t)
{
    nueva_fila();
    const int f = h_.filas();
    h_.escribir_texto(1, f, per);
    h_.escribir_texto(2, f, documento);
    h_.escribir_texto(3, f, modulo);
    h_.escribir_numero(4, f, t);
    total_ += modulo == kVentas ? t : -t;
}

void Constructor::totales_seccion()
{
    const int primera = fila_seccion_ + 1;
    const int ultima = h_.filas();
    nueva_fila();
    const int f = h_.filas();
    h_.escribir_texto(2, f, QStringLiteral("Totales:"));
    h_.modificar_estilo(2, f, &kNegrita, 0, negrita);
    const QList<int> cols = o_.resumido ? QList<int>{4} : QList<int>{4, 6, 7, 8};
    for (int c : cols) {
        const QString l = columna_letra(c);
        h_.escribir_formula(c, f, QStringLiteral("SUM(") + l + QString::number(primera) + u':' + l + QString::number(ultima) + u')');
        h_.modificar_estilo(c, f, &kNegrita, 0, negrita);
    }
}

void Constructor::totales_obra()
{
    nueva_fila();
    const int f = h_.filas();
    h_.escribir_texto(2, f, QStringLiteral("Utilidad en Venta:"));
    h_.modificar_estilo(2, f, &kNegrita, 0, negrita);
    const QList<std::pair<int, double>> celdas = o_.resumido ? QList<std::pair<int, double>>{{4, total_}}
                                                             : QList<std::pair<int, double>>{{4, 0}, {6, subtotal_}, {7, iva_}, {8, total_}};
    for (const auto& [c, v] : celdas) {
        h_.escribir_numero(c, f, v);
        h_.modificar_estilo(c, f, &kNegrita, 0, negrita);
    }
    nueva_fila();
}

void Constructor::seccion_filas(const QString& nombre, size_t filas, const std::function<void(size_t)>& fila)
{
    fila_seccion_ = h_.filas();
    if (filas == 0)
        return;
    titulo(nombre, false);
    for (size_t i = 0; i < filas; ++i)
        fila(i);
    if (h_.filas() != fila_seccion_)
        totales_seccion();
}

// The sign of a document: a credit note counts against its section.
// The quantity of a line as the sections add it: a credit note's against its section, whatever
// the sign it was stored with.
QString cantidad_con_signo(const QString& alias)
{
    return cifra_con_signo_sql(QStringLiteral("b.cantidad"), alias + QStringLiteral(".td_nc"));
}

// The rows of a work in a section read for every work (none when it has none).
template <class Fila>
const std::vector<Fila>& filas_de_obra(const std::map<int, std::vector<Fila>>& filas, int obra)
{
    static const std::vector<Fila> ninguna;
    const auto it = filas.find(obra);
    return it == filas.end() ? ninguna : it->second;
}

// The date and figures of a line as the line sections read them (fecha_emision, cantidad with its
// sign, precio, porc_iva): on MariaDB as the server's text, which gives the same dates and numbers
// and spares the driver's conversion of every value.
QString cifras_linea()
{
    const bool texto = !conexion().es_sqlite();
    return QStringList{columna_leida(QStringLiteral("a.fecha_emision"), QStringLiteral("fecha_emision"), texto),
                       columna_leida(cantidad_con_signo(QStringLiteral("t")), QStringLiteral("cantidad"), texto),
                       columna_leida(QStringLiteral("b.precio"), QStringLiteral("precio"), texto),
                       columna_leida(QStringLiteral("b.porc_iva"), QStringLiteral("porc_iva"), texto)}
        .join(QStringLiteral(", "));
}

// A line's amount with its tax, against its section for a credit note: what the monthly sums add.
QString importe_linea() { return QStringLiteral("%1 * b.precio * (1 + b.porc_iva / 100)").arg(cantidad_con_signo(QStringLiteral("t"))); }
// The decimals of a sum of importe_linea as the server hands it: the columns' five and the four
// its division by 100 adds.
constexpr int kDecimalesImporte = 9;

// The monthly sums of sales of every work chosen, by year, month and type, read at once.
void Constructor::leer_ventas_por_mes()
{
    leer_resumen(QStringLiteral("SELECT o.obr_id AS obra, MONTH(a.fecha_emision) AS mes, YEAR(a.fecha_emision) AS anio, a.tipo_doc, "
                                "SUM(%1) AS total FROM renventa b INNER JOIN encventa a ON a.tipo_doc = b.tipo_doc AND a.numero = b.numero "
                                "LEFT JOIN tipo_doc t ON t.td_tipo = a.tipo_doc ")
                         .arg(importe_linea()) +
                     union_obras_.arg(QStringLiteral("o.obr_id = a.cod_obra")) + QStringLiteral(" WHERE UPPER(COALESCE(a.status, '')) <> 'ANULADO'") +
                     rango(QStringLiteral("a.fecha_emision")) +
                     QStringLiteral(" GROUP BY o.obr_id, YEAR(a.fecha_emision), MONTH(a.fecha_emision), a.tipo_doc ORDER BY 1, 3, 2, 4"),
                 valores_obras_ + valores_rango(), ventas_mes_);
}

// Reads monthly sums of importe_linea into each work's list (columns obra, mes, anio, tipo_doc,
// total), in the order read.
void Constructor::leer_resumen(const QString& sql, const QVariantList& valores, std::map<int, std::vector<Mes>>& meses)
{
    meses.clear();
    Recordset rs;
    rs.abrir(sql, valores);
    for (; !rs.eof(); rs.siguiente())
        meses[rs.entero(QStringLiteral("obra"))].push_back({rs.entero(QStringLiteral("mes")), rs.entero(QStringLiteral("anio")),
                                                            rs.texto(QStringLiteral("tipo_doc")),
                                                            suma_de_columna(rs.campo(QStringLiteral("total")), kDecimalesImporte)});
}

void Constructor::seccion_meses(const QString& nombre, const std::map<int, std::vector<Mes>>& meses, int obra, const QString& modulo)
{
    const std::vector<Mes>& de_la_obra = filas_de_obra(meses, obra);
    seccion_filas(nombre, de_la_obra.size(), [&](size_t i) {
        const Mes& m = de_la_obra[i];
        renglon_resumen(periodo(m.mes, m.anio), m.tipo, modulo, m.total);
    });
}

// The sales lines of every work chosen, read at once, each work's in the order of date, type and
// number, the lines of one document in the order they were entered.
void Constructor::leer_ventas()
{
    leer_lineas(QStringLiteral("SELECT a.cod_obra AS obra, b.tipo_doc, b.numero, b.desc_art AS descripcion, %1 "
                               "FROM renventa b INNER JOIN encventa a ON a.tipo_doc = b.tipo_doc AND a.numero = b.numero "
                               "LEFT JOIN tipo_doc t ON t.td_tipo = a.tipo_doc ")
                        .arg(cifras_linea()) +
                    union_obras_.arg(QStringLiteral("o.obr_id = a.cod_obra")) + QStringLiteral(" WHERE UPPER(COALESCE(a.status, '')) <> 'ANULADO'") +
                    rango(QStringLiteral("a.fecha_emision")) +
                    QStringLiteral(" ORDER BY a.cod_obra, a.fecha_emision, b.tipo_doc, b.numero, b.id_renglon"),
                valores_obras_ + valores_rango(), ventas_);
}

// Reads lines into each work's list (columns obra, fecha_emision, tipo_doc, numero, descripcion,
// cantidad, precio, porc_iva), in the order read.
void Constructor::leer_lineas(const QString& sql, const QVariantList& valores, std::map<int, std::vector<Linea>>& lineas)
{
    lineas.clear();
    Recordset rs;
    rs.abrir(sql, valores);
    const ColumnasLinea k(rs);
    const int obra = rs.posicion_campo(QStringLiteral("obra"));
    for (; !rs.eof(); rs.siguiente())
        lineas[a_entero(rs.campo(obra))].push_back(k.linea(rs, k.descripcion, *this));
}

QString Constructor::fecha_dmy(const QDate& d)
{
    auto it = fechas_.constFind(d);
    if (it == fechas_.constEnd())
        it = fechas_.insert(d, d.toString(QStringLiteral("dd/MM/yyyy")));
    return *it;
}

void Constructor::seccion_lineas(const QString& nombre, const std::map<int, std::vector<Linea>>& lineas, int obra, bool venta)
{
    const std::vector<Linea>& de_la_obra = filas_de_obra(lineas, obra);
    seccion_filas(nombre, de_la_obra.size(), [&](size_t i) {
        const Linea& l = de_la_obra[i];
        renglon_detalle(l.descripcion, l.documento, l.fecha, l.cantidad, l.precio, l.porc_iva, venta);
    });
}

// The monthly sums of purchases of every work chosen, by year, month and type, read at once: the
// direct purchases (a line counts for the work it names and for its header's, once when both are
// the same) and, apart, those of an expense relation; where both have a month and type, the direct
// purchases come first.
void Constructor::leer_compras_por_mes()
{
    const short verdadero = sesion().dialecto_verdadero;
    const QVariantList v = valores_obras_ + QVariantList{verdadero, verdadero} + valores_rango();
    const QString grupo = QStringLiteral("SELECT o.obr_id AS obra, MONTH(a.fecha_emision) AS mes, YEAR(a.fecha_emision) AS anio, a.tipo_doc, "
                                         "SUM(%1) AS total, %2 AS parte ")
                              .arg(importe_linea());
    const QString por = QStringLiteral(" GROUP BY o.obr_id, YEAR(a.fecha_emision), MONTH(a.fecha_emision), a.tipo_doc");
    leer_resumen(grupo.arg(0) + kDesdeCompras + union_obras_.arg(QStringLiteral("o.obr_id = b.id_obr OR o.obr_id = a.cod_obra")) +
                     QStringLiteral(" WHERE COALESCE(a.id_rel, 0) = 0 AND ") + filtro_compras() + por + QStringLiteral(" UNION ALL ") +
                     grupo.arg(1) + kDesdeCompras + QStringLiteral("INNER JOIN rel_gto c ON c.id_rel = a.id_rel ") +
                     union_obras_.arg(QStringLiteral("o.obr_id = c.id_obr")) + QStringLiteral(" WHERE COALESCE(a.id_rel, 0) <> 0 AND ") +
                     filtro_compras() + por + QStringLiteral(" ORDER BY 1, 3, 2, 4, 6"),
                 v + v, compras_mes_);
}


// The purchase lines of every work chosen, read in one pass in the order of date, type, number
// and line, each put in the list of every work it counts for, so each work's lines keep that
// order: a line counts for the work it names and for its header's work (once when both are the
// same); a purchase of an expense relation counts for the relation's work alone, its lines
// described with the relation's name.
void Constructor::leer_compras()
{
    compras_.clear();
    const short verdadero = sesion().dialecto_verdadero;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT b.id_obr, a.cod_obra, c.id_obr AS obra_relacion, COALESCE(a.id_rel, 0) AS id_rel, a.tipo_doc, a.numero, "
                            "b.desc_art AS descripcion, CONCAT(b.desc_art, '/', c.descrip_rel) AS descripcion_relacion, %1, b.id_renglon ")
                     .arg(cifras_linea()) +
                 kDesdeCompras + QStringLiteral("LEFT JOIN rel_gto c ON c.id_rel = a.id_rel WHERE ") + filtro_compras() +
                 QStringLiteral(" ORDER BY 9, 5, 6, 13"),
             QVariantList{verdadero, verdadero} + valores_rango());
    const int i_obr = rs.posicion_campo(QStringLiteral("id_obr")), i_cod = rs.posicion_campo(QStringLiteral("cod_obra")),
              i_rel_obra = rs.posicion_campo(QStringLiteral("obra_relacion")), i_rel = rs.posicion_campo(QStringLiteral("id_rel"));
    const ColumnasLinea k(rs);
    const int descripcion_relacion = rs.posicion_campo(QStringLiteral("descripcion_relacion"));
    // the work of a column, when it names one of the works chosen
    const auto obra = [&](int columna) -> std::optional<int> {
        const QVariant v = rs.campo(columna);
        if (v.isNull())
            return std::nullopt;
        const int id = a_entero(v);
        return elegidas_.count(id) ? std::optional<int>(id) : std::nullopt;
    };
    for (; !rs.eof(); rs.siguiente()) {
        std::optional<int> primera, segunda;
        bool de_relacion = false;
        if (a_entero(rs.campo(i_rel)) != 0) {
            de_relacion = true;
            primera = obra(i_rel_obra);
        } else {
            primera = obra(i_obr);
            segunda = obra(i_cod);
            if (segunda && primera == segunda)
                segunda.reset();
        }
        if (!primera && !segunda)
            continue;
        const Linea l = k.linea(rs, de_relacion ? descripcion_relacion : k.descripcion, *this);
        if (primera)
            compras_[*primera].push_back(l);
        if (segunda)
            compras_[*segunda].push_back(l);
    }
}

// The payroll labour of every work chosen, read at once: by month, each payroll type's sum per
// period; line by line, each concept and worker's sum per period.
void Constructor::leer_mano_obra()
{
    mano_obra_.clear();
    mano_obra_mes_.clear();
    if (!con_nomina_)
        return;
    const short verdadero = sesion().dialecto_verdadero;
    const QString base = QStringLiteral(
                             "FROM trab_nomina tn INNER JOIN trab_tipo_nomina ttn ON ttn.id_tipo_nomina = tn.id_proceso "
                             "INNER JOIN trab_conceptos tc ON tc.Id_tipo_nomina = tn.id_proceso AND tc.id_concepto_nomina = tn.id_concepto ") +
                         union_obras_.arg(QStringLiteral("o.obr_id = tn.id_obr")) + u' ';
    const QString filtro = QStringLiteral("WHERE (tc.sueldo_integral = ? OR tc.recibo = ?) AND tc.tipo_movimiento = 'Total'") +
                           rango(QStringLiteral("tn.fecha_inicio"));
    const QVariantList v = valores_obras_ + QVariantList{verdadero, verdadero} + valores_rango();
    Recordset rs;
    if (o_.resumido) {
        rs.abrir(QStringLiteral("SELECT tn.id_obr AS obra, ttn.descripcion, tn.periodo, tn.anio, SUM(tn.monto) AS total ") + base + filtro +
                     QStringLiteral(" GROUP BY tn.id_obr, ttn.descripcion, tn.periodo, tn.anio ORDER BY 1, 4, 3, 2"),
                 v);
        for (; !rs.eof(); rs.siguiente())
            mano_obra_mes_[rs.entero(QStringLiteral("obra"))].push_back({rs.entero(QStringLiteral("periodo")), rs.entero(QStringLiteral("anio")),
                                                                        rs.texto(QStringLiteral("descripcion")),
                                                                        suma_de_columna(rs.campo(QStringLiteral("total")))});
        return;
    }
    rs.abrir(QStringLiteral("SELECT tn.id_obr AS obra, tc.descripcion, t.nombre, t.apellido, tn.periodo, tn.anio, SUM(tn.monto) AS total ") + base +
                 QStringLiteral("INNER JOIN trabajador t ON t.id_trabajador = tn.id_trabajador ") + filtro +
                 QStringLiteral(" AND tn.monto <> 0 GROUP BY tn.id_obr, tc.descripcion, t.nombre, t.apellido, tn.periodo, tn.anio "
                                "ORDER BY 1, 6, 5, 2, 3, 4"),
             v);
    for (; !rs.eof(); rs.siguiente())
        mano_obra_[rs.entero(QStringLiteral("obra"))].push_back(
            {rs.texto(QStringLiteral("descripcion")) + u'/' + rs.texto(QStringLiteral("nombre")) + u' ' + rs.texto(QStringLiteral("apellido")),
             periodo(rs.entero(QStringLiteral("periodo")), rs.entero(QStringLiteral("anio"))), QStringLiteral("-"), 1,
             suma_de_columna(rs.campo(QStringLiteral("total"))), 0});
}

// The stock moved for every work chosen, read at once: by month, its value per month; line by
// line, each movement line by date and movement, a movement's lines in the order entered.
void Constructor::leer_almacen()
{
    almacen_.clear();
    almacen_mes_.clear();
    const QString base = QStringLiteral(
                             "FROM det_mov_inv a INNER JOIN enc_mov_inv c ON a.mid_id_mov = c.mi_id AND a.mid_cod_alm = c.mi_cod_alm "
                             "AND a.mid_tipo_mov = c.mi_tipo_mov INNER JOIN articulos b ON b.codigo = a.mid_cod_art ") +
                         union_obras_.arg(QStringLiteral("o.obr_id = a.mid_id_obr")) +
                         QStringLiteral(" WHERE UPPER(COALESCE(c.mi_status, '')) <> 'ANULADO' AND c.mi_confirmado = -1 AND c.mi_tipo_doc IS NULL") +
                         rango(QStringLiteral("c.mi_fecha"));
    const QVariantList v = valores_obras_ + valores_rango();
    Recordset rs;
    if (o_.resumido) {
        rs.abrir(QStringLiteral("SELECT a.mid_id_obr AS obra, MONTH(c.mi_fecha) AS mes, YEAR(c.mi_fecha) AS anio, "
                                "SUM(c.mi_tipo_mov * a.mid_cantidad * a.mid_precio) AS total ") +
                     base + QStringLiteral(" GROUP BY a.mid_id_obr, YEAR(c.mi_fecha), MONTH(c.mi_fecha) ORDER BY 1, 3, 2"),
                 v);
        for (; !rs.eof(); rs.siguiente())
            almacen_mes_[rs.entero(QStringLiteral("obra"))].push_back(
                {rs.entero(QStringLiteral("mes")), rs.entero(QStringLiteral("anio")), QStringLiteral("INV"), suma_de_columna(rs.campo(QStringLiteral("total")))});
        return;
    }
    rs.abrir(QStringLiteral("SELECT a.mid_id_obr AS obra, a.mid_desc_art, c.mi_id, c.mi_fecha, c.mi_tipo_mov * a.mid_cantidad AS cantidad, "
                            "a.mid_precio ") +
                 base + QStringLiteral(" ORDER BY a.mid_id_obr, c.mi_fecha, c.mi_id, a.mid_id"),
             v);
    for (; !rs.eof(); rs.siguiente())
        almacen_[rs.entero(QStringLiteral("obra"))].push_back(
            {rs.texto(QStringLiteral("mid_desc_art")), QStringLiteral("INV ") + rs.texto(QStringLiteral("mi_id")), fecha_dmy(rs.fecha(QStringLiteral("mi_fecha"))),
             rs.doble(QStringLiteral("cantidad")), rs.doble(QStringLiteral("mid_precio")), 0});
}

void Constructor::seccion_obra(const QString& nombre, const QString& modulo, const std::map<int, std::vector<Mes>>& meses,
                               const std::map<int, std::vector<Linea>>& lineas, int obra, bool venta)
{
    if (o_.resumido)
        seccion_meses(nombre, meses, obra, modulo);
    else
        seccion_lineas(nombre, lineas, obra, venta);
}

void Constructor::construir()
{
    dimensionar_hoja_reporte(h_, 0, 0);
    dimensionar_hoja_reporte(h_, 5, columnas());
    const QList<double> anchos = o_.resumido ? QList<double>{10, 40, 10, 20} : QList<double>{40, 10, 8, 8, 11, 11, 11, 11};
    for (int c = 1; c <= anchos.size(); ++c)
        h_.set_ancho_columna(c, anchos[c - 1]);
    preparar_encabezado_reporte(h_, QStringLiteral("Obras al ") + o_.hasta.toString(QStringLiteral("dd/MM/yyyy")), columnas(), false, 0, 0, 0, 0,
                                false, 2);
    QString sql = QStringLiteral("SELECT obr_id, obr_des FROM obras o WHERE 1 = 1");
    union_obras_ = QStringLiteral("INNER JOIN obras o ON (%1)");
    valores_obras_.clear();
    if (o_.solo_activas) {
        sql += QStringLiteral(" AND obr_ff IS NULL");
        union_obras_ += QStringLiteral(" AND o.obr_ff IS NULL");
    }
    if (o_.obra) {
        sql += QStringLiteral(" AND obr_id = ?");
        union_obras_ += QStringLiteral(" AND o.obr_id = ?");
        valores_obras_ << *o_.obra;
    }
    std::vector<std::pair<int, QString>> obras;
    elegidas_.clear();
    {
        Recordset rs;
        rs.abrir(sql + QStringLiteral(" ORDER BY obr_id"), valores_obras_);
        for (; !rs.eof(); rs.siguiente()) {
            obras.emplace_back(rs.entero(QStringLiteral("obr_id")), rs.texto(QStringLiteral("obr_des")));
            elegidas_.insert(obras.back().first);
        }
    }
    con_nomina_ = columna_disponible(QStringLiteral("trab_nomina"), QStringLiteral("id_obr"));
    if (o_.resumido) {
        leer_ventas_por_mes();
        leer_compras_por_mes();
    } else {
        leer_ventas();
        leer_compras();
    }
    leer_mano_obra();
    leer_almacen();
    try {
        for (const auto& [id, des] : obras) {
            titulo(des, true);
            fila_obra_ = h_.filas();
            subtotal_ = iva_ = total_ = 0;
            seccion_obra(kVentas, kVentas, ventas_mes_, ventas_, id, true);
            seccion_obra(kCompras, kCompras, compras_mes_, compras_, id, false);
            seccion_obra(kManoObra, QStringLiteral("Nóminas"), mano_obra_mes_, mano_obra_, id, false);
            seccion_obra(kAlmacen, QStringLiteral("Almacen"), almacen_mes_, almacen_, id, false);
            if (h_.filas() == fila_obra_) {
                h_.set_filas(h_.filas() - 1);
                continue;
            }
            totales_obra();
        }
    } catch (const detenido&) {
    }
}

}  // namespace

void llenar_reporte_obras(Hoja& hoja, const OpcionesReporteObras& opciones, const std::function<bool()>& avanzar)
{
    Constructor(hoja, opciones, avanzar).construir();
}

}  // namespace morvel
