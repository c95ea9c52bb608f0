// The code-table editors, cities and zones: saving, pick mode and imports from text files.
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "masters/frm_ciudad.h"
#include "masters/frm_nac.h"
#include "masters/tablas_codigo.h"
#include "tests/masters/empresa_busqueda.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QStringList filas(const QString& sql)
{
    QStringList r;
    Recordset rs;
    rs.abrir(sql);
    for (; !rs.eof(); rs.siguiente()) {
        QStringList c;
        for (int i = 0; i < rs.cantidad_campos(); ++i)
            c << rs.campo(i).toString();
        r << c.join(u'|');
    }
    return r;
}

// The import dialogue's boxes up to the file, then the title and deletion answers.
void guion_importacion(const QString& ruta, bool titulo, std::optional<bool> borrar)
{
    guion()
        .esperar_mensaje("El archivo a migrar debe tener lo siguiente:\nCódigo\nDescripción\n")
        .responder_pregunta(Respuesta::Si, "¿Desea cargar ")
        .responder_archivo(ruta)
        .responder_pregunta(titulo ? Respuesta::Si : Respuesta::No, "¿El archivo tiene título?");
    if (borrar)
        guion().responder_pregunta(*borrar ? Respuesta::Si : Respuesta::No, "¿Confirma Eliminar los registros?");
}

}  // namespace

class PruebaTablasCodigo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init() { empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa); }
    void cleanup()
    {
        empresa_.reset();
        contexto_menu().tabla_codigos_modo = 0;
        contexto_menu().zona_modo = 0;
    }

    void nombres_de_la_lista_fija()
    {
        QCOMPARE(tabla_codigo("Estado")->id(), QStringLiteral("est_id"));
        QCOMPARE(tabla_codigo("Marca")->des(), QStringLiteral("mar_des"));
        QCOMPARE(tabla_codigo("presentacion")->can(), QStringLiteral("pre_can"));
        QVERIFY(!tabla_codigo("clientes; DROP TABLE x"));
        QVERIFY(!tabla_codigo("vendedores"));
    }

    // Insert, rename and pick mode through the window.
    void guardar_y_modo_eleccion()
    {
        traspaso().tabla_codigos = "Marca";
        {
            FrmNac f;
            QCOMPARE(f.windowTitle(), QStringLiteral("Marca"));
            f.txtDescripcion->setText("ACME");
            f.cmdAdd->click();
            const int id = traspaso().busqueda_codigo.toInt();
            QVERIFY(id > 0);
            QCOMPARE(f.Lista->topLevelItemCount(), 2);
            // the rows carry the list's icon, "(Nuevo)" none
            QVERIFY(f.Lista->topLevelItem(0)->icon(0).isNull());
            QVERIFY(!f.Lista->topLevelItem(1)->icon(0).isNull());
            f.Lista->itemClicked(f.Lista->topLevelItem(1), 0);
            f.txtDescripcion->setText("ACME II");
            f.cmdAdd->click();
            QCOMPARE(traspaso().busqueda_codigo.toInt(), id);
            QCOMPARE(filas("SELECT mar_des FROM marca"), QStringList{"ACME II"});
        }
        contexto_menu().tabla_codigos_modo = -1;
        traspaso().tabla_codigos = "presentacion";
        FrmUnidad u;
        QCOMPARE(u.windowTitle(), QStringLiteral("Presentación"));
        u.txtDescripcion->setText("BULTO");
        u.txtCantidad->setText("abc");
        u.cmdAdd->click();
        QCOMPARE(u.result(), int(QDialog::Accepted));
        QCOMPARE(u.txtCantidad->text(), QStringLiteral("1"));
        QCOMPARE(filas("SELECT pre_id, pre_des, pre_can FROM presentacion WHERE pre_des = 'BULTO'"),
                 QStringList{traspaso().busqueda_codigo + "|BULTO|1"});

        // The quantity is read and listed in the regional form.
        contexto_menu().tabla_codigos_modo = 0;
        FrmUnidad v;
        v.txtDescripcion->setText("GRANEL");
        v.txtCantidad->setText("1.250,5");
        v.cmdAdd->click();
        QCOMPARE(filas("SELECT pre_can FROM presentacion WHERE pre_des = 'GRANEL'"), QStringList{"1250.5"});
        QTreeWidgetItem* granel = nullptr;
        for (int i = 0; i < v.Lista->topLevelItemCount(); ++i)
            if (v.Lista->topLevelItem(i)->text(0) == QLatin1String("GRANEL")) granel = v.Lista->topLevelItem(i);
        QVERIFY(granel);
        QCOMPARE(granel->text(2), QStringLiteral("1250,5"));
    }

    // A bad line: nothing of the file is applied and the line is named.
    void importacion_con_linea_mala()
    {
        conexion().ejecutar("INSERT INTO marca (mar_id, mar_des) VALUES (9, 'VIEJA')");
        traspaso().tabla_codigos = "Marca";
        FrmNac f;
        const QString ruta = archivo("marcas.txt", "Codigo;Descripcion\r\n1;UNO\r\n2;DOS;extra\r\nX3;TRES\r\n");
        guion_importacion(ruta, true, true);
        guion().esperar_mensaje("Línea 4");
        f.cmdImportar->click();
        guion().verificar();
        QCOMPARE(filas("SELECT mar_id, mar_des FROM marca"), QStringList{"9|VIEJA"});

        // The same file mended replaces the table; further fields are ignored.
        archivo("marcas.txt", "Codigo;Descripcion\r\n1;UNO\r\n2;DOS;extra\r\n3;TRES\r\n");
        guion_importacion(ruta, true, true);
        guion().esperar_mensaje("Proceso Realizado Con Éxito!!");
        f.cmdImportar->click();
        guion().verificar();
        QCOMPARE(filas("SELECT mar_id, mar_des FROM marca ORDER BY mar_id"), (QStringList{"1|UNO", "2|DOS", "3|TRES"}));
        QCOMPARE(f.Lista->topLevelItemCount(), 4);
    }

    // Importing states with the deletion empties the cities first; a zone that names a city makes
    // the database refuse it and nothing changes. A file saved as UTF-8 without its mark is read
    // as UTF-8.
    void importar_estados_borra_ciudades()
    {
        Conexion& c = conexion();
        c.ejecutar("DELETE FROM zonas");
        c.ejecutar("DELETE FROM ciudad");
        c.ejecutar("DELETE FROM estado");
        c.ejecutar("INSERT INTO estado (est_id, est_des) VALUES (1, 'LARA'), (2, 'ZULIA')");
        c.ejecutar("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES (5, 'BARQUISIMETO', 1)");
        c.ejecutar("INSERT INTO zonas (zon_cod, zon_des, zon_ciu) VALUES ('Z1', 'CENTRO', 5)");
        const QString ruta = archivo("estados.txt", "1;Lara\n3;Falc\xC3\xB3n\n");
        ResultadoImportacion r = importar_tabla_codigo(*tabla_codigo("estado"), ruta, false, true);
        QVERIFY(!r.ok);
        QCOMPARE(filas("SELECT est_id, est_des FROM estado ORDER BY est_id"), (QStringList{"1|LARA", "2|ZULIA"}));
        QCOMPARE(filas("SELECT ciu_id, ciu_edo FROM ciudad"), QStringList{"5|1"});

        c.ejecutar("DELETE FROM zonas");
        r = importar_tabla_codigo(*tabla_codigo("estado"), ruta, false, true);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(filas("SELECT est_id, est_des FROM estado ORDER BY est_id"), (QStringList{"1|Lara", QStringLiteral("3|Falcón")}));
        QCOMPARE(filas("SELECT COUNT(*) FROM ciudad"), QStringList{"0"});
    }

    // A file with no data line imports nothing and ends well (the deletion asked for is not run);
    // a blank line, the last one too, refuses the file.
    void importar_sin_datos_y_lineas_vacias()
    {
        conexion().ejecutar("INSERT INTO marca (mar_id, mar_des) VALUES (9, 'VIEJA')");
        const TablaCodigo& t = *tabla_codigo("marca");
        ResultadoImportacion r = importar_tabla_codigo(t, archivo("vacio.txt", "1;UNO\r\n\r\n"), false, true);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, QStringLiteral("Línea 2: línea vacía"));
        QCOMPARE(filas("SELECT mar_id FROM marca"), QStringList{"9"});
        r = importar_tabla_codigo(t, archivo("vacio.txt", "Codigo;Descripcion\r\n"), true, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.filas, 0);
        QCOMPARE(filas("SELECT mar_id FROM marca"), QStringList{"9"});
        r = importar_tabla_codigo(t, archivo("vacio.txt", "Codigo;Descripcion\r\n"), true, true);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(filas("SELECT mar_id FROM marca"), QStringList{"9"});
    }

    // Importing zones, also from a city's window, replaces the zones of every city with zones of none;
    // the fields are stored as they stand, an empty or blank code too.
    void importar_zonas_de_una_ciudad()
    {
        Conexion& c = conexion();
        c.ejecutar("DELETE FROM zonas");
        c.ejecutar("INSERT INTO estado (est_id, est_des) VALUES (71, 'LARA')");
        c.ejecutar("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES (75, 'A', 71), (76, 'B', 71)");
        c.ejecutar("INSERT INTO zonas (zon_cod, zon_des, zon_ciu) VALUES ('Z1', 'CENTRO', 75), ('Z2', 'ESTE', 76)");
        contexto_menu().zona_modo = 75;
        frmZonas f;
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        guion()
            .esperar_mensaje("El archivo a migrar debe tener lo siguiente:")
            .responder_pregunta(Respuesta::Si, "¿Desea cargar Zonas?")
            .responder_archivo(archivo("zonas.txt", "N1;NORTE\n;SUR\n ;OESTE\n"))
            .responder_pregunta(Respuesta::No, "¿El archivo tiene título?")
            .esperar_mensaje("Proceso Realizado Con Éxito!!");
        f.cmdImportar->click();
        guion().verificar();
        QCOMPARE(filas("SELECT zon_cod, zon_des, COALESCE(zon_ciu, 0) FROM zonas ORDER BY zon_des"),
                 (QStringList{"N1|NORTE|0", " |OESTE|0", "|SUR|0"}));
        QCOMPARE(f.Lista->topLevelItemCount(), 1);  // the city's window lists none of them
    }

    // A city import with a state that does not exist applies nothing.
    void importar_ciudades_estado_inexistente()
    {
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO estado (est_id, est_des) VALUES (81, 'LARA')");
        c.ejecutar("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES (85, 'A', 81)");
        const ResultadoImportacion r =
            importar_ciudades(archivo("ciudades.txt", "1;CARORA;81\n2;CORO;99\n"), false);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains("Línea 2"), qPrintable(r.error));
        QCOMPARE(filas("SELECT ciu_id FROM ciudad WHERE ciu_edo = 81"), QStringList{"85"});
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
};

MORVEL_TEST_DB(PruebaTablasCodigo)

#include "prueba_tablas_codigo.moc"
