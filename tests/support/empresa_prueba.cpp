#include "tests/support/empresa_prueba.h"

#include "core/sesion.h"
#include "tests/support/morvel_test.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace morvel::prueba {

namespace {
QAtomicInt contador;
}

std::function<void(Conexion&)>& EmpresaPrueba::constructor_completa()
{
    static std::function<void(Conexion&)> f;
    return f;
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

EmpresaPrueba::EmpresaPrueba(Esquema esquema) : backend_(prueba::backend())
{
    const int n = contador.fetchAndAddRelaxed(1);
    Conexion& c = sesion().conexion;
    c.cerrar();
    if (backend_ == Backend::SQLite) {
        carpeta_ = QDir(carpeta_temporal()).filePath(QStringLiteral("PVN prueba %1").arg(n));
        QDir().mkpath(carpeta_);
        nombre_ = QDir(carpeta_).filePath(QStringLiteral("dbempresa.db"));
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
    if (esquema == Esquema::Completa) {
        if (!constructor_completa())
            throw ErrorBD(QStringLiteral("La creación de empresas completas no está disponible en estas pruebas"));
        constructor_completa()(c);
    }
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

}  // namespace morvel::prueba
