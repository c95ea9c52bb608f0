// "Tareas": the family of one main production order (the main order in bold and its tasks not
// annulled) with ordered, produced and pending quantities; opens a task or a new one.
#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmTarea : public QDialog {
    Q_OBJECT
public:
    explicit FrmTarea(QWidget* padre = nullptr);
    ~FrmTarea() override;

    VistaHoja* fpLista;
    QPushButton* cmdVer;
    QPushButton* cmdSalir;
    Hoja& lista() { return *hoja_; }

public slots:
    void cargar_tareas();
    void abrir(int fila);

private:
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
