// Certificates of origin of motorbikes: the certificate of a sale saved, reloaded and deleted, the
// company and dealer variants, the "CC" series, the tape file record by record, a batch that gives
// tape numbers only once its file is written, the serial release; and work orders from a sale.
#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/db/procedimientos_certificados.h"
#include "core/db/recordset.h"
#include "core/rutinas/reportes.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "lines/certificados/archivo_cinta.h"
#include "lines/certificados/catalogos_cert.h"
#include "lines/certificados/certificados.h"
#include "lines/certificados/frm_catalogos_cert.h"
#include "lines/certificados/frm_cert_txt.h"
#include "lines/certificados/frm_certificado.h"
#include "lines/certificados/frm_certificados.h"
#include "lines/certificados/frm_config_cert.h"
#include "lines/certificados/impresion_cert.h"
#include "lines/certificados/frm_lib_ser.h"
#include "lines/certificados/hoja_cinta.h"
#include "lines/registro_lineas.h"
#include "masters/registro_maestros.h"
#include "core/traspaso.h"
#include "sales/acciones_venta.h"
#include "sales/documento_mostrado.h"
#include "sales/ordenes_trabajo.h"
#include "tests/sales/datos_ventas.h"
#include "tests/support/lector_xlsx.h"
#include "tests/support/morvel_test.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <tuple>
#include <QFile>
#include <QGroupBox>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::ventas;

namespace {

CompradorCertificado comprador()
{
    return {QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("Ana O'Neil"), QStringLiteral("Calle 1, Maracay")};
}

// A certificate with its model, container and colour, on no tape; returns its id.
QString certificado_completo(int numero, const QString& serial, const QString& color)
{
    Conexion& c = conexion();
    if (contar(QStringLiteral("SELECT COUNT(*) FROM cert_motos WHERE id = 3")) == 0) {
        c.ejecutar(QStringLiteral("INSERT INTO cert_motos (id, marca, cod_marca, modelo, modelo_txt, clase_txt, tipo_txt, uso_txt, "
                                  "combustible_txt, peso, carga, diametro, ejes, puestos) VALUES "
                                  "(3, 'Zanella', 'XY', 'RX 150', 'MODELO DE VEINTE CAR', 'MOT', 'PAS', ' PAR ', '1', 95, 150, 7, 2, 2)"));
        c.ejecutar(QStringLiteral("INSERT INTO cert_contenedor (id, nombre, rif, puerto_entrada, puerto_entrada_txt, dua, factura1, refeciv, "
                                  "f_dua, fecha_emision, f_convenio) VALUES (4, 'Contenedor 1', 'J-12345678-9', 'Puerto Cabello', 'PC', 'D1', "
                                  "'F9', 'R-9', ?, ?, ?)"),
                   {QDate(2026, 2, 1), QDate(2026, 1, 15), QDate(2027, 12, 31)});
        c.ejecutar(QStringLiteral("INSERT INTO cert_color (idmoto, nombre, nombre2, codigo) VALUES (3, 'ROJO', '', 'RJ')"));
    }
    const QString id = crear_certificado(QStringLiteral("FV"), numero, comprador());
    c.ejecutar(QStringLiteral("UPDATE certificado SET plantilla = 4, idmoto = 3, ano_mod = 2025, ano_fab = 2024, serial_car = ?, "
                              "serial_mot = 'MOT9', placa = 'AB1C', color_pri = ?, fecha_emision = ?, nro_cert = 'C77', "
                              "fact_comp = '1234', fecha_comp = ?, tcombustible = 'GASOLINA' WHERE id = ?"),
               {serial, color, QDate(2026, 3, 1), QDate(2026, 3, 5), id});
    return id;
}

// The record of certificado_completo("CAR123", "ROJO") with running number n, field by field;
// `cambios` replaces fields by their number (1 to 29).
QString registro_esperado(int n, const QMap<int, QString>& cambios = {})
{
    QStringList f{QStringLiteral("MA") + QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0')) + QStringLiteral("00XY") +
                      QString(16, QLatin1Char(' ')),
                  QStringLiteral("MODELO DE VEI  "),
                  QStringLiteral("2025"),
                  QStringLiteral("CAR123 "),
                  QStringLiteral("MOT9   "),
                  QStringLiteral("AB1C"),
                  QStringLiteral("RJ  "),
                  QStringLiteral("00095"),
                  QStringLiteral("2"),
                  QStringLiteral("00150"),
                  QStringLiteral("20"),
                  QStringLiteral("07"),
                  QStringLiteral("MOT "),
                  QStringLiteral("PAS "),
                  QStringLiteral("PAR "),
                  QStringLiteral("20260301J123456789PCD1") + QString(13, QLatin1Char(' ')),
                  QStringLiteral("20260201F9     "),
                  QStringLiteral("20260115C77      "),
                  QStringLiteral("2024"),
                  QStringLiteral("CAR123"),
                  QStringLiteral("CAR123"),
                  QStringLiteral("000000000001234"),
                  QStringLiteral("20260305") + QString(15, QLatin1Char(' ')),
                  QStringLiteral("00000000S16002"),
                  QStringLiteral("R-9"),
                  QStringLiteral("20271231"),
                  QStringLiteral("01"),
                  QStringLiteral("CAR123"),
                  QStringLiteral("001")};
    for (auto it = cambios.begin(); it != cambios.end(); ++it)
        f[it.key() - 1] = it.value();
    return f.join(QString());
}

DatosRegistroCinta datos_base()
{
    DatosRegistroCinta d;
    d.ano_mod = 2025;
    d.ano_fab = 2024;
    d.serial_car = QStringLiteral("CAR123");
    d.serial_mot = QStringLiteral("MOT9");
    d.placa = QStringLiteral("AB1C");
    d.nro_cert = QStringLiteral("C77");
    d.fact_comp = QStringLiteral("1234");
    d.fecha_emision = QDate(2026, 3, 1);
    d.fecha_comp = QDate(2026, 3, 5);
    d.codigo_color = QStringLiteral("RJ");
    d.cod_marca = QStringLiteral("XY");
    d.modelo_txt = QStringLiteral("MODELO DE VEINTE CAR");
    d.clase_txt = QStringLiteral("MOT");
    d.tipo_txt = QStringLiteral("PAS");
    d.uso_txt = QStringLiteral(" PAR ");
    d.combustible_txt = QStringLiteral("1");
    d.peso = 95;
    d.carga = 150;
    d.diametro = 7;
    d.ejes = 2;
    d.rif = QStringLiteral("J-12345678-9");
    d.puerto_entrada_txt = QStringLiteral("PC");
    d.dua = QStringLiteral("D1");
    d.factura1 = QStringLiteral("F9");
    d.refeciv = QStringLiteral("R-9");
    d.f_dua = QDate(2026, 2, 1);
    d.fecha_emision_contenedor = QDate(2026, 1, 15);
    d.f_convenio = QDate(2027, 12, 31);
    return d;
}

}  // namespace

class PruebaCertificados : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        guion().reiniciar();
        preparar_empresa();
    }

    // The first certificate of a sale is created once with the client; a second one of the same sale
    // has its own id; every value is saved and read back (the tape number is never written by a
    // save); a deleted certificate is gone.
    // The tape's and the sheet's dates are written without QDate::toString, with the same text.
    void fechas_de_la_cinta()
    {
        for (const QDate& d : {QDate(2025, 3, 1), QDate(1999, 12, 31), QDate(999, 1, 2), QDate(12345, 6, 7), QDate(-44, 3, 15), QDate()}) {
            QCOMPARE(fecha_cinta(d), d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString());
            QCOMPARE(fecha_cinta(d, '-'), d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString());
            QCOMPARE(fecha_cinta(d, '/'), d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        }
    }
    void certificado_de_venta_guardado_recargado_y_borrado()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        fijar_reloj(QDateTime(QDate(2026, 2, 3), QTime(9, 0)));
        const QString id = certificado_de_documento(QStringLiteral("FV"), 7, comprador());
        fijar_reloj(std::nullopt);
        QVERIFY(!id.isEmpty());
        QCOMPARE(certificado_de_documento(QStringLiteral("FV"), 7, comprador()), id);
        const QString otro = crear_certificado(QStringLiteral("FV"), 7, {});
        QCOMPARE(certificados_documento(QStringLiteral("FV"), 7, id), QStringList{otro});

        auto c = consultarCertificado(id);
        QVERIFY(c.has_value());
        QCOMPARE(c->texto("rif_comp"), QStringLiteral("V-12345678"));
        QCOMPARE(c->texto("nom_comp"), QStringLiteral("Ana O'Neil"));
        QCOMPARE(c->fecha("fecha_planilla"), QDate(2026, 2, 3));
        QCOMPARE(c->texto("cap_carga"), QStringLiteral("0"));
        QCOMPARE(consultarCertificado(otro)->texto("rif_comp"), QStringLiteral("-"));

        conexion().ejecutar(QStringLiteral("UPDATE certificado SET nro_cinta = 5 WHERE id = ?"), {id});
        for (const auto& col : columnas_certificado()) {
            const QString n = QLatin1String(col.nombre);
            if (n == QLatin1String("id") || n == QLatin1String("tipo_doc") || n == QLatin1String("nro_doc") ||
                n == QLatin1String("nro_cinta"))
                continue;
            switch (col.tipo) {
            case TipoColumnaCertificado::Texto: c->valores.insert(n, n.toUpper() + QStringLiteral(" ñ'")); break;
            case TipoColumnaCertificado::Entero: c->valores.insert(n, int(n.size()) + 10); break;
            case TipoColumnaCertificado::Doble: c->valores.insert(n, 112.5); break;
            case TipoColumnaCertificado::Fecha: c->valores.insert(n, QDate(2026, 1, int(n.size()))); break;
            }
        }
        c->fijar("fecha_acq", QDate(1900, 1, 1));  // the year 1900 stands for no date
        c->fijar("nro_cinta", 0);
        c->fijar("cap_carga", QStringLiteral("150"));
        c->fijar("fec_vtopol", QStringLiteral("31/03/2027"));  // a text holding a date, kept in the database's form
        registrarCertificado(*c);
        const auto leido = consultarCertificado(id);
        QVERIFY(leido.has_value());
        c->fijar("fecha_acq", QDate());
        c->fijar("nro_cinta", 5);
        c->fijar("fec_vtopol", QStringLiteral("2027-03-31"));
        for (const auto& col : columnas_certificado())
            QCOMPARE(leido->valores.value(QLatin1String(col.nombre)), c->valores.value(QLatin1String(col.nombre)));

        // "Carga" travels as a number: a regional decimal is kept as its number, letters are refused
        // and leave the row as it was.
        c->fijar("cap_carga", QStringLiteral("2,5"));
        registrarCertificado(*c);
        QCOMPARE(consultarCertificado(id)->texto("cap_carga"), QStringLiteral("2.5"));
        c->fijar("cap_carga", QStringLiteral("mucha"));
        c->fijar("placa", QStringLiteral("OTRA"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, registrarCertificado(*c));
        QCOMPARE(consultarCertificado(id)->texto("placa"), QStringLiteral("PLACA ñ'"));

        eliminarCertificado(id);
        QVERIFY(!consultarCertificado(id).has_value());
        QVERIFY(consultarCertificado(otro).has_value());
    }

    // The company variant keeps a certificate on a tape and asks for container and model first;
    // the dealer variant asks nothing.
    void variantes_empresa_y_concesionario()
    {
        struct Caso {
            VarianteCertificado v;
            int cinta, plantilla, idmoto;
            QString aviso;
        };
        const QString cinta7 = QStringLiteral("Este certificado fue procesado, pertenece a la cinta # 7.\r\n");
        const QList<Caso> casos{
            {VarianteCertificado::Empresa, 7, 1, 1, cinta7 + QStringLiteral("¡¡No puede ser modificado!!")},
            {VarianteCertificado::Empresa, 0, 0, 0, QStringLiteral("Debe especificar un contenedor")},
            {VarianteCertificado::Empresa, 0, 3, 0, QStringLiteral("Debe especificar un modelo de moto, haga clic en la opción más")},
            {VarianteCertificado::Empresa, 0, 3, 12, {}},
            {VarianteCertificado::Concesionario, 7, 0, 0, {}},
        };
        for (const auto& k : casos) {
            Certificado c;
            c.fijar("nro_cinta", k.cinta);
            c.fijar("plantilla", k.plantilla);
            c.fijar("idmoto", k.idmoto);
            QCOMPARE(validar_certificado(k.v, c), k.aviso);
        }
        QCOMPARE(aviso_cinta_certificado(VarianteCertificado::Empresa, 7, true), cinta7 + QStringLiteral("¡¡No puede ser eliminado!!"));
        QVERIFY(aviso_cinta_certificado(VarianteCertificado::Concesionario, 7, true).isEmpty());
    }

    // Certificates made from scratch take the next numbers of the "CC" series, without a client.
    void serie_cc()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        crear_certificado(QStringLiteral("FV"), 40, comprador());
        const QString a = crear_certificado_cc();
        const QString b = crear_certificado_cc();
        QCOMPARE(consultarCertificado(a)->entero("nro_doc"), 1);
        QCOMPARE(consultarCertificado(b)->entero("nro_doc"), 2);
        QCOMPARE(consultarCertificado(b)->texto("tipo_doc"), QStringLiteral("CC"));
        QCOMPARE(consultarCertificado(b)->texto("rif_comp"), QStringLiteral("-"));
    }

    // The catalogue entries are checked in order, created and replaced; a colour name is unique
    // within its model.
    void catalogos()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        struct Caso {
            CatalogoCert c;
            QVariantMap v;
            QString aviso;
        };
        const QVariantMap moto{{"marca", "Zanella"}, {"cod_marca", "ZN"}, {"modelo", "RX"}, {"modelo_txt", "RX"},
                               {"combustible", "Gasolina"}, {"combustible_txt", "1"}, {"clase", "Moto"}, {"clase_txt", "M"},
                               {"tipo", "Paseo"}, {"tipo_txt", "P"}, {"uso", "Particular"}, {"uso_txt", "U"},
                               {"servicio", "Privado"}, {"servicio_txt", "S"}, {"diametro", "17"}, {"ejes", ""},
                               {"peso", "95,5"}, {"carga", "150"}, {"puestos", "2"}};
        QVariantMap moto_sin_uso = moto;
        moto_sin_uso.insert(QStringLiteral("uso_txt"), QString());
        QVariantMap moto_peso = moto;
        moto_peso.insert(QStringLiteral("peso"), QStringLiteral("noventa"));
        QVariantMap moto_carga = moto;
        moto_carga.insert(QStringLiteral("carga"), QStringLiteral("  "));
        const QList<Caso> casos{
            {CatalogoCert::Empresa, {{"nombre", " "}, {"rif", "J-1"}, {"refeciv", "R"}}, QStringLiteral("Debe especificar un Nombre")},
            {CatalogoCert::Empresa, {{"nombre", "Imp"}, {"rif", "J-1"}, {"refeciv", ""}}, QStringLiteral("Debe especificar un REFECIV")},
            {CatalogoCert::Contenedor, {{"nombre", "C1"}, {"factura1", "F"}, {"puerto_entrada", ""}},
             QStringLiteral("Debe especificar un Puerto de Entrada")},
            {CatalogoCert::Motos, moto_sin_uso, QStringLiteral("Debe especificar un Uso")},
            {CatalogoCert::Motos, moto_peso, QStringLiteral("Debe especificar un Peso")},
            {CatalogoCert::Motos, moto_carga, QStringLiteral("Debe especificar una Carga")},
            {CatalogoCert::Motos, moto, {}},
            {CatalogoCert::Color, {{"nombre", "ROJO"}, {"codigo", "RJ"}, {"idmoto", 0}},
             QStringLiteral("Debe especificar el modelo de la moto")},
        };
        for (const auto& k : casos)
            QCOMPARE(validar_catalogo_cert(k.c, k.v), k.aviso);

        const int m = guardar_catalogo_cert(CatalogoCert::Motos, 0, moto);
        QVERIFY(m > 0);
        QCOMPARE(valor(QStringLiteral("SELECT ejes FROM cert_motos WHERE id = ?"), {m}).toInt(), 0);
        QCOMPARE(valor(QStringLiteral("SELECT peso FROM cert_motos WHERE id = ?"), {m}).toDouble(), 95.5);
        QVariantMap rojo{{"nombre", "ROJO"}, {"codigo", "RJ"}, {"idmoto", m}, {"nombre2", ""}};
        const int c1 = guardar_catalogo_cert(CatalogoCert::Color, 0, rojo);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_catalogo_cert(CatalogoCert::Color, 0, rojo));
        rojo.insert(QStringLiteral("codigo"), QStringLiteral("R2"));
        QCOMPARE(guardar_catalogo_cert(CatalogoCert::Color, c1, rojo), c1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cert_color WHERE codigo = 'R2'")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cert_color")), 1);
        eliminar_catalogo_cert(CatalogoCert::Color, c1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cert_color")), 0);
    }

    // The server keeps the certificate procedures under their names; on both back ends the
    // printable variables are the certificate's columns, the form's catalogues leave out what is
    // inactive while the editors' query gives every row, and the issuing company named is the last.
    void procedimientos_y_empresa_emisora()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        if (conexion().es_mysql()) {
            for (const QString& n : nombres_procedimientos_certificados())
                QVERIFY2(contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = DATABASE() "
                                               "AND ROUTINE_TYPE = 'PROCEDURE' AND ROUTINE_NAME = ?"),
                                {n}) == 1,
                         qPrintable(n));
        }
        if (conexion().es_mysql()) {
            // What the program runs there is the server's procedure under that name.
            conexion().ejecutar(QStringLiteral("DROP PROCEDURE consultarCertEmpresa"));
            conexion().ejecutar(QStringLiteral("CREATE PROCEDURE consultarCertEmpresa() SELECT 1 AS id, 'DEL SERVIDOR' AS nombre, "
                                               "'J-9' AS rif, 'R-9' AS refeciv, DATE('2026-01-02') AS ff_refeciv"));
            QCOMPARE(empresa_certificado().nombre, QStringLiteral("DEL SERVIDOR"));
            QVERIFY(crear_procedimientos_certificados(conexion()));
            QCOMPARE(empresa_certificado().nombre, QString());
        }
        QStringList columnas;
        for (const auto& col : columnas_certificado())
            columnas << QLatin1String(col.nombre);
        QCOMPARE(consultarVarConfiguracion(), columnas);

        conexion().ejecutar(QStringLiteral("INSERT INTO cert_contenedor (nombre, activo) VALUES ('VIEJO', 0), ('NUEVO', 1)"));
        const auto nombres = [](const char* procedimiento, const QVariantList& valores) {
            QStringList n;
            Recordset rs;
            abrir_procedimiento_certificados(rs, conexion(), procedimiento, valores);
            for (; !rs.eof(); rs.siguiente())
                n << rs.texto(QStringLiteral("nombre"));
            return n;
        };
        QCOMPARE(nombres("consultarContenedorCert", {}), QStringList{"NUEVO"});
        QCOMPARE(nombres("consultarCertContenedor", {0}), (QStringList{"VIEJO", "NUEVO"}));

        guardar_catalogo_cert(CatalogoCert::Empresa, 0, {{"nombre", "Primera"}, {"rif", "J-1"}, {"refeciv", "R1"}});
        const int segunda = guardar_catalogo_cert(CatalogoCert::Empresa, 0,
                                                  {{"nombre", "Segunda"}, {"rif", "J-2"}, {"refeciv", "R2"}, {"ff_refeciv", QDate(2027, 3, 1)}});
        QCOMPARE(nombres("consultarCertEmpresa", {}), (QStringList{"Primera", "Segunda"}));
        const EmpresaCertificado emisora = empresa_certificado();
        QCOMPARE(emisora.nombre, QStringLiteral("Segunda"));
        QCOMPARE(emisora.rif, QStringLiteral("J-2"));
        QCOMPARE(emisora.ff_refeciv, QDate(2027, 3, 1));
        eliminar_catalogo_cert(CatalogoCert::Empresa, segunda);
        QCOMPARE(empresa_certificado().nombre, QStringLiteral("Primera"));
    }

    // The records of the tape file byte by byte.
    void registros_de_la_cinta()
    {
        EmpresaCertificado emp{QStringLiteral(" Importadora Ñandú "), QStringLiteral("J-1"), QStringLiteral("R-123"), QDate(2026, 3, 31)};
        const QString cabecera = registro_cabecera_cinta(QStringLiteral("12"), QDateTime(QDate(2026, 3, 31), QTime(14, 5, 9)), emp);
        QCOMPARE(cabecera, QStringLiteral("REUN000001220260331140509IMPORTADORA ÑANDÚ") + QString(33, QLatin1Char(' ')) +
                               QStringLiteral("R-12320260331") + QString(233, QLatin1Char(' ')) + QLatin1Char('*'));
        QCOMPARE(cabecera.size(), 322);
        QCOMPARE(registro_cierre_cinta(0), QStringLiteral("RC") + QString(21, QLatin1Char('0')));
        QCOMPARE(registro_cierre_cinta(2), QStringLiteral("RC000000200000000000000"));

        struct Caso {
            const char* nombre;
            std::function<void(DatosRegistroCinta&)> cambio;
            QMap<int, QString> campos;
        };
        const QList<Caso> casos{
            {"todo", [](DatosRegistroCinta&) {}, {}},
            {"sin color", [](DatosRegistroCinta& d) { d.codigo_color.clear(); }, {{7, QStringLiteral("SIN COLOR  ")}}},
            {"sin factura", [](DatosRegistroCinta& d) { d.fact_comp.clear(); }, {{22, QStringLiteral("SINFACTURA*****")}}},
            {"factura no numerica", [](DatosRegistroCinta& d) { d.fact_comp = QStringLiteral("A-77"); }, {{22, QStringLiteral("A-77")}}},
            {"sin fecha de compra", [](DatosRegistroCinta& d) { d.fecha_comp = {}; },
             {{23, QStringLiteral("YYYYMMDD") + QString(15, QLatin1Char(' '))}}},
            {"sin codigos del modelo", [](DatosRegistroCinta& d) { d.cod_marca.clear(); d.combustible_txt.clear(); d.refeciv.clear(); d.f_convenio = {}; },
             {{1, QStringLiteral("MA000000500") + QString(18, QLatin1Char(' '))}, {25, {}}, {26, {}}, {29, {}}}},
            {"combustible no numerico", [](DatosRegistroCinta& d) { d.combustible_txt = QStringLiteral("GAS"); }, {{29, QStringLiteral("GAS")}}},
            // Numeric texts: blanks and leading zeros, a fraction rounded, more digits than the width.
            {"factura con blancos y ceros", [](DatosRegistroCinta& d) { d.fact_comp = QStringLiteral(" 0012 "); d.combustible_txt = QStringLiteral(" 2 "); },
             {{22, QStringLiteral("000000000000012")}, {29, QStringLiteral("002")}}},
            {"factura de ceros", [](DatosRegistroCinta& d) { d.fact_comp = QStringLiteral("000"); d.combustible_txt = QStringLiteral("0"); },
             {{22, QStringLiteral("000000000000000")}, {29, QStringLiteral("000")}}},
            {"factura con decimales", [](DatosRegistroCinta& d) { d.fact_comp = QStringLiteral("12.6"); d.combustible_txt = QStringLiteral("1e1"); },
             {{22, QStringLiteral("000000000000013")}, {29, QStringLiteral("010")}}},
            {"factura larga", [](DatosRegistroCinta& d) { d.fact_comp = QStringLiteral("1234567890123456"); d.combustible_txt = QStringLiteral("12345"); },
             {{22, QStringLiteral("1234567890123456")}, {29, QStringLiteral("12345")}}},
            {"pesos con decimales", [](DatosRegistroCinta& d) { d.peso = 95.5; d.carga = 149.4; d.diametro = 0; },
             {{8, QStringLiteral("00096")}, {10, QStringLiteral("00149")}, {12, QStringLiteral("00")}}},
            {"grupo largo sin cortar", [](DatosRegistroCinta& d) { d.dua = QStringLiteral("D123456789012345"); },
             {{16, QStringLiteral("20260301J123456789PCD123456789012345")}}},
            // The spaces count the group without its blanks, and the blanks stay.
            {"grupo con blancos", [](DatosRegistroCinta& d) { d.modelo_txt = QStringLiteral("ABC  "); },
             {{2, QStringLiteral("ABC  ") + QString(12, QLatin1Char(' '))}}},
        };
        for (const auto& [largo, ancho, espacios] : {std::tuple{3, 15, 12}, {15, 15, 0}, {20, 15, 0}, {0, 2, 2}})
            QCOMPARE(generarEspacios(largo, ancho), QString(espacios, QLatin1Char(' ')));
        for (const auto& k : casos) {
            DatosRegistroCinta d = datos_base();
            k.cambio(d);
            QVERIFY2(registro_certificado_cinta(d, 5) == registro_esperado(5, k.campos),
                     qPrintable(QString::fromLatin1(k.nombre) + QStringLiteral("\n") + registro_certificado_cinta(d, 5) +
                                QStringLiteral("\n") + registro_esperado(5, k.campos)));
        }
        QCOMPARE(registro_certificado_cinta(datos_base(), 41).left(11), QStringLiteral("MA000004100"));

        // the sheet's weights, loads and rims as the general number form writes them
        Hoja h;
        preparar_hoja_cinta(h, emp);
        const QList<std::tuple<double, QString>> pesos{{95, "95"}, {95.5, "95.5"}, {0, "0"}, {-3, "-3"}, {1234567.25, "1234567.25"},
                                                        {999999999999999, "999999999999999"}, {1e15, "1e+15"}, {0.1, "0.1"}};
        for (const auto& [peso, texto] : pesos) {
            DatosRegistroCinta d = datos_base();
            d.peso = d.carga = d.diametro = peso;
            agregar_fila_certificado(h, d, 1);
            for (const int columna : {8, 10, 12})
                QCOMPARE(h.texto(columna, h.filas()), texto);
        }
    }

    void nombre_del_archivo()
    {
        const QDateTime m(QDate(2026, 3, 5), QTime(9, 8, 7));
        // the month's short name in the program's Spanish, whatever the machine's own locale
        const QString fecha = QLocale(QLocale::Spanish, QLocale::Venezuela).toString(m.date(), QStringLiteral("ddMMMyy"));
        QVERIFY(fecha.startsWith(QLatin1String("05mar")));
        QCOMPARE(nombre_archivo_cinta(QStringLiteral("C:\\"), m), QStringLiteral("C:\\TXTMotos") + fecha + QStringLiteral("090807.txt"));
        QCOMPARE(nombre_archivo_cinta(QStringLiteral("/tmp/cintas"), m),
                 QStringLiteral("/tmp/cintas/TXTMotos") + fecha + QStringLiteral("090807.txt"));
    }

    // A batch writes its file (Windows-1252, CR LF) from the records as they were listed, numbered
    // from 1, under the issuing company handed in; then the tape is given; a file that cannot be
    // written gives no tape. The serial release finds certificates on a tape by part of a serial
    // and takes them out.
    void cinta_y_liberacion()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        conexion().ejecutar(QStringLiteral("INSERT INTO cert_empresa (nombre, rif, refeciv, ff_refeciv) VALUES ('Importadora Ñandú', 'J-1', 'R-123', ?)"),
                            {QDate(2026, 3, 31)});
        const QString a = certificado_completo(1, QStringLiteral("CAR123"), QStringLiteral("ROJO"));
        const QString b = certificado_completo(2, QStringLiteral("CAR555"), QStringLiteral("AZUL"));
        const QString c = certificado_completo(3, QStringLiteral("CAR123"), QStringLiteral("ROJO"));
        const QDateTime m(QDate(2026, 3, 31), QTime(14, 5, 9));
        // the list showed a and c with the running numbers 41 and 43
        const QStringList listados{registro_esperado(41), registro_esperado(43)};
        const EmpresaCertificado emisora = empresa_certificado();
        conexion().ejecutar(QStringLiteral("UPDATE cert_empresa SET nombre = 'Otra'"));

        const ResultadoCinta fallo = generar_cinta(carpeta_temporal() + QStringLiteral("/no/existe/x.txt"), 12, listados, emisora, m);
        QVERIFY(!fallo.correcto);
        QVERIFY(!fallo.error.isEmpty());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM certificado WHERE nro_cinta <> 0")), 0);

        const QString ruta = carpeta_temporal() + QStringLiteral("/cinta.txt");
        const ResultadoCinta r = generar_cinta(ruta, 12, listados, emisora, m);
        QVERIFY2(r.correcto, qPrintable(r.error));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray esperado =
            codificar_texto(registro_cabecera_cinta(QStringLiteral("12"), m, emisora) + QStringLiteral("\r\n") +
                                registro_esperado(1) + QStringLiteral("\r\n") + registro_esperado(2) + QStringLiteral("\r\n") +
                                QStringLiteral("RC000000200000000000000\r\n"),
                            CodigoPagina::Windows1252);
        const QByteArray leido = f.readAll();
        QCOMPARE(leido, esperado);
        QVERIFY(leido.contains("IMPORTADORA \xD1" "AND\xDA"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM certificado WHERE nro_cinta <> 0")), 0);  // the file gives no tape
        asignar_cinta(12, {a, c});
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM certificado WHERE nro_cinta = 12")), 2);
        QCOMPARE(valor(QStringLiteral("SELECT nro_cinta FROM certificado WHERE id = ?"), {b}).toInt(), 0);

        const QList<SerialEnCinta> hallados = buscar_seriales(QStringLiteral("R12"));
        QCOMPARE(hallados.size(), 2);
        QCOMPARE(buscar_seriales(QStringLiteral("MOT")).size(), 2);  // the engine serial matches too
        QCOMPARE(buscar_seriales(QStringLiteral("R555")).size(), 0);  // on no tape
        QCOMPARE(liberar_seriales({hallados.first().id}), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM certificado WHERE nro_cinta = 12")), 1);
        QCOMPARE(buscar_seriales(QStringLiteral("R12")).size(), 1);
    }
};

class PruebaFrmCertificado : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        guion().reiniciar();
        preparar_empresa();
    }

    // The form shows the certificate handed over, lists the other one of the sale, applies the
    // container and the model, saves what was typed; the company variant keeps a certificate on a
    // tape, the dealer variant saves and deletes it.
    void mostrar_guardar_y_variantes()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const QString id = certificado_completo(7, QStringLiteral("CAR123"), QStringLiteral("ROJO"));
        const QString otro = crear_certificado(QStringLiteral("FV"), 7, comprador());
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("FV");
        t.documento_numero = QStringLiteral("7");
        t.documento_certificado = id;
        {
            FrmCertificado f(VarianteCertificado::Empresa);
            QCOMPARE(f.cmbCertificado->count(), 2);
            QCOMPARE(f.cmbCertificado->itemText(1), otro);
            auto* serial = f.findChild<QLineEdit*>(QStringLiteral("txtCarroceria"));
            QCOMPARE(serial->text(), QStringLiteral("CAR123"));
            QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtNombreComp"))->text(), QStringLiteral("Ana O'Neil"));
            QCOMPARE(f.findChild<QDateEdit*>(QStringLiteral("DtpFechaEmision"))->date(), QDate(2026, 3, 1));
            QCOMPARE(f.cmbContenedor->currentData().toInt(), 4);
            f.aplicar_modelo(3);
            QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtMarca"))->text(), QStringLiteral("Zanella"));
            QCOMPARE(f.registro().entero("idcolor"), int(valor(QStringLiteral("SELECT id FROM cert_color WHERE nombre = 'ROJO'")).toInt()));
            serial->setText(QStringLiteral("CAR999"));
            f.findChild<QLineEdit*>(QStringLiteral("txtCarga"))->clear();
            f.findChild<QLineEdit*>(QStringLiteral("txtPeso"))->setText(QStringLiteral("95,5"));
            // a whole-number field takes a typed number in the regional form, rounded halves to even
            const struct {
                const char* campo;
                const char* texto;
                const char* columna;
                int guardado;
            } convertidos[] = {{"txtDiametro", "17,5", "drueda", 18},
                               {"txtEje", "2,5", "nro_ejes", 2},
                               {"txtAnoMod", "2.024,4", "ano_mod", 2024},
                               {"txtAnoFab", " -3,6 ", "ano_fab", -4}};
            for (const auto& c : convertidos)
                f.findChild<QLineEdit*>(QString::fromLatin1(c.campo))->setText(QString::fromLatin1(c.texto));
            guion().esperar_mensaje(QStringLiteral("Proceso completado con éxito!!"));
            f.cmdGuardar->click();
            // a plain box: no icon
            QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
            guion().verificar();
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT(serial_car, '|', cap_carga, '|', marca) FROM certificado WHERE id = ?"), {id}).toString(),
                     QStringLiteral("CAR999|0|Zanella"));
            QCOMPARE(valor(QStringLiteral("SELECT peso FROM certificado WHERE id = ?"), {id}).toDouble(), 95.5);
            for (const auto& c : convertidos)
                QCOMPARE(valor(QStringLiteral("SELECT %1 FROM certificado WHERE id = ?").arg(QLatin1String(c.columna)), {id}).toInt(), c.guardado);

            f.findChild<QLineEdit*>(QStringLiteral("txtPuesto"))->setText(QStringLiteral("dos"));
            guion().esperar_mensaje(texto_tipos_no_coinciden());
            f.cmdGuardar->click();
            guion().verificar();
        }
        conexion().ejecutar(QStringLiteral("UPDATE certificado SET nro_cinta = 7 WHERE id = ?"), {id});
        {
            FrmCertificado f(VarianteCertificado::Empresa);
            // a stored weight shows in the regional form
            QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtPeso"))->text(), QStringLiteral("95,5"));
            f.findChild<QLineEdit*>(QStringLiteral("txtCarroceria"))->setText(QStringLiteral("CAR000"));
            guion().esperar_mensaje(QStringLiteral("pertenece a la cinta # 7"));
            f.cmdGuardar->click();
            guion().esperar_mensaje(QStringLiteral("¡¡No puede ser eliminado!!"));
            f.cmdEliminar->click();
            guion().verificar();
            QCOMPARE(valor(QStringLiteral("SELECT serial_car FROM certificado WHERE id = ?"), {id}).toString(), QStringLiteral("CAR999"));
        }
        {
            FrmCertificado f(VarianteCertificado::Concesionario);
            QCOMPARE(f.windowTitle(), QStringLiteral("DISTRIBUIDOR - CONCESIONARIO"));
            QVERIFY(!f.SSTab1->isTabVisible(0));
            f.findChild<QLineEdit*>(QStringLiteral("txtNombreConc"))->setText(QStringLiteral("Motos del Centro"));
            guion().esperar_mensaje(QStringLiteral("Proceso completado con éxito!!"));
            f.cmdGuardar->click();
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el certificado?"));
            f.cmdEliminar->click();
            guion().verificar();
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM certificado WHERE id = ?"), {id}), 0);

        // "Nuevo" adds a certificate of the same sale with the client handed over.
        t.documento_certificado = otro;
        t.documento_tipo_pago = QStringLiteral("J");
        t.documento_cliente = QStringLiteral("300");
        t.documento_cliente_nombre = QStringLiteral("Motos C.A.");
        t.documento_cliente_direccion = QStringLiteral("Av. 2");
        FrmCertificado f(VarianteCertificado::Empresa);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma generar un documento nuevo?"));
        f.cmdNuevo->click();
        guion().verificar();
        QCOMPARE(f.cmbCertificado->count(), 2);
        QCOMPARE(t.documento_certificado, f.cmbCertificado->itemText(1));
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtRifComp"))->text(), QStringLiteral("J-300"));
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtPeso"))->text(), QStringLiteral("0"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM certificado WHERE tipo_doc = 'FV' AND nro_doc = 7")), 2);

        // a figure that does not convert stops the save with the conversion's own description
        const struct {
            const char* campo;
            const char* texto;
            QString mensaje;
        } malos[] = {{"txtPuesto", "40000", texto_desbordamiento()},
                     {"txtDiametro", "32767,5", texto_desbordamiento()},
                     {"txtEje", "2 ejes", texto_tipos_no_coinciden()},
                     {"txtPeso", "abc", texto_tipos_no_coinciden()}};
        for (const auto& m : malos) {
            auto* caja = f.findChild<QLineEdit*>(QString::fromLatin1(m.campo));
            const QString antes = caja->text();
            caja->setText(QString::fromLatin1(m.texto));
            guion().esperar_mensaje(m.mensaje);
            f.guardar_certificado();
            guion().verificar();
            caja->setText(antes);
        }

    }

    // "Certificado" of a saved sale opens the certificate form: the first time its certificate row
    // is made with the buyer and handed over, the next time the same row is handed on.
    void certificado_desde_la_venta()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        registrar_formularios_lineas();
        cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("Ana Rojas"), QStringLiteral("00000001"));
        Venta v;
        v.numero = 7;
        v.emision = QDate(2026, 3, 2);
        venta(v);
        DocumentoMostrado d;
        d.tipo = QStringLiteral("FV");
        d.numero = QStringLiteral("7");
        d.cliente_tipo = QStringLiteral("J");
        d.cliente_codigo = QStringLiteral("300");
        d.cliente_nombre = QStringLiteral("Motos C.A.");
        d.direccion = QStringLiteral("Av. 2");
        QStringList abiertos;
        const auto abrir = [&] {
            guion().responder_modal(
                [&](QDialog&) {
                    abiertos << traspaso().documento_certificado;
                    return 0;
                },
                QStringLiteral("FrmCertificado"));
            abrir_certificado_venta(d);
            guion().verificar();
        };
        abrir();
        abrir();
        QCOMPARE(abiertos.size(), 2);
        QVERIFY(!abiertos[0].isEmpty());
        QCOMPARE(abiertos[1], abiertos[0]);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(rif_comp, '|', nom_comp, '|', ave_comp) FROM certificado WHERE id = ?"), {abiertos[0]})
                     .toString(),
                 QStringLiteral("J-300|Motos C.A.|Av. 2"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM certificado")), 1);
    }

    // The list shows the certificates of the period with the buyer, or the dealer when there is no
    // buyer; "Nuevo" makes a "CC" certificate and opens it; a double-click opens the row's one.
    void listado_de_certificados()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        registrar_formularios_lineas();
        const QString id = certificado_completo(7, QStringLiteral("CAR123"), QStringLiteral("ROJO"));
        FrmCertificados f;
        QString abierto;
        guion().responder_modal(
            [&](QDialog& d) {
                abierto = traspaso().documento_certificado;
                return d.findChild<QLineEdit*>(QStringLiteral("txtRifComp"))->text() == QLatin1String("-") ? 1 : 0;
            },
            QStringLiteral("FrmCertificado"));
        f.cmdNuevo->click();
        guion().verificar();
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("CC"));
        QCOMPARE(valor(QStringLiteral("SELECT tipo_doc FROM certificado WHERE id = ?"), {abierto}).toString(), QStringLiteral("CC"));
        conexion().ejecutar(QStringLiteral("UPDATE certificado SET asig_conc = ' Motos del Centro ', rif_conc = 'J-9' WHERE id = ?"), {abierto});
        f.buscar_certificados();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QStringList filas;
        for (int i = 0; i < 2; ++i) {
            const auto* it = f.Lista->topLevelItem(i);
            filas << QStringList{it->text(0), it->text(3), it->text(4), it->text(6)}.join(QLatin1Char('|'));
        }
        filas.sort();
        QCOMPARE(filas, (QStringList{QStringLiteral("CC 1|J-9|Motos del Centro|0"), QStringLiteral("FV 7|V-12345678|Ana O'Neil|0")}));
        f.txtBuscar->setText(QStringLiteral("O'Neil"));
        f.buscar_certificados();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        guion().responder_modal(
            [&](QDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("txtCarroceria"))->text() == QLatin1String("CAR123") ? 1 : 0; },
            QStringLiteral("FrmCertificado"));
        f.abrir(0);
        guion().verificar();
        QCOMPARE(traspaso().documento_certificado, id);
        QCOMPARE(traspaso().documento_numero, QStringLiteral("7"));
    }

    // The release form lists the certificates on a tape by part of a serial and releases the
    // marked ones.
    void liberar_seriales_marcados()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const QString a = certificado_completo(1, QStringLiteral("CAR123"), QStringLiteral("ROJO"));
        const QString b = certificado_completo(2, QStringLiteral("CAR124"), QStringLiteral("ROJO"));
        conexion().ejecutar(QStringLiteral("UPDATE certificado SET nro_cinta = 3"));
        FrmLibSer f;
        guion().esperar_mensaje(QStringLiteral("No hay información que procesar"));
        f.cmdGuardar->click();
        f.txtBuscar->setText(QStringLiteral("CAR12"));
        f.buscar_seriales();
        QCOMPARE(f.listaSerial->topLevelItemCount(), 2);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar al menos un serial"));
        f.cmdGuardar->click();
        for (int i = 0; i < 2; ++i)
            if (f.listaSerial->topLevelItem(i)->text(4) == b)
                f.listaSerial->topLevelItem(i)->setCheckState(0, Qt::Checked);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar los seriales marcados?"));
        f.cmdGuardar->click();
        guion().verificar();
        QCOMPARE(f.listaSerial->topLevelItemCount(), 1);
        QCOMPARE(valor(QStringLiteral("SELECT nro_cinta FROM certificado WHERE id = ?"), {b}).toInt(), 0);
        QCOMPARE(valor(QStringLiteral("SELECT nro_cinta FROM certificado WHERE id = ?"), {a}).toInt(), 3);
        // "Marcar Todos" marks what is listed; a release answered No keeps every tape.
        f.chkTodos->click();
        QCOMPARE(f.listaSerial->topLevelItem(0)->checkState(0), Qt::Checked);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma eliminar los seriales marcados?"));
        f.cmdGuardar->click();
        guion().verificar();
        QCOMPARE(valor(QStringLiteral("SELECT nro_cinta FROM certificado WHERE id = ?"), {a}).toInt(), 3);
    }

    // The batch view numbers the certificates of stored sales after "Correlativo:"; "Confirmar"
    // gives the marked ones the tape and writes their file numbered from 1; a tape already used is
    // refused; a file that cannot be written shows its warning while the tapes stay given and the
    // assignment ends with "Proceso completado!!!".
    void lote_de_cinta()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("Ana Rojas"), QStringLiteral("00000001"));
        for (int n : {1, 3}) {
            Venta v;
            v.numero = n;
            v.emision = QDate::currentDate();
            venta(v);
        }
        // The view lists the certificates in the text order of their ids, not of their documents.
        const auto con_id = [](const QString& id, const QString& nuevo) {
            conexion().ejecutar(QStringLiteral("UPDATE certificado SET id = ? WHERE id = ?"), {nuevo, id});
        };
        con_id(certificado_completo(1, QStringLiteral("CAR123"), QStringLiteral("ROJO")), QStringLiteral("f0-1"));
        certificado_completo(2, QStringLiteral("CAR200"), QStringLiteral("ROJO"));  // its sale is not stored
        con_id(certificado_completo(3, QStringLiteral("CAR300"), QStringLiteral("ROJO")), QStringLiteral("0f-3"));
        const QString carpeta = carpeta_temporal() + QStringLiteral("/lote");
        QDir().mkpath(carpeta);

        {
            // an issuing company that cannot be read warns at load, and the form opens
            conexion().ejecutar(QStringLiteral("ALTER TABLE cert_empresa RENAME TO cert_empresa_x"));
            guion().esperar_mensaje();
            FrmCertTxt sin_empresa;
            guion().verificar();
            conexion().ejecutar(QStringLiteral("ALTER TABLE cert_empresa_x RENAME TO cert_empresa"));
            QCOMPARE(sin_empresa.txtNroDoc->text(), QStringLiteral("0"));
        }
        FrmCertTxt f;
        // the issuing company is the one read at load: one recorded later is not named
        conexion().ejecutar(QStringLiteral("INSERT INTO cert_empresa (nombre, rif, refeciv, ff_refeciv) VALUES ('Posterior', 'J-2', 'R-2', ?)"),
                            {QDate(2026, 3, 31)});
        // the file goes to the program's folder unless another is chosen
        QCOMPARE(QDir::fromNativeSeparators(f.txtRuta->text()), carpeta_datos());
        guion().esperar_mensaje(QStringLiteral("Visualize y luego genere el archivo"));
        f.cmdGenerar->click();
        f.txtNroDoc->setText(QStringLiteral("4x"));
        guion().esperar_mensaje(QStringLiteral("El correlativo y el número de la cinta, deben ser números"));
        f.cmdVer->click();
        guion().verificar();
        f.txtNroDoc->setText(QStringLiteral("40"));
        f.txtCinta->setText(QStringLiteral("7"));
        // "..." opens the program's folder dialog on the folder typed; "Aceptar" gives it back,
        // "Cancelar" leaves the box empty.
        registrar_formularios_maestros();
        const auto boton = [](const char* nombre) {
            return [nombre](QDialog& d) {
                d.findChild<QPushButton*>(QLatin1String(nombre))->click();
                return d.result();
            };
        };
        f.txtRuta->setText(carpeta);
        guion().responder_modal(boton("cmdCancelar"), QStringLiteral("FrmDirectorio"));
        f.cmddir->click();
        guion().verificar();
        QCOMPARE(f.txtRuta->text(), QString());
        f.txtRuta->setText(carpeta);
        guion().responder_modal(boton("cmdAceptar"), QStringLiteral("FrmDirectorio"));
        f.cmddir->click();
        guion().verificar();
        QCOMPARE(QDir::fromNativeSeparators(f.txtRuta->text()), QFileInfo(carpeta).absoluteFilePath());
        f.cmdVer->click();
        QCOMPARE(f.lwTxt->topLevelItemCount(), 4);
        QCOMPARE(f.lwTxt->topLevelItem(1)->text(0).left(11), QStringLiteral("MA000004100"));
        QCOMPARE(f.lwTxt->topLevelItem(3)->text(0), QStringLiteral("RC000000200000000000000"));
        QCOMPARE(valor(QStringLiteral("SELECT cert_cor FROM empresa")).toInt(), 40);
        QVERIFY(f.cmdConfirmar->isEnabled());
        // The sheet: the headings in row 9, a row per certificate from row 10 with the view's number.
        const Hoja& h = f.reporte();
        QCOMPARE(h.filas(), 11);
        QCOMPARE(h.texto(1, 1), QStringLiteral("EMPRESA"));
        QCOMPARE(h.texto(3, 1), QString());
        QCOMPARE(f.lwTxt->topLevelItem(0)->text(0).mid(25, 50), QString(50, QLatin1Char(' ')));
        QCOMPARE(h.texto(3, 6), QStringLiteral("Zanella"));
        QCOMPARE(h.texto(18, 9), QStringLiteral("PUERTO DE  ENTRADA"));
        const QStringList fila{h.texto(1, 10), h.texto(2, 10), h.texto(4, 10), h.texto(7, 10), h.texto(8, 10),
                               h.texto(16, 10), h.texto(20, 10), h.texto(26, 10), h.texto(32, 10), h.texto(33, 10)};
        QCOMPARE(fila, (QStringList{"41", "MODELO DE VEINTE CAR", "CAR300", "ROJO", "95", "01-03-2026", "01/02/2026",
                                    "05-03-2026", "05/03/2026", "0"}));
        QCOMPARE(h.texto(4, 11), QStringLiteral("CAR123"));
        QCOMPARE(f.lwTxt->topLevelItem(1)->text(1), QStringLiteral("0f-3"));
        QVERIFY(f.cmdImprimir->isEnabled());
        {
            QTemporaryDir dir;
            guion().responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado"));
            f.cmdImprimir->click();
            guion().verificar();
            const QStringList libros = QDir(dir.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
            QCOMPARE(libros.size(), 1);
            const auto celdas = celdas_xlsx(dir.filePath(libros.first()));
            QCOMPARE(celdas.value(QStringLiteral("D10")).valor, QStringLiteral("CAR300"));
            QCOMPARE(celdas.value(QStringLiteral("A11")).valor, QStringLiteral("42"));
        }
        f.chkSel->click();
        QCOMPARE(f.lwTxt->topLevelItem(0)->checkState(0), Qt::Unchecked);
        f.lwTxt->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        const QString marcado = f.lwTxt->topLevelItem(2)->text(1);
        // the file holds the record as listed, whatever changed in the certificate since the view
        const QString listado = f.lwTxt->topLevelItem(2)->text(0);
        conexion().ejecutar(QStringLiteral("UPDATE certificado SET placa = 'ZZ99' WHERE id = ?"), {marcado});

        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("Este proceso asignará el número de cinta 7 a los certificados seleccionados,"))
            .responder_pregunta(Respuesta::No, QStringLiteral("Se generó el documento "))
            .esperar_mensaje(QStringLiteral("Proceso completado!!!"));
        f.cmdConfirmar->click();
        guion().verificar();
        QCOMPARE(valor(QStringLiteral("SELECT nro_cinta FROM certificado WHERE id = ?"), {marcado}).toInt(), 7);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM certificado WHERE nro_cinta = 7")), 1);
        QCOMPARE(f.lwTxt->topLevelItemCount(), 3);  // the taped certificate left the view
        const QStringList archivos = QDir(carpeta).entryList({QStringLiteral("TXTMotos*.txt")}, QDir::Files);
        QCOMPARE(archivos.size(), 1);
        const TextoLeido leido = leer_archivo_texto(carpeta + QLatin1Char('/') + archivos.first());
        QCOMPARE(leido.lineas.size(), 3);
        QCOMPARE(leido.lineas.at(1).texto, QStringLiteral("MA000000100") + listado.mid(11));
        QVERIFY(!listado.contains(QStringLiteral("ZZ99")));
        QCOMPARE(leido.lineas.at(0).texto.mid(25, 50), QString(50, QLatin1Char(' ')));
        QCOMPARE(leido.lineas.at(2).texto, QStringLiteral("RC000000100000000000000"));

        f.lwTxt->topLevelItem(1)->setCheckState(0, Qt::Checked);
        guion().esperar_mensaje(QStringLiteral("Ya existen certificados (1) asociados con este nro de cinta 7"));
        f.cmdConfirmar->click();
        guion().verificar();

        f.txtCinta->setText(QStringLiteral("8"));
        f.txtRuta->setText(carpeta + QStringLiteral("/no/existe"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("Este proceso asignará el número de cinta 8"))
            .esperar_mensaje()
            .esperar_mensaje(QStringLiteral("Proceso completado!!!"));
        f.cmdConfirmar->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM certificado WHERE nro_cinta = 8")), 1);
        QCOMPARE(f.lwTxt->topLevelItemCount(), 2);  // the view again, without the certificate just taped

        // A certificate without a value its record needs stops the view there: the certificates
        // before it stay listed and no closing record follows. The values the record takes as
        // empty (the brand code, the fuel code, REFECIV, the agreement date) and the dealer's stop
        // nothing.
        f.chkTodos->setChecked(true);
        conexion().ejecutar(QStringLiteral("UPDATE certificado SET rif_conc = NULL, asig_conc = NULL"));
        conexion().ejecutar(QStringLiteral("UPDATE cert_motos SET cod_marca = NULL, combustible_txt = NULL"));
        conexion().ejecutar(QStringLiteral("UPDATE cert_contenedor SET refeciv = NULL, f_convenio = NULL"));
        f.cmdVer->click();
        QCOMPARE(f.lwTxt->topLevelItemCount(), 4);
        conexion().ejecutar(QStringLiteral("UPDATE certificado SET serial_mot = NULL WHERE id = 'f0-1'"));
        guion().esperar_mensaje(QStringLiteral("Uso no válido de Null"));
        f.cmdVer->click();
        guion().verificar();
        QCOMPARE(f.lwTxt->topLevelItemCount(), 2);
        QCOMPARE(f.lwTxt->topLevelItem(1)->text(1), QStringLiteral("0f-3"));
        QVERIFY(!f.lwTxt->topLevelItem(1)->text(0).startsWith(QStringLiteral("RC")));
        // the certificates listed before the failure can still be confirmed and exported; every
        // item carries a check box, and "Marcar todos" marks the certificates only
        QVERIFY(f.cmdConfirmar->isEnabled() && f.cmdImprimir->isEnabled());
        QVERIFY(f.lwTxt->topLevelItem(0)->flags() & Qt::ItemIsUserCheckable);
        f.chkSel->setChecked(false);
        f.chkSel->click();
        QCOMPARE((QList<Qt::CheckState>{f.lwTxt->topLevelItem(0)->checkState(0), f.lwTxt->topLevelItem(1)->checkState(0)}),
                 (QList<Qt::CheckState>{Qt::Unchecked, Qt::Checked}));

        // counters that cannot be written stop the view before it empties anything: the list,
        // the sheet and the two buttons keep the previous view
        const QStringList listados{f.lwTxt->topLevelItem(0)->text(0), f.lwTxt->topLevelItem(1)->text(0)};
        const int filas_hoja = f.reporte().filas();
        f.txtNroDoc->setText(QStringLiteral("50"));
        conexion().ejecutar(QStringLiteral("ALTER TABLE empresa RENAME TO empresa_x"));
        guion().esperar_mensaje();
        f.cmdVer->click();
        guion().verificar();
        conexion().ejecutar(QStringLiteral("ALTER TABLE empresa_x RENAME TO empresa"));
        QCOMPARE((QStringList{f.lwTxt->topLevelItem(0)->text(0), f.lwTxt->topLevelItem(1)->text(0)}), listados);
        QCOMPARE(f.lwTxt->topLevelItemCount(), 2);
        QCOMPARE(f.reporte().filas(), filas_hoja);
        QCOMPARE(f.reporte().texto(4, 10), QStringLiteral("CAR300"));
        QVERIFY(f.cmdConfirmar->isEnabled() && f.cmdImprimir->isEnabled());
        QCOMPARE(valor(QStringLiteral("SELECT cert_cor FROM empresa")).toInt(), 40);
    }

    // The configuration menu: five picture buttons with their captions, each opening its form
    // modally.
    void menu_de_configuracion()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        registrar_formularios_lineas();
        FrmCertConf f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Configuración de Certificados"));
        const std::tuple<const char*, const char*, const char*> botones[] = {
            {"cmdFormato", "Configuración Formatos", "FrmConfigCert"}, {"cmdColores", "Colores", "FrmCertCol"},
            {"cmdMotos", "Motos", "FrmCertMot"}, {"cmdContenedor", "Contenedor", "FrmCertCon"}, {"cmdEmpresa", "Empresa", "FrmCertEmp"}};
        for (const auto& [nombre, texto, formulario] : botones) {
            auto* b = f.findChild<QAbstractButton*>(QLatin1String(nombre));
            QVERIFY2(b, nombre);
            QCOMPARE(b->text(), QString::fromUtf8(texto));
            QVERIFY(!b->icon().isNull());
            bool abierto = false;
            guion().responder_modal(
                [&](QDialog&) {
                    abierto = true;
                    return 0;
                },
                QLatin1String(formulario));
            b->click();
            guion().verificar();
            QVERIFY2(abierto, formulario);
        }
    }

    // The colour editor lists the colours, refuses an entry without a model and a second colour
    // of the same name in one model, and saves the chosen model by id; the company editor shows
    // the first issuing company and saves it back.
    void editores_de_catalogos()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        certificado_completo(1, QStringLiteral("CAR1"), QStringLiteral("ROJO"));
        FrmCatalogoCert f(CatalogoCert::Color);
        QCOMPARE(f.objectName(), QStringLiteral("FrmCertCol"));
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        qobject_cast<QLineEdit*>(f.campo(QStringLiteral("nombre")))->setText(QStringLiteral("AZUL"));
        qobject_cast<QLineEdit*>(f.campo(QStringLiteral("codigo")))->setText(QStringLiteral("AZ"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar el modelo de la moto"));
        f.cmdGuardar->click();
        auto* motos = qobject_cast<QComboBox*>(f.campo(QStringLiteral("idmoto")));
        motos->setCurrentIndex(motos->findData(3));
        f.cmdGuardar->click();
        guion().verificar();
        QCOMPARE(valor(QStringLiteral("SELECT idmoto FROM cert_color WHERE nombre = 'AZUL'")).toInt(), 3);
        QCOMPARE(f.Lista->topLevelItemCount(), 3);
        const QTreeWidgetItem* azul = f.Lista->topLevelItem(2);
        QCOMPARE((QStringList{azul->text(1), azul->text(2), azul->text(3), azul->text(5)}),
                 (QStringList{"AZUL", "AZ", "RX 150", "3"}));
        QVERIFY(f.Lista->isColumnHidden(4) && f.Lista->isColumnHidden(5) && !f.Lista->isColumnHidden(3));
        FrmCatalogoCert contenedores(CatalogoCert::Contenedor);
        QCOMPARE((QStringList{contenedores.Lista->topLevelItem(1)->text(2), contenedores.Lista->topLevelItem(1)->text(3)}),
                 (QStringList{"F9", "15/01/2026"}));
        // a container stored without its agreement date keeps none when it is saved again
        conexion().ejecutar(QStringLiteral("UPDATE cert_contenedor SET f_convenio = NULL, puerto_entrada = 'La Guaira', "
                                           "Homologacion = 'H1' WHERE id = 4"));
        contenedores.mostrar_registro(4);
        qobject_cast<QLineEdit*>(contenedores.campo(QStringLiteral("nombre")))->setText(QStringLiteral("Contenedor 4"));
        QVERIFY(contenedores.guardar());
        QCOMPARE(valor(QStringLiteral("SELECT nombre FROM cert_contenedor WHERE id = 4")).toString(), QStringLiteral("Contenedor 4"));
        QVERIFY(valor(QStringLiteral("SELECT f_convenio FROM cert_contenedor WHERE id = 4")).isNull());
        QCOMPARE(valor(QStringLiteral("SELECT f_dua FROM cert_contenedor WHERE id = 4")).toDate(), QDate(2026, 2, 1));
        qobject_cast<QLineEdit*>(f.campo(QStringLiteral("nombre")))->setText(QStringLiteral("ROJO"));
        qobject_cast<QLineEdit*>(f.campo(QStringLiteral("codigo")))->setText(QStringLiteral("R9"));
        motos->setCurrentIndex(motos->findData(3));
        guion().esperar_mensaje(QStringLiteral("ya existe para este modelo"));
        f.cmdGuardar->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cert_color")), 2);

        // a model's figures show in the regional form
        conexion().ejecutar(QStringLiteral("UPDATE cert_motos SET peso = 95.5 WHERE id = 3"));
        FrmCatalogoCert modelos(CatalogoCert::Motos);
        modelos.mostrar_registro(3);
        QCOMPARE(qobject_cast<QLineEdit*>(modelos.campo(QStringLiteral("peso")))->text(), QStringLiteral("95,5"));
        QCOMPARE(qobject_cast<QLineEdit*>(modelos.campo(QStringLiteral("carga")))->text(), QStringLiteral("150"));

        conexion().ejecutar(QStringLiteral("INSERT INTO cert_empresa (nombre, rif, refeciv, ff_refeciv) VALUES ('Imp', 'J-1', 'R-1', ?)"),
                            {QDate(2026, 5, 1)});
        FrmCatalogoCert emp(CatalogoCert::Empresa);
        auto* nombre = qobject_cast<QLineEdit*>(emp.campo(QStringLiteral("nombre")));
        QCOMPARE(nombre->text(), QStringLiteral("Imp"));
        nombre->setText(QStringLiteral("Importadora Ñandú"));
        emp.cmdGuardar->click();
        QCOMPARE(empresa_certificado().nombre, QStringLiteral("Importadora Ñandú"));
        QCOMPARE(empresa_certificado().ff_refeciv, QDate(2026, 5, 1));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cert_empresa")), 1);

        // each editor opens, and "(Nuevo)" starts again, on its first field
        const std::pair<CatalogoCert, const char*> primeros[] = {{CatalogoCert::Empresa, "nombre"},
                                                                  {CatalogoCert::Contenedor, "nombre"},
                                                                  {CatalogoCert::Motos, "marca"},
                                                                  {CatalogoCert::Color, "nombre"}};
        for (const auto& [catalogo, columna] : primeros) {
            FrmCatalogoCert editor(catalogo);
            QCOMPARE(editor.focusWidget(), editor.campo(QString::fromLatin1(columna)));
            if (!editor.Lista)
                continue;
            editor.Lista->setFocus();
            emit editor.Lista->itemDoubleClicked(editor.Lista->topLevelItem(0), 0);
            QCOMPARE(editor.focusWidget(), editor.campo(QString::fromLatin1(columna)));
        }

        // a colour whose model is no longer listed: id, name and code shown, the model and the
        // second name left as they were, and the choice fails
        const int rojo = valor(QStringLiteral("SELECT id FROM cert_color WHERE nombre = 'ROJO'")).toInt();
        conexion().ejecutar(QStringLiteral("UPDATE cert_color SET nombre2 = 'NEGRO' WHERE id = ?"), {rojo});
        FrmCatalogoCert colores(CatalogoCert::Color);
        auto* modelos_col = qobject_cast<QComboBox*>(colores.campo(QStringLiteral("idmoto")));
        modelos_col->removeItem(modelos_col->findData(3));
        guion().esperar_mensaje(texto_subindice_fuera_del_intervalo());
        colores.mostrar_registro(rojo);
        guion().verificar();
        QCOMPARE((QStringList{qobject_cast<QLineEdit*>(colores.campo(QStringLiteral("id")))->text(),
                              qobject_cast<QLineEdit*>(colores.campo(QStringLiteral("nombre")))->text(),
                              qobject_cast<QLineEdit*>(colores.campo(QStringLiteral("nombre2")))->text(),
                              modelos_col->currentText()}),
                 (QStringList{QString::number(rojo), "ROJO", "", "(Seleccione)"}));
    }
};

class PruebaOrdenesTrabajo : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        guion().reiniciar();
        preparar_empresa();
    }

    // "Registrar OT" on a saved sale creates the order with its log row and link; the order is
    // found again and a second one is refused. A document that is not stored leaves nothing.
    void orden_desde_venta()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("Ana Rojas"), QStringLiteral("00000001"));
        Venta v;
        v.numero = 7;
        v.emision = QDate(2026, 3, 2);
        venta(v);
        sesion().usuario_nombre = QStringLiteral("ana");
        DocumentoMostrado d;
        d.tipo = QStringLiteral("FV");
        d.numero = QStringLiteral("7");
        d.cliente_tipo = QStringLiteral("v");
        d.cliente_codigo = QStringLiteral("abc12");
        QCOMPARE(buscar_orden_trabajo_documento(d.tipo, d.numero), 0);

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma crear una ot desde el documento FV 7?"))
            .esperar_mensaje(QStringLiteral("Se ha generado la OT Nro. 000000"));
        registrar_orden_trabajo_venta(d);
        guion().verificar();
        const qlonglong id = buscar_orden_trabajo_documento(d.tipo, d.numero);
        QVERIFY(id > 0);
        QCOMPARE(valor(QStringLiteral("SELECT id_ot FROM encventa WHERE tipo_doc = 'FV' AND numero = 7")).toLongLong(), id);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(eot_tipo, '|', eot_codcli, '|', eot_status, '|', eot_usuario, '|', eot_fin, '|', eot_td, eot_nro) "
                                      "FROM enc_ot WHERE eot_id = ?"), {id}).toString(),
                 QStringLiteral("V|ABC12|PENDIENTE|ana|null|FV7"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(log_accion, '|', log_obs, '|', log_usu) FROM log_ot WHERE id_ot = ?"), {id}).toString(),
                 QStringLiteral("REGISTROS|REGISTRO DE OT DESDE EL DOCUMENTO FV 7|ANA"));
        QCOMPARE(buscar_orden_trabajo_por_vid(valor(QStringLiteral("SELECT eot_vid FROM enc_ot WHERE eot_id = ?"), {id}).toString()), id);

        guion().esperar_mensaje(QStringLiteral("El documento ya tiene una OT asociada Nro. ") + QStringLiteral("%1").arg(id, 8, 10, QLatin1Char('0')));
        registrar_orden_trabajo_venta(d);
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_ot")), 1);

        // An order that no longer exists does not count.
        conexion().ejecutar(QStringLiteral("DELETE FROM enc_ot"));
        QCOMPARE(buscar_orden_trabajo_documento(d.tipo, d.numero), 0);

        const OrdenTrabajoCreada sin_documento =
            crear_orden_trabajo_desde_documento(QStringLiteral("FV"), QStringLiteral("99"), QStringLiteral("V|1"), QStringLiteral("ana"));
        QVERIFY(!sin_documento.error.isEmpty());
        QCOMPARE(sin_documento.id, 0);
        const OrdenTrabajoCreada sin_cliente =
            crear_orden_trabajo_desde_documento(QStringLiteral("FV"), QStringLiteral("7"), QStringLiteral("V"), QStringLiteral("ana"));
        QVERIFY(!sin_cliente.error.isEmpty());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_ot")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM log_ot")), 1);
    }
};

// The print layout of the certificate: kept by its editor, printed at its positions.
class PruebaImpresionCert : public QObject {
    Q_OBJECT

    using Palabra = PalabraPdf;

private slots:
    void init()
    {
        guion().reiniciar();
        preparar_empresa();
    }
    void cleanup() { guion().verificar(); }

    // The stored values print at their positions in centimetres; a variable the certificate lacks
    // stops the print there, the rows before it printed; a certificate that is not stored prints nothing.
    void impresion_en_sus_posiciones()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const QString id = certificado_completo(1, QStringLiteral("CAR123"), QStringLiteral("ROJO"));
        // (a stored date of the year 1900 prints as stored)
        conexion().ejecutar(QStringLiteral("UPDATE certificado SET placa = NULL, fecha_acq = ? WHERE id = ?"), {QDate(1900, 1, 1), id});
        actualizarImpCertificado(0, QStringLiteral("serial_car"), -1, 4.5, 10.4, 0, 12, QStringLiteral("Arial"));
        actualizarImpCertificado(0, QStringLiteral("fecha_acq"), -1, 12, 3, 0, 10, QStringLiteral("Arial"));
        actualizarImpCertificado(0, QStringLiteral("placa"), -1, 1, 1, 0, 10, QStringLiteral("Arial"));
        actualizarImpCertificado(0, QStringLiteral("fecha_emision"), -1, 12, 2, 0, 10, QStringLiteral("Arial"));
        actualizarImpCertificado(0, QStringLiteral("no_existe"), -1, 1, 5, 0, 10, QStringLiteral("Arial"));
        actualizarImpCertificado(0, QStringLiteral("serial_mot"), -1, 1, 6, 0, 10, QStringLiteral("Arial"));
        const QString ruta = carpeta_temporal() + QStringLiteral("/certificado.pdf");
        QString error;
        {
            QPdfWriter pdf(ruta);
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
            QPainter p(&pdf);
            error = imprimir_documento(p, id, true);
        }
        QCOMPARE(error, texto_elemento_no_encontrado(QStringLiteral("no_existe")));
        const QList<Palabra> palabras = palabras_pdf(ruta);
        if (palabras.isEmpty())
            QSKIP("pdftotext (poppler-utils) could not read the printout");
        QMap<QString, Palabra> por_texto;
        for (const Palabra& w : palabras)
            por_texto.insert(w.texto, w);
        QCOMPARE(por_texto.keys(), (QStringList{"01/01/1900", "01/03/2026", "CAR123"}));
        const double cm = 72 / 2.54;
        const Palabra serial = por_texto.value(QStringLiteral("CAR123"));
        QVERIFY2(std::abs(serial.x - 4.5 * cm) < 2, qPrintable(QString::number(serial.x)));
        QVERIFY2(std::abs(serial.y - 10.4 * cm) < 4, qPrintable(QString::number(serial.y)));
        QVERIFY(std::abs(por_texto.value(QStringLiteral("01/03/2026")).x - 12 * cm) < 2);
        QVERIFY(std::abs(por_texto.value(QStringLiteral("01/03/2026")).y - 2 * cm) < 4);

        QPdfWriter vacio(carpeta_temporal() + QStringLiteral("/vacio.pdf"));
        QPainter p(&vacio);
        QCOMPARE(imprimir_documento(p, QStringLiteral("no-guardado"), false), QString());

        // a row of size 0 stops the print there as a size the printer cannot take
        for (const FilaImpresionCert& f : consultarImpCertificados())
            eliminarImpCertificado(f.id);
        actualizarImpCertificado(0, QStringLiteral("serial_car"), -1, 1, 1, 0, 0, QStringLiteral("Arial"));
        QCOMPARE(imprimir_documento(p, id, false), QStringLiteral("Tamaño de fuente no válido: 0"));
    }

    // The editor: nothing to save or delete before a line is picked; "(Nuevo)" adds a row with
    // the size rounded and the positions read in the regional form; a picked row shows its values,
    // is changed in place and deleted.
    // "Imprimir" of the form: a cancelled printer dialog prints nothing and says nothing.
    // "Consultar" closes the form and shows the certificate list.
    void imprimir_y_consultar_desde_el_formulario()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        registrar_formularios_lineas();
        traspaso().documento_tipo = QStringLiteral("FV");
        traspaso().documento_numero = QStringLiteral("1");
        traspaso().documento_certificado = certificado_completo(1, QStringLiteral("CAR123"), QStringLiteral("ROJO"));
        FrmCertificado f(VarianteCertificado::Concesionario);
        guion().responder_impresora(false);
        f.cmdImprimir->click();
        guion().verificar();
        // an accepted dialog prints the certificate in the printer's low quality
        QTemporaryDir dir;
        QPrinter& impresora = impresora_actual();
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(dir.filePath(QStringLiteral("cert.pdf")));
        guion().responder_impresora(true);
        f.cmdImprimir->click();
        guion().verificar();
        QCOMPARE(impresora.resolution(), 300);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("cert.pdf"))).size() > 0);
        impresora.setOutputFileName(QString());
        guion().responder_modal([](QDialog&) { return 0; }, QStringLiteral("FrmCertificados"));
        f.cmdConsulta->click();
        guion().verificar();
        QVERIFY(!f.isVisible());
    }

    // The "Más" pickers: the models, the model's colours (the company variant leaves the secondary
    // colour to its own picker), the secondary colour paired with the primary one; a list closed
    // without a pick changes nothing.
    void listas_de_eleccion()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        traspaso().documento_tipo = QStringLiteral("FV");
        traspaso().documento_numero = QStringLiteral("1");
        traspaso().documento_certificado = certificado_completo(1, QStringLiteral("CAR123"), QStringLiteral("ROJO"));
        conexion().ejecutar(QStringLiteral("INSERT INTO cert_color (idmoto, nombre, nombre2, codigo) VALUES (3, 'AZUL', 'BLANCO', 'AZ')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO cert_motos (id, marca, modelo) VALUES (5, 'Otra', 'ZZ 200')"));
        QStringList filas;
        const auto elegir = [&filas](int fila) {
            return [&filas, fila](QDialog& d) {
                auto* l = d.findChild<QTreeWidget*>(QStringLiteral("Lista"));
                filas.clear();
                for (int i = 0; i < l->topLevelItemCount(); ++i)
                    filas << l->topLevelItem(i)->text(0) + u'|' + l->topLevelItem(i)->text(1);
                if (fila >= 0)
                    emit l->itemDoubleClicked(l->topLevelItem(fila), 0);
                return d.result();
            };
        };
        FrmCertificado f(VarianteCertificado::Empresa);
        guion().responder_modal(elegir(1), QStringLiteral("FrmCertConsulta"));
        f.cmdModelo->click();
        guion().verificar();
        QCOMPARE(filas, (QStringList{"3|RX 150", "5|ZZ 200"}));
        QCOMPARE(f.registro().entero("idmoto"), 5);
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtMarca"))->text(), QStringLiteral("Otra"));
        // A model without colours: the colours on the certificate stay, the picker offers none.
        const int rojo = valor(QStringLiteral("SELECT id FROM cert_color WHERE nombre = 'ROJO'")).toInt();
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtColor1"))->text(), QStringLiteral("ROJO"));
        QCOMPARE(f.registro().entero("idcolor"), rojo);
        QVERIFY(f.colores_modelo().isEmpty());
        guion().responder_modal(elegir(0), QStringLiteral("FrmCertConsulta"));
        f.cmdModelo->click();
        QCOMPARE(f.registro().entero("idmoto"), 3);
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtModelo"))->text(), QStringLiteral("RX 150"));

        guion().responder_modal(elegir(1), QStringLiteral("FrmCertConsulta"));
        f.cmdColor1->click();
        guion().verificar();
        QCOMPARE(filas, (QStringList{"ROJO|", "AZUL|BLANCO"}));
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtColor1"))->text(), QStringLiteral("AZUL"));
        QCOMPARE(f.registro().entero("idcolor"), valor(QStringLiteral("SELECT id FROM cert_color WHERE nombre = 'AZUL'")).toInt());
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtColor2"))->text(), QString());
        guion().responder_modal(elegir(-1), QStringLiteral("FrmCertConsulta"));
        f.cmdColor1->click();
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtColor1"))->text(), QStringLiteral("AZUL"));
        guion().responder_modal(elegir(0), QStringLiteral("FrmCertConsulta"));
        f.cmdColor2->click();
        guion().verificar();
        QCOMPARE(filas, QStringList{"BLANCO|BLANCO"});
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtColor2"))->text(), QStringLiteral("BLANCO"));

        // The dealer variant takes the secondary colour of the primary one at once; a primary colour
        // without one leaves the secondary colour and offers nothing.
        FrmCertificado conc(VarianteCertificado::Concesionario);
        conc.aplicar_color1(QStringLiteral("AZUL"));
        QCOMPARE(conc.findChild<QLineEdit*>(QStringLiteral("txtColor2"))->text(), QStringLiteral("BLANCO"));
        conc.aplicar_color1(QStringLiteral("ROJO"));
        QCOMPARE(conc.findChild<QLineEdit*>(QStringLiteral("txtColor2"))->text(), QStringLiteral("BLANCO"));
        QVERIFY(conc.colores_secundarios().isEmpty());
        QCOMPARE(conc.registro().entero("idcolor"), rojo);
    }

    void editor_del_formato()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        FrmConfigCert f;
        QVERIFY(!f.fraSeleccione->isEnabled());
        QCOMPARE(f.lista->topLevelItemCount(), 1);
        QVERIFY(f.cmbSistema->findText(QStringLiteral("serial_car")) >= 0);
        guion().esperar_mensaje(QStringLiteral("No hay información que procesar"));
        f.cmdGuardar->click();
        guion().esperar_mensaje(QStringLiteral("No hay información que visualizar"));
        f.cmdEliminar->click();
        guion().verificar();

        f.elegir(f.lista->topLevelItem(0));
        QVERIFY(f.fraSeleccione->isEnabled());
        QCOMPARE(f.txttam->text(), QStringLiteral("9"));
        f.cmbSistema->setCurrentText(QStringLiteral("placa"));
        f.txttam->setText(QStringLiteral("10,5"));
        f.txtposx->setText(QStringLiteral("4,5"));
        f.txtposy->setText(QStringLiteral("abc"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una posición y"));
        QVERIFY(!f.guardar());
        guion().verificar();
        f.txtposy->setText(QStringLiteral("10,4"));
        QVERIFY(f.guardar());
        QVERIFY(!f.fraSeleccione->isEnabled());
        QList<FilaImpresionCert> filas = consultarImpCertificados();
        QCOMPARE(filas.size(), 1);
        QCOMPARE(filas[0].descripcion, QStringLiteral("placa"));
        QCOMPARE(filas[0].tamano, 10);
        QCOMPARE(filas[0].pos_x, 4.5);
        QCOMPARE(filas[0].pos_y, 10.4);
        QCOMPARE(filas[0].sistema * 10 + filas[0].resaltada, -10);
        QCOMPARE(filas[0].fuente, f.cmbfuente->itemText(0));
        QCOMPARE(f.lista->topLevelItemCount(), 2);

        f.elegir(f.lista->topLevelItem(1));
        QCOMPARE(f.txtId->text(), QString::number(filas[0].id));
        QCOMPARE(f.cmbSistema->currentText(), QStringLiteral("placa"));
        QCOMPARE(f.txtposx->text(), QStringLiteral("4,5"));
        // a size beyond the stored integer overflows and saves nothing
        f.txttam->setText(QStringLiteral("40000"));
        guion().esperar_mensaje(texto_desbordamiento());
        QVERIFY(!f.guardar());
        guion().verificar();
        f.txttam->setText(QStringLiteral("11,5"));
        QVERIFY(f.guardar());
        filas = consultarImpCertificados();
        QCOMPARE(filas.size(), 1);
        QCOMPARE(filas[0].tamano, 12);
        f.cmdEliminar->click();
        QCOMPARE(consultarImpCertificados().size(), 0);
        QCOMPARE(f.lista->topLevelItemCount(), 1);

        // Variables that cannot be read are reported; the editor still opens, with none to offer.
        conexion().ejecutar(QStringLiteral("ALTER TABLE certificado RENAME TO certificado_aparte"));
        guion().esperar_mensaje(QStringLiteral("certificado"));
        FrmConfigCert sin_variables;
        guion().verificar();
        QCOMPARE(sin_variables.cmbSistema->count(), 0);
        QCOMPARE(sin_variables.lista->topLevelItemCount(), 1);
        // with no variable to offer, picking a line fails and the edit frame stays locked
        guion().esperar_mensaje(texto_subindice_fuera_del_intervalo());
        sin_variables.elegir(sin_variables.lista->topLevelItem(0));
        guion().verificar();
        QVERIFY(!sin_variables.fraSeleccione->isEnabled());
        // without fonts the load already fails at selecting the first one
        conexion().ejecutar(QStringLiteral("ALTER TABLE certificado_aparte RENAME TO certificado"));
        conexion().ejecutar(QStringLiteral("DELETE FROM fuentes"));
        guion().esperar_mensaje(texto_subindice_fuera_del_intervalo());
        FrmConfigCert sin_fuentes;
        guion().verificar();
        QCOMPARE(sin_fuentes.cmbfuente->count(), 0);
    }
};

MORVEL_TEST_DB(PruebaCertificados)
MORVEL_TEST_DB(PruebaFrmCertificado)
MORVEL_TEST_DB(PruebaOrdenesTrabajo)
MORVEL_TEST_DB(PruebaImpresionCert)
#include "prueba_certificados.moc"
