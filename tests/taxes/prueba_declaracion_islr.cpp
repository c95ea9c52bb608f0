// The ISLR withholding declaration file: its lines for a small month (both concepts, a marked
// document, an annulled one left out, workers and payroll), the yearly mode, an empty period,
// the number rules and a document that stops the run without leaving a file.

#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "taxes/declaracion_islr.h"
#include "tests/config/empresa_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int id_concepto(Conexion& c, const char* descripcion, const char* codigo) {
    c.ejecutar("INSERT INTO ret_islr (ret_descripcion, ret_porc, ret_cod_fiscal, ret_min_monto, ret_stndo) VALUES (?, 2, ?, 0, 0)",
               {QString::fromUtf8(descripcion), QString::fromUtf8(codigo)});
    return static_cast<int>(c.ultimo_id());
}

void compra(Conexion& c, const QString& numero, const QString& prov, const QVariant& control, const QVariantList& islr1,
            const QVariantList& islr2, const QString& status = QStringLiteral("PROCESADO"), const QString& provislr = {},
            int dislr = 0, const QVariant& fecha_declaracion = {}) {
    // islr1/islr2: concept id, base, percentage, date
    c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, status, ret_islr, total_islr, "
               "porc_ret_islr, fecha_islr, ret_islr2, total_islr2, porc_ret_islr2, fecha_islr2, provislr, dislr, fecha_declaracion) "
               "VALUES ('FC', ?, ?, 'J', '30123456-7', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {numero, prov, control, status, islr1.value(0), islr1.value(1), islr1.value(2), islr1.value(3), islr2.value(0),
                islr2.value(1, 0), islr2.value(2, 0), islr2.value(3, QDate(1900, 1, 1)), provislr.isEmpty() ? QStringLiteral("") : provislr,
                dislr, fecha_declaracion});
}

QStringList detalle(const QString& rif, const QString& fac, const QString& ctl, const QString& fecha, const QString& cod,
                    const QString& monto, const QString& porc) {
    return {"<DetalleRetencion>",
            "<RifRetenido>" + rif + "</RifRetenido>",
            "<NumeroFactura>" + fac + "</NumeroFactura>",
            "<NumeroControl>" + ctl + "</NumeroControl>",
            "<FechaOperacion>" + fecha + "</FechaOperacion>",
            "<CodigoConcepto>" + cod + "</CodigoConcepto>",
            "<MontoOperacion>" + monto + "</MontoOperacion>",
            "<PorcentajeRetencion>" + porc + "</PorcentajeRetencion>",
            "</DetalleRetencion>"};
}

// The lines of the file a run wrote.
QStringList lineas_de(const DeclaracionIslr& r) {
    QStringList lineas;
    for (const LineaArchivo& l : leer_archivo_texto(r.ruta, CodigoPagina::Iso88591).lineas) lineas << l.texto;
    return lineas;
}

// The files of a folder.
QStringList archivos(const QString& carpeta) { return QDir(carpeta).entryList(QDir::Files, QDir::Name); }

}  // namespace

class PruebaDeclaracionIslr : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }

    void reglas_de_numeros() {
        const struct {
            const char *entrada, *factura;
        } facturas[] = {{"A-00417", "00417"}, {"FAC 52", "52"}, {" 1234 ", "1234"}, {"", "0"}, {"ABC", ""}, {"12A", ""},
                        {"0042", "0042"}, {"\t77\t", "77"}, {"12-3", "3"}, {"1.234,5", "1.234,5"}, {"٣٤", ""}};
        for (const auto& f : facturas)
            QCOMPARE(numero_factura_declaracion(QString::fromUtf8(f.entrada)), QString::fromUtf8(f.factura));
        const struct {
            double v;
            const char* t;
        } numeros[] = {{1500, "1500"}, {1234.5, "1234.5"}, {0.25, "0.25"}, {0.125, "0.12"}, {0.375, "0.38"}, {-10.1, "-10.1"}, {0, "0"}};
        for (const auto& n : numeros) QCOMPARE(numero_declaracion(n.v), QString::fromUtf8(n.t));
    }

    // Amounts written as the number formatter writes them, rounded and cut of their last zeros:
    // halves, negatives and -0, large and tiny values, values that are not finite.
    void montos_como_el_formateador() {
        const auto como_qt = [](double v) {
            QString t = QString::number(redondear(v, 2), 'f', 2);
            while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
            return t == QStringLiteral("-0") ? QStringLiteral("0") : t;
        };
        std::vector<double> valores{0.0, -0.0, 0.005, -0.005, 0.015, 2.675, -2.675, 1e-300, -1e-300, 0.1 + 0.2, 999.995, 1e15 + 0.5,
                                    123456789012.345, 1e22, -1e22, 1.7976931348623157e308, std::numeric_limits<double>::denorm_min(),
                                    std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN()};
        std::mt19937_64 azar(96);
        for (int i = 0; i < 20000; ++i) {
            const double centavos = double(std::int64_t(azar() % 2000000001) - 1000000000);
            valores.push_back(centavos / 100);                          // whole cents
            valores.push_back(centavos / 1000);                         // a third decimal, halves among them
            valores.push_back(centavos * 1.37 / 7);                     // inexact
            valores.push_back(std::ldexp(double(azar() % 1000000) - 500000, int(azar() % 80) - 40));
        }
        for (const double v : valores) QCOMPARE(numero_declaracion(v), como_qt(v));
    }

    void archivo_de_un_mes() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const int honorarios = id_concepto(c, "Honorarios", "071");
        const int fletes = id_concepto(c, "Fletes", "");
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Uno', 'J', '30123456-7'), "
                   "('P2', 'Dos', 'v', '1.234.56-7')");
        // both concepts in March
        compra(c, "A-00417", "P1", "00-097531", {honorarios, 1500, 2, QDate(2025, 3, 10)},
               {fletes, 1234.5, 3, QDate(2025, 3, 12)});
        // withheld in the name of a natural person; its second concept falls in April
        compra(c, "FAC 52", "P1", "0012345678", {fletes, 0.25, 1.5, QDate(2025, 3, 15)},
               {fletes, 10, 1, QDate(2025, 4, 2)}, "PROCESADO", "P2");
        // annulled: declared all the same
        compra(c, "99", "P1", "1", {honorarios, 700, 2, QDate(2025, 3, 11)}, {});
        // marked for the declaration without a withholding
        compra(c, "77", "P1", QVariant(), {QVariant(), 0, 0, QVariant()}, {}, "PROCESADO", {}, -1, QDate(2025, 3, 20));
        // marked, with no ISLR amount stored at all: not declared
        compra(c, "78", "P1", QVariant(), {QVariant(), QVariant(), 0, QVariant()}, {}, "PROCESADO", {}, -1, QDate(2025, 3, 21));
        c.ejecutar("UPDATE enccompra SET status = 'ANULADO' WHERE numero = '99'");
        // a worker's record with an empty code, and payroll of the month on a concept of the ISLR base
        c.ejecutar("INSERT INTO trabajador (id_trabajador, nombre, apellido, rif, sueldo) VALUES (41, 'Ana', 'Paz', 'V-1<2', 100)");
        c.ejecutar("INSERT INTO trab_retencion (id_trab, fecha, monto, porc, cod_fiscal) VALUES (41, ?, 800.004, 1, '')",
                   {QDate(2025, 3, 31)});
        c.ejecutar("INSERT INTO trab_tipo_nomina (id_tipo_nomina, descripcion, prestamo, vacacion) VALUES (77, 'Quincenal', 0, 0)");
        c.ejecutar("INSERT INTO trab_conceptos (Id_tipo_nomina, id_concepto, valor_manual, sueldo_integral, recibo, prestamo, "
                   "prestaciones, vacaciones, aportes, anticipo, islr, base_islr) VALUES (77, 'SUELDO', 0, 0, 0, 0, 0, 0, 0, 0, 0, -1)");
        const int sueldo = static_cast<int>(c.ultimo_id());
        for (const auto& [inicio, fin, monto] : {std::tuple{QDate(2025, 3, 1), QDate(2025, 3, 15), 500.0},
                                                 std::tuple{QDate(2025, 3, 16), QDate(2025, 3, 31), 500.0},
                                                 std::tuple{QDate(2025, 4, 1), QDate(2025, 4, 15), 999.0}})
            c.ejecutar("INSERT INTO trab_nomina (id_trabajador, id_concepto, fecha_inicio, fecha_fin, monto, porc_islr) "
                       "VALUES (41, ?, ?, ?, ?, 1.5)",
                       {sueldo, inicio, fin, monto});

        QTemporaryDir dir;
        const DeclaracionIslr r = escribir_declaracion_islr(c, 3, 2025, dir.path(), "J-12345678-9");
        QVERIFY2(r.correcto, qPrintable(r.error));
        QCOMPARE(r.ruta, QDir(dir.path()).filePath("ISLR202503.xml"));
        QStringList esperado{"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
                             "<RelacionRetencionesISLR RifAgente=\"J-12345678-9\" Periodo=\"202503\">"};
        esperado << detalle("J301234567", "77", "0", "", "055", "0", "0")
                 << detalle("J301234567", "00417", "00097531", "10/03/2025", "071", "1500", "2")
                 << detalle("J301234567", "99", "1", "11/03/2025", "071", "700", "2")
                 << detalle("v1234567", "52", "0012345678", "15/03/2025", "053", "0.25", "1.5")
                 << detalle("J301234567", "00417", "097531", "12/03/2025", "055", "1234.5", "3")
                 << detalle("V-1&lt;2", "NA", "NA", "31/03/2025", " ", "800", "1")
                 << detalle("V1<2", "NA", "NA", "31/03/2025", "001", "1000", "1.5").replaceInStrings("V1<2", "V1&lt;2");
        esperado << "</RelacionRetencionesISLR>";
        const TextoLeido leido = leer_archivo_texto(r.ruta, CodigoPagina::Iso88591);
        QVERIFY(leido.correcto);
        QStringList lineas;
        for (const LineaArchivo& l : leido.lineas) lineas << l.texto;
        QCOMPARE(lineas.join('\n'), esperado.join('\n'));
        QCOMPARE(leido.contenido.count("\r\n"), esperado.size());

        // April: only the second concept of "FAC 52" (control of a ten-digit number: its last eight);
        // the window's pending events are handled after the document, the file not yet under its
        // name (it takes it once complete)
        QStringList durante;
        QMetaObject::invokeMethod(qApp, [&durante, &dir] { durante = archivos(dir.path()); }, Qt::QueuedConnection);
        const DeclaracionIslr abril = escribir_declaracion_islr(c, 4, 2025, dir.path(), "J-12345678-9", QDate(2025, 4, 1),
                                                                QDate(2025, 4, 30));
        QVERIFY(abril.correcto);
        QCOMPARE(durante, QStringList{"ISLR202503.xml"});
        QCOMPARE(archivos(dir.path()), (QStringList{"ISLR202503.xml", "ISLR202504.xml"}));
        QCOMPARE(abril.detalles, 2);
        const QStringList lineas_abril = lineas_de(abril);
        QVERIFY(lineas_abril.contains("<NumeroControl>12345678</NumeroControl>"));
        QVERIFY(lineas_abril.contains("<MontoOperacion>999</MontoOperacion>"));

        // the whole year: every purchase withholding and the year's worker record, "00" for the month
        const DeclaracionIslr anual = escribir_declaracion_islr(c, 0, 2025, dir.path(), "J-12345678-9");
        QVERIFY(anual.correcto);
        QCOMPARE(QFileInfo(anual.ruta).fileName(), QStringLiteral("ISLR202500.xml"));
        const QStringList lineas_anual = lineas_de(anual);
        QVERIFY(lineas_anual.at(1).endsWith("Periodo=\"202500\">"));
        QCOMPARE(lineas_anual.filter("<CodigoConcepto> </CodigoConcepto>").size(), 1);
        QCOMPARE(lineas_anual.filter("<DetalleRetencion>").size(), 8);

        // an empty period: declaration, root, end
        const DeclaracionIslr vacio = escribir_declaracion_islr(c, 7, 2024, dir.path(), "J-12345678-9");
        QVERIFY(vacio.correcto);
        QCOMPARE(lineas_de(vacio).size(), 3);

        // an invoice number without a number stops the run after the documents before it were
        // written: the earlier file kept whole, nothing else left in the folder
        compra(c, "SN", "P1", "5", {honorarios, 10, 2, QDate(2025, 3, 28)}, {});
        const QByteArray antes = leido.contenido;
        const QStringList carpeta_antes = archivos(dir.path());
        const DeclaracionIslr malo = escribir_declaracion_islr(c, 3, 2025, dir.path(), "J-12345678-9");
        QVERIFY(!malo.correcto);
        QCOMPARE(malo.error, QStringLiteral("Verifique la factura SN del proveedor J30123456-7"));
        QFile f(r.ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antes);
        f.close();
        QCOMPARE(archivos(dir.path()), carpeta_antes);

        // the declaration mark and the ISLR-base flag are on at the dialect's true value only:
        // stored as 1, neither the marked document nor the payroll is declared
        c.ejecutar("DELETE FROM enccompra WHERE numero = 'SN'");
        c.ejecutar("UPDATE enccompra SET dislr = 1 WHERE dislr = -1");
        c.ejecutar("UPDATE trab_conceptos SET base_islr = 1 WHERE base_islr = -1");
        const DeclaracionIslr uno = escribir_declaracion_islr(c, 3, 2025, dir.path(), "J-12345678-9");
        QVERIFY2(uno.correcto, qPrintable(uno.error));
        QCOMPARE(uno.detalles, r.detalles - 2);
        const QStringList lineas_uno = lineas_de(uno);
        QVERIFY(lineas_uno.filter("<NumeroFactura>77</NumeroFactura>").isEmpty());
        QVERIFY(lineas_uno.filter("<MontoOperacion>1000</MontoOperacion>").isEmpty());
    }

    // Two documents of one supplier alike in every value written are declared twice; a failure
    // names the document being written (the last one past the purchases), a file that cannot be
    // made names none.
    void documentos_iguales_y_fallos() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const int honorarios = id_concepto(c, "Honorarios", "071");
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Uno', 'J', '30123456-7')");
        for (const char* tipo : {"FC", "ND"})
            c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, status, ret_islr, total_islr, "
                       "porc_ret_islr, fecha_islr, total_islr2, porc_ret_islr2, fecha_islr2, provislr, dislr) "
                       "VALUES (?, '15', 'P1', 'J', '30123456-7', '00-5', 'PROCESADO', ?, 100, 2, ?, 0, 0, ?, '', 0)",
                       {QString::fromLatin1(tipo), honorarios, QDate(2025, 3, 10), QDate(1900, 1, 1)});
        QTemporaryDir dir;
        const DeclaracionIslr r = escribir_declaracion_islr(c, 3, 2025, dir.path(), "J-12345678-9");
        QVERIFY2(r.correcto, qPrintable(r.error));
        QCOMPARE(r.detalles, 2);
        QCOMPARE(lineas_de(r).filter("<NumeroFactura>15</NumeroFactura>").size(), 2);

        // the program's entry asks, with the information icon, whether to open the file
        traspaso().fecha_reporte = QDate(2025, 3, 1);
        traspaso().fecha_reporte_hasta = QDate(2025, 3, 31);
        lanzador_prueba().iniciados.clear();
        guion().responder_pregunta(Respuesta::Si, "Proceso Culminado.. Retenciones ISLR,Desea Ver el Archivo ");
        generar_xml_retenciones_islr(3, 2025, dir.path());
        const Caja pregunta = guion().cajas().constLast();
        guion().verificar();
        QCOMPARE(pregunta.titulo, sesion().titulo_decision);
        QCOMPARE(pregunta.botones, QStringLiteral("Sí/No"));
        QCOMPARE(pregunta.icono, QStringLiteral("información"));
        QCOMPARE(lanzador_prueba().iniciados, QStringList{r.ruta});

        const DeclaracionIslr sin_carpeta = escribir_declaracion_islr(c, 3, 2025, dir.filePath("no/existe"), "J-12345678-9");
        QVERIFY(!sin_carpeta.correcto);
        QCOMPARE(sin_carpeta.error, QStringLiteral("Verifique la factura  del proveedor "));
        QVERIFY(!QFile::exists(sin_carpeta.ruta));

        // the workers' records cannot be read: the last purchase document is named
        c.ejecutar("DROP TABLE trab_retencion");
        QFile::remove(r.ruta);
        const DeclaracionIslr fallo = escribir_declaracion_islr(c, 3, 2025, dir.path(), "J-12345678-9");
        QVERIFY(!fallo.correcto);
        QCOMPARE(fallo.error, QStringLiteral("Verifique la factura 15 del proveedor J30123456-7"));
        QVERIFY(!QFile::exists(fallo.ruta));
    }

    void empates_de_fecha_y_numero() {
        // Documents of several suppliers with the same number and withholding date follow the
        // other columns read (the type and number of the withheld party first), not the order of
        // the table's key, on both back ends (MariaDB's plans list such ties in no fixed order).
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const int honorarios = id_concepto(c, "Honorarios", "071");
        const QDate dia(2025, 3, 10);
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P0', 'Cero', 'J', '0'), ('P1', 'Uno', 'J', '1'), "
                   "('P2', 'Dos', 'J', '2'), ('P3', 'Tres', 'J', '3')");
        // in the table's key order the parties come 2, 3, 1, 1
        for (const auto& [prov, rif, base] : {std::tuple{"P0", "30000002", 100.0}, std::tuple{"P1", "30000003", 300.0},
                                              std::tuple{"P2", "30000001", 200.0}, std::tuple{"P3", "30000001", 50.0}})
            c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, status, ret_islr, total_islr, "
                       "porc_ret_islr, fecha_islr, total_islr2, porc_ret_islr2, fecha_islr2, provislr, dislr) "
                       "VALUES ('FC', '10', ?, 'J', ?, '5', 'PROCESADO', ?, ?, 2, ?, 0, 0, ?, '', 0)",
                       {QString::fromLatin1(prov), QString::fromLatin1(rif), honorarios, base, dia, QDate(1900, 1, 1)});
        QTemporaryDir dir;
        const DeclaracionIslr r = escribir_declaracion_islr(c, 3, 2025, dir.path(), "J-12345678-9");
        QVERIFY2(r.correcto, qPrintable(r.error));
        QStringList listados;
        const QStringList lineas = lineas_de(r);
        for (int i = 0; i + 6 < lineas.size(); ++i)
            if (lineas[i] == QLatin1String("<DetalleRetencion>"))
                listados << lineas[i + 1].mid(13, 9) + QLatin1Char(' ') + lineas[i + 6];
        // by type and number of the party, then control number and amount
        const QStringList esperados{"J30000001 <MontoOperacion>50</MontoOperacion>", "J30000001 <MontoOperacion>200</MontoOperacion>",
                                    "J30000002 <MontoOperacion>100</MontoOperacion>", "J30000003 <MontoOperacion>300</MontoOperacion>"};
        QCOMPARE(listados, esperados);
    }
};

MORVEL_TEST_DB(PruebaDeclaracionIslr)
#include "prueba_declaracion_islr.moc"
