// The summaries of the second ISLR withholding and of the municipal taxes, with the declaration
// rows of the purchases; credit notes reduce, annulled documents count zero.

#include "taxes/resumen_islr2.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "taxes/frm_r_islr2.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "tests/core/apoyo_negocio.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 6, 1), kHasta(2024, 6, 30);

FiltroResumenRetencion filtro(bool compras, int concepto = 0) {
    FiltroResumenRetencion f;
    f.compras = compras;
    f.desde = kDesde;
    f.hasta = kHasta;
    f.concepto = concepto;
    return f;
}

double suma(const std::vector<FilaResumenRetencion>& v, double FilaResumenRetencion::*campo) {
    double s = 0;
    for (const auto& f : v) s += f.*campo;
    return s;
}

}  // namespace

class PruebaResumenIslr2 : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        vaciar({QStringLiteral("imp_mun"), QStringLiteral("enccompra"), QStringLiteral("encventa")});
        insertar(QStringLiteral("ret_islr"), {{"ret_id", 501}, {"ret_descripcion", "Honorarios"}});
        insertar(QStringLiteral("ret_islr"), {{"ret_id", 502}, {"ret_descripcion", "Municipal"}});
        // two suppliers share a RIF: a line found through it is listed once, under the first
        const std::tuple<const char*, const char*, const char*, const char*> proveedores[] = {
            {"PR1", "J", "11", "PROV R"}, {"PR2", "G", "22", "PROV DOS"}, {"PR3", "G", "22", "PROV TRES"}};
        for (const auto& [codprov, tipo, codigo, nombre] : proveedores)
            insertar(QStringLiteral("proveedor"), {{"codprov", codprov}, {"tipo", tipo}, {"codigo", codigo}, {"nombre", nombre}});
        if (valor(QStringLiteral("SELECT codigo FROM clientes WHERE codigo = '88' AND tipo = 'V'")).isNull())
            insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "88"}, {"nombre", "CLIENTE R"}});
        sql(QStringLiteral("UPDATE clientes SET razonsocial = 'CLIENTE R, C.A.' WHERE codigo = '88' AND tipo = 'V'"));
        const std::tuple<const char*, const char*, const char*, double, double, double, QVariant, QDate, const char*, QVariant,
                         int, const char*, const char*>
            compras[] = {
                // type, number, status, base, rate, subtrahend, concept, ISLR 2 date, voucher, ordinary ISLR, declare,
                // and the RIF recorded on the document
                {"FC", "R1", "", 1000, 2, 5, 501, QDate(2024, 6, 10), "0001", 0, 0, "J", "11"},
                {"DC", "R2", "", 100, 2, 0, 501, QDate(2024, 6, 11), "0002", 0, 0, "J", "11-2"},
                {"FC", "R3", "ANULADO", 500, 2, 0, 501, QDate(2024, 6, 12), "0003", 0, 0, "J", "11"},
                {"FC", "R4", "", 300, 1, 0, QVariant(), QDate(2024, 6, 15), "", 0, -1, "J", "44"},
                {"FC", "R5", "", 900, 2, 0, 501, QDate(2024, 7, 1), "0004", 0, 0, "J", "11"},
                {"FC", "R6", "", 0, 0, 0, QVariant(), QDate(2024, 6, 16), "", 0, 0, "G", "22"},
                // marked to declare, its ordinary concept slot Null: no declaration row
                {"FC", "R7", "", 400, 1, 0, QVariant(), QDate(2024, 6, 17), "", QVariant(), -1, "J", "77"},
            };
        for (const auto& [tipo, numero, status, base, porc, stndo, concepto, fecha, comp, islr, dislr, rif_tipo, rif] : compras)
            insertar(QStringLiteral("enccompra"),
                     {{"tipo_doc", tipo}, {"numero", numero}, {"codprov", "PR1"}, {"tipo", rif_tipo}, {"codcli", rif},
                      {"status", status}, {"fecha_emision", QDate(2024, 6, 9)}, {"fecha_declaracion", QDate(2024, 6, 14)},
                      {"total", 1160}, {"total_islr2", base}, {"porc_ret_islr2", porc}, {"ret_stndo2", stndo},
                      {"ret_islr2", concepto}, {"fecha_islr2", fecha}, {"nro_comp_islr2", comp}, {"ret_islr", islr},
                      {"dislr", dislr}});
        insertar(QStringLiteral("encventa"),
                 {{"tipo_doc", "FV"}, {"numero", 601}, {"tipo", "V"}, {"codcli", "88"}, {"contado", 0}, {"inicial", 0},
                  {"status", ""}, {"fecha_emision", QDate(2024, 6, 19)}, {"subtotal", 2000}, {"total", 2320},
                  {"porc_ret_islr2", 1}, {"ret_islr2", 501}, {"fecha_islr2", QDate(2024, 6, 20)}, {"nro_comp_islr2", "S1"},
                  {"fecha_dec_iva", QDate(2024, 6, 19)}});
        insertar(QStringLiteral("imp_mun"), {{"imp_td", "FC"}, {"imp_nro_fc", "R1"}, {"imp_codprov", "PR1"}, {"imp_ret", 502},
                                             {"imp_base", 1000}, {"imp_porc", 0.5}, {"imp_stndo", 1}, {"imp_nro_comp", "00012"},
                                             {"imp_fecha", QDate(2024, 6, 15)}});
        insertar(QStringLiteral("imp_mun"), {{"imp_td", "FC"}, {"imp_nro_fc", "R6"}, {"imp_codprov", "PR1"}, {"imp_ret", 502},
                                             {"imp_base", 200}, {"imp_porc", 1}, {"imp_stndo", 0}, {"imp_nro_comp", "00013"},
                                             {"imp_fecha", QDate(2024, 6, 16)}});
        insertar(QStringLiteral("imp_mun"), {{"imp_td", "FV"}, {"imp_nro", 601}, {"imp_ret", 502}, {"imp_base", 2000},
                                             {"imp_porc", 1}, {"imp_stndo", 0}, {"imp_nro_comp", "S-M"},
                                             {"imp_fecha", QDate(2024, 6, 21)}});
    }

    void filas_de_los_resumenes() {
        const auto c = filas_resumen_islr2(filtro(true));
        QCOMPARE(c.size(), size_t(4));  // R1, R2, R3 by voucher, then the declaration row R4 (not R7)
        QCOMPARE(c[0].documento, QStringLiteral("FC R1"));
        QCOMPARE(c[0].rif, QStringLiteral("J 11"));
        QCOMPARE(c[0].nombre, QStringLiteral("PROV R"));
        QCOMPARE(c[1].rif, QStringLiteral("J 11-2"));  // the RIF recorded on the document
        QCOMPARE(c[0].concepto, QStringLiteral("Honorarios"));
        QCOMPARE_MONTO(c[0].retenido, 15);
        QCOMPARE_MONTO(c[1].retenido, -2);
        QCOMPARE_MONTO(c[1].base, -100);
        QCOMPARE_MONTO(c[2].retenido, 0);
        QCOMPARE(c[3].documento, QStringLiteral("FC R4"));
        QCOMPARE(c[3].rif, QStringLiteral("J 44"));
        QCOMPARE(c[3].concepto, QString());
        QCOMPARE(c[3].fecha, QDate(2024, 6, 14));
        QCOMPARE_MONTO(suma(c, &FilaResumenRetencion::retenido), 16);
        QCOMPARE_MONTO(suma(c, &FilaResumenRetencion::base), 1200);
        // another concept: only the declaration row stays
        QCOMPARE(filas_resumen_islr2(filtro(true, 502)).size(), size_t(1));

        const auto v = filas_resumen_islr2(filtro(false));
        QCOMPARE(v.size(), size_t(1));
        QCOMPARE(v[0].rif, QStringLiteral("V 88"));
        QCOMPARE(v[0].nombre, QStringLiteral("CLIENTE R, C.A."));  // the client's razonsocial
        QCOMPARE_MONTO(v[0].retenido, 20);
        FiltroResumenRetencion otro = filtro(false);
        otro.tipo = QStringLiteral("V");
        otro.codigo = QStringLiteral("99");
        QVERIFY(filas_resumen_islr2(otro).empty());

        const auto mc = filas_resumen_impuestos_municipales(filtro(true));
        QCOMPARE(mc.size(), size_t(3));
        QCOMPARE(mc[0].comprobante, QStringLiteral("20240600012"));
        QCOMPARE(mc[0].concepto, QStringLiteral("Municipal"));
        QCOMPARE_MONTO(mc[0].retenido, 4);
        // the dates, amounts and rate as stored, to the bit, on both back ends (read as the server's
        // text on MariaDB); the purchase's issue date a date-time
        QCOMPARE(mc[0].fecha, QDate(2024, 6, 9));
        QCOMPARE(mc[0].fecha_retencion, QDate(2024, 6, 15));
        QCOMPARE(mc[0].rif, QStringLiteral("J 11"));
        QCOMPARE(mc[0].nombre, QStringLiteral("PROV R"));
        QCOMPARE(QString::number(mc[0].total, 'g', 17), QStringLiteral("1160"));
        QCOMPARE(QString::number(mc[0].porcentaje, 'g', 17), QStringLiteral("0.5"));
        QCOMPARE(QString::number(mc[0].sustraendo, 'g', 17), QStringLiteral("1"));
        QCOMPARE(QString::number(mc[0].base, 'g', 17), QStringLiteral("1000"));
        // the supplier of a municipal line is the one of the RIF recorded on the purchase
        QCOMPARE(mc[1].documento, QStringLiteral("FC R6"));
        QCOMPARE(mc[1].rif, QStringLiteral("G 22"));
        QCOMPARE(mc[1].nombre, QStringLiteral("PROV DOS"));
        QCOMPARE_MONTO(mc[1].retenido, 2);
        QCOMPARE(mc[2].documento, QStringLiteral("FC R4"));  // the declaration row, and not R7
        for (const auto& [codigo, documentos] : {std::pair{"PR2", QStringList{QStringLiteral("FC R6"), QStringLiteral("FC R4")}},
                                                 std::pair{"PR1", QStringList{QStringLiteral("FC R1"), QStringLiteral("FC R4")}}}) {
            FiltroResumenRetencion uno = filtro(true);
            uno.codigo = QLatin1String(codigo);
            QStringList listados;
            for (const auto& fila : filas_resumen_impuestos_municipales(uno)) listados << fila.documento;
            QCOMPARE(listados, documentos);
        }
        const auto mv = filas_resumen_impuestos_municipales(filtro(false));
        QCOMPARE(mv.size(), size_t(1));
        QCOMPARE(mv[0].nombre, QStringLiteral("CLIENTE R, C.A."));
        QCOMPARE(mv[0].comprobante, QStringLiteral("S-M"));
        QCOMPARE_MONTO(mv[0].retenido, 20);
        QCOMPARE(mv[0].fecha, QDate(2024, 6, 19));
        QCOMPARE(mv[0].fecha_retencion, QDate(2024, 6, 21));
        QCOMPARE(QString::number(mv[0].total, 'g', 17), QStringLiteral("2320"));

        Hoja h;
        escribir_encabezado_resumen_retencion(h, true);
        QCOMPARE(h.texto(2, 6), QStringLiteral("Fecha IMP"));
        QCOMPARE(escribir_resumen_retencion(h, c), 11);
        QCOMPARE(h.texto(5, 8), QStringLiteral("DC R2"));
        // the two dates are date values
        for (int col = 1; col <= 2; ++col) QCOMPARE(h.tipo(col, 7), TipoCelda::Fecha);
        QCOMPARE(h.dato(1, 7).toDate(), c[0].fecha);
        QCOMPARE(h.dato(2, 7).toDate(), c[0].fecha_retencion);
        QCOMPARE(h.texto(7, 11), QStringLiteral("TOTAL GENERAL:"));
        QCOMPARE(h.texto(9, 11), formatear_numero(16, empresa().formato_numero));
        QCOMPARE(h.texto(8, 11), formatear_numero(1200, empresa().formato_numero));
        QCOMPARE(escribir_resumen_retencion(h, {}), 7);
    }

    void formularios() {
        FrmrIslr2 f;
        QCOMPARE(f.cmbRet->itemText(0), QStringLiteral("(Todos)"));
        f.cmbModulo->setCurrentIndex(1);
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        QTest::keyClick(&f, Qt::Key_F5);
        QCOMPARE(f.hoja().texto(1, 4), QStringLiteral("COMPRAS RESUMEN RETENCION ISLR 2024-6"));
        QCOMPARE(f.hoja().texto(7, 11), QStringLiteral("TOTAL GENERAL:"));

        contexto_menu().modo_consulta = 0;
        FrmRImpMun m;
        QCOMPARE(m.cmbModulo->currentText(), QStringLiteral("Compras"));
        QVERIFY(!m.cmbModulo->isEnabled());
        QCOMPARE(m.cmbRet->count(), 2);  // "(Todos)" and the one concept of a municipal line
        m.DTPDesde->setDate(kDesde);
        m.DTPHasta->setDate(kHasta);
        QTest::keyClick(&m, Qt::Key_F5);
        QCOMPARE(m.hoja().texto(10, 7), QStringLiteral("20240600012"));
        QCOMPARE(m.hoja().texto(7, 10), QStringLiteral("TOTAL GENERAL:"));
    }

    // The search of the client or supplier box: the kind follows the module, the code chosen (or
    // none) goes into the box, its type and name follow it, and the focus moves on to the module
    // (ISLR 2) or the concept (municipal), by Enter and by F4 alike.
    void busqueda_del_rif() {
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        contexto_menu().modo_consulta = 0;
        FrmrIslr2 islr;
        FrmRImpMun mun;
        const struct {
            FrmResumenRetencion* f;
            int modulo;
            Qt::Key tecla;
            const char *elegido, *tipo, *nombre;
            int busqueda;
            QWidget* siguiente;
        } casos[] = {
            {&islr, 1, Qt::Key_F4, "PR2", "G", "PROV DOS", 3, islr.cmbModulo},
            {&islr, 1, Qt::Key_F4, "", "", "", 3, islr.cmbModulo},
            {&islr, 0, Qt::Key_Return, "88", "V", "CLIENTE R, C.A.", 2, islr.cmbModulo},
            {&mun, 1, Qt::Key_Return, "PR1", "J", "PROV R", 3, mun.cmbRet},
            {&mun, 1, Qt::Key_F4, "", "", "", 3, mun.cmbRet},
        };
        for (const auto& c : casos) {
            c.f->show();
            c.f->activateWindow();
            c.f->cmbModulo->setCurrentIndex(c.modulo);
            c.f->txtTipo->clear();
            c.f->lblNombre->clear();
            c.f->txtCodigo->setText(QStringLiteral("X"));
            c.f->txtCodigo->setFocus();
            int busqueda = -1;
            const QString elegido = QLatin1String(c.elegido);
            guion().responder_modal(
                [&busqueda, elegido](QDialog&) {
                    busqueda = traspaso().busqueda_tipo;
                    traspaso().busqueda_codigo = elegido;
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"));
            if (c.tecla == Qt::Key_F4)
                QTest::keyRelease(c.f->txtCodigo, c.tecla);
            else
                QTest::keyClick(c.f->txtCodigo, c.tecla);
            guion().verificar();
            const QByteArray donde = c.f->objectName().toLatin1() + ' ' + c.elegido;
            QVERIFY2(busqueda == c.busqueda, donde);
            QVERIFY2(c.f->txtCodigo->text() == elegido, donde);
            QVERIFY2(c.f->txtTipo->text() == QLatin1String(c.tipo), donde);
            QVERIFY2(c.f->lblNombre->text() == QLatin1String(c.nombre), donde);
            QVERIFY2(c.f->focusWidget() == c.siguiente, donde);
            c.f->hide();
        }
    }
};

MORVEL_TEST_DB(PruebaResumenIslr2)
#include "prueba_resumen_islr2.moc"
