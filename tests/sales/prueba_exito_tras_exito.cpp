// A success message only after success, and one unit of work per action, in the sales forms and
// routines: each case injects a failure (a trigger that refuses a row, a table renamed at a point
// of the program) and checks that no success box is shown, the failure is, and nothing is left
// half written.
#include "core/contexto_menu.h"
#include "core/hoja/hoja_vista.h"
#include "core/ui/formularios.h"
#include "core/valores.h"
#include "sales/acciones_venta.h"
#include "sales/frm_gen_nc.h"
#include "sales/frm_gncd.h"
#include "sales/frm_ppto_mm.h"
#include "sales/inventario_venta.h"
#include "sales/registro_ventas.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QDateEdit>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void renombrar(const QString& tabla, const QString& nuevo)
{
    conexion().ejecutar(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(tabla, nuevo));
}

// The quote table becomes a view of its rows that cannot be read back once a quote's status is
// "FALLA": saving such a quote succeeds, reading it again fails.
void cotizacion_ilegible_en_falla()
{
    Conexion& c = conexion();
    renombrar(QStringLiteral("cotizacion"), QStringLiteral("cot_datos"));
    const QString columnas = QStringLiteral("cot_num, cot_fec, cot_tipo, cot_codcli, cot_comen, cot_descrip, cot_tips1, cot_tips2, "
                                            "cot_cant, cot_base, cot_iva, cot_nota, cot_entrega, cot_capaci, cot_condi, cot_status");
    if (c.es_sqlite()) {
        c.ejecutar(QStringLiteral("CREATE VIEW cotizacion AS SELECT * FROM cot_datos "
                                  "WHERE json(CASE WHEN cot_status = 'FALLA' THEN 'x' ELSE '1' END) IS NOT NULL"));
        QStringList asignaciones;
        for (const QString& col : columnas.split(QStringLiteral(", ")))
            asignaciones << col + QStringLiteral(" = NEW.") + col;
        c.ejecutar(QStringLiteral("CREATE TRIGGER cot_actualiza INSTEAD OF UPDATE ON cotizacion BEGIN UPDATE cot_datos SET ") +
                   asignaciones.join(QStringLiteral(", ")) + QStringLiteral(" WHERE cot_id = OLD.cot_id; END"));
    } else {
        c.ejecutar(QStringLiteral("CREATE FUNCTION cot_legible(s VARCHAR(50)) RETURNS INT DETERMINISTIC BEGIN "
                                  "IF s = 'FALLA' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla inyectada'; END IF; "
                                  "RETURN 1; END"));
        c.ejecutar(QStringLiteral("CREATE VIEW cotizacion AS SELECT * FROM cot_datos WHERE cot_legible(cot_status) = 1"));
    }
}

}  // namespace

class PruebaExitoTrasExito : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosVentas d_;

private slots:
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_ventas();
        registrar_formularios_ventas();
        guardar_ajuste("Corvina", "RegDsn", "CdTd", QString());
        conexion().ejecutar("INSERT INTO cierre_adm (ca_fecha, ca_activo, ca_contable) VALUES (?, -1, -1)", {QDate(2025, 12, 31)});
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    // A credit note whose stock step or advance step fails stays registered; the box names the
    // step that failed, and "Proceso Completado" is not shown. The stock step leaves no movement.
    void nota_de_credito_con_un_paso_fallido_data()
    {
        QTest::addColumn<bool>("inventario");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("paso");
        QTest::newRow("movimientos al almacén") << true << "INSERT" << "det_mov_inv" << QStringLiteral("los movimientos al almacén");
        // the movement is written when the articles' stock fails: it goes with it
        QTest::newRow("existencia tras los movimientos") << true << "UPDATE" << "articulos" << QStringLiteral("los movimientos al almacén");
        QTest::newRow("anticipo del cliente") << false << "" << "" << QStringLiteral("el anticipo del cliente");
    }
    void nota_de_credito_con_un_paso_fallido()
    {
        QFETCH(bool, inventario);
        QFETCH(QString, evento);
        QFETCH(QString, tabla);
        QFETCH(QString, paso);
        Conexion& c = conexion();
        c.ejecutar("UPDATE empresa SET val_inv = -1");
        c.ejecutar("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'NC'");
        const int fv = guardar_venta_prueba("FV", {linea("A1", 2, 100, "A", 16, d_.almacen)});
        if (inventario)
            crear_disparador_falla(c, "falla_mov", evento, tabla);
        Traspaso& t = traspaso();
        t.documento_tipo = "FV";
        t.documento_numero = QString::number(fv);
        t.nota_credito_devolucion = true;
        t.nota_credito_modo = true;
        contexto_menu().modo_consulta = -1;
        FrmGenNC f;
        f.DTPVence->setDate(f.DTPFecha->date());
        f.cmbtipodoc->setCurrentText("NC");
        salir_de(f.cmbtipodoc);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento NC");
        if (!inventario)
            // the client's file is out of reach once the note is written
            guion().al_mostrarse([] { renombrar("clientes", "clientes_fuera"); });
        guion()
            .responder_pregunta(inventario ? Respuesta::Si : Respuesta::No, "¿Desea descargar los movimientos al almacén?")
            .esperar_mensaje("El documento NC 1 quedó registrado, pero no se completó: " + paso);
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(filas_ventas("SELECT total, tipo_doca FROM encventa WHERE tipo_doc = 'NC' AND numero = 1"), QStringList{"-232|FV"});
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'NC'"), 0);
        QCOMPARE(existencia_articulo_a_fecha("A1", kHoy, d_.almacen), 10.0);
    }

    // The discount note's advance step fails: the note stays, the failure is shown, no success.
    void nota_de_descuento_con_el_anticipo_fallido()
    {
        Conexion& c = conexion();
        c.ejecutar("UPDATE articulos SET descuento = ? WHERE codigo = 'S1'", {int(sesion().dialecto_verdadero)});
        const int fv = guardar_venta_prueba("FV", {linea("A1", 1, 100, "A", 16, d_.almacen)});
        Traspaso& t = traspaso();
        t.documento_tipo = "FV";
        t.documento_numero = QString::number(fv);
        FrmGNCD f;
        f.cmbtipodoc->setCurrentText("NC");
        salir_de(f.cmbtipodoc);
        if (f.txtNrofact->isEnabled()) {
            f.txtNrofact->setText("7");
            f.txtnrocontrol->setText("7");
        }
        f.txtSubtotal->setText("10");
        f.calcular_totales_nota();
        guion()
            .responder_pregunta(Respuesta::Si, "¿Confirma registrar la nota de crédito al documento FV")
            .al_mostrarse([] { renombrar("clientes", "clientes_fuera"); })
            .esperar_mensaje("quedó registrado, pero no se completó: el anticipo del cliente");
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'NC' AND tipo_doca = 'FV'"), 1);
    }

    // A quote saved but not read back: the box says it was saved and could not be shown again;
    // no success message. The stored quote keeps what was saved.
    void cotizacion_guardada_que_no_se_vuelve_a_leer()
    {
        traspaso().cliente_texto_agenda = QStringLiteral("J;301234567;Juan;ACME C.A.;0212;;cli@x.ve;Av. Bolívar;10/03/2025;11/03/2025;0;");
        FrmPptoMM f;
        auto* m = f.GridVentas->model();
        QVERIFY(m->setData(m->index(0, 0), QStringLiteral("A1")));
        f.GridVentas->setCurrentIndex(m->index(0, 0));
        QTest::keyClick(f.GridVentas, Qt::Key_Return);
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!!"));
        f.btnGuardar->trigger();
        guion().verificar();
        const int id = f.txtppto->text().toInt();
        QVERIFY(id > 0);

        cotizacion_ilegible_en_falla();
        f.txtStatus->setText(QStringLiteral("FALLA"));
        guion().esperar_mensaje(QStringLiteral("La cotización %1 quedó guardada, pero no se pudo volver a leer").arg(id));
        f.btnGuardar->trigger();
        guion().verificar();
        QCOMPARE(valor_ventas("SELECT cot_status FROM cot_datos WHERE cot_id = ?", {id}).toString(), QStringLiteral("FALLA"));
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM ren_cotizacion WHERE idcot = ?", {id}), 1);
    }

    // The certificate of an invoice: its row is made the first time and the form opens on it; a
    // row that cannot be written is passed over, and the form opens on no certificate.
    void certificado_de_la_factura()
    {
        registrar_formulario("FrmCertificado", [] {
            auto* d = new QDialog;
            d->setObjectName("FrmCertificado");
            return d;
        });
        const int fv = guardar_venta_prueba("FV", {linea("A1", 1, 100, "A", 16, d_.almacen)});
        DocumentoMostrado d;
        d.tipo = d.tipo_doca = "FV";
        d.numero = QString::number(fv);
        d.cliente_tipo = "J";
        d.cliente_codigo = "301234567";
        d.cliente_nombre = "ACME C.A.";
        d.direccion = "Av. Bolívar";
        d.fecha = kHoy;

        crear_disparador_falla(conexion(), "falla_certificado", "INSERT", "certificado");
        QString sin_fila = QStringLiteral("?");
        guion().responder_modal(
            [&](QDialog&) {
                sin_fila = traspaso().documento_certificado;
                return int(QDialog::Rejected);
            },
            "FrmCertificado");
        abrir_certificado_venta(d);
        guion().verificar();
        QCOMPARE(sin_fila, QString());
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM certificado"), 0);

        conexion().ejecutar("DROP TRIGGER falla_certificado");
        QString visto;
        guion().responder_modal(
            [&](QDialog&) {
                visto = traspaso().documento_certificado;
                return int(QDialog::Accepted);
            },
            "FrmCertificado");
        abrir_certificado_venta(d);
        guion().verificar();
        QVERIFY(!visto.isEmpty());
        QCOMPARE(valor_ventas("SELECT id FROM certificado WHERE tipo_doc = 'FV' AND nro_doc = ?", {fv}).toString(), visto);
    }

    // The stock of a sale and its driver are one unit of work, offered after the save or through
    // "Inventariar": a driver that cannot be stored leaves no movement and is shown; without the
    // failure both are written.
    void inventario_y_chofer_de_la_venta_data()
    {
        QTest::addColumn<bool>("tras_guardar");
        QTest::addColumn<QString>("pregunta");
        QTest::newRow("tras guardar") << true << QStringLiteral("¿Desea Registrar la factura a inventario?");
        QTest::newRow("inventariar") << false << QStringLiteral("¿Confirma descargar a Inventario el Documento FV 1?");
    }
    void inventario_y_chofer_de_la_venta()
    {
        QFETCH(bool, tras_guardar);
        QFETCH(QString, pregunta);
        Conexion& c = conexion();
        c.ejecutar("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FV'");
        c.ejecutar("UPDATE empresa SET val_inv = -1");
        QCOMPARE(guardar_venta_prueba("FV", {linea("A1", 2, 100, "A", 16, d_.almacen)}), 1);
        DocumentoInventarioVenta di;
        di.tipo_doc = di.tipo_doca = "FV";
        di.numero = di.numeroa = "1";
        di.cliente_tipo = "J";
        di.cliente_codigo = "301234567";
        di.fecha = kHoy;
        di.chofer = "V-1/Pedro/Camión/ABC123";
        const auto inventariar = [&] {
            if (tras_guardar)
                ofrecer_inventario_tras_guardar(di);
            else
                cargar_inventario_venta(di);
        };
        const int lineas = contar_ventas("SELECT COUNT(*) FROM det_mov_inv");
        crear_disparador_falla(c, "falla_chofer", "UPDATE", "enc_mov_inv", "NEW.mi_nom_cho = 'Pedro'");
        guion().responder_pregunta(Respuesta::Si, pregunta).esperar_mensaje("falla inyectada");
        inventariar();
        guion().verificar();
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'"), 0);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM det_mov_inv"), lineas);
        QCOMPARE(existencia_articulo_a_fecha("A1", kHoy, d_.almacen), 10.0);

        c.ejecutar("DROP TRIGGER falla_chofer");
        guion().responder_pregunta(Respuesta::Si, pregunta);
        inventariar();
        guion().verificar();
        QCOMPARE(filas_ventas("SELECT mi_ced_cho, mi_nom_cho, mi_veh_cho, mi_pla_cho FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'"),
                 QStringList{"V-1|Pedro|Camión|ABC123"});
        QCOMPARE(existencia_articulo_a_fecha("A1", kHoy, d_.almacen), 8.0);
    }
};

MORVEL_TEST_DB(PruebaExitoTrasExito)

#include "prueba_exito_tras_exito.moc"
