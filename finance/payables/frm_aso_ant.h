// Applying a supplier advance to one purchase document (FrmAsoAnt, "Asociar Con Anticipos"):
// the supplier's advances with an available amount; a double-click applies one to the document
// that the opener handed over and closes the window.
#pragma once

#include <QDialog>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmAsoAnt : public QDialog {
    Q_OBJECT
public:
    explicit FrmAsoAnt(QWidget* padre = nullptr);

    QTreeWidget* Lista;

    // Applied part of an advance of the supplier in documento_proveedor.
    double abonos(const QString& banco, const QString& tipo_mov, const QString& nro_mov) const;
    void cargar_anticipos_proveedor();
    void aplicar(QTreeWidgetItem* fila);
};

}  // namespace morvel
