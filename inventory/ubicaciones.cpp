#include "inventory/ubicaciones.h"

#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/movimientos.h"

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


namespace {

QDate fecha_regional(const QString& texto) {
    const QString t = texto.trimmed();
    for (const char* f : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

}  // namespace

int cargar_saldo_inicial(const QString& ruta, int almacen, const QString& ubicacion) {
    const TextoLeido t = leer_archivo_texto(ruta);
    if (!t.correcto) throw ErrorBD(t.error);
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        Traspaso& tr = traspaso();
        tr.movimiento_inventario_id = 0;
        tr.movimiento_signo = 1;
        tr.almacen_actual = almacen;
        bool primera = true;
        for (const LineaArchivo& linea : t.lineas) {
            const QString donde = QStringLiteral("Línea %1: ").arg(linea.numero);
            const QStringList f = linea.texto.split(QLatin1Char(';'));
            const bool vacia = linea.texto.isEmpty();
            QString codigo = f.value(0);
            codigo.remove(QLatin1Char(' '));
            if (!primera && (vacia || codigo.isEmpty())) continue;
            if (f.size() < 11) throw ErrorBD(donde + QStringLiteral("debe tener once campos"));
            double cantidad = 0, precio = 0, signo_linea = 0;
            if (!leer_numero_regional(f[10].trimmed(), signo_linea) || (signo_linea != 1 && signo_linea != -1))
                throw ErrorBD(donde + QStringLiteral("el movimiento debe ser 1 o -1"));
            const QDate fecha = fecha_regional(f[5]);
            if (!fecha.isValid()) throw ErrorBD(donde + QStringLiteral("la fecha no es válida"));
            if (primera) {
                tr.movimiento_signo = static_cast<int>(signo_linea);
                EncabezadoMovimiento e;
                e.mi_fecha = fecha;
                bool ok = false;
                const int trabajador = f[4].trimmed().toInt(&ok);
                if (ok) e.mi_id_trab = trabajador;
                e.mi_comentario = QStringLiteral("Inventario Inicial ");
                e.mi_confirmado = sesion().dialecto_verdadero;
                e.mi_mov = 1;
                guardar_encabezado_movimiento(e);
                primera = false;
                if (vacia || codigo.isEmpty()) continue;
            }
            if (!leer_numero_regional(f[2].trimmed(), cantidad)) throw ErrorBD(donde + QStringLiteral("la cantidad no es un número"));
            if (!leer_numero_regional(f[3].trimmed(), precio)) throw ErrorBD(donde + QStringLiteral("el precio no es un número"));
            QString descripcion = descripcion_articulo(codigo);
            if (valor_consulta(QStringLiteral("SELECT 1 FROM articulos WHERE codigo = ?"), {codigo}).isNull()) {
                descripcion = f[1];
                descripcion.replace(QLatin1Char('\''), QChar(0x00B4));
                const int id = a_entero(valor_consulta(QStringLiteral("SELECT MAX(id) FROM articulos"))) + 1;
                // Group "00001" when the company has it; otherwise no group (a group that does not
                // exist would refuse the whole file).
                const QVariant grupo = valor_consulta(QStringLiteral("SELECT codigo FROM tipoart WHERE codigo = '00001'"));
                c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, tipoart, gruart, precio, venta, id) "
                                          "VALUES (?, ?, 'A', 'Inventario', ?, ?, -1, ?)"),
                           {codigo, descripcion, grupo, precio, id});
            }
            RenglonMovimiento r;
            r.mid_cod_art = codigo;
            r.mid_desc_art = descripcion;
            r.cantidad = cantidad;
            r.precio = precio;
            r.descripcion_ubicacion = ubicacion;
            r.exigir_ubicacion = true;
            r.mid_nro_lote = f[6];
            const QDate vence = fecha_regional(f[7]);
            r.mid_fecha_vcto = vence.isValid() ? QVariant(vence) : QVariant();
            bool ok = false;
            const int dias = f[8].trimmed().toInt(&ok);
            r.mid_alerta = ok ? dias : 0;
            r.fecha = fecha;
            r.mid_tipo_mov = static_cast<int>(signo_linea);
            guardar_renglon_movimiento(r);
        }
        if (primera) throw ErrorBD(QStringLiteral("El archivo está vacío"));
        return tr.movimiento_inventario_id;
    });
}

}  // namespace morvel
