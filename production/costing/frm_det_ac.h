// "Detalles de Ajuste de Costo": the materials and indirect costs of one production entry line
// (handed over in produccion_orden_id, with its movement and warehouse); F10 changes a material
// line's stock account, Delete removes a charge and reprices the line.
#pragma once

#include "production/costing/detalle_ajuste.h"

#include <QDialog>

class QLineEdit;
class QTreeWidget;

namespace morvel {

class FrmDetAC : public QDialog {
    Q_OBJECT
public:
    explicit FrmDetAC(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QLineEdit* txtTotal;

public slots:
    void cargar_detalle();
    void cambiar_cuenta();
    void eliminar_cargo();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int decimales() const;
    int mi_id_ = 0;
    int almacen_ = 0;
    int mid_id_ = 0;
};

}  // namespace morvel
