#include "sales/anulacion_venta.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/cobros.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "group/pedidos_corporativos.h"
#include "inventory/inventario_documentos.h"
#include "inventory/movimientos_manuales.h"

#include <QSet>

namespace morvel {

namespace {

const QString kAnulado = QStringLiteral("ANULADO");

}  // namespace

void anular_movimientos_documento_venta(const QString& tipo, int numero, const QString& cliente_tipo,
                                        const QString& cliente_codigo, const QString& motivo) {
    Conexion& c = conexion();
    struct Mov {
        QVariant id, alm, signo;
    };
    QList<Mov> movs;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT mi_id, mi_cod_alm, mi_tipo_mov FROM enc_mov_inv WHERE mi_id_tipo = ? AND mi_cod_cliente = ? "
                                "AND mi_tipo_doc = ? AND mi_nro_fv = ? AND COALESCE(mi_status, '') <> ?"),
                 {cliente_tipo, cliente_codigo, tipo, numero, kAnulado});
        for (; !rs.eof(); rs.siguiente())
            movs.append({rs.campo(QStringLiteral("mi_id")), rs.campo(QStringLiteral("mi_cod_alm")), rs.campo(QStringLiteral("mi_tipo_mov"))});
    }
    QSet<QString> articulos;
    for (const Mov& m : movs) {
        {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT DISTINCT mid_cod_art FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?"),
                     {m.id, m.alm, m.signo});
            for (; !rs.eof(); rs.siguiente()) articulos.insert(rs.texto(QStringLiteral("mid_cod_art")));
        }
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_fecha_anul = ?, mi_status = ?, mi_motivo = ? "
                                  "WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
                   {hoy(), kAnulado, motivo, m.id, m.alm, m.signo});
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0, mid_precio = 0 WHERE mid_id_mov = ? AND mid_cod_alm = ? "
                                  "AND mid_tipo_mov = ?"),
                   {m.id, m.alm, m.signo});
    }
    for (const QString& a : articulos) actualizar_existencia_articulo(a);
}

ResultadoAccion anular_documento_venta(const DocumentoMostrado& d) {
    Sesion& s = sesion();
    Conexion& c = conexion();
    const QString menu = QString::fromLatin1(kMenuVentas);
    // 1. Rights: not read-only, and the delete right.
    if (tiene_permiso_accion(c, s.usuario_tipo_codigo, menu, 0) != 0 || tiene_permiso_accion(c, s.usuario_tipo_codigo, menu, 3) == 0) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return ResultadoAccion::nada();
    }
    const QString tipo = d.tipo;
    const int numero = d.numero_entero();
    bool barra_consulta = false;
    try {
        // 2. A posted stock movement.
        {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT nro_asi FROM enc_mov_inv WHERE mi_tipo_doc = ? AND mi_nro_fv = ?"), {tipo, numero});
            if (!rs.eof() && !rs.texto(QStringLiteral("nro_asi")).isEmpty()) {
                mostrar_advertencia(QStringLiteral("Movimiento de Inventario Contabilizado Comprobante ") + rs.texto(QStringLiteral("nro_asi")) +
                                    QStringLiteral(" no puede ser Anulado"));
                return ResultadoAccion::nada();
            }
        }
        // 3. Already processed into a fiscal document.
        if (es_tipo_doc_fiscal(d.tipo_doca) && !es_tipo_doc_fiscal(tipo)) {
            mostrar_advertencia(QStringLiteral("Documento Ya fue procesado!! no puede ser Anulado"));
            return ResultadoAccion::nada();
        }
        // 4. From here on the toolbar is in its browse state, also when a later check refuses.
        Traspaso& t = traspaso();
        t.documento_tipo = tipo;
        t.documento_numero = QString::number(numero);
        ResultadoAccion en_consulta;
        en_consulta.barra_consulta = barra_consulta = true;
        // 5, 6. Administrative closings.
        const QString cierre = validar_fecha_ultimo_cierre_adm(d.fecha);
        if (!cierre.isEmpty()) {
            mostrar_advertencia(cierre);
            return en_consulta;
        }
        if (!esta_abierto_mes_administrativo(d.fecha)) {
            mostrar_advertencia(QStringLiteral(
                "Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
            return en_consulta;
        }
        // 7. Collections, of the number as a whole number (a document not saved yet, "(Nuevo)",
        // fails here).
        if (total_cobrado_documento(tipo, entero_estricto(d.numero)) > 0) {
            mostrar_advertencia(QStringLiteral("El documento tiene pago(s) asociado(s) por favor eliminar(los) para poder continuar"));
            return en_consulta;
        }
        // 8. Posted to accounting.
        QString num = QString::number(numero);
        if (tiene_asiento_contable_documento(tipo, num, 1, QString(), false, d.fecha)) {
            mostrar_advertencia(QStringLiteral("No se puede anular un documento ya contabilizado"));
            return en_consulta;
        }
        // 9. Question.
        if (ui().pregunta(s.titulo_decision, QStringLiteral("¿Confirma que desea anular el documento") + QLatin1Char('\r') + tipo +
                                                 QLatin1Char(' ') + num + QStringLiteral(" ?")) != Respuesta::Si)
            return en_consulta;
        // 10. Whether the stock movements are reversed (the client's returns of its goods with the
        // sale's own): asked before anything is written.
        bool revertir = false;
        if (consultar_entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_id_tipo = ? AND mi_cod_cliente = ? "
                                            "AND mi_tipo_doc = ? AND mi_nro_fv = ? AND COALESCE(mi_status, '') <> ?"),
                             {d.cliente_tipo, d.cliente_codigo, tipo, numero, kAnulado}) > 0) {
            revertir = ui().pregunta(s.titulo_decision, QStringLiteral("El documento ya tiene movimiento en inventario") + QLatin1Char('\n') +
                                                            QStringLiteral("¿Desea Revertir ese movimiento?")) == Respuesta::Si &&
                       tipo_doc_mueve_inventario(tipo);
        }

        // 11. A document numbered by hand is annulled (Yes) or deleted (No); Cancel stops after the
        // stock reversal.
        Respuesta manual = Respuesta::Si;
        if (!tipo_doc_automatico(tipo))
            manual = ui().pregunta(s.titulo_decision, QStringLiteral("El documento es nro manual desea anularlo?") + QLatin1Char('\r') +
                                                          QStringLiteral(" en caso contrario (NO) se eliminará el mismo"),
                                   true);

        const QString modulo = modulo_auditoria(QStringLiteral("0"));
        const auto revertir_movimientos = [&] {
            if (!revertir) return;
            anular_movimientos_documento_venta(tipo, numero, d.cliente_tipo, d.cliente_codigo,
                                               QStringLiteral("Se anuló el documento ") + tipo + QLatin1Char(' ') + num);
            registrar_auditoria(c, s.usuario_nombre,
                                QStringLiteral("Anuló movimiento de inventario por anulación de documento ") + tipo + QLatin1Char(' ') + num,
                                modulo);
        };
        if (manual == Respuesta::Cancelar) {
            unidad_de_trabajo(c, revertir_movimientos);
            return en_consulta;
        }
        unidad_de_trabajo(c, [&] {
            revertir_movimientos();
            if (manual == Respuesta::Si) {
                c.ejecutar(QStringLiteral("UPDATE encventa SET status = ?, texcenta = 0, subtotal = 0, total = 0, tiva = 0 "
                                          "WHERE tipo_doc = ? AND numero = ?"),
                           {kAnulado, tipo, numero});
            } else {
                // (its lines go with it; the surgery lines, which no key ties to it, too)
                c.ejecutar(QStringLiteral("DELETE FROM ren_cir WHERE tipo_doc = ? AND numero = ?"), {tipo, numero});
                c.ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = ? AND numero = ?"), {tipo, numero});
            }
            // 12. Weighbridge tickets.
            c.ejecutar(QStringLiteral("UPDATE movimiento_romana SET procesado = 0, tipodoc = NULL, nroventa = NULL, tipocli = NULL, "
                                      "codcli = NULL WHERE tipodoc = ? AND nroventa = ?"),
                       {tipo, numero});
            // 13. IGTF rows.
            borrar_igtf_documento(tipo, numero, QString(), QString());
            // 14. Audit row.
            registrar_auditoria(c, s.usuario_nombre, QStringLiteral("Anuló Documento") + QLatin1Char(' ') + tipo + QLatin1Char(' ') + num, modulo);
            // 15. Lines.
            c.ejecutar(QStringLiteral("UPDATE renventa SET precio = 0 WHERE tipo_doc = ? AND numero = ?"), {tipo, numero});
            // 16. The production order it came from.
            if (d.tipo_doca != tipo && es_tipo_doc_orden_produccion(d.tipo_doca))
                c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = tipo_doc, numeroa = numero, status = 'APROBADO' "
                                          "WHERE tipo_doc = ? AND numero = ? AND status <> ?"),
                           {d.tipo_doca, a_entero(d.numeroa), kAnulado});
            // 17. Funeral-service records.
            c.ejecutar(QStringLiteral("UPDATE serv_diarios SET status = 'PENDIENTE' WHERE tipo_doc = ? AND numero = ? AND status <> ?"),
                       {tipo, numero, kAnulado});
            c.ejecutar(QStringLiteral("UPDATE serv_diarios SET tipo_doc = NULL, numero = NULL WHERE tipo_doc = ? AND numero = ?"), {tipo, numero});
            // 18. Source documents, which point to the annulled one.
            {
                struct Origen {
                    QString tipo;
                    QVariant numero;
                };
                QList<Origen> origenes;
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT tipo_doc, numero FROM encventa WHERE tipo_doca = ? AND numeroa = ? AND tipo_doc <> tipo_doca"),
                         {tipo, numero});
                for (; !rs.eof(); rs.siguiente()) origenes.append({rs.texto(QStringLiteral("tipo_doc")), rs.campo(QStringLiteral("numero"))});
                rs.cerrar();
                for (const Origen& o : origenes) {
                    if (es_tipo_doc_orden_produccion(o.tipo))
                        c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = tipo_doc, numeroa = numero, status = 'APROBADO' "
                                                  "WHERE tipo_doca = ? AND numeroa = ? AND status <> ?"),
                                   {tipo, numero, kAnulado});
                    else
                        c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = tipo_doc, numeroa = numero, status = 'PENDIENTE' "
                                                  "WHERE tipo_doc = ? AND numero = ? AND status <> ?"),
                                   {o.tipo, o.numero, kAnulado});
                    c.ejecutar(QStringLiteral("UPDATE rencontrato SET status = 'EMITIDA' WHERE tipo = ? AND nro_fact = ?"), {o.tipo, o.numero});
                }
            }
            // 19, 20. Contract instalments and contracts.
            c.ejecutar(QStringLiteral("UPDATE rencontrato SET adicional = 0, status = 'PENDIENTE', tipo = NULL, nro_fact = NULL "
                                      "WHERE tipo = ? AND nro_fact = ?"),
                       {tipo, numero});
            c.ejecutar(QStringLiteral("UPDATE enccontrato SET tipo_fac = NULL, nro_fac = NULL WHERE tipo_fac = ? AND nro_fac = ?"), {tipo, numero});
        });
        // 21. The order of a company of the group (its own database).
        revertir_pedido_factura_corporativa(tipo, numero);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        ResultadoAccion r;
        r.barra_consulta = barra_consulta;
        return r;
    }
    return ResultadoAccion::limpiar();
}

}  // namespace morvel
