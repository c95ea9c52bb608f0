// Serial numbers: the unit rows of a movement's serial-tracked lines (as many as the rounded
// quantity, only once), their serials and date, the report, and deletion; all or nothing.
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/seriales.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

int unidades(int mid_id) { return contar(QStringLiteral("SELECT COUNT(*) FROM seriales WHERE id_mov = ?"), {mid_id}); }

}  // namespace

class PruebaSeriales : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_estado(); }

    void unidades_de_un_movimiento() {
        EmpresaPrueba emp(Esquema::Iniciada);
        const int alm = almacen(QStringLiteral("Principal"));
        struct Art {
            const char* codigo;
            double cantidad;
            bool serial;
            int unidades;
        };
        const QList<Art> arts = {{"S3", 3, true, 3}, {"S25", 2.5, true, 2}, {"S35", 3.5, true, 4}, {"S04", 0.4, true, 0}, {"N", 5, false, 0}};
        const int mov = movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("S3"), 1, 1);
        conexion().ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {mov, alm});
        QList<int> lineas;
        for (const Art& a : arts) {
            const QString c = QString::fromLatin1(a.codigo);
            articulo(c);
            conexion().ejecutar(QStringLiteral("UPDATE articulos SET serial = ? WHERE codigo = ?"), {a.serial ? -1 : 0, c});
            conexion().ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                               "mid_cantidad, mid_precio) VALUES (?, ?, 1, ?, ?, ?, 1)"),
                                {mov, alm, c, QStringLiteral("Artículo ") + c, a.cantidad});
            lineas << static_cast<int>(conexion().ultimo_id());
        }
        QCOMPARE(consultarItemsSeriales(mov, alm).size(), size_t(4));
        QCOMPARE(crear_unidades_movimiento(mov, alm, QStringLiteral("ana"), QDate(2025, 3, 5)), 9);
        for (int i = 0; i < arts.size(); ++i) QCOMPARE(unidades(lineas[i]), arts[i].unidades);
        QCOMPARE(fncExisteId(lineas[0]), 1);
        QCOMPARE(fncExisteId(lineas[3]), 0);
        // Once only, whatever the number of units.
        QCOMPARE(crear_unidades_movimiento(mov, alm, QStringLiteral("ana"), QDate(2025, 3, 5)), 0);
        QCOMPARE(crear_unidades_lineas({lineas[0]}, QStringLiteral("ana")), 0);

        std::vector<UnidadSerial> us = consultarSeriales(mov, alm);
        QCOMPARE(us.size(), size_t(9));
        QCOMPARE(us[0].cod_art, QStringLiteral("S25"));
        QCOMPARE(us[0].vence, QDate(2025, 3, 5));
        QCOMPARE(us[0].serial, QString());
        std::vector<std::pair<int, QString>> nuevos;
        for (const UnidadSerial& u : us) nuevos.emplace_back(u.id_ser, QStringLiteral("SN-%1").arg(u.id_ser));
        guardar_seriales(nuevos, QDate(2025, 4, 1));
        us = consultarSeriales(mov, alm);
        QCOMPARE(us[3].serial, QStringLiteral("SN-%1").arg(us[3].id_ser));
        QCOMPARE(us[8].vence, QDate(2025, 4, 1));

        // The report: by serial, and by period with a contained text.
        const std::vector<FilaReporteSerial> uno = reporteSeriales(us[2].serial, {}, {}, {});
        QCOMPARE(uno.size(), size_t(1));
        QCOMPARE(uno[0].mid_id_mov, mov);
        QCOMPARE(uno[0].mid_cod_alm, alm);
        QCOMPARE(reporteSeriales(QString(), QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("SN-")).size(), size_t(9));
        QCOMPARE(reporteSeriales(QString(), QDate(2025, 3, 2), {}, QString()).size(), size_t(0));

        // A line that does not exist: none of the chosen lines gets units.
        conexion().ejecutar(QStringLiteral("DELETE FROM seriales"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, crear_unidades_lineas({lineas[0], 999999}, QStringLiteral("ana")));
        QCOMPARE(unidades(lineas[0]), 0);
        QCOMPARE(crear_unidades_lineas({lineas[0], lineas[1]}, QStringLiteral("ana")), 5);
        std::vector<int> ids;
        for (const UnidadSerial& u : consultarSeriales(mov, alm)) ids.push_back(u.id_ser);
        eliminar_unidades(ids);
        QVERIFY(consultarSeriales(mov, alm).empty());
    }
};

MORVEL_TEST_DB(PruebaSeriales)
#include "prueba_seriales.moc"
