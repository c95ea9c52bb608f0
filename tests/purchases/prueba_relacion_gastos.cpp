// Expense relations on both back ends: the save as purchase documents tagged with the relation
// (saved again without duplicates, documents of elsewhere refused, a failed save leaving
// nothing), the annulment deleting or detaching the documents, the amount offered for payment,
// the printout and the report sheets, and the form's wiring.
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/totales.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "purchases/frm_rel_gto.h"
#include "purchases/frm_rep_rel_gto.h"
#include "purchases/hoja_relacion_gastos.h"
#include "purchases/relacion_gastos.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QApplication>
#include <QGroupBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QTest>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

RenglonRelacion linea(const char* tipo, const char* numero, const char* art, double cant, double precio, const char* letra) {
    RenglonRelacion r;
    r.tipo_doc = QString::fromLatin1(tipo);
    r.numero = QString::fromLatin1(numero);
    r.numcontrol = QStringLiteral("00-") + r.numero;
    r.fecha = kDiaCompra;
    r.codprov = QStringLiteral("P001");
    r.codart = QString::fromLatin1(art);
    r.desc_art = QStringLiteral("Gasto ") + r.codart;
    r.cantidad = cant;
    r.precio = precio;
    r.tipo_iva = QString::fromUtf8(letra);
    r.porc_iva = porcentaje_iva_relacion(r.tipo_iva, r.fecha);
    completar_renglon_relacion(r);
    return r;
}

EncabezadoRelacion relacion(int id = 0, const QDate& dia = kDiaCompra) {
    EncabezadoRelacion e;
    e.id_rel = id;
    e.fecha_rel = QDateTime(dia, QTime(0, 0));
    e.descrip = QStringLiteral("Caja chica");
    e.fecha_dec = dia;
    return e;
}

std::vector<RenglonRelacion> lineas_base() {
    return {linea("FC", "F-1", "A1", 2, 10, "A"), linea("FC", "F-1", "S1", 1, 30, "E"), linea("FC", "F-2", "B1", 1, 100, "7%")};
}

int guardar(const EncabezadoRelacion& e, const std::vector<RenglonRelacion>& r) {
    const QString rechazo = validar_relacion_gastos(e, r, false);
    if (!rechazo.isEmpty()) throw ErrorBD(rechazo);
    return guardar_relacion_gastos(e, r, kDiaCompra, QStringLiteral("Relación de Gastos"));
}

}  // namespace

class PruebaRelacionGastos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
private slots:
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        preparar_compras();
        guion().reiniciar();
        menu_codigo_actual() = QStringLiteral("03.005");
        conexion().ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = '03.005'"));
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                           "VALUES ('03.005', 'V', '000000000', 0, -1, -1, -1)"));
        contexto_menu().permiso_relacion_gastos = 0;
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void guardar_como_compras_sin_duplicar() {
        QCOMPARE(guardar(relacion(), lineas_base()), 1);
        QCOMPARE(filas_compras(QStringLiteral("SELECT numero, id_rel, status, piva, ROUND(total, 2) FROM enccompra ORDER BY numero")),
                 (QStringList{QStringLiteral("F-1|1|PENDIENTE|16|53.2"), QStringLiteral("F-2|1|PENDIENTE|7|107")}));
        // "7%" is stored as letter A at 7 %
        QCOMPARE(filas_compras(QStringLiteral("SELECT tipo_iva, porc_iva FROM rencompra WHERE numero = 'F-2'")),
                 QStringList{QStringLiteral("A|7")});
        // the relation writes its own columns: its voucher dates are the document's date, its IVA
        // declaration date (which the purchase form writes) keeps the column's default
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE fecha_iva = fecha_emision AND "
                                               "fecha_islr2 = fecha_emision")),
                 2.0);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE fecha_dec_iva = fecha_emision")), 0.0);

        // loaded and saved again unchanged: the same rows, no second insert
        RelacionCargada r = cargar_relacion_gastos(1);
        QVERIFY(r.existe);
        QCOMPARE(int(r.renglones.size()), 3);
        QCOMPARE(r.renglones[2].tipo_iva, QStringLiteral("7%"));
        QCOMPARE(r.total, 160.2);
        QVERIFY(r.hay_pendiente);
        QCOMPARE(guardar(r.e, r.renglones), 1);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM enccompra")), 2.0);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM rencompra")), 3.0);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM rel_gto")), 1.0);

        // an edited line is updated in place; a line moved to another document leaves the old one
        r.renglones[0].cantidad = 5;
        completar_renglon_relacion(r.renglones[0]);
        r.renglones[1].numero = QStringLiteral("F-3");
        QCOMPARE(guardar(r.e, r.renglones), 1);
        QCOMPARE(filas_compras(QStringLiteral("SELECT numero, codart, cantidad FROM rencompra ORDER BY numero, codart")),
                 (QStringList{QStringLiteral("F-1|A1|5"), QStringLiteral("F-2|B1|1"), QStringLiteral("F-3|S1|1")}));
        QCOMPARE(numero_compras(QStringLiteral("SELECT ROUND(total, 2) FROM enccompra WHERE numero = 'F-1'")), 58.0);
        QCOMPARE(numero_compras(QStringLiteral("SELECT ROUND(total, 2) FROM enccompra WHERE numero = 'F-3'")), 30.0);

        // the documents of relation 1, and a purchase entered outside relations, are refused elsewhere
        conexion().ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_islr2, fecha_dec_iva) "
                                           "VALUES ('FC', 'X-1', 'P001', ?, ?)"),
                            {kDiaCompra, kDiaCompra});
        std::vector<int> rojos;
        const std::vector<RenglonRelacion> otra{linea("FC", "F-9", "A1", 1, 1, "A"), linea("FC", "F-1", "A1", 1, 1, "A"),
                                                linea("FC", "X-1", "A1", 1, 1, "A")};
        QCOMPARE(validar_relacion_gastos(relacion(), otra, false, &rojos),
                 QStringLiteral("Las facturas en rojo ya pertenecen a otra relación o ya existen!!"));
        QCOMPARE(rojos, (std::vector<int>{1, 2}));
        QCOMPARE(guardar(relacion(), {linea("FC", "F-9", "A1", 1, 1, "A")}), 2);
        // a paid relation and a missing declaration period are refused
        QCOMPARE(validar_relacion_gastos(r.e, r.renglones, true), QStringLiteral("La relación no puede ser modificada, ya fue procesada!!"));
        EncabezadoRelacion sin_periodo = r.e;
        sin_periodo.fecha_dec = QDate();
        QCOMPARE(validar_relacion_gastos(sin_periodo, r.renglones, false), QStringLiteral("Debe especificar un período de declaración"));
    }

    void documentos_intercalados_y_lineas_movidas() {
        // the lines of F-1 are not together: its header takes what its last line says, the dates
        // of withholdings its first line's, and every document's totals its own lines
        std::vector<RenglonRelacion> l{linea("FC", "F-1", "A1", 2, 10, "A"), linea("FC", "F-2", "B1", 1, 100, "7%"),
                                       linea("FC", "F-1", "S1", 1, 30, "E")};
        l[2].numcontrol = QStringLiteral("00-B");
        l[2].fecha = kDiaCompra.addDays(2);
        completar_renglon_relacion(l[2]);
        QCOMPARE(guardar(relacion(), l), 1);
        QCOMPARE(filas_compras(QStringLiteral("SELECT numero, numcontrol, ROUND(total, 2), ROUND(subtotal, 2), ROUND(total_excento, 2), "
                                              "ROUND(tiva, 2) FROM enccompra ORDER BY numero")),
                 (QStringList{QStringLiteral("F-1|00-B|53.2|50|30|3.2"), QStringLiteral("F-2|00-F-2|107|100|0|7")}));
        QCOMPARE(a_fecha(valor_consulta(QStringLiteral("SELECT fecha_emision FROM enccompra WHERE numero = 'F-1'"))), kDiaCompra.addDays(2));
        QCOMPARE(a_fecha(valor_consulta(QStringLiteral("SELECT fecha_iva FROM enccompra WHERE numero = 'F-1'"))), kDiaCompra);
        QCOMPARE(filas_compras(QStringLiteral("SELECT numero, codart FROM rencompra ORDER BY id_renglon")),
                 (QStringList{QStringLiteral("F-1|A1"), QStringLiteral("F-2|B1"), QStringLiteral("F-1|S1")}));

        // loaded and saved again with F-2's line moved to a new document, a line added to F-1 and
        // one edited: F-2 is left without lines and with no total
        RelacionCargada r = cargar_relacion_gastos(1);
        QCOMPARE(int(r.renglones.size()), 3);
        std::vector<RenglonRelacion> otra = r.renglones;
        for (RenglonRelacion& x : otra) {
            if (x.numero == QLatin1String("F-2")) x.numero = QStringLiteral("F-4");
            if (x.codart == QLatin1String("A1")) {
                x.cantidad = 3;
                completar_renglon_relacion(x);
            }
        }
        otra.push_back(linea("FC", "F-1", "A1", 1, 5, "A"));
        QCOMPARE(guardar(r.e, otra), 1);
        QCOMPARE(filas_compras(QStringLiteral("SELECT numero, ROUND(total, 2), id_rel FROM enccompra ORDER BY numero")),
                 (QStringList{QStringLiteral("F-1|70.6|1"), QStringLiteral("F-2|0|1"), QStringLiteral("F-4|107|1")}));
        QCOMPARE(filas_compras(QStringLiteral("SELECT numero, codart, cantidad FROM rencompra ORDER BY numero, codart, cantidad")),
                 (QStringList{QStringLiteral("F-1|A1|1"), QStringLiteral("F-1|A1|3"), QStringLiteral("F-1|S1|1"),
                              QStringLiteral("F-4|B1|1")}));
        // the lines still in their documents kept their ids
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM rencompra WHERE id_renglon IN (?, ?)"),
                                {r.renglones[0].id_renglon, r.renglones[1].id_renglon}),
                 2.0);
    }

    void totales_como_leidos_de_sus_lineas() {
        // the general rate at the totals' date is not the lines' one (B is then reduced, C not);
        // amounts that MariaDB's columns round, thirds, negative ones and two documents the
        // database takes for one: every header ends as rebuilt from its stored lines alone
        conexion().ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', ?, 12)"), {QDate(2025, 3, 20)});
        const QDate totales(2025, 3, 25);
        const QString cifras = QStringLiteral("SELECT numero, total, subtotal, total_excento, tiva, piva_red, tiva_red, biva_red "
                                              "FROM enccompra ORDER BY numero");
        const auto como_releidas = [&] {
            const QStringList guardadas = filas_compras(cifras);
            for (const QString& n : filas_compras(QStringLiteral("SELECT numero FROM enccompra")))
                recalcular_totales_compra(QStringLiteral("FC"), n, QStringLiteral("P001"), totales);
            QCOMPARE(guardadas, filas_compras(cifras));
        };
        std::vector<RenglonRelacion> l{linea("FC", "F-1", "A1", 2, 10.5, "A"), linea("FC", "F-2", "A1", 3, 1.0 / 3, "A"),
                                       linea("FC", "F-1", "S1", 1, 30, "E"),   linea("FC", "F-1", "B1", 3, 7.25, "B"),
                                       linea("FC", "F-2", "B1", 0.7, 12.3456789, "B"), linea("FC", "F-3", "A1", 1.5, -5.25, "A"),
                                       linea("FC", "F-3", "B1", 1, 100, "7%"), linea("FC", "F-3", "S1", 2, 4.1, "C"),
                                       linea("FC", "F-5", "S1", 1, 0.125004, "E")};
        QCOMPARE(guardar_relacion_gastos(relacion(), l, totales, QStringLiteral("Relación de Gastos")), 1);
        QCOMPARE(filas_compras(QStringLiteral("SELECT numero, ROUND(total, 2), ROUND(tiva, 2), ROUND(total_excento, 2), "
                                              "ROUND(piva_red, 2), ROUND(tiva_red, 2), ROUND(biva_red, 2) FROM enccompra WHERE numero = 'F-1'")),
                 QStringList{QStringLiteral("F-1|77.85|5.1|30|8|1.74|21.75")});
        como_releidas();

        // saved again with a line moved to a new document and one added to a stored document
        RelacionCargada r = cargar_relacion_gastos(1);
        for (RenglonRelacion& x : r.renglones)
            if (x.tipo_iva == QLatin1String("C")) x.numero = QStringLiteral("F-4");
        r.renglones.push_back(linea("FC", "F-2", "A1", 1, 0.1, "A"));
        QCOMPARE(guardar_relacion_gastos(r.e, r.renglones, totales, QStringLiteral("Relación de Gastos")), 1);
        QCOMPARE(filas_compras(QStringLiteral("SELECT numero, ROUND(total, 2) FROM enccompra WHERE numero IN ('F-3', 'F-4') ORDER BY numero")),
                 (QStringList{QStringLiteral("F-3|97.86"), QStringLiteral("F-4|10.74")}));
        como_releidas();

        QCOMPARE(guardar_relacion_gastos(relacion(), {linea("FC", "G-1", "A1", 1, 10, "A"), linea("FC", "g-1", "A1", 2, 5.5, "A")}, totales,
                                         QStringLiteral("Relación de Gastos")),
                 2);
        QCOMPARE(numero_compras(QStringLiteral("SELECT ROUND(total, 2) FROM enccompra WHERE numero = 'G-1'")), 24.36);
        como_releidas();
    }

    void marca_de_iva_variable_de_la_empresa() {
        // with the company's "var_iva" on, a header is marked 1 at a reduced rate and 2 otherwise;
        // each save reads the setting as it stands then
        const QString marcas = QStringLiteral("SELECT numero, var_iva FROM enccompra ORDER BY numero");
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET var_iva = 1"));
        QCOMPARE(guardar(relacion(), lineas_base()), 1);
        QCOMPARE(filas_compras(marcas), (QStringList{QStringLiteral("F-1|2"), QStringLiteral("F-2|1")}));
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET var_iva = 0"));
        RelacionCargada r = cargar_relacion_gastos(1);
        QCOMPARE(guardar(r.e, r.renglones), 1);
        QCOMPARE(filas_compras(marcas), (QStringList{QStringLiteral("F-1|0"), QStringLiteral("F-2|0")}));
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET var_iva = 1"));
        QCOMPARE(guardar(relacion(), {linea("FC", "F-5", "A1", 1, 1, "9%")}), 2);
        QCOMPARE(guardar(r.e, r.renglones), 1);
        QCOMPARE(filas_compras(marcas),
                 (QStringList{QStringLiteral("F-1|2"), QStringLiteral("F-2|1"), QStringLiteral("F-5|1")}));
    }

    void declaracion_y_derechos() {
        // a document dated outside the declaration month takes that month on today's day
        EncabezadoRelacion e = relacion();
        e.fecha_dec = QDate(2025, 4, 1);
        guardar(e, {linea("FC", "F-1", "A1", 1, 10, "A")});
        QCOMPARE(a_fecha(conexion_valor()), QDate(2025, 4, 10));
        // read-only access is refused even with the modify right
        conexion().ejecutar(QStringLiteral("UPDATE permisologia SET lectura = -1 WHERE men_id = '03.005'"));
        QCOMPARE(validar_relacion_gastos(relacion(), {}, false),
                 QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
    }

    void anular_elimina_o_desliga() {
        guardar(relacion(), lineas_base());
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET nro_asi = '55' WHERE numero = 'F-1'"));
        QCOMPARE(validar_contabilizados(1), QStringLiteral("FC F-1 Comprobante 55\r\n"));
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET nro_asi = NULL"));
        QVERIFY(validar_contabilizados(1).isEmpty());

        // detached: the documents stay with id_rel 0, the relation lists nothing, and they are
        // refused by any relation
        anular_relacion_gastos(1, false, QStringLiteral("Caja chica"), QStringLiteral("Relación de Gastos"));
        QCOMPARE(filas_compras(QStringLiteral("SELECT DISTINCT id_rel FROM enccompra")), QStringList{QStringLiteral("0")});
        QVERIFY(filas_compras(QStringLiteral("SELECT descrip_rel FROM rel_gto")).value(0).startsWith(QStringLiteral("Anulado por CONTABLE de fecha ")));
        QVERIFY(cargar_relacion_gastos(1).renglones.empty());
        QVERIFY(cargar_relacion_gastos(0).renglones.empty());
        QVERIFY(!validar_relacion_gastos(relacion(), {linea("FC", "F-1", "A1", 1, 1, "A")}, false).isEmpty());
        // a number that no relation holds: nothing to annul, the audit row all the same
        const QStringList sueltos = filas_compras(QStringLiteral("SELECT numero FROM enccompra WHERE id_rel = 0 ORDER BY numero"));
        QVERIFY(!sueltos.isEmpty());
        anular_relacion_gastos(7, true, QString(), QStringLiteral("Relación de Gastos"));
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM rel_gto WHERE id_rel = 7")), 0.0);
        QCOMPARE(filas_compras(QStringLiteral("SELECT numero FROM enccompra WHERE id_rel = 0 ORDER BY numero")), sueltos);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó Relación de Gastos Nro 7%'")), 1.0);

        // deleted: the documents and their lines go
        guardar(relacion(), {linea("FC", "G-1", "A1", 1, 10, "A")});
        anular_relacion_gastos(2, true, QStringLiteral("Caja chica"), QStringLiteral("Relación de Gastos"));
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE numero = 'G-1'")), 0.0);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM rencompra WHERE numero = 'G-1'")), 0.0);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó Relación de Gastos Nro 2%'")), 1.0);
    }

    void monto_por_pagar_y_pago() {
        guardar(relacion(), lineas_base());
        RelacionCargada r = cargar_relacion_gastos(1);
        QCOMPARE(monto_por_pagar_relacion(r.renglones, r.total), 160.2);
        conexion().ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, anticipo) "
                                           "VALUES (1, 'P001', NULL, ?, 'Suministros', 'CH', '77', 'PENDIENTE', 0)"),
                            {kDiaCompra});
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, monto) VALUES (1, 'FC', 'F-1', 'P001', 20)"));
        QCOMPARE(monto_por_pagar_relacion(r.renglones, r.total), 140.2);
        r = cargar_relacion_gastos(1);
        QCOMPARE(r.pago.forma, QStringLiteral("CH 77"));
        QCOMPARE(r.pago.beneficiario, QStringLiteral("Suministros"));
        // an annulled payment is not shown
        conexion().ejecutar(QStringLiteral("UPDATE enc_cxp SET status = 'ANULADO'"));
        QVERIFY(cargar_relacion_gastos(1).pago.forma.isEmpty());
        marcar_relacion_pagada(r.renglones);
        QCOMPARE(filas_compras(QStringLiteral("SELECT DISTINCT status FROM enccompra")), QStringList{QStringLiteral("CANCELADO")});
        QVERIFY(!cargar_relacion_gastos(1).hay_pendiente);
    }

    void hojas_de_impresion_e_informe() {
        guardar(relacion(), lineas_base());
        guardar(relacion(0, kDiaCompra.addDays(2)), {linea("FC", "H-1", "B1", 4, 8, "B")});
        Hoja h;
        QVERIFY(visualizar_relacion_hoja(h, 1));
        QVERIFY(h.texto(1, 6).startsWith(QStringLiteral("Relación: 1 Fecha: 10/03/2025 Caja chica")));
        QCOMPARE(h.texto(1, 7), QStringLiteral("TD"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("F-1"));
        QCOMPARE(h.texto(8, 11), QStringLiteral("160,20"));
        QVERIFY(!visualizar_relacion_hoja(h, 9));

        FiltroReporteRelacion f;
        f.desde = QDate(2025, 3, 1);
        f.hasta = QDate(2025, 3, 31);
        QVERIFY(reporte_relaciones_hoja(h, f));
        QVERIFY(h.texto(1, 12).startsWith(QStringLiteral("Relación: 2 Fecha: 12/03/2025")));
        QCOMPARE(h.texto(8, 15), QStringLiteral("34,56"));
        QCOMPARE(h.texto(6, 16), QStringLiteral("TOTAL GENERAL: "));
        QCOMPARE(h.texto(8, 16), QStringLiteral("194,76"));

        // relation 2 annulled: listed with an empty row and zero totals only when asked for
        anular_relacion_gastos(2, false, QString(), QStringLiteral("Relación de Gastos"));
        f.modo = 0;
        f.anuladas = true;
        QVERIFY(reporte_relaciones_hoja(h, f));
        QVERIFY(h.texto(1, 12).startsWith(QStringLiteral("Relación: 2")));
        QVERIFY(h.texto(1, 14).isEmpty());
        QCOMPARE(h.texto(8, 15), QStringLiteral(",00"));
        QVERIFY(h.texto(6, 16).isEmpty());
        f.anuladas = false;
        QVERIFY(reporte_relaciones_hoja(h, f));
        QCOMPARE(h.filas(), 11);
        f.desde = f.hasta = QDate(2025, 5, 1);
        QVERIFY(!reporte_relaciones_hoja(h, f));
        // one relation alone, whatever the dates
        f.modo = 1;
        QVERIFY(reporte_relaciones_hoja(h, f));
        QCOMPARE(h.texto(8, 11), QStringLiteral("160,20"));
    }

    // The report form: the audit row of its opening names the caption as designed, the one of a
    // build the caption the house style gave it; the period report ends with the general total; a
    // relation left by the expense relation form is built at once, alone.
    void formulario_del_informe() {
        guardar(relacion(), lineas_base());
        const QString sede = sesion().usuario_sede_nombre;
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        contexto_menu().permiso_relacion_gastos = -1;
        {
            FrmRepRelGto f;
            QCOMPARE(f.windowTitle(), QStringLiteral("Relación de Gastos / Centro"));
            f.DTPDesde->setDate(QDate(2025, 3, 1));
            f.DTPHasta->setDate(QDate(2025, 3, 31));
            f.VerReporte();
            QVERIFY(f.hoja().texto(1, 6).startsWith(QStringLiteral("Relación: 1 Fecha: 10/03/2025")));
            QCOMPARE(f.hoja().texto(6, 12), QStringLiteral("TOTAL GENERAL: "));
            QCOMPARE(f.hoja().texto(8, 12), QStringLiteral("160,20"));
            // a period without relations: the box says so in those words, with the pointer normal
            // again; the heading alone stays, and nothing is audited
            f.DTPDesde->setDate(QDate(2024, 3, 1));
            f.DTPHasta->setDate(QDate(2024, 3, 31));
            bool puntero_normal = false;
            guion().esperar_mensaje(QStringLiteral("No hay Información que visualizar")).al_mostrarse([&] {
                puntero_normal = QApplication::overrideCursor() == nullptr;
            });
            f.VerReporte();
            QCOMPARE(guion().cajas().last().texto, QStringLiteral("No hay Información que visualizar"));
            guion().verificar();
            QVERIFY(puntero_normal);
            QVERIFY(!QApplication::overrideCursor());
            QCOMPARE(f.hoja().filas(), 6);
        }
        const QStringList auditoria = filas_compras(QStringLiteral("SELECT ta_accion FROM trab_auditoria ORDER BY ta_id"));
        QVERIFY2(auditoria.contains(QStringLiteral("Entró Relación de Gastos")), qPrintable(auditoria.join(u'|')));
        QCOMPARE(auditoria.filter(QStringLiteral("Seleccionó")).size(), 1);
        QVERIFY(auditoria.filter(QStringLiteral("Seleccionó")).first().startsWith(QStringLiteral("Seleccionó Relación de Gastos / Centro Período ")));
        contexto_menu().permiso_relacion_gastos = 1;
        FrmRepRelGto g;
        QVERIFY(g.hoja().texto(1, 6).startsWith(QStringLiteral("Relación: 1")));
        QCOMPARE(g.hoja().texto(8, 11), QStringLiteral("160,20"));
        QCOMPARE(g.hoja().filas(), 11);
        sesion().usuario_sede_nombre = sede;
    }

    void formulario() {
        FrmRelGto f;
        // at opening a number can be typed and a line added; the relation's buttons show pictures
        QVERIFY(f.txtIdrel->isEnabled() && f.fRelacion->isEnabled() && f.cmdAgregar->isEnabled());
        for (QPushButton* b : {f.cmdAdd, f.cmdBuscar, f.cmdAnt, f.cmdActualizar, f.cmdCancelar}) QVERIFY(!b->icon().isNull());
        if (f.cmbtipodoc->findText(QStringLiteral("FC")) < 0) f.cmbtipodoc->addItem(QStringLiteral("FC"));
        f.nueva();
        QCOMPARE(f.txtIdrel->text(), QStringLiteral("(Nuevo)"));
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        f.txtNrofact->setText(QStringLiteral("F-7"));
        f.DTPFecha->setDate(kDiaCompra);
        f.txtcodprov->setText(QStringLiteral("P001"));
        f.txtcodart->setText(QStringLiteral("A1"));
        f.txtCantidad->setText(QStringLiteral("3"));
        f.txtPrecio->setText(QStringLiteral("10"));
        // the tax type set computes nothing until it is left
        f.txttipoIva->setCurrentText(QStringLiteral("A"));
        QVERIFY(f.txtiTotal->text().isEmpty());
        salir_de(f.txttipoIva);
        f.cmdAgregar->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QCOMPARE(f.Lista->topLevelItem(0)->text(12), QStringLiteral("34,8"));  // the entry row's text
        QCOMPARE(f.Lista->topLevelItem(0)->text(16), QStringLiteral("0"));
        QCOMPARE(f.txtCantidad->text(), QStringLiteral("1"));
        // the supplier and number stay: an empty article is refused
        guion().esperar_mensaje(QStringLiteral("Los Campos En Azules son obligatorios"));
        f.cmdAgregar->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);

        // a failing save stores nothing and keeps "(Nuevo)"
        f.DtpDeclaracion->setDate(kDiaCompra);
        conexion().ejecutar(QStringLiteral("ALTER TABLE rencompra RENAME TO rencompra_aparte"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Guardar la relación?")).esperar_mensaje();
        f.Guardar();
        conexion().ejecutar(QStringLiteral("ALTER TABLE rencompra_aparte RENAME TO rencompra"));
        QCOMPARE(f.txtIdrel->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM rel_gto")), 0.0);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM enccompra")), 0.0);

        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Guardar la relación?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado"));
        f.Guardar();
        QCOMPARE(f.txtIdrel->text(), QStringLiteral("1"));
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QVERIFY(f.Lista->topLevelItem(0)->text(16) != QLatin1String("0"));
        // a loaded line: the percentage as stored, the amounts in the mask
        QCOMPARE(f.Lista->topLevelItem(0)->text(10), QStringLiteral("16"));
        QCOMPARE(f.Lista->topLevelItem(0)->text(12), QStringLiteral("34,80"));
        QVERIFY(f.hoja().texto(1, 6).startsWith(QStringLiteral("Relación: 1")));
        QCOMPARE(contexto_menu().permiso_relacion_gastos, 1L);

        // not paid yet: marking paid is refused after the question
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar los pagos"))
            .esperar_mensaje(QStringLiteral("La relación no ha sido procesada"));
        f.cmdActualizar->click();
        // annulled detaching its documents
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea anular la relación nro 1 ?"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Desea eliminar las facturas"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Eliminar();
        QCOMPARE(f.txtIdrel->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(numero_compras(QStringLiteral("SELECT id_rel FROM enccompra WHERE numero = 'F-7'")), 0.0);
        // the cleared form holds no quantity and no total
        QCOMPARE(f.txtCantidad->text(), QString());
        QCOMPARE(f.txtTotal->text(), QString());
        QVERIFY(!f.fRelacion->isEnabled() && f.cmdAdd->isEnabled());
    }

    // Answering No to the annulment writes nothing and no audit row, yet says "Proceso Completado"
    // and clears the form; marking the purchases of a paid relation "CANCELADO" asks no right and
    // writes no audit row.
    void anulacion_no_confirmada_y_compras_pagadas() {
        guardar(relacion(), lineas_base());
        FrmRelGto f;
        f.cargar_relacion_gastos(1);
        QCOMPARE(f.Lista->topLevelItemCount(), 3);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea anular la relación nro 1 ?")).esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.Eliminar();
        guion().verificar();
        QCOMPARE(f.txtIdrel->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        QVERIFY(!f.cmdAgregar->isEnabled());
        QCOMPARE(filas_compras(QStringLiteral("SELECT descrip_rel FROM rel_gto")), QStringList{QStringLiteral("Caja chica")});
        QCOMPARE(filas_compras(QStringLiteral("SELECT DISTINCT id_rel FROM enccompra")), QStringList{QStringLiteral("1")});
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó%'")), 0.0);

        conexion().ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('BC', 'Banco Caribe', 0)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, anticipo) "
                                           "VALUES (1, 'P001', 'BC', ?, 'Suministros', 'CH', '77', 'PENDIENTE', 0)"),
                            {kDiaCompra});
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, monto) VALUES (1, 'FC', 'F-1', 'P001', 53.2)"));
        f.cargar_relacion_gastos(1);
        QCOMPARE(f.lblBanco->text(), QStringLiteral("BC"));
        QVERIFY(f.cmdActualizar->isEnabled());
        conexion().ejecutar(QStringLiteral("UPDATE permisologia SET lectura = -1, modificar = 0 WHERE men_id = '03.005'"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar los pagos a las compras de esta relación?"))
            .esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!"));
        f.cmdActualizar->click();
        guion().verificar();
        QCOMPARE(filas_compras(QStringLiteral("SELECT DISTINCT status FROM enccompra")), QStringList{QStringLiteral("CANCELADO")});
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Actualizó pagos%'")), 0.0);
    }

    // The row's figures: the supplier box taking the focus shows its supplier; an article looked
    // up brings its description, letter (of a fiscal type)
    // and price, in the regional form; leaving the quantity when the quantity or the price is not
    // a number says so, the IVA percentage already taken at the row's date; "+" stores the
    // percentage the row shows, with the subtotal and total of that percentage.
    void cifras_de_la_fila_de_entrada() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE articulos SET precio = 12.5 WHERE codigo = 'A1'"));
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_fiscal = -1 WHERE td_tipo = 'FC'"));
        c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', ?, 12)"), {QDate(2025, 3, 20)});
        FrmRelGto f;
        f.nueva();
        if (f.cmbtipodoc->findText(QStringLiteral("FC")) < 0) f.cmbtipodoc->addItem(QStringLiteral("FC"));
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        f.txtNrofact->setText(QStringLiteral("F-8"));
        f.DTPFecha->setDate(kDiaCompra);
        f.txtcodprov->setText(QStringLiteral("P001"));
        // the supplier box taking the focus shows the supplier of its code
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f.txtcodprov, &entra);
        QCOMPARE(f.lblNombre->text(), QStringLiteral("J 301234567 Suministros Andinos C.A."));
        f.txtcodart->setText(QStringLiteral("A1"));
        salir_de(f.txtcodart);
        const auto fila = [&f] {
            return QStringList{f.txtdescArt->text(), f.txttipoIva->currentText(), f.txtCantidad->text(), f.txtPrecio->text(),
                               f.txtiIva->text(), f.txtiSubtotal->text(), f.txtiTotal->text()};
        };
        QCOMPARE(fila(), (QStringList{"Artículo A1", "A", "1", "12,5", "16", "12,5", "14,5"}));
        // a tax type set without leaving its box changes nothing; once left, its rate and amounts
        f.txttipoIva->setCurrentText(QStringLiteral("7%"));
        QCOMPARE(fila(), (QStringList{"Artículo A1", "7%", "1", "12,5", "16", "12,5", "14,5"}));
        salir_de(f.txttipoIva);
        QCOMPARE(fila(), (QStringList{"Artículo A1", "7%", "1", "12,5", "7", "12,5", "13,38"}));
        f.txttipoIva->setCurrentText(QStringLiteral("A"));
        salir_de(f.txttipoIva);
        QCOMPARE(fila(), (QStringList{"Artículo A1", "A", "1", "12,5", "16", "12,5", "14,5"}));

        f.DTPFecha->setDate(QDate(2025, 3, 25));
        f.txtCantidad->setText(QStringLiteral("x"));
        guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        salir_de(f.txtCantidad);
        guion().verificar();
        QCOMPARE(fila(), (QStringList{"Artículo A1", "A", "x", "12,5", "12", "12,5", "14,5"}));
        f.txtPrecio->setText(QStringLiteral("diez"));
        salir_de(f.txtPrecio);  // the price box says nothing

        // back to the first date without leaving a box: "+" keeps the 12 % shown, and the line
        // takes the texts of the entry row
        f.txtCantidad->setText(QStringLiteral("2"));
        f.txtPrecio->setText(QStringLiteral("12,5"));
        salir_de(f.txtPrecio);
        f.DTPFecha->setDate(kDiaCompra);
        f.cmdAgregar->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        const QTreeWidgetItem* l = f.Lista->topLevelItem(0);
        QCOMPARE((QStringList{l->text(7), l->text(10), l->text(11), l->text(12), l->text(14)}),
                 (QStringList{"2", "12", "25", "28", "16,00"}));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("28,00"));
    }

    // A price of more decimals than the amount mask shows is saved as typed, and saved again as
    // stored after the relation is loaded, and after its line is picked and stored back with "+".
    void precio_de_mas_decimales() {
        FrmRelGto f;
        if (f.cmbtipodoc->findText(QStringLiteral("FC")) < 0) f.cmbtipodoc->addItem(QStringLiteral("FC"));
        f.nueva();
        f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
        f.txtNrofact->setText(QStringLiteral("F-9"));
        f.DTPFecha->setDate(kDiaCompra);
        f.txtcodprov->setText(QStringLiteral("P001"));
        f.txtcodart->setText(QStringLiteral("A1"));
        f.txtCantidad->setText(QStringLiteral("3"));
        f.txtPrecio->setText(QStringLiteral("1,2345"));
        f.txttipoIva->setCurrentText(QStringLiteral("A"));
        salir_de(f.txttipoIva);
        f.cmdAgregar->click();
        QCOMPARE(f.Lista->topLevelItem(0)->text(12), QStringLiteral("4,3"));
        f.DtpDeclaracion->setDate(kDiaCompra);
        const auto guardar_formulario = [&f] {
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Guardar la relación?")).esperar_mensaje(QStringLiteral("Proceso Realizado"));
            f.Guardar();
            guion().verificar();
        };
        const QString cifras = QStringLiteral("SELECT r.precio, ROUND(e.total, 2) FROM rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND "
                                              "e.numero = r.numero AND e.codprov = r.codprov");
        guardar_formulario();
        QCOMPARE(filas_compras(cifras), QStringList{QStringLiteral("1.2345|4.3")});
        QCOMPARE(f.Lista->topLevelItem(0)->text(8), QStringLiteral("1,23"));
        guardar_formulario();
        QCOMPARE(filas_compras(cifras), QStringList{QStringLiteral("1.2345|4.3")});
        emit f.Lista->itemClicked(f.Lista->topLevelItem(0), 0);
        QCOMPARE(f.txtPrecio->text(), QStringLiteral("1,2345"));
        f.cmdAgregar->click();
        guardar_formulario();
        QCOMPARE(filas_compras(cifras), QStringList{QStringLiteral("1.2345|4.3")});
    }

    // The entry row: Enter walks along it (Tab from the price, "+" after the tax type), each list
    // column starts under its entry control, F4 in the article box opens the general search and
    // Enter with a text naming no single article the article search; the article chosen fills
    // the description.
    void fila_de_entrada() {
        registrar_busquedas_sustitutas({"frmbArt", "FrmBusAsi", "FrmPro"});
        FrmRelGto f;
        f.show();
        f.nueva();
        // the report screens' company label
        QTRY_VERIFY(f.findChild<QLabel*>(QStringLiteral("lblDinamic")));
        // each column starts under its entry control
        const auto borde = [&f](QWidget* w) { return w->mapTo(&f, QPoint(0, 0)).x(); };
        const auto columna = [&f](int c) { return f.Lista->viewport()->mapTo(&f, QPoint(f.Lista->header()->sectionViewportPosition(c), 0)).x(); };
        QTRY_COMPARE(columna(6), borde(f.txtdescArt));
        QCOMPARE(columna(0), borde(f.cmbtipodoc));
        QCOMPARE(columna(12), borde(f.txtiTotal));
        const std::pair<QWidget*, QWidget*> pasos[] = {{f.cmbtipodoc, f.txtNrofact}, {f.txtNrofact, f.txtnrocontrol},
                                                       {f.txtnrocontrol, f.DTPFecha}, {f.DTPFecha, f.txtcodprov},
                                                       {f.txtdescArt, f.txtCantidad}, {f.txtCantidad, f.txtPrecio},
                                                       {f.txtPrecio, f.txttipoIva}, {f.txttipoIva, f.cmdAgregar}};
        for (const auto& [desde, hacia] : pasos) {
            desde->setFocus();
            QTest::keyClick(desde, Qt::Key_Return);
            QVERIFY2(f.focusWidget() == hacia, qPrintable(desde->objectName()));
        }
        int tipo = -1;
        guion().responder_modal(
            [&tipo](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("A1");
                return 1;
            },
            QStringLiteral("FrmBusAsi"));
        f.txtcodart->setText(QStringLiteral("Art"));
        f.txtcodart->setFocus();
        QTest::keyClick(f.txtcodart, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(tipo, 1);
        QCOMPARE(f.txtcodart->text(), QStringLiteral("A1"));
        QCOMPARE(f.txtdescArt->text(), QStringLiteral("Artículo A1"));
        QVERIFY(f.focusWidget() == f.txtdescArt);
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("B1");
                return 1;
            },
            QStringLiteral("frmbArt"));
        f.txtcodart->setText(QStringLiteral("zz"));
        QTest::keyClick(f.txtcodart, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(f.txtdescArt->text(), QStringLiteral("Artículo B1"));

        // F5 in the supplier box opens the supplier master with no payment from a journal entry
        traspaso().pago_desde_asiento = -1;
        short pago = 1;
        guion().responder_modal(
            [&pago](QDialog&) {
                pago = traspaso().pago_desde_asiento;
                traspaso().busqueda_codigo = QStringLiteral("P001");
                return 1;
            },
            QStringLiteral("FrmPro"));
        f.txtcodprov->setFocus();
        QTest::keyClick(f.txtcodprov, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(pago, short(0));
        QCOMPARE(f.txtcodprov->text(), QStringLiteral("P001"));
    }

private:
    static QVariant conexion_valor() {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT fecha_declaracion FROM enccompra"));
        return rs.campo(0);
    }
};

MORVEL_TEST_DB(PruebaRelacionGastos)
#include "prueba_relacion_gastos.moc"
