// The supplier browser "Proveedores": the supplier list, and for the supplier chosen its purchase
// documents, its payments and the articles bought from it; it opens the supplier record and the
// purchase documents.
#pragma once

#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmDetProv : public QWidget {
    Q_OBJECT
public:
    explicit FrmDetProv(QWidget* padre = nullptr);
    ~FrmDetProv() override;

    QLabel* Label6;
    QComboBox* cmbClas;
    QLabel* Label1;
    QLineEdit* txtDescrip;
    VistaHoja* fpLista;
    QComboBox* cmbSerie;
    QPushButton* cmdVer;
    VistaHoja* fpFactura;
    QCheckBox* chkDTPFecha;  // the tick box of DTPFecha: unticked, the payments carry no date limit
    QDateEdit* DTPFecha;
    QComboBox* cmbFp;
    QPushButton* cmdPagos;
    VistaHoja* fpPagos;
    QPushButton* cmdArt;
    VistaHoja* fpReporte;

    Hoja& lista() { return *lista_; }
    Hoja& documentos() { return *documentos_; }
    Hoja& pagos() { return *pagos_; }
    Hoja& hoja() { return *hoja_; }

    // The list's active row (a sheet row), and a row made active.
    int fila_activa() const;
    void seleccionar_fila(int fila);

    void limpiar_listas();
    void cargar_lista();
    void cargar_documentos();
    void cargar_pagos();
    void cargar_articulos();
    // A click on the list: the three histories emptied.
    void vaciar_historiales();
    // A double-click on a list row: the supplier record of that row, or a new one from "(Nuevo)".
    void abrir_fila(int fila);
    // A double-click on a documents row: that purchase document.
    void abrir_documento(int fila);

public slots:
    void VerReporte();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Column `columna` of the list's active row ("(Nuevo)" in column 1 when no supplier row is active).
    QString celda_activa(int columna) const;
    void refrescar_vistas();
    std::unique_ptr<Hoja> lista_, documentos_, pagos_, hoja_;
    QString proveedor_documentos_;  // the supplier whose documents are shown
};

}  // namespace morvel
