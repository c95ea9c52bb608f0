// A cursor over the rows of one query, and the small data-access routines built on it.
#pragma once

#include <QSqlQuery>
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace morvel {

// The description of a read of a field where the set holds no current row (past its end).
QString texto_sin_registro_actual();
// The description of a read of a field (or a member of a collection) the set does not hold.
QString texto_elemento_no_encontrado(const QString& nombre);

class Conexion;

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    // Opens sql on the session's connection (or on c), binding valores in order to its "?".
    // Forward-only by default; `desplazable` keeps every row so that the count of rows,
    // primero() and the row position can be used. Throws ErrorBD, also when the rows of a
    // scrollable read cannot all be read. The connection must outlive the read.
    void abrir(const QString& sql, const QVariantList& valores = {}, bool desplazable = false);
    void abrir(Conexion& c, const QString& sql, const QVariantList& valores = {}, bool desplazable = false);
    void cerrar();
    bool abierto() const { return abierto_; }

    bool eof() const;  // no current row
    // To the next row. On SQLite a forward-only read steps as its rows are read: a row the
    // database cannot give (an error in an expression, a lock held past the timeout, a damaged
    // page) closes the record set and throws ErrorBD, as the connection reports its errors,
    // rather than ending the rows there.
    void siguiente();
    // Scrollable recordsets only.
    void primero();
    int cantidad_filas() const;
    int posicion() const { return fila_; }
    void ir_a(int fila);

    // Field of the current row by name (letter case ignored) or by position from 0.
    // Throws ErrorBD when there is no such field or no current row.
    QVariant campo(const QString& nombre) const;
    QVariant campo(int indice) const;
    QVariant operator[](const QString& nombre) const { return campo(nombre); }
    bool tiene_campo(const QString& nombre) const;
    bool nulo(const QString& nombre) const { return campo(nombre).isNull(); }
    int cantidad_campos() const;
    // The type of a field as the read describes its column (on SQLite the declared type of a
    // table's column; for an expression, that of its first value). Throws as campo().
    QMetaType tipo_campo(const QString& nombre) const;
    QString nombre_campo(int indice) const;
    // The position of a field (letter case ignored), to read it by position in a long loop
    // instead of looking its name up for every row; throws ErrorBD when there is no such field.
    int posicion_campo(const QString& nombre) const;
    // The same for a name written in the code, and for several names at once:
    //   const auto [codigo, total] = rs.posiciones_campos({"codigo", "total"});
    int posicion_campo(const char* nombre) const;
    template <std::size_t N> std::array<int, N> posiciones_campos(const char* const (&nombres)[N]) const {
        std::array<int, N> r;
        for (std::size_t i = 0; i < N; ++i) r[i] = posicion_campo(nombres[i]);
        return r;
    }

    // Typed reads: Null gives the empty text, 0, the null date.
    QString texto(const QString& nombre) const;
    int entero(const QString& nombre) const;
    qlonglong entero_largo(const QString& nombre) const;
    double doble(const QString& nombre) const;
    QDate fecha(const QString& nombre) const;
    QDateTime fecha_hora(const QString& nombre) const;

private:
    void exigir_fila() const;  // throws ErrorBD when there is no current row
    // Gives the statement back to its connection for the next read of the same text (when it
    // was taken from there), or drops it.
    void soltar();
    std::shared_ptr<QSqlQuery> q_;
    QString conexion_, sql_;  // where q_ goes back to, when kept; sql_ also names a failed read
    // The connection that reports a failed step (SQLite only: MariaDB reads hold their rows).
    Conexion* errores_ = nullptr;
    // Throws ErrorBD when q_ ended on an error rather than after its last row.
    void exigir_fin_de_filas();
    bool guardable_ = false;
    std::vector<QSqlRecord> filas_;
    QSqlRecord columnas_;
    // The column of each name asked for already (names are compared without case, once).
    mutable QHash<QString, int> indices_;
    int indice(const QString& nombre) const;
    bool abierto_ = false;
    bool desplazable_ = false;
    bool valido_ = false;
    int fila_ = -1;
};

// Runs `leer`, a read that keeps its rows as it goes. A database failure part way (ErrorBD) is
// not thrown but given back, so that the rows read before it can still be completed and handed
// on; the caller then throws it (std::rethrow_exception). Null when the read ended well.
std::exception_ptr leer_hasta_falla(const std::function<void()>& leer);

// Closes rs when it is open; otherwise does nothing.
void cerrar_recordset(Recordset& rs);
// Closes the three form cursors rs_formulario, rs_formulario2 and rs_reporte.
void cerrar_recordsets_formulario();
// Index of a free slot of the session's recordset pool (see pool_recordsets).
int recordset_libre();
// First field of the first row as a 32-bit integer (halves to even); 0 for no row or Null.
// A failure shows the warning box with the database's description and gives 0.
int consultar_entero(const QString& sql, const QVariantList& valores = {});
// Maximum of columna over tabla (the caller may append a condition after the table name).
// Both names come from the program's own code. Database errors reach the caller.
int maximo_campo_tabla(const QString& columna, const QString& tabla);
int maximo_valor_columna(const QString& columna, const QString& tabla);
// A new universally unique identifier from the database; empty text on failure.
QString nuevo_uuid();
// True when the current row of rs has a field called nombre.
bool existe_campo_recordset(const Recordset& rs, const QString& nombre);

}  // namespace morvel
