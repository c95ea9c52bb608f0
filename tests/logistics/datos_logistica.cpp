#include "tests/logistics/datos_logistica.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_logistica.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"
#include "logistics/registro_logistica.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "tests/support/empresa_prueba.h"

namespace morvel::prueba {

namespace {

const bool empresa_iniciada = [] {
    EmpresaPrueba::constructor_completa() = [](Conexion& c) {
        crear_estructura_empresa(c);
        actualizar_esquema_inicio(c);
    };
    return true;
}();

}  // namespace

void preparar_logistica() {
    traspaso() = Traspaso{};
    traspaso_logistica() = TraspasoLogistica{};
    instalar_motor_inventario();
    registrar_formularios_logistica();
    empresa().empresa_logistica = 1;
    sesion().usuario_nombre = QStringLiteral("Ana");
    fijar_reloj(QDateTime(QDate(2025, 3, 10), QTime(9, 5, 3)));
}

int almacen_principal() {
    conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES ('Principal', 0)"));
    return int(conexion().ultimo_id());
}

void articulo_logistica(const QString& codigo) {
    const int id = contar_l(QStringLiteral("SELECT MAX(id) FROM articulos")) + 1;
    conexion().ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id) VALUES (?, ?, 'Inventario', 1, ?)"),
                        {codigo, QStringLiteral("Artículo ") + codigo, id});
}

void cliente_logistica(const QString& tipo, const QString& codigo, const QString& razon) {
    conexion().ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial) VALUES (?, ?, ?, ?)"),
                        {tipo, codigo, razon, razon});
}

void transporte_logistica(const QString& codprov, const QString& nombre, const QString& cta_ban, bool es_transporte) {
    conexion().ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion, tel1, transporte, cta_ban) "
                                       "VALUES (?, 'J', ?, ?, 'Av. Bolívar', '0241-5550000', ?, ?)"),
                        {codprov, codprov + QStringLiteral("9"), nombre, es_transporte ? 1 : 0, texto_sql(cta_ban)});
}

void almacenista(const QString& tipo, const QString& codigo, const QString& nombre, const QString& login) {
    conexion().ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login, activo, tipou) VALUES (?, ?, ?, ?, 1, 5)"),
                        {tipo, codigo, nombre, login});
}

void pedido(int id, int alm, const QString& tipo_doc, int numero, const QString& cliente_tipo, const QString& cliente,
            const QDate& fecha, const QList<QPair<QString, double>>& lineas, const QString& status) {
    conexion().ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_id_tipo, mi_cod_cliente, "
                                       "mi_tipo_doc, mi_nro_fv, mi_status, mi_dir, mi_tel, mi_comentario) "
                                       "VALUES (?, ?, -1, ?, ?, ?, ?, ?, ?, 'Calle 5, Valencia', '0241-1234567', 'Proceso Registrado desde ventas')"),
                        {id, alm, QDateTime(fecha, QTime(8, 0)), cliente_tipo, cliente, tipo_doc, numero, status});
    for (const auto& l : lineas)
        conexion().ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                           "mid_cantidad) VALUES (?, ?, -1, ?, ?, ?)"),
                            {id, alm, l.first, QStringLiteral("Artículo ") + l.first, l.second});
}

void historial(int id, int alm, const QString& tipo, const QString& codigo, const QString& status, const QDate& fecha) {
    conexion().ejecutar(QStringLiteral("INSERT INTO logistica (id_mov, id_alm, tipo, codigo, status, fecha_mov, hora_mov, usuario, idd) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, 'Ana', '')"),
                        {id, alm, texto_sql(tipo), texto_sql(codigo), status, fecha, QDateTime(fecha, QTime(10, 0))});
}

int contar_l(const QString& sql, const QVariantList& valores) { return a_entero(valor_l(sql, valores)); }

QVariant valor_l(const QString& sql, const QVariantList& valores) {
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

}  // namespace morvel::prueba
