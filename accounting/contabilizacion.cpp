#include "accounting/contabilizacion.h"

#include "config/servicio_monedas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"

#include <QHash>
#include <cmath>

namespace morvel {

const QStringList& titulos_columnas_pendientes() {
    static const QStringList t{QStringLiteral("Serie"),      QStringLiteral("Número"),
                               QStringLiteral("Cliente / Proveedor / Producto"),
                               QStringLiteral("Fecha"),      QStringLiteral("Tipo"),
                               QStringLiteral("Monto"),      QStringLiteral("Banco/Caja"),
                               QStringLiteral("cod_prov"),   QStringLiteral("pag_cob"),
                               QStringLiteral("cc_ret_islr"), QStringLiteral("islr_desc"),
                               QStringLiteral("islr_total"), QStringLiteral("cc_ret_iva"),
                               QStringLiteral("iva_desc"),   QStringLiteral("iva_total"),
                               QStringLiteral("ret_strndo"), QStringLiteral("cliente"),
                               QStringLiteral("tipo_ctto"),  QStringLiteral("nro_ctto"),
                               QStringLiteral("numeroa")};
    return t;
}

FilaPendiente nueva_fila_pendiente() {
    FilaPendiente f;
    for (int i = 0; i < kColumnasPendientes; ++i) f.columnas << QString();
    return f;
}

RenglonAsiento& ComprobanteContable::agregar(const QString& cuenta, const QString& descripcion_linea, double debe,
                                     double haber) {
    RenglonAsiento r;
    r.cuenta = cuenta;
    r.descripcion = descripcion_linea;
    r.documento = texto_documento;
    r.debe = debe;
    r.haber = haber;
    r.tipo = tipo;
    r.codigo = codigo;
    r.codprov = codprov;
    r.fecha = fecha;
    renglones.push_back(r);
    return renglones.back();
}

void ComprobanteContable::agregar_monto(const QString& cuenta, const QString& descripcion_linea, double monto, bool al_haber) {
    if (monto == 0) return;
    const bool debe = (monto > 0) != al_haber;
    agregar(cuenta, descripcion_linea, debe ? std::fabs(monto) : 0, debe ? 0 : std::fabs(monto));
}

namespace {

QHash<QString, FuenteContable>& fuentes() {
    static QHash<QString, FuenteContable> f;
    return f;
}

// Purchases: a difference below 5 (debits − credits) comes off the first debit line when
// positive, off the last credit line when negative.
void ajustar_diferencia(std::vector<RenglonAsiento>& r, double diferencia) {
    if (diferencia > 0 && diferencia < 5) {
        for (RenglonAsiento& x : r)
            if (x.debe > 0) { x.debe -= diferencia; return; }
    } else if (diferencia < 0 && diferencia > -5) {
        for (auto it = r.rbegin(); it != r.rend(); ++it)
            if (it->haber > 0) { it->haber += diferencia; return; }
    }
}

double diferencia_comprobante(const std::vector<RenglonAsiento>& r) {
    double debe = 0, haber = 0;
    for (const RenglonAsiento& x : r) {
        debe += x.debe;
        haber += x.haber;
    }
    return redondear(debe - haber, 5);
}

}  // namespace

namespace {

// The accounts already looked up during a posting run (the chart does not change meanwhile).
QHash<QString, bool>* cuentas_vistas = nullptr;

struct CacheCuentas {
    QHash<QString, bool> cuentas;
    QHash<QString, bool>* anterior;
    CacheCuentas() : anterior(cuentas_vistas) { if (!anterior) cuentas_vistas = &cuentas; }
    ~CacheCuentas() { if (!anterior) cuentas_vistas = nullptr; }
};

}  // namespace

void registrar_fuente_contable(const FuenteContable& fuente) { fuentes().insert(fuente.modulo, fuente); }

const FuenteContable* fuente_contable(const QString& modulo) {
    if (fuentes().isEmpty()) registrar_fuentes_contables();
    auto it = fuentes().constFind(modulo);
    return it == fuentes().constEnd() ? nullptr : &it.value();
}

std::vector<FilaPendiente> listar_pendientes(Conexion& c, const QString& modulo, const PeriodoContable& p,
                                             QStringList& avisos) {
    const FuenteContable* f = fuente_contable(modulo);
    if (!f || !f->listar || !p.desde().isValid()) return {};
    return f->listar(c, p, avisos);
}

bool escribir_comprobante(Conexion& c, ComprobanteContable k, const QString& mm_modulo, QString* numero) {
    // Amounts to the cent, as the journal keeps them; then the balance.
    for (RenglonAsiento& r : k.renglones) {
        r.debe = redondear(r.debe, 2);
        r.haber = redondear(r.haber, 2);
    }
    if (k.ajustar_diferencia) ajustar_diferencia(k.renglones, diferencia_comprobante(k.renglones));
    const double diferencia = diferencia_comprobante(k.renglones);
    if (std::fabs(diferencia) >= 0.005)
        throw ErrorContabilizacion(QStringLiteral("El asiento de %1 no cuadra: la diferencia entre el debe y el haber es %2")
                                       .arg(k.documento, formatear_decimales(diferencia, 2)));

    const NumeroAsiento n = numerar_asiento(c, k.fecha);
    for (const SelloOrigen& s : k.sellos) {
        QVariantList v{n.numero};
        v += s.valores;
        const int filas = c.ejecutar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 AND %2 IS NULL").arg(s.tabla, s.columna, s.condicion), v);
        if (s.principal && filas == 0) return false;  // posted meanwhile: nothing of it is kept
    }

    EstadoMonedas& m = estado_monedas();
    m.mm_modulo = mm_modulo;
    m.mm_monto = k.mm_monto;
    m.mm_tipo_doc = k.mm_tipo_doc;
    m.mm_numero = k.mm_numero;
    m.mm_proveedor = k.mm_proveedor;
    m.mm_id_mov = k.mm_id_mov;
    m.mm_id_asiento = k.mm_id_asiento;
    m.mm_id = k.mm_id;

    EncabezadoAsiento e;
    e.id = n.id;
    e.numero = n.numero;
    e.dia = n.dia;
    e.fecha = k.fecha;
    e.descripcion = k.descripcion;
    e.modulo = k.modulo;
    insertar_encabezado_asiento(c, e);
    for (RenglonAsiento& r : k.renglones) {
        r.id_asiento = n.id;
        if (!r.fecha.isValid()) r.fecha = k.fecha;
        insertar_renglon_asiento(c, r);
    }
    for (const auto& [sql, valores] : k.sentencias) c.ejecutar(sql, valores);
    if (numero) *numero = n.numero;
    return true;
}

namespace {

FalloContable fallo(const FilaPendiente& f, const QString& paso, const QString& mensaje, const QString& sql = {}) {
    return {f.rotulo() + QLatin1Char(' ') + f.columna(2), paso, mensaje, sql};
}

// Runs one voucher; a refusal or error is turned into the failure of that row.
template <class F>
bool con_fallo(const FilaPendiente& f, ResultadoContabilizacion& r, F&& cuerpo) {
    try {
        cuerpo();
        return true;
    } catch (const ErrorContabilizacion& e) {
        r.fallos.push_back(fallo(f, QStringLiteral("asiento"), e.mensaje()));
    } catch (const ErrorBD& e) {
        r.fallos.push_back(fallo(f, QStringLiteral("base de datos"), e.mensaje(), e.sql()));
    }
    return false;
}

}  // namespace

ResultadoContabilizacion contabilizar_filas(Conexion& c, const QString& modulo, const std::vector<FilaPendiente>& filas,
                                            const PeriodoContable& p, const ProgresoContable& progreso) {
    ResultadoContabilizacion r;
    const FuenteContable* fuente = fuente_contable(modulo);
    if (!fuente) return r;
    const CacheCuentas cache;
    for (const PasoContable& paso : fuente->pasos) {
        std::vector<const FilaPendiente*> tomadas;
        for (const FilaPendiente& f : filas)
            if (paso.toma(f)) tomadas.push_back(&f);
        if (tomadas.empty()) continue;
        if (paso.transaccion_por_documento) {
            for (const FilaPendiente* f : tomadas) {
                if (progreso) progreso(*f);
                QString numero;
                bool escrito = false;
                const bool ok = con_fallo(*f, r, [&] {
                    escrito = unidad_de_trabajo(c, [&] {
                        numero.clear();
                        return escribir_comprobante(c, paso.armar(c, *f, p), fuente->mm_modulo, &numero);
                    });
                });
                if (!ok) break;
                if (escrito) r.numeros << numero;
                else ++r.ya_contabilizados;
            }
        } else {
            QStringList numeros;
            int ya = 0;
            const FilaPendiente* actual = nullptr;
            try {
                unidad_de_trabajo(c, [&] {
                    numeros.clear();
                    ya = 0;
                    for (const FilaPendiente* f : tomadas) {
                        actual = f;
                        if (progreso) progreso(*f);
                        QString numero;
                        if (escribir_comprobante(c, paso.armar(c, *f, p), fuente->mm_modulo, &numero)) numeros << numero;
                        else ++ya;
                    }
                });
                r.numeros += numeros;
                r.ya_contabilizados += ya;
            } catch (const ErrorContabilizacion& e) {
                r.fallos.push_back(fallo(*actual, QStringLiteral("asiento"), e.mensaje()));
            } catch (const ErrorBD& e) {
                if (!actual) throw;
                r.fallos.push_back(fallo(*actual, QStringLiteral("base de datos"), e.mensaje(), e.sql()));
            }
        }
    }
    return r;
}

ResultadoContabilizacion contabilizar_documento(Conexion& c, const QString& modulo, const QString& tipo,
                                                const QString& numero, const QString& proveedor) {
    ResultadoContabilizacion r;
    const FuenteContable* fuente = fuente_contable(modulo);
    if (!fuente) return r;
    // The document's month: its row in the list of that month.
    QDate fecha;
    Recordset rs;
    if (modulo == QLatin1String("Ventas")) {
        rs.abrir(c, QStringLiteral("SELECT fecha_emision FROM encventa WHERE tipo_doc = ? AND numero = ?"), {tipo, a_numero(numero)});
    } else if (modulo == QLatin1String("Compras")) {
        rs.abrir(c, QStringLiteral("SELECT fecha_declaracion FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                 {tipo, numero, proveedor});
    } else {
        return r;
    }
    if (rs.eof()) return r;
    fecha = rs.campo(0).toDate();
    if (!fecha.isValid()) fecha = rs.campo(0).toDateTime().date();
    PeriodoContable p{fecha.month(), fecha.year(), false};
    QStringList avisos;
    std::vector<FilaPendiente> elegidas;
    for (const FilaPendiente& f : listar_pendientes(c, modulo, p, avisos)) {
        if (f.retencion() || f.columna(0) != tipo || f.columna(1) != numero) continue;
        if (!proveedor.isEmpty() && f.columna(7) != proveedor) continue;
        elegidas.push_back(f);
    }
    return contabilizar_filas(c, modulo, elegidas, p);
}


bool existe_cuenta_plan(Conexion& c, const QString& cuenta) {
    if (cuenta.isEmpty()) return false;
    if (cuentas_vistas) {
        auto it = cuentas_vistas->constFind(cuenta);
        if (it != cuentas_vistas->constEnd()) return it.value();
    }
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = ?"), {cuenta});
    const bool existe = !rs.eof() && rs.campo(0).toInt() > 0;
    if (cuentas_vistas) cuentas_vistas->insert(cuenta, existe);
    return existe;
}

QString fecha_lista(const QDate& fecha) { return fecha.toString(QStringLiteral("dd/MM/yyyy")); }

QDate fecha_de(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = v.toString();
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    return d;
}

bool validar_ret(Conexion& c, const QString& cuenta, const QString& referencia, const QString& proveedor) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_documento = ? AND das_cc_asi = ?");
    QVariantList v{referencia, cuenta};
    if (!proveedor.isEmpty()) {
        sql += QStringLiteral(" AND das_codprov = ?");
        v << proveedor;
    }
    Recordset rs;
    rs.abrir(c, sql, v);
    return !rs.eof() && rs.campo(0).toInt() > 0;
}

namespace {

ResultadoContabilizacion paso_de(Conexion& c, const QString& modulo, std::size_t indice,
                                 const std::vector<FilaPendiente>& filas, const PeriodoContable& p) {
    const FuenteContable* f = fuente_contable(modulo);
    if (!f || indice >= f->pasos.size()) return {};
    std::vector<FilaPendiente> tomadas;
    for (const FilaPendiente& x : filas)
        if (f->pasos[indice].toma(x)) tomadas.push_back(x);
    // Only that step takes them: the other step's filter would refuse them anyway.
    return contabilizar_filas(c, modulo, tomadas, p);
}

}  // namespace

ResultadoContabilizacion contabilizar_retenciones_ventas_mes(Conexion& c, const std::vector<FilaPendiente>& filas,
                                                             const PeriodoContable& p) {
    return paso_de(c, QStringLiteral("Ventas"), 0, filas, p);
}
ResultadoContabilizacion contabilizar_ventas_mes(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p) {
    return paso_de(c, QStringLiteral("Ventas"), 1, filas, p);
}
ResultadoContabilizacion contabilizar_retenciones_compras_mes(Conexion& c, const std::vector<FilaPendiente>& filas,
                                                              const PeriodoContable& p) {
    return paso_de(c, QStringLiteral("Compras"), 0, filas, p);
}
ResultadoContabilizacion contabilizar_compras_mes(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p) {
    return paso_de(c, QStringLiteral("Compras"), 1, filas, p);
}

}  // namespace morvel
