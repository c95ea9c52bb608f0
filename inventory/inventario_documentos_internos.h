// What the posting of documents to stock shares between its files: what a purchase's posting
// reads of it, the reads a batch keeps, and the helpers that read them.
#pragma once

#include "core/db/conexion.h"
#include "core/db/recordset.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace morvel::inventario_documentos_internos {

// What a purchase's posting reads of the purchase: its freight and factor figures and, for a
// posting that is its own run, also whether it is registered already, whether its type is a credit
// note, whether the company confirms purchases and the supplier's address, in one statement (each
// the value its own query gives).
struct CabeceraCompra {
    double factor = 0, fletes = 0, subtotal2 = 0;
    QVariant v_fletes;
    std::optional<bool> registrado, nota_credito, confirmar;
    std::optional<std::pair<QString, QString>> direccion;
    bool sola = false;  // read for a posting that is its own run
};

// A stock line of a purchase as its posting reads it (the columns of kColumnasLineaCompra, in order).
struct LineaCompra {
    QString codart, desc_art, nro_lote;
    double cantidad = 0, cant_alm = 0, precio = 0, total_aduana = 0, cant_pre = 0, cant_prod = 0, porc_vta = 0, precio_vta = 0;
    QVariant cod_uni, cod_aux, id_cc, id_ubicacion, fecha_vcto, cod_pre;
    int alerta = 0;
};

// What posting a purchase reads of it, read beforehand for a block of purchases
// (leer_movimientos_compras): its figures and, when its stock lines have one warehouse only (or
// none), that warehouse and its lines there.
struct CompraLeida {
    CabeceraCompra cabecera;
    std::optional<std::vector<QVariant>> almacenes;
    std::vector<LineaCompra> lineas;
};

// What a posting looks up about warehouses, locations and the company: kept for the whole batch
// while one runs (LoteMovimientos), else for the one document.
struct ConsultasPosteo {
    quint64 lote = 0;
    QHash<QString, QString> por_defecto;  // by warehouse and use
    QHash<QString, int> ids;
    QHash<int, bool> almacenes;
    QHash<QString, bool> notas_credito;  // by document type
    QHash<int, QString> nombres_ubicacion;  // by location id
    QHash<int, QString> centros_costo;      // the cost centre's description, by id
    std::optional<bool> confirmar;
    // Purchases known to have no stock movement in transaction `transaccion` of `conexion`.
    const Conexion* conexion = nullptr;
    quint64 transaccion = 0;
    QSet<QString> compras_sin_movimiento;
    // What the postings of purchases read of each, read with compras_sin_movimiento, by purchase key;
    // each taken by the first posting of its purchase.
    QHash<QString, CompraLeida> compras_leidas;
};

// ---- shared by the posting's files

// the batch's reads (inventario_documentos.cpp)
QString clave_compra(const QString& tipo_doc, const QString& numero, const QString& proveedor);
ConsultasPosteo& consultas_lote();
ConsultasPosteo* lote_de_esta_transaccion();

// what a purchase's posting reads of it (inventario_documentos.cpp)
extern const QString kColumnasCabeceraCompra;
QString consulta_cabecera_compra(const QString& tipo_doc, const QString& numero, const QString& proveedor, bool todo, bool registrado,
                                 QVariantList& v);
CabeceraCompra cabecera_de_fila(const Recordset& rs, bool todo, bool registrado, bool con_proveedor);
QString almacenes_de_compra();
extern const QString kColumnasLineaCompra;
extern const QString kLineasCompraEnAlmacen;
extern const QString kOrdenLineas;
LineaCompra linea_de_fila(const Recordset& rs, int desde);

// the purchases read beforehand for a block (inventario_documentos_compras.cpp)
std::optional<CompraLeida> compra_leida(const QString& tipo_doc, const QString& numero, const QString& proveedor);

}  // namespace morvel::inventario_documentos_internos
