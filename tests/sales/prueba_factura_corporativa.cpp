// Invoicing an order inside another company of the group, on two companies made by the program
// on one MariaDB server: the invoice at the target's prices with a copied client, totals, both
// stock exits at each company's moving average, the order's mark and the link row; a failed
// stock posting in the target leaving nothing anywhere; refusals before writing; the link shown
// and undone by annulling when another company shares the numbers; the invoice printed on the
// target's layout; the form's wiring; and the refusal on SQLite.
#include "app/consulta_impresion.h"
#include "core/db/empresas.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/traspaso.h"
#include "sales/documento_venta.h"
#include "core/numeros.h"
#include "group/empresas_grupo.h"
#include "group/pedidos_corporativos.h"
#include "inventory/movimientos.h"
#include "logistics/logistica.h"
#include "printing/formato_usuario.h"
#include "sales/factura_corporativa.h"
#include "sales/frm_cerrar_doc_me.h"
#include "sales/frm_factura_corporativo.h"
#include "sales/frm_ventas.h"
#include "sales/registro_ventas.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/sales/datos_ventas.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/morvel_test.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableWidget>

#include <tuple>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// Reopens the one connection on another database of the test server (a user logged into it).
void entrar_en(const QString& base)
{
    ParametrosMysql p = servidor_prueba();
    p.base_datos = base;
    conexion().cerrar();
    conexion().abrir_mysql(p);
}

// The station's login.txt naming the test server, as the group-invoicing form reads it.
void escribir_login_prueba()
{
    QVERIFY(guardar_login_txt({servidor_prueba().servidor, QStringLiteral("root"), QString()}));
}

DatosFacturaCorporativa datos(const QString& destino, int pedido)
{
    DatosFacturaCorporativa d;
    d.empresa_destino = destino;
    d.pedido_tipo = QStringLiteral("PS");
    d.pedido_numero = pedido;
    d.tipo_doc = QStringLiteral("FV");
    d.automatica = true;
    d.numero_texto = QStringLiteral("(Nuevo)");
    d.fecha = kHoy;
    d.vence = kHoy.addDays(30);
    d.direnvio = QStringLiteral("Galpón 3");
    return d;
}

// Everything the registration may write, in both companies and the group's table.
QStringList huella(const QString& origen, const QString& destino)
{
    QStringList r;
    for (const QString& b : {origen, destino}) {
        const QString e = tabla_empresa(b, QStringLiteral("encventa"));
        r << filas_ventas(QStringLiteral("SELECT tipo_doc, numero, status, tipo_doca, numeroa FROM %1 ORDER BY tipo_doc, numero").arg(e));
        r << filas_ventas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla_empresa(b, QStringLiteral("renventa"))));
        r << filas_ventas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla_empresa(b, QStringLiteral("det_mov_inv"))));
        r << filas_ventas(QStringLiteral("SELECT tipo, codigo, codcli FROM %1 ORDER BY tipo, codigo").arg(tabla_empresa(b, QStringLiteral("clientes"))));
        r << filas_ventas(QStringLiteral("SELECT td_nro_control FROM %1 WHERE td_tipo = 'FV'")
                              .arg(tabla_empresa(b, QStringLiteral("tipo_doc"))));
    }
    r << filas_ventas(QStringLiteral("SELECT COUNT(*) FROM corporativo.pedidos_facturas WHERE emp_ped = ?"), {origen});
    return r;
}

}  // namespace

class PruebaFacturaCorporativa : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> destino_;
    std::unique_ptr<EmpresaPrueba> origen_;
    DatosVentas d_;
    QString destino;
    QString origen;
    int pedido = 0;

private slots:
    void init()
    {
        destino_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        if (destino_->backend() == Backend::MySQL) {
            // the target: its own prices and VAT letters, one more entry of A1 (average 75), stock
            // kept, and another client numbering
            d_ = preparar_ventas();
            Conexion& c = conexion();
            c.ejecutar("UPDATE articulos SET precio = 120 WHERE codigo = 'A1'");
            c.ejecutar("UPDATE articulos SET tipoiva = 'A' WHERE codigo = 'B1'");
            entrada_ventas(d_.almacen, "A1", 10, 90);
            c.ejecutar("UPDATE empresa SET val_inv = -1");
            c.ejecutar("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FV'");
            c.ejecutar("UPDATE iva SET valor = 15 WHERE tipoiva = 'A'");  // the rates come from the current company
            c.ejecutar("DELETE FROM clientes");
            c.ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, codcli) VALUES ('V', '555', 'Otro', '000123')");
            destino = destino_->nombre().toUpper();
        }
        origen_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_ventas();
        origen = origen_->nombre();
        if (conexion().es_mysql())
            escribir_login_prueba();
        pedido = guardar_venta_prueba("PS", {linea("A1", 4, 100, "A", 16, d_.almacen), linea("B1", 3, 50, "B", 8, d_.almacen2)});
    }
    void cleanup()
    {
        guion().verificar();
        empresa_destino().clear();
        if (conexion().es_mysql())
            conexion().intentar("DELETE FROM corporativo.pedidos_facturas WHERE emp_ped = ? OR emp_fac = ?", {origen, destino});
        origen_.reset();
        destino_.reset();
    }

    void refusada_en_sqlite()
    {
        if (!conexion().es_sqlite())
            QSKIP("SQLite only");
        const QStringList antes = filas_ventas("SELECT tipo_doc, numero, status FROM encventa");
        const ResultadoConversion r = generar_factura_corporativa(datos(QStringLiteral("PVNOTRA"), pedido));
        QVERIFY(!r.hecha);
        QVERIFY(r.mensaje.contains(QStringLiteral("MariaDB")));
        QCOMPARE(filas_ventas("SELECT tipo_doc, numero, status FROM encventa"), antes);
        QVERIFY(empresas_grupo().isEmpty());
    }

    void factura_en_la_otra_empresa()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        QVERIFY(empresas_grupo().contains(destino));
        QVERIFY(!empresas_grupo().contains(origen.toUpper()));
        const ResultadoConversion r = generar_factura_corporativa(datos(destino, pedido));
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(r.numero, QStringLiteral("1"));
        QVERIFY2(r.avisos.isEmpty(), qPrintable(r.avisos.join(" | ")));
        const QString enc = tabla_empresa(destino, "encventa");
        // the target's prices and letters at this company's rates: A1 4 x 120 at 16 %, B1 3 x 50 now A, 16 %
        QCOMPARE(filas_ventas(QStringLiteral("SELECT codart, cantidad, precio, tipo_iva, porc_iva, id_cod_alm IS NOT NULL, "
                                             "id_ubicacion IS NOT NULL FROM %1 WHERE tipo_doc = 'FV' AND numero = 1 ORDER BY codart")
                                  .arg(tabla_empresa(destino, "renventa"))),
                 (QStringList{"A1|4|120|A|16|1|1", "B1|3|50|A|16|1|1"}));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT tipo, codcli, subtotal, tiva, total, tipo_doca, numeroa, td_pre, nro_pre, "
                                             "numcontrol, direnvio, status FROM %1 WHERE tipo_doc = 'FV' AND numero = 1")
                                  .arg(enc)),
                 QStringList{"J|301234567|630|100.8|730.8|PS|" + QString::number(pedido) + "|PS|" + QString::number(pedido) +
                             "|1|Galpón 3|PENDIENTE"});
        // written from another company: no time or user of its own
        QCOMPARE(filas_ventas(QStringLiteral("SELECT hr IS NULL, usuario FROM %1 WHERE tipo_doc = 'FV' AND numero = 1").arg(enc)),
                 QStringList{"1|"});
        // the client copied with the target's next code
        QCOMPARE(filas_ventas(QStringLiteral("SELECT tipo, codigo, razonsocial, codcli FROM %1 ORDER BY codcli")
                                  .arg(tabla_empresa(destino, "clientes"))),
                 (QStringList{"V|555|Otro|000123", "J|301234567|ACME C.A.|124"}));
        // the order points at the invoice
        QCOMPARE(filas_ventas("SELECT status, tipo_doca, numeroa FROM encventa WHERE tipo_doc = 'PS' AND numero = ?", {pedido}),
                 QStringList{"PROCESADO|FV|1"});
        QCOMPARE(filas_ventas("SELECT td_ped, nro_ped, td_fac, nro_fac, emp_ped, emp_fac, fecha, usuario FROM corporativo.pedidos_facturas "
                              "WHERE emp_ped = ?",
                              {origen}),
                 QStringList{"PS|" + QString::number(pedido) + "|FV|1|" + origen + "|" + destino + "|2025-03-10|CONTABLE"});
        // both exits, each at its company's moving average: target (10 x 60 + 10 x 90) / 20, here 60
        QCOMPARE(filas_ventas(QStringLiteral("SELECT d.mid_cod_art, d.mid_cantidad, d.mid_precio_prom FROM %1 d INNER JOIN %2 e "
                                             "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                             "WHERE e.mi_tipo_doc = 'FV' AND e.mi_nro_fv = '1' ORDER BY d.mid_cod_art")
                                  .arg(tabla_empresa(destino, "det_mov_inv"), tabla_empresa(destino, "enc_mov_inv"))),
                 (QStringList{"A1|4|75", "B1|3|30"}));
        QCOMPARE(filas_ventas("SELECT d.mid_cod_art, d.mid_cantidad, d.mid_precio_prom FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                              "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_tipo_doc = 'PS' AND e.mi_nro_fv = ? "
                              "ORDER BY d.mid_cod_art",
                              {QString::number(pedido)}),
                 (QStringList{"A1|4|60", "B1|3|30"}));
        // the next registration of the same client copies nothing and takes the next number
        conexion().ejecutar("UPDATE encventa SET status = 'APROBADO' WHERE tipo_doc = 'PS' AND numero = ?", {pedido});
        const int otro = guardar_venta_prueba("PS", {linea("S1", 1, 30, "E", 0)});
        const ResultadoConversion r2 = generar_factura_corporativa(datos(destino, otro));
        QVERIFY2(r2.hecha, qPrintable(r2.mensaje));
        QCOMPARE(r2.numero, QStringLiteral("2"));
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla_empresa(destino, "clientes"))), 2);
    }

    void tasas_y_combos_de_la_empresa_actual()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        // the target keeps B1 under its letter B at its own rates (A 15, B 12) and takes the main
        // product of a combo out of stock; this company's rates are A 16, B 8 and its combos move
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE %1 SET tipoiva = 'B' WHERE codigo = 'B1'").arg(tabla_empresa(destino, "articulos")));
        c.ejecutar(QStringLiteral("UPDATE %1 SET valor = 12 WHERE tipoiva = 'B'").arg(tabla_empresa(destino, "iva")));
        c.ejecutar(QStringLiteral("UPDATE %1 SET combos = -1").arg(tabla_empresa(destino, "empresa")));
        c.ejecutar(QStringLiteral("INSERT INTO %1 (cod_art, cod_det, cantidad) VALUES ('A1', 'S1', 1)")
                       .arg(tabla_empresa(destino, "sub_articulos")));
        c.ejecutar("UPDATE empresa SET combos = 0");
        const ResultadoConversion r = generar_factura_corporativa(datos(destino, pedido));
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        // 4 x 120 at 16 % and 3 x 50 at the reduced 8 %, both of this company
        QCOMPARE(filas_ventas(QStringLiteral("SELECT subtotal, tiva, total, piva_red, tiva_red, biva_red FROM %1 "
                                             "WHERE tipo_doc = 'FV' AND numero = 1")
                                  .arg(tabla_empresa(destino, "encventa"))),
                 QStringList{"630|88.8|718.8|8|12|150"});
        // the kit line keeps its quantity: this company's combos setting is off
        QCOMPARE(filas_ventas(QStringLiteral("SELECT d.mid_cod_art, d.mid_cantidad FROM %1 d INNER JOIN %2 e "
                                             "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                             "WHERE e.mi_tipo_doc = 'FV' AND e.mi_nro_fv = '1' ORDER BY d.mid_cod_art")
                                  .arg(tabla_empresa(destino, "det_mov_inv"), tabla_empresa(destino, "enc_mov_inv"))),
                 (QStringList{"A1|4", "B1|3"}));
    }

    // The invoice keeps the discount its header writer copied from the order (the totals are the
    // lines' own, no general discount applied); its stock moves in the target numbered within each
    // warehouse, with the comment ending in a blank, and a kit sold as a service moves no
    // components there.
    void descuento_numeracion_por_almacen_y_kits()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        Conexion& c = conexion();
        const QString enc_mov = tabla_empresa(destino, "enc_mov_inv");
        c.ejecutar(QStringLiteral("INSERT INTO %1 (cod_art, cod_det, cantidad) VALUES ('S1', 'B1', 1)")
                       .arg(tabla_empresa(destino, "sub_articulos")));
        // a high number in the first warehouse: the second one keeps its own numbering
        c.ejecutar(QStringLiteral("INSERT INTO %1 (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (50, ?, 1, ?, 0)")
                       .arg(enc_mov),
                   {d_.almacen, kHoy});
        QHash<int, int> antes;
        for (const QString& f : filas_ventas(QStringLiteral("SELECT mi_cod_alm, MAX(mi_id) FROM %1 GROUP BY mi_cod_alm").arg(enc_mov)))
            antes.insert(f.section('|', 0, 0).toInt(), f.section('|', 1, 1).toInt());
        QCOMPARE(antes.value(d_.almacen), 50);
        QVERIFY(antes.value(d_.almacen2) < 49);
        const int con_kit = guardar_venta_prueba("PS", {linea("A1", 4, 100, "A", 16, d_.almacen), linea("B1", 3, 50, "B", 8, d_.almacen2),
                                                        linea("S1", 1, 30, "E", 0)});
        c.ejecutar("UPDATE encventa SET porc_dcto = 10, descuento = 66 WHERE tipo_doc = 'PS' AND numero = ?", {con_kit});
        const ResultadoConversion r = generar_factura_corporativa(datos(destino, con_kit));
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT subtotal, texcenta, tiva, total, descuento FROM %1 WHERE tipo_doc = 'FV' AND numero = 1")
                                  .arg(tabla_empresa(destino, "encventa"))),
                 QStringList{"630|30|100.8|760.8|66"});
        const QStringList cabeceras =
            filas_ventas(QStringLiteral("SELECT mi_cod_alm, mi_id, mi_comentario FROM %1 WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 1 "
                                        "ORDER BY mi_cod_alm")
                             .arg(enc_mov));
        QStringList esperadas;
        for (int alm : {d_.almacen, d_.almacen2})
            esperadas << QStringLiteral("%1|%2|Proceso Registrado desde ventas ").arg(alm).arg(antes.value(alm) + 1);
        esperadas.sort();
        QStringList vistas = cabeceras;
        vistas.sort();
        QCOMPARE(vistas, esperadas);
        QCOMPARE(filas_ventas(QStringLiteral("SELECT d.mid_cod_art, d.mid_cantidad FROM %1 d INNER JOIN %2 e "
                                             "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                             "WHERE e.mi_tipo_doc = 'FV' AND e.mi_nro_fv = 1 ORDER BY d.mid_cod_art")
                                  .arg(tabla_empresa(destino, "det_mov_inv"), enc_mov)),
                 (QStringList{"A1|4", "B1|3"}));
    }

    void series_por_clase_de_cierre_data()
    {
        QTest::addColumn<short>("clase");
        QTest::addColumn<QStringList>("series");
        QTest::newRow("fiscales") << short(0) << QStringList{"E1", "F1"};
        QTest::newRow("no fiscales de inventario") << short(1) << QStringList{"E1", "N1"};
        QTest::newRow("fiscales sin notas de entrega") << short(2) << QStringList{"F1"};
    }
    void series_por_clase_de_cierre()
    {
        QFETCH(short, clase);
        QFETCH(QStringList, series);
        Conexion& c = conexion();
        c.ejecutar("DELETE FROM td_vend");
        c.ejecutar("DELETE FROM tipo_doc WHERE td_tipo IN ('F1', 'N1', 'N2', 'E1', 'C1')");
        for (const auto& [td, venta, fiscal, inventario, ne, campus] :
             {std::tuple{"F1", -1, -1, 0, 0, 5}, std::tuple{"N1", -1, 0, -1, 0, 0}, std::tuple{"N2", -1, 0, 0, 0, 0},
              std::tuple{"E1", -1, 0, -1, -1, 0}, std::tuple{"C1", 0, 0, -1, -1, 0}})
            c.ejecutar("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_ne, td_nc, td_nd, td_pago, campus) "
                       "VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, ?)",
                       {QString::fromLatin1(td), QString::fromLatin1(td), venta, fiscal, inventario, ne, campus});
        c.ejecutar("UPDATE tipo_doc SET td_fiscal = 0, td_ne = 0 WHERE td_tipo NOT IN ('F1', 'N1', 'N2', 'E1', 'C1')");
        c.ejecutar("UPDATE tipo_doc SET td_inventario = 0 WHERE td_tipo NOT IN ('F1', 'N1', 'N2', 'E1', 'C1')");
        Traspaso& t = traspaso();
        t.documento_tipo = "PS";
        t.documento_numero = QString::number(pedido);
        t.documento_proveedor = "J 301234567";
        t.cierre_documento_tipo = clase;
        contexto_menu().modo_consulta = -1;
        const auto vistas = [] {
            FrmCerrarDocME f;
            QStringList v;
            for (int i = 0; i < f.cmbtipodoc->count(); ++i)
                v << f.cmbtipodoc->itemText(i);
            v.sort();
            return v;
        };
        QCOMPARE(vistas(), series);
        // the current company's series of a user with a branch: those of the branch (F1's)
        sesion().usuario_sede = 5;
        const QStringList de_la_sede = vistas();
        sesion().usuario_sede = 0;
        QCOMPARE(de_la_sede, series.contains("F1") ? QStringList{"F1"} : QStringList{});
    }

    void vista_sin_tabla_de_enlaces_avisa()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        Conexion& c = conexion();
        c.ejecutar("RENAME TABLE corporativo.pedidos_facturas TO corporativo.pedidos_facturas_aparte");
        Traspaso& t = traspaso();
        t.documento_tipo = "PS";
        t.documento_numero = QString::number(pedido);
        guion().esperar_mensaje("pedidos_facturas");
        {
            FrmFacturaCorporativo f;
            QVERIFY(f.txtEmpresa->text().isEmpty());
        }
        c.ejecutar("RENAME TABLE corporativo.pedidos_facturas_aparte TO corporativo.pedidos_facturas");
        guion().verificar();
        // the sales form's question answers without a box
        QCOMPARE(consultar_pedido_facturado_corporativo("PS", pedido), QString());
    }

    // The client's credit days cannot be read: the load says so, counts the order's own days and
    // still lists the series.
    void dias_de_credito_ilegibles()
    {
        Traspaso& t = traspaso();
        t.documento_tipo = "PS";
        t.documento_numero = QString::number(pedido);
        t.documento_proveedor = "J 301234567";
        t.fecha_reporte = kHoy;
        t.fecha_reporte_hasta = kHoy.addDays(5);
        contexto_menu().modo_consulta = -1;
        conexion().ejecutar(conexion().es_mysql() ? QStringLiteral("RENAME TABLE clientes TO clientes_x")
                                                  : QStringLiteral("ALTER TABLE clientes RENAME TO clientes_x"));
        guion().esperar_mensaje();
        FrmCerrarDocME f;
        guion().verificar();
        QCOMPARE(f.DTPVence->date(), f.DTPFecha->date().addDays(5));
        QVERIFY(f.cmbtipodoc->count() > 0);
        conexion().ejecutar(conexion().es_mysql() ? QStringLiteral("RENAME TABLE clientes_x TO clientes")
                                                  : QStringLiteral("ALTER TABLE clientes_x RENAME TO clientes"));
    }

    void fallo_en_el_inventario_destino_no_deja_nada()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        // the target's warehouse of A1 loses its sale location: its stock posting is refused
        conexion().ejecutar(QStringLiteral("UPDATE %1 SET venta = 0").arg(tabla_empresa(destino, "ubicacion")));
        const QStringList antes = huella(origen, destino);
        const ResultadoConversion r = generar_factura_corporativa(datos(destino, pedido));
        QVERIFY(!r.hecha);
        QVERIFY2(r.mensaje.contains(QStringLiteral("no tiene una ubicación para")), qPrintable(r.mensaje));
        QCOMPARE(huella(origen, destino), antes);
    }

    void rechazos_antes_de_escribir_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("rechazo");  // the registration's own text, else the failure's description
        QTest::newRow("misma empresa") << 0 << "Seleccione otra empresa del grupo para generar la factura" << true;
        QTest::newRow("numero existente") << 1 << "Ya existe el documento FV 7" << true;
        // the target has no price for an article it lacks
        QTest::newRow("articulo ausente") << 2 << texto_uso_no_valido_null() << false;
        QTest::newRow("sin numeros de control") << 3 << "Ya no existen números de controles para esta serie" << true;
    }
    void rechazos_antes_de_escribir()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        QFETCH(int, caso);
        QFETCH(QString, mensaje);
        QFETCH(bool, rechazo);
        DatosFacturaCorporativa d = datos(destino, pedido);
        Conexion& c = conexion();
        switch (caso) {
        case 0: d.empresa_destino = origen; break;
        case 1:
            c.ejecutar(QStringLiteral("INSERT INTO %1 (tipo_doc, numero, tipo, codcli, fecha_emision) VALUES ('FV', 7, 'V', '555', ?)")
                           .arg(tabla_empresa(destino, "encventa")),
                       {kHoy});
            d.automatica = false;
            d.numero_texto = "7";
            d.nro_control_texto = "7";
            break;
        case 2: c.ejecutar(QStringLiteral("DELETE FROM %1 WHERE codigo = 'B1'").arg(tabla_empresa(destino, "articulos"))); break;
        case 3:
            c.ejecutar(QStringLiteral("INSERT INTO %1 (td_serie, td_nro, td_numero) VALUES ('FV', 1, 99)")
                           .arg(tabla_empresa(destino, "tipo_doc_nro")));
            break;
        }
        const QStringList antes = huella(origen, destino);
        const ResultadoConversion r = generar_factura_corporativa(d);
        QVERIFY(!r.hecha);
        QVERIFY2(r.mensaje.startsWith(mensaje), qPrintable(r.mensaje));
        QCOMPARE(r.rechazo, rechazo);
        QCOMPARE(huella(origen, destino), antes);
        // an automatic series hands back the number it gave, for the form's number box
        QCOMPARE(r.numero, caso >= 2 ? QStringLiteral("1") : QString());
    }

    // A typed number and control number are read as whole numbers (decimals rounded); a text
    // that writes no number ends the registration with the type error, nothing written anywhere.
    void numero_y_control_tecleados_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("guardado");  // numero|numcontrol in the target, empty: the type error
        QTest::newRow("control con guion") << "7" << "A-12" << "";
        QTest::newRow("número con letra") << "7x" << "12" << "";
        QTest::newRow("decimales") << "7,4" << "12,5" << "7|12";
    }
    void numero_y_control_tecleados()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        QFETCH(QString, numero);
        QFETCH(QString, control);
        QFETCH(QString, guardado);
        DatosFacturaCorporativa d = datos(destino, pedido);
        d.automatica = false;
        d.numero_texto = numero;
        d.nro_control_texto = control;
        const QStringList antes = huella(origen, destino);
        const ResultadoConversion r = generar_factura_corporativa(d);
        if (guardado.isEmpty()) {
            QVERIFY(!r.hecha);
            QVERIFY(!r.rechazo);
            QCOMPARE(r.mensaje, texto_tipos_no_coinciden());
            QCOMPARE(huella(origen, destino), antes);
        } else {
            QVERIFY2(r.hecha, qPrintable(r.mensaje));
            QCOMPARE(filas_ventas(QStringLiteral("SELECT numero, numcontrol FROM %1 WHERE tipo_doc = 'FV'").arg(tabla_empresa(destino, "encventa"))),
                     QStringList{guardado});
            QCOMPARE(filas_ventas("SELECT numeroa FROM encventa WHERE tipo_doc = 'PS' AND numero = ?", {pedido}), QStringList{"7"});
        }
    }

    // The form's list of companies: the server of login.txt's last line, without the current
    // company; no login.txt says so and lists nothing.
    void empresas_del_login()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        QStringList lista;
        QVERIFY(guardar_login_txt({QStringLiteral("servidor-que-no-se-usa"), QStringLiteral("nadie"), QStringLiteral("x")}));
        QFile f(ruta_login_txt());
        QVERIFY(f.open(QIODevice::Append));
        f.write((servidor_prueba().servidor + QStringLiteral(";root;\r\n")).toLocal8Bit());
        f.close();
        empresas_grupo_login(lista);
        QVERIFY(lista.contains(destino));
        QVERIFY(!lista.contains(origen.toUpper()));
        QVERIFY(QFile::remove(ruta_login_txt()));
        lista.clear();
        guion().esperar_mensaje(QStringLiteral("No se ha encontrado el archivo ") + ruta_login_txt());
        empresas_grupo_login(lista);
        guion().verificar();
        QVERIFY(lista.isEmpty());
    }

    // The invoice's status, approval and printed number follow the series as the current company
    // has it; its control number the target's series.
    void estado_y_mascara_de_la_empresa_actual()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        Conexion& c = conexion();
        c.ejecutar("UPDATE tipo_doc SET td_nc = -1, td_op = 0, mask_factura = '0000' WHERE td_tipo = 'FV'");
        c.ejecutar(QStringLiteral("UPDATE %1 SET td_nc = 0, td_nd = 0, td_op = -1, mask_factura = '' WHERE td_tipo = 'FV'")
                       .arg(tabla_empresa(destino, "tipo_doc")));
        ResultadoConversion r = generar_factura_corporativa(datos(destino, pedido));
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT status, num_fact, fecha_aprobado IS NULL FROM %1 WHERE tipo_doc = 'FV' AND numero = 1")
                                  .arg(tabla_empresa(destino, "encventa"))),
                 QStringList{"CANCELADO|0001|1"});
        QCOMPARE(filas_ventas(QStringLiteral("SELECT td_nro_control FROM %1 WHERE td_tipo = 'FV'").arg(tabla_empresa(destino, "tipo_doc"))),
                 QStringList{"1"});
        // a production-order series here: approved on its issue date
        c.ejecutar("UPDATE tipo_doc SET td_nc = 0, td_op = -1 WHERE td_tipo = 'FV'");
        c.ejecutar(QStringLiteral("UPDATE %1 SET td_op = 0 WHERE td_tipo = 'FV'").arg(tabla_empresa(destino, "tipo_doc")));
        const int otro = guardar_venta_prueba("PS", {linea("S1", 1, 30, "E", 0)});
        r = generar_factura_corporativa(datos(destino, otro));
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT status, fecha_aprobado FROM %1 WHERE tipo_doc = 'FV' AND numero = 2")
                                  .arg(tabla_empresa(destino, "encventa"))),
                 QStringList{"APROBADO|2025-03-10"});
    }

    // The header writer of the target: a type and number already there are only rewritten (no
    // user, no numbering, no client copied); a type the target lacks fails, leaving nothing. The
    // registration hands the order's patient and fiscal dates over as the order holds them.
    void encabezado_existente_y_datos_del_pedido()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        Conexion& c = conexion();
        const QString enc = tabla_empresa(destino, "encventa");
        c.ejecutar(QStringLiteral("INSERT INTO %1 (tipo_doc, numero, tipo, codcli, fecha_emision, total, usuario, status) "
                                  "VALUES ('FV', 9, 'V', '555', ?, 10, 'ANA', 'PENDIENTE')")
                       .arg(enc),
                   {kHoy});
        const QStringList antes = filas_ventas(QStringLiteral("SELECT td_nro_control FROM %1 WHERE td_tipo = 'FV'")
                                                   .arg(tabla_empresa(destino, "tipo_doc")));
        const QString clientes = QStringLiteral("SELECT tipo, codigo, codcli FROM %1 ORDER BY codcli").arg(tabla_empresa(destino, "clientes"));
        const QStringList clientes_antes = filas_ventas(clientes);
        EncabezadoVenta e;
        e.tipo_doc = "FV";
        e.numero = 9;
        e.tipo = "V";
        e.codcli = "555";
        e.numcontrol = 44;
        e.fecha_emision = kHoy;
        e.total = 75;
        e.paciente = QStringLiteral(" ");
        traspaso().auditoria_accion.clear();
        guardar_encabezado_venta_corporativo(destino, e);
        QCOMPARE(traspaso().auditoria_accion, QStringLiteral("Modificó"));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT codcli, total, numcontrol, usuario, status, tipo_pac IS NULL, cod_pac IS NULL "
                                             "FROM %1 WHERE tipo_doc = 'FV'")
                                  .arg(enc)),
                 QStringList{"555|75|44|ANA|PENDIENTE|1|1"});
        QCOMPARE(filas_ventas(QStringLiteral("SELECT td_nro_control FROM %1 WHERE td_tipo = 'FV'").arg(tabla_empresa(destino, "tipo_doc"))),
                 antes);
        const auto falla = [&](const EncabezadoVenta& otro) {
            EncabezadoVenta v = otro;
            try {
                unidad_de_trabajo(c, [&] { guardar_encabezado_venta_corporativo(destino, v); });
            } catch (const ErrorBD&) {
                return true;
            }
            return false;
        };
        // a rewrite for this company's client, whom the target lacks, copies no client: the
        // target refuses the client, and the header stays as it was
        EncabezadoVenta ajeno = e;
        ajeno.tipo = "J";
        ajeno.codcli = "301234567";
        QVERIFY(falla(ajeno));
        QCOMPARE(filas_ventas(clientes), clientes_antes);
        QCOMPARE(filas_ventas(QStringLiteral("SELECT tipo, codcli FROM %1 WHERE tipo_doc = 'FV'").arg(enc)), QStringList{"V|555"});
        // as a new number it is inserted, the client copied first with the target's next code
        ajeno.numero = 10;
        unidad_de_trabajo(c, [&] { guardar_encabezado_venta_corporativo(destino, ajeno); });
        QCOMPARE(traspaso().auditoria_accion, QStringLiteral("Registró"));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT numero, tipo, codcli FROM %1 WHERE tipo_doc = 'FV' ORDER BY numero").arg(enc)),
                 (QStringList{"9|V|555", "10|J|301234567"}));
        QCOMPARE(filas_ventas(clientes), (QStringList{"V|555|000123", "J|301234567|124"}));
        // a type the target has no row of
        e.tipo_doc = "ZZ";
        QVERIFY(falla(e));
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE tipo_doc = 'ZZ'").arg(enc)), 0);
        // an order without patient or fiscal dates: a blank kind and an empty code, no IVA or
        // ISLR date, declared on the issue date
        c.ejecutar("UPDATE encventa SET tipo_pac = NULL, cod_pac = NULL, fecha_iva = NULL, fecha_islr = NULL "
                   "WHERE tipo_doc = 'PS' AND numero = ?",
                   {pedido});
        const ResultadoConversion r = generar_factura_corporativa(datos(destino, pedido));
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT CONCAT('[', tipo_pac, ']'), CONCAT('[', cod_pac, ']'), fecha_iva IS NULL, "
                                             "fecha_islr IS NULL, fecha_dec_iva FROM %1 WHERE tipo_doc = 'FV' AND numero = ?")
                                  .arg(enc),
                              {r.numero}),
                 QStringList{"[ ]|[]|1|1|2025-03-10"});
        // a client the target holds is not copied again
        QCOMPARE(filas_ventas(clientes), (QStringList{"V|555|000123", "J|301234567|124"}));
    }

    // The target's stock switch that cannot be read warns and counts as off: the invoice is
    // kept, without stock postings in either company.
    void opcion_de_inventario_ilegible()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("ALTER TABLE %1 MODIFY val_inv varchar(50) NULL").arg(tabla_empresa(destino, "empresa")));
        c.ejecutar(QStringLiteral("UPDATE %1 SET val_inv = NULL").arg(tabla_empresa(destino, "empresa")));
        const ResultadoConversion r = generar_factura_corporativa(datos(destino, pedido));
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(r.avisos, QStringList{texto_uso_no_valido_null() + QLatin1Char(' ')});
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE tipo_doc = 'FV'").arg(tabla_empresa(destino, "renventa"))), 2);
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE mi_tipo_doc = 'FV'").arg(tabla_empresa(destino, "enc_mov_inv"))), 0);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'PS'"), 0);
    }

    // The stock movement written in the target: its driver texts NULL and no logistics row (the
    // current company's own exit keeps both), and the article's stock counted over every
    // movement of the target, one of a warehouse it no longer lists included.
    void movimiento_en_el_destino()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO %1 (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_comentario) "
                                  "VALUES (1, 999, 1, '2025-01-02', -1, 'suelto')")
                       .arg(tabla_empresa(destino, "enc_mov_inv")));
        c.ejecutar(QStringLiteral("INSERT INTO %1 (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                  "mid_id_ubicacion) SELECT 1, 999, 1, 'A1', 'A1', 5, MIN(id_ubicacion) FROM %2")
                       .arg(tabla_empresa(destino, "det_mov_inv"), tabla_empresa(destino, "ubicacion")));
        instalar_registro_logistica();
        empresa().empresa_logistica = 1;
        const ResultadoConversion r = generar_factura_corporativa(datos(destino, pedido));
        empresa().empresa_logistica = 0;
        fijar_registro_logistica({});
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        // 10 + 10 entered, 5 more in warehouse 999, 4 out
        QCOMPARE(filas_ventas(QStringLiteral("SELECT existencia FROM %1 WHERE codigo = 'A1'").arg(tabla_empresa(destino, "articulos"))),
                 QStringList{"21"});
        const QString choferes = QStringLiteral("SELECT mi_ced_cho IS NULL, mi_nom_cho IS NULL, mi_pla_cho IS NULL, mi_veh_cho IS NULL "
                                                "FROM %1 WHERE mi_tipo_doc = ? ORDER BY mi_cod_alm");
        QCOMPARE(filas_ventas(choferes.arg(tabla_empresa(destino, "enc_mov_inv")), {"FV"}), (QStringList{"1|1|1|1", "1|1|1|1"}));
        QCOMPARE(filas_ventas(choferes.arg("enc_mov_inv"), {"PS"}), (QStringList{"0|0|0|0", "0|0|0|0"}));
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla_empresa(destino, "logistica"))), 0);
        QCOMPARE(filas_ventas("SELECT l.status FROM logistica l INNER JOIN enc_mov_inv e ON e.mi_id = l.id_mov AND e.mi_cod_alm = l.id_alm "
                              "WHERE e.mi_tipo_doc = 'PS' ORDER BY l.id_alm"),
                 (QStringList{"PENDIENTE", "PENDIENTE"}));
    }

    void enlace_visto_y_deshecho_al_anular()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        QCOMPARE(consultar_pedido_facturado_corporativo("PS", pedido), QString());
        QVERIFY(generar_factura_corporativa(datos(destino, pedido)).hecha);
        // another pair of companies shares the order's and the invoice's type and number
        conexion().ejecutar("INSERT INTO corporativo.pedidos_facturas (td_ped, nro_ped, td_fac, nro_fac, emp_ped, emp_fac, fecha, usuario) "
                            "VALUES ('PS', ?, 'FV', 1, 'pvnajena', 'PVNAJENA2', ?, 'OTRO')",
                            {pedido, kHoy});
        QCOMPARE(consultar_pedido_facturado_corporativo("PS", pedido), QStringLiteral("Existe"));
        // the sales form shows "Ver" on the order; it opens the invoice's view
        registrar_formularios_ventas();
        QStringList vista;
        {
            FrmVentas v;
            v.cargar_documento_venta("PS", QString::number(pedido));
            QVERIFY(v.cmdVer->isVisibleTo(&v));
            guion().responder_modal(
                [&](QDialog& w) {
                    if (auto* f = qobject_cast<FrmFacturaCorporativo*>(&w))
                        vista = QStringList{f->txtEmpresa->text(), f->txtUsuario->text(), f->txtFecha->text(),
                                            f->txtTd->text() + " " + f->txtNrofact->text()};
                    return 0;
                },
                "FrmFacturaCorporativo");
            v.cmdVer->click();
            guion().verificar();
        }
        QCOMPARE(vista, (QStringList{destino, "CONTABLE", "10/03/2025", "FV 1"}));
        // the invoice annulled in the target company: the order is approved again here
        entrar_en(destino);
        QVERIFY(revertir_pedido_factura_corporativa("FV", 1));
        entrar_en(origen);
        QCOMPARE(filas_ventas("SELECT status, tipo_doca, numeroa FROM encventa WHERE tipo_doc = 'PS' AND numero = ?", {pedido}),
                 QStringList{"APROBADO|PS|" + QString::number(pedido)});
        QCOMPARE(consultar_pedido_facturado_corporativo("PS", pedido), QString());
        {
            FrmVentas v;
            v.cargar_documento_venta("PS", QString::number(pedido));
            QVERIFY(!v.cmdVer->isVisibleTo(&v));
        }
        QCOMPARE(filas_ventas("SELECT emp_ped FROM corporativo.pedidos_facturas WHERE nro_ped = ? AND td_ped = 'PS' ORDER BY id",
                              {pedido}),
                 QStringList{"pvnajena"});
        conexion().ejecutar("DELETE FROM corporativo.pedidos_facturas WHERE emp_ped = 'pvnajena'");
    }

    void factura_impresa_en_el_formato_destino()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        QVERIFY(generar_factura_corporativa(datos(destino, pedido)).hecha);
        ventas::preparar_empresa();
        auto item = [](const QString& texto) {
            ItemFormato i;
            i.tipo_doc = "FV";
            i.descripcion = texto;
            i.pos_x = 2;
            i.pos_y = 2;
            return i;
        };
        guardar_item_formato(item("HOJA DE ORIGEN"));
        {
            EnEmpresaGrupo en_destino(destino);
            guardar_item_formato(item("HOJA DEL GRUPO"));
        }
        const QString ruta = carpeta_temporal() + "/corporativa.pdf";
        {
            QPdfWriter pdf(ruta);
            QPainter p(&pdf);
            imprimir_venta_corporativa(p, pdf, destino, "FV", 1, 1);
        }
        const QString texto = ventas::texto_pdf(ruta);
        QVERIFY2(!texto.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
        QVERIFY(texto.contains("HOJA DEL GRUPO"));
        QVERIFY(!texto.contains("HOJA DE ORIGEN"));
        // the connection is back in the current company
        QCOMPARE(valor_ventas("SELECT DATABASE()").toString(), origen);
    }

    void formulario_registra_en_la_empresa_elegida()
    {
        if (!conexion().es_mysql())
            QSKIP("MariaDB only");
        Traspaso& t = traspaso();
        t.documento_tipo = "PS";
        t.documento_numero = QString::number(pedido);
        t.documento_proveedor = "J 301234567";
        t.fecha_reporte = kHoy;
        t.fecha_reporte_hasta = kHoy.addDays(5);
        contexto_menu().modo_consulta = -1;
        registrar_formularios_ventas();
        QStringList vista;
        // the current company's series at load add its sales delivery-note types only
        conexion().ejecutar("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_ne) "
                            "VALUES ('RC', 'Recepción', '', 0, 0, -1)");
        FrmCerrarDocME f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Generar Factura Corporativo"));
        QCOMPARE(f.cmbtipodoc->findText("RC"), -1);
        QVERIFY(f.cmbtipodoc->count() > 0);
        QVERIFY(f.listDNS->isHidden());
        QCOMPARE(f.DTPVence->date(), kHoy.addDays(30));  // the client's credit days
        QCOMPARE(f.fpGrid->rowCount(), 2);
        QCOMPARE(f.fpGrid->item(0, 3)->text(), QStringLiteral("4,00"));
        f.alternar_lista();
        QVERIFY(!f.listDNS->isHidden());
        QVERIFY(!f.listDNS->findItems(destino, Qt::MatchExactly).isEmpty());
        conexion().ejecutar(QStringLiteral("DELETE FROM %1 WHERE codigo = 'B1'").arg(tabla_empresa(destino, "articulos")));
        f.empresa_elegida(destino);
        QVERIFY(f.lblNota->isVisibleTo(&f));
        QVERIFY(!f.cmdAdd->isEnabled());
        QVERIFY(f.fpGrid->item(1, 0)->font().strikeOut());
        conexion().ejecutar(QStringLiteral("INSERT INTO %1 SELECT * FROM articulos WHERE codigo = 'B1'")
                                .arg(tabla_empresa(destino, "articulos")));
        // the target's series for a user with a branch of the current company: its fiscal sales
        // types and its delivery-note types of either side, whatever their branch
        conexion().ejecutar(QStringLiteral("INSERT INTO %1 (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_ne, campus) "
                                           "VALUES ('RC', 'Recepción', '', 0, 0, -1, 9)")
                                .arg(tabla_empresa(destino, "tipo_doc")));
        sesion().usuario_sede = 4;
        f.empresa_elegida(destino);
        sesion().usuario_sede = 0;
        QStringList series;
        for (int i = 0; i < f.cmbtipodoc->count(); ++i) series << f.cmbtipodoc->itemText(i);
        series.sort();
        QStringList esperadas = filas_ventas(QStringLiteral("SELECT td_tipo FROM %1 WHERE (td_venta = -1 AND td_fiscal = -1) OR td_ne = -1")
                                                 .arg(tabla_empresa(destino, "tipo_doc")));
        esperadas.sort();
        QVERIFY(esperadas.contains("RC"));
        QCOMPARE(series, esperadas);
        QVERIFY(f.cmdAdd->isEnabled());
        // the program's own fill of the series leaves the number box alone; leaving the series
        // box tells an automatic series
        f.cmbtipodoc->setCurrentText("FV");
        QVERIFY(f.txtNrofact->text().isEmpty());
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.cmbtipodoc->setFocus();
        f.DTPFecha->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QVERIFY(!f.txtNrofact->isEnabled() && !f.txtnrocontrol->isEnabled());
        guion().responder_pregunta(Respuesta::Si);
        guion().responder_modal(
            [&](QDialog& w) {
                auto* oe = qobject_cast<FrmDocOE*>(&w);
                if (!oe)
                    return 0;
                vista = QStringList{oe->lbldoc->text(), oe->lblCliente->text(), QString::number(oe->fpGrid->rowCount()),
                                    oe->txtTotal->text(), oe->fpGrid->item(0, 4)->text(), oe->fpGrid->item(0, 6)->text()};
                // the warehouse cell offers that company's warehouses for sale, the line's chosen
                if (auto* lista = qobject_cast<QComboBox*>(oe->fpGrid->cellWidget(0, 2))) {
                    QStringList opciones;
                    for (int i = 0; i < lista->count(); ++i)
                        opciones << lista->itemText(i);
                    vista << opciones.join(',') << lista->currentText();
                }
                return 0;
            },
            "FrmDocOE");
        f.cmdAdd->click();
        guion().verificar();
        // the target's price and the VAT of the line, in the regional form
        QCOMPARE(vista, (QStringList{"FV 1", "J 301234567 ACME C.A.", "2", "718,80", "120", "76,8", ",Principal,Sucursal", "Principal"}));
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(t.documento_numero, QString::number(pedido));
        QCOMPARE(leer_ajuste("Corvina", "RegDsn", "CdTd").toString(), QStringLiteral("FV"));
        QCOMPARE(consultar_pedido_facturado_corporativo("PS", pedido), QStringLiteral("Existe"));
    }
};

// The purchase side of the form: a purchase order closed into another type of the same company,
// its pending quantities only; a source gone meanwhile is reported and nothing is written.
class PruebaCierreCompraGrupo : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

    void orden(const QString& numero)
    {
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, numcontrol, fecha_emision, subtotal, total, tiva, status, "
                   "total_excento, piva, tipo_doca, numeroa, fecha_islr2, fecha_dec_iva, descuento, total_islr, porc_ret_islr, "
                   "ret_stndo, porc_ret_iva) VALUES ('OC', ?, 'P1', '', ?, 0, 0, 0, 'PENDIENTE', 0, 16, 'OC', ?, ?, ?, 0, 0, 0, 0, 0)",
                   {numero, kHoy, numero, kHoy, kHoy});
        for (const auto& [art, cant] : {std::pair{"A1", 10.0}, std::pair{"B1", 4.0}})
            c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                       "fecha, dcto) VALUES ('OC', ?, 'P1', ?, ?, 'A', ?, 100, 16, ?, 0)",
                       {numero, QString::fromLatin1(art), "Artículo " + QString::fromLatin1(art), cant, kHoy});
    }

    void preparar_formulario(const QString& numero)
    {
        Traspaso& t = traspaso();
        t.documento_tipo = "OC";
        t.documento_numero = numero;
        t.documento_proveedor = "P1";
        contexto_menu().modo_consulta = 0;
        contexto_menu().compra_genera_nota = false;
    }

private slots:
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        preparar_ventas();
        if (conexion().es_mysql())
            escribir_login_prueba();
        conexion().ejecutar("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'SUMINISTROS C.A.')");
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    void cierre_de_lo_pendiente()
    {
        orden("OC-1");
        // a receiving note already took 3 of the 10 of A1
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, subtotal, total, tiva, status, td_oc, numero_oc, "
                   "fecha_islr2, fecha_dec_iva) VALUES ('NR', '1', 'P1', ?, 0, 0, 0, 'PENDIENTE', 'OC', 'OC-1', ?, ?)",
                   {kHoy, kHoy, kHoy});
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, fecha) "
                   "VALUES ('NR', '1', 'P1', 'A1', 'Artículo A1', 'A', 3, 100, 16, ?)",
                   {kHoy});
        // the order's exchange factor and its lines' location stay with it
        c.ejecutar("UPDATE enccompra SET factor = 1.25 WHERE tipo_doc = 'OC' AND numero = 'OC-1'");
        c.ejecutar("UPDATE rencompra SET id_ubicacion = (SELECT MIN(id_ubicacion) FROM ubicacion) WHERE tipo_doc = 'OC' AND numero = 'OC-1'");
        preparar_formulario("OC-1");
        FrmCerrarDocME f;
        QVERIFY(f.FHeader->isEnabled());
        QVERIFY(f.DTPDeclaracion->isVisibleTo(&f));
        QCOMPARE(f.fpGrid->item(0, 3)->text(), QStringLiteral("7,00"));
        f.cmbtipodoc->setCurrentText("FC");
        // leaving a series numbered by hand goes on to its number
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.cmbtipodoc->setFocus();
        f.DTPFecha->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtNrofact));
        QVERIFY(f.txtNrofact->isEnabled() && f.txtNrofact->text().isEmpty());
        f.txtNrofact->setText("F-9");
        f.txtnrocontrol->setText("00-9");
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento FC F-9").esperar_mensaje("Proceso Completado");
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(filas_ventas("SELECT codart, cantidad, id_ubicacion IS NULL FROM rencompra WHERE tipo_doc = 'FC' AND numero = 'F-9' "
                              "ORDER BY codart"),
                 (QStringList{"A1|7|1", "B1|4|1"}));
        QCOMPARE(filas_ventas("SELECT factor, DATE(fecha_vence) FROM enccompra WHERE tipo_doc = 'FC' AND numero = 'F-9'"),
                 QStringList{"0|" + f.DTPFecha->date().toString("yyyy-MM-dd")});
        QCOMPARE(filas_ventas("SELECT status, tipo_doca, numeroa FROM enccompra WHERE tipo_doc = 'OC' AND numero = 'OC-1'"),
                 QStringList{"CANCELADO|FC|F-9"});
    }

    void origen_desaparecido()
    {
        orden("OC-2");
        preparar_formulario("OC-2");
        FrmCerrarDocME f;
        conexion().ejecutar("DELETE FROM enccompra WHERE tipo_doc = 'OC' AND numero = 'OC-2'");
        f.cmbtipodoc->setCurrentText("FC");
        f.txtNrofact->setText("F-10");
        f.txtnrocontrol->setText("00-10");
        guion().responder_pregunta(Respuesta::Si).esperar_mensaje("No se encontró el documento OC OC-2");
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM rencompra WHERE tipo_doc = 'FC'"), 0);
        QVERIFY(f.result() != int(QDialog::Accepted));
    }

    // A stock posting refused on its second line (its warehouse has no location for purchase)
    // keeps the closing: the new document, its lines and the source's status are committed, the
    // refusal is shown before "Proceso Completado" and not one movement of the posting stays.
    void inventario_rechazado_no_detiene_el_cierre()
    {
        orden("OC-4");
        Conexion& c = conexion();
        c.ejecutar("UPDATE empresa SET val_inv = -1");
        c.ejecutar("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FC'");
        const int principal = contar_ventas("SELECT id_alm FROM alm_art WHERE desc_alm = 'Principal'");
        const int sucursal = contar_ventas("SELECT id_alm FROM alm_art WHERE desc_alm = 'Sucursal'");
        c.ejecutar("UPDATE ubicacion SET compra = 0 WHERE id_almacen = ?", {sucursal});
        c.ejecutar("UPDATE rencompra SET id_cod_alm = CASE WHEN codart = 'A1' THEN ? ELSE ? END WHERE tipo_doc = 'OC'",
                   {principal, sucursal});
        const int movimientos = contar_ventas("SELECT COUNT(*) FROM enc_mov_inv");
        const int lineas = contar_ventas("SELECT COUNT(*) FROM det_mov_inv");
        preparar_formulario("OC-4");
        FrmCerrarDocME f;
        f.cmbtipodoc->setCurrentText("FC");
        f.txtNrofact->setText("F-12");
        f.txtnrocontrol->setText("00-12");
        guion()
            .responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento FC F-12")
            .responder_pregunta(Respuesta::Si, "¿Desea descargar los movimientos al almacén?")
            .esperar_mensaje("El almacén Sucursal no tiene una ubicación para compra; el artículo B1 no se puede inventariar")
            .esperar_mensaje("Proceso Completado");
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(filas_ventas("SELECT codart, cantidad FROM rencompra WHERE tipo_doc = 'FC' AND numero = 'F-12' ORDER BY codart"),
                 (QStringList{"A1|10", "B1|4"}));
        QCOMPARE(filas_ventas("SELECT status, tipo_doca, numeroa FROM enccompra WHERE tipo_doc = 'OC' AND numero = 'OC-4'"),
                 QStringList{"CANCELADO|FC|F-12"});
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enc_mov_inv"), movimientos);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM det_mov_inv"), lineas);
    }

    // The mandatory seller holds in purchase mode too; a load of the lines that fails leaves the
    // totals at zero next to the emptied grid.
    void vendedor_obligatorio_y_totales()
    {
        orden("OC-3");
        conexion().ejecutar("UPDATE empresa SET venvta = 1");
        preparar_formulario("OC-3");
        FrmCerrarDocME f;
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("14,00"));
        f.cmbtipodoc->setCurrentText("FC");
        f.txtNrofact->setText("F-11");
        f.txtnrocontrol->setText("00-11");
        guion().esperar_mensaje("Debe especificar un vendedor");
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enccompra WHERE tipo_doc = 'FC'"), 0);
        conexion().ejecutar("ALTER TABLE rencompra RENAME TO rencompra_x");
        guion().esperar_mensaje();
        f.cargar_renglones();
        guion().verificar();
        conexion().ejecutar("ALTER TABLE rencompra_x RENAME TO rencompra");
        QCOMPARE(f.fpGrid->rowCount(), 0);
        QCOMPARE((QStringList{f.txtCantidad->text(), f.txtSaldo->text(), f.txtProcesar->text()}),
                 (QStringList{"0,00", "0,00", "0,00"}));
    }
};

MORVEL_TEST_DB(PruebaFacturaCorporativa)
MORVEL_TEST_DB(PruebaCierreCompraGrupo)
#include "prueba_factura_corporativa.moc"
