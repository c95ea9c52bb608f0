// "Libro Mayor": the general ledger of a period in three layouts (standard, folio, level
// summary), with an account range and a third party for the standard one; a double-click opens
// the journal entry or the sales or purchase document behind a line.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/contabilidad/libro_mayor.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace morvel {

class FrmLibroMayor : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmLibroMayor(QWidget* padre = nullptr);

    QCheckBox* chkCierre;
    QCheckBox* chkReajuste;
    QCheckBox* chkFolio;
    QCheckBox* chkTerceros;
    QComboBox* txtNivel;
    QLineEdit* txtCodDesde;
    QLineEdit* txtDescripD;
    QLineEdit* txtCodHasta;
    QLineEdit* txtDescripH;
    QComboBox* cmbBuscar;
    QLineEdit* txtCodigo;
    QLineEdit* txtDescripcion;

    OpcionesLibroMayor opciones();
    void abrir_celda(int columna, int fila);
    void buscar_tercero();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void llenar(Hoja& h);
    void buscar_cuenta(QLineEdit* caja);
    void describir_cuenta(QLineEdit* caja, QLineEdit* descripcion);
    QList<int> longitudes_;
};

}  // namespace morvel
