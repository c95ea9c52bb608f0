// Bank vouchers: saving a new expense voucher of 5 and 200 lines (one unit of work each, ids and
// voucher numbers taken inside it), reading it back, and proposing the next free cheque of an
// account with 10,000 cheques (half of them used).
//   bench_comprobantes_banco [vouchers per size]   (default 20)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/ajustes_empresa.h"
#include "core/rutinas/numeros_control.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "finance/comprobantes_banco.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

Comprobante comprobante(int lineas, int n)
{
    Comprobante v;
    v.clase = ClaseMovimiento::Egreso;
    v.cuenta = QStringLiteral("B1");
    v.fecha = QDate(2025, 3, 10);
    v.forma = QStringLiteral("DP");
    v.numero = QString::number(n);
    v.concepto = QStringLiteral("Pago de servicios");
    v.beneficiario = QStringLiteral("Proveedor");
    v.tipo_benef = 1;
    v.clave_benef = QStringLiteral("P1");
    for (int i = 0; i < lineas; ++i)
        v.lineas.push_back({QStringLiteral("5.1.%1").arg(i % 40), QStringLiteral("Renglón %1").arg(i), 10.0 + i, QVariant(), {}, {}, {}});
    return v;
}

void medir(Conexion& c, const char* nombre, int cantidad)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("TESORERO");
    empresa().empresa_correlativo = -1;
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES ('B1', 'Banco', 0, 1)"));
    for (int lineas : {5, 200}) {
        std::vector<int> ids;
        const double guardar = banco::medir_ms([&] {
            for (int i = 0; i < cantidad; ++i)
                ids.push_back(guardar_comprobante(c, comprobante(lineas, i)).id_mov);
        });
        banco::imprimir(nombre, qPrintable(QStringLiteral("guardar un comprobante de %1 renglones").arg(lineas)), guardar / cantidad);
        const double cargar = banco::medir_ms([&] {
            for (int id : ids)
                cargar_movimiento(c, ClaseMovimiento::Egreso, id);
        });
        banco::imprimir(nombre, qPrintable(QStringLiteral("cargar un comprobante de %1 renglones").arg(lineas)), cargar / cantidad);
    }
    generar_serie_cheques(c, QStringLiteral("B1"), 1, 10000);
    c.ejecutar(QStringLiteral("UPDATE cb_nro_cheques SET usado = -1 WHERE numero <= 5000"));
    const int veces = 50;
    int libre = 0;
    const double proponer = banco::medir_ms([&] {
        for (int i = 0; i < veces; ++i)
            libre = buscar_siguiente_cheque_libre(QStringLiteral("B1"));
    });
    banco::imprimir(nombre, "proponer el siguiente cheque libre (10.000 cheques)", proponer / veces);
    if (libre != 5001)
        std::printf("%-8s cheque propuesto %d, se esperaba 5001\n", nombre, libre);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cantidad = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    {
        QTemporaryDir dir;
        Conexion& c = conexion();
        c.abrir_sqlite(dir.filePath(QStringLiteral("bancos.db")), true);
        medir(c, "sqlite", cantidad);
        c.cerrar();
    }
    banco::en_base_mariadb(conexion(), QStringLiteral("bench_comprobantes_%1").arg(QCoreApplication::applicationPid()),
                           [&] { medir(conexion(), "mariadb", cantidad); });
    return 0;
}
