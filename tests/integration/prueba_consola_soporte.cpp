#include "app/arranque.h"
#include "app/despacho.h"
#include "core/permisos.h"
#include "core/secretos.h"
#include "core/ui/formularios.h"
#include "integration/frm_vent_ayuda.h"
#include "integration/registro_integracion.h"
#include "integration/reparaciones_consola.h"
#include "tests/integration/apoyo_consola.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

using namespace morvel;
using namespace morvel::prueba;

namespace {
void cliente(Conexion& c, const QString& codigo, const QVariant& vendedor = {})
{
    c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, id_trab) VALUES ('V', ?, 'CLIENTE', 0, ?)",
               {codigo, vendedor});
}

void venta(Conexion& c, int numero, const QString& cliente, double total, int mig = 0, int vendedor = 0)
{
    c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, total, mig, vendedor, fecha_emision) "
               "VALUES ('FV', ?, 'V', ?, ?, ?, ?, '2024-03-01')",
               {numero, cliente, total, mig, vendedor});
}

void abono(Conexion& c, int numero, double monto, double preferencial = 0)
{
    c.ejecutar("INSERT INTO ren_cxc (tipo_doc, numero, monto, preferencial) VALUES ('FV', ?, ?, ?)",
               {numero, monto, preferencial});
}

// The logged-in user of the tests is the company's own user; another user holds the
// supervisor key (a user's own key authorises nothing).
void usuario(Conexion& c)
{
    sesion().usuario_nombre = "CONTABLE";
    sesion().usuario_tipo_codigo = "V;000000000";
    c.ejecutar("INSERT INTO vendedores (tipo, codigo, nombre, id_login, id_clave, activo) "
               "VALUES ('V', '000000001', 'SUPERVISOR', 'SUP', ?, -1)",
               {cifrar_secreto("4321")});
}

int auditorias(const QString& patron)
{
    return int(numero_de("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?", {patron}));
}
}  // namespace

class PruebaConsolaSoporte : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registrar_formularios_integracion(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // The console opens for any user, whatever the rights.
    void apertura_sin_derecho()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        usuario(e.conexion());
        e.conexion().ejecutar("DELETE FROM permisologia");
        bool mostrada = false;
        guion().responder_modal(
            [&](QDialog& d) {
                auto* f = qobject_cast<FrmVentAyuda*>(&d);
                mostrada = f && f->windowTitle() == QStringLiteral("Ventana de Ayuda") &&
                           !f->findChild<QPushButton*>(QStringLiteral("cmdFallos"));
                return int(QDialog::Rejected);
            },
            "FrmVentAyuda");
        QVERIFY(abrir_consola_soporte());
        guion().verificar();
        QVERIFY(mostrada);
        QCOMPARE(auditorias("%Ventana de Ayuda%"), 0);  // the console writes no audit row
    }

    // "Pagos": migrated documents and documents their receipts cover (a foreign-currency receipt
    // counted at its rate) become PAGADO; the others stay pending. It asks nothing and says nothing.
    void pagos()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        cliente(c, "1");
        venta(c, 1, "1", 100, 1);
        venta(c, 2, "1", 100);
        abono(c, 2, 60);
        abono(c, 2, 40);
        venta(c, 3, "1", 100);
        abono(c, 3, 50);
        venta(c, 4, "1", 100);
        venta(c, 5, "1", 10);
        abono(c, 5, 400, 40);
        const PrevisionPagos p = prever_pagos_ventas();
        QCOMPARE(p.migradas, 1);
        QCOMPARE(p.con_abonos, 3);
        QCOMPARE(p.cubiertas.size(), 2);

        FrmVentAyuda f;
        f.Command12->click();
        QVERIFY(guion().textos().isEmpty());
        QCOMPARE(columna_de("SELECT numero FROM encventa WHERE sta_pago = 'PAGADO' ORDER BY numero"),
                 (QStringList{"1", "2", "5"}));
        QCOMPARE(f.windowTitle(), QStringLiteral("Ventana de Ayuda"));
        QCOMPARE(auditorias("%Ventana de Ayuda%"), 0);
    }

    // "Relacion ": every document of a relation gets the emission date of the last of them read
    // plus one day (here the last by its key: not the latest date), in a plain box.
    void relacion_de_gastos()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '1', 'PROV')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, id_rel) VALUES "
                   "('FC', '1', 'P1', '2024-01-10', 7), ('FC', '2', 'P1', '2024-01-20', 7), ('FC', '3', 'P1', '2024-01-05', 7), "
                   "('FC', '4', 'P1', '2024-02-01', 0)");
        const QList<VencimientoRelacion> v = prever_vencimientos_relaciones();
        QCOMPARE(v.size(), 1);
        QCOMPARE(v[0].documentos, 3);
        FrmVentAyuda f;
        guion().esperar_mensaje("Proceso realizado con Éxito!!");
        f.Command2->click();
        QCOMPARE(guion().textos(), QStringList{"Proceso realizado con Éxito!!"});
        QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
        guion().verificar();
        QCOMPARE(columna_de("SELECT fecha_vence FROM enccompra WHERE id_rel = 7").size(), 3);
        Recordset rs;
        rs.abrir(c, "SELECT numero, fecha_vence FROM enccompra ORDER BY numero");
        for (; !rs.eof(); rs.siguiente()) {
            if (rs.texto("numero") == "4")
                QVERIFY(rs.nulo("fecha_vence"));
            else
                QCOMPARE(rs.fecha("fecha_vence"), QDate(2024, 1, 6));
        }
    }

    // "Ajustar Compra" runs at once: the totals of the documents whose status is not "Anulado"
    // come from their lines (an annulled one, in any letter case, and one without a status keep
    // theirs), and the caption ends "listo", with no message.
    void ajustar_compra()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        usuario(c);
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '1', 'PROV')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, status, total) VALUES "
                   "('FC', '1', 'P1', '2024-01-10', 'PENDIENTE', 0), ('FC', '2', 'P1', '2024-01-10', 'ANULADO', 0), "
                   "('FC', '3', 'P1', '2024-01-10', NULL, 0)");
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, cantidad, precio, tipo_iva, porc_iva) VALUES "
                   "('FC', '1', 'P1', 2, 10, 'E', 0), ('FC', '2', 'P1', 1, 99, 'E', 0), ('FC', '3', 'P1', 1, 7, 'E', 0)");
        FrmVentAyuda f;
        f.Command4->click();
        QVERIFY(guion().textos().isEmpty());
        QCOMPARE(numero_de("SELECT total FROM enccompra WHERE numero = '1'"), 20.0);
        QCOMPARE(numero_de("SELECT total FROM enccompra WHERE numero = '2'"), 0.0);
        QCOMPARE(numero_de("SELECT total FROM enccompra WHERE numero = '3'"), 0.0);
        QCOMPARE(f.windowTitle(), QStringLiteral("listo"));
    }

    // "Vendedor": clients without a seller leave their documents as they are; nothing is said,
    // and the caption keeps the last client shown.
    void vendedor()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        cliente(c, "1", 5);
        cliente(c, "2");
        venta(c, 1, "1", 10, 0, 9);
        venta(c, 2, "2", 10, 0, 9);
        FrmVentAyuda f;
        f.Command5->click();
        QVERIFY(guion().textos().isEmpty());
        QCOMPARE(columna_de("SELECT vendedor FROM encventa ORDER BY numero"), (QStringList{"5", "9"}));
        QCOMPARE(f.windowTitle(), QStringLiteral("V 1"));
    }

    // "Corrige AMP;" does nothing.
    void corrige_amp_no_hace_nada()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico) VALUES "
                   "('J', '1', 'PEREZ &AMP; HIJOS', 'PEREZ &AMP; HIJOS, C.A.', 0)");
        FrmVentAyuda f;
        // The button and its label read as the console has always shown them.
        QCOMPARE(f.Command3->text(), QStringLiteral("Corrige AMP;"));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("Corrige la&AMP; en los clientes y proveedores"));
        // "FFiscal" carries the same label as "Menú"
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label13"))->text(), QStringLiteral("Importar Menú del Sistema"));
        QCOMPARE(f.findChildren<QLabel*>().size(), 16);
        f.Command3->click();
        QVERIFY(guion().textos().isEmpty());
        QCOMPARE(texto_de("SELECT nombre FROM clientes WHERE codigo = '1'"), QStringLiteral("PEREZ &AMP; HIJOS"));
    }

    // "Status EncCxc": an empty status becomes PENDIENTE before the column is made required,
    // and the console says "Proceso Realizado con Éxito!!" every time it is run.
    void status_de_movimientos()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        if (es_mariadb()) {
            c.ejecutar("ALTER TABLE enc_cxc MODIFY status varchar(9) NULL");
            c.ejecutar("INSERT INTO enc_cxc (id_mov, banco, status) VALUES (1, 'CAJA_PRINCIPAL', NULL)");
        }
        FrmVentAyuda f;
        for (int vez = 0; vez < 2; ++vez) {
            guion().reiniciar();
            guion().esperar_mensaje("Proceso Realizado con Éxito!!");
            f.Command6->click();
            QCOMPARE(guion().textos(), QStringList{"Proceso Realizado con Éxito!!"});
            guion().verificar();
        }
        if (es_mariadb()) {
            QCOMPARE(texto_de("SELECT status FROM enc_cxc WHERE id_mov = 1"), QStringLiteral("PENDIENTE"));
            QCOMPARE(texto_de("SELECT IS_NULLABLE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                              "AND TABLE_NAME = 'enc_cxc' AND COLUMN_NAME = 'status'"),
                     QStringLiteral("NO"));
        }
        int filas = -1;
        QCOMPARE(corregir_status_movimientos(&filas), QStringList());
        QCOMPARE(filas, 0);
    }

    // "Crear Tablas" runs at once and ends with "listo", writing no audit row.
    void crear_tablas()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        FrmVentAyuda f;
        const double antes = numero_de("SELECT COUNT(*) FROM trab_auditoria");
        guion().esperar_mensaje("listo");
        f.Command1->click();
        QCOMPARE(guion().textos(), QStringList{"listo"});
        QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);  // OK alone, no icon
        guion().verificar();
        QCOMPARE(numero_de("SELECT COUNT(*) FROM trab_auditoria"), antes);
    }

    // "Actualiza" runs the structure update list and ends with the same information whatever
    // failed inside it (here the steps of a table that is missing); a connection lost on the way
    // stops the list, and the warning says so.
    void actualizacion_de_estructura()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        if (c.es_sqlite()) c.ejecutar("PRAGMA legacy_alter_table = ON");
        c.ejecutar("ALTER TABLE tipo_doc_pers RENAME TO tipo_doc_pers_aparte");
        if (c.es_sqlite()) c.ejecutar("PRAGMA legacy_alter_table = OFF");
        FrmVentAyuda f;
        guion().esperar_mensaje("Proceso realizado con exito!!!");
        f.cmdActualiza->click();
        QCOMPARE(guion().cajas().size(), 1);
        QCOMPARE(guion().cajas().first().tipo, TipoMensaje::Informacion);
        QCOMPARE(guion().cajas().first().titulo, sesion().titulo_informacion);
        QCOMPARE(guion().cajas().first().texto, QStringLiteral("Proceso realizado con exito!!!\r\nCierre el sistema y abralo nuevamente"));
        guion().verificar();
        QCOMPARE(f.windowTitle(), QStringLiteral("Ventana de Ayuda"));

        guion().reiniciar();
        c.cerrar();
        guion().esperar_mensaje("Se perdió la conexión con la base de datos");
        f.cmdActualiza->click();
        QCOMPARE(guion().cajas().size(), 1);
        QCOMPARE(guion().cajas().first().tipo, TipoMensaje::Advertencia);
        QVERIFY(guion().cajas().first().texto.endsWith(QStringLiteral("Cierre el sistema y abralo nuevamente")));
        guion().verificar();
    }

    // "Nro Reporte Z" asks first: No changes nothing and says nothing; Yes rebuilds the list.
    void reportes_z()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        cliente(c, "1");
        venta(c, 1, "1", 10);
        venta(c, 2, "1", 10);
        venta(c, 3, "1", 10);
        c.ejecutar("UPDATE encventa SET dirigido = 'Z1' WHERE numero IN (1, 2)");
        c.ejecutar("UPDATE encventa SET dirigido = '  ' WHERE numero = 3");
        c.ejecutar("INSERT INTO cy_dia (codart) VALUES ('VIEJO')");
        const QString pregunta = QStringLiteral("Se crearán los números de reporte Z por día \r¿Desea continuar?");
        FrmVentAyuda f;
        guion().responder_pregunta(Respuesta::No, pregunta);
        f.Command13->click();
        QCOMPARE(guion().textos(), QStringList{pregunta});
        QVERIFY(!guion().cajas().last().no_por_defecto);  // the usual default button
        guion().verificar();
        QCOMPARE(columna_de("SELECT codart FROM cy_dia"), QStringList{"VIEJO"});
        guion().reiniciar();
        guion().responder_pregunta(Respuesta::Si, pregunta).esperar_mensaje("Proceso completado!!");
        f.Command13->click();
        QCOMPARE(guion().textos(), (QStringList{pregunta, "Proceso completado!!"}));
        guion().verificar();
        QCOMPARE(columna_de("SELECT codart FROM cy_dia"), QStringList{"Z1"});
        QCOMPARE(auditorias("%Ventana de Ayuda%"), 0);
    }

    // A load from the console: the dialogue (layout, question, file, title, deletion), the outcome,
    // the audit row.
    void mascara_rif_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("nueve dígitos") << "123456789" << "12345678-9";
        QTest::newRow("con guion") << "12345678-9" << "12345678-9";
        QTest::newRow("siete dígitos") << "1234567" << "00123456-7";
        QTest::newRow("ceros a la izquierda") << "0001234567" << "00123456-7";
        QTest::newRow("más de nueve") << "30-12345678-9" << "3012345678-9";
        QTest::newRow("letras") << "E-8123-4" << "E81234";
        QTest::newRow("vacío") << "" << "";
    }
    void mascara_rif()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, esperado);
        QCOMPARE(morvel::mascara_rif(codigo), esperado);
    }

    // "Total Aduana": No changes nothing; a date that is not one, an empty answer and a cancelled
    // box are refused; the lines from that day on with a cost above zero go to zero, the others stay.
    void total_aduana()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        usuario(c);
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '1', 'PROV')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision) VALUES ('FC', '1', 'P1', '2016-12-31'), "
                   "('FC', '2', 'P1', '2017-01-01'), ('FC', '3', 'P1', '2017-06-01'), ('FC', '4', 'P1', '2018-02-01')");
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, cantidad, precio, total_aduana, fecha) VALUES "
                   "('FC', '1', 'P1', 1, 1, 50, '2016-12-31'), ('FC', '2', 'P1', 1, 1, 40, '2017-01-01'), "
                   "('FC', '3', 'P1', 1, 1, -5, '2017-06-01'), ('FC', '4', 'P1', 1, 1, 30, '2018-02-01 10:30:00')");
        const QString suma = "SELECT SUM(total_aduana) FROM rencompra";
        FrmVentAyuda f;
        guion().responder_pregunta(Respuesta::No, "total aduana");
        f.total_aduana();
        guion().verificar();
        for (const std::optional<QString>& respuesta : {std::optional<QString>("31/02/2017"), std::optional<QString>(""),
                                                         std::optional<QString>()}) {
            guion().responder_pregunta(Respuesta::Si, "total aduana").responder_entrada(respuesta).esperar_mensaje("No coinciden los tipos");
            f.total_aduana();
            QCOMPARE(guion().cajas().last().texto, QStringLiteral("No coinciden los tipos "));
            guion().verificar();
        }
        QCOMPARE(numero_de(suma), 115.0);
        guion()
            .responder_pregunta(Respuesta::Si, "total aduana")
            .responder_entrada(QString("01/01/2017"), "Introduzca la fecha a partir de")
            .esperar_mensaje("Total Registrados Afectados (2)");
        f.total_aduana();
        QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);  // a plain box, no icon
        guion().verificar();
        QCOMPARE(columna_de("SELECT total_aduana FROM rencompra ORDER BY numero"), (QStringList{"50", "0", "-5", "0"}));
        QCOMPARE(auditorias("%Ventana de Ayuda%"), 0);
    }

    // "Clientes" answered No: the clients' numbers take the mask by type and number, their sales
    // follow; a change that would make two clients of one type meet is refused whole, naming them.
    void rif_de_clientes()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        usuario(c);
        cliente(c, "1234567");
        cliente(c, "123456789");
        cliente(c, "12345678-9");
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico) VALUES ('J', '1234567', 'OTRO', 1)");
        venta(c, 1, "1234567", 10);
        const QList<CambioRif> choque = prever_rif_clientes();
        QCOMPARE(choque.size(), 3);
        try {
            aplicar_rif_clientes(choque);
            QFAIL("se aceptó un cambio que repite un número");
        } catch (const ErrorBD& x) {
            QVERIFY2(x.mensaje().contains("V 12345678-9 y V 123456789") || x.mensaje().contains("V 123456789 y V 12345678-9"),
                     qPrintable(x.mensaje()));
        }
        QCOMPARE(columna_de("SELECT codigo FROM clientes WHERE tipo = 'V' ORDER BY codigo"),
                 (QStringList{"1234567", "12345678-9", "123456789"}));

        c.ejecutar("DELETE FROM clientes WHERE codigo = '12345678-9'");
        FrmVentAyuda f;
        guion()
            .responder_pregunta(Respuesta::No, "migrar los clientes")
            .esperar_mensaje("proceso completado");
        f.clientes();
        QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
        guion().verificar();
        QCOMPARE(columna_de("SELECT tipo FROM clientes ORDER BY tipo, codigo"), (QStringList{"J", "V", "V"}));
        QCOMPARE(columna_de("SELECT codigo FROM clientes ORDER BY tipo, codigo"),
                 (QStringList{"00123456-7", "00123456-7", "12345678-9"}));
        QCOMPARE(texto_de("SELECT codcli FROM encventa WHERE numero = 1"), QStringLiteral("00123456-7"));
        QCOMPARE(auditorias("%Ventana de Ayuda%"), 0);
    }

    // "Proveedores" answered No: the supplier's number and that of its purchase headers, also
    // for a supplier whose number the mask leaves as it is.
    void rif_de_proveedores()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        usuario(c);
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '3012345-6', 'UNO'), "
                   "('P2', 'J', '30999999-1', 'DOS')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, codcli, fecha_emision) VALUES "
                   "('FC', '1', 'P1', '3012345-6', '2024-01-10'), ('FC', '1', 'P2', '309999991', '2024-01-10')");
        const QList<CambioRif> cambios = prever_rif_proveedores();
        QCOMPARE(cambios.size(), 2);
        QCOMPARE(aplicar_rif_proveedores(cambios), 2);
        QCOMPARE(columna_de("SELECT codigo FROM proveedor ORDER BY codprov"), (QStringList{"03012345-6", "30999999-1"}));
        QCOMPARE(columna_de("SELECT codcli FROM enccompra ORDER BY codprov"), (QStringList{"03012345-6", "30999999-1"}));
    }

    // "Clientes Código": 00000001, 00000002, ... by type and number at once, even where a client
    // already holds a code another one gets.
    void codigos_de_clientes()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        usuario(c);
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('V', '3', 'C', 0, '00000001'), "
                   "('J', '9', 'A', 1, NULL), ('V', '1', 'B', 0, '00000003')");
        FrmVentAyuda f;
        guion().esperar_mensaje("Proceso realizado con Éxito!!");
        f.codigos_clientes();
        guion().verificar();
        QCOMPARE(columna_de("SELECT codcli FROM clientes ORDER BY tipo, codigo"),
                 (QStringList{"00000001", "00000002", "00000003"}));
        QCOMPARE(auditorias("%Ventana de Ayuda%"), 0);
    }

    // "Componentes": the copy ends with "Proceso Completado" in a plain box, titled with the program.
    void copia_de_componentes()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        usuario(c);
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, id) VALUES ('P-12345', 'P', 1), ('12.345', 'Q', 2), ('T1', 'T', 3)");
        c.ejecutar("INSERT INTO maquinaria (maq_id, maq_cod, maq_des) VALUES (1, 'M1', 'MEZCLADORA')");
        c.ejecutar("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'KG')");
        c.ejecutar("INSERT INTO enccomponente (enc_id, enc_art, enc_maq, enc_uni, enc_lote) VALUES (1, 'P-12345', 1, 1, 0), "
                   "(2, '12.345', 1, 1, 0)");
        c.ejecutar("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) VALUES (1, 'T1', 'TORNILLO', 1, 2)");
        FrmVentAyuda f;
        guion().esperar_mensaje("Proceso Completado");
        f.copiar_componentes();
        QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
        QCOMPARE(guion().cajas().last().titulo, QGuiApplication::applicationDisplayName());
        guion().verificar();
        QCOMPARE(columna_de("SELECT ren_art FROM rencomponente WHERE ren_com = 2"), QStringList{"T1"});
    }

    // "Índice": on SQLite nothing is run; on MariaDB a key dropped is added again and a second run
    // adds nothing; the console ends with "Proceso Completado" either way.
    void indices()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        usuario(c);
        FrmVentAyuda f;
        guion().esperar_mensaje("Proceso Completado");
        f.indices();
        QCOMPARE(guion().textos(), QStringList{QStringLiteral("Proceso Completado")});
        guion().verificar();
        if (!c.es_mysql()) {
            QVERIFY(reaplicar_claves_foraneas().sqlite);
            return;
        }
        c.ejecutar("ALTER TABLE ren_cxc DROP FOREIGN KEY fk_rencxc");
        ResultadoIndices r = reaplicar_claves_foraneas();
        QCOMPARE(r.agregadas, QStringList{"ren_cxc"});
        QVERIFY(r.rechazadas.size() > 50);
        QVERIFY(!c.intentar("INSERT INTO ren_cxc (id_mov, monto) VALUES (999999, 1)"));
        r = reaplicar_claves_foraneas();
        QCOMPARE(r.agregadas, QStringList());
        // the sales lines take a third key to their header; the contract additions' key bears
        // the name the authorisations' holds already, so the server refuses it
        c.ejecutar("ALTER TABLE renventa DROP FOREIGN KEY fk_rv_art, DROP FOREIGN KEY fk_rv_ev");
        c.ejecutar("ALTER TABLE adiccontrato DROP FOREIGN KEY fk_adiccct");
        r = reaplicar_claves_foraneas();
        QCOMPARE(r.agregadas, QStringList{"renventa"});
        const auto claves = [](const char* tabla) {
            return columna_de(QStringLiteral("SELECT CONSTRAINT_NAME FROM information_schema.REFERENTIAL_CONSTRAINTS "
                                             "WHERE CONSTRAINT_SCHEMA = DATABASE() AND TABLE_NAME = '%1' ORDER BY CONSTRAINT_NAME")
                                  .arg(QLatin1String(tabla)));
        };
        QCOMPARE(claves("renventa"), (QStringList{"fk_rv_art", "fk_rv_ev", "fk_rv_evta"}));
        QCOMPARE(claves("adiccontrato"), QStringList());
    }

    void carga_desde_la_consola()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        usuario(e.conexion());
        const QString ruta = archivo_carga("menu_consola.txt", "Código;Descripción;Principal\r\n01;Contabilidad;-1\r\n");
        FrmVentAyuda f;
        // the menu load, emptying the menu first or not, and the message it ends with
        const auto cargar_menu = [&](bool borrar, const QString& final) -> QString {
            guion().reiniciar();
            guion()
                .esperar_mensaje("(2) Principal (-1)\r\n")
                .responder_pregunta(Respuesta::Si, "¿Desea cargar El Menú de Morvel?")
                .responder_archivo(ruta)
                .responder_pregunta(Respuesta::Si, "¿El archivo tiene título?")
                .responder_pregunta(borrar ? Respuesta::Si : Respuesta::No, "¿Confirma eliminar El Menú?")
                .esperar_mensaje(final);
            f.cargar(CargaConsola::Menu);
            const QString ultimo = guion().textos().value(guion().textos().size() - 1);
            bool no_por_defecto = false;  // the usual default button
            for (const Caja& caja : guion().cajas())
                if (caja.texto == QStringLiteral("¿Confirma eliminar El Menú?"))
                    no_por_defecto = caja.no_por_defecto;
            guion().verificar();
            return no_por_defecto ? QStringLiteral("No por defecto") : ultimo;
        };
        QCOMPARE(cargar_menu(true, "Proceso Realizado con Éxito!!"), QStringLiteral("Proceso Realizado con Éxito!!"));
        QCOMPARE(columna_de("SELECT codigo FROM menu"), QStringList{"01"});
        QCOMPARE(auditorias("%Ventana de Ayuda%"), 0);
        // The same file again, with or without emptying the menu first: a code the menu holds
        // already keeps its row and the load ends well.
        QCOMPARE(cargar_menu(true, "Proceso Realizado con Éxito!!"), QStringLiteral("Proceso Realizado con Éxito!!"));
        QCOMPARE(cargar_menu(false, "Proceso Realizado con Éxito!!"), QStringLiteral("Proceso Realizado con Éxito!!"));
        QCOMPARE(columna_de("SELECT codigo FROM menu"), QStringList{"01"});
        // No file chosen.
        guion()
            .esperar_mensaje("El archivo a migrar debe tener lo siguiente:")
            .responder_pregunta(Respuesta::Si)
            .responder_archivo(QString())
            .esperar_mensaje("No seleccionó ningún archivo");
        f.cargar(CargaConsola::Menu);
        guion().verificar();
    }
};

MORVEL_TEST_DB(PruebaConsolaSoporte)

#include "prueba_consola_soporte.moc"
