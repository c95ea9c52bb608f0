// The dialogs the purchase form opens for a document's costs: "Costo Adicionales" (FrmFleteLot),
// "Fletes" (FrmFletes), "Cerrar Documento Manual" (FrmCerrarOc), "Asignar Centros de Costos"
// (FrmAsigCCC) and "Detallar centros de costos" (FrmDCC, also opened from the advanced line form).
#pragma once

#include "purchases/costos_compra.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmFleteLot : public QDialog {
    Q_OBJECT
public:
    explicit FrmFleteLot(QWidget* parent = nullptr);
    QTreeWidget* ListArt;
    QLineEdit* txtTotal;
    QTreeWidget* Lista;
    QLineEdit* txtTotal2;
    QPushButton* cmdAjuste;
    QPushButton* CmdSalir;
public slots:
    void cargar_articulos();
    void calcular_total_articulos();
    void cargar_documentos();
    // Double-click on a row of Lista: row 0 ("(Nuevo)") adds a target, another row sets its amount.
    void abrir_fila(int fila);
    void quitar_fila(int fila);
    void ajustar_inventario();
protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    ClaveCompra flete_;
    std::vector<DestinoFlete> destinos_;
    bool cargando_ = false;
};

class FrmFletes : public QDialog {
    Q_OBJECT
public:
    explicit FrmFletes(QWidget* parent = nullptr);
    // Five columns, four rows: "Total del Flete" and its amount (row 0), "Comentarios" and the
    // remark spanning columns 2 to 4 and rows 1 to 3.
    QTableWidget* fpAvanzado;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
public slots:
    void aceptar();
protected:
    void showEvent(QShowEvent* e) override;
};

class FrmCerrarOc : public QDialog {
    Q_OBJECT
public:
    explicit FrmCerrarOc(QWidget* parent = nullptr);
    QDateEdit* DtpFecha;
    QPlainTextEdit* txtObs;
    QLabel* lblAprobado;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
public slots:
    void registrar();
protected:
    void showEvent(QShowEvent* e) override;
};

class FrmAsigCCC : public QDialog {
    Q_OBJECT
public:
    explicit FrmAsigCCC(QWidget* parent = nullptr);
    QTableWidget* fpCC;
    QPushButton* cmdAceptar;
    QPushButton* CmdSalir;
    void cargar_renglones_compra();
    std::vector<AsignacionRenglon> renglones() const;
    // The distribution of the line of that row (F1).
    void detallar_fila(int fila);
public slots:
    void aceptar();
protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    ClaveCompra k_;
    std::vector<int> ids_;
};

class FrmDCC : public QDialog {
    Q_OBJECT
public:
    explicit FrmDCC(QWidget* parent = nullptr);
    QLabel* lblArt;
    QLabel* Label1;  // "Totales:"
    QLineEdit* txtporc;
    QLineEdit* txtBs;
    QTableWidget* fpCC;
    QPushButton* cmdAdd;
    QPushButton* CmdSalir;
    std::vector<FilaDistribucion> filas() const;
    // Writes a row of the grid (adding rows up to it).
    void poner_fila(int fila, const FilaDistribucion& f);
    // Enter on an account cell: the movement account the typed text names (the search dialog
    // when it names none or several).
    void buscar_cuenta(int fila);
public slots:
    void calcular_totales();
    void actualizar();
protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    // A blank row at `fila`, its cost-centre cell a list of the cost centres linked to accounts.
    void insertar_fila(int fila);
    ClaveCompra k_;
    QString articulo_;
    double valor_ = 0;
    QStringList centros_;
};

}  // namespace morvel
