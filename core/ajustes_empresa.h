// Company settings loaded from `empresa` at start and reloaded when the company record is saved.
#pragma once

#include <QDate>
#include <QString>

namespace morvel {

struct AjustesEmpresa {
    QString empresa_razon_social;
    QString empresa_rif;
    int empresa_impresora_fiscal = 0;
    QString empresa_caja_ant;
    // Advances of the advances box up to this day are offered as one balance; later ones by
    // payment type.
    QDate empresa_fecha_corte_anticipos = QDate(2024, 11, 22);
    short empresa_abono = 0;
    QString empresa_cc_td;
    QString empresa_cc_tc;
    QString empresa_cc_islr;
    QString formato_numero = QStringLiteral("###,###.00");
    double empresa_porc_igtf = 0;
    QDate empresa_fecha_igtf;
    double empresa_decimales = 2;
    short empresa_pre_cla = 0;
    int empresa_factor = 0;
    int empresa_alm_art = 0;       // default warehouse of new articles
    short empresa_consulta = 0;    // consulting-rooms switch
    short empresa_lotes = 0;
    // The default warehouse of the login: `almacen` of `empresa`, replaced by the user's own
    // warehouse when the user has one; 0 when there is none.
    int empresa_almacen = 0;
    // The multi-currency switch in force: the company option "multimoneda", read by the home page
    // when it loads and by the company form when it saves.
    short mm_activo = 0;
    short pie_con_fecha_usuario = -1;
    QDate fecha_ultimo_cierre_contable;
    QString empresa_codpro;   // supplier counter text (the mask of supplier codes)
    QString empresa_pro_aut;  // "1" when supplier codes follow that mask, else "0"

    // The rest of the company record as cargar_configuracion_empresa loads it (config/).
    int empresa_combos = 0;           // 0: the main product of a combo is not taken out of stock
    QString empresa_cc_oi;
    QString empresa_cc_oe;
    short empresa_pev = 0;            // `pev`
    short empresa_pev2 = 0;           // `adv` (second value of the pair)
    int empresa_factor2 = 0;          // `mconc` (second value of the pair; empresa_factor is `factor`)
    QString empresa_port_com = QStringLiteral("COM1");
    short empresa_uproducto = 0;
    short empresa_nomina = 0;
    QString empresa_dir_fiscal;
    QString empresa_ciudad;
    QString empresa_telefono;
    QString empresa_nro_maquina;
    QString empresa_intranet;
    QString empresa_mask_control = QStringLiteral("0000000000");
    QString empresa_mask_factura = QStringLiteral("000000");
    QString empresa_telefonos;        // contact line of tel1, tel2, tel3 and email
    QString empresa_email;
    QString empresa_emp_cuenta;
    QString empresa_terceros;
    QString empresa_condicion;
    bool empresa_centro_costo = false;
    short empresa_lista = 0;
    double empresa_distribuidor = 0;
    short empresa_medico = 0;
    short empresa_dolar = 0;
    short empresa_clinica = 0;
    short empresa_unidad = 0;
    short empresa_oreceta = 0;
    short empresa_pregla = 0;
    QString empresa_caja;
    short empresa_correlativo = 0;
    short empresa_confirmar = 0;
    double empresa_vta_dcto = 0;
    QString empresa_cc_vigtf;
    QString empresa_cc_cigtf;
    short empresa_cajero = 0;
    int empresa_monto_fiscal = 0;
    QString empresa_emp_replica;
    QString empresa_id_mon;           // the symbol of the company currency ("Bs." by default)
    QString empresa_cot_capaci;
    QString empresa_cot_condi;
    QString empresa_cot_entrega;
    QString empresa_cot_nota;
    short empresa_dnrob = 0;
    short empresa_nombrelv = 0;
    int empresa_logistica = 0;
    short empresa_mto_cero = 0;
    QString formato_numero_base = QStringLiteral("###,###.00");
    QString ruta_fiscal;              // fiscal spool folder (Pavlond/RegFis/RutaFiscal)
};

AjustesEmpresa& empresa();

}  // namespace morvel
