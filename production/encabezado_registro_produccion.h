// What the two windows that record production into stock share (the additional daily record and
// the production by derivatives): the controls of their header and grid, the worker's code box,
// the header's lists, the article typed in a code cell, and the save that confirms and registers
// the movement.
#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace morvel {

// The controls both windows have, under their names; each window creates them.
struct ControlesRegistroProduccion {
    QDateEdit* DtpFI = nullptr;
    QLineEdit* txtCodTrab = nullptr;
    QLineEdit* txtNombre = nullptr;
    QComboBox* cmbDpto = nullptr;
    QComboBox* cmbClas = nullptr;
    QComboBox* cmbMaquina = nullptr;
    QLineEdit* txtObser = nullptr;
    QTableWidget* fpDetalles = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdSalir = nullptr;
    QPushButton* cmdCla = nullptr;  // the task classifications editor
};

// Enter in the worker's code box: the worker the text names, else the worker search; a worker
// taken fills the code and name boxes. Then, whatever came of it, the department of the worker
// last described shows in the department list, and the focus goes there.
void enlazar_trabajador_produccion(QWidget* ventana, const ControlesRegistroProduccion& c);
// Fills the task classifications, departments and machines (description and code) and returns
// the company's viep flag. Database errors reach the caller.
bool llenar_listas_registro_produccion(const ControlesRegistroProduccion& c);
// The article of a text typed in a code cell: the quick unique lookup, else the article search;
// "" when none was chosen. Database errors reach the caller.
QString articulo_tecleado_produccion(const QString& tecleado);
// The save: `validar`'s reason (or the database error) is warned of, the focus going to the
// control it names (the responsible, the department, the task, the grid for a quantity); else,
// once confirmed, `guardar` runs and "Proceso realizado con Éxito!!" follows. True when the
// movement was registered.
bool registrar_movimiento_produccion(const ControlesRegistroProduccion& c, const std::function<QString()>& validar,
                                     const std::function<void()>& guardar);

}  // namespace morvel
