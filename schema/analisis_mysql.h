#pragma once
// Reading MySQL statement text: a tokenizer that keeps every token's spelling and the blanks
// before it (so a statement can be written back with a few tokens changed), and the model of
// the column, key and table definitions of CREATE TABLE / ALTER TABLE.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace morvel::mysql {

enum class TipoToken { Palabra, Identificador, Cadena, Numero, Parametro, Simbolo, Fin };

struct Token {
    TipoToken tipo = TipoToken::Fin;
    QString texto;    // as written
    QString valor;    // identifiers and strings: decoded; other tokens: as written
    QString espacio;  // blanks and comments before the token
    QChar comilla;    // opening quote of a string

    bool es(const char* palabra) const;  // word, compared without case
    bool es_simbolo(const char* s) const;
    bool es_nombre() const { return tipo == TipoToken::Palabra || tipo == TipoToken::Identificador; }
};

// The tokens of a statement; the last one is of kind Fin and carries the trailing blanks.
QList<Token> leer_tokens(const QString& sql);

// Writes tokens back as text (each token's blanks, then its spelling).
QString escribir_tokens(const QList<Token>& tokens, qsizetype desde = 0, qsizetype hasta = -1);

// Splits tokens [desde, hasta) at the commas that are not inside parentheses.
QList<QList<Token>> separar_por_comas(const QList<Token>& tokens, qsizetype desde, qsizetype hasta);

// Index of the parenthesis that closes the one at `abre`, or -1.
qsizetype cierre_parentesis(const QList<Token>& tokens, qsizetype abre);

enum class ClaseTipo { Entero, Real, Texto, Fecha, FechaHora, Hora, Binario, Otro };

struct Columna {
    QString nombre;
    QString tipo;        // type word in lower case: "varchar", "double" ...
    QStringList args;    // the numbers (or enum values, decoded) between the type's parentheses
    bool no_nulo = false;
    bool nulo_explicito = false;
    std::optional<Token> defecto;  // DEFAULT value: string, number, NULL or a word such as CURRENT_TIMESTAMP
    bool defecto_negativo = false; // DEFAULT -1 written as a number
    bool auto_incremento = false;
    bool clave_primaria = false;   // PRIMARY KEY written on the column
    bool unica = false;            // UNIQUE written on the column
    QString cotejamiento;          // COLLATE of the column, in lower case
    QString comentario;
    QString posicion;              // "FIRST" or "AFTER col" (ALTER TABLE)
};

ClaseTipo clase_tipo(const QString& tipo);

struct Indice {
    QString nombre;  // empty when the statement gives none
    QStringList columnas;
    bool unico = false;
    bool primario = false;
};

struct ClaveForanea {
    QString nombre;
    QStringList columnas;
    QString tabla_ref;
    QStringList columnas_ref;
    QString acciones;  // "ON DELETE CASCADE ON UPDATE CASCADE", as written after the referenced columns
};

struct Tabla {
    QString nombre;
    bool si_no_existe = false;
    QList<Columna> columnas;
    QList<Indice> indices;
    QList<ClaveForanea> claves;
    qint64 auto_incremento_inicial = 0;  // table option AUTO_INCREMENT=n
    QString cotejamiento;                // table option COLLATE, in lower case
    int columna_autoincremento() const;  // index of the AUTO_INCREMENT column, or -1
    const Indice* clave_primaria() const;
    const Columna* columna(const QString& nombre) const;  // found without case
};

// Reads a column definition from tokens (name first). Gives nothing and sets `error` on
// text it does not know.
std::optional<Columna> leer_columna(const QList<Token>& tokens, QString* error);

// Reads a key definition inside CREATE TABLE or after ALTER TABLE ... ADD:
// PRIMARY KEY, KEY/INDEX, UNIQUE, FULLTEXT, [CONSTRAINT name] FOREIGN KEY.
// Gives true and fills one of `indice` / `clave` when the tokens are a key definition.
bool leer_definicion_clave(const QList<Token>& tokens, Indice* indice, ClaveForanea* clave, bool* es_clave_foranea,
                           QString* error);

// Reads a CREATE TABLE with a column list. Gives nothing and sets `error` for another form.
std::optional<Tabla> leer_create_table(const QList<Token>& tokens, QString* error);

}  // namespace morvel::mysql
