// Support of the business-routine tests: a company as the program leaves it after its first
// start (creation, then the start-up upgrade), built once per test class, and short helpers.
#pragma once

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "tests/support/morvel_test.h"

#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>
#include <memory>

namespace morvel::prueba {

class EmpresaIniciada {
public:
    EmpresaIniciada() : e_(Esquema::Completa) { actualizar_esquema_inicio(e_.conexion()); }
    Conexion& conexion() { return e_.conexion(); }
    const EmpresaPrueba& prueba() const { return e_; }

private:
    EmpresaPrueba e_;
};

// Runs a statement; a failure is reported with its text before it reaches the test.
inline void sql(const QString& texto, const QVariantList& valores = {}) {
    try {
        morvel::conexion().ejecutar(texto, valores);
    } catch (const ErrorBD& e) {
        qWarning("%s\n  en: %s", qPrintable(e.mensaje()), qPrintable(texto));
        throw;
    }
}

inline QVariant valor(const QString& texto, const QVariantList& valores = {}) {
    Recordset rs;
    rs.abrir(texto, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

inline double numero(const QString& texto, const QVariantList& valores = {}) { return valor(texto, valores).toDouble(); }
inline QString texto(const QString& texto_sql, const QVariantList& valores = {}) { return valor(texto_sql, valores).toString(); }

// Rows of one table from a list of column values.
inline void insertar(const QString& tabla, const QVariantMap& valores) {
    QStringList marcas;
    for (int i = 0; i < valores.size(); ++i) marcas << QStringLiteral("?");
    sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, valores.keys().join(u','), marcas.join(u',')),
        valores.values());
}

// Lets a test write rows without the master rows their keys name.
inline void sin_claves_foraneas() {
    sql(morvel::conexion().es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
}

// Empties the tables a test writes.
inline void vaciar(const QStringList& tablas) {
    for (const QString& t : tablas) sql(QStringLiteral("DELETE FROM ") + t);
}

// A trigger `nombre` that refuses each row inserted into `tabla` for which `condicion` (on NEW)
// holds, with its own name as the error's text; quitar_traba drops it.
inline void trabar_insercion_si(const QString& nombre, const QString& tabla, const QString& condicion) {
    if (morvel::conexion().es_sqlite())
        sql(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, '%1'); END")
                .arg(nombre, tabla, condicion));
    else
        sql(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW BEGIN IF %3 THEN SIGNAL SQLSTATE '45000' "
                           "SET MESSAGE_TEXT = '%1'; END IF; END")
                .arg(nombre, tabla, condicion));
}
inline void quitar_traba(const QString& nombre) { sql(QStringLiteral("DROP TRIGGER IF EXISTS ") + nombre); }

// An amount compared to two decimals.
inline bool igual(double a, double b) { return qAbs(a - b) < 0.005; }

}  // namespace morvel::prueba

#define QCOMPARE_MONTO(real, esperado)                                                                           \
    do {                                                                                                        \
        const double r_ = (real), e_ = (esperado);                                                              \
        if (!::morvel::prueba::igual(r_, e_))                                                                   \
            QFAIL(qPrintable(QStringLiteral("%1 = %2, se esperaba %3").arg(QLatin1String(#real)).arg(r_, 0, 'f', 4).arg(e_, 0, 'f', 4))); \
    } while (0)
