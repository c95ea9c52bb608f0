#include "config/configuracion_empresa.h"

#include "config/esquema_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/numeros.h"

#include <cmath>
#include <functional>

namespace morvel {

namespace {

// One step of the load: a failure shows its description and the load goes on.
void paso(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

// A column read as a number (or text without Null treatment): Null fails.
QVariant sin_nulo(const Recordset& rs, const QString& columna) {
    const QVariant v = rs.campo(columna);
    if (v.isNull()) throw ErrorBD(texto_uso_no_valido_null());
    return v;
}

bool con_contenido(const QVariant& v) { return !v.isNull() && !v.toString().isEmpty(); }

// The test that guards a step, itself one step: a test that fails shows its description and
// counts as passed, so the guarded step is attempted (and fails with its own message).
bool prueba(const std::function<bool()>& f) {
    bool r = true;
    paso([&] { r = f(); });
    return r;
}

}  // namespace

QString leer_ruta_fiscal() {
    const QString r = leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegFis"), QStringLiteral("RutaFiscal"),
                                  carpeta_datos())
                          .toString();
    return r.trimmed().isEmpty() ? carpeta_datos() : r;
}

QString simbolo_moneda(Conexion& c, int id) {
    QString r = QStringLiteral("Bs.");
    if (id > 0) {
        const QList<monedas::Moneda> m = monedas::consultarMonedas(c, id);
        if (!m.isEmpty()) r = m.first().simbolo;
    }
    return r;
}

void cargar_configuracion_empresa(Conexion& c, AjustesEmpresa& e) {
    // 1-2. Reset values.
    e.empresa_fecha_igtf = QDate();
    e.formato_numero = QStringLiteral("###,###.00");
    e.formato_numero_base = QStringLiteral("###,###.00");
    e.empresa_combos = 0;
    e.empresa_abono = 0;
    e.empresa_cc_td.clear();
    e.empresa_cc_tc.clear();
    e.empresa_cc_islr.clear();
    e.empresa_pev = 0;
    e.empresa_impresora_fiscal = 0;
    e.empresa_port_com = QStringLiteral("COM1");
    e.empresa_uproducto = 0;
    e.empresa_alm_art = 0;
    e.empresa_intranet.clear();
    e.empresa_mask_control = QStringLiteral("0000000000");
    e.empresa_mask_factura = QStringLiteral("000000");
    e.empresa_telefonos.clear();
    e.empresa_condicion.clear();
    e.empresa_medico = 0;
    e.empresa_dolar = 0;
    e.empresa_oreceta = 0;
    e.empresa_pregla = 0;
    e.empresa_caja.clear();
    e.empresa_caja_ant.clear();
    e.empresa_almacen = 0;
    e.empresa_correlativo = 0;
    e.empresa_confirmar = 0;
    e.empresa_factor = 0;
    e.empresa_factor2 = 0;
    e.empresa_vta_dcto = 0;
    e.empresa_porc_igtf = 0;
    e.empresa_fecha_corte_anticipos = QDate(2024, 11, 22);
    e.empresa_cc_vigtf.clear();
    e.empresa_cc_cigtf.clear();
    e.empresa_cajero = 0;
    e.empresa_lotes = 0;
    e.empresa_pev2 = 0;
    e.empresa_emp_replica.clear();
    e.empresa_dnrob = 0;
    e.empresa_nombrelv = 0;
    e.empresa_logistica = 0;
    e.empresa_mto_cero = 0;
    contexto_menu().empresa_texto_inicial.clear();

    // 3. The fiscal spool folder.
    e.ruta_fiscal = leer_ruta_fiscal();

    // 4-7. The company row.
    Recordset rs;
    bool abierto = false;
    paso([&] {
        rs.abrir(c, QStringLiteral("SELECT * FROM empresa"));
        abierto = true;
    });
    if (abierto && rs.eof()) {
        e.empresa_rif = QStringLiteral("No Disponible");
        e.empresa_razon_social = QStringLiteral("No Disponible");
        e.empresa_centro_costo = false;
    } else {
        const auto txt = [&](const char* col) { return rs.texto(QString::fromLatin1(col)); };
        const auto num = [&](const char* col) { return sin_nulo(rs, QString::fromLatin1(col)); };
        const auto corto = [&](const char* col) { return static_cast<short>(a_entero(num(col))); };
        const auto entero = [&](const char* col) { return a_entero(num(col)); };
        if (prueba([&] { return !rs.campo(QStringLiteral("figtf")).isNull(); }))
            paso([&] { e.empresa_fecha_igtf = a_fecha(rs.campo(QStringLiteral("figtf"))); });
        paso([&] {
            const QVariant v = rs.campo(QStringLiteral("combos"));
            e.empresa_combos = (!v.isNull() && std::abs(a_entero(v)) == 1) ? 0 : 1;
        });
        paso([&] { e.empresa_abono = corto("abono"); });
        paso([&] { e.empresa_decimales = a_doble(num("decimales")); });
        paso([&] { e.empresa_cc_td = txt("cc_td"); });
        paso([&] { e.empresa_cc_tc = txt("cc_tc"); });
        paso([&] { e.empresa_cc_islr = txt("cc_islr"); });
        paso([&] { e.empresa_cc_oi = txt("cc_oi"); });
        paso([&] { e.empresa_cc_oe = txt("cc_oe"); });
        paso([&] { e.empresa_pev = corto("pev"); });
        paso([&] { e.empresa_impresora_fiscal = entero("impresora"); });
        paso([&] { e.empresa_port_com = a_texto(num("port_com")); });
        paso([&] { e.empresa_uproducto = corto("uproducto"); });
        paso([&] { e.empresa_alm_art = entero("alm_art"); });
        paso([&] { e.empresa_nomina = corto("nomina"); });
        paso([&] { e.empresa_rif = txt("rif"); });
        paso([&] { e.empresa_razon_social = txt("razonsocial"); });
        paso([&] { e.empresa_dir_fiscal = txt("dirfiscal"); });
        paso([&] { e.empresa_ciudad = txt("ciudad"); });
        paso([&] { e.empresa_telefono = txt("tel1"); });
        paso([&] { e.empresa_consulta = corto("consulta"); });
        paso([&] { e.empresa_nro_maquina = txt("nro_maquina"); });
        paso([&] { e.empresa_intranet = txt("intranet"); });
        paso([&] {
            const QString m = txt("mask_control");
            if (!m.isEmpty()) e.empresa_mask_control = m;
        });
        paso([&] {
            const QString m = txt("mask_factura");
            if (!m.isEmpty()) e.empresa_mask_factura = m;
        });
        // The contact line, three guarded steps on the line as it stands (it starts empty).
        const auto con = [&](const char* col) { return con_contenido(rs.campo(QString::fromLatin1(col))); };
        QString& linea = e.empresa_telefonos;
        if (prueba([&] { return con("tel1") || con("tel2"); }))
            paso([&] { linea = QStringLiteral("Teléfonos ") + txt("tel1") + QStringLiteral(" / ") + txt("tel2"); });
        if (prueba([&] { return con("tel3"); })) paso([&] { linea += QStringLiteral(" Fax ") + txt("tel3"); });
        if (prueba([&] { return con("email"); })) paso([&] { linea += QStringLiteral(" email ") + txt("email"); });
        paso([&] { e.empresa_email = txt("email"); });
        paso([&] { e.empresa_emp_cuenta = txt("emp_cuenta"); });
        paso([&] { e.empresa_terceros = txt("terceros"); });
        paso([&] { e.empresa_condicion = txt("condicion"); });
        paso([&] { e.empresa_centro_costo = a_entero(num("centro_costo")) != 0; });
        paso([&] { e.empresa_lista = corto("lista"); });
        paso([&] { e.empresa_distribuidor = a_doble(num("distribuidor")); });
        paso([&] { e.empresa_medico = corto("medico"); });
        paso([&] { e.empresa_dolar = corto("dolar"); });
        paso([&] { e.empresa_clinica = corto("clinica"); });
        paso([&] { e.empresa_unidad = corto("unidad"); });
        paso([&] { e.empresa_oreceta = corto("oreceta"); });
        paso([&] { e.empresa_pregla = corto("pregla"); });
        paso([&] { e.empresa_caja = txt("caja"); });
        paso([&] { e.empresa_caja_ant = txt("caja_ant"); });
        if (prueba([&] { return !rs.campo(QStringLiteral("almacen")).isNull(); }))
            paso([&] { e.empresa_almacen = a_entero(rs.campo(QStringLiteral("almacen"))); });
        paso([&] {
            if (sesion().usuario_almacen > 0) e.empresa_almacen = sesion().usuario_almacen;
        });
        paso([&] { e.empresa_correlativo = corto("correlativo"); });
        paso([&] { e.empresa_confirmar = corto("confirmar"); });
        paso([&] { e.empresa_factor = entero("factor"); });
        paso([&] { e.empresa_factor2 = entero("mconc"); });
        paso([&] { e.empresa_vta_dcto = a_doble(num("vta_dcto")); });
        paso([&] { e.empresa_pre_cla = corto("pre_cla"); });
        paso([&] { e.empresa_porc_igtf = a_doble(num("porc_igtf")); });
        paso([&] { e.empresa_cc_vigtf = txt("cc_vigtf"); });
        paso([&] { e.empresa_cc_cigtf = txt("cc_cigtf"); });
        paso([&] { e.empresa_cajero = corto("cajero"); });
        paso([&] { e.empresa_lotes = corto("lotes"); });
        paso([&] { e.empresa_monto_fiscal = entero("monto_fiscal"); });
        paso([&] { e.empresa_pev2 = corto("adv"); });
        paso([&] { e.empresa_emp_replica = txt("emp_replica"); });
        paso([&] { e.empresa_id_mon = simbolo_moneda(c, entero("id_mon")); });
        paso([&] { e.empresa_cot_capaci = txt("cot_capaci"); });
        paso([&] { e.empresa_cot_condi = txt("cot_condi"); });
        paso([&] { e.empresa_cot_entrega = txt("cot_entrega"); });
        paso([&] { e.empresa_cot_nota = txt("cot_nota"); });
        paso([&] { e.empresa_dnrob = corto("dnrob"); });
        paso([&] { e.empresa_nombrelv = corto("nombrelv"); });
        paso([&] { e.empresa_logistica = entero("logistica"); });
        paso([&] { e.empresa_mto_cero = corto("mto_cero"); });
        // 7. The display mask of amounts. A test that fails counts as passed (a missing fg_emp
        // still lets the decimals choose the mask); a Null fg_emp does not pass.
        bool con_decimales = true;
        paso([&] {
            const QVariant fg = rs.campo(QStringLiteral("fg_emp"));
            con_decimales = !fg.isNull() && a_entero(fg) == sesion().dialecto_verdadero;
        });
        if (con_decimales) {
            if (e.empresa_decimales == 3) e.formato_numero = QStringLiteral("###,###.000");
            if (e.empresa_decimales > 3) e.formato_numero = QStringLiteral("###,###.0000");
        }
    }
    // 8. Close.
    rs.cerrar();

    // 9. The supplier-code settings.
    paso([&] {
        Recordset r;
        r.abrir(c, QStringLiteral("SELECT pro_aut, codpro FROM cy_correlativos"));
        if (r.eof()) return;
        e.empresa_codpro = r.texto(QStringLiteral("codpro"));
        e.empresa_pro_aut = QString::number(a_entero(sin_nulo(r, QStringLiteral("pro_aut"))));
    });
}

void cargar_configuracion_empresa() { cargar_configuracion_empresa(conexion(), empresa()); }

}  // namespace morvel
