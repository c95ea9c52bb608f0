// The import purchase forms offscreen on both back ends: a document entered through the
// controls (exempt line at the article's price, the dollar rate of the day, the additional IVA
// dialog) and saved; loaded back, its customs services entered in their dialog, spread into the
// line and the article's last cost at the next save; the browser lists it.
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/interfaz.h"
#include "purchases/frm_compras.h"
#include "purchases/frm_compras_import.h"
#include "purchases/frm_fac_adu.h"
#include "purchases/frm_ga.h"
#include "purchases/frm_importacion.h"
#include "purchases/frm_iva_a.h"
#include "purchases/guardar_compra.h"
#include "purchases/modelo_renglones_compra.h"
#include "purchases/registro_compras.h"
#include "sales/precios/frm_act_costo.h"
#include "taxes/frm_ret_res_islr.h"
#include "taxes/registro_impuestos.h"
#include "tests/purchases/apoyo_compras.h"
#include "core/ui/formularios.h"
#include "masters/registro_maestros.h"
#include "tests/support/guion_ui.h"
#include "tests/support/vistas_prueba.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include <QStatusBar>
#include "tests/support/morvel_test.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTableView>
#include <QHeaderView>
#include <QCheckBox>
#include <QGroupBox>
#include <QTreeWidget>
#include <QPointer>
#include <QTest>
#include <QApplication>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// A typed amount, as the user leaves its box.
void escribir_monto(QLineEdit* caja, const QString& texto) {
    caja->setText(texto);
    salir_de(caja);
}

// A code typed in the row's code cell and entered (Enter).
bool entrar_codigo(ModeloRenglonesCompra& m, int fila, const QString& codigo) {
    return m.setData(m.index(fila, ModeloRenglonesCompra::Codigo - 1), codigo) && m.entrar_articulo(fila);
}

// A new import purchase of the series FC for the supplier P001, in a form already shown.
void empezar_importacion(FrmImportacion& f) {
    f.Incluir->trigger();
    f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
    salir_de(f.cmbtipodoc);
    f.txtcodprov->setText(QStringLiteral("P001"));
    salir_de(f.txtcodprov);
}

}  // namespace

class PruebaFrmImportacion : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosCompras d_;
private slots:
    void initTestCase() { registrar_formularios_compras(); }
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_compras();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('$', ?, 35)"), {QDate(2020, 1, 1)});
        c.ejecutar(QStringLiteral("UPDATE articulos SET precio = 100 WHERE codigo = 'A1'"));
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_pago = 0 WHERE td_tipo = 'FC'"));
        guion().reiniciar();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    // Printing: with the company's purchase-order option the order sheet opens with the key of
    // the document on screen; without it, the receipt.
    // The window keeps one size, 883 by 600 pixels inside its border, which the opening's
    // adjustment does not change and the user cannot minimise, maximise or drag; everything
    // the form shows fits inside it.
    void ventana_de_tamano_fijo() {
        FrmImportacion f;
        ajustar_tamano_formulario(&f, QSize(1280, 800));
        f.show();
        QCoreApplication::processEvents();
        QCOMPARE(f.size(), QSize(883, 600));
        f.resize(1200, 700);
        QCOMPARE(f.size(), QSize(883, 600));
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!f.Barra->isSizeGripEnabled());
        QCOMPARE(hijos_fuera_de_vista(f), QStringList());
    }
    void imprimir_abre_la_orden_de_compra() {
        FrmImportacion f;
        f.show();
        f.Incluir->trigger();
        comprobar_orden_o_recibo(f, [&f] { f.imprimir_documento_importacion(); });
    }

    // The lines of an import: the IVA letter's only choice is "E"; the cost-centre list holds
    // the cost centres of the article's purchase account; an article without a warehouse takes
    // the current one. Enter in the document number goes on to the control number.
    void lineas_y_orden_del_foco() {
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET val_inv = -1"));
        empresa().empresa_centro_costo = true;
        centros_enlazados();
        traspaso().documento_tipo.clear();
        traspaso().almacen_actual = 0;
        FrmImportacion f;
        f.show();
        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        f.txtcodprov->setText(QStringLiteral("P001"));
        salir_de(f.txtcodprov);
        ModeloRenglonesCompra& m = f.modelo();
        const auto lista = [&m](int fila, int columna) { return m.data(m.index(fila, columna - 1), kRolListaCelda).toStringList(); };
        QVERIFY(entrar_codigo(m, 0, QStringLiteral("A1")));
        m.agregar_fila_vacia();
        QVERIFY(entrar_codigo(m, 1, QStringLiteral("S1")));
        QCOMPARE(lista(0, ModeloRenglonesCompra::TipoIVA), QStringList{QStringLiteral("E")});
        QVERIFY(!m.setData(m.index(0, ModeloRenglonesCompra::TipoIVA - 1), QStringLiteral("A")));
        QCOMPARE(m.renglon(0).tipo_iva, QStringLiteral("E"));
        QCOMPARE(ordenada(lista(0, ModeloRenglonesCompra::CentroCosto)), (QStringList{"", "Planta", "Taller"}));
        QCOMPARE(lista(1, ModeloRenglonesCompra::CentroCosto), QStringList{QString()});  // S1 has no purchase account
        QVERIFY(m.setData(m.index(0, ModeloRenglonesCompra::CentroCosto - 1), QStringLiteral("Taller")));
        QCOMPARE(m.data(m.index(0, ModeloRenglonesCompra::CentroCosto - 1)).toString(), QStringLiteral("Taller"));
        QCOMPARE(a_entero(m.renglon(1).id_cod_alm), d_.almacen);
        QCOMPARE(a_entero(m.renglon(1).id_ubicacion), d_.ubicacion);

        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.txtNrofact->setFocus();
        QTest::keyClick(f.txtNrofact, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtnrocontrol));
        QTest::keyClick(f.txtnrocontrol, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtComentarios));
    }

    // A code is looked up when Enter enters it (in its editor or on the cell), not when it is
    // stored: a code left for another cell fills nothing. The article fills the line with its own
    // description, also when the company buys by characteristic; the amounts show "$". A text
    // that names no article (the search given up) stays as typed, the rest of the row as it was,
    // and the cursor stays on it.
    void codigo_al_entrar() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE empresa SET ucec = -1"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET caracteristica = 'Rasgo A1' WHERE codigo = 'A1'"));
        registrar_busquedas_sustitutas({"frmbArt"});
        traspaso().documento_tipo.clear();
        FrmImportacion f;
        f.show();
        empezar_importacion(f);
        QTableView* g = f.GridCompras;
        ModeloRenglonesCompra& m = f.modelo();
        QVERIFY(m.setData(m.index(0, ModeloRenglonesCompra::Codigo - 1), QStringLiteral("A1")));
        QCOMPARE(m.renglon(0).desc_art, QString());
        QCOMPARE(m.renglon(0).precio, 0.0);
        g->setCurrentIndex(m.index(0, 0));
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(m.renglon(0).desc_art, QStringLiteral("Artículo A1"));
        QCOMPARE(m.renglon(0).precio, 100.0);
        QCOMPARE(g->currentIndex(), m.index(0, ModeloRenglonesCompra::Descripcion - 1));
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("100,00"));
        for (const int col : {ModeloRenglonesCompra::Precio, ModeloRenglonesCompra::Total})
            QCOMPARE(m.data(m.index(0, col - 1)).toString(), QStringLiteral("$100,00"));
        QCOMPARE(m.data(m.index(0, ModeloRenglonesCompra::Cantidad - 1)).toString(), QStringLiteral("1,00"));

        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("frmbArt"));
        QVERIFY(escribir_en_celda(*g, 0, 0, QStringLiteral("ZZ9")).endsWith(QStringLiteral("LineEdit")));
        QCoreApplication::processEvents();
        guion().verificar();
        QCOMPARE(m.renglon(0).codart, QStringLiteral("ZZ9"));
        QCOMPARE(m.renglon(0).desc_art, QStringLiteral("Artículo A1"));
        QCOMPARE(m.renglon(0).precio, 100.0);
        // nothing filled, the cursor stays on the code: typed in the cell or Enter on it, for a
        // text that finds nothing and for the article already in the row
        QCOMPARE(g->currentIndex(), m.index(0, 0));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("frmbArt"));
        QTest::keyClick(g, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(g->currentIndex(), m.index(0, 0));
        QVERIFY(m.setData(m.index(0, ModeloRenglonesCompra::Codigo - 1), QStringLiteral("A1")));
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->currentIndex(), m.index(0, 0));
        QCOMPARE(m.renglon(0).precio, 100.0);
    }

    // The unit cell of a line filled from an article: the description of the article's unit, or,
    // for an article whose unit is Null, what the cell showed before (the line then carries no
    // unit). The import's grid and the purchase form's alike.
    void unidad_de_un_articulo_sin_unidad() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (91, 'Paquete'), (92, 'Caja')"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET cod_uni = 91 WHERE codigo = 'A1'"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET cod_uni = 92 WHERE codigo = 'S1'"));
        traspaso().documento_tipo.clear();
        FrmImportacion importacion;
        FrmCompras compra;
        for (ModeloRenglonesCompra* m : {&importacion.modelo(), &compra.modelo()}) {
            const QModelIndex unidad = m->index(0, ModeloRenglonesCompra::Unidad - 1);
            QVERIFY(entrar_codigo(*m, 0, QStringLiteral("A1")));
            QCOMPARE(unidad.data().toString(), QStringLiteral("Paquete"));
            QVERIFY(entrar_codigo(*m, 0, QStringLiteral("B1")));
            QCOMPARE(m->renglon(0).desc_art, QStringLiteral("Artículo B1"));
            QCOMPARE(unidad.data().toString(), QStringLiteral("Paquete"));
            QVERIFY(m->renglon(0).cod_uni.isNull() && m->renglon(0).cod_aux.isNull());
            QVERIFY(entrar_codigo(*m, 0, QStringLiteral("S1")));
            QCOMPARE(unidad.data().toString(), QStringLiteral("Caja"));
            QCOMPARE(a_entero(m->renglon(0).cod_aux), 92);
        }
    }

    // The lines grid: its widths follow the unit, warehouse and cost-centre columns in use.
    // Leaving an empty code cell for any other cell puts the cursor back on the code; Enter stores a
    // cell and moves on (the code to the description); on the total of the last line it opens
    // the next line at its code; Up takes an empty last row away and leaves a filled one.
    void grilla_de_renglones() {
        struct Caso {
            bool valida, centros;
            double descripcion, unidad;
        };
        for (const Caso& k : {Caso{false, false, 59, 0}, Caso{true, true, 34, 8}}) {
            conexion().ejecutar(QStringLiteral("UPDATE empresa SET val_inv = ?"), {k.valida ? -1 : 0});
            empresa().empresa_centro_costo = k.centros;
            traspaso().documento_tipo.clear();
            FrmImportacion f;
            f.show();
            QCOMPARE(f.GridCompras->columnWidth(ModeloRenglonesCompra::Descripcion - 1), pixeles_ancho(k.descripcion));
            QCOMPARE(f.GridCompras->isColumnHidden(ModeloRenglonesCompra::Unidad - 1), !k.valida);
            if (k.valida) QCOMPARE(f.GridCompras->columnWidth(ModeloRenglonesCompra::Unidad - 1), pixeles_ancho(k.unidad));
            QCOMPARE(f.GridCompras->columnWidth(ModeloRenglonesCompra::Total - 1), pixeles_ancho(10));
        }
        empresa().empresa_centro_costo = false;
        traspaso().documento_tipo.clear();
        FrmImportacion f;
        f.show();
        empezar_importacion(f);
        QTableView* g = f.GridCompras;
        ModeloRenglonesCompra& m = f.modelo();
        const int precio = ModeloRenglonesCompra::Precio - 1;
        g->setCurrentIndex(m.index(0, 0));
        g->setCurrentIndex(m.index(0, precio));
        QCoreApplication::processEvents();
        QCOMPARE(g->currentIndex(), m.index(0, 0));
        QVERIFY(escribir_en_celda(*g, 0, 0, QStringLiteral("A1")).endsWith(QStringLiteral("LineEdit")));
        QCoreApplication::processEvents();
        QCOMPARE(m.renglon(0).codart, QStringLiteral("A1"));
        QCOMPARE(g->currentIndex(), m.index(0, ModeloRenglonesCompra::Descripcion - 1));
        g->setCurrentIndex(m.index(0, precio));
        QCoreApplication::processEvents();
        QCOMPARE(g->currentIndex(), m.index(0, precio));
        QCOMPARE(escribir_en_celda(*g, 0, ModeloRenglonesCompra::Total - 1, QStringLiteral("250")), QStringLiteral("QLineEdit"));
        QCoreApplication::processEvents();
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(g->currentIndex(), m.index(1, 0));
        QCOMPARE(m.renglon(0).precio, 250.0);
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(g->currentIndex().row(), 0);
        QTest::keyClick(g, Qt::Key_Up);  // a line with an article stays
        QCOMPARE(m.rowCount(), 1);
        g->setCurrentIndex(m.index(0, ModeloRenglonesCompra::Total - 1));
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(g->currentIndex(), m.index(1, 0));
        // leaving the new row's empty code for a cell of another row comes back to it too
        g->setCurrentIndex(m.index(0, precio));
        QCoreApplication::processEvents();
        QCOMPARE(g->currentIndex(), m.index(1, 0));
    }

    // The type is applied when the user leaves its list, not when the program shows it nor when
    // an item is picked. On a station with no series remembered a new document shows no type and
    // starts with the number boxes open; the withholding concept lists show none either.
    void tipo_al_salir_de_la_lista() {
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_automatico = -1 WHERE td_tipo = 'FC'"));
        borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC"));
        traspaso().documento_tipo.clear();
        FrmImportacion f;
        f.show();
        for (QComboBox* c : {f.cmbIVA, f.cmbIVAID, f.cmbISLR, f.cmbISLRID, f.cmbISLR2, f.cmbISLRID2}) {
            QVERIFY(c->count() > 1);
            QCOMPARE(c->currentIndex(), -1);
        }
        f.Incluir->trigger();
        QCOMPARE(f.cmbtipodoc->currentIndex(), -1);
        QVERIFY(f.txtNrofact->isEnabled());
        QVERIFY(f.txtnrocontrol->isEnabled());
        QVERIFY(f.txtNrofact->text().isEmpty());
        for (const bool usuario : {false, true}) {
            if (usuario)
                elegir_en_lista(f.cmbtipodoc, f.cmbtipodoc->findText(QStringLiteral("FC")));
            else
                f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
            // choosing in the list, by the program or the user, changes nothing until it is left
            QCOMPARE(f.txtNrofact->text(), QString());
            QVERIFY(f.txtNrofact->isEnabled());
            QVERIFY(f.txtnrocontrol->isEnabled());
            QCOMPARE(f.cmbtipodoca->currentText(), QString());
        }
        salir_de(f.cmbtipodoc);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QVERIFY(!f.txtNrofact->isEnabled());
        QVERIFY(!f.txtnrocontrol->isEnabled());
        QCOMPARE(f.cmbtipodoca->currentText(), QStringLiteral("FC"));
    }

    // The number box and the save's control-number question follow the numbering of the type
    // as its list was last left, not the type's flag read afresh; a new header reads the flag
    // again for the form.
    void numeracion_del_tipo_dejado() {
        traspaso().documento_tipo.clear();
        FrmImportacion f;
        f.show();
        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);  // numbered by hand
        f.txtcodprov->setText(QStringLiteral("P001"));
        salir_de(f.txtcodprov);
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_automatico = -1 WHERE td_tipo = 'FC'"));
        f.txtNrofact->setText(QStringLiteral("I-7"));
        salir_de(f.txtNrofact);
        QCOMPARE(f.txtNroFactA->text(), QStringLiteral("I-7"));
        ModeloRenglonesCompra& m = f.modelo();
        QVERIFY(entrar_codigo(m, 0, QStringLiteral("A1")));
        QVERIFY(m.setData(m.index(0, ModeloRenglonesCompra::Cantidad - 1), 2));
        f.DTPVence->setDate(kDiaCompra.addDays(1));
        const QString guardar = QStringLiteral("¿Confirma guardar la Factura?");
        const QString sin_control = QStringLiteral("¿No especificó un nro. de control desea continuar?");
        guion().responder_pregunta(Respuesta::Si, guardar);
        guion().responder_pregunta(Respuesta::No, sin_control);
        f.Guardar->trigger();
        guion().verificar();
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.txtnrocontrol));
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM enccompra"), 0.0);
        guion().responder_pregunta(Respuesta::Si, guardar);
        guion().responder_pregunta(Respuesta::Si, sin_control);
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT numero, numeroa, numcontrol FROM enccompra"), QStringList{"I-7|I-7|"});
        // the next document's type is shown, not applied: the number is not copied now
        f.Incluir->trigger();
        QCOMPARE(f.cmbtipodoc->currentText(), QStringLiteral("FC"));
        f.txtNrofact->setText(QStringLiteral("I-8"));
        salir_de(f.txtNrofact);
        QCOMPARE(f.txtNroFactA->text(), QString());
    }

    // "..." opens the program's folder dialog on the folder typed: "Aceptar" gives its folder,
    // "Cancelar" leaves the box as it was; the box is saved each time.
    void carpeta_del_navegador() {
        registrar_formularios_maestros();
        const auto boton = [](const char* nombre) {
            return [nombre](QDialog& d) {
                d.findChild<QPushButton*>(QLatin1String(nombre))->click();
                return d.result();
            };
        };
        QTemporaryDir dir;
        FrmComprasImport b;
        b.txtRuta->setText(dir.path());
        guion().responder_modal(boton("cmdAceptar"), QStringLiteral("FrmDirectorio"));
        b.cmddir->click();
        guion().verificar();
        QCOMPARE(QDir::fromNativeSeparators(b.txtRuta->text()), QFileInfo(dir.path()).absoluteFilePath());
        QCOMPARE(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIslr")).toString(), b.txtRuta->text());
        b.txtRuta->setText(dir.path() + QStringLiteral("/otra"));
        guion().responder_modal(boton("cmdCancelar"), QStringLiteral("FrmDirectorio"));
        b.cmddir->click();
        guion().verificar();
        QCOMPARE(b.txtRuta->text(), dir.path() + QStringLiteral("/otra"));
        QCOMPARE(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIslr")).toString(), b.txtRuta->text());
    }

    // "Ver" of the browser's withholdings hands the chosen year and month to the report of ISLR
    // withheld, which builds its sheet once as it opens: the withheld amount less the
    // subtrahend, and the total under a black line.
    void islr_retenido_desde_el_navegador() {
        registrar_formularios_impuestos();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_descripcion, ret_porc, ret_min_monto, ret_stndo) VALUES ('Honorarios', 3, 0, 100)"));
        const QVariant concepto = c.ultimo_id();
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, total, total_islr, porc_ret_islr, ret_stndo, "
                                  "ret_islr, fecha_islr, fecha_declaracion, fecha_emision, dolar) "
                                  "VALUES ('FC', 'I-7', 'P001', 'J', '301', 10000, 10000, 3, 100, ?, ?, ?, ?, 35)"),
                   {concepto, QDate(2024, 5, 10), QDate(2024, 5, 9), QDate(2024, 5, 9)});
        FrmComprasImport b;
        b.show();
        b.cmbAnio->setCurrentText(QStringLiteral("2024"));
        b.cmbMes->setCurrentIndex(5);
        b.cmdVerISLR->click();
        auto* r = qobject_cast<FrmRetResIslr*>(formulario_si_cargado(QStringLiteral("FrmRetResIslr")));
        QVERIFY(r);
        const Hoja& h = r->hoja();
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN ISLR Del Periodo: 2024-05"));
        QCOMPARE(h.texto(5, 8), QStringLiteral("FC I-7"));
        QCOMPARE(h.texto(9, 8), QStringLiteral("10.000,00"));
        QCOMPARE(h.texto(10, 8), QStringLiteral("200,00"));
        QCOMPARE(h.texto(8, 9), QStringLiteral("TOTAL GENERAL:"));
        QCOMPARE(h.texto(10, 9), QStringLiteral("200,00"));
        QCOMPARE(h.estilo(10, 9).arriba.estilo, EstiloBorde::Fino);
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entró Impuesto Sobre la Renta'"), QStringList{"1"});
        // "Ver" again, another month, with the report open: the report is shown as it stands;
        // the user's own rebuild takes the month handed
        b.cmbMes->setCurrentIndex(4);
        b.cmdVerISLR->click();
        QCOMPARE(formulario_si_cargado(QStringLiteral("FrmRetResIslr")), static_cast<QWidget*>(r));
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN ISLR Del Periodo: 2024-05"));
        QCOMPARE(h.texto(5, 8), QStringLiteral("FC I-7"));
        r->VerReporte();
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN ISLR Del Periodo: 2024-04"));
        QCOMPARE(h.texto(8, 8), QStringLiteral("TOTAL GENERAL:"));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entró Impuesto Sobre la Renta'"), QStringList{"2"});
        delete r;
    }

    // The withholdings are worked out when the user leaves a concept list, step by step: a
    // concept whose minimum or rate is Null skips that step alone (the minimum worked out before
    // and the IVA percentage shown stay). The lists filled again after the concepts' window, and
    // a stored document's declaration date changed, leave every figure as it stands.
    void retenciones_al_salir_de_los_conceptos() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                                  "VALUES (21, 'Honorarios', 2, 5000, 50), (22, 'Sin mínimo', 3, NULL, 10)"));
        c.ejecutar(QStringLiteral("INSERT INTO ret_iva (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                                  "VALUES (21, 'Setenta y cinco', 75, 0, 0), (22, 'Sin tasa', NULL, 0, 0)"));
        registrar_formulario(QStringLiteral("FrmRetenciones"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmRetenciones"));
            return d;
        });
        const auto concepto = [](QComboBox* lista, const QString& texto) {
            entrar_en(lista);
            elegir_en_lista(lista, lista->findText(texto));
            salir_de(lista);
        };
        FrmImportacion f;
        f.show();
        empezar_importacion(f);
        ModeloRenglonesCompra& m = f.modelo();
        QVERIFY(entrar_codigo(m, 0, QStringLiteral("A1")));
        QVERIFY(m.setData(m.index(0, ModeloRenglonesCompra::Cantidad - 1), 40));
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("4.000,00"));
        const auto islr = [&f] {
            return QStringList{f.txtISLRM->text(), f.txtporcISLR->text(), f.txtTotalISLR->text(), f.txtStndo->text(), f.txtTISLR2->text()};
        };
        const QStringList nada{",00", ",00", ",00", ",00", ",00"};
        elegir_en_lista(f.cmbISLR, f.cmbISLR->findText(QStringLiteral("Honorarios")));
        QCOMPARE(f.txtISLRM->text(), QStringLiteral(",00"));  // nothing until the list is left
        salir_de(f.cmbISLR);
        QCOMPARE(islr(), nada);  // 4.000,00 is not above the minimum of 5.000,00
        // a Null minimum keeps the one worked out before: still nothing withheld
        concepto(f.cmbISLR, QStringLiteral("Sin mínimo"));
        QCOMPARE(islr(), nada);
        escribir_monto(f.txtISLRM, QStringLiteral("8.000,00"));
        QCOMPARE(islr(), (QStringList{"8.000,00", ",00", ",00", ",00", ",00"}));

        concepto(f.cmbIVA, QStringLiteral("Setenta y cinco"));
        QCOMPARE(f.txtporcIVA->text(), QStringLiteral("75,00"));
        concepto(f.cmbIVA, QStringLiteral("Sin tasa"));
        QCOMPARE(f.txtporcIVA->text(), QStringLiteral("75,00"));
        QCOMPARE(f.cmbIVAID->currentText(), QStringLiteral("22"));
        concepto(f.cmbIVA, QString());
        QCOMPARE(f.txtporcIVA->text(), QStringLiteral("0,00"));
        concepto(f.cmbIVA, QStringLiteral("Setenta y cinco"));
        guion().responder_modal([](QDialog&) { return int(QDialog::Accepted); }, QStringLiteral("FrmRetenciones"));
        f.cmdIVa->click();
        QCOMPARE(f.cmbIVA->currentIndex(), -1);
        QCOMPARE(f.txtporcIVA->text(), QStringLiteral("75,00"));

        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("I-21"),
                                   {renglon_compra(QStringLiteral("A1"), 40, 100, QStringLiteral("E"), d_.almacen)});
        OpcionesGuardarCompra op;
        op.importacion = true;
        QVERIFY(guardar_compra(d, op).guardado);
        c.ejecutar(QStringLiteral("UPDATE enccompra SET ret_islr = 21, porc_ret_islr = 2, total_islr = 6000, ret_stndo = 50 "
                                  "WHERE numero = 'I-21'"));
        QVERIFY(f.cargar_documento_importacion(QStringLiteral("FC"), QStringLiteral("I-21"), QStringLiteral("P001")));
        const QStringList guardada{"6.000,00", "2,00", "120,00", "50,00", "70,00"};
        QCOMPARE(islr(), guardada);
        f.DTPDeclaracion->setDate(f.DTPDeclaracion->date().addDays(-3));
        QCOMPARE(islr(), guardada);
        // saved again, the amount subject to ISLR is stored as it stands, not the subtotal; then
        // an amount the user types is the one saved (the grid's blank row removed before it)
        const auto guardar = [&f](bool comprobante) {
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la Factura?"));
            if (comprobante) guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma imprimir la Retención de Islr?"));
            guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
            f.Guardar->trigger();
            guion().verificar();
        };
        guardar(true);
        QCOMPARE(filas_compras("SELECT total_islr, ret_stndo, subtotal FROM enccompra WHERE numero = 'I-21'"),
                 QStringList{"6000|50|4000"});
        QVERIFY(f.cargar_documento_importacion(QStringLiteral("FC"), QStringLiteral("I-21"), QStringLiteral("P001")));
        f.modelo().agregar_fila_vacia();
        escribir_monto(f.txtISLRM, QStringLiteral("7.000,00"));
        guardar(false);
        QCOMPARE(filas_compras("SELECT total_islr, ret_stndo FROM enccompra WHERE numero = 'I-21'"), QStringList{"7000|50"});
    }

    void importacion_por_los_controles() {
        // an article whose unit is 0: its lines store no unit
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cod_uni = 0 WHERE codigo = 'A1'"));
        traspaso().documento_tipo.clear();
        FrmImportacion f;
        f.show();
        QVERIFY(!f.Guardar->isEnabled());
        QCOMPARE(f.txtDolar->text(), QStringLiteral("0"));
        f.Incluir->trigger();
        QVERIFY(f.Guardar->isEnabled());
        // a new document starts with no due date and empty totals
        QCOMPARE(f.DTPVence->date(), f.DTPVence->minimumDate());
        QCOMPARE(f.txtSubtotal->text(), QString());
        QCOMPARE(f.txtpaIva->text(), QString());
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        f.txtcodprov->setText(QStringLiteral("P001"));
        salir_de(f.txtcodprov);
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Suministros Andinos C.A."));
        QCOMPARE(f.txtDolar->text(), QStringLiteral("35,00"));
        f.txtNrofact->setText(QStringLiteral("I-9"));
        f.txtnrocontrol->setText(QStringLiteral("00-9"));
        f.txtNroFactA->setText(QStringLiteral("I-9"));
        f.txtImportacion->setText(QStringLiteral("PL-77"));
        ModeloRenglonesCompra& m = f.modelo();
        QVERIFY(entrar_codigo(m, 0, QStringLiteral("A1")));
        QVERIFY(m.setData(m.index(0, ModeloRenglonesCompra::Cantidad - 1), 2));
        // an imported line enters exempt at the article's own price
        QCOMPARE(m.renglon(0).tipo_iva, QStringLiteral("E"));
        QCOMPARE(m.renglon(0).precio, 100.0);
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("200,00"));
        QCOMPARE(f.txtSubtotalCA->text(), QStringLiteral("7.000,00"));
        // the additional IVA dialog gives the rate of letter "A"; the totals work the amount out
        // of the form's own taxable subtotal (none: the line is exempt)
        guion().responder_modal(
            [](QDialog& d) {
                auto* c = d.findChild<QComboBox*>(QStringLiteral("cmbIva"));
                d.findChild<QLineEdit*>(QStringLiteral("txtSubtotal"))->setText(QStringLiteral("200,00"));
                auto* monto = d.findChild<QLineEdit*>(QStringLiteral("txttIva"));
                // every choice computes, the letter chosen again after the subtotal changed too
                elegir_en_lista(c, c->findText(QStringLiteral("A")));
                const QString primero = monto->text();
                d.findChild<QLineEdit*>(QStringLiteral("txtSubtotal"))->setText(QStringLiteral("100,00"));
                elegir_en_lista(c, c->findText(QStringLiteral("A")));
                if (primero != QStringLiteral("32,00") || monto->text() != QStringLiteral("16,00")) return int(QDialog::Rejected);
                d.findChild<QPushButton*>(QStringLiteral("cmdGuardar"))->click();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmIvaA"));
        f.Label6[5]->clicked();
        QCOMPARE(f.txtpaIva->text(), QStringLiteral("16,00"));

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la Factura?"));
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una fecha de vencimiento"));
        f.Guardar->trigger();
        guion().verificar();
        f.DTPVence->setDate(kDiaCompra.addDays(1));
        sesion().usuario_sede = 4;
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la Factura?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        sesion().usuario_sede = 0;
        QVERIFY(!f.Guardar->isEnabled());
        QCOMPARE(filas_compras("SELECT numero, dolar, cod_expor, piva_adi, tiva_adi, subtotal, total FROM enccompra"),
                 QStringList{"I-9|35|PL-77|16|0|200|200"});
        // the import writes its own columns only: not the user's branch nor the IVA declaration
        // date of the purchase form's header, nor its line columns (cost-centre article, works,
        // real quantity), which keep their defaults
        QCOMPARE(filas_compras("SELECT campus FROM enccompra"), QStringList{"0"});
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM enccompra WHERE fecha_dec_iva = fecha_iva"), 0.0);
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM rencompra WHERE cc_art IS NULL AND id_obr = 0 AND cant_prod = 0"), 1.0);
        // the type's place in the list is remembered, as text
        QCOMPARE(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC")).toString(),
                 QString::number(f.cmbtipodoc->findText(QStringLiteral("FC"))));
        QCOMPARE(filas_compras("SELECT codart, tipo_iva, cantidad, precio FROM rencompra"), QStringList{"A1|E|2|100"});
        // every service of the catalogue gets its row, without an amount
        QCOMPARE(filas_compras("SELECT COUNT(*), SUM(fa_monto) FROM fac_aduana WHERE fa_numero = 'I-9'"), QStringList{"5|0"});
        QCOMPARE(filas_compras("SELECT status FROM enccompra"), QStringList{"PENDIENTE"});
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM rencompra WHERE cod_uni IS NULL AND cod_aux IS NULL"), 1.0);
        QCOMPARE(filas_compras("SELECT ta_accion FROM trab_auditoria WHERE ta_accion LIKE '%Compras de Importación FC%'"),
                 QStringList{"Registró Compras de Importación FC I-9"});
        // the idle form's total box is empty, no number: the deletion ends in the conversion
        // error's warning, without its question, and nothing changes
        guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        f.Eliminar->trigger();
        guion().verificar();
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó%'"), 0.0);
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM enccompra"), 1.0);

        // loaded back: the customs services go into the line and the article's last cost
        QVERIFY(f.cargar_documento_importacion(QStringLiteral("FC"), QStringLiteral("I-9"), QStringLiteral("P001")));
        QVERIFY(!f.cmbtipodoc->isEnabled());
        QStringList visto;
        guion().responder_modal(
            [&visto](QDialog& d) {
                auto& a = static_cast<FrmFacAdu&>(d);
                // the base handed over is the taxable goods (none); customs duties on row 4 are
                // charged on the freight as well
                visto << QString::number(a.Grid->rowCount()) << a.Grid->item(0, 1)->text();
                a.Grid->item(0, 5)->setText(QStringLiteral("20,00"));
                a.salir_celda(6, 4);
                visto << a.Grid->item(3, 5)->text() << a.txtBaseImponible->text();
                // the current row stands out in the 3-D light colour; the row left goes back to white
                a.Grid->setCurrentCell(3, 4);
                a.Grid->setCurrentCell(0, 4);
                visto << a.Grid->item(0, 1)->background().color().name() << a.Grid->item(3, 1)->background().color().name();
                // the freight given the letter "E" moves to the dialog's exempt base
                qobject_cast<QComboBox*>(a.Grid->cellWidget(0, 2))->setCurrentText(QStringLiteral("E"));
                a.salir_celda(3, 1);
                visto << a.txtexenta->text();
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guadar la información suministrada?"));
                a.cmdAdd->click();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmFacAdu"));
        f.Label6[3]->clicked();
        QCOMPARE(visto, (QStringList{"5", "Flete", "0,10", "20,10", "#e3e3e3", "#ffffff", "20,00"}));
        // the form taxes every charge at the rate of "A", whatever the letter of its service
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("220,10"));
        QCOMPARE(f.txtIva->text(), QStringLiteral("3,22"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la Factura?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        QCOMPARE(filas_compras("SELECT COUNT(*), ROUND(SUM(fa_monto), 2) FROM fac_aduana WHERE fa_numero = 'I-9'"), QStringList{"5|20.1"});
        QCOMPARE(filas_compras("SELECT tiva FROM enccompra WHERE numero = 'I-9'"), QStringList{"3.22"});
        // the letters are neither stored nor read back: the rows keep the defaults, the array none
        QCOMPARE(filas_compras("SELECT DISTINCT fa_iva, fa_piva FROM fac_aduana"), QStringList{"A|0"});
        QVERIFY(f.cargar_documento_importacion(QStringLiteral("FC"), QStringLiteral("I-9"), QStringLiteral("P001")));
        QCOMPARE(traspaso().gastos_importacion.size(), size_t(6));
        for (const GastoImportacion& g : traspaso().gastos_importacion) QVERIFY(g.tipo_iva.isEmpty() && g.porc_iva == 0);
        QCOMPARE(numero_compras("SELECT ROUND(total_aduana, 2) FROM rencompra"), 20.1);
        QCOMPARE(numero_compras("SELECT ROUND(ult_costo, 2) FROM articulos WHERE codigo = 'A1'"), 110.05);
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Modificó Compras de Importación FC I-9'"), 1.0);

        // the browser lists it, on F5 from any of its boxes, as an import purchase not posted yet
        FrmComprasImport b;
        b.show();
        b.DTPDesde->setDate(kDiaCompra);
        b.DTPHasta->setDate(kDiaCompra);
        QTest::keyRelease(b.DTPHasta, Qt::Key_F5);
        QCOMPARE(b.fpLista->rowCount(), 2);
        QCOMPARE(b.fpLista->item(1, 1)->text(), QStringLiteral("I-9"));
        QCOMPARE(b.fpLista->item(1, 10)->text(), QStringLiteral("No Registrado"));
        // the total and the dates are number and date cells
        QCOMPARE(b.fpLista->item(1, 8)->data(Qt::EditRole).toDouble(), numero_compras("SELECT total FROM enccompra WHERE numero = 'I-9'"));
        QCOMPARE(b.fpLista->item(1, 8)->data(Qt::EditRole).typeId(), int(QMetaType::Double));
        QCOMPARE(b.fpLista->item(1, 9)->data(Qt::EditRole), QVariant(kDiaCompra));
        // "Procesar" enters each line at its stored quantity and price (not its landed cost)
        b.cmbAlmacen->setCurrentIndex(b.cmbAlmacen->count() - 1);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar en inventario"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        b.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT mid_cantidad, mid_precio FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                               "AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_nro_fc = 'I-9'"),
                 QStringList{"2|100"});
        // the company's heading stands on the window
        auto* encabezado = b.findChild<QLabel*>(QStringLiteral("lblDinamic"));
        QVERIFY(encabezado);
        QCOMPARE(encabezado->text(), empresa().empresa_rif.trimmed() + u' ' + empresa().empresa_razon_social.trimmed());
    }

    // A new import starts with the type whose place in the list the last save remembered; a
    // value that is no number, or a place beyond the list, ends the action in the warning box
    // after the form was cleared.
    void tipo_recordado_por_su_lugar() {
        FrmImportacion f;
        f.show();
        const int fc = f.cmbtipodoc->findText(QStringLiteral("FC"));
        QVERIFY(fc > 0);
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC"), QString::number(fc));
        f.Incluir->trigger();
        QCOMPARE(f.cmbtipodoc->currentIndex(), fc);
        const struct {
            QString valor;
            const char* mensaje;
        } casos[] = {{QStringLiteral("FC"), "No coinciden los tipos"},
                     {QString::number(f.cmbtipodoc->count()), "Valor de propiedad no válido"}};
        for (const auto& k : casos) {
            f.Cancelar->trigger();
            f.txtComentarios->setText(QStringLiteral("escrito antes"));
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC"), k.valor);
            guion().esperar_mensaje(QString::fromUtf8(k.mensaje));
            f.Incluir->trigger();
            guion().verificar();
            QVERIFY(f.txtComentarios->text().isEmpty());
        }
    }

    // A stored import opened from the browser shows its stored totals, its acquisition cost at its
    // own dollar rate and its posting voucher; saving it again keeps the header columns the
    // import form does not show (works, advance, freight, digital copy...).
    void carga_muestra_lo_guardado() {
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("I-5"),
                                   {renglon_compra(QStringLiteral("A1"), 10, 100, QStringLiteral("E"), d_.almacen)});
        d.e.dolar = 36.5;
        OpcionesGuardarCompra op;
        op.importacion = true;
        QVERIFY(guardar_compra(d, op).guardado);
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE enccompra SET cod_obra = 4, anticipo = 50, fletes = 12, flete_obs = 'Flete aéreo', "
                                  "digital = '/docs/i5.pdf', factor = 2, var_iva = 1, biva_adi = 5 WHERE numero = 'I-5'"));
        const QString guardado = QStringLiteral("SELECT cod_obra, anticipo, fletes, flete_obs, digital, factor, var_iva, biva_adi "
                                                "FROM enccompra WHERE numero = 'I-5'");
        const QStringList antes = filas_compras(guardado);
        QCOMPARE(antes.size(), 1);

        FrmComprasImport b;
        b.show();
        b.DTPDesde->setDate(kDiaCompra);
        b.DTPHasta->setDate(kDiaCompra);
        b.VerReporte();
        QCOMPARE(b.fpLista->item(1, 1)->text(), QStringLiteral("I-5"));
        QStringList visto;
        guion().responder_modal(
            [&visto](QDialog& d) {
                auto& f = static_cast<FrmImportacion&>(d);
                f.show();  // as the dialog's own run shows it
                visto << f.txtNrofact->text() << f.txtSubtotal->text() << f.txtTotal->text() << f.txtSubtotalCA->text()
                      << f.txtSubtotalCR->text() << f.lblComp->text();
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la Factura?"));
                guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
                f.Guardar->trigger();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmImportacion"));
        b.abrir_fila(1);
        guion().verificar();
        QCOMPARE(visto, (QStringList{"I-5", "1.000,00", "1.000,00", "36.500,00", "35.000,00", ""}));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Visualizó Compras de Importación FC'"),
                 QStringList{"1"});
        QCOMPARE(filas_compras(guardado), antes);

        // a posted document names its voucher
        c.ejecutar(QStringLiteral("UPDATE enccompra SET nro_asi = '1520' WHERE numero = 'I-5'"));
        FrmImportacion f;
        f.show();
        QVERIFY(f.cargar_documento_importacion(QStringLiteral("FC"), QStringLiteral("I-5"), QStringLiteral("P001")));
        QCOMPARE(f.lblComp->text(), QStringLiteral("Contabilizado con el comprobante nro. 1520"));
    }

    // A stored document without an import date or an ISLR voucher date shows its issue date and
    // today in those boxes, not the dates the document shown before left there; saving it again
    // stores what it shows. One without a due date shows none, and its save is refused.
    void carga_sin_fecha_de_importacion() {
        OpcionesGuardarCompra op;
        op.importacion = true;
        for (const char* numero : {"I-5", "I-6", "I-7"}) {
            DocumentoCompra d = compra(QStringLiteral("FC"), QString::fromLatin1(numero),
                                       {renglon_compra(QStringLiteral("A1"), 1, 100, QStringLiteral("E"), d_.almacen)});
            d.e.dolar = 35;
            QVERIFY(guardar_compra(d, op).guardado);
        }
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE enccompra SET fecha_imp = ?, fecha_islr = ? WHERE numero = 'I-5'"),
                   {QDate(2025, 1, 15), QDate(2025, 1, 16)});
        c.ejecutar(QStringLiteral("UPDATE enccompra SET fecha_imp = NULL, fecha_islr = NULL, fecha_emision = ? WHERE numero = 'I-6'"),
                   {QDate(2025, 2, 20)});
        FrmImportacion f;
        f.show();
        QVERIFY(f.cargar_documento_importacion(QStringLiteral("FC"), QStringLiteral("I-5"), QStringLiteral("P001")));
        QCOMPARE(f.DtpFImp->date(), QDate(2025, 1, 15));
        QCOMPARE(f.DTPFechaISLR->date(), QDate(2025, 1, 16));
        QVERIFY(f.cargar_documento_importacion(QStringLiteral("FC"), QStringLiteral("I-6"), QStringLiteral("P001")));
        QCOMPARE(f.DtpFImp->date(), QDate(2025, 2, 20));
        QCOMPARE(f.DTPFechaISLR->date(), kDiaCompra);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la Factura?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        guion().verificar();
        const auto fecha = [](const char* columna) {
            return filas_compras(QStringLiteral("SELECT %1 FROM enccompra WHERE numero = 'I-6'").arg(QLatin1String(columna))).value(0).left(10);
        };
        QCOMPARE(fecha("fecha_imp"), QStringLiteral("2025-02-20"));
        QCOMPARE(fecha("fecha_islr"), QStringLiteral("2025-03-10"));

        c.ejecutar(QStringLiteral("UPDATE enccompra SET fecha_vence = NULL WHERE numero = 'I-7'"));
        QVERIFY(f.cargar_documento_importacion(QStringLiteral("FC"), QStringLiteral("I-5"), QStringLiteral("P001")));
        QVERIFY(f.cargar_documento_importacion(QStringLiteral("FC"), QStringLiteral("I-7"), QStringLiteral("P001")));
        QCOMPARE(f.DTPVence->date(), f.DTPVence->minimumDate());
        QCOMPARE(f.DTPVence->text().trimmed(), QString());
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la Factura?"));
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una fecha de vencimiento"));
        f.Guardar->trigger();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE numero = 'I-7' AND fecha_vence IS NULL"), QStringList{"1"});
    }

    // A click on a title of the browser sorts the documents by that column (a total by its
    // value), "(Nuevo)" first; a double click then opens the document the row shows.
    void navegador_ordena_por_columna() {
        OpcionesGuardarCompra op;
        op.importacion = true;
        for (const auto& [numero, cantidad] : {std::pair{"I-2", 30}, std::pair{"I-10", 2}, std::pair{"I-3", 11}}) {
            DocumentoCompra d = compra(QStringLiteral("FC"), QString::fromLatin1(numero),
                                       {renglon_compra(QStringLiteral("A1"), cantidad, 100, QStringLiteral("E"), d_.almacen)});
            d.e.dolar = 35;
            QVERIFY(guardar_compra(d, op).guardado);
        }
        FrmComprasImport b;
        b.show();
        b.DTPDesde->setDate(kDiaCompra);
        b.DTPHasta->setDate(kDiaCompra);
        b.VerReporte();
        const auto numeros = [&b] {
            QStringList r;
            for (int i = 0; i < b.fpLista->rowCount(); ++i) r << b.fpLista->item(i, i == 0 ? 0 : 1)->text();
            return r;
        };
        b.fpLista->horizontalHeader()->sectionClicked(8);  // "Total"
        QCOMPARE(numeros(), (QStringList{"(Nuevo)", "I-10", "I-3", "I-2"}));
        QCOMPARE(b.fpLista->item(1, 8)->text(), QStringLiteral("200,00"));
        b.fpLista->horizontalHeader()->sectionClicked(1);  // "Número", as text
        QCOMPARE(numeros(), (QStringList{"(Nuevo)", "I-10", "I-2", "I-3"}));
        QVERIFY(b.fpLista->horizontalHeader()->isSortIndicatorShown());
        b.fpLista->horizontalHeader()->sectionClicked(0);  // "Serie" sorts without an indicator
        QVERIFY(!b.fpLista->horizontalHeader()->isSortIndicatorShown());
        QCOMPARE(numeros(), (QStringList{"(Nuevo)", "I-10", "I-2", "I-3"}));
        b.fpLista->horizontalHeader()->sectionClicked(8);
        QVERIFY(b.fpLista->horizontalHeader()->isSortIndicatorShown());
        QCOMPARE(numeros(), (QStringList{"(Nuevo)", "I-10", "I-3", "I-2"}));
        // "Generar" with no year chosen: the year is no number, nothing is written
        b.cmbAnio->setCurrentIndex(-1);
        guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        b.cmdXmlRet->click();
        guion().verificar();
        QString abierto;
        guion().responder_modal(
            [&abierto](QDialog&) {
                abierto = traspaso().documento_numero;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmImportacion"));
        b.abrir_fila(2);
        guion().verificar();
        QCOMPARE(abierto, QStringLiteral("I-3"));
    }

    // The keys of the form act as their toolbar buttons, from any of its boxes, and only while
    // the button is enabled: F2 of an idle form does nothing, F8 starts a document, Shift+F2 asks
    // its own question, F12 goes back to idle; Esc closes the form without a question.
    void teclas_del_formulario() {
        traspaso().documento_tipo.clear();
        FrmImportacion f;
        f.show();
        QTest::keyRelease(&f, Qt::Key_F2);  // no question: "Guardar(F2)" is disabled
        QVERIFY(!f.Frame1->isEnabled());
        QTest::keyRelease(&f, Qt::Key_F8);
        QVERIFY(f.Frame1->isEnabled() && f.Guardar->isEnabled() && !f.Incluir->isEnabled());
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma guardar el Documento?"));
        QTest::keyRelease(f.txtComentarios, Qt::Key_F2, Qt::ShiftModifier);
        guion().verificar();
        QVERIFY(f.Guardar->isEnabled());
        QTest::keyRelease(&f, Qt::Key_F12);
        QVERIFY(!f.Frame1->isEnabled() && !f.Guardar->isEnabled() && f.Incluir->isEnabled());
        f.Incluir->trigger();
        f.txtComentarios->setText(QStringLiteral("sin guardar"));
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM enccompra"), 0.0);

        // the purchase form takes its keys from its boxes alike
        traspaso().documento_mov = QStringLiteral("FI");
        FrmCompras c;
        c.show();
        QTest::keyRelease(c.txtComentarios, Qt::Key_F8);
        QVERIFY(!c.Incluir->isEnabled() && c.Guardar->isEnabled());
        QTest::keyRelease(c.txtComentarios, Qt::Key_F12);
        QVERIFY(c.Incluir->isEnabled() && !c.Guardar->isEnabled());
    }

    // Esc in the middle of a cell's edit closes the form too, saving nothing (the form deletes
    // itself once closed).
    void escape_en_una_celda() {
        traspaso().documento_tipo.clear();
        auto* e = new FrmImportacion;
        QPointer<FrmImportacion> abierta(e);
        e->show();
        empezar_importacion(*e);
        const QModelIndex codigo = e->modelo().index(0, 0);
        e->GridCompras->setCurrentIndex(codigo);
        e->GridCompras->edit(codigo);
        QWidget* editor = e->GridCompras->indexWidget(codigo);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("A1"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!abierta || !abierta->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!abierta);
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM enccompra"), 0.0);
    }

    // F7 on a line opens the real sale-price form with the article and the line's dollar price
    // as cost; what it saves comes back into the line's sale price and percentage.
    void f7_precio_de_venta_del_renglon() {
        registrar_formulario(QStringLiteral("FrmActCosto"), [] { return new FrmActCosto; });
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET administrativo = 10, comision = 20 WHERE codigo = 'A1'"));
        for (const char* clave : {"inv", "mb", "pv"})
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ActCto"), QLatin1String(clave), QStringLiteral("0"));
        traspaso().documento_tipo.clear();
        FrmImportacion f;
        f.show();
        empezar_importacion(f);
        ModeloRenglonesCompra& m = f.modelo();
        QVERIFY(entrar_codigo(m, 0, QStringLiteral("A1")));
        QCOMPARE(m.renglon(0).precio, 100.0);
        double costo = 0, base = 0;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& a = static_cast<FrmActCosto&>(d);
                costo = a.costo().numero(2, 5);
                base = a.costo().numero(1, 7);
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar el producto"));
                a.cmdAdd->click();
                return a.result();
            },
            QStringLiteral("FrmActCosto"));
        f.GridCompras->setCurrentIndex(m.index(0, 0));
        QTest::keyRelease(f.GridCompras, Qt::Key_F7);
        guion().verificar();
        QCOMPARE(costo, 100.0);
        QCOMPARE(base, 132.0);
        QCOMPARE(m.renglon(0).mid_precio_vta, 132.0);
        QCOMPARE(m.renglon(0).mid_porc_vta, 20.0);
        QCOMPARE(numero_compras("SELECT precio FROM articulos WHERE codigo = 'A1'"), 132.0);
    }

    // The catalogue of additional costs: nothing to save before a double click; a new entry with
    // its percentage and mandatory flag; a blank description refused; the five first entries and
    // an entry a document's customs services use are never deleted.
    void gastos_adicionales() {
        auto* f = qobject_cast<FrmGA*>(formulario(QStringLiteral("FrmGA")));
        QVERIFY(f);
        QCOMPARE(f->Lista->topLevelItem(0)->text(0), QStringLiteral("(Nuevo)"));
        QCOMPARE(f->Lista->topLevelItemCount(), 6);
        QVERIFY(!f->fraEdicion->isEnabled());
        guion().esperar_mensaje(QStringLiteral("No hay información que registrar"));
        f->cmdAdd->click();
        f->Lista->itemDoubleClicked(f->Lista->topLevelItem(0), 0);
        QCOMPARE(f->txtId->text(), QStringLiteral("0"));
        guion().esperar_mensaje(QStringLiteral("debe especificar una descripción"));
        f->cmdAdd->click();
        f->txtDesc->setText(QStringLiteral("Almacenaje"));
        f->txtporc->setText(QStringLiteral("dos"));
        guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        f->cmdAdd->click();
        guion().verificar();
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM serv_aduana"), 5.0);
        f->txtporc->setText(QStringLiteral("2,50"));
        f->chkObli->setChecked(true);
        f->cmdAdd->click();
        QCOMPARE(filas_compras("SELECT sa_id, sa_des, sa_porc, sa_obli, sa_cc FROM serv_aduana WHERE sa_des = 'Almacenaje'"),
                 QStringList{"6|Almacenaje|2.5|-1|"});
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM serv_aduana WHERE sa_id = 6 AND sa_cc IS NOT NULL"), 1.0);
        // the list shows each value as its plain regional text
        QCOMPARE(f->Lista->topLevelItem(6)->text(3), QStringLiteral("2,5"));
        QCOMPARE(f->Lista->topLevelItem(6)->text(4), QStringLiteral("-1"));
        QVERIFY(!f->fraEdicion->isEnabled());
        // the entry opened again keeps its decimals, and saving it keeps its percentage
        f->Lista->itemDoubleClicked(f->Lista->topLevelItem(6), 0);
        QCOMPARE(f->txtporc->text(), QStringLiteral("2,50"));
        f->txtDesc->setText(QStringLiteral("Almacenaje puerto"));
        f->cmdAdd->click();
        QCOMPARE(filas_compras("SELECT sa_id, sa_des, sa_porc FROM serv_aduana WHERE sa_id = 6"), QStringList{"6|Almacenaje puerto|2.5"});

        struct Caso {
            int fila;
            bool usado;
            const char* mensaje;  // the refusal, when there is one
        };
        for (const Caso& k : {Caso{5, false, "No se puede eliminar el registro"}, Caso{6, true, "no se puede eliminar"}, Caso{6, false, ""}}) {
            if (k.usado)
                conexion().ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov) VALUES ('FC', 'I-8', 'P001')"));
            if (k.usado)
                conexion().ejecutar(QStringLiteral("INSERT INTO fac_aduana (fa_td, fa_numero, fa_codprov, fa_sa, fa_porc, fa_monto) "
                                                   "VALUES ('FC', 'I-8', 'P001', 6, 2.5, 10)"));
            if (!k.usado && k.fila == 6) conexion().ejecutar(QStringLiteral("DELETE FROM enccompra WHERE numero = 'I-8'"));
            f->Lista->itemDoubleClicked(f->Lista->topLevelItem(k.fila), 0);
            if (k.fila == 6) guion().responder_pregunta(k.usado ? Respuesta::Si : Respuesta::No, QStringLiteral("¿Confirma Eliminar el gasto seleccionado?"));
            if (*k.mensaje) guion().esperar_mensaje(QString::fromUtf8(k.mensaje));
            f->cmdEli->click();
            guion().verificar();
            QCOMPARE(numero_compras("SELECT COUNT(*) FROM serv_aduana"), 6.0);
            // a refusal by the data leaves the entry in the form; the answer No clears it
            QCOMPARE(f->fraEdicion->isEnabled(), k.usado || k.fila == 5);
        }
        delete f;
    }

    // Leaving the number box of a new document: the number is also the applied document's; a
    // key of no stored document starts the lines afresh, the key of a stored one loads it.
    void salir_del_numero_busca_el_documento() {
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("I-5"),
                                   {renglon_compra(QStringLiteral("A1"), 10, 100, QStringLiteral("E"), d_.almacen)});
        OpcionesGuardarCompra op;
        op.importacion = true;
        QVERIFY(guardar_compra(d, op).guardado);
        traspaso().documento_tipo.clear();
        FrmImportacion f;
        f.show();
        f.Incluir->trigger();
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        salir_de(f.cmbtipodoc);
        f.txtcodprov->setText(QStringLiteral("P001"));
        salir_de(f.txtcodprov);
        ModeloRenglonesCompra& m = f.modelo();
        QVERIFY(entrar_codigo(m, 0, QStringLiteral("A1")));
        QVERIFY(m.setData(m.index(0, ModeloRenglonesCompra::Cantidad - 1), 2));
        QCOMPARE(m.renglones().size(), std::size_t(1));

        f.txtNrofact->setText(QStringLiteral("I-6"));
        salir_de(f.txtNrofact);
        QCOMPARE(f.txtNroFactA->text(), QStringLiteral("I-6"));
        QVERIFY(m.renglones().empty());
        QCOMPARE(m.rowCount(), 1);
        QVERIFY(f.txtNrofact->isEnabled());
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral(",00"));  // the amount mask's zero

        f.txtNrofact->setText(QStringLiteral("I-5"));
        salir_de(f.txtNrofact);
        QCOMPARE(m.renglones().size(), std::size_t(1));
        QCOMPARE(m.renglon(0).cantidad, 10.0);
        QVERIFY(!f.txtNrofact->isEnabled());
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("1.000,00"));
    }

    // Corrections of a stored import through its captions, none writing an audit row: the
    // control number (its question breaks the line with a carriage return and a line feed); the
    // supplier replaced in the header, the lines and the payments, the form showing the new
    // supplier's data but neither its credit days nor its withholdings; the due date, written
    // under the new supplier and, once the document is no longer stored, still shown as done.
    void correcciones_de_la_importacion() {
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("I-7"),
                                   {renglon_compra(QStringLiteral("A1"), 2, 100, QStringLiteral("E"), d_.almacen)});
        OpcionesGuardarCompra op;
        op.importacion = true;
        QVERIFY(guardar_compra(d, op).guardado);
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion, notas, credito, id_iva) "
                                  "VALUES ('P002', 'J', '30999', 'Otro Proveedor', 'Calle 2', 'Entrega en puerto', 60, 1)"));
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, status) VALUES (1, 'P001', 'PENDIENTE')"));
        c.ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, monto) VALUES (1, 'FC', 'I-7', 'P001', 5)"));
        const QString auditoria = QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Modificó%'");
        FrmImportacion f;
        f.show();
        QVERIFY(f.cargar_documento_importacion(QStringLiteral("FC"), QStringLiteral("I-7"), QStringLiteral("P001")));

        guion().responder_entrada(QStringLiteral("00-77"), QStringLiteral("Introduzca el nuevo número de control"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar el nro de control 00-I-7 del proveedor "
                                                                 "Suministros Andinos C.A.\r\npor 00-77?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        emit f.Label1[0]->clicked();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT numcontrol FROM enccompra WHERE numero = 'I-7'"), QStringList{"00-77"});
        QCOMPARE(f.txtnrocontrol->text(), QStringLiteral("00-77"));

        registrar_busquedas_sustitutas({"FrmBusAsi"});
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("P002");
                return 1;
            },
            QStringLiteral("FrmBusAsi"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma reemplazar al proveedor?"));
        emit f.Label5->clicked();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT codprov, tipo, codcli, direccion FROM enccompra WHERE numero = 'I-7'"),
                 QStringList{"P002|J|30999|Calle 2"});
        QCOMPARE(filas_compras("SELECT codprov FROM rencompra WHERE numero = 'I-7'"), QStringList{"P002"});
        QCOMPARE(filas_compras("SELECT codprov FROM ren_cxp WHERE numero = 'I-7'"), QStringList{"P002"});
        QCOMPARE((QStringList{f.txtcodprov->text(), f.txtNomcli->text(), f.txtcodcli->text(), f.txtDir->text(), f.lblNota->text()}),
                 (QStringList{"P002", "Otro Proveedor", "30999", "Calle 2", "Entrega en puerto"}));
        QCOMPARE(f.DTPVence->date(), kDiaCompra.addDays(30));
        QCOMPARE(f.cmbIVA->currentIndex(), -1);

        // an answer that is no date, Cancel included, ends in the conversion error, nothing changed
        for (const std::optional<QString>& respuesta : {std::optional<QString>(QStringLiteral("31/02/2025")), std::optional<QString>()}) {
            guion().responder_entrada(respuesta, QStringLiteral("Introduzca la fecha vencimiento"));
            guion().esperar_mensaje(texto_tipos_no_coinciden());
            emit f.Label1[3]->clicked();
            guion().verificar();
            QCOMPARE(f.DTPVence->date(), kDiaCompra.addDays(30));
        }
        guion().responder_entrada(QStringLiteral("15/04/2025"), QStringLiteral("Introduzca la fecha vencimiento"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea actualizar la fecha vencimiento 09/04/2025 a 15/04/2025?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        emit f.Label1[3]->clicked();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT fecha_vence FROM enccompra WHERE numero = 'I-7' AND codprov = 'P002'").value(0).left(10),
                 QStringLiteral("2025-04-15"));
        QCOMPARE(f.DTPVence->date(), QDate(2025, 4, 15));

        // The document removed meanwhile by another workstation: the box takes the new date,
        // which the next save stores.
        c.ejecutar(QStringLiteral("DELETE FROM enccompra WHERE numero = 'I-7'"));
        guion().responder_entrada(QStringLiteral("20/04/2025"), QStringLiteral("Introduzca la fecha vencimiento"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea actualizar la fecha vencimiento 15/04/2025 a 20/04/2025?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        emit f.Label1[3]->clicked();
        guion().verificar();
        QCOMPARE(f.DTPVence->date(), QDate(2025, 4, 20));
        QCOMPARE(numero_compras(auditoria), 0.0);
    }

    // With an amount mask of three decimals the document's total keeps them (the lines' total is
    // not cut to two), while the browser shows each document's total with two.
    void totales_con_la_mascara_de_la_empresa() {
        empresa().formato_numero = QStringLiteral("###,###.000");
        empresa().empresa_decimales = 3;
        traspaso().documento_tipo.clear();
        FrmImportacion f;
        f.show();
        empezar_importacion(f);
        ModeloRenglonesCompra& m = f.modelo();
        QVERIFY(entrar_codigo(m, 0, QStringLiteral("A1")));
        QVERIFY(m.setData(m.index(0, ModeloRenglonesCompra::Precio - 1), 2.008));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("2,008"));

        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("I-5"),
                                   {renglon_compra(QStringLiteral("A1"), 1, 1234.5678, QStringLiteral("E"), d_.almacen)});
        d.e.dolar = 35;
        OpcionesGuardarCompra op;
        op.importacion = true;
        QVERIFY(guardar_compra(d, op).guardado);
        FrmComprasImport b;
        b.show();
        b.DTPDesde->setDate(kDiaCompra);
        b.DTPHasta->setDate(kDiaCompra);
        b.VerReporte();
        QCOMPARE(b.fpLista->item(1, 8)->text(), QStringLiteral("1.234,57"));
    }

    // F9 on a document not saved yet: it owes nothing, so the supplier's payables open on its
    // supplier. Whenever the form becomes the active one the forms it opens work on the
    // purchase side.
    void pago_de_un_documento_nuevo() {
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_pago = ? WHERE td_tipo = 'FC'"), {sesion().dialecto_verdadero});
        registrar_busquedas_sustitutas({"FrmCXP"});
        traspaso().documento_tipo.clear();
        FrmImportacion f;
        f.show();
        empezar_importacion(f);
        QString proveedor = QStringLiteral("ninguno");
        guion().responder_modal(
            [&proveedor](QDialog&) {
                proveedor = traspaso().documento_proveedor;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmCXP"));
        QTest::keyRelease(f.txtComentarios, Qt::Key_F9);
        guion().verificar();
        QCOMPARE(proveedor, QStringLiteral("P001"));
        contexto_menu().modo_consulta = 1;
        QEvent activa(QEvent::WindowActivate);
        QApplication::sendEvent(&f, &activa);
        QCOMPARE(contexto_menu().modo_consulta, 0);
    }

    // A document whose first row has lost its article is refused as one without products, even
    // when a later row holds one; nothing is written.
    void primera_fila_sin_articulo() {
        traspaso().documento_tipo.clear();
        FrmImportacion f;
        f.show();
        empezar_importacion(f);
        f.txtNrofact->setText(QStringLiteral("I-4"));
        f.txtNroFactA->setText(QStringLiteral("I-4"));
        f.txtnrocontrol->setText(QStringLiteral("00-4"));
        f.DTPVence->setDate(kDiaCompra.addDays(1));
        ModeloRenglonesCompra& m = f.modelo();
        QVERIFY(entrar_codigo(m, 0, QStringLiteral("A1")));
        m.agregar_fila_vacia();
        QVERIFY(entrar_codigo(m, 1, QStringLiteral("A1")));
        QVERIFY(m.setData(m.index(0, ModeloRenglonesCompra::Codigo - 1), QString()));
        QCOMPARE(m.renglones().size(), std::size_t(1));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la Factura?"));
        guion().esperar_mensaje(QStringLiteral("La factura no tiene productos por favor chequee "));
        f.Guardar->trigger();
        guion().verificar();
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM enccompra"), 0.0);
        QVERIFY(f.Guardar->isEnabled());
    }

    // The typed document and control numbers are written as they stand, blanks included.
    void numeros_tecleados_tal_cual() {
        traspaso().documento_tipo.clear();
        FrmImportacion f;
        f.show();
        empezar_importacion(f);
        f.txtNrofact->setText(QStringLiteral(" I-3 "));
        f.txtNroFactA->setText(QStringLiteral("I-3"));
        f.txtnrocontrol->setText(QStringLiteral(" 00-3"));
        f.DTPVence->setDate(kDiaCompra.addDays(1));
        QVERIFY(entrar_codigo(f.modelo(), 0, QStringLiteral("A1")));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la Factura?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Guardar->trigger();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT CONCAT('[', numero, ']'), CONCAT('[', numcontrol, ']') FROM enccompra"),
                 QStringList{"[ I-3 ]|[ 00-3]"});
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM rencompra WHERE numero = ' I-3 '"), 1.0);
    }

    // "Inventario" on a stored import posts its stock entry.
    void inventario_de_la_importacion() {
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FC'"));
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("I-8"),
                                   {renglon_compra(QStringLiteral("A1"), 4, 100, QStringLiteral("E"), d_.almacen)});
        OpcionesGuardarCompra op;
        op.importacion = true;
        QVERIFY(guardar_compra(d, op).guardado);
        FrmImportacion f;
        f.show();
        QVERIFY(f.cargar_documento_importacion(QStringLiteral("FC"), QStringLiteral("I-8"), QStringLiteral("P001")));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma descargar a Inventario el Documento FC I-8?"));
        f.Inventariar->trigger();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_fc = 'I-8' AND mi_status <> 'ANULADO'"), QStringList{"1"});
    }
};

MORVEL_TEST_DB(PruebaFrmImportacion)
#include "prueba_frm_importacion.moc"
