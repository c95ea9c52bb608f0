// Corrections of a stored client or supplier carried into its documents: rights, no supervisor key,
// one transaction, the identity change's audit row, and the refusal of an identity another one has.
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "masters/clientes.h"
#include "masters/clientes_correcciones.h"
#include "tests/masters/apoyo_clientes.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

void documento_venta(int numero, const QString& tipo, const QString& codigo, const QString& status)
{
    conexion().ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, status, direccion, "
                        "inicial) VALUES ('FV', ?, ?, ?, ?, ?, ?, 'Vieja', 0)",
                        {numero, tipo, codigo, QDate(2024, 3, 1), QDate(2024, 3, 1), status});
}

QDate vence(int numero)
{
    Recordset rs;
    rs.abrir("SELECT fecha_vence FROM encventa WHERE tipo_doc = 'FV' AND numero = ?", {numero});
    return rs.fecha("fecha_vence");
}

}  // namespace

class PruebaCorrecciones : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        preparar_usuario();
        DetallesCliente det;
        DatosCliente a = cliente("J", "301234567", "ACME");
        QVERIFY(guardar_cliente(a, det, true, "Clientes", nullptr));
        DatosCliente b = cliente("V", "012345678", "PEREZ");
        QVERIFY(guardar_cliente(b, det, true, "Clientes", nullptr));
        documento_venta(1, "J", "301234567", "PENDIENTE");
        documento_venta(2, "J", "301234567", "ANULADO");
        documento_venta(3, "V", "012345678", "PENDIENTE");
        conexion().ejecutar("UPDATE encventa SET tipo_pac = 'J', cod_pac = '301234567' WHERE numero = 3");
        conexion().ejecutar("INSERT INTO enc_cxc (id_mov, tipo, codcli, anticipo) VALUES (1, 'J', '301234567', 0)");
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    // The identity goes into the client, both sales documents (the buyer key), the patient columns
    // and the payments received, in one step with its audit rows.
    void identidad_en_dos_documentos()
    {
        conexion().ejecutar("INSERT INTO contactos (con_nombre, con_cargo, con_tel1, con_tel2, con_correo, con_prov, con_tipo, con_codcli) "
                            "VALUES ('Ana', '', '', '', '', '', 'J', '301234567')");
        conexion().ejecutar("INSERT INTO ot_direccion (otd_direccion, otd_tipo, otd_codcli) VALUES ('Av. Principal', 'J', '301234567')");
        guion()
            .responder_pregunta(Respuesta::Si, "¿Confirma realizar el cambio del RIF/Cédula J 301234567\npor el RIF/CédulaJ 309999999?")
            .esperar_mensaje("Proceso Completado con Éxito!!");
        QVERIFY(cambiar_identidad_cliente("J", "301234567", "J 309999999", "ACME", "Clientes", nullptr));
        QCOMPARE(filas("SELECT numero, tipo, codcli FROM encventa ORDER BY numero"),
                 (QStringList{"1|J|309999999", "2|J|309999999", "3|V|012345678"}));
        QCOMPARE(filas("SELECT tipo_pac, cod_pac FROM encventa WHERE numero = 3"), QStringList{"J|309999999"});
        QCOMPARE(filas("SELECT tipo, codigo, codcli FROM clientes WHERE razonsocial = 'ACME'"), QStringList{"J|309999999|00000001"});
        QCOMPARE(filas("SELECT tipo, codcli FROM enc_cxc"), QStringList{"J|309999999"});
        QCOMPARE(filas("SELECT con_tipo, con_codcli FROM contactos"), QStringList{"J|309999999"});
        QCOMPARE(filas("SELECT otd_tipo, otd_codcli FROM ot_direccion"), QStringList{"J|309999999"});
        QCOMPARE(filas("SELECT ta_accion FROM trab_auditoria WHERE ta_accion LIKE 'Autorizado%' OR ta_accion LIKE '%Cambio de RIF%' "
                       "ORDER BY ta_id"),
                 QStringList{"Modificó Cambio de RIF Clientes 301234567 ACME"});
    }

    // The identity typed in a correction: its first character, as typed, is the letter; the rest,
    // trimmed, is the number, a short "V" number padded to nine digits; an entry of blanks is none.
    void identidad_tecleada_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<bool>("hay");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("letra, blanco y número") << "J 309999999" << true << "J" << "309999999";
        QTest::newRow("V corto") << "V 1234567 " << true << "V" << "001234567";
        QTest::newRow("blanco delante") << " J123" << true << " " << "J123";
        QTest::newRow("solo blancos") << "   " << false << "" << "";
    }
    void identidad_tecleada()
    {
        QFETCH(QString, entrada);
        QFETCH(bool, hay);
        QFETCH(QString, tipo);
        QFETCH(QString, codigo);
        QString t, c;
        QCOMPARE(separar_identidad(entrada, t, c), hay);
        QCOMPARE(t, tipo);
        QCOMPARE(c, codigo);
    }

    // Refusals leave everything as it was: an identity another client has (a short "V" number
    // gains its zeros first), a question answered No. No right is asked: a read-only user without
    // the right to modify gets the question.
    void rechazos()
    {
        const QStringList antes = filas("SELECT numero, tipo, codcli FROM encventa ORDER BY numero");
        guion()
            .responder_pregunta(Respuesta::Si, "¿Confirma realizar el cambio")
            .esperar_mensaje("Código del cliente ya existe 00000002 V 012345678 PEREZ");
        QVERIFY(!cambiar_identidad_cliente("J", "301234567", "V 12345678", "ACME", "Clientes", nullptr));
        guion().responder_pregunta(Respuesta::No, "¿Confirma actualizar la direccion");
        QVERIFY(!cambiar_direccion_cliente("J", "301234567", "Nueva"));
        guion().responder_pregunta(Respuesta::No, "¿Confirma actualizar la modalidad de pago?");
        QVERIFY(!cambiar_forma_pago_cliente("J", "301234567", 2));
        preparar_usuario(true);
        guion().responder_pregunta(Respuesta::No, "¿Confirma actualizar los días de créditos?");
        QVERIFY(!cambiar_credito_cliente("J", "301234567", 30));
        QCOMPARE(filas("SELECT numero, tipo, codcli FROM encventa ORDER BY numero"), antes);
        QCOMPARE(filas("SELECT direccion, inicial FROM encventa WHERE numero = 1"), QStringList{"Vieja|0"});
        QCOMPARE(vence(1), QDate(2024, 3, 1));
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Modificó %'"), 0);
    }

    // Address, payment mode and credit days reach the client's documents (credit days only the
    // pending and approved ones); the internal code refuses a code another client holds.
    void direccion_pago_credito_y_codigo()
    {
        guion().responder_pregunta(Respuesta::Si, "¿Confirma actualizar la direccion del cliente?");
        guion().esperar_mensaje("Proceso realizado con Éxito!!!");
        QVERIFY(cambiar_direccion_cliente("J", "301234567", "Calle Nueva"));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma actualizar la modalidad de pago?");
        guion().esperar_mensaje("Proceso realizado con Éxito!!!");
        QVERIFY(cambiar_forma_pago_cliente("J", "301234567", 2));
        guion().esperar_mensaje("Los días tienen que ser mayor que cero(0)");
        QVERIFY(!cambiar_credito_cliente("J", "301234567", 0));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma actualizar los días de créditos?");
        guion().esperar_mensaje("Proceso realizado con Éxito!!!");
        QVERIFY(cambiar_credito_cliente("J", "301234567", 30));
        QCOMPARE(filas("SELECT numero, direccion, inicial FROM encventa ORDER BY numero"),
                 (QStringList{"1|Calle Nueva|2", "2|Calle Nueva|2", "3|Vieja|0"}));
        QCOMPARE(filas("SELECT direccion, tipo_pro, credito FROM clientes WHERE codigo = '301234567'"),
                 QStringList{"Calle Nueva|2|30"});
        QCOMPARE(vence(1), QDate(2024, 3, 31));
        QCOMPARE(vence(2), QDate(2024, 3, 1));
        // no key is asked and no audit row written for these three
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Autorizado por%' OR ta_accion LIKE 'Modificó %'"), 0);

        guion().esperar_mensaje("Código del cliente ya existe 00000002 V 012345678 PEREZ");
        QVERIFY(!cambiar_codigo_cliente("J", "301234567", "00000002"));
        QVERIFY(cambiar_codigo_cliente("J", "301234567", "C-1"));
        QCOMPARE(filas("SELECT codcli FROM clientes ORDER BY codcli"), (QStringList{"00000002", "C-1"}));
    }

    // A supplier's identity: every supplier that holds it and every purchase document that carries
    // it change, whichever supplier the document names; another identity stays. No key holds the
    // identity: a supplier may take one another supplier already has.
    void identidad_proveedor()
    {
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '401', 'UNO'), "
                   "('P2', 'J', '401', 'DOS'), ('P3', 'J', '402', 'TRES')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli) VALUES ('FC', '1', 'P1', 'J', '401'), "
                   "('FC', '2', 'P3', 'J', '401'), ('FC', '3', 'P3', 'J', '402')");
        guion().responder_pregunta(Respuesta::No);
        QVERIFY(!cambiar_identidad_proveedor("J", "401", "G 500"));
        QCOMPARE(filas("SELECT codprov, tipo, codigo FROM proveedor ORDER BY codprov"),
                 (QStringList{"P1|J|401", "P2|J|401", "P3|J|402"}));
        guion().responder_pregunta(Respuesta::Si).esperar_mensaje("Proceso Completado con Éxito!!");
        QVERIFY(cambiar_identidad_proveedor("J", "401", "G 500"));
        QCOMPARE(filas("SELECT codprov, tipo, codigo FROM proveedor ORDER BY codprov"),
                 (QStringList{"P1|G|500", "P2|G|500", "P3|J|402"}));
        QCOMPARE(filas("SELECT numero, codprov, tipo, codcli FROM enccompra ORDER BY numero"),
                 (QStringList{"1|P1|G|500", "2|P3|G|500", "3|P3|J|402"}));
        guion().responder_pregunta(Respuesta::Si).esperar_mensaje("Proceso Completado con Éxito!!");
        QVERIFY(cambiar_identidad_proveedor("J", "402", "G500"));
        QCOMPARE(filas("SELECT codprov, tipo, codigo FROM proveedor ORDER BY codprov"),
                 (QStringList{"P1|G|500", "P2|G|500", "P3|G|500"}));
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE '%Cambio de RIF%'"), 0);
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
};

MORVEL_TEST_DB(PruebaCorrecciones)

#include "prueba_clientes_correcciones.moc"
