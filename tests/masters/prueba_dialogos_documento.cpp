// Dialogs that write or look up documents and clients for another form: the line details and the
// line presentation, the unit conversions of an article, the quick client entry, the document
// search, the pick list and the folder picker.
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "masters/detalle_renglon.h"
#include "masters/dialogos_simples.h"
#include "masters/frm_v_maq.h"
#include "core/ajustes_empresa.h"
#include "tests/masters/empresa_busqueda.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QTreeView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QStringList filas(const QString& sql, const QVariantList& v = {})
{
    QStringList r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        QStringList c;
        for (int i = 0; i < rs.cantidad_campos(); ++i)
            c << rs.campo(i).toString();
        r << c.join(u'|');
    }
    return r;
}

int contar(const QString& sql, const QVariantList& v = {})
{
    Recordset rs;
    rs.abrir(sql, v);
    return rs.campo(0).toInt();
}

QStringList lista(const QTreeWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = l->topLevelItem(i);
        r << QStringList{it->text(0), it->text(1), it->text(2), it->text(3)}.join(u'|');
    }
    return r;
}

// The user leaves a box for another control of its window (Tab).
void salir(QWidget* caja)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &e);
}

}  // namespace

class PruebaDialogosDocumento : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        guion().reiniciar();
        traspaso() = Traspaso{};
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    // The line details come in through the hand-over values and go back only with "Actualizar": the
    // works as its id (0 for none), numbers that are not numbers as 0.
    void detalle_renglon()
    {
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, tipoiva, tipoart, gruart, precio, venta, inactivo, descuento, "
                   "foto, id) VALUES ('A1', 'TORNILLO', 'A', 'Inventario', '001', 1, 0, 0, 0, '', 1)");
        c.ejecutar("INSERT INTO obras (obr_id, obr_des, obr_obs) VALUES (4, 'EDIFICIO NORTE', ''), (5, 'CASA SUR', '')");
        Traspaso& t = traspaso();
        t.articulo_codigo = "A1";
        t.cuenta_renglon = "1101";
        t.lote_renglon = "L-7";
        t.recordatorio_renglon = 3;
        t.obra_renglon = 5;
        t.comision_porcentaje = 2.5;
        t.dolar_referencia_renglon = "36.5";
        {
            FrmArtDeta f;
            QCOMPARE(f.celda(FrmArtDeta::Descripcion), QStringLiteral("TORNILLO"));
            QCOMPARE(f.celda(FrmArtDeta::Cuenta), QStringLiteral("1101"));
            QCOMPARE(f.celda(FrmArtDeta::Obra), QStringLiteral("CASA SUR"));
            // the works cell offers no works first, then every works by description
            QStringList obras;
            for (int i = 0; i < f.cmbObra->count(); ++i)
                obras << f.cmbObra->itemText(i);
            QCOMPARE(obras, (QStringList{"", "CASA SUR", "EDIFICIO NORTE"}));
            // numbers in the regional form
            QCOMPARE(f.txtComision->text(), QStringLiteral("2,5"));
            QCOMPARE(f.celda(FrmArtDeta::Dolar), QStringLiteral("36,5"));
            f.fijar_celda(FrmArtDeta::Lote, "L-9");
            f.CmdSalir->click();
        }
        QCOMPARE(t.lote_renglon, QStringLiteral("L-7"));
        QCOMPARE(t.obra_renglon, QVariant(5));
        {
            FrmArtDeta f;
            f.fijar_celda(FrmArtDeta::Lote, "L-9");
            f.fijar_celda(FrmArtDeta::Recordatorio, "10");
            f.fijar_celda(FrmArtDeta::Obra, "EDIFICIO NORTE");
            f.txtComision->setText("abc");
            f.cmdAdd->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(t.lote_renglon, QStringLiteral("L-9"));
        QCOMPARE(t.recordatorio_renglon, 10);
        QCOMPARE(t.obra_renglon.toInt(), 4);
        QCOMPARE(t.comision_porcentaje.toDouble(), 0.0);
        QCOMPARE(a_numero(t.dolar_referencia_renglon), 36.5);  // read back whole
        QCOMPARE(t.cuenta_renglon, QStringLiteral("1101"));
        {
            FrmArtDeta f;
            f.fijar_celda(FrmArtDeta::Obra, "");
            f.cmdAdd->click();
        }
        QCOMPARE(t.obra_renglon.toInt(), 0);

        // Leaving the worker box names the worker and puts the worker's own commission in, each
        // time the user leaves it, also unchanged; a code that is no number names no one.
        c.ejecutar("INSERT INTO trabajador (id_trabajador, nombre, apellido, comision) VALUES (9, 'LUIS', 'MORA', 4)");
        {
            FrmArtDeta f;
            f.txtCodigo->setText("9");
            salir(f.txtCodigo);
            QCOMPARE(f.txtNombre->text(), QStringLiteral("LUIS MORA"));
            QCOMPARE(a_numero(f.txtComision->text()), 4.0);
            f.txtComision->setText("7");
            salir(f.txtCodigo);
            QCOMPARE(a_numero(f.txtComision->text()), 4.0);
            f.txtCodigo->setText("LUIS");
            salir(f.txtCodigo);
            QCOMPARE(f.txtNombre->text(), QString());
        }
    }

    // Enter in the account cell searches the text typed there, also while the cell is being
    // edited; the search's code takes the cell, a search left without one gives back the account
    // handed in.
    void detalle_renglon_cuenta_tecleada()
    {
        traspaso().cuenta_renglon = "1101";
        FrmArtDeta f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.fpAvanzado->setCurrentCell(FrmArtDeta::Cuenta, 1);
        const auto buscar = [&](const QString& tecleado, const QString& elegido) {
            f.fpAvanzado->editItem(f.fpAvanzado->item(FrmArtDeta::Cuenta, 1));
            auto* editor = qobject_cast<QLineEdit*>(f.fpAvanzado->indexWidget(f.fpAvanzado->currentIndex()));
            QVERIFY(editor);
            editor->setText(tecleado);
            QString buscado;
            guion().responder_modal(
                [&](QDialog&) {
                    buscado = traspaso().busqueda_texto;
                    traspaso().busqueda_codigo = elegido;
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"));
            QTest::keyClick(editor, Qt::Key_Return);
            guion().verificar();
            QCOMPARE(buscado, tecleado);
            QCoreApplication::processEvents();  // the editor's own hand-over, after the key, brings nothing back
        };
        buscar(QStringLiteral("caja"), QStringLiteral("1.1.01"));
        QCOMPARE(f.celda(FrmArtDeta::Cuenta), QStringLiteral("1.1.01"));
        buscar(QStringLiteral("banco"), QString());
        QCOMPARE(f.celda(FrmArtDeta::Cuenta), QStringLiteral("1101"));
    }

    // The works lookups say their own failure and give an empty answer: the opening goes on and
    // shows the real quantity and the reference dollar, which "Actualizar" hands back.
    void detalle_renglon_obras_fallidas()
    {
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO obras (obr_id, obr_des, obr_obs) VALUES (5, 'CASA SUR', '')");
        crear_lectura_fallida(c, QStringLiteral("obras"), QStringLiteral("1 = 1"));
        Traspaso& t = traspaso();
        t.obra_renglon = 5;
        t.cantidad_real_renglon = "12";
        t.dolar_referencia_renglon = "36.5";
        guion().esperar_mensaje().esperar_mensaje();
        FrmArtDeta f;
        guion().verificar();
        QCOMPARE(f.celda(FrmArtDeta::Obra), QString());
        QCOMPARE(f.celda(FrmArtDeta::CantidadReal), QStringLiteral("12"));
        QCOMPARE(f.celda(FrmArtDeta::Dolar), QStringLiteral("36,5"));
        f.cmdAdd->click();
        QCOMPARE(t.cantidad_real_renglon, QStringLiteral("12"));
        QCOMPARE(a_numero(t.dolar_referencia_renglon), 36.5);
        QCOMPARE(t.obra_renglon.toInt(), 0);
    }

    // The presentation goes back as its id: 0 for a name that is no presentation, empty for none.
    void presentacion_renglon_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QVariant>("devuelto");
        QTest::newRow("conocida") << "BULTO" << QVariant(32);
        QTest::newRow("desconocida") << "SACO" << QVariant(0);
        QTest::newRow("vacía") << "" << QVariant(QString());
    }
    void presentacion_renglon()
    {
        QFETCH(QString, nombre);
        QFETCH(QVariant, devuelto);
        conexion().ejecutar("INSERT INTO presentacion (pre_id, pre_des, pre_can) VALUES (31, 'CAJA', 12), (32, 'BULTO', 24)");
        Traspaso& t = traspaso();
        t.presentacion_renglon = 31;
        t.cantidad_presentacion_renglon = 2;
        FrmPresen f;
        QCOMPARE(f.celda(FrmPresen::Presentacion), QStringLiteral("CAJA"));
        f.fijar_celda(FrmPresen::Presentacion, nombre);
        f.fijar_celda(FrmPresen::Cantidad, "3");
        f.fijar_celda(FrmPresen::Requisicion, "R-1");
        f.cmdAdd->click();
        QCOMPARE(t.presentacion_renglon.toString(), devuelto.toString());
        QCOMPARE(t.cantidad_presentacion_renglon, 3.0);
        QCOMPARE(t.requisicion_renglon, QStringLiteral("R-1"));
    }

    // The grid shows the stored conversion of the article's unit; the save keeps only rows with a
    // factor and an operation, under the article's present unit, and drops those of an earlier unit.
    void conversiones()
    {
        Conexion& c = conexion();
        c.ejecutar("DELETE FROM unidad");
        c.ejecutar("INSERT INTO unidad (uni_id, uni_des, uni_can) VALUES (1, 'UNIDAD', 1), (2, 'CAJA', 12), "
                   "(3, 'BULTO', 24), (4, 'DOCENA', 12)");
        c.ejecutar("INSERT INTO conversion (cod_art, cod_uni, cod_adi, monto, operacion) VALUES "
                   "('A1', 1, 2, 12, 'Multiplica'), ('A1', 9, 3, 5, 'Divide'), ('A1', 1, 4, 0.5, 'Divide')");
        traspaso().articulo_codigo = "A1";
        traspaso().unidad_articulo = 1;
        FrmConversion f;
        QCOMPARE(f.fpReporte->rowCount(), 4);  // titles and three units other than the article's own
        QVERIFY(f.fila_unidad(1) < 0);
        const int caja = f.fila_unidad(2), bulto = f.fila_unidad(3), docena = f.fila_unidad(4);
        auto operacion = [&](int fila) { return qobject_cast<QComboBox*>(f.fpReporte->cellWidget(fila, 2))->currentText(); };
        QCOMPARE(f.fpReporte->item(caja, 1)->text(), QStringLiteral("12"));
        QCOMPARE(operacion(caja), QStringLiteral("Multiplica"));
        QCOMPARE(f.fpReporte->item(bulto, 1)->text(), QStringLiteral("0"));  // stored under another unit
        QCOMPARE(operacion(bulto), QString());
        QCOMPARE(f.fpReporte->item(docena, 1)->text(), QStringLiteral("0,5"));  // in the regional form

        // saved untouched, the fractional factor reads back whole
        guion().esperar_mensaje("Proceso Completado con Éxito!!");
        f.cmdGuardar->click();
        QCOMPARE(contar("SELECT COUNT(*) FROM conversion WHERE cod_adi = 4 AND monto = 0.5"), 1);

        f.fijar_conversion(caja, "24", "Divide");
        f.fijar_conversion(bulto, "6", "");          // a factor without an operation
        f.fijar_conversion(docena, "0", "Multiplica");  // an operation with factor 0
        guion().esperar_mensaje("Proceso Completado con Éxito!!");
        f.cmdGuardar->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(filas("SELECT cod_art, cod_uni, cod_adi, monto, operacion FROM conversion"),
                 QStringList{"A1|1|2|24|Divide"});
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?",
                        {"Actualizó los datos de conversión del artículo A1%"}),
                 2);  // one per save
    }

    // Each required field in turn is named; the phones may stay empty.
    void cliente_rapido_campos_requeridos_data()
    {
        QTest::addColumn<int>("vacio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("tipo") << 0 << "Debe especificar tipo de cliente(V,E,J,G) ";
        QTest::newRow("código") << 1 << "Debe especificar código del cliente ";
        QTest::newRow("nombre") << 2 << "Debe especificar el nombre del cliente";
        QTest::newRow("dirección") << 3 << "Debe especificar dirección del cliente ";
    }
    void cliente_rapido_campos_requeridos()
    {
        QFETCH(int, vacio);
        QFETCH(QString, mensaje);
        FrmCliVtas f;
        if (vacio != 0)
            f.cmbtipo->setCurrentIndex(0);
        f.txtcodigo->setText(vacio == 1 ? QString() : QStringLiteral("123"));
        f.txtNombre->setText(vacio == 2 ? QString() : QStringLiteral("ANA PEREZ"));
        f.txtDir->setText(vacio == 3 ? QString() : QStringLiteral("CALLE 1"));
        guion().esperar_mensaje(mensaje);
        f.cmdAceptar->click();
        guion().verificar();
        QVERIFY(f.result() != int(QDialog::Accepted));
        QCOMPARE(contar("SELECT COUNT(*) FROM clientes WHERE codigo = '123'"), 0);
        QVERIFY(traspaso().documento_cliente.isEmpty());
    }

    // A new client is stored and handed back; the same code under the same letter is refused by the
    // key, leaving the opener's values alone; under another letter it makes a second client.
    void cliente_rapido_registro()
    {
        {
            FrmCliVtas f;
            f.cmbtipo->setCurrentText("V");
            f.txtcodigo->setText("12345678");
            f.txtNombre->setText("ANA PEREZ");
            f.txtDir->setText("CALLE 1");
            f.msktel1->setText("0212-5551234");
            f.cmdAceptar->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(filas("SELECT tipo, codigo, nombre, razonsocial, direccion, tel1, tel2, nro_casa, id_iva FROM clientes "
                       "WHERE codigo = '12345678'"),
                 QStringList{"V|12345678|ANA PEREZ|ANA PEREZ|CALLE 1|0212-5551234||0|0"});
        QCOMPARE(traspaso().documento_tipo_pago, QStringLiteral("V"));
        QCOMPARE(traspaso().documento_cliente, QStringLiteral("12345678"));
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?",
                        {"Registró Clientes Ventas 12345678 ANA PEREZ"}),
                 1);

        traspaso().documento_tipo_pago.clear();
        traspaso().documento_cliente.clear();
        {
            // Leaving the code box brings the stored client's data; "Aceptar" then fails on the key.
            FrmCliVtas f;
            f.txtcodigo->setText("12345678");
            salir(f.txtcodigo);
            QCOMPARE(f.cmbtipo->currentText(), QStringLiteral("V"));
            QCOMPARE(f.txtNombre->text(), QStringLiteral("ANA PEREZ"));
            QCOMPARE(f.txtDir->text(), QStringLiteral("CALLE 1"));
            // leaving the code box again, unchanged, reads the client again
            f.txtNombre->setText("OTRO NOMBRE");
            salir(f.txtcodigo);
            QCOMPARE(f.txtNombre->text(), QStringLiteral("ANA PEREZ"));
            f.txtNombre->setText("OTRO NOMBRE");
            guion().esperar_mensaje();
            f.cmdAceptar->click();
            guion().verificar();
            QVERIFY(f.result() != int(QDialog::Accepted));
            QVERIFY(traspaso().documento_cliente.isEmpty());

            f.cmbtipo->setCurrentText("E");
            f.cmdAceptar->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(filas("SELECT tipo, nombre FROM clientes WHERE codigo = '12345678' ORDER BY tipo"),
                 (QStringList{"E|OTRO NOMBRE", "V|ANA PEREZ"}));
        QCOMPARE(traspaso().documento_tipo_pago, QStringLiteral("E"));
    }

    // Sales by number find every number holding the text, annulled ones marked; purchases by
    // supplier name. The chosen row goes back in the three document values.
    void busqueda_documentos()
    {
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO clientes (tipo, codigo, codcli, nombre, razonsocial) VALUES "
                   "('V', '1', 'C1', 'ANA', 'ANA PEREZ'), ('J', '2', 'C2', 'ACME', 'ACME CA')");
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, status) VALUES "
                   "('FV', '12', 'V', '1', '2024-01-02', '2024-01-02', 'PROCESADO'), "
                   "('FV', '112', 'J', '2', '2024-01-03', '2024-01-03', 'ANULADO'), "
                   "('NE', '1200', 'V', '1', '2024-01-04', '2024-01-04', 'PROCESADO'), "
                   "('FV', '13', 'V', '1', '2024-01-05', '2024-01-05', 'PROCESADO')");
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '1', 'DISTRIBUIDORA UNO'), "
                   "('P2', 'J', '2', 'FERRETERIA')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, status) VALUES ('FC', '7', 'P1', 'PROCESADO'), "
                   "('FC', '8', 'P2', 'PROCESADO')");

        traspaso().movimiento_es_entrada = 0;
        FrmBuscar f;
        f.cmbBuscar->setCurrentIndex(1);
        f.txtBuscar->setText("12");
        f.buscar();
        QCOMPARE(lista(f.Lista), (QStringList{"FV|12|ANA PEREZ|V 1", "FV|112|ACME CA|J 2", "NE|1200|ANA PEREZ|V 1"}));
        QCOMPARE(f.Lista->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 1);
        QCOMPARE(f.Lista->topLevelItem(1)->data(0, Qt::UserRole).toInt(), 4);  // annulled: listed, marked

        f.Lista->setCurrentItem(f.Lista->topLevelItem(2));
        f.cmdAceptar->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("NE"));
        QCOMPARE(traspaso().documento_numero, QStringLiteral("1200"));
        QCOMPARE(traspaso().documento_proveedor, QStringLiteral("V 1"));

        traspaso().movimiento_es_entrada = 1;
        traspaso().documento_tipo.clear();
        FrmBuscar p;
        p.cmbBuscar->setCurrentIndex(2);
        p.txtBuscar->clear();
        p.buscar();
        QCOMPARE(p.Lista->topLevelItemCount(), 2);
        p.txtBuscar->setText("uno");
        p.buscar();
        QCOMPARE(lista(p.Lista), QStringList{"FC|7|DISTRIBUIDORA UNO|P1"});
        p.txtBuscar->setText("nadie");
        p.buscar();
        QCOMPARE(p.Lista->topLevelItemCount(), 0);
        p.cmdAceptar->click();  // nothing listed: nothing returned, the dialog stays
        QVERIFY(traspaso().documento_tipo.isEmpty());
        QVERIFY(p.result() != int(QDialog::Accepted));
        // a double-click on the empty list closes the dialog, returning nothing
        p.show();
        QTest::mouseDClick(p.Lista->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(traspaso().documento_tipo.isEmpty());
        QCOMPARE(p.result(), int(QDialog::Accepted));
        QVERIFY(!p.isVisible());
    }
    // The folder picker returns the open folder without a trailing separator (a highlighted folder
    // is not the open one); "Cancelar" empties the path.
    void carpeta()
    {
        const QString base = QDir(carpeta_temporal()).filePath("carpetas");
        QVERIFY(QDir().mkpath(base + "/sub"));
        traspaso().ruta_archivo = base + "/";
        {
            FrmDirectorio f;
            QCOMPARE(QDir(f.carpeta_abierta()), QDir(base));
            const auto* modelo = qobject_cast<const QFileSystemModel*>(f.Dir1->model());
            QVERIFY(modelo);
            f.Dir1->setCurrentIndex(modelo->index(base + "/sub"));
            QVERIFY(f.Dir1->currentIndex().isValid());
            f.cmdAceptar->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(traspaso().ruta_archivo, base);
        {
            FrmDirectorio f;
            f.abrir_carpeta(base + "/sub");
            f.cmdAceptar->click();
        }
        QCOMPARE(traspaso().ruta_archivo, base + "/sub");
        QCOMPARE(carpeta_sin_separador("/"), QStringLiteral("/"));
        {
            FrmDirectorio f;
            f.cmdCancelar->click();
        }
        QVERIFY(traspaso().ruta_archivo.isEmpty());
    }

    // The pick list by mode: what it lists, the entry it opens on and what "Aceptar" hands back
    // (an index in the fixed-list modes, Null for "(Seleccione)", otherwise the entry's key).
    void lista_seleccion_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QVariant>("actual");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("entradas");
        QTest::addColumn<QString>("abierta");
        QTest::addColumn<int>("elegir");  // entry chosen before "Aceptar"; -1 keeps the one shown
        QTest::addColumn<QVariant>("devuelto");
        const QString sel = QStringLiteral("(Seleccione)");
        QTest::newRow("máquinas") << -1 << QVariant(2) << "Maquinarias" << QStringList{sel, "M1 PRENSA", "M2 TORNO"}
                                  << "M2 TORNO" << 1 << QVariant(QStringLiteral("1"));
        QTest::newRow("ninguna máquina") << -1 << QVariant(2) << "Maquinarias" << QStringList{sel, "M1 PRENSA", "M2 TORNO"}
                                         << "M2 TORNO" << 0 << QVariant();
        QTest::newRow("lista de precios") << 7 << QVariant(2) << "Lista de Precios"
                                          << QStringList{"Precio 1", "Precio 2", "Precio 3", "Precio 4"} << "Precio 3" << -1
                                          << QVariant(2);
        QTest::newRow("tipo de costo") << 13 << QVariant() << "Maquinarias"
                                       << QStringList{"(Seleccione Tipo)", "Materia Prima", "Mano de Obra", "Carga Fabril",
                                                      "Gastos Operativos"}
                                       << "(Seleccione Tipo)" << -1 << QVariant(0);
        QTest::newRow("vendedores activos") << 11 << QVariant(6) << "Vendedores" << QStringList{sel, "ANA PAZ", "LUIS RIOS", "RUTH VAL"}
                                            << "LUIS RIOS" << -1 << QVariant(QStringLiteral("6"));
        QTest::newRow("vendedores y liquidados") << 16 << QVariant() << "Vendedores"
                                                 << QStringList{sel, "ANA PAZ", "LUIS RIOS", "EVA SOL", "RUTH VAL"} << sel << 3
                                                 << QVariant(QStringLiteral("7"));
        QTest::newRow("ubicaciones del almacén") << 14 << QVariant(22) << "Ubicaciones" << QStringList{sel, "B 2 1 ESTANTE B"}
                                                 << "B 2 1 ESTANTE B" << -1 << QVariant(QStringLiteral("22"));
        QTest::newRow("modo sin lista") << 99 << QVariant(5) << "Maquinarias" << QStringList{} << QString() << -1
                                        << QVariant(QString());
    }
    void lista_seleccion()
    {
        QFETCH(int, modo);
        QFETCH(QVariant, actual);
        QFETCH(QString, titulo);
        QFETCH(QStringList, entradas);
        QFETCH(QString, abierta);
        QFETCH(int, elegir);
        QFETCH(QVariant, devuelto);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO maquinaria (maq_id, maq_cod, maq_des, maq_car) VALUES (1, 'M1', 'PRENSA', ''), (2, 'M2', 'TORNO', '')");
        c.ejecutar("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor, chofer, cond_laboral, instalador, "
                   "cobrador, zurdo, foto) VALUES (5, 'ANA', 'PAZ', -1, 0, 'Activo', 0, 0, 0, ''), "
                   "(6, 'LUIS', 'RIOS', -1, 0, 'Activo', 0, 0, 0, ''), (7, 'EVA', 'SOL', -1, 0, 'Liquidado', 0, 0, 0, ''), "
                   "(8, 'JOSE', 'MAR', 0, -1, 'Activo', 0, 0, 0, ''), (9, 'RUTH', 'VAL', -1, 0, NULL, 0, 0, 0, '')");
        c.ejecutar("INSERT INTO alm_art (id_alm, desc_alm, campus) VALUES (901, 'NORTE', 0), (902, 'SUR', 0)");
        c.ejecutar("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, produccion, "
                   "id_almacen) VALUES (21, 'A', '1', '1', 'ESTANTE A', -1, -1, 0, 901), "
                   "(22, 'B', '2', '1', 'ESTANTE B', -1, -1, 0, 902)");
        const int almacen = empresa().empresa_alm_art;
        empresa().empresa_alm_art = 902;
        traspaso().lista_seleccion_modo = modo;
        traspaso().valor_seleccionado = actual;
        FrmvMaq f;
        empresa().empresa_alm_art = almacen;
        QCOMPARE(f.windowTitle(), titulo);
        QStringList vistas;
        for (int i = 0; i < f.cmbMaquina->count(); ++i)
            vistas << f.cmbMaquina->itemText(i).trimmed();
        QCOMPARE(vistas, entradas);
        QCOMPARE(f.cmbMaquina->currentText().trimmed(), abierta);
        if (elegir >= 0)
            f.cmbMaquina->setCurrentIndex(elegir);
        f.cmdAdd->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(traspaso().valor_seleccionado, devuelto);
    }

    // "Salir" leaves the opener's value alone.
    void lista_seleccion_salir()
    {
        traspaso().lista_seleccion_modo = 7;
        traspaso().valor_seleccionado = 1;
        FrmvMaq f;
        f.cmbMaquina->setCurrentIndex(3);
        f.cmdSalir->click();
        QCOMPARE(traspaso().valor_seleccionado, QVariant(1));
    }
};

MORVEL_TEST_DB(PruebaDialogosDocumento)
#include "prueba_dialogos_documento.moc"
