// A small reader of .xlsx files for the tests: one member of the zip container, and the cells of
// the first worksheet with their type, value, formula and style. Also writes a zip container
// (document templates made by the tests).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace morvel::prueba {

// The bytes of one member of a zip file; empty when it is not there.
QByteArray leer_zip(const QString& ruta, const char* miembro);
// Writes a zip file holding the members given (name, bytes), replacing any file there.
void escribir_zip(const QString& ruta, const QList<QPair<QByteArray, QByteArray>>& miembros);

struct CeldaXlsx {
    QString tipo;     // attribute t: "s" shared text, "str" formula text, "b" check, "" a number or date
    QString valor;    // shared texts resolved
    QString formula;
    QString estilo;   // attribute s
    QString formato;  // the number format of its style ("" General)
    bool es_numero() const { return tipo.isEmpty() && !valor.isEmpty(); }
};

// Cells of the first worksheet by their A1 name.
QHash<QString, CeldaXlsx> celdas_xlsx(const QString& ruta);

}  // namespace morvel::prueba
