#include "reports/contabilidad/resumen_centros_costo.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/ui/interfaz.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"

#include <QColor>
#include <QPalette>

#include <algorithm>

namespace morvel {

namespace {

struct TipoCosto {
    const char* columna;
    const char* titulo;
};
// The column names come from this table only.
const TipoCosto kTipos[] = {{"mano_obra", "Mano de Obra"},
                            {"carga_fabril", "Carga Fabril"},
                            {"materia_prima", "Materia Prima"},
                            {"gasto_op", "Gastos Operativos"}};

enum class Fila { Encabezado, Tipo, Monto };

// The report's one font, Arial 8.4, on a block of cells.
void letra(Hoja& h, const Rango& r) {
    h.modificar_estilo(r, [](EstiloCelda& e) {
        e.fuente = QStringLiteral("Arial");
        e.tamano = 8.4;
    });
}

void fila(Hoja& h, const QString& texto, Fila tipo, double monto, bool negrita, bool derecha) {
    agregar_fila_hoja(h);
    const int r = h.filas();
    switch (tipo) {
    case Fila::Encabezado:
        h.escribir_texto(1, r, texto);
        h.borrar(2, r);
        h.modificar_estilo(Rango{1, r, 2, r}, [&](EstiloCelda& e) {
            e.negrita = negrita;
            e.color_fondo = QColor(192, 192, 192);
        });
        break;
    case Fila::Tipo:
        h.escribir_texto(1, r, QStringLiteral("     ") + texto);
        h.escribir_texto(2, r, QStringLiteral("Total"));
        h.modificar_estilo(2, r, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        h.modificar_estilo(Rango{1, r, 2, r}, [&](EstiloCelda& e) {
            e.negrita = negrita;
            e.color_fondo = QPalette().color(QPalette::Midlight);
        });
        break;
    case Fila::Monto:
        h.escribir_texto(1, r, QStringLiteral("          ") + texto);
        h.escribir_numero(2, r, monto);
        h.set_formato(2, r, QStringLiteral("#,##0.00"));
        h.modificar_estilo(Rango{1, r, 2, r}, [&](EstiloCelda& e) { e.negrita = negrita; });
        break;
    }
    h.modificar_estilo(1, r, [&](EstiloCelda& e) { e.alineacion_h = derecha ? AlineacionH::Derecha : AlineacionH::Izquierda; });
    letra(h, Rango{1, r, 2, r});
}

struct Totales {
    double tipo = 0, obra = 0, centro = 0;
};

// The lines of the period of the entries (e.) and their lines (r.), with the values bound.
QString periodo(const OpcionesCentroCosto& o, QVariantList& v) {
    v << o.desde << o.hasta.addDays(1);
    return QStringLiteral(" e.as_fecha >= ? AND e.as_fecha < ?");
}

void detalle(Conexion& c, Hoja& h, const OpcionesCentroCosto& o, int centro, int obra, const TipoCosto& t, Totales& tot) {
    QVariantList v;
    QString sql = o.resumido ? QStringLiteral("SELECT p.codigo AS cuenta, p.descripcion AS nombre, NULL AS fecha, NULL AS texto, NULL AS documento, ")
                             : QStringLiteral("SELECT r.das_cc_asi AS cuenta, NULL AS nombre, r.das_fecha AS fecha, r.das_descripcion AS texto, "
                                              "r.das_documento AS documento, ");
    sql += QStringLiteral("SUM(COALESCE(r.das_debe, 0) - COALESCE(r.das_haber, 0)) AS monto FROM ren_asiento r "
                          "INNER JOIN enc_asiento e ON e.as_id = r.das_id "
                          "INNER JOIN ctroc_ctac x ON x.id_cc = r.das_id_cc AND x.id_cta_contable = r.das_cc_asi ");
    if (o.resumido) sql += QStringLiteral("INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi ");
    sql += QStringLiteral("WHERE") + periodo(o, v) + QStringLiteral(" AND r.das_id_cc = ? AND x.%1 <> 0").arg(QLatin1String(t.columna));
    v << centro;
    if (o.obras) {
        sql += QStringLiteral(" AND COALESCE(r.das_id_obr, 0) = ?");
        v << obra;
    }
    sql += o.resumido ? QStringLiteral(" GROUP BY p.codigo, p.descripcion ORDER BY p.codigo")
                      : QStringLiteral(" GROUP BY r.das_cc_asi, r.das_descripcion, r.das_fecha, r.das_documento "
                                       "ORDER BY r.das_cc_asi, r.das_fecha, r.das_descripcion");
    Recordset rs;
    rs.abrir(c, sql, v);
    tot.tipo = 0;
    if (rs.eof()) return;
    const QString titulo = QString::fromUtf8(t.titulo);
    fila(h, titulo, Fila::Tipo, 0, true, false);
    for (; !rs.eof(); rs.siguiente()) {
        const double m = rs.doble(QStringLiteral("monto"));
        tot.tipo += m;
        tot.obra += m;
        tot.centro += m;
        QString texto = rs.texto(QStringLiteral("cuenta")).trimmed() + QLatin1Char(' ');
        if (o.resumido) {
            texto += rs.texto(QStringLiteral("nombre"));
        } else {
            texto += fecha_dma(rs.fecha(QStringLiteral("fecha"))) + QStringLiteral(" - ") + rs.texto(QStringLiteral("texto"));
            const QString doc = rs.texto(QStringLiteral("documento")).trimmed();
            if (!doc.isEmpty()) texto += QStringLiteral(" - ") + doc;
        }
        fila(h, texto, Fila::Monto, m, false, false);
    }
    fila(h, (QStringLiteral("Total ") + titulo).toUpper(), Fila::Monto, tot.tipo, true, true);
}

// A failing cost kind is reported on its own; the report goes on with the next one.
void detalle_o_aviso(Conexion& c, Hoja& h, const OpcionesCentroCosto& o, int centro, int obra, const TipoCosto& t, Totales& tot) {
    try {
        detalle(c, h, o, centro, obra, t, tot);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace

void letra_resumen_centros_costo(Hoja& h) { letra(h, Rango{1, 1, std::max(2, h.columnas()), std::max(1, h.filas())}); }

int generar_resumen_centros_costo(Conexion& c, Hoja& h, const OpcionesCentroCosto& o, const std::function<bool()>& avanzar) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 2);
    h.set_filas_fijas(5);
    preparar_encabezado_reporte(h, QStringLiteral("Centro de Costos desde el ") + fecha_dma(o.desde) + QStringLiteral(" al ") + fecha_dma(o.hasta), 2, false,
                                1, 1, 2, 3, false, 2);
    h.set_ancho_columna(1, 70);
    h.set_ancho_columna(2, 16);
    letra_resumen_centros_costo(h);

    // Cost centres with lines of the period on a linked account.
    QVariantList v;
    QString sql = QStringLiteral("SELECT DISTINCT k.cc_id, k.descripcion FROM centro_costo k "
                                 "INNER JOIN ren_asiento r ON r.das_id_cc = k.cc_id INNER JOIN enc_asiento e ON e.as_id = r.das_id "
                                 "INNER JOIN ctroc_ctac x ON x.id_cc = r.das_id_cc AND x.id_cta_contable = r.das_cc_asi WHERE") +
                  periodo(o, v);
    if (o.centro_costo > 0) {
        sql += QStringLiteral(" AND k.cc_id = ?");
        v << o.centro_costo;
    }
    if (o.obras && o.obra > 0) {
        sql += QStringLiteral(" AND r.das_id_obr = ?");
        v << o.obra;
    }
    sql += QStringLiteral(" ORDER BY k.cc_id");
    struct Item {
        int id;
        QString nombre;
    };
    std::vector<Item> centros, obras;
    {
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) centros.push_back({rs.entero(QStringLiteral("cc_id")), rs.texto(QStringLiteral("descripcion"))});
    }
    if (o.obras) {
        // Every works with lines in the period (of the chosen cost centre and works, when chosen).
        QVariantList w;
        QString q = QStringLiteral("SELECT DISTINCT COALESCE(r.das_id_obr, 0) AS id, o.obr_des FROM ren_asiento r "
                                   "INNER JOIN enc_asiento e ON e.as_id = r.das_id LEFT JOIN obras o ON o.obr_id = r.das_id_obr WHERE") +
                    periodo(o, w);
        if (o.centro_costo > 0) {
            q += QStringLiteral(" AND r.das_id_cc = ?");
            w << o.centro_costo;
        }
        if (o.obra > 0) {
            q += QStringLiteral(" AND r.das_id_obr = ?");
            w << o.obra;
        }
        q += QStringLiteral(" ORDER BY 1");
        Recordset rs;
        rs.abrir(c, q, w);
        for (; !rs.eof(); rs.siguiente()) {
            const QString nombre = rs.texto(QStringLiteral("obr_des"));
            obras.push_back({rs.entero(QStringLiteral("id")), (nombre.isEmpty() ? QStringLiteral("Sin obras asignadas") : nombre).toUpper()});
        }
    }

    for (const Item& cc : centros) {
        Totales t;
        fila(h, QString::number(cc.id) + QLatin1Char(' ') + cc.nombre, Fila::Encabezado, 0, true, false);
        if (o.obras) {
            for (const Item& ob : obras) {
                fila(h, ob.nombre, Fila::Encabezado, 0, true, false);
                t.obra = 0;
                for (const TipoCosto& k : kTipos) detalle_o_aviso(c, h, o, cc.id, ob.id, k, t);
                fila(h, (QStringLiteral("Total ") + ob.nombre).toUpper(), Fila::Monto, t.obra, true, true);
            }
        } else {
            for (const TipoCosto& k : kTipos) detalle_o_aviso(c, h, o, cc.id, 0, k, t);
        }
        fila(h, (QStringLiteral("Total ") + cc.nombre).toUpper(), Fila::Monto, t.centro, true, true);
        if (avanzar && !avanzar()) break;
    }
    bloquear_hoja_reporte(h);
    return int(centros.size());
}

}  // namespace morvel
