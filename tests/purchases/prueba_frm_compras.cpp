// The purchase forms offscreen on both back ends: a purchase entered through the controls and
// saved, the hand-over values of the payment, note and conversion actions (their forms are
// not in this test, so the registry says they are not available), a new purchase made from
// ticked documents that marks them, and the daily purchases list opening "Compras".
#include "config/registro_configuracion.h"
#include "config/servicio_monedas.h"
#include "core/db/conexion.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/etiqueta_accion.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/traspaso_compras.h"
#include "core/traspaso_pagos.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/db/unidad_trabajo.h"
#include "masters/frm_art.h"
#include "masters/frm_v_maq.h"
#include "purchases/compras_diarias.h"
#include "purchases/frm_compras.h"
#include "purchases/frm_compras_diarias.h"
#include "purchases/frm_pro_doc_nf.h"
#include "purchases/guardar_compra.h"
#include "purchases/modelo_renglones_compra.h"
#include "purchases/notas_recepcion.h"
#include "purchases/registro_compras.h"
#include "printing/recibo.h"
#include "printing/registro_impresion.h"
#include "tests/purchases/apoyo_compras.h"
#include "core/traspaso.h"
#include "tests/support/guion_ui.h"
#include "tests/support/lector_xlsx.h"
#include "tests/support/morvel_test.h"
#include "tests/support/otra_estacion.h"
#include "tests/support/vistas_prueba.h"

#include <QAction>
#include <QDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QMenu>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTreeWidget>
#include <tuple>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void escribir(QLineEdit* caja, const QString& texto) {
    caja->setText(texto);
    salir_de(caja);
}

// The user comes to a withholding list, picks a concept (by its position or its text) and
// leaves the list.
void concepto(QComboBox* lista, int posicion) {
    entrar_en(lista);
    elegir_en_lista(lista, posicion);
    salir_de(lista);
}
void concepto(QComboBox* lista, const QString& texto) { concepto(lista, lista->findText(texto)); }

void celda(FrmCompras& f, int fila, int columna, const QVariant& v) {
    // a row below the last line: opened as Enter on the last line's total opens it
    if (fila == f.modelo().rowCount()) f.modelo().agregar_fila_vacia();
    QVERIFY(f.modelo().setData(f.modelo().index(fila, columna - 1), v));
    // a code is entered with Enter, which looks its article up
    if (columna == ModeloRenglonesCompra::Codigo && !v.toString().isEmpty()) f.modelo().entrar_articulo(fila);
}

// A new document of the series and supplier P001 started on the shown form, with article A1 on
// its first line (quantity and price when given).
void empezar_documento(FrmCompras& f, const QString& serie, double cantidad = 0, double precio = 0) {
    f.Incluir->trigger();
    f.cmbtipodoc->setCurrentText(serie);
    salir_de(f.cmbtipodoc);
    escribir(f.txtcodprov, QStringLiteral("P001"));
    if (cantidad == 0) return;
    celda(f, 0, ModeloRenglonesCompra::Codigo, QStringLiteral("A1"));
    celda(f, 0, ModeloRenglonesCompra::Cantidad, cantidad);
    celda(f, 0, ModeloRenglonesCompra::Precio, precio);
}
// A new invoice (FC), as above.
void empezar_factura(FrmCompras& f, double cantidad = 0, double precio = 0) { empezar_documento(f, QStringLiteral("FC"), cantidad, precio); }

// The user SUPERVISOR, whose supervisor key is "1234".
void supervisor_1234() {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("DELETE FROM vendedores WHERE tipo = 'V' AND codigo = '999'"));
    c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, activo, id_clave) VALUES ('V', '999', 'SUPERVISOR', ?, ?)"),
               {sesion().dialecto_verdadero, cifrar_secreto(QStringLiteral("1234"))});
}

// A second warehouse "Depósito" with one location for purchases: its id and the location's.
std::pair<int, int> almacen_deposito() {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Depósito')"));
    const int deposito = int(c.ultimo_id());
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                              "VALUES ('02', '01', '01', 'Depósito', 0, -1, 0, ?)"),
               {deposito});
    return {deposito, int(c.ultimo_id())};
}

}  // namespace

class PruebaFrmCompras : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosCompras d_;
private slots:
    void initTestCase() { registrar_formularios_compras(); }
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_compras();
        guion().reiniciar();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    // On a station with no series remembered "Incluir" chooses no series and shows none, with the
    // number boxes open and the focus on the supplier; the supplier typed goes on to the series,
    // where a letter typed chooses the series and sets up its number boxes at once, and the
    // document typed on is saved under it.
    void nueva_compra_sin_serie_recordada() {
        borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC"));
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        QApplication::setActiveWindow(&f);
        // the withholding concept lists, filled at opening, show no concept either
        for (QComboBox* c : {f.cmbIVA, f.cmbIVAID, f.cmbISLR, f.cmbISLRID, f.cmbISLR2, f.cmbISLRID2}) {
            QVERIFY(c->count() > 1);
            QCOMPARE(c->currentIndex(), -1);
        }
        QTest::keyClick(&f, Qt::Key_F8);
        QCOMPARE(f.cmbtipodoc->currentIndex(), -1);
        QCOMPARE(f.cmbtipodoc->currentText(), QString());
        QVERIFY(f.cmbtipodoc->findText(QStringLiteral("DC")) >= 0);
        QVERIFY(f.txtNrofact->isEnabled() && f.txtnrocontrol->isEnabled());
        QCOMPARE(f.txtNrofact->text(), QString());
        const auto teclear = [](const QString& texto, Qt::Key tecla) {
            QTest::keyClicks(QApplication::focusWidget(), texto);
            QTest::keyClick(QApplication::focusWidget(), tecla);
        };
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtcodprov));
        teclear(QStringLiteral("P001"), Qt::Key_Return);
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Suministros Andinos C.A."));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.cmbtipodoc));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("F"));
        QCOMPARE(f.cmbtipodoc->currentText(), QStringLiteral("FC"));
        QCOMPARE(f.cmbtipodoca->currentText(), QString());  // the type is taken on leaving the list
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.cmbtipodoca->currentText(), QStringLiteral("FC"));
        QVERIFY(f.txtNrofact->isEnabled() && f.txtnrocontrol->isEnabled());
        QVERIFY(f.fRetencion->isVisibleTo(&f));
        teclear(QStringLiteral("F-91"), Qt::Key_Tab);
        teclear(QStringLiteral("00-91"), Qt::Key_Tab);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("F-91"));
        QCOMPARE(f.txtnrocontrol->text(), QStringLiteral("00-91"));
        QCOMPARE(f.txtNroFactA->text(), QStringLiteral("F-91"));
        QCOMPARE(f.txtcodprov->text(), QStringLiteral("P001"));
        celda(f, 0, ModeloRenglonesCompra::Codigo, QStringLiteral("A1"));
        celda(f, 0, ModeloRenglonesCompra::Cantidad, 2);
        celda(f, 0, ModeloRenglonesCompra::Precio, 10);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        QTest::keyClick(&f, Qt::Key_F2);
        guion().verificar();
        QCOMPARE(filas_compras("SELECT tipo_doc, numero, numcontrol, codprov, tipo_doca, numeroa, total FROM enccompra"),
                 QStringList{"FC|F-91|00-91|P001|FC|F-91|23.2"});
    }

    // The currency values of a purchase not yet saved open the real FrmMM with nothing to store,
    // whatever movement ids an earlier movement left in the currency context.
    void valores_en_monedas_de_una_compra_nueva() {
        registrar_formularios_configuracion();
        estado_monedas().mm_id_mov = 41;
        estado_monedas().mm_id_asiento = 7;
        FrmCompras f;
        f.show();
        f.Incluir->trigger();
        bool guardar = true;
        guion().responder_modal(
            [&guardar](QDialog& d) {
                guardar = d.findChild<QPushButton*>(QStringLiteral("cmdGuardar"))->isEnabled();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmMM"));
        f.valores_moneda_compra();
        guion().verificar();
        QVERIFY(!guardar);
    }

    // Printing: with the company's purchase-order option the order sheet opens with the key of
    // the document on screen; without it, the receipt.
    void imprimir_abre_la_orden_de_compra() {
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        f.Incluir->trigger();
        comprobar_orden_o_recibo(f, [&f] { f.imprimir_compra(); });
    }

    // The receipt of a purchase reads the purchase, even after a sales form opened from this one
    // (an article's sales history) left the shared side at sales.
    void recibo_de_la_compra_mostrada() {
        registrar_formularios_impresion();
        OpcionesGuardarCompra op;
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-6"),
                                   {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(d, op).guardado);
        Traspaso& t = traspaso();
        t.renglones_documento.assign(1, RenglonDocumento{});
        t.documento_mov = QStringLiteral("FI");
        t.documento_tipo = QStringLiteral("FC");
        t.documento_numero = QStringLiteral("F-6");
        t.documento_proveedor = QStringLiteral("P001");
        FrmCompras f;
        f.show();
        QVERIFY(f.documento_cargado());
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET orden_compra = 0"));
        contexto_menu().modo_consulta = -1;
        QString visto;
        guion().responder_modal(
            [&visto](QDialog& r) {
                auto* recibo = qobject_cast<FrmRecibo*>(&r);
                visto = recibo ? recibo->hoja().texto(76, 5) + QLatin1Char('|') + recibo->hoja().texto(28, 8) : QStringLiteral("?");
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmRecibo"));
        f.imprimir_compra();
        guion().verificar();
        QCOMPARE(visto, QStringLiteral("FC F-6|Suministros Andinos C.A."));  // its number as stored
    }

    // The line grid's number cells read what is typed into their editor the regional way and
    // show it so: "1,10" is one point one (not 110), "1.234,56" is 1234.56, and "1.10" reads its
    // dot as the decimal point, as the sales grid reads it. A typed total gives the price; a text
    // that is no number is refused and the line keeps its value; the save stores the numbers.
    void renglones_escritos_en_forma_regional() {
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        escribir(f.txtcodprov, QStringLiteral("P001"));
        f.txtNrofact->setText(QStringLiteral("F-31"));
        f.txtnrocontrol->setText(QStringLiteral("00-31"));
        f.txtNroFactA->setText(QStringLiteral("F-31"));
        celda(f, 0, ModeloRenglonesCompra::Codigo, QStringLiteral("A1"));
        using M = ModeloRenglonesCompra;
        auto escribir_celda = [&f](int columna, const char* texto) {
            return escribir_en_celda(*f.GridCompras, 0, columna - 1, QString::fromUtf8(texto));
        };
        auto mostrado = [&f](int columna) { return f.modelo().index(0, columna - 1).data().toString(); };
        struct Caso {
            const char *cantidad, *precio;
            double q, p;
            const char *q_mostrada, *p_mostrado, *total;
        };
        // (the quantity with the company's decimals, as the amounts)
        const Caso casos[] = {{"1,10", "50", 1.1, 50, "1,10", "50,00", "63,80"},
                              {"2", "1.234,56", 2, 1234.56, "2,00", "1.234,56", "2.864,18"},
                              {"1.10", "1.10", 1.1, 1.1, "1,10", "1,10", "1,40"}};
        for (const Caso& c : casos) {
            QCOMPARE(escribir_celda(M::Cantidad, c.cantidad), QStringLiteral("QLineEdit"));
            QCOMPARE(escribir_celda(M::Precio, c.precio), QStringLiteral("QLineEdit"));
            QCOMPARE(f.modelo().renglon(0).cantidad, c.q);
            QCOMPARE(f.modelo().renglon(0).precio, c.p);
            QCOMPARE(mostrado(M::Cantidad), QString::fromUtf8(c.q_mostrada));
            QCOMPARE(mostrado(M::Precio), QString::fromUtf8(c.p_mostrado));
            QCOMPARE(mostrado(M::Total), QString::fromUtf8(c.total));
            QCOMPARE(f.txtTotal->text(), QString::fromUtf8(c.total));
        }
        QCOMPARE(mostrado(M::IVA), QStringLiteral("16"));
        // the blank row (Down on the line's total) shows "0,000" in its amounts and rate, "0" as
        // real quantity and no IVA letter; the rate and sub total are locked
        f.GridCompras->setCurrentIndex(f.modelo().index(0, M::Total - 1));
        QTest::keyClick(f.GridCompras, Qt::Key_Down);
        QCOMPARE(f.modelo().rowCount(), 2);
        using CeldaVacia = std::pair<int, const char*>;
        for (const auto& [columna, texto] : {CeldaVacia{M::Cantidad, "0,000"}, CeldaVacia{M::Precio, "0,000"}, CeldaVacia{M::IVA, "0,000"},
                                             CeldaVacia{M::SubTotal, "0,000"}, CeldaVacia{M::Total, "0,000"},
                                             CeldaVacia{M::CantidadReal, "0"}, CeldaVacia{M::TipoIVA, ""}})
            QCOMPARE(f.modelo().index(1, columna - 1).data().toString(), QString::fromUtf8(texto));
        for (const int columna : {M::IVA, M::SubTotal}) QVERIFY(!(f.modelo().flags(f.modelo().index(1, columna - 1)) & Qt::ItemIsEditable));
        QVERIFY(f.modelo().flags(f.modelo().index(1, M::Total - 1)) & Qt::ItemIsEditable);
        QCOMPARE(f.modelo().lista_celda(M::TipoIVA), (QStringList{"E", "A", "B", "C", "D"}));
        // the editor opens on the regional text of the value
        const QModelIndex precio = f.modelo().index(0, M::Precio - 1);
        f.GridCompras->edit(precio);
        auto* editor = qobject_cast<QLineEdit*>(f.GridCompras->indexWidget(precio));
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("1,10"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        // a typed total gives the price: 1.276,00 with 16 % IVA over 1,1 units is 1.000,00
        QCOMPARE(escribir_celda(M::Total, "1.276,00"), QStringLiteral("QLineEdit"));
        QCOMPARE(redondear(f.modelo().renglon(0).precio, 2), 1000.0);
        QCOMPARE(f.txtTotal->text(), QStringLiteral("1.276,00"));
        // a text that is no number changes nothing
        guion().esperar_mensaje(QStringLiteral("no es un número"));
        QCOMPARE(escribir_celda(M::Cantidad, "1,1,0"), QStringLiteral("QLineEdit"));
        guion().verificar();
        QCOMPARE(f.modelo().renglon(0).cantidad, 1.1);

        QCOMPARE(escribir_celda(M::Precio, "1.234,56"), QStringLiteral("QLineEdit"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        guion().verificar();
        QCOMPARE(numero_compras(QStringLiteral("SELECT cantidad FROM rencompra")), 1.1);
        QCOMPARE(numero_compras(QStringLiteral("SELECT precio FROM rencompra")), 1234.56);
        QCOMPARE(numero_compras(QStringLiteral("SELECT total FROM enccompra")), 1575.3);
    }

    // A company whose amounts show three decimals: the total is cut to three, not two.
    void total_con_tres_decimales() {
        empresa().formato_numero = QStringLiteral("###,###.000");
        empresa().empresa_decimales = 3;
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        empezar_factura(f, 1, 12.344);
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("12,344"));
        QCOMPARE(f.txtIva->text(), QStringLiteral("1,975"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("14,319"));
        QCOMPARE(f.modelo().index(0, ModeloRenglonesCompra::Total - 1).data().toString(), QStringLiteral("14,319"));
    }

    // A supplier left empty or typed with a code no supplier has: the save says so, the focus
    // goes to the supplier box, and nothing is stored.
    void proveedor_vacio_o_desconocido_en_el_formulario() {
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        f.txtNrofact->setText(QStringLiteral("F-3"));
        f.txtnrocontrol->setText(QStringLiteral("00-3"));
        f.txtNroFactA->setText(QStringLiteral("F-3"));
        celda(f, 0, ModeloRenglonesCompra::Codigo, QStringLiteral("A1"));
        celda(f, 0, ModeloRenglonesCompra::Cantidad, 1);
        celda(f, 0, ModeloRenglonesCompra::Precio, 10);
        for (const auto& [codigo, mensaje] : {std::pair{QString(), QStringLiteral("Debe especificar un proveedor")},
                                              std::pair{QStringLiteral("P999"), QStringLiteral("El proveedor \"P999\" no existe")}}) {
            f.txtcodprov->setText(codigo);
            f.cmbtipodoc->setFocus();
            guion().esperar_mensaje(mensaje);
            QVERIFY(!f.guardar_compra(false));
            guion().verificar();
            QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.txtcodprov));
        }
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM enccompra"), 0.0);
    }

    void compra_por_los_controles_y_acciones() {
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        QVERIFY(f.Incluir->isEnabled());
        QVERIFY(!f.Guardar->isEnabled());
        f.Incluir->trigger();
        QVERIFY(f.Guardar->isEnabled());
        QVERIFY(f.cmbtipodoc->findText(QStringLiteral("FC")) >= 0);
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        // "Incluir" leaves every date on today; the due date is given later than the issue
        QCOMPARE(f.DTPVence->date(), f.DTPFecha->date());
        f.DTPVence->setDate(f.DTPFecha->date().addDays(15));
        escribir(f.txtcodprov, QStringLiteral("P001"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Suministros Andinos C.A."));
        f.txtNrofact->setText(QStringLiteral(" F-9 "));  // the number is stored trimmed
        f.txtnrocontrol->setText(QStringLiteral("00-9"));
        f.txtNroFactA->setText(QStringLiteral("F-9"));
        celda(f, 0, ModeloRenglonesCompra::Codigo, QStringLiteral("A1"));
        QCOMPARE(f.modelo().data(f.modelo().index(0, ModeloRenglonesCompra::Descripcion - 1)).toString(), QStringLiteral("Artículo A1"));
        celda(f, 0, ModeloRenglonesCompra::Cantidad, 3);
        celda(f, 0, ModeloRenglonesCompra::Precio, QStringLiteral("250,00"));
        QCOMPARE(f.modelo().rowCount(), 1);  // typing in the last line adds no row
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("750,00"));
        QCOMPARE(f.txtIva->text(), QStringLiteral("120,00"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("870,00"));
        // a typed total gives the price
        celda(f, 0, ModeloRenglonesCompra::Total, 1160);
        QCOMPARE(f.txtTotal->text(), QStringLiteral("1.160,00"));
        celda(f, 0, ModeloRenglonesCompra::Precio, 250);

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
        // after the save: the payment is offered, then the form is left empty for the next document
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        QVERIFY(!f.documento_cargado());
        QVERIFY(f.txtNrofact->text().isEmpty());
        QVERIFY(f.Incluir->isEnabled());
        QVERIFY(!f.Guardar->isEnabled());
        QCOMPARE(traspaso().documento_numero, QStringLiteral("F-9"));
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-9"), QStringLiteral("P001")));
        QCOMPARE(filas_compras("SELECT tipo_doc, numero, codprov, numcontrol, total, status FROM enccompra"),
                 QStringList{"FC|F-9|P001|00-9|870|PENDIENTE"});
        QCOMPARE(filas_compras("SELECT codart, cantidad, precio, porc_iva, id_cod_alm FROM rencompra"),
                 QStringList{QStringLiteral("A1|3|250|16|%1").arg(d_.almacen)});
        QVERIFY(f.documento_cargado());
        QCOMPARE(f.lblStatus->text(), QStringLiteral("PENDIENTE"));

        // a second ISLR withholding goes to the payment offered after a save, as from the toolbar
        {
            FrmCompras g;
            g.show();
            g.Incluir->trigger();
            g.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
            salir_de(g.cmbtipodoc);
            escribir(g.txtcodprov, QStringLiteral("P001"));
            g.txtNrofact->setText(QStringLiteral("F-19"));
            g.txtnrocontrol->setText(QStringLiteral("00-19"));
            g.txtNroFactA->setText(QStringLiteral("F-19"));
            celda(g, 0, ModeloRenglonesCompra::Codigo, QStringLiteral("A1"));
            celda(g, 0, ModeloRenglonesCompra::Cantidad, 1);
            celda(g, 0, ModeloRenglonesCompra::Precio, 500);
            concepto(g.cmbISLR2, 1);
            QCOMPARE(g.txtTISLR3->text(), QStringLiteral("10,00"));
            traspaso_pagos().islr_monto = 0;
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea agregarle un pago al documento?"));
            guion().esperar_mensaje(QStringLiteral("no está disponible"));
            guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
            g.Guardar->trigger();
            guion().verificar();
            QCOMPARE(traspaso_pagos().islr_monto, 10.0);
            QCOMPARE(traspaso_pagos().islr_concepto, QStringLiteral("Servicios"));
        }

        // payment: the document shown is the one handed over
        traspaso().documento_tipo = QStringLiteral("XX");
        traspaso_pagos().islr_monto = 5;
        f.txtComentarios->setText(QStringLiteral("Mercancía de marzo"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("no está disponible"));
        f.Cxp->trigger();
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("FC"));
        QCOMPARE(traspaso().documento_numero, QStringLiteral("F-9"));
        QCOMPARE(traspaso().documento_proveedor, QStringLiteral("P001"));
        QCOMPARE(traspaso().documento_total, 870.0);
        QCOMPARE(traspaso().fecha_reporte, kDiaCompra);
        QCOMPARE(traspaso_pagos().islr_concepto_nombre, QStringLiteral("Mercancía de marzo"));
        QCOMPARE(traspaso_pagos().islr_monto, 0.0);  // no second ISLR concept chosen
        QVERIFY(!traspaso().valida_abono);          // due later than issued

        // credit note of the invoice
        traspaso().documento_numero.clear();
        contexto_menu().modo_consulta = -1;
        guion().esperar_mensaje(QStringLiteral("no está disponible"));
        f.mn_ncor->trigger();
        QVERIFY(traspaso().nota_credito_devolucion);
        QVERIFY(traspaso().nota_credito_modo);
        QCOMPARE(contexto_menu().modo_consulta, short(0));
        QCOMPARE(traspaso().documento_numero, QStringLiteral("F-9"));
        guion().esperar_mensaje(QStringLiteral("no está disponible"));
        f.mn_nd->trigger();
        QVERIFY(!traspaso().nota_credito_devolucion);
        QVERIFY(!traspaso().nota_credito_modo);
        // a fiscal document is not converted
        guion().esperar_mensaje(QStringLiteral("Documento no puede ser cerrado"));
        f.mn_doc_ofi->trigger();
    }

    void nueva_compra_desde_documentos_marcados() {
        // the lines take their article's purchase account into the new document
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cc_compra = '6.1.01' WHERE codigo = 'B1'"));
        OpcionesGuardarCompra op;
        for (const char* n : {"7", "8"}) {
            DocumentoCompra d = compra(QStringLiteral("OC"), QString::fromLatin1(n),
                                       {renglon_compra(QStringLiteral("B1"), 4, 8, QStringLiteral("B"), d_.almacen)});
            QVERIFY(guardar_compra(d, op).guardado);
        }
        // the conversion of an order is handed to its form
        traspaso().documento_mov = QStringLiteral("TD");
        {
            FrmCompras f;
            f.show();
            QVERIFY(f.cargar_compra(QStringLiteral("OC"), QStringLiteral("7"), QStringLiteral("P001")));
            traspaso().documento_numero.clear();
            contexto_menu().modo_consulta = -1;
            guion().esperar_mensaje(QStringLiteral("no está disponible"));
            f.mn_doc_ofi->trigger();
            QCOMPARE(traspaso().documento_tipo, QStringLiteral("OC"));
            QCOMPARE(traspaso().documento_numero, QStringLiteral("7"));
            QCOMPARE(contexto_menu().modo_consulta, short(0));
            // the drop-down names the target: a delivery note or a fiscal purchase series
            QVERIFY(f.Avanzado->menu());
            const QList<QAction*> destinos = f.Avanzado->menu()->actions();
            QCOMPARE(destinos.at(0)->text(), QStringLiteral("Nota de Entrega"));
            QCOMPARE(destinos.at(1)->text(), QStringLiteral("En Oficial"));
            contexto_menu().compra_genera_nota = false;
            guion().esperar_mensaje(QStringLiteral("no está disponible"));
            destinos.at(0)->trigger();
            QVERIFY(contexto_menu().compra_genera_nota);
            guion().esperar_mensaje(QStringLiteral("no está disponible"));
            destinos.at(1)->trigger();
            QVERIFY(!contexto_menu().compra_genera_nota);
        }
        FiltrosComprasDiarias filtros;
        filtros.desde = filtros.hasta = kDiaCompra;
        renglones_notas_marcadas(consultar_compras_diarias(filtros), QStringLiteral("P001"));
        traspaso().documento_tipo.clear();
        FrmCompras f;
        f.show();
        // the two orders' lines of one article become one line with both quantities
        QCOMPARE(int(f.modelo().renglones().size()), 1);
        QCOMPARE(f.modelo().rowCount(), 1);  // a row per handed line, none more
        QCOMPARE(f.modelo().renglones().front().cantidad, 8.0);
        QCOMPARE(f.txtcodprov->text(), QStringLiteral("P001"));
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        f.txtNrofact->setText(QStringLiteral("F-10"));
        f.txtnrocontrol->setText(QStringLiteral("00-10"));
        f.txtNroFactA->setText(QStringLiteral("F-10"));
        f.cmbtipodoca->setCurrentText(QStringLiteral("FC"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        QVERIFY(f.guardar_compra(false));
        QCOMPARE(filas_compras("SELECT tipo_doc, numero, status, tipo_doca, numeroa FROM enccompra WHERE tipo_doc = 'OC' ORDER BY numero"),
                 (QStringList{"OC|7|CANCELADO|FC|F-10", "OC|8|CANCELADO|FC|F-10"}));
        // the article's purchase account handed with the line is no account of the line's own
        QCOMPARE(filas_compras("SELECT cantidad, COALESCE(cc_art, '') FROM rencompra WHERE numero = 'F-10'"), QStringList{"8|"});
    }

    // After the save of an internal, payable receiving note with stock validation on: the stock
    // posting, the bank reversal and the payment are offered in that order, then the form is
    // emptied. The drop-down's header marks of the stored document.
    void despues_de_guardar_y_menu() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_di = -1, td_pago = -1 WHERE td_tipo = 'NR'"));
        c.ejecutar(QStringLiteral("UPDATE empresa SET val_inv = -1"));
        traspaso().documento_mov = QStringLiteral("TD");
        FrmCompras f;
        f.show();
        empezar_documento(f, QStringLiteral("NR"), 2, 100);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Registrar el documento a inventario?"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el reverso en el banco?"));
        guion().esperar_mensaje(QStringLiteral("no está disponible"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        QVERIFY(f.guardar_compra(false));
        const QString numero = filas_compras("SELECT numero FROM enccompra WHERE tipo_doc = 'NR'").value(0);
        QVERIFY(!numero.isEmpty());
        QCOMPARE(traspaso().documento_numero, numero);
        QCOMPARE(filas_compras("SELECT mi_nro_fc, mi_status FROM enc_mov_inv"), QStringList{numero + QStringLiteral("|PENDIENTE")});
        const auto& r = contexto_menu().retenciones_documento;
        QCOMPARE(int(r.size()), 2);
        QCOMPARE(r[0].value(QStringLiteral("descripcion")).toString(), QStringLiteral("Reverso de movimiento NR ") + numero);
        // a payable type that is not fiscal takes its articles exempt
        QCOMPARE(r[0].value(QStringLiteral("monto")).toDouble(), 200.0);
        QVERIFY(r[1].isEmpty());
        QVERIFY(traspaso().banco_desde_asiento != 0);
        QVERIFY(!f.documento_cargado());
        QVERIFY(f.txtcodprov->text().isEmpty());

        // the ISLR declaration mark flips
        QVERIFY(f.cargar_compra(QStringLiteral("NR"), numero, QStringLiteral("P001")));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Marcar Documento para la declaración ISLR?"));
        guion().esperar_mensaje(QStringLiteral("El documento ha sido procesado con Éxito!!"));
        f.mn_dislr->trigger();
        QCOMPARE(filas_compras("SELECT dislr FROM enccompra WHERE tipo_doc = 'NR'"), QStringList{QString::number(sesion().dialecto_verdadero)});
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Liberar Documento"));
        guion().esperar_mensaje(QStringLiteral("El documento ha sido procesado con Éxito!!"));
        f.mn_dislr->trigger();
        QCOMPARE(filas_compras("SELECT dislr FROM enccompra WHERE tipo_doc = 'NR'"), QStringList{"0"});
        // the expense relation: a number is stored, 0 stores Null, a letter writes nothing
        guion().responder_entrada(QStringLiteral("12"), QStringLiteral("Introduzca el nro de relación"));
        guion().esperar_mensaje(QStringLiteral("Cambio de relación procesado con Éxito!!"));
        f.mn_acrg->trigger();
        QCOMPARE(filas_compras("SELECT id_rel FROM enccompra WHERE tipo_doc = 'NR'"), QStringList{"12"});
        guion().responder_entrada(QStringLiteral("x"), QStringLiteral("Introduzca el nro de relación"));
        f.mn_acrg->trigger();
        QCOMPARE(filas_compras("SELECT id_rel FROM enccompra WHERE tipo_doc = 'NR'"), QStringList{"12"});
        guion().responder_entrada(QStringLiteral("0"), QStringLiteral("Introduzca el nro de relación"));
        guion().esperar_mensaje(QStringLiteral("Cambio de relación procesado con Éxito!!"));
        f.mn_acrg->trigger();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE tipo_doc = 'NR' AND id_rel IS NULL"), QStringList{"1"});
        // a payable type is not closed by hand; without a valid supervisor key nothing is closed
        guion().esperar_mensaje(QStringLiteral("Este Documento no puede ser cerrado"));
        f.mn_cerrar->trigger();
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_pago = 0 WHERE td_tipo = 'NR'"));
        guion().responder_clave(QString());
        guion().esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        f.mn_cerrar->trigger();
        QCOMPARE(filas_compras("SELECT status FROM enccompra WHERE tipo_doc = 'NR'"), QStringList{"PENDIENTE"});
        // a key never saved changes no row and is still reported done; the mark flips all the same
        f.txtNrofact->setText(QStringLiteral("NO-GUARDADO"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Marcar Documento para la declaración ISLR?"));
        guion().esperar_mensaje(QStringLiteral("El documento ha sido procesado con Éxito!!"));
        f.mn_dislr->trigger();
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma Liberar Documento para la declaración ISLR?"));
        f.mn_dislr->trigger();
        guion().responder_entrada(QStringLiteral("7"), QStringLiteral("Introduzca el nro de relación"));
        guion().esperar_mensaje(QStringLiteral("Cambio de relación procesado con Éxito!!"));
        f.mn_acrg->trigger();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE numero = 'NO-GUARDADO' OR dislr <> 0 OR id_rel IS NOT NULL"),
                 QStringList{"0"});

        // the supplier box shows its hint in the status bar while it has the focus
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason), sale(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f.txtcodprov, &entra);
        QCOMPARE(f.StatusBar1->currentMessage(), QStringLiteral("Coloque parte del nombre + enter para buscar proveedor"));
        QApplication::sendEvent(f.txtcodprov, &sale);
        QVERIFY(f.StatusBar1->currentMessage().isEmpty());

        // the supplier's credit days, notes and prorating flag fill the header of a new document
        c.ejecutar(QStringLiteral("UPDATE proveedor SET credito = 30, notas = 'Pagar los viernes', dpro = ? WHERE codprov = 'P001'"),
                   {sesion().dialecto_verdadero});
        f.Incluir->trigger();
        f.DTPFecha->setDate(QDate(2025, 3, 1));
        escribir(f.txtcodprov, QStringLiteral("P001"));
        QCOMPARE(f.DTPVence->date(), QDate(2025, 3, 31));
        QCOMPARE(f.lblNota->text(), QStringLiteral("Pagar los viernes"));
        QVERIFY(f.ChkPro->isChecked());
        // freight: a text that is not a number goes as 0; notes holding ";" come back whole
        f.txtFlete->setText(QStringLiteral("abc"));
        f.txtFobs->setText(QStringLiteral("flete; seguro"));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmFletes"));
        emit f.lblFlete->clicked();
        QCOMPARE(traspaso().campo_presupuesto, QStringLiteral("0;flete; seguro"));
        QCOMPARE(f.txtFlete->text(), QStringLiteral("0"));
        QCOMPARE(f.txtFobs->text(), QStringLiteral("flete; seguro"));
    }

    // "Fletes y Otros gastos>>" on a saved document opens the real freight form on the amount and
    // the remark: "Aceptar" stores both on the header at once and hands them back to the boxes;
    // "Salir" after changing the cells leaves both as they were.
    void fletes_del_documento_guardado() {
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-9"), {renglon_compra(QStringLiteral("A1"), 2, 50, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(d, OpcionesGuardarCompra{}).guardado);
        traspaso().documento_mov = QStringLiteral("TD");
        FrmCompras f;
        f.show();
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-9"), QStringLiteral("P001")));
        const auto fletes = [&](double monto, const QString& nota, bool aceptar) {
            guion().responder_modal(
                [=](QDialog& dlg) {
                    dlg.show();
                    auto* g = dlg.findChild<QTableWidget*>(QStringLiteral("fpAvanzado"));
                    if (!g) return int(QDialog::Rejected);
                    g->item(0, 2)->setData(Qt::EditRole, monto);
                    g->item(1, 2)->setText(nota);
                    dlg.findChild<QPushButton*>(aceptar ? QStringLiteral("cmdAdd") : QStringLiteral("cmdSalir"))->click();
                    return dlg.result();
                },
                QStringLiteral("FrmFletes"));
            emit f.lblFlete->clicked();
            guion().verificar();
        };
        fletes(150.5, QStringLiteral("Transporte; seguro"), true);
        QCOMPARE(filas_compras("SELECT fletes, flete_obs FROM enccompra WHERE numero = 'F-9'"), QStringList{"150.5|Transporte; seguro"});
        QCOMPARE(f.txtFlete->text(), QStringLiteral("150,50"));
        QCOMPARE(f.txtFobs->text(), QStringLiteral("Transporte; seguro"));
        fletes(99, QStringLiteral("otro"), false);
        QCOMPARE(filas_compras("SELECT fletes, flete_obs FROM enccompra WHERE numero = 'F-9'"), QStringList{"150.5|Transporte; seguro"});
        QCOMPARE(f.txtFlete->text(), QStringLiteral("150,50"));
        QCOMPARE(f.txtFobs->text(), QStringLiteral("Transporte; seguro"));
    }

    // Types passed through with the keys (each one picked: activated) set up nothing until the
    // user leaves the list: "Doc. Aplica" takes the type left, not the first one passed through.
    void tipo_recorrido_con_las_teclas() {
        traspaso().documento_mov = QStringLiteral("TD");
        FrmCompras f;
        f.show();
        f.Incluir->trigger();
        QVERIFY(f.cmbtipodoc->count() > 3);
        elegir_en_lista(f.cmbtipodoc, 2);
        const QString pasado = f.cmbtipodoc->currentText();
        elegir_en_lista(f.cmbtipodoc, 3);
        const QString dejado = f.cmbtipodoc->currentText();
        QVERIFY(pasado != dejado);
        QCOMPARE(f.cmbtipodoca->currentText(), QString());
        salir_de(f.cmbtipodoc);
        QCOMPARE(f.cmbtipodoca->currentText(), dejado);
    }

    // The type the user leaves sets up the header: an automatic type shows "(Nuevo)" and locks
    // the number boxes, one that is not fiscal shows the advance frame; "Doc. Aplica" takes the
    // type only while it is empty. The type the program selects (the list filled at "Incluir")
    // sets up nothing. Each time the form becomes active again the forms it opens work on the
    // purchase side. A loaded document shows its dollar factor and freight as stored.
    void tipo_elegido_al_salir_de_la_lista() {
        traspaso().documento_mov = QStringLiteral("TD");
        FrmCompras f;
        f.show();
        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentText(QStringLiteral("NR"));
        QVERIFY(f.txtNrofact->isEnabled() && f.txtNrofact->text().isEmpty());
        salir_de(f.cmbtipodoc);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QVERIFY(!f.txtNrofact->isEnabled() && !f.txtnrocontrol->isEnabled());
        QVERIFY(!f.fOc->isHidden() && f.fRetencion->isHidden());
        QCOMPARE(f.cmbtipodoca->currentText(), QStringLiteral("NR"));
        for (QLineEdit* c : {f.txtporcIVA, f.txtTotalIVA, f.txtISLRM, f.txtporcISLR, f.txtTISLR2, f.txtStndo})
            QCOMPARE(c->text(), QStringLiteral("0,00"));
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        QVERIFY(f.txtNrofact->isEnabled() && f.txtnrocontrol->isEnabled());
        QVERIFY(f.fOc->isHidden() && !f.fRetencion->isHidden());
        QCOMPARE(f.cmbtipodoca->currentText(), QStringLiteral("NR"));

        contexto_menu().modo_consulta = -1;
        QEvent activa(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&f, &activa);
        QCOMPARE(contexto_menu().modo_consulta, short(0));

        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-21"),
                                   {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)});
        d.e.fletes = 150.5;
        d.e.factor = 2.5;
        QVERIFY(guardar_compra(d, OpcionesGuardarCompra{}).guardado);
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-21"), QStringLiteral("P001")));
        QCOMPARE(f.txtFlete->text(), QStringLiteral("150,5"));
        QCOMPARE(f.txtFactor->text(), QStringLiteral("2,5"));
    }

    // Leaving the supplier box: a supplier that cannot be read is skipped without a box and the
    // focus still goes on to the type. Leaving the number box copies it into "Doc. Aplica" while
    // no type numbered automatically has been left, a type still to be chosen included.
    void proveedor_ilegible_y_numero_sin_tipo() {
        traspaso().documento_mov = QStringLiteral("TD");
        FrmCompras f;
        QVERIFY(activar_ventana(f));
        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentIndex(-1);
        f.txtNrofact->setText(QStringLiteral("F-5"));
        salir_de(f.txtNrofact);
        QCOMPARE(f.txtNroFactA->text(), QStringLiteral("F-5"));
        conexion().ejecutar(QStringLiteral("ALTER TABLE proveedor RENAME TO proveedor_fuera"));
        f.txtcodprov->setFocus();
        escribir(f.txtcodprov, QStringLiteral("P001"));
        conexion().ejecutar(QStringLiteral("ALTER TABLE proveedor_fuera RENAME TO proveedor"));
        QVERIFY(f.txtNomcli->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.cmbtipodoc));
        // an automatic type left: the number is no longer copied
        f.txtNroFactA->clear();
        f.cmbtipodoc->setCurrentText(QStringLiteral("NR"));
        salir_de(f.cmbtipodoc);
        f.cmbtipodoca->setCurrentText(QString());
        f.txtNroFactA->clear();
        salir_de(f.txtNrofact);
        QVERIFY(f.txtNroFactA->text().isEmpty());
    }

    // A stored document opened and saved again keeps the totals it shows (not recomputed from
    // its lines), its modality with the decree's list hidden, and its additional rate, shown on
    // loading; its import date is written. A grid whose first row has no article holds no
    // products, whatever the rows below it hold.
    void guardada_y_guardada_de_nuevo() {
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-22"),
                                   {renglon_compra(QStringLiteral("A1"), 1, 100, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(d, OpcionesGuardarCompra{}).guardado);
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET subtotal = 90, tiva = 14.4, total = 104.4, var_iva = 1, piva_adi = 8, "
                                           "fecha_imp = NULL WHERE numero = 'F-22'"));
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-22"), QStringLiteral("P001")));
        QVERIFY(f.cmbModalidad->isHidden());
        QCOMPARE(f.txtpaIva->text(), QStringLiteral("8,00"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        QTest::keyRelease(&f, Qt::Key_F2);
        guion().verificar();
        QCOMPARE(filas_compras("SELECT subtotal, total, var_iva, fecha_imp IS NOT NULL FROM enccompra WHERE numero = 'F-22'"),
                 QStringList{"90|104.4|1|1"});

        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        escribir(f.txtcodprov, QStringLiteral("P001"));
        f.txtNrofact->setText(QStringLiteral("F-23"));
        f.txtNroFactA->setText(QStringLiteral("F-23"));
        celda(f, 0, ModeloRenglonesCompra::Codigo, QStringLiteral("A1"));
        celda(f, 1, ModeloRenglonesCompra::Codigo, QStringLiteral("A1"));
        celda(f, 0, ModeloRenglonesCompra::Codigo, QString());
        QCOMPARE(f.modelo().rowCount(), 2);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
        guion().esperar_mensaje(QStringLiteral("La factura no tiene productos por favor chequee "));
        QTest::keyRelease(&f, Qt::Key_F2);
        guion().verificar();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE numero = 'F-23'"), QStringList{"0"});
    }

    // Under the decree's "Transferencia" the save lowers the rate of letter "A" lines by 3
    // points; the lowered rates and their totals stay on the grid when a later check stops it.
    void tasas_de_la_modalidad_quedan_en_la_grilla() {
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET var_iva = 1"));
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        empezar_factura(f, 1, 100);
        QVERIFY(!f.cmbModalidad->isHidden());
        f.cmbModalidad->setCurrentIndex(1);
        QCOMPARE(f.modelo().renglon(0).porc_iva, 16.0);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
        guion().esperar_mensaje(QStringLiteral("Debe Especificar el número del documento"));
        f.Guardar->trigger();
        guion().verificar();
        QCOMPARE(f.modelo().renglon(0).porc_iva, 13.0);
        QCOMPARE(a_numero(f.txtIva->text()), 13.0);
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra"), QStringList{"0"});
        // the modality chosen after the totals (choosing it recomputes nothing): the save gives the
        // lines their rates and the header stores the totals they make
        f.cmbModalidad->setCurrentIndex(0);
        f.modelo().renglon(0).porc_iva = 16;
        f.modelo().renglon_cambiado(0);
        f.totalizar_compra();
        QCOMPARE(a_numero(f.txtIva->text()), 16.0);
        f.cmbModalidad->setCurrentIndex(1);
        f.txtNrofact->setText(QStringLiteral("F-77"));
        f.txtnrocontrol->setText(QStringLiteral("00-77"));
        f.txtNroFactA->setText(QStringLiteral("F-77"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT r.porc_iva, e.tiva, e.total FROM enccompra e JOIN rencompra r ON r.tipo_doc = e.tipo_doc "
                               "AND r.numero = e.numero AND r.codprov = e.codprov WHERE e.numero = 'F-77'"),
                 QStringList{"13|13|113"});
    }

    // The drop-down acts on the key the form shows, loaded or only typed: a conversion hands the
    // typed key over and the first ISLR voucher opens without a voucher number. "Cerrar
    // Documento" on a type that takes no payment: leaving the closing form with "Salir" writes
    // nothing; with a reason it stores the status, date and reason, writes the audit row naming who
    // authorised it, and leaves the form empty.
    void menu_sobre_la_clave_mostrada() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_pago = 0, td_fiscal = 0 WHERE td_tipo = 'NR'"));
        DocumentoCompra d = compra(QStringLiteral("NR"), QStringLiteral("N-5"), {renglon_compra(QStringLiteral("A1"), 2, 50, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(d, OpcionesGuardarCompra{}).guardado);
        supervisor_1234();
        traspaso().documento_mov = QStringLiteral("TD");
        FrmCompras f;
        f.show();
        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentText(QStringLiteral("NR"));
        salir_de(f.cmbtipodoc);
        escribir(f.txtcodprov, QStringLiteral("P001"));
        f.txtNrofact->setText(QStringLiteral("N-5"));
        QVERIFY(!f.documento_cargado());
        traspaso().documento_numero.clear();
        guion().esperar_mensaje(QStringLiteral("no está disponible"));
        f.mn_doc_ofi->trigger();
        guion().verificar();
        QCOMPARE(traspaso().documento_tipo + QLatin1Char(' ') + traspaso().documento_numero, QStringLiteral("NR N-5"));
        guion().esperar_mensaje(QStringLiteral("Retención ISLR"));
        f.mn_islr1->trigger();
        guion().verificar();

        QVERIFY(f.cargar_compra(QStringLiteral("NR"), QStringLiteral("N-5"), QStringLiteral("P001")));
        const auto cerrar = [&](const QString& motivo, QString* aprobado) {
            guion().responder_clave(QStringLiteral("1234"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma cerrar el documento de forma manual?"));
            guion().responder_modal(
                [motivo, aprobado](QDialog& dlg) {
                    dlg.show();
                    if (aprobado) *aprobado = dlg.findChild<QLabel*>(QStringLiteral("lblAprobado"))->text();
                    if (motivo.isEmpty()) return int(QDialog::Rejected);
                    dlg.findChild<QDateEdit*>(QStringLiteral("DtpFecha"))->setDate(QDate(2025, 3, 12));
                    dlg.findChild<QPlainTextEdit*>(QStringLiteral("txtObs"))->setPlainText(motivo);
                    dlg.findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
                    return dlg.result();
                },
                QStringLiteral("FrmCerrarOc"));
            f.mn_cerrar->trigger();
            guion().verificar();
        };
        cerrar(QString(), nullptr);
        QCOMPARE(filas_compras("SELECT status, comen_cie FROM enccompra WHERE numero = 'N-5'"), QStringList{"PENDIENTE|"});
        QVERIFY(f.documento_cargado());
        QString aprobado;
        cerrar(QStringLiteral("Mercancía devuelta"), &aprobado);
        QCOMPARE(aprobado, QStringLiteral("Aprobado por SUPERVISOR"));
        QCOMPARE(filas_compras("SELECT status FROM enccompra WHERE numero = 'N-5'"), QStringList{"CERRADO"});
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT fecha_cie, comen_cie FROM enccompra WHERE numero = 'N-5'"));
        QCOMPARE(rs.fecha(QStringLiteral("fecha_cie")), QDate(2025, 3, 12));
        QCOMPARE(rs.texto(QStringLiteral("comen_cie")), QStringLiteral("Mercancía devuelta"));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Cerró de forma manual el documento NR N-5 autorizado por SUPERVISOR'"),
                 QStringList{"1"});
        QVERIFY(!f.documento_cargado());
        QVERIFY(f.txtNrofact->text().isEmpty());
    }

    // "Verificar Monto" rebuilds the stored totals from the lines and leaves the additional-rate
    // figures of the header as they are (the repair of every purchase is the one that clears them).
    void verificar_monto_conserva_la_alicuota_adicional() {
        Conexion& c = conexion();
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-7"),
                                   {renglon_compra(QStringLiteral("A1"), 3, 250, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(d, OpcionesGuardarCompra{}).guardado);
        c.ejecutar(QStringLiteral("UPDATE enccompra SET total = 1, tiva = 1, piva = 9, piva_adi = 15, tiva_adi = 7, "
                                  "biva_adi = 50 WHERE tipo_doc = 'FC' AND numero = 'F-7'"));
        supervisor_1234();
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-7"), QStringLiteral("P001")));
        const QString antes = filas_compras("SELECT subtotal, tiva, total FROM enccompra WHERE tipo_doc = 'FC' AND numero = 'F-7'").value(0);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Verificar la factura?"));
        guion().responder_clave(QStringLiteral("1234"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!!"));
        f.mn_vm->trigger();
        QCOMPARE(filas_compras("SELECT subtotal, tiva, total, piva, piva_adi, tiva_adi, biva_adi FROM enccompra "
                               "WHERE tipo_doc = 'FC' AND numero = 'F-7'"),
                 QStringList{QStringLiteral("750|120|870|9|15|7|50")});
        QVERIFY(antes != QStringLiteral("750|120|870"));
    }

    // Corrections of a stored document through its captions: rights, a control number, a date
    // that is not one, a due date, a new key refused when the supplier already has it and taken
    // with the lines otherwise, and the withholding update kept for paid documents.
    void correcciones() {
        Conexion& c = conexion();
        OpcionesGuardarCompra op;
        for (const char* n : {"F-9", "F-8"}) {
            DocumentoCompra d = compra(QStringLiteral("FC"), QString::fromLatin1(n),
                                       {renglon_compra(QStringLiteral("A1"), 3, 250, QStringLiteral("A"), d_.almacen)});
            QVERIFY(guardar_compra(d, op).guardado);
        }
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-9"), QStringLiteral("P001")));
        if (filas_compras("SELECT COUNT(*) FROM vendedores WHERE tipo = 'V' AND codigo = '000000000'") == QStringList{"0"})
            c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, activo, alerta_inv) VALUES "
                                      "('V', '000000000', 'Contable', ?, 0)"),
                       {sesion().dialecto_verdadero});
        c.ejecutar(QStringLiteral("UPDATE vendedores SET mod_cv = 0 WHERE tipo = 'V' AND codigo = '000000000'"));
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        emit f.Label1[0]->clicked();
        c.ejecutar(QStringLiteral("UPDATE vendedores SET mod_cv = ? WHERE tipo = 'V' AND codigo = '000000000'"), {sesion().dialecto_verdadero});
        emit f.Label1[4]->clicked();  // "Rif:" only checks

        guion().responder_entrada(QStringLiteral("00-99"), QStringLiteral("Introduzca el nuevo número de control"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar el nro de control 00-F-9 del proveedor "
                                                                 "Suministros Andinos C.A.\npor 00-99?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        emit f.Label1[0]->clicked();
        QCOMPARE(filas_compras("SELECT numcontrol FROM enccompra WHERE numero = 'F-9'"), QStringList{"00-99"});
        QCOMPARE(f.txtnrocontrol->text(), QStringLiteral("00-99"));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Modificó la número de control%'"), QStringList{"1"});

        guion().responder_entrada(QStringLiteral("31/02/2025"), QStringLiteral("Introduzca la fecha vencimiento"));
        guion().esperar_mensaje(texto_tipos_no_coinciden());
        emit f.Label1[3]->clicked();
        guion().responder_entrada(QStringLiteral("15/4/2025"), QStringLiteral("Introduzca la fecha vencimiento"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea actualizar la fecha vencimiento 09/04/2025 a 15/04/2025?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        emit f.Label1[3]->clicked();
        QCOMPARE(filas_compras("SELECT fecha_vence FROM enccompra WHERE numero = 'F-9'").value(0).left(10), QStringLiteral("2025-04-15"));
        QCOMPARE(f.DTPVence->date(), QDate(2025, 4, 15));

        // the supplier already has FC F-8: refused, nothing changes
        guion().responder_entrada(QStringLiteral("FCF-8"), QStringLiteral("Introduzca el nuevo número de documento"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("por FCF-8?"));
        guion().esperar_mensaje(QStringLiteral("El documento FC F-8 ya está registrado para este proveedor"));
        emit f.Label1[2]->clicked();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM rencompra WHERE numero = 'F-9'"), QStringList{"1"});
        // the document is registered in stock: the movement follows the new number
        {
            std::optional<QDate> dia = kDiaCompra;
            unidad_de_trabajo(c, [&] { registrar_movimientos(QStringLiteral("FC"), QStringLiteral("F-9"), QStringLiteral("P001"), dia); });
        }
        guion().responder_entrada(QStringLiteral("FC F-19"), QStringLiteral("Introduzca el nuevo número de documento"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar la factura FC F-9 del proveedor"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        emit f.Label1[2]->clicked();
        QCOMPARE(filas_compras("SELECT numero FROM enccompra ORDER BY numero"), (QStringList{"F-19", "F-8"}));
        QCOMPARE(filas_compras("SELECT numero FROM rencompra ORDER BY numero"), (QStringList{"F-19", "F-8"}));
        QCOMPARE(filas_compras("SELECT mi_nro_fc FROM enc_mov_inv WHERE mi_cod_prov = 'P001'"), QStringList{"F-19"});
        QVERIFY(f.txtNrofact->text().isEmpty());
        QVERIFY(!f.documento_cargado());

        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-19"), QStringLiteral("P001")));
        guion().esperar_mensaje(QStringLiteral("Opción activa para documentos cancelados"));
        emit f.Label7->clicked();

        // the supplier replaced: header (identification, address) and lines take the chosen one
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) "
                                  "VALUES ('P002', 'J', '30999', 'Otro Proveedor', 'Calle 2')"));
        int tipo_busqueda = 0;
        guion().responder_modal(
            [&tipo_busqueda](QDialog&) {
                tipo_busqueda = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("P002");
                return 1;
            },
            QStringLiteral("FrmBusAsi"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma reemplazar al proveedor?"));
        emit f.Label5->clicked();
        QCOMPARE(tipo_busqueda, 3);
        QCOMPARE(filas_compras("SELECT codprov, tipo, codcli, direccion FROM enccompra WHERE numero = 'F-19'"),
                 QStringList{"P002|J|30999|Calle 2"});
        QCOMPARE(filas_compras("SELECT codprov FROM rencompra WHERE numero = 'F-19'"), QStringList{"P002"});
        QCOMPARE(f.txtcodprov->text(), QStringLiteral("P002"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Otro Proveedor"));

        // paid withholdings locked by the company stay open only to the advanced right
        c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'CANCELADO' WHERE numero = 'F-19'"));
        c.ejecutar(QStringLiteral("UPDATE empresa SET val_ret = ?"), {sesion().dialecto_verdadero});
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-19"), QStringLiteral("P002")));
        QVERIFY(f.Label7->isEnabled() && f.Label8->isEnabled());
        c.ejecutar(QStringLiteral("UPDATE vendedores SET mod_cv = 0 WHERE tipo = 'V' AND codigo = '000000000'"));
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-19"), QStringLiteral("P002")));
        QVERIFY(!f.Label7->isEnabled() && !f.Label8->isEnabled());
    }

    // "Obras:" on a saved purchase: the open works in the pick list, the question, the works
    // written with its audit row, and the list showing that works alone, fixed.
    void correccion_de_la_obra() {
        Conexion& c = conexion();
        registrar_formulario(QStringLiteral("FrmvMaq"), [] { return new FrmvMaq; });
        c.ejecutar(QStringLiteral("INSERT INTO obras (obr_id, obr_des, obr_obs, obr_ff) VALUES "
                                  "(4, 'Galpón Norte', '', NULL), (5, 'Torre Sur', '', NULL), (6, 'Obra cerrada', '', ?)"),
                   {kDiaCompra});
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-9"),
                                   {renglon_compra(QStringLiteral("A1"), 3, 250, QStringLiteral("A"), d_.almacen)});
        OpcionesGuardarCompra op;
        QVERIFY(guardar_compra(d, op).guardado);
        FrmCompras f;
        f.show();
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-9"), QStringLiteral("P001")));
        QStringList ofrecidas;
        auto elegir = [&ofrecidas](const QString& obra) {
            return [&ofrecidas, obra](QDialog& dl) {
                auto& v = static_cast<FrmvMaq&>(dl);
                ofrecidas.clear();
                for (int i = 0; i < v.cmbMaquina->count(); ++i)
                    if (!v.cmbMaquina->itemText(i).isEmpty() && v.cmbMaquina->itemText(i) != QLatin1String("(Seleccione)"))
                        ofrecidas << v.cmbMaquina->itemText(i);
                v.cmbMaquina->setCurrentText(obra);
                v.cmdAdd->click();
                return int(QDialog::Accepted);
            };
        };
        // No to the question changes nothing
        guion().responder_modal(elegir(QStringLiteral("Torre Sur")), "FrmvMaq").responder_pregunta(Respuesta::No, "¿Confirma actualizar la obra?");
        QTest::mouseClick(f.Label1[9], Qt::LeftButton);
        guion().verificar();
        QCOMPARE(ofrecidas, (QStringList{"Galpón Norte", "Torre Sur"}));
        QCOMPARE(filas_compras("SELECT cod_obra FROM enccompra WHERE numero = 'F-9'"), QStringList{"0"});
        guion().responder_modal(elegir(QStringLiteral("Torre Sur")), "FrmvMaq").responder_pregunta(Respuesta::Si, "¿Confirma actualizar la obra?");
        QTest::mouseClick(f.Label1[9], Qt::LeftButton);
        guion().verificar();
        QCOMPARE(filas_compras("SELECT cod_obra FROM enccompra WHERE numero = 'F-9'"), QStringList{"5"});
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Modificó la obra Proveedor Suministros Andinos C.A.%FC F-9'"),
                 QStringList{"1"});
        QCOMPARE(f.CmbObras->count(), 1);
        QCOMPARE(texto_visible_item(f.CmbObras->currentText()), QStringLiteral("Torre Sur"));
        QVERIFY(!f.CmbObras->isEnabled());
    }

    // The supplier box of both forms: Enter takes the one supplier the text names or opens the
    // search on the supplier list; F4 opens the search, F5 the supplier master.
    void caja_proveedor_busca_y_agrega() {
        for (const char* nombre : {"FrmBusAsi", "FrmPro"})
            registrar_formulario(QString::fromLatin1(nombre), [nombre] {
                auto* d = new QDialog;
                d->setObjectName(QString::fromLatin1(nombre));
                return d;
            });
        conexion().ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P002', 'J', '30999', 'Otro Proveedor')"));
        auto elige = [](const char* nombre, const QString& codigo, int* tipo = nullptr) {
            guion().responder_modal(
                [codigo, tipo](QDialog&) {
                    if (tipo) *tipo = traspaso().busqueda_tipo;
                    traspaso().busqueda_codigo = codigo;
                    return int(QDialog::Accepted);
                },
                QString::fromLatin1(nombre));
        };
        FrmComprasDiarias l;
        l.show();
        l.txtcodprov->setText(QStringLiteral("P001"));
        QTest::keyClick(l.txtcodprov, Qt::Key_Return);
        QCOMPARE(l.txtNomcli->text(), QStringLiteral("Suministros Andinos C.A."));
        int tipo = 0;
        elige("FrmBusAsi", QStringLiteral("P002"), &tipo);
        l.txtcodprov->setText(QStringLiteral("P0"));  // two suppliers: the search opens
        QTest::keyClick(l.txtcodprov, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(tipo, 3);
        QCOMPARE(traspaso().busqueda_texto, QStringLiteral("P0"));
        QCOMPARE(l.txtcodprov->text(), QStringLiteral("P002"));
        QCOMPARE(l.txtNomcli->text(), QStringLiteral("Otro Proveedor"));
        // F5 in the box opens the master instead of listing
        // (the daily purchases' box leaves pago_desde_asiento as it is)
        contexto_menu().refrescar_al_volver = true;
        traspaso().pago_desde_asiento = -1;
        elige("FrmPro", QStringLiteral("P001"));
        QTest::keyClick(l.txtcodprov, Qt::Key_F5);
        guion().verificar();
        QVERIFY(!contexto_menu().refrescar_al_volver);
        QCOMPARE(traspaso().pago_desde_asiento, short(-1));
        traspaso().pago_desde_asiento = 0;
        QCOMPARE(l.txtcodprov->text(), QStringLiteral("P001"));

        FrmCompras f;
        f.show();
        elige("FrmBusAsi", QStringLiteral("P002"));
        QTest::keyClick(f.txtcodprov, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.txtcodprov->text(), QStringLiteral("P002"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Otro Proveedor"));
        // a search left without a choice keeps the box as it was
        elige("FrmBusAsi", QString());
        QTest::keyClick(f.txtcodprov, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.txtcodprov->text(), QStringLiteral("P002"));
    }

    // The header's works, digital copy and remembered series; the search; the withholding
    // vouchers under the decree's modality; the flags of a paid document; the IGTF button; the
    // line dialogs (F1, F7, the row header) and Delete of a stored line, removed by the save.
    void encabezado_busqueda_y_renglones() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO obras (obr_des, obr_obs) VALUES ('Galpón Norte', '')"));
        const int obra = int(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO obras (obr_des, obr_obs, obr_ff) VALUES ('Cerrada', '', ?)"), {kDiaCompra});
        for (const char* n : {"FrmBuscar", "FrmArtDeta", "FrmActCosto", "FrmPresen"})
            registrar_formulario(QString::fromLatin1(n), [n] {
                auto* d = new QDialog;
                d->setObjectName(QString::fromLatin1(n));
                return d;
            });
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        QCOMPARE(f.CmbObras->count(), 2);  // "(Seleccione)" and the open work
        // the series last saved is remembered by its place in the list; a value that is no
        // place (a code, a place beyond the list) is passed over without a word
        const int dd = f.cmbtipodoc->findText(QStringLiteral("DD"));
        QVERIFY(dd > 0);
        borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC"));
        f.Incluir->trigger();
        const QString sin_recuerdo = f.cmbtipodoc->currentText();
        QVERIFY(sin_recuerdo != QLatin1String("DD"));
        f.Cancelar->trigger();
        for (const QString& otro : {QStringLiteral("DD"), QString::number(f.cmbtipodoc->count())}) {
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC"), otro);
            f.Incluir->trigger();
            QCOMPARE(f.cmbtipodoc->currentText(), sin_recuerdo);
            f.Cancelar->trigger();
        }
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC"), QString::number(dd));
        f.Incluir->trigger();
        QCOMPARE(f.cmbtipodoc->currentText(), QStringLiteral("DD"));  // the series last saved
        // Enter in a date or list of the header is taken as Tab
        for (QWidget* w : std::initializer_list<QWidget*>{f.DTPFecha, f.cmbtipodoca}) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QVERIFY(QApplication::sendEvent(w, &enter));
        }
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        escribir(f.txtcodprov, QStringLiteral("P001"));
        f.txtNrofact->setText(QStringLiteral("F-20"));
        f.txtnrocontrol->setText(QStringLiteral("00-20"));
        f.txtNroFactA->setText(QStringLiteral("F-20"));
        f.CmbObras->setCurrentIndex(1);
        guion().responder_entrada(QStringLiteral("/docs/f20.pdf"), QStringLiteral("Introduzca la ruta del documento"));
        f.cmdSig->click();
        celda(f, 0, ModeloRenglonesCompra::Codigo, QStringLiteral("A1"));
        celda(f, 0, ModeloRenglonesCompra::Precio, 100);
        celda(f, 1, ModeloRenglonesCompra::Codigo, QStringLiteral("B1"));
        celda(f, 1, ModeloRenglonesCompra::Precio, 50);
        // F1: the line's advanced data come back from the dialog
        guion().responder_modal(
            [](QDialog&) {
                Traspaso& t = traspaso();
                if (t.articulo_codigo != QLatin1String("A1")) return int(QDialog::Rejected);
                t.lote_renglon = QStringLiteral("L-7");
                t.cantidad_real_renglon = QStringLiteral("3");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmArtDeta"));
        f.GridCompras->setCurrentIndex(f.modelo().index(0, 0));
        QTest::keyRelease(f.GridCompras, Qt::Key_F1);
        QCOMPARE(f.modelo().renglon(0).nro_lote.toString(), QStringLiteral("L-7"));
        QCOMPARE(f.modelo().renglon(0).cant_prod, 3.0);
        // F7: the sale price of the article; the row header: its presentation
        guion().responder_modal(
            [](QDialog&) {
                if (traspaso().costo_renglon != 100) return int(QDialog::Rejected);
                traspaso_compras().costo_renglon2 = 30;
                traspaso_compras().precio_venta_renglon = 130;
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmActCosto"));
        QTest::keyRelease(f.GridCompras, Qt::Key_F7);
        QCOMPARE(f.modelo().renglon(0).mid_precio_vta, 130.0);
        QCOMPARE(f.modelo().renglon(0).mid_porc_vta, 30.0);
        guion().responder_modal(
            [](QDialog&) {
                traspaso().presentacion_renglon = 4;
                traspaso().cantidad_presentacion_renglon = 12;
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmPresen"));
        emit f.GridCompras->verticalHeader()->sectionDoubleClicked(1);
        QCOMPARE(f.modelo().renglon(1).cant_pre, 12.0);

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        QCOMPARE(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC")).toString(),
                 QString::number(f.cmbtipodoc->findText(QStringLiteral("FC"))));
        QCOMPARE(filas_compras("SELECT cod_obra, digital FROM enccompra WHERE numero = 'F-20'"),
                 QStringList{QStringLiteral("%1|/docs/f20.pdf").arg(obra)});
        QCOMPARE(filas_compras("SELECT codart, nro_lote, cant_prod, mid_precio_vta, cant_pre FROM rencompra ORDER BY codart"),
                 (QStringList{"A1|L-7|3|130|0", "B1||0|0|12"}));

        // the search hands over an empty key and loads the document chosen there
        guion().responder_modal(
            [](QDialog&) {
                Traspaso& t = traspaso();
                if (t.documento_numero != QLatin1String("0") || t.movimiento_es_entrada != 1) return int(QDialog::Rejected);
                t.documento_tipo = QStringLiteral("FC");
                t.documento_numero = QStringLiteral("F-20");
                t.documento_proveedor = QStringLiteral("P001");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBuscar"));
        QTest::keyRelease(&f, Qt::Key_F3);
        QVERIFY(f.documento_cargado());
        QCOMPARE(f.CmbObras->count(), 1);  // the document's works alone
        QCOMPARE(f.documento().e.cod_obra, obra);
        QCOMPARE(f.lblDoc->property("ruta").toString(), QStringLiteral("/docs/f20.pdf"));

        // Delete: refused without the right; a stored line leaves with the next save
        f.GridCompras->setCurrentIndex(f.modelo().index(1, 0));
        c.ejecutar(QStringLiteral("UPDATE permisologia SET eliminar = 0 WHERE men_id = '03.003'"));
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        QTest::keyPress(f.GridCompras, Qt::Key_Delete);
        c.ejecutar(QStringLiteral("UPDATE permisologia SET eliminar = -1 WHERE men_id = '03.003'"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el registro ?"));
        QTest::keyPress(f.GridCompras, Qt::Key_Delete);
        QCOMPARE(f.modelo().renglones().size(), size_t(1));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM rencompra"), QStringList{"2"});  // not before the save
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("100,00"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        QCOMPARE(filas_compras("SELECT codart FROM rencompra"), QStringList{"A1"});
        QCOMPARE(filas_compras("SELECT subtotal FROM enccompra WHERE numero = 'F-20'"), QStringList{"100"});
        // a posted document keeps its rows, a new one not saved yet too
        c.ejecutar(QStringLiteral("UPDATE enccompra SET nro_asi = '120' WHERE numero = 'F-20'"));
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-20"), QStringLiteral("P001")));
        celda(f, 1, ModeloRenglonesCompra::Codigo, QStringLiteral("B1"));
        f.GridCompras->setCurrentIndex(f.modelo().index(1, 0));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el registro ?"));
        guion().esperar_mensaje(QStringLiteral("El Documento ya ha sido contabilizado, no se puede elimimar el registro"));
        QTest::keyPress(f.GridCompras, Qt::Key_Delete);
        QCOMPARE(f.modelo().renglones().size(), size_t(2));
        c.ejecutar(QStringLiteral("UPDATE enccompra SET nro_asi = NULL WHERE numero = 'F-20'"));

        // a paid document takes the fiscal-credit flags at once; a pending one only on saving
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-20"), QStringLiteral("P001")));
        f.chkCre->click();
        QCOMPARE(filas_compras("SELECT ncre FROM enccompra WHERE numero = 'F-20'"), QStringList{"0"});
        c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'CANCELADO', nro_comp_islr = '0000000009' WHERE numero = 'F-20'"));
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-20"), QStringLiteral("P001")));
        f.chkCre->click();
        QCOMPARE(filas_compras("SELECT ncre FROM enccompra WHERE numero = 'F-20'"), QStringList{QString::number(sesion().dialecto_verdadero)});
        // the decree's modality shown and none stored: no voucher form opens
        f.cmbModalidad->setVisible(true);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una modalidad para continuar"));
        f.ISLR->trigger();
        QCOMPARE(traspaso().retencion_porcentaje, QString());
        f.cmbModalidad->setVisible(false);
        guion().esperar_mensaje(QStringLiteral("no está disponible"));
        f.ISLR->trigger();
        QCOMPARE(traspaso().retencion_porcentaje, QStringLiteral("0000000009"));

        // IGTF: nothing to assign on an empty form
        f.Cancelar->trigger();
        guion().esperar_mensaje(QStringLiteral("No hay información que procesar"));
        f.CmdIgtf->click();
    }

    void lista_abre_compras() {
        OpcionesGuardarCompra op;
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-3"),
                                   {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(d, op).guardado);
        QVERIFY(formulario_registrado(QStringLiteral("FrmComprasDiarias")));
        QVERIFY(formulario_registrado(QStringLiteral("FrmProDocNF")));
        FrmComprasDiarias l;
        l.show();
        l.DTPDesde->setDate(kDiaCompra);
        l.DTPHasta->setDate(kDiaCompra);
        l.VerReporte();
        QCOMPARE(l.fpLista->rowCount(), 2);
        QCOMPARE(l.fpLista->item(1, 2)->text(), QStringLiteral("F-3"));
        QCOMPARE(l.fpLista->item(1, 11)->text(), QStringLiteral("No Registrado"));
        QCOMPARE(l.fpLista->item(1, 9)->text(), QStringLiteral("11,60"));  // the company's mask, as the sales list
        // the listing rebuilt the hidden summary; F7 exports it with its total as a number
        QCOMPARE(l.reporte().texto(1, 7), QStringLiteral("FC F-3"));
        QTemporaryDir dir;
        guion().responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado"));
        QTest::keyClick(&l, Qt::Key_F7);
        guion().verificar();
        const QStringList archivos = QDir(dir.path()).entryList({QStringLiteral("*.xlsx")});
        QCOMPARE(archivos.size(), 1);
        const auto celdas = celdas_xlsx(dir.filePath(archivos.first()));
        QCOMPARE(celdas.value(QStringLiteral("A7")).valor, QStringLiteral("FC F-3"));
        QCOMPARE(celdas.value(QStringLiteral("D8")).valor, QStringLiteral("Total General"));
        QVERIFY(celdas.value(QStringLiteral("F8")).es_numero());
        QCOMPARE(celdas.value(QStringLiteral("F8")).valor.toDouble(), numero_compras(QStringLiteral("SELECT total FROM enccompra WHERE numero = 'F-3'")));
        // "Compras" opens modally through the registry with the row's key and loads it
        bool cargado = false;
        QTimer::singleShot(0, [&] {
            auto* compras = qobject_cast<FrmCompras*>(formulario_si_cargado(QStringLiteral("FrmCompras")));
            if (!compras) return;
            cargado = compras->documento_cargado() && compras->txtNrofact->text() == QLatin1String("F-3");
            compras->close();
        });
        l.abrir_fila(1);
        QVERIFY(cargado);
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("FC"));
        QCOMPARE(traspaso().documento_numero, QStringLiteral("F-3"));
        QCOMPARE(traspaso().documento_mov, QStringLiteral("FI"));

        // "Procesar Documentos": the supplier's documents of non-fiscal types not annulled
        for (const char* t : {"OC", "NR"}) {
            DocumentoCompra n = compra(QString::fromLatin1(t), QStringLiteral("9"),
                                       {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)});
            QVERIFY(guardar_compra(n, op).guardado);
        }
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET status = 'ANULADO' WHERE tipo_doc = 'NR'"));
        // a document without a status is not listed either
        DocumentoCompra sin_status = compra(QStringLiteral("OC"), QStringLiteral("10"),
                                            {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(sin_status, op).guardado);
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET status = NULL WHERE tipo_doc = 'OC' AND numero = '10'"));
        auto* p = qobject_cast<FrmProDocNF*>(formulario(QStringLiteral("FrmProDocNF")));
        QVERIFY(p);
        p->show();
        escribir(p->txtcodprov, QStringLiteral("P001"));
        QCOMPARE(p->txtNomcli->text(), QStringLiteral("Suministros Andinos C.A."));
        QCOMPARE(p->Lista->topLevelItemCount(), 1);
        QCOMPARE(p->Lista->topLevelItem(0)->text(0), QStringLiteral("OC"));
        QCOMPARE(p->Lista->topLevelItem(0)->text(1), QStringLiteral("9"));
        // the values in their regional text form
        QCOMPARE(p->Lista->topLevelItem(0)->text(5), QStringLiteral("11,6"));
        QCOMPARE(p->Lista->topLevelItem(0)->text(6), sin_status.e.fecha_emision.toString(QStringLiteral("dd/MM/yyyy")));
        // Enter opens the supplier search on the typed text even when one supplier matches it
        registrar_busquedas_sustitutas({"FrmBusAsi"});
        QString buscado;
        guion().responder_modal(
            [&buscado](QDialog&) {
                buscado = QString::number(traspaso().busqueda_tipo) + QLatin1Char('|') + traspaso().busqueda_texto;
                traspaso().busqueda_codigo = QStringLiteral("P001");
                return 1;
            },
            QStringLiteral("FrmBusAsi"));
        p->txtcodprov->setText(QStringLiteral("Suministros"));
        QTest::keyClick(p->txtcodprov, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(buscado, QStringLiteral("3|Suministros"));
        QCOMPARE(p->txtcodprov->text(), QStringLiteral("P001"));
        QCOMPARE(p->Lista->topLevelItemCount(), 1);
        // "Procesar" asks for a chosen document, then opens the purchase form on a new fiscal
        // document with the chosen document's lines and the header typed here
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar al menos un documento"));
        p->cmdProcesar->click();
        guion().verificar();
        p->Lista->topLevelItem(0)->setSelected(true);
        p->txtNrofact->setText(QStringLiteral("F-77"));
        p->txtnrocontrol->setText(QStringLiteral("00-77"));
        p->txtComentarios->setText(QStringLiteral("De la orden 9"));
        p->DTPFecha->setDate(kDiaCompra.addDays(-2));
        p->DTPVence->setDate(kDiaCompra.addDays(28));
        p->DTPDeclaracion->setDate(kDiaCompra.addDays(-1));
        QStringList visto;
        QTimer::singleShot(0, [&] {
            auto* compras = qobject_cast<FrmCompras*>(formulario_si_cargado(QStringLiteral("FrmCompras")));
            if (!compras) return;
            visto << compras->txtcodprov->text() << compras->txtcodcli->text() << compras->txtNrofact->text()
                  << compras->txtnrocontrol->text() << compras->txtComentarios->text()
                  << compras->DTPFecha->date().toString(Qt::ISODate) << compras->DTPVence->date().toString(Qt::ISODate)
                  << compras->DTPDeclaracion->date().toString(Qt::ISODate);
            for (const RenglonCompra& r : compras->modelo().renglones())
                if (!r.codart.isEmpty()) visto << r.codart + QLatin1Char('|') + QString::number(r.cantidad) + QLatin1Char('|') + QString::number(r.precio);
            compras->close();
        });
        p->cmdProcesar->click();
        QCOMPARE(visto, (QStringList{QStringLiteral("P001"), QStringLiteral("301234567"), QStringLiteral("F-77"), QStringLiteral("00-77"),
                                     QStringLiteral("De la orden 9"), kDiaCompra.addDays(-2).toString(Qt::ISODate),
                                     kDiaCompra.addDays(28).toString(Qt::ISODate), kDiaCompra.addDays(-1).toString(Qt::ISODate),
                                     QStringLiteral("A1|1|10")}));
        QCOMPARE(traspaso().documento_mov, QStringLiteral("FI"));
        // a supplier that does not exist keeps the previous one's data and lists nothing
        escribir(p->txtcodprov, QStringLiteral("P999"));
        QCOMPARE(p->txtNomcli->text(), QStringLiteral("Suministros Andinos C.A."));
        QCOMPARE(p->Lista->topLevelItemCount(), 0);
        p->close();
    }
    // Loading a stored order: the posting voucher, the approval (its advance no longer editable),
    // its first payment, its IGTF total, and the works it is charged to, shown alone and fixed even
    // when the works is finished, so that saving it again keeps the works. The next document
    // offers the open works again.
    void carga_muestra_lo_guardado() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO obras (obr_id, obr_des, obr_obs, obr_ff) VALUES (4, 'Galpón Norte', '', ?), "
                                  "(5, 'Sede Sur', '', NULL)"),
                   {QDate(2025, 1, 31)});
        OpcionesGuardarCompra op;
        DocumentoCompra d = compra(QStringLiteral("OC"), QStringLiteral("7"),
                                   {renglon_compra(QStringLiteral("B1"), 4, 8, QStringLiteral("B"), d_.almacen)});
        QVERIFY(guardar_compra(d, op).guardado);
        c.ejecutar(QStringLiteral("UPDATE enccompra SET cod_obra = 4, anticipo = 50, aprobado = -1, user_apr = 'GERENTE', "
                                  "fecha_apr = ?, nro_asi = '000123' WHERE tipo_doc = 'OC' AND numero = '7'"),
                   {QDate(2025, 3, 8)});
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, fecha, tipo_mov, nro_mov, status, comp_egr, anticipo) "
                                  "VALUES (31, 'P001', ?, 'TR', '5501', 'PROCESADO', 'E-77', -1)"),
                   {QDate(2025, 3, 9)});
        c.ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, monto) VALUES (31, 'OC', '7', 'P001', 10)"));
        c.ejecutar(QStringLiteral("INSERT INTO igtf (id, descripcion, codfiscal, porc) VALUES (1, 'Divisas', '20', 3)"));
        c.ejecutar(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic, fi_doc, fi_cpr, fi_fecha) "
                                  "VALUES ('OC', 0, 1, 20, 3, 0.6, '7', 'P001', ?)"),
                   {kDiaCompra});
        traspaso().documento_mov = QStringLiteral("PS");
        FrmCompras f;
        f.show();
        QVERIFY(f.cargar_compra(QStringLiteral("OC"), QStringLiteral("7"), QStringLiteral("P001")));
        QCOMPARE(f.lblComp->text(), QStringLiteral("Comprobante nro. 000123"));
        QCOMPARE(f.lblAprobado->text(), QStringLiteral("Aprobado por GERENTE\nFecha 08/03/2025"));
        QVERIFY(!f.txtAp->isEnabled());
        QCOMPARE(f.lblPagos->text(), QStringLiteral("Comprobante Egreso # E-77\nDe Fecha 09/03/2025\nNro Movimiento TR 5501"));
        QCOMPARE(a_numero(f.txtTotalIgtf->text()), a_numero(f.txtTotal->text()) + 0.6);
        QVERIFY(f.CmbObras->currentText().contains(QStringLiteral("Galpón Norte")));
        QVERIFY(!f.CmbObras->isEnabled());
        QCOMPARE(f.documento().e.cod_obra, 4);
        // the next document offers the open works only, and lets one be chosen
        f.Cancelar->trigger();
        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentText(QStringLiteral("OC"));
        salir_de(f.cmbtipodoc);
        QVERIFY(f.CmbObras->isEnabled());
        QCOMPARE(f.CmbObras->count(), 2);
        QCOMPARE(f.CmbObras->currentIndex(), 0);
        QCOMPARE(f.documento().e.cod_obra, 0);
    }


    // Loading a key, step by step: a key that names no stored document keeps the header as typed
    // and starts the lines and the IGTF rows afresh (the rate list, no amounts), the IGTF total
    // following the total shown; a read that fails (here the customs services) is skipped without
    // a message and the load goes on with the header and the lines.
    void carga_por_pasos() {
        OpcionesGuardarCompra op;
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-40"),
                                   {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(d, op).guardado);
        conexion().ejecutar(QStringLiteral("DELETE FROM igtf"));
        conexion().ejecutar(QStringLiteral("INSERT INTO igtf (id, descripcion, codfiscal, porc) VALUES (1, 'Divisas', '20', 3)"));
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        empezar_factura(f, 1, 1000);
        f.txtNrofact->setText(QStringLiteral("F-41"));
        celda(f, 1, ModeloRenglonesCompra::Codigo, QStringLiteral("A1"));
        QCOMPARE(f.modelo().rowCount(), 2);
        pagos_igtf().assign(1, PagoIgtf{});
        const QString total = f.txtTotal->text();
        QVERIFY(!f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-41"), QStringLiteral("P001")));
        QVERIFY(!f.documento_cargado());
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("F-41"));
        QCOMPARE(f.txtcodprov->text(), QStringLiteral("P001"));
        QCOMPARE(f.modelo().rowCount(), 1);
        QVERIFY(f.modelo().renglones().empty());
        QCOMPARE(pagos_igtf().size(), std::size_t(2));
        QCOMPARE(pagos_igtf()[0].fi_porc, 3.0);
        QCOMPARE(pagos_igtf()[0].fi_adic, 0.0);
        QCOMPARE(f.txtTotal->text(), total);
        QCOMPARE(f.txtTotalIgtf->text(), total);

        conexion().ejecutar(QStringLiteral("ALTER TABLE serv_aduana RENAME TO serv_aduana_fuera"));
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-40"), QStringLiteral("P001")));
        conexion().ejecutar(QStringLiteral("ALTER TABLE serv_aduana_fuera RENAME TO serv_aduana"));
        QVERIFY(f.documento_cargado());
        QCOMPARE(f.modelo().renglones().size(), std::size_t(1));
        QCOMPARE(a_numero(f.txtTotal->text()), 23.2);
        QVERIFY(!f.txtNrofact->isEnabled());
    }

    // A stored document shows its totals and withholdings as saved, even when its lines or the
    // concept's rate would give others now; its import date is the issue date when none is
    // stored; the applied document is part of the key and stays closed until a new document.
    void guardada_se_muestra_como_se_guardo() {
        OpcionesGuardarCompra op;
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-12"),
                                   {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(d, op).guardado);
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE enccompra SET subtotal = 25, tiva = 4, total = 29, total_excento = 0, ret_islr = 1, "
                                  "porc_ret_islr = 3, total_islr = 25, ret_stndo = 0.25, ret_iva = 1, porc_ret_iva = 75, fecha_imp = NULL, "
                                  "tiva_adi = 1.5 WHERE numero = 'F-12'"));
        c.ejecutar(QStringLiteral("UPDATE ret_islr SET ret_porc = 5 WHERE ret_id = 1"));
        c.ejecutar(QStringLiteral("UPDATE ret_iva SET ret_porc = 100 WHERE ret_id = 1"));
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        f.txtpaIva->setText(QStringLiteral("2"));  // typed on the form before: not the document's
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-12"), QStringLiteral("P001")));
        const std::pair<QLineEdit*, double> cifras[] = {{f.txtSubtotal, 25},  {f.txtIva, 4},        {f.txtTotal, 29},
                                                        {f.txtporcISLR, 3},   {f.txtISLRM, 25},     {f.txtTotalISLR, 0.75},
                                                        {f.txtTISLR2, 0.5},   {f.txtporcIVA, 75},   {f.txtTotalIVA, 3},
                                                        {f.txtIvaA, 1.5}};
        for (const auto& [caja, esperado] : cifras) QCOMPARE(a_numero(caja->text()), esperado);
        QCOMPARE(f.DtpFImp->date(), kDiaCompra);
        QVERIFY(!f.cmbtipodoca->isEnabled());
        QVERIFY(!f.txtNroFactA->isEnabled());
        // a change of a line recomputes the totals from the lines, without another document's rate
        celda(f, 0, ModeloRenglonesCompra::Cantidad, 3);
        QCOMPARE(a_numero(f.txtSubtotal->text()), 30.0);
        QCOMPARE(a_numero(f.txtTotal->text()), 34.8);
        // the IVA withheld at the stored percentage, not at the concept's rate of now, also in the save
        QCOMPARE(a_numero(f.txtporcIVA->text()), 75.0);
        QCOMPARE(a_numero(f.txtTotalIVA->text()), 3.6);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma imprimir la Retención de Islr?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma imprimir la Retención de IVA?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT porc_ret_iva, tiva FROM enccompra WHERE numero = 'F-12'"), QStringList{"75|4.8"});
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-12"), QStringLiteral("P001")));
        f.Cancelar->trigger();
        f.Incluir->trigger();
        QVERIFY(f.cmbtipodoca->isEnabled());
        QVERIFY(f.txtNroFactA->isEnabled());
    }

    // An ISLR base typed in either withholding row keeps the percentage and subtrahend shown: the
    // amount is the base at that percentage, the net deducts the subtrahend only above the
    // concept's minimum, and the typed base is kept.
    void base_islr_tecleada() {
        conexion().ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                                           "VALUES (2, 'Honorarios', 3, 500, 20)"));
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        empezar_factura(f, 1, 1000);
        for (QComboBox* lista : {f.cmbISLR, f.cmbISLR2}) concepto(lista, QStringLiteral("Honorarios"));
        struct Fila {
            QLineEdit *base, *monto, *neto;
        };
        const Fila filas[] = {{f.txtISLRM, f.txtTotalISLR, f.txtTISLR2}, {f.txtISLRM2, f.txtTotalISLR2, f.txtTISLR3}};
        for (const Fila& r : filas) {
            QCOMPARE(a_numero(r.base->text()), 1000.0);  // the concept takes the subtotal
            QCOMPARE(a_numero(r.neto->text()), 10.0);
            for (const auto& [base, monto, neto] : {std::tuple{"400", 12.0, 12.0}, std::tuple{"1.000,00", 30.0, 10.0}}) {
                escribir(r.base, QString::fromLatin1(base));
                QCOMPARE(a_numero(r.monto->text()), monto);
                QCOMPARE(a_numero(r.neto->text()), neto);
            }
        }
        escribir(f.txtISLRM, QStringLiteral("400"));
        QCOMPARE(a_numero(f.txtISLRM->text()), 400.0);  // the typed base stays
    }

    // A typed or loaded first ISLR base survives choosing another concept and later totals; a
    // base of 0 takes the subtotal. The second concept starts again from the subtotal, and taking
    // it away clears its boxes but leaves the percentage shown.
    void concepto_islr_conserva_la_base() {
        conexion().ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                                           "VALUES (2, 'Honorarios', 3, 0, 0)"));
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        empezar_factura(f, 1, 1000);
        concepto(f.cmbISLR, QStringLiteral("Servicios"));
        QCOMPARE(a_numero(f.txtISLRM->text()), 1000.0);
        escribir(f.txtISLRM, QStringLiteral("400"));
        concepto(f.cmbISLR, QStringLiteral("Honorarios"));
        QCOMPARE(a_numero(f.txtISLRM->text()), 400.0);
        QCOMPARE(a_numero(f.txtTotalISLR->text()), 12.0);
        celda(f, 0, ModeloRenglonesCompra::Precio, 2000);  // the totals run again
        QCOMPARE(a_numero(f.txtSubtotal->text()), 2000.0);
        QCOMPARE(a_numero(f.txtISLRM->text()), 400.0);
        escribir(f.txtISLRM, QStringLiteral("0"));
        concepto(f.cmbISLR, QStringLiteral("Servicios"));
        QCOMPARE(a_numero(f.txtISLRM->text()), 2000.0);
        QCOMPARE(a_numero(f.txtTotalISLR->text()), 40.0);

        concepto(f.cmbISLR2, QStringLiteral("Honorarios"));
        escribir(f.txtISLRM2, QStringLiteral("500"));
        concepto(f.cmbISLR2, QStringLiteral("Servicios"));
        QCOMPARE(a_numero(f.txtISLRM2->text()), 2000.0);
        QCOMPARE(f.txtporcISLR2->text(), QStringLiteral("2,00"));
        concepto(f.cmbISLR2, 0);
        for (QLineEdit* c : {f.txtISLRM2, f.txtTotalISLR2, f.txtStndo2, f.txtTISLR3}) QCOMPARE(a_numero(c->text()), 0.0);
        QCOMPARE(f.txtporcISLR2->text(), QStringLiteral("2,00"));

        // a stored document: its saved base stays when the user picks another concept
        f.txtNrofact->setText(QStringLiteral("F-31"));
        f.txtnrocontrol->setText(QStringLiteral("00-31"));
        f.txtNroFactA->setText(QStringLiteral("F-31"));
        escribir(f.txtISLRM, QStringLiteral("750"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma imprimir la Retención de Islr?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        QCOMPARE(numero_compras(QStringLiteral("SELECT total_islr FROM enccompra WHERE numero = 'F-31'")), 750.0);
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-31"), QStringLiteral("P001")));
        concepto(f.cmbISLR, QStringLiteral("Honorarios"));
        QCOMPARE(a_numero(f.txtISLRM->text()), 750.0);
        QCOMPARE(a_numero(f.txtTotalISLR->text()), 22.5);
    }

    // After the concepts' window the row's two lists are filled again and show no concept until
    // one is chosen again; the figures shown stay.
    void conceptos_de_nuevo_sin_eleccion() {
        conexion().ejecutar(QStringLiteral("INSERT INTO ret_iva (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                                           "VALUES (31, 'Setenta y cinco', 75, 0, 0)"));
        registrar_formulario(QStringLiteral("FrmRetenciones"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmRetenciones"));
            return d;
        });
        FrmCompras f;
        f.show();
        empezar_factura(f, 1, 1000);
        concepto(f.cmbIVA, QStringLiteral("Setenta y cinco"));
        concepto(f.cmbISLR, QStringLiteral("Servicios"));
        QCOMPARE(f.cmbIVAID->currentText(), QStringLiteral("31"));
        QVERIFY(!f.cmbISLRID->currentText().isEmpty());
        const QStringList cifras{f.txtporcIVA->text(), f.txtTotalIVA->text(), f.txtporcISLR->text(), f.txtTotalISLR->text()};
        for (QPushButton* b : {f.cmdIVA, f.cmdISLR}) {
            guion().responder_modal([](QDialog&) { return int(QDialog::Accepted); }, QStringLiteral("FrmRetenciones"));
            b->click();
        }
        for (QComboBox* c : {f.cmbIVA, f.cmbIVAID, f.cmbISLR, f.cmbISLRID}) {
            QCOMPARE(c->currentIndex(), -1);
            QCOMPARE(c->currentText(), QString());
        }
        QVERIFY(f.cmbIVAID->findText(QStringLiteral("31")) > 0);
        QCOMPARE((QStringList{f.txtporcIVA->text(), f.txtTotalIVA->text(), f.txtporcISLR->text(), f.txtTotalISLR->text()}), cifras);
    }

    // The IGTF lines of the document, as the IGTF form leaves them in the shared list, are
    // written by the save and read back with the document.
    void igtf_guardado_con_la_compra() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("DELETE FROM igtf"));
        c.ejecutar(QStringLiteral("INSERT INTO igtf (id, descripcion, codfiscal, porc) VALUES (1, 'Dólares', '20', 3)"));
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        empezar_factura(f, 1, 100);
        f.txtNrofact->setText(QStringLiteral("F-41"));
        f.txtnrocontrol->setText(QStringLiteral("00-41"));
        f.txtNroFactA->setText(QStringLiteral("F-41"));
        QCOMPARE(int(pagos_igtf().size()), 2);  // the rate and the spare element
        pagos_igtf()[0].fi_monto = 116, pagos_igtf()[0].fi_adic = 3.48;
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        QCOMPARE(filas_compras(QStringLiteral("SELECT fi_td, fi_nro, fi_doc, fi_cpr, fi_igtf, fi_monto, fi_adic FROM factura_igtf")),
                 QStringList{"FC|0|F-41|P001|1|116|3.48"});
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-41"), QStringLiteral("P001")));
        QCOMPARE(f.txtTotalIgtf->text(), QStringLiteral("119,48"));
    }

    // The payment of a document not saved yet finds nothing owed and opens the payables form;
    // without a supplier shown it does nothing.
    void pago_de_un_documento_sin_guardar() {
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        f.Cxp->trigger();  // no supplier: nothing
        guion().verificar();
        escribir(f.txtcodprov, QStringLiteral("P001"));
        f.txtNrofact->setText(QStringLiteral("F-77"));
        traspaso().documento_numero.clear();
        guion().esperar_mensaje(QStringLiteral("no está disponible"));
        f.Cxp->trigger();
        QCOMPARE(traspaso().documento_numero, QStringLiteral("F-77"));
    }

    // "Importar": the supplier and number first; No to the load, or no file chosen, keeps the
    // lines and ends as a load does; a file with a title replaces the grid's lines.
    void importar_renglones_desde_el_formulario() {
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        f.Incluir->trigger();
        guion().esperar_mensaje(QStringLiteral("Debe especificar un proveedor para poder continuar"));
        f.cmdImportar->click();
        empezar_factura(f, 2, 10);
        f.txtNrofact->setText(QStringLiteral("F-50"));
        const QString layout = QStringLiteral("El archivo a migrar debe tener lo siguiente:");
        guion().esperar_mensaje(layout).responder_pregunta(Respuesta::No, QStringLiteral("¿Desea cargar los movimientos?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado Con Éxito!!"));
        f.cmdImportar->click();
        guion().esperar_mensaje(layout).responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar los movimientos?"))
            .responder_archivo(QString()).esperar_mensaje(QStringLiteral("No seleccionó ningún archivo"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado Con Éxito!!"));
        f.cmdImportar->click();
        guion().verificar();
        QCOMPARE(f.modelo().renglones().size(), size_t(1));
        QCOMPARE(a_numero(f.txtSubtotal->text()), 20.0);

        conexion().ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (91, 'Paquete')"));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cod_uni = 91 WHERE codigo = 'B1'"));
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("lineas.csv"));
        {
            QFile a(ruta);
            QVERIFY(a.open(QIODevice::WriteOnly));
            a.write("COD;DESC;CANT;PRECIO;IVA\r\nB1;Tornillo;10;2,5;A\r\n");
        }
        guion().esperar_mensaje(layout).responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar los movimientos?"))
            .responder_archivo(ruta).responder_pregunta(Respuesta::Si, QStringLiteral("¿El archivo tiene título?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado Con Éxito!!"));
        f.cmdImportar->click();
        const std::vector<RenglonCompra> r = f.modelo().renglones();
        QCOMPARE(r.size(), size_t(1));
        QCOMPARE(r[0].codart, QStringLiteral("B1"));
        QCOMPARE(r[0].desc_art, QStringLiteral("Tornillo"));
        QCOMPARE(r[0].cantidad, 10.0);
        QCOMPARE(r[0].precio, 2.5);
        QCOMPARE(a_numero(f.txtSubtotal->text()), 25.0);
        // the line carries the article's unit, its unit cell shows none until one is chosen
        QCOMPARE(a_entero(r[0].cod_uni), 91);
        QCOMPARE(a_entero(r[0].cod_aux), 91);
        const QModelIndex unidad = f.modelo().index(0, ModeloRenglonesCompra::Unidad - 1);
        QCOMPARE(unidad.data().toString(), QString());
        celda(f, 0, ModeloRenglonesCompra::Codigo, QStringLiteral("B1"));  // its own code again: the row stays
        QCOMPARE(unidad.data().toString(), QString());
        celda(f, 0, ModeloRenglonesCompra::Unidad, QStringLiteral("Paquete"));
        QCOMPARE(unidad.data().toString(), QStringLiteral("Paquete"));
    }

    // The supplier hands the focus on to the series. The save's refusals of the key put the focus
    // on the box they name; a hand-numbered document without control number asks, and No leaves
    // the focus on the control number.
    void rechazos_de_la_clave_enfocan_su_caja() {
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        empezar_factura(f, 1, 10);
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.cmbtipodoc));  // from the supplier on to the series
        struct Caso {
            const char *numero, *aplica, *control;
            QWidget* foco;
            const char* mensaje;
        };
        const Caso casos[] = {{"", "F-40", "00-40", f.txtNrofact, "Debe Especificar el número del documento"},
                              {"F-40", "", "00-40", f.txtNroFactA, "Debe Especificar el número del documento aplica"},
                              {"F-40", "F-40", "", f.txtnrocontrol, "¿No especificó un nro. de control desea continuar?"}};
        for (const Caso& c : casos) {
            f.txtNrofact->setText(QString::fromUtf8(c.numero));
            f.txtNroFactA->setText(QString::fromUtf8(c.aplica));
            f.txtnrocontrol->setText(QString::fromUtf8(c.control));
            f.txtComentarios->setFocus();
            if (c.foco == f.txtnrocontrol)
                guion().responder_pregunta(Respuesta::No, QString::fromUtf8(c.mensaje));
            else
                guion().esperar_mensaje(QString::fromUtf8(c.mensaje));
            QVERIFY(!f.guardar_compra(false));
            guion().verificar();
            QCOMPARE(f.focusWidget(), c.foco);
        }
        // the question follows the numbering of the series as its list was left, not the
        // series' flag changed since
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_automatico = -1 WHERE td_tipo = 'FC'"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿No especificó un nro. de control desea continuar?"));
        QVERIFY(!f.guardar_compra(false));
        guion().verificar();
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM enccompra"), 0.0);
        // the advance, freight and factor boxes that hold no number are shown as 0 by the save
        f.txtAp->setText(QStringLiteral("x"));
        f.txtFlete->clear();
        f.txtFactor->setText(QStringLiteral("1,2,3"));
        guion().esperar_mensaje(QStringLiteral("Debe Especificar el número del documento"));
        f.txtNrofact->clear();
        QVERIFY(!f.guardar_compra(false));
        for (QLineEdit* c : {f.txtAp, f.txtFlete, f.txtFactor}) QCOMPARE(c->text(), QStringLiteral("0"));
    }

    // Leaving an empty code cell along its row puts the cursor back on the code; a filled code
    // lets the cursor go on. Enter stores a cell and moves to the next one (the code to the
    // description); on the total of the last line it opens the next line at its code.
    // Deleting reads what the form shows: a document not saved yet (no status shown) is refused
    // by the status check, and a saved one whose status the form shows is deleted.
    void eliminar_lee_el_formulario() {
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        empezar_factura(f, 1, 10);
        f.txtNrofact->setText(QStringLiteral("F-404"));
        guion().esperar_mensaje(QStringLiteral("El documento se encuentra  no puede ser ANULADO"));
        f.eliminar_compra();
        guion().verificar();
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-405"),
                                   {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(d, OpcionesGuardarCompra{}).guardado);
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-405"), QStringLiteral("P001")));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("PENDIENTE"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma que desea eliminar el documento FC F-405 ?"));
        f.eliminar_compra();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE numero = 'F-405'"), QStringList{"0"});
    }

    // A code typed and left with Tab stays as typed (nothing is looked up); Enter on it fills the
    // row from its article.
    void codigo_buscado_solo_con_enter() {
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        empezar_factura(f);
        QTableView* g = f.GridCompras;
        const QModelIndex codigo = f.modelo().index(0, 0);
        g->setCurrentIndex(codigo);
        g->edit(codigo);
        auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(codigo));
        QVERIFY(editor);
        editor->setText(QStringLiteral("A1"));
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(f.modelo().renglon(0).codart, QStringLiteral("A1"));
        QCOMPARE(f.modelo().renglon(0).desc_art, QString());
        QCOMPARE(f.modelo().renglon(0).cantidad, 0.0);
        QVERIFY(escribir_en_celda(*g, 0, 0, QStringLiteral("A1")).endsWith(QStringLiteral("LineEdit")));
        QCoreApplication::processEvents();
        QCOMPARE(f.modelo().renglon(0).desc_art, QStringLiteral("Artículo A1"));
        QCOMPARE(f.modelo().renglon(0).cantidad, 1.0);
    }

    void celda_de_codigo_vacia_retiene_el_cursor() {
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        empezar_factura(f);
        QTableView* g = f.GridCompras;
        const int precio = ModeloRenglonesCompra::Precio - 1;
        g->setCurrentIndex(f.modelo().index(0, 0));
        g->setCurrentIndex(f.modelo().index(0, precio));
        QCoreApplication::processEvents();
        QCOMPARE(g->currentIndex(), f.modelo().index(0, 0));
        QVERIFY(escribir_en_celda(*g, 0, 0, QStringLiteral("A1")).endsWith(QStringLiteral("LineEdit")));
        QCoreApplication::processEvents();
        QCOMPARE(f.modelo().renglon(0).codart, QStringLiteral("A1"));
        QCOMPARE(g->currentIndex(), f.modelo().index(0, ModeloRenglonesCompra::Descripcion - 1));
        // a code that fills nothing keeps the cursor on it: a text that finds no article (the
        // search given up) and the article already in the row
        registrar_busquedas_sustitutas({"frmbArt"});
        for (const char* texto : {"ZZ9", "A1"}) {
            g->setCurrentIndex(f.modelo().index(0, 0));
            if (QLatin1String(texto) == QLatin1String("ZZ9"))
                guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("frmbArt"));
            QVERIFY(escribir_en_celda(*g, 0, 0, QString::fromLatin1(texto)).endsWith(QStringLiteral("LineEdit")));
            QCoreApplication::processEvents();
            guion().verificar();
            QCOMPARE(f.modelo().renglon(0).codart, QStringLiteral("A1"));
            QCOMPARE(g->currentIndex(), f.modelo().index(0, 0));
        }
        g->setCurrentIndex(f.modelo().index(0, precio));
        QCoreApplication::processEvents();
        QCOMPARE(g->currentIndex(), f.modelo().index(0, precio));
        QCOMPARE(escribir_en_celda(*g, 0, ModeloRenglonesCompra::Total - 1, QStringLiteral("116")), QStringLiteral("QLineEdit"));
        QCoreApplication::processEvents();
        QCOMPARE(f.modelo().rowCount(), 2);
        QCOMPARE(g->currentIndex(), f.modelo().index(1, 0));
    }

    // After the save, a failing payment step says the document stays saved and what was not done,
    // and the steps after it still run: "Proceso Completado" and the form cleared.
    void pago_fallido_tras_guardar() {
        traspaso().documento_mov = QStringLiteral("TD");
        FrmCompras f;
        f.show();
        empezar_documento(f, QStringLiteral("NR"), 2, 100);
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_pago = ? WHERE td_tipo = 'NR'"), {sesion().dialecto_verdadero});
        conexion().ejecutar(QStringLiteral("ALTER TABLE ren_cxp RENAME TO ren_cxp_fuera"));
        const auto devolver = qScopeGuard([] { conexion().ejecutar(QStringLiteral("ALTER TABLE ren_cxp_fuera RENAME TO ren_cxp")); });
        guion().esperar_mensaje(QStringLiteral("quedó registrado, pero no se completó: su pago"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        QVERIFY(f.guardar_compra(false));
        guion().verificar();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE tipo_doc = 'NR'"), QStringList{"1"});
        QVERIFY(f.txtcodprov->text().isEmpty());
        QCOMPARE(f.modelo().renglon(0).codart, QString());
    }

    // "Inventario" on a stored invoice posts its stock entry once; pressed again it names the
    // document already posted, whether it applies to itself or to another posted document.
    // Another workstation holds the lock when the stock question after the save is answered: the
    // box says the receiving note stays saved, its stock registration was not done and where it
    // can be done; the sequence goes on, and the form's "Inventario" registers it later.
    void inventario_no_registrado_tras_guardar() {
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET val_inv = -1"));
        traspaso().documento_mov = QStringLiteral("TD");
        FrmCompras f;
        f.show();
        empezar_documento(f, QStringLiteral("NR"), 2, 100);
        std::unique_ptr<BloqueoOtraEstacion> otra;
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Registrar el documento a inventario?"))
            .al_mostrarse([&] { otra = std::make_unique<BloqueoOtraEstacion>(*empresa_, QStringLiteral("A1")); });
        guion().esperar_mensaje(QStringLiteral("quedó registrado, pero no se completó: su registro en inventario"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        QVERIFY(f.guardar_compra(false));
        const QStringList textos = guion().textos();
        guion().verificar();
        const QString numero = filas_compras("SELECT numero FROM enccompra WHERE tipo_doc = 'NR'").value(0);
        QVERIFY(!numero.isEmpty());
        QVERIFY2(textos.contains(QStringLiteral("El documento NR %1 quedó registrado, pero no se completó: su registro en inventario\r\n"
                                                "Otra estación de trabajo está guardando y mantiene bloqueados los datos que esta "
                                                "operación necesita. Intente de nuevo en unos momentos. Puede registrarlo luego con "
                                                "«Inventario» del documento o con «Procesar» de Compras Diarias.")
                                     .arg(numero)),
                 qPrintable(textos.join(u'|')));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv"), QStringList{"0"});

        otra->soltar();
        QVERIFY(f.cargar_compra(QStringLiteral("NR"), numero, QStringLiteral("P001")));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma descargar a Inventario el Documento NR ") + numero);
        f.Inventariar->trigger();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT mi_nro_fc FROM enc_mov_inv"), QStringList{numero});
    }

    void inventario_una_sola_vez() {
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FC'"));
        OpcionesGuardarCompra op;
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-71"),
                                   {renglon_compra(QStringLiteral("A1"), 4, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(d, op).guardado);
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        QVERIFY(f.cargar_compra(QStringLiteral("FC"), QStringLiteral("F-71"), QStringLiteral("P001")));
        const QString pregunta = QStringLiteral("¿Confirma descargar a Inventario el Documento FC F-71?");
        guion().responder_pregunta(Respuesta::Si, pregunta);
        f.Inventariar->trigger();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_fc = 'F-71' AND mi_status <> 'ANULADO'"), QStringList{"1"});
        guion().responder_pregunta(Respuesta::Si, pregunta).esperar_mensaje(QStringLiteral("Ya el Documento FC F-71 se encuentra inventariado!!!"));
        f.Inventariar->trigger();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_fc = 'F-71'"), QStringList{"1"});
    }

    // The daily purchases list audits its opening and tints the rows of stock-moving types as it
    // tints the documents not yet in stock.
    void lista_diaria_audita_y_tine() {
        OpcionesGuardarCompra op;
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-61"),
                                   {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(d, op).guardado);
        FrmComprasDiarias l;
        l.show();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entró Compras Diarias'"), QStringList{"1"});
        l.DTPDesde->setDate(kDiaCompra);
        l.DTPHasta->setDate(kDiaCompra);
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FC'"));
        for (const bool registrado : {false, true}) {
            if (registrado) conexion().ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_tipo_doc, mi_nro_fc, mi_cod_prov, "
                                                             "mi_status) VALUES (900, ?, 1, 'FC', 'F-61', 'P001', 'PENDIENTE')"),
                                                {d_.almacen});
            l.VerReporte();
            const QColor fondo = l.fpLista->item(1, 2)->background().color();
            QCOMPARE(fondo, QColor(221, 249, 245));  // a stock-moving type, registered or not
            QCOMPARE(l.fpLista->item(1, 2)->foreground().color() == QColor(255, 0, 0), !registrado);
        }
    }

    // A purchase of the article's history opens as the saved document, even when an earlier
    // opener left lines in the hand-over array (they would start a new document instead).
    void historial_del_articulo_abre_la_compra_guardada() {
        OpcionesGuardarCompra op;
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-5"),
                                   {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(d, op).guardado);
        Traspaso& t = traspaso();
        RenglonDocumento viejo;
        viejo.articulo = QStringLiteral("A1");
        viejo.cantidad = 7;
        t.renglones_documento = {RenglonDocumento{}, viejo, RenglonDocumento{}};
        t.documento_mov = QStringLiteral("NE");
        t.articulo_codigo.clear();
        FrmArt a;
        a.txtCodigo->setText(QStringLiteral("A1"));
        a.consultar_compras();
        a.fpReporte->modelo()->actualizar();
        int fila = 0;
        for (int r = 0; r < a.fpReporte->model()->rowCount() && !fila; ++r)
            if (a.fpReporte->model()->index(r, 1).data().toString() == QLatin1String("FC F-5")) fila = r + 1;
        QVERIFY(fila > 0);
        QString visto;
        QTimer::singleShot(0, [&] {
            auto* compras = qobject_cast<FrmCompras*>(formulario_si_cargado(QStringLiteral("FrmCompras")));
            if (!compras) return;
            visto = QStringLiteral("%1|%2|%3").arg(compras->documento_cargado()).arg(compras->txtNrofact->text(),
                                                                                      traspaso().documento_mov);
            compras->close();
        });
        a.abrir_documento_historial(false, fila);
        QCOMPARE(visto, QStringLiteral("1|F-5|FI"));
    }
    // The warehouse of a line: an article without its own takes the current one (the previous
    // line's, or the one chosen), with that warehouse's purchase location; before any warehouse
    // the line has none. The cost-centre list holds every cost centre linked to some account,
    // each once, whatever the article's purchase account.
    void almacen_y_centros_de_las_lineas() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE empresa SET val_inv = -1"));
        empresa().empresa_centro_costo = true;
        const auto [deposito, ubicacion] = almacen_deposito();
        centros_enlazados();
        traspaso().almacen_actual = 0;
        FrmCompras f;
        f.show();
        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        escribir(f.txtcodprov, QStringLiteral("P001"));
        ModeloRenglonesCompra& m = f.modelo();
        const auto codigo = [&m](int fila, const char* c) {
            m.agregar_fila_vacia();
            QVERIFY(m.setData(m.index(fila, ModeloRenglonesCompra::Codigo - 1), QString::fromLatin1(c)));
            QVERIFY(m.entrar_articulo(fila));
        };
        codigo(0, "S1");  // no warehouse yet: none
        QVERIFY(m.renglon(0).id_cod_alm.isNull());
        QCOMPARE(a_entero(m.renglon(0).id_ubicacion), 0);
        codigo(1, "A1");  // its own warehouse becomes the current one
        QCOMPARE(a_entero(m.renglon(1).id_cod_alm), d_.almacen);
        codigo(2, "S1");
        QCOMPARE(a_entero(m.renglon(2).id_cod_alm), d_.almacen);
        QCOMPARE(a_entero(m.renglon(2).id_ubicacion), d_.ubicacion);
        QCOMPARE(m.data(m.index(2, ModeloRenglonesCompra::Almacen - 1)).toString(), QStringLiteral("Principal"));
        QVERIFY(m.setData(m.index(2, ModeloRenglonesCompra::Almacen - 1), QStringLiteral("Depósito")));
        codigo(3, "S1");  // the warehouse chosen on the line before
        QCOMPARE(a_entero(m.renglon(3).id_cod_alm), deposito);
        QCOMPARE(a_entero(m.renglon(3).id_ubicacion), ubicacion);
        for (int fila : {1, 3})
            QCOMPARE(ordenada(m.data(m.index(fila, ModeloRenglonesCompra::CentroCosto - 1), kRolListaCelda).toStringList()),
                     (QStringList{"", "Oficina", "Planta", "Taller"}));
        QCOMPARE(m.data(m.index(1, ModeloRenglonesCompra::TipoIVA - 1), kRolListaCelda).toStringList(),
                 (QStringList{"E", "A", "B", "C", "D"}));
    }

    // A line entered through the grid's editors: the code in its text box, the unit, warehouse
    // and cost centre typed or chosen in their drop-downs and resolved by description, the IVA
    // letter among its five; the fixed widths; Up takes an empty last row away and Enter on the
    // total brings one back. The voucher forms open with the preview footer without date and user.
    void grilla_con_editores_y_comprobantes() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE empresa SET val_inv = -1"));
        empresa().empresa_centro_costo = true;
        c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_des) VALUES ('Caja')"));
        const int caja = int(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO centro_costo (descripcion) VALUES ('Planta')"));
        const int planta = int(c.ultimo_id());
        const auto [deposito, ubicacion] = almacen_deposito();

        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras f;
        f.show();
        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        escribir(f.txtcodprov, QStringLiteral("P001"));
        QTableView* g = f.GridCompras;
        // the import's facts in the header's frame "Importación"
        for (QWidget* w : std::initializer_list<QWidget*>{f.txtExpediente, f.txtImportacion, f.DtpFImp, f.Label1[8], f.Label1[7]}) {
            auto* marco = qobject_cast<QGroupBox*>(w->parentWidget());
            QVERIFY2(marco && marco->title() == QStringLiteral("Importación") && marco->parentWidget() == f.fraEncabezado,
                     qPrintable(w->objectName()));
        }
        // every visible column as wide as its width, also those narrower than their heading
        // ("Unidad" 5, "Cantidad" 6, "TipoIVA" 4, "IVA" 4,5)
        const std::vector<double> anchos = anchos_columnas_compra(true, true);
        for (int c = 0; c < ModeloRenglonesCompra::kColumnas; ++c)
            if (!g->isColumnHidden(c)) QCOMPARE(g->columnWidth(c), pixeles_ancho(anchos[size_t(c)]));
        QCOMPARE(g->columnWidth(ModeloRenglonesCompra::Descripcion - 1), pixeles_ancho(24));
        QCOMPARE(g->columnWidth(ModeloRenglonesCompra::TipoIVA - 1), pixeles_ancho(4));
        QVERIFY(g->columnWidth(ModeloRenglonesCompra::TipoIVA - 1) <
                g->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("TipoIVA")) + 16);
        QVERIFY(!g->isColumnHidden(ModeloRenglonesCompra::CentroCosto - 1));
        QCOMPARE(anchos_columnas_compra(false, false)[ModeloRenglonesCompra::Descripcion - 1], 49.0);
        QCOMPARE(anchos_columnas_compra(false, false)[ModeloRenglonesCompra::Unidad - 1], 0.0);

        // Opens the editor of a cell of row 0; the editor shown in the grid.
        const auto editar = [&](int columna) -> QWidget* {
            const QModelIndex i = f.modelo().index(0, columna - 1);
            g->setCurrentIndex(i);
            g->edit(i);
            for (QWidget* w : g->viewport()->findChildren<QWidget*>())
                if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) &&
                    !qobject_cast<QComboBox*>(w->parentWidget()))
                    return w;
            return nullptr;
        };
        // Enter commits the editor (the view does it through a queued call).
        const auto confirmar = [](QWidget* editor) {
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        };

        auto* codigo = qobject_cast<QLineEdit*>(editar(ModeloRenglonesCompra::Codigo));
        QVERIFY(codigo);
        codigo->setText(QStringLiteral("A1"));
        confirmar(codigo);
        QCOMPARE(f.modelo().renglon(0).desc_art, QStringLiteral("Artículo A1"));

        auto* unidad = qobject_cast<QComboBox*>(editar(ModeloRenglonesCompra::Unidad));
        QVERIFY(unidad && unidad->isEditable());
        QVERIFY(unidad->findText(QStringLiteral("Caja")) > 0);
        unidad->setEditText(QStringLiteral("Caja"));  // typed
        confirmar(unidad);
        QCOMPARE(a_entero(f.modelo().renglon(0).cod_aux), caja);
        QCOMPARE(f.modelo().data(f.modelo().index(0, ModeloRenglonesCompra::Unidad - 1)).toString(), QStringLiteral("Caja"));

        auto* almacen = qobject_cast<QComboBox*>(editar(ModeloRenglonesCompra::Almacen));
        QVERIFY(almacen);
        QCOMPARE(almacen->currentText(), QStringLiteral("Principal"));
        almacen->setCurrentIndex(almacen->findText(QStringLiteral("Depósito")));  // chosen
        confirmar(almacen);
        QCOMPARE(a_entero(f.modelo().renglon(0).id_cod_alm), deposito);
        QCOMPARE(a_entero(f.modelo().renglon(0).id_ubicacion), ubicacion);

        auto* centro = qobject_cast<QComboBox*>(editar(ModeloRenglonesCompra::CentroCosto));
        QVERIFY(centro && centro->isEditable());
        centro->setEditText(QStringLiteral("Planta"));
        confirmar(centro);
        QCOMPARE(a_entero(f.modelo().renglon(0).id_cc), planta);
        QCOMPARE(f.modelo().data(f.modelo().index(0, ModeloRenglonesCompra::CentroCosto - 1)).toString(), QStringLiteral("Planta"));

        auto* letra = qobject_cast<QComboBox*>(editar(ModeloRenglonesCompra::TipoIVA));
        QVERIFY(letra && !letra->isEditable());
        QStringList letras;
        for (int i = 0; i < letra->count(); ++i) letras << letra->itemText(i);
        QCOMPARE(letras, (QStringList{"E", "A", "B", "C", "D"}));
        letra->setCurrentIndex(2);
        confirmar(letra);
        QCOMPARE(f.modelo().renglon(0).tipo_iva, QStringLiteral("B"));
        QCOMPARE(f.modelo().renglon(0).porc_iva, 8.0);

        // No row is added by filling the last line; Down or Enter on the total of the last row
        // opens a blank one below it (the cursor on its code), Up on the blank last row takes it
        // away, a filled row stays (Down elsewhere is the grid's own move).
        QCOMPARE(f.modelo().rowCount(), 1);
        using M = ModeloRenglonesCompra;
        struct Tecla {
            int fila, columna;
            Qt::Key tecla;
            int filas, fila_actual;
        };
        const Tecla teclas[] = {{0, M::Cantidad, Qt::Key_Down, 1, 0}, {0, M::Total, Qt::Key_Down, 2, 1}, {0, M::Total, Qt::Key_Down, 2, 1},
                                {1, M::Codigo, Qt::Key_Up, 1, 0},      {0, M::Codigo, Qt::Key_Up, 1, 0}, {0, M::Total, Qt::Key_Return, 2, 1}};
        for (const Tecla& t : teclas) {
            g->setCurrentIndex(f.modelo().index(t.fila, t.columna - 1));
            QTest::keyClick(g, t.tecla);
            QCOMPARE(f.modelo().rowCount(), t.filas);
            QCOMPARE(g->currentIndex().row(), t.fila_actual);
            if (t.tecla == Qt::Key_Up) {
                f.modelo().setData(f.modelo().index(0, M::Cantidad - 1), 2);
                QCOMPARE(f.modelo().rowCount(), 1);  // editing the line brings no blank row back
            }
        }
        QCOMPARE(g->currentIndex(), f.modelo().index(1, 0));
        QCOMPARE(int(f.modelo().renglones().size()), 1);

        // The IVA voucher: no date nor user in its preview footer while it is open.
        short pie_abierto = 99;
        registrar_formulario(QStringLiteral("FrmRetIVa"), [] { return new QDialog; });
        guion().responder_modal([&pie_abierto](QDialog&) {
            pie_abierto = empresa().pie_con_fecha_usuario;
            return 0;
        });
        empresa().pie_con_fecha_usuario = -1;
        f.txtNroCompI->setText(QStringLiteral("20250300000001"));
        f.mostrar_comprobante_iva();
        QCOMPARE(pie_abierto, short(0));
        QCOMPARE(empresa().pie_con_fecha_usuario, short(-1));
        QCOMPARE(traspaso().retencion_porcentaje, QStringLiteral("20250300000001"));
        // a blank voucher number still opens the voucher (which then lists no document)
        bool abierto = false;
        guion().responder_modal([&abierto](QDialog&) {
            abierto = true;
            return 0;
        });
        f.txtNroCompI->setText(QStringLiteral("  "));
        f.mostrar_comprobante_iva();
        QVERIFY(abierto);
        QCOMPARE(traspaso().retencion_porcentaje, QString());
    }
};

MORVEL_TEST_DB(PruebaFrmCompras)
#include "prueba_frm_compras.moc"
