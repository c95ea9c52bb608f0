// Hand-over values that the main window's menu entries set just before the form they open
// loads (the form reads them while it loads).
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace morvel {

struct ContextoMenu {
    long compras_modo = 0;             // -1: the internal-request list shows requisitions
    short modo_consulta = 0;           // report side: 0 purchases, -1 sales
    bool compra_genera_nota = false;   // the purchase conversion makes a delivery note ("Nota de Entrega")
    long permiso_relacion_gastos = 0;  // -1: the expense-relation report may act
    short permiso_retenciones = 0;     // -1: the withholding forms may edit
    QString empresa_texto_inicial;     // menu code whose action rights the article forms apply
    long banco_movimiento = 0;         // bank movement to load (0: a new one)
    long banco_modo = 0;
    QString banco_movimiento_texto;    // "ingreso" or "egreso"
    long zona_modo = 0;
    QDateTime fecha_desde;
    QDateTime fecha_hasta;
    // The report printout being built: its title, running total and working amounts.
    QString titulo_reporte;
    double total_reporte = 0;
    double total_reporte3 = 0;
    double total_reporte4 = 0;
    double total_reporte5 = 0;
    short tabla_codigos_modo = 0;
    bool refrescar_al_volver = false;  // the list form reloads its list when shown
    // Withholding lines of the current document and cash accounts; "emptied" leaves one
    // blank element.
    std::vector<QVariantMap> retenciones_documento{QVariantMap{}};
    std::vector<QVariantMap> caja_cuentas{QVariantMap{}};
};

ContextoMenu& contexto_menu();

}  // namespace morvel
