#include "purchases/acciones_compra.h"

#include "core/db/conexion.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"

namespace morvel {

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

bool cerrar_compra_manual(const ClaveCompra& k, const QDate& fecha, const QString& motivo, const QString& autorizado,
                          const QObject* formulario) {
    bool hecho = false;
    unidad_de_trabajo(conexion(), [&] {
        hecho = actualizar(QStringLiteral("status = 'CERRADO', fecha_cie = ?, comen_cie = ?"), {fecha, motivo}, k);
        if (hecho)
            registrar_auditoria(QStringLiteral("Cerró de forma manual el documento ") + k.tipo + QLatin1Char(' ') + k.numero +
                                    QStringLiteral(" autorizado por ") + autorizado,
                                formulario);
    });
    return hecho;
}

}  // namespace morvel
