// "Relación de Entregas de Materia Prima": the relations of raw-material deliveries made to a
// client over a period, with their printout; and "Reporte de Relación de Entregas".
#pragma once

#include "core/ui/marco_reporte.h"
#include "logistics/transporte.h"

#include <QWidget>
#include <memory>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmRelEnt : public QWidget {
    Q_OBJECT
public:
    explicit FrmRelEnt(QWidget* padre = nullptr);
    ~FrmRelEnt() override;

    QGroupBox* fraRelacion;
    QLineEdit* txtIdrel;
    QDateEdit* dtpDesde;
    QDateEdit* DtpHasta;
    QLineEdit* txtTipo;
    QLineEdit* txtcodcli;
    QLineEdit* txtNomcli;
    QLineEdit* txtDescrip;
    QGroupBox* fraDetalles;
    VistaHoja* fpDetalles;
    QLineEdit* txtSubtotal;
    QLineEdit* txtIva;
    QLineEdit* txtTotal;
    QPushButton* cmdAdd;
    QPushButton* cmdGuardar;
    QPushButton* cmdBuscar;
    QPushButton* cmdEliminar;
    QPushButton* cmdCancelar;
    VistaHoja* fpReporte;  // the printout of the loaded relation
    Hoja& detalles() { return *detalles_; }
    Hoja& reporte() { return *reporte_; }

public slots:
    void imprimir();
    void nueva();
    void buscar();
    void guardar();
    void eliminar();
    void cancelar();
    void cargar_relacion();
    void calcular_totales_relacion();
    // The grid's keys: Enter/Down on the last row's plate adds a row, Up on a row without a date
    // drops the last one, Delete removes the active line.
    void tecla_detalles(int tecla);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void habilitar_botones_relacion(bool inactivo);
    void limpiar();
    void preparar_fila(int fila);
    void describir_cliente();
    void elegir_cliente();
    std::vector<LineaRelacionMateria> lineas() const;
    std::unique_ptr<Hoja> detalles_;
    std::unique_ptr<Hoja> reporte_;
    int ultimo_guardado_ = 0;
};

class FrmRepRelEnt : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepRelEnt(QWidget* padre = nullptr);

    // Enter in the client box: the one client the text names, else the client search.
    void elegir_cliente();
    // F5 in the client box: the client master; the client saved there is taken.
    void cliente_nuevo();
    // F4 in the client box: the client search; a client chosen there is taken.
    void buscar_cliente();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The type and the name of the client whose code the box holds (the first by its code).
    void describir_cliente();
};

}  // namespace morvel
