// Journal browser and budget report: the list of a month of many entries (all, unbalanced,
// free sales entries), the deletion of marked entries with the release of their sales
// documents, and the budget-versus-actual report of a year in both calculation modes. Each
// figure is printed beside the raw SQL of the same rows (bare SELECTs; the deletion's statements
// many keys at a time, committed), at the size asked and at ten times fewer entries.
//   bench_navegador_asientos [entries [deleted [cost centres]]]   (default 20000 1000 40)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes the rows listed and the reports' sheets, to compare builds.
//   MORVEL_BENCH_REPETIR=N times the lists, the budget reports and their floors as the median of N runs.
#include "accounting/centros_costo.h"
#include "accounting/diario.h"
#include "accounting/navegador_asientos.h"
#include "banco.h"
#include "core/rutinas/signo_documento.h"
#include "volcado.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QDir>

#include <algorithm>

using namespace morvel;

namespace {

struct Medida {
    int asientos = 20000;
    int eliminados = 1000;
    int centros = 40;
};

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

void insertar_lote(Conexion& c, const QString& cabeza, const QString& fila, int n, const QVariantList& v) {
    if (n) c.ejecutar(cabeza + QStringList(n, fila).join(u','), v);
}

void preparar(Conexion& c, const Medida& m) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    for (const char* k : {"1101", "4101", "5201"})
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, "
                                  "aju_inf, depreciable) VALUES (?, 'Cuenta', -1, 0, -1, 0, 0, 0, 0)"),
                   {QString::fromLatin1(k)});
    c.ejecutar(QStringLiteral("INSERT INTO tipo_centro_costo (tcc_id, descripcion) VALUES (1, 'Planta'), (2, 'Oficina')"));
    for (int cc = 1; cc <= m.centros; ++cc) {
        c.ejecutar(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion, tcc_id) VALUES (?, ?, ?)"),
                   {cc, QStringLiteral("Centro %1").arg(cc), cc % 2 + 1});
        c.ejecutar(QStringLiteral("INSERT INTO ctroc_ctac (id_cc, id_cta_contable, mano_obra, carga_fabril, materia_prima, gasto_op) "
                                  "VALUES (?, '5201', 0, 0, 1, 0)"),
                   {cc});
    }
    // A month of entries (March 2024), every third one a sales entry with its document.
    QVariantList enc, ren, ven;
    int ne = 0, nr = 0, nv = 0;
    auto vaciar = [&] {
        insertar_lote(c, QStringLiteral("INSERT INTO enc_asiento (as_id, as_numero, as_descripcion, as_fecha, as_modulo, as_dia_asi, "
                                         "as_cierre) VALUES "),
                      QStringLiteral("(?, ?, 'Asiento', ?, ?, ?, 0)"), ne, enc);
        insertar_lote(c, QStringLiteral("INSERT INTO ren_asiento (das_id, das_cc_asi, das_debe, das_haber, das_fecha, das_id_cc) VALUES "),
                      QStringLiteral("(?, ?, ?, ?, ?, ?)"), nr, ren);
        insertar_lote(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, fecha_emision, nro_asi) VALUES "),
                      QStringLiteral("('FV', ?, ?, ?)"), nv, ven);
        enc.clear();
        ren.clear();
        ven.clear();
        ne = nr = nv = 0;
    };
    c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    for (int a = 1; a <= m.asientos; ++a) {
        const QDate f(2024, 3, 1 + a % 31);
        const QString numero = formatear_numero_asiento(f, a);
        const bool venta = a % 3 == 0;
        enc << a << numero << f << (venta ? QStringLiteral("Ventas") : QStringLiteral("Contabilidad")) << a;
        ++ne;
        const double monto = 10 + a % 90;
        const int cc = 1 + a % m.centros;
        ren << a << QStringLiteral("5201") << monto << 0.0 << f << cc;
        ren << a << QStringLiteral("1101") << 0.0 << (a % 50 == 0 ? monto - 1 : monto) << f << cc;
        nr += 2;
        if (venta && a % 2 == 0) {
            ven << QString::number(a) << f << numero;
            ++nv;
        }
        if (ne >= 100) vaciar();
    }
    vaciar();
    // Budgets of the centres for 2024: every fifth with no monthly amount (its total stands for it),
    // every seventh negative, every eleventh none.
    for (int cc = 1; cc <= m.centros; ++cc) {
        if (cc % 11 == 0) continue;
        const double mensual = cc % 5 == 0 ? 0.0 : cc % 7 == 0 ? -250.25 : 1000.0 + cc * 0.1;
        for (int mes = 1; mes <= 12; ++mes)
            c.ejecutar(QStringLiteral("INSERT INTO trab_ppto_mes (tpm_fec, tpm_par, tpm_mon, tpm_tot) VALUES (?, ?, ?, ?)"),
                       {QDate(2024, mes, 1).addMonths(1).addDays(-1), cc, mes == 3 && cc % 3 == 0 ? 0.0 : mensual, 12000.5 - cc});
    }
    // Odd centres: a type named Null and an accented one, each with a centre named Null or empty
    // (the first with a budget of inexact amounts), a type without centres, a centre without a
    // type.
    const int extra = m.centros + 1;
    c.ejecutar(QStringLiteral("INSERT INTO tipo_centro_costo (tcc_id, descripcion) VALUES (3, NULL), (4, 'Almacén Ñandú'), (5, 'Sin centros')"));
    c.ejecutar(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion, tcc_id) VALUES (?, NULL, 3), (?, '', 4), (?, 'Sin tipo', NULL)"),
               {extra, extra + 1, extra + 2});
    for (int mes = 1; mes <= 12; ++mes)
        c.ejecutar(QStringLiteral("INSERT INTO trab_ppto_mes (tpm_fec, tpm_par, tpm_mon, tpm_tot) VALUES (?, ?, ?, ?)"),
                   {QDate(2024, mes, 1).addMonths(1).addDays(-1), extra, 0.1 * mes, 0.3});
    // The year's purchases (a tenth as many as the entries, three lines each) on the centres, the
    // odd ones and none: invoices, credit and debit notes, every thirteenth annulled, the status
    // Null, empty or processed, declared on any day of the year, a few the day before or after it
    // or late on its last day; inexact prices, fractional quantities, 16, 8 and 0 % VAT.
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov) VALUES ('P1')"));
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, id) VALUES ('A1', 'Articulo', 1)"));
    const int compras = std::max(20, m.asientos / 10);
    banco::Lote encabezado(c, QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, fecha_declaracion, status) VALUES "),
                           QStringLiteral("(?, ?, 'P1', ?, ?, ?)"), 200);
    banco::Lote linea(c, QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, cantidad, precio, porc_iva, id_cc) VALUES "),
                      QStringLiteral("(?, ?, 'P1', 'A1', ?, ?, ?, ?)"), 600);
    for (int k = 1; k <= compras; ++k) {
        const QString tipo = k % 9 == 0 ? QStringLiteral("DC") : k % 10 == 0 ? QStringLiteral("DD") : QStringLiteral("FC");
        const QString numero = QStringLiteral("C%1").arg(k);
        const QDateTime declarada = k % 17 == 0   ? QDateTime(QDate(2023, 12, 31), QTime(23, 0))
                                    : k % 19 == 0 ? QDateTime(QDate(2025, 1, 1), QTime(0, 0))
                                    : k % 23 == 0 ? QDateTime(QDate(2024, 12, 31), QTime(18, 30))
                                                  : QDateTime(QDate(2024, 1, 1).addDays(k * 7 % 366), QTime(0, 0));
        const QVariant status = k % 13 == 0 ? QVariant(QStringLiteral("ANULADO")) : k % 5 == 0 ? QVariant() : k % 5 == 1 ? QVariant(QString(""))
                                                                                                           : QVariant(QStringLiteral("PROCESADO"));
        encabezado.agregar({tipo, numero, declarada, declarada, status});
        for (int l = 0; l < 3; ++l) {
            const QVariant centro = (k + l) % 11 == 0 ? QVariant() : QVariant(1 + (k * 3 + l) % (m.centros + 3));
            linea.agregar({tipo, numero, 1 + l * 0.5, 0.1 * (1 + (k + l) % 3) + k % 7, l == 0 ? 16.0 : l == 1 ? 8.0 : 0.0, centro});
        }
    }
    encabezado.vaciar();
    linea.vaciar();
    c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
    t.confirmar();
}

// The stamps a sales entry's deletion releases: every column of a document that can name it.
constexpr const char* kSellosVentas[] = {
    "UPDATE imp_mun SET nro_asi = NULL WHERE nro_asi IN (%1)",
    "UPDATE encventa SET nro_asi = NULL WHERE nro_asi IN (%1)",
    "UPDATE enc_cxc SET nro_asi = 'Contado ** Ventas' WHERE nro_asi IN (%1)",
    "UPDATE enc_cxp SET nro_asi = 'Contado ** Ventas' WHERE nro_asi IN (%1)",
    "UPDATE encventa SET nro_asi_islr = NULL WHERE nro_asi_islr IN (%1)",
    "UPDATE encventa SET nro_asi_islr2 = NULL WHERE nro_asi_islr2 IN (%1)",
    "UPDATE encventa SET nro_asi_iva = NULL WHERE nro_asi_iva IN (%1)",
    "UPDATE consolidado SET nro_asi = NULL WHERE nro_asi IN (%1)",
};

// The raw deletion of the marked entries: their sales documents released (every stamp with
// `sellos_todos`, else the sales documents' own only), their lines and headers deleted and one
// audit row each, many keys (or rows) to a statement. With `confirmada` it is committed, as the
// program's deletion is (the commit timed), else rolled back.
double suelo_eliminacion(Conexion& c, const std::vector<FilaAsiento>& marcados, bool confirmada = false,
                         bool sellos_todos = true) {
    double ms = 0;
    if (confirmada) banco::vaciar_registro(c);
    c.iniciar_transaccion();
    ms += banco::medir_ms([&] {
        constexpr int kLote = 400;
        for (std::size_t i = 0; i < marcados.size(); i += kLote) {
            const std::size_t fin = std::min(marcados.size(), i + kLote);
            QVariantList ids, numeros;
            for (std::size_t k = i; k < fin; ++k) {
                ids << marcados[k].id;
                numeros << marcados[k].numero;
            }
            const QString marcas = QStringList(int(ids.size()), QStringLiteral("?")).join(u',');
            if (sellos_todos)
                for (const char* sello : kSellosVentas) c.ejecutar(QString::fromLatin1(sello).arg(marcas), numeros);
            else
                c.ejecutar(QStringLiteral("UPDATE encventa SET nro_asi = NULL WHERE nro_asi IN (%1)").arg(marcas), numeros);
            c.ejecutar(QStringLiteral("DELETE FROM ren_asiento WHERE das_id IN (%1)").arg(marcas), ids);
            c.ejecutar(QStringLiteral("DELETE FROM enc_asiento WHERE as_id IN (%1)").arg(marcas), ids);
        }
        banco::Lote auditoria(c, QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, "
                                                "ta_hora) VALUES "),
                              QStringLiteral("('u', '127.0.0.1', ?, 'Contabilidad', ?, ?)"));
        const QDateTime ya = ahora();
        for (const FilaAsiento& a : marcados)
            auditoria.agregar({QStringLiteral("Eliminó Asientos nro comprobante ") + a.numero, ya.date(), ya});
    });
    if (confirmada) ms += banco::medir_ms([&] { c.confirmar(); });
    else c.deshacer();
    return ms;
}

void medir(Conexion& c, const char* be, const Medida& m) {
    banco::imprimir(be, qPrintable(QStringLiteral("empresa y diario de prueba (%1 asientos)").arg(m.asientos)),
                    banco::medir_ms([&] { preparar(c, m); }));
    banco::refrescar_estadisticas(c, {"enc_asiento", "ren_asiento", "encventa", "tipo_centro_costo", "centro_costo", "ctroc_ctac", "trab_ppto_mes",
                                       "enccompra", "rencompra"});
    const QVariantList mes{QDate(2024, 3, 1), QDate(2024, 4, 1)};
    FiltroAsientos f;
    f.mes = 3;
    f.anio = 2024;
    // Each list beside its floor, run in turns (the median of MORVEL_BENCH_REPETIR runs of each), the
    // floor reading every value of its rows as the list does; the former floor, its rows stepped
    // through unread, beside.
    const int veces = banco::repeticiones();
    std::vector<FilaAsiento> filas;
    // (`anterior`, when given, is the former floor: the headers' dates read typed by the driver)
    const auto lista = [&](const char* rotulo, const std::function<void()>& suelo, const std::function<void()>& anterior = {}) {
        const std::vector<double> t = banco::medianas_ms(veces, {[&] { filas = listar_asientos(c, f); }, suelo});
        banco::imprimir(be, rotulo, t[0]);
        banco::imprimir_suelo(be, t[1]);
        banco::imprimir_suelo_sin_valores(be, [&] { return banco::medir_ms(suelo); });
        if (anterior && !c.es_sqlite())
            banco::imprimir(be, "    (suelo anterior: las fechas leídas por el controlador)", banco::medir_ms(anterior));
    };
    // the headers' columns as the list reads them: on MariaDB the date as the server's text
    const auto columnas = [&](bool como_lista) {
        return QStringLiteral("SELECT as_id, as_numero, %1, as_modulo, as_descripcion FROM enc_asiento WHERE as_fecha >= ? AND as_fecha < ?")
            .arg(columna_leida(QStringLiteral("as_fecha"), QStringLiteral("as_fecha"), como_lista && !c.es_sqlite()));
    };
    const QString encabezados = columnas(true), encabezados_anterior = columnas(false);
    // (in the list's order: by date, then by entry)
    const QString orden = QStringLiteral(" ORDER BY as_fecha, as_id");
    lista(qPrintable(QStringLiteral("listar el mes (%1 asientos)").arg(m.asientos)), [&] { banco::leer_filas_suelo(c, encabezados + orden, mes); },
          [&] { banco::leer_filas_suelo(c, encabezados_anterior, mes); });
    {
        // the rows listed, written when MORVEL_BENCH_VOLCADO is set: of the month, and its entries out of balance
        QFile volcado;
        if (banco::abrir_volcado(volcado, QStringLiteral("listar_%1_%2").arg(QLatin1String(be)).arg(m.asientos))) {
            QTextStream s(&volcado);
            FiltroAsientos d = f;
            d.descuadrados = true;
            for (const auto& l : {filas, listar_asientos(c, d)})
                for (const FilaAsiento& a : l)
                    s << a.id << '|' << a.numero << '|' << a.fecha.toString(Qt::ISODate) << '|' << a.modulo << '|' << a.descripcion << '\n';
        }
    }
    const std::vector<FilaAsiento> del_mes = filas;
    f.descuadrados = true;
    lista("listar los descuadrados del mes", [&] {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT a.as_id, SUM(r.das_debe - r.das_haber) FROM enc_asiento a INNER JOIN ren_asiento r "
                                                  "ON r.das_id = a.as_id WHERE a.as_fecha >= ? AND a.as_fecha < ? GROUP BY a.as_id"),
                                mes);
        banco::leer_filas_suelo(c, encabezados + orden, mes);
    }, [&] {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT a.as_id, SUM(r.das_debe - r.das_haber) FROM enc_asiento a INNER JOIN ren_asiento r "
                                                  "ON r.das_id = a.as_id WHERE a.as_fecha >= ? AND a.as_fecha < ? GROUP BY a.as_id"),
                                mes);
        banco::leer_filas_suelo(c, encabezados_anterior, mes);
    });
    f.descuadrados = false;
    f.modulo = QStringLiteral("Ventas");
    f.libres = true;
    lista("listar los comprobantes libres de ventas", [&] {
        banco::leer_filas_suelo(c, encabezados + QStringLiteral(" AND as_modulo = 'Ventas'") + orden, mes);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT nro_asi FROM encventa WHERE fecha_emision >= ? AND fecha_emision < ?"), mes);
    }, [&] {
        banco::leer_filas_suelo(c, encabezados_anterior + QStringLiteral(" AND as_modulo = 'Ventas'"), mes);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT nro_asi FROM encventa WHERE fecha_emision >= ? AND fecha_emision < ?"), mes);
    });
    filas = del_mes;
    // The entries the program deletes, and as many others of sales that the floor deletes and
    // commits (the program's deletion is committed too), and as many again for the old floor.
    std::vector<FilaAsiento> marcados, otros, terceros;
    for (const FilaAsiento& a : filas) {
        if (int(terceros.size()) >= m.eliminados) break;
        if (a.modulo != QLatin1String("Ventas")) continue;
        (int(marcados.size()) < m.eliminados ? marcados : int(otros.size()) < m.eliminados ? otros : terceros).push_back(a);
    }
    const double suelo = suelo_eliminacion(c, marcados, false, false);
    banco::vaciar_registro(c);
    const double eliminacion = banco::medir_ms([&] { eliminar_asientos_marcados(c, marcados, QStringLiteral("Asientos")); });
    // (printed after the budget reports, which read the journal as it was without the floor's deletion)
    const auto imprimir_eliminacion = [&] {
        banco::imprimir(be, qPrintable(QStringLiteral("eliminar %1 asientos de ventas liberando documentos").arg(marcados.size())),
                        eliminacion);
        if (otros.size() == marcados.size()) {
            banco::imprimir_suelo(be, suelo_eliminacion(c, otros, true));
            if (terceros.size() == marcados.size())
                banco::imprimir(be, "  old floor: committed, the sales documents' stamp only (not the floor)",
                                suelo_eliminacion(c, terceros, true, false));
            banco::imprimir(be, "  old floor: rolled back (not the floor)", suelo);
        } else {
            banco::imprimir_suelo(be, suelo);
        }
    };
    for (int modo : {int(Administrativo), int(Contable)}) {
        Hoja h;
        OpcionesPresupuestoCentros o;
        o.anio = 2024;
        o.modo = modo;
        // (in µs: at the smaller sizes the report takes under a millisecond)
        banco::imprimir_us(be, modo == Contable ? "reporte de presupuesto del año (contable)" : "reporte de presupuesto del año (administrativo)",
                           banco::medir_mediana_ms([&] { generar_reporte_presupuesto(c, h, o); }));
        banco::imprimir_sentencias(c, be, [&] { generar_reporte_presupuesto(c, h, o); });
        banco::volcar_hoja(h, QStringLiteral("presupuesto_%1_%2_%3").arg(QLatin1String(be)).arg(modo).arg(m.asientos));
        if (!qEnvironmentVariableIsEmpty("MORVEL_BENCH_VOLCADO")) {
            // the same report of one month, of one type, of one centre (of the odd ones too), of a
            // centre of another type and of one that does not exist, written out only
            const auto volcar = [&](const char* de, int mes, int tipo, int partida) {
                Hoja x;
                OpcionesPresupuestoCentros d = o;
                d.mes = mes;
                d.tipo = tipo;
                d.partida = partida;
                generar_reporte_presupuesto(c, x, d);
                banco::volcar_hoja(x, QStringLiteral("presupuesto_%1_%2_%3_%4").arg(QLatin1String(de), QLatin1String(be)).arg(modo).arg(m.asientos));
            };
            volcar("marzo", 3, 0, 0);
            volcar("diciembre_tipo", 12, 2, 0);
            volcar("tipo_nulo", 0, 3, 0);
            volcar("centro", 0, 0, 7);
            volcar("centro_sin_descripcion", 6, 0, m.centros + 2);
            volcar("centro_de_otro_tipo", 0, 2, 2);
            volcar("centro_sin_tipo", 0, 0, m.centros + 3);
            volcar("centro_inexistente", 0, 0, 9999);
        }
        // The centres with their types, the budget rows the report shows (those of January for the
        // year: each centre's figure of the year's first month), and what was executed: the
        // journal lines of the year on a centre's linked account, or the year's purchase lines
        // with a centre, with what gives their sign (the document type's credit mark) and whether
        // the purchase counts (its status).
        const QVariantList anio{QDate(2024, 1, 1), QDate(2025, 1, 1)};
        const auto ejecutado = [&](bool signo_y_estado) {
            if (modo == Contable)
                banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_id_cc, a.as_fecha, r.das_debe, r.das_haber FROM enc_asiento a "
                                                          "INNER JOIN ren_asiento r ON r.das_id = a.as_id INNER JOIN ctroc_ctac k "
                                                          "ON k.id_cc = r.das_id_cc AND k.id_cta_contable = r.das_cc_asi "
                                                          "WHERE a.as_fecha >= ? AND a.as_fecha < ?"),
                                        anio);
            else if (signo_y_estado)
                banco::leer_filas_suelo(c, QStringLiteral("SELECT r.id_cc, e.fecha_declaracion, r.precio, r.cantidad, r.porc_iva, t.td_nc, e.status "
                                                          "FROM rencompra r INNER JOIN enccompra e ON e.codprov = r.codprov AND e.numero = r.numero "
                                                          "AND e.tipo_doc = r.tipo_doc LEFT JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                                          "WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ?"),
                                        anio);
            else
                banco::leer_filas_suelo(c, QStringLiteral("SELECT r.id_cc, e.fecha_declaracion, r.precio, r.cantidad FROM rencompra r "
                                                          "INNER JOIN enccompra e ON e.codprov = r.codprov AND e.numero = r.numero "
                                                          "AND e.tipo_doc = r.tipo_doc WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ?"),
                                        anio);
        };
        const QString centros = QStringLiteral("SELECT t.tcc_id, t.descripcion, c.cc_id, c.descripcion FROM tipo_centro_costo t "
                                               "INNER JOIN centro_costo c ON c.tcc_id = t.tcc_id");
        // (the floor reads every value of its rows, as the report does; the former one stepped
        // through them unread)
        // The floor: the types with their centres and each centre's budget row of the month in one
        // read, in the report's order, and what was executed summed by centre and month, as the
        // report reads them (the purchases signed by their type's credit mark, the annulled left out).
        const auto suelo_sumado = [&] {
            banco::leer_filas_suelo(c, QStringLiteral("SELECT t.tcc_id, t.descripcion, c.cc_id, c.descripcion, p.tpm_mon, p.tpm_tot "
                                                      "FROM tipo_centro_costo t INNER JOIN centro_costo c ON c.tcc_id = t.tcc_id "
                                                      "LEFT JOIN trab_ppto_mes p ON p.tpm_par = c.cc_id AND p.tpm_fec = ? WHERE 1 = 1 "
                                                      "ORDER BY t.tcc_id, c.cc_id"),
                                    {QDate(2024, 1, 31)});
            if (modo == Contable)
                banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_id_cc, MONTH(a.as_fecha), SUM(r.das_debe - r.das_haber) FROM ren_asiento r "
                                                          "INNER JOIN enc_asiento a ON r.das_id = a.as_id INNER JOIN ctroc_ctac k "
                                                          "ON k.id_cc = r.das_id_cc AND k.id_cta_contable = r.das_cc_asi "
                                                          "WHERE a.as_fecha >= ? AND a.as_fecha < ? GROUP BY r.das_id_cc, MONTH(a.as_fecha)"),
                                        anio);
            else
                banco::leer_filas_suelo(c, QStringLiteral("SELECT r.id_cc, MONTH(e.fecha_declaracion), SUM(%1) FROM rencompra r "
                                                          "INNER JOIN enccompra e ON e.codprov = r.codprov AND e.numero = r.numero "
                                                          "AND e.tipo_doc = r.tipo_doc LEFT JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                                          "WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ? "
                                                          "AND (e.status IS NULL OR e.status <> 'ANULADO') GROUP BY r.id_cc, "
                                                          "MONTH(e.fecha_declaracion)")
                                                .arg(cifra_con_signo_sql(QStringLiteral("r.cantidad * r.precio * (1 + r.porc_iva / 100)"),
                                                                         QStringLiteral("t.td_nc"))),
                                        anio);
        };
        banco::imprimir_suelo(be, banco::medir_mediana_ms(suelo_sumado), true);
        // the floor printed before: the lines unsummed, every value read
        const auto suelo_ms = [&] {
            return banco::medir_mediana_ms([&] {
                banco::leer_filas_suelo(c, centros);
                banco::leer_filas_suelo(c, QStringLiteral("SELECT tpm_par, tpm_mon, tpm_tot FROM trab_ppto_mes WHERE tpm_fec = ?"),
                                        {QDate(2024, 1, 31)});
                ejecutado(true);
            });
        };
        banco::imprimir_us(be, "    suelo anterior: las líneas sin sumar", suelo_ms());
        banco::imprimir_us(be, modo == Contable ? "  old floor: the year's budget rows (not the floor)"
                                                : "  old floor: the year's budget rows, no sign nor status (not the floor)",
                           banco::medir_mediana_ms([&] {
                               banco::leer_filas(c, centros);
                               banco::leer_filas(c, QStringLiteral("SELECT tpm_par, tpm_fec, tpm_mon, tpm_tot FROM trab_ppto_mes "
                                                                   "WHERE tpm_fec >= ? AND tpm_fec < ?"),
                                                 anio);
                               ejecutado(false);
                           }));
    }
    imprimir_eliminacion();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(QDate(2025, 12, 31), QTime(12, 0)));
    Medida m;
    if (argc > 1) m.asientos = std::max(10, std::atoi(argv[1]));
    if (argc > 2) m.eliminados = std::max(1, std::atoi(argv[2]));
    if (argc > 3) m.centros = std::max(1, std::atoi(argv[3]));
    // At ten times fewer entries first, so that a cost growing faster than the work shows.
    Medida menor = m;
    menor.asientos = std::max(10, m.asientos / 10);
    menor.eliminados = std::max(1, m.eliminados / 10);
    for (const Medida& x : {menor, m}) {
        QTemporaryDir dir;
        {
            Conexion& c = sesion().conexion;
            c.abrir_sqlite(QDir(dir.path()).filePath(QStringLiteral("bench.db")), true);
            medir(c, "sqlite", x);
            c.cerrar();
        }
        banco::en_base_mariadb(sesion().conexion, QStringLiteral("pvnbench_navegador"), [&] { medir(sesion().conexion, "mariadb", x); });
    }
    instalar_interfaz(nullptr);
    return 0;
}
