#include "core/rutinas/tipos_documento.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QComboBox>

namespace morvel {

namespace {

bool existe_con(const QString& tipo, const QString& condicion) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM tipo_doc WHERE td_tipo = ? AND ") + condicion, {tipo});
    return !rs.eof();
}

QString verdadero() { return QString::number(sesion().dialecto_verdadero); }

// The column of the type's row; nullopt when there is no row; a Null value is a failure.
std::optional<QVariant> valor_tipo(const QString& tipo, const QString& columna, bool solo_columna) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1 FROM tipo_doc WHERE td_tipo = ?").arg(solo_columna ? columna : QStringLiteral("*")), {tipo});
    if (rs.eof()) return std::nullopt;
    const QVariant v = rs.campo(columna);
    if (v.isNull()) throw ErrorBD(texto_uso_no_valido_null());
    return v;
}

template <class T, class F>
T leer_con_aviso(const QString& tipo, const QString& columna, bool solo_columna, F convertir) {
    try {
        auto v = valor_tipo(tipo, columna, solo_columna);
        return v ? convertir(*v) : T{};
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return T{};
    }
}

short a_corto(const QVariant& v) { return short(a_entero(v)); }

}  // namespace

bool es_tipo_doc_nota_entrega(const QString& t) { return existe_con(t, QStringLiteral("td_ne = ") + verdadero()); }
bool es_tipo_doc_orden_produccion(const QString& t) { return existe_con(t, QStringLiteral("td_op = ") + verdadero()); }
bool es_tipo_doc_fiscal_no_nota(const QString& t) {
    return existe_con(t, QStringLiteral("td_fiscal = %1 AND td_nc = 0 AND td_nd = 0 AND td_ne = 0").arg(verdadero()));
}
bool es_tipo_doc_control_independiente(const QString& t) { return existe_con(t, QStringLiteral("td_nci = ") + verdadero()); }
bool es_tipo_doc_nota_credito(const QString& t) { return existe_con(t, QStringLiteral("td_nc = ") + verdadero()); }
bool es_tipo_doc_nota_debito(const QString& t) { return existe_con(t, QStringLiteral("td_nd = ") + verdadero()); }
bool es_tipo_doc_no_venta(const QString& t) { return existe_con(t, QStringLiteral("td_venta = 0")); }

bool tipo_doc_automatico(const QString& tipo) {
    auto v = valor_tipo(tipo, QStringLiteral("td_automatico"), false);
    return v && a_bandera(*v);
}

bool tipo_doc_mueve_inventario(const QString& tipo) {
    return leer_con_aviso<bool>(tipo, QStringLiteral("td_inventario"), false, a_bandera);
}
short permite_pago_tipo_doc(const QString& tipo) { return leer_con_aviso<short>(tipo, QStringLiteral("td_pago"), false, a_corto); }
short es_tipo_doc_interno(const QString& tipo) { return leer_con_aviso<short>(tipo, QStringLiteral("td_di"), false, a_corto); }
bool es_tipo_doc_fiscal(const QString& tipo) { return leer_con_aviso<bool>(tipo, QStringLiteral("td_fiscal"), false, a_bandera); }
short maximo_lineas_tipo_doc(const QString& tipo) { return leer_con_aviso<short>(tipo, QStringLiteral("td_ml"), true, a_corto); }
bool usa_ultimo_costo_tipo_doc(const QString& tipo) { return leer_con_aviso<bool>(tipo, QStringLiteral("td_uci"), true, a_bandera); }

QString formulario_documento_venta() {
    const AjustesEmpresa& e = empresa();
    return e.empresa_distribuidor != 0 || e.empresa_impresora_fiscal != 0 ? QStringLiteral("FrmVtasD")
                                                                          : QStringLiteral("FrmVentas");
}

QString clase_tipo_documento(const QString& tipo) {
    try {
        QString r = QStringLiteral("PS");
        if (existe_con(tipo, QStringLiteral("td_ne = ") + verdadero())) r = QStringLiteral("NE");
        if (existe_con(tipo, QStringLiteral("td_fiscal = ") + verdadero())) r = QStringLiteral("FI");
        return r;
    } catch (const ErrorBD&) {
        return QString();
    }
}

QString cuenta_iva_tipo_doc(const QString& tipo, int lado) { return cuenta_iva_tipo_doc(conexion(), tipo, lado); }

QString cuenta_iva_tipo_doc(Conexion& c, const QString& tipo, int lado) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT * FROM tipo_doc WHERE td_tipo = ?"), {tipo});
    if (rs.eof()) return QString();
    if (lado == 1) return rs.texto(QStringLiteral("td_cc_iva_v"));
    if (lado == 2) return rs.texto(QStringLiteral("td_cc_iva_c"));
    return rs.texto(QStringLiteral("td_cc_iva_nd"));
}

bool tiene_articulos_inventario_documento(const QString& tipo, const QString& numero, const QString& proveedor) {
    try {
        Recordset rs;
        if (!proveedor.isEmpty()) {
            rs.abrir(QStringLiteral("SELECT r.codart FROM rencompra r INNER JOIN articulos a ON a.codigo = r.codart "
                                    "WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? AND a.tipoart = 'Inventario'"),
                     {tipo, numero, proveedor});
        } else {
            const QVariant n = a_numero(numero);
            rs.abrir(QStringLiteral("SELECT r.codart FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart "
                                    "WHERE r.tipo_doc = ? AND r.numero = ? AND a.tipoart = 'Inventario' "
                                    "UNION SELECT c.codart FROM ren_cir c INNER JOIN articulos a ON a.codigo = c.codart "
                                    "WHERE c.tipo_doc = ? AND c.numero = ? AND a.tipoart = 'Inventario' "
                                    "UNION SELECT r.codart FROM renventa r INNER JOIN sub_articulos s ON s.cod_art = r.codart "
                                    "INNER JOIN articulos a ON a.codigo = s.cod_det "
                                    "WHERE r.tipo_doc = ? AND r.numero = ? AND a.tipoart = 'Inventario'"),
                     {tipo, n, tipo, n, tipo, n});
        }
        return !rs.eof();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

QString descripcion_tipo_documento(const QString& tipo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT td_desc FROM tipo_doc WHERE td_tipo = ?"), {tipo.isEmpty() ? traspaso().documento_tipo : tipo});
    if (rs.eof()) return QStringLiteral("Presupuesto");
    const QVariant d = rs.campo(0);
    if (d.isNull()) throw ErrorBD(texto_uso_no_valido_null());
    return d.toString();
}

bool existe_formato_personalizado() {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM tipo_doc_pers WHERE tipo_doc = ?"), {traspaso().documento_tipo});
        return !rs.eof();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

// ---------------------------------------------------------------- lists

namespace {

enum class Items { Codigo, CodigoDescripcion, CodigoAutomatico };

struct Lista {
    QStringList condiciones;      // of the fallback, joined by AND after td_venta = lado
    QString agregadas;            // joined by OR to all the conditions before
    bool item_vacio = false;
    Items items = Items::Codigo;
    bool por_sede = true;         // only the user's branch when the user has one
};

void cargar_lista(QComboBox* combo, short lado, const Lista& l) {
    const QString v = verdadero();
    try {
        combo->clear();
        QString sql;
        QVariantList valores;
        {
            Recordset asignados;
            const QString sql_asignados =
                QStringLiteral("SELECT tipo_doc.* FROM tipo_doc INNER JOIN td_vend ON tipo_doc.td_tipo = td_vend.tv_td "
                               "INNER JOIN vendedores ON vendedores.tipo = td_vend.tv_tipo AND vendedores.codigo = td_vend.tv_Codigo "
                               "WHERE tipo_doc.td_venta = ? AND vendedores.nombre = ?");
            asignados.abrir(sql_asignados, {int(lado), sesion().usuario_nombre});
            if (!asignados.eof()) {
                sql = sql_asignados;
                valores = {int(lado), sesion().usuario_nombre};
                if (l.por_sede && sesion().usuario_sede > 0) {
                    sql += QStringLiteral(" AND tipo_doc.campus = ?");
                    valores << sesion().usuario_sede;
                }
            }
        }
        if (sql.isEmpty()) {
            QString donde = QStringLiteral("td_venta = ?");
            valores = {int(lado)};
            for (const QString& c : l.condiciones) donde += QStringLiteral(" AND ") + c;
            if (!l.agregadas.isEmpty()) donde = QStringLiteral("(") + donde + QStringLiteral(") OR (") + l.agregadas + QStringLiteral(")");
            if (l.por_sede && sesion().usuario_sede > 0) {
                donde = QStringLiteral("(") + donde + QStringLiteral(") AND campus = ?");
                valores << sesion().usuario_sede;
            }
            sql = QStringLiteral("SELECT * FROM tipo_doc WHERE ") + donde;
        }
        Q_UNUSED(v);
        Recordset rs;
        rs.abrir(sql, valores);
        combo->clear();
        if (l.item_vacio) combo->addItem(QString());
        for (; !rs.eof(); rs.siguiente()) {
            const QString codigo = rs.texto(QStringLiteral("td_tipo"));
            switch (l.items) {
            case Items::Codigo: combo->addItem(codigo); break;
            case Items::CodigoDescripcion: combo->addItem(item_combo_relleno(codigo, rs.texto(QStringLiteral("td_desc")))); break;
            case Items::CodigoAutomatico:
                combo->addItem(item_combo_relleno(codigo, QString::number(a_entero(rs.campo(QStringLiteral("td_automatico"))))));
                break;
            }
        }
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    } catch (const ErrorBD& e) {
        combo->setCurrentIndex(-1);
        mostrar_advertencia(QString(), e.mensaje());
    }
}

Lista lista_de_cuatro(short item_vacio, short solo_codigo) {
    Lista l;
    l.item_vacio = item_vacio == -1;
    l.items = solo_codigo == -1 ? Items::Codigo : Items::CodigoDescripcion;
    return l;
}

}  // namespace

void cargar_tipos_doc_vendedor(QComboBox* combo, short lado, short solo_nc, short solo_nd, short no_fiscal_impresora,
                               short solo_fiscal, short item_vacio, short solo_no_fiscal, short solo_inventario,
                               short sin_notas_entrega, bool por_sede, bool notas_entrega_ambos_lados) {
    const QString v = verdadero();
    Lista l;
    l.por_sede = por_sede;
    if (solo_nc) l.condiciones << QStringLiteral("td_nc = ") + v;
    if (solo_nd) l.condiciones << QStringLiteral("td_nd = ") + v;
    if (solo_inventario) l.condiciones << QStringLiteral("td_inventario = ") + v;
    if (no_fiscal_impresora) {
        if (empresa().empresa_impresora_fiscal != 0) l.condiciones << QStringLiteral("td_fiscal = 0");
        else l.condiciones << QStringLiteral("td_fiscal = 0 AND (td_pago = 0 OR td_pago = %1)").arg(v);
    }
    if (solo_fiscal) l.condiciones << QStringLiteral("td_fiscal = ") + v;
    if (solo_no_fiscal) l.condiciones << QStringLiteral("td_fiscal = 0");
    if (lado == -1 && !no_fiscal_impresora && !sin_notas_entrega)
        l.agregadas = notas_entrega_ambos_lados ? QStringLiteral("td_ne = ") + v : QStringLiteral("td_ne = %1 AND td_venta = %1").arg(v);
    l.item_vacio = item_vacio != 0;
    cargar_lista(combo, lado, l);
}

void cargar_tipos_doc_vendedor_automatico(QComboBox* combo, short lado, short solo_nc, short solo_nd, short no_fiscal_impresora,
                                          short solo_fiscal, short item_vacio) {
    const QString v = verdadero();
    Lista l;
    if (solo_nc) l.condiciones << QStringLiteral("td_nc = ") + v;
    if (solo_nd) l.condiciones << QStringLiteral("td_nd = ") + v;
    if (no_fiscal_impresora) {
        if (empresa().empresa_impresora_fiscal != 0) l.condiciones << QStringLiteral("td_fiscal = 0");
        else l.condiciones << QStringLiteral("td_pago = 0 AND td_fiscal = 0");
    }
    if (solo_fiscal) l.condiciones << QStringLiteral("td_fiscal = ") + v;
    if (lado == -1 && !no_fiscal_impresora) l.agregadas = QStringLiteral("td_ne = ") + v;
    l.item_vacio = item_vacio != 0;
    l.items = Items::CodigoAutomatico;
    cargar_lista(combo, lado, l);
}

void cargar_tipos_doc_vendedor_fiscales_sin_notas(QComboBox* combo, short lado, short item_vacio, short solo_codigo) {
    Lista l = lista_de_cuatro(item_vacio, solo_codigo);
    l.condiciones << QStringLiteral("td_ne = 0 AND td_nc = 0 AND td_nd = 0 AND td_fiscal = ") + verdadero();
    cargar_lista(combo, lado, l);
}

void cargar_tipos_doc_vendedor_entregas(QComboBox* combo, short lado, short item_vacio, short solo_codigo) {
    Lista l = lista_de_cuatro(item_vacio, solo_codigo);
    l.condiciones << QStringLiteral("((td_inventario = %1 AND td_fiscal = 0) OR td_ne = %1)").arg(verdadero());
    cargar_lista(combo, lado, l);
}

void cargar_tipos_doc_vendedor_fiscales(QComboBox* combo, short lado, short item_vacio, short solo_codigo) {
    Lista l = lista_de_cuatro(item_vacio, solo_codigo);
    l.condiciones << QStringLiteral("td_fiscal = ") + verdadero();
    cargar_lista(combo, lado, l);
}

void cargar_tipos_doc_vendedor_no_fiscales(QComboBox* combo, short lado, short item_vacio, short solo_codigo) {
    Lista l = lista_de_cuatro(item_vacio, solo_codigo);
    l.condiciones << QStringLiteral("td_fiscal = 0 AND td_inventario = 0");
    cargar_lista(combo, lado, l);
}

void cargar_tipos_documento_pago(QComboBox* combo, short lado, short pago) {
    try {
        QString sql = QStringLiteral("SELECT * FROM tipo_doc WHERE td_venta = ?");
        QVariantList valores{int(lado)};
        if (pago != 0) {
            sql += QStringLiteral(" AND td_pago = ?");
            valores << int(pago);
        }
        combo->clear();
        combo->addItem(QString());
        Recordset rs;
        rs.abrir(sql, valores);
        for (; !rs.eof(); rs.siguiente()) combo->addItem(rs.texto(QStringLiteral("td_tipo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(-1);
}

void cargar_tipos_documento_todos(short lado, QComboBox* combo) {
    try {
        combo->clear();
        combo->addItem(QStringLiteral("(Todos)"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_venta = ?"), {int(lado)});
        for (; !rs.eof(); rs.siguiente()) combo->addItem(rs.texto(QStringLiteral("td_tipo")));
        combo->setCurrentIndex(0);
    } catch (const ErrorBD& e) {
        combo->setCurrentIndex(-1);
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
