// Annulling a document of the fiscal-printer sales form: refusals, the void on the fiscal printer
// before anything is written, the writes in one transaction, and what pointed to the document.

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/ui/formularios.h"
#include "fiscal/anulacion_venta_fiscal.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QDialog>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// Sale XF 5 of 116 converted from the delivery note XN 2; types that do not print on the printer.
AnulacionVentaFiscal preparar_anulacion(Conexion& c)
{
    preparar_ventas();
    sesion().usuario_nombre = QStringLiteral("CAJERA");
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_fiscal, td_ne, td_pago, td_com) "
                              "VALUES ('XF', 'Factura mostrador', -1, 0, -1, 0), ('XN', 'Nota de entrega', 0, -1, 0, 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, subtotal, total, tiva, texcenta, "
                              "status, tipo_doca, numeroa) VALUES ('XF', 5, 'J', '301234567', ?, 100, 116, 16, 0, 'PENDIENTE', 'XF', 5), "
                              "('XN', 2, 'J', '301234567', ?, 100, 116, 16, 0, 'PROCESADO', 'XF', 5)"),
               {kHoy, kHoy});
    c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, tipo_iva, porc_iva) "
                              "VALUES ('XF', 5, 'A1', 'Artículo A1', 1, 100, 'A', 16)"));
    AnulacionVentaFiscal a;
    a.tipo = QStringLiteral("XF");
    a.numero = 5;
    a.cliente_tipo = QStringLiteral("J");
    a.cliente = QStringLiteral("301234567");
    a.fecha = kHoy;
    a.caption = QStringLiteral("Ventas");
    return a;
}

QString estado(const QString& tipo, int numero)
{
    return filas_ventas(QStringLiteral("SELECT status, total, tipo_doca, numeroa FROM encventa WHERE tipo_doc = ? AND numero = ?"),
                        {tipo, numero})
        .value(0);
}

void registrar_impresora(const QString& nombre, const std::function<void()>& al_abrir)
{
    registrar_formulario(nombre, [nombre, al_abrir] {
        auto* d = new QDialog;
        d->setObjectName(nombre);
        QObject::connect(d, &QDialog::finished, d, [al_abrir] { al_abrir(); });
        return d;
    });
}

}  // namespace

class PruebaAnulacionVentaFiscal : public QObject {
    Q_OBJECT
private slots:
    void rechazos() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const AnulacionVentaFiscal a = preparar_anulacion(c);
        const QString permisos = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
        QCOMPARE(revisar_anulacion_venta_fiscal(a, true, true), permisos);
        QCOMPARE(revisar_anulacion_venta_fiscal(a, false, false), permisos);
        QCOMPARE(revisar_anulacion_venta_fiscal(a, false, true), QString());
        // a receipt of any amount refuses it
        c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('CJ', 'Caja', -1)"));
        MovimientoDinero m;
        m.encabezado = {{QStringLiteral("banco"), QStringLiteral("CJ")}, {QStringLiteral("fecha"), kHoy},
                        {QStringLiteral("anticipo"), 0}};
        m.lineas = {{{QStringLiteral("tipo_doc"), QStringLiteral("XF")}, {QStringLiteral("numero"), 5},
                     {QStringLiteral("monto"), 0.01}, {QStringLiteral("cc_mov"), QStringLiteral("")}}};
        unidad_de_trabajo(c, [&] { escribir_movimiento_dinero(c, m); });
        QCOMPARE(revisar_anulacion_venta_fiscal(a, false, true),
                 QStringLiteral("El documento tiene pago(s) asociado(s) por favor eliminar(los) para poder continuar"));
        guion().esperar_mensaje("pago(s) asociado(s)");
        QVERIFY(!anular_documento_guardado(a, false, true));
        guion().verificar();
        QCOMPARE(estado(QStringLiteral("XF"), 5), QStringLiteral("PENDIENTE|116|XF|5"));
    }

    void anula_y_libera() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const AnulacionVentaFiscal a = preparar_anulacion(c);
        // declining the confirmation writes nothing
        guion().responder_pregunta(Respuesta::No, "¿Confirma que desea anular el documento");
        QVERIFY(!anular_documento_guardado(a, false, true));
        guion().verificar();
        QCOMPARE(estado(QStringLiteral("XF"), 5), QStringLiteral("PENDIENTE|116|XF|5"));

        // a failing step leaves nothing half done
        c.ejecutar(QStringLiteral("ALTER TABLE enccontrato RENAME TO enccontrato_fuera"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, escribir_anulacion_venta_fiscal(c, a, false));
        c.ejecutar(QStringLiteral("ALTER TABLE enccontrato_fuera RENAME TO enccontrato"));
        QCOMPARE(estado(QStringLiteral("XF"), 5), QStringLiteral("PENDIENTE|116|XF|5"));
        QCOMPARE(estado(QStringLiteral("XN"), 2), QStringLiteral("PROCESADO|116|XF|5"));

        guion().responder_pregunta(Respuesta::Si, "¿Confirma que desea anular el documento");
        QVERIFY(anular_documento_guardado(a, false, true));
        guion().verificar();
        QCOMPARE(estado(QStringLiteral("XF"), 5), QStringLiteral("ANULADO|0|XF|5"));
        QCOMPARE(valor_ventas(QStringLiteral("SELECT precio FROM renventa WHERE tipo_doc = 'XF' AND numero = 5")).toDouble(), 0.0);
        // the delivery note it was converted from is pending again, its own source
        QCOMPARE(estado(QStringLiteral("XN"), 2), QStringLiteral("PENDIENTE|116|XN|2"));
        QVERIFY(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {QStringLiteral("Anuló Ventas XF 5")}) == 1);
    }

    void impresora_fiscal_primero() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const AnulacionVentaFiscal a = preparar_anulacion(c);
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_com = -1 WHERE td_tipo = 'XF'"));
        empresa().empresa_impresora_fiscal = 1;
        // the printer answers an error and the retry is declined: nothing is written
        QString accion;
        registrar_impresora(QStringLiteral("FrmImpFiscal"), [&] {
            accion = QString::number(traspaso().fiscal_accion) + QLatin1Char('|') + traspaso().fiscal_accion_texto;
            traspaso().fiscal_estado = -1;
        });
        guion().responder_pregunta(Respuesta::Si, "¿Confirma que desea anular el documento");
        guion().responder_modal([](QDialog& d) { d.reject(); return int(QDialog::Rejected); }, QStringLiteral("FrmImpFiscal"));
        QVERIFY(!anular_documento_guardado(a, false, true));
        guion().verificar();
        QCOMPARE(accion, QStringLiteral("1|Anular"));
        QCOMPARE(traspaso().fiscal_accion_texto, QString());  // no later print ends with the annul command
        QCOMPARE(estado(QStringLiteral("XF"), 5), QStringLiteral("PENDIENTE|116|XF|5"));

        // model 4: the cashier confirms the void made on the printer; the control's print form,
        // which would print the document again as a sale, is not opened
        empresa().empresa_impresora_fiscal = 4;
        bool impreso_otra_vez = false;
        registrar_formulario(QStringLiteral("FrmImpFiscalLX"), [&impreso_otra_vez] {
            impreso_otra_vez = true;
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmImpFiscalLX"));
            return d;
        });
        guion().responder_pregunta(Respuesta::Si, "¿Confirma que desea anular el documento");
        guion().responder_pregunta(Respuesta::No, "¿Se anuló el documento XF 5 en la impresora fiscal?");
        QVERIFY(!anular_documento_guardado(a, false, true));
        guion().verificar();
        QCOMPARE(estado(QStringLiteral("XF"), 5), QStringLiteral("PENDIENTE|116|XF|5"));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma que desea anular el documento");
        guion().responder_pregunta(Respuesta::Si, "en la impresora fiscal?");
        QVERIFY(anular_documento_guardado(a, false, true));
        guion().verificar();
        QVERIFY(!impreso_otra_vez);
        QCOMPARE(estado(QStringLiteral("XF"), 5), QStringLiteral("ANULADO|0|XF|5"));
    }
};

MORVEL_TEST_DB(PruebaAnulacionVentaFiscal)
#include "prueba_anulacion_venta_fiscal.moc"
