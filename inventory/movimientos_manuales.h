// Stock movements entered by hand ("Movimientos de Inventarios"): saving a movement with its
// lines, confirming, annulling, deleting and excluding it from accounting, correcting its date
// and driver, and the lookups of the movement form. The movement is named by its number, its
// warehouse and its direction (1 entry, -1 exit); the writers of inventory/movimientos.h do the
// writing, so the average cost and the stored stock stay theirs.
//
// Every action that writes several rows runs in one transaction: on a failure nothing of it
// remains and the failure (ErrorBD) reaches the caller. Annulling, deleting, confirming and
// redating rewrite the stored stock (articulos.existencia) of the articles the movement carries.
#pragma once

#include "core/rutinas/codigos_requeridos.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <vector>

namespace morvel {

// The caption of the movement form, which the audit texts carry.
inline const char* const kTituloMovimientos = "Movimientos de Inventarios";

// One line of a movement as the form's grid holds it.
struct LineaMovimiento {
    int mid_id = 0;  // 0: a line not saved yet
    QString codigo;
    QString descripcion;
    QString ubicacion;     // the location's description
    QString centro_costo;  // the cost centre's description
    double cantidad = 0;
    double existencia = 0;  // shown only
    double costo = 0;
    QString lote;
    QVariant vencimiento;  // QDate or Null
    int alerta = 0;
    int solicitud = 0;  // internal request (0 none)
    int obra = 0;       // works (0 none)
    QString cuenta_compra;  // the article's purchase account (choices of the cost-centre cell)
    double total() const { return cantidad * costo; }
};

// A movement as the form holds it.
struct MovimientoManual {
    int mi_id = 0;  // 0: a new movement
    int almacen = 0;
    int signo = 0;  // 1 entry, -1 exit
    QDate fecha;
    int clasificacion = 0;  // requester kind: 0 worker, 1 client, 2 supplier
    QString solicitante;    // worker id; client "type code"; supplier code
    QString tipo_doc;
    QString numero_doc;
    QString comentario;
    int salida = 0;  // exit kind: 0 none, 1 Factura, 2 Retiro, 3 AutoConsumo, 4 Transferencia, 5 Salida
    QVariant dpto;
    QVariant chofer;
    QVariant vehiculo;
    std::vector<LineaMovimiento> lineas;
};

// The header of a saved movement as the form shows it.
struct EncabezadoCargado {
    bool existe = false;
    int mi_id = 0;
    int almacen = 0;
    int signo = 0;
    QDate fecha;
    int clasificacion = 0;
    int salida = 0;
    QString solicitante;
    QString nombre_solicitante;
    bool solicitante_tercero = false;  // the requester is a supplier or a client
    QString tipo_doc;
    QString numero_doc;
    QVariant dpto, vehiculo, chofer;
    QString estado;   // mi_status
    QString estado2;  // mi_status2
    QString comentario;
    bool confirmado = false;
    bool devolucion = false;
    int id_relacionado = 0;
    int almacen_relacionado = 0;
    // The text of the status label: the status, then " / " and the second status when not blank.
    QString texto_estado() const;
};

// The header of movement `mi_id` of warehouse `almacen` (any direction); existe false when none.
EncabezadoCargado leer_encabezado_movimiento(int mi_id, int almacen);
// Its lines of direction `signo`, each with the confirmed stock of the article in the warehouse
// up to `fecha` (0 in a warehouse of type 2; asked again by existencia_articulo_a_fecha when 0).
std::vector<LineaMovimiento> leer_lineas_movimiento(int mi_id, int almacen, int signo, const QDate& fecha);

// The lines of another movement copied as new lines (ids 0), with the document it names.
struct CopiaMovimiento {
    QString tipo_doc;
    QString numero_doc;  // mi_nro_fv followed by mi_nro_fc
    std::vector<LineaMovimiento> lineas;
};
CopiaMovimiento copiar_movimiento(int mi_id, int almacen);

// One line dispatched from a department's internal requests: the dispatch dialog (FrmDesSol)
// hands them to the stock movement form in retenciones_documento(), followed by one empty record.
struct DespachoSolicitud {
    QString articulo;
    QString descripcion;
    double cantidad = 0;
    int solicitud = 0;     // ens_id of the request
    int departamento = 0;  // dpt_id
};
std::vector<DespachoSolicitud>& retenciones_documento();

// ---- article entry on a line
// Fills the line from the article `codigo`: code, description, purchase account, quantity 1,
// the average cost at the date over all warehouses (fallback: pro_costo, else precio, else
// ult_costo) and the stock in the warehouse at the date as the number mask shows it. False
// when no such article exists (the line is left as it was). Errors reach the caller.
bool linea_de_articulo(const QString& codigo, const QDate& fecha, int almacen, LineaMovimiento& l);
// The choices of a line's location cell (the warehouse's locations, after an empty choice) and
// of its cost-centre cell (the cost centres linked to the account, after an empty choice).
QStringList ubicaciones_de_almacen(int almacen);
QStringList centros_costo_de_cuenta(const QString& cuenta);

// ---- saving
// The checks that read the database before a save: the closings of the date and the posting
// of the movement. Returns the message to show, or an empty text.
QString comprobar_fecha_movimiento(const QDate& fecha);
// Another warehouse's movement that already carries the document: "" when none, else the date
// ("DD/MM/YYYY") of the first one found. clasificacion 1 compares mi_nro_fv, 2 mi_nro_fc.
QString movimiento_con_documento(const QString& tipo_doc, const QString& numero, int clasificacion, int mi_id, int almacen);
// Writes the header and every line in one transaction with the audit row ("Registró" or
// "Modificó"); returns the movement's number. The lines must all carry an article.
int guardar_movimiento_manual(const MovimientoManual& m);
// What guardar_movimiento_manual requires before it writes (else it throws CodigoNoValido): a
// warehouse that exists ("Debe seleccionar una almacén", "El almacén "X" no existe": the lines of
// another would never count in stock) and an article code on every line ("Debe colocar productos
// para poder procesar el movimiento"); the refusal names the form's box (cmbAlmacen,
// GridInventario). The requester and the lines' articles are written as given.
CodigoRechazado revisar_codigos_movimiento(const MovimientoManual& m);

// ---- actions on a saved movement
// "PROCESADO" and confirmed; the stock of its articles is rewritten; audit "Confirmó".
void confirmar_movimiento(int mi_id, int almacen, int signo);
// True when the movement is already confirmed.
bool movimiento_confirmado(int mi_id, int almacen, int signo);
// Annuls the movement and its linked halves (status, date, reason, quantities and prices 0),
// frees its labour records and reopens its internal requests; `texto_almacen` is the
// warehouse's name for the audit row. An empty reason becomes "No especifico el motivo de la
// anulación". The movement named by the movement's own link is annulled, then every movement
// whose link names it, each with an audit row: the other half of a transfer, named both ways,
// is annulled twice and has two audit rows. The stored stock and average cost of their articles
// follow.
void anular_movimiento(int mi_id, int almacen, int signo, const QString& motivo, const QString& texto_almacen);
// The stored stock of the articles these movements' lines carry (number, warehouse, direction),
// and the average cost of those of entry lines, brought in line with the movements that still
// count: for a caller that annuls them through anular_movimientos.
void actualizar_articulos_de_movimientos(const std::vector<std::array<int, 3>>& movimientos);
// Deletes the movement and its linked halves with their lines and logistics records.
void eliminar_movimiento(int mi_id, int almacen, int signo, const QString& texto_almacen);
// Marks the movement "*NO CONTABILIZA*" after the audit row naming the supervisor; neither the
// closings nor a posting are looked at.
void excluir_movimiento_contabilidad(int mi_id, int almacen, int signo, const QString& supervisor, const QDate& fecha);
// A new date for a saved movement, whatever the administrative closings of either date; the
// stored stock of its articles follows. No audit row.
void cambiar_fecha_movimiento(int mi_id, int almacen, int signo, const QDate& nueva);
// A new driver for a saved movement.
void cambiar_chofer_movimiento(int mi_id, int almacen, int signo, int id_chofer);
// Deletes one saved line of an unconfirmed movement at once (refused on a confirmed one).
void eliminar_linea_movimiento(int mid_id, int mi_id, int almacen, int signo);

// Rewrites the stored stock (articulos.existencia) of an article: its total stock today.
void actualizar_existencia_articulo(const QString& codigo);
// Rewrites an article's average cost (articulos.pro_costo) as the one in force after its latest
// entry that still counts (the one a new entry would start from); with none left it stays.
void restablecer_costo_promedio(const QString& codigo);

// ---- requester lookups
// The one worker that the text names: a number is an id; another text matches by its piece
// before the first blank (as typed: empty when it begins with a blank) the name or surname of
// exactly one worker. 0 when none, or when several match.
int validar_trabajador(const QString& texto);
// The requester's name for the kind (0 worker, 1 client "type code", 2 supplier).
QString nombre_solicitante(int clasificacion, const QString& codigo);

}  // namespace morvel
