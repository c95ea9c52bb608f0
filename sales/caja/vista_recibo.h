// The preview of a collection receipt (the grid fpImprimir of the cash-desk forms).
#pragma once

class QGroupBox;
class QPushButton;
class QString;
class QTableWidget;
class QWidget;

namespace morvel {

struct ReciboCaja;
struct TotalesReciboCobro;

// The receipt's frame of a cash-desk form: the grid fpImprimir (10 rows, 5 columns) above
// "Imprimir" (cmdPrinter) and "Cerrar" (CmdCerrar), hidden until a receipt is shown.
struct MarcoRecibo {
    QGroupBox* marco;
    QTableWidget* vista;
    QPushButton* imprimir;
    QPushButton* cerrar;
};
// `editable`: the grid's cells can be typed in.
MarcoRecibo construir_marco_recibo(QWidget* padre, bool editable);

// Prints a receipt on the printer chosen for the document; false when none was chosen or the
// printer could not be opened (then with its warning).
bool imprimir_ticket_caja(QWidget* formulario, const ReciboCaja& recibo, const TotalesReciboCobro& t);
// "Imprimir" of the frame: the receipt shown, or "No hay información que procesar" when none is.
void imprimir_recibo_mostrado(QWidget* formulario, bool hay_recibo, const ReciboCaja& recibo, const TotalesReciboCobro& t);

// Writes a closing text of the receipt ("Cambio (", "Saldo ...") in the first column of `fila`:
// bold, size 9, not editable.
void escribir_cierre_recibo(QTableWidget* vista, int fila, const QString& texto);

}  // namespace morvel
