#include "config/tipos_doc_config.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/valores.h"


namespace morvel {

namespace {

// The 25 columns written besides the code, in the order of valores_tipo_doc.
const char* const kColumnas[] = {
    "td_desc", "td_aplica", "td_venta", "td_fiscal", "td_nro_control", "td_inventario", "td_cc_iva_v",
    "td_cc_iva_c", "td_nc", "td_nd", "td_automatico", "td_tamano", "td_pago", "td_ne", "mask_control",
    "mask_factura", "td_uci", "td_cc_iva_p", "td_cc_iva_nd", "td_op", "td_nci", "td_di", "td_ml", "td_com", "campus",
};

QVariant bandera(bool b) { return b ? int(sesion().dialecto_verdadero) : 0; }

// A text that is never Null: the columns added later are NOT NULL.
constexpr auto texto = &texto_columna;

QVariantList valores_tipo_doc(const TipoDoc& t) {
    return {texto(t.desc), texto(t.aplica), bandera(t.venta), bandera(t.fiscal), t.nro_control, bandera(t.inventario),
            texto(t.cc_iva_v), texto(t.cc_iva_c), bandera(t.nc), bandera(t.nd), bandera(t.automatico), t.tamano,
            bandera(t.pago), bandera(t.ne), texto(t.mask_control), texto(t.mask_factura), bandera(t.uci),
            texto(t.cc_iva_p), texto(t.cc_iva_nd), bandera(t.op), bandera(t.nci), bandera(t.di), t.ml, bandera(t.com),
            t.campus};
}

QString sql_update() {
    QStringList partes;
    for (const char* c : kColumnas) partes << QString::fromLatin1(c) + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE tipo_doc SET ") + partes.join(QStringLiteral(", ")) + QStringLiteral(" WHERE td_tipo = ?");
}

QString sql_insert() {
    QStringList columnas{QStringLiteral("td_tipo")};
    for (const char* c : kColumnas) columnas << QString::fromLatin1(c);
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
    return QStringLiteral("INSERT INTO tipo_doc (") + columnas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
           marcas.join(QStringLiteral(", ")) + QStringLiteral(")");
}

QVariant campo_o(const Recordset& rs, const char* nombre, const QVariant& defecto) {
    const QString n = QString::fromLatin1(nombre);
    return rs.tiene_campo(n) ? rs.campo(n) : defecto;
}

bool flag(const Recordset& rs, const char* nombre, bool defecto = false) {
    const QVariant v = campo_o(rs, nombre, QVariant());
    return v.isNull() ? defecto : a_bandera(v);
}

QString txt(const Recordset& rs, const char* nombre) { return a_texto(campo_o(rs, nombre, QVariant())); }
int num(const Recordset& rs, const char* nombre) { return a_entero(campo_o(rs, nombre, QVariant())); }

}  // namespace

std::vector<TipoDoc> leer_tipos_doc(Conexion& c) {
    std::vector<TipoDoc> tipos;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT * FROM tipo_doc"));
    for (; !rs.eof(); rs.siguiente()) {
        TipoDoc t;
        t.tipo = txt(rs, "td_tipo");
        t.desc = txt(rs, "td_desc");
        t.aplica = txt(rs, "td_aplica");
        t.venta = flag(rs, "td_venta");
        t.fiscal = flag(rs, "td_fiscal");
        t.nro_control = num(rs, "td_nro_control");
        t.nro_control_nulo = campo_o(rs, "td_nro_control", QVariant()).isNull();
        t.inventario = flag(rs, "td_inventario");
        t.cc_iva_v = txt(rs, "td_cc_iva_v");
        t.cc_iva_c = txt(rs, "td_cc_iva_c");
        t.nc = flag(rs, "td_nc");
        t.nd = flag(rs, "td_nd");
        t.automatico = flag(rs, "td_automatico");
        t.tamano = num(rs, "td_tamano");
        t.pago = flag(rs, "td_pago");
        t.ne = flag(rs, "td_ne");
        t.mask_control = txt(rs, "mask_control");
        t.mask_factura = txt(rs, "mask_factura");
        t.uci = flag(rs, "td_uci");
        t.cc_iva_p = txt(rs, "td_cc_iva_p");
        t.cc_iva_nd = txt(rs, "td_cc_iva_nd");
        t.op = flag(rs, "td_op");
        t.nci = flag(rs, "td_nci");
        t.di = flag(rs, "td_di");
        t.ml = num(rs, "td_ml");
        t.com = flag(rs, "td_com", true);
        t.campus = num(rs, "campus");
        tipos.push_back(t);
    }
    return tipos;
}

bool guardar_tipo_doc(const TipoDoc& t) {
    QVariantList valores = valores_tipo_doc(t);
    valores << t.tipo;
    if (conexion().ejecutar(sql_update(), valores) > 0) return false;
    QVariantList nuevos{t.tipo};
    nuevos << valores_tipo_doc(t);
    conexion().ejecutar(sql_insert(), nuevos);
    return true;
}

void eliminar_tipo_doc(const QString& tipo) {
    conexion().ejecutar(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo = ?"), {tipo});
}

}  // namespace morvel
