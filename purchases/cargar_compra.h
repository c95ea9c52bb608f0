// Reading a stored purchase document back (header, lines, customs charges) and deleting one.
#pragma once

#include "purchases/documento_compra.h"

#include <QDate>
#include <QString>
#include <optional>

class QObject;

namespace morvel {

// The stored document of the key, or nullopt when there is none. Errors reach the caller.
std::optional<DocumentoCompra> cargar_compra(const QString& tipo, const QString& numero, const QString& proveedor);
// Its pieces: the header with the supplier's name (nullopt when there is none) and the lines in
// id_renglon order. Errors reach the caller.
std::optional<EncabezadoCompra> leer_encabezado_compra_guardada(const QString& tipo, const QString& numero, const QString& proveedor);
std::vector<RenglonCompra> leer_renglones_compra_guardada(const QString& tipo, const QString& numero, const QString& proveedor);

// The customs services in sa_id order, each with the document's stored charge when it has
// one (amount 0 and the catalogue's percentage otherwise). Errors reach the caller.
std::vector<CargoAduana> cargar_cargos_aduana(const QString& tipo, const QString& numero, const QString& proveedor);

// The purchase documents of the supplier made from the given order ("type number" and a line
// break each). Errors reach the caller.
QString validar_despacho(const QString& tipo, const QString& numero, const QString& proveedor);

// True when a payment that is not annulled names the purchase document (its lines would be left
// naming a document that no longer exists). Errors reach the caller.
// The first payment of an order with an advance, as the form shows it ("Comprobante Egreso # ..."),
// or an empty text when it has none.
QString primer_pago_compra(const QString& tipo, const QString& numero, const QString& proveedor);

bool tiene_pagos_vigentes_compra(const QString& tipo, const QString& numero, const QString& proveedor);

// What the purchase form shows of the document to delete: its checks and audit rows read these.
struct CompraMostrada {
    QString status, nombre, nro_comp_islr, nro_comp_iva;
    double total = 0;
    QDate fecha_declaracion;
};

struct OpcionesEliminarCompra {
    QString titulo_formulario = QStringLiteral("Compras");
    QString concepto_islr, concepto_iva;  // texts of the concept combos, for the audit rows
    const QObject* formulario = nullptr;
    // The form's boxes (status, total, vouchers, declaration date, supplier name) in place of the
    // stored row's; a key that names no stored row is then judged by them too.
    std::optional<CompraMostrada> mostrada;
};

// Deletes (annuls) the stored document after its checks and questions: its stock movements
// are annulled with zero quantities, its weighbridge movements released, the documents that
// pointed at it reopened, its IGTF rows deleted, all in one transaction with its audit rows.
// A document with recorded payments is refused. Returns true when it was deleted; a refusal
// or failure has been shown, `mensaje` tells it.
bool eliminar_compra(const QString& tipo, const QString& numero, const QString& proveedor,
                     const OpcionesEliminarCompra& op, QString* mensaje = nullptr);

}  // namespace morvel
