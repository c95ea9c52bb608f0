// "Comisión por Productos": the commission value per unit of each article for sale; and
// "Comisión Consulta": the dated rates that partner and associate doctors give up on the
// consultations and studies billed in their name.
#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmComxProd : public QDialog {
    Q_OBJECT
public:
    explicit FrmComxProd(QWidget* padre = nullptr);
    ~FrmComxProd() override;

    QComboBox* cmbGru;
    QComboBox* cmbPres;
    QPushButton* cmdVer;
    QPushButton* cmdGuardar;
    VistaHoja* fpLista;

    Hoja& lista() { return *lista_; }
    void listar_articulos_comision();
    void guardar_comision_productos();

private:
    std::unique_ptr<Hoja> lista_;
};

class FrmComCon : public QDialog {
    Q_OBJECT
public:
    explicit FrmComCon(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QGroupBox* fraSeleccion;
    QComboBox* cmbTipo;
    QDateEdit* DtpDesde;
    QCheckBox* chkHasta;  // the "Hasta:" date holds a value only while ticked
    QDateEdit* DtpHasta;
    QLineEdit* txtConsulta;
    QLineEdit* txtEstudio;
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

    void cargar_comisiones_consulta();
    void abrir(QTreeWidgetItem* item);
    void guardar_comision_consulta();
    void eliminar(QTreeWidgetItem* item);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void limpiar_comision_consulta();
};

}  // namespace morvel
