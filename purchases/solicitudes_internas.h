// Internal requests: a department's request for articles out of the company's own stock
// (`enc_solicitud`, `ren_solicitud`), their save and closing, their list with the status that
// the dispatched quantities give them, the lines a department still waits for, and their
// dispatch by the warehouse as an exit (consumption or dispatch) or a transfer between
// warehouses whose exit lines name the request (`mid_sol`).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace morvel {

class Hoja;

// The warehouse form's mode, set by the request form before it opens it.
struct ModoSolicitudAlmacen {
    bool consumo = false;        // internal consumption: the exit is marked "*NO CONTABILIZA*"
    bool transferencia = false;  // a transfer: an exit and an entry
};
ModoSolicitudAlmacen& modo_solicitud_almacen();

struct RenglonSolicitud {
    int id_renglon = 0;
    QString codart, descripcion, centro_costo, obra, unidad;  // descriptions
    double cantidad = 0;
};

struct Solicitud {
    int numero = 0;  // 0: a new request
    QDate fecha;
    QString trabajador;  // worker id as typed
    int departamento = 0;
    QString comentario;
    QString status = QStringLiteral("PENDIENTE");
    QString usuario;
    QString codprov;      // kept from the stored request
    int requisicion = 0;  // kept from the stored request
    std::vector<RenglonSolicitud> renglones;
};

// Loads a stored request: true when its header (joined to its worker) exists. Its lines are read
// whether or not the header was found.
bool cargar_solicitud(int numero, Solicitud& s);
// The first refusal of the save (status, lines, cost centres, requester, department); empty when
// it may be saved.
QString comprobar_solicitud(const Solicitud& s);
// Saves the request in one transaction (header keeping its supplier code and requisition mark,
// each line with code and description); returns its number. A failing statement reaches the
// caller with nothing written.
int guardar_solicitud(const Solicitud& s);
// Deletes a stored line of a request at once, by its id (0, a line never stored, deletes nothing).
void eliminar_renglon_solicitud(int id_renglon);
void cerrar_solicitud(int numero);

struct FiltrosSolicitudes {
    QDate desde, hasta;
    QString status;        // empty: all
    int departamento = 0;  // 0: all
    QString articulo;      // empty: all
    int tipo = 0;          // 0 internal requests, -1 requisitions
};

struct FilaSolicitud {
    int numero = 0;
    QString solicitante, nombre;  // worker id and name, or (one row per line) article and description
    QDate fecha;
    double solicitado = 0, despachado = 0;
    QString status;  // derived
};
// The status a request shows: "CERRADO" stays; nothing dispatched keeps the stored status; all
// of it "PROCESADO"; part of it (or more) "EN PROCESO".
QString estado_solicitud(const QString& guardado, double solicitado, double despachado);
// The requests under the filters: one row per request (`por_solicitud`, the warehouse users, whose
// derived statuses are stored back) or one per request line.
std::vector<FilaSolicitud> listar_solicitudes(const FiltrosSolicitudes& f, bool por_solicitud);
// The sheet of requested, dispatched and pending quantities: one block, or one per group
// ("Departamento", "Artículo", "Fecha", "Trabajador").
void llenar_reporte_solicitudes(Hoja& h, const FiltrosSolicitudes& f, const QString& agrupado);

// A request line still waiting for goods.
struct PendienteSolicitud {
    QString codart, descripcion;
    double existencia = 0, saldo = 0;
    int solicitud = 0;
    QDate fecha;
    QString centro_costo;  // description
    int obra = 0;
    double costo = 0;      // the article's average cost
};
// The pending lines of a department's "PENDIENTE" and "EN PROCESO" requests, with the stock today
// in `almacen` (0: every warehouse).
std::vector<PendienteSolicitud> pendientes_departamento(int departamento, int almacen);
// The pending lines of one request (stock left at 0).
std::vector<PendienteSolicitud> pendientes_solicitud(int numero);

struct DespachoAlmacen {
    int solicitud = 0;
    int departamento = 0;
    QDate fecha;
    QString trabajador;  // the worker number as typed
    QString comentario;
    int almacen_salida = 0;
    QString ubicacion_salida;
    int almacen_entrada = 0;  // a transfer only
    QString ubicacion_entrada;
    bool consumo = false, transferencia = false;
    struct Linea {
        QString codart, descripcion, centro_costo;
        int obra = 0;
        double cantidad = 0, existencia = 0, saldo = 0, costo = 0;
    };
    std::vector<Linea> lineas;
};
// The first refusal of the dispatch (warehouses, locations, worker, quantities against stock and
// balance rounded to 5 decimals); empty when it may be saved. Only an empty worker box is
// refused: a worker number is stored as typed, whatever worker it names, and a text that is no
// whole number fails the save (guardar_despacho_solicitud). `control`, when given, receives the
// name of the form's control the refusal is about.
QString comprobar_despacho(const DespachoAlmacen& d, QString* control = nullptr);
struct ResultadoDespacho {
    int salida = 0, entrada = 0;
};
// Writes the exit (and for a transfer the entry, both linked) in one transaction; the exit lines
// carry the request number, the entry lines none. Failures reach the caller with nothing written
// (a worker box that holds no whole number: ErrorBD(texto_tipos_no_coinciden())).
ResultadoDespacho guardar_despacho_solicitud(const DespachoAlmacen& d);

}  // namespace morvel
