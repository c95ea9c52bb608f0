#include "config/configuracion_empresa.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/negocio/numeracion.h"
#include "core/sesion.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

// Columns other modules read that the lists never create.
class PruebaEstructuraAgregada : public QObject {
    Q_OBJECT
private slots:
    void columnas_agregadas_en_uso()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des, dpt_cc) VALUES (900, 'Ventas', '4')"));
        QCOMPARE(centro_costo_departamento(900).toString(), QStringLiteral("4"));
        QVERIFY(centro_costo_departamento(901).isNull());
    }
};
MORVEL_TEST_DB(PruebaEstructuraAgregada)

#include "prueba_estructura_agregada.moc"
