// The count window "Ajuste de Inventario": lists the articles with their system stock, takes the
// counted quantities (typed or from a count file) and posts the differences through the main
// toolbar (VerReporte loads, Guardar posts). The company switch "Validar Inventario" fixes its
// mode: stock movements of a warehouse, or purchase and sales documents.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "inventory/ajuste_inventario.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmAjusInv : public QWidget {
    Q_OBJECT
public:
    explicit FrmAjusInv(QWidget* padre = nullptr);
    ~FrmAjusInv() override;

    QComboBox* cmbTipoArt;
    QComboBox* cmbTipoArtID;
    QComboBox* cmbPres;
    QLabel* lblproveedor;
    QLineEdit* txtcodprov;
    QLineEdit* txtNomprov;
    QComboBox* cmbTipoCpra;
    QLabel* lblCliente;
    QLineEdit* txtcodcli;
    QLineEdit* txtTipo;
    QLineEdit* txtNomcli;
    QComboBox* cmbTipoVta;
    QComboBox* cmbAlmacen;
    QLabel* lblubicacion;
    QComboBox* cmbUbicacion;
    QComboBox* cmbMarca;
    QComboBox* cmbClas;
    QComboBox* cmbClas2;
    QLineEdit* txtCodArt;
    QLineEdit* txtDescArt;
    QCheckBox* chkNeg;
    QCheckBox* chkCero;
    QDateEdit* DTPFecha;
    QCheckBox* chkFecha;  // the date box's check mark
    QPushButton* cmdImportar;
    QComboBox* cboCol;
    QLineEdit* txtBuscar;
    QPushButton* cmdBuscar;
    QLabel* lblProcesar;
    QTableWidget* fpAjustes;
    VistaHoja* fpReporte;

    bool modo_movimientos() const { return valida_inventario_; }
    // The grid's rows as the posting reads them.
    std::vector<FilaAjuste> filas() const;
    Hoja& hoja_reporte() { return *hoja_; }

public slots:
    void VerReporte();
    void Guardar();
    void importar();
    void buscar_en_ajuste();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void agregar_fila_ajuste(const FilaAjuste& f, bool cifras_planas = false);
    void recalcular_fila(int fila);
    void salir_articulo();
    void salir_proveedor();
    void salir_cliente();
    void procesar_ajuste_movimientos_formulario();
    void procesar_ajuste_documentos_formulario();
    FiltroAjuste filtro() const;

    std::unique_ptr<Hoja> hoja_;
    bool valida_inventario_ = false;
    bool cargando_ = false;
    int ultima_fila_ = 0;
    QString prov_tipo_, prov_codigo_, prov_direccion_, cli_direccion_;
};

}  // namespace morvel
