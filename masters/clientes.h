// The client record (`clientes`): reading it, the save with its change-log copy, contacts and
// delivery addresses in one transaction, the deletion, the internal codes and the rights the
// client and supplier forms ask for.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

class QObject;
class QTreeWidget;

namespace morvel {

// An address as stored: each line break becomes one blank.
QString una_linea(QString s);

class Conexion;

// The text of a code box, and of the first row of the contact and address lists, for a record
// not yet stored. Never stored as a code.
inline const QString kNuevo = QStringLiteral("(Nuevo)");
inline const QString kMenuClientes = QStringLiteral("04.003");
inline const QString kCamposObligatorios = QStringLiteral("Los campos en Azules son obligatorios ");
inline const QString kCodigoClienteExiste = QStringLiteral("Código del cliente ya existe ");

// The payment modes, by their stored position from 0.
QStringList formas_pago_cliente();

// True when the box reads "(Nuevo)" (blanks ignored) or is empty.
bool es_codigo_nuevo(const QString& texto);

// A "V" number shorter than nine characters that is a number, with leading zeros to nine digits;
// any other number unchanged.
QString rellenar_cedula(const QString& tipo, const QString& numero);

// The user's rights on a master form's menu code: false, after showing "No posee los
// suficientes permisos para realizar esta operación", when the user is read-only there or lacks
// the right of `clase` (1 include, 2 modify, 3 delete).
bool permiso_maestro(const QString& menu, int clase);

// The values of a client as the form gives them (already converted; Null where nothing is chosen).
struct DatosCliente {
    QString tipo, codigo, codcli;
    QString nombre, razonsocial, tel1, tel2, direccion, email;
    QString nro_casa;      // the box's text: blank gives 0, otherwise it must be a whole number
    QVariant tipo_pro;     // position of the payment mode, Null for none
    bool juridico = false;
    QString cc_cxc;
    QVariant id_iva, cod_pro, cod_zona, id_trab, cod_div, cod_edo, cod_ciu, cla_id, cod_med;
    QDate fec_ncto;
    QString descuento = QStringLiteral("0");  // the box's text: the save reads it as a number or fails
    bool inactivo = false;
    QString licencia, registro;
    int sel_precio = 1;
    bool paciente = false;
    int edad = 0;
    int credito = 0;       // the form reads it once the save's rights have passed (dias_credito_cliente)
    QString dircobro, notas, observacion;
    bool prospecto = false;
};

// True when the required fields hold text (blanks count as text): number, contact, legal name,
// address and type letter, and a profession is chosen.
bool validar_cliente(const DatosCliente& d);
// The captions of the required fields that are missing, in the form's order ("Tipo", "Rif/Cédula",
// "Contacto", "Razón Social", "Dirección", "Profesión").
QStringList campos_faltantes_cliente(const DatosCliente& d);

// One delivery address of the list (id 0: added on screen, not stored yet).
struct DireccionCliente {
    int id = 0;
    QString texto;
};

// What the save writes besides the record: the delivery addresses and contacts as the lists hold
// them after their "(Nuevo)" row (a row removed with the Delete key was deleted at once).
struct DetallesCliente {
    std::vector<DireccionCliente> direcciones;
    QTreeWidget* contactos = nullptr;
};

// The client with that internal code (when not empty) or that identity; nullopt when none.
// Database errors reach the caller.
std::optional<QVariantMap> leer_cliente(const QString& tipo, const QString& codigo, const QString& codcli);

// "" when no client has the internal code, else that client's code, type letter, number and legal
// name joined by single blanks.
QString validar_cod_cliente(const QString& codcli);
// The same description for the client of that identity ("" when none).
QString describir_cliente(const QString& tipo, const QString& codigo);
// The internal client code (codcli) of the client whose identity is `codigo` (of type `tipo`
// when given), as the client form hands a client back; empty when none. Errors reach the caller.
QString codigo_interno_cliente(const QString& tipo, const QString& codigo);

// The next internal client code of the current database (or of the named database on the same
// server) as eight digits with leading zeros.
QString siguiente_codcli(const QString& base = {});

// Credit days as the client's box writes them: the number of the text (read whole in the regional
// form, leer_numero_regional) as a whole-number column stores a number, halves away from zero
// ("2,5" gives 3); 0 for a text that writes no number. A number beyond a whole number's range
// fails with ErrorBD(texto_desbordamiento()).
int dias_credito_cliente(const QString& texto);

// The save of the client form. Checks the rights, asks the supervisor key where the company
// requires it for a change, checks the required fields, and writes the record in one transaction:
// the row of the client's identity is updated when there is one (also while the form enters a
// new client, `nuevo`, which changes nothing here), else inserted with its internal code; then the
// change-log copy, the audit row, the contacts and the delivery addresses. True when saved:
// d.codcli then holds the stored internal code. False after a message: nothing is written, except
// the supervisor's authorisation row. `al_leer`, when given, runs once the rights and the key
// have passed and before the required fields are checked: the form reads its credit days there
// (a failure it throws ends the save with its warning). A discount or premises number that is no
// number ends the save with the type-mismatch warning.
bool guardar_cliente(DatosCliente& d, const DetallesCliente& det, bool nuevo, const QString& titulo,
                     const QObject* formulario, const std::function<void(DatosCliente&)>& al_leer = {});

// Deletes the client of that identity with its audit row; false after a message.
bool eliminar_cliente(const QString& tipo, const QString& codigo, const QString& titulo, const QObject* formulario);

// Delivery addresses of a client, in the database's order.
std::vector<DireccionCliente> leer_direcciones(const QString& tipo, const QString& codigo);
// Deletes the stored address `id` (0, a row not yet stored, deletes nothing) and then removes row
// `fila` from the list; nothing for row 1 ("(Nuevo)"). Database errors reach the caller, with the
// list unchanged.
void eliminar_direccion_cliente(QTreeWidget* lista, int id, int fila);

// The change-log copy: inserts into `log` every column of the row(s) of `tabla` chosen by
// `condicion` (with its values), followed by the user's name, the workstation address and the
// database's current date and time. Columns are matched by name. Database errors reach the caller.
void copiar_a_log(const QString& tabla, const QString& log, const QString& condicion, const QVariantList& valores);

// The value of a check box as stored: -1 ticked, 0 not (the dialect's true value).
int bandera(bool marcada);

// Shows the warning box with the description of a database error or other failure.
void avisar_error(const std::exception& e);

}  // namespace morvel
