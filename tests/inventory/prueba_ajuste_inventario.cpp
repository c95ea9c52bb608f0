// The physical count: the list of articles with their system stock, the count file and the
// posting of the differences as stock movements (stock after, all or nothing).
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/ajuste_inventario.h"
#include "inventory/existencia_fecha.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

#include <QFile>
#include <QTemporaryDir>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2025, 3, 10);
const QDate kHoy(2025, 3, 31);

const FilaAjuste* fila(const std::vector<FilaAjuste>& fs, const QString& codigo) {
    for (const FilaAjuste& f : fs)
        if (f.codigo == codigo) return &f;
    return nullptr;
}

QString archivo(const QTemporaryDir& dir, const QByteArray& contenido) {
    const QString ruta = dir.filePath(QStringLiteral("conteo.txt"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    return ruta;
}

// A: 20 in, 10 out (stock 10, entries at 4); B: 5 in, 5 out (stock 0); N: 2 in, 6 out in another
// warehouse (negative); S: no movement.
struct Existencias {
    int alm = 0;
    int otro = 0;
};
Existencias preparar() {
    Existencias e;
    e.alm = almacen(QStringLiteral("Principal"));
    e.otro = almacen(QStringLiteral("Depósito"));
    for (const char* c : {"A", "B", "N", "S"}) articulo(QString::fromLatin1(c));
    movimiento(e.alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 20, 4);
    movimiento(e.alm, -1, QDate(2025, 3, 2), QStringLiteral("A"), 10, 4);
    movimiento(e.alm, 1, QDate(2025, 3, 1), QStringLiteral("B"), 5, 2);
    movimiento(e.alm, -1, QDate(2025, 3, 3), QStringLiteral("B"), 5, 2);
    movimiento(e.otro, 1, QDate(2025, 3, 1), QStringLiteral("N"), 2, 3);
    movimiento(e.otro, -1, QDate(2025, 3, 4), QStringLiteral("N"), 6, 3);
    // After the count date: not counted.
    movimiento(e.alm, 1, QDate(2025, 3, 20), QStringLiteral("A"), 7, 10);
    return e;
}

}  // namespace

class PruebaAjusteInventario : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(kHoy, QTime(12, 0)));
    }
    void cleanup() { fijar_reloj(std::nullopt); }

    // Which articles the list gives under each choice, with their entries, exits and stock.
    void lista_del_conteo() {
        EmpresaPrueba emp(Esquema::Completa);
        const Existencias e = preparar();
        struct Caso {
            int almacen;
            bool negativos, todos;
            QStringList codigos;
        };
        const QList<Caso> casos = {
            {e.alm, false, false, {QStringLiteral("A"), QStringLiteral("B")}},
            {0, false, false, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("N")}},
            {0, true, false, {QStringLiteral("N")}},
            {e.alm, true, true, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("N"), QStringLiteral("S")}},
        };
        for (const Caso& c : casos) {
            FiltroAjuste f;
            f.fecha = kDia;
            f.almacen = c.almacen;
            f.solo_negativos = c.negativos;
            f.incluir_sin_movimientos = c.todos;
            QStringList codigos;
            for (const FilaAjuste& x : cargar_ajuste_movimientos(f, kHoy)) codigos << x.codigo;
            codigos.sort();
            QCOMPARE(codigos, c.codigos);
        }
        FiltroAjuste f;
        f.fecha = kDia;
        const auto fs = cargar_ajuste_movimientos(f, kHoy);
        const FilaAjuste* a = fila(fs, QStringLiteral("A"));
        QVERIFY(a);
        QCOMPARE(a->entradas, 20.0);
        QCOMPARE(a->salidas, -10.0);
        QCOMPARE(a->existencia, 10.0);
        QCOMPARE(a->descripcion, QStringLiteral("Artículo A / "));
        // Average entry cost as of today: (20 x 4 + 7 x 10) / 27.
        QVERIFY(qAbs(a->precio - 150.0 / 27) < 1e-9);
        QCOMPARE(fila(fs, QStringLiteral("N"))->existencia, -4.0);
    }

    // The list of every article gives each one the figures it gets when asked alone, over lines
    // the count leaves out but the average entry cost takes: an entry in a warehouse of kind 2, an
    // entry whose location no longer exists, entries after the count date; and an unconfirmed one
    // that neither takes. In every warehouse and in each one, up to two days.
    void lista_como_cada_articulo() {
        EmpresaPrueba emp(Esquema::Completa);
        const Existencias e = preparar();
        const int transito = almacen(QStringLiteral("Tránsito"));
        conexion().ejecutar(QStringLiteral("UPDATE alm_art SET tipo_alm = 2 WHERE id_alm = ?"), {transito});
        movimiento(transito, 1, QDate(2025, 3, 2), QStringLiteral("B"), 9, 7);
        movimiento(e.alm, 1, QDate(2025, 3, 5), QStringLiteral("N"), 1.25, 2.2, false);
        const int sin_ubicacion = movimiento(e.otro, 1, QDate(2025, 3, 6), QStringLiteral("S"), 3.5, 1.1);
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_id_ubicacion = 999999 WHERE mid_id_mov = ? AND mid_cod_alm = ?"),
                            {sin_ubicacion, e.otro});
        movimiento(e.otro, -1, QDate(2025, 3, 12), QStringLiteral("B"), 0.5, 2);
        for (const int alm : {0, e.alm, e.otro})
            for (const QDate& dia : {QDate(2025, 3, 1), kDia}) {
                FiltroAjuste f;
                f.fecha = dia;
                f.almacen = alm;
                f.incluir_sin_movimientos = true;
                const std::vector<FilaAjuste> todos = cargar_ajuste_movimientos(f, kHoy);
                QCOMPARE(todos.size(), size_t(4));
                for (const FilaAjuste& x : todos) {
                    FiltroAjuste g = f;
                    g.articulo = x.codigo;
                    const std::vector<FilaAjuste> uno = cargar_ajuste_movimientos(g, kHoy);
                    QCOMPARE(uno.size(), size_t(1));
                    const QString caso = QStringLiteral("%1 almacén %2 al %3").arg(x.codigo).arg(alm).arg(dia.toString(Qt::ISODate));
                    QCOMPARE(uno[0].descripcion, x.descripcion);
                    QVERIFY2(uno[0].entradas == x.entradas && uno[0].salidas == x.salidas && uno[0].existencia == x.existencia &&
                                 uno[0].precio == x.precio,
                             qPrintable(caso));
                }
            }
        FiltroAjuste f;
        f.fecha = kDia;
        const std::vector<FilaAjuste> fs = cargar_ajuste_movimientos(f, kHoy);
        // B: the entry of kind 2 not counted but costed, (5 x 2 + 9 x 7) / 14; the later exit not counted.
        QCOMPARE(fila(fs, QStringLiteral("B"))->entradas, 5.0);
        QCOMPARE(fila(fs, QStringLiteral("B"))->salidas, -5.0);
        QVERIFY(qAbs(fila(fs, QStringLiteral("B"))->precio - 73.0 / 14) < 1e-9);
        // N: the unconfirmed entry neither counted nor costed; S: its entry without location only costed.
        QCOMPARE(fila(fs, QStringLiteral("N"))->entradas, 2.0);
        QVERIFY(qAbs(fila(fs, QStringLiteral("N"))->precio - 3.0) < 1e-9);
        QVERIFY(!fila(fs, QStringLiteral("S")));
        f.incluir_sin_movimientos = true;
        const FilaAjuste* s = fila(cargar_ajuste_movimientos(f, kHoy), QStringLiteral("S"));
        QVERIFY(s);
        QCOMPARE(s->entradas, 0.0);
        QVERIFY(qAbs(s->precio - 1.1) < 1e-9);
    }

    // Counted 12 of A (system 10) and 3 of B (system 0, imported cost 5): one entry, A at its
    // average entry cost and B at 5; then 8 of A: one exit of 4 at the average, never the
    // imported cost. The stock follows each posting.
    void conteo_como_movimientos() {
        EmpresaPrueba emp(Esquema::Completa);
        const Existencias e = preparar();
        conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula) "
                                           "VALUES (7, 'Rosa', 'Paz', 'V', '123')"));
        FiltroAjuste f;
        f.fecha = kDia;
        f.almacen = e.alm;
        std::vector<FilaAjuste> fs = cargar_ajuste_movimientos(f, kHoy);
        for (FilaAjuste& x : fs) {
            x.existencia = x.codigo == QLatin1String("A") ? 12 : 3;
            if (x.codigo == QLatin1String("B")) x.costo_importado = 5;
            x.recalcular();
        }
        const AjustePosteado r = procesar_ajuste_movimientos(fs, 7, e.alm, QStringLiteral("Principal"), kDia, kHoy);
        QVERIFY(r.entrada > 0);
        QCOMPARE(r.salida, 0);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT d.mid_cod_art, d.mid_cantidad, d.mid_precio, d.mid_ajuste, d.mid_existencia, e.mi_id_trab, "
                                "e.mi_comentario, e.mi_fecha FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov WHERE e.mi_id = ? AND "
                                "e.mi_cod_alm = ? ORDER BY d.mid_cod_art"),
                 {r.entrada, e.alm});
        QCOMPARE(rs.texto(QStringLiteral("mid_cod_art")), QStringLiteral("A"));
        QCOMPARE(rs.doble(QStringLiteral("mid_cantidad")), 2.0);
        QVERIFY(qAbs(rs.doble(QStringLiteral("mid_precio")) - 150.0 / 27) < 1e-4);
        QCOMPARE(rs.doble(QStringLiteral("mid_ajuste")), 12.0);
        QCOMPARE(rs.doble(QStringLiteral("mid_existencia")), 10.0);
        QCOMPARE(rs.entero(QStringLiteral("mi_id_trab")), 7);
        QCOMPARE(rs.texto(QStringLiteral("mi_comentario")), QStringLiteral("Ajuste de Inventario"));
        rs.siguiente();
        QCOMPARE(rs.texto(QStringLiteral("mid_cod_art")), QStringLiteral("B"));
        QCOMPARE(rs.doble(QStringLiteral("mid_precio")), 5.0);
        rs.cerrar();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A"), kDia, e.alm), 12.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("B"), kDia, e.alm), 3.0);

        // Counted 8 of A now: one exit of 4 at the average entry cost, never the imported cost.
        fs = cargar_ajuste_movimientos(f, kHoy);
        QCOMPARE(fila(fs, QStringLiteral("A"))->existencia, 12.0);
        for (FilaAjuste& x : fs) {
            if (x.codigo == QLatin1String("A")) x.existencia = 8, x.costo_importado = 99;
            x.recalcular();
        }
        const AjustePosteado r2 = procesar_ajuste_movimientos(fs, 7, e.alm, QStringLiteral("Principal"), kDia, kHoy);
        QCOMPARE(r2.entrada, 0);
        QVERIFY(r2.salida > 0);
        QCOMPARE(valor(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id_mov = ? AND mid_tipo_mov = -1 "
                                      "AND mid_cod_alm = ?"),
                       {r2.salida, e.alm})
                     .toDouble(),
                 4.0);
        QVERIFY(valor(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id_mov = ? AND mid_tipo_mov = -1 "
                                     "AND mid_cod_alm = ?"),
                      {r2.salida, e.alm})
                    .toDouble() < 10);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A"), kDia, e.alm), 8.0);
    }

    // A line that fails (its location is not one of the warehouse) leaves no movement at all,
    // not even the entry written before it.
    void linea_fallida_no_deja_nada() {
        EmpresaPrueba emp(Esquema::Completa);
        const Existencias e = preparar();
        const int antes = contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv"));
        const int lineas = contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv"));
        FilaAjuste a;
        a.codigo = QStringLiteral("A");
        a.entradas = 10;
        a.existencia = 15;
        a.recalcular();
        FilaAjuste b = a;
        b.codigo = QStringLiteral("B");
        b.existencia = 2;
        b.recalcular();
        QVERIFY_THROWS_EXCEPTION(ErrorBD, procesar_ajuste_movimientos({a, b}, 7, e.alm, QStringLiteral("No existe"), kDia, kHoy));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), antes);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), lineas);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 17.0);
    }

    // The count file: title line skipped, regional numbers, an unknown code still gives a row, a
    // repeated code gives a row each time; a line that does not read refuses the whole file,
    // naming line and field.
    void archivo_de_conteo() {
        EmpresaPrueba emp(Esquema::Completa);
        const Existencias e = preparar();
        QTemporaryDir dir;
        const QString ruta = archivo(dir, "Codigo;Cantidad;Costo\r\nA;12,5;5\r\nZZ;3;0\r\nB;1.234,5;1\r\n");
        ImportacionConteo r = importar_conteo(ruta, true, e.alm, kDia, kHoy);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.filas.size(), size_t(3));
        QCOMPARE(r.filas[0].existencia, 12.5);
        QCOMPARE(r.filas[0].ajuste, 2.5);
        QCOMPARE(r.filas[0].costo_importado, 5.0);
        QCOMPARE(r.filas[0].descripcion, QStringLiteral("Artículo A"));
        QCOMPARE(r.filas[1].descripcion, QString());
        QCOMPARE(r.filas[1].ajuste, 3.0);
        QCOMPARE(r.filas[2].codigo, QStringLiteral("B"));
        QCOMPARE(r.filas[2].existencia, 1234.5);
        // A code given again is a row of its own, each against the article's whole system stock.
        r = importar_conteo(archivo(dir, "A;9;1\r\nB;2;1\r\nA;3;0\r\n"), false, e.alm, kDia, kHoy);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QStringList vistas;
        for (const FilaAjuste& x : r.filas) vistas << QStringLiteral("%1 %2 %3").arg(x.codigo).arg(x.existencia).arg(x.ajuste);
        QCOMPARE(vistas, (QStringList{"A 9 -1", "B 2 2", "A 3 -7"}));
        struct Caso {
            const char* contenido;
            bool titulo;
            QString error;
        };
        const QList<Caso> casos{
            {"Codigo;Cantidad;Costo\r\nA;12,5;5\r\n", false, QStringLiteral("Línea 1: El campo Existencia no es un número \"Cantidad\"")},
            {"A;9\r\n", false, QStringLiteral("Línea 1: tiene 2 campos y se esperaban 3")},
            {"A;9;1\r\nB;nan;1\r\n", false, QStringLiteral("Línea 2: El campo Existencia no es un número \"nan\"")},
            {"A;9;1,5x\r\n", false, QStringLiteral("Línea 1: El campo Costo no es un número \"1,5x\"")},
            {"A;9;1\r\n\r\n", false, QStringLiteral("Línea 2: línea vacía")},
            // only the title: no row and no message (the window then says it ended well)
            {"Codigo;Cantidad;Costo\r\n", true, QString()},
        };
        for (const Caso& k : casos) {
            r = importar_conteo(archivo(dir, k.contenido), k.titulo, e.alm, kDia, kHoy);
            QCOMPARE(r.error, k.error);
            QCOMPARE(r.filas.size(), size_t(0));
        }
        // A line without a code is a row without an article; a file with only its title gives no row
        // and no error.
        r = importar_conteo(archivo(dir, "A;9;1\r\n;2;1\r\n"), false, e.alm, kDia, kHoy);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.filas.size(), size_t(2));
        QCOMPARE(r.filas[1].codigo, QString());
        QCOMPARE(r.filas[1].descripcion, QString());
        QCOMPARE(r.filas[1].existencia, 2.0);
        r = importar_conteo(archivo(dir, "Codigo;Cantidad;Costo\r\n"), true, e.alm, kDia, kHoy);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.filas.size(), size_t(0));
    }
};

MORVEL_TEST_DB(PruebaAjusteInventario)
#include "prueba_ajuste_inventario.moc"
