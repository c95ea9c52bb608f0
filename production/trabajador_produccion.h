// The worker box of the production forms: a typed id, or the piece before the first blank of one
// worker's name or surname (a text of blanks, or one that begins with a blank, looks for the empty
// piece, which every worker's name contains), gives that worker's id and "Nombre Apellido".
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

namespace morvel {

struct TrabajadorProduccion {
    int id = 0;  // 0: no worker, or more than one, matches
    QString nombre;
};

TrabajadorProduccion buscar_trabajador_produccion(const QString& texto);

// Enter in the worker box of a production form: the one worker the text names, else the worker
// search (kind 10) on the text. A worker taken puts his id in `caja` and his name in `nombre`.
// With a department box (the forms whose worker brings his department) it shows the department
// describir_trabajador last left when there is one (the worker's; with none taken, the worker
// last described), and the focus goes to it, a worker taken or not. A failing statement shows
// the warning box. True when a worker was taken.
bool entrar_trabajador_produccion(const QString& texto, QLineEdit* caja, QLineEdit* nombre, QComboBox* dpto = nullptr);

}  // namespace morvel
