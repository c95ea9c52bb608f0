#pragma once
// Bringing a company database to the current structure: the structure update list (run at the end
// of company creation and from the support console) and the start-up list (run by the splash
// window at every start). Both lists are in schema/lists/ (see schema/lista_pasos.h).
//
// A failing statement is passed over and the run goes on, as the lists are written to be sent to a
// database of any older structure; each failure is recorded. A lost connection stops the run.
// After a complete run the database records the list's version (table `version_listas`) and its
// failures (`fallos_listas`), and the start-up routine skips a list the database has already
// passed; the start-up list is sent again while its last run left a step that failed for another
// reason than its change being there already.

#include <QDateTime>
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
    int version = 0;        // the program's version of the list
    bool ejecutada = false; // false when the database had passed this version (only @siempre steps ran)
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

struct ResultadoInicio {
    ResultadoLista actualizacion;
    ResultadoLista arranque;
    bool conexion_perdida() const { return actualizacion.conexion_perdida || arranque.conexion_perdida; }
};

// Told of each statement before it runs: its text to show and whether the window may repaint.
using AvisoPaso = std::function<void(const QString& texto, bool pausa)>;

// Runs the whole structure update list on `c`, records its version and, so that the next start
// checks the whole structure again, forgets the version of the start-up list. Never throws for a
// failing step.
ResultadoLista actualizar_estructura_empresa(Conexion& c, const AvisoPaso& aviso = {});

// The start-up upgrade: runs the structure update list and then the start-up list, each only when
// the database has not passed the program's version of it (the start-up list also when its last
// run left a real failure); the steps marked @siempre (the month mark) run at every start. Stops
// at a lost connection.
ResultadoInicio actualizar_esquema_inicio(Conexion& c, const AvisoPaso& aviso = {});

// The menu codes of `menu` (empty when it cannot be read yet).
QSet<QString> codigos_menu(Conexion& c);
// The first rights gave the single user of a company every menu code; the lists add codes after
// them. When `c` has a single user, it is given each code of `menu` outside `antes` that it
// lacks (lectura 0, the other rights the table's own). Failures are passed over.
void conceder_codigos_usuario_unico(Conexion& c, const QSet<QString>& antes);

// Runs one list on `c` whatever the database has passed (no version is read or written), then
// gives the widened columns (columnas_ampliadas.h) their definition again.
ResultadoLista ejecutar_lista(Conexion& c, const ListaPasos& lista, const AvisoPaso& aviso = {});

// The version of a list that the database has passed; 0 when none is recorded.
int version_registrada(Conexion& c, const QString& lista);

// The failures of the last complete run of a list, as the database keeps them (support console).
// Errors reach the caller: a list that cannot be read is never shown as "no step failed".
struct FallosRegistrados {
    QDateTime fecha;  // when that run ended; null when none is recorded
    int version = 0;
    QList<FalloPaso> fallos;
};
FallosRegistrados fallos_registrados(Conexion& c, const QString& lista);

// True when the program runs a data pass of that name (for the checker of the lists).
bool pase_de_datos_conocido(const QString& nombre);

}  // namespace morvel
