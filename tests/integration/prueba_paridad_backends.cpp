// One scripted month of business driven through the program's own routines on a fresh SQLite
// company and on a fresh MariaDB company (the test run's private server), in one run: afterwards
// every stored row of the tables the month touches, and the report sheets, must be the same on
// both. A difference fails naming table, key, column and both values.
#include "accounting/contabilizacion.h"
#include "assets/activos.h"
#include "assets/reporte_activos.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "inventory/ajuste_inventario.h"
#include "inventory/inventario_documentos.h"
#include "inventory/transferencias.h"
#include "inventory/reportes_existencias.h"
#include "core/negocio/cobros.h"
#include "core/negocio/cobros_cliente.h"
#include "finance/comprobantes_banco.h"
#include "finance/cuentas_banco.h"
#include "finance/rep_conciliacion.h"
#include "finance/payables/cuentas_pagar.h"
#include "payroll/pagos_nomina.h"
#include "purchases/guardar_compra.h"
#include "purchases/importacion.h"
#include "sales/anulacion_venta.h"
#include "reports/contabilidad/balance_comprobacion.h"
#include "reports/cxc_cxp/resumen_cxc.h"
#include "reports/cxc_cxp/resumen_cxp.h"
#include "sales/devolucion_cliente.h"
#include "sales/caja/cierre_caja.h"
#include "sales/caja/cobro_caja.h"
#include "schema/actualizacion.h"
#include "taxes/archivo_retenciones_iva.h"
#include "taxes/libro_compras.h"
#include "taxes/libro_ventas.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/backends_prueba.h"
#include "tests/support/morvel_test.h"

#include <QMap>
#include <QSet>

#include <cmath>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// A stored row: its columns' values as compared texts, by column name.
using Fila = QMap<QString, QString>;
// A table's rows by their key ("col=value|..." of the primary key, or the whole row).
using Tabla = QMap<QString, Fila>;
// What a run leaves: each table compared, then each report sheet ("sheet!A1" -> text), by name.
struct Resultado {
    QMap<QString, Tabla> tablas;
    QMap<QString, QMap<QString, QString>> hojas;
};

// The tables the month writes.
const QStringList kTablas{
    QStringLiteral("articulos"), QStringLiteral("enc_mov_inv"), QStringLiteral("det_mov_inv"), QStringLiteral("encventa"),
    QStringLiteral("renventa"),  QStringLiteral("enccompra"),   QStringLiteral("rencompra"),   QStringLiteral("enc_cxc"),
    QStringLiteral("ren_cxc"),   QStringLiteral("enc_cxp"),     QStringLiteral("ren_cxp"),     QStringLiteral("cy_correlativos"),
    QStringLiteral("enc_asiento"), QStringLiteral("ren_asiento"), QStringLiteral("saldo_inv"), QStringLiteral("factura_igtf"),
    QStringLiteral("fac_aduana"), QStringLiteral("cuentas_bancarias_edo_cta"), QStringLiteral("trab_nomina"),
    QStringLiteral("grupo_activo_fijo"), QStringLiteral("activo_fijo"), QStringLiteral("activo_fijo_dep"),
};

// How each column of a table compares, read from the server's catalogue (the same lists build both
// companies): a number to its declared decimals (a double that declares none to the cent), a date or
// moment as its ISO text, a time of day by its form, any other value as its text.
struct Columna {
    QString nombre;
    enum class Clase { Numero, Fecha, Hora, Texto } clase = Clase::Texto;
    int decimales = -1;
};

QList<Columna> columnas_de(Conexion& c, const QString& tabla)
{
    QList<Columna> r;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE, NUMERIC_SCALE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                            "AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION"),
             {tabla});
    for (; !rs.eof(); rs.siguiente()) {
        Columna col;
        col.nombre = rs.texto(QStringLiteral("COLUMN_NAME")).toLower();
        const QString tipo = rs.texto(QStringLiteral("DATA_TYPE")).toLower();
        static const QStringList numeros{"tinyint", "smallint", "mediumint", "int", "bigint", "decimal", "float", "double"};
        if (numeros.contains(tipo)) {
            col.clase = Columna::Clase::Numero;
            if (!rs.nulo(QStringLiteral("NUMERIC_SCALE")) && rs.entero(QStringLiteral("NUMERIC_SCALE")) < 31)
                col.decimales = rs.entero(QStringLiteral("NUMERIC_SCALE"));
        } else if (tipo == QLatin1String("time")) {
            col.clase = Columna::Clase::Hora;
        } else if (tipo == QLatin1String("date") || tipo == QLatin1String("datetime") || tipo == QLatin1String("timestamp")) {
            col.clase = Columna::Clase::Fecha;
        }
        r << col;
    }
    return r;
}

QStringList clave_primaria(Conexion& c, const QString& tabla)
{
    QStringList r;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = DATABASE() "
                            "AND TABLE_NAME = ? AND CONSTRAINT_NAME = 'PRIMARY' ORDER BY ORDINAL_POSITION"),
             {tabla});
    for (; !rs.eof(); rs.siguiente()) r << rs.texto(QStringLiteral("COLUMN_NAME")).toLower();
    return r;
}

QString texto_de(const QVariant& v, const Columna& col)
{
    if (v.isNull()) return QStringLiteral("<Null>");
    switch (col.clase) {
    case Columna::Clase::Numero: {
        const double d = v.toDouble();
        return QString::number(d, 'g', 17);
    }
    case Columna::Clase::Fecha: {
        const QDateTime m = v.toDateTime();
        if (m.isValid()) return m.time() == QTime(0, 0) ? m.date().toString(Qt::ISODate) : m.toString(Qt::ISODate);
        const QDate d = v.toDate();
        if (d.isValid()) return d.toString(Qt::ISODate);
        // the zero date a column takes by default: MariaDB's driver reads it as no date, SQLite
        // gives its text
        const QString t = v.toString();
        return t.isEmpty() || t.startsWith(QLatin1String("0000-00-00")) ? QStringLiteral("<fecha cero>") : t;
    }
    case Columna::Clase::Hora:
        // the time of day a movement was saved: the two runs save at other moments, so only what
        // it holds is compared (a time of day, not a date and time)
        return QTime::fromString(v.toString(), QStringLiteral("HH:mm:ss")).isValid() ? QStringLiteral("<hora del día>") : v.toString();
    case Columna::Clase::Texto: return v.toString();
    }
    return {};
}

// Every row of the tables, as compared: the columns as the server describes them (`catalogo`),
// the values read on the company's own connection.
QMap<QString, Tabla> leer_tablas(Conexion& c, const QMap<QString, QList<Columna>>& catalogo,
                                 const QMap<QString, QStringList>& claves)
{
    QMap<QString, Tabla> r;
    for (const QString& t : kTablas) {
        Tabla& tabla = r[t];
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT * FROM ") + t);
        for (; !rs.eof(); rs.siguiente()) {
            Fila f;
            for (const Columna& col : catalogo.value(t)) f.insert(col.nombre, texto_de(rs.campo(col.nombre), col));
            // the primary key; a table without one by its columns that are not fractional numbers
            QStringList k;
            for (const QString& p : claves.value(t)) k << p + u'=' + f.value(p);
            if (k.isEmpty())
                for (const Columna& col : catalogo.value(t))
                    if (col.clase != Columna::Clase::Numero || col.decimales == 0) k << col.nombre + u'=' + f.value(col.nombre);
            QString clave = k.join(u'|');
            while (tabla.contains(clave)) clave += u'+';
            tabla.insert(clave, f);
        }
    }
    return r;
}

QMap<QString, QString> celdas(const Hoja& h)
{
    QMap<QString, QString> r;
    for (int f = 1; f <= h.filas(); ++f)
        for (int c = 1; c <= h.columnas(); ++c) {
            const QString t = h.texto(c, f);
            if (!t.isEmpty()) r.insert(QStringLiteral("R%1C%2").arg(f).arg(c), t);
        }
    return r;
}

// The columns and keys of the tables as the server describes them (the MariaDB company runs first).
QMap<QString, QList<Columna>> catalogo;
QMap<QString, QStringList> claves;

// The averages and the movement lines' figures the stock engine stores: the same double on both
// (the stock, a sum the database makes of the lines, to its declared decimals).
const QSet<QString> kFigurasExactas{QStringLiteral("articulos.pro_costo"), QStringLiteral("det_mov_inv.mid_cantidad"),
                                    QStringLiteral("det_mov_inv.mid_precio"), QStringLiteral("det_mov_inv.mid_precio_prom")};

// Whether two stored values are the same: the stock engine's figures exactly; any other number as
// a column of its declared decimals holds it on the server (a double that declares none to the
// cent: an amount, or a figure made from the movement lines' five-decimal quantities and costs),
// which SQLite keeps with all its decimals; any other value as its text.
bool iguales(const QString& tabla, const QString& columna, const QString& a, const QString& b)
{
    if (a == b) return true;
    if (kFigurasExactas.contains(tabla + u'.' + columna)) return false;
    for (const Columna& col : catalogo.value(tabla)) {
        if (col.nombre != columna || col.clase != Columna::Clase::Numero) continue;
        bool ok_a = false, ok_b = false;
        const double x = a.toDouble(&ok_a), y = b.toDouble(&ok_b);
        if (!ok_a || !ok_b) return false;
        const int decimales = col.decimales >= 0 ? col.decimales : 2;
        return como_columna(x, decimales) == como_columna(y, decimales);
    }
    return false;
}

// ---- the month

void preparar_mes(DatosVentas& d)
{
    d = preparar_ventas();
    Conexion& c = conexion();
    // invoices and credit notes move stock in this company
    c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo IN ('FV', 'NC', 'FC')"));
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) "
                              "VALUES ('P001', 'J', '301234567', 'Suministros Andinos C.A.', 'Av. Lara')"));
    c.ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo, ret_cc_vta, ret_cc_cpra) "
                              "VALUES (1, 'Servicios', 2, 0, 0, '1104', '2105')"));
    c.ejecutar(QStringLiteral("INSERT INTO ret_iva (ret_id, ret_descripcion, ret_porc, ret_cc_vta, ret_cc_cpra) "
                              "VALUES (1, 'Contribuyente especial', 75, '1105', '2104')"));
    c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = '03.003' AND tipo = 'V' AND codigo = '000000000'"));
    c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                              "VALUES ('03.003', 'V', '000000000', 0, -1, -1, -1)"));
    c.ejecutar(QStringLiteral("DELETE FROM cuentas_bancarias WHERE codigo IN ('CJ', 'CA', 'BX')"));
    c.ejecutar(QStringLiteral("INSERT INTO bancos (descripcion) VALUES ('BANCO X')"));
    const qlonglong banco = c.ultimo_id();
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco, monto_tr) VALUES "
                              "('CJ', 'Caja', -1, 1, 0), ('CA', 'Caja Anticipos', -1, 1, 0), ('BX', 'Banco X', 0, ?, 0.35)"),
               {banco});
    c.ejecutar(QStringLiteral("DELETE FROM tipo_pago"));
    c.ejecutar(QStringLiteral("INSERT INTO tipo_pago (tp_id, tp_descripcion, tp_efectivo, tp_aumento, tp_descuento) VALUES "
                              "(1, 'EFECTIVO', -1, 0, 0), (2, 'BOLIVARES', 0, 0, 0)"));
    // a small chart with the accounts the company record, document types, articles and bank
    // accounts name
    for (const auto& [codigo, descripcion] :
         {std::pair{"1101", "Caja"}, {"1102", "Cuentas por cobrar"}, {"1103", "Banco X"}, {"1104", "ISLR retenido por clientes"},
          {"1105", "IVA retenido por clientes"}, {"1106", "IVA credito fiscal"}, {"2104", "Retencion IVA proveedores"},
          {"2105", "Retencion ISLR proveedores"},
          {"1201", "Inventario"}, {"2101", "Proveedores"}, {"2102", "IVA debito fiscal"}, {"4101", "Ventas"},
          {"4102", "Devoluciones en ventas"}, {"5201", "Compras"}, {"5301", "Comisiones bancarias"},
          {"2106", "Sueldos por pagar"}, {"2107", "Retenciones SSO"}, {"1301", "Mobiliario"},
          {"1302", "Depreciacion acumulada"}, {"5401", "Gasto depreciacion"}, {"2108", "IGTF por pagar"}, {"5302", "Gasto IGTF"}})
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, "
                                  "aju_inf, depreciable) VALUES (?, ?, -1, 0, -1, 0, 0, 0, 0)"),
                   {QString::fromLatin1(codigo), QString::fromLatin1(descripcion)});
    c.ejecutar(QStringLiteral("UPDATE empresa SET cc_cxc = '1102', cc_cxp = '2101', cc_tr = '5301', cc_vigtf = '2108', cc_cigtf = '5302'"));
    empresa().empresa_cc_vigtf = QStringLiteral("2108");
    empresa().empresa_cc_cigtf = QStringLiteral("5302");
    c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_cc_iva_v = '2102', td_cc_iva_c = '1106', td_cc_iva_nd = '1106' "
                              "WHERE td_tipo IN ('FV', 'NC', 'ND', 'FC', 'DC', 'DD')"));
    c.ejecutar(QStringLiteral("UPDATE articulos SET cc_venta = '4101', cc_dev = '4102', cc_compra = '5201'"));
    c.ejecutar(QStringLiteral("UPDATE alm_art SET cc_alm = '1201'"));
    c.ejecutar(QStringLiteral("UPDATE cuentas_bancarias SET cc_banco = CASE codigo WHEN 'BX' THEN '1103' ELSE '1101' END "
                              "WHERE codigo IN ('CJ', 'CA', 'BX')"));
    // the additional (luxury) rate
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('L', ?, 31)"), {QDate(2020, 1, 1)});
    empresa().empresa_caja = QStringLiteral("CJ");
    empresa().empresa_caja_ant = QStringLiteral("CA");
    empresa().empresa_fecha_corte_anticipos = QDate(2024, 11, 22);
    empresa().empresa_decimales = 2;
}

// Stock: an entry of a fractional quantity at a cost of many decimals, then a purchase posted.
void mes_inventario(const DatosVentas& d)
{
    entrada_ventas(d.almacen, QStringLiteral("A1"), 2.125, 61.777);
    entrada_ventas(d.almacen2, QStringLiteral("B1"), 0.333, 31.4159);
    DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-100"),
                                 {renglon_compra(QStringLiteral("A1"), 3.5, 62.333, QStringLiteral("A"), d.almacen),
                                  renglon_compra(QStringLiteral("S1"), 1, 200, QStringLiteral("E"))});
    doc.e.ret_islr = 1, doc.e.porc_ret_islr = 2, doc.e.total_islr = doc.e.subtotal;
    doc.e.ret_iva = 1, doc.e.porc_ret_iva = 75;
    OpcionesGuardarCompra op;
    op.concepto_islr = op.concepto_iva = true;
    op.iva_retenido = retencion_iva(doc.e.tiva, 75);
    op.tasa_iva_general_apertura = 16;
    const ResultadoGuardarCompra r = guardar_compra(doc, op);
    if (!r.guardado) qFatal("purchase not saved: %s", qPrintable(r.mensaje));
    if (!registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("F-100"), QStringLiteral("P001"), false, kHoy, false, true))
        qFatal("purchase not posted to stock");
}

// An import: two articles in dollars at the declaration's rate, a taxed and an exempt customs
// charge spread over the lines into their landed cost, posted to stock.
void mes_importacion(const DatosVentas& d)
{
    const auto cargo = [](int servicio, double monto, const char* letra) {
        CargoAduana c;
        c.servicio = servicio;
        c.monto = monto;
        c.tipo_iva = QString::fromLatin1(letra);
        c.porc_iva = c.tipo_iva == QLatin1String("E") ? 0 : 16;
        return c;
    };
    DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("I-1"),
                                 {renglon_compra(QStringLiteral("A1"), 2.5, 1.13, QStringLiteral("E"), d.almacen),
                                  renglon_compra(QStringLiteral("B1"), 1.75, 0.57, QStringLiteral("E"), d.almacen2)},
                                 {cargo(1, 15.5, "A"), cargo(4, 7.25, "E")});
    EntradaTotalesImportacion en;
    en.tasa_cargos = 16;
    const TotalesImportacion t = calcular_totales_importacion(doc.renglones, doc.cargos, en);
    doc.e.subtotal = t.t.subtotal, doc.e.total_excento = t.t.exento, doc.e.tiva = t.t.iva, doc.e.total = t.t.total;
    doc.e.cod_expor = QStringLiteral("PL-I-1");
    OpcionesGuardarCompra op;
    op.importacion = true;
    op.tasa_iva_general_apertura = 16;
    op.titulo_formulario = QString::fromUtf8(kTituloImportacion);
    const ResultadoGuardarCompra r = guardar_compra(doc, op);
    if (!r.guardado) qFatal("import not saved: %s", qPrintable(r.mensaje));
    if (!registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("I-1"), QStringLiteral("P001"), false, kHoy, false, true))
        qFatal("import not posted to stock");
}

// Stock, second part: a fractional quantity moved between the warehouses at its average cost, and
// a count of the main warehouse that finds A1 short and B1 over.
void mes_transferencia_y_conteo(const DatosVentas& d)
{
    TransferenciaInventario t;
    t.almacen_salida = d.almacen;
    t.ubicacion_salida = QStringLiteral("Principal");
    t.almacen_entrada = d.almacen2;
    t.ubicacion_entrada = QStringLiteral("Principal");
    t.fecha = kHoy;
    t.comentario = QStringLiteral("Reposición sucursal");
    conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula) "
                                       "VALUES (7, 'Rosa', 'Paz', 'V', '1')"));
    t.trabajador = 7;
    LineaTransferencia l;
    l.codigo = QStringLiteral("A1");
    l.descripcion = QStringLiteral("Artículo A1");
    l.cantidad = 1.375;
    l.costo = valor_ventas(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = 'A1'")).toDouble();
    t.lineas.push_back(l);
    guardar_transferencia(t);

    FiltroAjuste f;
    f.fecha = kHoy;
    f.almacen = d.almacen;
    std::vector<FilaAjuste> filas = cargar_ajuste_movimientos(f, kHoy);
    for (FilaAjuste& a : filas) {
        a.existencia = a.sistema() + (a.codigo == QLatin1String("A1") ? -0.2 : 0.45);
        a.recalcular();
    }
    procesar_ajuste_movimientos(filas, 0, d.almacen, QStringLiteral("Principal"), kHoy, kHoy);
}

// Sales: an invoice at two IVA rates and an exempt service, then a collection of it at the cash
// desk, partly in bolivars at a rate.
void mes_ventas(const DatosVentas& d)
{
    const int fv = guardar_venta_prueba(QStringLiteral("FV"), {linea(QStringLiteral("A1"), 1.5, 100, QStringLiteral("A"), 16, d.almacen),
                                                               linea(QStringLiteral("B1"), 2.25, 50.5, QStringLiteral("B"), 8, d.almacen2),
                                                               linea(QStringLiteral("S1"), 1, 30, QStringLiteral("E"), 0)});
    if (!registrar_inventario_documento(QStringLiteral("FV"), QString::number(fv), QStringLiteral("J 301234567"), true, kHoy, false,
                                        true))
        qFatal("sale not posted to stock");
    const double total = valor_ventas(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = ?"), {fv}).toDouble();
    CobroCaja cobro;
    cobro.documento = {QStringLiteral("FV"), fv, total, QStringLiteral("J"), QStringLiteral("301234567"), QStringLiteral("ACME C.A.")};
    cobro.caja = QStringLiteral("CJ");
    cobro.caja_anticipos = QStringLiteral("CA");
    cobro.fecha = kHoy;
    cobro.pendiente = total;
    LineaPagoCaja efectivo;
    efectivo.tp_id = 1;
    efectivo.tipo = QStringLiteral("EFECTIVO");
    efectivo.monto = 100;
    LineaPagoCaja bolivares;
    bolivares.tp_id = 2;
    bolivares.tipo = QStringLiteral("BOLIVARES");
    bolivares.monto = 1000;
    bolivares.tasa = 36.53;
    for (LineaPagoCaja* l : {&efectivo, &bolivares}) {
        calcular_linea_pago(*l, total);
        cobro.lineas.push_back(*l);
    }
    guardar_cobro_caja(conexion(), cobro);
}

// Sales, second part: an invoice partly given back by the client (stock entry and advance), collected in
// bolivars through the receivables window; an invoice annulled.
void mes_notas_y_cobros(const DatosVentas& d)
{
    const int fv = guardar_venta_prueba(QStringLiteral("FV"), {linea(QStringLiteral("A1"), 2.5, 99.99, QStringLiteral("A"), 16, d.almacen),
                                                               linea(QStringLiteral("B1"), 1.75, 49.9, QStringLiteral("D"), 10, d.almacen2)});
    if (!registrar_inventario_documento(QStringLiteral("FV"), QString::number(fv), QStringLiteral("J 301234567"), true, kHoy, false,
                                        true))
        qFatal("sale not posted to stock");
    DevolucionCliente dev = cargar_devolucion_cliente(QStringLiteral("FV"), fv);
    dev.renglones.at(0).devolver = 0.75;
    registrar_devolucion_cliente(dev, OpcionDevolucion::ProductosYAjuste, 0,
                                 {QStringLiteral("J"), QStringLiteral("301234567"), QStringLiteral("ACME C.A.")}, QStringLiteral("CJ"));

    EntradaCobroMarcados c;
    c.cliente_tipo = QStringLiteral("J");
    c.cliente_codigo = QStringLiteral("301234567");
    c.cliente_nombre = QStringLiteral("ACME C.A.");
    c.forma = QStringLiteral("TR");
    c.cuenta = QStringLiteral("BX");
    c.nro_mov = QStringLiteral("778899");
    c.fecha = kHoy;
    c.monto = 150.33;
    c.concepto = QStringLiteral("Abono factura");
    DocumentoMarcado m;
    m.tipo_doc = QStringLiteral("FV");
    m.numero = fv;
    m.emision = kHoy;
    m.monto_cobrar = valor_ventas(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = ?"), {fv}).toDouble();
    c.documentos.push_back(m);
    guardar_cobro_marcados(conexion(), c);

    const int anulada = guardar_venta_prueba(QStringLiteral("FV"), {linea(QStringLiteral("S1"), 3, 33.33, QStringLiteral("A"), 16)});
    DocumentoMostrado mostrado;
    mostrado.tipo = mostrado.tipo_doca = QStringLiteral("FV");
    mostrado.numero = mostrado.numeroa = QString::number(anulada);
    mostrado.cliente_tipo = QStringLiteral("J");
    mostrado.cliente_codigo = QStringLiteral("301234567");
    mostrado.cliente_nombre = QStringLiteral("ACME C.A.");
    mostrado.status = QStringLiteral("PENDIENTE");
    mostrado.fecha = kHoy;
    mostrado.vence = kHoy.addDays(30);
    mostrado.caption = QStringLiteral("Ventas");
    guion().responder_pregunta(Respuesta::Si, QStringLiteral("anular el documento"));
    anular_documento_venta(mostrado);
}

// Sales, third part: an invoice to a withholding agent at the general, reduced and additional
// (luxury) rates, 75 % of its IVA withheld, with IGTF on a payment in currency.
void mes_venta_con_retencion(const DatosVentas& d)
{
    DocumentoVenta doc;
    EncabezadoVenta& e = doc.encabezado;
    e.tipo_doc = e.tipo_doca = QStringLiteral("FV");
    e.tipo = QStringLiteral("J");
    e.codcli = QStringLiteral("301234567");
    e.fecha_emision = e.fecha_iva = e.fecha_islr = e.fecha_islr2 = kHoy;
    e.fecha_vence = kHoy.addDays(30);
    e.direccion = QStringLiteral("Av. Bolívar");
    doc.renglones = {linea(QStringLiteral("A1"), 1.2, 201.25, QStringLiteral("A"), 16, d.almacen),
                     linea(QStringLiteral("B1"), 0.5, 50.5, QStringLiteral("B"), 8, d.almacen2),
                     linea(QStringLiteral("S1"), 1, 80, QStringLiteral("$"), 36.5)};
    TasasIva tasas(kHoy);
    EntradaTotales en;
    en.porcentaje_retencion_iva = 75;
    const TotalesVenta t = calcular_totales_venta(doc.renglones, en, tasas);
    e.subtotal = t.base;
    e.texcenta = t.exento;
    e.tiva = t.iva;
    e.total = t.total;
    e.ret_iva = 1;
    e.porc_ret_iva = 75;
    const ResumenReducido reducido = resumen_iva_reducido(doc.renglones, 16, tasas);
    e.biva_red = reducido.base, e.piva_red = reducido.porcentaje, e.tiva_red = reducido.iva;
    const ResumenReducido adicional = resumen_iva_adicional(doc.renglones, 16, 0, tasas);
    e.biva_adi = adicional.base, e.piva_adi = adicional.porcentaje, e.tiva_adi = adicional.iva;
    pagos_igtf().assign(2, PagoIgtf{});
    pagos_igtf()[0].fi_igtf = 1;
    pagos_igtf()[0].fi_monto = 103;
    pagos_igtf()[0].fi_porc = 3;
    pagos_igtf()[0].fi_adic = 3.09;
    pagos_igtf()[0].fi_fecha = kHoy;
    OpcionesGuardarVenta op;
    op.nuevo = true;
    const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
    pagos_igtf().assign(1, PagoIgtf{});
    if (!r.guardado) qFatal("sale with withholding not saved: %s", qPrintable(r.mensaje));
    if (!registrar_inventario_documento(QStringLiteral("FV"), QString::number(r.numero), QStringLiteral("J 301234567"), true, kHoy,
                                        false, true))
        qFatal("sale not posted to stock");

    // collected at the cash desk in bolivars at a rate, the surplus kept as the client's advance
    const double debe = calcular_deuda_venta(QStringLiteral("FV"), r.numero);
    CobroCaja cobro;
    cobro.documento = {QStringLiteral("FV"), r.numero, debe, QStringLiteral("J"), QStringLiteral("301234567"), QStringLiteral("ACME C.A.")};
    cobro.caja = QStringLiteral("CJ");
    cobro.caja_anticipos = QStringLiteral("CA");
    cobro.fecha = kHoy;
    cobro.pendiente = debe;
    LineaPagoCaja bolivares;
    bolivares.tp_id = 2;
    bolivares.tipo = QStringLiteral("BOLIVARES");
    bolivares.tasa = 36.53;
    bolivares.monto = std::ceil((debe + 12.34) * bolivares.tasa);
    calcular_linea_pago(bolivares, debe);
    cobro.lineas.push_back(bolivares);
    distribuir_sobrantes(cobro.lineas, debe);
    cobro.anticipo_sobrante = true;
    guardar_cobro_caja(conexion(), cobro);
}

// Payables and banks: the purchase paid by transfer from the bank, and money moved from the
// cash box to the bank.
void mes_pagos_y_bancos()
{
    PagoProveedor p;
    p.proveedor = QStringLiteral("P001");
    p.nombre_proveedor = p.beneficiario = QStringLiteral("Suministros Andinos C.A.");
    p.fecha = kHoy;
    p.forma = QStringLiteral("TR");
    p.numero = QStringLiteral("5566");
    p.cuenta = QStringLiteral("BX");
    p.monto = 123.45;
    DocumentoPago doc;
    doc.tipo = QStringLiteral("FC");
    doc.numero = QStringLiteral("F-100");
    doc.neto = doc.saldo = valor_ventas(QStringLiteral("SELECT total FROM enccompra WHERE tipo_doc = 'FC' AND numero = 'F-100'")).toDouble();
    doc.marcado = true;
    p.documentos.push_back(doc);
    guardar_pago_proveedor(conexion(), p);

    Transferencia t;
    t.cuenta_origen = QStringLiteral("CJ");
    t.cuenta_destino = QStringLiteral("BX");
    t.fecha = kHoy;
    t.forma = QStringLiteral("DP");
    t.numero = QStringLiteral("42");
    t.concepto = QStringLiteral("Depósito de caja");
    t.beneficiario = QStringLiteral("EMPRESA");
    t.tipo_benef = 3;
    t.clave_benef = QStringLiteral("1");
    t.monto = 55.55;
    guardar_transferencia(conexion(), t);
}

// Sales, fourth part: an invoice whose lines come to fractions of a cent at the general, reduced
// and additional rates.
void mes_venta_centimos(const DatosVentas& d)
{
    // (10,0035 + 5,0034 + 2,0034: the lines to the cent add up to a cent less than their sum)
    const int fv = guardar_venta_prueba(QStringLiteral("FV"), {linea(QStringLiteral("A1"), 1.5, 6.669, QStringLiteral("A"), 16, d.almacen),
                                                               linea(QStringLiteral("B1"), 2, 2.5017, QStringLiteral("B"), 8, d.almacen2),
                                                               linea(QStringLiteral("S1"), 3, 0.6678, QStringLiteral("L"), 31)});
    if (!registrar_inventario_documento(QStringLiteral("FV"), QString::number(fv), QStringLiteral("J 301234567"), true, kHoy, false,
                                        true))
        qFatal("sale not posted to stock");
}

// Payroll: a fortnight's run of two workers paid by transfer from the bank.
void mes_nomina()
{
    Conexion& c = conexion();
    const int banco = valor_ventas(QStringLiteral("SELECT id_banco FROM cuentas_bancarias WHERE codigo = 'BX'")).toInt();
    c.ejecutar(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des, dpt_cc) VALUES (93, 'NOMINA', NULL)"));
    c.ejecutar(QStringLiteral("UPDATE trabajador SET tipotrabajador = 1, tipo_cb = 'CA', id_banco = ?, dpto = 93 WHERE id_trabajador = 7"),
               {banco});
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula, tipotrabajador, tipo_cb, "
                              "id_banco, dpto) VALUES (8, 'Luis', 'Mar', 'V', '2', 1, 'CC', ?, 93)"),
               {banco});
    c.ejecutar(QStringLiteral("INSERT INTO beneficiarios (benef_id, benef_descrip) VALUES (1, 'NOMINA')"));
    c.ejecutar(QStringLiteral("INSERT INTO trab_tipo_nomina (id_tipo_nomina, descripcion, prestamo, vacacion, prestacion) "
                              "VALUES (7, 'Quincenal', 0, 0, 0)"));
    for (const auto& [id, nombre, tipo, pasivo] : {std::tuple{901, "SUELDO", "Asignación", "2106"}, {902, "SSO", "Deducción", "2107"}})
        c.ejecutar(QStringLiteral("INSERT INTO trab_conceptos (Id_tipo_nomina, id_concepto, descripcion, tipo_concepto, tipo_movimiento, "
                                  "valor_manual, sueldo_integral, recibo, prioridad, prestamo, prestaciones, vacaciones, "
                                  "id_concepto_nomina, aportes, cc_pasivo, anticipo, islr) "
                                  "VALUES (7, ?, ?, ?, 'Total', 0, -1, 0, 1, 0, 0, 0, ?, 0, ?, 0, 0)"),
                   {QString::fromLatin1(nombre), QString::fromLatin1(nombre), QString::fromUtf8(tipo), id, QString::fromLatin1(pasivo)});
    const QDate desde(2025, 3, 1), hasta(2025, 3, 15);
    for (const auto& [trabajador, concepto, monto] : {std::tuple{7, 901, 1234.565}, {7, 902, -49.3826}, {8, 901, 987.125}, {8, 902, -39.485}})
        c.ejecutar(QStringLiteral("INSERT INTO trab_nomina (id_proceso, id_nomina, id_trabajador, id_concepto, fecha_inicio, fecha_fin, "
                                  "monto, periodo, anio, dpto) VALUES (7, 1, ?, ?, ?, ?, ?, 3, 2025, 93)"),
                   {trabajador, concepto, QDateTime(desde, QTime(0, 0)), QDateTime(hasta, QTime(0, 0)), monto});
    SeleccionNomina s;
    s.proceso = 7;
    s.modo = 1;
    s.desde = desde;
    s.hasta = hasta;
    s.modalidad = QStringLiteral("TR");
    s.banco = banco;
    std::vector<RenglonPago> filas = listar_detalle_nomina(c, s);
    if (filas.empty()) qFatal("no payroll lines listed");
    PagoLote p;
    p.cuenta = QStringLiteral("BX");
    p.forma = QStringLiteral("TR");
    p.fecha = kHoy;
    p.numero = QStringLiteral("N-1");
    p.codigo_benef = QStringLiteral("1");
    p.nombre_benef = QStringLiteral("NOMINA");
    p.proceso_texto = QStringLiteral("Quincenal");
    p.nomina_texto = QStringLiteral("EMPLEADOS");
    p.hoy = kHoy;
    for (RenglonPago& f : filas) {
        f.marcado = true;
        p.total += f.monto;
    }
    if (const QString no = validar_pago_lote(filas, p); !no.isEmpty()) qFatal("payroll payment refused: %s", qPrintable(no));
    pagar_nomina_lote(c, s, filas, p);
}

// Banks: the bank's movements of the month reconciled by hand but the payroll's, which stays in
// transit, with the statement's balance of the day.
void mes_conciliacion()
{
    Conexion& c = conexion();
    FiltroLibroBanco f;
    f.hasta = kHoy;
    f.incluir_cero = true;
    std::vector<MovimientoMarcado> marcados;
    for (const MovimientoLibroBanco& m : movimientos_libro_banco(c, QStringLiteral("BX"), f))
        if (m.nro_mov != QLatin1String("N-1")) marcados.push_back({m.clase, m.id_mov, m.descripcion});
    if (marcados.size() < 2) qFatal("too few bank movements to reconcile");
    if (conciliar_movimientos(c, QStringLiteral("BX"), marcados, kHoy) != int(marcados.size())) qFatal("bank movements not reconciled");
    guardar_saldo_estado_cuenta(c, QStringLiteral("BX"), kHoy, 1234.56);
}

// Assets: a shelf bought with its expenses, registered with its opening entry and a schedule of
// monthly instalments from the end of the month.
void mes_activos()
{
    Conexion& c = conexion();
    GeneracionActivo g;
    g.grupo = guardar_grupo_activo(c, 0, QStringLiteral("MOBILIARIO"), QStringLiteral("5401"), QStringLiteral("1302"));
    g.codigo = QStringLiteral("(Nuevo)");
    g.descripcion = QStringLiteral("Estante metálico");
    g.precio = 1234.567;
    g.gasto = 45.678;
    g.total = g.precio + g.gasto;
    g.fecha = QDate(2025, 3, 31);
    g.meses = 36;
    g.debe = QStringLiteral("5401");
    g.haber = QStringLiteral("1302");
    g.asiento_inicial = true;
    g.fecha_asiento = kHoy;
    generar_activo_fijo(c, g);
}

// The automatic posting of the month, module by module, every pending row ticked.
void mes_contabilidad()
{
    const PeriodoContable p{3, 2025};
    for (const QString& modulo : {QStringLiteral("Ventas"), QStringLiteral("Compras"), QStringLiteral("Bancos Ingresos"),
                                  QStringLiteral("Bancos Egresos"), QStringLiteral("Almacenes"), QStringLiteral("Depreciación")}) {
        QStringList avisos;
        const std::vector<FilaPendiente> filas = listar_pendientes(conexion(), modulo, p, avisos);
        if (filas.empty()) qFatal("nothing to post in %s: %s", qPrintable(modulo), qPrintable(avisos.join(u' ')));
        const ResultadoContabilizacion r = contabilizar_filas(conexion(), modulo, filas, p);
        if (!r.ok()) qFatal("%s not posted: %s", qPrintable(modulo), qPrintable(r.fallos.front().mensaje));
    }
}

Resultado correr_mes(Backend b)
{
    fijar_backend(b);
    EmpresaPrueba e(Esquema::Completa);
    actualizar_esquema_inicio(e.conexion());
    DatosVentas d;
    preparar_mes(d);
    mes_inventario(d);
    mes_importacion(d);
    mes_transferencia_y_conteo(d);
    mes_ventas(d);
    mes_notas_y_cobros(d);
    mes_venta_con_retencion(d);
    mes_venta_centimos(d);
    mes_pagos_y_bancos();
    mes_nomina();
    mes_conciliacion();
    mes_activos();
    mes_contabilidad();

    Resultado r;
    // the columns and keys as the server describes them (the MariaDB company runs first)
    if (b == Backend::MySQL)
        for (const QString& t : kTablas) {
            catalogo[t] = columnas_de(e.conexion(), t);
            claves[t] = clave_primaria(e.conexion(), t);
        }
    FiltroCierreCaja f;
    f.caja = QStringLiteral("CJ");
    f.caja_descripcion = QStringLiteral("Caja");
    f.fecha = kHoy;
    for (const bool abono : {false, true}) {
        f.abono = abono;
        Hoja h;
        escribir_cierre_caja(e.conexion(), h, f);
        r.hojas.insert(abono ? QStringLiteral("Cierre de caja por tipo de pago") : QStringLiteral("Cierre de caja por movimiento"),
                       celdas(h));
    }
    const QDate desde(2025, 3, 1), hasta(2025, 3, 31);
    {
        Hoja h;
        OpcionesLibroVentas o;
        o.desde = desde;
        o.hasta = hasta;
        o.igtf = true;
        llenar_libro_ventas(h, o);
        r.hojas.insert(QStringLiteral("Libro de ventas"), celdas(h));
    }
    {
        Hoja h;
        OpcionesLibroCompras o;
        o.desde = desde;
        o.hasta = hasta;
        o.igtf = true;
        llenar_libro_compras(h, o);
        r.hojas.insert(QStringLiteral("Libro de compras"), celdas(h));
    }
    {
        Hoja h;
        FiltroInventarioGeneral o;
        o.desde = desde;
        o.hasta = hasta;
        llenar_inventario_general(h, o);
        r.hojas.insert(QStringLiteral("Inventario general"), celdas(h));
    }
    {
        Hoja h;
        FiltrosCxc o;
        o.hasta = hasta;
        o.hoy = kHoy;
        resumen_cxc_documentos(e.conexion(), h, o);
        r.hojas.insert(QStringLiteral("Cuentas por cobrar"), celdas(h));
        Hoja g;
        o.agrupado = true;
        resumen_cxc_por_cliente(e.conexion(), g, o);
        r.hojas.insert(QStringLiteral("Cuentas por cobrar por cliente"), celdas(g));
    }
    {
        Hoja h;
        FiltrosCxp o;
        o.hasta = hasta;
        o.hoy = kHoy;
        generar_resumen_cxp(e.conexion(), h, o);
        r.hojas.insert(QStringLiteral("Cuentas por pagar"), celdas(h));
    }
    {
        Hoja h;
        OpcionesBalance o;
        o.desde = desde;
        o.hasta = hasta;
        generar_balance_comprobacion(e.conexion(), h, o);
        r.hojas.insert(QStringLiteral("Balance de comprobación"), celdas(h));
    }
    {
        const QString titulo = QStringLiteral("Conciliación al 10/03/2025");
        Hoja h;
        generar_detalle_conciliacion(h, e.conexion(), QStringLiteral("BX"), kHoy, titulo,
                                     conciliado_anterior(e.conexion(), QStringLiteral("BX"), kHoy));
        r.hojas.insert(QStringLiteral("Conciliación"), celdas(h));
        Hoja g;
        generar_resumen_conciliacion(g, e.conexion(), QStringLiteral("BX"), kHoy, titulo);
        r.hojas.insert(QStringLiteral("Conciliación resumida"), celdas(g));
    }
    {
        FiltroReporteActivos o;
        o.desde = desde;
        o.hasta = QDate(2025, 12, 31);
        o.titulo = titulo_reporte_activos(o.desde, o.hasta, kHoy);
        Hoja h;
        generar_reporte_activos_detallado(e.conexion(), h, o);
        r.hojas.insert(QStringLiteral("Activos fijos"), celdas(h));
        Hoja g;
        generar_reporte_activos_resumido(e.conexion(), g, o);
        r.hojas.insert(QStringLiteral("Activos fijos resumido"), celdas(g));
    }
    {
        const ArchivoRetencionesIva a =
            escribir_archivo_retenciones_iva(e.conexion(), desde, hasta, carpeta_temporal() + u'/', QStringLiteral("J000000000"));
        QMap<QString, QString> lineas;
        for (int i = 0; i < a.lineas.size(); ++i) lineas.insert(QStringLiteral("línea %1").arg(i + 1), a.lineas.at(i));
        r.hojas.insert(QStringLiteral("Archivo de retenciones de IVA"), lineas);
    }
    // the rows as the month and its reports leave them (the stock reports keep monthly balances)
    r.tablas = leer_tablas(e.conexion(), catalogo, claves);
    return r;
}

}  // namespace

class PruebaParidadBackends : public QObject {
    Q_OBJECT

private slots:
    void mes_en_los_dos_backends()
    {
        const Resultado mariadb = correr_mes(Backend::MySQL);
        const Resultado sqlite = correr_mes(Backend::SQLite);
        fijar_backend(Backend::MySQL);
        QStringList diferencias;
        for (const QString& t : kTablas) {
            const Tabla& m = mariadb.tablas.value(t);
            const Tabla& s = sqlite.tablas.value(t);
            if (m.isEmpty()) diferencias << QStringLiteral("%1: sin filas en MariaDB").arg(t);
            for (auto it = m.cbegin(); it != m.cend(); ++it) {
                if (!s.contains(it.key())) {
                    diferencias << QStringLiteral("%1 [%2]: solo en MariaDB").arg(t, it.key());
                    continue;
                }
                const Fila& fs = s.value(it.key());
                for (auto c = it.value().cbegin(); c != it.value().cend(); ++c)
                    if (!iguales(t, c.key(), fs.value(c.key()), c.value()))
                        diferencias << QStringLiteral("%1 [%2] %3: SQLite %4, MariaDB %5").arg(t, it.key(), c.key(), fs.value(c.key()), c.value());
            }
            for (auto it = s.cbegin(); it != s.cend(); ++it)
                if (!m.contains(it.key())) diferencias << QStringLiteral("%1 [%2]: solo en SQLite").arg(t, it.key());
        }
        for (auto h = mariadb.hojas.cbegin(); h != mariadb.hojas.cend(); ++h) {
            const auto& hs = sqlite.hojas.value(h.key());
            if (h.value().isEmpty()) diferencias << QStringLiteral("hoja %1: vacía en MariaDB").arg(h.key());
            QSet<QString> celdas_todas;
            for (const QString& k : h.value().keys()) celdas_todas.insert(k);
            for (const QString& k : hs.keys()) celdas_todas.insert(k);
            for (const QString& k : celdas_todas)
                if (hs.value(k) != h.value().value(k))
                    diferencias << QStringLiteral("hoja %1 %2: SQLite \"%3\", MariaDB \"%4\"").arg(h.key(), k, hs.value(k), h.value().value(k));
        }
        if (!diferencias.isEmpty()) QFAIL(qPrintable(diferencias.join(u'\n')));
    }
};

MORVEL_TEST_MARIADB(PruebaParidadBackends)
#include "prueba_paridad_backends.moc"
