#include "core/db/tabla_valores.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/valores.h"

#include <algorithm>
#include <vector>

namespace morvel {

QString tabla_de_valores(const QStringList& nombres, qsizetype filas)
{
    QStringList primera;
    for (const QString& n : nombres)
        primera << QStringLiteral("? AS ") + n;
    const QString otra = QStringLiteral(" UNION ALL SELECT ") + QStringList(nombres.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    QString sql = QStringLiteral("SELECT ") + primera.join(QStringLiteral(", "));
    if (filas > 1)
        sql.reserve(sql.size() + otra.size() * (filas - 1));
    for (qsizetype i = 1; i < filas; ++i)
        sql += otra;
    return sql;
}

bool claves_exactas_en_lista(const QStringList& claves)
{
    // (each key lowered and without its trailing spaces, then sorted: two equal ones side by side)
    std::vector<QString> sueltas;
    sueltas.reserve(size_t(claves.size()));
    for (const QString& c : claves) {
        if (!ascii_imprimible(c))
            return false;
        sueltas.push_back(clave_ascii_plegada(c));
    }
    std::sort(sueltas.begin(), sueltas.end());
    return std::adjacent_find(sueltas.cbegin(), sueltas.cend()) == sueltas.cend();
}

QString clave_ascii_plegada(const QString& clave)
{
    qsizetype fin = clave.size();
    while (fin > 0 && clave[fin - 1] == QLatin1Char(' '))
        --fin;
    QString suelta = clave.left(fin);
    for (QChar& ch : suelta)
        if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
            ch = QChar(ch.unicode() + 32);
    return suelta;
}

QString consultas_unidas(const QString& resto, qsizetype veces)
{
    QString sql;
    sql.reserve((resto.size() + 24) * veces);
    for (qsizetype i = 0; i < veces; ++i) {
        if (i > 0)
            sql += QStringLiteral(" UNION ALL ");
        sql += QStringLiteral("SELECT ") + QString::number(i) + (i == 0 ? QStringLiteral(" AS n, ") : QStringLiteral(", ")) + resto;
    }
    return sql;
}

void leer_por_partes(Conexion& c, const QString& sql, const QVariantList& fijos, const QVariantList& lista,
                     const std::function<void(const Recordset&)>& fila)
{
    constexpr qsizetype kPorLectura = 500;
    for (qsizetype i = 0; i < lista.size(); i += kPorLectura) {
        const QVariantList parte = lista.mid(i, kPorLectura);
        Recordset rs;
        rs.abrir(c, sql.arg(QStringList(parte.size(), QStringLiteral("?")).join(u',')), fijos + parte);
        for (; !rs.eof(); rs.siguiente())
            fila(rs);
    }
}

void insertar_filas(Conexion& c, const QString& inicio, const QString& fila, const std::vector<QVariantList>& filas, std::size_t desde,
                    std::size_t hasta)
{
    QString sql = inicio;
    QVariantList v;
    for (std::size_t i = desde; i < hasta; ++i) {
        if (i > desde)
            sql += QStringLiteral(", ");
        sql += fila;
        v += filas[i];
    }
    c.ejecutar(sql, v);
}

}  // namespace morvel
