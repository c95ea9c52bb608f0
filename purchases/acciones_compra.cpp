#include "purchases/acciones_compra.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/numeros.h"
#include "core/traspaso_pagos.h"

namespace morvel {

void entregar_islr2_pago(int concepto_id, const QString& concepto, const QString& monto) {
    TraspasoPagos& tp = traspaso_pagos();
    tp.islr_monto = 0;
    tp.islr_concepto.clear();
    tp.islr_concepto_id = 0;
    if (concepto_id <= 0) return;
    tp.islr_concepto_id = concepto_id;
    tp.islr_concepto = concepto;
    double m = 0;
    if (leer_numero_regional(monto.trimmed(), m)) tp.islr_monto = m;
}

namespace {

const QString kClave = QStringLiteral(" WHERE tipo_doc = ? AND numero = ? AND codprov = ?");

bool actualizar(const QString& columnas, QVariantList valores, const ClaveCompra& k) {
    valores << k.tipo << k.numero << k.proveedor;
    return conexion().ejecutar(QStringLiteral("UPDATE enccompra SET ") + columnas + kClave, valores) > 0;
}

}  // namespace

bool marcar_declaracion_islr(const ClaveCompra& k, bool marcar) {
    return actualizar(QStringLiteral("dislr = ?"), {marcar ? int(sesion().dialecto_verdadero) : 0}, k);
}

bool asociar_relacion_gastos(const ClaveCompra& k, int relacion) {
    return actualizar(QStringLiteral("id_rel = ?"), {relacion > 0 ? QVariant(relacion) : QVariant(QMetaType(QMetaType::Int))}, k);
}

bool marcar_bandera_compra_pagada(const ClaveCompra& k, BanderaCompra bandera, bool marcada) {
    const QString columna = bandera == BanderaCompra::CreditoNoDeducible ? QStringLiteral("ncre") : QStringLiteral("dpro");
    QVariantList v{marcada ? int(sesion().dialecto_verdadero) : 0, k.tipo, k.numero, k.proveedor};
    return conexion().ejecutar(QStringLiteral("UPDATE enccompra SET ") + columna + QStringLiteral(" = ?") + kClave +
                                   QStringLiteral(" AND status = 'CANCELADO'"),
                               v) > 0;
}

bool cerrar_compra_manual(const ClaveCompra& k, const QDate& fecha, const QString& motivo, const QString& autorizado,
                          const QObject* formulario) {
    bool hecho = false;
    unidad_de_trabajo(conexion(), [&] {
        hecho = actualizar(QStringLiteral("status = 'CERRADO', fecha_cie = ?, comen_cie = ?"), {fecha, motivo}, k);
        // the closing is recorded as asked for, also for a key that matches no row
        registrar_auditoria(QStringLiteral("Cerró de forma manual el documento ") + k.tipo + QLatin1Char(' ') + k.numero +
                                QStringLiteral(" autorizado por ") + autorizado,
                            formulario);
    });
    return hecho;
}

}  // namespace morvel

namespace morvel {

namespace {

void rechazar_clave_existente(const QString& tipo, const QString& numero, const QString& proveedor) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT numero FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"), {tipo, numero, proveedor});
    if (!rs.eof())
        throw ErrorBD(QStringLiteral("El documento ") + tipo + QLatin1Char(' ') + numero + QStringLiteral(" ya está registrado para este proveedor"));
}

}  // namespace

bool corregir_columnas_compra(const ClaveCompra& k, const QString& columnas, const QVariantList& valores,
                              const QString& auditoria, const QObject* formulario) {
    bool hecho = false;
    unidad_de_trabajo(conexion(), [&] {
        QVariantList v = valores;
        v << k.tipo << k.numero << k.proveedor;
        hecho = conexion().ejecutar(QStringLiteral("UPDATE enccompra SET ") + columnas + kClave, v) > 0;
        if (hecho && !auditoria.isEmpty()) registrar_auditoria(auditoria, formulario);
    });
    return hecho;
}

bool corregir_clave_compra(const ClaveCompra& k, const QString& tipo, const QString& numero, const QString& auditoria,
                           const QObject* formulario) {
    bool hecho = false;
    unidad_de_trabajo(conexion(), [&] {
        rechazar_clave_existente(tipo, numero, k.proveedor);
        Conexion& c = conexion();
        hecho = c.ejecutar(QStringLiteral("UPDATE enccompra SET tipo_doc = ?, numero = ?") + kClave,
                           {tipo, numero, k.tipo, k.numero, k.proveedor}) > 0;
        if (!hecho) return;
        // The lines follow through their foreign key where it cascades; elsewhere here.
        c.ejecutar(QStringLiteral("UPDATE rencompra SET tipo_doc = ?, numero = ?") + kClave, {tipo, numero, k.tipo, k.numero, k.proveedor});
        c.ejecutar(QStringLiteral("UPDATE ren_cxp SET tipo_doc = ?, numero = ?") + kClave, {tipo, numero, k.tipo, k.numero, k.proveedor});
        // The document's stock movements, customs charges and IGTF rows follow its new key, so the
        // document stays registered in stock and is never registered twice.
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_tipo_doc = ?, mi_nro_fc = ? WHERE mi_tipo_doc = ? AND mi_nro_fc = ? AND mi_cod_prov = ?"),
                   {tipo, numero, k.tipo, k.numero, k.proveedor});
        c.ejecutar(QStringLiteral("UPDATE fac_aduana SET fa_td = ?, fa_numero = ? WHERE fa_td = ? AND fa_numero = ? AND fa_codprov = ?"),
                   {tipo, numero, k.tipo, k.numero, k.proveedor});
        c.ejecutar(QStringLiteral("UPDATE factura_igtf SET fi_td = ?, fi_doc = ? WHERE fi_td = ? AND fi_doc = ? AND fi_cpr = ?"),
                   {tipo, numero, k.tipo, k.numero, k.proveedor});
        if (!auditoria.isEmpty()) registrar_auditoria(auditoria, formulario);
    });
    return hecho;
}

bool reemplazar_proveedor_compra(const ClaveCompra& k, const QString& proveedor) {
    bool hecho = false;
    unidad_de_trabajo(conexion(), [&] {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codprov, tipo, codigo, direccion FROM proveedor WHERE codprov = ?"), {proveedor});
        if (rs.eof()) return;
        const QVariantList nuevo{rs.texto(QStringLiteral("direccion")), rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codigo")),
                                 rs.texto(QStringLiteral("codprov"))};
        rs.cerrar();
        if (nuevo[3].toString() != k.proveedor) rechazar_clave_existente(k.tipo, k.numero, nuevo[3].toString());
        Conexion& c = conexion();
        QVariantList v = nuevo;
        v << k.tipo << k.numero << k.proveedor;
        hecho = c.ejecutar(QStringLiteral("UPDATE enccompra SET direccion = ?, tipo = ?, codcli = ?, codprov = ?") + kClave, v) > 0;
        if (!hecho) return;
        c.ejecutar(QStringLiteral("UPDATE rencompra SET codprov = ?") + kClave, {nuevo[3], k.tipo, k.numero, k.proveedor});
        c.ejecutar(QStringLiteral("UPDATE ren_cxp SET codprov = ?") + kClave, {nuevo[3], k.tipo, k.numero, k.proveedor});
        // The document's stock movements, customs charges and IGTF rows follow it to the new supplier.
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_cod_prov = ? WHERE mi_tipo_doc = ? AND mi_nro_fc = ? AND mi_cod_prov = ?"),
                   {nuevo[3], k.tipo, k.numero, k.proveedor});
        c.ejecutar(QStringLiteral("UPDATE fac_aduana SET fa_codprov = ? WHERE fa_td = ? AND fa_numero = ? AND fa_codprov = ?"),
                   {nuevo[3], k.tipo, k.numero, k.proveedor});
        c.ejecutar(QStringLiteral("UPDATE factura_igtf SET fi_cpr = ? WHERE fi_td = ? AND fi_doc = ? AND fi_cpr = ?"),
                   {nuevo[3], k.tipo, k.numero, k.proveedor});
    });
    return hecho;
}

}  // namespace morvel
