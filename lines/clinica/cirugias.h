// The clinic's surgeries (table `cirugia`): the record, its statuses and its changes, the planner's
// selection, the quote's lines, invoice and materials, and the printed schedule.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariantList>
#include <optional>
#include <vector>

namespace morvel {

class Hoja;

struct Cirugia {
    int id = 0;
    QDate fecha;  // null: no date
    QTime hora;
    QString tipo;     // patient's type letter
    QString cliente;  // patient's client code
    QString descripcion;
    QString lugar;
    QString instrumentista;
    int medico = 0;
    QString proveedor;
    QString presupuesto_tipo;
    int presupuesto_numero = 0;
    QString observacion;
    QString status = QStringLiteral("PENDIENTE");
    QTime hora_realizada;  // null until processed
    // Read with the record.
    QString paciente_nombre, medico_nombre, proveedor_nombre;
};

// The statuses, in the order of the surgery form's list.
QStringList estados_cirugia();

// The surgery with its patient, doctor and supplier (nullopt when any of them is missing).
std::optional<Cirugia> cargar_cirugia(int id);
// The warning that refuses saving the surgery, or "" when it may be saved.
QString validar_cirugia(const Cirugia& c, const QString& medico_texto, const QString& presupuesto_texto);
// Inserts (id 0) or rewrites the surgery; the performed time is never touched here.
void guardar_cirugia(const Cirugia& c);
// Annul ("ANULADO"), delete, and process ("REALIZADA" at the time given).
void anular_cirugia(int id);
void eliminar_cirugia(int id);
void procesar_cirugia(int id, const QTime& hora);
// True for the statuses that may still be annulled or processed.
bool cirugia_modificable(const QString& status);
// "HH:MM" (also "H:MM" and "HH:MM:SS") as a time; an invalid time for anything else.
QTime leer_hora_cirugia(const QString& texto);

// The planner's selection.
struct FiltroCirugias {
    QString status;  // "" or "(Seleccione)": pending and re-programmed ones, and every one of the period
    QDate desde, hasta;
};
std::vector<Cirugia> seleccion_cirugias(const FiltroCirugias& f, bool ordenar_por_fecha);

// The quote's invoice: the sales document made from it (not annulled), "N/A" and 0 when none.
struct FacturaPresupuesto {
    QString documento = QStringLiteral("N/A");
    double total = 0;
};
FacturaPresupuesto buscar_factura_presupuesto(const QString& tipo, int numero);
// Column "Factura" of the schedule: type, number, a line break and the total in the amount mask
// (any status counts), or "N/A" and zero.
QString buscar_factura(const QString& tipo, const QString& numero);

// One line of the quote or of its materials.
struct LineaCirugia {
    QString codigo, descripcion;
    double cantidad = 0, precio = 0, iva = 0;
    double total() const { return cantidad * precio * (1 + iva / 100); }
};
std::vector<LineaCirugia> renglones_presupuesto(const QString& tipo, int numero);
std::vector<LineaCirugia> materiales_cirugia(const QString& tipo, int numero);

// The schedule "Cronograma de Cirugías" of the selection on the sheet.
void llenar_cronograma(Hoja& hoja, const FiltroCirugias& f);

}  // namespace morvel
