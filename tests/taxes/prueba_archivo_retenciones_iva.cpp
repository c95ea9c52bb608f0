// The text file of the IVA withheld on purchases: its bytes for a small month (a two-rate
// invoice with additional IVA, a credit note stored negative in the name of an IVA supplier, a
// debit note, documents left out), an empty period, the name and amount rules, and a folder that
// cannot be written.

#include "core/db/conexion.h"
#include "core/numeros.h"
#include "taxes/archivo_retenciones_iva.h"
#include "tests/masters/empresa_busqueda.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <vector>

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct Compra {
    const char *tipo_doc, *numero, *codprov, *control, *numeroa, *comprobante, *proviva;
    QDate emision;
    QDateTime fecha_iva;
    double excento, porc_ret, piva_adi, tiva_adi;
};

void compra(Conexion& c, const Compra& d) {
    c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, numeroa, nro_comp_iva, proviva, "
               "fecha_emision, fecha_iva, total_excento, porc_ret_iva, piva_adi, tiva_adi, fecha_islr2, status) "
               "VALUES (?, ?, ?, 'J', '30.12-3', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'PROCESADO')",
               {d.tipo_doc, d.numero, d.codprov, d.control ? QVariant(d.control) : QVariant(), d.numeroa ? QVariant(d.numeroa) : QVariant(),
                d.comprobante, d.proviva, d.emision, d.fecha_iva, d.excento, d.porc_ret, d.piva_adi, d.tiva_adi, QDate(1900, 1, 1)});
}

void renglon(Conexion& c, const char* tipo_doc, const char* numero, const char* letra, double cantidad, double precio, double porc) {
    c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, tipo_iva, cantidad, precio, porc_iva) "
               "VALUES (?, ?, 'P1', NULL, ?, ?, ?, ?)",
               {tipo_doc, numero, letra, cantidad, precio, porc});
}

QByteArray bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class PruebaArchivoRetencionesIva : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }

    void reglas_de_nombre_y_montos() {
        const struct {
            const char *carpeta, *ruta;
        } nombres[] = {{"C:\\", "C:\\RETIVA202405.txt"}, {"/datos/iva", "/datos/iva/RETIVA202405.txt"}, {"/datos/iva/", "/datos/iva/RETIVA202405.txt"}};
        for (const auto& n : nombres) QCOMPARE(nombre_archivo_retenciones_iva(n.carpeta, QDate(2024, 5, 15)), QString(n.ruta));
        QCOMPARE(nombre_archivo_retenciones_iva("/x", QDate(2023, 12, 31)), QString("/x/RETIVA202312.txt"));

        const struct {
            double v;
            const char* t;
        } montos[] = {{1234.5, " 1234.5"}, {1234.567, " 1234.57"}, {100, " 100"},  {0.75, " .75"},
                      {0, " 0"},           {-50.25, " 50.25"},     {0.125, " .12"}, {-0.001, " 0"}};
        for (const auto& m : montos) QCOMPARE(monto_archivo_retenciones_iva(m.v), QString(m.t));

        // The digits trimmed as the rule reads, written the plain way with texts, over whole
        // numbers ending in zeros, halves, values too long for a short buffer and non-finite ones.
        const auto por_textos = [](double v) {
            QString t = QString::number(std::abs(redondear(v, 2)), 'f', 2);
            while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
            if (t.startsWith(QStringLiteral("0."))) t.remove(0, 1);
            return QLatin1Char(' ') + t;
        };
        std::vector<double> valores{10, 1000, 100.1, 0.005, 0.015, 2.675, 1e15 + 0.5, 1e40, -1e300, -0.0,
                                    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
        for (int k = -4000; k <= 4000; ++k) valores.push_back(k / 8.0 + k * 1e-4);
        for (const double v : valores) QCOMPARE(monto_archivo_retenciones_iva(v), por_textos(v));
    }

    void archivo_de_un_mes() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Uno', 'J', '30123456-7'), "
                   "('P9', 'Nueve', 'V', '98.765-4')");
        const QDateTime fin_del_periodo(QDate(2024, 5, 15), QTime(23, 30));
        // 8 % letter B and 16 % letter A, an exempt line, exempt amount and additional IVA
        compra(c, {"FC", "F-1", "P1", "00-01", nullptr, "20240500000001", "", QDate(2024, 5, 2), QDateTime(QDate(2024, 5, 3), {}), 50, 75, 15, 30});
        renglon(c, "FC", "F-1", "A", 2, 100, 16);
        renglon(c, "FC", "F-1", "B", 1, 50, 8);
        renglon(c, "FC", "F-1", "E", 1, 70, 0);
        // credit note stored negative, one rate of letter B, withheld in the name of an IVA supplier,
        // no control number, withheld on the last day of the period (with a time)
        compra(c, {"DC", "NC-7", "P1", " ", "F-1", "20240500000002", "P9", QDate(2024, 5, 4), fin_del_periodo, -10, 100, 0, 0});
        renglon(c, "DC", "NC-7", "B", 1, -100, 16);
        // debit note without the affected document, two rates neither of letter A
        compra(c, {"DD", "D-3", "P1", "77", nullptr, "20240500000003", "", QDate(2024, 4, 25), QDateTime(QDate(2024, 5, 1), {}), 5, 75, 0, 2});
        renglon(c, "DD", "D-3", "B", 1, 10, 8);
        renglon(c, "DD", "D-3", "C", 1, 10, 12);
        // left out: no withholding, withheld outside the period, only exempt lines
        compra(c, {"FC", "F-2", "P1", "1", nullptr, "", "", QDate(2024, 5, 5), QDateTime(QDate(2024, 5, 5), {}), 0, 0, 0, 0});
        renglon(c, "FC", "F-2", "A", 1, 100, 16);
        compra(c, {"FC", "F-3", "P1", "1", nullptr, "", "", QDate(2024, 5, 5), QDateTime(QDate(2024, 5, 16), {}), 0, 75, 0, 0});
        renglon(c, "FC", "F-3", "A", 1, 100, 16);
        compra(c, {"FC", "F-4", "P1", "1", nullptr, "", "", QDate(2024, 5, 5), QDateTime(QDate(2024, 5, 5), {}), 0, 75, 0, 0});
        renglon(c, "FC", "F-4", "E", 1, 100, 0);

        QTemporaryDir dir;
        const ArchivoRetencionesIva r =
            escribir_archivo_retenciones_iva(c, QDate(2024, 4, 20), QDate(2024, 5, 15), dir.path(), "J-12345678-9");
        QVERIFY2(r.correcto, qPrintable(r.error));
        QCOMPARE(r.ruta, dir.path() + "/RETIVA202405.txt");
        QCOMPARE(r.documentos, 3);
        const QByteArray esperado =
            "J123456789\t202405\t2024-04-25\tC\t02\tJ30123\tD-3\t77\t 10.8\t 10\t .6\t\t20240500000003\t 0\t 8\t0\r\n"
            "J123456789\t202405\t2024-04-25\tC\t02\tJ30123\tD-3\t77\t 11.2\t 10\t .9\t\t20240500000003\t 0\t 12\t0\r\n"
            "J123456789\t202405\t2024-05-02\tC\t01\tJ30123\tF-1\t00-01\t 54\t 50\t 3\t0\t20240500000001\t 0\t 8\t0\r\n"
            "J123456789\t202405\t2024-05-02\tC\t01\tJ30123\tF-1\t00-01\t 312\t 200\t 46.5\t0\t20240500000001\t 50\t 31\t0\r\n"
            "J123456789\t202405\t2024-05-04\tC\t03\tV987654\tNC-7\t0\t 126\t 100\t 16\tF-1\t20240500000002\t 10\t 16\t0\r\n";
        QCOMPARE(bytes(r.ruta), esperado);
        // the same purchases with the module on "Ventas": "V" in field 4 of every record
        const ArchivoRetencionesIva v =
            escribir_archivo_retenciones_iva(c, QDate(2024, 4, 20), QDate(2024, 5, 15), dir.path(), "J-12345678-9", "Ventas");
        QVERIFY2(v.correcto, qPrintable(v.error));
        QCOMPARE(bytes(v.ruta), QByteArray(esperado).replace("\tC\t0", "\tV\t0"));
    }

    void periodo_vacio_y_carpeta_que_falta() {
        EmpresaPrueba e(Esquema::Iniciada);
        QTemporaryDir dir;
        const ArchivoRetencionesIva r = escribir_archivo_retenciones_iva(e.conexion(), QDate(2024, 1, 1), QDate(2024, 1, 31),
                                                                         dir.path() + "/", "V-1.234.567-8");
        QVERIFY(r.correcto);
        QCOMPARE(bytes(r.ruta), QByteArray("V12345678\t202401\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"));

        const ArchivoRetencionesIva falta = escribir_archivo_retenciones_iva(e.conexion(), QDate(2024, 1, 1), QDate(2024, 1, 31),
                                                                             dir.path() + "/no/hay", "V-1");
        QVERIFY(!falta.correcto);
        QVERIFY(!falta.error.isEmpty());
        QVERIFY(!QFile::exists(falta.ruta));
    }
};

MORVEL_TEST_DB(PruebaArchivoRetencionesIva)
#include "prueba_archivo_retenciones_iva.moc"
