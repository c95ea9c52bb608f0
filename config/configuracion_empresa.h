// The company settings load: fills empresa() (core/ajustes_empresa.h) from the single row of
// `empresa`, the fiscal spool folder from the per-user settings (Pavlond/RegFis/RutaFiscal)
// and the supplier-code settings from `cy_correlativos`. Runs at start (the splash) and after
// each save of the company form.
#pragma once

#include <QString>

namespace morvel {

class Conexion;
struct AjustesEmpresa;

// Never stops on a failure: each value whose read fails (a column missing from an older
// database, a Null where a number is expected, a failing query) shows the warning box with
// the error's description and keeps what it held (its reset value, or its earlier value for a
// value without one). A table without a row gives "No Disponible" as RIF and name.
void cargar_configuracion_empresa(Conexion& c, AjustesEmpresa& e);
void cargar_configuracion_empresa();

// The symbol of a currency of the schema `monedas`; "Bs." for an id of 0 or less or one that
// no currency has. Database errors reach the caller.
QString simbolo_moneda(Conexion& c, int id);

// The fiscal spool folder of the user's settings; the program folder when it is missing or blank.
QString leer_ruta_fiscal();

}  // namespace morvel
