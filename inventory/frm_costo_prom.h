// The cost history "Costo" of one article (traspaso().articulo_codigo) up to
// traspaso().fecha_hasta_reporte: its movement lines in every warehouse with a running stock and
// a running average cost, which "Guardar" writes back into the lines and the article.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "inventory/historial_costo.h"

class QLabel;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmCostoProm : public QWidget {
    Q_OBJECT
public:
    explicit FrmCostoProm(QWidget* padre = nullptr);
    ~FrmCostoProm() override;

    QLabel* lblArticulo;
    QPushButton* cmdAceptar;
    QPushButton* cmdReajuste;
    QPushButton* cmdEliminar;
    QPushButton* CmdSalir;
    VistaHoja* fpLista;
    Hoja& hoja() { return *hoja_; }
    const std::vector<FilaHistorialCosto>& filas() const { return filas_; }

public slots:
    void cargar_historial_costo();
    void guardar();
    void reajustar();
    void eliminar();
    void abrir_documento(int fila);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void mostrar_filas();
    std::unique_ptr<Hoja> hoja_;
    std::vector<FilaHistorialCosto> filas_;
    QString articulo_;
};

}  // namespace morvel
