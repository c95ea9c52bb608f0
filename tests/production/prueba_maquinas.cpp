// Machines: the record, the import from a text file (a good file, and a bad line after
// "delete existing") and the machine window's import dialogue.
#include "core/db/conexion.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "production/costing/frm_gif.h"
#include "production/frm_maquinaria.h"
#include "production/maquinas.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QStringList codigos() {
    QStringList r;
    for (const Maquina& m : leer_maquinas()) r << m.maq_cod + QLatin1Char('=') + m.maq_des + QLatin1Char('=') + m.maq_mar.toString();
    r.sort();
    return r;
}

QString archivo(const QByteArray& contenido) {
    const QString ruta = carpeta_temporal() + QStringLiteral("/maquinas.txt");
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(contenido);
    return ruta;
}

// The logged-in user V 1 with the given rights on the machines entry.
void derechos(bool modificar, bool eliminar) {
    conexion().ejecutar(QStringLiteral("DELETE FROM permisologia"));
    conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                       "VALUES ('09.001.001', 'V', '1', 0, -1, ?, ?)"),
                        {modificar ? -1 : 0, eliminar ? -1 : 0});
    sesion().usuario_tipo_codigo = QStringLiteral("V;1");
    menu_codigo_actual() = QStringLiteral("09.001.001");  // as the menu entry leaves it
}

}  // namespace

class PruebaMaquinas : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void importar() {
        EmpresaPrueba e(Esquema::Completa);
        maquina_prod(QStringLiteral("OLD"), QStringLiteral("Vieja"));
        // A title line, fields after the fourth ignored, values as they stand.
        QCOMPARE(importar_maquinas({QStringLiteral("Código;Descripción;Marca;Caracteristica"), QStringLiteral("M1;Prensa;3;Hidráulica;x"),
                                    QStringLiteral("M2;Torno;7;")},
                                   true, false),
                 2);
        QCOMPARE(codigos(), QStringList({QStringLiteral("M1=Prensa=3"), QStringLiteral("M2=Torno=7"), QStringLiteral("OLD=Vieja=")}));
        // A code given again is another machine with that code.
        QCOMPARE(importar_maquinas({QStringLiteral("M3;Sierra;1;a"), QStringLiteral("M3;Sierra de mesa;1;b")}, false, false), 2);
        QCOMPARE(codigos().filter(QStringLiteral("M3=")), QStringList({QStringLiteral("M3=Sierra de mesa=1"), QStringLiteral("M3=Sierra=1")}));
        QCOMPARE(codigos().size(), 5);

        // "Delete existing" and a bad line in the middle: nothing changes.
        struct Malo {
            QStringList lineas;
            QString mensaje;
        };
        const Malo malos[] = {
            {{QStringLiteral("N1;Nueva;1;a"), QStringLiteral("N2;Sin marca;x;b"), QStringLiteral("N3;Otra;1;c")}, QStringLiteral("Línea 2")},
            {{QStringLiteral("N1;Nueva;1;a"), QString(), QStringLiteral("N3;Otra;1;c")}, QStringLiteral("Línea 2")},
            {{QStringLiteral("N1;Nueva;1;a"), QStringLiteral("N3;Corta;1")}, QStringLiteral("Línea 2")},
        };
        for (const Malo& m : malos) {
            try {
                importar_maquinas(m.lineas, false, true);
                QFAIL("a bad line was loaded");
            } catch (const ErrorBD& x) {
                QVERIFY2(x.mensaje().startsWith(m.mensaje), qPrintable(x.mensaje()));
            }
            QCOMPARE(codigos().size(), 5);
        }
        // Without a title the title line is a machine, and its brand is not a number.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, importar_maquinas({QStringLiteral("Código;Descripción;Marca;Caracteristica")}, false, false));
    }

    void guardar_y_eliminar() {
        EmpresaPrueba e(Esquema::Completa);
        Maquina m;
        m.maq_cod = QStringLiteral("M9");
        m.maq_des = QStringLiteral("Cortadora");
        m.maq_car = QStringLiteral("Rápida");
        m.maq_ftc = QStringLiteral("FT-1");
        m.maq_ftr = QStringLiteral("C:\\fichas\\m9.pdf");
        const int id = guardar_maquina(m);
        const std::vector<Maquina> leidas = leer_maquinas();
        QCOMPARE(int(leidas.size()), 1);
        QVERIFY(leidas[0].maq_mar.isNull());
        QCOMPARE(leidas[0].maq_ftr, QStringLiteral("C:\\fichas\\m9.pdf"));
        QCOMPARE(leidas[0].maq_ftc, QStringLiteral("FT-1"));
        m.maq_id = id;
        m.maq_mar = 4;
        guardar_maquina(m);
        QCOMPARE(leer_maquinas()[0].maq_mar.toInt(), 4);
        eliminar_maquina(id);
        QVERIFY(leer_maquinas().empty());
    }

    // The machines and the indirect-cost forms test the rights of the menu code in force: the one
    // of their own menu entry, or the one of the form they were opened from.
    void derechos_del_menu_en_curso_data() {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("menu");     // the code in force when the form acts
        QTest::addColumn<QString>("derecho");  // the code that grants the delete right
        QTest::addColumn<bool>("permitido");
        QTest::newRow("maquinarias desde su menú") << QStringLiteral("FrmMaquinaria") << QStringLiteral("09.001.001") << QStringLiteral("09.001.001") << true;
        QTest::newRow("maquinarias desde los componentes") << QStringLiteral("FrmMaquinaria") << QStringLiteral("09.001.002") << QStringLiteral("09.001.002") << true;
        QTest::newRow("maquinarias desde los componentes sin su derecho") << QStringLiteral("FrmMaquinaria") << QStringLiteral("09.001.002") << QStringLiteral("09.001.001") << false;
        QTest::newRow("CIF desde su menú") << QStringLiteral("FrmGiF") << QStringLiteral("01.006") << QStringLiteral("01.006") << true;
        QTest::newRow("CIF desde el ajuste de costos") << QStringLiteral("FrmGiF") << QStringLiteral("01.007") << QStringLiteral("01.007") << true;
        QTest::newRow("CIF desde el ajuste sin su derecho") << QStringLiteral("FrmGiF") << QStringLiteral("01.007") << QStringLiteral("01.006") << false;
    }
    void derechos_del_menu_en_curso() {
        QFETCH(QString, formulario);
        QFETCH(QString, menu);
        QFETCH(QString, derecho);
        QFETCH(bool, permitido);
        EmpresaPrueba e(Esquema::Completa);
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES (?, 'V', '1', 0, -1, -1, -1)"),
                            {derecho});
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = menu;
        // with nothing chosen an allowed delete ends silently; a refused one says so
        if (!permitido) guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        if (formulario == QLatin1String("FrmMaquinaria")) {
            FrmMaquinaria f;
            f.eliminar();
        } else {
            FrmGiF f;
            f.eliminar();
        }
        guion().verificar();
    }

    void ventana() {
        EmpresaPrueba e(Esquema::Completa);
        derechos(true, true);
        conexion().ejecutar(QStringLiteral("INSERT INTO marca (mar_des) VALUES ('Acme')"));
        maquina_prod(QStringLiteral("OLD"), QStringLiteral("Vieja"));
        FrmMaquinaria f;
        QCOMPARE(f.Lista->topLevelItem(0)->text(0), QStringLiteral("(Nuevo)"));
        QVERIFY(!f.Frame1->isEnabled());
        // "(Nuevo)", then Guardar inserts with the brand chosen.
        f.editar(0);
        QCOMPARE(f.txtId->text(), QStringLiteral("0"));
        f.txtPlaca->setText(QStringLiteral("M5"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una descripción de la maquinaria"));
        f.guardar();
        f.txtDescripcion->setPlainText(QStringLiteral("Molino"));
        f.cmbMarca->setCurrentIndex(1);
        f.guardar();
        QCOMPARE(f.Lista->topLevelItemCount(), 3);
        QVERIFY(codigos().contains(QStringLiteral("M5=Molino=1")));
        // Eliminar with "0" asks nothing.
        f.eliminar();
        // The import: the fields, yes, the file, a title, delete the existing ones.
        const QString ruta = archivo("Codigo;Descripcion;Marca;Caracteristica\r\nA1;Sierra;1;Banda\r\nA2;Taladro;1;Columna\r\n");
        guion()
            .esperar_mensaje(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\nDescripción\nMarca\nCaracteristica"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar las maquinarias?"))
            .responder_archivo(ruta)
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿El archivo tiene título?"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar las maquinarias existentes?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado Con Éxito!!"));
        f.importar();
        QCOMPARE(codigos(), QStringList({QStringLiteral("A1=Sierra=1"), QStringLiteral("A2=Taladro=1")}));
        QCOMPARE(f.Lista->topLevelItemCount(), 3);
        // the file dialog as shared (no filter of its own); each machine with the list's first icon
        const auto archivos = [] {
            QStringList r;
            for (const Caja& k : guion().cajas())
                if (k.clase == QLatin1String("archivo")) r << k.texto;
            return r;
        }();
        QCOMPARE(archivos, QStringList{QString()});
        QVERIFY(!f.Lista->topLevelItem(1)->icon(0).isNull());
        // Without the delete right, "delete existing" is refused and nothing is loaded.
        derechos(true, false);
        guion()
            .esperar_mensaje(QStringLiteral("El archivo a migrar"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar"))
            .responder_archivo(ruta)
            .responder_pregunta(Respuesta::Si, QStringLiteral("título"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("eliminar"))
            .esperar_mensaje(QStringLiteral("No posee los suficientes permisos"));
        f.importar();
        QCOMPARE(codigos().size(), 2);
        // No file chosen.
        guion()
            .esperar_mensaje(QStringLiteral("El archivo a migrar"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar"))
            .responder_archivo(QString())
            .esperar_mensaje(QStringLiteral("No seleccionó ningún archivo"));
        f.importar();
        // Opening the technical sheet with no file named.
        guion().esperar_mensaje(QStringLiteral("No hay información que visualizar"));
        f.abrir_ficha();
        // The two documents' dialogs, each with its filter: a path chosen is kept, a dialog
        // cancelled leaves the box as it was.
        guion().reiniciar();
        f.editar(0);
        guion().responder_archivo(QStringLiteral("/datos/ficha.pdf")).responder_archivo(QString());
        f.cmdFicha->click();
        f.cmdVer->click();
        QCOMPARE(f.txtftr->text(), QStringLiteral("/datos/ficha.pdf"));
        QCOMPARE(f.txtlor->text(), QString());
        QStringList filtros;
        for (const Caja& k : guion().cajas())
            if (k.clase == QLatin1String("archivo")) filtros << k.texto;
        QCOMPARE(filtros, (QStringList{QStringLiteral("(*.doc;*.docx,*.pdf,*.xls,*.xlsx) (*.doc *.docx *.pdf *.xls *.xlsx)"),
                                       QStringLiteral("(*.bmp;*.ico,*.jpeg,*.gif,*.jpg) (*.bmp *.ico *.jpeg *.gif *.jpg)")}));
    }
};

MORVEL_TEST_DB(PruebaMaquinas)
#include "prueba_maquinas.moc"
