#include "logistics/logistica.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/procedimientos_logistica.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_logistica.h"
#include "inventory/movimientos.h"

namespace morvel {

QString momento_logistica(const QDateTime& momento) { return momento.toString(QStringLiteral("yyyyMMddHHmmss")); }

void registrar_logistica_movimiento(int id_mov, int id_alm, const QString& tipo, const QString& codigo,
                                    const QString& status) {
    if (empresa().empresa_logistica == 0) return;
    registrarLogistica(conexion(), id_mov, id_alm, tipo, codigo, status, sesion().usuario_nombre, momento_logistica(ahora()));
}

void instalar_registro_logistica() { fijar_registro_logistica(&registrar_logistica_movimiento); }

QString codigo_transporte(const QString& entrada) { return entrada.section(QLatin1Char('|'), 0, 0).trimmed(); }

QStringList partes_chofer(const QString& entrada) { return entrada.split(QLatin1Char('/')); }

QString texto_tipo_pedido(int tipo) {
    if (tipo == 1) return QStringLiteral("Tipo Corto");
    if (tipo == 2) return QStringLiteral("Tipo Largo");
    return {};
}

void comprobar_largo(const QString& texto, int largo, const QString& campo) {
    if (texto.size() > largo)
        throw RechazoLogistica(QStringLiteral("El campo %1 admite hasta %2 caracteres").arg(campo).arg(largo));
}

namespace {

// Texts are stored as typed: an empty one is an empty text, never NULL.
QVariantList sin_nulos(QVariantList v) {
    for (QVariant& x : v)
        if (x.typeId() == QMetaType::QString && x.toString().isNull()) x = QVariant(QStringLiteral(""));
    return v;
}

void comprobar_chofer(const DatosChoferPedido& c) {
    comprobar_largo(c.cedula, 12, QStringLiteral("Cédula"));
    comprobar_largo(c.nombre, 90, QStringLiteral("Nombre"));
    comprobar_largo(c.placa, 45, QStringLiteral("Placa"));
    comprobar_largo(c.vehiculo, 45, QStringLiteral("Vehículo"));
}

}  // namespace

void asignar_almacenista(const AsignacionPedido& a) {
    comprobar_chofer(a.chofer);
    comprobar_largo(a.transporte, 10, QStringLiteral("Transporte"));
    unidad_de_trabajo(conexion(), [&] {
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ASIGNADO', mi_tipo_alm = ?, mi_codi_alm = ?, "
                                           "mi_tipo_ped = ?, mi_ced_cho = ?, mi_nom_cho = ?, mi_pla_cho = ?, mi_veh_cho = ?, "
                                           "mi_cod_trans = ?, mi_cte = ? WHERE mi_cod_alm = ? AND mi_id = ?"),
                            sin_nulos({a.tipo_almacenista, a.codigo_almacenista, a.tipo_pedido, a.chofer.cedula, a.chofer.nombre,
                             a.chofer.placa, a.chofer.vehiculo, a.transporte, a.prioridad, a.id_alm, a.id_mov}));
        registrar_logistica_movimiento(a.id_mov, a.id_alm, a.tipo_almacenista, a.codigo_almacenista, QStringLiteral("ASIGNADO"));
    });
}

void cambiar_despacho(const CambioDespacho& c) {
    comprobar_chofer(c.chofer);
    comprobar_largo(c.transporte, 10, QStringLiteral("Transporte"));
    unidad_de_trabajo(conexion(), [&] {
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status2 = ?, mi_ced_cho = ?, mi_nom_cho = ?, mi_pla_cho = ?, "
                                           "mi_veh_cho = ?, mi_cod_trans = ?, mi_imp = ? WHERE mi_cod_alm = ? AND mi_id = ?"),
                            sin_nulos({c.status, c.chofer.cedula, c.chofer.nombre, c.chofer.placa, c.chofer.vehiculo, c.transporte,
                             c.imprimir, c.id_alm, c.id_mov}));
        registrar_logistica_movimiento(c.id_mov, c.id_alm, c.tipo_almacenista, c.codigo_almacenista, c.status);
    });
}

void guardar_predespacho(int id_mov, int id_alm) {
    const Traspaso& t = traspaso();
    const TraspasoLogistica& l = traspaso_logistica();
    comprobar_chofer({t.despacho_dato1, t.despacho_dato2, t.despacho_dato3, t.despacho_dato4});
    comprobar_largo(l.despacho_comentario, 255, QStringLiteral("Comentario"));
    comprobar_largo(l.despacho_transporte, 10, QStringLiteral("Transporte"));
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_ced_cho = ?, mi_nom_cho = ?, mi_pla_cho = ?, mi_veh_cho = ?, "
                                       "mi_cod_trans = ?, mi_comentario = ?, mi_tipo_ped = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                        sin_nulos({t.despacho_dato1, t.despacho_dato2, t.despacho_dato3, t.despacho_dato4, l.despacho_transporte,
                         l.despacho_comentario, l.despacho_tipo_pedido, id_mov, id_alm}));
}

int guardar_chofer(const Chofer& c) {
    comprobar_largo(c.codigo, 20, QStringLiteral("Código"));
    comprobar_largo(c.nombre, 150, QStringLiteral("Nombre"));
    comprobar_largo(c.vehiculo, 150, QStringLiteral("Vehículo"));
    comprobar_largo(c.placa, 20, QStringLiteral("Placa"));
    comprobar_largo(c.telefono, 20, QStringLiteral("Teléfono"));
    const int externo = c.externo ? sesion().dialecto_verdadero : 0;
    if (c.id != 0) {
        conexion().ejecutar(QStringLiteral("UPDATE chofer SET cho_cod = ?, cho_des = ?, cho_veh = ?, cho_pla = ?, cho_sta = ?, "
                                           "cho_ext = ?, cho_tel = ? WHERE cho_id = ?"),
                            sin_nulos({c.codigo, c.nombre, c.vehiculo, c.placa, c.status, externo, c.telefono, c.id}));
        return c.id;
    }
    conexion().ejecutar(QStringLiteral("INSERT INTO chofer (cho_cod, cho_des, cho_veh, cho_pla, cho_sta, cho_ext, cho_tel) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        sin_nulos({c.codigo, c.nombre, c.vehiculo, c.placa, c.status, externo, c.telefono}));
    return int(conexion().ultimo_id());
}

void guardar_mesa(int id, const QString& descripcion, const QString& ubicacion) {
    comprobar_largo(descripcion, 100, QStringLiteral("Nombre"));
    comprobar_largo(ubicacion, 100, QStringLiteral("Ubicación Física"));
    unidad_de_trabajo(conexion(), [&] {
        const int filas = conexion().ejecutar(QStringLiteral("UPDATE mesas SET descripcion = ?, ubicacion = ? WHERE id = ?"),
                                              sin_nulos({descripcion, ubicacion, id}));
        if (filas == 0)
            conexion().ejecutar(QStringLiteral("INSERT INTO mesas (id, descripcion, ubicacion) VALUES (?, ?, ?)"),
                                sin_nulos({id, descripcion, ubicacion}));
    });
}

void eliminar_mesa(int id) { conexion().ejecutar(QStringLiteral("DELETE FROM mesas WHERE id = ?"), sin_nulos({id})); }

QString consultar_guia_transporte() {
    return QStringLiteral("SELECT e.*, c.razonsocial, p.tipo, p.codigo, p.nombre, p.direccion, p.tel1, p.tel2, "
                          "e.mi_monto AS monto, TRIM(p.cta_ban) AS guia FROM enc_mov_inv e "
                          "JOIN proveedor p ON e.mi_cod_trans = p.codprov "
                          "JOIN clientes c ON e.mi_id_tipo = c.tipo AND e.mi_cod_cliente = c.codigo "
                          "WHERE e.mi_guia = ? ORDER BY e.mi_id, e.mi_cod_alm");
}

namespace {

int mayor_guia(bool bloquear) {
    Recordset rs;
    rs.abrir(conexion(), QStringLiteral("SELECT MAX(mi_guia) AS m FROM enc_mov_inv") +
                             (bloquear && conexion().es_mysql() ? QStringLiteral(" FOR UPDATE") : QString()));
    return rs.eof() ? 0 : rs.entero(QStringLiteral("m"));
}

}  // namespace

int sigGuia() { return mayor_guia(false) + 1; }

int guardar_guia(const DatosGuia& g, const std::vector<DocumentoGuia>& documentos) {
    comprobar_chofer({g.cedula, g.nombre, g.placa, g.vehiculo});
    comprobar_largo(g.telefono, 20, QStringLiteral("Teléfono"));
    for (const DocumentoGuia& d : documentos) {
        comprobar_largo(d.zona, 30, QStringLiteral("Zona"));
        comprobar_largo(d.factura, 10, QStringLiteral("Factura"));
    }
    return unidad_de_trabajo(conexion(), [&] {
        // A new guide's number is read under the lock that every new guide takes first (the
        // company row on MariaDB, the write lock on SQLite) with a read of the latest committed
        // numbers, so two workstations never give two guides the same number.
        int numero = g.numero;
        if (numero <= 0) {
            bloquear_fila(conexion(), QStringLiteral("empresa"));
            numero = mayor_guia(true) + 1;
        }
        for (const DocumentoGuia& d : documentos)
            conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_ced_cho = ?, mi_nom_cho = ?, mi_pla_cho = ?, mi_veh_cho = ?, "
                                               "mi_tel_cho = ?, mi_zona = ?, mi_factura = ?, mi_guia = ?, mi_guia_fecha = ?, "
                                               "mi_monto = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                                sin_nulos({g.cedula, g.nombre, g.placa, g.vehiculo, g.telefono, d.zona, d.factura, numero, g.fecha, d.monto,
                                 d.id_mov, d.id_alm}));
        return numero;
    });
}

void liberar_documento_guia(const DocumentoGuia& d, const QString& modulo) {
    unidad_de_trabajo(conexion(), [&] {
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_guia = 0, mi_guia_fecha = NULL WHERE mi_id = ? AND mi_cod_alm = ?"),
                            sin_nulos({d.id_mov, d.id_alm}));
        registrar_auditoria(conexion(), sesion().usuario_nombre,
                            QStringLiteral("Eliminó movimiento ") + QString::number(d.id_mov) + QStringLiteral(" del cliente ") + d.nombre,
                            modulo);
    });
}

}  // namespace morvel
