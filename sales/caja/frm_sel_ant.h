// The choice of the client's advances to apply at the cash desk (FrmSelAnt, "Seleccione
// Anticipo"): the client's open balances by payment type, each with a check mark. It answers
// through anticipos_seleccionados(): "Guardar" copies the marks, "Salir" (and the window's close
// box) empties the list.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmSelAnt : public QDialog {
    Q_OBJECT
public:
    explicit FrmSelAnt(QWidget* padre = nullptr);

    QTreeWidget* listAnticipo;
    QCheckBox* chkTodos;
    QPushButton* cmdguardar;
    QPushButton* cmdSalir;

    bool checkItems() const;
    void actualizarTipoAnticipo();
    void guardar();

protected:
    void reject() override;  // "Salir" and the close box

private:
    bool guardado_ = false;
};

}  // namespace morvel
