// Dispatch logistics of warehouse orders (stock-exit movements): the history rows, the clerk
// assignment, the dispatch change, drivers, dispatch tables, the pre-dispatch of an order and
// the transport guides. Forms call these; each write of several rows is one unit of work.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <stdexcept>
#include <vector>

namespace morvel {

struct DocumentoGuia;

// A value refused before anything is written; its text is the message for the user.
class RechazoLogistica : public std::runtime_error {
public:
    explicit RechazoLogistica(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// "YYYYMMDDHHMMSS" of a moment (24-hour clock, leading zeros kept).
QString momento_logistica(const QDateTime& momento);

// Appends one history row of the order through registrarLogistica, with the user's name and the
// present moment. Nothing when the company's logistics switch is off. Errors reach the caller.
void registrar_logistica_movimiento(int id_mov, int id_alm, const QString& tipo, const QString& codigo,
                                    const QString& status);

// Installs registrar_logistica_movimiento as the stock engine's hook, so every saved movement
// header leaves its "PENDIENTE" row inside the movement's own transaction.
void instalar_registro_logistica();

// The supplier code of a transport entry ("code | name"): the text before the first "|", trimmed.
QString codigo_transporte(const QString& entrada);
// The parts of a driver entry ("code/name/plate/vehicle[/telephone]").
QStringList partes_chofer(const QString& entrada);
// "Tipo Corto", "Tipo Largo" or "" for an order type.
QString texto_tipo_pedido(int tipo);

// Refuses (RechazoLogistica) a text longer than its column.
void comprobar_largo(const QString& texto, int largo, const QString& campo);

struct DatosChoferPedido {
    QString cedula, nombre, placa, vehiculo;
};

// Assignment of a clerk: the order becomes "ASIGNADO" with clerk, type, driver, transport and
// priority, and its history gets an "ASIGNADO" row, together.
struct AsignacionPedido {
    int id_mov = 0;
    int id_alm = 0;
    QString tipo_almacenista;
    QString codigo_almacenista;
    int tipo_pedido = 0;
    DatosChoferPedido chofer;
    QString transporte;  // supplier code, "" for none
    int prioridad = 0;
};
void asignar_almacenista(const AsignacionPedido& a);

// Dispatch change: dispatch status, driver, transport and print mark, and a history row with the
// new status carrying the order's clerk, together.
struct CambioDespacho {
    int id_mov = 0;
    int id_alm = 0;
    QString status;
    DatosChoferPedido chofer;
    QString transporte;
    int imprimir = 0;
    QString tipo_almacenista;
    QString codigo_almacenista;
};
void cambiar_despacho(const CambioDespacho& c);

// Pre-dispatch of an order: stores the seven pre-dispatch values of the hand-over in the order.
void guardar_predespacho(int id_mov, int id_alm);

// Drivers (`chofer`): a new one when `id` is 0, else the row `id` changed. Returns the id.
struct Chofer {
    int id = 0;
    QString codigo, nombre, vehiculo, placa, status = QStringLiteral("Activo"), telefono;
    bool externo = false;
};
int guardar_chofer(const Chofer& c);

// Dispatch tables (`mesas`): the row of that number changed, or inserted when there is none.
void guardar_mesa(int id, const QString& descripcion, const QString& ubicacion);
void eliminar_mesa(int id);

// Transport guides.
// The statement that reads a saved guide back (one value: the guide number): every movement
// column, the client's name and the transport company's data.
QString consultar_guia_transporte();
// The next free guide number (highest stored plus one, 1 when none).
int sigGuia();
struct DatosGuia {
    int numero = 0;  // 0: a new guide, numbered when it is saved
    QDate fecha;
    QString cedula, nombre, placa, vehiculo, telefono;
};
// Writes the guide on every document in one unit of work; a new guide takes its number inside
// it, under the lock that serialises guide numbers. Returns the number.
int guardar_guia(const DatosGuia& g, const std::vector<DocumentoGuia>& documentos);
// Takes a document out of its guide and writes the audit row.
void liberar_documento_guia(const DocumentoGuia& d, const QString& modulo);

}  // namespace morvel
