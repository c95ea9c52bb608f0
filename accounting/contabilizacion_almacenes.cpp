// The "Almacenes" source of the posting engine: the cost of the stock movements of a month, as
// the stock writer stores them (enc_mov_inv, det_mov_inv). One voucher per movement:
// - a movement of a client or a worker: one line per movement line on the article's account and
//   the warehouse line for the amount listed on the other side (an entry debits the warehouse);
// - a receiving note: per line, the article's purchase account debited and its cost-of-sales
//   account credited;
// - a production entry: its component exits and overheads credited, the warehouse debited with
//   their sum, and the produced line priced at that sum over its quantity.
#include "accounting/contabilizacion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/valores.h"
#include "inventory/almacenes.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <optional>

namespace morvel {

namespace {

const QString kModulo = QStringLiteral("Almacenes");
constexpr int kOrdinario = 0;
constexpr int kProduccion = -1;
constexpr int kNotaRecepcion = -2;

// Unit-cost rules of the listed amount (prom = average of the line, precio = its price,
// costo = the article's average).
const char* kR1 = "CASE WHEN x.mid_precio_prom <> 0 THEN x.mid_precio_prom ELSE x.mid_precio END";
const char* kR2 =
    "CASE WHEN x.mid_precio_prom <> 0 THEN x.mid_precio_prom WHEN x.mid_precio <> 0 THEN x.mid_precio ELSE y.pro_costo END";
const char* kR3 =
    "CASE WHEN x.mid_sol = 0 THEN (CASE WHEN x.mid_precio_prom <> 0 THEN x.mid_precio_prom WHEN x.mid_precio <> 0 THEN x.mid_precio"
    " ELSE y.pro_costo END) WHEN x.mid_precio <> 0 THEN x.mid_precio ELSE y.pro_costo END";
const char* kR4 =
    "CASE WHEN x.mid_sol = 0 THEN (CASE WHEN x.mid_precio_prom <> 0 THEN x.mid_precio_prom ELSE x.mid_precio END) ELSE x.mid_precio END";

// A movement's key: its id and warehouse.
qint64 clave_movimiento(int id, int almacen) { return (qint64(id) << 32) | quint32(almacen); }

// The date and the amount come as the server's text on MariaDB (`texto`): the same date and
// amount without the driver's conversion of each. Each movement's amount (its lines whose article
// exists, by the unit-cost rule) and highest mid_sol come from the lines of the movements the
// query lists, read once and grouped by movement, instead of two subqueries per movement. With
// `primer_renglon`, a production entry's first line (its produced line) is the first of all its
// lines, whatever their article.
QString consulta(const Conexion& c, const char* regla, const QString& parte, const QString& condicion, const PeriodoContable& p,
                 QVariantList& v, bool primer_renglon = false) {
    const bool texto = c.es_mysql();
    QString donde = QStringLiteral(" WHERE a.nro_asi IS NULL AND a.mi_status <> 'ANULADO' AND a.mi_fecha >= ? AND a.mi_fecha < ? AND ") + condicion;
    QVariantList valores{p.desde(), p.hasta().addDays(1)};
    if (p.almacen > 0) {
        donde += QStringLiteral(" AND a.mi_cod_alm = ?");
        valores << p.almacen;
    }
    // the lines' five-decimal costs times their five-decimal quantities: the server hands their
    // sum at those five decimals
    const QString monto =
        columna_a_decimales_sql(c, QStringLiteral("SUM((%1) * x.mid_cantidad)").arg(QString::fromLatin1(regla)), 5);
    const QString lineas = QStringLiteral(
        "(SELECT x.mid_id_mov, x.mid_cod_alm, x.mid_tipo_mov, %1 AS monto, MAX(x.mid_sol) AS sol"
        " FROM det_mov_inv x INNER JOIN articulos y ON x.mid_cod_art = y.codigo INNER JOIN enc_mov_inv a"
        " ON a.mi_id = x.mid_id_mov AND a.mi_cod_alm = x.mid_cod_alm AND a.mi_tipo_mov = x.mid_tipo_mov %2%3"
        " GROUP BY x.mid_id_mov, x.mid_cod_alm, x.mid_tipo_mov)")
            .arg(monto, parte, donde);
    const QString sql = QStringLiteral("SELECT a.mi_tipo_mov, a.mi_id, %1, a.mi_cod_alm, a.nro_asi, a.mi_devolucion, a.mi_comentario,"
                                       " a.mi_tipo_doc, a.mi_nro_fv, c.desc_alm, c.cc_alm, %2, s.sol AS mi_sol, %5 AS primer_renglon"
                                       " FROM enc_mov_inv a INNER JOIN alm_art c ON c.id_alm = a.mi_cod_alm %3 LEFT JOIN %4 s"
                                       " ON s.mid_id_mov = a.mi_id AND s.mid_cod_alm = a.mi_cod_alm AND s.mid_tipo_mov = a.mi_tipo_mov")
                            .arg(columna_leida(QStringLiteral("a.mi_fecha"), QStringLiteral("mi_fecha"), texto),
                                 columna_leida(QStringLiteral("s.monto"), QStringLiteral("mi_monto"), texto), parte, lineas,
                                 primer_renglon ? QStringLiteral("(SELECT MIN(r.mid_id) FROM det_mov_inv r WHERE r.mid_id_mov = a.mi_id"
                                                                 " AND r.mid_cod_alm = a.mi_cod_alm AND r.mid_tipo_mov = a.mi_tipo_mov)")
                                                : QStringLiteral("0")) +
                        donde + QStringLiteral(" ORDER BY a.mi_fecha, a.mi_id, a.mi_cod_alm");
    v += valores;
    v += valores;
    return sql;
}

// `vistos`: the rows a statement has given already (its parts are one union, which gives equal rows
// once: a movement that two parts give with the same amount).
void agregar_filas(Conexion& c, const QString& sql, const QVariantList& v, int clase, std::vector<FilaPendiente>& filas,
                   QSet<QString>& vistos) {
    Recordset rs;
    rs.abrir(c, sql, v);
    // (each column's position looked up once for all the rows)
    const auto columna = [&](const char* nombre) { return rs.posicion_campo(QString::fromLatin1(nombre)); };
    const int i_asiento = columna("nro_asi"), i_monto = columna("mi_monto"), i_id = columna("mi_id"), i_almacen = columna("mi_cod_alm"),
              i_tipo_mov = columna("mi_tipo_mov"), i_cuenta = columna("cc_alm"), i_desc = columna("desc_alm"),
              i_comentario = columna("mi_comentario"), i_fecha = columna("mi_fecha"), i_fv = columna("mi_nro_fv"),
              i_tipo_doc = columna("mi_tipo_doc"), i_sol = columna("mi_sol"), i_primer = columna("primer_renglon"),
              i_devolucion = columna("mi_devolucion");
    for (; !rs.eof(); rs.siguiente()) {
        if (!rs.campo(i_asiento).isNull() || rs.campo(i_monto).isNull()) continue;
        const int id = rs.campo(i_id).toInt();
        const int almacen = rs.campo(i_almacen).toInt();
        const int tipo_mov = rs.campo(i_tipo_mov).toInt();
        const QString cuenta = a_texto(rs.campo(i_cuenta));
        const double monto = redondear(std::fabs(a_doble(rs.campo(i_monto))), 5);
        // A worker's exit that two parts give with other amounts is listed twice (its second row
        // finds it posted by the first).
        const QString llave = QStringLiteral("%1|%2|%3").arg(id).arg(almacen).arg(cifra_lista(monto));
        if (vistos.contains(llave)) continue;
        vistos.insert(llave);
        FilaPendiente f = nueva_fila_pendiente();
        f.clase = QString::number(clase);
        f.columnas[0] = QStringLiteral("IN");
        f.columnas[1] = QString::number(id);
        f.columnas[2] = a_texto(rs.campo(i_desc));
        if (clase != kOrdinario) f.columnas[2] += QLatin1Char('/') + a_texto(rs.campo(i_comentario));
        f.columnas[3] = fecha_dma(fecha_de(rs.campo(i_fecha)));
        f.columnas[4] = kModulo;
        // plain number text (its shortest form) with the regional decimal comma and no thousands separator
        f.columnas[5] = cifra_lista(monto).replace(QLatin1Char('.'), QLatin1Char(','));
        f.columnas[6] = tipo_mov == -1 ? cuenta : QString();
        f.columnas[7] = tipo_mov == 1 ? cuenta : QString();
        f.columnas[8] = QString::number(almacen);
        f.columnas[9] = f.clase;
        f.columnas[10] = QStringLiteral("0");
        QString devolucion;
        if (clase == kOrdinario) {
            f.columnas[11] = a_texto(rs.campo(i_fv));
            f.columnas[12] = a_texto(rs.campo(i_tipo_doc));
            if (a_numero(rs.campo(i_sol)) != 0) f.negrita = 2;
        } else {
            if (clase == kProduccion) f.columnas[10] = QString::number(rs.campo(i_primer).toInt());
            // A reprocessing or a return: its components go to the company's returns account
            // when the warehouse has a production location.
            if (a_texto(rs.campo(i_comentario)).contains(QStringLiteral("REPROCESO")) ||
                a_numero(rs.campo(i_devolucion)) != 0) {
                f.negrita = 1;
                if (buscar_ubicacion_produccion(almacen) > 0) devolucion = leer_texto_empresa(QStringLiteral("cc_dev"));
            }
            f.columnas[13] = devolucion;
        }
        f.clave = {id, almacen, clase, f.columnas[10].toInt(), devolucion, monto};
        filas.push_back(std::move(f));
    }
}

std::vector<FilaPendiente> listar(Conexion& c, const PeriodoContable& p, QStringList& avisos) {
    std::vector<FilaPendiente> filas;
    try {
        listar_movimientos_almacen_pendientes(c, p, filas);
    } catch (const ErrorBD& e) {
        avisos << e.mensaje();
    }
    return filas;
}

QString cuenta_linea(const Recordset& rs) {
    const QString propia = rs.texto(QStringLiteral("mid_cc_inv"));
    if (!propia.trimmed().isEmpty()) return propia;
    if (a_numero(rs.campo(QStringLiteral("mid_sol"))) == 0) {
        const QString costo = rs.texto(QStringLiteral("cc_costo"));
        return costo.trimmed().isEmpty() ? rs.texto(QStringLiteral("cc_compra")) : costo;
    }
    return rs.texto(QStringLiteral("cc_dif"));
}

ErrorContabilizacion falta_articulo(const QString& descripcion) {
    return ErrorContabilizacion(QStringLiteral("Falta Cuenta contable del Artículo ") + descripcion +
                                QStringLiteral(" por favor verifique configuración"));
}

QString texto_linea(const QString& descripcion) { return QStringLiteral("Costo Inventario ") + descripcion.trimmed().toUpper(); }

const QString kMovimiento = QStringLiteral("SELECT a.mi_id FROM enc_mov_inv a WHERE ");
const QString kLineasMovimiento = QStringLiteral("SELECT x.*, y.cc_compra, y.cc_costo, y.cc_dif, y.pro_costo FROM det_mov_inv x"
                                                 " INNER JOIN articulos y ON x.mid_cod_art = y.codigo WHERE ");

// What a voucher takes of a movement line with its article's accounts.
struct LineaMovimiento {
    QString cuenta;  // cuenta_linea
    QString compra, costo, descripcion;
    double cantidad = 0, precio = 0, prom = 0, pro_costo = 0;
    bool sol = false;
    QVariant centro;
    int obra = 0;
};
// A movement that is still stored: its lines in mid_id order.
struct LecturaMovimiento {
    std::vector<LineaMovimiento> lineas;
};

LineaMovimiento leer_linea(const Recordset& rs) {
    LineaMovimiento l;
    l.cuenta = cuenta_linea(rs);
    l.compra = rs.texto(QStringLiteral("cc_compra"));
    l.costo = rs.texto(QStringLiteral("cc_costo"));
    l.descripcion = rs.texto(QStringLiteral("mid_desc_art"));
    l.cantidad = rs.doble(QStringLiteral("mid_cantidad"));
    l.precio = rs.doble(QStringLiteral("mid_precio"));
    l.prom = rs.doble(QStringLiteral("mid_precio_prom"));
    l.pro_costo = rs.doble(QStringLiteral("pro_costo"));
    l.sol = a_numero(rs.campo(QStringLiteral("mid_sol"))) != 0;
    l.centro = rs.campo(QStringLiteral("mid_cc"));
    l.obra = int(a_numero(rs.campo(QStringLiteral("mid_id_obr"))));
    return l;
}


// The movements of the rows read by leer_lote, and the transaction they serve. A production row
// still reads its own records: its components are other movements, and it reprices its lines.
struct LoteAlmacenes {
    quint64 transaccion = 0;
    QHash<qint64, LecturaMovimiento> movimientos;
};
LoteAlmacenes& lote_almacenes() {
    static LoteAlmacenes l;
    return l;
}

// The movements of the rows (not of production) and their lines: two reads for each warehouse.
void leer_lote(Conexion& c, const std::vector<const FilaPendiente*>& filas, const PeriodoContable&) {
    LoteAlmacenes& l = lote_almacenes();
    l.movimientos.clear();
    l.transaccion = c.numero_transaccion();
    QList<int> almacenes;
    QHash<int, QVariantList> por_almacen;
    QSet<qint64> vistos;
    for (const FilaPendiente* f : filas) {
        if (f->clave.value(2).toInt() == kProduccion) continue;
        const int id = f->clave.value(0).toInt();
        const int almacen = f->clave.value(1).toInt();
        if (vistos.contains(clave_movimiento(id, almacen))) continue;
        vistos.insert(clave_movimiento(id, almacen));
        if (!por_almacen.contains(almacen)) almacenes << almacen;
        por_almacen[almacen] << id;
    }
    std::vector<QDate> fechas;  // each entry is dated on its row
    for (const FilaPendiente* f : filas) fechas.push_back(QDate::fromString(f->columna(3), QStringLiteral("dd/MM/yyyy")));
    for (const int almacen : almacenes) {
        const QVariantList& ids = por_almacen[almacen];
        QVariantList v{almacen};
        v += ids;
        const QString marcas = QStringList(int(ids.size()), QStringLiteral("?")).join(QLatin1Char(','));
        Recordset e;
        e.abrir(c, kMovimiento + QStringLiteral("a.mi_cod_alm = ? AND a.mi_id IN (%1)").arg(marcas), v);
        for (; !e.eof(); e.siguiente()) {
            const qint64 clave = clave_movimiento(e.campo(QStringLiteral("mi_id")).toInt(), almacen);
            if (!l.movimientos.contains(clave)) l.movimientos.insert(clave, LecturaMovimiento{});
        }
        Recordset rs;
        rs.abrir(c, kLineasMovimiento + QStringLiteral("x.mid_cod_alm = ? AND x.mid_id_mov IN (%1) ORDER BY x.mid_id_mov, x.mid_id").arg(marcas),
                 v);
        for (; !rs.eof(); rs.siguiente()) {
            auto it = l.movimientos.find(clave_movimiento(rs.campo(QStringLiteral("mid_id_mov")).toInt(), almacen));
            if (it != l.movimientos.end()) it->lineas.push_back(leer_linea(rs));
        }
    }
    // the day numbers of all those dates, read at once when the first entry is numbered
    anticipar_fechas_asiento(c, fechas);
}

// The movement (with its lines when `con_lineas`): from the run's reads when they serve, else read
// now. Nothing when it is gone.
std::optional<LecturaMovimiento> leer_movimiento(Conexion& c, int id, int almacen, bool con_lineas) {
    const LoteAlmacenes& l = lote_almacenes();
    if (lectura_vigente(c, l.transaccion)) {
        auto it = l.movimientos.constFind(clave_movimiento(id, almacen));
        if (it != l.movimientos.constEnd()) return it.value();
    }
    Recordset e;
    e.abrir(c, kMovimiento + QStringLiteral("a.mi_id = ? AND a.mi_cod_alm = ?"), {id, almacen});
    if (e.eof()) return std::nullopt;
    LecturaMovimiento m;
    if (con_lineas) {
        Recordset rs;
        rs.abrir(c, kLineasMovimiento + QStringLiteral("x.mid_id_mov = ? AND x.mid_cod_alm = ? ORDER BY x.mid_id"), {id, almacen});
        for (; !rs.eof(); rs.siguiente()) m.lineas.push_back(leer_linea(rs));
    }
    return m;
}

ComprobanteContable armar(Conexion& c, const FilaPendiente& fila, const PeriodoContable&) {
    const int id = fila.clave.value(0).toInt();
    const int almacen = fila.clave.value(1).toInt();
    const int clase = fila.clave.value(2).toInt();
    const int producido = fila.clave.value(3).toInt();
    const QString devolucion = fila.clave.value(4).toString();
    // The amount the row shows: the warehouse line of a movement and the currency record take it.
    const double listado = fila.clave.value(5).toDouble();

    ComprobanteContable k;
    k.modulo = kModulo;
    k.documento = fila.rotulo() + QLatin1Char(' ') + fila.columna(2);
    k.sellos.push_back({QStringLiteral("enc_mov_inv"), QStringLiteral("nro_asi"), QStringLiteral("mi_id = ? AND mi_cod_alm = ?"),
                        {id, almacen}, true, true});
    const std::optional<LecturaMovimiento> lectura = leer_movimiento(c, id, almacen, clase != kProduccion);
    if (!lectura) return k;  // gone meanwhile: the stamp finds nothing
    // The date, the direction and the warehouse account are the row's (an exit shows the
    // account in "Banco/Caja", an entry in "cod_prov"); the lines are read as they are stored.
    k.fecha = QDate::fromString(fila.columna(3), QStringLiteral("dd/MM/yyyy"));
    k.texto_documento = QStringLiteral("IN ") + QString::number(id);
    k.descripcion = QStringLiteral("COSTO INVENTARIO ") + k.texto_documento + QStringLiteral(" DE ") + fila.columna(2).trimmed();
    k.mm_id_asiento = id;
    k.mm_monto = listado;
    const bool salida = !fila.columna(6).isEmpty();
    const QString cuenta_almacen = salida ? fila.columna(6) : fila.columna(7);
    // The article lines carry their costs as they are worked out.

    if (clase == kNotaRecepcion) {
        // Each line's cost with its sign: a debit on the purchase account, a credit on the cost one.
        for (const LineaMovimiento& x : lectura->lineas) {
            if (x.compra.isEmpty() || x.costo.isEmpty()) throw falta_articulo(x.descripcion);
            const double monto = x.cantidad * x.prom;
            const QString texto = texto_linea(x.descripcion);
            k.agregar(x.compra, texto, monto, 0).id_obr = x.obra;
            k.agregar(x.costo, texto, 0, monto).id_obr = x.obra;
        }
        return k;
    }

    if (clase == kProduccion) {
        double total = 0;  // what the produced line costs
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT x.*, y.cc_compra FROM enc_mov_inv m INNER JOIN det_mov_inv x ON x.mid_id_mov = m.mi_id"
                                   " AND x.mid_cod_alm = m.mi_cod_alm AND x.mid_tipo_mov = m.mi_tipo_mov INNER JOIN articulos y"
                                   " ON x.mid_cod_art = y.codigo WHERE m.mi_id_rel = ? AND m.mi_cod_alm_rel = ? ORDER BY x.mid_id"),
                 {id, almacen});
        for (; !rs.eof(); rs.siguiente()) {
            const QString propia = rs.texto(QStringLiteral("mid_cc_inv"));
            QString cuenta = propia.trimmed().isEmpty() ? rs.texto(QStringLiteral("cc_compra")) : propia;
            if (cuenta.isEmpty()) throw falta_articulo(rs.texto(QStringLiteral("mid_desc_art")));
            const double costo = rs.doble(QStringLiteral("mid_precio")) * rs.doble(QStringLiteral("mid_cantidad"));
            total += costo;
            if (!devolucion.isEmpty()) cuenta = devolucion;
            k.agregar(cuenta, texto_linea(rs.texto(QStringLiteral("mid_desc_art"))), 0, costo).id_obr =
                int(a_numero(rs.campo(QStringLiteral("mid_id_obr"))));
        }
        Recordset cif;
        cif.abrir(c, QStringLiteral("SELECT y.descripcion, m.monto, y.cc_compra FROM articulos y INNER JOIN mov_cif m ON y.codigo = m.codart"
                                    " WHERE m.id_mov = ?"),
                  {producido});
        for (; !cif.eof(); cif.siguiente()) {
            const QString cuenta = cif.texto(QStringLiteral("cc_compra"));
            if (cuenta.isEmpty()) throw falta_articulo(cif.texto(QStringLiteral("descripcion")));
            const double monto = cif.doble(QStringLiteral("monto"));
            total += monto;
            k.agregar(cuenta, texto_linea(cif.texto(QStringLiteral("descripcion"))), 0, monto);
        }
        Recordset rs2;
        rs2.abrir(c, kLineasMovimiento + QStringLiteral("x.mid_id_mov = ? AND x.mid_cod_alm = ? ORDER BY x.mid_id"), {id, almacen});
        for (; !rs2.eof(); rs2.siguiente()) {
            if (cuenta_almacen.isEmpty()) throw ErrorContabilizacion(QStringLiteral("Falta Cuenta del almacén por favor verificar"));
            k.agregar(cuenta_almacen, texto_linea(rs2.texto(QStringLiteral("mid_desc_art"))), total, 0).id_obr =
                int(a_numero(rs2.campo(QStringLiteral("mid_id_obr"))));
            // The produced line's unit cost over its stored quantity, as its five-decimal column
            // holds it on either back end; a line of no quantity keeps its price.
            const double cantidad = rs2.doble(QStringLiteral("mid_cantidad"));
            if (cantidad != 0)
                k.sentencias.push_back({QStringLiteral("UPDATE det_mov_inv SET mid_precio = ? WHERE mid_id = ? AND mid_cantidad <> 0"),
                                        {como_columna(total / cantidad, 5), rs2.campo(QStringLiteral("mid_id"))}});
        }
        return k;
    }

    // A movement of a client or a worker.
    if (cuenta_almacen.isEmpty()) throw ErrorContabilizacion(QStringLiteral("Falta Cuenta contable del Almacén"));
    struct Renglon {
        QString cuenta, texto;
        double monto;
        QVariant centro;
        int obra;
    };
    std::vector<Renglon> renglones;
    for (const LineaMovimiento& x : lectura->lineas) {
        if (x.cuenta.isEmpty()) throw falta_articulo(x.descripcion);
        const double cantidad = std::fabs(x.cantidad);
        const double prom = x.prom;
        const double precio = x.precio;
        const double pro_costo = x.pro_costo;
        double monto = 0;
        if (salida && !x.sol) {
            monto = cantidad * (prom != 0 ? prom : precio);
            if (monto == 0) monto = cantidad * pro_costo;
        } else if (salida) {
            monto = cantidad * (pro_costo > 0 && precio == 0 ? pro_costo : precio);
        } else {
            monto = cantidad * (prom != 0 ? prom : precio);
        }
        renglones.push_back({x.cuenta, texto_linea(x.descripcion), monto, x.centro, x.obra});
    }
    // The warehouse line carries the amount listed; the article lines their costs worked out now
    // (the entry is written as they make it, a difference included).
    RenglonAsiento& w = k.agregar(cuenta_almacen, QStringLiteral("COSTO DE ALMACENES ") + fila.columna(2).trimmed().toUpper(),
                                  salida ? 0 : listado, salida ? listado : 0);
    w.id_trab = 0;
    for (const Renglon& r : renglones) {
        RenglonAsiento& x = k.agregar(r.cuenta, r.texto, salida ? r.monto : 0, salida ? 0 : r.monto);
        x.id_cc = r.centro;
        x.id_obr = r.obra;
    }
    return k;
}

}  // namespace

void listar_movimientos_almacen_pendientes(Conexion& c, const PeriodoContable& p, std::vector<FilaPendiente>& filas) {
    if (!p.desde().isValid()) return;
    QSet<QString> vistos;
    if (p.notas_recepcion) {
        QVariantList v;
        const QString sql = consulta(c, kR1, QStringLiteral("INNER JOIN tipo_doc b ON a.mi_tipo_doc = b.td_tipo"),
                                     QStringLiteral("b.td_pago = 0 AND b.td_fiscal = 0 AND b.td_inventario = %1 AND a.mi_tipo_mov = 1"
                                                    " AND a.mi_prod = 0").arg(sesion().dialecto_verdadero),
                                     p, v);
        agregar_filas(c, sql, v, kNotaRecepcion, filas, vistos);
    }
    // The movements of clients and workers: one union of up to three parts.
    vistos.clear();
    {
        QVariantList v;
        const QString sql = consulta(c, kR1, QStringLiteral("INNER JOIN clientes b ON a.mi_id_tipo = b.tipo AND a.mi_cod_cliente = b.codigo"),
                                     QStringLiteral("1 = 1"), p, v);
        agregar_filas(c, sql, v, kOrdinario, filas, vistos);
    }
    const QString trabajador = QStringLiteral("INNER JOIN trabajador b ON a.mi_id_trab = b.id_trabajador");
    {
        QVariantList v;
        const QString sql =
            consulta(c, kR3, trabajador, QStringLiteral("a.mi_tipo_mov = -1 AND a.mi_id_rel IS NULL AND a.mi_mov <> 4"), p, v);
        agregar_filas(c, sql, v, kOrdinario, filas, vistos);
    }
    if (p.salidas_almacen) {
        QVariantList v;
        const QString sql = consulta(c, kR4, trabajador, QStringLiteral("a.mi_prod = 0 AND a.mi_id_rel IS NULL AND a.mi_mov <> 4"), p, v);
        agregar_filas(c, sql, v, kOrdinario, filas, vistos);
    }
    vistos.clear();
    {
        QVariantList v;
        const QString sql = consulta(c, kR2, trabajador, QStringLiteral("a.mi_tipo_mov = 1 AND a.mi_prod = %1").arg(sesion().dialecto_verdadero), p, v,
                                     true);
        agregar_filas(c, sql, v, kProduccion, filas, vistos);
    }
}

ResultadoContabilizacion contabilizar_almacenes_mes(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p) {
    return contabilizar_filas(c, kModulo, filas, p);
}

void registrar_fuente_almacenes() {
    FuenteContable f;
    f.modulo = kModulo;
    f.mm_modulo = kModulo;
    f.listar = listar;
    // One transaction for the run: a missing account leaves no entry, stamp or price of it.
    f.pasos.push_back({[](const FilaPendiente&) { return true; }, armar, false, leer_lote});
    registrar_fuente_contable(f);
}

}  // namespace morvel
