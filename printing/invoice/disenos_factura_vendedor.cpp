// The invoice sheets titled with the seller: the delivery order with units and receipt line, the
// sheet with state, city and shipping address, and the one with the seller line.
#include "printing/invoice/disenos_factura_internos.h"

#include "core/ajustes_empresa.h"

namespace morvel::disenos_factura_internos {

// ------------------------------------------------------------------ delivery order with units and receipt line
DisenoFactura unidades_recibi() {
    DisenoFactura d = rejilla("unidades_recibi", "fpFacturaUnidadesRecibi", 10, 37, {4, 9.33, 20.75, 9.75, 6, 6, 21.75, 6, 9.5, 3});
    d.ancho = 12585;
    d.altos = {{1, 82.38}, {6, 10.5}, {13, 0}, {14, 12.73}};
    d.tamano = 11.25;
    d.uniones = {Rango{5, 8, 6, 8}};
    // The labels in 10.5 points, a line of the table for each row of the sheet; the line headings
    // in 7.5.
    etiquetas_negritas(d, {
        {2, 2, "NOMBRE (S) APELLIDOS O RAZON SOCIAL"}, {2, 7, "ORDEN DE ENTREGA: "},
        {3, 7, "FECHA DE EMISION:  "},
        {4, 7, "ORDEN DE COMPRA: "},
        {5, 2, "CLIENTE:"}, {5, 7, "CODIGO DE PROVEEDOR :"},
        {6, 2, "RIF:"}, {6, 7, "ORDEN DE MTTO:."},
        {8, 2, "DIRECCIÓN:", 1, 11.25}, {8, 5, "ENTREGAR EN:", 1, 11.25},
    }, 10.5);
    etiquetas_negritas(d, {{14, 1, "ITEM"}, {14, 2, "CODIGO"}, {14, 3, "DESCRIPCION DEL ARTICULO"}, {14, 5, "UNIDAD DE MEDIDA"},
                           {14, 6, "PESO "}, {14, 7, "CARACTERISTICA"}, {14, 8, "CANTIDAD"}, {14, 9, "PRECIO"}}, 7.5);
    d.fijas.push_back({.columna = 10, .fila = 37, .texto = "."});
    tamano_filas(d, 2, 7, 10.5);
    d.celdas = {
        {.columna = 8, .fila = 2, .valor = "numero8", .tamano = 8},
        {.columna = 2, .fila = 3, .valor = "razonsocial", .columnas = 4, .filas = 2, .tamano = 8, .ajustar = true},
        {.columna = 8, .fila = 3, .valor = "fecha_emision", .formato = kFecha},
        {.columna = 8, .fila = 4, .valor = "nro_orden"},
        {.columna = 3, .fila = 5, .valor = "idcli"},
        {.columna = 8, .fila = 5, .valor = "nro_casa", .si = "proveedor_valido"},
        {.columna = 3, .fila = 6, .valor = "cliente_rif", .tamano = 8.25},
        {.columna = 3, .fila = 8, .valor = "direccion", .columnas = 2, .filas = 4, .tamano = 8, .ajustar = true},
        {.columna = 7, .fila = 8, .valor = "entregar_en", .columnas = 2, .filas = 4, .tamano = 8, .ajustar = true},
    };
    d.detalle_desde = 15;
    d.detalle_hasta = 37;
    d.renglon = {
        {.columna = 1, .valor = "item", .tamano = 8, .alineacion = kCen},
        {.columna = 2, .valor = "codart", .tamano = 8},
        {.columna = 3, .valor = "desc_art", .columnas = 2, .tamano = 8, .fuente = "Arial", .ajustar = true, .alto_mas = 0},
        {.columna = 5, .valor = "unidad_linea", .tamano = 6, .alineacion = kCen},
        {.columna = 7, .valor = "desc_art", .tamano = 8, .fuente = "Arial", .alineacion = kCen, .ajustar = true, .alto_mas = 0},
        {.columna = 8, .valor = "cantidad", .formato = kMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
        {.columna = 9, .valor = "precio", .formato = kMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Colapsa;
    d.colapsa_uno_mas = true;
    d.pie_movil = {
        {.columna = 3, .fila = -3, .texto = "RECIBI CONFORME"},
        {.columna = 3, .fila = 0, .texto = "___________________"},
        {.columna = 2, .fila = -2, .texto = "Números de cuenta bancaria a nombre de la empresa, a su disposición", .si = "empresa_cuenta"},
        {.columna = 2, .fila = -1, .valor = "empresa_cuenta", .si = "empresa_cuenta"},
    };
    d.pie_movil_filas = 4;
    d.calcular = [](DocumentoFactura& doc) {
        ValoresFactura& v = doc.cabecera;
        pon(v, "numero8", QStringLiteral("%1").arg(v.value(QStringLiteral("numero")).toLongLong(), 8, 10, QLatin1Char('0')));
        bool numerico = false;
        const double casa = txt(v, "nro_casa").trimmed().toDouble(&numerico);
        pon(v, "proveedor_valido", numerico && casa > 0);
        pon(v, "entregar_en", txt(v, "dircobro").trimmed().isEmpty() ? txt(v, "direccion") : txt(v, "dircobro"));
        pon(v, "empresa_cuenta", empresa().empresa_emp_cuenta);
    };
    return d;
}

// ------------------------------------------------------------------ sheet with state, city and shipping address
DisenoFactura envio_cheque() {
    DisenoFactura d = rejilla("envio_cheque", "fpFacturaEnvioCheque", 10, 53, {0.81, 16.75, 8.58, 5.37, 7.75, 12.5, 12.25, 5.62, 11.33, 11});
    d.totales_reporte_absolutos = true;
    d.alto_fila = 10.5;
    d.altos = {{1, 22.31}, {2, 11.81}, {3, 29.53}, {5, 15}, {6, 12.75}, {7, 12.75}, {12, 2.63}, {14, 12.75}};
    for (int f = 15; f <= 27; ++f) d.altos.push_back({f, 12.47});
    for (int f = 46; f <= 51; ++f) d.altos.push_back({f, 12.47});
    d.fuente = QStringLiteral("Lucida Sans");
    d.tamano = 10.5;
    d.alto_fila1 = QStringLiteral("Col1");
    d.uniones = {Rango{3, 13, 7, 13}, Rango{2, 41, 10, 41}, Rango{2, 43, 5, 48}};
    for (int f = 42; f <= 46; ++f) d.uniones.push_back(Rango{7, f, 8, f});
    for (int f = 42; f <= 48; ++f) d.uniones.push_back(Rango{9, f, 10, f});
    const auto izq = AlineacionH::Izquierda;
    cabecera_titulo_vendedor(d, 9, 11, 42, 7);
    etiqueta_negrita(d, 10, 2, "Estado:", izq);
    etiqueta_negrita(d, 10, 5, "Ciudad:", izq);
    etiqueta_negrita(d, 47, 8, "Total:", kDer, 12);
    d.bordes = {{.rango = Rango{2, 8, 8, 11}, .estilo = EstiloBorde::Puntos, .color = kGrisClaro},
                {.rango = Rango{9, 8, 10, 11}, .estilo = EstiloBorde::Fino, .color = kGrisClaro},
                {.rango = Rango{2, 42, 6, 48}, .estilo = EstiloBorde::Puntos, .color = kGrisClaro},
                {.rango = Rango{7, 42, 10, 48}, .estilo = EstiloBorde::Puntos, .color = kGrisClaro}};
    encabezado_punteado(d, Rango{2, 13, 10, 13});
    d.celdas.insert(d.celdas.end(), {
        {.columna = 3, .fila = 8, .valor = "razonsocial", .columnas = 6, .tamano = 9, .multilinea = true},
        {.columna = 3, .fila = 9, .valor = "direccion", .columnas = 6, .tamano = 7.5, .multilinea = true},
        {.columna = 3, .fila = 10, .valor = "estado_nombre", .si = "estado_nombre"},
        {.columna = 6, .fila = 10, .valor = "ciudad_nombre", .si = "ciudad_nombre"},
        {.columna = 7, .fila = 11, .valor = "vendedor_etiqueta", .negrita = true, .tamano = 9.25},
        // The document's own shipping address.
        {.columna = 2, .fila = 41, .texto = "Dirección de Envío: ", .valor = "direnvio", .columnas = 9, .tamano = 7, .ajustar = true,
         .si = "direnvio", .alto_mas = 0.5},
        {.columna = 2, .fila = 43, .valor = "comentarios", .columnas = 4, .filas = 6, .ajustar = true},
        {.columna = 9, .fila = 42, .valor = "bruto_abs", .formato = kMonto, .columnas = 2, .tamano = 9, .alineacion = kDer},
        {.columna = 9, .fila = 43, .valor = "exento_abs", .formato = kMonto, .columnas = 2, .alineacion = kDer},
        {.columna = 7, .fila = 44, .texto = "Descuento(", .valor = "porc_dcto", .formato = kMonto, .sufijo = "%):", .columnas = 2,
         .negrita = true, .tamano = 9, .alineacion = kDer, .si = "hay_porc_dcto"},
        {.columna = 9, .fila = 44, .valor = "descuento_abs_neg", .formato = kMonto, .columnas = 2, .tamano = 9, .alineacion = kDer},
        {.columna = 9, .fila = 45, .valor = "base_abs", .formato = kMonto, .columnas = 2, .tamano = 9, .alineacion = kDer},
        {.columna = 7, .fila = 46, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "% SOBRE B/IMP:", .columnas = 2,
         .negrita = true, .alineacion = kDer, .por_tasa = true},
        {.columna = 9, .fila = 46, .valor = "iva_abs", .formato = kMonto, .columnas = 2, .tamano = 9, .alineacion = kDer, .por_tasa = true},
        {.columna = 9, .fila = 47, .valor = "total_abs", .formato = kMonto, .columnas = 2, .negrita = true, .tamano = 9, .alineacion = kDer},
        // The payee and account notes, below the comments box.
        {.columna = 2, .fila = 50, .texto = "EMITIR CHEQUE Ó DEPOSITO A NOMBRE DE ", .valor = "empresa_razon_social", .negrita = true,
         .tamano = 8, .salvo = "nota"},
        {.columna = 2, .fila = 51, .valor = "empresa_cuenta", .negrita = true, .tamano = 8, .salvo = "nota"},
        {.columna = 2, .fila = 52, .valor = "empresa_terceros", .negrita = true, .tamano = 8, .salvo = "nota"},
    });
    detalle_titulo_vendedor(d, 40, "desc_art", 8);
    d.calcular = valores_titulo_vendedor;
    return d;
}

// ------------------------------------------------------------------ sheet with the seller line
DisenoFactura vendedor() {
    DisenoFactura d = rejilla("vendedor", "fpFacturaVendedor", 10, 51, {8.33, 12.25, 9.08, 5.37, 7.75, 12.5, 11.25, 4.87, 11.33, 12});
    d.totales_reporte_absolutos = true;
    d.alto_fila = 10.5;
    d.altos = {{1, 50.53}, {2, 11.81}, {3, 29.53}, {5, 15}, {6, 12.75}, {7, 12.75}, {11, 12}, {12, 14.25}, {14, 12.75}};
    for (int f = 15; f <= 26; ++f) d.altos.push_back({f, 12.47});
    for (int f = 44; f <= 49; ++f) d.altos.push_back({f, 12.47});
    d.fuente = QStringLiteral("Lucida Sans");
    d.tamano = 10.5;
    d.uniones = {Rango{3, 8, 8, 9}, Rango{3, 10, 8, 11}, Rango{7, 12, 10, 12}, Rango{3, 13, 7, 13}};
    cabecera_titulo_vendedor(d, 10, 12, 43, 6);
    etiqueta_negrita(d, 45, 9, "IVA:", kDer);
    etiqueta_negrita(d, 46, 9, "Total:", kDer);
    d.bordes = {{.rango = Rango{2, 8, 8, 12}, .estilo = EstiloBorde::Puntos, .color = kGrisClaro},
                {.rango = Rango{9, 8, 10, 12}, .estilo = EstiloBorde::Puntos, .color = kGrisClaro},
                {.rango = Rango{2, 43, 10, 46}, .estilo = EstiloBorde::Puntos, .color = kGrisClaro}};
    encabezado_punteado(d, Rango{2, 13, 10, 13});
    d.celdas.insert(d.celdas.end(), {
        {.columna = 3, .fila = 8, .valor = "razonsocial", .columnas = 6, .filas = 2, .tamano = 9, .ajustar = true},
        {.columna = 3, .fila = 10, .valor = "direccion", .columnas = 6, .filas = 2, .tamano = 7.5, .ajustar = true},
        {.columna = 7, .fila = 12, .valor = "vendedor_etiqueta", .columnas = 4, .negrita = true, .tamano = 9.25},
        {.columna = 2, .fila = 44, .valor = "comentarios"},
        {.columna = 7, .fila = 43, .valor = "bruto_abs", .formato = kMonto, .alineacion = kDer},
        {.columna = 7, .fila = 44, .valor = "exento_abs", .formato = kMonto, .alineacion = kDer},
        {.columna = 5, .fila = 45, .texto = "Descuento(", .valor = "porc_dcto", .formato = kMonto, .sufijo = "%):", .columnas = 2,
         .negrita = true, .tamano = 9, .alineacion = kDer, .si = "hay_porc_dcto"},
        {.columna = 7, .fila = 45, .valor = "descuento_abs_neg", .formato = kMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 7, .fila = 46, .valor = "base_abs", .formato = kMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 9, .fila = 45, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%:", .negrita = true, .alineacion = kDer,
         .por_tasa = true},
        {.columna = 10, .fila = 45, .valor = "iva_abs", .formato = kMonto, .tamano = 9, .alineacion = kDer, .por_tasa = true},
        {.columna = 10, .fila = 46, .valor = "total_abs", .formato = kMonto, .negrita = true, .tamano = 9, .alineacion = kDer},
        {.columna = 2, .fila = 47, .valor = "empresa_cuenta", .negrita = true, .salvo = "nota"},
        {.columna = 2, .fila = 48, .valor = "empresa_terceros", .negrita = true, .salvo = "nota"},
    });
    detalle_titulo_vendedor(d, 42, "desc_marca", 9);
    d.calcular = [](DocumentoFactura& doc) {
        valores_titulo_vendedor(doc);
        for (auto& l : doc.lineas)
            l.insert(QStringLiteral("desc_marca"), l.value(QStringLiteral("desc_art")).toString() + QStringLiteral("     ") +
                                                       (l.value(QStringLiteral("tipo_iva")).toString() == QLatin1String("E") ? QStringLiteral("(E)")
                                                                                                                             : QString()));
    };
    return d;
}

}  // namespace morvel::disenos_factura_internos
