// Stock engine: posting invoices to stock (movement headers and lines with the average cost and
// the stored stock) and asking the stock of many articles at a date.
//   bench_inventario [invoices [lines per invoice [articles]]]   (default 10000 10 1000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/inventario_documentos.h"
#include "inventory/movimientos.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QCoreApplication>
#include <QDir>

using namespace morvel;

namespace {

struct Medida {
    int facturas = 10000;
    int renglones = 10;
    int articulos = 1000;
};

// Warning boxes of a benchmark go to the terminal.
class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

QString codigo(int i) { return QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')); }

void preparar(Conexion& c, const Medida& m, int almacenes[2]) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    for (int a = 0; a < 2; ++a) {
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES (?)"), {QStringLiteral("Almacén %1").arg(a + 1)});
        almacenes[a] = static_cast<int>(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                  "VALUES ('1', '1', '1', 'Principal', -1, -1, 0, ?)"),
                   {almacenes[a]});
    }
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '1', 'Cliente')"));
    for (int i = 0; i < m.articulos; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id) VALUES (?, ?, 'Inventario', 10, ?)"),
                   {codigo(i), QStringLiteral("Artículo %1").arg(i), i + 1});
    // Opening stock of every article, through the engine.
    Traspaso& tr = traspaso();
    for (int a = 0; a < 2; ++a) {
        tr.almacen_actual = almacenes[a];
        tr.movimiento_signo = 1;
        tr.movimiento_inventario_id = 0;
        EncabezadoMovimiento e;
        e.mi_fecha = QDate(2025, 1, 1);
        e.mi_confirmado = -1;
        e.mi_comentario = QStringLiteral("Inventario inicial");
        guardar_encabezado_movimiento(e);
        for (int i = 0; i < m.articulos; ++i) {
            RenglonMovimiento r;
            r.mid_cod_art = codigo(i);
            r.cantidad = 1000000;
            r.precio = 5 + i % 7;
            r.descripcion_ubicacion = QStringLiteral("Principal");
            r.fecha = e.mi_fecha;
            r.mid_tipo_mov = 1;
            guardar_renglon_movimiento(r);
        }
    }
    // The invoices: lines of consecutive articles in the two warehouses, dated through the year.
    for (int f = 1; f <= m.facturas; ++f) {
        const QDate fecha = QDate(2025, 1, 2).addDays((f - 1) * 360 / m.facturas);
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status) VALUES "
                                  "('FV', ?, 'V', '1', ?, 'PENDIENTE')"),
                   {f, fecha});
        for (int l = 0; l < m.renglones; ++l) {
            const int art = (f * m.renglones + l * 37) % m.articulos;
            c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, fecha, id_cod_alm) "
                                      "VALUES ('FV', ?, ?, 'x', ?, 20, ?, ?)"),
                       {f, codigo(art), 1 + l % 3, fecha, almacenes[l % 2]});
        }
    }
    t.confirmar();
}

void plan(Conexion& c, const char* nombre, const char* que, const QString& sql) {
    Recordset rs;
    rs.abrir(c, (c.es_sqlite() ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) + sql);
    std::printf("%-8s plan of %s:\n", nombre, que);
    for (; !rs.eof(); rs.siguiente()) {
        QStringList partes;
        for (int i = 0; i < rs.cantidad_campos(); ++i) partes << rs.campo(i).toString();
        std::printf("         %s\n", qPrintable(partes.join(QStringLiteral(" | "))));
    }
}

void planes(Conexion& c, const char* nombre) {
    const QString union_ = QStringLiteral(
        "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
        "AND e.mi_tipo_mov = d.mid_tipo_mov ");
    plan(c, nombre, "the stock at a date",
         QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.mid_cantidad) ") + union_ +
             QStringLiteral("INNER JOIN alm_art c ON c.id_alm = e.mi_cod_alm INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
                            "WHERE d.mid_cod_art = 'ART00001' AND e.mi_fecha < '2025-07-01' AND e.mi_confirmado = -1"));
    plan(c, nombre, "the latest entry (cost before a date)",
         QStringLiteral("SELECT d.mid_precio, d.mid_precio_prom, e.mi_fecha FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                        "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov + 0 ") +
             QStringLiteral("WHERE d.mid_cod_art = 'ART00001' AND d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1 "
                            "AND e.mi_fecha < '2025-07-01' ORDER BY e.mi_fecha DESC, d.mid_id DESC LIMIT 1"));
    QVariantList v;
    QString suma = consulta_existencia_total(QStringLiteral("ART00001"), QDate(2025, 7, 1), v);
    for (const QVariant& x : v)
        suma.replace(suma.indexOf(QLatin1Char('?')), 1,
                     x.typeId() == QMetaType::QDate ? QStringLiteral("'%1'").arg(x.toDate().toString(Qt::ISODate))
                                                    : QStringLiteral("'%1'").arg(x.toString()));
    plan(c, nombre, "the stored stock",
         QStringLiteral("UPDATE articulos SET existencia = COALESCE((%1), 0) WHERE codigo = 'ART00001'").arg(suma));
}

void medir(Conexion& c, const char* nombre, const Medida& m) {
    int almacenes[2] = {0, 0};
    banco::imprimir(nombre, "empresa, artículos y facturas", banco::medir_ms([&] { preparar(c, m, almacenes); }));
    fijar_reloj(QDateTime(QDate(2025, 12, 31), QTime(12, 0)));
    int fallos = 0;
    const QString que = QStringLiteral("inventariar %1 facturas de %2 renglones").arg(m.facturas).arg(m.renglones);
    banco::imprimir(nombre, qPrintable(que), banco::medir_ms([&] {
                        for (int f = 1; f <= m.facturas; ++f) {
                            const QDate fecha = QDate(2025, 1, 2).addDays((f - 1) * 360 / m.facturas);
                            if (!registrar_inventario_documento(QStringLiteral("FV"), QString::number(f), QStringLiteral("V 1"), true,
                                                                fecha, false, true))
                                ++fallos;
                        }
                    }));
    if (fallos) std::printf("%-8s %d facturas no se inventariaron\n", nombre, fallos);
    std::printf("%-8s líneas de movimiento: %d\n", nombre,
                [&] { Recordset rs; rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")); return a_entero(rs.campo(0)); }());
    double total = 0;
    const QString q2 = QStringLiteral("existencia a una fecha de %1 artículos").arg(m.articulos);
    banco::imprimir(nombre, qPrintable(q2), banco::medir_ms([&] {
                        for (int i = 0; i < m.articulos; ++i) total += existencia_articulo_a_fecha(codigo(i), QDate(2025, 7, 1));
                    }));
    const QString q3 = QStringLiteral("existencia por almacén de %1 artículos").arg(m.articulos);
    banco::imprimir(nombre, qPrintable(q3), banco::medir_ms([&] {
                        for (int i = 0; i < m.articulos; ++i) total += existencia_articulo_a_fecha(codigo(i), QDate(2025, 7, 1), almacenes[1]);
                    }));
    const QString q4 = QStringLiteral("costo promedio anterior de %1 artículos").arg(m.articulos);
    banco::imprimir(nombre, qPrintable(q4), banco::medir_ms([&] {
                        for (int i = 0; i < m.articulos; ++i)
                            total += calcular_costo_promedio_anterior(codigo(i), QDate(2025, 7, 1), 0, 1, 0, false, 0);
                    }));
    planes(c, nombre);
    fijar_reloj(std::nullopt);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    instalar_motor_inventario();
    Medida m;
    if (argc > 1) m.facturas = std::atoi(argv[1]);
    if (argc > 2) m.renglones = std::atoi(argv[2]);
    if (argc > 3) m.articulos = std::atoi(argv[3]);
    QTemporaryDir dir;
    {
        Conexion& c = sesion().conexion;
        c.abrir_sqlite(QDir(dir.path()).filePath(QStringLiteral("bench.db")), true);
        medir(c, "sqlite", m);
        c.cerrar();
    }
    ParametrosMysql p;
    if (banco::servidor_mariadb(p)) {
        Conexion s;
        s.abrir_mysql(p);
        s.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS pvnbench_inventario"));
        s.ejecutar(QStringLiteral("CREATE DATABASE pvnbench_inventario"));
        p.base_datos = QStringLiteral("pvnbench_inventario");
        {
            Conexion& c = sesion().conexion;
            c.abrir_mysql(p);
            medir(c, "mariadb", m);
            c.cerrar();
        }
        s.ejecutar(QStringLiteral("DROP DATABASE pvnbench_inventario"));
    }
    instalar_interfaz(nullptr);
    return 0;
}
