// "Reporte de Servicios": the sales documents of a period with what their service lines,
// inventory lines or all lines make, one row per document and client with subtotal, IVA and
// total and a totals row; or that list once per article classification. Fiscal types that are
// not delivery notes; an annulled document listed at 0 and a credit note subtracting.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace morvel {

class Conexion;
class Hoja;

enum class VistaServicios { Todos = 0, Servicios = 1, Inventarios = 2, Clasificacion = 3 };

struct FiltrosServiciosClientes {
    std::optional<QDate> desde, hasta;
    QString tipo_doc;  // one type; empty: every fiscal type that is not a delivery note
    QString codcli;    // one client's internal code; empty: every client
    VistaServicios vista = VistaServicios::Todos;
};

struct ResultadoServicios {
    int documentos = 0, clasificaciones = 0;
    double total = 0;
};

// A database error in one classification's list goes to `falla_clasificacion` (when given) and the
// view goes on with the next classification.
ResultadoServicios generar_servicios_clientes(Conexion& c, Hoja& h, const FiltrosServiciosClientes& f,
                                              const std::function<void(const QString&)>& falla_clasificacion = {});

}  // namespace morvel
