#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/totales.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/tasas.h"
#include "fiscal/frm_mfr.h"
#include "fiscal/frm_rel_vta.h"
#include "fiscal/registro_fiscal.h"
#include "fiscal/relacion_ventas.h"
#include "fiscal/resumen_maquina_fiscal.h"
#include "masters/registro_maestros.h"
#include "sales/registro_ventas.h"
#include "tests/fiscal/datos_fiscales.h"
#include "tests/support/vistas_prueba.h"

#include <optional>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::fiscal;

namespace {

const QDate kDia(2030, 5, 14);

// A box left as the user leaves it.
void salir(QWidget* w) {
    QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &fuera);
}

void datos_basicos() {
    preparar_fiscal(0);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    empresa().empresa_nro_maquina = QStringLiteral("ZPV0000009");
    sesion().usuario_tipo_codigo = QStringLiteral("V;T1");
    cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("María Gómez"), QStringLiteral("C001"));
    articulo(QStringLiteral("M1"), QStringLiteral("VENTA MAQUINA FISCAL"), QStringLiteral("Servicio"), 0);
    articulo(QStringLiteral("X9"), QStringLiteral("ARTICULO X9"), QStringLiteral("Servicio"), 0);
    conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                       "VALUES ('04.007', 'V', 'T1', 0, -1, -1, -1)"));
    menu_codigo_actual() = QStringLiteral("04.007");
    // The administrative period of the day is open.
    conexion().ejecutar(QStringLiteral("INSERT INTO cierre_adm (ca_fecha, ca_activo, ca_contable) VALUES (?, -1, -1)"), {QDate(2030, 5, 31)});
}

ResumenMaquinaFiscal resumen(qlonglong inicial, qlonglong final_, bool secuencia) {
    ResumenMaquinaFiscal r;
    r.serie = QStringLiteral("FV");
    r.dia = kDia;
    r.cliente_tipo = QStringLiteral("V");
    r.cliente_codigo = QStringLiteral("12345678");
    r.articulo_codigo = QStringLiteral("M1");
    r.articulo_descripcion = QStringLiteral("VENTA MAQUINA FISCAL");
    r.inicial = inicial;
    r.final_ = final_;
    r.base = 100;
    r.iva = 16;
    r.total = 116;
    r.nro_z = QStringLiteral("0045");
    r.secuencia = secuencia;
    return r;
}

int del_dia(const QString& condicion = QStringLiteral("1 = 1")) {
    return contar(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV' AND fecha_emision >= ? AND fecha_emision < ? AND ") +
                      condicion,
                  {kDia, kDia.addDays(1)});
}

LineaRelacion linea_rel(const QString& numero, const QString& control, const QString& art, const QString& letra, double porc,
                        double cantidad, const QString& precio, int id = 0) {
    LineaRelacion l;
    l.tipo_doc = QStringLiteral("FV");
    l.numero = numero;
    l.numcontrol = control;
    l.codcli = QStringLiteral("12345678");
    l.tipo = QStringLiteral("V");
    l.codart = art;
    l.desc_art = QStringLiteral("Artículo ") + art;
    l.cantidad = QString::number(cantidad);
    l.precio = precio;
    l.tipo_iva = letra;
    l.porc_iva = QString::number(porc);
    l.piva = QStringLiteral("16");
    l.direccion = QStringLiteral("Calle 1");
    l.nro_fact_z = QStringLiteral("00000100");
    l.nro_maquina = QStringLiteral("ZPV0000009");
    l.id_renglon = id;
    return l;
}

}  // namespace

// The day summary of a stand-alone fiscal machine loaded as documents of a series.
class PruebaResumenMaquinaFiscal : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    void secuencia_y_reemplazo() {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_basicos();
        QCOMPARE(generar_documentos_resumen(resumen(101, 103, true)), 3);
        QCOMPARE(del_dia(QStringLiteral("subtotal = 33.33 AND tiva = 5.33 AND total = 38.67 AND nro_fact_z = '0045' AND "
                                        "nro_maquina = 'ZPV0000009' AND tipo_doca = 'FV' AND numeroa = numcontrol")),
                 3);
        QCOMPARE(contar(QStringLiteral("SELECT SUM(numcontrol) FROM encventa WHERE tipo_doc = 'FV'")), 101 + 102 + 103);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND tipo_iva = 'A' AND precio = 33.33")), 3);
        const CargaMaquinaFiscal c = buscar_carga_maquina_fiscal(QStringLiteral("FV"), kDia);
        QVERIFY(c.hallada);
        QCOMPARE(c.inicial, 101);
        QCOMPARE(c.final_, 103);
        QCOMPARE(c.documentos, 3);
        QCOMPARE(c.rango_numeros, 3);
        QCOMPARE(c.nro_z, QStringLiteral("0045"));
        QCOMPARE(c.articulo_codigo, QStringLiteral("M1"));
        QVERIFY(documentos_ajenos_resumen(QStringLiteral("FV"), kDia).isEmpty());

        // Saving the day again replaces the load: first and last only, halves, an exempt line.
        ResumenMaquinaFiscal r = resumen(101, 150, false);
        r.exento = 10;
        QCOMPARE(generar_documentos_resumen(r), 2);
        QCOMPARE(del_dia(), 2);
        QCOMPARE(del_dia(QStringLiteral("subtotal = 50 AND texcenta = 5 AND numcontrol IN (101, 150)")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV'")), 4);
        // One number: one document with the whole amounts.
        const RepartoResumen p = repartir_resumen(resumen(7, 7, false));
        QCOMPARE(int(p.numeros.size()), 1);
        QCOMPARE(p.base, 100.0);
        QVERIFY(repartir_resumen(resumen(9, 7, true)).numeros.empty());
    }

    // The form: the range is checked, a day holding documents written elsewhere is not
    // replaced, and a load is saved after the two questions.
    void formulario() {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_basicos();
        Venta v;
        v.emision = kDia;
        v.numero = 50;
        v.numcontrol = 7;
        venta(v);  // entered through the sales form
        FrmMFR f;
        if (f.cmbtipodoc->findText(QStringLiteral("FV")) < 0) f.cmbtipodoc->addItem(QStringLiteral("FV"));
        f.cmbtipodoc->setCurrentText(QStringLiteral("FV"));
        f.DTPFecha->setDate(kDia);
        f.cmbCte->setCurrentIndex(0);
        f.cmbProducto->setCurrentIndex(0);
        f.txtNroZ->setText(QStringLiteral("0046"));
        f.txtnroini->setText(QStringLiteral("20"));
        f.txtnrofin->setText(QStringLiteral("19"));
        f.txtSubtotal->setText(QStringLiteral("100,00"));
        f.calcular_totales();
        const double porc = porcentaje_iva_vigente(QStringLiteral("A"), kDia);
        QCOMPARE(a_numero(f.txtTotal->text()), redondear(100 * (1 + porc / 100), 2));
        // a sequence that ends before it starts is refused; without the sequence the two numbers
        // make one document of the initial number
        f.chkSec->setChecked(true);
        guion().esperar_mensaje(QStringLiteral("El número final no puede ser menor que el número inicial"));
        f.cmdGuardar->click();
        guion().verificar();
        f.chkSec->setChecked(false);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma realizar la transacción de fecha 14/05/2030"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Se generará solo los documentos 20 y 19,¿Desea Continuar?"));
        guion().esperar_mensaje(QStringLiteral("El documento FV 50 no fue cargado desde el resumen de la máquina fiscal"));
        f.cmdGuardar->click();
        guion().verificar();
        f.txtnrofin->setText(QStringLiteral("20"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma realizar la transacción de fecha 14/05/2030"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Se generará solo los documentos 20 y 20,¿Desea Continuar?"));
        guion().esperar_mensaje(QStringLiteral("El documento FV 50 no fue cargado desde el resumen de la máquina fiscal"));
        f.cmdGuardar->click();
        QCOMPARE(del_dia(), 1);
        conexion().ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'FV' AND numero = 50"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Se generará solo los documentos"));
        guion().esperar_mensaje(QStringLiteral("Se generó Éxitosamente los documentos 20 y 20"));
        f.cmdGuardar->click();
        QCOMPARE(del_dia(QStringLiteral("numcontrol = 20 AND numero = 1 AND nro_fact_z = '0046'")), 1);
        // Showing the day reads the load back.
        f.txtnroini->clear();
        f.buscar_facturas();
        QCOMPARE(f.txtnroini->text(), QStringLiteral("20"));
        QCOMPARE(f.txtNroZ->text(), QStringLiteral("0046"));
        QVERIFY(!f.chkSec->isEnabled());
        // Leaving the date box shows nothing, whatever day it holds; a click on the picker shows
        // the day's load, again each time (a click on the box, a day picked on its calendar).
        f.txtSubtotal->setText(QStringLiteral("55,00"));
        f.DTPFecha->setDate(kDia.addDays(1));
        salir_de(f.DTPFecha);
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("55,00"));
        QTest::mouseClick(f.DTPFecha->findChild<QLineEdit*>(), Qt::LeftButton);
        QCOMPARE(f.txtSubtotal->text(), QString());
        QCOMPARE(f.txtnroini->text(), QStringLiteral("21"));
        f.txtSubtotal->setText(QStringLiteral("55,00"));
        QTest::mouseClick(f.DTPFecha->findChild<QLineEdit*>(), Qt::LeftButton);
        QCOMPARE(f.txtSubtotal->text(), QString());
        emit f.DTPFecha->calendarWidget()->clicked(kDia);
        QCOMPARE(f.DTPFecha->date(), kDia);
        QCOMPARE(f.txtnroini->text(), QStringLiteral("20"));
        // The amounts are totalled each time the user leaves their boxes, not when the form fills them.
        f.txtIva->clear();
        f.txtSubtotal->setText(QStringLiteral("100"));
        QCOMPARE(f.txtIva->text(), QString());
        salir_de(f.txtSubtotal);
        const QString iva = f.txtIva->text();
        QVERIFY(!iva.isEmpty());
        f.txtIva->clear();
        salir_de(f.txtSubtotal);
        QCOMPARE(f.txtIva->text(), iva);
    }
};
MORVEL_TEST_DB(PruebaResumenMaquinaFiscal)

// The daily sales relation: saving, its failure, deleting and the listing.
class PruebaRelacionVentas : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    void guardar_y_recargar() {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_basicos();
        std::vector<LineaRelacion> l{linea_rel("42", "42", "M1", "A", 16, 2, "10,00"), linea_rel("43", "43", "M1", "E", 0, 1, "5,00"),
                                     linea_rel("42", "42", "X9", "E", 0, 1, "3,50")};
        guardar_relacion_ventas(l, kDia, QStringLiteral("0007"), QStringLiteral("Relación Ventas"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT total, tiva, texcenta, dirigido, fecha_vence, status FROM encventa WHERE tipo_doc = 'FV' AND numero = 42"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.doble(QStringLiteral("total")), 26.7);
        QCOMPARE(rs.doble(QStringLiteral("tiva")), 3.2);
        QCOMPARE(rs.doble(QStringLiteral("texcenta")), 3.5);
        QCOMPARE(rs.texto(QStringLiteral("dirigido")), QStringLiteral("0007"));
        QCOMPARE(rs.fecha(QStringLiteral("fecha_vence")), kDia.addDays(1));
        rs.cerrar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV'")), 3);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Registró Relación Ventas'")), 1);

        // The day read back; a stored document keeps what the relation does not hold, and its Z
        // number when the box is empty; a line whose number changed moves to that document.
        std::vector<LineaRelacion> dia = cargar_relacion_ventas(QStringLiteral("FV"), kDia);
        QCOMPARE(int(dia.size()), 3);
        QVERIFY(dia[0].id_renglon > 0 && dia[0].exento.isEmpty());
        QCOMPARE(dia[2].numero, QStringLiteral("43"));
        QCOMPARE(dia[0].nombre, QStringLiteral("María Gómez"));
        // a client without a name is named so in the list
        conexion().ejecutar(QStringLiteral("UPDATE clientes SET razonsocial = NULL WHERE codigo = '12345678'"));
        QCOMPARE(cargar_relacion_ventas(QStringLiteral("FV"), kDia)[0].nombre, QStringLiteral("NO TIENE NOMBRE"));
        conexion().ejecutar(QStringLiteral("UPDATE clientes SET razonsocial = 'María Gómez' WHERE codigo = '12345678'"));
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET ret_iva = 5, comentarios = 'Retención' WHERE tipo_doc = 'FV' AND numero = 42"));
        dia[2].numero = QStringLiteral("42");
        for (LineaRelacion& x : dia) x.nro_fact_z = QStringLiteral("00000101");
        guardar_relacion_ventas(dia, kDia, QString(), QStringLiteral("Relación Ventas"));
        QCOMPARE(valor(QStringLiteral("SELECT comentarios FROM encventa WHERE tipo_doc = 'FV' AND numero = 42")).toString(), QStringLiteral("Retención"));
        QCOMPARE(contar(QStringLiteral("SELECT ret_iva FROM encventa WHERE tipo_doc = 'FV' AND numero = 42")), 5);
        QCOMPARE(valor(QStringLiteral("SELECT dirigido FROM encventa WHERE tipo_doc = 'FV' AND numero = 42")).toString(), QStringLiteral("0007"));
        QCOMPARE(valor(QStringLiteral("SELECT nro_fact_z FROM encventa WHERE tipo_doc = 'FV' AND numero = 42")).toString(), QStringLiteral("00000101"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND numero = 42")), 3);
        QCOMPARE(a_doble(valor(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = 43"))), 0.0);
        QCOMPARE(a_doble(valor(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = 42"))), 31.7);
    }

    // Several documents at once: a later line of a new document rewrites its header as it
    // did line by line (the control marked is the first line's), and the totals written for the
    // whole relation are the ones each document recomputed alone gives (reduced rate, exempt,
    // a stored document with a discount, a document left without lines).
    void varios_documentos_a_la_vez() {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_basicos();
        LineaRelacion otra = linea_rel("50", "77", "X9", "A", 16, 3, "1,10");
        otra.direccion = QStringLiteral("Calle 2");
        std::vector<LineaRelacion> l{linea_rel("50", "50", "M1", "A", 16, 2, "10,00"), linea_rel("51", "51", "M1", "B", 8, 1, "7,33"),
                                     linea_rel("52", "52", "M1", "E", 0, 1, "5,00"), otra, linea_rel("51", "51", "X9", "E", 0, 4, "0,35")};
        // control numbers in the pool: two of the series, one of another series
        conexion().ejecutar(QStringLiteral("INSERT INTO tipo_doc_nro (td_nro, td_serie) VALUES (50, 'FV'), (51, 'FV'), (52, 'XX'), (77, 'FV')"));
        guardar_relacion_ventas(l, kDia, QStringLiteral("0007"), QStringLiteral("Relación Ventas"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM tipo_doc_nro WHERE td_numero = td_nro AND td_serie = 'FV'")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM tipo_doc_nro WHERE td_numero IS NULL")), 2);  // 52 of another series, 77 not marked
        QCOMPARE(contar(QStringLiteral("SELECT numcontrol FROM encventa WHERE tipo_doc = 'FV' AND numero = 50")), 77);
        QCOMPARE(valor(QStringLiteral("SELECT direccion FROM encventa WHERE tipo_doc = 'FV' AND numero = 50")).toString(), QStringLiteral("Calle 2"));
        QCOMPARE(contar(QStringLiteral("SELECT numcontrol FROM encventa WHERE tipo_doc = 'FV' AND numero = 51")), 51);
        QCOMPARE(contar(QStringLiteral("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'")), 52);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV'")), 5);
        QCOMPARE(a_doble(valor(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = 50"))), 27.03);

        // saved again with a discount on a stored document and a line moved out of 52
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET porc_dcto = 10 WHERE tipo_doc = 'FV' AND numero = 51"));
        std::vector<LineaRelacion> dia = cargar_relacion_ventas(QStringLiteral("FV"), kDia);
        QCOMPARE(int(dia.size()), 5);
        for (LineaRelacion& x : dia)
            if (x.numero == QLatin1String("52")) x.numero = QStringLiteral("51");
        guardar_relacion_ventas(dia, kDia, QString(), QStringLiteral("Relación Ventas"));
        const QString columnas = QStringLiteral("SELECT numero, total, subtotal, texcenta, descuento, tiva, piva_red, tiva_red, biva_red FROM encventa "
                                                "WHERE tipo_doc = 'FV' ORDER BY numero");
        auto figuras = [&] {
            QList<QVariantList> f;
            Recordset rs;
            rs.abrir(columnas);
            for (; !rs.eof(); rs.siguiente()) {
                QVariantList fila;
                for (int i = 0; i < rs.cantidad_campos(); ++i) fila << a_doble(rs.campo(i));
                f << fila;
            }
            return f;
        };
        const QList<QVariantList> juntas = figuras();
        QCOMPARE(juntas.size(), 3);
        QCOMPARE(juntas[2][1].toDouble(), 0.0);  // 52 has no lines left
        QVERIFY(juntas[1][4].toDouble() > 0);    // the discount of 51
        for (const char* n : {"50", "51", "52"}) recalcular_totales_venta_guardada(QStringLiteral("FV"), QLatin1String(n), kDia, 0);
        QCOMPARE(figuras(), juntas);
    }

    // The totals the relation writes for new documents are, to the last bit, those a document
    // recomputed from its stored lines gives: inexact, negative and fractional amounts, reduced and
    // exempt rates, a price of more decimals than a line keeps (on MariaDB its total is the one
    // of the price stored), a number of a document whose lines outlived its header (one with a
    // discount), and a new document that receives a stored line of another.
    void totales_de_documentos_nuevos() {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_basicos();
        // a line left without its header (the foreign keys of older companies did not stop it)
        const bool sqlite = conexion().es_sqlite();
        conexion().ejecutar(sqlite ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        conexion().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, "
                                           "porc_iva, dcto) VALUES ('FV', 62, 'M1', 'Sin encabezado', 'A', 1, 2.5, 16, 10)"));
        conexion().ejecutar(sqlite ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        std::vector<LineaRelacion> l{linea_rel("60", "60", "M1", "A", 16, 0.333, "12,345"), linea_rel("60", "60", "X9", "B", 8, -2, "0,10"),
                                     linea_rel("60", "60", "M1", "E", 0, 3, "-3,35"), linea_rel("61", "61", "M1", "A", 16, 1, "0,00"),
                                     linea_rel("62", "62", "X9", "A", 16, 7, "1,01"), linea_rel("61", "61", "M1", "B", 8, 1.5, "0,07"),
                                     linea_rel("64", "64", "M1", "A", 16, 10000, "0,123456")};
        guardar_relacion_ventas(l, kDia, QStringLiteral("0007"), QStringLiteral("Relación Ventas"));
        const auto figuras = [] {
            QList<QVariantList> f;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT numero, total, subtotal, texcenta, descuento, tiva, piva_red, tiva_red, biva_red FROM encventa "
                                    "WHERE tipo_doc = 'FV' ORDER BY numero"));
            for (; !rs.eof(); rs.siguiente()) {
                QVariantList fila;
                for (int i = 0; i < rs.cantidad_campos(); ++i) fila << QString::number(a_doble(rs.campo(i)), 'g', 17);
                f << fila;
            }
            return f;
        };
        const auto recalculadas = [&](std::initializer_list<const char*> numeros) {
            for (const char* n : numeros) recalcular_totales_venta_guardada(QStringLiteral("FV"), QLatin1String(n), kDia, 0);
            return figuras();
        };
        const QList<QVariantList> guardadas = figuras();
        QCOMPARE(guardadas.size(), 4);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND numero = 62")), 2);
        QVERIFY(a_doble(valor(QStringLiteral("SELECT biva_red FROM encventa WHERE tipo_doc = 'FV' AND numero = 60"))) != 0);
        QCOMPARE(recalculadas({"60", "61", "62", "64"}), guardadas);

        // a stored line of 60 with a discount moved to the new 63, beside a new line of it
        std::vector<LineaRelacion> dia = cargar_relacion_ventas(QStringLiteral("FV"), kDia);
        QCOMPARE(int(dia.size()), 8);
        dia[1].numero = dia[1].numcontrol = QStringLiteral("63");
        // the relation does not hold a line's discount: the moved line keeps it
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET dcto = 5 WHERE id_renglon = ?"), {dia[1].id_renglon});
        dia.push_back(linea_rel("63", "63", "X9", "A", 16, 2, "4,44"));
        guardar_relacion_ventas(dia, kDia, QString(), QStringLiteral("Relación Ventas"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND numero = 63")), 2);
        const QList<QVariantList> otra_vez = figuras();
        QCOMPARE(otra_vez.size(), 5);
        QCOMPARE(recalculadas({"60", "61", "62", "63", "64"}), otra_vez);
    }

    // A new document's header takes its last line's texts as a rewrite of them leaves them: a null
    // text is Null and an empty one empty, whichever the first line had; a document of one line
    // keeps its texts as registered (a null one empty).
    void textos_de_la_ultima_linea() {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_basicos();
        const auto con = [](const char* numero, const char* control, std::optional<QString> maquina, std::optional<QString> z,
                            std::optional<QString> direccion) {
            LineaRelacion l = linea_rel(QLatin1String(numero), QLatin1String(control), QStringLiteral("M1"), QStringLiteral("A"), 16, 1,
                                        QStringLiteral("10,00"));
            l.nro_maquina = maquina.value_or(QString());
            l.nro_fact_z = z.value_or(QString());
            l.direccion = direccion.value_or(QString());
            return l;
        };
        const QString vacio = QStringLiteral("");
        const std::nullopt_t nulo = std::nullopt;
        std::vector<LineaRelacion> l{
            con("70", "70", vacio, vacio, QStringLiteral("Calle 1")), con("70", "70", nulo, nulo, QStringLiteral("Calle 1")),
            con("71", "71", nulo, nulo, nulo), con("71", "71", vacio, vacio, vacio),
            con("72", "72", nulo, nulo, nulo), con("72", "72", QStringLiteral("ZPV1"), nulo, nulo), con("72", "72", nulo, nulo, nulo),
            con("73", "73", nulo, nulo, nulo),
            con("74", "74", nulo, nulo, nulo), con("74", "99", nulo, nulo, nulo),
        };
        guardar_relacion_ventas(l, kDia, QString(), QStringLiteral("Relación Ventas"));
        // number -> nro_maquina, nro_fact_z and direccion Null (1) or not (0), then numcontrol
        QHash<int, QList<int>> leidos;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT numero, CASE WHEN nro_maquina IS NULL THEN 1 ELSE 0 END, CASE WHEN nro_fact_z IS NULL THEN 1 "
                                "ELSE 0 END, CASE WHEN direccion IS NULL THEN 1 ELSE 0 END, numcontrol, direccion FROM encventa "
                                "WHERE tipo_doc = 'FV' ORDER BY numero"));
        for (; !rs.eof(); rs.siguiente()) {
            leidos.insert(a_entero(rs.campo(0)), {a_entero(rs.campo(1)), a_entero(rs.campo(2)), a_entero(rs.campo(3)), a_entero(rs.campo(4))});
            if (a_entero(rs.campo(0)) == 70) QCOMPARE(rs.texto(QStringLiteral("direccion")), QStringLiteral("Calle 1"));
        }
        QCOMPARE(leidos.size(), 5);
        // 74 changes its control number: its header is rewritten, and a null text is what the
        // back end keeps of it (Null on SQLite)
        const int n = leidos[74][0];
        QCOMPARE(leidos[74], (QList<int>{n, n, n, 99}));
        if (conexion().es_sqlite()) QCOMPARE(n, 1);
        QCOMPARE(leidos[70], (QList<int>{n, n, 0, 70}));
        QCOMPARE(leidos[71], (QList<int>{0, 0, 0, 71}));
        QCOMPARE(leidos[72], (QList<int>{n, n, n, 72}));
        QCOMPARE(leidos[73], (QList<int>{0, 0, 0, 73}));
    }

    // A number that is not whole stops the save after lines were written: nothing stays.
    void fallo_revierte_todo() {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_basicos();
        std::vector<LineaRelacion> l{linea_rel("42", "42", "M1", "A", 16, 2, "10,00"), linea_rel("4x", "43", "M1", "E", 0, 1, "5,00")};
        bool fallo = false;
        try {
            guardar_relacion_ventas(l, kDia, QStringLiteral("0007"), QStringLiteral("Relación Ventas"));
        } catch (const ErrorBD& err) {
            fallo = err.mensaje().contains(QStringLiteral("4x"));
        }
        QVERIFY(fallo);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV'")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV'")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Registró%'")), 0);
    }

    void rechazos_y_eliminacion() {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_basicos();
        QCOMPARE(verificar_relacion_ventas(kDia, true), QStringLiteral("La relación no puede ser guardada ya que no tiene facturas asociadas"));
        conexion().ejecutar(QStringLiteral("UPDATE cierre_adm SET ca_activo = 0"));  // the month's row locked
        QVERIFY(verificar_relacion_ventas(kDia, false).startsWith(QStringLiteral("Ya existe un cierre administrativo")));
        conexion().ejecutar(QStringLiteral("DELETE FROM cierre_adm"));
        conexion().ejecutar(QStringLiteral("UPDATE permisologia SET modificar = 0"));
        QCOMPARE(verificar_relacion_ventas(kDia, false), QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        conexion().ejecutar(QStringLiteral("UPDATE permisologia SET modificar = -1"));

        guardar_relacion_ventas({linea_rel("42", "42", "M1", "A", 16, 1, "10,00"), linea_rel("43", "43", "M1", "A", 16, 1, "10,00")}, kDia,
                                QString(), QStringLiteral("Relación Ventas"));
        conexion().ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo) VALUES (5, 'V', '12345678', ?, 0)"), {kDia});
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion) VALUES (5, 'FV', 43, 11.6, ?, 'Cobro')"),
                            {kDia});
        // Deleting a document of the relation tests no right, period or collection: a collected
        // document goes at once for a user without the delete right, in a closed month; its
        // collection stays.
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion) VALUES (5, 'FV', 42, 1, ?, 'Cobro')"),
                            {kDia});
        conexion().ejecutar(QStringLiteral("UPDATE permisologia SET eliminar = 0, lectura = -1"));
        conexion().ejecutar(QStringLiteral("INSERT INTO cierre_adm (ca_fecha, ca_activo, ca_contable) VALUES (?, 0, -1)"), {kDia});
        QVERIFY(eliminar_documento_relacion(QStringLiteral("FV"), QStringLiteral("42")));
        QVERIFY(!eliminar_documento_relacion(QStringLiteral("FV"), QStringLiteral("42")));
        conexion().ejecutar(QStringLiteral("DELETE FROM cierre_adm"));
        conexion().ejecutar(QStringLiteral("UPDATE permisologia SET eliminar = -1, lectura = 0"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE tipo_doc = 'FV' AND numero = 42")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV'")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND numero = 42")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Elimin%'")), 0);

        // The listing of the day: the saved document is due the next day, so it is on credit.
        Hoja h;
        QCOMPARE(llenar_ventas_diarias(h, QStringLiteral("FV"), kDia), 11.6);
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN DE PRESUPUESTOS Desde el 14/05/2030 Al 14/05/2030"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("FV 43"));
        QCOMPARE(h.texto(2, 7), QStringLiteral("V-12345678"));
        QCOMPARE(h.texto(4, 7), QStringLiteral("Crédito"));
        QCOMPARE(h.texto(5, 7), QStringLiteral("15/05/2030"));
        QCOMPARE(h.texto(4, 8), QStringLiteral("Total General"));
        // the totals number cells in the company's mask
        QCOMPARE(h.tipo(6, 7), TipoCelda::Numero);
        QCOMPARE(h.tipo(6, 8), TipoCelda::Numero);
        QCOMPARE(h.numero(6, 8), 11.6);
        QVERIFY(h.estilo(6, 8).negrita);
        // every type: a credit note of the day lowers the total, an annulled invoice adds nothing
        conexion().ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, "
                                           "td_automatico, td_pago, td_ne, td_com) VALUES ('XN', 'Nota', -1, -1, 0, -1, 0, 0, 0, 0, 0)"));
        Venta nc;
        nc.tipo = QStringLiteral("XN");
        nc.numero = 3;
        nc.emision = kDia;
        nc.total = 4.6;
        venta(nc);
        Venta anulada;
        anulada.numero = 44;
        anulada.emision = kDia;
        anulada.total = 50;
        anulada.status = QStringLiteral("ANULADO");
        venta(anulada);
        QVERIFY(qAbs(llenar_ventas_diarias(h, QString(), kDia) - 7.0) < 1e-9);
        QCOMPARE(h.texto(1, 9), QStringLiteral("XN 3"));
        QCOMPARE(h.numero(6, 10), 7.0);
    }

    // The entry boxes: Enter on a client that finds none, the search closed without a choice,
    // stays in the box; an article code written, found or not, leads on to the description; a
    // quantity or a price left empty becomes 0 and is refused as such. Every line shows the
    // list's icon. "Factura" opens the sales entry form for a new invoice, also for a company
    // with a fiscal printer.
    void formulario_cajas_y_factura() {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_basicos();
        registrar_formularios_maestros();
        registrar_formularios_ventas();
        FrmRelVta f;
        if (f.cmbtipodoc->findText(QStringLiteral("FV")) < 0) f.cmbtipodoc->addItem(QStringLiteral("FV"));
        f.cmbtipodoc->setCurrentText(QStringLiteral("FV"));
        f.cambiar_dia(kDia);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.txtcodcli->setFocus();
        f.txtcodcli->setText(QStringLiteral("ZZZ"));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        QTest::keyClick(f.txtcodcli, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtcodcli));
        QCOMPARE(f.txtcodcli->text(), QStringLiteral("ZZZ"));
        f.txtcodart->setFocus(Qt::TabFocusReason);
        f.txtcodart->setText(QStringLiteral("NOEXISTE"));
        f.txtCantidad->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtdescArt));
        QCOMPARE(f.txtcodart->text(), QStringLiteral("NOEXISTE"));
        f.txtcodcli->setText(QStringLiteral("12345678"));
        f.txtCantidad->clear();
        salir(f.txtCantidad);
        QCOMPARE(f.txtCantidad->text(), QStringLiteral("0"));
        f.txtPrecio->clear();
        salir(f.txtPrecio);
        QCOMPARE(f.txtPrecio->text(), QStringLiteral("0"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar un precio"));
        f.cmdAgregar->click();
        f.txtPrecio->setText(QStringLiteral("10"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una cantidad"));
        f.cmdAgregar->click();
        f.txtCantidad->setText(QStringLiteral("1"));
        f.cmdAgregar->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QVERIFY(!f.Lista->topLevelItem(0)->icon(0).isNull());

        empresa().empresa_impresora_fiscal = 1;
        traspaso().documento_tipo = QStringLiteral("FV");
        QString mov, numero, tipo;
        guion().responder_modal(
            [&](QDialog&) {
                mov = traspaso().documento_mov, numero = traspaso().documento_numero, tipo = traspaso().documento_tipo;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmVentas"));
        f.cmdFactura->click();
        QCOMPARE(mov, QStringLiteral("FI"));
        QCOMPARE(numero, QStringLiteral("0"));
        QVERIFY(tipo.isEmpty());
    }

    // The list's columns take the boxes' widths once the form is laid out. Deleting a stored
    // document clears the form, whose date goes back to today, keeps the series and the check,
    // and loads the relation of today; cancelling clears the form and loads no day (the date the
    // clearing sets is the form's own).
    void columnas_eliminacion_y_cancelacion() {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_basicos();
        guardar_relacion_ventas({linea_rel("42", "42", "M1", "A", 16, 1, "10,00")}, kDia.addDays(-2), QString(),
                                QStringLiteral("Relación Ventas"));
        guardar_relacion_ventas({linea_rel("43", "43", "M1", "A", 16, 1, "10,00")}, kDia, QString(), QStringLiteral("Relación Ventas"));
        FrmRelVta f;
        if (f.cmbtipodoc->findText(QStringLiteral("FV")) < 0) f.cmbtipodoc->addItem(QStringLiteral("FV"));
        f.cmbtipodoc->setCurrentText(QStringLiteral("FV"));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QList<QWidget*> cajas{f.txtNrofact, f.txtnrocontrol, f.txtcodcli, f.txtcodart, f.txtdescArt, f.txtCantidad,
                                    f.txtPrecio,  f.txttipoIva,    f.txtIIva,   f.txtiSubtotal, f.txtiTotal};
        for (int i = 0; i < cajas.size(); ++i) QCOMPARE(f.Lista->columnWidth(i + 1), std::max(40, cajas[i]->width()));
        QCOMPARE(f.Lista->columnWidth(18), std::max(40, f.txtFactZ->width()));
        QCOMPARE(f.Lista->columnWidth(19), std::max(40, f.txtnroMaquina->width()));
        QVERIFY(f.Lista->columnWidth(5) > f.Lista->columnWidth(2));  // the description's box is the wide one

        f.cambiar_dia(kDia.addDays(-2));
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        f.chkNro->setChecked(false);
        const int serie = f.cmbtipodoc->currentIndex();
        f.Lista->setCurrentItem(f.Lista->topLevelItem(0));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar la Factura FV 42 ?"));
        QTest::keyClick(f.Lista, Qt::Key_Delete);
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV' AND numero = 42")), 0);
        QCOMPARE(f.dtpFecRel->date(), kDia);
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QCOMPARE(f.Lista->topLevelItem(0)->text(1), QStringLiteral("43"));
        QCOMPARE(f.cmbtipodoc->currentIndex(), serie);
        QVERIFY(!f.chkNro->isChecked());

        f.cambiar_dia(kDia.addDays(-1));
        f.txtcodcli->setText(QStringLiteral("12345678"));
        f.cmdCancelar->click();
        QCOMPARE(f.dtpFecRel->date(), kDia);
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        QVERIFY(f.txtnroMaquina->text().isEmpty());
        QVERIFY(f.txtcodcli->text().isEmpty());
        // a day the user picks afterwards is loaded
        emit f.dtpFecRel->calendarWidget()->clicked(kDia.addDays(-1));
        QCOMPARE(f.txtnroMaquina->text(), QStringLiteral("ZPV0000009"));
    }

    // The form's buttons, and its listing of the day: built behind the wait pointer, which is
    // back to the normal one when the preview shows the listing.
    void formulario_listado() {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_basicos();
        Venta v;
        v.numero = 41;
        v.emision = kDia;
        v.total = 11.6;
        venta(v);
        FrmRelVta f;
        // The picture buttons: no caption, what they do in their tooltip.
        const std::pair<QPushButton*, const char*> botones[] = {
            {f.cmdAnt, "Busca la relación del día anterior"}, {f.cmdSig, "Busca la relación del día siguiente"},
            {f.cmdBuscar, "Descargar registros en el almacén"}, {f.cmdPagar, "Realizar pagos en lotes"},
            {f.cmdCancelar, "Cancela la operacion realizada"}};
        for (const auto& [b, ayuda] : botones) {
            QVERIFY2(b->text().isEmpty() && !b->icon().isNull(), qPrintable(b->objectName()));
            QCOMPARE(b->toolTip(), QString::fromUtf8(ayuda));
        }
        QCOMPARE(f.cmdFactura->text(), QStringLiteral("Factura"));
        QCOMPARE(f.cmdAgregar->text(), QStringLiteral("+"));
        if (f.cmbtipodoc->findText(QStringLiteral("FV")) < 0) f.cmbtipodoc->addItem(QStringLiteral("FV"));
        f.cmbtipodoc->setCurrentText(QStringLiteral("FV"));
        f.cambiar_dia(kDia);
        bool puntero_normal = false;
        guion().responder_modal([&](QDialog&) {
            puntero_normal = QApplication::overrideCursor() == nullptr;
            return int(QDialog::Rejected);
        });
        f.imprimir();
        guion().verificar();
        QVERIFY(puntero_normal);
        QCOMPARE(f.listado().texto(1, 7), QStringLiteral("FV 41"));
        QCOMPARE(f.listado().numero(6, 8), 11.6);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // The form: lines added with the next numbers, saved after the question, the day reloaded.
    void formulario() {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_basicos();
        Venta v;
        v.numero = 41;
        v.emision = kDia.addDays(-3);
        venta(v);
        FrmRelVta f;
        if (f.cmbtipodoc->findText(QStringLiteral("FV")) < 0) f.cmbtipodoc->addItem(QStringLiteral("FV"));
        f.cmbtipodoc->setCurrentText(QStringLiteral("FV"));
        f.cambiar_dia(kDia);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("42"));
        QCOMPARE(f.txtnrocontrol->text(), QStringLiteral("42"));
        // two lines of the same client and article at 10
        const auto dos_lineas = [&f] {
            for (int i = 0; i < 2; ++i) {
                f.txtcodcli->setText(QStringLiteral("12345678"));
                f.buscar_cliente();
                f.txtcodart->setText(QStringLiteral("M1"));
                f.buscar_articulo();
                f.txtPrecio->setText(QStringLiteral("10"));
                f.calcular_renglon();
                f.cmdAgregar->click();
            }
        };
        dos_lineas();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        // Leaving the client box with a known client goes on to the article.
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.txtcodcli->setFocus(Qt::TabFocusReason);
        f.txtcodcli->setText(QStringLiteral("12345678"));
        f.txtPrecio->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtcodart));
        // A day picked on the calendar is a change of day at once: the lines not saved go with
        // the day left (the first day has none of its own).
        emit f.dtpFecRel->calendarWidget()->clicked(kDia.addDays(-3));
        QCOMPARE(f.dtpFecRel->date(), kDia.addDays(-3));
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        emit f.dtpFecRel->calendarWidget()->clicked(kDia);
        QCOMPARE(f.dtpFecRel->date(), kDia);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("42"));
        dos_lineas();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        // Leaving the date box unchanged keeps the lines not yet saved.
        salir(f.dtpFecRel);
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QCOMPARE(f.Lista->topLevelItem(1)->text(1), QStringLiteral("43"));
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("44"));
        QCOMPARE(f.Lista->topLevelItem(0)->text(16), QStringLiteral("María Gómez"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Guardar la relación?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Realizado"));
        f.Guardar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV' AND numero IN (42, 43)")), 2);
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QVERIFY(f.Lista->topLevelItem(0)->text(20).toInt() > 0);

        // A quantity and a price with decimals keep the regional form when their boxes are left,
        // in the list and once saved and reloaded.
        f.txtcodart->setText(QStringLiteral("M1"));
        f.buscar_articulo();
        f.txtCantidad->setText(QStringLiteral("2,5"));
        salir(f.txtCantidad);
        QCOMPARE(f.txtCantidad->text(), QStringLiteral("2,5"));
        f.txtPrecio->setText(QStringLiteral("10,5"));
        salir(f.txtPrecio);
        QCOMPARE(f.txtPrecio->text(), QStringLiteral("10,5"));
        QCOMPARE(f.txtiSubtotal->text(), QStringLiteral("26,25"));
        f.cmdAgregar->click();
        QCOMPARE(f.Lista->topLevelItem(2)->text(6), QStringLiteral("2,5"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Guardar la relación?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Realizado"));
        f.Guardar();
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cantidad, precio FROM renventa WHERE tipo_doc = 'FV' AND numero = 44"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.doble(QStringLiteral("cantidad")), 2.5);
        QCOMPARE(rs.doble(QStringLiteral("precio")), 10.5);
        QCOMPARE(f.Lista->topLevelItem(2)->text(6), QStringLiteral("2,5"));

        // The stock registration opens on the relation's day and type: it lists the saved lines.
        registrar_formularios_fiscal();
        int listadas = -1;
        guion().responder_modal(
            [&listadas](QDialog& d) {
                listadas = d.findChild<QTreeWidget*>(QStringLiteral("Lista"))->topLevelItemCount();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmRegInv"));
        f.cmdBuscar->click();
        QCOMPARE(listadas, 3);
    }
};
MORVEL_TEST_DB(PruebaRelacionVentas)

#include "prueba_ventas_maquina_fiscal.moc"
