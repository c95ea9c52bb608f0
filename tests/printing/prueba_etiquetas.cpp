// Barcodes and labels of the articles: the Code 128 symbols, the Code 39 modules, the ZPL II
// label file and its print jobs, the three label forms, the label-printer formats and the font
// list.

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "printing/codigo_barras.h"
#include "printing/etiquetas.h"
#include "printing/frm_cb.h"
#include "printing/frm_formato_zebra.h"
#include "printing/frm_fuentes.h"
#include "printing/registro_impresion.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void articulo_etiqueta(const QString& codigo) {
    traspaso().articulo_codigo = codigo;
    traspaso().articulo_precio_etiqueta = 100;
    traspaso().articulo_precio_etiqueta2 = 16;
}

// The current printer writes into a PDF of the test's folder.
QString pdf_actual(const QString& nombre) {
    const QString ruta = carpeta_temporal() + QLatin1Char('/') + nombre;
    QFile::remove(ruta);
    impresora_actual().setOutputFormat(QPrinter::PdfFormat);
    impresora_actual().setOutputFileName(ruta);
    return ruta;
}

}  // namespace

class PruebaCodigoBarras : public QObject {
    Q_OBJECT
private slots:
    void tabla128() {
        BarCode128 g;
        QCOMPARE(g.Fuente(), QStringLiteral("PF_C128.ttf"));
        const colC128& t = g.tabla();
        QCOMPARE(t.Count(), 107);
        QSet<QString> patrones;
        for (int v = 0; v <= 106; ++v) {
            const C128& c = t.Item(v + 1);
            QCOMPARE(c.valor(), v);
            int modulos = 0;
            for (QChar d : c.Patron()) modulos += d.digitValue();
            QCOMPARE(modulos, v == 106 ? 13 : 11);  // every symbol is 11 modules wide, the stop 13
            patrones.insert(c.Patron());
            QCOMPARE(c.Codigo(), v <= 94 ? QString(QChar(v + 32)) : QString());
        }
        QCOMPARE(patrones.size(), 107);
        QCOMPARE(t.Item(65).Codigo(), QStringLiteral("`"));
        QCOMPARE(t.Item(104).Patron(), QStringLiteral("211412"));
        QCOMPARE(t.Item(105).Patron(), QStringLiteral("211214"));
        QCOMPARE(t.Item(106).Patron(), QStringLiteral("211232"));
        QCOMPARE(t.Item(107).Patron(), QStringLiteral("2331112"));
    }

    void simbolos128_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("juego");
        QTest::addColumn<QVector<int>>("valores");
        QTest::newRow("vacio B") << "" << 2 << QVector<int>{104, 1, 106};
        QTest::newRow("vacio A") << "" << 1 << QVector<int>{103, 0, 106};
        QTest::newRow("AB1 B") << "AB1" << 2 << QVector<int>{104, 33, 34, 17, 50, 106};
        QTest::newRow("minusculas en A") << "aBc" << 1 << QVector<int>{103, 34, 34, 106};
        QTest::newRow("minusculas en B") << "ab" << 2 << QVector<int>{104, 65, 66, (104 + 65 + 132) % 103, 106};
        QTest::newRow("tilde en B") << "~" << 2 << QVector<int>{104, 94, 95, 106};
        QTest::newRow("apostrofo en B") << "'" << 2 << QVector<int>{104, 7, 8, 106};
        QTest::newRow("control en A") << "\t" << 1 << QVector<int>{103, 73, 73, 106};
        QTest::newRow("control en B") << "\t" << 2 << QVector<int>{104, 1, 106};
        QTest::newRow("pares en C") << "1234" << 3 << QVector<int>{105, 12, 34, (105 + 12 + 68) % 103, 106};
        QTest::newRow("impar en C") << "123" << 3 << QVector<int>{105, 12, 14, 106};
        QTest::newRow("sin juego") << "A" << 0 << QVector<int>{33, 33, 106};
    }
    void simbolos128() {
        QFETCH(QString, texto);
        QFETCH(int, juego);
        QFETCH(QVector<int>, valores);
        BarCode128 g;
        QCOMPARE(g.valores(texto, juego), valores);
        QString barras;
        for (int v : valores) barras += g.tabla().Item(v + 1).Patron();
        QCOMPARE(g.Barras(texto, juego), barras);
        QCOMPARE(barras.size(), 6 * (valores.size() - 1) + 7);
    }

    void patrones128() {
        BarCode128 g;
        QCOMPARE(g.Barras(QString(), BarCode128::B), QStringLiteral("211214") + "222122" + "2331112");
        QVERIFY(g.Barras(QStringLiteral("AB1"), BarCode128::B).endsWith(QStringLiteral("231131") + "2331112"));
        // the font text: start, data, check and stop characters
        QCOMPARE(g.texto(QStringLiteral("AB1"), BarCode128::B),
                 QString(QChar(204)) + "AB1" + QChar(50) + QChar(106));
        QCOMPARE(g.texto(QStringLiteral("aB"), BarCode128::A), QString(QChar(203)) + "B" + QChar(34) + QChar(106));
        QCOMPARE(g.texto(QStringLiteral("1234"), BarCode128::C),
                 QString(QChar(205)) + QChar(12 + 32) + QChar(34 + 32) + QChar(82) + QChar(106));
        QVERIFY(!g.AsignarFuente(QStringLiteral("No Existe Ninguna")));
        QCOMPARE(g.Fuente(), QStringLiteral("PF_C128.ttf"));
    }

    void codigo39() {
        QCOMPARE(patron_codigo39('0'), QStringLiteral("11 221"));
        QCOMPARE(patron_codigo39('A'), QStringLiteral("211 12"));
        QCOMPARE(patron_codigo39(' '), QStringLiteral("1 2121"));
        QCOMPARE(patron_codigo39('$'), QStringLiteral("1 1 1 11"));
        QCOMPARE(patron_codigo39(1), QStringLiteral("1 1221"));
        QCOMPARE(patron_codigo39(2), QStringLiteral("1 1221"));
        for (int c : {int('*'), int('#'), int('@'), int('a'), 0xC9})
            QCOMPARE(patron_codigo39(c), QString());
        // every drawable character is 13 modules: a gap, five bars and four spaces, three of the nine wide
        const QString drawable = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%");
        for (QChar c : drawable) {
            const QString m = modulos_codigo39(QString(c));
            QCOMPARE(m.size(), 13 * 3 + 1);
            // three wide bars, or (for $ / + %) three wide spaces
            QCOMPARE(m.mid(13, 13).count(QLatin1Char('1')), QStringLiteral("$/+%").contains(c) ? 5 : 7);
        }
        const QString inicio = QStringLiteral("0100101101101");
        QCOMPARE(modulos_codigo39(QString()), inicio + inicio + "0");
        QCOMPARE(modulos_codigo39(QStringLiteral("A-1.5")).size(), 13 * (5 + 2) + 1);
        // lower case drawn as capitals; "#", "@", "*" and accented capitals draw nothing
        QCOMPARE(modulos_codigo39(QStringLiteral("a#b@*é")), modulos_codigo39(QStringLiteral("AB")));
        // the drawing: bars on top, the text block below
        QImage img(252, 129, QImage::Format_RGB32);
        dibujar_codigo39(QStringLiteral("A1"), img, 100, 16, QDate(2030, 1, 2), 7.5);
        const QString m = modulos_codigo39(QStringLiteral("A1"));
        for (int i = 0; i < m.size(); ++i)
            QCOMPARE(img.pixelColor(5 + i, 2) == QColor(Qt::black), m[i] == QLatin1Char('1'));
    }
};

// The label file for the label printer and the label forms.
class PruebaEtiquetas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registrar_formularios_impresion(); }
    void init() {
        guion().reiniciar();
        lanzador_prueba().iniciados.clear();
        lanzador_prueba().resultado = true;
        empresa().formato_numero = QStringLiteral("###,###.00");
    }
    void cleanup() { guion().verificar(); }

    void archivo_etiqueta() {
        const QString ruta = ruta_etiqueta_codigo_barra();
        QFile::remove(ruta);
        QString error;
        QVERIFY(enviar_etiqueta_codigo_barra(QStringLiteral("Ñu-7"), QStringLiteral("Zebra"), 3, &error));
        QCOMPARE(leer(ruta), QByteArray("^XA\r\n^FO50,50^B3N,N,100,Y,N^FD\xD1u-7^FS\r\n^XZ\r\n"));
        QCOMPARE(lanzador_prueba().iniciados,
                 QStringList(3, QStringLiteral("lp -d Zebra -o raw ") + ruta));
        // no copy: nothing written, nothing sent
        QFile::remove(ruta);
        lanzador_prueba().iniciados.clear();
        QVERIFY(enviar_etiqueta_codigo_barra(QStringLiteral("X"), QStringLiteral("Zebra"), 0, &error));
        QVERIFY(!QFile::exists(ruta));
        QVERIFY(lanzador_prueba().iniciados.isEmpty());
        // no printer, or the spooler refuses the job
        for (const int copias : {1, 0}) {
            error.clear();
            QVERIFY(!enviar_etiqueta_codigo_barra(QStringLiteral("X"), QString(), copias, &error));
            QCOMPARE(error, QStringLiteral("No hay una impresora seleccionada"));
        }
        QVERIFY(lanzador_prueba().iniciados.isEmpty());
        lanzador_prueba().resultado = false;
        QVERIFY(!enviar_etiqueta_codigo_barra(QStringLiteral("X"), QStringLiteral("Zebra"), 2, &error));
        QCOMPARE(lanzador_prueba().iniciados.size(), 1);
        QVERIFY(error.contains(QStringLiteral("Zebra")));
    }

    void frm_cb() {
        // opening without a code: the settings are saved and the message shown once
        borrar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegCB"), QStringLiteral("Al"));
        articulo_etiqueta(QString());
        guion().esperar_mensaje(QStringLiteral("Tienes que poner algún texto"));
        {
            FrmCb f;
            QCOMPARE(f.windowTitle(), QStringLiteral("Código de Barra"));
            QVERIFY(f.imagen().isNull());
        }
        guion().verificar();
        QCOMPARE(leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegCB"), QStringLiteral("Al")).toString(),
                 QStringLiteral("250"));

        articulo_etiqueta(QStringLiteral("AB-12"));
        guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegCB"), QStringLiteral("X"), QStringLiteral("300"));
        FrmCb f;
        QCOMPARE(f.txtX->text(), QStringLiteral("300"));
        QVERIFY(!f.imagen().isNull());
        QTest::keyClicks(f.Altura, QStringLiteral("a9"));
        QCOMPARE(f.Altura->text(), QStringLiteral("2509"));
        QTest::keyClicks(f.Densidad, QStringLiteral("x"));
        QCOMPARE(f.Densidad->text(), QStringLiteral("15x"));
        QTest::keyClick(f.Densidad, Qt::Key_Return);  // redraws with 15
        QCOMPARE(leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegCB"), QStringLiteral("De")).toString(),
                 QStringLiteral("15x"));

        f.Impresora->clear();
        f.Impresora->addItems({QStringLiteral("Oficina"), QStringLiteral("Zebra 1")});
        f.Impresora->setCurrentIndex(1);
        f.txtCopias->setText(QStringLiteral("2"));
        guion().esperar_mensaje(QStringLiteral("Imagen enviada a la impresora"));
        f.bImprimir->click();
        QCOMPARE(lanzador_prueba().iniciados.size(), 2);
        QVERIFY(lanzador_prueba().iniciados.at(0).startsWith(QStringLiteral("lp -d Zebra 1 -o raw ")));
        QVERIFY(leer(ruta_etiqueta_codigo_barra()).contains("^FDAB-12^FS"));
        QCOMPARE(guion().cajas().last().titulo, QStringLiteral("Imprimir"));
        // copies that are not a number
        lanzador_prueba().iniciados.clear();
        f.txtCopias->setText(QStringLiteral("dos"));
        guion().esperar_mensaje();
        f.bImprimir->click();
        QVERIFY(lanzador_prueba().iniciados.isEmpty());
    }

    void frm_cb2() {
        articulo_etiqueta(QStringLiteral("a-1.5"));
        FrmCb2 f;
        QCOMPARE(f.Text1->text(), QStringLiteral("a-1.5"));
        f.show();  // activating selects "Medium" and draws
        QVERIFY(f.optSize[1]->isChecked());
        QVERIFY(!f.imagen().isNull());
        QCOMPARE(QGuiApplication::clipboard()->image(), f.imagen());
        f.Text1->setText(QStringLiteral("Z9"));
        QCOMPARE(QGuiApplication::clipboard()->image(), f.imagen());
        const QString m = modulos_codigo39(QStringLiteral("Z9"));
        for (int i = 0; i < m.size(); ++i)
            QCOMPARE(f.imagen().pixelColor(5 + i, 1) == QColor(Qt::black), m[i] == QLatin1Char('1'));

        const QString ruta = pdf_actual(QStringLiteral("cb2.pdf"));
        guion().responder_impresora(false);
        f.cmdPrint->click();
        QVERIFY(!QFile::exists(ruta));
        guion().responder_impresora(true);
        f.cmdPrint->click();
        QVERIFY(leer(ruta).startsWith("%PDF"));
    }

    void frm_cb3() {
        articulo_etiqueta(QStringLiteral("AB-12"));
        fijar_reloj(QDateTime(QDate(2030, 4, 5), QTime(10, 0)));
        FrmCb3 f;
        fijar_reloj(std::nullopt);
        Hoja& h = f.hoja();
        // row 1: the code itself in the barcode font, the label's largest text, over both columns
        QCOMPARE(h.texto(1, 1), QStringLiteral("AB-12"));
        QCOMPARE(h.estilo(1, 1).fuente, QStringLiteral("Code 128"));
        for (int fila = 2; fila <= 6; ++fila) QVERIFY(h.estilo(1, fila).tamano < h.estilo(1, 1).tamano);
        QVERIFY(h.union_en(2, 1));
        QCOMPARE(h.texto(1, 2), QStringLiteral("AB-12"));
        QCOMPARE(h.texto(1, 3), QStringLiteral("Precio Justo"));
        QCOMPARE(h.texto(1, 4), QStringLiteral("IVA(12%)"));
        QCOMPARE(h.texto(1, 5), QStringLiteral("Precio Justo + IVA"));
        QCOMPARE(h.numero(2, 3), 100.0);
        QCOMPARE(h.numero(2, 4), 16.0);
        QCOMPARE(h.numero(2, 5), 116.0);
        QCOMPARE(h.texto(1, 6), QStringLiteral("05/04/2030"));
        const QString ruta = pdf_actual(QStringLiteral("cb3.pdf"));
        guion().responder_impresora(false);
        f.Command1->click();
        QVERIFY(!QFile::exists(ruta));
        guion().responder_impresora(true);
        f.Command1->click();
        QVERIFY(leer(ruta).startsWith("%PDF"));
    }

    void registradas() {
        for (const char* n : {"FrmCb", "FrmCb2", "FrmCb3", "FrmFormatoZebra", "FrmFuentes"})
            QVERIFY(formulario_registrado(QLatin1String(n)));
    }
};

// The label-printer formats and the font list, on the company database.
class PruebaFormatosFuentes : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void formatos_zebra() {
        EmpresaPrueba e(Esquema::Iniciada);
        auto activos = [&] {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT idz FROM formato_zebra WHERE activoz = 1"));
            QList<int> r;
            for (; !rs.eof(); rs.siguiente()) r << rs.campo(0).toInt();
            return r;
        };
        FrmFormatoZebra f;
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        // empty texts are refused; blanks are a text
        guion().esperar_mensaje(QStringLiteral("Debe especificar una configuración"));
        f.cmdAdd->click();
        f.txtConfig->setPlainText(QStringLiteral("^PW400"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar un formato"));
        f.cmdAdd->click();
        QCOMPARE(listar_formatos_zebra().size(), 0);

        f.txtFormato->setPlainText(QStringLiteral("^XA\n^FD{codigo}^FS\n^XZ"));
        f.chkFormato->setChecked(true);
        f.cmdAdd->click();
        QCOMPARE(f.txtID->text(), QStringLiteral("0"));  // fields cleared
        f.txtConfig->setPlainText(QStringLiteral("  "));
        f.txtFormato->setPlainText(QStringLiteral("^XA^XZ"));
        f.chkFormato->setChecked(true);
        f.cmdAdd->click();
        const QList<FormatoZebra> todos = listar_formatos_zebra();
        QCOMPARE(todos.size(), 2);
        QCOMPARE(activos(), QList<int>{todos.at(0).idz});
        QCOMPARE(todos.at(0).configz, QStringLiteral("  "));
        // listed first and bold
        QCOMPARE(f.Lista->topLevelItem(1)->text(0), QString::number(todos.at(0).idz));
        QVERIFY(f.Lista->topLevelItem(1)->font(1).bold());
        QVERIFY(!f.Lista->topLevelItem(2)->font(1).bold());

        // editing the other one without the flag keeps the active format
        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(2), 0);
        QCOMPARE(f.txtID->text(), QString::number(todos.at(1).idz));
        QCOMPARE(f.txtFormato->toPlainText(), QStringLiteral("^XA\n^FD{codigo}^FS\n^XZ"));
        QVERIFY(!f.chkFormato->isChecked());
        f.txtConfig->setPlainText(QStringLiteral("^PW800"));
        f.cmdAdd->click();
        QCOMPARE(activos(), QList<int>{todos.at(0).idz});
        QCOMPARE(listar_formatos_zebra().at(1).configz, QStringLiteral("^PW800"));
        // now it becomes the active one
        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(2), 0);
        f.chkFormato->setChecked(true);
        f.cmdAdd->click();
        QCOMPARE(activos(), QList<int>{todos.at(1).idz});
        // "(Nuevo)" clears the fields and saving inserts
        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(1), 0);
        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(0), 0);
        QCOMPARE(f.txtID->text(), QStringLiteral("0"));
        QVERIFY(f.txtConfig->toPlainText().isEmpty());
        f.txtConfig->setPlainText(QStringLiteral("c"));
        f.txtFormato->setPlainText(QStringLiteral("f"));
        f.cmdAdd->click();
        QCOMPARE(listar_formatos_zebra().size(), 3);
        QCOMPARE(activos().size(), 1);
        // the number typed in the ID box names the row the save changes
        f.txtID->clear();
        QTest::keyClicks(f.txtID, QString::number(todos.at(0).idz));
        f.txtConfig->setPlainText(QStringLiteral("^PW200"));
        f.txtFormato->setPlainText(QStringLiteral("^XA^FS^XZ"));
        f.cmdAdd->click();
        QCOMPARE(listar_formatos_zebra().size(), 3);
        QCOMPARE(consultar_entero(QStringLiteral("SELECT COUNT(*) FROM formato_zebra WHERE idz = ? AND configz = '^PW200'"),
                                  {todos.at(0).idz}),
                 1);
    }

    void fuentes() {
        EmpresaPrueba e(Esquema::Iniciada);
        auto auditoria = [&](const QString& accion) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {accion});
            return rs.campo(0).toInt();
        };
        auto cuenta = [&](const QString& nombre) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT COUNT(*) FROM fuentes WHERE fue_tipo = ?"), {nombre});
            return rs.campo(0).toInt();
        };
        const int antes = listar_fuentes().size();
        QVERIFY(antes > 0);  // the default rows
        FrmFuentes f;
        QCOMPARE(auditoria(QStringLiteral("Entró Fuentes")), 1);
        QCOMPARE(f.Lista->count(), antes + 1);
        QCOMPARE(f.Lista->item(0)->text(), QStringLiteral("(Nuevo)"));
        QVERIFY(!f.txtDescripcion->isEnabled());

        // insert
        f.Lista->itemClicked(f.Lista->item(0));
        QVERIFY(f.txtDescripcion->isEnabled());
        f.txtDescripcion->setText(QStringLiteral("   "));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una fuente"));
        f.cmdAdd->click();
        f.txtDescripcion->setText(QStringLiteral("Courier New "));
        f.cmdAdd->click();
        QCOMPARE(cuenta(QStringLiteral("Courier New ")), 1);  // stored as typed
        QCOMPARE(auditoria(QStringLiteral("Registró Fuentes Courier New ")), 1);
        QCOMPARE(f.Lista->count(), antes + 2);
        QVERIFY(f.txtDescripcion->text().isEmpty());

        // rename
        QListWidgetItem* nueva = f.Lista->findItems(QStringLiteral("Courier New "), Qt::MatchExactly).value(0);
        QVERIFY(nueva);
        emit f.Lista->itemClicked(nueva);
        QCOMPARE(f.txtDescripcion->text(), QStringLiteral("Courier New "));
        f.txtDescripcion->setText(QStringLiteral("Courier"));
        f.cmdAdd->click();
        QCOMPARE(cuenta(QStringLiteral("Courier New ")), 0);
        QCOMPARE(cuenta(QStringLiteral("Courier")), 1);
        QCOMPARE(auditoria(QStringLiteral("Modificó Fuentes Courier")), 1);

        // delete: "No" keeps it, "Sí" deletes it
        emit f.Lista->itemClicked(f.Lista->findItems(QStringLiteral("Courier"), Qt::MatchExactly).value(0));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma eliminar el registro?"));
        f.cmdDel->click();
        QCOMPARE(cuenta(QStringLiteral("Courier")), 1);
        guion().responder_pregunta(Respuesta::Si);
        f.cmdDel->click();
        QCOMPARE(cuenta(QStringLiteral("Courier")), 0);
        QCOMPARE(auditoria(QStringLiteral("Eliminó Fuentes Courier")), 1);
        QCOMPARE(f.Lista->count(), antes + 1);
        // without a chosen font: nothing deleted, the audit row all the same
        guion().responder_pregunta(Respuesta::Si);
        f.cmdDel->click();
        QCOMPARE(listar_fuentes().size(), antes);
        QCOMPARE(auditoria(QStringLiteral("Eliminó Fuentes ")), 1);
    }
};

MORVEL_TEST(PruebaCodigoBarras)
MORVEL_TEST(PruebaEtiquetas)
MORVEL_TEST_DB(PruebaFormatosFuentes)

#include "prueba_etiquetas.moc"
