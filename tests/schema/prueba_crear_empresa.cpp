// Company creation on both back ends: the structure and default rows of a new company, the
// default user's password, and what a failed creation leaves behind.
#include "core/db/empresas.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/rutinas/tasa_iva_fecha.h"
#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "schema/analisis_mysql.h"
#include "schema/columnas_ampliadas.h"
#include "schema/crear_empresa.h"
#include "schema/listas.h"
#include "tests/support/morvel_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <sodium.h>

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct ColumnaCatalogo {
    QString nombre;
    mysql::ClaseTipo clase = mysql::ClaseTipo::Otro;
    int largo = 0;  // char and varchar only
    bool no_nulo = false;
    QString defecto;  // normalised; empty when none or NULL
    bool operator==(const ColumnaCatalogo&) const = default;
};

struct Indice {
    QString nombre;
    QStringList columnas;
    bool unico = false;
    bool operator<(const Indice& o) const { return nombre < o.nombre; }
    bool operator==(const Indice&) const = default;
};

struct Catalogo {
    QMap<QString, QList<ColumnaCatalogo>> columnas;  // table in lower case
    QMap<QString, QList<Indice>> indices;            // named indexes that are not the primary key
    QMap<QString, QStringList> claves;               // "cols>table(cols) actions", sorted
};

QString texto_defecto(const QVariant& v)
{
    if (v.isNull())
        return {};
    QString s = v.toString().trimmed();
    if (s.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return {};
    if (s.size() >= 2 && s.startsWith(u'\'') && s.endsWith(u'\''))
        s = s.mid(1, s.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    bool numero = false;
    const double d = s.toDouble(&numero);
    return numero ? QString::number(d) : s;
}

ColumnaCatalogo columna_de_tipo(const QString& nombre, const QString& tipo, bool no_nulo, const QVariant& defecto)
{
    ColumnaCatalogo c;
    c.nombre = nombre;
    const QString t = tipo.toLower();
    const qsizetype abre = t.indexOf(u'(');
    const QString base = abre < 0 ? t : t.left(abre);
    c.clase = mysql::clase_tipo(base);
    if (base == QLatin1String("varchar") || base == QLatin1String("char"))
        c.largo = abre < 0 ? 0 : t.mid(abre + 1).chopped(1).toInt();
    c.no_nulo = no_nulo;
    c.defecto = texto_defecto(defecto);
    return c;
}

Catalogo catalogo(Conexion& c)
{
    Catalogo cat;
    Recordset rs;
    if (c.es_mysql()) {
        rs.abrir(c, QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, IS_NULLABLE, "
                                   "COLUMN_DEFAULT FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                   "ORDER BY TABLE_NAME, ORDINAL_POSITION"));
        for (; !rs.eof(); rs.siguiente()) {
            const QString tipo = rs.texto(QStringLiteral("DATA_TYPE"));
            auto col = columna_de_tipo(rs.texto(QStringLiteral("COLUMN_NAME")),
                                       tipo + (rs.nulo(QStringLiteral("CHARACTER_MAXIMUM_LENGTH"))
                                                   ? QString()
                                                   : QStringLiteral("(%1)").arg(rs.entero(QStringLiteral("CHARACTER_MAXIMUM_LENGTH")))),
                                       rs.texto(QStringLiteral("IS_NULLABLE")) == QLatin1String("NO"),
                                       rs.campo(QStringLiteral("COLUMN_DEFAULT")));
            cat.columnas[rs.texto(QStringLiteral("TABLE_NAME")).toLower()].append(col);
        }
        rs.cerrar();
        rs.abrir(c, QStringLiteral("SELECT TABLE_NAME, INDEX_NAME, NON_UNIQUE, COLUMN_NAME FROM information_schema.STATISTICS "
                                   "WHERE TABLE_SCHEMA = DATABASE() AND INDEX_NAME <> 'PRIMARY' "
                                   "ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"));
        for (; !rs.eof(); rs.siguiente()) {
            auto& lista = cat.indices[rs.texto(QStringLiteral("TABLE_NAME")).toLower()];
            const QString nombre = rs.texto(QStringLiteral("INDEX_NAME")).toLower();
            if (lista.isEmpty() || lista.last().nombre != nombre)
                lista.append(Indice{nombre, {}, rs.entero(QStringLiteral("NON_UNIQUE")) == 0});
            lista.last().columnas.append(rs.texto(QStringLiteral("COLUMN_NAME")).toLower());
        }
        rs.cerrar();
        rs.abrir(c, QStringLiteral(
                        "SELECT k.TABLE_NAME, k.CONSTRAINT_NAME, GROUP_CONCAT(k.COLUMN_NAME ORDER BY k.ORDINAL_POSITION) AS cols, "
                        "k.REFERENCED_TABLE_NAME AS ref, GROUP_CONCAT(k.REFERENCED_COLUMN_NAME ORDER BY k.ORDINAL_POSITION) AS refcols, "
                        "r.UPDATE_RULE, r.DELETE_RULE FROM information_schema.KEY_COLUMN_USAGE k "
                        "JOIN information_schema.REFERENTIAL_CONSTRAINTS r ON r.CONSTRAINT_SCHEMA = k.CONSTRAINT_SCHEMA "
                        "AND r.CONSTRAINT_NAME = k.CONSTRAINT_NAME AND r.TABLE_NAME = k.TABLE_NAME "
                        "WHERE k.TABLE_SCHEMA = DATABASE() AND k.REFERENCED_TABLE_NAME IS NOT NULL "
                        "GROUP BY k.TABLE_NAME, k.CONSTRAINT_NAME, k.REFERENCED_TABLE_NAME, r.UPDATE_RULE, r.DELETE_RULE"));
        for (; !rs.eof(); rs.siguiente()) {
            auto regla = [](const QString& r) { return r == QLatin1String("RESTRICT") ? QStringLiteral("NO ACTION") : r; };
            cat.claves[rs.texto(QStringLiteral("TABLE_NAME")).toLower()].append(
                QStringLiteral("%1>%2(%3) %4/%5")
                    .arg(rs.texto(QStringLiteral("cols")).toLower(), rs.texto(QStringLiteral("ref")).toLower(),
                         rs.texto(QStringLiteral("refcols")).toLower(), regla(rs.texto(QStringLiteral("UPDATE_RULE"))),
                         regla(rs.texto(QStringLiteral("DELETE_RULE")))));
        }
    } else {
        QStringList tablas;
        rs.abrir(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
        for (; !rs.eof(); rs.siguiente())
            tablas.append(rs.texto(QStringLiteral("name")));
        rs.cerrar();
        for (const QString& t : tablas) {
            auto& cols = cat.columnas[t.toLower()];
            rs.abrir(c, QStringLiteral("SELECT name, type, \"notnull\", pk, dflt_value FROM pragma_table_info(?)"), {t});
            for (; !rs.eof(); rs.siguiente())
                cols.append(columna_de_tipo(rs.texto(QStringLiteral("name")), rs.texto(QStringLiteral("type")),
                                            rs.entero(QStringLiteral("notnull")) != 0 || rs.entero(QStringLiteral("pk")) != 0,
                                            rs.campo(QStringLiteral("dflt_value"))));
            rs.cerrar();
            rs.abrir(c, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?) WHERE origin = 'c'"), {t});
            QList<Indice> indices;
            for (; !rs.eof(); rs.siguiente()) {
                QString nombre = rs.texto(QStringLiteral("name")).toLower();
                nombre = nombre.mid(nombre.indexOf(QLatin1String("__")) + 2);
                indices.append(Indice{nombre, {}, rs.entero(QStringLiteral("unique")) != 0});
            }
            rs.cerrar();
            for (auto& ind : indices) {
                rs.abrir(c, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"),
                         {t.toLower() + QLatin1String("__") + ind.nombre});
                for (; !rs.eof(); rs.siguiente())
                    ind.columnas.append(rs.texto(QStringLiteral("name")).toLower());
                rs.cerrar();
            }
            std::sort(indices.begin(), indices.end());
            if (!indices.isEmpty())
                cat.indices[t.toLower()] = indices;
            rs.abrir(c, QStringLiteral("SELECT id, \"table\", \"from\", \"to\", on_update, on_delete FROM pragma_foreign_key_list(?) "
                                       "ORDER BY id, seq"), {t});
            QMap<int, QStringList> desde, hacia;
            QMap<int, QString> destino;
            for (; !rs.eof(); rs.siguiente()) {
                const int id = rs.entero(QStringLiteral("id"));
                desde[id].append(rs.texto(QStringLiteral("from")).toLower());
                hacia[id].append(rs.texto(QStringLiteral("to")).toLower());
                // RESTRICT as the server reports it (it treats both the same)
                auto regla = [](const QString& r) { return r == QLatin1String("RESTRICT") ? QStringLiteral("NO ACTION") : r; };
                destino[id] = QStringLiteral("%1 %2/%3").arg(rs.texto(QStringLiteral("table")).toLower(),
                                                              regla(rs.texto(QStringLiteral("on_update"))),
                                                              regla(rs.texto(QStringLiteral("on_delete"))));
            }
            rs.cerrar();
            for (auto it = destino.cbegin(); it != destino.cend(); ++it) {
                const QString tabla_ref = it.value().section(u' ', 0, 0);
                cat.claves[t.toLower()].append(QStringLiteral("%1>%2(%3) %4")
                                                   .arg(desde[it.key()].join(u','), tabla_ref, hacia[it.key()].join(u','),
                                                        it.value().section(u' ', 1)));
            }
        }
    }
    for (auto& lista : cat.indices)
        std::sort(lista.begin(), lista.end());
    for (auto& lista : cat.claves)
        lista.sort();
    return cat;
}

QString valor(Conexion& c, const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(c, sql, valores);
    return rs.eof() ? QString() : rs.campo(0).toString();
}

bool verifica(const QString& hash, const QString& clave)
{
    const QByteArray h = hash.toLatin1();
    const QByteArray k = clave.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), k.constData(), static_cast<unsigned long long>(k.size())) == 0;
}

// A unique database or folder name of this test process.
QString nombre_unico(const char* base)
{
    static int n = 0;
    return QStringLiteral("%1%2x%3").arg(QLatin1String(base)).arg(QCoreApplication::applicationPid()).arg(++n);
}

bool existe_base(const QString& nombre)
{
    Conexion servidor;
    servidor.abrir_mysql(servidor_prueba());
    return !valor(servidor, QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"),
                  {nombre.toLower()})
                .isEmpty();
}

void borrar_base(const QString& nombre)
{
    Conexion servidor;
    servidor.abrir_mysql(servidor_prueba());
    servidor.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + identificador(nombre, Backend::MySQL));
}

// Creates a company by the program's own path for the back end of the run; gives a connection on it.
void crear_y_abrir(const QString& nombre, Conexion& c, const AvanceCreacion& avance = {})
{
    if (es_mariadb()) {
        sesion().conexion.abrir_mysql(servidor_prueba());
        try {
            crear_base_datos_empresa(nombre, avance);
        } catch (...) {
            sesion().conexion.cerrar();
            throw;
        }
        QVERIFY(!sesion().conexion2.abierta());
        QVERIFY(sesion().conexion.abierta());
        sesion().conexion.cerrar();
        ParametrosMysql p = servidor_prueba();
        p.base_datos = nombre;
        c.abrir_mysql(p);
    } else {
        c.abrir_sqlite(crear_empresa_sqlite(nombre, avance));
    }
}

void quitar(const QString& nombre)
{
    if (es_mariadb())
        borrar_base(nombre);
    else
        QDir(ruta_en_datos(nombre)).removeRecursively();
}

}  // namespace

class PruebaCrearEmpresa : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }

    // Every table and column of the base list, with the widened columns, and the default rows.
    void empresa_nueva()
    {
        const QString nombre = nombre_unico(es_mariadb() ? "PVNNUEVA" : "PVN NUEVA");
        Conexion c;
        QStringList avance;
        crear_y_abrir(nombre, c, [&](const QString& l, int h, int) {
            if (h == 0)
                avance.append(l);
        });
        QCOMPARE(avance, (QStringList{"T", "K", "D", "A"}));
        const Catalogo cat = catalogo(c);
        // the structure update list adds tables and columns after the base list and changes a few
        // of its columns: every base column is there, the widened ones with their width
        QVERIFY(cat.columnas.size() > 134);
        for (const auto& s : lista_tablas_base()) {
            QString error;
            const auto tabla = mysql::leer_create_table(mysql::leer_tokens(s.sql), &error);
            QVERIFY(tabla);
            const auto& cols = cat.columnas.value(tabla->nombre.toLower());
            QVERIFY2(cols.size() >= tabla->columnas.size(), qPrintable(s.etiqueta));
            for (const auto& esperada : tabla->columnas) {
                const auto col = std::find_if(cols.begin(), cols.end(), [&](const auto& c) { return c.nombre == esperada.nombre; });
                QVERIFY2(col != cols.end(), qPrintable(s.etiqueta + u' ' + esperada.nombre));
                const auto* a = buscar_columna_ampliada(tabla->nombre, esperada.nombre);
                // (a listed column of another type, such as encventa.codven, takes the listed one)
                const QString tipo = a ? QString::fromLatin1(a->definicion).section(u'(', 0, 0).section(u' ', 0, 0).toLower() : esperada.tipo;
                QVERIFY2(col->clase == mysql::clase_tipo(tipo), qPrintable(s.etiqueta + u' ' + esperada.nombre));
                if (a && col->clase == mysql::ClaseTipo::Texto)
                    QCOMPARE(col->largo, QString::fromLatin1(a->definicion).section(u'(', 1).section(u')', 0, 0).toInt());
            }
        }
        // the default rows
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM empresa")), QStringLiteral("1"));
        QCOMPARE(valor(c, QStringLiteral("SELECT rif FROM empresa")), QStringLiteral("J000000000"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM cy_correlativos")), QStringLiteral("1"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM tipo_doc")), QStringLiteral("10"));
        QCOMPARE(valor(c, QStringLiteral("SELECT td_desc FROM tipo_doc WHERE td_tipo = 'NR'")), QStringLiteral("Nota de Recepción"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM trab_conceptos")), QStringLiteral("89"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM trab_conceptos WHERE islr = 0 AND "
                                         "(id_concepto_nomina BETWEEN 1 AND 72 OR id_concepto_nomina BETWEEN 110 AND 126)")),
                 QStringLiteral("89"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(DISTINCT id_concepto_nomina) FROM trab_conceptos")), QStringLiteral("89"));
        QCOMPARE(valor(c, QStringLiteral("SELECT CONCAT(descripcion, '|', formula) FROM trab_conceptos WHERE id_concepto = 'PNO_TSI'")),
                 QStringLiteral("SUELDO SEMANAL|PNO_TDL*TSUELDODIA"));
        QCOMPARE(valor(c, QStringLiteral("SELECT CONCAT(descripcion, '|', formula) FROM trab_conceptos WHERE id_concepto = 'PND_TSI'")),
                 QStringLiteral("SUELDO QUINCENAL|PND_TDL*TSUELDODIA"));
        QCOMPARE(valor(c, QStringLiteral("SELECT periodica FROM trab_tipo_nomina WHERE id_tipo_nomina = 4")), QStringLiteral("-1"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM ciudad INNER JOIN estado ON ciu_edo = est_id")), QStringLiteral("24"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias WHERE id_banco = 1 AND caja = -1")),
                 QStringLiteral("4"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM parentesco")), QStringLiteral("23"));
        QCOMPARE(valor(c, QStringLiteral("SELECT HOUR(entrada1) FROM trab_turno_renglon WHERE id_dia = 2")), QStringLiteral("7"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM pro_usuario WHERE tipo = 'V' AND codigo = '000000000'")),
                 QStringLiteral("9"));
        // the next automatic bank number is 7
        c.ejecutar(QStringLiteral("INSERT INTO bancos (descripcion) VALUES ('OTRO')"));
        QCOMPARE(valor(c, QStringLiteral("SELECT MAX(id_banco) FROM bancos")), QStringLiteral("7"));
        // the keys hold: a city of a missing state is refused, grants keep their user
        QVERIFY(!c.intentar(QStringLiteral("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES (99, 'X', 99)")));
        QVERIFY(!c.intentar(QStringLiteral("DELETE FROM vendedores")));
        // the default user: login CONTABLE, the initial password stored as a salted hash
        const QString hash = valor(c, QStringLiteral("SELECT id_password FROM vendedores WHERE id_login = 'CONTABLE'"));
        QVERIFY(hash.startsWith(QLatin1String("$argon2")));
        QVERIFY(verifica(hash, QStringLiteral("R4MPLOT9")));
        QVERIFY(!verifica(hash, QStringLiteral("r4mplot9")));
        QCOMPARE(valor(c, QStringLiteral("SELECT activo FROM vendedores")), QStringLiteral("-1"));
        QVERIFY(valor(c, QStringLiteral("SELECT id_clave FROM vendedores")).isEmpty());
        c.cerrar();
        quitar(nombre);
    }

    // The first day of a new company, after its first start: the only user holds every menu code
    // (those the lists add after its first rights too) with every right, and may move stock; the
    // IVA rates in force start on 01/09/2018 whatever the day of the creation, the lists' 2009
    // rates ending the day before, so that last month's documents are taxed as they were.
    void primer_dia_de_la_empresa()
    {
        const QDate dia(2027, 1, 2);
        fijar_reloj(QDateTime(dia, QTime(9, 30)));
        const QString nombre = nombre_unico(es_mariadb() ? "PVNPRIMER" : "PVN PRIMER");
        Conexion c;
        crear_y_abrir(nombre, c);
        const ResultadoLista inicio = actualizar_esquema_inicio(c);
        fijar_reloj(std::nullopt);
        QVERIFY(!inicio.conexion_perdida);
        QVERIFY(valor(c, QStringLiteral("SELECT COUNT(*) FROM menu WHERE codigo IN ('03.015', '03.016', '04.019', '03.013.019')")) ==
                QStringLiteral("4"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM menu m WHERE NOT EXISTS (SELECT 1 FROM permisologia p WHERE "
                                         "p.men_id = m.codigo AND p.tipo = 'V' AND p.codigo = '000000000' AND p.lectura = 0 AND "
                                         "p.incluir = -1 AND p.modificar = -1 AND p.eliminar = -1)")),
                 QStringLiteral("0"));
        for (const char* menu : {"05.001", "04.001", "03.016", "04.009", "02.001"}) {
            for (int clase : {1, 2, 3})
                QVERIFY2(tiene_permiso_accion(c, QStringLiteral("V;000000000"), QString::fromLatin1(menu), clase) != 0, menu);
            QVERIFY2(tiene_permiso_accion(c, QStringLiteral("V;000000000"), QString::fromLatin1(menu), 0) == 0, menu);
        }
        QVERIFY(tiene_permiso_accion(c, QStringLiteral("V;000000000"), QStringLiteral("05.001"), 4) != 0);  // stock movements
        QStringList tasas;
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT Tipoiva, fechad, fechah, valor FROM iva ORDER BY Tipoiva, fechad"));
        for (; !rs.eof(); rs.siguiente())
            tasas << QStringLiteral("%1 %2 %3 %4")
                         .arg(rs.texto(QStringLiteral("Tipoiva")), rs.fecha(QStringLiteral("fechad")).toString(Qt::ISODate),
                              rs.campo(QStringLiteral("fechah")).isNull() ? QStringLiteral("-")
                                                                           : rs.fecha(QStringLiteral("fechah")).toString(Qt::ISODate))
                         .arg(rs.doble(QStringLiteral("valor")));
        rs.cerrar();
        QCOMPARE(tasas, (QStringList{"A 2009-03-14 2018-08-31 12", "A 2018-09-01 - 16", "B 2018-09-01 - 8",
                                     "C 2009-03-14 2018-08-31 27", "C 2018-09-01 - 31"}));
        // the rate a document takes at its date
        const struct {
            const char* letra;
            QDate fecha;
            double tasa;
        } vigentes[] = {{"A", QDate(2026, 12, 31), 16}, {"B", QDate(2026, 12, 31), 8}, {"C", QDate(2026, 12, 31), 31},
                        {"A", QDate(2018, 9, 1), 16},   {"B", QDate(2018, 9, 1), 8},   {"A", QDate(2018, 8, 31), 12},
                        {"C", QDate(2018, 8, 31), 27},  {"A", dia, 16}};
        for (const auto& v : vigentes)
            QCOMPARE(valor(c, consulta_porcentaje_iva(), {QString::fromLatin1(v.letra), v.fecha}).toDouble(), v.tasa);
        QCOMPARE(valor(c, consulta_porcentaje_iva(), {QStringLiteral("B"), QDate(2018, 8, 31)}), QString());
        c.cerrar();
        quitar(nombre);
    }

    // The codes a new company's single user lacks are given to it, and only those: a right revoked
    // before stays revoked, and in a company with several users an administrator grants them.
    void codigos_nuevos_solo_al_usuario_unico()
    {
        const QString nombre = nombre_unico(es_mariadb() ? "PVNVARIOS" : "PVN VARIOS");
        Conexion c;
        crear_y_abrir(nombre, c);
        c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = '05.001'"));
        const QSet<QString> antes = codigos_menu(c);
        c.ejecutar(QStringLiteral("INSERT INTO menu (codigo, descripcion, principal) VALUES ('99.001', 'Nuevo', 0)"));
        conceder_codigos_usuario_unico(c, antes);
        const auto concedidos = [&](const char* menu) {
            return valor(c, QStringLiteral("SELECT COUNT(*) FROM permisologia WHERE men_id = ?"), {QString::fromLatin1(menu)});
        };
        QCOMPARE(concedidos("99.001"), QStringLiteral("1"));
        QCOMPARE(concedidos("05.001"), QStringLiteral("0"));
        c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = '99.001'"));
        c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login, activo) VALUES "
                                  "('V', '111', 'OTRO', 'OTRO', -1)"));
        conceder_codigos_usuario_unico(c, antes);
        QCOMPARE(concedidos("99.001"), QStringLiteral("0"));
        c.cerrar();
        quitar(nombre);
    }

    void clave_inicial_es_un_ajuste()
    {
        fijar_clave_inicial_empresa(QStringLiteral("Otra-Clave.1"));
        const QString nombre = nombre_unico(es_mariadb() ? "PVNCLAVE" : "PVN CLAVE");
        Conexion c;
        crear_y_abrir(nombre, c);
        const QString hash = valor(c, QStringLiteral("SELECT id_password FROM vendedores"));
        QVERIFY(verifica(hash, QStringLiteral("Otra-Clave.1")));
        QVERIFY(!verifica(hash, QStringLiteral("R4MPLOT9")));
        borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("CrearEmpresa"), QStringLiteral("ClaveInicial"));
        QCOMPARE(clave_inicial_empresa(), QStringLiteral("R4MPLOT9"));
        c.cerrar();
        quitar(nombre);
    }

    // A name that exists fails with the program's message ("ya existe") and leaves the existing
    // company as it was.
    void nombre_existente()
    {
        const QString nombre = nombre_unico(es_mariadb() ? "PVNDOBLE" : "PVN DOBLE");
        Conexion c;
        crear_y_abrir(nombre, c);
        c.ejecutar(QStringLiteral("UPDATE empresa SET razonsocial = 'LA PRIMERA'"));
        c.cerrar();
        try {
            Conexion otra;
            crear_y_abrir(nombre, otra);
            QFAIL("la creación debía fallar");
        } catch (const ErrorBD& e) {
            QVERIFY2(e.mensaje().contains(QLatin1String("ya existe"), Qt::CaseInsensitive), qPrintable(e.mensaje()));
        }
        sesion().conexion.cerrar();
        if (es_mariadb()) {
            ParametrosMysql p = servidor_prueba();
            p.base_datos = nombre;
            c.abrir_mysql(p);
        } else {
            c.abrir_sqlite(QDir(ruta_en_datos(nombre)).filePath(QStringLiteral("dbempresa.db")));
        }
        QCOMPARE(valor(c, QStringLiteral("SELECT razonsocial FROM empresa")), QStringLiteral("LA PRIMERA"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM vendedores")), QStringLiteral("1"));
        c.cerrar();
        quitar(nombre);
    }

    // A connection lost during the structure update fails the creation instead of reporting an
    // unfinished company as made.
    void conexion_perdida_en_la_actualizacion()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        auto perder = [&](const QString& l, int h, int) {
            if (l == QLatin1String("A") && h == 5)
                c.cerrar();
        };
        QVERIFY_THROWS_EXCEPTION(ErrorBD, crear_estructura_empresa(c, perder));
    }

    // A failure in the middle of the lists leaves no company behind.
    void falla_a_mitad()
    {
        const QString nombre = nombre_unico(es_mariadb() ? "PVNROTA" : "PVN ROTA");
        auto fallar = [](const QString& l, int h, int) {
            if (l == QLatin1String("D") && h == 12)
                throw ErrorBD(QStringLiteral("falla simulada"));
        };
        Conexion c;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, crear_y_abrir(nombre, c, fallar));
        if (es_mariadb()) {
            QVERIFY(!existe_base(nombre));
        } else {
            QVERIFY(!QFileInfo::exists(ruta_en_datos(nombre)));
            QVERIFY(!listar_empresas(QStringLiteral("PVNA")).contains(nombre));
            // a folder that was there before stays, without the half-made database
            const QString carpeta = ruta_en_datos(nombre);
            QVERIFY(QDir().mkpath(carpeta));
            QFile otro(QDir(carpeta).filePath(QStringLiteral("nota.txt")));
            QVERIFY(otro.open(QIODevice::WriteOnly));
            otro.close();
            QVERIFY_THROWS_EXCEPTION(ErrorBD, crear_y_abrir(nombre, c, fallar));
            QVERIFY(QFileInfo::exists(otro.fileName()));
            QCOMPARE(QDir(carpeta).entryList(QDir::Files), QStringList{QStringLiteral("nota.txt")});
            QDir(carpeta).removeRecursively();
        }
    }

    // The length of a database name is the server's to refuse: a 64-character name makes its
    // database, one of 65 is refused by the server itself at the first step and nothing is made.
    void nombre_largo_en_el_servidor_data()
    {
        QTest::addColumn<int>("largo");
        QTest::addColumn<bool>("creada");
        QTest::newRow("64") << 64 << true;
        QTest::newRow("65") << 65 << false;
    }

    void nombre_largo_en_el_servidor()
    {
        if (!es_mariadb())
            QSKIP("solo con un servidor");
        QFETCH(int, largo);
        QFETCH(bool, creada);
        const QString base = nombre_unico("PVNL");
        const QString nombre = base + QString(largo - base.size(), u'x');
        // the lists stop at their first table: what is asked is whether the server made the database
        bool hecha = false;
        auto parar = [&](const QString& l, int, int) {
            if (l == QLatin1String("T")) {
                hecha = existe_base(nombre);
                throw ErrorBD(QStringLiteral("alto de la prueba"));
            }
        };
        sesion().conexion.abrir_mysql(servidor_prueba());
        QString mensaje;
        try {
            crear_base_datos_empresa(nombre, parar);
        } catch (const ErrorBD& e) {
            mensaje = e.mensaje();
        }
        sesion().conexion.cerrar();
        QVERIFY2(!mensaje.contains(QLatin1String("60 caracteres")), qPrintable(mensaje));
        QCOMPARE(mensaje == QLatin1String("alto de la prueba"), creada);
        QVERIFY(!mensaje.isEmpty());
        QCOMPARE(hecha, creada);
        QVERIFY(!existe_base(nombre));
    }

    void nombres_no_validos_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("punto y coma") << QStringLiteral("PVNA;DROP");
        QTest::newRow("comilla invertida") << QStringLiteral("PVNA`B");
        QTest::newRow("barra") << QStringLiteral("PVNA/B");
        QTest::newRow("punto") << QStringLiteral("PVNA.B");
        QTest::newRow("vacío") << QString();
    }

    void nombres_no_validos()
    {
        QFETCH(QString, nombre);
        QString mensaje;
        QVERIFY(!nombre_empresa_valido(nombre, &mensaje));
        QVERIFY(!mensaje.isEmpty());
        if (es_mariadb()) {
            sesion().conexion.abrir_mysql(servidor_prueba());
            const auto bases = [] {
                QSet<QString> r;
                Recordset rs;
                rs.abrir(sesion().conexion, QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA"));
                for (; !rs.eof(); rs.siguiente()) r.insert(rs.campo(0).toString().toLower());
                return r;
            };
            const QSet<QString> antes = bases();
            // refused by the program, in its own words, before the server is asked
            QString rechazo;
            try {
                crear_base_datos_empresa(nombre);
            } catch (const ErrorBD& e) {
                rechazo = e.mensaje();
            }
            QCOMPARE(rechazo, mensaje);
            // Other tests make their own databases on the server meanwhile: a database this creation
            // made would bear the name or one of its parts around the refused characters.
            QStringList propias = nombre.toLower().split(QRegularExpression(QStringLiteral("[;`/.]")), Qt::SkipEmptyParts);
            if (!nombre.isEmpty()) propias << nombre.toLower();
            for (const QString& b : bases() - antes) QVERIFY2(!propias.contains(b), qPrintable(b));
            sesion().conexion.cerrar();
        }
        QVERIFY(nombre_empresa_valido(QStringLiteral("Ñandú_2024-$")));
    }
};

// The two back ends build the same company: tables, columns, indexes and foreign keys.
class PruebaCatalogoEmpresas : public QObject {
    Q_OBJECT
private slots:
    void mismos_catalogos()
    {
        EmpresaPrueba e(Esquema::Completa);
        Catalogo mariadb = catalogo(e.conexion());
        Conexion sqlite;
        sqlite.abrir_sqlite(QDir(carpeta_temporal()).filePath(QStringLiteral("comparar.db")), true);
        crear_estructura_empresa(sqlite);
        Catalogo lite = catalogo(sqlite);
        // (the indexes the program adds for SQLite's planner alone, and those the server keeps where
        // SQLite has a wider one)
        for (const IndiceAgregado& i : indices_agregados()) {
            Catalogo& de = i.solo_sqlite ? lite : mariadb;
            const auto t = de.indices.find(QString::fromLatin1(i.tabla));
            if ((i.solo_sqlite || i.solo_servidor) && t != de.indices.end())
                t->removeIf([&](const auto& x) { return x.nombre == QLatin1String(i.nombre); });
        }
        QCOMPARE(lite.columnas.keys(), mariadb.columnas.keys());
        // columns by name: SQLite adds a column at the end where MariaDB places it AFTER another
        const auto por_nombre = [](QList<ColumnaCatalogo> l) {
            std::sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.nombre.toLower() < b.nombre.toLower(); });
            return l;
        };
        for (auto it = mariadb.columnas.cbegin(); it != mariadb.columnas.cend(); ++it) {
            const auto otras = por_nombre(lite.columnas.value(it.key()));
            const auto mias = por_nombre(it.value());
            QCOMPARE(otras.size(), mias.size());
            for (int i = 0; i < otras.size(); ++i) {
                const auto& m = mias[i];
                const auto& s = otras[i];
                const QString donde = it.key() + u'.' + m.nombre;
                QVERIFY2(s.nombre == m.nombre && s.clase == m.clase && s.largo == m.largo && s.no_nulo == m.no_nulo,
                         qPrintable(donde));
                if (!m.defecto.isEmpty())  // the server's own default; SQLite may add the implicit one
                    QVERIFY2(s.defecto == m.defecto, qPrintable(donde + u' ' + s.defecto + u'/' + m.defecto));
            }
        }
        QCOMPARE(lite.indices.keys(), mariadb.indices.keys());
        for (auto it = mariadb.indices.cbegin(); it != mariadb.indices.cend(); ++it) {
            const auto& otros = lite.indices.value(it.key());
            QCOMPARE(otros.size(), it.value().size());
            for (int i = 0; i < otros.size(); ++i)
                QVERIFY2(otros[i] == it.value()[i], qPrintable(it.key() + u'.' + it.value()[i].nombre));
        }
        QCOMPARE(lite.claves, mariadb.claves);
    }
};

MORVEL_TEST_DB(PruebaCrearEmpresa)
MORVEL_TEST_MARIADB(PruebaCatalogoEmpresas)

#include "prueba_crear_empresa.moc"
