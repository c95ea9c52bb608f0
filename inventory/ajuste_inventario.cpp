#include "inventory/ajuste_inventario.h"

#include "core/rutinas/signo_documento.h"

#include "core/archivos_texto.h"
#include "core/entorno.h"
#include "core/lectura_importacion.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/rutinas/signo_documento.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/consultas_costo.h"
#include "inventory/movimientos.h"
#include "inventory/saldos_inventario.h"

#include <QHash>
#include <cmath>

namespace morvel {

double FilaAjuste::sistema() const { return entradas - std::abs(salidas); }
void FilaAjuste::recalcular() { ajuste = existencia - sistema(); }

namespace {

// Codes as the database compares them (without letter case, trailing blanks ignored).
QString clave(const QString& codigo) {
    QString c = codigo.toUpper();
    while (c.endsWith(QLatin1Char(' '))) c.chop(1);
    return c;
}

struct Sumas {
    double entradas = 0;
    double salidas = 0;
};

// The condition on a line (alias a) and its header (alias b) that the stock counts: warehouses of
// kind 2 and lines without an existing location are left out. Each is written as the few ids it
// lets through, which SQLite gathers once for the statement instead of looking a row up for every
// line, and which also stands inside a CASE (a join would narrow every sum of the statement).
const QString kLineaContada = QStringLiteral(
    "b.mi_cod_alm IN (SELECT id_alm FROM alm_art WHERE tipo_alm <> 2) AND a.mid_id_ubicacion IN (SELECT id_ubicacion FROM ubicacion)");

// Confirmed entries and exits per article up to the day, in one warehouse (0: all), counted as
// the stock is (kLineaContada). The lines are reached through the article index of det_mov_inv
// when one article is asked, and each line's header through the primary key of enc_mov_inv.
QHash<QString, Sumas> sumas_movimientos(const QDate& fecha, int almacen, const QString& articulo) {
    QVariantList v{sesion().dialecto_verdadero};
    QString sql = QStringLiteral(
        "SELECT a.mid_cod_art, SUM(CASE WHEN b.mi_tipo_mov = 1 THEN a.mid_cantidad ELSE 0 END) AS ent, "
        "SUM(CASE WHEN b.mi_tipo_mov = -1 THEN -a.mid_cantidad ELSE 0 END) AS sal "
        "FROM det_mov_inv a INNER JOIN enc_mov_inv b ON a.mid_cod_alm = b.mi_cod_alm AND a.mid_id_mov = b.mi_id "
        "AND a.mid_tipo_mov = b.mi_tipo_mov WHERE b.mi_confirmado = ? AND ") + kLineaContada + QStringLiteral(" AND ");
    sql += condicion_dia(QStringLiteral("b.mi_fecha"), QStringLiteral("<="), fecha, v);
    if (almacen > 0) {
        sql += QStringLiteral(" AND b.mi_cod_alm = ?");
        v << almacen;
    }
    if (!articulo.isEmpty()) {
        sql += QStringLiteral(" AND a.mid_cod_art = ?");
        v << articulo;
    }
    sql += QStringLiteral(" GROUP BY a.mid_cod_art");
    QHash<QString, Sumas> r;
    Recordset rs;
    rs.abrir(sql, v);
    const auto [i_art, i_ent, i_sal] = rs.posiciones_campos({"mid_cod_art", "ent", "sal"});
    for (; !rs.eof(); rs.siguiente()) {
        Sumas& s = r[clave(a_texto(rs.campo(i_art)))];
        s.entradas += a_doble(rs.campo(i_ent));
        s.salidas += a_doble(rs.campo(i_sal));
    }
    return r;
}

// The average entry cost of each article as of the day (as costo_promedio_entradas_a_fecha).
QHash<QString, double> costos_entradas(const QDate& fecha, const QString& articulo) {
    QVariantList v{sesion().dialecto_verdadero};
    QString sql = QStringLiteral(
        "SELECT d.mid_cod_art, SUM(d.mid_precio * d.mid_cantidad) AS valor, SUM(d.mid_cantidad) AS cantidad "
        "FROM enc_mov_inv e INNER JOIN det_mov_inv d ON e.mi_cod_alm = d.mid_cod_alm AND e.mi_id = d.mid_id_mov "
        "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE d.mid_tipo_mov > 0 AND e.mi_tipo_mov = 1 AND e.mi_confirmado = ? AND ");
    sql += condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    if (!articulo.isEmpty()) {
        sql += QStringLiteral(" AND d.mid_cod_art = ?");
        v << articulo;
    }
    sql += QStringLiteral(" GROUP BY d.mid_cod_art");
    QHash<QString, double> r;
    Recordset rs;
    rs.abrir(sql, v);
    const auto [i_art, i_valor, i_cantidad] = rs.posiciones_campos({"mid_cod_art", "valor", "cantidad"});
    for (; !rs.eof(); rs.siguiente())
        if (suma_de_columna(rs.campo(i_cantidad)) != 0)
            r.insert(clave(a_texto(rs.campo(i_art))), cociente_de_sumas(rs.campo(i_valor), rs.campo(i_cantidad)));
    return r;
}

EscritorVentaAjuste& venta_instalada() {
    static EscritorVentaAjuste f;
    return f;
}

}  // namespace

std::vector<FilaAjuste> cargar_ajuste_movimientos(const FiltroAjuste& f, const QDate& hoy) {
    std::vector<FilaAjuste> filas;
    cargar_ajuste_movimientos(f, hoy, [&filas](const FilaAjuste& x) { filas.push_back(x); });
    return filas;
}

void cargar_ajuste_movimientos(const FiltroAjuste& f, const QDate& hoy, const std::function<void(const FilaAjuste&)>& cada) {
    QVariantList v{QStringLiteral("Inventario")};
    QString sql = QStringLiteral(
        "SELECT a.codigo, a.descripcion, u.uni_des FROM articulos a LEFT JOIN unidad u ON a.cod_uni = u.uni_id "
        "WHERE a.tipoart = ? AND a.inactivo = 0");
    if (!f.articulo.isEmpty()) {
        sql += QStringLiteral(" AND a.codigo = ?");
        v << f.articulo;
    }
    if (f.presentacion > 0) {
        sql += QStringLiteral(" AND a.cod_pre = ?");
        v << f.presentacion;
    }
    if (!f.grupo.isEmpty()) {
        sql += QStringLiteral(" AND a.gruart = ?");
        v << f.grupo;
    }
    if (f.clasificacion2 > 0) {
        sql += QStringLiteral(" AND a.cla_id2 = ?");
        v << f.clasificacion2;
    }
    if (!f.marca.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND a.marca = ?");
        v << f.marca.trimmed();
    }
    if (f.clasificacion > 0) {
        sql += QStringLiteral(" AND a.cla_id = ?");
        v << f.clasificacion;
    }
    // (apart: each sum is added in the order its own query reads the lines, which a single pass
    // for both would not keep on every back end)
    const QHash<QString, Sumas> sumas = sumas_movimientos(f.fecha, f.almacen, f.articulo);
    const QHash<QString, double> costos = costos_entradas(hoy, f.articulo);
    Recordset rs;
    rs.abrir(sql, v);
    const auto [i_codigo, i_descripcion, i_unidad] = rs.posiciones_campos({"codigo", "descripcion", "uni_des"});
    for (; !rs.eof(); rs.siguiente()) {
        const QString codigo = a_texto(rs.campo(i_codigo));
        const QString k = clave(codigo);
        const Sumas s = sumas.value(k);
        bool listar;
        if (f.incluir_sin_movimientos)
            listar = true;
        else if (f.solo_negativos)
            listar = std::abs(s.salidas) > std::abs(s.entradas);
        else
            listar = s.entradas != 0 || s.salidas != 0;
        if (!listar) continue;
        FilaAjuste fila;
        fila.codigo = codigo;
        fila.descripcion = a_texto(rs.campo(i_descripcion)) + QStringLiteral(" / ") + a_texto(rs.campo(i_unidad));
        fila.entradas = s.entradas;
        fila.salidas = s.salidas;
        fila.existencia = fila.sistema();
        fila.precio = costos.value(k);
        cada(fila);
    }
}

std::vector<FilaAjuste> cargar_ajuste_documentos(const FiltroAjuste& f) {
    std::vector<FilaAjuste> filas;
    cargar_ajuste_documentos(f, [&filas](const FilaAjuste& x) { filas.push_back(x); });
    return filas;
}

void cargar_ajuste_documentos(const FiltroAjuste& f, const std::function<void(const FilaAjuste&)>& cada) {
    // A credit note (td_nc) takes back what its kind of document moves: -|quantity|.
    const QVariantList v0{sesion().dialecto_verdadero, sesion().dialecto_verdadero};
    QVariantList v = v0;
    const QString cantidad = cifra_con_signo_sql(QStringLiteral("r.cantidad"), QStringLiteral("t.td_nc"));
    QString sql = QStringLiteral(
        "SELECT a.codigo, a.descripcion, a.precio, a.tipoiva, c.cantidad AS entrada, s.cantidad AS salida FROM articulos a "
        "LEFT JOIN (SELECT r.codart, SUM(%1) AS cantidad "
        "FROM rencompra r INNER JOIN enccompra e ON e.codprov = r.codprov AND e.numero = r.numero AND e.tipo_doc = r.tipo_doc "
        "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE (e.status IS NULL OR e.status <> 'ANULADO') AND t.td_inventario = ? "
        "GROUP BY r.codart) c ON c.codart = a.codigo "
        "LEFT JOIN (SELECT r.codart, SUM(%1) AS cantidad "
        "FROM renventa r INNER JOIN encventa e ON e.numero = r.numero AND e.tipo_doc = r.tipo_doc "
        "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE (e.status IS NULL OR e.status <> 'ANULADO') AND t.td_inventario = ? "
        "GROUP BY r.codart) s ON s.codart = a.codigo WHERE 1 = 1").arg(cantidad);
    if (!f.grupo.isEmpty()) {
        sql += QStringLiteral(" AND a.gruart = ?");
        v << f.grupo;
    }
    if (!f.articulo.isEmpty()) {
        sql += QStringLiteral(" AND a.codigo = ?");
        v << f.articulo;
    }
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaAjuste fila;
        fila.codigo = rs.texto(QStringLiteral("codigo"));
        fila.descripcion = rs.texto(QStringLiteral("descripcion"));
        fila.entradas = rs.doble(QStringLiteral("entrada"));
        fila.salidas = rs.doble(QStringLiteral("salida"));
        fila.existencia = fila.sistema();
        fila.tipo_iva = rs.texto(QStringLiteral("tipoiva"));
        fila.precio = rs.doble(QStringLiteral("precio"));
        cada(fila);
    }
}

ImportacionConteo importar_conteo(const QString& ruta, bool con_titulo, int almacen, const QDate& fecha, const QDate& hoy) {
    ImportacionConteo r;
    // A file with no data line gives no row and ends well.
    const ArchivoImportacion archivo = leer_archivo_importacion(ruta, con_titulo);
    if (!archivo.correcto) {
        r.error = archivo.error;
        return r;
    }
    // The whole file is read first: a line that does not read gives no row at all.
    struct Conteo {
        QString codigo;
        double cantidad, costo;
    };
    std::vector<Conteo> conteos;
    try {
        for (const LineaImportacion& l : archivo.lineas) {
            l.exigir_campos(3);
            conteos.push_back({l.campo(0), l.numero(1, QStringLiteral("Existencia"), FormatoNumero::Regional),
                               l.numero(2, QStringLiteral("Costo"), FormatoNumero::Regional)});
        }
    } catch (const ErrorLinea& e) {
        r.error = e.texto();
        return r;
    }
    for (const Conteo& k : conteos) {
        const QHash<QString, Sumas> sumas = sumas_movimientos(fecha, almacen, k.codigo);
        const Sumas s = sumas.value(clave(k.codigo));
        FilaAjuste fila;
        fila.codigo = k.codigo;
        fila.descripcion = descripcion_articulo(k.codigo);
        fila.entradas = s.entradas;
        fila.salidas = s.salidas;
        fila.precio = costo_promedio_entradas_a_fecha(k.codigo, hoy);
        fila.existencia = k.cantidad;
        fila.recalcular();
        fila.costo_importado = k.costo;
        r.filas.push_back(fila);
    }
    return r;
}

AjustePosteado procesar_ajuste_movimientos(const std::vector<FilaAjuste>& filas, int trabajador, int almacen,
                                           const QString& ubicacion, const QDate& fecha, const QDate& hoy) {
    const AjustePosteado hecho = unidad_de_trabajo(conexion(), [&] {
        // (a run of its own: what the lines read of their articles is read once for all of them)
        LoteMovimientos lote(true);
        {
            std::vector<std::pair<QString, double>> lineas;
            for (const FilaAjuste& f : filas)
                if (f.ajuste != 0) lineas.emplace_back(f.codigo, std::abs(f.ajuste));
            LoteMovimientos::leer_para_lineas(lineas, fecha);
        }
        AjustePosteado r;
        for (const int signo : {1, -1}) {
            bool abierto = false;
            for (const FilaAjuste& f : filas) {
                if (f.ajuste * signo <= 0) continue;
                Traspaso& tr = traspaso();
                if (!abierto) {
                    tr.movimiento_inventario_id = 0;
                    tr.movimiento_signo = signo;
                    tr.almacen_actual = almacen;
                    EncabezadoMovimiento e;
                    e.mi_fecha = fecha;
                    e.mi_id_trab = trabajador;
                    e.mi_comentario = QStringLiteral("Ajuste de Inventario");
                    e.mi_confirmado = sesion().dialecto_verdadero;
                    e.mi_mov = 1;
                    guardar_encabezado_movimiento(e);
                    (signo > 0 ? r.entrada : r.salida) = tr.movimiento_inventario_id;
                    abierto = true;
                }
                RenglonMovimiento l;
                l.mid_cod_art = f.codigo;
                l.mid_desc_art = f.descripcion;
                l.cantidad = std::abs(f.ajuste);
                l.precio = signo > 0 && f.costo_importado > 0 ? f.costo_importado
                                                              : costo_promedio_entradas_a_fecha(f.codigo, hoy);
                l.descripcion_ubicacion = ubicacion;
                l.exigir_ubicacion = true;
                l.fecha = fecha;
                l.mid_ajuste = f.existencia;
                l.mid_existencia = f.entradas + f.salidas;
                l.mid_tipo_mov = signo;
                guardar_renglon_movimiento(l);
            }
        }
        return r;
    });
    completar_saldos_inventario();
    return hecho;
}

void totalizar_compra_ajuste(const QString& tipo_doc, const QString& numero, const QString& codprov, const QDate& fecha) {
    const double general = porcentaje_iva_vigente(QStringLiteral("A"), fecha);
    double subtotal = 0, exento = 0, iva = 0, piva_red = 0, biva_red = 0, tiva_red = 0;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo_iva, cantidad, precio, porc_iva FROM rencompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
             {tipo_doc, numero, codprov});
    for (; !rs.eof(); rs.siguiente()) {
        const double base = rs.doble(QStringLiteral("precio")) * rs.doble(QStringLiteral("cantidad"));
        const double tasa = rs.doble(QStringLiteral("porc_iva"));
        const QString letra = rs.texto(QStringLiteral("tipo_iva")).toUpper();
        subtotal += base;
        if (letra == QLatin1String("E")) exento += base;
        if (letra != QLatin1String("E") && letra != QLatin1String("A") && tasa < general) {
            piva_red = tasa;
            biva_red += base;
            tiva_red += base * tasa / 100;
        }
        iva += base * tasa / 100;
    }
    rs.cerrar();
    const double total = redondear(subtotal + iva);
    tiva_red = redondear(tiva_red);
    conexion().ejecutar(QStringLiteral("UPDATE enccompra SET total = ?, subtotal = ?, total_excento = ?, tiva = ?, piva_red = ?, "
                                       "tiva_red = ?, biva_red = ? WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                        {total, redondear(subtotal), redondear(exento), redondear(iva), tiva_red == 0 ? 0.0 : redondear(piva_red),
                         tiva_red, redondear(biva_red), tipo_doc, numero, codprov});
}

void instalar_venta_ajuste(EscritorVentaAjuste f) { venta_instalada() = std::move(f); }

DocumentosPosteados procesar_ajuste_documentos(const std::vector<FilaAjuste>& filas, const DocumentosAjuste& d) {
    bool compra = false, venta = false;
    for (const FilaAjuste& f : filas) {
        compra = compra || f.ajuste > 0;
        venta = venta || f.ajuste < 0;
    }
    DocumentosPosteados r;
    Conexion& c = conexion();
    if (compra) {
        try {
            r.compra = unidad_de_trabajo(c, [&] {
                // The purchase series is serialised by its document type's row.
                bloquear_fila(c, QStringLiteral("tipo_doc"), QStringLiteral("td_tipo"), d.tipo_compra);
                const QString numero = QString::number(ultimo_numero_documento(d.tipo_compra, 2) + 1);
                const QDate hoy = d.fecha;
                c.ejecutar(QStringLiteral(
                               "INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, fecha_emision, fecha_vence, "
                               "fecha_declaracion, subtotal, total, tiva, total_excento, direccion, status, comentarios, piva, tipo_doca, "
                               "numeroa, ret_iva, ret_islr, porc_ret_iva, porc_ret_islr, ret_stndo, descuento, fecha_islr, fecha_iva, "
                               "id_rel, nro_comp_islr, hr, piva_red, tiva_red, biva_red) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, "
                               "?, 'CANCELADO', 'DOCUMENTO DE AJUSTE INVENTARIO', ?, ?, ?, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, '', ?, "
                               "0, 0, 0)"),
                           {d.tipo_compra, numero, d.proveedor, d.proveedor_tipo, d.proveedor_codigo, numero, hoy, hoy, hoy,
                            d.proveedor_direccion, porcentaje_iva_vigente(QStringLiteral("A"), hoy), d.tipo_compra, numero,
                            ahora().time().toString(QStringLiteral("HH:mm:ss"))});
                for (const FilaAjuste& f : filas) {
                    if (f.ajuste <= 0) continue;
                    c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, "
                                              "precio, porc_iva, fecha, dcto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                               {d.tipo_compra, numero, d.proveedor, f.codigo, f.descripcion.trimmed(), f.tipo_iva, f.ajuste, f.precio,
                                porcentaje_iva_vigente(f.tipo_iva, hoy), hoy});
                }
                totalizar_compra_ajuste(d.tipo_compra, numero, d.proveedor, hoy);
                return numero;
            });
        } catch (const ErrorBD& e) {
            r.fallo_compra = e.mensaje();
        }
    }
    if (venta) {
        try {
            if (!venta_instalada()) throw ErrorBD(QStringLiteral("El documento de venta del ajuste no está disponible"));
            r.venta = unidad_de_trabajo(c, [&] { return venta_instalada()(filas, d); });
        } catch (const ErrorBD& e) {
            r.fallo_venta = e.mensaje();
        }
    }
    return r;
}

}  // namespace morvel
