// A sales document as the sales form holds it (header values and lines), the cell formulas of
// a line, and the totals of the document (discount, IVA by letter and date, IVA withholding,
// IGTF). Plain values and rules: no window and no database here, except TasasIva, which reads
// the rates of a date once and keeps them.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace morvel {

// The 29 columns of the lines grid, numbered from 1 as every part of the sales form names them.
namespace col_venta {
enum : int {
    Codigo = 1, Descripcion, Almacen, Unidad, Cantidad, Precio, TipoIva, Descuento, Subtotal, Iva, Total,
    TipoIva2, PorcIva, Ubicacion, IdRenglon, Nota, IvaUnidad, CodAux, Lote, Vencimiento, Alerta,
    Presentacion, Cajas, Requisicion, Prestador, Comision, Descontar, Dolar, Multiplo,
    Cantidad_columnas = 29
};
}

// Captions of the header row (column 4 depends on the company switch `unidad`).
QString titulo_columna_venta(int columna, bool centro_costo_en_ventas);

// One line of the document (one row of renventa; one row of the grid).
struct RenglonVenta {
    QString codigo;            // 1
    QString descripcion;       // 2
    QVariant almacen;          // 3: id_cod_alm (Null: none)
    QString almacen_desc;      //    shown in the cell
    QVariant unidad;           // 4: cost centre id (company switch `unidad` on) or unit id (Null: none)
    QString unidad_desc;       //    shown in the cell
    double cantidad = 0;       // 5
    double precio = 0;         // 6
    QString tipo_iva = QStringLiteral("A");  // 7
    double descuento = 0;      // 8: percent
    double subtotal = 0;       // 9  (formula)
    double iva = 0;            // 10 (formula)
    double total = 0;          // 11 (formula)
    QString tipo_iva2;         // 12
    double porc_iva = 0;       // 13
    int ubicacion = 0;         // 14
    int id_renglon = 0;        // 15: stored line id, 0 for a line not stored yet
    QString nota;              // 16
    double iva_unidad = 0;     // 17
    QString cod_aux;           // 18: the code the row was last filled with
    QString lote;              // 19
    QVariant vencimiento;      // 20
    int alerta = 0;            // 21
    QVariant presentacion;     // 22
    double cajas = 0;          // 23
    QString requisicion;       // 24
    int prestador = 0;         // 25
    double comision = 0;       // 26
    double descontar = 0;      // 27
    double dolar = 0;          // 28
    double multiplo = 0;       // 29
    QString cuenta_venta;      // the article's sales account (cost-centre list), not a column

    bool sin_codigo() const { return codigo.trimmed().isEmpty(); }
};

// The cell formulas of a line: column 9 E*(F-(F*H)/100); without exact prices column 10
// (I*M)/100 and column 11 I+J; with exact prices ("Precios exactos") column 11
// ROUND(E*(Q+F),0) and column 10 K-I. ROUND sends halves to the even unit.
void calcular_renglon(RenglonVenta& r, bool precios_exactos);
// The formula text of column 9, 10 or 11 of grid row `fila` (empty for another column).
QString formula_renglon(int columna, int fila, bool precios_exactos);
// Column 17: |price| × rate / 100 rounded to the company decimals (halves to even).
double iva_unidad_renglon(double precio, double porcentaje, int decimales);

// Rates of the tax letters at one date (iva rows), read once per letter and kept.
class TasasIva {
public:
    explicit TasasIva(const QDate& fecha = {}) : fecha_(fecha) {}
    QDate fecha() const { return fecha_; }
    void fijar_fecha(const QDate& fecha);
    // 0 for "E" and for a letter without a rate.
    double tasa(const QString& letra);
    // A fixed rate table (tests).
    void fijar(const QString& letra, double tasa) { cache_[letra.toUpper()] = tasa; }

private:
    QDate fecha_;
    QHash<QString, double> cache_;
};

// Decree 3.085 modality of the header: 0 "(Seleccione)", 1 "Transferencia", 2 "Efectivo ó Cheques".
// The rate of letter "A" under "Transferencia" loses 5 points when |base| > 2,000,000, else 3.
double tasa_con_decreto(const QString& letra, double tasa, int modalidad, double base_anterior, bool base_numerica);

// What the totals pass reads besides the lines.
struct EntradaTotales {
    double porcentaje_descuento = 0;  // txtpdcto
    bool precios_exactos = false;     // empresa_lista
    int decimales_empresa = 2;        // empresa_decimales
    int decimales_mascara = 2;        // decimals of the amount mask formato_numero
    int modalidad = 0;                // cmbModalidad
    double base_anterior = 0;         // the taxed base the previous pass showed (decree rule)
    bool base_anterior_numerica = true;
    double porcentaje_retencion_iva = 0;  // txtporcIVA
    double igtf_adicional = 0;        // sum of fi_adic of the document's IGTF lines
    bool bruto_por_renglon = true;    // txtSubtotalI adds each line rounded to 2 decimals (false: rounds the sum only)
    // The base, exempt amount and lines' IVA take each line amount ("Sub Total") as the grid shows
    // it, with these decimals (halves away from zero); -1 takes it as computed.
    int decimales_renglon = -1;
};

// The boxes of the totals panel as the recalculation writes them (each already rounded as its
// box shows it).
struct TotalesVenta {
    double bruto = 0;           // txtSubtotalI
    double descuento = 0;       // txtDescuento
    double exento = 0;          // txtExcenta
    double base = 0;            // txtSubtotal
    double iva = 0;             // txtIva
    double total = 0;           // txtTotal
    double retencion_iva = 0;   // txtTotalIVA
    double total_igtf = 0;      // txtTotalIgtf
    double porcentaje_iva_calculo = 0;  // rate of the last taxed line met
};

// The recalculation of the totals from the lines. After a document discount the IVA is the
// discounted base of each rate × that rate (lines of different rates keep their own rate).
TotalesVenta calcular_totales_venta(const std::vector<RenglonVenta>& renglones, const EntradaTotales& e, TasasIva& tasas);

// The reduced-rate summary that the save stores (piva_red, tiva_red, biva_red): lines whose
// letter is neither "A" nor "E" and whose rate is below the general rate.
struct ResumenReducido {
    double porcentaje = 0;
    double iva = 0;
    double base = 0;
};
ResumenReducido resumen_iva_reducido(const std::vector<RenglonVenta>& renglones, double porcentaje_general, TasasIva& tasas);
// The additional-rate summary that the save stores (piva_adi, tiva_adi, biva_adi): lines whose
// letter is neither "A" nor "E" and whose rate is above the general rate (the luxury rate, general
// plus additional). Base: their amounts after line discounts less the document discount
// `porcentaje_descuento`, to 2 decimals; tax: base × rate to 2 decimals; rate 0 when no tax.
ResumenReducido resumen_iva_adicional(const std::vector<RenglonVenta>& renglones, double porcentaje_general,
                                      double porcentaje_descuento, TasasIva& tasas);

// ---- line checks before a save or a print
// True when two lines hold the same non-empty article code.
bool articulos_duplicados(const std::vector<RenglonVenta>& renglones);
// Lines whose quantity is not a multiple of the article's sales multiple (text, empty when none).
QString articulos_fuera_de_multiplo(const std::vector<RenglonVenta>& renglones);
// Descriptions of the lines with a zero quantity or price, each followed by a line break.
QString articulos_monto_cero(const std::vector<RenglonVenta>& renglones);
// Lines without article code are dropped; with `sin_total_cero` also those whose total is 0.
void quitar_lineas_vacias(std::vector<RenglonVenta>& renglones, bool sin_total_cero);
// True when a line carries the letter "D".
bool tiene_iva_d(const std::vector<RenglonVenta>& renglones);

// ---- checks of line entry
// The quantity a line keeps after the stock check: unchanged when the stock covers it (or the
// company sells below zero), else the stock when above 0, else 0.
double cantidad_permitida(double cantidad, double existencia, bool permite_negativo);
// The discount a line or document keeps under the client's ceiling (0: no ceiling).
double descuento_permitido(double descuento, double descuento_cliente);
// Column 11 typed by the user without exact prices: the unit price that gives that total.
double precio_desde_total(double total, double porcentaje_iva, double descuento, double cantidad);

// The header values of a sales document (encventa), as the form shows them and the writers store them.
struct EncabezadoVenta {
    QString tipo_doc;
    int numero = 0;
    QString tipo;    // client type letter
    QString codcli;  // client code
    int numcontrol = 0;
    QDate fecha_emision;
    double subtotal = 0, total = 0, tiva = 0;
    QString direccion;
    QDate fecha_vence;
    QString comentarios;
    bool contado = false;
    double texcenta = 0, piva = 0;
    QString tipo_doca;
    int numeroa = 0;
    int ret_iva = 0, ret_islr = 0;
    double porc_ret_iva = 0, porc_ret_islr = 0;
    QDate fecha_islr, fecha_iva;
    int vendedor = -1, instalador = -1, cobrador = -1;  // -1 none
    double biva_red = 0, piva_red = 0, tiva_red = 0;
    double biva_adi = 0, piva_adi = 0, tiva_adi = 0;  // the part at the additional (luxury) rate
    double descuento = 0;
    QString nro_fact_z, nro_maquina, tipo_ctto, nro_ctto;
    // tipo, codcli, direccion, nro_fact_z and nro_maquina written Null when they are null (else
    // as empty texts)
    bool textos_nulos = false;
    int modo_contador = 0;  // 0 the form's save
    // an IVA or ISLR date left empty is stored empty (an approval copies the source's), not as
    // the issue date
    bool fechas_fiscales_vacias = false;
    bool sin_hora_usuario = false;  // a new header leaves hr and usuario empty (written from another company)
    int inicial = 0;
    int ret_islr2 = 0;
    QDate fecha_islr2;
    double porc_ret_islr2 = 0;
    QVariant nro_comp_islr, nro_comp_iva, nro_comp_islr2;
    QVariant fecha_dec_iva;
    double porc_dcto = 0;
    double total_islr = 0, total_islr2 = 0;
    QVariant paciente;  // "V 12345"
    int medico = 0;
    QVariant fecha_aprobado;
    QString nro_orden, td_pre, nro_pre;
    QVariant almacen;
    int numero_factura = 0;
    int sel_precio = 1;
    QString condicion, vigencia, entrega, dirigido;
    double dolar = 0;
    // Written by the save's second update.
    int var_iva = 0;
    QString direnvio, precinto;
    double factor = 0;
    int codven = 0;
    int cho_id = 0;
    bool consignacion = false;
    int cod_obra = 0;
    // Read back only.
    QString status;
    QString num_fact;
    QString razonsocial, observacion;  // of the client
    QVariant nro_asi, nro_asi_islr, nro_asi_iva;
    QString usuario;
    bool numcontrol_nulo = false, numeroa_nulo = false;  // stored Null (the form shows them empty)
};

struct DocumentoVenta {
    EncabezadoVenta encabezado;
    std::vector<RenglonVenta> renglones;
};

}  // namespace morvel
