#include "app/consulta_impresion.h"

#include <QStringList>

namespace morvel {

namespace {

// A text of exactly n characters: padded on the left with "0", or cut to its
// first n characters when longer (MySQL's LPAD, written so both back ends run it).
QString relleno(const QString& expr, int n) {
    const QString t = QStringLiteral("CAST(%1 AS CHAR)").arg(expr);
    return QStringLiteral("IF(LENGTH(%1) >= %2, LEFT(%1, %2), RIGHT(CONCAT('%3', %1), %2))")
        .arg(t)
        .arg(n)
        .arg(QString(n, QLatin1Char('0')));
}

}  // namespace

QString construir_consulta_impresion_ventas(const PiezasConsultaImpresion& p) {
    auto une = [&](const QString& a, const QString& b) {
        return p.concat_abre + a + p.concat_separador + b + p.concat_cierra;
    };
    auto si = [&](const QString& c, const QString& v, const QString& f) {
        return p.funcion_si + "(" + c + "," + v + "," + f + ")";
    };
    const QString ev = QStringLiteral("encventa.");
    const QString lineas = QStringLiteral(" WHERE r.tipo_doc = encventa.tipo_doc AND r.numero = encventa.numero");
    auto suma_lineas = [&](const QString& expr, const QString& extra = QString()) {
        return QStringLiteral("(SELECT SUM(%1) FROM renventa r%2%3)").arg(expr, lineas, extra);
    };
    auto suma_lineas_0 = [&](const QString& expr, const QString& extra = QString()) {
        return QStringLiteral("IFNULL(%1, 0.0)").arg(suma_lineas(expr, extra));
    };
    const QString k = QStringLiteral("IF(encventa.factor > 0, encventa.factor, 1)");
    const QString u = QStringLiteral("IF(encventa.factor > 0, 1, 0)");
    const QString igtf = QStringLiteral(" WHERE f.fi_td = encventa.tipo_doc AND f.fi_nro = encventa.numero");
    const QString g = QStringLiteral("IFNULL((SELECT SUM(f.fi_adic) FROM factura_igtf f%1), 0.0)").arg(igtf);
    const QString tasa_doc = si("encventa.piva_red > 0", "encventa.piva_red",
                                si("encventa.piva = 7 OR encventa.piva = 9", "12.0", "encventa.piva"));
    const QString tiva_tmp = si("encventa.subtotal = 0", "0.0",
                                "encventa.subtotal * IF(encventa.piva_red > 0, encventa.piva_red, "
                                "IF(encventa.piva = 7 OR encventa.piva = 9, 12, encventa.piva)) / 100");
    auto trabajador = [&](const QString& a, const QString& b, const QString& id) {
        return QStringLiteral("(SELECT %1 FROM trabajador t WHERE t.id_trabajador = %2)").arg(une("t." + a, "t." + b), id);
    };
    const QString contrato = QStringLiteral(" WHERE c.tipo_doc = encventa.tipo_ctto AND c.numero = encventa.nro_ctto");
    const QString zona_cliente = QStringLiteral("z.zon_id = clientes.cod_zona");
    const QString usd = QStringLiteral("IF(encventa.factor > 0, 'USD', 'BS.')");

    QStringList c;
    c << "encventa.*"
      << "'' AS total_en_letras"
      << "clientes.tipo AS r1" << "clientes.codigo AS r2" << "clientes.razonsocial AS razonsocial"
      << "clientes.direccion AS direccion" << "clientes.tel1 AS tel1" << "clientes.observacion AS observacion"
      << "clientes.tel2 AS tel2"
      << trabajador("nombre", "apellido", ev + "vendedor") + " AS nombre_vendedor"
      << trabajador("nombre", "apellido", ev + "cobrador") + " AS nombre_cobrador"
      << si("encventa.fecha_emision = encventa.fecha_vence", "'Contado'", "'Crédito'") + " AS condicion"
      << "encventa.subtotal AS ivasobre"
      << "DAY(encventa.fecha_emision) AS dia_emision" << "MONTH(encventa.fecha_emision) AS dia_mes"
      << "YEAR(encventa.fecha_emision) AS dia_anio"
      << si("encventa.subtotal = encventa.biva_red", "encventa.piva_red", "encventa.piva") + " AS porc_iva_fact"
      << "(SELECT c.dir_cobro FROM enccontrato c" + contrato + ") AS dir_cobro"
      << une("encventa.tipo_ctto", "encventa.nro_ctto") + " AS contrato"
      << "(SELECT z.Zon_Cod FROM zonas z WHERE z.Zon_ID = (SELECT c.cod_zona FROM enccontrato c" + contrato +
             ")) AS cod_zona"
      << "encventa.subtotal + encventa.texcenta + encventa.descuento AS subtotal2"
      << suma_lineas("r.cantidad") + " AS tcajas"
      << "(SELECT SUM(r.cantidad * a.botella) FROM renventa r INNER JOIN articulos a ON r.codart = a.codigo" +
             lineas + ") AS tbotellas"
      << "(SELECT SUM(r.cantidad * a.botella * a.capacidad) FROM renventa r INNER JOIN articulos a ON r.codart = "
         "a.codigo" +
             lineas + ") AS tcapacidad"
      << "(SELECT SUM(r.cantidad * a.peso) FROM renventa r INNER JOIN articulos a ON r.codart = a.codigo" + lineas +
             ") AS tpeso"
      << trabajador("nombre", "apellido", ev + "instalador") + " AS nombre_chofer"
      << trabajador("venezolano", "cedula", ev + "instalador") + " AS cedula_chofer"
      << "clientes.codcli AS cod_cliente" << "clientes.licencia AS licencia" << "clientes.registro AS registro"
      << "encventa.condicion AS condicion_pago"
      << "(SELECT z.zon_cod FROM zonas z WHERE " + zona_cliente + ") AS cod_zona"
      << une("(SELECT ci.ciu_des FROM zonas z INNER JOIN ciudad ci ON ci.ciu_id = z.zon_ciu WHERE " + zona_cliente +
                 ")",
             "(SELECT e.est_des FROM zonas z INNER JOIN ciudad ci ON ci.ciu_id = z.zon_ciu INNER JOIN estado e ON "
             "e.est_id = ci.ciu_edo WHERE " +
                 zona_cliente + ")") +
             " AS destino"
      << "(SELECT d.fecha_emision FROM encventa d WHERE d.tipo_doc = encventa.tipo_doca AND d.numero = "
         "encventa.numeroa) AS fecha_doca"
      << "(SELECT d.total FROM encventa d WHERE d.tipo_doc = encventa.tipo_doca AND d.numero = encventa.numeroa) "
         "AS total_doca"
      << "'' AS dias_creditos"
      << "-1 * encventa.descuento AS descuento_neg"
      << tasa_doc + " AS Iva_doc"
      << "(SELECT " + p.top_1 + " v.veh_pla FROM vehiculo v WHERE v.veh_chofer = encventa.instalador " + p.limit_1 +
             ") AS placa2"
      << si("encventa.piva = 7 OR encventa.piva = 9", "IF(encventa.piva_red > 0, 0.0, 12 - encventa.piva)", "0.0") +
             " AS piva_dscto"
      << tiva_tmp + " AS tiva_tmp"
      << si("(encventa.piva = 7 OR encventa.piva = 9) AND IFNULL(encventa.piva_red, 0) <= 0",
            "-(encventa.subtotal * 12 / 100 - encventa.tiva)", "0.0") +
             " AS tiva_dscto"
      << relleno("encventa.numero", 5) + " AS fecha_personal"
      << relleno("encventa.numeroa", 10) + " AS numeroa2"
      << suma_lineas_0("r.precio * r.cantidad * r.dcto / 100") + " AS item_dcto"
      << suma_lineas_0("r.precio * r.cantidad") + " AS subtotal_item_dcto"
      << suma_lineas_0("r.precio * r.cantidad * (1 - r.dcto / 100)", " AND r.tipo_iva <> 'E'") + " AS base_item_dcto"
      << suma_lineas_0("r.precio * r.cantidad * (1 - r.dcto / 100)", " AND r.tipo_iva = 'E'") + " AS exec_item_dcto"
      << suma_lineas_0("r.precio * r.cantidad * (1 - r.dcto / 100) * r.porc_iva / 100", " AND r.tipo_iva <> 'E'") +
             " AS iva_item_dcto"
      << suma_lineas_0("r.precio * r.cantidad * (1 - r.dcto / 100) * (1 + r.porc_iva / 100)") + " AS total_item_dcto"
      << "IFNULL((SELECT m.med_des FROM medico m WHERE m.med_id = encventa.medico), '') AS nombre_medico"
      << "IFNULL((SELECT p.razonsocial FROM clientes p WHERE p.tipo = encventa.tipo_pac AND p.codigo = "
         "encventa.cod_pac), '') AS nombre_paciente"
      << "chofer.cho_cod AS cod_chofer" << "chofer.cho_des AS nombre_chofer" << "chofer.cho_pla AS placa_chofer"
      << "chofer.cho_veh AS vehiculo_chofer"
      << "IFNULL((SELECT al.desc_alm FROM renventa r INNER JOIN alm_art al ON al.id_alm = r.id_cod_alm" + lineas +
             " LIMIT 1), 'Sin Almacén') AS almacen_principal"
      << suma_lineas_0("r.cantidad") + " AS total_cantidad"
      << "encventa.factor AS dolar_ref" << "encventa.factor AS dolar_ref2" << "encventa.factor AS dolar_ref3"
      << "encventa.factor AS dolar_ref4";
    for (const char* n : {"moneda", "moneda_st", "moneda_bi", "moneda_iv", "moneda_de", "moneda_ex", "moneda_ot",
                          "moneda_igtf"})
        c << usd + " AS " + n;
    for (const char* n :
         {"moneda", "moneda_st_bs", "moneda_bi_bs", "moneda_iv_bs", "moneda_de_bs", "moneda_ex_bs", "moneda_ot_bs"})
        c << QStringLiteral("'BS.' AS ") + n;
    const QString subtotal2 = QStringLiteral("(encventa.subtotal + encventa.texcenta + encventa.descuento)");
    c << k + " * encventa.subtotal AS subtotal_bs" << k + " * encventa.subtotal AS ivasobre_bs"
      << k + " * " + subtotal2 + " AS subtotal2_bs" << k + " * encventa.subtotal AS base_imponible_bs"
      << k + " * encventa.texcenta AS exenta_bs";
    const std::pair<const char*, QString> dl[] = {
        {"subtotal_dl", "encventa.subtotal"}, {"ivasobre_dl", "encventa.subtotal"},
        {"subtotal2_dl", subtotal2},         {"base_imponible_dl", "encventa.subtotal"},
        {"exenta_dl", "encventa.texcenta"},  {"descuento_dl", "encventa.descuento"},
        {"tiva_dl", "encventa.tiva"},        {"total_dl", "encventa.total"},
    };
    for (const auto& [n, x] : dl) c << u + " * " + x + " / " + k + " AS " + n;
    c << u + " * " + g + " / " + k + " AS monto_igtf_dl"
      << u + " * (encventa.total / " + k + " + " + g + ") AS total_igtf_dl"
      << tasa_doc + " AS Iva_doc_bs"
      << k + " * encventa.descuento AS descuento_bs" << k + " * encventa.tiva AS tiva_bs"
      << k + " * " + tiva_tmp + " AS tiva_tmp_bs"
      << k + " * encventa.total AS total_bs"
      << k + " * (encventa.total + " + g + ") AS total_igtf_bs"
      << g + " AS monto_igtf"
      << "IFNULL((SELECT SUM(f.fi_monto) FROM factura_igtf f" + igtf + "), 0.0) AS pagado_igtf"
      << "encventa.total + " + g + " AS total_igtf";
    const QString porc = "IFNULL((SELECT f.fi_porc FROM factura_igtf f" + igtf +
                         " AND f.fi_adic > 0 ORDER BY f.fi_id LIMIT 1), 0.0)";
    c << porc + " AS porc_igtf"
      << k + " * " + g + " AS monto_igtf_bs"
      << k + " * (encventa.total + " + g + ") AS total_igtf_bs"
      << k + " * " + porc + " AS porc_igtf_bs"
      << "ROUND(encventa.total / IF(encventa.dolar > 0, encventa.dolar, 1), 2) AS total_dolar"
      << relleno("encventa.numeroa", 6) + " AS num_doca";

    return c.join(QStringLiteral(",\n")) +
           QStringLiteral(
               "\nFROM encventa INNER JOIN clientes ON encventa.tipo = clientes.tipo AND encventa.codcli = "
               "clientes.codigo LEFT JOIN chofer ON encventa.cho_id = chofer.cho_id");
}

}  // namespace morvel
