#pragma once
// The statement lists of the company schema, kept as MySQL text in resource files. Each statement
// begins at a marker line "-- <letter><n> <table>" and ends with ';' at the end of a line.

#include <QList>
#include <QString>
#include <QStringList>

namespace morvel {

struct SentenciaLista {
    QString etiqueta;  // "T1", "K25", "D5"
    QString tabla;     // as the marker names it
    QString sql;       // the statement without its final ';'
};

// Reads a list from a file or resource path; an unreadable file gives an empty list.
QList<SentenciaLista> leer_lista_sql(const QString& ruta);
// The same from text.
QList<SentenciaLista> leer_lista_sql_texto(const QString& texto);

QStringList textos(const QList<SentenciaLista>& lista);

// The lists of a new company database, in list order.
const QList<SentenciaLista>& lista_tablas_base();       // T1-T135
const QList<SentenciaLista>& lista_claves_foraneas();   // K1-K59
const QList<SentenciaLista>& lista_datos_iniciales();   // D1-D26 (D5 binds the password hash)

}  // namespace morvel
