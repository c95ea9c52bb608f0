// The article list "Artículos": the filtered article list with prices and stock, which opens the
// article record of a row (or a blank one from "(Nuevo)"), and the price file "articulos.csv".
#pragma once

#include "masters/lista_articulos.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmDetArt : public QWidget {
    Q_OBJECT
public:
    explicit FrmDetArt(QWidget* padre = nullptr);
    ~FrmDetArt() override;

    QComboBox* cmbtip;
    QComboBox* cmbGru;
    QComboBox* cmbPres;
    QComboBox* cmbAlm;
    QComboBox* cmbUnidad;
    QComboBox* cmbClas2;
    QLineEdit* txtDescrip;
    QCheckBox* chkFotos;
    QCheckBox* chkCuentas;
    QComboBox* cmbMov;
    QComboBox* cmbOrdenar;
    QComboBox* cmbFiltrar;
    QCheckBox* chkCosto;
    QCheckBox* chkCavidad;
    QComboBox* cmbFiltroAlm;
    QLabel* lblDolar;
    QLineEdit* txtRuta;
    QPushButton* cmddir;
    QPushButton* cmdXmlRet;
    VistaHoja* fpReporte;

    Hoja& hoja() { return *hoja_; }
    // The filters as the controls give them.
    FiltroListaArticulos filtro() const;
    // A double-click on a sheet row: "(Nuevo)" opens a blank article record, an article row that article.
    void abrir_fila(int fila);
    // "...": the folder of the price file.
    void elegir_carpeta();
    // "Generar": writes the price file and offers to open it.
    void generar_csv_articulos();
    // The dollar label (when the company uses the sales factor).
    void mostrar_dolar();

public slots:
    void VerReporte();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void cargar_filtros();
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
