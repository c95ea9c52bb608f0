#include "core/negocio/sellos_asiento.h"

#include <QHash>

namespace morvel {

namespace {

SelloAsiento nulo(const char* tabla, const char* columna) {
    return {QString::fromLatin1(tabla), QString::fromLatin1(columna), QVariant()};
}
SelloAsiento marca(const char* tabla, const char* columna, const QString& texto) {
    return {QString::fromLatin1(tabla), QString::fromLatin1(columna), texto};
}

const QHash<QString, QList<SelloAsiento>>& tabla_sellos() {
    static const QHash<QString, QList<SelloAsiento>> t = [] {
        QHash<QString, QList<SelloAsiento>> h;
        h.insert(QStringLiteral("Ventas"),
                 {nulo("imp_mun", "nro_asi"), nulo("encventa", "nro_asi"), marca("enc_cxc", "nro_asi", kContadoVentas),
                  marca("enc_cxp", "nro_asi", kContadoVentas), nulo("encventa", "nro_asi_islr"),
                  nulo("encventa", "nro_asi_islr2"), nulo("encventa", "nro_asi_iva"), nulo("consolidado", "nro_asi")});
        h.insert(QStringLiteral("Compras"),
                 {nulo("enccompra", "nro_asi"), marca("enc_cxc", "nro_asi", kContadoCompras),
                  marca("enc_cxp", "nro_asi", kContadoCompras), nulo("enccompra", "nro_asi_islr"),
                  nulo("enccompra", "nro_asi_islr2"), nulo("enccompra", "nro_asi_iva"), nulo("imp_mun", "nro_asi")});
        const QList<SelloAsiento> bancos{nulo("enc_cxc", "nro_asi"), nulo("ren_cxc", "nro_asi"), nulo("enc_cxp", "nro_asi")};
        h.insert(QStringLiteral("Bancos Ingresos"), bancos);
        h.insert(QStringLiteral("Bancos Egresos"), bancos);
        h.insert(QStringLiteral("Nóminas"), {nulo("trab_nomina", "nro_asi")});
        h.insert(QStringLiteral("Conceptos Especiales"), {nulo("trab_nomina", "nro_asi")});
        h.insert(QStringLiteral("Depreciación"), {nulo("activo_fijo_dep", "nro_asi")});
        h.insert(QStringLiteral("Almacenes"), {nulo("enc_mov_inv", "nro_asi")});
        return h;
    }();
    return t;
}

}  // namespace

const QList<SelloAsiento>& sellos_asiento(const QString& modulo) {
    static const QList<SelloAsiento> ninguno;
    const auto& t = tabla_sellos();
    const auto it = t.constFind(modulo.trimmed());
    return it == t.constEnd() ? ninguno : it.value();
}

SelloAsiento sello_documento(int clase) {
    switch (clase) {
    case 1: return nulo("encventa", "nro_asi");
    case 2: return nulo("enccompra", "nro_asi");
    case 3: return nulo("enc_cxc", "nro_asi");
    case 4: return nulo("enc_cxp", "nro_asi");
    case 5: return nulo("trab_nomina", "nro_asi");
    case 6: return nulo("enc_mov_inv", "nro_asi");
    default: return {};
    }
}

}  // namespace morvel
