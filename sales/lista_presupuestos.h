// The lists of quotes and orders and of layaway documents: their filters, their rows (payment
// state, amounts collected, requested and dispatched, each read by the one list query), the
// batch annulment and the summary sheet both lists print.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace morvel {

class Hoja;

struct FiltroPresupuestos {
    QString serie;             // the chosen series; "" for the empty item
    QStringList series;        // every series of the list after its empty item
    QString status;            // "" for "(Seleccione)"
    QString codcli;            // client internal code
    std::optional<QDate> desde, hasta;
    int sucursal = 0;          // branch id; 0 none (the quote list only)
};

enum class ClaseLista { Presupuestos, Apartados };

// The filter conditions (joined with AND, beginning with " WHERE "); values bound in `valores`.
// The branch counts only with `con_sucursal`.
QString condiciones_presupuestos(const FiltroPresupuestos& f, ClaseLista clase, bool con_sucursal, QVariantList& valores);

struct FilaPresupuesto {
    QString tipo_doc;
    qlonglong numero = 0;
    QString cliente;     // tipo-codcli
    QString nombre;      // the client's razonsocial
    QString columna5;    // payment state, or the patient key (medical companies)
    QString columna6;    // last payment date, or the patient's name
    QString status;
    QString condicion;   // "CONTADO" / "CREDITO"
    QDate vence;
    QDate emision;
    double total = 0;
    // Layaway columns.
    double abonado = 0;
    double solicitado = 0;
    double despachado = 0;
    bool anulado() const { return status == QLatin1String("ANULADO"); }
};

std::vector<FilaPresupuesto> listar_presupuestos(const FiltroPresupuestos& f);
std::vector<FilaPresupuesto> listar_apartados(const FiltroPresupuestos& f);

// The annulment of a batch of checked documents: each gets status "ANULADO", its amounts and
// line prices at 0, whatever its status, collections or stock, in one transaction (all or none).
// The documents annulled ("FV 12").
QStringList anular_presupuestos_lote(const std::vector<std::pair<QString, qlonglong>>& documentos);

// The summary sheet "RESUMEN DE PRESUPUESTOS" of the list (without the branch condition).
void construir_resumen_presupuestos(Hoja& h, const FiltroPresupuestos& f, ClaseLista clase, const QDate& desde,
                                    const QDate& hasta);

// The type codes of the layaway series: non-fiscal types that take payments.
QStringList tipos_apartado();

}  // namespace morvel
