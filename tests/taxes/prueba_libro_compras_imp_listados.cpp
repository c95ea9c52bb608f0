// The import purchase book ordered by IVA voucher, its adjustments of previous months and the
// grid lines; the form running both.

#include "taxes/libro_compras_importacion.h"
#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "taxes/frm_libro_compras_imp.h"
#include "taxes/frm_r_islr2.h"
#include "taxes/resumen_islr2.h"
#include "tests/core/apoyo_negocio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QScopeGuard>
#include <QTest>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 8, 1), kHasta(2024, 8, 31);

struct Compra {
    const char* numero;
    const char* tipo;
    QDate emision, declarada;
    double subtotal, tiva, biva_red, piva_red, tiva_red, piva_adi, tiva_adi;
    int ret_iva;
    double porc_ret;
    QDate fecha_iva;
    const char* comprobante;
    const char* numeroa;
};

void insertar_compra(const Compra& c) {
    insertar(QStringLiteral("enccompra"),
             {{"tipo_doc", c.tipo}, {"numero", c.numero}, {"codprov", "PL1"}, {"status", ""}, {"fecha_emision", c.emision},
              {"fecha_declaracion", c.declarada}, {"subtotal", c.subtotal}, {"total", c.subtotal + c.tiva + c.tiva_adi},
              {"total_excento", 0}, {"tiva", c.tiva}, {"piva", 16}, {"biva_red", c.biva_red}, {"piva_red", c.piva_red},
              {"tiva_red", c.tiva_red}, {"piva_adi", c.piva_adi}, {"tiva_adi", c.tiva_adi}, {"ncre", 0}, {"dpro", 0},
              {"numcontrol", c.numero}, {"numeroa", c.numeroa}, {"ret_iva", c.ret_iva}, {"porc_ret_iva", c.porc_ret},
              {"fecha_iva", c.fecha_iva}, {"nro_comp_iva", c.comprobante}, {"fecha_islr2", c.emision}});
}

// The book of the period (by voucher or not) on a sheet with its heading, without a type; the
// notes of its section handed to `leidas`.
void listar_periodo(Hoja& h, bool por_comprobante, AjustesLibroComprasImp* leidas) {
    h.set_columnas(27);
    escribir_encabezado_libro_compras_imp(h);
    if (por_comprobante)
        listar_libro_compras_imp_por_comprobante(h, kDesde, kHasta, QString(), leidas);
    else
        listar_libro_compras_imp(h, kDesde, kHasta, QString(), false, leidas);
}

}  // namespace

class PruebaLibroComprasImpListados : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        vaciar({QStringLiteral("rencompra"), QStringLiteral("enccompra"), QStringLiteral("iva"), QStringLiteral("ret_iva"),
                QStringLiteral("ret_anuladas")});
        insertar(QStringLiteral("iva"), {{"Tipoiva", "A"}, {"fechad", QDate(2020, 1, 1)}, {"valor", 16}});
        insertar(QStringLiteral("iva"), {{"Tipoiva", "B"}, {"fechad", QDate(2020, 1, 1)}, {"valor", 8}});
        insertar(QStringLiteral("ret_iva"), {{"ret_id", 1}, {"ret_descripcion", "Retención total"}, {"ret_porc", 100}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "PL1"}, {"tipo", "J"}, {"codigo", "111"}, {"nombre", "PROVEEDOR UNO"}});
        const QDate nada(2000, 1, 1);
        const Compra compras[] = {
            // issued the month before, declared in August
            {"P0", "FC", QDate(2024, 7, 28), QDate(2024, 8, 2), 100, 16, 0, 0, 0, 0, 0, 0, 0, nada, "", ""},
            // credit notes of July declared in August: adjustments, one of them with a reduced part
            {"C0", "DC", QDate(2024, 7, 29), QDate(2024, 8, 3), 100, 16, 0, 0, 0, 0, 0, 0, 0, nada, "", "P0"},
            {"C1", "DC", QDate(2024, 7, 30), QDate(2024, 8, 3), 300, 40, 100, 8, 8, 0, 0, 0, 0, nada, "", "P0"},
            // a credit note of the first day: not an adjustment
            {"C2", "DC", QDate(2024, 8, 1), QDate(2024, 8, 1), 50, 8, 0, 0, 0, 0, 0, 0, 0, nada, "", "P0"},
            // general, reduced and additional IVA, withheld in full on the 7th
            {"P1", "FC", QDate(2024, 8, 5), QDate(2024, 8, 5), 1000, 144, 200, 8, 16, 15, 10, 1, 100, QDate(2024, 8, 7),
             "20240800000002", ""},
            // declared after the period
            {"P2", "FC", QDate(2024, 8, 6), QDate(2024, 9, 2), 400, 64, 0, 0, 0, 0, 0, 0, 0, nada, "", ""},
        };
        for (const Compra& c : compras) insertar_compra(c);
        const std::tuple<const char*, double, double> lineas[] = {{"A", 16, 800}, {"B", 8, 200}, {"E", 0, 50}};
        for (const auto& [letra, porc, precio] : lineas)
            insertar(QStringLiteral("rencompra"), {{"tipo_doc", "FC"}, {"numero", "P1"}, {"codprov", "PL1"}, {"tipo_iva", letra},
                                                   {"porc_iva", porc}, {"precio", precio}, {"cantidad", 1}});
        insertar(QStringLiteral("ret_anuladas"),
                 {{"ra_fecha", QDate(2024, 8, 7)}, {"ra_numero", "20240800000001"}, {"ra_motivo", "x"}, {"ra_tipo", 0}});
        insertar(QStringLiteral("ret_anuladas"),
                 {{"ra_fecha", QDate(2024, 8, 7)}, {"ra_numero", "ISLR-1"}, {"ra_motivo", "x"}, {"ra_tipo", 1}});
    }

    void listado_por_comprobante_y_ajustes() {
        Hoja h;
        h.set_columnas(27);
        escribir_encabezado_libro_compras_imp(h);
        // P0; C2 on the 1st; P1 on two rows on the 5th; on the 7th the annulled voucher and P1's two rate rows
        QCOMPARE(listar_libro_compras_imp_por_comprobante(h, kDesde, kHasta, QString()), 6);
        QCOMPARE(h.filas(), 17);
        const struct {
            int fila;
            const char *numero, *fecha, *nombre, *col5, *col8, *comprobante;
            double total, retenido;
        } casos[] = {
            {10, "1", "28/07/2024", "PROVEEDOR UNO", "P0", "", "", 116, 0},
            {11, "2", "01/08/2024", "PROVEEDOR UNO", "", "C2", "", -58, 0},
            {12, "3", "05/08/2024", "PROVEEDOR UNO", "P1", "", "", 1154, 0},
            {14, "5", "07/08/2024", "**ANULADO**", "", "", "20240800000001", 0, 0},
            // the general rate withholds its IVA and the additional IVA; the reduced rate its own IVA
            {15, "6", "07/08/2024", "PROVEEDOR UNO", "P1", "", "20240800000002", 0, 138},
            {16, "7", "07/08/2024", "PROVEEDOR UNO", "P1", "", "20240800000002", 0, 16},
        };
        for (const auto& c : casos) {
            const QByteArray donde = QByteArray::number(c.fila);
            QVERIFY2(h.texto(1, c.fila) == QLatin1String(c.numero), donde);
            QVERIFY2(h.texto(2, c.fila) == QLatin1String(c.fecha), donde);
            QVERIFY2(h.texto(4, c.fila) == QLatin1String(c.nombre), donde);
            QVERIFY2(h.texto(5, c.fila) == QLatin1String(c.col5), donde);
            QVERIFY2(h.texto(8, c.fila) == QLatin1String(c.col8), donde);
            QVERIFY2(h.texto(26, c.fila) == QLatin1String(c.comprobante), donde);
            QVERIFY2(igual(h.numero(11, c.fila), c.total), donde);
            QVERIFY2(igual(h.numero(25, c.fila), c.retenido), donde);
        }
        QCOMPARE_MONTO(h.numero(13, 13), 200);  // P1's reduced part on its second row
        QCOMPARE(h.texto(9, 17), QStringLiteral("TOTALES:"));
        QCOMPARE(h.formula(25, 17), QStringLiteral("=SUM(Y9:Y16)"));
        QCOMPARE_MONTO(h.numero(25, 17), 154);
        QCOMPARE_MONTO(h.numero(11, 17), 116 - 58 + 1154);
        QCOMPARE_MONTO(h.numero(13, 17), 100 - 50 + 800 + 200);

        // The adjustments: title, four repeated heading rows, C0 and C1 (two rows), their totals.
        QCOMPARE(listar_ajustes_libro_compras_imp(h, kDesde, kHasta, QString(), true), 2);
        QCOMPARE(h.filas(), 26);
        QCOMPARE(h.texto(1, 18), QStringLiteral("Ajuste Meses Anteriores"));
        QVERIFY(h.estilo(1, 18).negrita);
        QCOMPARE(h.estilo(1, 18).tamano, 16.0);
        QCOMPARE(h.texto(4, 20), QStringLiteral("Nombre ó Razón Social"));
        QCOMPARE(h.texto(13, 19), QStringLiteral("Compras Nacionales"));
        QVERIFY(h.union_en(14, 19) != nullptr);
        const struct {
            int fila;
            const char *numero, *col8, *transaccion;
            double total, base;
        } ajustes[] = {
            {23, "1", "C0", "03 -Ajus", -116, -100},
            {24, "2", "C1", "03 -Ajus", -340, -200},
            {25, "", "", "", 0, -100},
        };
        for (const auto& a : ajustes) {
            const QByteArray donde = QByteArray::number(a.fila);
            QVERIFY2(h.texto(1, a.fila) == QLatin1String(a.numero), donde);
            QVERIFY2(h.texto(8, a.fila) == QLatin1String(a.col8), donde);
            QVERIFY2(h.texto(9, a.fila) == QLatin1String(a.transaccion), donde);
            QVERIFY2(igual(h.numero(11, a.fila), a.total), donde);
            QVERIFY2(igual(h.numero(13, a.fila), a.base), donde);
        }
        QCOMPARE(h.texto(10, 23), QStringLiteral("P0"));
        QCOMPARE_MONTO(h.numero(25, 23), 0);
        QCOMPARE(h.texto(9, 26), QStringLiteral("TOTALES:"));
        QCOMPARE(h.formula(11, 26), QStringLiteral("=SUM(K22:K25)"));
        QCOMPARE_MONTO(h.numero(11, 26), -456);
        QCOMPARE_MONTO(h.numero(13, 26), -400);
        // "Incluir Líneas": every cell from row 10 down, none above
        QCOMPARE(h.estilo(1, 10).arriba.estilo, EstiloBorde::Fino);
        QCOMPARE(h.estilo(27, 26).abajo.estilo, EstiloBorde::Fino);
        QCOMPARE(h.estilo(3, 9).abajo.estilo, EstiloBorde::Ninguno);

        // A type chosen: the book lists that type's notes itself, no section follows.
        const int filas = h.filas();
        QCOMPARE(listar_ajustes_libro_compras_imp(h, kDesde, kHasta, QStringLiteral("DC"), false), 0);
        QCOMPARE(h.filas(), filas);
        // With a type, the documents are that type's; the withholdings stay.
        QCOMPARE(listar_libro_compras_imp_por_comprobante(h, kDesde, kHasta, QStringLiteral("DC")), 6);
        QCOMPARE(h.texto(8, 10), QStringLiteral("C0"));
    }

    // The withholdings of the book by voucher follow the conditions the withholding summaries
    // last left (the period, the supplier, the concept; the municipal summary's as a tax line of
    // the purchase); the documents' rows do not.
    void filtro_de_los_resumenes_de_retenciones() {
        const auto limpiar = qScopeGuard([] {
            traspaso().retencion_filtro.clear();
            traspaso().retencion_filtro_valores.clear();
            sql(QStringLiteral("DELETE FROM imp_mun"));
        });
        vaciar({QStringLiteral("imp_mun")});
        const auto filas = [] {
            Hoja h;
            h.set_columnas(27);
            escribir_encabezado_libro_compras_imp(h);
            return listar_libro_compras_imp_por_comprobante(h, kDesde, kHasta, QString());
        };
        QCOMPARE(filas(), 6);  // P0, C2, P1, the annulled voucher and P1's two rate rows
        const QDate julio(2024, 7, 1), fin_julio(2024, 7, 31);
        const struct {
            bool municipal;
            QDate desde, hasta;
            const char* proveedor;
            int concepto;
            bool linea_municipal;
            int filas;
        } casos[] = {
            {false, kDesde, kHasta, "", 0, false, 6},
            {false, julio, fin_julio, "", 0, false, 4},
            {false, kDesde, kHasta, "PL9", 0, false, 4},
            {false, kDesde, kHasta, "PL1", 0, false, 6},
            {false, kDesde, kHasta, "", 501, false, 4},
            {true, kDesde, kHasta, "", 0, false, 4},
            {true, kDesde, kHasta, "PL1", 0, true, 6},
            {true, kDesde, kHasta, "", 777, true, 4},
            {true, julio, fin_julio, "", 0, true, 4},
        };
        for (const auto& c : casos) {
            sql(QStringLiteral("DELETE FROM imp_mun"));
            if (c.linea_municipal)
                insertar(QStringLiteral("imp_mun"), {{"imp_td", "FC"}, {"imp_nro_fc", "P1"}, {"imp_codprov", "PL1"}, {"imp_ret", 502},
                                                     {"imp_base", 1000}, {"imp_porc", 1}, {"imp_stndo", 0},
                                                     {"imp_nro_comp", "00001"}, {"imp_fecha", QDate(2024, 8, 9)}});
            FiltroResumenRetencion f;
            f.compras = true;
            f.desde = c.desde;
            f.hasta = c.hasta;
            f.codigo = QLatin1String(c.proveedor);
            f.concepto = c.concepto;
            dejar_filtro_retencion(f, c.municipal);
            const QByteArray donde = QByteArray(c.municipal ? "municipal " : "islr2 ") + c.desde.toString(Qt::ISODate).toLatin1() +
                                     ' ' + c.proveedor + ' ' + QByteArray::number(c.concepto);
            QVERIFY2(filas() == c.filas, donde);
        }
        // the summary's own run leaves it, for the book to read
        FrmrIslr2 islr;
        islr.cmbModulo->setCurrentIndex(1);
        islr.DTPDesde->setDate(julio);
        islr.DTPHasta->setDate(fin_julio);
        QTest::keyClick(&islr, Qt::Key_F5);
        QCOMPARE(filas(), 4);
        islr.DTPDesde->setDate(kDesde);
        islr.DTPHasta->setDate(kHasta);
        QTest::keyClick(&islr, Qt::Key_F5);
        QCOMPARE(filas(), 6);
    }

    // The book in its default order with the section "Ajuste Meses Anteriores" read by its own
    // statement (on MariaDB, one statement for both) gives the sheet the two separate reads give:
    // the same rows, counts, formulas and styles, also when a credit note is in both (issued in
    // the period's month before its first day, declared in it).
    void ajustes_leidos_con_el_libro() {
        insertar_compra({"C3", "DC", QDate(2024, 8, 1), QDate(2024, 8, 2), 20, 3.2, 0, 0, 0, 0, 0, 0, 0, QDate(2000, 1, 1), "", "P0"});
        const auto quitar = qScopeGuard([] { sql(QStringLiteral("DELETE FROM enccompra WHERE numero = 'C3'")); });
        const auto libro = [](Hoja& h, const QDate& desde, const QDate& hasta, const QString& tipo, bool por_comprobante,
                              AjustesLibroComprasImp* juntos) {
            h.set_columnas(27);
            escribir_encabezado_libro_compras_imp(h);
            const int documentos = por_comprobante ? listar_libro_compras_imp_por_comprobante(h, desde, hasta, tipo, juntos)
                                                   : listar_libro_compras_imp(h, desde, hasta, tipo, true, juntos);
            return std::pair{documentos, listar_ajustes_libro_compras_imp(h, desde, hasta, tipo, !por_comprobante, juntos)};
        };
        // the voucher order lists the documents issued before the period but not its credit notes
        const struct {
            QDate desde, hasta;
            const char* tipo;
            bool por_comprobante;
            int documentos, ajustes;
        } casos[] = {
            {kDesde, kHasta, "", false, 4, 2},              // C0 and C1 only in the section
            {QDate(2024, 8, 2), kHasta, "", false, 3, 3},   // C3 in both
            {QDate(2024, 7, 1), kHasta, "", false, 4, 0},   // no section
            {QDate(2024, 8, 2), kHasta, "DC", false, 3, 0}, // a type: the book lists the notes itself
            {kDesde, kHasta, "", true, 7, 2},
            {QDate(2024, 8, 2), kHasta, "", true, 5, 3},
            {QDate(2024, 8, 2), kHasta, "DC", true, 6, 0},
        };
        for (const auto& c : casos) {
            const QByteArray donde = c.desde.toString(Qt::ISODate).toLatin1() + ' ' + c.tipo + (c.por_comprobante ? " comprobante" : "");
            Hoja aparte, juntos;
            AjustesLibroComprasImp leidas;
            const auto separado = libro(aparte, c.desde, c.hasta, QLatin1String(c.tipo), c.por_comprobante, nullptr);
            QVERIFY2(libro(juntos, c.desde, c.hasta, QLatin1String(c.tipo), c.por_comprobante, &leidas) == separado, donde);
            QVERIFY2(separado == std::pair(c.documentos, c.ajustes), donde);
            QVERIFY2(leidas.leidas == (!conexion().es_sqlite() && !*c.tipo), donde);
            QVERIFY2(juntos.filas() == aparte.filas(), donde);
            for (int f = 1; f <= aparte.filas(); ++f)
                for (int col = 1; col <= 27; ++col) {
                    const QByteArray celda = donde + ' ' + QByteArray::number(col) + ',' + QByteArray::number(f);
                    QVERIFY2(juntos.texto(col, f) == aparte.texto(col, f), celda);
                    QVERIFY2(juntos.formula(col, f) == aparte.formula(col, f), celda);
                    QVERIFY2(juntos.numero(col, f) == aparte.numero(col, f), celda);
                    QVERIFY2(juntos.indice_estilo(col, f) == aparte.indice_estilo(col, f), celda);
                }
        }
    }

    // The notes handed over serve the section of their own period alone, read on the same
    // connection with no write of its own since; otherwise the section reads its own.
    void ajustes_leidos_solo_para_su_lectura() {
        DocumentoLibroCompras entregada;
        entregada.tipo_doc = QStringLiteral("DC");
        entregada.fecha = QDate(2024, 7, 15);
        entregada.razonsocial = QStringLiteral("NOTA ENTREGADA");
        const auto seccion = [](const QDate& desde, const QDate& hasta, const AjustesLibroComprasImp* leidas) {
            Hoja h;
            h.set_columnas(27);
            escribir_encabezado_libro_compras_imp(h);
            const int notas = listar_ajustes_libro_compras_imp(h, desde, hasta, QString(), false, leidas);
            QStringList textos;
            for (int f = 1; f <= h.filas(); ++f)
                for (int col = 1; col <= 27; ++col) textos << h.texto(col, f);
            return std::pair{notas, textos};
        };
        // on MariaDB what a listing hands over is what the section writes
        for (const bool por_comprobante : {false, true}) {
            if (conexion().es_sqlite()) break;
            Hoja h;
            AjustesLibroComprasImp leidas;
            listar_periodo(h, por_comprobante, &leidas);
            QCOMPARE(leidas.notas.size(), size_t(2));
            for (DocumentoLibroCompras& d : leidas.notas) d.razonsocial = QStringLiteral("NOTA ENTREGADA");
            const auto r = seccion(kDesde, kHasta, &leidas);
            QVERIFY(r.first == 2 && r.second.count(QStringLiteral("NOTA ENTREGADA")) == 2);
        }
        Conexion otra;
        const struct {
            QDate desde, hasta;
            const Conexion* conexion;
            bool escribir, usadas;
        } casos[] = {
            {kDesde, kHasta, &conexion(), false, true},
            {kDesde.addDays(1), kHasta, &conexion(), false, false},   // another period
            {kDesde, kHasta.addDays(-1), &conexion(), false, false},
            {kDesde, kHasta, &otra, false, false},                    // another connection
            {kDesde, kHasta, &conexion(), true, false},               // a write since
        };
        for (const auto& c : casos) {
            const QByteArray donde = c.desde.toString(Qt::ISODate).toLatin1() + ' ' + c.hasta.toString(Qt::ISODate).toLatin1() +
                                     (c.conexion != &conexion() ? " otra" : "") + (c.escribir ? " escrita" : "");
            AjustesLibroComprasImp leidas;
            leidas.leidas = true;
            leidas.desde = kDesde;
            leidas.hasta = kHasta;
            leidas.conexion = c.conexion;
            leidas.escrituras = conexion().marca_escrituras();
            leidas.notas = {entregada};
            if (c.escribir) sql(QStringLiteral("UPDATE iva SET valor = valor WHERE Tipoiva = 'Z'"));
            const auto r = seccion(c.desde, c.hasta, &leidas);
            QVERIFY2(r.second.contains(QStringLiteral("NOTA ENTREGADA")) == c.usadas, donde);
            if (c.usadas)
                QVERIFY2(r.first == 1, donde);
            else
                QVERIFY2(r == seccion(c.desde, c.hasta, nullptr) && r.first == 2, donde);
        }
    }

    // Without the rates, the section reads and reports its notes' days again, as it did reading
    // them apart, also a day the book's documents share (C0's, the 29th of July).
    void ajustes_sin_tasas() {
        insertar_compra({"P9", "FC", QDate(2024, 7, 29), QDate(2024, 8, 2), 20, 3.2, 0, 0, 0, 0, 0, 0, 0, QDate(2000, 1, 1), "", ""});
        sql(QStringLiteral("ALTER TABLE iva RENAME TO iva_aparte"));
        const auto volver = qScopeGuard([] {
            sql(QStringLiteral("ALTER TABLE iva_aparte RENAME TO iva"));
            sql(QStringLiteral("DELETE FROM enccompra WHERE numero = 'P9'"));
            guion().reiniciar();
        });
        // the warnings of the section after the book
        const auto avisos = [](bool por_comprobante, bool entregadas) {
            for (int i = 0; i < 40; ++i) guion().esperar_mensaje();
            Hoja h;
            AjustesLibroComprasImp leidas;
            listar_periodo(h, por_comprobante, &leidas);
            const qsizetype libro = guion().cajas().size();
            listar_ajustes_libro_compras_imp(h, kDesde, kHasta, QString(), false, entregadas ? &leidas : nullptr);
            const qsizetype n = guion().cajas().size() - libro;
            guion().reiniciar();
            return std::pair{libro > 0, n};
        };
        for (const bool por_comprobante : {false, true}) {
            QVERIFY(avisos(por_comprobante, false) == std::pair(true, qsizetype(2)));
            QVERIFY(avisos(por_comprobante, true) == std::pair(true, qsizetype(2)));
        }
    }

    void formulario_por_comprobante() {
        FrmLibroComprasImp f;
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        f.chkRetIva->setChecked(true);
        f.ChkLinea->setChecked(false);
        f.ChkVV->setChecked(false);
        QTest::keyClick(&f, Qt::Key_F5);
        Hoja& h = f.hoja();
        QCOMPARE(h.texto(26, 15), QStringLiteral("20240800000002"));
        QCOMPARE(h.texto(9, 17), QStringLiteral("TOTALES:"));
        QCOMPARE(h.texto(1, 18), QStringLiteral("Ajuste Meses Anteriores"));
        QCOMPARE(h.texto(9, 26), QStringLiteral("TOTALES:"));
        QCOMPARE(h.estilo(1, 10).arriba.estilo, EstiloBorde::Ninguno);
        QVERIFY(h.bloqueada(1, 26));

        // the default order: P0, C2, P1 (two rows) and the totals; the same adjustments below
        f.chkRetIva->setChecked(false);
        QTest::keyClick(&f, Qt::Key_F5);
        QCOMPARE(h.texto(9, 14), QStringLiteral("TOTALES:"));
        QCOMPARE(h.texto(1, 15), QStringLiteral("Ajuste Meses Anteriores"));
        QCOMPARE_MONTO(h.numero(11, 23), -456);
    }

    // Texts of every kind reach their cells as stored, in both orders: Null and empty ones,
    // accented ones, and texts with ":", "|", "-" and digits where a reading of several texts
    // together could take them for its own marks; an annulled credit note counts zero.
    void textos_de_todo_tipo() {
        const QDate desde(2024, 10, 1), hasta(2024, 10, 31), dia(2024, 10, 2), otro(2024, 10, 3);
        insertar(QStringLiteral("proveedor"), {{"codprov", "PÑ:9"}, {"tipo", "V"}, {"codigo", "1-2:3"},
                                               {"nombre", "José Peña | 12:34 - ñandú"}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "PN2"}, {"tipo", QVariant()}, {"codigo", QVariant()}, {"nombre", QVariant()}});
        const auto compra = [](const char* tipo, const char* numero, const char* prov, const QDate& d, const QVariant& status,
                               const QVariant& control, const QVariant& numeroa, const QVariant& exped, const QVariant& expor,
                               const QVariant& fecha_imp, const QVariant& comprobante) {
            insertar(QStringLiteral("enccompra"),
                     {{"tipo_doc", tipo}, {"numero", QString::fromUtf8(numero)}, {"codprov", QString::fromUtf8(prov)}, {"status", status},
                      {"fecha_emision", d}, {"fecha_declaracion", d}, {"subtotal", 100}, {"total", 116}, {"total_excento", 0},
                      {"tiva", 16}, {"piva", 16}, {"biva_red", 0}, {"piva_red", 0}, {"tiva_red", 0}, {"ncre", 0}, {"dpro", 0},
                      {"numcontrol", control}, {"numeroa", numeroa}, {"cod_exped", exped}, {"cod_expor", expor},
                      {"fecha_imp", fecha_imp}, {"ret_iva", 1}, {"porc_ret_iva", 100}, {"fecha_iva", d},
                      {"nro_comp_iva", comprobante}, {"fecha_islr2", d}});
        };
        const QVariant nulo;
        compra("FC", "Ñ-1", "PÑ:9", dia, QStringLiteral(""), QStringLiteral("10:"), QStringLiteral(""), QStringLiteral(""), nulo, nulo,
               QStringLiteral("Ñ:1"));
        compra("DC", "2:ab", "PN2", otro, QStringLiteral("anulado"), nulo, QStringLiteral("-"), QStringLiteral("EXP-ñ"),
               QStringLiteral("DUA:ü|9"), QDate(2024, 10, 4), nulo);
        for (const bool por_comprobante : {false, true}) {
            Hoja h;
            h.set_columnas(27);
            escribir_encabezado_libro_compras_imp(h);
            if (por_comprobante)
                listar_libro_compras_imp_por_comprobante(h, desde, hasta, QString());
            else
                listar_libro_compras_imp(h, desde, hasta, QString(), false);
            const QByteArray orden = por_comprobante ? "por comprobante" : "por fecha";
            // the invoice on row 10, the note on row 11 (before the withholdings of their days)
            const struct {
                int columna;
                const char *factura, *nota;
            } celdas[] = {
                {3, "V-1-2:3", "EXP-ñ"},
                {4, "José Peña | 12:34 - ñandú", ""},
                {5, "Ñ-1", ""},
                {6, "10:", ""},
                {8, "", "2:ab"},
                {10, "", "-"},
                {22, "", "EXP-ñ"},
                {23, "", "DUA:ü|9"},
                {24, "", "04/10/2024"},
                {26, por_comprobante ? "" : "Ñ:1", ""},
                {27, "FC", "DC"},
            };
            for (const auto& c : celdas) {
                const QByteArray donde = orden + " columna " + QByteArray::number(c.columna);
                QVERIFY2(h.texto(c.columna, 10) == QString::fromUtf8(c.factura), donde + ": " + h.texto(c.columna, 10).toUtf8());
                QVERIFY2(h.texto(c.columna, 11) == QString::fromUtf8(c.nota), donde + ": " + h.texto(c.columna, 11).toUtf8());
            }
            QCOMPARE_MONTO(h.numero(11, 10), 116);
            QCOMPARE_MONTO(h.numero(11, 11), 0);
        }
    }
};

MORVEL_TEST_DB(PruebaLibroComprasImpListados)
#include "prueba_libro_compras_imp_listados.moc"
