// Receiving notes on both back ends: their save with numbering and line ids, the refusals, the
// posting by warehouse (once), the supplier replacement with its movements, the repair of an
// unbalanced note (a failing one keeps its movements), the invoice lines gathered from ticked
// notes, the freight spread over other documents and carried into their unit costs, the
// account distribution of a line and the cost centres of the lines.
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/numeracion.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/numeros.h"
#include "core/rutinas/tipos_documento.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/inventario_documentos.h"
#include "purchases/compras_diarias.h"
#include "purchases/costos_compra.h"
#include "purchases/frm_compras.h"
#include "purchases/frm_costos_compra.h"
#include "purchases/frm_lista_notas.h"
#include "purchases/frm_nr.h"
#include "purchases/guardar_compra.h"
#include "purchases/lista_compras.h"
#include "purchases/modelo_renglones_compra.h"
#include "purchases/notas_recepcion.h"
#include "purchases/registro_compras.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

RenglonNotaRecepcion linea(const QString& codigo, double cantidad, int almacen, int id = 0) {
    RenglonNotaRecepcion r;
    r.id_renglon = id;
    r.codart = codigo;
    r.desc_art = QStringLiteral("Artículo ") + codigo;
    r.tipo_iva = QStringLiteral("A");
    r.cantidad = cantidad;
    r.almacen = almacen;
    r.nombre_almacen = QStringLiteral("x");
    return r;
}

NotaRecepcion nota(std::vector<RenglonNotaRecepcion> renglones) {
    NotaRecepcion n;
    n.tipo_doc = QStringLiteral("NR");
    n.numero = QString::fromLatin1(kNumeroNuevoNota);
    n.codprov = QStringLiteral("P001");
    n.tipo = QStringLiteral("J");
    n.codcli = QStringLiteral("301234567");
    n.direccion = QStringLiteral("Av. Lara");
    n.fecha = kDiaCompra;
    n.renglones = std::move(renglones);
    return n;
}

// Makes every new stock movement line of the article fail (on both back ends).
void fallar_lineas_movimiento(const char* articulo) {
    Conexion& c = conexion();
    const QString a = QString::fromLatin1(articulo);
    if (c.es_sqlite())
        c.ejecutar(QStringLiteral("CREATE TRIGGER tr_falla_mov BEFORE INSERT ON det_mov_inv WHEN NEW.mid_cod_art = '%1' "
                                  "BEGIN SELECT RAISE(ABORT, 'no'); END").arg(a));
    else
        c.ejecutar(QStringLiteral("CREATE TRIGGER tr_falla_mov BEFORE INSERT ON det_mov_inv FOR EACH ROW BEGIN IF "
                                  "NEW.mid_cod_art = '%1' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF; END").arg(a));
}

QString guardada(DocumentoCompra d) {
    OpcionesGuardarCompra op;
    const ResultadoGuardarCompra r = guardar_compra(d, op);
    if (!r.guardado) qWarning("%s", qPrintable(r.mensaje));
    return d.e.numero == QLatin1String(kNumeroNuevoCompra) ? filas_compras(QStringLiteral(
        "SELECT MAX(numero) FROM enccompra WHERE tipo_doc = ?"), {d.e.tipo_doc}).value(0) : d.e.numero;
}

}  // namespace

class PruebaNotasRecepcion : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosCompras d_;
    int almacen2_ = 0;
    int ubicacion2_ = 0;
private slots:
    void initTestCase() { registrar_formularios_compras(); }
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_compras();
        guion().reiniciar();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Depósito')"));
        almacen2_ = int(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                  "VALUES ('02', '01', '01', 'Depósito', 0, -1, 0, ?)"),
                   {almacen2_});
        ubicacion2_ = int(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) VALUES ('P002', 'V', '9', 'Otro', 'Calle 2')"));
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void refusals_in_order() {
        struct Caso {
            const char* que;
            std::function<void(NotaRecepcion&)> cambio;
            const char* mensaje;
        };
        const std::vector<Caso> casos{
            {"number", [](NotaRecepcion& n) { n.numero = QStringLiteral("  "); n.status = QStringLiteral("ANULADO"); },
             "Debe especificar un número de documento!!"},
            {"status", [](NotaRecepcion& n) { n.status = QStringLiteral("INVENTARIADO"); },
             "Este documento tiene un status diferente a PENDIENTE, no puede ser modificado"},
            {"warehouse", [](NotaRecepcion& n) { n.renglones[1].nombre_almacen = QStringLiteral(" "); },
             "Verifique los almacenes para poder continuar"},
            {"half a unit", [](NotaRecepcion& n) { n.renglones[0].cantidad = 0.2; n.renglones[1].cantidad = 0.3; },
             "No hay información que procesar"},
            {"supplier", [](NotaRecepcion& n) { n.codcli.clear(); }, "Debe especificar un proveedor"},
        };
        for (const Caso& k : casos) {
            NotaRecepcion n = nota({linea(QStringLiteral("A1"), 2, d_.almacen), linea(QStringLiteral("B1"), 1, almacen2_)});
            k.cambio(n);
            QCOMPARE(comprobar_nota(n), QString::fromUtf8(k.mensaje));
        }
        NotaRecepcion negativa = nota({linea(QStringLiteral("A1"), -3, d_.almacen)});
        QCOMPARE(comprobar_nota(negativa), QString());
    }

    void save_number_and_post_once() {
        // two notes of the series take 1 and 2, whichever supplier
        const QString n1 = guardar_nota(nota({linea(QStringLiteral("A1"), 5, d_.almacen), linea(QStringLiteral("B1"), 2, almacen2_)}));
        NotaRecepcion otra = nota({linea(QStringLiteral("A1"), 1, d_.almacen)});
        otra.codprov = QStringLiteral("P002");
        QCOMPARE(n1, QStringLiteral("1"));
        QCOMPARE(guardar_nota(otra), QStringLiteral("2"));
        QCOMPARE(filas_compras("SELECT codart, cantidad, precio, id_cod_alm, id_ubicacion IS NOT NULL FROM rencompra "
                               "WHERE numero = '1' ORDER BY codart"),
                 (QStringList{QStringLiteral("A1|5|0|%1|1").arg(d_.almacen), QStringLiteral("B1|2|0|%1|1").arg(almacen2_)}));
        QCOMPARE(filas_compras("SELECT status, LEFT(fecha_vence, 10), tipo_doca, numeroa, total FROM enccompra WHERE numero = '1'"),
                 QStringList{QStringLiteral("PENDIENTE|%1|NR|1|0").arg(kDiaCompra.toString(Qt::ISODate))});
        // the IVA declaration date is none of a note's columns: it keeps the table's default
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE fecha_dec_iva = fecha_emision"), QStringList{"0"});

        // re-saved: one line changed by its id, one removed (at once), one added; the header updated
        NotaRecepcion n;
        QVERIFY(cargar_nota_guardada(QStringLiteral("NR"), n1, QStringLiteral("P001"), n));
        QCOMPARE(n.status, QStringLiteral("PENDIENTE"));
        QCOMPARE(n.nombre, QStringLiteral("Suministros Andinos C.A."));
        QCOMPARE(int(n.renglones.size()), 2);
        n.renglones[0].cantidad = 7;
        n.renglones[0].nombre_almacen = n.renglones[1].nombre_almacen = QStringLiteral("x");
        eliminar_renglon_nota(n.renglones[1].id_renglon);
        QCOMPARE(filas_compras("SELECT codart FROM rencompra WHERE numero = '1'"), QStringList{"A1"});
        n.renglones.pop_back();
        n.renglones.push_back(linea(QStringLiteral("B1"), 4, almacen2_));
        n.comentarios = QStringLiteral("Revisada");
        QCOMPARE(guardar_nota(n), n1);
        QCOMPARE(filas_compras("SELECT codart, cantidad FROM rencompra WHERE numero = '1' ORDER BY codart"),
                 (QStringList{"A1|7", "B1|4"}));
        QCOMPARE(filas_compras("SELECT COUNT(*), MAX(comentarios) FROM enccompra WHERE tipo_doc = 'NR'"), QStringList{"2|Revisada"});

        // posted: one entry movement per warehouse; a second posting finds it done
        bool ya = true;
        QCOMPARE(comprobar_inventario_nota(n, ya), QString());
        QVERIFY(!ya);
        QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), n1, QStringLiteral("P001"), false, kDiaCompra, false, true));
        QCOMPARE(filas_compras("SELECT e.mi_cod_alm, d.mid_cod_art, d.mid_cantidad FROM enc_mov_inv e INNER JOIN det_mov_inv d ON "
                               "d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm WHERE e.mi_nro_fc = '1' ORDER BY e.mi_cod_alm"),
                 (QStringList{QStringLiteral("%1|A1|7").arg(d_.almacen), QStringLiteral("%1|B1|4").arg(almacen2_)}));
        QCOMPARE(comprobar_inventario_nota(n, ya), QString());
        QVERIFY(ya);
        QVERIFY(cargar_nota_guardada(QStringLiteral("NR"), n1, QStringLiteral("P001"), n));
        QCOMPARE(n.status, QStringLiteral("INVENTARIADO"));
        QCOMPARE(verificar(QStringLiteral("NR"), n1, QStringLiteral("P001")), 0.0);

        // the supplier replaced: the note, its lines and its movements follow, nothing posts twice
        QVERIFY(reemplazar_proveedor_nota(QStringLiteral("NR"), n1, QStringLiteral("P001"), QStringLiteral("P002")));
        QCOMPARE(filas_compras("SELECT codprov, tipo, codcli FROM enccompra WHERE numero = '1'"), QStringList{"P002|V|9"});
        QCOMPARE(filas_compras("SELECT DISTINCT codprov FROM rencompra WHERE numero = '1'"), QStringList{"P002"});
        QCOMPARE(filas_compras("SELECT DISTINCT mi_cod_prov FROM enc_mov_inv WHERE mi_nro_fc = '1'"), QStringList{"P002"});
        QVERIFY(documento_ya_inventariado(QStringLiteral("NR"), n1, QStringLiteral("P002"), false));
        QVERIFY(!reemplazar_proveedor_nota(QStringLiteral("NR"), n1, QStringLiteral("P002"), QStringLiteral("NADIE")));
    }

    void recalculate_keeps_old_movements_on_failure() {
        const QString a = guardar_nota(nota({linea(QStringLiteral("A1"), 5, d_.almacen)}));
        const QString b = guardar_nota(nota({linea(QStringLiteral("B1"), 3, d_.almacen)}));
        for (const QString& n : {a, b})
            QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), n, QStringLiteral("P001"), false, kDiaCompra, false, true));
        Conexion& c = conexion();
        // both unbalanced afterwards; b can no longer be posted
        c.ejecutar(QStringLiteral("UPDATE rencompra SET cantidad = 6 WHERE numero = ?"), {a});
        c.ejecutar(QStringLiteral("UPDATE rencompra SET cantidad = 4 WHERE numero = ?"), {b});
        FiltrosComprasDiarias f;
        f.desde = f.hasta = kDiaCompra;
        f.solo_notas = true;
        std::vector<FilaCompraDiaria> filas = consultar_compras_diarias(f);
        QCOMPARE(int(filas.size()), 2);
        for (const FilaCompraDiaria& r : filas) QCOMPARE(r.inventario(), QStringLiteral("Verificar 1"));
        // the whole pass is one transaction: b's failure rolls a's repair back too
        fallar_lineas_movimiento("B1");
        guion().esperar_mensaje(QStringLiteral("La base de datos rechazó la operación: no."));
        QCOMPARE(recalcular_compras_lista(filas), -1);
        const QString movimientos = QStringLiteral("SELECT e.mi_nro_fc, e.mi_status, d.mid_cantidad FROM enc_mov_inv e INNER JOIN det_mov_inv d ON "
                                                   "d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm ORDER BY e.mi_nro_fc, e.mi_id");
        QCOMPARE(filas_compras(movimientos), (QStringList{a + "|PENDIENTE|5", b + "|PENDIENTE|3"}));
        conexion().ejecutar(QStringLiteral("DROP TRIGGER tr_falla_mov"));
        QCOMPARE(recalcular_compras_lista(filas), 2);
        QCOMPARE(filas_compras(movimientos), (QStringList{a + "|ANULADO|0", a + "|PENDIENTE|6", b + "|ANULADO|0", b + "|PENDIENTE|4"}));
    }

    void invoice_merges_lines_of_ticked_notes() {
        DocumentoCompra n1 = compra(QStringLiteral("NR"), QString::fromLatin1(kNumeroNuevoCompra),
                                    {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen),
                                     renglon_compra(QStringLiteral("B1"), 1, 8, QStringLiteral("B"), d_.almacen)});
        const QString a = guardada(n1);
        DocumentoCompra n2 = compra(QStringLiteral("NR"), QString::fromLatin1(kNumeroNuevoCompra),
                                    {renglon_compra(QStringLiteral("A1"), 3, 12, QStringLiteral("A"), d_.almacen)});
        n2.renglones.push_back(renglon_compra(QStringLiteral("A1"), 1, 12, QStringLiteral("A"), d_.almacen));
        n2.renglones.back().desc_art = QStringLiteral("Artículo A1 importado");
        const QString b = guardada(n2);
        FiltrosComprasDiarias f;
        f.desde = f.hasta = kDiaCompra;
        f.solo_notas = true;
        std::vector<FilaCompraDiaria> filas = consultar_compras_diarias(f);
        QCOMPARE(int(filas.size()), 2);
        FilaCompraDiaria ajena = filas[1];
        ajena.codprov = QStringLiteral("P002");
        filas.push_back(ajena);  // a ticked row of another supplier is read under the chosen one: n2 twice
        renglones_notas_marcadas(filas, QStringLiteral("P001"));
        const std::vector<RenglonDocumento>& r = traspaso().renglones_documento;
        QStringList lineas;
        for (size_t i = 0; i + 1 < r.size(); ++i)
            lineas << QStringLiteral("%1|%2|%3|%4").arg(r[i].articulo.toString(), r[i].descripcion.toString()).arg(r[i].cantidad).arg(r[i].precio);
        QCOMPARE(lineas, (QStringList{"A1|Artículo A1|8|10", "B1|Artículo B1|1|8", "A1|Artículo A1 importado|2|12"}));
        QVERIFY(r.back().articulo.isNull());
        QCOMPARE(int(contexto_menu().retenciones_documento.size()), 4);
        QCOMPARE(contexto_menu().retenciones_documento[0].value(QStringLiteral("numero")).toString(), a);
        QCOMPARE(contexto_menu().retenciones_documento[1].value(QStringLiteral("numero")).toString(), b);
        QCOMPARE(traspaso().documento_proveedor, QStringLiteral("P001"));
        QCOMPARE(validar_codigo_art(QStringLiteral("B1"), QStringLiteral("Artículo B1")), 1);
        QCOMPARE(validar_codigo_art(QStringLiteral("B1"), QStringLiteral("Otro")), -1);
    }

    void freight_shares_reach_unit_costs() {
        const QString t1 = guardada(compra(QStringLiteral("NR"), QString::fromLatin1(kNumeroNuevoCompra),
                                           {renglon_compra(QStringLiteral("A1"), 3, 100, QStringLiteral("A"), d_.almacen)}));
        const QString t2 = guardada(compra(QStringLiteral("NR"), QString::fromLatin1(kNumeroNuevoCompra),
                                           {renglon_compra(QStringLiteral("B1"), 2, 50, QStringLiteral("B"), d_.almacen)}));
        const QString fl = guardada(compra(QStringLiteral("FC"), QStringLiteral("FL-1"),
                                           {renglon_compra(QStringLiteral("S1"), 1, 1000, QStringLiteral("E"))}));
        for (const QString& n : {t1, t2})
            QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), n, QStringLiteral("P001"), false, kDiaCompra, false, true));
        const ClaveCompra flete{QStringLiteral("FC"), fl, QStringLiteral("P001")};
        const std::vector<LineaCostoAdicional> lineas = lineas_costo_adicional(flete);
        QCOMPARE(int(lineas.size()), 1);
        QCOMPARE(guardar_marcas_costo_adicional(lineas), 1000.0);
        agregar_destino_flete(flete, {QStringLiteral("NR"), t1, QStringLiteral("P001")}, 1000);
        agregar_destino_flete(flete, {QStringLiteral("NR"), t2, QStringLiteral("P001")}, 1000);
        // a target listed already gets a row of its own, its subtotal counted twice in the sum
        agregar_destino_flete(flete, {QStringLiteral("NR"), t1, QStringLiteral("P001")}, 1000);
        std::vector<DestinoFlete> d = destinos_flete(flete);
        QCOMPARE(int(d.size()), 3);
        QCOMPARE(d[0].porc, 0.428571);
        QCOMPARE(d[1].porc, 0.142857);
        QCOMPARE(d[2].porc, 0.428571);
        quitar_destino_flete(flete, d[2].fl_id);
        d = destinos_flete(flete);
        QCOMPARE(int(d.size()), 2);
        QCOMPARE(d[0].porc, 0.75);
        QCOMPARE(d[0].monto, 750.0);
        QCOMPARE(d[1].monto, 250.0);
        QVERIFY(ajustar_monto_flete(flete, d[1].destino, 120));
        QVERIFY(!ajustar_monto_flete(flete, d[1].destino, 0));
        QCOMPARE(destinos_flete(flete)[1].monto, 120.0);
        {
            // the form's list: one row per target, its issue date kept in a hidden last column
            Traspaso& t = traspaso();
            t.documento_tipo = flete.tipo, t.documento_numero = flete.numero, t.documento_proveedor = flete.proveedor;
            FrmFleteLot f;
            f.show();
            QCOMPARE(f.Lista->topLevelItemCount(), 3);
            QCOMPARE(f.Lista->headerItem()->text(6), QStringLiteral("fl_fecha"));
            QVERIFY(f.Lista->isColumnHidden(6));
            QCOMPARE(f.Lista->topLevelItem(2)->text(1), t2);
            QCOMPARE(f.Lista->topLevelItem(2)->text(4), QStringLiteral("120,00"));
            QCOMPARE(f.Lista->topLevelItem(2)->text(6), QStringLiteral("10/03/2025"));
            // an answer that is no number (Cancel included) is the conversion's failure, and
            // changes nothing
            for (const std::optional<QString>& respuesta : {std::optional<QString>(QStringLiteral("doce")), std::optional<QString>()}) {
                guion().responder_entrada(respuesta, QStringLiteral("Introduzca el nuevo monto"));
                guion().esperar_mensaje(texto_tipos_no_coinciden());
                f.abrir_fila(2);
                guion().verificar();
            }
            QCOMPARE(destinos_flete(flete)[1].monto, 120.0);
        }

        // a target that cannot be posted again keeps its movement and ends the run: the targets
        // after it are not touched
        fallar_lineas_movimiento("A1");
        guion().esperar_mensaje(QStringLiteral("NR ") + t1);
        QCOMPARE(ajustar_inventario_fletes(flete), 0);
        QCOMPARE(filas_compras("SELECT e.mi_nro_fc, e.mi_status, d.mid_precio FROM enc_mov_inv e INNER JOIN det_mov_inv d ON "
                               "d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm ORDER BY e.mi_nro_fc, e.mi_id"),
                 (QStringList{t1 + "|PENDIENTE|100", t2 + "|PENDIENTE|50"}));
        conexion().ejecutar(QStringLiteral("DROP TRIGGER tr_falla_mov"));

        // re-posted: the first target's unit cost carries its 750; the second cannot be posted
        // again and keeps its movement
        fallar_lineas_movimiento("B1");
        guion().esperar_mensaje(QStringLiteral("NR ") + t2);
        QCOMPARE(ajustar_inventario_fletes(flete), 1);
        QCOMPARE(filas_compras("SELECT e.mi_nro_fc, e.mi_status, d.mid_precio FROM enc_mov_inv e INNER JOIN det_mov_inv d ON "
                               "d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm ORDER BY e.mi_nro_fc, e.mi_id"),
                 (QStringList{t1 + "|ANULADO|0", t1 + "|PENDIENTE|350", t2 + "|PENDIENTE|50"}));
        QCOMPARE(traspaso().documento_numero, fl);
        {
            // the form's "Ajustar Inventario": the failing target is named and no success follows
            FrmFleteLot f;
            f.show();
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Reajustar los movimientos en inventarios?"));
            guion().esperar_mensaje(QStringLiteral("NR ") + t2);
            f.cmdAjuste->click();
            QCOMPARE(traspaso().documento_numero, fl);
        }

        // removing a target spreads the rest again
        quitar_destino_flete(flete, d[0].fl_id);
        d = destinos_flete(flete);
        QCOMPARE(int(d.size()), 1);
        QCOMPARE(d[0].porc, 1.0);

        // targets whose subtotals add up to 0 (receiving notes): the target is added all the same
        // and the failed spread is told; its amount is then given by hand
        const QString nr = guardar_nota(nota({linea(QStringLiteral("A1"), 2, d_.almacen)}));
        const ClaveCompra flete2{QStringLiteral("FC"), guardada(compra(QStringLiteral("FC"), QStringLiteral("FL-2"),
                                                                         {renglon_compra(QStringLiteral("S1"), 1, 90, QStringLiteral("E"))})),
                                 QStringLiteral("P001")};
        const ClaveCompra nota_recepcion{QStringLiteral("NR"), nr, QStringLiteral("P001")};
        QString division;
        try {
            agregar_destino_flete(flete2, nota_recepcion, 90);
        } catch (const ErrorBD& e) {
            division = e.mensaje();
        }
        QCOMPARE(division, QStringLiteral("División por cero"));
        d = destinos_flete(flete2);
        QCOMPARE(int(d.size()), 1);
        QCOMPARE(d[0].porc, 0.0);
        QVERIFY(ajustar_monto_flete(flete2, nota_recepcion, 90));
        QCOMPARE(destinos_flete(flete2)[0].monto, 90.0);
    }

    void distribution_checked_and_stored_whole() {
        try {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, "
                                  "aju_inf, depreciable) VALUES ('6.1', 'Gastos', -1, 0, 0, 0, 0, 0, 0), ('6.2', 'Fletes', -1, 0, 0, 0, 0, 0, 0)"));
        c.ejecutar(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion) VALUES (4, 'Planta')"));
        auto fila = [](const char* cuenta, const char* cc, double porc) {
            return FilaDistribucion{QString::fromLatin1(cuenta), QStringLiteral("Texto ") + QString::fromLatin1(cuenta),
                                    QString::fromUtf8(cc), porc};
        };
        QCOMPARE(total_distribucion({fila("6.1", "", 33.33), fila("6.2", "", 33.33), fila("6.1", "Planta", 33.33)}), 99.99);
        QCOMPARE(total_distribucion({fila("6.1", "", 33.33), fila("6.2", "", 33.33), fila("6.1", "Planta", 33.34)}), 100.0);
        QCOMPARE(total_distribucion({fila("6.1", "", 150), fila("", "", 7), fila("6.2", "", -50)}), 100.0);
        const ClaveCompra k{QStringLiteral("FC"), QStringLiteral("F-1"), QStringLiteral("P001")};
        // two rows of one account and cost centre are stored as one of 60 %
        guardar_distribucion(k, QStringLiteral("A1"), {fila("6.1", "Planta", 40), fila("6.2", "", 40), fila("6.1", "Planta", 20)});
        QCOMPARE(filas_compras("SELECT cta_cble, id_cc, porc, descripcion FROM art_cc WHERE numero = 'F-1' ORDER BY cta_cble"),
                 (QStringList{"6.1|4|60|Texto 6.1", "6.2|0|40|Texto 6.2"}));
        // another document of the article proposes that one
        const std::vector<FilaDistribucion> p = cargar_distribucion({QStringLiteral("FC"), QStringLiteral("F-2"), QStringLiteral("P001")},
                                                                    QStringLiteral("A1"));
        QCOMPARE(int(p.size()), 2);
        QCOMPARE(p[0].centro_costo + p[1].centro_costo, QStringLiteral("Planta"));
        // a failing row leaves the stored distribution as it was
        Conexion& cx = conexion();
        if (cx.es_sqlite())
            cx.ejecutar(QStringLiteral("CREATE TRIGGER tr_falla_cc BEFORE INSERT ON art_cc WHEN NEW.cta_cble = '6.2' "
                                       "BEGIN SELECT RAISE(ABORT, 'no'); END"));
        else
            cx.ejecutar(QStringLiteral("CREATE TRIGGER tr_falla_cc BEFORE INSERT ON art_cc FOR EACH ROW BEGIN IF "
                                       "NEW.cta_cble = '6.2' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF; END"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_distribucion(k, QStringLiteral("A1"), {fila("6.1", "", 50), fila("6.2", "", 50)}));
        cx.ejecutar(QStringLiteral("DROP TRIGGER tr_falla_cc"));
        QCOMPARE(filas_compras("SELECT cta_cble, porc FROM art_cc WHERE numero = 'F-1' ORDER BY cta_cble"), (QStringList{"6.1|60", "6.2|40"}));

        // the form refuses a total other than 100 and stores nothing
        traspaso().documento_tipo = k.tipo, traspaso().documento_numero = QStringLiteral("F-3"), traspaso().documento_proveedor = k.proveedor;
        traspaso().articulo_codigo = QStringLiteral("A1");
        traspaso().centro_costo_valor = 200;
        FrmDCC f;
        f.show();
        QCOMPARE(f.fpCC->rowCount(), 500);  // the proposal in the first rows
        QCOMPARE(f.fpCC->item(1, 0)->text().isEmpty(), false);
        QCOMPARE(f.fpCC->item(2, 0)->text(), QString());
        f.poner_fila(1, fila("6.2", "", 30));
        f.calcular_totales();
        QCOMPARE(f.txtporc->text(), QStringLiteral("90,00"));
        guion().esperar_mensaje(QStringLiteral("La suma de los porcentajes es distinto a 100% "));
        f.actualizar();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM art_cc WHERE numero = 'F-3'"), QStringList{"0"});
        f.poner_fila(1, fila("6.2", "", 40));
        f.actualizar();
        QCOMPARE(filas_compras("SELECT COUNT(*), SUM(porc) FROM art_cc WHERE numero = 'F-3'"), QStringList{"2|100"});
            } catch (const ErrorBD& e) { QFAIL(qPrintable(e.mensaje() + QLatin1Char(' ') + e.sql())); }
    }

    // The distribution grid opens with 500 rows. Enter on an account cell looks the account up:
    // an account typed brings its description and starts the row over; its exact code typed over
    // a described row keeps the row's text and percentage; a code left with Tab is not looked up.
    // Up onto a blank row takes the last row away, Insert adds one, Down after the last row's
    // percentage adds one when the row has an account.
    void distribution_grid_account_and_keys() {
        conexion().ejecutar(QStringLiteral(
            "INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, aju_inf, depreciable) "
            "VALUES ('6.1', 'Gastos', -1, 0, 0, 0, 0, 0, 0), ('6.2', 'Fletes', -1, 0, 0, 0, 0, 0, 0)"));
        traspaso().documento_tipo = QStringLiteral("FC"), traspaso().documento_numero = QStringLiteral("F-9");
        traspaso().documento_proveedor = QStringLiteral("P001");
        traspaso().articulo_codigo = QStringLiteral("A1");
        traspaso().centro_costo_valor = 200;
        FrmDCC f;
        f.show();
        QTableWidget* g = f.fpCC;
        QCOMPARE(g->rowCount(), 500);
        const auto cuenta = [g](int fila, const QString& texto, Qt::Key tecla) { teclear_en_celda(g, fila, 0, texto, tecla); };
        cuenta(0, QStringLiteral("6.1"), Qt::Key_Return);
        QTRY_COMPARE(g->item(0, 1)->text(), QStringLiteral("Gastos"));
        QCOMPARE(g->item(0, 3)->text(), QString());
        QTRY_COMPARE(g->currentColumn(), 1);
        g->item(0, 3)->setText(QStringLiteral("50"));
        QCOMPARE(f.txtporc->text(), QStringLiteral("50,00"));
        QCOMPARE(g->item(0, 4)->text(), QStringLiteral("100.00"));
        // the exact code of another account: the row keeps its text and percentage
        cuenta(0, QStringLiteral("6.2"), Qt::Key_Return);
        QTest::qWait(0);
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("6.2"));
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("Gastos"));
        QCOMPARE(g->item(0, 3)->text(), QStringLiteral("50"));
        // the account found by its description: the row starts over
        cuenta(0, QStringLiteral("Fletes"), Qt::Key_Return);
        QTRY_COMPARE(g->item(0, 1)->text(), QStringLiteral("Fletes"));
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("6.2"));
        QCOMPARE(g->item(0, 3)->text(), QString());
        QCOMPARE(f.txtporc->text(), QStringLiteral(",00"));
        // left with Tab: no lookup
        cuenta(1, QStringLiteral("Gastos"), Qt::Key_Tab);
        QTest::qWait(0);
        QCOMPARE(g->item(1, 0)->text(), QStringLiteral("Gastos"));
        QCOMPARE(g->item(1, 1)->text(), QString());
        g->item(1, 0)->setText(QString());

        g->setFocus();
        g->setCurrentCell(3, 0);
        QTest::keyClick(g, Qt::Key_Up);  // onto the blank row 2
        QCOMPARE(g->rowCount(), 499);
        g->setCurrentCell(1, 0);
        QTest::keyClick(g, Qt::Key_Up);  // onto the account's row
        QCOMPARE(g->rowCount(), 499);
        QTest::keyClick(g, Qt::Key_Insert);
        QCOMPARE(g->rowCount(), 500);
        QCOMPARE(g->item(0, 0)->text(), QString());  // the blank row inserted at the active row
        QCOMPARE(g->item(1, 0)->text(), QStringLiteral("6.2"));
        g->item(499, 0)->setText(QStringLiteral("6.1"));
        g->setCurrentCell(499, 3);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->rowCount(), 501);
    }

    // The assignment form on a stored purchase: each line with its cost centre and works lists;
    // F1 hands the line's article and amount to the real distribution form; "Aceptar" asks and
    // stores every line's choice (no choice: no cost centre).
    void line_assignment_form() {
        centros_enlazados();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO obras (obr_des, obr_obs) VALUES ('Galpón', '')"));
        const int obra = int(c.ultimo_id());
        guardada(compra(QStringLiteral("FC"), QStringLiteral("F-8"),
                        {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A")), renglon_compra(QStringLiteral("B1"), 2.5, 8.33, QStringLiteral("B"))}));
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("FC"), t.documento_numero = QStringLiteral("F-8"), t.documento_proveedor = QStringLiteral("P001");
        FrmAsigCCC f;
        f.show();
        QTableWidget* g = f.fpCC;
        QCOMPARE(g->rowCount(), 2);
        auto* centro = qobject_cast<QComboBox*>(g->cellWidget(0, 2));
        auto* obras = qobject_cast<QComboBox*>(g->cellWidget(0, 3));
        QVERIFY(centro && obras);
        QVERIFY(centro->findText(QStringLiteral("Planta")) > 0 && centro->findText(QStringLiteral("Suelto")) < 0);
        centro->setCurrentText(QStringLiteral("Planta"));
        obras->setCurrentText(QStringLiteral("Galpón"));
        QString visto;
        double valor = 0;
        guion().responder_modal(
            [&visto, &valor](QDialog& d) {
                valor = traspaso().centro_costo_valor;
                d.show();
                visto = d.findChild<QLabel*>(QStringLiteral("lblArt"))->text();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmDCC"));
        g->setFocus();
        g->setCurrentCell(1, 0);
        QTest::keyClick(g, Qt::Key_F1);
        guion().verificar();
        QCOMPARE(valor, 2.5 * 8.33);  // the line's amount as it is (20,825), not rounded to cents
        QCOMPARE(visto, QStringLiteral("B1 Artículo B1  Total 20,83"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Confirma realizar los cambios"));
        f.cmdAceptar->click();
        QCOMPARE(filas_compras("SELECT c.descripcion, r.id_obr FROM rencompra r LEFT JOIN centro_costo c ON c.cc_id = r.id_cc "
                               "WHERE r.numero = 'F-8' ORDER BY r.id_renglon"),
                 (QStringList{QStringLiteral("Planta|%1").arg(obra), QStringLiteral("|0")}));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM rencompra WHERE numero = 'F-8' AND id_cc IS NULL"), QStringList{"1"});
    }

    void line_cost_centres_by_line_id() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion) VALUES (4, 'Planta')"));
        c.ejecutar(QStringLiteral("INSERT INTO obras (obr_des, obr_obs) VALUES ('Galpón', '')"));
        const int obra = int(c.ultimo_id());
        DocumentoCompra d = compra(QStringLiteral("FC"), QStringLiteral("F-7"),
                                   {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A")),
                                    renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"))});
        guardada(d);
        const ClaveCompra k{QStringLiteral("FC"), QStringLiteral("F-7"), QStringLiteral("P001")};
        std::vector<AsignacionRenglon> r = renglones_asignacion(k);
        QCOMPARE(int(r.size()), 2);
        QCOMPARE(r[1].monto, 20.0);
        // two lines of one article keep their own assignment
        r[0].centro_costo = QStringLiteral("Planta");
        r[0].obra = QStringLiteral("Galpón");
        r[1].centro_costo = QStringLiteral("No existe");
        guardar_asignacion_renglones(k, r);
        QCOMPARE(filas_compras("SELECT id_cc, id_obr FROM rencompra WHERE numero = 'F-7' ORDER BY id_renglon"),
                 (QStringList{QStringLiteral("4|%1").arg(obra), "0|0"}));
        r[0].centro_costo.clear();
        guardar_asignacion_renglones(k, r);
        QCOMPARE(filas_compras("SELECT id_cc IS NULL FROM rencompra WHERE numero = 'F-7' ORDER BY id_renglon"), (QStringList{"1", "0"}));
    }

    // "Generar NC", opened from the receiving-note browser's link, lists the supplier's documents
    // of non-fiscal series that move no stock whose associated document has no stock movement
    // (an annulled one counts as one), with their quantities; "Generar" does nothing and nothing
    // is written.
    void supplier_documents_without_stock() {
        Conexion& c = conexion();
        guardada(compra(QStringLiteral("OC"), QStringLiteral("7"),
                        {renglon_compra(QStringLiteral("A1"), 5, 10, QStringLiteral("A"), almacen2_),
                         renglon_compra(QStringLiteral("B1"), 2.5, 8, QStringLiteral("B"))}));
        guardada(compra(QStringLiteral("OC"), QStringLiteral("8"), {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"))}));
        guardada(compra(QStringLiteral("OC"), QStringLiteral("9"), {renglon_compra(QStringLiteral("A1"), 3, 10, QStringLiteral("A"))}));
        // order 8 is associated with a posted note, order 9 with one whose movement was annulled
        const QString n8 = guardar_nota(nota({linea(QStringLiteral("A1"), 1, d_.almacen)}));
        const QString n9 = guardar_nota(nota({linea(QStringLiteral("A1"), 3, d_.almacen)}));
        for (const QString& n : {n8, n9})
            QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), n, QStringLiteral("P001"), false, kDiaCompra, false, true));
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_nro_fc = ?"), {n9});
        c.ejecutar(QStringLiteral("UPDATE enccompra SET tipo_doca = 'NR', numeroa = ? WHERE tipo_doc = 'OC' AND numero = '8'"), {n8});
        c.ejecutar(QStringLiteral("UPDATE enccompra SET tipo_doca = 'NR', numeroa = ? WHERE tipo_doc = 'OC' AND numero = '9'"), {n9});
        const QStringList antes = filas_compras("SELECT tipo_doc, numero, status, tipo_doca, numeroa FROM enccompra ORDER BY tipo_doc, numero");
        FrmListaNotas l(FrmListaNotas::Modo::GenerarNota);
        l.show();
        QStringList listados;
        QString nombre, marco;
        bool en_ver = false;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& g = static_cast<FrmGenNR&>(d);
                d.show();
                marco = g.Frame1->title();
                g.txtcodprov->setFocus();
                g.txtcodprov->setText(QStringLiteral("P001"));
                salir_de(g.txtcodprov);
                nombre = g.txtNomcli->text();
                en_ver = g.focusWidget() == g.cmdVer;
                g.cmdVer->click();
                for (int i = 0; i < g.ListaFactura->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* it = g.ListaFactura->topLevelItem(i);
                    listados << it->text(0) + QLatin1Char(' ') + it->text(1) + QLatin1Char(' ') + it->text(3);
                }
                g.ListaFactura->setCurrentItem(g.ListaFactura->topLevelItem(0));
                g.cmdGenerar->click();  // no action: no box, nothing written
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmGenNR"));
        emit l.Label2->linkActivated(QStringLiteral("#"));
        guion().verificar();
        QCOMPARE(marco, QStringLiteral("Seleccione"));
        QCOMPARE(nombre, QStringLiteral("Suministros Andinos C.A."));
        QVERIFY(en_ver);
        QCOMPARE(listados, QStringList{"OC 7 7,5"});  // the quantities' sum in the regional form
        QCOMPARE(filas_compras("SELECT tipo_doc, numero, status, tipo_doca, numeroa FROM enccompra ORDER BY tipo_doc, numero"), antes);
    }

    // "Procesar" of the list: the chosen warehouse goes to the stock-article lines without one
    // (not to the service line), the note is posted once, said done and shown "OK". A stock line
    // without a location takes none of the warehouse's: the note is refused, naming article and
    // warehouse, and nothing of it is posted.
    void list_process_posts_listed_notes() {
        const QString n = guardar_nota(nota({linea(QStringLiteral("A1"), 5, d_.almacen), linea(QStringLiteral("S1"), 1, d_.almacen)}));
        // lines without warehouse nor location
        conexion().ejecutar(QStringLiteral("UPDATE rencompra SET id_cod_alm = NULL, id_ubicacion = NULL WHERE numero = ?"), {n});
        FrmListaNotas l(FrmListaNotas::Modo::GenerarNota);
        l.show();
        l.DTPDesde->setDate(kDiaCompra);
        l.DTPHasta->setDate(kDiaCompra);
        l.VerReporte();
        QCOMPARE(l.fpLista->item(1, 11)->text(), QStringLiteral("No Registrado"));
        guion().esperar_mensaje(QStringLiteral("Debe Seleccionar un almacén para poder continuar"));
        l.cmdProcesar->click();
        l.cmbAlmacen->setCurrentIndex(l.cmbAlmacen->findData(almacen2_));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("Tomando como almacén principal Depósito?"))
            .esperar_mensaje(QStringLiteral("NR %1: El artículo A1 no tiene ubicación en el almacén Depósito; no se puede inventariar").arg(n))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        l.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_fc = ?", {n}), QStringList{"0"});
        // the stock line in a location of that warehouse (a location is looked up by its name in it)
        conexion().ejecutar(QStringLiteral("UPDATE rencompra SET id_ubicacion = ? WHERE numero = ? AND codart = 'A1'"), {ubicacion2_, n});
        guion().responder_pregunta(Respuesta::Si).esperar_mensaje(QStringLiteral("Proceso Completado"));
        l.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT codart, id_cod_alm FROM rencompra WHERE numero = ? ORDER BY codart", {n}),
                 (QStringList{QStringLiteral("A1|%1").arg(almacen2_), QStringLiteral("S1|")}));
        QCOMPARE(filas_compras("SELECT e.mi_cod_alm, d.mid_cod_art, d.mid_cantidad FROM enc_mov_inv e INNER JOIN det_mov_inv d "
                               "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm WHERE e.mi_nro_fc = ?", {n}),
                 QStringList{QStringLiteral("%1|A1|5").arg(almacen2_)});
        QCOMPARE(l.fpLista->item(1, 11)->text(), QStringLiteral("OK"));
        // a second run posts nothing twice
        guion().responder_pregunta(Respuesta::Si).esperar_mensaje(QStringLiteral("Proceso Completado"));
        l.cmdProcesar->click();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_fc = ?", {n}), QStringList{"1"});
    }

    // "Procesar" and "Re-Calcular" of the notes list enter each stock line as it is stored: its
    // quantity at its price, whatever the document's freight or the line's unit, and as an entry
    // in a credit-note series too. The daily purchases' batch keeps the landed cost in the
    // article's unit.
    void list_posts_lines_as_stored() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral(
            "INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, td_cc_iva_v, "
            "td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) VALUES "
            "('NP', 'Entrega', '', 0, 0, 0, -1, '', '', 0, 0, 0, 0, 0, 0), ('DV', 'Devolución', '', 0, 0, 0, -1, '', '', -1, 0, 0, 0, 0, 0)"));
        c.ejecutar(QStringLiteral("INSERT INTO conversion (cod_art, cod_uni, cod_adi, monto, operacion) VALUES ('A1', 1, 2, 12, 'Multiplica')"));
        const auto entrega = [&](const QString& numero) {
            RenglonCompra r = renglon_compra(QStringLiteral("A1"), 2, 30, QStringLiteral("A"), d_.almacen);
            r.cod_uni = 1, r.cod_aux = 2, r.cant_alm = 24;  // 2 boxes of 12
            DocumentoCompra d = compra(QStringLiteral("NP"), numero, {r});
            d.e.fletes = 60;
            QCOMPARE(guardada(d), numero);
        };
        entrega(QStringLiteral("P-1"));
        entrega(QStringLiteral("P-2"));
        guardada(compra(QStringLiteral("DV"), QStringLiteral("D-1"), {renglon_compra(QStringLiteral("B1"), 3, 8, QStringLiteral("B"), d_.almacen)}));
        c.ejecutar(QStringLiteral("UPDATE rencompra SET id_ubicacion = ?"), {d_.ubicacion});
        const QString movimientos = QStringLiteral(
            "SELECT e.mi_nro_fc, e.mi_tipo_mov, d.mid_tipo_mov, d.mid_cod_art, d.mid_cantidad, d.mid_precio FROM enc_mov_inv e "
            "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm WHERE e.mi_status <> 'ANULADO' "
            "ORDER BY e.mi_nro_fc");
        // P-2 through the daily purchases' batch: (30 + 60 of freight / 2) a box, 12 units a box
        FiltrosComprasDiarias f;
        f.desde = f.hasta = kDiaCompra;
        std::vector<FilaCompraDiaria> p2;
        for (const FilaCompraDiaria& x : consultar_compras_diarias(f))
            if (x.numero == QLatin1String("P-2")) p2.push_back(x);
        QCOMPARE(procesar_compras_lista(p2, d_.almacen, std::nullopt), 1);
        QCOMPARE(filas_compras(movimientos), QStringList{"P-2|1|1|A1|24|5"});

        FrmListaNotas l(FrmListaNotas::Modo::GenerarNota);
        l.show();
        l.DTPDesde->setDate(kDiaCompra);
        l.DTPHasta->setDate(kDiaCompra);
        l.VerReporte();
        l.cmbAlmacen->setCurrentIndex(l.cmbAlmacen->findData(d_.almacen));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Tomando como almacén principal")).esperar_mensaje(QStringLiteral("Proceso Completado"));
        l.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(filas_compras(movimientos), (QStringList{"D-1|1|1|B1|3|8", "P-1|1|1|A1|2|30", "P-2|1|1|A1|24|5"}));
        // D-1 made unbalanced, and P-2 (24 units for its 2 boxes) reads so in this list: both
        // posted again as stored
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 1 WHERE mid_cod_art = 'B1'"));
        l.VerReporte();
        QCOMPARE(l.fpLista->item(3, 11)->text(), QStringLiteral("Verificar -22"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Recalcula los movimientos descuadrados"));
        l.cmdRecalcular->click();
        guion().verificar();
        QCOMPARE(filas_compras(movimientos), (QStringList{"D-1|1|1|B1|3|8", "P-1|1|1|A1|2|30", "P-2|1|1|A1|2|30"}));
        QCOMPARE(filas_compras(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_status = 'ANULADO'")), QStringList{"2"});
    }

    // "Procesar" gives the chosen warehouse to the stock lines that have none, a line stored with
    // warehouse 0 among them (the stock engine takes 0 for none), and posts both notes.
    void process_fills_lines_without_warehouse() {
        const QString n = guardar_nota(nota({linea(QStringLiteral("A1"), 5, d_.almacen)}));
        const QString cero = guardar_nota(nota({linea(QStringLiteral("B1"), 1, d_.almacen)}));
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE rencompra SET id_cod_alm = NULL, id_ubicacion = ? WHERE numero = ?"), {ubicacion2_, n});
        c.ejecutar(QStringLiteral("UPDATE rencompra SET id_cod_alm = 0, id_ubicacion = ? WHERE numero = ?"), {ubicacion2_, cero});
        FrmListaNotas l(FrmListaNotas::Modo::GenerarNota);
        l.show();
        l.DTPDesde->setDate(kDiaCompra);
        l.DTPHasta->setDate(kDiaCompra);
        l.VerReporte();
        l.cmbAlmacen->setCurrentIndex(l.cmbAlmacen->findData(almacen2_));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Tomando como almacén principal Depósito?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        l.cmdProcesar->click();
        QCOMPARE(filas_compras("SELECT codart, id_cod_alm FROM rencompra ORDER BY codart"),
                 (QStringList{QStringLiteral("A1|%1").arg(almacen2_), QStringLiteral("B1|%1").arg(almacen2_)}));
        QCOMPARE(filas_compras("SELECT mi_nro_fc FROM enc_mov_inv ORDER BY mi_nro_fc"), (QStringList{n, cero}));
        // the list's summary sheet: its column headings on silver, not bold
        const Hoja& h = l.fpReporte->hoja();
        QCOMPARE(h.texto(6, 6), QStringLiteral("Cantidad"));
        for (int col = 1; col <= 6; ++col) {
            QCOMPARE(h.estilo(col, 6).color_fondo, QColor(192, 192, 192));
            QVERIFY(!h.estilo(col, 6).negrita);
        }
    }

    // The browser's supplier box passes a failing lookup over without a message: Enter goes on
    // to the search dialog and leaves the box empty.
    void browser_supplier_box_failure_is_quiet() {
        FrmListaNotas l(FrmListaNotas::Modo::GenerarNota);
        l.show();
        conexion().ejecutar(conexion().es_sqlite() ? QStringLiteral("ALTER TABLE proveedor RENAME TO proveedor_fuera")
                                                   : QStringLiteral("RENAME TABLE proveedor TO proveedor_fuera"));
        l.txtcodprov->setFocus();
        l.txtcodprov->setText(QStringLiteral("Andinos"));
        guion().esperar_mensaje(QStringLiteral("no está disponible"));  // the search dialog, not built into this test
        QTest::keyClick(l.txtcodprov, Qt::Key_Return);
        QCOMPARE(l.txtcodprov->text(), QString());
        conexion().ejecutar(conexion().es_sqlite() ? QStringLiteral("ALTER TABLE proveedor_fuera RENAME TO proveedor")
                                                   : QStringLiteral("RENAME TABLE proveedor_fuera TO proveedor"));
    }

    void note_form_and_list_wiring() {
        FrmNR f;
        f.show();
        f.cmbtipodoc->setCurrentIndex(f.cmbtipodoc->findText(QStringLiteral("NR"), Qt::MatchStartsWith));
        QCOMPARE(f.txtNrofact->text(), QString::fromLatin1(kNumeroNuevoNota));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("PENDIENTE"));
        f.txtcodprov->setText(QStringLiteral("P001"));
        salir_de(f.txtcodprov);
        QCOMPARE(f.txtcodcli->text(), QStringLiteral("301234567"));
        QVERIFY(f.poner_articulo(0, QStringLiteral("A1")));
        f.fpDetalles->item(0, 3)->setText(QStringLiteral("4"));
        const int fila = f.agregar_renglon();
        QVERIFY(f.poner_articulo(fila, QStringLiteral("B1")));
        f.poner_almacen(fila, QStringLiteral("Depósito"));
        f.fpDetalles->item(fila, 3)->setText(QStringLiteral("2"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("6,00"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma descargar a Inventario el Documento NR 1?"));
        guion().esperar_mensaje(QStringLiteral("no está disponible"));  // the warehouse-order printout
        guion().esperar_mensaje(QStringLiteral("proceso completado el documento 1 ha sido registrado"));
        f.guardar_nota();
        QCOMPARE(f.txtNrofact->text(), QString());
        QCOMPARE(filas_compras("SELECT mi_cod_alm FROM enc_mov_inv WHERE mi_nro_fc = '1' ORDER BY mi_cod_alm"),
                 (QStringList{QString::number(d_.almacen), QString::number(almacen2_)}));

        FrmListaNotas l(FrmListaNotas::Modo::GenerarNota);
        l.show();
        l.DTPDesde->setDate(kDiaCompra);
        l.DTPHasta->setDate(kDiaCompra);
        l.VerReporte();
        QCOMPARE(l.fpLista->rowCount(), 2);
        QCOMPARE(l.fpLista->item(1, 2)->text(), QStringLiteral("1"));
        QCOMPARE(l.fpLista->item(1, 11)->text(), QStringLiteral("OK"));
        // the stored note opens in the entry form
        bool visto = false;
        guion().responder_modal(
            [&visto](QDialog& d) {
                d.show();
                auto& nr = static_cast<FrmNR&>(d);
                visto = nr.lblStatus->text() == QLatin1String("INVENTARIADO") && nr.fpDetalles->rowCount() == 2 &&
                        nr.txtNrofact->text() == QLatin1String("1");
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmNR"));
        l.abrir_fila(1);
        QVERIFY(visto);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un proveedor para continuar"));
        l.facturar();
    }

    // A typed number is the note's key as typed, blanks included: it is stored, posted and its
    // movement found for the printout under it.
    void typed_number_kept_as_typed() {
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_automatico = 0 WHERE td_tipo = 'NR'"));
        FrmNR f;
        f.show();
        f.cmbtipodoc->setCurrentIndex(f.cmbtipodoc->findText(QStringLiteral("NR"), Qt::MatchStartsWith));
        f.txtNrofact->setText(QStringLiteral(" 0123 "));
        f.txtcodprov->setText(QStringLiteral("P001"));
        salir_de(f.txtcodprov);
        QVERIFY(f.poner_articulo(0, QStringLiteral("A1")));
        f.fpDetalles->item(0, 3)->setText(QStringLiteral("4"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma descargar a Inventario el Documento NR  0123 ?"));
        guion().esperar_mensaje(QStringLiteral("no está disponible"));  // the warehouse-order printout
        guion().esperar_mensaje(QStringLiteral("proceso completado el documento  0123  ha sido registrado"));
        f.guardar_nota();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT numero, numcontrol, numeroa FROM enccompra"), QStringList{" 0123 | 0123 | 0123 "});
        QCOMPARE(filas_compras("SELECT mi_id, mi_nro_fc FROM enc_mov_inv"),
                 QStringList{QString::number(traspaso().movimiento_inventario_id) + QStringLiteral("| 0123 ")});
    }

    // The receiving-note browser: a note not yet posted is still to receive by all its lines; a
    // click on a heading sorts the documents by that column, a second one reverses them, the
    // "(Nuevo)" row stays first and each document keeps its tick.
    void browser_sorts_and_counts_unposted_notes() {
        guardar_nota(nota({linea(QStringLiteral("A1"), 5, d_.almacen)}));
        const QString n2 = guardar_nota(nota({linea(QStringLiteral("B1"), 2, d_.almacen)}));
        QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), n2, QStringLiteral("P001"), false, kDiaCompra, false, true));
        FrmListaNotas l(FrmListaNotas::Modo::GenerarNota);
        l.resize(1600, 700);  // every heading in view
        l.show();
        l.DTPDesde->setDate(kDiaCompra);
        l.DTPHasta->setDate(kDiaCompra);
        QTest::keyClick(&l, Qt::Key_F5);
        QTableWidget* g = l.fpLista;
        QCOMPARE(l.focusWidget(), g);  // the list takes the focus when it is read
        QVERIFY(g->isColumnHidden(8));   // this list shows no due date
        const auto* cabecera = l.findChild<QLabel*>(QStringLiteral("lblDinamic"));
        QVERIFY(cabecera && cabecera->text().contains(empresa().empresa_razon_social.trimmed()));
        const auto columna = [g](int c) {
            QStringList r;
            for (int f = 0; f < g->rowCount(); ++f) r << (g->item(f, c) ? g->item(f, c)->text() : QString());
            return r;
        };
        QCOMPARE(columna(2), (QStringList{QString(), QStringLiteral("1"), QStringLiteral("2")}));
        // the quantity still to receive: a number cell with two decimals, whatever the company's mask
        QCOMPARE(g->item(1, 9)->text(), QStringLiteral("5,00"));
        QCOMPARE(g->item(1, 9)->data(Qt::EditRole), QVariant(5.0));
        QCOMPARE(g->item(2, 9)->text(), QStringLiteral("0,00"));
        QCOMPARE(g->item(2, 9)->data(Qt::EditRole), QVariant(0.0));
        QCOMPARE(g->item(1, 11)->text(), QStringLiteral("No Registrado"));
        QCOMPARE(g->item(2, 11)->text(), QStringLiteral("OK"));
        g->item(2, 0)->setCheckState(Qt::Checked);

        QHeaderView* h = g->horizontalHeader();
        const auto clic = [h](int c) {
            QVERIFY(h->sectionViewportPosition(c) + 4 < h->viewport()->width());
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 4, 4));
        };
        clic(2);
        QCOMPARE(columna(2), (QStringList{QString(), QStringLiteral("1"), QStringLiteral("2")}));
        clic(2);
        QCOMPARE(columna(2), (QStringList{QString(), QStringLiteral("2"), QStringLiteral("1")}));
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(g->item(1, 0)->checkState(), Qt::Checked);
        QCOMPARE(g->item(2, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(int(l.marcadas().size()), 1);
        QCOMPARE(l.marcadas()[0].numero, n2);
        // by the quantity still to receive, as a number
        clic(9);
        QCOMPARE(columna(2), (QStringList{QString(), QStringLiteral("2"), QStringLiteral("1")}));
        clic(9);
        QCOMPARE(columna(2), (QStringList{QString(), QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(g->item(1, 11)->text(), QStringLiteral("No Registrado"));
        // the tick box is no sort key; the row opened is the one shown
        clic(0);
        QCOMPARE(columna(2), (QStringList{QString(), QStringLiteral("1"), QStringLiteral("2")}));
        bool visto = false;
        guion().responder_modal(
            [&visto](QDialog& d) {
                d.show();
                visto = static_cast<FrmNR&>(d).txtNrofact->text() == QLatin1String("1");
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmNR"));
        l.abrir_fila(1);
        QVERIFY(visto);
    }

    // "Re-Calcular" of the purchases menu's receiving-note list annuls each movement of an
    // unbalanced note in its own direction (an exit movement's lines are zeroed too) and posts
    // the note again.
    void notes_list_recalculates_by_the_movement_direction() {
        Conexion& c = conexion();
        const QString n = guardar_nota(nota({linea(QStringLiteral("A1"), 5, d_.almacen)}));
        QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), n, QStringLiteral("P001"), false, kDiaCompra, false, true));
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_tipo_mov = -1"));
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_tipo_mov = -1, mid_cantidad = 7"));
        const QString viejo = filas_compras("SELECT mi_id FROM enc_mov_inv").value(0);
        auto* l = qobject_cast<FrmListaNotas*>(formulario(QStringLiteral("FrmNotasRecepcion")));
        QVERIFY(l);
        l->show();
        l->DTPDesde->setDate(kDiaCompra);
        l->DTPHasta->setDate(kDiaCompra);
        QTest::keyClick(l, Qt::Key_F5);
        QCOMPARE(l->fpLista->item(1, 11)->text(), QStringLiteral("Verificar -2"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Este proceso Recalcula los movimientos descuadrados,¿desea continuar?"));
        l->cmdRecalcular->click();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT e.mi_status, e.mi_tipo_mov, d.mid_cantidad FROM enc_mov_inv e INNER JOIN det_mov_inv d "
                               "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm WHERE e.mi_id = ?",
                               {viejo}),
                 QStringList{QStringLiteral("ANULADO|-1|0")});
        QCOMPARE(filas_compras("SELECT e.mi_tipo_mov, d.mid_cantidad FROM enc_mov_inv e INNER JOIN det_mov_inv d "
                               "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm WHERE e.mi_status <> 'ANULADO'"),
                 QStringList{QStringLiteral("1|5")});
        QCOMPARE(l->fpLista->item(1, 11)->text(), QStringLiteral("OK"));
        l->close();
    }

    // The lists of the purchases menu, each opened by its registered name: their own caption,
    // tooltip and columns (payment condition, due date, total), the stock state with its sign,
    // the tick box (a series that takes payments loses it only among the orders), the tint and
    // border of stock-moving or unregistered rows only, the printout's widths, "Facturar"
    // without a supplier leaving the family handed over as it was, and a double click that opens
    // the document in the real purchase form.
    void lists_of_the_purchases_menu() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral(
            "INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, td_cc_iva_v, "
            "td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) VALUES "
            "('NP', 'Entrega pagada', '', 0, 0, 0, -1, '', '', 0, 0, 0, 0, -1, 0), ('OP', 'Orden pagada', '', 0, 0, 0, 0, '', '', 0, 0, 0, 0, -1, 0)"));
        // NR 1 registered with 2 units more than its lines; NR 2 not registered
        const QString n1 = guardar_nota(nota({linea(QStringLiteral("A1"), 5, d_.almacen)}));
        QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), n1, QStringLiteral("P001"), false, kDiaCompra, false, true));
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 7"));
        guardar_nota(nota({linea(QStringLiteral("B1"), 2, d_.almacen)}));
        guardada(compra(QStringLiteral("NP"), QStringLiteral("P-1"), {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)}));
        guardada(compra(QStringLiteral("OC"), QStringLiteral("7"), {renglon_compra(QStringLiteral("A1"), 3, 12, QStringLiteral("A"), d_.almacen)}));
        guardada(compra(QStringLiteral("OC"), QStringLiteral("8"), {renglon_compra(QStringLiteral("B1"), 2, 1000, QStringLiteral("A"), d_.almacen)}));
        QVERIFY(registrar_inventario_documento(QStringLiteral("OC"), QStringLiteral("8"), QStringLiteral("P001"), false, kDiaCompra, false, true));
        guardada(compra(QStringLiteral("OP"), QStringLiteral("O-1"), {renglon_compra(QStringLiteral("A1"), 1, 5, QStringLiteral("A"), d_.almacen)}));

        struct Fila {
            const char* serie;
            const char* numero;
            const char* condicion;
            const char* total;
            const char* inventario;
            bool marcable, tenida, roja;
        };
        const QString vence = kDiaCompra.addDays(30).toString(QStringLiteral("dd/MM/yyyy"));
        const struct {
            const char* nombre;
            const char* titulo;
            std::vector<Fila> filas;
        } listas[] = {
            {"FrmNotasRecepcion", "Notas de Recepción",
             {{"NP", "P-1", "CREDITO", "11,60", "No Registrado", true, true, true},
              {"NR", "1", "CONTADO", "0,00", "Verificar -2", true, true, false},
              {"NR", "2", "CONTADO", "0,00", "No Registrado", true, true, true}}},
            {"FrmOrdenesCompras", "Ordenes de Compras",
             {{"OC", "7", "CREDITO", "41,76", "No Registrado", true, true, true},
              {"OC", "8", "CREDITO", "2.320,00", "OK", true, false, false},
              {"OP", "O-1", "CREDITO", "5,80", "No Registrado", false, true, true}}},
        };
        for (const auto& lista : listas) {
            auto* l = qobject_cast<FrmListaNotas*>(formulario(QString::fromLatin1(lista.nombre)));
            QVERIFY(l);
            l->show();
            QCOMPARE(l->windowTitle(), QString::fromUtf8(lista.titulo));
            QCOMPARE(l->fpLista->toolTip(), QStringLiteral("Doble clic para ver la información o agregar una nueva compra"));
            QCOMPARE(l->fpLista->horizontalHeaderItem(6)->text(), QStringLiteral("Condición"));
            QCOMPARE(l->fpLista->horizontalHeaderItem(9)->text(), QStringLiteral("Total"));
            QVERIFY(!l->fpLista->isColumnHidden(8));
            QVERIFY(l->fpLista->isColumnHidden(7) && l->fpLista->isColumnHidden(10) && l->fpLista->isColumnHidden(12));
            QVERIFY(l->pLogo);
            QCOMPARE(l->fpLista->rowCount(), 1);  // "(Nuevo)" until F5
            l->DTPDesde->setDate(kDiaCompra);
            l->DTPHasta->setDate(kDiaCompra);
            QTest::keyClick(l, Qt::Key_F5);
            QCOMPARE(l->fpLista->rowCount(), int(lista.filas.size()) + 1);
            for (int i = 0; i < int(lista.filas.size()); ++i) {
                const Fila& e = lista.filas[size_t(i)];
                const int r = i + 1;
                const QString que = QString::fromLatin1(lista.nombre) + QLatin1Char(' ') + QString::fromLatin1(e.numero);
                QCOMPARE(l->fpLista->item(r, 1)->text(), QString::fromLatin1(e.serie));
                QCOMPARE(l->fpLista->item(r, 2)->text(), QString::fromLatin1(e.numero));
                QCOMPARE(l->fpLista->item(r, 6)->text(), QString::fromLatin1(e.condicion));
                QCOMPARE(l->fpLista->item(r, 8)->text(), e.condicion[1] == 'R' ? vence : kDiaCompra.toString(QStringLiteral("dd/MM/yyyy")));
                QCOMPARE(l->fpLista->item(r, 9)->text(), QString::fromLatin1(e.total));
                // the total and the due date are the cells' values
                QCOMPARE(l->fpLista->item(r, 9)->data(Qt::EditRole), QVariant(a_numero(QString::fromLatin1(e.total))));
                QCOMPARE(l->fpLista->item(r, 8)->data(Qt::EditRole).toDate(), e.condicion[1] == 'R' ? kDiaCompra.addDays(30) : kDiaCompra);
                QVERIFY2(l->fpLista->item(r, 9)->textAlignment() & Qt::AlignRight, qPrintable(que));
                QCOMPARE(l->fpLista->item(r, 11)->text(), QString::fromLatin1(e.inventario));
                QVERIFY2(bool(l->fpLista->item(r, 0)->flags() & Qt::ItemIsUserCheckable) == e.marcable, qPrintable(que));
                for (int col : {0, 4, 11}) {
                    const QTableWidgetItem* it = l->fpLista->item(r, col);
                    QVERIFY2((it->background().color() == QColor(221, 249, 245)) == e.tenida, qPrintable(que));
                    QVERIFY2(it->data(kRolBordeInferior).isValid() == e.tenida, qPrintable(que));
                }
                QVERIFY2((l->fpLista->item(r, 4)->foreground().color() == QColor(255, 0, 0)) == e.roja, qPrintable(que));
            }
            QCOMPARE(l->reporte().texto(6, 6), QStringLiteral("Total"));
            QCOMPARE(l->reporte().ancho_columna(3), 40.6);
            QCOMPARE(l->reporte().ancho_columna(6), 8.83);
            QCOMPARE(l->reporte().texto(1, 6), QStringLiteral("Factura"));
            QCOMPARE(l->reporte().estilo(1, 6).color_fondo, QColor(192, 192, 192));
            QVERIFY(l->reporte().estilo(6, 6).abajo.estilo != EstiloBorde::Ninguno);

            // "Facturar" without a supplier: the warning, and the family handed over stays
            traspaso().documento_mov = QStringLiteral("PS");
            guion().esperar_mensaje(QStringLiteral("Debe seleccionar un proveedor para continuar"));
            l->cmdFacturar->click();
            guion().verificar();
            QCOMPARE(traspaso().documento_mov, QStringLiteral("PS"));

            // the second row opens in the purchase form, in the list's family
            QString abierto;
            QTimer::singleShot(0, [&abierto] {
                auto* f = qobject_cast<FrmCompras*>(formulario_si_cargado(QStringLiteral("FrmCompras")));
                if (!f) return;
                abierto = f->cmbtipodoc->currentText().left(2).trimmed() + QLatin1Char(' ') + f->txtNrofact->text() +
                          QLatin1Char(' ') + f->txtcodprov->text();
                f->close();
            });
            emit l->fpLista->cellDoubleClicked(2, 3);
            QCOMPARE(abierto, QString::fromLatin1(lista.filas[1].serie) + QLatin1Char(' ') + QString::fromLatin1(lista.filas[1].numero) +
                                  QStringLiteral(" P001"));
            QCOMPARE(traspaso().documento_mov, QString::fromLatin1(lista.nombre[3] == 'N' ? "NE" : "PS"));
            l->close();
        }
    }

    // The receiving note's lines: a row cannot be left without a code, a key released on a row
    // without a code empties its description, Enter in an editor moves on to the next cell
    // (a new row after the last row's quantity), Up takes the blank row away, Delete asks, and
    // "Cancelar" clears the form for a new note.
    void note_grid_keys_and_cancel() {
        FrmNR f;
        f.show();
        QTableWidget* g = f.fpDetalles;
        for (int i = 0; i < 5; ++i) QVERIFY(!f.Toolbar1->actions().at(i)->icon().isNull());
        QVERIFY(g->columnWidth(1) > g->columnWidth(0));

        g->setFocus();
        g->setCurrentCell(0, 0);
        g->setCurrentCell(0, 1);
        QTRY_COMPARE(g->currentColumn(), 0);  // back to the empty code
        g->item(0, 1)->setText(QStringLiteral("resto"));
        QTest::keyClick(g, Qt::Key_Shift);
        QCOMPARE(g->item(0, 1)->text(), QString());

        // Enter in the code's editor: the article, and the active cell moves on
        g->setCurrentCell(0, 0);
        g->editItem(g->item(0, 0));
        auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->model()->index(0, 0)));
        QVERIFY(editor);
        editor->setText(QStringLiteral("A1"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(g->currentColumn(), 1);
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("Artículo A1"));
        g->setCurrentCell(0, 1);  // a row with a code is left freely
        g->setCurrentCell(0, 3);
        QTest::qWait(0);
        QCOMPARE(g->currentColumn(), 3);
        g->editItem(g->item(0, 3));
        editor = qobject_cast<QLineEdit*>(g->indexWidget(g->model()->index(0, 3)));
        QVERIFY(editor);
        editor->setText(QStringLiteral("4"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(g->rowCount(), 2);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), 0);
        QCOMPARE(f.txtTotal->text(), QStringLiteral("4,00"));
        // Up on the blank row takes it away; Delete asks, and removes the row only on Yes
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->rowCount(), 1);
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("A1"));
        g->setCurrentCell(0, 1);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma eliminar el componente?"));
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(g->rowCount(), 1);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el componente?"));
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(g->rowCount(), 0);
        QCOMPARE(f.txtTotal->text(), QStringLiteral(",00"));

        // "Cancelar": a cleared header, "PENDIENTE" and one prepared row
        f.txtcodprov->setText(QStringLiteral("P001"));
        salir_de(f.txtcodprov);
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Suministros Andinos C.A."));
        f.Toolbar1->actions().at(1)->trigger();
        QCOMPARE(f.txtcodprov->text(), QString());
        QCOMPARE(f.txtNomcli->text(), QString());
        QCOMPARE(f.cmbtipodoc->currentIndex(), -1);
        QCOMPARE(f.lblStatus->text(), QStringLiteral("PENDIENTE"));
        QCOMPARE(g->rowCount(), 1);
        QCOMPARE(g->item(0, 0)->text(), QString());
        QCOMPARE(g->item(0, 3)->text(), QStringLiteral("0"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral(",00"));
    }

    // A stored note in the entry form: Enter on a code cell looks the article up (a text found in
    // one article's description names it; the row's own code keeps the row as it is, another
    // article's code fills it anew), a code left with Tab is not looked up; Delete removes a
    // stored line from the database at once; leaving the supplier box with a known code passes
    // the focus to the series, an unknown code changes nothing.
    void stored_note_lookup_and_delete() {
        const QString n = guardar_nota(nota({linea(QStringLiteral("A1"), 5, d_.almacen), linea(QStringLiteral("B1"), 2, almacen2_)}));
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("NR"), t.documento_numero = n, t.documento_proveedor = QStringLiteral("P001");
        FrmNR f;
        f.show();
        QTableWidget* g = f.fpDetalles;
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Suministros Andinos C.A."));
        auto* combo = qobject_cast<QComboBox*>(g->cellWidget(0, 2));
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QStringLiteral("Principal"));
        combo->setCurrentIndex(combo->findText(QStringLiteral("Depósito")));
        g->setFocus();
        g->setCurrentCell(0, 0);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(combo->currentText(), QStringLiteral("Depósito"));
        const auto escribir_celda = [g](int fila, const QString& texto, Qt::Key tecla) { teclear_en_celda(g, fila, 0, texto, tecla); };
        escribir_celda(0, QStringLiteral("culo B"), Qt::Key_Return);
        QTRY_COMPARE(g->item(0, 0)->text(), QStringLiteral("B1"));
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("Artículo B1"));
        QCOMPARE(g->item(0, 5)->text(), QStringLiteral("B"));
        QCOMPARE(combo->currentText(), QStringLiteral("Principal"));  // the article's own warehouse
        escribir_celda(1, QStringLiteral("A1"), Qt::Key_Tab);
        QTest::qWait(0);
        QCOMPARE(g->item(1, 0)->text(), QStringLiteral("A1"));
        QCOMPARE(g->item(1, 1)->text(), QStringLiteral("Artículo B1"));
        g->setFocus();
        g->setCurrentCell(1, 0);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->item(1, 1)->text(), QStringLiteral("Artículo A1"));

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el componente?"));
        g->setCurrentCell(1, 1);
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(g->rowCount(), 1);
        QCOMPARE(filas_compras("SELECT codart FROM rencompra WHERE numero = ?", {n}), QStringList{"A1"});

        f.txtcodprov->setFocus();
        f.txtcodprov->setText(QStringLiteral("NADIE"));
        salir_de(f.txtcodprov);
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Suministros Andinos C.A."));
        QCOMPARE(f.focusWidget(), f.txtcodprov);
        f.txtcodprov->setText(QStringLiteral("P002"));
        salir_de(f.txtcodprov);
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Otro"));
        QCOMPARE(f.focusWidget(), f.cmbtipodoc);
        f.reject();
        QCOMPARE(filas_compras("SELECT codart, cantidad FROM rencompra WHERE numero = ?", {n}), QStringList{"A1|5"});
    }

    // A stored note of a series that the user's list does not offer stops the load at its series
    // ("Valor de propiedad no válido"): nothing of it is shown, so nothing of it is saved again
    // under the list's series.
    void stored_note_of_a_series_not_offered() {
        NotaRecepcion oc = nota({linea(QStringLiteral("A1"), 5, d_.almacen)});
        oc.tipo_doc = QStringLiteral("OC");
        oc.numero = QStringLiteral("77");
        QCOMPARE(guardar_nota(oc), QStringLiteral("77"));
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("OC"), t.documento_numero = QStringLiteral("77"), t.documento_proveedor = QStringLiteral("P001");
        FrmNR f;
        guion().esperar_mensaje(QStringLiteral("Valor de propiedad no válido"));
        f.show();
        QCOMPARE(f.cmbtipodoc->currentText().left(2), QStringLiteral("NR"));
        QCOMPARE(f.cmbtipodoc->findText(QStringLiteral("OC"), Qt::MatchStartsWith), -1);
        QCOMPARE(f.txtNrofact->text(), QString::fromLatin1(kNumeroNuevoNota));
        QCOMPARE(f.txtcodprov->text(), QString());
        QCOMPARE(f.lblStatus->text(), QStringLiteral("PENDIENTE"));
        QCOMPARE(f.fpDetalles->rowCount(), 1);
        QCOMPARE(f.fpDetalles->item(0, 0)->text(), QString());
    }

    // A stored note in the entry form: its quantities come back whole, so that a re-save stores
    // them as they were; selecting the note's series is not the user's choice of a series (the
    // number box keeps what the form's first series gave it), a series the user picks applies
    // its numbering; the supplier replaced shows the new supplier and leaves the focus where it
    // was; a posting that fails still ends in the printout.
    void stored_note_figures_numbering_and_replacement() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, "
                                  "td_cc_iva_v, td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) "
                                  "VALUES ('NX', 'Nota de Ingreso', '', 0, 0, 0, -1, '', '', 0, 0, -1, 0, 0, 0)"));
        QStringList series;
        {
            QComboBox lista;
            cargar_tipos_doc_vendedor(&lista, 0, 0, 0, 0, 0, 0, -1, -1, 0);
            for (int k = 0; k < lista.count(); ++k) series << lista.itemText(k).left(2).trimmed();
        }
        QCOMPARE(series.size(), 2);
        // the form's first series is numbered by hand, the note's automatically
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_automatico = 0 WHERE td_tipo = ?"), {series[0]});
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_automatico = -1 WHERE td_tipo = ?"), {series[1]});
        NotaRecepcion n = nota({linea(QStringLiteral("A1"), 12345.67, d_.almacen), linea(QStringLiteral("B1"), 1234567, d_.almacen)});
        n.tipo_doc = series[1];
        n.numero = QStringLiteral("8");
        QCOMPARE(guardar_nota(n), QStringLiteral("8"));
        Traspaso& t = traspaso();
        t.documento_tipo = series[1], t.documento_numero = QStringLiteral("8"), t.documento_proveedor = QStringLiteral("P001");
        FrmNR f;
        f.show();
        QCOMPARE(f.cmbtipodoc->currentText().left(2), series[1]);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("8"));
        QVERIFY(f.txtNrofact->isEnabled());
        QCOMPARE(a_numero(f.fpDetalles->item(0, 3)->text()), 12345.67);
        QCOMPARE(a_numero(f.fpDetalles->item(1, 3)->text()), 1234567.0);
        QCOMPARE(f.txtTotal->text(), QStringLiteral("1.246.912,67"));

        // the supplier replaced by a click on "Proveedor:"
        c.ejecutar(QStringLiteral("UPDATE vendedores SET mod_cv = -1 WHERE tipo = 'V' AND codigo = '000000000'"));
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("P002");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma reemplazar al proveedor?"));
        f.txtComentarios->setFocus();
        emit f.Label5->linkActivated(QStringLiteral("#"));
        QCOMPARE(f.txtcodprov->text(), QStringLiteral("P002"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Otro"));
        QCOMPARE(f.txtcodcli->text(), QStringLiteral("9"));
        QCOMPARE(f.txtDir->text(), QStringLiteral("Calle 2"));
        QCOMPARE(f.focusWidget(), f.txtComentarios);

        // a posting that fails has said why, and the printout still follows
        fallar_lineas_movimiento("A1");
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma descargar a Inventario el Documento %1 8?").arg(series[1]));
        guion().esperar_mensaje(QStringLiteral("no"));
        guion().esperar_mensaje(QStringLiteral("no está disponible"));  // the warehouse-order printout
        f.Toolbar1->actions().at(3)->trigger();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv"), QStringList{"0"});
        c.ejecutar(QStringLiteral("DROP TRIGGER tr_falla_mov"));

        // re-saved from the form: the quantities as stored (the posting finds nothing to refuse
        // and is declined)
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma descargar a Inventario el Documento %1 8?").arg(series[1]));
        guion().esperar_mensaje(QStringLiteral("proceso completado el documento 8 ha sido registrado"));
        f.guardar_nota();
        QCOMPARE(filas_compras("SELECT codart, cantidad FROM rencompra ORDER BY codart"), (QStringList{"A1|12345.67", "B1|1234567"}));

        // the user's choice of a series applies its numbering; the program's does not
        f.cmbtipodoc->setCurrentIndex(0);
        f.txtNrofact->setText(QStringLiteral("  "));
        f.cmbtipodoc->setCurrentIndex(1);
        QVERIFY(f.txtNrofact->isEnabled());
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("  "));
        f.cmbtipodoc->activated(1);
        QVERIFY(!f.txtNrofact->isEnabled());
        QCOMPARE(f.txtNrofact->text(), QString::fromLatin1(kNumeroNuevoNota));
        f.cmbtipodoc->setCurrentIndex(0);
        f.cmbtipodoc->activated(0);
        QVERIFY(f.txtNrofact->isEnabled());
        QCOMPARE(f.txtNrofact->text(), QString::fromLatin1(kNumeroNuevoNota));
    }

    // "Facturar" of the receiving-note browser: the ticked notes' lines reach the real purchase
    // form on a new fiscal document, one line per article and description (quantities added),
    // with the supplier of the box. On a station with no remembered series none is chosen; the
    // user types the series and the number and leaves the number box with Tab: the grid is built
    // again from the lines handed over, and the save stores them and marks both notes as invoiced
    // by it. A form closed unsaved hands its lines to no other form.
    void browser_invoices_ticked_notes() {
        borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC"));
        const QString n1 = guardar_nota(nota({linea(QStringLiteral("A1"), 5, d_.almacen), linea(QStringLiteral("B1"), 2, d_.almacen)}));
        const QString n2 = guardar_nota(nota({linea(QStringLiteral("A1"), 3, d_.almacen)}));
        conexion().ejecutar(QStringLiteral("UPDATE rencompra SET precio = 10, porc_iva = 16 WHERE codart = 'A1'"));
        conexion().ejecutar(QStringLiteral("UPDATE rencompra SET precio = 5, porc_iva = 8 WHERE codart = 'B1'"));
        FrmListaNotas l(FrmListaNotas::Modo::GenerarNota);
        l.show();
        l.DTPDesde->setDate(kDiaCompra);
        l.DTPHasta->setDate(kDiaCompra);
        l.VerReporte();
        QCOMPARE(l.fpLista->rowCount(), 3);
        for (int r : {1, 2}) l.fpLista->item(r, 0)->setCheckState(Qt::Checked);
        l.txtcodprov->setText(QStringLiteral("P001"));
        const auto lineas = [](FrmCompras& f) {
            QStringList r;
            for (const RenglonCompra& x : f.modelo().renglones()) r << x.codart + QLatin1Char('|') + QString::number(x.cantidad);
            return r;
        };
        const QStringList esperadas{QStringLiteral("A1|8"), QStringLiteral("B1|2")};
        for (const bool guardar : {false, true}) {
            QStringList visto, tras_numero;
            QString serie_al_abrir = QStringLiteral("?");
            bool fiscal = false, numero_habilitado = false;
            QTimer::singleShot(0, [&] {
                auto* f = qobject_cast<FrmCompras*>(formulario_si_cargado(QStringLiteral("FrmCompras")));
                if (!f) return;
                visto << f->txtcodprov->text() << f->txtNomcli->text() << lineas(*f);
                fiscal = f->cmbtipodoc->findText(QStringLiteral("FC")) >= 0 && f->cmbtipodoc->findText(QStringLiteral("NR")) < 0;
                serie_al_abrir = f->cmbtipodoc->currentText();
                if (guardar) {
                    QApplication::setActiveWindow(f);
                    // the series typed in its list, then Tab to the number, typed and left with Tab
                    f->cmbtipodoc->setFocus();
                    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("F"));
                    numero_habilitado = f->txtNrofact->isEnabled();
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    if (QApplication::focusWidget() != f->txtNrofact) return;
                    QTest::keyClicks(f->txtNrofact, QStringLiteral("F-88"));
                    QTest::keyClick(f->txtNrofact, Qt::Key_Tab);
                    tras_numero = lineas(*f);
                    f->txtnrocontrol->setText(QStringLiteral("00-88"));
                    guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el Documento?"));
                    guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle un pago al documento?"));
                    guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
                    f->Guardar->trigger();
                }
                f->close();
            });
            l.cmdFacturar->click();
            guion().verificar();
            QCOMPARE(visto, QStringList({QStringLiteral("P001"), QStringLiteral("Suministros Andinos C.A.")}) + esperadas);
            QVERIFY(fiscal);
            QCOMPARE(serie_al_abrir, QString());
            // nothing is handed over any more once the form is closed or the document saved
            QVERIFY(std::none_of(traspaso().renglones_documento.begin(), traspaso().renglones_documento.end(),
                                 [](const RenglonDocumento& r) { return !r.articulo.toString().isEmpty(); }));
            if (!guardar) {
                QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE tipo_doc = 'FC'"), QStringList{"0"});
                continue;
            }
            QVERIFY(numero_habilitado);
            QCOMPARE(tras_numero, esperadas);
        }
        QCOMPARE(filas_compras("SELECT numero, codprov, numeroa, subtotal, tiva, total FROM enccompra WHERE tipo_doc = 'FC'"),
                 QStringList{"F-88|P001|F-88|90|13.6|103.6"});
        QCOMPARE(filas_compras("SELECT codart, cantidad, precio, porc_iva, codprov FROM rencompra WHERE tipo_doc = 'FC' ORDER BY codart"),
                 (QStringList{"A1|8|10|16|P001", "B1|2|5|8|P001"}));
        QCOMPARE(filas_compras("SELECT numero, status, tipo_doca, numeroa FROM enccompra WHERE tipo_doc = 'NR' ORDER BY numero"),
                 (QStringList{n1 + QStringLiteral("|CANCELADO|FC|F-88"), n2 + QStringLiteral("|CANCELADO|FC|F-88")}));
    }
};

MORVEL_TEST_DB(PruebaNotasRecepcion)
#include "prueba_notas_recepcion.moc"
