// "Impuesto Sobre la Renta" of the import purchases: the first ISLR withholdings of a month (or a
// year) by withholding date, or every purchase declared in the month by declaration date; the
// document's own supplier and declaration date, total and base as stored, the amount withheld
// lowering on a credit note and zero on an annulled invoice, nothing of the second withholdings,
// the annulled vouchers or a withholding agent.

#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/traspaso_importacion.h"
#include "taxes/frm_ret_res_islr.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/taxes/apoyo_libros.h"

#include <QCheckBox>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct Compra {
    const char *tipo_doc, *numero, *codprov;
    int concepto;
    double base, stndo;
    QDate islr, declaracion;
    const char* status = "PROCESADO";
};

}  // namespace

class PruebaRetResIslr : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        vaciar({QStringLiteral("enccompra"), QStringLiteral("ret_islr"), QStringLiteral("ret_anuladas"), QStringLiteral("trab_auditoria")});
        empresa().formato_numero = QStringLiteral("###,###.00");
        insertar(QStringLiteral("ret_islr"), {{"ret_id", 1}, {"ret_descripcion", "Honorarios"}, {"ret_porc", 3.0}, {"ret_stndo", 0.0}});
        insertar_tipos_kf_kc();
        insertar(QStringLiteral("proveedor"), {{"codprov", "P1"}, {"tipo", "J"}, {"codigo", "301"}, {"nombre", "Distribuidora Sur"}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "AG"}, {"tipo", "G"}, {"codigo", "900"}, {"nombre", "Agente Oeste"}});
        const Compra compras[] = {
            {"KF", "F-1", "P1", 1, 1000, 0, QDate(2024, 5, 10), QDate(2024, 5, 25)},
            {"KC", "N-1", "P1", 1, 200, 0, QDate(2024, 5, 15), QDate(2024, 5, 15)},  // credit note stored positive
            {"KF", "F-2", "P1", 1, 300, 0, QDate(2024, 5, 16), QDate(2024, 5, 16), "ANULADO"},
            {"KF", "F-3", "P1", 1, 10000, 100, QDate(2024, 5, 20), QDate(2024, 5, 2)},
            {"KF", "F-4", "P1", 0, 0, 0, QDate(2024, 5, 5), QDate(2024, 5, 5)},      // no withholding, marked declared
            {"KF", "F-5", "P1", 0, 0, 0, QDate(2024, 5, 12), QDate(2024, 6, 1)},     // a second withholding only
            {"KF", "F-9", "P1", 1, 100, 0, QDate(2024, 4, 3), QDate(2024, 4, 3)},    // another month
        };
        // the vouchers run against the withholding dates: their order is not the report's
        int voucher = 9;
        for (const Compra& c : compras)
            insertar(QStringLiteral("enccompra"),
                     {{"tipo_doc", c.tipo_doc}, {"numero", c.numero}, {"codprov", c.codprov}, {"tipo", "J"}, {"codcli", "301"},
                      {"fecha_emision", c.declaracion}, {"fecha_declaracion", c.declaracion}, {"total", c.base * 1.16 + 500},
                      {"ret_islr", c.concepto}, {"porc_ret_islr", c.concepto ? 3.0 : 0.0}, {"total_islr", c.base}, {"ret_stndo", c.stndo},
                      {"nro_comp_islr", c.concepto ? QStringLiteral("%1").arg(voucher--, 10, 10, QLatin1Char('0')) : QString()},
                      {"fecha_islr", c.islr}, {"fecha_islr2", c.islr}, {"status", c.status}, {"provislr", "AG"},
                      {"dislr", c.concepto ? 0 : -1}});
        sql(QStringLiteral("UPDATE enccompra SET ret_islr2 = 1, porc_ret_islr2 = 3, total_islr2 = 500, nro_comp_islr2 = '202405000001' "
                           "WHERE numero IN ('F-1', 'F-5')"));
        insertar(QStringLiteral("ret_anuladas"), {{"ra_tipo", -1}, {"ra_fecha", QDate(2024, 5, 5)}, {"ra_numero", "0000000000"}});
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void resumen_del_periodo() {
        struct Caso {
            bool todas;
            int mes;
            QStringList filas;  // document | declaration date | ISLR date | rif | name | concept | base | withheld
            const char* total;
        };
        const QString f1 = QStringLiteral("KF F-1|25/05/2024|10/05/2024|J 301|Distribuidora Sur|Honorarios|1.000,00|30,00");
        const QString n1 = QStringLiteral("KC N-1|15/05/2024|15/05/2024|J 301|Distribuidora Sur|Honorarios|200,00|-6,00");
        const QString f2 = QStringLiteral("KF F-2|16/05/2024|16/05/2024|J 301|Distribuidora Sur|Honorarios|300,00|,00");
        const QString f3 = QStringLiteral("KF F-3|02/05/2024|20/05/2024|J 301|Distribuidora Sur|Honorarios|10.000,00|200,00");
        const QString f4 = QStringLiteral("KF F-4|05/05/2024|05/05/2024|J 301|Distribuidora Sur||,00|,00");
        const QString f9 = QStringLiteral("KF F-9|03/04/2024|03/04/2024|J 301|Distribuidora Sur|Honorarios|100,00|3,00");
        const Caso casos[] = {
            {false, 5, {f1, n1, f2, f3}, "224,00"},
            {false, 0, {f9, f1, n1, f2, f3}, "227,00"},
            {true, 5, {f3, f4, n1, f2, f1}, "224,00"},
            {true, 0, {}, ",00"},  // no purchase is declared in month 0
        };
        for (const Caso& k : casos) {
            TraspasoImportacion& t = traspaso_importacion();
            t.anio_reporte_islr = 2024;
            t.mes_reporte_islr = k.mes;
            FrmRetResIslr f;
            if (k.todas) {
                f.chktodos->setChecked(true);
                f.VerReporte();
            }
            const Hoja& h = f.hoja();
            QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN ISLR Del Periodo: 2024-%1").arg(k.mes, 2, 10, QLatin1Char('0')));
            QCOMPARE(h.texto(8, 6), QStringLiteral(" Rentención"));
            QStringList filas;
            for (int r = 8; r < h.filas(); ++r)
                filas << QStringList{h.texto(5, r), h.texto(1, r), h.texto(2, r), h.texto(3, r), h.texto(4, r),
                                     h.texto(8, r), h.texto(9, r), h.texto(10, r)}
                             .join(u'|');
            QCOMPARE(filas, k.filas);
            for (int r = 8; r < h.filas(); ++r)
                QVERIFY(h.tipo(1, r) == TipoCelda::Fecha && h.tipo(2, r) == TipoCelda::Fecha);
            const int total = 8 + int(k.filas.size());
            QCOMPARE(h.filas(), total);
            QCOMPARE(h.texto(8, total), QStringLiteral("TOTAL GENERAL:"));
            QCOMPARE(h.texto(10, total), QString::fromUtf8(k.total));
        }
        // every build writes its "Entró" row: each form as it loads, the two ticked ones again
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entró Impuesto Sobre la Renta'")), 6.0);
    }

    // A build writes its "Entró" row before it reads: one that fails leaves the row and shows the
    // failure.
    void construccion_fallida() {
        const QString entradas = QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entró Impuesto Sobre la Renta'");
        const double antes = numero(entradas);
        traspaso_importacion().anio_reporte_islr = 2024;
        traspaso_importacion().mes_reporte_islr = 5;
        sql(QStringLiteral("ALTER TABLE ret_islr RENAME TO ret_islr_fuera"));
        guion().esperar_mensaje();
        FrmRetResIslr f;
        guion().verificar();
        sql(QStringLiteral("ALTER TABLE ret_islr_fuera RENAME TO ret_islr"));
        QCOMPARE(numero(entradas), antes + 1);
    }
};

MORVEL_TEST_DB(PruebaRetResIslr)
#include "prueba_ret_res_islr.moc"
