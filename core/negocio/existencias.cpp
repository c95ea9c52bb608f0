#include "core/numeros.h"
#include "core/negocio/existencias.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"

namespace morvel {

namespace {

// The movement join with header `b`, line `a`; the caller's condition follows the location join.
QString union_movimientos_b_a(const QString& seleccion, const QString& condicion) {
    return QStringLiteral("SELECT %1 FROM det_mov_inv a INNER JOIN enc_mov_inv b ON a.mid_cod_alm = b.mi_cod_alm "
                          "AND a.mid_id_mov = b.mi_id AND a.mid_tipo_mov = b.mi_tipo_mov "
                          "INNER JOIN alm_art c ON c.id_alm = b.mi_cod_alm "
                          "INNER JOIN ubicacion ubic ON ubic.id_ubicacion = a.mid_id_ubicacion %2 "
                          "WHERE a.mid_cod_art = ? AND b.mi_tipo_mov = ? AND b.mi_confirmado = ? AND c.tipo_alm <> 2")
        .arg(seleccion, condicion);
}

CostoPromedioAnterior& costo_instalado() {
    static CostoPromedioAnterior f;
    return f;
}

}  // namespace

double calcular_saldo_articulo_fecha(const QString& articulo, const QDate& fecha, const QString& operador, int almacen,
                                     const QString& condicion, const QVariantList& valores) {
    if (!fecha.isValid()) return 0;
    QVariantList v;
    const QString cond_fecha = condicion_dia(QStringLiteral("a.mi_fecha"), operador, fecha, v);
    QString sql = QStringLiteral(
                      "SELECT SUM(a.mi_tipo_mov * b.mid_cantidad) FROM enc_mov_inv a INNER JOIN det_mov_inv b "
                      "ON b.mid_cod_alm = a.mi_cod_alm AND b.mid_id_mov = a.mi_id AND b.mid_tipo_mov = a.mi_tipo_mov "
                      "INNER JOIN alm_art c ON c.id_alm = a.mi_cod_alm "
                      "INNER JOIN ubicacion ubic ON ubic.id_ubicacion = b.mid_id_ubicacion "
                      "WHERE %1 AND b.mid_cod_art = ? AND a.mi_confirmado = ? AND c.tipo_alm <> 2")
                      .arg(cond_fecha);
    v << articulo << sesion().dialecto_verdadero;
    if (almacen > 0) {
        sql += QStringLiteral(" AND a.mi_cod_alm = ?");
        v << almacen;
    }
    if (!condicion.isEmpty()) {
        sql += QLatin1Char(' ') + condicion;
        v += valores;
    }
    return suma_de_columna(valor_consulta(sql, v));
}

double sumar_movimientos_articulo_tipo(const QString& articulo, const QString& condicion, int direccion,
                                       const QVariantList& valores) {
    QVariantList v = valores;
    v << articulo << direccion << sesion().dialecto_verdadero;
    return suma_de_columna(valor_consulta(union_movimientos_b_a(QStringLiteral("SUM(b.mi_tipo_mov * a.mid_cantidad)"), condicion), v));
}

void calcular_promedio_valor_movimientos_articulo(const QString& articulo, const QString& condicion, int direccion,
                                                  double& promedio, double& total, const QVariantList& valores) {
    QVariantList v = valores;
    v << articulo << direccion << sesion().dialecto_verdadero;
    Recordset rs;
    // (the average as the prices' sum over their count, taken alike on both back ends)
    rs.abrir(union_movimientos_b_a(QStringLiteral("SUM(a.mid_precio) AS precios, COUNT(a.mid_precio) AS n, "
                                                  "SUM(b.mi_tipo_mov * a.mid_cantidad * a.mid_precio) AS total"),
                                   condicion) +
                 QStringLiteral(" AND a.mid_cantidad <> 0"),
             v);
    total = rs.eof() ? 0 : suma_de_columna(rs.campo(QStringLiteral("total")));
    promedio = rs.eof() ? 0 : cociente_de_sumas(rs.campo(QStringLiteral("precios")), rs.campo(QStringLiteral("n")));
}

double costo_promedio_articulo(const QString& articulo) {
    return doble_consulta(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = ?"), {articulo});
}

void cargar_conversion_unidad(int unidad) {
    Traspaso& tr = traspaso();
    tr.monto_seleccionado = 0;
    tr.unidad_operacion.clear();
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT monto, operacion FROM conversion WHERE cod_art = ? AND cod_uni = ? AND cod_adi = ?"),
             {tr.articulo_codigo, tr.conversion_unidad, unidad});
    if (rs.eof()) return;
    tr.monto_seleccionado = exigir_numero(rs.campo(QStringLiteral("monto")));
    tr.unidad_operacion = exigir_texto(rs.campo(QStringLiteral("operacion")));
}

double convertir_cantidad_unidad(double cantidad) {
    const Traspaso& tr = traspaso();
    if (tr.unidad_operacion == QLatin1String("Multiplica")) return cantidad * tr.monto_seleccionado;
    if (tr.unidad_operacion == QLatin1String("Divide")) {
        if (tr.monto_seleccionado == 0) throw ErrorBD(texto_division_por_cero());
        return cantidad / tr.monto_seleccionado;
    }
    return cantidad;
}

void instalar_costo_promedio_anterior(CostoPromedioAnterior f) { costo_instalado() = std::move(f); }

const CostoPromedioAnterior& costo_promedio_instalado() { return costo_instalado(); }

double costo_promedio_anterior(const QString& articulo, const QDate& fecha, double existencia_previa, double precio,
                               int excluir_mov, bool usar_precio_unitario, int almacen) {
    if (!costo_instalado())
        throw ErrorBD(QStringLiteral("No está disponible el costo promedio de los movimientos de inventario"));
    return costo_instalado()(articulo, fecha, existencia_previa, precio, excluir_mov, usar_precio_unitario, almacen);
}

}  // namespace morvel
