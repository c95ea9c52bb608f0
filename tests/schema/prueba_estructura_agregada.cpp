#include "config/configuracion_empresa.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/negocio/numeracion.h"
#include "core/sesion.h"
#include "schema/columnas_ampliadas.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

// Columns other modules read that the lists never create.
class PruebaEstructuraAgregada : public QObject {
    Q_OBJECT
private slots:
    void columnas_agregadas_en_uso()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des, dpt_cc) VALUES (900, 'Ventas', '4')"));
        QCOMPARE(centro_costo_departamento(900).toString(), QStringLiteral("4"));
        QVERIFY(centro_costo_departamento(901).isNull());
    }

    // A company whose monthly stock balances were built before they kept their lines' wholeness
    // and their entries gets the columns, and its balances are dropped to be built again with them.
    void saldos_anteriores_a_sus_enteras()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        // (a company of that time: its trigger on new lines wrote none of those columns)
        c.ejecutar(QStringLiteral("DROP TRIGGER tr_det_mov_inv_saldo_ai"));
        for (const char* columna : {"si_fraccionarias", "si_movido", "si_cant_entradas", "si_valor_entradas", "si_entradas_inexactas",
                                    "si_valor_entradas_movido"})
            c.ejecutar(QStringLiteral("ALTER TABLE saldo_inv DROP COLUMN %1").arg(QLatin1String(columna)));
        c.ejecutar(QStringLiteral("INSERT INTO saldo_inv_periodo (sip_desde, sip_hasta) VALUES (?, ?)"), {QDate(2025, 1, 1), QDate(2025, 2, 1)});
        c.ejecutar(QStringLiteral("INSERT INTO saldo_inv (si_desde, si_cod_art, si_cantidad) VALUES (?, 'A', 5)"), {QDate(2025, 1, 1)});
        completar_estructura_agregada(c);
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT (SELECT COUNT(*) FROM saldo_inv) AS saldos, (SELECT COUNT(*) FROM saldo_inv_periodo) AS meses"));
        QCOMPARE(rs.entero(QStringLiteral("saldos")), 0);
        QCOMPARE(rs.entero(QStringLiteral("meses")), 0);
        rs.cerrar();
        // (the columns are there; built again with them, a month keeps its lines' figures)
        c.ejecutar(QStringLiteral("INSERT INTO saldo_inv (si_desde, si_cod_art, si_cantidad, si_fraccionarias, si_movido, si_cant_entradas, "
                                  "si_valor_entradas, si_entradas_inexactas, si_valor_entradas_movido) VALUES (?, 'A', 5, 1, 7, 3, 30, 0, 30)"),
                   {QDate(2025, 1, 1)});
        // a second start leaves the balances built with them alone
        completar_estructura_agregada(c);
        rs.abrir(c, QStringLiteral("SELECT si_fraccionarias, si_movido, si_valor_entradas FROM saldo_inv"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.entero(QStringLiteral("si_fraccionarias")), 1);
        QCOMPARE(rs.doble(QStringLiteral("si_movido")), 7.0);
        QCOMPARE(rs.doble(QStringLiteral("si_valor_entradas")), 30.0);
    }

    // The monthly balances' index by article and month: the server keeps it; on SQLite a company
    // made before the wider index loses it at its next start and reads through the wider one.
    void indice_de_saldos_por_articulo()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const auto indices = [&] {
            Recordset rs;
            rs.abrir(c, c.es_sqlite() ? QStringLiteral("SELECT name AS n FROM sqlite_master WHERE type = 'index' AND tbl_name = 'saldo_inv'")
                                      : QStringLiteral("SELECT DISTINCT INDEX_NAME AS n FROM information_schema.STATISTICS WHERE "
                                                       "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'saldo_inv'"));
            QStringList r;
            for (; !rs.eof(); rs.siguiente()) r << rs.texto(QStringLiteral("n")).section(QStringLiteral("__"), -1);
            r.sort();
            return r;
        };
        if (c.es_sqlite())
            c.ejecutar(QStringLiteral("CREATE INDEX saldo_inv__ix_saldo_inv_articulo ON saldo_inv (si_cod_art, si_desde)"));
        completar_estructura_agregada(c);
        const QStringList esperados = c.es_sqlite() ? QStringList{QStringLiteral("ix_saldo_inv_desde"), QStringLiteral("ix_saldo_inv_existencia")}
                                                    : QStringList{QStringLiteral("ix_saldo_inv_articulo"), QStringLiteral("ix_saldo_inv_desde")};
        QCOMPARE(indices(), esperados);
        completar_estructura_agregada(c);
        QCOMPARE(indices(), esperados);
    }
};
MORVEL_TEST_DB(PruebaEstructuraAgregada)

#include "prueba_estructura_agregada.moc"
