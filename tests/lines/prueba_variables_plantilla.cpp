// The placeholders of document templates: the client and contract catalogues re-created whole, the
// client's and the contract's values (holder, plan, price and instalment, activation date, the
// covered persons, the previous collector and holder, the service record), the user's own values
// and the year terms in words.
#include "core/db/conexion.h"
#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/combinar_documento.h"
#include "lines/plantillas/variables_plantilla.h"
#include "tests/masters/empresa_busqueda.h"
#include "tests/support/lector_xlsx.h"

#include <QTemporaryDir>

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

QString valor(const QString& marcador)
{
    for (const VariablePlantilla& v : plantilla_variables())
        if (v.marcador == marcador)
            return v.valor;
    return QStringLiteral("<sin fila>");
}

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

// A funeral-services contract with three covered persons (one without a kinship row), a change of
// collector and a change of holder, and the service of one covered person's death.
void contrato(Conexion& c)
{
    c.ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, tel1, tel2, direccion, fec_ncto) VALUES "
               "('V', '12000111', 'Pedro Pérez', '0212-5551', '0414-5552', 'Av. Sucre 4', ?)",
               {QDate(1980, 6, 15)});
    c.ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '9000', 'Rosa Díaz'), ('V', '30111222', 'Juana Pérez')");
    c.ejecutar("INSERT INTO plan_finan (cod_plan, descripcion) VALUES ('P1', 'Plan Familiar'), ('P2', 'Plan Básico')");
    c.ejecutar("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (41, 'Ana', 'Paz'), (42, 'Luis', 'Mar')");
    c.ejecutar("INSERT INTO enccontrato (tipo_doc, Numero, tipo, codcli, nomcli, codplan, fecha_ctto, fecha_emision, Fecha_renova, meses, "
               "precio, dir_cobro, tlf01_cp, cod_cob, Anulado) VALUES ('CT', '00000042', 'V', '12000111', 'Pedro Pérez', 'P1', ?, ?, ?, 12, "
               "5200, 'Calle 3', '0212-7', 41, 0)",
               {QDate(2024, 3, 1), QDate(2024, 3, 1), QDate(2025, 3, 1)});
    c.ejecutar("INSERT INTO enccontrato (tipo_doc, Numero, tipo, codcli, nomcli, codplan, fecha_ctto, fecha_emision, meses, precio, Anulado) "
               "VALUES ('CT', '00000043', 'V', '12000111', 'Pedro Pérez', 'P2', ?, ?, 0, 800, 0)",
               {QDate(2024, 3, 1), QDate(2024, 2, 28)});
    c.ejecutar("INSERT INTO autcontrato (tipo, codcli, tipo_doc, numero, nomcli, apecli, fechanac, edad, codpar, adicional) VALUES "
               "('V', '30111222', 'CT', '00000042', 'Juana', 'Pérez', ?, 74, 2, 0), "
               "('V', '30111333', 'CT', '00000042', 'Sin', 'Parentesco', ?, 10, NULL, 0), "
               "('V', '30111444', 'CT', '00000042', 'Luis', 'Pérez', ?, 12, 1, 0)",
               {QDate(1950, 1, 10), QDate(2014, 1, 1), QDate(2012, 2, 3)});
    c.ejecutar("INSERT INTO modcontrato (mod_id, tipo_doc, numero, mod_fecha, tipo, codcli, cod_cob) VALUES "
               "(1, 'CT', '00000042', '2024-01-01', NULL, NULL, 42), (2, 'CT', '00000042', '2024-02-01', 'V', '9000', NULL), "
               "(3, 'CT', '00000042', '2024-01-15', NULL, NULL, 41)");
    c.ejecutar("INSERT INTO nacionalidad (nac_id, nac_des) VALUES (1, 'Venezolana')");
    c.ejecutar("INSERT INTO serv_diarios (ser_id, tipo_dif, cod_dif, nom_dif, tipo_sol, cod_sol, nom_sol, tipo_ctto, cod_ctto, cod_nac, "
               "cod_rel, cod_pro, cod_eci, cod_edo, cod_ciu, cod_ser, cod_cem, cod_res, lug_def, fec_def, fec_ser) VALUES (7, 'V', '30111222', "
               "'Juana Pérez', 'V', '12000111', 'Pedro Pérez', 'CT', '00000042', 1, 99, 99, 1, 99, 99, 99, 99, 42, 'Caracas', ?, ?)",
               {QDate(2024, 5, 1), QDate(2024, 5, 2)});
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
        c.ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, nombre) VALUES ('V', '12345678', 'Luis Mora', 'Luis')");
        c.ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '7654321', 'Eva Sol')");
        plantilla_variables() = {{"OTRA", "x", "y"}};
        cargar_variables_plantilla_cliente();
        cargar_variables_plantilla_cliente();
        QCOMPARE(valores(), (QStringList{"MORVEL_RIF=", "MORVEL_NOMBRE=", "MORVEL_CONTACTO=", "MORVEL_VAR01_TRA=", "MORVEL_VAR02_TRA=",
                                         "MORVEL_FECHA_PER=", "MORVEL_FECHA_ING="}));
        calcular_valores_plantilla(kPlantillaCliente, "J", "301234567");
        QCOMPARE(valores(), (QStringList{"MORVEL_RIF=J 301234567", "MORVEL_NOMBRE=Tornasol & Hijos", "MORVEL_CONTACTO=Ana Rojas",
                                         "MORVEL_VAR01_TRA=", "MORVEL_VAR02_TRA=", "MORVEL_FECHA_PER=", "MORVEL_FECHA_ING=Marzo 2019"}));

        // no registration date: this month
        fijar_reloj(QDateTime(QDate(2026, 11, 2), QTime(9, 0)));
        cargar_variables_plantilla_cliente();
        calcular_valores_plantilla(kPlantillaCliente, "V", "12345678");
        QCOMPARE(plantilla_variables()[2].valor, QString("Luis"));
        QCOMPARE(plantilla_variables()[6].valor, QString("Noviembre 2026"));

        // no contact (null): the computation ends there, with its reason; the rows after it keep
        // their defaults
        cargar_variables_plantilla_cliente();
        try {
            calcular_valores_plantilla(kPlantillaCliente, "V", "7654321");
            QFAIL("un contacto nulo no detuvo el cálculo");
        } catch (const ErrorBD& x) {
            QVERIFY2(x.mensaje().contains("nombre"), qPrintable(x.mensaje()));
        }
        QCOMPARE(valores(), (QStringList{"MORVEL_RIF=V 7654321", "MORVEL_NOMBRE=Eva Sol", "MORVEL_CONTACTO=", "MORVEL_VAR01_TRA=",
                                         "MORVEL_VAR02_TRA=", "MORVEL_FECHA_PER=", "MORVEL_FECHA_ING="}));

        // an unknown client or a contract kind leaves the values as they are
        cargar_variables_plantilla_cliente();
        calcular_valores_plantilla(kPlantillaCliente, "V", "999");
        calcular_valores_plantilla(kPlantillaContrato, "J", "301234567");
        QCOMPARE(plantilla_variables()[0].valor, QString());
    }

    // What ends the contract computation: the warning's reason comes back, the rows filled stay
    // and every later row and step keeps its default.
    void fallas_del_contrato()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        contrato(c);
        fijar_reloj(QDateTime(QDate(2024, 6, 14), QTime(9, 0)));
        // a holder without birth date; a contract of ten covered persons; a service without religion
        c.ejecutar("INSERT INTO enccontrato (tipo_doc, Numero, tipo, codcli, nomcli, codplan, fecha_ctto, fecha_emision, meses, precio, "
                   "cod_cob, Anulado) VALUES ('CT', '00000044', 'V', '9000', 'Rosa Díaz', 'P2', ?, ?, 0, 800, 41, 0)",
                   {QDate(2024, 3, 1), QDate(2024, 3, 1)});
        for (int i = 0; i < 10; ++i)
            c.ejecutar("INSERT INTO autcontrato (tipo, codcli, tipo_doc, numero, nomcli, apecli, fechanac, edad, codpar, adicional) "
                       "VALUES ('V', ?, 'CT', '00000043', ?, 'Paz', ?, 20, 1, 0)",
                       {QString("3000%1").arg(i), QString("P%1").arg(i + 1), QDate(2004, 1, 1)});
        c.ejecutar("INSERT INTO serv_diarios (ser_id, tipo_dif, cod_dif, nom_dif, tipo_sol, cod_sol, nom_sol, tipo_ctto, cod_ctto, cod_nac, "
                   "cod_res, lug_def, fec_ser) VALUES (8, 'V', '30111222', 'Juana Pérez', 'V', '12000111', 'Pedro Pérez', 'CT', "
                   "'00000042', 1, 42, 'Caracas', ?)",
                   {QDate(2024, 5, 2)});
        const struct {
            const char* numero;
            int servicio;
            const char* razon;
            QStringList llenas, por_defecto;
        } casos[] = {
            {"00000044", 0, "fec_ncto", {"MORVEL_NOMBRE_TIT=Rosa Díaz", "MORVEL_DEPLAN_TIT=Plan Básico", "MORVEL_FECHAN_TIT="},
             {"MORVEL_EDADT_TIT=", "MORVEL_CODCOB_TIT=", "MORVEL_CPRECI_CTT=", "MORVEL_LAP45D_TIT=", "MORVEL_FECHAD_HOY="}},
            {"00000043", 0, "nueve", {"MORVEL_BENE01_TIT=P1 Paz", "MORVEL_BENE09_TIT=P9 Paz", "PARE09_BEF=PADRE"},
             {"MORVEL_LAP45D_TIT=", "MORVEL_FECHAD_HOY="}},
            {"00000042", 8, "cod_rel", {"MORVEL_LAP45D_TIT=45", "MORVEL_SVEDAD_DIF=74", "MORVEL_SRNACI_DIF=Venezolana"},
             {"MORVEL_SRRELI_DIF=", "MORVEL_SRLUGD_DIF=", "MORVEL_SRCEDR_DIF=", "MORVEL_SRFECS_DIF="}},
        };
        for (const auto& caso : casos) {
            ClavePlantilla k;
            k.tipo_contrato = "CT";
            k.numero_contrato = caso.numero;
            k.servicio = caso.servicio;
            cargar_variables_plantilla_contrato();
            try {
                calcular_valores_plantilla(kPlantillaContrato, k);
                QFAIL(caso.razon);
            } catch (const ErrorBD& x) {
                QVERIFY2(x.mensaje().contains(caso.razon), qPrintable(x.mensaje()));
            }
            const QStringList v = valores();
            for (const QString& f : caso.llenas + caso.por_defecto)
                QVERIFY2(v.contains(f), qPrintable(QString("%1 %2").arg(caso.numero, f)));
        }
    }

    void contrato_y_servicio()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        contrato(e.conexion());
        fijar_reloj(QDateTime(QDate(2024, 6, 14), QTime(9, 0)));
        plantilla_variables() = {{"OTRA", "x", "y"}};
        cargar_variables_plantilla_contrato();
        const std::vector<VariablePlantilla> vacio = plantilla_variables();
        QCOMPARE(vacio.size(), size_t(103));
        QCOMPARE(vacio[57].marcador, QString("MORVEL_EDADT_TIT"));
        QCOMPARE(vacio[98].marcador, QString("MORVEL_BENE09_TIT"));
        QCOMPARE(vacio[102].marcador, QString("PARE09_BEF"));
        for (size_t i = 0; i < vacio.size(); ++i)
            QCOMPARE(vacio[i].valor, i >= 58 ? QString("-") : QString());

        ClavePlantilla k;
        k.tipo_contrato = "CT";
        k.numero_contrato = "00000042";
        k.servicio = 7;
        calcular_valores_plantilla(kPlantillaContrato, k);
        const struct {
            const char* marcador;
            QString valor;
        } casos[] = {
            {"MORVEL_NOMBRE_TIT", "Pedro Pérez"}, {"MORVEL_CEDULA_TIT", "12000111"}, {"MORVEL_CONTRA_TIT", "00000042"},
            {"MORVEL_DEPLAN_TIT", "Plan Familiar"}, {"MORVEL_FECCTO_TIT", "01/03/2024"}, {"MORVEL_TELF02_TIT", "0414-5552"},
            {"MORVEL_CODVEN_TIT", ""}, {"MORVEL_NOMVEN_TIT", ""}, {"MORVEL_CODCOB_TIT", "41"}, {"MORVEL_NOMCOB_TIT", "Paz Ana"},
            {"MORVEL_DIRFIS_TIT", "Av. Sucre 4"}, {"MORVEL_TELF03_TIT", "0212-7"}, {"MORVEL_TELF04_TIT", ""},
            {"MORVEL_CODCOB_ANT", "41"}, {"MORVEL_NOMCOB_ANT", "Paz Ana"}, {"MORVEL_LAP45D_TIT", "45"},
            {"MORVEL_FECHAD_HOY", "14-junio-2024"}, {"MORVEL_NOMBRE_ANT", "Rosa Díaz"}, {"MORVEL_CEDULA_ANT", "9000"},
            {"MORVEL_FECDIA_CTO", "01"}, {"MORVEL_FECMES_CTO", "03"}, {"MORVEL_FENANO_CTO", "2024"},
            {"MORVEL_CPRECI_CTT", monto(5200)}, {"MORVEL_VALORC_CTT", monto(100)}, {"MORVEL_FECHAV_CTT", "01/03/2025"},
            {"MORVEL_FECHAC_CTT", "30/05/2024"}, {"MORVEL_FECHAN_TIT", "15/06/1980"}, {"MORVEL_EDADT_TIT", "43"},
            {"MORVEL_BENE01_TIT", "Juana Pérez"}, {"MORVEL_FECH01_BEF", "10/01/1950"}, {"EDA01_BEF", "74"},
            {"CEDU01_BEF", "V 30111222"}, {"PARE01_BEF", "MADRE"}, {"MORVEL_BENE02_TIT", "Luis Pérez"}, {"PARE02_BEF", "PADRE"},
            {"MORVEL_BENE03_TIT", "-"}, {"PARE09_BEF", "-"},
            {"MORVEL_NUMERO_SER", "7"}, {"MORVEL_CEDULA_DIF", "V 30111222"}, {"MORVEL_NOMBRE_DIF", "Juana Pérez"},
            {"MORVEL_SVEDAD_DIF", "74"}, {"MORVEL_SRCEDU_TIT", "V 12000111"}, {"MORVEL_SRNOMB_TIT", "Pedro Pérez"},
            {"MORVEL_SRCTTO_DIF", "CT 00000042"}, {"MORVEL_SRNACI_DIF", "Venezolana"}, {"MORVEL_SRRELI_DIF", ""},
            {"MORVEL_SREDOC_DIF", "Casado"}, {"MORVEL_SRLUGD_DIF", "Caracas"}, {"MORVEL_SRTIPO_DIF", ""},
            {"MORVEL_SRCEDR_DIF", "42"}, {"MORVEL_SRNOMR_DIF", "Luis Mar"}, {"MORVEL_SRFECD_DIF", "01/05/2024"},
            {"MORVEL_SRFECS_DIF", "02/05/2024"},
        };
        for (const auto& c : casos)
            QVERIFY2(valor(c.marcador) == c.valor, qPrintable(QString("%1: %2").arg(c.marcador, valor(c.marcador))));

        // the holder's birthday, and the age of a covered person by contract or by affiliation
        fijar_reloj(QDateTime(QDate(2024, 6, 15), QTime(9, 0)));
        cargar_variables_plantilla_contrato();
        calcular_valores_plantilla(kPlantillaContrato, k);
        QCOMPARE(valor("MORVEL_EDADT_TIT"), QString("44"));
        e.conexion().ejecutar("INSERT INTO autcliente (tipo, codcli, codtit, cedtit, fechanac, adicional) VALUES ('V', '30111222', 'V', '555', ?, 0)",
                              {QDate(1960, 1, 10)});
        QCOMPARE(calcular_edad_autorizado("V", "30111222", "CT", "00000042", "", "", QDate(2024, 1, 10)), std::optional<int>(74));
        QCOMPARE(calcular_edad_autorizado("V", "30111222", "CT", "00000042", "V", "555", QDate(2024, 1, 9)), std::optional<int>(63));
        QCOMPARE(calcular_edad_autorizado("V", "30111222", "", "00000042", "", "555", QDate(2024, 1, 9)), std::optional<int>());

        // a contract in one payment, issued before it was signed, with no seller, collector,
        // persons, changes or service
        k.numero_contrato = "00000043";
        k.servicio = 0;
        cargar_variables_plantilla_contrato();
        calcular_valores_plantilla(kPlantillaContrato, k);
        QCOMPARE(valor("MORVEL_CPRECI_CTT"), monto(800));
        QCOMPARE(valor("MORVEL_VALORC_CTT"), monto(800));
        QCOMPARE(valor("MORVEL_FECHAC_CTT"), QString("01/03/2024"));
        for (const char* m : {"MORVEL_CODCOB_TIT", "MORVEL_CODCOB_ANT", "MORVEL_NOMBRE_ANT", "MORVEL_NUMERO_SER", "MORVEL_FECHAV_CTT"})
            QVERIFY2(valor(m).isEmpty(), m);
        QCOMPARE(valor("MORVEL_BENE01_TIT"), QString("-"));
        QCOMPARE(buscar_titular_contrato("CT", "99", 1), QString());

        // merged into a template: a slot without a person prints "-", an empty value is left as
        // written, in .odt and .docx alike
        QTemporaryDir dir;
        const QByteArray texto = "MORVEL_NOMBRE_TIT, plan MORVEL_DEPLAN_TIT, cuota MORVEL_VALORC_CTT, MORVEL_BENE01_TIT, MORVEL_CODCOB_TIT";
        const QString esperado = QString("Pedro Pérez, plan Plan Básico, cuota %1, -, MORVEL_CODCOB_TIT").arg(monto(800));
        const struct {
            const char* archivo;
            const char* miembro;
            QByteArray xml;
        } plantillas[] = {
            {"ctto.odt", "content.xml", "<office:text><text:p>" + texto + "</text:p></office:text>"},
            {"ctto.docx", "word/document.xml", "<w:body><w:p><w:r><w:t>" + texto + "</w:t></w:r></w:p></w:body>"},
        };
        for (const auto& p : plantillas) {
            const QString origen = dir.filePath(p.archivo), destino = dir.filePath(QString("salida_") + p.archivo);
            escribir_zip(origen, {{"mimetype", "application/zip"}, {p.miembro, p.xml}});
            QVERIFY(combinar_plantilla(origen, destino, plantilla_variables()));
            QVERIFY2(QString::fromUtf8(leer_zip(destino, p.miembro)).contains(esperado), p.archivo);
        }
    }

    // The user's date and values: contract templates always get the date and the date after the
    // waiting periods; the values go in only when given, in the rows of each kind.
    void valores_del_usuario()
    {
        fijar_reloj(QDateTime(QDate(2024, 6, 14), QTime(9, 0)));
        cargar_variables_plantilla_contrato();
        cargar_variables_personalizadas(kPlantillaContrato, QDate(2024, 2, 28), std::nullopt);
        QCOMPARE(valor("MORVEL_FECHAP_USU"), QString("28 - febrero - 2024"));
        QCOMPARE(valor("MORVEL_FEC45D_HOY"), QString("13 - abril - 2024"));
        QCOMPARE(valor("MORVEL_FEC90D_HOY"), QString("28 - mayo - 2024"));
        cargar_variables_personalizadas(kPlantillaContrato, QDate(), std::make_pair(QString("uno"), QString("dos")));
        QCOMPARE(valor("MORVEL_FECHAD_HOY"), QString("uno"));
        QCOMPARE(valor("MORVEL_FECHAP_USU"), QString("dos"));
        QCOMPARE(valor("MORVEL_FEC45D_HOY"), QString("29 - julio - 2024"));

        cargar_variables_plantilla_cliente();
        cargar_variables_personalizadas(kPlantillaCliente, QDate(), std::nullopt);
        QCOMPARE(valores().mid(3, 3), (QStringList{"MORVEL_VAR01_TRA=", "MORVEL_VAR02_TRA=", "MORVEL_FECHA_PER="}));
        cargar_variables_personalizadas(kPlantillaCliente, QDate(2024, 2, 28), std::make_pair(QString("A"), QString()));
        QCOMPARE(valores().mid(3, 3), (QStringList{"MORVEL_VAR01_TRA=A", "MORVEL_VAR02_TRA=", "MORVEL_FECHA_PER=28 - febrero - 2024"}));

        const struct {
            int n;
            const char* texto;
        } anios[] = {{1, "Un (1) Año"}, {2, "Dos (2) Años"}, {9, "Nueve (9) Años"}, {12, "Doce (12) Años"}, {0, ""}, {13, ""}, {-1, ""}};
        for (const auto& a : anios)
            QCOMPARE(cantidadletras(a.n), QString::fromUtf8(a.texto));
    }
};

MORVEL_TEST_DB(PruebaVariablesPlantilla)

#include "prueba_variables_plantilla.moc"
