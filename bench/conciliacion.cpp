// Bank reconciliation: opening the ledger of an account with 50,000 movements (the query, and the
// ledger window showing every movement), reading and matching a statement of 3,000 lines against
// it, reconciling the ticked lines and building the reconciliation report of that day.
//   bench_conciliacion [movements] [statement lines]   (default 50000 3000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/ajustes_empresa.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "finance/cuentas_banco.h"
#include "finance/estado_cuenta_banco.h"
#include "finance/frm_mov_bancos.h"
#include "finance/rep_conciliacion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QTableWidget>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

const QString kCuenta = QStringLiteral("01340000000000000001");
const QDate kInicio(2024, 1, 1);

// Movements alternate income and expense over two years, written in blocks of 500 rows.
void poblar(Conexion& c, int cantidad)
{
    unidad_de_trabajo(c, [&] {
        for (const char* lado : {"cxc", "cxp"}) {
            const int n = cantidad / 2;
            for (int desde = 1; desde <= n; desde += 500) {
                QStringList enc, ren;
                QVariantList ve, vr;
                for (int i = desde; i < desde + 500 && i <= n; ++i) {
                    enc << QStringLiteral("(?, ?, ?, 'DP', ?, ?, 'Cliente', 'PENDIENTE')");
                    ve << i << kCuenta << kInicio.addDays(i % 700) << QString::number(100000 + i) << QStringLiteral("Movimiento %1").arg(i);
                    ren << QStringLiteral("(?, 'linea', ?, ?)");
                    vr << i << double(100 + (i % 997)) + 0.25 << kInicio.addDays(i % 700);
                }
                c.ejecutar(QStringLiteral("INSERT INTO enc_%1 (id_mov, banco, fecha, tipo_mov, nro_mov, concepto, beneficiario, status) "
                                          "VALUES ")
                               .arg(QLatin1String(lado)) + enc.join(u','),
                           ve);
                c.ejecutar(QStringLiteral("INSERT INTO ren_%1 (id_mov, descripcion, monto, fecha) VALUES ").arg(QLatin1String(lado)) +
                               ren.join(u','),
                           vr);
            }
        }
    });
}

void medir(Conexion& c, const char* nombre, int cantidad, int lineas)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("TESORERO");
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES (?, 'Banco', 0, 1)"), {kCuenta});
    poblar(c, cantidad);
    const QDate hasta = kInicio.addDays(800);

    FiltroLibroBanco f;
    f.hasta = hasta;
    f.ver_todos_conciliados = true;
    std::size_t filas = 0;
    const double consulta = banco::medir_ms([&] { filas = movimientos_libro_banco(c, kCuenta, f).size(); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("consulta del libro (%1 movimientos)").arg(filas)), consulta);

    traspaso().banco_cuenta = kCuenta;
    auto* libro = new FrmMovBancos;
    libro->DTPHasta->setDate(hasta);
    libro->chkVerTodos->setChecked(true);
    const double ventana = banco::medir_ms([&] { libro->VerReporte(); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("abrir el libro en la ventana (%1 filas)").arg(libro->fpLista->rowCount())), ventana);
    delete libro;

    // a statement: every third line is a deposit of a known movement, the others amounts only
    QStringList texto;
    for (int i = 1; i <= lineas; ++i) {
        const int id = i * 7;
        const QString monto = QString::number(100 + (id % 997)) + QStringLiteral(",25");
        texto << QStringLiteral("%1;%2;DEPOSITO;%3")
                     .arg(kInicio.addDays(id % 700).toString(QStringLiteral("dd/MM/yyyy")),
                          i % 3 == 0 ? QString::number(100000 + id) : QString::number(900000 + i), monto);
    }
    std::vector<LineaEstadoCuenta> estado;
    const double leer = banco::medir_ms([&] { estado = leer_lineas_estado_cuenta(texto, kCuenta).lineas; });
    banco::imprimir(nombre, qPrintable(QStringLiteral("leer un estado de cuenta de %1 líneas").arg(lineas)), leer);
    const double coincidir = banco::medir_ms([&] { buscar_coincidencias(c, kCuenta, hasta, estado); });
    int marcadas = 0;
    for (const LineaEstadoCuenta& l : estado)
        marcadas += l.marcada ? 1 : 0;
    banco::imprimir(nombre, qPrintable(QStringLiteral("buscar coincidencias (%1 marcadas)").arg(marcadas)), coincidir);
    const double montos = banco::medir_ms([&] { verificar_montos(c, kCuenta, hasta, estado); });
    banco::imprimir(nombre, "verificar solo montos", montos);
    const double conciliar = banco::medir_ms([&] { conciliar_lineas_estado(c, kCuenta, estado, hasta); });
    banco::imprimir(nombre, "conciliar las líneas marcadas", conciliar);

    Hoja h;
    const double reporte = banco::medir_ms([&] {
        const double anterior = conciliado_anterior(c, kCuenta, hasta);
        generar_detalle_conciliacion(h, c, kCuenta, hasta, QStringLiteral("Conciliación"), anterior);
    });
    banco::imprimir(nombre, qPrintable(QStringLiteral("reporte de conciliación (%1 filas)").arg(h.filas())), reporte);
    Hoja r;
    const double resumen = banco::medir_ms([&] { generar_resumen_conciliacion(r, c, kCuenta, hasta, QStringLiteral("Conciliación")); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("resumen de conciliación (%1 filas)").arg(r.filas())), resumen);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cantidad = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;
    const int lineas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    {
        QTemporaryDir dir;
        Conexion& c = conexion();
        c.abrir_sqlite(dir.filePath(QStringLiteral("conciliacion.db")), true);
        medir(c, "sqlite", cantidad, lineas);
        c.cerrar();
    }
    banco::en_base_mariadb(conexion(), QStringLiteral("bench_conciliacion_%1").arg(QCoreApplication::applicationPid()),
                           [&] { medir(conexion(), "mariadb", cantidad, lineas); });
    return 0;
}
