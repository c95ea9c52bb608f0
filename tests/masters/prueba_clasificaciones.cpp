// Classification lists and external sellers: writers and the classification import file.
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "masters/clasificaciones.h"
#include "tests/support/morvel_test.h"

#include <QFile>
#include <QTemporaryDir>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int contar(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

QString escribir(const QTemporaryDir& d, const QByteArray& texto) {
    const QString ruta = d.filePath(QStringLiteral("clasif.txt"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(texto);
    return ruta;
}

}  // namespace

class PruebaClasificaciones : public QObject {
    Q_OBJECT
private slots:
    void guardar_y_eliminar() {
        EmpresaPrueba e(Esquema::Iniciada);
        const int antes = int(leer_clasificaciones(1).size());
        const int id = guardar_clasificacion(0, QStringLiteral("  Mayorista"), 1, 12.5);
        QCOMPARE(int(leer_clasificaciones(1).size()), antes + 1);
        QCOMPARE(guardar_clasificacion(id, QStringLiteral("Detal"), 1, 3), id);
        const std::vector<Clasificacion> l = leer_clasificaciones(1);
        QCOMPARE(l.back().descripcion, QStringLiteral("Detal"));
        QCOMPARE(l.back().monto, 3.0);
        eliminar_clasificacion(id);
        QCOMPARE(int(leer_clasificaciones(1).size()), antes);
        QCOMPARE(titulo_clasificacion(2), QStringLiteral("Tipo de Tarea"));
        QVERIFY(!clasificacion_con_monto(4));
    }

    // An import with deletion replaces one kind only; a failing line restores what was deleted.
    void importar() {
        EmpresaPrueba e(Esquema::Iniciada);
        QTemporaryDir d;
        guardar_clasificacion(0, QStringLiteral("Otra clase"), 0, 0);
        guardar_clasificacion(0, QStringLiteral("Vieja"), 1, 0);
        const int otras = contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_cod <> 1"));
        QCOMPARE(importar_clasificaciones(escribir(d, "Id;Descripcion\r\n501;Uno\r\n502;Dos\r\n"), 1, true, true), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_cod = 1")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_cod <> 1")), otras);
        // Without the title answer the title line is a line of its own and fails: nothing changes.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, importar_clasificaciones(escribir(d, "Id;Descripcion\r\n503;Tres\r\n"), 1, false, true));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_cod = 1")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_id = 503")), 0);
    }

    void vendedores_externos() {
        EmpresaPrueba e(Esquema::Iniciada);
        VendedorExterno v{0, QStringLiteral("V1"), QStringLiteral("Ana"), QStringLiteral("Calle"), QStringLiteral("a@b.c"),
                          QStringLiteral("1"), QString(), 5, 0};
        const int id = guardar_vendedor_externo(v);
        v.id = 0;
        guardar_vendedor_externo(v);  // two sellers may share a code
        v.id = id;
        v.estado = 1;
        v.comision = 7.5;
        guardar_vendedor_externo(v);
        const std::vector<VendedorExterno> l = leer_vendedores_externos();
        QCOMPARE(int(l.size()), 2);
        QCOMPARE(l[0].estado, 1);
        QCOMPARE(l[0].comision, 7.5);
        QCOMPARE(l[1].codigo, QStringLiteral("V1"));
    }
};

MORVEL_TEST_DB(PruebaClasificaciones)
#include "prueba_clasificaciones.moc"
