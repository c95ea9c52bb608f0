#include "reports/contabilidad/movimientos_efectivo.h"

#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/bancos.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"
#include "reports/contabilidad/sumas_contables.h"

#include <QPalette>

#include <map>
#include <vector>

namespace morvel {

namespace {

const QString kFormato = QStringLiteral("#,##0.00");

// FROM and WHERE of the receipts (ren_cxc "l." of enc_cxc "e.") or payments (ren_cxp of
// enc_cxp) of the period, with their bank account "b." (the chosen one, or any that is no cash
// box), their counter account "p." when `plan`, and their stored rate "m." with a currency.
QString origen_movimientos(bool ingreso, const QDate& desde, const QDate& hasta, const QString& banco, int moneda, bool plan,
                           QVariantList& v) {
    QString s = ingreso ? QStringLiteral(" FROM ren_cxc l INNER JOIN enc_cxc e ON e.id_mov = l.id_mov")
                        : QStringLiteral(" FROM ren_cxp l INNER JOIN enc_cxp e ON e.id_mov = l.id_mov");
    s += QStringLiteral(" INNER JOIN cuentas_bancarias b ON b.codigo = e.banco");
    if (plan) s += QStringLiteral(" INNER JOIN plan_cuentas p ON p.codigo = l.cc_mov");
    if (moneda != 0) {
        s += QStringLiteral(" INNER JOIN multimonedas m ON m.id_mov = e.id_mov AND m.modulo = ? AND m.mm_con = ?");
        v << (ingreso ? QStringLiteral("Ingresos") : QStringLiteral("Egresos")) << moneda;
    }
    s += QStringLiteral(" WHERE e.fecha >= ? AND e.fecha < ?");
    v << desde << hasta.addDays(1);
    if (!banco.isEmpty()) {
        s += QStringLiteral(" AND e.banco = ?");
        v << banco;
    } else {
        s += QStringLiteral(" AND b.caja = 0");
    }
    return s;
}

// Counter accounts that no ordinary cash-flow line covers (itself or through an account above it).
const QString kNoCubierta = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM plan_cuentas a INNER JOIN flujo_efectivo f ON f.fe_id = a.id_fe "
    "WHERE COALESCE(f.fe_transf, 0) = 0 AND l.cc_mov LIKE CONCAT(TRIM(a.codigo), '%'))");

struct LineaFlujo {
    int id = 0;
    QString descripcion;
    int inverso = 0;
    int transf = 0;
};

struct CuentaLinea {
    QString codigo, descripcion;
    bool movimiento = false;
};

class Constructor {
public:
    Constructor(Conexion& c, Hoja& h, const OpcionesEfectivo& o, const std::function<bool()>& avanzar, const PasoReporte& paso)
        : c_(c), h_(h), o_(o), avanzar_(avanzar), paso_(paso) {}

    QList<TotalLineaEfectivo> construir() {
        dimensionar_hoja_reporte(h_, 0, 6);
        dimensionar_hoja_reporte(h_, 5, 6);
        h_.set_filas_fijas(5);
        preparar_encabezado_reporte(h_, QStringLiteral("Movimientos de Efectivo Desde el ") + fecha_dma(o_.desde) + QStringLiteral(" Al ") +
                                            fecha_dma(o_.hasta),
                                    1, false, 1, 1, 2, 3, false, 2);
        h_.set_filas(6);
        const double anchos[] = {5, 20, 50, 20};
        for (int col = 1; col <= 4; ++col) h_.set_ancho_columna(col, anchos[col - 1]);
        fila_ = 6;
        double inicial = 0;
        if (!anunciar_paso(paso_, QStringLiteral("Calculando Saldo Inicial..."))) return totales_;
        if (o_.administrativo) {
            const QDate primera = primera_fecha_movimiento(c_, o_.banco, o_.desde);
            inicial = debe_haber_admin(c_, QString(), true, primera, o_.desde.addDays(-1), o_.banco, 0, o_.moneda);
        } else {
            inicial = saldo_cuentas_banco_caja(o_.desde, 0, o_.banco, o_.moneda);
        }
        if (!anunciar_paso(paso_, QStringLiteral("Procesando Información..."))) return totales_;
        leer_configuracion();
        for (const LineaFlujo& l : lineas_) {
            titulo(l.descripcion, false);
            total_linea_ = 0;
            if (o_.administrativo && (l.transf == 1 || l.transf == 2)) {
                // Every line of a direction lists the movements no ordinary line covers.
                if (o_.resumido) grupos_resumidos(l.transf == 1);
                else grupos_detallados(l.transf == 1);
            } else {
                cuentas_linea(l);
                if (!o_.administrativo && (l.transf == 1 || l.transf == 2)) transferencias(l.transf);
            }
            subtotal(l.descripcion, total_linea_);
            totales_.append({l.descripcion, total_linea_});
            ++fila_;
            if (avanzar_ && !avanzar_()) return totales_;
        }
        ++fila_;
        saldos(inicial);
        bloquear_hoja_reporte(h_);
        return totales_;
    }

private:
    void leer_configuracion() {
        Recordset rs;
        rs.abrir(c_, QStringLiteral("SELECT fe_id, fe_descripcion, fe_monto_inverso, fe_transf FROM flujo_efectivo ORDER BY fe_id"));
        for (; !rs.eof(); rs.siguiente())
            lineas_.push_back({rs.entero(QStringLiteral("fe_id")), rs.texto(QStringLiteral("fe_descripcion")),
                               rs.entero(QStringLiteral("fe_monto_inverso")), rs.entero(QStringLiteral("fe_transf"))});
        Recordset ct;
        ct.abrir(c_, QStringLiteral("SELECT codigo, descripcion, movimiento, id_fe FROM plan_cuentas WHERE id_fe IS NOT NULL ORDER BY codigo"));
        for (; !ct.eof(); ct.siguiente()) {
            const CuentaLinea k{ct.texto(QStringLiteral("codigo")).trimmed(), ct.texto(QStringLiteral("descripcion")),
                                ct.entero(QStringLiteral("movimiento")) != 0};
            enlazadas_[ct.entero(QStringLiteral("id_fe"))].push_back(k);
        }
        if (!o_.resumido) plan_ = leer_plan_cuentas(c_);
        if (!o_.administrativo) {
            // The journal's figures of the period, read once for every linked account.
            FiltroSumas f;
            f.desde = o_.desde;
            f.hasta = o_.hasta;
            f.cierre = true;
            f.reajuste = false;
            f.banco = o_.banco;
            f.anterior = false;  // the statement shows the period's movements only
            if (o_.moneda != 0) {
                f.conversion.modo = ConversionContable::Modo::Tasas;
                f.conversion.moneda = o_.moneda;
            }
            diario_ = SumasContables(c_, f);
        }
    }

    // The movement accounts whose code begins with the linked account's, the account itself
    // when it takes movements; each linked account lists its own, whatever else is linked.
    std::vector<const CuentaPlan*> cuentas_bajo(const QString& enlazada) const {
        std::vector<const CuentaPlan*> r;
        for (const CuentaPlan& p : plan_)
            if (p.movimiento && p.codigo.startsWith(enlazada)) r.push_back(&p);
        return r;
    }

    void cuentas_linea(const LineaFlujo& l) {
        const auto i = enlazadas_.find(l.id);
        if (i == enlazadas_.end()) return;
        for (const CuentaLinea& k : i->second) {
            if (o_.resumido) {
                const double m = o_.administrativo ? debe_haber_admin(c_, k.codigo, k.movimiento, o_.desde, o_.hasta, o_.banco, l.inverso, o_.moneda)
                                                   : monto_diario(k.codigo, k.movimiento, l.inverso);
                total_linea_ += m;
                if (m != 0) concepto(k.codigo, k.descripcion, m);
                continue;
            }
            for (const CuentaPlan* p : cuentas_bajo(k.codigo)) {
                if (o_.administrativo) {
                    for (int lado : {1, 2}) {
                        const double m = debe_haber_admin(c_, p->codigo, true, o_.desde, o_.hasta, o_.banco, lado, o_.moneda);
                        total_linea_ += m;
                        if (m != 0) concepto(p->codigo, p->descripcion, m);
                    }
                } else {
                    const double m = monto_diario(p->codigo, true, l.inverso);
                    total_linea_ += m;
                    if (m != 0) concepto(p->codigo, p->descripcion, m);
                }
            }
        }
    }

    // Credits minus debits of the journal lines of the period (closing entries in, readjustment
    // entries out) of the chosen bank account; side 1 the debits only, 2 the credits only.
    double monto_diario(const QString& codigo, bool exacta, int lado) const {
        if (lado < 0 || lado > 2) return 0;
        const SumaCuenta s = exacta ? diario_.exacta(codigo) : diario_.prefijo(codigo);
        const double debe = lado != 2 ? cero_si_redondea(s.debe) : 0;
        const double haber = lado != 1 ? cero_si_redondea(s.haber) : 0;
        // the difference as it stands, at the amounts' five decimals (no residue of the
        // subtraction's last bits): a net below half a cent still has its row
        return redondear(haber - debe, 5);
    }

    void transferencias(int direccion) {
        if (o_.resumido) {
            const double m = total_transferencia(c_, o_.desde, o_.hasta, o_.banco, direccion, o_.moneda);
            total_linea_ += m;
            if (m != 0)
                concepto(o_.banco, direccion == 1 ? QStringLiteral("Transferencias Ingresos") : QStringLiteral("Transferencias Egresos"), m);
            return;
        }
        // One row per ledger account of the counterpart bank accounts.
        QVariantList v;
        const bool entrada = direccion == 1;
        QString sql = QStringLiteral("SELECT b.cc_banco AS cuenta, SUM(%1) AS total").arg(monto_convertido_sql(QStringLiteral("l.monto"), o_.moneda != 0));
        sql += entrada ? QStringLiteral(" FROM ren_cxp l INNER JOIN enc_cxp e ON e.id_mov = l.id_mov")
                       : QStringLiteral(" FROM ren_cxc l INNER JOIN enc_cxc e ON e.id_mov = l.id_mov");
        sql += QStringLiteral(" INNER JOIN cuentas_bancarias b ON b.codigo = e.banco");
        if (o_.moneda != 0) {
            sql += QStringLiteral(" INNER JOIN multimonedas m ON m.id_mov = e.id_mov AND m.modulo = ? AND m.mm_con = ?");
            v << (entrada ? QStringLiteral("Egresos") : QStringLiteral("Ingresos")) << o_.moneda;
        }
        sql += QStringLiteral(" WHERE e.fecha >= ? AND e.fecha < ?");
        v << o_.desde << o_.hasta.addDays(1);
        const QString columna = entrada ? QStringLiteral("e.banco_ing") : QStringLiteral("e.banco_egr");
        if (!o_.banco.isEmpty()) {
            sql += QStringLiteral(" AND %1 = ?").arg(columna);
            v << o_.banco;
        } else {
            sql += QStringLiteral(" AND COALESCE(%1, '') <> '' AND b.caja = 0").arg(columna);
        }
        sql += QStringLiteral(" GROUP BY b.cc_banco ORDER BY b.cc_banco");
        Recordset rs;
        rs.abrir(c_, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            const double total = rs.doble(QStringLiteral("total"));
            const double m = entrada ? total : -total;
            total_linea_ += m;
            if (m == 0) continue;
            const QString cuenta = rs.texto(QStringLiteral("cuenta")).trimmed();
            concepto(cuenta, QStringLiteral("Transferencia - ") + buscar_descripcion_cuenta_contable(cuenta), m);
        }
    }

    QString nombre_concepto(int id) const {
        Recordset rs;
        rs.abrir(c_, QStringLiteral("SELECT cla_des FROM clasificacion WHERE cla_id = ?"), {id});
        const QString n = rs.eof() ? QString() : rs.texto(QStringLiteral("cla_des")).trimmed();
        return n.isEmpty() ? QStringLiteral("SIN CONCEPTOS") : n;
    }

    // The sum of a group of uncovered movements: Null when every line's amount is, so that such
    // a group writes nothing.
    QString suma_grupo_sql() const {
        const QString monto = QStringLiteral("l.monto");
        return QStringLiteral("SUM(%1) AS total").arg(o_.moneda != 0 ? monto_por_tasa_sql(monto) : monto);
    }

    // The receipts (or payments, negated) whose counter account no ordinary line covers, one
    // row per counter account or per concept.
    void grupos_resumidos(bool ingreso) {
        QVariantList v;
        const QString total = suma_grupo_sql();
        QString sql = o_.conceptos ? QStringLiteral("SELECT COALESCE(p.dpto, 0) AS concepto, ") + total
                                   : QStringLiteral("SELECT l.cc_mov AS cuenta, p.descripcion, ") + total;
        sql += origen_movimientos(ingreso, o_.desde, o_.hasta, o_.banco, o_.moneda, true, v) + kNoCubierta;
        sql += o_.conceptos ? QStringLiteral(" GROUP BY COALESCE(p.dpto, 0) ORDER BY 1") : QStringLiteral(" GROUP BY l.cc_mov, p.descripcion ORDER BY l.cc_mov");
        Recordset rs;
        rs.abrir(c_, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            if (rs.campo(QStringLiteral("total")).isNull()) continue;
            const double m = ingreso ? rs.doble(QStringLiteral("total")) : -rs.doble(QStringLiteral("total"));
            total_linea_ += m;
            if (o_.conceptos) concepto(QString(), nombre_concepto(rs.entero(QStringLiteral("concepto"))), m);
            else concepto(rs.texto(QStringLiteral("cuenta")).trimmed(), rs.texto(QStringLiteral("descripcion")), m);
        }
    }

    // The same movements one row per counter account and date, or per counter account under a
    // title and a subtotal for each concept.
    void grupos_detallados(bool ingreso) {
        QVariantList v;
        QString sql = QStringLiteral("SELECT l.cc_mov AS cuenta, p.descripcion, COALESCE(p.dpto, 0) AS concepto, ") + suma_grupo_sql();
        sql += origen_movimientos(ingreso, o_.desde, o_.hasta, o_.banco, o_.moneda, true, v) + kNoCubierta;
        sql += o_.conceptos ? QStringLiteral(" GROUP BY l.cc_mov, p.descripcion, COALESCE(p.dpto, 0) ORDER BY 3, 1")
                            : QStringLiteral(" GROUP BY l.cc_mov, p.descripcion, e.fecha, p.dpto ORDER BY l.cc_mov, e.fecha");
        Recordset rs;
        rs.abrir(c_, sql, v);
        int ultimo = -1;
        QString nombre;
        double subtotal_concepto = 0;
        for (; !rs.eof(); rs.siguiente()) {
            if (rs.campo(QStringLiteral("total")).isNull()) continue;
            const double m = ingreso ? rs.doble(QStringLiteral("total")) : -rs.doble(QStringLiteral("total"));
            total_linea_ += m;
            if (o_.conceptos) {
                const int id = rs.entero(QStringLiteral("concepto"));
                if (id != ultimo) {
                    if (ultimo != -1) {
                        subtotal(nombre, subtotal_concepto);
                        ++fila_;
                        subtotal_concepto = 0;
                    }
                    nombre = nombre_concepto(id);
                    titulo(nombre, ultimo == -1);
                    ultimo = id;
                }
            }
            concepto(rs.texto(QStringLiteral("cuenta")).trimmed(), rs.texto(QStringLiteral("descripcion")), m);
            subtotal_concepto += m;
        }
        if (o_.conceptos && ultimo != -1) {
            subtotal(nombre, subtotal_concepto);
            ++fila_;
        }
    }

    void titulo(const QString& texto, bool borde) {
        h_.set_filas(fila_);
        h_.escribir_texto(2, fila_, texto);
        h_.unir(2, fila_, 4, 1);
        h_.modificar_estilo(2, fila_, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QPalette().color(QPalette::Midlight);
        });
        if (borde)
            h_.modificar_estilo(Rango{2, fila_, 4, fila_}, [](EstiloCelda& e) {
                e.arriba.estilo = EstiloBorde::Fino;
                e.arriba.color = Qt::white;
            });
        ++fila_;
    }

    // A line's (or a concept's) total row at the current row; the caller advances.
    void subtotal(const QString& texto, double monto) {
        h_.set_filas(fila_);
        h_.escribir_texto(2, fila_, texto);
        h_.unir(2, fila_, 2, 1);
        h_.modificar_estilo(2, fila_, [](EstiloCelda& e) {
            e.negrita = true;
            e.subrayado = true;
            e.alineacion_h = AlineacionH::Derecha;
        });
        h_.escribir_numero(6, fila_, monto);
        h_.modificar_estilo(6, fila_, [](EstiloCelda& e) {
            e.formato = kFormato;
            e.negrita = true;
        });
    }

    void concepto(const QString& codigo, const QString& descripcion, double monto) {
        h_.set_filas(fila_);
        h_.escribir_texto(2, fila_, codigo + QStringLiteral(" - ") + descripcion);
        h_.escribir_numero(4, fila_, monto);
        h_.set_formato(4, fila_, kFormato);
        ++fila_;
    }

    void saldos(double inicial) {
        auto renglon = [&](const QString& etiqueta, double monto) {
            h_.set_filas(fila_);
            h_.escribir_texto(3, fila_, etiqueta);
            h_.modificar_estilo(3, fila_, [](EstiloCelda& e) { e.negrita = true; });
            h_.escribir_numero(6, fila_, monto);
            h_.modificar_estilo(6, fila_, [](EstiloCelda& e) {
                e.formato = kFormato;
                e.negrita = true;
            });
        };
        const QColor claro = QPalette().color(QPalette::Midlight);
        renglon(QStringLiteral("SALDO INICIAL (BANCOS Y CAJAS) ") + o_.simbolo + QLatin1Char(':'), inicial);
        h_.modificar_estilo(Rango{3, fila_, 4, fila_}, [&](EstiloCelda& e) {
            e.arriba.estilo = EstiloBorde::Fino;
            e.arriba.color = claro;
        });
        double saldo = inicial;
        for (const TotalLineaEfectivo& t : totales_) {
            ++fila_;
            renglon(t.texto + QLatin1Char(' ') + o_.simbolo, t.monto);
            saldo += t.monto;
        }
        ++fila_;
        renglon(QStringLiteral("SALDO FINAL (BANCOS Y CAJAS) ") + o_.simbolo + QLatin1Char(':'), saldo);
        h_.modificar_estilo(Rango{3, fila_, 4, fila_}, [&](EstiloCelda& e) {
            e.abajo.estilo = EstiloBorde::Fino;
            e.abajo.color = claro;
        });
        ++fila_;
        h_.set_filas(fila_);
    }

    Conexion& c_;
    Hoja& h_;
    const OpcionesEfectivo& o_;
    std::function<bool()> avanzar_;
    PasoReporte paso_;
    int fila_ = 6;
    double total_linea_ = 0;
    QList<TotalLineaEfectivo> totales_;
    std::vector<LineaFlujo> lineas_;
    std::map<int, std::vector<CuentaLinea>> enlazadas_;
    std::vector<CuentaPlan> plan_;
    SumasContables diario_;
};

}  // namespace

QDate primera_fecha_movimiento(Conexion& c, const QString& cuenta, const QDate& fecha) {
    // Each table's first date, or the given date for a table without movements; the earlier.
    QDate r;
    for (const char* tabla : {"enc_cxp", "enc_cxc"}) {
        QString sql = QStringLiteral("SELECT MIN(fecha) AS f FROM %1").arg(QLatin1String(tabla));
        QVariantList v;
        if (!cuenta.isEmpty()) {
            sql += QStringLiteral(" WHERE banco = ?");
            v << cuenta;
        }
        Recordset rs;
        rs.abrir(c, sql, v);
        QDate d = rs.eof() ? QDate() : rs.fecha(QStringLiteral("f"));
        if (!d.isValid()) d = fecha;
        if (!r.isValid() || d < r) r = d;
    }
    return r;
}

double total_transferencia(Conexion& c, const QDate& desde, const QDate& hasta, const QString& cuenta, int direccion, int moneda) {
    if (direccion != 1 && direccion != 2) return 0;
    const bool entrada = direccion == 1;
    QVariantList v;
    QString sql = QStringLiteral("SELECT SUM(%1) AS total").arg(monto_convertido_sql(QStringLiteral("l.monto"), moneda != 0));
    sql += entrada ? QStringLiteral(" FROM ren_cxp l INNER JOIN enc_cxp e ON e.id_mov = l.id_mov")
                   : QStringLiteral(" FROM ren_cxc l INNER JOIN enc_cxc e ON e.id_mov = l.id_mov");
    sql += QStringLiteral(" INNER JOIN cuentas_bancarias b ON b.codigo = e.banco");
    if (moneda != 0) {
        sql += QStringLiteral(" INNER JOIN multimonedas m ON m.id_mov = e.id_mov AND m.modulo = ? AND m.mm_con = ?");
        v << (entrada ? QStringLiteral("Egresos") : QStringLiteral("Ingresos")) << moneda;
    }
    sql += QStringLiteral(" WHERE e.fecha >= ? AND e.fecha < ?");
    v << desde << hasta.addDays(1);
    const QString columna = entrada ? QStringLiteral("e.banco_ing") : QStringLiteral("e.banco_egr");
    if (!cuenta.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(columna);
        v << cuenta;
    } else {
        sql += QStringLiteral(" AND COALESCE(%1, '') <> '' AND b.caja = 0").arg(columna);
    }
    Recordset rs;
    rs.abrir(c, sql, v);
    const double t = rs.eof() ? 0 : rs.doble(QStringLiteral("total"));
    return entrada ? t : -t;
}

double debe_haber_admin(Conexion& c, const QString& cuenta, bool movimiento, const QDate& desde, const QDate& hasta,
                        const QString& banco, int lado, int moneda) {
    double ingreso = 0, egreso = 0;
    for (const bool es_ingreso : {false, true}) {
        if (es_ingreso ? (lado != 0 && lado != 2) : (lado != 0 && lado != 1)) continue;
        QVariantList v;
        QString sql = QStringLiteral("SELECT SUM(%1) AS total").arg(monto_convertido_sql(QStringLiteral("l.monto"), moneda != 0)) +
                      origen_movimientos(es_ingreso, desde, hasta, banco, moneda, false, v);
        const QString k = cuenta.trimmed();
        if (!k.isEmpty()) {
            if (movimiento) {
                sql += QStringLiteral(" AND l.cc_mov = ?");
                v << k;
            } else {
                sql += QStringLiteral(" AND ") + condicion_like(QStringLiteral("l.cc_mov"));
                v << patron_comienza_con(k);
            }
        }
        Recordset rs;
        rs.abrir(c, sql, v);
        (es_ingreso ? ingreso : egreso) = rs.eof() ? 0 : rs.doble(QStringLiteral("total"));
    }
    // at the amounts' five decimals, a net below half a cent kept
    return redondear(ingreso - egreso, 5);
}

QList<TotalLineaEfectivo> generar_movimientos_efectivo(Conexion& c, Hoja& h, const OpcionesEfectivo& o, const std::function<bool()>& avanzar,
                                                       const PasoReporte& paso) {
    return Constructor(c, h, o, avanzar, paso).construir();
}

}  // namespace morvel
