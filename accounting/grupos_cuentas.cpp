#include "accounting/grupos_cuentas.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/valores.h"

namespace morvel {

namespace {

CuentaGrupo fila_cuenta(const Recordset& rs) {
    CuentaGrupo k;
    k.codigo = rs.texto(QStringLiteral("codigo")).trimmed();
    k.texto = k.codigo + u' ' + rs.texto(QStringLiteral("descripcion")).trimmed();
    if (a_bandera(rs.campo(QStringLiteral("movimiento")))) k.texto = QString(k.codigo.size(), u' ') + k.texto;
    return k;
}

void auditar(Conexion& c, const QString& texto) {
    registrar_auditoria(c, sesion().usuario_nombre, texto, QStringLiteral("Contabilidad"));
}

int columna_grupo(Conexion& c, const char* columna, int id) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT %1 FROM flujo_efectivo WHERE fe_id = ?").arg(QLatin1String(columna)), {id});
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

}  // namespace

std::vector<GrupoFlujo> listar_grupos_flujo(Conexion& c) {
    std::vector<GrupoFlujo> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT fe_id, fe_descripcion, fe_monto_inverso, fe_transf FROM flujo_efectivo ORDER BY fe_id"));
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.entero(QStringLiteral("fe_id")), rs.texto(QStringLiteral("fe_descripcion")),
                     rs.entero(QStringLiteral("fe_monto_inverso")), rs.entero(QStringLiteral("fe_transf"))});
    return r;
}

int crear_grupo_flujo(Conexion& c, const QString& descripcion) {
    c.ejecutar(QStringLiteral("INSERT INTO flujo_efectivo (fe_descripcion, fe_monto_inverso, fe_transf) VALUES (?, 0, 0)"),
               {descripcion});
    return int(c.ultimo_id());
}

void eliminar_grupo_flujo(Conexion& c, int id, const QString& caption, const QString& nombre) {
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("UPDATE plan_cuentas SET id_fe = NULL WHERE id_fe = ?"), {id});
        c.ejecutar(QStringLiteral("DELETE FROM flujo_efectivo WHERE fe_id = ?"), {id});
        auditar(c, QStringLiteral("Eliminó ") + caption + u' ' + nombre);
    });
}

void guardar_ajustes_grupo_flujo(Conexion& c, int id, int monto_inverso, int transf) {
    c.ejecutar(QStringLiteral("UPDATE flujo_efectivo SET fe_transf = ?, fe_monto_inverso = ? WHERE fe_id = ?"),
               {transf, monto_inverso, id});
}

int monto_inverso(Conexion& c, int id_fe) { return columna_grupo(c, "fe_monto_inverso", id_fe); }
int transferencia(Conexion& c, int id_fe) { return columna_grupo(c, "fe_transf", id_fe); }

void cuentas_grupo_flujo(Conexion& c, int id, std::vector<CuentaGrupo>& disponibles, std::vector<CuentaGrupo>& asignadas) {
    disponibles.clear();
    asignadas.clear();
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codigo, descripcion, movimiento, id_fe FROM plan_cuentas WHERE id_fe IS NULL OR id_fe = ? "
                               "ORDER BY codigo"),
             {id});
    for (; !rs.eof(); rs.siguiente())
        (rs.nulo(QStringLiteral("id_fe")) ? disponibles : asignadas).push_back(fila_cuenta(rs));
}

void asignar_cuentas_grupo_flujo(Conexion& c, int id, const QStringList& cuentas, const QString& caption,
                                 const QString& nombre) {
    unidad_de_trabajo(c, [&] {
        for (const QString& k : cuentas) {
            c.ejecutar(QStringLiteral("UPDATE plan_cuentas SET id_fe = ? WHERE codigo = ?"), {id, k});
            auditar(c, QStringLiteral("Registró ") + caption + u' ' + nombre + u' ' + k);
        }
    });
}

void quitar_cuentas_grupo_flujo(Conexion& c, const QStringList& cuentas, const QString& caption, const QString& nombre) {
    unidad_de_trabajo(c, [&] {
        for (const QString& k : cuentas) {
            c.ejecutar(QStringLiteral("UPDATE plan_cuentas SET id_fe = NULL WHERE codigo = ?"), {k});
            auditar(c, QStringLiteral("Eliminó ") + caption + u' ' + nombre + u' ' + k);
        }
    });
}

std::vector<Concepto> listar_conceptos(Conexion& c) {
    std::vector<Concepto> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 8 ORDER BY cla_des"));
    for (; !rs.eof(); rs.siguiente()) r.push_back({rs.entero(QStringLiteral("cla_id")), rs.texto(QStringLiteral("cla_des"))});
    return r;
}

void cuentas_concepto(Conexion& c, int id, std::vector<CuentaGrupo>& disponibles, std::vector<CuentaGrupo>& asignadas) {
    disponibles.clear();
    asignadas.clear();
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codigo, descripcion, movimiento, dpto FROM plan_cuentas WHERE dpto IS NULL OR dpto = 0 "
                               "OR dpto = ? ORDER BY codigo"),
             {id});
    for (; !rs.eof(); rs.siguiente())
        (rs.entero(QStringLiteral("dpto")) == 0 ? disponibles : asignadas).push_back(fila_cuenta(rs));
}

void asignar_cuentas_concepto(Conexion& c, int id, const QStringList& cuentas, const QString& caption, const QString& nombre) {
    unidad_de_trabajo(c, [&] {
        for (const QString& k : cuentas) {
            c.ejecutar(QStringLiteral("UPDATE plan_cuentas SET dpto = ? WHERE codigo = ?"), {id, k});
            auditar(c, QStringLiteral("Registró ") + caption + u' ' + nombre + u' ' + k);
        }
    });
}

void quitar_cuentas_concepto(Conexion& c, const QStringList& cuentas, const QString& caption, const QString& nombre) {
    unidad_de_trabajo(c, [&] {
        for (const QString& k : cuentas) {
            c.ejecutar(QStringLiteral("UPDATE plan_cuentas SET dpto = 0 WHERE codigo = ?"), {k});
            auditar(c, QStringLiteral("Desincorporó ") + caption + u' ' + nombre + u' ' + k);
        }
    });
}

}  // namespace morvel
