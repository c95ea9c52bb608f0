// The invoice sheets: the standard one, the boxes one, the one with Bs. and USD totals and the one
// with the BCV rate.
#include "printing/invoice/disenos_factura_internos.h"

#include "core/ajustes_empresa.h"
#include "core/negocio/nomina.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"

#include <QMap>

namespace morvel::disenos_factura_internos {

// ------------------------------------------------------------------ standard sheet
DisenoFactura estandar() {
    DisenoFactura d = rejilla("estandar", "fpDefault", 8, 22, {12, 10, 15, 10, 14, 12, 12, 12});
    d.tamano = 9;
    d.ajuste = AjusteDetalle::Crece;
    d.detalle_desde = 23;
    d.etiquetas_al_mostrar = true;
    // The labels, a line of the table for each row of the sheet.
    etiquetas_negritas(d, {{9, 1, "FECHA EMISIÓN:"}, {9, 3, "FECHA VENCIMIENTO:"}});
    // The number's label follows the document type, written with the design.
    d.fijas.push_back({.columna = 5, .fila = 9, .texto = QStringLiteral("DOCUMENTO NO.:"), .negrita = true, .si = "fiscal"});
    d.fijas.push_back({.columna = 5, .fila = 9, .texto = QStringLiteral("NOTA DE ENTREGA:"), .negrita = true, .salvo = "fiscal"});
    etiquetas_negritas(d, {
        {10, 1, "RIF:"}, {10, 3, "FORMA DE PAGO:"}, {10, 5, "TELEFONO:"},
        {11, 1, "CLIENTE:"},
        {12, 1, "DIRECCIÓN:"},
        {14, 1, "DIR ENVÍO:"},
        {16, 1, "PRECINTO:"}, {16, 5, "VENDEDOR:"},
        {17, 1, "INST/CHOFER:"},
        {18, 1, "DIRI/PLACA:"},
        {19, 1, "ENTRE/CAMIÓN:"},
        {21, 6, "PRECIO"},
        {22, 1, "CÓDIGO"}, {22, 2, "DESCRIPCIÓN", 3}, {22, 5, "CANTIDAD"}, {22, 6, "UNITARIO"}, {22, 7, "DCTO."}, {22, 8, "TOTAL"},
    });
    d.bordes.push_back({.rango = Rango{1, 22, 8, 22}, .estilo = EstiloBorde::Fino, .solo_abajo = true});
    d.celdas = {
        {.columna = 2, .fila = 9, .valor = "fecha_emision", .formato = kFecha},
        {.columna = 4, .fila = 9, .valor = "fecha_vence", .formato = kFecha},
        {.columna = 6, .fila = 9, .valor = "numero", .formato = FormatoCelda::Numero6, .alineacion = kDer},
        {.columna = 2, .fila = 10, .valor = "cliente_tipo_codigo"},
        {.columna = 4, .fila = 10, .valor = "contado_texto"},
        {.columna = 6, .fila = 10, .valor = "tel1"},
        {.columna = 2, .fila = 11, .valor = "razonsocial", .columnas = 6},
        {.columna = 2, .fila = 12, .valor = "direccion1", .columnas = 6},
        {.columna = 2, .fila = 13, .valor = "direccion2", .columnas = 6},
        {.columna = 2, .fila = 14, .valor = "envio1", .columnas = 6},
        {.columna = 2, .fila = 15, .valor = "envio2", .columnas = 6},
        {.columna = 2, .fila = 16, .valor = "precinto", .columnas = 2},
        {.columna = 6, .fila = 16, .valor = "vendedor_nombre", .columnas = 3},
        {.columna = 2, .fila = 17, .valor = "instalador_texto", .columnas = 6},
        {.columna = 2, .fila = 18, .valor = "dirigido"},
        {.columna = 2, .fila = 19, .valor = "vigencia"},
    };
    d.renglon = {
        {.columna = 1, .valor = "codart", .alineacion = kCen},
        {.columna = 2, .valor = "desc_art", .columnas = 3},
        {.columna = 5, .valor = "cantidad", .formato = FormatoCelda::Cifra, .alineacion = kDer, .salvo = "decimales_venta"},
        {.columna = 5, .valor = "cantidad", .formato = FormatoCelda::Cifra, .alineacion = kDer, .si = "decimales_venta", .decimales = 2},
        {.columna = 6, .valor = "precio", .formato = kMonto, .alineacion = kDer},
        {.columna = 7, .valor = "dcto", .formato = kMonto, .alineacion = kDer},
        {.columna = 8, .valor = "monto_dcto", .formato = kMonto, .alineacion = kDer},
    };
    // The totals block: T is the third row after the lines.
    auto total = [&d](int t, const char* etiqueta, const char* valor) {
        d.celdas.push_back({.columna = 4, .fila = t, .texto = QString::fromUtf8(etiqueta), .columnas = 2, .negrita = true, .tras_detalle = true});
        d.celdas.push_back({.columna = 7, .fila = t, .valor = QLatin1String(valor), .formato = kMonto, .negrita = true, .tamano = 9,
                            .alineacion = kDer, .tras_detalle = true});
    };
    d.celdas.push_back({.columna = 1, .fila = 2, .valor = "texto_factor", .columnas = 3, .negrita = true, .tras_detalle = true});
    total(2, "SUB-TOTAL:", "bruto");
    d.celdas.push_back({.columna = 4, .fila = 3, .texto = "DESCUENTO:", .columnas = 2, .negrita = true, .salvo = "hay_porc_dcto", .tras_detalle = true});
    d.celdas.push_back({.columna = 4, .fila = 3, .texto = "DESCUENTO (", .valor = "porc_dcto", .formato = kMonto, .sufijo = "):",
                        .columnas = 2, .negrita = true, .tamano = 9, .si = "hay_porc_dcto", .tras_detalle = true});
    d.celdas.push_back({.columna = 7, .fila = 3, .valor = "descuento_neg", .formato = kMonto, .negrita = true, .tamano = 9,
                        .alineacion = kDer, .tras_detalle = true});
    total(4, "SUB-TOTAL EXENTO:", "texcenta");
    total(5, "BASE IMPONIBLE:", "subtotal");
    // The tax line, one for each rate of the document.
    d.celdas.push_back({.columna = 4, .fila = 6, .texto = "IVA ", .valor = "iva_tasa", .formato = FormatoCelda::Plano,
                        .sufijo = " % SOBRE B/IMP:", .columnas = 2, .negrita = true, .tamano = 9, .tras_detalle = true, .por_tasa = true});
    d.celdas.push_back({.columna = 6, .fila = 6, .valor = "subtotal", .formato = kMonto, .negrita = true, .tamano = 9, .alineacion = kDer,
                        .tras_detalle = true, .por_tasa = true});
    d.celdas.push_back({.columna = 7, .fila = 6, .valor = "tiva", .formato = kMonto, .negrita = true, .tamano = 9, .alineacion = kDer,
                        .tras_detalle = true, .por_tasa = true});
    total(7, "MONTO TOTAL A PAGAR:", "total");
    d.celdas.push_back({.columna = 7, .fila = 8, .texto = ".", .tras_detalle = true});
    d.calcular = [](DocumentoFactura& doc) {
        ValoresFactura& v = doc.cabecera;
        partir_direccion(v, "direccion", "direccion1", "direccion2");
        partir_direccion(v, "direnvio", "envio1", "envio2");
        bool ok = false;
        const int inst = id_trabajador(v, "instalador", &ok);
        pon(v, "instalador_texto", v.value(QStringLiteral("instalador")).isNull() ? txt(v, "entrega") : describir_trabajador(inst, 1));
        // With products preloaded in the invoice or decimals in sales, quantities show 2 decimals.
        pon(v, "decimales_venta", empresa().empresa_pev != 0 || empresa().empresa_pev2 != 0);
        pon(v, "texto_factor", leer_opcion_empresa(QStringLiteral("factor"))
                                   ? QStringLiteral("Precio del Dólar al momento de la venta ") +
                                         texto_celda_factura(v.value(QStringLiteral("dolar")), FormatoCelda::Monto)
                                   : QString());
    };
    return d;
}

// ------------------------------------------------------------------ boxes sheet
DisenoFactura cajas() {
    DisenoFactura d = rejilla("cajas", "fpCajas", 13, 51, {0.25, 10.08, 11, 6.62, 7.75, 4.5, 5.75, 4.5, 7.5, 7, 10.8, 4.25, 9.58});
    d.ancho = 12000;
    d.alto_fila = 10.5;
    d.altos = {{1, 44.63}, {2, 11.81}, {3, 29.53}, {5, 11.16}, {6, 12.75}, {7, 12.75}, {14, 12.75}, {15, 12.75}, {18, 12.75},
               {17, 14.7}, {46, 13.46}};
    for (int f = 19; f <= 31; ++f) d.altos.push_back({f, 12.47});
    for (int f : {44, 45, 47, 48, 49}) d.altos.push_back({f, 12.47});
    d.tamano = 9;
    const QMap<QPair<int, int>, const char*> etiquetas = {
        {{8, 2}, "Cliente:"},        {{8, 11}, "Emisión:"},  {{9, 2}, "Dirección:"},   {{9, 11}, "Vence:"},
        {{10, 11}, "Crédito:"},      {{11, 2}, "Estado:"},   {{11, 5}, "Ciudad:"},     {{12, 2}, "Envío:"},
        {{14, 2}, "Rif:"},           {{14, 4}, "Teléfono:"}, {{14, 9}, "Chofer:"},     {{15, 2}, "Código:"},
        {{15, 4}, "Vendedor:"},      {{17, 2}, "Código"},    {{17, 3}, "Descripción"}, {{17, 6}, "Cajas"},
        {{17, 7}, "Cant."},          {{17, 8}, "UMed"},      {{17, 9}, "Precio"},      {{17, 10}, "% DCTO"},
        {{17, 11}, "Monto Renglón"}, {{17, 12}, "ALIC."},    {{17, 13}, "Neto"},       {{43, 2}, "Observaciones:"},
        {{43, 9}, "Sub Total:"},     {{44, 9}, "Exento:"},   {{45, 9}, "Descuento:"},  {{45, 12}, "IVA:"},
        {{46, 9}, "Base Imponible:"}, {{46, 11}, "TOTAL:"},
    };
    for (auto it = etiquetas.begin(); it != etiquetas.end(); ++it)
        d.fijas.push_back({.columna = it.key().second, .fila = it.key().first, .texto = QString::fromUtf8(it.value()), .negrita = true,
                           .por_tasa = it.key() == QPair<int, int>{45, 12}});  // "IVA:", on each tax line
    d.uniones = {Rango{4, 14, 5, 14}, Rango{4, 15, 5, 15}, Rango{11, 46, 12, 46}, Rango{3, 17, 5, 17}, Rango{3, 12, 10, 13},
                 Rango{9, 15, 10, 15}};
    d.celdas = {
        {.columna = 11, .fila = 5, .valor = "titulo_11", .negrita = true, .tamano = 13, .fuente = "Sans Serif Condensed"},
        {.columna = 10, .fila = 5, .valor = "titulo_10", .negrita = true, .tamano = 13, .fuente = "Sans Serif Condensed", .si = "titulo_10",
         .salvo = "titulo_debito"},
        // A debit note's title keeps the cell's font, unless the type's delivery-note or credit-note
        // title gave it the condensed one first.
        {.columna = 10, .fila = 5, .valor = "titulo_10", .negrita = true, .tamano = 13, .si = "titulo_debito"},
        {.columna = 3, .fila = 8, .valor = "razonsocial", .columnas = 8, .tamano = 10, .multilinea = true},
        {.columna = 12, .fila = 8, .valor = "fecha_emision", .formato = kFecha, .tamano = 10},
        {.columna = 3, .fila = 9, .valor = "direccion", .columnas = 8, .filas = 2, .tamano = 10, .ajustar = true},
        {.columna = 12, .fila = 9, .valor = "fecha_vence", .formato = kFecha, .salvo = "nota"},
        {.columna = 3, .fila = 11, .valor = "estado_nombre", .si = "estado_nombre"},
        {.columna = 6, .fila = 11, .valor = "ciudad_nombre", .si = "ciudad_nombre"},
        {.columna = 12, .fila = 10, .valor = "dias_credito", .salvo = "nota"},
        {.columna = 3, .fila = 12, .valor = "dircobro", .columnas = 8, .filas = 2, .tamano = 10, .ajustar = true},
        {.columna = 3, .fila = 14, .valor = "cliente_rif", .tamano = 10.25, .alineacion = AlineacionH::Izquierda},
        {.columna = 6, .fila = 14, .valor = "tel1", .tamano = 10.25},
        {.columna = 10, .fila = 14, .valor = "chofer", .tamano = 10.25},
        {.columna = 3, .fila = 15, .valor = "idcli"},
        {.columna = 9, .fila = 15, .valor = "vendedor_texto", .columnas = 5, .tamano = 10.25, .si = "vendedor_texto"},
        {.columna = 2, .fila = 44, .valor = "comentarios", .tamano = 10},
        {.columna = 10, .fila = 43, .valor = "bruto", .formato = kMonto, .alineacion = kDer},
        {.columna = 10, .fila = 44, .valor = "texcenta", .formato = kMonto, .alineacion = kDer},
        {.columna = 5, .fila = 45, .texto = "Descuento(", .valor = "porc_dcto", .formato = kMonto, .sufijo = "%):", .columnas = 2,
         .negrita = true, .tamano = 10, .si = "hay_porc_dcto"},
        {.columna = 10, .fila = 45, .valor = "descuento_neg", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 10, .fila = 46, .valor = "subtotal", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 11, .fila = 45, .valor = "iva_tasa", .formato = kMonto, .sufijo = "%", .negrita = true, .alineacion = kDer,
         .por_tasa = true},
        {.columna = 13, .fila = 45, .valor = "tiva", .formato = kMonto, .tamano = 10, .alineacion = kDer, .por_tasa = true},
        {.columna = 13, .fila = 46, .valor = "total", .formato = kMonto, .negrita = true, .tamano = 10, .alineacion = kDer},
        {.columna = 2, .fila = 47, .valor = "total_letras", .negrita = true},
    };
    d.detalle_desde = 18;
    d.detalle_hasta = 42;
    d.alto_renglon = 11.5;
    d.alto_renglon_resto = true;
    d.renglon = {
        {.columna = 2, .valor = "codart", .tamano = 10},
        {.columna = 3, .valor = "desc_exento", .columnas = 3, .tamano = 10, .ajustar = true},
        {.columna = 6, .valor = "cant_pre", .formato = kMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 7, .valor = "cantidad", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 8, .valor = "des_uni", .tamano = 9.25},
        {.columna = 9, .valor = "precio", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 10, .valor = "dcto", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 11, .valor = "monto_dcto", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 12, .valor = "porc_iva", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 13, .valor = "neto", .formato = kMonto, .tamano = 10, .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Colapsa;
    d.alto_detalle_fijo = 11.5;
    d.alto_nominal = 11.5;
    d.colapsa_uno_mas = true;
    d.fila_documentos_afectados = 2;
    d.calcular = [](DocumentoFactura& doc) {
        ValoresFactura& v = doc.cabecera;
        const QString tipo = txt(v, "tipo_doc");
        const QString numero = texto_celda_factura(v.value(QStringLiteral("numero")), FormatoCelda::MascaraFactura);
        QString t10, t11;
        bool en_10 = false;
        if (tipo.startsWith(QLatin1Char('F'))) t11 = QStringLiteral("FACTURA: ");
        else if (tipo.startsWith(QLatin1Char('P'))) t11 = QStringLiteral("PEDIDO: ");
        else if (tipo.startsWith(QLatin1Char('N'))) t10 = QStringLiteral("NOTA DE ENTREGA: "), en_10 = true;
        if (valor_cierto(v.value(QStringLiteral("nota_credito")))) t10 = QStringLiteral("NOTA DE CRÉDITO: "), t11.clear(), en_10 = true;
        const bool condensado = en_10;  // the delivery-note or credit-note title set the condensed font
        if (valor_cierto(v.value(QStringLiteral("nota_debito")))) t10 = QStringLiteral("NOTA DE DÉBITO: "), t11.clear(), en_10 = true;
        pon(v, "titulo_debito", valor_cierto(v.value(QStringLiteral("nota_debito"))) && !condensado);
        if (en_10) t10 += numero;
        else t11 += numero;
        pon(v, "titulo_10", t10);
        pon(v, "titulo_11", t11);
        const QVariant edo = v.value(QStringLiteral("cod_edo")), ciu = v.value(QStringLiteral("cod_ciu"));
        pon(v, "estado_nombre", edo.isNull() ? QString() : buscar_descripcion_por_id(edo.toInt(), QStringLiteral("estado")));
        pon(v, "ciudad_nombre", ciu.isNull() ? QString() : buscar_descripcion_por_id(ciu.toInt(), QStringLiteral("ciudad")));
        bool ok = false;
        const int vend = id_trabajador(v, "vendedor", &ok);
        if (!v.value(QStringLiteral("vendedor")).isNull())
            pon(v, "vendedor_texto", txt(v, "vendedor") + QLatin1Char(' ') + (ok ? describir_trabajador(vend, 0) : QString()));
    };
    // The title's row takes its own height with the document.
    d.escribir = [](Hoja& h, const DisenoFactura&, const DocumentoFactura&, int) { h.set_alto_fila(5, 15); };
    return d;
}

// ------------------------------------------------------------------ sheet with Bs. and USD totals
DisenoFactura bs_usd() {
    DisenoFactura d = rejilla("bs_usd", "fpBsUsd", 9, 57, {4.58, 10.83, 14.25, 13.5, 5.37, 12.25, 5.5, 11.58, 13.0});
    d.alto_fila = 10.5;
    d.altos = {{1, 22.31}, {2, 11.81}, {3, 35.44}, {5, 13.13}, {6, 2.63}, {7, 1.31}, {23, 12.75}, {24, 12.47}, {48, 12.47},
               {49, 2.63},  {50, 1.97},  {51, 2.63},  {57, 10.8}};
    for (int f = 29; f <= 45; ++f) d.altos.push_back({f, 12.47});
    d.tamano = 8.4;
    d.uniones = {Rango{3, 8, 7, 8}, Rango{3, 9, 7, 10}, Rango{3, 14, 4, 14}, Rango{3, 16, 6, 16}, Rango{3, 18, 6, 18},
                 Rango{2, 52, 6, 52}, Rango{2, 53, 6, 53}, Rango{2, 54, 6, 54}, Rango{1, 55, 6, 55}, Rango{1, 57, 6, 57}};
    for (int f = 52; f <= 57; ++f) d.uniones.push_back(Rango{7, f, 8, f});
    auto fija = [&d](int fila, int columna, const char* texto, bool negrita = true, double tamano = 0) {
        d.fijas.push_back({.columna = columna, .fila = fila, .texto = QString::fromUtf8(texto), .negrita = negrita, .tamano = tamano});
    };
    fija(8, 2, "CLIENTE:");
    fija(8, 8, "FECHA:");
    fija(9, 2, "DIRECCIÓN:");
    fija(9, 8, "VENCE:");
    fija(10, 8, "RIF:");
    fija(11, 2, "TELÉFONO:");
    fija(11, 8, "VENDEDOR:");
    fija(12, 2, "NRO ORDEN:");
    fija(13, 2, "CHOFER:");
    fija(14, 2, "VEHÍCULO:");
    fija(16, 2, "Código", false, 9.6);
    fija(16, 3, "Descripción", false, 9.6);
    fija(16, 7, "Cant.", false, 9.6);
    fija(16, 8, "Precio Unitario", false, 9.6);
    fija(16, 9, "Monto", false, 9.6);
    fija(52, 7, "Descuentos Bs.", false);
    fija(53, 7, "Total Exento Bs.", false);
    fija(54, 7, "Sub-Total Bs.", false);
    fija(55, 7, "IVA     12% ", false);
    fija(56, 7, "TOTAL  Bs.", true, 9.6);
    // Columns 4 to 6 of the client's rows (within the name's and the address's spans too).
    fuente_diseno(d, Rango{4, 8, 6, 9}, 9.6);
    fuente_diseno(d, Rango{4, 10, 6, 12}, 9.6, false, true);
    d.fijas.push_back({.columna = 1, .fila = 57, .tamano = 6.6});  // the account text
    d.bordes = {{.rango = Rango{2, 51, 9, 51}, .estilo = EstiloBorde::Fino, .solo_abajo = true, .color = kBordeInactivo},
                {.rango = Rango{2, 57, 6, 57}, .estilo = EstiloBorde::Fino, .solo_abajo = true, .color = kBordeInactivo},
                {.rango = Rango{9, 57, 9, 57}, .estilo = EstiloBorde::Fino, .solo_abajo = true, .color = kBordeInactivo}};
    encabezado_punteado(d, Rango{2, 16, 9, 16}, kBordeInactivo);
    d.celdas = {
        {.columna = 8, .fila = 5, .valor = "titulo", .columnas = 2, .negrita = true, .tamano = 11, .alineacion = kCen},
        {.columna = 3, .fila = 8, .valor = "razonsocial", .tamano = 10},
        {.columna = 9, .fila = 8, .valor = "fecha_emision", .formato = kFecha, .negrita = true},
        // Wrapped within its two rows, which keep their height.
        {.columna = 3, .fila = 9, .valor = "direccion", .tamano = 10, .cursiva = true, .multilinea = true},
        {.columna = 9, .fila = 9, .valor = "fecha_vence", .formato = kFecha, .negrita = true},
        {.columna = 9, .fila = 10, .valor = "cliente_rif", .tamano = 10},
        {.columna = 3, .fila = 11, .valor = "tel1", .tamano = 10},
        {.columna = 9, .fila = 11, .valor = "vendedor_texto", .si = "vendedor_texto"},
        {.columna = 3, .fila = 12, .valor = "nro_orden", .tamano = 10},
        {.columna = 8, .fila = 12, .texto = "Factura Original ", .valor = "numeroa", .columnas = 2, .negrita = true, .tamano = 11,
         .alineacion = kCen, .si = "nota"},
        {.columna = 3, .fila = 13, .valor = "chofer_texto", .columnas = 6, .si = "chofer_texto"},
        {.columna = 3, .fila = 14, .valor = "vehiculo", .columnas = 6},
        // The installation's bank accounts.
        {.columna = 2, .fila = 52, .valor = "nota_pago1", .negrita = true},
        {.columna = 2, .fila = 53, .valor = "nota_pago2", .negrita = true},
        {.columna = 2, .fila = 54, .valor = "nota_pago3", .negrita = true},
        {.columna = 7, .fila = 52, .valor = "etiqueta_descuento", .columnas = 2},
        // The discount as a number, shown with the design's two decimals.
        {.columna = 9, .fila = 52, .valor = "descuento", .formato = FormatoCelda::Cifra, .tamano = 9, .alineacion = kDer, .decimales = 2},
        {.columna = 7, .fila = 53, .texto = "Total Exento ", .valor = "moneda", .columnas = 2},
        {.columna = 9, .fila = 53, .valor = "texcenta", .formato = kCifraMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 7, .fila = 54, .texto = "Base Imponible ", .valor = "moneda", .columnas = 2},
        {.columna = 9, .fila = 54, .valor = "subtotal", .formato = kCifraMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 7, .fila = 55, .valor = "etiqueta_iva", .columnas = 2, .por_tasa = true},
        // The stored IVA, so that the printed amounts add up to the printed total.
        {.columna = 9, .fila = 55, .valor = "tiva", .formato = kCifraMonto, .tamano = 9, .fuente = "Arial", .alineacion = kDer,
         .por_tasa = true},
        {.columna = 7, .fila = 56, .texto = "TOTAL  ", .valor = "moneda", .columnas = 2, .negrita = true, .tamano = 9.6},
        {.columna = 9, .fila = 56, .valor = "total", .formato = kCifraMonto, .negrita = true, .tamano = 9, .alineacion = kDer},
    };
    for (auto& c : bloque_bolivares(37, 2, 5, TasaBloqueBolivares::Tasa)) d.celdas.push_back(c);
    d.cuenta_bancaria = true;
    d.alto_fila1 = QStringLiteral("RowBP");
    d.detalle_desde = 17;
    d.detalle_hasta = 48;
    d.reserva_detalle = 12;  // rows 37 to 48 hold the bolívar block
    d.reserva_si = QStringLiteral("en_dolares");
    d.renglon = {
        {.columna = 2, .valor = "codart", .tamano = 9, .fuente = "Arial"},
        {.columna = 3, .valor = "desc_art", .columnas = 4, .tamano = 8, .fuente = "Arial", .alineacion = AlineacionH::Izquierda,
         .unir_si_mayor = 56},
        {.columna = 7, .valor = "cantidad", .formato = kCifraMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
        {.columna = 8, .valor = "precio", .formato = kCifraMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
        {.columna = 9, .valor = "monto", .formato = kCifraMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Colapsa;
    d.suma_desde = 16;
    d.alto_desde = 14;  // the show step counts rows 14 and 15 too
    d.colapsa_uno_mas = true;
    d.calcular = [](DocumentoFactura& doc) {
        ValoresFactura& v = doc.cabecera;
        QString titulo;
        if (valor_cierto(v.value(QStringLiteral("nota_credito")))) titulo = QStringLiteral("Nota de Crédito ");
        else if (valor_cierto(v.value(QStringLiteral("nota_debito")))) titulo = QStringLiteral("Nota de Débito ");
        else if (valor_cierto(v.value(QStringLiteral("fiscal_no_nota")))) titulo = QStringLiteral("Factura ");
        else titulo = QStringLiteral("Nota de Entrega ");
        pon(v, "titulo", titulo + texto_celda_factura(v.value(QStringLiteral("numero")), FormatoCelda::Numero6));
        const QString moneda = txt(v, "moneda");
        pon(v, "etiqueta_descuento",
            valor_cierto(v.value(QStringLiteral("hay_porc_dcto")))
                ? QStringLiteral("Descuentos (") + texto_celda_factura(v.value(QStringLiteral("porc_dcto")), FormatoCelda::Plano) +
                      (valor_cierto(v.value(QStringLiteral("en_dolares"))) ? QStringLiteral("%) USD:") : QStringLiteral("%) Bs:"))
                : QStringLiteral("Descuentos ") + moneda);
        bool ok = false;
        const int vend = id_trabajador(v, "vendedor", &ok);
        if (!v.value(QStringLiteral("vendedor")).isNull()) pon(v, "vendedor_texto", describir_trabajador(vend, 0));
        const int inst = id_trabajador(v, "instalador", &ok);
        if (!v.value(QStringLiteral("instalador")).isNull()) pon(v, "chofer_texto", describir_trabajador(inst, 1));
        const auto etiqueta_iva = [&moneda](ValoresFactura& x) {
            pon(x, "etiqueta_iva", QStringLiteral("IVA ") + texto_celda_factura(x.value(QStringLiteral("iva_tasa")), FormatoCelda::Monto) +
                                       QStringLiteral("% ") + moneda);
        };
        etiqueta_iva(v);
        for (ValoresFactura& t : doc.tasas) etiqueta_iva(t);
        pon(v, "vehiculo", txt(v, "dirigido") + QLatin1Char(' ') + txt(v, "vigencia"));
        nota_pago_instalacion(v);
    };
    return d;
}

// ------------------------------------------------------------------ sheet with the BCV rate
DisenoFactura tasa_bcv() {
    DisenoFactura d = rejilla("tasa_bcv", "fpFacturaTasaBcv", 8, 29, {2.75, 12.75, 15.83, 9.75, 16, 8.33, 13, 15.25});
    d.ancho = 12585;
    d.altos = {{1, 0.66}, {3, 12.75}, {4, 24.28}, {5, 12.75}, {6, 0.66}, {21, 0}, {22, 0}};
    d.tamano = 11.25;
    const auto izq = AlineacionH::Izquierda;
    cabecera_direccion_fiscal(d, 7, 14, 15);
    etiqueta_negrita(d, 15, 2, "Descripción", izq);
    etiqueta_negrita(d, 24, 2, "EN CUMPLIMIENTO A LA PA SNAT/2022/000013 PUBLICADO", izq, 9.75);
    etiqueta_negrita(d, 24, 7, "TOTAL EXENTO:", kDer);
    etiqueta_negrita(d, 25, 2, "EN G.O NRO. 42.339 DE FECHA 17-03-2022. SE REALIZA LA", izq, 9.75);
    etiqueta_negrita(d, 25, 7, "BASE IMPONIBLE:", kDer);
    etiqueta_negrita(d, 26, 2, "PERCEPCIÓN DEL 3% DE IGTF POR PAGO EN DIVISAS", izq, 9.75);
    etiqueta_negrita(d, 26, 7, "IVA 12 %", kDer);
    etiqueta_negrita(d, 27, 7, "IGFT 3%", kDer);
    etiqueta_negrita(d, 29, 7, "TOTAL $:", kDer);
    d.fijas.push_back({.columna = 5, .fila = 28, .texto = "TOTAL A PAGAR Bs:", .columnas = 3, .negrita = true, .alineacion = kDer});
    d.bordes = {{.rango = Rango{2, 15, 8, 15}, .estilo = EstiloBorde::Fino, .color = kGrisClaro},
                {.rango = Rango{1, 23, 8, 23}, .estilo = EstiloBorde::Fino, .solo_abajo = true}};
    d.celdas.insert(d.celdas.end(), {
        {.columna = 3, .fila = 11, .valor = "direccion1", .columnas = 6, .tamano = 8},
        {.columna = 3, .fila = 12, .valor = "direccion2", .columnas = 6, .tamano = 8},
        {.columna = 2, .fila = 14, .texto = "CONDICIÓN:", .negrita = true},
        {.columna = 2, .fila = 23, .valor = "nota_linea", .negrita = true, .si = "nota"},
        {.columna = 8, .fila = 24, .valor = "texcenta", .formato = kMonto, .alineacion = kDer},
        {.columna = 8, .fila = 25, .valor = "subtotal", .formato = kMonto, .alineacion = kDer},
        // The rate and the IVA at 12 % for a document under the reduction decree (rates 7 and 9).
        {.columna = 7, .fila = 26, .texto = "IVA ", .valor = "iva_tasa_decreto", .formato = kMonto, .sufijo = "%", .negrita = true,
         .alineacion = kDer, .por_tasa = true},
        {.columna = 8, .fila = 26, .valor = "tiva_tmp", .formato = kMonto, .alineacion = kDer, .por_tasa = true},
        {.columna = 8, .fila = 27, .valor = "igtf_documento", .formato = kMonto, .alineacion = kDer},
        {.columna = 8, .fila = 28, .valor = "total_con_igtf", .formato = kMonto, .alineacion = kDer},
        {.columna = 8, .fila = 29, .valor = "total_dolares", .alineacion = kDer},
        {.columna = 2, .fila = 29, .texto = "Tasa BCV ", .valor = "factor", .formato = kMonto, .negrita = true, .si = "en_dolares"},
    });
    d.detalle_desde = 16;
    d.detalle_hasta = 22;
    d.renglon = {
        {.columna = 2, .valor = "desc_e", .columnas = 4, .ajustar = true},
        {.columna = 6, .valor = "cantidad", .formato = kMonto, .alineacion = kDer},
        {.columna = 7, .valor = "precio", .formato = kMonto, .alineacion = kDer},
        {.columna = 8, .valor = "monto", .formato = kMonto, .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Colapsa;
    d.alto_detalle_fijo = 12.75;
    d.colapsa_uno_mas = true;
    d.calcular = [](DocumentoFactura& doc) {
        ValoresFactura& v = doc.cabecera;
        cortar_direccion(v, 80, "direccion1", "direccion2");
        const double factor = v.value(QStringLiteral("factor")).toDouble();
        pon(v, "total_dolares", factor > 0 ? texto_celda_factura(v.value(QStringLiteral("total_con_igtf")).toDouble() / factor, FormatoCelda::Monto)
                                           : QStringLiteral("0,00"));
        if (valor_cierto(v.value(QStringLiteral("nota"))))
            pon(v, "nota_linea", QStringLiteral("Nota de Crédito aplicada a la factura ") + txt(v, "numeroa") + QStringLiteral(" de fecha ") +
                                     texto_celda_factura(v.value(QStringLiteral("afectado_fecha")), FormatoCelda::Fecha));
        for (auto& l : doc.lineas)
            l.insert(QStringLiteral("desc_e"), l.value(QStringLiteral("tipo_iva")).toString() == QLatin1String("E")
                                                   ? l.value(QStringLiteral("desc_art")).toString() + QStringLiteral(" (E)")
                                                   : l.value(QStringLiteral("desc_art")).toString());
    };
    return d;
}

}  // namespace morvel::disenos_factura_internos
