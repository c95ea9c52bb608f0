// Several texts of a row read as one column on MariaDB, and split again.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <vector>

namespace morvel {

// On MariaDB the texts `expresiones` read as one column, for a long listing (its driver's reading
// of each value costs more than the rest of the row, and more the more columns the row has): each
// as its length in characters, ":" and the text itself, a Null as "-". Any character may stand in
// a text, so none could separate them. TextosUnidos reads it.
QString textos_unidos_sql(const QStringList& expresiones);
// The texts of the current row's column of textos_unidos_sql, as they were read each in a column
// of its own: `valor` a Null or a text, `texto` what a_texto gives of it.
class TextosUnidos {
public:
    explicit TextosUnidos(int cuantos) : piezas_(size_t(cuantos)) {}
    // Splits the row's value; throws ErrorBD when it is not a text of that many.
    void leer(const QVariant& v);
    QString texto(int i) const { return piezas_[size_t(i)].toString(); }
    // the same text without a copy, valid until the next row is read (a Null as a null view)
    QStringView vista(int i) const { return piezas_[size_t(i)]; }
    QVariant valor(int i) const { return piezas_[size_t(i)].isNull() ? QVariant() : QVariant(texto(i)); }

private:
    QString unidos_;
    std::vector<QStringView> piezas_;  // in unidos_; a Null as a null view
};

}  // namespace morvel
