// Bringing company databases to the current structure on both back ends.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "schema/actualizacion.h"
#include "schema/lista_pasos.h"
#include "schema/traduccion_sqlite.h"
#include "tests/schema/apoyo_estructura.h"
#include "tests/support/morvel_test.h"

#include <QRegularExpression>

using namespace morvel;
using prueba::EmpresaPrueba;
using prueba::Esquema;

namespace {

int entero(Conexion& c, const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(c, sql, valores);
    return rs.eof() ? -1 : rs.campo(0).toInt();
}

QString texto(Conexion& c, const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(c, sql, valores);
    return rs.eof() ? QString() : rs.campo(0).toString();
}

// The indexes the program adds to the lists' (named ix_ and ux_), by table.
QMap<QString, QStringList> indices_agregados(Conexion& c)
{
    QMap<QString, QStringList> r;
    const auto todos = prueba::indices_por_tabla(c);
    for (auto i = todos.cbegin(); i != todos.cend(); ++i)
        for (const QString& n : i.value())
            if (n.contains(QLatin1String("ix_")) || n.contains(QLatin1String("ux_"))) r[i.key()].append(n);
    return r;
}

}  // namespace

class PruebaActualizacionEstructura : public QObject {
    Q_OBJECT
private slots:
    void init() { fijar_reloj(QDateTime(QDate(2024, 2, 10), QTime(9, 30))); }
    void cleanup() { fijar_reloj(std::nullopt); }

    // A database of an older version, brought up to date by the support console's update and then
    // started, has the structure of a new company: its columns and the indexes the program adds.
    void antigua_queda_como_nueva()
    {
        QMap<QString, QStringList> nueva, indices;
        {
            EmpresaPrueba e(Esquema::Completa);
            QVERIFY(actualizar_esquema_inicio(e.conexion()).completa);
            nueva = prueba::columnas_por_tabla(e.conexion());
            indices = indices_agregados(e.conexion());
        }
        EmpresaPrueba e;
        prueba::crear_empresa_antigua(e.conexion());
        QVERIFY(actualizar_estructura_empresa(e.conexion()).completa);
        QVERIFY(actualizar_esquema_inicio(e.conexion()).completa);
        QString d = prueba::diferencias(prueba::columnas_por_tabla(e.conexion()), nueva, QStringLiteral("upgraded"),
                                        QStringLiteral("new"));
        QVERIFY2(d.isEmpty(), qPrintable(d));
        d = prueba::diferencias(indices_agregados(e.conexion()), indices, QStringLiteral("upgraded"), QStringLiteral("new"));
        QVERIFY2(d.isEmpty(), qPrintable(d));
        // among them the movements' indexes by production order and by the movement they name
        // (on SQLite of the movements that name one)
        const QStringList movimientos = indices.value(QStringLiteral("enc_mov_inv"));
        if (e.conexion().es_sqlite()) {
            QVERIFY(movimientos.contains(QStringLiteral("enc_mov_inv__ix_enc_mov_inv_orden")));
            QCOMPARE(texto(e.conexion(), QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'enc_mov_inv__ix_enc_mov_inv_par'")),
                     QStringLiteral("CREATE INDEX \"enc_mov_inv__ix_enc_mov_inv_par\" ON enc_mov_inv (mi_id_rel, mi_cod_alm_rel) "
                                    "WHERE mi_id_rel IS NOT NULL"));
        } else {
            QVERIFY(movimientos.contains(QStringLiteral("ix_enc_mov_inv_orden:mi_nro_op,mi_tipo_mov,mi_fecha,mi_confirmado")));
            QVERIFY(movimientos.contains(QStringLiteral("ix_enc_mov_inv_par:mi_id_rel,mi_cod_alm_rel")));
        }
    }

    // A company made before the sales documents were indexed by their withholding dates gets both
    // indexes at start-up, its documents as they were, and a second start-up changes nothing; the
    // summary's read of a period's withholdings goes through the index.
    void indices_de_fechas_de_retencion()
    {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        actualizar_esquema_inicio(c);
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, fecha_emision, fecha_iva, fecha_islr, total, status) VALUES "
                                  "('FV', 1, '2025-03-01', '2025-03-05', NULL, 116, 'PENDIENTE'), "
                                  "('FV', 2, '2025-03-02', NULL, '2025-03-31 17:45:00', 232, 'ANULADO'), "
                                  "('NC', 2, '2025-03-02', '2025-04-01', '2025-03-02', 58.25, 'Señal ñ')"));
        // by date on both back ends, on SQLite also by type and date (the dated documents only)
        const QStringList columnas{QStringLiteral("fecha_iva"), QStringLiteral("fecha_islr")};
        QStringList nombres;
        for (const QString& x : columnas) {
            nombres << QStringLiteral("ix_encventa_") + x;
            if (c.es_sqlite()) nombres << QStringLiteral("ix_encventa_tipo_") + x;
        }
        const auto en_sqlite = [&](const QString& n) { return nombre_indice_sqlite(QStringLiteral("encventa"), n); };
        for (const QString& n : nombres)
            c.ejecutar(c.es_sqlite() ? QStringLiteral("DROP INDEX ") + identificador(en_sqlite(n), c.backend())
                                     : QStringLiteral("DROP INDEX %1 ON encventa").arg(n));
        const auto filas = prueba::filas_por_tabla(c);
        const auto todos = [&] {
            const QStringList i = prueba::indices_por_tabla(c).value(QStringLiteral("encventa"));
            for (const QString& n : nombres)
                if (!(c.es_sqlite() ? i.contains(en_sqlite(n)) : i.contains(n + QLatin1Char(':') + n.section(u'_', 2))))
                    return false;
            return true;
        };
        QVERIFY(!todos());

        QVERIFY(actualizar_esquema_inicio(c).completa);
        QVERIFY(todos());
        QString d = prueba::diferencias(filas, prueba::filas_por_tabla(c), QStringLiteral("before"), QStringLiteral("after"));
        QVERIFY2(d.isEmpty(), qPrintable(d));
        const auto indices = prueba::indices_por_tabla(c);
        QVERIFY(actualizar_esquema_inicio(c).completa);
        d = prueba::diferencias(indices, prueba::indices_por_tabla(c), QStringLiteral("first"), QStringLiteral("second"));
        QVERIFY2(d.isEmpty(), qPrintable(d));
        d = prueba::diferencias(filas, prueba::filas_por_tabla(c), QStringLiteral("before"), QStringLiteral("second"));
        QVERIFY2(d.isEmpty(), qPrintable(d));

        // the plan of the summary's read of the withholdings dated in a day, over a year of sales
        // (SQLite's planner chooses by the figures of the table, which a handful of rows would not give)
        if (c.es_sqlite()) {
            c.ejecutar(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                      "INSERT INTO encventa (tipo_doc, numero, fecha_emision, fecha_iva, fecha_islr, total) "
                                      "SELECT 'FV', i, date('2025-01-01', '+' || (i % 365) || ' days'), "
                                      "date('2025-01-01', '+' || (i % 365) || ' days'), date('2025-01-01', '+' || (i % 365) || ' days'), "
                                      "10 FROM n"));
            c.ejecutar(QStringLiteral("ANALYZE"));
        }
        const auto plan = [&](const QString& sql) {
            Recordset rs;
            rs.abrir(c, (c.es_sqlite() ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) + sql);
            QStringList filas;
            for (; !rs.eof(); rs.siguiente()) {
                QStringList campos;
                for (int i = 0; i < rs.cantidad_campos(); ++i) campos << rs.campo(i).toString();
                filas << campos.join(QLatin1Char(' '));
            }
            return filas.join(QLatin1Char('\n'));
        };
        const QString lectura = QStringLiteral("SELECT SUM(e.total) FROM encventa e JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                               "WHERE (t.td_pago <> 0 OR t.td_fiscal <> 0) AND e.%1 >= '2025-03-05' AND e.%1 < '2025-03-06'");
        for (int k = 0; k < 2; ++k) {
            const QString p = plan(lectura.arg(columnas[k]));
            // (the server lists the keys it may use: with a handful of rows it may read them all)
            QVERIFY2(p.contains(QRegularExpression(QStringLiteral("ix_encventa_(tipo_)?%1\\b").arg(columnas[k]))), qPrintable(p));
        }
        // on SQLite (by type and date) a look-up of the documents of a type keeps to the index by
        // type, and so to the order of its rows
        if (c.es_sqlite()) {
            const QString p = plan(QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = 'FV'"));
            QVERIFY2(!p.contains(QLatin1String("ix_encventa_tipo_")), qPrintable(p));
        }
    }

    // Running both lists again on an up-to-date database changes neither its structure nor its rows.
    void segunda_pasada_no_cambia_nada()
    {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        actualizar_esquema_inicio(c);
        const auto columnas = prueba::columnas_por_tabla(c);
        const auto indices = prueba::indices_por_tabla(c);
        const auto claves = prueba::claves_por_tabla(c);
        const auto filas = prueba::filas_por_tabla(c);

        const ResultadoLista a = ejecutar_lista(c, lista_actualizacion());
        const ResultadoLista b = ejecutar_lista(c, lista_arranque());
        QVERIFY(a.completa && b.completa);
        QVERIFY(!a.fallos.isEmpty());  // the changes are there: their statements fail

        QString d = prueba::diferencias(columnas, prueba::columnas_por_tabla(c), QStringLiteral("first"), QStringLiteral("second"));
        QVERIFY2(d.isEmpty(), qPrintable(d));
        d = prueba::diferencias(indices, prueba::indices_por_tabla(c), QStringLiteral("first"), QStringLiteral("second"));
        QVERIFY2(d.isEmpty(), qPrintable(d));
        d = prueba::diferencias(claves, prueba::claves_por_tabla(c), QStringLiteral("first"), QStringLiteral("second"));
        QVERIFY2(d.isEmpty(), qPrintable(d));
        d = prueba::diferencias(filas, prueba::filas_por_tabla(c), QStringLiteral("first"), QStringLiteral("second"));
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // The menu catalogue of a new company, and the default user holding every code of it.
    void catalogo_y_derechos_del_usuario()
    {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM menu")), 313);
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM menu WHERE principal = -1")), 41);
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM permisologia WHERE tipo = 'V' AND codigo = '000000000'")), 313);
        // the module grants of A3 and A4 name users a new company does not have
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM pro_usuario WHERE codigo <> '000000000'")), 0);

        actualizar_esquema_inicio(c);
        // group 08 became the multi-currency menu
        QCOMPARE(texto(c, QStringLiteral("SELECT descripcion FROM menu WHERE codigo = '08'")), QStringLiteral("MultiMoneda"));
        QCOMPARE(texto(c, QStringLiteral("SELECT descripcion FROM menu WHERE codigo = '08.002'")), QStringLiteral("Asignar Valor"));
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM menu")), 306);
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM permisologia p WHERE p.tipo = 'V' AND p.codigo = '000000000' "
                                          "AND EXISTS (SELECT 1 FROM menu m WHERE m.codigo = p.men_id)")),
                 306);
        // the rights on the deleted entries stay where they are (the maintenance entries test them)
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT p.men_id FROM permisologia p WHERE p.tipo = 'V' AND p.codigo = '000000000' AND "
                                   "NOT EXISTS (SELECT 1 FROM menu m WHERE m.codigo = p.men_id) ORDER BY p.men_id"));
        QStringList sin_menu;
        for (; !rs.eof(); rs.siguiente())
            sin_menu.append(rs.texto(QStringLiteral("men_id")));
        QCOMPARE(sin_menu, (QStringList{"08.003", "08.004", "08.005", "08.005.001", "08.005.002", "08.005.003", "08.005.004"}));
        // the copied flags are the user's own
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM permisologia WHERE incluir = -1 AND modificar = -1 "
                                          "AND eliminar = -1 AND lectura = 0 AND pedido = -1")),
                 313);
    }

    // Several users and no permission table: each gets the menu groups of its own modules.
    void derechos_por_modulo()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        prueba::crear_empresa_antigua(c);
        c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, activo, alerta_inv) VALUES "
                                  "('V', '11111111', 'UNO', -1, 0), ('V', '22222222', 'DOS', -1, 0), "
                                  "('V', '99999999', 'FIJO', -1, 0), ('V', '12345678', 'OTRO', -1, 0)"));
        c.ejecutar(QStringLiteral("INSERT INTO pro_usuario (id_pro, tipo, codigo) VALUES (3, 'V', '11111111'), "
                                  "(6, 'V', '11111111'), (1, 'V', '22222222')"));
        const ResultadoLista r = actualizar_estructura_empresa(c);
        QVERIFY(r.completa);
        const auto codigos = [&](const char* codigo) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT men_id FROM permisologia WHERE tipo = 'V' AND codigo = ? ORDER BY men_id"),
                     {QString::fromLatin1(codigo)});
            QStringList l;
            for (; !rs.eof(); rs.siguiente())
                l.append(rs.texto(QStringLiteral("men_id")));
            return l;
        };
        const QStringList uno = codigos("11111111");
        QCOMPARE(uno.size(), 23 + 62);
        for (const QString& m : uno)
            QVERIFY2(m.startsWith(QLatin1String("01")) || m.startsWith(QLatin1String("04")), qPrintable(m));
        QVERIFY(codigos("22222222").isEmpty());
        // the default user holds modules 1 to 9: groups 11, 01 to 07
        QCOMPARE(codigos("000000000").size(), 79 + 23 + 21 + 39 + 62 + 27 + 17 + 10);
        // A3 and A4 give modules 8 and 9 to the users 99999999 and 12345678, and so groups 06 and 07
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM pro_usuario WHERE codigo IN ('99999999', '12345678') "
                                          "AND id_pro IN (8, 9)")),
                 4);
        for (const char* fijo : {"99999999", "12345678"}) {
            const QStringList l = codigos(fijo);
            QCOMPARE(l.size(), 17 + 10);
            for (const QString& m : l)
                QVERIFY2(m.startsWith(QLatin1String("06")) || m.startsWith(QLatin1String("07")), qPrintable(m));
        }
    }

    // The rights copy of the start-up list takes each permission row's flags from its own user,
    // found by letter and number.
    void copia_de_derechos_por_tipo_y_codigo()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        prueba::crear_empresa_antigua(c);
        actualizar_estructura_empresa(c);
        c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, activo, alerta_inv, incluir, modificar, eliminar, lectura) "
                                  "VALUES ('V', '123', 'V', -1, 0, -1, -1, -1, 0), ('E', '123', 'E', -1, 0, 0, 0, 0, -1)"));
        c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo) VALUES ('04.003', 'V', '123'), ('04.003', 'E', '123')"));
        const ResultadoLista b = ejecutar_lista(c, lista_arranque());
        QVERIFY(b.completa);
        const auto flags = [&](const char* tipo) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT incluir, modificar, eliminar, lectura FROM permisologia WHERE men_id = '04.003' "
                                       "AND tipo = ? AND codigo = '123'"),
                     {QString::fromLatin1(tipo)});
            return QStringLiteral("%1 %2 %3 %4").arg(rs.entero(QStringLiteral("incluir"))).arg(rs.entero(QStringLiteral("modificar")))
                .arg(rs.entero(QStringLiteral("eliminar"))).arg(rs.entero(QStringLiteral("lectura")));
        };
        QCOMPARE(flags("V"), QStringLiteral("-1 -1 -1 0"));
        QCOMPARE(flags("E"), QStringLiteral("0 0 0 -1"));
    }

    // The closing mark of the current month is written once.
    void marca_del_mes_una_vez()
    {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("DELETE FROM cierre_adm"));  // the fixture's copy may come from another day
        const QString marcas = QStringLiteral("SELECT COUNT(*) FROM cierre_adm WHERE ca_fecha = ?");
        actualizar_esquema_inicio(c);
        QCOMPARE(entero(c, marcas, {QDate(2024, 2, 29)}), 1);
        actualizar_esquema_inicio(c);
        QCOMPARE(entero(c, marcas, {QDate(2024, 2, 29)}), 1);
        fijar_reloj(QDateTime(QDate(2024, 12, 5), QTime(8, 0)));
        QVERIFY(actualizar_esquema_inicio(c).completa);
        QCOMPARE(entero(c, marcas, {QDate(2024, 12, 31)}), 1);
        actualizar_esquema_inicio(c);
        QCOMPARE(entero(c, marcas, {QDate(2024, 12, 31)}), 1);
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM cierre_adm")), 2);
        QCOMPARE(entero(c, QStringLiteral("SELECT ca_activo + ca_contable FROM cierre_adm WHERE ca_fecha = ?"), {QDate(2024, 12, 31)}), -2);
    }

    // Every start sends the whole start-up list and never the structure update list: a group 08
    // entry added since the last start goes, the label ends on B310's first line, no right is
    // granted beyond the list's own, and an older company that has not been through the console's
    // update does not get the update's tables.
    void cada_arranque_envia_la_lista_entera()
    {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        QString ultimo;
        const auto arrancar = [&] {
            ultimo.clear();
            return actualizar_esquema_inicio(c, [&](const QString& t, bool) { ultimo = t; });
        };
        const ResultadoLista primera = arrancar();
        QVERIFY(primera.completa);
        QCOMPARE(ultimo, QStringLiteral("create table log_articulos Select *  from articulos"));
        c.ejecutar(QStringLiteral("INSERT INTO menu (codigo, descripcion, principal) VALUES ('08.009', 'Otra', 0)"));
        c.ejecutar(QStringLiteral("UPDATE menu SET descripcion = 'Mantenimiento' WHERE codigo = '08'"));
        c.ejecutar(QStringLiteral("INSERT INTO menu (codigo, descripcion, principal) VALUES ('99.001', 'Nuevo', 0)"));
        if (c.es_mysql())
            c.ejecutar(QStringLiteral("DROP PROCEDURE consultarMMValor"));
        const ResultadoLista segunda = arrancar();
        QVERIFY(segunda.completa);
        QVERIFY2(segunda.enviadas > 250 && segunda.enviadas <= primera.enviadas,
                 qPrintable(QStringLiteral("%1 / %2").arg(segunda.enviadas).arg(primera.enviadas)));
        QCOMPARE(ultimo, QStringLiteral("create table log_articulos Select *  from articulos"));
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM menu WHERE codigo = '08.009'")), 0);
        QCOMPARE(texto(c, QStringLiteral("SELECT descripcion FROM menu WHERE codigo = '08'")), QStringLiteral("MultiMoneda"));
        // a start grants no right of its own: the single user does not get the new code
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM permisologia WHERE men_id = '99.001'")), 0);
        if (c.es_mysql())  // dropped and made again at every start
            QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = DATABASE() "
                                              "AND ROUTINE_NAME = 'consultarMMValor'")),
                     1);
        QVERIFY(!c.intentar(QStringLiteral("SELECT COUNT(*) FROM version_listas")));

        EmpresaPrueba antigua;
        prueba::crear_empresa_antigua(antigua.conexion());
        QVERIFY(actualizar_esquema_inicio(antigua.conexion()).completa);
        QVERIFY(antigua.conexion().intentar(QStringLiteral("SELECT COUNT(*) FROM cif")));      // B1
        QVERIFY(!antigua.conexion().intentar(QStringLiteral("SELECT COUNT(*) FROM division")));  // A16
    }

    // A start-up step that fails for another reason than its change being there (here its table is
    // missing at that start) is sent again at the next start, until a start runs the list clean.
    void paso_fallido_se_envia_de_nuevo()
    {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const auto columnas = [&] { return prueba::columnas_por_tabla(c).value(QStringLiteral("tipo_doc_pers")).join(u'|'); };
        // (SQLite would check the whole schema on a rename, triggers on columns still to come included)
        const auto renombrar = [&](const char* de, const char* a) {
            if (c.es_sqlite()) c.ejecutar(QStringLiteral("PRAGMA legacy_alter_table = ON"));
            c.ejecutar(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(QLatin1String(de), QLatin1String(a)));
            if (c.es_sqlite()) c.ejecutar(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
        };
        renombrar("tipo_doc_pers", "tipo_doc_pers_aparte");
        ResultadoLista r = actualizar_esquema_inicio(c);
        QVERIFY(r.completa);
        QStringList fallidos;
        for (const FalloPaso& p : r.fallos_reales())
            fallidos.append(p.etiqueta);
        QVERIFY2(fallidos.contains(QStringLiteral("B165")) && fallidos.contains(QStringLiteral("B166")), qPrintable(fallidos.join(u' ')));

        renombrar("tipo_doc_pers_aparte", "tipo_doc_pers");
        QVERIFY(!columnas().contains(QLatin1String("resumen")));
        r = actualizar_esquema_inicio(c);
        QVERIFY(r.completa);
        QVERIFY(columnas().contains(QLatin1String("resumen ")) && columnas().contains(QLatin1String("limite ")));
    }

    // A step whose change is there already fails as expected, told apart from the other failures.
    void fallos_ya_aplicados()
    {
        EmpresaPrueba e(Esquema::Completa);
        const ResultadoLista r = actualizar_esquema_inicio(e.conexion());
        // B77 creates `obras`, which a new company has
        bool b77 = false;
        for (const FalloPaso& p : r.fallos)
            if (p.etiqueta == QLatin1String("B77")) {
                b77 = true;
                QVERIFY(p.ya_aplicado);
                QVERIFY(!p.error.isEmpty());
            }
        QVERIFY(b77);
        for (const FalloPaso& p : r.fallos_reales())
            qInfo().noquote() << "B failure:" << p.etiqueta << p.error;
    }

    // A lost connection stops the run, is reported and records nothing.
    void conexion_perdida_detiene_la_lista()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        prueba::crear_empresa_antigua(c);
        c.cerrar();
        const ResultadoLista l = actualizar_esquema_inicio(c);
        QVERIFY(l.conexion_perdida);
        QVERIFY(!l.completa);
        QVERIFY(!l.error_conexion.isEmpty());
        QVERIFY(l.enviadas <= 1);
        QVERIFY(l.fallos.isEmpty());
        Conexion otra;
        e.abrir_otra(otra);
        QCOMPARE(entero(otra, QStringLiteral("SELECT COUNT(*) FROM vendedores")), 1);
        QVERIFY(!otra.intentar(QStringLiteral("SELECT COUNT(*) FROM cif")));
        if (c.es_mysql()) {
            // a connection the server dropped while idle is opened again: the list runs whole
            e.abrir_otra(c);
            const int id = entero(c, QStringLiteral("SELECT CONNECTION_ID()"));
            otra.ejecutar(QStringLiteral("KILL %1").arg(id));
            const ResultadoLista de_nuevo = actualizar_esquema_inicio(c);
            QVERIFY(!de_nuevo.conexion_perdida);
            QVERIFY(de_nuevo.completa);
            QVERIFY(otra.intentar(QStringLiteral("SELECT COUNT(*) FROM cif")));
        }
    }

    // The data passes of an old database: articles and clients numbered, instalments numbered,
    // paid commitments marked.
    void pases_de_datos()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        prueba::crear_empresa_antigua(c);
        c.ejecutar(QStringLiteral("ALTER TABLE articulos DROP COLUMN id"));
        c.ejecutar(QStringLiteral("ALTER TABLE clientes DROP COLUMN codcli"));
        {
            // rows as the old program wrote them, in the lenient mode of its time (columns left out)
            ModoListas antiguo(c);
            c.ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('001', 'GENERAL')"));
            for (const char* a : {"A-1", "A-2", "A-3"})
                c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, gruart) VALUES (?, 'x', '001')"),
                           {QString::fromLatin1(a)});
            c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre) VALUES ('V', '1', 'A'), ('J', '2', 'B')"));
        }
        QVERIFY(actualizar_estructura_empresa(c).completa);
        QCOMPARE(entero(c, QStringLiteral("SELECT SUM(id) FROM articulos")), 6);
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(DISTINCT id) FROM articulos")), 3);
        QCOMPARE(texto(c, QStringLiteral("SELECT MAX(codcli) FROM clientes")), QStringLiteral("00000002"));
        QCOMPARE(texto(c, QStringLiteral("SELECT MIN(codcli) FROM clientes")), QStringLiteral("00000001"));

        // commitments made before the start-up list: two instalments of commitment 1 (one paid),
        // one paid instalment of commitment 2 and no instalment of commitment 3 (0 months)
        c.ejecutar(QStringLiteral("INSERT INTO enc_compromiso (com_id, com_fecha, com_meses) VALUES "
                                  "(1, '2024-01-01', 2), (2, '2024-01-01', 1), (3, '2024-01-01', 0)"));
        c.ejecutar(QStringLiteral("INSERT INTO ren_compromiso (ren_id, ren_com, ren_fecha, ren_pago) VALUES "
                                  "(10, 1, '2024-03-01', NULL), (11, 1, '2024-02-01', 5), (12, 2, '2024-02-01', 6)"));
        QVERIFY(ejecutar_lista(c, lista_arranque()).completa);
        QCOMPARE(entero(c, QStringLiteral("SELECT ren_cuota FROM ren_compromiso WHERE ren_id = 11")), 1);
        QCOMPARE(entero(c, QStringLiteral("SELECT ren_cuota FROM ren_compromiso WHERE ren_id = 10")), 2);
        QCOMPARE(entero(c, QStringLiteral("SELECT ren_cuota FROM ren_compromiso WHERE ren_id = 12")), 1);
        QCOMPARE(texto(c, QStringLiteral("SELECT com_status FROM enc_compromiso WHERE com_id = 1")), QStringLiteral("PENDIENTE"));
        QCOMPARE(texto(c, QStringLiteral("SELECT com_status FROM enc_compromiso WHERE com_id = 2")), QStringLiteral("PAGADO"));
        QCOMPARE(texto(c, QStringLiteral("SELECT com_status FROM enc_compromiso WHERE com_id = 3")), QStringLiteral("PAGADO"));
        if (c.es_mysql())  // the seller column becomes an integer column on the server
            QCOMPARE(texto(c, QStringLiteral("SELECT DATA_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                             "AND TABLE_NAME = 'encventa' AND COLUMN_NAME = 'codven'")),
                     QStringLiteral("int"));
    }

    // What the lists change in existing tables holds on both back ends: new keys of the kit
    // lines, columns that accept NULL, foreign keys that carry deletions.
    void cambios_en_tablas_existentes()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        prueba::crear_empresa_antigua(c);
        {
            ModoListas antiguo(c);  // rows as the old program wrote them (columns left out)
            c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion) VALUES ('K1', 'kit'), ('P1', 'a'), ('P2', 'b')"));
            c.ejecutar(QStringLiteral("INSERT INTO sub_articulos (cod_art, cod_det) VALUES ('K1', 'P1'), ('K1', 'P2')"));
        }
        QVERIFY(!c.intentar(QStringLiteral("INSERT INTO sub_articulos (cod_art, cod_det) VALUES ('K1', 'P1')")));
        QVERIFY(actualizar_estructura_empresa(c).completa);

        // the kit lines are numbered and keyed by their number
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(DISTINCT sa_id) FROM sub_articulos WHERE sa_id > 0")), 2);
        c.ejecutar(QStringLiteral("INSERT INTO sub_articulos (cod_art, cod_det) VALUES ('K1', 'P1')"));
        QCOMPARE(entero(c, QStringLiteral("SELECT MAX(sa_id) FROM sub_articulos")), 3);
        // a kit line goes with its article
        c.ejecutar(QStringLiteral("DELETE FROM articulos WHERE codigo = 'K1'"));
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM sub_articulos")), 0);

        // columns that stopped being NOT NULL
        c.ejecutar(QStringLiteral("INSERT INTO plan_mtto (pm_af, pm_gaf, pm_mes, pm_obs, pm_activo, pm_notificar, pm_periodo, "
                                  "pm_usuario, pm_fecha, pm_mtto) VALUES (NULL, NULL, 1, '', -1, '', '', 'X', '2024-01-01', 1)"));
        c.ejecutar(QStringLiteral("INSERT INTO zonas (zon_cod, zon_des, zon_ciu) VALUES ('Z', 'ZONA', NULL)"));
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM plan_mtto WHERE pm_af IS NULL")), 1);

        // freight rows go with either of their purchase documents, and must name existing ones
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES ('PR', 'PROVEEDOR')"));
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov) VALUES ('FC', '1', 'PR'), ('FC', '2', 'PR'), ('FC', '3', 'PR')"));
        c.ejecutar(QStringLiteral("INSERT INTO fletes (fl_td, fl_numero, fl_codprov, fl_td2, fl_numero2, fl_codprov2) "
                                  "VALUES ('FC', '1', 'PR', 'FC', '2', 'PR'), ('FC', '1', 'PR', 'FC', '3', 'PR')"));
        QVERIFY(!c.intentar(QStringLiteral("INSERT INTO fletes (fl_td, fl_numero, fl_codprov, fl_td2, fl_numero2, fl_codprov2) "
                                           "VALUES ('FC', '9', 'PR', 'FC', '2', 'PR')")));
        c.ejecutar(QStringLiteral("DELETE FROM enccompra WHERE numero = '2'"));
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM fletes")), 1);
        c.ejecutar(QStringLiteral("DELETE FROM enccompra WHERE numero = '1'"));
        QCOMPARE(entero(c, QStringLiteral("SELECT COUNT(*) FROM fletes")), 0);
    }

    // The splash window is told each statement's first line, and whether it may repaint.
    void rotulos_del_arranque()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        prueba::crear_empresa_antigua(c);
        actualizar_estructura_empresa(c);
        QStringList rotulos;
        int pausas = 0;
        const ResultadoLista r = ejecutar_lista(c, lista_arranque(), [&](const QString& t, bool pausa) {
            rotulos.append(t);
            pausas += pausa ? 1 : 0;
        });
        QVERIFY(r.completa);
        QVERIFY(rotulos.first().startsWith(QLatin1String("CREATE TABLE `cif`")));
        QVERIFY(!rotulos.contains(QStringLiteral("ALTER TABLE `encventa` ADD `cho_id` INT(10) NOT NULL DEFAULT '0'")));  // B20
        QCOMPARE(rotulos.last(), QStringLiteral("create table log_articulos Select *  from articulos"));
        // B73 and B77 show their opening words
        QVERIFY(rotulos.contains(QStringLiteral("CREATE TABLE `recalculo` (")));
        QVERIFY(rotulos.contains(QStringLiteral("CREATE TABLE `obras` (")));
        QVERIFY(pausas > 50 && pausas < rotulos.size());
    }
};

MORVEL_TEST_DB(PruebaActualizacionEstructura)
#include "prueba_actualizacion_estructura.moc"
