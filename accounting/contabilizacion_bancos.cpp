// The "Bancos Ingresos" and "Bancos Egresos" sources of the posting engine: the money received
// into and paid from bank and cash accounts, as the money-movement writer stores it (enc_cxc /
// ren_cxc, enc_cxp / ren_cxp). One voucher per listed row: a line per document line of the
// movement on its own account, and the bank line with the net amount on the account's ledger
// account. A receipt's positive line is a credit (the bank debited), a payment's a debit.
#include "accounting/contabilizacion.h"
#include "accounting/diario.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/rutinas/sql_comun.h"
#include "core/valores.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <tuple>

namespace morvel {

namespace {

const QString kIngresos = QStringLiteral("Bancos Ingresos");
const QString kEgresos = QStringLiteral("Bancos Egresos");
const QString kContado = QStringLiteral("Contado ** Ventas");

struct Lado {
    bool ingreso;
    QString encabezado() const { return ingreso ? QStringLiteral("enc_cxc") : QStringLiteral("enc_cxp"); }
    QString renglones() const { return ingreso ? QStringLiteral("ren_cxc") : QStringLiteral("ren_cxp"); }
};

// The movement's concept, or "INGRESO A " / "EGRESO A " and the account's name.
QString concepto_movimiento(const QVariant& concepto_leido, const QVariant& desc_banco, bool ingreso) {
    const QString concepto = a_texto(concepto_leido);
    if (!concepto.trimmed().isEmpty()) return concepto;
    return (ingreso ? QStringLiteral("INGRESO A ") : QStringLiteral("EGRESO A ")) + a_texto(desc_banco).toUpper();
}

QString texto_o_vacio(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The columns both lists select of a movement and its account.
QString columnas_movimiento(const QString& nro_asi, const QString& monto, const QString& clase, const QString& extra) {
    return QStringLiteral("SELECT a.tipo_mov, a.nro_mov, a.beneficiario, a.fecha AS fecha, %1 AS nro_asi, b.cc_banco, b.descripcion AS desc_banco,"
                          " %2 AS monto, a.banco, a.id_mov, a.concepto, '%3' AS credito, a.tipo AS tipoc, a.codcli, a.id_trabajador,"
                          " a.id_benef, a.codprov, %4")
        .arg(nro_asi, monto, clase, extra);
}

// The common conditions: the month, not annulled, the account chosen.
QString condiciones(const PeriodoContable& p, QVariantList& v) {
    QString sql = QStringLiteral(" AND a.fecha >= ? AND a.fecha < ? AND a.status <> 'ANULADO'");
    v << p.desde() << p.hasta().addDays(1);
    if (!p.banco.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND a.banco = ?");
        v << p.banco.trimmed();
    }
    return sql;
}

// The places of the columns a list's row takes (looked up once for the list, not by name on
// every row): those columnas_movimiento selects, and the receipts' or the payments' own.
struct ColumnasMovimiento {
    int id_mov, credito, tipo_mov, nro_mov, beneficiario, fecha, monto, banco, cc_banco, concepto, desc_banco, codprov, id_trabajador,
        id_benef, tipoc, codcli, banco_otro, prov_nombre = -1, prov_linea = -1;
    ColumnasMovimiento(const Recordset& rs, bool ingreso) {
        std::tie(id_mov, credito, tipo_mov, nro_mov, beneficiario, fecha, monto, banco, cc_banco, concepto, desc_banco, codprov) =
            std::tuple_cat(rs.posiciones_campos({"id_mov", "credito", "tipo_mov", "nro_mov", "beneficiario", "fecha", "monto", "banco",
                                                 "cc_banco", "concepto", "desc_banco", "codprov"}));
        std::tie(id_trabajador, id_benef, tipoc, codcli) = std::tuple_cat(rs.posiciones_campos({"id_trabajador", "id_benef", "tipoc", "codcli"}));
        banco_otro = rs.posicion_campo(ingreso ? "banco_egr" : "banco_ing");
        if (!ingreso) std::tie(prov_nombre, prov_linea) = std::tuple_cat(rs.posiciones_campos({"prov_nombre", "prov_linea"}));
    }
};

FilaPendiente fila_movimiento(const Recordset& rs, const ColumnasMovimiento& k, bool ingreso) {
    FilaPendiente f = nueva_fila_pendiente();
    const int id = rs.campo(k.id_mov).toInt();
    const QString credito = a_texto(rs.campo(k.credito));
    f.clase = credito;
    f.clave = {id, credito};
    f.columnas[0] = a_texto(rs.campo(k.tipo_mov));
    f.columnas[1] = a_texto(rs.campo(k.nro_mov));
    const QVariant benef = rs.campo(k.beneficiario);
    const QVariant codprov = rs.campo(k.codprov);
    if (ingreso) {
        // without beneficiary, the client and description of its first line that names a stored
        // sale: read for the whole list by conceptos_cobros
        f.columnas[2] = benef.isNull() ? QString() : benef.toString();
        f.columnas[4] = benef.isNull() ? QStringLiteral("CREDITO") : QStringLiteral("INGRESOS");
        f.columnas[7] = credito;
        f.columnas[9] = texto_o_vacio(rs.campo(k.banco_otro));
    } else {
        // The payee: the beneficiary, or the concept when the beneficiary is empty.
        QString pagado = benef.toString();
        if (!benef.isNull() && pagado.isEmpty()) pagado = a_texto(rs.campo(k.concepto));
        if (!codprov.isNull()) {
            // The supplier's name and the line's description, read with the list (as
            // concepto_movimiento_pago gives them: empty when either is missing).
            const QVariant nombre = rs.campo(k.prov_nombre);
            const QVariant linea = rs.campo(k.prov_linea);
            const QString proveedor =
                nombre.isNull() || linea.isNull() ? QString() : a_texto(nombre).trimmed() + QLatin1Char(' ') + a_texto(linea).trimmed();
            f.columnas[2] = proveedor.trimmed().isEmpty() ? pagado : proveedor;
        } else {
            f.columnas[2] = pagado;
        }
        f.columnas[4] = codprov.isNull() ? QStringLiteral("EGRESOS") : QStringLiteral("CREDITOS");
        f.columnas[7] = texto_o_vacio(codprov);
        f.columnas[9] = texto_o_vacio(rs.campo(k.banco_otro));
    }
    f.columnas[3] = fecha_dma(fecha_de(rs.campo(k.fecha)));
    // (a line of a cash sale without amount shows none)
    const QVariant monto = rs.campo(k.monto);
    f.columnas[5] = monto.isNull() ? QString() : formatear_numero(a_doble(monto), empresa().formato_numero);
    f.columnas[6] = texto_o_vacio(rs.campo(k.banco));
    f.columnas[11] = QString::number(id);
    f.columnas[12] = texto_o_vacio(rs.campo(k.cc_banco));
    f.columnas[13] = concepto_movimiento(rs.campo(k.concepto), rs.campo(k.desc_banco), ingreso);
    f.columnas[14] = texto_o_vacio(codprov);
    f.columnas[15] = texto_o_vacio(rs.campo(k.id_trabajador));
    f.columnas[16] = texto_o_vacio(rs.campo(k.id_benef));
    f.columnas[17] = texto_o_vacio(rs.campo(k.tipoc));
    f.columnas[18] = texto_o_vacio(rs.campo(k.codcli));
    return f;
}

// What concepto_movimiento_pago(id, 0) gives each receipt of `ids`, read in one statement per
// 500 receipts: the client and description of the receipt's first line (by id_registro) that
// names a stored sale, empty when there is none or either text is Null. When the read fails,
// each receipt is asked on its own (which then gives an empty text, as it does for a failed read).
QHash<int, QString> conceptos_cobros(Conexion& c, const QList<int>& ids) {
    QHash<int, QString> r;
    constexpr qsizetype kPorLectura = 500;
    for (qsizetype i = 0; i < ids.size(); i += kPorLectura) {
        const QList<int> parte = ids.mid(i, kPorLectura);
        QVariantList v;
        for (int id : parte) v << id;
        try {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT r.id_mov, c.razonsocial, r.descripcion FROM ren_cxc r INNER JOIN encventa v ON v.numero = r.numero"
                                       " AND v.tipo_doc = r.tipo_doc INNER JOIN clientes c ON c.codigo = v.codcli AND c.tipo = v.tipo"
                                       " WHERE r.id_mov IN (%1) ORDER BY r.id_mov, r.id_registro")
                            .arg(QStringList(int(parte.size()), QStringLiteral("?")).join(QLatin1Char(','))),
                     v);
            QHash<int, QString> leidos;
            for (; !rs.eof(); rs.siguiente()) {
                const int id = rs.campo(0).toInt();
                if (leidos.contains(id)) continue;
                const QVariant nombre = rs.campo(1), descripcion = rs.campo(2);
                leidos.insert(id, nombre.isNull() || descripcion.isNull()
                                      ? QString()
                                      : a_texto(nombre).trimmed() + QLatin1Char(' ') + a_texto(descripcion).trimmed());
            }
            for (int id : parte) r.insert(id, leidos.value(id));
        } catch (const ErrorBD&) {
            for (int id : parte) r.insert(id, concepto_movimiento_pago(id, 0));
        }
    }
    return r;
}

QVariant clave_o_nulo(const QVariant& v) {
    const QString t = v.isNull() ? QString() : v.toString().trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// What a voucher takes of a stored movement: its bank or cash account code and its works (the
// rest comes from the list's row).
struct MovimientoBanco {
    QString banco;
    int obra = 0;
};
// What it takes of each of the movement's lines.
struct LineaBanco {
    QString cuenta, descripcion, documento, codprov;
    bool con_documento = false;  // tipo_doc stored: the line names its document
    double monto = 0;
    QVariant id_cc, id_trab;
    bool sin_numero = false, sin_asiento = false;  // receipts: numero, nro_asi not stored
    // Null where the voucher needs a value: the line cannot be posted ("Uso no válido de Null").
    bool monto_nulo = false, descripcion_nula = false, numero_nulo = false;
};

QString sql_movimientos(const Lado& lado) {
    return QStringLiteral("SELECT a.id_mov, a.banco, a.id_obr FROM %1 a WHERE ").arg(lado.encabezado());
}

MovimientoBanco leer_movimiento(const Recordset& e) {
    MovimientoBanco m;
    m.banco = e.texto(QStringLiteral("banco"));
    m.obra = int(a_numero(e.campo(QStringLiteral("id_obr"))));
    return m;
}

LineaBanco leer_linea(const Recordset& rs, bool ingreso) {
    LineaBanco l;
    l.cuenta = rs.texto(QStringLiteral("cc_mov")).trimmed();
    l.descripcion = rs.texto(QStringLiteral("descripcion")).toUpper();
    l.descripcion_nula = rs.nulo(QStringLiteral("descripcion"));
    l.monto = rs.doble(QStringLiteral("monto"));
    l.monto_nulo = rs.nulo(QStringLiteral("monto"));
    l.con_documento = !rs.nulo(QStringLiteral("tipo_doc"));
    l.numero_nulo = rs.nulo(QStringLiteral("numero"));
    if (l.con_documento)
        l.documento = rs.texto(QStringLiteral("tipo_doc")).trimmed() + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")).trimmed();
    if (!ingreso) l.codprov = rs.texto(QStringLiteral("codprov"));
    l.id_cc = rs.campo(QStringLiteral("id_cc"));
    if (!rs.nulo(QStringLiteral("id_trab"))) l.id_trab = rs.campo(QStringLiteral("id_trab"));
    if (ingreso) {  // the cash-sale rows take the lines of no document still unposted
        l.sin_numero = rs.nulo(QStringLiteral("numero"));
        l.sin_asiento = rs.nulo(QStringLiteral("nro_asi"));
    }
    return l;
}

// A movement with its lines (all of them, in id_registro order).
struct LecturaBanco {
    MovimientoBanco m;
    std::vector<LineaBanco> lineas;
};

// The movements of the rows read by leer_lote_bancos, and the transaction they serve. A cash-sale
// row posts every unposted line without document of its movement: `contado_tomado` keeps the
// movements whose lines a row of this transaction took, which a later row finds covered (as a
// read after the first row's stamp would).
struct LoteBancos {
    quint64 transaccion = 0;
    bool ingreso = false;
    QHash<int, LecturaBanco> movimientos;
    QSet<int> contado_tomado;
};
LoteBancos& lote_bancos() {
    static LoteBancos l;
    return l;
}

// The movements of the rows and their lines, in two reads.
void leer_lote_bancos(Conexion& c, const std::vector<const FilaPendiente*>& filas, bool ingreso) {
    const Lado lado{ingreso};
    LoteBancos& l = lote_bancos();
    if (!lectura_vigente(c, l.transaccion) || l.ingreso != ingreso) l.contado_tomado.clear();
    l.movimientos.clear();
    l.transaccion = c.numero_transaccion();
    l.ingreso = ingreso;
    QVariantList ids;
    QSet<int> vistos;
    for (const FilaPendiente* f : filas) {
        const int id = f->clave.value(0).toInt();
        if (vistos.contains(id)) continue;
        vistos.insert(id);
        ids << id;
    }
    if (ids.isEmpty()) return;
    const QString marcas = QStringList(int(ids.size()), QStringLiteral("?")).join(QLatin1Char(','));
    Recordset e;
    e.abrir(c, sql_movimientos(lado) + QStringLiteral("a.id_mov IN (%1)").arg(marcas), ids);
    for (; !e.eof(); e.siguiente()) {
        const int id = e.campo(QStringLiteral("id_mov")).toInt();
        if (!l.movimientos.contains(id)) l.movimientos.insert(id, LecturaBanco{leer_movimiento(e), {}});
    }
    // each entry is dated on its row: the day numbers of all those dates are read at once
    std::vector<QDate> fechas;
    for (const FilaPendiente* f : filas) fechas.push_back(QDate::fromString(f->columna(3), QStringLiteral("dd/MM/yyyy")));
    anticipar_fechas_asiento(c, fechas);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT * FROM %1 WHERE id_mov IN (%2) ORDER BY id_mov, id_registro").arg(lado.renglones(), marcas), ids);
    QStringList cuentas;  // whether the chart has them: one read for the batch
    for (; !rs.eof(); rs.siguiente()) {
        auto it = l.movimientos.find(rs.campo(QStringLiteral("id_mov")).toInt());
        if (it == l.movimientos.end()) continue;
        it->lineas.push_back(leer_linea(rs, ingreso));
        cuentas << it->lineas.back().cuenta;
    }
    for (const FilaPendiente* f : filas) cuentas << f->columna(12).trimmed();
    anticipar_cuentas_plan(c, cuentas);
}

// The movement and the lines its row posts: from the run's reads when they serve, else read now.
// Nothing when the movement is gone.
std::optional<LecturaBanco> leer_banco(Conexion& c, int id, bool ingreso, bool lineas_contado) {
    const Lado lado{ingreso};
    LoteBancos& l = lote_bancos();
    if (lectura_vigente(c, l.transaccion) && l.ingreso == ingreso) {
        auto it = l.movimientos.constFind(id);
        if (it != l.movimientos.constEnd()) {
            LecturaBanco x = it.value();
            if (lineas_contado) {
                std::erase_if(x.lineas, [](const LineaBanco& r) { return !r.sin_numero || !r.sin_asiento; });
                if (l.contado_tomado.contains(id)) x.lineas.clear();
                else if (!x.lineas.empty()) l.contado_tomado.insert(id);
            }
            return x;
        }
    }
    Recordset e;
    e.abrir(c, sql_movimientos(lado) + QStringLiteral("a.id_mov = ?"), {id});
    if (e.eof()) return std::nullopt;
    LecturaBanco x{leer_movimiento(e), {}};
    Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE id_mov = ?").arg(lado.renglones());
    if (lineas_contado) sql += QStringLiteral(" AND numero IS NULL AND nro_asi IS NULL");
    rs.abrir(c, sql + QStringLiteral(" ORDER BY id_registro"), {id});
    for (; !rs.eof(); rs.siguiente()) x.lineas.push_back(leer_linea(rs, ingreso));
    return x;
}

// One voucher of a receipt or payment row, from the stored movement.
ComprobanteContable armar_banco(Conexion& c, const FilaPendiente& fila, bool ingreso) {
    const Lado lado{ingreso};
    const int id = fila.clave.value(0).toInt();
    const bool lineas_contado = ingreso && fila.clave.value(1).toString() != QLatin1String("CR");

    ComprobanteContable k;
    k.modulo = ingreso ? kIngresos : kEgresos;
    k.documento = fila.rotulo() + QLatin1Char(' ') + fila.columna(2);
    // The main stamp: the movement, or the cash-sale lines still unposted.
    if (lineas_contado)
        k.sellos.push_back({lado.renglones(), QStringLiteral("nro_asi"), QStringLiteral("id_mov = ? AND numero IS NULL"), {id}, true});
    else
        k.sellos.push_back({lado.encabezado(), QStringLiteral("nro_asi"), QStringLiteral("id_mov = ?"), {id}, true, true});

    const std::optional<LecturaBanco> lectura = leer_banco(c, id, ingreso, lineas_contado);
    if (!lectura) return k;  // gone meanwhile: the stamp finds nothing and the row is passed over
    const MovimientoBanco& m = lectura->m;
    // The date, the party, the bank or cash account with its ledger account and the concept are
    // the row's; the lines (with the receipt's own account code and the works) as they are stored.
    k.fecha = QDate::fromString(fila.columna(3), QStringLiteral("dd/MM/yyyy"));
    k.descripcion = (ingreso ? QStringLiteral("ASIENTO DIARIO DE INGRESOS BANCOS DEL DIA ")
                             : QStringLiteral("ASIENTO DIARIO DE EGRESOS BANCOS DEL DIA ")) +
                    fecha_dma(k.fecha);
    k.texto_documento = fila.columna(0).trimmed() + QLatin1Char(' ') + fila.columna(1).trimmed();
    k.tipo = fila.columna(17).trimmed();
    k.codigo = fila.columna(18).trimmed();
    k.codprov = fila.columna(14).trimmed();
    k.mm_id_asiento = id;
    const QVariant trabajador = clave_o_nulo(fila.columna(15));
    const QVariant pagado = clave_o_nulo(fila.columna(16));
    const QString banco = fila.columna(6);
    const QString cc_banco = fila.columna(12).trimmed();
    const QString concepto = fila.columna(13);

    if (lineas_contado && lectura->lineas.empty()) {
        // Covered by an earlier row of the run: no entry without lines.
        k.sellos.front().condicion += QStringLiteral(" AND 1 = 0");
        return k;
    }
    // The stored amounts; the bank line is their sum.
    // A line whose document has no number, a receipt's line without amount, or a line to write
    // without description cannot be posted: the run stops at it.
    const QString sql_lineas = QStringLiteral("SELECT * FROM %1 WHERE id_mov = ?").arg(lado.renglones());
    auto nulo = [&] { throw ErrorBD(texto_uso_no_valido_null(), sql_lineas); };
    double total = 0;
    for (const LineaBanco& x : lectura->lineas) {
        if (!ingreso && x.con_documento && x.numero_nulo) nulo();
        if (!existe_cuenta_plan(c, x.cuenta))
            throw ErrorContabilizacion(QStringLiteral("Falta la cuenta contable en el comprobante ") + QString::number(id) +
                                       QLatin1Char('\n') +
                                       QStringLiteral("chequee en menú Movimientos Bancarios => Cuentas Bancarias => Movimientos") +
                                       QStringLiteral(" y verifique la cuenta "));
        if (ingreso && ((x.con_documento && x.numero_nulo) || x.monto_nulo)) nulo();
        const double monto = x.monto;
        total += monto;
        if (monto == 0) continue;
        if (x.descripcion_nula) nulo();
        RenglonAsiento& r = k.agregar(x.cuenta, x.descripcion, ingreso ? (monto < 0 ? -monto : 0) : (monto > 0 ? monto : 0),
                                      ingreso ? (monto > 0 ? monto : 0) : (monto < 0 ? -monto : 0));
        if (x.con_documento) r.documento = x.documento;
        if (!ingreso) r.codprov = x.codprov;
        r.id_cc = x.id_cc;
        r.id_trab = x.id_trab.isNull() ? trabajador : x.id_trab;
        // a receipt's lines carry the receipt's own account code, a payment's the row's
        r.cc_banco = ingreso ? m.banco : banco;
        r.id_obr = m.obra;
        r.id_ben = pagado;
    }
    if (!existe_cuenta_plan(c, cc_banco))
        throw ErrorContabilizacion(QStringLiteral("Falta la cuenta contable para el banco/caja ") + concepto + QLatin1Char('\n') +
                                   (ingreso ? QStringLiteral("chequee en menú Movimientos Bancarios => Cuentas Bancarias ")
                                            : QStringLiteral("chequee en menú Movimientos Bancarios => Cuentas Bancarias")) +
                                   QStringLiteral(" y verifique la cuenta "));
    if (total != 0) {
        const bool debe = (total > 0) == ingreso;
        RenglonAsiento& r = k.agregar(cc_banco, concepto, debe ? std::abs(total) : 0, debe ? 0 : std::abs(total));
        r.id_trab = trabajador;
        r.cc_banco = banco;
        r.id_ben = pagado;
    }
    return k;
}

std::vector<FilaPendiente> listar_ingresos(Conexion& c, const PeriodoContable& p, QStringList& avisos) {
    std::vector<FilaPendiente> filas;
    try {
        listar_ingresos_bancos_pendientes(c, p, filas);
    } catch (const ErrorBD& e) {
        avisos << e.mensaje();
    }
    return filas;
}

std::vector<FilaPendiente> listar_egresos(Conexion& c, const PeriodoContable& p, QStringList& avisos) {
    std::vector<FilaPendiente> filas;
    try {
        listar_egresos_bancos_pendientes(c, p, filas);
    } catch (const ErrorBD& e) {
        avisos << e.mensaje();
    }
    return filas;
}

}  // namespace

void listar_ingresos_bancos_pendientes(Conexion& c, const PeriodoContable& p, std::vector<FilaPendiente>& filas) {
    if (!p.desde().isValid()) return;
    QVariantList v;
    QString sql;
    if (c.es_sqlite()) {
        const QString suma = QStringLiteral("(SELECT SUM(r.monto) FROM ren_cxc r WHERE r.id_mov = a.id_mov)");
        sql = columnas_movimiento(QStringLiteral("a.nro_asi"), suma, QStringLiteral("CR"), QStringLiteral("a.banco_egr")) +
              QStringLiteral(" FROM enc_cxc a INNER JOIN cuentas_bancarias b ON a.banco = b.codigo WHERE ") + suma +
              QStringLiteral(" <> 0 AND a.nro_asi IS NULL") + condiciones(p, v);
    } else {
        // MariaDB runs a correlated sum once per row and per mention (here twice), which costs
        // more than the rest of the read: the lines are joined and summed by movement instead.
        // A movement's lines reach its group through their index by movement, in the order its
        // own sum reads them; the account and the movement's columns are one per movement.
        sql = columnas_movimiento(QStringLiteral("a.nro_asi"), QStringLiteral("SUM(r.monto)"), QStringLiteral("CR"),
                                  QStringLiteral("a.banco_egr")) +
              QStringLiteral(" FROM enc_cxc a INNER JOIN cuentas_bancarias b ON a.banco = b.codigo INNER JOIN ren_cxc r ON r.id_mov = a.id_mov"
                             " WHERE a.nro_asi IS NULL") +
              condiciones(p, v) + QStringLiteral(" GROUP BY a.id_mov HAVING SUM(r.monto) <> 0");
    }
    // The lines without document of the cash-sale receipts, one row each (equal rows once).
    sql += QStringLiteral(" UNION ") +
           columnas_movimiento(QStringLiteral("c.nro_asi"), QStringLiteral("c.monto"), QStringLiteral("CO"),
                               QStringLiteral("a.banco_egr")) +
           QStringLiteral(" FROM cuentas_bancarias b INNER JOIN enc_cxc a ON a.banco = b.codigo INNER JOIN ren_cxc c ON a.id_mov = c.id_mov"
                          " WHERE a.nro_asi = ? AND c.numero IS NULL AND c.nro_asi IS NULL");
    v << kContado;
    // Rows of one date in the order SQLite gives a UNION (every column in turn): the movement's
    // number, payee, amount and id leave no two rows alike, so MariaDB lists them in that order
    // too instead of its own, which may change between runs (and with it the entries' numbers).
    sql += condiciones(p, v) +
           QStringLiteral(" ORDER BY fecha, tipo_mov, nro_mov, beneficiario, nro_asi, cc_banco, desc_banco, monto, banco, id_mov");
    Recordset rs;
    rs.abrir(c, sql, v);
    const ColumnasMovimiento k(rs, true);
    const int nro_asi = rs.posicion_campo("nro_asi");
    std::vector<std::size_t> sin_beneficiario;  // rows of `filas` whose payee is the concept of their first line
    QList<int> ids;
    for (; !rs.eof(); rs.siguiente()) {
        if (!rs.campo(nro_asi).isNull()) continue;
        if (rs.campo(k.beneficiario).isNull()) {
            sin_beneficiario.push_back(filas.size());
            ids << rs.campo(k.id_mov).toInt();
        }
        filas.push_back(fila_movimiento(rs, k, true));
    }
    if (ids.isEmpty()) return;
    const QHash<int, QString> conceptos = conceptos_cobros(c, ids);
    for (std::size_t i = 0; i < sin_beneficiario.size(); ++i) filas[sin_beneficiario[i]].columnas[2] = conceptos.value(ids[qsizetype(i)]);
}

void listar_egresos_bancos_pendientes(Conexion& c, const PeriodoContable& p, std::vector<FilaPendiente>& filas) {
    if (!p.desde().isValid()) return;
    QVariantList v;
    // The month's payments' lines read once, grouped by payment: their total, and the first line
    // (by id_registro) that names a purchase of a supplier, whose name and description the list
    // shows; instead of four subqueries per payment.
    const QString mes = QStringLiteral(" INNER JOIN enc_cxp x ON x.id_mov = r.id_mov WHERE x.fecha >= ? AND x.fecha < ?");
    const QString compra = QStringLiteral(" INNER JOIN enccompra v ON v.numero = r.numero AND v.tipo_doc = r.tipo_doc"
                                          " AND v.codprov = r.codprov INNER JOIN proveedor p ON p.codigo = v.codcli AND p.tipo = v.tipo");
    const QString sumas = QStringLiteral("(SELECT r.id_mov, SUM(r.monto) AS suma FROM ren_cxp r") + mes + QStringLiteral(" GROUP BY r.id_mov)");
    const QString primeras = QStringLiteral("(SELECT r.id_mov, MIN(r.id_registro) AS registro FROM ren_cxp r") + compra + mes +
                             QStringLiteral(" GROUP BY r.id_mov)");
    v << p.desde() << p.hasta().addDays(1) << p.desde() << p.hasta().addDays(1);
    // The supplier is found by the identification the purchase records; when two suppliers share
    // it, the purchase's own supplier (else the first by code, as the text columns compare codes on
    // both back ends), not whichever the database reads first.
    const QString nombre = QStringLiteral("(SELECT p.nombre FROM enccompra v INNER JOIN proveedor p ON p.codigo = v.codcli AND p.tipo = v.tipo"
                                          " WHERE v.numero = l.numero AND v.tipo_doc = l.tipo_doc AND v.codprov = l.codprov"
                                          " ORDER BY CASE WHEN p.codprov = v.codprov THEN 0 ELSE 1 END, ") +
                           orden_por_cotejo(QStringLiteral("p.codprov"), c.es_sqlite()) + QStringLiteral(" LIMIT 1)");
    const QString extra = QStringLiteral("a.banco_ing, ") + nombre + QStringLiteral(" AS prov_nombre, l.descripcion AS prov_linea");
    const QString sql = columnas_movimiento(QStringLiteral("a.nro_asi"), QStringLiteral("s.suma"), QStringLiteral("CP"), extra) +
                        QStringLiteral(" FROM enc_cxp a INNER JOIN cuentas_bancarias b ON a.banco = b.codigo INNER JOIN ") + sumas +
                        QStringLiteral(" s ON s.id_mov = a.id_mov LEFT JOIN ") + primeras +
                        QStringLiteral(" q ON q.id_mov = a.id_mov LEFT JOIN ren_cxp l ON l.id_registro = q.registro WHERE s.suma <> 0"
                                       " AND a.nro_asi IS NULL AND (a.banco_ing IS NULL OR TRIM(a.banco_ing) = '')") +
                        condiciones(p, v) + QStringLiteral(" ORDER BY a.fecha, a.id_mov");
    Recordset rs;
    rs.abrir(c, sql, v);
    const ColumnasMovimiento k(rs, false);
    for (; !rs.eof(); rs.siguiente()) filas.push_back(fila_movimiento(rs, k, false));
}

ResultadoContabilizacion contabilizar_ingresos_bancos(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p) {
    return contabilizar_filas(c, kIngresos, filas, p);
}

ResultadoContabilizacion contabilizar_egresos_bancos(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p) {
    return contabilizar_filas(c, kEgresos, filas, p);
}

double restar_comisiones(Conexion& c, int id_mov) {
    const AjustesEmpresa& e = empresa();
    QStringList cuentas;
    for (const QString& x : {e.empresa_cc_td, e.empresa_cc_tc, e.empresa_cc_islr})
        if (!x.isEmpty()) cuentas << x;
    QVariantList v{id_mov};
    QString sql = QStringLiteral("SELECT r.cc_mov, SUM(r.monto) AS suma FROM enc_cxc a INNER JOIN ren_cxc r ON a.id_mov = r.id_mov"
                                 " WHERE a.id_mov = ? AND (r.tipo_doc IS NULL OR TRIM(r.tipo_doc) = '')");
    if (!cuentas.isEmpty()) {
        QStringList marcas;
        for (const QString& x : cuentas) {
            marcas << QStringLiteral("?");
            v << x;
        }
        sql += QStringLiteral(" AND r.cc_mov IN (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    sql += QStringLiteral(" GROUP BY r.cc_mov");
    double total = 0;
    Recordset rs;
    rs.abrir(c, sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        const double suma = rs.doble(QStringLiteral("suma"));
        if (suma < 0) total += -suma;
    }
    return total;
}

void registrar_fuente_bancos() {
    FuenteContable i;
    i.modulo = kIngresos;
    i.mm_modulo = QStringLiteral("Ingresos");
    i.listar = listar_ingresos;
    // One transaction for the run: a missing account leaves no entry of it.
    i.pasos.push_back({[](const FilaPendiente&) { return true; },
                       [](Conexion& c, const FilaPendiente& f, const PeriodoContable&) { return armar_banco(c, f, true); }, false,
                       [](Conexion& c, const std::vector<const FilaPendiente*>& f, const PeriodoContable&) { leer_lote_bancos(c, f, true); }});
    registrar_fuente_contable(i);

    FuenteContable e;
    e.modulo = kEgresos;
    e.mm_modulo = QStringLiteral("Egresos");
    e.listar = listar_egresos;
    e.pasos.push_back({[](const FilaPendiente&) { return true; },
                       [](Conexion& c, const FilaPendiente& f, const PeriodoContable&) { return armar_banco(c, f, false); }, false,
                       [](Conexion& c, const std::vector<const FilaPendiente*>& f, const PeriodoContable&) { leer_lote_bancos(c, f, false); }});
    registrar_fuente_contable(e);
}

}  // namespace morvel
