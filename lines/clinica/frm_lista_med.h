// "Listado de Médicos": the doctors, and for the chosen one its sales documents (last payment
// and balance) or the articles sold on them.
#pragma once

#include <QWidget>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmListaMed : public QWidget {
    Q_OBJECT
public:
    explicit FrmListaMed(QWidget* padre = nullptr);
    ~FrmListaMed() override;

    QLineEdit* txtBuscar;
    QComboBox* cmbClas;
    QTableWidget* fpLista;
    QComboBox* cmbSerie;
    QPushButton* cmdVer;
    QTableWidget* fpFactura;
    QPushButton* cmdArt;
    VistaHoja* fpReporte;

    void cargar_medicos();
    void cargar_documentos_medico();
    void cargar_articulos_medico();
    // Double-clicks: a doctor row (0 is "(Nuevo)") and a document row.
    void abrir_medico(int fila);
    void abrir_documento(int fila);

public slots:
    void VerReporte();

private:
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
