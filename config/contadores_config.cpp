#include "config/contadores_config.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/rutinas/sql_comun.h"
#include "core/valores.h"

namespace morvel {

namespace {

constexpr int kLargoTexto = 10;

QString nombre_contador(const DefContador& d) {
    QString e = QString::fromUtf8(d.etiqueta);
    if (e.endsWith(QLatin1Char(':'))) e.chop(1);
    return e;
}

}  // namespace

const std::array<DefContador, 11>& definicion_contadores() {
    static const std::array<DefContador, 11> d{{
        {"Grupo de Artículos:", "txtGruart", "tipoart", false},
        {"Artículos:", "txtArt", "codart", false},
        {"Proveedores:", "txtPro", "codpro", false},
        {"Compras:", "txtCom", "numcompra", false},
        {"Ventas:", "txtVen", "numventa", false},
        {"Nro. Control:", "txtCon", "numcontrol", false},
        {"Nro. Compr. Egreso:", "txtComprE", "compegr", false},
        {"Efectivo", "txtEfec", "corefec", false},
        {"Nro. Comp ISLR:", "txtcompISLR", "cornroc", true},
        {"Nro. Comp IVA:", "txtCompIVA", "cornroi", true},
        {"Nro. Comp Ingreso:", "txtComprI", "comping", false},
    }};
    return d;
}

namespace {
Contadores leer(const QString& bloqueo) {
    Contadores c;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM cy_correlativos") + bloqueo);
    if (rs.eof()) return c;
    c.existe_fila = true;
    const auto& d = definicion_contadores();
    for (size_t i = 0; i < d.size(); ++i) {
        const QString col = QString::fromLatin1(d[i].columna);
        c.valores[i] = rs.tiene_campo(col) ? rs.texto(col) : QString();
    }
    c.art_aut = rs.tiene_campo(QStringLiteral("art_aut")) && rs.entero(QStringLiteral("art_aut")) != 0;
    c.pro_aut = rs.tiene_campo(QStringLiteral("pro_aut")) && rs.entero(QStringLiteral("pro_aut")) != 0;
    return c;
}
}  // namespace

Contadores leer_contadores() { return leer(QString()); }

QString validar_contadores(const Contadores& nuevos) {
    const auto& d = definicion_contadores();
    for (size_t i = 0; i < d.size(); ++i) {
        const QString& v = nuevos.valores[i];
        const QString nombre = nombre_contador(d[i]);
        if (d[i].entero) {
            bool ok = true;
            if (!v.trimmed().isEmpty()) v.trimmed().toInt(&ok);
            if (!ok)
                return QStringLiteral("El correlativo \"%1\" debe ser un número entero").arg(nombre);
        } else if (v.size() > kLargoTexto) {
            return QStringLiteral("El correlativo \"%1\" no puede tener más de %2 caracteres").arg(nombre).arg(kLargoTexto);
        }
    }
    return {};
}

QString guardar_contadores(const Contadores& c) {
    Conexion& cx = conexion();
    const auto& d = definicion_contadores();
    QStringList asignaciones;
    QStringList columnas;
    QVariantList valores;
    for (size_t i = 0; i < d.size(); ++i) {
        const QString col = QString::fromLatin1(d[i].columna);
        columnas << col;
        asignaciones << col + QStringLiteral(" = ?");
        if (d[i].entero)
            valores << (c.valores[i].trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(c.valores[i].trimmed().toInt()));
        else
            valores << (c.valores[i].isNull() ? QStringLiteral("") : c.valores[i]);
    }
    columnas << QStringLiteral("art_aut") << QStringLiteral("pro_aut");
    asignaciones << QStringLiteral("art_aut = ?") << QStringLiteral("pro_aut = ?");
    valores << (c.art_aut ? 1 : 0) << (c.pro_aut ? 1 : 0);

    if (const QString rechazo = validar_contadores(c); !rechazo.isEmpty()) return rechazo;  // nothing written
    unidad_de_trabajo(cx, [&] {
        if (leer(bloqueo_lectura()).existe_fila) {
            cx.ejecutar(QStringLiteral("UPDATE cy_correlativos SET ") + asignaciones.join(QStringLiteral(", ")), valores);
        } else {
            const QStringList todas = columnas + QStringList{QStringLiteral("codigo")};
            const QVariantList con_codigo = valores + QVariantList{0};
            QStringList marcas;
            for (int i = 0; i < todas.size(); ++i) marcas << QStringLiteral("?");
            cx.ejecutar(QStringLiteral("INSERT INTO cy_correlativos (") + todas.join(QStringLiteral(", ")) +
                            QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")"),
                        con_codigo);
        }
    });
    empresa().empresa_codpro = c.valores[2];
    empresa().empresa_pro_aut = c.pro_aut ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

}  // namespace morvel
