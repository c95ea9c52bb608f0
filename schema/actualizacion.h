#pragma once
// Bringing a company database to the current structure: the structure update list (run at the end
// of company creation and from the support console) and the start-up list (run by the splash
// window at every start). Both lists are in schema/lists/ (see schema/lista_pasos.h).
//
// A failing statement is passed over and the run goes on, as the lists are written to be sent to a
// database of any older structure; each failure is told to the caller. A lost connection stops the
// run. The database keeps no record of what a list has done: every run sends every statement.

#include <QList>
#include <QSet>
#include <QString>
#include <functional>

namespace morvel {

class Conexion;
struct ListaPasos;

struct FalloPaso {
    QString etiqueta;  // "A45"
    QString error;     // the database's message
    // The change was already in place (table, column, index, key or row exists): the expected
    // failure of a list sent to an up-to-date database.
    bool ya_aplicado = false;
};

struct ResultadoLista {
    QString lista;          // "actualizacion" or "arranque"
    bool completa = false;  // reached its end
    bool conexion_perdida = false;
    QString error_conexion;       // the message of the lost connection
    QString etiqueta_conexion;    // the step during which it was lost
    int enviadas = 0;             // statements and queries sent
    QList<FalloPaso> fallos;
    QStringList omitidas;         // "B183: reason" - steps not sent (kept out, or no SQLite meaning)
    qint64 milisegundos = 0;

    // Failures other than "already there".
    QList<FalloPaso> fallos_reales() const;
};

// Told of each statement before it runs: its text to show and whether the window may repaint.
using AvisoPaso = std::function<void(const QString& texto, bool pausa)>;

// Runs the whole structure update list on `c`. Never throws for a failing step.
ResultadoLista actualizar_estructura_empresa(Conexion& c, const AvisoPaso& aviso = {});

// The start-up upgrade: sends the whole start-up list, then completes what no list makes
// (columnas_ampliadas.h). Stops at a lost connection.
ResultadoLista actualizar_esquema_inicio(Conexion& c, const AvisoPaso& aviso = {});

// The menu codes of `menu` (empty when it cannot be read yet).
QSet<QString> codigos_menu(Conexion& c);
// When `c` has a single user (a new company), it is given each code of `menu` outside `antes`
// that it lacks (lectura 0, the other rights the table's own). Failures are passed over.
void conceder_codigos_usuario_unico(Conexion& c, const QSet<QString>& antes);

// Runs one list on `c`, then gives the widened columns (columnas_ampliadas.h) their definition
// again and declares the implicit defaults.
ResultadoLista ejecutar_lista(Conexion& c, const ListaPasos& lista, const AvisoPaso& aviso = {});

// True when the program runs a data pass of that name (for the checker of the lists).
bool pase_de_datos_conocido(const QString& nombre);

}  // namespace morvel
