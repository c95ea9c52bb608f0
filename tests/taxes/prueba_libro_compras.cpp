// The national purchase book over a small month: a document issued before the period, an invoice
// with a general and a reduced part withheld on its declaration day, a credit note stored
// positive, an annulled invoice, a non-creditable purchase with an exchange factor, an annulled
// voucher; both orders, the summary read back from the lines, the fiscal-credit block and the
// form's F5 and double click.

#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/db/recordset.h"
#include "core/negocio/libros_fiscales.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "taxes/frm_libro_compras.h"
#include "taxes/libro_compras.h"
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_ventas.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/taxes/apoyo_libros.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QTest>
#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 3, 1), kHasta(2024, 3, 31);

struct Compra {
    const char* tipo_doc;
    const char* numero;
    QDate emision, declaracion;
    double subtotal, exento, tiva, biva_red, piva_red, tiva_red;
    double porc_ret = 0;
    const char* comprobante = "";
    const char* status = "PROCESADO";
    int ncre = 0;
    double factor = 1;
    const char* numeroa = "";
    const char* codprov = "P1";
    int ret_iva = 71;  // the withholding code of a withheld purchase (0: none of the codes)
};

void insertar_compra(const Compra& c) {
    insertar(QStringLiteral("enccompra"),
             {{"tipo_doc", c.tipo_doc}, {"numero", c.numero}, {"codprov", c.codprov}, {"fecha_emision", c.emision},
              {"fecha_declaracion", c.declaracion}, {"numcontrol", QStringLiteral("00-") + QLatin1String(c.numero)},
              {"subtotal", c.subtotal}, {"total_excento", c.exento}, {"tiva", c.tiva}, {"piva", 12.0},
              {"total", c.subtotal + c.tiva}, {"porc_ret_iva", c.porc_ret}, {"porc_ret_islr", 0.0},
              {"fecha_iva", c.porc_ret > 0 ? QVariant(c.declaracion) : QVariant()}, {"nro_comp_iva", c.comprobante},
              {"biva_red", c.biva_red}, {"piva_red", c.piva_red}, {"tiva_red", c.tiva_red}, {"ncre", c.ncre}, {"dpro", 0},
              {"factor", c.factor}, {"numeroa", c.numeroa}, {"status", c.status}, {"biva_adi", 0.0}, {"piva_adi", 0.0},
              {"tiva_adi", 0.0}, {"fecha_islr2", c.emision}, {"ret_iva", c.porc_ret > 0 ? c.ret_iva : 0}});
}

OpcionesLibroCompras opciones(const QDate& desde = kDesde, const QDate& hasta = kHasta) {
    OpcionesLibroCompras o;
    o.desde = desde;
    o.hasta = hasta;
    return o;
}

// The book in either order.
void llenar_libro(Hoja& h, bool por_comprobante, const OpcionesLibroCompras& o) {
    if (por_comprobante)
        llenar_libro_compras_por_comprobante(h, o);
    else
        llenar_libro_compras(h, o);
}

// The form on March, by document, full summary, with the fiscal-credit block.
void por_documento_con_creditos(FrmLibroCompras& f) {
    f.DTPDesde->setDate(kDesde);
    f.DTPHasta->setDate(kHasta);
    f.chkRetIva->setChecked(false);
    f.chkSeniat->setChecked(false);
    f.ChkPro->setChecked(true);
}

const RenglonResumenLibro* renglon(const QString& etiqueta) {
    for (const RenglonResumenLibro& r : resumen_libro_fiscal())
        if (r.etiqueta == etiqueta) return &r;
    return nullptr;
}

}  // namespace

class PruebaLibroCompras : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        vaciar({QStringLiteral("iva"), QStringLiteral("encventa"), QStringLiteral("enccompra"), QStringLiteral("rencompra"),
                QStringLiteral("ret_anuladas"), QStringLiteral("ret_iva")});
        insertar(QStringLiteral("ret_iva"), {{"ret_id", 71}, {"ret_descripcion", "Retención 75%"}, {"ret_porc", 75.0}});
        insertar(QStringLiteral("iva"), {{"Tipoiva", "A"}, {"fechad", QDate(2020, 1, 1)}, {"valor", 12.0}});
        insertar(QStringLiteral("iva"), {{"Tipoiva", "B"}, {"fechad", QDate(2020, 1, 1)}, {"valor", 8.0}});
        insertar_tipos_kf_kc();
        insertar(QStringLiteral("proveedor"), {{"codprov", "P1"}, {"tipo", "J"}, {"codigo", "301"}, {"nombre", "Distribuidora Sur"}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "P2"}, {"tipo", "J"}, {"codigo", "302"}, {"nombre", "Distribuidora Norte"}});
        const Compra compras[] = {
            {"KF", "F-0", QDate(2024, 2, 25), QDate(2024, 3, 2), 50, 0, 6, 0, 0, 0},
            {"KF", "F-1", QDate(2024, 3, 5), QDate(2024, 3, 5), 1000, 100, 96, 300, 8, 24, 75, "C1"},
            {"KC", "N-1", QDate(2024, 3, 8), QDate(2024, 3, 8), 100, 0, 12, 0, 0, 0, 0, "", "PROCESADO", 0, 1, "F-1"},
            {"KF", "F-2", QDate(2024, 3, 10), QDate(2024, 3, 10), 500, 0, 60, 0, 0, 0, 0, "", "ANULADO"},
            {"KF", "F-3", QDate(2024, 3, 12), QDate(2024, 3, 12), 200, 0, 24, 0, 0, 0, 0, "", "PROCESADO", -1, 2},
            {"KF", "F-9", QDate(2024, 4, 10), QDate(2024, 4, 10), 100, 0, 10, 0, 0, 0, 0, "", "PROCESADO", -1},
        };
        for (const Compra& c : compras) insertar_compra(c);
        for (const auto& [letra, precio, porc] : {std::tuple{"A", 600.0, 12.0}, std::tuple{"B", 300.0, 8.0}})
            insertar(QStringLiteral("rencompra"), {{"tipo_doc", "KF"}, {"numero", "F-1"}, {"codprov", "P1"}, {"tipo_iva", letra},
                                                   {"cantidad", 1.0}, {"precio", precio}, {"porc_iva", porc}});
        insertar(QStringLiteral("ret_anuladas"), {{"ra_tipo", 0}, {"ra_fecha", QDate(2024, 3, 5)}, {"ra_numero", "C0"}});
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void libro_por_documento() {
        Hoja h;
        QCOMPARE(llenar_libro_compras(h, opciones()), 5);
        QCOMPARE(h.texto(4, 7), QStringLiteral("Nombre ó Razón Social"));
        QVERIFY(h.columna_oculta(22) && h.columna_oculta(24) && h.columna_oculta(25));
        // the headings are framed, those of the two hidden columns are not
        for (const int c : {1, 21, 23, 25})
            QVERIFY(h.estilo(c, 9).abajo == (Borde{EstiloBorde::Fino, QColor(Qt::black)}));
        QVERIFY(h.estilo(22, 6).arriba.estilo == EstiloBorde::Ninguno);
        QCOMPARE(h.texto(5, 10), QStringLiteral("F-0"));
        // The invoice with a general and a reduced part: two rows, the withholding on each.
        QCOMPARE(h.numero(1, 11), 2.0);
        QCOMPARE_MONTO(h.numero(13, 11), 600);
        QCOMPARE_MONTO(h.numero(14, 11), 12);
        QCOMPARE_MONTO(h.numero(15, 11), 72);
        QCOMPARE_MONTO(h.numero(20, 11), 54);
        QCOMPARE(h.texto(21, 11), QStringLiteral("C1"));
        QCOMPARE(h.texto(23, 11), QStringLiteral("05/03/2024"));
        QCOMPARE(h.texto(4, 12), QString());
        QCOMPARE_MONTO(h.numero(13, 12), 300);
        QCOMPARE_MONTO(h.numero(14, 12), 8);
        QCOMPARE_MONTO(h.numero(20, 12), 18);
        // The credit note lowers, in column 8 with the affected invoice.
        QCOMPARE(h.numero(1, 13), 4.0);
        QCOMPARE(h.texto(8, 13), QStringLiteral("N-1"));
        QCOMPARE(h.texto(10, 13), QStringLiteral("F-1"));
        QCOMPARE(h.texto(9, 13), QStringLiteral("03 -Ajus"));
        QCOMPARE_MONTO(h.numero(13, 13), -100);
        QCOMPARE_MONTO(h.numero(15, 13), -12);
        // Annulled: zero, and a transaction like any other (a book line never reads "04 -Anul").
        QCOMPARE(h.texto(9, 14), QStringLiteral("01 -Reg"));
        QCOMPARE(h.numero(11, 14), 0.0);
        QCOMPARE(h.numero(13, 14), 0.0);
        // Not creditable, times its factor.
        QCOMPARE(h.numero(13, 15), 0.0);
        QCOMPARE_MONTO(h.numero(16, 15), 400);
        QCOMPARE_MONTO(h.numero(18, 15), 48);
        QCOMPARE(h.numero(24, 15), -1.0);
        QCOMPARE(h.texto(9, 16), QStringLiteral("TOTALES:"));
        QCOMPARE(h.formula(13, 16), QStringLiteral("=SUM(M9:M15)"));
        QCOMPARE(h.formula(25, 16), QStringLiteral("=SUM(Y9:Y15)"));
        QCOMPARE_MONTO(h.numero(13, 16), 850);
        QCOMPARE_MONTO(h.numero(15, 16), 90);
        QCOMPARE_MONTO(h.numero(20, 16), 72);

        preparar_resumen_libro_compras();
        acumular_resumen_desde_grilla(h, false);
        QCOMPARE_MONTO(renglon(QStringLiteral("TOTAL COMPRAS INTERNAS EXENTAS:"))->monto_exento, 100);
        const RenglonResumenLibro* general = renglon(QStringLiteral("Compras interna afectadas solo por alicuota general 12%"));
        QVERIFY(general);
        QCOMPARE_MONTO(general->base_imponible, 550);
        QCOMPARE_MONTO(general->monto_iva, 66);
        QCOMPARE_MONTO(general->monto_retenido, 54);
        QCOMPARE_MONTO(renglon(QStringLiteral("Compras interna afectadas solo por alicuota general 8%"))->base_imponible, 300);
        QCOMPARE_MONTO(renglon(QStringLiteral("TOTAL COMPRAS EXONERADAS Y NO SUJETAS: 12%"))->base_imponible, 400);
    }

    void libro_por_comprobante() {
        Hoja h;
        QCOMPARE(llenar_libro_compras_por_comprobante(h, opciones()), 8);
        QStringList filas;
        for (int f = 10; f < h.filas(); ++f)
            filas << QStringLiteral("%1 %2 %3 %4 %5").arg(h.texto(2, f), h.texto(4, f), h.texto(5, f), h.texto(21, f),
                                                           QString::number(h.numero(20, f)));
        QCOMPARE(filas, QStringList({
                            QStringLiteral("25/02/2024 Distribuidora Sur F-0  0"),
                            QStringLiteral("05/03/2024 Distribuidora Sur F-1  0"),
                            QStringLiteral("    0"),  // its reduced part
                            QStringLiteral("05/03/2024 **ANULADO**  C0 0"),
                            QStringLiteral("05/03/2024 Distribuidora Sur F-1 C1 18"),
                            QStringLiteral("05/03/2024 Distribuidora Sur F-1 C1 54"),
                            QStringLiteral("08/03/2024 Distribuidora Sur   0"),
                            QStringLiteral("10/03/2024 Distribuidora Sur F-2  0"),
                            QStringLiteral("12/03/2024 Distribuidora Sur F-3  0"),
                        }));
        const int totales = h.filas();
        QCOMPARE(h.texto(9, totales), QStringLiteral("TOTALES:"));
        // The factor converts in this order too; the sums agree with the other order.
        QCOMPARE_MONTO(h.numero(16, totales), 400);
        QCOMPARE_MONTO(h.numero(13, totales), 850);
        QCOMPARE_MONTO(h.numero(20, totales), 72);
    }

    // Documents of two suppliers and two types on one voucher at one rate: the voucher's lines follow
    // the rate (its withheld amount tells it), then the document's type, number and supplier, on both
    // back ends.
    void comprobante_compartido_por_varios_documentos() {
        const QDate dia(2024, 5, 10);
        const struct {
            const char *tipo_doc, *numero, *codprov;
            bool reducida;
        } documentos[] = {
            {"KF", "B-2", "P2", true}, {"KF", "B-2", "P1", false}, {"KF", "A-9", "P2", false},
            {"KC", "A-5", "P1", false}, {"KF", "b-1", "P2", false},
        };
        for (const auto& x : documentos) {
            Compra c{x.tipo_doc, x.numero, dia, dia, 100, 0, 12, 0, 0, 0, 75, "T7"};
            c.codprov = x.codprov;
            insertar_compra(c);
            insertar(QStringLiteral("rencompra"), {{"tipo_doc", x.tipo_doc}, {"numero", x.numero}, {"codprov", x.codprov},
                                                   {"tipo_iva", "A"}, {"cantidad", 1.0}, {"precio", 100.0}, {"porc_iva", 12.0}});
            if (x.reducida)
                insertar(QStringLiteral("rencompra"), {{"tipo_doc", x.tipo_doc}, {"numero", x.numero}, {"codprov", x.codprov},
                                                       {"tipo_iva", "B"}, {"cantidad", 1.0}, {"precio", 50.0}, {"porc_iva", 8.0}});
        }
        Hoja h;
        llenar_libro_compras_por_comprobante(h, opciones(QDate(2024, 5, 1), QDate(2024, 5, 31)));
        QStringList filas;
        for (int f = 10; f < h.filas(); ++f)
            if (h.texto(21, f) == QLatin1String("T7"))
                filas << QStringLiteral("%1 %2 %3%4 %5").arg(QString::number(h.numero(20, f)), h.texto(22, f), h.texto(5, f),
                                                             h.texto(8, f), h.texto(3, f));
        QCOMPARE(filas, QStringList({
                            QStringLiteral("3 KF B-2 J-302"),
                            QStringLiteral("-9 KC A-5 J-301"),
                            QStringLiteral("9 KF A-9 J-302"),
                            QStringLiteral("9 KF b-1 J-302"),
                            QStringLiteral("9 KF B-2 J-301"),
                            QStringLiteral("9 KF B-2 J-302"),
                        }));
    }

    // A document whose taxed lines carry two letters at one rate: a withholding line for each
    // letter, both under that rate and voucher, each withholding its own lines' IVA.
    void dos_letras_a_una_tasa() {
        const QDate dia(2024, 8, 7);
        insertar_compra({"KF", "L-1", dia, dia, 150, 0, 18, 0, 0, 0, 75, "T8"});
        for (const auto& [letra, precio] : {std::pair{"A", 100.0}, std::pair{"D", 50.0}})
            insertar(QStringLiteral("rencompra"), {{"tipo_doc", "KF"}, {"numero", "L-1"}, {"codprov", "P1"}, {"tipo_iva", letra},
                                                   {"cantidad", 1.0}, {"precio", precio}, {"porc_iva", 12.0}});
        Hoja h;
        llenar_libro_compras_por_comprobante(h, opciones(QDate(2024, 8, 1), QDate(2024, 8, 31)));
        QStringList filas;
        for (int f = 10; f < h.filas(); ++f)
            if (h.texto(21, f) == QLatin1String("T8"))
                filas << QStringLiteral("%1 %2 %3 %4").arg(h.texto(5, f)).arg(h.numero(14, f)).arg(h.numero(15, f)).arg(h.numero(20, f));
        QCOMPARE(filas, QStringList({QStringLiteral("L-1 12 0 9"), QStringLiteral("L-1 12 0 4.5")}));
        QCOMPARE_MONTO(h.numero(20, h.filas()), 13.5);
    }

    // An import's additional IVA (outside its lines) withheld with lines at two rates: the voucher's
    // rows show the rates of their lines and withhold the additional IVA once, so both orders
    // withhold the document's whole IVA.
    void adicional_de_importacion_retenido_una_vez() {
        const QDate dia(2024, 9, 14);
        insertar_compra({"KF", "IM-1", dia, dia, 300, 0, 62, 100, 8, 8, 75, "T9"});
        sql(QStringLiteral("UPDATE enccompra SET piva_adi = 15, tiva_adi = 30 WHERE numero = 'IM-1'"), {});
        for (const auto& [letra, precio, porc] : {std::tuple{"A", 200.0, 12.0}, std::tuple{"B", 100.0, 8.0}})
            insertar(QStringLiteral("rencompra"), {{"tipo_doc", "KF"}, {"numero", "IM-1"}, {"codprov", "P1"}, {"tipo_iva", letra},
                                                   {"cantidad", 1.0}, {"precio", precio}, {"porc_iva", porc}});
        const OpcionesLibroCompras o = opciones(QDate(2024, 9, 1), QDate(2024, 9, 30));
        Hoja h;
        llenar_libro_compras(h, o);
        QCOMPARE_MONTO(h.numero(20, 10), 18);
        QCOMPARE_MONTO(h.numero(14, 11), 15);
        QCOMPARE_MONTO(h.numero(20, 11), 22.5);
        QCOMPARE_MONTO(h.numero(20, 12), 6);
        QCOMPARE_MONTO(h.numero(20, h.filas()), 46.5);
        llenar_libro_compras_por_comprobante(h, o);
        QStringList filas;
        for (int f = 10; f < h.filas(); ++f)
            if (h.texto(21, f) == QLatin1String("T9"))
                filas << QStringLiteral("%1 %2 %3").arg(h.numero(14, f)).arg(h.numero(15, f)).arg(h.numero(20, f));
        QCOMPARE(filas, QStringList({QStringLiteral("8 0 6"), QStringLiteral("12 0 40.5")}));
        QCOMPARE_MONTO(h.numero(20, h.filas()), 46.5);
    }

    // A purchase withheld under no withholding code of the table has its document line but no
    // withholding line in the book by voucher.
    void retencion_sin_codigo_sin_linea_de_comprobante() {
        const QDate dia(2025, 2, 11);
        Compra c{"KF", "R-0", dia, dia, 100, 0, 12, 0, 0, 0, 75, "T6"};
        c.ret_iva = 0;
        insertar_compra(c);
        insertar(QStringLiteral("rencompra"), {{"tipo_doc", "KF"}, {"numero", "R-0"}, {"codprov", "P1"}, {"tipo_iva", "A"},
                                               {"cantidad", 1.0}, {"precio", 100.0}, {"porc_iva", 12.0}});
        Hoja h;
        QCOMPARE(llenar_libro_compras_por_comprobante(h, opciones(QDate(2025, 2, 1), QDate(2025, 2, 28))), 1);
        QCOMPARE(h.texto(5, 10), QStringLiteral("R-0"));
        QCOMPARE(h.texto(9, 11), QStringLiteral("TOTALES:"));
        QCOMPARE(h.numero(20, 11), 0.0);
    }

    // Documents tied on issue date, control number and number (other suppliers and types),
    // inserted out of key order: on MariaDB the book by document lists them by type and supplier
    // (its sort left them in no fixed order).
    void documentos_empatados_por_clave() {
        const QDate dia(2024, 5, 12);
        for (const auto& [tipo_doc, codprov] : {std::pair{"KF", "P2"}, std::pair{"KF", "P1"}, std::pair{"KC", "P2"}, std::pair{"KC", "P1"}}) {
            Compra c{tipo_doc, "T-1", dia, dia, 100, 0, 12, 0, 0, 0};
            c.codprov = codprov;
            insertar_compra(c);
        }
        Hoja h;
        llenar_libro_compras(h, opciones(QDate(2024, 5, 1), QDate(2024, 5, 31)));
        QStringList filas;
        for (int f = 10; f < h.filas(); ++f)
            if (h.texto(5, f) + h.texto(8, f) == QLatin1String("T-1"))
                filas << QStringLiteral("%1 %2").arg(QString::number(h.numero(11, f)), h.texto(3, f));
        QStringList esperadas{QStringLiteral("-112 J-301"), QStringLiteral("-112 J-302"), QStringLiteral("112 J-301"),
                              QStringLiteral("112 J-302")};
        if (conexion().es_sqlite()) {  // its plan's own order for ties: the same rows
            std::sort(filas.begin(), filas.end());
            std::sort(esperadas.begin(), esperadas.end());
        }
        QCOMPARE(filas, esperadas);
    }

    // A document whose amounts, rates and withholding date are Null lists, in both orders, as the
    // same document with zeros (on MariaDB its dates and amounts come as the server's texts, a
    // Null as an empty one).
    void cifras_nulas_como_ceros() {
        const QDate dia(2024, 7, 9), desde(2024, 7, 1), hasta(2024, 7, 31);
        for (const char* numero : {"Z-1", "Z-2"}) {
            const bool nulo = numero[2] == '1';
            const QVariant cero = nulo ? QVariant() : QVariant(0.0);
            insertar(QStringLiteral("enccompra"),
                     {{"tipo_doc", "KF"}, {"numero", numero}, {"codprov", "P1"}, {"fecha_emision", dia}, {"fecha_declaracion", dia},
                      {"numcontrol", "00-Z"}, {"subtotal", cero}, {"total_excento", cero}, {"tiva", cero}, {"piva", cero},
                      {"total", cero}, {"porc_ret_iva", cero}, {"porc_ret_islr", cero}, {"fecha_iva", QVariant()},
                      {"nro_comp_iva", ""}, {"biva_red", cero}, {"piva_red", cero}, {"tiva_red", cero}, {"ncre", 0}, {"dpro", 0},
                      {"factor", 1.0}, {"numeroa", ""}, {"status", "PROCESADO"}, {"biva_adi", 0.0}, {"piva_adi", 0.0},
                      {"tiva_adi", 0.0}, {"fecha_islr2", dia}});
        }
        for (const bool por_comprobante : {false, true}) {
            Hoja h;
            llenar_libro(h, por_comprobante, opciones(desde, hasta));
            int filas[2] = {0, 0};
            for (int f = 10; f < h.filas(); ++f)
                if (h.texto(5, f) == QLatin1String("Z-1")) filas[0] = f;
                else if (h.texto(5, f) == QLatin1String("Z-2")) filas[1] = f;
            QVERIFY(filas[0] && filas[1]);
            for (int c = 2; c <= 25; ++c) {
                if (c == 5) continue;
                QCOMPARE(h.texto(c, filas[0]), h.texto(c, filas[1]));
                QCOMPARE(std::bit_cast<quint64>(h.numero(c, filas[0])), std::bit_cast<quint64>(h.numero(c, filas[1])));
            }
            QCOMPARE(h.texto(2, filas[0]), QStringLiteral("09/07/2024"));
            QCOMPARE(h.texto(23, filas[0]), QString());
        }
    }

    // The IGTF of a document with an additional rate, in both orders: its rows of the period summed
    // (inexact and negative amounts), not those of another month, supplier or type; each cell
    // bit for bit the value of the book's statement as the sales book still reads it.
    void igtf_por_documento() {
        const QDate dia(2024, 6, 14), desde(2024, 6, 1), hasta(2024, 6, 30);
        struct Documento {
            const char* tipo_doc;
            const char* numero;
            const char* codprov;
            const char* status;
        };
        for (const Documento& d : {Documento{"KF", "G-1", "P1", "PROCESADO"}, Documento{"KF", "G-2", "P2", "PROCESADO"},
                                   Documento{"KC", "G-1", "P1", "PROCESADO"}, Documento{"KF", "G-3", "P1", "ANULADO"}}) {
            Compra c{d.tipo_doc, d.numero, dia, dia, 100, 0, 12, 100, 0, 0};
            c.codprov = d.codprov;
            c.status = d.status;
            insertar_compra(c);
            sql(QStringLiteral("UPDATE enccompra SET biva_adi = 40, piva_adi = 15, tiva_adi = 6 WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                {QLatin1String(d.tipo_doc), QLatin1String(d.numero), QLatin1String(d.codprov)});
        }
        struct Igtf {
            const char* td;
            const char* doc;
            const char* cpr;
            double adic;
            QDate fecha;
        };
        for (const Igtf& i : {Igtf{"KF", "G-1", "P1", 0.1, dia}, Igtf{"KF", "G-1", "P1", 0.7, dia}, Igtf{"KF", "G-1", "P1", 1e7 + 0.3, dia},
                              Igtf{"KF", "G-1", "P1", -0.2, dia.addDays(3)}, Igtf{"KF", "G-1", "P1", 5, QDate(2024, 7, 1)},
                              Igtf{"KF", "G-1", "P2", 3, dia}, Igtf{"KC", "G-1", "P1", 4, dia}, Igtf{"KF", "G-3", "P1", 2.5, dia},
                              Igtf{"KF", "G-1", "P1", 0.3, dia.addDays(-5)}})
            insertar(QStringLiteral("factura_igtf"), {{"fi_td", i.td}, {"fi_nro", 0}, {"fi_doc", i.doc}, {"fi_cpr", i.cpr},
                                                      {"fi_igtf", 1}, {"fi_monto", 0.0}, {"fi_porc", 3.0}, {"fi_adic", i.adic},
                                                      {"fi_fecha", i.fecha}});
        // the statement the sales book reads the purchases with
        QHash<QString, double> esperado;
        Recordset rs;
        rs.abrir(armar_sql_libro_compras({}, QStringLiteral(" AND enccompra.fecha_declaracion >= %1 AND enccompra.fecha_declaracion < %2")
                                                 .arg(sesion().fecha_sql(desde), sesion().fecha_sql(hasta.addDays(1))),
                                         desde, hasta));
        for (; !rs.eof(); rs.siguiente())
            esperado.insert(rs.texto(QStringLiteral("tipo_doc")) + rs.texto(QStringLiteral("num_fact")) + rs.texto(QStringLiteral("codigo")),
                            rs.doble(QStringLiteral("IGTF")));
        QCOMPARE(esperado.size(), 4);
        // The charges' sum at fi_adic's eight decimals on both back ends: the double nearest
        // 10000001.2, whatever the order the charges are added in (added as entered or by date,
        // the bare doubles give two other figures).
        double en_orden = 0, por_fecha = 0;
        for (const double x : {0.1, 0.7, 1e7 + 0.3, -0.2, 0.3}) en_orden += x;
        for (const double x : {0.3, 0.1, 0.7, 1e7 + 0.3, -0.2}) por_fecha += x;
        QVERIFY(en_orden != 10000001.2 && por_fecha != 10000001.2);
        QCOMPARE(qint64(std::bit_cast<quint64>(esperado.value(QStringLiteral("KFG-1301")))), qint64(std::bit_cast<quint64>(10000001.2)));
        QCOMPARE(esperado.value(QStringLiteral("KFG-2302")), 0.0);
        QCOMPARE(esperado.value(QStringLiteral("KCG-1301")), 4.0);
        QCOMPARE(esperado.value(QStringLiteral("KFG-3301")), 2.5);
        for (const bool por_comprobante : {false, true}) {
            Hoja h;
            llenar_libro(h, por_comprobante, opciones(desde, hasta));
            QHash<QString, double> leido;
            for (int f = 10; f < h.filas(); ++f) {
                const QString numero = h.texto(5, f) + h.texto(8, f);
                if (!numero.isEmpty()) leido.insert(h.texto(22, f) + numero + h.texto(3, f).mid(2), h.numero(25, f));
            }
            QCOMPARE(leido.size(), 4);
            for (auto i = esperado.cbegin(); i != esperado.cend(); ++i) {
                QVERIFY2(leido.contains(i.key()), qPrintable(i.key()));
                QCOMPARE(qint64(std::bit_cast<quint64>(leido.value(i.key()))), qint64(std::bit_cast<quint64>(i.value())));
            }
        }
    }

    // A month without purchases, with the lines' borders asked for: the heading rows as designed
    // (widths, hidden columns, tint and frame, spans), the title, and the totals row at row 10.
    void hoja_sin_documentos() {
        for (const bool comprobante : {false, true}) {
            Hoja h;
            OpcionesLibroCompras o = opciones(QDate(2024, 1, 1), QDate(2024, 1, 31));
            o.lineas = true;
            o.igtf = true;
            llenar_libro(h, comprobante, o);
            QCOMPARE(h.filas(), 10);
            QCOMPARE(h.texto(1, 4), QStringLiteral("LIBRO DE COMPRAS Desde el 01/01/2024 Al 31/01/2024"));
            QVERIFY(h.estilo(1, 4).negrita);
            const struct {
                int columna;
                double ancho;
            } anchos[] = {{1, 3.75},  {2, 6.9},  {3, 9.58},  {4, 40.35}, {5, 8.83},  {6, 8.83},  {7, Hoja::ancho_predeterminado},
                          {9, 9.25},  {10, 8.25}, {11, 8.83}, {12, 7.87}, {13, Hoja::ancho_predeterminado}, {14, 5.58},
                          {17, 6.9},  {19, 8.75}, {20, 7.9},  {21, 11.16}, {23, 6.4}, {25, 9}};
            for (const auto& a : anchos) QCOMPARE(h.ancho_columna(a.columna), a.ancho);
            QVERIFY(h.columna_oculta(22) && h.columna_oculta(24) && !h.columna_oculta(25));
            for (int c = 1; c <= 25; ++c)
                for (int f = 6; f <= 9; ++f)
                    QCOMPARE(h.estilo(c, f).color_fondo == QColor(192, 192, 192), c != 22 && c != 24);
            QCOMPARE(h.texto(13, 6), QStringLiteral("Compras Internas Gravadas ó"));
            QCOMPARE(h.texto(13, 7), QStringLiteral(" Importación"));
            QCOMPARE(h.texto(18, 8), QStringLiteral("Crédito "));
            QCOMPARE(h.texto(18, 9), QStringLiteral("Fiscal N/D"));
            for (const Rango& r : {Rango{11, 6, 12, 6}, Rango{13, 6, 15, 6}, Rango{13, 7, 15, 7}, Rango{16, 6, 18, 6}, Rango{16, 7, 18, 7}}) {
                const Rango* u = h.union_en(r.columna1, r.fila1);
                QVERIFY(u && *u == r);
            }
            // one row only: no borders on it; every sum is 0
            QCOMPARE(h.texto(9, 10), QStringLiteral("TOTALES:"));
            QVERIFY(h.estilo(11, 10).abajo.estilo == EstiloBorde::Ninguno);
            for (const int c : {11, 12, 13, 15, 16, 18, 20, 25}) QCOMPARE(h.numero(c, 10), 0.0);
            QVERIFY(!h.es_formula(14, 10));
        }
    }

    // Both orders with cell borders read back the same from the workbook.
    void libro_en_xlsx() {
        for (const bool comprobante : {false, true}) {
            Hoja h;
            OpcionesLibroCompras o = opciones();
            o.lineas = true;
            if (comprobante)
                llenar_libro_compras_por_comprobante(h, o);
            else
                llenar_libro_compras(h, o);
            int cuentas[3] = {0, 0, 0};
            comparar_libro_con_xlsx(h, cuentas);
            if (QTest::currentTestFailed()) return;
            QVERIFY(cuentas[0] >= 70 && cuentas[1] >= 60 && cuentas[2] == 8);
            const int f = 10;  // the document issued before the period, first in both orders
            QCOMPARE(h.texto(2, f), QStringLiteral("25/02/2024"));
            QVERIFY(h.estilo(4, f).ajustar);
            QCOMPARE(h.estilo(11, f).formato, QStringLiteral("#,##0.00"));
            QVERIFY(h.estilo(11, f).abajo == (Borde{EstiloBorde::Fino, QColor(227, 227, 227)}));
            QCOMPARE(h.estilo(2, f).alineacion_h, AlineacionH::Centro);
            QCOMPARE(h.estilo(6, f).alineacion_h, AlineacionH::Izquierda);
        }
    }

    // The fiscal-credit block with and without the option "Compras no Sujetas como Ajustes en el
    // periodo" ("ns"): March has deductible credit, so the option changes nothing; in November (a
    // non-deductible purchase of 20 IVA, sales 600 taxed and 400 exempt: factor 0.6) it counts a
    // deductible credit of 1, which the partial line (0.6 x (20 - 1)) and the total take too.
    void creditos_fiscales() {
        const QDate noviembre(2024, 11, 10);
        insertar_compra({"KF", "F-J", noviembre, noviembre, 100, 0, 20, 0, 0, 0, 0, "", "PROCESADO", -1});
        if (valor(QStringLiteral("SELECT codigo FROM clientes WHERE codigo = '112' AND tipo = 'J'")).isNull())
            insertar(QStringLiteral("clientes"), {{"tipo", "J"}, {"codigo", "112"}, {"razonsocial", "Comercial Dos"}, {"nombre", "Comercial Dos"}});
        insertar(QStringLiteral("encventa"),
                 {{"tipo_doc", "KF"}, {"numero", 901}, {"tipo", "J"}, {"codcli", "112"}, {"fecha_emision", noviembre},
                  {"num_fact", "901"}, {"numcontrol", 901}, {"subtotal", 600.0}, {"texcenta", 400.0}, {"tiva", 72.0},
                  {"piva", 12.0}, {"total", 1072.0}, {"biva_red", 0.0}, {"piva_red", 0.0}, {"tiva_red", 0.0}, {"biva_adi", 0.0},
                  {"piva_adi", 0.0}, {"tiva_adi", 0.0}, {"porc_ret_iva", 0.0}, {"porc_ret_islr", 0.0}, {"ret_iva", 0},
                  {"fecha_iva", QVariant()}, {"nro_comp_iva", ""}, {"fecha_dec_iva", noviembre}, {"fecha_islr2", noviembre}, {"var_iva", 0},
                  {"contado", 0}, {"inicial", 0}, {"status", "PROCESADA"}, {"descuento", 0.0}, {"factor", 1.0}, {"tipo_doca", ""},
                  {"numeroa", 0}, {"dirigido", ""}, {"vendedor", 1}});
        const QDate desde_noviembre(2024, 11, 1), hasta_noviembre(2024, 11, 30);
        // the option is cleared again however the test ends
        const std::unique_ptr<void, void (*)(void*)> sin_ns(this, [](void*) {
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Pvn"), QStringLiteral("ns"), QStringLiteral("0"));
        });
        const struct {
            int ns;
            QDate desde, hasta;
            double periodo, deducibles, parciales, no_deducibles, total, factor;
        } casos[] = {
            {0, kDesde, kHasta, 114, 90, 24, 24, 90, 1},
            {1, kDesde, kHasta, 114, 90, 24, 24, 90, 1},
            {0, desde_noviembre, hasta_noviembre, 20, 0, 12, 20, -8, 0.6},
            {1, desde_noviembre, hasta_noviembre, 20, 1, 11.4, 20, -7.6, 0.6},
        };
        for (const auto& c : casos) {
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Pvn"), QStringLiteral("ns"), QString::number(c.ns));
            const BloqueCreditosFiscales b = calcular_creditos_fiscales(c.desde, c.hasta, 0);
            QCOMPARE_MONTO(b.factor, c.factor);
            QCOMPARE_MONTO(b.periodo, c.periodo);
            QCOMPARE_MONTO(b.deducibles, c.deducibles);
            QCOMPARE_MONTO(b.parciales, c.parciales);
            QCOMPARE_MONTO(b.no_deducibles, c.no_deducibles);
            QCOMPARE_MONTO(b.total, c.total);
        }
        // The block as the sheet shows it, with the option still set.
        Hoja h;
        h.set_columnas(25);
        h.set_filas(10);
        agregar_bloque_creditos_fiscales(h, desde_noviembre, hasta_noviembre, 0);
        const struct {
            int fila;
            const char* etiqueta;
            double monto;
        } filas[] = {{12, "Créditos Fiscales del período", 20},
                     {13, "Créditos Fiscales del período deducibles", 1},
                     {14, "Créditos Fiscales parcialmente deducibles", 11.4},
                     {15, "Créditos Fiscales no deducibles", -20},
                     {16, "Total Créditos Fiscales", -7.6}};
        for (const auto& f : filas) {
            QCOMPARE(h.texto(4, f.fila), QString::fromUtf8(f.etiqueta));
            QCOMPARE_MONTO(h.numero(5, f.fila), f.monto);
        }
        QCOMPARE(h.texto(6, 14), QStringLiteral("(20,00 - 1,00) * 0,6"));
        QVERIFY(h.estilo(5, 16).negrita);
    }

    // Months whose IVA no binary number holds, added in SQL: the fiscal-credit block's figures are
    // the sums as the server hands them (at tiva's five decimals), the same double on both back
    // ends; a month whose credit note takes back its invoices gives 0.
    void creditos_al_decimal_de_la_columna() {
        const struct {
            int mes;
            std::vector<std::pair<const char*, double>> documentos;  // type, IVA
            double credito;
        } casos[] = {
            {8, {{"KF", 0.1}, {"KF", 0.2}}, 0.3},                 // added as doubles: 0.30000000000000004
            {9, {{"KF", 0.1}, {"KF", 0.2}, {"KC", 0.3}}, 0.0},    // 5.6e-17
            {10, {{"KF", 0.1}, {"KF", 0.7}, {"KF", 1e7 + 0.3}, {"KC", 0.2}}, 10000000.9},  // 10000000.900000002
        };
        for (const auto& caso : casos) {
            const QDate dia(2023, caso.mes, 6);
            int k = 0;
            for (const auto& [tipo_doc, iva] : caso.documentos) {
                const QByteArray numero = QStringLiteral("S-%1-%2").arg(caso.mes).arg(++k).toLatin1();
                insertar_compra({tipo_doc, numero.constData(), dia, dia, 10, 0, iva, 0, 0, 0});
            }
            const BloqueCreditosFiscales b = calcular_creditos_fiscales(QDate(2023, caso.mes, 1), dia.addDays(20), 0);
            for (const double x : {b.periodo, b.deducibles, b.total})
                QVERIFY2(x == caso.credito, qPrintable(QStringLiteral("%1: %2").arg(caso.mes).arg(x, 0, 'g', 17)));
        }
    }

    void resumen_general_de_compras() {
        Hoja h;
        h.set_columnas(25);
        h.set_filas(10);
        escribir_resumen_libro_fiscal(h, QStringLiteral("COMPRAS"), QStringLiteral("Compras"), kDesde, 1, 6, kHasta, 1,
                                      sumas_compras_nacionales(kDesde, kHasta, true), sumas_compras_importacion(kDesde, kHasta));
        QCOMPARE(h.texto(8, 12), QStringLiteral("CRÉDITO FISCAL"));
        QCOMPARE(h.texto(4, 14), QStringLiteral("TOTAL COMPRAS EXONERADAS Y NO SUJETAS:"));
        QCOMPARE(h.texto(4, 15), QStringLiteral("COMPRAS DE IMPORTACION"));
        // The general credit: 6 + 96 - 12 deductible, less 24 not deductible, less the reduced 24.
        QCOMPARE(h.texto(4, 16), QStringLiteral("Compras interna afectadas solo por alicuota general 12 %"));
        QCOMPARE_MONTO(h.numero(8, 16), 42);
        QCOMPARE(h.texto(4, 17), QStringLiteral("Compras afectadas solo por alicuota reducida 8 %"));
        QCOMPARE_MONTO(h.numero(8, 17), 24);
        QCOMPARE(h.texto(4, 18), QStringLiteral("Excedente Créditos Fiscales del Mes Anterior"));
        QCOMPARE(h.texto(4, 19), QStringLiteral("TOTAL GENERAL"));
        QCOMPARE(h.filas(), 19);  // no pro-rata line for purchases
    }

    void formulario_f5_y_doble_clic() {
        FrmLibroCompras f;
        por_documento_con_creditos(f);
        QTest::keyClick(&f, Qt::Key_F5);
        QCOMPARE(f.hoja().texto(9, 16), QStringLiteral("TOTALES:"));
        QCOMPARE(f.hoja().texto(8, 18), QStringLiteral("CRÉDITO FISCAL"));
        QCOMPARE(f.hoja().texto(4, f.hoja().filas()), QStringLiteral("Total Créditos Fiscales"));

        int abiertos = 0;
        registrar_formulario(QStringLiteral("FrmCompras"), [&abiertos] {
            ++abiertos;
            return new QDialog;
        });
        f.abrir_documento(5, 12);  // an added rate row: nothing to open
        QCOMPARE(abiertos, 0);
        guion().responder_modal([](QDialog&) { return 0; });
        f.abrir_documento(5, 13);
        QCOMPARE(abiertos, 1);
        QCOMPARE(traspaso().documento_numero, QStringLiteral("N-1"));
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("KC"));
        QCOMPARE(traspaso().documento_proveedor, QStringLiteral("P1"));
    }

    // A builder that fails shows the warning and leaves its lines without a totals row; F5 goes
    // on with the summary of what the sheet holds (the last row written left out), the fiscal-credit
    // block, the lock and the audit row.
    void formulario_sigue_tras_un_fallo_del_libro() {
        const auto seleccionados = [] {
            return consultar_entero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"),
                                    {QStringLiteral("Seleccionó Libro de Compras Nacional Período %")});
        };
        FrmLibroCompras f;
        por_documento_con_creditos(f);
        const int antes = seleccionados();
        // the book's statement reads the IGTF table; the summaries do not
        sql(QStringLiteral("ALTER TABLE factura_igtf RENAME TO factura_igtf_fuera"), {});
        const std::unique_ptr<void, void (*)(void*)> devolver(this, [](void*) {
            sql(QStringLiteral("ALTER TABLE factura_igtf_fuera RENAME TO factura_igtf"), {});
        });
        guion().esperar_mensaje();
        QTest::keyClick(&f, Qt::Key_F5);
        QCOMPARE(guion().cajas().size(), qsizetype(1));
        const Hoja& h = f.hoja();
        int encabezado = 0;
        for (int r = 10; r <= h.filas(); ++r) {
            QVERIFY(h.texto(9, r) != QStringLiteral("TOTALES:"));
            if (h.texto(8, r) == QStringLiteral("CRÉDITO FISCAL") && !encabezado) encabezado = r;
        }
        QCOMPARE(encabezado, 11);  // no line: the summary under the headings
        QCOMPARE(h.texto(4, h.filas()), QStringLiteral("Total Créditos Fiscales"));
        QVERIFY(h.bloqueada(1, 1));
        QCOMPARE(seleccionados(), antes + 1);
    }

    // "Incluir Resumen de Ventas": under the purchases, the period's sales by rate. An invoice
    // at the general rate withheld in the period, one at the reduced rate, a credit note stored
    // positive (it subtracts), an annulled invoice (it counts zero) and an earlier invoice whose
    // withholding falls in the period (only its withheld IVA counts).
    void formulario_resumen_de_ventas() {
        for (const auto& [codigo, nc] : {std::pair{"VF", 0}, std::pair{"VC", -1}})
            insertar(QStringLiteral("tipo_doc"), {{"td_tipo", codigo}, {"td_desc", codigo}, {"td_venta", -1}, {"td_fiscal", -1},
                                                  {"td_inventario", 0}, {"td_nc", nc}, {"td_nd", 0}, {"td_automatico", 0},
                                                  {"td_pago", 0}, {"td_ne", 0}});
        if (valor(QStringLiteral("SELECT codigo FROM clientes WHERE codigo = '111' AND tipo = 'J'")).isNull())
            insertar(QStringLiteral("clientes"), {{"tipo", "J"}, {"codigo", "111"}, {"razonsocial", "Comercial Uno"}, {"nombre", "Comercial Uno"}});
        struct Venta {
            int numero;
            const char* tipo_doc;
            const char* status;
            QDate emision;
            double subtotal, tiva, biva_red, tiva_red, porc_ret;
            QDate fecha_iva;
        };
        const QDate dia(2024, 3, 5), retenida(2024, 3, 6);
        const Venta ventas[] = {
            {1, "VF", "PROCESADA", dia, 1000, 120, 0, 0, 75, retenida},
            {2, "VF", "PROCESADA", dia, 100, 8, 100, 8, 0, {}},
            {3, "VC", "PROCESADA", dia, 200, 24, 0, 0, 0, {}},
            {4, "VF", "ANULADO", dia, 5000, 600, 0, 0, 0, {}},
            {5, "VF", "PROCESADA", QDate(2024, 2, 20), 400, 48, 0, 0, 75, retenida},
        };
        for (const Venta& v : ventas)
            insertar(QStringLiteral("encventa"),
                     {{"tipo_doc", v.tipo_doc}, {"numero", v.numero}, {"tipo", "J"}, {"codcli", "111"}, {"fecha_emision", v.emision},
                      {"num_fact", QString::number(v.numero)}, {"numcontrol", v.numero}, {"subtotal", v.subtotal}, {"texcenta", 0.0},
                      {"tiva", v.tiva}, {"piva", 12.0}, {"total", v.subtotal + v.tiva}, {"biva_red", v.biva_red},
                      {"piva_red", v.biva_red != 0 ? 8.0 : 0.0}, {"tiva_red", v.tiva_red}, {"biva_adi", 0.0}, {"piva_adi", 0.0},
                      {"tiva_adi", 0.0}, {"porc_ret_iva", v.porc_ret}, {"porc_ret_islr", 0.0}, {"ret_iva", 0},
                      {"fecha_iva", v.fecha_iva.isValid() ? QVariant(v.fecha_iva) : QVariant()},
                      {"nro_comp_iva", v.porc_ret > 0 ? QStringLiteral("2024030000000") + QString::number(v.numero) : QString()},
                      {"fecha_dec_iva", retenida}, {"fecha_islr2", v.emision}, {"var_iva", 0}, {"contado", 0}, {"inicial", 0},
                      {"status", v.status}, {"descuento", 0.0}, {"factor", 1.0}, {"tipo_doca", ""}, {"numeroa", 0},
                      {"dirigido", ""}, {"vendedor", 1}});

        FrmLibroCompras f;
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        f.chkRetIva->setChecked(false);
        f.chkSeniat->setChecked(false);
        f.chkVentas->setChecked(true);
        QTest::keyClick(&f, Qt::Key_F5);
        const Hoja& h = f.hoja();
        int debito = 0;
        for (int r = 1; r <= h.filas() && !debito; ++r)
            if (h.texto(8, r) == QStringLiteral("DÉBITO FISCAL")) debito = r;
        QVERIFY(debito > 0);
        const auto linea = [&](const QString& etiqueta, double base, double iva, double retenido) {
            int r = debito;
            while (r <= h.filas() && h.texto(4, r).trimmed() != etiqueta) ++r;
            QVERIFY2(r <= h.filas(), qPrintable(etiqueta));
            QCOMPARE_MONTO(h.numero(6, r), base);
            QCOMPARE_MONTO(h.numero(8, r), iva);
            QCOMPARE_MONTO(h.numero(10, r), retenido);
        };
        // general 12 %: 1000 less the note's 200, IVA 120 less 24, withheld 75 % of 120 and of 48
        linea(QStringLiteral("Ventas interna afectadas solo por alicuota general 12%"), 800, 96, 90 + 36);
        linea(QStringLiteral("Ventas interna afectadas solo por alicuota reducida 8%"), 100, 8, 0);
        linea(QStringLiteral("TOTAL GENERAL"), 900, 104, 126);
    }
};

MORVEL_TEST_DB(PruebaLibroCompras)
#include "prueba_libro_compras.moc"
