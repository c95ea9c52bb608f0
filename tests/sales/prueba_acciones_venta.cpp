// Sales document actions on both back ends: annulment (status, amounts, line prices, audit row,
// stock reversed; refused when collected), activation and status changes, the clone, and the
// return by client (its stock entry and the client's advance).
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/inventario_documentos.h"
#include "inventory/movimientos.h"
#include "sales/acciones_venta.h"
#include "sales/anulacion_venta.h"
#include "sales/copia_venta.h"
#include "sales/devolucion_cliente.h"
#include "sales/frm_dev_cte.h"
#include "sales/inventario_venta.h"
#include "sales/registro_acciones_venta.h"
#include "sales/ventas_diarias.h"
#include "core/numeros.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kFecha(2024, 3, 10);

QVariant valor(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? QVariant() : rs.campo(0);
}
double doble(const QString& sql, const QVariantList& v = {}) { return a_doble(valor(sql, v)); }
int entero(const QString& sql, const QVariantList& v = {}) { return a_entero(valor(sql, v)); }
QString texto(const QString& sql, const QVariantList& v = {}) { return a_texto(valor(sql, v)); }

// A started company with a user "V;T1" who holds the sales rights, one warehouse with a
// location for sale and two articles in stock (ART1 10 units, ART2 10 units).
struct Escenario {
    EmpresaPrueba e{Esquema::Iniciada};
    int almacen = 0;

    Escenario() {
        traspaso() = Traspaso{};
        sesion().usuario_tipo_codigo = QStringLiteral("V;T1");
        sesion().usuario_nombre = QStringLiteral("Tester");
        sesion().usuario_sede = 0;
        fijar_reloj(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        instalar_motor_inventario();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                  "VALUES ('04.004', 'V', 'T1', 0, -1, -1, -1)"));
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo IN ('FV', 'NC')"));
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '123', 'Cliente Uno')"));
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES ('Central', 0)"));
        almacen = static_cast<int>(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                  "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, ?)"),
                   {almacen});
        int id = 1;
        for (const char* art : {"ART1", "ART2"}) {
            c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, cod_alm, id) VALUES (?, ?, 'Inventario', 100, ?, ?)"),
                       {QString::fromLatin1(art), QStringLiteral("Artículo ") + QString::fromLatin1(art), almacen, id++});
            entrada(QString::fromLatin1(art), 10, 40);
        }
    }
    ~Escenario() { fijar_reloj(std::nullopt); }

    // The company's cash box "CJ", on the ledger account 1.1.01.001.
    void caja() {
        conexion().ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, cc_banco) VALUES ('CJ', 'Caja', -1, '1.1.01.001')"));
        empresa().empresa_caja = QStringLiteral("CJ");
    }

    void entrada(const QString& art, double cantidad, double precio) {
        Traspaso& t = traspaso();
        t.almacen_actual = almacen;
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = 0;
        EncabezadoMovimiento m;
        m.mi_fecha = QDate(2024, 1, 5);
        m.mi_comentario = QStringLiteral("inicial");
        m.mi_confirmado = -1;
        m.mi_mov = 1;
        guardar_encabezado_movimiento(m);
        RenglonMovimiento r;
        r.mid_cod_art = art;
        r.mid_desc_art = art;
        r.cantidad = cantidad;
        r.precio = precio;
        r.descripcion_ubicacion = QStringLiteral("Principal");
        r.fecha = m.mi_fecha;
        r.mid_tipo_mov = 1;
        guardar_renglon_movimiento(r);
    }

    // Invoice FV `numero`: ART1 3 × 100 at 16 % and ART2 2 × 50 exempt; total 448.
    void factura(int numero) {
        Conexion& c = conexion();
        // (with the texts and withholding ids the header writer stores)
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, status, "
                                  "subtotal, texcenta, tiva, total, piva, descuento, porc_ret_iva, tipo_doca, numeroa, contado, inicial, fecha_iva, fecha_islr, "
                                  "fecha_islr2, fecha_dec_iva, direccion, comentarios, ret_iva, ret_islr, nro_fact_z, nro_maquina, tipo_ctto, "
                                  "nro_ctto) VALUES ('FV', ?, 'V', '123', ?, ?, ?, 'PENDIENTE', 300, 100, 48, 448, 16, 0, 0, "
                                  "'FV', ?, 0, 0, ?, ?, ?, ?, '', '', 0, 0, '', '', '', '')"),
                   {numero, numero, kFecha, kFecha.addDays(30), numero, kFecha, kFecha, kFecha, kFecha});
        c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                                  "fecha, id_cod_alm, cant_alm) VALUES ('FV', ?, 'ART1', 'Artículo ART1', 'A', 3, 100, 16, ?, ?, 3), "
                                  "('FV', ?, 'ART2', 'Artículo ART2', 'E', 2, 50, 0, ?, ?, 2)"),
                   {numero, kFecha, almacen, numero, kFecha, almacen});
    }

    DocumentoMostrado mostrado(int numero) const {
        DocumentoMostrado d;
        d.tipo = QStringLiteral("FV");
        d.numero = QString::number(numero);
        d.tipo_doca = QStringLiteral("FV");
        d.numeroa = d.numero;
        d.cliente_tipo = QStringLiteral("V");
        d.cliente_codigo = QStringLiteral("123");
        d.cliente_nombre = QStringLiteral("Cliente Uno");
        d.status = QStringLiteral("PENDIENTE");
        d.fecha = kFecha;
        d.vence = kFecha.addDays(30);
        d.nro_control = d.numero;
        d.caption = QStringLiteral("Ventas");
        return d;
    }
};

double existencia(const QString& art) { return doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {art}); }

}  // namespace

class PruebaAccionesVenta : public QObject {
    Q_OBJECT

private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // The annulment zeroes the header and the line prices, annuls the stock movement (its
    // quantities at 0 and the stock back), writes its audit rows and releases the source quote.
    void anular_factura() {
        Escenario s;
        s.factura(1);
        conexion().ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status, tipo_doca, numeroa, "
                                           "contado, inicial) VALUES ('PS', 4, 'V', '123', ?, 'PROCESADO', 'FV', 1, 0, 0)"),
                           {kFecha});
        QVERIFY(registrar_inventario_documento(QStringLiteral("FV"), QStringLiteral("1"), QStringLiteral("V 123"), true, kFecha, false, true));
        QCOMPARE(existencia(QStringLiteral("ART1")), 7.0);
        QCOMPARE(existencia(QStringLiteral("ART2")), 8.0);

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("anular el documento")).responder_pregunta(Respuesta::Si, QStringLiteral("Revertir"));
        const ResultadoAccion r = anular_documento_venta(s.mostrado(1));
        QVERIFY(r.despues == ResultadoAccion::Despues::Limpiar);

        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), QStringLiteral("ANULADO"));
        QCOMPARE(doble(QStringLiteral("SELECT ABS(subtotal) + ABS(total) + ABS(tiva) + ABS(texcenta) FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), 0.0);
        QCOMPARE(doble(QStringLiteral("SELECT SUM(ABS(precio)) FROM renventa WHERE tipo_doc = 'FV' AND numero = 1")), 0.0);
        QCOMPARE(doble(QStringLiteral("SELECT SUM(cantidad) FROM renventa WHERE tipo_doc = 'FV' AND numero = 1")), 5.0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 1 AND mi_status = 'ANULADO'")), 1);
        QCOMPARE(doble(QStringLiteral("SELECT SUM(d.mid_cantidad) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                      "AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_tipo_doc = 'FV' AND e.mi_nro_fv = 1")),
                 0.0);
        QCOMPARE(existencia(QStringLiteral("ART1")), 10.0);
        QCOMPARE(existencia(QStringLiteral("ART2")), 10.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("ART1"), hoy()), 10.0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Anuló Documento FV 1' AND ta_usuario = 'Tester'")), 1);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = "
                                       "'Anuló movimiento de inventario por anulación de documento FV 1'")),
                 1);
        // The quote it came from is pending again and points to itself.
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(status, ' ', tipo_doca, ' ', numeroa) FROM encventa WHERE tipo_doc = 'PS' AND numero = 4")),
                 QStringLiteral("PENDIENTE PS 4"));
    }

    // An audit row that cannot be written is left out without a box: the annulment is done.
    void anulacion_sin_su_auditoria() {
        Escenario s;
        s.factura(1);
        crear_disparador_falla(conexion(), QStringLiteral("falla_auditoria"), QStringLiteral("INSERT"), QStringLiteral("trab_auditoria"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("anular el documento"));
        anular_documento_venta(s.mostrado(1));
        guion().verificar();
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), QStringLiteral("ANULADO"));
        QCOMPARE(doble(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), 0.0);
        QCOMPARE(doble(QStringLiteral("SELECT SUM(precio) FROM renventa WHERE tipo_doc = 'FV' AND numero = 1")), 0.0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Anul%'")), 0);
    }

    // Refusals change nothing: a collected invoice (the Part's message), and a user without the
    // delete right. A manually numbered invoice is annulled, not deleted.
    void anulacion_rechazada_y_numeracion_manual() {
        Escenario s;
        s.factura(1);
        s.factura(2);
        conexion().ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo) VALUES (1, 'V', '123', ?, 0)"), {kFecha});
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion) VALUES (1, 'FV', 1, 50, ?, 'Cobro')"),
                            {kFecha});
        guion().esperar_mensaje(QStringLiteral("El documento tiene pago(s) asociado(s) por favor eliminar(los) para poder continuar"));
        anular_documento_venta(s.mostrado(1));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), QStringLiteral("PENDIENTE"));
        QCOMPARE(doble(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), 448.0);

        // An invoice with a credit note still applied to it is annulled; the note stays as it is.
        s.factura(3);
        conexion().ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status, total, tipo_doca, numeroa) "
                                           "VALUES ('NC', 9, 'V', '123', ?, 'PENDIENTE', -100, 'FV', 3)"),
                            {kFecha});
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("anular el documento"));
        anular_documento_venta(s.mostrado(3));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 3")), QStringLiteral("ANULADO"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'NC' AND numero = 9")), QStringLiteral("PENDIENTE"));

        conexion().ejecutar(QStringLiteral("UPDATE permisologia SET eliminar = 0 WHERE men_id = '04.004'"));
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos"));
        anular_documento_venta(s.mostrado(2));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 2")), QStringLiteral("PENDIENTE"));

        conexion().ejecutar(QStringLiteral("UPDATE permisologia SET eliminar = -1 WHERE men_id = '04.004'"));
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_automatico = 0 WHERE td_tipo = 'FV'"));
        // numbered by hand: Yes annuls it, No deletes it with its lines, Cancel stops after the
        // stock reversal
        const QString manual = QStringLiteral("El documento es nro manual desea anularlo?");
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("anular el documento")).responder_pregunta(Respuesta::Si, manual);
        anular_documento_venta(s.mostrado(2));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 2")), QStringLiteral("ANULADO"));
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND numero = 2")), 2);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Anul%'")), 2);

        s.factura(4);
        QVERIFY(registrar_inventario_documento(QStringLiteral("FV"), QStringLiteral("4"), QStringLiteral("V 123"), true, kFecha, false, true));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("anular el documento"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("Revertir"))
            .responder_pregunta(Respuesta::Cancelar, manual);
        QVERIFY(anular_documento_venta(s.mostrado(4)).despues == ResultadoAccion::Despues::Nada);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 4")), QStringLiteral("PENDIENTE"));
        QCOMPARE(doble(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = 4")), 448.0);
        QCOMPARE(texto(QStringLiteral("SELECT mi_status FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 4")), QStringLiteral("ANULADO"));
        QCOMPARE(existencia(QStringLiteral("ART1")), 10.0);

        s.factura(5);
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cir (tipo_doc, numero, codart, codpri, cantidad) VALUES ('FV', 5, 'ART1', 'ART1', 1)"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("anular el documento")).responder_pregunta(Respuesta::No, manual);
        QVERIFY(anular_documento_venta(s.mostrado(5)).despues == ResultadoAccion::Despues::Limpiar);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV' AND numero = 5")), 0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND numero = 5")), 0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM ren_cir WHERE tipo_doc = 'FV' AND numero = 5")), 0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Anuló Documento FV 5'")), 1);
    }

    // "Activar" acts on a document shown as annulled only and sets it pending, nothing else;
    // "Procesar Documento" changes a pending document only and says it is done either way.
    void activar_y_cambiar_estado() {
        Escenario s;
        s.factura(1);
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET status = 'ANULADO' WHERE tipo_doc = 'FV' AND numero = 1"));
        guion().esperar_mensaje(QStringLiteral("Solo se activan facturas anuladas"));
        activar_documento_anulado(s.mostrado(1));  // shown as "PENDIENTE"
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), QStringLiteral("ANULADO"));

        DocumentoMostrado anulado = s.mostrado(1);
        anulado.status = QStringLiteral("ANULADO");
        // (the form shows the box once it is back in its idle state)
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma activar la factura FV 1?"));
        const ResultadoAccion activado = activar_documento_anulado(anulado);
        QVERIFY(activado.despues == ResultadoAccion::Despues::Restablecer);
        QCOMPARE(activado.informacion, QStringLiteral("Proceso realizado con Éxito!!"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), QStringLiteral("PENDIENTE"));
        QCOMPARE(doble(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), 448.0);

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Confirmar procesar")).esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        cambiar_estado_documento_venta(s.mostrado(1), QStringLiteral("PROCESADO"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), QStringLiteral("PROCESADO"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Confirmar procesar")).esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        const ResultadoAccion r = cambiar_estado_documento_venta(s.mostrado(1), QStringLiteral("POR ENTERAR"));
        QVERIFY(r.despues == ResultadoAccion::Despues::Recargar);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), QStringLiteral("PROCESADO"));
    }

    // "Impuestos Municipales" hands the dialog the sale's key, its subtotal and the sales mode;
    // an unsaved document is refused first.
    void impuestos_municipales_entregan_la_venta() {
        Escenario s;
        s.factura(1);
        DocumentoMostrado d = s.mostrado(1);
        d.subtotal_lineas = 300;
        contexto_menu().modo_consulta = 0;
        traspaso().documento_tipo.clear();
        traspaso().documento_numero.clear();
        guion().esperar_mensaje(QStringLiteral("no está disponible"));
        abrir_impuestos_municipales(d);
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("FV"));
        QCOMPARE(traspaso().documento_numero, QStringLiteral("1"));
        QCOMPARE(traspaso().subtotal_documento, 300.0);
        QCOMPARE(int(contexto_menu().modo_consulta), -1);
        d.numero = QStringLiteral("(Nuevo)");
        guion().esperar_mensaje(QStringLiteral("El documento debe estar registrado para poder continuar"));
        abrir_impuestos_municipales(d);
    }

    // The clone: next number, the counter's next control number, newest fiscal date, the due
    // span, the lines copied with dolar_ref 0; the shown document unchanged. A pool without free
    // control numbers is refused and writes nothing.
    void clonar_factura() {
        Escenario s;
        s.factura(1);
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = 40 WHERE td_tipo = 'FV'"));
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET dolar_ref = 2.5 WHERE tipo_doc = 'FV'"));
        traspaso().info_adicional5 = QStringLiteral("Calle 5");
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Se generará un nuevo documento con las mismas condiciones de FV 1"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        const ResultadoAccion r = clonar_documento_venta(s.mostrado(1));
        QVERIFY(r.despues == ResultadoAccion::Despues::Recargar);
        QCOMPARE(r.numero, QStringLiteral("2"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM encventa WHERE tipo_doc = 'FV' AND numero = 2"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.entero(QStringLiteral("numcontrol")), 41);
        QCOMPARE(rs.fecha(QStringLiteral("fecha_emision")), kFecha);
        QCOMPARE(rs.fecha(QStringLiteral("fecha_vence")), kFecha.addDays(30));
        QCOMPARE(rs.doble(QStringLiteral("total")), 448.0);
        QCOMPARE(rs.texto(QStringLiteral("status")), QStringLiteral("PENDIENTE"));
        QCOMPARE(rs.entero(QStringLiteral("numeroa")), 2);
        QCOMPARE(rs.texto(QStringLiteral("direnvio")), QStringLiteral("Calle 5"));
        rs.cerrar();
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND numero = 2")), 2);
        QCOMPARE(doble(QStringLiteral("SELECT SUM(cantidad * precio) FROM renventa WHERE tipo_doc = 'FV' AND numero = 2")), 400.0);
        QCOMPARE(doble(QStringLiteral("SELECT SUM(dolar_ref) FROM renventa WHERE tipo_doc = 'FV' AND numero = 2")), 0.0);
        QCOMPARE(entero(QStringLiteral("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'")), 41);
        QCOMPARE(doble(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), 448.0);

        // A pool whose numbers are all used is not refused: the copy is written with control number 0.
        conexion().ejecutar(QStringLiteral("INSERT INTO tipo_doc_nro (td_nro, td_serie, td_numero) VALUES (90, 'FV', 7)"));
        guion().responder_pregunta(Respuesta::Si).esperar_mensaje(QStringLiteral("Proceso Completado"));
        clonar_documento_venta(s.mostrado(1));
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV'")), 3);
        QCOMPARE(entero(QStringLiteral("SELECT numcontrol FROM encventa WHERE tipo_doc = 'FV' AND numero = 3")), 0);
    }

    // A copy that cannot be made says why after its question and writes nothing: a document not
    // saved yet, a stored header without a value the copy needs, and the re-issue of a note whose
    // series names no document type (its counter is not set back, the note not annulled).
    void copia_que_falla() {
        Escenario s;
        s.factura(1);
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = 40 WHERE td_tipo IN ('FV', 'NC')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, "
                                           "status, subtotal, texcenta, tiva, total, piva, descuento, tipo_doca, numeroa, contado, inicial, "
                                           "fecha_iva, fecha_islr, fecha_islr2, fecha_dec_iva, direccion, comentarios, ret_iva, ret_islr, "
                                           "nro_fact_z, nro_maquina, tipo_ctto, nro_ctto) VALUES ('NC', 7, 'V', '123', 12, ?, ?, "
                                           "'CANCELADO', -100, 0, -16, -116, 16, 0, '', 0, 0, 0, ?, ?, ?, ?, '', '', 0, 0, '', '', '', '')"),
                            {kFecha, kFecha, kFecha, kFecha, kFecha, kFecha});
        DocumentoMostrado nuevo = s.mostrado(1);
        nuevo.numero = QStringLiteral("(Nuevo)");
        DocumentoMostrado nota = s.mostrado(7);
        nota.tipo = QStringLiteral("NC");
        nota.tipo_doca = QString();
        nota.status = QStringLiteral("CANCELADO");
        struct Caso {
            const char* nombre;
            DocumentoMostrado d;
            bool reemitir;
            const char* antes;  // a statement the case needs first, or none
            QString mensaje;
        };
        const Caso casos[] = {
            {"sin guardar", nuevo, false, nullptr, texto_tipos_no_coinciden()},
            {"comentario nulo", s.mostrado(1), false, "UPDATE encventa SET comentarios = NULL WHERE tipo_doc = 'FV' AND numero = 1",
             texto_uso_no_valido_null()},
            {"máquina nula", s.mostrado(1), true, "UPDATE encventa SET comentarios = '', nro_maquina = NULL WHERE tipo_doc = 'FV'",
             texto_uso_no_valido_null()},
            {"serie sin tipo", nota, true, nullptr, QStringLiteral("No hay registro actual")},
        };
        for (const Caso& c : casos) {
            if (c.antes) conexion().ejecutar(QString::fromLatin1(c.antes));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea continuar?")).esperar_mensaje(c.mensaje);
            const ResultadoAccion r = c.reemitir ? reemitir_documento_venta(c.d) : clonar_documento_venta(c.d);
            guion().verificar();
            QVERIFY2(r.despues == ResultadoAccion::Despues::Nada, c.nombre);
            QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM encventa")), 2);
            QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE status = 'ANULADO'")), 0);
            QCOMPARE(entero(QStringLiteral("SELECT SUM(td_nro_control) FROM tipo_doc WHERE td_tipo IN ('FV', 'NC')")), 80);
            QCOMPARE(traspaso().documento_numero, c.d.numero);
        }
    }

    // The re-issue: the copy takes the stock movement and the documents that refer to the shown
    // invoice; the shown invoice is annulled with its amounts and line prices at 0.
    void reemitir_factura() {
        Escenario s;
        s.factura(1);
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET dolar_ref = 2.5 WHERE tipo_doc = 'FV'"));
        QVERIFY(registrar_inventario_documento(QStringLiteral("FV"), QStringLiteral("1"), QStringLiteral("V 123"), true, kFecha, false, true));
        conexion().ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status, tipo_doca, numeroa, "
                                           "contado, inicial) VALUES ('NC', 7, 'V', '123', ?, 'CANCELADO', 'FV', 1, 0, 0)"),
                           {kFecha});
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Se generará un nuevo documento y se anulará el siguiente FV 1"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        QCOMPARE(reemitir_documento_venta(s.mostrado(1)).numero, QStringLiteral("2"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), QStringLiteral("ANULADO"));
        QCOMPARE(doble(QStringLiteral("SELECT ABS(total) + ABS(subtotal) FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), 0.0);
        QCOMPARE(doble(QStringLiteral("SELECT SUM(precio) FROM renventa WHERE tipo_doc = 'FV' AND numero = 1")), 0.0);
        QCOMPARE(doble(QStringLiteral("SELECT SUM(precio * cantidad) FROM renventa WHERE tipo_doc = 'FV' AND numero = 2")), 400.0);
        QCOMPARE(doble(QStringLiteral("SELECT SUM(dolar_ref) FROM renventa WHERE tipo_doc = 'FV' AND numero = 2")), 5.0);
        QCOMPARE(entero(QStringLiteral("SELECT numeroa FROM encventa WHERE tipo_doc = 'NC' AND numero = 7")), 2);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 2")), 1);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 1")), 0);
        QCOMPARE(existencia(QStringLiteral("ART1")), 7.0);
    }

    // The return through the document actions: the form lists the document's lines, accepts a
    // quantity above the one sold, and its save enters the goods into the warehouse and writes
    // the client's advance in the cash box; the invoice itself is left as it was.
    void devolucion_por_formulario() {
        Escenario s;
        s.caja();
        s.factura(1);
        QVERIFY(registrar_inventario_documento(QStringLiteral("FV"), QStringLiteral("1"), QStringLiteral("V 123"), true, kFecha, false, true));
        QCOMPARE(existencia(QStringLiteral("ART1")), 7.0);
        registrar_formularios_acciones_venta();
        QStringList visto;
        guion().responder_modal(
            [&visto](QDialog& d) {
                auto& f = static_cast<FrmDevCte&>(d);
                visto << QString::number(f.GridVentas->rowCount()) << f.txtDoc->text() << f.txtSaldo->text();
                f.GridVentas->item(0, 4)->setText(QStringLiteral("5"));  // 3 sold
                // the row's computed cells follow the edit at once, the totals wait: a click on
                // a caption of the totals recalculates them
                visto << f.GridVentas->item(0, 5)->text() << f.txtItems->text() << f.txtTotal->text();
                QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(f.Label6[4], &clic);
                visto << f.txtItems->text() << f.txtTotal->text();
                // a discount typed applies once a cell of the grid is left; the save takes the
                // total as the box shows it (a discount typed after the last recalculation is not
                // in it); every cell in size 9, not bold
                f.txtpdcto->setText(QStringLiteral("10"));
                f.GridVentas->setCurrentCell(0, 4);
                f.GridVentas->setCurrentCell(1, 4);
                visto << f.txtTotal->text();
                f.txtpdcto->setText(QStringLiteral("50"));
                const QFont letra = f.GridVentas->item(1, 7)->font();
                visto << QString::number(letra.pointSize()) + (letra.bold() ? QStringLiteral(" negrita") : QString());
                guion().esperar_mensaje(QStringLiteral("Debe seleccionar una opción a procesar"));
                f.cmdAdd->click();
                for (int i = 1; i <= 3; ++i) {
                    f.cmbActividad->setCurrentIndex(i);
                    visto << f.lblAccion->text();
                }
                guion().responder_pregunta(Respuesta::Si,
                                           QStringLiteral("Se realizará lo siguiente : Devolución de productos con Ajuste de Precios, "
                                                          "¿Confirma actualizar la información?"));
                f.cmdAdd->click();
                visto << QString::number(f.result());
                return f.result();
            },
            QStringLiteral("FrmDevCte"));
        const ResultadoAccion r = abrir_devolucion_cliente(s.mostrado(1));
        QVERIFY(r.despues == ResultadoAccion::Despues::Recargar);
        QCOMPARE(visto, (QStringList{QStringLiteral("2"), formatear_numero(448, empresa().formato_numero), formatear_numero(448, empresa().formato_numero),
                                     formatear_numero(-2, empresa().formato_numero), QStringLiteral("0"), formatear_numero(0, empresa().formato_numero),
                                     QStringLiteral("1"), formatear_numero(580, empresa().formato_numero),
                                     formatear_numero(522, empresa().formato_numero), QStringLiteral("9"),
                                     QStringLiteral("Se registrará un movimiento en inventario"), QStringLiteral("Se creará un anticipo de cliente"),
                                     QStringLiteral("Se registrará un movimiento en inventario y Se creará un anticipo de cliente"),
                                     QString::number(QDialog::Accepted)}));
        // the stock entry: one header of the invoice's client, type and number, its line valued
        // at the average cost before it
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.mi_tipo_mov, e.mi_cod_alm, e.mi_id_tipo, e.mi_cod_cliente, e.mi_comentario, e.mi_clas, e.mi_mov, "
                                "d.mid_cod_art, d.mid_cantidad, d.mid_precio, d.mid_precio_vta, d.mid_cant_pre FROM enc_mov_inv e "
                                "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                                "WHERE e.mi_tipo_doc = 'FV' AND e.mi_nro_fv = 1 AND e.mi_tipo_mov = 1"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.entero(QStringLiteral("mi_cod_alm")), s.almacen);
        QCOMPARE(rs.texto(QStringLiteral("mi_id_tipo")) + rs.texto(QStringLiteral("mi_cod_cliente")), QStringLiteral("V123"));
        QVERIFY(rs.texto(QStringLiteral("mi_comentario")).startsWith(QStringLiteral("Proceso Registrado por devolucion de clientes")));
        QCOMPARE(rs.entero(QStringLiteral("mi_clas")) * 10 + rs.entero(QStringLiteral("mi_mov")), 11);
        QCOMPARE(rs.texto(QStringLiteral("mid_cod_art")), QStringLiteral("ART1"));
        QCOMPARE(rs.doble(QStringLiteral("mid_cantidad")), 5.0);
        QCOMPARE(rs.doble(QStringLiteral("mid_precio")), 40.0);
        QCOMPARE(rs.doble(QStringLiteral("mid_precio_vta")), 100.0);
        QCOMPARE(rs.doble(QStringLiteral("mid_cant_pre")), 5.0);
        rs.siguiente();
        QVERIFY(rs.eof());
        rs.cerrar();
        QCOMPARE(existencia(QStringLiteral("ART1")), 12.0);
        // the advance
        rs.abrir(QStringLiteral("SELECT e.banco, e.tipo_mov, e.nro_mov, e.concepto, e.beneficiario, e.tipo_benef, e.tipo, e.codcli, e.status, "
                                "e.usuario, e.anticipo, e.codprov, e.id_trabajador, r.descripcion, r.monto, r.cc_mov, r.tp_id "
                                "FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov"));
        QVERIFY(!rs.eof());
        QStringList anticipo;
        for (const char* c : {"banco", "tipo_mov", "nro_mov", "concepto", "beneficiario", "tipo_benef", "tipo", "codcli", "status", "usuario",
                              "anticipo", "descripcion", "cc_mov", "tp_id"})
            anticipo << rs.texto(QString::fromLatin1(c));
        QCOMPARE(anticipo, (QStringList{"CJ", "EF", "1532024", "ANTICIPO DE CLIENTES Cliente Uno de fecha 15/03/2024", "Cliente Uno", "0", "V",
                                        "123", "PENDIENTE", "Tester", "-1", "DEVOLUCIÓN DE PRODUCTOS CON AJUSTE DE PRECIOS", "1.1.01.001", "1"}));
        QCOMPARE(rs.doble(QStringLiteral("monto")), 522.0);
        QVERIFY(rs.nulo(QStringLiteral("codprov")) && rs.nulo(QStringLiteral("id_trabajador")));
        rs.siguiente();
        QVERIFY(rs.eof());
        rs.cerrar();
        // the invoice is left as it was, and no credit note is made
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(tipo_doca, ' ', numeroa, ' ', status) FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")),
                 QStringLiteral("FV 1 PENDIENTE"));
        QCOMPARE(doble(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), 448.0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM encventa")), 1);
    }

    // What each option writes, over a table of cases: the stock entry only with something given
    // back and a warehouse (the warehouse of the first line that has one), the advance for the
    // absolute total even when it is 0.
    void devolucion_casos_data() {
        QTest::addColumn<int>("opcion");
        QTest::addColumn<double>("devolver1");
        QTest::addColumn<double>("devolver2");
        QTest::addColumn<double>("precio1");
        QTest::addColumn<bool>("sin_almacen");   // no line has a warehouse
        QTest::addColumn<bool>("otro_almacen");  // the first line's warehouse is another one
        QTest::addColumn<int>("movimientos");
        QTest::addColumn<double>("existencia1");
        QTest::addColumn<double>("existencia2");
        QTest::addColumn<int>("anticipos");
        QTest::addColumn<double>("monto");
        QTest::newRow("productos sin cantidad") << 1 << 0.0 << 0.0 << 100.0 << false << false << 0 << 10.0 << 10.0 << 0 << 0.0;
        QTest::newRow("productos") << 1 << 2.0 << 1.0 << 100.0 << false << false << 1 << 12.0 << 11.0 << 0 << 0.0;
        QTest::newRow("ajuste sin cantidad") << 2 << 0.0 << 0.0 << 100.0 << false << false << 0 << 10.0 << 10.0 << 1 << 0.0;
        QTest::newRow("ajuste") << 2 << 1.0 << 0.0 << 10.0 << false << false << 0 << 10.0 << 10.0 << 1 << 11.6;
        QTest::newRow("ambos sin almacen") << 3 << 1.0 << 0.0 << 100.0 << true << false << 0 << 10.0 << 10.0 << 1 << 116.0;
        QTest::newRow("almacen del primero") << 3 << 1.0 << 2.0 << 100.0 << false << true << 1 << 10.0 << 10.0 << 1 << 216.0;
        QTest::newRow("precio negativo") << 2 << 1.0 << 0.0 << -100.0 << false << false << 0 << 10.0 << 10.0 << 1 << 116.0;
    }
    void devolucion_casos() {
        QFETCH(int, opcion);
        QFETCH(double, devolver1);
        QFETCH(double, devolver2);
        QFETCH(double, precio1);
        QFETCH(bool, sin_almacen);
        QFETCH(bool, otro_almacen);
        QFETCH(int, movimientos);
        QFETCH(double, existencia1);
        QFETCH(double, existencia2);
        QFETCH(int, anticipos);
        QFETCH(double, monto);
        Escenario s;
        s.caja();
        s.factura(1);
        int otro = 0;
        if (otro_almacen) {
            conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES ('Otro', 0)"));
            otro = static_cast<int>(conexion().ultimo_id());
            conexion().ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                               "VALUES ('01', '01', '01', 'Otra', -1, -1, 0, ?)"),
                                {otro});
        }
        DevolucionCliente d = cargar_devolucion_cliente(QStringLiteral("FV"), 1);
        d.renglones[0].devolver = devolver1;
        d.renglones[0].precio = precio1;
        d.renglones[1].devolver = devolver2;
        for (RenglonDevolucion& r : d.renglones)
            r.almacen = sin_almacen ? QString() : QString::number(s.almacen);
        if (otro_almacen) d.renglones[0].almacen = QString::number(otro);
        registrar_devolucion_cliente(d, static_cast<OpcionDevolucion>(opcion), 0, {QStringLiteral("V"), QStringLiteral("123"), QStringLiteral("Cliente Uno")},
                                     QStringLiteral("CJ"));
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'")), movimientos);
        if (otro_almacen)
            QCOMPARE(doble(QStringLiteral("SELECT SUM(mid_cantidad) FROM det_mov_inv WHERE mid_cod_alm = ?"), {otro}), 3.0);
        QCOMPARE(existencia(QStringLiteral("ART1")), existencia1 + (otro_almacen ? 1 : 0));
        QCOMPARE(existencia(QStringLiteral("ART2")), existencia2 + (otro_almacen ? 2 : 0));
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), anticipos);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM ren_cxp")), anticipos);
        if (anticipos) QCOMPARE(doble(QStringLiteral("SELECT monto FROM ren_cxp")), monto);
    }

    // A return needs the cash box, whatever the option; a failure of the advance leaves no stock
    // entry behind; the same document may be returned again.
    void devolucion_sin_caja_y_fallo() {
        Escenario s;
        s.factura(1);
        traspaso().documento_tipo = QStringLiteral("FV");
        traspaso().documento_numero = QStringLiteral("1");
        empresa().empresa_caja.clear();
        FrmDevCte f;
        f.GridVentas->item(0, 4)->setText(QStringLiteral("1"));
        f.cmbActividad->setCurrentIndex(1);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Se realizará lo siguiente : Devolución de productos"));
        guion().esperar_mensaje(QStringLiteral("No existe una caja para registrar la información"));
        f.cmdAdd->click();
        QCOMPARE(f.result(), 0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'")), 0);

        // a cash box that does not exist: the advance is refused and the stock entry rolled back
        DevolucionCliente d = cargar_devolucion_cliente(QStringLiteral("FV"), 1);
        d.renglones[0].devolver = 1;
        const ClienteAnticipo cliente{QStringLiteral("V"), QStringLiteral("123"), QStringLiteral("Cliente Uno")};
        QVERIFY_THROWS_EXCEPTION(ErrorBD, registrar_devolucion_cliente(d, OpcionDevolucion::ProductosYAjuste, 0, cliente, QStringLiteral("ZZ")));
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'")), 0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0);
        QCOMPARE(existencia(QStringLiteral("ART1")), 10.0);

        s.caja();
        for (int vez = 0; vez < 2; ++vez)
            registrar_devolucion_cliente(d, OpcionDevolucion::ProductosYAjuste, 0, cliente, QStringLiteral("CJ"));
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'")), 2);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 2);
        QCOMPARE(existencia(QStringLiteral("ART1")), 12.0);
    }

    // The entry of a client's return carries the invoice's type and number: it counts as a stock
    // movement of the invoice where a movement of the document is looked for (whether it is
    // registered, the daily list's stock check), but the steps that change the invoice's own
    // movements (rewriting its lines, "Re-Calcular") leave it as it is.
    void devolucion_y_movimiento_del_documento() {
        Escenario s;
        s.caja();
        s.factura(1);
        s.factura(2);
        const ClienteAnticipo cliente{QStringLiteral("V"), QStringLiteral("123"), QStringLiteral("Cliente Uno")};
        // FV 2 returned before its own posting: it counts as registered and is not posted
        DevolucionCliente d2 = cargar_devolucion_cliente(QStringLiteral("FV"), 2);
        d2.renglones[0].devolver = 1;
        registrar_devolucion_cliente(d2, OpcionDevolucion::Productos, 0, cliente, QStringLiteral("CJ"));
        QCOMPARE(existencia(QStringLiteral("ART1")), 11.0);
        QVERIFY(documento_ya_inventariado(QStringLiteral("FV"), QStringLiteral("2"), QStringLiteral("V 123"), true));
        QVERIFY(!documento_ya_inventariado(QStringLiteral("FV"), QStringLiteral("2"), QStringLiteral("V 123"), true, true));
        QVERIFY(registrar_inventario_documento(QStringLiteral("FV"), QStringLiteral("2"), QStringLiteral("V 123"), true, kFecha, false, true));
        QCOMPARE(existencia(QStringLiteral("ART1")), 11.0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 2")), 1);

        // FV 1 posted, then returned
        QVERIFY(registrar_inventario_documento(QStringLiteral("FV"), QStringLiteral("1"), QStringLiteral("V 123"), true, kFecha, false, true));
        DevolucionCliente d1 = cargar_devolucion_cliente(QStringLiteral("FV"), 1);
        d1.renglones[0].devolver = 1;
        registrar_devolucion_cliente(d1, OpcionDevolucion::Productos, 0, cliente, QStringLiteral("CJ"));
        QCOMPARE(existencia(QStringLiteral("ART1")), 9.0);
        QCOMPARE(existencia(QStringLiteral("ART2")), 8.0);
        // the invoice's quantity of ART1 edited from 3 to 4: its own lines are rewritten, the
        // return's entry keeps its line
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET cantidad = 4, cant_alm = 4 WHERE tipo_doc = 'FV' AND numero = 1 AND codart = 'ART1'"));
        rehacer_lineas_inventario_venta(QStringLiteral("FV"), QStringLiteral("1"), kFecha);
        QCOMPARE(existencia(QStringLiteral("ART1")), 8.0);
        QCOMPARE(existencia(QStringLiteral("ART2")), 8.0);
        const QString entrada_fv1 = QStringLiteral("SELECT SUM(d.mid_cantidad) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                                   "AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_tipo_mov = 1 AND e.mi_tipo_doc = 'FV' AND "
                                                   "e.mi_nro_fv = 1 AND e.mi_status <> 'ANULADO'");
        QCOMPARE(doble(entrada_fv1), 1.0);

        // the daily list counts the returns' entries against the invoices' lines (FV 1: 4 + 2
        // out, 4 + 2 moved out, 1 back in; FV 2: 3 + 2 out, 1 back in); "Re-Calcular" posts
        // the invoice's own movement again and leaves the return in place
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_fiscal = -1 WHERE td_tipo = 'FV'"));
        std::vector<FilaVentaDiaria> filas = consultar_ventas_diarias(FiltrosVentasDiarias{});
        QCOMPARE(int(filas.size()), 2);
        QCOMPARE(filas[0].inventario(), QStringLiteral("Verificar 1"));
        QCOMPARE(filas[1].inventario(), QStringLiteral("Verificar 6"));
        QCOMPARE(recalcular_documentos_lista({filas[0]}), 1);
        QCOMPARE(existencia(QStringLiteral("ART1")), 8.0);
        QCOMPARE(existencia(QStringLiteral("ART2")), 8.0);
        QCOMPARE(doble(entrada_fv1), 1.0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 1 AND mi_status = 'ANULADO'")), 1);
        QCOMPARE(consultar_ventas_diarias(FiltrosVentasDiarias{})[0].inventario(), QStringLiteral("Verificar 1"));
    }

    // "Pedido Almacén" approves the order and registers its stock exit dated today, with the
    // driver chosen on the form on the movement and the order's audit row, then shows the
    // warehouse order; a stock line without warehouse stops the registration with a plain box
    // (no icon, the program's title) and no warehouse order.
    void pedido_almacen_con_chofer() {
        Escenario s;
        Conexion& c = conexion();
        registrar_formulario(QStringLiteral("FrmNP"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmNP"));
            return d;
        });
        c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, pedido) VALUES ('V', 'T1', 'Tester', -1)"));
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_inventario = -1, td_fiscal = 0 WHERE td_tipo = 'PS'"));
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, status, total, "
                                  "tipo_doca, numeroa, contado, inicial) VALUES ('PS', 7, 'V', '123', ?, ?, 'PENDIENTE', 200, 'PS', 7, 0, 0)"),
                   {kFecha, kFecha});
        c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, fecha, "
                                  "id_cod_alm, cant_alm) VALUES ('PS', 7, 'ART1', 'Artículo ART1', 'A', 2, 100, 16, ?, NULL, 2)"),
                   {kFecha});
        traspaso().documento_mov = QStringLiteral("PS");
        DocumentoMostrado d = s.mostrado(7);
        d.tipo = d.tipo_doca = QStringLiteral("PS");
        d.orden_compra = QStringLiteral("OC-9");
        d.chofer = QStringLiteral("V-1/Pedro/Camión/ABC123");
        RenglonMostrado r;
        r.articulo = QStringLiteral("ART1");
        r.almacen = QStringLiteral("Central");
        r.cantidad = 2;

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma aprobar el documento PS 7?"))
            .esperar_mensaje(QStringLiteral("Existen artículos sin almacén no se pueden inventariar"));
        pedido_almacen(d, {r});
        QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
        QCOMPARE(guion().cajas().last().titulo, QStringLiteral("Morvel"));
        guion().verificar();
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'PS'")), 0);

        c.ejecutar(QStringLiteral("UPDATE renventa SET id_cod_alm = ? WHERE tipo_doc = 'PS'"), {s.almacen});
        int mostrado = 0;
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma aprobar el documento PS 7?"))
            .responder_modal([&](QDialog&) { ++mostrado; return int(QDialog::Rejected); }, QStringLiteral("FrmNP"));
        pedido_almacen(d, {r});
        guion().verificar();
        QCOMPARE(mostrado, 1);
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(status, '|', nro_orden) FROM encventa WHERE tipo_doc = 'PS' AND numero = 7")),
                 QStringLiteral("APROBADO|OC-9"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT mi_fecha, mi_ced_cho, mi_nom_cho, mi_veh_cho, mi_pla_cho FROM enc_mov_inv WHERE mi_tipo_doc = 'PS'"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.fecha(QStringLiteral("mi_fecha")), QDate(2024, 3, 15));
        QCOMPARE(QStringList({rs.texto(QStringLiteral("mi_ced_cho")), rs.texto(QStringLiteral("mi_nom_cho")), rs.texto(QStringLiteral("mi_veh_cho")),
                              rs.texto(QStringLiteral("mi_pla_cho"))}),
                 (QStringList{"V-1", "Pedro", "Camión", "ABC123"}));
        QCOMPARE(existencia(QStringLiteral("ART1")), 8.0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Registró Ventas Movimientos en almacenes documento PS 7'")),
                 1);
    }

    // Totals of the return form's grid over a table of cases.
    void totales_devolucion() {
        std::vector<RenglonDevolucion> r(2);
        r[0].vendido = 3;
        r[0].devolver = 2;
        r[0].precio = 100;
        r[0].descuento = 10;
        r[0].porc_iva = 16;
        r[1].vendido = 2;
        r[1].devolver = 1;
        r[1].precio = 50;
        const TotalesDevolucion t = calcular_totales_devolucion(r, 10);
        QCOMPARE(t.items, 2);
        QCOMPARE(t.subtotal, 230.0);
        QCOMPARE(t.descuento, 23.0);
        QCOMPARE(t.exento, 45.0);
        QCOMPARE(t.base, 162.0);
        QVERIFY(qAbs(t.iva - 25.92) < 1e-9);
        QVERIFY(qAbs(t.total - 232.92) < 1e-9);
    }
};

MORVEL_TEST_DB(PruebaAccionesVenta)

#include "prueba_acciones_venta.moc"
