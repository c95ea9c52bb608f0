// The client record: internal codes, the save (one transaction, change log, audit, contacts and
// delivery addresses), the refusal of a taken identity or code, and the supplier save.
#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/hoja/hoja.h"
#include "core/negocio/terceros.h"
#include "masters/clientes.h"
#include "masters/clientes_documentos.h"
#include "masters/proveedores.h"
#include "tests/masters/apoyo_clientes.h"

#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// A contact list as the forms keep it: "(Nuevo)" then the rows given (name, phone, id).
void lista_contactos(QTreeWidget& l, const QList<QStringList>& filas_lista)
{
    l.setColumnCount(6);
    auto* nuevo = new QTreeWidgetItem(&l);
    nuevo->setText(0, kNuevo);
    nuevo->setText(5, QStringLiteral("0"));
    for (const QStringList& f : filas_lista) {
        auto* item = new QTreeWidgetItem(&l);
        item->setText(0, f[0]);
        item->setText(2, f[1]);
        item->setText(5, f[2]);
    }
}

}  // namespace

namespace {

// A new supplier with no withholding concepts nor classification.
DatosProveedor proveedor_nuevo()
{
    DatosProveedor p;
    p.codprov = kNuevo;
    p.tipo = "J";
    p.codigo = "401234567";
    p.nombre = "DISTRIBUIDORA";
    p.direccion = "Zona Industrial";
    p.credito = "0";
    p.id_iva = p.id_islr = p.cla_id = QVariant(QMetaType(QMetaType::Int));
    return p;
}

}  // namespace

class PruebaClientes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        preparar_usuario();
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    // First code, next code, a typed code stored unchanged; each save leaves its log and audit rows.
    void codigos_log_y_auditoria()
    {
        QCOMPARE(siguiente_codcli(), QStringLiteral("00000001"));
        DatosCliente a = cliente("J", "301234567", "ACME");
        DetallesCliente det;
        QVERIFY(guardar_cliente(a, det, true, "Clientes", nullptr));
        QCOMPARE(a.codcli, QStringLiteral("00000001"));
        DatosCliente b = cliente("V", "012345678", "PEREZ");
        b.credito = 0;
        QVERIFY(guardar_cliente(b, det, true, "Clientes", nullptr));
        QCOMPARE(b.codcli, QStringLiteral("00000002"));
        conexion().ejecutar("UPDATE clientes SET codcli = '00000123' WHERE codigo = '012345678'");
        QCOMPARE(siguiente_codcli(), QStringLiteral("00000124"));
        DatosCliente c = cliente("G", "200000001", "ALCALDIA");
        c.codcli = "A-77";
        QVERIFY(guardar_cliente(c, det, true, "Clientes", nullptr));

        // The address on one line, credit 0 stored as 1 for a new client, the flags and Nulls.
        QCOMPARE(filas("SELECT codcli, direccion, credito, tipo_pro, cla_id IS NULL, inactivo FROM clientes WHERE tipo = 'V'"),
                 QStringList{"00000123|Av. Bolívar Valencia|1||1|0"});
        QCOMPARE(filas("SELECT codcli FROM clientes WHERE tipo = 'G'"), QStringList{"A-77"});
        // Saving the shown client again updates it (credit 0 kept now) and appends a log row.
        b.codcli = "00000123";
        b.inactivo = true;
        QVERIFY(guardar_cliente(b, det, false, "Clientes", nullptr));
        QCOMPARE(filas("SELECT credito, inactivo FROM clientes WHERE tipo = 'V'"), QStringList{"0|-1"});
        QCOMPARE(filas("SELECT codcli, usuario, credito FROM log_clientes WHERE codigo = '012345678' ORDER BY credito DESC"),
                 (QStringList{"00000002|CONTABLE|1", "00000123|CONTABLE|0"}));
        QCOMPARE(filas("SELECT ta_accion, ta_modulo FROM trab_auditoria WHERE ta_accion LIKE '%012345678 ' ORDER BY ta_id"),
                 (QStringList{"Registró Clientes 012345678 |", "Modificó Clientes 012345678 |"}));
        QCOMPARE(traspaso().busqueda_valor2, QStringLiteral("V"));
        QCOMPARE(traspaso().busqueda_codigo, QStringLiteral("012345678"));
    }

    // An identity that differs from a stored one only by accents, letter case or trailing blanks is
    // that client's on both back ends: a new client typed with it updates the stored one, which
    // keeps its internal code. One that differs by a letter of its own (ß) is another client.
    void identidad_en_otra_grafia()
    {
        DatosCliente a = cliente("P", "JOSÉ PEÑA", "JOSE");
        DetallesCliente det;
        QVERIFY(guardar_cliente(a, det, true, "Clientes", nullptr));
        for (const char* otra : {"jose pena", "JOSE PENA "}) {
            DatosCliente b = cliente("P", otra, "OTRO");
            QVERIFY(guardar_cliente(b, det, true, "Clientes", nullptr));
            QCOMPARE(b.codcli, QStringLiteral("00000001"));
            QCOMPARE(codigo_interno_cliente(QStringLiteral("P"), QString::fromUtf8(otra)), QStringLiteral("00000001"));
        }
        QCOMPARE(filas("SELECT codigo, razonsocial, codcli FROM clientes"), QStringList{"JOSÉ PEÑA|OTRO|00000001"});
        DatosCliente c = cliente("P", "STRAßE", "STRASSE");
        QVERIFY(guardar_cliente(c, det, true, "Clientes", nullptr));
        DatosCliente d = cliente("P", "STRASSE", "OTRA");
        QVERIFY(guardar_cliente(d, det, true, "Clientes", nullptr));
        QCOMPARE(filas("SELECT codigo, razonsocial FROM clientes ORDER BY codcli"),
                 (QStringList{"JOSÉ PEÑA|OTRO", "STRAßE|STRASSE", "STRASSE|OTRA"}));
    }

    // A new client typed with a stored identity updates that client (its internal code stays); one
    // with a number that is another client's code, or with a code another client holds, is refused
    // and nothing is written; "(Nuevo)" is never stored.
    void identidad_o_codigo_tomados()
    {
        DatosCliente a = cliente("J", "301234567", "ACME");
        DetallesCliente det;
        QVERIFY(guardar_cliente(a, det, true, "Clientes", nullptr));
        int log = contar("SELECT COUNT(*) FROM log_clientes");

        DatosCliente otro = cliente("J", "301234567", "OTRO NOMBRE");
        QVERIFY(guardar_cliente(otro, det, true, "Clientes", nullptr));
        QCOMPARE(otro.codcli, QStringLiteral("00000001"));
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Modificó Clientes 301234567 '"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM log_clientes"), ++log);

        DatosCliente numero = cliente("V", "00000001", "NUMERO");
        guion().esperar_mensaje("Código del cliente ya existe 00000001 J 301234567 OTRO NOMBRE");
        QVERIFY(!guardar_cliente(numero, det, true, "Clientes", nullptr));

        DatosCliente codigo = cliente("V", "099999999", "CODIGO");
        codigo.codcli = "00000001";
        guion().esperar_mensaje("Código del cliente ya existe 00000001 J 301234567 OTRO NOMBRE");
        QVERIFY(!guardar_cliente(codigo, det, true, "Clientes", nullptr));

        QCOMPARE(filas("SELECT tipo, codigo, codcli, razonsocial FROM clientes"), QStringList{"J|301234567|00000001|OTRO NOMBRE"});
        QCOMPARE(contar("SELECT COUNT(*) FROM log_clientes"), log);
        QCOMPARE(contar("SELECT COUNT(*) FROM clientes WHERE codcli = '(Nuevo)'"), 0);

        // The database itself refuses a repeated internal code.
        bool rechazado = false;
        try {
            conexion().ejecutar("INSERT INTO clientes (tipo, codigo, juridico, fec_ncto, codcli) VALUES "
                                "('E', '1', 0, '2024-01-01', '00000001')");
        } catch (const ErrorBD&) {
            rechazado = true;
        }
        QVERIFY(rechazado);
    }

    // Contacts and delivery addresses go with the save: added rows inserted, stored rows updated;
    // the Delete key's routines delete a stored row at once, before any save; a failing step
    // leaves nothing of the save.
    void detalles_en_una_transaccion()
    {
        DatosCliente a = cliente("J", "301234567", "ACME");
        QTreeWidget contactos;
        lista_contactos(contactos, {{"Ana", "0414", "0"}, {"Luis", "0412", "0"}});
        DetallesCliente det;
        det.contactos = &contactos;
        det.direcciones = {{0, "Galpón 1"}, {0, "Galpón 2"}};
        QVERIFY(guardar_cliente(a, det, true, "Clientes", nullptr));
        QCOMPARE(filas("SELECT otd_direccion FROM ot_direccion WHERE otd_tipo = 'J' AND otd_codcli = '301234567' ORDER BY otd_id"),
                 (QStringList{"Galpón 1", "Galpón 2"}));
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Actualizó la dirección Galpón%'"), 2);
        const int dir1 = contar("SELECT MIN(otd_id) FROM ot_direccion");
        const int ana = contar("SELECT con_id FROM contactos WHERE con_nombre = 'Ana'");

        // The first address and Ana deleted from their lists (row 3 of the address list, row 2 of
        // the contacts): gone from the database at once.
        QTreeWidget direcciones;
        for (const QStringList& fila : {QStringList{kNuevo, "0"}, {"Galpón 1", QString::number(dir1)}})
            direcciones.addTopLevelItem(new QTreeWidgetItem(fila));
        eliminar_direccion_cliente(&direcciones, dir1, 2);
        QCOMPARE(direcciones.topLevelItemCount(), 1);
        eliminar_contacto(&contactos, ana, 2);
        QCOMPARE(filas("SELECT otd_direccion FROM ot_direccion"), QStringList{"Galpón 2"});
        QCOMPARE(filas("SELECT con_nombre FROM contactos"), QStringList{"Luis"});

        // Second save: the second address changed, Luis kept.
        const int dir2 = contar("SELECT MAX(otd_id) FROM ot_direccion");
        QTreeWidget lista2;
        lista_contactos(lista2, {{"Luis", "0412", QString::number(contar("SELECT con_id FROM contactos WHERE con_nombre = 'Luis'"))}});
        DetallesCliente det2;
        det2.contactos = &lista2;
        det2.direcciones = {{dir2, "Galpón 2B"}};
        a.codcli = "00000001";
        QVERIFY(guardar_cliente(a, det2, false, "Clientes", nullptr));
        QCOMPARE(filas("SELECT otd_direccion FROM ot_direccion"), QStringList{"Galpón 2B"});
        QCOMPARE(filas("SELECT con_nombre FROM contactos"), QStringList{"Luis"});

        // A failing change-log copy undoes the record, the contacts and the addresses.
        conexion().ejecutar("ALTER TABLE log_clientes RENAME TO log_clientes_x");
        DatosCliente b = cliente("V", "011111111", "FALLA");
        QTreeWidget lista3;
        lista_contactos(lista3, {{"Eva", "0416", "0"}});
        DetallesCliente det3;
        det3.contactos = &lista3;
        det3.direcciones = {{0, "Depósito"}};
        guion().esperar_mensaje();
        QVERIFY(!guardar_cliente(b, det3, true, "Clientes", nullptr));
        QCOMPARE(b.codcli, kNuevo);
        QCOMPARE(contar("SELECT COUNT(*) FROM clientes WHERE codigo = '011111111'"), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM contactos WHERE con_nombre = 'Eva'"), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM ot_direccion WHERE otd_direccion = 'Depósito'"), 0);
    }

    // Rights, the supervisor key for a change where the company asks for it, the required fields.
    void derechos_clave_y_obligatorios()
    {
        DatosCliente a = cliente("J", "301234567", "ACME");
        DetallesCliente det;
        QVERIFY(guardar_cliente(a, det, true, "Clientes", nullptr));
        conexion().ejecutar("UPDATE empresa SET cajas = 1, pre_cla = 1");
        guion().responder_clave("");
        guion().esperar_mensaje("CLAVE NO VÁLIDA");
        QVERIFY(!guardar_cliente(a, det, false, "Clientes", nullptr));
        a.razonsocial.clear();
        guion().responder_clave("1234");
        guion().esperar_mensaje("Los campos en Azules son obligatorios ");
        QVERIFY(!guardar_cliente(a, det, false, "Clientes", nullptr));
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Autorizado por SUPERVISOR la modificación del cliente '"),
                 1);
        QCOMPARE(traspaso().clave_supervisor, QStringLiteral("SUPERVISOR"));
        // A new client asks for the key only when it is given an internal code of its own.
        DatosCliente n = cliente("J", "309999999", "NUEVO");
        QVERIFY(guardar_cliente(n, det, true, "Clientes", nullptr));
        DatosCliente m = cliente("J", "308888888", "PROPIO");
        m.codcli = "C100";
        guion().responder_clave("1234");
        QVERIFY(guardar_cliente(m, det, true, "Clientes", nullptr));
        QCOMPARE(filas("SELECT codcli FROM clientes WHERE codigo = '308888888'"), QStringList{"C100"});

        preparar_usuario(true);
        DatosCliente b = cliente("V", "012345678", "PEREZ");
        guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
        QVERIFY(!guardar_cliente(b, det, true, "Clientes", nullptr));
        QCOMPARE(contar("SELECT COUNT(*) FROM clientes"), 3);
    }

    // No key ties a client's profession, zone, seller, state or city, nor a supplier's withholding
    // concepts, to their tables: ids that no row holds are stored as given.
    void codigos_sin_clave_foranea()
    {
        DatosCliente a = cliente("J", "301234567", "ACME");
        a.cod_pro = 901;
        a.cod_zona = 902;
        a.id_trab = 903;
        a.cod_edo = 904;
        a.cod_ciu = 905;
        DetallesCliente det;
        QVERIFY(guardar_cliente(a, det, true, "Clientes", nullptr));
        QCOMPARE(filas("SELECT cod_pro, cod_zona, id_trab, cod_edo, cod_ciu FROM clientes"), QStringList{"901|902|903|904|905"});

        DatosProveedor p = proveedor_nuevo();
        p.id_iva = 906;
        p.id_islr = 907;
        QVERIFY(guardar_proveedor(p, nullptr, "Proveedores", nullptr));
        QCOMPARE(filas("SELECT id_iva, id_islr FROM proveedor"), QStringList{"906|907"});
    }

    // Supplier: first and next codes, the mask, a failed insert leaves the code box "(Nuevo)".
    void proveedores()
    {
        DatosProveedor p = proveedor_nuevo();
        p.direccion = "Zona\nIndustrial";
        p.credito = "2,5";
        p.dpro = true;
        QVERIFY(guardar_proveedor(p, nullptr, "Proveedores", nullptr));
        QCOMPARE(p.codprov, QStringLiteral("00000001"));
        QCOMPARE(filas("SELECT codprov, direccion, credito, dpro FROM proveedor"), QStringList{"00000001|Zona Industrial|2|-1"});
        QCOMPARE(filas("SELECT codprov, usuario FROM log_proveedor"), QStringList{"00000001|CONTABLE"});

        DatosProveedor q = p;
        q.codprov = kNuevo;
        q.codigo = "402222222";
        conexion().ejecutar("ALTER TABLE log_proveedor RENAME TO log_proveedor_x");
        guion().esperar_mensaje();
        QVERIFY(!guardar_proveedor(q, nullptr, "Proveedores", nullptr));
        QCOMPARE(q.codprov, kNuevo);
        QCOMPARE(contar("SELECT COUNT(*) FROM proveedor"), 1);

        // Foreign suppliers need no identity; the others do.
        DatosProveedor r = q;
        r.tipo.clear();
        r.codigo.clear();
        guion().esperar_mensaje("Los campos en Azules son obligatorios ");
        QVERIFY(!guardar_proveedor(r, nullptr, "Proveedores", nullptr));

        conexion().ejecutar("ALTER TABLE log_proveedor_x RENAME TO log_proveedor");
        conexion().ejecutar("UPDATE cy_correlativos SET pro_aut = 1, codpro = 'PRV0000'");
        empresa().empresa_pro_aut = "1";  // as the counter form leaves the settings when it saves them
        empresa().empresa_codpro = "PRV0000";
        conexion().ejecutar("DELETE FROM proveedor");
        conexion().ejecutar("INSERT INTO proveedor (codprov, nombre) VALUES ('PRV0001', 'PRIMERO')");
        r.extranjero = true;
        QVERIFY(guardar_proveedor(r, nullptr, "Proveedores", nullptr));
        QCOMPARE(r.codprov, QStringLiteral("PRV0002"));
    }

    // The client's documents (also as patient), its quotes with their totals, its last fiscal
    // invoice (credit notes left out) and its most bought products.
    void documentos_cotizaciones_y_facturar()
    {
        Conexion& c = conexion();
        DetallesCliente det;
        DatosCliente a = cliente("J", "301234567", "ACME");
        QVERIFY(guardar_cliente(a, det, true, "Clientes", nullptr));
        DatosCliente b = cliente("V", "012345678", "PEREZ");
        QVERIFY(guardar_cliente(b, det, true, "Clientes", nullptr));
        c.ejecutar("INSERT INTO articulos (id, codigo, descripcion, tipoiva) VALUES (1, 'A1', 'Arroz', 'G'), (2, 'A2', 'Aceite', 'E')");
        const auto venta = [&](const char* tipo_doc, int numero, const char* tipo, const char* codigo, QDate vence) {
            c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, status) "
                       "VALUES (?, ?, ?, ?, ?, ?, 'PENDIENTE')",
                       {tipo_doc, numero, tipo, codigo, QDate(2024, 3, 1), vence});
        };
        venta("FV", 10, "J", "301234567", QDate(2024, 3, 1));
        venta("FV", 12, "J", "301234567", QDate(2024, 3, 31));
        venta("NC", 9, "J", "301234567", QDate(2024, 3, 1));
        venta("FV", 14, "V", "012345678", QDate(2024, 3, 1));
        c.ejecutar("UPDATE encventa SET tipo_pac = 'J', cod_pac = '301234567' WHERE numero = 14");
        const auto renglon = [&](const char* tipo_doc, int numero, const char* art, double cantidad, double precio) {
            c.ejecutar("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, porc_iva, tipo_iva, dcto) "
                       "VALUES (?, ?, ?, 'x', ?, ?, 16, 'G', 0)",
                       {tipo_doc, numero, art, cantidad, precio});
        };
        renglon("FV", 10, "A1", 5, 10);
        renglon("FV", 10, "A2", 1, 20);
        renglon("FV", 12, "A2", 3, 25);
        renglon("NC", 9, "A1", 9, 1);

        QStringList docs;
        for (const auto& d : documentos_cliente("J", "301234567"))
            docs << d.tipo_doc + d.numero + (d.contado ? "C" : "R");
        docs.sort();
        QCOMPARE(docs, (QStringList{"FV10C", "FV12R", "FV14C", "NC9C"}));

        QStringList ultima;
        for (const auto& r : renglones_ultima_factura("J", "301234567", 0))
            ultima << r.codigo + QString::number(r.cantidad);
        QCOMPARE(ultima, QStringList{"A23"});
        QCOMPARE(renglones_ultima_factura("J", "301234567", 10).size(), size_t(2));
        const auto mas = renglones_mas_comprados("J", "301234567", 1);
        QCOMPARE(mas.size(), size_t(1));
        QCOMPARE(mas[0].codigo, QStringLiteral("A1"));  // 14 units, the credit note included
        QCOMPARE(mas[0].cantidad, 1.0);
        QCOMPARE(mas[0].precio, 10.0);

        c.ejecutar("INSERT INTO cotizacion (cot_id, cot_fec, cot_tipo, cot_codcli, cot_nota, cot_status) VALUES "
                   "(12, '2024-02-01', 'J', '301234567', 'Primera', 'Aprobado'), (13, '2024-02-05', 'J', '301234567', "
                   "'Segunda', 'Pendiente')");
        c.ejecutar("INSERT INTO ren_cotizacion (idrenglon, codart, descart, cantidad, precio, caracteristica, idcot, tipoiva, "
                   "poriva, moneda) VALUES (1, 'A1', 'x', 2, 100, '', 12, 'G', 16, 'Bs'), (2, 'A2', 'x', 1, 50, '', 12, 'E', 0, 'Bs')");
        Hoja h;
        cargar_cotizaciones(h, "J", "301234567", "ACME", QString());
        // the report heading: the company's settings, the title, bold and locked; the sheet's
        // number format of two decimals and no letters or row numbers around it
        const AjustesEmpresa& emp = empresa();
        QCOMPARE(h.texto(1, 2), emp.empresa_rif.trimmed() + QLatin1Char(' ') + emp.empresa_razon_social.trimmed());
        QCOMPARE(h.texto(1, 3), emp.empresa_dir_fiscal.trimmed());
        QCOMPARE(h.texto(1, 4), QStringLiteral("Cotizaciones Generadas a ACME al ") + hoy().toString(QStringLiteral("dd/MM/yyyy")));
        for (int fila = 2; fila <= 4; ++fila) QVERIFY(h.estilo(1, fila).negrita && h.estilo(1, fila).bloqueada);
        QCOMPARE(h.formato_numeros(), QStringLiteral("#,##0.00"));
        QVERIFY(!h.encabezados_visibles());
        QCOMPARE(h.filas(), 17);
        QCOMPARE(h.texto(3, 6), QStringLiteral("0000000013"));
        QCOMPARE(h.texto(3, 12), QStringLiteral("0000000012"));
        QCOMPARE(h.numero(3, 16), 282.0);
        cargar_cotizaciones(h, "J", "301234567", "ACME", "Aprobado");
        QCOMPARE(h.filas(), 11);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Cotización"));
        QCOMPARE(texto_agenda_cliente({"J", "301234567"}, QDate(2024, 3, 1), QDate(2024, 3, 2), "0"),
                 QStringLiteral("J;301234567;01/03/2024;02/03/2024;0;"));
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
};

MORVEL_TEST_DB(PruebaClientes)

class PruebaReplicaClientes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }

    // A new client also goes into the replica company database of the same server, with that
    // database's next code and its address as typed; a client the replica has already is left alone.
    void cliente_en_la_replica()
    {
        EmpresaPrueba e(Esquema::Completa);
        preparar_usuario();
        Conexion& c = conexion();
        const QString replica = e.nombre() + "_replica";
        c.ejecutar("DROP DATABASE IF EXISTS `" + replica + "`");
        c.ejecutar("CREATE DATABASE `" + replica + "`");
        c.ejecutar("CREATE TABLE `" + replica + "`.clientes LIKE clientes");
        c.ejecutar("INSERT INTO `" + replica + "`.clientes (tipo, codigo, juridico, fec_ncto, codcli, razonsocial) VALUES "
                   "('V', '012345678', 0, '2024-01-01', '00000041', 'YA ESTABA')");
        c.ejecutar("UPDATE empresa SET emp_replica = ?", {replica});
        empresa().empresa_emp_replica = replica;  // as the company settings hold it once the record is saved
        DetallesCliente det;
        DatosCliente a = cliente("J", "301234567", "ACME");
        QVERIFY(guardar_cliente(a, det, true, "Clientes", nullptr));
        DatosCliente b = cliente("V", "012345678", "PEREZ");
        QVERIFY(guardar_cliente(b, det, true, "Clientes", nullptr));
        QCOMPARE(filas("SELECT codcli, codigo, razonsocial, direccion FROM `" + replica + "`.clientes ORDER BY codcli"),
                 (QStringList{"00000041|012345678|YA ESTABA|", "00000042|301234567|ACME|Av. Bolívar\nValencia"}));
        QCOMPARE(filas("SELECT codcli FROM clientes ORDER BY codcli"), (QStringList{"00000001", "00000002"}));
        c.ejecutar("DROP DATABASE `" + replica + "`");
        empresa().empresa_emp_replica.clear();
        guion().verificar();
    }
};

MORVEL_TEST_MARIADB(PruebaReplicaClientes)

#include "prueba_clientes.moc"
