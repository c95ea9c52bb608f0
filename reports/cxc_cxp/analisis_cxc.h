// "Análisis CXC": what clients owe on their sales documents up to a cut-off date, gathered by
// the client's zone (named at state, city or zone level), the document's seller or its
// collector: the grouped list of pending documents, or the projection of each group's balance
// over the periods of days past due, whose documents the debt detail lists.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

// Positions of the grouping and filter lists.
enum GrupoAnalisisCxc { SinGrupo = 0, PorEstado, PorCiudad, PorZona, PorVendedor, PorCobrador };
extern const char* const kGruposAnalisisCxc[6];

struct OpcionesAnalisisCxc {
    QString tipo_doc;           // empty: every type that carries receivables
    bool fiscal = true;         // the chosen type is fiscal ("(Todos)": true)
    int agrupar = SinGrupo;
    int filtrar = SinGrupo;
    QString texto_filtro;       // matched anywhere in the filter's name
    // With a filter chosen, asked for the filter text once the sheet is emptied and headed (the
    // text it answers replaces texto_filtro); empty: texto_filtro as it stands.
    std::function<QString()> pedir_texto_filtro;
    std::optional<QDate> hasta; // cut-off date
    double valor = 0;           // reference rate of the projection
};

// The group column (a chosen filter decides it) and the zone level of the labels.
int grupo_analisis(const OpcionesAnalisisCxc& o);
int nivel_zona_analisis(const OpcionesAnalisisCxc& o);

// One pending document read by the projection.
struct DocumentoDeuda {
    QString grupo;
    double mtotal = 0, pago = 0;
    QDate fecha_emision, fecha_vence;
    QString tipo_doc;
    int numero = 0;
    double notas_credito = 0;  // minus their absolute value
};
// The documents of the last projection and the label of the row the user double-clicked.
std::vector<DocumentoDeuda>& deuda_documentos();
QString& deuda_grupo_seleccionado();

// Date of the newest collection of the document, "DD/MM/YYYY"; empty when none.
QString ultimo_pago(const QString& tipo_doc, int numero);

// A refusal of the filters (neither a group nor a filter, no cut-off date): nothing is listed.
struct NegativaAnalisisCxc : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The grouped list; gives the sum of the balances written.
double analisis_cxc_por_grupo(Conexion& c, Hoja& h, const OpcionesAnalisisCxc& o);
// The projection; fills deuda_documentos(). Gives the sum of the group rows.
double proyeccion_analisis_cxc(Conexion& c, Hoja& h, const OpcionesAnalisisCxc& o);
// The debt detail of one group: its documents from `docs`, days counted from `hoy`; gives the
// total of the balances.
double cargar_detalle_deuda(Hoja& h, const QString& grupo, const std::vector<DocumentoDeuda>& docs, const QDate& hoy);

}  // namespace morvel
