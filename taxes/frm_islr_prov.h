// "ISLR Proveedores" (ARC): the yearly statements of remunerations paid and ISLR withheld of the
// suppliers or workers of a year, one below the other on the report grid.
#pragma once

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmIslrProv : public QWidget {
    Q_OBJECT
public:
    explicit FrmIslrProv(QWidget* padre = nullptr);
    ~FrmIslrProv() override;

    QComboBox* cmbBuscar;
    QLineEdit* txtAno;
    QCheckBox* chkTodos;
    QLineEdit* txtcodprov;
    QLineEdit* txtNomcli;
    QComboBox* cmbNomina;
    QComboBox* cmbSucursal;
    QCheckBox* ChkSi;
    QLineEdit* txtCiudad;
    QLineEdit* txtZona;
    QLineEdit* txtEstado;
    VistaHoja* fpReporte;

    Hoja& hoja() { return *hoja_; }
    void buscar_beneficiario(bool con_busqueda_unica);
    void describir_beneficiario();

public slots:
    void VerReporte();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void generar(bool proveedores);
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
