#include "tests/support/empresa_prueba.h"

#include "core/db/recordset.h"
#include "core/valores.h"
#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "tests/support/morvel_test.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <bit>

namespace morvel::prueba {

namespace {
QAtomicInt contador;

// A complete company is built once (the template) and copied for each test: SQLite copies the
// file (one template per test process), MariaDB re-creates the tables from the template's own
// definitions and copies the rows of the tables that have any (one template per test executable).
struct PlantillaMysql {
    QString base;
    QStringList tablas;      // CREATE TABLE text of each table
    QStringList rutinas;     // CREATE PROCEDURE / FUNCTION text
    QStringList con_filas;   // tables that hold rows
};

// One template per kind of company (Completa, Iniciada).
int indice(Esquema e)
{
    return e == Esquema::Iniciada ? 1 : 0;
}

const std::function<void(Conexion&)>& constructor(Esquema e)
{
    return e == Esquema::Iniciada ? EmpresaPrueba::constructor_iniciada() : EmpresaPrueba::constructor_completa();
}

QString& plantilla_sqlite(Esquema e)
{
    static QString archivo[2];
    return archivo[indice(e)];
}

std::optional<PlantillaMysql>& plantilla_mysql(Esquema e)
{
    static std::optional<PlantillaMysql> p[2];
    return p[indice(e)];
}

const QString& crear_plantilla_sqlite(Esquema e)
{
    QString& archivo = plantilla_sqlite(e);
    if (!archivo.isEmpty())
        return archivo;
    const QString carpeta = QDir(carpeta_temporal()).filePath(QStringLiteral("plantilla-sqlite-%1").arg(indice(e)));
    QDir().mkpath(carpeta);
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("dbempresa.db"));
    {
        Conexion c;
        c.abrir_sqlite(ruta, true);
        constructor(e)(c);
        c.ejecutar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    archivo = ruta;
    return archivo;
}

// The MariaDB template is shared by the processes of one test executable during a run: it is
// named after the executable's build time, and made by the first process that takes its lock.
const PlantillaMysql& crear_plantilla_mysql(Esquema e)
{
    auto& p = plantilla_mysql(e);
    if (p)
        return *p;
    PlantillaMysql nueva;
    const QFileInfo ejecutable(QCoreApplication::applicationFilePath());
    nueva.base = QStringLiteral("pvnplantilla_%1_%2_%3")
                     .arg(ejecutable.baseName().toLower())
                     .arg(ejecutable.lastModified().toMSecsSinceEpoch(), 0, 36)
                     .arg(indice(e));
    const QString lista = nueva.base + QStringLiteral("_lista");  // exists once the template is complete
    ParametrosMysql parametros = servidor_prueba();
    const QString base_sql = identificador(nueva.base, Backend::MySQL);
    Conexion servidor;
    servidor.abrir_mysql(parametros);
    Recordset bloqueo;
    bloqueo.abrir(servidor, QStringLiteral("SELECT GET_LOCK(?, 900)"), {nueva.base});
    bloqueo.cerrar();
    Recordset hecha;
    hecha.abrir(servidor, QStringLiteral("SELECT 1 FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"), {lista});
    const bool existe = !hecha.eof();
    hecha.cerrar();
    parametros.base_datos = nueva.base;
    Conexion c;
    try {
        if (!existe) {
            servidor.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + base_sql);
            servidor.ejecutar(QStringLiteral("CREATE DATABASE ") + base_sql);
            c.abrir_mysql(parametros);
            constructor(e)(c);
            servidor.ejecutar(QStringLiteral("CREATE DATABASE ") + identificador(lista, Backend::MySQL));
        } else {
            c.abrir_mysql(parametros);
        }
    } catch (...) {
        servidor.intentar(QStringLiteral("DO RELEASE_LOCK(?)"), {nueva.base});
        throw;
    }
    servidor.intentar(QStringLiteral("DO RELEASE_LOCK(?)"), {nueva.base});
    QStringList nombres;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                               "AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME"));
    for (; !rs.eof(); rs.siguiente())
        nombres.append(rs.texto(QStringLiteral("TABLE_NAME")));
    for (const QString& t : nombres) {
        const QString t_sql = identificador(t, Backend::MySQL);
        rs.cerrar();
        rs.abrir(c, QStringLiteral("SHOW CREATE TABLE ") + t_sql);
        nueva.tablas.append(rs.campo(1).toString());
        rs.cerrar();
        rs.abrir(c, QStringLiteral("SELECT 1 FROM ") + t_sql + QStringLiteral(" LIMIT 1"));
        if (!rs.eof())
            nueva.con_filas.append(t);
    }
    rs.cerrar();
    rs.abrir(c, QStringLiteral("SELECT ROUTINE_NAME, ROUTINE_TYPE FROM information_schema.ROUTINES "
                               "WHERE ROUTINE_SCHEMA = DATABASE()"));
    QList<QPair<QString, QString>> rutinas;
    for (; !rs.eof(); rs.siguiente())
        rutinas.append({rs.texto(QStringLiteral("ROUTINE_TYPE")), rs.texto(QStringLiteral("ROUTINE_NAME"))});
    for (const auto& r : rutinas) {
        rs.cerrar();
        rs.abrir(c, QStringLiteral("SHOW CREATE ") + r.first + u' ' + identificador(r.second, Backend::MySQL));
        nueva.rutinas.append(rs.campo(2).toString());
    }
    rs.cerrar();
    rs.abrir(c, QStringLiteral("SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE()"));
    QStringList disparadores;
    for (; !rs.eof(); rs.siguiente())
        disparadores.append(rs.texto(QStringLiteral("TRIGGER_NAME")));
    for (const QString& d : disparadores) {
        rs.cerrar();
        rs.abrir(c, QStringLiteral("SHOW CREATE TRIGGER ") + identificador(d, Backend::MySQL));
        nueva.rutinas.append(rs.campo(2).toString());
    }
    rs.cerrar();
    p = nueva;
    return *p;
}

void copiar_plantilla_mysql(Conexion& c, Esquema e)
{
    const PlantillaMysql& p = crear_plantilla_mysql(e);
    const QString origen = identificador(p.base, Backend::MySQL);
    // The copy stands for what the statement lists made: it runs in their mode (the routines keep it).
    ModoListas modo_listas(c);
    c.ejecutar(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    for (const QString& t : p.tablas)
        c.ejecutar(t);
    for (const QString& t : p.con_filas) {
        const QString t_sql = identificador(t, Backend::MySQL);
        c.ejecutar(QStringLiteral("INSERT INTO ") + t_sql + QStringLiteral(" SELECT * FROM ") + origen + u'.' + t_sql);
    }
    for (const QString& r : p.rutinas)
        c.ejecutar(r);
    c.ejecutar(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
}
}  // namespace

std::function<void(Conexion&)>& EmpresaPrueba::constructor_completa()
{
    static std::function<void(Conexion&)> f = [](Conexion& c) { crear_estructura_empresa(c); };
    return f;
}

std::function<void(Conexion&)>& EmpresaPrueba::constructor_iniciada()
{
    static std::function<void(Conexion&)> f = [](Conexion& c) {
        crear_estructura_empresa(c);
        // the first start leaves the steps that come before what they change (B72, B107, B124),
        // so the second sends the start-up list again; from then on a start passes it
        actualizar_esquema_inicio(c);
        actualizar_esquema_inicio(c);
    };
    return f;
}

void limpiar_plantillas()
{
    // the MariaDB templates stay for the other processes of the run; the server goes with the run
    for (Esquema e : {Esquema::Completa, Esquema::Iniciada}) {
        plantilla_mysql(e).reset();
        plantilla_sqlite(e).clear();
    }
}

ParametrosMysql servidor_prueba()
{
    const QString dir = qEnvironmentVariable("MORVEL_TEST_MARIADB_DIR");
    QFile f(dir + QStringLiteral("/conexion"));
    if (dir.isEmpty() || !f.open(QIODevice::ReadOnly))
        throw ErrorBD(QStringLiteral("No hay servidor MariaDB de prueba (MORVEL_TEST_MARIADB_DIR=%1); "
                                     "ejecute las pruebas con ctest").arg(dir));
    ParametrosMysql p;
    p.servidor = QString::fromUtf8(f.readAll()).trimmed();
    p.usuario = QStringLiteral("root");
    return p;
}

bool& EmpresaPrueba::completa_como_iniciada()
{
    static bool si = false;
    return si;
}

EmpresaPrueba::EmpresaPrueba(Esquema esquema) : backend_(prueba::backend())
{
    if (esquema == Esquema::Completa && completa_como_iniciada())
        esquema = Esquema::Iniciada;
    const int n = contador.fetchAndAddRelaxed(1);
    Conexion& c = sesion().conexion;
    c.cerrar();
    if (backend_ == Backend::SQLite) {
        carpeta_ = QDir(carpeta_temporal()).filePath(QStringLiteral("PVN prueba %1").arg(n));
        QDir().mkpath(carpeta_);
        nombre_ = QDir(carpeta_).filePath(QStringLiteral("dbempresa.db"));
        if (esquema != Esquema::Vacia && !QFile::copy(crear_plantilla_sqlite(esquema), nombre_))
            throw ErrorBD(QStringLiteral("No se pudo copiar la empresa de prueba a %1").arg(nombre_));
        c.abrir_sqlite(nombre_, true);
        sesion().cadena_conexion = QStringLiteral("Provider=SQLite;Data Source=") + nombre_;
    } else {
        nombre_ = QStringLiteral("pvnprueba_%1_%2").arg(QCoreApplication::applicationPid()).arg(n);
        ParametrosMysql p = servidor_prueba();
        {
            Conexion servidor;
            servidor.abrir_mysql(p);
            servidor.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + identificador(nombre_, Backend::MySQL));
            servidor.ejecutar(QStringLiteral("CREATE DATABASE ") + identificador(nombre_, Backend::MySQL));
        }
        p.base_datos = nombre_;
        c.abrir_mysql(p);
        sesion().cadena_conexion = QStringLiteral("SERVER=%1;PORT=3306;DATABASE=%2;USER=%3;PASSWORD=; OPTION=3; ")
                                       .arg(p.servidor, nombre_, p.usuario);
    }
    sesion().fijar(backend_);
    if (esquema != Esquema::Vacia && backend_ == Backend::MySQL)
        copiar_plantilla_mysql(c, esquema);
}

EmpresaPrueba::~EmpresaPrueba()
{
    sesion().conexion.cerrar();
    sesion().conexion2.cerrar();
    if (backend_ == Backend::SQLite) {
        QDir(carpeta_).removeRecursively();
    } else {
        try {
            Conexion servidor;
            servidor.abrir_mysql(servidor_prueba());
            servidor.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + identificador(nombre_, Backend::MySQL));
        } catch (const ErrorBD&) {
        }
    }
}

Conexion& EmpresaPrueba::conexion()
{
    return sesion().conexion;
}

void EmpresaPrueba::abrir_otra(Conexion& otra) const
{
    if (backend_ == Backend::SQLite) {
        otra.abrir_sqlite(nombre_);
    } else {
        ParametrosMysql p = servidor_prueba();
        p.base_datos = nombre_;
        otra.abrir_mysql(p);
    }
}

void crear_disparador_falla(Conexion& c, const QString& nombre, const QString& evento, const QString& tabla,
                            const QString& condicion)
{
    if (c.es_sqlite()) {
        c.ejecutar(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 %4BEGIN SELECT RAISE(ABORT, 'falla inyectada'); END")
                       .arg(nombre, evento, tabla, condicion.isEmpty() ? QString() : QStringLiteral("WHEN ") + condicion + QLatin1Char(' ')));
        return;
    }
    const QString senal = QStringLiteral("SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla inyectada'");
    c.ejecutar(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4")
                   .arg(nombre, evento, tabla,
                        condicion.isEmpty() ? senal : QStringLiteral("BEGIN IF ") + condicion + QStringLiteral(" THEN ") + senal +
                                                          QStringLiteral("; END IF; END")));
}

void crear_lectura_fallida(Conexion& c, const QString& tabla, const QString& condicion)
{
    const QString filas = tabla + QStringLiteral("_filas");
    if (c.es_sqlite()) {
        c.ejecutar(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(tabla, filas));
        // the smallest integer's absolute value overflows, at the row where the condition holds
        c.ejecutar(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2 WHERE abs(-9223372036854775807 - CASE WHEN %3 THEN 1 ELSE 0 END) > 0")
                       .arg(tabla, filas, condicion));
        return;
    }
    c.ejecutar(QStringLiteral("RENAME TABLE %1 TO %2").arg(tabla, filas));
    // a subquery of two rows, at the rows where the condition holds (it reads them: evaluated there)
    c.ejecutar(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2 WHERE COALESCE((SELECT 1 FROM DUAL WHERE %3 UNION ALL "
                              "SELECT 2 FROM DUAL WHERE %3), 0) >= 0")
                   .arg(tabla, filas, condicion));
}

QString texto_lectura_fallida(const Conexion& c)
{
    return c.es_sqlite() ? QStringLiteral("integer overflow") : QStringLiteral("more than 1 row");
}

namespace {

QString bits_de(const QVariant& v) { return QString::number(std::bit_cast<quint64>(v.toDouble()), 16); }

}  // namespace

QStringList lineas_movimiento_vigentes(const QString& documento) {
    const QString vigentes = QStringLiteral(
        "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
        "WHERE (e.mi_status IS NULL OR e.mi_status <> 'ANULADO')");
    QStringList r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT e.%1, d.mid_id - (SELECT MIN(d.mid_id) %2), d.mid_cod_art, d.mid_cantidad, "
                            "d.mid_precio, d.mid_precio_prom %2 ORDER BY d.mid_id")
                 .arg(documento, vigentes));
    for (; !rs.eof(); rs.siguiente())
        r << QStringList{a_texto(rs.campo(0)), a_texto(rs.campo(1)), a_texto(rs.campo(2)), bits_de(rs.campo(3)), bits_de(rs.campo(4)),
                         bits_de(rs.campo(5))}
                 .join(u'|');
    return r;
}

QStringList existencias_articulos() {
    QStringList r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, existencia, pro_costo FROM articulos ORDER BY codigo"));
    for (; !rs.eof(); rs.siguiente()) r << QStringList{a_texto(rs.campo(0)), bits_de(rs.campo(1)), bits_de(rs.campo(2))}.join(u'|');
    return r;
}

}  // namespace morvel::prueba
