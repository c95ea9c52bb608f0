#include "taxes/comprobantes_retencion.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/pagos.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/ui/interfaz.h"

#include <QColor>
#include <QDate>
#include <QUrl>

namespace morvel {

namespace {

const QColor kPlata(192, 192, 192);

void estilo(Hoja& h, int c, int f, double tamano, bool negrita, bool centrada = false, bool etiqueta = false) {
    h.modificar_estilo(c, f, [&](EstiloCelda& e) {
        e.fuente = QStringLiteral("Arial");
        e.tamano = tamano;
        e.negrita = negrita;
        if (centrada) e.alineacion_h = AlineacionH::Centro;
        if (etiqueta) e.color_fondo = kPlata;
    });
}

void texto(Hoja& h, int c, int f, const QString& t, int columnas = 1, double tamano = 8.4, bool negrita = false,
           bool centrada = false) {
    h.escribir_texto(c, f, t);
    estilo(h, c, f, tamano, negrita, centrada);
    if (columnas > 1) h.unir(c, f, columnas, 1);
}

// A silver bold label over columns c..c2 (the fill over every cell), text in the first.
void etiqueta(Hoja& h, int c, int c2, int f, const QString& t, bool centrada = false) {
    for (int i = c; i <= c2; ++i) estilo(h, i, f, 8.4, true, centrada, true);
    h.escribir_texto(c, f, t);
}

void marco(Hoja& h, int c1, int f1, int c2, int f2, EstiloBorde b = EstiloBorde::Fino) {
    h.set_bordes(Rango{c1, f1, c2, f2}, b, false);
}

void celda_numero(Hoja& h, int c, int f, double v, bool miles = true) {
    h.escribir_numero(c, f, v);
    h.modificar_estilo(c, f, [miles](EstiloCelda& e) { e.formato = miles ? QStringLiteral("#,##0.00") : QStringLiteral("0.00"); });
}

void celda_fecha(Hoja& h, int c, int f, const QDate& d) {
    if (!d.isValid()) return;
    h.escribir_fecha(c, f, d);
    h.modificar_estilo(c, f, [](EstiloCelda& e) { e.formato = QStringLiteral("dd/mm/yyyy"); });
}

QString sin_puntos_ni_guiones(QString rif) { return rif.remove(QLatin1Char('-')).remove(QLatin1Char('.')); }

// What is still owed on a document plus the net of the credit notes applied to it; a document
// whose figures cannot be read is told and counts 0.
double deuda_documento(const QString& tipo, const QString& numero, const QString& proveedor) {
    try {
        return calcular_deuda_compra(tipo, numero, proveedor) + calcular_nota_credito_compra(tipo, numero, proveedor);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

// ---------------------------------------------------------------- IVA voucher

void disenar_comprobante_iva(Hoja& h) {
    h.limpiar();
    h.quitar_saltos_pagina();
    h.set_columnas(15);
    h.set_filas(48);
    h.set_encabezados_visibles(false);
    h.set_separadores(QLatin1Char(','), QLatin1Char('.'));
    const std::pair<int, double> anchos[] = {{1, 3.87}, {3, 12}, {8, 7.5}, {9, 8.25}, {10, 11.25}, {11, 10.5},
                                             {12, 11.25}, {13, 6.87}, {14, 10.58}, {15, 10.75}};
    for (const auto& [c, a] : anchos) h.set_ancho_columna(c, a);
    h.ocultar_columna(4);
    for (int f = 1; f <= 48; ++f)
        for (int c = 1; c <= 15; ++c) estilo(h, c, f, 8.4, false);
    texto(h, 5, 3, QStringLiteral("COMPROBANTE DE RETENCION DE IMPUESTO AL VALOR AGREGADO"), 8, 9.6, true, true);
    etiqueta(h, 7, 9, 4, QStringLiteral("Número de Comprobante"), true);
    h.unir(7, 4, 3, 1);
    h.unir(7, 5, 3, 1);
    estilo(h, 7, 5, 8.4, false, true);
    marco(h, 7, 4, 9, 5);
    etiqueta(h, 14, 15, 4, QStringLiteral("1. Fecha"));
    marco(h, 14, 4, 15, 5);
    texto(h, 1, 6, QStringLiteral("Providencia Administrativa Nº SNAT/2015/0049 del 10/08/2015"), 15, 8.4, false, true);
    etiqueta(h, 1, 11, 7, QStringLiteral("2.Nombre o Razón Social del Agente de Retención"));
    marco(h, 1, 7, 11, 8);
    etiqueta(h, 12, 13, 7, QStringLiteral("3.Rif Agente Retención"));
    marco(h, 12, 7, 13, 8);
    etiqueta(h, 14, 15, 7, QStringLiteral("4.Periodo Fiscal"));
    marco(h, 14, 7, 15, 8);
    etiqueta(h, 1, 15, 10, QStringLiteral("5.Direccion del Agente Fiscal de Retención"));
    marco(h, 1, 10, 15, 11);
    etiqueta(h, 1, 13, 13, QStringLiteral("6.Nombre o Razón Social del Sujeto Retenido"));
    marco(h, 1, 13, 13, 14);
    etiqueta(h, 14, 15, 13, QStringLiteral("7.Rif Sujeto Retenido"));
    marco(h, 14, 13, 15, 14);
    etiqueta(h, 1, 12, 16, QStringLiteral("8. Dirección Fiscal"));
    marco(h, 1, 16, 12, 17);
    etiqueta(h, 13, 15, 16, QStringLiteral("9. Teléfonos"));
    marco(h, 13, 16, 15, 17);
    etiqueta(h, 12, 14, 19, QStringLiteral("Compras Internas"), true);
    h.unir(12, 19, 3, 1);
    h.set_bordes(Rango{12, 19, 14, 19}, EstiloBorde::Fino, true);
    const char* const arriba[] = {"Nro.", "Fecha", "Número", "", "Número", "Número", "Número", "Tipo",
                                  "Factura", "Total", "Total Sin", "Base", "%", "IVA", "IVA"};
    const char* const abajo[] = {"Oper", "Factura", "Factura", "", "Control", "ND", "NC", "Transacc.",
                                 "Afectada", "Incluy. IVA", "Derec. IVA", "Imponible", "IVA", "COMPRA", "RETENIDO"};
    for (int c = 1; c <= 15; ++c) {
        etiqueta(h, c, c, 20, QString::fromUtf8(arriba[c - 1]), c == 13);
        etiqueta(h, c, c, 21, QString::fromUtf8(abajo[c - 1]), c == 13);
    }
    marco(h, 1, 20, 15, 21);
    texto(h, 1, 36,
          QStringLiteral("LEY DEL IVA - ART. N° 11: \" La administracion Tributaria podra designar como responsables del pago del "
                         "impuesto, en "),
          10);
    texto(h, 1, 37,
          QStringLiteral("calidad de agentes de retencion a quienes por sus funciones publicas o por razon de sus actividades "
                         "privadas intervengan "),
          10);
    texto(h, 1, 38,
          QStringLiteral("en operaciones gravadas con el impuesto establecido en este Decreto con Rango, Valor y Fuerza de Ley\""), 10);
    for (const int c : {2, 12}) {
        h.unir(c, 41, 3, 1);
        estilo(h, c, 41, 8.4, false, true);
        h.modificar_estilo(c, 41, [](EstiloCelda& e) { e.arriba.estilo = EstiloBorde::Fino; });
    }
    h.escribir_texto(2, 41, QStringLiteral("FIRMA AGENTE RETENCION"));
    h.escribir_texto(12, 41, QStringLiteral("FIRMA SUJETO RETENIDO"));
    texto(h, 12, 42, QStringLiteral("Fecha de Entrega: ____/____/____"), 3);
    texto(h, 1, 44,
          QStringLiteral("Este comprobante se emite en funcion a lo establecido en el articulo 16 de la Providencia Administrativa "
                         "Nº SNAT/2015/0049 de fecha 10/08/2015"),
          15, 8.4, true);
}

}  // namespace

QString archivo_logo_comprobante(const QString& rif) { return QLatin1Char('l') + sin_puntos_ni_guiones(rif) + QStringLiteral(".jpg"); }
QString archivo_firma_comprobante(const QString& rif) { return QLatin1Char('f') + sin_puntos_ni_guiones(rif) + QStringLiteral(".jpg"); }

ResultadoComprobante llenar_comprobante_iva(Conexion& c, Hoja& h, const OpcionesComprobanteRetencion& o) {
    disenar_comprobante_iva(h);
    ResultadoComprobante r;
    const AjustesEmpresa& emp = empresa();
    if (o.existe_firma) {
        h.escribir_texto(2, 41, QStringLiteral("FIRMA SUJETO RETENIDO"));
        h.escribir_texto(12, 41, QStringLiteral("FIRMA AGENTE RETENCION"));
    }
    int fila = 21;
    if (!o.comprobante.trimmed().isEmpty()) {
        Recordset rs;
        rs.abrir(c, QStringLiteral(
                        "SELECT e.tipo_doc, e.numero, e.fecha_emision, e.fecha_iva, e.numcontrol, e.numeroa, e.tipo, e.codcli, "
                        "e.total, e.subtotal, e.total_excento, e.biva_red, e.biva_adi, e.piva, e.piva_adi, e.piva_red, e.tiva, e.tiva_adi, "
                        "e.tiva_red, e.porc_ret_iva, e.nro_comp_iva, p.nombre, p.direccion, p.tel1, p.tel2, "
                        "t.codprov AS t_codprov, t.tipo AS t_tipo, t.codigo AS t_codigo, t.nombre AS t_nombre, "
                        "t.direccion AS t_direccion, t.tel1 AS t_tel1, t.tel2 AS t_tel2, d.td_nc, d.td_nd "
                        "FROM enccompra e INNER JOIN proveedor p ON p.codprov = e.codprov "
                        "LEFT JOIN proveedor t ON t.codprov = e.proviva LEFT JOIN tipo_doc d ON d.td_tipo = e.tipo_doc "
                        "WHERE e.codprov = ? AND e.nro_comp_iva = ? ORDER BY e.fecha_emision, e.tipo_doc, e.numero"),
                 {o.proveedor, o.comprobante});
        for (; !rs.eof(); rs.siguiente()) {
            const QString tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
            const QString numero = rs.texto(QStringLiteral("numero"));
            const bool nc = rs.entero(QStringLiteral("td_nc")) != 0, nd = rs.entero(QStringLiteral("td_nd")) != 0;
            const double total = rs.doble(QStringLiteral("total")), subtotal = rs.doble(QStringLiteral("subtotal"));
            const double exento = rs.doble(QStringLiteral("total_excento")), biva_red = rs.doble(QStringLiteral("biva_red"));
            const double tiva = rs.doble(QStringLiteral("tiva")), tiva_adi = rs.doble(QStringLiteral("tiva_adi"));
            const double tiva_red = rs.doble(QStringLiteral("tiva_red")), porc = rs.doble(QStringLiteral("porc_ret_iva"));
            const QDate fecha_iva = rs.fecha(QStringLiteral("fecha_iva"));
            const bool tercero = !rs.texto(QStringLiteral("t_codprov")).isEmpty();
            const QString rif = tercero ? rs.texto(QStringLiteral("t_tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("t_codigo"))
                                        : rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"));
            const QString nombre = rs.texto(tercero ? QStringLiteral("t_nombre") : QStringLiteral("nombre"));
            const QString direccion = tercero ? rs.texto(QStringLiteral("t_direccion"))
                                              : rs.texto(QStringLiteral("direccion")).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            const QString telefonos = rs.texto(tercero ? QStringLiteral("t_tel1") : QStringLiteral("tel1")) + QLatin1Char(' ') +
                                      rs.texto(tercero ? QStringLiteral("t_tel2") : QStringLiteral("tel2"));

            auto linea = [&](double linea_exento, double base, double tasa, double iva, double retenido) {
                ++fila;
                ++r.lineas;
                // heading values, written with every line
                h.escribir_texto(7, 5, o.comprobante);
                celda_fecha(h, 14, 5, fecha_iva);
                h.escribir_texto(1, 8, emp.empresa_razon_social);
                h.escribir_texto(12, 8, emp.empresa_rif);
                h.escribir_texto(14, 8, fecha_iva.isValid() ? fecha_iva.toString(QStringLiteral("yyyy-MM")) : QString());
                h.escribir_texto(1, 11, emp.empresa_dir_fiscal);
                h.escribir_texto(1, 14, nombre);
                h.escribir_texto(14, 14, rif);
                h.escribir_texto(1, 17, direccion);
                h.escribir_texto(13, 17, telefonos);
                h.escribir_texto(1, fila, QString::number(fila - 21));
                celda_fecha(h, 2, fila, rs.fecha(QStringLiteral("fecha_emision")));
                if (!nc && !nd) h.escribir_texto(3, fila, numero);
                h.escribir_texto(4, fila, rs.texto(QStringLiteral("nro_comp_iva")));
                h.escribir_texto(5, fila, rs.texto(QStringLiteral("numcontrol")));
                if (nd) h.escribir_texto(6, fila, numero);
                if (nc) h.escribir_texto(7, fila, numero);
                h.escribir_texto(8, fila, nc ? QStringLiteral("03-Comp") : nd ? QStringLiteral("02-Ajus") : QStringLiteral("01-Reg"));
                if (nc || nd) h.escribir_texto(9, fila, rs.texto(QStringLiteral("numeroa")));
                celda_numero(h, 10, fila, total);
                celda_numero(h, 11, fila, linea_exento);
                celda_numero(h, 12, fila, base);
                celda_numero(h, 13, fila, tasa);
                celda_numero(h, 14, fila, iva);
                celda_numero(h, 15, fila, retenido);
                for (int col = 1; col <= 15; ++col) h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.tamano = 7; });
                r.total_exento += linea_exento;
            };
            // The part at the additional rate of a purchase's lines (its base kept, its IVA inside
            // tiva) is a line of its own under that rate, as the reduced part is; an import's
            // additional IVA (no base of its own, outside tiva) goes with the general line.
            const double piva_adi = rs.doble(QStringLiteral("piva_adi")), biva_adi = rs.doble(QStringLiteral("biva_adi"));
            const bool adicional_propia = piva_adi > 0 && biva_adi != 0;
            const double base_adi = adicional_propia ? biva_adi : 0, iva_adi = adicional_propia ? tiva_adi : 0;
            const bool con_general = redondear(biva_red + base_adi, 2) != redondear(subtotal - exento, 2);
            bool documento_contado = false;
            const auto contar_documento = [&] {
                if (documento_contado) return;
                documento_contado = true;
                r.total_documentos += total;
                r.total_a_pagar += deuda_documento(tipo_doc, numero, o.proveedor);
            };
            if (con_general) {
                const double iva = adicional_propia ? tiva - tiva_red - tiva_adi : tiva + tiva_adi - tiva_red;
                const double base = subtotal - biva_red - base_adi - exento;
                contar_documento();
                r.total_base += base;
                r.total_iva += iva;
                r.total_retenido += iva * porc / 100;
                linea(exento, base, rs.doble(QStringLiteral("piva")) + (adicional_propia ? 0 : piva_adi), iva, iva * porc / 100);
            }
            if (adicional_propia) {
                const bool primera = !con_general;
                contar_documento();
                const double linea_exento = primera ? exento : 0;
                r.total_base += base_adi;
                r.total_iva += iva_adi;
                r.total_retenido += porc * iva_adi / 100;
                linea(linea_exento, base_adi, piva_adi, iva_adi, iva_adi * porc / 100);
            }
            if (rs.doble(QStringLiteral("piva_red")) > 0) {
                const bool sin_general = !con_general && !adicional_propia;
                contar_documento();
                const double linea_exento = sin_general || subtotal == biva_red ? exento : 0;
                r.total_base += biva_red;
                r.total_iva += tiva_red;
                r.total_retenido += porc * tiva_red / 100;
                linea(linea_exento, (sin_general ? subtotal : biva_red) - linea_exento, rs.doble(QStringLiteral("piva_red")), tiva_red,
                      tiva_red * porc / 100);
            }
        }
    }
    ++fila;
    if (fila < 24) {
        fila = 34;
    } else {
        const int t = fila <= 32 ? 33 : fila;
        fila = t + 1;
        h.escribir_texto(9, t, QStringLiteral("Total"));
        const double totales[] = {r.total_documentos, r.total_exento, r.total_base, 0, r.total_iva, r.total_retenido};
        for (int i = 0; i < 6; ++i) celda_numero(h, 10 + i, t, totales[i], false);
        for (int col = 1; col <= 15; ++col) estilo(h, col, t, 7, true);
    }
    if (o.pagar) {
        texto(h, 13, fila, QStringLiteral("Total a pagar:"), 2, 8.4, true);
        celda_numero(h, 15, fila, r.total_a_pagar);
        estilo(h, 15, fila, 8.4, true);
    }
    colocar_imagen_en_grilla(h, archivo_logo_comprobante(emp.empresa_rif), 1, 2, 3, 4);
    colocar_imagen_en_grilla(h, archivo_firma_comprobante(emp.empresa_rif), 12, 35, 3, 6);
    bloquear_hoja_reporte(h);
    return r;
}

// ---------------------------------------------------------------- ISLR voucher

namespace {

// The voucher's withholdings of either concept, as one list: first and second concept rows.
QString consulta_islr() {
    auto parte = [](const QString& s) {
        return QStringLiteral(
                   "SELECT e.tipo_doc, e.numero, e.fecha_emision, e.numcontrol, e.total, e.tipo, e.codcli, e.direccion, "
                   "e.nro_comp_islr%1 AS comprobante, e.fecha_islr%1 AS fecha, e.total_islr%1 AS base, e.porc_ret_islr%1 AS porc, "
                   "e.ret_stndo%1 AS stndo, r.ret_descripcion AS concepto, p.nombre, t.codprov AS t_codprov, t.tipo AS t_tipo, "
                   "t.codigo AS t_codigo, t.nombre AS t_nombre, t.direccion AS t_direccion, %2 AS concepto_orden "
                   "FROM enccompra e INNER JOIN proveedor p ON p.codprov = e.codprov "
                   "INNER JOIN ret_islr r ON r.ret_id = e.ret_islr%1 LEFT JOIN proveedor t ON t.codprov = e.provislr "
                   "WHERE e.codprov = ? AND e.nro_comp_islr%1 = ?")
            .arg(s, s.isEmpty() ? QStringLiteral("1") : QStringLiteral("2"));
    };
    return parte(QString()) + QStringLiteral(" UNION ") + parte(QStringLiteral("2")) +
           QStringLiteral(" ORDER BY 3, 1, 2, concepto_orden");
}

struct LineaIslr {
    QString tipo_doc, numero, control, concepto, comprobante, rif, nombre, direccion;
    QDate emision, fecha;
    double total = 0, base = 0, porc = 0, stndo = 0;
    double retenido() const { return porc / 100 * base - stndo; }
};

std::vector<LineaIslr> lineas_islr(Conexion& c, const OpcionesComprobanteRetencion& o, double& total_a_pagar) {
    std::vector<LineaIslr> v;
    total_a_pagar = 0;
    if (o.comprobante.trimmed().isEmpty()) return v;
    Recordset rs;
    rs.abrir(c, consulta_islr(), {o.proveedor, o.comprobante, o.proveedor, o.comprobante});
    QString anterior;
    bool primero = true;
    for (; !rs.eof(); rs.siguiente()) {
        LineaIslr l;
        l.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        l.numero = rs.texto(QStringLiteral("numero"));
        l.control = rs.texto(QStringLiteral("numcontrol"));
        l.concepto = rs.texto(QStringLiteral("concepto"));
        l.comprobante = rs.texto(QStringLiteral("comprobante"));
        l.emision = rs.fecha(QStringLiteral("fecha_emision"));
        l.fecha = rs.fecha(QStringLiteral("fecha"));
        l.total = rs.doble(QStringLiteral("total"));
        l.base = rs.doble(QStringLiteral("base"));
        l.porc = rs.doble(QStringLiteral("porc"));
        l.stndo = rs.doble(QStringLiteral("stndo"));
        const bool tercero = !rs.texto(QStringLiteral("t_codprov")).isEmpty();
        l.rif = tercero ? rs.texto(QStringLiteral("t_tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("t_codigo"))
                        : rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"));
        l.nombre = rs.texto(tercero ? QStringLiteral("t_nombre") : QStringLiteral("nombre"));
        l.direccion = rs.texto(tercero ? QStringLiteral("t_direccion") : QStringLiteral("direccion"));
        if (primero || l.numero != anterior) total_a_pagar += deuda_documento(l.tipo_doc, l.numero, o.proveedor);
        anterior = l.numero;
        primero = false;
        v.push_back(l);
    }
    return v;
}

// One withholding on its row: date, invoice, control number and concept, then total, base,
// percentage, subtrahend and amount withheld from column `primera_cifra`, in 8 points.
void escribir_linea_islr(Hoja& h, int fila, const LineaIslr& l, int primera_cifra) {
    celda_fecha(h, 1, fila, l.emision);
    h.escribir_texto(2, fila, l.numero);
    h.escribir_texto(3, fila, l.control);
    h.escribir_texto(4, fila, l.concepto);
    const double cifras[] = {l.total, l.base, l.porc, l.stndo, l.retenido()};
    for (int i = 0; i < 5; ++i) celda_numero(h, primera_cifra + i, fila, cifras[i]);
    for (int col = 1; col < primera_cifra + 5; ++col) h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.tamano = 8; });
}

const char* const kDecreto = "DECRETO DE RETENCION GACETA OFICIAL N° 36203 DE FECHA 12 DE MAYO DE 1997 ART.24";

}  // namespace

ResultadoComprobante llenar_comprobante_islr(Conexion& c, Hoja& h, const OpcionesComprobanteRetencion& o) {
    h.limpiar();
    h.quitar_saltos_pagina();
    h.set_columnas(9);
    h.set_filas(44);
    h.set_encabezados_visibles(false);
    h.set_separadores(QLatin1Char(','), QLatin1Char('.'));
    const std::pair<int, double> anchos[] = {{3, 10.25}, {4, 31.6}, {5, 12.08}, {6, 12.08}, {7, 6.08}, {8, 11.75}, {9, 12.5}};
    for (const auto& [col, a] : anchos) h.set_ancho_columna(col, a);
    for (int f = 1; f <= 44; ++f)
        for (int col = 1; col <= 9; ++col) estilo(h, col, f, 8.4, false);
    h.escribir_texto(5, 2, QStringLiteral("Nro."));
    h.escribir_texto(5, 3, QStringLiteral("Fecha"));
    marco(h, 5, 2, 6, 3);
    texto(h, 4, 5, QStringLiteral("COMPROBANTE DE RETENCION DE IMPUESTO SOBRE LA RENTA"), 3, 9.6, true, true);
    etiqueta(h, 1, 9, 7, QStringLiteral("AGENTE DE RETENCION"));
    etiqueta(h, 1, 9, 12, QStringLiteral("BENEFICIARIO DEL PAGO"));
    for (const int f : {8, 13}) h.escribir_texto(1, f, QStringLiteral("Rif:"));
    for (const int f : {9, 14}) h.escribir_texto(1, f, QStringLiteral("Razón Social:"));
    for (const int f : {10, 15}) h.escribir_texto(1, f, QStringLiteral("Dirección:"));
    const char* const titulos[] = {"Fecha", "Factura", "Nro Control", "Concepto", "Total Factura", "Base Retención:", "%",
                                   "Sustraendo", "Monto Retenido"};
    for (int col = 1; col <= 9; ++col) etiqueta(h, col, col, 17, QString::fromUtf8(titulos[col - 1]), col == 3 || col == 7);
    texto(h, 1, 31, QString::fromUtf8(kDecreto), 4, 6.6, true);
    texto(h, 1, 32, QStringLiteral("Los agentes de retención están obligados a entregar a los contribuyentes un comprobante"), 4);
    texto(h, 1, 33, QStringLiteral("por cada retención de impuesto que practique, en el cual se indique, entre otra información"), 4);
    texto(h, 1, 34, QStringLiteral("el monto pagado en cuenta y la cantidad retenida"), 4);
    for (int col : {1, 2, 3, 5, 6, 7}) h.modificar_estilo(col, 39, [](EstiloCelda& e) { e.abajo.estilo = EstiloBorde::Fino; });
    texto(h, 1, 40, o.existe_firma ? QStringLiteral("FIRMA SUJETO RETENIDO") : QStringLiteral("FIRMA AGENTE RETENCION"), 3, 8.4, false, true);
    texto(h, 5, 40, o.existe_firma ? QStringLiteral("FIRMA AGENTE RETENCION") : QStringLiteral("FIRMA PROVEEDOR"), 3, 8.4, false, true);
    texto(h, 5, 41, QStringLiteral("Fecha de Entrega: ____/____/____"), 3);

    ResultadoComprobante r;
    const AjustesEmpresa& emp = empresa();
    const std::vector<LineaIslr> lineas = lineas_islr(c, o, r.total_a_pagar);
    int fila = 18;
    for (const LineaIslr& l : lineas) {
        h.escribir_texto(6, 2, l.comprobante);
        celda_fecha(h, 6, 3, l.fecha);
        for (int f : {2, 3}) h.modificar_estilo(6, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        h.escribir_texto(3, 8, emp.empresa_rif);
        h.escribir_texto(3, 9, emp.empresa_razon_social);
        h.escribir_texto(3, 10, emp.empresa_dir_fiscal);
        h.escribir_texto(3, 13, l.rif);
        h.escribir_texto(3, 14, l.nombre);
        h.escribir_texto(3, 15, l.direccion);
        escribir_linea_islr(h, fila, l, 5);
        ++fila;
        ++r.lineas;
        r.total_retenido += l.retenido();
    }
    const int t = std::min(fila, 31);
    texto(h, 7, t, QStringLiteral("Total Retención:"), 2, 8.4, true);
    // The sum covers the lines above the total; a voucher without lines has none, and a sum over
    // its own cell would be circular: it shows 0.
    if (t > 18) h.escribir_formula(9, t, QStringLiteral("=SUM(I18:I%1)").arg(t - 1));
    else h.escribir_numero(9, t, 0);
    h.modificar_estilo(9, t, [](EstiloCelda& e) {
        e.formato = QStringLiteral("#,##0.00");
        e.negrita = true;
    });
    if (o.pagar) {
        texto(h, 7, fila + 1, QStringLiteral("Total a pagar:"), 2, 8, true);
        celda_numero(h, 9, fila + 1, r.total_a_pagar);
        estilo(h, 9, fila + 1, 8, true);
    }
    // the total-to-pay row in 8 points, shown or not
    for (int col = 1; col <= 9; ++col) h.modificar_estilo(col, fila + 1, [](EstiloCelda& e) { e.tamano = 8; });
    colocar_imagen_en_grilla(h, archivo_logo_comprobante(emp.empresa_rif), 1, 2, 3, 4);
    colocar_imagen_en_grilla(h, archivo_firma_comprobante(emp.empresa_rif), 5, h.filas() - 11, 3, 7);
    bloquear_hoja_reporte(h);
    return r;
}

ResultadoComprobante llenar_comprobante_islr_media_carta(Conexion& c, Hoja& h, const OpcionesComprobanteRetencion& o) {
    h.limpiar();
    h.quitar_saltos_pagina();
    dimensionar_hoja_reporte(h, 29, 11);
    h.set_encabezados_visibles(false);
    h.set_separadores(QLatin1Char(','), QLatin1Char('.'));
    const std::pair<int, double> anchos[] = {{1, 8.83}, {7, 11.33}, {8, 9}, {9, 4.25}, {10, 9.83}, {11, 9.25}};
    for (const auto& [col, a] : anchos) h.set_ancho_columna(col, a);
    h.escribir_texto(8, 2, QStringLiteral("Nro."));
    h.escribir_texto(8, 3, QStringLiteral("Fecha"));
    h.unir(9, 2, 2, 1);
    h.unir(9, 3, 2, 1);
    marco(h, 8, 2, 10, 3, EstiloBorde::Puntos);
    texto(h, 4, 4, QStringLiteral("COMPROBANTE DE RETENCION DE IMPUESTO SOBRE LA RENTA"), 5, 7.8, true);
    etiqueta(h, 1, 6, 6, QStringLiteral("BENEFICIARIO DEL PAGO"));
    etiqueta(h, 7, 11, 6, QStringLiteral("AGENTE DE RETENCIÓN"));
    for (int col : {1, 7}) {
        h.escribir_texto(col, 7, QStringLiteral("RIF:"));
        h.escribir_texto(col, 8, QStringLiteral("Razón Social:"));
        h.escribir_texto(col, 10, QStringLiteral("Dirección"));
    }
    h.unir(2, 7, 2, 1);
    h.unir(8, 7, 2, 1);
    for (const auto& [col, ancho] : {std::pair{2, 5}, std::pair{8, 4}}) {
        h.unir(col, 8, ancho, 2);
        h.unir(col, 10, ancho, 3);
        for (int f : {8, 10})
            h.modificar_estilo(col, f, [](EstiloCelda& e) {
                e.ajustar = true;
                e.alineacion_h = AlineacionH::Izquierda;
                e.alineacion_v = AlineacionV::Arriba;
            });
    }
    const char* const titulos[] = {"Fecha", "Factura", "# Control", "Retención", "", "", "Total Factura", "Base Ret.", "%",
                                   "Sustraendo", "Retenido"};
    for (int col = 1; col <= 11; ++col) {
        etiqueta(h, col, col, 13, QString::fromUtf8(titulos[col - 1]), col == 9);
        if (col == 8 || col == 10 || col == 11) h.modificar_estilo(col, 13, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    }
    texto(h, 1, 23, QString::fromUtf8(kDecreto), 7, 7.2, true);
    texto(h, 1, 24, QStringLiteral("Los agentesde retención están obligados a entregar a los contribuyentes un comprobante"), 7);
    texto(h, 1, 25, QStringLiteral("por cada retención de impuesto que practique, en el cual se indique, entre otra información"), 7);
    h.escribir_texto(1, 26, QStringLiteral("el monto pagado en cuenta y la cantidad retenida"));
    texto(h, 2, 28, QString(30, QLatin1Char('_')), 3);
    texto(h, 8, 28, QString(33, QLatin1Char('_')), 3);
    texto(h, 2, 29, QStringLiteral("FIRMA AGENTE RETENCION"), 3, 8.4, false, true);
    texto(h, 8, 29, QStringLiteral("FIRMA PROVEEDOR"), 3, 8.4, false, true);

    ResultadoComprobante r;
    const AjustesEmpresa& emp = empresa();
    const std::vector<LineaIslr> lineas = lineas_islr(c, o, r.total_a_pagar);
    int fila = 14;
    for (const LineaIslr& l : lineas) {
        h.escribir_texto(9, 2, l.comprobante);
        celda_fecha(h, 9, 3, l.fecha);
        h.escribir_texto(8, 7, emp.empresa_rif);
        h.escribir_texto(8, 8, emp.empresa_razon_social);
        h.escribir_texto(8, 10, emp.empresa_dir_fiscal);
        h.escribir_texto(2, 7, l.rif);
        h.escribir_texto(2, 8, l.nombre);
        h.escribir_texto(2, 10, l.direccion);
        if (fila <= 22) {
            escribir_linea_islr(h, fila, l, 7);
        }
        ++fila;
        ++r.lineas;
        r.total_retenido += l.retenido();
    }
    texto(h, 9, 23, QStringLiteral("Total Retención:"), 2, 8.4, true);
    h.escribir_formula(11, 23, QStringLiteral("=SUM(K14:K22)"));
    h.modificar_estilo(11, 23, [](EstiloCelda& e) {
        e.formato = QStringLiteral("#,##0.00");
        e.negrita = true;
    });
    texto(h, 10, 24, QStringLiteral("Total a pagar:"), 1, 8, true);
    celda_numero(h, 11, 24, r.total_a_pagar);
    estilo(h, 11, 24, 8, true);
    for (int col = 1; col <= 11; ++col) h.modificar_estilo(col, 24, [](EstiloCelda& e) { e.tamano = 8; });
    // The same voucher again below, so one page holds both copies.
    h.set_filas(58);
    for (int f = 1; f <= 29; ++f)
        for (int col = 1; col <= 11; ++col) {
            const QVariant dato = h.dato(col, f);
            if (h.es_formula(col, f))
                h.escribir_formula(col, f + 29, QStringLiteral("=SUM(K43:K51)"));
            else if (dato.isValid())
                h.escribir(col, f + 29, dato);
            h.set_estilo(col, f + 29, h.estilo(col, f));
        }
    for (const Rango& u : std::vector<Rango>(h.uniones()))
        if (u.fila1 <= 29) h.unir(u.columna1, u.fila1 + 29, u.columna2 - u.columna1 + 1, u.fila2 - u.fila1 + 1);
    bloquear_hoja_reporte(h);
    return r;
}

int asignar_tercero_comprobante(Conexion& c, bool islr, const QString& comprobante, const QString& tercero) {
    if (comprobante.trimmed().isEmpty()) return 0;
    return c.ejecutar(islr ? QStringLiteral("UPDATE enccompra SET provislr = ? WHERE nro_comp_islr = ?")
                           : QStringLiteral("UPDATE enccompra SET proviva = ? WHERE nro_comp_iva = ?"),
                      {tercero, comprobante});
}

EnvioComprobante preparar_envio_comprobante(const Hoja& h, bool islr, const QString& pagina, const QString& remitente,
                                            const QString& destinatario, const QString& comprobante, double total_a_pagar) {
    EnvioComprobante e;
    auto b64 = [](const QString& t) {
        return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(t.toLatin1().toBase64())));
    };
    auto campos = [&](const QStringList& l) {
        QString s;
        for (const QString& x : l) s += x + QLatin1Char(';');
        return s;
    };
    QString entradas;
    const int desde = islr ? 18 : 22;
    for (int f = desde; f <= h.filas(); ++f) {
        QStringList linea;
        if (islr) {
            if (h.tipo(1, f) != TipoCelda::Fecha) continue;
            for (int col = 1; col <= 9; ++col) linea << h.texto(col, f);
        } else {
            bool es_numero = false;
            h.texto(1, f).toInt(&es_numero);
            if (!es_numero) continue;
            for (int col = 1; col <= 15; ++col)
                if (col != 4) linea << h.texto(col, f);
        }
        ++e.lineas;
        entradas += QStringLiteral("&envio[]=") + b64(campos(linea));
    }
    if (e.lineas > (islr ? 10 : 8)) {
        e.error = islr ? QStringLiteral("Maximo de retenciones son 10 por comprobante") : QStringLiteral("Maximo de retenciones son 8 por comprobante");
        return e;
    }
    if (e.lineas == 0) {
        e.error = QStringLiteral("No hay información que visualizar");
        return e;
    }
    // the plain regional form: decimal comma, no thousands separator, no fixed decimals
    const QString total = numero_editable(total_a_pagar);
    QStringList cabecera;
    if (islr)
        cabecera << h.texto(6, 2) << h.texto(6, 3) << h.texto(3, 8) << h.texto(3, 9) << h.texto(3, 10) << h.texto(3, 13)
                 << h.texto(3, 14) << h.texto(3, 15) << total << QStringLiteral("1");
    else
        cabecera << h.texto(7, 5) << h.texto(14, 5) << h.texto(12, 8) << h.texto(1, 8) << h.texto(1, 11) << h.texto(14, 14)
                 << h.texto(1, 14) << h.texto(1, 17) << total << QStringLiteral("2") << h.texto(14, 8) << QString();
    const QString asunto = islr ? QStringLiteral("Retenciones de ISLR Nro.") + comprobante
                                : QStringLiteral("Retenciones de IVA Nro. ") + comprobante;
    e.direccion = pagina + QStringLiteral("?param1=") + b64(remitente + QLatin1Char(';') + destinatario + QLatin1Char(';') + asunto +
                                                          QLatin1Char(';')) +
                  QLatin1Char('&') + entradas + QStringLiteral("&serie=") + b64(campos(cabecera)) + QStringLiteral("&nota=") +
                  (islr ? QStringLiteral("ISLR") : QStringLiteral("IVA"));
    return e;
}

}  // namespace morvel
