#include "core/hoja/hoja.h"
#include "inventory/inventario_documentos.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/ui/formularios.h"
#include "app/despacho.h"
#include "inventory/existencia_fecha.h"
#include "sales/frm_ventas_diarias.h"
#include "sales/registro_ventas_diarias.h"
#include "sales/ventas_diarias.h"
#include "tests/sales/datos_ventas.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "tests/support/lector_xlsx.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <bit>
#include <cmath>
#include <tuple>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::ventas;

namespace {

const QDate kDia(2030, 5, 14);

// A day of documents: two fiscal invoices (cash and credit), an annulled invoice, a delivery
// note (moves stock, not fiscal), a quote (neither) and an invoice of the next day.
void dia_de_ventas() {
    cliente("V", "12345678", "María Gómez", "C001", "maria@correo.ve");
    cliente("J", "40000001", "Ferretería Uno", "C002");
    Venta v;
    v.emision = kDia;
    v.numero = 1, v.numcontrol = 10, v.total = 116;
    venta(v);
    v.numero = 2, v.numcontrol = 11, v.total = 232.5, v.cliente_tipo = "J", v.cliente = "40000001", v.vence = kDia.addDays(30);
    venta(v);
    v = Venta{};
    v.emision = kDia;
    v.tipo = "NE", v.numero = 5, v.numcontrol = 12, v.total = 50;
    venta(v);
    v.tipo = "FV", v.numero = 4, v.numcontrol = 13, v.status = "ANULADO", v.total = 0;
    venta(v);
    v.tipo = "PS", v.numero = 7, v.numcontrol = 14, v.status = "PENDIENTE", v.total = 999;
    venta(v);
    v.tipo = "FV", v.numero = 3, v.numcontrol = 9, v.total = 10, v.emision = kDia.addDays(1);
    venta(v);
}

FiltrosVentasDiarias del_dia() {
    FiltrosVentasDiarias f;
    f.desde = kDia;
    f.hasta = kDia;
    return f;
}

QStringList columna(const Hoja& h, int c, int desde) {
    QStringList l;
    for (int f = desde; f <= h.filas(); ++f) l << h.texto(c, f);
    return l;
}

// The numbers of column `c` from row `desde`; a cell that is no number cell gives NaN.
QList<double> cifras(const Hoja& h, int c, int desde) {
    QList<double> l;
    for (int f = desde; f <= h.filas(); ++f) l << (h.tipo(c, f) == TipoCelda::Numero ? h.numero(c, f) : std::nan(""));
    return l;
}

}  // namespace

class PruebaVentasDiarias : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // The summary "RESUMEN DE VENTAS" over a day of documents.
    void resumen_del_dia() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        dia_de_ventas();
        Hoja h;
        // Without a fiscal printer: fiscal types and those that move stock or take payment.
        QCOMPARE(llenar_resumen_ventas(h, del_dia()), 398.5);
        QCOMPARE(h.texto(1, 2), QStringLiteral("J-30111222-3 Comercial Tornasol, C.A."));
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN DE VENTAS Desde el 14/05/2030 Al 14/05/2030"));
        QCOMPARE(columna(h, 1, 6), (QStringList{"Factura", "FV 1", "FV 2", "NE 5", "FV 4", ""}));
        // the column headings on grey, in the sheet's own weight
        QCOMPARE(h.estilo(8, 6).color_fondo, QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(!h.estilo(8, 6).negrita);
        QCOMPARE(columna(h, 2, 7).mid(0, 2), (QStringList{"V-12345678", "J-40000001"}));
        QCOMPARE(columna(h, 3, 7).mid(0, 2), (QStringList{"María Gómez", "Ferretería Uno"}));
        QCOMPARE(columna(h, 4, 7).mid(0, 2), (QStringList{"Contado", "Crédito"}));
        QCOMPARE(h.texto(6, 8), QStringLiteral("14/05/2030"));
        QCOMPARE(h.texto(7, 8), QStringLiteral("13/06/2030"));
        // the totals number cells in the company's mask, shown with the sheet's separators
        QCOMPARE(cifras(h, 8, 7), (QList<double>{116, 232.5, 50, 0, 398.5}));
        QCOMPARE(columna(h, 8, 7), (QStringList{"116.00", "232.50", "50.00", "0.00", "398.50"}));
        QCOMPARE(h.texto(5, 11), QStringLiteral("Total General"));
        QVERIFY(h.union_en(6, 11));
        QVERIFY(h.estilo(8, 11).negrita);
        QVERIFY(h.bloqueada(3, 8));
        QCOMPARE(contexto_menu().titulo_reporte, QStringLiteral("RESUMEN DE VENTAS "));

        // With a fiscal printer only the fiscal types; the status and seller filters apply.
        empresa().empresa_impresora_fiscal = 1;
        FiltrosVentasDiarias f = del_dia();
        f.status = "PENDIENTE";
        QCOMPARE(llenar_resumen_ventas(h, f), 348.5);
        QCOMPARE(columna(h, 1, 7), (QStringList{"FV 1", "FV 2", ""}));
        f.vendedor = 7;
        f.nombre_vendedor = "Rosa Paz";
        QCOMPARE(llenar_resumen_ventas(h, f), 0.0);
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN DE VENTAS Desde el 14/05/2030 Al 14/05/2030 VENDEDOR Rosa Paz"));
        // No document: the heading, the column headings and a total of zero.
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.texto(5, 7), QStringLiteral("Total General"));
        QCOMPARE(cifras(h, 8, 7), (QList<double>{0}));
        // A credit note of the day reduces the total.
        Venta nc;
        nc.emision = kDia;
        nc.tipo = "NC", nc.numero = 8, nc.numcontrol = 15, nc.total = 20;
        venta(nc);
        f.vendedor = 0;
        QCOMPARE(llenar_resumen_ventas(h, f), 328.5);
        QCOMPARE(cifras(h, 8, 7), (QList<double>{116, 232.5, -20, 328.5}));
        // The sheet refilled after earlier summaries holds what a new sheet does.
        Hoja nueva;
        llenar_resumen_ventas(nueva, f);
        QCOMPARE(h.filas(), nueva.filas());
        for (int fila = 1; fila <= nueva.filas(); ++fila)
            for (int c = 1; c <= nueva.columnas(); ++c) {
                QCOMPARE(h.texto(c, fila), nueva.texto(c, fila));
                QCOMPARE(h.union_en(c, fila) != nullptr, nueva.union_en(c, fila) != nullptr);
            }
    }

    // The summary takes a date stored with its time part as its day (cash when both days are the
    // same), an inexact total rounded to the cent and a Null total as zero.
    void resumen_fechas_con_hora_y_total_nulo() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        cliente("V", "12345678", "María Gómez", "C001", "maria@correo.ve");
        Venta v;
        v.emision = kDia;
        v.numero = 1, v.numcontrol = 10, v.total = 1234.56789;
        venta(v);
        v.numero = 2, v.numcontrol = 11, v.total = 5;
        venta(v);
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET fecha_emision = ?, fecha_vence = ? WHERE numero = 1"),
                            {QDateTime(kDia, QTime(15, 45, 10)), QDateTime(kDia, QTime(8, 0))});
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET total = NULL, fecha_vence = ? WHERE numero = 2"),
                            {QDateTime(kDia.addDays(3), QTime(23, 59, 59))});
        Hoja h;
        QCOMPARE(llenar_resumen_ventas(h, del_dia()), 1234.57);
        QCOMPARE(columna(h, 1, 7), (QStringList{"FV 1", "FV 2", ""}));
        QCOMPARE(columna(h, 4, 7).mid(0, 2), (QStringList{"Contado", "Crédito"}));
        QCOMPARE(columna(h, 6, 7).mid(0, 2), (QStringList{"14/05/2030", "14/05/2030"}));
        QCOMPARE(columna(h, 7, 7).mid(0, 2), (QStringList{"14/05/2030", "17/05/2030"}));
        QCOMPARE(cifras(h, 8, 7), (QList<double>{1234.57, 0, 1234.57}));
        QCOMPARE(h.texto(8, 7), QStringLiteral("1,234.57"));
        // each row's amount right-aligned, its other cells as a new cell is (all locked)
        EstiloCelda bloqueada;
        bloqueada.bloqueada = true;
        for (int fila : {7, 8}) {
            QCOMPARE(h.estilo(8, fila).alineacion_h, AlineacionH::Derecha);
            for (int c = 1; c < 8; ++c) QVERIFY(h.estilo(c, fila) == bloqueada);
        }
    }

    // The list of fiscal documents with its stock state, "Procesar" and "Re-Calcular".
    void lista_e_inventario() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        dia_de_ventas();
        const int alm = almacen("Central");
        articulo("A1", "Tornillo", "Inventario", 10);
        articulo("S1", "Instalación", "Servicio", 30);
        renglon("FV", 1, "S1", "Instalación", 1, 30, 16, {}, 0, kDia);
        renglon("FV", 1, "A1", "Tornillo", 2, 10, 16, alm, 0, kDia);
        renglon("FV", 2, "A1", "Tornillo", 1, 10, 16, {}, 0, kDia);  // no warehouse: takes the chosen one
        renglon("FV", 2, "S1", "Instalación", 1, 30, 16, {}, 0, kDia);
        renglon("FV", 4, "A1", "Tornillo", 9, 10, 16, alm, 0, kDia);  // annulled: never registered
        conexion().ejecutar("UPDATE encventa SET tipo_doca = 'NE', numeroa = 5 WHERE tipo_doc = 'FV' AND numero = 2");

        std::vector<FilaVentaDiaria> filas = consultar_ventas_diarias(del_dia());
        QCOMPARE(int(filas.size()), 3);  // FV 1, FV 2, FV 4: fiscal documents only
        QCOMPARE(filas[0].inventario(), QStringLiteral("No Inventariado"));
        QVERIFY(!filas[0].negrita());
        QCOMPARE(filas[0].condicion(), QStringLiteral("CONTADO"));
        QCOMPARE(filas[1].condicion(), QStringLiteral("CREDITO"));
        QCOMPARE(filas[0].asociado(), QString());
        QCOMPARE(filas[1].asociado(), QStringLiteral("NE 5"));
        QCOMPARE(filas[1].oculto(), QStringLiteral("J;40000001;Calle 1, Maracay;Ferretería Uno"));

        // "Procesar": the annulled document is left alone; the line without warehouse takes it.
        QCOMPARE(procesar_documentos_lista(filas, alm, std::nullopt), 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND numero = 2 AND codart = 'A1' AND id_cod_alm = ?", {alm}), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 4"), 0);
        QCOMPARE(existencia_articulo_a_fecha("A1", kDia), -3.0);
        filas = consultar_ventas_diarias(del_dia());
        QCOMPARE(filas[0].inventario(), QStringLiteral("OK"));
        QVERIFY(filas[0].negrita());
        QCOMPARE(filas[1].inventario(), QStringLiteral("OK"));
        FiltrosVentasDiarias f = del_dia();
        f.inventario = FiltrosVentasDiarias::Inventario::SinInventario;
        QCOMPARE(int(consultar_ventas_diarias(f).size()), 1);
        f.inventario = FiltrosVentasDiarias::Inventario::EnInventario;
        QCOMPARE(int(consultar_ventas_diarias(f).size()), 2);
        // A second "Procesar" registers nothing again.
        const int movimientos = contar("SELECT COUNT(*) FROM enc_mov_inv");
        procesar_documentos_lista(filas, alm, std::nullopt);
        QCOMPARE(contar("SELECT COUNT(*) FROM enc_mov_inv"), movimientos);

        // A line changed after the registration: "Verificar" and the difference, until "Re-Calcular"
        // (which registers the stock line in its own warehouse though the service line, read
        // first, has none).
        conexion().ejecutar("UPDATE renventa SET cantidad = 5 WHERE tipo_doc = 'FV' AND numero = 1 AND codart = 'A1'");
        conexion().ejecutar("UPDATE renventa SET id_cod_alm = NULL WHERE tipo_doc = 'FV' AND numero = 1 AND codart = 'S1'");
        filas = consultar_ventas_diarias(del_dia());
        QCOMPARE(filas[0].inventario(), QStringLiteral("Verificar 3"));
        QCOMPARE(recalcular_documentos_lista(filas), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 1 AND mi_status = 'ANULADO' "
                        "AND mi_motivo = 'Descuadre al momento de registrar en el inventario'"),
                 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM det_mov_inv d INNER JOIN enc_mov_inv m ON m.mi_id = d.mid_id_mov AND "
                        "m.mi_cod_alm = d.mid_cod_alm WHERE m.mi_status = 'ANULADO' AND d.mid_cantidad = 0 AND d.mid_precio = 0"),
                 1);
        filas = consultar_ventas_diarias(del_dia());
        QCOMPARE(filas[0].inventario(), QStringLiteral("OK"));
        QCOMPARE(existencia_articulo_a_fecha("A1", kDia), -6.0);

        // "Re-Calcular" goes on past a document it cannot register again: FV 2's new movement is
        // refused, so FV 2 keeps its old movements annulled without new ones ("No Inventariado")
        // and its failure is told after the pass; FV 1 is repaired
        conexion().ejecutar("UPDATE renventa SET cantidad = 6 WHERE tipo_doc = 'FV' AND numero = 1 AND codart = 'A1'");
        conexion().ejecutar("UPDATE renventa SET cantidad = 7 WHERE tipo_doc = 'FV' AND numero = 2 AND codart = 'A1'");
        if (conexion().es_sqlite())
            conexion().ejecutar("CREATE TRIGGER traba BEFORE INSERT ON det_mov_inv WHEN ABS(NEW.mid_cantidad) = 7 "
                                "BEGIN SELECT RAISE(ABORT, 'renglón trabado'); END");
        else
            conexion().ejecutar("CREATE TRIGGER traba BEFORE INSERT ON det_mov_inv FOR EACH ROW BEGIN IF ABS(NEW.mid_cantidad) = 7 THEN "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'renglón trabado'; END IF; END");
        filas = consultar_ventas_diarias(del_dia());
        QCOMPARE(filas[0].inventario(), QStringLiteral("Verificar 1"));
        QCOMPARE(filas[1].inventario(), QStringLiteral("Verificar 6"));
        guion().esperar_mensaje(QStringLiteral("renglón trabado"));
        QCOMPARE(recalcular_documentos_lista(filas), 2);
        guion().verificar();
        QCOMPARE(contar("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_status = 'ANULADO'"), 3);
        QCOMPARE(contar("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 2 AND mi_status <> 'ANULADO'"), 0);
        QCOMPARE(existencia_articulo_a_fecha("A1", kDia), -6.0);
        filas = consultar_ventas_diarias(del_dia());
        QCOMPARE(filas[0].inventario(), QStringLiteral("OK"));
        QCOMPARE(filas[1].inventario(), QStringLiteral("No Inventariado"));
        // the annulments of a pass are its own statements: one that fails rolls the pass back
        conexion().ejecutar("DROP TRIGGER traba");
        conexion().ejecutar("UPDATE renventa SET cantidad = 5 WHERE tipo_doc = 'FV' AND numero = 1 AND codart = 'A1'");
        if (conexion().es_sqlite())
            conexion().ejecutar("CREATE TRIGGER traba BEFORE UPDATE ON enc_mov_inv WHEN NEW.mi_status = 'ANULADO' "
                                "BEGIN SELECT RAISE(ABORT, 'anulación trabada'); END");
        else
            conexion().ejecutar("CREATE TRIGGER traba BEFORE UPDATE ON enc_mov_inv FOR EACH ROW BEGIN IF NEW.mi_status = 'ANULADO' THEN "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'anulación trabada'; END IF; END");
        filas = consultar_ventas_diarias(del_dia());
        QCOMPARE(filas[0].inventario(), QStringLiteral("Verificar -1"));
        guion().esperar_mensaje(QStringLiteral("anulación trabada"));
        QCOMPARE(recalcular_documentos_lista(filas), -1);
        guion().verificar();
        QCOMPARE(consultar_ventas_diarias(del_dia())[0].inventario(), QStringLiteral("Verificar -1"));
        conexion().ejecutar("DROP TRIGGER traba");
        QCOMPARE(recalcular_documentos_lista(filas), 1);
        QCOMPARE(procesar_documentos_lista(consultar_ventas_diarias(del_dia()), alm, std::nullopt), 2);
        QCOMPARE(existencia_articulo_a_fecha("A1", kDia), -12.0);

        // Fractional quantities that match but add up otherwise as doubles (0.3 against 0.1 + 0.2)
        // are no difference; one in the fifth decimal is.
        conexion().ejecutar("UPDATE renventa SET cantidad = 0.3 WHERE tipo_doc = 'FV' AND numero = 1 AND codart = 'A1'");
        conexion().ejecutar("UPDATE det_mov_inv SET mid_cantidad = 0.1 WHERE mid_cod_art = 'A1' AND mid_id_mov IN (SELECT mi_id FROM "
                            "enc_mov_inv WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 1 AND mi_status <> 'ANULADO')");
        conexion().ejecutar("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio) "
                            "SELECT mi_id, mi_cod_alm, mi_tipo_mov, 'A1', 0.2, 10 FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' AND "
                            "mi_nro_fv = 1 AND mi_status <> 'ANULADO'");
        QCOMPARE(consultar_ventas_diarias(del_dia())[0].inventario(), QStringLiteral("OK"));
        conexion().ejecutar("UPDATE renventa SET cantidad = 0.30001 WHERE tipo_doc = 'FV' AND numero = 1 AND codart = 'A1'");
        QCOMPARE(consultar_ventas_diarias(del_dia())[0].inventario(), QStringLiteral("Verificar 1e-05"));
    }

    // The stock check of each listed document against the plain joins it is defined by (lines
    // joined to their articles, the surgery lines' difference taken whether or not there are
    // any): fractional quantities, sub-articles of two lines of one document entered interleaved,
    // a service, a line in other capitals and one of an article no longer on record (with
    // sub-articles of its own), movements in two warehouses (the second numbered below the first,
    // its lines entered after), an annulled one, one of another client, one without lines, and
    // surgery lines with Null quantities and warehouses, or none; and the rows around them: an
    // annulled document (its movement annulled too) tied on its control number with another and
    // entered before it, one without control number, accented and Null client names. Every value
    // of each row compared, the figures as bits, the difference's value and type as read.
    void comprobacion_de_inventario_como_sus_uniones() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        cliente("V", "12345678", "María Gómez", "C001");
        cliente("V", "87654321", "Pedro Ruiz", "C002");
        cliente("J", "40000001", "Ñandú Ávila, C.A.", "C003");
        cliente("E", "80000001", QString(), "C004");
        conexion().ejecutar("UPDATE clientes SET razonsocial = NULL WHERE codigo = '80000001'");
        const int alm1 = almacen("Central"), alm2 = almacen("Depósito");
        articulo("A1", "Tornillo", "Inventario", 10);
        articulo("S1", "Instalación", "Servicio", 30);
        articulo("K1", "Juego", "Inventario", 50);
        articulo("K2", "Caja", "Inventario", 20);
        {
            Venta v;
            v.emision = kDia;
            v.numero = 6, v.cliente_tipo = "E", v.cliente = "80000001", v.total = 7.25;
            venta(v);
            v.numero = 5, v.numcontrol = 32, v.cliente_tipo = "J", v.cliente = "40000001", v.status = "ANULADO", v.total = 0;
            v.vence = kDia.addDays(30);
            venta(v);
        }
        for (int n = 1; n <= 4; ++n) {
            Venta v;
            v.emision = kDia;
            v.numero = n, v.numcontrol = 30 + n, v.total = 10;
            venta(v);
        }
        Conexion& c = conexion();
        c.ejecutar("UPDATE encventa SET numcontrol = NULL WHERE numero = 6");
        c.ejecutar("INSERT INTO sub_articulos (cod_art, cod_det, cantidad) VALUES ('K1', 'A1', 0.25), ('K2', 'A1', 0.1), "
                   "('K1', 'S1', 1.125), ('K2', 'S1', NULL)");
        const double lineas[] = {0.1, 2, 1.3, 0.7, 0.2};
        const char* arts[] = {"A1", "S1", "K1", "K2", "A1"};
        for (int i = 0; i < 5; ++i) renglon("FV", 1, arts[i], arts[i], lineas[i], 10, 16, alm1, 0, kDia);
        renglon("FV", 1, "k2", "k2", 0.3, 10, 16, alm1, 0, kDia);
        renglon("FV", 2, "A1", "A1", 1.1, 10, 16, alm1, 0, kDia);
        renglon("FV", 2, "K1", "K1", 2.2, 10, 16, alm1, 0, kDia);
        renglon("FV", 3, "S1", "S1", 1, 10, 16, alm1, 0, kDia);
        renglon("FV", 5, "A1", "A1", 1.5, 10, 16, alm1, 0, kDia);
        renglon("FV", 5, "K1", "K1", 0.5, 10, 16, alm1, 0, kDia);
        renglon("FV", 6, "A1", "A1", 0.25, 10, 16, alm1, 0, kDia);
        // an article no longer on record, with sub-articles
        c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        renglon("FV", 2, "ZZ9", "Borrado", 4.4, 10, 16, alm1, 0, kDia);
        c.ejecutar("INSERT INTO sub_articulos (cod_art, cod_det, cantidad) VALUES ('ZZ9', 'A1', 3)");
        c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        const auto movimiento = [&](int id, int alm, int numero, const char* cliente, const char* status,
                                    std::initializer_list<double> cantidades, const char* tipo = "V") {
            c.ejecutar("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_tipo_doc, mi_nro_fv, mi_id_tipo, mi_cod_cliente, mi_fecha, "
                       "mi_status) VALUES (?, ?, -1, 'FV', ?, ?, ?, ?, ?)",
                       {id, alm, numero, QString::fromUtf8(tipo), QString::fromUtf8(cliente), kDia, QString::fromUtf8(status)});
            for (const double q : cantidades)
                c.ejecutar("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio) "
                           "VALUES (?, ?, -1, 'A1', ?, 10)",
                           {id, alm, q});
        };
        movimiento(5, alm1, 1, "12345678", "PENDIENTE", {0.3, 0.1, 1.3});
        movimiento(2, alm2, 1, "12345678", "PENDIENTE", {0.2, 0.7, 0.3});
        movimiento(6, alm1, 1, "12345678", "ANULADO", {9});
        movimiento(7, alm1, 2, "87654321", "PENDIENTE", {1.1, 2.2});
        movimiento(8, alm1, 3, "12345678", "PENDIENTE", {});
        movimiento(9, alm1, 5, "40000001", "ANULADO", {1.5, 0.5}, "J");
        movimiento(10, alm1, 6, "80000001", "PENDIENTE", {0.25}, "E");
        const auto cirugia = [&](int numero, const QVariant& cantidad, const QVariant& alm) {
            c.ejecutar("INSERT INTO ren_cir (tipo_doc, numero, codpri, codart, cantidad, id_cod_alm) VALUES ('FV', ?, 'A1', 'A1', ?, ?)",
                       {numero, cantidad, alm});
        };
        cirugia(1, 0.4, alm1);
        cirugia(1, QVariant(), alm1);
        cirugia(1, 0.5, QVariant());
        cirugia(1, 0.05, alm2);
        cirugia(3, QVariant(), alm1);
        cirugia(4, 0.5, QVariant());

        const auto bits = [](double d) { return QString::number(std::bit_cast<quint64>(d), 16); };
        const auto como_se_lee = [&](const FilaVentaDiaria& f) {
            return QStringList{f.tipo_doc, QString::number(f.numero), f.tipo, f.codcli, f.razonsocial, f.status,
                               f.emision.toString(Qt::ISODate), f.vence.toString(Qt::ISODate), bits(f.total), f.tipo_doca,
                               f.numeroa.isNull() ? QStringLiteral("<null>") : f.numeroa.toString(), f.direccion, bits(f.mcant),
                               f.mcant2.isNull() ? QStringLiteral("<null>") : f.mcant2.toString(),
                               QString::fromLatin1(f.mcant2.typeName()), QString::number(f.mr)}
                .join(u'|');
        };
        QStringList esperado;
        {
            Recordset rs;
            rs.abrir(QStringLiteral(
                         "SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, cl.razonsocial, e.status, e.fecha_emision, e.fecha_vence, "
                         "e.total, e.tipo_doca, e.numeroa, e.direccion, "
                         "COALESCE((SELECT SUM(s.cantidad * r.cantidad) FROM renventa r INNER JOIN articulos a "
                         "ON a.codigo = r.codart INNER JOIN sub_articulos s ON s.cod_art = r.codart WHERE r.tipo_doc = e.tipo_doc "
                         "AND r.numero = e.numero), 0) + COALESCE((SELECT SUM(r.cantidad) FROM renventa r INNER JOIN articulos a "
                         "ON a.codigo = r.codart WHERE r.tipo_doc = e.tipo_doc AND r.numero = e.numero AND a.tipoart = 'Inventario'), 0) + "
                         "COALESCE((SELECT SUM(d.mid_cantidad * m.mi_tipo_mov) FROM enc_mov_inv m INNER JOIN det_mov_inv d "
                         "ON d.mid_id_mov = m.mi_id AND d.mid_cod_alm = m.mi_cod_alm AND d.mid_tipo_mov = m.mi_tipo_mov "
                         "WHERE m.mi_tipo_doc = e.tipo_doc AND m.mi_nro_fv = e.numero AND (m.mi_status IS NULL OR m.mi_status <> 'ANULADO')), 0) "
                         "AS mcant, ABS((SELECT SUM(rc.cantidad) FROM ren_cir rc WHERE rc.tipo_doc = e.tipo_doc AND rc.numero = e.numero "
                         "AND rc.id_cod_alm IS NOT NULL)) - (SELECT SUM(d.mid_cantidad) FROM enc_mov_inv m INNER JOIN det_mov_inv d "
                         "ON d.mid_id_mov = m.mi_id AND d.mid_cod_alm = m.mi_cod_alm AND d.mid_tipo_mov = m.mi_tipo_mov "
                         "WHERE m.mi_tipo_doc = e.tipo_doc AND m.mi_nro_fv = e.numero AND (m.mi_status IS NULL OR m.mi_status <> 'ANULADO')) "
                         "AS mcant2, CASE WHEN EXISTS (SELECT 1 FROM enc_mov_inv m WHERE m.mi_id_tipo = e.tipo AND m.mi_cod_cliente = "
                         "e.codcli AND m.mi_tipo_doc = e.tipo_doc AND m.mi_nro_fv = e.numero AND (m.mi_status IS NULL OR m.mi_status <> 'ANULADO')) "
                         "THEN 1 ELSE 0 END AS mr FROM encventa e INNER JOIN clientes cl ON cl.tipo = e.tipo AND cl.codigo = e.codcli "
                         "ORDER BY e.numcontrol, e.tipo_doc, e.numero"));
            for (; !rs.eof(); rs.siguiente()) {
                FilaVentaDiaria f;
                f.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
                f.numero = rs.entero_largo(QStringLiteral("numero"));
                f.tipo = rs.texto(QStringLiteral("tipo"));
                f.codcli = rs.texto(QStringLiteral("codcli"));
                f.razonsocial = rs.texto(QStringLiteral("razonsocial"));
                f.status = rs.texto(QStringLiteral("status"));
                f.emision = rs.fecha(QStringLiteral("fecha_emision"));
                f.vence = rs.fecha(QStringLiteral("fecha_vence"));
                f.total = rs.doble(QStringLiteral("total"));
                f.tipo_doca = rs.texto(QStringLiteral("tipo_doca"));
                f.numeroa = rs.campo(QStringLiteral("numeroa"));
                f.direccion = rs.texto(QStringLiteral("direccion"));
                f.mcant = rs.doble(QStringLiteral("mcant"));
                f.mcant2 = rs.campo(QStringLiteral("mcant2"));
                f.mr = rs.entero(QStringLiteral("mr")) == 1;
                esperado << como_se_lee(f);
            }
        }
        QStringList leido;
        const std::vector<FilaVentaDiaria> filas = consultar_ventas_diarias(del_dia());
        for (const FilaVentaDiaria& f : filas) leido << como_se_lee(f);
        QCOMPARE(leido, esperado);
        // and what that is: the documents by control number (none first), then type and number;
        // the lines and sub-articles of articles on record against the movements not annulled, of
        // any client; the difference of the surgery lines only where some have a quantity and a
        // warehouse
        QStringList numeros;
        for (const FilaVentaDiaria& f : filas) numeros << QString::number(f.numero);
        QCOMPARE(numeros, (QStringList{"6", "1", "2", "5", "3", "4"}));
        QCOMPARE(filas[0].razonsocial, QString());
        QCOMPARE(filas[0].inventario(), QStringLiteral("OK"));
        QVERIFY(std::abs(filas[1].mcant - 1.5875) < 1e-9);
        // the surgery lines' quantity (0.45, absolute) less every movement line (2.9)
        QVERIFY(std::abs(filas[1].mcant2.toDouble() - -2.45) < 1e-9);
        QCOMPARE(filas[1].inventario(), QStringLiteral("Verificar -0,8625"));
        QVERIFY(filas[1].mr);
        QCOMPARE(filas[2].inventario(), QStringLiteral("No Inventariado"));
        QVERIFY(std::abs(filas[2].mcant - (2.2 * 0.25 + 2.2 * 1.125)) < 1e-9);
        QVERIFY(filas[2].mcant2.isNull());
        QCOMPARE(filas[3].razonsocial, QStringLiteral("Ñandú Ávila, C.A."));
        QCOMPARE(filas[3].status, QStringLiteral("ANULADO"));
        QCOMPARE(filas[3].condicion(), QStringLiteral("CREDITO"));
        QCOMPARE(filas[3].inventario(), QStringLiteral("No Inventariado"));
        QVERIFY(std::abs(filas[3].mcant - (1.5 + 0.5 + 0.5 * 0.25 + 0.5 * 1.125)) < 1e-9);
        QCOMPARE(filas[4].inventario(), QStringLiteral("OK"));
        QVERIFY(filas[4].mcant2.isNull());
        QVERIFY(!filas[5].mr);
        QVERIFY(filas[5].mcant2.isNull());
    }

    // Each document's movement lines follow the order its lines were entered (their ids), whether
    // registered in a run ("Procesar", "Re-Calcular") or one document at a time: two lines of one
    // article around a line of another, in an order their codes do not sort in, with fractional
    // quantities and prices. Documents, places, articles, quantities, prices and averages
    // compared as bits.
    void lineas_en_el_orden_en_que_se_anotaron() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        cliente("V", "12345678", "María Gómez", "C001");
        const int alm = almacen("Central");
        articulo("A1", "Tornillo", "Inventario", 10.37);
        articulo("B1", "Tuerca", "Inventario", 4.1);
        conexion().ejecutar("UPDATE articulos SET pro_costo = precio / 3, existencia = 50.25");
        const struct {
            int numero;
            const char *primero, *medio;
        } docs[] = {{1, "A1", "B1"}, {2, "B1", "A1"}, {3, "A1", "B1"}};
        int i = 0;
        for (const auto& x : docs) {
            Venta v;
            v.emision = kDia;
            v.numero = x.numero, v.numcontrol = 20 + x.numero, v.total = 100;
            venta(v);
            const QString p = QLatin1String(x.primero), m = QLatin1String(x.medio);
            renglon("FV", x.numero, p, p, 3.25 + i, 10.37 + i, 16, alm, 0, kDia);
            renglon("FV", x.numero, m, m, 1.5, 4.1, 16, alm, 0, kDia);
            renglon("FV", x.numero, p, p, 0.7 + i, 29.93 - i, 16, alm, 0, kDia);
            ++i;
        }
        const std::vector<FilaVentaDiaria> filas = consultar_ventas_diarias(del_dia());
        QCOMPARE(int(filas.size()), 3);
        const auto bits = [](const QVariant& v) { return QString::number(std::bit_cast<quint64>(v.toDouble()), 16); };
        // each movement line: its document, its place among the run's lines, article, and
        // quantity, price and average as bits
        const auto movimientos = [] { return lineas_movimiento_vigentes(QStringLiteral("mi_nro_fv")); };
        // the lines of each document as entered: document, article and quantity (a sale's
        // movement line takes its size)
        QStringList entradas;
        {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT numero, codart, cantidad FROM renventa ORDER BY id_renglon"));
            for (; !rs.eof(); rs.siguiente())
                entradas << QStringList{a_texto(rs.campo(0)), a_texto(rs.campo(1)), bits(std::abs(rs.campo(2).toDouble()))}.join(u'|');
        }
        QCOMPARE(entradas.size(), 9);
        const auto en_orden_de_entrada = [&](const QStringList& lineas) {
            QStringList r;
            for (const QString& l : lineas) {
                const QString cantidad = bits(std::abs(std::bit_cast<double>(l.section(u'|', 3, 3).toULongLong(nullptr, 16))));
                r << QStringList{l.section(u'|', 0, 0), l.section(u'|', 2, 2), cantidad}.join(u'|');
            }
            QCOMPARE(r, entradas);
        };
        const auto existencias = [] { return existencias_articulos(); };
        const QStringList antes = existencias();

        QCOMPARE(procesar_documentos_lista(filas, alm, std::nullopt), 3);
        const QStringList en_lote = movimientos(), stock_lote = existencias();
        en_orden_de_entrada(en_lote);
        conexion().ejecutar("DELETE FROM det_mov_inv");
        conexion().ejecutar("DELETE FROM enc_mov_inv");
        for (const QString& a : antes) {
            const QStringList c = a.split(u'|');
            conexion().ejecutar("UPDATE articulos SET existencia = ?, pro_costo = ? WHERE codigo = ?",
                                {std::bit_cast<double>(c[1].toULongLong(nullptr, 16)), std::bit_cast<double>(c[2].toULongLong(nullptr, 16)), c[0]});
        }
        QCOMPARE(existencias(), antes);
        for (const FilaVentaDiaria& x : filas)
            QVERIFY(registrar_inventario_documento(x.tipo_doc, QString::number(x.numero), QStringLiteral("V 12345678"), true, kDia, false,
                                                   true, alm));
        QCOMPARE(movimientos(), en_lote);
        QCOMPARE(existencias(), stock_lote);

        // "Re-Calcular" of the tampered registrations, in one run and one document at a time (each
        // in a unit of work rolled back afterwards)
        const auto recalcular = [&](bool en_un_lote) {
            Transaccion t(conexion());
            conexion().ejecutar("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 1");
            const std::vector<FilaVentaDiaria> lista = consultar_ventas_diarias(del_dia());
            int hechos = 0;
            if (en_un_lote)
                hechos = recalcular_documentos_lista(lista);
            else
                for (const FilaVentaDiaria& x : lista) hechos += recalcular_documentos_lista({x});
            return std::tuple{hechos, movimientos(), existencias()};
        };
        const auto uno_a_uno = recalcular(false);
        QCOMPARE(std::get<0>(uno_a_uno), 3);
        en_orden_de_entrada(std::get<1>(uno_a_uno));
        QCOMPARE(recalcular(true), uno_a_uno);
    }

    // The lines of ticked documents handed to a new document.
    void factura_de_documentos_marcados() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        dia_de_ventas();
        articulo("A1", "Tornillo", "Inventario", 10);
        renglon("FV", 1, "A1", "Tornillo", 2, 10, 16);
        renglon("FV", 2, "A1", "Tornillo largo", 3, 12, 0);
        const std::vector<FilaVentaDiaria> filas = consultar_ventas_diarias(del_dia());
        renglones_documentos_marcados({filas[0], filas[1]});
        const auto& r = traspaso().renglones_documento;
        QCOMPARE(int(r.size()), 3);  // element 0 unused, then the two lines of existing articles
        QCOMPARE(r[1].descripcion.toString(), QStringLiteral("Tornillo"));
        QCOMPARE(r[1].articulo_principal, QStringLiteral("FV;1"));
        QCOMPARE(r[2].cantidad, 3.0);
        QCOMPARE(r[2].precio, 12.0);
        QCOMPARE(r[2].tipo_iva.toString(), QStringLiteral("E"));
        QCOMPARE(r[2].articulo_principal, QStringLiteral("FV;2"));
        // The client handed over is that of the last ticked row.
        QCOMPARE(traspaso().documento_tipo_pago, QStringLiteral("J"));
        QCOMPARE(traspaso().documento_cliente, QStringLiteral("40000001"));
        QCOMPARE(traspaso().documento_dato4, QStringLiteral("Ferretería Uno"));
        QCOMPARE(traspaso().documento_serie, QStringLiteral("Calle 1, Maracay"));
    }

    // The form: its load, the refresh (list and summary), the cashier's user list and a new
    // document asked for while the entry form is not there.
    void formulario() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        dia_de_ventas();
        conexion().ejecutar("INSERT INTO vendedores (tipo, codigo, nombre, id_login, activo) VALUES ('V', '000000099', "
                            "'ANA PEREZ', 'ana', -1)");
        sesion().usuario_cajero = 1;
        FrmVentasDiarias f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Ventas Diarias Documentos fiscales"));
        QVERIFY(!f.cmbUsuario->isEnabled());
        QCOMPARE(valor_oculto_combo(f.cmbUsuario->currentText(), 200), QStringLiteral("ana"));
        QCOMPARE(f.lista().filas(), 1);
        QCOMPARE(f.lista().texto(2, 1), QStringLiteral("(Nuevo)"));
        f.DTPDesde->setDate(kDia);
        f.DTPHasta->setDate(kDia);
        f.VerReporte();
        QCOMPARE(f.lista().filas(), 4);
        QCOMPARE(f.lista().texto(3, 2), QStringLiteral("1"));
        QCOMPARE(f.lista().texto(11, 2), QStringLiteral("No Inventariado"));
        QCOMPARE(f.reporte().texto(1, 4), QStringLiteral("RESUMEN DE VENTAS Desde el 14/05/2030 Al 14/05/2030"));
        QVERIFY(!QApplication::overrideCursor());  // the hourglass of the summary's build is gone
        // The list names its columns; the summary writes its own titles and shows no headings;
        // no text is cut in either.
        f.fpLista->modelo()->actualizar();
        f.fpReporte->modelo()->actualizar();
        QCOMPARE(f.fpLista->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Condición"));
        QCOMPARE(f.fpLista->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Fecha Vence"));
        QVERIFY(f.fpLista->verticalHeader()->isHidden());
        QVERIFY(f.fpReporte->horizontalHeader()->isHidden());
        QCOMPARE(textos_cortados(*f.fpLista), QStringList());
        QCOMPARE(textos_cortados(*f.fpReporte), QStringList());
        // Printed, no heading, date or tax number of the summary is cut.
        {
            QTemporaryDir pdf;
            const QString ruta = pdf.filePath(QStringLiteral("resumen.pdf"));
            QVERIFY(ImpresionHoja(f.reporte()).exportar_pdf(ruta));
            const QString texto = texto_pdf(ruta);
            if (!texto.isEmpty())
                for (const char* t : {"Condición", "J-40000001", "13/06/2030", "Ferretería Uno", "232.50"})
                    QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        }
        // Exported, the summary's amounts are numbers a spreadsheet can sum; the list leaves out
        // its "(Nuevo)" row.
        QTemporaryDir dir;
        guion().responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado"));
        const QString archivo = exportar_reporte_excel(&f);
        guion().verificar();
        const auto celdas = celdas_xlsx(archivo);
        QCOMPARE(celdas.value(QStringLiteral("H7")).valor.toDouble(), 116.0);
        QVERIFY(celdas.value(QStringLiteral("H7")).es_numero());
        QCOMPARE(celdas.value(QStringLiteral("H7")).formato, QStringLiteral("#,##0.00"));
        QVERIFY(celdas.value(QStringLiteral("F8")).es_numero());  // 14/05/2030, a date
        QCOMPARE(celdas.value(QStringLiteral("F8")).formato, QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(celdas.value(QStringLiteral("B7")).valor, QStringLiteral("V-12345678"));
        guion().responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado"));
        const QString lista = exportar_grid_excel_directorio(&f, f.lista());
        guion().verificar();
        QCOMPARE(celdas_xlsx(lista).value(QStringLiteral("C1")).valor, QStringLiteral("1"));
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ? AND ta_modulo = 'FI'",
                        {QStringLiteral("Seleccionó Ventas Diarias Documentos fiscales Período 14/05/2030 14/05/2030")}),
                 1);
        // A document of another user is not listed for the cashier.
        conexion().ejecutar("UPDATE encventa SET usuario = 'luis' WHERE tipo_doc = 'FV' AND numero = 2");
        f.VerReporte();
        QCOMPARE(f.lista().filas(), 3);
        guion().esperar_mensaje(mensaje_no_disponible(QStringLiteral("Ventas")));
        f.abrir_documento(1);
        QCOMPARE(traspaso().auditoria_accion, QStringLiteral("Nuevo"));
        QVERIFY(traspaso().documento_tipo.isEmpty());
        guion().esperar_mensaje(mensaje_no_disponible(QStringLiteral("Ventas")));
        f.abrir_documento(2);
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("FV"));
        QCOMPARE(traspaso().documento_numero, QStringLiteral("1"));
        // "Procesar" without a warehouse says so and changes nothing.
        guion().esperar_mensaje(QStringLiteral("Debe Seleccionar un almacén para poder continuar"));
        f.procesar();
        guion().esperar_mensaje(QStringLiteral("No hay información que procesar"));
        f.VerReporte();
        f.DTPDesde->setDate(kDia.addDays(10));
        f.DTPHasta->setDate(kDia.addDays(10));
        f.VerReporte();
        f.recalcular();
        // F5 in the client box: the client form hands back the saved client's identity, the box
        // takes that client's internal code and name.
        registrar_formulario(QStringLiteral("FrmCli"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmCli"));
            return d;
        });
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_valor2 = QStringLiteral("J");
                traspaso().busqueda_codigo = QStringLiteral("40000001");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmCli"));
        QTest::keyRelease(f.txtcodcli, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(f.txtcodcli->text(), QStringLiteral("C002"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Ferretería Uno"));

        // "Ver" again over other days: the summary refilled on its used sheet leaves no span of an
        // earlier total row over the new rows (which hid their dates in print).
        f.txtcodcli->clear();
        f.txtNomcli->clear();
        for (const auto& [desde, hasta] : {std::pair{kDia.addDays(1), kDia.addDays(1)}, std::pair{kDia.addDays(-40), kDia.addDays(-10)},
                                           std::pair{kDia, kDia.addDays(1)}}) {
            f.DTPDesde->setDate(desde);
            f.DTPHasta->setDate(hasta);
            f.VerReporte();
        }
        const int total = f.reporte().filas();
        QCOMPARE(f.reporte().texto(5, total), QStringLiteral("Total General"));
        QVERIFY(total > 9);
        for (int r = 7; r < total; ++r) QVERIFY2(!f.reporte().union_en(6, r), qPrintable(QString::number(r)));
        QCOMPARE(std::count_if(f.reporte().uniones().begin(), f.reporte().uniones().end(), [](const Rango& u) { return u.fila2 >= 7; }), 1);
    }

    // The company's RIF and name drawn at the top right lie over no control of the window and
    // inside it, at its smallest width, at 1.000 pixels and wide; a name longer than the room
    // is cut, whole in its tip.
    void encabezado_sin_tapar_controles() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        for (const char* nombre : {"Comercial Tornasol, C.A.",
                                   "Distribuidora Nacional de Repuestos Automotrices, Ferretería, Materiales de Construcción y Suministros "
                                   "Industriales Los Andes del Centro Occidente, C.A."}) {
            empresa().empresa_razon_social = QString::fromUtf8(nombre);
            const QString completo = empresa().empresa_rif + QLatin1Char(' ') + empresa().empresa_razon_social;
            FrmVentasDiarias f;
            ajustar_tamano_formulario(&f, QSize(1280, 800));  // as the window opens
            f.show();
            QCoreApplication::processEvents();
            QVERIFY(f.minimumSizeHint().width() < 1000);
            for (const int ancho : {f.minimumSizeHint().width(), 1000, 1800}) {
                f.resize(ancho, 600);
                QCoreApplication::processEvents();
                QCOMPARE(f.width(), ancho);
                const auto* l = f.findChild<QLabel*>(QStringLiteral("lblDinamic"));
                QVERIFY(l);
                const QString caso = QStringLiteral("%1 a %2: ").arg(QString::fromUtf8(nombre).left(12)).arg(ancho);
                QVERIFY2(f.rect().contains(l->geometry()), qPrintable(caso));
                for (const QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (w == l || !w->isVisible()) continue;
                    const auto* etiqueta = qobject_cast<const QLabel*>(w);
                    QVERIFY2(!w->geometry().intersects(l->geometry()), qPrintable(caso + (etiqueta ? etiqueta->text() : w->objectName())));
                }
                if (l->text() != completo) {
                    QVERIFY2(l->text().endsWith(QChar(0x2026)), qPrintable(caso + l->text()));
                    QCOMPARE(l->toolTip(), completo);
                }
            }
            QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblDinamic"))->text(), completo);  // wide, whole
        }
    }
};

MORVEL_TEST_DB(PruebaVentasDiarias)

#include "prueba_ventas_diarias.moc"
