// One ISLR withholding over several purchase documents of a supplier: the documents of a month,
// the withholding's figures and its application.
#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

namespace morvel {

class Conexion;

struct DocumentoIslrMes {
    QString tipo_doc;
    QString numero;
    QDate emision;
    QDate declaracion;
    double subtotal = 0;
    QString comprobante;  // nro_comp_islr trimmed ("": none)
    int concepto = 0;     // ret_islr
    QDate fecha_islr;
};

// The supplier's purchase documents whose declaration date falls in the month (1-12; another
// month matches nothing), by number descending; with `con_retencion` false those that already
// carry an ISLR voucher are left out. Throws ErrorBD.
std::vector<DocumentoIslrMes> documentos_islr_mes(Conexion& c, const QString& proveedor, int mes, int anio,
                                                  bool con_retencion);

struct CifrasIslr {
    double retenido = 0;  // base × percentage / 100 as the amount mask shows it
    double total = 0;     // retenido − subtrahend
};
// Nothing is withheld under the minimum amount. The amount withheld is taken as the amount mask
// `mascara` shows it (its decimals), and the subtrahend is deducted from that.
CifrasIslr cifras_islr_varios(double base, double porcentaje, double sustraendo, double minimo, const QString& mascara);

struct AplicacionIslr {
    QString proveedor;
    std::vector<std::pair<QString, QString>> documentos;  // type, number of the checked documents, in list order
    int concepto = 0;
    double porcentaje = 0;
    double sustraendo = 0;
    double base = 0;
    QDate fecha;
    QString comprobante;  // as typed; empty: the next ISLR voucher number is taken
};

// Books the withholding whole on the first of the checked documents (the first checked row of
// the list, which lists the highest number first, compared as text) and gives every other one the
// same voucher number and date; a number taken here also advances the counter cornroc. One
// transaction. Returns the voucher number. Throws ErrorBD.
QString aplicar_islr_varios_documentos(Conexion& c, const AplicacionIslr& a);

}  // namespace morvel
