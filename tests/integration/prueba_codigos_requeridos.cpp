// The codes a save refers to, on both back ends: each main save (sales, purchase and import
// documents, receiving notes, stock movements and transfers, journal entries, money movements and
// bank vouchers, articles, clients, workers, cost centres and bank accounts) driven once with the
// code left empty and once with a code that does not exist is refused before it writes, with a
// Spanish message naming the field or the code, never with the database's own refusal, and leaves
// no row behind; where an empty code means none, or no key stands behind the code (a voucher's
// beneficiary, stored as typed; a client's zone), the record is saved.
#include "accounting/asientos_manuales.h"
#include "accounting/centros_costo.h"
#include "core/db/conexion.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/rutinas/codigos_requeridos.h"
#include "finance/comprobantes_banco.h"
#include "finance/cuentas_banco.h"
#include "inventory/movimientos_manuales.h"
#include "inventory/transferencias.h"
#include "masters/articulos.h"
#include "masters/clientes.h"
#include "payroll/trabajadores.h"
#include "purchases/guardar_compra.h"
#include "purchases/notas_recepcion.h"
#include "sales/guardar_venta.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/morvel_test.h"

#include <functional>
#include <map>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The table the case's save writes and its rows just before the save.
QString tabla_caso;
int filas_antes = -1;

int filas_tabla() { return contar_ventas(QStringLiteral("SELECT COUNT(*) FROM ") + tabla_caso); }

// What a save that shows its refusal showed (one warning box).
QString caja_de(const std::function<void()>& guardar)
{
    if (filas_antes < 0)
        filas_antes = filas_tabla();
    guion().esperar_mensaje();
    guardar();
    return guion().cajas().isEmpty() ? QString() : guion().cajas().last().texto;
}

// The refusal a plain save threw ("guardado" when it saved).
QString rechazo_de(const std::function<void()>& guardar)
{
    filas_antes = filas_tabla();
    try {
        guardar();
    } catch (const ErrorBD& e) {
        return e.mensaje();
    }
    return QStringLiteral("guardado");
}

DocumentoVenta factura_venta(const QString& cliente, std::vector<RenglonVenta> renglones)
{
    DocumentoVenta doc = documento_venta_prueba(QStringLiteral("FV"), std::move(renglones));
    doc.encabezado.codcli = cliente;
    return doc;
}

// Both ways into a sales save: the form's checks, then the save itself as a batch caller runs
// it; both must refuse with the same message. Returns it.
QString guardar_venta(DocumentoVenta doc)
{
    ContextoValidacionVenta c;
    c.porcentaje_iva_general = 16;
    c.numero_texto = QStringLiteral("(Nuevo)");
    OpcionesGuardarVenta op;
    op.nuevo = true;
    DocumentoVenta copia = doc;
    const QString en_formulario = caja_de([&] { QVERIFY(!validar_documento_venta(copia, c, op)); });
    const QString en_lote = caja_de([&] { QVERIFY(!guardar_documento_venta(doc, op).guardado); });
    return en_formulario == en_lote ? en_lote : en_formulario + QStringLiteral(" / ") + en_lote;
}

// The cases: what each saves, given the code to use (empty or unknown), and its table.
struct Caso {
    QString tabla;
    std::function<QString(const QString& codigo)> guardar;
};

std::map<QString, Caso> casos()
{
    std::map<QString, Caso> r;
    r["venta cliente"] = {QStringLiteral("encventa"), [](const QString& codigo) {
                              preparar_ventas();
                              return guardar_venta(factura_venta(codigo, {linea(QStringLiteral("S1"), 1, 30, QStringLiteral("E"), 0)}));
                          }};
    r["venta artículo"] = {QStringLiteral("encventa"), [](const QString& codigo) {
                               preparar_ventas();
                               DocumentoVenta doc = factura_venta(QStringLiteral("301234567"),
                                                                  {linea(QStringLiteral("S1"), 1, 30, QStringLiteral("E"), 0),
                                                                   linea(codigo, 1, 30, QStringLiteral("E"), 0)});
                               OpcionesGuardarVenta op;
                               op.nuevo = true;
                               return caja_de([&] { QVERIFY(!guardar_documento_venta(doc, op).guardado); });
                           }};
    r["compra proveedor"] = {QStringLiteral("enccompra"), [](const QString& codigo) {
                                 preparar_compras();
                                 DocumentoCompra doc =
                                     compra(QStringLiteral("FC"), QStringLiteral("F-1"), {renglon_compra(QStringLiteral("S1"), 1, 200, "E")});
                                 doc.e.codprov = codigo;
                                 for (RenglonCompra& rc : doc.renglones) rc.codprov = codigo;
                                 OpcionesGuardarCompra op;
                                 op.formulario = nullptr;
                                 return caja_de([&] { QVERIFY(!guardar_compra(doc, op).guardado); });
                             }};
    r["importación proveedor"] = {QStringLiteral("enccompra"), [](const QString& codigo) {
                                      preparar_compras();
                                      DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("I-1"),
                                                                   {renglon_compra(QStringLiteral("A1"), 1, 200, "A")});
                                      doc.e.codprov = codigo;
                                      OpcionesGuardarCompra op;
                                      op.importacion = true;
                                      op.tasa_iva_general_apertura = 16;
                                      return caja_de([&] { QVERIFY(!guardar_compra(doc, op).guardado); });
                                  }};
    r["nota de recepción"] = {QStringLiteral("enccompra"), [](const QString& codigo) {
                                  const DatosCompras d = preparar_compras();
                                  NotaRecepcion n;
                                  n.tipo_doc = QStringLiteral("NR");
                                  n.numero = QString::fromLatin1(kNumeroNuevoNota);
                                  n.codprov = codigo;
                                  n.fecha = kDiaCompra;
                                  RenglonNotaRecepcion l;
                                  l.codart = QStringLiteral("A1");
                                  l.desc_art = QStringLiteral("Artículo A1");
                                  l.tipo_iva = QStringLiteral("A");
                                  l.cantidad = 2;
                                  l.almacen = d.almacen;
                                  n.renglones = {l};
                                  return rechazo_de([&] { guardar_nota(n); });
                              }};
    r["trabajador"] = {QStringLiteral("trabajador"), [](const QString& codigo) {
                           preparar_compras();
                           Trabajador t;
                           t.cedula = QStringLiteral("12345678");
                           t.nombre = QStringLiteral("Rosa");
                           t.apellido = QStringLiteral("Paz");
                           t.tipotrabajador = codigo.isEmpty() ? -1 : codigo.toInt();
                           return rechazo_de([&] { guardar_trabajador(conexion(), t); });
                       }};
    r["centro de costo"] = {QStringLiteral("centro_costo"), [](const QString& codigo) {
                                preparar_compras();
                                return rechazo_de([&] { guardar_centro_costo(conexion(), 0, QStringLiteral("Planta"), codigo.toInt()); });
                            }};
    r["cuenta bancaria"] = {QStringLiteral("cuentas_bancarias"), [](const QString& codigo) {
                                preparar_compras();
                                CuentaBancaria cta;
                                cta.codigo = QStringLiteral("B-1");
                                cta.descripcion = QStringLiteral("Banco Uno");
                                cta.id_banco = codigo.isEmpty() ? QVariant() : QVariant(codigo.toInt());
                                return rechazo_de([&] { guardar_cuenta_bancaria(conexion(), cta); });
                            }};
    r["compra artículo"] = {QStringLiteral("enccompra"), [](const QString& codigo) {
                                preparar_compras();
                                DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-2"),
                                                             {renglon_compra(QStringLiteral("S1"), 1, 200, "E"),
                                                              renglon_compra(codigo.isEmpty() ? QStringLiteral("ZZ8") : codigo, 1, 10, "E")});
                                OpcionesGuardarCompra op;
                                return caja_de([&] { QVERIFY(!guardar_compra(doc, op).guardado); });
                            }};
    r["movimiento de inventario"] = {QStringLiteral("enc_mov_inv"), [](const QString& codigo) {
                                         const DatosCompras d = preparar_compras();
                                         MovimientoManual m;
                                         m.almacen = d.almacen;
                                         m.signo = 1;
                                         m.fecha = kDiaCompra;
                                         m.clasificacion = 2;
                                         m.solicitante = QStringLiteral("P001");
                                         LineaMovimiento l;
                                         l.codigo = codigo;
                                         l.descripcion = QStringLiteral("Artículo");
                                         l.ubicacion = QStringLiteral("Principal");
                                         l.cantidad = 1;
                                         l.costo = 10;
                                         m.lineas = {l};
                                         return rechazo_de([&] { guardar_movimiento_manual(m); });
                                     }};
    r["transferencia"] = {QStringLiteral("enc_mov_inv"), [](const QString& codigo) {
                              const DatosCompras d = preparar_compras();
                              TransferenciaInventario t;
                              t.almacen_salida = d.almacen;
                              t.ubicacion_salida = t.ubicacion_entrada = QStringLiteral("Principal");
                              t.almacen_entrada = codigo.toInt();
                              t.fecha = kDiaCompra;
                              t.trabajador = 1;
                              LineaTransferencia l;
                              l.codigo = QStringLiteral("A1");
                              l.cantidad = 1;
                              l.costo = 10;
                              t.lineas = {l};
                              return rechazo_de([&] { guardar_transferencia(t); });
                          }};
    r["asiento"] = {QStringLiteral("enc_asiento"), [](const QString& codigo) {
                        preparar_compras();
                        conexion().ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('1.1.01', 'CAJA')"));
                        AsientoManual a;
                        a.numero = kAsientoNuevo;
                        a.fecha = kDiaCompra;
                        a.modulo = QStringLiteral("Contabilidad");
                        a.descripcion = QStringLiteral("Prueba");
                        LineaAsientoManual debe, haber;
                        debe.cuenta = QStringLiteral("1.1.01");
                        debe.debe = 10;
                        haber.cuenta = codigo;
                        haber.haber = 10;
                        a.lineas = {debe, haber};
                        return rechazo_de([&] { guardar_asiento_manual(conexion(), a); });
                    }};
    r["movimiento bancario"] = {QStringLiteral("enc_cxc"), [](const QString& codigo) {
                                    preparar_compras();
                                    MovimientoDinero m;
                                    m.encabezado = {{QStringLiteral("banco"), codigo},
                                                    {QStringLiteral("fecha"), kDiaCompra},
                                                    {QStringLiteral("concepto"), QStringLiteral("Depósito")}};
                                    m.lineas = {{{QStringLiteral("monto"), 10.0}}};
                                    return rechazo_de([&] { unidad_de_trabajo(conexion(), [&] { escribir_movimiento_dinero(conexion(), m); }); });
                                }};
    r["comprobante de egreso"] = {QStringLiteral("enc_cxp"), [](const QString& codigo) {
                                      preparar_compras();
                                      Comprobante v;
                                      v.clase = ClaseMovimiento::Egreso;
                                      v.cuenta = QStringLiteral("CAJA_PRINCIPAL");
                                      v.fecha = kDiaCompra;
                                      v.forma = QStringLiteral("EF");
                                      v.numero = QStringLiteral("1");
                                      v.concepto = QStringLiteral("Pago");
                                      v.tipo_benef = 1;
                                      v.clave_benef = codigo;
                                      LineaComprobante l;
                                      l.cuenta_contable = QStringLiteral("5.1.01");
                                      l.monto = 10;
                                      v.lineas = {l};
                                      return rechazo_de([&] { guardar_comprobante(conexion(), v, {}); });
                                  }};
    r["artículo"] = {QStringLiteral("articulos"), [](const QString& codigo) {
                         preparar_compras();
                         DatosArticulo d;
                         d.codigo = QStringLiteral("N1");
                         d.descripcion = QStringLiteral("Nuevo");
                         d.tipoart = QStringLiteral("Inventario");
                         d.tipoiva = QStringLiteral("A");
                         d.gruart = codigo;
                         return rechazo_de([&] { guardar_registro_articulo(d, QStringLiteral("Artículos")); });
                     }};
    r["cliente"] = {QStringLiteral("clientes"), [](const QString& codigo) {
                        preparar_ventas();
                        conexion().ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = ? AND tipo = 'V' AND codigo = '000000000'"),
                                            {kMenuClientes});
                        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, "
                                                           "eliminar) VALUES (?, 'V', '000000000', 0, -1, -1, -1)"),
                                            {kMenuClientes});
                        conexion().ejecutar(QStringLiteral("INSERT INTO profesion (pro_des) VALUES ('Comerciante')"));
                        DatosCliente d;
                        d.tipo = QStringLiteral("J");
                        d.codigo = QStringLiteral("401234567");
                        d.nombre = d.razonsocial = QStringLiteral("Nuevo C.A.");
                        d.direccion = QStringLiteral("Calle 2");
                        d.cod_pro = valor_ventas(QStringLiteral("SELECT MAX(pro_id) FROM profesion"));
                        d.cod_zona = codigo.isEmpty() ? QVariant() : QVariant(codigo.toInt());
                        d.id_trab = QVariant(QMetaType(QMetaType::Int));
                        d.fec_ncto = kHoy;
                        DetallesCliente det;
                        // no key ties the zone to its table: an empty zone and one the table does
                        // not hold are stored as given
                        filas_antes = filas_tabla();
                        return guardar_cliente(d, det, true, QStringLiteral("Clientes"), nullptr) ? QStringLiteral("guardado")
                                                                                                 : QStringLiteral("no guardado");
                    }};
    return r;
}

}  // namespace

class PruebaCodigosRequeridos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void init() { empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada); }
    void cleanup()
    {
        guion().reiniciar();
        empresa_.reset();
    }

    void refusa_antes_de_escribir_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje");
        const auto fila = [](const char* nombre, const char* caso, const char* codigo, const QString& mensaje) {
            QTest::newRow(nombre) << QString::fromUtf8(caso) << QString::fromUtf8(codigo) << mensaje;
        };
        fila("venta sin cliente", "venta cliente", "", QStringLiteral("Debe especificar un cliente"));
        fila("venta cliente desconocido", "venta cliente", "999999999", QStringLiteral("El cliente \"J 999999999\" no existe"));
        fila("venta renglón sin artículo", "venta artículo", "", QStringLiteral("Debe especificar un producto en el renglón 2"));
        fila("venta artículo desconocido", "venta artículo", "ZZ9", QStringLiteral("El producto \"ZZ9\" del renglón 2 no existe"));
        fila("compra sin proveedor", "compra proveedor", "", QStringLiteral("Debe especificar un proveedor"));
        fila("compra proveedor desconocido", "compra proveedor", "P999", QStringLiteral("El proveedor \"P999\" no existe"));
        fila("compra artículo desconocido", "compra artículo", "ZZ9", QStringLiteral("El producto \"ZZ9\" del renglón 2 no existe"));
        fila("importación sin proveedor", "importación proveedor", "", QStringLiteral("Debe especificar un proveedor"));
        fila("importación proveedor desconocido", "importación proveedor", "P999", QStringLiteral("El proveedor \"P999\" no existe"));
        fila("nota de recepción sin proveedor", "nota de recepción", "", QStringLiteral("Debe especificar un proveedor"));
        fila("nota de recepción proveedor desconocido", "nota de recepción", "P999",
             QStringLiteral("El proveedor \"P999\" no existe"));
        fila("trabajador sin tipo", "trabajador", "", QStringLiteral("Debe especificar un tipo de empleado"));
        fila("trabajador tipo desconocido", "trabajador", "99", QStringLiteral("El tipo de empleado \"99\" no existe"));
        fila("centro de costo sin tipo", "centro de costo", "", QStringLiteral("Debe especificar una tipo de centro de costo"));
        fila("centro de costo tipo desconocido", "centro de costo", "99", QStringLiteral("El tipo de centro de costo no existe"));
        fila("cuenta bancaria sin banco", "cuenta bancaria", "", QStringLiteral("guardado"));
        fila("cuenta bancaria banco desconocido", "cuenta bancaria", "99", QStringLiteral("El banco \"99\" no existe"));
        fila("movimiento sin artículo", "movimiento de inventario", "",
             QStringLiteral("Debe colocar productos para poder procesar el movimiento"));
        // (a stock movement's line is written with the article code it carries)
        fila("movimiento artículo desconocido", "movimiento de inventario", "ZZ9", QStringLiteral("guardado"));
        fila("transferencia sin almacén", "transferencia", "", QStringLiteral("Debe seleccionar una almacén de entrada"));
        // (a warehouse that is not there holds no location: its lines, which would count nowhere,
        // are refused)
        fila("transferencia almacén desconocido", "transferencia", "9999",
             QStringLiteral("La ubicación Principal no pertenece al almacén 9999; el artículo A1 no se puede inventariar"));
        fila("asiento sin cuenta", "asiento", "", QStringLiteral("Debe especificar una cuenta contable en el renglón 2"));
        fila("asiento cuenta desconocida", "asiento", "9.9.99",
             QStringLiteral("La cuenta contable \"9.9.99\" del renglón 2 no existe"));
        fila("movimiento bancario sin cuenta", "movimiento bancario", "",
             QStringLiteral("Debe especificar la cuenta bancaria o caja del movimiento"));
        fila("movimiento bancario cuenta desconocida", "movimiento bancario", "ZZZ",
             QStringLiteral("La cuenta bancaria o caja \"ZZZ\" no existe"));
        fila("comprobante sin beneficiario", "comprobante de egreso", "", QStringLiteral("Debe especificar un beneficiario"));
        fila("comprobante beneficiario desconocido", "comprobante de egreso", "P999", QStringLiteral("guardado"));
        fila("artículo sin grupo", "artículo", "", QStringLiteral("Seleccione un grupo de artículos para continuar"));
        fila("artículo grupo desconocido", "artículo", "ZZ", QStringLiteral("El grupo de artículos \"ZZ\" no existe"));
        fila("cliente sin zona", "cliente", "", QStringLiteral("guardado"));
        fila("cliente zona desconocida", "cliente", "9999", QStringLiteral("guardado"));
    }
    void refusa_antes_de_escribir()
    {
        QFETCH(QString, caso);
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        const std::map<QString, Caso> todos = casos();
        const Caso& k = todos.at(caso);
        tabla_caso = k.tabla;
        filas_antes = -1;
        const QString texto = k.guardar(codigo);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(texto, mensaje);
        // nothing of a refused save is left (a saved record is its one row)
        QCOMPARE(filas_tabla(), filas_antes + (mensaje == QLatin1String("guardado") ? 1 : 0));
        guion().verificar();
    }

    // A grid of more accounts than one statement binds: the first empty or unknown row is
    // refused in row order, and a code written with other case or trailing spaces is found or
    // not as the database itself compares it (one look-up at a time says which).
    void revisa_renglones_de_un_plan_grande_data()
    {
        QTest::addColumn<QStringList>("cambios");  // "row=code", rows counted from 1
        QTest::newRow("todas conocidas y repetidas") << QStringList{QStringLiteral("460=C0001"), QStringLiteral("461=C0450")};
        QTest::newRow("desconocida en el último bloque") << QStringList{QStringLiteral("430=ZZ9"), QStringLiteral("440=")};
        QTest::newRow("vacía antes que la desconocida") << QStringList{QStringLiteral("5="), QStringLiteral("300=ZZ9")};
        QTest::newRow("desconocida antes que la vacía") << QStringList{QStringLiteral("3=ZZ9"), QStringLiteral("10=")};
        QTest::newRow("otra caja y espacios") << QStringList{QStringLiteral("250=c0007"), QStringLiteral("251=C0008  ")};
        QTest::newRow("más larga que la columna") << QStringList{QStringLiteral("260=C0009") + QString(80, u' '), QStringLiteral("261=") + QString(90, u'C')};
    }
    void revisa_renglones_de_un_plan_grande()
    {
        QFETCH(QStringList, cambios);
        QStringList codigos;
        unidad_de_trabajo(conexion(), [&] {
            for (int i = 1; i <= 450; ++i) {
                codigos << QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0'));
                conexion().ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES (?, 'Cuenta')"), {codigos.back()});
            }
        });
        codigos << codigos.mid(0, 20);
        for (const QString& c : cambios) {
            const qsizetype igual = c.indexOf(u'=');
            codigos[c.left(igual).toInt() - 1] = c.mid(igual + 1);
        }
        // the refusal as one look-up per row, the database comparing each code
        QString esperado;
        for (qsizetype i = 0; i < codigos.size() && esperado.isEmpty(); ++i) {
            const QString renglon = QString::number(i + 1);
            if (codigos[i].trimmed().isEmpty())
                esperado = QStringLiteral("Debe especificar una cuenta contable en el renglón ") + renglon;
            else if (!codigo_existe(conexion(), QStringLiteral("plan_cuentas"), {QStringLiteral("codigo")}, {codigos[i]}))
                esperado = QStringLiteral("La cuenta contable \"") + codigos[i].trimmed() + QStringLiteral("\" del renglón ") + renglon +
                           QStringLiteral(" no existe");
        }
        if (QTest::currentDataTag() == QLatin1String("todas conocidas y repetidas"))
            QCOMPARE(esperado, QString());
        else if (QTest::currentDataTag() != QLatin1String("otra caja y espacios") &&
                 QTest::currentDataTag() != QLatin1String("más larga que la columna"))
            QVERIFY(!esperado.isEmpty());
        const CodigoRechazado r = revisar_codigos_renglones(conexion(), QStringLiteral("cuenta contable"), true,
                                                            QStringLiteral("plan_cuentas"), QStringLiteral("codigo"), codigos,
                                                            QStringLiteral("FpAsientos"));
        QCOMPARE(r.mensaje, esperado);
        QCOMPARE(r.campo, esperado.isEmpty() ? QString() : QStringLiteral("FpAsientos"));
    }
};

MORVEL_TEST_DB(PruebaCodigosRequeridos)
#include "prueba_codigos_requeridos.moc"
