// The upgrade lists as the program reads them: steps, markers, guards, passes and seed rows.
#include "schema/actualizacion.h"
#include "schema/lista_pasos.h"
#include "schema/listas.h"
#include "schema/traduccion_sqlite.h"
#include "tests/support/morvel_test.h"

#include <QRegularExpression>
#include <QSet>

using namespace morvel;

namespace {

QStringList etiquetas_con(const ListaPasos& l, bool (*cond)(const PasoLista&))
{
    QStringList r;
    for (const auto& p : l.pasos)
        if (cond(p))
            r.append(p.etiqueta);
    return r;
}

QString sql_de(const ListaPasos& l, const QString& etiqueta)
{
    const int i = l.indice(etiqueta);
    return i < 0 ? QString() : l.pasos[i].sql;
}

// Rows of a multi-row INSERT written one row a line.
int filas_insert(const QString& sql)
{
    static const QRegularExpression fila(QStringLiteral("^\\((.*)\\),?$"));
    int n = 0;
    for (const QString& l : sql.split(u'\n'))
        if (fila.match(l.trimmed()).hasMatch())
            ++n;
    return n;
}

QString normalizado(QString s)
{
    s.remove(u'`');
    s = s.simplified();
    static const QRegularExpression espacios(QStringLiteral("\\s*([(),=])\\s*"));
    s.replace(espacios, QStringLiteral("\\1"));
    return s.toLower();
}

}  // namespace

class PruebaListasMejora : public QObject {
    Q_OBJECT
private slots:
    void se_leen_sin_errores()
    {
        QVERIFY2(lista_actualizacion().errores.isEmpty(), qPrintable(lista_actualizacion().errores.join(u'\n')));
        QVERIFY2(lista_arranque().errores.isEmpty(), qPrintable(lista_arranque().errores.join(u'\n')));
        QCOMPARE(lista_actualizacion().nombre, QStringLiteral("actualizacion"));
        QCOMPARE(lista_arranque().nombre, QStringLiteral("arranque"));
    }

    void pasos_en_orden()
    {
        const ListaPasos& a = lista_actualizacion();
        QCOMPARE(a.pasos_propios(), 658);
        QCOMPARE(a.pasos.first().etiqueta, QStringLiteral("A1"));
        QCOMPARE(a.pasos.last().etiqueta, QStringLiteral("A658"));
        const ListaPasos& b = lista_arranque();
        QCOMPARE(b.pasos_propios(), 314);
        QCOMPARE(b.pasos.last().etiqueta, QStringLiteral("B314"));
        QCOMPARE(etiquetas_con(a, [](const PasoLista& p) { return !p.anadido.isEmpty(); }),
                 (QStringList{"A359.1", "A365.1", "A401.1", "A401.2"}));
        QCOMPARE(etiquetas_con(b, [](const PasoLista& p) { return !p.anadido.isEmpty(); }),
                 QStringList{"B129.1"});
        // the 27 queries of the structure update list: the rights seed, the month mark and the two passes
        QCOMPARE(etiquetas_con(a, [](const PasoLista& p) { return p.es_consulta(); }).size(), 27);
    }

    void pasos_que_no_se_envian()
    {
        // the repeated `intranet` column; every step of the structure update list is sent
        QVERIFY(etiquetas_con(lista_actualizacion(), [](const PasoLista& p) { return !p.omitir.isEmpty(); }).isEmpty());
        QCOMPARE(etiquetas_con(lista_arranque(), [](const PasoLista& p) { return !p.omitir.isEmpty(); }),
                 QStringList{"B183"});
        QCOMPARE(etiquetas_con(lista_actualizacion(), [](const PasoLista& p) { return !p.sin_sentencia.isEmpty(); }),
                 (QStringList{"A171", "A172", "A174", "A175", "A246", "A247"}));
    }

    void guardas_data()
    {
        QTest::addColumn<QString>("paso");
        QTest::addColumn<QString>("guarda");
        const char* filas[][2] = {{"A17", "A16"},   {"A33", "A18"},   {"A39", "A37"},   {"A46", "A45"},
                                  {"A49", "A48"},   {"A95", "A93"},   {"A105", "A104"}, {"A124", "A118"},
                                  {"A190", "A189"}, {"A249", "A243"}, {"A313", "A311"}, {"A385", "A383"},
                                  {"A443", "A442"}, {"A531", "A530"}, {"A599", "A598"}, {"A605", "A604"},
                                  {"A629", "A628"}, {"B3", "B2"},     {"B37", "B36"},   {"B75", "B73"},   {"B116", "B115"},
                                  {"B119", "B118"}, {"B154", "B153"}, {"B194", "B191"}, {"B262", "B260"},
                                  {"B304", "B300"}, {"B314", "B310"}};
        for (auto& f : filas)
            QTest::newRow(f[0]) << QString::fromLatin1(f[0]) << QString::fromLatin1(f[1]);
    }
    void guardas()
    {
        QFETCH(QString, paso);
        QFETCH(QString, guarda);
        const ListaPasos& l = paso.startsWith(u'A') ? lista_actualizacion() : lista_arranque();
        const int i = l.indice(paso);
        QVERIFY(i >= 0);
        QCOMPARE(l.pasos[i].si, guarda);
    }

    void banderas_limpiadas_antes_del_grupo()
    {
        // a guard that covers several statements clears the flag before the first of them
        const ListaPasos& a = lista_actualizacion();
        const ListaPasos& b = lista_arranque();
        for (const char* e : {"A310", "A16", "A626"})
            QVERIFY2(a.pasos[a.indice(QString::fromLatin1(e))].limpiar, e);
        QVERIFY(!a.pasos[a.indice(QStringLiteral("A311"))].limpiar);
        for (const char* e : {"B114", "B175", "B195", "B300"})
            QVERIFY2(b.pasos[b.indice(QString::fromLatin1(e))].limpiar, e);
        QVERIFY(!b.pasos[b.indice(QStringLiteral("B115"))].limpiar);
        QVERIFY(!b.pasos[b.indice(QStringLiteral("B191"))].limpiar);
    }

    void pases_conocidos()
    {
        QSet<QString> nombres;
        for (const ListaPasos* l : {&lista_actualizacion(), &lista_arranque()})
            for (const auto& p : l->pasos)
                if (!p.pase.isEmpty()) {
                    QVERIFY2(pase_de_datos_conocido(p.pase), qPrintable(p.pase));
                    nombres.insert(p.pase);
                }
        QCOMPARE(nombres.size(), 8);
    }

    void filas_de_siembra_data()
    {
        QTest::addColumn<QString>("paso");
        QTest::addColumn<int>("filas");
        QTest::newRow("catálogo del menú") << "A46" << 313;
        QTest::newRow("fuentes") << "A105" << 31;
        QTest::newRow("servicios de aduana") << "A249" << 5;
        QTest::newRow("departamentos") << "A599" << 8;
        QTest::newRow("estados") << "A627" << 24;
        QTest::newRow("ciudades") << "A629" << 24;
    }
    void filas_de_siembra()
    {
        QFETCH(QString, paso);
        QFETCH(int, filas);
        QCOMPARE(filas_insert(sql_de(lista_actualizacion(), paso)), filas);
    }

    void catalogo_del_menu()
    {
        const QString sql = sql_de(lista_actualizacion(), QStringLiteral("A46"));
        QCOMPARE(sql.count(QStringLiteral(", -1)")), 41);
        QVERIFY(sql.contains(QStringLiteral("('05.009.003', 'Productos por Almac\u201An', 0)")));
        QVERIFY(sql.contains(QStringLiteral("('11.003.021', 'Cumplea\u00A4eros del mes', 0)")));
        QVERIFY(sql.contains(QStringLiteral("('11.004', 'Configuración ', -1)")));
        QVERIFY(sql.contains(QStringLiteral("('04.017.012.001', 'Cl sica', 0)")));
    }

    void procedimientos()
    {
        QCOMPARE(rutinas_servidor().size(), 10);
        const QStringList pasos = etiquetas_con(lista_arranque(), [](const PasoLista& p) { return !p.procedimiento.isEmpty(); });
        QCOMPARE(pasos, (QStringList{"B46", "B47", "B49", "B51", "B74", "B75", "B96", "B97", "B98", "B99"}));
        for (const auto& [nombre, texto] : rutinas_servidor().asKeyValueRange())
            QVERIFY2(texto.startsWith(QStringLiteral("CREATE PROCEDURE `%1`(").arg(nombre)), qPrintable(nombre));
    }

    void rotulos_del_arranque()
    {
        const ListaPasos& b = lista_arranque();
        auto paso = [&](const char* e) { return b.pasos[b.indice(QString::fromLatin1(e))]; };
        QVERIFY(paso("B4").rotulo && paso("B4").pausa);
        QVERIFY(paso("B1").rotulo && !paso("B1").pausa);
        QVERIFY(!paso("B5").rotulo && !paso("B199").rotulo && !paso("B313").rotulo);
        QVERIFY(paso("B108").rotulo_doble);
        QCOMPARE(paso("B310").primera_linea(), QStringLiteral("create table log_articulos Select *  from articulos"));
    }

    // The steps that create a table "as the base list does" hold the base list's own statement.
    void iguales_a_la_lista_base_data()
    {
        QTest::addColumn<QString>("paso");
        QTest::addColumn<QString>("base");
        const char* filas[][2] = {{"A47", "T55"},   {"A439", "T135"}, {"A476", "T87"},  {"A477", "T82"},
                                  {"A485", "T133"}, {"A509", "T1"},   {"A535", "T132"}, {"A542", "T65"},
                                  {"A553", "T112"}, {"A562", "T79"},  {"A563", "T41"},  {"A564", "T45"},
                                  {"A598", "T80"},  {"A609", "T76"},  {"A620", "T124"}, {"A622", "T107"},
                                  {"A628", "T105"}, {"A630", "T106"}, {"A657", "T103"}, {"B77", "T55"}};
        for (auto& f : filas)
            QTest::newRow(f[0]) << QString::fromLatin1(f[0]) << QString::fromLatin1(f[1]);
    }
    void iguales_a_la_lista_base()
    {
        QFETCH(QString, paso);
        QFETCH(QString, base);
        const ListaPasos& l = paso.startsWith(u'A') ? lista_actualizacion() : lista_arranque();
        QString sql_base;
        for (const auto& s : lista_tablas_base())
            if (s.etiqueta == base)
                sql_base = s.sql;
        QVERIFY(!sql_base.isEmpty());
        QCOMPARE(normalizado(sql_de(l, paso)), normalizado(sql_base));
    }

    // Every statement reads as MySQL for the translation; the ones with no SQLite meaning are
    // only of the kinds that have none.
    void traduccion_a_sqlite()
    {
        static const QRegularExpression sin_sentido(
            QStringLiteral("^(ALTER TABLE \\S+\\s+(MODIFY|CHANGE|DROP FOREIGN KEY|DROP PRIMARY KEY|DROP INDEX|ADD (CONSTRAINT|FOREIGN KEY|PRIMARY KEY))"
                           "|CREATE PROCEDURE|DROP PROCEDURE|SELECT .* FROM information_schema)"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression quedo_mysql(QStringLiteral("\\b(AUTO_INCREMENT|ENGINE|CHARSET|UNSIGNED)\\b"),
                                                    QRegularExpression::CaseInsensitiveOption);
        QStringList mal;
        for (const ListaPasos* l : {&lista_actualizacion(), &lista_arranque()})
            for (const auto& p : l->pasos) {
                if (p.sql.isEmpty())
                    continue;
                const TraduccionSqlite t = traducir_mysql_a_sqlite(p.sql);
                if (t.omitida && !sin_sentido.match(p.sql).hasMatch())
                    mal.append(p.etiqueta + QLatin1String(": ") + t.motivo);
                if (!t.omitida && t.sentencias.isEmpty())
                    mal.append(p.etiqueta + QLatin1String(": sin sentencias"));
                for (const QString& s : t.sentencias)
                    if (quedo_mysql.match(s).hasMatch())
                        mal.append(p.etiqueta + QLatin1String(": sin traducir: ") + s.left(80));
            }
        QVERIFY2(mal.isEmpty(), qPrintable(mal.join(u'\n')));
    }
};

MORVEL_TEST(PruebaListasMejora)
#include "prueba_listas_mejora.moc"
