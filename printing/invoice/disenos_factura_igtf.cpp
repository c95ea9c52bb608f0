// The invoice sheets with the IGTF: its legend, the order number, the payment form and the IGTF
// perception.
#include "printing/invoice/disenos_factura_internos.h"

#include "core/ajustes_empresa.h"
#include "core/letras.h"
#include "core/negocio/nomina.h"
#include "core/rutinas/tipos_documento.h"

#include <QMap>

#include <cmath>

namespace morvel::disenos_factura_internos {

// ------------------------------------------------------------------ sheet with the IGTF legend
DisenoFactura igtf_leyenda() {
    DisenoFactura d = rejilla("igtf_leyenda", "fpIgtfLeyenda", 10, 50, {9, 4.2, 3.7, 9, 14.8, 5.9, 17, 2.85, 12.3, 12.08});
    d.valor_total_reporte3 = QStringLiteral("tiva_tmp");
    d.alto_fila = 10.5;
    d.altos = {{1, 22.31}, {2, 11.81}, {3, 35.44}, {5, 11.16}, {6, 2.63}, {7, 1.31}, {43, 1.97}, {44, 2.63}};
    for (int f = 15; f <= 42; ++f) d.altos.push_back({f, 12});
    d.tamano = 8.4;
    d.alto_fila1 = QStringLiteral("Col1");
    d.uniones = {Rango{2, 8, 4, 8},   Rango{5, 8, 7, 9},   Rango{9, 8, 10, 8},  Rango{9, 9, 10, 9},  Rango{2, 10, 3, 10},
                 Rango{4, 10, 7, 10}, Rango{2, 11, 3, 11}, Rango{4, 11, 5, 11}, Rango{2, 12, 5, 12}, Rango{8, 12, 9, 12},
                 Rango{8, 13, 9, 13}, Rango{4, 14, 8, 14}, Rango{1, 48, 8, 48}, Rango{1, 50, 8, 50}};
    const QMap<QPair<int, int>, const char*> fijas = {
        {{4, 9}, "Fecha de emisión:"}, {{5, 9}, "Lugar:"},   {{8, 2}, "Nombre o Razón Social:"}, {{8, 9}, "CONTRIBUYENTE ESPECIAL"},
        {{10, 2}, "Dirección:"},       {{11, 2}, "Teléfono:"}, {{11, 9}, "Rif:"},   {{12, 7}, "Condiciones de Pago:"},
        {{13, 7}, "Fecha de Vencimiento:"}, {{14, 2}, "Cant."}, {{14, 3}, "Cod."}, {{14, 4}, "Descripción"},
        {{14, 9}, "Precio Unitario"}, {{14, 10}, "Monto"}, {{45, 9}, "Descuentos Bs."}, {{46, 9}, "Total Exento Bs."},
        {{47, 9}, "Base Imponible Bs."}, {{48, 9}, "IVA     12% "}, {{49, 9}, "3% IGTF Bs."}, {{50, 9}, "TOTAL  Bs."},
    };
    for (auto it = fijas.begin(); it != fijas.end(); ++it)
        d.fijas.push_back({.columna = it.key().second, .fila = it.key().first, .texto = QString::fromUtf8(it.value())});
    d.bordes = {{.rango = Rango{9, 4, 10, 5}, .estilo = EstiloBorde::Fino, .rejilla = true, .color = kBordeInactivo},
                {.rango = Rango{2, 44, 9, 44}, .estilo = EstiloBorde::Puntos, .solo_abajo = true, .color = kBordeInactivo}};
    encabezado_punteado(d, Rango{2, 14, 10, 14}, kBordeInactivo);
    d.celdas = {
        {.columna = 10, .fila = 4, .valor = "fecha_emision", .formato = kFecha},
        {.columna = 10, .fila = 5, .valor = "empresa_ciudad", .tamano = 10},
        {.columna = 5, .fila = 8, .valor = "razonsocial", .columnas = 3, .filas = 2, .tamano = 9, .ajustar = true, .alto_primera_fila = true},
        {.columna = 4, .fila = 10, .valor = "direccion", .columnas = 4, .tamano = 9, .ajustar = true, .cursiva = true},
        {.columna = 4, .fila = 11, .valor = "tel1", .columnas = 2, .tamano = 10},
        {.columna = 9, .fila = 10, .valor = "titulo", .columnas = 2, .negrita = true, .tamano = 10, .alineacion = kCen},
        {.columna = 2, .fila = 12, .texto = "Factura Original ", .valor = "numeroa", .columnas = 4, .negrita = true, .tamano = 11,
         .alineacion = kCen, .si = "nota"},
        {.columna = 10, .fila = 11, .valor = "cliente_rif", .tamano = 10},
        {.columna = 8, .fila = 12, .valor = "condicion", .columnas = 3},
        {.columna = 8, .fila = 13, .valor = "vence_credito", .columnas = 2},
        {.columna = 2, .fila = 45, .valor = "leyenda_igtf", .si = "en_dolares"},
        {.columna = 9, .fila = 45, .texto = "Descuentos ", .valor = "moneda", .alineacion = kDer},
        {.columna = 10, .fila = 45, .valor = "descuento", .formato = FormatoCelda::Cifra, .tamano = 8, .alineacion = kDer, .decimales = 2},
        {.columna = 9, .fila = 46, .texto = "Total Exento ", .valor = "moneda", .alineacion = kDer},
        {.columna = 10, .fila = 46, .valor = "texcenta", .formato = kCifraMonto, .tamano = 8, .alineacion = kDer},
        {.columna = 8, .fila = 47, .texto = "Base Imponible ", .valor = "moneda", .columnas = 2, .alineacion = kDer},
        {.columna = 10, .fila = 47, .valor = "subtotal", .formato = kCifraMonto, .tamano = 8, .alineacion = kDer},
        {.columna = 9, .fila = 48, .texto = "IVA ", .valor = "iva_tasa_decreto", .formato = kMonto, .sufijo = "%", .alineacion = kDer,
         .por_tasa = true},
        {.columna = 10, .fila = 48, .valor = "tiva_tmp", .formato = kCifraMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer,
         .por_tasa = true},
        {.columna = 7, .fila = 49, .texto = "3% IGTF ", .valor = "moneda", .columnas = 3, .alineacion = kDer},
        {.columna = 10, .fila = 49, .valor = "igtf_documento", .formato = kCifraMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
        {.columna = 9, .fila = 50, .texto = "TOTAL  ", .valor = "moneda", .alineacion = kDer},
        {.columna = 10, .fila = 50, .valor = "total_con_igtf", .formato = kCifraMonto, .negrita = true, .tamano = 8, .alineacion = kDer},
    };
    for (auto& c : bloque_bolivares(33, 2, 5, TasaBloqueBolivares::Decreto, 7, true)) d.celdas.push_back(c);
    d.cuenta_bancaria = true;
    d.detalle_desde = 15;
    d.detalle_hasta = 42;
    d.reserva_detalle = 10;  // rows 33 to 42 hold the bolívar block
    detalle_igtf(d, 8);
    d.alto_nominal = 12.25;
    d.colapsa_tras_lineas = true;
    d.calcular = [](DocumentoFactura& doc) {
        valores_cabecera_igtf(doc);
        // The IGTF in bolívars as the factor gives it, not rounded; the total in bolívars adds it so.
        ValoresFactura& v = doc.cabecera;
        const double factor = v.value(QStringLiteral("factor")).toDouble();
        if (factor > 0) {
            const double igtf_bs = v.value(QStringLiteral("igtf_documento")).toDouble() * factor;
            pon(v, "bs_igtf", igtf_bs);
            pon(v, "bs_total_igtf", v.value(QStringLiteral("bs_total")).toDouble() + igtf_bs);
        }
    };
    return d;
}

// ------------------------------------------------------------------ sheet with the IGTF and the order number
DisenoFactura igtf_orden() {
    DisenoFactura d = rejilla("igtf_orden", "fpIgtfOrden", 10, 49, {7.58, 5.62, 3.70, 9.00, 12.50, 7.70, 17.00, 2.70, 11.80, 13.80});
    d.valor_total_reporte3 = QStringLiteral("tiva_tmp");
    d.alto_fila = 10.5;
    d.altos = {{1, 22.31}, {2, 19.69}, {3, 45.94}, {5, 11.16}, {6, 2.63}, {7, 1.31}, {17, 12.75}, {41, 2.63}, {42, 1.97}, {43, 2.63}};
    for (int f = 18; f <= 40; ++f) d.altos.push_back({f, 12.47});
    d.tamano = 8.4;
    d.uniones = {Rango{2, 8, 4, 8},   Rango{5, 8, 7, 9},   Rango{9, 8, 10, 8},  Rango{9, 9, 10, 9},  Rango{2, 10, 3, 10},
                 Rango{4, 10, 7, 12}, Rango{2, 13, 3, 13}, Rango{4, 13, 5, 13}, Rango{2, 14, 3, 14}, Rango{8, 14, 9, 14},
                 Rango{8, 15, 9, 15}, Rango{4, 16, 8, 16}, Rango{1, 49, 7, 49}};
    for (int f = 44; f <= 49; ++f) d.uniones.push_back(Rango{8, f, 9, f});
    const QMap<QPair<int, int>, const char*> fijas = {
        {{4, 9}, "Fecha de emisión:"}, {{5, 9}, "Lugar:"}, {{8, 2}, "Nombre o Razón Social:"}, {{8, 9}, "CONTRIBUYENTE ORDINARIO"},
        {{9, 9}, "ESPECIAL"}, {{10, 2}, "Dirección:"}, {{13, 2}, "Teléfono:"}, {{13, 9}, "Rif:"}, {{14, 2}, "Nro OC:"},
        {{14, 7}, "Condiciones de Pago:"}, {{15, 7}, "Fecha de Vencimiento:"}, {{16, 2}, "Cantidad"}, {{16, 3}, "Cod."},
        {{16, 4}, "Descripción"}, {{16, 9}, "Precio Unitario"}, {{16, 10}, "Monto"}, {{44, 2}, "Forma "}, {{45, 2}, "de pago"},
        {{45, 4}, "Efectivo"}, {{45, 5}, "T/Débito"}, {{45, 6}, "Cheque"}, {{45, 7}, "Otros"}, {{46, 2}, "No."}, {{46, 5}, "Banco"},
        {{44, 8}, "Descuento Bs."}, {{45, 8}, "Total Exento Bs."}, {{46, 8}, "Base Imponible Bs."}, {{47, 8}, "IVA     12% "},
    };
    for (auto it = fijas.begin(); it != fijas.end(); ++it) {
        const bool derecha = (it.key().first == 16 && it.key().second >= 9) || (it.key().first == 46 && it.key().second == 5);
        d.fijas.push_back({.columna = it.key().second, .fila = it.key().first, .texto = QString::fromUtf8(it.value()),
                           .alineacion = derecha ? kDer : AlineacionH::General});
    }
    d.fijas.push_back({.columna = 8, .fila = 49, .texto = "TOTAL Bs.", .negrita = true, .tamano = 9.6});
    d.fijas.push_back({.columna = 9, .fila = 11, .negrita = true, .tamano = 11.4});
    for (CeldaFactura& c : d.fijas)
        if (c.columna == 9 && (c.fila == 8 || c.fila == 9)) {
            c.fuente = QStringLiteral("Franklin Gothic Medium");
            c.negrita = true;
        }
    // The design's fonts of the cells within the spans of the client's rows.
    fuente_diseno(d, Rango{5, 8, 7, 9}, 9.6);
    fuente_diseno(d, Rango{10, 8, 10, 9}, 8.4, true, false, QStringLiteral("Franklin Gothic Medium"));
    fuente_diseno(d, Rango{5, 10, 7, 12}, 9.6, false, true);
    for (const CeldaFactura& c : casillas_forma_pago(44)) d.fijas.push_back(c);
    d.fijas.push_back({.columna = 1, .fila = 49, .tamano = 6.6});  // the account text
    d.bordes = {{.rango = Rango{9, 4, 10, 5}, .estilo = EstiloBorde::Fino, .rejilla = true, .color = kBordeInactivo},
                {.rango = Rango{2, 43, 9, 43}, .estilo = EstiloBorde::Puntos, .solo_abajo = true, .color = kBordeInactivo},
                {.rango = Rango{4, 46, 4, 46}, .estilo = EstiloBorde::Fino, .solo_abajo = true, .color = kBordeInactivo},
                {.rango = Rango{6, 46, 6, 46}, .estilo = EstiloBorde::Fino, .solo_abajo = true, .color = kBordeInactivo}};
    encabezado_punteado(d, Rango{2, 16, 10, 16}, kBordeInactivo);
    d.celdas = {
        {.columna = 10, .fila = 4, .valor = "fecha_emision", .formato = kFecha, .alineacion = kCen},
        {.columna = 10, .fila = 5, .valor = "empresa_ciudad", .tamano = 10, .alineacion = kCen},
        {.columna = 5, .fila = 8, .valor = "razonsocial", .columnas = 3, .filas = 2, .tamano = 10, .ajustar = true, .alto_primera_fila = true},
        {.columna = 4, .fila = 10, .valor = "direccion", .columnas = 4, .filas = 3, .tamano = 10, .ajustar = true, .cursiva = true,
         .alto_primera_fila = true},
        {.columna = 4, .fila = 13, .valor = "tel1", .tamano = 10},
        {.columna = 9, .fila = 10, .valor = "titulo", .columnas = 2, .negrita = true, .tamano = 11, .alineacion = kCen},
        {.columna = 9, .fila = 11, .texto = "Factura Original ", .valor = "numeroa", .columnas = 2, .negrita = true, .tamano = 11,
         .alineacion = kCen, .si = "nota"},
        {.columna = 10, .fila = 13, .valor = "cliente_rif", .tamano = 10},
        {.columna = 4, .fila = 14, .valor = "nro_orden", .columnas = 3},
        {.columna = 8, .fila = 14, .valor = "condicion", .columnas = 3},
        {.columna = 8, .fila = 15, .valor = "vence_credito", .columnas = 2},
        {.columna = 8, .fila = 44, .texto = "Descuentos ", .valor = "moneda", .columnas = 2, .tamano = 8},
        {.columna = 10, .fila = 44, .valor = "descuento", .formato = kCifraMonto, .tamano = 10, .alineacion = kIzq},
        {.columna = 8, .fila = 45, .texto = "Total Exento ", .valor = "moneda", .columnas = 2, .tamano = 8},
        {.columna = 10, .fila = 45, .valor = "texcenta", .formato = kCifraMonto, .tamano = 10, .alineacion = kIzq},
        {.columna = 8, .fila = 46, .texto = "Base Imponible ", .valor = "moneda", .columnas = 2, .tamano = 8},
        {.columna = 10, .fila = 46, .valor = "subtotal", .formato = kCifraMonto, .tamano = 10, .alineacion = kIzq},
        {.columna = 8, .fila = 47, .texto = "IVA ", .valor = "iva_tasa_decreto", .formato = kMonto, .sufijo = "%", .columnas = 2,
         .por_tasa = true},
        {.columna = 10, .fila = 47, .valor = "tiva_tmp", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kIzq,
         .por_tasa = true},
        {.columna = 8, .fila = 48, .valor = "etiqueta_igtf", .columnas = 2},
        {.columna = 10, .fila = 48, .valor = "igtf_documento", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kIzq},
        {.columna = 8, .fila = 49, .texto = "TOTAL  ", .valor = "moneda", .columnas = 2, .negrita = true, .tamano = 10},
        {.columna = 10, .fila = 49, .valor = "total_con_igtf", .formato = kCifraMonto, .negrita = true, .tamano = 10, .alineacion = kIzq},
    };
    for (auto& c : bloque_bolivares(28, 2, 5, TasaBloqueBolivares::Decreto, 9, true, "3% IGTF Bs.")) d.celdas.push_back(c);
    d.cuenta_bancaria = true;
    d.detalle_desde = 17;
    d.detalle_hasta = 41;
    d.reserva_detalle = 14;  // rows 28 to 41 hold the bolívar block
    // the figures of the lines and of the totals in the design's alignment, left
    detalle_igtf(d, 10, kIzq);
    d.calcular = [](DocumentoFactura& doc) {
        valores_cabecera_igtf(doc);
        pon(doc.cabecera, "etiqueta_igtf", valor_cierto(doc.cabecera.value(QStringLiteral("en_dolares"))) ? QStringLiteral("3% IGTF USD.")
                                                                                                             : QStringLiteral("3% IGTF BS."));
    };
    return d;
}

// ------------------------------------------------------------------ sheet with the payment form and the IGTF perception
DisenoFactura percepcion_igtf() {
    DisenoFactura d = rejilla("percepcion_igtf", "fpFacturaPercepcionIgtf", 10, 36, {2.37, 9.33, 23.62, 11.3, 3.5, 6.25, 9.08, 12.08, 11.5, 2.37});
    d.ancho = 12585;
    d.altos = {{1, 82.38}, {7, 10.5}, {13, 14.7}};
    d.tamano = 11.25;
    d.uniones = {Rango{3, 13, 4, 13}, Rango{3, 9, 6, 11}};
    // The labels in 10.5 points, a line of the table for each row of the sheet.
    etiquetas_negritas(d, {
        {3, 2, "NOMBRE (S) APELLIDOS O RAZÓN SOCIAL"}, {3, 7, "FACTURA: "},
        {4, 7, "FECHA DE EMISIÓN:  "},
        {5, 7, "FECHA VENCIMIENTO :"},
        {6, 2, "CLIENTE: "}, {6, 7, "CONDICIÓN:"},
        {7, 2, "RIF:"}, {7, 7, "FORMA DE PAGO:"},
        {8, 2, "LIC AE:"}, {8, 7, "VENDEDOR:"},
        {9, 2, "DIRECCIÓN:", 1, 11.25}, {9, 7, "NOTA DE ENTREGA:"},
        {10, 7, "ORDEN DE COMPRA:"},
        {12, 2, "TELÉFONOS:", 1, 11.25},
        {13, 2, "CÓDIGO"}, {13, 3, "DESCRIPCIÓN DEL ARTÍCULO"}, {13, 6, "UNIDAD DE MEDIDA", 1, 7.5}, {13, 7, "CANTIDAD"},
        {13, 8, "PRECIO UNITARIO"}, {13, 9, "IMPORTE BS."},
    }, 10.5);
    d.fijas.push_back({.columna = 10, .fila = 36, .texto = "."});
    tamano_filas(d, 3, 8, 10.5);
    // a note's title over the design's "FACTURA: ", joined over columns 7 and 8 (a debit note's last)
    d.fijas.push_back({.columna = 7, .fila = 3, .texto = "Nota de Crédito:", .columnas = 2, .negrita = true, .tamano = 10.5, .si = "nota_credito"});
    d.fijas.push_back({.columna = 7, .fila = 3, .texto = "Nota de Débito:", .columnas = 2, .negrita = true, .tamano = 10.5, .si = "nota_debito"});
    d.celdas = {
        {.columna = 9, .fila = 3, .valor = "numero8", .negrita = true, .tamano = 9},
        {.columna = 2, .fila = 4, .valor = "razonsocial", .columnas = 4, .filas = 2, .negrita = true, .tamano = 9, .ajustar = true},
        {.columna = 9, .fila = 4, .valor = "fecha_emision", .formato = kFecha},
        {.columna = 9, .fila = 5, .valor = "fecha_vence", .formato = kFecha},
        {.columna = 3, .fila = 6, .valor = "idcli", .negrita = true, .tamano = 9},
        {.columna = 9, .fila = 6, .valor = "contado_texto"},
        {.columna = 9, .fila = 7, .valor = "forma_pago"},
        {.columna = 9, .fila = 8, .valor = "vendedor_texto"},
        {.columna = 9, .fila = 9, .valor = "nota_entrega", .negrita = true},
        {.columna = 9, .fila = 10, .valor = "nro_orden"},
        {.columna = 3, .fila = 7, .valor = "cliente_rif", .negrita = true, .tamano = 9},
        {.columna = 3, .fila = 8, .valor = "empresa_terceros", .negrita = true, .tamano = 9},
        {.columna = 3, .fila = 9, .valor = "direccion", .columnas = 4, .filas = 3, .tamano = 8, .ajustar = true},
        {.columna = 3, .fila = 12, .valor = "telefonos"},
    };
    d.detalle_desde = 14;
    d.detalle_hasta = 36;
    d.renglon = {
        {.columna = 2, .valor = "codart", .tamano = 8},
        {.columna = 3, .valor = "desc_art", .columnas = 2, .tamano = 7, .fuente = "Arial", .ajustar = true, .alto_mas = 4},
        {.columna = 5, .valor = "marca_exento", .tamano = 8, .alineacion = kCen},
        {.columna = 6, .valor = "unidad_linea", .tamano = 7, .fuente = "Arial", .alineacion = kCen},
        {.columna = 7, .valor = "cantidad", .formato = kMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
        {.columna = 8, .valor = "precio", .formato = kMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
        {.columna = 9, .valor = "monto", .formato = kMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
    };
    d.fila_documentos_afectados = 2;
    d.afectado_sin_factor = true;
    d.tamano_afectado_titulo = d.tamano_afectado = 9;
    d.ajuste = AjusteDetalle::Colapsa;
    d.colapsa_uno_mas = true;
    auto total = [&d](int fila, const char* etiqueta, const char* valor) {
        d.pie_movil.push_back({.columna = 7, .fila = fila, .texto = QString::fromUtf8(etiqueta), .negrita = true, .tamano = 8.5});
        d.pie_movil.push_back({.columna = 9, .fila = fila, .valor = QLatin1String(valor), .formato = kMonto, .tamano = 8, .alineacion = kDer});
    };
    total(-6, "BASE IMPONIBLE Bs.:", "subtotal");
    total(-5, "MONTO EXENTO Bs:", "texcenta");
    d.pie_movil.push_back({.columna = 7, .fila = -4, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "% Bs.:", .negrita = true,
                           .tamano = 8.5, .por_tasa = true});
    d.pie_movil.push_back({.columna = 9, .fila = -4, .valor = "tiva", .formato = kMonto, .tamano = 8, .alineacion = kDer, .por_tasa = true});
    d.pie_movil.push_back({.columna = 7, .fila = -3, .valor = "etiqueta_total", .negrita = true, .tamano = 8.5});
    d.pie_movil.push_back({.columna = 9, .fila = -3, .valor = "total", .formato = kMonto, .tamano = 8, .alineacion = kDer, .salvo = "total_largo"});
    d.pie_movil.push_back({.columna = 9, .fila = -3, .valor = "total", .formato = kMonto, .tamano = 7, .alineacion = kDer, .si = "total_largo"});
    total(-2, "MONTO PAGADO EN DIVISAS", "igtf_base");
    total(-1, "3% I.G.T.F Bs:", "igtf_documento");
    total(0, "TOTAL A PAGAR Bs.:", "total_con_igtf");
    d.pie_movil.push_back({.columna = 1, .fila = -6, .texto = "EN CUMPLIMIENTO A LA PA SNAT/2022/000013 PUBLICADO EN G.O NRO. 42.339 DE", .tamano = 7});
    d.pie_movil.push_back({.columna = 1, .fila = -5, .texto = "FECHA 17-03-2022. SE REALIZA LA PERCEPCIÓN DEL 3% DE IGTF POR PAGO EN DIVISAS", .tamano = 7});
    d.pie_movil.push_back({.columna = 3, .fila = -4, .texto = "RECIBI CONFORME"});
    d.pie_movil.push_back({.columna = 3, .fila = -2, .texto = "___________________"});
    d.pie_movil.push_back({.columna = 1, .fila = 0, .valor = "total_pagar_letras", .columnas = 6, .tamano = 8});
    d.pie_movil.push_back({.columna = 2, .fila = -2, .texto = "Números de cuenta bancaria a nombre de la empresa, a su disposición", .si = "empresa_cuenta"});
    d.pie_movil.push_back({.columna = 2, .fila = -1, .valor = "empresa_cuenta", .si = "empresa_cuenta"});
    d.pie_movil_filas = 7;
    d.calcular = [](DocumentoFactura& doc) {
        ValoresFactura& v = doc.cabecera;
        pon(v, "numero8", QStringLiteral("%1").arg(v.value(QStringLiteral("numero")).toLongLong(), 8, 10, QLatin1Char('0')));
        static const char* const formas[] = {"Efectivo", "Cheque", "Transferencia", "Depósito", "50%OC 50%Crédito"};
        const QVariant inicial = v.value(QStringLiteral("inicial"));
        const int codigo = inicial.isNull() ? -1 : inicial.toInt();
        pon(v, "forma_pago", codigo >= 0 && codigo <= 4 ? QString::fromUtf8(formas[codigo]).toUpper() : QString());
        bool ok = false;
        const int vend = id_trabajador(v, "vendedor", &ok);
        if (!v.value(QStringLiteral("vendedor")).isNull()) pon(v, "vendedor_texto", describir_trabajador(vend, 0));
        const QString tipo_a = txt(v, "tipo_doca");
        pon(v, "nota_entrega", !tipo_a.isEmpty() && es_tipo_doc_nota_entrega(tipo_a) && es_tipo_doc_fiscal(tipo_a)
                                   ? tipo_a + QLatin1Char(' ') + txt(v, "numeroa")
                                   : QStringLiteral("N/A"));
        pon(v, "empresa_terceros", empresa().empresa_terceros);
        pon(v, "empresa_cuenta", empresa().empresa_emp_cuenta);
        pon(v, "telefonos", txt(v, "tel1") + QStringLiteral(" / ") + txt(v, "tel2"));
        pon(v, "etiqueta_total", valor_cierto(v.value(QStringLiteral("nota"))) ? QStringLiteral("TOTAL DOCUMENTO Bs.:")
                                                                                : QStringLiteral("TOTAL FACTURA Bs.:"));
        const double total = v.value(QStringLiteral("total")).toDouble();
        // The total as plain decimal text: up to 15 significant digits, no trailing zeros, a point,
        // no zero before it, a blank in front of a number that is not negative.
        QString plano = QString::number(total, 'g', 15);
        if (plano.startsWith(QLatin1String("0."))) plano.remove(0, 1);
        else if (plano.startsWith(QLatin1String("-0."))) plano.remove(1, 1);
        if (total >= 0) plano.prepend(QLatin1Char(' '));
        pon(v, "total_largo", plano.size() > 15);
        double a_pagar = std::fabs(v.value(QStringLiteral("total_con_igtf")).toDouble());
        pon(v, "total_pagar_letras", QStringLiteral("SON :") + monto_en_letras(a_pagar));
        for (auto& l : doc.lineas)
            l.insert(QStringLiteral("marca_exento"),
                     l.value(QStringLiteral("tipo_iva")).toString() == QLatin1String("E") ? QStringLiteral("(E)") : QString());
    };
    return d;
}

}  // namespace morvel::disenos_factura_internos
