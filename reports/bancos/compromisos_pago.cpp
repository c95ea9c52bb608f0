#include "reports/bancos/compromisos_pago.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "reports/hoja_tabla.h"

#include <QColor>

#include <vector>

namespace morvel {

namespace {

const QColor kFondoTitulos(227, 227, 227);

void texto(Hoja& h, int col, int fila, const QString& t, bool negrita = false, bool centrada = false)
{
    escribir_celda_texto(h, col, fila, t, negrita, 8, false, false, centrada, false);
}

void numero(Hoja& h, int col, int fila, double v, bool negrita = false)
{
    escribir_celda_numero(h, col, fila, v, negrita, 8, false, false);
}

// A row of column titles: bold on the grey of the titles, over the sheet's columns.
int fila_titulos(Hoja& h, std::initializer_list<std::pair<int, const char*>> titulos, bool centrados = false)
{
    agregar_fila_hoja(h);
    const int f = h.filas();
    for (const auto& [col, t] : titulos)
        h.escribir_texto(col, f, QString::fromUtf8(t));
    for (int col = 1; col <= h.columnas(); ++col)
        h.modificar_estilo(col, f, [centrados](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kFondoTitulos;
            if (centrados)
                e.alineacion_h = AlineacionH::Centro;
        });
    return f;
}

// The commitment and type filters, on the tables named a (enc_compromiso).
void condiciones_compromiso(const FiltrosCompromisos& f, QString& sql, QVariantList& v)
{
    if (f.com_id > 0) {
        sql += QStringLiteral(" AND a.com_id = ?");
        v << f.com_id;
    }
    if (f.clase > 0) {
        sql += QStringLiteral(" AND a.com_clas = ?");
        v << f.clase;
    }
}

const char* kUniones = " FROM clasificacion c INNER JOIN enc_compromiso a ON c.cla_id = a.com_clas "
                       "INNER JOIN ren_compromiso b ON b.ren_com = a.com_id WHERE a.com_id > 0";

// One section of the period view: its rows and its totals row.
void seccion_periodo(Conexion& c, Hoja& h, const QString& sql, const QVariantList& v, TotalesCompromisos& t)
{
    t.saldo = 0;
    t.sumas[0] = t.sumas[1] = t.sumas[2] = 0;
    Recordset rs;
    rs.abrir(c, sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        const double capital = rs.doble(QStringLiteral("ren_capital")), interes = rs.doble(QStringLiteral("ren_interes"));
        t.saldo += capital + interes;
        t.sumas[0] += 1;
        t.sumas[1] += capital;
        t.sumas[2] += interes;
        texto(h, 1, f, rs.texto(QStringLiteral("com_des")));
        texto(h, 3, f, fecha_hoja(rs.fecha(QStringLiteral("ren_fecha"))));
        texto(h, 4, f, rs.texto(QStringLiteral("ren_cuota")) + QLatin1Char('/') + rs.texto(QStringLiteral("tc")));
        numero(h, 5, f, capital);
        numero(h, 6, f, interes);
        numero(h, 7, f, capital + interes);
        numero(h, 8, f, t.saldo);
    }
}

void totales_periodo(Hoja& h, const TotalesCompromisos& t)
{
    agregar_fila_hoja(h);
    const int f = h.filas();
    texto(h, 3, f, QStringLiteral("Totales"), true);
    numero(h, 4, f, t.sumas[0], true);
    numero(h, 5, f, t.sumas[1], true);
    numero(h, 6, f, t.sumas[2], true);
    numero(h, 8, f, t.saldo, true);
}

void anchos_periodo(Hoja& h)
{
    h.set_ancho_columna(4, 5);
    for (int col = 5; col <= 8; ++col)
        h.set_ancho_columna(col, 11.5);
}

QString sql_periodo()
{
    return QStringLiteral("SELECT a.com_id, a.com_des, b.ren_fecha, c.cla_des, b.ren_capital, b.ren_interes, b.ren_cuota, "
                          "(SELECT MAX(x.ren_cuota) FROM ren_compromiso x WHERE x.ren_com = a.com_id) AS tc") +
           QLatin1String(kUniones);
}

// A bold total cell holding a formula, shown as the amounts are.
void numero_formato(Hoja& h, int col, int fila)
{
    h.set_formato(col, fila, QStringLiteral("#,##0.00"));
    h.modificar_estilo(col, fila, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 8;
        e.alineacion_h = AlineacionH::Derecha;
    });
}

// A formula summing one column over rows desde..hasta; 0 when the range holds no row.
void suma_columna(Hoja& h, int col, int fila, int desde, int hasta)
{
    if (hasta < desde) {
        numero(h, col, fila, 0, true);
        return;
    }
    const QChar l(QLatin1Char(char('A' + col - 1)));
    h.escribir_formula(col, fila, QStringLiteral("SUM(%1%2:%1%3)").arg(l).arg(desde).arg(hasta));
    numero_formato(h, col, fila);
}

}  // namespace

void marcar_compromisos_pagados(Conexion& c)
{
    unidad_de_trabajo(c, [&] {
        std::vector<int> pagados;
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT a.com_id, a.com_meses, (SELECT COUNT(*) FROM ren_compromiso b WHERE b.ren_com = a.com_id "
                                   "AND b.ren_pago IS NOT NULL) AS pagado FROM enc_compromiso a ORDER BY a.com_id"));
        for (; !rs.eof(); rs.siguiente())
            if (!rs.nulo(QStringLiteral("com_meses")) && rs.entero(QStringLiteral("com_meses")) <= rs.entero(QStringLiteral("pagado")))
                pagados.push_back(rs.entero(QStringLiteral("com_id")));
        rs.cerrar();
        for (int id : pagados)
            c.ejecutar(QStringLiteral("UPDATE enc_compromiso SET com_status = 'PAGADO' WHERE com_id = ?"), {id});
    });
}

void encabezado_reporte_compromisos(Hoja& h, const QString& vista)
{
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 10);
    preparar_encabezado_reporte(h, QStringLiteral("Compromisos de pagos ") + vista, 1, false, 1, 1, 1, 1, false, 2);
}

void llenar_reporte_resumido_compromisos(Conexion& c, Hoja& h, const FiltrosCompromisos& f, TotalesCompromisos& t)
{
    t = {};
    h.set_columnas(10);
    fila_titulos(h, {{1, "Compromiso"}, {3, "Status"}, {4, "Tipo"}, {5, "Total"}, {6, "Pagado"}, {7, "Cap. Pendiente"},
                     {8, "Int. Pendiente"}, {9, "Pendiente"}, {10, "Saldo"}});
    for (int col = 5; col <= 10; ++col)
        h.set_ancho_columna(col, 11.5);
    QString sql = QStringLiteral(
                      "SELECT a.com_id, a.com_des, a.com_status, c.cla_des, "
                      "SUM(b.ren_capital + b.ren_interes + b.ren_otros) AS total, "
                      "SUM(CASE WHEN b.ren_pago IS NULL THEN 0 ELSE b.ren_capital + b.ren_interes + b.ren_otros END) AS pagado, "
                      "SUM(CASE WHEN b.ren_pago IS NULL THEN b.ren_capital + b.ren_interes + b.ren_otros ELSE 0 END) AS pendiente, "
                      "SUM(CASE WHEN b.ren_pago IS NULL THEN b.ren_capital ELSE 0 END) AS cap_pend, "
                      "SUM(CASE WHEN b.ren_pago IS NULL THEN b.ren_interes + b.ren_otros ELSE 0 END) AS int_pend") +
                  QLatin1String(kUniones);
    QVariantList v;
    condiciones_compromiso(f, sql, v);
    if (!f.status.isEmpty()) {
        sql += QStringLiteral(" AND a.com_status = ?");
        v << f.status;
    }
    sql += QStringLiteral(" GROUP BY a.com_id, a.com_des, a.com_status, c.cla_des ORDER BY MIN(a.com_fecha), a.com_id");
    Recordset rs;
    rs.abrir(c, sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(h);
        const int fila = h.filas();
        if (!rs.nulo(QStringLiteral("pendiente")))
            t.saldo += rs.doble(QStringLiteral("pendiente"));
        const double total = rs.doble(QStringLiteral("total")), pagado = rs.doble(QStringLiteral("pagado"));
        const double cap = rs.doble(QStringLiteral("cap_pend")), inte = rs.doble(QStringLiteral("int_pend"));
        t.sumas[0] += 1;
        t.sumas[1] += total;
        t.sumas[2] += pagado;
        t.sumas[3] += cap;
        t.sumas[4] += inte;
        texto(h, 1, fila, rs.texto(QStringLiteral("com_des")));
        texto(h, 3, fila, rs.texto(QStringLiteral("com_status")));
        texto(h, 4, fila, rs.texto(QStringLiteral("cla_des")));
        numero(h, 5, fila, total);
        numero(h, 6, fila, pagado);
        numero(h, 7, fila, cap);
        numero(h, 8, fila, inte);
        numero(h, 9, fila, rs.doble(QStringLiteral("pendiente")));
        numero(h, 10, fila, t.saldo);
    }
    rs.cerrar();
    agregar_fila_hoja(h);
    const int fila = h.filas();
    texto(h, 3, fila, QStringLiteral("Totales"), true);
    for (int i = 0; i < 5; ++i)
        numero(h, 4 + i, fila, t.sumas[size_t(i)], true);
    numero(h, 10, fila, t.saldo, true);
}

void llenar_reporte_periodo_compromisos(Conexion& c, Hoja& h, const FiltrosCompromisos& f, TotalesCompromisos& t)
{
    t = {};
    const bool pagado = f.status == QLatin1String("PAGADO");
    h.set_columnas(8);
    fila_titulos(h, {{1, "Compromiso"}, {3, "Fecha"}, {4, "Cuota"}, {5, "Capital"}, {6, "Interes"}, {7, "Total"},
                     {8, pagado ? "Pagado" : "Saldo"}});
    anchos_periodo(h);
    QString sql = sql_periodo();
    QVariantList v;
    if (f.status == QLatin1String("PENDIENTE"))
        sql += QStringLiteral(" AND b.ren_pago IS NULL");
    else if (pagado)
        sql += QStringLiteral(" AND NOT b.ren_pago IS NULL");
    if (f.desde) {
        sql += QStringLiteral(" AND b.ren_fecha >= ?");
        v << *f.desde;
    }
    if (f.hasta) {
        sql += QStringLiteral(" AND b.ren_fecha <= ?");
        v << *f.hasta;
    }
    condiciones_compromiso(f, sql, v);
    sql += QStringLiteral(" ORDER BY b.ren_fecha, a.com_id, b.ren_cuota");
    seccion_periodo(c, h, sql, v, t);
    totales_periodo(h, t);

    if (pagado || !f.desde)
        return;
    agregar_fila_hoja(h);
    agregar_fila_hoja(h);
    escribir_celda_texto(h, 1, h.filas(), QStringLiteral("Cuotas Vencidas"), false, 10, false, false, false, false);
    fila_titulos(h, {{1, "Compromiso"}, {3, "Fecha"}, {4, "Cuota"}, {5, "Capital"}, {6, "Interes"}, {7, "Total"}, {8, "Saldo"}});
    anchos_periodo(h);
    QString vencidas = sql_periodo() + QStringLiteral(" AND b.ren_pago IS NULL AND b.ren_fecha < ?");
    QVariantList w{*f.desde};
    condiciones_compromiso(f, vencidas, w);
    vencidas += QStringLiteral(" ORDER BY b.ren_fecha, a.com_id, b.ren_cuota");
    seccion_periodo(c, h, vencidas, w, t);
    if (t.sumas[0] > 0)
        totales_periodo(h, t);
    else
        h.set_filas(h.filas() - 3);
}

QString buscar_pago(Conexion& c, int id_mov)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT fecha FROM ren_cxp WHERE id_mov = ?"), {id_mov});
    return rs.eof() ? QString() : fecha_hoja(rs.fecha(QStringLiteral("fecha")));
}

void llenar_estado_cuenta(Conexion& c, Hoja& h, const FiltrosCompromisos& f, bool resumido, const QDateTime& momento)
{
    // The instalment condition: the status (only "PENDIENTE" and "PAGADO" say anything of the
    // payment) and the due dates.
    QString condicion;
    QVariantList valores_condicion;
    if (f.status == QLatin1String("PENDIENTE"))
        condicion += QStringLiteral(" AND ren_pago IS NULL");
    else if (f.status == QLatin1String("PAGADO"))
        condicion += QStringLiteral(" AND ren_pago IS NOT NULL");
    if (f.desde) {
        condicion += QStringLiteral(" AND ren_fecha >= ?");
        valores_condicion << *f.desde;
    }
    if (f.hasta) {
        condicion += QStringLiteral(" AND ren_fecha <= ?");
        valores_condicion << *f.hasta;
    }

    dimensionar_hoja_reporte(h, 0, 0);
    const QString cuando = momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    dimensionar_hoja_reporte(h, 5, resumido ? 8 : 6);
    h.set_filas_fijas(5);
    preparar_encabezado_reporte(h, (resumido ? QStringLiteral("Estados de Cuenta  ") : QStringLiteral("Estados de Cuenta al ")) + cuando,
                                6, false, 1, 1, 2, 3, false, 2);
    const std::vector<double> anchos = resumido ? std::vector<double>{30, 12, 15, 15, 15, 15, 12, 12}
                                                : std::vector<double>{12, 12, 15, 15, 15, 12};
    for (size_t i = 0; i < anchos.size(); ++i)
        h.set_ancho_columna(int(i) + 1, anchos[i]);

    QString sql = QStringLiteral("SELECT com_id, com_des AS nombre, com_fecha, com_monto FROM enc_compromiso a WHERE 1 = 1");
    QVariantList v;
    if (f.com_id > 0) {
        sql += QStringLiteral(" AND a.com_id = ?");
        v << f.com_id;
    }
    if (!f.status.isEmpty()) {
        sql += QStringLiteral(" AND a.com_status = ?");
        v << f.status;
    }
    sql += QStringLiteral(" ORDER BY a.com_fecha, a.com_id");

    int primera = 0;
    if (resumido) {
        primera = fila_titulos(h, {{1, "Compromiso"}, {2, "Fecha"}, {3, "Monto Préstamo"}, {4, "Capital"}, {5, "Intereses"},
                                   {6, "Total Préstamo"}, {7, "Pagado"}, {8, "Saldo"}},
                               true) +
                  1;
        h.set_filas_fijas(primera - 1);
    }
    Recordset rs;
    rs.abrir(c, sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        const int com_id = rs.entero(QStringLiteral("com_id"));
        if (!resumido) {
            agregar_fila_hoja(h);
            escribir_celda_texto(h, 1, h.filas(), rs.texto(QStringLiteral("nombre")), true, 10, false, false, false, false);
            primera = fila_titulos(h, {{1, "Fecha"}, {2, "Cuota"}, {3, "Capital"}, {4, "Intereses"}, {5, "Total"}, {6, "Pagado"}},
                                   true) +
                      1;
        }
        double capital = 0, interes = 0, pag_capital = 0, pag_interes = 0;
        Recordset cuotas;
        cuotas.abrir(c, QStringLiteral("SELECT * FROM ren_compromiso WHERE ren_com = ?") + condicion +
                            QStringLiteral(" ORDER BY ren_fecha, ren_id"),
                     QVariantList{com_id} + valores_condicion, true);
        const int n = cuotas.cantidad_filas();
        for (int k = 1; !cuotas.eof(); cuotas.siguiente(), ++k) {
            const double cap = cuotas.doble(QStringLiteral("ren_capital")), inte = cuotas.doble(QStringLiteral("ren_interes"));
            capital += cap;
            interes += inte;
            QString pago;
            if (!cuotas.nulo(QStringLiteral("ren_pago"))) {
                pag_capital += cap;
                pag_interes += inte;
                pago = buscar_pago(c, cuotas.entero(QStringLiteral("ren_pago")));
            }
            if (resumido)
                continue;
            agregar_fila_hoja(h);
            const int fila = h.filas();
            texto(h, 1, fila, fecha_hoja(cuotas.fecha(QStringLiteral("ren_fecha"))), false, true);
            texto(h, 2, fila, QStringLiteral("%1/%2").arg(k).arg(n), false, true);
            numero(h, 3, fila, cap);
            numero(h, 4, fila, inte);
            numero(h, 5, fila, cap + inte);
            texto(h, 6, fila, pago, false, true);
        }
        const double pagado = pag_capital + pag_interes;
        if (resumido) {
            agregar_fila_hoja(h);
            const int fila = h.filas();
            texto(h, 1, fila, rs.texto(QStringLiteral("nombre")));
            texto(h, 2, fila, fecha_hoja(rs.fecha(QStringLiteral("com_fecha"))), false, true);
            numero(h, 3, fila, rs.doble(QStringLiteral("com_monto")));
            numero(h, 4, fila, capital);
            numero(h, 5, fila, interes);
            numero(h, 6, fila, capital + interes);
            numero(h, 7, fila, 0.0 - pagado);
            numero(h, 8, fila, capital + interes - pagado);
            continue;
        }
        agregar_fila_hoja(h);
        const int totales = h.filas();
        texto(h, 2, totales, QStringLiteral("Totales:"), true);
        for (int col = 3; col <= 5; ++col)
            suma_columna(h, col, totales, primera, totales - 1);
        agregar_fila_hoja(h);
        const int pagos = h.filas();
        texto(h, 2, pagos, QStringLiteral("Pagado:"), true);
        numero(h, 3, pagos, 0.0 - pag_capital, true);
        numero(h, 4, pagos, 0.0 - pag_interes, true);
        numero(h, 5, pagos, 0.0 - pagado, true);
        agregar_fila_hoja(h);
        const int saldo = h.filas();
        texto(h, 2, saldo, QStringLiteral("Saldo:"), true);
        for (const char* l : {"C", "D"}) {
            const int col = l[0] - 'A' + 1;
            h.escribir_formula(col, saldo, QStringLiteral("%1%2+%1%3").arg(QLatin1String(l)).arg(totales).arg(pagos));
            numero_formato(h, col, saldo);
        }
        h.escribir_formula(5, saldo, QStringLiteral("C%1+D%1").arg(saldo));
        numero_formato(h, 5, saldo);
    }
    if (resumido) {
        agregar_fila_hoja(h);
        const int fila = h.filas();
        texto(h, 2, fila, QStringLiteral("Totales:"), true);
        for (int col = 3; col <= 8; ++col)
            suma_columna(h, col, fila, primera, fila - 1);
        for (int col = 1; col <= 8; ++col)
            h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.negrita = true; });
    }
}

}  // namespace morvel
