// Imports of clients and suppliers: bad lines reported by number with nothing applied, the file's
// code page, the conversions, and a second load that adds nothing.
#include "core/sesion.h"
#include "masters/clientes_importacion.h"
#include "tests/masters/apoyo_clientes.h"

#include <QDir>
#include <QFile>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QByteArray kTitulo = "ID;Tipo;Codigo;Contacto;Razon;Tel1;Tel2;Email;Dir;Cta;Prof;Edo;Ciu;Zona;Dias;Obs\r\n";

}  // namespace

class PruebaImportacionClientes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        preparar_usuario();
        conexion().ejecutar("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) SELECT 900, 'VALENCIA', MIN(est_id) FROM estado");
        conexion().ejecutar("INSERT INTO zonas (zon_id, zon_cod, zon_des, zon_ciu) VALUES (7, '15', 'CENTRO', 900)");
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    // Two bad lines: both reported with their numbers, nothing applied (the clients kept even
    // though the file asked to empty the table).
    void lineas_malas_por_numero()
    {
        DetallesCliente det;
        DatosCliente a = cliente("J", "301234567", "ACME");
        QVERIFY(guardar_cliente(a, det, true, "Clientes", nullptr));
        const QString ruta = archivo("clientes.txt", kTitulo +
                                                         "C1;V;V-12345678-9;Ana;ANA C.A.;1;2;a@b;Dir;;3;;;15;;Obs\r\n"
                                                         "C2;J;J-1;Solo;pocos campos\r\n"
                                                         "C3;J;J-2;Luis;LUIS;1;2;;Dir;;X;;;;;\r\n");
        guion()
            .esperar_mensaje("El archivo a migrar debe tener lo siguiente:\nID\nTipo(V,G,J,E)\nCódigo\n")
            .responder_pregunta(Respuesta::Si, "¿Desea cargar los Clientes?")
            .responder_archivo(ruta)
            .responder_pregunta(Respuesta::Si, "¿El archivo tiene título?")
            .responder_pregunta(Respuesta::Si, "¿Confirma eliminar los clientes?")
            .esperar_mensaje("Línea 3: tiene 5 campos y se esperaban 16");
        QVERIFY(!dialogo_importar_clientes());
        QVERIFY(guion().textos().last().contains("Línea 4: El campo Profesión no es un número entero"));
        QCOMPARE(filas("SELECT codigo FROM clientes"), QStringList{"301234567"});
        QCOMPARE(contar("SELECT COUNT(*) FROM log_clientes"), 1);
    }

    // Conversions (an apostrophe of a name written "´"), a UTF-8 file with its mark, a second load of the same file that updates, and a
    // Windows-1252 file. A new client gets only the columns the file names.
    void conversiones_y_segunda_carga()
    {
        const QByteArray lineas = "C1;V;V-12345678-9;Ana 'la' ;ANA C.A.;1;2;a@b;Dir;1101;3;;;15;;Obs\r\n"
                                  "C2;J;J-30111222-0;Luis;LUIS SRL;1;;;Dir;;4;1;;99;45;\r\n";
        const QString ruta = archivo("utf8.txt", "\xEF\xBB\xBF" + lineas);
        for (int vez = 0; vez < 2; ++vez) {
            const ResultadoImportacion r = importar_clientes(ruta, false, false);
            QVERIFY2(r.ok, qPrintable(r.error));
            QCOMPARE(r.filas, 2);
        }
        QCOMPARE(filas("SELECT codcli, tipo, codigo, nombre, cod_pro, cod_edo, cod_ciu, cod_zona, credito FROM clientes "
                       "ORDER BY codcli"),
                 (QStringList{"C1|V|123456789|Ana ´la´|3|||7|1", "C2|J|301112220|Luis|4|1||99|45"}));
        QCOMPARE(contar("SELECT COUNT(*) FROM log_clientes WHERE usuario = 'CONTABLE'"), 4);
        // the columns the file does not name take the database's defaults: no registration date of
        // the import's day, no legal entity
        QCOMPARE(contar("SELECT COUNT(*) FROM clientes WHERE fec_ncto >= ?", {QDate(2000, 1, 1)}), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM clientes WHERE juridico <> 0"), 0);

        // An existing client is updated, its other columns kept.
        conexion().ejecutar("UPDATE clientes SET email = 'x@y', licencia = 'LIC' WHERE codcli = 'C2'");
        const QString ansi = archivo("ansi.txt", QByteArray("C2;J;J-30111222-0;Luis;PE\xD1" "A \x80;1;;;Dir;;4;1;;;;\r\n"));
        QVERIFY(importar_clientes(ansi, false, false).ok);
        QCOMPARE(filas("SELECT razonsocial, email, licencia, cod_zona FROM clientes WHERE codcli = 'C2'"),
                 QStringList{QStringLiteral("PEÑA €||LIC|")});
    }

    // Suppliers: classification 0 stores none, an empty one is a bad line, the mark is removed from
    // the code; suppliers are only inserted, so a second load of the file is refused naming each
    // stored code, unless the table is emptied first.
    void proveedores()
    {
        const QString malo = archivo("prov_malo.txt", "P1;J;J-1;UNO;1;2;e;Dir;Cta;\r\n");
        const ResultadoImportacion r = importar_proveedores(malo, false, false);
        QVERIFY(!r.ok);
        QVERIFY(r.error.startsWith("Línea 1: El campo Clasificación no es un número entero"));
        const QString ruta = archivo("prov.txt", "\xEF\xBB\xBF" "P1;J;J-40123456-7;UNO 'A';1;2;e;Dir;Cta;0\r\n"
                                                 "P2;G;G-200;DOS;1;2;e;Dir;Cta;5\r\n");
        QVERIFY(importar_proveedores(ruta, false, false).ok);
        conexion().ejecutar("UPDATE proveedor SET nombre = 'CAMBIADO' WHERE codprov = 'P2'");
        const ResultadoImportacion otra = importar_proveedores(ruta, false, false);
        QVERIFY(!otra.ok);
        QCOMPARE(otra.error, QStringLiteral("Línea 1: El proveedor \"P1\" ya existe\nLínea 2: El proveedor \"P2\" ya existe"));
        QCOMPARE(filas("SELECT codprov, tipo, codigo, nombre, cla_id FROM proveedor ORDER BY codprov"),
                 (QStringList{"P1|J|401234567|UNO ´A´|", "P2|G|G200|CAMBIADO|5"}));
        QCOMPARE(contar("SELECT COUNT(*) FROM log_proveedor"), 2);
        QVERIFY(importar_proveedores(ruta, false, true).ok);
        QCOMPARE(filas("SELECT nombre FROM proveedor ORDER BY codprov"), (QStringList{"UNO ´A´", "DOS"}));
        QCOMPARE(contar("SELECT COUNT(*) FROM log_proveedor"), 4);
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
};

MORVEL_TEST_DB(PruebaImportacionClientes)

#include "prueba_clientes_importacion.moc"
