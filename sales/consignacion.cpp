#include "sales/consignacion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/saldo_documento.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <cmath>

namespace morvel {

namespace {

// Quantity taken of each article of a document by the documents linked to it.
QHash<QString, double> tomadas_por_articulo(Conexion& c, const QString& tipo_doc, qlonglong numero, TomaConsignacion toma) {
    const short v = sesion().dialecto_verdadero;
    QString sql = QStringLiteral(
        "SELECT r.codart, SUM(ABS(r.cantidad)) AS tomada FROM encventa b "
        "INNER JOIN renventa r ON r.tipo_doc = b.tipo_doc AND r.numero = b.numero ");
    if (toma == TomaConsignacion::Devoluciones) sql += QStringLiteral("INNER JOIN tipo_doc t ON t.td_tipo = b.tipo_doc ");
    sql += QStringLiteral(
        "WHERE ((b.tipo_doca = ? AND b.numeroa = ? AND b.tipo_doc <> b.tipo_doca) OR (b.td_pre = ? AND b.nro_pre = ?)) "
        "AND COALESCE(b.status, '') NOT IN ('ANULADO', 'PROCESADO') ");
    QVariantList valores{tipo_doc, numero, tipo_doc, numero};
    if (toma == TomaConsignacion::Todas) {
        sql += QStringLiteral("AND COALESCE(b.td_pre, '') <> '' ");
    } else if (toma == TomaConsignacion::Procesadas) {
        sql += QStringLiteral("AND COALESCE(b.td_pre, '') <> '' AND b.dnc <> 0 ");
    } else {
        sql += QStringLiteral("AND t.td_inventario = ? AND t.td_fiscal = 0 AND t.td_nc = ? ");
        valores << v << v;
    }
    sql += QStringLiteral("GROUP BY r.codart");
    QHash<QString, double> h;
    Recordset rs;
    rs.abrir(c, sql, valores);
    for (; !rs.eof(); rs.siguiente()) h.insert(rs.texto(QStringLiteral("codart")), rs.doble(QStringLiteral("tomada")));
    return h;
}

AbonoEspecial abono_de(const Recordset& rs) {
    AbonoEspecial a;
    a.id = rs.entero(QStringLiteral("id"));
    a.fp = rs.texto(QStringLiteral("fp"));
    a.numero = rs.texto(QStringLiteral("numero"));
    a.id_banco = rs.campo(QStringLiteral("id_banco"));
    a.fecha = rs.fecha(QStringLiteral("fecha"));
    a.monto = rs.doble(QStringLiteral("monto"));
    a.concepto = rs.texto(QStringLiteral("concepto"));
    a.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
    a.num_doc = rs.entero_largo(QStringLiteral("num_doc"));
    if (rs.tiene_campo(QStringLiteral("preferencial"))) a.preferencial = rs.doble(QStringLiteral("preferencial"));
    return a;
}

}  // namespace

namespace {

// The positions of a line's columns in a read, looked up once for all its rows.
struct ColumnasLinea {
    int almacen, codart, desc_art, cantidad, dolar_ref;
    explicit ColumnasLinea(const Recordset& rs)
        : almacen(rs.posicion_campo(QStringLiteral("id_cod_alm"))),
          codart(rs.posicion_campo(QStringLiteral("codart"))),
          desc_art(rs.posicion_campo(QStringLiteral("desc_art"))),
          cantidad(rs.posicion_campo(QStringLiteral("cantidad"))),
          dolar_ref(rs.posicion_campo(QStringLiteral("dolar_ref"))) {}
};

LineaConsignacion linea_de(const Recordset& rs, const ColumnasLinea& k) {
    LineaConsignacion l;
    l.almacen = a_entero(rs.campo(k.almacen));
    l.codart = a_texto(rs.campo(k.codart));
    l.desc_art = a_texto(rs.campo(k.desc_art));
    l.cantidad = a_doble(rs.campo(k.cantidad));
    l.dolar_ref = a_doble(rs.campo(k.dolar_ref));
    return l;
}

// Lays the quantity taken of each article over the document's lines in line order; the last
// line of each article takes whatever is left over its quantity.
void repartir_tomadas(std::vector<LineaConsignacion>& lineas, QHash<QString, double> resto) {
    if (resto.isEmpty()) return;
    QHash<QString, size_t> ultima;
    for (size_t i = 0; i < lineas.size(); ++i) ultima.insert(lineas[i].codart, i);
    for (size_t i = 0; i < lineas.size(); ++i) {
        LineaConsignacion& l = lineas[i];
        auto it = resto.find(l.codart);
        if (it == resto.end() || *it == 0) continue;
        const double toma_linea = ultima.value(l.codart) == i ? *it : std::min(*it, std::max(0.0, l.cantidad));
        l.tomada = toma_linea;
        *it -= toma_linea;
    }
}

}  // namespace

std::vector<LineaConsignacion> lineas_consignacion(Conexion& c, const QString& tipo_doc, qlonglong numero, TomaConsignacion toma) {
    std::vector<LineaConsignacion> lineas;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT codart, desc_art, cantidad, dolar_ref, id_cod_alm FROM renventa WHERE tipo_doc = ? AND numero = ? "
                            "ORDER BY id_renglon"),
             {tipo_doc, numero});
    if (!rs.eof()) {
        const ColumnasLinea k(rs);
        for (; !rs.eof(); rs.siguiente()) lineas.push_back(linea_de(rs, k));
    }
    rs.cerrar();
    if (lineas.empty()) return lineas;
    repartir_tomadas(lineas, tomadas_por_articulo(c, tipo_doc, numero, toma));
    return lineas;
}

QHash<qlonglong, DocumentoConsignacion> documentos_consignacion(Conexion& c, const QString& tipo_doc, const QList<qlonglong>& numeros) {
    const short v = sesion().dialecto_verdadero;
    QHash<qlonglong, DocumentoConsignacion> docs;
    // SQLite prepares and binds a statement of many values in a time that grows faster than their
    // number: fewer at a time there
    const qsizetype kBloque = c.es_sqlite() ? 200 : 500;
    for (qsizetype desde = 0; desde < numeros.size(); desde += kBloque) {
        const QList<qlonglong> bloque = numeros.mid(desde, kBloque);
        QSet<qlonglong> en_bloque;
        QVariantList lista;
        for (qlonglong n : bloque) {
            en_bloque.insert(n);
            lista << n;
        }
        const QString marcas = QStringList(lista.size(), QStringLiteral("?")).join(u',');
        const auto valores = [&](QVariantList antes, const QVariantList& despues = {}) { return antes + lista + despues; };
        {
            // on MariaDB the figures come as the server's text, which gives the same numbers and
            // spares the driver's conversion of every value
            const bool texto = !c.es_sqlite();
            Recordset rs;
            rs.abrir(c,
                     QStringLiteral("SELECT numero, codart, desc_art, %1, %2, id_cod_alm FROM renventa WHERE tipo_doc = ? "
                                    "AND numero IN (%3) ORDER BY numero, id_renglon")
                         .arg(columna_leida(QStringLiteral("cantidad"), QStringLiteral("cantidad"), texto),
                              columna_leida(QStringLiteral("dolar_ref"), QStringLiteral("dolar_ref"), texto), marcas),
                     valores({tipo_doc}));
            if (!rs.eof()) {
                const ColumnasLinea k(rs);
                const int numero = rs.posicion_campo(QStringLiteral("numero"));
                // the lines come by number: each document is looked up once
                qlonglong anterior = 0;
                std::vector<LineaConsignacion>* destino = nullptr;
                for (; !rs.eof(); rs.siguiente()) {
                    const qlonglong n = a_entero_largo(rs.campo(numero));
                    if (!destino || n != anterior) {
                        destino = &docs[n].lineas;
                        anterior = n;
                    }
                    destino->push_back(linea_de(rs, k));
                }
            }
        }
        // What the linked documents took, by article: a document linked to the note both ways
        // counts once for it.
        QHash<qlonglong, QHash<QString, double>> tomadas;
        {
            Recordset rs;
            if (c.es_sqlite()) {
                rs.abrir(c,
                         QStringLiteral("SELECT b.tipo_doc, b.tipo_doca, b.numeroa, b.td_pre, b.nro_pre, r.codart, SUM(ABS(r.cantidad)) AS tomada "
                                        "FROM encventa b INNER JOIN renventa r ON r.tipo_doc = b.tipo_doc AND r.numero = b.numero "
                                        "WHERE ((b.tipo_doca = ? AND b.numeroa IN (%1) AND b.tipo_doc <> b.tipo_doca) OR (b.td_pre = ? "
                                        "AND b.nro_pre IN (%1))) AND COALESCE(b.status, '') NOT IN ('ANULADO', 'PROCESADO') "
                                        "AND COALESCE(b.td_pre, '') <> '' AND b.dnc <> 0 "
                                        "GROUP BY b.tipo_doc, b.numero, b.tipo_doca, b.numeroa, b.td_pre, b.nro_pre, r.codart")
                             .arg(marcas),
                         valores({tipo_doc}, QVariantList{tipo_doc} + lista));
            } else {
                // MariaDB scans every header for the two links joined by OR: each link is read
                // through its own index, the documents linked by the note's reference first and
                // then those linked by their origin alone, in the order of the groups as one read
                // gives them
                const QString por_nota = QStringLiteral("b.tipo_doca = ? AND b.numeroa IN (%1) AND b.tipo_doc <> b.tipo_doca").arg(marcas);
                const QString por_origen = QStringLiteral("b.td_pre = ? AND b.nro_pre IN (%1)").arg(marcas);
                const QString lectura =
                    QStringLiteral("SELECT b.tipo_doc, b.numero AS numero_b, b.tipo_doca, b.numeroa, b.td_pre, b.nro_pre, r.codart, "
                                   "SUM(ABS(r.cantidad)) AS tomada FROM encventa b INNER JOIN renventa r ON r.tipo_doc = b.tipo_doc "
                                   "AND r.numero = b.numero WHERE %1 AND COALESCE(b.status, '') NOT IN ('ANULADO', 'PROCESADO') "
                                   "AND COALESCE(b.td_pre, '') <> '' AND b.dnc <> 0 "
                                   "GROUP BY b.tipo_doc, b.numero, b.tipo_doca, b.numeroa, b.td_pre, b.nro_pre, r.codart");
                rs.abrir(c,
                         QStringLiteral("SELECT * FROM (") + lectura.arg(por_nota) + QStringLiteral(" UNION ALL ") +
                             lectura.arg(por_origen + QStringLiteral(" AND NOT COALESCE(") + por_nota + QStringLiteral(", 0)")) +
                             QStringLiteral(") u ORDER BY tipo_doc, numero_b, tipo_doca, numeroa, td_pre, nro_pre, codart"),
                         valores({tipo_doc}, valores({tipo_doc}, valores({tipo_doc}))));
            }
            const int k_tipo = rs.posicion_campo(QStringLiteral("tipo_doc")), k_tomada = rs.posicion_campo(QStringLiteral("tomada")),
                      k_codart = rs.posicion_campo(QStringLiteral("codart")), k_numeroa = rs.posicion_campo(QStringLiteral("numeroa")),
                      k_tipo_doca = rs.posicion_campo(QStringLiteral("tipo_doca")), k_nro_pre = rs.posicion_campo(QStringLiteral("nro_pre")),
                      k_td_pre = rs.posicion_campo(QStringLiteral("td_pre"));
            for (; !rs.eof(); rs.siguiente()) {
                const QString b_tipo = a_texto(rs.campo(k_tipo));
                const double tomada = a_doble(rs.campo(k_tomada));
                const QString codart = a_texto(rs.campo(k_codart));
                QSet<qlonglong> destinos;
                const QVariant numeroa = rs.campo(k_numeroa);
                const qlonglong por_nota = a_entero_largo(numeroa);
                const QString tipo_doca = a_texto(rs.campo(k_tipo_doca));
                if (!numeroa.isNull() && tipo_doca.compare(tipo_doc, Qt::CaseInsensitive) == 0 &&
                    b_tipo.compare(tipo_doca, Qt::CaseInsensitive) != 0 && en_bloque.contains(por_nota))
                    destinos.insert(por_nota);
                const QVariant nro_pre = rs.campo(k_nro_pre);
                const qlonglong por_origen = a_entero_largo(nro_pre);
                if (!nro_pre.isNull() && a_texto(rs.campo(k_td_pre)).compare(tipo_doc, Qt::CaseInsensitive) == 0 && en_bloque.contains(por_origen))
                    destinos.insert(por_origen);
                for (qlonglong n : destinos) tomadas[n][codart] += tomada;
            }
        }
        for (auto it = tomadas.cbegin(); it != tomadas.cend(); ++it) {
            const auto d = docs.find(it.key());
            if (d != docs.end()) repartir_tomadas(d->lineas, it.value());
        }
        {
            Recordset rs;
            rs.abrir(c,
                     QStringLiteral("SELECT num_doc, COALESCE(SUM(monto), 0) AS abonos FROM abonone WHERE tipo_doc = ? "
                                    "AND num_doc IN (%1) GROUP BY num_doc")
                         .arg(marcas),
                     valores({tipo_doc}));
            for (; !rs.eof(); rs.siguiente()) docs[rs.entero_largo(QStringLiteral("num_doc"))].abonado.abonos = rs.doble(QStringLiteral("abonos"));
        }
        {
            Recordset rs;
            rs.abrir(c,
                     QStringLiteral("SELECT e.numeroa, COALESCE(SUM(ABS(e.total)), 0) AS notas FROM encventa e INNER JOIN tipo_doc t "
                                    "ON t.td_tipo = e.tipo_doc WHERE e.tipo_doca = ? AND e.numeroa IN (%1) "
                                    "AND (e.status IS NULL OR e.status <> 'ANULADO') AND t.td_nc = ? AND t.td_inventario = 0 GROUP BY e.numeroa")
                         .arg(marcas),
                     valores({tipo_doc}, {v}));
            for (; !rs.eof(); rs.siguiente()) docs[rs.entero_largo(QStringLiteral("numeroa"))].abonado.notas = rs.doble(QStringLiteral("notas"));
        }
    }
    return docs;
}

EstadoConsignacion estado_consignacion(Conexion& c, const QString& tipo_doc, qlonglong numero) {
    EstadoConsignacion e;
    const std::vector<LineaConsignacion> lineas = lineas_consignacion(c, tipo_doc, numero);
    double facturado = 0;
    for (const LineaConsignacion& l : lineas) {
        e.total += l.cantidad * l.dolar_ref;
        facturado += l.tomada * l.dolar_ref;
    }
    if (e.total > 0) e.facturado = facturado;
    const EstadoConsignacion a = abonado_consignacion(c, tipo_doc, numero);
    e.abonos = a.abonos;
    e.notas = a.notas;
    return e;
}

double facturado_abono_especial(Conexion& c, const QString& tipo_doc, qlonglong numero) {
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT COUNT(*) FROM encventa ev INNER JOIN clientes cl ON cl.tipo = ev.tipo AND cl.codigo = ev.codcli "
                            "INNER JOIN tipo_doc td ON td.td_tipo = ev.tipo_doc WHERE ev.tipo_doc = ? AND ev.numero = ?"),
             {tipo_doc, numero});
    if (rs.eof() || rs.campo(0).toLongLong() == 0) return 0;
    return estado_consignacion(c, tipo_doc, numero).facturado;
}

EstadoConsignacion abonado_consignacion(Conexion& c, const QString& tipo_doc, qlonglong numero) {
    EstadoConsignacion e;
    const short v = sesion().dialecto_verdadero;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT (SELECT COALESCE(SUM(ABS(monto)), 0) FROM abonone WHERE tipo_doc = ? AND num_doc = ?) AS abonos, "
                            "(SELECT COALESCE(SUM(ABS(e.total)), 0) FROM encventa e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                            "WHERE e.tipo_doca = ? AND e.numeroa = ? AND (e.status IS NULL OR e.status <> 'ANULADO') "
                            "AND t.td_nc = ? AND t.td_inventario = 0) AS notas"),
             {tipo_doc, numero, tipo_doc, numero, v});
    if (!rs.eof()) {
        e.abonos = rs.doble(QStringLiteral("abonos"));
        e.notas = rs.doble(QStringLiteral("notas"));
    }
    return e;
}

std::vector<FilaEstadoCuenta> estado_cuenta_documento(Conexion& c, const QString& tipo_doc, qlonglong numero) {
    const short v = sesion().dialecto_verdadero;
    std::vector<FilaEstadoCuenta> filas;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral(
                 "SELECT id, fp, numero, id_banco, fecha, monto, concepto, tipo_doc, num_doc, preferencial, 'SI' AS editable "
                 "FROM abonone WHERE tipo_doc = ? AND num_doc = ? "
                 "UNION ALL SELECT e.numero, e.tipo_doc, CAST(e.numero AS CHAR(20)), 0, e.fecha_emision, e.total, t.td_desc, e.tipo_doca, e.numeroa, e.factor, 'NO' "
                 "FROM encventa e INNER JOIN tipo_doc t ON e.tipo_doc = t.td_tipo WHERE t.td_inventario = 0 AND t.td_nc = ? "
                 "AND e.tipo_doca = ? AND e.numeroa = ? AND (e.status IS NULL OR e.status <> 'ANULADO') ORDER BY 5 DESC"),
             {tipo_doc, numero, v, tipo_doc, numero});
    for (; !rs.eof(); rs.siguiente()) {
        FilaEstadoCuenta f;
        f.abono = abono_de(rs);
        f.editable = rs.texto(QStringLiteral("editable")) == QLatin1String("SI");
        filas.push_back(f);
    }
    return filas;
}

QString validar_abono_especial(const AbonoEspecial& a) {
    if (a.fp.trimmed().isEmpty()) return QStringLiteral("Debe especificar una forma de pago");
    if (a.numero.isEmpty()) return QStringLiteral("Debe especificar una número de documento");
    if (!a.id_banco.isValid() || a.id_banco.isNull() || a.id_banco.toString().trimmed().isEmpty())
        return QStringLiteral("Debe especificar un banco");
    if (!std::isfinite(a.monto)) return QStringLiteral("Debe especificar un monto a abonar");
    return QString();
}

int guardar_abono_especial(Conexion& c, const AbonoEspecial& a, SaldoAbono regla) {
    auto texto = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
    const QVariantList valores{texto(a.fp),     texto(a.numero),   a.id_banco,         a.fecha,  a.monto,
                               a.preferencial,  texto(a.concepto), texto(a.tipo_doc), a.num_doc};
    const DocumentoSaldo documento = documento_venta(a.tipo_doc, int(a.num_doc));
    return unidad_de_trabajo(c, [&] {
        // the document's dollar balance, read again with it locked (a document not carried in
        // dollars has none to check)
        bloquear_documentos(c, {documento});
        if (a.monto > 0) {
            double total = 0, saldo = 0;
            QString propio_sql;
            if (regla == SaldoAbono::Documento) {
                // less what the special payments and the credit notes paid and what was invoiced
                // from it: the balance the payment window shows
                const EstadoConsignacion e = estado_consignacion(c, a.tipo_doc, a.num_doc);
                total = e.total;
                saldo = e.saldo();
                propio_sql = QStringLiteral("SELECT ABS(monto) FROM abonone WHERE id = ? AND tipo_doc = ? AND num_doc = ?");
            } else {
                total = doble_consulta(c, QStringLiteral("SELECT COALESCE(SUM(cantidad * dolar_ref), 0) FROM renventa "
                                                         "WHERE tipo_doc = ? AND numero = ?"),
                                       {a.tipo_doc, a.num_doc});
                saldo = total - doble_consulta(c, QStringLiteral("SELECT COALESCE(SUM(monto), 0) FROM abonone WHERE tipo_doc = ? "
                                                                 "AND num_doc = ?"),
                                               {a.tipo_doc, a.num_doc});
                propio_sql = QStringLiteral("SELECT monto FROM abonone WHERE id = ? AND tipo_doc = ? AND num_doc = ?");
            }
            if (total > 0) {
                const double propio = a.id == 0 ? 0.0 : doble_consulta(c, propio_sql, {a.id, a.tipo_doc, a.num_doc});
                exigir_saldo_documento(documento, a.monto, saldo + propio);
            }
        }
        if (a.id != 0) {
            QVariantList v = valores;
            v << a.id;
            c.ejecutar(QStringLiteral("UPDATE abonone SET fp = ?, numero = ?, id_banco = ?, fecha = ?, monto = ?, preferencial = ?, "
                                      "concepto = ?, tipo_doc = ?, num_doc = ? WHERE id = ?"),
                       v);
            return a.id;
        }
        c.ejecutar(QStringLiteral("INSERT INTO abonone (fp, numero, id_banco, fecha, monto, preferencial, concepto, tipo_doc, num_doc) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   valores);
        return int(c.ultimo_id());
    });
}

void eliminar_abono_especial(Conexion& c, int id) {
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM abonone_art WHERE id_pago = ?"), {id});
        c.ejecutar(QStringLiteral("DELETE FROM abonone WHERE id = ?"), {id});
    });
}

std::optional<AbonoEspecial> leer_abono_especial(Conexion& c, int id) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT * FROM abonone WHERE id = ?"), {id});
    if (rs.eof()) return std::nullopt;
    return abono_de(rs);
}

std::vector<RepartoArticulo> reparto_abono(Conexion& c, int id_pago, const QString& tipo_doc, qlonglong numero) {
    std::vector<RepartoArticulo> filas;
    QHash<QString, size_t> indice;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT codart, desc_art, cantidad, dolar_ref FROM renventa WHERE tipo_doc = ? AND numero = ? "
                            "ORDER BY id_renglon"),
             {tipo_doc, numero});
    for (; !rs.eof(); rs.siguiente()) {
        const QString codart = rs.texto(QStringLiteral("codart"));
        auto it = indice.find(codart);
        if (it == indice.end()) {
            it = indice.insert(codart, filas.size());
            filas.push_back({codart, rs.texto(QStringLiteral("desc_art")), 0, 0});
        }
        filas[*it].monto_lineas += rs.doble(QStringLiteral("cantidad")) * rs.doble(QStringLiteral("dolar_ref"));
    }
    rs.cerrar();
    rs.abrir(c, QStringLiteral("SELECT codart, SUM(monto) AS monto FROM abonone_art WHERE id_pago = ? GROUP BY codart"), {id_pago});
    for (; !rs.eof(); rs.siguiente()) {
        auto it = indice.find(rs.texto(QStringLiteral("codart")));
        if (it != indice.end()) filas[*it].abonar = rs.doble(QStringLiteral("monto"));
    }
    return filas;
}

bool guardar_reparto_abono(Conexion& c, int id_pago, double monto_pago, const std::vector<RepartoArticulo>& filas) {
    double suma = 0;
    for (const RepartoArticulo& f : filas) suma += f.abonar;
    // Amounts are cents: a sum that only exceeds by binary rounding is not refused.
    if (std::round(suma * 100) > std::round(monto_pago * 100)) return false;
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM abonone_art WHERE id_pago = ?"), {id_pago});
        for (const RepartoArticulo& f : filas)
            c.ejecutar(QStringLiteral("INSERT INTO abonone_art (id_pago, codart, monto, fecha) VALUES (?, ?, ?, NOW())"),
                       {id_pago, f.codart, f.abonar});
    });
    return true;
}

std::vector<DocumentoCuentaNe> documentos_cuenta_ne(Conexion& c, const QString& tipo, const QString& codigo,
                                                    std::optional<QDate> desde, std::optional<QDate> hasta, bool todos) {
    QString sql = QStringLiteral(
        "SELECT rv.tipo_doc, rv.numero, SUM(rv.cantidad * rv.dolar_ref) AS total, "
        "COALESCE((SELECT SUM(a.monto) FROM abonone a WHERE a.tipo_doc = rv.tipo_doc AND a.num_doc = rv.numero), 0) AS abonado, "
        "ev.status, ev.fecha_emision, ev.comentarios FROM encventa ev INNER JOIN renventa rv "
        "ON rv.tipo_doc = ev.tipo_doc AND rv.numero = ev.numero WHERE ev.tipo = ? AND ev.codcli = ?");
    QVariantList v{tipo, codigo};
    if (!todos) sql += QStringLiteral(" AND ev.status = 'PENDIENTE'");
    if (desde) {
        sql += QStringLiteral(" AND ev.fecha_emision >= ?");
        v << *desde;
    }
    if (hasta) {
        sql += QStringLiteral(" AND ev.fecha_emision < ?");
        v << hasta->addDays(1);
    }
    sql += QStringLiteral(" GROUP BY rv.tipo_doc, rv.numero, ev.status, ev.fecha_emision, ev.comentarios "
                          "HAVING SUM(rv.cantidad * rv.dolar_ref) > 0 ORDER BY ev.fecha_emision, rv.tipo_doc, rv.numero");
    std::vector<DocumentoCuentaNe> docs;
    Recordset rs;
    rs.abrir(c, sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        DocumentoCuentaNe d;
        d.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        d.numero = rs.entero_largo(QStringLiteral("numero"));
        d.emision = rs.fecha(QStringLiteral("fecha_emision"));
        d.total = rs.doble(QStringLiteral("total"));
        d.abonado = rs.doble(QStringLiteral("abonado"));
        d.status = rs.texto(QStringLiteral("status"));
        d.comentarios = rs.texto(QStringLiteral("comentarios"));
        if (!todos && !(d.saldo() > 0)) continue;
        docs.push_back(d);
    }
    return docs;
}

std::vector<AbonoEspecial> abonos_documento(Conexion& c, const QString& tipo_doc, qlonglong numero) {
    std::vector<AbonoEspecial> r;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT id, fp, numero, id_banco, fecha, monto, concepto, tipo_doc, num_doc FROM abonone "
                            "WHERE tipo_doc = ? AND num_doc = ? ORDER BY fecha DESC, id DESC"),
             {tipo_doc, numero});
    for (; !rs.eof(); rs.siguiente()) r.push_back(abono_de(rs));
    return r;
}

void repartir_abono_documentos(Conexion& c, const AbonoEspecial& datos, const std::vector<DocumentoCuentaNe>& marcados) {
    if (!(datos.monto > 0)) return;
    std::vector<DocumentoSaldo> documentos;
    for (const DocumentoCuentaNe& d : marcados)
        documentos.push_back(documento_venta(d.tipo_doc, int(d.numero)));
    unidad_de_trabajo(c, [&] {
        bloquear_documentos(c, documentos);
        double resto = datos.monto;
        for (const DocumentoCuentaNe& d : marcados) {
            if (!(resto > 0)) break;
            if (!(d.saldo() > 0)) continue;
            AbonoEspecial a = datos;
            a.id = 0;
            a.preferencial = 0;
            a.tipo_doc = d.tipo_doc;
            a.num_doc = d.numero;
            a.monto = std::min(resto, d.saldo());
            guardar_abono_especial(c, a, SaldoAbono::SoloAbonos);
            resto -= d.saldo();
        }
    });
}

std::vector<DocumentoAplicado> documentos_aplicados(Conexion& c, const QString& tipo_doc, const QString& numero) {
    std::vector<DocumentoAplicado> docs;
    bool ok = false;
    const qlonglong n = numero.trimmed().toLongLong(&ok);
    if (!ok) return docs;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT tipo_doc, numero, fecha_emision, total, dnc FROM encventa WHERE (status IS NULL OR status <> 'ANULADO') "
                            "AND td_pre = ? AND nro_pre = ? ORDER BY tipo_doc, numero"),
             {tipo_doc, n});
    for (; !rs.eof(); rs.siguiente()) {
        DocumentoAplicado d;
        d.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        d.numero = rs.entero_largo(QStringLiteral("numero"));
        d.emision = rs.fecha(QStringLiteral("fecha_emision"));
        d.total = rs.doble(QStringLiteral("total"));
        d.vinculado = rs.entero(QStringLiteral("dnc")) != 0;
        docs.push_back(d);
    }
    return docs;
}

void guardar_documentos_aplicados(Conexion& c, const std::vector<DocumentoAplicado>& docs) {
    const short v = sesion().dialecto_verdadero;
    unidad_de_trabajo(c, [&] {
        for (const DocumentoAplicado& d : docs)
            c.ejecutar(QStringLiteral("UPDATE encventa SET dnc = ? WHERE tipo_doc = ? AND numero = ?"),
                       {d.vinculado ? int(v) : 0, d.tipo_doc, d.numero});
    });
}

}  // namespace morvel
