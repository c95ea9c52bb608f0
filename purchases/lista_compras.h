// What the purchase lists share ("Compras Diarias", the import purchases and the receiving
// notes): the rows with their tick box and colours, the summary sheet, and the "Procesar" and
// "Re-Calcular" runs with their checks and questions.
#pragma once

#include "purchases/compras_diarias.h"

#include <QVariant>
#include <Qt>

#include <functional>
#include <map>
#include <optional>

class QComboBox;
class QDateEdit;
class QTableWidget;
class QWidget;

namespace morvel {

class Hoja;
class VistaHoja;

// A date picker of the lists (calendar, day/month/year).
QDateEdit* selector_fecha_lista(QWidget* padre, const char* nombre);
// The stock date picker "DTPFechaAlm": its lowest date shows empty and stands for each
// document's own date.
QDateEdit* selector_fecha_almacen(QWidget* padre);
void vaciar_fecha_almacen(QDateEdit* fecha);
std::optional<QDate> fecha_almacen(const QDateEdit* fecha);
// "(Todos)" and every status the purchase documents hold.
void llenar_estados_compra(QComboBox* combo);
// Empties the list to its "(Nuevo)" row (the text in column `columna`).
void limpiar_lista_compras(QTableWidget* lista, int columna);

// The tint of a list row: a type that moves stock, or a document not registered in stock.
bool fila_lista_compras_tenida(const FilaCompraDiaria& f);
// The item role under which a cell of a purchase list gives the colour of its bottom border.
constexpr int kRolBordeInferior = Qt::UserRole + 20;
// A purchase list draws the bottom borders its cells give.
void preparar_lista_compras(QTableWidget* lista);
// Writes list row `fila`: with `marca` a tick box in column 0 (tickable for selectable
// documents only) and the texts from column 1, otherwise the texts from column 0. A document
// not yet in stock shows in red; `fondo` paints the whole row's background and gives it a
// bottom border in the 3-D light colour. A cell whose entry in `valores` is not null holds that
// value (a date or a number: its edit role, by which it also sorts) and shows its text.
void escribir_fila_lista_compras(QTableWidget* lista, int fila, const FilaCompraDiaria& f, const QStringList& textos, bool marca,
                                 bool fondo, const QVariantList& valores = {});
// The ticked documents, in list order (row r + 1 holds filas[r]).
std::vector<FilaCompraDiaria> filas_marcadas(const QTableWidget* lista, const std::vector<FilaCompraDiaria>& filas);
// The audit row of a list shown for a period.
void auditar_periodo_lista(const QWidget* form, const QDate& desde, const QDate& hasta);
// Rebuilds the summary sheet under the filters (then `ajustar` may retouch it) and shows it in
// its view; with `vista` it then shows the print preview. A failure is reported, not thrown.
void imprimir_resumen_lista(QWidget* form, Hoja& hoja, VistaHoja* vista_hoja, const FiltrosComprasDiarias& f, bool vista,
                            const std::function<void(Hoja&)>& ajustar = {});
// "Procesar": a warehouse chosen, a period not before the first stock movement and rows to
// process; asks, then registers the documents into stock (at `fecha_mov`, or each document's
// own date) and says "Proceso Completado". True when the run was made. `solo_inventario` and
// `lineas_como_guardadas`: see procesar_compras_lista.
bool procesar_lista_compras(QComboBox* almacen, const QDate& desde, std::optional<QDate> fecha_mov,
                            const std::vector<FilaCompraDiaria>& filas, bool solo_inventario = true,
                            LineasGuardadas lineas_como_guardadas = LineasGuardadas::no);
// "Facturar": with a supplier typed in the list, hands the lines of the ticked documents of that
// supplier (one line per article and description) and the documents themselves to the purchase
// form, which opens on a new fiscal document; the sources are marked as converted when it is
// saved. No supplier: the warning, nothing prepared. The family "FI" is handed over first, or
// with `familia_al_abrir` only once the purchase form is about to open (a missing supplier or a
// failure then leaves the family handed over before).
void facturar_lista_compras(const QString& codprov, const std::vector<FilaCompraDiaria>& marcadas, bool familia_al_abrir = false);
// "Re-Calcular": asks, then repairs the unbalanced documents. True when the run was made and
// kept (false too when it failed and was rolled back).
// `lineas_como_guardadas`: see recalcular_compras_lista.
bool recalcular_lista_compras(const std::vector<FilaCompraDiaria>& filas, LineasGuardadas lineas_como_guardadas = LineasGuardadas::no);

}  // namespace morvel
