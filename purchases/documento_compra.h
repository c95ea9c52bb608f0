// A purchase document as the purchase form and its rules hand it around (header, lines,
// customs charges), and the figures worked out from it: the totals boxes, the IVA figures the
// header stores, the withholdings, the customs share and the last cost of a line.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace morvel {

// The number box of a new document of an automatically numbered type.
inline constexpr const char* kNumeroNuevoCompra = "(Nuevo)";

// One line (rencompra); optional values are null QVariants.
struct RenglonCompra {
    QString codart, desc_art;
    QString tipo_iva = QStringLiteral("A");
    double cantidad = 0, precio = 0, porc_iva = 0;
    QVariant id_cod_alm, id_cc, id_ubicacion;
    QVariant cod_uni, cod_aux;
    double cant_alm = 0;
    QVariant maq_id, nro_lote, fecha_vcto, cod_pre;
    int alerta = 0;
    double cant_pre = 0, mid_porc_vta = 0, mid_precio_vta = 0;
    QString cc_art;
    int id_obr = 0;
    double cant_prod = 0;
    QString codprov;        // the line's supplier; empty: the header's
    int id_renglon = 0;     // 0: a line not stored yet
    double total_aduana = 0;

    double subtotal() const { return cantidad * precio; }
    double total() const { return subtotal() * (1 + porc_iva / 100); }
};

// One customs charge of the document (fac_aduana).
struct CargoAduana {
    int servicio = 0;
    QString descripcion;
    double porcentaje = 0;
    double monto = 0;
    QString tipo_iva = QStringLiteral("A");  // "E": exempt
    double porc_iva = 0;
    bool del_documento = true;  // false: a catalogue service the document has no charge of
    bool exento() const { return tipo_iva == QLatin1String("E"); }
};

struct EncabezadoCompra {
    QString tipo_doc, numero, codprov;
    QString tipo, codcli, direccion, nombre;  // nombre: the supplier's name (not stored here)
    QString numcontrol;
    QDate fecha_emision, fecha_vence, fecha_declaracion;
    QString comentarios;
    QString status;
    QString tipo_doca, numeroa;
    double subtotal = 0, total = 0, tiva = 0, total_excento = 0, piva = 0;
    double piva_red = 0, biva_red = 0, tiva_red = 0;
    double piva_adi = 0, biva_adi = 0, tiva_adi = 0;
    int ret_iva = 0, ret_islr = 0, ret_islr2 = 0;
    double porc_ret_iva = 0, porc_ret_islr = 0, porc_ret_islr2 = 0;
    QDate fecha_islr, fecha_iva, fecha_islr2;
    QString nro_comp_islr, nro_comp_iva, nro_comp_islr2;
    double total_islr = 0, ret_stndo = 0, total_islr2 = 0, ret_stndo2 = 0;
    QString cod_expor, cod_exped;
    QDate fecha_imp;
    double dolar = 0;       // dollar rate of the day of an import purchase (0: not an import)
    bool dpro = false, ncre = false;
    int cod_obra = 0;
    double anticipo = 0, fletes = 0;
    QString flete_obs;
    int req_id = 0;
    QString digital;
    int var_iva = 0;        // 0 "(Seleccione)", 1 "Transferencia", 2 "Efectivo ó Cheques"
    double factor = 0;
    QString nro_asi;
    // Advance approval (read only by the form: the approval form sets these).
    int aprobado = 0;
    QString user_apr;
    QDate fecha_apr;
    // Marks kept by the actions menu: ISLR declaration (dislr) and expense relation (id_rel, Null when none).
    int dislr = 0;
    QVariant id_rel;

    bool nuevo_automatico() const { return numero == QLatin1String(kNumeroNuevoCompra); }
};

struct DocumentoCompra {
    EncabezadoCompra e;
    std::vector<RenglonCompra> renglones;
    std::vector<CargoAduana> cargos;
};

// ---- totals boxes

struct EntradaTotalesCompra {
    int modalidad = 0;                 // cmbModalidad
    bool subtotal_previo_numero = false;  // txtSubtotal held a number before this recalculation
    double subtotal_previo = 0, exento_previo = 0;
    double tasa_a_emision = 0;         // rate of letter "A" at the issue date
    double tasa_general_declaracion = 0;  // rate of letter "A" at the declaration date (charges)
    double porc_iva_adicional = 0;     // txtpaIva
    double porc_ret_iva = 0;           // txtporcIVA
    double igtf = 0;                   // IGTF of the document's payments
    int decimales = 2;                 // decimals of the company's number mask
    // The exempt customs charges join the exempt amount, out of the base of the additional IVA
    // (false: every charge stays in that base, as an import purchase has it).
    bool cargos_exentos_en_exento = true;
};

struct TotalesCompra {
    double subtotal = 0, exento = 0, iva = 0, iva_retenido = 0, iva_adicional = 0, total = 0, total_igtf = 0;
};

// The totals boxes from the lines and the document's customs charges. Under "Transferencia"
// the letter "A" lines are taxed at the rate at the issue date lowered by 5 points when the
// previous subtotal less exempt exceeds 2,000,000 in absolute value, else by 3.
TotalesCompra calcular_totales_compra(const std::vector<RenglonCompra>& renglones, const std::vector<CargoAduana>& cargos,
                                      const EntradaTotalesCompra& entrada);
// True when a line carries an IVA percentage above 0.
bool validar_iva(const std::vector<RenglonCompra>& renglones);
// The rate of letter "A" under the modality (1 "Transferencia" lowers it by 5 or 3 points).
double tasa_modalidad(double tasa, int modalidad, double subtotal_menos_exento);

// ---- header IVA figures (general rate, reduced and additional rates)

struct CifrasIvaCompra {
    double piva = 0;
    double piva_red = 0, biva_red = 0, tiva_red = 0;
    double piva_adi = 0, biva_adi = 0, tiva_adi = 0;
};
// Reads the rates valid at the issue date (iva table). `tasa_apertura`: the rate of "A" on the
// day the form opened; a letter whose rate is below it counts as reduced.
CifrasIvaCompra cifras_iva_compra(const std::vector<RenglonCompra>& renglones, const QDate& fecha_emision, int modalidad,
                                  double subtotal, double exento, double tasa_apertura);
// The line rates of a letter at the date under the modality (the save's recomputation).
void recalcular_iva_modalidad(std::vector<RenglonCompra>& renglones, const QDate& fecha_emision, int modalidad,
                              double subtotal_menos_exento);

// ---- withholdings

struct RetencionIslr {
    double base = 0, porcentaje = 0, monto = 0, sustraendo = 0, neto = 0;
};
// An ISLR withholding of a concept (percentage, minimum taxable amount, subtrahend). The first
// withholding compares the base's absolute value with the minimum, the second the base itself;
// below it nothing is withheld (the second keeps its percentage).
RetencionIslr calcular_retencion_islr(double base, double porcentaje, double minimo, double sustraendo, bool segunda);
// The same reading the concept (ret_islr) from the database; concept 0: nothing.
RetencionIslr retencion_islr_concepto(int concepto, double base, bool segunda);
// IVA withheld: the document's IVA × percentage / 100, rounded to 2 decimals.
double retencion_iva(double iva, double porcentaje);

// ---- customs share and last cost of a line

// The share of the document's customs charges that goes into a line of `monto` (quantity ×
// price). Throws std::domain_error when the lines are worth 0 and only exempt charges exist.
double cuota_aduana_renglon(double monto, double subtotal, double gravados, double exentos);
// The unit cost the article's last cost takes from a line.
double costo_ultimo_renglon(double precio, double subtotal, double exento, double gravados, double exentos);

}  // namespace morvel
