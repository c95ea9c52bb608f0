// The single-line cash-box payment of a sales document: the income movements that paid it, the
// payment lines of one movement, their save (new header, changed, added and removed lines, the
// paid mark both ways and the surplus as a client advance, in one transaction) and the voucher.
#pragma once

#include "sales/caja/cobro_caja.h"

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

class Conexion;

struct LineaAbonoCaja {
    int id_registro = 0;  // 0: not stored yet
    QString fp;           // the payment type as the list shows it (name, 500 blanks, id)
    QString numero;
    int tp_id = 0;
    QDate fecha;
    double monto = 0;
    QString concepto;
    double tasa = 0;
    int rant = 0;  // -1 paid from a client advance
    double acreditado() const { return tasa > 0 ? monto / tasa : monto; }
};

struct MovimientoDocumentoCaja {
    int id_mov = 0;
    QString nro_mov;
    QDate fecha;
    double monto = 0;
    QString concepto;
};

// The income movements that paid the document, with what each credits to it.
std::vector<MovimientoDocumentoCaja> movimientos_documento_caja(Conexion& c, const QString& tipo, int numero);
// The stored lines of a movement for the document (lines of a deleted payment type left out).
std::vector<LineaAbonoCaja> lineas_abono_caja(Conexion& c, int id_mov, const QString& tipo, int numero);

struct AbonoCaja {
    DocumentoCaja documento;
    QString caja;
    int id_mov = 0;  // 0: a new movement
    QDate fecha;
    bool anticipo = false;
    std::vector<LineaAbonoCaja> lineas;
    double sobrante = 0;          // surplus of the new lines, recorded as a client advance
    QString texto_auditoria;
    QString modulo_auditoria;
};

// Writes the movement in one unit of work and returns its id (and the advance's). The paid mark
// follows the document's payments both ways. With the document locked, lines that take it below
// zero by more than the surplus kept as an advance throw SaldoExcedido. Throws ErrorBD; nothing
// is stored then.
ResultadoCobroCaja guardar_abono_caja(Conexion& c, const AbonoCaja& a);

// Removes one stored line of the movement at once, by itself; the document's paid mark is not
// taken back. Throws ErrorBD.
void quitar_linea_abono_caja(Conexion& c, int id_mov, int id_registro);

// The voucher of the stored lines, closed by the pending balance.
ReciboCaja recibo_abono_caja(const DocumentoCaja& d, int id_mov, const QDate& fecha, const std::vector<LineaAbonoCaja>& lineas,
                             double saldo);

}  // namespace morvel
