// The printable voucher of a saved money movement ("Comprobante de Ingreso" / "Comprobante de
// Egreso") laid out on a report sheet, printed through the print preview by FrmCIngEgr.
#pragma once

#include <QDate>
#include <QString>

namespace morvel {

class Hoja;

struct OpcionesComprobante {
    bool detalles = false;         // logo and the "Recibí Conforme" block
    bool datos_cliente = false;    // the client's seller and pending balance
    bool observacion = false;      // the observation in front of the concept
};

// What the sheet shows of the movement (empty texts when it does not exist).
struct ComprobanteHoja {
    QString tipo_cliente, cliente;  // the movement's client (tipo, codcli)
    QDate fecha;
    int renglones = 0;
};

// Builds the voucher of movement `id_mov`: kind 1 income (enc_cxc), 2 expense (enc_cxp).
// Throws ErrorBD.
ComprobanteHoja armar_comprobante_banco(Hoja& hoja, int clase, int id_mov, const OpcionesComprobante& opciones);

// The seller of a client ("id nombre apellido"), empty when none.
QString vendedor_cliente(const QString& tipo, const QString& codigo);
// The client's pending balance of the documents issued up to the date.
double saldo_cliente(const QString& tipo, const QString& codigo, const QDate& fecha);

}  // namespace morvel
