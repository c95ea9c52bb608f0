// "Destinos": the rate editor of a destination and kind of transport with its brackets; and
// "Destino Listado", the rate list that opens it.
#pragma once

#include "core/ui/marco_reporte.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmDestino : public QDialog {
    Q_OBJECT
public:
    explicit FrmDestino(QWidget* padre = nullptr);
    ~FrmDestino() override;

    QGroupBox* fraSeleccion;
    QComboBox* cmbDestino;
    QPushButton* cmdDestino;
    QComboBox* cmbTransporte;
    QPushButton* cmdTransporte;
    QLineEdit* txtPorc;
    QLineEdit* txtTarifa;
    QCheckBox* chkVar;
    QLineEdit* txtId;
    QLabel* lblInactivo;
    QFrame* fraGrilla;
    VistaHoja* fpDestino;
    QToolBar* Toolbar1;
    Hoja& hoja() { return *hoja_; }

public slots:
    void incluir();
    void guardar_tarifa();
    void buscar();
    void inactivar();
    void cancelar();
    void cargar_tarifa();
    void comprobar_destino_transporte();
    void eliminar_rango(int fila);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void limpiar_tarifa();
    void habilitar_campos(bool si);
    void editar(bool si);
    void recargar_lista(QComboBox* combo, const QString& tabla);
    std::unique_ptr<Hoja> hoja_;
};

class FrmDestinoDiario : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmDestinoDiario(QWidget* padre = nullptr);

    QComboBox* cmbDestino;
    QComboBox* cmbTransporte;
    VistaHoja* fpLista;  // the list grid (the frame's sheet: printed with F6, exported with F7)

public slots:
    void abrir_fila(int fila);

private:
    void iniciar_lista(Hoja& h);
    void llenar(Hoja& h);
};

}  // namespace morvel
