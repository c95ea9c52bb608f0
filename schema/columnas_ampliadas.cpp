#include "schema/columnas_ampliadas.h"

#include "core/db/conexion.h"
#include "core/db/mantenimiento.h"
#include "core/db/procedimientos_certificados.h"
#include "core/db/procedimientos_logistica.h"
#include "core/db/recordset.h"
#include "schema/analisis_mysql.h"
#include "schema/traduccion_sqlite.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <iterator>
#include <optional>

namespace morvel {

namespace {

// Why a FLOAT column of the lists is DOUBLE on both back ends. MariaDB's FLOAT is single precision
// (about 7 significant digits) while SQLite keeps every REAL as a double; DOUBLE keeps the decimals
// of the declaration and at least 15 digits, as the program's other amount columns.
const char* const kImporte =
    "an amount or price: FLOAT keeps about 7 significant digits, so 1,234,567.89 comes back with other cents; "
    "DOUBLE keeps the cents, as SQLite does";
const char* const kCantidad =
    "a quantity or the limit of a range: FLOAT keeps about 7 significant digits and changes large quantities with "
    "decimals; DOUBLE keeps them, as SQLite does";
const char* const kTasa =
    "a rate or percentage applied to amounts: FLOAT stores 12.35 as 12.3500003815 and the error goes into every "
    "amount computed from it; DOUBLE keeps the rate as written, as SQLite does";
const char* const kFactor =
    "an exchange rate or conversion factor that multiplies amounts: FLOAT's 7 digits are multiplied into every "
    "converted amount; DOUBLE keeps it, as SQLite does";
const char* const kMedida =
    "a measure (size, weight, hours or a print position): FLOAT reads back with stray digits (24.3 as 24.2999992371); "
    "DOUBLE returns the value stored, as SQLite does";

// An article's stock and average cost are what the stock engine computes from the movement lines,
// which keep five decimals (DOUBLE(15,5)): the article keeps them too (a stock of 1.125 kg, an
// average of 10.77778), not two, so that every valuation and cost of sales computed from them is
// the same on the server as on SQLite to the decimals the lines keep.
const char* const kExistencia =
    "the article's stock, summed from its movement lines: DOUBLE(15,2) rounds a stock of 1.125 kg to 1.13 on the "
    "server while SQLite keeps it; five decimals, as the lines' quantities";
const char* const kPromedio =
    "the article's average cost as the stock engine computes it: DOUBLE(15,2) rounds 10.777... to 10.78 on the "
    "server while SQLite keeps it, and every valuation and cost of sales is computed from it; five decimals, as "
    "the lines' averages";

const char* const kParteCargos =
    "a purchase line's share of the customs charges, spread over the lines by value: the line's landed cost is "
    "computed from it, and two decimals on the server (where SQLite keeps the share whole) moved that cost by "
    "thousandths; five decimals, as the lines' prices";

const char* const kCopiaRegistro =
    "the change log keeps a copy of each row made from its table when the log was created: its columns are widened as "
    "the table's are";

// A commission bracket's bounds are typed in the scheme editor's cells, which take twelve whole
// digits with two decimals.
const char* const kLimiteRango =
    "a bound of a commission bracket: the editor's cells take 999,999,999,999.99 and FLOAT(10,5) keeps five whole "
    "digits (DOUBLE(15,5) ten), so the server refuses a large bound that SQLite keeps; DOUBLE(20,5) holds fifteen "
    "whole digits with the five decimals";

// The amount lines of bank movements, payments and collections keep the double written on both back
// ends, so that every sum of them is the same figure.
const char* const kLineaMovimiento =
    "an amount line of a bank movement, summed by the ledger, the reconciliation and the balances: DOUBLE(15,5) "
    "rounds every stored amount to five decimals on the server while SQLite keeps the amount written, and their "
    "sums drift apart; a plain DOUBLE keeps it, as SQLite does";

const ColumnaAmpliada lista[] = {
    {"encventa", "codven", "int(10) DEFAULT NULL",
     "the seller's number: the start-up list makes the column an integer on the server, a change of type that SQLite "
     "makes only by rebuilding the table; both declare it so from the company's creation"},
    {"vendedores", "id_password", "varchar(255) DEFAULT NULL",
     "holds a salted password hash (libsodium, about 100 characters), wider than 50"},
    {"vendedores", "id_clave", "varchar(255) DEFAULT NULL",
     "holds the supervisor key as a salted hash (libsodium, about 100 characters), wider than 50"},
    {"trab_auditoria", "ta_maquina", "varchar(64) DEFAULT NULL",
     "the workstation address may be an IPv6 address (up to 45 characters, more with a zone), wider than 15"},
    {"enc_mov_inv", "mi_status", "varchar(20) NOT NULL DEFAULT 'PENDIENTE'",
     "stock movements also store the 16-character marker \"*NO CONTABILIZA*\", wider than 10"},
    {"mes_lae", "mes_ut", "double(20,2) NOT NULL",
     "an amount of the saved monthly activity-tax return: FLOAT keeps about 7 significant digits and cuts the cents of "
     "the incomes it stores (1,000,000.07 comes back as 1,000,000.06), DOUBLE keeps them exactly"},
    {"mes_lae", "mes_ali", "double(20,2) NOT NULL",
     "an amount of the saved monthly activity-tax return: FLOAT keeps about 7 significant digits and cuts the cents of "
     "the incomes it stores (1,000,000.07 comes back as 1,000,000.06), DOUBLE keeps them exactly"},
    {"mes_lae", "mes_monto", "double(20,2) NOT NULL",
     "an amount of the saved monthly activity-tax return: FLOAT keeps about 7 significant digits and cuts the cents of "
     "the incomes it stores (1,000,000.07 comes back as 1,000,000.06), DOUBLE keeps them exactly"},
    {"mes_lae", "mes_mut", "double(20,2) NOT NULL",
     "an amount of the saved monthly activity-tax return: FLOAT keeps about 7 significant digits and cuts the cents of "
     "the incomes it stores (1,000,000.07 comes back as 1,000,000.06), DOUBLE keeps them exactly"},
    {"mes_lae", "mes_reb", "double(20,2) NOT NULL",
     "an amount of the saved monthly activity-tax return: FLOAT keeps about 7 significant digits and cuts the cents of "
     "the incomes it stores (1,000,000.07 comes back as 1,000,000.06), DOUBLE keeps them exactly"},
    {"mes_lae", "mes_ret", "double(20,2) NOT NULL",
     "an amount of the saved monthly activity-tax return: FLOAT keeps about 7 significant digits and cuts the cents of "
     "the incomes it stores (1,000,000.07 comes back as 1,000,000.06), DOUBLE keeps them exactly"},
    {"mes_lae", "mes_pagar", "double(20,2) NOT NULL",
     "an amount of the saved monthly activity-tax return: FLOAT keeps about 7 significant digits and cuts the cents of "
     "the incomes it stores (1,000,000.07 comes back as 1,000,000.06), DOUBLE keeps them exactly"},
    {"mes_lae", "mes_dif", "double(20,2) NOT NULL",
     "an amount of the saved monthly activity-tax return: FLOAT keeps about 7 significant digits and cuts the cents of "
     "the incomes it stores (1,000,000.07 comes back as 1,000,000.06), DOUBLE keeps them exactly"},
    {"abonone_art", "monto", "double(18,2) NOT NULL DEFAULT 0",
     "the dollars of a special payment given to one article: FLOAT keeps about 7 significant digits, so a spread of "
     "large amounts no longer adds up to the payment; DOUBLE keeps the cents"},
    {"cotizacion", "cot_iva", "decimal(20,5) NOT NULL",
     "holds the IVA amount of a web quote, not a rate: DECIMAL(5,2) refuses any amount above 999.99; as wide as "
     "cot_base"},
    {"consolidado", "exced", "double(15,2) NOT NULL DEFAULT '0.00'", kImporte},
    {"consolidado", "reten", "double(15,2) NOT NULL DEFAULT '0.00'", kImporte},
    {"clientes", "descuento", "double(15,2) NOT NULL DEFAULT '0.00'", kTasa},
    {"enccompra", "porc_ret_islr2", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"enccompra", "ret_stndo2", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"enccompra", "total_islr2", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"enccompra", "piva_adi", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"enccompra", "tiva_adi", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"encventa", "porc_ret_islr2", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"encventa", "piva_adi", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"encventa", "tiva_adi", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"rel_cob", "monto", "double(15,2) NOT NULL", kImporte},
    {"ren_servicios", "monto", "double NOT NULL", kImporte},
    {"ren_cxc", "monto", "double DEFAULT NULL", kLineaMovimiento},
    {"ren_cxp", "monto", "double DEFAULT NULL", kLineaMovimiento},
    {"obras", "obr_mon", "double(15,2) NOT NULL DEFAULT '0.00'", kImporte},
    {"tipo_doc_pers", "separacion", "double(15,5) NOT NULL DEFAULT '0.00'", kMedida},
    {"trabajador", "islr", "double(15,5) NOT NULL DEFAULT '0'", kTasa},
    {"conversion", "monto", "double(15,5) NOT NULL", kImporte},
    {"trab_vacaciones", "tv_sueldo", "double(15,5) NOT NULL DEFAULT '0'", kImporte},
    {"trab_valor_manual", "valor", "double(15,5) NULL", kImporte},
    {"trab_valor_manual", "v_ant", "double(15,5) NOT NULL DEFAULT '0'", kImporte},
    {"enctarifa", "tar_por", "double(15,2) NOT NULL", kTasa},
    {"enctarifa", "tar_mon", "double(15,2) NOT NULL", kImporte},
    {"rentarifa", "ren_des", "double(15,2) NOT NULL", kCantidad},
    {"rentarifa", "ren_has", "double(15,2) NOT NULL", kCantidad},
    {"rentarifa", "ren_por", "double(15,2) NOT NULL", kTasa},
    {"rentarifa", "ren_mon", "double(15,2) NOT NULL", kImporte},
    {"encruta", "rut_can", "double(15,2) NOT NULL", kCantidad},
    {"encruta", "rut_por", "double(15,2) NOT NULL", kTasa},
    {"encruta", "rut_mon", "double(15,2) NOT NULL", kImporte},
    {"renruta", "ren_mon", "double(15,2) NOT NULL", kImporte},
    {"comision", "com_con", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"comision", "com_est", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"poliza", "monto", "double(15,2) NOT NULL", kImporte},
    {"mano_obra", "mo_cp", "double(15,2) NOT NULL DEFAULT '0.00'", kImporte},
    {"mano_obra", "mo_cd", "double(15,2) NOT NULL DEFAULT '0.00'", kImporte},
    {"mano_obra", "mo_horad", "double(15,2) NOT NULL DEFAULT '0'", kMedida},
    {"articulos", "existencia", "double(15,5) NOT NULL DEFAULT '0'", kExistencia},
    {"oper_prod", "opp_hora", "double(15,2) NOT NULL DEFAULT '0'", kMedida},
    {"articulos", "gasto", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"articulos", "ajustado", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"empresa", "porc_igtf", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"ren_solicitud", "res_cantidad", "double(15,2) NOT NULL DEFAULT '0'", kCantidad},
    {"ren_solicitud", "res_despacho", "double(15,2) NOT NULL DEFAULT '0'", kCantidad},
    {"enccompra", "fletes", "double(15,5) NOT NULL DEFAULT '0'", kImporte},
    {"clasificacion", "cla_mto", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"enccompra", "anticipo", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"cc_ppto_mes", "tpm_mon", "double(15,3) NOT NULL DEFAULT '0.00000'", kImporte},
    {"cc_ppto_mes", "tpm_tot", "double(15,5) NOT NULL DEFAULT '0.00000'", kImporte},
    {"articulos", "administrativo", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"articulos", "altura", "double(15,5) NOT NULL DEFAULT '0'", kMedida},
    {"articulos", "ancho", "double(15,5) NOT NULL DEFAULT '0'", kMedida},
    {"articulos", "profundidad", "double(15,5) NOT NULL DEFAULT '0'", kMedida},
    {"articulos", "radio", "double(15,5) NOT NULL DEFAULT '0'", kMedida},
    {"empresa", "vta_dcto", "double(15,5) NOT NULL DEFAULT '0'", kTasa},
    {"det_mov_inv", "mid_ajuste", "double(15,5) NOT NULL DEFAULT '0'", kCantidad},
    {"det_mov_inv", "mid_existencia", "double(15,5) NOT NULL DEFAULT '0'", kCantidad},
    {"articulos", "factor", "double(15,2) NOT NULL DEFAULT '1'", kFactor},
    {"renventa", "factor", "double(15,2) NOT NULL DEFAULT '1'", kFactor},
    {"det_mov_inv", "factor", "double(15,2) NOT NULL DEFAULT '1'", kFactor},
    {"enccompra", "dolar", "double(15,2) NOT NULL DEFAULT '0'", kFactor},
    {"encventa", "dolar", "double(15,2) NOT NULL DEFAULT '0'", kFactor},
    {"alm_art", "pos_x1", "double(15,5) NOT NULL DEFAULT '15' COMMENT 'Nombre'", kMedida},
    {"alm_art", "pos_y1", "double(15,5) NOT NULL DEFAULT '7'", kMedida},
    {"alm_art", "pos_x2", "double(15,5) NOT NULL DEFAULT '20' COMMENT 'Cedula'", kMedida},
    {"alm_art", "pos_y2", "double(15,5) NOT NULL DEFAULT '7'", kMedida},
    {"alm_art", "pos_x3", "double(15,5) NOT NULL DEFAULT '24.3' COMMENT 'Placa'", kMedida},
    {"alm_art", "pos_y3", "double(15,5) NOT NULL DEFAULT '7'", kMedida},
    {"alm_art", "pos_x4", "double(15,5) NOT NULL DEFAULT '28.3' COMMENT 'Vehiculo'", kMedida},
    {"alm_art", "pos_y4", "double(15,5) NOT NULL DEFAULT '7'", kMedida},
    {"enc_mov_inv", "mi_horad", "double(15,2) NOT NULL DEFAULT '0'", kMedida},
    {"articulos", "peso", "double(15,5) NOT NULL DEFAULT '0'", kMedida},
    {"imp_mun", "imp_porc", "double(15,5) NOT NULL", kTasa},
    {"imp_mun", "imp_stndo", "double(15,2) NOT NULL", kImporte},
    {"imp_mun", "imp_base", "double(15,2) NOT NULL", kImporte},
    {"unidad", "uni_can", "double(15,2) NOT NULL DEFAULT '1'", kCantidad},
    {"presentacion", "pre_can", "double(15,2) NOT NULL DEFAULT '1'", kCantidad},
    {"rencompra", "mid_porc_vta", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"rencompra", "mid_precio_vta", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"det_mov_inv", "mid_porc_vta", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"det_mov_inv", "mid_precio_vta", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"serv_aduana", "sa_porc", "double(15,2) NOT NULL", kTasa},
    {"fac_aduana", "fa_porc", "double(15,2) NOT NULL", kTasa},
    {"fac_aduana", "fa_monto", "double(15,2) NOT NULL", kImporte},
    {"det_mov_inv", "mid_producido", "double(15,5) NOT NULL DEFAULT '0'", kCantidad},
    {"ren_op", "enc_cant", "double(15,5) NOT NULL DEFAULT '0'", kCantidad},
    {"ren_op", "ren_cant", "double(15,5) NOT NULL DEFAULT '0'", kCantidad},
    {"ren_op", "ren_cant_com", "double(15,5) NOT NULL DEFAULT '0'", kCantidad},
    {"ren_relmat", "ren_cantidad", "double(15,3) NOT NULL", kCantidad},
    {"ren_relmat", "ren_precio", "double(15,3) NOT NULL", kImporte},
    {"articulos", "capacidad", "double(15,5) NOT NULL DEFAULT '0'", kMedida},
    {"articulos", "botella", "double(15,5) NOT NULL DEFAULT '0'", kMedida},
    {"articulos", "gl", "double(15,5) NOT NULL DEFAULT '0'", kMedida},
    {"articulos", "precio2", "double(15,5) NOT NULL DEFAULT '0'", kImporte},
    {"articulos", "precio3", "double(15,5) NOT NULL DEFAULT '0'", kImporte},
    {"renventa", "cant_pre", "double(15,2) NOT NULL DEFAULT '0'", kCantidad},
    {"rencompra", "cant_pre", "double(15,2) NOT NULL DEFAULT '0'", kCantidad},
    {"renventa", "total_aduana", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"rencompra", "total_aduana", "double(15,5) NOT NULL DEFAULT '0'", kParteCargos},
    {"det_mov_inv", "mid_cant_pre", "double(15,2) NOT NULL DEFAULT '0'", kCantidad},
    {"ren_mod", "ren_cantidad", "double(15,5) NOT NULL DEFAULT '0'", kCantidad},
    {"ren_mod", "ren_costo", "double(15,5) NOT NULL", kImporte},
    {"ren_cir", "cant_alm", "double(15,5) NOT NULL DEFAULT '0.00000'", kCantidad},
    {"ren_cir", "peso", "double(15,5) NOT NULL DEFAULT '0.00000'", kMedida},
    {"articulos", "comision", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"orden_prod", "op_cant", "double(15,5) NOT NULL", kCantidad},
    {"orden_prod", "op_total", "double(15,5) NOT NULL DEFAULT '0'", kImporte},
    {"enccomponente", "enc_cant", "double(15,2) NOT NULL", kCantidad},
    {"enccomponente", "enc_hora", "double(15,2) NOT NULL", kMedida},
    {"enccomponente", "enc_total", "double(15,5) NOT NULL DEFAULT '0'", kImporte},
    {"rencomponente", "ren_cant", "double(15,5) NOT NULL", kCantidad},
    {"renventa", "cant_alm", "double(15,5) NOT NULL DEFAULT '0'", kCantidad},
    {"renventa", "peso", "double(15,5) NOT NULL DEFAULT '0'", kMedida},
    {"rencompra", "cant_alm", "double(15,5) NOT NULL DEFAULT '0'", kCantidad},
    {"rencompra", "peso", "double(15,5) NOT NULL DEFAULT '0'", kMedida},
    {"rencomision", "ren_desde", "double(20,5) NOT NULL DEFAULT '0'", kLimiteRango},
    {"rencomision", "ren_hasta", "double(20,5) NOT NULL DEFAULT '0'", kLimiteRango},
    {"rencomision", "ren_porc", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"enccompra", "porc_dcto", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"encventa", "porc_dcto", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"cuentas_bancarias", "monto_tr", "double(15,2) NULL", kImporte},
    {"cuentas_bancarias", "pos_fecha_x", "double(15,2) NOT NULL DEFAULT '0'", kMedida},
    {"cuentas_bancarias", "pos_fecha_y", "double(15,2) NOT NULL DEFAULT '0'", kMedida},
    {"cuentas_bancarias", "pos_pagado_x", "double(15,2) NOT NULL DEFAULT '0'", kMedida},
    {"cuentas_bancarias", "pos_pagado_y", "double(15,2) NOT NULL DEFAULT '0'", kMedida},
    {"lista_precio", "desde", "double(15,2) NOT NULL DEFAULT '0'", kCantidad},
    {"lista_precio", "hasta", "double(15,2) NOT NULL DEFAULT '0'", kCantidad},
    {"lista_precio", "precio", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"trabajador", "porc_con", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"trabajador", "porc_est", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"trab_ppto", "tpp_mon", "double(15,3) NOT NULL DEFAULT '0.000'", kImporte},
    {"trab_ppto_mes", "tpm_mon", "double(15,3) NOT NULL DEFAULT '0.000'", kImporte},
    {"trab_ppto_mes", "tpm_tot", "double(15,5) NOT NULL DEFAULT '0.00000'", kImporte},
    {"articulos", "ult_costo", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"articulos", "pro_costo", "double(15,5) NOT NULL DEFAULT '0'", kPromedio},
    {"rel_cob", "arrastre", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"rel_cob", "sald_rel", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"rel_cob", "sald_rec", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"rel_cob", "sald_tra", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"rel_cob", "sald_baj", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"encventa", "total_islr", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"encventa", "total_islr2", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"trab_vacaciones", "tv_diasley", "double(15,2) NOT NULL DEFAULT '0.00'", kCantidad},
    {"trab_vacaciones", "tv_adicley", "double(15,2) NOT NULL DEFAULT '0.00'", kCantidad},
    {"trab_vacaciones", "tv_bonoley", "double(15,2) NOT NULL DEFAULT '0.00'", kCantidad},
    {"trab_vacaciones", "tv_adibley", "double(15,2) NOT NULL DEFAULT '0.00'", kCantidad},
    {"cif", "cif_monto", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"mov_cif", "monto", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"art_rencomision", "ren_desde", "double(15,5) NOT NULL DEFAULT 0.00000", kCantidad},
    {"art_rencomision", "ren_hasta", "double(15,5) NOT NULL DEFAULT 0.00000", kCantidad},
    {"art_rencomision", "ren_porc", "double(15,2) NOT NULL DEFAULT 0.00", kTasa},
    {"renventa", "comision", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"renventa", "descontar", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"trab_nomina", "porc_islr", "double(15,5) NOT NULL DEFAULT '0'", kTasa},
    {"art_cc", "porc", "double(15,2) NOT NULL DEFAULT '0'", kTasa},
    {"cuentas_bancarias", "min_ob", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"cuentas_bancarias", "min_bs", "double(15,2) NOT NULL DEFAULT '0'", kImporte},
    {"articulos", "dcto", "double(15,2) NOT NULL DEFAULT 0", kTasa},
    {"articulos", "factor2", "double(15,2) NOT NULL DEFAULT 1", kFactor},
    {"articulos", "factor3", "double(15,2) NOT NULL DEFAULT 1", kFactor},
    {"articulos", "factor4", "double(15,2) NOT NULL DEFAULT 1", kFactor},
    {"log_clientes", "descuento", "double(15,2) NOT NULL DEFAULT '0.00'", kCopiaRegistro},
    {"log_articulos", "existencia", "double(15,5) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "gasto", "double(15,2) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "ajustado", "double(15,2) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "administrativo", "double(15,2) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "altura", "double(15,5) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "ancho", "double(15,5) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "profundidad", "double(15,5) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "radio", "double(15,5) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "factor", "double(15,2) NOT NULL DEFAULT '1'", kCopiaRegistro},
    {"log_articulos", "peso", "double(15,5) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "capacidad", "double(15,5) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "botella", "double(15,5) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "gl", "double(15,5) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "precio2", "double(15,5) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "precio3", "double(15,5) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "comision", "double(15,2) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "ult_costo", "double(15,2) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "pro_costo", "double(15,5) NOT NULL DEFAULT '0'", kCopiaRegistro},
    {"log_articulos", "dcto", "double(15,2) NOT NULL DEFAULT 0", kCopiaRegistro},
    {"log_articulos", "factor2", "double(15,2) NOT NULL DEFAULT 1", kCopiaRegistro},
    {"log_articulos", "factor3", "double(15,2) NOT NULL DEFAULT 1", kCopiaRegistro},
    {"log_articulos", "factor4", "double(15,2) NOT NULL DEFAULT 1", kCopiaRegistro},
};

const IndiceAgregado indices[] = {
    {"enc_asiento", "ix_enc_asiento_fecha", "as_fecha, as_dia_asi",
     "every journal entry takes the next number of its day, the highest day number of the entries of that date: "
     "without this index each entry written reads the whole journal"},
    {"articulos", "ix_articulos_codigo_barra", "codigo_barra",
     "the article searches and the quick code search look an article up by its exact barcode"},
    {"clientes", "ix_clientes_codigo", "codigo",
     "quick client entry finds a client by number whatever its type letter, and the client searches list in number "
     "order (the key begins with the type letter)"},
    {"clientes", "ux_clientes_codcli", "codcli",
     "the internal client code identifies one client: two workstations saving new clients at once must not take the "
     "same code (the save takes the next free one when the key refuses it); the client search by client code also "
     "orders by and looks up `codcli`",
     true},
    {"articulos", "ux_articulos_id", "id",
     "the article number is the highest number plus one: the unique key makes a second workstation that read the same "
     "highest number take the next one instead of storing the number twice",
     true},
    {"det_mov_inv", "ix_det_mov_inv_existencia",
     "mid_cod_art, mid_tipo_mov, mid_id_mov, mid_cod_alm, mid_id_ubicacion, mid_cantidad, mid_precio, mid_precio_prom",
     "the stock of an article at a date is summed from this index alone, each line reaching its header by the header's key, "
     "without reading the movement lines themselves; the article's cost before a date reads only its entries"},
    {"enc_mov_inv", "ix_enc_mov_inv_existencia", "mi_id, mi_cod_alm, mi_tipo_mov, mi_confirmado, mi_fecha, mi_id_rel, mi_prod",
     "the stock and the stock value at a date reach the header of every movement line they sum (a million for a whole "
     "company) and read only its direction, confirmation, date and pairing: this narrow index answers that without "
     "reading the header rows"},
    {"enc_mov_inv", "ix_enc_mov_inv_fecha", "mi_fecha, mi_id, mi_cod_alm, mi_tipo_mov, mi_confirmado, mi_id_rel, mi_prod",
     "the monthly stock balances are built one month of movements at a time, and the stock at a date adds to them the "
     "movements since the last balance: both read the headers of a range of dates from this index alone"},
    {"saldo_inv", "ix_saldo_inv_articulo", "si_cod_art, si_desde, si_cod_alm, si_id_ubicacion, si_nro_lote, si_confirmado",
     "the stock of one article at a date adds that article's monthly balances before the date: without this index each "
     "article asked reads the balances of every article of those months. The server's reads keep it (their sums add the "
     "balances in the order these reads give them: within an article and month by warehouse, location, lot and "
     "confirmation, whichever order the rows were written in); SQLite's go through ix_saldo_inv_existencia, which "
     "begins with its columns",
     false, false, nullptr, true},
    {"saldo_inv", "ix_saldo_inv_existencia", "si_cod_art, si_desde, si_cod_alm, si_id_ubicacion, si_nro_lote, si_confirmado, si_cantidad",
     "SQLite: the stock of one article at a date sums that article's monthly balances before the date from this index "
     "alone, from one or two of its pages, instead of a page of the table for each month (the months are written "
     "apart). Within an article and month its rows come by warehouse, location, lot and confirmation, as through the "
     "index by month",
     false, true},
    {"enc_mov_inv", "ix_enc_mov_inv_venta", "mi_tipo_doc, mi_nro_fv",
     "posting a sales document to stock first looks for a movement of that document"},
    {"enc_mov_inv", "ix_enc_mov_inv_compra", "mi_tipo_doc, mi_nro_fc",
     "posting a purchase document to stock first looks for a movement of that document"},
    {"encventa", "ix_encventa_fecha", "fecha_emision",
     "the monthly activity-tax return sums the lines of the sales documents of one month: the invoices of the month "
     "are found by their issue date instead of reading every invoice"},
    {"encventa", "ix_encventa_fecha_iva", "fecha_iva",
     "the sales summary sums the IVA withheld in its period, on the documents whose withholding is dated in it: "
     "without this index a day's summary reads every sales document of the company"},
    {"encventa", "ix_encventa_tipo_fecha_iva", "tipo_doc, fecha_iva",
     "SQLite's planner, without figures of the table, reaches the sales documents of each document type in turn, "
     "and for the summary's IVA withheld in a period prefers the index by type to the one by date: this one goes "
     "by type and date. It holds only the dated documents, so that a look-up by type alone keeps to the index by type "
     "and its order of rows",
     false, true, "fecha_iva IS NOT NULL"},
    {"encventa", "ix_encventa_fecha_islr", "fecha_islr",
     "the sales summary sums the ISLR withheld in its period, on the documents whose withholding is dated in it: "
     "without this index a day's summary reads every sales document of the company"},
    {"encventa", "ix_encventa_tipo_fecha_islr", "tipo_doc, fecha_islr",
     "SQLite's planner, without figures of the table, reaches the sales documents of each document type in turn, "
     "and for the summary's ISLR withheld in a period prefers the index by type to the one by date: this one goes "
     "by type and date. It holds only the dated documents, so that a look-up by type alone keeps to the index by type "
     "and its order of rows",
     false, true, "fecha_islr IS NOT NULL"},
    {"encventa", "ix_encventa_aplica", "tipo_doca, numeroa",
     "the credit and debit notes applied to a sales document are found by the document they apply to (the commission "
     "reports and the collection dialogs ask for them document by document)"},
    {"encventa", "ix_encventa_vendedor", "vendedor, fecha_emision",
     "the commission reports read the sales documents of one seller (or of the sellers of one supervisor) in a period"},
    {"ren_cxc", "ix_ren_cxc_documento", "tipo_doc, numero",
     "what was collected on a sales document is summed from its receipt lines, found by the document"},
    {"ren_cxp", "ix_ren_cxp_documento", "tipo_doc, numero, codprov",
     "what was paid on a purchase document is summed from its payment lines, found by the document (the payables "
     "summaries reach the lines of the few documents declared after their cut-off date through it)"},
    {"ren_cxp", "ix_ren_cxp_proveedor", "codprov, tipo_doc, numero",
     "a supplier's payment order sums what was paid on each of the supplier's documents in one read of its payment "
     "lines grouped by document: without this index that read goes through every payment line. It holds no further "
     "column, so the lines of one document come in their key's order, as through the index by document"},
    {"proveedor", "ix_proveedor_rif", "tipo, codigo",
     "the bank payments to post show the name of the supplier of each paid purchase, found by the tax identification "
     "the purchase records (`codcli`, `tipo`): without this index each listed payment reads every supplier"},
    {"enccompra", "ix_enccompra_declaracion", "fecha_declaracion",
     "the payables summaries at a cut-off date list the payments made by then on the documents declared after it: "
     "those few documents are found by their declaration date instead of reading every payment"},
    {"enc_cxc", "ix_enc_cxc_fecha", "fecha",
     "the receivables summaries at a cut-off date list a settled document as still open when it was collected after "
     "that date: the few receipts after the cut-off are found by date instead of reading every receipt"},
    {"encventa", "ix_encventa_origen", "td_pre, nro_pre",
     "the quantities invoiced from a consignment note and the documents applied to it read the documents made from it"},
    {"abonone_art", "ix_abonone_art_pago", "id_pago",
     "the spread of a special payment over articles is read and replaced by its payment"},
    {"factura_igtf", "ix_factura_igtf_documento", "fi_td, fi_nro",
     "the IGTF charged on a sales document is summed from its charges, found by the document (the collection dialogs "
     "and the debt of a document ask for it document by document)"},
    {"factura_igtf", "ix_factura_igtf_compra", "fi_td, fi_doc, fi_cpr, fi_nro",
     "the purchase books sum the IGTF of each purchase in the month with a subquery by document; without this index "
     "SQLite reads every charge of the document's type for each purchase. Its last column keeps the order in which "
     "the charges of one purchase are added the one the index by type and number gave. MariaDB joins the month's "
     "charges grouped once, and an index by document could make it add a purchase's charges in another order",
     false, true},
    {"factura_igtf", "ix_factura_igtf_fecha", "fi_fecha",
     "the IGTF report lists the charges of a period by the date of the charge"},
    {"logistica", "ix_logistica_movimiento", "id_mov, id_alm, status",
     "the pending orders, the tracking window and the guides reach the history rows of one order by its movement and "
     "warehouse, and the pending list asks whether one of them is \"PENDIENTE\""},
    {"logistica", "ix_logistica_fecha", "fecha_mov, status, id_mov, id_alm",
     "the dispatch reports and the guides browser read the history rows of a period from this index alone"},
    {"enc_mov_inv", "ix_enc_mov_inv_guia", "mi_guia",
     "a transport guide is the set of movements holding its number: printing, listing and numbering a guide look it up"},
    {"enc_mov_inv", "ix_enc_mov_inv_despacho", "mi_tipo_mov, mi_status, mi_codi_alm",
     "the pending orders are the exit movements of a status without a warehouse clerk"},
    {"enc_mov_inv", "ix_enc_mov_inv_orden", "mi_nro_op, mi_tipo_mov, mi_fecha, mi_confirmado",
     "a production order's window, its report, its close and the run's save find the order's entries and exits by the "
     "order's number: without this index each of them reads every movement of the company. An order's entries come "
     "through it by date and confirmation, the order in which the produced quantities were added when they were "
     "reached by type and date"},
    {"enc_mov_inv", "ix_enc_mov_inv_par", "mi_id_rel, mi_cod_alm_rel",
     "a production run's window and save, its removal and the cost of a continuous production reach the exits related "
     "to an entry (and a transfer its other half) by the movement they name: without this index each of them reads "
     "every movement line of the company. On SQLite it holds only the movements that name one",
     false, false, "mi_id_rel IS NOT NULL"},
    {"oper_prod", "ix_oper_prod_movimiento", "opp_mov, opp_alm",
     "a production run's operators are read, compared and replaced by the run's entry: the table's key leads with the "
     "worker, so without this index each save and each opening of a run reads every operator of the company. The "
     "operators of one run come in their worker's order through it, as through the key"},
    {"enc_cxc", "ix_enc_cxc_nota", "tipo_dnc, nro_nc",
     "the credit a purchase credit note gives adds the money the supplier returned for it, the receipts that name "
     "the note: without this index each note of a statement, a payables summary or a payment order reads every "
     "receipt. The receipts of one note come in their key's order, as the receipts' own order did"},
};

const ColumnaAgregada agregadas[] = {
    {"encventa", "biva_adi", "double(15,5) NOT NULL DEFAULT '0'",
     "the base of a sale taxed at the additional (luxury) rate, beside its piva_adi and tiva_adi as purchases keep "
     "them: the sales books and IVA summaries show that part under its own rate"},
    {"dpto", "dpt_cc", "varchar(50) NULL DEFAULT NULL",
     "the cost centre of a department, read by the cost-centre look-ups of workers and departments"},
    {"trabajador", "id_sup", "int(10) NULL DEFAULT NULL",
     "the worker's supervisor (a worker id), read by the commission reports per supervisor"},
    {"trabajador", "cc_ant", "varchar(50) NULL DEFAULT NULL",
     "the worker's advance account, kept by the payroll program; the payroll payments and their posting read it"},
    {"trabajador", "cc_pre", "varchar(50) NULL DEFAULT NULL",
     "the worker's loan account, kept by the payroll program; the payroll payments and their posting read it"},
    {"trabajador", "cc_pso", "varchar(50) NULL DEFAULT NULL",
     "the worker's benefits account, kept by the payroll program; the payroll payments and their posting read it"},
    {"trabajador", "cc_cxp", "varchar(50) NULL DEFAULT NULL",
     "the worker's payable account, kept by the payroll program; the posting of payroll reads it"},
    {"trabajador", "id_banco", "int(10) NULL DEFAULT NULL",
     "the bank of the worker's own account, kept by the payroll program; the batch payroll payment selects by it"},
    {"trab_nomina", "id_par", "int(10) NULL DEFAULT NULL",
     "the budget item (a cost centre) of a payroll line, written by the payroll program; the payroll summary groups by it"},
    {"trab_nomina", "dpto", "int(10) NULL DEFAULT NULL",
     "the department of a payroll line, written by the payroll program; its cost centre goes on the payment line"},
    {"trab_conceptos", "interes", "int(1) NOT NULL DEFAULT '0'",
     "the interest flag of a payroll concept, kept by the payroll program; the payroll summary reads it"},
    {"saldo_inv", "si_fraccionarias", "int(10) NULL DEFAULT NULL",
     "how many movement lines of a monthly balance move a quantity that is not whole: posting a document sums its "
     "articles' stock from the balances only when every line they hold is whole (a sum of whole numbers is the same "
     "in any order); a balance built before the column has none and is read from its lines"},
    {"saldo_inv", "si_movido", "double NULL DEFAULT NULL",
     "the quantity a monthly balance's lines move in all, without signs: their sums stay exact only far below 2^53"},
    {"saldo_inv", "si_cant_entradas", "double NULL DEFAULT NULL",
     "the quantity a monthly balance's confirmed entries bring in, beside their value: the average entry cost at a "
     "date adds the months before it to the entries since instead of reading every entry of the article"},
    {"saldo_inv", "si_valor_entradas", "double NULL DEFAULT NULL",
     "the value (price x quantity) of a monthly balance's entries, Null when none has a value, as the sum of the "
     "lines gives it"},
    {"saldo_inv", "si_entradas_inexactas", "int(10) NULL DEFAULT NULL",
     "how many entries of a monthly balance bring a quantity or a value that is not whole: the average entry cost is "
     "read from the balances only when none does (a sum of whole numbers is the same in any order); a balance built "
     "before the column has none and is read from its lines"},
    {"saldo_inv", "si_valor_entradas_movido", "double NULL DEFAULT NULL",
     "the value a monthly balance's entries bring in all, without signs: their sums stay exact only far below 2^53"},
    {"trab_conceptos", "cta_adic", "int(10) NOT NULL DEFAULT '0'",
     "the additional-account kind of a payroll concept (0 none), kept by the payroll program; the payroll payments "
     "and their posting read it"},
};

const TablaAgregada tablas[] = {
    {"cta_adicional",
     "CREATE TABLE IF NOT EXISTS `cta_adicional` (\n"
     "  `cta_id` int(10) NOT NULL,\n"
     "  `cta_des` varchar(100) DEFAULT NULL,\n"
     "  PRIMARY KEY (`cta_id`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the kinds of a worker's additional accounts, kept by the payroll program; the payroll payments read them"},
    {"trab_cta",
     "CREATE TABLE IF NOT EXISTS `trab_cta` (\n"
     "  `trc_trab` int(10) NOT NULL,\n"
     "  `trc_cta` int(10) NOT NULL,\n"
     "  `trc_cble` varchar(50) DEFAULT NULL,\n"
     "  PRIMARY KEY (`trc_trab`, `trc_cta`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "a worker's additional ledger account of each kind, kept by the payroll program; the payroll payments and their "
     "posting read it"},
    {"trab_filtros",
     "CREATE TABLE IF NOT EXISTS `trab_filtros` (\n"
     "  `tf_id` int(10) NOT NULL AUTO_INCREMENT,\n"
     "  `tf_descrip` varchar(255) DEFAULT NULL,\n"
     "  `tf_filtro` text,\n"
     "  PRIMARY KEY (`tf_id`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the saved sets of payroll concepts whose withholdings are paid together; the concept filters form keeps them"},
    {"mesas",
     "CREATE TABLE IF NOT EXISTS `mesas` (\n"
     "  `id` int(10) NOT NULL,\n"
     "  `descripcion` varchar(100) NOT NULL DEFAULT '',\n"
     "  `ubicacion` varchar(100) NOT NULL DEFAULT '',\n"
     "  PRIMARY KEY (`id`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the dispatch tables form keeps the warehouse's numbered tables in this table, which no list creates"},
    {"articulos_texto",
     "CREATE TABLE IF NOT EXISTS `articulos_texto` (\n"
     "  `codigo` varchar(30) NOT NULL,\n"
     "  `texto` varchar(1000) NOT NULL DEFAULT '',\n"
     "  PRIMARY KEY (`codigo`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the article searches look for a text inside the code, description, characteristic and references of 100,000 "
     "articles: scanning this narrow copy, kept by triggers, is several times faster than reading every article row"},
    {"formato_zebra",
     "CREATE TABLE IF NOT EXISTS `formato_zebra` (\n"
     "  `idz` int(11) NOT NULL AUTO_INCREMENT,\n"
     "  `configz` text,\n"
     "  `formatz` text,\n"
     "  `activoz` tinyint(1) NOT NULL DEFAULT 0,\n"
     "  PRIMARY KEY (`idz`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the label-printer formats form keeps its formats in this table, which no list creates"},
    {"cargas_archivo",
     "CREATE TABLE IF NOT EXISTS `cargas_archivo` (\n"
     "  `carga` varchar(30) NOT NULL,\n"
     "  `huella` varchar(64) NOT NULL,\n"
     "  `archivo` varchar(255) NOT NULL DEFAULT '',\n"
     "  `lineas` int(10) NOT NULL DEFAULT '0',\n"
     "  `usuario` varchar(50) NOT NULL DEFAULT '',\n"
     "  `fecha` datetime DEFAULT NULL,\n"
     "  PRIMARY KEY (`carga`,`huella`)\n"
     ") ENGINE=InnoDB",
     "the files each console load applied (a file is applied once): made with the company, so that the first load "
     "does not change the schema in the middle of its work"},
    {"saldo_inv_periodo",
     "CREATE TABLE IF NOT EXISTS `saldo_inv_periodo` (\n"
     "  `sip_desde` date NOT NULL,\n"
     "  `sip_hasta` date NOT NULL,\n"
     "  PRIMARY KEY (`sip_desde`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the months whose stock balances (saldo_inv) are built and current; the movement triggers add each new movement "
     "line to its month's balances and remove a month when a movement of it changes otherwise"},
    {"saldo_inv_mes",
     "CREATE TABLE IF NOT EXISTS `saldo_inv_mes` (\n"
     "  `sim_desde` date NOT NULL,\n"
     "  `sim_sucio` int(1) NOT NULL DEFAULT '0',\n"
     "  PRIMARY KEY (`sim_desde`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "each month the stock balance triggers have met: 0 while its balances are listed in saldo_inv_periodo and each new "
     "movement line is added to them, 1 once a change of its movements awaits their building again; every writer of a "
     "month's balances takes its row first, so workstations writing the same month take turns"},
    {"saldo_inv",
     "CREATE TABLE IF NOT EXISTS `saldo_inv` (\n"
     "  `si_desde` date NOT NULL,\n"
     "  `si_cod_art` varchar(30) DEFAULT NULL,\n"
     "  `si_cod_alm` int(10) DEFAULT NULL,\n"
     "  `si_id_ubicacion` int(10) DEFAULT NULL,\n"
     "  `si_nro_lote` varchar(100) DEFAULT NULL,\n"
     "  `si_confirmado` int(1) NOT NULL DEFAULT '0',\n"
     "  `si_cantidad` double NOT NULL DEFAULT '0',\n"
     "  `si_valor_sueltas` double NOT NULL DEFAULT '0',\n"
     "  `si_valor_pareadas` double NOT NULL DEFAULT '0',\n"
     "  `si_valor_salidas` double NOT NULL DEFAULT '0',\n"
     "  `si_ult_fecha` datetime DEFAULT NULL,\n"
     "  `si_ult_id` int(10) DEFAULT NULL,\n"
     "  `si_ult_prom` double DEFAULT NULL,\n"
     "  `si_fraccionarias` int(10) DEFAULT NULL,\n"
     "  `si_movido` double DEFAULT NULL,\n"
     "  `si_cant_entradas` double DEFAULT NULL,\n"
     "  `si_valor_entradas` double DEFAULT NULL,\n"
     "  `si_entradas_inexactas` int(10) DEFAULT NULL,\n"
     "  `si_valor_entradas_movido` double DEFAULT NULL,\n"
     "  KEY `ix_saldo_inv_desde` (`si_desde`, `si_cod_art`, `si_cod_alm`, `si_id_ubicacion`, `si_nro_lote`, `si_confirmado`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the movements of one month summed per article, warehouse, location, lot and confirmation, with the date, line "
     "and average of the latest priced entry among them: the stock, its value and the average cost at a date add the "
     "months before it to the movements since, instead of reading every movement line"},
    {"certificado",
     "CREATE TABLE IF NOT EXISTS `certificado` (\n"
     "  `id` varchar(40) NOT NULL,\n"
     "  `plantilla` int(10) NOT NULL DEFAULT '0',\n"
     "  `tipo_doc` varchar(100) DEFAULT NULL,\n"
     "  `nro_doc` int(10) NOT NULL DEFAULT '0',\n"
     "  `empresa` varchar(100) DEFAULT NULL,\n"
     "  `fecha_emision` date DEFAULT NULL,\n"
     "  `factura1` varchar(100) DEFAULT NULL,\n"
     "  `fecha_factura` date DEFAULT NULL,\n"
     "  `placa` varchar(100) DEFAULT NULL,\n"
     "  `marca` varchar(100) DEFAULT NULL,\n"
     "  `modelo` varchar(100) DEFAULT NULL,\n"
     "  `ano_fab` int(10) NOT NULL DEFAULT '0',\n"
     "  `serial_niv` varchar(100) DEFAULT NULL,\n"
     "  `ano_mod` int(10) NOT NULL DEFAULT '0',\n"
     "  `serial_cha` varchar(100) DEFAULT NULL,\n"
     "  `serial_mot` varchar(100) DEFAULT NULL,\n"
     "  `serial_car` varchar(100) DEFAULT NULL,\n"
     "  `clase` varchar(100) DEFAULT NULL,\n"
     "  `tipo` varchar(100) DEFAULT NULL,\n"
     "  `uso` varchar(100) DEFAULT NULL,\n"
     "  `servicio` varchar(100) DEFAULT NULL,\n"
     "  `color_pri` varchar(100) DEFAULT NULL,\n"
     "  `color_sec` varchar(100) DEFAULT NULL,\n"
     "  `nro_puesto` int(10) NOT NULL DEFAULT '0',\n"
     "  `nro_ejes` int(10) NOT NULL DEFAULT '0',\n"
     "  `peso` double NOT NULL DEFAULT '0',\n"
     "  `cap_carga` varchar(100) DEFAULT NULL,\n"
     "  `pto_ent` varchar(100) DEFAULT NULL,\n"
     "  `pla_liq_gra` varchar(100) DEFAULT NULL,\n"
     "  `fecha_planilla` date DEFAULT NULL,\n"
     "  `fact_acq` varchar(100) DEFAULT NULL,\n"
     "  `fecha_acq` date DEFAULT NULL,\n"
     "  `refeciv` varchar(100) DEFAULT NULL,\n"
     "  `nro_homolo` varchar(100) DEFAULT NULL,\n"
     "  `fec_homolo` date DEFAULT NULL,\n"
     "  `fecha_finc` date DEFAULT NULL,\n"
     "  `asig_conc` varchar(100) DEFAULT NULL,\n"
     "  `rif_conc` varchar(100) DEFAULT NULL,\n"
     "  `propiedad` varchar(100) DEFAULT NULL,\n"
     "  `consignado` varchar(100) DEFAULT NULL,\n"
     "  `rif_comp` varchar(100) DEFAULT NULL,\n"
     "  `fact_comp` varchar(100) DEFAULT NULL,\n"
     "  `nom_comp` varchar(100) DEFAULT NULL,\n"
     "  `casa_comp` varchar(100) DEFAULT NULL,\n"
     "  `ave_comp` varchar(100) DEFAULT NULL,\n"
     "  `urb_comp` varchar(100) DEFAULT NULL,\n"
     "  `ciu_comp` varchar(100) DEFAULT NULL,\n"
     "  `dis_comp` varchar(100) DEFAULT NULL,\n"
     "  `ent_comp` varchar(100) DEFAULT NULL,\n"
     "  `cod_postal` varchar(100) DEFAULT NULL,\n"
     "  `cod_area` varchar(100) DEFAULT NULL,\n"
     "  `tel_hab` varchar(100) DEFAULT NULL,\n"
     "  `cod_area2` varchar(100) DEFAULT NULL,\n"
     "  `tel_trab` varchar(100) DEFAULT NULL,\n"
     "  `emp_seguro` varchar(100) DEFAULT NULL,\n"
     "  `nro_poliza` varchar(100) DEFAULT NULL,\n"
     "  `fec_vtopol` varchar(100) DEFAULT NULL,\n"
     "  `rese_dom` varchar(100) DEFAULT NULL,\n"
     "  `observaciones` varchar(255) DEFAULT NULL,\n"
     "  `rif_res` varchar(100) DEFAULT NULL,\n"
     "  `nro_cert` varchar(100) DEFAULT NULL,\n"
     "  `imp_conc` int(10) NOT NULL DEFAULT '0',\n"
     "  `fecha_comp` date DEFAULT NULL,\n"
     "  `puerto` varchar(100) DEFAULT NULL,\n"
     "  `dua` varchar(100) DEFAULT NULL,\n"
     "  `fecha_dua` date DEFAULT NULL,\n"
     "  `tcombustible` varchar(100) DEFAULT NULL,\n"
     "  `drueda` int(10) NOT NULL DEFAULT '0',\n"
     "  `idmoto` int(10) NOT NULL DEFAULT '0',\n"
     "  `idcolor` int(10) NOT NULL DEFAULT '0',\n"
     "  `nro_cinta` int(10) NOT NULL DEFAULT '0',\n"
     "  PRIMARY KEY (`id`),\n"
     "  KEY `ix_certificado_documento` (`tipo_doc`, `nro_doc`),\n"
     "  KEY `ix_certificado_cinta` (`nro_cinta`),\n"
     "  KEY `ix_certificado_planilla` (`fecha_planilla`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the certificates of origin of the motorbikes sold, one per vehicle, tied to their sales document; the "
     "certificate form, its list and the tape file read and write them; no list creates it"},
    {"cert_empresa",
     "CREATE TABLE IF NOT EXISTS `cert_empresa` (\n"
     "  `id` int(10) NOT NULL AUTO_INCREMENT,\n"
     "  `nombre` varchar(100) DEFAULT NULL,\n"
     "  `rif` varchar(30) DEFAULT NULL,\n"
     "  `refeciv` varchar(100) DEFAULT NULL,\n"
     "  `ff_refeciv` date DEFAULT NULL,\n"
     "  PRIMARY KEY (`id`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the company that issues the certificates of origin, named in the header of each tape file"},
    {"cert_contenedor",
     "CREATE TABLE IF NOT EXISTS `cert_contenedor` (\n"
     "  `id` int(10) NOT NULL AUTO_INCREMENT,\n"
     "  `nombre` varchar(100) DEFAULT NULL,\n"
     "  `empresa` varchar(100) DEFAULT NULL,\n"
     "  `rif` varchar(30) DEFAULT NULL,\n"
     "  `factura1` varchar(100) DEFAULT NULL,\n"
     "  `fecha_emision` date DEFAULT NULL,\n"
     "  `puerto_entrada` varchar(100) DEFAULT NULL,\n"
     "  `puerto_entrada_txt` varchar(100) DEFAULT NULL,\n"
     "  `refeciv` varchar(100) DEFAULT NULL,\n"
     "  `Homologacion` varchar(100) DEFAULT NULL,\n"
     "  `f_homologacion` date DEFAULT NULL,\n"
     "  `dua` varchar(100) DEFAULT NULL,\n"
     "  `f_dua` date DEFAULT NULL,\n"
     "  `f_convenio` date DEFAULT NULL,\n"
     "  `activo` int(1) NOT NULL DEFAULT '1',\n"
     "  PRIMARY KEY (`id`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the import containers whose papers the certificates of origin copy"},
    {"cert_motos",
     "CREATE TABLE IF NOT EXISTS `cert_motos` (\n"
     "  `id` int(10) NOT NULL AUTO_INCREMENT,\n"
     "  `marca` varchar(100) DEFAULT NULL,\n"
     "  `cod_marca` varchar(30) DEFAULT NULL,\n"
     "  `modelo` varchar(100) DEFAULT NULL,\n"
     "  `modelo_txt` varchar(100) DEFAULT NULL,\n"
     "  `combustible` varchar(100) DEFAULT NULL,\n"
     "  `combustible_txt` varchar(30) DEFAULT NULL,\n"
     "  `clase` varchar(100) DEFAULT NULL,\n"
     "  `clase_txt` varchar(30) DEFAULT NULL,\n"
     "  `tipo` varchar(100) DEFAULT NULL,\n"
     "  `tipo_txt` varchar(30) DEFAULT NULL,\n"
     "  `uso` varchar(100) DEFAULT NULL,\n"
     "  `uso_txt` varchar(30) DEFAULT NULL,\n"
     "  `servicio` varchar(100) DEFAULT NULL,\n"
     "  `servicio_txt` varchar(30) DEFAULT NULL,\n"
     "  `diametro` double DEFAULT NULL,\n"
     "  `puestos` int(10) DEFAULT NULL,\n"
     "  `ejes` int(10) DEFAULT NULL,\n"
     "  `peso` double DEFAULT NULL,\n"
     "  `carga` double DEFAULT NULL,\n"
     "  `activo` int(1) NOT NULL DEFAULT '1',\n"
     "  PRIMARY KEY (`id`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the motorbike models whose data the certificates of origin copy, with the codes of the tape file"},
    {"cert_color",
     "CREATE TABLE IF NOT EXISTS `cert_color` (\n"
     "  `id` int(10) NOT NULL AUTO_INCREMENT,\n"
     "  `nombre` varchar(100) NOT NULL DEFAULT '',\n"
     "  `nombre2` varchar(100) DEFAULT NULL,\n"
     "  `codigo` varchar(30) DEFAULT NULL,\n"
     "  `idmoto` int(10) NOT NULL DEFAULT '0',\n"
     "  PRIMARY KEY (`id`),\n"
     "  UNIQUE KEY `ux_cert_color_nombre` (`idmoto`, `nombre`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the colours of each motorbike model with their tape-file code; a colour name is found by model and name, so "
     "it is unique within its model"},
    {"cert_impresion",
     "CREATE TABLE IF NOT EXISTS `cert_impresion` (\n"
     "  `id` int(10) NOT NULL AUTO_INCREMENT,\n"
     "  `descripcion` varchar(100) NOT NULL DEFAULT '',\n"
     "  `Fuente` varchar(100) NOT NULL DEFAULT '',\n"
     "  `tamano` int(10) NOT NULL DEFAULT '9',\n"
     "  `pos_x` double NOT NULL DEFAULT '0',\n"
     "  `pos_y` double NOT NULL DEFAULT '0',\n"
     "  `resaltada` int(10) NOT NULL DEFAULT '0',\n"
     "  `sistema` int(10) NOT NULL DEFAULT '-1',\n"
     "  PRIMARY KEY (`id`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the print layout of the certificate of origin on its pre-printed form: which certificate value prints where, "
     "in which font and size; one layout for the company"},
    {"enc_ot",
     "CREATE TABLE IF NOT EXISTS `enc_ot` (\n"
     "  `eot_id` int(10) NOT NULL AUTO_INCREMENT,\n"
     "  `eot_vid` varchar(40) NOT NULL DEFAULT '',\n"
     "  `eot_fecha` date DEFAULT NULL,\n"
     "  `eot_status` varchar(20) DEFAULT NULL,\n"
     "  `eot_tipo` varchar(1) DEFAULT NULL,\n"
     "  `eot_codcli` varchar(20) DEFAULT NULL,\n"
     "  `eot_marca` varchar(50) DEFAULT NULL,\n"
     "  `eot_mmod` varchar(50) DEFAULT NULL,\n"
     "  `eot_cil` double NOT NULL DEFAULT '0',\n"
     "  `eot_valv` double NOT NULL DEFAULT '0',\n"
     "  `eot_fin` varchar(20) DEFAULT NULL,\n"
     "  `eot_usuario` varchar(50) DEFAULT NULL,\n"
     "  `eot_obs` varchar(255) DEFAULT NULL,\n"
     "  `eot_fultm` datetime DEFAULT NULL,\n"
     "  `eot_nchapa` varchar(50) DEFAULT NULL,\n"
     "  `eot_motor` varchar(50) DEFAULT NULL,\n"
     "  `eot_td` varchar(5) DEFAULT NULL,\n"
     "  `eot_nro` varchar(20) DEFAULT NULL,\n"
     "  PRIMARY KEY (`eot_id`),\n"
     "  UNIQUE KEY `ux_enc_ot_vid` (`eot_vid`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the work orders made from sales documents; a new order is found again by its unique identifier"},
    {"log_ot",
     "CREATE TABLE IF NOT EXISTS `log_ot` (\n"
     "  `log_id` int(10) NOT NULL AUTO_INCREMENT,\n"
     "  `log_accion` varchar(50) DEFAULT NULL,\n"
     "  `log_fecha` date DEFAULT NULL,\n"
     "  `log_hora` datetime DEFAULT NULL,\n"
     "  `log_obs` varchar(255) DEFAULT NULL,\n"
     "  `log_usu` varchar(50) DEFAULT NULL,\n"
     "  `log_cla` int(10) NOT NULL DEFAULT '0',\n"
     "  `id_ot` int(10) NOT NULL DEFAULT '0',\n"
     "  PRIMARY KEY (`log_id`)\n"
     ") ENGINE=InnoDB DEFAULT CHARSET=latin1",
     "the log of the work orders: one row per order made from a sales document"},
};


// The type word, the first number and the decimals of a column definition ("varchar", 255; "double",
// 15, 2). A DOUBLE or FLOAT that declares no decimals keeps whatever the value has: -1.
struct TipoDeclarado {
    QString tipo;
    int ancho = 0;
    int decimales = -1;
};

TipoDeclarado tipo_declarado(const QString& definicion)
{
    QString error;
    auto c = mysql::leer_columna(mysql::leer_tokens(QStringLiteral("`x` ") + definicion), &error);
    if (!c)
        return {};
    return {c->tipo.toLower(), c->args.isEmpty() ? 0 : c->args.first().toInt(), c->args.size() > 1 ? c->args.at(1).toInt() : -1};
}

}  // namespace

bool numero_basta(const QString& tipo, int digitos, int decimales, const char* definicion)
{
    // A number column of another type (FLOAT for DOUBLE), with fewer digits (DECIMAL(5,2) for
    // DECIMAL(20,5)) or fewer decimals (DOUBLE(15,2) for a plain DOUBLE, which keeps them all)
    // does not.
    const TipoDeclarado d = tipo_declarado(QLatin1String(definicion));
    const bool decimales_bastan = d.decimales < 0 ? decimales < 0 || (d.tipo != QLatin1String("double") && d.tipo != QLatin1String("float"))
                                                  : decimales < 0 || decimales >= d.decimales;
    return tipo == d.tipo && digitos >= d.ancho && decimales_bastan;
}

void ampliar_columnas(Conexion& c)
{
    if (!c.es_mysql())
        return;
    struct Actual {
        QString tipo;
        bool texto = false;
        int ancho = 0;  // characters of a text, digits of a number
        int decimales = -1;  // of a number; -1 when it keeps every decimal the value has
    };
    QHash<QString, Actual> actuales;  // "table|column" in lower case
    {
        QStringList marcas;
        QVariantList nombres;
        QSet<QString> vistas;
        for (const auto& a : lista)
            if (!vistas.contains(QString::fromLatin1(a.tabla))) {
                vistas.insert(QString::fromLatin1(a.tabla));
                marcas << QStringLiteral("?");
                nombres << QString::fromLatin1(a.tabla);
            }
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE "
                                "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME IN (") +
                     marcas.join(QStringLiteral(", ")) + u')',
                 nombres);
        for (; !rs.eof(); rs.siguiente()) {
            Actual x;
            x.tipo = rs.texto(QStringLiteral("DATA_TYPE")).toLower();
            x.texto = !rs.nulo(QStringLiteral("CHARACTER_MAXIMUM_LENGTH"));
            x.ancho = x.texto ? rs.entero(QStringLiteral("CHARACTER_MAXIMUM_LENGTH"))
                              : rs.entero(QStringLiteral("NUMERIC_PRECISION"));
            // (the server's mark for "not fixed" is 31 decimals)
            if (!x.texto && !rs.nulo(QStringLiteral("NUMERIC_SCALE")) && rs.entero(QStringLiteral("NUMERIC_SCALE")) < 31)
                x.decimales = rs.entero(QStringLiteral("NUMERIC_SCALE"));
            actuales.insert(rs.texto(QStringLiteral("TABLE_NAME")).toLower() + u'|' +
                                rs.texto(QStringLiteral("COLUMN_NAME")).toLower(),
                            x);
        }
    }
    QStringList orden;
    QHash<QString, QStringList> cambios;  // table -> "MODIFY col definition"
    QStringList tipos;  // "ALTER TABLE ... MODIFY" of a text column that becomes a number
    for (const auto& a : lista) {
        const auto it = actuales.constFind(QString::fromLatin1(a.tabla).toLower() + u'|' +
                                           QString::fromLatin1(a.columna).toLower());
        if (it == actuales.constEnd())
            continue;
        // A text column narrower than declared or declared a number, or a number column that does
        // not hold it.
        const TipoDeclarado declarado = tipo_declarado(QLatin1String(a.definicion));
        if (it->texto ? mysql::clase_tipo(declarado.tipo) == mysql::ClaseTipo::Texto && it->ancho >= declarado.ancho
                      : numero_basta(it->tipo, it->ancho, it->decimales, a.definicion))
            continue;
        const QString tabla = QString::fromLatin1(a.tabla);
        const QString cambio = QStringLiteral("MODIFY ") + identificador(QLatin1String(a.columna), Backend::MySQL) + u' ' +
                               QLatin1String(a.definicion);
        if (it->texto && mysql::clase_tipo(declarado.tipo) != mysql::ClaseTipo::Texto) {
            tipos << QStringLiteral("ALTER TABLE ") + identificador(tabla, Backend::MySQL) + u' ' + cambio;
            continue;
        }
        if (!cambios.contains(tabla))
            orden << tabla;
        cambios[tabla] << cambio;
    }
    // One rebuild per table, then each change of a text into a number on its own: the server
    // refuses that one while a row holds a text that is no number, and the refusal leaves the
    // other tables and the widenings done. The first refusal is given at the end.
    QStringList sentencias;
    for (const QString& tabla : orden)
        sentencias << QStringLiteral("ALTER TABLE ") + identificador(tabla, Backend::MySQL) + u' ' +
                          cambios.value(tabla).join(QStringLiteral(", "));
    sentencias << tipos;
    std::optional<ErrorBD> primero;
    for (const QString& sentencia : sentencias) {
        try {
            c.ejecutar(sentencia);
        } catch (const ErrorBD& e) {
            if (e.conexion_perdida() || !c.abierta())
                throw;
            if (!primero)
                primero = e;
        }
    }
    if (primero)
        throw *primero;
}

namespace {

// The value a MySQL server without strict checking gives an omitted NOT NULL column that declares
// no default, by the column's type; empty when it gives none.
QString defecto_implicito_mysql(const QString& tipo_dato, const QString& tipo_columna)
{
    const QString t = tipo_dato.toLower();
    static const QStringList numericos{"tinyint", "smallint", "mediumint", "int", "integer", "bigint", "decimal",
                                       "numeric", "float", "double", "real", "bit", "year"};
    if (numericos.contains(t))
        return QStringLiteral("0");
    if (t == QLatin1String("date"))
        return QStringLiteral("'0000-00-00'");
    if (t == QLatin1String("datetime"))
        return QStringLiteral("'0000-00-00 00:00:00'");
    if (t == QLatin1String("time"))
        return QStringLiteral("'00:00:00'");
    if (t == QLatin1String("enum")) {
        const qsizetype a = tipo_columna.indexOf(QLatin1Char('\''));
        const qsizetype b = a < 0 ? -1 : tipo_columna.indexOf(QLatin1Char('\''), a + 1);
        return b > a ? tipo_columna.mid(a, b - a + 1) : QString();
    }
    if (t.endsWith(QLatin1String("char")) || t.endsWith(QLatin1String("text")) || t.endsWith(QLatin1String("blob")) ||
        t.endsWith(QLatin1String("binary")) || t == QLatin1String("set"))
        return QStringLiteral("''");
    return {};
}

}  // namespace

void declarar_defectos_implicitos(Conexion& c, const QStringList& tablas)
{
    if (!c.es_mysql())
        return;
    QSet<QString> elegidas;
    for (const QString& t : tablas)
        elegidas.insert(t.toLower());
    QHash<QString, QStringList> cambios;  // table -> "ALTER COLUMN ... SET DEFAULT ..."
    QStringList orden;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, COLUMN_TYPE FROM information_schema.COLUMNS "
                                   "WHERE TABLE_SCHEMA = DATABASE() AND IS_NULLABLE = 'NO' AND COLUMN_DEFAULT IS NULL "
                                   "AND EXTRA NOT LIKE '%auto_increment%' AND EXTRA NOT LIKE '%GENERATED%' "
                                   "ORDER BY TABLE_NAME, ORDINAL_POSITION"));
        for (; !rs.eof(); rs.siguiente()) {
            const QString tabla = rs.texto(QStringLiteral("TABLE_NAME"));
            if (!elegidas.isEmpty() && !elegidas.contains(tabla.toLower()))
                continue;
            const QString defecto = defecto_implicito_mysql(rs.texto(QStringLiteral("DATA_TYPE")),
                                                            rs.texto(QStringLiteral("COLUMN_TYPE")));
            if (defecto.isEmpty())
                continue;
            if (!cambios.contains(tabla))
                orden << tabla;
            cambios[tabla] << QStringLiteral("ALTER COLUMN %1 SET DEFAULT %2")
                                  .arg(identificador(rs.texto(QStringLiteral("COLUMN_NAME")), Backend::MySQL), defecto);
        }
    }
    ModoListas modo_listas(c);
    for (const QString& tabla : orden)
        c.intentar(QStringLiteral("ALTER TABLE ") + identificador(tabla, Backend::MySQL) + u' ' +
                   cambios.value(tabla).join(QStringLiteral(", ")));
}

void completar_estructura_agregada(Conexion& c)
{
    // (a company whose monthly balances were kept before their months had rows of their own,
    // saldo_inv_mes, held each month's rows in the order they were built, which its indexes left
    // to that order: the balances are dropped, their table made again with indexes in the order of
    // each row's keys, and built again when asked)
    if (!existe_tabla(c, QStringLiteral("saldo_inv_mes"))) {
        c.intentar(QStringLiteral("DROP TABLE IF EXISTS saldo_inv"));
        c.intentar(QStringLiteral("DELETE FROM saldo_inv_periodo"));
    }
    for (const auto& t : tablas) {
        const QString sql = QString::fromUtf8(t.creacion);
        if (!c.es_sqlite()) {
            c.intentar(sql);
            continue;
        }
        for (const QString& s : traducir_mysql_a_sqlite(sql).sentencias) c.intentar(s);
    }
    bool saldos_sin_enteras = false;
    for (const auto& a : agregadas) {
        Recordset rs;
        const bool existe = [&] {
            try {
                rs.abrir(c, QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(QLatin1String(a.columna), QLatin1String(a.tabla)));
                return true;
            } catch (const ErrorBD&) {
                return false;
            }
        }();
        rs.cerrar();
        if (!existe) {
            c.intentar(QStringLiteral("ALTER TABLE %1 ADD %2 %3")
                           .arg(QLatin1String(a.tabla), QLatin1String(a.columna), QLatin1String(a.definicion)));
            if (qstrcmp(a.tabla, "saldo_inv") == 0) saldos_sin_enteras = true;
        }
    }
    // (the monthly balances built before they kept their lines' wholeness are built again, with
    // it, the next time a stock is asked)
    if (saldos_sin_enteras) descartar_saldos(c, false);
    // a company whose lists ran before a column was listed gets it widened here; a table the
    // server cannot change is passed over, as the other steps of this routine are
    try {
        ampliar_columnas(c);
    } catch (const ErrorBD&) {
    }
    crear_indices_agregados(c);
    crear_procedimientos_logistica(c);
    crear_procedimientos_certificados(c);
    crear_disparadores_saldos(c);
    crear_indice_texto_articulos(c);
    declarar_defectos_implicitos(c);
}

void crear_indices_agregados(Conexion& c)
{
    for (const auto& i : indices) {
        if (i.solo_sqlite && !c.es_sqlite()) continue;
        // SQLite index names carry their table, as the translated lists name them.
        const QString nombre = c.es_sqlite() ? nombre_indice_sqlite(QLatin1String(i.tabla), QLatin1String(i.nombre))
                                             : QString::fromLatin1(i.nombre);
        // (one an earlier version also made on SQLite, where a wider one took its place)
        if (i.solo_servidor && c.es_sqlite()) {
            c.intentar(QStringLiteral("DROP INDEX IF EXISTS %1").arg(identificador(nombre, c.backend())));
            continue;
        }
        QString sql = QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                          .arg(i.unico ? QStringLiteral("UNIQUE ") : QString(), identificador(nombre, c.backend()),
                               QLatin1String(i.tabla), QLatin1String(i.columnas));
        if (i.solo_filas_sqlite && c.es_sqlite()) sql += QStringLiteral(" WHERE ") + QLatin1String(i.solo_filas_sqlite);
        c.intentar(sql);  // a missing table or column is passed over
    }
}

std::span<const IndiceAgregado> indices_agregados()
{
    return {std::begin(indices), std::end(indices)};
}

std::span<const ColumnaAmpliada> columnas_ampliadas()
{
    return {std::begin(lista), std::end(lista)};
}

const ColumnaAmpliada* buscar_columna_ampliada(const QString& tabla, const QString& columna)
{
    for (const auto& c : lista)
        if (tabla.compare(QLatin1String(c.tabla), Qt::CaseInsensitive) == 0 &&
            columna.compare(QLatin1String(c.columna), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

}  // namespace morvel
