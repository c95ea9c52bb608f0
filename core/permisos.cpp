#include "core/permisos.h"

#include "core/archivos_texto.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/consultas.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <algorithm>

#include <QGuiApplication>
#include <QDateTime>
#include <QObject>
#include <QVariant>

namespace morvel {

QString& menu_codigo_actual() {
    static QString v;
    return v;
}

QString& auditoria_modulo() {
    static QString v;
    return v;
}

namespace {
// A right that cannot be read is not granted: nothing is shown (the caller shows its own refusal)
// and the failure is left in the log.
bool derecho_no_leido(const ErrorBD& e) {
    qWarning("No se pudo leer un derecho del usuario: %s", qUtf8Printable(e.texto_original()));
    return false;
}
}  // namespace

bool separar_clave_derechos(const QString& tipo_codigo, QString& tipo, QString& codigo) {
    const int i = tipo_codigo.indexOf(QLatin1Char(';'));
    if (i < 0) return false;
    tipo = tipo_codigo.left(i);
    codigo = tipo_codigo.mid(i + 1);
    return true;
}

bool tiene_permiso(Conexion& c, const QString& tipo_codigo, const QString& men_id) {
    QString tipo, codigo;
    if (!separar_clave_derechos(tipo_codigo, tipo, codigo)) return false;
    try {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT men_id FROM permisologia WHERE men_id = ? AND tipo = ? AND codigo = ?"),
                 {men_id, tipo, codigo});
        return !rs.eof();
    } catch (const ErrorBD& e) {
        return derecho_no_leido(e);
    }
}

bool tiene_permiso(const QString& men_id) {
    menu_codigo_actual() = men_id;
    return tiene_permiso(conexion(), sesion().usuario_tipo_codigo, men_id);
}

short tiene_permiso_accion(Conexion& c, const QString& tipo_codigo, const QString& men_id, int clase) {
    static const char* const kPermisos[] = {"lectura", "incluir", "modificar", "eliminar"};
    static const char* const kUsuario[] = {"inventario", "alerta_inv", "pagos", "mod_cv", "pedido", "avanzado"};
    if (clase < 0 || clase > 9) return 0;
    QString tipo, codigo;
    if (!separar_clave_derechos(tipo_codigo, tipo, codigo)) return 0;
    try {
        Recordset rs;
        if (clase <= 3) {
            const QString col = QString::fromLatin1(kPermisos[clase]);
            rs.abrir(c, QStringLiteral("SELECT %1 FROM permisologia WHERE men_id = ? AND tipo = ? AND codigo = ?").arg(col),
                     {men_id, tipo, codigo});
            return rs.eof() ? 0 : static_cast<short>(a_entero(rs.campo(col)));
        }
        const QString col = QString::fromLatin1(kUsuario[clase - 4]);
        rs.abrir(c, QStringLiteral("SELECT %1 FROM vendedores WHERE tipo = ? AND codigo = ?").arg(col), {tipo, codigo});
        return rs.eof() ? 0 : static_cast<short>(a_entero(rs.campo(col)));
    } catch (const ErrorBD& e) {
        return derecho_no_leido(e);
    }
}

short tiene_permiso_accion(int clase) {
    return tiene_permiso_accion(conexion(), sesion().usuario_tipo_codigo, menu_codigo_actual(), clase);
}

bool permiso_escritura(const QString& men_id, int clase, bool solo_lectura_rechaza) {
    const QString& clave = sesion().usuario_tipo_codigo;
    if (solo_lectura_rechaza && tiene_permiso_accion(conexion(), clave, men_id, 0) != 0) return false;
    return tiene_permiso_accion(conexion(), clave, men_id, clase) != 0;
}

void contar_uso_formulario(Conexion& c, const QString& login, const QString& formulario, const QString& nombre,
                           short modal, const QString& sistema) {
    const auto contar = [&] {
        const int filas = c.ejecutar(
            QStringLiteral("UPDATE mas_usados SET uso = uso + 1 WHERE id_login = ? AND formulario = ?"),
            {login, formulario});
        if (filas == 0)
            c.ejecutar(QStringLiteral("INSERT INTO mas_usados (id_login, formulario, nombre, modal, uso, sistema) "
                                      "VALUES (?, ?, ?, ?, 1, ?)"),
                       {login, formulario, nombre, modal, sistema});
    };
    try {
        // Update-then-insert as one unit, so that two stations opening the form for the first
        // time count two uses on one row. Inside the caller's transaction the statements run in
        // it directly: a failed count must not roll the caller's work back.
        if (c.en_transaccion())
            contar();
        else
            unidad_de_trabajo(c, contar);
    } catch (const std::exception&) {
    }
}

void contar_uso_formulario(const QString& formulario, const QString& nombre, short modal, const QString& sistema) {
    const QString login = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("Usr"))
                              .toString();
    contar_uso_formulario(conexion(), login, formulario, nombre, modal, sistema);
}

QString sistema_uso() {
    return QGuiApplication::applicationDisplayName() == QLatin1String(kTituloPrograma) ? QStringLiteral("Administrativo")
                                                                           : QStringLiteral("Personal");
}

QString modulo_auditoria(const QString& tag) {
    return tag.contains(QLatin1Char('0')) ? QStringLiteral("Movimientos") : tag;
}


namespace {
// The audit columns are latin1: a character they cannot hold (an emoji in a name the action
// quotes) is written as "?", on both back ends, so that the log never fails the save it records.
QString texto_auditoria(const QString& t, int largo) {
    const QString corto = texto_columna(t.left(largo));
    QString r = QStringLiteral("");  // an empty text is stored empty, not Null
    for (const char32_t u : corto.toUcs4())
        r += cabe_en_1252(u) ? QString::fromUcs4(&u, 1) : QStringLiteral("?");
    return r;
}
}  // namespace

void registrar_auditorias(Conexion& c, const QString& usuario, const QStringList& acciones, const QString& modulo) {
    if (acciones.isEmpty()) return;
    auditoria_modulo() = modulo;
    // One moment and one workstation address for the whole batch (reading the address asks the
    // system for every interface).
    const QDateTime ya = ahora();
    // The time of day goes into a date-time column: stored on today's date, read as HH:MM.
    const QDateTime hora(ya.date(), QTime(ya.time().hour(), ya.time().minute()));
    const QString quien = texto_auditoria(usuario, 50), maquina = texto_auditoria(direccion_estacion(), 15),
                  donde = texto_auditoria(modulo, 50);
    constexpr int kPorSentencia = 200;
    for (int i = 0; i < acciones.size(); i += kPorSentencia) {
        const int n = std::min<int>(kPorSentencia, int(acciones.size()) - i);
        QVariantList valores;
        for (int k = i; k < i + n; ++k) valores << quien << maquina << texto_auditoria(acciones[k], 250) << donde << ya.date() << hora;
        const QString sql = QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, "
                                           "ta_hora) VALUES ") +
                            QStringList(n, QStringLiteral("(?, ?, ?, ?, ?, ?)")).join(u',');
        // A row that cannot be written is left out without a word, and the caller's work goes on;
        // inside a save it is written in the save's transaction. A lost connection, a lock
        // conflict or a failure that ended the transaction at the database stays marked on the
        // transaction, which then cannot be committed.
        if (!c.intentar(sql, valores)) {
            qWarning("No se registró la auditoría de \"%s\": %s", qUtf8Printable(acciones[i]), qUtf8Printable(c.ultimo_error()));
        }
    }
}

void registrar_auditoria(Conexion& c, const QString& usuario, const QString& accion, const QString& modulo) {
    registrar_auditorias(c, usuario, QStringList{accion}, modulo);
}

void registrar_auditoria(const QString& accion, const QObject* formulario) {
    const QString tag = formulario ? formulario->property("Tag").toString() : QString();
    registrar_auditoria(conexion(), sesion().usuario_nombre, accion, modulo_auditoria(tag));
}

QString nombre_vendedor_por_clave(Conexion& c, const QString& clave) {
    // An empty key, or one of blanks only, is nobody's: a user without a key is never matched.
    if (clave.trimmed().isEmpty()) return {};
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT tipo, codigo, nombre, id_clave FROM vendedores WHERE id_clave IS NOT NULL AND "
                               "id_clave <> ''"));
    for (; !rs.eof(); rs.siguiente()) {
        const QString guardada = rs.texto(QStringLiteral("id_clave"));
        if (!verificar_secreto(guardada, clave)) continue;
        const QString nombre = rs.texto(QStringLiteral("nombre"));
        const QString tipo = rs.texto(QStringLiteral("tipo"));
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        rs.cerrar();
        rehacer_secreto_si_claro(c, QStringLiteral("id_clave"), guardada, clave, tipo, codigo);
        return nombre;
    }
    return {};
}

QString nombre_vendedor_por_clave(const QString& clave) { return nombre_vendedor_por_clave(conexion(), clave); }

QString autorizar_con_clave_supervisor(bool con_mensaje) {
    traspaso().clave_supervisor.clear();
    const QString clave = ui().clave_supervisor().trimmed();
    QString nombre;
    try {
        nombre = nombre_vendedor_por_clave(clave);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
    if (nombre.isEmpty()) {
        if (con_mensaje) mostrar_advertencia(QStringLiteral("CLAVE NO VÁLIDA"));
        return {};
    }
    traspaso().clave_supervisor = nombre;
    return nombre;
}

bool vendedor_usuario_pre_vta() {
    QString tipo, codigo;
    if (!separar_clave_derechos(sesion().usuario_tipo_codigo, tipo, codigo)) return false;
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT pre_vta FROM vendedores WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
        return !rs.eof() && a_entero(rs.campo(QStringLiteral("pre_vta"))) != 0;
    } catch (const ErrorBD& e) {
        return derecho_no_leido(e);
    }
}

}  // namespace morvel
