// The invoice sheets with Arial lines, the affected documents, the bank-account note, the
// affected-invoice line and the upper-case labels.
#include "printing/invoice/disenos_factura_internos.h"

#include "core/ajustes_empresa.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"

#include <QMap>

#include <cmath>

namespace morvel::disenos_factura_internos {

// ------------------------------------------------------------------ plain sheet with Arial lines
DisenoFactura sencilla_arial() {
    DisenoFactura d = rejilla("sencilla_arial", "fpFacturaSencillaArial", 10, 49, {0.81, 7, 5.62, 9.08, 9, 6, 18.87, 8.25, 14.25, 13.08});
    d.alto_fila = 10.5;
    d.altos = {{2, 11.81}, {3, 64.46}, {5, 11.16}, {6, 2.63}, {7, 1.31}, {17, 12.75}, {43, 7.5}, {44, 5.25}};
    for (int f = 18; f <= 42; ++f) d.altos.push_back({f, 12.47});
    d.tamano = 12;
    d.uniones = {Rango{2, 8, 4, 8},   Rango{5, 8, 7, 9},   Rango{9, 8, 10, 8}, Rango{9, 9, 10, 9}, Rango{2, 10, 3, 10},
                 Rango{4, 10, 7, 12}, Rango{2, 13, 3, 13}, Rango{4, 13, 5, 13}, Rango{2, 14, 3, 14}, Rango{8, 14, 9, 14},
                 Rango{8, 15, 9, 15}, Rango{2, 16, 3, 16}, Rango{4, 16, 7, 16}, Rango{1, 48, 8, 48}, Rango{1, 49, 8, 49}};
    const auto izq = AlineacionH::Izquierda;
    auto fija = [&d](int fila, int columna, const char* texto, bool negrita, AlineacionH a) {
        d.fijas.push_back({.columna = columna, .fila = fila, .texto = QString::fromUtf8(texto), .negrita = negrita, .alineacion = a});
    };
    fija(4, 9, "Fecha de emisión:", false, izq);
    fija(5, 9, "Lugar:", false, izq);
    fija(8, 2, "Nombre o Razón Social:", true, izq);
    fija(10, 2, "Dirección:", true, izq);
    fija(13, 2, "Teléfono:", true, izq);
    fija(13, 9, "Rif:", false, izq);
    fija(14, 2, "Vendedor:", true, izq);
    fija(14, 7, "Condiciones de Pago:", true, izq);
    fija(15, 7, "Fecha de Vencimiento:", true, izq);
    fija(16, 2, "Código", true, izq);
    fija(16, 4, "Descripción", true, izq);
    fija(16, 8, "Cantidad", true, izq);
    fija(16, 9, "Precio Unitario", true, kDer);
    fija(16, 10, "Monto", true, kDer);
    fija(45, 2, "Forma ", true, izq);
    fija(45, 9, "Descuentos Bs.", true, izq);
    fija(46, 2, "de pago", true, izq);
    fija(46, 4, "Efectivo", false, izq);
    fija(46, 5, "T/Débito", false, izq);
    fija(46, 6, "Cheque", false, izq);
    fija(46, 7, "Otros", false, izq);
    fija(46, 9, "Total Exento Bs.", true, izq);
    fija(47, 2, "No.", true, izq);
    fija(47, 5, "Banco", false, kDer);
    fija(47, 9, "Sub-Total Bs.", true, izq);
    fija(48, 9, "IVA     12% ", true, izq);
    fija(49, 9, "TOTAL  Bs.", true, izq);
    for (const CeldaFactura& c : casillas_forma_pago(45)) d.fijas.push_back(c);
    d.bordes = {{.rango = Rango{9, 4, 10, 5}, .estilo = EstiloBorde::Fino, .rejilla = true},
                {.rango = Rango{2, 16, 10, 16}, .estilo = EstiloBorde::Fino, .rejilla = true},
                {.rango = Rango{2, 44, 9, 44}, .estilo = EstiloBorde::Fino, .solo_abajo = true},
                {.rango = Rango{4, 47, 4, 47}, .estilo = EstiloBorde::Fino, .solo_abajo = true},
                {.rango = Rango{6, 47, 6, 47}, .estilo = EstiloBorde::Fino, .solo_abajo = true}};
    d.celdas = {
        {.columna = 10, .fila = 4, .valor = "fecha_emision", .formato = kFecha, .alineacion = kCen},
        {.columna = 10, .fila = 5, .valor = "empresa_ciudad", .tamano = 10, .alineacion = kCen},
        // The client's name and the address wrap over rows of the design: the first row of each takes
        // the height its text needs in the width of its span.
        {.columna = 5, .fila = 8, .valor = "razonsocial", .columnas = 3, .filas = 2, .tamano = 10, .ajustar = true,
         .alto_primera_fila = true},
        {.columna = 4, .fila = 10, .valor = "direccion", .columnas = 4, .filas = 3, .tamano = 10, .ajustar = true, .cursiva = true,
         .alto_primera_fila = true},
        {.columna = 9, .fila = 10, .texto = "Factura No. ", .valor = "numero", .columnas = 2, .negrita = true, .tamano = 11, .alineacion = kCen},
        {.columna = 10, .fila = 13, .valor = "cliente_rif", .tamano = 10},
        {.columna = 4, .fila = 13, .valor = "tel1", .columnas = 2, .tamano = 10},
        {.columna = 4, .fila = 14, .valor = "vendedor", .tamano = 10},
        {.columna = 8, .fila = 14, .valor = "condicion", .columnas = 3},
        {.columna = 8, .fila = 15, .valor = "vence_credito", .columnas = 2},
        // the discount as a number, the other totals in the company's amount mask
        {.columna = 10, .fila = 45, .valor = "descuento", .formato = kCifra, .tamano = 10, .alineacion = kDer, .decimales = 2},
        {.columna = 10, .fila = 46, .valor = "texcenta", .formato = kCifraMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 10, .fila = 47, .valor = "subtotal", .formato = kCifraMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 9, .fila = 48, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%", .negrita = true, .por_tasa = true},
        {.columna = 10, .fila = 48, .valor = "tiva", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer,
         .por_tasa = true},
        {.columna = 10, .fila = 49, .valor = "total", .formato = kCifraMonto, .negrita = true, .tamano = 10, .alineacion = kDer},
    };
    d.cuenta_bancaria = true;
    d.detalle_desde = 17;
    d.detalle_hasta = 42;
    d.renglon = {
        {.columna = 2, .valor = "codart", .columnas = 2, .tamano = 10, .fuente = "Arial", .alineacion = izq},
        {.columna = 4, .valor = "desc_art", .columnas = 4, .tamano = 10, .fuente = "Arial", .ajustar = true},
        {.columna = 8, .valor = "cantidad", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
        {.columna = 9, .valor = "precio", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
        {.columna = 10, .valor = "monto", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
    };
    // one row squeezed after the lines for each line row that grew
    d.ajuste = AjusteDetalle::Colapsa;
    d.colapsa_tras_lineas = true;
    d.colapsa_por_filas_crecidas = true;
    d.calcular = [](DocumentoFactura& doc) {
        ValoresFactura& v = doc.cabecera;
        pon(v, "empresa_ciudad", empresa().empresa_ciudad);
        const bool contado = txt(v, "contado_texto") == QLatin1String("CONTADO");
        pon(v, "condicion", contado ? QStringLiteral("Contado") : QStringLiteral("Crédito"));
        pon(v, "vence_credito", contado ? QString() : texto_celda_factura(v.value(QStringLiteral("fecha_vence")), FormatoCelda::Fecha));
    };
    return d;
}

// ------------------------------------------------------------------ sheet with the affected-document detail
DisenoFactura comentarios() {
    DisenoFactura d = rejilla("comentarios", "fpFacturaComentarios", 8, 27, {2.75, 12.75, 15.83, 9.75, 11, 13.25, 13, 15.25});
    d.ancho = 12585;
    d.altos = {{6, 0.66}, {7, 13.85}};
    d.tamano = 11.25;
    const auto izq = AlineacionH::Izquierda;
    cabecera_direccion_fiscal(d, 8, 12, 14);
    etiqueta_negrita(d, 14, 2, "Código", izq);
    etiqueta_negrita(d, 14, 3, "Descripción", izq);
    etiqueta_negrita(d, 25, 7, "SUB-TOTAL:", izq);
    etiqueta_negrita(d, 26, 7, "IVA 12 %", izq);
    etiqueta_negrita(d, 27, 7, "TOTAL A PAGAR:", izq);
    tamano_filas(d, 1, 6, 10.5);
    d.bordes = {{.rango = Rango{2, 14, 8, 14}, .estilo = EstiloBorde::Fino, .color = kGrisClaro},
                {.rango = Rango{1, 24, 8, 24}, .estilo = EstiloBorde::Fino, .solo_abajo = true, .color = kGrisClaro}};
    d.celdas.insert(d.celdas.end(), {
        {.columna = 3, .fila = 11, .valor = "direccion"},
        {.columna = 8, .fila = 25, .valor = "subtotal", .formato = kMonto, .alineacion = kDer},
        {.columna = 7, .fila = 26, .texto = "IVA ", .valor = "iva_tasa", .formato = FormatoCelda::Plano, .sufijo = " %:", .negrita = true,
         .por_tasa = true},
        {.columna = 8, .fila = 26, .valor = "tiva", .formato = kMonto, .alineacion = kDer, .por_tasa = true},
        {.columna = 8, .fila = 27, .valor = "total", .formato = kMonto, .alineacion = kDer},
        {.columna = 2, .fila = 25, .valor = "nota_pago1", .negrita = true},
        {.columna = 2, .fila = 26, .valor = "nota_pago2"},
        {.columna = 2, .fila = 27, .valor = "nota_pago3"},
    });
    // The lines from row 15; a tenth line, or the affected-document block of a three-line note,
    // still takes row 24 above the foot, which moves down only for what passes it.
    d.detalle_desde = 15;
    d.detalle_hasta = 24;
    d.renglon = {
        {.columna = 2, .valor = "codart"},
        {.columna = 3, .valor = "desc_art"},
        {.columna = 6, .valor = "cantidad", .formato = kMonto, .alineacion = kDer},
        {.columna = 7, .valor = "precio", .formato = kMonto, .alineacion = kDer},
        {.columna = 8, .valor = "monto", .formato = kMonto, .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Fijo;
    d.fila_documentos_afectados = 3;
    d.afectado_en_dolares = true;
    d.tamano_afectado_titulo = 0;
    d.calcular = [](DocumentoFactura& doc) {
        ValoresFactura& v = doc.cabecera;
        nota_pago_instalacion(v);
    };
    return d;
}

// ------------------------------------------------------------------ sheet with the bank-account note
DisenoFactura cuentas_arial() {
    DisenoFactura d = rejilla("cuentas_arial", "fpFacturaCuentasArial", 11, 47, {2.87, 5.62, 3.7, 9, 10.83, 7.7, 17, 2.85, 4.25, 11.25, 11.33});
    d.alto_fila = 10.5;
    d.altos = {{1, 34.13}, {2, 41.34}, {3, 29.53}, {4, 22.97}, {5, 11.16}, {6, 2.63}, {7, 1.31}, {17, 12.75},
               {38, 12.47}, {39, 12.47}, {40, 2.63}, {41, 1.97}, {42, 2.63}};
    for (int f = 18; f <= 33; ++f) d.altos.push_back({f, 12.47});
    d.tamano = 10.5;
    d.uniones = {Rango{2, 8, 4, 8},   Rango{5, 8, 7, 9},    Rango{2, 10, 3, 10}, Rango{4, 10, 7, 12}, Rango{2, 13, 3, 13},
                 Rango{4, 13, 5, 13}, Rango{8, 14, 10, 14}, Rango{8, 15, 10, 15}, Rango{2, 16, 3, 16}, Rango{4, 16, 9, 16},
                 Rango{1, 46, 8, 46}, Rango{1, 47, 8, 47}};
    const QMap<QPair<int, int>, const char*> fijas = {
        {{8, 2}, "Nombre o Razón Social:"}, {{10, 2}, "Dirección:"}, {{13, 2}, "Teléfono:"}, {{14, 7}, "Condiciones de Pago:"},
        {{15, 7}, "Fecha de Vencimiento:"}, {{16, 4}, "Descripción"}, {{43, 2}, "Forma "}, {{43, 10}, "Descuentos Bs."},
        {{44, 2}, "de pago"}, {{44, 4}, "Efectivo"}, {{44, 5}, "T/Débito"}, {{44, 6}, "Cheque"}, {{44, 7}, "Otros"},
        {{44, 10}, "Total Exento Bs."}, {{45, 2}, "No."}, {{45, 10}, "Sub-Total Bs."}, {{13, 10}, "Rif:"},
        {{46, 10}, "IVA     12% "}, {{43, 5}, "0"}, {{43, 6}, "0"},
    };
    for (auto it = fijas.begin(); it != fijas.end(); ++it)
        d.fijas.push_back({.columna = it.key().second, .fila = it.key().first, .texto = QString::fromUtf8(it.value())});
    d.fijas.push_back({.columna = 2, .fila = 16, .texto = "Cantidad", .alineacion = kCen});
    d.fijas.push_back({.columna = 10, .fila = 16, .texto = "Precio Unitario", .alineacion = kDer});
    d.fijas.push_back({.columna = 11, .fila = 16, .texto = "Monto", .alineacion = kDer});
    d.fijas.push_back({.columna = 5, .fila = 45, .texto = "Banco", .alineacion = kDer});
    d.fijas.push_back({.columna = 10, .fila = 47, .texto = "TOTAL  Bs.", .negrita = true, .tamano = 12});
    d.fijas.push_back({.columna = 1, .fila = 47, .tamano = 8.25});  // the account text
    d.bordes = {{.rango = Rango{2, 16, 11, 16}, .estilo = EstiloBorde::Fino, .rejilla = true},
                {.rango = Rango{2, 42, 10, 42}, .estilo = EstiloBorde::Fino, .solo_abajo = true},
                {.rango = Rango{4, 45, 4, 45}, .estilo = EstiloBorde::Fino, .solo_abajo = true},
                {.rango = Rango{6, 45, 6, 45}, .estilo = EstiloBorde::Fino, .solo_abajo = true}};
    d.celdas = {
        {.columna = 10, .fila = 3, .valor = "lugar_fecha", .tamano = 10},
        // The client's name and the address wrap over rows of the design: the first row of each takes
        // the height its text needs in the width of its span.
        {.columna = 5, .fila = 8, .valor = "razonsocial", .columnas = 3, .filas = 2, .tamano = 10, .ajustar = true,
         .alto_primera_fila = true},
        {.columna = 4, .fila = 10, .valor = "direccion", .columnas = 4, .filas = 3, .tamano = 10, .ajustar = true, .cursiva = true,
         .alto_primera_fila = true},
        {.columna = 4, .fila = 13, .valor = "tel1", .columnas = 2, .tamano = 10},
        {.columna = 9, .fila = 10, .valor = "titulo", .columnas = 3, .negrita = true, .tamano = 11, .alineacion = kCen},
        {.columna = 9, .fila = 11, .texto = "Factura Original ", .valor = "numeroa", .columnas = 3, .negrita = true, .tamano = 11,
         .alineacion = kCen, .si = "nota"},
        {.columna = 10, .fila = 13, .valor = "cliente_rif", .tamano = 10},
        {.columna = 8, .fila = 14, .valor = "condicion", .columnas = 4},
        {.columna = 8, .fila = 15, .valor = "vence_credito", .columnas = 3},
        // The discount as a number, not through the amount mask.
        {.columna = 11, .fila = 43, .valor = "descuento", .formato = FormatoCelda::Cifra, .tamano = 10, .alineacion = kDer},
        {.columna = 11, .fila = 44, .valor = "texcenta", .formato = kCifraMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 11, .fila = 45, .valor = "subtotal", .formato = kCifraMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 10, .fila = 46, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%", .por_tasa = true},
        {.columna = 11, .fila = 46, .valor = "tiva", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer,
         .por_tasa = true},
        {.columna = 11, .fila = 47, .valor = "total", .formato = kCifraMonto, .negrita = true, .tamano = 10, .alineacion = kDer},
    };
    d.cuenta_bancaria = true;
    d.detalle_desde = 17;
    d.detalle_hasta = 39;
    d.reglas_renglon = {{.columna1 = 2, .columna2 = 10, .lados = true}, {.columna1 = 2, .columna2 = 9, .abajo = true}};
    d.renglon = {
        {.columna = 2, .valor = "cantidad", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
        {.columna = 4, .valor = "desc_art", .columnas = 5, .tamano = 10, .fuente = "Arial", .ajustar = true},
        {.columna = 9, .valor = "marca_exento", .tamano = 10, .fuente = "Arial"},
        {.columna = 10, .valor = "precio", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
        {.columna = 11, .valor = "monto", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Colapsa;
    d.colapsa_uno_mas = true;
    d.calcular = [](DocumentoFactura& doc) {
        valores_cabecera_igtf(doc);
        ValoresFactura& v = doc.cabecera;
        pon(v, "lugar_fecha", empresa().empresa_ciudad + QStringLiteral("  ") +
                                  texto_celda_factura(v.value(QStringLiteral("fecha_emision")), FormatoCelda::Fecha));
    };
    return d;
}

// ------------------------------------------------------------------ sheet with the affected-invoice line
DisenoFactura original_notas() {
    DisenoFactura d = rejilla("original_notas", "fpFacturaOriginalNotas", 10, 38, {14.75, 5.62, 3.7, 6.62, 11, 7.7, 17, 2.85, 11.25, 11.33});
    d.ancho = 12500;
    d.alto_fila = 10.5;
    d.altos = {{1, 22.31}, {2, 11.81}, {3, 53.81}, {5, 11.16}, {6, 2.63}, {7, 1.31}, {18, 12.75}, {30, 2.63}, {31, 1.97}, {32, 2.63}};
    for (int f = 19; f <= 29; ++f) d.altos.push_back({f, 12.47});
    d.tamano = 9;
    d.uniones = {Rango{2, 8, 4, 8},   Rango{9, 9, 10, 9},  Rango{9, 10, 10, 10}, Rango{9, 8, 10, 8}, Rango{5, 8, 8, 9},
                 Rango{5, 11, 8, 13}, Rango{2, 11, 3, 11}, Rango{2, 14, 3, 14},  Rango{4, 14, 5, 14}, Rango{8, 15, 9, 15},
                 Rango{8, 16, 9, 16}, Rango{3, 17, 8, 17}, Rango{3, 34, 5, 34}};
    const QMap<QPair<int, int>, const char*> fijas = {
        {{4, 9}, "Fecha de emisión:"}, {{5, 9}, "Lugar:"}, {{8, 2}, "Nombre o Razón Social:"}, {{9, 2}, "Rif:"},
        {{9, 9}, "CONTRIBUYENTE ORDINARIO"}, {{10, 2}, "Dirección:"}, {{14, 2}, "Teléfono:"}, {{14, 7}, "Condiciones de Pago: "},
        {{15, 7}, "Fecha de Vencimiento:"}, {{17, 2}, "Cantidad"}, {{17, 3}, "Descripción"}, {{17, 9}, "Precio Unitario"},
        {{17, 10}, "Monto"}, {{33, 2}, "Forma "}, {{34, 2}, "de pago"}, {{34, 3}, "___________________________________"},
        {{33, 9}, "Descuentos Bs."}, {{34, 9}, "Total Exento Bs."}, {{35, 9}, "Sub-Total Bs."}, {{36, 9}, "Base Imponible"},
        {{37, 9}, "IVA     12% "}, {{38, 9}, "TOTAL  Bs."},
    };
    for (auto it = fijas.begin(); it != fijas.end(); ++it)
        d.fijas.push_back({.columna = it.key().second, .fila = it.key().first, .texto = QString::fromUtf8(it.value())});
    d.celdas = {
        {.columna = 10, .fila = 4, .valor = "fecha_emision", .formato = kFecha},
        {.columna = 10, .fila = 5, .valor = "empresa_ciudad", .tamano = 7},
        {.columna = 5, .fila = 8, .valor = "razonsocial", .columnas = 5, .tamano = 8},
        {.columna = 5, .fila = 9, .valor = "cliente_rif", .tamano = 8.25},
        {.columna = 5, .fila = 10, .valor = "direccion", .columnas = 3, .filas = 3, .tamano = 8, .ajustar = true},
        {.columna = 4, .fila = 14, .valor = "tel1", .columnas = 2, .tamano = 10},
        {.columna = 3, .fila = 26, .valor = "empresa_terceros", .columnas = 7, .filas = 2, .ajustar = true, .si = "es_contado"},
        // An invoice's title in 11 points, a credit note's in 9, a debit note's as designed.
        {.columna = 9, .fila = 10, .valor = "titulo", .columnas = 2, .negrita = true, .tamano = 11, .alineacion = kCen, .salvo = "nota"},
        {.columna = 9, .fila = 10, .valor = "titulo", .columnas = 2, .negrita = true, .tamano = 9, .alineacion = kCen, .si = "nota_credito"},
        {.columna = 9, .fila = 10, .valor = "titulo", .columnas = 2, .negrita = true, .alineacion = kCen, .si = "nota_debito",
         .salvo = "nota_credito"},
        {.columna = 9, .fila = 12, .texto = "Factura Original ", .valor = "numeroa", .columnas = 2, .negrita = true, .tamano = 11,
         .alineacion = kCen, .si = "nota"},
        {.columna = 8, .fila = 14, .valor = "condicion", .columnas = 3},
        {.columna = 8, .fila = 15, .valor = "fecha_vence", .formato = kFecha, .columnas = 2},
        {.columna = 10, .fila = 33, .valor = "descuento", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 10, .fila = 34, .valor = "texcenta", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 10, .fila = 35, .valor = "subtotal", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 10, .fila = 36, .valor = "subtotal", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 9, .fila = 37, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%", .por_tasa = true},
        {.columna = 10, .fila = 37, .valor = "tiva", .formato = kMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer, .por_tasa = true},
        {.columna = 10, .fila = 38, .valor = "total", .formato = kMonto, .negrita = true, .tamano = 10, .alineacion = kDer},
        {.columna = 2, .fila = 35, .texto = "Números de cuenta bancaria a nombre de la empresa, a su disposición", .si = "empresa_cuenta"},
        {.columna = 2, .fila = 36, .valor = "empresa_cuenta", .columnas = 6, .filas = 2, .ajustar = true, .si = "empresa_cuenta"},
    };
    d.detalle_desde = 18;
    d.detalle_hasta = 31;
    d.reserva_detalle = 6;  // rows 26 to 31 hold the legend of a cash sale
    d.reserva_si = QStringLiteral("es_contado");
    d.renglon = {
        {.columna = 2, .valor = "cantidad", .formato = kCifraMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
        {.columna = 3, .valor = "desc_art", .columnas = 5, .tamano = 8, .fuente = "Arial", .ajustar = true, .alto_mas = 5},
        {.columna = 8, .valor = "marca_exento", .tamano = 8, .fuente = "Arial"},
        {.columna = 9, .valor = "precio", .formato = kMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
        {.columna = 10, .valor = "monto", .formato = kMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Colapsa;
    d.suma_desde = 17;
    d.alto_hasta = 32;  // the show step counts the spacer row 32 too
    d.colapsa_uno_mas = true;
    d.calcular = [](DocumentoFactura& doc) {
        valores_cabecera_igtf(doc);
        ValoresFactura& v = doc.cabecera;
        QString titulo = QStringLiteral("Factura No. ");
        if (valor_cierto(v.value(QStringLiteral("nota_credito")))) titulo = QStringLiteral("Nota de Crédito No. ");
        else if (valor_cierto(v.value(QStringLiteral("nota_debito")))) titulo = QStringLiteral("Nota de Débito No. ");
        pon(v, "titulo", titulo + texto_celda_factura(v.value(QStringLiteral("numero")), FormatoCelda::MascaraFactura));
        pon(v, "es_contado", v.value(QStringLiteral("contado")).toInt() != 0);
        pon(v, "empresa_terceros", empresa().empresa_terceros);
        pon(v, "empresa_cuenta", empresa().empresa_emp_cuenta);
    };
    return d;
}

// ------------------------------------------------------------------ sheet with upper-case labels
DisenoFactura mayusculas() {
    DisenoFactura d = rejilla("mayusculas", "fpMayusculas", 6, 41, {12, 10, 15, 10, 10, 10});
    d.valor_total_reporte3 = QStringLiteral("tiva_tmp");
    d.exento_y_descuento_reporte = true;
    d.tamano = 8.4;
    // The labels, a line of the table for each row of the sheet ("ClIENTE:" as the pre-printed form
    // spells it).
    etiquetas_negritas(d, {
        {10, 1, "FECHA EMISIÓN:"}, {10, 3, "FECHA VENCIMIENTO:"}, {10, 5, "FACTURA NO.:"},
        {11, 1, "RIF:"}, {11, 3, "FORMA DE PAGO:"}, {11, 5, "TELEFONO:"},
        {12, 1, "ClIENTE:"},
        {13, 1, "DIRECCIÓN:"},
        {15, 5, "PRECIO"},
        {16, 1, "CANTIDAD"}, {16, 2, "DESCRIPCIÓN", 3}, {16, 5, "UNITARIO"}, {16, 6, "TOTAL"},
        {32, 3, "SUB-TOTAL:", 2},
        {33, 3, "DESCUENTO:", 2},
        {34, 3, "SUB-TOTAL EXENTO:", 2},
        {35, 3, "BASE IMPONIBLE:", 2},
        {36, 3, "IVA ", 2},
        {38, 3, "MONTO TOTAL A PAGAR:", 2},
    });
    d.bordes = {{.rango = Rango{1, 16, 6, 16}, .estilo = EstiloBorde::Fino, .solo_abajo = true}};
    // Two rows below the sheet's last one: the sheet grows to hold it, and the page runs on to it.
    d.fijas.push_back({.columna = 1, .fila = 43, .texto = QStringLiteral(".")});
    auto monto = [](int fila, int columna, const char* valor) {
        return CeldaFactura{.columna = columna, .fila = fila, .valor = QLatin1String(valor), .formato = kMonto, .negrita = true, .tamano = 9,
                            .alineacion = kDer};
    };
    d.celdas = {
        {.columna = 2, .fila = 10, .valor = "fecha_emision", .formato = kFecha},
        {.columna = 4, .fila = 10, .valor = "fecha_vence", .formato = kFecha},
        {.columna = 6, .fila = 10, .valor = "numero", .formato = FormatoCelda::Numero6},
        {.columna = 2, .fila = 11, .valor = "cliente_tipo_codigo"},
        {.columna = 4, .fila = 11, .valor = "contado_texto"},
        {.columna = 6, .fila = 11, .valor = "tel1"},
        {.columna = 2, .fila = 12, .valor = "razonsocial", .columnas = 5},
        {.columna = 2, .fila = 13, .valor = "direccion1", .columnas = 5},
        {.columna = 2, .fila = 14, .valor = "direccion2", .columnas = 5},
        monto(32, 6, "bruto"),
        {.columna = 3, .fila = 33, .texto = "DESCUENTO (", .valor = "porc_dcto", .formato = kMonto, .sufijo = "):", .columnas = 2,
         .negrita = true, .tamano = 9, .si = "hay_porc_dcto"},
        monto(33, 6, "descuento_neg"),
        monto(34, 6, "texcenta"),
        monto(35, 6, "subtotal"),
        {.columna = 3, .fila = 36, .texto = "IVA ", .valor = "iva_tasa_decreto", .formato = kMonto, .sufijo = "%", .negrita = true, .tamano = 9,
         .por_tasa = true},
        por_tasa(monto(36, 5, "subtotal")),
        por_tasa(monto(36, 6, "tiva_tmp")),
        {.columna = 3, .fila = 37, .texto = "REBAJA DE IVA (", .valor = "piva_dscto", .formato = FormatoCelda::Plano,
         .sufijo = "%) DECRETO 3085:", .columnas = 2, .negrita = true},
        monto(37, 6, "tiva_dscto"),
        monto(38, 6, "total"),
    };
    d.detalle_desde = 17;
    d.detalle_hasta = 31;
    d.renglon = {
        {.columna = 1, .valor = "cantidad", .formato = kMonto, .alineacion = kCen},
        {.columna = 2, .valor = "desc_art", .columnas = 3},
        {.columna = 5, .valor = "precio", .formato = kMonto, .alineacion = kDer},
        {.columna = 6, .valor = "monto_dcto", .formato = kMonto, .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Fijo;
    d.calcular = [](DocumentoFactura& doc) {
        ValoresFactura& v = doc.cabecera;
        const QString t = txt(v, "direccion").trimmed();
        pon(v, "direccion1", t.size() > 71 ? t.left(71) : txt(v, "direccion"));
        pon(v, "direccion2", t.size() > 71 ? t.mid(71) : QString());
    };
    return d;
}

}  // namespace morvel::disenos_factura_internos
