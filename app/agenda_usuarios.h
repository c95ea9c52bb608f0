// The users' agenda: entries (`agenda`) and their occurrences per user (`age_usuario`): saving
// entries, giving them to users and taking them away, finishing an occurrence (which adds the
// next one of a repeated entry for every user of the entry) and releasing it.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace morvel {

class Conexion;

struct EntradaAgenda {
    int id = 0;
    int tipo = 0;        // 1 Obligaciones, 2 Cita, other Tarea
    QString tema;
    QDate inicio;
    int categoria = 0;
    QString nota;
    QDate recordatorio;  // null: none
    int repeticion = 0;  // 0 once, 1 daily, 2 weekly, 3 fortnightly, 4 monthly
    QDate caduca;        // null: none
    QString usuario;     // owner
    QDate fin;
};

// The entries owned by a user, newest start date first.
QList<EntradaAgenda> listar_agenda(Conexion& c, const QString& usuario);
std::optional<EntradaAgenda> leer_entrada_agenda(Conexion& c, int id);
// Inserts (id 0, status "ACTIVO") or updates the entry; returns its id. Occurrences keep their dates.
int guardar_entrada_agenda(Conexion& c, const EntradaAgenda& e);

// The next occurrence after the latest one (start, reminder), by the repetition rule:
// weekly +7 days; monthly the same day number of the next month, a day that month lacks
// running into the month after (31 January gives 3 March, or 2 March in a leap year, and the
// series goes on from there); fortnightly alternating the entry's day and the day half a
// month (15 days) later. Once and
// daily give none (the login's pass renews daily entries). A reminder is computed only when
// the entry has one. After the expiry date there is none.
std::optional<std::pair<QDate, QDate>> siguiente_ocurrencia(const EntradaAgenda& e, const QDate& ultimo_inicio,
                                                            const QDate& ultimo_recordatorio);

// Users of `vendedores` that hold (or do not hold) an occurrence of the entry, in the order the
// database gives them.
struct UsuarioAgenda {
    QString nombre;
    QString login;
};
QList<UsuarioAgenda> usuarios_agenda(Conexion& c, int agenda_id, bool asignados);
// Gives each user a first occurrence on the entry's start date; one that fails (a user who
// already holds it) is passed over. Returns how many were added.
int asignar_agenda(Conexion& c, int agenda_id, const QStringList& usuarios);
// Deletes every occurrence of the entry held by the users.
void quitar_agenda(Conexion& c, int agenda_id, const QStringList& usuarios);

struct Ocurrencia {
    QString nota;        // the entry's note
    int tipo = 0;        // the entry's kind
    QString dueno;       // the entry's owner
    QDate realizado;     // au_fp, null while pending
    QString observacion;
    QString procesado_por;
};
std::optional<Ocurrencia> leer_ocurrencia(Conexion& c, int agenda_id, const QString& usuario, const QDate& inicio);
// The start date of the user's occurrence of the entry to be finished: the oldest pending one,
// or, when none is pending, the newest finished one (which the owner may release). For a user
// who holds none, the oldest pending occurrence of the other users, else the entry's start
// date. None when the entry does not exist.
std::optional<QDate> ocurrencia_a_finalizar(Conexion& c, int agenda_id, const QString& usuario);
// Marks the occurrences of that start date (all users) as done, writes the audit row and adds
// the next occurrence of a repeated entry, all in one transaction.
void finalizar_ocurrencia(Conexion& c, int agenda_id, const QDate& inicio, const QDate& realizado, const QString& observacion,
                          const QString& nota);
// Returns the occurrences of that start date to pending.
void liberar_ocurrencia(Conexion& c, int agenda_id, const QDate& inicio);
// Adds the next occurrence for every user of the entry; returns how many were added.
int generar_siguiente_agenda(Conexion& c, int agenda_id);

}  // namespace morvel
