// "Actualizar Precios": the sale prices of many articles raised by a percentage or loaded from a
// file, with the cavity and average-cost imports; "Ajustar Factor": the price factor of many
// articles set or raised by a percentage, behind a supervisor key.
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace morvel {

struct FiltrosArticulos;

class FrmActPrecio : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmActPrecio(QWidget* padre = nullptr);

    QComboBox* cmbGru;
    QComboBox* cmbPres;
    QComboBox* cmbUnidad;
    QComboBox* cmbMarca;
    QComboBox* cmbPrecio;
    QLineEdit* txtporc;
    QLineEdit* txtDecimal;
    QPushButton* cmdVista;
    QPushButton* cmdAjustar;
    QPushButton* cmdImportar;
    QPushButton* cmdCavidad;
    QPushButton* cmdCosto;

    // The price column of the last listing.
    QString columna_precio() const { return columna_precio_; }
    void vista_previa();
    void procesar();
    void importar_archivo();
    void importar_cavidad() { importar_columna(false); }
    void importar_costo() { importar_columna(true); }

private:
    void llenar(Hoja& h);
    void encabezado_columnas(Hoja& h, int columnas);
    // The formula's text after "ROUND(Crow" for the percentage and decimals typed.
    QString formula_ajuste() const;
    void importar_columna(bool costo);
    QString columna_precio_ = QStringLiteral("precio");
};

class FrmFactor : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmFactor(QWidget* padre = nullptr);

    QComboBox* cmbGru;
    QComboBox* cmbPres;
    QComboBox* cmbUnidad;
    QComboBox* cmbClas;
    QComboBox* cmbMarca;
    QComboBox* cmbOrdenar;
    QLineEdit* txtporc;
    QCheckBox* chkPorc;
    QPushButton* cmdVista;
    QPushButton* cmdAjustar;
    QPushButton* cmdImportar;

    void vista_previa();
    void procesar();
    void importar_archivo();

private:
    void llenar(Hoja& h);
    void encabezado_columnas(Hoja& h);
};

}  // namespace morvel
