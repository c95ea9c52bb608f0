#include "finance/rep_conciliacion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/bancos.h"
#include "core/negocio/contabilidad.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/interfaz.h"
#include "finance/cuentas_banco.h"

#include <QCheckBox>
#include <QHash>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace morvel {

ReporteBanco& reporte_banco()
{
    static ReporteBanco r;
    return r;
}

namespace {

QString fecha_texto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QString titulo_hoja(const QString& cuenta, const QString& titulo)
{
    return QStringLiteral("Caja / Cuenta Bancaria Nro. ") + cuenta + QLatin1Char(' ') + titulo;
}

void etiqueta(Hoja& h, int columna, int fila, const QString& texto, int unir_columnas, bool derecha, int tamano = 10)
{
    escribir_celda_texto(h, columna, fila, texto, true, tamano, true, false, false, false);
    if (unir_columnas > 1)
        h.unir(columna, fila, unir_columnas, 1);
    if (derecha)
        h.modificar_estilo(columna, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
}

}  // namespace

double conciliado_anterior(Conexion& c, const QString& cuenta, const QDate& dia)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT COALESCE((SELECT SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                               "WHERE e.banco = ? AND e.f_conciliacion IS NOT NULL AND e.f_conciliacion < ?), 0) - "
                               "COALESCE((SELECT SUM(r.monto) FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                               "WHERE e.banco = ? AND e.f_conciliacion IS NOT NULL AND e.f_conciliacion < ?), 0)"),
             {cuenta, dia, cuenta, dia});
    return rs.eof() ? 0 : rs.campo(0).toDouble();
}

double generar_detalle_conciliacion(Hoja& h, Conexion& c, const QString& cuenta, const QDate& dia, const QString& titulo,
                                    double anterior, const FiltroLibroBanco* seleccion)
{
    dimensionar_hoja_reporte(h, 6, 8);
    const QStringList cabeceras{QStringLiteral("Descripción"), QStringLiteral("Fecha"), QStringLiteral("TM"), QStringLiteral("Nro Mov"),
                                QStringLiteral("Banco"), QStringLiteral("Ingreso"), QStringLiteral("Egreso"), QStringLiteral("Conciliado")};
    for (int i = 0; i < cabeceras.size(); ++i)
        h.escribir_texto(i + 1, 6, cabeceras[i]);
    preparar_encabezado_reporte(h, titulo_hoja(cuenta, titulo), 7, false, 1, 1, 2, 3, false, 2);
    h.set_filas_fijas(6);

    struct Fila {
        QString concepto, tipo_mov, numero, banco;
        QDate fecha, conciliado;
        double monto = 0;
    };
    std::vector<Fila> filas;
    if (seleccion) {
        // the ledger printout's selection, by date
        for (const MovimientoLibroBanco& m : movimientos_libro_banco(c, cuenta, *seleccion))
            filas.push_back({m.concepto, m.tipo_mov, m.sin_numero ? QStringLiteral("S/N") : m.nro_mov, m.banco, m.fecha, m.f_conciliacion,
                             m.monto});
        std::reverse(filas.begin(), filas.end());
        std::stable_sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) { return a.fecha < b.fecha; });
    } else {
        // the movements reconciled on the day (its whole calendar day)
        auto mitad = [](const char* lado, const char* clase, const char* signo) {
            return QStringLiteral("SELECT e.concepto, e.tipo_mov, e.nro_mov, %3SUM(r.monto) AS monto, e.fecha, e.id_mov, '%2' AS clase, "
                                  "e.f_conciliacion, e.banco_mov FROM enc_%1 e INNER JOIN ren_%1 r ON r.id_mov = e.id_mov "
                                  "WHERE e.banco = ? AND e.f_conciliacion >= ? AND e.f_conciliacion < ? "
                                  "GROUP BY e.concepto, e.tipo_mov, e.nro_mov, e.fecha, e.id_mov, e.f_conciliacion, e.banco_mov")
                .arg(QLatin1String(lado), QLatin1String(clase), QLatin1String(signo));
        };
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT * FROM (") + mitad("cxp", "egreso", "-") + QStringLiteral(" UNION ALL ") +
                        mitad("cxc", "ingreso", "") + QStringLiteral(") m ORDER BY fecha, id_mov, clase"),
                 {cuenta, dia, dia.addDays(1), cuenta, dia, dia.addDays(1)});
        QHash<int, QString> bancos;  // each bank's name read once for the report
        for (; !rs.eof(); rs.siguiente()) {
            const int banco = rs.entero(QStringLiteral("banco_mov"));
            auto nombre = bancos.find(banco);
            if (nombre == bancos.end()) nombre = bancos.insert(banco, buscar_nombre_banco(banco));
            filas.push_back({rs.texto(QStringLiteral("concepto")), rs.texto(QStringLiteral("tipo_mov")),
                             rs.nulo(QStringLiteral("nro_mov")) ? QStringLiteral("S/N") : rs.texto(QStringLiteral("nro_mov")), *nombre,
                             rs.fecha(QStringLiteral("fecha")), rs.fecha(QStringLiteral("f_conciliacion")), rs.doble(QStringLiteral("monto"))});
        }
    }
    double listado = 0;
    int fila = 7;
    for (const Fila& m : filas) {
        listado += m.monto;
        if (std::abs(m.monto) <= 0)
            continue;
        agregar_fila_hoja(h);
        escribir_celda_texto(h, 1, fila, m.concepto.toUpper(), false, 10, true, true, false, false);
        h.set_alto_fila_necesario(fila, 2);  // the row as tall as its description needs, plus 2
        h.escribir_fecha(2, fila, m.fecha);
        h.escribir_texto(3, fila, m.tipo_mov);
        h.escribir_texto(4, fila, m.numero);
        h.escribir_texto(5, fila, m.banco);
        escribir_celda_numero(h, 6, fila, m.monto >= 0 ? m.monto : 0, false, 10, true, false);
        escribir_celda_numero(h, 7, fila, m.monto < 0 ? m.monto : 0, false, 10, true, false);
        if (m.conciliado.isValid())
            h.escribir_fecha(8, fila, m.conciliado);
        ++fila;
    }
    // the totals
    const int t = fila;
    agregar_fila_hoja(h);
    etiqueta(h, 5, t, QStringLiteral("Total:"), 1, false);
    if (t > 7) {
        h.escribir_formula(6, t, QStringLiteral("SUM(F7:F%1)").arg(t - 1));
        h.escribir_formula(7, t, QStringLiteral("SUM(G7:G%1)").arg(t - 1));
    } else {
        h.escribir_numero(6, t, 0);
        h.escribir_numero(7, t, 0);
    }
    for (int col : {6, 7})
        h.modificar_estilo(col, t, [](EstiloCelda& e) {
            e.negrita = true;
            e.formato = QStringLiteral("#,##0.00");
        });
    agregar_fila_hoja(h);
    const QList<QPair<QString, double>> pie{{QStringLiteral("Total Conciliado antes de: ") + fecha_texto(dia), anterior},
                                           {QStringLiteral("Total Conciliado en el mes:"), listado},
                                           {QStringLiteral("Total Conciliado al: ") + fecha_texto(dia), anterior + listado}};
    int f = t + 2;
    for (const auto& p : pie) {
        agregar_fila_hoja(h);
        etiqueta(h, 5, f, p.first, 3, false);
        escribir_celda_numero(h, 8, f, p.second, true, 10, true, false);
        ++f;
    }
    return listado;
}

void generar_resumen_conciliacion(Hoja& h, Conexion& c, const QString& cuenta, const QDate& dia, const QString& titulo)
{
    dimensionar_hoja_reporte(h, 6, 8);
    for (int col = 1; col <= 8; ++col)
        h.borrar(col, 6);
    preparar_encabezado_reporte(h, titulo_hoja(cuenta, titulo), 7, false, 1, 1, 2, 3, false, 2);
    h.set_filas_fijas(6);
    int fila = 7;
    agregar_fila_hoja(h);
    etiqueta(h, 1, fila, QStringLiteral("Saldo según estado de cuenta al ") + fecha_texto(dia), 2, true);
    escribir_celda_numero(h, 7, fila, leer_saldo_estado_cuenta(c, cuenta, dia), true, 10, true, false);
    ++fila;

    // the payments in transit at the day, grouped by payee, type, number, concept and date: the
    // cheques, then the others. Each list traps its own failure: the warning says what failed, the
    // list shows no line and the summary goes on.
    struct Transito {
        QString texto, tipo, numero;
        QDate fecha;
        double monto;
    };
    const auto en_transito = [&](bool cheques) {
        std::vector<Transito> v;
        try {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT e.beneficiario, e.concepto, e.tipo_mov, e.nro_mov, e.fecha, -SUM(r.monto) AS monto "
                                       "FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov WHERE e.banco = ? AND e.fecha < ? "
                                       "AND (e.f_conciliacion IS NULL OR e.f_conciliacion >= ?) AND r.monto <> 0 AND e.tipo_mov %1 'CH' "
                                       "GROUP BY e.beneficiario, e.tipo_mov, e.nro_mov, e.concepto, e.fecha ORDER BY e.fecha, e.nro_mov")
                            .arg(cheques ? QStringLiteral("=") : QStringLiteral("<>")),
                     {cuenta, dia.addDays(1), dia.addDays(1)});
            for (; !rs.eof(); rs.siguiente()) {
                if (rs.nulo(QStringLiteral("monto")))
                    continue;
                v.push_back({rs.texto(QStringLiteral("beneficiario")) + QLatin1Char(' ') + rs.texto(QStringLiteral("concepto")),
                             rs.texto(QStringLiteral("tipo_mov")), rs.texto(QStringLiteral("nro_mov")), rs.fecha(QStringLiteral("fecha")),
                             rs.doble(QStringLiteral("monto"))});
            }
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            v.clear();
        }
        return v;
    };
    auto seccion = [&](bool cheques_seccion, const QString& nombre) {
        agregar_fila_hoja(h);
        etiqueta(h, 1, fila, nombre, 2, false);
        ++fila;
        double total = 0;
        for (const Transito& x : en_transito(cheques_seccion)) {
            agregar_fila_hoja(h);
            escribir_celda_texto(h, 1, fila, x.texto, false, 8, true, true, false, false);
            escribir_celda_texto(h, 2, fila, fecha_texto(x.fecha), false, 8, true, false, false, false);
            escribir_celda_texto(h, 3, fila, x.tipo, false, 8, true, false, false, false);
            escribir_celda_texto(h, 4, fila, x.numero, false, 8, true, false, false, false);
            escribir_celda_numero(h, 5, fila, x.monto, false, 8, true, false);
            total += x.monto;
            ++fila;
        }
        if (total != 0) {
            agregar_fila_hoja(h);
            if (cheques_seccion)
                etiqueta(h, 3, fila, nombre, 1, false, 8);
            else
                etiqueta(h, 2, fila, nombre, 4, true);
            escribir_celda_numero(h, 7, fila, total, true, 10, true, false);
            ++fila;
        }
    };
    seccion(true, QStringLiteral("Cheques en Transito "));
    seccion(false, QStringLiteral("Otros movimientos en Transito "));
    agregar_fila_hoja(h);
    etiqueta(h, 1, fila, QStringLiteral("Saldo correcto de movimientos en transito al ") + fecha_texto(dia), 5, true);
    h.escribir_formula(7, fila, QStringLiteral("SUM(E7:E%1)").arg(fila - 1));
    h.modificar_estilo(7, fila, [](EstiloCelda& e) {
        e.negrita = true;
        e.formato = QStringLiteral("#,##0.00");
    });
    const int s = fila;
    for (int i = 0; i < 3; ++i)
        agregar_fila_hoja(h);
    const QDate fin_mes(dia.year(), dia.month(), dia.daysInMonth());
    etiqueta(h, 1, s + 3, QStringLiteral("Saldo según libro de ") + titulo, 2, true);
    escribir_celda_numero(h, 7, s + 3, saldo_cuenta_a_fecha(buscar_datos_cuenta_bancaria(cuenta, false), fin_mes), true, 10, true, false);
    for (int i = 0; i < 4; ++i)
        agregar_fila_hoja(h);
}

namespace {

VarianteReporte variante_conciliacion()
{
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepConciliacion");
    v.titulo = QStringLiteral("Reporte de Conciliación");
    v.modulo = QStringLiteral("Bancos");
    v.auditoria_entrada = true;
    v.construir_al_cargar = true;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.auditoria_reporte = [](const MarcoReporte& m) {
        // the summary writes no audit row; the detailed listing does
        const auto* resumen = m.findChild<QCheckBox*>(QStringLiteral("ChkResumen"));
        if (resumen && resumen->isChecked())
            return QString();
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QLatin1Char(' ') + traspaso().banco_cuenta + QStringLiteral(" Período ") +
               reporte_banco().titulo;
    };
    return v;
}

}  // namespace

FrmRepConciliacion::FrmRepConciliacion(QWidget* padre)
    : MarcoReporte(
          variante_conciliacion(),
          [this](MarcoReporte&, Hoja& h) {
              const ReporteBanco& r = reporte_banco();
              if (ChkResumen->isChecked())
                  generar_resumen_conciliacion(h, conexion(), traspaso().banco_cuenta, r.fecha_corte, r.titulo);
              else
                  generar_detalle_conciliacion(h, conexion(), traspaso().banco_cuenta, r.fecha_corte, r.titulo, anterior_,
                                               r.seleccion_libro ? &r.filtro : nullptr);
          },
          padre)
{
    setAttribute(Qt::WA_DeleteOnClose);
    chkTransito = control<QCheckBox>(this, QStringLiteral("chkTransito"));
    chkTransito->setText(QStringLiteral("Solo Transito"));
    ChkResumen = control<QCheckBox>(this, QStringLiteral("ChkResumen"));
    ChkResumen->setText(QStringLiteral("Resumido"));
    agregar_filtro(QString(), chkTransito);
    agregar_filtro(QString(), ChkResumen);
    connect(ChkResumen, &QCheckBox::clicked, this, [this] { construir(); });
    try {
        anterior_ = conciliado_anterior(conexion(), traspaso().banco_cuenta, reporte_banco().fecha_corte);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    terminar_carga();
}

}  // namespace morvel
