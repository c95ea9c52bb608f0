#include "reports/compras/articulos_maquinaria.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/sesion.h"

#include <QColor>

#include <vector>

namespace morvel {

namespace {

const QString kFecha = QStringLiteral("dd/MM/yyyy");

void encabezado_maquina(Hoja& h, const QString& titulo) {
    agregar_fila_hoja(h);
    escribir_celda_texto(h, 1, h.filas(), titulo, true, 10, false, false, false, false);
    agregar_fila_hoja(h);
    const int f = h.filas();
    const struct { const char* titulo; double ancho; } columnas[] = {{"Fecha", 9},     {"Documento", 15}, {"Código", 10}, {"Artículo", 25},
                                                                     {"Cantidad", 9}, {"Precio", 12},    {"total", 12}};
    for (int c = 1; c <= 7; ++c) {
        h.escribir_texto(c, f, QString::fromUtf8(columnas[c - 1].titulo));
        h.set_ancho_columna(c, columnas[c - 1].ancho);
        h.modificar_estilo(c, f, [c](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(227, 227, 227);
            if (c >= 5) e.alineacion_h = AlineacionH::Derecha;
        });
    }
}

void numero(Hoja& h, int c, int f, double v, bool negrita) {
    h.escribir_numero(c, f, v);
    h.modificar_estilo(c, f, [negrita](EstiloCelda& e) {
        e.formato = QStringLiteral("#,##0.00");
        e.negrita = negrita;
    });
}

}  // namespace

int llenar_articulos_maquinaria(Conexion& cx, Hoja& h, const FiltrosMaquinaria& f) {
    dimensionar_hoja_reporte(h, 5, 7);
    QString filtro;
    QVariantList valores;
    if (f.maquina != 0) {
        filtro += QStringLiteral(" AND b.maq_id = ?");
        valores << f.maquina;
    }
    if (f.desde) {
        filtro += QStringLiteral(" AND a.fecha_emision >= ?");
        valores << *f.desde;
    }
    if (f.hasta) {
        filtro += QStringLiteral(" AND a.fecha_emision < ?");
        valores << f.hasta->addDays(1);
    }
    QString sufijo;
    if (f.desde) sufijo = QStringLiteral("Desde ") + f.desde->toString(kFecha);
    if (f.hasta) sufijo = QStringLiteral("Al ") + f.hasta->toString(kFecha);
    if (!f.desde && !f.hasta) sufijo = QStringLiteral("al ") + f.hoy.toString(kFecha);
    preparar_encabezado_reporte(h, QStringLiteral("Artículos por maquinaría ") + sufijo, 7, false, 1, 1, 2, 3, false, 2);

    const QString fiscal = QStringLiteral(" WHERE d.td_fiscal = ") + QString::number(sesion().dialecto_verdadero);
    const QString union_documento = QStringLiteral(
        "INNER JOIN enccompra a ON a.tipo_doc = b.tipo_doc AND a.numero = b.numero AND a.codprov = b.codprov "
        "INNER JOIN tipo_doc d ON d.td_tipo = b.tipo_doc ");
    struct Maquina {
        int id;
        QString titulo;
    };
    std::vector<Maquina> maquinas;
    {
        Recordset rs;
        rs.abrir(cx,
                 QStringLiteral("SELECT DISTINCT c.maq_id, c.maq_cod, c.maq_des FROM rencompra b INNER JOIN maquinaria c ON c.maq_id = b.maq_id ") +
                     union_documento + fiscal + filtro + QStringLiteral(" ORDER BY c.maq_des, c.maq_id"),
                 valores);
        for (; !rs.eof(); rs.siguiente())
            maquinas.push_back({rs.entero(QStringLiteral("maq_id")),
                                rs.texto(QStringLiteral("maq_cod")) + QLatin1Char(' ') + rs.texto(QStringLiteral("maq_des"))});
    }
    for (const Maquina& m : maquinas) {
        encabezado_maquina(h, m.titulo);
        const int primera = h.filas() + 1;
        Recordset rs;
        rs.abrir(cx,
                 QStringLiteral("SELECT a.fecha_emision, a.tipo_doc, a.numero, b.codart, b.desc_art, b.cantidad, b.precio, d.td_nc, a.status FROM rencompra b ") +
                     union_documento + QStringLiteral("INNER JOIN proveedor p ON p.codprov = a.codprov") + fiscal + filtro +
                     QStringLiteral(" AND b.maq_id = ? ORDER BY a.fecha_emision, a.tipo_doc, a.numero, b.id_renglon"),
                 QVariantList(valores) << m.id);
        for (; !rs.eof(); rs.siguiente()) {
            agregar_fila_hoja(h);
            const int r = h.filas();
            // a Null date, code, description, quantity or price stops the run (the rows written stay)
            if (rs.campo(QStringLiteral("fecha_emision")).isNull()) throw ErrorBD(texto_uso_no_valido_null());
            h.escribir_fecha(1, r, rs.fecha(QStringLiteral("fecha_emision")));
            h.set_formato(1, r, QStringLiteral("dd/mm/yyyy"));
            h.escribir_texto(2, r, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")));
            h.escribir_texto(3, r, exigir_texto(rs.campo(QStringLiteral("codart"))));
            h.escribir_texto(4, r, exigir_texto(rs.campo(QStringLiteral("desc_art"))));
            // the quantity and the amount carry the credit note's sign, whatever sign the line was
            // stored with, the price is the one stored; an annulled document's line is listed at 0;
            // any other line as stored
            const bool nc = rs.entero(QStringLiteral("td_nc")) != 0;
            const bool anulado = documento_anulado(rs.texto(QStringLiteral("status")));
            const double cantidad_leida = exigir_numero(rs.campo(QStringLiteral("cantidad")));
            const double precio_leido = exigir_numero(rs.campo(QStringLiteral("precio")));
            const double precio = anulado ? 0.0 : precio_leido;
            numero(h, 5, r, cifra_contada(cantidad_leida, anulado, nc), false);
            numero(h, 6, r, precio, false);
            numero(h, 7, r, cifra_contada(cantidad_leida * precio, anulado, nc), false);
        }
        agregar_fila_hoja(h);
        const int t = h.filas(), ultima = t - 1;
        escribir_celda_texto(h, 4, t, QStringLiteral("TOTAL:"), true, 10, false, false, false, false);
        h.modificar_estilo(4, t, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        const char letras[] = {'E', 'F', 'G'};
        for (int i = 0; i < 3; ++i) {
            if (ultima >= primera) {
                const QString l = QString(QLatin1Char(letras[i]));
                h.escribir_formula(5 + i, t, QStringLiteral("SUM(%1%2:%1%3)").arg(l).arg(primera).arg(ultima));
                h.modificar_estilo(5 + i, t, [](EstiloCelda& e) {
                    e.formato = QStringLiteral("#,##0.00");
                    e.negrita = true;
                });
            } else {
                numero(h, 5 + i, t, 0, true);  // no line: nothing to sum
            }
        }
    }
    return int(maquinas.size());
}

}  // namespace morvel
