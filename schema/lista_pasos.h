#pragma once
// The two upgrade lists of a company database (the structure update list and the start-up list)
// and the stored procedures, kept as MySQL text in schema/lists/.
//
// File syntax
// -----------
// A list file is a series of steps. A step begins at its marker line and its statement is the text
// up to the next marker line (blank lines, comment lines and a final ';' are not part of it):
//
//     -- A17 @si A16
//     INSERT INTO `division` ...
//
// The marker is "-- " followed by the step's label: the list's letter and its place in the list
// (A17, B199). A statement that the program adds to a list takes the label of the step it follows
// with a sub-number (B199.1) and carries @anadido.
//
// Directives follow the label on the marker line; each begins with '@', its words run to the next '@':
//   @limpiar                 the run's error flag is cleared before the step
//   @si <label>              the step is sent only when the error flag was clear right after the
//                            labelled step ran (a guarded group: every step of the group names the
//                            same label, so an error inside the group does not stop the rest of it)
//   @si-fallo <label>        the step is sent only when the labelled step was sent and failed (a
//                            statement that completes what that one could not do yet)
//   @pase <name> hasta <lbl> the steps from this one to <lbl> are a data pass run by the program
//                            (queries whose rows drive the statements after them); see actualizacion.cpp
//   @omitir <reason>         the statement is kept but never sent
//   @sin-sentencia <reason>  the step has no statement of its own
//   @procedimiento <name>    the statement is the routine <name> of procedimientos.sql
//   @anadido <reason>        a statement the program adds to the list
//
// Lines before the first marker may hold list directives:
//   -- @lista <name>         the list's name
//   -- @sin-rotulo <ranges>  steps that do not show their text on the splash window (B5-B6 B13 ...)
//   -- @sin-pausa <ranges>   steps that show their text without letting the window repaint
//   -- @rotulo-doble <lbls>  steps that show their first line and then their whole text
//
// procedimientos.sql holds routines, each introduced by "-- @rutina <name>".

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace morvel {

struct PasoLista {
    QString etiqueta;         // "A17", "B199.1"
    int numero = 0;           // place in the list: 17, 199
    QString sql;              // the statement (the routine's text for @procedimiento); empty for @sin-sentencia
    bool limpiar = false;
    QString si;               // label of the guarding step, or empty
    QString si_fallo;         // label of the step whose failure this one follows, or empty
    QString pase;             // name of the data pass that starts here, or empty
    QString pase_hasta;       // last label of that pass
    QString omitir;           // reason, or empty
    QString sin_sentencia;    // reason, or empty
    QString procedimiento;    // routine name, or empty
    QString anadido;          // reason, or empty
    bool rotulo = true;       // shows its first line on the splash window
    bool pausa = true;        // lets the window repaint before it runs
    bool rotulo_doble = false;

    bool es_consulta() const;  // a SELECT
    QString primera_linea() const;
};

struct ListaPasos {
    QString nombre;
    QList<PasoLista> pasos;
    QStringList errores;  // problems found while reading; a correct list has none

    // Index of the step with that label, or -1.
    int indice(const QString& etiqueta) const;
    // Steps of the list proper (without the added ones).
    int pasos_propios() const;
};

// Reads a list from its text; `rutinas` gives the text of the @procedimiento steps.
ListaPasos leer_lista_pasos(const QString& texto, const QHash<QString, QString>& rutinas = {});
// Reads procedimientos.sql: routine name -> CREATE PROCEDURE text.
QHash<QString, QString> leer_rutinas(const QString& texto);

// Text of a file of schema/lists/ ("actualizacion.sql"), from the program's resources.
QString texto_lista_recurso(const QString& archivo);

// The program's lists and routines.
const ListaPasos& lista_actualizacion();  // A1-A658
const ListaPasos& lista_arranque();       // B1-B314
const QHash<QString, QString>& rutinas_servidor();

}  // namespace morvel
