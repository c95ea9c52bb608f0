// The doctors of the clinic line (table `medico`) with their consulting rooms (`med_cli`), the
// doctor made client or supplier, and what the doctors' list reads of their sales documents.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class QObject;

namespace morvel {

class Hoja;

struct Medico {
    int id = 0;
    QString tipo = QStringLiteral("V");
    QString codigo;
    QString nombre;
    QString tel1, tel2;
    QString email;
    QString direccion;
    int especialidad = 0;  // pro_id of `profesion`
};

struct Consultorio {
    int id = 0;  // cli_id; 0 for a room added on screen
    QString nombre;
    QString telefono;
    QString horario;
};

// The highest med_id plus 1 ("1" for an empty table).
QString siguiente_medico();

// The doctor whose med_id is `id` or whose type and number are those given (the first row).
std::optional<Medico> buscar_medico(int id, const QString& tipo, const QString& codigo);
std::vector<Consultorio> consultorios_medico(int id);

// Writes the doctor (an update when m.id > 0, else an insert with a new id taken inside the
// transaction) and its rooms (update by id, insert when no row matched, with the audit row
// "Actualizó la consulta de la clinica <name>"), all in one transaction. Sets m.id and the new
// rooms' ids. Errors reach the caller and nothing is written.
void guardar_medico(Medico& m, std::vector<Consultorio>& consultorios);
void eliminar_medico(int id);
void eliminar_consultorio(int id);

// The doctor made a client or a supplier: false when one with the same type and number exists.
bool registrar_medico_cliente(const Medico& m);
bool registrar_medico_proveedor(const Medico& m);

// The date of the last payment received for a sales document, "DD/MM/YYYY", or "-"; a read that
// fails shows its warning and gives an empty text.
QString ult_pago(const QString& tipo, const QString& numero);

// One sales document of a doctor as the doctors' list shows it.
struct DocumentoMedico {
    QDate fecha;
    QString tipo_doc;
    QString numero;
    QString status;
    QString ultimo_pago;
    double total = 0;
    double saldo = 0;  // total less withholdings and collections
};
std::vector<DocumentoMedico> documentos_medico(int medico, const QString& tipo_doc);

// The articles report of a doctor on the sheet (heading, one block per article).
void llenar_articulos_medico(Hoja& hoja, int medico, const QString& nombre);

}  // namespace morvel
