// The payment commitments: the status refresh (all or nothing), the commitment report in its
// summary and period views with the overdue instalments, and the account statement in summary
// and detail with the payment dates.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/ui/formularios.h"
#include "reports/bancos/compromisos_pago.h"
#include "reports/bancos/frm_rep_cp.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct Cuota {
    int com, cuota;
    QDate fecha;
    double capital, interes, otros;
    QVariant pago;
};

void datos()
{
    vaciar({QStringLiteral("ren_compromiso"), QStringLiteral("enc_compromiso"), QStringLiteral("clasificacion"),
            QStringLiteral("ren_cxp")});
    sql(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (1, 'Préstamos', 5), (2, 'Leasing', 5), "
                       "(3, 'Proveedores', 0)"));
    // A: one instalment of three paid; B: both paid (one without its payment row); C: no months,
    // no instalments; D: a type with no row, so no commitment report lists it.
    sql(QStringLiteral("INSERT INTO enc_compromiso (com_id, com_fecha, com_des, com_clas, com_monto, com_meses) VALUES "
                       "(1, ?, 'Préstamo A', 1, 3000, 3), (2, ?, 'Préstamo B', 2, 1000, 2), (3, ?, 'Leasing C', 1, 0, 0), "
                       "(4, ?, 'Sin tipo D', 99, 700, 1)"),
        {QDate(2025, 1, 10), QDate(2025, 1, 20), QDate(2025, 2, 1), QDate(2025, 2, 5)});
    const QList<Cuota> cuotas{
        {1, 1, QDate(2025, 2, 10), 1000, 100, 10, 11}, {1, 2, QDate(2025, 3, 10), 1000, 100, 10, {}},
        {1, 3, QDate(2025, 4, 10), 1000, 100, 10, {}}, {2, 1, QDate(2025, 3, 15), 500, 50, 0, 13},
        {2, 2, QDate(2025, 4, 15), 500, 50, 0, 14},    {4, 1, QDate(2025, 3, 20), 700, 0, 0, {}},
    };
    for (const Cuota& k : cuotas)
        sql(QStringLiteral("INSERT INTO ren_compromiso (ren_com, ren_cuota, ren_fecha, ren_capital, ren_interes, ren_otros, ren_pago) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {k.com, k.cuota, k.fecha, k.capital, k.interes, k.otros, k.pago.isValid() ? k.pago : QVariant(QMetaType(QMetaType::Int))});
    sql(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, fecha, cc_mov, monto, descripcion) VALUES "
                       "(11, 'FC', '1', 'P1', ?, '', 1110, 'Cuota'), (13, 'FC', '2', 'P1', ?, '', 550, 'Cuota')"),
        {QDate(2025, 2, 11), QDate(2025, 3, 16)});
}

// A row of the sheet: texts as shown, numbers (also computed formulas) as plain figures.
QStringList fila(const Hoja& h, int f)
{
    QStringList r;
    for (int c = 1; c <= h.columnas(); ++c) {
        const ValorHoja v = h.valor(c, f);
        r << (v.tipo == ValorHoja::Tipo::Numero ? QString::number(v.numero) : v.tipo == ValorHoja::Tipo::Texto ? v.texto : QString());
    }
    return r;
}

QStringList estados()
{
    QStringList s;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT com_status FROM enc_compromiso ORDER BY com_id"));
    for (; !rs.eof(); rs.siguiente())
        s << rs.texto(QStringLiteral("com_status"));
    return s;
}

}  // namespace

class PruebaCompromisosPago : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase()
    {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init()
    {
        guion().reiniciar();
        datos();
    }

    // Fully paid commitments and those of no months become "PAGADO"; a failing mark leaves
    // every status as it was, and the window opening over it says so.
    void estado_de_los_compromisos()
    {
        const QStringList antes{"PENDIENTE", "PENDIENTE", "PENDIENTE", "PENDIENTE"};
        QCOMPARE(estados(), antes);
        const bool sqlite = conexion().es_sqlite();
        sql(sqlite ? QStringLiteral("CREATE TRIGGER falla_compromiso BEFORE UPDATE ON enc_compromiso WHEN NEW.com_id = 3 "
                                    "BEGIN SELECT RAISE(ABORT, 'marca rechazada'); END")
                   : QStringLiteral("CREATE TRIGGER falla_compromiso BEFORE UPDATE ON enc_compromiso FOR EACH ROW "
                                    "BEGIN IF NEW.com_id = 3 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'marca rechazada'; "
                                    "END IF; END"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, marcar_compromisos_pagados(conexion()));
        QCOMPARE(estados(), antes);
        // The window reports the failure and still opens.
        guion().esperar_mensaje(QStringLiteral("marca rechazada"));
        auto* f = formulario(QStringLiteral("FrmRepCP"));
        guion().verificar();
        QVERIFY(f);
        delete f;
        sql(QStringLiteral("DROP TRIGGER falla_compromiso"));
        QCOMPARE(estados(), antes);

        marcar_compromisos_pagados(conexion());
        QCOMPARE(estados(), (QStringList{"PENDIENTE", "PAGADO", "PAGADO", "PENDIENTE"}));
    }

    // The summary: one row per commitment with a type and instalments, its totals row counting
    // the commitments, "Saldo" running over "Pendiente"; the status filters the commitments.
    void reporte_resumido()
    {
        marcar_compromisos_pagados(conexion());
        struct Caso {
            QString status;
            QList<QStringList> filas;  // rows 7 on
        };
        const QList<Caso> casos{
            {{},
             {{"Préstamo A", "", "PENDIENTE", "Préstamos", "3330", "1110", "2000", "220", "2220", "2220"},
              {"Préstamo B", "", "PAGADO", "Leasing", "1100", "1100", "0", "0", "0", "2220"},
              {"", "", "Totales", "2", "4430", "2210", "2000", "220", "", "2220"}}},
            {QStringLiteral("PAGADO"),
             {{"Préstamo B", "", "PAGADO", "Leasing", "1100", "1100", "0", "0", "0", "0"},
              {"", "", "Totales", "1", "1100", "1100", "0", "0", "", "0"}}},
        };
        for (const Caso& k : casos) {
            Hoja h;
            TotalesCompromisos t;
            FiltrosCompromisos f;
            f.status = k.status;
            encabezado_reporte_compromisos(h, QStringLiteral("Resumido "));
            llenar_reporte_resumido_compromisos(conexion(), h, f, t);
            QCOMPARE(h.texto(1, 4), QStringLiteral("Compromisos de pagos Resumido "));
            QCOMPARE(fila(h, 6).mid(0, 5), (QStringList{"Compromiso", "", "Status", "Tipo", "Total"}));
            QCOMPARE(h.filas(), 6 + int(k.filas.size()));
            for (int i = 0; i < k.filas.size(); ++i)
                QCOMPARE(fila(h, 7 + i), k.filas[i]);
        }
    }

    // The period view: the instalments due in the period, then the unpaid ones before its start
    // ("Cuotas Vencidas"), which is dropped when empty and never follows "PAGADO".
    void reporte_por_periodo()
    {
        struct Caso {
            QString status;
            QDate desde, hasta;
            QList<QStringList> filas;  // rows 6 on
        };
        const QStringList titulos{"Compromiso", "", "Fecha", "Cuota", "Capital", "Interes", "Total", "Saldo"};
        QStringList titulos_pagado = titulos;
        titulos_pagado[7] = QStringLiteral("Pagado");
        const QList<Caso> casos{
            {{}, QDate(2025, 4, 1), QDate(2025, 4, 30),
             {titulos,
              {"Préstamo A", "", "10/04/2025", "3/3", "1000", "100", "1100", "1100"},
              {"Préstamo B", "", "15/04/2025", "2/2", "500", "50", "550", "1650"},
              {"", "", "Totales", "2", "1500", "150", "", "1650"},
              {"", "", "", "", "", "", "", ""},
              {"Cuotas Vencidas", "", "", "", "", "", "", ""},
              titulos,
              {"Préstamo A", "", "10/03/2025", "2/3", "1000", "100", "1100", "1100"},
              {"", "", "Totales", "1", "1000", "100", "", "1100"}}},
            {{}, QDate(2025, 3, 1), QDate(2025, 3, 31),
             {titulos,
              {"Préstamo A", "", "10/03/2025", "2/3", "1000", "100", "1100", "1100"},
              {"Préstamo B", "", "15/03/2025", "1/2", "500", "50", "550", "1650"},
              {"", "", "Totales", "2", "1500", "150", "", "1650"}}},
            {QStringLiteral("PAGADO"), QDate(2025, 4, 1), {},
             {titulos_pagado,
              {"Préstamo B", "", "15/04/2025", "2/2", "500", "50", "550", "550"},
              {"", "", "Totales", "1", "500", "50", "", "550"}}},
            {QStringLiteral("PENDIENTE"), {}, QDate(2025, 3, 31),
             {titulos,
              {"Préstamo A", "", "10/03/2025", "2/3", "1000", "100", "1100", "1100"},
              {"", "", "Totales", "1", "1000", "100", "", "1100"}}},
        };
        for (const Caso& k : casos) {
            Hoja h;
            TotalesCompromisos t;
            FiltrosCompromisos f;
            f.status = k.status;
            if (k.desde.isValid())
                f.desde = k.desde;
            if (k.hasta.isValid())
                f.hasta = k.hasta;
            encabezado_reporte_compromisos(h, QStringLiteral("Por Período"));
            llenar_reporte_periodo_compromisos(conexion(), h, f, t);
            QCOMPARE(h.filas(), 5 + int(k.filas.size()));
            for (int i = 0; i < k.filas.size(); ++i)
                QCOMPARE(fila(h, 6 + i), k.filas[i]);
        }
    }

    // The window marks the statuses as it opens, builds the chosen view with its audit row, and
    // refuses the period view without dates.
    void ventana_de_compromisos()
    {
        auto* f = qobject_cast<FrmRepCP*>(formulario(QStringLiteral("FrmRepCP")));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Compromisos de Pagos"));
        // only the date pickers are labelled in the filter frame
        QStringList etiquetas;
        for (auto* l : f->fraSeleccion->findChildren<QLabel*>()) etiquetas << l->text();
        for (const char* t : {"Status:", "Ver:", "Compromiso:", "Tipo:"}) QVERIFY2(!etiquetas.contains(QLatin1String(t)), t);
        // the status and view lists on the left, one under the other, above the commitment and
        // type lists; the date pickers on the right
        const auto lugar = [f](QWidget* w) {
            int fila = -1, col = -1, filas = 0, cols = 0;
            f->capa_filtros()->getItemPosition(f->capa_filtros()->indexOf(w), &fila, &col, &filas, &cols);
            return std::pair{fila, col};
        };
        QCOMPARE(lugar(f->cmbstatus), std::pair(0, 1));
        QCOMPARE(lugar(f->cmbVer), std::pair(1, 1));
        QCOMPARE(lugar(f->cmbCompromiso), std::pair(2, 1));
        QCOMPARE(lugar(f->CmbClas), std::pair(3, 1));
        QCOMPARE(lugar(f->DTPDesde->parentWidget()), std::pair(0, 2));
        QCOMPARE(f->DTPHasta->parentWidget(), f->DTPDesde->parentWidget());
        QCOMPARE(estados(), (QStringList{"PENDIENTE", "PAGADO", "PAGADO", "PENDIENTE"}));
        QCOMPARE(f->CmbClas->count(), 3);  // the two commitment types
        f->CmbClas->setCurrentIndex(f->CmbClas->findText(QStringLiteral("Leasing"), Qt::MatchStartsWith));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->totales().sumas[0], 1.0);
        QCOMPARE(f->hoja().texto(1, 7), QStringLiteral("Préstamo B"));
        f->CmbClas->setCurrentIndex(0);
        f->cmbVer->setCurrentIndex(1);
        // the build leaves the mouse pointer as it is; the refusal's box comes once the waiting
        // label is put away, and the build still leaves its audit row
        bool puntero_normal = false, esperando = true;
        guion().esperar_mensaje(QStringLiteral("Debe Seleccionar al menos una fecha")).al_mostrarse([&] {
            puntero_normal = QApplication::overrideCursor() == nullptr;
            esperando = !f->lblProcesar->isHidden();
        });
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        guion().verificar();
        QVERIFY(puntero_normal);
        QVERIFY(!esperando);
        QCOMPARE(f->hoja().filas(), 5);
        // so does a view that fails: its box without the waiting label, then the audit row
        f->cmbVer->setCurrentIndex(0);
        sql(QStringLiteral("ALTER TABLE ren_compromiso RENAME TO ren_compromiso_fuera"));
        esperando = true;
        guion().esperar_mensaje().al_mostrarse([&] { esperando = !f->lblProcesar->isHidden(); });
        const ResultadoReporte fallido = f->construir();
        sql(QStringLiteral("ALTER TABLE ren_compromiso_fuera RENAME TO ren_compromiso"));
        guion().verificar();
        QCOMPARE(fallido, ResultadoReporte::Hecho);
        QVERIFY(!esperando);
        f->cmbVer->setCurrentIndex(1);
        f->DTPDesde->setDate(QDate(2025, 3, 1));
        f->DTPHasta->setDate(QDate(2025, 3, 31));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->hoja().filas(), 9);  // no overdue instalment before March
        QCOMPARE(fila(f->hoja(), 9), (QStringList{"", "", "Totales", "2", "1500", "150", "", "1650"}));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Visualizó reporte de comprmisos de pagos")}),
                 4.0);
        delete f;
    }

    // The account statement: in detail each commitment with its instalments numbered over those
    // listed, the payment's date (empty without its row), and the totals, paid and balance rows;
    // in summary one line each, every commitment listed even without instalments in the period.
    void estado_de_cuenta()
    {
        QCOMPARE(buscar_pago(conexion(), 13), QStringLiteral("16/03/2025"));
        QCOMPARE(buscar_pago(conexion(), 14), QString());
        const QDateTime momento(QDate(2025, 5, 2), QTime(9, 30));
        {
            Hoja h;
            FiltrosCompromisos f;
            f.com_id = 2;
            llenar_estado_cuenta(conexion(), h, f, false, momento);
            QCOMPARE(h.texto(1, 4), QStringLiteral("Estados de Cuenta al 02/05/2025 09:30:00"));
            const QList<QStringList> filas{
                {"Préstamo B", "", "", "", "", ""},
                {"Fecha", "Cuota", "Capital", "Intereses", "Total", "Pagado"},
                {"15/03/2025", "1/2", "500", "50", "550", "16/03/2025"},
                {"15/04/2025", "2/2", "500", "50", "550", ""},
                {"", "Totales:", "1000", "100", "1100", ""},
                {"", "Pagado:", "-1000", "-100", "-1100", ""},
                {"", "Saldo:", "0", "0", "0", ""},
            };
            QCOMPARE(h.filas(), 5 + int(filas.size()));
            for (int i = 0; i < filas.size(); ++i)
                QCOMPARE(fila(h, 6 + i), filas[i]);
        }
        {
            Hoja h;
            FiltrosCompromisos f;
            f.com_id = 1;
            f.status = QStringLiteral("PENDIENTE");
            llenar_estado_cuenta(conexion(), h, f, false, momento);
            QCOMPARE(fila(h, 8), (QStringList{"10/03/2025", "1/2", "1000", "100", "1100", ""}));
            QCOMPARE(fila(h, 11), (QStringList{"", "Pagado:", "0", "0", "0", ""}));
            QCOMPARE(fila(h, 12), (QStringList{"", "Saldo:", "2000", "200", "2200", ""}));
        }
        Hoja h;
        FiltrosCompromisos f;
        f.desde = QDate(2025, 3, 1);
        f.hasta = QDate(2025, 3, 31);
        llenar_estado_cuenta(conexion(), h, f, true, momento);
        const QList<QStringList> filas{
            {"Compromiso", "Fecha", "Monto Préstamo", "Capital", "Intereses", "Total Préstamo", "Pagado", "Saldo"},
            {"Préstamo A", "10/01/2025", "3000", "1000", "100", "1100", "0", "1100"},
            {"Préstamo B", "20/01/2025", "1000", "500", "50", "550", "-550", "0"},
            {"Leasing C", "01/02/2025", "0", "0", "0", "0", "0", "0"},
            {"Sin tipo D", "05/02/2025", "700", "700", "0", "700", "0", "700"},
            {"", "Totales:", "4700", "2200", "150", "2350", "-550", "1800"},
        };
        QCOMPARE(h.filas(), 5 + int(filas.size()));
        for (int i = 0; i < filas.size(); ++i)
            QCOMPARE(fila(h, 6 + i), filas[i]);
        QCOMPARE(h.filas_fijas(), 6);
    }

    // The statement window reads its filters and builds the layout the check box chooses.
    void ventana_de_estado_de_cuenta()
    {
        auto* f = qobject_cast<FrmRComPagos*>(formulario(QStringLiteral("FrmRComPagos")));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Estado de Cuentas"));
        // "Período:" stands before the pickers and their buttons
        const QList<QLabel*> etiquetas = f->fraSeleccion->findChildren<QLabel*>();
        QVERIFY(std::any_of(etiquetas.cbegin(), etiquetas.cend(), [](const QLabel* l) { return l->text() == QStringLiteral("Período:"); }));
        QVERIFY(!f->desde() && !f->hasta());
        f->cmbCompromiso->setCurrentIndex(f->cmbCompromiso->findText(QStringLiteral("Préstamo B"), Qt::MatchStartsWith));
        f->chkAportes->setChecked(true);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(fila(f->hoja(), 7), (QStringList{"Préstamo B", "20/01/2025", "1000", "1000", "100", "1100", "-1100", "0"}));
        QCOMPARE(f->hoja().filas(), 8);
        delete f;
    }
};

MORVEL_TEST_DB(PruebaCompromisosPago)
#include "prueba_compromisos_pago.moc"
