// "Detalles Mano de Obra": the labour records of one production order (produccion_orden_numero),
// opened in the labour record form, or a new one for that order.
#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmDmo : public QDialog {
    Q_OBJECT
public:
    explicit FrmDmo(QWidget* padre = nullptr);
    ~FrmDmo() override;

    VistaHoja* fpLista;
    QPushButton* cmdSalir;
    Hoja& lista() { return *lista_; }

public slots:
    void cargar_detalles_mano_obra();
    // A double click on a row: 1 "(Nuevo)", 2 and on the records; the list is rebuilt after.
    void abrir(int fila);

private:
    std::unique_ptr<Hoja> lista_;
};

}  // namespace morvel
