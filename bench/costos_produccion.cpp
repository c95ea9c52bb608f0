// Production costing: the cost adjustment over a month of 2,000 production entries (list, indirect
// costs, and the repricing with the re-averaging of every line), and the month readjustment
// over a month of 20,000 journal lines (evaluation and posting).
//   bench_costos_produccion [entries] [journal lines]   (default 2000 20000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "production/costing/ajuste_costo.h"
#include "production/costing/reajuste_contable.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

const QDate kDia(2026, 5, 28);
const QDate kInicio(2026, 5, 1);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

void preparar(Conexion& c, int entradas, int lineas_diario) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Sesion& s = sesion();
    s.usuario_login = s.usuario_nombre = QStringLiteral("CONTABLE");
    s.usuario_tipo_codigo = QStringLiteral("V;000000000");
    instalar_motor_inventario();
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm, cc_alm) VALUES (1, 'Planta', '1103'), (2, 'Tienda', '1102')"));
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, produccion, "
                              "id_almacen) VALUES (1, '01', '01', '01', 'Planta', 0, 0, -1, 1), (2, '01', '01', '01', 'Tienda', -1, 0, 0, 2)"));
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (1, 'Ana', 'Paz')"));
    c.ejecutar(QStringLiteral("INSERT INTO presentacion (pre_id, pre_des, pre_can) VALUES (1, 'Unidad', 1)"));
    for (const char* cta : {"5101", "5301", "1101", "1102", "1103", "9999"})
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, "
                                  "aju_inf, depreciable) VALUES (?, ?, -1, 0, -1, 0, 0, 0, 0)"),
                   {QString::fromLatin1(cta), QString::fromLatin1(cta)});
    c.ejecutar(QStringLiteral("UPDATE empresa SET cc_mo = '5101', cc_cf = '5301'"));
    int id = 1;
    for (int p = 0; p < 20; ++p)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm, cod_pre, cc_compra) "
                                  "VALUES (?, ?, 'Inventario', 10, ?, 1, 1, '1101')"),
                   {QStringLiteral("PT%1").arg(p), QStringLiteral("Producto %1").arg(p), id++});
    for (const char* a : {"MP", "GAS", "LUZ"})
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm, cc_compra) "
                                  "VALUES (?, ?, 'Inventario', 1, ?, 1, '1101')"),
                   {QString::fromLatin1(a), QString::fromLatin1(a), id++});
    c.ejecutar(QStringLiteral("INSERT INTO cif (cif_alm, cif_art, cif_monto, cif_rart) VALUES (1, 'GAS', 0.5, 'PT0'), (1, 'LUZ', 0.25, '')"));
    // Each entry of a product with one linked exit of raw material; a sale exit every other one.
    banco::Lote enc(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_nro_op, "
                                      "mi_id_trab, mi_id_rel, mi_cod_alm_rel, mi_prod) VALUES "),
                    10);
    banco::Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                      "mid_cantidad, mid_producido, mid_precio, mid_precio_prom, mid_id_ubicacion) VALUES "),
                    10);
    for (int e = 1; e <= entradas; ++e) {
        const QDate f = kInicio.addDays(e % 28);
        const QString pt = QStringLiteral("PT%1").arg(e % 20);
        const int entrada = 2 * e - 1, salida = 2 * e;
        enc.agregar({entrada, 1, 1, f, -1, e, 1, QVariant(), QVariant(), -1});
        det.agregar({entrada, 1, 1, pt, pt, 10, 10, 1, 1, 1});
        enc.agregar({salida, 1, -1, f, -1, 0, 1, entrada, 1, 0});
        det.agregar({salida, 1, -1, QStringLiteral("MP"), QStringLiteral("MP"), 5, 0, 2, 2, 1});
        if (e % 2 == 0) {
            enc.agregar({salida, 2, -1, f, -1, 0, 1, QVariant(), QVariant(), 0});
            det.agregar({salida, 2, -1, pt, pt, 3, 0, 4, 4, 2});
        }
    }
    enc.vaciar();
    det.vaciar();
    // The month's journal: labour, overhead and the listed accounts.
    c.ejecutar(QStringLiteral("INSERT INTO enc_asiento (as_id, as_numero, as_descripcion, as_fecha, as_modulo, as_cierre, as_dia_asi) "
                              "VALUES (1, '20260510-0001', 'Mes', ?, 'Contabilidad', 0, 1)"),
               {QDate(2026, 5, 10)});
    banco::Lote ren(c, QStringLiteral("INSERT INTO ren_asiento (das_cc_asi, das_descripcion, das_documento, das_debe, das_haber, das_id, "
                                      "das_fecha) VALUES "),
                    7);
    const char* cuentas[] = {"5101", "5301", "1101", "1102", "1103"};
    for (int l = 0; l < lineas_diario; ++l) {
        const double m = 1 + l % 97;
        ren.agregar({QString::fromLatin1(cuentas[l % 5]), QStringLiteral("linea"), QString(), m, 0.0, 1, QDate(2026, 5, 10)});
        ++l;
        ren.agregar({QStringLiteral("9999"), QStringLiteral("linea"), QString(), 0.0, m, 1, QDate(2026, 5, 10)});
    }
    ren.vaciar();
    t.confirmar();
    banco::refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv", "mov_cif", "cif", "ren_asiento", "enc_asiento", "articulos"});
}

void medir(Conexion& c, const char* nombre, int entradas, int lineas) {
    preparar(c, entradas, lineas);
    const FiltroAjusteCosto f{kInicio, kInicio.addMonths(1).addDays(-1), {}, 0};
    std::vector<RenglonAjusteCosto> filas;
    banco::imprimir(nombre, qPrintable(QStringLiteral("lista del ajuste, %1 entradas").arg(entradas)),
                    banco::medir_ms([&] { filas = cargar_ajuste_costo(f, true); }));
    if (int(filas.size()) != entradas) std::fprintf(stderr, "lista incorrecta: %d filas\n", int(filas.size()));
    std::vector<AjusteCif> a;
    banco::imprimir(nombre, "ver ajuste (costos indirectos)", banco::medir_ms([&] { a = calcular_ajuste_cif(filas); }));
    banco::imprimir(nombre, "procesar con re-promedio de todas", banco::medir_ms([&] { procesar_ajuste_costo(filas, a, f, true); }));
    Reajuste r;
    banco::imprimir(nombre, qPrintable(QStringLiteral("reajuste contable, %1 líneas del diario").arg(lineas)),
                    banco::medir_ms([&] { r = evaluar_reajuste(QStringLiteral("5101"), QStringLiteral("5301"), 2026, 5); }));
    if (!r.aviso.isEmpty() || r.filas.size() != 3) std::fprintf(stderr, "reajuste incorrecto: %s\n", qPrintable(r.aviso));
    banco::imprimir(nombre, "asiento del reajuste", banco::medir_ms([&] { contabilizar_reajuste(r); }));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int entradas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int lineas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    banco::en_cada_base(conexion(), QStringLiteral("costos_produccion"),
                        [&](const char* nombre) { medir(conexion(), nombre, entradas, lineas); });
    return 0;
}
