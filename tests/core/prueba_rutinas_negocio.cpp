// Document numbering and record lookups, internal requests, branches, the account
// distribution of purchase lines, client advances and the surcharge of transfers.

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/distribucion_cuentas.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/sedes.h"
#include "core/negocio/solicitudes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "tests/core/filas_negocio.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QVariant valor(const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

void insertar_venta(const QString& tipo_doc, int numero, const QString& num_fact)
{
    insertar_fila(QStringLiteral("encventa"),
                  {{"tipo_doc", tipo_doc}, {"numero", numero}, {"tipo", QStringLiteral("J")}, {"codcli", QStringLiteral("111")},
                   {"num_fact", num_fact}, {"fecha_emision", QDate(2024, 3, 1)}, {"contado", 0}, {"inicial", 0},
                   {"fecha_islr2", QDate(2024, 3, 1)}, {"fecha_dec_iva", QDate(2024, 3, 1)}});
}

void insertar_compra(const QString& tipo_doc, const QString& numero, const QString& codprov)
{
    insertar_fila(QStringLiteral("enccompra"),
                  {{"tipo_doc", tipo_doc}, {"numero", numero}, {"codprov", codprov}, {"fecha_emision", QDate(2024, 3, 1)},
                   {"fecha_islr2", QDate(2024, 3, 1)}, {"fecha_dec_iva", QDate(2024, 3, 1)}});
}

void insertar_articulo(const QString& codigo, const QString& descripcion, const QString& tipoiva)
{
    static int id = 0;
    insertar_fila(QStringLiteral("articulos"),
                  {{"codigo", codigo}, {"descripcion", descripcion}, {"tipoiva", tipoiva}, {"id", ++id}, {"venta", 0},
                   {"inactivo", 0}, {"descuento", 0}, {"cc_dif", QStringLiteral("")}, {"foto", QByteArray("x")}});
}

// A movement: "cxp" money paid to the client's credit (an advance), "cxc" money received.
void insertar_movimiento(const QString& lado, int id_mov, const QString& banco, const QDate& fecha, double monto,
                         double preferencial = 0, int tp_id = 0, int anticipo = 0, int rant = 0, int mig = 0,
                         const QString& codcli = QStringLiteral("111"))
{
    insertar_fila(QStringLiteral("enc_") + lado, {{"id_mov", id_mov}, {"tipo", QStringLiteral("J")}, {"codcli", codcli},
                                                  {"banco", banco}, {"fecha", fecha}, {"anticipo", anticipo}, {"mig", mig},
                                                  {"nro_mov", QString::number(id_mov)}});
    insertar_fila(QStringLiteral("ren_") + lado, {{"id_mov", id_mov}, {"monto", monto}, {"preferencial", preferencial},
                                                  {"tp_id", tp_id}, {"rant", rant}});
}

// A sales document with the amounts the debt routines read.
void insertar_documento(const QString& tipo_doc, int numero, double total, const QString& tipo_doca = {},
                        const QVariant& numeroa = {})
{
    insertar_fila(QStringLiteral("encventa"),
                  {{"tipo_doc", tipo_doc}, {"numero", numero}, {"tipo", QStringLiteral("J")}, {"codcli", QStringLiteral("111")},
                   {"fecha_emision", QDate(2024, 3, 1)}, {"total", total}, {"subtotal", total}, {"tiva", 0.0},
                   {"porc_ret_iva", 0.0}, {"tipo_doca", tipo_doca}, {"numeroa", numeroa}, {"contado", 0}, {"inicial", 0},
                   {"fecha_islr2", QDate(2024, 3, 1)}, {"fecha_dec_iva", QDate(2024, 3, 1)}});
}

QStringList lista_anticipos()
{
    QStringList r;
    for (const AnticipoDisponible& a : anticipos_seleccionados())
        r << QStringLiteral("%1 %2 %3 %4").arg(a.tp_id).arg(a.descripcion).arg(a.saldo).arg(a.tasa_dolar);
    return r;
}

}  // namespace

class PruebaRutinasNegocio : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void initTestCase()
    {
        empresa_ = empresa_al_dia();
        insertar_cliente(QStringLiteral("J"), QStringLiteral("111"), QStringLiteral("Comercial Uno"),
                         QStringLiteral("uno@correo.com"));
        insertar_proveedor(QStringLiteral("P1"), QStringLiteral("J"), QStringLiteral("301"), QStringLiteral("Distribuidora Sur"));
        insertar_proveedor(QStringLiteral("P2"), QStringLiteral("J"), QStringLiteral("302"), QStringLiteral("Importadora Norte"));
        insertar_articulo(QStringLiteral("ART1"), QStringLiteral("Harina"), QStringLiteral("B"));
        insertar_articulo(QStringLiteral("ART2"), QStringLiteral("Tornillo"), QStringLiteral("A"));
        for (const char* cuenta : {"B1", "CAJA-ANT", "BANCO"})
            insertar_fila(QStringLiteral("cuentas_bancarias"), {{"codigo", QString::fromLatin1(cuenta)}, {"caja", 0}});
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { empresa() = AjustesEmpresa{}; }
    void cleanup() { guion().verificar(); }

    void numeracion()
    {
        insertar_venta(QStringLiteral("FV"), 9, QStringLiteral("9"));
        insertar_venta(QStringLiteral("FV"), 10, QStringLiteral("00012"));
        insertar_compra(QStringLiteral("FC"), QStringLiteral("00012"), QStringLiteral("P1"));
        insertar_compra(QStringLiteral("FC"), QStringLiteral("9"), QStringLiteral("P1"));
        for (int id : {7, 3})
            insertar_fila(QStringLiteral("cnotas"), {{"cno_id", id}, {"cno_des", QStringLiteral("nota")},
                                                     {"cno_fec", QDate(2024, 3, 1)}, {"cno_usu", QStringLiteral("u")}});
        QCOMPARE(ultimo_numero_documento(QStringLiteral("FV"), 1), 10LL);
        QCOMPARE(ultimo_numero_documento(QStringLiteral("FC"), 2), 12LL);  // "00012" and "9" as numbers
        QCOMPARE(ultimo_numero_documento(QStringLiteral("FV"), 3), 12LL);
        QCOMPARE(ultimo_numero_documento(QStringLiteral("ZZ"), 4), 7LL);    // the series is not used
        QCOMPARE(ultimo_numero_documento(QStringLiteral("ZZ"), 1), 0LL);
        QCOMPARE(ultimo_numero_documento(QStringLiteral("ZZ"), 2), 0LL);
        QCOMPARE(ultimo_numero_documento(QStringLiteral("FV"), 5), 0LL);
    }

    // Inside a save's transaction that has already read, the highest number counts the one
    // another workstation has just committed.
    void numero_tomado_por_otra_estacion()
    {
        if (!conexion().es_mysql())
            QSKIP("SQLite lets one writer at a time: the second save is refused as busy");
        Conexion otra;
        empresa_->abrir_otra(otra);
        Transaccion t(conexion());
        valor(QStringLiteral("SELECT COUNT(*) FROM encventa"));  // the save's first read
        otra.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, num_fact, fecha_emision, contado, "
                                     "inicial, fecha_islr2, fecha_dec_iva) VALUES ('FV', 11, 'J', '111', '11', ?, 0, 0, ?, ?)"),
                      {QDate(2024, 3, 2), QDate(2024, 3, 2), QDate(2024, 3, 2)});
        QCOMPARE(ultimo_numero_documento(QStringLiteral("FV"), 1), 11LL);
        t.confirmar();
        otra.cerrar();
    }

    void consultas_por_clave()
    {
        traspaso().campo_presupuesto = QStringLiteral("Z");
        QCOMPARE(descripcion_articulo(QStringLiteral("NO-EXISTE")), QString());
        QCOMPARE(traspaso().campo_presupuesto, QStringLiteral("Z"));
        QCOMPARE(descripcion_articulo(QStringLiteral("ART1")), QStringLiteral("Harina"));
        QCOMPARE(traspaso().campo_presupuesto, QStringLiteral("B"));

        QCOMPARE(email_cliente(QStringLiteral("J"), QStringLiteral("111")), QStringLiteral("uno@correo.com"));
        QCOMPARE(email_cliente(QStringLiteral("V"), QStringLiteral("111")), QString());
        conexion().ejecutar(QStringLiteral("UPDATE proveedor SET email = 'sur@correo.com' WHERE codprov = 'P1'"));
        QCOMPARE(email_proveedor(QStringLiteral("P1")), QStringLiteral("sur@correo.com"));
        QCOMPARE(email_proveedor(QStringLiteral("P2")), QString());  // Null
        insertar_fila(QStringLiteral("vendedores"), {{"tipo", QStringLiteral("V")}, {"codigo", QStringLiteral("555")},
                                                     {"nombre", QStringLiteral("Ana")}, {"email", QStringLiteral("ana@correo.com")},
                                                     {"activo", -1}});
        sesion().usuario_tipo_codigo = QStringLiteral("V;555");
        QCOMPARE(email_vendedor(), QStringLiteral("ana@correo.com"));
        sesion().usuario_tipo_codigo.clear();
        QCOMPARE(email_vendedor(), QString());
    }

    void trabajador_por_texto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("id");
        QTest::newRow("número existente") << "125" << 125;
        QTest::newRow("número con blancos") << " 125 " << 125;
        QTest::newRow("número inexistente") << "126" << 0;
        QTest::newRow("primera palabra") << "Gómez Pedro" << 130;
        // the part before a first blank is empty: every worker holds it
        QTest::newRow("blanco delante") << " Gómez" << 0;
        QTest::newRow("apellido") << "ramírez" << 125;
        QTest::newRow("varios") << "Luis" << 0;
        QTest::newRow("ninguno") << "Xavier" << 0;
    }
    void trabajador_por_texto()
    {
        QFETCH(QString, texto);
        QFETCH(int, id);
        if (valor(QStringLiteral("SELECT COUNT(*) FROM trabajador WHERE id_trabajador IN (125, 130, 131)")).toInt() == 0) {
            const auto trabajador = [](int i, const char* nombre, const char* apellido) {
                insertar_fila(QStringLiteral("trabajador"),
                              {{"id_trabajador", i}, {"nombre", QString::fromUtf8(nombre)}, {"apellido", QString::fromUtf8(apellido)},
                               {"vendedor", 0}, {"cobrador", 0}, {"instalador", 0}, {"zurdo", 0}, {"foto", QByteArray("x")}});
            };
            trabajador(125, "Luis", "Ramírez");
            trabajador(130, "Ana", "Gómez");
            trabajador(131, "Luisa", "Pérez");
        }
        traspaso().trabajador_id = -1;
        buscar_trabajador_por_texto(texto);
        QCOMPARE(traspaso().trabajador_id, id);
    }

    void movimiento_repetido()
    {
        insertar_fila(QStringLiteral("enc_cxc"), {{"id_mov", 900}, {"banco", QStringLiteral("B1")}, {"nro_mov", QStringLiteral("7788")},
                                                  {"fecha", QDate(2024, 3, 9)}, {"beneficiario", QStringLiteral("Comercial Uno")},
                                                  {"anticipo", 0}});
        // Another account: not reported.
        QVERIFY(!verificar_movimiento_ingreso_repetido(QStringLiteral("7788"), QStringLiteral("B2")));
        const QString texto = QStringLiteral("Ya existe un Movimiento de número 7788 registrado, de fecha 09/03/2024 beneficiario "
                                             "Comercial Uno  concepto  ¿Desea Continuar?");
        guion().responder_pregunta(Respuesta::Si, texto);
        QVERIFY(!verificar_movimiento_ingreso_repetido(QStringLiteral("7788"), QStringLiteral("B1")));
        guion().responder_pregunta(Respuesta::No, texto);
        QVERIFY(verificar_movimiento_ingreso_repetido(QStringLiteral("7788"), QStringLiteral("B1")));
        guion().verificar();
        // A check that cannot be made asks nothing, says nothing and lets the save go on.
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("ALTER TABLE enc_cxc RENAME TO enc_cxc_aparte"));
        const bool detener = verificar_movimiento_ingreso_repetido(QStringLiteral("7788"), QStringLiteral("B1"));
        c.ejecutar(QStringLiteral("ALTER TABLE enc_cxc_aparte RENAME TO enc_cxc"));
        guion().verificar();
        QVERIFY(!detener);
    }

    void abonos_de_obra_y_contratos()
    {
        insertar_movimiento(QStringLiteral("cxc"), 910, QStringLiteral("B1"), QDate(2024, 3, 1), 300);
        insertar_fila(QStringLiteral("ren_cxc"), {{"id_mov", 910}, {"monto", 50.5}});
        conexion().ejecutar(QStringLiteral("UPDATE enc_cxc SET id_obr = 4 WHERE id_mov = 910"));
        QCOMPARE(total_abonado_obra(4), 350.5);
        QCOMPARE(total_abonado_obra(0), 0.0);
        QCOMPARE(total_abonado_obra(5), 0.0);

        insertar_fila(QStringLiteral("enccontrato"), {{"tipo_doc", QStringLiteral("CT")}, {"numero", QStringLiteral("1")},
                                                      {"tipo", QStringLiteral("J")}, {"codcli", QStringLiteral("111")},
                                                      {"anulado", 0}});
        // Brackets up to 30 and 60 years; three additional persons (30, 45, 70 years), one of
        // them already served, one older than every bracket; one person not additional.
        for (auto [hasta, monto] : {std::pair{30, 10.0}, std::pair{60, 25.0}})
            insertar_fila(QStringLiteral("adiccontrato"), {{"tipo_doc", QStringLiteral("CT")}, {"numero", QStringLiteral("1")},
                                                           {"hasta", hasta}, {"monto", monto}});
        const auto persona = [](const char* codcli, int edad, int adicional) {
            insertar_fila(QStringLiteral("autcontrato"), {{"tipo", QStringLiteral("V")}, {"codcli", QString::fromLatin1(codcli)},
                                                          {"tipo_doc", QStringLiteral("CT")}, {"numero", QStringLiteral("1")},
                                                          {"edad", edad}, {"adicional", adicional}});
        };
        persona("A", 30, 1);
        persona("B", 45, 1);
        persona("C", 70, 1);
        persona("D", 20, 0);
        persona("E", 40, 1);
        insertar_fila(QStringLiteral("serv_diarios"), {{"ser_id", 1}, {"tipo_dif", QStringLiteral("V")}, {"cod_dif", QStringLiteral("E")},
                                                       {"tipo_ctto", QStringLiteral("CT")}, {"cod_ctto", QStringLiteral("1")},
                                                       {"ser_obs", QStringLiteral("")}});
        QCOMPARE(total_adicionales_contrato(QStringLiteral("CT"), QStringLiteral("1")), 35.0);  // 10 (A) + 25 (B)
        QCOMPARE(total_adicionales_contrato(QStringLiteral("CT"), QStringLiteral("2")), 0.0);
    }

    void solicitudes()
    {
        QCOMPARE(siguiente_id_solicitud(), 1);
        sesion().usuario_nombre = QStringLiteral("ANA");
        const int id = guardar_encabezado_solicitud(0, QDate(2024, 3, 4), 3, 5, QStringLiteral("Urgente"), {}, 0);
        QCOMPARE(id, 1);
        sesion().usuario_nombre = QStringLiteral("LUIS");
        conexion().ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_status = 'APROBADA' WHERE ens_id = 1"));
        QCOMPARE(guardar_encabezado_solicitud(1, QDate(2024, 3, 5), 4, 6, QStringLiteral("Cambiada"), QStringLiteral("P1"), 2), 1);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ens_fecha, ens_trab, ens_dpto, ens_comen, ens_user, ens_status, ens_codprov, ens_req "
                                "FROM enc_solicitud WHERE ens_id = 1"));
        QCOMPARE(rs.fecha(QStringLiteral("ens_fecha")), QDate(2024, 3, 5));
        QCOMPARE(rs.entero(QStringLiteral("ens_trab")), 4);
        QCOMPARE(rs.texto(QStringLiteral("ens_comen")), QStringLiteral("Cambiada"));
        QCOMPARE(rs.texto(QStringLiteral("ens_user")), QStringLiteral("ANA"));
        QCOMPARE(rs.texto(QStringLiteral("ens_status")), QStringLiteral("APROBADA"));
        QCOMPARE(rs.texto(QStringLiteral("ens_codprov")), QStringLiteral("P1"));
        QCOMPARE(rs.entero(QStringLiteral("ens_req")), 2);
        rs.cerrar();
        QCOMPARE(siguiente_id_solicitud(), 2);

        // Lines: a new line answers 0 (the id it was given); cost centre 0 is stored as none.
        QCOMPARE(guardar_renglon_solicitud(0, 1, QStringLiteral("ART1"), QStringLiteral("Harina"), 1, 4, 0, 0), 0);
        QCOMPARE(guardar_renglon_solicitud(0, 1, QStringLiteral("ART2"), QStringLiteral("Tornillo"), 1, 10, 3, 2), 0);
        const int r1 = valor(QStringLiteral("SELECT id_renglon FROM ren_solicitud WHERE res_art = 'ART1'")).toInt();
        const int r2 = valor(QStringLiteral("SELECT id_renglon FROM ren_solicitud WHERE res_art = 'ART2'")).toInt();
        QVERIFY(r1 > 0);
        QVERIFY(r2 > r1);
        QVERIFY(valor(QStringLiteral("SELECT res_cc FROM ren_solicitud WHERE id_renglon = ?"), {r1}).isNull());
        conexion().ejecutar(QStringLiteral("UPDATE ren_solicitud SET res_despacho = 2 WHERE id_renglon = ?"), {r2});
        // A line is found by its id alone: the request id given with it is not compared, and its
        // request stays.
        QCOMPARE(guardar_renglon_solicitud(r2, 99, QStringLiteral("ART2"), QStringLiteral("Tornillos"), 2, 12, 0, 0), r2);
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT res_id, res_desart, res_uni, res_cantidad, res_despacho, res_cc FROM ren_solicitud "
                                "WHERE id_renglon = ?"),
                 {r2});
        QCOMPARE(rs.entero(QStringLiteral("res_id")), 1);  // kept
        QCOMPARE(rs.texto(QStringLiteral("res_desart")), QStringLiteral("Tornillos"));
        QCOMPARE(rs.doble(QStringLiteral("res_cantidad")), 12.0);
        QCOMPARE(rs.doble(QStringLiteral("res_despacho")), 2.0);  // kept
        QVERIFY(rs.nulo(QStringLiteral("res_cc")));
        rs.cerrar();
        QCOMPARE(valor(QStringLiteral("SELECT res_despacho FROM ren_solicitud WHERE id_renglon = ?"), {r1}).toDouble(), 0.0);

        // A failing statement is told apart from a new line: 0 and the error shown.
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("ALTER TABLE ren_solicitud RENAME TO ren_solicitud_aparte"));
        guion().esperar_mensaje();
        const int fallo = guardar_renglon_solicitud(0, 1, QStringLiteral("ART1"), QStringLiteral("Harina"), 1, 1, 0, 0);
        c.ejecutar(QStringLiteral("ALTER TABLE ren_solicitud_aparte RENAME TO ren_solicitud"));
        QCOMPARE(fallo, 0);
        guion().verificar();
        c.ejecutar(QStringLiteral("ALTER TABLE enc_solicitud RENAME TO enc_solicitud_aparte"));
        guion().esperar_mensaje();
        guion().esperar_mensaje();
        const int f1 = guardar_encabezado_solicitud(1, QDate(2024, 3, 5), 4, 6, QStringLiteral("x"), {}, 0);
        const int f2 = guardar_encabezado_solicitud(0, QDate(2024, 3, 5), 4, 6, QStringLiteral("x"), {}, 0);
        c.ejecutar(QStringLiteral("ALTER TABLE enc_solicitud_aparte RENAME TO enc_solicitud"));
        QCOMPARE(f1, 0);
        QCOMPARE(f2, 0);
    }

    // A request saved inside a transaction that had already read, while another workstation
    // commits a request with the id this one proposes: the key refuses it and the save takes
    // the next id.
    void solicitud_tomada_por_otra_estacion()
    {
        if (!conexion().es_mysql())
            QSKIP("SQLite lets one writer at a time: the second save is refused as busy");
        Conexion otra;
        empresa_->abrir_otra(otra);
        const int propuesto = siguiente_id_solicitud();
        Transaccion t(conexion());
        valor(QStringLiteral("SELECT COUNT(*) FROM enc_solicitud"));  // the save's first read
        otra.ejecutar(QStringLiteral("INSERT INTO enc_solicitud (ens_id, ens_fecha, ens_trab, ens_dpto, ens_comen, ens_user) "
                                     "VALUES (?, ?, 1, 1, 'Otra', 'OTRA')"),
                      {propuesto, QDate(2024, 3, 6)});
        const int id = guardar_encabezado_solicitud(0, QDate(2024, 3, 6), 3, 5, QStringLiteral("Esta"), {}, 0);
        t.confirmar();
        otra.cerrar();
        QCOMPARE(id, propuesto + 1);
        QCOMPARE(valor(QStringLiteral("SELECT ens_user FROM enc_solicitud WHERE ens_id = ?"), {propuesto}).toString(),
                 QStringLiteral("OTRA"));
        QCOMPARE(valor(QStringLiteral("SELECT ens_comen FROM enc_solicitud WHERE ens_id = ?"), {id}).toString(),
                 QStringLiteral("Esta"));
    }

    void sucursales()
    {
        QComboBox lista;
        lista.addItem(QStringLiteral("viejo"));
        cargar_sucursales(&lista);
        QCOMPARE(lista.count(), 1);
        QCOMPARE(lista.currentText(), QStringLiteral("(Seleccione Sucursal)"));
        QCOMPARE(lista.currentData().toInt(), 0);
        insertar_fila(QStringLiteral("campus"), {{"cam_id", 2}, {"cam_des", QStringLiteral("Valencia")}});
        insertar_fila(QStringLiteral("campus"), {{"cam_id", 1}, {"cam_des", QStringLiteral("Caracas")}});
        cargar_sucursales(&lista);
        QCOMPARE(lista.count(), 3);
        QCOMPARE(lista.itemText(1), QStringLiteral("Caracas"));
        QCOMPARE(lista.itemData(2).toInt(), 2);
        QCOMPARE(lista.currentIndex(), 0);

        insertar_compra(QStringLiteral("FC"), QStringLiteral("S-1"), QStringLiteral("P1"));
        insertar_compra(QStringLiteral("FC"), QStringLiteral("S-1"), QStringLiteral("P2"));
        Traspaso& t = traspaso();
        sesion().usuario_sede = 2;
        t.modulo_documento = QStringLiteral("CO");
        t.documento_dato_compra = QStringLiteral("FC");
        t.documento_dato_compra2 = QStringLiteral("S-1");
        t.documento_dato_compra3 = QStringLiteral("P2");
        actualizar_sucursal_registro();
        const QString sede = QStringLiteral("SELECT campus FROM enccompra WHERE numero = 'S-1' AND codprov = ?");
        QCOMPARE(valor(sede, {QStringLiteral("P2")}).toInt(), 2);
        QCOMPARE(valor(sede, {QStringLiteral("P1")}).toInt(), 0);
        t.modulo_documento = QStringLiteral("XX");
        t.documento_dato_compra3 = QStringLiteral("P1");
        actualizar_sucursal_registro();
        QCOMPARE(valor(sede, {QStringLiteral("P1")}).toInt(), 0);
        // A user without a branch stamps 0.
        sesion().usuario_sede = 0;
        t.modulo_documento = QStringLiteral("CO");
        t.documento_dato_compra3 = QStringLiteral("P2");
        actualizar_sucursal_registro();
        QCOMPARE(valor(sede, {QStringLiteral("P2")}).toInt(), 0);
        // A sales document.
        insertar_venta(QStringLiteral("FV"), 77, QStringLiteral("77"));
        sesion().usuario_sede = 1;
        t.modulo_documento = QStringLiteral("VE");
        t.documento_dato_compra = QStringLiteral("FV");
        t.documento_dato_compra2 = QStringLiteral("77");
        actualizar_sucursal_registro();
        QCOMPARE(valor(QStringLiteral("SELECT campus FROM encventa WHERE tipo_doc = 'FV' AND numero = 77")).toInt(), 1);
    }

    void distribucion_de_cuentas()
    {
        const auto cuenta = [](const char* codigo) {
            insertar_fila(QStringLiteral("plan_cuentas"),
                          {{"codigo", QString::fromLatin1(codigo)}, {"descripcion", QStringLiteral("Gastos")}, {"movimiento", -1},
                           {"edo_resul", 0}, {"bal_gen", 0}, {"haber", 0}, {"banco_caja", 0}, {"aju_inf", 0}, {"depreciable", 0}});
        };
        cuenta("6.1.01");
        cuenta("6.1.02");
        const auto cuota = [](const char* td, const char* numero, const char* prov, const char* cta, int cc, double porc,
                              const QDate& fecha) {
            insertar_fila(QStringLiteral("art_cc"), {{"tipo_doc", QString::fromLatin1(td)}, {"numero", QString::fromLatin1(numero)},
                                                     {"codprov", QString::fromLatin1(prov)}, {"cod_art", QStringLiteral("ART1")},
                                                     {"cta_cble", QString::fromLatin1(cta)}, {"id_cc", cc}, {"porc", porc},
                                                     {"fecha", fecha}});
        };
        // An old distribution, the newest one (two shares), and on the same day a document of
        // another number; a share whose account is not in the chart.
        cuota("FC", "100", "P1", "6.1.01", 1, 100, QDate(2024, 1, 10));
        cuota("FC", "200", "P2", "6.1.01", 1, 60, QDate(2024, 2, 10));
        cuota("FC", "200", "P2", "6.1.02", 2, 40, QDate(2024, 2, 10));
        cuota("FC", "300", "P2", "6.1.02", 3, 100, QDate(2024, 2, 10));
        cuota("FC", "400", "P1", "9.9.99", 1, 100, QDate(2024, 3, 1));

        QVERIFY(existe_distribucion_cuenta_articulo(QStringLiteral("FC"), QStringLiteral("100"), QStringLiteral("P1"),
                                                    QStringLiteral("ART1")));
        QVERIFY(!existe_distribucion_cuenta_articulo(QStringLiteral("FC"), QStringLiteral("400"), QStringLiteral("P1"),
                                                     QStringLiteral("ART1")));
        fijar_reloj(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        // The document whose only share names a missing account gets the newest distribution.
        copiar_distribucion_cuenta_articulo(QStringLiteral("FC"), QStringLiteral("400"), QStringLiteral("P1"), QStringLiteral("ART1"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cta_cble, id_cc, porc, fecha FROM art_cc WHERE numero = '400' "
                                "AND cta_cble <> '9.9.99' ORDER BY cta_cble"));
        QStringList copiadas;
        for (; !rs.eof(); rs.siguiente())
            copiadas << QStringLiteral("%1 %2 %3 %4")
                            .arg(rs.texto(QStringLiteral("cta_cble")))
                            .arg(rs.entero(QStringLiteral("id_cc")))
                            .arg(rs.doble(QStringLiteral("porc")))
                            .arg(rs.fecha(QStringLiteral("fecha")).toString(Qt::ISODate));
        QCOMPARE(copiadas, QStringList({QStringLiteral("6.1.01 1 60 2024-03-15"), QStringLiteral("6.1.02 2 40 2024-03-15")}));
        // A document that has a distribution keeps it.
        copiar_distribucion_cuenta_articulo(QStringLiteral("FC"), QStringLiteral("100"), QStringLiteral("P1"), QStringLiteral("ART1"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM art_cc WHERE numero = '100'")).toInt(), 1);
        // An article never distributed: nothing.
        copiar_distribucion_cuenta_articulo(QStringLiteral("FC"), QStringLiteral("100"), QStringLiteral("P1"), QStringLiteral("ART2"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM art_cc WHERE cod_art = 'ART2'")).toInt(), 0);

        // Two documents of the same number stored the same day lead: both are copied. When
        // they share an account and cost centre the document takes that share once and the copy
        // ends there, inside the caller's unit of work too, whose own rows stay.
        cuota("FC", "500", "P1", "6.1.01", 1, 50, QDate(2024, 3, 20));
        cuota("FC", "500", "P2", "6.1.01", 1, 50, QDate(2024, 3, 20));
        unidad_de_trabajo(conexion(), [&] {
            cuota("FC", "650", "P1", "6.1.09", 9, 1, QDate(2024, 3, 20));
            copiar_distribucion_cuenta_articulo(QStringLiteral("FC"), QStringLiteral("700"), QStringLiteral("P1"),
                                                QStringLiteral("ART1"));
        });
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM art_cc WHERE numero = '650'")).toInt(), 1);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM art_cc WHERE numero = '700'")).toInt(), 1);
        QCOMPARE(valor(QStringLiteral("SELECT porc FROM art_cc WHERE numero = '700' AND cta_cble = '6.1.01'")).toDouble(), 50.0);
        // the same through the copy of several articles at once
        copiar_distribucion_cuenta_articulos(QStringLiteral("FC"), QStringLiteral("750"), QStringLiteral("P1"),
                                             {QStringLiteral("ART1")});
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM art_cc WHERE numero = '750'")).toInt(), 1);
        cuota("FC", "600", "P1", "6.1.09", 9, 1, QDate(2024, 3, 20));
        conexion().ejecutar(QStringLiteral("UPDATE art_cc SET cta_cble = '6.1.02', id_cc = 2 WHERE numero = '500' AND codprov = 'P2'"));
        copiar_distribucion_cuenta_articulo(QStringLiteral("FC"), QStringLiteral("800"), QStringLiteral("P1"), QStringLiteral("ART1"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM art_cc WHERE numero = '800'")).toInt(), 2);
        fijar_reloj({});
    }

    void anticipos_por_caja_y_bandera()
    {
        const QString cli = QStringLiteral("CLI2");
        insertar_cliente(QStringLiteral("J"), cli, QStringLiteral("Cliente Dos"));
        // In the advances box: 730 at 36.5 (20) and 100 without rate, less 40 received;
        // in another account an advance flagged as such (rant and anticipo) of 50, a migrated one
        // of 1000, and a received flagged line of 10.
        insertar_movimiento(QStringLiteral("cxp"), 2001, QStringLiteral("CAJA-ANT"), QDate(2024, 3, 1), 730, 36.5, 0, 0, 0, 0, cli);
        insertar_movimiento(QStringLiteral("cxp"), 2002, QStringLiteral("CAJA-ANT"), QDate(2024, 3, 2), 100, 0, 0, 0, 0, 0, cli);
        insertar_movimiento(QStringLiteral("cxc"), 2003, QStringLiteral("CAJA-ANT"), QDate(2024, 3, 3), 40, 0, 0, 0, 0, 0, cli);
        insertar_movimiento(QStringLiteral("cxp"), 2004, QStringLiteral("BANCO"), QDate(2024, 3, 4), 50, 0, 0, -1, -1, 0, cli);
        insertar_movimiento(QStringLiteral("cxp"), 2005, QStringLiteral("BANCO"), QDate(2024, 3, 4), 1000, 0, 0, -1, -1, 1, cli);
        insertar_movimiento(QStringLiteral("cxc"), 2006, QStringLiteral("BANCO"), QDate(2024, 3, 5), 10, 0, 0, -1, -1, 0, cli);
        empresa().empresa_caja_ant = QStringLiteral("CAJA-ANT");
        QCOMPARE(saldo_anticipos_cliente_referencia(QStringLiteral("J"), cli), 80.0);  // 20 + 100 - 40
        empresa().empresa_caja_ant.clear();
        QCOMPARE(saldo_anticipos_cliente_referencia(QStringLiteral("J"), cli), 40.0);  // 50 - 10
        // More received than paid, or no movements: 0.
        insertar_movimiento(QStringLiteral("cxc"), 2007, QStringLiteral("BANCO"), QDate(2024, 3, 6), 100, 0, 0, -1, -1, 0, cli);
        QCOMPARE(saldo_anticipos_cliente_referencia(QStringLiteral("J"), cli), 0.0);
        QCOMPARE(saldo_anticipos_cliente_referencia(QStringLiteral("V"), QStringLiteral("000")), 0.0);
    }

    void anticipos_por_tipo_de_pago()
    {
        const QString cli = QStringLiteral("CLI3");
        insertar_cliente(QStringLiteral("J"), cli, QStringLiteral("Cliente Tres"));
        insertar_fila(QStringLiteral("tipo_pago"), {{"tp_id", 1}, {"tp_descripcion", QStringLiteral("Zelle")}, {"tp_aumento", 3.0},
                                                    {"tp_descuento", 0.0}});
        insertar_fila(QStringLiteral("tipo_pago"), {{"tp_id", 2}, {"tp_descripcion", QStringLiteral("Efectivo $")},
                                                    {"tp_aumento", 0.0}, {"tp_descuento", 5.0}});
        const QString caja = QStringLiteral("CAJA-ANT");
        // Up to the cut-off (22/11/2024, its own day included): 500 paid at 50 (10) and 30; 5
        // received; later, a receipt without payment type (4) that still lowers the "-" entry.
        insertar_movimiento(QStringLiteral("cxp"), 3001, caja, QDate(2024, 11, 1), 500, 50, 0, 0, 0, 0, cli);
        insertar_movimiento(QStringLiteral("cxp"), 3002, caja, QDate(2024, 11, 22), 30, 0, 0, 0, 0, 0, cli);
        insertar_movimiento(QStringLiteral("cxc"), 3003, caja, QDate(2024, 11, 20), 5, 0, 0, 0, 0, 0, cli);
        insertar_movimiento(QStringLiteral("cxc"), 3004, caja, QDate(2024, 12, 5), 4, 0, 0, 0, 0, 0, cli);
        // After it: Zelle 100 at rate 40 and 60 at rate 60 (2.5 + 1), 1 received by Zelle;
        // cash dollars 20 fully received; a payment type without a row of tipo_pago.
        insertar_movimiento(QStringLiteral("cxp"), 3005, caja, QDate(2024, 12, 1), 100, 40, 1, 0, 0, 0, cli);
        insertar_movimiento(QStringLiteral("cxp"), 3006, caja, QDate(2024, 12, 2), 60, 60, 1, 0, 0, 0, cli);
        insertar_movimiento(QStringLiteral("cxc"), 3007, caja, QDate(2024, 12, 3), 1, 0, 1, 0, 0, 0, cli);
        insertar_movimiento(QStringLiteral("cxp"), 3008, caja, QDate(2024, 12, 1), 20, 0, 2, 0, 0, 0, cli);
        insertar_movimiento(QStringLiteral("cxc"), 3009, caja, QDate(2024, 12, 4), 25, 0, 2, 0, 0, 0, cli);
        insertar_movimiento(QStringLiteral("cxp"), 3010, caja, QDate(2024, 12, 1), 70, 0, 9, 0, 0, 0, cli);
        // Another account does not count.
        insertar_movimiento(QStringLiteral("cxp"), 3011, QStringLiteral("BANCO"), QDate(2024, 12, 1), 999, 0, 1, 0, 0, 0, cli);

        empresa().empresa_caja_ant = caja;
        cargar_anticipos_cliente_por_pago(QStringLiteral("J"), cli);
        QCOMPARE(lista_anticipos(), QStringList({QStringLiteral("0 - 31 0"), QStringLiteral("1 Zelle 2.5 50"),
                                                 QStringLiteral("0  0 0")}));
        QCOMPARE(anticipos_seleccionados().front().porc_aumento, 0.0);
        QCOMPARE(anticipos_seleccionados()[1].porc_aumento, 3.0);
        QVERIFY(anticipos_seleccionados()[1].seleccionado);
        QVERIFY(!anticipos_seleccionados().back().seleccionado);

        // The cut-off day is a company setting: moved before every movement, the older advances
        // are only what the receipts without payment type leave (none), and the rest goes by type.
        empresa().empresa_fecha_corte_anticipos = QDate(2024, 10, 1);
        cargar_anticipos_cliente_por_pago(QStringLiteral("J"), cli);
        QCOMPARE(lista_anticipos(), QStringList({QStringLiteral("1 Zelle 2.5 50"), QStringLiteral("0  0 0")}));

        // With no advances box only movements whose account is empty would count.
        empresa() = AjustesEmpresa{};
        cargar_anticipos_cliente_por_pago(QStringLiteral("J"), cli);
        QCOMPARE(lista_anticipos(), QStringList({QStringLiteral("0  0 0")}));
    }

    // The rate of a payment type's advances is their rates' mean, taken from their sum and count
    // (the server's own mean comes at nine decimals, SQLite's at the full double), to two decimals.
    void tasa_media_de_anticipos_data()
    {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QList<double>>("tasas");
        QTest::addColumn<double>("media");
        QTest::newRow("periodica") << QStringLiteral("CLI5") << QList<double>{36.51, 36.52, 36.52} << 36.52;
        QTest::newRow("medio centavo a par") << QStringLiteral("CLI6") << QList<double>{10.0, 10.01} << 10.0;
        QTest::newRow("medio centavo impar") << QStringLiteral("CLI7") << QList<double>{10.01, 10.02} << 10.02;
    }
    void tasa_media_de_anticipos()
    {
        QFETCH(QString, cliente);
        QFETCH(QList<double>, tasas);
        QFETCH(double, media);
        insertar_cliente(QStringLiteral("J"), cliente, cliente);
        if (valor(QStringLiteral("SELECT COUNT(*) FROM tipo_pago WHERE tp_id = 7")).toInt() == 0)
            insertar_fila(QStringLiteral("tipo_pago"), {{"tp_id", 7}, {"tp_descripcion", QStringLiteral("Divisas")}, {"tp_aumento", 0.0},
                                                        {"tp_descuento", 0.0}});
        int id = 4000 + 10 * cliente.right(1).toInt();
        for (const double tasa : tasas)
            insertar_movimiento(QStringLiteral("cxp"), id++, QStringLiteral("CAJA-ANT"), QDate(2024, 12, 1), 10, tasa, 7, 0, 0, 0, cliente);
        empresa().empresa_caja_ant = QStringLiteral("CAJA-ANT");
        const std::vector<AnticipoDisponible> lista = anticipos_cliente_por_pago(QStringLiteral("J"), cliente);
        QCOMPARE(lista.size(), size_t(1));
        QCOMPARE(lista[0].tp_id, 7);
        QCOMPARE(lista[0].tasa_dolar, media);
    }

    void anticipo_por_nota_de_credito()
    {
        // A stand-in for the bank voucher form: it records what it was opened with.
        struct Apertura {
            short desde_asiento = -1;
            QString codigo, nombre, concepto;
            int clasificacion = -1;
        };
        static QList<Apertura> aperturas;
        registrar_formulario(QStringLiteral("FrmIngEgr"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmIngEgr"));
            for (const char* n : {"txtcodBenef", "txtDescBenef", "txtconcepto"})
                (new QLineEdit(d))->setObjectName(QString::fromLatin1(n));
            auto* c = new QComboBox(d);
            c->setObjectName(QStringLiteral("cmbClasificacion"));
            c->addItems({QStringLiteral("Primera"), QStringLiteral("Segunda")});
            c->setCurrentIndex(1);
            return d;
        });
        const auto al_abrir = [](QDialog& d) {
            Apertura a;
            a.desde_asiento = traspaso().banco_desde_asiento;
            a.codigo = d.findChild<QLineEdit*>(QStringLiteral("txtcodBenef"))->text();
            a.nombre = d.findChild<QLineEdit*>(QStringLiteral("txtDescBenef"))->text();
            a.concepto = d.findChild<QLineEdit*>(QStringLiteral("txtconcepto"))->text();
            a.clasificacion = d.findChild<QComboBox*>(QStringLiteral("cmbClasificacion"))->currentIndex();
            aperturas << a;
            return int(QDialog::Accepted);
        };
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET cc_cxc = '1.1.03'"));
        // Invoice 20 for 100 paid in full, then a credit note of 30 against it: overpaid by 30.
        insertar_documento(QStringLiteral("FV"), 20, 100);
        insertar_movimiento(QStringLiteral("cxc"), 960, QStringLiteral("B1"), QDate(2024, 3, 2), 0);
        insertar_fila(QStringLiteral("ren_cxc"), {{"id_mov", 960}, {"tipo_doc", QStringLiteral("FV")}, {"numero", 20}, {"monto", 100.0}});
        insertar_documento(QStringLiteral("NC"), 21, -30, QStringLiteral("FV"), 20);
        Traspaso& t = traspaso();
        t.documento_proveedor = QStringLiteral("J 111");
        t.banco_desde_asiento = -1;
        contexto_menu().banco_movimiento = 55;
        guion().responder_modal(al_abrir, QStringLiteral("FrmIngEgr"));
        generar_anticipo_nota_credito(QStringLiteral("Comercial Uno"), QStringLiteral("21"), QStringLiteral("NC"),
                                      QStringLiteral("FV"), QStringLiteral("20"));
        guion().verificar();
        QCOMPARE(t.documento_tipo, QStringLiteral("FV"));
        QCOMPARE(t.documento_numero, QStringLiteral("20"));
        const auto& lineas = contexto_menu().retenciones_documento;
        QCOMPARE(int(lineas.size()), 2);
        QCOMPARE(lineas[0].value(QStringLiteral("cuenta")).toString(), QStringLiteral("1.1.03"));
        QCOMPARE(lineas[0].value(QStringLiteral("descripcion")).toString(),
                 QStringLiteral("Anticipos de Clientes Comercial Uno con Notas de Créditos"));
        QCOMPARE(lineas[0].value(QStringLiteral("monto")).toDouble(), 30.0);
        QCOMPARE(lineas[0].value(QStringLiteral("documento")).toString(), QStringLiteral("21"));
        QCOMPARE(lineas[0].value(QStringLiteral("tipo_documento")).toString(), QStringLiteral("NC"));
        QVERIFY(lineas[1].isEmpty());
        QCOMPARE(contexto_menu().banco_movimiento, 0L);
        QCOMPARE(aperturas.size(), 1);
        QCOMPARE(aperturas[0].desde_asiento, short(0));
        QCOMPARE(aperturas[0].codigo, QStringLiteral("J 111"));
        QCOMPARE(aperturas[0].nombre, QStringLiteral("Comercial Uno"));
        QCOMPARE(aperturas[0].concepto, QStringLiteral("Anticipos de Comercial Uno con Notas de Créditos"));
        QCOMPARE(aperturas[0].clasificacion, 0);

        // Invoice 22 for 100, 50 paid, a credit note of 30: it still owes 20, nothing happens.
        insertar_documento(QStringLiteral("FV"), 22, 100);
        insertar_fila(QStringLiteral("ren_cxc"), {{"id_mov", 960}, {"tipo_doc", QStringLiteral("FV")}, {"numero", 22}, {"monto", 50.0}});
        insertar_documento(QStringLiteral("NC"), 23, -30, QStringLiteral("FV"), 22);
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
        generar_anticipo_nota_credito(QStringLiteral("Comercial Uno"), QStringLiteral("23"), QStringLiteral("NC"),
                                      QStringLiteral("FV"), QStringLiteral("22"));
        QCOMPARE(int(contexto_menu().retenciones_documento.size()), 1);
        QCOMPARE(aperturas.size(), 1);

        // A note that is not a credit note opens the voucher whatever the standing: the amount is
        // the greater of the standing (100 - 30 - 50 = 20: a debit note of a type paid on its
        // own does not add to the invoice) and the note's own debt (10).
        insertar_documento(QStringLiteral("ND"), 24, 10, QStringLiteral("FV"), 22);
        guion().responder_modal(al_abrir, QStringLiteral("FrmIngEgr"));
        generar_anticipo_nota_credito(QStringLiteral("Comercial Uno"), QStringLiteral("24"), QStringLiteral("ND"),
                                      QStringLiteral("FV"), QStringLiteral("22"));
        guion().verificar();
        QCOMPARE(aperturas.size(), 2);
        QCOMPARE(contexto_menu().retenciones_documento[0].value(QStringLiteral("monto")).toDouble(), 20.0);

        // Without the voucher form the user is told so instead of nothing happening.
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        registrar_formulario(QStringLiteral("FrmIngEgr"), [] { return static_cast<QWidget*>(nullptr); });
        guion().esperar_mensaje(mensaje_no_disponible(QStringLiteral("Ingreso/Egreso")));
        generar_anticipo_nota_credito(QStringLiteral("Comercial Uno"), QStringLiteral("24"), QStringLiteral("ND"),
                                      QStringLiteral("FV"), QStringLiteral("22"));
        guion().verificar();
        QCOMPARE(aperturas.size(), 2);
    }

    void recargo_otros_bancos()
    {
        insertar_fila(QStringLiteral("cuentas_bancarias"), {{"codigo", QStringLiteral("BX-1")}, {"caja", 0}, {"min_ob", 5000.0},
                                                            {"min_bs", 12.0}, {"porc_ob", 1.5}});
        insertar_fila(QStringLiteral("cuentas_bancarias"), {{"codigo", QStringLiteral("CX-1")}, {"caja", -1}, {"min_ob", 5000.0},
                                                            {"min_bs", 12.0}, {"porc_ob", 1.5}});
        Traspaso& t = traspaso();
        cargar_recargo_otros_bancos(QStringLiteral("BX-1"));
        QCOMPARE(t.alto_valor_umbral, 5000.0);
        QCOMPARE(t.alto_valor_recargo, 12.0);
        QCOMPARE(t.alto_valor_porcentaje, 0.015);
        cargar_recargo_otros_bancos(QStringLiteral("CX-1"));
        QCOMPARE(t.alto_valor_umbral + t.alto_valor_recargo + t.alto_valor_porcentaje, 0.0);
        cargar_recargo_otros_bancos(QStringLiteral("BX-1"));
        cargar_recargo_otros_bancos(QStringLiteral("NO-HAY"));
        QCOMPARE(t.alto_valor_umbral + t.alto_valor_recargo + t.alto_valor_porcentaje, 0.0);
    }
};

MORVEL_TEST_DB(PruebaRutinasNegocio)

#include "prueba_rutinas_negocio.moc"
