// The builders and value fillers several invoice sheets share.
#include "printing/invoice/disenos_factura_internos.h"

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"

#include <cmath>

namespace morvel::disenos_factura_internos {

// Rows whose cells default to a size of their own: empty cells of that size come first among
// the design's cells, so that the labels and the values written there keep it.
void tamano_filas(DisenoFactura& d, int fila1, int fila2, double tamano) {
    std::vector<CeldaFactura> r;
    for (int f = fila1; f <= fila2; ++f)
        for (int c = 1; c <= d.columnas; ++c) r.push_back({.columna = c, .fila = f, .tamano = tamano});
    d.fijas.insert(d.fijas.begin(), r.begin(), r.end());
}

// A heading row with solid top, bottom and outer lines and dotted lines between its cells.
void encabezado_punteado(DisenoFactura& d, const Rango& r, const QColor& color) {
    d.bordes.push_back({.rango = r, .estilo = EstiloBorde::Puntos, .rejilla = true, .color = color});
    d.bordes.push_back({.rango = r, .estilo = EstiloBorde::Fino, .color = color});
}

// An address cut in two lines of at most 100 characters for the first.
void partir_direccion(ValoresFactura& v, const char* campo, const char* linea1, const char* linea2) {
    const QString s = txt(v, campo);
    if (s.trimmed().size() > 100) {
        const QString t = s.trimmed();
        pon(v, linea1, t.left(100));
        pon(v, linea2, t.mid(100));
    } else {
        pon(v, linea1, s);
        pon(v, linea2, QString());
    }
}

int id_trabajador(const ValoresFactura& v, const char* campo, bool* ok) {
    const QVariant x = v.value(QLatin1String(campo));
    *ok = false;
    if (x.isNull()) return 0;
    return x.toString().trimmed().toInt(ok);
}

// An address cut in two at the first blank beyond `limite` (or the last blank).
void cortar_direccion(ValoresFactura& v, int limite, const char* linea1, const char* linea2) {
    const QString s = txt(v, "direccion");
    if (s.size() > limite) {
        QString t = s;
        while (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
        const int p = buscar_posicion_corte(1, limite, t, QStringLiteral(" "));
        pon(v, linea1, t.left(p));
        pon(v, linea2, t.mid(p));
    } else {
        pon(v, linea1, s);
        pon(v, linea2, QString());
    }
}

// The installation's own payment note printed in the design (payee and bank accounts), one
// saved line each.
void nota_pago_instalacion(ValoresFactura& v) {
    for (int i = 1; i <= 3; ++i)
        v.insert(QStringLiteral("nota_pago%1").arg(i),
                 leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Factura"), QStringLiteral("NotaPago%1").arg(i), QString()).toString());
}

// The title of a note over a design's label: credit note, then debit note.
QString titulo_nota(const ValoresFactura& v, const QString& credito, const QString& debito, const QString& otro) {
    if (valor_cierto(v.value(QStringLiteral("nota_debito")))) return debito;
    if (valor_cierto(v.value(QStringLiteral("nota_credito")))) return credito;
    return otro;
}

// The header values of the two IGTF sheets: the title, the place, the payment condition, the
// IGTF legend and the short article codes.
void valores_cabecera_igtf(DocumentoFactura& doc) {
    ValoresFactura& v = doc.cabecera;
    QString titulo = QStringLiteral("Factura No. ");
    if (valor_cierto(v.value(QStringLiteral("nota_credito")))) titulo = QStringLiteral("Nota de Crédito No. ");
    else if (valor_cierto(v.value(QStringLiteral("nota_debito")))) titulo = QStringLiteral("Nota de Débito No. ");
    pon(v, "titulo", titulo + txt(v, "numero"));
    pon(v, "empresa_ciudad", empresa().empresa_ciudad);
    const bool contado = txt(v, "contado_texto") == QLatin1String("CONTADO");
    pon(v, "condicion", contado ? QStringLiteral("Contado") : QStringLiteral("Crédito"));
    pon(v, "vence_credito", contado ? QString() : texto_celda_factura(v.value(QStringLiteral("fecha_vence")), FormatoCelda::Fecha));
    pon(v, "leyenda_igtf", QStringLiteral("IGTF POR CARGO DE MONEDA EXTRANJERA 3% (USD ") +
                               texto_celda_factura(v.value(QStringLiteral("igtf_base")), FormatoCelda::Monto) + QStringLiteral(")  USD ") +
                               texto_celda_factura(v.value(QStringLiteral("igtf_documento")), FormatoCelda::Monto));
    for (auto& l : doc.lineas) {
        l.insert(QStringLiteral("codigo_corto"), l.value(QStringLiteral("codart")).toString().right(3).trimmed());
        l.insert(QStringLiteral("marca_exento"),
                 l.value(QStringLiteral("tipo_iva")).toString() == QLatin1String("E") ? QStringLiteral("(E)") : QString());
    }
}

// The values of the sheets titled by the type's first letter with the seller's first name and
// the amounts as their absolute values.
void valores_titulo_vendedor(DocumentoFactura& doc) {
    ValoresFactura& v = doc.cabecera;
    const QString numero = texto_celda_factura(v.value(QStringLiteral("numero")), FormatoCelda::MascaraFactura);
    pon(v, "titulo_8", (txt(v, "tipo_doc").startsWith(QLatin1Char('F')) ? QStringLiteral("FACTURA: ") : QStringLiteral("PEDIDO: ")) + numero);
    pon(v, "titulo_7", titulo_nota(v, QStringLiteral("NOTA DE CRÉDITO: "), QStringLiteral("NOTA DE DÉBITO: "), QString()) + numero);
    const QVariant edo = v.value(QStringLiteral("cod_edo")), ciu = v.value(QStringLiteral("cod_ciu"));
    pon(v, "estado_nombre", edo.isNull() ? QString() : buscar_descripcion_por_id(edo.toInt(), QStringLiteral("estado")));
    pon(v, "ciudad_nombre", ciu.isNull() ? QString() : buscar_descripcion_por_id(ciu.toInt(), QStringLiteral("ciudad")));
    // The seller's given names, as the worker record holds them.
    const QString nombre = txt(v, "nombre").trimmed();
    pon(v, "vendedor_etiqueta", v.value(QStringLiteral("vendedor")).isNull() ? QStringLiteral("Vendedor:")
                                                                              : QStringLiteral("Vendedor: ") + nombre);
    for (const char* c : {"descuento", "texcenta", "subtotal", "total", "tiva"}) v.insert(QLatin1String(c), std::fabs(v.value(QLatin1String(c)).toDouble()));
    const double dto = v.value(QStringLiteral("descuento")).toDouble(), exento = v.value(QStringLiteral("texcenta")).toDouble();
    const double base = v.value(QStringLiteral("subtotal")).toDouble();
    pon(v, "bruto_abs", exento + base + dto);
    pon(v, "exento_abs", exento);
    pon(v, "descuento_abs_neg", -dto);
    pon(v, "base_abs", base);
    pon(v, "iva_abs", v.value(QStringLiteral("tiva")).toDouble());
    pon(v, "total_abs", v.value(QStringLiteral("total")).toDouble());
    pon(v, "empresa_razon_social", empresa().empresa_razon_social);
    pon(v, "empresa_cuenta", empresa().empresa_emp_cuenta);
    pon(v, "empresa_terceros", empresa().empresa_terceros);
    for (auto& l : doc.lineas) {
        const double cantidad = std::fabs(l.value(QStringLiteral("cantidad")).toDouble());
        l.insert(QStringLiteral("cantidad_entera"), QString::number(qint64(std::nearbyint(redondear(cantidad, 2)))));
        const double precio = l.value(QStringLiteral("precio")).toDouble(), dcto = l.value(QStringLiteral("dcto")).toDouble();
        l.insert(QStringLiteral("monto_abs"), cantidad * (precio - precio * dcto / 100));
    }
}

// A sheet's grid: its layout word, the grid's name, its columns and rows and the columns' widths
// from column 1.
DisenoFactura rejilla(const char* palabra, const char* hoja, int columnas, int filas, std::vector<double> anchos) {
    DisenoFactura d;
    d.palabra = QLatin1String(palabra);
    d.hoja = QLatin1String(hoja);
    d.columnas = columnas;
    d.filas = filas;
    d.anchos = std::move(anchos);
    return d;
}

// A bold label of the design, aligned `a`, in `tamano` points (0 keeps the sheet's).
void etiqueta_negrita(DisenoFactura& d, int fila, int columna, const char* texto, AlineacionH a, double tamano) {
    d.fijas.push_back({.columna = columna, .fila = fila, .texto = QString::fromUtf8(texto), .negrita = true, .tamano = tamano, .alineacion = a});
}

// The bold labels of a table, in its order; those that give no size in `tamano` points (0 keeps
// the sheet's).
void etiquetas_negritas(DisenoFactura& d, std::initializer_list<EtiquetaFija> etiquetas, double tamano) {
    for (const EtiquetaFija& e : etiquetas)
        d.fijas.push_back({.columna = e.columna, .fila = e.fila, .texto = QString::fromUtf8(e.texto), .columnas = e.columnas, .negrita = true,
                           .tamano = e.tamano > 0 ? e.tamano : tamano});
}

// The dotted rules of each line's row over columns 2 to 9: its cells' sides and its bottom.
std::vector<ReglaRenglon> reglas_punteadas() {
    return {{.columna1 = 2, .columna2 = 9, .lados = true, .estilo = EstiloBorde::Puntos},
            {.columna1 = 2, .columna2 = 9, .abajo = true, .estilo = EstiloBorde::Puntos}};
}

// The detail of the two IGTF sheets, its cells in `tamano` points and its figures aligned as
// `cifras`: the dotted rules, the bolívar block's rows reserved for documents in dollars, and the
// area collapsing with one row more.
void detalle_igtf(DisenoFactura& d, double tamano, AlineacionH cifras) {
    d.reglas_renglon = reglas_punteadas();
    d.reserva_si = QStringLiteral("en_dolares");
    d.renglon = {
        {.columna = 2, .valor = "cantidad", .formato = kCifraMonto, .tamano = tamano, .fuente = "Arial", .alineacion = cifras},
        {.columna = 3, .valor = "codigo_corto", .tamano = tamano, .fuente = "Arial", .alineacion = kDer},
        {.columna = 4, .valor = "desc_art", .columnas = 4, .tamano = tamano, .fuente = "Arial", .ajustar = true},
        {.columna = 8, .valor = "marca_exento", .tamano = tamano, .fuente = "Arial"},
        {.columna = 9, .valor = "precio", .formato = kCifraMonto, .tamano = tamano, .fuente = "Arial", .alineacion = cifras},
        {.columna = 10, .valor = "monto", .formato = kCifraMonto, .tamano = tamano, .fuente = "Arial", .alineacion = cifras},
    };
    d.ajuste = AjusteDetalle::Colapsa;
    d.colapsa_uno_mas = true;
}

// The detail of the sheets titled with the seller, from row 14 to `hasta`, lines of 11.5
// points: the description in `descripcion` (multi-line on a credit note), the figures in
// `tamano` points, and the affected documents in dollars two rows after the lines.
void detalle_titulo_vendedor(DisenoFactura& d, int hasta, const char* descripcion, double tamano) {
    d.detalle_desde = 14;
    d.detalle_hasta = hasta;
    d.alto_renglon = 11.5;
    d.renglon = {
        {.columna = 2, .valor = "codart", .tamano = 9},
        {.columna = 3, .valor = QLatin1String(descripcion), .columnas = 5, .tamano = 9, .salvo = "nota_credito"},
        {.columna = 3, .valor = QLatin1String(descripcion), .columnas = 5, .tamano = 9, .si = "nota_credito", .multilinea = true},
        {.columna = 8, .valor = "cantidad_entera", .tamano = tamano, .alineacion = kDer},
        {.columna = 9, .valor = "precio", .formato = kMonto, .tamano = tamano, .alineacion = kDer},
        {.columna = 10, .valor = "monto_abs", .formato = kMonto, .tamano = tamano, .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Fijo;
    d.fila_documentos_afectados = 2;
    d.afectado_en_dolares = true;
    d.tamano_afectado_titulo = 0;
}

// The header of the sheets titled with the seller: the title (row 5), the name, the dates and the
// credit days at the right of rows 8 to 10 (a note leaves the due date and the days out), the
// address's label in row `fila_direccion`, the RIF, the telephone and the seller's label in row
// `fila_rif`, the line headings in row 13, and the labels of the comments and of the totals from
// row `fila_observaciones`, those in column `columna_totales`.
void cabecera_titulo_vendedor(DisenoFactura& d, int fila_direccion, int fila_rif, int fila_observaciones, int columna_totales) {
    const auto izq = AlineacionH::Izquierda;
    etiqueta_negrita(d, 8, 2, "Razón Social:", izq);
    etiqueta_negrita(d, 8, 9, "Emisión:", izq);
    etiqueta_negrita(d, 9, 9, "Vence:", izq);
    etiqueta_negrita(d, fila_direccion, 2, "Dirección:", izq);
    etiqueta_negrita(d, 10, 9, "Crédito:", izq);
    etiqueta_negrita(d, fila_rif, 2, "Rif:", izq);
    etiqueta_negrita(d, fila_rif, 5, "Teléfono:", izq);
    etiqueta_negrita(d, fila_rif, 7, "Vendedor:", izq);
    etiqueta_negrita(d, 13, 2, "Código", izq);
    etiqueta_negrita(d, 13, 3, "Descripción", izq);
    etiqueta_negrita(d, 13, 8, "Cant.", izq);
    etiqueta_negrita(d, 13, 9, "Precio Unitario", kDer);
    etiqueta_negrita(d, 13, 10, "Total", kDer);
    etiqueta_negrita(d, fila_observaciones, 2, "Observaciones:", izq);
    etiqueta_negrita(d, fila_observaciones, columna_totales, "Sub Total:", kDer);
    etiqueta_negrita(d, fila_observaciones + 1, columna_totales, "Exento:", kDer);
    etiqueta_negrita(d, fila_observaciones + 2, columna_totales, "Descuento:", kDer);
    etiqueta_negrita(d, fila_observaciones + 3, columna_totales, "Base Imponible:", kDer);
    const std::vector<CeldaFactura> c = {
        {.columna = 8, .fila = 5, .valor = "titulo_8", .negrita = true, .tamano = 13, .salvo = "nota"},
        {.columna = 7, .fila = 5, .valor = "titulo_7", .negrita = true, .tamano = 13, .si = "nota"},
        {.columna = 10, .fila = 8, .valor = "fecha_emision", .formato = kFecha, .tamano = 9},
        {.columna = 9, .fila = 9, .si = "nota"},
        {.columna = 10, .fila = 9, .valor = "fecha_vence", .formato = kFecha, .salvo = "nota"},
        {.columna = 9, .fila = 10, .si = "nota"},
        {.columna = 10, .fila = 10, .valor = "dias_credito", .salvo = "nota"},
        {.columna = 3, .fila = fila_rif, .valor = "cliente_rif", .tamano = 9.25},
        {.columna = 6, .fila = fila_rif, .valor = "tel1", .tamano = 9.25},
    };
    d.celdas.insert(d.celdas.end(), c.begin(), c.end());
}

// The header of the sheets with the client's fiscal address: the RIF and the dates (row 9), the
// name (row 10) and the address's label (row 11), the comments (row 13), the title and the number
// in column 7 of row `fila_numero`, the condition and the seller in row `fila_condicion`, and the
// headings of the quantity, the price and the gross amount in row `fila_lineas`.
void cabecera_direccion_fiscal(DisenoFactura& d, int fila_numero, int fila_condicion, int fila_lineas) {
    const auto izq = AlineacionH::Izquierda;
    etiqueta_negrita(d, 9, 2, "Rif:", izq);
    etiqueta_negrita(d, 9, 5, "Fecha Emision:", kDer);
    etiqueta_negrita(d, 9, 7, "Fecha Vence:", kDer);
    etiqueta_negrita(d, 10, 2, "Razón Social:", izq);
    etiqueta_negrita(d, 11, 2, "Dirección Fiscal:", izq);
    etiqueta_negrita(d, fila_numero, 7, "Factura Nro:", kDer);
    // a note's title, set with the design from the document type (a debit note's last)
    d.fijas.push_back({.columna = 7, .fila = fila_numero, .texto = "Nota de Crédito:", .negrita = true, .alineacion = kDer, .si = "nota_credito"});
    d.fijas.push_back({.columna = 7, .fila = fila_numero, .texto = "Nota de Débito:", .negrita = true, .alineacion = kDer, .si = "nota_debito"});
    etiqueta_negrita(d, fila_condicion, 2, "Condición:", izq);
    etiqueta_negrita(d, fila_condicion, 5, "Vendedor:", kDer);
    etiqueta_negrita(d, fila_lineas, 6, "Cantidad", kDer);
    etiqueta_negrita(d, fila_lineas, 7, "Precio", kDer);
    etiqueta_negrita(d, fila_lineas, 8, "Monto Bruto", kDer);
    const std::vector<CeldaFactura> c = {
        {.columna = 8, .fila = fila_numero, .valor = "numero", .formato = FormatoCelda::Numero6, .alineacion = izq},
        {.columna = 3, .fila = 9, .valor = "cliente_rif"},
        {.columna = 6, .fila = 9, .valor = "fecha_emision", .formato = kFecha, .alineacion = izq},
        {.columna = 8, .fila = 9, .valor = "fecha_vence", .formato = kFecha, .alineacion = izq},
        {.columna = 3, .fila = 10, .valor = "razonsocial", .columnas_del_texto = true},
        {.columna = 2, .fila = 13, .valor = "comentarios"},
        {.columna = 3, .fila = fila_condicion, .valor = "contado_texto"},
        {.columna = 6, .fila = fila_condicion, .valor = "vendedor"},
    };
    d.celdas.insert(d.celdas.end(), c.begin(), c.end());
}

// A bold label of the fiscal-address sheets, left aligned over `columnas` columns.
void etiqueta_domicilio(DisenoFactura& d, int fila, int columna, int columnas, const char* texto) {
    d.fijas.push_back({.columna = columna, .fila = fila, .texto = QString::fromUtf8(texto), .columnas = columnas, .negrita = true,
                       .alineacion = AlineacionH::Izquierda});
}

// The header labels of the fiscal-address sheets from the row `fila` of the number's label
// (written only with `numero`): the dates, the client's rows and the line headings, the price's
// heading in column `columna_precio`.
void etiquetas_domicilio(DisenoFactura& d, int fila, int columna_precio, bool numero) {
    if (numero) etiqueta_domicilio(d, fila, 62, 13, "Nro. Factura:");
    etiqueta_domicilio(d, fila + 1, 62, 13, "Fecha Emisión:");
    etiqueta_domicilio(d, fila + 2, 62, 13, "Fecha Vencimiento:");
    etiqueta_domicilio(d, fila + 3, 1, 25, "NOMBRE APELLIDO/RAZÓN SOCIAL:");
    etiqueta_domicilio(d, fila + 4, 1, 14, "DOMICILIO FISCAL:");
    etiqueta_domicilio(d, fila + 5, 1, 15, "C.I./RIF/PASAPORTE:");
    etiqueta_domicilio(d, fila + 5, 30, 5, "TELF:");
    etiqueta_domicilio(d, fila + 5, 47, 12, "FORMA DE PAGO:");
    etiqueta_domicilio(d, fila + 5, 68, 5, "VEND:");
    etiqueta_domicilio(d, fila + 5, 76, 5, "INST:");
    etiqueta_domicilio(d, fila + 6, 1, 6, "DATOS:");
    etiqueta_domicilio(d, fila + 7, 1, 8, "CANTIDAD");
    etiqueta_domicilio(d, fila + 7, 9, 10, "PRODUCTO");
    etiqueta_domicilio(d, fila + 7, 23, 15, "DESCRIPCION");
    etiqueta_domicilio(d, fila + 7, columna_precio, 13, "PRECIO UNITARIO");
    etiqueta_domicilio(d, fila + 7, 76, 9, "TOTAL");
}

// The header cells of the fiscal-address sheets beside those labels, from the number's row
// `fila`: texts aligned `a`, the client's RIF from column `columna_rif` over `columnas_rif`.
void celdas_domicilio(DisenoFactura& d, int fila, AlineacionH a, int columna_rif, int columnas_rif) {
    const std::vector<CeldaFactura> c = {
        {.columna = 76, .fila = fila, .valor = "numero", .formato = FormatoCelda::Numero6, .columnas = 8, .alineacion = kDer},
        {.columna = 76, .fila = fila + 1, .valor = "fecha_emision", .formato = kFecha, .columnas = 8, .alineacion = kDer},
        {.columna = 76, .fila = fila + 2, .valor = "fecha_vence", .formato = kFecha, .columnas = 8, .alineacion = kDer},
        {.columna = 28, .fila = fila + 3, .valor = "razonsocial", .alineacion = a, .columnas_del_texto = true},
        {.columna = 17, .fila = fila + 4, .valor = "direccion", .alineacion = a, .columnas_del_texto = true},
        {.columna = columna_rif, .fila = fila + 5, .valor = "cliente_rif", .columnas = columnas_rif, .alineacion = a},
        {.columna = 36, .fila = fila + 5, .valor = "tel1", .columnas = 10, .alineacion = a},
        {.columna = 60, .fila = fila + 5, .valor = "contado_texto", .columnas = 8, .alineacion = a},
        {.columna = 73, .fila = fila + 5, .valor = "vendedor", .columnas = 3, .alineacion = a},
        {.columna = 82, .fila = fila + 5, .valor = "instalador", .columnas = 3, .alineacion = a},
        {.columna = 7, .fila = fila + 6, .valor = "comentarios", .alineacion = a, .columnas_del_texto = true},
    };
    d.celdas.insert(d.celdas.end(), c.begin(), c.end());
}

// The seller and installer codes of the fiscal-address sheets as texts.
void codigos_domicilio(ValoresFactura& v) {
    pon(v, "vendedor", txt(v, "vendedor"));
    pon(v, "instalador", txt(v, "instalador"));
}

// The values of the fiscal-address sheets whose adjustments print as zero.
void valores_domicilio(DocumentoFactura& doc) {
    pon(doc.cabecera, "cero", 0.0);
    codigos_domicilio(doc.cabecera);
}

// A quantity as a whole number: written with the company's amount mask, read back and rounded,
// halves to the even number (2,5 gives 2, 3,5 gives 4).
QString cantidad_entera(double cantidad) {
    return QString::number(qint64(std::nearbyint(numero_en_mascara(cantidad, empresa().formato_numero))));
}

// The font the design gives the cells of a block without writing them (cells within a span too).
void fuente_diseno(DisenoFactura& d, const Rango& r, double tamano, bool negrita, bool cursiva, const QString& fuente) {
    for (int f = r.fila1; f <= r.fila2; ++f)
        for (int c = r.columna1; c <= r.columna2; ++c)
            d.fijas.push_back({.columna = c, .fila = f, .negrita = negrita, .tamano = tamano, .fuente = fuente, .cursiva = cursiva,
                               .solo_estilo = true});
}

// The values of the patient sheets: the patient with the type and code of its record, and the
// doctor's name.
void valores_paciente(ValoresFactura& v) {
    if (!v.value(QStringLiteral("tipo_pac")).isNull())
        pon(v, "paciente", razon_social_cliente(txt(v, "tipo_pac"), txt(v, "cod_pac")) + QLatin1Char(' ') + txt(v, "tipo_pac") +
                               QLatin1Char(' ') + txt(v, "cod_pac"));
    bool ok = false;
    const int medico = txt(v, "medico").toInt(&ok);
    if (ok) pon(v, "medico_nombre", buscar_descripcion_por_id(medico, QStringLiteral("medico")));
}

}  // namespace morvel::disenos_factura_internos
