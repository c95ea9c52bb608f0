// Data access: inserting rows in one transaction and reading them back through a recordset.
#include "banco.h"
#include "core/db/recordset.h"

#include <QCoreApplication>

using namespace morvel;

namespace {
void medir(Conexion& c, const char* nombre)
{
    const int n = 100000;
    c.ejecutar(QStringLiteral("CREATE TABLE bench_filas (id int NOT NULL PRIMARY KEY, codigo varchar(20), monto double)"));
    banco::imprimir(nombre, "insertar 100.000 filas (una transacción)", banco::medir_ms([&] {
        Transaccion t(c);
        for (int i = 0; i < n; ++i)
            c.ejecutar(QStringLiteral("INSERT INTO bench_filas VALUES (?,?,?)"),
                       {i, QStringLiteral("C%1").arg(i), i * 1.5});
        t.confirmar();
    }));
    banco::imprimir(nombre, "leer 100.000 filas", banco::medir_ms([&] {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT id, codigo, monto FROM bench_filas"));
        double s = 0;
        while (!rs.eof()) {
            s += rs.doble(QStringLiteral("monto"));
            rs.siguiente();
        }
    }));
    banco::imprimir(nombre, "1.000 consultas por clave", banco::medir_ms([&] {
        for (int i = 0; i < 1000; ++i) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT monto FROM bench_filas WHERE id = ?"), {i * 97 % n});
        }
    }));
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    {
        Conexion c;
        c.abrir_sqlite(QDir(dir.path()).filePath(QStringLiteral("bench.db")), true);
        medir(c, "sqlite");
    }
    {
        Conexion c;
        banco::en_base_mariadb(c, QStringLiteral("pvnbench_datos"), [&] { medir(c, "mariadb"); });
    }
    return 0;
}
