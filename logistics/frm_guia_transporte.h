// "Guias de Transportes ": the exit documents ready for dispatch or dispatched in a period,
// grouped by transport company; the ticked documents of one company become a transport guide.
#pragma once

#include "core/ui/marco_reporte.h"

#include <QHash>
#include <QSet>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace morvel {

class FrmGuiaTransporte : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmGuiaTransporte(QWidget* padre = nullptr);

public slots:
    // Validation of the toolbar's "Guardar": nothing is saved.
    void Guardar();

public:

    QComboBox* cmbTransporte;
    QComboBox* cmbVer;
    QLineEdit* txtBuscar;
    QPushButton* cmdGuia;

    bool validarCheck();
    bool validarCheckItems();
    // A click on a grid cell (1-based): "Sel" of a group heading toggles the group's rows without packages.
    void clic_celda(int columna, int fila);
    // "Guías": the ticked documents to the guide dialog. False when refused (after the message).
    bool recoger_documentos_marcados();
    void generar_guia();
    void limpiar_reporte();

private:
    void llenar(Hoja& h);
    // The check boxes as last seen, by row: a box that goes from ticked to unticked by the user's
    // hand reads "0" (kept in `en_cero_`), which "Sel" empties instead of ticking.
    void recordar_casillas();
    void casillas_cambiadas();
    QHash<int, bool> casillas_;
    QSet<int> en_cero_;
};

}  // namespace morvel
