// The yearly statement of remunerations paid and ISLR withheld ("ARC"): the beneficiaries of a
// year, their monthly figures and the 53 rows of one statement on a report sheet.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

struct CifrasMesArc {
    double remuneracion = 0;  // paid or credited in the month (subject to withholding)
    double impuesto = 0;      // withheld in the month
    QString porcentajes;      // the month's rates as text
};

// A supplier's month: the ISLR bases of its first and second withholdings dated in the month with
// a rate above 0; the tax base × rate / 100 − subtrahend of each; the rates met in the amount
// mask, joined by " , " ("0,00" when none). Throws ErrorBD.
CifrasMesArc calcular_retencion_mes_proveedor(Conexion& c, const QString& codprov, int mes, int anio, const QString& mascara);
// Every supplier's twelve months of a year at once (two queries and the suppliers' codes), with
// the same figures as calcular_retencion_mes_proveedor month by month: by the supplier's code,
// with the documents whose code the database matches with it in other letters. Throws ErrorBD.
std::map<QString, std::array<CifrasMesArc, 12>> retenciones_anuales_proveedores(Conexion& c, int anio, const QString& mascara);
// A worker's month: the payroll amounts of the integral-salary concepts (else the ISLR-base
// concepts), the ISLR withheld in that month's payroll and the last rate met (empty when none).
// Throws ErrorBD.
CifrasMesArc calcular_retencion_mes_trabajador(Conexion& c, int id_trabajador, int mes, int anio, bool sueldo_integral,
                                               const QString& mascara);

struct BeneficiarioArc {
    QString nombre;
    QString letra;    // identification type letter
    QString numero;   // identification number
    QString rif;      // empty for a supplier
    QString codprov;  // the supplier; empty for a worker
    int id_trabajador = 0;
};

// Suppliers with a document declared in the year (`todos`), or with a first ISLR withholding
// dated in it; `codigo` narrows to one. Throws ErrorBD.
std::vector<BeneficiarioArc> proveedores_arc(Conexion& c, int anio, bool todos, const QString& codigo);
// Workers with any payroll row (`todos`), or with an ISLR payroll amount in the year; narrowed
// to a code, an employee type (0: all) and a classification (`cla_id` of the worker; 0: all).
// Throws ErrorBD (also when the workers carry no classification column and one is asked for).
std::vector<BeneficiarioArc> trabajadores_arc(Conexion& c, int anio, bool todos, const QString& codigo, int tipo_empleado,
                                              int clasificacion = 0);

// The withholding agent: the company and the complementary data of the form.
struct AgenteArc {
    QString rif;
    QString razon_social;
    QString dir_fiscal;
    QString telefono;  // the first phone number
    QString ciudad;
    QString zona;
    QString estado;
};

// The blocks of one statement, appended after the sheet's last row (8, 13, 13 and 19 rows).
void agregar_encabezado_beneficiario(Hoja& h, const BeneficiarioArc& b, const QString& anio);
void agregar_datos_agente(Hoja& h, const AgenteArc& a);
void agregar_direccion_agente(Hoja& h, const AgenteArc& a);
// The twelve months (figures from `mes_a_mes`, 1..12), their accumulations, the signature lines
// and an empty row that starts a new page.
void agregar_tabla_mensual(Hoja& h, const std::function<CifrasMesArc(int mes)>& mes_a_mes);

// Whole statements appended one after another, each the four blocks above for one beneficiary
// and the same agent and year. Every statement has the same layout and its styles and spans do
// not depend on what it shows: the first one is written block by block, and each next one copies
// the first one's rows that hold the same in every statement of the agent and year (all but the
// beneficiary's and the months'), gives each other row it appends the styles of the first one's
// row at once and writes its values together, and takes its page break and the first one's spans
// at once (the same sheet as the blocks written one by one).
class ComprobantesArc {
public:
    ComprobantesArc(Hoja& h, const AgenteArc& agente, const QString& anio);
    ~ComprobantesArc();
    void agregar(const BeneficiarioArc& b, const std::function<CifrasMesArc(int mes)>& mes_a_mes);
    struct Modelo;  // what the next statements take of the first one

private:
    Hoja& h_;
    AgenteArc agente_;
    QString anio_;
    std::unique_ptr<Modelo> modelo_;  // null until the first statement is written
};

}  // namespace morvel
