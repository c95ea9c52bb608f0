#include "inventory/inventario_documentos.h"
#include "inventory/inventario_documentos_internos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/movimientos.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace morvel {

using namespace inventario_documentos_internos;

namespace {

// What leer_compras reads of the purchases `sin`, each part of a statement the purchase's own
// query (consultas_unidas); `leidas` takes what each of them read.
void leer_compras_por_partes(const std::vector<const CompraInventario*>& sin, std::vector<std::optional<CompraLeida>>& leidas) {
    const qsizetype n = qsizetype(sin.size());
    QString cabecera;
    QVariantList v, claves;
    for (size_t i = 0; i < size_t(n); ++i) {
        cabecera = consulta_cabecera_compra(sin[i]->tipo_doc, sin[i]->numero, sin[i]->proveedor, false, false, v);
        claves << sin[i]->tipo_doc << sin[i]->numero << sin[i]->proveedor;
    }
    leidas.assign(static_cast<size_t>(n), std::nullopt);
    {
        Recordset rs;
        rs.abrir(consultas_unidas(cabecera, n), v);
        for (; !rs.eof(); rs.siguiente()) {
            const qsizetype k = a_entero(rs.campo(0));
            if (k < 0 || k >= n) continue;
            leidas[size_t(k)].emplace().cabecera = cabecera_de_fila(rs, false, false, false);
        }
    }
    // (grouped as the purchase's own query: a warehouse Null or 0 is refused at its posting)
    std::vector<std::vector<QVariant>> almacenes(static_cast<size_t>(n));
    {
        Recordset rs;
        rs.abrir(consultas_unidas(QStringLiteral("g.id_cod_alm FROM (") + almacenes_de_compra() + QStringLiteral(") g"), n), claves);
        for (; !rs.eof(); rs.siguiente()) {
            const qsizetype k = a_entero(rs.campo(0));
            if (k >= 0 && k < n) almacenes[size_t(k)].push_back(rs.campo(1));
        }
    }
    std::vector<qsizetype> con_lineas;
    QVariantList vl;
    for (qsizetype k = 0; k < n; ++k) {
        if (!leidas[size_t(k)] || almacenes[size_t(k)].size() > 1) continue;
        leidas[size_t(k)]->almacenes = almacenes[size_t(k)];
        if (almacenes[size_t(k)].size() == 1 && a_entero(almacenes[size_t(k)].front()) > 0) {
            con_lineas.push_back(k);
            vl << claves.mid(k * 3, 3) << almacenes[size_t(k)].front();
        }
    }
    if (!con_lineas.empty()) {
        Recordset rs;
        rs.abrir(consultas_unidas(kColumnasLineaCompra + kLineasCompraEnAlmacen, qsizetype(con_lineas.size())) + kOrdenLineas, vl);
        for (; !rs.eof(); rs.siguiente()) {
            const qsizetype parte = a_entero(rs.campo(0));
            if (parte >= 0 && parte < qsizetype(con_lineas.size()))
                leidas[size_t(con_lineas[size_t(parte)])]->lineas.push_back(linea_de_fila(rs, 1));
        }
    }
}

// Whether the keys of `compras` are read back exactly from the rows of a condition on all of
// them (condicion_compras): every key plain ASCII and no two purchases taken as one by a
// server's comparison (case, trailing spaces). A row whose keys are then not the exact text of
// one of them is another spelling of one, which its own query would also read.
bool claves_compras_exactas(const std::vector<const CompraInventario*>& compras) {
    QSet<QString> vistas;
    for (const CompraInventario* d : compras) {
        QString k;
        for (const QString* t : {&d->tipo_doc, &d->numero, &d->proveedor}) {
            if (!ascii_imprimible(*t)) return false;
            k += clave_ascii_plegada(*t) + QChar(0x1f);
        }
        if (vistas.contains(k)) return false;
        vistas.insert(k);
    }
    return true;
}

// What leer_compras_por_partes reads, read on MariaDB in three statements for all the purchases
// whose keys come back exactly (claves_compras_exactas): their figures, the warehouses of their
// stock lines grouped as each purchase's own query groups them, and the lines of those of one
// warehouse, each row given to the purchase of its keys. False (nothing read) for other keys or
// a row of keys none of them has as its text: the purchases are then read part by part.
bool leer_compras_juntas(const std::vector<const CompraInventario*>& sin, std::vector<std::optional<CompraLeida>>& leidas) {
    if (!claves_compras_exactas(sin)) return false;
    const size_t n = sin.size();
    QHash<QString, size_t> lugar;
    std::vector<CompraInventario> compras;
    for (size_t k = 0; k < n; ++k) {
        lugar.insert(clave_compra(sin[k]->tipo_doc, sin[k]->numero, sin[k]->proveedor), k);
        compras.push_back(*sin[k]);
    }
    // (the purchase of the row's first three columns, as texts; n when none)
    const auto de_fila = [&](const Recordset& rs) {
        return lugar.value(clave_compra(a_texto(rs.campo(0)), a_texto(rs.campo(1)), a_texto(rs.campo(2))), n);
    };
    std::vector<std::optional<CompraLeida>> leido(n);
    {
        QVariantList v;
        const QString donde = condicion_compras(compras, QStringLiteral("e.tipo_doc"), QStringLiteral("e.numero"), QStringLiteral("e.codprov"), v);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.tipo_doc, e.numero, e.codprov, ") + kColumnasCabeceraCompra + QStringLiteral(" FROM enccompra e WHERE ") +
                     donde,
                 v);
        for (; !rs.eof(); rs.siguiente()) {
            const size_t k = de_fila(rs);
            if (k == n || leido[k]) return false;
            leido[k].emplace().cabecera = cabecera_de_fila(rs, false, false, false);
        }
    }
    // (a purchase without header: its own query's row of no figures)
    for (std::optional<CompraLeida>& l : leido)
        if (!l) l.emplace();
    std::vector<std::vector<QVariant>> almacenes(n);
    {
        QVariantList v;
        const QString donde = condicion_compras(compras, QStringLiteral("r.tipo_doc"), QStringLiteral("r.numero"), QStringLiteral("r.codprov"), v);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, r.id_cod_alm FROM rencompra r INNER JOIN articulos a ON a.codigo = r.codart "
                                "WHERE (") +
                     donde + QStringLiteral(") AND a.tipoart = 'Inventario' GROUP BY r.tipo_doc, r.numero, r.codprov, r.id_cod_alm"),
                 v);
        for (; !rs.eof(); rs.siguiente()) {
            const size_t k = de_fila(rs);
            if (k == n) return false;
            almacenes[k].push_back(rs.campo(3));
        }
    }
    std::vector<CompraInventario> con_lineas;
    for (size_t k = 0; k < n; ++k) {
        // (one of several warehouses reads them and its lines itself)
        if (almacenes[k].size() > 1) continue;
        leido[k]->almacenes = almacenes[k];
        if (almacenes[k].size() == 1 && a_entero(almacenes[k].front()) > 0) con_lineas.push_back(*sin[k]);
    }
    if (!con_lineas.empty()) {
        QVariantList v;
        const QString donde = condicion_compras(con_lineas, QStringLiteral("r.tipo_doc"), QStringLiteral("r.numero"), QStringLiteral("r.codprov"), v);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, r.id_cod_alm, ") + kColumnasLineaCompra +
                     QStringLiteral(" FROM rencompra r INNER JOIN articulos a ON a.codigo = r.codart WHERE (") + donde +
                     QStringLiteral(") AND a.tipoart = 'Inventario' ORDER BY r.id_renglon"),
                 v);
        for (; !rs.eof(); rs.siguiente()) {
            const size_t k = de_fila(rs);
            // (every stock line of such a purchase is in its one warehouse, as its own query reads them)
            if (k == n || !leido[k] || almacenes[k].size() != 1 || a_entero(rs.campo(3)) != a_entero(almacenes[k].front())) return false;
            leido[k]->lineas.push_back(linea_de_fila(rs, 4));
        }
    }
    leidas = std::move(leido);
    return true;
}

// What posting each purchase of `compras` found without stock movement reads of it, read for
// many at once, each part of a statement the purchase's own query (consultas_unidas): its
// figures, the warehouses of its stock lines and, when they are one, its lines there. A purchase
// of several warehouses reads them and its lines itself, in the order its own queries give.
void leer_compras(const std::vector<CompraInventario>& compras, ConsultasPosteo& lote) {
    lote.compras_leidas.clear();
    // (SQLite: each purchase's own statements, prepared once for the run and sent to no server,
    // cost less than being parts of one)
    if (conexion().es_sqlite()) return;
    std::vector<const CompraInventario*> sin;
    QSet<QString> vistas;
    for (const CompraInventario& d : compras) {
        const QString k = clave_compra(d.tipo_doc, d.numero, d.proveedor);
        if (lote.compras_sin_movimiento.contains(k) && !vistas.contains(k)) {
            vistas.insert(k);
            sin.push_back(&d);
        }
    }
    constexpr size_t kPorSentencia = 100;
    for (size_t desde = 0; desde < sin.size(); desde += kPorSentencia) {
        const size_t hasta = std::min(sin.size(), desde + kPorSentencia);
        const qsizetype n = qsizetype(hasta - desde);
        std::vector<const CompraInventario*> parte(sin.begin() + qsizetype(desde), sin.begin() + qsizetype(hasta));
        std::vector<std::optional<CompraLeida>> leidas;
        if (!leer_compras_juntas(parte, leidas)) leer_compras_por_partes(parte, leidas);
        for (qsizetype k = 0; k < n; ++k)
            if (leidas[size_t(k)]) {
                const CompraInventario& d = *sin[desde + size_t(k)];
                lote.compras_leidas.insert(clave_compra(d.tipo_doc, d.numero, d.proveedor), std::move(*leidas[size_t(k)]));
            }
    }
}

}  // namespace

namespace inventario_documentos_internos {

// What leer_movimientos_compras read of the purchase in this transaction, taken (a second posting
// of it reads again); nullopt when nothing was.
std::optional<CompraLeida> compra_leida(const QString& tipo_doc, const QString& numero, const QString& proveedor) {
    ConsultasPosteo* lote = lote_de_esta_transaccion();
    if (!lote) return std::nullopt;
    const auto i = lote->compras_leidas.find(clave_compra(tipo_doc, numero, proveedor));
    if (i == lote->compras_leidas.end()) return std::nullopt;
    std::optional<CompraLeida> leida = std::move(*i);
    lote->compras_leidas.erase(i);
    return leida;
}

}  // namespace inventario_documentos_internos

QString condicion_compras(const std::vector<CompraInventario>& compras, const QString& tipo, const QString& numero,
                          const QString& proveedor, QVariantList& v) {
    // (the types and suppliers in the order they first come, each with its numbers)
    struct Grupo {
        QString tipo, proveedor;
        QVariantList numeros;
    };
    std::vector<Grupo> grupos;
    QHash<QString, size_t> de;
    for (const CompraInventario& d : compras) {
        const QString k = d.tipo_doc + QChar(0x1f) + d.proveedor;
        auto i = de.constFind(k);
        if (i == de.cend()) {
            i = de.insert(k, grupos.size());
            grupos.push_back({d.tipo_doc, d.proveedor, {}});
        }
        grupos[*i].numeros << d.numero;
    }
    QStringList partes;
    for (const Grupo& g : grupos) {
        partes << QStringLiteral("(%1 = ? AND %2 = ? AND %3 IN (%4))")
                      .arg(tipo, proveedor, numero, QStringList(g.numeros.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        v << g.tipo << g.proveedor << g.numeros;
    }
    return partes.join(QStringLiteral(" OR "));
}

void leer_movimientos_compras(const std::vector<CompraInventario>& compras) {
    if (LoteMovimientos::en_curso() == 0) return;
    Conexion& c = conexion();
    ConsultasPosteo& lote = consultas_lote();
    lote.conexion = nullptr;
    lote.compras_sin_movimiento.clear();
    if (compras.empty() || !c.en_transaccion()) return;
    LoteMovimientos::escribir_encabezados();
    // One row answering for each purchase, with the look-up of one document (which compares the
    // keys as the database does).
    const QString una = QStringLiteral("EXISTS (SELECT 1 FROM enc_mov_inv WHERE mi_cod_prov = ? AND mi_tipo_doc = ? AND "
                                       "mi_nro_fc = ? AND mi_status <> 'ANULADO')");
    constexpr size_t kPorSentencia = 100;
    for (size_t desde = 0; desde < compras.size(); desde += kPorSentencia) {
        const size_t hasta = std::min(compras.size(), desde + kPorSentencia);
        // (on MariaDB, keys that come back exactly: the movements of all of them in one read,
        // each row given to the purchase of its keys)
        if (!c.es_sqlite()) {
            const std::vector<CompraInventario> parte(compras.begin() + qsizetype(desde), compras.begin() + qsizetype(hasta));
            std::vector<const CompraInventario*> claves;
            for (const CompraInventario& d : parte) claves.push_back(&d);
            if (claves_compras_exactas(claves)) {
                QHash<QString, bool> con;
                for (const CompraInventario& d : parte) con.insert(clave_compra(d.tipo_doc, d.numero, d.proveedor), false);
                QVariantList v;
                const QString donde = condicion_compras(parte, QStringLiteral("mi_tipo_doc"), QStringLiteral("mi_nro_fc"),
                                                        QStringLiteral("mi_cod_prov"), v);
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT DISTINCT mi_tipo_doc, mi_nro_fc, mi_cod_prov FROM enc_mov_inv WHERE (") + donde +
                             QStringLiteral(") AND mi_status <> 'ANULADO'"),
                         v);
                bool exactas = true;
                for (; exactas && !rs.eof(); rs.siguiente()) {
                    const auto i = con.find(clave_compra(a_texto(rs.campo(0)), a_texto(rs.campo(1)), a_texto(rs.campo(2))));
                    if (i == con.end()) exactas = false;
                    else *i = true;
                }
                if (exactas) {
                    for (auto i = con.cbegin(); i != con.cend(); ++i)
                        if (!i.value()) lote.compras_sin_movimiento.insert(i.key());
                    continue;
                }
            }
        }
        QStringList columnas;
        QVariantList v;
        for (size_t i = desde; i < hasta; ++i) {
            columnas << una + QStringLiteral(" AS c%1").arg(i - desde);
            v << compras[i].proveedor << compras[i].tipo_doc << compras[i].numero;
        }
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")), v);
        if (rs.eof()) return;
        for (size_t i = desde; i < hasta; ++i)
            if (a_entero(rs.campo(int(i - desde))) == 0)
                lote.compras_sin_movimiento.insert(clave_compra(compras[i].tipo_doc, compras[i].numero, compras[i].proveedor));
    }
    leer_compras(compras, lote);
    lote.conexion = &c;
    lote.transaccion = c.numero_transaccion();
}

void leer_compras_a_registrar(const std::vector<CompraInventario>& compras) {
    if (LoteMovimientos::en_curso() == 0) return;
    Conexion& c = conexion();
    ConsultasPosteo& lote = consultas_lote();
    lote.conexion = nullptr;
    lote.compras_sin_movimiento.clear();
    lote.compras_leidas.clear();
    if (compras.empty() || !c.en_transaccion() || c.es_sqlite()) return;
    // (read as those without movement are, none of them then taken for one: each posting asks)
    for (const CompraInventario& d : compras) lote.compras_sin_movimiento.insert(clave_compra(d.tipo_doc, d.numero, d.proveedor));
    leer_compras(compras, lote);
    lote.compras_sin_movimiento.clear();
    lote.conexion = &c;
    lote.transaccion = c.numero_transaccion();
}

bool compras_sin_movimiento_al_registrar(const std::vector<CompraInventario>& compras) {
    ConsultasPosteo* lote = lote_de_esta_transaccion();
    if (!lote || conexion().es_sqlite()) return false;
    for (const CompraInventario& d : compras) lote->compras_sin_movimiento.insert(clave_compra(d.tipo_doc, d.numero, d.proveedor));
    return true;
}

}  // namespace morvel
