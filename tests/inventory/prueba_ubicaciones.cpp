// Locations of a warehouse: deleting one that lines name, placing the lines without location,
// and the opening balance loaded into a location (all or nothing).
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/frm_ubicacion.h"
#include "inventory/movimientos.h"
#include "inventory/ubicaciones.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

#include <QFile>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QTemporaryDir>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kHoy(2025, 3, 31);

QString archivo(const QTemporaryDir& dir, const QByteArray& contenido) {
    const QString ruta = dir.filePath(QStringLiteral("saldo.txt"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(contenido);
    return ruta;
}

}  // namespace

class PruebaUbicaciones : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(kHoy, QTime(12, 0)));
    }
    void cleanup() { fijar_reloj(std::nullopt); }

    void eliminar_y_ubicar() {
        EmpresaPrueba emp(Esquema::Completa);
        int principal = 0;
        const int alm = almacen(QStringLiteral("Principal"), 0, true, &principal);
        const int otro = almacen(QStringLiteral("Depósito"));
        const int vacia = ubicacion(alm, QStringLiteral("Pasillo 2"), 0, 0, 0);
        const int ajena = ubicacion(otro, QStringLiteral("Pasillo 9"), 0, 0, 0);
        articulo(QStringLiteral("A"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 5, 2);
        movimiento(alm, 1, QDate(2025, 3, 2), QStringLiteral("A"), 3, 2, true, QString());
        movimiento(alm, -1, QDate(2025, 3, 3), QStringLiteral("A"), 1, 2, true, QString());
        movimiento(otro, 1, QDate(2025, 3, 3), QStringLiteral("A"), 7, 2, true, QString());

        // A location that lines name stays; an unused one goes.
        QVERIFY_THROWS_EXCEPTION(RechazoInventario, eliminar_ubicacion(principal));
        QCOMPARE(ubicaciones_almacen(alm).size(), size_t(2));
        eliminar_ubicacion(vacia);
        QCOMPARE(ubicaciones_almacen(alm).size(), size_t(1));

        const std::vector<LineaSinUbicacion> ls = lineas_sin_ubicacion(alm);
        QCOMPARE(ls.size(), size_t(2));
        QCOMPARE(ls[1].signo, -1);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A"), kHoy, alm), 5.0);
        std::vector<int> ids{ls[0].mid_id, ls[1].mid_id};
        // Another warehouse's location, an unsaved one, or a line of another warehouse: nothing placed.
        QVERIFY_THROWS_EXCEPTION(RechazoInventario, asignar_ubicacion(ids, ajena, alm));
        QVERIFY_THROWS_EXCEPTION(RechazoInventario, asignar_ubicacion(ids, 0, alm));
        std::vector<int> con_ajena = ids;
        con_ajena.push_back(lineas_sin_ubicacion(otro).at(0).mid_id);
        QVERIFY_THROWS_EXCEPTION(RechazoInventario, asignar_ubicacion(con_ajena, principal, alm));
        QCOMPARE(lineas_sin_ubicacion(alm).size(), size_t(2));
        asignar_ubicacion(ids, principal, alm);
        QVERIFY(lineas_sin_ubicacion(alm).empty());
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A"), kHoy, alm), 7.0);

        // The placing window names the warehouse after the house style's caption.
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        const auto sin_sede = qScopeGuard([] { sesion().usuario_sede_nombre.clear(); });
        traspaso().almacen_actual = otro;
        FrmUbicar f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Registro de productos sin ubicación / Centro Depósito"));
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
    }

    // The first line gives date, worker and direction; blank lines and codes are skipped; codes
    // lose their blanks; a missing article is created once, with "´" for "'".
    // The locations of several warehouses read together are each one's own look-up, use by use,
    // and so are their descriptions.
    void ubicaciones_de_varios_almacenes_como_de_uno() {
        EmpresaPrueba emp(Esquema::Completa);
        const int principal = almacen(QStringLiteral("Principal"));  // sale and purchases in one
        const int mixto = almacen(QStringLiteral("Mixto"), 0, false);
        ubicacion(mixto, QStringLiteral("Producción"), 0, 0, -1);
        ubicacion(mixto, QStringLiteral("Venta"), -1, 0, 0);
        ubicacion(mixto, QStringLiteral("Compra"), 0, -1, 0);
        const int otras = almacen(QStringLiteral("Otras marcas"), 0, false);  // 1 is not the true mark
        ubicacion(otras, QStringLiteral("Uno"), 1, 1, 1);
        ubicacion(otras, QStringLiteral("Cero"), 0, 0, 0);
        const int vacio = almacen(QStringLiteral("Vacío"), 0, false);
        const QList<int> ids{mixto, principal, otras, vacio, 999};
        const std::vector<UsoUbicacion> usos{UsoUbicacion::Venta, UsoUbicacion::CompraOProduccion, UsoUbicacion::Produccion};
        const auto juntas = ubicaciones_de_uso(ids, usos);
        const auto descripciones = descripciones_almacenes(ids);
        for (int id : ids) {
            for (size_t i = 0; i < usos.size(); ++i) {
                const auto u = juntas.constFind(id);
                QCOMPARE(u == juntas.cend() ? 0 : (*u)[i], ubicacion_de_uso(id, usos[i]));
            }
            QCOMPARE(descripciones.value(id), buscar_descripcion_almacen(id));
        }
        QVERIFY(ubicacion_de_uso(mixto, UsoUbicacion::Venta) > 0 && ubicacion_de_uso(mixto, UsoUbicacion::CompraOProduccion) > 0);
        QCOMPARE(descripciones.value(mixto), QStringLiteral("Mixto"));
    }

    void saldo_inicial() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        // A created article goes into group "00001": without that group the file is refused
        // whole, nothing created.
        QTemporaryDir otro_dir;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, cargar_saldo_inicial(archivo(otro_dir, "A;x;1;1;7;05/03/2025;;;;;1\r\nN1;otra;1;3;7;06/03/2025;;;0;UND;1\r\n"),
                                                               alm, QStringLiteral("Principal")));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE codigo = 'N1'")), 0);
        conexion().ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('00001', 'General')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula) "
                                           "VALUES (7, 'Rosa', 'Paz', 'V', '123')"));
        QTemporaryDir dir;
        const QByteArray bueno =
            " A ;x;10;2,5;7;05/03/2025;L1;31/12/2025;15;UND;1\r\n"
            "\r\n"
            "   ;x;1;1;7;05/03/2025;;;;;1\r\n"
            "N 1;Tornillo 1/4' acero;4;3;7;06/03/2025;;30/02/2025;xx;UND;1\r\n"
            "N1;otra;1;3;7;06/03/2025;;;0;UND;1\r\n";
        QStringList progreso;  // the window's caption while the lines are written: code as read and line number
        const int id = cargar_saldo_inicial(archivo(dir, bueno), alm, QStringLiteral("Principal"),
                                            [&](const QString& rotulo) { progreso << rotulo; });
        QVERIFY(id > 0);
        QCOMPARE(progreso, (QStringList{QStringLiteral(" A  ( 1 )"), QStringLiteral("N 1 ( 4 )"), QStringLiteral("N1 ( 5 )")}));
        QCOMPARE(valor(QStringLiteral("SELECT mi_comentario FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"), {id, alm}).toString(),
                 QStringLiteral("Inventario Inicial "));
        QCOMPARE(valor(QStringLiteral("SELECT mi_id_trab FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"), {id, alm}).toInt(), 7);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {id, alm}), 3);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE codigo = 'N1'")), 1);
        QCOMPARE(valor(QStringLiteral("SELECT gruart FROM articulos WHERE codigo = 'N1'")).toString(), QStringLiteral("00001"));
        QCOMPARE(valor(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = 'N1'")).toString(),
                 QString::fromUtf8("Tornillo 1/4´ acero"));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A"), kHoy, alm), 10.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("N1"), kHoy, alm), 5.0);
        QCOMPARE(valor(QStringLiteral("SELECT mid_alerta FROM det_mov_inv WHERE mid_cod_art = 'A'")).toInt(), 15);
        QCOMPARE(valor(QStringLiteral("SELECT mid_fecha_vcto FROM det_mov_inv WHERE mid_cod_art = 'A'")).toDate(), QDate(2025, 12, 31));
        QVERIFY(valor(QStringLiteral("SELECT mid_fecha_vcto FROM det_mov_inv WHERE mid_cod_art = 'N1' AND mid_cantidad = 4")).isNull());

        // A bad line anywhere leaves no movement and no created article.
        const int movimientos = contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv"));
        const QList<QByteArray> malos = {
            "Codigo;Desc;Cant;Precio;Trab;Fecha;Lote;Vence;Dias;Unidad;Mov\r\nA;x;1;1;7;05/03/2025;;;;;1\r\n",
            "Z9;nuevo;1;1;7;05/03/2025;;;;;1\r\nA;x;dos;1;7;05/03/2025;;;;;1\r\n",
            "Z9;nuevo;1;1;7;05/03/2025;;;;;1\r\nA;x;1;1\r\n",
        };
        // (the same refusals with the program's own messages on both back ends)
        const struct {
            QByteArray contenido;
            QString mensaje;
        } con_mensaje[] = {
            {"Z9;nuevo;1;1;7;05/03/2025;;;;;1\r\nZ8;" + QByteArray(151, 'd') + ";1;1;7;05/03/2025;;;;;1\r\n",
             QStringLiteral("Línea 2: El campo (1) Descripción Articulo admite 150 caracteres")},
            {"Z9;nuevo;1;1;7;31/02/2025;;;;;1\r\n",
             QStringLiteral("Línea 1: El campo (5) Fecha no es una fecha día/mes/año \"31/02/2025\"")},
            {"Z9;nuevo;nan;1;7;05/03/2025;;;;;1\r\n", QStringLiteral("Línea 1: El campo (2) Cantidad no es un número \"nan\"")},
            // the first line gives the movement: blank, it refuses the file
            {"\r\n\r\n", QStringLiteral("Línea 1: línea vacía")},
        };
        for (const auto& m : con_mensaje) {
            try {
                cargar_saldo_inicial(archivo(dir, m.contenido), alm, QStringLiteral("Principal"));
                QFAIL("a bad file was loaded");
            } catch (const ErrorBD& e) {
                QCOMPARE(e.mensaje(), m.mensaje);
            }
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), movimientos);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE codigo = 'Z9'")), 0);
        }
        for (const QByteArray& m : malos) {
            QVERIFY_THROWS_EXCEPTION(ErrorBD, cargar_saldo_inicial(archivo(dir, m), alm, QStringLiteral("Principal")));
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), movimientos);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE codigo = 'Z9'")), 0);
        }
        // A location that is not of the warehouse refuses the whole file.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, cargar_saldo_inicial(archivo(dir, bueno), alm, QStringLiteral("No existe")));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), movimientos);
    }
};

MORVEL_TEST_DB(PruebaUbicaciones)
#include "prueba_ubicaciones.moc"
