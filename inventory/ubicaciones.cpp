#include "inventory/ubicaciones.h"

#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/lectura_importacion.h"
#include "core/negocio/consultas.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/movimientos.h"
#include "inventory/saldos_inventario.h"

namespace morvel {

std::vector<Ubicacion> ubicaciones_almacen(int almacen) {
    std::vector<Ubicacion> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, produccion FROM ubicacion "
                            "WHERE id_almacen = ? ORDER BY id_ubicacion"),
             {almacen});
    for (; !rs.eof(); rs.siguiente()) {
        Ubicacion u;
        u.id = rs.entero(QStringLiteral("id_ubicacion"));
        u.pasillo = rs.texto(QStringLiteral("pasillo"));
        u.estante = rs.texto(QStringLiteral("estante"));
        u.repisa = rs.texto(QStringLiteral("repisa"));
        u.descripcion = rs.texto(QStringLiteral("descripcion"));
        u.venta = a_entero(rs.campo(QStringLiteral("venta"))) != 0;
        u.compra = a_entero(rs.campo(QStringLiteral("compra"))) != 0;
        u.produccion = a_entero(rs.campo(QStringLiteral("produccion"))) != 0;
        r.push_back(u);
    }
    return r;
}

void eliminar_ubicacion(int id_ubicacion) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (const char* tabla : {"det_mov_inv", "renventa", "rencompra"}) {
            const QString columna = QString::fromLatin1(tabla) == QLatin1String("det_mov_inv") ? QStringLiteral("mid_id_ubicacion")
                                                                                               : QStringLiteral("id_ubicacion");
            const QVariant hay = valor_consulta(
                QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(QString::fromLatin1(tabla), columna), {id_ubicacion});
            if (!hay.isNull())
                throw RechazoInventario(QStringLiteral("La ubicación tiene movimientos registrados y no puede ser eliminada"));
        }
        c.ejecutar(QStringLiteral("DELETE FROM ubicacion WHERE id_ubicacion = ?"), {id_ubicacion});
    });
}

std::vector<LineaSinUbicacion> lineas_sin_ubicacion(int almacen) {
    std::vector<LineaSinUbicacion> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_id, e.mi_id, e.mi_tipo_mov, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, e.mi_fecha "
                            "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_cod_alm = d.mid_cod_alm AND e.mi_id = d.mid_id_mov "
                            "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE d.mid_id_ubicacion IS NULL AND e.mi_cod_alm = ? ORDER BY d.mid_id"),
             {almacen});
    for (; !rs.eof(); rs.siguiente()) {
        LineaSinUbicacion l;
        l.mid_id = rs.entero(QStringLiteral("mid_id"));
        l.mi_id = rs.entero(QStringLiteral("mi_id"));
        l.signo = rs.entero(QStringLiteral("mi_tipo_mov"));
        l.codigo = rs.texto(QStringLiteral("mid_cod_art"));
        l.descripcion = rs.texto(QStringLiteral("mid_desc_art"));
        l.cantidad = rs.doble(QStringLiteral("mid_cantidad"));
        l.fecha = rs.fecha(QStringLiteral("mi_fecha"));
        r.push_back(l);
    }
    return r;
}

void asignar_ubicacion(const std::vector<int>& mid_ids, int id_ubicacion, int almacen) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        if (id_ubicacion <= 0 ||
            valor_consulta(QStringLiteral("SELECT 1 FROM ubicacion WHERE id_ubicacion = ? AND id_almacen = ?"), {id_ubicacion, almacen})
                .isNull())
            throw RechazoInventario(QStringLiteral("Debe seleccionar una ubicación guardada de este almacén"));
        for (const int id : mid_ids) {
            if (c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_id_ubicacion = ? WHERE mid_id = ? AND mid_cod_alm = ?"),
                           {id_ubicacion, id, almacen}) != 1)
                throw RechazoInventario(QStringLiteral("El renglón %1 no pertenece a este almacén").arg(id));
        }
    });
}


QStringList campos_saldo_inicial() {
    return {QStringLiteral("(0) Código Artículo"), QStringLiteral("(1) Descripción Articulo"), QStringLiteral("(2) Cantidad"),
            QStringLiteral("(3) Precio"), QStringLiteral("(4) Trabajador"), QStringLiteral("(5) Fecha"),
            QStringLiteral("(6) Nro Lote"), QStringLiteral("(7) Fecha Lote"), QStringLiteral("(8) Dias"),
            QStringLiteral("(9) Unidad"), QStringLiteral("(10) Movimiento Entrada =>1 Salida = -1")};
}

int cargar_saldo_inicial(const QString& ruta, int almacen, const QString& ubicacion,
                         const std::function<void(const QString&)>& progreso) {
    const ArchivoImportacion archivo = exigir_archivo_importacion(ruta, false);
    Conexion& c = conexion();
    const QStringList campo = campos_saldo_inicial();
    const auto limite = [&](const char* tabla, const char* columna) {
        return limite_columna(c, QLatin1String(tabla), QLatin1String(columna));
    };
    const LimiteTexto lim_codigo = limite("articulos", "codigo"), lim_descripcion = limite("articulos", "descripcion"),
                      lim_lote = limite("det_mov_inv", "mid_nro_lote");
    // Every line is read and checked before anything is written.
    struct Leida {
        QString codigo, descripcion, lote, rotulo;
        double cantidad = 0, precio = 0;
        int signo = 1;
        QDate fecha;
        QVariant vence;
        int dias = 0;
    };
    std::vector<Leida> leidas;
    int signo_movimiento = 1;
    QDate fecha_movimiento;
    QVariant trabajador;
    bool primera = true;
    try {
        for (const LineaImportacion& l : archivo.lineas) {
            QString codigo = l.campo(0);
            codigo.remove(QLatin1Char(' '));
            if (!primera && (l.texto().isEmpty() || codigo.isEmpty())) continue;
            l.exigir_campos(11);
            const double signo = l.numero(10, campo[10], FormatoNumero::Regional);
            const QDate fecha = l.fecha(5, campo[5]);
            if (primera) {
                signo_movimiento = static_cast<int>(signo);
                fecha_movimiento = fecha;
                bool ok = false;
                const int t = l.campo(4).trimmed().toInt(&ok);
                if (ok) trabajador = t;
                primera = false;
                if (l.texto().isEmpty() || codigo.isEmpty()) continue;
            }
            Leida k;
            k.codigo = codigo;
            k.rotulo = l.campo(0) + QStringLiteral(" ( ") + QString::number(l.numero()) + QStringLiteral(" )");
            l.revisar(codigo, campo[0], lim_codigo);
            // The description names an article that the load creates.
            k.descripcion = l.campo(1);
            k.descripcion.replace(QLatin1Char('\''), QChar(0x00B4));
            l.revisar(k.descripcion, campo[1], lim_descripcion);
            k.cantidad = l.numero(2, campo[2], FormatoNumero::Regional);
            k.precio = l.numero(3, campo[3], FormatoNumero::Regional);
            k.lote = l.texto(6, campo[6], lim_lote);
            // An expiry that is empty or no date leaves the lot without one; alert days that are no
            // number are none.
            if (!l.campo(7).trimmed().isEmpty()) {
                try {
                    k.vence = l.fecha(7, campo[7]);
                } catch (const ErrorLinea&) {
                }
            }
            bool ok = false;
            const int dias = l.campo(8).trimmed().toInt(&ok);
            k.dias = ok ? dias : 0;
            k.signo = static_cast<int>(signo);
            k.fecha = fecha;
            leidas.push_back(std::move(k));
        }
    } catch (const ErrorLinea& e) {
        throw ErrorBD(e.texto());
    }
    // An empty file has no first line to give the movement: nothing is written.
    if (primera) return 0;
    const int id = unidad_de_trabajo(c, [&] {
        Traspaso& tr = traspaso();
        tr.movimiento_inventario_id = 0;
        tr.movimiento_signo = signo_movimiento;
        tr.almacen_actual = almacen;
        EncabezadoMovimiento e;
        e.mi_fecha = fecha_movimiento;
        if (!trabajador.isNull()) e.mi_id_trab = trabajador.toInt();
        e.mi_comentario = QStringLiteral("Inventario Inicial ");
        e.mi_confirmado = sesion().dialecto_verdadero;
        e.mi_mov = 1;
        guardar_encabezado_movimiento(e);
        for (const Leida& k : leidas) {
            if (progreso) progreso(k.rotulo);
            QString descripcion = descripcion_articulo(k.codigo);
            if (valor_consulta(QStringLiteral("SELECT 1 FROM articulos WHERE codigo = ?"), {k.codigo}).isNull()) {
                descripcion = k.descripcion;
                const int id = a_entero(valor_consulta(QStringLiteral("SELECT MAX(id) FROM articulos"))) + 1;
                // In group "00001": where the company has no such group the insert fails and the
                // whole file with it.
                c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, tipoart, gruart, precio, venta, id) "
                                          "VALUES (?, ?, 'A', 'Inventario', '00001', ?, -1, ?)"),
                           {k.codigo, descripcion, k.precio, id});
            }
            RenglonMovimiento r;
            r.mid_cod_art = k.codigo;
            r.mid_desc_art = descripcion;
            r.cantidad = k.cantidad;
            r.precio = k.precio;
            r.descripcion_ubicacion = ubicacion;
            r.exigir_ubicacion = true;
            r.mid_nro_lote = k.lote;
            r.mid_fecha_vcto = k.vence;
            r.mid_alerta = k.dias;
            r.fecha = k.fecha;
            r.mid_tipo_mov = k.signo;
            guardar_renglon_movimiento(r);
        }
        return tr.movimiento_inventario_id;
    });
    completar_saldos_inventario();
    return id;
}

}  // namespace morvel
