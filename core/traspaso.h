// Hand-over values: what one form sets for the routine or form that it opens next.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

namespace morvel {

// One line of the document being edited (renglones_documento). The forms keep one empty
// record after the last filled one.
struct RenglonDocumento {
    QVariant articulo;      // article code (may be Null)
    QVariant descripcion;   // (may be Null)
    double cantidad = 0;
    double precio = 0;
    QVariant tipo_iva;      // tax letter (may be Null)
    QVariant almacen;       // warehouse (may be Null)
    QVariant ubicacion;     // location (may be Null)
    QString lote;
    QVariant vencimiento;   // expiry date (may be Null)
    int alerta = 0;
    QString articulo_principal;  // principal article of a surgery detail line; the origin
                                 // document ("type;number") of a line handed to a new document
    int id_renglon = 0;
    double porc_iva = 0;
    double descuento = 0;   // line discount percent
    QVariant centro_costo;  // (may be Null)
    QString cuenta;         // the line's accounting account (a purchase line's cc_art)
    double monto = 0;       // quantity × price
    double precio_dolar = 0;
    double multiplo = 0;    // sale multiple
    QString cod_uni;        // unit and auxiliary codes handed by the client form's invoicing
    QString cod_aux;
};

// One customs charge of the purchase being edited (gastos_importacion); the fillers keep one
// spare empty element at the end.
struct GastoImportacion {
    int servicio = 0;       // sa_id of serv_aduana
    double porcentaje = 0;
    double monto = 0;       // 0 when the document has no charge for the service
    QString descripcion;
    QString tipo_doc;
    QString tipo_iva;       // "A" to "E", "E" exempt
    double porc_iva = 0;
    QString numero;
    QString proveedor;
};

struct Traspaso {
    QString documento_tipo;
    QString documento_numero;
    QString documento_proveedor;
    // Key of a record just saved, for actualizar_sucursal_registro: its kind ("VE", "CO",
    // "BI", "BE", "AL", "AS") and up to three key values.
    QString modulo_documento;
    QString documento_dato_compra;
    QString documento_dato_compra2;
    QString documento_dato_compra3;
    QString campo_presupuesto;  // IVA letter of the article last described
    // What the bank voucher form FrmIngEgr opens: an income voucher when banco_desde_asiento
    // is not 0, an expense voucher otherwise.
    short banco_desde_asiento = 0;
    short pago_desde_asiento = 0;
    // Charges on transfers to other banks of the chosen account (cargar_recargo_otros_bancos).
    double alto_valor_umbral = 0;
    double alto_valor_recargo = 0;
    double alto_valor_porcentaje = 0;  // a fraction
    short modo_venta = 0;
    QString busqueda_codigo;
    QString busqueda_texto;
    int busqueda_tipo = 0;
    QString clave_supervisor;
    QString mensaje_error;
    QString ruta_archivo;
    QString banco_cuenta;
    QVariant obra_id;
    int nota_id = 0;
    int destino_id = 0;
    QDate fecha_reporte;
    QDate fecha_reporte_hasta;
    QString articulo_codigo;
    int conversion_unidad = 0;
    int almacen_actual = 0;
    short nomina_proceso = 0;   // payroll type chosen in the payroll payment form (0 all)
    short nomina_modo = 0;      // employee type chosen there (0 all)
    int trabajador_id = 0;      // the worker (0 none)
    int cantidad_marcados = 0;  // index of the last checked item counted by contar_items_marcados
    int modo_impresion = 0;     // 0 printer confirmed, 1 cancelled (configurar_impresora_documento)

    // Collections, advances, bank commissions, stock and payroll lookups (core/negocio).
    QString anticipo_ultimo_movimiento;  // movement type, a blank and number of the newest advance met
    QString anticipo_ultima_fecha;       // its date as "DD/MM/YYYY"
    double comision_porc_tc = 0;         // commission rates of the bank account last loaded
    double comision_porc_td = 0;
    double comision_porc_islr = 0;
    double comision_monto_tr = 0;
    double monto_seleccionado = 0;       // factor of the unit conversion last loaded (also other amounts)
    QString unidad_operacion;            // its operation, "Multiplica" or "Divide"
    int codigo_clasificacion = 0;        // department of the worker last described (also chosen classifications)
    double activo_fijo_valor2 = 0;       // commission of the worker last described
    QString despacho_dato1;              // identity of the worker last loaded for a printout
    QString despacho_dato2;              // that worker's full name
    short empresa_flag_servicio = 0;     // the company's "servicio" switch, stored by the sales forms
    std::vector<RenglonDocumento> renglones_documento;
    std::vector<GastoImportacion> gastos_importacion;
    // Search dialogs, pick lists and code tables.
    QString busqueda_valor2;           // second value of the chosen search row
    QString cirugia_paciente;          // patient of search kind 25: RIF letter, separator, number
    int produccion_lista_indice = 0;   // production lot of search kind 29
    int medico_id = 0;                 // doctor the doctor master loads (0: a new one)
    int valida_inventario = 0;         // stock validation of the document form opening the article search
    bool empresa_flag_reducido = false;  // the company's several-IVA-rates switch, as a document form last read it
    int ubicacion_actual = 0;          // location of the line being edited
    double presupuesto_monto = 0;      // dollar value left by the last document printout
    // Line detail of a document line (opener in, dialog out on acceptance).
    QString cuenta_renglon;
    QString lote_renglon;
    QString vencimiento_renglon;
    int recordatorio_renglon = 0;
    QString requisicion_renglon;
    QVariant obra_renglon;
    QString cantidad_real_renglon;
    QString dolar_referencia_renglon;
    QVariant comision_trabajador;
    QVariant comision_porcentaje;
    QVariant comision_descontar;
    QVariant presentacion_renglon;
    double cantidad_presentacion_renglon = 0;
    double centro_costo_valor = 0;
    int unidad_articulo = 0;           // the article's own unit (conversions)
    // Pick list.
    int lista_seleccion_modo = 0;
    QVariant valor_seleccionado;
    QVariant lista_seleccion_articulo;
    QString sql_texto;                 // mode 4: the list query composed by the opener
    QVariantList sql_valores;          // mode 4: the values bound to sql_texto
    // Code tables.
    QString tabla_codigos;
    QString tabla_codigos_largo;
    QString auditoria_accion;
    int agenda_id = 0;                 // state whose cities the city window keeps
    // One-text dialog.
    QString texto_pasado;
    // Document search and quick client entry.
    int movimiento_es_entrada = 0;     // 0 sales documents, 1 purchase documents
    QString documento_tipo_pago;       // type letter of the client just registered
    QString documento_cliente;         // code of the client just registered
    bool valida_abono = false;         // payment form: the document is due the day it was issued
    QVariant fecha_declaracion;        // declaration date of a sale's IVA withholding (Null: none)
    // Collections, advances, bank commissions, stock and payroll lookups (core/negocio).
    // Article master: the prices handed to the label forms and the cost to the price update.
    double articulo_precio_etiqueta = 0;
    double articulo_precio_etiqueta2 = 0;
    double costo_renglon = 0;
    // Documents opened from the master forms and new documents handed to the document forms.
    QString retencion_porcentaje;        // withholding voucher number handed to the voucher forms
    // The SQL condition the withholding summaries leave at each run (over a document header `a`
    // and its client or supplier `b`), with the values bound to its "?" in their order; empty
    // until one has run. The import purchase book by IVA voucher applies it to its withholdings.
    QString retencion_filtro;
    QVariantList retencion_filtro_valores;
    QString documento_mov;               // class of the document type: "FI", "NE" or "PS"
    bool reporte_origen = false;         // the document form starts a new document from renglones_documento
    bool reporte_desde_grid = false;     // the document form was opened from a list or report grid
    int reporte_modo = 0;
    QString documento_dato4;             // buyer's legal name of a handed-over document
    QString documento_serie;             // buyer's address of a handed-over document
    int plantilla_tipo = 0;              // kind of document template (2 client templates)
    QString cliente_texto_agenda;        // client fields handed to the quote form (";"-terminated)
    QString clasificacion_seleccionada;  // a combo's text kept while a code-table editor is open
    // The current stock movement (set by the caller before the movement writers run; almacen_actual
    // above is its warehouse) and what the writers leave behind.
    int movimiento_inventario_id = 0;      // mi_id; 0 asks the header writer for a new movement
    int movimiento_signo = 0;              // direction: 1 entry, -1 exit
    // the branch (cam_id) last chosen as the filter of a list (the warehouse movements, the daily
    // sales, the books); 0 none. The receivables listing applies it to the document types.
    int sucursal_filtro = 0;
    int id_ultimo_movimiento_entrada = 0;  // number of the last new entry movement
    int id_ultimo_movimiento_salida = 0;   // number of the last new exit movement
    QString despacho_dato3;                // plate and description of the vehicle last found
    QString despacho_dato4;                //   by buscar_placa_vehiculo
    QDate fecha_inicio_inventario{1990, 1, 1};  // date of the first stock movement (cargar_fecha_primer_inventario)
    // Sales document actions: what the document actions menu hands to the forms it opens.
    bool nota_credito_devolucion = false;  // the note form works as a credit note (else a debit note)
    bool nota_credito_modo = false;        // the note form starts with the lines of the document
    short cierre_documento_tipo = 0;       // types the conversion form offers: 0 invoices, 3 delivery notes
    short cierre_documento_modo = 0;       // 1: the source is a sales document of the sales form
    double documento_total = 0;            // amount to pay handed to the payment forms
    QString documento_cliente_nombre;
    QString documento_cliente_direccion;
    QString documento_certificado;         // id of the vehicle certificate row
    double subtotal_documento = 0;         // subtotal before the discount (municipal taxes)
    QString info_adicional5;               // shipping address of the sale shown
    // Fiscal printer: what the opener of the fiscal print forms sets and reads back.
    int fiscal_accion = 0;                 // 1 print, 2 X report, 3 Z report, 4 reprint
    QString fiscal_accion_texto;           // "Anular" when the document is being annulled
    int fiscal_estado = 0;                 // outcome for the document at hand: 1 printed, -1 not
    int fiscal_estado_impresora = 0;       // status and error words of the last port command
    int fiscal_error_impresora = 0;
    int empresa_inv_iva = 0;               // company setting inv_iva: swaps the 7 % and 9 % slots
    QString tipo_doc_seleccionado;         // document type handed to the stock posting of a day
    // Journal entries: the entry the opener of the entry form hands over, and the line whose
    // details the line details form shows.
    QString reporte_cuenta_desde;          // entry number
    QString reporte_cuenta_hasta;          // entry id
    int asiento_renglon_registro = 0;      // das_registro
    // Payables: the balance handed to the advance association, the advance income whose
    // reconciliation date the next supplier payment sets, and the sales documents a batch
    // collection hands to the advance form (type, number, amount text; element 0 empty).
    double saldo_seleccionado = 0;
    int pago_modo = 0;
    std::vector<std::array<QString, 3>> plantilla_variables;
    // Cost centres and budgets: the chosen cost-centre type, the centre being edited (also the
    // budget line handed to the budget form, whose table is campo_presupuesto), and the days of
    // the fiscal year chosen for a closing (01/01/1900 both when none was chosen).
    int tipo_centro_costo_actual = 0;
    int centro_costo_actual = 0;
    QDate fecha_desde_reporte;
    // The zero date until a form sets it (the cost history then lists nothing); a form that sets
    // an invalid date asks for every movement.
    QDate fecha_hasta_reporte{1899, 12, 30};
};

Traspaso& traspaso();

}  // namespace morvel
