// The client browser "Clientes": the client list, and for the client chosen its sales documents
// and the articles sold to it; it opens the client record, the sales documents, the web quote and
// the delivery-note receivable processes.
#pragma once

#include <QWidget>
#include <memory>

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmDetClientes : public QWidget {
    Q_OBJECT
public:
    explicit FrmDetClientes(QWidget* padre = nullptr);
    ~FrmDetClientes() override;

    QLabel* Label6;
    QComboBox* cmbClas;
    QLabel* Label1;
    QLineEdit* txtDescrip;
    VistaHoja* fpLista;
    QComboBox* cmbSerie;
    QPushButton* cmdVer;
    VistaHoja* fpFactura;
    QPushButton* cmdArt;
    VistaHoja* fpReporte;
    QPushButton* cmdCxc;
    QPushButton* cmbWeb;
    QCheckBox* ChkDes;

    Hoja& lista() { return *lista_; }
    Hoja& documentos() { return *documentos_; }
    Hoja& hoja() { return *hoja_; }

    // The list's active row (a sheet row), and a row made active.
    int fila_activa() const;
    void seleccionar_fila(int fila);

    void limpiar_listas();
    void cargar_lista();
    void cargar_documentos();
    void cargar_articulos();
    // "Presupuesto WEB": the web quote without a client; "CXC NE": the delivery-note receivables.
    void abrir_presupuesto_web();
    void abrir_cxc_notas_entrega();
    // A click on the list: the histories emptied.
    void vaciar_historiales();
    // A double-click on a list row: the client record of that row, or a new one from "(Nuevo)".
    void abrir_fila(int fila);
    // A double-click on a documents row: that sales document.
    void abrir_documento(int fila);

public slots:
    void VerReporte();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Column `columna` of the list's active row ("(Nuevo)" in column 1 when no client row is active).
    QString celda_activa(int columna) const;
    void refrescar_vistas();
    std::unique_ptr<Hoja> lista_, documentos_, hoja_;
};

}  // namespace morvel
