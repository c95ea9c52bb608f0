// The program's regional surroundings without a database: the grids' cell editor reading and
// showing numbers the regional way, the Spanish locale set at start, and an empty date picker
// opening its calendar on today.
#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// A grid of one row: column 0 holds a number value, column 1 a text in a column set as
// numbers (the way the forms built on QTableWidget keep their amounts), column 2 a plain text.
struct Grilla {
    QTableWidget tabla{1, 3};
    DelegadoCeldas* delegado = nullptr;
    Grilla() {
        tabla.setItem(0, 0, new QTableWidgetItem);
        tabla.item(0, 0)->setData(Qt::EditRole, 7.0);
        tabla.setItem(0, 1, new QTableWidgetItem(QStringLiteral("12.50")));
        tabla.setItem(0, 2, new QTableWidgetItem(QStringLiteral("Caja 1.5")));
        delegado = usar_delegado_celdas(&tabla, {1});
        tabla.show();
    }
    QVariant valor(int columna) const { return tabla.item(0, columna)->data(Qt::EditRole); }
};

}  // namespace

class PruebaNumerosRegionales : public QObject {
    Q_OBJECT
private slots:
    void init() {
        guion().reiniciar();
        empresa() = AjustesEmpresa{};
    }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    // What a user types in a number cell reaches the model as a double read the regional way:
    // decimal comma and thousands dot; a text without a comma reads its dot as the decimal
    // point, as a_numero and the sales grid read it. A text that is no number is refused with a
    // warning and the cell keeps its value, and so is a number of more whole digits than the
    // program shows, naming the column.
    void numero_escrito_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("esperado");
        QTest::addColumn<bool>("aceptado");
        QTest::newRow("coma decimal") << QStringLiteral("1,10") << 1.1 << true;
        QTest::newRow("miles y decimales") << QStringLiteral("1.234,56") << 1234.56 << true;
        QTest::newRow("punto sin coma") << QStringLiteral("1.10") << 1.1 << true;
        QTest::newRow("entero") << QStringLiteral("3") << 3.0 << true;
        QTest::newRow("negativo") << QStringLiteral("-2,5") << -2.5 << true;
        QTest::newRow("millones") << QStringLiteral("1.234.567,8") << 1234567.8 << true;
        QTest::newRow("vacio") << QString() << 0.0 << true;
        QTest::newRow("doce cifras enteras") << QStringLiteral("-999.999.999.999,999") << -999999999999.999 << true;
        QTest::newRow("letras") << QStringLiteral("abc") << 0.0 << false;
        QTest::newRow("dos comas") << QStringLiteral("1,2,3") << 0.0 << false;
        QTest::newRow("trece cifras enteras") << QStringLiteral("1.000.000.000.000,5") << 0.0 << false;
        QTest::newRow("diecisiete cifras") << QStringLiteral("99999999999999999") << 0.0 << false;
    }
    void numero_escrito() {
        QFETCH(QString, texto);
        QFETCH(double, esperado);
        QFETCH(bool, aceptado);
        for (int columna : {0, 1}) {
            Grilla g;
            const QVariant antes = g.valor(columna);
            // (the heading of the grid's column names the field)
            if (!aceptado)
                guion().esperar_mensaje(texto.contains(u'a') || texto.count(u',') > 1
                                            ? QStringLiteral("no es un número")
                                            : QStringLiteral("El campo %1 admite 12 dígitos enteros").arg(columna + 1));
            QCOMPARE(escribir_en_celda(g.tabla, 0, columna, texto), QStringLiteral("QLineEdit"));
            guion().verificar();
            if (aceptado) {
                QCOMPARE(g.valor(columna).typeId(), int(QMetaType::Double));
                QCOMPARE(g.valor(columna).toDouble(), esperado);
            } else {
                QCOMPARE(g.valor(columna), antes);
            }
        }
    }

    // A text that must hold a number: the regional form, or a point without a comma; an empty
    // text or one that holds no number fails with the conversion error.
    void numero_estricto_de_un_texto() {
        QCOMPARE(numero_estricto(QStringLiteral("1.234,50")), 1234.5);
        QCOMPARE(numero_estricto(QStringLiteral(" 12,5 ")), 12.5);
        QCOMPARE(numero_estricto(QStringLiteral("7.25")), 7.25);
        QCOMPARE(numero_estricto(QStringLiteral(",00")), 0.0);
        for (const char* t : {"", "  ", "abc", "12 kg", "1,2,3"}) {
            bool fallo = false;
            try {
                numero_estricto(QString::fromLatin1(t));
            } catch (const ErrorBD& e) {
                fallo = e.mensaje() == texto_tipos_no_coinciden();
            }
            QVERIFY2(fallo, t);
        }
    }

    // The whole digits of a box's text as the forms read it: before the comma in the regional
    // form, else of the number at its start; a text that writes no number has none.
    void digitos_de_un_texto() {
        const std::pair<const char*, int> casos[] = {
            {"999.999.999.999,99", 12}, {"1.000.000.000.000,00", 13}, {"-1000000000000", 13}, {"99999999999999999", 17},
            {"1e17", 18}, {"0,5", 0}, {",00", 0}, {"000012,5", 2}, {"123456789012.5", 12}, {"12,", 2},
            {"-", 0}, {"", 0}, {"ABC-123", 0}, {"1.000.000.000.000", 1}, {"  1 234 567,8", 7}};
        for (const auto& [texto, digitos] : casos)
            QVERIFY2(digitos_enteros(QString::fromUtf8(texto)) == digitos, texto);
    }

    // A number box of a form refuses, as it is typed, a number of more whole digits than the
    // program shows: the keystroke or the paste is undone and one warning names the box. Texts
    // that are no number, shorter numbers and what the program writes itself pass; an edit of a
    // wider text the program wrote that adds no whole digit passes too.
    void numero_escrito_en_una_caja() {
        struct Caso {
            const char* nombre;
            const char* inicial;   // what the program wrote in the box
            int borrados;          // backspaces at its end
            const char* tecleado;  // then typed key by key
            const char* pegado;    // then pasted over the whole text
            int digitos;
            const char* queda;
            bool aviso;
        };
        const Caso casos[] = {
            {"doce cifras", "", 0, "999999999999,99", "", 12, "999999999999,99", false},
            {"la cifra trece", "", 0, "9999999999999", "", 12, "999999999999", true},
            {"con miles", "", 0, "1.000.000.000.000,", "", 12, "1.000.000.000.000", true},
            {"negativo", "", 0, "-999.999.999.999,5", "", 12, "-999.999.999.999,5", false},
            {"pegado", "5,00", 0, "", "99999999999999999", 12, "5,00", true},
            {"pegado con exponente", "5,00", 0, "", "1e17", 12, "5,00", true},
            {"texto", "", 0, "ABC-1234567890123", "", 12, "ABC-1234567890123", false},
            {"lo que escribe el programa", "12345678901234567,00", 0, "", "", 12, "12345678901234567,00", false},
            {"acortado", "12345678901234567,00", 2, "", "", 12, "12345678901234567,", false},
            {"alargado", "12345678901234567,00", 3, "8", "", 12, "12345678901234567", true},
            {"caja de tres cifras", "", 0, "1000", "", 3, "100", true},
        };
        for (const Caso& c : casos) {
            QLineEdit caja;
            limitar_digitos(&caja, QStringLiteral("Monto"), c.digitos);
            caja.setText(QString::fromUtf8(c.inicial));
            caja.show();
            caja.setFocus();
            caja.end(false);
            if (c.aviso)
                guion().esperar_mensaje(QStringLiteral("El campo Monto admite %1 dígitos enteros").arg(c.digitos));
            for (int i = 0; i < c.borrados; ++i)
                QTest::keyClick(&caja, Qt::Key_Backspace);
            QTest::keyClicks(&caja, QString::fromUtf8(c.tecleado));
            if (*c.pegado) {
                caja.selectAll();
                caja.insert(QString::fromUtf8(c.pegado));
            }
            QCoreApplication::processEvents();
            QVERIFY2(caja.text() == QString::fromUtf8(c.queda), c.nombre);
            QVERIFY2(guion().cajas().size() == (c.aviso ? 1 : 0), c.nombre);
            guion().verificar();
        }
    }

    // What a box or a message shows of a number to be edited: every significant digit, never an
    // exponent.
    void numero_editable_sin_exponente() {
        QCOMPARE(numero_editable(1e17), QStringLiteral("100000000000000000"));
        QCOMPARE(numero_editable(-1.2345e16), QStringLiteral("-12345000000000000"));
        QCOMPARE(numero_editable(0.00001), QStringLiteral("0,00001"));
        QCOMPARE(numero_editable(-1.5e-7), QStringLiteral("-0,00000015"));
        QCOMPARE(numero_editable(12.5), QStringLiteral("12,5"));
        double leido = 0;
        QVERIFY(leer_numero_regional(numero_editable(1.23456789012345e-9), leido));
        QCOMPARE(leido, 1.23456789012345e-9);
    }

    // The editor opens on the regional text; leaving it untouched stores nothing, so a value
    // keeps the decimals the cell does not show. A plain text cell keeps Qt's own editor.
    void editor_abre_con_el_texto_regional() {
        Grilla g;
        g.tabla.item(0, 0)->setData(Qt::EditRole, 1234.5678);
        const QModelIndex i = g.tabla.model()->index(0, 0);
        g.tabla.edit(i);
        auto* e = qobject_cast<QLineEdit*>(g.tabla.indexWidget(i));
        QVERIFY(e);
        QCOMPARE(e->text(), QStringLiteral("1.234,57"));
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(g.valor(0).toDouble(), 1234.5678);
        QVERIFY(!g.delegado->es_celda_numero(g.tabla.model()->index(0, 2)));
        QCOMPARE(escribir_en_celda(g.tabla, 0, 2, QStringLiteral("Caja 2,5")), QStringLiteral("QExpandingLineEdit"));
        QCOMPARE(g.valor(2).toString(), QStringLiteral("Caja 2,5"));
    }

    // Number cells show the regional form with the company's decimals (or the cell's own);
    // whole numbers that are not amounts (counters, ids) show their digits; a text in a column
    // set as numbers shows as the form reads it; other texts as they are.
    void texto_mostrado() {
        Grilla g;
        QAbstractItemModel* m = g.tabla.model();
        g.tabla.item(0, 0)->setData(Qt::EditRole, 1234.5);
        QCOMPARE(g.delegado->texto_numero(m->index(0, 0)), QStringLiteral("1.234,50"));
        empresa().empresa_decimales = 3;
        QCOMPARE(g.delegado->texto_numero(m->index(0, 0)), QStringLiteral("1.234,500"));
        g.tabla.item(0, 0)->setData(kRolDecimalesCelda, 1);
        QCOMPARE(g.delegado->texto_numero(m->index(0, 0)), QStringLiteral("1.234,5"));
        empresa().empresa_decimales = 2;
        QCOMPARE(g.delegado->texto_numero(m->index(0, 1)), QStringLiteral("12,50"));
        g.tabla.item(0, 1)->setText(QStringLiteral("1.234,5"));
        QCOMPARE(g.delegado->texto_numero(m->index(0, 1)), QStringLiteral("1.234,50"));
        g.tabla.item(0, 1)->setText(QString());
        QCOMPARE(g.delegado->texto_numero(m->index(0, 1)), QString());
        auto* entero = new QTableWidgetItem;
        entero->setData(Qt::EditRole, 20251);
        g.tabla.setItem(0, 2, entero);
        QCOMPARE(g.delegado->texto_numero(m->index(0, 2)), QStringLiteral("20251"));
        // what the view paints
        g.tabla.item(0, 0)->setData(kRolDecimalesCelda, QVariant());
        g.tabla.item(0, 0)->setData(Qt::EditRole, 50.0);
        struct Vista : DelegadoCeldas {
            using DelegadoCeldas::DelegadoCeldas;
            QString pintado(const QModelIndex& i) const {
                QStyleOptionViewItem o;
                initStyleOption(&o, i);
                return o.text;
            }
        } vista;
        QCOMPARE(vista.pintado(m->index(0, 0)), QStringLiteral("50,00"));
    }

    // A cell with choices is edited in a drop-down of them, and the choice is stored as text.
    void celda_con_lista() {
        Grilla g;
        g.tabla.item(0, 2)->setData(kRolListaCelda, QStringList{QString(), QStringLiteral("Principal"), QStringLiteral("Cava")});
        const QModelIndex i = g.tabla.model()->index(0, 2);
        QVERIFY(!g.delegado->es_celda_numero(i));
        g.tabla.edit(i);
        auto* c = qobject_cast<QComboBox*>(g.tabla.indexWidget(i));
        QVERIFY(c);
        QCOMPARE(c->count(), 3);
        c->setCurrentIndex(2);
        QTest::keyClick(c, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(g.valor(2).toString(), QStringLiteral("Cava"));
    }

    // The program runs in Spanish (Venezuela) whatever the machine's locale: month and day
    // names, Qt's own number boxes and the calendars.
    void idioma_del_programa() {
        const QLocale l;
        QCOMPARE(l.language(), QLocale::Spanish);
        QCOMPARE(l.territory(), QLocale::Venezuela);
        QCOMPARE(l.monthName(3), QStringLiteral("marzo"));
        QCOMPARE(l.dayName(1), QStringLiteral("lunes"));
        QCOMPARE(l.toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
        QDoubleSpinBox caja;
        caja.setDecimals(2);
        caja.setMaximum(100000);
        caja.setValue(1234.5);
        QCOMPARE(caja.text(), QStringLiteral("1234,50"));
        QCalendarWidget calendario;
        QCOMPARE(calendario.locale().monthName(12), QStringLiteral("diciembre"));
        QCOMPARE(calendario.firstDayOfWeek(), l.firstDayOfWeek());
    }

    // An empty date picker opens its calendar on today's month (the program's clock), not on
    // January 1900, with no day chosen unless it offers one; choosing nothing leaves it empty. A
    // picker holding a date opens on it.
    void fecha_vacia_abre_en_hoy() {
        fijar_reloj(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
        QDateEdit d;
        preparar_fecha_opcional(&d);
        d.setDate(d.minimumDate());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.text().trimmed(), QString());
        auto abrir = [&d] {
            QCalendarWidget* c = d.calendarWidget();
            c->window()->hide();
            QTest::keyClick(&d, Qt::Key_F4);
            if (!c->isVisible()) QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(d.width() - 6, d.height() / 2));
            return c;
        };
        QCalendarWidget* c = abrir();
        QVERIFY(c->isVisible());
        QCOMPARE(c->yearShown(), 2026);
        QCOMPARE(c->monthShown(), 12);
        QCOMPARE(c->selectedDate(), d.minimumDate());  // no day chosen
        c->window()->hide();
        QCOMPARE(d.date(), d.minimumDate());
        d.setDate(QDate(2025, 3, 10));
        c = abrir();
        QCOMPARE(c->yearShown(), 2025);
        QCOMPARE(c->monthShown(), 3);
        c->window()->hide();

        // A picker that offers a day opens with it chosen: closed, it stays empty; Enter takes it.
        const struct {
            FechaOfrecida ofrecida;
            QDate dia;
        } casos[] = {{FechaOfrecida::Hoy, QDate(2026, 12, 19)}, {FechaOfrecida::PrimeroDelMes, QDate(2026, 12, 1)}};
        for (const auto& caso : casos) {
            preparar_fecha_opcional(&d, QDate(1900, 1, 1), caso.ofrecida);
            d.setDate(d.minimumDate());
            c = abrir();
            QCOMPARE(c->monthShown(), 12);
            QCOMPARE(c->selectedDate(), caso.dia);
            c->window()->hide();
            QCOMPARE(d.date(), d.minimumDate());
            c = abrir();
            QTest::keyClick(c->findChild<QAbstractItemView*>(), Qt::Key_Return);
            QCOMPARE(d.date(), caso.dia);
        }
    }
};

MORVEL_TEST(PruebaNumerosRegionales)
#include "prueba_numeros_regionales.moc"
