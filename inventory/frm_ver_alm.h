// "Verificar Almacenes": the movement lines of the chosen articles with the running stock and
// average cost each yields, up to a date; "Procesar" writes them back into the lines and the
// articles. A double click opens the article's cost history.
#pragma once

#include <QWidget>
#include <vector>

#include "inventory/historial_costo.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmVerAlm : public QWidget {
    Q_OBJECT
public:
    explicit FrmVerAlm(QWidget* padre = nullptr);

    QComboBox* cmbAlm;
    QDateEdit* DtpFecha;
    QComboBox* cmbGru;
    QComboBox* cmbArt;
    QCheckBox* ChkNeg;
    QPushButton* cmdVer;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
    QTreeWidget* Lista;
    QLabel* lblVer;
    const std::vector<LineaVerificacion>& lineas() const { return lineas_; }

public slots:
    void ver();
    void procesar();
    void cargar_articulos_grupo();
    void abrir_historial();

private:
    std::vector<LineaVerificacion> lineas_;
};

}  // namespace morvel
