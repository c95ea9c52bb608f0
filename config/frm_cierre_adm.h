// The month closings window "Activar y Bloquear Meses": one row per closing with a check box
// for administrative and one for accounting work; saves them, creates and deletes closings.
#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

// Locks the first column of every row of the grid so that it cannot be edited.
void bloquear_reporte_cierre(QTableWidget* grilla);

class FrmCierreAdm : public QDialog {
    Q_OBJECT
public:
    explicit FrmCierreAdm(QWidget* padre = nullptr);

    QTableWidget* fpLista;  // "Fecha", "Administrativo", "Contable", "Id"; row 0 is "(Nuevo)"
    QPushButton* CmdModificar;
    QPushButton* CmdSalir;

    void cargar_lista_cierres();
    void agregar_fila_cierre(const QVariant& texto, bool activo, bool contable, int id);
    void modificar();
    void crear_cierre(int fila);
    void eliminar_cierre(int fila);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace morvel
