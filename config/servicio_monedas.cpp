#include "config/servicio_monedas.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/unidad_trabajo.h"
#include "core/db/procedimientos.h"
#include "core/entorno.h"
#include "core/negocio/multimonedas.h"
#include "core/sesion.h"
#include "core/ui/marco_reporte.h"

#include <QComboBox>
#include <QCoreApplication>

namespace morvel {

EstadoMonedas& estado_monedas() {
    static EstadoMonedas e;
    return e;
}

bool multimoneda_activa() { return empresa().mm_activo != 0; }

double convertir_monto_moneda(double tasa, const QString& conversion, double monto) {
    // The same rule as the schema's fMultimoneda, which reports use inside SQL.
    return convertir_multimoneda(tasa, conversion, monto);
}

namespace {

ClaveMultimoneda clave(const QString& modulo, const QString& tipo_doc, const QString& numero, const QString& proveedor,
                       int numero_entero, int id_mov) {
    return {modulo, tipo_doc, numero, numero_entero, proveedor, id_mov};
}

QList<MonedaEnUso> monedas_a_fecha(Conexion& c, int filtro, const QDate& fecha) {
    try {
        return monedas::consultarMMActual(c, filtro, fecha);
    } catch (const std::exception&) {
        return {};
    }
}

// The common step of registering: one row per currency of mm_tasas_fecha, dated today.
void registrar_tasas(Conexion& c, const ClaveMultimoneda& k) {
    EstadoMonedas& s = estado_monedas();
    if (s.mm_tasas_fecha.isEmpty()) return;
    unidad_de_trabajo(c, [&] {
        for (const MonedaEnUso& m : s.mm_tasas_fecha) {
            s.mm_moneda_actual = m;
            registrar_multimonedas(c, k, hoy(), m.mm_con, m.mm_fac, m.valor);
        }
    });
}

}  // namespace

void cargar_monedas_uso(Conexion& c, bool forzar) {
    EstadoMonedas& s = estado_monedas();
    s.mm_monedas.clear();
    if (!forzar && !multimoneda_activa()) return;
    s.mm_monedas = monedas_a_fecha(c, 0, s.mm_moneda);
}

void cargar_tasas_fecha(Conexion& c) {
    EstadoMonedas& s = estado_monedas();
    s.mm_tasas_fecha.clear();
    if (!multimoneda_activa()) return;
    s.mm_tasas_fecha = monedas_a_fecha(c, s.mm_id, s.mm_moneda);
}

void aplicar_tasas_movimiento(Conexion& c) {
    EstadoMonedas& s = estado_monedas();
    cargar_tasas_fecha(c);
    QCoreApplication::processEvents();
    for (const ValorMonedaMovimiento& v : s.mm_tasas_movimiento)
        for (MonedaEnUso& m : s.mm_tasas_fecha)
            if (m.mm_con == v.mon_id) {
                m.valor = v.mm_valor;
                break;
            }
}

void registrar_valores_documento(Conexion& c, const QString& modulo, const QString& tipo_doc, const QString& numero,
                                 const QString& proveedor, int numero_entero, int id_mov, const QDate& fecha) {
    if (!multimoneda_activa()) return;
    EstadoMonedas& s = estado_monedas();
    s.mm_moneda = fecha;
    // Every currency in use: a currency filter a report left in mm_id must not make a save store
    // one currency only. The filter is the report's and stays as it was.
    const int filtro = s.mm_id;
    s.mm_id = 0;
    cargar_tasas_fecha(c);
    s.mm_id = filtro;
    registrar_tasas(c, clave(modulo, tipo_doc, numero, proveedor, numero_entero, id_mov));
}

void registrar_multimonedas_asiento(Conexion& c, const QString& modulo, int id_mov, const QDate& fecha) {
    if (!multimoneda_activa()) return;
    EstadoMonedas& s = estado_monedas();
    s.mm_moneda = fecha;
    consultar_valores_multimonedas(c, s.mm_modulo, s.mm_tipo_doc, s.mm_numero, s.mm_proveedor, s.mm_id_mov,
                                   s.mm_id_asiento, s.mm_monto, s.mm_id, fecha);
    s.mm_moneda = fecha;
    aplicar_tasas_movimiento(c);
    registrar_tasas(c, clave(modulo, QString(), QString(), QString(), 0, id_mov));
}

void registrar_multimonedas_tasas(Conexion& c, const QString& modulo, const QString& tipo_doc, const QString& numero,
                                  const QString& proveedor, int numero_entero, int id_mov, const QDate& fecha) {
    if (!multimoneda_activa()) return;
    EstadoMonedas& s = estado_monedas();
    s.mm_moneda = fecha;
    aplicar_tasas_movimiento(c);
    registrar_tasas(c, clave(modulo, tipo_doc, numero, proveedor, numero_entero, id_mov));
    cargar_tasas_fecha(c);
}

void eliminar_multimonedas_documento(Conexion& c, const QString& modulo, const QString& tipo_doc, const QString& numero,
                                     const QString& proveedor, int numero_entero, int id_mov) {
    if (!multimoneda_activa()) return;
    eliminar_multimonedas(c, clave(modulo, tipo_doc, numero, proveedor, numero_entero, id_mov), hoy(), 0);
}

void consultar_valores_multimonedas(Conexion& c, const QString& modulo, const QString& tipo_doc, const QString& numero,
                                    const QString& proveedor, int numero_entero, int id_mov, double monto, int filtro,
                                    const QDate& fecha) {
    EstadoMonedas& s = estado_monedas();
    s.mm_tasas_movimiento.clear();
    if (!multimoneda_activa()) return;
    for (const ValorMultimoneda& v :
         consultarMMValor(c, clave(modulo, tipo_doc, numero, proveedor, numero_entero, id_mov), monto, filtro))
        s.mm_tasas_movimiento.append({v.mon_id, v.mon_des, v.mon_sim, v.mm_fac, v.mm_valor, v.valor});
    // Without stored values: the rates of the movement's date, else today's. The rate of a
    // date before a currency's first value is that first value (monedas::consultarMMActual),
    // so only a currency with no value at all falls through to today.
    for (const QDate& f : {fecha, hoy()}) {
        if (!s.mm_tasas_movimiento.isEmpty()) break;
        s.mm_moneda = f;
        cargar_tasas_fecha(c);
        for (const MonedaEnUso& m : s.mm_tasas_fecha) {
            s.mm_moneda_actual = m;
            s.mm_tasas_movimiento.append(
                {m.mm_con, m.mon_des, m.sim_mm, m.mm_fac, m.valor, convertir_monto_moneda(m.valor, m.mm_fac, monto)});
        }
    }
}

void llenar_combo_monedas(QComboBox* combo, bool forzar) {
    EstadoMonedas& s = estado_monedas();
    s.mm_moneda = hoy();
    cargar_monedas_uso(conexion(), forzar);
    combo->clear();
    combo->addItem(QStringLiteral("(Selecccione Moneda)"), 0);
    for (const MonedaEnUso& m : s.mm_monedas)
        combo->addItem(m.mon_des + QLatin1Char('(') + m.sim_mm + QLatin1Char(')'), m.mm_con);
    combo->setCurrentIndex(0);
}

void llenar_combo_monedas_empresa(QComboBox* combo) {
    combo->clear();
    combo->addItem(QStringLiteral("(Selecccione Moneda)"), 0);
    try {
        for (const monedas::Moneda& m : monedas::consultarMonedas(conexion(), 0))
            combo->addItem(m.descripcion + QLatin1Char('(') + m.simbolo + QLatin1Char(')'), m.id);
    } catch (const std::exception&) {
    }
    combo->setCurrentIndex(0);
}

MonedaReporte moneda_reporte(int indice) {
    MonedaReporte r;
    r.simbolo = empresa().empresa_id_mon;
    const QList<MonedaEnUso>& lista = estado_monedas().mm_monedas;
    if (indice <= 0 || indice > lista.size()) return r;
    const MonedaEnUso& m = lista.at(indice - 1);
    r.id = m.mm_con;
    r.descripcion = m.mon_des;
    r.simbolo = m.sim_mm;
    r.tasa = m.valor;
    r.operacion = m.mm_fac;
    return r;
}

void instalar_servicio_monedas() {
    ServiciosMarcoReporte& marco = servicios_marco_reporte();
    marco.llenar_monedas = [](QComboBox* combo) { llenar_combo_monedas(combo); };
    marco.moneda = [](int indice) { return moneda_reporte(indice); };
    marco.moneda_compartida = [](const MonedaReporte& m) {
        EstadoMonedas& s = estado_monedas();
        s.mm_moneda_id = m.id;
        s.mm_moneda_simbolo = m.simbolo;
        if (m.id > 0) {
            s.mm_operacion = m.operacion;
            s.mm_tasa = m.tasa;
        }
        return s.mm_tasa;
    };
    instalar_registro_multimonedas([](const QString& modulo, const QString& tipo_doc, const QString& numero,
                                      const QString& tercero, int numero_entero, int id_mov, const QDate& fecha) {
        registrar_valores_documento(conexion(), modulo, tipo_doc, numero, tercero, numero_entero, id_mov, fecha);
    });
}

}  // namespace morvel
