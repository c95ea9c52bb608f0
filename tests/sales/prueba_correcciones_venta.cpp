// Corrections of a saved sale on both back ends: the withholding correction (also of a sale
// posted to accounting, a Null concept), the control-number correction behind
// the mod_cv right, the commission discount, the seller assignment of many documents, the doctor
// chosen for the form and the currency context handed to the currency view.
#include "config/servicio_monedas.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/valores.h"
#include "sales/correcciones_venta.h"
#include "sales/frm_asig_ven.h"
#include "sales/frm_dcto_comi.h"
#include "tests/support/morvel_test.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kFecha(2024, 3, 10);

QVariant valor(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? QVariant() : rs.campo(0);
}

struct Empresa {
    EmpresaPrueba e{Esquema::Iniciada};
    Empresa() {
        traspaso() = Traspaso{};
        sesion().usuario_tipo_codigo = QStringLiteral("V;T1");
        sesion().usuario_nombre = QStringLiteral("Tester");
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, activo, alerta_inv, mod_cv) VALUES ('V', 'T1', 'Tester', -1, 0, 0)"));
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '123', 'Cliente Uno')"));
        for (int n : {1, 2, 3, 4})
            c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, status, total, tiva, "
                                      "contado, inicial, ret_iva, porc_ret_iva, fecha_iva, nro_comp_iva, vendedor) "
                                      "VALUES ('FV', ?, 'V', '123', 10, ?, 'PENDIENTE', 116, 16, 0, 0, 3, 75, ?, '111', ?)"),
                       {n, QDate(2024, 3, n == 4 ? 31 : n), kFecha, n == 2 ? QVariant(9) : QVariant()});
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor, instalador, cobrador, zurdo, foto) "
                                  "VALUES (5, 'Ana', 'Pérez', -1, 0, 0, 0, '')"));
    }
    DocumentoMostrado documento(int n) const {
        DocumentoMostrado d;
        d.tipo = QStringLiteral("FV");
        d.numero = QString::number(n);
        d.cliente_nombre = QStringLiteral("Cliente Uno");
        d.nro_control = QStringLiteral("10");
        d.fecha = kFecha;
        d.caption = QStringLiteral("Ventas");
        return d;
    }
};

}  // namespace

class PruebaCorreccionesVenta : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Stand-ins for the search dialog and the currency view.
        for (const char* n : {"FrmBusAsi", "FrmMM"}) {
            const QString nombre = QString::fromLatin1(n);
            registrar_formulario(nombre, [nombre] {
                auto* d = new QDialog;
                d->setObjectName(nombre);
                return d;
            });
        }
    }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void retencion_iva() {
        Empresa s;
        DatosRetencion v;
        v.porcentaje = 100;
        v.monto = 999;  // IVA writes no amount
        v.fecha = QDate(2024, 3, 20);
        v.comprobante = QStringLiteral("2024030001");
        // A document not saved ("(Nuevo)"): the question, then the failing update's warning.
        {
            DocumentoMostrado nuevo = s.documento(1);
            nuevo.numero = QStringLiteral("(Nuevo)");
            guion()
                .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar la Retención de IVA?"))
                .esperar_mensaje(QStringLiteral("No coinciden los tipos"));
            QVERIFY(!corregir_retencion_venta(nuevo, Retencion::Iva, v));
            guion().verificar();
        }
        // Answering No writes nothing, no audit row and no message.
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma actualizar la Retención de IVA?"));
        QVERIFY(!corregir_retencion_venta(s.documento(1), Retencion::Iva, v));
        QCOMPARE(a_texto(valor(QStringLiteral("SELECT nro_comp_iva FROM encventa WHERE numero = 1"))), QStringLiteral("111"));
        QCOMPARE(a_entero(valor(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Modificó la retención%'"))), 0);
        // Posted to accounting: the voucher that came afterwards is recorded all the same.
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET nro_asi = 77 WHERE numero = 1"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar la Retención de IVA?")).esperar_mensaje(QStringLiteral("Proceso realizado con Éxito"));
        QVERIFY(corregir_retencion_venta(s.documento(1), Retencion::Iva, v));
        QCOMPARE(a_texto(valor(QStringLiteral("SELECT nro_comp_iva FROM encventa WHERE numero = 1"))), QStringLiteral("2024030001"));

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar la Retención de IVA?")).esperar_mensaje(QStringLiteral("Proceso realizado con Éxito"));
        QVERIFY(corregir_retencion_venta(s.documento(2), Retencion::Iva, v));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ret_iva, porc_ret_iva, fecha_iva, nro_comp_iva, total FROM encventa WHERE numero = 2"));
        QVERIFY(rs.campo(QStringLiteral("ret_iva")).isNull());
        QCOMPARE(rs.doble(QStringLiteral("porc_ret_iva")), 100.0);
        QCOMPARE(rs.fecha(QStringLiteral("fecha_iva")), QDate(2024, 3, 20));
        QCOMPARE(rs.texto(QStringLiteral("nro_comp_iva")), QStringLiteral("2024030001"));
        rs.cerrar();
        QCOMPARE(a_entero(valor(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = "
                                               "'Modificó la retención de IVA cliente Cliente Uno Ventas FV 2'"))),
                 1);
    }

    void nro_control_con_derecho() {
        Empresa s;
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos"));
        QVERIFY(!corregir_nro_control_venta(s.documento(1)));
        conexion().ejecutar(QStringLiteral("UPDATE vendedores SET mod_cv = -1"));
        guion()
            .responder_entrada(QStringLiteral("25"), QStringLiteral("Introduzca el nuevo número de control"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar el nro de control 10 del Cliente Cliente Uno"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        QCOMPARE(corregir_nro_control_venta(s.documento(1)).value_or(QString()), QStringLiteral("25"));
        QCOMPARE(a_entero(valor(QStringLiteral("SELECT numcontrol FROM encventa WHERE numero = 1"))), 25);
        QCOMPARE(a_entero(valor(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = "
                                               "'Actualizó número de control al documento FV 25'"))),
                 1);
    }

    void descuento_comision() {
        Empresa s;
        guardar_descuento_comision(QStringLiteral("FV"), 1, QStringLiteral("12,50"), QStringLiteral("Ajuste"));
        QCOMPARE(a_doble(valor(QStringLiteral("SELECT com_dcto FROM encventa WHERE numero = 1"))), 12.5);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_descuento_comision(QStringLiteral("FV"), 1, QString(), QStringLiteral("x")));
        QCOMPARE(a_texto(valor(QStringLiteral("SELECT com_nota FROM encventa WHERE numero = 1"))), QStringLiteral("Ajuste"));
        traspaso().documento_tipo = QStringLiteral("FV");
        traspaso().documento_numero = QStringLiteral("1");
        FrmDctoComi f;
        QCOMPARE(f.txtporc->text(), QStringLiteral("12,50"));
        QCOMPARE(f.txtNota->text(), QStringLiteral("Ajuste"));
        // a percentage that is no number: the conversion error, nothing written, the form open
        f.txtporc->setText(QStringLiteral("doce"));
        f.txtNota->setText(QStringLiteral("otra"));
        guion().esperar_mensaje(texto_tipos_no_coinciden());
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(f.result(), 0);
        QCOMPARE(a_texto(valor(QStringLiteral("SELECT com_nota FROM encventa WHERE numero = 1"))), QStringLiteral("Ajuste"));
    }

    // The issue and due dates asked for a saved document: the answer read as a date in its common
    // forms; one that is no date, or Cancel, ends with the conversion error, asking and writing
    // nothing more.
    void fechas_del_documento() {
        Empresa s;
        conexion().ejecutar(QStringLiteral("UPDATE vendedores SET mod_cv = -1"));
        struct Caso {
            std::optional<QString> respuesta;
            QDate fecha;  // invalid: refused
        };
        const Caso casos[] = {
            {QStringLiteral("20/3/2024"), QDate(2024, 3, 20)},
            {QStringLiteral("21-03-2024"), QDate(2024, 3, 21)},
            {QStringLiteral("mañana"), QDate()},
            {std::nullopt, QDate()},
        };
        for (const Caso& c : casos) {
            guion().responder_entrada(c.respuesta, QStringLiteral("Introduzca la fecha de emisión"));
            if (c.fecha.isValid())
                guion()
                    .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea actualizar la fecha de emisión 10/03/2024 a ") +
                                                           c.fecha.toString(QStringLiteral("dd/MM/yyyy")))
                    .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
            else
                guion().esperar_mensaje(texto_tipos_no_coinciden());
            const std::optional<QDate> r = corregir_fecha_venta(s.documento(1), false);
            guion().verificar();
            QCOMPARE(r.value_or(QDate()), c.fecha);
            if (c.fecha.isValid())
                QCOMPARE(a_fecha(valor(QStringLiteral("SELECT fecha_emision FROM encventa WHERE numero = 1"))), c.fecha);
        }
        QCOMPARE(a_fecha(valor(QStringLiteral("SELECT fecha_emision FROM encventa WHERE numero = 1"))), QDate(2024, 3, 21));
    }

    void asignacion_de_vendedores() {
        Empresa s;
        // Days 1 to 3 lie in the period (both bounds included); day 31 does not. FV 2's seller 9
        // names no worker.
        auto lista = listar_documentos_asignacion(QStringLiteral("FV"), QDate(2024, 3, 1), QDate(2024, 3, 3), true);
        QCOMPARE(int(lista.size()), 3);
        asignar_vendedor_documentos(5, {{QStringLiteral("FV"), 1}, {QStringLiteral("FV"), 2}});
        lista = listar_documentos_asignacion(QStringLiteral("FV"), QDate(2024, 3, 1), QDate(2024, 3, 3), true);
        QCOMPARE(int(lista.size()), 1);
        QCOMPARE(lista[0].numero, 3);
        lista = listar_documentos_asignacion(QStringLiteral("FV"), QDate(2024, 3, 1), QDate(2024, 3, 3), false);
        QCOMPARE(lista[0].vendedor, QStringLiteral("Ana Pérez"));
    }

    void medico_elegido() {
        Empresa s;
        conexion().ejecutar(QStringLiteral("INSERT INTO medico (med_id, med_tipo, med_cod, med_des, med_tel1, med_tel2, med_email, med_dir, "
                                           "med_pro) VALUES (7, 'V', '555', 'Dra. Rosa Díaz', '', '', '', '', 0)"));
        // The search starts from the doctor shown; leaving it without a choice asks nothing.
        int tipo = 0;
        QString texto;
        guion().responder_modal(
            [&](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                texto = traspaso().busqueda_texto;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmBusAsi"));
        QVERIFY(!elegir_medico_venta(QStringLiteral("3")));
        QCOMPARE(tipo, 23);
        QCOMPARE(texto, QStringLiteral("3"));
        // A choice answered No changes nothing; Yes gives the id and the doctor's name.
        auto elegir = [](QDialog&) {
            traspaso().busqueda_codigo = QStringLiteral("7");
            return int(QDialog::Accepted);
        };
        guion().responder_modal(elegir, QStringLiteral("FrmBusAsi")).responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma Reemplazar al médico?"));
        QVERIFY(!elegir_medico_venta(QStringLiteral("3")));
        guion().responder_modal(elegir, QStringLiteral("FrmBusAsi")).responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Reemplazar al médico?"));
        const auto medico = elegir_medico_venta(QStringLiteral("3"));
        QVERIFY(medico);
        QCOMPARE(medico->first, 7);
        QCOMPARE(medico->second, QStringLiteral("Dra. Rosa Díaz"));
    }

    void contexto_de_monedas() {
        Empresa s;
        // Another document's context is not left behind.
        EstadoMonedas& m = estado_monedas();
        m.mm_numero = QStringLiteral("99");
        m.mm_proveedor = QStringLiteral("J 1");
        m.mm_id_asiento = 12;
        DocumentoMostrado d = s.documento(3);
        d.total = 116;
        EstadoMonedas visto;
        guion().responder_modal(
            [&](QDialog&) {
                visto = estado_monedas();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmMM"));
        mostrar_monedas_documento_venta(d);
        QCOMPARE(visto.mm_modulo, QStringLiteral("Ventas"));
        QCOMPARE(visto.mm_tipo_doc, QStringLiteral("FV"));
        QCOMPARE(visto.mm_id_mov, 3);
        QCOMPARE(visto.mm_monto, 116.0);
        QCOMPARE(visto.mm_moneda, kFecha);
        QCOMPARE(visto.mm_id, 0);
        QVERIFY(visto.mm_numero.isEmpty() && visto.mm_proveedor.isEmpty());
        QCOMPARE(visto.mm_id_asiento, 0);
        // A new document has no movement number.
        d.numero = QStringLiteral("(Nuevo)");
        guion().responder_modal(
            [&](QDialog&) {
                visto = estado_monedas();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmMM"));
        mostrar_monedas_documento_venta(d);
        QCOMPARE(visto.mm_id_mov, 0);
    }
};

MORVEL_TEST_DB(PruebaCorreccionesVenta)

#include "prueba_correcciones_venta.moc"
