// The account window of one client or one supplier: what the receivables window (FrmCxC) and
// the payables window (FrmCXP) have in common. The controls both show, under the names both
// forms give them (those of the entry that the payment dialog has too in ControlesEntradaPago),
// and the helpers both build and read them with. Each window creates its controls itself, in
// its own order (the order sets the keyboard's tab order).
#pragma once

#include "finance/entrada_pago.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;

namespace morvel {

class VentanaCuenta : public QDialog, public ControlesEntradaPago {
    Q_OBJECT
public:
    // the third party and the listing of its documents
    QLineEdit* txtCodigo = nullptr;
    QPushButton* cmdVer = nullptr;
    QCheckBox* chkTodos = nullptr;
    QCheckBox* chkAnulados = nullptr;
    QCheckBox* chkDolar = nullptr;
    QComboBox* cmbMoneda = nullptr;
    QDateEdit* dtpDesde = nullptr;
    QDateEdit* DtpHasta = nullptr;
    QComboBox* cmbSerie = nullptr;
    QTreeWidget* Lista = nullptr;
    QStatusBar* Barra = nullptr;
    QLineEdit* txtAnticipo = nullptr;
    QPushButton* lblAnticipo = nullptr;
    // the entry of one collection or payment
    QComboBox* cmbCB = nullptr;
    QLineEdit* txtconcepto = nullptr;
    QLineEdit* txtIdMov = nullptr;
    QPushButton* cmdDist = nullptr;
    QPushButton* cmdNC = nullptr;

    // The third party's documents by the filters.
    virtual void listar() = 0;
    // Records the entry (a new collection or payment, or the chosen one rewritten).
    virtual void guardar() = 0;
    // Annuls the chosen collection or payment.
    virtual void eliminar() = 0;

protected:
    explicit VentanaCuenta(QWidget* padre);
    // The period ("Desde", "Hasta"), the document series and the currency with their captions,
    // in columns 2 to 5 of the first two rows of `filtros`.
    void poner_filtros_periodo(QGridLayout* filtros);
    // The window's layout: the third party's row, the filters and Lista above; below them the
    // entry beside Lista2; the status bar Barra last (created here when the window has none yet).
    void componer(QLayout* tercero, QLayout* filtros, QLayout* entrada);
    // cmdVer, chkTodos and chkAnulados list again; the bolívar filter `solo_bs` and chkDolar
    // exclude each other.
    void conectar_filtros(QCheckBox* solo_bs);
    // cmdAdd records and cmdEliminar annuls; cmbidcb keeps step with cmbCB (emparejar_listas);
    // the movement's bank as conectar_banco_movimiento.
    void conectar_entrada();
};

// The helpers of both windows.
namespace cuenta {

inline const QString kSinPermisos = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
// The lowest date of an optional date picker: it stands for "no date".
inline const QDate kSinFecha(1900, 1, 1);

// An amount in the company's number format.
QString formato(double v);
// A number typed in the regional form; 0 for an empty or unreadable text.
double numero_texto(const QString& t);
// A plain number as the entry boxes hold it (decimal comma, no grouping).
QString numero_plano(double v);

// The control `c` named `nombre`.
template <class T>
T* control(T* c, const char* nombre)
{
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

// A date picker that may hold no date (kSinFecha), dd/MM/yyyy with its calendar.
QDateEdit* fecha_opcional(QWidget* padre, const char* nombre);
// The picker's date, null when it holds none.
QDate fecha_de(const QDateEdit* d);

}  // namespace cuenta

}  // namespace morvel
