// Amounts, prices, quantities and rates keep every digit on both back ends: no column of the
// company is single precision, whether the company is new, upgraded from an old database, or was
// upgraded before its columns were widened.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "schema/actualizacion.h"
#include "tests/schema/apoyo_estructura.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using prueba::EmpresaPrueba;
using prueba::Esquema;

namespace {

QStringList tablas_base(Conexion& c)
{
    QStringList t;
    Recordset rs;
    if (c.es_sqlite())
        rs.abrir(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' "
                                   "ESCAPE '!' ORDER BY name"));
    else
        rs.abrir(c, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                   "AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME"));
    for (; !rs.eof(); rs.siguiente())
        t << rs.campo(0).toString();
    return t;
}

// "table.column type" of every single-precision column.
QStringList columnas_float(Conexion& c)
{
    QStringList r;
    Recordset rs;
    if (c.es_mysql()) {
        rs.abrir(c, QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE FROM information_schema.COLUMNS "
                                   "WHERE TABLE_SCHEMA = DATABASE() AND DATA_TYPE = 'float' ORDER BY TABLE_NAME, COLUMN_NAME"));
        for (; !rs.eof(); rs.siguiente())
            r << rs.campo(0).toString() + u'.' + rs.campo(1).toString() + u' ' + rs.campo(2).toString();
        return r;
    }
    for (const QString& t : tablas_base(c)) {
        rs.abrir(c, QStringLiteral("SELECT name, type FROM pragma_table_info(?) WHERE UPPER(type) LIKE '%FLOAT%'"), {t});
        for (; !rs.eof(); rs.siguiente())
            r << t + u'.' + rs.campo(0).toString() + u' ' + rs.campo(1).toString();
        rs.cerrar();
    }
    return r;
}

struct ColumnaImporte {
    QString tabla;
    QString columna;
    bool diez_digitos = false;  // holds 9,999,999,999.99
};

// Every number column with room for 1,234,567.89: seven digits before the point and at least two
// after it (an unscaled one holds any), so a rate of DECIMAL(5,2) is not one.
QList<ColumnaImporte> columnas_importe(Conexion& c)
{
    QList<ColumnaImporte> r;
    Recordset rs;
    if (c.es_mysql()) {
        rs.abrir(c, QStringLiteral("SELECT k.TABLE_NAME, k.COLUMN_NAME, k.NUMERIC_PRECISION, k.NUMERIC_SCALE "
                                   "FROM information_schema.COLUMNS k INNER JOIN information_schema.TABLES t "
                                   "ON t.TABLE_SCHEMA = k.TABLE_SCHEMA AND t.TABLE_NAME = k.TABLE_NAME "
                                   "WHERE k.TABLE_SCHEMA = DATABASE() AND t.TABLE_TYPE = 'BASE TABLE' "
                                   "AND k.DATA_TYPE IN ('float', 'double', 'decimal') "
                                   "AND (k.NUMERIC_SCALE IS NULL OR (k.NUMERIC_SCALE >= 2 AND "
                                   "k.NUMERIC_PRECISION - k.NUMERIC_SCALE >= 7)) ORDER BY k.TABLE_NAME, k.ORDINAL_POSITION"));
        for (; !rs.eof(); rs.siguiente()) {
            const bool sin_escala = rs.campo(3).isNull();
            r.append({rs.campo(0).toString(), rs.campo(1).toString(),
                      sin_escala || rs.campo(2).toInt() - rs.campo(3).toInt() >= 10});
        }
        return r;
    }
    for (const QString& t : tablas_base(c)) {
        rs.abrir(c, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE UPPER(type) LIKE '%REAL%' OR "
                                   "UPPER(type) LIKE '%DOUB%' OR UPPER(type) LIKE '%FLOA%' OR UPPER(type) LIKE '%DEC%' "
                                   "OR UPPER(type) LIKE '%NUM%'"),
                 {t});
        for (; !rs.eof(); rs.siguiente())
            r.append({t, rs.campo(0).toString(), true});
        rs.cerrar();
    }
    return r;
}

// Stores `valor` in each column of one table (a copy of its definition, so that no key or trigger
// of the company is involved) and returns "table.column: read" for each value read back different.
QStringList guardar_y_leer(Conexion& c, const QString& tabla, const QStringList& columnas, double valor)
{
    const QString copia = QStringLiteral("prueba_importes");
    c.ejecutar(c.es_mysql() ? QStringLiteral("CREATE TEMPORARY TABLE %1 LIKE %2").arg(copia, identificador(tabla, c.backend()))
                            : QStringLiteral("CREATE TEMP TABLE %1 AS SELECT * FROM %2 WHERE 0").arg(copia, identificador(tabla, c.backend())));
    QStringList nombres, marcas;
    QVariantList valores;
    for (const QString& col : columnas) {
        nombres << identificador(col, c.backend());
        marcas << QStringLiteral("?");
        valores << valor;
    }
    QStringList fallos;
    try {
        c.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(copia, nombres.join(u','), marcas.join(u',')), valores);
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT %1 FROM %2").arg(nombres.join(u','), copia));
        for (int i = 0; i < columnas.size(); ++i)
            if (rs.eof() || rs.campo(i).toDouble() != valor)
                fallos << QStringLiteral("%1.%2: %3").arg(tabla, columnas[i],
                                                          rs.eof() ? QStringLiteral("no row")
                                                                   : QString::number(rs.campo(i).toDouble(), 'f', 6));
    } catch (const ErrorBD& e) {
        fallos << tabla + QStringLiteral(": ") + e.mensaje();
    }
    c.ejecutar(c.es_mysql() ? QStringLiteral("DROP TEMPORARY TABLE ") + copia : QStringLiteral("DROP TABLE temp.") + copia);
    return fallos;
}

}  // namespace

class PruebaColumnasDobles : public QObject {
    Q_OBJECT
private slots:
    void sin_columnas_float_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("empresa nueva") << 0;
        QTest::newRow("empresa antigua actualizada") << 1;
        QTest::newRow("actualizada antes de ampliar sus columnas") << 2;
    }

    // A new company, an old database brought up to date by the console's update and its start, and a
    // company whose lists ran
    // when its columns were still single precision: not one FLOAT column is left.
    void sin_columnas_float()
    {
        QFETCH(int, caso);
        EmpresaPrueba e(caso == 1 ? Esquema::Vacia : Esquema::Iniciada);
        Conexion& c = e.conexion();
        if (caso == 1) {
            prueba::crear_empresa_antigua(c);
            QVERIFY(actualizar_estructura_empresa(c).completa);
            QVERIFY(actualizar_esquema_inicio(c).completa);
        } else if (caso == 2) {
            if (c.es_mysql()) {
                // as the lists left them: amounts of the base tables, of the update list and of the start-up list
                c.ejecutar(QStringLiteral("ALTER TABLE rel_cob MODIFY monto float(10,2) NOT NULL"));
                c.ejecutar(QStringLiteral("ALTER TABLE lista_precio MODIFY precio float(10,2) NOT NULL DEFAULT '0'"));
                c.ejecutar(QStringLiteral("ALTER TABLE renventa MODIFY total_aduana float(10,2) NOT NULL DEFAULT '0'"));
                c.ejecutar(QStringLiteral("ALTER TABLE log_articulos MODIFY pro_costo float(10,2) NOT NULL DEFAULT '0'"));
                QCOMPARE(columnas_float(c).size(), 4);
            }
            QVERIFY(actualizar_esquema_inicio(c).completa);
        }
        const QStringList quedan = columnas_float(c);
        QVERIFY2(quedan.isEmpty(), qPrintable(quedan.join(u'\n')));
        if (c.es_mysql()) {
            // same decimals as declared, the program's width of amounts
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                       "AND TABLE_NAME = ? AND COLUMN_NAME = ?"),
                     {QStringLiteral("rel_cob"), QStringLiteral("monto")});
            QCOMPARE(rs.campo(0).toString(), QStringLiteral("double(15,2)"));
        }
    }

    // 1,234,567.89 stored in every amount, price, quantity and rate column comes back to the cent,
    // and 9,999,999,999.99 in every column wide enough for it.
    void importes_exactos()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const QList<ColumnaImporte> columnas = columnas_importe(c);
        QVERIFY(columnas.size() > 300);
        // the columns named in the complaint are among them
        auto tiene = [&](const char* t, const char* col) {
            return std::any_of(columnas.begin(), columnas.end(), [&](const ColumnaImporte& x) {
                return x.tabla.compare(QLatin1String(t), Qt::CaseInsensitive) == 0 &&
                       x.columna.compare(QLatin1String(col), Qt::CaseInsensitive) == 0;
            });
        };
        for (const auto& [t, col] : {std::pair{"rel_cob", "monto"}, {"ren_servicios", "monto"}, {"obras", "obr_mon"},
                                     {"poliza", "monto"}, {"encruta", "rut_mon"}, {"rentarifa", "ren_mon"},
                                     {"encventa", "tiva_adi"}, {"fac_aduana", "fa_monto"}, {"renventa", "total_aduana"},
                                     {"lista_precio", "precio"}, {"clientes", "descuento"}, {"consolidado", "exced"},
                                     {"consolidado", "reten"}, {"enccompra", "porc_ret_islr2"}, {"enccompra", "ret_stndo2"}})
            QVERIFY2(tiene(t, col), qPrintable(QStringLiteral("%1.%2").arg(QLatin1String(t), QLatin1String(col))));
        QMap<QString, QStringList> por_tabla, anchas;
        for (const auto& x : columnas) {
            por_tabla[x.tabla] << x.columna;
            if (x.diez_digitos)
                anchas[x.tabla] << x.columna;
        }
        QStringList fallos;
        for (auto it = por_tabla.cbegin(); it != por_tabla.cend(); ++it)
            fallos << guardar_y_leer(c, it.key(), it.value(), 1234567.89);
        for (auto it = anchas.cbegin(); it != anchas.cend(); ++it)
            fallos << guardar_y_leer(c, it.key(), it.value(), 9999999999.99);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(u'\n')));
    }
};

MORVEL_TEST_DB(PruebaColumnasDobles)
#include "prueba_columnas_dobles.moc"
