// What the client and supplier browsers share: the selection (classification and search text),
// the partner list, the documents grid and the articles grid, and the list's active row.
#pragma once

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmDetSocio : public QWidget {
    Q_OBJECT
public:
    ~FrmDetSocio() override;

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

    Hoja& lista() { return *lista_; }
    Hoja& documentos() { return *documentos_; }
    Hoja& hoja() { return *hoja_; }

    // The list's active row (a sheet row), and a row made active.
    int fila_activa() const;
    void seleccionar_fila(int fila);

    void limpiar_listas();
    void cargar_lista();

public slots:
    void VerReporte();

protected:
    explicit FrmDetSocio(QWidget* padre);

    // The partners of classification `clasificacion` (0 for all) whose text holds `texto`, into `lista`.
    virtual void cargar_socios(Hoja& lista, int clasificacion, const QString& texto) = 0;
    // Every grid's structure taken again from its sheet.
    virtual void refrescar_vistas();
    // Column `columna` of the list's active row ("(Nuevo)" in column 1 when no partner row is active).
    QString celda_activa(int columna) const;

    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

    std::unique_ptr<Hoja> lista_, documentos_, hoja_;
};

}  // namespace morvel
