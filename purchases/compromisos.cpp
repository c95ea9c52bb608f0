#include "purchases/compromisos.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/fechas.h"
#include "core/lectura_importacion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <cmath>
#include <stdexcept>

namespace morvel {

double interes_cuota_nivelada(double r, int i, int n, double pv) {
    if (r == 0 || n <= 0) return 0;
    const double cuota = pv * r / (1.0 - std::pow(1.0 + r, -n));
    // balance after i - 1 instalments
    const double k = std::pow(1.0 + r, i - 1);
    const double saldo = pv * k - cuota * (k - 1.0) / r;
    return saldo * r;
}

CifrasCuotaFija calcular_cuota_fija(double precio, double inicial, int meses, double tasa_anual) {
    CifrasCuotaFija c;
    const double financiado = precio - inicial;
    c.total_intereses = total_intereses_prestamo(tasa_anual, meses, financiado);
    c.total_financiado = c.total_intereses + financiado;
    c.sin_pago = meses == 0;
    c.pago = meses > 0 ? c.total_financiado / meses : 0;
    return c;
}

std::vector<CuotaCompromiso> generar_tabla_cuota_fija(double precio, double inicial, double pago, int meses, double tasa_anual,
                                                      const QDate& primera) {
    std::vector<CuotaCompromiso> t;
    const double m = redondear(pago, 2);
    double s = redondear(meses * pago, 2);
    if (inicial > 0) {
        CuotaCompromiso c;
        c.fecha = primera;
        c.capital = redondear(inicial, 2);
        t.push_back(c);
    }
    for (int i = 1; i <= meses; ++i) {
        CuotaCompromiso c;
        c.fecha = primera.addMonths(i - 1);
        c.interes = redondear(interes_cuota_nivelada(tasa_anual / 100 / 12, i, meses, precio), 2);
        c.capital = redondear(pago - c.interes, 2);
        c.total = m;
        s = redondear(s - m, 2);
        c.saldo = s;
        t.push_back(c);
    }
    return t;
}

double cuota_capital_fijo(double precio, int meses, int meses_interes) {
    const int divisor = meses > 0 ? meses - meses_interes : 1;
    if (divisor == 0) throw std::runtime_error(texto_division_por_cero().toStdString());
    return redondear(precio / divisor, 2);
}

std::vector<CuotaCompromiso> generar_tabla_capital_fijo(double precio, int meses, double tasa_anual, int meses_interes,
                                                        double monto_interes, const QDate& primera) {
    std::vector<CuotaCompromiso> t;
    double b = precio;
    QDate fecha = primera;
    auto siguiente_fecha = [&] {
        const QDate f = fecha;
        fecha = fecha.addMonths(1);
        return f;
    };
    for (int j = 1; j <= meses_interes; ++j) {
        CuotaCompromiso c;
        c.fecha = siguiente_fecha();
        c.interes = redondear(monto_interes, 2);
        c.total = c.interes;
        c.saldo = b;
        t.push_back(c);
    }
    const int divisor = meses - meses_interes;
    if (divisor == 0) throw std::runtime_error(texto_division_por_cero().toStdString());
    const double parte = redondear(b / divisor, 2);
    for (int j = meses_interes + 1; j <= meses; ++j) {
        CuotaCompromiso c;
        c.fecha = siguiente_fecha();
        c.interes = redondear(tasa_anual / 100 * b * 30 / 360, 2);
        c.capital = parte;
        b = redondear(b - parte, 2);
        if (b < 0) {
            c.capital = redondear(parte + b, 2);
            b = 0;
        }
        c.total = redondear(c.interes + c.capital, 2);
        c.saldo = b;
        t.push_back(c);
    }
    return t;
}

std::vector<CuotaCompromiso> llenar_lista_personalizadas(int com_id, double total_financiado) {
    std::vector<CuotaCompromiso> t;
    double b = total_financiado;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ren_id, ren_fecha, ren_capital, ren_interes FROM ren_compromiso WHERE ren_com = ? "
                            "ORDER BY ren_fecha, ren_id"),
             {com_id});
    for (; !rs.eof(); rs.siguiente()) {
        CuotaCompromiso c;
        c.fecha = rs.fecha(QStringLiteral("ren_fecha"));
        c.capital = redondear(rs.doble(QStringLiteral("ren_capital")), 2);
        c.interes = redondear(rs.doble(QStringLiteral("ren_interes")), 2);
        c.total = redondear(c.capital + c.interes, 2);
        if (c.capital > 0) b = redondear(b - c.total, 2);
        c.saldo = b;
        c.id = rs.entero(QStringLiteral("ren_id"));
        t.push_back(c);
    }
    return t;
}

ImportacionCuotas importar_cuotas_compromiso(const QString& ruta, bool con_titulo) {
    ImportacionCuotas r;
    const ArchivoImportacion a = leer_archivo_importacion(ruta, con_titulo);
    if (!a.correcto) {
        r.error = a.error;
        return r;
    }
    struct Leida {
        QDate fecha;
        double capital, interes;
    };
    std::vector<Leida> leidas;
    try {
        for (const LineaImportacion& l : a.lineas) {
            l.exigir_campos(3);
            Leida x;
            x.fecha = l.fecha(0, QStringLiteral("Fecha"));
            x.capital = l.numero(1, QStringLiteral("Capital"), FormatoNumero::Regional);
            x.interes = l.numero(2, QStringLiteral("Intereses"), FormatoNumero::Regional);
            leidas.push_back(x);
        }
    } catch (const ErrorLinea& e) {
        r.error = e.texto();
        return r;
    }
    for (const Leida& x : leidas) {
        r.precio += x.capital;
        r.intereses += x.interes;
        if (x.capital > 0) r.total_financiado += x.capital + x.interes;
    }
    r.meses = int(leidas.size());
    r.pago = redondear(r.total_financiado / (r.meses > 0 ? r.meses : 1), 2);
    double b = r.total_financiado;
    for (const Leida& x : leidas) {
        CuotaCompromiso c;
        c.fecha = x.fecha;
        c.capital = redondear(x.capital, 2);
        c.interes = redondear(x.interes, 2);
        c.total = redondear(x.capital + x.interes, 2);
        if (x.capital > 0) b = redondear(b - c.total, 2);
        c.saldo = b;
        r.cuotas.push_back(c);
    }
    r.correcto = true;
    return r;
}

bool leer_compromiso(int com_id, Compromiso& c) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM enc_compromiso WHERE com_id = ?"), {com_id});
    if (rs.eof()) return false;
    c.com_id = rs.entero(QStringLiteral("com_id"));
    c.com_fecha = rs.fecha(QStringLiteral("com_fecha"));
    c.com_des = rs.texto(QStringLiteral("com_des"));
    c.com_clas = rs.entero(QStringLiteral("com_clas"));
    c.com_monto = rs.doble(QStringLiteral("com_monto"));
    c.com_meses = rs.entero(QStringLiteral("com_meses"));
    c.com_int = rs.doble(QStringLiteral("com_int"));
    c.com_ccd = rs.texto(QStringLiteral("com_ccd"));
    c.com_cci = rs.texto(QStringLiteral("com_cci"));
    c.com_cch = rs.texto(QStringLiteral("com_cch"));
    c.com_saldo = rs.doble(QStringLiteral("com_saldo"));
    c.com_cuota = rs.doble(QStringLiteral("com_cuota"));
    c.com_aleman = rs.entero(QStringLiteral("com_aleman")) != 0;
    c.com_imes = rs.entero(QStringLiteral("com_imes"));
    c.com_imonto = rs.doble(QStringLiteral("com_imonto"));
    c.com_personalizado = rs.entero(QStringLiteral("com_personalizado")) != 0;
    c.com_ini = rs.doble(QStringLiteral("com_ini"));
    c.com_gaa = rs.doble(QStringLiteral("com_gaa"));
    c.com_cost = rs.campo(QStringLiteral("com_cost"));
    return true;
}

int cuotas_pagadas_compromiso(int com_id) {
    if (com_id <= 0) return 0;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT COUNT(*) FROM ren_compromiso WHERE ren_com = ? AND ren_pago IS NOT NULL"), {com_id});
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

int guardar_compromiso(const Compromiso& k, const std::vector<CuotaCompromiso>& cuotas) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        auto t = [](const QString& x) { return x.isNull() ? QStringLiteral("") : x; };
        const QVariantList valores{k.com_fecha, t(k.com_des), k.com_clas, k.com_monto, 0, k.com_meses, k.com_int, t(k.com_ccd), t(k.com_cci),
                                   t(k.com_cch), k.com_saldo, k.com_cuota, k.com_aleman ? 1 : 0, k.com_personalizado ? 1 : 0,
                                   k.com_imes, k.com_imonto, k.com_ini, k.com_gaa};
        int id = k.com_id;
        const QString columnas = QStringLiteral("com_fecha, com_des, com_clas, com_monto, com_per, com_meses, com_int, com_ccd, com_cci, "
                                                "com_cch, com_saldo, com_cuota, com_aleman, com_personalizado, com_imes, com_imonto, "
                                                "com_ini, com_gaa");
        auto insertar = [&](int numero) {
            QVariantList v{numero};
            v << valores;
            c.ejecutar(QStringLiteral("INSERT INTO enc_compromiso (com_id, ") + columnas +
                           QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       v);
        };
        if (id <= 0) {
            id = insertar_con_numero_libre([] { return QString::number(ultimo_id_compromiso() + 1); },
                                           [&](const QString& n) { insertar(n.toInt()); })
                     .toInt();
        } else {
            QVariantList v = valores;
            v << id;
            const int n = c.ejecutar(QStringLiteral("UPDATE enc_compromiso SET com_fecha = ?, com_des = ?, com_clas = ?, com_monto = ?, "
                                                    "com_per = ?, com_meses = ?, com_int = ?, com_ccd = ?, com_cci = ?, com_cch = ?, "
                                                    "com_saldo = ?, com_cuota = ?, com_aleman = ?, com_personalizado = ?, com_imes = ?, "
                                                    "com_imonto = ?, com_ini = ?, com_gaa = ? WHERE com_id = ?"),
                                     v);
            if (n == 0) insertar(id);
        }
        c.ejecutar(QStringLiteral("DELETE FROM ren_compromiso WHERE ren_com = ?"), {id});
        int numero = 0;
        for (const CuotaCompromiso& q : cuotas)
            c.ejecutar(QStringLiteral("INSERT INTO ren_compromiso (ren_com, ren_fecha, ren_capital, ren_interes, ren_cuota) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {id, q.fecha, q.capital, q.interes, ++numero});
        return id;
    });
}

void eliminar_compromiso(int com_id) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM ren_compromiso WHERE ren_com = ?"), {com_id});
        c.ejecutar(QStringLiteral("DELETE FROM enc_compromiso WHERE com_id = ?"), {com_id});
    });
}

void fijar_centro_costo_compromiso(int com_id, const QVariant& centro) {
    conexion().ejecutar(QStringLiteral("UPDATE enc_compromiso SET com_cost = ? WHERE com_id = ?"),
                        {centro.isNull() ? QVariant() : QVariant(a_entero(centro)), com_id});
}

void asociar_cuota_pago(int com_id, const QDate& fecha, int id_mov, const QString& descripcion) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("UPDATE ren_compromiso SET ren_pago = ? WHERE ren_com = ? AND ren_fecha = ?"), {id_mov, com_id, fecha});
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Asoció el pago ") + QString::number(id_mov) + QStringLiteral(" a la cuota ") + descripcion +
                                QStringLiteral(" de fecha ") + fecha.toString(QStringLiteral("dd/MM/yyyy")),
                            QStringLiteral("Movimientos"));
    });
}

void liberar_cuota(int com_id, const QDate& fecha, const QString& descripcion) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("UPDATE ren_compromiso SET ren_pago = NULL WHERE ren_com = ? AND ren_fecha = ?"), {com_id, fecha});
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Liberó cuota ") + descripcion + QStringLiteral(" de fecha ") +
                                fecha.toString(QStringLiteral("dd/MM/yyyy")),
                            QStringLiteral("Movimientos"));
    });
}

std::vector<CuotaPendiente> cuotas_pendientes(int com_id) {
    std::vector<CuotaPendiente> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.ren_fecha, r.ren_capital, r.ren_interes, e.com_ccd, e.com_cci, r.ren_id, e.com_cost, r.ren_cuota, "
                            "e.com_meses FROM enc_compromiso e INNER JOIN ren_compromiso r ON e.com_id = r.ren_com WHERE "
                            "r.ren_pago IS NULL AND r.ren_com = ? ORDER BY r.ren_fecha, r.ren_id"),
             {com_id});
    for (; !rs.eof(); rs.siguiente()) {
        CuotaPendiente c;
        c.fecha = rs.fecha(QStringLiteral("ren_fecha"));
        c.capital = rs.doble(QStringLiteral("ren_capital"));
        c.interes = rs.doble(QStringLiteral("ren_interes"));
        c.cc_debe = rs.texto(QStringLiteral("com_ccd"));
        c.cc_int = rs.texto(QStringLiteral("com_cci"));
        c.id_cuota = rs.entero(QStringLiteral("ren_id"));
        c.com_cost = rs.campo(QStringLiteral("com_cost"));
        c.ren_cuota = QString::number(rs.entero(QStringLiteral("ren_cuota"))) + QLatin1Char('/') +
                      QString::number(rs.entero(QStringLiteral("com_meses")));
        r.push_back(c);
    }
    return r;
}

void preparar_pago_cuotas(const std::vector<CuotaPendiente>& cuotas, const QString& texto) {
    auto& lista = contexto_menu().retenciones_documento;
    lista.assign(1, QVariantMap{});
    auto linea = [&](const QString& cuenta, const QString& descripcion, double monto, const QVariant& cc) {
        QVariantMap& r = lista.back();
        r.insert(QStringLiteral("cuenta"), cuenta);
        r.insert(QStringLiteral("descripcion"), descripcion);
        r.insert(QStringLiteral("monto"), monto);
        r.insert(QStringLiteral("centro_costo"), cc);
        lista.push_back(QVariantMap{});
    };
    for (const CuotaPendiente& c : cuotas) {
        const QString cola = QStringLiteral(" Cuota ") + c.ren_cuota + QStringLiteral(" De fecha ") + c.fecha.toString(QStringLiteral("dd/MM/yyyy"));
        if (c.capital != 0) linea(c.cc_debe, texto + QStringLiteral(" Capital ") + cola, c.capital, QVariant());
        if (c.interes != 0) linea(c.cc_int, texto + QStringLiteral(" Interes ") + cola, c.interes, c.com_cost);
    }
}

void vincular_cuotas_pagadas(const std::vector<int>& ids_cuota, int id_mov) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (int id : ids_cuota) c.ejecutar(QStringLiteral("UPDATE ren_compromiso SET ren_pago = ? WHERE ren_id = ?"), {id_mov, id});
    });
}

}  // namespace morvel
