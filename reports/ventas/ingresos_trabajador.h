// The sales of a period per worker of the sales document: its seller, installer or collector.
// One report for the three roles: per worker a heading, the document lines and the worker's
// total (or, summarised, one total line per worker), and the grand total. A credit note counts
// negative.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace morvel {

class Conexion;
class Hoja;

enum class RolTrabajador { Vendedor, Instalador, Cobrador };

// What the role changes: the window, its caption, the worker label, the column of the sales
// header, the title prefix and whether the fiscal filter also leaves delivery notes out.
struct MiembroRolTrabajador {
    const char* formulario;
    const char* titulo;
    const char* etiqueta;
    const char* columna;
    const char* prefijo;
    bool sin_notas_entrega;
    bool resumido_al_abrir;
};
const MiembroRolTrabajador& miembro_rol(RolTrabajador r);

struct FiltrosTrabajador {
    RolTrabajador rol = RolTrabajador::Vendedor;
    std::optional<QDate> desde, hasta;
    QString codart;      // exact code; empty: every article
    QString trabajador;  // the worker's number as typed; empty: every worker
    bool resumido = false;
    bool todos = true;   // "Todos los Documentos"
};

struct TotalesTrabajador {
    double cantidad = 0, precio = 0, subtotal = 0, total = 0;
    int trabajadores = 0;
};

// "Total por Vendedor Desde: 01/03/2025 Hasta: 31/03/2025" and its variants.
QString titulo_ingresos_trabajador(const FiltrosTrabajador& f);

// The worker number typed (0 for none); one that is not a number is refused
// (std::invalid_argument).
qlonglong numero_trabajador(const FiltrosTrabajador& f);

// Fills the sheet (rows 1-5 the heading). A worker number that is not a number is refused
// (std::invalid_argument) before anything is written.
// `leida` runs once the lines have been read, before anything is written below the heading
TotalesTrabajador generar_ingresos_trabajador(Conexion& c, Hoja& h, const FiltrosTrabajador& f,
                                              const std::function<bool()>& avanzar = {},
                                              const std::function<void()>& leida = {});

}  // namespace morvel
