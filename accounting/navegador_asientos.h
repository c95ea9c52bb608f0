// The journal browser's rules: the list of entries of a month (by module, text, unbalanced or
// free entries), the imbalance of an entry, the deletion of marked entries under the closing
// rule, and the loads of entry headers and lines from text files.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace morvel {

class Conexion;

inline const QString kModuloTodos = QStringLiteral("(Todos)");

struct FiltroAsientos {
    int mes = 1;
    int anio = 0;
    QString modulo = kModuloTodos;
    QString buscar;             // matched as typed; blanks only add nothing
    bool descuadrados = false;  // only entries whose lines do not balance
    bool libres = false;        // only entries no source document of the month names
};

struct FilaAsiento {
    QString numero;
    QDate fecha;
    QString modulo;
    QString descripcion;
    int id = 0;
};

// Sum of debit minus credit of the entry's lines, rounded to 4 decimals (0 without lines).
double descuadre(Conexion& c, int id);

// The entries of the filter, in the database's order. "Comprobantes Libres" with "(Todos)"
// is the caller's refusal. Errors reach the caller.
std::vector<FilaAsiento> listar_asientos(Conexion& c, const FiltroAsientos& f);
// The same, each entry handed on as it is read (a failure later leaves those handed).
void listar_asientos(Conexion& c, const FiltroAsientos& f, const std::function<void(const FilaAsiento&)>& cada);

// The lines of one entry, debit lines first.
struct LineaDetalleAsiento {
    QString concepto;
    double debe = 0;
    double haber = 0;
};
std::vector<LineaDetalleAsiento> detalle_asiento(Conexion& c, int id);

// Deletes the marked entries in one unit of work: each one dated after the last closing entry
// releases its source documents and goes; the others stay and are returned. One audit row per
// entry ("Eliminó" / "Trató de eliminar" + caption + " nro comprobante " + number).
struct ResultadoEliminacion {
    int eliminados = 0;
    QStringList rechazados;  // numbers of the entries in a closed period
};
ResultadoEliminacion eliminar_asientos_marcados(Conexion& c, const std::vector<FilaAsiento>& marcados,
                                                const QString& caption);

// The id of the first entry with exactly that number; 0 when none.
int buscar_id_comprobante(Conexion& c, const QString& numero);

// Deletes every entry with its lines and currency rows; the source documents' posting stamps
// are left as they are. Inside the caller's unit.
void eliminar_todos_asientos(Conexion& c);

// The loads from text files: each in one unit of work (with `borrar` the table is emptied first,
// for the headers through eliminar_todos_asientos). A file without data lines changes nothing,
// the deletion asked for included. A bad line throws ErrorBD naming its line number and leaves
// nothing. Return the number of rows loaded.
int migrar_encabezados_asiento(Conexion& c, const QString& ruta, bool borrar, bool con_titulo);
int migrar_renglones_asiento(Conexion& c, const QString& ruta, bool borrar, bool con_titulo);

// The layout notices of the two loads.
QString formato_archivo_encabezados();
QString formato_archivo_renglones();

}  // namespace morvel
