#include "core/archivos_texto.h"
#include "core/secretos.h"
#include "fiscal/frm_aff.h"
#include "fiscal/frm_mtto.h"
#include "fiscal/frm_reg_inv.h"
#include "fiscal/inventario_dia.h"
#include "fiscal/mantenimiento_fiscal.h"
#include "fiscal/numeros_fiscales.h"
#include "tests/fiscal/datos_fiscales.h"
#include "tests/sales/apoyo_ventas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::fiscal;

namespace {

void documento(const QString& tipo, int numero, const QString& fiscal, const QDate& dia = kHoy) {
    Venta v;
    v.tipo = tipo;
    v.numero = numero;
    v.cliente_tipo = QStringLiteral("V");
    v.cliente = QStringLiteral("301234567");
    v.emision = dia;
    v.total = 10;
    venta(v);
    conexion().ejecutar(QStringLiteral("UPDATE encventa SET nro_fact_z = ?, nro_maquina = 'ZPV0000001' WHERE tipo_doc = ? AND numero = ?"),
                        {fiscal, tipo, numero});
    conexion().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                                       "VALUES (?, ?, 'S1', 'Servicio', 'E', 1, 10, 0)"),
                        {tipo, numero});
}

}  // namespace

// The maintenance form's commands, range checks and report files.
class PruebaMantenimientoFiscal : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void comandos_y_rangos() {
        QCOMPARE(comando_rango(QStringLiteral("I3A"), QStringLiteral("1"), QStringLiteral("25"), 6), QStringLiteral("I3A000001000025"));
        QCOMPARE(comando_rango(QStringLiteral("RF"), QStringLiteral("0015"), QStringLiteral("0020"), 7), QStringLiteral("RF00000150000020"));
        // a text that is no whole number goes as typed
        QCOMPARE(comando_rango(QStringLiteral("RF"), QStringLiteral("1a"), QStringLiteral("2"), 7), QStringLiteral("RF1a0000002"));
        QCOMPARE(comando_subir_facturas(QStringLiteral("0015"), QStringLiteral("0020")), QStringLiteral("U4F0000015") + QStringLiteral("0000020"));
        QCOMPARE(comando_memoria_fiscal_fechas(QStringLiteral("I2A"), QDate(2023, 3, 3), QDate(2023, 3, 31)), QStringLiteral("I2A030323310323"));
        QCOMPARE(comando_auditoria_fechas(QDate(2023, 3, 3), QDate(2023, 3, 31)), QStringLiteral("Rf02303030230331"));
        // The ends compare as texts: 9 sorts after 10, 09 before it, equal texts pass.
        QVERIFY(!rango_en_orden(QStringLiteral("9"), QStringLiteral("10")));
        QVERIFY(rango_en_orden(QStringLiteral("09"), QStringLiteral("10")));
        QVERIFY(rango_en_orden(QStringLiteral("10"), QStringLiteral("9")));
        QVERIFY(rango_en_orden(QStringLiteral("0001"), QStringLiteral("0001")));
    }

    void formulario() {
        ImpresoraVirtual& v = preparar_fiscal(1);
        v.carpeta_reportes.clear();  // the program folder
        v.ultimo_z = 3;
        FrmMtto f;
        QVERIFY(f.Frame1->isEnabled());
        f.cmdDFiscal->click();
        QCOMPARE(v.bitacora.mid(0, 3), (QStringList{"OpenFpctrl COM1", "SendCmd I3A000001000001", "CloseFpctrl"}));
        QCOMPARE(f.txtResp->toPlainText(), QStringLiteral("Z Desde: 0001     Z Hasta: 0001"));
        f.btnImpAudNum->click();
        QCOMPARE(f.txtResp->toPlainText(), QStringLiteral("Desde: 0001    Hasta: 0001\n1"));
        // An upload shows the report the printer wrote in the program folder.
        f.txtHasta->setText(QStringLiteral("3"));
        f.cmdDTFiscal->click();
        QCOMPARE(traspaso().fiscal_estado, -1);
        QVERIFY(f.txtResp->toPlainText().contains(QStringLiteral("Z 000003\n")));
        // Refusals and the close-document command: the numbers compare as texts, so 10 to 9
        // passes and 9 to 10 is refused.
        f.txtdesde->setText(QStringLiteral("10"));
        f.txtHasta->setText(QStringLiteral("9"));
        f.btnImpAudNum->click();
        QCOMPARE(v.bitacora.filter(QStringLiteral("SendCmd RF")).last(), QStringLiteral("SendCmd RF00000100000009"));
        f.txtdesde->setText(QStringLiteral("9"));
        f.txtHasta->setText(QStringLiteral("10"));
        guion().esperar_mensaje(QStringLiteral("# Final debe ser Mayor que # Inicial"));
        f.btnImpAudNum->click();
        f.DtpDesde->setDate(f.DtpHasta->date().addDays(1));
        guion().esperar_mensaje(QStringLiteral("Fecha Final debe ser Mayor que Fecha Inicial"));
        f.CmdFFiscal->click();
        // both refusals in a plain box, without an icon
        QVERIFY(guion().cajas().size() >= 2);
        for (const Caja& c : guion().cajas().mid(guion().cajas().size() - 2))
            QVERIFY(c.tipo == TipoMensaje::Sencillo);
        v.fallos_pendientes = 1;
        guion().esperar_mensaje(QStringLiteral("Ha sucedido un error 5"));
        f.cmdCerrar->click();
        QCOMPARE(v.bitacora.last(), QStringLiteral("CloseFpctrl"));
        // A long report shows its first 10,001 lines.
        QStringList muchas;
        for (int i = 0; i < 12000; ++i) muchas << QString::number(i);
        QVERIFY(escribir_archivo_texto(carpeta_datos() + QStringLiteral("/Largo.txt"), muchas));
        QCOMPARE(f.LeerArchivo(carpeta_datos() + QStringLiteral("/Largo.txt")), 10001);
        // Without a printer model only "Cerrar Documento" is available.
        empresa().empresa_impresora_fiscal = 0;
        FrmMtto g;
        QVERIFY(!g.Frame1->isEnabled() && !g.Frame4->isEnabled() && g.cmdCerrar->isEnabled());
    }
};
MORVEL_TEST(PruebaMantenimientoFiscal)

// Posting the day's documents without warehouse, and renumbering to the fiscal numbers.
class PruebaAjustesFiscales : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    void inventario_del_dia() {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FV'"));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET directo = -1 WHERE codigo = 'A1'"));
        documento(QStringLiteral("FV"), 1, QStringLiteral("00000011"));
        conexion().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                                           "VALUES ('FV', 1, 'A1', 'Artículo', 'A', 2, 100, 16), ('FV', 1, 'A1', 'Artículo', 'A', 1, 100, 16)"));
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET id_cod_alm = 0 WHERE codart = 'S1'"));
        std::vector<RenglonSinInventario> r = renglones_sin_inventario(QStringLiteral("FV"), kHoy);
        QCOMPARE(int(r.size()), 3);
        QVERIFY(r[1].directo && !r[0].directo);
        QCOMPARE(r[0].cliente, QStringLiteral("V 301234567"));

        // A warehouse without a sale location refuses the posting: nothing stays.
        traspaso().tipo_doc_seleccionado = QStringLiteral("FV");
        traspaso().fecha_reporte_hasta = kHoy;
        conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Vacío')"));
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET cantidad = 1.5, precio = 99.5 WHERE codart = 'A1' AND cantidad = 1"));
        FrmRegInv f;
        QCOMPARE(f.Lista->topLevelItemCount(), 3);
        // quantity and price as plain numbers with the decimal comma
        QCOMPARE(f.Lista->topLevelItem(2)->text(4) + QLatin1Char('|') + f.Lista->topLevelItem(2)->text(5), QStringLiteral("1,5|99,5"));
        // "Todos" set by the program ticks and unticks every line, as a click does
        f.chkTodos->setChecked(true);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.Lista->topLevelItem(i)->checkState(0), Qt::Checked);
        f.chkTodos->setChecked(false);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.Lista->topLevelItem(i)->checkState(0), Qt::Unchecked);
        f.Lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
        f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findText(QStringLiteral("Vacío")));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar los movimientos seleccionados en inventario?"));
        guion().esperar_mensaje();
        f.cmdProcesar->click();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE id_cod_alm IS NULL")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'")), 0);

        // Two ticked lines of one document post it once; the 0 warehouse is kept.
        f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findText(QStringLiteral("Sucursal")));
        f.Lista->topLevelItem(2)->setCheckState(0, Qt::Checked);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.cmdProcesar->click();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE id_cod_alm = ?"), {d.almacen2}), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE id_cod_alm = 0")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 1")), 1);
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar al menos un documento"));
        f.cmdProcesar->click();
    }

    void numeros_fiscales() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_ventas();
        documento(QStringLiteral("FV"), 1, QStringLiteral("00000011"));
        documento(QStringLiteral("FV"), 2, QStringLiteral("00000012"), kHoy.addDays(1));
        documento(QStringLiteral("FV"), 3, QString(), kHoy.addDays(2));
        documento(QStringLiteral("NC"), 5, QString());
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = 'FV', numeroa = 1 WHERE tipo_doc = 'NC'"));
        // a document of its own type that names another number takes its new number all the same
        c.ejecutar(QStringLiteral("UPDATE encventa SET numeroa = 7 WHERE tipo_doc = 'FV' AND numero = 2"));
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo) VALUES (9, 'V', '301234567', ?, 0)"), {kHoy});
        c.ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion) VALUES (9, 'FV', 1, 10, ?, 'Pago de Factura FV 1')"),
                   {kHoy});
        c.ejecutar(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic) VALUES ('FV', 1, 1, 10, 3, 0.3)"));
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_tipo_doc, mi_nro_fv, mi_fecha) VALUES ('FV', 2, ?)"), {kHoy});

        FrmAFF f;
        f.cmbDoc->setCurrentIndex(f.cmbDoc->findText(QStringLiteral("FV"), Qt::MatchStartsWith));
        f.Command1->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 3);
        QCOMPARE(f.Lista->topLevelItem(2)->text(2), QStringLiteral("00000003"));
        // neither a question nor a supervisor key stands in front of the rewriting
        guion().esperar_mensaje(QStringLiteral("Proceso completado"));
        f.Command2->click();
        QCOMPARE(filas_ventas(QStringLiteral("SELECT numero, numcontrol, num_fact, nro_fact_z, numeroa FROM encventa WHERE tipo_doc = 'FV' ORDER BY numero")),
                 (QStringList{"3|3|000003|00000003|3", "11|11|000011|00000011|11", "12|12|000012|00000012|12"}));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND numero IN (3, 11, 12)")), 3);
        QCOMPARE(filas_ventas(QStringLiteral("SELECT numero, descripcion FROM ren_cxc WHERE id_mov = 9")), (QStringList{"11|Pago de Factura FV 11"}));
        QCOMPARE(contar(QStringLiteral("SELECT fi_nro FROM factura_igtf WHERE fi_td = 'FV'")), 11);
        QCOMPARE(contar(QStringLiteral("SELECT numeroa FROM encventa WHERE tipo_doc = 'NC'")), 11);
        QCOMPARE(contar(QStringLiteral("SELECT mi_nro_fv FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'")), 12);
        // the list is not read again after the message
        QCOMPARE(f.Lista->topLevelItemCount(), 3);
        QCOMPARE(f.Lista->topLevelItem(0)->text(1), QStringLiteral("1"));
        // an empty list commits nothing and still completes
        f.Lista->clear();
        const QStringList antes = filas_ventas(QStringLiteral("SELECT tipo_doc, numero, numcontrol, num_fact FROM encventa ORDER BY tipo_doc, numero"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado"));
        f.Command2->click();
        QCOMPARE(filas_ventas(QStringLiteral("SELECT tipo_doc, numero, numcontrol, num_fact FROM encventa ORDER BY tipo_doc, numero")), antes);
    }

    // A fiscal number another document still holds is refused before anything is written;
    // the other order renumbers both.
    void numero_tomado() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_ventas();
        documento(QStringLiteral("FV"), 1, QStringLiteral("00000002"));
        documento(QStringLiteral("FV"), 2, QStringLiteral("00000005"), kHoy.addDays(1));
        const auto docs = documentos_con_numero_fiscal(QStringLiteral("FV"), std::nullopt, std::nullopt);
        QVERIFY(verificar_numeros_fiscales(docs, true).contains(QStringLiteral("ya lo tiene otro documento")));
        bool fallo = false;
        try {
            reescribir_numeros_fiscales(docs, true);
        } catch (const ErrorBD&) {
            fallo = true;
        }
        QVERIFY(fallo);
        QCOMPARE(filas_ventas(QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = 'FV' ORDER BY numero")), (QStringList{"1", "2"}));
        reescribir_numeros_fiscales(docs, false);
        QCOMPARE(filas_ventas(QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = 'FV' ORDER BY numero")), (QStringList{"2", "5"}));
        // A fiscal number of 0 is a number: it passes the check, as a text that is no number does not.
        DocumentoNumeroFiscal cero;
        cero.tipo_doc = QStringLiteral("FV");
        cero.numero = 1;
        cero.nro_fiscal = QStringLiteral("00000000");
        QVERIFY(verificar_numeros_fiscales({cero}, true).isEmpty());
        cero.nro_fiscal = QStringLiteral("0000A000");
        QVERIFY(verificar_numeros_fiscales({cero}, true).contains(QStringLiteral("no es un número válido")));
        // A date range limits the list.
        QCOMPARE(int(documentos_con_numero_fiscal(QStringLiteral("FV"), kHoy.addDays(1), std::nullopt).size()), 1);
    }
};
MORVEL_TEST_DB(PruebaAjustesFiscales)

#include "prueba_mantenimiento_fiscal.moc"
