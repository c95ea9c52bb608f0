// The raw floor of registering receiving notes (type NR of supplier P001, bench/empresa_compras.h)
// in stock, shared by the benchmarks that register them.
#pragma once

#include "banco.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/valores.h"
#include "purchases/compras_diarias.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace morvel::banco {

// With fewer purchases than the list, the condition that keeps the first `n` of them (appended to
// a WHERE on rencompra r), their numbers appended to `numeros`; else nothing.
inline QString primeras_compras(const std::vector<FilaCompraDiaria>& lista, int n, QVariantList& numeros) {
    if (n >= int(lista.size())) return {};
    QStringList marcas;
    for (int i = 0; i < n; ++i) {
        marcas << QStringLiteral("?");
        numeros << lista[size_t(i)].numero;
    }
    return QStringLiteral(" AND r.numero IN (%1)").arg(marcas.join(QStringLiteral(", ")));
}

// The floors' read of the articles' history, on which the stored stock and average depend: each
// article's stock by day up to `hasta` as the database sums it (the days of fractional quantities
// are that sum to the bit) and its priced entries; on SQLite one article a statement, by its index.
inline void leer_historia_suelo(Conexion& c, const QStringList& articulos, const QDate& hasta) {
    const QString join = lineas_de_articulos();
    const QString dias_sql = QStringLiteral("SELECT d.mid_cod_art, e.mi_fecha, SUM(e.mi_tipo_mov * d.mid_cantidad)") + join +
                             QStringLiteral("e.mi_confirmado = -1 AND e.mi_fecha <= ? GROUP BY d.mid_cod_art, e.mi_fecha");
    const QString entradas_sql = QStringLiteral("SELECT d.mid_cod_art, d.mid_id, d.mid_precio_prom, e.mi_fecha, e.mi_id") + join +
                                 QStringLiteral("d.mid_cantidad > 0 AND d.mid_precio > 0 AND e.mi_tipo_mov = 1");
    const auto historia = [&](const QStringList& codigos) {
        QVariantList v;
        for (const QString& a : codigos) v << a;
        const QString en = QStringList(codigos.size(), QStringLiteral("?")).join(QStringLiteral(", "));
        banco::leer_filas_suelo(c, dias_sql.arg(en), v + QVariantList{hasta});
        banco::leer_filas_suelo(c, entradas_sql.arg(en), v);
    };
    if (c.es_sqlite())
        for (const QString& a : articulos) historia({a});
    else if (!articulos.isEmpty())
        historia(articulos);
}

// The floors' last write: each article's stock and cost (10) stored, on SQLite a statement each,
// on MariaDB all in one.
inline void escribir_existencias_suelo(Conexion& c, const QHash<QString, double>& existencias) {
    if (c.es_sqlite()) {
        for (auto i = existencias.cbegin(); i != existencias.cend(); ++i)
            c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ?, existencia = ? WHERE codigo = ?"), {10.0, i.value(), i.key()});
    } else if (!existencias.isEmpty()) {
        QString existencia, costo;
        QVariantList ve, vc, codigos;
        for (auto i = existencias.cbegin(); i != existencias.cend(); ++i) {
            existencia += QStringLiteral(" WHEN ? THEN ?");
            costo += QStringLiteral(" WHEN ? THEN ?");
            ve << i.key() << i.value();
            vc << i.key() << 10.0;
            codigos << i.key();
        }
        c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = CASE codigo%1 ELSE pro_costo END, existencia = CASE codigo%2 "
                                  "ELSE existencia END WHERE codigo IN (%3)")
                       .arg(costo, existencia, QStringList(codigos.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                   vc + ve + codigos);
    }
}

// The raw floor of registering `n` purchases of the list in stock (those of the `n` purchases
// alone when they are fewer than the list), with the reads and writes the stored result needs,
// in one transaction that is then rolled back: which of them have a movement already, their
// figures (factor and freight) and their stock lines with the columns the posting reads, the
// supplier's address, each article's history (its stock by day and its priced entries, on which
// the stored stock and average depend; on SQLite one article a statement, by its index), one
// movement header per purchase and one line per purchase line written many rows a statement with
// every column the posting writes, and each article's stock and cost stored (on MariaDB in one
// statement), timed without the rollback. The movements are dated `kDia`.
inline double suelo_registro(Conexion& c, const std::vector<FilaCompraDiaria>& lista, int n, const QDate& kDia) {
    QString lineas_sql = QStringLiteral(
        "SELECT r.numero, r.codart, r.desc_art, r.cantidad, r.cant_alm, r.precio, r.total_aduana, r.cod_uni, r.cod_aux, r.id_cc, "
        "r.id_ubicacion, r.nro_lote, r.fecha_vcto, r.alerta, r.cod_pre, r.cant_pre, r.cant_prod, r.mid_porc_vta, r.mid_precio_vta, "
        "r.id_cod_alm, e.factor, e.fletes FROM rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
        "AND e.codprov = r.codprov INNER JOIN articulos a ON a.codigo = r.codart WHERE r.tipo_doc = 'NR' AND r.codprov = 'P001' "
        "AND a.tipoart = 'Inventario'");
    QVariantList numeros;
    lineas_sql += primeras_compras(lista, n, numeros);
    const QString cabecera = insercion_encabezados_movimiento();
    const QString detalle = insercion_lineas_movimiento();
    // (SQLite takes 999 values a statement)
    const int por_cabecera = c.es_sqlite() ? 999 / 37 : 200, por_linea = c.es_sqlite() ? 999 / 25 : 200;
    const QDate hasta = std::max(kDia, hoy()).addYears(1);
    const QVariant nulo;
    const QString vacio = QStringLiteral("");  // (an empty text, not Null)
    // (rolled back untimed: the program's unit of work commits, which undoes nothing)
    return banco::medir_transaccion_ms(c, [&] {
        // (the batch leaves annulled purchases out)
        QSet<QString> registradas;
        for (int i = 0; i < n && i < int(lista.size()); ++i)
            if (lista[size_t(i)].status == QLatin1String("ANULADO")) registradas.insert(lista[size_t(i)].numero);
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT mi_nro_fc FROM enc_mov_inv WHERE mi_cod_prov = 'P001' AND mi_tipo_doc = 'NR' "
                                       "AND mi_status <> 'ANULADO'"));
            for (; !rs.eof(); rs.siguiente()) registradas.insert(a_texto(rs.campo(0)));
        }
        struct Linea {
            QString numero, codart, desc;
            double cantidad, precio;
            int almacen;
        };
        std::vector<Linea> lineas;
        QStringList articulos;
        {
            Recordset rs;
            rs.abrir(c, lineas_sql, numeros);
            for (; !rs.eof(); rs.siguiente()) {
                lineas.push_back({a_texto(rs.campo(0)), a_texto(rs.campo(1)), a_texto(rs.campo(2)), a_doble(rs.campo(3)),
                                  a_doble(rs.campo(5)) * std::max(1.0, a_doble(rs.campo(20))), a_entero(rs.campo(19))});
                if (!articulos.contains(lineas.back().codart)) articulos << lineas.back().codart;
            }
        }
        QString direccion = vacio, telefonos = vacio;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT direccion, tel1, tel2 FROM proveedor WHERE codprov = 'P001'"));
            if (!rs.eof()) direccion = vacio + a_texto(rs.campo(0)), telefonos = a_texto(rs.campo(1)) + QStringLiteral(" / ") + a_texto(rs.campo(2));
        }
        leer_historia_suelo(c, articulos, hasta);
        // one movement per purchase and warehouse
        QHash<QString, int> movimiento;
        {
            banco::Lote e(c, cabecera, 37, por_cabecera);
            for (const Linea& l : lineas) {
                const QString k = l.numero + QLatin1Char('|') + QString::number(l.almacen);
                if (movimiento.contains(k) || registradas.contains(l.numero)) continue;
                const int id = 900000 + int(movimiento.size());
                movimiento.insert(k, id);
                e.agregar({id, l.almacen, 1, kDia, nulo, nulo, nulo, QStringLiteral("P001"), QStringLiteral("NR"), nulo, l.numero,
                           QStringLiteral("Proceso Registrado desde compras"), nulo, nulo, -1, nulo, nulo, 0, 2, 0, 1, nulo, nulo, nulo,
                           direccion, telefonos, nulo, vacio, nulo, 0, 0, vacio, vacio, vacio, vacio, vacio, 0});
            }
        }
        QHash<QString, double> existencias;
        {
            banco::Lote d(c, detalle, 25, por_linea);
            for (const Linea& l : lineas) {
                const auto m = movimiento.constFind(l.numero + QLatin1Char('|') + QString::number(l.almacen));
                if (m == movimiento.cend()) continue;
                d.agregar({*m, l.almacen, l.codart, l.desc, nulo, l.cantidad, l.precio, 1, l.precio, vacio, nulo, 0, nulo, 0.0, 0.0,
                           0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0.0, 1, vacio});
                existencias[l.codart] += l.cantidad;
            }
        }
        escribir_existencias_suelo(c, existencias);
    }, false);
}

}  // namespace morvel::banco
