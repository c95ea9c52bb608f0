// The warehouse movement browser "Almacenes": the stock movement headers of one direction in a
// date range, filtered by branch, warehouse, confirmation, status, document and text; it opens
// a movement (or a new one) in the stock movement form, the warehouse record and the transfer
// form.
#pragma once

#include <QDate>
#include <QWidget>
#include <vector>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QLabel;

namespace morvel {

struct FiltroAlmacen {
    int signo = 1;
    int sucursal = 0;  // 0 every branch
    int almacen = 0;   // 0 every warehouse
    QDate desde, hasta;
    int ver = 0;  // 0 all, 1 confirmed, 2 not confirmed
    QString texto;
    QString estado;     // empty: every status
    QString documento;  // entries: mi_nro_fc exactly; exits: mi_nro_fv when numeric
};

struct FilaAlmacen {
    int mi_id = 0;
    QDate fecha;
    QString solicitante;
    QString comentarios;
    int almacen = 0;
    QString estado;
    QString documento;
};

// The listed headers, in the order the database returns them. Errors reach the caller.
std::vector<FilaAlmacen> listar_movimientos_almacen(const FiltroAlmacen& f);
// Deletes a warehouse from the browser: the question, then the warehouse and its locations (its
// movements stay); no right is asked and no audit row is written. Returns false when not deleted.
bool eliminar_almacen_navegador(int id_alm);

class FrmAlmacen : public QWidget {
    Q_OBJECT
public:
    explicit FrmAlmacen(QWidget* padre = nullptr);

    QRadioButton* OptEnt;
    QRadioButton* OtpSal;
    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdDA;
    QPushButton* cmdMA;
    QPushButton* cmdMS;
    QComboBox* cmbStatus;
    QComboBox* cmbAlmacen;
    QPushButton* cmdAlmacen;
    QComboBox* cmbVer;
    QLineEdit* txtBuscar;
    QLineEdit* txtDocumento;
    QComboBox* cmbSucursal;
    QPushButton* cmdTrans;
    QTreeWidget* Lista;
    QLabel* pLogo;

    // Opens the row (0 is "(Nuevo)") in the stock movement form.
    void abrir_fila(int fila);

public slots:
    void VerReporte();
    void statusPedido();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void llenar_almacenes();
    // The order of the list's sorting, turned over by each click on a column head.
    Qt::SortOrder orden_ = Qt::AscendingOrder;
};

}  // namespace morvel
