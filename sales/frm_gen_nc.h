// The note form (FrmGenNC, "Nota de Crédito" / "Nota de Débito"): a credit or debit note against
// a sales document (encventa) or a purchase document (enccompra), with its lines copied from the
// source or typed, its totals, discount, decree rate and withholdings; "Registrar" and
// "Generar al 7%" register it (sales/notas.h).
//
// Hand-over values, set by the opener before showing the form modally:
//   traspaso().documento_tipo, documento_numero   the source document
//   traspaso().documento_proveedor                purchase side: the supplier code of the source
//   traspaso().nota_credito_devolucion            true credit note, false debit note
//   traspaso().nota_credito_modo                  true: the source's lines are copied into the note
//   contexto_menu().modo_consulta                 non-zero: sales side; 0: purchase side
// After a registered sales note: documento_tipo / documento_numero name the note and
// documento_proveedor holds the client key (type letter, blank, code). The purchase side leaves
// the keys as they were and clears the purchase form FrmCompras when it is open.
#pragma once

#include <map>

#include <QStringList>

#include "sales/notas.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

// The caption the next FrmGenNC takes before it audits its entry: an opener that names the form
// before showing it (the sales form, for a debit note). The next form consumes it.
void fijar_titulo_proxima_nota(const QString& titulo);

class FrmGenNC : public QDialog {
    Q_OBJECT
public:
    explicit FrmGenNC(QWidget* padre = nullptr);

    QComboBox* cmbtipodoc;
    QLineEdit* txtNrofact;
    QLineEdit* txtnrocontrol;
    QDateEdit* DTPFecha;
    QDateEdit* DTPVence;
    QDateEdit* DTPDeclaracion;
    QDateEdit* DTPFechaIVA;
    QDateEdit* DTPFechaISLR;
    QDateEdit* DTPFechaISLR2;
    QComboBox* cmbModalidad;
    QLabel* lblMod;
    QPushButton* cmdIva7;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
    QComboBox* cmbIVA;
    QLineEdit* txtporcIVA;
    QLineEdit* txtTotalIVA;
    QComboBox* cmbISLR;
    QLineEdit* txtporcISLR;
    QLineEdit* txtISLRM;
    QLineEdit* txtTotalISLR;
    QLineEdit* txtStndo;
    QLineEdit* txtTISLR2;
    QComboBox* cmbISLR2;
    QLineEdit* txtporcISLR2;
    QLineEdit* txtISLRM2;
    QLineEdit* txtTotalISLR2;
    QLineEdit* txtStndo2;
    QLineEdit* txtTISLR3;
    QLineEdit* txtSubtotalI;
    QLineEdit* txtpdcto;
    QLineEdit* txtDescuento;
    QLineEdit* txtSubtotal;
    QLineEdit* txtexcento;
    QLineEdit* txtIva;
    QLineEdit* txtTotal;
    QTableWidget* GridCompras;

    bool venta() const { return venta_; }
    bool credito() const { return credito_; }
    // The grid's rows as values, and back.
    // The grid's rows; with `para_registrar` the quantity, price and discount of each row the
    // registration keeps (the first and every one with an article) are read as the numbers their
    // cells hold (leer_numero_celda_grilla: an empty cell or one without a number fails, ErrorBD).
    std::vector<RenglonNota> renglones(bool para_registrar = false) const;
    void mostrar_renglones(const std::vector<RenglonNota>& renglones);
    // Drops the grid's rows after the first that hold no article code, their cells as typed.
    void eliminar_renglones_vacios();
    // calcular_totales_nota over the grid as it stands (forced rate 0 unless given).
    void calcular_totales(double tasa_forzada = 0);
    // Every line's column 9 again at its rate with the decree and the forced rate, then the
    // totals at the same rates (the registration's buttons).
    void recalcular_iva_reducido(double tasa_forzada);
    // The cursor leaves a cell: but for column 9 its line's column 9 again from columns 5 to 8 at
    // the plain rate of the letter at the issue date; then the totals.
    void salir_celda(int fila, int columna);
    // The checks, the confirmation and the registration (forced rate 0 "Registrar", 7 "Generar al 7%").
    void registrar(double tasa_forzada);
    // Enter on a code in column 1 of the row: the one article it names, else the article search
    // (frmbArt); the row is filled when the code changes (a new row comes with the down arrow).
    void entrar_articulo(int fila);
    // The series list left: its numbering flag and the number boxes.
    void serie_elegida();
    // The due date chosen; none while the box shows blank.
    QDate fecha_vence() const;
    // The discount percentage typed: above the client's positive maximum it is set back to it
    // ("El descuento seleccionado es mayor a la ficha del cliente"); then the totals.
    void validar_descuento();
    // Delete: the active row goes (never the only one) and the totals follow.
    void eliminar_renglon(int fila);
    // F1: the article detail (FrmArtDeta) for the row's lot, expiry, alert and dollar reference.
    void detalle_renglon(int fila);
    // The IVA concept chosen: its percentage and the IVA times it, as plain numbers.
    void retencion_iva_elegida();
    // An ISLR concept chosen (1 first, 2 second): its base, percentage, amount, subtrahend and
    // amount withheld, as plain numbers; the base typed stays, a blank or zero one takes the
    // taxable base (less the exempt amount for the first). Each step on its own: one whose lookup
    // fails or whose box holds no number is skipped.
    void retencion_islr_elegida(int cual);
    double descuento_maximo_cliente() const { return descuento_maximo_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cargar_origen();
    void escribir_totales(const TotalesNota& t);
    void despues_de_registrar(const ResultadoNota& r);
    DatosNota datos_nota(double tasa_forzada) const;
    EntradaTotalesNota entrada_totales(double tasa_forzada) const;
    // A move of the program's own, which leaves no cell.
    void mover_cursor(int fila, int columna);

    bool venta_ = true;
    bool credito_ = true;
    bool copia_ = false;
    bool automatica_ = false;
    QString origen_tipo_, origen_numero_, origen_proveedor_;
    double monto_descuento_ = 0;
    double descuento_maximo_ = 0;
    bool cargando_ = false;
    // The drop-down choices of a row's warehouse, cost-centre and IVA-letter cells.
    void poner_listas_renglon(int fila, const QString& articulo);
    QStringList almacenes_;                        // filled once: warehouses with any location
    std::map<QString, QStringList> centros_;       // by article: the centres of its purchase account
};

}  // namespace morvel
