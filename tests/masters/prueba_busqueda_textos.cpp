// Searches with whatever text the user typed, the same on both back ends: "%" and "_" act as the
// LIKE wildcards, a backslash and "!" are characters (not escapes), and a text with a character no
// column can hold finds nothing instead of failing. A code read from the data matches as written.
#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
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
        // "%" any characters, "_" any one; the exact look-up compares by "=", where they are characters
        QTest::newRow("por ciento") << QStringLiteral("50%") << QStringLiteral("P-1,P-2") << QString();
        QTest::newRow("por ciento en medio") << QStringLiteral("CAJA%UNI") << QStringLiteral("P-2") << QString();
        QTest::newRow("raya baja") << QStringLiteral("C_X") << QStringLiteral("CAX,C_X") << QStringLiteral("C_X");
        QTest::newRow("raya baja por un blanco") << QStringLiteral("TUBO_1") << QStringLiteral("B-1") << QString();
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

    // A prefix read from the data (an account and its sub-accounts) matches as written; the same
    // text typed in a search is a pattern.
    void codigo_leido_de_los_datos()
    {
        const auto codigos = [](const QVariant& patron) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT codigo FROM articulos WHERE ") + condicion_like(QStringLiteral("codigo")) +
                         QStringLiteral(" ORDER BY codigo"),
                     {patron});
            QStringList l;
            for (; !rs.eof(); rs.siguiente())
                l << rs.texto(QStringLiteral("codigo"));
            l.sort();
            return l.join(u',');
        };
        QCOMPARE(codigos(patron_comienza_con(QStringLiteral("C_"))), QStringLiteral("C_X"));
        QCOMPARE(codigos(patron_contiene(QStringLiteral("C_"))), QStringLiteral("CAX,C_X"));
        QCOMPARE(codigos(patron_comienza_con(QStringLiteral("E-1!"))), QString());
        QCOMPARE(codigos(patron_contiene(QStringLiteral("%"))).count(u',') + 1, 7);
    }
};

MORVEL_TEST_DB(PruebaBusquedaTextos)
#include "prueba_busqueda_textos.moc"
