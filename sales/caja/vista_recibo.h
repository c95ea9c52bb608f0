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
// "Imprimir" (cmdPrinter) and "Cerrar" (CmdCerrar, which hides it), hidden until a receipt is
// shown.
struct MarcoRecibo {
    QGroupBox* frmImprimir = nullptr;
    QTableWidget* fpImprimir = nullptr;
    QPushButton* cmdPrinter = nullptr;
    QPushButton* CmdCerrar = nullptr;

    // Creates the frame in `padre`; `editable`: the grid's cells can be typed in.
    void construir_marco_recibo(QWidget* padre, bool editable);
    // Clears the grid back to its 10 rows and writes the receipt's heading: "COMPROBANTE DE
    // PAGO", the four lines of the receipt's header under the captions `titulos` (their values
    // without surrounding spaces with `recortar`), and the "DESCRIPCIÓN" and "MONTO" titles.
    void escribir_encabezado_recibo(const ReciboCaja& recibo, const char* const (&titulos)[4], bool recortar);
};

// Prints a receipt on the printer chosen for the document, the job begun with an empty line;
// false when none was chosen or the printer could not be opened (then with its warning, which
// after a save says that the collection is kept: `tras_guardar`).
bool imprimir_ticket_caja(QWidget* formulario, const ReciboCaja& recibo, const TotalesReciboCobro& t, bool tras_guardar = false);
// "Imprimir" of the frame: the receipt shown, or "No hay información que procesar" when none is.
void imprimir_recibo_mostrado(QWidget* formulario, bool hay_recibo, const ReciboCaja& recibo, const TotalesReciboCobro& t);

// Writes a receipt line's amount in the "MONTO" column of `fila` as a number cell: the value in
// the amount format, right-aligned, the number itself kept as the cell's value.
void escribir_monto_recibo(QTableWidget* vista, int fila, double monto);

// Writes a closing text of the receipt ("Cambio (", "Saldo ...") in the first column of `fila`:
// bold, size 9, not editable.
void escribir_cierre_recibo(QTableWidget* vista, int fila, const QString& texto);

}  // namespace morvel
