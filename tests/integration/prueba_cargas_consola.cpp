#include "integration/cargas_consola.h"
#include "integration/frm_vent_ayuda.h"
#include "integration/movimientos_lote.h"
#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/negocio/cobros.h"
#include "core/negocio/totales.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "masters/busqueda_articulos.h"
#include "tests/integration/apoyo_consola.h"

#include <QPushButton>

using namespace morvel;
using namespace morvel::prueba;

namespace {
QString lineas_rechazadas(const ResultadoCarga& r)
{
    QStringList l;
    for (const LineaRechazada& x : r.rechazadas)
        l << QString::number(x.numero);
    return l.join(',');
}

// An article created by a load is one the sales article search offers.
bool ofrecido_en_ventas(const QString& codigo)
{
    OpcionesListado o;
    o.texto = codigo;
    o.fecha = hoy();
    for (const FilaArticulo& f : listar_articulos(o))
        if (f.codigo == codigo)
            return true;
    return false;
}
}  // namespace

// Each load: a good file is applied whole; a file with a bad line applies nothing and names the
// line; the same file is not applied twice.
class PruebaCargasConsola : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void costo_articulo()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, id) VALUES ('A1', 'UNO', 1), ('A2', 'DOS', 2)");
        c.ejecutar("INSERT INTO det_mov_inv (mid_cod_art, mid_precio) VALUES ('A1', 0), ('A1', 5), ('A2', 0)");

        ResultadoCarga r = cargar_archivo_consola(
            CargaConsola::CostoArticulo, archivo_carga("costo_malo.txt", "A1;12,50\r\nA2;abc\r\n;7\r\n\r\nA3\r\n"), false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Rechazada));
        QCOMPARE(lineas_rechazadas(r), QStringLiteral("2,4,5"));
        QVERIFY(r.rechazadas[0].motivo.contains("(1) Costo Promedio"));
        QVERIFY(texto_resultado_carga(definicion_carga(CargaConsola::CostoArticulo), r).contains("Línea 2: "));
        QCOMPARE(numero_de("SELECT pro_costo FROM articulos WHERE codigo = 'A1'"), 0.0);
        QCOMPARE(numero_de("SELECT SUM(mid_precio) FROM det_mov_inv WHERE mid_cod_art = 'A1'"), 5.0);

        const QString bueno = archivo_carga("costo_bueno.txt", "Código;Costo\r\nA1;12,50\r\nA2;3\r\nZZ;1\r\n");
        r = cargar_archivo_consola(CargaConsola::CostoArticulo, bueno, true, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 3);
        QCOMPARE(r.lineas_pasadas, 1);
        // The title's "ó" is a Windows-1252 byte: the result says how the file was read.
        QCOMPARE(r.avisos, (QStringList{"El archivo se leyó como Windows-1252 (su texto no es UTF-8)",
                                        "Línea 4: no existe el artículo ZZ"}));
        QCOMPARE(numero_de("SELECT pro_costo FROM articulos WHERE codigo = 'A1'"), 12.5);
        QCOMPARE(numero_de("SELECT pro_costo FROM articulos WHERE codigo = 'A2'"), 3.0);
        QCOMPARE(columna_de("SELECT mid_precio FROM det_mov_inv WHERE mid_cod_art = 'A1' ORDER BY mid_precio"),
                 (QStringList{"5", "12.5"}));
        QCOMPARE(numero_de("SELECT MIN(mid_precio_prom) FROM det_mov_inv WHERE mid_cod_art = 'A1'"), 12.5);

        // The same file again writes its costs again: a load of costs adds nothing twice.
        c.ejecutar("UPDATE articulos SET pro_costo = 1 WHERE codigo = 'A1'");
        r = cargar_archivo_consola(CargaConsola::CostoArticulo, bueno, true, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT pro_costo FROM articulos WHERE codigo = 'A1'"), 12.5);
        QCOMPARE(columna_de("SELECT mid_precio FROM det_mov_inv WHERE mid_cod_art = 'A1' ORDER BY mid_precio"),
                 (QStringList{"5", "12.5"}));

        // A file saved as UTF-8 with its mark: the first code is read without the mark.
        r = cargar_archivo_consola(CargaConsola::CostoArticulo, archivo_carga("costo_utf8.txt", "A2;4\r\n", true), false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT pro_costo FROM articulos WHERE codigo = 'A2'"), 4.0);
    }

    void menu()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const int antes = int(numero_de("SELECT COUNT(*) FROM menu"));
        QVERIFY(antes > 0);
        // A principal that is no number, with the old menu deleted first: nothing changes, the
        // deletion included (the repeated code is no fault of the file).
        ResultadoCarga r = cargar_archivo_consola(
            CargaConsola::Menu, archivo_carga("menu_malo.txt", "99.003;Uno;0\r\n99.003;Dos;0\r\n99.004;Tres;x\r\n"), false, true);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Rechazada));
        QCOMPARE(lineas_rechazadas(r), QStringLiteral("3"));
        QCOMPARE(int(numero_de("SELECT COUNT(*) FROM menu")), antes);

        r = cargar_archivo_consola(CargaConsola::Menu, archivo_carga("menu.txt", "99.001;Menú Prueba;-1\r\n99.002;Otra;0", true),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 2);
        QCOMPARE(texto_de("SELECT descripcion FROM menu WHERE codigo = '99.001'"), QStringLiteral("Menú Prueba"));
        QCOMPARE(numero_de("SELECT principal FROM menu WHERE codigo = '99.001'"), -1.0);
        QCOMPARE(int(numero_de("SELECT COUNT(*) FROM menu")), antes + 2);
        // The code and the principal are taken as the file gives them: an empty code, a 7.
        r = cargar_archivo_consola(CargaConsola::Menu, archivo_carga("menu_libre.txt", ";Sin código;7\r\n"), false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT principal FROM menu WHERE codigo = ''"), 7.0);
        QCOMPARE(int(numero_de("SELECT COUNT(*) FROM menu")), antes + 3);

        // A code repeated in the file, or one the menu holds when it is not deleted, keeps the first
        // row and the load goes on.
        r = cargar_archivo_consola(CargaConsola::Menu, archivo_carga("menu_rep.txt", "99.001;Otra vez;0\r\n99.005;Cinco;0\r\n"),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 1);
        QCOMPARE(texto_de("SELECT descripcion FROM menu WHERE codigo = '99.001'"), QStringLiteral("Menú Prueba"));
        r = cargar_archivo_consola(CargaConsola::Menu, archivo_carga("menu_dos.txt", "99.003;Uno;0\r\n99.003;Dos;0\r\n"), false,
                                   true);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 1);
        QCOMPARE(int(numero_de("SELECT COUNT(*) FROM menu")), 1);
        QCOMPARE(texto_de("SELECT descripcion FROM menu WHERE codigo = '99.003'"), QStringLiteral("Uno"));
    }

    void anticipo_en_lotes()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        sesion().usuario_nombre = "CONTABLE";
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('V', '12345678', 'JUAN', 0, '0012')");
        ResultadoCarga r = cargar_archivo_consola(
            CargaConsola::AnticipoLotes,
            archivo_carga("anticipo_malo.txt", "FV;1;12;JUAN;15/03/2024;-10;CAJA_PRINCIPAL;1\r\n"
                                               "FV;1;99;PEDRO;15/03/2024;-10;CAJA_PRINCIPAL;1\r\n"
                                               "FV;1;12;JUAN;31/02/2024;-10;CAJA_PRINCIPAL;1\r\n"),
            false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Rechazada));
        QCOMPARE(lineas_rechazadas(r), QStringLiteral("3"));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM enc_cxp"), 0.0);

        r = cargar_archivo_consola(CargaConsola::AnticipoLotes,
                                   archivo_carga("anticipo.txt", "Tipo;Numero;Cliente;Nombre;Fecha;Monto;Banco;Cuenta\r\n"
                                                                 "FV;1;12;JUAN;15/03/2024;-150,50;CAJA_PRINCIPAL;1.1.01\r\n"
                                                                 "FV;2;12;JUAN;15/03/2024;200;CAJA_PRINCIPAL;1.1.01\r\n"),
                                   true, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 1);
        QCOMPARE(r.lineas_pasadas, 2);
        Recordset rs;
        rs.abrir(c, "SELECT id_mov, banco, tipo_mov, nro_mov, concepto, beneficiario, tipo, codcli, status, usuario, comp_egr "
                    "FROM enc_cxp");
        QVERIFY(!rs.eof());
        QCOMPARE(rs.texto("banco"), QStringLiteral("CAJA_PRINCIPAL"));
        QCOMPARE(rs.texto("tipo_mov"), QStringLiteral("TR"));
        QCOMPARE(rs.texto("nro_mov"), QStringLiteral("15032024"));
        QCOMPARE(rs.texto("concepto"), QStringLiteral("ABONOS A FACTURAS ANTERIORES"));
        QCOMPARE(rs.texto("beneficiario"), QStringLiteral("JUAN"));
        QCOMPARE(rs.texto("tipo"), QStringLiteral("V"));
        QCOMPARE(rs.texto("codcli"), QStringLiteral("12345678"));
        QCOMPARE(rs.texto("status"), QStringLiteral("PENDIENTE"));
        QCOMPARE(rs.texto("usuario"), QStringLiteral("CONTABLE"));
        QVERIFY(rs.nulo("comp_egr"));
        const int id = rs.entero("id_mov");
        rs.cerrar();
        QCOMPARE(numero_de("SELECT monto FROM ren_cxp WHERE id_mov = ?", {id}), -150.5);
        QCOMPARE(texto_de("SELECT cc_mov FROM ren_cxp WHERE id_mov = ?", {id}), QStringLiteral("1.1.01"));

        // An internal code that no client has: the writer refuses the movement before writing it,
        // the refusal is told, and the lines after it are loaded.
        r = cargar_archivo_consola(CargaConsola::AnticipoLotes,
                                   archivo_carga("anticipo_sin_cliente.txt", "FV;1;99;PEDRO;16/03/2024;-20;CAJA_PRINCIPAL;1\r\n"
                                                                             "FV;2;12;JUAN;17/03/2024;-30;CAJA_PRINCIPAL;1\r\n"),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 1);
        QCOMPARE(r.fallos_pasados, QStringList{QStringLiteral("El movimiento no tiene cliente")});
        QCOMPARE(numero_de("SELECT COUNT(*) FROM enc_cxp WHERE nro_mov = '16032024'"), 0.0);
        QCOMPARE(texto_de("SELECT CONCAT(tipo, codcli) FROM enc_cxp WHERE nro_mov = '17032024'"), QStringLiteral("V12345678"));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM ren_cxp WHERE monto = -20"), 0.0);
    }

    // A movement the database refuses (a bank account it does not know) is told on the console
    // and leaves nothing of itself; the lines before and after it are loaded, and the load ends
    // with its success message.
    void anticipo_rechazado_por_la_base()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        sesion().usuario_nombre = "CONTABLE";
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('V', '12345678', 'JUAN', 0, '0012')");
        const QString ruta = archivo_carga("anticipo_banco.txt", "FV;1;12;JUAN;15/03/2024;-10;CAJA_PRINCIPAL;1\r\n"
                                                                 "FV;2;12;JUAN;16/03/2024;-20;NO_EXISTE;1\r\n"
                                                                 "FV;3;12;JUAN;17/03/2024;-30;CAJA_PRINCIPAL;1\r\n");
        const double lineas_antes = numero_de("SELECT COUNT(*) FROM ren_cxp");
        FrmVentAyuda f;
        guion()
            .esperar_mensaje("El archivo a migrar debe tener lo siguiente:")
            .responder_pregunta(Respuesta::Si, "¿Desea cargar los anticipos del cliente?")
            .responder_archivo(ruta)
            .responder_pregunta(Respuesta::No, "¿El archivo tiene título?")
            .esperar_mensaje()
            .esperar_mensaje("Proceso Realizado con Éxito!!");
        f.cargar(CargaConsola::AnticipoLotes);
        const QList<Caja> cajas = guion().cajas();
        guion().verificar();
        QCOMPARE(cajas.size(), 6);
        QCOMPARE(cajas[4].tipo, TipoMensaje::Advertencia);
        QVERIFY(cajas[4].texto.endsWith(u' '));
        QCOMPARE(columna_de("SELECT nro_mov FROM enc_cxp ORDER BY nro_mov"), (QStringList{"15032024", "17032024"}));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM ren_cxp") - lineas_antes, 2.0);
        QCOMPARE(numero_de("SELECT SUM(monto) FROM ren_cxp"), -40.0);
    }

    // Both withholding tables: a file is inserted with its codes trimmed; a concept whose id exists
    // is left as it is, without a notice; the deletion empties the table first; a bad number names its line.
    void retenciones_data()
    {
        QTest::addColumn<int>("carga");
        QTest::addColumn<QString>("tabla");
        QTest::newRow("IVA") << int(CargaConsola::RetencionIva) << QStringLiteral("ret_iva");
        QTest::newRow("ISLR") << int(CargaConsola::RetencionIslr) << QStringLiteral("ret_islr");
    }
    void retenciones()
    {
        QFETCH(int, carga);
        QFETCH(QString, tabla);
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("DELETE FROM " + tabla);
        c.ejecutar("INSERT INTO " + tabla + " (ret_id, ret_descripcion, ret_porc) VALUES (7, 'VIEJA', 50)");
        const auto tipo = CargaConsola(carga);
        QCOMPARE(texto_campos_carga(definicion_carga(tipo)).count("\r\n"), 9);

        ResultadoCarga r = cargar_archivo_consola(tipo, archivo_carga("ret_mala.txt", "1;Uno;75;1.1;2.1;01;0;0\r\n"
                                                                                      "2;Dos;75,5;1.1;2.1;02;0;0\r\n"
                                                                                      "3;Tres;150;1.1;2.1;03;0;0\r\n"
                                                                                      "4;" + QString(300, u'x') + ";1;1.1;2.1;04;0;0\r\n"),
                                                  false, false);
        // a percentage written with a comma is no number and a text longer than its column does
        // not fit: each line passed over without a word; one above 100 is taken as written
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(lineas_rechazadas(r), QString());
        QVERIFY(r.avisos.isEmpty() && r.fallos_pasados.isEmpty());
        QCOMPARE(columna_de("SELECT ret_descripcion FROM " + tabla + " ORDER BY ret_id"), (QStringList{"Uno", "Tres", "VIEJA"}));
        c.ejecutar("DELETE FROM " + tabla + " WHERE ret_id IN (1, 3)");
        // a line of fewer than eight fields ends the load: nothing of it stays
        r = cargar_archivo_consola(tipo, archivo_carga("ret_corta.txt", "1;Uno;75;1.1;2.1;01;0;0\r\n2;Dos;75\r\n"), false, true);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Rechazada));
        QCOMPARE(lineas_rechazadas(r), QStringLiteral("2"));
        QCOMPARE(columna_de("SELECT ret_descripcion FROM " + tabla), QStringList{"VIEJA"});

        const QString ruta = archivo_carga("ret.txt", "ID;Desc;Porc;Vta;Cpra;Fiscal;Min;Sust\r\n"
                                                       "1;Servicios;75;  1.1.01 ; 2.1.01 ; 01 ;100.5;2.25\r\n"
                                                       "7;Nueva;100;1;2;3;0;0\r\n");
        r = cargar_archivo_consola(tipo, ruta, true, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 1);
        QVERIFY(r.avisos.isEmpty());  // the concept that exists is passed over without a word
        QCOMPARE(texto_de("SELECT ret_descripcion FROM " + tabla + " WHERE ret_id = 7"), QStringLiteral("VIEJA"));
        Recordset rs;
        rs.abrir(c, "SELECT ret_porc, ret_cc_vta, ret_cc_cpra, ret_cod_fiscal, ret_min_monto, ret_stndo FROM " + tabla +
                        " WHERE ret_id = 1");
        QVERIFY(!rs.eof());
        QCOMPARE(rs.doble("ret_porc"), 75.0);
        QCOMPARE(rs.texto("ret_cc_vta"), QStringLiteral("1.1.01"));
        QCOMPARE(rs.texto("ret_cc_cpra"), QStringLiteral("2.1.01"));
        QCOMPARE(rs.texto("ret_cod_fiscal"), QStringLiteral("01"));
        QCOMPARE(rs.doble("ret_min_monto"), 100.5);
        QCOMPARE(rs.doble("ret_stndo"), 2.25);
        rs.cerrar();
        // The same file again: every ID exists, so every record is passed over and nothing changes.
        r = cargar_archivo_consola(tipo, ruta, true, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 0);
        QCOMPARE(columna_de("SELECT ret_descripcion FROM " + tabla + " ORDER BY ret_id"), (QStringList{"Servicios", "VIEJA"}));

        // With the deletion the table ends holding exactly the file; an ID is any whole number,
        // a negative one too.
        r = cargar_archivo_consola(tipo,
                                   archivo_carga("ret2.txt", "7;Siete;10;1;2;3;0;0\r\n8;Ocho;20;1;2;3;0;0\r\n"
                                                             "-4;Menos;1;1;2;3;0;0\r\n"),
                                   false, true);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(columna_de("SELECT ret_descripcion FROM " + tabla + " ORDER BY ret_id"), (QStringList{"Menos", "Siete", "Ocho"}));
    }

    // Payments: one pending income movement per line with an amount above zero, for the client
    // buscar_rif finds, naming the paid document; a bad number applies nothing.
    void pagos_en_lotes()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        sesion().usuario_nombre = "CAJERO";
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('J', '30123456-7', 'ACME', 1, 'C01')");
        QCOMPARE(buscar_rif("C01"), QStringLiteral("J 30123456-7"));
        QCOMPARE(buscar_rif("C99"), QString());
        ResultadoCarga r = cargar_archivo_consola(
            CargaConsola::PagosLotes,
            archivo_carga("pagos_malo.txt", "FA;10;C01;ACME;15/03/2024;100;CAJA_PRINCIPAL;1.1.02\r\n"
                                            "FA;11;C99;OTRO;15/03/2024;100;CAJA_PRINCIPAL;1.1.02\r\n"
                                            "FA;X12;C01;ACME;15/03/2024;100;CAJA_PRINCIPAL;1.1.02\r\n"),
            false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Rechazada));
        QCOMPARE(lineas_rechazadas(r), QStringLiteral("3"));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM enc_cxc"), 0.0);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM ren_cxc"), 0.0);

        const QString ruta = archivo_carga("pagos.txt", "FA;10;C01;ACME;15/03/2024;1.250,75;CAJA_PRINCIPAL;1.1.02\r\n"
                                                        "FA;11;C01;ACME;15/03/2024;0;CAJA_PRINCIPAL;1.1.02\r\n"
                                                        "FA;12;C01;ACME;15/03/2024;30;CAJA_PRINCIPAL;1.1.02\r\n");
        r = cargar_archivo_consola(CargaConsola::PagosLotes, ruta, false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 2);
        Recordset rs;
        rs.abrir(c, "SELECT e.id_mov, e.banco, e.nro_mov, e.tipo, e.codcli, e.status, e.usuario, e.comp_ing, e.beneficiario, "
                    "r.tipo_doc, r.numero, r.monto, r.cc_mov FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov "
                    "ORDER BY e.id_mov");
        QVERIFY(!rs.eof());
        const int primero = rs.entero("id_mov");
        QCOMPARE(rs.texto("banco"), QStringLiteral("CAJA_PRINCIPAL"));
        QCOMPARE(rs.texto("nro_mov"), QStringLiteral("15032024"));
        QCOMPARE(rs.texto("tipo") + rs.texto("codcli"), QStringLiteral("J30123456-7"));
        QCOMPARE(rs.texto("status"), QStringLiteral("PENDIENTE"));
        QCOMPARE(rs.texto("usuario"), QStringLiteral("CAJERO"));
        QCOMPARE(rs.texto("beneficiario"), QStringLiteral("ACME"));
        QVERIFY(rs.nulo("comp_ing"));
        QCOMPARE(rs.texto("tipo_doc") + rs.texto("numero"), QStringLiteral("FA10"));
        QCOMPARE(rs.doble("monto"), 1250.75);
        QCOMPARE(rs.texto("cc_mov"), QStringLiteral("1.1.02"));
        rs.siguiente();
        QVERIFY(!rs.eof());
        QCOMPARE(rs.entero("id_mov"), primero + 1);
        QCOMPARE(rs.texto("numero"), QStringLiteral("12"));
        rs.siguiente();
        QVERIFY(rs.eof());
        rs.cerrar();
        // The same file again writes every movement again, under new ids.
        QCOMPARE(int(cargar_archivo_consola(CargaConsola::PagosLotes, ruta, false, false).estado),
                 int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM enc_cxc"), 4.0);
        QCOMPARE(numero_de("SELECT MAX(id_mov) FROM enc_cxc"), double(primero + 3));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM ren_cxc WHERE tipo_doc = 'FA' AND numero = 10"), 2.0);

        // an internal code no client has, or none at all: that line is refused by the writer and
        // told, nothing of it is written, and the next lines are imported; a line of no amount is
        // counted and nothing else of it is read; an invoice number is any whole number
        r = cargar_archivo_consola(CargaConsola::PagosLotes,
                                   archivo_carga("pagos_sin_cliente.txt", "FA;13;C01;ACME;16/03/2024;10;CAJA_PRINCIPAL;1.1.02\r\n"
                                                                          "FA;14;C99;OTRO;16/03/2024;20;CAJA_PRINCIPAL;1.1.02\r\n"
                                                                          "FA;15;C01;ACME;16/03/2024;30;CAJA_PRINCIPAL;1.1.02\r\n"
                                                                          "FA;X;C01;ACME;31/02/2024;0;CAJA_PRINCIPAL;1.1.02\r\n"
                                                                          "FA;16;;NADIE;16/03/2024;5;CAJA_PRINCIPAL;1.1.02\r\n"
                                                                          "FA;-17;C01;ACME;16/03/2024;7;CAJA_PRINCIPAL;1.1.02\r\n"),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 3);
        QCOMPARE(r.fallos_pasados, (QStringList{QStringLiteral("El movimiento no tiene cliente"), QStringLiteral("El movimiento no tiene cliente")}));
        QCOMPARE(columna_de("SELECT r.numero FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov WHERE e.nro_mov = '16032024' "
                            "ORDER BY r.numero"),
                 (QStringList{"-17", "13", "15"}));
        c.ejecutar("DELETE FROM ren_cxc WHERE numero IN (13, 15, -17)");
        c.ejecutar("DELETE FROM enc_cxc WHERE nro_mov = '16032024'");

        // a stored invoice is paid at most down to zero: the line that goes beyond is refused, told
        // and passed over, the others loaded
        c.ejecutar(c.es_sqlite() ? "PRAGMA foreign_keys = OFF" : "SET FOREIGN_KEY_CHECKS = 0");  // the invoice alone
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, total, subtotal, tiva, porc_ret_iva, "
                   "total_islr, total_islr2, status, sta_pago, mig) "
                   "VALUES ('FA', 20, 'J', '30123456-7', '2024-03-01', 1000, 1000, 0, 0, 0, 0, 'PENDIENTE', 'PENDIENTE', 0)");
        r = cargar_archivo_consola(CargaConsola::PagosLotes,
                                   archivo_carga("pagos_de_mas.txt", "FA;20;C01;ACME;15/03/2024;600;CAJA_PRINCIPAL;1.1.02\r\n"
                                                                     "FA;20;C01;ACME;16/03/2024;600;CAJA_PRINCIPAL;1.1.02\r\n"),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 1);
        QCOMPARE(r.fallos_pasados.size(), 1);
        QVERIFY2(r.fallos_pasados.value(0).contains(QStringLiteral("saldo del documento FA 20, que es 400,00")),
                 qPrintable(r.fallos_pasados.value(0)));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM enc_cxc"), 5.0);
        QCOMPARE(columna_de("SELECT e.nro_mov FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov WHERE r.numero = 20"),
                 QStringList{"15032024"});
    }

    // With amounts in other currencies each payment is written by its own writer: a line whose
    // client is unknown, one the database refuses and one beyond its invoice's balance are each
    // told and passed over with nothing of them left, and the other lines are loaded.
    void pagos_escritos_uno_a_uno()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        instalar_servicio_monedas();
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('J', '30123456-7', 'ACME', 1, 'C01')");
        c.ejecutar(c.es_sqlite() ? "PRAGMA foreign_keys = OFF" : "SET FOREIGN_KEY_CHECKS = 0");  // the invoice alone
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, total, subtotal, tiva, porc_ret_iva, "
                   "total_islr, total_islr2, status, sta_pago, mig) "
                   "VALUES ('FA', 20, 'J', '30123456-7', '2024-03-01', 1000, 1000, 0, 0, 0, 0, 'PENDIENTE', 'PENDIENTE', 0)");
        if (c.es_sqlite())
            c.ejecutar("CREATE TRIGGER tr_falla BEFORE INSERT ON ren_cxc WHEN NEW.numero = 3 BEGIN SELECT RAISE(ABORT, 'no'); END");
        else
            c.ejecutar("CREATE TRIGGER tr_falla BEFORE INSERT ON ren_cxc FOR EACH ROW BEGIN IF NEW.numero = 3 THEN "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF; END");
        empresa().mm_activo = -1;
        const ResultadoCarga r = cargar_archivo_consola(
            CargaConsola::PagosLotes,
            archivo_carga("pagos_uno.txt", "FA;1;C01;ACME;15/03/2024;10;CAJA_PRINCIPAL;1.1.02\r\n"
                                           "FA;2;C99;OTRO;15/03/2024;20;CAJA_PRINCIPAL;1.1.02\r\n"
                                           "FA;3;C01;ACME;15/03/2024;30;CAJA_PRINCIPAL;1.1.02\r\n"
                                           "FA;20;C01;ACME;15/03/2024;1200;CAJA_PRINCIPAL;1.1.02\r\n"
                                           "FA;5;C01;ACME;15/03/2024;50;CAJA_PRINCIPAL;1.1.02\r\n"),
            false, false);
        empresa().mm_activo = 0;
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 2);
        QCOMPARE(r.fallos_pasados.size(), 3);
        QCOMPARE(r.fallos_pasados.value(0), QStringLiteral("El movimiento no tiene cliente"));
        QVERIFY2(r.fallos_pasados.value(2).contains(QStringLiteral("saldo del documento FA 20, que es 1.000,00")),
                 qPrintable(r.fallos_pasados.value(2)));
        QCOMPARE(columna_de("SELECT r.numero FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov ORDER BY e.id_mov"),
                 (QStringList{"1", "5"}));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM enc_cxc"), 2.0);
    }

    // Each invoice's balance as the payment dialog reads it bounds the file's payments: an earlier
    // collection, a credit note, withholdings, and what the same file paid before on it. A client
    // code spelt otherwise in the file is the client the one-code lookup gives.
    void pagos_contra_saldos()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('J', '30123456-7', 'ACME', 1, 'C01'), "
                   "('V', '1111111-1', 'UNO', 0, 'c02')");
        // the cash box the first payment names (a money movement refuses an account that does not exist)
        c.ejecutar("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('CAJA', 'CAJA', -1)");
        c.ejecutar(c.es_sqlite() ? "PRAGMA foreign_keys = OFF" : "SET FOREIGN_KEY_CHECKS = 0");
        const auto factura = [&](const char* tipo, int numero, double total, double islr, double tiva, double retenido,
                                 const char* aplica, int numeroa) {
            c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, total, subtotal, tiva, porc_ret_iva, "
                       "total_islr, total_islr2, status, sta_pago, mig, tipo_doca, numeroa) "
                       "VALUES (?, ?, 'J', '30123456-7', '2024-03-01', ?, ?, ?, ?, ?, 0, 'PENDIENTE', 'PENDIENTE', 0, ?, ?)",
                       {tipo, numero, total, total, tiva, retenido, islr, aplica, numeroa});
        };
        factura("FV", 40, 1000, 10, 160, 75, "FV", 40);  // 1000 - 10 - 120 withheld
        factura("FV", 41, 500, 0, 0, 0, "FV", 41);
        factura("FV", 42, 800, 0, 0, 0, "FV", 42);
        factura("NC", 1, -100, 0, 0, 0, "FV", 42);
        factura("FV", 43, 1000, 0, 0, 0, "FV", 43);
        QCOMPARE(insertar_movimiento_pago_lote("CAJA", QDate(2024, 3, 2), "TR", "1", "ABONO", "ACME", 0, {}, {}, "J 30123456-7", {},
                                               "N/A", 100, "1.1", "FV", 41),
                 1);
        QCOMPARE(saldo_documento_venta("FV", 40), 870.0);
        const auto linea = [](int numero, const char* cliente, const char* monto) {
            return QStringLiteral("FV;%1;%2;X;15/03/2024;%3;CAJA_PRINCIPAL;1.1.02\r\n").arg(numero).arg(cliente, monto);
        };
        // a cent above each balance: every such line is refused with the balance the dialog shows,
        // what the file paid before on the invoice included, and the others are loaded
        ResultadoCarga r = cargar_archivo_consola(
            CargaConsola::PagosLotes,
            archivo_carga("pagos_de_mas.txt", linea(40, "C01", "870,01") + linea(41, "C01", "400,01") + linea(42, "C01", "700,01") +
                                                  linea(43, "C01", "600") + linea(43, "C01", "400,01")),
            false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.fallos_pasados.size(), 4);
        for (const auto& [i, saldo] : {std::pair{0, "870,00"}, {1, "400,00"}, {2, "700,00"}, {3, "400,00"}})
            QVERIFY2(r.fallos_pasados.value(i).contains(QStringLiteral("que es %1").arg(saldo)), qPrintable(r.fallos_pasados.value(i)));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM ren_cxc"), 2.0);
        QCOMPARE(saldo_documento_venta("FV", 43), 400.0);
        // the balances exactly, and the second client's code (as MariaDB finds it, without case)
        const char* segundo = c.es_sqlite() ? "c02" : "C02";
        r = cargar_archivo_consola(CargaConsola::PagosLotes,
                                   archivo_carga("pagos.txt", linea(40, "C01", "870") + linea(41, "C01", "400") + linea(42, segundo, "700") +
                                                                  linea(43, "C01", "300") + linea(43, "C01", "100")),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        for (int n : {40, 41, 42, 43})
            QCOMPARE(saldo_documento_venta("FV", n), 0.0);
        QCOMPARE(texto_de("SELECT e.tipo FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov WHERE r.numero = 42") + ' ' +
                     texto_de("SELECT e.codcli FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov WHERE r.numero = 42"),
                 buscar_rif(segundo));
        QCOMPARE(columna_de("SELECT id_mov FROM enc_cxc ORDER BY id_mov"), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    }

    // A row the database refuses while many are written together names its own line, and nothing
    // of the file stays: headers (a repeated header rewrites the one written before it) and lines.
    // A payment it refuses is told and passed over alone, the other payments loaded.
    void fallo_de_la_base_nombra_su_linea_data()
    {
        QTest::addColumn<int>("carga");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("contenido");
        QTest::addColumn<QString>("rechazadas");
        QTest::addColumn<bool>("pasa");
        QString encabezados, lineas, pagos;
        for (int i = 1; i <= 6; ++i) {
            QStringList f(29, QStringLiteral("0"));
            f[0] = "FV"; f[1] = QString::number(i == 6 ? 2 : i); f[2] = "J"; f[3] = "J-30123456-7"; f[4] = QString::number(i);
            f[5] = "10/01/2024"; f[8] = "100"; f[10] = i == 6 ? "232" : "116"; f[12] = "10/02/2024"; f[13] = "x";
            f[14] = f[16] = f[21] = f[28] = "NULL"; f[15] = "FV"; f[20] = f[24] = ""; f[25] = "Caracas";
            encabezados += f.join(';') + "\r\n";
            lineas += QStringLiteral("FV;%1;A1;Uno;A;%2;10;16;0;10/01/2024\r\n").arg(i <= 3 ? 10 : 11).arg(i);
            pagos += QStringLiteral("FV;%1;C01;X;15/03/2024;10;CAJA_PRINCIPAL;1.1.02\r\n").arg(i);
        }
        QTest::newRow("encabezados") << int(CargaConsola::EncVenta) << "encventa" << encabezados << "3" << false;
        QTest::newRow("encabezados sin fallo") << int(CargaConsola::EncVenta) << "" << encabezados << "" << false;
        QTest::newRow("renglones") << int(CargaConsola::RenVenta) << "renventa" << lineas << "" << false;
        QTest::newRow("pagos") << int(CargaConsola::PagosLotes) << "ren_cxc" << pagos << "" << true;
    }
    void fallo_de_la_base_nombra_su_linea()
    {
        QFETCH(int, carga);
        QFETCH(QString, tabla);
        QFETCH(QString, contenido);
        QFETCH(QString, rechazadas);
        QFETCH(bool, pasa);
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('J', '30123456-7', 'ACME', 1, 'C01')");
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, tipoart, venta, id) VALUES ('A1', 'UNO', 'INVENTARIO', 1, 1)");
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, total, subtotal, tiva, porc_ret_iva, total_islr, "
                   "total_islr2, status, mig) VALUES ('FV', 10, 'J', '30123456-7', '2024-01-10', 0, 0, 0, 0, 0, 0, 'PENDIENTE', 0), "
                   "('FV', 11, 'J', '30123456-7', '2024-01-10', 0, 0, 0, 0, 0, 0, 'PENDIENTE', 0)");
        const QString fila = tabla == "encventa" ? "NEW.numcontrol = 3" : tabla == "renventa" ? "NEW.cantidad = 3" : "NEW.numero = 3";
        if (!tabla.isEmpty()) {
            if (c.es_sqlite())
                c.ejecutar(QStringLiteral("CREATE TRIGGER tr_falla BEFORE INSERT ON %1 WHEN %2 BEGIN SELECT RAISE(ABORT, 'no'); END")
                               .arg(tabla, fila));
            else
                c.ejecutar(QStringLiteral("CREATE TRIGGER tr_falla BEFORE INSERT ON %1 FOR EACH ROW BEGIN IF %2 THEN "
                                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF; END")
                               .arg(tabla, fila));
        }
        const double antes = numero_de("SELECT COUNT(*) FROM " + QString(carga == int(CargaConsola::RenVenta) ? "renventa" :
                                                                     carga == int(CargaConsola::PagosLotes) ? "ren_cxc" : "encventa"));
        const ResultadoCarga r = cargar_archivo_consola(CargaConsola(carga), archivo_carga("carga.txt", contenido), false, false);
        QCOMPARE(lineas_rechazadas(r), rechazadas);
        if (pasa) {
            QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
            QCOMPARE(r.fallos_pasados.size(), 1);
            QCOMPARE(r.lineas_aplicadas, 5);
            QCOMPARE(numero_de("SELECT COUNT(*) FROM ren_cxc") - antes, 5.0);
            QCOMPARE(numero_de("SELECT COUNT(*) FROM enc_cxc"), 5.0);
            QCOMPARE(numero_de("SELECT COUNT(*) FROM ren_cxc WHERE numero = 3"), 0.0);
            return;
        }
        if (carga == int(CargaConsola::RenVenta)) {
            // the line the database refuses is passed over without a word; its document's totals
            // are those of the lines stored
            QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
            QVERIFY(r.fallos_pasados.isEmpty());
            QCOMPARE(r.lineas_aplicadas, 5);
            QCOMPARE(numero_de("SELECT COUNT(*) FROM renventa") - antes, 5.0);
            QCOMPARE(numero_de("SELECT COUNT(*) FROM renventa WHERE cantidad = 3"), 0.0);
            QCOMPARE(numero_de("SELECT subtotal FROM encventa WHERE tipo_doc = 'FV' AND numero = 10"), 30.0);
            QCOMPARE(numero_de("SELECT subtotal FROM encventa WHERE tipo_doc = 'FV' AND numero = 11"), 150.0);
            return;
        }
        if (rechazadas.isEmpty()) {
            QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
            QCOMPARE(numero_de("SELECT COUNT(*) FROM encventa"), 7.0);
            QCOMPARE(numero_de("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = 2"), 232.0);
            QCOMPARE(numero_de("SELECT numcontrol FROM encventa WHERE tipo_doc = 'FV' AND numero = 2"), 6.0);
            return;
        }
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Rechazada));
        QVERIFY2(r.rechazadas[0].motivo.contains("no"), qPrintable(r.rechazadas[0].motivo));
        QCOMPARE(r.lineas_aplicadas, 5);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM " + QString(carga == int(CargaConsola::RenVenta) ? "renventa" :
                                                       carga == int(CargaConsola::PagosLotes) ? "ren_cxc" : "encventa")),
                 antes);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM enc_cxc"), 0.0);
    }

    // Bills of materials: missing product and component articles are created without blanks; a
    // bad line applies nothing; the lines of the "P-" bills are copied to the plain codes' bills.
    void componentes()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO maquinaria (maq_id, maq_cod, maq_des) VALUES (1, 'M1', 'MEZCLADORA')");
        c.ejecutar("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'KG')");
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, tipoart, gruart, venta, id) "
                   "VALUES ('12.345', 'PINTURA', 'INVENTARIO', '001', 1, 40)");
        ResultadoCarga r = cargar_archivo_consola(CargaConsola::EncComponente,
                                                  archivo_carga("enc_malo.txt", "1;12.345;1;10;1;1,5;2;OBS;3\r\n"
                                                                                "2;AB 12;1;diez;1;1;2;OBS;0\r\n"),
                                                  false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Rechazada));
        QCOMPARE(lineas_rechazadas(r), QStringLiteral("2"));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM enccomponente"), 0.0);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM articulos"), 1.0);

        const QString enc = archivo_carga("enc.txt", QStringLiteral("ID;ART;MAQ;CANT;UNI;TIEMPO;HORAS;OBS;LOTE\r\n"
                                                                    "1;12.345;1;10;1;1,5;2;Mezcla;3\r\n"
                                                                    "2; AB 12 ;1;5;1;1;0;Otra;NULL\r\n"
                                                                    "3;P-12345;1;1;1;1;0;Origen;3\r\n"
                                                                    "4;P-AB12;1;1;1;1;0;Otro lote;9\r\n"),
                                          true);
        r = cargar_archivo_consola(CargaConsola::EncComponente, enc, true, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(columna_de("SELECT enc_art FROM enccomponente ORDER BY enc_id"),
                 (QStringList{"12.345", "AB12", "P-12345", "P-AB12"}));
        QCOMPARE(numero_de("SELECT enc_lote FROM enccomponente WHERE enc_id = 2"), 0.0);
        QCOMPARE(numero_de("SELECT enc_hora FROM enccomponente WHERE enc_id = 1"), 1.5);
        Recordset rs;
        rs.abrir(c, "SELECT descripcion, tipoiva, tipoart, gruart, precio, venta, id FROM articulos WHERE codigo = 'AB12'");
        QVERIFY(!rs.eof());
        QCOMPARE(rs.texto("descripcion") + rs.texto("tipoiva") + rs.texto("tipoart") + rs.texto("gruart"),
                 QStringLiteral("AB12AInventario001"));  // the company has no group 00001
        QCOMPARE(rs.doble("precio"), 0.0);
        QCOMPARE(rs.entero("id"), 41);
        rs.cerrar();
        QVERIFY(ofrecido_en_ventas("AB12"));
        QCOMPARE(texto_de("SELECT descripcion FROM articulos WHERE codigo = '12.345'"), QStringLiteral("PINTURA"));
        // The same file again meets its own bills, on their key: refused whole, nothing doubled.
        QCOMPARE(int(cargar_archivo_consola(CargaConsola::EncComponente, enc, true, false).estado),
                 int(ResultadoCarga::Estado::Rechazada));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM enccomponente"), 4.0);
        // an ID of 0 is a bill's ID as any other, and its lines name it
        QCOMPARE(int(cargar_archivo_consola(CargaConsola::EncComponente, archivo_carga("enc0.txt", "0;12.345;1;1;1;1;0;Cero;0\r\n"),
                                            false, false)
                         .estado),
                 int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(texto_de("SELECT enc_obser FROM enccomponente WHERE enc_id = 0"), QStringLiteral("Cero"));
        QCOMPARE(int(cargar_archivo_consola(CargaConsola::RenComponente, archivo_carga("ren0.txt", "0;12.345;Pintura;1;1\r\n"),
                                            false, false)
                         .estado),
                 int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM rencomponente WHERE ren_com = 0"), 1.0);
        c.ejecutar("DELETE FROM rencomponente WHERE ren_com = 0");
        c.ejecutar("DELETE FROM enccomponente WHERE enc_id = 0");

        r = cargar_archivo_consola(CargaConsola::RenComponente,
                                   archivo_carga("ren_malo.txt", "3;BASE;Base;1;2.5\r\n3;TAPA;Tapa;1;1,5\r\n9;BASE;Base;1;1\r\n"
                                                                 "3;TUERCA;Tuerca;kg;1\r\n"),
                                   false, false);
        // a quantity written with a comma, a unit that is no whole number, a bill that does not
        // exist: the table cannot take them, and each line is passed over, its new article created
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(lineas_rechazadas(r), QString());
        QCOMPARE(columna_de("SELECT ren_cant FROM rencomponente"), QStringList{"2.5"});
        QCOMPARE(columna_de("SELECT descripcion FROM articulos WHERE codigo IN ('TAPA', 'TUERCA') ORDER BY codigo"),
                 (QStringList{"Tapa", "Tuerca"}));
        c.ejecutar("DELETE FROM rencomponente");
        r = cargar_archivo_consola(CargaConsola::RenComponente,
                                   archivo_carga("ren.txt", "3;BASE;Base 'blanca';1;2.5\r\n3;TORN 3/8;TORNILLO 3/8;1;4\r\n"
                                                            "4;BASE;Base;1;7\r\n"),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(texto_de("SELECT descripcion FROM articulos WHERE codigo = 'TORN3/8'"), QStringLiteral("TORNILLO3/8"));
        QVERIFY(ofrecido_en_ventas("TORN3/8"));
        QCOMPARE(texto_de("SELECT ren_des FROM rencomponente WHERE ren_art = 'BASE' AND ren_com = 3"),
                 QStringLiteral("Base ´blanca´"));
        // an article whose code holds blanks is found as written, and the bill names it so
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, tipoart, gruart, venta, id) VALUES ('CD 3', 'CON BLANCO', 'INVENTARIO', '001', 1, 60)");
        r = cargar_archivo_consola(CargaConsola::EncComponente, archivo_carga("enc_blanco.txt", "5;CD 3;1;1;1;1;0;Blanco;0\r\n"), false,
                                   false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(texto_de("SELECT enc_art FROM enccomponente WHERE enc_id = 5"), QStringLiteral("CD 3"));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM articulos WHERE codigo = 'CD3'"), 0.0);

        // Bill 1 (12.345, lot 3) takes the lines of P-12345 lot 3; AB12 (lot 0) has no twin of its lot.
        // The caption shows each target bill, then the source bill of each line copied.
        QStringList avisos;
        QCOMPARE(copiar_componentes_p([&avisos](const QString& t) { avisos << t; }), 2);
        QCOMPARE(avisos.count(QStringLiteral("P-12345")), 2);
        QCOMPARE(avisos.mid(avisos.indexOf(QStringLiteral("12.345")), 3), (QStringList{"12.345", "P-12345", "P-12345"}));
        QCOMPARE(columna_de("SELECT ren_art FROM rencomponente WHERE ren_com = 1 ORDER BY ren_id"),
                 (QStringList{"BASE", "TORN3/8"}));
        QCOMPARE(numero_de("SELECT ren_cant FROM rencomponente WHERE ren_com = 1 AND ren_art = 'BASE'"), 2.5);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM rencomponente WHERE ren_com IN (2, 3, 4)"), 3.0);
        // The console's button stands disabled: a click copies nothing.
        FrmVentAyuda f;
        QVERIFY(!f.cmdCCompo->isEnabled());
        f.cmdCCompo->click();
        QCOMPARE(numero_de("SELECT COUNT(*) FROM rencomponente WHERE ren_com = 1"), 2.0);
        }

    // Purchase headers are updated by type, number and supplier or inserted pending; their lines
    // are inserted as given. A bad subtotal or a line without a date applies nothing.
    void compras()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '1', 'PROV')");
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, tipoart, gruart, venta, id) VALUES ('A1', 'UNO', 'INVENTARIO', '001', 1, 1)");
        const auto cabecera = [](const QString& numero, const QString& subtotal, const QString& exento,
                                 const QString& fecha_iva) {
            QStringList f(38, QStringLiteral("1"));
            f[0] = "FC"; f[1] = numero; f[2] = "J"; f[3] = "J-30123456-7"; f[4] = "00-1"; f[5] = "10/01/2024";
            f[7] = exento; f[8] = subtotal; f[11] = "x"; f[12] = "10/02/2024"; f[13] = "nota"; f[14] = "x";
            f[15] = "FC"; f[16] = numero; f[19] = "x"; f[20] = fecha_iva; f[21] = "NULL"; f[23] = "NULL";
            f[24] = "15/01/2024"; f[25] = "Caracas"; f[26] = "E1"; f[28] = "C1"; f[29] = "C2"; f[30] = "31/01/2024";
            f[31] = "50"; f[32] = "8"; f[33] = "4"; f[34] = "X1"; f[37] = "P1";
            return f.join(';') + "\r\n";
        };
        ResultadoCarga r = cargar_archivo_consola(
            CargaConsola::EncCompra,
            archivo_carga("enc_compra_malo.txt", cabecera("1", "100", "0", "NULL") + cabecera("2", "cien", "0", "NULL")), false,
            false);
        QCOMPARE(lineas_rechazadas(r), QStringLiteral("2"));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM enccompra"), 0.0);
        r = cargar_archivo_consola(CargaConsola::EncCompra,
                                   archivo_carga("enc_compra.txt", cabecera("1", "100", "NULL", "NULL") +
                                                                       cabecera("2", "200", "5", "20/01/2024")),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        Recordset rs;
        rs.abrir(c, "SELECT codcli, subtotal, total_excento, ret_islr, ret_stndo, fecha_iva, fecha_islr, biva_red, piva_red, "
                    "tiva_red, status FROM enccompra WHERE numero = '1'");
        QVERIFY(!rs.eof());
        QCOMPARE(rs.texto("codcli"), QStringLiteral("301234567"));
        QCOMPARE(rs.doble("subtotal"), 100.0);
        QCOMPARE(rs.doble("total_excento"), 0.0);
        QCOMPARE(rs.doble("ret_islr") + rs.doble("ret_stndo"), 0.0);
        QCOMPARE(rs.fecha("fecha_iva"), QDate(2024, 1, 10));
        QCOMPARE(rs.fecha("fecha_islr"), QDate(2024, 1, 15));
        QCOMPARE(rs.doble("biva_red") * 100 + rs.doble("piva_red") * 10 + rs.doble("tiva_red"), 5084.0);
        QCOMPARE(rs.texto("status"), QStringLiteral("PENDIENTE"));
        rs.cerrar();
        QCOMPARE(numero_de("SELECT total_excento FROM enccompra WHERE numero = '2'"), 5.0);
        c.ejecutar("UPDATE enccompra SET status = 'PAGADO' WHERE numero = '1'");
        r = cargar_archivo_consola(CargaConsola::EncCompra, archivo_carga("enc_compra2.txt", cabecera("1", "150", "0", "NULL")),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM enccompra"), 2.0);
        QCOMPARE(numero_de("SELECT subtotal FROM enccompra WHERE numero = '1'"), 150.0);
        QCOMPARE(texto_de("SELECT status FROM enccompra WHERE numero = '1'"), QStringLiteral("PAGADO"));

        r = cargar_archivo_consola(CargaConsola::RenCompra,
                                   archivo_carga("ren_compra_malo.txt", "FC;1;A1;Uno;A;2;10;16;12/01/2024;P1\r\n"
                                                                        "FC;1;A1;Uno;A;2;10;16;NULL;P1\r\n"),
                                   false, false);
        QCOMPARE(lineas_rechazadas(r), QStringLiteral("2"));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM rencompra"), 0.0);
        const QString ren = archivo_carga("ren_compra.txt", "FC;1;A1;Uno;A;2;10,5;16;12/01/2024;P1\r\n");
        r = cargar_archivo_consola(CargaConsola::RenCompra, ren, false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT cantidad * precio FROM rencompra WHERE numero = '1' AND codprov = 'P1'"), 21.0);
        QCOMPARE(numero_de("SELECT dcto FROM rencompra"), 0.0);
        QCOMPARE(numero_de("SELECT subtotal FROM enccompra WHERE numero = '1'"), 150.0);
        // Loaded again without deleting, its lines are added to those there.
        QCOMPARE(int(cargar_archivo_consola(CargaConsola::RenCompra, ren, false, false).estado),
                 int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM rencompra WHERE numero = '1' AND codprov = 'P1'"), 2.0);
        // a line the database refuses (its header not loaded, its article unknown, a description
        // longer than its column) is passed over
        r = cargar_archivo_consola(CargaConsola::RenCompra,
                                   archivo_carga("ren_compra_sin.txt", "FC;99;A1;Uno;A;1;1;16;12/01/2024;P1\r\n"
                                                                       "FC;1;ZZ;Nada;A;1;1;16;12/01/2024;P1\r\n"
                                                                       "FC;1;A1;" + QString(300, u'x') + ";A;1;1;16;12/01/2024;P1\r\n"
                                                                       "FC;1;A1;Uno;A;1;3;16;12/01/2024;P1\r\n"),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 1);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM rencompra"), 3.0);
        // the document number is text: an empty one is stored as read
        r = cargar_archivo_consola(CargaConsola::EncCompra, archivo_carga("enc_compra_vacia.txt", cabecera("", "70", "0", "NULL")),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT subtotal FROM enccompra WHERE numero = '' AND codprov = 'P1'"), 70.0);
    }

    void activo_fijo()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO grupo_activo_fijo (act_id, act_Des) VALUES (1, 'EQUIPOS')");
        c.ejecutar("INSERT INTO activo_fijo (af_gaf, af_art, af_des) VALUES (1, 'VIEJO', 'ANTERIOR')");
        // The old assets deleted first, then a line with no months: everything stays.
        ResultadoCarga r = cargar_archivo_consola(
            CargaConsola::ActivoFijo,
            archivo_carga("activo_malo.txt", "1;AF2;Silla;100;m;01/01/2024;31/01/2024;0;6.1;6.2\r\n"
                                             "1;AF3;Mesa;100;q;01/01/2024;31/01/2024;2;6.1;6.2\r\n"),
            false, true);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Rechazada));
        QCOMPARE(lineas_rechazadas(r), QStringLiteral("1,2"));
        QCOMPARE(columna_de("SELECT af_art FROM activo_fijo"), QStringList{"VIEJO"});

        r = cargar_archivo_consola(CargaConsola::ActivoFijo,
                                   archivo_carga("activo.txt", "1;AF1;Computadora;1200;m;15/01/2024;31/01/2024;12;6.1;6.2\r\n"),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        Recordset rs;
        rs.abrir(c, "SELECT af_des, af_monto, af_cantidad, af_periodo, af_debe, af_haber, af_fecha, af_adqui FROM activo_fijo "
                    "WHERE af_art = 'AF1'");
        QCOMPARE(rs.texto("af_periodo"), QStringLiteral("Mensual"));
        QCOMPARE(rs.entero("af_cantidad"), 12);
        QCOMPARE(rs.doble("af_monto"), 1200.0);
        QCOMPARE(rs.texto("af_haber"), QStringLiteral("6.2"));
        QCOMPARE(rs.fecha("af_fecha"), QDate(2024, 1, 31));
        QCOMPARE(rs.fecha("af_adqui"), QDate(2024, 1, 15));
        rs.cerrar();
        QStringList fechas;
        rs.abrir(c, "SELECT afd_fecha, afd_monto FROM activo_fijo_dep WHERE afd_art = 'AF1' ORDER BY afd_fecha");
        for (; !rs.eof(); rs.siguiente()) {
            QCOMPARE(rs.doble("afd_monto"), 100.0);
            fechas << rs.fecha("afd_fecha").toString("dd/MM");
        }
        QCOMPARE(fechas, (QStringList{"31/01", "29/02", "29/03", "29/04", "29/05", "29/06", "29/07", "29/08", "29/09",
                                      "29/10", "29/11", "29/12"}));
        rs.cerrar();

        // An amount the months do not divide: every instalment stored at the column's five
        // decimals, the same value and the same sum on both back ends.
        r = cargar_archivo_consola(CargaConsola::ActivoFijo,
                                   archivo_carga("activo_tercios.txt", "1;AF5;Impresora;1000;m;15/01/2024;31/01/2024;3;6.1;6.2\r\n"),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        rs.abrir(c, "SELECT COUNT(*) AS n, MIN(afd_monto) AS menor, MAX(afd_monto) AS mayor, SUM(afd_monto) AS suma FROM activo_fijo_dep "
                    "WHERE afd_art = 'AF5'");
        QCOMPARE(rs.entero("n"), 3);
        QCOMPARE(rs.doble("menor"), 333.33333);
        QCOMPARE(rs.doble("mayor"), 333.33333);
        QCOMPARE(rs.doble("suma"), 333.33333 + 333.33333 + 333.33333);
        rs.cerrar();

        // An empty asset code and a negative count of months are stored as given: no instalment.
        r = cargar_archivo_consola(CargaConsola::ActivoFijo,
                                   archivo_carga("activo_libre.txt", "1;;Sin código;100;m;15/01/2024;31/01/2024;-3;6.1;6.2\r\n"),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT af_cantidad FROM activo_fijo WHERE af_art = ''"), -3.0);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM activo_fijo_dep WHERE afd_art = ''"), 0.0);
    }

    // Sales headers saved as the sales form saves them (a credit note marking its invoice, each
    // new header's control number recorded as used in the pool and as its own type's counter),
    // then lines whose totals replace the header's.
    void ventas()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES "
                   "('J', '30123456-7', 'ACME', 1, '0001'), ('V', '123456-7', 'JUAN', 0, '0002')");
        c.ejecutar("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('A', ?, 16)", {QDateTime(QDate(2024, 1, 1), QTime(0, 0))});
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, tipoart, venta, id) VALUES ('A1', 'UNO', 'INVENTARIO', 1, 1)");
        c.ejecutar("UPDATE tipo_doc SET td_nro_control = 7 WHERE td_tipo IN ('FV', 'NC')");
        c.ejecutar("INSERT INTO tipo_doc_nro (td_nro, td_serie, td_numero) VALUES (100, 'FV', NULL), (101, 'FV', NULL)");
        const auto cabecera = [](const QString& tipo, const QString& numero, const QString& rif, const QString& control,
                                 const QString& aplicado, const QString& fecha_iva) {
            QStringList f(29, QStringLiteral("0"));
            f[0] = tipo; f[1] = numero; f[2] = rif.left(1); f[3] = rif; f[4] = control; f[5] = "10/01/2024";
            f[8] = "100"; f[9] = "16"; f[10] = "116"; f[11] = "x"; f[12] = "10/02/2024"; f[13] = "it's"; f[14] = "NULL";
            f[15] = "FV"; f[16] = aplicado; f[19] = "x"; f[20] = fecha_iva; f[21] = "NULL"; f[23] = "x"; f[24] = "";
            f[25] = "Caracas"; f[28] = "NULL";
            return f.join(';') + "\r\n";
        };
        // Only "Null" or nothing is the issue date: "NULL" names its line and nothing is saved.
        ResultadoCarga r = cargar_archivo_consola(
            CargaConsola::EncVenta,
            archivo_carga("enc_venta_malo.txt", cabecera("FV", "1", "J-30123456-7", "100", "NULL", "Null") +
                                                    cabecera("FV", "2", "J-30123456-7", "101", "NULL", "NULL") +
                                                    cabecera("FV", "3", "J-99999999-9", "102", "NULL", "")),
            false, false);
        QCOMPARE(lineas_rechazadas(r), QStringLiteral("2,3"));
        QVERIFY(r.rechazadas[1].motivo.contains("99999999-9"));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM encventa"), 0.0);

        const QString encabezados = archivo_carga(
            "enc_venta.txt", cabecera("FV", "1", "J-30123456-7", "100", "NULL", "Null") +
                                 cabecera("FV", "2", "V-1234567", "101", "NULL", "20/01/2024") +
                                 cabecera("NC", "1", "J-30123456-7", "0", "1", ""));
        r = cargar_archivo_consola(CargaConsola::EncVenta, encabezados, false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 3);
        Recordset rs;
        rs.abrir(c, "SELECT tipo, codcli, numcontrol, comentarios, nro_comp_iva, tipo_doca, numeroa, fecha_iva, fecha_islr, "
                    "ret_islr, nro_orden, status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1");
        QVERIFY(!rs.eof());
        QCOMPARE(rs.texto("codcli"), QStringLiteral("30123456-7"));
        QCOMPARE(rs.entero("numcontrol"), 100);
        QCOMPARE(rs.texto("comentarios"), QStringLiteral("it´s"));
        QVERIFY(rs.nulo("nro_comp_iva"));
        // Marked by the credit note loaded after it.
        QCOMPARE(rs.texto("tipo_doca") + rs.texto("numeroa"), QStringLiteral("NC1"));
        QCOMPARE(rs.fecha("fecha_iva"), QDate(2024, 1, 10));
        QCOMPARE(rs.fecha("fecha_islr"), QDate(2024, 1, 10));
        QCOMPARE(rs.entero("ret_islr"), 0);
        QCOMPARE(rs.texto("nro_orden"), QString());
        QCOMPARE(rs.texto("status"), QStringLiteral("PENDIENTE"));
        rs.cerrar();
        QCOMPARE(texto_de("SELECT codcli FROM encventa WHERE tipo_doc = 'FV' AND numero = 2"), QStringLiteral("123456-7"));
        QCOMPARE(texto_de("SELECT tipo_doca FROM encventa WHERE tipo_doc = 'FV' AND numero = 2"), QStringLiteral("FV"));
        QCOMPARE(numero_de("SELECT numeroa FROM encventa WHERE tipo_doc = 'FV' AND numero = 2"), 2.0);
        QCOMPARE(texto_de("SELECT tipo_doca FROM encventa WHERE tipo_doc = 'NC' AND numero = 1"), QStringLiteral("FV"));
        QCOMPARE(texto_de("SELECT status FROM encventa WHERE tipo_doc = 'NC' AND numero = 1"), QStringLiteral("CANCELADO"));
        // Each new header took its control number: the pool rows of the invoices are used, and
        // each type's counter holds the control number of its last header (the credit note's 0,
        // which is no pool row).
        QCOMPARE(columna_de("SELECT CONCAT(td_nro, '|', td_serie, '|', td_numero) FROM tipo_doc_nro ORDER BY td_nro"),
                 (QStringList{"100|FV|1", "101|FV|2"}));
        QCOMPARE(columna_de("SELECT CONCAT(td_tipo, '|', td_nro_control) FROM tipo_doc WHERE td_tipo IN ('FV', 'NC') ORDER BY td_tipo"),
                 (QStringList{"FV|101", "NC|0"}));
        // The same file again rewrites the same headers: nothing doubled.
        QCOMPARE(int(cargar_archivo_consola(CargaConsola::EncVenta, encabezados, false, false).estado),
                 int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM encventa"), 3.0);
        QCOMPARE(texto_de("SELECT tipo_doca FROM encventa WHERE tipo_doc = 'FV' AND numero = 1"), QStringLiteral("NC"));

        // Lines: a discount that is no number names its line; a line of a document not loaded is
        // one the database refuses: passed over.
        r = cargar_archivo_consola(CargaConsola::RenVenta,
                                   archivo_carga("ren_venta_malo.txt", "FV;1;B2;Nuevo;A;1;100;NULL;0;15/01/2024\r\n"
                                                                       "FV;1;A1;Uno;A;2;10;16;NULL;10/01/2024\r\n"
                                                                       "FV;9;A1;Uno;A;2;10;16;0;10/01/2024\r\n"),
                                   false, false);
        QCOMPARE(lineas_rechazadas(r), QStringLiteral("2"));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM renventa"), 0.0);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM articulos WHERE codigo = 'B2'"), 0.0);

        r = cargar_archivo_consola(CargaConsola::RenVenta,
                                   archivo_carga("ren_venta.txt", "FV;1;A1;Uno;A;2;10;16;0;10/01/2024\r\n"
                                                                  "FV;1;B2;Nuevo art's;A;1;100;NULL;10;15/01/2024\r\n"
                                                                  "FV;1;B2;Otra;E;1;5;0;0;15/01/2024\r\n"
                                                                  "FV;2;A1;Uno;A;1;50;16;0;20/01/2024\r\n"),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(r.lineas_aplicadas, 4);
        // every line in warehouse 0
        QCOMPARE(columna_de("SELECT DISTINCT COALESCE(id_cod_alm, -1) FROM renventa"), QStringList{"0"});
        QCOMPARE(texto_de("SELECT descripcion FROM articulos WHERE codigo = 'B2'"), QStringLiteral("Nuevo art´s"));
        QCOMPARE(texto_de("SELECT tipoart FROM articulos WHERE codigo = 'B2'"), QStringLiteral("INVENTARIO"));
        QVERIFY(ofrecido_en_ventas("B2"));
        // the created article's VAT letter and price keep their defaults; it takes the next id
        rs.abrir(c, "SELECT tipoiva, precio, id FROM articulos WHERE codigo = 'B2'");
        QVERIFY(rs.nulo("tipoiva") && rs.nulo("precio"));
        QCOMPARE(rs.entero("id"), int(numero_de("SELECT MAX(id) FROM articulos WHERE codigo <> 'B2'")) + 1);
        rs.cerrar();
        // "NULL": 12, whatever the rate of the line's letter at its date.
        QCOMPARE(numero_de("SELECT porc_iva FROM renventa WHERE codart = 'B2' AND tipo_iva = 'A'"), 12.0);
        QCOMPARE(numero_de("SELECT cant_alm FROM renventa WHERE codart = 'A1' AND numero = 1"), 2.0);
        // The totals come from the lines: 20 taxed at 16 %, 90 at 12 %, 5 exempt.
        rs.abrir(c, "SELECT subtotal, texcenta, tiva, total FROM encventa WHERE tipo_doc = 'FV' AND numero = 1");
        QCOMPARE(rs.doble("subtotal"), 110.0);
        QCOMPARE(rs.doble("texcenta"), 5.0);
        QCOMPARE(rs.doble("tiva"), 14.0);
        QCOMPARE(rs.doble("total"), 129.0);
        rs.cerrar();
        QCOMPARE(numero_de("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = 2"), 58.0);
        // The header file loaded again under another content rewrites the header, adding none.
        r = cargar_archivo_consola(CargaConsola::EncVenta,
                                   archivo_carga("enc_venta2.txt", cabecera("FV", "2", "V-1234567", "101", "NULL", "Null")),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM encventa"), 3.0);
        rs.abrir(c, "SELECT fecha_iva, total FROM encventa WHERE tipo_doc = 'FV' AND numero = 2");
        QCOMPARE(rs.fecha("fecha_iva"), QDate(2024, 1, 10));
        QCOMPARE(rs.doble("total"), 116.0);
        rs.cerrar();
        // Whole numbers are signed: a negative number, control number and withholding codes are
        // stored as read; a line without a VAT letter is stored without one.
        QStringList negativa = cabecera("FV", "-5", "J-30123456-7", "-1", "NULL", "Null").split(u';');
        negativa[17] = QStringLiteral("-3");  // the withholding codes
        negativa[21] = QStringLiteral("-2");
        r = cargar_archivo_consola(CargaConsola::EncVenta, archivo_carga("enc_negativa.txt", negativa.join(u';')), false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(texto_de("SELECT CONCAT(numcontrol, '|', ret_iva, '|', ret_islr) FROM encventa WHERE tipo_doc = 'FV' AND numero = -5"),
                 QStringLiteral("-1|-3|-2"));
        // The line of a document not loaded is refused after its new article is created; a second
        // article a load creates takes the next id again.
        r = cargar_archivo_consola(CargaConsola::RenVenta, archivo_carga("ren_negativa.txt", "FV;-5;A1;Sin letra;;1;0;0;0;20/01/2024\r\n"
                                                                                             "FV;99;NUEVO;Sin documento;A;1;10;16;0;10/01/2024\r\n"),
                                   false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(texto_de("SELECT descripcion FROM articulos WHERE codigo = 'NUEVO'"), QStringLiteral("Sin documento"));
        QCOMPARE(numero_de("SELECT id FROM articulos WHERE codigo = 'NUEVO'"), numero_de("SELECT id FROM articulos WHERE codigo = 'B2'") + 1);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM renventa WHERE numero = 99"), 0.0);
        QCOMPARE(texto_de("SELECT CONCAT('[', tipo_iva, ']', desc_art) FROM renventa WHERE tipo_doc = 'FV' AND numero = -5"),
                 QStringLiteral("[]Sin letra"));
    }

    // The totals each document gets from a load of its lines are those a later recomputation from
    // the stored lines gives, to the last bit: inexact amounts, a header discount, exempt and
    // reduced-rate lines, the 12 of a "NULL" rate, a document with a line stored before the load
    // and two that the file names in two spellings (one of them in the other's run of lines).
    void totales_de_lineas_cargadas()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('J', '30123456-7', 'ACME', 1, '0001')");
        c.ejecutar("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('A', ?, 16), ('B', ?, 8.37)",
                   {QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QDateTime(QDate(2024, 1, 1), QTime(0, 0))});
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, tipoart, venta, id) VALUES ('A1', 'UNO', 'INVENTARIO', 1, 1)");
        for (int n = 1; n <= 6; ++n)
            c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, porc_dcto, total) VALUES ('FV', ?, 'J', "
                       "'30123456-7', ?, ?, 1)",
                       {n, QDate(2024, 1, 10), n == 2 ? 12.5 : 0.0});
        c.ejecutar("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, dcto, fecha) "
                   "VALUES ('FV', 3, 'A1', 'Antes', 'A', 1.1, 0.3, 16, 0, ?)",
                   {QDate(2024, 1, 10)});
        const QString lineas = "FV;1;A1;Uno;A;3,3;0,1;16;0;10/01/2024\r\n"
                               "FV;2;A1;Uno;B;7;1234,56789;NULL;3,3;10/01/2024\r\n"
                               "FV;1;A1;Uno;E;1,7;0,7;0;0;10/01/2024\r\n"
                               "FV;2;A1;Uno;A;0,3;0,1;16;0;10/01/2024\r\n"
                               "FV;3;A1;Uno;A;0,7;2,2;16;1,1;10/01/2024\r\n"
                               "FV;4;A1;Uno;A;1;0,1;16;0;10/01/2024\r\n"
                               "fv;4;A1;Uno;B;1;0,2;8,37;0;10/01/2024\r\n"
                               "FV;2;A1;Uno;B;-0;5;8,37;0;10/01/2024\r\n"
                               "FV;5;A1;Uno;A;0,1;0,2;16;0;15/01/2024\r\n"
                               "FV;5;A1;Uno;B;0,3;0,7;NULL;-0;15/01/2024\r\n"
                               "FV;6;A1;Uno;A;0,3;0,7;16;0;10/01/2024\r\n"
                               "fv;6;A1;Uno;E;1,1;0,3;0;0;10/01/2024\r\n"
                               "fv;6;A1;Uno;A;0,9;1,3;16;0;10/01/2024\r\n"
                               "FV;6;A1;Uno;B;0,7;0,1;NULL;0;10/01/2024\r\n";
        const ResultadoCarga r = cargar_archivo_consola(CargaConsola::RenVenta, archivo_carga("ren_totales.txt", lineas), false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        const auto totales = [&] {
            QStringList t;
            Recordset rs;
            rs.abrir(c, "SELECT numero, total, subtotal, texcenta, descuento, tiva, piva_red, tiva_red, biva_red FROM encventa "
                        "ORDER BY numero");
            for (; !rs.eof(); rs.siguiente()) {
                QStringList f;
                for (int i = 0; i < rs.cantidad_campos(); ++i)
                    f << QString::number(rs.doble(rs.nombre_campo(i)), 'g', 17);
                t << f.join(' ');
            }
            return t;
        };
        const QStringList cargados = totales();
        unidad_de_trabajo(c, [&] {
            recalcular_totales_ventas_guardadas({{"FV", 1}, {"FV", 2}, {"FV", 3}, {"FV", 4}, {"fv", 4}, {"FV", 6}, {"fv", 6}},
                                                QDate(2024, 1, 10));
            recalcular_totales_ventas_guardadas({{"FV", 5}}, QDate(2024, 1, 15));
        });
        QCOMPARE(totales(), cargados);
        // the line stored before the load counts (0.33 + 1.5232)
        QCOMPARE(numero_de("SELECT subtotal FROM encventa WHERE numero = 3"), 1.85);
    }

    void lineas_malas_data()
    {
        QTest::addColumn<int>("carga");
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("motivo");  // of the file's last line, which is the bad one
        const auto costo = int(CargaConsola::CostoArticulo), menu = int(CargaConsola::Menu),
                   activo = int(CargaConsola::ActivoFijo);
        const QByteArray activo_bueno = "1;AF1;Silla;100;m;01/01/2024;31/01/2024;2;6.1;6.2\n";
        QTest::newRow("menú: código largo") << menu << "99.001;Uno;0\n" + QByteArray(300, '9') + ";Dos;0\n"
                                            << QStringLiteral("El campo (0) Código admite 20 caracteres");
        QTest::newRow("menú: griego") << menu << "99.001;Uno;0\n99.002;" + QStringLiteral("Μενού").toUtf8() + ";0\n"
                                      << QStringLiteral("El campo (1) Descripción no admite el carácter \"Μ\"");
        QTest::newRow("menú: principal decimal") << menu << QByteArray("99.001;Uno;0\n99.002;Dos;1,5\n")
                                                 << QStringLiteral("El campo (2) Principal (-1) no es un número entero \"1,5\"");
        for (const char* n : {"inf", "nan", "1e999"})
            QTest::addRow("costo: %s", n) << costo << "A1;1\r\nA1;" + QByteArray(n) + "\r\n"
                                          << QStringLiteral("El campo (1) Costo Promedio no es un número \"%1\"").arg(n);
        QTest::newRow("costo: línea vacía al final") << costo << QByteArray("A1;1\r\n\r\n") << QStringLiteral("línea vacía");
        QTest::newRow("costo: código largo") << costo << "A1;1\r\n" + QByteArray(31, 'A') + ";2\r\n"
                                             << QStringLiteral("El campo (0) Código Artículo admite 30 caracteres");
        QTest::newRow("activo: 40000 meses") << activo << activo_bueno + "1;AF2;Mesa;100;m;01/01/2024;31/01/2024;40000;6.1;6.2\n"
                                             << QStringLiteral("El campo (7) MESES A DEPRECIAR debe estar entre -32768 y 32767 \"40000\"");
        QTest::newRow("activo: 0 meses") << activo << activo_bueno + "1;AF2;Mesa;100;m;01/01/2024;31/01/2024;0;6.1;6.2\n"
                                         << QStringLiteral("El campo (7) MESES A DEPRECIAR es 0: división por cero");
        QTest::newRow("activo: periodo") << activo << activo_bueno + "1;AF2;Mesa;100;q;01/01/2024;31/01/2024;2;6.1;6.2\n"
                                         << QStringLiteral("El campo (4) DEPRECIACION (m-Mensual w-semanal y-anual ww-quincenal "
                                                           "debe ser m, w, ww o y \"q\"");
        QTest::newRow("activo: descripción larga")
            << activo << activo_bueno + "1;AF2;" + QByteArray(256, 'd') + ";100;m;01/01/2024;31/01/2024;2;6.1;6.2\n"
            << QStringLiteral("El campo (2) DESCRIPCION admite 255 caracteres");
    }
    // The last line of each file is bad: it is named with its field and nothing is applied.
    void lineas_malas()
    {
        QFETCH(int, carga);
        QFETCH(QByteArray, contenido);
        QFETCH(QString, motivo);
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, id) VALUES ('A1', 'UNO', 1)");
        c.ejecutar("INSERT INTO grupo_activo_fijo (act_id, act_Des) VALUES (1, 'EQUIPOS')");
        const int menu = int(numero_de("SELECT COUNT(*) FROM menu"));
        const QString ruta = QDir(carpeta_temporal()).filePath("mala.txt");
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        f.close();
        const ResultadoCarga r = cargar_archivo_consola(CargaConsola(carga), ruta, false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Rechazada));
        QCOMPARE(lineas_rechazadas(r), QStringLiteral("2"));
        QCOMPARE(r.rechazadas[0].motivo, motivo);
        QCOMPARE(int(numero_de("SELECT COUNT(*) FROM menu")), menu);
        QCOMPARE(numero_de("SELECT pro_costo FROM articulos WHERE codigo = 'A1'"), 0.0);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM activo_fijo"), 0.0);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM activo_fijo_dep"), 0.0);
    }

    // A file with no data line (only its title, or nothing) loads nothing and ends well, the second
    // time as the first; the deletion asked for is not run. A Windows-1252 file is loaded and said
    // to be one. No load keeps a record of the files it took.
    void archivo_vacio_y_codificacion()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        e.conexion().ejecutar("INSERT INTO articulos (codigo, descripcion, pro_costo, id) VALUES ('A1', 'UNO', 7, 1)");
        const double entradas = numero_de("SELECT COUNT(*) FROM menu");
        QVERIFY(entradas > 0);
        for (int vez = 0; vez < 2; ++vez) {
            const ResultadoCarga r =
                cargar_archivo_consola(CargaConsola::CostoArticulo, archivo_carga("vacio.txt", "Código;Costo\r\n"), true, false);
            QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
            QCOMPARE(r.lineas_aplicadas, 0);
            QCOMPARE(texto_resultado_carga(definicion_carga(CargaConsola::CostoArticulo), r),
                     QStringLiteral("Proceso Realizado con Éxito!!"));
        }
        QCOMPARE(numero_de("SELECT pro_costo FROM articulos WHERE codigo = 'A1'"), 7.0);
        const ResultadoCarga menu = cargar_archivo_consola(CargaConsola::Menu, archivo_carga("menu_vacio.txt", ""), false, true);
        QCOMPARE(int(menu.estado), int(ResultadoCarga::Estado::Aplicada));
        QCOMPARE(numero_de("SELECT COUNT(*) FROM menu"), entradas);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM cargas_archivo"), 0.0);
        const ResultadoCarga r =
            cargar_archivo_consola(CargaConsola::CostoArticulo, archivo_carga("ansi.txt", "A1;2,5\r\nÑ;1\r\n"), false, false);
        QCOMPARE(int(r.estado), int(ResultadoCarga::Estado::Aplicada));
        QVERIFY(r.avisos.contains("El archivo se leyó como Windows-1252 (su texto no es UTF-8)"));
        QCOMPARE(numero_de("SELECT pro_costo FROM articulos WHERE codigo = 'A1'"), 2.5);
        QCOMPARE(numero_de("SELECT COUNT(*) FROM cargas_archivo"), 0.0);
    }

    void periodos_de_depreciacion()
    {
        const QDate d(2023, 1, 31);
        QCOMPARE(fechas_cuotas_depreciacion(d, 3, "m"), (QList<QDate>{d, QDate(2023, 2, 28), QDate(2023, 3, 28)}));
        QCOMPARE(fechas_cuotas_depreciacion(d, 2, "w").last(), QDate(2023, 2, 7));
        QCOMPARE(fechas_cuotas_depreciacion(d, 2, "ww").last(), QDate(2023, 2, 14));
        QCOMPARE(fechas_cuotas_depreciacion(d, 2, " Y ").last(), QDate(2024, 1, 31));
        QVERIFY_THROWS_EXCEPTION(ErrorCampo, fechas_cuotas_depreciacion(d, 2, "q"));
    }
};

MORVEL_TEST_DB(PruebaCargasConsola)

#include "prueba_cargas_consola.moc"
