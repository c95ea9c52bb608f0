#include "purchases/cargar_compra.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/igtf.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tipos_documento.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/lote_documentos.h"

#include <QCoreApplication>

namespace morvel {

namespace {

QDate fecha(const Recordset& rs, const char* c) { return a_fecha(rs.campo(QString::fromLatin1(c))); }
double numero(const Recordset& rs, const char* c) { return a_doble(rs.campo(QString::fromLatin1(c))); }
int entero(const Recordset& rs, const char* c) { return a_entero(rs.campo(QString::fromLatin1(c))); }
QString texto(const Recordset& rs, const char* c) { return a_texto(rs.campo(QString::fromLatin1(c))); }

}  // namespace

std::vector<CargoAduana> cargar_cargos_aduana(const QString& tipo, const QString& numero_doc, const QString& proveedor) {
    std::vector<CargoAduana> cargos;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT s.sa_id, s.sa_des, s.sa_porc, f.fa_porc, f.fa_monto, f.fa_iva, f.fa_piva, f.fa_sa "
                            "FROM serv_aduana s LEFT JOIN fac_aduana f ON f.fa_sa = s.sa_id AND f.fa_td = ? AND "
                            "f.fa_numero = ? AND f.fa_codprov = ? ORDER BY s.sa_id"),
             {tipo, numero_doc, proveedor});
    for (; !rs.eof(); rs.siguiente()) {
        CargoAduana c;
        c.servicio = entero(rs, "sa_id");
        c.descripcion = texto(rs, "sa_des");
        const bool guardado = !rs.campo(QStringLiteral("fa_sa")).isNull();
        c.porcentaje = guardado ? numero(rs, "fa_porc") : numero(rs, "sa_porc");
        c.monto = guardado ? numero(rs, "fa_monto") : 0;
        c.tipo_iva = guardado ? texto(rs, "fa_iva") : QString();  // (no stored charge: no letter yet)
        c.porc_iva = guardado ? numero(rs, "fa_piva") : 0;
        c.del_documento = guardado;
        cargos.push_back(c);
    }
    return cargos;
}

std::optional<EncabezadoCompra> leer_encabezado_compra_guardada(const QString& tipo, const QString& numero_doc, const QString& proveedor) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.*, p.nombre AS nombre_proveedor FROM enccompra a LEFT JOIN proveedor p ON p.codprov = a.codprov "
                            "WHERE a.tipo_doc = ? AND a.numero = ? AND a.codprov = ?"),
             {tipo, numero_doc, proveedor});
    if (rs.eof()) return std::nullopt;
    EncabezadoCompra e;
    e.tipo_doc = texto(rs, "tipo_doc"), e.numero = texto(rs, "numero"), e.codprov = texto(rs, "codprov");
    e.tipo = texto(rs, "tipo"), e.codcli = texto(rs, "codcli"), e.direccion = texto(rs, "direccion");
    e.nombre = texto(rs, "nombre_proveedor");
    e.numcontrol = texto(rs, "numcontrol");
    e.fecha_emision = fecha(rs, "fecha_emision"), e.fecha_vence = fecha(rs, "fecha_vence");
    e.fecha_declaracion = fecha(rs, "fecha_declaracion");
    e.comentarios = texto(rs, "comentarios"), e.status = texto(rs, "status");
    e.tipo_doca = texto(rs, "tipo_doca"), e.numeroa = texto(rs, "numeroa");
    e.subtotal = numero(rs, "subtotal"), e.total = numero(rs, "total"), e.tiva = numero(rs, "tiva");
    e.total_excento = numero(rs, "total_excento"), e.piva = numero(rs, "piva");
    e.piva_red = numero(rs, "piva_red"), e.biva_red = numero(rs, "biva_red"), e.tiva_red = numero(rs, "tiva_red");
    e.piva_adi = numero(rs, "piva_adi"), e.biva_adi = numero(rs, "biva_adi"), e.tiva_adi = numero(rs, "tiva_adi");
    e.ret_iva = entero(rs, "ret_iva"), e.ret_islr = entero(rs, "ret_islr"), e.ret_islr2 = entero(rs, "ret_islr2");
    e.porc_ret_iva = numero(rs, "porc_ret_iva"), e.porc_ret_islr = numero(rs, "porc_ret_islr");
    e.porc_ret_islr2 = numero(rs, "porc_ret_islr2");
    e.fecha_islr = fecha(rs, "fecha_islr"), e.fecha_iva = fecha(rs, "fecha_iva"), e.fecha_islr2 = fecha(rs, "fecha_islr2");
    e.nro_comp_islr = texto(rs, "nro_comp_islr"), e.nro_comp_iva = texto(rs, "nro_comp_iva");
    e.nro_comp_islr2 = texto(rs, "nro_comp_islr2");
    e.total_islr = numero(rs, "total_islr"), e.ret_stndo = numero(rs, "ret_stndo");
    e.total_islr2 = numero(rs, "total_islr2"), e.ret_stndo2 = numero(rs, "ret_stndo2");
    e.cod_expor = texto(rs, "cod_expor"), e.cod_exped = texto(rs, "cod_exped");
    e.fecha_imp = fecha(rs, "fecha_imp");
    e.dolar = numero(rs, "dolar");
    e.dpro = a_bandera(rs.campo(QStringLiteral("dpro"))), e.ncre = a_bandera(rs.campo(QStringLiteral("ncre")));
    e.cod_obra = entero(rs, "cod_obra"), e.anticipo = numero(rs, "anticipo"), e.fletes = numero(rs, "fletes");
    e.flete_obs = texto(rs, "flete_obs"), e.req_id = entero(rs, "req_id"), e.digital = texto(rs, "digital");
    e.var_iva = entero(rs, "var_iva"), e.factor = numero(rs, "factor"), e.nro_asi = texto(rs, "nro_asi");
    e.dislr = entero(rs, "dislr"), e.id_rel = rs.campo(QStringLiteral("id_rel"));
    e.aprobado = entero(rs, "aprobado"), e.user_apr = texto(rs, "user_apr"), e.fecha_apr = fecha(rs, "fecha_apr");
    return e;
}

std::vector<RenglonCompra> leer_renglones_compra_guardada(const QString& tipo, const QString& numero_doc, const QString& proveedor) {
    std::vector<RenglonCompra> renglones;
    Recordset rr;
    rr.abrir(QStringLiteral("SELECT * FROM rencompra WHERE tipo_doc = ? AND numero = ? AND codprov = ? ORDER BY id_renglon"),
             {tipo, numero_doc, proveedor});
    for (; !rr.eof(); rr.siguiente()) {
        RenglonCompra r;
        r.codart = texto(rr, "codart"), r.desc_art = texto(rr, "desc_art"), r.tipo_iva = texto(rr, "tipo_iva");
        r.cantidad = numero(rr, "cantidad"), r.precio = numero(rr, "precio"), r.porc_iva = numero(rr, "porc_iva");
        r.id_cod_alm = rr.campo(QStringLiteral("id_cod_alm")), r.id_cc = rr.campo(QStringLiteral("id_cc"));
        r.id_ubicacion = rr.campo(QStringLiteral("id_ubicacion"));
        r.cod_uni = rr.campo(QStringLiteral("cod_uni")), r.cod_aux = rr.campo(QStringLiteral("cod_aux"));
        r.cant_alm = numero(rr, "cant_alm");
        r.maq_id = rr.campo(QStringLiteral("maq_id")), r.nro_lote = rr.campo(QStringLiteral("nro_lote"));
        r.fecha_vcto = rr.campo(QStringLiteral("fecha_vcto")), r.cod_pre = rr.campo(QStringLiteral("cod_pre"));
        r.alerta = entero(rr, "alerta"), r.cant_pre = numero(rr, "cant_pre");
        r.mid_porc_vta = numero(rr, "mid_porc_vta"), r.mid_precio_vta = numero(rr, "mid_precio_vta");
        r.cc_art = texto(rr, "cc_art"), r.id_obr = entero(rr, "id_obr"), r.cant_prod = numero(rr, "cant_prod");
        r.codprov = texto(rr, "codprov"), r.id_renglon = entero(rr, "id_renglon");
        r.total_aduana = numero(rr, "total_aduana");
        renglones.push_back(r);
    }
    return renglones;
}

std::optional<DocumentoCompra> cargar_compra(const QString& tipo, const QString& numero_doc, const QString& proveedor) {
    std::optional<EncabezadoCompra> e = leer_encabezado_compra_guardada(tipo, numero_doc, proveedor);
    if (!e) return std::nullopt;
    DocumentoCompra d;
    d.e = std::move(*e);
    d.renglones = leer_renglones_compra_guardada(tipo, numero_doc, proveedor);
    d.cargos = cargar_cargos_aduana(tipo, numero_doc, proveedor);
    return d;
}

QString validar_despacho(const QString& tipo, const QString& numero_doc, const QString& proveedor) {
    // a failing read is told, and the text built so far is the answer
    QString t;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo_doc, numero FROM enccompra WHERE codprov = ? AND td_oc = ? AND numero_oc = ?"),
                 {proveedor, tipo, numero_doc});
        for (; !rs.eof(); rs.siguiente()) t += texto(rs, "tipo_doc") + QLatin1Char(' ') + texto(rs, "numero") + QLatin1Char('\n');
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
    return t;
}

QString primer_pago_compra(const QString& tipo, const QString& numero, const QString& proveedor) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT e.fecha, e.tipo_mov, e.nro_mov, e.comp_egr FROM ren_cxp r INNER JOIN enc_cxp e ON e.id_mov = r.id_mov "
                            "WHERE r.monto <> 0 AND r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? ORDER BY e.fecha, e.id_mov"),
             {tipo, numero, proveedor});
    if (rs.eof()) return QString();
    return QStringLiteral("Comprobante Egreso # ") + texto(rs, "comp_egr") + QStringLiteral("\nDe Fecha ") +
           fecha(rs, "fecha").toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\nNro Movimiento ") + texto(rs, "tipo_mov") +
           QLatin1Char(' ') + texto(rs, "nro_mov");
}

bool tiene_pagos_vigentes_compra(const QString& tipo, const QString& numero, const QString& proveedor) {
    Recordset rp;
    rp.abrir(QStringLiteral("SELECT COUNT(*) FROM ren_cxp r INNER JOIN enc_cxp e ON e.id_mov = r.id_mov "
                            "WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? AND e.status <> 'ANULADO'"),
             {tipo, numero, proveedor});
    return !rp.eof() && a_entero(rp.campo(0)) > 0;
}

bool eliminar_compra(const QString& tipo, const QString& numero_doc, const QString& proveedor, const OpcionesEliminarCompra& op,
                     QString* mensaje) {
    QString m;
    auto rehusar = [&](const QString& t) {
        m = t;
        if (mensaje) *mensaje = t;
        mostrar_advertencia(t);
        return false;
    };
    try {
        const std::optional<DocumentoCompra> d = cargar_compra(tipo, numero_doc, proveedor);
        if (!d && !op.mostrada) return rehusar(QStringLiteral("El documento %1 %2 no existe").arg(tipo, numero_doc));
        EncabezadoCompra e = d ? d->e : EncabezadoCompra{};
        if (op.mostrada) {
            const CompraMostrada& v = *op.mostrada;
            e.status = v.status, e.nombre = v.nombre, e.total = v.total;
            e.nro_comp_islr = v.nro_comp_islr, e.nro_comp_iva = v.nro_comp_iva, e.fecha_declaracion = v.fecha_declaracion;
        }
        const Sesion& s = sesion();
        const QString sin_permiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
        if (tiene_permiso_accion(0) == s.dialecto_verdadero || tiene_permiso_accion(3) == 0) return rehusar(sin_permiso);
        const QString cierre = validar_fecha_ultimo_cierre_adm(e.fecha_declaracion);
        if (!cierre.isEmpty()) return rehusar(cierre);
        if (!esta_abierto_mes_administrativo(e.fecha_declaracion))
            return rehusar(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
        const bool nc = es_tipo_doc_nota_credito(tipo), nd = es_tipo_doc_nota_debito(tipo);
        if (e.total != 0 && e.status == QLatin1String("CANCELADO") && !nc && !nd)
            return rehusar(QStringLiteral("La factura tiene pago(s) asociado(s) no se puede modificar"));
        if (e.status != QLatin1String("PENDIENTE") && !nc)
            return rehusar(QStringLiteral("El documento se encuentra ") + e.status + QStringLiteral(" no puede ser ANULADO"));
        if (tiene_pagos_vigentes_compra(tipo, numero_doc, proveedor))
            return rehusar(QStringLiteral("La factura tiene pago(s) asociado(s) no se puede modificar"));
        const QString despacho = validar_despacho(tipo, numero_doc, proveedor);
        if (!despacho.isEmpty())
            return rehusar(QStringLiteral("El movimiento no se puede eliminar tiene movimientos asociados ") + QLatin1Char('\n') +
                           despacho);
        const bool con_retenciones = !e.nro_comp_iva.trimmed().isEmpty() || !e.nro_comp_islr.trimmed().isEmpty();
        if (con_retenciones && ui().pregunta(QCoreApplication::applicationName(), QStringLiteral("El documento tiene retenciones,¿Desea continuar?")) !=
                                   Respuesta::Si) {
            if (mensaje) *mensaje = QStringLiteral("cancelado");
            return false;
        }
        QString numero_asiento = numero_doc;
        if (tiene_asiento_contable_documento(tipo, numero_asiento, 2, proveedor, false, QDate()))
            return rehusar(QStringLiteral("No se puede eliminar un documento contabilizado"));
        if (!preguntar(QStringLiteral("¿Confirma que desea eliminar el documento") + QLatin1Char(' ') + tipo + QLatin1Char(' ') +
                       numero_doc + QStringLiteral(" ?"))) {
            if (mensaje) *mensaje = QStringLiteral("cancelado");
            return false;
        }
        unidad_de_trabajo(conexion(), [&] {
            Conexion& c = conexion();
            anular_movimientos_documento({tipo, numero_doc, proveedor},
                                         QStringLiteral("Movimiento Anulado desde Compra por el usuario ") + s.usuario_nombre, true);
            c.ejecutar(QStringLiteral("DELETE FROM rencompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                       {tipo, numero_doc, proveedor});
            if (c.ejecutar(QStringLiteral("DELETE FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                           {tipo, numero_doc, proveedor}) == 0)
                throw ErrorBD(QStringLiteral("El documento %1 %2 ya no existe").arg(tipo, numero_doc));
            c.ejecutar(QStringLiteral("UPDATE movimiento_romana SET procesado = 0, tipodoc = NULL, nrocompra = NULL, codprov = NULL "
                                      "WHERE tipodoc = ? AND nrocompra = ? AND codprov = ?"),
                       {tipo, numero_doc, proveedor});
            c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'PENDIENTE', tipo_doca = tipo_doc, numeroa = numero "
                                      "WHERE tipo_doca = ? AND numeroa = ? AND codprov = ?"),
                       {tipo, numero_doc, proveedor});
            c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'PENDIENTE', tipo_doca = tipo_doc, numeroa = numero "
                                      "WHERE td_oc = ? AND numero_oc = ? AND codprov = ?"),
                       {tipo, numero_doc, proveedor});
            borrar_igtf_documento(tipo, 0, proveedor, numero_doc);
            const QString base = QStringLiteral("Eliminó") + QLatin1Char(' ') + op.titulo_formulario;
            const QString doc = QLatin1Char(' ') + tipo + QLatin1Char(' ') + numero_doc + QLatin1Char(' ') + e.nombre;
            registrar_auditoria(base + doc, op.formulario);
            if (!e.nro_comp_islr.trimmed().isEmpty())
                registrar_auditoria(base + QStringLiteral("Comprobante ISLR # ") + e.nro_comp_islr + QLatin1Char(' ') +
                                        op.concepto_islr + QStringLiteral(" factura ") + doc,
                                    op.formulario);
            if (!e.nro_comp_iva.trimmed().isEmpty())
                registrar_auditoria(base + QStringLiteral("Comprobante IVA # ") + e.nro_comp_iva + QLatin1Char(' ') +
                                        op.concepto_iva + QStringLiteral(" factura ") + doc,
                                    op.formulario);
        });
    } catch (const ErrorBD& ex) {
        if (mensaje) *mensaje = ex.mensaje();
        mostrar_advertencia(QString(), ex.mensaje());
        return false;
    }
    return true;
}

}  // namespace morvel
