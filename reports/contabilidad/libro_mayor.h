// The general ledger ("Libro Mayor"): account by account with the balance before the period,
// every journal line with its running balance and the account's totals; as folios of one
// account level with carried totals; or as a summary by account levels with subtotals. The
// account list, the balances before and the lines apply the same options and conversion.
#pragma once

#include "core/rutinas/reportes.h"
#include "reports/contabilidad/libro_diario.h"

#include <QList>

namespace morvel {

// Kind of third party that restricts the standard ledger.
enum class TerceroMayor { Ninguno, Cliente, Proveedor, Trabajador, Beneficiario };

struct OpcionesLibroMayor {
    QDate desde, hasta;
    bool cierre = false;    // closing entries count (standard ledger)
    bool reajuste = false;  // readjustment entries count
    QString cuenta_desde, cuenta_hasta;  // account range of the standard ledger (empty: open)
    QString descripcion_desde;           // shown for the "Desde" account when nothing is listed
    TerceroMayor tercero = TerceroMayor::Ninguno;
    QString codigo_tercero;  // client: type letter, a blank, code
    int nivel = 0;           // folio and level summary: the chosen level (0: none)
    QList<int> longitudes;   // code length of each level, shortest first
    ConversionContable conversion;
    QString titulo = QStringLiteral("LIBRO MAYOR");  // the heading's name of the report
    // Level summary with the general ledger's heading: "Codigo" and "Movimiento", the level
    // columns 8 wide, the row on the light 3-D colour.
    bool encabezado_general = false;
};

// The standard ledger: one block per account with lines in the period. `paso` is told
// "Realizando Consulta.." before the lines are read and "Actualizando Datos.." when they are written.
void generar_libro_mayor(Conexion& c, Hoja& h, const OpcionesLibroMayor& o, const std::function<bool()>& avanzar = {},
                         const PasoReporte& paso = {});
// The folio ledger: the accounts of exactly the chosen level, cut into folios of
// kFilasFolioMayor counted rows with "VAN....." / "VIENEN....." rows, and "TOTAL GENERAL.....".
// False (nothing written) when no level is chosen.
bool generar_mayor_folio(Conexion& c, Hoja& h, const OpcionesLibroMayor& o, const std::function<bool()>& avanzar = {});
// The level summary: the accounts of levels 1 to the chosen one, a subtotal row under each
// summary account. False (nothing written) when no level is chosen. `paso` is told
// "Realizando consulta.." before the accounts are read and "Verificando cuenta " with the code of
// each account read; without the general ledger's heading also "Creando sub totales ...", then
// "Realizando calculo sub totales ..." with the code of each subtotal worked out among the
// accounts and, for the groups closed at the end, "Realizando totales ..." and "Realizando
// totales ... " with each code.
bool generar_reporte_terceros(Conexion& c, Hoja& h, const OpcionesLibroMayor& o, const std::function<bool()>& avanzar = {},
                              const PasoReporte& paso = {});

inline constexpr int kFilasFolioMayor = 37;

}  // namespace morvel
