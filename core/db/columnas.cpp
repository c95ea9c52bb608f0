#include "core/db/columnas.h"

#include "core/archivos_texto.h"
#include "core/db/conexion.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlQuery>

namespace morvel {

namespace {

using Tabla = QHash<QString, LimiteTexto>;  // column name in lower case -> limit

QMutex cerrojo;
QHash<QString, Tabla> tablas;  // "<back end>|<database>|<table>" in lower case

// The width of a type the SQLite file declares: VARCHAR(n) and CHAR(n); TEXT stands for every
// text type of the server, whose common form holds 65535 characters in latin1.
int ancho_declarado_sqlite(const QString& tipo)
{
    static const QRegularExpression con_ancho(QStringLiteral("^\\s*n?(var)?char\\s*\\(\\s*(\\d+)\\s*\\)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const auto m = con_ancho.match(tipo);
    if (m.hasMatch())
        return m.captured(2).toInt();
    if (tipo.contains(QLatin1String("TEXT"), Qt::CaseInsensitive))
        return 65535;
    return -1;
}

Tabla leer_tabla(Conexion& c, const QString& tabla)
{
    Tabla t;
    QSqlQuery q(c.db());
    if (c.es_mysql()) {
        q.prepare(QStringLiteral("SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH, CHARACTER_SET_NAME "
                                 "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"));
        q.addBindValue(tabla);
        if (!q.exec())
            return t;
        while (q.next()) {
            if (q.value(1).isNull())
                continue;
            LimiteTexto l;
            const qlonglong ancho = q.value(1).toLongLong();
            l.ancho = ancho > 0 && ancho < (1LL << 31) ? static_cast<int>(ancho) : -1;
            const QString juego = q.value(2).toString().toLower();
            l.juego = juego == QLatin1String("utf8mb4")                                       ? JuegoCaracteres::Utf8mb4
                      : juego.startsWith(QLatin1String("utf8")) || juego == QLatin1String("ucs2") ? JuegoCaracteres::Utf8
                                                                                                : JuegoCaracteres::Latin1;
            t.insert(q.value(0).toString().toLower(), l);
        }
    } else if (c.es_sqlite()) {
        if (!q.exec(QStringLiteral("PRAGMA table_info(") + identificador(tabla, Backend::SQLite) + u')'))
            return t;
        while (q.next()) {
            const int ancho = ancho_declarado_sqlite(q.value(2).toString());
            if (ancho > 0)
                t.insert(q.value(1).toString().toLower(), LimiteTexto{ancho, JuegoCaracteres::Latin1});
        }
    }
    return t;
}

bool cabe_en_juego(char32_t caracter, JuegoCaracteres juego)
{
    switch (juego) {
    case JuegoCaracteres::Latin1: return cabe_en_1252(caracter);
    case JuegoCaracteres::Utf8: return caracter <= 0xFFFF;
    case JuegoCaracteres::Utf8mb4: return true;
    }
    return true;
}

}  // namespace

LimiteTexto limite_columna(Conexion& c, const QString& tabla, const QString& columna)
{
    const QString clave = QString::number(static_cast<int>(c.backend())) + u'|' + c.base_datos().toLower() + u'|' +
                          tabla.toLower();
    {
        QMutexLocker l(&cerrojo);
        const auto it = tablas.constFind(clave);
        if (it != tablas.constEnd())
            return it->value(columna.toLower(), LimiteTexto{-1, JuegoCaracteres::Utf8mb4});
    }
    const Tabla t = leer_tabla(c, tabla);
    QMutexLocker l(&cerrojo);
    if (!t.isEmpty())
        tablas.insert(clave, t);
    return t.value(columna.toLower(), LimiteTexto{-1, JuegoCaracteres::Utf8mb4});
}

void olvidar_columnas()
{
    QMutexLocker l(&cerrojo);
    tablas.clear();
}

QString revisar_texto(const QString& valor, const QString& etiqueta, const LimiteTexto& limite)
{
    qsizetype caracteres = 0;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        char32_t u = valor.at(i).unicode();
        const qsizetype desde = i;
        if (QChar::isHighSurrogate(u) && i + 1 < valor.size() && valor.at(i + 1).isLowSurrogate())
            u = QChar::surrogateToUcs4(valor.at(i), valor.at(++i));
        if (!cabe_en_juego(u, limite.juego))
            return QStringLiteral("El campo %1 no admite el carácter \"%2\"")
                .arg(etiqueta, valor.mid(desde, i - desde + 1));
        ++caracteres;
    }
    if (limite.ancho >= 0 && caracteres > limite.ancho)
        return QStringLiteral("El campo %1 admite %2 caracteres").arg(etiqueta).arg(limite.ancho);
    return {};
}

QString revisar_fila(Conexion& c, const QString& tabla, const QStringList& columnas, const QVariantList& valores,
                     const QHash<QString, QString>& etiquetas)
{
    QList<TextoColumna> textos;
    for (qsizetype i = 0; i < columnas.size() && i < valores.size(); ++i)
        textos.append({columnas[i], valores[i], etiquetas.value(columnas[i].toLower(), columnas[i])});
    return revisar_textos(c, tabla, textos);
}

QString revisar_textos(Conexion& c, const QString& tabla, const QList<TextoColumna>& valores)
{
    for (const TextoColumna& v : valores) {
        if (v.valor.isNull() || v.valor.typeId() != QMetaType::QString)
            continue;
        const QString m = revisar_texto(v.valor.toString(), v.etiqueta, limite_columna(c, tabla, v.columna));
        if (!m.isEmpty())
            return m;
    }
    return {};
}

}  // namespace morvel
