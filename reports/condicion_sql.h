// A piece of a WHERE clause with the values bound to its placeholders, built up in order.
#pragma once

#include <QString>
#include <QVariantList>

namespace morvel {

struct Condicion {
    QString sql;
    QVariantList valores;
    void y(const QString& texto, const QVariantList& v = {}) {
        sql += texto;
        valores += v;
    }
    void y(const Condicion& o) { y(o.sql, o.valores); }
    Condicion operator+(const Condicion& o) const {
        Condicion r = *this;
        r.y(o);
        return r;
    }
};

// A code or value as the database compares it: without case or surrounding blanks (two
// spellings that give the same key are one record's).
inline QString clave_como_bd(const QString& texto) { return texto.trimmed().toUpper(); }

}  // namespace morvel
