#include "printing/invoice/diseno_factura.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/letras.h"
#include "core/negocio/igtf.h"
#include "core/negocio/libros_fiscales.h"
#include "core/numeros.h"
#include "core/rutinas/tipos_documento.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <cmath>

namespace morvel {

namespace {

// The system's 3D-light colour of the rules drawn on the lines.
const QColor kLuz3D(227, 227, 227);

double num(const ValoresFactura& v, const char* nombre) { return v.value(QLatin1String(nombre)).toDouble(); }
QString txt(const ValoresFactura& v, const char* nombre) {
    const QVariant x = v.value(QLatin1String(nombre));
    return x.isNull() ? QString() : x.toString();
}

// The factor as plain text with the regional decimal comma and as many decimals as it has.
QString plano(double v) {
    QString s = QString::number(v, 'f', 8);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QDate fecha(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString s = v.toString();
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d;
}

// The columns of the document query: header, client, line, line unit, driver and seller.
const char* const kConsulta =
    "SELECT b.tipo_doc, b.numero, b.tipo, b.codcli, a.razonsocial, b.comentarios, b.direccion, b.fecha_emision, "
    "b.fecha_vence, c.cantidad, c.desc_art, c.precio, c.porc_iva, c.tipo_iva, c.codart, c.dcto, c.cant_pre, c.nro_lote, "
    "b.num_fact, b.contado, a.tel1, b.vendedor, b.instalador, b.texcenta, b.descuento, b.subtotal, b.total, b.tiva, "
    "b.piva_red, b.piva, b.biva_red, b.tiva_red, b.biva_adi, b.piva_adi, b.tiva_adi, b.porc_dcto, b.dolar, b.factor, "
    "b.numeroa, b.tipo_doca, b.nro_orden, b.direnvio, b.entrega, "
    "b.dirigido, b.vigencia, b.precinto, b.inicial, b.tipo_pac, b.cod_pac, b.medico, a.cod_edo, a.cod_ciu, a.dircobro, a.tel2, a.nro_casa, "
    "a.codcli AS idcli, e.uni_des AS des_uni, ua.uni_des AS des_uni_art, "
    "ch.cho_des AS chofer, t.nombre, t.apellido "
    "FROM clientes a INNER JOIN encventa b ON a.codigo = b.codcli AND a.tipo = b.tipo "
    "INNER JOIN renventa c ON b.numero = c.numero AND b.tipo_doc = c.tipo_doc "
    "LEFT JOIN unidad e ON c.cod_uni = e.uni_id "
    "LEFT JOIN articulos ar ON c.codart = ar.codigo LEFT JOIN unidad ua ON ar.cod_uni = ua.uni_id "
    "LEFT JOIN chofer ch ON b.cho_id = ch.cho_id "
    "LEFT JOIN trabajador t ON b.vendedor = t.id_trabajador "
    "WHERE b.tipo_doc = ? AND b.numero = ? ORDER BY c.id_renglon";

const char* const kCamposRenglon[] = {"cantidad", "desc_art", "precio", "porc_iva", "tipo_iva", "codart",
                                      "dcto",     "cant_pre", "des_uni", "nro_lote", "des_uni_art"};

void calcular_renglon(ValoresFactura& l) {
    const double cantidad = num(l, "cantidad"), precio = num(l, "precio"), dcto = num(l, "dcto"), iva = num(l, "porc_iva");
    l.insert(QStringLiteral("monto"), cantidad * precio);
    const double con_dcto = cantidad * (precio - precio * dcto / 100);
    l.insert(QStringLiteral("monto_dcto"), con_dcto);
    l.insert(QStringLiteral("neto"), con_dcto * (1 + iva / 100));
    QString desc = txt(l, "desc_art");
    l.insert(QStringLiteral("desc_art"), desc);
    l.insert(QStringLiteral("desc_exento"), iva == 0 ? desc + QStringLiteral(" (E)") : desc);
    // The line's own unit, else the unit of its article.
    const QString unidad = txt(l, "des_uni").trimmed();
    l.insert(QStringLiteral("unidad_linea"), unidad.isEmpty() ? txt(l, "des_uni_art") : unidad);
}

// The tax line's values at each rate of a document with lines at more than one rate (its
// general, additional and reduced parts, as the books split it). Each part's base and IVA are
// printed at two decimals; the first part takes what the others leave of the document's taxable
// amount and IVA, so the lines add up to them. The decree rule (a general rate of 7 or 9 printed
// as 12, its IVA at 12 % of the part's base) applies to the general part; the reduction line then
// takes the difference of that part alone.
void calcular_tasas(DocumentoFactura& d) {
    ValoresFactura& c = d.cabecera;
    d.tasas.clear();
    const double subtotal = num(c, "subtotal"), tiva = num(c, "tiva"), piva = num(c, "piva");
    const std::vector<ParteIvaVenta> partes = partes_iva_venta({subtotal, tiva, piva, num(c, "biva_adi"), num(c, "piva_adi"),
                                                                num(c, "tiva_adi"), num(c, "biva_red"), num(c, "piva_red"),
                                                                num(c, "tiva_red")});
    if (partes.size() < 2) return;
    std::vector<double> bases(partes.size()), ivas(partes.size());
    bases[0] = std::fabs(subtotal);
    ivas[0] = std::fabs(tiva);
    for (size_t i = 1; i < partes.size(); ++i) {
        bases[i] = redondear_lejos_de_cero(std::fabs(partes[i].base), 2);
        ivas[i] = redondear_lejos_de_cero(std::fabs(partes[i].iva), 2);
        bases[0] -= bases[i];
        ivas[0] -= ivas[i];
    }
    const double signo_base = subtotal < 0 ? -1 : 1, signo_iva = tiva < 0 ? -1 : 1;
    const double factor = num(c, "factor");
    const bool decreto = piva == 7 || piva == 9;
    double dscto = 0, bs_iva = 0;
    for (size_t i = 0; i < partes.size(); ++i) {
        const double base = signo_base * bases[i], iva = signo_iva * ivas[i], tasa = partes[i].tasa;
        const bool al_12 = decreto && partes[i].clase == ClaseParteIva::General;
        ValoresFactura t;
        t.insert(QStringLiteral("iva_tasa"), tasa);
        t.insert(QStringLiteral("iva_tasa_decreto"), al_12 ? 12.0 : tasa);
        t.insert(QStringLiteral("subtotal"), base);
        t.insert(QStringLiteral("base_abs"), bases[i]);
        t.insert(QStringLiteral("tiva"), iva);
        t.insert(QStringLiteral("tiva_tmp"), al_12 ? base * 12 / 100 : iva);
        t.insert(QStringLiteral("iva_abs"), ivas[i]);
        if (al_12) dscto = -1 * (base * 12 / 100 - iva);
        if (factor > 0) {
            const double iva_bs = redondear(redondear(base * factor, 2) * tasa / 100, 2);
            t.insert(QStringLiteral("bs_iva"), iva_bs);
            bs_iva += iva_bs;
        }
        d.tasas.push_back(std::move(t));
    }
    c.insert(QStringLiteral("tiva_dscto"), dscto);
    if (factor > 0) {
        const double resto = num(c, "bs_exento") + num(c, "bs_base");
        c.insert(QStringLiteral("bs_iva"), bs_iva);
        c.insert(QStringLiteral("bs_total"), resto + bs_iva);
        c.insert(QStringLiteral("bs_total_igtf"), resto + bs_iva + num(c, "bs_igtf"));
    }
}

}  // namespace

bool valor_cierto(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return false;
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double: return v.toDouble() != 0;
    default: return !v.toString().trimmed().isEmpty();
    }
}

QString texto_celda_factura(const QVariant& v, FormatoCelda formato) {
    if (v.isNull() || !v.isValid()) {
        if (formato == FormatoCelda::Monto) return formatear_numero(0, empresa().formato_numero);
        return QString();
    }
    switch (formato) {
    case FormatoCelda::Texto:
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            return fecha(v).toString(QStringLiteral("dd/MM/yyyy"));
        if (v.typeId() == QMetaType::Double) return plano(v.toDouble());
        return v.toString();
    case FormatoCelda::Monto: return formatear_numero(v.toDouble(), empresa().formato_numero);
    case FormatoCelda::Fecha: return fecha(v).toString(QStringLiteral("dd/MM/yyyy"));
    case FormatoCelda::Numero6: return formatear_numero(v.toDouble(), QStringLiteral("000000"));
    case FormatoCelda::MascaraFactura: {
        const QString m = empresa().empresa_mask_factura.isEmpty() ? QStringLiteral("000000") : empresa().empresa_mask_factura;
        return formatear_numero(v.toDouble(), m);
    }
    case FormatoCelda::Plano:
    case FormatoCelda::Cifra: return plano(v.toDouble());
    case FormatoCelda::CifraMonto: return formatear_numero(v.toDouble(), empresa().formato_numero);
    case FormatoCelda::Casilla: return valor_cierto(v) ? QStringLiteral("1") : QStringLiteral("0");
    }
    return v.toString();
}

DocumentoFactura leer_documento_factura(const QString& tipo_doc, const QString& numero) {
    DocumentoFactura d;
    Recordset rs;
    rs.abrir(QString::fromLatin1(kConsulta), {tipo_doc, numero.trimmed().toLongLong()});
    if (rs.eof()) throw ErrorBD(QStringLiteral("No se encontró el documento %1 %2 o no tiene renglones.").arg(tipo_doc, numero.trimmed()));
    for (int i = 0; i < rs.cantidad_campos(); ++i) d.cabecera.insert(rs.nombre_campo(i).toLower(), rs.campo(i));
    for (; !rs.eof(); rs.siguiente()) {
        ValoresFactura l;
        for (const char* c : kCamposRenglon) l.insert(QLatin1String(c), rs.campo(QLatin1String(c)));
        d.lineas.push_back(std::move(l));
    }
    rs.cerrar();
    // The affected document of a note.
    const QString tipo_a = txt(d.cabecera, "tipo_doca");
    const QVariant num_a = d.cabecera.value(QStringLiteral("numeroa"));
    if (!tipo_a.isEmpty() && !num_a.isNull() && (es_tipo_doc_nota_credito(tipo_doc) || es_tipo_doc_nota_debito(tipo_doc))) {
        Recordset a;
        a.abrir(QStringLiteral("SELECT total, factor, fecha_emision FROM encventa WHERE tipo_doc = ? AND numero = ?"),
                {tipo_a, num_a});
        if (!a.eof()) {
            d.cabecera.insert(QStringLiteral("afectado_total"), a.campo(QStringLiteral("total")));
            d.cabecera.insert(QStringLiteral("afectado_factor"), a.campo(QStringLiteral("factor")));
            d.cabecera.insert(QStringLiteral("afectado_fecha"), a.campo(QStringLiteral("fecha_emision")));
        }
    }
    const double igtf = consultar_igtf_documento(tipo_doc, int(numero.trimmed().toLongLong()), QString(), QString());
    d.cabecera.insert(QStringLiteral("igtf_documento"), redondear(igtf, 2));
    {
        Recordset b;
        b.abrir(QStringLiteral("SELECT SUM(fi_monto) FROM factura_igtf WHERE fi_td = ? AND fi_nro = ?"),
                {tipo_doc, numero.trimmed().toLongLong()});
        d.cabecera.insert(QStringLiteral("igtf_base"), b.eof() ? 0.0 : b.campo(0).toDouble());
    }
    d.cabecera.insert(QStringLiteral("nota_credito"), es_tipo_doc_nota_credito(tipo_doc));
    d.cabecera.insert(QStringLiteral("nota_debito"), es_tipo_doc_nota_debito(tipo_doc));
    d.cabecera.insert(QStringLiteral("fiscal"), es_tipo_doc_fiscal(tipo_doc));
    d.cabecera.insert(QStringLiteral("fiscal_no_nota"), es_tipo_doc_fiscal_no_nota(tipo_doc));
    calcular_valores_factura(d);
    return d;
}

void calcular_valores_factura(DocumentoFactura& d) {
    ValoresFactura& c = d.cabecera;
    auto pon = [&c](const char* nombre, const QVariant& v) { c.insert(QLatin1String(nombre), v); };
    QString dir = txt(c, "direccion");
    pon("direccion", dir.replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    for (const char* n : {"direnvio", "precinto", "entrega", "dirigido", "vigencia", "comentarios", "tel1", "tel2", "nro_orden",
                          "razonsocial", "chofer", "idcli", "nombre", "apellido"})
        pon(n, txt(c, n));

    const double piva = num(c, "piva"), piva_red = num(c, "piva_red"), subtotal = num(c, "subtotal");
    const double descuento = num(c, "descuento"), texcenta = num(c, "texcenta"), tiva = num(c, "tiva");
    const double total = num(c, "total");
    const bool decreto = piva == 7 || piva == 9;
    pon("iva_tasa", piva_red > 0 ? piva_red : piva);
    pon("iva_tasa_decreto", piva_red > 0 ? piva_red : (decreto ? 12.0 : piva));
    pon("piva_dscto", decreto ? 12 - piva : 0.0);
    pon("tiva_tmp", decreto ? subtotal * 12 / 100 : subtotal * piva / 100);
    pon("tiva_dscto", decreto ? -1 * (subtotal * 12 / 100 - tiva) : 0.0);
    pon("bruto", subtotal + descuento + texcenta);
    pon("descuento_neg", -descuento);
    pon("cliente_rif", txt(c, "tipo") + QLatin1Char('-') + txt(c, "codcli"));
    pon("cliente_tipo_codigo", txt(c, "tipo") + QLatin1Char(' ') + txt(c, "codcli"));
    pon("vendedor_nombre", (txt(c, "nombre") + QLatin1Char(' ') + txt(c, "apellido")).trimmed());
    const bool nota = valor_cierto(c.value(QStringLiteral("nota_credito"))) || valor_cierto(c.value(QStringLiteral("nota_debito")));
    pon("nota", nota);
    pon("no_nota", !nota);
    pon("contado_texto", fecha(c.value(QStringLiteral("fecha_vence"))) == fecha(c.value(QStringLiteral("fecha_emision")))
                             ? QStringLiteral("CONTADO")
                             : QStringLiteral("CRÉDITO"));
    const QDate emision = fecha(c.value(QStringLiteral("fecha_emision")));
    const QDate vence = fecha(c.value(QStringLiteral("fecha_vence")));
    pon("dias_credito", emision.isValid() && vence.isValid() ? QString::number(emision.daysTo(vence)) + QStringLiteral(" DÍAS")
                                                             : QString());
    pon("hay_porc_dcto", num(c, "porc_dcto") > 0);

    // The amounts in bolívars of a document kept in dollars.
    const double factor = num(c, "factor");
    const double igtf = num(c, "igtf_documento");
    pon("en_dolares", factor > 0);
    pon("moneda", factor > 0 ? QStringLiteral("USD.") : QStringLiteral("Bs."));
    pon("total_con_igtf", total + igtf);
    pon("hay_igtf", igtf != 0);
    if (factor > 0) {
        const double base_bs = redondear(subtotal * factor, 2);
        const double exento_bs = redondear(texcenta * factor, 2);
        const double iva_bs = redondear(base_bs * piva / 100, 2);
        const double igtf_bs = redondear(igtf * factor, 2);
        pon("bs_descuento", redondear(descuento * factor, 2));
        pon("bs_exento", exento_bs);
        pon("bs_base", base_bs);
        pon("bs_iva", iva_bs);
        pon("bs_igtf", igtf_bs);
        pon("bs_total", exento_bs + base_bs + iva_bs);
        pon("bs_total_igtf", exento_bs + base_bs + iva_bs + igtf_bs);
        pon("leyenda_bcv1", QStringLiteral("Tasa del Banco Central de Venezuela ") + plano(factor) + QStringLiteral(" de Fecha ") +
                                emision.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" según N° 19-05-01"));
        pon("leyenda_bcv2", QStringLiteral("del BCV(Gaceta Oficial N° 41,624, 02-05-2019) y conformidad con lo previsto en las normas"));
        pon("leyenda_bcv3", QStringLiteral("generales de emisión de facturas y otros(Gaceta Oficial N° 39,795; 08-11-11) y de conformidad."));
    }
    calcular_tasas(d);
    double absoluto = std::fabs(total);
    pon("total_letras", QStringLiteral("SON: ") + monto_en_letras(absoluto));
    int item = 0;
    for (auto& l : d.lineas) {
        calcular_renglon(l);
        l.insert(QStringLiteral("item"), ++item);
    }
}

namespace {

// Whether a cell's condition holds for these values.
bool se_escribe(const CeldaFactura& c, const ValoresFactura& v) {
    return (c.si.isEmpty() || valor_cierto(v.value(c.si))) && (c.salvo.isEmpty() || !valor_cierto(v.value(c.salvo)));
}

}  // namespace

bool escribir_celda_factura(Hoja& h, const CeldaFactura& c, const ValoresFactura& v, int fila) {
    if (!se_escribe(c, v)) return false;
    if (c.solo_estilo) {
        h.modificar_estilo(c.columna, fila, [&](EstiloCelda& e) {
            if (!c.fuente.isEmpty()) e.fuente = c.fuente;
            if (c.tamano > 0) e.tamano = c.tamano;
            e.negrita = c.negrita;
            e.cursiva = c.cursiva;
        });
        return true;
    }
    QString texto = c.texto;
    if (!c.valor.isEmpty()) texto += texto_celda_factura(v.value(c.valor), c.formato);
    texto += c.sufijo;
    const int columna = c.columna;
    if (const Rango* u = h.union_en(columna, fila); u && (u->columna1 != columna || u->fila1 != fila)) h.separar(u->columna1, u->fila1);
    if (c.formato == FormatoCelda::Casilla) {
        h.escribir_casilla(columna, fila, !c.valor.isEmpty() && valor_cierto(v.value(c.valor)));
        return true;
    }
    const QVariant valor = c.valor.isEmpty() ? QVariant() : v.value(c.valor);
    const bool cifra = c.formato == FormatoCelda::Cifra || c.formato == FormatoCelda::CifraMonto;
    if (cifra && !valor.isNull() && valor.isValid()) {
        h.escribir_numero(columna, fila, valor.toDouble());
        if (c.formato == FormatoCelda::CifraMonto)
            h.set_formato(columna, fila, empresa().formato_numero);
        else {
            const int decimales = c.decimales_empresa ? int(empresa().empresa_decimales) : c.decimales;
            h.set_formato(columna, fila, decimales < 0 ? QString()
                                         : decimales == 0 ? QStringLiteral("#,##0")
                                                          : QStringLiteral("#,##0.") + QString(decimales, QLatin1Char('0')));
        }
    } else {
        h.escribir_texto(columna, fila, cifra ? QString() : texto);
    }
    int columnas = c.columnas;
    if (c.columnas_del_texto) columnas = std::min(int(texto.trimmed().size()), h.columnas() - columna + 1);
    bool unir = columnas > 1 || c.filas > 1;
    bool ajustar = c.ajustar;
    if (c.unir_si_mayor > 0) {
        unir = texto.size() > c.unir_si_mayor && columnas > 1;
        ajustar = texto.size() > c.unir_si_mayor;
    }
    if (unir) {
        if (const Rango* u = h.union_en(columna, fila)) h.separar(u->columna1, u->fila1);
        h.unir(columna, fila, std::max(columnas, 1), c.filas);
    }
    h.modificar_estilo(columna, fila, [&](EstiloCelda& e) {
        if (!c.fuente.isEmpty()) e.fuente = c.fuente;
        if (c.tamano > 0) e.tamano = c.tamano;
        e.negrita = c.negrita;
        e.cursiva = c.cursiva;
        if (c.alineacion != AlineacionH::General) e.alineacion_h = c.alineacion;
        e.alineacion_v = AlineacionV::Centro;
        e.ajustar = ajustar || c.multilinea;
    });
    if (c.alto_primera_fila && c.filas > 1 && !texto.isEmpty()) {
        double ancho = 0;
        for (int k = columna; k < columna + std::max(columnas, 1); ++k) ancho += Hoja::ancho_en_puntos(h.ancho_columna(k));
        h.set_alto_fila(fila, h.alto_texto_ajustado(h.estilo(columna, fila), texto, std::max(1.0, ancho - 4)));
    }
    if (ajustar && c.filas == 1) {
        const double necesario = h.alto_necesario_fila(fila);
        if (c.alto_mas >= 0)
            h.set_alto_fila(fila, necesario + c.alto_mas);
        else if (necesario > h.alto_fila(fila))
            h.set_alto_fila(fila, necesario);
    }
    return true;
}

namespace {

// The last row of the detail area that lines may take: the designed area less the rows a block
// of the document reserves at its end.
int ultima_fila_lineas(const DisenoFactura& d, const ValoresFactura& v) {
    return d.reserva_detalle > 0 && valor_cierto(v.value(d.reserva_si)) ? d.detalle_hasta - d.reserva_detalle : d.detalle_hasta;
}

// The rows of the tax lines a document prints among `celdas`: those of its cells of the tax line
// that it writes, in order.
std::vector<int> filas_por_tasa(const std::vector<CeldaFactura>& celdas, const ValoresFactura& v, bool tras_detalle) {
    std::vector<int> r;
    for (const CeldaFactura& c : celdas)
        if (c.por_tasa && c.tras_detalle == tras_detalle && se_escribe(c, v) && std::find(r.begin(), r.end(), c.fila) == r.end())
            r.push_back(c.fila);
    std::sort(r.begin(), r.end());
    return r;
}

// Where the design's rows stand on a document's sheet. The lines beyond the designed detail
// area push the rows after the area `lineas` rows down; each tax row is followed by `extra`
// rows, one for each further rate, which push the rows after it down.
struct FilasHoja {
    const DisenoFactura* d = nullptr;
    int lineas = 0;
    int limite = 0;
    std::vector<int> impuesto;  // design rows of the tax lines
    int extra = 0;

    int por_lineas(int fila) const {
        const int l = limite > 0 ? limite : d->detalle_hasta;
        return d->ajuste != AjusteDetalle::Crece && d->detalle_hasta > 0 && fila > l ? fila + lineas : fila;
    }
    int antes(int fila, bool incluida) const {
        int n = 0;
        for (int t : impuesto) n += t < fila || (incluida && t == fila);
        return n;
    }
    // The row a design row is written on (a tax row: its first line's).
    int inicio(int fila) const { return por_lineas(fila) + extra * antes(fila, false); }
    // The last row a design row takes (a tax row: its last line's).
    int fin(int fila) const { return por_lineas(fila) + extra * antes(fila, true); }
    bool es_impuesto(int fila) const { return extra > 0 && std::find(impuesto.begin(), impuesto.end(), fila) != impuesto.end(); }
    int agregadas() const { return extra * int(impuesto.size()); }
};

// Writes a cell on row `fila`; a cell of the tax line of a document at several rates once per
// rate, from that row down, with that rate's values.
void escribir_celda(Hoja& h, const CeldaFactura& c, const ValoresFactura& v, const std::vector<ValoresFactura>& tasas, int fila) {
    if (!c.por_tasa || tasas.size() < 2) {
        escribir_celda_factura(h, c, v, fila);
        return;
    }
    for (size_t k = 0; k < tasas.size(); ++k) {
        ValoresFactura t = v;
        for (auto it = tasas[k].begin(); it != tasas[k].end(); ++it) t.insert(it.key(), it.value());
        escribir_celda_factura(h, c, t, fila + int(k));
    }
}

void aplicar_diseno(Hoja& h, const DisenoFactura& d, const ValoresFactura& valores, const FilasHoja& filas,
                    const std::vector<ValoresFactura>& tasas = {}) {
    const int total = filas.fin(d.filas);
    h.limpiar();
    h.set_columnas(d.columnas);
    h.set_filas(total);
    h.set_encabezados_visibles(false);
    for (size_t i = 0; i < d.anchos.size(); ++i)
        if (d.anchos[i] > 0) h.set_ancho_columna(int(i) + 1, d.anchos[i]);
    for (int f = 1; f <= total; ++f) h.set_alto_fila(f, d.alto_fila);
    // The rows added after a tax row are as high as it.
    for (const auto& [fila, alto] : d.altos)
        for (int f = filas.inicio(fila); f <= filas.fin(fila); ++f) h.set_alto_fila(f, alto);
    EstiloCelda base;
    base.fuente = d.fuente;
    base.tamano = d.tamano;
    base.alineacion_v = AlineacionV::Centro;
    h.set_estilo(Rango{1, 1, d.columnas, total}, base);
    for (const Rango& u : d.uniones) {
        // A span of a tax row alone stands again on each of its added rows; one over several rows
        // takes in those within it.
        const int ancho = u.columna2 - u.columna1 + 1;
        if (u.fila1 == u.fila2 && filas.es_impuesto(u.fila1)) {
            for (int f = filas.inicio(u.fila1); f <= filas.fin(u.fila1); ++f) h.unir(u.columna1, f, ancho, 1);
        } else {
            const int f1 = filas.inicio(u.fila1);
            h.unir(u.columna1, f1, ancho, filas.fin(u.fila2) - f1 + 1);
        }
    }
    for (const BordeFactura& b : d.bordes) {
        Rango r = b.rango;
        r.fila1 = filas.inicio(r.fila1);
        r.fila2 = filas.fin(r.fila2);
        if (b.solo_abajo)
            h.modificar_estilo(r, [&](EstiloCelda& e) { e.abajo = Borde{b.estilo, b.color}; });
        else
            h.set_bordes(r, b.estilo, b.rejilla, b.color);
    }
    for (const CeldaFactura& c : d.fijas) escribir_celda(h, c, valores, tasas, filas.inicio(c.fila));
    auto& imp = h.impresion();
    imp.imprimir_encabezados_columnas = d.imprime_encabezados_columnas;
    imp.imprimir_encabezados_filas = d.imprime_encabezados_filas;
    imp.imprimir_borde = false;
    imp.imprimir_cuadricula = false;
    // Drawn from the corner of the printer's page at the sheet's own size, as the pre-printed form
    // expects it: no margins and no footer of its own; only a sheet wider than the page is
    // narrowed to the page's width.
    imp.ajustar_ancho = true;
    imp.margen_izquierdo = imp.margen_derecho = imp.margen_superior = imp.margen_inferior = 0;
    imp.pie.clear();
    imp.nombre_trabajo = QStringLiteral("Factura");
}

// Rows that the lines take beyond the designed detail area.
int desplazamiento_detalle(const DisenoFactura& d, const DocumentoFactura& doc) {
    if (d.ajuste == AjusteDetalle::Crece || d.detalle_hasta <= 0) return 0;
    int usadas = int(doc.lineas.size());
    if (d.fila_documentos_afectados > 0 && doc.cabecera.contains(QStringLiteral("afectado_total")))
        usadas += d.fila_documentos_afectados + 4;
    const int capacidad = ultima_fila_lineas(d, doc.cabecera) - d.detalle_desde + 1;
    return std::max(0, usadas - capacidad);
}

double alto_design_detalle(const Hoja& h, const DisenoFactura& d) {
    double suma = 0;
    if (d.ajuste != AjusteDetalle::Colapsa) return 0;
    const int desde = d.alto_desde > 0 ? d.alto_desde : d.suma_desde > 0 ? d.suma_desde : d.detalle_desde;
    const int hasta = d.alto_hasta > 0 ? d.alto_hasta : d.detalle_hasta;
    for (int f = desde; f <= hasta; ++f) suma += d.alto_detalle_fijo > 0 ? d.alto_detalle_fijo : h.alto_fila(f);
    return suma;
}

}  // namespace

void preparar_impresion_factura(Hoja& h, const DisenoFactura& d, bool personal01) {
    ConfigImpresion& c = h.impresion();
    c.imprimir_borde = false;
    if (personal01) return;
    static const QStringList sin_encabezados{QStringLiteral("fpDefault"), QStringLiteral("fpFacturaEnvioCheque")};
    static const QStringList palabras_sin_encabezados{QStringLiteral("bs_usd"), QStringLiteral("igtf_leyenda")};
    if (sin_encabezados.contains(d.hoja) || palabras_sin_encabezados.contains(d.palabra)) {
        c.imprimir_encabezados_columnas = false;
        c.imprimir_encabezados_filas = false;
    } else if (d.hoja == QLatin1String("fpCajas")) {
        c.imprimir_encabezados_columnas = false;
        c.imprimir_encabezados_filas = d.imprime_encabezados_filas;
    } else {
        c.imprimir_encabezados_columnas = d.imprime_encabezados_columnas;
        c.imprimir_encabezados_filas = d.imprime_encabezados_filas;
    }
}

ValoresFactura valores_diseno_factura(const QString& tipo_doc) {
    return {{QStringLiteral("tipo_doc"), tipo_doc},
            {QStringLiteral("fiscal"), es_tipo_doc_fiscal(tipo_doc)},
            {QStringLiteral("nota_credito"), es_tipo_doc_nota_credito(tipo_doc)},
            {QStringLiteral("nota_debito"), es_tipo_doc_nota_debito(tipo_doc)}};
}

double mostrar_factura(Hoja& h, const DisenoFactura& d, const ValoresFactura& valores) {
    aplicar_diseno(h, d, valores, FilasHoja{&d});
    return alto_design_detalle(h, d);
}

double mostrar_factura_de_nuevo(Hoja& h, const DisenoFactura& d, const ValoresFactura& valores) {
    if (d.etiquetas_al_mostrar) {
        for (size_t i = 0; i < d.anchos.size(); ++i)
            if (d.anchos[i] > 0) h.set_ancho_columna(int(i) + 1, d.anchos[i]);
        for (const CeldaFactura& c : d.fijas) escribir_celda_factura(h, c, valores, c.fila);
        for (const BordeFactura& b : d.bordes) {
            if (b.solo_abajo)
                h.modificar_estilo(b.rango, [&](EstiloCelda& e) { e.abajo = Borde{b.estilo, b.color}; });
            else
                h.set_bordes(b.rango, b.estilo, b.rejilla, b.color);
        }
    }
    return alto_design_detalle(h, d);
}

int llenar_factura(Hoja& h, const DisenoFactura& d, const DocumentoFactura& doc, double alto_detalle) {
    DocumentoFactura propio;
    const DocumentoFactura* p = &doc;
    if (d.calcular) {
        propio = doc;
        d.calcular(propio);
        p = &propio;
    }
    const ValoresFactura& cab = p->cabecera;
    const std::vector<ValoresFactura>& tasas = p->tasas;
    const int extra = tasas.size() > 1 ? int(tasas.size()) - 1 : 0;
    FilasHoja filas{&d, desplazamiento_detalle(d, *p), ultima_fila_lineas(d, cab), {}, extra};
    if (extra > 0) {
        filas.impuesto = filas_por_tasa(d.celdas, cab, false);
        for (int t : filas_por_tasa(d.fijas, cab, false))
            if (std::find(filas.impuesto.begin(), filas.impuesto.end(), t) == filas.impuesto.end()) filas.impuesto.push_back(t);
        std::sort(filas.impuesto.begin(), filas.impuesto.end());
    }
    const int desplazamiento = filas.lineas;
    if (desplazamiento > 0 || filas.agregadas() > 0) {
        // Laid out again with the rows moved; row 1 keeps the height the show step gave it.
        const double alto1 = h.alto_fila(1);
        aplicar_diseno(h, d, cab, filas, tasas);
        h.set_alto_fila(1, alto1);
    }
    for (const CeldaFactura& c : d.celdas)
        if (!c.tras_detalle) escribir_celda(h, c, cab, tasas, filas.inicio(c.fila));
    const int ultima = filas.fin(d.filas);
    if (d.cuenta_bancaria && !empresa().empresa_emp_cuenta.isEmpty()) {
        h.escribir_texto(1, ultima - 1, QStringLiteral("Números de cuenta bancaria a nombre de la empresa, a su disposición"));
        h.escribir_texto(1, ultima, empresa().empresa_emp_cuenta);
    }
    // The last row of the detail area on this sheet.
    const int fin_detalle = filas.fin(d.detalle_hasta);

    // The lines.
    int fila = d.detalle_desde;
    for (const ValoresFactura& l : p->lineas) {
        if (d.ajuste == AjusteDetalle::Crece) {
            if (h.filas() < fila) h.set_filas(fila);
            h.set_alto_fila(fila, d.alto_fila);
        }
        if (d.alto_renglon > 0) h.set_alto_fila(fila, d.alto_renglon);
        ValoresFactura v = cab;
        for (auto it = l.begin(); it != l.end(); ++it) v.insert(it.key(), it.value());
        for (const CeldaFactura& c : d.renglon) escribir_celda_factura(h, c, v, fila);
        for (const ReglaRenglon& r : d.reglas_renglon) {
            if (!r.si.isEmpty() && !valor_cierto(v.value(r.si))) continue;
            const Borde b{r.estilo, kLuz3D};
            h.modificar_estilo(Rango{r.columna1, fila, r.columna2, fila}, [&](EstiloCelda& e) {
                if (r.lados) e.izquierda = e.derecha = b;
                if (r.arriba) e.arriba = b;
                if (r.abajo) e.abajo = b;
            });
        }
        ++fila;
    }
    const int libre = fila;
    if (d.alto_renglon > 0 && d.alto_renglon_resto && d.ajuste != AjusteDetalle::Crece)
        for (int f = libre; f <= filas.limite + desplazamiento; ++f) h.set_alto_fila(f, d.alto_renglon);

    // The affected document of a note, two rows below the lines.
    if (d.fila_documentos_afectados > 0 && cab.contains(QStringLiteral("afectado_total"))) {
        const int f = libre + d.fila_documentos_afectados;
        const int c = d.columna_documentos_afectados;
        if (d.ajuste == AjusteDetalle::Crece && h.filas() < f + 3) h.set_filas(f + 3);
        const double factor = num(cab, "afectado_factor");
        const double total = factor > 0 && !d.afectado_sin_factor ? (d.afectado_en_dolares ? num(cab, "afectado_total") / factor : num(cab, "afectado_total") * factor)
                                        : num(cab, "afectado_total");
        ValoresFactura a = cab;
        a.insert(QStringLiteral("afectado_monto"), total);
        const double t1 = d.tamano_afectado_titulo, t2 = d.tamano_afectado;
        const std::vector<CeldaFactura> bloque = {
            {.columna = c, .fila = 0, .texto = QStringLiteral("Detalle de los documentos afectados:"), .negrita = true, .tamano = t1},
            {.columna = c, .fila = 1, .texto = QStringLiteral("Documento:"), .negrita = true, .tamano = t1},
            {.columna = c + 1, .fila = 1, .texto = QStringLiteral("FAC "), .valor = QStringLiteral("numeroa"), .formato = FormatoCelda::MascaraFactura, .tamano = t2},
            {.columna = c, .fila = 2, .texto = QStringLiteral("Emisión:"), .negrita = true, .tamano = t2},
            {.columna = c + 1, .fila = 2, .valor = QStringLiteral("afectado_fecha"), .formato = FormatoCelda::Fecha, .tamano = t2},
            {.columna = c, .fila = 3, .texto = d.etiqueta_total_afectado, .negrita = true, .tamano = t2},
            {.columna = c + 1, .fila = 3, .valor = QStringLiteral("afectado_monto"), .formato = FormatoCelda::Monto, .tamano = t2},
        };
        for (const CeldaFactura& x : bloque) escribir_celda_factura(h, x, a, f + x.fila);
    }

    // What follows the lines on a growing sheet; the rows after its tax line move down by the
    // lines of the further rates.
    const std::vector<int> impuesto_tras = extra > 0 ? filas_por_tasa(d.celdas, cab, true) : std::vector<int>{};
    const auto tras = [&](int fila_relativa) {
        int n = 0;
        for (int t : impuesto_tras) n += t < fila_relativa;
        return libre + fila_relativa + extra * n;
    };
    int fila_final = libre;
    for (const CeldaFactura& c : d.celdas) {
        if (!c.tras_detalle) continue;
        const int f = tras(c.fila);
        const int hasta = c.por_tasa ? f + extra : f;
        if (h.filas() < hasta) h.set_filas(hasta);
        for (int g = f; g <= hasta; ++g)
            if (!h.alto_fila_fijado(g)) h.set_alto_fila(g, d.alto_fila);
        escribir_celda(h, c, cab, tasas, f);
        fila_final = std::max(fila_final, hasta);
    }
    // The design's "." that keeps the last row of some sheets counts as empty.
    auto vacia = [&h, ultima](int f) {
        for (int col = 1; col <= h.columnas(); ++col)
            if (!h.texto(col, f).isEmpty() && !(f == ultima && h.texto(col, f) == QLatin1String("."))) return false;
        return true;
    };
    // Keeping the foot in place: the height the detail rows take beyond the design hides
    // spare rows at the end of the area, never a row that holds a line. The rows added for the
    // further rates are not the design's and do not count.
    if (d.ajuste == AjusteDetalle::Colapsa && desplazamiento == 0) {
        const int desde = d.suma_desde > 0 ? d.suma_desde : d.detalle_desde;
        double suma = 0;
        for (int f = desde; f <= d.detalle_hasta; ++f) suma += h.alto_fila(filas.inicio(f));
        int n = 0;
        if (d.colapsa_por_filas_crecidas) {
            for (int f = desde; f <= d.detalle_hasta; ++f) {
                const int fila = filas.inicio(f);
                // One line of the lines' wrapping text stands for the standard row where it is
                // taller (the sheet gives a one-line row its text's height): such a row has not grown.
                double estandar = d.alto_nominal;
                for (const CeldaFactura& c : d.renglon)
                    if (c.ajustar) estandar = std::max(estandar, h.alto_texto_ajustado(h.estilo(c.columna, fila), QStringLiteral("0"), 1e6));
                if (redondear(h.alto_fila(fila), 2) / estandar > 1.06) ++n;
            }
        } else if (suma - alto_detalle > 0) {
            const double q = (suma - alto_detalle) / d.alto_nominal;
            n = int(std::nearbyint(q));  // halves to the even number
        }
        if (d.colapsa_tras_lineas) {
            // The n + 1 rows after the lines, those still empty.
            for (int f = libre; f <= std::min(libre + n - (d.colapsa_uno_mas ? 0 : 1), fin_detalle); ++f)
                if (vacia(f)) h.set_alto_fila(f, 0);
        } else {
            const int ultima_oculta = d.colapsa_uno_mas ? fin_detalle - n : fin_detalle - n + 1;
            int primera_libre = libre;
            // Rows written after the lines (the affected-document block) are kept as well.
            for (int f = libre; f <= fin_detalle; ++f)
                if (!vacia(f)) primera_libre = f + 1;
            for (int f = fin_detalle; f >= std::max(ultima_oculta, primera_libre); --f) h.set_alto_fila(f, 0);
        }
    }
    // The rows added for the further rates take the place of spare rows of the detail area
    // (empty ones from its end up, not the thin rows that space its blocks), so that the sheet
    // keeps its length when it can.
    if (d.ajuste != AjusteDetalle::Crece && filas.agregadas() > 0) {
        double falta = 0;
        for (int t : filas.impuesto)
            for (int f = filas.inicio(t) + 1; f <= filas.fin(t); ++f) falta += h.alto_fila(f);
        const double medio = d.alto_nominal / 2;
        for (int f = fin_detalle; f >= libre && falta > medio; --f) {
            const double a = h.alto_fila(f);
            if (a < medio || !vacia(f)) continue;
            h.set_alto_fila(f, 0);
            falta -= a;
        }
    }

    if (d.pie_movil_filas > 0) {
        // The rows of the moving foot's tax line, counted back from its last row: the lines of the
        // further rates take rows above it.
        const std::vector<int> impuesto_pie = extra > 0 ? filas_por_tasa(d.pie_movil, cab, false) : std::vector<int>{};
        const auto en_pie = [&](int fila_relativa) {
            int n = 0;
            for (int t : impuesto_pie) n += t >= fila_relativa;
            return fila_relativa - extra * n;
        };
        const int filas_pie = d.pie_movil_filas + extra * int(impuesto_pie.size());
        // Its last row: the row above the hidden rows at the end of the area, and never above
        // what the lines and the blocks after them took.
        int f = fin_detalle + desplazamiento;
        while (f >= d.detalle_desde && h.alto_fila(f) == 0) --f;
        int ocupada = libre - 1;
        for (int r = libre; r <= fin_detalle + desplazamiento; ++r)
            if (!vacia(r)) ocupada = r;
        if (f - filas_pie + 1 <= ocupada) {
            f = ocupada + filas_pie;
            for (int r = ocupada + 1; r <= f; ++r)
                if (r > h.filas() || h.alto_fila(r) == 0) {
                    if (r > h.filas()) h.set_filas(r);
                    h.set_alto_fila(r, d.alto_nominal);
                }
        }
        for (const CeldaFactura& c : d.pie_movil) escribir_celda(h, c, cab, tasas, f + en_pie(c.fila));
    }
    if (d.escribir) d.escribir(h, d, *p, libre);
    return libre;
}

std::vector<CeldaFactura> casillas_forma_pago(int fila) {
    std::vector<CeldaFactura> r;
    for (int c = 4; c <= 7; ++c) r.push_back({.columna = c, .fila = fila, .formato = FormatoCelda::Casilla});
    return r;
}

std::vector<CeldaFactura> bloque_leyenda_bcv(int fila, int columna, double tamano) {
    std::vector<CeldaFactura> r;
    const char* leyendas[] = {"leyenda_bcv1", "leyenda_bcv2", "leyenda_bcv3"};
    for (int i = 0; i < 3; ++i)
        r.push_back({.columna = columna, .fila = fila + i, .valor = QLatin1String(leyendas[i]), .negrita = true, .tamano = tamano,
                     .si = QStringLiteral("en_dolares")});
    return r;
}

std::vector<CeldaFactura> bloque_bolivares(int fila, int columna_texto, int columna_monto, TasaBloqueBolivares tasa, double tamano,
                                           bool igtf, const char* etiqueta_igtf) {
    struct Par { const char* etiqueta; const char* valor; const char* sufijo; };
    std::vector<Par> pares = {{"Descuento Bs.", "bs_descuento", ""},
                              {"Total Exento Bs.", "bs_exento", ""},
                              {"Base Imponible Bs.", "bs_base", ""},
                              {"IVA ", "bs_iva", "%"}};
    if (igtf) {
        pares.push_back({etiqueta_igtf, "bs_igtf", ""});
        pares.push_back({"Total Bs.", "bs_total_igtf", ""});
    } else {
        pares.push_back({"Total Bs.", "bs_total", ""});
    }
    std::vector<CeldaFactura> r;
    int f = fila;
    for (const Par& p : pares) {
        // The IVA's row is a tax line: one for each rate of the document.
        const bool iva = QLatin1String(p.valor) == QLatin1String("bs_iva");
        CeldaFactura e{.columna = columna_texto, .fila = f, .texto = QString::fromUtf8(p.etiqueta), .negrita = true, .tamano = tamano,
                       .si = QStringLiteral("en_dolares"), .por_tasa = iva};
        if (iva) {
            e.valor = tasa == TasaBloqueBolivares::Decreto ? QStringLiteral("iva_tasa_decreto") : QStringLiteral("iva_tasa");
            e.formato = FormatoCelda::Monto;
            e.sufijo = QStringLiteral("%");
        }
        r.push_back(e);
        // Number cells, shown with the thousands point and two decimals.
        r.push_back({.columna = columna_monto, .fila = f, .valor = QLatin1String(p.valor), .formato = FormatoCelda::Cifra,
                     .negrita = true, .tamano = tamano, .alineacion = AlineacionH::Derecha, .si = QStringLiteral("en_dolares"),
                     .decimales = 2, .por_tasa = iva});
        ++f;
    }
    for (auto& c : bloque_leyenda_bcv(f, columna_texto, tamano)) r.push_back(c);
    return r;
}

}  // namespace morvel
