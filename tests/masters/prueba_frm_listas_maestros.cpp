// The master list windows' wiring: opened with only "(Nuevo)", filled by F5 and Enter, filtered,
// the histories of the chosen row by their buttons, the record or document of a row opened through
// the form registry with its hand-over values and audit row, and the price file written and offered.
#include "core/contexto_menu.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "inventory/frm_mov_inv.h"
#include "masters/frm_art.h"
#include "masters/frm_det_art.h"
#include "masters/frm_det_clientes.h"
#include "masters/frm_det_prov.h"
#include "masters/historial_socios.h"
#include "masters/registro_maestros.h"
#include "sales/registro_ventas.h"
#include "tests/masters/datos_listas.h"
#include "tests/masters/empresa_busqueda.h"
#include "tests/support/vistas_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The document forms of other modules, as dialogs that only show up.
void registrar_documento_prueba(const QString& nombre) {
    registrar_formulario(nombre, [nombre] {
        auto* d = new QDialog;
        d->setObjectName(nombre);
        return d;
    });
}

// Releases the forms closed after a modal, as the event loop does between two double-clicks.
void liberar_cerrados() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void doble_clic(VistaHoja* v, int fila, int columna = 1) {
    v->modelo()->actualizar();
    emit v->doubleClicked(v->model()->index(fila - 1, columna - 1));
    liberar_cerrados();
}

QString texto_de(QDialog& d, const char* control) {
    auto* e = d.findChild<QLineEdit*>(QString::fromUtf8(control));
    return e ? e->text() : QStringLiteral("<sin %1>").arg(QString::fromUtf8(control));
}

int auditorias(const QString& accion) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ? AND ta_modulo = ''"), {accion});
    return rs.campo(0).toInt();
}

}  // namespace

class PruebaFrmListasMaestros : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        usar_empresa_iniciada();
        registrar_formularios_maestros();
        registrar_formularios_ventas();
        for (const char* n : {"FrmCompras", "FrmVtasD", "FrmPptoMM"}) registrar_documento_prueba(QString::fromUtf8(n));
    }
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        d_ = preparar_datos_listas();
        contexto_menu().refrescar_al_volver = true;
        lanzador_prueba().iniciados.clear();
    }
    void cleanup() {
        guion().verificar();
        liberar_cerrados();
        empresa_.reset();
        fijar_reloj(std::nullopt);
    }

    // F5 in the lines of a stock movement opens the article record as the single-article editor,
    // even after a list form was opened from the home page.
    void f5_del_movimiento_abre_la_ficha_de_un_articulo() {
        Traspaso& t = traspaso();
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = 0;
        t.almacen_actual = d_.almacen2;
        auto* f = new FrmMovInv;
        f->show();
        int lista_visible = -1;
        guion().responder_modal(
            [&](QDialog& d) {
                auto* b = d.findChild<QPushButton*>(QStringLiteral("cmdAdd"));
                lista_visible = b ? int(!b->isHidden()) : 2;
                return int(QDialog::Rejected);
            },
            "FrmArt");
        f->GridInventario->setFocus();
        QTest::keyClick(f->GridInventario, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(lista_visible, 0);
        QVERIFY(!contexto_menu().refrescar_al_volver);
        delete f;
        liberar_cerrados();
    }

    // A sales document of the article's history opens in the sales form as the saved document,
    // whatever an earlier opener left in the hand-over values (a pre-invoice, another class).
    void historial_del_articulo_abre_la_venta_guardada() {
        Traspaso& t = traspaso();
        t.reporte_origen = true;
        t.reporte_desde_grid = false;
        t.reporte_modo = 1;
        t.documento_mov = QStringLiteral("NE");
        t.articulo_codigo.clear();
        FrmArt f;
        f.txtCodigo->setText(QStringLiteral("A1"));
        f.consultar_ventas();
        f.fpReporte2->modelo()->actualizar();
        int fila = 0;
        for (int r = 0; r < f.fpReporte2->model()->rowCount() && !fila; ++r)
            if (f.fpReporte2->model()->index(r, 1).data().toString() == QLatin1String("FV 1")) fila = r + 1;
        QVERIFY(fila > 0);
        QString abierto;
        guion().responder_modal(
            [&](QDialog& d) {
                abierto = QStringList{d.objectName(), texto_de(d, "txtNrofact"), traspaso().documento_mov,
                                      traspaso().reporte_desde_grid ? "grid" : "", traspaso().reporte_origen ? "origen" : ""}
                              .join('|');
                return int(QDialog::Rejected);
            },
            "FrmVentas");
        doble_clic(f.fpReporte2, fila);
        guion().verificar();
        QCOMPARE(abierto, QStringLiteral("FrmVentas|1|FI|grid|"));
        QCOMPARE(traspaso().reporte_modo, 0);
    }

    // A saved filter the list does not hold is reported when the window opens; the list keeps its
    // first item and the opening goes on.
    void filtro_guardado_fuera_de_la_lista_data() {
        QTest::addColumn<QVariant>("guardado");
        QTest::newRow("3") << QVariant(3);
        QTest::newRow("-1") << QVariant(-1);
        QTest::newRow("texto") << QVariant(QStringLiteral("todos"));
    }
    void filtro_guardado_fuera_de_la_lista() {
        QFETCH(QVariant, guardado);
        guardar_ajuste("Corvina", "RegDsn", "filtro", guardado);
        guion().esperar_mensaje(QStringLiteral("Valor de propiedad no válido"));
        FrmDetArt f;
        guion().verificar();
        QCOMPARE(f.cmbFiltrar->currentIndex(), 0);
        QCOMPARE(f.cmbClas2->count(), 2);
        QCOMPARE(f.txtRuta->text(), carpeta_datos());
    }

    void lista_de_articulos() {
        guardar_ajuste("Corvina", "RegDsn", "filtro", 1);
        empresa().empresa_alm_art = d_.almacen2;
        FrmDetArt f;
        QCOMPARE(f.hoja().filas(), 2);
        QCOMPARE(f.hoja().texto(1, 2), QStringLiteral("(Nuevo)"));
        QCOMPARE(f.cmbFiltrar->currentIndex(), 1);
        QCOMPARE(f.cmbAlm->currentText().trimmed().left(12), QStringLiteral("Depósito Sur"));
        QCOMPARE(f.cmbClas2->count(), 2);
        QCOMPARE(f.txtRuta->text(), carpeta_datos());

        // Enter in the search box: active articles containing the text, stock of the chosen warehouse.
        f.txtDescrip->setText("Torn");
        QTest::keyClick(f.txtDescrip, Qt::Key_Return);
        QCOMPARE(columna_hoja(f.hoja(), 1, 3), QStringList{"A1"});
        QCOMPARE(f.hoja().numero(7, 3), 3.0);
        // F5 with "(Todos)" in the warehouse: the stock of every warehouse, and no current warehouse.
        f.cmbAlm->setCurrentIndex(0);
        f.txtDescrip->clear();
        f.cmbFiltrar->setCurrentIndex(0);
        QTest::keyClick(&f, Qt::Key_F5);
        QCOMPARE(columna_hoja(f.hoja(), 1, 3), (QStringList{"A1", "A2", "A3", "A4Ñ"}));
        QCOMPARE(f.hoja().numero(7, 3), 8.0);
        QCOMPARE(empresa().empresa_alm_art, 0);
        QCOMPARE(leer_ajuste("Corvina", "RegDsn", "filtro").toInt(), 0);
        f.chkCuentas->click();  // refreshes at once
        QCOMPARE(f.hoja().columnas(), 10);

        // "(Nuevo)" opens a blank article record, a row that article.
        QString cargado = QStringLiteral("sin abrir");
        guion().responder_modal(
            [&](QDialog& d) {
                cargado = texto_de(d, "txtCodigo");
                return int(QDialog::Rejected);
            },
            "FrmArt");
        doble_clic(f.fpReporte, 2);
        guion().verificar();
        QCOMPARE(cargado, QString());
        QCOMPARE(traspaso().auditoria_accion, QStringLiteral("Nuevo"));
        QVERIFY(!contexto_menu().refrescar_al_volver);
        QCOMPARE(auditorias("Nuevo Artículos (Nuevo)"), 1);
        // (A1's VAT letter "G" is none of the record's letters: its load stops there, with the warning)
        guion().esperar_mensaje(QStringLiteral("Valor de propiedad no válido"));
        guion().responder_modal(
            [&](QDialog& d) {
                cargado = texto_de(d, "txtCodigo");
                return int(QDialog::Rejected);
            },
            "FrmArt");
        doble_clic(f.fpReporte, 3, 2);
        guion().verificar();
        QCOMPARE(cargado, QStringLiteral("A1"));
        QCOMPARE(traspaso().articulo_codigo, QStringLiteral("A1"));
        QCOMPARE(auditorias("Seleccionó Artículos A1"), 1);
        doble_clic(f.fpReporte, 1);  // the heads: nothing

        // The price file: the folder chosen in the program's folder dialog (which opens on the
        // folder typed) and kept, the file written and offered.
        const QString carpeta = carpeta_temporal() + "/csv";
        QDir().mkpath(carpeta);
        const auto boton = [](const char* nombre) {
            return [nombre](QDialog& d) {
                d.findChild<QPushButton*>(QLatin1String(nombre))->click();
                return d.result();
            };
        };
        f.txtRuta->setText(carpeta);
        guion().responder_modal(boton("cmdAceptar"), QStringLiteral("FrmDirectorio"));
        f.cmddir->click();
        guion().verificar();
        QCOMPARE(QDir::fromNativeSeparators(f.txtRuta->text()), QFileInfo(carpeta).absoluteFilePath());
        QCOMPARE(leer_ajuste("Corvina", "RegDsn", "RutaIslr").toString(), f.txtRuta->text());
        QCOMPARE(auditorias("Entró Directorio"), 1);
        f.txtRuta->setText(carpeta);
        guion().responder_modal(boton("cmdCancelar"), QStringLiteral("FrmDirectorio"));  // cancelled: the folder stays
        f.cmddir->click();
        guion().verificar();
        QCOMPARE(f.txtRuta->text(), carpeta);
        QCOMPARE(leer_ajuste("Corvina", "RegDsn", "RutaIslr").toString(), carpeta);
        guion().responder_pregunta(Respuesta::Si, "Se genero el documento " + carpeta + "/articulos.csv");
        f.cmdXmlRet->click();
        guion().verificar();
        QVERIFY(QFile::exists(carpeta + "/articulos.csv"));
        QCOMPARE(lanzador_prueba().iniciados, QStringList{carpeta + "/articulos.csv"});
        f.txtRuta->setText(carpeta + "/no/existe");
        guion().esperar_mensaje("articulos.csv");
        f.cmdXmlRet->click();

        empresa().empresa_factor = 1;
        f.mostrar_dolar();
        QCOMPARE(f.lblDolar->text(), QStringLiteral("Último precio del dólar 40,00"));
    }

    // Inside the main window's area the dollar label follows the rate each time the list's window
    // becomes the active one again among the others.
    void lista_de_articulos_entre_ventanas() {
        empresa().empresa_factor = 1;
        QMainWindow principal;
        auto* area = new QMdiArea;
        principal.setCentralWidget(area);
        auto* f = new FrmDetArt;
        QMdiSubWindow* lista = area->addSubWindow(f);
        QMdiSubWindow* otra = area->addSubWindow(new QWidget);
        principal.show();
        QApplication::setActiveWindow(&principal);
        area->setActiveSubWindow(lista);
        QCOMPARE(f->lblDolar->text(), QStringLiteral("Último precio del dólar 40,00"));
        conexion().ejecutar(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('$', '2025-03-31', 45)"));
        area->setActiveSubWindow(otra);
        QCOMPARE(f->lblDolar->text(), QStringLiteral("Último precio del dólar 40,00"));
        area->setActiveSubWindow(lista);
        QCOMPARE(f->lblDolar->text(), QStringLiteral("Último precio del dólar 45,00"));

        // the main window given back by one of its boxes is no activation; by another window it is
        conexion().ejecutar(QStringLiteral("UPDATE iva SET valor = 50 WHERE Tipoiva = '$' AND valor = 45"));
        for (const bool propia : {true, false}) {
            {
                QMessageBox caja(&principal);
                QDialog otra;
                QVERIFY(activar_ventana(propia ? static_cast<QDialog&>(caja) : otra));
                (propia ? static_cast<QDialog&>(caja) : otra).close();
            }
            QVERIFY(activar_ventana(principal));
            QCOMPARE(f->lblDolar->text(), QStringLiteral("Último precio del dólar %1,00").arg(propia ? 45 : 50));
        }
    }

    void lista_de_proveedores() {
        FrmDetProv f;
        QCOMPARE(f.lista().filas(), 2);
        QCOMPARE(f.cmbSerie->itemText(0), QStringLiteral("(Todos)"));
        QVERIFY(f.cmbSerie->findText("FC") > 0 && f.cmbSerie->findText("FV") < 0);
        QCOMPARE(f.cmbClas->count(), 2);
        QVERIFY(!f.chkDTPFecha->isChecked());
        QTest::keyClick(&f, Qt::Key_F5);
        QCOMPARE(columna_hoja(f.lista(), 1, 2), (QStringList{"(Nuevo)", "P001", "P002"}));

        // The histories of the active row.
        f.seleccionar_fila(3);
        f.cmdVer->click();
        QCOMPARE(columna_hoja(f.documentos(), 2, 2), (QStringList{"DC 5", "FC 101", "FC 100"}));
        f.cmdPagos->click();
        QCOMPARE(f.pagos().filas(), 3);
        f.chkDTPFecha->setChecked(true);
        f.DTPFecha->setDate(QDate(2025, 1, 31));
        f.cmdPagos->click();
        QCOMPARE(f.pagos().filas(), 2);
        f.cmdArt->click();
        QCOMPARE(f.hoja().texto(1, 4), QStringLiteral("Información General Distribuidora Lara"));
        QCOMPARE(f.hoja().filas(), 14);

        // A document opens in the purchase form with its key and the supplier of the list.
        QString abierto;
        guion().responder_modal(
            [&](QDialog&) {
                const Traspaso& t = traspaso();
                abierto = QStringList{t.documento_tipo, t.documento_numero, t.documento_proveedor, t.documento_mov,
                                      QString::number(t.renglones_documento.size())}
                              .join('|');
                return int(QDialog::Rejected);
            },
            "FrmCompras");
        doble_clic(f.fpFactura, 4);
        guion().verificar();
        QCOMPARE(abierto, QStringLiteral("FC|100|P001|FI|1"));
        QCOMPARE(auditorias("Visualizó Proveedores FC 100"), 1);

        // A click in the list empties the three histories.
        emit f.fpLista->clicked(f.fpLista->model()->index(2, 0));
        QCOMPARE(f.documentos().filas(), 1);
        QCOMPARE(f.pagos().filas(), 1);
        QCOMPARE(f.hoja().filas(), 0);

        // The supplier record: loaded by codprov; the supplier hand-over emptied when it closes.
        QString cargado;
        guion().responder_modal(
            [&](QDialog& d) {
                cargado = texto_de(d, "txtProv") + '|' + traspaso().documento_proveedor;
                return int(QDialog::Rejected);
            },
            "FrmPro");
        doble_clic(f.fpLista, 3);
        guion().verificar();
        QCOMPARE(cargado, QStringLiteral("P001|P001"));
        QVERIFY(traspaso().documento_proveedor.isEmpty());
        QCOMPARE(traspaso().busqueda_valor2 + traspaso().busqueda_codigo, QStringLiteral("J301"));
        QCOMPARE(auditorias("Seleccionó Proveedores 301"), 1);
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, "FrmPro");
        doble_clic(f.fpLista, 2);
        guion().verificar();
        QCOMPARE(auditorias("Nuevo Proveedores (Nuevo)"), 1);
        QVERIFY(traspaso().busqueda_codigo.isEmpty());

        // "(Nuevo)" active: the buttons fill nothing.
        f.seleccionar_fila(2);
        f.cmdVer->click();
        QCOMPARE(f.documentos().filas(), 1);
        f.txtDescrip->setText("Sur");
        QTest::keyClick(f.txtDescrip, Qt::Key_Return);
        QCOMPARE(columna_hoja(f.lista(), 1, 3), QStringList{"P002"});
    }

    void lista_de_clientes() {
        guardar_ajuste("Corvina", "Clientes", "cDes", "1");
        auto f = std::make_unique<FrmDetClientes>();
        QVERIFY(f->ChkDes->isChecked());
        QVERIFY(f->cmbSerie->findText("FV") > 0 && f->cmbSerie->findText("FC") < 0);
        f->ChkDes->click();
        QCOMPARE(leer_ajuste("Corvina", "Clientes", "cDes").toString(), QStringLiteral("0"));
        f = std::make_unique<FrmDetClientes>();
        QVERIFY(!f->ChkDes->isChecked());

        f->VerReporte();
        QCOMPARE(columna_hoja(f->lista(), 2, 3), (QStringList{"Ana Pérez", "Bodega Centro", "Comercial Andes"}));
        f->seleccionar_fila(5);
        f->cmdVer->click();
        QCOMPARE(columna_hoja(f->documentos(), 2, 2), (QStringList{"FV 2", "FV 1"}));
        f->cmdArt->click();
        QCOMPARE(f->hoja().columnas(), 7);
        f->ChkDes->click();
        f->cmdArt->click();
        QCOMPARE(f->hoja().columnas(), 8);

        // The sales form, or the fiscal-printer form with a fiscal printer or the distributor switch.
        QString abierto;
        const auto capturar = [&](QDialog& d) {
            const Traspaso& t = traspaso();
            abierto = QStringList{d.objectName(), t.documento_tipo, t.documento_numero, t.documento_mov,
                                  t.reporte_desde_grid ? "grid" : "", t.reporte_origen ? "origen" : ""}
                          .join('|');
            return int(QDialog::Rejected);
        };
        QString numero;
        guion().responder_modal(
            [&](QDialog& d) {
                numero = texto_de(d, "txtNrofact");
                return capturar(d);
            },
            "FrmVentas");
        doble_clic(f->fpFactura, 3);
        guion().verificar();
        QCOMPARE(abierto, QStringLiteral("FrmVentas|FV|1|FI|grid|"));
        QCOMPARE(numero, QStringLiteral("1"));  // the sales form loaded the document
        QCOMPARE(auditorias("Visualizó Clientes FV 1"), 1);
        empresa().empresa_impresora_fiscal = 1;
        guion().responder_modal(capturar, "FrmVtasD");
        doble_clic(f->fpFactura, 2);
        guion().verificar();
        QCOMPARE(abierto, QStringLiteral("FrmVtasD|FV|2|FI|grid|"));

        // The client record by type and number.
        QString cargado;
        guion().responder_modal(
            [&](QDialog& d) {
                cargado = texto_de(d, "txtRazon");
                return int(QDialog::Rejected);
            },
            "FrmCli");
        doble_clic(f->fpLista, 5);
        guion().verificar();
        QCOMPARE(cargado, QStringLiteral("Comercial Andes"));
        QCOMPARE(auditorias("Seleccionó Clientes 401"), 1);

        guion().responder_modal(
            [&](QDialog&) {
                cargado = traspaso().cliente_texto_agenda;
                return int(QDialog::Rejected);
            },
            "FrmPptoMM");
        f->cmbWeb->click();
        guion().verificar();
        QCOMPARE(cargado, QStringLiteral(";;;;;;;;;;;"));
        guion().esperar_mensaje("FrmCxcNe");
        f->cmdCxc->click();
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosListas d_;
};

MORVEL_TEST_DB(PruebaFrmListasMaestros)
#include "prueba_frm_listas_maestros.moc"
