// Commission reports on sales lines: the commission per article sold and collected in a month
// (the value per unit kept in cppv), the commission per service line and worker, and the
// consultation cash report of the clinic line (services per doctor, collections by payment
// type, contributions by the dated rates, and what is handed to each doctor).
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace morvel {

class Conexion;
class Hoja;

struct OpcionesComisionArticulos {
    QDate desde, hasta;
    QString periodo;  // "<month> / <year>" of the title
    int vendedor = 0;  // 0: every seller
    std::function<bool()> avanzar;
};
// "Comisión por Artículos": per seller, the lines of the fiscal documents that received a
// payment in the month and are collected in full (each document once, under its newest payment
// of the month), then the seller's credit-note lines of the month, and the seller's totals.
void reporte_comision_articulos(Conexion& c, Hoja& h, const OpcionesComisionArticulos& o);

struct OpcionesComisionServicios {
    QDate desde, hasta;
    QString trabajador;  // a worker number, or anything else for all
    bool todas = false;  // lines with a 0 percentage too
    bool resumido = false;
    std::function<bool()> avanzar;
};
// "Reporte Comisión por Servicios": per worker, the commission of each line (quantity x (price
// - cost) x percentage / 100), or one row per article and percentage, with totals.
void reporte_comision_servicios(Conexion& c, Hoja& h, const OpcionesComisionServicios& o);

struct OpcionesCuadreConsultas {
    QDate desde, hasta;
    int tipo = 0;      // 0 all, 1 "Socio", 2 "Agregado"
    int servicio = 0;  // 0 all, 1 consultations, 2 studies
    int doctor = 0;    // 0 all
    bool resumido_aportes = false;
    // Told the description of a service figure whose read fails; the figure is then 0 and the
    // report goes on.
    std::function<void(const QString&)> fallo_cifra;
};
// "Reporte Comisión Consulta". False when no service or no doctor matches (the sheet then
// keeps only its heading).
bool reporte_cuadre_consultas(Conexion& c, Hoja& h, const OpcionesCuadreConsultas& o);
// The quantity sold of a service (or, with `monto`, its value with IVA and without discounts) on
// the report's lines of a doctor (0: of every doctor); a credit note takes it back. 0 when
// nothing matches; a failing read reaches the caller.
double calcular_ventas(Conexion& c, const OpcionesCuadreConsultas& o, const QString& codigo, int doctor, bool monto);
// Money collected on the documents of a doctor (0: every document with a seller) issued in the
// period, for one payment type ("" any) and service (0 any): every payment line counts once.
double total_fp_doctor(Conexion& c, const OpcionesCuadreConsultas& o, int doctor, int servicio, const QString& tipo_mov);

}  // namespace morvel
