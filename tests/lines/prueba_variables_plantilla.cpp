// The client placeholders of document templates: the catalogue re-created whole and the client's
// values (missing contact and registration date included).
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/rutinas/combinar_documento.h"
#include "lines/plantillas/variables_plantilla.h"
#include "tests/masters/empresa_busqueda.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

QStringList valores()
{
    QStringList r;
    for (const VariablePlantilla& v : plantilla_variables())
        r << v.marcador + u'=' + v.valor;
    return r;
}

}  // namespace

class PruebaVariablesPlantilla : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void cleanup() { fijar_reloj(std::nullopt); }

    void cliente_y_fecha_de_registro()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, nombre, fec_ncto) VALUES ('J', '301234567', 'Tornasol & Hijos', 'Ana Rojas', ?)",
                   {QDate(2019, 3, 14)});
        c.ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '12345678', 'Luis Mora')");
        plantilla_variables() = {{"OTRA", "x", "y"}};
        cargar_variables_plantilla_cliente();
        cargar_variables_plantilla_cliente();
        QCOMPARE(valores(), (QStringList{"MORVEL_RIF=", "MORVEL_NOMBRE=", "MORVEL_CONTACTO=", "MORVEL_VAR01_TRA=", "MORVEL_VAR02_TRA=",
                                         "MORVEL_FECHA_PER=", "MORVEL_FECHA_ING="}));
        calcular_valores_plantilla(kPlantillaCliente, "J", "301234567");
        QCOMPARE(valores(), (QStringList{"MORVEL_RIF=J 301234567", "MORVEL_NOMBRE=Tornasol & Hijos", "MORVEL_CONTACTO=Ana Rojas",
                                         "MORVEL_VAR01_TRA=", "MORVEL_VAR02_TRA=", "MORVEL_FECHA_PER=", "MORVEL_FECHA_ING=Marzo 2019"}));

        // no contact, no registration date: empty contact, this month
        fijar_reloj(QDateTime(QDate(2026, 11, 2), QTime(9, 0)));
        cargar_variables_plantilla_cliente();
        calcular_valores_plantilla(kPlantillaCliente, "V", "12345678");
        QCOMPARE(plantilla_variables()[2].valor, QString());
        QCOMPARE(plantilla_variables()[6].valor, QString("Noviembre 2026"));

        // an unknown client or a contract kind leaves the values as they are
        cargar_variables_plantilla_cliente();
        calcular_valores_plantilla(kPlantillaCliente, "V", "999");
        calcular_valores_plantilla(kPlantillaContrato, "J", "301234567");
        QCOMPARE(plantilla_variables()[0].valor, QString());
    }
};

MORVEL_TEST_DB(PruebaVariablesPlantilla)

#include "prueba_variables_plantilla.moc"
