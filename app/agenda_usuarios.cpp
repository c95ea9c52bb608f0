#include "app/agenda_usuarios.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QLocale>
#include <algorithm>

namespace morvel {

namespace {

QVariant fecha_o_nulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

EntradaAgenda leer(const Recordset& rs) {
    EntradaAgenda e;
    e.id = rs.entero(QStringLiteral("age_id"));
    e.tipo = rs.entero(QStringLiteral("age_tip"));
    e.tema = rs.texto(QStringLiteral("age_tem"));
    e.inicio = rs.fecha(QStringLiteral("age_ini"));
    e.categoria = rs.entero(QStringLiteral("age_cat"));
    e.nota = rs.texto(QStringLiteral("age_not"));
    e.recordatorio = rs.fecha(QStringLiteral("age_rec"));
    e.repeticion = rs.entero(QStringLiteral("age_rep"));
    e.caduca = rs.fecha(QStringLiteral("age_cad"));
    e.usuario = rs.texto(QStringLiteral("age_usu"));
    e.fin = rs.fecha(QStringLiteral("age_fin"));
    return e;
}

// The date of the same day number in the next month, a day that month lacks running into the
// month after it (31 January gives 2 or 3 March), as a date built from year, month and day.
QDate mes_siguiente(const QDate& d) {
    return QDate(d.year(), d.month(), 1).addMonths(1).addDays(d.day() - 1);
}

// Fortnightly: from the entry's day, 15 days later; from the mid-month occurrence, the
// entry's day of the following month, or that month's last day when it has no such day.
QDate quincena(const QDate& ultimo, int dia) {
    if (ultimo.day() == std::min(dia, ultimo.daysInMonth())) return ultimo.addDays(15);
    const QDate base = ultimo.addDays(-15);
    const QDate mes = QDate(base.year(), base.month(), 1).addMonths(1);
    return QDate(mes.year(), mes.month(), std::min(dia, mes.daysInMonth()));
}

}  // namespace

QList<EntradaAgenda> listar_agenda(Conexion& c, const QString& usuario) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT * FROM agenda WHERE age_usu = ? ORDER BY age_ini DESC"), {usuario});
    QList<EntradaAgenda> r;
    for (; !rs.eof(); rs.siguiente()) r.append(leer(rs));
    return r;
}

std::optional<EntradaAgenda> leer_entrada_agenda(Conexion& c, int id) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT * FROM agenda WHERE age_id = ?"), {id});
    if (rs.eof()) return std::nullopt;
    return leer(rs);
}

int guardar_entrada_agenda(Conexion& c, const EntradaAgenda& e) {
    // Texts of the entry are never Null (an empty box is an empty text).
    const QVariantList v{e.tipo, e.tema.isNull() ? QStringLiteral("") : e.tema, fecha_o_nulo(e.inicio), e.categoria,
                         e.nota.isNull() ? QStringLiteral("") : e.nota, fecha_o_nulo(e.recordatorio),
                         e.repeticion, fecha_o_nulo(e.caduca), e.usuario.left(50)};
    if (e.id != 0) {
        QVariantList w = v;
        w << e.id;
        c.ejecutar(QStringLiteral("UPDATE agenda SET age_tip = ?, age_tem = ?, age_ini = ?, age_cat = ?, age_not = ?, age_rec = ?, "
                                  "age_rep = ?, age_cad = ?, age_usu = ? WHERE age_id = ?"),
                   w);
        return e.id;
    }
    c.ejecutar(QStringLiteral("INSERT INTO agenda (age_tip, age_tem, age_ini, age_cat, age_not, age_rec, age_rep, age_cad, "
                              "age_usu, age_sta) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'ACTIVO')"),
               v);
    return static_cast<int>(c.ultimo_id());
}

std::optional<std::pair<QDate, QDate>> siguiente_ocurrencia(const EntradaAgenda& e, const QDate& ultimo_inicio,
                                                            const QDate& ultimo_recordatorio) {
    QDate inicio;
    QDate recordatorio;
    const bool con_recordatorio = e.recordatorio.isValid() && ultimo_recordatorio.isValid();
    switch (e.repeticion) {
        case 2:
            inicio = ultimo_inicio.addDays(7);
            if (con_recordatorio) recordatorio = ultimo_recordatorio.addDays(7);
            break;
        case 3:
            inicio = quincena(ultimo_inicio, e.inicio.isValid() ? e.inicio.day() : ultimo_inicio.day());
            if (con_recordatorio) recordatorio = ultimo_recordatorio.addDays(ultimo_inicio.daysTo(inicio));
            break;
        case 4:
            inicio = mes_siguiente(ultimo_inicio);
            if (con_recordatorio) recordatorio = mes_siguiente(ultimo_recordatorio);
            break;
        default:
            return std::nullopt;
    }
    if (!inicio.isValid() || (e.caduca.isValid() && inicio > e.caduca)) return std::nullopt;
    return std::make_pair(inicio, recordatorio);
}

QList<UsuarioAgenda> usuarios_agenda(Conexion& c, int agenda_id, bool asignados) {
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT nombre, id_login FROM vendedores WHERE nombre %1 IN (SELECT au_us FROM age_usuario WHERE "
                            "au_id = ?)")
                 .arg(asignados ? QString() : QStringLiteral("NOT")),
             {agenda_id});
    QList<UsuarioAgenda> r;
    for (; !rs.eof(); rs.siguiente()) r.append({rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("id_login"))});
    return r;
}

int asignar_agenda(Conexion& c, int agenda_id, const QStringList& usuarios) {
    const auto e = leer_entrada_agenda(c, agenda_id);
    if (!e) return 0;
    int n = 0;
    for (const QString& u : usuarios)
        if (c.intentar(QStringLiteral("INSERT INTO age_usuario (au_id, au_us, au_fi, au_ff, au_nota) VALUES (?, ?, ?, ?, '')"),
                       {agenda_id, u.left(50), fecha_o_nulo(e->inicio), fecha_o_nulo(e->recordatorio)}))
            ++n;
    return n;
}

void quitar_agenda(Conexion& c, int agenda_id, const QStringList& usuarios) {
    unidad_de_trabajo(c, [&] {
        for (const QString& u : usuarios)
            c.ejecutar(QStringLiteral("DELETE FROM age_usuario WHERE au_id = ? AND au_us = ?"), {agenda_id, u.left(50)});
    });
}

std::optional<Ocurrencia> leer_ocurrencia(Conexion& c, int agenda_id, const QString& usuario, const QDate& inicio) {
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT a.age_not, a.age_tip, a.age_usu, u.au_fp, u.au_pu, u.au_nota FROM age_usuario u INNER JOIN "
                            "agenda a ON a.age_id = u.au_id WHERE u.au_id = ? AND u.au_us = ? AND u.au_fi = ?"),
             {agenda_id, usuario.left(50), inicio});
    if (rs.eof()) return std::nullopt;
    return Ocurrencia{rs.texto(QStringLiteral("age_not")), rs.entero(QStringLiteral("age_tip")),
                      rs.texto(QStringLiteral("age_usu")), rs.fecha(QStringLiteral("au_fp")),
                      rs.texto(QStringLiteral("au_nota")), rs.texto(QStringLiteral("au_pu"))};
}

std::optional<QDate> ocurrencia_a_finalizar(Conexion& c, int agenda_id, const QString& usuario) {
    for (const char* sql : {"SELECT au_fi FROM age_usuario WHERE au_id = ? AND au_us = ? AND au_pu IS NULL ORDER BY au_fi",
                            "SELECT au_fi FROM age_usuario WHERE au_id = ? AND au_us = ? ORDER BY au_fi DESC"}) {
        Recordset rs;
        rs.abrir(c, QString::fromLatin1(sql), {agenda_id, usuario.left(50)});
        if (!rs.eof()) return rs.fecha(QStringLiteral("au_fi"));
    }
    // A user who holds no occurrence finishes those of the other users: their oldest pending one.
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT au_fi FROM age_usuario WHERE au_id = ? AND au_pu IS NULL ORDER BY au_fi"), {agenda_id});
    if (!rs.eof()) return rs.fecha(QStringLiteral("au_fi"));
    rs.cerrar();
    if (const auto e = leer_entrada_agenda(c, agenda_id)) return e->inicio;
    return std::nullopt;
}

int generar_siguiente_agenda(Conexion& c, int agenda_id) {
    // Each statement stands alone: a read that fails adds nothing, and an insert that fails (a
    // user who already holds that start date) is passed over while the others go on, so the
    // finishing that calls this keeps its own changes.
    std::optional<std::pair<QDate, QDate>> siguiente;
    QStringList usuarios;
    try {
        const auto e = leer_entrada_agenda(c, agenda_id);
        if (!e || e->repeticion <= 1) return 0;
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT au_fi, au_ff FROM age_usuario WHERE au_id = ? ORDER BY au_fi DESC"), {agenda_id});
        if (rs.eof()) return 0;
        siguiente = siguiente_ocurrencia(*e, rs.fecha(QStringLiteral("au_fi")), rs.fecha(QStringLiteral("au_ff")));
        rs.cerrar();
        if (!siguiente) return 0;
        rs.abrir(c, QStringLiteral("SELECT DISTINCT au_us FROM age_usuario WHERE au_id = ?"), {agenda_id});
        for (; !rs.eof(); rs.siguiente()) usuarios << rs.texto(QStringLiteral("au_us"));
    } catch (const ErrorBD&) {
        return 0;
    }
    int n = 0;
    for (const QString& u : usuarios)
        if (c.intentar(QStringLiteral("INSERT INTO age_usuario (au_id, au_us, au_fi, au_ff, au_nota) VALUES (?, ?, ?, ?, '')"),
                       {agenda_id, u, siguiente->first, fecha_o_nulo(siguiente->second)}))
            ++n;
    return n;
}

void finalizar_ocurrencia(Conexion& c, int agenda_id, const QDate& inicio, const QDate& realizado, const QString& observacion,
                          const QString& nota) {
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("UPDATE age_usuario SET au_fs = ?, au_fp = ?, au_nota = ?, au_pu = ? WHERE au_id = ? AND au_fi = ?"),
                   {hoy(), realizado, observacion, sesion().usuario_nombre.left(50), agenda_id, inicio});
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Notificó cierre de agenda ") + nota + QStringLiteral(" con fecha ") +
                                QLocale().toString(realizado, QLocale::ShortFormat),
                            QStringLiteral("Configuración"));
        generar_siguiente_agenda(c, agenda_id);
    });
}

void liberar_ocurrencia(Conexion& c, int agenda_id, const QDate& inicio) {
    c.ejecutar(QStringLiteral("UPDATE age_usuario SET au_fs = ?, au_fp = NULL, au_nota = '', au_pu = NULL WHERE au_id = ? AND "
                              "au_fi = ?"),
               {hoy(), agenda_id, inicio});
}

}  // namespace morvel
