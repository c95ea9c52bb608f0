// Supplier requisitions: the articles and quantities asked of one supplier from a requisition,
// stored as an enc_solicitud header naming the supplier (ens_codprov) and the requisition
// (ens_req) with its ren_solicitud lines; the proposal of articles, the save and the annulment,
// the printout sheet, the digital requisition address, the lines handed to a purchase order, and
// the list of supplier requisitions with their derived status.
#pragma once

#include "core/traspaso.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class QObject;

namespace morvel {

class Hoja;

// The supplier record handed to the supplier requisition form: seven fields joined by ";".
struct ProveedorRequisicion {
    QString codprov, tipo, rif, nombre, direccion, telefonos, comentario;
    static ProveedorRequisicion desde_texto(const QString& texto);
    QString texto() const;
};
// True when the record names no supplier (it starts ";;;;;").
bool registro_sin_proveedor(const QString& texto);

enum class VistaPropuesta { Requisicion = 0, Comprados, TipoArticulos, Clasificacion, Todos };
QStringList nombres_vistas_propuesta();

struct LineaReqProveedor {
    QString codigo;
    QString descripcion;
    QString unidad;       // unit name
    double cantidad = 0;
    int id_renglon = 0;   // 0: not stored
    bool sel = true;
    int fila = 0;         // the grid row it stands on, counted from 1 (0: its place in the list)
};

struct CargaReqProveedor {
    bool guardada = false;  // lines of a stored supplier requisition (else proposals)
    int id = 0;
    QString comentario;
    QString status;
    QDate fecha;
    std::vector<LineaReqProveedor> lineas;
};
// The requisition's quantity of an article; 0 when it has none.
double cantidad_requisicion(const QString& articulo, int requisicion);
// The lines of the supplier's supplier requisitions (not annulled) from the requisition; when
// there is none, the articles the view proposes. `articulos` null: no requisition view has been
// built (the bought articles are then proposed without restriction, the other views propose none).
CargaReqProveedor cargar_requisicion_proveedor(const QString& codprov, int requisicion, VistaPropuesta vista,
                                               const QStringList* articulos);

struct GuardarReqProveedor {
    int id = 0;  // 0: a new header
    QDate fecha;
    QString comentario;
    QString codprov;
    QString nombre_proveedor;  // for the audit row
    int requisicion = 0;
    std::vector<LineaReqProveedor> lineas;  // the ticked lines are stored
};
// Saves in one transaction: the header (a new number that no other workstation takes), the
// replacement of every line by the ticked ones, the requisition's lines of those articles set
// "EN PROCESO", and the audit row. Returns the header's number; on a failure (ErrorBD reaches the
// caller) the stored supplier requisition stays as it was. A ticked line whose article does not
// exist is refused first (CodigoNoValido); the supplier code is stored as given.
int guardar_requisicion_proveedor(const GuardarReqProveedor& d, const QObject* formulario);
// Sets the header "ANULADO" and its lines' quantities to 0, with the audit row, in one transaction.
void anular_requisicion_proveedor(int id, int requisicion, const QString& nombre_proveedor, const QObject* formulario);

// ---- printout, digital requisition, purchase order
struct DatosHojaRequisicion {
    int id = 0;
    QDate fecha;
    ProveedorRequisicion proveedor;
    QString comentario;
    std::vector<LineaReqProveedor> lineas;  // every line with code and description is printed
};
// Writes the printout sheet; returns the row of its last line (the row count before the totals).
int preparar_hoja_requisicion(Hoja& h, const DatosHojaRequisicion& d);
// A number as the digital requisition sends it: a blank (or "-"), a point for decimals, no
// thousands and no trailing zeros (" 12.5").
QString texto_numero_envio(double valor);
// The web address that e-mails requisitions: the setting Pavlond / RequisicionDigital / Servidor.
QString servidor_requisicion_digital();
// The address of the digital requisition for the sheet written by preparar_hoja_requisicion
// (lines in rows 13 to `ultima_fila`); empty when no row gives a line.
QString direccion_requisicion_digital(const QString& servidor, const Hoja& h, int ultima_fila, const QString& email_usuario,
                                      const QString& email_proveedor, const QString& numero, const QString& comentario);
// The lines of the stored supplier requisition whose article is in `marcados`, as the purchase
// form takes them (last purchase price, IVA of the article's letter at `fecha`, the article's unit,
// warehouse, purchase account and multiple), in database order.
std::vector<RenglonDocumento> renglones_orden_compra(int id, const QSet<QString>& marcados, const QDate& fecha);

// ---- list of supplier requisitions
struct FiltrosReqProveedor {
    QString codprov;
    QString status;  // empty: every status
    QDate desde, hasta;
};
struct FilaReqProveedor {
    int numero = 0;
    QString codprov;
    QString nombre;
    QDate fecha;
    double solicitado = 0;
    double comprado = 0;
    QString status;
    int requisicion = 0;
    QString proveedor;  // the supplier record for the supplier requisition form
};
// "CERRADO" stays; nothing bought keeps the stored status; all bought "PROCESADO"; else "EN PROCESO".
QString estado_requisicion_proveedor(const QString& guardado, double solicitado, double comprado);
// The supplier requisitions under the filters with their bought quantities; the derived status is
// stored on each listed header.
std::vector<FilaReqProveedor> listar_requisiciones_proveedor(const FiltrosReqProveedor& f);
// The sheet of the listed supplier requisitions' lines with a totals row.
void preparar_reporte_requisiciones_proveedor(Hoja& h, const FiltrosReqProveedor& f, const QDate& hoy);

}  // namespace morvel
