// Saving and loading sales documents on both back ends: a new invoice with its header, lines,
// control number, counter, audit row and family registry value; a failure in the middle that
// leaves nothing; loading it back and saving it again with a line changed and one removed; the
// control-number pool; the line writer keyed by type, number and line id; the client found by
// type and code; the checks before a save; the stock posting once, the rewrite of every
// movement of a document, and the stock check and discount ceiling of line entry.
#include "config/esquema_monedas.h"
#include "config/servicio_monedas.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/igtf.h"
#include "core/rutinas/numeros_control.h"
#include "inventory/inventario_documentos.h"
#include "sales/cargar_venta.h"
#include "sales/entrada_venta.h"
#include "sales/guardar_venta.h"
#include "sales/inventario_venta.h"
#include "core/valores.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/morvel_test.h"

#include <QScopeGuard>
#include <QUuid>

using namespace morvel;
using namespace morvel::prueba;

namespace {

DocumentoVenta factura(const DatosVentas& d)
{
    DocumentoVenta doc;
    EncabezadoVenta& e = doc.encabezado;
    e.tipo_doc = "FV";
    e.tipo_doca = "FV";
    e.tipo = "J";
    e.codcli = "301234567";
    e.fecha_emision = kHoy;
    e.fecha_vence = kHoy.addDays(30);
    e.fecha_iva = e.fecha_islr = e.fecha_islr2 = kHoy;
    e.direccion = "Av. Bolívar";
    doc.renglones = {linea("A1", 2, 100, "A", 16, d.almacen), linea("S1", 1, 30, "E", 0)};
    TasasIva tasas(kHoy);
    const TotalesVenta t = calcular_totales_venta(doc.renglones, EntradaTotales{}, tasas);
    e.subtotal = t.base;
    e.texcenta = t.exento;
    e.tiva = t.iva;
    e.total = t.total;
    return doc;
}

ContextoValidacionVenta contexto(const QString& numero = QStringLiteral("(Nuevo)"))
{
    ContextoValidacionVenta c;
    c.porcentaje_iva_general = 16;
    c.numero_texto = numero;
    return c;
}

}  // namespace

class PruebaGuardarVenta : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosVentas d_;

private slots:
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_ventas();
        guardar_ajuste("Corvina", "RegDsn", "NroF", QString());
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    void guardar_cargar_y_modificar()
    {
        DocumentoVenta doc = factura(d_);
        ContextoValidacionVenta c = contexto();
        OpcionesGuardarVenta op;
        op.nuevo = true;
        op.documento_mov = "FI";
        op.nombre_cliente = "ACME C.A.";
        QVERIFY(validar_documento_venta(doc, c, op));
        QCOMPARE(doc.encabezado.piva, 16.0);
        ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
        QVERIFY(r.guardado);
        QVERIFY(r.registrado);
        QCOMPARE(r.numero, 1);
        QCOMPARE(r.numcontrol, 1);
        QCOMPARE(filas_ventas("SELECT tipo, codcli, numcontrol, status, num_fact, numeroa, tipo_doca, total, usuario FROM encventa"),
                 QStringList{"J|301234567|1|PENDIENTE|000001|1|FV|262|CONTABLE"});
        QCOMPARE(filas_ventas("SELECT codart, cantidad, precio, porc_iva, id_cod_alm, cant_alm FROM renventa ORDER BY id_renglon"),
                 (QStringList{QString("A1|2|100|16|%1|2").arg(d_.almacen), "S1|1|30|0||1"}));
        QCOMPARE(contar_ventas("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'"), 1);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Registró Ventas FV 1' AND ta_modulo = 'Movimientos'"), 1);
        QCOMPARE(leer_ajuste("Corvina", "RegDsn", "NroF").toString(), QStringLiteral("FV"));

        // a second document takes the next number and control number
        DocumentoVenta otro = factura(d_);
        r = guardar_documento_venta(otro, op);
        QCOMPARE(r.numero, 2);
        QCOMPARE(r.numcontrol, 2);

        // loaded back: header with its client, lines with their ids, formulas computed
        DocumentoVenta leido;
        QVERIFY(leer_documento_venta("FV", "1", leido));
        QCOMPARE(leido.encabezado.razonsocial, QStringLiteral("ACME C.A."));
        QCOMPARE(leido.encabezado.total, 262.0);
        QCOMPARE(leido.encabezado.fecha_vence, kHoy.addDays(30));
        QCOMPARE(leido.renglones.size(), size_t(2));
        QCOMPARE(leido.renglones[0].almacen_desc, QStringLiteral("Principal"));
        QCOMPARE(leido.renglones[0].total, 232.0);
        QVERIFY(leido.renglones[0].id_renglon > 0);

        // saved again: a quantity changed and the second line removed (deleted by the save)
        leido.renglones[0].cantidad = 3;
        const int quitado = leido.renglones[1].id_renglon;
        leido.renglones.pop_back();
        OpcionesGuardarVenta mod;
        mod.renglones_eliminados = {quitado};
        ContextoValidacionVenta c2 = contexto("1");
        c2.nro_control_texto = "1";
        c2.numero_aplica_texto = "1";
        c2.status = "PENDIENTE";
        QVERIFY(validar_documento_venta(leido, c2, mod));
        r = guardar_documento_venta(leido, mod);
        QVERIFY(r.guardado);
        QVERIFY(!r.registrado);
        QCOMPARE(filas_ventas("SELECT codart, cantidad FROM renventa WHERE numero = 1"), QStringList{"A1|3"});
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa"), 2);
        QCOMPARE(contar_ventas("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'"), 2);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Modificó Ventas FV 1'"), 1);
    }

    // With several currencies on, each invoice keeps its own value in each currency under its
    // type and number, where the currency grid and the reports look for it.
    void valores_en_monedas_de_cada_factura()
    {
        Conexion& c = conexion();
        const QString codigo = QStringLiteral("V") + QUuid::createUuid().toString(QUuid::Id128).left(6);
        monedas::preparar_esquema_monedas(c);
        monedas::actualizarMoneda(c, 0, codigo, QStringLiteral("Dólar"), QStringLiteral("USD"));
        int usd = 0;
        for (const monedas::Moneda& m : monedas::consultarMonedas(c, 0))
            if (m.codigo == codigo) usd = m.id;
        monedas::actualizarMultiMoneda(c, 0, usd, QStringLiteral("Divide"));
        monedas::actualizarMMvalor(c, 0, usd, kHoy.addDays(-5), 36);
        instalar_servicio_monedas();
        empresa().mm_activo = 1;
        OpcionesGuardarVenta op;
        op.nuevo = true;
        op.documento_mov = "FI";
        op.nombre_cliente = "ACME C.A.";
        bool guardadas = true;
        for (int i = 0; i < 2; ++i) {
            DocumentoVenta doc = factura(d_);
            guardadas = guardar_documento_venta(doc, op).guardado && guardadas;
        }
        empresa().mm_activo = 0;
        const QStringList filas = filas_ventas(
            QStringLiteral("SELECT tipo_doc, nro_fv, mm_fac, mm_valor FROM multimonedas WHERE modulo = 'Ventas' AND mm_con = ? "
                           "ORDER BY nro_fv"),
            {usd});
        monedas::eliminarMultiMoneda(c, usd);
        QVERIFY(guardadas);
        QCOMPARE(filas, (QStringList{"FV|1|Divide|36", "FV|2|Divide|36"}));
    }

    void una_falla_no_deja_nada()
    {
        DocumentoVenta doc = factura(d_);
        OpcionesGuardarVenta op;
        op.nuevo = true;
        op.antes_de_renglon = [](int i) {
            if (i == 1)
                throw ErrorBD("fallo de prueba");
        };
        guion().esperar_mensaje("fallo de prueba");
        const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
        QVERIFY(!r.guardado);
        QCOMPARE(doc.encabezado.numero, 0);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa"), 0);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa"), 0);
        QCOMPARE(contar_ventas("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'"), 0);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE '%Ventas FV%'"), 0);

        // an unknown article is refused by the database: nothing either
        doc.renglones[1].codigo = "NOEXISTE";
        op.antes_de_renglon = nullptr;
        guion().esperar_mensaje();
        QVERIFY(!guardar_documento_venta(doc, op).guardado);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa"), 0);
    }

    // A save that meets another workstation's lock runs again whole: one document, one number,
    // one audit row. When the lock stays, the failure is shown once, after the last run.
    void un_conflicto_repite_el_guardado_entero()
    {
        const QString interbloqueo = QStringLiteral("Deadlock found when trying to get lock; try restarting transaction");
        DocumentoVenta doc = factura(d_);
        OpcionesGuardarVenta op;
        op.nuevo = true;
        op.titulo_formulario = "Ventas";
        int corridas = 0;
        op.antes_de_renglon = [&](int i) {
            if (i == 1 && ++corridas == 1)
                throw ErrorBD(interbloqueo, {}, false, true);
        };
        const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
        QVERIFY(r.guardado);
        QCOMPARE(corridas, 2);
        QCOMPARE(r.numero, 1);
        QCOMPARE(r.numcontrol, 1);
        QCOMPARE(filas_ventas("SELECT numero, numeroa, numcontrol FROM encventa"), QStringList{"1|1|1"});
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa"), 2);
        QVERIFY(doc.renglones[0].id_renglon > 0);
        QCOMPARE(contar_ventas("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'"), 1);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE '%Ventas FV%'"), 1);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Registró Ventas FV 1'"), 1);

        const ReintentosUnidad antes = reintentos_unidad();
        reintentos_unidad() = ReintentosUnidad{3, 1};
        DocumentoVenta otro = factura(d_);
        corridas = 0;
        op.antes_de_renglon = [&](int i) {
            if (i == 1) {
                ++corridas;
                throw ErrorBD(interbloqueo, {}, false, true);
            }
        };
        guion().esperar_mensaje(interbloqueo);
        const bool guardado = guardar_documento_venta(otro, op).guardado;
        reintentos_unidad() = antes;
        QVERIFY(!guardado);
        QCOMPARE(corridas, 3);
        QCOMPARE(otro.encabezado.numero, 0);
        QCOMPARE(otro.renglones[0].id_renglon, 0);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa"), 1);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa"), 2);
        QCOMPARE(contar_ventas("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'"), 1);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE '%Ventas FV%'"), 1);
    }

    void numeros_de_control_del_lote()
    {
        conexion().ejecutar("INSERT INTO tipo_doc_nro (td_nro, td_serie) VALUES (500, 'FV'), (501, 'FV')");
        OpcionesGuardarVenta op;
        op.nuevo = true;
        for (int n : {500, 501}) {
            DocumentoVenta doc = factura(d_);
            const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
            QCOMPARE(r.numcontrol, n);
        }
        QCOMPARE(filas_ventas("SELECT td_nro, td_numero FROM tipo_doc_nro ORDER BY td_nro"), (QStringList{"500|1", "501|2"}));
        // the pool is used up: refused, nothing stored, no number spent
        DocumentoVenta doc = factura(d_);
        guion().esperar_mensaje("Ya no existen números de controles para esta serie");
        QVERIFY(!guardar_documento_venta(doc, op).guardado);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa"), 2);
        QCOMPARE(doc.encabezado.numero, 0);
    }

    // A new document's row holds every figure the save writes, whichever way its control number
    // comes (the type's counter, the pool, or the counter with the client's advances drawn on
    // first). Its IGTF rows are the document's lines only: rows an earlier document of the same
    // number left behind go, rows of other numbers and types stay.
    void registro_de_un_documento_nuevo_data()
    {
        QTest::addColumn<bool>("pool");
        QTest::addColumn<bool>("abono");
        QTest::newRow("contador") << false << false;
        QTest::newRow("pool") << true << false;
        QTest::newRow("anticipos") << false << true;
    }
    void registro_de_un_documento_nuevo()
    {
        QFETCH(bool, pool);
        QFETCH(bool, abono);
        if (pool)
            conexion().ejecutar("INSERT INTO tipo_doc_nro (td_nro, td_serie) VALUES (700, 'FV'), (701, 'FV'), (702, 'FV'), (703, 'FV')");
        OpcionesGuardarVenta op;
        op.nuevo = true;
        op.abono = abono;
        pagos_igtf().assign(1, PagoIgtf{});
        for (int i = 0; i < 2; ++i) {
            DocumentoVenta doc = factura(d_);
            QVERIFY(guardar_documento_venta(doc, op).guardado);
        }
        // number 2 freed, its IGTF row left behind; rows of a higher number and of another type
        conexion().ejecutar("DELETE FROM encventa WHERE tipo_doc = 'FV' AND numero = 2");
        conexion().ejecutar("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic, fi_doc, fi_cpr) VALUES "
                            "('FV', 2, 1, 50, 3, 1.5, '', ''), ('FV', 9, 1, 60, 3, 1.8, '', ''), ('NC', 3, 1, 70, 3, 2.1, '', '')");
        pagos_igtf().assign(2, PagoIgtf{});
        pagos_igtf()[0].fi_igtf = 1;
        pagos_igtf()[0].fi_monto = 100;
        pagos_igtf()[0].fi_porc = 3;
        pagos_igtf()[0].fi_adic = 3;
        pagos_igtf()[0].fi_fecha = kHoy;
        const auto nuevo = [&] {
            DocumentoVenta doc = factura(d_);
            EncabezadoVenta& e = doc.encabezado;
            e.var_iva = 1;
            e.direnvio = QStringLiteral("Calle 5, Galpón 2");
            e.precinto = QStringLiteral("P-9");
            e.factor = 36.5;
            e.consignacion = true;
            return doc;
        };
        for (int numero : {2, 3}) {
            DocumentoVenta doc = nuevo();
            const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
            QVERIFY(r.guardado);
            QCOMPARE(r.numero, numero);
            // (the freed number's control number stays spent)
            QCOMPARE(r.numcontrol, pool ? 700 + numero : numero + 1);
        }
        pagos_igtf().assign(1, PagoIgtf{});
        const QString si = QString::number(sesion().dialecto_verdadero);
        QCOMPARE(filas_ventas("SELECT numero, numcontrol, var_iva, direnvio, precinto, factor, codven, cho_id, consignacion, status "
                              "FROM encventa ORDER BY numero"),
                 (QStringList{QString("1|%1|0|||0|0|0|0|PENDIENTE").arg(pool ? 700 : 1),
                              QString("2|%1|1|Calle 5, Galpón 2|P-9|36.5|0|0|%2|PENDIENTE").arg(pool ? 702 : 3).arg(si),
                              QString("3|%1|1|Calle 5, Galpón 2|P-9|36.5|0|0|%2|PENDIENTE").arg(pool ? 703 : 4).arg(si)}));
        QCOMPARE(contar_ventas("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'"), pool ? 703 : 4);
        if (pool)
            QCOMPARE(filas_ventas("SELECT td_nro, td_numero FROM tipo_doc_nro ORDER BY td_nro"),
                     (QStringList{"700|1", "701|2", "702|2", "703|3"}));
        QCOMPARE(filas_ventas("SELECT fi_td, fi_nro, fi_monto, fi_adic FROM factura_igtf ORDER BY fi_td, fi_nro, fi_id"),
                 (QStringList{"FV|2|100|3", "FV|3|100|3", "FV|9|60|1.8", "NC|3|70|2.1"}));
    }

    // A new document of a client with an advance draws on it first: the income written holds the
    // advance's amount and a time of day (a TIME column), not a date and time, on both back ends.
    void anticipo_aplicado_con_su_hora()
    {
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('CA', 'Caja de anticipos', -1)");
        c.ejecutar("INSERT INTO enc_cxp (id_mov, banco, fecha, tipo_mov, nro_mov, tipo, codcli, beneficiario, status, anticipo, mig) "
                   "VALUES (1, 'CA', ?, 'EF', 'A1', 'J', '301234567', 'CLIENTE', 'PENDIENTE', ?, 0)",
                   {kHoy, sesion().dialecto_verdadero});
        c.ejecutar("INSERT INTO ren_cxp (id_mov, descripcion, monto, tp_id) VALUES (1, 'ANTICIPO DE CLIENTES', 50, 0)");
        empresa().empresa_caja_ant = QStringLiteral("CA");
        empresa().empresa_fecha_corte_anticipos = kHoy;
        OpcionesGuardarVenta op;
        op.nuevo = true;
        op.abono = true;
        DocumentoVenta doc = factura(d_);
        const bool guardado = guardar_documento_venta(doc, op).guardado;
        empresa().empresa_caja_ant.clear();
        empresa().empresa_fecha_corte_anticipos = QDate();
        QVERIFY(guardado);
        QCOMPARE(filas_ventas("SELECT e.banco, e.concepto, r.monto FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov"),
                 (QStringList{"CA|ANTICIPO AUTOMÁTICO|50"}));
        const QString hr = filas_ventas("SELECT hr FROM enc_cxc").value(0).left(8);
        QVERIFY2(QTime::fromString(hr, QStringLiteral("HH:mm:ss")).isValid(), qPrintable(hr));
    }

    void renglon_por_tipo_numero_e_id()
    {
        DocumentoVenta fv = factura(d_);
        OpcionesGuardarVenta op;
        op.nuevo = true;
        QVERIFY(guardar_documento_venta(fv, op).guardado);
        const int id = contar_ventas("SELECT MIN(id_renglon) FROM renventa WHERE tipo_doc = 'FV'");
        conexion().ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, contado, inicial, fecha_islr2, fecha_dec_iva) "
                            "VALUES ('NE', 1, 'J', '301234567', 0, 0, ?, ?)",
                            {kHoy, kHoy});
        // The same line id on another document writes a line of that document.
        RenglonVenta r = linea("B1", 5, 50, "B", 8);
        r.id_renglon = id;
        FilaRenventa f = fila_renventa("NE", 1, r, kHoy, false);
        const int nuevo = guardar_renglon_venta(f);
        QVERIFY(nuevo != id);
        QCOMPARE(filas_ventas("SELECT codart, cantidad FROM renventa WHERE id_renglon = ?", {id}), QStringList{"A1|2"});
        QCOMPARE(filas_ventas("SELECT codart, cantidad FROM renventa WHERE tipo_doc = 'NE'"), QStringList{"B1|5"});
        // with its own key the line is rewritten: no second row; cant_alm 0 stays 0 on a rewrite
        f.id_renglon = nuevo;
        f.cantidad = 6;
        QCOMPARE(guardar_renglon_venta(f), nuevo);
        QCOMPARE(filas_ventas("SELECT cantidad, cant_alm FROM renventa WHERE tipo_doc = 'NE'"), QStringList{"6|0"});
    }

    // A stored line whose article was deleted since (a company without the key) is written back by
    // its id as it was loaded, past the checks before the save and the save's own; a stored line
    // given another unknown code, or a new line of one, is still refused before anything is written.
    void renglon_de_articulo_borrado()
    {
        DocumentoVenta doc = factura(d_);
        OpcionesGuardarVenta op;
        op.nuevo = true;
        const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
        QVERIFY(r.guardado);
        Conexion& c = conexion();
        const bool sqlite = c.es_sqlite();
        c.ejecutar(sqlite ? "PRAGMA foreign_keys = OFF" : "SET FOREIGN_KEY_CHECKS = 0");
        const auto con_claves = qScopeGuard([&] { c.ejecutar(sqlite ? "PRAGMA foreign_keys = ON" : "SET FOREIGN_KEY_CHECKS = 1"); });
        c.ejecutar("UPDATE renventa SET codart = 'ZZ9' WHERE tipo_doc = 'FV' AND numero = ? AND codart = 'S1'", {r.numero});
        DocumentoVenta leido;
        QVERIFY(leer_documento_venta("FV", QString::number(r.numero), leido));
        QCOMPARE(leido.renglones.size(), size_t(2));
        leido.encabezado.comentarios = "otra vez";
        ContextoValidacionVenta cv = contexto(QString::number(r.numero));
        cv.numero_aplica_texto = QString::number(r.numero);
        cv.nro_control_texto = QString::number(r.numcontrol);
        cv.status = "PENDIENTE";
        QVERIFY(validar_documento_venta(leido, cv, OpcionesGuardarVenta{}));
        QVERIFY(guardar_documento_venta(leido, OpcionesGuardarVenta{}).guardado);
        const QString lineas = "SELECT codart, cantidad, precio FROM renventa WHERE tipo_doc = 'FV' AND numero = ? ORDER BY id_renglon";
        const QString encabezado = "SELECT total, comentarios FROM encventa WHERE tipo_doc = 'FV' AND numero = ?";
        QCOMPARE(filas_ventas(lineas, {r.numero}), (QStringList{"A1|2|100", "ZZ9|1|30"}));
        QCOMPARE(filas_ventas(encabezado, {r.numero}), QStringList{"262|otra vez"});

        struct Caso {
            const char* nombre;
            bool nuevo;
            const char* mensaje;
        };
        const Caso casos[] = {{"otro código", false, "El producto \"ZZ8\" del renglón 2 no existe"},
                              {"renglón nuevo", true, "El producto \"ZZ8\" del renglón 3 no existe"}};
        for (const Caso& k : casos) {
            DocumentoVenta cambiado = leido;
            if (k.nuevo)
                cambiado.renglones.push_back(linea("ZZ8", 1, 30, "E", 0));
            else
                cambiado.renglones[1].codigo = "ZZ8";
            cambiado.encabezado.comentarios = "cambiado";
            guion().esperar_mensaje(QString::fromUtf8(k.mensaje));
            QVERIFY2(!guardar_documento_venta(cambiado, OpcionesGuardarVenta{}).guardado, k.nombre);
            guion().verificar();
            QCOMPARE(filas_ventas(lineas, {r.numero}), (QStringList{"A1|2|100", "ZZ9|1|30"}));
            QCOMPARE(filas_ventas(encabezado, {r.numero}), QStringList{"262|otra vez"});
        }
    }

    // The header writer writes the columns it names: the part at the additional rate is the sales
    // form's own, so a rewrite through the writer alone keeps what is stored; a patient key of
    // blanks only is a patient of that blank type when registered and none when rewritten.
    void columnas_del_encabezado()
    {
        DocumentoVenta doc = factura(d_);
        doc.encabezado.biva_adi = 20, doc.encabezado.piva_adi = 31, doc.encabezado.tiva_adi = 6.2;
        OpcionesGuardarVenta op;
        op.nuevo = true;
        const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
        QVERIFY(r.guardado);
        const QString adicional = QStringLiteral("SELECT biva_adi, piva_adi, tiva_adi FROM encventa WHERE tipo_doc = 'FV' AND numero = ?");
        QCOMPARE(filas_ventas(adicional, {r.numero}), QStringList{"20|31|6.2"});
        EncabezadoVenta e = doc.encabezado;
        e.numero = r.numero;
        e.biva_adi = e.piva_adi = e.tiva_adi = 0;
        e.comentarios = QStringLiteral("reescrito");
        QVERIFY(!guardar_encabezado_venta(e));
        QCOMPARE(filas_ventas(adicional, {r.numero}), QStringList{"20|31|6.2"});
        QCOMPARE(valor_ventas("SELECT comentarios FROM encventa WHERE tipo_doc = 'FV' AND numero = ?", {r.numero}).toString(),
                 QStringLiteral("reescrito"));
        // the sales form's save writes it again with the rest of the header
        DocumentoVenta leido;
        QVERIFY(leer_documento_venta("FV", QString::number(r.numero), leido));
        leido.encabezado.biva_adi = 10, leido.encabezado.tiva_adi = 3.1;
        QVERIFY(guardar_documento_venta(leido, OpcionesGuardarVenta{}).guardado);
        QCOMPARE(filas_ventas(adicional, {r.numero}), QStringList{"10|31|3.1"});

        struct Caso {
            const char* nombre;
            QVariant paciente;
            QString registrado, reescrito;
        };
        const Caso casos[] = {
            {"clave", QStringLiteral("V-12345"), "V|12345", "V|12345"},
            {"blancos", QStringLiteral(" "), " |", "nulo|nulo"},
            {"vacía", QStringLiteral(""), "nulo|nulo", "nulo|nulo"},
            {"ausente", QVariant(), "nulo|nulo", "nulo|nulo"},
        };
        int numero = 50;
        for (const Caso& c : casos) {
            EncabezadoVenta p = factura(d_).encabezado;
            p.numero = ++numero;
            p.paciente = c.paciente;
            QVERIFY(guardar_encabezado_venta(p, true));
            const QString sql = QStringLiteral("SELECT COALESCE(tipo_pac, 'nulo'), COALESCE(cod_pac, 'nulo') FROM encventa "
                                               "WHERE tipo_doc = 'FV' AND numero = ?");
            QCOMPARE(filas_ventas(sql, {numero}).value(0), c.registrado);
            QVERIFY(!guardar_encabezado_venta(p));
            QVERIFY2(filas_ventas(sql, {numero}).value(0) == c.reescrito, c.nombre);
        }
    }

    // The line writer takes the expiry date and the presentation code also as their texts: a
    // text of blanks is Null, a text that is no date or number fails for the caller, writing
    // nothing.
    void vencimiento_y_presentacion_como_textos()
    {
        OpcionesGuardarVenta op;
        op.nuevo = true;
        DocumentoVenta doc = factura(d_);
        QVERIFY(guardar_documento_venta(doc, op).guardado);
        struct Caso {
            const char* nombre;
            QVariant vencimiento, presentacion;
            bool escrito;
            QDate fecha;
            QVariant codigo;
        };
        const Caso casos[] = {
            {"fecha", QDate(2025, 12, 31), 7, true, QDate(2025, 12, 31), 7},
            {"textos", QStringLiteral("31/12/2025"), QStringLiteral("8"), true, QDate(2025, 12, 31), 8},
            {"blancos", QStringLiteral("  "), QStringLiteral(" "), true, QDate(), QVariant()},
            {"no es fecha", QStringLiteral("mañana"), QVariant(), false, QDate(), QVariant()},
            {"no es número", QVariant(), QStringLiteral("caja"), false, QDate(), QVariant()},
        };
        for (const Caso& c : casos) {
            conexion().ejecutar("DELETE FROM renventa WHERE tipo_doc = 'FV' AND numero = 1 AND codart = 'B1'");
            FilaRenventa f = fila_renventa("FV", 1, linea("B1", 1, 50, "B", 8), kHoy, false);
            f.fecha_vcto = c.vencimiento;
            f.cod_pre = c.presentacion;
            f.es_nuevo = true;
            if (!c.escrito) {
                QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_renglon_venta(f));
                QCOMPARE(valor_ventas("SELECT COUNT(*) FROM renventa WHERE codart = 'B1'").toInt(), 0);
                continue;
            }
            guardar_renglon_venta(f);
            QCOMPARE(a_fecha(valor_ventas("SELECT fecha_vcto FROM renventa WHERE codart = 'B1'")), c.fecha);
            const QVariant codigo = valor_ventas("SELECT cod_pre FROM renventa WHERE codart = 'B1'");
            QVERIFY2(codigo.isNull() == c.codigo.isNull() && a_entero(codigo) == a_entero(c.codigo), c.nombre);
        }
    }

    // A surgery line goes into ren_cir with its main article and is given its new id; written
    // again with that id it is rewritten in place, every column it writes with it.
    void renglon_de_cirugia()
    {
        FilaRenventa f = fila_renventa("FV", 1, linea("C1", 2, 40, "A", 16), kHoy, false);
        f.codpri = QStringLiteral("P1");
        f.nro_lote = QStringLiteral("L-7");
        guardar_renglon_cirugia(f);
        const int id = f.id_renglon;
        QVERIFY(id > 0);
        const QString sql = QStringLiteral("SELECT id_renglon, tipo_doc, numero, codpri, codart, cantidad, precio, porc_iva, nro_lote, cant_alm "
                                           "FROM ren_cir");
        QCOMPARE(filas_ventas(sql), QStringList{QString("%1|FV|1|P1|C1|2|40|16|L-7|2").arg(id)});
        f.cantidad = 3;
        f.codpri = QStringLiteral("P2");
        f.nro_lote.clear();
        guardar_renglon_cirugia(f);
        QCOMPARE(f.id_renglon, id);
        QCOMPARE(filas_ventas(sql), QStringList{QString("%1|FV|1|P2|C1|3|40|16||0").arg(id)});
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa"), 0);
    }

    // The save writes the surgery detail lines not stored yet into ren_cir, stamped with the
    // current date and time; a line already stored and the spare last element are not written.
    void cirugia_del_documento_con_su_hora()
    {
        DocumentoVenta doc = factura(d_);
        OpcionesGuardarVenta op;
        op.nuevo = true;
        op.documento_mov = "FI";
        RenglonDocumento nueva;
        nueva.articulo = QStringLiteral("C1");
        nueva.descripcion = QStringLiteral("Gasas");
        nueva.cantidad = 2;
        nueva.precio = 40;
        nueva.tipo_iva = QStringLiteral("A");
        nueva.porc_iva = 16;
        nueva.articulo_principal = QStringLiteral("A1");
        RenglonDocumento guardada = nueva;
        guardada.id_renglon = 77;
        op.renglones_cirugia = {nueva, guardada, RenglonDocumento{}};
        fijar_reloj(QDateTime(kHoy, QTime(14, 35, 20)));
        const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
        QVERIFY(r.guardado);
        QCOMPARE(filas_ventas("SELECT numero, codpri, codart, cantidad FROM ren_cir"), QStringList{QString("%1|A1|C1|2").arg(r.numero)});
        QCOMPARE(valor_ventas("SELECT fecha FROM ren_cir").toDateTime(), QDateTime(kHoy, QTime(14, 35, 20)));
    }

    // Lines written many to a statement: each line of the document gets the id of its own stored
    // row, across statements, with new lines between stored ones and a stored line whose row is
    // gone (written again as a new one).
    void ids_de_muchos_renglones()
    {
        const auto comprobar = [](const DocumentoVenta& doc) {
            QStringList esperado, guardado;
            for (size_t i = 0; i < doc.renglones.size(); ++i) {
                const RenglonVenta& r = doc.renglones[i];
                esperado << QString("%1|%2|%3").arg(r.id_renglon).arg(r.codigo).arg(r.cantidad);
                guardado << filas_ventas("SELECT id_renglon, codart, cantidad FROM renventa WHERE tipo_doc = 'FV' AND numero = ? "
                                         "AND id_renglon = ?",
                                         {doc.encabezado.numero, r.id_renglon})
                                .value(0);
            }
            QCOMPARE(guardado, esperado);
            QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND numero = ?", {doc.encabezado.numero}),
                     int(doc.renglones.size()));
        };
        const QStringList codigos{"A1", "S1", "B1"};
        DocumentoVenta doc = factura(d_);
        doc.renglones.clear();
        for (int i = 0; i < 95; ++i)
            doc.renglones.push_back(linea(codigos[i % 3], i + 1, 10, i % 3 == 1 ? "E" : "A", i % 3 == 1 ? 0 : 16));
        OpcionesGuardarVenta op;
        op.nuevo = true;
        QVERIFY(guardar_documento_venta(doc, op).guardado);
        comprobar(doc);
        // another document's line in between, so the next ids are not the first document's only
        DocumentoVenta otro = factura(d_);
        QVERIFY(guardar_documento_venta(otro, op).guardado);

        DocumentoVenta leido;
        QVERIFY(leer_documento_venta("FV", QString::number(doc.encabezado.numero), leido));
        QCOMPARE(leido.renglones.size(), size_t(95));
        conexion().ejecutar("DELETE FROM renventa WHERE id_renglon = ?", {leido.renglones[40].id_renglon});
        std::vector<RenglonVenta> nuevos;
        for (size_t i = 0; i < leido.renglones.size(); ++i) {
            nuevos.push_back(leido.renglones[i]);
            if (i % 10 == 3)
                nuevos.push_back(linea("B1", 1000 + int(i), 10, "A", 16));
        }
        leido.renglones = nuevos;
        OpcionesGuardarVenta mod;
        QVERIFY(guardar_documento_venta(leido, mod).guardado);
        comprobar(leido);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND numero = ?", {otro.encabezado.numero}), 2);
    }

    // Stored lines rewritten many to a statement against the same lines written one at a time:
    // the same rows to the last column (fractional, negative and many-decimal figures, accented
    // and empty texts, Null and given lots), the same ids (a stored line whose row is gone or
    // belongs to another document written again as a new line, new lines between stored ones),
    // and a text too long for its column refused with the same message either way.
    void renglones_reescritos_juntos_como_uno_a_uno()
    {
        DocumentoVenta doc = factura(d_);
        doc.renglones.clear();
        for (int i = 0; i < 7; ++i)
            doc.renglones.push_back(linea(i % 2 ? "A1" : "B1", i + 1, 10 + i, "A", 16, d_.almacen));
        OpcionesGuardarVenta op;
        op.nuevo = true;
        QVERIFY(guardar_documento_venta(doc, op).guardado);
        DocumentoVenta otro = factura(d_);
        QVERIFY(guardar_documento_venta(otro, op).guardado);
        DocumentoVenta leido;
        QVERIFY(leer_documento_venta("FV", QString::number(doc.encabezado.numero), leido));
        QCOMPARE(leido.renglones.size(), size_t(7));
        conexion().ejecutar("DELETE FROM renventa WHERE id_renglon = ?", {leido.renglones[5].id_renglon});
        const int numero = doc.encabezado.numero;
        std::vector<FilaRenventa> filas;
        for (const RenglonVenta& r : leido.renglones)
            filas.push_back(fila_renventa("FV", numero, r, kHoy, false));
        filas[0].cantidad = 0.333;
        filas[0].desc_art = QStringLiteral("Ñandú ácido 'x'");
        filas[0].nro_lote = QStringLiteral("L-1");
        filas[1].cantidad = -2;
        filas[1].precio = 12.34567;
        filas[1].dolar_ref = 36.1234567891;
        filas[1].nota = QString();
        filas[2].desc_art = QString();
        filas[2].cant_alm = 0;
        filas[3].id_renglon = otro.renglones[0].id_renglon;  // another document's row
        filas[4].dcto = 2.5;
        filas[4].comision = 1.25;
        FilaRenventa nueva = fila_renventa("FV", numero, linea("S1", 1.5, 30, "E", 0), kHoy, false);
        filas.insert(filas.begin() + 2, nueva);
        filas.push_back(nueva);

        // every row, the new lines' ids given as their place after the first new one
        const int mayor = contar_ventas("SELECT MAX(id_renglon) FROM renventa");
        const QString todas = QStringLiteral("SELECT * FROM renventa ORDER BY id_renglon");
        const auto escribir = [&](bool juntas, std::vector<int>& ids) {
            Transaccion t(conexion());
            ids.clear();
            if (juntas)
                ids = escribir_renglones_venta(filas);
            else
                for (const FilaRenventa& f : filas)
                    ids.push_back(guardar_renglon_venta(f));
            int primera = 0;
            for (int id : ids)
                if (id > mayor && (primera == 0 || id < primera))
                    primera = id;
            conexion().ejecutar("UPDATE renventa SET id_renglon = id_renglon - ? + 100000 WHERE id_renglon > ?", {primera, mayor});
            return filas_ventas(todas);
        };
        std::vector<int> uno_a_uno, juntas;
        const QStringList antes = escribir(false, uno_a_uno);
        const QStringList despues = escribir(true, juntas);
        QCOMPARE(juntas.size(), uno_a_uno.size());
        int ultima_nueva = mayor;  // new lines take ids in their order
        for (size_t i = 0; i < juntas.size(); ++i) {
            if (uno_a_uno[i] <= mayor) {
                QCOMPARE(juntas[i], uno_a_uno[i]);
            } else {
                QVERIFY(juntas[i] > ultima_nueva);
                ultima_nueva = juntas[i];
            }
        }
        QCOMPARE(despues, antes);
        // four lines went in as new: two new ones, the one whose row was gone and the one naming
        // the other document's row (which stays as it was, with every other row)
        QCOMPARE(int(std::count_if(juntas.begin(), juntas.end(), [&](int id) { return id > mayor; })), 4);

        // a text too long for its column in a stored line: the same message, nothing written
        filas[1].nota = QString(201, u'n');
        const QStringList guardadas = filas_ventas(todas);
        const auto mensaje = [&](bool juntas_) {
            try {
                std::vector<int> ids;
                escribir(juntas_, ids);
            } catch (const ErrorBD& e) {
                return e.mensaje();
            }
            return QString();
        };
        const QString uno = mensaje(false);
        QVERIFY(!uno.isEmpty());
        QCOMPARE(mensaje(true), uno);
        QCOMPARE(filas_ventas(todas), guardadas);
    }

    void cliente_por_tipo_y_codigo()
    {
        DocumentoVenta doc = factura(d_);
        doc.encabezado.tipo = "V";
        OpcionesGuardarVenta op;
        op.nuevo = true;
        QVERIFY(guardar_documento_venta(doc, op).guardado);
        DocumentoVenta leido;
        QVERIFY(leer_documento_venta("FV", "1", leido));
        QCOMPARE(leido.encabezado.tipo, QStringLiteral("V"));
        QCOMPARE(leido.encabezado.razonsocial, QStringLiteral("Ana Pérez"));
    }

    void chequeos_antes_de_guardar()
    {
        OpcionesGuardarVenta op;
        op.nuevo = true;
        {
            // a negative document discount is taken as typed
            DocumentoVenta doc = factura(d_);
            doc.encabezado.porc_dcto = -5;
            ContextoValidacionVenta c = contexto();
            QVERIFY(validar_documento_venta(doc, c, op));
            guion().verificar();
        }
        {
            DocumentoVenta doc = factura(d_);
            doc.encabezado.fecha_vence = kHoy.addDays(-1);
            ContextoValidacionVenta c = contexto();
            guion().esperar_mensaje("La fecha de vencimiento no puede ser menor a la fecha de emisión");
            QVERIFY(!validar_documento_venta(doc, c, op));
        }
        {
            DocumentoVenta doc = factura(d_);
            ContextoValidacionVenta c = contexto();
            c.status = "Anulado";
            guion().esperar_mensaje("Documento Anulado no se puede Guardar");
            QVERIFY(!validar_documento_venta(doc, c, op));
        }
        {
            // texts a column cannot hold: the field's own message on both back ends
            DocumentoVenta doc = factura(d_);
            doc.encabezado.comentarios = QStringLiteral("Entrega 😀");
            ContextoValidacionVenta c = contexto();
            guion().esperar_mensaje("El campo Comentarios no admite el carácter \"😀\"");
            QVERIFY(!validar_documento_venta(doc, c, op));
            doc.encabezado.comentarios = QString(256, u'x');
            guion().esperar_mensaje("El campo Comentarios admite 255 caracteres");
            QVERIFY(!validar_documento_venta(doc, c, op));
            doc.encabezado.comentarios = QStringLiteral("50% \\ ok");
            doc.renglones.front().descripcion = QStringLiteral("Tubo ΑΘΗΝΑ");
            guion().esperar_mensaje("El campo Descripción (renglón 1) no admite el carácter \"Α\"");
            QVERIFY(!validar_documento_venta(doc, c, op));
        }
        {
            DocumentoVenta doc = factura(d_);
            doc.renglones.front().codigo.clear();
            ContextoValidacionVenta c = contexto();
            guion().esperar_mensaje("La factura no tiene productos por favor chequee ");
            QVERIFY(!validar_documento_venta(doc, c, op));
        }
        {
            // a read-only user is refused
            conexion().ejecutar("UPDATE permisologia SET lectura = -1 WHERE men_id = '04.004'");
            DocumentoVenta doc = factura(d_);
            ContextoValidacionVenta c = contexto();
            guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
            QVERIFY(!validar_documento_venta(doc, c, op));
            conexion().ejecutar("UPDATE permisologia SET lectura = 0 WHERE men_id = '04.004'");
        }
        {
            // pending documents of the client: the supervisor's key and its audit row
            DocumentoVenta previo = factura(d_);
            QVERIFY(guardar_documento_venta(previo, op).guardado);
            conexion().ejecutar("UPDATE empresa SET pendiente = -1");
            DocumentoVenta doc = factura(d_);
            ContextoValidacionVenta c = contexto();
            op.nombre_cliente = "ACME C.A.";
            guion().responder_pregunta(Respuesta::Si, "tiene (1) documento(s) pendiente(s)").responder_clave("1234");
            QVERIFY(validar_documento_venta(doc, c, op));
            QCOMPARE(contar_ventas("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = "
                                   "'Acceso permitido por SUPERVISOR al cliente ACME C.A. documentos pendientes (1)'"),
                     1);
            guion().responder_pregunta(Respuesta::Si).responder_clave("0000").esperar_mensaje("CLAVE NO VÁLIDA");
            QVERIFY(!validar_documento_venta(doc, c, op));
        }
    }

    void inventario_una_vez_y_reescritura()
    {
        Conexion& c = conexion();
        c.ejecutar("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FV'");
        c.ejecutar("UPDATE empresa SET val_inv = -1");
        DocumentoVenta doc = factura(d_);
        doc.renglones.push_back(linea("B1", 4, 50, "B", 8, d_.almacen2));
        OpcionesGuardarVenta op;
        op.nuevo = true;
        QVERIFY(guardar_documento_venta(doc, op).guardado);
        DocumentoInventarioVenta di;
        di.tipo_doc = di.tipo_doca = "FV";
        di.numero = di.numeroa = "1";
        di.cliente_tipo = "J";
        di.cliente_codigo = "301234567";
        di.fecha = kHoy;
        guion().responder_pregunta(Respuesta::Si, "¿Desea Registrar la factura a inventario?");
        ofrecer_inventario_tras_guardar(di);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'"), 2);
        QCOMPARE(existencia_articulo_a_fecha("A1", kHoy, d_.almacen), 8.0);
        QCOMPARE(existencia_articulo_a_fecha("B1", kHoy, d_.almacen2), 6.0);
        // "Inventariar" again is refused; the posted document is posted once
        guion().esperar_mensaje("El documento ya se encuentra inventariado");
        QVERIFY(!cargar_inventario_venta(di));

        // saved again with both quantities changed: every movement follows, without a question
        DocumentoVenta leido;
        QVERIFY(leer_documento_venta("FV", "1", leido));
        leido.renglones[0].cantidad = 1;
        leido.renglones[2].cantidad = 7;
        OpcionesGuardarVenta mod;
        QVERIFY(guardar_documento_venta(leido, mod).guardado);
        ofrecer_inventario_tras_guardar(di);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'"), 2);
        QCOMPARE(existencia_articulo_a_fecha("A1", kHoy, d_.almacen), 9.0);
        QCOMPARE(existencia_articulo_a_fecha("B1", kHoy, d_.almacen2), 3.0);
        QCOMPARE(valor_ventas("SELECT existencia FROM articulos WHERE codigo = 'B1'").toDouble(), 3.0);

        // a line without location goes where the posting put it, the warehouse's sale location;
        // in a warehouse without one it is refused, naming article and warehouse, and the
        // movements keep their lines
        c.ejecutar("UPDATE renventa SET id_ubicacion = NULL, cantidad = 2 WHERE tipo_doc = 'FV' AND numero = 1 AND codart = 'B1'");
        ofrecer_inventario_tras_guardar(di);
        QCOMPARE(existencia_articulo_a_fecha("B1", kHoy, d_.almacen2), 8.0);
        c.ejecutar("UPDATE ubicacion SET venta = 0 WHERE id_almacen = ?", {d_.almacen2});
        c.ejecutar("UPDATE renventa SET cantidad = 5 WHERE tipo_doc = 'FV' AND numero = 1 AND codart = 'B1'");
        guion().esperar_mensaje("El artículo B1 no tiene ubicación en el almacén");
        ofrecer_inventario_tras_guardar(di);
        guion().verificar();
        QCOMPARE(existencia_articulo_a_fecha("B1", kHoy, d_.almacen2), 8.0);
    }

    void cantidad_y_descuento_de_la_linea()
    {
        TasasIva tasas(kHoy);
        ContextoLinea c;
        c.fecha = kHoy;
        c.valida_inventario = true;
        c.descuento_cliente = 10;
        c.tasas = &tasas;
        RenglonVenta r;
        QVERIFY(cargar_articulo_renglon("A1", 0, r, c));
        QCOMPARE(r.precio, 100.0);
        QCOMPARE(r.porc_iva, 16.0);
        QCOMPARE(a_entero(r.almacen), d_.almacen);
        QCOMPARE(r.ubicacion, d_.ubicacion);
        r.cantidad = 15;
        guion().esperar_mensaje("la cantidad seleccionada (15)\n excede la que hay en el almacén existencia (10)");
        paso_columna_renglon(col_venta::Cantidad, r, c);
        QCOMPARE(r.cantidad, 10.0);
        c.permite_negativo = true;
        r.cantidad = 15;
        guion().esperar_mensaje("excede");
        paso_columna_renglon(col_venta::Cantidad, r, c);
        QCOMPARE(r.cantidad, 15.0);
        // a posted document's quantities are not checked nor recomputed
        r.cantidad = 99;
        paso_columna_renglon(col_venta::Cantidad, r, c, true);
        QCOMPARE(r.cantidad, 99.0);
        r.descuento = 15;
        guion().esperar_mensaje("El descuento seleccionado es mayor a la ficha del cliente");
        paso_columna_renglon(col_venta::Descuento, r, c);
        QCOMPARE(r.descuento, 10.0);
        // a service is never checked
        RenglonVenta s;
        QVERIFY(cargar_articulo_renglon("S1", d_.almacen, s, c));
        s.cantidad = 500;
        paso_columna_renglon(col_venta::Cantidad, s, c);
        QCOMPARE(s.cantidad, 500.0);
        // a line without warehouse: the sales entry checks nothing; the surgery detail's rule
        // counts no stock there, it warns and the quantity stays
        r.almacen = QVariant();
        r.cantidad = 15;
        paso_columna_renglon(col_venta::Cantidad, r, c);
        QCOMPARE(r.cantidad, 15.0);
        c.sin_almacen_sin_existencia = true;
        guion().esperar_mensaje("la cantidad seleccionada (15)\n excede la que hay en el almacén existencia (0)");
        paso_columna_renglon(col_venta::Cantidad, r, c);
        guion().verificar();
        QCOMPARE(r.cantidad, 15.0);
        // an inactive article is not found, unless the caller reads any article of the code;
        // part of a description finds the one article
        conexion().ejecutar("UPDATE articulos SET inactivo = -1 WHERE codigo = 'B1'");
        QVERIFY(identificar_articulo("B1", false).isEmpty());
        QCOMPARE(identificar_articulo("B1", false, false), QStringLiteral("B1"));
        RenglonVenta b;
        QVERIFY(!cargar_articulo_renglon("B1", 0, b, c));
        c.solo_activos = false;
        QVERIFY(cargar_articulo_renglon("B1", 0, b, c));
        QCOMPARE(b.codigo, QStringLiteral("B1"));
        QCOMPARE(identificar_articulo("ulo A", false), QStringLiteral("A1"));
    }
};

MORVEL_TEST_DB(PruebaGuardarVenta)

#include "prueba_guardar_venta.moc"
