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
    short mm_activo = 0;
    short pie_con_fecha_usuario = -1;
    QDate fecha_ultimo_cierre_contable;
    QString empresa_codpro;   // supplier counter text (the mask of supplier codes)
    QString empresa_pro_aut;  // "1" when supplier codes follow that mask, else "0"
};

AjustesEmpresa& empresa();

}  // namespace morvel
