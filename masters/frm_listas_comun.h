// What the master list windows (articles, suppliers, clients) share: their list grids and the
// report keys.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace morvel {

class Hoja;
class VistaHoja;

// A list grid over the sheet: whole cells selected, no row or column heads (the sheet's first
// row holds the column heads), the given object name and tooltip.
VistaHoja* crear_grilla_lista(Hoja& hoja, QWidget* padre, const QString& nombre, const QString& tooltip = {});
// The report keys of a list window: F5 runs `ver`, F6 prints the window's "fpReporte" through the
// preview, F7 exports it. A failure inside is ignored. True when the key was one of them.
bool tecla_reporte_lista(QWidget* formulario, int tecla, const std::function<void()>& ver);

}  // namespace morvel
