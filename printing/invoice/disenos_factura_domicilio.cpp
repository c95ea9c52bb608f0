// The invoice sheets with the fiscal-address labels.
#include "printing/invoice/disenos_factura_internos.h"

namespace morvel::disenos_factura_internos {

// ------------------------------------------------------------------ sheet with fiscal-address labels in Times New Roman
DisenoFactura domicilio_times() {
    DisenoFactura d = rejilla("domicilio_times", "fpDomicilioTimes", 86, 32, std::vector<double>(86, 1));
    d.fuente = QStringLiteral("MS Sans Serif");
    d.tamano = 7.8;
    etiquetas_domicilio(d, 5, 62, true);
    etiqueta_domicilio(d, 22, 57, 17, "DESCUENTOS:");
    etiqueta_domicilio(d, 23, 57, 17, "SUB TOTAL EXENTO:");
    etiqueta_domicilio(d, 24, 57, 17, "AJUSTES:");
    etiqueta_domicilio(d, 25, 57, 17, "BASE IMPONIBLE:");
    etiqueta_domicilio(d, 26, 57, 3, "IVA");
    d.fijas.back().por_tasa = true;  // on each tax line
    etiqueta_domicilio(d, 27, 57, 17, "MONTO TOTAL A PAGAR:");
    d.fijas.push_back({.columna = 1, .fila = 32, .texto = "."});
    const QString times = QStringLiteral("Times New Roman");
    const auto izq = AlineacionH::Izquierda;
    auto monto = [&times](int fila, const char* valor) {
        return CeldaFactura{.columna = 75, .fila = fila, .valor = QLatin1String(valor), .formato = kMonto, .columnas = 9, .tamano = 8,
                            .fuente = times, .alineacion = kDer};
    };
    celdas_domicilio(d, 5, izq, 18, 10);
    d.celdas.insert(d.celdas.end(), {
        monto(22, "descuento"),
        monto(23, "texcenta"),
        monto(24, "cero"),
        {.columna = 60, .fila = 26, .valor = "iva_tasa", .formato = FormatoCelda::Plano, .sufijo = " % SOBRE B/IMP:", .columnas = 14,
         .negrita = true, .alineacion = izq, .por_tasa = true},
        monto(25, "subtotal"),
        por_tasa(monto(26, "tiva")),
        monto(27, "total"),
    });
    d.detalle_desde = 13;
    d.detalle_hasta = 21;
    d.renglon = {
        {.columna = 1, .valor = "cantidad", .formato = kMonto, .columnas = 6, .tamano = 8, .fuente = times, .alineacion = kDer},
        {.columna = 9, .valor = "codart", .columnas = 13, .tamano = 8, .fuente = times, .alineacion = izq},
        // Wrapped within the row's own height.
        {.columna = 23, .valor = "desc_art", .columnas = 40, .tamano = 8, .fuente = times, .alineacion = izq, .multilinea = true},
        {.columna = 66, .valor = "precio", .formato = kMonto, .columnas = 9, .tamano = 8, .fuente = times, .alineacion = kDer},
        {.columna = 75, .valor = "monto", .formato = kMonto, .columnas = 9, .tamano = 8, .fuente = times, .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Fijo;
    d.calcular = valores_domicilio;
    return d;
}

// ------------------------------------------------------------------ sheet with fiscal-address labels and note titles
DisenoFactura domicilio_notas() {
    DisenoFactura d = rejilla("domicilio_notas", "fpDomicilioNotas", 86, 32, std::vector<double>(86, 1));
    d.valor_total_reporte3 = QStringLiteral("tiva_tmp");
    d.altos = {{1, 0}};
    d.tamano = 8.4;
    const auto izq = AlineacionH::Izquierda;
    // The number's label follows the document type: a note's label replaces the invoice's, the
    // debit note's written last.
    etiquetas_domicilio(d, 8, 53, true);
    for (const auto& [si, texto] : {std::pair{"nota_credito", "Nota de Crédito:"}, std::pair{"nota_debito", "Nota de Débito:"}}) {
        etiqueta_domicilio(d, 8, 62, 13, texto);
        d.fijas.back().si = QLatin1String(si);
    }
    etiqueta_domicilio(d, 22, 53, 17, "SUB TOTAL:");
    etiqueta_domicilio(d, 23, 53, 17, "TOTAL EXENTO:");
    etiqueta_domicilio(d, 24, 53, 17, "DESCUENTO:");
    etiqueta_domicilio(d, 25, 53, 17, "BASE IMPONIBLE:");
    etiqueta_domicilio(d, 26, 53, 3, "IVA");  // the fill writes the rate's label over it
    etiqueta_domicilio(d, 28, 53, 17, "MONTO TOTAL A PAGAR:");
    d.fijas.push_back({.columna = 1, .fila = 32, .texto = QStringLiteral(".")});
    auto monto = [](int fila, const char* valor) {
        return CeldaFactura{.columna = 73, .fila = fila, .valor = QLatin1String(valor), .formato = kMonto, .columnas = 11, .tamano = 10,
                            .alineacion = kDer};
    };
    celdas_domicilio(d, 8, AlineacionH::General, 17, 13);
    d.celdas.insert(d.celdas.end(), {
        monto(22, "descuento_mas_base"),
        monto(23, "texcenta"),
        monto(24, "descuento_neg"),
        monto(25, "subtotal"),
        {.columna = 53, .fila = 26, .texto = "IVA ", .valor = "iva_tasa_decreto", .formato = FormatoCelda::Plano, .sufijo = " % SOBRE B/IMP:",
         .columnas = 14, .negrita = true, .alineacion = izq, .por_tasa = true},
        por_tasa(monto(26, "tiva_tmp")),
        {.columna = 47, .fila = 27, .texto = "REBAJA DE IVA (", .valor = "piva_dscto", .formato = FormatoCelda::Plano,
         .sufijo = " %) DECRETO 3085:", .columnas = 22, .negrita = true, .alineacion = izq},
        monto(27, "tiva_dscto"),
        monto(28, "total"),
    });
    d.detalle_desde = 16;
    d.detalle_hasta = 21;
    d.renglon = {
        {.columna = 1, .valor = "cantidad", .formato = kMonto, .columnas = 6, .tamano = 10, .alineacion = kDer},
        {.columna = 9, .valor = "codart", .columnas = 13, .tamano = 10},
        {.columna = 23, .valor = "desc_art", .columnas = 30, .tamano = 10, .multilinea = true},
        {.columna = 60, .valor = "precio", .formato = kMonto, .columnas = 9, .tamano = 10, .alineacion = kDer},
        {.columna = 73, .valor = "monto", .formato = kMonto, .columnas = 11, .tamano = 10, .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Fijo;
    d.calcular = [](DocumentoFactura& doc) {
        ValoresFactura& v = doc.cabecera;
        pon(v, "descuento_mas_base", v.value(QStringLiteral("descuento")).toDouble() + v.value(QStringLiteral("subtotal")).toDouble());
        codigos_domicilio(v);
    };
    return d;
}

// ------------------------------------------------------------------ sheet with fiscal-address labels and adjustments
DisenoFactura domicilio_ajustes() {
    DisenoFactura d = rejilla("domicilio_ajustes", "fpDomicilioAjustes", 86, 32, std::vector<double>(86, 1));
    d.valor_total_reporte3 = QStringLiteral("tiva_tmp");
    d.altos = {{4, 0}, {5, 0}, {6, 0}, {7, 0}};
    d.tamano = 7.8;
    const auto izq = AlineacionH::Izquierda;
    etiquetas_domicilio(d, 9, 62, true);
    etiqueta_domicilio(d, 25, 50, 15, "SUB TOTAL EXENTO:");
    etiqueta_domicilio(d, 26, 50, 15, "AJUSTES:");
    etiqueta_domicilio(d, 27, 50, 15, "BASE IMPONIBLE:");
    etiqueta_domicilio(d, 30, 50, 15, "MONTO TOTAL A PAGAR:");
    // Three rows below the form's last one: the sheet grows to hold it, and the page runs on to it.
    d.fijas.push_back({.columna = 1, .fila = 35, .texto = QStringLiteral(".")});
    auto monto = [](int fila, int columna, int columnas, double tamano, const char* valor) {
        return CeldaFactura{.columna = columna, .fila = fila, .valor = QLatin1String(valor), .formato = kMonto, .columnas = columnas,
                            .tamano = tamano, .fuente = QStringLiteral("Arial"), .alineacion = kDer};
    };
    celdas_domicilio(d, 9, izq, 18, 10);
    d.celdas.insert(d.celdas.end(), {
        monto(25, 75, 9, 8, "texcenta"),
        monto(26, 75, 9, 8, "cero"),
        {.columna = 50, .fila = 28, .texto = "IVA ", .valor = "iva_tasa_decreto", .formato = kMonto, .sufijo = "% SOBRE B/IMP:", .columnas = 16,
         .negrita = true, .alineacion = izq, .por_tasa = true},
        monto(27, 73, 11, 10, "subtotal"),
        por_tasa(monto(28, 73, 11, 10, "tiva_tmp")),
        {.columna = 50, .fila = 29, .texto = "REBAJA DE IVA (", .valor = "piva_dscto", .formato = FormatoCelda::Plano,
         .sufijo = " %) DECRETO 3085:", .columnas = 23, .negrita = true, .alineacion = izq},
        monto(29, 73, 11, 10, "tiva_dscto"),
        monto(30, 73, 11, 10, "total"),
    });
    d.detalle_desde = 17;
    d.detalle_hasta = 24;
    d.renglon = {
        {.columna = 1, .valor = "cantidad", .formato = kMonto, .columnas = 6, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
        {.columna = 9, .valor = "codart", .columnas = 13, .tamano = 10, .fuente = "Arial", .alineacion = izq},
        // Wrapped within the row's own height.
        {.columna = 23, .valor = "desc_art", .columnas = 35, .tamano = 10, .fuente = "Arial", .alineacion = izq, .multilinea = true},
        {.columna = 61, .valor = "precio", .formato = kMonto, .columnas = 11, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
        {.columna = 73, .valor = "monto", .formato = kMonto, .columnas = 11, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Fijo;
    d.calcular = valores_domicilio;
    return d;
}

}  // namespace morvel::disenos_factura_internos
