// The invoice sheets, one table each.
#include "printing/invoice/diseno_factura.h"

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/db/recordset.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/letras.h"
#include "core/numeros.h"

#include <QMap>

#include <cmath>

namespace morvel {

namespace {

using C = CeldaFactura;
constexpr auto kDer = AlineacionH::Derecha;
constexpr auto kCen = AlineacionH::Centro;
constexpr auto kMonto = FormatoCelda::Monto;
constexpr auto kFecha = FormatoCelda::Fecha;
constexpr auto kCifra = FormatoCelda::Cifra;
constexpr auto kCifraMonto = FormatoCelda::CifraMonto;

QString txt(const ValoresFactura& v, const char* n) {
    const QVariant x = v.value(QLatin1String(n));
    return x.isNull() ? QString() : x.toString();
}

void pon(ValoresFactura& v, const char* n, const QVariant& x) { v.insert(QLatin1String(n), x); }

// The light grey of the frames some designs draw.
const QColor kGrisClaro(192, 192, 192);

// Rows whose cells default to a size of their own: empty cells of that size come first among
// the design's cells, so that the labels and the values written there keep it.
void tamano_filas(DisenoFactura& d, int fila1, int fila2, double tamano) {
    std::vector<CeldaFactura> r;
    for (int f = fila1; f <= fila2; ++f)
        for (int c = 1; c <= d.columnas; ++c) r.push_back({.columna = c, .fila = f, .tamano = tamano});
    d.fijas.insert(d.fijas.begin(), r.begin(), r.end());
}

// A heading row with solid top, bottom and outer lines and dotted lines between its cells.
void encabezado_punteado(DisenoFactura& d, const Rango& r, const QColor& color = QColor()) {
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
void etiqueta_negrita(DisenoFactura& d, int fila, int columna, const char* texto, AlineacionH a, double tamano = 0) {
    d.fijas.push_back({.columna = columna, .fila = fila, .texto = QString::fromUtf8(texto), .negrita = true, .tamano = tamano, .alineacion = a});
}

// The dotted rules of each line's row over columns 2 to 9: its cells' sides and its bottom.
std::vector<ReglaRenglon> reglas_punteadas() {
    return {{.columna1 = 2, .columna2 = 9, .lados = true, .estilo = EstiloBorde::Puntos},
            {.columna1 = 2, .columna2 = 9, .abajo = true, .estilo = EstiloBorde::Puntos}};
}

// The detail of the two IGTF sheets, its cells in `tamano` points: the dotted rules, the
// bolívar block's rows reserved for documents in dollars, and the area collapsing with one
// row more.
void detalle_igtf(DisenoFactura& d, double tamano) {
    d.reglas_renglon = reglas_punteadas();
    d.reserva_si = QStringLiteral("en_dolares");
    d.renglon = {
        {.columna = 2, .valor = "cantidad", .formato = kCifraMonto, .tamano = tamano, .fuente = "Arial", .alineacion = kDer},
        {.columna = 3, .valor = "codigo_corto", .tamano = tamano, .fuente = "Arial", .alineacion = kDer},
        {.columna = 4, .valor = "desc_art", .columnas = 4, .tamano = tamano, .fuente = "Arial", .ajustar = true},
        {.columna = 8, .valor = "marca_exento", .tamano = tamano, .fuente = "Arial"},
        {.columna = 9, .valor = "precio", .formato = kCifraMonto, .tamano = tamano, .fuente = "Arial", .alineacion = kDer},
        {.columna = 10, .valor = "monto", .formato = kCifraMonto, .tamano = tamano, .fuente = "Arial", .alineacion = kDer},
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
        {.columna = 3, .valor = QLatin1String(descripcion), .columnas = 5, .tamano = 9, .ajustar = true, .si = "nota_credito"},
        {.columna = 8, .valor = "cantidad_entera", .tamano = tamano, .alineacion = kDer},
        {.columna = 9, .valor = "precio", .formato = kMonto, .tamano = tamano, .alineacion = kDer},
        {.columna = 10, .valor = "monto_abs", .formato = kMonto, .tamano = tamano, .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Fijo;
    d.fila_documentos_afectados = 2;
    d.afectado_en_dolares = true;
    d.tamano_afectado_titulo = 0;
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

// ------------------------------------------------------------------ standard sheet
DisenoFactura estandar() {
    DisenoFactura d = rejilla("estandar", "fpDefault", 8, 22, {12, 10, 15, 10, 14, 12, 12, 12});
    d.tamano = 9;
    d.ajuste = AjusteDetalle::Crece;
    d.detalle_desde = 23;
    auto etiqueta = [&d](int fila, int columna, const char* texto, int columnas = 1) {
        d.fijas.push_back({.columna = columna, .fila = fila, .texto = QString::fromUtf8(texto), .columnas = columnas, .negrita = true});
    };
    etiqueta(9, 1, "FECHA EMISIÓN:");
    etiqueta(9, 3, "FECHA VENCIMIENTO:");
    // The number's label follows the document type, written with the design.
    d.fijas.push_back({.columna = 5, .fila = 9, .texto = QStringLiteral("DOCUMENTO NO.:"), .negrita = true, .si = "fiscal"});
    d.fijas.push_back({.columna = 5, .fila = 9, .texto = QStringLiteral("NOTA DE ENTREGA:"), .negrita = true, .salvo = "fiscal"});
    etiqueta(10, 1, "RIF:");
    etiqueta(10, 3, "FORMA DE PAGO:");
    etiqueta(10, 5, "TELEFONO:");
    etiqueta(11, 1, "CLIENTE:");
    etiqueta(12, 1, "DIRECCIÓN:");
    etiqueta(14, 1, "DIR ENVÍO:");
    etiqueta(16, 1, "PRECINTO:");
    etiqueta(16, 5, "VENDEDOR:");
    etiqueta(17, 1, "INST/CHOFER:");
    etiqueta(18, 1, "DIRI/PLACA:");
    etiqueta(19, 1, "ENTRE/CAMIÓN:");
    etiqueta(21, 6, "PRECIO");
    etiqueta(22, 1, "CÓDIGO");
    etiqueta(22, 2, "DESCRIPCIÓN", 3);
    etiqueta(22, 5, "CANTIDAD");
    etiqueta(22, 6, "UNITARIO");
    etiqueta(22, 7, "DCTO.");
    etiqueta(22, 8, "TOTAL");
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
    d.celdas.push_back({.columna = 4, .fila = 6, .texto = "IVA ", .valor = "iva_tasa", .formato = FormatoCelda::Plano,
                        .sufijo = " % SOBRE B/IMP:", .columnas = 2, .negrita = true, .tamano = 9, .tras_detalle = true});
    d.celdas.push_back({.columna = 6, .fila = 6, .valor = "subtotal", .formato = kMonto, .negrita = true, .tamano = 9, .alineacion = kDer,
                        .tras_detalle = true});
    d.celdas.push_back({.columna = 7, .fila = 6, .valor = "tiva", .formato = kMonto, .negrita = true, .tamano = 9, .alineacion = kDer,
                        .tras_detalle = true});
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
        d.fijas.push_back({.columna = it.key().second, .fila = it.key().first, .texto = QString::fromUtf8(it.value()), .negrita = true});
    d.uniones = {Rango{4, 14, 5, 14}, Rango{4, 15, 5, 15}, Rango{11, 46, 12, 46}, Rango{3, 17, 5, 17}, Rango{3, 12, 10, 13},
                 Rango{9, 15, 10, 15}};
    d.celdas = {
        {.columna = 11, .fila = 5, .valor = "titulo_11", .negrita = true, .tamano = 13, .fuente = "Sans Serif Condensed"},
        {.columna = 10, .fila = 5, .valor = "titulo_10", .negrita = true, .tamano = 13, .fuente = "Sans Serif Condensed", .si = "titulo_10"},
        {.columna = 3, .fila = 8, .valor = "razonsocial", .columnas = 8, .tamano = 10, .ajustar = true},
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
        {.columna = 11, .fila = 45, .valor = "iva_tasa", .formato = kMonto, .sufijo = "%", .negrita = true, .alineacion = kDer},
        {.columna = 13, .fila = 45, .valor = "tiva", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 13, .fila = 46, .valor = "total", .formato = kMonto, .negrita = true, .tamano = 10, .alineacion = kDer},
        {.columna = 2, .fila = 47, .valor = "total_letras", .negrita = true},
    };
    d.detalle_desde = 18;
    d.detalle_hasta = 42;
    d.alto_renglon = 11.5;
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
        if (valor_cierto(v.value(QStringLiteral("nota_debito")))) t10 = QStringLiteral("NOTA DE DÉBITO: "), t11.clear(), en_10 = true;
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
    for (int f = 11; f <= 12; ++f)
        for (int c = 4; c <= 6; ++c) d.fijas.push_back({.columna = c, .fila = f, .tamano = 9.6, .cursiva = true});
    d.fijas.push_back({.columna = 1, .fila = 57, .tamano = 6.6});  // the account text
    d.bordes = {{.rango = Rango{2, 51, 9, 51}, .estilo = EstiloBorde::Fino, .solo_abajo = true},
                {.rango = Rango{2, 57, 6, 57}, .estilo = EstiloBorde::Fino, .solo_abajo = true},
                {.rango = Rango{9, 57, 9, 57}, .estilo = EstiloBorde::Fino, .solo_abajo = true}};
    encabezado_punteado(d, Rango{2, 16, 9, 16});
    d.celdas = {
        {.columna = 8, .fila = 5, .valor = "titulo", .columnas = 2, .negrita = true, .tamano = 11, .alineacion = kCen},
        {.columna = 3, .fila = 8, .valor = "razonsocial", .tamano = 10},
        {.columna = 9, .fila = 8, .valor = "fecha_emision", .formato = kFecha, .negrita = true},
        {.columna = 3, .fila = 9, .valor = "direccion", .tamano = 10, .ajustar = true, .cursiva = true},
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
        {.columna = 7, .fila = 55, .valor = "etiqueta_iva", .columnas = 2},
        // The stored IVA, so that the printed amounts add up to the printed total.
        {.columna = 9, .fila = 55, .valor = "tiva", .formato = kCifraMonto, .tamano = 9, .fuente = "Arial", .alineacion = kDer},
        {.columna = 7, .fila = 56, .texto = "TOTAL  ", .valor = "moneda", .columnas = 2, .negrita = true, .tamano = 9.6},
        {.columna = 9, .fila = 56, .valor = "total", .formato = kCifraMonto, .negrita = true, .tamano = 9, .alineacion = kDer},
    };
    for (auto& c : bloque_bolivares(37, 2, 5)) d.celdas.push_back(c);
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
        pon(v, "etiqueta_iva", QStringLiteral("IVA ") + texto_celda_factura(v.value(QStringLiteral("iva_tasa")), FormatoCelda::Monto) +
                                   QStringLiteral("% ") + moneda);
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
    etiqueta_negrita(d, 9, 2, "Rif:", izq);
    etiqueta_negrita(d, 9, 5, "Fecha Emision:", kDer);
    etiqueta_negrita(d, 9, 7, "Fecha Vence:", kDer);
    etiqueta_negrita(d, 10, 2, "Razón Social:", izq);
    etiqueta_negrita(d, 11, 2, "Dirección Fiscal:", izq);
    etiqueta_negrita(d, 7, 7, "Factura Nro:", kDer);
    etiqueta_negrita(d, 14, 2, "Condición:", izq);
    etiqueta_negrita(d, 14, 5, "Vendedor:", kDer);
    etiqueta_negrita(d, 15, 2, "Descripción", izq);
    etiqueta_negrita(d, 15, 6, "Cantidad", kDer);
    etiqueta_negrita(d, 15, 7, "Precio", kDer);
    etiqueta_negrita(d, 15, 8, "Monto Bruto", kDer);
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
    d.celdas = {
        {.columna = 7, .fila = 7, .valor = "titulo", .negrita = true, .alineacion = kDer},
        {.columna = 8, .fila = 7, .valor = "numero", .formato = FormatoCelda::Numero6, .alineacion = izq},
        {.columna = 3, .fila = 9, .valor = "cliente_rif"},
        {.columna = 6, .fila = 9, .valor = "fecha_emision", .formato = kFecha, .alineacion = izq},
        {.columna = 8, .fila = 9, .valor = "fecha_vence", .formato = kFecha, .alineacion = izq},
        {.columna = 3, .fila = 10, .valor = "razonsocial", .columnas_del_texto = true},
        {.columna = 3, .fila = 11, .valor = "direccion1", .columnas = 6, .tamano = 8},
        {.columna = 3, .fila = 12, .valor = "direccion2", .columnas = 6, .tamano = 8},
        {.columna = 2, .fila = 13, .valor = "comentarios"},
        {.columna = 2, .fila = 14, .texto = "CONDICIÓN:", .negrita = true},
        {.columna = 3, .fila = 14, .valor = "contado_texto"},
        {.columna = 6, .fila = 14, .valor = "vendedor"},
        {.columna = 2, .fila = 23, .valor = "nota_linea", .negrita = true, .si = "nota"},
        {.columna = 8, .fila = 24, .valor = "texcenta", .formato = kMonto, .alineacion = kDer},
        {.columna = 8, .fila = 25, .valor = "subtotal", .formato = kMonto, .alineacion = kDer},
        {.columna = 7, .fila = 26, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%", .negrita = true, .alineacion = kDer},
        // The stored IVA, so that the printed amounts add up to the amount due.
        {.columna = 8, .fila = 26, .valor = "tiva", .formato = kMonto, .alineacion = kDer},
        {.columna = 8, .fila = 27, .valor = "igtf_documento", .formato = kMonto, .alineacion = kDer},
        {.columna = 8, .fila = 28, .valor = "total_con_igtf", .formato = kMonto, .alineacion = kDer},
        {.columna = 8, .fila = 29, .valor = "total_dolares", .alineacion = kDer},
        {.columna = 2, .fila = 29, .texto = "Tasa BCV ", .valor = "factor", .formato = kMonto, .negrita = true, .si = "en_dolares"},
    };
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
        pon(v, "titulo", titulo_nota(v, QStringLiteral("Nota de Crédito:"), QStringLiteral("Nota de Débito:"), QStringLiteral("Factura Nro:")));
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

// ------------------------------------------------------------------ sheet with the IGTF legend
DisenoFactura igtf_leyenda() {
    DisenoFactura d = rejilla("igtf_leyenda", "fpIgtfLeyenda", 10, 50, {9, 4.2, 3.7, 9, 14.8, 5.9, 17, 2.85, 12.3, 12.08});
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
    d.bordes = {{.rango = Rango{9, 4, 10, 5}, .estilo = EstiloBorde::Fino, .rejilla = true},
                {.rango = Rango{2, 44, 9, 44}, .estilo = EstiloBorde::Puntos, .solo_abajo = true}};
    encabezado_punteado(d, Rango{2, 14, 10, 14});
    d.celdas = {
        {.columna = 10, .fila = 4, .valor = "fecha_emision", .formato = kFecha},
        {.columna = 10, .fila = 5, .valor = "empresa_ciudad", .tamano = 10},
        {.columna = 5, .fila = 8, .valor = "razonsocial", .columnas = 3, .filas = 2, .tamano = 9, .ajustar = true},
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
        {.columna = 9, .fila = 48, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%", .alineacion = kDer},
        // The stored IVA, so that the printed amounts add up to the printed total.
        {.columna = 10, .fila = 48, .valor = "tiva", .formato = kCifraMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
        {.columna = 7, .fila = 49, .texto = "3% IGTF ", .valor = "moneda", .columnas = 3, .alineacion = kDer},
        {.columna = 10, .fila = 49, .valor = "igtf_documento", .formato = kCifraMonto, .tamano = 8, .fuente = "Arial", .alineacion = kDer},
        {.columna = 9, .fila = 50, .texto = "TOTAL  ", .valor = "moneda", .alineacion = kDer},
        {.columna = 10, .fila = 50, .valor = "total_con_igtf", .formato = kCifraMonto, .negrita = true, .tamano = 8, .alineacion = kDer},
    };
    for (auto& c : bloque_bolivares(33, 2, 5, 7, true)) d.celdas.push_back(c);
    d.cuenta_bancaria = true;
    d.detalle_desde = 15;
    d.detalle_hasta = 42;
    d.reserva_detalle = 10;  // rows 33 to 42 hold the bolívar block
    detalle_igtf(d, 8);
    d.alto_nominal = 12.25;
    d.colapsa_tras_lineas = true;
    d.calcular = valores_cabecera_igtf;
    return d;
}

// ------------------------------------------------------------------ sheet with the IGTF and the order number
DisenoFactura igtf_orden() {
    DisenoFactura d = rejilla("igtf_orden", "fpIgtfOrden", 10, 49, {7.58, 5.62, 3.70, 9.00, 12.50, 7.70, 17.00, 2.70, 11.80, 13.80});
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
    for (const CeldaFactura& c : casillas_forma_pago(44)) d.fijas.push_back(c);
    d.fijas.push_back({.columna = 1, .fila = 49, .tamano = 6.6});  // the account text
    d.bordes = {{.rango = Rango{9, 4, 10, 5}, .estilo = EstiloBorde::Fino, .rejilla = true},
                {.rango = Rango{2, 43, 9, 43}, .estilo = EstiloBorde::Puntos, .solo_abajo = true},
                {.rango = Rango{4, 46, 4, 46}, .estilo = EstiloBorde::Fino, .solo_abajo = true},
                {.rango = Rango{6, 46, 6, 46}, .estilo = EstiloBorde::Fino, .solo_abajo = true}};
    encabezado_punteado(d, Rango{2, 16, 10, 16});
    d.celdas = {
        {.columna = 10, .fila = 4, .valor = "fecha_emision", .formato = kFecha, .alineacion = kCen},
        {.columna = 10, .fila = 5, .valor = "empresa_ciudad", .tamano = 10, .alineacion = kCen},
        {.columna = 5, .fila = 8, .valor = "razonsocial", .columnas = 3, .filas = 2, .tamano = 10, .ajustar = true},
        {.columna = 4, .fila = 10, .valor = "direccion", .columnas = 4, .filas = 3, .tamano = 10, .ajustar = true, .cursiva = true},
        {.columna = 4, .fila = 13, .valor = "tel1", .tamano = 10},
        {.columna = 9, .fila = 10, .valor = "titulo", .columnas = 2, .negrita = true, .tamano = 11, .alineacion = kCen},
        {.columna = 9, .fila = 11, .texto = "Factura Original ", .valor = "numeroa", .columnas = 2, .negrita = true, .tamano = 11,
         .alineacion = kCen, .si = "nota"},
        {.columna = 10, .fila = 13, .valor = "cliente_rif", .tamano = 10},
        {.columna = 4, .fila = 14, .valor = "nro_orden", .columnas = 3},
        {.columna = 8, .fila = 14, .valor = "condicion", .columnas = 3},
        {.columna = 8, .fila = 15, .valor = "vence_credito", .columnas = 2},
        {.columna = 8, .fila = 44, .texto = "Descuentos ", .valor = "moneda", .columnas = 2, .tamano = 8},
        {.columna = 10, .fila = 44, .valor = "descuento", .formato = kCifraMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 8, .fila = 45, .texto = "Total Exento ", .valor = "moneda", .columnas = 2, .tamano = 8},
        {.columna = 10, .fila = 45, .valor = "texcenta", .formato = kCifraMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 8, .fila = 46, .texto = "Base Imponible ", .valor = "moneda", .columnas = 2, .tamano = 8},
        {.columna = 10, .fila = 46, .valor = "subtotal", .formato = kCifraMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 8, .fila = 47, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%", .columnas = 2},
        // The stored IVA, so that the printed amounts add up to the printed total.
        {.columna = 10, .fila = 47, .valor = "tiva", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
        {.columna = 8, .fila = 48, .valor = "etiqueta_igtf", .columnas = 2},
        {.columna = 10, .fila = 48, .valor = "igtf_documento", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
        {.columna = 8, .fila = 49, .texto = "TOTAL  ", .valor = "moneda", .columnas = 2, .negrita = true, .tamano = 10},
        {.columna = 10, .fila = 49, .valor = "total_con_igtf", .formato = kCifraMonto, .negrita = true, .tamano = 10, .alineacion = kDer},
    };
    for (auto& c : bloque_bolivares(28, 2, 5, 9, true, "3% IGTF Bs.")) d.celdas.push_back(c);
    d.cuenta_bancaria = true;
    d.detalle_desde = 17;
    d.detalle_hasta = 41;
    d.reserva_detalle = 14;  // rows 28 to 41 hold the bolívar block
    detalle_igtf(d, 10);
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
    auto fija = [&d](int fila, int columna, const char* texto, double tamano = 10.5) {
        d.fijas.push_back({.columna = columna, .fila = fila, .texto = QString::fromUtf8(texto), .negrita = true, .tamano = tamano});
    };
    fija(3, 2, "NOMBRE (S) APELLIDOS O RAZÓN SOCIAL");
    fija(3, 7, "FACTURA: ");
    fija(4, 7, "FECHA DE EMISIÓN:  ");
    fija(5, 7, "FECHA VENCIMIENTO :");
    fija(6, 2, "CLIENTE: ");
    fija(6, 7, "CONDICIÓN:");
    fija(7, 2, "RIF:");
    fija(7, 7, "FORMA DE PAGO:");
    fija(8, 2, "LIC AE:");
    fija(8, 7, "VENDEDOR:");
    fija(9, 2, "DIRECCIÓN:", 11.25);
    fija(9, 7, "NOTA DE ENTREGA:");
    fija(10, 7, "ORDEN DE COMPRA:");
    fija(12, 2, "TELÉFONOS:", 11.25);
    fija(13, 2, "CÓDIGO");
    fija(13, 3, "DESCRIPCIÓN DEL ARTÍCULO");
    fija(13, 6, "UNIDAD DE MEDIDA", 7.5);
    fija(13, 7, "CANTIDAD");
    fija(13, 8, "PRECIO UNITARIO");
    fija(13, 9, "IMPORTE BS.");
    d.fijas.push_back({.columna = 10, .fila = 36, .texto = "."});
    tamano_filas(d, 3, 8, 10.5);
    d.celdas = {
        {.columna = 7, .fila = 3, .valor = "titulo", .columnas = 2, .negrita = true, .tamano = 10.5},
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
        {.columna = 3, .valor = "desc_art", .columnas = 2, .tamano = 7, .fuente = "Arial", .ajustar = true},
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
    d.pie_movil.push_back({.columna = 7, .fila = -4, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "% Bs.:", .negrita = true, .tamano = 8.5});
    d.pie_movil.push_back({.columna = 9, .fila = -4, .valor = "tiva", .formato = kMonto, .tamano = 8, .alineacion = kDer});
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
        pon(v, "titulo", titulo_nota(v, QStringLiteral("Nota de Crédito:"), QStringLiteral("Nota de Débito:"), QStringLiteral("FACTURA: ")));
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
        pon(v, "total_largo", (total < 0 ? QString() : QStringLiteral(" ")).append(QString::number(total, 'f', 2)).size() > 15);
        double a_pagar = std::fabs(v.value(QStringLiteral("total_con_igtf")).toDouble());
        pon(v, "total_pagar_letras", QStringLiteral("SON :") + monto_en_letras(a_pagar));
        for (auto& l : doc.lineas)
            l.insert(QStringLiteral("marca_exento"),
                     l.value(QStringLiteral("tipo_iva")).toString() == QLatin1String("E") ? QStringLiteral("(E)") : QString());
    };
    return d;
}

// ------------------------------------------------------------------ delivery order with units and receipt line
DisenoFactura unidades_recibi() {
    DisenoFactura d = rejilla("unidades_recibi", "fpFacturaUnidadesRecibi", 10, 37, {4, 9.33, 20.75, 9.75, 6, 6, 21.75, 6, 9.5, 3});
    d.ancho = 12585;
    d.altos = {{1, 82.38}, {6, 10.5}, {13, 0}, {14, 12.73}};
    d.tamano = 11.25;
    d.uniones = {Rango{5, 8, 6, 8}};
    auto fija = [&d](int fila, int columna, const char* texto, double tamano = 10.5) {
        d.fijas.push_back({.columna = columna, .fila = fila, .texto = QString::fromUtf8(texto), .negrita = true, .tamano = tamano});
    };
    fija(2, 2, "NOMBRE (S) APELLIDOS O RAZON SOCIAL");
    fija(2, 7, "ORDEN DE ENTREGA: ");
    fija(3, 7, "FECHA DE EMISION:  ");
    fija(4, 7, "ORDEN DE COMPRA: ");
    fija(5, 2, "CLIENTE:");
    fija(5, 7, "CODIGO DE PROVEEDOR :");
    fija(6, 2, "RIF:");
    fija(6, 7, "ORDEN DE MTTO:.");
    fija(8, 2, "DIRECCIÓN:", 11.25);
    fija(8, 5, "ENTREGAR EN:", 11.25);
    for (auto [c, t] : std::initializer_list<std::pair<int, const char*>>{{1, "ITEM"}, {2, "CODIGO"}, {3, "DESCRIPCION DEL ARTICULO"},
                                                                          {5, "UNIDAD DE MEDIDA"}, {6, "PESO "}, {7, "CARACTERISTICA"},
                                                                          {8, "CANTIDAD"}, {9, "PRECIO"}})
        fija(14, c, t, 7.5);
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
    etiqueta_negrita(d, 8, 2, "Razón Social:", izq);
    etiqueta_negrita(d, 8, 9, "Emisión:", izq);
    etiqueta_negrita(d, 9, 2, "Dirección:", izq);
    etiqueta_negrita(d, 9, 9, "Vence:", izq);
    etiqueta_negrita(d, 10, 2, "Estado:", izq);
    etiqueta_negrita(d, 10, 5, "Ciudad:", izq);
    etiqueta_negrita(d, 10, 9, "Crédito:", izq);
    etiqueta_negrita(d, 11, 2, "Rif:", izq);
    etiqueta_negrita(d, 11, 5, "Teléfono:", izq);
    etiqueta_negrita(d, 11, 7, "Vendedor:", izq);
    etiqueta_negrita(d, 13, 2, "Código", izq);
    etiqueta_negrita(d, 13, 3, "Descripción", izq);
    etiqueta_negrita(d, 13, 8, "Cant.", izq);
    etiqueta_negrita(d, 13, 9, "Precio Unitario", kDer);
    etiqueta_negrita(d, 13, 10, "Total", kDer);
    etiqueta_negrita(d, 42, 2, "Observaciones:", izq);
    etiqueta_negrita(d, 42, 7, "Sub Total:", kDer);
    etiqueta_negrita(d, 43, 7, "Exento:", kDer);
    etiqueta_negrita(d, 44, 7, "Descuento:", kDer);
    etiqueta_negrita(d, 45, 7, "Base Imponible:", kDer);
    etiqueta_negrita(d, 47, 8, "Total:", kDer, 12);
    d.bordes = {{.rango = Rango{2, 8, 8, 11}, .estilo = EstiloBorde::Puntos, .color = kGrisClaro},
                {.rango = Rango{9, 8, 10, 11}, .estilo = EstiloBorde::Fino, .color = kGrisClaro},
                {.rango = Rango{2, 42, 6, 48}, .estilo = EstiloBorde::Puntos, .color = kGrisClaro},
                {.rango = Rango{7, 42, 10, 48}, .estilo = EstiloBorde::Puntos, .color = kGrisClaro}};
    encabezado_punteado(d, Rango{2, 13, 10, 13});
    d.celdas = {
        {.columna = 8, .fila = 5, .valor = "titulo_8", .negrita = true, .tamano = 13, .salvo = "nota"},
        {.columna = 7, .fila = 5, .valor = "titulo_7", .negrita = true, .tamano = 13, .si = "nota"},
        {.columna = 3, .fila = 8, .valor = "razonsocial", .columnas = 6, .tamano = 9, .ajustar = true},
        {.columna = 10, .fila = 8, .valor = "fecha_emision", .formato = kFecha, .tamano = 9},
        {.columna = 3, .fila = 9, .valor = "direccion", .columnas = 6, .tamano = 7.5, .ajustar = true},
        {.columna = 9, .fila = 9, .si = "nota"},
        {.columna = 10, .fila = 9, .valor = "fecha_vence", .formato = kFecha, .salvo = "nota"},
        {.columna = 3, .fila = 10, .valor = "estado_nombre", .si = "estado_nombre"},
        {.columna = 6, .fila = 10, .valor = "ciudad_nombre", .si = "ciudad_nombre"},
        {.columna = 9, .fila = 10, .si = "nota"},
        {.columna = 10, .fila = 10, .valor = "dias_credito", .salvo = "nota"},
        {.columna = 3, .fila = 11, .valor = "cliente_rif", .tamano = 9.25},
        {.columna = 6, .fila = 11, .valor = "tel1", .tamano = 9.25},
        {.columna = 7, .fila = 11, .valor = "vendedor_etiqueta", .negrita = true, .tamano = 9.25},
        // The document's own shipping address.
        {.columna = 2, .fila = 41, .texto = "Dirección de Envío: ", .valor = "direnvio", .columnas = 9, .tamano = 7, .ajustar = true,
         .si = "direnvio"},
        {.columna = 2, .fila = 43, .valor = "comentarios", .columnas = 4, .filas = 6, .ajustar = true},
        {.columna = 9, .fila = 42, .valor = "bruto_abs", .formato = kMonto, .columnas = 2, .tamano = 9, .alineacion = kDer},
        {.columna = 9, .fila = 43, .valor = "exento_abs", .formato = kMonto, .columnas = 2, .alineacion = kDer},
        {.columna = 7, .fila = 44, .texto = "Descuento(", .valor = "porc_dcto", .formato = kMonto, .sufijo = "%):", .columnas = 2,
         .negrita = true, .tamano = 9, .alineacion = kDer, .si = "hay_porc_dcto"},
        {.columna = 9, .fila = 44, .valor = "descuento_abs_neg", .formato = kMonto, .columnas = 2, .tamano = 9, .alineacion = kDer},
        {.columna = 9, .fila = 45, .valor = "base_abs", .formato = kMonto, .columnas = 2, .tamano = 9, .alineacion = kDer},
        {.columna = 7, .fila = 46, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "% SOBRE B/IMP:", .columnas = 2,
         .negrita = true, .alineacion = kDer},
        {.columna = 9, .fila = 46, .valor = "iva_abs", .formato = kMonto, .columnas = 2, .tamano = 9, .alineacion = kDer},
        {.columna = 9, .fila = 47, .valor = "total_abs", .formato = kMonto, .columnas = 2, .negrita = true, .tamano = 9, .alineacion = kDer},
        // The payee and account notes, below the comments box.
        {.columna = 2, .fila = 50, .texto = "EMITIR CHEQUE Ó DEPOSITO A NOMBRE DE ", .valor = "empresa_razon_social", .negrita = true,
         .tamano = 8, .salvo = "nota"},
        {.columna = 2, .fila = 51, .valor = "empresa_cuenta", .negrita = true, .tamano = 8, .salvo = "nota"},
        {.columna = 2, .fila = 52, .valor = "empresa_terceros", .negrita = true, .tamano = 8, .salvo = "nota"},
    };
    detalle_titulo_vendedor(d, 40, "desc_art", 8);
    d.calcular = valores_titulo_vendedor;
    return d;
}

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
        {.columna = 5, .fila = 8, .valor = "razonsocial", .columnas = 3, .filas = 2, .tamano = 10, .ajustar = true},
        {.columna = 4, .fila = 10, .valor = "direccion", .columnas = 4, .filas = 3, .tamano = 10, .ajustar = true, .cursiva = true},
        {.columna = 9, .fila = 10, .texto = "Factura No. ", .valor = "numero", .columnas = 2, .negrita = true, .tamano = 11, .alineacion = kCen},
        {.columna = 10, .fila = 13, .valor = "cliente_rif", .tamano = 10},
        {.columna = 4, .fila = 13, .valor = "tel1", .columnas = 2, .tamano = 10},
        {.columna = 4, .fila = 14, .valor = "vendedor", .tamano = 10},
        {.columna = 8, .fila = 14, .valor = "condicion", .columnas = 3},
        {.columna = 8, .fila = 15, .valor = "vence_credito", .columnas = 2},
        {.columna = 10, .fila = 45, .valor = "descuento", .formato = kCifra, .tamano = 10, .alineacion = kDer, .decimales = 2},
        {.columna = 10, .fila = 46, .valor = "texcenta", .formato = kCifra, .tamano = 10, .alineacion = kDer, .decimales = 2},
        {.columna = 10, .fila = 47, .valor = "subtotal", .formato = kCifra, .tamano = 10, .alineacion = kDer, .decimales = 2},
        {.columna = 9, .fila = 48, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%", .negrita = true},
        {.columna = 10, .fila = 48, .valor = "tiva", .formato = kCifra, .tamano = 10, .fuente = "Arial", .alineacion = kDer, .decimales = 2},
        {.columna = 10, .fila = 49, .valor = "total", .formato = kCifra, .negrita = true, .tamano = 10, .alineacion = kDer, .decimales = 2},
    };
    d.cuenta_bancaria = true;
    d.detalle_desde = 17;
    d.detalle_hasta = 42;
    d.renglon = {
        {.columna = 2, .valor = "codart", .columnas = 2, .tamano = 10, .fuente = "Arial", .alineacion = izq},
        {.columna = 4, .valor = "desc_art", .columnas = 4, .tamano = 10, .fuente = "Arial", .ajustar = true},
        {.columna = 8, .valor = "cantidad", .formato = kCifra, .tamano = 10, .fuente = "Arial", .alineacion = kDer, .decimales = 2},
        {.columna = 9, .valor = "precio", .formato = kCifra, .tamano = 10, .fuente = "Arial", .alineacion = kDer, .decimales = 2},
        {.columna = 10, .valor = "monto", .formato = kCifra, .tamano = 10, .fuente = "Arial", .alineacion = kDer, .decimales = 2},
    };
    d.ajuste = AjusteDetalle::Colapsa;
    d.colapsa_tras_lineas = true;
    d.calcular = [](DocumentoFactura& doc) {
        ValoresFactura& v = doc.cabecera;
        pon(v, "empresa_ciudad", empresa().empresa_ciudad);
        const bool contado = txt(v, "contado_texto") == QLatin1String("CONTADO");
        pon(v, "condicion", contado ? QStringLiteral("Contado") : QStringLiteral("Crédito"));
        pon(v, "vence_credito", contado ? QString() : texto_celda_factura(v.value(QStringLiteral("fecha_vence")), FormatoCelda::Fecha));
    };
    // The client's name and the address wrap over rows of the design: the first row of each takes
    // the height its text needs in the width of its span.
    d.escribir = [](Hoja& h, const DisenoFactura&, const DocumentoFactura&, int) {
        for (const auto& [columna, fila] : {std::pair{5, 8}, std::pair{4, 10}}) {
            const QString t = h.texto(columna, fila);
            if (t.isEmpty()) continue;
            const Rango* u = h.union_en(columna, fila);
            double ancho = 0;
            for (int k = u ? u->columna1 : columna; k <= (u ? u->columna2 : columna); ++k) ancho += Hoja::ancho_en_puntos(h.ancho_columna(k));
            h.set_alto_fila(fila, h.alto_texto_ajustado(h.estilo(columna, fila), t, std::max(1.0, ancho - 4)));
        }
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
    etiqueta_negrita(d, 9, 2, "Rif:", izq);
    etiqueta_negrita(d, 9, 5, "Fecha Emision:", kDer);
    etiqueta_negrita(d, 9, 7, "Fecha Vence:", kDer);
    etiqueta_negrita(d, 10, 2, "Razón Social:", izq);
    etiqueta_negrita(d, 11, 2, "Dirección Fiscal:", izq);
    etiqueta_negrita(d, 12, 2, "Condición:", izq);
    etiqueta_negrita(d, 12, 5, "Vendedor:", kDer);
    etiqueta_negrita(d, 14, 2, "Código", izq);
    etiqueta_negrita(d, 14, 3, "Descripción", izq);
    etiqueta_negrita(d, 14, 6, "Cantidad", kDer);
    etiqueta_negrita(d, 14, 7, "Precio", kDer);
    etiqueta_negrita(d, 14, 8, "Monto Bruto", kDer);
    etiqueta_negrita(d, 25, 7, "SUB-TOTAL:", izq);
    etiqueta_negrita(d, 26, 7, "IVA 12 %", izq);
    etiqueta_negrita(d, 27, 7, "TOTAL A PAGAR:", izq);
    etiqueta_negrita(d, 8, 7, "Factura Nro:", kDer);
    tamano_filas(d, 1, 6, 10.5);
    d.bordes = {{.rango = Rango{2, 14, 8, 14}, .estilo = EstiloBorde::Fino, .color = kGrisClaro},
                {.rango = Rango{1, 24, 8, 24}, .estilo = EstiloBorde::Fino, .solo_abajo = true, .color = kGrisClaro}};
    d.celdas = {
        {.columna = 7, .fila = 8, .valor = "titulo", .negrita = true, .alineacion = kDer},
        {.columna = 8, .fila = 8, .valor = "numero", .formato = FormatoCelda::Numero6, .alineacion = izq},
        {.columna = 3, .fila = 9, .valor = "cliente_rif"},
        {.columna = 6, .fila = 9, .valor = "fecha_emision", .formato = kFecha, .alineacion = izq},
        {.columna = 8, .fila = 9, .valor = "fecha_vence", .formato = kFecha, .alineacion = izq},
        {.columna = 3, .fila = 10, .valor = "razonsocial", .columnas_del_texto = true},
        {.columna = 3, .fila = 11, .valor = "direccion"},
        {.columna = 3, .fila = 12, .valor = "contado_texto"},
        {.columna = 6, .fila = 12, .valor = "vendedor"},
        {.columna = 2, .fila = 13, .valor = "comentarios"},
        {.columna = 8, .fila = 25, .valor = "subtotal", .formato = kMonto, .alineacion = kDer},
        {.columna = 7, .fila = 26, .texto = "IVA ", .valor = "iva_tasa", .formato = FormatoCelda::Plano, .sufijo = " %:", .negrita = true},
        {.columna = 8, .fila = 26, .valor = "tiva", .formato = kMonto, .alineacion = kDer},
        {.columna = 8, .fila = 27, .valor = "total", .formato = kMonto, .alineacion = kDer},
        {.columna = 2, .fila = 25, .valor = "nota_pago1", .negrita = true},
        {.columna = 2, .fila = 26, .valor = "nota_pago2"},
        {.columna = 2, .fila = 27, .valor = "nota_pago3"},
    };
    d.detalle_desde = 15;
    d.detalle_hasta = 23;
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
        pon(v, "titulo", titulo_nota(v, QStringLiteral("Nota de Crédito:"), QStringLiteral("Nota de Débito:"), QStringLiteral("Factura Nro:")));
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
        {{46, 10}, "IVA     12% "},
    };
    for (auto it = fijas.begin(); it != fijas.end(); ++it)
        d.fijas.push_back({.columna = it.key().second, .fila = it.key().first, .texto = QString::fromUtf8(it.value())});
    for (const CeldaFactura& c : casillas_forma_pago(43)) d.fijas.push_back(c);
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
        {.columna = 5, .fila = 8, .valor = "razonsocial", .columnas = 3, .filas = 2, .tamano = 10, .ajustar = true},
        {.columna = 4, .fila = 10, .valor = "direccion", .columnas = 4, .filas = 3, .tamano = 10, .ajustar = true, .cursiva = true},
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
        {.columna = 10, .fila = 46, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%"},
        {.columna = 11, .fila = 46, .valor = "tiva", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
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
        {.columna = 9, .fila = 37, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%"},
        {.columna = 10, .fila = 37, .valor = "tiva", .formato = kMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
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
        {.columna = 3, .valor = "desc_art", .columnas = 5, .tamano = 8, .fuente = "Arial", .ajustar = true},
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

// ------------------------------------------------------------------ sheet with the seller line
DisenoFactura vendedor() {
    DisenoFactura d = rejilla("vendedor", "fpFacturaVendedor", 10, 51, {8.33, 12.25, 9.08, 5.37, 7.75, 12.5, 11.25, 4.87, 11.33, 12});
    d.alto_fila = 10.5;
    d.altos = {{1, 50.53}, {2, 11.81}, {3, 29.53}, {5, 15}, {6, 12.75}, {7, 12.75}, {11, 12}, {12, 14.25}, {14, 12.75}};
    for (int f = 15; f <= 26; ++f) d.altos.push_back({f, 12.47});
    for (int f = 44; f <= 49; ++f) d.altos.push_back({f, 12.47});
    d.fuente = QStringLiteral("Lucida Sans");
    d.tamano = 10.5;
    d.uniones = {Rango{3, 8, 8, 9}, Rango{3, 10, 8, 11}, Rango{7, 12, 10, 12}, Rango{3, 13, 7, 13}};
    const auto izq = AlineacionH::Izquierda;
    etiqueta_negrita(d, 8, 2, "Razón Social:", izq);
    etiqueta_negrita(d, 8, 9, "Emisión:", izq);
    etiqueta_negrita(d, 9, 9, "Vence:", izq);
    etiqueta_negrita(d, 10, 2, "Dirección:", izq);
    etiqueta_negrita(d, 10, 9, "Crédito:", izq);
    etiqueta_negrita(d, 12, 2, "Rif:", izq);
    etiqueta_negrita(d, 12, 5, "Teléfono:", izq);
    etiqueta_negrita(d, 12, 7, "Vendedor:", izq);
    etiqueta_negrita(d, 13, 2, "Código", izq);
    etiqueta_negrita(d, 13, 3, "Descripción", izq);
    etiqueta_negrita(d, 13, 8, "Cant.", izq);
    etiqueta_negrita(d, 13, 9, "Precio Unitario", kDer);
    etiqueta_negrita(d, 13, 10, "Total", kDer);
    etiqueta_negrita(d, 43, 2, "Observaciones:", izq);
    etiqueta_negrita(d, 43, 6, "Sub Total:", kDer);
    etiqueta_negrita(d, 44, 6, "Exento:", kDer);
    etiqueta_negrita(d, 45, 6, "Descuento:", kDer);
    etiqueta_negrita(d, 45, 9, "IVA:", kDer);
    etiqueta_negrita(d, 46, 6, "Base Imponible:", kDer);
    etiqueta_negrita(d, 46, 9, "Total:", kDer);
    d.bordes = {{.rango = Rango{2, 8, 8, 12}, .estilo = EstiloBorde::Puntos, .color = kGrisClaro},
                {.rango = Rango{9, 8, 10, 12}, .estilo = EstiloBorde::Puntos, .color = kGrisClaro},
                {.rango = Rango{2, 43, 10, 46}, .estilo = EstiloBorde::Puntos, .color = kGrisClaro}};
    encabezado_punteado(d, Rango{2, 13, 10, 13});
    d.celdas = {
        {.columna = 8, .fila = 5, .valor = "titulo_8", .negrita = true, .tamano = 13, .salvo = "nota"},
        {.columna = 7, .fila = 5, .valor = "titulo_7", .negrita = true, .tamano = 13, .si = "nota"},
        {.columna = 3, .fila = 8, .valor = "razonsocial", .columnas = 6, .filas = 2, .tamano = 9, .ajustar = true},
        {.columna = 10, .fila = 8, .valor = "fecha_emision", .formato = kFecha, .tamano = 9},
        {.columna = 3, .fila = 10, .valor = "direccion", .columnas = 6, .filas = 2, .tamano = 7.5, .ajustar = true},
        {.columna = 9, .fila = 9, .si = "nota"},
        {.columna = 10, .fila = 9, .valor = "fecha_vence", .formato = kFecha, .salvo = "nota"},
        {.columna = 9, .fila = 10, .si = "nota"},
        {.columna = 10, .fila = 10, .valor = "dias_credito", .salvo = "nota"},
        {.columna = 3, .fila = 12, .valor = "cliente_rif", .tamano = 9.25},
        {.columna = 6, .fila = 12, .valor = "tel1", .tamano = 9.25},
        {.columna = 7, .fila = 12, .valor = "vendedor_etiqueta", .columnas = 4, .negrita = true, .tamano = 9.25},
        {.columna = 2, .fila = 44, .valor = "comentarios"},
        {.columna = 7, .fila = 43, .valor = "bruto_abs", .formato = kMonto, .alineacion = kDer},
        {.columna = 7, .fila = 44, .valor = "exento_abs", .formato = kMonto, .alineacion = kDer},
        {.columna = 5, .fila = 45, .texto = "Descuento(", .valor = "porc_dcto", .formato = kMonto, .sufijo = "%):", .columnas = 2,
         .negrita = true, .tamano = 9, .alineacion = kDer, .si = "hay_porc_dcto"},
        {.columna = 7, .fila = 45, .valor = "descuento_abs_neg", .formato = kMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 7, .fila = 46, .valor = "base_abs", .formato = kMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 9, .fila = 45, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%:", .negrita = true, .alineacion = kDer},
        {.columna = 10, .fila = 45, .valor = "iva_abs", .formato = kMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 10, .fila = 46, .valor = "total_abs", .formato = kMonto, .negrita = true, .tamano = 9, .alineacion = kDer},
        {.columna = 2, .fila = 47, .valor = "empresa_cuenta", .negrita = true, .salvo = "nota"},
        {.columna = 2, .fila = 48, .valor = "empresa_terceros", .negrita = true, .salvo = "nota"},
    };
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

// ------------------------------------------------------------------ sheet with upper-case labels
DisenoFactura mayusculas() {
    DisenoFactura d = rejilla("mayusculas", "fpMayusculas", 6, 41, {12, 10, 15, 10, 10, 10});
    d.tamano = 8.4;
    auto fija = [&d](int fila, int columna, const char* texto, int columnas = 1) {
        d.fijas.push_back({.columna = columna, .fila = fila, .texto = QString::fromUtf8(texto), .columnas = columnas, .negrita = true});
    };
    fija(10, 1, "FECHA EMISIÓN:");
    fija(10, 3, "FECHA VENCIMIENTO:");
    fija(10, 5, "FACTURA NO.:");
    fija(11, 1, "RIF:");
    fija(11, 3, "FORMA DE PAGO:");
    fija(11, 5, "TELEFONO:");
    fija(12, 1, "ClIENTE:");  // as the pre-printed form spells it
    fija(13, 1, "DIRECCIÓN:");
    fija(16, 1, "CANTIDAD");
    fija(16, 2, "DESCRIPCIÓN", 3);
    fija(15, 5, "PRECIO");
    fija(16, 5, "UNITARIO");
    fija(16, 6, "TOTAL");
    fija(32, 3, "SUB-TOTAL:", 2);
    fija(33, 3, "DESCUENTO:", 2);
    fija(34, 3, "SUB-TOTAL EXENTO:", 2);
    fija(35, 3, "BASE IMPONIBLE:", 2);
    fija(36, 3, "IVA ", 2);
    fija(38, 3, "MONTO TOTAL A PAGAR:", 2);
    d.bordes = {{.rango = Rango{1, 16, 6, 16}, .estilo = EstiloBorde::Fino, .solo_abajo = true}};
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
        {.columna = 3, .fila = 36, .texto = "IVA ", .valor = "iva_tasa_decreto", .formato = kMonto, .sufijo = "%", .negrita = true, .tamano = 9},
        monto(36, 5, "subtotal"),
        monto(36, 6, "tiva_tmp"),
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
         .negrita = true, .alineacion = izq},
        monto(25, "subtotal"),
        monto(26, "tiva"),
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
    d.altos = {{1, 0}};
    d.tamano = 8.4;
    const auto izq = AlineacionH::Izquierda;
    // The title over the number takes the place of its label.
    etiquetas_domicilio(d, 8, 53, false);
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
    d.celdas = {{.columna = 62, .fila = 8, .valor = "titulo", .columnas = 13, .negrita = true, .alineacion = izq}};
    celdas_domicilio(d, 8, AlineacionH::General, 17, 13);
    d.celdas.insert(d.celdas.end(), {
        monto(22, "descuento_mas_base"),
        monto(23, "texcenta"),
        monto(24, "descuento_neg"),
        monto(25, "subtotal"),
        {.columna = 53, .fila = 26, .texto = "IVA ", .valor = "iva_tasa_decreto", .formato = FormatoCelda::Plano, .sufijo = " % SOBRE B/IMP:",
         .columnas = 14, .negrita = true, .alineacion = izq},
        monto(26, "tiva_tmp"),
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
        pon(v, "titulo", titulo_nota(v, QStringLiteral("Nota de Crédito:"), QStringLiteral("Nota de Débito:"), QStringLiteral("Nro. Factura:")));
        pon(v, "descuento_mas_base", v.value(QStringLiteral("descuento")).toDouble() + v.value(QStringLiteral("subtotal")).toDouble());
        codigos_domicilio(v);
    };
    return d;
}

// ------------------------------------------------------------------ sheet with fiscal-address labels and adjustments
DisenoFactura domicilio_ajustes() {
    DisenoFactura d = rejilla("domicilio_ajustes", "fpDomicilioAjustes", 86, 32, std::vector<double>(86, 1));
    d.altos = {{4, 0}, {5, 0}, {6, 0}, {7, 0}};
    d.tamano = 7.8;
    const auto izq = AlineacionH::Izquierda;
    etiquetas_domicilio(d, 9, 62, true);
    etiqueta_domicilio(d, 25, 50, 15, "SUB TOTAL EXENTO:");
    etiqueta_domicilio(d, 26, 50, 15, "AJUSTES:");
    etiqueta_domicilio(d, 27, 50, 15, "BASE IMPONIBLE:");
    etiqueta_domicilio(d, 30, 50, 15, "MONTO TOTAL A PAGAR:");
    auto monto = [](int fila, int columna, int columnas, double tamano, const char* valor) {
        return CeldaFactura{.columna = columna, .fila = fila, .valor = QLatin1String(valor), .formato = kMonto, .columnas = columnas,
                            .tamano = tamano, .fuente = QStringLiteral("Arial"), .alineacion = kDer};
    };
    celdas_domicilio(d, 9, izq, 18, 10);
    d.celdas.insert(d.celdas.end(), {
        monto(25, 75, 9, 8, "texcenta"),
        monto(26, 75, 9, 8, "cero"),
        {.columna = 50, .fila = 28, .texto = "IVA ", .valor = "iva_tasa_decreto", .formato = kMonto, .sufijo = "% SOBRE B/IMP:", .columnas = 16,
         .negrita = true, .alineacion = izq},
        monto(27, 73, 11, 10, "subtotal"),
        monto(28, 73, 11, 10, "tiva_tmp"),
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

// ------------------------------------------------------------------ sheet with units, batches and payment footer
DisenoFactura zonas() {
    DisenoFactura d = rejilla("zonas", "fpZonas", 11, 52, {1.25, 9.58, 11.00, 6.62, 7.87, 8.58, 12.33, 6.75, 11.33, 5.62, 12.00});
    d.alto_fila = 10.5;
    d.altos = {{1, 22.31}, {2, 11.81}, {3, 106.31}, {4, 15}, {5, 11.16}, {6, 12.75}, {7, 5.91}, {12, 2.63}, {14, 12.75}};
    for (int f : {15, 16, 17, 18, 19, 27, 28, 29, 30, 31, 32, 33, 45, 46, 47, 48, 49, 50}) d.altos.push_back({f, 12.47});
    d.fuente = QStringLiteral("Lucida Sans");
    d.tamano = 8.4;
    d.uniones = {Rango{3, 13, 6, 13}, Rango{8, 12, 9, 12}, Rango{5, 8, 7, 9}};
    const QMap<QPair<int, int>, const char*> fijas = {
        {{8, 2}, "Razón Social:"}, {{8, 9}, "Emisión:"}, {{9, 2}, "Dirección:"}, {{9, 9}, "Vence:"}, {{10, 9}, "Crédito:"},
        {{11, 2}, "Rif:"}, {{11, 5}, "Teléfono:"}, {{11, 9}, "Orden Compra:"}, {{13, 2}, "Código"}, {{13, 3}, "Descripción"},
        {{13, 7}, "Unidad"}, {{13, 8}, "Cant."}, {{13, 9}, "Precio Unitario"}, {{13, 10}, "Dcto %"}, {{13, 11}, "Total"},
        {{44, 2}, "Observaciones:"}, {{44, 6}, "Sub Total Bs:"}, {{44, 8}, "Base Imponible Bs:"}, {{45, 6}, "Exento Bs:"},
        {{46, 6}, "Dscto Bs:"},
    };
    // Cells the design gives the bold label font without a text.
    for (const auto& [c, f] : {std::pair{2, 10}, {5, 10}, {7, 11}, {10, 11}, {9, 44}, {8, 45}})
        d.fijas.push_back({.columna = c, .fila = f, .negrita = true});
    d.fijas.push_back({.columna = 9, .fila = 45, .negrita = true, .tamano = 9.6});
    for (int c = 3; c <= 5; ++c) d.fijas.push_back({.columna = c, .fila = 46, .negrita = true, .tamano = 6.6});
    for (auto it = fijas.begin(); it != fijas.end(); ++it)
        d.fijas.push_back({.columna = it.key().second, .fila = it.key().first, .texto = QString::fromUtf8(it.value()), .negrita = true});
    d.fijas.push_back({.columna = 8, .fila = 47, .texto = "Total Bs:", .negrita = true, .tamano = 9.6});
    d.fijas.push_back({.columna = 2, .fila = 46, .texto = "* PRECIOS SUJETOS A CAMBIOS SIN PREVIO AVISO*", .negrita = true, .tamano = 6.6});
    d.bordes = {{.rango = Rango{2, 8, 8, 11}, .estilo = EstiloBorde::Puntos},
                {.rango = Rango{9, 8, 11, 11}, .estilo = EstiloBorde::Fino},
                {.rango = Rango{2, 44, 11, 48}, .estilo = EstiloBorde::Puntos}};
    encabezado_punteado(d, Rango{2, 13, 11, 13});
    const auto izq = AlineacionH::Izquierda;
    auto etiqueta = [](int fila, int columna, const char* texto, double tamano = 7) {
        return CeldaFactura{.columna = columna, .fila = fila, .texto = QString::fromUtf8(texto), .valor = "moneda", .negrita = true,
                            .tamano = tamano};
    };
    d.celdas = {
        {.columna = 8, .fila = 3, .texto = "Contribuyente Especial", .negrita = true, .tamano = 12},
        {.columna = 8, .fila = 4, .valor = "titulo_8", .negrita = true, .tamano = 13, .salvo = "nota"},
        {.columna = 7, .fila = 4, .valor = "titulo_7", .negrita = true, .tamano = 13, .si = "nota"},
        {.columna = 3, .fila = 8, .valor = "razonsocial", .columnas = 6, .tamano = 9, .multilinea = true},
        {.columna = 11, .fila = 8, .valor = "fecha_emision", .formato = kFecha, .tamano = 9},
        {.columna = 3, .fila = 9, .valor = "direccion", .columnas = 6, .filas = 2, .tamano = 7.5, .multilinea = true},
        {.columna = 9, .fila = 9, .si = "nota"},
        {.columna = 10, .fila = 9, .valor = "fecha_vence", .formato = kFecha, .salvo = "nota"},
        {.columna = 9, .fila = 10, .si = "nota"},
        {.columna = 10, .fila = 10, .valor = "dias_credito", .salvo = "nota"},
        {.columna = 10, .fila = 11, .valor = "nro_orden", .negrita = true, .si = "nro_orden"},
        {.columna = 9, .fila = 11, .salvo = "nro_orden"},
        {.columna = 3, .fila = 11, .valor = "cliente_rif", .tamano = 9.25},
        {.columna = 6, .fila = 11, .valor = "tel1", .tamano = 9.25},
        {.columna = 11, .fila = 13, .texto = "TOTAL ", .valor = "moneda", .negrita = true},
        etiqueta(44, 6, "Subtotal "),
        etiqueta(44, 8, "Base imponible "),
        etiqueta(45, 6, "Exento "),
        etiqueta(46, 6, "Dctos "),
        etiqueta(47, 8, "TOTAL ", 9),
        {.columna = 2, .fila = 45, .valor = "comentarios"},
        {.columna = 7, .fila = 44, .valor = "bruto", .formato = kMonto, .alineacion = kDer},
        {.columna = 7, .fila = 45, .valor = "texcenta", .formato = kMonto, .alineacion = kDer},
        {.columna = 5, .fila = 46, .texto = "Descuento(", .valor = "porc_dcto", .formato = kMonto, .sufijo = "%):", .columnas = 2,
         .negrita = true, .tamano = 9, .alineacion = kDer, .si = "hay_porc_dcto"},
        {.columna = 7, .fila = 46, .valor = "descuento_neg", .formato = kMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 11, .fila = 44, .valor = "subtotal", .formato = kMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 8, .fila = 45, .texto = "IVA ", .valor = "iva_tasa_decreto", .formato = kMonto, .sufijo = "%", .negrita = true, .tamano = 7,
         .alineacion = izq},
        {.columna = 11, .fila = 45, .valor = "tiva_tmp", .formato = kMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 8, .fila = 46, .texto = "REBAJA DE IVA (", .valor = "piva_dscto", .formato = FormatoCelda::Plano,
         .sufijo = " %) DECRETO 3085:", .negrita = true, .tamano = 7, .alineacion = izq},
        {.columna = 11, .fila = 46, .valor = "tiva_dscto", .formato = kMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 11, .fila = 47, .valor = "total", .formato = kMonto, .negrita = true, .tamano = 9, .alineacion = kDer},
        {.columna = 2, .fila = 48, .texto = "EMITIR CHEQUE Ó DEPOSITO A NOMBRE DE ", .valor = "empresa_razon_social", .negrita = true,
         .salvo = "nota"},
        {.columna = 2, .fila = 49, .valor = "empresa_cuenta", .negrita = true, .salvo = "nota"},
        {.columna = 1, .fila = 50, .valor = "empresa_terceros", .columnas = 11, .filas = 3, .ajustar = true, .salvo = "nota"},
    };
    for (auto& c : bloque_bolivares(36, 2, 5, 7)) d.celdas.push_back(c);
    d.detalle_desde = 14;
    d.detalle_hasta = 43;
    d.reserva_detalle = 8;  // rows 36 to 43 hold the bolívar block
    d.reserva_si = QStringLiteral("en_dolares");
    d.renglon = {
        {.columna = 2, .valor = "codart", .tamano = 9},
        {.columna = 3, .valor = "desc_lote", .columnas = 4, .tamano = 9, .salvo = "nota_credito"},
        {.columna = 3, .valor = "desc_lote", .columnas = 4, .tamano = 9, .si = "nota_credito", .multilinea = true},
        {.columna = 7, .valor = "unidad_linea", .alineacion = kCen},
        {.columna = 8, .valor = "cantidad_entera", .tamano = 9, .alineacion = kDer},
        {.columna = 9, .valor = "precio", .formato = kMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 10, .valor = "dcto", .formato = kMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 11, .valor = "monto_dcto", .formato = kMonto, .tamano = 9, .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Fijo;
    d.fila_documentos_afectados = 2;
    d.afectado_en_dolares = true;
    d.tamano_afectado_titulo = 0;
    // The line at the foot of the top band; the dates box is dotted above and below its middle
    // column.
    d.escribir = [](Hoja& h, const DisenoFactura&, const DocumentoFactura&, int) {
        h.modificar_estilo(8, 3, [](EstiloCelda& e) { e.alineacion_v = AlineacionV::Abajo; });
        h.modificar_estilo(10, 8, [](EstiloCelda& e) { e.arriba.estilo = EstiloBorde::Puntos; });
        h.modificar_estilo(10, 11, [](EstiloCelda& e) { e.abajo.estilo = EstiloBorde::Puntos; });
    };
    d.calcular = [](DocumentoFactura& doc) {
        ValoresFactura& v = doc.cabecera;
        const QString numero = texto_celda_factura(v.value(QStringLiteral("numero")), FormatoCelda::MascaraFactura);
        pon(v, "titulo_8", (txt(v, "tipo_doc").startsWith(QLatin1Char('F')) ? QStringLiteral("FACTURA: ") : QStringLiteral("PEDIDO: ")) + numero);
        pon(v, "titulo_7", titulo_nota(v, QStringLiteral("NOTA DE CRÉDITO: "), QStringLiteral("NOTA DE DÉBITO: "), QString()) + numero);
        pon(v, "nro_orden", txt(v, "nro_orden").trimmed());
        pon(v, "empresa_razon_social", empresa().empresa_razon_social);
        pon(v, "empresa_cuenta", empresa().empresa_emp_cuenta);
        pon(v, "empresa_terceros", empresa().empresa_terceros);
        for (auto& l : doc.lineas) {
            QString t = l.value(QStringLiteral("desc_art")).toString();
            const QString lote = l.value(QStringLiteral("nro_lote")).toString().trimmed();
            if (!lote.isEmpty()) t += QStringLiteral(" / Lote ") + lote;
            if (l.value(QStringLiteral("tipo_iva")).toString() == QLatin1String("E")) t += QStringLiteral(" (E)");
            l.insert(QStringLiteral("desc_lote"), t);
            const double cantidad = l.value(QStringLiteral("cantidad")).toDouble();
            l.insert(QStringLiteral("cantidad_entera"), QString::number(qint64(std::nearbyint(redondear(cantidad, 2)))));
        }
    };
    return d;
}

// ------------------------------------------------------------------ clinic sheet
// The rows of the clinic sheet's detail: the lines grouped by the classification of their
// articles, each group under its heading and closed by its subtotal; in summary mode
// ("resumido") each group shows one line per IVA rate.
void filas_clinica(DocumentoFactura& doc) {
    const ValoresFactura& c = doc.cabecera;
    const bool resumido = valor_cierto(c.value(QStringLiteral("resumido")));
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT b.cla_id, k.cla_des, a.codart, a.desc_art, a.cantidad, a.precio, a.porc_iva "
                            "FROM renventa a INNER JOIN articulos b ON a.codart = b.codigo "
                            "LEFT JOIN clasificacion k ON k.cla_id = b.cla_id "
                            "WHERE a.tipo_doc = ? AND a.numero = ? ORDER BY k.cla_des, a.id_renglon"),
             {c.value(QStringLiteral("tipo_doc")), c.value(QStringLiteral("numero"))});
    struct Grupo { QString nombre; std::vector<ValoresFactura> lineas; };
    std::vector<Grupo> grupos;
    QVariant grupo_actual;
    bool primero = true;
    for (; !rs.eof(); rs.siguiente()) {
        const QVariant id = rs.campo(QStringLiteral("cla_id"));
        if (primero || id != grupo_actual) {
            grupos.push_back({rs.texto(QStringLiteral("cla_des")), {}});
            grupo_actual = id;
            primero = false;
        }
        grupos.back().lineas.push_back({{"codart", rs.campo(QStringLiteral("codart"))},
                                        {"desc_art", rs.campo(QStringLiteral("desc_art"))},
                                        {"cantidad", rs.doble(QStringLiteral("cantidad"))},
                                        {"precio", rs.doble(QStringLiteral("precio"))},
                                        {"porc_iva", rs.doble(QStringLiteral("porc_iva"))}});
    }
    std::vector<ValoresFactura> filas;
    for (Grupo& g : grupos) {
        if (resumido) {
            QMap<double, double> por_tasa;
            for (const auto& l : g.lineas)
                por_tasa[l.value(QStringLiteral("porc_iva")).toDouble()] +=
                    l.value(QStringLiteral("cantidad")).toDouble() * l.value(QStringLiteral("precio")).toDouble();
            g.lineas.clear();
            for (auto it = por_tasa.begin(); it != por_tasa.end(); ++it)
                g.lineas.push_back({{"codart", QString()}, {"desc_art", QStringLiteral("Total Productos y/o Servicios")}, {"cantidad", 1.0},
                                    {"precio", it.value()}, {"porc_iva", it.key()}});
        }
        filas.push_back({{"es_encabezado", true}, {"encabezado", g.nombre.toUpper()}});
        double suma = 0;
        for (auto& l : g.lineas) {
            const double tasa = l.value(QStringLiteral("porc_iva")).toDouble();
            const double monto = l.value(QStringLiteral("cantidad")).toDouble() * l.value(QStringLiteral("precio")).toDouble() * (tasa / 100 + 1);
            suma += monto;
            l.insert(QStringLiteral("es_linea"), true);
            l.insert(QStringLiteral("neto"), monto);
            l.insert(QStringLiteral("marca_exento"), tasa == 0 ? QStringLiteral(" (E)") : QString());
            filas.push_back(l);
        }
        filas.push_back({{"es_subtotal", true}, {"subtotal_texto", (QStringLiteral("SUB TOTAL ") + g.nombre).toUpper()}, {"neto", suma}});
    }
    doc.lineas = std::move(filas);
}

DisenoFactura clinica() {
    DisenoFactura d = rejilla("clinica", "fpClinica", 10, 51, {1.25, 10.25, 5.5, 11.75, 16, 10.33, 2.62, 6.75, 13.25, 11.33});
    d.alto_fila = 10.5;
    d.altos = {{1, 22.31}, {2, 11.81}, {3, 64.39}, {4, 11.73}, {5, 11.81}, {7, 11.15}, {8, 11.16}, {45, 2.63}, {51, 17.71}};
    for (int f = 13; f <= 44; ++f) d.altos.push_back({f, 9});
    d.tamano = 10.5;
    d.uniones = {Rango{2, 4, 3, 4}, Rango{4, 4, 8, 5}, Rango{4, 7, 8, 8}, Rango{9, 8, 10, 8}, Rango{2, 9, 3, 9}, Rango{4, 9, 8, 9},
                 Rango{4, 10, 8, 10}, Rango{2, 11, 3, 11}, Rango{4, 11, 8, 11}, Rango{3, 12, 7, 12}, Rango{1, 49, 8, 49}, Rango{1, 51, 8, 51}};
    const QMap<QPair<int, int>, const char*> fijas = {
        {{4, 2}, "Nombre o Razón Social:"}, {{6, 2}, "Rif:"}, {{6, 9}, "Fecha de emisión:"}, {{7, 2}, "Dirección:"}, {{7, 9}, "Lugar:"},
        {{9, 2}, "Teléfono:"}, {{10, 2}, "Paciente:"}, {{11, 2}, "Médico:"}, {{12, 2}, "Código"}, {{12, 3}, "Descripción"},
        {{46, 9}, "Sub Total Bs."}, {{47, 9}, "Descuentos Bs."}, {{48, 9}, "Total Exento Bs."}, {{49, 9}, "Base Imponibe Bs."},
    };
    for (auto it = fijas.begin(); it != fijas.end(); ++it)
        d.fijas.push_back({.columna = it.key().second, .fila = it.key().first, .texto = QString::fromUtf8(it.value())});
    d.fijas.push_back({.columna = 9, .fila = 8, .texto = "CONTRIBUYENTE ESPECIAL", .negrita = true, .fuente = "Franklin Gothic Medium"});
    d.fijas.push_back({.columna = 9, .fila = 9, .texto = "Condiciones de Pago:", .alineacion = kDer});
    d.fijas.push_back({.columna = 9, .fila = 10, .texto = "Fecha Vence:", .alineacion = kDer});
    d.fijas.push_back({.columna = 8, .fila = 12, .texto = "Cantidad", .alineacion = kDer});
    d.fijas.push_back({.columna = 9, .fila = 12, .texto = "Precio Unitario", .alineacion = kDer});
    d.fijas.push_back({.columna = 10, .fila = 12, .texto = "Monto", .alineacion = kDer});
    d.fijas.push_back({.columna = 9, .fila = 50, .texto = "IVA     12% "});
    d.fijas.push_back({.columna = 1, .fila = 51, .tamano = 8.25});  // the bank account's line
    d.fijas.push_back({.columna = 9, .fila = 51, .texto = "TOTAL  Bs.", .negrita = true, .tamano = 12});
    d.bordes = {{.rango = Rango{9, 6, 10, 7}, .estilo = EstiloBorde::Fino, .rejilla = true},
                {.rango = Rango{2, 12, 10, 12}, .estilo = EstiloBorde::Fino, .rejilla = true},
                {.rango = Rango{2, 45, 9, 45}, .estilo = EstiloBorde::Fino, .solo_abajo = true}};
    d.celdas = {
        {.columna = 9, .fila = 5, .valor = "titulo", .columnas = 2, .negrita = true, .tamano = 11, .alineacion = kCen},
        {.columna = 10, .fila = 6, .valor = "fecha_emision", .formato = kFecha, .alineacion = kCen},
        {.columna = 10, .fila = 7, .valor = "empresa_ciudad", .tamano = 8, .alineacion = kCen},
        {.columna = 4, .fila = 4, .valor = "razonsocial", .columnas = 5, .filas = 2, .tamano = 10},
        {.columna = 4, .fila = 6, .valor = "cliente_rif", .tamano = 10},
        {.columna = 4, .fila = 7, .valor = "direccion", .columnas = 5, .filas = 2, .tamano = 10, .ajustar = true, .cursiva = true},
        {.columna = 4, .fila = 9, .valor = "tel1", .columnas = 5, .tamano = 10},
        {.columna = 4, .fila = 10, .valor = "paciente", .columnas = 5, .tamano = 10, .si = "paciente"},
        {.columna = 4, .fila = 11, .valor = "medico_nombre", .columnas = 5, .tamano = 10, .si = "medico_nombre"},
        {.columna = 9, .fila = 11, .texto = "Factura Original ", .valor = "numeroa", .columnas = 2, .negrita = true, .tamano = 11,
         .alineacion = kCen, .si = "nota"},
        {.columna = 10, .fila = 9, .valor = "condicion", .negrita = true, .tamano = 10.5, .fuente = "Franklin Gothic Medium"},
        {.columna = 10, .fila = 10, .valor = "vence_credito", .negrita = true, .tamano = 10.5, .fuente = "Franklin Gothic Medium"},
        {.columna = 2, .fila = 46, .valor = "empresa_terceros", .negrita = true, .si = "empresa_terceros"},
        {.columna = 10, .fila = 46, .valor = "bruto", .formato = kCifra, .tamano = 10, .alineacion = kDer, .decimales = 2},
        {.columna = 9, .fila = 47, .texto = "Descuento(", .valor = "porc_dcto", .formato = kMonto, .sufijo = "%):", .si = "descuento"},
        {.columna = 10, .fila = 47, .valor = "descuento_neg", .formato = kCifra, .tamano = 10, .alineacion = kDer, .decimales = 2},
        {.columna = 10, .fila = 48, .valor = "texcenta", .formato = kCifra, .tamano = 10, .alineacion = kDer, .decimales = 2},
        {.columna = 10, .fila = 49, .valor = "subtotal", .formato = kCifra, .tamano = 10, .alineacion = kDer, .decimales = 2},
        {.columna = 9, .fila = 50, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%"},
        {.columna = 10, .fila = 50, .valor = "tiva", .formato = kCifra, .tamano = 10, .fuente = "Arial", .alineacion = kDer, .decimales = 2},
        {.columna = 10, .fila = 51, .valor = "total", .formato = kCifra, .negrita = true, .tamano = 10, .alineacion = kDer, .decimales = 2},
    };
    d.cuenta_bancaria = true;
    d.detalle_desde = 13;
    d.detalle_hasta = 44;
    d.alto_renglon = 9;
    // The rule above each group's subtotal.
    d.reglas_renglon = {{.columna1 = 7, .columna2 = 10, .arriba = true, .si = QStringLiteral("es_subtotal")}};
    d.renglon = {
        {.columna = 2, .valor = "encabezado", .columnas = 7, .negrita = true, .tamano = 8.25, .si = "es_encabezado"},
        {.columna = 2, .valor = "codart", .tamano = 8.25, .si = "es_linea"},
        {.columna = 3, .valor = "desc_art", .columnas = 4, .tamano = 8.25, .ajustar = true, .si = "es_linea"},
        {.columna = 7, .valor = "marca_exento", .tamano = 8.25, .si = "es_linea"},
        {.columna = 8, .valor = "cantidad", .formato = kCifra, .tamano = 8, .alineacion = kDer, .si = "es_linea", .decimales = 2},
        {.columna = 9, .valor = "precio", .formato = kCifra, .tamano = 8, .alineacion = kDer, .si = "es_linea", .decimales = 2},
        {.columna = 10, .valor = "neto", .formato = kCifra, .tamano = 8, .alineacion = kDer, .si = "es_linea", .decimales = 2},
        {.columna = 3, .valor = "subtotal_texto", .columnas = 5, .negrita = true, .tamano = 8.25, .alineacion = kDer, .si = "es_subtotal"},
        {.columna = 10, .valor = "neto", .formato = kCifra, .negrita = true, .tamano = 8.25, .alineacion = kDer, .si = "es_subtotal",
         .decimales = 2},
    };
    d.ajuste = AjusteDetalle::Colapsa;
    d.alto_nominal = 10;
    d.colapsa_uno_mas = true;
    d.fila_documentos_afectados = 4;
    d.afectado_en_dolares = true;
    d.calcular = [](DocumentoFactura& doc) {
        valores_cabecera_igtf(doc);
        ValoresFactura& v = doc.cabecera;
        valores_paciente(v);
        pon(v, "empresa_terceros", empresa().empresa_terceros);
        pon(v, "descuento", v.value(QStringLiteral("descuento")).toDouble());
        filas_clinica(doc);
    };
    return d;
}

// ------------------------------------------------------------------ sheet with patient and doctor lines
DisenoFactura pacientes() {
    DisenoFactura d = rejilla("pacientes", "fpPacientes", 10, 46, {5.75, 13.25, 3.7, 9.0, 13.5, 7.7, 2.62, 6.75, 13.25, 11.33});
    d.alto_fila = 10.5;
    d.altos = {{1, 22.31}, {2, 11.81}, {3, 85.97}, {4, 11.81}, {6, 11.16}, {7, 2.63}, {8, 1.31}, {18, 12.75}, {38, 2.63}, {39, 1.97}, {40, 2.63}};
    for (int f = 19; f <= 37; ++f) d.altos.push_back({f, 12.47});
    d.tamano = 8.4;
    d.uniones = {Rango{2, 9, 4, 9},   Rango{5, 9, 8, 9},   Rango{9, 9, 10, 9}, Rango{9, 10, 10, 10}, Rango{2, 11, 3, 11},
                 Rango{4, 11, 8, 11}, Rango{2, 14, 3, 14}, Rango{4, 14, 5, 14}, Rango{7, 15, 9, 15}, Rango{7, 16, 9, 16},
                 Rango{3, 17, 6, 17}, Rango{1, 44, 8, 44}, Rango{1, 46, 8, 46}};
    const QMap<QPair<int, int>, const char*> fijas = {
        {{5, 9}, "Fecha de emisión:"}, {{6, 9}, "Lugar:"}, {{9, 2}, "Nombre o Razón Social:"}, {{10, 2}, "Rif:"}, {{11, 2}, "Dirección:"},
        {{12, 2}, "Teléfono:"}, {{13, 2}, "Paciente:"}, {{14, 2}, "Médico:"}, {{15, 7}, "Condiciones de Pago:"}, {{16, 7}, "Fecha Vence:"},
        {{17, 2}, "Código"}, {{17, 3}, "Descripción"}, {{17, 8}, "Cantidad"}, {{17, 9}, "Precio Unitario"}, {{17, 10}, "Monto"},
        {{41, 2}, "Forma "}, {{41, 9}, "Sub Total Bs."}, {{42, 2}, "de pago"}, {{42, 4}, "Efectivo"}, {{42, 5}, "T/Débito"},
        {{42, 6}, "Cheque"}, {{42, 7}, "Otros"}, {{42, 9}, "Descuentos Bs."}, {{43, 2}, "No."}, {{43, 5}, "Banco"},
        {{43, 9}, "Total Exento Bs."}, {{44, 9}, "Base Imponibe Bs."}, {{45, 9}, "IVA     12% "},
    };
    for (auto it = fijas.begin(); it != fijas.end(); ++it)
        d.fijas.push_back({.columna = it.key().second, .fila = it.key().first, .texto = QString::fromUtf8(it.value())});
    for (const CeldaFactura& c : casillas_forma_pago(41)) d.fijas.push_back(c);
    d.fijas.push_back({.columna = 9, .fila = 46, .texto = "TOTAL  Bs.", .negrita = true, .tamano = 9.6});
    d.fijas.push_back({.columna = 1, .fila = 46, .tamano = 6.6});  // the account text
    d.bordes = {{.rango = Rango{9, 5, 10, 6}, .estilo = EstiloBorde::Fino},
                {.rango = Rango{2, 40, 9, 40}, .estilo = EstiloBorde::Puntos, .solo_abajo = true},
                {.rango = Rango{4, 43, 4, 43}, .estilo = EstiloBorde::Fino, .solo_abajo = true},
                {.rango = Rango{6, 43, 6, 43}, .estilo = EstiloBorde::Fino, .solo_abajo = true}};
    encabezado_punteado(d, Rango{2, 17, 10, 17});
    d.celdas = {
        {.columna = 9, .fila = 4, .valor = "titulo", .columnas = 2, .negrita = true, .tamano = 11, .alineacion = kCen},
        {.columna = 10, .fila = 5, .valor = "fecha_emision", .formato = kFecha},
        {.columna = 10, .fila = 6, .valor = "empresa_ciudad", .tamano = 10},
        {.columna = 5, .fila = 9, .valor = "razonsocial", .columnas = 4, .tamano = 10, .ajustar = true},
        {.columna = 5, .fila = 10, .valor = "cliente_rif", .tamano = 10},
        {.columna = 4, .fila = 11, .valor = "direccion", .columnas = 5, .tamano = 10, .ajustar = true, .cursiva = true},
        {.columna = 4, .fila = 12, .valor = "tel1", .tamano = 10},
        {.columna = 4, .fila = 13, .valor = "paciente", .columnas = 5, .tamano = 10, .si = "paciente"},
        {.columna = 4, .fila = 14, .valor = "medico_nombre", .columnas = 2, .tamano = 10, .si = "medico_nombre"},
        {.columna = 9, .fila = 11, .texto = "Factura Original ", .valor = "numeroa", .columnas = 2, .negrita = true, .tamano = 11,
         .alineacion = kCen, .si = "nota"},
        {.columna = 10, .fila = 15, .valor = "condicion"},
        {.columna = 10, .fila = 16, .valor = "vence_credito"},
        {.columna = 10, .fila = 41, .valor = "bruto", .formato = kCifraMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 9, .fila = 42, .texto = "Descuento(", .valor = "porc_dcto", .formato = kMonto, .sufijo = "%):", .si = "descuento"},
        {.columna = 10, .fila = 42, .valor = "descuento_neg", .formato = kCifraMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 10, .fila = 43, .valor = "texcenta", .formato = kCifraMonto, .tamano = 10, .alineacion = kDer},
        // The taxable base as stored, also when it equals the exempt amount.
        {.columna = 10, .fila = 44, .valor = "subtotal", .formato = kCifraMonto, .tamano = 10, .alineacion = kDer},
        {.columna = 9, .fila = 45, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%"},
        {.columna = 10, .fila = 45, .valor = "tiva", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
        {.columna = 10, .fila = 46, .valor = "total", .formato = kCifraMonto, .negrita = true, .tamano = 10, .alineacion = kDer},
    };
    d.cuenta_bancaria = true;
    d.detalle_desde = 18;
    d.detalle_hasta = 37;
    d.reglas_renglon = reglas_punteadas();
    d.etiqueta_total_afectado = QStringLiteral("Total Bs.:");
    d.renglon = {
        {.columna = 2, .valor = "codigo", .tamano = 10, .fuente = "Arial", .alineacion = AlineacionH::Izquierda},
        {.columna = 3, .valor = "desc_art", .columnas = 4, .tamano = 10, .fuente = "Arial", .ajustar = true},
        {.columna = 7, .valor = "marca_exento", .tamano = 10, .fuente = "Arial"},
        {.columna = 8, .valor = "cantidad_entera", .tamano = 10, .fuente = "Arial", .alineacion = kDer},
        {.columna = 9, .valor = "precio", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
        {.columna = 10, .valor = "monto", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer},
    };
    d.ajuste = AjusteDetalle::Colapsa;
    d.colapsa_uno_mas = true;
    d.fila_documentos_afectados = 4;
    d.afectado_en_dolares = true;
    d.tamano_afectado_titulo = 0;
    d.calcular = [](DocumentoFactura& doc) {
        valores_cabecera_igtf(doc);
        ValoresFactura& v = doc.cabecera;
        valores_paciente(v);
        pon(v, "descuento", v.value(QStringLiteral("descuento")).toDouble());
        for (auto& l : doc.lineas) {
            l.insert(QStringLiteral("codigo"), l.value(QStringLiteral("codart")).toString().trimmed());
            const double cantidad = l.value(QStringLiteral("cantidad")).toDouble();
            l.insert(QStringLiteral("cantidad_entera"), QString::number(qint64(std::nearbyint(redondear(cantidad, 2)))));
        }
    };
    return d;
}

const std::vector<DisenoFactura>& disenos() {
    static const std::vector<DisenoFactura> todos = {estandar(), cajas(), bs_usd(), tasa_bcv(), igtf_leyenda(), igtf_orden(), percepcion_igtf(), unidades_recibi(), envio_cheque(), sencilla_arial(), comentarios(), cuentas_arial(), original_notas(), vendedor(), mayusculas(), domicilio_times(), domicilio_notas(), domicilio_ajustes(), zonas(), clinica(), pacientes()};
    return todos;
}

}  // namespace

const DisenoFactura& diseno_factura(const QString& palabra) {
    for (const DisenoFactura& d : disenos())
        if (d.palabra == palabra) return d;
    return disenos().front();
}

bool existe_diseno_factura(const QString& palabra) {
    for (const DisenoFactura& d : disenos())
        if (d.palabra == palabra) return true;
    return false;
}

}  // namespace morvel
