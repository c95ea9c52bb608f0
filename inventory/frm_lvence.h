// The stock alert window: lots close to expiry or articles to buy, with "Recordar Nuevamente"
// to silence it until the next day. It closes itself when there is nothing to say.
#pragma once

#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmLvence : public QWidget {
    Q_OBJECT
public:
    explicit FrmLvence(QWidget* padre = nullptr);
    ~FrmLvence() override;

    QLabel* lblProceso;
    VistaHoja* fpReporte;
    VistaHoja* fpExistencia;
    QCheckBox* chkLote;
    QPushButton* cmdSalir;
    Hoja& hoja_lotes() { return *lotes_; }
    Hoja& hoja_existencia() { return *existencia_; }

    // The alert decision; false when the window has nothing to show (it then closes).
    bool activar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool mostrar_lotes_por_vencer();
    void mostrar_stock_minimo();
    std::unique_ptr<Hoja> lotes_;
    std::unique_ptr<Hoja> existencia_;
};

}  // namespace morvel
