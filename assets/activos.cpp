#include "assets/activos.h"

#include "core/numeros.h"

#include "accounting/diario.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/fotos.h"
#include "core/valores.h"

#include <QDateTime>

namespace morvel {

const QString kNoContabilizar = QStringLiteral("**no contabilizar**");

ErrorActivo::ErrorActivo(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}

namespace {

const QString kContabilizado = QStringLiteral("Registro no puede ser procesado, ya que se encuentra contabilizado");

QVariant fecha_hora(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// The instalments chosen by date, with their posting state.
std::vector<CuotaDepreciacion> cuotas_elegidas(Conexion& c, int grupo, const QString& codigo, const std::vector<QDate>& fechas) {
    std::vector<CuotaDepreciacion> r;
    for (const QDate& f : fechas) {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT afd_fecha, afd_monto, nro_asi FROM activo_fijo_dep WHERE afd_gaf = ? AND afd_art = ? "
                                "AND afd_fecha >= ? AND afd_fecha < ?"),
                 {grupo, codigo, f, f.addDays(1)});
        for (; !rs.eof(); rs.siguiente())
            r.push_back({rs.fecha(QStringLiteral("afd_fecha")), rs.doble(QStringLiteral("afd_monto")), rs.campo(QStringLiteral("nro_asi"))});
    }
    return r;
}

void cambiar_cuotas(Conexion& c, const QString& asignacion, const QVariant& valor, int grupo, const QString& codigo,
                    const std::vector<QDate>& fechas) {
    for (const QDate& f : fechas)
        c.ejecutar(QStringLiteral("UPDATE activo_fijo_dep SET ") + asignacion +
                       QStringLiteral(" = ? WHERE afd_gaf = ? AND afd_art = ? AND afd_fecha >= ? AND afd_fecha < ?"),
                   {valor, grupo, codigo, f, f.addDays(1)});
}

bool sin_asiento(const QVariant& v) { return v.isNull() || v.toString().isEmpty(); }

// (the instalment as its five-decimal column holds it on both back ends: the sums of a schedule
// then agree)
void insertar_cuotas(Conexion& c, int grupo, const QString& codigo, const std::vector<QDate>& fechas, double cuota) {
    const double monto = como_columna(cuota, 5);
    for (const QDate& f : fechas)
        c.ejecutar(QStringLiteral("INSERT INTO activo_fijo_dep (afd_gaf, afd_art, afd_fecha, afd_monto, nro_asi) VALUES (?, ?, ?, ?, NULL)"),
                   {grupo, codigo, fecha_hora(f), monto});
}

QString siete_digitos(int n) { return QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0')); }

// The next code, taken while the group's row is locked, so that two workstations saving in the
// same group never take the same one; a code already used in the group is skipped.
QString codigo_libre(Conexion& c, int grupo) {
    bloquear_fila(c, QStringLiteral("grupo_activo_fijo"), QStringLiteral("act_id"), grupo);
    int n = siguiente_codigo_activo_fijo();
    for (;; ++n) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT af_art FROM activo_fijo WHERE af_gaf = ? AND af_art = ?"), {grupo, siete_digitos(n)});
        if (rs.eof()) return siete_digitos(n);
    }
}

}  // namespace

// ---- groups

int guardar_grupo_activo(Conexion& c, int id, const QString& descripcion, const QString& debe, const QString& haber) {
    if (id != 0) {
        c.ejecutar(QStringLiteral("UPDATE grupo_activo_fijo SET act_Des = ?, act_debe = ?, act_haber = ? WHERE act_id = ?"),
                   {descripcion, debe, haber, id});
        return id;
    }
    c.ejecutar(QStringLiteral("INSERT INTO grupo_activo_fijo (act_Des, act_debe, act_haber) VALUES (?, ?, ?)"),
               {descripcion, debe, haber});
    return int(c.ultimo_id());
}

void eliminar_grupo_activo(Conexion& c, int id) {
    c.ejecutar(QStringLiteral("DELETE FROM grupo_activo_fijo WHERE act_id = ?"), {id});
}

// ---- schedule dates

int posicion_modalidad(const QString& periodo) {
    static const QStringList m = {QStringLiteral("Semanal"), QStringLiteral("Quincenal"), QStringLiteral("Mensual"),
                                  QStringLiteral("Anual")};
    return std::max(0, int(m.indexOf(periodo)));
}

std::vector<QDate> fechas_cuotas(const QDate& inicio, int cantidad, const QString& periodo, ReglaCuotas regla) {
    std::vector<QDate> r;
    if (!inicio.isValid()) return r;
    const int modo = regla == ReglaCuotas::Mensual ? 2 : posicion_modalidad(periodo);
    // A start on a month's last day (other than December's) stays on month ends.
    const bool fin_de_mes = regla == ReglaCuotas::Activo && modo == 2 && inicio.addDays(1).month() > inicio.month();
    QDate d = inicio;
    for (int i = 1; i <= cantidad; ++i) {
        if (i > 1) {
            if (fin_de_mes) {
                const QDate siguiente = QDate(d.year(), d.month(), 1).addMonths(1);
                d = QDate(siguiente.year(), siguiente.month(), siguiente.daysInMonth());
            } else {
                switch (modo) {
                case 0: d = d.addDays(7); break;
                case 1: d = d.addDays(14); break;
                case 2: d = d.addMonths(1); break;
                default: d = d.addYears(1); break;
                }
            }
        }
        r.push_back(d);
    }
    return r;
}

std::vector<QDate> fechas_meses_adicionales(int anio, int mes_inicial, int mes_final, int dia) {
    std::vector<QDate> r;
    if (mes_inicial > mes_final || anio < 1) return r;
    // Day 31 of April is 1 May: the days beyond the month's end run on.
    QDate d = QDate(anio, 1, 1).addMonths(mes_inicial - 1).addDays(std::max(1, dia) - 1);
    for (int m = mes_inicial; m <= mes_final; ++m) {
        r.push_back(d);
        d = d.addMonths(1);
    }
    return r;
}

// ---- assets

int cuotas_contabilizadas(Conexion& c, int grupo, const QString& codigo) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT COUNT(*) AS n FROM activo_fijo_dep WHERE afd_gaf = ? AND afd_art = ? AND nro_asi IS NOT NULL"),
             {grupo, codigo});
    return rs.eof() ? 0 : rs.entero(QStringLiteral("n"));
}

QString proponer_codigo_activo() { return siete_digitos(siguiente_codigo_activo_fijo()); }

ResultadoGuardarActivo guardar_activo_fijo(Conexion& c, const ActivoFijo& a, bool nuevo, const QString& foto) {
    // the instalment is the amount divided by the quantity: 0 fails the division; a negative
    // count saves the asset without a schedule
    if (a.cantidad == 0) throw ErrorBD(texto_division_por_cero());
    const double cuota = a.monto / a.cantidad;
    const std::vector<QDate> fechas = fechas_cuotas(a.fecha, a.cantidad, a.periodo, ReglaCuotas::Activo);
    const QVariantList valores = {a.descripcion, fecha_hora(a.fecha), a.monto, a.cantidad, a.periodo, a.debe, a.haber,
                                  fecha_hora(a.adquirido), a.centro_costo, a.grupo, a.codigo};
    return unidad_de_trabajo(c, [&] {
        auto guardar_foto = [&] {
            if (!foto.isEmpty())
                guardar_foto_registro(foto, QStringLiteral("activo_fijo"), QStringLiteral("af_gaf = ? AND af_art = ?"),
                                      {a.grupo, a.codigo});
        };
        if (nuevo) {
            c.ejecutar(QStringLiteral("INSERT INTO activo_fijo (af_des, af_fecha, af_monto, af_cantidad, af_periodo, af_debe, "
                                      "af_haber, af_adqui, af_cc, af_gaf, af_art, foto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
                       valores);
        } else {
            if (cuotas_contabilizadas(c, a.grupo, a.codigo) > 0) {
                guardar_foto();
                return ResultadoGuardarActivo::Contabilizado;
            }
            c.ejecutar(QStringLiteral("UPDATE activo_fijo SET af_des = ?, af_fecha = ?, af_monto = ?, af_cantidad = ?, af_periodo = ?, "
                                      "af_debe = ?, af_haber = ?, af_adqui = ?, af_cc = ? WHERE af_gaf = ? AND af_art = ?"),
                       valores);
            c.ejecutar(QStringLiteral("DELETE FROM activo_fijo_dep WHERE afd_gaf = ? AND afd_art = ?"), {a.grupo, a.codigo});
        }
        guardar_foto();
        insertar_cuotas(c, a.grupo, a.codigo, fechas, cuota);
        return ResultadoGuardarActivo::Guardado;
    });
}

void eliminar_activo_fijo(Conexion& c, int grupo, const QString& codigo) {
    // the instalments go with the asset, posted ones too
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM activo_fijo_dep WHERE afd_gaf = ? AND afd_art = ?"), {grupo, codigo});
        c.ejecutar(QStringLiteral("DELETE FROM activo_fijo WHERE af_gaf = ? AND af_art = ?"), {grupo, codigo});
    });
}

std::vector<CuotaDepreciacion> leer_cuotas(Conexion& c, int grupo, const QString& codigo) {
    std::vector<CuotaDepreciacion> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT afd_fecha, afd_monto, nro_asi FROM activo_fijo_dep WHERE afd_gaf = ? AND afd_art = ? ORDER BY afd_fecha"),
             {grupo, codigo});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.fecha(QStringLiteral("afd_fecha")), rs.doble(QStringLiteral("afd_monto")), rs.campo(QStringLiteral("nro_asi"))});
    return r;
}

// ---- corrections

void marcar_no_contabilizar(Conexion& c, int grupo, const QString& codigo, const std::vector<QDate>& fechas) {
    unidad_de_trabajo(c, [&] {
        for (const CuotaDepreciacion& q : cuotas_elegidas(c, grupo, codigo, fechas))
            if (!sin_asiento(q.nro_asi)) throw ErrorActivo(kContabilizado);
        cambiar_cuotas(c, QStringLiteral("nro_asi"), kNoContabilizar, grupo, codigo, fechas);
    });
}

void marcar_disponibles(Conexion& c, int grupo, const QString& codigo, const std::vector<QDate>& fechas) {
    unidad_de_trabajo(c, [&] {
        for (const CuotaDepreciacion& q : cuotas_elegidas(c, grupo, codigo, fechas))
            if (q.nro_asi.toString() != kNoContabilizar) throw ErrorActivo(kContabilizado);
        cambiar_cuotas(c, QStringLiteral("nro_asi"), QVariant(QMetaType(QMetaType::QString)), grupo, codigo, fechas);
    });
}

void eliminar_cuotas(Conexion& c, int grupo, const QString& codigo, const std::vector<QDate>& fechas) {
    // whatever their posting state
    unidad_de_trabajo(c, [&] {
        for (const QDate& f : fechas)
            c.ejecutar(QStringLiteral("DELETE FROM activo_fijo_dep WHERE afd_gaf = ? AND afd_art = ? AND afd_fecha >= ? AND afd_fecha < ?"),
                       {grupo, codigo, f, f.addDays(1)});
    });
}

void modificar_monto_cuotas(Conexion& c, int grupo, const QString& codigo, const std::vector<QDate>& fechas, double monto) {
    unidad_de_trabajo(c, [&] { cambiar_cuotas(c, QStringLiteral("afd_monto"), monto, grupo, codigo, fechas); });
}

int agregar_meses_adicionales(Conexion& c, int grupo, const QString& codigo, int anio, int mes_inicial, int mes_final, int dia,
                              double monto) {
    const std::vector<QDate> fechas = fechas_meses_adicionales(anio, mes_inicial, mes_final, dia);
    unidad_de_trabajo(c, [&] { insertar_cuotas(c, grupo, codigo, fechas, monto); });
    return int(fechas.size());
}

// ---- an asset from a payment commitment

ActivoGenerado generar_activo_fijo(Conexion& c, const GeneracionActivo& g) {
    if (g.meses <= 0) throw ErrorActivo(QStringLiteral("La cantidad debe ser mayor que cero"));
    if (g.asiento_inicial && !g.fecha_asiento.isValid()) throw ErrorActivo(texto_tipos_no_coinciden());
    const double cuota = g.total / g.meses;
    const std::vector<QDate> fechas = fechas_cuotas(g.fecha, g.meses, QStringLiteral("Mensual"), ReglaCuotas::Mensual);
    const QString periodo = QString::number(g.fecha.month()) + QStringLiteral(" / ") + QString::number(g.fecha.year());
    return unidad_de_trabajo(c, [&] {
        ActivoGenerado r;
        if (g.asiento_inicial) {
            EncabezadoAsiento e;
            e.fecha = g.fecha_asiento;
            e.descripcion = (QStringLiteral("Asiento Inicial Polizas ") + periodo).toUpper();
            e.modulo = QStringLiteral("Depreciación");
            std::vector<RenglonAsiento> lineas;
            auto linea = [&](const QString& cuenta, double debe, double haber) {
                RenglonAsiento x;
                x.cuenta = cuenta;
                x.descripcion = g.descripcion + QLatin1Char(' ') + periodo;
                x.debe = debe;
                x.haber = haber;
                x.fecha = g.fecha_asiento;
                lineas.push_back(x);
            };
            if (std::abs(g.precio) > 0) linea(g.haber, std::abs(g.precio), 0);
            if (std::abs(g.gasto) > 0) linea(g.haber, std::abs(g.gasto), 0);
            if (std::abs(g.total) > 0) linea(g.debe, 0, std::abs(g.total));
            // the header is written even when every amount is 0 and no line goes with it
            const NumeroAsiento n = escribir_asiento(c, e, lineas);
            r.asiento_id = n.id;
            r.asiento_numero = n.numero;
        }
        const QString t = g.codigo.trimmed();
        r.codigo = (t.isEmpty() || t == QStringLiteral("(Nuevo)")) ? codigo_libre(c, g.grupo) : t;
        c.ejecutar(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, af_monto, af_fecha, af_cantidad, af_periodo, "
                                  "af_debe, af_haber, af_adqui, foto) VALUES (?, ?, ?, ?, ?, ?, 'Mensual', ?, ?, ?, '')"),
                   {g.grupo, r.codigo, g.descripcion, g.total, fecha_hora(g.fecha), g.meses, g.debe, g.haber, fecha_hora(g.fecha)});
        insertar_cuotas(c, g.grupo, r.codigo, fechas, cuota);
        return r;
    });
}

}  // namespace morvel
