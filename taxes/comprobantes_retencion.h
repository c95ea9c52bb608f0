// The IVA and ISLR withholding vouchers handed to a supplier: their sheets, filled from the
// purchase documents that carry one voucher number, and the request that e-mails them.
#pragma once

#include <QString>
#include <QStringList>

namespace morvel {

class Conexion;
class Hoja;

struct OpcionesComprobanteRetencion {
    QString proveedor;     // documento_proveedor
    QString comprobante;   // the voucher number (blank: no document)
    bool pagar = false;    // show what is still to be paid on the documents
    bool existe_firma = false;
};

struct ResultadoComprobante {
    int lineas = 0;
    double total_a_pagar = 0;
    // IVA voucher totals
    double total_documentos = 0;
    double total_base = 0;
    double total_iva = 0;
    double total_retenido = 0;
    double total_exento = 0;
};

// The picture files of the voucher: the logo and the signature and stamp, named after the
// company's RIF without "-" and ".".
QString archivo_logo_comprobante(const QString& rif);
QString archivo_firma_comprobante(const QString& rif);

// The IVA voucher: the designed sheet (15 columns, 48 rows, column 4 hidden) with the voucher's
// lines from row 22, the totals and the total to pay. Throws ErrorBD.
ResultadoComprobante llenar_comprobante_iva(Conexion& c, Hoja& h, const OpcionesComprobanteRetencion& o);
// The ISLR voucher on the letter sheet (9 columns, lines from row 18) and on the half-letter
// sheet (11 columns, the voucher twice on one page). Throws ErrorBD.
ResultadoComprobante llenar_comprobante_islr(Conexion& c, Hoja& h, const OpcionesComprobanteRetencion& o);
ResultadoComprobante llenar_comprobante_islr_media_carta(Conexion& c, Hoja& h, const OpcionesComprobanteRetencion& o);

// Records the third party in whose name the voucher is issued on every purchase document with
// that voucher number (IVA: proviva over nro_comp_iva; ISLR: provislr over nro_comp_islr).
// Returns the documents changed. Throws ErrorBD.
int asignar_tercero_comprobante(Conexion& c, bool islr, const QString& comprobante, const QString& tercero);

// The request that hands a voucher to the web page that e-mails it ("" with `error` set when the
// voucher has no line or too many). The page address is a setting; the query parts are Base64
// of Latin-1 texts, percent-encoded in the address.
struct EnvioComprobante {
    QString direccion;
    QString error;
    int lineas = 0;
};
EnvioComprobante preparar_envio_comprobante(const Hoja& h, bool islr, const QString& pagina, const QString& remitente,
                                            const QString& destinatario, const QString& comprobante, double total_a_pagar);

}  // namespace morvel
