// The support console's loads from text files: article costs, the menu catalogue, client
// advances and payments, fixed assets, withholding concepts, bills of materials, and purchase and
// sales documents. A load file is read by leer_archivo_importacion (UTF-8, or
// Windows-1252 when its bytes are not UTF-8, which the result then says), one record per line,
// fields separated by ";" without quoting, with an optional title line. A file with no data line
// loads nothing and changes nothing stored (the deletion asked for is not run) and ends well; a
// blank line, wherever it stands, is a line without its fields and refuses the file.
//
// A load applies the whole file or nothing: every line is checked and applied inside one
// transaction, and when any line is rejected nothing stays and every rejected line is reported
// with its number. Client advances and payments alone pass over a movement their writer or the
// database refuses (no client has the line's internal code, a payment beyond its invoice's
// balance, a statement refused): its failure is reported, nothing of it stays, and the load goes
// on with the next line. No load keeps a record of the files it took: a file given again is
// loaded again.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace morvel {

class Conexion;

enum class CargaConsola { CostoArticulo, Menu, AnticipoLotes, ActivoFijo, RetencionIva, RetencionIslr, PagosLotes,
                          EncComponente, RenComponente, EncCompra, RenCompra, EncVenta, RenVenta };

struct DefinicionCarga {
    CargaConsola tipo;
    QString nombre;            // the button's caption, also the load's name in the record of loads
    QStringList campos;        // "(0) Código Artículo", ...
    QString pregunta;          // asked before the file is chosen
    QString pregunta_borrado;  // asked before the rows there are deleted; empty: not asked
    int campos_minimos = 0;    // fields a line must have
};

const DefinicionCarga& definicion_carga(CargaConsola tipo);

// "El archivo a migrar debe tener lo siguiente:" and the fields, each line ended by CR LF.
QString texto_campos_carga(const DefinicionCarga& d);

struct LineaRechazada {
    int numero = 0;   // line of the file, from 1
    QString motivo;
};

struct ResultadoCarga {
    enum class Estado {
        Aplicada,   // every line applied, committed
        Rechazada,  // some line was rejected: nothing applied
        Fallida,    // the file could not be read, or the database failed: nothing applied
    };
    Estado estado = Estado::Fallida;
    QString mensaje;                   // Fallida: why
    int lineas_aplicadas = 0;
    int lineas_pasadas = 0;            // title line, and lines the load leaves out by rule
    int filas_borradas = 0;            // rows deleted before the load (when asked)
    QList<LineaRechazada> rechazadas;
    QStringList avisos;                // lines applied that changed nothing (a code matching no row)
    QStringList fallos_pasados;        // movements refused, each shown and passed over (client
                                       // advances and payments: the load went on with the next line)
};

// Told of each line processed (the console shows it in its caption).
using AvisoCarga = std::function<void(const QString& texto)>;

// Loads `ruta` into the company open on the session's connection. `con_titulo`: the first
// line is a title; `borrar_antes`: the load's rows there are deleted first (menu, fixed assets,
// withholding concepts, bills of materials, purchase and sales documents), unless the file holds
// no data line.
ResultadoCarga cargar_archivo_consola(CargaConsola tipo, const QString& ruta, bool con_titulo, bool borrar_antes,
                                      const AvisoCarga& aviso = {});

// The text the console shows for a load's outcome.
QString texto_resultado_carga(const DefinicionCarga& d, const ResultadoCarga& r);

// A field that does not read as what it holds.
struct ErrorCampo {
    QString mensaje;
};

// The date of instalment `n` (from 1) of a depreciation that begins on `inicio` with the period
// code of the fixed-asset file ("m" month, "w" week, "ww" two weeks, "y" year): each instalment
// one period after the one before (a month after the 31st is the month's last day).
// Throws ErrorCampo for another code.
QList<QDate> fechas_cuotas_depreciacion(const QDate& inicio, int cuotas, const QString& periodo);

// The components of each bill of materials stored under "P-" and the product code without its
// points, copied to the bill of the plain code with the same lot (bills under "P-" are never
// targets). One transaction; returns the lines copied.
int copiar_componentes_p(const AvisoCarga& aviso = {});

}  // namespace morvel
