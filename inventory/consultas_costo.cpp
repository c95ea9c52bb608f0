#include "inventory/consultas_costo.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/existencia_fecha_internos.h"

#include <QComboBox>

namespace morvel {

namespace {

// The article's confirmed entries, read through its index (article, direction): see the latest
// entry in inventory/existencia_fecha.cpp for why the directions are written so.
const QString kEntradasConfirmadas = QStringLiteral(
    " FROM enc_mov_inv e INNER JOIN det_mov_inv d ON e.mi_cod_alm = d.mid_cod_alm AND e.mi_id = d.mid_id_mov "
    "AND e.mi_tipo_mov = d.mid_tipo_mov + 0 WHERE d.mid_cod_art = ? AND d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1 "
    "AND e.mi_confirmado = ");

}  // namespace

double costo_promedio_entradas_a_fecha(const QString& codigo, const QDate& fecha) {
    // (over the monthly balances and the entries since when that gives the same figure, so the
    // cost asked while saving a document does not grow with the article's history)
    if (const std::optional<double> sobre_saldos = existencia_fecha_internos::costo_promedio_entradas_sobre_saldos(codigo, fecha))
        return *sobre_saldos;
    QVariantList v{codigo};
    const QString sql = QStringLiteral("SELECT SUM(d.mid_precio * d.mid_cantidad), SUM(d.mid_cantidad)") + kEntradasConfirmadas +
                        QString::number(sesion().dialecto_verdadero) + QStringLiteral(" AND ") +
                        condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? 0.0 : cociente_de_sumas(rs.campo(0), rs.campo(1));
}

double ultimo_costo_entrada_a_fecha(const QString& codigo, const QDate& fecha) {
    QVariantList v{codigo};
    const QString resto = QStringLiteral("d.mid_precio") + kEntradasConfirmadas + QString::number(sesion().dialecto_verdadero) +
                          QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v) +
                          QStringLiteral(" ORDER BY e.mi_fecha DESC, d.mid_precio DESC, e.mi_cod_alm DESC, e.mi_id");
    Recordset rs;
    rs.abrir(sesion().primera_fila(resto), v);
    return rs.eof() ? 0.0 : rs.doble(QStringLiteral("mid_precio"));
}

double ultimo_precio_venta_a_fecha(const QString& codigo, const QDate& fecha) {
    QVariantList v{codigo};
    const QString resto = QStringLiteral("precio FROM renventa WHERE codart = ? AND precio > 0 AND ") +
                          condicion_dia(QStringLiteral("fecha"), QStringLiteral("<="), fecha, v) +
                          QStringLiteral(" ORDER BY fecha DESC, precio DESC");
    Recordset rs;
    rs.abrir(sesion().primera_fila(resto), v);
    return rs.eof() ? 0.0 : rs.doble(QStringLiteral("precio"));
}

short contar_almacenes_con_movimientos(const QString& codigo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_cod_alm, c.desc_alm, a.codigo, a.descripcion, SUM(d.mid_cantidad) AS cantidad "
                            "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                            "AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art c ON c.id_alm = e.mi_cod_alm "
                            "INNER JOIN articulos a ON a.codigo = d.mid_cod_art WHERE d.mid_cod_art = ? "
                            "GROUP BY d.mid_cod_alm, c.desc_alm, a.codigo, a.descripcion"),
             {codigo}, true);
    return static_cast<short>(rs.cantidad_filas());
}

void cargar_fecha_primer_inventario() {
    Traspaso& t = traspaso();
    t.fecha_inicio_inventario = QDate(1990, 1, 1);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MIN(mi_fecha) FROM enc_mov_inv WHERE mi_status <> 'ANULADO'"));
    if (!rs.eof() && !rs.campo(0).isNull()) t.fecha_inicio_inventario = a_fecha(rs.campo(0));
}

void llenar_combo_valores_distintos(const QString& columna, QComboBox* combo, const QString& tabla, const QString& clausula_extra) {
    combo->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT %1 AS descripcion FROM %2 WHERE %1 <> ''\n%3").arg(columna, tabla, clausula_extra));
        for (; !rs.eof(); rs.siguiente()) combo->addItem(rs.texto(QStringLiteral("descripcion")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
