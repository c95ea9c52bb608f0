// The expense relation sheets: the printout of one relation (FrmRelGto) and the report of the
// relations of a period (FrmRepRelGto) share one set of writers: a relation heading with the
// column titles under it, one row per document line with its subtotal and total, and the
// relation's totals row.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace morvel {

class Hoja;

// Where the writers stand and the sums they carry.
struct EstadoHojaRelacion {
    int fila = 6;
    double subtotal = 0;  // lines of the relation being written
    double total = 0;
    double general = 0;   // every relation written
    bool informe = false;  // the report's column widths (the printout's otherwise)
};

void escribir_encabezado_relacion_hoja(Hoja& h, EstadoHojaRelacion& s, int id_rel, const QDate& fecha, const QString& concepto);
void escribir_titulos_relacion_hoja(Hoja& h, const EstadoHojaRelacion& s, int fila);
void escribir_renglon_relacion_hoja(Hoja& h, EstadoHojaRelacion& s, const QString& tipo, const QString& numero,
                                    const QString& codprov, const QString& nombre, const QString& codart,
                                    const QString& descripcion, double subtotal, double total);
void escribir_totales_relacion_hoja(Hoja& h, EstadoHojaRelacion& s);

// The printout of relation `id_rel`: heading, lines and totals; false (with only the report
// heading written) when the relation has no line.
bool visualizar_relacion_hoja(Hoja& h, int id_rel);

struct FiltroReporteRelacion {
    long modo = -1;  // -1 period with the general total, 0 period without it, n > 0 relation n alone
    QDate desde, hasta;
    bool anuladas = false;  // also relations left without documents
};
// The report; false when nothing was listed (the heading alone is written). `avanzar` is
// called for each row and stops the build when it returns false.
bool reporte_relaciones_hoja(Hoja& h, const FiltroReporteRelacion& f, const std::function<bool()>& avanzar = {});

}  // namespace morvel
