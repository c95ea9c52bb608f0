// The font names offered to the document layouts ("Fuentes"): added, renamed and deleted one by
// one, each change written to the audit trail.
#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace morvel {

class FrmFuentes : public QDialog {
    Q_OBJECT
public:
    explicit FrmFuentes(QWidget* padre = nullptr);

    QListWidget* Lista;
    QLineEdit* txtDescripcion;
    QPushButton* cmdAdd;
    QPushButton* cmdDel;
    QPushButton* cmdSalir;

    void cargar_fuentes();
    void elegir(QListWidgetItem* item);
    void guardar();
    void eliminar();
    int seleccionada() const { return seleccionada_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void auditar(const QString& accion, const QString& nombre);
    int seleccionada_ = 0;
};

}  // namespace morvel
