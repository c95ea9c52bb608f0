// The counter sale of fiscal-printer installations: the save through the sales writers (numbers
// inside the transaction, units, warehouse and location of stock lines only, removed lines gone
// at the save), a failure leaving nothing, the checks in their order, loading back, the counter
// road with the software printer (direct payment, fiscal number, stock) and the form offscreen.

#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/entorno.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "fiscal/frm_imp_fiscal.h"
#include "fiscal/frm_rep_xz.h"
#include "fiscal/frm_vtas_d.h"
#include "fiscal/impresora_virtual.h"
#include "fiscal/intercambio_fiscal.h"
#include "fiscal/puerto_fiscal.h"
#include "fiscal/registro_fiscal.h"
#include "fiscal/venta_fiscal.h"
#include "inventory/existencia_fecha.h"
#include "sales/documento_json.h"
#include "sales/frm_pago_directo.h"
#include "sales/frm_ventas_diarias.h"
#include "sales/registro_ventas.h"
#include "taxes/frm_ventas_igtf.h"
#include "taxes/registro_impuestos.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"
#include "tests/support/otra_estacion.h"
#include "tests/support/vistas_prueba.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <nlohmann/json.hpp>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The counter type XF (fiscal, on the printer's port, automatic numbering, takes payment, moves
// stock) with its control counter at 40; the unit "CAJA" (id 2) of the article A1.
DatosVentas preparar_mostrador()
{
    DatosVentas d = preparar_ventas();
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_nro_control, td_inventario, td_nc, td_nd, "
                              "td_automatico, td_pago, td_ne, td_com) VALUES ('XF', 'Factura mostrador', -1, -1, 40, -1, 0, 0, -1, -1, 0, -1)"));
    c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'UNIDAD'), (2, 'CAJA')"));
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, porc_tc, porc_td, porc_islr) "
                              "VALUES ('CJ', 'Caja Principal', -1, 0, 0, 0)"));
    c.ejecutar(QStringLiteral("UPDATE empresa SET caja = 'CJ', imp_igtf = 0"));
    return d;
}

RenglonVentaFiscal renglon(const QString& codigo, const QString& tipo, double cantidad, double precio, const QString& letra,
                           double porc)
{
    RenglonVentaFiscal r;
    r.codigo = r.codigo_articulo = codigo;
    r.descripcion = QStringLiteral("Artículo ") + codigo;
    r.tipo_articulo = tipo;
    r.cantidad = r.cantidad_almacen = cantidad;
    r.precio = precio;
    r.letra = letra;
    r.porc_iva = porc;
    return r;
}

// A new sale of XF to ACME: 2 boxes of A1 at 100 (A, 16 %; 24 in the stock unit), 1 S1 at 30
// (exempt), a blank row and a row of quantity 0 that are not stored.
VentaFiscal venta_nueva(const DatosVentas& d)
{
    VentaFiscal v;
    v.item_tipo = item_tipo_documento_fiscal(QStringLiteral("XF"), true);
    v.numero_texto = QStringLiteral("(Nuevo)");
    v.cliente_tipo = QStringLiteral("J");
    v.cliente = QStringLiteral("301234567");
    v.nombre = QStringLiteral("ACME C.A.");
    v.direccion = QStringLiteral("Av. Bolívar");
    v.fecha = kHoy;
    v.almacen = d.almacen;
    v.tasa_dolar = 40;
    RenglonVentaFiscal a = renglon(QStringLiteral("A1"), QStringLiteral("Inventario"), 2, 100, QStringLiteral("A"), 16);
    a.unidad_articulo = 1;
    a.unidad_venta = 2;
    a.cantidad_almacen = 24;
    v.renglones = {a, renglon(QStringLiteral("S1"), QStringLiteral("Servicio"), 1, 30, QStringLiteral("E"), 0), RenglonVentaFiscal{},
                   renglon(QStringLiteral("A1"), QStringLiteral("Inventario"), 0, 100, QStringLiteral("A"), 16)};
    return v;
}

QStringList lineas_guardadas(int numero)
{
    return filas_ventas(QStringLiteral("SELECT codart, cantidad, precio, cod_uni, cod_aux, cant_alm, id_cod_alm, id_ubicacion FROM renventa "
                                       "WHERE tipo_doc = 'XF' AND numero = ? ORDER BY id_renglon"),
                        {numero});
}

// The software printer answering in process, model 1.
void preparar_impresora()
{
    AjustesEmpresa& e = empresa();
    e.empresa_impresora_fiscal = 1;
    e.ruta_fiscal = carpeta_temporal() + QStringLiteral("/spool");
    QDir(e.ruta_fiscal + QStringLiteral("/fiscal")).removeRecursively();
    QDir().mkpath(e.ruta_fiscal + QStringLiteral("/fiscal"));
    ImpresoraVirtual& i = impresora_virtual();
    i = ImpresoraVirtual{};
    i.modelo = 1;
    i.carpeta_reportes = carpeta_temporal();
    fijar_atencion_espera_fiscal([&i] { i.atender_carpeta(carpeta_fiscal()); });
    guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegFis"), QStringLiteral("EsperaRespuesta"), 5);
    instalar_puerto_fiscal(nullptr);
    instalar_control_fiscal(nullptr);
}

// A form registered under `nombre` that only closes: the test answers it through guion().
void formulario_simulado(const QString& nombre)
{
    registrar_formulario(nombre, [nombre] {
        auto* dl = new QDialog;
        dl->setObjectName(nombre);
        return dl;
    });
}

// FrmImpFiscal shown modally: the scripted dialog carries out its action.
void ejecutar_impresion_modal()
{
    guion().responder_modal(
        [](QDialog& impresion) {
            static_cast<FrmImpFiscal&>(impresion).ejecutar();
            return int(QDialog::Accepted);
        },
        QStringLiteral("FrmImpFiscal"));
}

// The direct payment of the sale paid with `efectivo` in cash, then its fiscal print; `a_cobrar`
// takes the amount the dialog asks for.
void pagar_en_efectivo(const QString& efectivo, double& a_cobrar)
{
    guion().responder_modal(
        [efectivo, &a_cobrar](QDialog& dl) {
            auto& f = static_cast<FrmPagoDirecto&>(dl);
            a_cobrar = a_numero(f.fpPagos->item(FrmPagoDirecto::kFilaTotalDocumento, 3)->text());
            f.fpPagos->item(FrmPagoDirecto::kPrimeraForma, 1)->setText(efectivo);
            guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
            ejecutar_impresion_modal();
            f.cmdAceptar->click();
            return f.result();
        },
        QStringLiteral("FrmPagoDirecto"));
}

// A file of the fiscal folder as its bytes read in the Windows code page ("<sin archivo>" when
// there is none).
QString leer(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<sin archivo>");
    return QString::fromLatin1(f.readAll());
}

QString texto_json(const char* clave) { return QString::fromStdString(json_diccionario()[clave].get<std::string>()); }

void clic(QObject* o)
{
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(o, &e);
}

void elegir_menu(FrmVtasD& f, const char* clave)
{
    QAction* a = f.mnuAvanzado->findChild<QAction*>(QString::fromLatin1(clave));
    QVERIFY(a);
    a->trigger();
}

}  // namespace

class PruebaVentaFiscal : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup()
    {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    // A new sale takes its number and the type's next control number inside the save; only the
    // filled lines are stored, the stock line with the warehouse and its sale location, the service
    // without; loading gives it back; a second save keeps the numbers and deletes the removed line.
    void guardar_cargar_y_modificar()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        VentaFiscal v = venta_nueva(d);
        RevisionVentaFiscal r;
        r.porcentaje_iva_general = 16;
        const ResultadoGuardarVenta res = escribir_venta_fiscal(v, r);
        QVERIFY(res.guardado);
        QCOMPARE(res.numero, 1);
        QCOMPARE(res.numcontrol, 41);
        QCOMPARE(v.numero_texto, QStringLiteral("1"));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT subtotal, texcenta, tiva, total, tipo_doca, numeroa, numcontrol, almacen, status "
                                             "FROM encventa WHERE tipo_doc = 'XF'")),
                 QStringList{QStringLiteral("200|30|32|262|XF|1|41|%1|PENDIENTE").arg(d.almacen)});
        QCOMPARE(lineas_guardadas(1), (QStringList{QStringLiteral("A1|2|100|1|2|24|%1|%2").arg(d.almacen).arg(d.ubicacion),
                                                   QStringLiteral("S1|1|30|||1||")}));

        VentaFiscal w;
        QVERIFY(leer_venta_fiscal(QStringLiteral("XF"), QStringLiteral("1"), w));
        QVERIFY(w.cargado);
        QCOMPARE(w.tipo(), QStringLiteral("XF"));
        QVERIFY(w.automatico());
        QCOMPARE(w.nombre, QStringLiteral("ACME C.A."));
        QCOMPARE(w.control_texto, QStringLiteral("41"));
        QCOMPARE(w.tipo_doc_origen, QStringLiteral("XF"));
        QCOMPARE(w.renglones.size(), size_t(2));
        QCOMPARE(w.renglones[0].unidad, QStringLiteral("CAJA"));
        QCOMPARE(w.renglones[0].cantidad_almacen, 24.0);
        QCOMPARE(totales_venta_fiscal(w).total_general, 262.0);

        // the service line removed, the stock line now 3: the numbers stay, the line goes at the save
        w.renglones_eliminados = {w.renglones[1].id_renglon};
        w.renglones.erase(w.renglones.begin() + 1);
        w.renglones[0].cantidad = 3;
        QCOMPARE(lineas_guardadas(1).size(), 2);
        RevisionVentaFiscal r2;
        r2.numero = 1;
        r2.numcontrol = 41;
        r2.porcentaje_iva_general = 16;
        QVERIFY(escribir_venta_fiscal(w, r2).guardado);
        QCOMPARE(lineas_guardadas(1), QStringList{QStringLiteral("A1|3|100|1|2|24|%1|%2").arg(d.almacen).arg(d.ubicacion)});
        QCOMPARE(valor_ventas(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'XF' AND numero = 1")).toDouble(), 348.0);
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'XF'")), 1);
        // this form's save writes no audit row of the standard sales form's
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE '%Ventas XF%'")), 0);

        // a second new sale takes the next numbers
        VentaFiscal v2 = venta_nueva(d);
        QVERIFY(escribir_venta_fiscal(v2, r).guardado);
        QCOMPARE(filas_ventas(QStringLiteral("SELECT numero, numcontrol, numeroa FROM encventa WHERE tipo_doc = 'XF' ORDER BY numero")),
                 (QStringList{"1|41|1", "2|42|2"}));

        // reloaded and saved again: a line whose article was deleted since (a company without the
        // key) is written back as it was loaded, and the header keeps its stored part at the
        // additional rate, which this form does not work out
        Conexion& c = conexion();
        const bool sqlite = c.es_sqlite();
        c.ejecutar(sqlite ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        const auto con_claves = qScopeGuard([&] {
            c.ejecutar(sqlite ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        });
        c.ejecutar(QStringLiteral("UPDATE renventa SET codart = 'ZZ9' WHERE tipo_doc = 'XF' AND numero = 2 AND codart = 'S1'"));
        c.ejecutar(QStringLiteral("UPDATE encventa SET biva_adi = 20, piva_adi = 31, tiva_adi = 6.2 WHERE tipo_doc = 'XF' AND numero = 2"));
        VentaFiscal x;
        QVERIFY(leer_venta_fiscal(QStringLiteral("XF"), QStringLiteral("2"), x));
        x.comentarios = QStringLiteral("otra vez");
        RevisionVentaFiscal r3;
        r3.numero = 2;
        r3.numcontrol = 42;
        r3.porcentaje_iva_general = 16;
        QVERIFY(escribir_venta_fiscal(x, r3).guardado);
        QCOMPARE(filas_ventas(QStringLiteral("SELECT codart, cantidad, precio FROM renventa WHERE tipo_doc = 'XF' AND numero = 2 "
                                             "ORDER BY id_renglon")),
                 (QStringList{"A1|2|100", "ZZ9|1|30"}));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT total, comentarios, biva_adi, piva_adi, tiva_adi FROM encventa "
                                             "WHERE tipo_doc = 'XF' AND numero = 2")),
                 QStringList{"262|otra vez|20|31|6.2"});
    }

    // A failure while writing a line leaves no header, no line and no IGTF row; the form keeps the
    // document new.
    void fallo_no_deja_nada()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        pagos_igtf().assign(2, PagoIgtf{});
        pagos_igtf()[0].fi_igtf = 1;
        pagos_igtf()[0].descripcion = QStringLiteral("DIVISAS");
        pagos_igtf()[0].fi_monto = 100;
        pagos_igtf()[0].fi_porc = 3;
        pagos_igtf()[0].fi_adic = 3;
        pagos_igtf()[0].fi_fecha = kHoy;
        VentaFiscal v = venta_nueva(d);
        RevisionVentaFiscal r;
        guion().esperar_mensaje(QStringLiteral("disco lleno"));
        const ResultadoGuardarVenta res = escribir_venta_fiscal(v, r, [](int i) {
            if (i == 1)
                throw ErrorBD(QStringLiteral("disco lleno"));
        });
        QVERIFY(!res.guardado);
        QCOMPARE(v.numero_texto, QStringLiteral("(Nuevo)"));
        QCOMPARE(v.renglones[0].id_renglon, 0);
        for (const char* t : {"encventa", "renventa", "factura_igtf"})
            QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)), 0);
        // the same document saves once the failure is gone, with its IGTF row
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM factura_igtf WHERE fi_td = 'XF' AND fi_nro = 1")), 1);
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM renventa")), 2);
    }

    // The checks in their order: each refusal shown and nothing written; the registry value of
    // the family stored on the way; a typed number is its own control number.
    void revisiones()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        struct Caso {
            const char* mensaje;
            std::function<void(VentaFiscal&)> cambio;
            bool confirma;  // refused after the question "¿Confirma Guardar el Documento?"
        };
        const Caso casos[] = {
            {"Este documento ya fue impreso, no puede ser modificado!!", [](VentaFiscal& v) { v.fiscal = QStringLiteral("00000012"); }, false},
            {"Debe seleccionar una modalidad por el Decreto No. 3.085:", [](VentaFiscal& v) { v.modalidad_visible = true; }, false},
            {"Este documento ya fue impreso!!", [](VentaFiscal& v) { v.impreso = true; }, false},
            {"No hay artículos que facturar", [](VentaFiscal& v) { v.renglones.clear(); }, false},
            {"Hay productos con precio (0)", [](VentaFiscal& v) { v.renglones[1].precio = 0; }, false},
            {"Seleccione un tipo de documento para continuar", [](VentaFiscal& v) { v.item_tipo.clear(); }, false},
            {"Verifique los datos del cliente", [](VentaFiscal& v) { v.cliente_tipo.clear(); }, false},
            {"Verifique la dirección fiscal", [](VentaFiscal& v) { v.direccion = QStringLiteral("  "); }, false},
            {"Porcentaje de descuento no permitido", [](VentaFiscal& v) { v.porcentaje_descuento = 100.01; }, false},
            {"No ha seleccionado un almacén", [](VentaFiscal& v) { v.almacen = QVariant(); }, true},
            {"Ya no existen números de controles para esta serie", [](VentaFiscal& v) {
                 v.cargado = true;
                 v.numero_texto = QStringLiteral("7");
                 v.control_texto = QStringLiteral("0");
             }, true},
        };
        for (const Caso& c : casos) {
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroF"), QString());
            VentaFiscal v = venta_nueva(d);
            c.cambio(v);
            if (c.confirma)
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar el Documento?"));
            guion().esperar_mensaje(QString::fromUtf8(c.mensaje));
            RevisionVentaFiscal r;
            QVERIFY2(!revisar_venta_fiscal(v, r), c.mensaje);
            guion().verificar();
        }
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM encventa")), 0);
        // stored although the last check refused the save
        QCOMPARE(a_texto(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroF"), QString())),
                 item_tipo_documento_fiscal(QStringLiteral("XF"), true));

        // a discount asks for the supervisor's key; a type without automatic numbering saves the typed
        // number as its own control number
        conexion().ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, "
                                           "td_automatico, td_pago, td_ne, td_com) VALUES ('XM', 'Manual', -1, 0, 0, 0, 0, 0, 0, 0, 0)"));
        VentaFiscal v = venta_nueva(d);
        v.item_tipo = item_tipo_documento_fiscal(QStringLiteral("XM"), false);
        v.numero_texto = QStringLiteral("250");
        v.control_texto = QStringLiteral("9");
        v.porcentaje_descuento = 100;
        guion()
            .esperar_mensaje(QStringLiteral("Hemos notado un descuento en la factura por favor introduzca la clave"))
            .responder_clave(QStringLiteral("1234"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar el Documento?"));
        RevisionVentaFiscal r;
        QVERIFY(revisar_venta_fiscal(v, r));
        QCOMPARE(r.numero, 250);
        QCOMPARE(r.numcontrol, 250);
        QCOMPARE(r.porcentaje_iva_general, 16.0);
        QVERIFY(!r.toma_pago);
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        QCOMPARE(filas_ventas(QStringLiteral("SELECT numero, numcontrol, porc_dcto, total FROM encventa WHERE tipo_doc = 'XM'")),
                 QStringList{"250|250|100|0"});
    }

    // The counter road: save, direct payment in cash, fiscal print on the software printer (the
    // fiscal number stored), stock posted; "Cancelar" in the payment leaves the sale saved,
    // unprinted and not posted.
    void camino_de_mostrador()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        preparar_impresora();
        registrar_formularios_ventas();
        registrar_formularios_fiscal();
        conexion().ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('E', ?, 0)"), {QDate(2020, 1, 1)});
        const double antes = existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen);

        VentaFiscal v = venta_nueva(d);
        v.renglones[0].unidad_venta = 1;
        v.renglones[0].cantidad_almacen = 2;
        RevisionVentaFiscal r;
        r.porcentaje_iva_general = 16;
        r.toma_pago = true;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        double cobrar = -1;
        pagar_en_efectivo(QStringLiteral("262"), cobrar);
        despues_de_guardar_venta_fiscal(v, r, 262, 262);
        guion().verificar();
        QCOMPARE(cobrar, 262.0);
        QCOMPARE(traspaso().fiscal_estado, 1);
        QVERIFY(!valor_ventas(QStringLiteral("SELECT nro_fact_z FROM encventa WHERE tipo_doc = 'XF' AND numero = 1")).toString().isEmpty());
        QCOMPARE(filas_ventas(QStringLiteral("SELECT e.banco, r.monto FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                             "WHERE r.tipo_doc = 'XF' AND r.numero = 1")),
                 QStringList{"CJ|262"});
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), antes - 2);

        // "Cancelar" in the direct payment: saved, not printed, not posted
        VentaFiscal w = venta_nueva(d);
        QVERIFY(escribir_venta_fiscal(w, r).guardado);
        guion().responder_modal(
            [](QDialog& dl) {
                auto& f = static_cast<FrmPagoDirecto&>(dl);
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma cancelar"));
                f.cmdCancelar->click();
                return f.result();
            },
            QStringLiteral("FrmPagoDirecto"));
        despues_de_guardar_venta_fiscal(w, r, 262, 262);
        guion().verificar();
        QCOMPARE(valor_ventas(QStringLiteral("SELECT nro_fact_z FROM encventa WHERE tipo_doc = 'XF' AND numero = 2")).toString().trimmed(),
                 QString());
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), antes - 2);
        QCOMPARE(traspaso().fiscal_accion_texto, QString());

        // the collection fails: that is said, and the print and the stock posting still follow
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed print form goes
        VentaFiscal x = venta_nueva(d);
        x.renglones[0].unidad_venta = 1;
        x.renglones[0].cantidad_almacen = 2;
        QVERIFY(escribir_venta_fiscal(x, r).guardado);
        conexion().ejecutar(QStringLiteral("ALTER TABLE ren_cxc RENAME TO ren_cxc_fuera"));
        guion().esperar_mensaje(QStringLiteral("El documento XF 3 quedó registrado, pero no se completó: su cobro"));
        ejecutar_impresion_modal();
        despues_de_guardar_venta_fiscal(x, r, 262, 262);
        conexion().ejecutar(QStringLiteral("ALTER TABLE ren_cxc_fuera RENAME TO ren_cxc"));
        guion().verificar();
        QCOMPARE(traspaso().fiscal_estado, 1);
        QVERIFY(!valor_ventas(QStringLiteral("SELECT nro_fact_z FROM encventa WHERE tipo_doc = 'XF' AND numero = 3")).toString().trimmed().isEmpty());
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), antes - 4);
    }

    // A counter sale as the cashier makes it, from the "(Nuevo)" row of the daily sales: the
    // payment entered by its way of payment ("Total General IGTF"), the save, the direct payment
    // in cash, the printer's command file and reply, the sale stored printed, paid and out of
    // stock; the daily list shows it once refreshed, and the X report prints the day's figures.
    void venta_por_la_impresora_fiscal()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        preparar_impresora();
        registrar_formularios_ventas();
        registrar_formularios_fiscal();
        registrar_formularios_impuestos();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE empresa SET imp_igtf = -1"));
        c.ejecutar(QStringLiteral("INSERT INTO igtf (descripcion, codfiscal, porc) VALUES ('Efectivo', '01', 0), ('Divisas', '02', 3)"));
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroF"),
                       item_tipo_documento_fiscal(QStringLiteral("XF"), true));
        const double antes = existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen);

        FrmVentasDiarias lista;
        QString total_igtf, modalidad;
        double a_cobrar = 0;
        bool lista_para_otra = false;
        guion().responder_modal(
            [&](QDialog& dl) {
                auto& f = static_cast<FrmVtasD&>(dl);
                QTest::keyClick(&f, Qt::Key_F8);
                f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(d.almacen));
                f.txtcodcli->setText(QStringLiteral("301234567"));
                f.cargar_cliente_documento();
                f.txtDias->setText(QStringLiteral("0"));
                f.GridVentas->model()->setData(f.GridVentas->model()->index(0, kVfCodigo), QStringLiteral("A1"));
                f.entrar_codigo(0);
                // the whole sale paid in foreign currency, which bears 3 % of IGTF
                guion().responder_modal(
                    [&modalidad](QDialog& igtf) {
                        auto& g = static_cast<FrmVentasIGTF&>(igtf);
                        QAbstractItemModel* m = g.fpIgtf->model();
                        modalidad = m->index(1, 1).data().toString();
                        m->setData(m->index(1, 4), QStringLiteral("116"));
                        g.cmdAdd->click();
                        return g.result();
                    },
                    QStringLiteral("FrmVentasIGTF"));
                f.CmdIgtf->click();
                total_igtf = f.txtTotalIgtf->text();
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar el Documento?"));
                pagar_en_efectivo(QStringLiteral("119,48"), a_cobrar);
                QTest::keyClick(&f, Qt::Key_F2);
                // the sale done, the form is ready for the next one
                lista_para_otra = !f.Frame1->isEnabled();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmVtasD"));
        lista.abrir_documento(1);
        guion().verificar();
        QCOMPARE(modalidad, QStringLiteral("Divisas"));
        QCOMPARE(total_igtf, QStringLiteral("119,48"));
        QVERIFY(lista_para_otra);
        QCOMPARE(a_cobrar, 119.48);

        // the command file the printer took and its reply
        const QString comando = carpeta_fiscal() + QStringLiteral("/XF_1.txt");
        QCOMPARE(leer(comando), QStringLiteral("iS*ACME C.A.\r\niR*J301234567\r\ni01Direccion:\r\ni02Av. Bolivar\r\n"
                                               "!000000000001000000000000000001000|A1|Articulo A1\r\n3\r\n"
                                               "20200000000000011600\r\n"));
        const QString respuesta = leer(comando + QStringLiteral(".dat"));
        QVERIFY(respuesta.startsWith(QStringLiteral("OK")));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT nro_fact_z, nro_maquina, hora, status, sta_pago, total FROM encventa "
                                             "WHERE tipo_doc = 'XF' AND numero = 1")),
                 QStringList{"00000001|ZPV0000001|10:00|CANCELADO|PAGADO|116"});
        QVERIFY(a_entero(valor_ventas(QStringLiteral("SELECT impreso FROM encventa WHERE tipo_doc = 'XF' AND numero = 1"))) != 0);
        // the payments: by way of payment with its IGTF, and the cash received in the cash box
        QCOMPARE(filas_ventas(QStringLiteral("SELECT i.descripcion, f.fi_monto, f.fi_adic FROM factura_igtf f JOIN igtf i ON i.id = f.fi_igtf "
                                             "WHERE f.fi_td = 'XF' AND f.fi_nro = 1 ORDER BY i.id")),
                 (QStringList{"Efectivo|0|0", "Divisas|116|3.48"}));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT e.banco, e.tipo_mov, r.monto FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                             "WHERE r.tipo_doc = 'XF' AND r.numero = 1")),
                 QStringList{"CJ|EF|119.48"});
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), antes - 1);

        // the daily list fills when it is refreshed (F5), not when the sales form closes
        QCOMPARE(lista.lista().filas(), 1);
        QTest::keyClick(&lista, Qt::Key_F5);
        QCOMPARE(lista.lista().filas(), 2);
        QCOMPARE((QStringList{lista.lista().texto(2, 2), lista.lista().texto(3, 2), lista.lista().texto(6, 2),
                              lista.lista().texto(11, 2)}),
                 (QStringList{"XF", "1", "CANCELADO", "OK"}));

        // "Reporte X": the command file the spool program takes, and the day's figures printed
        FrmRepXZ x;
        ejecutar_impresion_modal();
        x.cmdx->click();
        guion().verificar();
        QCOMPARE(leer(carpeta_fiscal() + QStringLiteral("/ReporteX.txt")), QStringLiteral("I0X\r\n"));
        ImpresoraVirtual& impresora = impresora_virtual();
        QCOMPARE(impresora.atender_carpeta(carpeta_fiscal()), 1);
        QVERIFY(!QFile::exists(carpeta_fiscal() + QStringLiteral("/ReporteX.txt")));
        for (const char* l : {"REPORTE X", "FACTURAS 1 DESDE 00000001 HASTA 00000001", "EXENTO 0,00", "BASE 16,00% 100,00 IVA 16,00",
                              "TOTAL VENTAS 116,00", "ULTIMO Z 0000"})
            QVERIFY2(impresora.papel.contains(QString::fromUtf8(l)), l);
    }

    // The dollar total of the totals box: the total over the dollar rate; with no dollar rate
    // stored it reads "0,00", not the bolivar total.
    void total_en_dolares()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        registrar_formularios_fiscal();
        for (const bool con_tasa : {true, false}) {
            if (!con_tasa)
                conexion().ejecutar(QStringLiteral("DELETE FROM iva WHERE tipoiva = '$'"));
            traspaso().documento_tipo.clear();
            traspaso().documento_numero.clear();
            FrmVtasD f;
            f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(d.almacen));
            f.GridVentas->model()->setData(f.GridVentas->model()->index(0, kVfCodigo), QStringLiteral("A1"));
            f.entrar_codigo(0);
            QCOMPARE(f.txtTotal->text(), QStringLiteral("116,00"));
            QCOMPARE(f.lblTdolar->text(), con_tasa ? QStringLiteral("3,18") : QStringLiteral("0,00"));
        }
    }

    // The form offscreen: opened by name on a stored sale it shows it; F8 starts a new one with an
    // empty grid and the last type of the family; a code typed in the grid fills the line.
    void formulario_offscreen()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        registrar_formularios_fiscal();
        QVERIFY(formulario_registrado(QStringLiteral("FrmVtasD")));
        VentaFiscal v = venta_nueva(d);
        RevisionVentaFiscal r;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroF"), v.item_tipo);

        // opened idle after another form: the sales side again, and no IGTF payment left by an
        // earlier document in its total
        contexto_menu().modo_consulta = 0;
        pagos_igtf().assign(1, PagoIgtf{});
        pagos_igtf()[0].fi_monto = 100;
        pagos_igtf()[0].fi_adic = 3;
        {
            // the window leaves the company's several-rates switch for the document windows
            // opened after it (the quoting window reads it so)
            const int reducido = consultar_entero(QStringLiteral("SELECT reducido FROM empresa"));
            conexion().ejecutar(QStringLiteral("UPDATE empresa SET reducido = -1"));
            traspaso().empresa_flag_reducido = false;
            {
                FrmVtasD con_tasas;
                QVERIFY(traspaso().empresa_flag_reducido);
            }
            conexion().ejecutar(QStringLiteral("UPDATE empresa SET reducido = ?"), {reducido});
            FrmVtasD ocioso;
            QVERIFY(!traspaso().empresa_flag_reducido);
            QCOMPARE(contexto_menu().modo_consulta, short(-1));
            QCOMPARE(sumar_igtf_adicional(), 0.0);
            QCOMPARE(a_numero(ocioso.txtTotalIgtf->text()), 0.0);
        }

        conexion().ejecutar(QStringLiteral("UPDATE encventa SET fecha_emision = ? WHERE tipo_doc = 'XF'"), {kHoy.addDays(-5)});
        traspaso().documento_tipo = QStringLiteral("XF");
        traspaso().documento_numero = QStringLiteral("1");
        FrmVtasD f;
        QVERIFY(f.documento_cargado());
        QCOMPARE(f.DTPFecha->date(), kHoy.addDays(-5));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("ACME C.A."));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("PENDIENTE"));
        QCOMPARE(f.txtnrocontrol->text(), QStringLiteral("41"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("262,00"));
        QVERIFY(!f.cmbtipodoc->isEnabled());
        QCOMPARE(f.GridVentas->model()->index(0, kVfCodigo).data().toString(), QStringLiteral("A1"));

        QTest::keyClick(&f, Qt::Key_F8);
        QVERIFY(!f.documento_cargado());
        // every box cleared: the new document is dated today and names no warehouse until one is chosen
        QCOMPARE(f.DTPFecha->date(), kHoy);
        QCOMPARE(f.cmbAlmacen->currentIndex(), -1);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("PENDIENTE"));
        QCOMPARE(codigo_item_tipo_documento(f.cmbtipodoc->currentText()), QStringLiteral("XF"));
        QCOMPARE(f.GridVentas->model()->index(0, kVfCodigo).data().toString(), QString());
        QCOMPARE(a_numero(f.txtTotal->text()), 0.0);
        // F11 on the new document: past the rights and closing checks its number "(Nuevo)" fails,
        // and nothing else happens
        guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        f.anular_documento();
        guion().verificar();
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));

        // the cashier picks the warehouse; a code typed in the first cell: the article fills the line and the totals follow
        f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(d.almacen));
        f.GridVentas->model()->setData(f.GridVentas->model()->index(0, kVfCodigo), QStringLiteral("A1"));
        f.entrar_codigo(0);
        QCOMPARE(f.modelo()->renglones()[0].descripcion, QStringLiteral("Artículo A1"));
        QCOMPARE(f.modelo()->renglones()[0].cantidad, 1.0);
        QCOMPARE(f.txtTotal->text(), QStringLiteral("116,00"));
        // without negative stock the quantity is capped at the stock (10 in the warehouse)
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET negativo = 0"));
        f.modelo()->renglon(0).cantidad = 15;
        f.salir_cantidad(0);
        QCOMPARE(f.modelo()->renglones()[0].cantidad, 10.0);

        // the client typed in the header fills name, address and credit days; its worker, who is
        // not in the sellers' list, is refused with a warning and the seller stays as it was
        conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor) VALUES (51, 'Eva', 'Sol', 0)"));
        conexion().ejecutar(QStringLiteral("UPDATE clientes SET id_trab = 51 WHERE codigo = '301234567'"));
        const int vendedor_antes = f.cmbVendedor->currentIndex();
        f.txtcodcli->setText(QStringLiteral("301234567"));
        guion().esperar_mensaje(QStringLiteral("Valor de propiedad no válido"));
        f.cargar_cliente_documento();
        guion().verificar();
        QCOMPARE(f.cmbVendedor->currentIndex(), vendedor_antes);
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("ACME C.A."));
        QCOMPARE(f.txtDias->text(), QStringLiteral("30"));
        // a worker with no row leaves the seller as it was, silently
        conexion().ejecutar(QStringLiteral("UPDATE clientes SET id_trab = 99 WHERE codigo = '301234567'"));
        f.cargar_cliente_documento();
        QCOMPARE(f.cmbVendedor->currentIndex(), vendedor_antes);
        conexion().ejecutar(QStringLiteral("UPDATE clientes SET id_trab = NULL WHERE codigo = '301234567'"));

        // "Rif:": the client chosen in the search replaces the shown one after the question; the
        // client row is read by code alone, so the first client of that code (type J) comes in
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* dl = new QDialog;
            dl->setObjectName(QStringLiteral("FrmBusAsi"));
            return dl;
        });
        guion()
            .responder_modal(
                [](QDialog&) {
                    traspaso().busqueda_codigo = QStringLiteral("301234567");
                    traspaso().busqueda_valor2 = QStringLiteral("V");
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma modificar el cliente ACME C.A. ?"));
        QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.Label1_4, &clic);
        guion().verificar();
        QCOMPARE(f.txtcodcli->text(), QStringLiteral("301234567"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("ACME C.A."));

        // F12 back to idle: every box cleared, dated today
        f.DTPFecha->setDate(kHoy.addDays(-2));
        QTest::keyClick(&f, Qt::Key_F12);
        QVERIFY(!f.Frame1->isEnabled());
        QCOMPARE(f.txtNrofact->text(), QString());
        QCOMPARE(f.cmbtipodoc->currentIndex(), -1);
        QCOMPARE(f.DTPFecha->date(), kHoy);
    }

    // The form's keys act from the line grid (F2 saves, it does not open the cell), a printed
    // document cannot be printed again, leaving an automatic type shows "(Nuevo)" again, and without
    // the delete right the code of a filled line takes no typing.
    void teclas_impresion_y_codigo_fijo()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        registrar_formularios_fiscal();
        formulario_simulado(QStringLiteral("FrmImpFiscal"));
        VentaFiscal v = venta_nueva(d);
        RevisionVentaFiscal r;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        conexion().ejecutar(QStringLiteral("UPDATE permisologia SET eliminar = 0 WHERE men_id = '04.004'"));
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroF"), v.item_tipo);
        traspaso().documento_tipo = QStringLiteral("XF");
        traspaso().documento_numero = QStringLiteral("1");
        FrmVtasD f;
        QVERIFY(f.documento_cargado());
        int impresiones = 0;
        guion().responder_modal(
            [&impresiones](QDialog&) {
                ++impresiones;
                conexion().ejecutar(QStringLiteral("UPDATE encventa SET impreso = -1, nro_fact_z = '00000077' "
                                                   "WHERE tipo_doc = 'XF' AND numero = 1"));
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmImpFiscal"));
        QTest::keyClick(&f, Qt::Key_F6);
        guion().verificar();
        QCOMPARE(impresiones, 1);
        QCOMPARE(f.lblFiscal->text(), QStringLiteral("00000077"));
        guion().esperar_mensaje(QStringLiteral("Este documento ya fue impreso!!"));
        QTest::keyClick(&f, Qt::Key_F6);
        guion().verificar();
        QCOMPARE(impresiones, 1);

        f.GridVentas->setCurrentIndex(f.modelo()->index(0, kVfCantidad));
        guion().esperar_mensaje(QStringLiteral("Este documento ya fue impreso, no puede ser modificado!!"));
        QTest::keyClick(f.GridVentas, Qt::Key_F2);
        guion().verificar();
        QVERIFY(!f.GridVentas->findChild<QLineEdit*>());  // no cell editor opened

        QTest::keyClick(&f, Qt::Key_F8);
        f.txtNrofact->setText(QStringLiteral("5"));
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f.cmbtipodoc, &salida);
        QCoreApplication::processEvents();
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QVERIFY(!f.txtNrofact->isEnabled());

        f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(d.almacen));
        f.GridVentas->model()->setData(f.GridVentas->model()->index(0, kVfCodigo), QStringLiteral("A1"));
        f.entrar_codigo(0);
        QCOMPARE(f.modelo()->renglones()[0].descripcion, QStringLiteral("Artículo A1"));
        QVERIFY(!(f.modelo()->flags(f.modelo()->index(0, kVfCodigo)) & Qt::ItemIsEditable));
        QVERIFY(f.modelo()->flags(f.modelo()->index(1, kVfCodigo)) & Qt::ItemIsEditable);

        // Enter on a code (as a scanner sends it) fills the line and goes on to the next line's code;
        // Enter on a quantity settles it and does the same
        f.GridVentas->model()->setData(f.GridVentas->model()->index(1, kVfCodigo), QStringLiteral("S1"));
        f.GridVentas->setCurrentIndex(f.modelo()->index(1, kVfCodigo));
        QTest::keyClick(f.GridVentas, Qt::Key_Return);
        QCOMPARE(f.modelo()->renglones()[1].descripcion, QStringLiteral("Artículo S1"));
        QCOMPARE(f.GridVentas->currentIndex(), f.modelo()->index(2, kVfCodigo));
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET negativo = 0"));
        f.modelo()->renglon(0).cantidad = 15;
        f.GridVentas->setCurrentIndex(f.modelo()->index(0, kVfCantidad));
        QTest::keyClick(f.GridVentas, Qt::Key_Return);
        QCOMPARE(f.modelo()->renglones()[0].cantidad, 10.0);  // the stock of the warehouse
        QCOMPARE(f.GridVentas->currentIndex(), f.modelo()->index(1, kVfCodigo));
        // an empty code goes nowhere
        f.GridVentas->setCurrentIndex(f.modelo()->index(2, kVfCodigo));
        QTest::keyClick(f.GridVentas, Qt::Key_Return);
        QCOMPARE(f.GridVentas->currentIndex(), f.modelo()->index(2, kVfCodigo));
        // a code typed and left with Tab is not looked up; Enter on it then is
        {
            const QModelIndex codigo = f.modelo()->index(2, kVfCodigo);
            f.GridVentas->edit(codigo);
            auto* editor = qobject_cast<QLineEdit*>(f.GridVentas->indexWidget(codigo));
            QVERIFY(editor);
            QTest::keyClicks(editor, QStringLiteral("S1"));
            QTest::keyClick(editor, Qt::Key_Tab);
            QCoreApplication::processEvents();
            QCOMPARE(f.modelo()->renglones()[2].codigo, QStringLiteral("S1"));
            QVERIFY(f.modelo()->renglones()[2].descripcion.isEmpty());
            f.GridVentas->setCurrentIndex(codigo);
            QTest::keyClick(f.GridVentas, Qt::Key_Return);
            QCOMPARE(f.modelo()->renglones()[2].descripcion, QStringLiteral("Artículo S1"));
        }
        // leaving the unit cell: the selling unit of its description, and the quantity in the
        // article's unit
        {
            RenglonVentaFiscal& a1 = f.modelo()->renglon(0);
            a1.unidad = QStringLiteral("UNIDAD");
            a1.unidad_venta = QVariant();
            a1.cantidad_almacen = 0;
            f.GridVentas->setCurrentIndex(f.modelo()->index(0, kVfUnidad));
            f.GridVentas->setCurrentIndex(f.modelo()->index(0, kVfCantidad));
            QCOMPARE(a_entero(a1.unidad_venta), 1);
            QCOMPARE(a1.cantidad_almacen, a1.cantidad);
        }

        // F5 on a filled code: the article picked from the list replaces the article cells, while the
        // line's discount, its quantity in the stock unit and its detail stay as they were
        formulario_simulado(QStringLiteral("FrmbArtUnico"));
        RenglonVentaFiscal& s1 = f.modelo()->renglon(1);
        s1.descuento = 10;
        s1.cantidad_almacen = 7;
        s1.requisicion = QStringLiteral("R-9");
        s1.porc_comision = 3;
        s1.precio_dolar = 2.5;
        QString buscado;
        guion().responder_modal(
            [&buscado](QDialog&) {
                buscado = traspaso().busqueda_texto;
                traspaso().busqueda_codigo = QStringLiteral("A1");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmbArtUnico"));
        f.GridVentas->setCurrentIndex(f.modelo()->index(1, kVfCodigo));
        QTest::keyClick(f.GridVentas, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(buscado, QStringLiteral("S1"));
        const RenglonVentaFiscal& a1 = f.modelo()->renglones()[1];
        QCOMPARE(a1.codigo, QStringLiteral("A1"));
        QCOMPARE(a1.codigo_articulo, QStringLiteral("A1"));
        QCOMPARE(a1.descripcion, QStringLiteral("Artículo A1"));
        QCOMPARE(a1.cantidad, 1.0);
        QCOMPARE(a1.descuento, 10.0);
        QCOMPARE(a1.cantidad_almacen, 7.0);
        QCOMPARE(a1.requisicion, QStringLiteral("R-9"));
        QCOMPARE(a1.porc_comision, 3.0);
        QCOMPARE(a1.precio_dolar, 2.5);
        QCOMPARE(f.GridVentas->currentIndex(), f.modelo()->index(1, kVfDescripcion));

        // Enter on a text that names no single article: the one picked from the search fills the
        // line and leaves its quantity in the stock unit as it was
        RenglonVentaFiscal& s2 = f.modelo()->renglon(2);
        s2.codigo = QStringLiteral("Artículo");
        s2.cantidad_almacen = 4;
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("A1");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmbArtUnico"));
        f.entrar_codigo(2);
        guion().verificar();
        QCOMPARE(f.modelo()->renglones()[2].codigo_articulo, QStringLiteral("A1"));
        QCOMPARE(f.modelo()->renglones()[2].cantidad_almacen, 4.0);
        // a new line picked from the search takes its quantity in the stock unit when it leaves the
        // code; the line's selling unit is not the article's own
        f.modelo()->renglon(3).codigo = QStringLiteral("Artículo");
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("A1");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmbArtUnico"));
        f.entrar_codigo(3);
        guion().verificar();
        QCOMPARE(f.modelo()->renglones()[3].cantidad_almacen, 1.0);
        QVERIFY(f.modelo()->renglones()[3].unidad_venta.isNull());
    }

    // Enter on the code of a stored line whose article is already there stops (the line is not
    // filled again nor its quantity settled); every quantity cell the cursor leaves is capped at
    // the stock, edited or not; the lot chosen in the product search limits its line's stock.
    void celdas_dejadas_y_linea_guardada()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();  // A1: 10 in the warehouse
        registrar_formularios_fiscal();
        VentaFiscal v = venta_nueva(d);
        RevisionVentaFiscal r;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET negativo = 0"));
        traspaso().documento_tipo = QStringLiteral("XF");
        traspaso().documento_numero = QStringLiteral("1");
        FrmVtasD f;
        QVERIFY(f.documento_cargado());
        f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(d.almacen));
        f.GridVentas->setCurrentIndex(f.modelo()->index(0, kVfCodigo));
        f.modelo()->renglon(0).cantidad = 15;
        QTest::keyClick(f.GridVentas, Qt::Key_Return);
        QCOMPARE(f.modelo()->renglones()[0].cantidad, 15.0);
        QCOMPARE(f.GridVentas->currentIndex(), f.modelo()->index(0, kVfCodigo));
        // through the quantity cell without typing in it
        f.GridVentas->setCurrentIndex(f.modelo()->index(0, kVfCantidad));
        QCOMPARE(f.modelo()->renglones()[0].cantidad, 15.0);
        f.GridVentas->setCurrentIndex(f.modelo()->index(0, kVfPrecio));
        QCOMPARE(f.modelo()->renglones()[0].cantidad, 10.0);

        // a text that names no single article: the search's lot (no stock in it) or no lot
        struct Caso {
            QString lote;
            double cantidad;
        };
        formulario_simulado(QStringLiteral("FrmbArtUnico"));
        int fila = 2;
        for (const Caso& c : {Caso{QStringLiteral("L9"), 0.0}, Caso{QString(), 1.0}}) {
            guion().responder_modal(
                [&c](QDialog&) {
                    traspaso().busqueda_codigo = QStringLiteral("A1");
                    traspaso().lote_renglon = c.lote;
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmbArtUnico"));
            f.modelo()->renglon(fila).codigo = QStringLiteral("Artículo");
            QVERIFY(f.entrar_codigo(fila));
            guion().verificar();
            QCOMPARE(f.modelo()->renglones()[size_t(fila)].cantidad, c.cantidad);
            ++fila;
        }
    }

    // The type shown by "Incluir" sets the number up only when the user leaves the list: a type
    // without automatic numbering then gives "0" with both boxes enabled, and so does a list left
    // with no type.
    void numero_al_dejar_el_tipo()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_mostrador();
        conexion().ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_nro_control, td_inventario, "
                                           "td_nc, td_nd, td_automatico, td_pago, td_ne, td_com) VALUES "
                                           "('XM', 'Factura manual', -1, -1, 0, 0, 0, 0, 0, 0, 0, -1)"));
        FrmVtasD f;
        const int manual = f.cmbtipodoc->findText(QStringLiteral("XM"), Qt::MatchStartsWith);
        QVERIFY(manual >= 0);
        for (const QString& ultima : {f.cmbtipodoc->itemText(manual), QString()}) {
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroF"), ultima);
            QTest::keyClick(&f, Qt::Key_F8);
            QCOMPARE(f.cmbtipodoc->currentIndex(), ultima.isEmpty() ? -1 : manual);
            QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
            QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(f.cmbtipodoc, &salida);
            QCoreApplication::processEvents();
            QCOMPARE(f.txtNrofact->text(), QStringLiteral("0"));
            QVERIFY(f.txtNrofact->isEnabled());
            QVERIFY(f.txtnrocontrol->isEnabled());
            QTest::keyClick(&f, Qt::Key_F12);
        }
    }

    // A quantity typed on a line not stored yet takes the price of its range in the article's price
    // list, with prices by factor too; out of every range, and on a stored line, the price stays.
    void precio_del_rango_de_cantidad()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        conexion().ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES ('A1', 5, 10, 90)"));
        ContextoRenglonFiscal c;
        c.almacen = d.almacen;
        c.permite_negativo = true;
        c.precio_por_factor = true;
        c.tasa_dolar = 40;
        c.fecha = kHoy;
        RenglonVentaFiscal r = renglon(QStringLiteral("A1"), QStringLiteral("Inventario"), 6, 200, QStringLiteral("A"), 16);
        cambiar_cantidad_renglon(r, c);
        QCOMPARE(r.precio, 90.0);
        r.cantidad = 20;
        cambiar_cantidad_renglon(r, c);
        QCOMPARE(r.precio, 90.0);
        RenglonVentaFiscal guardado = renglon(QStringLiteral("A1"), QStringLiteral("Inventario"), 6, 200, QStringLiteral("A"), 16);
        guardado.id_renglon = 5;
        cambiar_cantidad_renglon(guardado, c);
        QCOMPARE(guardado.precio, 200.0);
    }

    // "Vendedor:" on a stored document: the same seller asks nothing and writes nothing; another one,
    // confirmed, is written to the document at once and the form goes back to idle.
    void vendedor_desde_el_rotulo()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        registrar_formularios_fiscal();
        formulario_simulado(QStringLiteral("FrmvMaq"));
        conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor) VALUES "
                                           "(41, 'Ana', 'Paz', -1), (42, 'Luis', 'Mar', -1)"));
        VentaFiscal v = venta_nueva(d);
        v.vendedor = 41;
        RevisionVentaFiscal r;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        traspaso().documento_tipo = QStringLiteral("XF");
        traspaso().documento_numero = QStringLiteral("1");
        FrmVtasD f;
        QCOMPARE(f.cmbVendedor->currentData().toInt(), 41);
        int modo = 0;
        QVariant ofrecido;
        auto elegir = [&](int id) {
            guion().responder_modal(
                [&modo, &ofrecido, id](QDialog&) {
                    modo = traspaso().lista_seleccion_modo;
                    ofrecido = traspaso().valor_seleccionado;
                    traspaso().valor_seleccionado = id;
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmvMaq"));
        };
        elegir(41);
        clic(f.Label8);
        guion().verificar();
        QCOMPARE(modo, 11);
        QCOMPARE(ofrecido.toInt(), 41);
        elegir(42);
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar el vendedor?"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        clic(f.Label8);
        guion().verificar();
        QCOMPARE(filas_ventas(QStringLiteral("SELECT vendedor FROM encventa WHERE tipo_doc = 'XF' AND numero = 1")), QStringList{"42"});
        QVERIFY(!f.documento_cargado());
        QVERIFY(!f.Frame1->isEnabled());
    }

    // Decree 3.085: under "Transferencia" letter A loses 3 points up to a base of 2,000,000 and 5
    // above; "Efectivo ó Cheques" keeps each letter's rate; the save asks for a modality when shown.
    void decreto_3085()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        struct Caso {
            int modalidad;
            double precio;
            double tasa_a;
            double general;
        };
        for (const Caso& c : {Caso{1, 2000000, 13, 13}, Caso{1, 2000000.01, 11, 11}, Caso{2, 2000000.01, 16, 16}}) {
            VentaFiscal v = venta_nueva(d);
            v.renglones.resize(2);
            v.renglones[0].cantidad = 1;
            v.renglones[0].precio = c.precio;
            v.renglones[0].porc_iva = 16;
            v.modalidad_visible = true;
            v.modalidad = c.modalidad;
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar el Documento?"));
            RevisionVentaFiscal r;
            QVERIFY(revisar_venta_fiscal(v, r));
            guion().verificar();
            QCOMPARE(v.renglones[0].porc_iva, c.tasa_a);
            QCOMPARE(v.renglones[1].porc_iva, 0.0);
            QCOMPARE(r.porcentaje_iva_general, c.general);
        }

        // letter B for electronic payments: asked only of natural persons up to a total of 200,000;
        // Yes turns the A lines into B at B's rate, the exempt line keeps its letter
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET iva_tmp = -1"));
        // the foreign client the cases name (a save refuses a client that does not exist)
        conexion().ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, direccion) "
                                           "VALUES ('E', '301234567', 'Eva Ruiz', 'Calle 3')"));
        struct CasoB {
            const char* tipo;
            double exento;
            bool pregunta;
        };
        for (const CasoB& c : {CasoB{"V", 199884, true}, CasoB{"E", 199884.01, false}, CasoB{"J", 10, false}}) {
            VentaFiscal v = venta_nueva(d);
            v.cliente_tipo = QString::fromLatin1(c.tipo);
            v.renglones.resize(2);
            v.renglones[0].cantidad = 1;  // 116 with IVA
            v.renglones[1].precio = c.exento;
            if (c.pregunta)
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("La factura será pagada en tu totalidad por un medio electrónico?"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar el Documento?"));
            RevisionVentaFiscal r;
            QVERIFY(revisar_venta_fiscal(v, r));
            guion().verificar();
            QCOMPARE(v.renglones[0].letra, QString::fromLatin1(c.pregunta ? "B" : "A"));
            QCOMPARE(v.renglones[0].porc_iva, c.pregunta ? 8.0 : 16.0);
            QCOMPARE(v.renglones[1].letra, QStringLiteral("E"));
        }
    }

    // The withholding frame: a concept gives its percentage and amount; "Actualiza" rewrites the
    // stored withholding of the shown document only; a line deleted in the form goes at the save;
    // closing without the delete right asks for the supervisor's key.
    void retenciones_y_lineas_en_el_formulario()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        registrar_formularios_fiscal();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc) VALUES (7, 'Honorarios', 3)"));
        c.ejecutar(QStringLiteral("INSERT INTO ret_iva (ret_id, ret_descripcion, ret_porc) VALUES (4, 'Contribuyente especial', 75)"));
        VentaFiscal v = venta_nueva(d);
        RevisionVentaFiscal r;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        traspaso().documento_tipo = QStringLiteral("XF");
        traspaso().documento_numero = QStringLiteral("1");
        FrmVtasD f;
        QVERIFY(f.documento_cargado());
        // a concept works when its list is left
        f.cmbISLR->setCurrentIndex(f.cmbISLR->findData(7));
        QCOMPARE(f.txtporcISLR->text(), QStringLiteral(",00"));
        salir_de(f.cmbISLR);
        QCOMPARE(f.txtporcISLR->text(), QStringLiteral("3"));
        QCOMPARE(f.txtTotalISLR->text(), QStringLiteral("6"));  // 3 % of the base of 200
        f.cmbIVA->setCurrentIndex(f.cmbIVA->findData(4));
        salir_de(f.cmbIVA);
        QCOMPARE(f.txtTotalIVA->text(), QStringLiteral("24,00"));  // 75 % of the IVA of 32
        // the totals leave the amounts withheld as the concepts set them
        f.modelo()->renglon(0).cantidad = 1;
        f.validar_descuento_cliente();
        QCOMPARE(f.txtIva->text(), QStringLiteral("16,00"));
        QCOMPARE(f.txtTotalIVA->text(), QStringLiteral("24,00"));
        QCOMPARE(f.txtTotalISLR->text(), QStringLiteral("6"));
        f.modelo()->renglon(0).cantidad = 2;
        f.validar_descuento_cliente();
        f.txtNroComp->setText(QStringLiteral("00012"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar la Retención de ISLR?"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito"));
        QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.lblActISLR, &clic);
        guion().verificar();
        QCOMPARE(filas_ventas(QStringLiteral("SELECT ret_islr, porc_ret_islr, total_islr, nro_comp_islr FROM encventa WHERE tipo_doc = 'XF'")),
                 QStringList{"7|3|6|00012"});
        {
            // the loaded document shows the first ISLR withheld from its stored base
            traspaso().documento_tipo = QStringLiteral("XF");
            traspaso().documento_numero = QStringLiteral("1");
            FrmVtasD cargado;
            QVERIFY(cargado.documento_cargado());
            QCOMPARE(cargado.txtTotalISLR->text(), QStringLiteral("6,00"));
        }
        // the rewrite is the one statement: no audit row
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Modificó la retención%'")), 0);
        // "(Seleccione)" rewritten: the ISLR concept becomes Null, the IVA concept 0
        f.cmbISLR->setCurrentIndex(0);
        f.cmbIVA->setCurrentIndex(0);
        for (const auto& [rotulo, nombre] : {std::pair{f.lblActISLR, "ISLR"}, std::pair{f.lblActIVA, "IVA"}}) {
            guion()
                .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar la Retención de ") + QLatin1String(nombre) +
                                                       QLatin1Char('?'))
                .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito"));
            QApplication::sendEvent(rotulo, &clic);
            guion().verificar();
        }
        QCOMPARE(filas_ventas(QStringLiteral("SELECT CASE WHEN ret_islr IS NULL THEN 'nulo' ELSE 'valor' END, ret_iva FROM encventa "
                                             "WHERE tipo_doc = 'XF'")),
                 QStringList{"nulo|0"});

        // the service line deleted in the grid: still stored until the save, gone after it
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el registro ?"));
        f.eliminar_renglon(1);
        guion().verificar();
        QCOMPARE(f.txtTotal->text(), QStringLiteral("232,00"));
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE codart = 'S1'")), 1);
        // then the payment (the payment form of installations without a printer) and the print
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar el Documento?"))
            .esperar_mensaje(QStringLiteral("Pagos"))
            .responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmImpFiscal"));
        f.guardar_documento_fiscal();
        guion().verificar();
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE codart = 'S1'")), 0);
        QCOMPARE(valor_ventas(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'XF'")).toDouble(), 232.0);
        QVERIFY(!f.documento_cargado());  // back to idle after the save

        // closing: the cashier flag asks for the key; a wrong key keeps the form open
        empresa().empresa_cajero = -1;
        guion().responder_clave(QStringLiteral("0000")).esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        QVERIFY(!f.salir_formulario());
        guion().responder_clave(QStringLiteral("1234"));
        QVERIFY(f.salir_formulario());
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Permitió salir del sistema SUPERVISOR%'")), 1);
    }

    // The JSON of the sale (the type's numbering flag under "tipodoca", the client as type-code,
    // one line per row with a code); the reprint goes out only with a fiscal number, as action 4;
    // a printed fiscal-port document is refused; a paper type posts its stock once and prints on
    // paper every time.
    void impresion_json_y_reimpresion()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        for (const char* n : {"FrmImpFiscal", "FrmFactSp", "FrmRpspto"})
            formulario_simulado(QString::fromLatin1(n));
        VentaFiscal v = venta_nueva(d);
        RevisionVentaFiscal r;
        r.porcentaje_iva_general = 16;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        armar_json_documento(v);
        QCOMPARE(texto_json("numero"), QStringLiteral("0000000001"));
        QCOMPARE(texto_json("tipodoc"), QStringLiteral("Factura mostrador"));
        QCOMPARE(texto_json("tipodoca"), QStringLiteral("-1"));
        QCOMPARE(texto_json("codcli"), QStringLiteral("J-301234567"));
        QCOMPARE(texto_json("total"), QStringLiteral("262,00"));
        QCOMPARE(texto_json("credito"), QStringLiteral("0"));  // the credit days as the box holds them, a text
        QVERIFY(!json_diccionario()["nc"].get<bool>());
        const auto& detalles = json_diccionario()["detalles"];
        QCOMPARE(int(detalles.size()), 3);  // the blank row has no code; the row of quantity 0 has one
        QCOMPARE(QString::fromStdString(detalles[0]["total"].get<std::string>()), QStringLiteral("232,00"));
        QCOMPARE(QString::fromStdString(detalles[1]["codigo"].get<std::string>()), QStringLiteral("S1"));

        // no fiscal number, or 0: nothing is reprinted
        for (const char* fiscal : {"", "  ", "0", "abc"}) {
            v.fiscal = QString::fromLatin1(fiscal);
            reimprimir_venta_fiscal(v);
        }
        QVERIFY(guion().cajas().isEmpty());
        v.fiscal = QStringLiteral("00000012");
        int accion = 0;
        QString numero;
        guion().responder_modal(
            [&](QDialog&) {
                accion = traspaso().fiscal_accion;
                numero = traspaso().documento_numero;
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmImpFiscal"));
        reimprimir_venta_fiscal(v);
        guion().verificar();
        QCOMPARE(accion, 4);
        QCOMPARE(numero, QStringLiteral("00000012"));

        v.impreso = true;
        guion().esperar_mensaje(QStringLiteral("Este documento ya fue impreso!!"));
        imprimir_venta_fiscal(v);
        guion().verificar();

        // a paper type (not on the printer's port): its stock goes with the first print only
        conexion().ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_nro_control, td_inventario, "
                                           "td_nc, td_nd, td_automatico, td_pago, td_ne, td_com) "
                                           "VALUES ('XP', 'Factura papel', -1, -1, 0, -1, 0, 0, -1, 0, 0, 0)"));
        const double antes = existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen);
        VentaFiscal p = venta_nueva(d);
        p.item_tipo = item_tipo_documento_fiscal(QStringLiteral("XP"), true);
        p.renglones[0].unidad_venta = 1;
        p.renglones[0].cantidad_almacen = 2;
        QVERIFY(escribir_venta_fiscal(p, r).guardado);
        guion().responder_modal([](QDialog&) { return int(QDialog::Accepted); }, QStringLiteral("FrmFactSp"));
        imprimir_venta_fiscal(p);
        guion().verificar();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), antes - 2);
        guion()
            .esperar_mensaje(QStringLiteral("El documento ya se encuentra inventariado"))
            .responder_modal([](QDialog&) { return int(QDialog::Accepted); }, QStringLiteral("FrmFactSp"));
        imprimir_venta_fiscal(p);
        guion().verificar();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), antes - 2);
    }

    // The printer answers "ERROR" and the cashier declines the retry: the sale and its receipt are
    // gone, nothing is posted to stock and the outcome is -1.
    void error_rechazado_deshace_la_venta()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        preparar_impresora();
        registrar_formularios_ventas();
        registrar_formularios_fiscal();
        conexion().ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('E', ?, 0)"), {QDate(2020, 1, 1)});
        const double antes = existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen);
        impresora_virtual().fallos_pendientes = 1;

        VentaFiscal v = venta_nueva(d);
        v.renglones[0].unidad_venta = 1;
        v.renglones[0].cantidad_almacen = 2;
        RevisionVentaFiscal r;
        r.porcentaje_iva_general = 16;
        r.toma_pago = true;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        guion().responder_modal(
            [&](QDialog& dl) {
                auto& f = static_cast<FrmPagoDirecto&>(dl);
                f.fpPagos->item(FrmPagoDirecto::kPrimeraForma, 1)->setText(QStringLiteral("262"));
                guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
                guion().responder_modal(
                    [](QDialog& impresion) {
                        guion().responder_pregunta(Respuesta::No, QStringLiteral("Impresora sin papel"));
                        static_cast<FrmImpFiscal&>(impresion).ejecutar();
                        return int(QDialog::Accepted);
                    },
                    QStringLiteral("FrmImpFiscal"));
                f.cmdAceptar->click();
                return f.result();
            },
            QStringLiteral("FrmPagoDirecto"));
        despues_de_guardar_venta_fiscal(v, r, 262, 262);
        guion().verificar();
        QCOMPARE(traspaso().fiscal_estado, -1);
        for (const char* t : {"encventa", "renventa", "enc_cxc", "ren_cxc"})
            QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)), 0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), antes);
    }

    // The actions on a shown document: stock posted once after the question; a fiscal type is
    // not converted; a debit note opens the note form; a credit note needs the supervisor's key
    // (refused: no audit row, no note form); municipal taxes need a saved document.
    void acciones_del_documento()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        registrar_formularios_fiscal();
        formulario_simulado(QStringLiteral("FrmGenNC"));
        VentaFiscal v = venta_nueva(d);
        v.renglones[0].unidad_venta = 1;
        v.renglones[0].cantidad_almacen = 2;
        RevisionVentaFiscal r;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        traspaso().documento_tipo = QStringLiteral("XF");
        traspaso().documento_numero = QStringLiteral("1");
        FrmVtasD f;
        QVERIFY(f.documento_cargado());
        const double antes = existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen);

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma descargar a Inventario el Documento XF 1?"));
        elegir_menu(f, "mn_inv");
        guion().verificar();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), antes - 2);
        guion().esperar_mensaje(QStringLiteral("El documento ya se encuentra inventariado"));
        elegir_menu(f, "mn_inv");
        guion().verificar();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), antes - 2);

        guion().esperar_mensaje(QStringLiteral("Documento no puede ser cerrado"));
        elegir_menu(f, "mn_enf");
        guion().verificar();

        bool devolucion = true;
        guion().responder_modal(
            [&](QDialog&) {
                devolucion = traspaso().nota_credito_devolucion;
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmGenNC"));
        elegir_menu(f, "mn_gnd");
        guion().verificar();
        QVERIFY(!devolucion);

        const QString auditoria = QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Acceso a Nota de crédito%'");
        guion().responder_clave(QStringLiteral("0000")).esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        elegir_menu(f, "mn_gnc");
        guion().verificar();
        QCOMPARE(contar_ventas(auditoria), 0);
        bool modo = false;
        guion().responder_clave(QStringLiteral("1234")).responder_modal(
            [&](QDialog&) {
                devolucion = traspaso().nota_credito_devolucion;
                modo = traspaso().nota_credito_modo;
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmGenNC"));
        elegir_menu(f, "mn_ncd");
        guion().verificar();
        QVERIFY(devolucion);
        QVERIFY(!modo);
        QCOMPARE(filas_ventas(QStringLiteral("SELECT ta_accion FROM trab_auditoria WHERE ta_accion LIKE 'Acceso a Nota de crédito%'")),
                 QStringList{QStringLiteral("Acceso a Nota de crédito por  descuento permitida por SUPERVISOR al cliente ACME C.A.")});

        // a registered note clears the form's boxes; the lines stay as they were
        const QString linea = f.modelo()->renglones()[0].codigo;
        QVERIFY(!linea.isEmpty());
        guion().responder_modal(
            [&f](QDialog&) {
                limpiar_formulario(&f);
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmGenNC"));
        elegir_menu(f, "mn_gnd");
        guion().verificar();
        QCOMPARE(f.txtNrofact->text(), QString());
        QCOMPARE(f.modelo()->renglones()[0].codigo, linea);

        // a new document has no number yet: no municipal taxes
        QTest::keyClick(&f, Qt::Key_F8);
        guion().esperar_mensaje(QStringLiteral("El documento debe estar registrado para poder continuar"));
        elegir_menu(f, "mn_imp");
        guion().verificar();

        // F12 on the new, pending document with the cashier flag on: a refused key keeps it on the
        // form; a valid one clears the form and writes the cancel row, the status staying as it
        // was, so F12 on the idle form asks for the key again
        empresa().empresa_cajero = -1;
        const auto sin_cajero = qScopeGuard([] { empresa().empresa_cajero = 0; });
        const QString cancelaciones = QStringLiteral("SELECT ta_accion FROM trab_auditoria WHERE ta_accion LIKE 'Canceló el proceso%'");
        guion().responder_clave(QStringLiteral("0000")).esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        QTest::keyClick(&f, Qt::Key_F12);
        guion().verificar();
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(filas_ventas(cancelaciones), QStringList{});
        const QString fila = QStringLiteral("Canceló el proceso de factura  SUPERVISOR al usuario ") + sesion().usuario_nombre;
        guion().responder_clave(QStringLiteral("1234"));
        QTest::keyClick(&f, Qt::Key_F12);
        guion().verificar();
        QCOMPARE(f.txtNrofact->text(), QString());
        QCOMPARE(f.lblStatus->text(), QStringLiteral("PENDIENTE"));
        QCOMPARE(filas_ventas(cancelaciones), QStringList{fila});
        guion().responder_clave(QStringLiteral("1234"));
        QTest::keyClick(&f, Qt::Key_F12);
        guion().verificar();
        QCOMPARE(filas_ventas(cancelaciones), (QStringList{fila, fila}));
    }

    // The pre-invoice from the marked lines of the daily sales: a new document with the client and
    // lines handed over, its unit shown, saved like any new one.
    void prefactura()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroF"),
                       item_tipo_documento_fiscal(QStringLiteral("XF"), true));
        Traspaso& t = traspaso();
        t.reporte_origen = true;
        t.documento_tipo_pago = QStringLiteral("J");
        t.documento_cliente = QStringLiteral("301234567");
        t.documento_dato4 = QStringLiteral("ACME C.A.");
        t.documento_serie = QStringLiteral("Av. Bolívar");
        RenglonDocumento a;
        a.articulo = QStringLiteral("A1");
        a.descripcion = QStringLiteral("Artículo A1");
        a.cantidad = 2;
        a.precio = 100;
        a.tipo_iva = QStringLiteral("A");
        a.porc_iva = 16;
        a.cod_uni = QStringLiteral("1");
        a.cod_aux = QStringLiteral("2");
        t.renglones_documento = {a, RenglonDocumento{}};
        empresa().empresa_vta_dcto = 5;
        const auto sin_descuento = qScopeGuard([] { empresa().empresa_vta_dcto = 0; });
        FrmVtasD f;
        QVERIFY(!f.documento_cargado());
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(codigo_item_tipo_documento(f.cmbtipodoc->currentText()), QStringLiteral("XF"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("ACME C.A."));
        QCOMPARE(f.modelo()->renglones()[0].unidad, QStringLiteral("CAJA"));
        QCOMPARE(f.modelo()->renglones()[0].tipo_articulo, QStringLiteral("Inventario"));
        QCOMPARE(f.modelo()->renglones()[1].codigo, QString());
        QCOMPARE(f.txtTotal->text(), QStringLiteral("232,00"));
        // the form was cleared for it: no warehouse until the cashier picks one, no document
        // discount, the status as the form had it
        QCOMPARE(f.cmbAlmacen->currentIndex(), -1);
        QCOMPARE(a_numero(f.txtpdcto->text()), 0.0);
        QCOMPARE(f.lblStatus->text(), QString());
        // cancelling leaves no choice in any list, the decree's modality included
        f.cmbModalidad->setCurrentIndex(2);
        QTest::keyClick(&f, Qt::Key_F12);
        QCOMPARE(f.cmbModalidad->currentIndex(), -1);
    }

    // The document discount against the client's maximum, the amount turned into a percentage,
    // the line details of F1, and the declaration date of a new document reaching no stored one.
    void descuento_detalle_y_fecha_de_declaracion()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        registrar_formularios_fiscal();
        registrar_formularios_impuestos();
        formulario_simulado(QStringLiteral("FrmArtDeta"));
        conexion().ejecutar(QStringLiteral("UPDATE clientes SET descuento = 5 WHERE codigo = '301234567'"));
        VentaFiscal v = venta_nueva(d);
        v.fecha_declaracion = QDate(2025, 2, 1);
        RevisionVentaFiscal r;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        const QString fecha_guardada = QStringLiteral("SELECT fecha_dec_iva FROM encventa WHERE tipo_doc = 'XF' AND numero = 1");
        const QDate antes = a_fecha(valor_ventas(fecha_guardada));
        QCOMPARE(antes, QDate(2025, 2, 1));

        traspaso().documento_tipo = QStringLiteral("XF");
        traspaso().documento_numero = QStringLiteral("1");
        FrmVtasD f;
        QVERIFY(f.documento_cargado());
        QTest::keyClick(&f, Qt::Key_F8);
        f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(d.almacen));
        f.txtcodcli->setText(QStringLiteral("301234567"));
        f.cargar_cliente_documento();
        f.GridVentas->model()->setData(f.GridVentas->model()->index(0, kVfCodigo), QStringLiteral("A1"));
        f.entrar_codigo(0);
        QCOMPARE(f.txtSubtotalI->text(), QStringLiteral("100,00"));

        // above the client's 5 %: warned once and held at 5 %, the amount following it
        f.txtpdcto->setText(QStringLiteral("10"));
        guion().esperar_mensaje(QStringLiteral("El descuento seleccionado es mayor a la ficha del cliente"));
        f.validar_descuento_cliente();
        guion().verificar();
        QCOMPARE(f.txtpdcto->text(), QStringLiteral("5,00"));
        QCOMPARE(f.txtDescuento->text(), QStringLiteral("5,00"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("110,20"));
        // a typed amount gives its percentage (held only at the next percentage check); one that
        // is not a number empties both
        f.txtDescuento->clear();
        QTest::keyClicks(f.txtDescuento, QStringLiteral("20"));
        QCOMPARE(f.txtDescuento->text(), QStringLiteral("20"));
        f.salir_monto_descuento();
        QCOMPARE(f.txtpdcto->text(), QStringLiteral("20,00"));
        f.txtDescuento->setText(QStringLiteral("veinte"));
        f.salir_monto_descuento();
        QCOMPARE(f.txtpdcto->text(), QStringLiteral("0,00"));
        QCOMPARE(f.txtDescuento->text(), QStringLiteral("0,00"));

        // F1 on the line: what the detail dialog leaves comes back into the line
        QString articulo;
        guion().responder_modal(
            [&articulo](QDialog&) {
                articulo = traspaso().articulo_codigo;
                traspaso().lote_renglon = QStringLiteral("L-7");
                traspaso().comision_porcentaje = 2.5;
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmArtDeta"));
        f.GridVentas->setCurrentIndex(f.GridVentas->model()->index(0, kVfCantidad));
        QTest::keyClick(f.GridVentas, Qt::Key_F1);
        guion().verificar();
        QCOMPARE(articulo, QStringLiteral("A1"));
        QCOMPARE(f.modelo()->renglones()[0].lote, QStringLiteral("L-7"));
        QCOMPARE(f.modelo()->renglones()[0].porc_comision, 2.5);

        // the declaration date of the new document: confirmed in its dialog, it stays with the form
        // and no stored document changes
        guion()
            .responder_modal(
                [](QDialog& dl) {
                    dl.findChild<QDateEdit*>(QStringLiteral("DTPFecha"))->setDate(QDate(2025, 3, 5));
                    guion()
                        .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Actualizar la fecha de declaración"))
                        .esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!"));
                    dl.findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
                    return dl.result();
                },
                QStringLiteral("FrmFDec"));
        f.cmdFDec->click();
        guion().verificar();
        QCOMPARE(a_fecha(valor_ventas(fecha_guardada)), QDate(2025, 2, 1));
        QCOMPARE(f.documento().fecha_declaracion.toDate(), QDate(2025, 3, 5));
    }

    // The stock of a saved sale while another workstation holds the lock: the box says the sale
    // stays saved, its stock registration was not done and where it can be done; nothing of it
    // is posted until the other is done.
    void inventario_no_registrado_tras_guardar()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        VentaFiscal v = venta_nueva(d);
        v.renglones[0].unidad_venta = 1;
        v.renglones[0].cantidad_almacen = 2;
        RevisionVentaFiscal r;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        const double antes = existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen);
        {
            BloqueoOtraEstacion otra(e, QStringLiteral("A1"));
            guion().esperar_mensaje(QStringLiteral("El documento XF 1 quedó registrado, pero no se completó: su registro en inventario\r\n"
                                                   "Otra estación de trabajo está guardando y mantiene bloqueados los datos que esta "
                                                   "operación necesita. Intente de nuevo en unos momentos. Puede registrarlo luego con "
                                                   "«Inventario» del documento o con «Procesar» de Ventas Diarias."));
            QCOMPARE(inventariar_venta_fiscal_guardada(v), ResultadoPaso::Fallado);
            guion().verificar();
            QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'XF'")), 0);
        }
        QCOMPARE(inventariar_venta_fiscal_guardada(v), ResultadoPaso::Hecho);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), antes - 2);
    }

    // A stored warehouse of 0 is a warehouse: the list is refilled for it and locked.
    void almacen_cero_guardado()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        VentaFiscal v = venta_nueva(d);
        RevisionVentaFiscal r;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET almacen = 0 WHERE tipo_doc = 'XF'"));
        traspaso().documento_tipo = QStringLiteral("XF");
        traspaso().documento_numero = QStringLiteral("1");
        FrmVtasD f;
        QVERIFY(f.documento_cargado());
        QVERIFY(!f.cmbAlmacen->isEnabled());
    }

    // The header's totals are the amounts as their boxes show them, in the company's mask.
    void totales_del_encabezado_como_se_muestran()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        const QString mascara = empresa().formato_numero;
        empresa().formato_numero = QStringLiteral("###,###.000");
        VentaFiscal v = venta_nueva(d);
        v.renglones = {renglon(QStringLiteral("S1"), QStringLiteral("Servicio"), 1, 100.0125, QStringLiteral("E"), 0)};
        RevisionVentaFiscal r;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        QCOMPARE(valor_ventas(QStringLiteral("SELECT texcenta FROM encventa WHERE tipo_doc = 'XF'")).toDouble(), 100.013);
        QCOMPARE(valor_ventas(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'XF'")).toDouble(), 100.013);
        empresa().formato_numero = mascara;
    }

    // "Inventario": with the list's first warehouse each line moves in its own; with another one
    // chosen every line moves in that one.
    void inventario_en_el_almacen_elegido()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        VentaFiscal v = venta_nueva(d);
        v.renglones[0].unidad_venta = 1;
        v.renglones[0].cantidad_almacen = 2;
        RevisionVentaFiscal r;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        const double propio = existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen);
        const double otro = existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen2);
        v.almacen = d.almacen2;
        v.almacen_primero = false;
        QVERIFY(cargar_inventario_venta_fiscal(v, false));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen2), otro - 2);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), propio);
        // posted again on the first warehouse of the list: the line's own
        conexion().ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov IN (SELECT mi_id FROM enc_mov_inv WHERE mi_tipo_doc = 'XF')"));
        conexion().ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_tipo_doc = 'XF'"));
        v.almacen_primero = true;
        QVERIFY(cargar_inventario_venta_fiscal(v, false));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), propio - 2);
        // the posting that follows the save and the print takes the chosen warehouse too
        conexion().ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov IN (SELECT mi_id FROM enc_mov_inv WHERE mi_tipo_doc = 'XF')"));
        conexion().ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_tipo_doc = 'XF'"));
        v.almacen_primero = false;
        QCOMPARE(inventariar_venta_fiscal_guardada(v), ResultadoPaso::Hecho);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen2), otro - 2);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A1"), kHoy, d.almacen), propio);
    }

    // A document of over 50 lines loads whole.
    void documento_largo_carga_entero()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_mostrador();
        VentaFiscal v = venta_nueva(d);
        v.renglones.clear();
        for (int i = 0; i < 60; ++i)
            v.renglones.push_back(renglon(QStringLiteral("S1"), QStringLiteral("Servicio"), 1, 1 + i, QStringLiteral("E"), 0));
        RevisionVentaFiscal r;
        QVERIFY(escribir_venta_fiscal(v, r).guardado);
        VentaFiscal w;
        QVERIFY(leer_venta_fiscal(QStringLiteral("XF"), QStringLiteral("1"), w));
        QCOMPARE(w.renglones.size(), size_t(60));
        QCOMPARE(w.renglones.back().precio, 60.0);
    }
};
MORVEL_TEST_DB(PruebaVentaFiscal)

#include "prueba_venta_fiscal.moc"
