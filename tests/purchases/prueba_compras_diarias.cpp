// The daily purchases browser's rules on both back ends: the period's documents with their
// stock state, the batch registration (a failing document named and skipped), the
// recalculation of an unbalanced document, and the hand-over of ticked documents.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/entorno.h"
#include "inventory/existencia_fecha.h"
#include "inventory/inventario_documentos.h"
#include "inventory/lote_documentos.h"
#include "purchases/compras_diarias.h"
#include "purchases/frm_compras.h"
#include "purchases/frm_compras_diarias.h"
#include "purchases/modelo_renglones_compra.h"
#include "purchases/registro_compras.h"
#include "purchases/guardar_compra.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <tuple>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void guardar(DocumentoCompra d) {
    OpcionesGuardarCompra op;
    const ResultadoGuardarCompra r = guardar_compra(d, op);
    QVERIFY2(r.guardado, qPrintable(r.mensaje));
}

QStringList columna(const Hoja& h, int col, int desde) {
    QStringList r;
    for (int f = desde; f <= h.filas(); ++f) r << h.texto(col, f);
    return r;
}

const FilaCompraDiaria* fila(const std::vector<FilaCompraDiaria>& filas, const char* tipo) {
    for (const FilaCompraDiaria& f : filas)
        if (f.tipo_doc == QLatin1String(tipo)) return &f;
    return nullptr;
}

// The movement lines not annulled, and articles A1 and B1 with their stock and cost, as a posting leaves them.
const char* const kLineasNoAnuladas =
    "SELECT e.mi_nro_fc, d.mid_cod_art, d.mid_cantidad, d.mid_precio, d.mid_precio_prom FROM det_mov_inv d INNER JOIN enc_mov_inv e "
    "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm WHERE (e.mi_status IS NULL OR e.mi_status <> 'ANULADO') ORDER BY d.mid_id";
const char* const kArticulosAB = "SELECT codigo, existencia, pro_costo FROM articulos WHERE codigo IN ('A1', 'B1') ORDER BY codigo";
// Every movement header with its annulment, as a posting or a repair leaves it.
const char* const kEncabezados =
    "SELECT mi_id, mi_cod_alm, mi_tipo_mov, mi_tipo_doc, mi_nro_fc, mi_fecha, mi_status, mi_motivo, mi_fecha_anul FROM enc_mov_inv "
    "ORDER BY mi_id, mi_cod_alm, mi_tipo_mov";

// The company as before its documents were posted: no movement, and each article's stock and
// average as in `articulos` (rows code|stock|average).
void deshacer_movimientos(const QStringList& articulos) {
    conexion().ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
    conexion().ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
    for (const QString& a : articulos) {
        const QStringList c = a.split(QLatin1Char('|'));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET existencia = ?, pro_costo = ? WHERE codigo = ?"), {c[1], c[2], c[0]});
    }
}

// The list `filas` posted as a batch into `almacen` (`hechos` documents), and then again one
// document at a time from the company as before it: the same movement lines (each with its
// document and date) and the same articles' stock and average. `lineas`: the batch's lines.
void lote_como_uno_por_uno(const std::vector<FilaCompraDiaria>& filas, int almacen, int hechos, QStringList& lineas) {
    const QString movimientos = QStringLiteral(
        "SELECT e.mi_tipo_doc, e.mi_nro_fc, e.mi_fecha, d.mid_cod_art, d.mid_cantidad, ROUND(d.mid_precio, 6), "
        "ROUND(d.mid_precio_prom, 6) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
        "AND e.mi_cod_alm = d.mid_cod_alm ORDER BY d.mid_id");
    const QString articulos = QStringLiteral("SELECT codigo, existencia, ROUND(pro_costo, 6) FROM articulos ORDER BY codigo");
    const QStringList antes = filas_compras(articulos);
    QCOMPARE(procesar_compras_lista(filas, almacen, std::nullopt), hechos);
    lineas = filas_compras(movimientos);
    const QStringList existencias_lote = filas_compras(articulos);
    deshacer_movimientos(antes);
    for (const FilaCompraDiaria& x : filas)
        QVERIFY(registrar_inventario_documento(x.tipo_doc, x.numero, x.codprov, false, x.emision, false, true, {}, true));
    QCOMPARE(filas_compras(movimientos), lineas);
    QCOMPARE(filas_compras(articulos), existencias_lote);
}

// Re-Calcular of the month's list `f` in a unit of work rolled back afterwards, `revisar` run
// before it is: `esperados` documents posted again, and the lines, articles and headers it left.
void recalculo_deshecho(const FiltrosComprasDiarias& f, int esperados, QStringList& lineas, QStringList& articulos,
                        QStringList& encabezados, const std::function<void()>& revisar = {}) {
    Transaccion t(conexion());
    QCOMPARE(recalcular_compras_lista(consultar_compras_diarias(f)), esperados);
    lineas = filas_compras(QString::fromLatin1(kLineasNoAnuladas));
    articulos = filas_compras(QString::fromLatin1(kArticulosAB));
    encabezados = filas_compras(QString::fromLatin1(kEncabezados));
    if (revisar) revisar();
}

// "Re-Calcular" of the list in one run, or of each purchase by itself: the purchases done.
int recalcular_lista(const std::vector<FilaCompraDiaria>& lista, bool en_lote) {
    if (en_lote) return recalcular_compras_lista(lista);
    int hechos = 0;
    for (const FilaCompraDiaria& x : lista) hechos += recalcular_compras_lista({x});
    return hechos;
}

}  // namespace

class PruebaComprasDiarias : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosCompras d_;
    FiltrosComprasDiarias filtros_;
    // The browser listing every series of the purchase day, with the fixture's warehouse chosen.
    void listar_dia_de_compra(FrmComprasDiarias& l) {
        l.show();
        l.cmbtipodoc->clear();  // every series listed
        l.cmbtipodoc->addItem(QString());
        l.DTPDesde->setDate(kDiaCompra);
        l.DTPHasta->setDate(kDiaCompra);
        l.VerReporte();
        l.cmbAlmacen->setCurrentIndex(l.cmbAlmacen->findData(d_.almacen));
    }
private slots:
    void initTestCase() { registrar_formularios_compras(); }
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_compras();
        guion().reiniciar();
        // a receiving note with its warehouse, an invoice whose lines have none, an order, and
        // an invoice of the next month
        guardar(compra(QStringLiteral("NR"), QString::fromLatin1(kNumeroNuevoCompra),
                       {renglon_compra(QStringLiteral("A1"), 5, 10, QStringLiteral("A"), d_.almacen)}));
        guardar(compra(QStringLiteral("FC"), QStringLiteral("F-1"),
                       {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A")),
                        renglon_compra(QStringLiteral("S1"), 1, 30, QStringLiteral("E"))}));
        guardar(compra(QStringLiteral("OC"), QStringLiteral("7"), {renglon_compra(QStringLiteral("B1"), 4, 8, QStringLiteral("B"))}));
        DocumentoCompra luego = compra(QStringLiteral("FC"), QStringLiteral("F-2"),
                                       {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"))});
        luego.e.fecha_declaracion = kDiaCompra.addMonths(1);
        guardar(luego);
        filtros_ = FiltrosComprasDiarias{};
        filtros_.desde = filtros_.hasta = kDiaCompra;
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    // The batch confirms its movements whatever the company's confirmation switch, and a
    // warehouse that only a service line uses gets a header without lines, so that document
    // counts as registered; the document's own registration follows the switch.
    void lote_confirmado_y_almacen_de_servicios() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE empresa SET confirmar = 0"));
        guardar(compra(QStringLiteral("OC"), QStringLiteral("S-9"), {renglon_compra(QStringLiteral("S1"), 2, 30, QStringLiteral("E"), d_.almacen)}));
        std::vector<FilaCompraDiaria> lote;
        for (const FilaCompraDiaria& f : consultar_compras_diarias(filtros_))
            if (f.tipo_doc == QLatin1String("NR") || f.numero == QLatin1String("S-9")) lote.push_back(f);
        QCOMPARE(int(lote.size()), 2);
        QCOMPARE(procesar_compras_lista(lote, d_.almacen, std::nullopt), 2);
        QCOMPARE(filas_compras("SELECT e.mi_tipo_doc, e.mi_confirmado, (SELECT COUNT(*) FROM det_mov_inv d WHERE d.mid_id_mov = e.mi_id "
                               "AND d.mid_cod_alm = e.mi_cod_alm) FROM enc_mov_inv e ORDER BY e.mi_id"),
                 (QStringList{QStringLiteral("NR|%1|1").arg(sesion().dialecto_verdadero),
                              QStringLiteral("OC|%1|0").arg(sesion().dialecto_verdadero)}));
        for (const FilaCompraDiaria& f : consultar_compras_diarias(filtros_))
            if (f.tipo_doc == QLatin1String("NR") || f.numero == QLatin1String("S-9")) QCOMPARE(f.inventario(), QStringLiteral("OK"));
        // the stock the confirmed entry gives is stored
        QCOMPARE(numero_compras("SELECT existencia FROM articulos WHERE codigo = 'A1'"), 5.0);
        guardar(compra(QStringLiteral("OC"), QStringLiteral("S-10"), {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen)}));
        QVERIFY(registrar_inventario_documento(QStringLiteral("OC"), QStringLiteral("S-10"), QStringLiteral("P001"), false, kDiaCompra, false, true));
        QCOMPARE(filas_compras("SELECT mi_confirmado FROM enc_mov_inv WHERE mi_nro_fc = 'S-10'"), QStringList{"0"});
    }

    // "Procesar" of the browser enters each line as it is stored: its quantity at its price, with
    // no customs share, freight or dollar factor added, in its own location. A stock line without
    // a location (the invoice's and the order's, given the warehouse by the batch) takes none of
    // the warehouse's: its document is refused, naming article and warehouse.
    void procesar_del_formulario_con_lineas_guardadas() {
        conexion().ejecutar(QStringLiteral("UPDATE rencompra SET total_aduana = 10, cant_prod = 3, id_ubicacion = ? WHERE tipo_doc = 'NR'"),
                            {d_.ubicacion});
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET factor = 2, fletes = 5 WHERE tipo_doc = 'NR'"));
        FrmComprasDiarias l;
        listar_dia_de_compra(l);
        guion()
            .responder_pregunta(Respuesta::Si)
            .esperar_mensaje(QStringLiteral("FC F-1: El artículo A1 no tiene ubicación en el almacén Principal; no se puede inventariar"))
            .esperar_mensaje(QStringLiteral("OC 7: El artículo B1 no tiene ubicación en el almacén Principal; no se puede inventariar"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        l.cmdProcesar->click();
        guion().verificar();
        const QStringList lineas = filas_compras("SELECT ABS(cantidad), ROUND(precio, 4) FROM rencompra WHERE tipo_doc = 'NR' ORDER BY codart");
        QVERIFY(!lineas.isEmpty());
        QCOMPARE(filas_compras("SELECT d.mid_cantidad, ROUND(d.mid_precio, 4) FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                               "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_tipo_doc = 'NR' ORDER BY d.mid_cod_art"),
                 lineas);
        QCOMPARE(filas_compras("SELECT DISTINCT d.mid_id_ubicacion FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                               "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_tipo_doc = 'NR'"),
                 QStringList{QString::number(d_.ubicacion)});
        // the line's real quantity is not a produced quantity
        QCOMPARE(filas_compras("SELECT DISTINCT d.mid_producido FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                               "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_tipo_doc = 'NR'"),
                 QStringList{"0"});
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc <> 'NR'"), QStringList{"0"});
    }

    // The browser's lines as stored keep the series' direction: a credit note leaves the stock
    // on "Procesar" and again on "Re-Calcular", the other documents enter it.
    void nota_de_credito_del_formulario_sale_del_inventario() {
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nc = ? WHERE td_tipo = 'OC'"), {sesion().dialecto_verdadero});
        // lines entered as stored take their own location
        conexion().ejecutar(QStringLiteral("UPDATE rencompra SET id_ubicacion = ? WHERE codart <> 'S1'"), {d_.ubicacion});
        FrmComprasDiarias l;
        listar_dia_de_compra(l);
        guion().responder_pregunta(Respuesta::Si).esperar_mensaje(QStringLiteral("Proceso Completado"));
        l.cmdProcesar->click();
        guion().verificar();
        const QString movimientos = QStringLiteral(
            "SELECT e.mi_tipo_doc, e.mi_tipo_mov, d.mid_tipo_mov, d.mid_cod_art, d.mid_cantidad FROM enc_mov_inv e "
            "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
            "WHERE e.mi_status IS NULL OR e.mi_status <> 'ANULADO' ORDER BY e.mi_tipo_doc");
        const QStringList esperados{"FC|1|1|A1|2", "NR|1|1|A1|5", "OC|-1|-1|B1|4"};
        QCOMPARE(filas_compras(movimientos), esperados);
        QCOMPARE(filas_compras(kArticulosAB).value(1).section(QLatin1Char('|'), 0, 1), QStringLiteral("B1|-4"));

        // the credit note made unbalanced is registered again as an exit
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 1 WHERE mid_cod_art = 'B1'"));
        l.VerReporte();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Recalcula los movimientos descuadrados"));
        l.cmdRecalcular->click();
        guion().verificar();
        QCOMPARE(filas_compras(movimientos), esperados);
        QCOMPARE(filas_compras(QStringLiteral("SELECT mi_tipo_doc, mi_tipo_mov FROM enc_mov_inv WHERE mi_status = 'ANULADO'")),
                 QStringList{"OC|-1"});
        QCOMPARE(filas_compras(kArticulosAB).value(1).section(QLatin1Char('|'), 0, 1), QStringLiteral("B1|-4"));
    }

    // "Procesar" takes the article's stock and previous average at today's date, not at the
    // movement's: a purchase of five days ago registered after an entry of two days ago averages
    // with that entry (5 at 10 and 10 at 20: 16,67), not with the stock of its own day (20).
    void procesar_promedia_con_la_existencia_de_hoy() {
        DocumentoCompra antes = compra(QStringLiteral("OC"), QStringLiteral("C-0"),
                                       {renglon_compra(QStringLiteral("A1"), 5, 10, QStringLiteral("A"), d_.almacen)});
        antes.e.fecha_emision = antes.e.fecha_declaracion = kDiaCompra.addDays(-2);
        guardar(antes);
        QVERIFY(registrar_inventario_documento(QStringLiteral("OC"), QStringLiteral("C-0"), QStringLiteral("P001"), false,
                                               kDiaCompra.addDays(-2), false, true));
        DocumentoCompra vieja = compra(QStringLiteral("OC"), QStringLiteral("C-1"),
                                       {renglon_compra(QStringLiteral("A1"), 10, 20, QStringLiteral("A"), d_.almacen)});
        vieja.e.fecha_emision = vieja.e.fecha_declaracion = kDiaCompra.addDays(-5);
        guardar(vieja);
        conexion().ejecutar(QStringLiteral("UPDATE rencompra SET id_ubicacion = ? WHERE numero = 'C-1'"), {d_.ubicacion});
        FiltrosComprasDiarias f;
        f.desde = f.hasta = kDiaCompra.addDays(-5);
        std::vector<FilaCompraDiaria> lote;
        for (const FilaCompraDiaria& x : consultar_compras_diarias(f))
            if (x.numero == QLatin1String("C-1")) lote.push_back(x);
        QCOMPARE(int(lote.size()), 1);
        QCOMPARE(procesar_compras_lista(lote, d_.almacen, std::nullopt, true, {}, LineasGuardadas::segun_serie), 1);
        QCOMPARE(filas_compras("SELECT e.mi_fecha, d.mid_cantidad, d.mid_precio, ROUND(d.mid_precio_prom, 4) FROM det_mov_inv d "
                               "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                               "WHERE e.mi_nro_fc = 'C-1'")
                     .value(0)
                     .section(QLatin1Char('|'), 1),
                 QStringLiteral("10|20|16.6667"));
        QCOMPARE(filas_compras("SELECT existencia, ROUND(pro_costo, 4) FROM articulos WHERE codigo = 'A1'"), QStringList{"15|16.6667"});
    }

    void registrar_y_recalcular() {
        std::vector<FilaCompraDiaria> filas = consultar_compras_diarias(filtros_);
        QCOMPARE(int(filas.size()), 3);
        for (const FilaCompraDiaria& f : filas) QCOMPARE(f.inventario(), QStringLiteral("No Registrado"));
        QVERIFY(fila(filas, "OC")->seleccionable);
        QVERIFY(fila(filas, "NR")->seleccionable);
        QVERIFY(!fila(filas, "FC")->seleccionable);  // fiscal
        QCOMPARE(fila(filas, "FC")->cliente(), QStringLiteral("J-301234567"));
        QCOMPARE(fila(filas, "FC")->condicion(), QStringLiteral("CREDITO"));

        // the invoice's warehouse has no location for purchases: it fails, is named, and the
        // note is registered all the same
        conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Sin ubicación')"));
        const int sin_ubicacion = int(conexion().ultimo_id());
        std::vector<FilaCompraDiaria> lote{*fila(filas, "FC"), *fila(filas, "NR")};
        guion().esperar_mensaje(QStringLiteral("FC F-1"));
        QCOMPARE(procesar_compras_lista(lote, sin_ubicacion, std::nullopt), 1);
        filas = consultar_compras_diarias(filtros_);
        QCOMPARE(fila(filas, "NR")->inventario(), QStringLiteral("OK"));
        QCOMPARE(fila(filas, "FC")->inventario(), QStringLiteral("No Registrado"));
        // nothing of the failed document stayed: its lines kept no warehouse
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM rencompra WHERE numero = 'F-1' AND id_cod_alm IS NOT NULL"), QStringList{"0"});
        QCOMPARE(filas_compras("SELECT mi_fecha FROM enc_mov_inv WHERE mi_tipo_doc = 'NR'").value(0).left(10),
                 kDiaCompra.toString(Qt::ISODate));

        // with a warehouse that takes purchases: only the stock line is given the warehouse, so
        // the service line does not leave the invoice unbalanced
        lote = {*fila(filas, "FC")};
        QCOMPARE(procesar_compras_lista(lote, d_.almacen, kDiaCompra.addDays(2)), 1);
        filas = consultar_compras_diarias(filtros_);
        QCOMPARE(fila(filas, "FC")->inventario(), QStringLiteral("OK"));
        QCOMPARE(filas_compras("SELECT codart FROM rencompra WHERE numero = 'F-1' AND id_cod_alm IS NULL"), QStringList{"S1"});
        // a service line that carries a warehouse of its own counts in the document, never in a movement
        conexion().ejecutar(QStringLiteral("UPDATE rencompra SET id_cod_alm = ? WHERE numero = 'F-1' AND codart = 'S1'"), {d_.almacen});
        filas = consultar_compras_diarias(filtros_);
        QCOMPARE(fila(filas, "FC")->inventario(), QStringLiteral("Verificar 1"));

        // an unbalanced note is registered again
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 3 WHERE mid_id_mov IN "
                                           "(SELECT mi_id FROM enc_mov_inv WHERE mi_tipo_doc = 'NR')"));
        filas = consultar_compras_diarias(filtros_);
        QCOMPARE(fila(filas, "NR")->inventario(), QStringLiteral("Verificar 2"));
        QCOMPARE(recalcular_compras_lista({*fila(filas, "NR")}), 1);
        filas = consultar_compras_diarias(filtros_);
        QCOMPARE(fila(filas, "NR")->inventario(), QStringLiteral("OK"));
        QCOMPARE(filas_compras("SELECT mi_status, mi_motivo FROM enc_mov_inv WHERE mi_tipo_doc = 'NR' ORDER BY mi_id"),
                 (QStringList{"ANULADO|Descuadre al momento de registrar en el inventario", "PENDIENTE|"}));
    }

    // A run over many documents keeps each article's stock and last priced entry as it writes;
    // the movements, averages and stored stock it leaves are exactly those of posting the same
    // documents one by one (dates out of order, two lines of one article in one document, a
    // credit note valued at the previous average).
    // Each row's stock figures are its own document's, found by type, number and supplier: two
    // suppliers' documents of one number, lines without a warehouse or with a Null quantity,
    // annulled movements, a movement without lines, and fractional quantities.
    void cifras_de_cada_documento() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P002', 'V', '2', 'Otro')"));
        const QDate dia = kDiaCompra;
        const auto documento = [&](const char* numero, const char* prov) {
            c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_vence, "
                                      "fecha_declaracion, total, status, tipo_doca, numeroa) VALUES ('NR', ?, ?, 'J', '1', ?, ?, ?, 1, "
                                      "'PENDIENTE', 'NR', ?)"),
                       {QLatin1String(numero), QLatin1String(prov), dia, dia, dia, QLatin1String(numero)});
        };
        const auto linea = [&](const char* numero, const char* prov, const QVariant& cantidad, const QVariant& almacen) {
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, "
                                      "porc_iva, fecha, id_cod_alm) VALUES ('NR', ?, ?, 'A1', 'x', 'A', ?, 1, 16, ?, ?)"),
                       {QLatin1String(numero), QLatin1String(prov), cantidad, dia, almacen});
        };
        const auto movimiento = [&](int id, const char* numero, const char* prov, const char* status, const QVariantList& cantidades) {
            c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_status, mi_nro_fc, mi_tipo_doc, "
                                      "mi_cod_prov) VALUES (?, ?, 1, ?, ?, ?, 'NR', ?)"),
                       {id, d_.almacen, dia, QLatin1String(status), QLatin1String(numero), QLatin1String(prov)});
            for (const QVariant& q : cantidades)
                c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                          "mid_precio) VALUES (?, ?, 1, 'A1', ?, 1)"),
                           {id, d_.almacen, q});
        };
        documento("X-1", "P001");
        documento("X-1", "P002");
        documento("X-2", "P002");
        documento("X-3", "P002");
        linea("X-1", "P001", 2.0, d_.almacen);
        linea("X-1", "P001", 1.0, QVariant());
        linea("X-1", "P002", 0.5, d_.almacen);
        linea("X-1", "P002", QVariant(), d_.almacen);
        linea("X-2", "P002", 3.0, d_.almacen);
        linea("X-3", "P002", -1.5, d_.almacen);
        movimiento(9001, "X-1", "P001", "PENDIENTE", {2.0});
        movimiento(9002, "X-1", "P002", "ANULADO", {0.5});
        movimiento(9003, "X-1", "P002", "PENDIENTE", {1.0, QVariant()});
        movimiento(9004, "X-2", "P002", "PENDIENTE", {});
        // (a returned quantity: the movement line holds it unsigned, as the posting writes it)
        movimiento(9005, "X-3", "P002", "PENDIENTE", {1.5});
        movimiento(9006, "X-3", "P002", "ANULADO", {});
        // fractional quantities that match but add up otherwise as doubles, and a difference
        // in the fifth decimal
        documento("X-4", "P001");
        documento("X-5", "P001");
        for (double q : {0.1, 0.2, 0.3}) linea("X-4", "P001", q, d_.almacen);
        linea("X-5", "P001", 1.00001, d_.almacen);
        movimiento(9007, "X-4", "P001", "PENDIENTE", {0.3, 0.2, 0.1});
        movimiento(9008, "X-5", "P001", "PENDIENTE", {1.0});
        QStringList r;
        for (const FilaCompraDiaria& x : consultar_compras_diarias(filtros_))
            if (x.numero.startsWith(QLatin1String("X-")))
                r << QStringLiteral("%1|%2|%3|%4").arg(x.numero, x.codprov, x.inventario()).arg(x.mov_registrado);
        std::sort(r.begin(), r.end());
        // X-1 of P002 holds half a unit more in its movements than in its lines
        QCOMPARE(r, (QStringList{"X-1|P001|OK|1", "X-1|P002|Verificar -0,5|1", "X-2|P002|OK|1", "X-3|P002|OK|1", "X-4|P001|OK|1",
                                  "X-5|P001|Verificar 0,00001|1"}));
    }

    void registro_en_lote_igual_al_uno_por_uno() {
        conexion().ejecutar(QStringLiteral("DELETE FROM rencompra"));
        conexion().ejecutar(QStringLiteral("DELETE FROM enccompra"));
        const int dias[] = {0, -3, -1, -5, -2, 0, -4};
        for (int i = 0; i < 7; ++i) {
            std::vector<RenglonCompra> r{renglon_compra(QStringLiteral("A1"), 2 + i, 10 + 3 * i, QStringLiteral("A"), d_.almacen),
                                         renglon_compra(QStringLiteral("B1"), 1 + i % 3, 20 - i, QStringLiteral("B"), d_.almacen)};
            if (i == 2) r.push_back(renglon_compra(QStringLiteral("A1"), 4, 50, QStringLiteral("A"), d_.almacen));
            DocumentoCompra d = compra(QStringLiteral("NR"), QStringLiteral("N-%1").arg(i), r);
            d.e.fecha_emision = kDiaCompra.addDays(dias[i]);
            guardar(d);
        }
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nc = ? WHERE td_tipo = 'OC'"), {sesion().dialecto_verdadero});
        DocumentoCompra nc = compra(QStringLiteral("OC"), QStringLiteral("9"),
                                    {renglon_compra(QStringLiteral("A1"), 1, 99, QStringLiteral("A"), d_.almacen)});
        nc.e.fecha_emision = kDiaCompra.addDays(-1);
        guardar(nc);
        // one document in the middle of the run fails (its warehouse takes no purchases): it is
        // named, and the others, before and after it, are posted as one by one
        conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Sin ubicación')"));
        conexion().ejecutar(QStringLiteral("UPDATE rencompra SET id_cod_alm = ? WHERE numero = 'N-3'"), {conexion().ultimo_id()});
        FiltrosComprasDiarias f = filtros_;
        f.desde = kDiaCompra.addDays(-10);
        const std::vector<FilaCompraDiaria> filas = consultar_compras_diarias(f);
        QCOMPARE(int(filas.size()), 8);
        // the rows, in the order of their ids, and the movement and line numbers from the first
        const QString movimientos = QStringLiteral(
            "SELECT e.mi_id, d.mid_id - (SELECT MIN(mid_id) FROM det_mov_inv), e.mi_tipo_doc, e.mi_nro_fc, e.mi_fecha, "
            "d.mid_cod_art, d.mid_cantidad, ROUND(d.mid_precio, 6), ROUND(d.mid_precio_prom, 6), d.mid_id_ubicacion, "
            "e.mi_confirmado FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
            "AND e.mi_cod_alm = d.mid_cod_alm ORDER BY d.mid_id");
        const QString articulos = QStringLiteral("SELECT codigo, existencia, ROUND(pro_costo, 6) FROM articulos ORDER BY codigo");
        const QStringList antes = filas_compras(articulos);

        guion().esperar_mensaje(QStringLiteral("NR N-3"));
        QCOMPARE(procesar_compras_lista(filas, d_.almacen, std::nullopt), 7);
        guion().verificar();
        const QStringList en_lote = filas_compras(movimientos), existencias_lote = filas_compras(articulos);
        QCOMPARE(en_lote.size(), 14);
        QCOMPARE(en_lote.first().section(QLatin1Char('|'), 0, 1), QStringLiteral("1|0"));
        QCOMPARE(en_lote.last().section(QLatin1Char('|'), 0, 1), QStringLiteral("7|13"));

        deshacer_movimientos(antes);
        guion().esperar_mensaje(QStringLiteral("no tiene una ubicación para compra"));
        for (const FilaCompraDiaria& x : filas) {
            // the first line of A1 of a note: the moving average of the stock and previous cost
            // that the queries give just before the document
            std::optional<double> esperado;
            if (x.tipo_doc == QLatin1String("NR") && x.numero != QLatin1String("N-3")) {
                const int i = x.numero.mid(2).toInt();
                const double s = existencia_total_articulo_a_fecha(QStringLiteral("A1"), x.emision);
                const double anterior = calcular_costo_promedio_anterior(QStringLiteral("A1"), x.emision, s, 10 + 3 * i, 0, false, 0);
                esperado = promedio_movil(anterior, s, 2 + i, 10 + 3 * i);
            }
            QCOMPARE(registrar_inventario_documento(x.tipo_doc, x.numero, x.codprov, false, x.emision, false, true), x.numero != "N-3");
            // (MariaDB keeps the average to a few decimals)
            if (esperado)
                QCOMPARE(std::round(1e4 * numero_compras(QStringLiteral("SELECT d.mid_precio_prom FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = "
                                                       "d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_nro_fc = ? AND "
                                                       "d.mid_cod_art = 'A1' ORDER BY d.mid_id"),
                                        {x.numero})),
                         std::round(1e4 * *esperado));
        }
        QCOMPARE(filas_compras(movimientos), en_lote);
        QCOMPARE(filas_compras(articulos), existencias_lote);
        // the stock stored is the one the movements give
        for (const QString& a : {QStringLiteral("A1"), QStringLiteral("B1")})
            QCOMPARE(numero_compras(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = '%1'").arg(a)),
                     existencia_total_articulo_a_fecha(a, hoy()));
        conexion().ejecutar(QStringLiteral("UPDATE rencompra SET id_cod_alm = ? WHERE numero = 'N-3'"), {d_.almacen});
        QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), QStringLiteral("N-3"), QStringLiteral("P001"), false,
                                               kDiaCompra.addDays(-5), false, true));

        // Tampered postings repaired in one run (dates out of order, a credit note, quantities
        // with decimals) leave the same movements, averages and stock as repairing them one
        // document at a time: each way is tried in a transaction rolled back afterwards.
        const QString recalculados = QStringLiteral(
            "SELECT e.mi_id, e.mi_tipo_doc, e.mi_nro_fc, e.mi_fecha, COALESCE(e.mi_status, ''), d.mid_cod_art, d.mid_cantidad, "
            "ROUND(d.mid_precio, 6), ROUND(d.mid_precio_prom, 6), d.mid_id_ubicacion, e.mi_confirmado FROM det_mov_inv d "
            "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm ORDER BY e.mi_id, d.mid_id");
        const auto recalcular = [&](bool en_lote) {
            Transaccion t(conexion());
            conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 1 WHERE mid_id_mov IN "
                                               "(SELECT mi_id FROM enc_mov_inv WHERE mi_nro_fc IN ('N-1', 'N-5', '9'))"));
            conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 0.5 WHERE mid_cod_art = 'B1' AND "
                                               "mid_id_mov IN (SELECT mi_id FROM enc_mov_inv WHERE mi_nro_fc = 'N-3')"));
            // (and one of the two lines of A1 of a note: the stock its annulment takes off is read again)
            conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 0.25 WHERE mid_id = (SELECT MAX(d.mid_id) "
                                               "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov WHERE "
                                               "e.mi_nro_fc = 'N-2' AND d.mid_cod_art = 'A1')"));
            const std::vector<FilaCompraDiaria> lista = consultar_compras_diarias(f);
            const int hechos = recalcular_lista(lista, en_lote);
            // (and the stock stored against the one the movements give)
            QStringList filas = filas_compras(recalculados) + filas_compras(articulos);
            for (const QString& a : {QStringLiteral("A1"), QStringLiteral("B1")})
                filas << QString::number(numero_compras(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {a}) -
                                         existencia_total_articulo_a_fecha(a, hoy()));
            return std::pair{hechos, filas};
        };
        const auto uno_a_uno = recalcular(false);
        QCOMPARE(uno_a_uno.first, 5);
        QCOMPARE(uno_a_uno.second.mid(uno_a_uno.second.size() - 2), (QStringList{"0", "0"}));
        QCOMPARE(recalcular(true), uno_a_uno);

        // Two postings of the same articles tampered with and repaired in one run: each document
        // reads its articles again after annulling its movements, so the second does not add to
        // what the run kept of the first.
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 1 WHERE mid_id_mov IN "
                                           "(SELECT mi_id FROM enc_mov_inv WHERE mi_nro_fc IN ('N-1', 'N-3'))"));
        const QString existencias = QStringLiteral("SELECT codigo, existencia FROM articulos ORDER BY codigo");
        const QStringList stock = filas_compras(existencias);
        QCOMPARE(recalcular_compras_lista(consultar_compras_diarias(f)), 2);
        QCOMPARE(filas_compras(existencias), stock);
        for (const FilaCompraDiaria& x : consultar_compras_diarias(f)) QCOMPARE(x.inventario(), QStringLiteral("OK"));
    }

    // Each document's movement lines follow the order its lines were entered (their ids), whether
    // posted in a run ("Procesar", "Re-Calcular") or one document at a time: two lines of one
    // article around a line of another, in an order their codes do not sort in, with quantities
    // and prices that give the repeated article another average in any other order. Ids,
    // quantities, prices and averages compared as bits.
    void lineas_en_el_orden_en_que_se_anotaron() {
        conexion().ejecutar(QStringLiteral("DELETE FROM rencompra"));
        conexion().ejecutar(QStringLiteral("DELETE FROM enccompra"));
        const struct {
            const char* numero;
            const char *primero, *medio;
        } docs[] = {{"L-1", "A1", "B1"}, {"L-2", "B1", "A1"}, {"L-3", "A1", "B1"}};
        int i = 0;
        for (const auto& x : docs) {
            const QString p = QLatin1String(x.primero), m = QLatin1String(x.medio);
            const QString lp = p == QLatin1String("A1") ? QStringLiteral("A") : QStringLiteral("B");
            const QString lm = m == QLatin1String("A1") ? QStringLiteral("A") : QStringLiteral("B");
            guardar(compra(QStringLiteral("NR"), QLatin1String(x.numero),
                           {renglon_compra(p, 3 + i, 10.37 + i, lp, d_.almacen), renglon_compra(m, 1.5, 4.1, lm, d_.almacen),
                            renglon_compra(p, 0.7 + i, 29.93 - i, lp, d_.almacen)}));
            ++i;
        }
        FiltrosComprasDiarias f = filtros_;
        f.desde = kDiaCompra.addDays(-10);
        const std::vector<FilaCompraDiaria> filas = consultar_compras_diarias(f);
        QCOMPARE(int(filas.size()), 3);
        const auto bits = [](const QVariant& v) { return QString::number(std::bit_cast<quint64>(v.toDouble()), 16); };
        // each movement line: its document, its place among the posting's lines, article, and
        // quantity, price and average as bits
        const auto movimientos = [] { return lineas_movimiento_vigentes(QStringLiteral("mi_nro_fc")); };
        // the lines of each document as entered: document, article and quantity
        QStringList entradas;
        {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT numero, codart, cantidad FROM rencompra ORDER BY id_renglon"));
            for (; !rs.eof(); rs.siguiente()) entradas << QStringList{a_texto(rs.campo(0)), a_texto(rs.campo(1)), bits(rs.campo(2))}.join(u'|');
        }
        QCOMPARE(entradas.size(), 9);
        const auto en_orden_de_entrada = [&](const QStringList& lineas) {
            QStringList r;
            for (const QString& l : lineas) r << QStringList{l.section(u'|', 0, 0), l.section(u'|', 2, 3)}.join(u'|');
            QCOMPARE(r, entradas);
        };
        const QString articulos = QStringLiteral("SELECT codigo, existencia, pro_costo FROM articulos ORDER BY codigo");
        const auto existencias = [] { return existencias_articulos(); };
        const QStringList antes = filas_compras(articulos);

        QCOMPARE(procesar_compras_lista(filas, d_.almacen, std::nullopt), 3);
        const QStringList en_lote = movimientos(), stock_lote = existencias();
        en_orden_de_entrada(en_lote);
        deshacer_movimientos(antes);
        for (const FilaCompraDiaria& x : filas)
            QVERIFY(registrar_inventario_documento(x.tipo_doc, x.numero, x.codprov, false, x.emision, false, true));
        QCOMPARE(movimientos(), en_lote);
        QCOMPARE(existencias(), stock_lote);

        // "Re-Calcular" of the tampered postings, in one run and one document at a time (each in a
        // unit of work rolled back afterwards)
        const auto recalcular = [&](bool en_un_lote) {
            Transaccion t(conexion());
            conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 1"));
            const std::vector<FilaCompraDiaria> lista = consultar_compras_diarias(f);
            const int hechos = recalcular_lista(lista, en_un_lote);
            return std::tuple{hechos, movimientos(), existencias()};
        };
        const auto uno_a_uno = recalcular(false);
        QCOMPARE(std::get<0>(uno_a_uno), 3);
        en_orden_de_entrada(std::get<1>(uno_a_uno));
        QCOMPARE(recalcular(true), uno_a_uno);
    }

    // A block whose later document reads its article's stored average (a credit note line at
    // price 0 dated before every priced entry of the article) after the run wrote the earlier
    // documents' lines for a read of movements alone: it finds the average those entries left,
    // as posting one document at a time does, and the stock and averages stored end alike.
    void lote_lee_el_promedio_que_dejo_otro_documento() {
        conexion().ejecutar(QStringLiteral("DELETE FROM rencompra"));
        conexion().ejecutar(QStringLiteral("DELETE FROM enccompra"));
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nc = ? WHERE td_tipo = 'OC'"), {sesion().dialecto_verdadero});
        const struct {
            const char *tipo, *numero;
            int dia;
            double a1, precio_a1, b1;
        } docs[] = {{"NR", "N-1", 0, 3, 12, 2}, {"NR", "N-2", -1, 1.5, 20, 0}, {"OC", "8", -6, 1, 0, 1}, {"OC", "9", -7, 0.5, 0, 0}};
        for (const auto& x : docs) {
            std::vector<RenglonCompra> r{renglon_compra(QStringLiteral("A1"), x.a1, x.precio_a1, QStringLiteral("A"), d_.almacen)};
            if (x.b1 > 0) r.push_back(renglon_compra(QStringLiteral("B1"), x.b1, x.precio_a1 > 0 ? 7 : 0, QStringLiteral("B"), d_.almacen));
            DocumentoCompra d = compra(QLatin1String(x.tipo), QLatin1String(x.numero), r);
            d.e.fecha_emision = kDiaCompra.addDays(x.dia);
            guardar(d);
        }
        FiltrosComprasDiarias f = filtros_;
        f.desde = kDiaCompra.addDays(-10);
        const std::vector<FilaCompraDiaria> filas = consultar_compras_diarias(f);
        QCOMPARE(int(filas.size()), 4);
        QStringList en_lote;
        lote_como_uno_por_uno(filas, d_.almacen, 4, en_lote);
        QCOMPARE(en_lote.size(), 6);
        // (the credit notes' lines took the average the entries before them in the run left)
        QCOMPARE(numero_compras(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = 'A1'")) > 0, true);
    }

    // A block of one day's documents of an article, unpriced lines waiting when a later document
    // looks for the day's priced lines, then a priced one waiting when the next looks, and credit
    // notes at price 0 taking the average before them: the lines, stock and averages are those
    // posting one document at a time leaves.
    void lote_con_lineas_sin_precio_esperando() {
        conexion().ejecutar(QStringLiteral("DELETE FROM rencompra"));
        conexion().ejecutar(QStringLiteral("DELETE FROM enccompra"));
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nc = ? WHERE td_tipo = 'OC'"), {sesion().dialecto_verdadero});
        const struct {
            const char *tipo, *numero;
            double a1, precio_a1;
        } docs[] = {{"NR", "N-1", 2, 0}, {"OC", "7", 1, 0}, {"NR", "N-2", 3, 12}, {"NR", "N-3", 1, 0}, {"OC", "8", 1, 0}};
        for (const auto& x : docs) {
            DocumentoCompra d = compra(QLatin1String(x.tipo), QLatin1String(x.numero),
                                       {renglon_compra(QStringLiteral("A1"), x.a1, x.precio_a1, QStringLiteral("A"), d_.almacen),
                                        renglon_compra(QStringLiteral("B1"), 1, 0, QStringLiteral("B"), d_.almacen)});
            d.e.fecha_emision = kDiaCompra;
            guardar(d);
        }
        const std::vector<FilaCompraDiaria> filas = consultar_compras_diarias(filtros_);
        QCOMPARE(int(filas.size()), 5);
        QStringList en_lote;
        lote_como_uno_por_uno(filas, d_.almacen, 5, en_lote);
        QCOMPARE(en_lote.size(), 10);
        // (the credit note after the priced entry took the average it left)
        QVERIFY(numero_compras(QStringLiteral("SELECT MAX(d.mid_precio_prom) FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                              "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                              "WHERE e.mi_tipo_doc = 'OC' AND e.mi_nro_fc = '8' AND d.mid_cod_art = 'A1'")) > 0);
    }

    // A block whose later document names its article with an accent (one article to MariaDB, none
    // to SQLite) after an earlier document's line of the plain code: the article's stock and
    // average are those its last line left, as posting one document at a time leaves them.
    void lote_con_el_codigo_escrito_de_otro_modo() {
        conexion().ejecutar(QStringLiteral("DELETE FROM rencompra"));
        conexion().ejecutar(QStringLiteral("DELETE FROM enccompra"));
        const struct {
            const char* numero;
            double cantidad, precio;
        } docs[] = {{"N-1", 3, 12}, {"N-2", 2, 20}};
        for (const auto& x : docs) {
            DocumentoCompra d = compra(QStringLiteral("NR"), QLatin1String(x.numero),
                                       {renglon_compra(QStringLiteral("A1"), x.cantidad, x.precio, QStringLiteral("A"), d_.almacen),
                                        renglon_compra(QStringLiteral("B1"), 1, 7, QStringLiteral("B"), d_.almacen)});
            guardar(d);
        }
        // (SQLite's keys take no such code)
        if (!conexion().es_sqlite())
            conexion().ejecutar(QStringLiteral("UPDATE rencompra SET codart = ? WHERE numero = 'N-2' AND codart = 'A1'"), {QStringLiteral("Á1")});
        const std::vector<FilaCompraDiaria> filas = consultar_compras_diarias(filtros_);
        QCOMPARE(int(filas.size()), 2);
        QStringList en_lote;
        lote_como_uno_por_uno(filas, d_.almacen, 2, en_lote);
        QCOMPARE(en_lote.size(), 4);
    }

    // A block whose documents' stock lines name them in other letters or with a trailing space,
    // and a document whose movement names it in other letters (on MariaDB the same documents;
    // SQLite's keys take no such text): the batch posts the lines, stock and averages of posting
    // one document at a time, and posts no document that has a movement already.
    void lote_con_documentos_escritos_de_otro_modo() {
        conexion().ejecutar(QStringLiteral("DELETE FROM rencompra"));
        conexion().ejecutar(QStringLiteral("DELETE FROM enccompra"));
        const struct {
            const char* numero;
            double a1, precio_a1, b1;
        } docs[] = {{"N-1", 3, 12, 1}, {"N-2", 2, 20, 1}, {"N-3", 1, 15, 2}, {"N-4", 1, 9, 0}};
        for (const auto& x : docs) {
            std::vector<RenglonCompra> r{renglon_compra(QStringLiteral("A1"), x.a1, x.precio_a1, QStringLiteral("A"), d_.almacen)};
            if (x.b1 > 0) r.push_back(renglon_compra(QStringLiteral("B1"), x.b1, 7, QStringLiteral("B"), d_.almacen));
            guardar(compra(QStringLiteral("NR"), QLatin1String(x.numero), r));
        }
        const bool servidor = !conexion().es_sqlite();
        if (servidor) {
            conexion().ejecutar(QStringLiteral("UPDATE rencompra SET numero = 'n-2' WHERE numero = 'N-2' AND codart = 'B1'"));
            conexion().ejecutar(QStringLiteral("UPDATE rencompra SET numero = 'N-3 ' WHERE numero = 'N-3' AND codart = 'A1'"));
        }
        std::vector<FilaCompraDiaria> filas = consultar_compras_diarias(filtros_);
        QCOMPARE(int(filas.size()), 4);
        std::vector<FilaCompraDiaria> primeras;
        for (const FilaCompraDiaria& x : filas)
            if (x.numero != QLatin1String("N-4")) primeras.push_back(x);
        QStringList en_lote;
        lote_como_uno_por_uno(primeras, d_.almacen, 3, en_lote);
        QCOMPARE(en_lote.size(), 6);
        // N-4 posted by itself, its movement then naming it in lower case: the list posted again
        // (every document with its movement) writes no line
        QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), QStringLiteral("N-4"), filas.front().codprov, false, kDiaCompra, false, true));
        if (servidor) conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_nro_fc = 'n-4' WHERE mi_nro_fc = 'N-4'"));
        const QString lineas = QStringLiteral("SELECT COUNT(*) FROM det_mov_inv");
        QCOMPARE(numero_compras(lineas), 7.0);
        QCOMPARE(procesar_compras_lista(filas, d_.almacen, std::nullopt), 4);
        QCOMPARE(numero_compras(lineas), 7.0);
    }

    // Blocks of three documents naming an article "A1", "Á1", "á1" or "a1", in several orders (one
    // article on both back ends), with
    // fractional quantities: every line's cost and average and the articles' stock and average
    // are, to the bit, those of posting the documents one at a time. (Each document's lines in the
    // order of their articles' codes, the order a server may also read them in.)
    void lote_con_tres_grafias_de_un_articulo() {
        Conexion& c = conexion();
        const QString movimientos = QStringLiteral(
            "SELECT e.mi_nro_fc, d.mid_cod_art, d.mid_cantidad, d.mid_precio, d.mid_precio_prom FROM det_mov_inv d "
            "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm ORDER BY d.mid_id");
        const QString articulos = QStringLiteral("SELECT codigo, existencia, pro_costo FROM articulos ORDER BY codigo");
        const char* const ordenes[][3] = {{"A1", "Á1", "a1"}, {"Á1", "A1", "a1"}, {"a1", "Á1", "A1"}, {"A1", "a1", "Á1"}, {"A1", "a1", "A1"},
                                          {"Á1", "á1", "A1"}};
        for (const auto& grafias : ordenes) {
            c.ejecutar(QStringLiteral("DELETE FROM rencompra"));
            c.ejecutar(QStringLiteral("DELETE FROM enccompra"));
            const struct {
                const char* numero;
                double cantidad, precio;
            } docs[] = {{"N-1", 3.3, 12.7}, {"N-2", 2.1, 20.3}, {"N-3", 1.7, 15.1}};
            for (int i = 0; i < 3; ++i) {
                guardar(compra(QStringLiteral("NR"), QLatin1String(docs[i].numero),
                               {renglon_compra(QStringLiteral("A1"), docs[i].cantidad, docs[i].precio, QStringLiteral("A"), d_.almacen),
                                renglon_compra(QStringLiteral("A1"), 0.4, docs[i].precio + 1, QStringLiteral("A"), d_.almacen),
                                renglon_compra(QStringLiteral("B1"), 1.1, 7, QStringLiteral("B"), d_.almacen)}));
                c.ejecutar(QStringLiteral("UPDATE rencompra SET codart = ? WHERE numero = ? AND codart = 'A1'"),
                           {QString::fromUtf8(grafias[i]), QLatin1String(docs[i].numero)});
            }
            const std::vector<FilaCompraDiaria> filas = consultar_compras_diarias(filtros_);
            QCOMPARE(int(filas.size()), 3);
            const QStringList antes = filas_compras(articulos);
            QCOMPARE(procesar_compras_lista(filas, d_.almacen, std::nullopt), 3);
            const QStringList en_lote = filas_compras(movimientos), existencias_lote = filas_compras(articulos);
            QCOMPARE(en_lote.size(), 9);
            deshacer_movimientos(antes);
            for (const FilaCompraDiaria& x : filas)
                QVERIFY(registrar_inventario_documento(x.tipo_doc, x.numero, x.codprov, false, x.emision, false, true));
            QCOMPARE(filas_compras(movimientos), en_lote);
            QCOMPARE(filas_compras(articulos), existencias_lote);
            deshacer_movimientos(antes);
        }
    }

    // A Re-Calcular run over a history the stock counts in parts (an unconfirmed entry, a line of
    // a location that does not exist, a code spelt in small letters, annulled movements, a credit
    // note, whole and fractional quantities, dates out of order) posts each repaired note's lines
    // with the average the plain queries give just before it, and leaves the stock they give.
    void recalculo_con_las_cifras_de_las_consultas() {
        conexion().ejecutar(QStringLiteral("DELETE FROM rencompra"));
        conexion().ejecutar(QStringLiteral("DELETE FROM enccompra"));
        const int dias[] = {0, -3, -1, -6, -2, -4};
        for (int i = 0; i < 6; ++i) {
            DocumentoCompra d = compra(QStringLiteral("NR"), QStringLiteral("H-%1").arg(i),
                                       {renglon_compra(QStringLiteral("A1"), 2 + i, 10 + 3 * i, QStringLiteral("A"), d_.almacen),
                                        renglon_compra(QStringLiteral("B1"), 1.3 + 0.7 * i, 8 + 0.1 * i, QStringLiteral("B"), d_.almacen)});
            d.e.fecha_emision = kDiaCompra.addDays(dias[i]);
            guardar(d);
        }
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nc = ? WHERE td_tipo = 'OC'"), {sesion().dialecto_verdadero});
        DocumentoCompra nc = compra(QStringLiteral("OC"), QStringLiteral("9"),
                                    {renglon_compra(QStringLiteral("A1"), 1, 99, QStringLiteral("A"), d_.almacen)});
        nc.e.fecha_emision = kDiaCompra.addDays(-2);
        guardar(nc);
        FiltrosComprasDiarias f = filtros_;
        f.desde = kDiaCompra.addDays(-10);
        QCOMPARE(procesar_compras_lista(consultar_compras_diarias(f), d_.almacen, std::nullopt), 7);
        const QString de = QStringLiteral("mid_id_mov IN (SELECT mi_id FROM enc_mov_inv WHERE mi_nro_fc = ?)");
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = 0 WHERE mi_nro_fc = 'H-5'"));
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_id_ubicacion = 999 WHERE mid_cod_art = 'A1' AND ") + de, {"H-4"});
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cod_art = 'a1' WHERE mid_cod_art = 'A1' AND ") + de, {"H-2"});
        anular_movimientos_documento({QStringLiteral("NR"), QStringLiteral("H-3"), QStringLiteral("P001")}, QStringLiteral("x"));
        // the postings that no longer match: whole and fractional lines, and the credit note
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 1 WHERE mid_cod_art = 'A1' AND ") + de, {"H-0"});
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 0.5 WHERE mid_cod_art = 'B1' AND ") + de, {"H-1"});
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 2 WHERE ") + de, {"9"});

        const QString lineas = QString::fromLatin1(kLineasNoAnuladas);
        const QString articulos = QString::fromLatin1(kArticulosAB);
        QStringList en_lote, existencias_lote, encabezados_lote;
        recalculo_deshecho(f, 3, en_lote, existencias_lote, encabezados_lote, [] {
            for (const QString& a : {QStringLiteral("A1"), QStringLiteral("B1")})
                QCOMPARE(numero_compras(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {a}),
                         existencia_total_articulo_a_fecha(a, hoy()));
        });
        if (QTest::currentTestFailed()) return;
        // the same repairs one at a time, each note's averages foreseen by the plain queries
        int previstas = 0;
        for (const FilaCompraDiaria& x : consultar_compras_diarias(f)) {
            if (!x.inventario().contains(QLatin1String("Verificar"))) continue;
            anular_movimientos_documento({x.tipo_doc, x.numero, x.codprov}, QStringLiteral("Descuadre al momento de registrar en el inventario"));
            QStringList previsto;
            if (x.tipo_doc == QLatin1String("NR")) {
                const int i = x.numero.mid(2).toInt();
                const QDate dia = kDiaCompra.addDays(dias[i]);
                for (const auto& [codigo, cantidad, precio] : {std::tuple{QStringLiteral("A1"), 2.0 + i, 10.0 + 3 * i},
                                                               std::tuple{QStringLiteral("B1"), 1.3 + 0.7 * i, 8 + 0.1 * i}}) {
                    const double s = existencia_total_articulo_a_fecha(codigo, dia);
                    const double anterior = calcular_costo_promedio_anterior(codigo, dia, s, precio, 0, false, 0);
                    // (stored at the column's five decimals, on both back ends)
                    previsto << QString::number(como_columna(promedio_movil(anterior, s, cantidad, precio), 5), 'g', 17);
                }
            }
            QVERIFY(registrar_inventario_documento(x.tipo_doc, x.numero, x.codprov, false, x.emision, false, true));
            if (previsto.isEmpty()) continue;
            QStringList escrito;
            for (const QString& l : filas_compras(lineas))
                if (l.section(QLatin1Char('|'), 0, 0) == x.numero) escrito << l.section(QLatin1Char('|'), 4, 4);
            QCOMPARE(escrito.size(), 2);
            for (int k = 0; k < 2; ++k) QCOMPARE(QString::number(escrito[k].toDouble(), 'g', 17), previsto[k]);
            ++previstas;
        }
        QCOMPARE(previstas, 2);
        QCOMPARE(filas_compras(lineas), en_lote);
        QCOMPARE(filas_compras(articulos), existencias_lote);
        QCOMPARE(filas_compras(QString::fromLatin1(kEncabezados)), encabezados_lote);
    }

    // Re-Calcular of many documents of one day whose fractional lines cannot be taken off that
    // day's sum exactly, entries and credit notes (exits) mixed, some posted again before others
    // of the same day are annulled: the batch writes, to the last bit, what repairing them one at
    // a time writes.
    void recalculo_fraccionario_como_uno_a_uno() {
        conexion().ejecutar(QStringLiteral("DELETE FROM rencompra"));
        conexion().ejecutar(QStringLiteral("DELETE FROM enccompra"));
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nc = ? WHERE td_tipo = 'OC'"), {sesion().dialecto_verdadero});
        for (int i = 0; i < 10; ++i) {
            const bool nota = i % 4 == 3;
            DocumentoCompra d = compra(nota ? QStringLiteral("OC") : QStringLiteral("NR"), QStringLiteral("F-%1").arg(i),
                                       {renglon_compra(QStringLiteral("B1"), 0.3 + 0.7 * i / 3.0, 8 + 0.37 * i, QStringLiteral("B"), d_.almacen),
                                        renglon_compra(QStringLiteral("A1"), 1 + i, 10 + i, QStringLiteral("A"), d_.almacen)});
            d.e.fecha_emision = kDiaCompra.addDays(-(i % 3));
            guardar(d);
        }
        FiltrosComprasDiarias f = filtros_;
        f.desde = kDiaCompra.addDays(-10);
        QCOMPARE(procesar_compras_lista(consultar_compras_diarias(f), d_.almacen, std::nullopt), 10);
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 0.3 WHERE mid_cod_art = 'B1' AND mid_id_mov IN "
                                           "(SELECT mi_id FROM enc_mov_inv WHERE mi_nro_fc IN ('F-0', 'F-1', 'F-3', 'F-4', 'F-6', 'F-7', 'F-9'))"));
        QStringList en_lote, existencias_lote, encabezados_lote;
        recalculo_deshecho(f, 7, en_lote, existencias_lote, encabezados_lote);
        if (QTest::currentTestFailed()) return;
        int hechas = 0;
        for (const FilaCompraDiaria& x : consultar_compras_diarias(f)) {
            if (!x.inventario().contains(QLatin1String("Verificar"))) continue;
            anular_movimientos_documento({x.tipo_doc, x.numero, x.codprov}, QStringLiteral("Descuadre al momento de registrar en el inventario"));
            QVERIFY(registrar_inventario_documento(x.tipo_doc, x.numero, x.codprov, false, x.emision, false, true));
            ++hechas;
        }
        QCOMPARE(hechas, 7);
        QCOMPARE(filas_compras(QString::fromLatin1(kLineasNoAnuladas)), en_lote);
        QCOMPARE(filas_compras(QString::fromLatin1(kArticulosAB)), existencias_lote);
        QCOMPARE(filas_compras(QString::fromLatin1(kEncabezados)), encabezados_lote);
    }

    // Re-Calcular with a document whose posting fails: the whole pass is one unit of work, rolled
    // back with the annulments that waited for its end; the warning names the failing document
    // and lines, articles and headers are as before the pass. Each document recalculated by
    // itself is a pass of its own: the others are repaired, the failing one keeps its movement.
    void recalculo_con_un_documento_que_falla() {
        FiltrosComprasDiarias f = filtros_;
        f.desde = kDiaCompra.addDays(-10);
        const auto montar = [&] {
            conexion().ejecutar(QStringLiteral("DELETE FROM rencompra"));
            conexion().ejecutar(QStringLiteral("DELETE FROM enccompra"));
            for (int i = 0; i < 4; ++i) {
                DocumentoCompra d = compra(QStringLiteral("NR"), QStringLiteral("G-%1").arg(i),
                                           {renglon_compra(QStringLiteral("A1"), 2 + i, 10 + i, QStringLiteral("A"), d_.almacen),
                                            renglon_compra(QStringLiteral("B1"), 1.5 + i, 8, QStringLiteral("B"), d_.almacen)});
                d.e.fecha_emision = kDiaCompra.addDays(-i);
                guardar(d);
            }
            QCOMPARE(procesar_compras_lista(consultar_compras_diarias(f), d_.almacen, std::nullopt), 4);
            conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 1 WHERE mid_id_mov IN "
                                               "(SELECT mi_id FROM enc_mov_inv WHERE mi_nro_fc IN ('G-0', 'G-1', 'G-2', 'G-3'))"));
            // (its warehouse takes no purchases)
            conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Sin ubicación')"));
            conexion().ejecutar(QStringLiteral("UPDATE rencompra SET id_cod_alm = ? WHERE numero = 'G-2'"), {conexion().ultimo_id()});
        };
        const auto dejado = [] {
            return filas_compras(QString::fromLatin1(kLineasNoAnuladas)) + filas_compras(QString::fromLatin1(kArticulosAB)) +
                   filas_compras(QString::fromLatin1(kEncabezados));
        };
        montar();
        if (QTest::currentTestFailed()) return;
        const QStringList antes = dejado();
        guion().esperar_mensaje(QStringLiteral("NR G-2"));
        QCOMPARE(recalcular_compras_lista(consultar_compras_diarias(f)), -1);
        guion().verificar();
        QCOMPARE(dejado(), antes);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_status = 'ANULADO'")), 0.0);

        guion().esperar_mensaje(QStringLiteral("NR G-2"));
        int hechos = 0;
        for (const FilaCompraDiaria& x : consultar_compras_diarias(f))
            if (x.inventario().contains(QLatin1String("Verificar")) && recalcular_compras_lista({x}) == 1) ++hechos;
        guion().verificar();
        QCOMPARE(hechos, 3);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_fc = 'G-2' AND (mi_status IS NULL OR mi_status <> 'ANULADO')")),
                 1.0);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_status = 'ANULADO'")), 3.0);
    }

    // A run over documents of many articles keeps what it read of each while it reads the next
    // ones: every article's stored stock and average are those the plain queries give.
    void lote_de_muchos_articulos() {
        conexion().ejecutar(QStringLiteral("DELETE FROM rencompra"));
        conexion().ejecutar(QStringLiteral("DELETE FROM enccompra"));
        constexpr int kArticulos = 300;
        std::vector<RenglonCompra> renglones;
        for (int i = 0; i < kArticulos; ++i) {
            const QString codigo = QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
            conexion().ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, cod_alm, id, inactivo, "
                                               "venta, descuento, foto) VALUES (?, ?, 'Inventario', 0, 'A', ?, ?, 0, 0, 0, '')"),
                                {codigo, QStringLiteral("Artículo ") + codigo, d_.almacen, 100 + i});
            renglones.push_back(renglon_compra(codigo, 1 + i % 7, 10 + i, QStringLiteral("A"), d_.almacen));
        }
        guardar(compra(QStringLiteral("NR"), QStringLiteral("N-1"), renglones));
        std::reverse(renglones.begin(), renglones.end());
        for (RenglonCompra& r : renglones) r.cantidad += 2;
        guardar(compra(QStringLiteral("NR"), QStringLiteral("N-2"), renglones));
        FiltrosComprasDiarias f = filtros_;
        QCOMPARE(procesar_compras_lista(consultar_compras_diarias(f), d_.almacen, std::nullopt), 2);
        for (int i = 0; i < kArticulos; i += 37) {
            const QString codigo = QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
            const double q1 = 1 + i % 7, q2 = q1 + 2, precio = 10 + i;
            QCOMPARE(numero_compras(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {codigo}), q1 + q2);
            QCOMPARE(existencia_total_articulo_a_fecha(codigo, hoy()), q1 + q2);
            QCOMPARE(std::round(1e4 * numero_compras(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = ?"), {codigo})),
                     std::round(1e4 * precio));
        }
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), 2.0 * kArticulos);
    }

    // Documents posted one at a time go on from what the previous one read of its articles only
    // while nothing else has written: a line changed through the same connection, a change
    // committed by another connection and a posting rolled back are each seen by the next
    // document, whose average and stored stock are those the plain queries give.
    void uno_por_uno_ve_cada_cambio() {
        conexion().ejecutar(QStringLiteral("DELETE FROM rencompra"));
        conexion().ejecutar(QStringLiteral("DELETE FROM enccompra"));
        for (int i = 0; i < 5; ++i)
            guardar(compra(QStringLiteral("NR"), QStringLiteral("N-%1").arg(i),
                           {renglon_compra(QStringLiteral("A1"), 2 + i, 10 + 3 * i, QStringLiteral("A"), d_.almacen)}));
        const QString linea = QStringLiteral("SELECT d.mid_precio_prom FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                             "AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_nro_fc = ? AND d.mid_cod_art = 'A1'");
        const auto registrar = [&](int i) {
            const QString numero = QStringLiteral("N-%1").arg(i);
            const double s = existencia_total_articulo_a_fecha(QStringLiteral("A1"), kDiaCompra);
            const double anterior = calcular_costo_promedio_anterior(QStringLiteral("A1"), kDiaCompra, s, 10 + 3 * i, 0, false, 0);
            QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), numero, QStringLiteral("P001"), false, kDiaCompra, false, true));
            // (MariaDB keeps the average to a few decimals)
            QCOMPARE(std::round(1e4 * numero_compras(linea, {numero})), std::round(1e4 * promedio_movil(anterior, s, 2 + i, 10 + 3 * i)));
            QCOMPARE(numero_compras(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'A1'")),
                     existencia_total_articulo_a_fecha(QStringLiteral("A1"), hoy()));
        };
        const QString de = QStringLiteral(" WHERE mid_id_mov IN (SELECT mi_id FROM enc_mov_inv WHERE mi_nro_fc = '%1')");
        registrar(0);
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 9, mid_precio_prom = 13") + de.arg(QStringLiteral("N-0")));
        registrar(1);
        {
            Conexion otra;
            if (conexion().es_mysql()) otra.abrir_mysql(conexion().parametros_mysql());
            else otra.abrir_sqlite(conexion().base_datos());
            otra.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 4, mid_precio_prom = 17") + de.arg(QStringLiteral("N-1")));
            otra.cerrar();
        }
        registrar(2);
        {
            Transaccion t(conexion());
            QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), QStringLiteral("N-3"), QStringLiteral("P001"), false, kDiaCompra, false,
                                                   false));
        }
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_fc = 'N-3'")), 0.0);
        registrar(3);
        registrar(4);
        QCOMPARE(numero_compras(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'A1'")), 4.0 + 9 + 4 + 5 + 6);
    }

    // A run over documents already registered, or listed twice, registers each document once:
    // what the run reads of the documents' movements beforehand is kept up to date as it posts.
    void lote_registra_cada_documento_una_vez() {
        std::vector<FilaCompraDiaria> filas = consultar_compras_diarias(filtros_);
        QCOMPARE(procesar_compras_lista({*fila(filas, "NR")}, d_.almacen, std::nullopt), 1);
        QCOMPARE(procesar_compras_lista({*fila(filas, "NR"), *fila(filas, "OC"), *fila(filas, "OC")}, d_.almacen, std::nullopt), 3);
        QCOMPARE(filas_compras("SELECT mi_tipo_doc, COUNT(*) FROM enc_mov_inv GROUP BY mi_tipo_doc ORDER BY mi_tipo_doc"),
                 (QStringList{"NR|1", "OC|1"}));
        QCOMPARE(filas_compras("SELECT codigo, existencia FROM articulos WHERE codigo IN ('A1', 'B1') ORDER BY codigo"),
                 (QStringList{"A1|5", "B1|4"}));
        filas = consultar_compras_diarias(filtros_);
        QCOMPARE(fila(filas, "NR")->inventario(), QStringLiteral("OK"));
        QCOMPARE(fila(filas, "OC")->inventario(), QStringLiteral("OK"));
    }

    // The summary "RESUMEN DE COMPRAS": every branch, credit notes subtract, annulled add nothing.
    void resumen() {
        const double nr = numero_compras(QStringLiteral("SELECT total FROM enccompra WHERE tipo_doc = 'NR'"));
        const double fc = numero_compras(QStringLiteral("SELECT total FROM enccompra WHERE numero = 'F-1'"));
        const double oc = numero_compras(QStringLiteral("SELECT total FROM enccompra WHERE tipo_doc = 'OC'"));
        QVERIFY(nr > 0 && fc > 0 && oc > 0);
        // the order stands here for a credit note; the invoice belongs to another branch
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nc = ? WHERE td_tipo = 'OC'"), {sesion().dialecto_verdadero});
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET campus = CASE WHEN numero = 'F-1' THEN 2 ELSE 1 END"));
        FiltrosComprasDiarias f = filtros_;
        f.sucursal = 1;
        QCOMPARE(int(consultar_compras_diarias(f).size()), 2);
        Hoja h;
        QCOMPARE(llenar_resumen_compras(h, f), nr + fc - oc);
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN DE COMPRAS Desde el 10/03/2025 Al 10/03/2025"));
        const QStringList docs = columna(h, 1, 6);
        QCOMPARE(docs.size(), 5);
        QCOMPARE(docs[0], QStringLiteral("Factura"));
        QCOMPARE(docs[1], QStringLiteral("FC F-1"));
        QVERIFY(docs[2].startsWith(QStringLiteral("NR ")));
        QCOMPARE(docs[3], QStringLiteral("OC 7"));
        QCOMPARE(h.texto(4, 7), QStringLiteral("Crédito"));
        QCOMPARE(h.texto(5, 7), QStringLiteral("09/04/2025"));
        QCOMPARE(h.filas(), 10);
        QCOMPARE(columna(h, 2, 7).mid(0, 3), (QStringList{"J-301234567", "J-301234567", "J-301234567"}));
        QCOMPARE(columna(h, 3, 7).first(), QStringLiteral("Suministros Andinos C.A."));
        QCOMPARE(h.texto(6, 6), QStringLiteral("Total"));
        QCOMPARE(h.texto(4, 10), QStringLiteral("Total General"));
        QVERIFY(h.union_en(5, 10));
        QVERIFY(h.estilo(6, 10).negrita);
        // each total and the general one number cells in the company's mask
        QCOMPARE(h.tipo(6, 10), TipoCelda::Numero);
        QVERIFY(qAbs(h.numero(6, 10) - (nr + fc - oc)) < 0.005);
        QCOMPARE(h.estilo(6, 10).formato, formato_hoja_mascara(empresa().formato_numero));
        QCOMPARE(h.tipo(6, 7), TipoCelda::Numero);
        QCOMPARE(h.estilo(6, 7).formato, formato_hoja_mascara(empresa().formato_numero));
        QVERIFY(h.bloqueada(3, 8));
        QCOMPARE(contexto_menu().titulo_reporte, QStringLiteral("RESUMEN DE COMPRAS "));

        // an annulled document stays listed and adds nothing; the status filter applies
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET status = 'ANULADO' WHERE tipo_doc = 'NR'"));
        QCOMPARE(llenar_resumen_compras(h, f), fc - oc);
        QCOMPARE(h.filas(), 10);
        f.status = QStringLiteral("ANULADO");
        QCOMPARE(llenar_resumen_compras(h, f), 0.0);
        QCOMPARE(h.filas(), 8);
        // no document: the headings and a total of zero
        f = filtros_;
        f.desde = f.hasta = kDiaCompra.addDays(-1);
        QCOMPARE(llenar_resumen_compras(h, f), 0.0);
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.texto(4, 7), QStringLiteral("Total General"));
        QCOMPARE(h.tipo(6, 7), TipoCelda::Numero);
        QCOMPARE(h.numero(6, 7), 0.0);

        // a mask of three decimals: the total adds the stored totals (10,0046 each, shown 10,005)
        // and only the sum takes the mask (30,014, not the rows' 30,015)
        const QString mascara = empresa().formato_numero;
        empresa().formato_numero = QStringLiteral("###,###.000");
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET status = 'PENDIENTE', total = 10.0046"));
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nc = 0 WHERE td_tipo = 'OC'"));
        f = filtros_;
        f.sucursal = 1;
        const double total = llenar_resumen_compras(h, f);
        empresa().formato_numero = mascara;
        const int filas = h.filas() - 7;  // (every branch's documents, between the headings and the total)
        QCOMPARE(filas, 3);
        QVERIFY2(qAbs(total - 10.0046 * filas) < 1e-9, qPrintable(QString::number(total, 'f', 6)));
        QCOMPARE(h.numero(6, h.filas() - 1), 10.005);
        QCOMPARE(h.numero(6, h.filas()), 30.014);
    }

    void filtros() {
        FiltrosComprasDiarias f = filtros_;
        f.tipo_doc = QStringLiteral("FC");
        QCOMPARE(int(consultar_compras_diarias(f).size()), 1);
        f = filtros_;
        f.hasta = kDiaCompra.addMonths(1);
        f.codprov = QStringLiteral("P001");
        f.tipos = QStringList{QStringLiteral("FC"), QStringLiteral("OC")};
        QCOMPARE(int(consultar_compras_diarias(f).size()), 3);
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET dolar = 1 WHERE numero = 'F-2'"));
        QCOMPARE(int(consultar_compras_diarias(f).size()), 2);

    }

    // "Facturar" of the browser: a supplier is required; the ticked documents' lines of that
    // supplier reach the real purchase form, one line per article and description (quantities
    // added, the first line's price), on a new fiscal document; the documents are its sources.
    void facturar_marcadas() {
        guardar(compra(QStringLiteral("OC"), QStringLiteral("8"), {renglon_compra(QStringLiteral("A1"), 3, 12, QStringLiteral("A"))}));
        FrmComprasDiarias l;
        l.show();
        // a user with no fiscal series of his own: every series is listed
        l.cmbtipodoc->clear();
        l.cmbtipodoc->addItem(QString());
        l.DTPDesde->setDate(kDiaCompra);
        l.DTPHasta->setDate(kDiaCompra);
        l.VerReporte();
        // the dates and the total are the cells' values; the texts show them
        for (int r = 1; r < l.fpLista->rowCount(); ++r) {
            const QTableWidgetItem* total = l.fpLista->item(r, 9);
            QCOMPARE(total->data(Qt::EditRole).typeId(), int(QMetaType::Double));
            QCOMPARE(total->text(), formatear_numero(total->data(Qt::EditRole).toDouble(), empresa().formato_numero));
            QCOMPARE(l.fpLista->item(r, 10)->data(Qt::EditRole).toDate(), kDiaCompra);
            QCOMPARE(l.fpLista->item(r, 10)->text(), kDiaCompra.toString(QStringLiteral("dd/MM/yyyy")));
        }
        for (int r = 1; r < l.fpLista->rowCount(); ++r) {
            QTableWidgetItem* it = l.fpLista->item(r, 0);
            if (it && (it->flags() & Qt::ItemIsUserCheckable)) it->setCheckState(Qt::Checked);
        }
        QCOMPARE(int(l.marcadas().size()), 3);  // the note and the two orders; the invoice is fiscal
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un proveedor para continuar"));
        l.cmdFacturar->click();
        guion().verificar();
        QVERIFY(!formulario_si_cargado(QStringLiteral("FrmCompras")));

        l.txtcodprov->setText(QStringLiteral("P001"));
        QStringList visto;
        bool fiscal = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<FrmCompras*>(formulario_si_cargado(QStringLiteral("FrmCompras")));
            if (!f) return;
            visto << f->txtcodprov->text() << f->txtNomcli->text();
            for (const RenglonCompra& r : f->modelo().renglones())
                if (!r.codart.isEmpty()) visto << r.codart + QLatin1Char('|') + QString::number(r.cantidad) + QLatin1Char('|') + QString::number(r.precio);
            fiscal = f->cmbtipodoc->findText(QStringLiteral("FC")) >= 0 && f->cmbtipodoc->findText(QStringLiteral("NR")) < 0;
            f->close();
        });
        l.cmdFacturar->click();
        QCOMPARE(visto, (QStringList{QStringLiteral("P001"), QStringLiteral("Suministros Andinos C.A."), QStringLiteral("A1|8|10"),
                                     QStringLiteral("B1|4|8")}));
        QVERIFY(fiscal);
        QCOMPARE(traspaso().documento_mov, QStringLiteral("FI"));
    }
};

MORVEL_TEST_DB(PruebaComprasDiarias)
#include "prueba_compras_diarias.moc"
