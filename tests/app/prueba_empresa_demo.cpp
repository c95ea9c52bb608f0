// The demo company: its rows, and a new user's first steps on it without a single refusal: a
// stock entry through the movement form, an invoice of two stocked articles and its posting; an
// invoice and a purchase that move the stock as they are saved, and the month's automatic
// posting of the sales and purchases on the demo's chart of accounts.
#include "accounting/contabilizacion.h"
#include "accounting/frm_asi_aut.h"
#include "app/mdi_principal.h"
#include "app/registro_formularios.h"
#include "app/arranque.h"
#include "app/empresa_demo.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/delegado_celdas.h"
#include "inventory/existencia_fecha.h"
#include "inventory/frm_mov_inv.h"
#include "inventory/modelos_renglones.h"
#include "purchases/guardar_compra.h"
#include "core/hoja/hoja.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/libros_fiscales.h"
#include "taxes/consolidado_iva.h"
#include "taxes/libro_ventas.h"
#include "taxes/libro_ventas_terceros.h"
#include "taxes/libro_ventas_variantes.h"
#include "taxes/resumen_retenciones_iva.h"
#include "sales/documento_venta.h"
#include "sales/guardar_venta.h"
#include "sales/inventario_venta.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/morvel_test.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int entero(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? 0 : rs.campo(0).toInt();
}

double doble(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? 0 : rs.campo(0).toDouble();
}

QString texto(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? QString() : rs.campo(0).toString();
}

// An invoice of the demo client "Inversiones El Trigal" saved through the sales save, as the
// form hands it over; its number.
// `retencion`: the IVA withholding concept (its rate, the same day), 0 for none.
int guardar_factura_demo(const std::vector<std::tuple<QString, double, double, QString>>& renglones, int almacen,
                         const QDate& fecha = hoy(), int retencion = 0) {
    DocumentoVenta doc;
    EncabezadoVenta& h = doc.encabezado;
    h.tipo_doc = h.tipo_doca = QStringLiteral("FV");
    h.tipo = QStringLiteral("J");
    h.codcli = QStringLiteral("301234567");
    h.fecha_emision = h.fecha_vence = h.fecha_iva = h.fecha_islr = h.fecha_islr2 = fecha;
    h.direccion = QStringLiteral("Av. Las Delicias, Maracay");
    if (retencion > 0) {
        h.ret_iva = retencion;
        h.porc_ret_iva = doble(QStringLiteral("SELECT ret_porc FROM ret_iva WHERE ret_id = ?"), {retencion});
    }
    TasasIva t(fecha);
    for (const auto& [codigo, cantidad, precio, letra] : renglones) {
        RenglonVenta r;
        r.codigo = r.cod_aux = codigo;
        r.descripcion = codigo;
        r.cantidad = cantidad;
        r.precio = precio;
        r.tipo_iva = r.tipo_iva2 = letra;
        r.porc_iva = t.tasa(r.tipo_iva);
        r.almacen = almacen;
        calcular_renglon(r, false);
        doc.renglones.push_back(r);
    }
    const TotalesVenta tot = calcular_totales_venta(doc.renglones, EntradaTotales{}, t);
    h.subtotal = tot.base;
    h.texcenta = tot.exento;
    h.tiva = tot.iva;
    h.total = tot.total;
    OpcionesGuardarVenta op;
    op.nuevo = true;
    op.documento_mov = QStringLiteral("FI");
    op.nombre_cliente = QStringLiteral("Inversiones El Trigal, C.A.");
    ContextoValidacionVenta cv;
    cv.porcentaje_iva_general = 16;
    cv.numero_texto = QStringLiteral("(Nuevo)");
    if (!validar_documento_venta(doc, cv, op)) return 0;
    const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
    return r.guardado ? r.numero : 0;
}

// The entries of a module's month posted through the posting engine: every one must balance.
QStringList contabilizar_mes(const QString& modulo) {
    QStringList avisos;
    const PeriodoContable p{hoy().month(), hoy().year(), false};
    const std::vector<FilaPendiente> filas = listar_pendientes(conexion(), modulo, p, avisos);
    if (!avisos.isEmpty()) qWarning("%s", qPrintable(avisos.join(u'\n')));
    const ResultadoContabilizacion r = contabilizar_filas(conexion(), modulo, filas, p);
    for (const FalloContable& f : r.fallos) qWarning("%s: %s", qPrintable(f.rotulo), qPrintable(f.mensaje));
    return r.ok() && r.numeros.size() == qsizetype(filas.size()) ? r.numeros : QStringList();
}

// "account debit/credit" of the lines of an entry, in the order written.
QStringList lineas_asiento(const QString& numero) {
    QStringList r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.das_cc_asi, r.das_debe, r.das_haber FROM ren_asiento r INNER JOIN enc_asiento e "
                            "ON e.as_id = r.das_id WHERE e.as_numero = ? ORDER BY r.das_registro"),
             {numero});
    for (; !rs.eof(); rs.siguiente())
        r << QStringLiteral("%1 %2/%3").arg(rs.texto(QStringLiteral("das_cc_asi"))).arg(rs.doble(QStringLiteral("das_debe")), 0, 'f', 2)
                 .arg(rs.doble(QStringLiteral("das_haber")), 0, 'f', 2);
    return r;
}

}  // namespace

class PruebaEmpresaDemo : public QObject {
    Q_OBJECT
private slots:
    void init() {
        guion().reiniciar();
        fijar_reloj(QDateTime(QDate(2025, 3, 10), QTime(10, 0)));
        traspaso() = Traspaso{};
        empresa() = AjustesEmpresa{};
        Sesion& s = sesion();
        s.usuario_tipo_codigo = QStringLiteral("V;000000000");
        s.usuario_login = s.usuario_nombre = QStringLiteral("CONTABLE");
        s.usuario_sede = 0;
        s.usuario_cajero = 0;
    }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    void lista_para_vender() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        llenar_empresa_demo(c);
        cargar_ajustes_empresa(c);
        QCOMPARE(empresa().empresa_razon_social, kDemoRazonSocial);
        QVERIFY(!empresa().empresa_dir_fiscal.isEmpty());

        // (igtf: the ways of payment a counter sale of a fiscal printer takes its payments by)
        const QStringList cuentas{"alm_art", "ubicacion", "articulos", "clientes", "proveedor", "encventa", "profesion",
                                  "zonas", "vendext", "igtf"};
        const QList<int> esperadas{1, 1, 20, 10, 5, 5, 6, 4, 3, 2};
        for (int i = 0; i < cuentas.size(); ++i)
            QVERIFY2(entero(QStringLiteral("SELECT COUNT(*) FROM ") + cuentas[i]) == esperadas[i], qPrintable(cuentas[i]));
        QVERIFY(entero(QStringLiteral("SELECT COUNT(*) FROM unidad")) >= 4);
        // Today's IVA: general, reduced and luxury.
        TasasIva tasas(hoy());
        QCOMPARE(tasas.tasa(QStringLiteral("A")), 16.0);
        QCOMPARE(tasas.tasa(QStringLiteral("B")), 8.0);
        QCOMPARE(tasas.tasa(QStringLiteral("C")), 31.0);
        // Every right, the stock right of the user's own record too.
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM menu WHERE codigo NOT IN (SELECT men_id FROM permisologia "
                                       "WHERE tipo = 'V' AND codigo = '000000000' AND lectura = 0 AND incluir <> 0 "
                                       "AND modificar <> 0 AND eliminar <> 0)")),
                 0);
        QVERIFY(tiene_permiso_accion(c, QStringLiteral("V;000000000"), QStringLiteral("05.001"), 4) != 0);
        // Stock: the opening entry less what the invoices took (article 1: 240 - 20).
        const QString arroz = QStringLiteral("0000001");
        QCOMPARE(doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {arroz}), 220.0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'")), 5);

        // A stock entry through the form, as the clerk does it: no refusal on the way.
        const int alm = entero(QStringLiteral("SELECT MIN(id_alm) FROM alm_art"));
        traspaso().movimiento_signo = 1;
        traspaso().movimiento_inventario_id = 0;
        traspaso().almacen_actual = alm;
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        {
            auto f = std::make_unique<FrmMovInv>();
            f->agregar();
            f->txtCodTrab->setText(QStringLiteral("1"));
            f->validar_trabajador_caja();
            QCOMPARE(f->txtNombre->text(), QStringLiteral("José Hernández"));
            ModeloGridInventario& m = f->modelo();
            m.setData(m.index(0, columna_mov::Codigo), arroz);
            f->entrar_celda(0, columna_mov::Codigo);
            // the location picked in its cell, whose list holds the warehouse's only one
            const QStringList ubicaciones = m.data(m.index(0, columna_mov::Ubicacion), kRolListaCelda).toStringList();
            QCOMPARE(ubicaciones.size(), 2);
            m.setData(m.index(0, columna_mov::Ubicacion), ubicaciones.last());
            m.setData(m.index(0, columna_mov::Cantidad), QStringLiteral("10"));
            m.setData(m.index(0, columna_mov::Costo), QStringLiteral("1,10"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar la Entrada"))
                .responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma imprimir el Movimiento?"));
            f->Guardar();
            guion().verificar();
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("Este proceso es irreversible"))
                .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito"));
            f->confirmar();
            guion().verificar();
        }
        QCOMPARE(doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {arroz}), 230.0);

        // An invoice of two stocked articles, saved and posted to stock (the sales form's rights).
        QVERIFY(tiene_permiso(QStringLiteral("04.004")));
        const int numero = guardar_factura_demo({{arroz, 3, 2, QStringLiteral("E")}, {QStringLiteral("0000005"), 2, 2, QStringLiteral("A")}}, alm);
        QCOMPARE(numero, 6);
        DocumentoInventarioVenta di;
        di.status = QStringLiteral("PENDIENTE");
        di.tipo_doc = di.tipo_doca = QStringLiteral("FV");
        di.numero = di.numeroa = QString::number(numero);
        di.cliente_tipo = QStringLiteral("J");
        di.cliente_codigo = QStringLiteral("301234567");
        di.fecha = hoy();
        guion().responder_pregunta(Respuesta::Si, QString());
        QVERIFY(cargar_inventario_venta(di));
        guion().verificar();
        QCOMPARE(doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {arroz}), 227.0);
        QCOMPARE(existencia_articulo_a_fecha(arroz, hoy(), alm), 227.0);
    }

    // A sale of a 16 % line and a 31 % (luxury) line, withheld 75 % by the client: the save keeps
    // the luxury part (biva_adi, piva_adi, tiva_adi, inside subtotal and tiva); every sales book
    // shows it on its own row under 31 % and counts it in the 31 % summary row, the general
    // rows keep only the 16 % part; the monthly IVA summary, the withheld IVA by rate and the
    // withholding summary split or total it alike.
    void libros_con_alicuota_adicional() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        llenar_empresa_demo(c);
        cargar_ajustes_empresa(c);
        const int alm = entero(QStringLiteral("SELECT MIN(id_alm) FROM alm_art"));
        const int r75 = entero(QStringLiteral("SELECT ret_id FROM ret_iva WHERE ret_porc = 75"));
        QVERIFY(r75 > 0);
        // a day of the sale alone: the demo's invoice of today moves to yesterday
        const QDate dia = hoy();
        c.ejecutar(QStringLiteral("UPDATE encventa SET fecha_emision = ?, fecha_iva = ? WHERE fecha_emision >= ?"),
                   {dia.addDays(-1), dia.addDays(-1), dia});
        menu_codigo_actual() = QStringLiteral("04.004");
        const int n = guardar_factura_demo({{QStringLiteral("0000005"), 10, 10, QStringLiteral("A")},
                                            {QStringLiteral("0000019"), 2, 25, QStringLiteral("C")}},
                                           alm, dia, r75);
        QVERIFY(n > 0);
        QList<double> cabecera;
        for (const char* columna : {"subtotal", "tiva", "biva_adi", "piva_adi", "tiva_adi"})
            cabecera << doble(QStringLiteral("SELECT %1 FROM encventa WHERE tipo_doc = 'FV' AND numero = ?").arg(QLatin1String(columna)), {n});
        QCOMPARE(cabecera, (QList<double>{150, 31.5, 50, 31, 15.5}));

        // The sales book: the document's line with the general part, the luxury part below it.
        Hoja h;
        preparar_resumen_libro_ventas();
        OpcionesLibroVentas o;
        o.desde = o.hasta = dia;
        QCOMPARE(llenar_libro_ventas(h, o), 1);
        QCOMPARE(h.texto(3, 9), QStringLiteral("J-301234567"));
        const QList<double> linea{h.numero(12, 9), h.numero(14, 9), h.numero(15, 9), h.numero(16, 9), h.numero(17, 9)};
        QCOMPARE(linea, (QList<double>{181.5, 100, 16, 16, 12}));
        QCOMPARE(h.texto(3, 10), QString());
        QCOMPARE(h.tipo(12, 10), TipoCelda::Vacia);
        const QList<double> lujo{h.numero(14, 10), h.numero(15, 10), h.numero(16, 10), h.numero(17, 10)};
        // the IVA withheld on the luxury part (11,625) as the line shows it
        QCOMPARE(lujo, (QList<double>{50, 31, 15.5, 11.63}));
        QCOMPARE(h.texto(10, 11), QStringLiteral("TOTALES:"));
        QCOMPARE(h.numero(14, 11), 150.0);
        QCOMPARE(h.numero(16, 11), 31.5);
        const auto fila_de = [](const Hoja& hoja, int columna, const QString& etiqueta) {
            for (int f = 1; f <= hoja.filas(); ++f)
                if (hoja.texto(columna, f) == etiqueta) return f;
            return 0;
        };
        const int f31 = fila_de(h, 4, QStringLiteral("Ventas interna afectadas por alicuota general mas alicuota adicional 31%"));
        const int f16 = fila_de(h, 4, QStringLiteral("Ventas interna afectadas solo por alicuota general 16%"));
        QVERIFY(f31 > 0 && f16 > 0);
        QCOMPARE((QList<double>{h.numero(6, f31), h.numero(8, f31), h.numero(10, f31)}), (QList<double>{50, 15.5, 11.63}));
        QCOMPARE((QList<double>{h.numero(6, f16), h.numero(8, f16), h.numero(10, f16)}), (QList<double>{100, 16, 12}));

        // The same order by withholding voucher.
        Hoja hc;
        preparar_resumen_libro_ventas();
        llenar_libro_ventas_por_comprobante(hc, o);
        QCOMPARE((QList<double>{hc.numero(14, 9), hc.numero(15, 9), hc.numero(16, 9)}), (QList<double>{100, 16, 16}));
        QCOMPARE((QList<double>{hc.numero(14, 10), hc.numero(15, 10), hc.numero(16, 10)}), (QList<double>{50, 31, 15.5}));

        // The formal-taxpayer and fiscal-machine books: a line per rate, and the summary's row
        // for the general plus additional rate beside the general one.
        OpcionesLibroVentasAgrupado g;
        g.desde = g.hasta = dia;
        for (const bool maquina : {false, true}) {
            Hoja v;
            maquina ? llenar_libro_ventas_mf(v, g) : llenar_libro_ventas_cf(v, g);
            const int base = maquina ? 12 : 10;
            QCOMPARE((QList<double>{v.numero(base, 9), v.numero(base + 1, 9), v.numero(base + 2, 9)}), (QList<double>{100, 16, 16}));
            QCOMPARE((QList<double>{v.numero(base, 10), v.numero(base + 1, 10), v.numero(base + 2, 10)}),
                     (QList<double>{50, 31, 15.5}));
            const int general = fila_de(v, 3, QStringLiteral("Ventas interna afectadas solo por alicuota general 16 %"));
            const int adicional = fila_de(v, 3, QStringLiteral("Ventas interna afectadas por alicuota general mas alicuota adicional 31 %"));
            const int total = fila_de(v, 3, QStringLiteral("TOTAL GENERAL"));
            QVERIFY2(general > 0 && adicional > 0 && total > 0, maquina ? "mf" : "cf");
            QCOMPARE((QList<double>{v.numero(5, general), v.numero(7, general), v.numero(9, general)}), (QList<double>{100, 16, 12}));
            QCOMPARE((QList<double>{v.numero(5, adicional), v.numero(7, adicional), v.numero(9, adicional)}),
                     (QList<double>{50, 15.5, 11.63}));
            QCOMPARE((QList<double>{v.numero(5, total), v.numero(7, total), v.numero(9, total)}), (QList<double>{150, 31.5, 23.63}));
        }

        // The book of sales on behalf of third parties.
        Hoja t;
        escribir_encabezado_libro_ventas_terceros(t);
        const ResultadoLibroTerceros rt = listar_libro_ventas_terceros(t, dia, dia, QString());
        QCOMPARE((QList<double>{t.numero(13, 9), t.numero(14, 9), t.numero(15, 9), t.numero(19, 9)}), (QList<double>{100, 16, 16, 12}));
        QCOMPARE((QList<double>{t.numero(13, 10), t.numero(14, 10), t.numero(15, 10), t.numero(19, 10)}),
                 (QList<double>{50, 31, 15.5, 11.63}));
        QCOMPARE(rt.totales.base_propia, 150.0);
        QCOMPARE(rt.totales.iva_propio, 31.5);
        QCOMPARE(rt.totales.retenido_propio, 23.63);

        // The monthly IVA summary: line 3 the general and the additional parts (line 4 is typed).
        const CifrasConsolidado k = calcular_cifras_consolidado(dia, dia, false);
        QCOMPARE((QList<double>{k.g11, k.i11}), (QList<double>{150, 31.5}));
        // The IVA withheld by rate class, and the withholding summary of the document.
        QCOMPARE(total_retenido_libro_mes(1, dia, dia, QStringLiteral("A")), 12.0);
        QCOMPARE(total_retenido_libro_mes(1, dia, dia, QStringLiteral("C")), 11.625);
        FiltroResumenIva fr;
        fr.desde = fr.hasta = dia;
        const ResumenIva ri = leer_resumen_retenciones_iva(c, fr);
        // a row per part of the document, each with the IVA withheld on it
        QCOMPARE(int(ri.filas.size()), 2);
        QCOMPARE((QList<double>{ri.filas[0].porc_iva, ri.filas[1].porc_iva}), (QList<double>{16, 31}));
        QCOMPARE((QList<double>{ri.filas[0].retenido, ri.filas[1].retenido}), (QList<double>{12, 11.625}));
        // the total adds the rows as they show them
        QCOMPARE(ri.total, 23.63);
    }

    // The demo's invoice 4 holds lines at 16 % and one at 8 % (the margarine, 9,60): the sales book
    // shows its reduced part on a row of its own under 8 % and in the reduced-rate summary row, the
    // general row keeps only the 16 % part.
    void libro_con_alicuota_reducida() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        llenar_empresa_demo(c);
        cargar_ajustes_empresa(c);
        QList<double> cabecera;
        for (const char* columna : {"subtotal", "tiva", "biva_red", "piva_red", "tiva_red"})
            cabecera << doble(QStringLiteral("SELECT %1 FROM encventa WHERE tipo_doc = 'FV' AND numero = 4").arg(QLatin1String(columna)));
        QCOMPARE(cabecera.size(), 5);
        const double esperada[] = {46.8, 6.72, 9.6, 8, 0.768};
        for (int k = 0; k < 5; ++k) QVERIFY2(qAbs(cabecera[k] - esperada[k]) < 0.0005, qPrintable(QString::number(cabecera[k])));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT fecha_emision FROM encventa WHERE tipo_doc = 'FV' AND numero = 4"));
        const QDate dia = rs.fecha(QStringLiteral("fecha_emision"));
        rs.cerrar();
        const auto cerca = [](double a, double b) { return qAbs(a - b) < 0.0005; };
        Hoja h;
        preparar_resumen_libro_ventas();
        OpcionesLibroVentas o;
        o.desde = o.hasta = dia;
        QCOMPARE(llenar_libro_ventas(h, o), 1);
        QVERIFY(cerca(h.numero(14, 9), 37.2));
        QCOMPARE(h.numero(15, 9), 16.0);
        // each IVA as the line shows it (5,952 and 0,768)
        QVERIFY(cerca(h.numero(16, 9), 5.95));
        QVERIFY(cerca(h.numero(14, 10), 9.6));
        QCOMPARE(h.numero(15, 10), 8.0);
        QVERIFY(cerca(h.numero(16, 10), 0.77));
        QCOMPARE(h.texto(10, 11), QStringLiteral("TOTALES:"));
        QVERIFY(cerca(h.numero(14, 11), 46.8));
        QVERIFY(cerca(h.numero(16, 11), 6.72));
        int general = 0, reducida = 0;
        for (int f = 12; f <= h.filas(); ++f) {
            if (h.texto(4, f) == QStringLiteral("Ventas interna afectadas solo por alicuota general 16%")) general = f;
            if (h.texto(4, f) == QStringLiteral("Ventas interna afectadas solo por alicuota reducida 8%")) reducida = f;
        }
        QVERIFY(general > 0 && reducida > 0);
        QVERIFY(cerca(h.numero(6, general), 37.2));
        QVERIFY(cerca(h.numero(8, general), 5.95));
        QVERIFY(cerca(h.numero(6, reducida), 9.6));
        QVERIFY(cerca(h.numero(8, reducida), 0.77));
    }

    // A shop's day on the demo: an invoice and a purchase saved through their save routines move
    // the stock (the company validates stock, both types move it), and the month's automatic
    // posting ("Contabilizar Automáticamente") finds every account it reads and writes balanced
    // entries for the demo's invoices, the new one and the purchase.
    void venta_compra_y_contabilizacion() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        llenar_empresa_demo(c);
        cargar_ajustes_empresa(c);
        const int alm = entero(QStringLiteral("SELECT MIN(id_alm) FROM alm_art"));
        const QString arroz = QStringLiteral("0000001"), cafe = QStringLiteral("0000005");
        traspaso().almacen_actual = alm;
        QCOMPARE(doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {arroz}), 220.0);
        QCOMPARE(doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {cafe}), 85.0);
        // The bank account beside the cash boxes, every box on its own account of the chart.
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias WHERE caja = 0")), 1);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias b WHERE NOT EXISTS "
                                       "(SELECT 1 FROM plan_cuentas p WHERE p.codigo = b.cc_banco AND p.movimiento <> 0)")),
                 0);

        // The invoice: saved, then posted to stock as the form offers it after the save.
        menu_codigo_actual() = QStringLiteral("04.004");
        const int factura = guardar_factura_demo({{arroz, 3, 2, QStringLiteral("E")}, {cafe, 2, 6.2, QStringLiteral("A")}}, alm);
        QCOMPARE(factura, 6);
        DocumentoInventarioVenta di;
        di.status = QStringLiteral("PENDIENTE");
        di.tipo_doc = di.tipo_doca = QStringLiteral("FV");
        di.numero = di.numeroa = QString::number(factura);
        di.cliente_tipo = QStringLiteral("J");
        di.cliente_codigo = QStringLiteral("301234567");
        di.fecha = hoy();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Registrar la factura a inventario?"));
        ofrecer_inventario_tras_guardar(di);
        guion().verificar();
        QCOMPARE(doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {arroz}), 217.0);
        QCOMPARE(doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {cafe}), 83.0);

        // The purchase of the first supplier: rice (exempt) and coffee (16 %).
        menu_codigo_actual() = QStringLiteral("03.003");
        const QString codprov = texto(QStringLiteral("SELECT codprov FROM proveedor WHERE codigo = '300111222'"));
        QVERIFY(!codprov.isEmpty());
        DocumentoCompra doc;
        EncabezadoCompra& h = doc.e;
        h.tipo_doc = h.tipo_doca = QStringLiteral("FC");
        h.numero = h.numeroa = QStringLiteral("A-2001");
        h.numcontrol = QStringLiteral("00-2001");
        h.codprov = codprov;
        h.tipo = QStringLiteral("J");
        h.codcli = QStringLiteral("300111222");
        h.nombre = QStringLiteral("Alimentos Polar Centro, C.A.");
        h.direccion = QStringLiteral("Zona Industrial, Valencia");
        h.fecha_emision = h.fecha_declaracion = h.fecha_iva = h.fecha_islr = hoy();
        h.fecha_vence = hoy().addDays(30);
        for (const auto& [codigo, cantidad, precio, letra] :
             {std::tuple{arroz, 50.0, 1.10, QStringLiteral("E")}, std::tuple{cafe, 10.0, 4.30, QStringLiteral("A")}}) {
            RenglonCompra r;
            r.codart = codigo;
            r.desc_art = codigo;
            r.cantidad = r.cant_alm = cantidad;
            r.precio = precio;
            r.tipo_iva = letra;
            r.porc_iva = letra == QLatin1String("A") ? 16 : 0;
            r.id_cod_alm = alm;
            r.codprov = codprov;
            doc.renglones.push_back(r);
        }
        EntradaTotalesCompra en;
        en.tasa_a_emision = en.tasa_general_declaracion = 16;
        const TotalesCompra t = calcular_totales_compra(doc.renglones, doc.cargos, en);
        h.subtotal = t.subtotal;
        h.total_excento = t.exento;
        h.tiva = t.iva;
        h.total = t.total;
        QCOMPARE(h.total, 104.88);
        OpcionesGuardarCompra op;
        const ResultadoGuardarCompra r = guardar_compra(doc, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Registrar el documento a inventario?"));
        QVERIFY(ofrecer_inventario_compra(QStringLiteral("FC"), r.numero, codprov, hoy()));
        guion().verificar();
        QCOMPARE(doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {arroz}), 267.0);
        QCOMPARE(doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {cafe}), 93.0);
        QCOMPARE(existencia_articulo_a_fecha(cafe, hoy(), alm), 93.0);

        // "Contabilidad" → "Contabilizar Automáticamente" of the main window lists the month's
        // sales with the toolbar's "Ver (F5)".
        {
            registrar_todos_los_formularios();
            MdiPrincipal m;
            m.show();
            m.refrescar();
            m.habilitar_menus_por_permiso();
            m.accion(QStringLiteral("mn_aca"))->trigger();
            auto* f = m.findChild<FrmAsiAut*>();
            QVERIFY(f);
            f->cmbModulo->setCurrentIndex(f->cmbModulo->findText(QStringLiteral("Ventas")));
            f->cmbMov->setCurrentIndex(hoy().month());
            f->txtAnio->setText(QString::number(hoy().year()));
            m.pulsar_boton(QStringLiteral("Ver"));
            QCOMPARE(f->Lista->topLevelItemCount(), 6);
        }

        // The month's posting: the five demo invoices and the new one, then the purchase.
        const QStringList ventas = contabilizar_mes(QStringLiteral("Ventas"));
        QCOMPARE(ventas.size(), 6);
        const QStringList compras = contabilizar_mes(QStringLiteral("Compras"));
        QCOMPARE(compras.size(), 1);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE nro_asi IS NULL")), 0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE nro_asi IS NULL")), 0);
        // Every entry balances to the cent.
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM (SELECT das_id FROM ren_asiento GROUP BY das_id "
                                       "HAVING ABS(SUM(das_debe) - SUM(das_haber)) >= 0.005) x")),
                 0);
        // The new invoice: receivable, sales of both articles, debit-fiscal IVA.
        QCOMPARE(lineas_asiento(ventas.last()), (QStringList{QStringLiteral("1.1.02.001 20.38/0.00"), QStringLiteral("4.1.01.001 0.00/6.00"),
                                                             QStringLiteral("4.1.01.001 0.00/12.40"),
                                                             QStringLiteral("2.1.02.001 0.00/1.98")}));
        // The purchase: payable, purchases, credit-fiscal IVA.
        QCOMPARE(lineas_asiento(compras.first()), (QStringList{QStringLiteral("2.1.01.001 0.00/104.88"),
                                                               QStringLiteral("5.1.01.001 55.00/0.00"),
                                                               QStringLiteral("5.1.01.001 43.00/0.00"),
                                                               QStringLiteral("1.1.03.001 6.88/0.00")}));
    }
};

MORVEL_TEST_DB(PruebaEmpresaDemo)
#include "prueba_empresa_demo.moc"
