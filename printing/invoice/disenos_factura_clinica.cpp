// The invoice sheets with units, batches and payment footer, the clinic sheet and the sheet
// with patient and doctor lines.
#include "printing/invoice/disenos_factura_internos.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"

#include <QMap>

#include <cmath>

namespace morvel::disenos_factura_internos {

// ------------------------------------------------------------------ sheet with units, batches and payment footer
DisenoFactura zonas() {
    DisenoFactura d = rejilla("zonas", "fpZonas", 11, 52, {1.25, 9.58, 11.00, 6.62, 7.87, 8.58, 12.33, 6.75, 11.33, 5.62, 12.00});
    d.valor_total_reporte3 = QStringLiteral("tiva_tmp");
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
    fuente_diseno(d, Rango{4, 13, 6, 13}, 8.4, true);  // within the heading "Descripción"
    for (auto it = fijas.begin(); it != fijas.end(); ++it)
        d.fijas.push_back({.columna = it.key().second, .fila = it.key().first, .texto = QString::fromUtf8(it.value()), .negrita = true});
    d.fijas.push_back({.columna = 8, .fila = 47, .texto = "Total Bs:", .negrita = true, .tamano = 9.6});
    d.fijas.push_back({.columna = 2, .fila = 46, .texto = "* PRECIOS SUJETOS A CAMBIOS SIN PREVIO AVISO*", .negrita = true, .tamano = 6.6});
    d.bordes = {{.rango = Rango{2, 8, 8, 11}, .estilo = EstiloBorde::Puntos, .color = kBordeInactivo},
                {.rango = Rango{9, 8, 11, 11}, .estilo = EstiloBorde::Fino, .color = kBordeInactivo},
                {.rango = Rango{2, 44, 11, 48}, .estilo = EstiloBorde::Puntos, .color = kBordeInactivo}};
    encabezado_punteado(d, Rango{2, 13, 11, 13}, kBordeInactivo);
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
         .alineacion = izq, .por_tasa = true},
        {.columna = 11, .fila = 45, .valor = "tiva_tmp", .formato = kMonto, .tamano = 9, .alineacion = kDer, .por_tasa = true},
        {.columna = 8, .fila = 46, .texto = "REBAJA DE IVA (", .valor = "piva_dscto", .formato = FormatoCelda::Plano,
         .sufijo = " %) DECRETO 3085:", .negrita = true, .tamano = 7, .alineacion = izq},
        {.columna = 11, .fila = 46, .valor = "tiva_dscto", .formato = kMonto, .tamano = 9, .alineacion = kDer},
        {.columna = 11, .fila = 47, .valor = "total", .formato = kMonto, .negrita = true, .tamano = 9, .alineacion = kDer},
        {.columna = 2, .fila = 48, .texto = "EMITIR CHEQUE Ó DEPOSITO A NOMBRE DE ", .valor = "empresa_razon_social", .negrita = true,
         .salvo = "nota"},
        {.columna = 2, .fila = 49, .valor = "empresa_cuenta", .negrita = true, .salvo = "nota"},
        {.columna = 1, .fila = 50, .valor = "empresa_terceros", .columnas = 11, .filas = 3, .ajustar = true, .salvo = "nota"},
    };
    // The bolívar amounts show the company's decimals.
    for (auto& c : bloque_bolivares(36, 2, 5, TasaBloqueBolivares::Decreto, 7)) {
        c.decimales_empresa = c.formato == FormatoCelda::Cifra;
        d.celdas.push_back(c);
    }
    d.detalle_desde = 14;
    d.detalle_hasta = 43;
    d.reserva_detalle = 8;  // rows 36 to 43 hold the bolívar block
    d.reserva_si = QStringLiteral("en_dolares");
    d.renglon = {
        {.columna = 2, .valor = "codart", .tamano = 9},
        {.columna = 3, .valor = "desc_lote", .columnas = 4, .tamano = 9, .salvo = "nota_credito"},
        {.columna = 3, .valor = "desc_lote", .columnas = 4, .tamano = 9, .si = "nota_credito", .multilinea = true},
        {.columna = 7, .valor = "des_uni_art", .alineacion = kCen},  // the unit of the line's article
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
        // A document without a due date: the days' word alone.
        if (txt(v, "dias_credito").isEmpty()) pon(v, "dias_credito", QStringLiteral(" DÍAS"));
        pon(v, "empresa_razon_social", empresa().empresa_razon_social);
        pon(v, "empresa_cuenta", empresa().empresa_emp_cuenta);
        pon(v, "empresa_terceros", empresa().empresa_terceros);
        for (auto& l : doc.lineas) {
            QString t = l.value(QStringLiteral("desc_art")).toString();
            const QString lote = l.value(QStringLiteral("nro_lote")).toString().trimmed();
            if (!lote.isEmpty()) t += QStringLiteral(" / Lote ") + lote;
            if (l.value(QStringLiteral("tipo_iva")).toString() == QLatin1String("E")) t += QStringLiteral(" (E)");
            l.insert(QStringLiteral("desc_lote"), t);
            l.insert(QStringLiteral("cantidad_entera"), cantidad_entera(l.value(QStringLiteral("cantidad")).toDouble()));
        }
    };
    return d;
}

// ------------------------------------------------------------------ clinic sheet
namespace {

// The rows of the clinic sheet's detail: the lines grouped by the classification of their
// articles, each group under its heading and closed by its subtotal; in summary mode
// ("resumido") each group shows one line per IVA rate. A line whose article is no longer in the
// master goes with the lines without a classification, so that the groups add up to the totals.
void filas_clinica(DocumentoFactura& doc) {
    const ValoresFactura& c = doc.cabecera;
    const bool resumido = valor_cierto(c.value(QStringLiteral("resumido")));
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT b.cla_id, k.cla_des, a.codart, a.desc_art, a.cantidad, a.precio, a.porc_iva "
                            "FROM renventa a LEFT JOIN articulos b ON a.codart = b.codigo "
                            "LEFT JOIN clasificacion k ON k.cla_id = b.cla_id "
                            "WHERE a.tipo_doc = ? AND a.numero = ? ORDER BY k.cla_des, b.cla_id, a.id_renglon"),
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
        // The heading row; with no classification it is written as a line: no code or description,
        // the exempt mark and zero amounts.
        if (g.nombre.isEmpty())
            filas.push_back({{"es_linea", true}, {"codart", QString()}, {"desc_art", QString()}, {"marca_exento", QStringLiteral(" (E)")},
                             {"cantidad", 0.0}, {"precio", 0.0}, {"neto", 0.0}});
        else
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

}  // namespace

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
        {.columna = 9, .fila = 50, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%", .por_tasa = true},
        {.columna = 10, .fila = 50, .valor = "tiva", .formato = kCifra, .tamano = 10, .fuente = "Arial", .alineacion = kDer, .decimales = 2,
         .por_tasa = true},
        {.columna = 10, .fila = 51, .valor = "total", .formato = kCifra, .negrita = true, .tamano = 10, .alineacion = kDer, .decimales = 2},
    };
    d.cuenta_bancaria = true;
    d.detalle_desde = 13;
    d.detalle_hasta = 44;
    d.alto_renglon = 9;
    d.alto_renglon_resto = true;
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
    d.tamano_afectado_titulo = d.tamano_afectado = 8.25;  // the detail rows' font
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
        {.columna = 4, .fila = 13, .valor = "paciente", .tamano = 10, .si = "paciente"},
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
        {.columna = 9, .fila = 45, .texto = "IVA ", .valor = "iva_tasa", .formato = kMonto, .sufijo = "%", .por_tasa = true},
        {.columna = 10, .fila = 45, .valor = "tiva", .formato = kCifraMonto, .tamano = 10, .fuente = "Arial", .alineacion = kDer,
         .por_tasa = true},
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
            l.insert(QStringLiteral("cantidad_entera"), cantidad_entera(l.value(QStringLiteral("cantidad")).toDouble()));
        }
    };
    return d;
}

}  // namespace morvel::disenos_factura_internos
