// "Comisión": the commission schemes with their kind, base, active flag and brackets;
// "Grupo de Artículos": the article groups of a scheme; "Artículos personalizados": the brackets
// an article of such a group carries of its own (one set an article, whatever the scheme).
#pragma once

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class Hoja;
class VistaHoja;
struct RangoComision;

class FrmComision : public QDialog {
    Q_OBJECT
public:
    explicit FrmComision(QWidget* padre = nullptr);
    ~FrmComision() override;

    QTreeWidget* Lista;
    QGroupBox* fraSeleccion;
    QLineEdit* txtId;
    QLineEdit* txtDescrip;
    QComboBox* cmbCom;
    QComboBox* cmbBase;
    QCheckBox* ChkActivo;
    VistaHoja* fpDestino;
    QPushButton* cmdArt;
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

    Hoja& destino() { return *destino_; }
    int id_comision() const { return id_comision_; }

    void cargar_lista_comisiones();
    void abrir_comision(QTreeWidgetItem* item);
    void guardar_comision();
    // Delete in the grid: a stored bracket is deleted from the table at once, then the row leaves the grid.
    void eliminar_rango(int fila);
    void grupos_articulo();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void limpiar_comision();
    void mostrar_rangos(const std::vector<RangoComision>& rangos);

    std::unique_ptr<Hoja> destino_;
    int id_comision_ = 0;
};

class FrmCGArt : public QDialog {
    Q_OBJECT
public:
    explicit FrmCGArt(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

    void cargar_grupos_comision();
    void guardar();
    void abrir_grupo(QTreeWidgetItem* item);
};

class FrmCGArtRenglones : public QDialog {
    Q_OBJECT
public:
    explicit FrmCGArtRenglones(QWidget* padre = nullptr);
    ~FrmCGArtRenglones() override;

    QTreeWidget* Lista;
    QLabel* lblDescripcion;
    VistaHoja* fpDestino;
    QPushButton* Actualizar;
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

    Hoja& destino() { return *destino_; }

    void cargar_articulos_grupo();
    void elegir_articulo(QTreeWidgetItem* item);
    void guardar();
    void actualizar();

private:
    void mostrar_rangos_articulo(const QString& codigo);
    std::unique_ptr<Hoja> destino_;
};

}  // namespace morvel
