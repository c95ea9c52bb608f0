// The municipal withholding voucher: header, line rows, total, "Copiar Formato" and the empty
// voucher number.

#include "taxes/comprobante_municipal.h"
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "taxes/frm_islr2.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QTest>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

class PruebaComprobanteMunicipal : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        vaciar({QStringLiteral("imp_mun")});
        insertar(QStringLiteral("proveedor"), {{"codprov", "PM1"}, {"tipo", "J"}, {"codigo", "555"}, {"nombre", "PROVEEDOR M"},
                                               {"direccion", "Calle 1\r\nPiso 2\nLocal 3"}});
        insertar(QStringLiteral("enccompra"), {{"tipo_doc", "FC"}, {"numero", "F-9"}, {"codprov", "PM1"}, {"status", ""},
                                               {"fecha_emision", QDate(2024, 3, 10)}, {"total", 1160}, {"numcontrol", "C-9"},
                                               {"fecha_islr2", QDate(2024, 3, 10)}});
        insertar(QStringLiteral("ret_islr"), {{"ret_id", 907}, {"ret_descripcion", "Servicios municipales"}});
        const std::tuple<const char*, double, double, double> lineas[] = {
            {"00012", 1000, 0.5, 1}, {"00012", 200, 1, 0}, {"00013", 500, 1, 0}};
        for (const auto& [comp, base, porc, stndo] : lineas)
            insertar(QStringLiteral("imp_mun"),
                     {{"imp_td", "FC"}, {"imp_nro_fc", "F-9"}, {"imp_codprov", "PM1"}, {"imp_ret", 907}, {"imp_base", base},
                      {"imp_porc", porc}, {"imp_stndo", stndo}, {"imp_nro_comp", comp}, {"imp_fecha", QDate(2024, 3, 15)}});
        empresa().empresa_rif = QStringLiteral("J-123");
        empresa().empresa_razon_social = QStringLiteral("EMPRESA AGENTE");
        empresa().empresa_terceros = QStringLiteral("LIC-77");
    }

    void hoja_del_comprobante() {
        const auto lineas = lineas_comprobante_municipal(QStringLiteral("00012"), QStringLiteral("PM1"));
        QCOMPARE(lineas.size(), size_t(2));
        QVERIFY(lineas_comprobante_municipal(QStringLiteral("00012"), QStringLiteral("OTRO")).empty());
        QVERIFY(lineas_comprobante_municipal(QString(), QStringLiteral("PM1")).empty());  // no line without number

        Hoja h;
        disenar_comprobante_municipal(h);
        QCOMPARE(h.filas(), 32);
        QCOMPARE(h.texto(1, 31), nota_legal_retencion_municipal());
        QCOMPARE_MONTO(escribir_comprobante_municipal(h, lineas), 4 + 2);
        QCOMPARE(h.texto(7, 2), QStringLiteral("20240300012"));
        QCOMPARE(h.texto(7, 4), QStringLiteral("2024-03"));
        QCOMPARE(h.texto(7, 5), QStringLiteral("LIC-77"));
        QCOMPARE(h.texto(3, 10), QStringLiteral("J-123"));
        QCOMPARE(h.texto(3, 15), QStringLiteral("J 555"));
        QCOMPARE(h.texto(3, 17), QStringLiteral("Calle 1 Piso 2 Local 3"));
        QCOMPARE(h.texto(1, 22), QStringLiteral("2"));
        QCOMPARE(h.texto(3, 21), QStringLiteral("F-9"));
        QCOMPARE(h.texto(4, 21), QStringLiteral("C-9"));
        QCOMPARE(h.texto(5, 21), QStringLiteral("Servicios municipales"));
        QCOMPARE_MONTO(h.numero(6, 21), 1160);
        QCOMPARE_MONTO(h.numero(8, 21), 5);  // per thousand
        QCOMPARE_MONTO(h.numero(9, 21), 4);
        QCOMPARE(h.texto(6, 23), QStringLiteral("Total Impuesto Municipal Retenido:"));
        QCOMPARE_MONTO(h.numero(9, 23), 6);
        QVERIFY(h.estilo(9, 23).negrita);

        // "Copiar Formato" doubles the sheet, twice
        copiar_formato_comprobante(h);
        QCOMPARE(h.filas(), 64);
        QCOMPARE(h.texto(7, 34), QStringLiteral("20240300012"));
        QCOMPARE_MONTO(h.numero(9, 55), 6);
        QVERIFY(h.union_en(2, 39) != nullptr);
        copiar_formato_comprobante(h);
        QCOMPARE(h.filas(), 128);

        // the total adds the amounts as their cells show them: two of 0,016 shown 0,02 each
        LineaComprobanteMunicipal l;
        l.imp_base = 1.6;
        l.imp_porc = 1;
        Hoja g;
        disenar_comprobante_municipal(g);
        QCOMPARE_MONTO(escribir_comprobante_municipal(g, {l, l}), 0.04);
        QCOMPARE_MONTO(g.numero(9, 23), 0.04);
    }

    void formulario() {
        traspaso().documento_proveedor = QStringLiteral("PM1");
        traspaso().retencion_porcentaje = QStringLiteral("00013");
        {
            FrmISLR2 f;
            QCOMPARE(f.lineas(), 1);
            QCOMPARE_MONTO(f.hoja().numero(9, 22), 5);
            f.chkcopiar->click();
            QCOMPARE(f.hoja().filas(), 64);
        }
        // no voucher number: compared as stored, no line carries it: the design with total 0, no message
        traspaso().retencion_porcentaje.clear();
        FrmISLR2 f;
        guion().verificar();
        QCOMPARE(f.lineas(), 0);
        QCOMPARE_MONTO(f.hoja().numero(9, 21), 0);
        QCOMPARE(f.hoja().texto(6, 21), QStringLiteral("Total Impuesto Municipal Retenido:"));
    }
};

MORVEL_TEST_DB(PruebaComprobanteMunicipal)
#include "prueba_comprobante_municipal.moc"
