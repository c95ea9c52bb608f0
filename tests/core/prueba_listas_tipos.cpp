// Fillers, quick code search, document-type flags and the document-type lists.

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "tests/core/tablas_rutinas.h"
#include "tests/support/morvel_test.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {
QStringList items(const QComboBox& c) {
    QStringList r;
    for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
    return r;
}
}  // namespace

class PruebaListas : public QObject {
    Q_OBJECT
private slots:
    void combos_de_la_base() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO zonas VALUES (5, 'ABC'), (7, NULL)"));
        QComboBox combo;
        cargar_combo(QString(), &combo, QStringLiteral("SELECT zon_id, zon_des FROM zonas ORDER BY zon_id"));
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.itemText(0), QStringLiteral("ABC") + QString(500, QLatin1Char(' ')) + QStringLiteral("5"));
        QCOMPARE(valor_oculto_combo(combo.itemText(0)), QStringLiteral("5"));
        QCOMPARE(valor_visible_combo(combo.itemText(0)), QStringLiteral("ABC"));
        QCOMPARE(valor_oculto_combo(combo.itemText(1)), QStringLiteral("7"));  // a Null description is empty
        cargar_combo(QStringLiteral("(Todos)"), &combo, QStringLiteral("SELECT zon_id, zon_des FROM zonas WHERE zon_id = 0"));
        QCOMPARE(items(combo), QStringList{QStringLiteral("(Todos)")});
        QCOMPARE(combo.currentIndex(), 0);
        QVERIFY(combo.isEnabled());
        cargar_combo(QString(), &combo, QStringLiteral("SELECT zon_id, zon_des FROM zonas ORDER BY zon_id"));
        asignar_texto_combo(&combo, QStringLiteral("SELECT zon_id, zon_des FROM zonas WHERE zon_id = ?"), {7});
        QCOMPARE(combo.currentIndex(), 1);
        asignar_texto_combo(&combo, QStringLiteral("SELECT zon_id, zon_des FROM zonas WHERE zon_id = 5"));
        QCOMPARE(combo.currentIndex(), 0);
        // no row: the list stays; a row that a pick-only list does not hold is a failure, shown, and
        // the list stays; an editable one takes the text
        asignar_texto_combo(&combo, QStringLiteral("SELECT zon_id, zon_des FROM zonas WHERE zon_id = 99"));
        QCOMPARE(combo.currentIndex(), 0);
        combo.removeItem(1);
        guion().esperar_mensaje(QStringLiteral("Valor de propiedad no válido"));
        asignar_texto_combo(&combo, QStringLiteral("SELECT zon_id, zon_des FROM zonas WHERE zon_id = 7"));
        guion().verificar();
        QCOMPARE(combo.currentIndex(), 0);
        combo.setEditable(true);
        asignar_texto_combo(&combo, QStringLiteral("SELECT zon_id, zon_des FROM zonas WHERE zon_id = 7"));
        QCOMPARE(valor_oculto_combo(combo.currentText()), QStringLiteral("7"));
        combo.setEditable(false);
        cargar_combo(QString(), &combo, QStringLiteral("SELECT zon_id, zon_des FROM zonas ORDER BY zon_id"));
        guion().esperar_mensaje();
        cargar_combo(QString(), &combo, QStringLiteral("SELECT nada FROM no_existe"));
        guion().verificar();

        // the drop-down of padded items is as wide as their visible texts, not the screen, and opens
        // under its box
        {
            QWidget ventana;
            auto* lista = new QComboBox(&ventana);
            lista->setGeometry(10, 10, 120, 24);
            cargar_combo(QString(), lista, QStringLiteral("SELECT zon_id, zon_des FROM zonas ORDER BY zon_id"));
            ventana.setGeometry(250, 150, 400, 200);
            ventana.show();
            lista->showPopup();
            QCoreApplication::processEvents();
            const QWidget* desplegada = lista->view()->window();
            QVERIFY(desplegada->isVisible());
            QVERIFY2(desplegada->width() >= lista->width() && desplegada->width() < 300, qPrintable(QString::number(desplegada->width())));
            QCOMPARE(desplegada->geometry().left(), lista->mapToGlobal(QPoint(0, 0)).x());
            lista->hidePopup();
        }

        c.ejecutar(QStringLiteral("INSERT INTO tipo_pago VALUES (3, 'Efectivo'), (4, 'Tarjeta')"));
        cargar_tipos_pago(&combo);
        QCOMPARE(items(combo), (QStringList{QString(), QStringLiteral("Efectivo"), QStringLiteral("Tarjeta")}));
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(obtener_itemdata_seleccionado(&combo), -1);
        combo.setCurrentIndex(2);
        QCOMPARE(obtener_itemdata_seleccionado(&combo), 4);

        cargar_combo_itemdata(&combo, QStringLiteral("zonas"), QStringLiteral("(Ninguno)"));
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemData(1).toInt(), 5);
        QCOMPARE(combo.currentIndex(), 0);
    }

    void anios_de_asientos() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        fijar_reloj(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
        QComboBox combo;
        cargar_anios_asientos(&combo);
        QCOMPARE(items(combo), QStringList{QStringLiteral("2026")});
        e.conexion().ejecutar(QStringLiteral("INSERT INTO enc_asiento VALUES (1, '2024-03-01', 0), (2, '2026-01-01', 0), (3, '2025-02-02', 0), (4, NULL, 0)"));
        cargar_anios_asientos(&combo);
        QCOMPARE(combo.count(), 3);
        QVERIFY(items(combo).contains(QStringLiteral("2024")) && items(combo).contains(QStringLiteral("2025")));
        QCOMPARE(combo.itemText(2), QStringLiteral("2026"));
        QCOMPARE(combo.currentText(), QStringLiteral("2026"));
        fijar_reloj(std::nullopt);
    }

    void listas_fijas_y_marcas() {
        QComboBox combo;
        cargar_modulos_contables(&combo, 0);
        QCOMPARE(combo.count(), 10);
        QCOMPARE(combo.currentIndex(), -1);
        cargar_modulos_contables(&combo, 1);
        QCOMPARE(combo.count(), 21);
        QCOMPARE(combo.itemText(10), QStringLiteral("(Todos)"));
        QComboBox estatus;
        cargar_combo_estatus_cirugia(&estatus);
        QCOMPARE(estatus.count(), 5);
        QCOMPARE(estatus.currentText(), QStringLiteral("(Seleccione)"));

        QTreeWidget lista;
        lista.setColumnCount(2);
        for (int i = 1; i <= 6; ++i) {
            auto* it = new QTreeWidgetItem(&lista, {QStringLiteral("Cuenta %1").arg(i), QStringLiteral("D%1").arg(i)});
            it->setCheckState(0, i == 2 || i == 5 ? Qt::Checked : Qt::Unchecked);
        }
        traspaso().cantidad_marcados = 99;
        QCOMPARE(contar_items_marcados(&lista), 2);
        QCOMPARE(traspaso().cantidad_marcados, 5);
        QVERIFY(!esta_lista_sin_marcas(&lista));
        // each search goes on after the selected item and does not wrap
        QCOMPARE(buscar_en_listview(&lista, QStringLiteral("cuenta"), 0, false), 1);
        lista.topLevelItem(0)->setSelected(true);
        QCOMPARE(buscar_en_listview(&lista, QStringLiteral("cuenta"), 0, false), 2);
        lista.topLevelItem(5)->setSelected(true);
        QCOMPARE(buscar_en_listview(&lista, QStringLiteral("cuenta"), 0, false), 0);
        QVERIFY(lista.selectedItems().isEmpty());
        QCOMPARE(buscar_en_listview(&lista, QStringLiteral("d3"), 1, true), 3);
        asignar_subitem_lista(&lista, 4, 1, QStringLiteral("nuevo"));
        QCOMPARE(lista.topLevelItem(3)->text(1), QStringLiteral("nuevo"));

        // a letter completes the first item that begins with the typed text, the completed tail
        // selected; Backspace (or any key that is no digit or letter) leaves the text alone
        QComboBox ciudad;
        ciudad.setEditable(true);
        ciudad.addItems({QStringLiteral("Caracas"), QStringLiteral("Maracay"), QStringLiteral("Maracaibo")});
        ciudad.lineEdit()->setText(QStringLiteral("mar"));
        autocompletar_combo(&ciudad, Qt::Key_R);
        QCOMPARE(ciudad.currentText(), QStringLiteral("Maracay"));
        QCOMPARE(ciudad.lineEdit()->selectedText(), QStringLiteral("acay"));
        ciudad.lineEdit()->setText(QStringLiteral("Mara"));
        autocompletar_combo(&ciudad, Qt::Key_Backspace);
        QCOMPARE(ciudad.currentText(), QStringLiteral("Mara"));
        QVERIFY(!ciudad.lineEdit()->hasSelectedText());
    }

    void celdas_y_prefijos() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion VALUES (1, 3, 'Pasillo 1'), (2, 3, 'Pasillo 2'), (3, 4, 'Otro')"));
        c.ejecutar(QStringLiteral("INSERT INTO unidad VALUES (1, 'KG'), (2, 'UND'), (3, NULL)"));
        Hoja h;
        cargar_ubicaciones_celda(2, 4, h, 3);
        QCOMPARE(h.lista(4, 2), QStringLiteral("\tPasillo 1\tPasillo 2\t"));
        QCOMPARE(h.columna_actual(), 4);
        traspaso().almacen_actual = 9;
        cargar_ubicaciones_celda(3, 4, h, 0);
        QCOMPARE(h.lista(4, 3), QStringLiteral("\t"));
        cargar_lista_unidades_celda(1, 1, h);
        QCOMPARE(h.lista(1, 1), QStringLiteral("\tKG\tUND\t\t"));

        QCOMPARE(buscar_descripcion_por_id(2, QStringLiteral("unidad")), QStringLiteral("UND"));
        QCOMPARE(buscar_descripcion_por_id(99, QStringLiteral("unidad")), QString());
        QCOMPARE(buscar_id_por_descripcion(QStringLiteral("KG"), QStringLiteral("unidad")), 1);
        QCOMPARE(buscar_id_por_descripcion(QStringLiteral("nada"), QStringLiteral("unidad")), 0);
        QCOMPARE(descripcion_por_prefijo(3, QStringLiteral("unidad")), QString());
        guion().esperar_mensaje(QStringLiteral("Null"));
        QCOMPARE(buscar_descripcion_por_id(3, QStringLiteral("unidad")), QString());
        guion().verificar();
        QVERIFY_THROWS_EXCEPTION(ErrorBD, descripcion_por_prefijo(1, QStringLiteral("noexiste")));

        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, marca) VALUES ('A', 'Zeta'), ('B', '  '), ('C', NULL), ('D', 'Alfa'), ('E', 'Zeta')"));
        QComboBox marcas;
        cargar_marcas_articulos(&marcas);
        QCOMPARE(items(marcas), (QStringList{QStringLiteral("(Todos)"), QStringLiteral("Alfa"), QStringLiteral("Zeta")}));
        fijar_reloj(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
        QComboBox anios;
        cargar_anios_documentos(&anios);
        QCOMPARE(anios.count(), 0);
        QCOMPARE(anios.placeholderText(), QStringLiteral("2026"));
        c.ejecutar(QStringLiteral("INSERT INTO encventa (fecha_emision) VALUES ('2025-01-02 10:00:00'), ('2026-03-01 00:00:00')"));
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (fecha_emision) VALUES ('2024-01-02 00:00:00'), ('2025-07-01 00:00:00')"));
        cargar_anios_documentos(&anios);
        QCOMPARE(items(anios), (QStringList{QStringLiteral("2024"), QStringLiteral("2025"), QStringLiteral("2026")}));
        QCOMPARE(anios.currentText(), QStringLiteral("2026"));
        fijar_reloj(std::nullopt);
    }

    void busqueda_de_codigos() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, codcli, razonsocial, inactivo) VALUES "
                                  "('V','111','C1','Panadería Central',0), ('V','222','C2','Otro nombre',-1), ('J','333','C3','Ferretería Sur',0)"));
        // one active match by name, the inactive one by its code does not count
        QCOMPARE(buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), QStringLiteral("central"), 0, 0),
                 QStringLiteral("111"));
        c.ejecutar(QStringLiteral("UPDATE clientes SET razonsocial = 'Central 222' WHERE codigo = '222'"));
        QCOMPARE(buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), QStringLiteral("central"), 0, 0),
                 QStringLiteral("111"));
        QCOMPARE(buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codcli"), QStringLiteral("ería"), 0, 0), QString());
        QCOMPARE(buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), QStringLiteral("nadie"), 0, 0), QString());
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, caracteristica, codigo_barra, inactivo) VALUES "
                                  "('ART1', 'Harina', 'maíz blanco', '7591234567890', 0), ('ART2', 'Arroz', 'tipo 1', '7590000000001', 0)"));
        QCOMPARE(buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), QStringLiteral("blanco"), 1, 0), QStringLiteral("ART1"));
        QCOMPARE(buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), QStringLiteral("7591234567890"), 1, 0),
                 QStringLiteral("ART1"));
        QCOMPARE(buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), QStringLiteral("759123"), 1, 0), QString());
        QCOMPARE(buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), QStringLiteral("ART"), 1, 0), QString());
        QCOMPARE(buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), QStringLiteral("Harina"), 1, 0, -1),
                 QStringLiteral("ART1"));
        QCOMPARE(buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), QStringLiteral("harin"), 1, 0, -1), QString());
        c.ejecutar(QStringLiteral("INSERT INTO deduccion VALUES (12, 'Peaje'), (112, 'Comida'), (5, 'Viáticos')"));
        QCOMPARE(buscar_codigo_unico(QStringLiteral("deduccion"), QStringLiteral("ded_id"), QStringLiteral("12"), 0, 1), QString());
        QCOMPARE(buscar_codigo_unico(QStringLiteral("deduccion"), QStringLiteral("ded_id"), QStringLiteral("peaje"), 0, 1), QStringLiteral("12"));
        QCOMPARE(buscar_codigo_unico(QStringLiteral("deduccion"), QStringLiteral("ded_id"), QStringLiteral("5"), 0, 1), QStringLiteral("5"));
        c.ejecutar(QStringLiteral("INSERT INTO proveedor VALUES ('P1', 'Distribuidora Norte')"));
        QCOMPARE(buscar_codigo_unico(QStringLiteral("proveedor"), QStringLiteral("codprov"), QStringLiteral("norte"), 1, 0), QStringLiteral("P1"));
    }
};

class PruebaTiposDocumento : public QObject {
    Q_OBJECT
private slots:
    void banderas() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_ne, td_nc, td_pago, td_ml, td_cc_iva_v, "
                                  "td_cc_iva_c, td_cc_iva_nd) VALUES ('FV','Factura',-1,-1,-1,0,1,25,'2.1','1.1',NULL), "
                                  "('NC','Nota de crédito',-1,-1,0,-1,0,0,'','',''), ('FC','Compra',0,1,0,0,0,0,NULL,NULL,'1.9')"));
        QVERIFY(es_tipo_doc_nota_entrega(QStringLiteral("FV")));
        QVERIFY(!es_tipo_doc_fiscal_no_nota(QStringLiteral("FV")));
        QVERIFY(es_tipo_doc_nota_credito(QStringLiteral("NC")));
        QVERIFY(es_tipo_doc_no_venta(QStringLiteral("FC")));
        QVERIFY(!es_tipo_doc_no_venta(QStringLiteral("XX")));
        // a flag stored as 1: not set for the existence tests, set for the value reads
        QVERIFY(!existe_formato_personalizado());
        QVERIFY(es_tipo_doc_fiscal(QStringLiteral("FC")));
        QCOMPARE(clase_tipo_documento(QStringLiteral("FV")), QStringLiteral("FI"));
        QCOMPARE(clase_tipo_documento(QStringLiteral("XX")), QStringLiteral("PS"));
        QCOMPARE(permite_pago_tipo_doc(QStringLiteral("FV")), short(1));
        QCOMPARE(maximo_lineas_tipo_doc(QStringLiteral("FV")), short(25));
        QCOMPARE(maximo_lineas_tipo_doc(QStringLiteral("XX")), short(0));
        QVERIFY(!tipo_doc_automatico(QStringLiteral("XX")));
        QCOMPARE(cuenta_iva_tipo_doc(QStringLiteral("FV"), 1), QStringLiteral("2.1"));
        QCOMPARE(cuenta_iva_tipo_doc(QStringLiteral("FV"), 3), QString());
        QCOMPARE(cuenta_iva_tipo_doc(QStringLiteral("FC"), 0), QStringLiteral("1.9"));
        QCOMPARE(cuenta_iva_tipo_doc(QStringLiteral("XX"), 1), QString());
        QCOMPARE(descripcion_tipo_documento(QStringLiteral("XX")), QStringLiteral("Presupuesto"));
        traspaso().documento_tipo = QStringLiteral("NC");
        QCOMPARE(descripcion_tipo_documento(QString()), QStringLiteral("Nota de crédito"));
        c.ejecutar(QStringLiteral("INSERT INTO tipo_doc_pers VALUES ('NC')"));
        QVERIFY(existe_formato_personalizado());
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_inventario = NULL WHERE td_tipo = 'FV'"));
        guion().esperar_mensaje(QStringLiteral("Null"));
        QVERIFY(!tipo_doc_mueve_inventario(QStringLiteral("FV")));
        guion().verificar();
    }

    void articulos_de_inventario() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, tipoart) VALUES ('KIT', 'Servicio'), ('PIEZA', 'Inventario'), ('SERV', 'Servicio')"));
        c.ejecutar(QStringLiteral("INSERT INTO sub_articulos VALUES ('KIT', 'PIEZA')"));
        c.ejecutar(QStringLiteral("INSERT INTO renventa VALUES ('FV', 10, 'KIT'), ('FV', 11, 'SERV')"));
        c.ejecutar(QStringLiteral("INSERT INTO rencompra VALUES ('FC', '0010', 'P1', 'KIT')"));
        QVERIFY(tiene_articulos_inventario_documento(QStringLiteral("FV"), QStringLiteral("10"), QString()));
        QVERIFY(!tiene_articulos_inventario_documento(QStringLiteral("FV"), QStringLiteral("11"), QString()));
        QVERIFY(!tiene_articulos_inventario_documento(QStringLiteral("FC"), QStringLiteral("0010"), QStringLiteral("P1")));
    }

    void listas_de_tipos() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_nc, td_ne, td_inventario, td_automatico, campus) VALUES "
                                  "('FV','Factura',-1,-1,0,0,-1,-1,0), ('NC','Crédito',-1,-1,-1,0,0,0,2), ('NE','Entrega',-1,0,0,-1,-1,0,2), "
                                  "('PS','Presupuesto',-1,0,0,0,0,0,0), ('FC','Compra',0,-1,0,0,-1,0,0), ('NX','Entrega compra',0,0,0,-1,0,0,0)"));
        sesion().usuario_nombre = QStringLiteral("Ana");
        sesion().usuario_sede = 0;
        QComboBox combo;
        // no assignment: credit notes of the sales side plus its delivery notes
        cargar_tipos_doc_vendedor(&combo, -1, -1, 0, 0, 0, 0, 0, 0, 0);
        QCOMPARE(items(combo), (QStringList{QStringLiteral("NC"), QStringLiteral("NE")}));
        QCOMPARE(combo.currentIndex(), 0);
        cargar_tipos_doc_vendedor(&combo, -1, -1, 0, 0, 0, -1, 0, 0, -1);
        QCOMPARE(items(combo), (QStringList{QString(), QStringLiteral("NC")}));
        cargar_tipos_doc_vendedor_automatico(&combo, -1, 0, 0, 0, -1, 0);
        QCOMPARE(items(combo).size(), 4);  // FV, NC, NE and the purchase-side delivery note NX
        QCOMPARE(valor_oculto_combo(combo.itemText(0)), QStringLiteral("-1"));
        cargar_tipos_doc_vendedor_fiscales(&combo, -1, -1, 0);
        QCOMPARE(combo.count(), 3);
        QCOMPARE(valor_oculto_combo(combo.itemText(1)), QStringLiteral("Factura"));
        cargar_tipos_doc_vendedor_no_fiscales(&combo, -1, 0, -1);
        QCOMPARE(items(combo), QStringList{QStringLiteral("PS")});
        cargar_tipos_doc_vendedor_entregas(&combo, -1, 0, -1);
        QCOMPARE(items(combo), QStringList{QStringLiteral("NE")});
        // a branch narrows every list
        sesion().usuario_sede = 2;
        cargar_tipos_doc_vendedor(&combo, -1, 0, 0, 0, 0, 0, 0, 0, 0);
        QCOMPARE(items(combo), (QStringList{QStringLiteral("NC"), QStringLiteral("NE")}));
        sesion().usuario_sede = 0;
        // assigned types replace the fallback on their side only
        c.ejecutar(QStringLiteral("INSERT INTO vendedores VALUES ('V', '1', 'Ana')"));
        c.ejecutar(QStringLiteral("INSERT INTO td_vend VALUES ('V', '1', 'PS'), ('V', '1', 'FV')"));
        cargar_tipos_doc_vendedor_fiscales(&combo, -1, 0, -1);
        QCOMPARE(combo.count(), 2);
        QVERIFY(items(combo).contains(QStringLiteral("PS")));
        cargar_tipos_doc_vendedor(&combo, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        QCOMPARE(items(combo), (QStringList{QStringLiteral("FC"), QStringLiteral("NX")}));
        cargar_tipos_documento_todos(0, &combo);
        QCOMPARE(items(combo), (QStringList{QStringLiteral("(Todos)"), QStringLiteral("FC"), QStringLiteral("NX")}));
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_pago = -1 WHERE td_tipo IN ('FV', 'NE')"));
        cargar_tipos_documento_pago(&combo, -1, -1);
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.currentIndex(), -1);
        cargar_tipos_documento_pago(&combo, -1, 0);
        QCOMPARE(combo.count(), 5);
        sesion().usuario_nombre.clear();
    }
};

MORVEL_TEST_DB(PruebaListas)
MORVEL_TEST_DB(PruebaTiposDocumento)
#include "prueba_listas_tipos.moc"
