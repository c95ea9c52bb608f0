// The narrow article search text kept by triggers: the searches that read it find exactly what
// they find reading the articles, and it follows every change of an article.
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/sesion.h"
#include "masters/articulos.h"
#include "masters/busqueda_articulos.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct Busqueda {
    const char* texto;
    const char* unico;     // buscar_codigo_unico: the one code, or empty
    const char* listados;  // the codes the quick list finds, comma separated
};

// Code, description, characteristic, references, barcode, inactive.
const Busqueda busquedas[] = {
    {"ART-0", "", "ART-01,ART-02,ART-03"},  // several codes
    {"ART-01", "ART-01", "ART-01"},         // a code
    {"tornillo", "", "ART-01,ART-02"},      // description, in either case
    {"ACERO", "ART-02", "ART-02"},          // characteristic
    {"REF9", "", "ART-03"},                 // references: the list only (the quick search ignores them)
    {"7591234", "ART-03", "ART-03"},        // the whole barcode
    {"759123", "", ""},                     // part of a barcode finds nothing
    {"7591234 ", "ART-03", "ART-03"},       // a trailing blank does not count (compared padded on both back ends)
    {"TORN%LARGO", "ART-02", "ART-02"},     // "%" is a wildcard within one column
    {"TORN_LLO C", "ART-01", "ART-01"},     // "_" stands for one character
    {"LARGO%ACERO", "", ""},                // a wildcard never spans two columns
    {"LARGO ACERO", "", ""},                // never across two columns
    {"OCULTO", "", ""},                     // inactive articles are left out
    {"nada", "", ""},
};

QString codigos(const std::vector<FilaArticulo>& filas) {
    QStringList l;
    for (const FilaArticulo& f : filas) l << f.codigo;
    return l.join(u',');
}

}  // namespace

class PruebaTextoArticulos : public QObject {
    Q_OBJECT

    std::unique_ptr<EmpresaPrueba> empresa_;

    void comprobar(const char* donde) {
        for (const Busqueda& b : busquedas) {
            const QString que = QStringLiteral("%1: \"%2\"").arg(QLatin1String(donde), QLatin1String(b.texto));
            const QString unico = QString::fromLatin1(b.unico);
            const QString listados = QString::fromLatin1(b.listados);
            const QString hallado = buscar_codigo_unico("articulos", "codigo", b.texto, 1, 0);
            QVERIFY2(hallado == unico, qPrintable(que + " -> " + hallado));
            OpcionesListado o;
            o.texto = QString::fromLatin1(b.texto);
            o.fecha = QDate(2030, 1, 1);
            o.ventas = false;
            const QString lista = codigos(listar_articulos(o));
            QVERIFY2(lista == listados, qPrintable(que + " -> " + lista));
        }
    }

    int filas_texto(const QString& donde) {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT COUNT(*) FROM articulos_texto WHERE ") + donde);
        return rs.campo(0).toInt();
    }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        conexion().ejecutar(
            "INSERT INTO articulos (codigo, descripcion, caracteristica, referencias, codigo_barra, venta, inactivo, descuento, "
            "foto, id) VALUES "
            "('ART-01', 'TORNILLO CORTO', '', '', '', -1, 0, 0, '', 1), "
            "('ART-02', 'Tornillo largo', 'ACERO', '', '', -1, 0, 0, '', 2), "
            "('ART-03', 'TUERCA', '', 'REF9', '7591234', -1, 0, 0, '', 3), "
            "('ART-04', 'OCULTO', '', '', '', -1, -1, 0, '', 4)");
    }
    void cleanupTestCase() { empresa_.reset(); }

    // The same answers through the narrow text as through the articles themselves.
    void mismas_respuestas_con_y_sin_el_texto() {
        QVERIFY(indice_texto_articulos_presente(conexion()));
        QVariantList v;
        QVERIFY(origen_busqueda_articulos(conexion(), "x", true, v).contains("articulos_texto"));
        comprobar("con el texto");
        conexion().ejecutar("DROP TRIGGER tr_articulos_texto_ad");
        QVERIFY(!indice_texto_articulos_presente(conexion()));
        v.clear();
        QCOMPARE(origen_busqueda_articulos(conexion(), "x", true, v), QStringLiteral("articulos a"));
        QVERIFY(v.isEmpty());
        comprobar("sin el texto");
        // Changes made meanwhile are taken in when the triggers are made again.
        conexion().ejecutar("DELETE FROM articulos WHERE codigo = 'ART-04'");
        conexion().ejecutar("UPDATE articulos SET descripcion = 'ARANDELA' WHERE codigo = 'ART-03'");
        crear_indice_texto_articulos(conexion());
        QVERIFY(indice_texto_articulos_presente(conexion()));
        QCOMPARE(filas_texto("codigo = 'ART-04'"), 0);
        QCOMPARE(buscar_codigo_unico("articulos", "codigo", "ARANDELA", 1, 0), QStringLiteral("ART-03"));
        conexion().ejecutar("UPDATE articulos SET descripcion = 'TUERCA' WHERE codigo = 'ART-03'");
        conexion().ejecutar("INSERT INTO articulos (codigo, descripcion, venta, inactivo, descuento, foto, id) VALUES "
                            "('ART-04', 'OCULTO', -1, -1, 0, '', 4)");
        comprobar("rehecho");
    }

    // Every change of an article reaches its text: new, renamed, recoded and deleted.
    void sigue_cada_cambio() {
        conexion().ejecutar("INSERT INTO articulos (codigo, descripcion, venta, inactivo, descuento, foto, id) VALUES "
                            "('NUEVO-1', 'MARTILLO', -1, 0, 0, '', 10)");
        QCOMPARE(buscar_codigo_unico("articulos", "codigo", "MARTI", 1, 0), QStringLiteral("NUEVO-1"));
        conexion().ejecutar("UPDATE articulos SET descripcion = 'MAZO', precio = 3 WHERE codigo = 'NUEVO-1'");
        QCOMPARE(buscar_codigo_unico("articulos", "codigo", "MARTI", 1, 0), QString());
        QCOMPARE(buscar_codigo_unico("articulos", "codigo", "MAZO", 1, 0), QStringLiteral("NUEVO-1"));
        conexion().ejecutar("UPDATE articulos SET codigo = 'NUEVO-2', caracteristica = 'GOMA' WHERE codigo = 'NUEVO-1'");
        QCOMPARE(filas_texto("codigo = 'NUEVO-1'"), 0);
        QCOMPARE(buscar_codigo_unico("articulos", "codigo", "GOMA", 1, 0), QStringLiteral("NUEVO-2"));
        const auto rapida = buscar_articulos_rapido("NUEVO");
        QCOMPARE(rapida.size(), std::size_t(1));
        QCOMPARE(rapida.front().codigo, QStringLiteral("NUEVO-2"));
        conexion().ejecutar("DELETE FROM articulos WHERE codigo = 'NUEVO-2'");
        QCOMPARE(filas_texto("codigo = 'NUEVO-2'"), 0);
        QCOMPARE(buscar_codigo_unico("articulos", "codigo", "MAZO", 1, 0), QString());
        Recordset rs;
        rs.abrir(conexion(), "SELECT COUNT(*) FROM articulos");
        QCOMPARE(filas_texto("1 = 1"), rs.campo(0).toInt());
    }
};

MORVEL_TEST_DB(PruebaTextoArticulos)
#include "prueba_texto_articulos.moc"
