// Serial numbers of movement units: the report "Reporte Serializable" (FrmRepSerial), the
// registration of a document's serials "Registro de Seriales" (FrmRegSerial) and the choice of
// the lines whose units are created "Seleccione los productos" (FrmProSerial).
#pragma once

#include <QDialog>
#include <memory>

#include "core/ui/marco_reporte.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;
class QTreeWidget;

namespace morvel {

class Hoja;

class FrmRegSerial : public QDialog {
    Q_OBJECT
public:
    explicit FrmRegSerial(QWidget* padre = nullptr);
    ~FrmRegSerial() override;

    QToolBar* Toolbar1;
    QLineEdit* txtDoc;
    QLineEdit* txtCliente;
    QDateEdit* DTPFecha;
    QPushButton* cmdArticulos;
    QTableWidget* fpSerial;
    Hoja& hoja_reporte() { return *reporte_; }

public slots:
    void consultarSeriales(int mi_id, int almacen);
    // The cell's list of presentations: an empty entry, then every presentation's name.
    void cargarModelo(int fila, int columna, QTableWidget* grilla);
    void guardar();
    void eliminar();
    void imprimir();
    void productos();

private:
    void reporteTitulo(const QString& titulo);
    std::unique_ptr<Hoja> reporte_;
    int mi_id_ = 0;
    int almacen_ = 0;
};

class FrmProSerial : public QDialog {
    Q_OBJECT
public:
    FrmProSerial(int mi_id, int almacen, QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;

public slots:
    void aceptar();
};

class FrmRepSerial : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepSerial(QWidget* padre = nullptr);

    QLineEdit* txtSeriales;
    QLineEdit* txtBuscar;

    // The double click on sheet row `fila`: units created, registration shown.
    void abrir_registro(int fila);

private:
    // The title with the period, the column titles of row 6 and the widths.
    void encabezado(Hoja& h);
    void construir(Hoja& h);
};

}  // namespace morvel
