#include "reports/ventas/articulos_agrupados.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/terceros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "reports/articulos_periodo.h"
#include "reports/condicion_sql.h"
#include "reports/hoja_tabla.h"

#include <QColor>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <map>

namespace morvel {

namespace {

QString columna(AgrupacionArticulos a) {
    switch (a) {
    case AgrupacionArticulos::Presentacion: return QStringLiteral("cod_pre");
    case AgrupacionArticulos::Grupo: return QStringLiteral("gruart");
    case AgrupacionArticulos::Unidad: return QStringLiteral("cod_uni");
    default: return QStringLiteral("tipoart");
    }
}

QString titulo_grupo(AgrupacionArticulos a, const QString& valor) {
    switch (a) {
    case AgrupacionArticulos::Presentacion:
    case AgrupacionArticulos::Unidad:
        if (valor.isEmpty()) return QStringLiteral("No Definido");
        return buscar_descripcion_por_id(valor.toInt(), a == AgrupacionArticulos::Unidad ? QStringLiteral("unidad") : QStringLiteral("presentacion"));
    case AgrupacionArticulos::Grupo: return descripcion_tipo_articulo(valor);
    default: return valor;
    }
}

void fila_montos(Hoja& h, int fila, const double (&v)[5], bool negrita) {
    // quantities and amounts as text in the company's amount mask
    for (int i = 0; i < 5; ++i) escribir_monto_texto(h, 4 + i, fila, v[i], negrita);
}

}  // namespace

void encabezado_reporte_agrupado(Hoja& h, const QString& titulo, const QString& primera) {
    agregar_fila_hoja(h);
    int f = h.filas();
    h.escribir_texto(1, f, titulo);
    h.modificar_estilo(1, f, [](EstiloCelda& e) { e.negrita = true; });
    h.unir(1, f, 6, 1);
    agregar_fila_hoja(h);
    f = h.filas();
    int col = 1;
    if (!primera.isEmpty()) {
        h.escribir_texto(col, f, primera);
        h.set_ancho_columna(col++, 50);
    }
    const char* titulos[] = {"Fecha", "Documento", "Cantidad", "Precio Prom.", "Subtotal", "IVA", "Total"};
    for (int i = 0; i < 7; ++i, ++col) {
        h.escribir_texto(col, f, QString::fromUtf8(titulos[i]));
        if (i == 0) h.set_ancho_columna(col, 12);
        if (i >= 2) {
            h.set_ancho_columna(col, 10);
            h.modificar_estilo(col, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        }
    }
    h.modificar_estilo(Rango{1, f, 8, f}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = QColor(227, 227, 227);
    });
}

TotalesArticulosAgrupados generar_articulos_agrupados(Conexion& c, Hoja& h, const FiltrosArticulosAgrupados& f,
                                                      const std::function<bool()>& avanzar) {
    dimensionar_hoja_reporte(h, 0, 8);
    dimensionar_hoja_reporte(h, 5, 8);
    preparar_encabezado_reporte(h, QStringLiteral("Reporte por ") + f.titulo_agrupacion, 1, false, 0, 0, 0, 0, false, 2);

    FiltrosArticulosPeriodo p;
    p.ventas = true;
    p.desde = f.desde;
    p.hasta = f.hasta;
    p.tipo_doc = f.tipo_doc.trimmed();
    p.todos = !p.tipo_doc.isEmpty();  // a chosen type counts whatever its flags
    p.solo_tipo_elegido = true;       // and alone
    // annulled documents too: their lines are listed with nothing
    const std::vector<LineaArticulo> lineas = lineas_articulos(c, p, true);

    // The grouping value of each article sold, and the types of the branch. Codes and values are
    // compared as the database compares them, without regard to case: two spellings of one value
    // are one group.
    // (a Null value is kept apart from the empty text: its group lists no line, as no value
    // equals it)
    QHash<QString, QString> valor;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo, %1 AS valor FROM articulos WHERE codigo IN "
                                   "(SELECT DISTINCT codart FROM renventa)").arg(columna(f.agrupacion)));
        for (; !rs.eof(); rs.siguiente()) {
            const QVariant v = rs.campo(QStringLiteral("valor"));
            valor.insert(clave_como_bd(rs.texto(QStringLiteral("codigo"))), v.isNull() ? QString() : rs.texto(QStringLiteral("valor")).trimmed());
        }
    }
    std::optional<QSet<QString>> tipos_sucursal;
    if (f.sucursal > 0) {
        tipos_sucursal.emplace();
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE campus = ?"), {f.sucursal});
        for (; !rs.eof(); rs.siguiente()) tipos_sucursal->insert(clave_como_bd(rs.texto(QStringLiteral("td_tipo"))));
    }
    struct Grupo {
        QString valor;  // as the first of its articles spells it
        std::vector<const LineaArticulo*> lineas;
    };
    std::map<QString, Grupo> grupos;
    const QString filtro = clave_como_bd(f.filtro);
    for (const LineaArticulo& l : lineas) {
        if (l.fuera_de_tipo) continue;
        const QString v = valor.value(clave_como_bd(l.codart));
        const QString k = clave_como_bd(v);
        if (!filtro.isEmpty() && k != filtro) continue;
        if (tipos_sucursal && !tipos_sucursal->contains(clave_como_bd(l.tipo_doc))) continue;
        // the Null group first, then the values
        Grupo& g = grupos[v.isNull() ? QString() : QLatin1Char('1') + k];
        if (g.lineas.empty()) g.valor = v;
        if (!v.isNull()) g.lineas.push_back(&l);
    }

    TotalesArticulosAgrupados t;
    for (const auto& [k, g] : grupos) {
        const std::vector<const LineaArticulo*>& ls = g.lineas;
        encabezado_reporte_agrupado(h, titulo_grupo(f.agrupacion, g.valor), QStringLiteral("Artículos"));
        ++t.grupos;
        double suma[5] = {0, 0, 0, 0, 0};
        for (const LineaArticulo* l : ls) {
            agregar_fila_hoja(h);
            const int fila = h.filas();
            escribir_texto_ajustado(h, 1, fila, l->codart + QLatin1Char(' ') + l->descripcion);
            h.escribir_texto(2, fila, fecha_hoja(l->fecha));
            h.escribir_texto(3, fila, l->tipo_doc + QLatin1Char(' ') + l->numero);
            h.modificar_estilo(Rango{2, fila, 3, fila}, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
            double m[5] = {l->cantidad, l->precio, l->subtotal, l->iva, l->total};
            if (l->anulado) std::fill(std::begin(m), std::end(m), 0.0);  // an annulled document counts 0
            fila_montos(h, fila, m, false);
            for (int i = 0; i < 5; ++i) suma[i] += m[i];
            ++t.lineas;
            if (avanzar && !avanzar()) return t;
        }
        // every column of the total row is the sum of the rows it closes, the prices included
        agregar_fila_hoja(h);
        const int fila = h.filas();
        escribir_texto_negrita(h, 3, fila, QStringLiteral("TOTAL:"));
        fila_montos(h, fila, suma, true);
        subrayar_totales(h, fila, 4, 8);
        t.total += suma[4];
    }
    return t;
}

}  // namespace morvel
