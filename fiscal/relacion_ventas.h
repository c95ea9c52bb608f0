// The daily sales relation: a day's sales of one document type entered line by line against
// their fiscal numbers, stored as sales documents, and the day's listing.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

class Hoja;

// One line of the relation (one article line of a document), as its list shows it.
struct LineaRelacion {
    QString tipo_doc;      // 1 "TD"
    QString numero;        // 2 "Nro. Fact"
    QString numcontrol;    // 3 "Nro. Cont."
    QString codcli;        // 4 "Cliente"
    QString codart;        // 5 "Producto"
    QString desc_art;      // 6 "Descripción"
    QString cantidad;      // 7
    QString precio;        // 8 formatted with formato_numero
    QString tipo_iva;      // 9
    QString porc_iva;      // 10
    QString subtotal;      // 11 formatted
    QString total;         // 12 formatted
    QDate fecha_vence;     // 13
    QString piva;          // 14 "iporc_iva"
    QString exento;        // 15 "iexcento"
    QString tipo;          // 16 client type
    QString nombre;        // 17
    QString direccion;     // 18
    QString nro_fact_z;    // 19
    QString nro_maquina;   // 20
    int id_renglon = 0;    // 21

    QStringList columnas() const;                       // the 21 texts of the list
    static LineaRelacion de_columnas(const QStringList& c);
};

// Every line of the documents of the type issued on the day, ordered by type, number and
// issue date. Database errors reach the caller.
std::vector<LineaRelacion> cargar_relacion_ventas(const QString& tipo, const QDate& dia);

// The line amounts: round(quantity × price, 2) and round((percentage/100 + 1) × quantity × price, 2).
double subtotal_linea_relacion(double cantidad, double precio);
double total_linea_relacion(double cantidad, double precio, double porcentaje);

// Why the relation cannot be saved on that day (rights, closed periods, an empty list); empty
// text when it can.
QString verificar_relacion_ventas(const QDate& dia, bool lista_vacia);

// Writes the relation in one transaction: each line's header (a stored header keeps every
// column the relation does not hold, and its Z number when `nro_z` is empty) and its line (a
// stored line moves to the document its number names), the totals of every document touched
// recalculated from its lines, the audit row "Registró " + `titulo`. A failure rolls everything
// back and reaches the caller (ErrorBD).
void guardar_relacion_ventas(const std::vector<LineaRelacion>& lineas, const QDate& dia, const QString& nro_z,
                             const QString& titulo);

// Deletes a stored document of the relation with its lines and IGTF rows, whatever its rights,
// period, collections, stock or posting. True when a stored document was deleted; false when it
// exists only in the list. Database errors reach the caller.
bool eliminar_documento_relacion(const QString& tipo, const QString& numero);

// The day's listing "RESUMEN DE PRESUPUESTOS": one row per document of the type (every type
// without production orders when `tipo` is empty) and the "Total General" row. Returns the total.
double llenar_ventas_diarias(Hoja& hoja, const QString& tipo, const QDate& dia);

}  // namespace morvel
