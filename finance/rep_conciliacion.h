// FrmRepConciliacion ("Reporte de Conciliación"): the movements of an account reconciled on one
// date with the amounts reconciled before, on and up to it, or ("Resumido") the statement
// balance, the payments still in transit and the ledger balance.
#pragma once

#include "core/ui/marco_reporte.h"
#include "finance/cuentas_banco.h"

#include <QDate>
#include <QString>

class QCheckBox;

namespace morvel {

class Conexion;
class Hoja;

// What the ledger hands to its reports: the account travels in traspaso().banco_cuenta.
struct ReporteBanco {
    QDate fecha_corte;  // the reconciliation date D
    QString titulo;     // "Conciliación al DD/MM/YYYY" or "Movimientos al DD/MM/YYYY"
    FiltroLibroBanco filtro;  // the ledger's selection, for the bank movements report
    bool desde_libro = false;  // set by the ledger's printout, taken by the bank movements report
    // The last hand-off was the ledger's printout: the reconciliation listing built after it lists
    // that selection (`filtro`) in place of the movements reconciled on the day.
    bool seleccion_libro = false;
};
ReporteBanco& reporte_banco();

// Net amount reconciled before the day (receipts minus payments).
double conciliado_anterior(Conexion& c, const QString& cuenta, const QDate& dia);
// The detailed listing of the movements reconciled on the day, or of `seleccion` when one is
// given; gives the listed total.
double generar_detalle_conciliacion(Hoja& h, Conexion& c, const QString& cuenta, const QDate& dia, const QString& titulo,
                                    double anterior, const FiltroLibroBanco* seleccion = nullptr);
// The summary: statement balance, cheques and other payments in transit, ledger balance.
void generar_resumen_conciliacion(Hoja& h, Conexion& c, const QString& cuenta, const QDate& dia, const QString& titulo);

class FrmRepConciliacion : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepConciliacion(QWidget* padre = nullptr);

    QCheckBox* chkTransito;
    QCheckBox* ChkResumen;

private:
    double anterior_ = 0;
};

}  // namespace morvel
