#include "accounting/asientos_manuales.h"

#include "core/rutinas/codigos_requeridos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/contabilidad.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"

namespace morvel {

namespace {

QVariant bandera(bool b) { return b ? int(sesion().dialecto_verdadero) : 0; }

void auditar(Conexion& c, const QString& accion, const QString& titulo, const QString& modulo, const QString& numero) {
    registrar_auditoria(c, sesion().usuario_nombre,
                        accion + u' ' + titulo + u' ' + modulo + QStringLiteral(" Nro ") + numero,
                        QStringLiteral("Contabilidad"));
}

}  // namespace

ControlFechaAsiento controlar_fecha_asiento(const QDate& fecha, bool solo_periodos) {
    ControlFechaAsiento r;
    if (!solo_periodos && fecha <= buscar_fecha_ultimo_cierre_contable()) {
        r.mensaje = QStringLiteral("Ya Existe un cierre de ejercicio\rPara la fecha del asiento\rNo se puede registrar o modificar");
        r.informacion = true;
        return r;
    }
    const QString adm = validar_fecha_ultimo_cierre_adm(fecha);
    if (!adm.isEmpty()) {
        r.mensaje = adm;
        return r;
    }
    if (!esta_abierto_mes_contable(fecha)) r.mensaje = QStringLiteral("Ya existe un cierre contable para este periodo");
    return r;
}

NumeroAsiento guardar_asiento_manual(Conexion& c, const AsientoManual& a) {
    const bool nuevo = a.numero == kAsientoNuevo;
    // Each line's account is one of the chart before anything is written.
    {
        QStringList cuentas;
        for (const LineaAsientoManual& l : a.lineas) cuentas << l.cuenta;
        exigir(revisar_codigos_renglones(c, QStringLiteral("cuenta contable"), true, QStringLiteral("plan_cuentas"),
                                         QStringLiteral("codigo"), cuentas, QStringLiteral("FpAsientos")));
    }
    // Cost centres by description, read before the unit (a description no centre has is none).
    std::vector<QVariant> centros;
    for (const LineaAsientoManual& l : a.lineas) {
        const int id = l.centro_costo.trimmed().isEmpty() ? 0 : buscar_id_centro_costo(l.centro_costo);
        centros.push_back(id == 0 ? QVariant() : QVariant(id));
    }
    sin_documento_origen_monedas();
    return unidad_de_trabajo(c, [&] {
        NumeroAsiento n;
        EncabezadoAsiento e;
        e.descripcion = a.descripcion;
        e.fecha = a.fecha;
        e.modulo = a.modulo;
        e.cierre = a.cierre;
        e.plantilla = a.plantilla;
        e.reajuste = a.reajuste;
        if (nuevo) {
            n = numerar_asiento(c, a.fecha);
            e.id = n.id;
            e.numero = n.numero;
            e.dia = n.dia;
            insertar_encabezado_asiento(c, e);
        } else {
            n.id = a.id;
            n.numero = a.numero;
            const int filas = c.ejecutar(QStringLiteral("UPDATE enc_asiento SET as_descripcion = ?, as_fecha = ?, as_modulo = ?, "
                                                        "as_plantilla = ?, as_cierre = ?, as_reajuste = ? WHERE as_id = ?"),
                                         {a.descripcion, a.fecha, a.modulo, bandera(a.plantilla), bandera(a.cierre),
                                          bandera(a.reajuste), a.id});
            if (filas == 0) throw ErrorBD(QStringLiteral("No existe el asiento ") + a.numero);
        }
        std::vector<RenglonAsiento> nuevas;  // written together, in their order, after the changed ones
        for (size_t i = 0; i < a.lineas.size(); ++i) {
            const LineaAsientoManual& l = a.lineas[i];
            const QDate fecha = l.fecha.isValid() ? l.fecha : a.fecha;
            if (l.registro != 0 && !nuevo) {
                c.ejecutar(QStringLiteral("UPDATE ren_asiento SET das_descripcion = ?, das_documento = ?, das_debe = ?, "
                                          "das_haber = ?, das_cc_asi = ?, das_fecha = ?, das_id_cc = ? "
                                          "WHERE das_registro = ? AND das_id = ?"),
                           {l.descripcion, l.documento, l.debe, l.haber, l.cuenta, fecha, centros[i], l.registro, n.id});
                continue;
            }
            RenglonAsiento r;
            r.cuenta = l.cuenta;
            r.descripcion = l.descripcion;
            r.documento = l.documento;
            r.debe = l.debe;
            r.haber = l.haber;
            r.id_asiento = n.id;
            r.id_cc = centros[i];
            r.fecha = fecha;
            r.partes_por_defecto = true;  // the manual entry writes no party
            nuevas.push_back(r);
        }
        insertar_renglones_asiento(c, nuevas);
        traspaso().auditoria_accion = nuevo ? QStringLiteral("Registró") : QStringLiteral("Modificó");
        auditar(c, traspaso().auditoria_accion, a.titulo, a.modulo, n.numero);
        return n;
    });
}

bool eliminar_asiento_manual(Conexion& c, int id, const QString& titulo) {
    return unidad_de_trabajo(c, [&] {
        const AsientoEliminado e = eliminar_asiento_diario(c, id);
        if (!e) return false;
        traspaso().auditoria_accion = QStringLiteral("Eliminó");
        auditar(c, traspaso().auditoria_accion, titulo, e.modulo, e.numero);
        return true;
    });
}

void eliminar_renglon_asiento(Conexion& c, int id, int registro)
{
    c.ejecutar(QStringLiteral("DELETE FROM ren_asiento WHERE das_id = ? AND das_registro = ?"), {id, registro});
}

}  // namespace morvel
