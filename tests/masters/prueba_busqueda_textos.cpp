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
        QTest::addColumn<QString>("codigos");  // what the list and the one-code search find, comma separated
        QTest::addColumn<QString>("rapida");   // what the quick search finds (code or description)
        QTest::addColumn<QString>("exacto");   // the article whose code or whole description is the text
        const auto igual = [](const char* nombre, const QString& texto, const QString& codigos, const QString& exacto) {
            QTest::newRow(nombre) << texto << codigos << codigos << exacto;
        };
        igual("emoji", QStringLiteral("TUBO 😀"), QString(), QString());
        igual("fuera de latin1", QStringLiteral("ΑΘΗΝΑ"), QString(), QString());
        igual("barra invertida", QStringLiteral("\\"), QStringLiteral("B-1"), QString());
        igual("barra invertida en medio", QStringLiteral("1\\2"), QStringLiteral("B-1"), QString());
        igual("barra invertida al final", QStringLiteral("TUBO 1\\"), QStringLiteral("B-1"), QString());
        // in a search, the quick one too, "%" is any characters and "_" any one; the exact look-up
        // compares by "=", where both are characters
        igual("por ciento", QStringLiteral("50%"), QStringLiteral("P-1,P-2"), QString());
        igual("por ciento en medio", QStringLiteral("CAJA%UNI"), QStringLiteral("P-2"), QString());
        igual("raya baja", QStringLiteral("C_X"), QStringLiteral("CAX,C_X"), QStringLiteral("C_X"));
        igual("raya baja por un blanco", QStringLiteral("TUBO_1"), QStringLiteral("B-1"), QString());
        igual("signo de escape", QStringLiteral("O!"), QStringLiteral("E-1"), QString());
        igual("latin1 y euro", QStringLiteral("AÑO NUEVO €"), QStringLiteral("N-1"), QStringLiteral("N-1"));
        igual("texto largo", QString(300, u'A'), QString(), QString());
    }

    // The article finder's list and the one-code search, the quick article search.
    void textos_tecleados()
    {
        QFETCH(QString, texto);
        QFETCH(QString, codigos);
        QFETCH(QString, rapida);
        QFETCH(QString, exacto);
        QStringList halladas;
        for (const ArticuloRapido& a : buscar_articulos_rapido(texto))
            halladas << a.codigo;
        halladas.sort();
        QCOMPARE(halladas.join(u','), rapida);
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
