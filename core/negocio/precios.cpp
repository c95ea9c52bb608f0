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

const QString PreciosVentaLista::kColumnas = QStringLiteral("a.precio, a.precio2, a.precio3, a.precio4, a.factor, a.pro_costo");

LadoPrecios::LadoPrecios(bool venta) : antes_(traspaso().modo_venta) { traspaso().modo_venta = venta ? -1 : 0; }

LadoPrecios::~LadoPrecios() { traspaso().modo_venta = antes_; }

PreciosVentaLista::FilaPrecio::FilaPrecio(const Recordset& rs, int desde) {
    for (int i = 0; i < 4; ++i) precios[i] = rs.campo(desde + i);
    factor = rs.campo(desde + 4);
    pro_costo = rs.campo(desde + 5);
}

namespace {

// Steps 1-2 of the price: the client's classification price (sales side, option on, above 0),
// else the list's price under the sales-factor rule.
double precio_de_lista(const PreciosVentaLista::FilaPrecio& f, double clasificacion, bool venta, quint8 lista, const QDate& fecha) {
    if (venta && empresa().empresa_pre_cla == sesion().dialecto_verdadero && clasificacion > 0) return clasificacion;
    return precio_regla_factor(f.precios[lista >= 1 && lista <= 4 ? lista - 1 : 3], f.factor, f.pro_costo, fecha, true);
}

// Step 3: the batch's own sale price, which counts with the batch switch on (it is read without
// it too: a failed read is reported all the same).
double precio_del_lote(const QString& articulo, int almacen, const QString& lote, const QString& vencimiento, double resultado) {
    QString sql = QStringLiteral("SELECT d.mid_precio_vta FROM det_mov_inv d INNER JOIN articulos a "
                                 "ON a.codigo = d.mid_cod_art WHERE d.mid_cod_art = ? AND d.mid_precio_vta > 0 "
                                 "AND d.mid_cod_alm = ?");
    QVariantList valores{articulo, almacen};
    if (!lote.isEmpty()) {
        sql += QStringLiteral(" AND d.mid_nro_lote = ?");
        valores << lote;
    }
    if (!vencimiento.isEmpty()) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("d.mid_fecha_vcto"), QStringLiteral("="), fecha_de_texto(vencimiento), valores);
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() || empresa().empresa_lotes == 0 ? resultado : exigir_numero(rs.campo(0));
}

// Step 4: cost plus administrative and commission percentages (option pro_apv, sales side). The
// result is the cost C first, then C with both percentages: when only they fail, C stays.
void costo_mas_porcentajes(const QString& articulo, const QDate& fecha, double& resultado) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT administrativo, comision FROM articulos WHERE codigo = ?"), {articulo});
    if (rs.eof()) return;
    resultado = costo_promedio_anterior(articulo, fecha, 0, 0, 0, false, 0);
    resultado = resultado * (1 + exigir_numero(rs.campo(QStringLiteral("administrativo"))) / 100.0) *
                (1 + exigir_numero(rs.campo(QStringLiteral("comision"))) / 100.0);
}

// The price routines trap their failures and give the result reached so far; a lost connection
// or a lock conflict still reaches the caller (its statement or its save is to be run again).
void pasar_falla_de_conexion(const ErrorBD& e) {
    if (e.conexion_perdida() || e.conflicto()) throw e;
}

const QString& kColumnasPrecio = PreciosVentaLista::kColumnas;

}  // namespace

double precio_venta_articulo_lista(const QString& articulo, int almacen, const QString& lote, const QString& vencimiento,
                                   const QDate& fecha, quint8 lista, const QString& tipo_cliente,
                                   const QString& codigo_cliente) {
    double resultado = 0;
    const bool venta = traspaso().modo_venta != 0;
    try {
    // 1-2. List, classification or factor price.
    {
        Recordset rs;
        if (venta)
            rs.abrir(QStringLiteral("SELECT ") + kColumnasPrecio +
                         QStringLiteral(", (SELECT cl.cla_mto FROM clientes c INNER JOIN clasificacion cl ON cl.cla_id = c.cla_id "
                                        "WHERE c.tipo = ? AND c.codigo = ?) AS cla_mto FROM articulos a WHERE a.codigo = ?"),
                     {tipo_cliente, codigo_cliente, articulo});
        else
            rs.abrir(primera_fila(QStringLiteral("precio + total_aduana / cantidad AS precio, precio + total_aduana / cantidad "
                                                 "AS precio2, precio + total_aduana / cantidad AS precio3, precio + "
                                                 "total_aduana / cantidad AS precio4, 0 AS factor, 0 AS pro_costo, "
                                                 "0 AS cla_mto FROM rencompra WHERE codart = ? ORDER BY fecha DESC")),
                     {articulo});
        if (!rs.eof())
            resultado = precio_de_lista(PreciosVentaLista::FilaPrecio(rs, 0), rs.doble(QStringLiteral("cla_mto")), venta, lista, fecha);
    }
    // 3. The batch's own sale price.
    resultado = precio_del_lote(articulo, almacen, lote, vencimiento, resultado);
    // 4. Cost plus administrative and commission percentages.
    if (venta && leer_opcion_empresa(QStringLiteral("pro_apv"))) costo_mas_porcentajes(articulo, fecha, resultado);
    } catch (const ErrorBD& e) {
        pasar_falla_de_conexion(e);
    }
    return resultado;
}

PreciosVentaLista::PreciosVentaLista(const QDate& fecha, quint8 lista, const QString& tipo_cliente, const QString& codigo_cliente)
    : fecha_(fecha), lista_(lista), tipo_cliente_(tipo_cliente), codigo_cliente_(codigo_cliente) {}

void PreciosVentaLista::leer(const QStringList& articulos, const QHash<QString, FilaPrecio>* leidas) {
    if (traspaso().modo_venta == 0 || articulos.isEmpty()) return;
    try {
        // what every article shares: the client's classification (when it may count) and the option
        if (!comunes_) {
            comunes_ = true;
            if (empresa().empresa_pre_cla == sesion().dialecto_verdadero) {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT cl.cla_mto FROM clientes c INNER JOIN clasificacion cl ON cl.cla_id = c.cla_id "
                                        "WHERE c.tipo = ? AND c.codigo = ?"),
                         {tipo_cliente_, codigo_cliente_});
                if (!rs.eof()) clasificacion_ = a_doble(rs.campo(0));
            }
            costo_mas_ = leer_opcion_empresa(QStringLiteral("pro_apv"));
        }
        QStringList codigos;
        for (const QString& a : articulos)
            if (!filas_.contains(a) && !codigos.contains(a)) codigos << a;
        constexpr int kPorSentencia = 500;
        for (qsizetype desde = 0; desde < codigos.size(); desde += kPorSentencia) {
            const QStringList parte = codigos.mid(desde, kPorSentencia);
            QVariantList valores;
            for (const QString& a : parte) valores << a;
            Recordset rs;
            QHash<QString, FilaPrecio> filas;
            if (leidas) {
                for (const QString& a : parte)
                    if (auto f = leidas->constFind(a); f != leidas->cend()) filas.insert(a, f.value());
            } else {
                rs.abrir(QStringLiteral("SELECT a.codigo, ") + kColumnasPrecio + QStringLiteral(" FROM articulos a WHERE a.codigo IN (") +
                             QStringList(parte.size(), QStringLiteral("?")).join(u',') + u')',
                         valores);
                for (; !rs.eof(); rs.siguiente()) filas.insert(a_texto(rs.campo(0)), FilaPrecio(rs, 1));
                rs.cerrar();
            }
            // without the batch switch no batch price counts: their read is made once for the
            // articles, not once per row (when it fails, each article is priced on its own)
            const bool sin_lotes = empresa().empresa_lotes == 0;
            if (sin_lotes)
                rs.abrir(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv d INNER JOIN articulos a ON a.codigo = d.mid_cod_art "
                                        "WHERE d.mid_cod_art IN (") +
                             QStringList(parte.size(), QStringLiteral("?")).join(u',') + QStringLiteral(") AND d.mid_precio_vta > 0"),
                         valores);
            // a code not given back as it was asked for is priced on its own (see precio)
            for (const QString& a : parte)
                if (auto f = filas.find(a); f != filas.end()) {
                    f->lote_leido = sin_lotes;
                    filas_.insert(a, f.value());
                }
        }
    } catch (const ErrorBD& e) {
        // nothing kept of a read that failed: its articles are priced each on its own
        pasar_falla_de_conexion(e);
        filas_.clear();
        comunes_ = false;
        clasificacion_ = 0;
        costo_mas_ = false;
    }
}

double PreciosVentaLista::precio(const QString& articulo, int almacen, const QString& lote, const QString& vencimiento) {
    const auto f = filas_.constFind(articulo);
    // an article not read with the others (the purchase side, one not asked for, one without a
    // row or whose code the database gave back in another form) is priced on its own
    if (f == filas_.cend() || traspaso().modo_venta == 0)
        return precio_venta_articulo_lista(articulo, almacen, lote, vencimiento, fecha_, lista_, tipo_cliente_, codigo_cliente_);
    double resultado = 0;
    try {
        resultado = precio_de_lista(f.value(), clasificacion_, true, lista_, fecha_);
        if (empresa().empresa_lotes != 0 || !f->lote_leido) resultado = precio_del_lote(articulo, almacen, lote, vencimiento, resultado);
        if (costo_mas_) costo_mas_porcentajes(articulo, fecha_, resultado);
    } catch (const ErrorBD& e) {
        pasar_falla_de_conexion(e);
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
    double precio = 0;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT precio FROM lista_precio WHERE codart = ? AND desde <= ? AND hasta >= ?"),
                 {articulo, cantidad, cantidad});
        if (rs.eof()) return por_defecto;
        precio = exigir_numero(rs.campo(0));  // a Null bracket price is a failure: the default
    } catch (const ErrorBD& e) {
        pasar_falla_de_conexion(e);
        return por_defecto;
    }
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
