#include "core/negocio/precios.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <cmath>

namespace morvel {

namespace {

QDate fecha_de_texto(const QString& texto) {
    const QString t = texto.trimmed();
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t.left(10), QLatin1String(formato));
        if (d.isValid()) return d;
    }
    return a_fecha(t);
}

}  // namespace

double precio_regla_factor(const QVariant& precio, const QVariant& factor, const QVariant& pro_costo, const QDate& fecha,
                           bool nulo_es_falla) {
    const auto numero = [nulo_es_falla](const QVariant& v) { return nulo_es_falla ? exigir_numero(v) : a_doble(v); };
    const double lista = numero(precio);
    const AjustesEmpresa& emp = empresa();
    if (emp.empresa_factor == 0) return lista;
    if (emp.empresa_impresora_fiscal == 0)
        return porcentaje_iva_vigente(QStringLiteral("$"), fecha) * numero(factor) * numero(pro_costo);
    return tasa_dolar_vigente(QDate(1900, 1, 1)) * numero(factor);
}

LadoPrecios::LadoPrecios(bool venta) : antes_(traspaso().modo_venta) { traspaso().modo_venta = venta ? -1 : 0; }

LadoPrecios::~LadoPrecios() { traspaso().modo_venta = antes_; }

double precio_venta_articulo_lista(const QString& articulo, int almacen, const QString& lote, const QString& vencimiento,
                                   const QDate& fecha, quint8 lista, const QString& tipo_cliente,
                                   const QString& codigo_cliente) {
    double resultado = 0;
    const bool venta = traspaso().modo_venta != 0;
    const AjustesEmpresa& emp = empresa();
    // 1-2. List, classification or factor price.
    Recordset rs;
    if (venta)
        rs.abrir(QStringLiteral("SELECT a.precio, a.precio2, a.precio3, a.precio4, a.factor, a.pro_costo, "
                                "(SELECT cl.cla_mto FROM clientes c INNER JOIN clasificacion cl ON cl.cla_id = c.cla_id "
                                "WHERE c.tipo = ? AND c.codigo = ?) AS cla_mto FROM articulos a WHERE a.codigo = ?"),
                 {tipo_cliente, codigo_cliente, articulo});
    else
        rs.abrir(primera_fila(QStringLiteral("precio + total_aduana / cantidad AS precio, precio + total_aduana / cantidad "
                                             "AS precio2, precio + total_aduana / cantidad AS precio3, precio + "
                                             "total_aduana / cantidad AS precio4, 0 AS factor, 0 AS pro_costo, "
                                             "0 AS cla_mto FROM rencompra WHERE codart = ? ORDER BY fecha DESC")),
                 {articulo});
    if (!rs.eof()) {
        const double clasificacion = rs.doble(QStringLiteral("cla_mto"));
        if (venta && emp.empresa_pre_cla == sesion().dialecto_verdadero && clasificacion > 0) {
            resultado = clasificacion;
        } else {
            const char* columna = lista == 1 ? "precio" : lista == 2 ? "precio2" : lista == 3 ? "precio3" : "precio4";
            resultado = precio_regla_factor(rs.campo(QLatin1String(columna)), rs.campo(QStringLiteral("factor")),
                                            rs.campo(QStringLiteral("pro_costo")), fecha, true);
        }
    }
    rs.cerrar();

    // 3. The batch's own sale price.
    QString sql = QStringLiteral("SELECT d.mid_precio_vta FROM det_mov_inv d INNER JOIN articulos a "
                                 "ON a.codigo = d.mid_cod_art WHERE d.mid_cod_art = ? AND d.mid_precio_vta > 0 "
                                 "AND d.mid_cod_alm = ?");
    QVariantList valores{articulo, almacen};
    if (!lote.isEmpty()) {
        sql += QStringLiteral(" AND d.mid_nro_lote = ?");
        valores << lote;
    }
    if (!vencimiento.isEmpty()) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("d.mid_fecha_vcto"), QStringLiteral("="), fecha_de_texto(vencimiento), valores);
    rs.abrir(sql, valores);
    if (!rs.eof() && emp.empresa_lotes != 0) resultado = exigir_numero(rs.campo(0));
    rs.cerrar();

    // 4. Cost plus administrative and commission percentages.
    if (venta && leer_opcion_empresa(QStringLiteral("pro_apv"))) {
        rs.abrir(QStringLiteral("SELECT administrativo, comision FROM articulos WHERE codigo = ?"), {articulo});
        if (!rs.eof()) {
            resultado = costo_promedio_anterior(articulo, fecha, 0, 0, 0, false, 0);
            resultado = resultado * (1 + exigir_numero(rs.campo(QStringLiteral("administrativo"))) / 100.0) *
                        (1 + exigir_numero(rs.campo(QStringLiteral("comision"))) / 100.0);
        }
    }
    return resultado;
}

QVariant precio_cliente_clasificacion(const QString& articulo, short lista, const QString& tipo_cliente,
                                      const QString& codigo_cliente) {
    QVariant resultado = 0.0;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT cl.cla_mto FROM clientes c INNER JOIN clasificacion cl ON cl.cla_id = c.cla_id "
                            "WHERE c.tipo = ? AND c.codigo = ?"),
             {tipo_cliente, codigo_cliente});
    if (!rs.eof()) resultado = rs.campo(0);
    rs.cerrar();
    if (resultado.isNull() || a_doble(resultado) != 0) return resultado;
    rs.abrir(QStringLiteral("SELECT precio, precio2, precio3, precio4 FROM articulos WHERE codigo = ?"), {articulo});
    if (rs.eof()) return 0.0;
    const char* columna = lista == 2 ? "precio2" : lista == 3 ? "precio3" : lista == 4 ? "precio4" : "precio";
    return exigir_numero(rs.campo(QLatin1String(columna)));
}

double buscar_precio_por_cantidad(const QString& articulo, double cantidad, double por_defecto) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT precio FROM lista_precio WHERE codart = ? AND desde <= ? AND hasta >= ?"),
             {articulo, cantidad, cantidad});
    if (rs.eof()) return por_defecto;
    const double precio = exigir_numero(rs.campo(0));
    if (empresa().empresa_decimales != 2) return precio;
    // Rounded to three decimals (halves away from zero), the third then dropped.
    const double tres = redondear_lejos_de_cero(precio, 3);
    return std::trunc(std::round(tres * 1000.0) / 10.0) / 100.0;
}

double ultimo_precio_venta_cliente(const QString& articulo, const QString& tipo_cliente, const QString& codigo_cliente) {
    try {
        return doble_consulta(primera_fila(QStringLiteral(
                                  "r.precio FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc "
                                  "AND e.numero = r.numero INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                  "WHERE r.codart = ? AND e.tipo = ? AND e.codcli = ? AND t.td_fiscal = ? "
                                  "ORDER BY e.numero DESC")),
                              {articulo, tipo_cliente, codigo_cliente, sesion().dialecto_verdadero});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double ultimo_precio_compra(const QString& articulo, const QDate& fecha) {
    try {
        QString resto = QStringLiteral("r.precio FROM rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc "
                                       "AND e.numero = r.numero AND e.codprov = r.codprov WHERE r.codart = ?");
        QVariantList valores{articulo};
        if (fecha.isValid()) {
            resto += QStringLiteral(" AND e.fecha_emision < ?");
            valores << dia_siguiente(fecha);
        }
        resto += QStringLiteral(" ORDER BY e.fecha_emision DESC");
        return doble_consulta(primera_fila(resto), valores);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

bool articulo_con_descuento(const QString& articulo) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descuento FROM articulos WHERE codigo = ?"), {articulo});
        return !rs.eof() && exigir_numero(rs.campo(0)) != 0;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

double buscar_descuento_cliente(const QString& tipo_cliente, const QString& codigo_cliente) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descuento FROM clientes WHERE tipo = ? AND codigo = ?"), {tipo_cliente, codigo_cliente});
    return rs.eof() ? 0 : exigir_numero(rs.campo(0));
}

double porcentaje_comision_vigente(short tipo, const QDate& fecha, short clase) {
    double tasa = 0;
    try {
        Recordset rs;
        rs.abrir(primera_fila(QStringLiteral("com_con, com_est FROM comision WHERE com_tipo = ? AND com_ini < ? "
                                             "ORDER BY com_ini DESC")),
                 {tipo, dia_siguiente(fecha)});
        if (!rs.eof())
            tasa = exigir_numero(rs.campo(clase == 0 ? QStringLiteral("com_est") : QStringLiteral("com_con")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
    return tipo == 1 ? 100 : tasa;
}

double comision_por_producto(const QString& articulo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT comision FROM cppv WHERE codart = ?"), {articulo});
    return rs.eof() ? 0 : exigir_numero(rs.campo(0));
}

void actualizar_comision_trabajador(int id_trabajador, double valor) {
    conexion().ejecutar(QStringLiteral("UPDATE trabajador SET comision = ? WHERE id_trabajador = ?"), {valor, id_trabajador});
}

}  // namespace morvel
