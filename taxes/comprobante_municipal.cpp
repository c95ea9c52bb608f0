#include "taxes/comprobante_municipal.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/valores.h"

namespace morvel {

namespace {

const QString kFormato = QStringLiteral("#,##0.00");

void negrita(Hoja& h, int c, int f) {
    h.modificar_estilo(c, f, [](EstiloCelda& e) { e.negrita = true; });
}

void multilinea(Hoja& h, int c, int f, const QString& texto) {
    h.escribir_texto(c, f, texto.left(2000));
    h.modificar_estilo(c, f, [](EstiloCelda& e) { e.ajustar = true; });
    h.set_alto_fila(f, h.alto_necesario_fila(f));
}

}  // namespace

QString nota_legal_retencion_municipal() {
    return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegImpMun"), QStringLiteral("NotaLegal"),
                       QStringLiteral("Retención efectuada conforme a la Ordenanza sobre Actividades Económicas del "
                                      "Municipio donde el agente de retención ejerce su actividad."))
        .toString();
}

std::vector<LineaComprobanteMunicipal> lineas_comprobante_municipal(const QString& comprobante, const QString& proveedor) {
    std::vector<LineaComprobanteMunicipal> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT m.imp_fecha, m.imp_nro_comp, m.imp_nro_fc, m.imp_base, m.imp_porc, m.imp_stndo, "
                            "a.fecha_emision, a.total, a.numcontrol, b.nombre, b.tipo, b.codigo, b.direccion, c.ret_descripcion "
                            "FROM imp_mun m INNER JOIN proveedor b ON b.codprov = m.imp_codprov "
                            "INNER JOIN enccompra a ON a.tipo_doc = m.imp_td AND a.numero = m.imp_nro_fc "
                            "AND a.codprov = m.imp_codprov "
                            "INNER JOIN ret_islr c ON c.ret_id = m.imp_ret "
                            "WHERE m.imp_nro_comp = ? AND m.imp_codprov = ? ORDER BY m.imp_id"),
             {comprobante, proveedor});
    for (; !rs.eof(); rs.siguiente()) {
        LineaComprobanteMunicipal l;
        l.imp_fecha = a_fecha(rs.campo(0));
        l.imp_nro_comp = a_texto(rs.campo(1));
        l.imp_nro_fc = a_texto(rs.campo(2));
        l.imp_base = a_doble(rs.campo(3));
        l.imp_porc = a_doble(rs.campo(4));
        l.imp_stndo = a_doble(rs.campo(5));
        l.fecha_emision = a_fecha(rs.campo(6));
        l.total = a_doble(rs.campo(7));
        l.numcontrol = a_texto(rs.campo(8));
        l.nombre = a_texto(rs.campo(9));
        l.tipo = a_texto(rs.campo(10));
        l.codigo = a_texto(rs.campo(11));
        // every line break of the address, however written, one blank
        l.direccion = a_texto(rs.campo(12))
                          .replace(QLatin1String("\r\n"), QLatin1String(" "))
                          .replace(QLatin1Char('\r'), QLatin1Char(' '))
                          .replace(QLatin1Char('\n'), QLatin1Char(' '));
        l.concepto = a_texto(rs.campo(13));
        r.push_back(std::move(l));
    }
    return r;
}

void disenar_comprobante_municipal(Hoja& h) {
    h.limpiar();
    h.set_columnas(9);
    h.set_filas(32);
    const std::pair<int, double> anchos[] = {{1, 5.37}, {4, 6.25}, {5, 19.25}, {6, 10.08}, {7, 9.75}, {8, 6}, {9, 12}};
    for (const auto& [c, a] : anchos) h.set_ancho_columna(c, a);
    h.set_alto_fila(1, 17.18);
    struct Fijo {
        int c, f;
        const char* texto;
        int columnas;
    };
    const Fijo fijos[] = {
        {6, 2, "Nro.", 1},
        {6, 3, "Fecha", 1},
        {6, 4, "Período Fiscal", 1},
        {5, 5, "N° de Licencia de Actividades Económicas", 2},
        {1, 7,
         "COMPROBANTE DE RETENCIÓN DEL IMPUESTO SOBRE ACTIVIDADES ECONÓMICAS DE INDUSTRIA, COMERCIO, SERVICIOS O DE ÍNDOLE "
         "SIMILAR",
         9},
        {1, 9, "AGENTE DE RETENCION", 8},
        {1, 10, "Rif:", 1},
        {1, 11, "Razón Social:", 2},
        {1, 12, "Dirección:", 1},
        {1, 14, "SUJETO RETENIDO", 8},
        {1, 15, "Rif:", 1},
        {1, 16, "Razón Social:", 2},
        {1, 17, "Dirección:", 2},
        {1, 29, "FIRMA AGENTE RETENCION", 4},
        {6, 29, "FIRMA PROVEEDOR", 3},
    };
    for (const Fijo& f : fijos) {
        h.escribir_texto(f.c, f.f, QString::fromUtf8(f.texto));
        if (f.columnas > 1) h.unir(f.c, f.f, f.columnas, 1);
    }
    negrita(h, 1, 7);
    const char* const titulos19[] = {"Nro.", "Fecha", "Número", "Nro ", "Concepto", "Total ", "Base", "Alícuota",
                                     "Impuesto Municipal"};
    const char* const titulos20[] = {"Oper", "Factura", "Factura", "Control", "", "Factura", " Retención", "Aplicada ",
                                     "Retenido"};
    for (int c = 1; c <= 9; ++c) {
        h.escribir_texto(c, 19, QString::fromUtf8(titulos19[c - 1]));
        if (*titulos20[c - 1]) h.escribir_texto(c, 20, QString::fromUtf8(titulos20[c - 1]));
    }
    multilinea(h, 1, 31, nota_legal_retencion_municipal());
    h.unir(1, 31, 9, 1);
    h.unir(7, 5, 2, 1);
    for (const int f : {10, 11, 15, 16}) h.unir(3, f, 7, 1);
    h.set_bordes(Rango{6, 2, 7, 4}, EstiloBorde::Fino, true);
    const QColor gris(192, 192, 192);
    for (const Rango& r : {Rango{1, 9, 9, 9}, Rango{1, 14, 9, 14}, Rango{1, 19, 9, 20}})
        h.modificar_estilo(r, [&](EstiloCelda& e) {
            e.color_fondo = gris;
            e.negrita = true;
        });
    h.modificar_estilo(Rango{1, 28, 4, 28}, [](EstiloCelda& e) { e.abajo.estilo = EstiloBorde::Fino; });
    h.modificar_estilo(Rango{6, 28, 8, 28}, [](EstiloCelda& e) { e.abajo.estilo = EstiloBorde::Fino; });
    h.modificar_estilo(Rango{1, 32, 9, 32}, [](EstiloCelda& e) { e.abajo.estilo = EstiloBorde::Fino; });
}

double escribir_comprobante_municipal(Hoja& h, const std::vector<LineaComprobanteMunicipal>& lineas) {
    const AjustesEmpresa& emp = empresa();
    int fila = 20, n = 0;
    double total = 0;
    for (const LineaComprobanteMunicipal& l : lineas) {
        ++fila;
        ++n;
        if (h.filas() < fila) h.set_filas(fila);
        const QString v = l.imp_fecha.toString(QStringLiteral("yyyyMM")) + l.imp_nro_comp;
        h.escribir_texto(7, 2, v);
        h.escribir_texto(7, 3, l.imp_fecha.toString(QStringLiteral("dd/MM/yyyy")));
        h.escribir_texto(7, 4, v.left(4) + QLatin1Char('-') + v.mid(4, 2));
        h.escribir_texto(7, 5, emp.empresa_terceros);
        h.escribir_texto(3, 10, emp.empresa_rif);
        h.escribir_texto(3, 11, emp.empresa_razon_social);
        multilinea(h, 3, 12, emp.empresa_dir_fiscal);
        if (!h.union_en(3, 12)) h.unir(3, 12, 7, 1);
        h.escribir_texto(3, 15, l.tipo + QLatin1Char(' ') + l.codigo);
        h.escribir_texto(3, 16, l.nombre);
        multilinea(h, 3, 17, l.direccion);
        if (!h.union_en(3, 17)) h.unir(3, 17, 7, 1);

        h.escribir_numero(1, fila, n);
        h.modificar_estilo(1, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
        h.escribir_texto(2, fila, l.fecha_emision.toString(QStringLiteral("dd/MM/yyyy")));
        h.escribir_texto(3, fila, l.imp_nro_fc);
        h.escribir_texto(4, fila, l.numcontrol);
        h.escribir_texto(5, fila, l.concepto);
        const double montos[] = {l.total, l.imp_base, l.imp_porc * 10, l.impuesto()};
        for (int i = 0; i < 4; ++i) {
            h.escribir_numero(6 + i, fila, montos[i]);
            h.set_formato(6 + i, fila, kFormato);
        }
        // the total adds the amounts as column 9 shows them
        total += redondear_lejos_de_cero(l.impuesto(), 2);
    }
    const int t = fila + 1;
    if (h.filas() < t) h.set_filas(t);
    h.escribir_texto(6, t, QStringLiteral("Total Impuesto Municipal Retenido:"));
    h.unir(6, t, 3, 1);
    h.modificar_estilo(6, t, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    h.escribir_numero(9, t, total);
    h.set_formato(9, t, kFormato);
    negrita(h, 9, t);
    return total;
}

void copiar_formato_comprobante(Hoja& h) {
    const int filas = h.filas(), columnas = h.columnas();
    h.set_filas(2 * filas);
    for (int f = 1; f <= filas; ++f) {
        for (int c = 1; c <= columnas; ++c) {
            if (h.es_formula(c, f))
                h.escribir_formula(c, f + filas, h.formula(c, f));
            else {
                const QVariant v = h.dato(c, f);
                if (v.isValid()) h.escribir(c, f + filas, v);
            }
            h.set_estilo(c, f + filas, h.estilo(c, f));
        }
        if (h.alto_fila_fijado(f)) h.set_alto_fila(f + filas, h.alto_fila(f));
    }
    const std::vector<Rango> uniones = h.uniones();
    for (const Rango& u : uniones)
        if (u.fila2 <= filas) h.unir(u.columna1, u.fila1 + filas, u.columna2 - u.columna1 + 1, u.fila2 - u.fila1 + 1);
}

}  // namespace morvel
