// Searches with whatever text the user typed, the same on both back ends: the text is matched as
// written (a backslash, "%", "_" and "!" are characters, not wildcards or escapes), and a text with
// a character no column can hold finds nothing instead of failing.
#include "core/db/conexion.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/sesion.h"
#include "masters/articulos.h"
#include "masters/busqueda_articulos.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

class PruebaBusquedaTextos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void initTestCase()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        conexion().ejecutar(
            QStringLiteral("INSERT INTO articulos (codigo, descripcion, caracteristica, referencias, codigo_barra, venta, "
                           "inactivo, descuento, foto, id) VALUES "
                           "('B-1', ?, '', '', '', -1, 0, 0, '', 1), "
                           "('P-1', 'DESCUENTO 50% EXTRA', '', '', '', -1, 0, 0, '', 2), "
                           "('P-2', 'CAJA 500 UNIDADES', '', '', '', -1, 0, 0, '', 3), "
                           "('C_X', 'CON RAYA', '', '', '', -1, 0, 0, '', 4), "
                           "('CAX', 'SIN RAYA', '', '', '', -1, 0, 0, '', 5), "
                           "('E-1', 'ALTO!', '', '', '', -1, 0, 0, '', 6), "
                           "('N-1', ?, '', '', '', -1, 0, 0, '', 7)"),
            {QStringLiteral("TUBO 1\\2 PULGADA"), QStringLiteral("AÑO NUEVO €")});
    }
    void cleanupTestCase() { empresa_.reset(); }

    void textos_tecleados_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("codigos");  // what every search finds, comma separated
        QTest::addColumn<QString>("exacto");   // the article whose code or whole description is the text
        QTest::newRow("emoji") << QStringLiteral("TUBO 😀") << QString() << QString();
        QTest::newRow("fuera de latin1") << QStringLiteral("ΑΘΗΝΑ") << QString() << QString();
        QTest::newRow("barra invertida") << QStringLiteral("\\") << QStringLiteral("B-1") << QString();
        QTest::newRow("barra invertida en medio") << QStringLiteral("1\\2") << QStringLiteral("B-1") << QString();
        QTest::newRow("barra invertida al final") << QStringLiteral("TUBO 1\\") << QStringLiteral("B-1") << QString();
        QTest::newRow("por ciento") << QStringLiteral("50%") << QStringLiteral("P-1") << QString();
        QTest::newRow("raya baja") << QStringLiteral("C_X") << QStringLiteral("C_X") << QStringLiteral("C_X");
        QTest::newRow("signo de escape") << QStringLiteral("O!") << QStringLiteral("E-1") << QString();
        QTest::newRow("latin1 y euro") << QStringLiteral("AÑO NUEVO €") << QStringLiteral("N-1") << QStringLiteral("N-1");
        QTest::newRow("texto largo") << QString(300, u'A') << QString() << QString();
    }

    // The quick article search, the article finder's list and the one-code search.
    void textos_tecleados()
    {
        QFETCH(QString, texto);
        QFETCH(QString, codigos);
        QFETCH(QString, exacto);
        QStringList rapida;
        for (const ArticuloRapido& a : buscar_articulos_rapido(texto))
            rapida << a.codigo;
        rapida.sort();
        QCOMPARE(rapida.join(u','), codigos);
        OpcionesListado o;
        o.texto = texto;
        o.fecha = QDate(2030, 1, 1);
        o.ventas = false;
        QStringList lista;
        for (const FilaArticulo& f : listar_articulos(o))
            lista << f.codigo;
        lista.sort();
        QCOMPARE(lista.join(u','), codigos);
        QCOMPARE(buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0),
                 codigos.contains(u',') ? QString() : codigos);
        // an exact look-up of the same text
        QCOMPARE(buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0, 1), exacto);
    }
};

MORVEL_TEST_DB(PruebaBusquedaTextos)
#include "prueba_busqueda_textos.moc"
