#include "reports/compras/orden_compra.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/letras.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"

#include <QColor>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace morvel {

namespace {

const QColor kGris(192, 192, 192);   // labels and blocks of the template
const QColor kLuz3D(227, 227, 227);  // the system's 3-D light colour
const QString kFecha = QStringLiteral("dd/MM/yyyy");

void etiqueta(Hoja& h, int columna, int fila, const QString& texto, bool derecha = false) {
    h.escribir_texto(columna, fila, texto);
    h.modificar_estilo(columna, fila, [&](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kGris;
        if (derecha) e.alineacion_h = AlineacionH::Derecha;
    });
}

void bloque(Hoja& h, int columna, int fila, int columnas, int filas, const QColor& fondo, bool multilinea) {
    if (columnas > 1 || filas > 1) h.unir(columna, fila, columnas, filas);
    h.modificar_estilo(columna, fila, [&](EstiloCelda& e) {
        e.color_fondo = fondo;
        e.ajustar = multilinea;
        e.alineacion_v = AlineacionV::Arriba;
    });
}

void texto(Hoja& h, int columna, int fila, const QString& t, bool negrita = false, int tamano = 10) {
    escribir_celda_texto(h, columna, fila, t, negrita, tamano, false, false, false, false);
}

void cifra(Hoja& h, int columna, int fila, double v) { escribir_celda_numero(h, columna, fila, v, false, 8, false, false); }

// Empties the heading area (columns 1 to 6, rows 1 to 5) of texts, formats and the spans that
// start in it.
void limpiar_encabezado(Hoja& h) {
    for (int f = 1; f <= 5; ++f)
        for (int c = 1; c <= 6; ++c) {
            if (const Rango* u = h.union_en(c, f); u && u->columna1 == c && u->fila1 == f) h.separar(c, f);
            h.borrar(c, f);
            h.set_estilo(c, f, EstiloCelda{});
        }
}

// The logo block may be asked wider than the sheet: it ends at the last column.
void logo(Hoja& h, int columna, int fila, int columnas, int filas) {
    colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), columna, fila, std::min(columnas, h.columnas() - columna + 1), filas);
}

}  // namespace

bool esentero(double valor) {
    if (!std::isfinite(valor)) return false;
    const double entero = std::trunc(valor);
    return entero >= double(std::numeric_limits<qint32>::min()) && entero <= double(std::numeric_limits<qint32>::max());
}

void plantilla_orden_compra(Hoja& h) {
    h.set_columnas(8);
    h.set_filas(13);
    h.set_encabezados_visibles(false);
    const double anchos[] = {9.25, -1, 23.5, 7.5, 7.62, 12.08, 12.08, 12.08};
    for (int c = 1; c <= 8; ++c)
        if (anchos[c - 1] > 0) h.set_ancho_columna(c, anchos[c - 1]);
    etiqueta(h, 1, 7, QStringLiteral("Proveedor"));
    bloque(h, 2, 7, 4, 2, kGris, true);
    etiqueta(h, 7, 7, QStringLiteral("Documento"));
    etiqueta(h, 7, 8, QStringLiteral("Fecha"));
    etiqueta(h, 1, 9, QStringLiteral("Teléfono"));
    bloque(h, 2, 9, 4, 1, kGris, false);
    etiqueta(h, 7, 9, QStringLiteral("Vence"));
    etiqueta(h, 1, 10, QStringLiteral("Dirección"));
    bloque(h, 2, 10, 4, 2, kGris, true);
    etiqueta(h, 1, 12, QStringLiteral("Notas"));
    for (int f = 7; f <= 9; ++f) bloque(h, 8, f, 1, 1, Qt::white, false);
    const char* titulos[] = {"Código", "Descripción", "", "Unidad", "Cantidad", "Precio", "Subtotal", "Total"};
    for (int c = 1; c <= 8; ++c) etiqueta(h, c, 13, QString::fromUtf8(titulos[c - 1]), c >= 6);
    h.unir(2, 13, 2, 1);
    h.set_bordes(Rango{1, 7, 7, 13}, EstiloBorde::Fino, true, Qt::white);
    h.set_bordes(Rango{8, 10, 8, 13}, EstiloBorde::Fino, true, Qt::white);
    h.set_bordes(Rango{8, 7, 8, 9}, EstiloBorde::Fino, true, kGris);
    // "Vence" and "Dirección" stand without borders of their own
    for (const auto& [c, f] : {std::pair{7, 9}, std::pair{1, 10}})
        h.modificar_estilo(c, f, [](EstiloCelda& e) { e.izquierda = e.derecha = e.arriba = e.abajo = Borde{}; });
}

void cambiar_solo_logo_orden_compra(Hoja& h, bool solo_logo) {
    limpiar_encabezado(h);
    if (solo_logo) {
        logo(h, 1, 1, 5, 5);
        return;
    }
    logo(h, 6, 2, 4, 3);
    preparar_encabezado_reporte(h, empresa().empresa_telefonos.toUpper(), 5, false, 1, 1, 2, 3, true, 2);
}

int listar_documentos_derivados(Hoja& h, const QString& tipo, const QString& numero, const QString& proveedor) {
    // (read whole before the block is written: a read that fails leaves no part of it)
    std::vector<std::pair<double, QString>> documentos;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral(
                     "SELECT e.tipo_doc, e.numero, e.fecha_emision, SUM(r.cantidad) AS cantidad FROM enccompra e "
                     "INNER JOIN rencompra r ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero AND r.codprov = e.codprov "
                     "WHERE e.codprov = ? AND ((e.tipo_doca = ? AND e.numeroa = ? AND e.tipo_doc <> e.tipo_doca AND e.numero <> e.numeroa) "
                     "OR (e.td_oc = ? AND e.numero_oc = ?)) "
                     "GROUP BY e.tipo_doc, e.numero, e.fecha_emision ORDER BY e.fecha_emision, e.tipo_doc, e.numero"),
                 {proveedor, tipo, numero, tipo, numero});
        for (; !rs.eof(); rs.siguiente())
            documentos.emplace_back(rs.doble(QStringLiteral("cantidad")),
                                    rs.fecha(QStringLiteral("fecha_emision")).toString(kFecha) + QLatin1Char(' ') +
                                        rs.texto(QStringLiteral("tipo_doc")).trimmed() + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")).trimmed());
    } catch (const ErrorBD&) {
        return 0;  // the sheet goes on without the block
    }
    if (documentos.empty()) return 0;
    for (int i = 0; i < 3; ++i) agregar_fila_hoja(h);
    const int f = h.filas();
    escribir_celda_texto(h, 1, f, QStringLiteral("Despacho"), true, 10, false, false, false, true);
    escribir_celda_texto(h, 2, f, QStringLiteral("Documentos"), true, 10, false, false, false, true);
    for (const auto& [cantidad, documento] : documentos) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        escribir_celda_numero(h, 1, r, cantidad, false, 10, false, false);
        texto(h, 2, r, documento);
    }
    return int(documentos.size());
}

void llenar_orden_compra(Hoja& h, const QString& tipo, const QString& numero, const QString& proveedor, const OpcionesOrdenCompra& o) {
    if (h.columnas() != 8 || h.filas() < 13) plantilla_orden_compra(h);
    // 1. the document type as title
    if (const Rango* u = h.union_en(1, 6); u && u->columna1 == 1 && u->fila1 == 6) h.separar(1, 6);
    escribir_celda_texto(h, 1, 6, descripcion_tipo_documento(tipo).toUpper(), true, 10, false, false, true, false);
    h.unir(1, 6, 6, 1);
    // 2. back to the template
    h.set_filas(13);
    // 3. heading
    limpiar_encabezado(h);
    if (o.solo_logo) {
        logo(h, 1, 1, 5, 4);
    } else {
        logo(h, 6, 2, 4, 3);
        preparar_encabezado_reporte(h, empresa().empresa_telefonos.toUpper(), 2, false, 1, 1, 2, 3, false, 2);
    }
    // 4. the document and its lines
    Recordset rs;
    rs.abrir(QStringLiteral(
                 "SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, e.direccion, e.fecha_emision, e.fecha_vence, e.comentarios, "
                 "e.total_excento, e.descuento, e.piva, e.dolar, e.anticipo, p.nombre, p.tel1, p.tel2, "
                 "r.codart, r.desc_art, r.cantidad, r.precio, r.porc_iva, r.tipo_iva, u.uni_des AS unidad, x.uni_des AS auxiliar "
                 "FROM enccompra e INNER JOIN proveedor p ON p.codprov = e.codprov "
                 "INNER JOIN rencompra r ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero AND r.codprov = e.codprov "
                 "INNER JOIN articulos a ON a.codigo = r.codart "
                 "LEFT JOIN unidad u ON u.uni_id = r.cod_uni LEFT JOIN unidad x ON x.uni_id = r.cod_aux "
                 "WHERE e.tipo_doc = ? AND e.numero = ? AND e.codprov = ? ORDER BY r.id_renglon"),
             {tipo, numero, proveedor});
    // a document without lines: its values cannot be read
    if (rs.eof()) throw ErrorBD(texto_sin_registro_actual());
    // 5. the document's own values
    const double dolar = rs.doble(QStringLiteral("dolar"));
    const double anticipo = rs.doble(QStringLiteral("anticipo"));
    const double descuento = rs.doble(QStringLiteral("descuento"));
    const double exento = rs.doble(QStringLiteral("total_excento"));
    const QString etiqueta_iva = QStringLiteral("IVA ") + QString::number(rs.doble(QStringLiteral("piva"))) + QStringLiteral(" % SOBRE B/IMP:");
    // 6. supplier and document
    texto(h, 2, 7, rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")) + QLatin1Char(' ') +
                       rs.texto(QStringLiteral("nombre")));
    texto(h, 2, 9, rs.texto(QStringLiteral("tel1")) + QLatin1Char(' ') + rs.texto(QStringLiteral("tel2")));
    h.escribir_texto(2, 10, rs.texto(QStringLiteral("direccion")).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    texto(h, 8, 7, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")));
    texto(h, 8, 8, rs.fecha(QStringLiteral("fecha_emision")).toString(kFecha));
    texto(h, 8, 9, rs.fecha(QStringLiteral("fecha_vence")).toString(kFecha));
    texto(h, 2, 12, rs.texto(QStringLiteral("comentarios")));
    // 7. lines
    double subtotal = 0, impuesto = 0;
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        const double cantidad = rs.doble(QStringLiteral("cantidad")), precio = rs.doble(QStringLiteral("precio"));
        const double porc = rs.doble(QStringLiteral("porc_iva"));
        QString unidad = rs.texto(QStringLiteral("unidad")).trimmed();
        if (unidad.isEmpty()) unidad = rs.texto(QStringLiteral("auxiliar"));
        texto(h, 1, f, rs.texto(QStringLiteral("codart")), false, 8);
        texto(h, 2, f,
              rs.texto(QStringLiteral("desc_art")) + QLatin1Char(' ') +
                  (rs.texto(QStringLiteral("tipo_iva")) == QLatin1String("E") ? QStringLiteral("(E)") : QString()),
              false, 8);
        texto(h, 4, f, unidad, false, 8);
        cifra(h, 5, f, cantidad);
        cifra(h, 6, f, precio);
        cifra(h, 7, f, precio * cantidad);
        cifra(h, 8, f, precio * cantidad * (1 + porc / 100));
        subtotal += precio * cantidad;
        impuesto += porc * precio * cantidad / 100;
    }
    // 8. documents generated from this one
    listar_documentos_derivados(h, tipo, numero, proveedor);
    // 9. the dollar rate of the purchase
    for (int i = 0; i < 3; ++i) agregar_fila_hoja(h);
    const QString& mascara = empresa().formato_numero;
    if (dolar > 0) {
        texto(h, 1, h.filas(), QStringLiteral("Precio del Dólar al momento de la compra ") + formatear_numero(dolar, mascara), true, 10);
        for (int i = 0; i < 3; ++i) agregar_fila_hoja(h);
    }
    // 10. the amount in words
    const double total = subtotal + impuesto;
    if (esentero(std::abs(total))) {
        double letras = std::abs(total);
        texto(h, 1, h.filas(), QStringLiteral("SON ") + monto_en_letras(letras), true, 8);
    }
    // 11. totals
    auto total_fila = [&](const QString& etiqueta_total, double valor) {
        texto(h, 6, h.filas(), etiqueta_total, true, 10);
        cifra(h, 8, h.filas(), valor);
    };
    total_fila(QStringLiteral("Sub Total:"), subtotal);
    agregar_fila_hoja(h);
    total_fila(QStringLiteral("Descuentos:"), descuento);
    agregar_fila_hoja(h);
    total_fila(QStringLiteral("Exento:"), exento);
    agregar_fila_hoja(h);
    total_fila(QStringLiteral("Base Imponible:"), subtotal - exento);
    agregar_fila_hoja(h);
    total_fila(etiqueta_iva, impuesto);
    agregar_fila_hoja(h);
    if (anticipo > 0)
        texto(h, 1, h.filas(),
              QStringLiteral("Anticipo solicitado (") + QString::number(anticipo).replace(QLatin1Char('.'), QLatin1Char(',')) +
                  QStringLiteral("%): ") + formatear_numero(total * anticipo / 100, mascara),
              true, 10);
    total_fila(QStringLiteral("Total General:"), total);
    // 12, 13. the signature boxes
    agregar_fila_hoja(h);
    if (!o.detalles) return;
    agregar_fila_hoja(h);
    const int s = h.filas();
    const char* firmas[] = {"REALIZADO POR", "REVISADO POR", "APROBADO POR", "CONTABILIZADO"};
    for (int i = 0; i < 4; ++i) {
        texto(h, 1 + 2 * i, s, QString::fromUtf8(firmas[i]));
        h.unir(1 + 2 * i, s, 2, 1);
    }
    agregar_fila_hoja(h);
    agregar_fila_hoja(h);
    for (int i = 0; i < 4; ++i) h.unir(1 + 2 * i, s + 1, 2, 2);
    texto(h, 1, s + 2, QStringLiteral("."));
    h.set_bordes(Rango{1, s, 8, s + 2}, EstiloBorde::Fino, true, kLuz3D);
}

}  // namespace morvel
