#include "core/db/fallas.h"

#include "core/db/conexion.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace morvel {

namespace {

// Warnings are written; the expected failures of the statement lists only when asked for
// (QT_LOGGING_RULES="morvel.bd.info=true").
Q_LOGGING_CATEGORY(registro_bd, "morvel.bd", QtWarningMsg)

const QString kNadaGuardado = QStringLiteral(" No se guardó ningún cambio.");
// The same words inside a sentence that says the operation did not complete.
const QString kYNadaGuardado = QStringLiteral(" y no se guardó ningún cambio");
// The answer to a commit that never came: the server may have stored it or not.
const QString kNoSeSabe = QStringLiteral(": no se sabe si quedó guardado. ");

// The table a writing statement names (INSERT, REPLACE, UPDATE, DELETE), without the schema.
QString tabla_de_sentencia(const QString& sql)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:INSERT(?:\\s+IGNORE)?\\s+INTO|REPLACE\\s+INTO|UPDATE|DELETE\\s+FROM)\\s+[`\"\\[]?([\\w$.]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sql);
    if (!m.hasMatch())
        return {};
    QString t = m.captured(1);
    if (const int punto = t.lastIndexOf(QLatin1Char('.')); punto >= 0)
        t = t.mid(punto + 1);
    return t;
}

QString verbo_de_sentencia(const QString& sql)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\w+)"));
    return re.match(sql).captured(1).toUpper();
}

QString primera_captura(const QString& texto, const QString& patron)
{
    const QRegularExpression re(patron, QRegularExpression::CaseInsensitiveOption);
    return re.match(texto).captured(1);
}

// The field the driver's text names: MariaDB writes it as 'col', `db`.`table`.`col` or in the
// FOREIGN KEY (`col`) of the constraint; SQLite as "table.col" after the constraint's name.
QString campo_de_texto(const QString& texto)
{
    for (const char* patron : {"FOREIGN KEY \\(`([^`]+)`", "column `[^`]*`\\.`[^`]*`\\.`([^`]+)`", "column '([^']+)'",
                               "Field '([^']+)'", "constraint failed: [\\w$]+\\.([\\w$]+)"}) {
        const QString c = primera_captura(texto, QString::fromLatin1(patron));
        if (!c.isEmpty())
            return c;
    }
    return {};
}

QString tabla_de_texto(const QString& texto)
{
    for (const char* patron : {"fails \\(`[^`]*`\\.`([^`]+)`", "column `[^`]*`\\.`([^`]+)`\\.", "constraint failed: ([\\w$]+)\\.",
                               "failed for `[^`]*`\\.`([^`]+)`"}) {
        const QString t = primera_captura(texto, QString::fromLatin1(patron));
        if (!t.isEmpty())
            return t;
    }
    return {};
}

QString de_la_tabla(const QString& tabla)
{
    return tabla.isEmpty() ? QString() : QStringLiteral(" de la tabla %1").arg(tabla);
}

QString del_servidor(const DestinoBD& d)
{
    if (d.servidor.isEmpty())
        return {};
    if (d.servidor.startsWith(QLatin1Char('/')) || d.puerto <= 0)
        return QStringLiteral(" %1").arg(d.servidor);
    return QStringLiteral(" %1 (puerto %2)").arg(d.servidor).arg(d.puerto);
}

enum class Rechazo { Duplicada, ReferenciaHija, ReferenciaPadre, Referencia, Vacio, Valor };

FallaTraducida rechazo(Rechazo r, const QString& texto, const QString& sql)
{
    QString tabla = tabla_de_texto(texto);
    if (tabla.isEmpty())
        tabla = tabla_de_sentencia(sql);
    QString campo = campo_de_texto(texto);
    switch (r) {
    case Rechazo::Duplicada: {
        const QString clave = primera_captura(texto, QStringLiteral("for key '(?:[\\w$]+\\.)?([^']+)'"));
        if (campo.isEmpty() && !clave.isEmpty() && clave.compare(QLatin1String("PRIMARY"), Qt::CaseInsensitive) != 0)
            campo = clave;
        return {FallaBD::ClaveDuplicada,
                QStringLiteral("Ya existe un registro con la misma clave%1%2.")
                        .arg(de_la_tabla(tabla), campo.isEmpty() ? QString() : QStringLiteral(" (campo %1)").arg(campo)) +
                    kNadaGuardado};
    }
    case Rechazo::ReferenciaPadre: {
        const QString padre = primera_captura(texto, QStringLiteral("REFERENCES `([^`]+)`"));
        return {FallaBD::ValorRechazado,
                QStringLiteral("La base de datos rechazó eliminar o cambiar un registro%1 porque otros registros lo usan.")
                        .arg(de_la_tabla(padre.isEmpty() ? tabla_de_sentencia(sql) : padre)) +
                    kNadaGuardado};
    }
    case Rechazo::ReferenciaHija:
        if (!campo.isEmpty())
            return {FallaBD::ValorRechazado,
                    QStringLiteral("La base de datos rechazó el valor del campo %1%2: el código no existe.").arg(campo, de_la_tabla(tabla)) +
                        kNadaGuardado};
        return {FallaBD::ValorRechazado,
                QStringLiteral("La base de datos rechazó un valor%1: un código no existe.").arg(de_la_tabla(tabla)) + kNadaGuardado};
    case Rechazo::Referencia:
        return {FallaBD::ValorRechazado,
                QStringLiteral("La base de datos rechazó un valor%1: un código no existe o el registro está en uso.")
                        .arg(de_la_tabla(tabla)) +
                    kNadaGuardado};
    case Rechazo::Vacio:
        if (!campo.isEmpty())
            return {FallaBD::ValorRechazado,
                    QStringLiteral("La base de datos rechazó el registro%1: el campo %2 no puede quedar vacío.").arg(de_la_tabla(tabla), campo) +
                        kNadaGuardado};
        return {FallaBD::ValorRechazado,
                QStringLiteral("La base de datos rechazó el registro%1: un campo obligatorio está vacío.").arg(de_la_tabla(tabla)) +
                    kNadaGuardado};
    case Rechazo::Valor:
        break;
    }
    if (!campo.isEmpty())
        return {FallaBD::ValorRechazado,
                QStringLiteral("La base de datos rechazó el valor del campo %1%2.").arg(campo, de_la_tabla(tabla)) + kNadaGuardado};
    return {FallaBD::ValorRechazado, QStringLiteral("La base de datos rechazó un valor%1.").arg(de_la_tabla(tabla)) + kNadaGuardado};
}

// A refusal a trigger of the database raises on purpose (SIGNAL on MariaDB, RAISE on SQLite):
// its text was written for the user, and is shown.
FallaTraducida rechazo_de_disparador(const QString& texto)
{
    return {FallaBD::ValorRechazado, QStringLiteral("La base de datos rechazó la operación: %1.").arg(texto.trimmed()) + kNadaGuardado};
}

// A table or field the statement names and the database lacks (a structure not brought up to date).
FallaTraducida falta(const QString& que, const QString& nombre, const QString& codigo)
{
    return {FallaBD::Otra, QStringLiteral("La base de datos de la empresa no tiene %1 %2 que esta operación usa (error %3); "
                                          "puede faltarle una actualización de su estructura.")
                                   .arg(que, nombre, codigo) +
                               kNadaGuardado};
}

FallaTraducida perdida(const DestinoBD& d, bool al_guardar)
{
    if (al_guardar)
        return {FallaBD::ConexionPerdida,
                QStringLiteral("Se perdió la conexión con el servidor de base de datos%1 cuando se le pidió guardar").arg(del_servidor(d)) +
                    kNoSeSabe +
                    QStringLiteral("Cuando la conexión se abra otra vez, revise si el cambio está guardado antes de hacerlo de nuevo.")};
    return {FallaBD::ConexionPerdida,
            QStringLiteral("Se perdió la conexión con el servidor de base de datos%1. La operación no se completó").arg(del_servidor(d)) +
                kYNadaGuardado + QStringLiteral("; al intentarlo de nuevo la conexión se abre otra vez.")};
}

FallaTraducida ocupada()
{
    return {FallaBD::Ocupada, QStringLiteral("Otra estación de trabajo está guardando y mantiene bloqueados los datos que esta "
                                             "operación necesita.") +
                                  kNadaGuardado + QStringLiteral(" Intente de nuevo en unos momentos.")};
}

FallaTraducida interbloqueo()
{
    return {FallaBD::Interbloqueo,
            QStringLiteral("Esta operación y la de otra estación de trabajo se bloquearon una a otra varias veces seguidas.") +
                kNadaGuardado + QStringLiteral(" Intente de nuevo.")};
}

FallaTraducida disco_lleno()
{
    return {FallaBD::DiscoLleno, QStringLiteral("El disco de la base de datos de la empresa está lleno.") + kNadaGuardado +
                                     QStringLiteral(" Libere espacio en el disco e intente de nuevo.")};
}

FallaTraducida otra(const QString& codigo)
{
    return {FallaBD::Otra, (codigo.isEmpty() || codigo == QLatin1String("-1")
                                ? QStringLiteral("La base de datos no pudo completar la operación.")
                                : QStringLiteral("La base de datos no pudo completar la operación (error %1).").arg(codigo)) +
                               kNadaGuardado};
}

FallaTraducida traducir_mysql(int n, const QString& codigo, const QString& texto, const QString& sql, const DestinoBD& d)
{
    switch (n) {
    case 2002:
    case 2003:
    case 2005:
        return {FallaBD::ServidorInalcanzable, mensaje_servidor_inalcanzable(d.servidor, d.puerto)};
    case 2013:
        // when opening: the server took the connection and never greeted it (its process stopped)
        if (sql.isEmpty())
            return falla_sin_respuesta(d, 0, false);
        [[fallthrough]];
    case 2006:
    case 2055:
    case 1927:  // the connection was killed
    case 1053:  // the server is shutting down
    case 4031:  // the server closed it for inactivity
        return perdida(d, sql == QLatin1String("COMMIT"));
    case 1045:
    case 1044:
    case 1698: {
        const QString usuario = primera_captura(texto, QStringLiteral("user '([^']*)'"));
        return {FallaBD::AccesoDenegado,
                usuario.isEmpty()
                    ? QStringLiteral("El servidor de base de datos%1 no aceptó el usuario o la clave.").arg(del_servidor(d))
                    : QStringLiteral("El servidor de base de datos%1 no aceptó el usuario %2 o su clave.").arg(del_servidor(d), usuario)};
    }
    case 1146: {
        QString tabla = primera_captura(texto, QStringLiteral("Table '([^']+)'"));
        tabla = tabla.mid(tabla.lastIndexOf(QLatin1Char('.')) + 1);
        if (!tabla.isEmpty())
            return falta(QStringLiteral("la tabla"), tabla, codigo);
        break;
    }
    case 1054: {
        const QString campo = primera_captura(texto, QStringLiteral("Unknown column '(?:[^'.]+\\.)?([^']+)'"));
        if (!campo.isEmpty())
            return falta(QStringLiteral("el campo"), campo, codigo);
        break;
    }
    case 1644:  // SIGNAL of a trigger or routine
        return rechazo_de_disparador(texto);
    case 1007:
        return {FallaBD::ClaveDuplicada, QStringLiteral("La base de datos %1 ya existe en el servidor%2.")
                                             .arg(primera_captura(texto, QStringLiteral("database '([^']+)'")), del_servidor(d))};
    case 1049:
        return {FallaBD::BaseInexistente,
                QStringLiteral("La base de datos %1 no existe en el servidor%2.").arg(d.base, del_servidor(d))};
    case 1205:
        return ocupada();
    case 1213:
        return interbloqueo();
    case 1290:  // read-only server
    case 1036:  // read-only table
    case 1792:  // read-only transaction
        return {FallaBD::SoloLectura,
                QStringLiteral("El servidor de base de datos solo admite consultas en este momento (solo lectura).") + kNadaGuardado};
    case 1021:
    case 1114:
        return disco_lleno();
    case 1062:
    case 1586:
    case 1022:
        return rechazo(Rechazo::Duplicada, texto, sql);
    case 1452:
    case 1216:
        return rechazo(Rechazo::ReferenciaHija, texto, sql);
    case 1451:
    case 1217:
        return rechazo(Rechazo::ReferenciaPadre, texto, sql);
    case 1048:
    case 1364:
        return rechazo(Rechazo::Vacio, texto, sql);
    case 1406:
    case 1264:
    case 1265:
    case 1366:
    case 1292:
    case 1367:
    case 3819:
    case 4025:
        return rechazo(Rechazo::Valor, texto, sql);
    default:
        break;
    }
    if (texto.contains(QLatin1String("Errcode: 28")) || texto.contains(QLatin1String("No space left"), Qt::CaseInsensitive))
        return disco_lleno();
    return otra(codigo);
}

FallaTraducida traducir_sqlite(int n, bool con_codigo, const QString& codigo, const QString& texto, const QString& sql,
                               const DestinoBD& d)
{
    const auto tiene = [&](const char* t) { return texto.contains(QLatin1String(t), Qt::CaseInsensitive); };
    int primario = con_codigo ? (n & 0xff) : -1;
    if (primario <= 0 || primario == 1) {
        // a generic code: the text tells which
        if (tiene("database is locked") || tiene("database table is locked"))
            primario = 5;
        else if (tiene("readonly database"))
            primario = 8;
        else if (tiene("disk is full") || tiene("disk full"))
            primario = 13;
        else if (tiene("constraint failed"))
            primario = 19;
        else if (tiene("file is not a database"))
            primario = 26;
        else if (tiene("unable to open database file"))
            primario = 14;
    }
    if (primario <= 1) {
        if (const QString t = primera_captura(texto, QStringLiteral("no such table: (?:[\\w$]+\\.)?([\\w$]+)")); !t.isEmpty())
            return falta(QStringLiteral("la tabla"), t, codigo);
        if (const QString c = primera_captura(texto, QStringLiteral("no such column: (?:[\\w$]+\\.)?([\\w$]+)")); !c.isEmpty())
            return falta(QStringLiteral("el campo"), c, codigo);
    }
    switch (primario) {
    case 5:
    case 6:
        return ocupada();
    case 8:
        return {FallaBD::SoloLectura, QStringLiteral("La base de datos de la empresa es de solo lectura: el archivo o su carpeta no "
                                                     "admite escritura en esta estación.") +
                                          kNadaGuardado};
    case 13:
        return disco_lleno();
    case 10:
        return {FallaBD::Danada,
                QStringLiteral("Falló la lectura o la escritura del disco de la base de datos de la empresa.") + kNadaGuardado};
    case 11:
        return {FallaBD::Danada, QStringLiteral("La base de datos de la empresa está dañada.") + kNadaGuardado +
                                     QStringLiteral(" Recupérela de su última copia de seguridad.")};
    case 26:
        return {FallaBD::Danada,
                QStringLiteral("El archivo %1 no es una base de datos de empresa o está dañado.").arg(d.base)};
    case 14:
        return {FallaBD::BaseInexistente,
                QStringLiteral("No se pudo abrir el archivo de la base de datos de la empresa %1: no existe o esta estación no "
                               "puede leerlo ni escribir en su carpeta.")
                    .arg(d.base)};
    case 20:  // datatype mismatch
        return rechazo(Rechazo::Valor, texto, sql);
    case 19:
        break;
    default:
        return otra(codigo);
    }
    // constraints, by their extended code or their text
    if (n == 2067 || n == 1555 || tiene("UNIQUE constraint failed") || tiene("PRIMARY KEY must be unique") || tiene("is not unique"))
        return rechazo(Rechazo::Duplicada, texto, sql);
    if (n == 1299 || tiene("NOT NULL constraint failed"))
        return rechazo(Rechazo::Vacio, texto, sql);
    if (n == 1811 || !(tiene("constraint failed") || tiene("unique") || tiene("may not be NULL")))
        return rechazo_de_disparador(texto);  // RAISE(ABORT, ...) of a trigger
    if (n == 787 || tiene("FOREIGN KEY constraint failed")) {
        const QString verbo = verbo_de_sentencia(sql);
        if (verbo == QLatin1String("INSERT") || verbo == QLatin1String("REPLACE"))
            return rechazo(Rechazo::ReferenciaHija, texto, sql);
        if (verbo == QLatin1String("DELETE"))
            return rechazo(Rechazo::ReferenciaPadre, texto, sql);
        return rechazo(Rechazo::Referencia, texto, sql);
    }
    return rechazo(Rechazo::Valor, texto, sql);
}

}  // namespace

QString mensaje_servidor_inalcanzable(const QString& servidor, int puerto)
{
    const QString s = servidor.trimmed().isEmpty() ? QStringLiteral("localhost") : servidor.trimmed();
    if (s.startsWith(QLatin1Char('/')))
        return QStringLiteral("No se pudo conectar con el servidor de base de datos por el socket %1. Verifique que el servidor "
                              "esté en marcha.")
            .arg(s);
    return QStringLiteral("No se pudo conectar con el servidor de base de datos %1 en el puerto %2. Verifique que el servidor "
                          "esté en marcha y que esta estación llegue a él por la red.")
        .arg(s)
        .arg(puerto);
}

FallaTraducida falla_sin_respuesta(const DestinoBD& d, int segundos, bool al_guardar)
{
    const QString espera = segundos > 1 ? QStringLiteral(" en %1 segundos").arg(segundos)
                           : segundos == 1 ? QStringLiteral(" en 1 segundo")
                                           : QString();
    if (al_guardar)
        return {FallaBD::SinRespuesta,
                QStringLiteral("El servidor de base de datos%1 no respondió%2 cuando se le pidió guardar").arg(del_servidor(d), espera) +
                    kNoSeSabe +
                    QStringLiteral("Cuando el servidor responda, revise si el cambio está guardado antes de hacerlo de nuevo.")};
    return {FallaBD::SinRespuesta,
            QStringLiteral("El servidor de base de datos%1 no respondió%2. La operación no se completó").arg(del_servidor(d), espera) +
                kYNadaGuardado +
                QStringLiteral(". Verifique que el servidor esté en marcha y que esta estación llegue a él por la red; cuando "
                               "responda, la conexión se abre otra vez.")};
}

QString causa_sin_guardado(const QString& mensaje)
{
    QString m = mensaje;
    m.remove(kNadaGuardado).remove(kYNadaGuardado);
    return m.trimmed();
}

FallaTraducida traducir_falla(Backend b, const QString& codigo, const QString& texto, const QString& sql, const DestinoBD& destino)
{
    bool con_codigo = false;
    const int n = codigo.trimmed().toInt(&con_codigo);
    if (b == Backend::MySQL)
        return traducir_mysql(con_codigo ? n : 0, codigo, texto, sql, destino);
    return traducir_sqlite(n, con_codigo, codigo, texto, sql, destino);
}

void registrar_falla(Backend b, const QString& codigo, const QString& texto, const QString& sql, bool esperada)
{
    // The statement's kind and table only: its values (on MariaDB written into the text) stay out of the log.
    const QString inicio = (verbo_de_sentencia(sql) + QLatin1Char(' ') + tabla_de_sentencia(sql)).trimmed();
    const QByteArray linea = QStringLiteral("%1 [%2] %3 (%4)")
                                 .arg(QLatin1String(b == Backend::MySQL ? "MariaDB" : "SQLite"), codigo, texto,
                                      inicio.isEmpty() ? QStringLiteral("al abrir") : inicio)
                                 .toUtf8();
    if (esperada)
        qCInfo(registro_bd, "%s", linea.constData());
    else
        qCWarning(registro_bd, "%s", linea.constData());
}

}  // namespace morvel
