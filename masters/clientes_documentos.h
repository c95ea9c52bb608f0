// The documents of a client or supplier as the master forms list them, the client's quote sheet,
// the text handed to the quote form, and the products offered for invoicing from the client form.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

class QTableWidget;
class QTreeWidget;

namespace morvel {

class Hoja;

// One row of the "Documentos" list: type, number, issue, due date, status and "CONTADO" or "CREDITO".
struct DocumentoLista {
    QString tipo_doc, numero, emision, vence, status;
    bool contado = false;
};

// Sales documents in which the client is the buyer or the patient (database order).
std::vector<DocumentoLista> documentos_cliente(const QString& tipo, const QString& codigo);
// Purchase documents of the supplier, oldest first.
std::vector<DocumentoLista> documentos_proveedor(const QString& codprov);
// Fills the list (columns "Tipo", "Número", "Emisión", "Vence", "Status", "Pago").
void llenar_lista_documentos(QTreeWidget* lista, const std::vector<DocumentoLista>& documentos);

// The change-log grid of a client or supplier: every column of `tabla_log` (log_clientes or
// log_proveedor) and `hora`, the time of the change; the rows whose `campo_interno` equals
// `interno` when that is not empty, else whose `codigo` and `tipo` are the identity; ordered by
// the time of the change, newest first when `recientes_primero`. Read-only. A failure leaves the
// grid empty and reaches the caller.
void llenar_log_socio(QTableWidget* grid, const QString& tabla_log, const QString& campo_interno, const QString& tipo,
                      const QString& codigo, const QString& interno, bool recientes_primero);

// The quote sheet of a client: five heading rows, then six rows per quote, newest first; `estado`
// empty lists every status.
void cargar_cotizaciones(Hoja& hoja, const QString& tipo, const QString& codigo, const QString& razon,
                         const QString& estado);

// The eleven ";"-terminated fields handed to the quote form.
QString texto_agenda_cliente(const QStringList& datos_cliente, const QDate& fecha, const QDate& vence,
                             const QString& numero);

// A product offered for invoicing.
struct RenglonFacturar {
    QString codigo, descripcion;
    double cantidad = 0, precio = 0, porc_iva = 0;
    QString letra_iva;
    QVariant cod_uni, cod_aux, tipoart;
};
// The lines of the client's fiscal invoice of that number (its last one when the number is 0 or less).
std::vector<RenglonFacturar> renglones_ultima_factura(const QString& tipo, const QString& codigo, long numero);
// The products the client bought most, each with quantity 1, the rate in force today and the price
// of its last fiscal sale to the client; at most `tope` of them when `tope` is 1 or more.
std::vector<RenglonFacturar> renglones_mas_comprados(const QString& tipo, const QString& codigo, int tope);

}  // namespace morvel
