// The works report: each work's sections with their totals and "Utilidad en Venta:", line by
// line and by month; annulled documents count nothing, credit notes count against their section,
// a work without rows leaves no trace; the window builds it from its filters.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "lines/obras/frm_robras.h"
#include "lines/obras/obras.h"
#include "lines/obras/reporte_obras.h"
#include "tests/masters/empresa_busqueda.h"
#include "tests/sales/datos_ventas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMap>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::ventas;

namespace {

const QDate kDia(2026, 3, 10);

int obra(const QString& des, const std::optional<QDate>& fin = std::nullopt)
{
    Obra o;
    o.descripcion = des;
    o.fin = fin;
    guardar_obra(o);
    return o.id;
}

void venta_obra(const QString& tipo, int numero, int obra, double cantidad, const QString& status = QStringLiteral("PENDIENTE"))
{
    Venta v;
    v.tipo = tipo;
    v.numero = numero;
    v.emision = kDia;
    v.status = status;
    venta(v);
    conexion().ejecutar(QStringLiteral("UPDATE encventa SET cod_obra = ? WHERE tipo_doc = ? AND numero = ?"), {obra, tipo, numero});
    renglon(tipo, numero, QStringLiteral("A1"), QStringLiteral("Bloques"), cantidad, 100, 16);
}

void compra_obra(const QString& numero, int obra_encabezado, int obra_renglon, double cantidad)
{
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, cod_obra) VALUES ('FC', ?, 'P1', ?, ?)"),
               {numero, kDia, obra_encabezado});
    c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, porc_iva, id_obr) "
                              "VALUES ('FC', ?, 'P1', 'A1', 'Cemento', ?, 100, 16, ?)"),
               {numero, cantidad, obra_renglon});
}

void empresa_con_obras(int& galpon, int& torre)
{
    cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("Ana Rojas"), QStringLiteral("00000001"));
    articulo(QStringLiteral("A1"), QStringLiteral("Bloques"), QStringLiteral("1"), 100);
    conexion().ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Alfa', 'J', '301')"));
    galpon = obra(QStringLiteral("Galpón Norte"));
    torre = obra(QStringLiteral("Torre Sur"), QDate(2026, 1, 31));
    venta_obra(QStringLiteral("FV"), 1, galpon, 10);
    venta_obra(QStringLiteral("FV"), 2, galpon, 5, QStringLiteral("anulado"));
    compra_obra(QStringLiteral("7"), galpon, 0, 4);
}

QStringList fila(const Hoja& h, int f)
{
    QStringList r;
    for (int c = 1; c <= h.columnas(); ++c)
        r << h.texto(c, f);
    return r;
}

}  // namespace

class PruebaReporteObras : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init()
    {
        guion().reiniciar();
        preparar_empresa();
    }
    void cleanup() { guion().verificar(); }

    // Sales of 1000 and purchases of 400 at 16 %: each section with its totals, then
    // "Utilidad en Venta:" 0, 600, 96, 696 and an empty row; the annulled sale and the work
    // without rows leave nothing.
    void detallado_con_utilidad()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        int galpon = 0, torre = 0;
        empresa_con_obras(galpon, torre);
        Hoja h;
        OpcionesReporteObras o;
        o.resumido = false;
        o.hasta = kDia;
        llenar_reporte_obras(h, o);
        QCOMPARE(h.texto(1, 4), QString("Obras al 10/03/2026"));
        QCOMPARE(h.filas(), 16);
        QCOMPARE(h.texto(1, 6), QString("Galpón Norte"));
        QCOMPARE(h.texto(1, 7), QString("Ventas"));
        QCOMPARE(fila(h, 8).first(), QString("Descripción"));
        QCOMPARE(h.texto(2, 9), QString("FV 1"));
        QCOMPARE(h.texto(3, 9), QString("10/03/2026"));
        QCOMPARE(h.texto(2, 10), QString("Totales:"));
        QCOMPARE(h.formula(6, 10), QString("=SUM(F7:F9)"));
        QCOMPARE(h.numero(8, 10), 1160.0);
        QCOMPARE(h.texto(1, 11), QString("Compras"));
        QCOMPARE(h.texto(1, 13), QString("Cemento"));
        QCOMPARE(h.numero(6, 14), 400.0);
        QCOMPARE(h.texto(2, 15), QString("Utilidad en Venta:"));
        QCOMPARE(h.numero(4, 15), 0.0);
        QCOMPARE(h.numero(6, 15), 600.0);
        QCOMPARE(h.numero(7, 15), 96.0);
        QCOMPARE(h.numero(8, 15), 696.0);
        QVERIFY(fila(h, 16).join(QString()).isEmpty());
        // a description longer than its column wraps in a taller row
        QCOMPARE(h.alto_fila(9), h.alto_necesario_fila(9) + 2);
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET desc_art = ? WHERE numero = 1"),
                            {QStringLiteral("Bloques de concreto de quince centímetros para paredes de carga, entregados en obra")});
        llenar_reporte_obras(h, o);
        QVERIFY(h.alto_fila(9) > h.alto_fila(13) + 10);

        // a date range that leaves everything out gives the heading block alone
        o.hasta = kDia.addDays(-1);
        llenar_reporte_obras(h, o);
        QCOMPARE(h.filas(), 5);
    }

    // By month and type: a credit note reduces the sales; a purchase counts for the work of its
    // header and of its line; only active works, or one work by number.
    void resumido_notas_de_credito_y_filtros()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        int galpon = 0, torre = 0;
        empresa_con_obras(galpon, torre);
        venta_obra(QStringLiteral("NC"), 3, galpon, 1);
        compra_obra(QStringLiteral("8"), 0, torre, 2);
        Hoja h;
        OpcionesReporteObras o;
        o.hasta = kDia;
        o.desde = QDate(2026, 3, 1);
        llenar_reporte_obras(h, o);
        // Galpón: title, Ventas, headings, FV, NC, totals, Compras, headings, FC, totals, result, empty
        QCOMPARE(h.texto(1, 6), QString("Galpón Norte"));
        QCOMPARE(fila(h, 8), (QStringList{"Périodo", "Documento", "Módulo", "Total"}));
        QCOMPARE(fila(h, 9).mid(0, 3), (QStringList{"03/2026", "FV", "Ventas"}));
        QCOMPARE(h.numero(4, 9), 1160.0);
        QCOMPARE(h.texto(2, 10), QString("NC"));
        QCOMPARE(h.numero(4, 10), -116.0);
        QCOMPARE(h.numero(4, 11), 1044.0);
        QCOMPARE(h.numero(4, 14), 464.0);
        QCOMPARE(h.texto(2, 16), QString("Utilidad en Venta:"));
        QCOMPARE(h.numero(4, 16), 580.0);
        QCOMPARE(h.texto(1, 18), QString("Torre Sur"));
        QCOMPARE(h.texto(1, 19), QString("Compras"));
        QCOMPARE(h.numero(4, 23), -232.0);
        QCOMPARE(h.filas(), 24);

        o.solo_activas = true;
        llenar_reporte_obras(h, o);
        QCOMPARE(h.filas(), 17);
        o.solo_activas = false;
        o.obra = torre;
        llenar_reporte_obras(h, o);
        QCOMPARE(h.texto(1, 6), QString("Torre Sur"));
        QCOMPARE(h.filas(), 12);
    }

    // Two equal lines of one purchase are two lines, and a credit note stored with a negative
    // quantity still counts against its section.
    void lineas_iguales_y_signo_guardado()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        int galpon = 0, torre = 0;
        empresa_con_obras(galpon, torre);
        conexion().ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, porc_iva, "
                                           "id_obr) VALUES ('FC', '7', 'P1', 'A1', 'Cemento', 4, 100, 16, 0)"));
        venta_obra(QStringLiteral("NC"), 3, galpon, -1);
        Hoja h;
        OpcionesReporteObras o;
        o.resumido = false;
        o.hasta = kDia;
        o.obra = galpon;
        llenar_reporte_obras(h, o);
        int cemento = 0, nota = 0;
        for (int f = 1; f <= h.filas(); ++f) {
            if (h.texto(1, f) == QLatin1String("Cemento")) ++cemento;
            if (h.texto(2, f) == QLatin1String("NC 3")) nota = f;
        }
        QCOMPARE(cemento, 2);
        QVERIFY(nota > 0);
        QCOMPARE(h.numero(4, nota), -1.0);
        const int utilidad = h.filas() - 1;
        QCOMPARE(h.texto(2, utilidad), QString("Utilidad en Venta:"));
        QCOMPARE(h.numero(6, utilidad), 100.0);  // sales 1000 - 100, purchases 800
        o.resumido = true;
        llenar_reporte_obras(h, o);
        QCOMPARE(h.numero(4, h.filas() - 1), 116.0);
    }

    // Line by line, a purchase line counts for the work it names and for its header's work (once
    // when both are the same), a purchase of an expense relation for the relation's work; each
    // work lists its lines by number, a document's lines in the order entered, and only the works
    // chosen are read; by month, the same.
    void detallado_lineas_de_cada_obra()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        int galpon = 0, torre = 0;
        empresa_con_obras(galpon, torre);
        Conexion& c = conexion();
        compra_obra(QStringLiteral("9"), galpon, torre, 2);
        c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, porc_iva, id_obr) "
                                  "VALUES ('FC', '9', 'P1', 'A1', 'Arena', 3, 100, 16, ?)"),
                   {galpon});
        c.ejecutar(QStringLiteral("INSERT INTO rel_gto (id_rel, descrip_rel, id_obr) VALUES (1, 'Acarreo', ?)"), {torre});
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, cod_obra, id_rel) "
                                  "VALUES ('FC', '10', 'P1', ?, ?, 1)"),
                   {kDia, galpon});
        c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, porc_iva, id_obr) "
                                  "VALUES ('FC', '10', 'P1', 'A1', 'Grava', 1, 100, 16, 0)"));
        Hoja h;
        OpcionesReporteObras o;
        o.resumido = false;
        o.hasta = kDia;
        // the purchase lines under each work title: description, document, quantity
        auto compras = [&h] {
            QMap<QString, QStringList> r;
            QString obra;
            for (int f = 1; f <= h.filas(); ++f) {
                const QString t = h.texto(1, f);
                if (t == QStringLiteral("Galpón Norte") || t == QStringLiteral("Torre Sur"))
                    obra = t;
                else if (h.texto(2, f).startsWith(QLatin1String("FC ")))
                    r[obra] << t + u'|' + h.texto(2, f) + u'|' + QString::number(h.numero(4, f));
            }
            return r;
        };
        llenar_reporte_obras(h, o);
        const QStringList de_galpon{"Cemento|FC 7|4", "Cemento|FC 9|2", "Arena|FC 9|3"};
        const QStringList de_torre{"Grava/Acarreo|FC 10|1", "Cemento|FC 9|2"};
        QCOMPARE(compras().value("Galpón Norte"), de_galpon);
        QCOMPARE(compras().value("Torre Sur"), de_torre);
        const int utilidad = h.filas() - 1;
        QCOMPARE(h.texto(2, utilidad), QString("Utilidad en Venta:"));
        QCOMPARE(h.numero(6, utilidad), -300.0);  // Torre: no sales, purchases 300

        o.obra = torre;
        llenar_reporte_obras(h, o);
        QCOMPARE(compras().keys(), QStringList{"Torre Sur"});
        QCOMPARE(compras().value("Torre Sur"), de_torre);
        o.obra.reset();
        o.solo_activas = true;
        llenar_reporte_obras(h, o);
        QCOMPARE(compras().keys(), QStringList{"Galpón Norte"});
        QCOMPARE(compras().value("Galpón Norte"), de_galpon);

        // by month the same lines: Galpón's direct purchases in one row, Torre's direct purchase
        // before the expense relation's
        o.solo_activas = false;
        o.resumido = true;
        llenar_reporte_obras(h, o);
        QStringList meses;
        for (int f = 1; f <= h.filas(); ++f)
            if (h.texto(3, f) == QLatin1String("Compras"))
                meses << h.texto(1, f) + u'|' + h.texto(2, f) + u'|' + QString::number(h.numero(4, f));
        QCOMPARE(meses, (QStringList{"03/2026|FC|1044", "03/2026|FC|232", "03/2026|FC|116"}));
    }

    // The stock moved for each work, read once for all works: line by line under each work, by
    // date and movement and a movement's lines in the order entered; by month, one row per
    // month; an annulled, an unconfirmed and a document's movement count nothing, nor a line of
    // a work not chosen.
    void almacen_de_cada_obra()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        int galpon = 0, torre = 0;
        empresa_con_obras(galpon, torre);
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
        const int alm = static_cast<int>(c.ultimo_id());
        // id, date, type, status, confirmed, document type
        const auto movimiento = [&](int id, const QDate& fecha, int tipo, const QString& status, int confirmado, const QVariant& tipo_doc) {
            c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_status, mi_confirmado, mi_tipo_doc) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {id, alm, tipo, fecha, status, confirmado, tipo_doc});
        };
        const auto linea = [&](int id, int tipo, const QString& desc, double cantidad, double precio, int obra) {
            c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                      "mid_precio, mid_id_obr) VALUES (?, ?, ?, 'A1', ?, ?, ?, ?)"),
                       {id, alm, tipo, desc, cantidad, precio, obra});
        };
        movimiento(5, kDia, -1, QStringLiteral("PROCESADO"), -1, QVariant());
        linea(5, -1, QStringLiteral("Tubos"), 2, 10, galpon);
        linea(5, -1, QStringLiteral("Cabillas"), 3, 20, torre);
        linea(5, -1, QStringLiteral("Alambre"), 1, 5, galpon);
        movimiento(3, kDia.addDays(-40), 1, QStringLiteral("PROCESADO"), -1, QVariant());  // a return from the work
        linea(3, 1, QStringLiteral("Tubos"), 1, 10, galpon);
        movimiento(4, kDia.addDays(-40), -1, QStringLiteral("PROCESADO"), -1, QVariant());
        linea(4, -1, QStringLiteral("Cemento"), 4, 7, galpon);
        movimiento(6, kDia, -1, QStringLiteral("ANULADO"), -1, QVariant());
        linea(6, -1, QStringLiteral("Anulado"), 1, 1, galpon);
        movimiento(7, kDia, -1, QStringLiteral("PROCESADO"), 0, QVariant());
        linea(7, -1, QStringLiteral("Sin confirmar"), 1, 1, galpon);
        movimiento(8, kDia, -1, QStringLiteral("PROCESADO"), -1, QStringLiteral("FV"));
        linea(8, -1, QStringLiteral("De una venta"), 1, 1, torre);

        Hoja h;
        OpcionesReporteObras o;
        o.resumido = false;
        o.hasta = kDia;
        // the rows of the stock section of each work: every column's text, the figures with the
        // sheet's two decimals
        auto almacen = [&h] {
            QMap<QString, QStringList> r;
            QString obra;
            bool en_almacen = false;
            for (int f = 1; f <= h.filas(); ++f) {
                const QString t = h.texto(1, f);
                if (t == QStringLiteral("Galpón Norte") || t == QStringLiteral("Torre Sur")) {
                    obra = t;
                    en_almacen = false;
                } else if (t == QStringLiteral("Almacén")) {
                    en_almacen = true;
                } else if (en_almacen && !t.isEmpty() && t != QStringLiteral("Descripción") && t != QStringLiteral("Périodo")) {
                    r[obra] << fila(h, f).join(u'|');
                }
            }
            return r;
        };
        llenar_reporte_obras(h, o);
        QCOMPARE(almacen().value("Galpón Norte"),
                 (QStringList{"Tubos|INV 3|29/01/2026|1.00|10.00|10.00|0.00|10.00", "Cemento|INV 4|29/01/2026|-4.00|7.00|-28.00|0.00|-28.00",
                              "Tubos|INV 5|10/03/2026|-2.00|10.00|-20.00|0.00|-20.00", "Alambre|INV 5|10/03/2026|-1.00|5.00|-5.00|0.00|-5.00"}));
        QCOMPARE(almacen().value("Torre Sur"), (QStringList{"Cabillas|INV 5|10/03/2026|-3.00|20.00|-60.00|0.00|-60.00"}));
        o.obra = torre;
        llenar_reporte_obras(h, o);
        QCOMPARE(almacen().keys(), QStringList{"Torre Sur"});

        o.obra.reset();
        o.resumido = true;
        llenar_reporte_obras(h, o);
        QCOMPARE(almacen().value("Galpón Norte"), (QStringList{"01/2026|INV|Almacen|-18.00", "03/2026|INV|Almacen|-25.00"}));
        QCOMPARE(almacen().value("Torre Sur"), (QStringList{"03/2026|INV|Almacen|-60.00"}));
    }

    // By month, sums of fractional amounts the float addition leaves off their decimals (0.1 + 0.2
    // is 0.30000000000000004 as a double): each month's sales, purchases and stock, and the
    // "Utilidad en Venta:" worked out from them, are the sums at the decimals the server hands
    // them (the lines' amounts with tax at nine, the stock's values at five) on both back ends; a
    // sum that is 0 gives 0.
    void resumido_sumas_fraccionarias_data()
    {
        QTest::addColumn<QList<double>>("precios");  // of the sale's lines, the purchase's and the stock's
        QTest::addColumn<double>("iva");             // of the purchase's lines
        QTest::addColumn<double>("ventas");
        QTest::addColumn<double>("compras");
        QTest::addColumn<double>("almacen");
        QTest::newRow("0,1 + 0,2") << QList<double>{0.1, 0.2} << 16.0 << 0.3 << 0.348 << -0.3;
        QTest::newRow("0,1 + 0,1 al 16 %") << QList<double>{0.1, 0.1} << 16.0 << 0.2 << 0.232 << -0.2;
        // (at nine decimals the server's figure shows the last digit of the double sum)
        QTest::newRow("10000000,9 en partes") << QList<double>{10000000.2, 0.7} << 0.0 << 10000000.899999999 << 10000000.899999999
                                              << -10000000.9;
        QTest::newRow("0,1 + 0,2 - 0,3") << QList<double>{0.1, 0.2, -0.3} << 12.0 << 0.0 << 0.0 << 0.0;
    }
    void resumido_sumas_fraccionarias()
    {
        QFETCH(QList<double>, precios);
        QFETCH(double, iva);
        QFETCH(double, ventas);
        QFETCH(double, compras);
        QFETCH(double, almacen);
        EmpresaPrueba e(Esquema::Iniciada);
        int galpon = 0, torre = 0;
        empresa_con_obras(galpon, torre);
        const int puente = obra(QStringLiteral("Puente"));
        Conexion& c = conexion();
        Venta v;
        v.numero = 20;
        v.emision = kDia;
        venta(v);
        c.ejecutar(QStringLiteral("UPDATE encventa SET cod_obra = ? WHERE tipo_doc = 'FV' AND numero = 20"), {puente});
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, cod_obra) VALUES ('FC', '20', 'P1', ?, ?)"),
                   {kDia, puente});
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
        const int alm = static_cast<int>(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_status, mi_confirmado) "
                                  "VALUES (9, ?, -1, ?, 'PROCESADO', -1)"),
                   {alm, kDia});
        for (double p : precios) {
            renglon(QStringLiteral("FV"), 20, QStringLiteral("A1"), QStringLiteral("Bloques"), 1, p, 0);
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, porc_iva) "
                                      "VALUES ('FC', '20', 'P1', 'A1', 'Cemento', 1, ?, ?)"),
                       {p, iva});
            c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                      "mid_precio, mid_id_obr) VALUES (9, ?, -1, 'A1', 'Tubos', 1, ?, ?)"),
                       {alm, p, puente});
        }
        Hoja h;
        OpcionesReporteObras o;
        o.hasta = kDia;
        o.obra = puente;
        llenar_reporte_obras(h, o);
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        QMap<QString, QString> sumas;
        for (int f = 1; f <= h.filas(); ++f) {
            if (h.texto(2, f) == QStringLiteral("Utilidad en Venta:"))
                sumas.insert(QStringLiteral("Utilidad"), bits(h.numero(4, f)));
            else if (h.texto(1, f) == QStringLiteral("03/2026"))
                sumas.insert(h.texto(3, f), bits(h.numero(4, f)));
        }
        const QMap<QString, QString> esperadas{{QStringLiteral("Ventas"), bits(ventas)},
                                               {QStringLiteral("Compras"), bits(compras)},
                                               {QStringLiteral("Almacen"), bits(almacen)},
                                               {QStringLiteral("Utilidad"), bits(ventas - compras - almacen)}};
        QCOMPARE(sumas, esperadas);
    }

    // A work box that names no work (no such number, not a whole number) gives the heading
    // block and nothing else, however many works the choice holds.
    void obra_que_no_existe_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::newRow("cero") << "0";
        QTest::newRow("negativo") << "-3";
        QTest::newRow("sin obra") << "999";
        QTest::newRow("letras") << "abc";
        QTest::newRow("decimal") << "1,5";
    }
    void obra_que_no_existe()
    {
        QFETCH(QString, codigo);
        EmpresaPrueba e(Esquema::Iniciada);
        int galpon = 0, torre = 0;
        empresa_con_obras(galpon, torre);
        FrmRobras f;
        f.DTPHasta->setDate(kDia);
        f.txtcodobr->setText(codigo);
        f.construir();
        QCOMPARE(f.hoja().filas(), 5);
        QCOMPARE(f.hoja().texto(1, 4), QString("Obras al 10/03/2026"));
        f.txtcodobr->clear();
        f.construir();
        QVERIFY(f.hoja().filas() > 5);
    }

    // Leaving the work box: a failed lookup of the name shows its warning and leaves the name empty.
    void nombre_de_obra_que_falla()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        int galpon = 0, torre = 0;
        empresa_con_obras(galpon, torre);
        FrmRobras f;
        f.txtcodobr->setText(QString::number(galpon));
        f.txtdesobr->setText(QStringLiteral("antes"));
        conexion().ejecutar(QStringLiteral("ALTER TABLE obras RENAME COLUMN obr_des TO obr_nombre"));
        guion().esperar_mensaje("obr_des");
        f.mostrar_obra();
        guion().verificar();
        QCOMPARE(f.txtdesobr->text(), QString());
    }

    // The window: an empty "Hasta" is refused; the options reach the report.
    void ventana()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        int galpon = 0, torre = 0;
        empresa_con_obras(galpon, torre);
        FrmRobras f;
        QVERIFY(f.ChkResumido->isChecked());
        QCOMPARE(f.DTPDesde->date(), f.DTPDesde->minimumDate());
        f.DTPHasta->setDate(f.DTPHasta->minimumDate());
        guion().esperar_mensaje("Debe seleccionar una fecha hasta");
        f.construir();
        guion().verificar();
        f.DTPHasta->setDate(kDia);
        f.ChkResumido->setChecked(false);
        f.txtcodobr->setText(QString::number(galpon));
        f.mostrar_obra();
        QCOMPARE(f.txtdesobr->text(), QString("Galpón Norte"));
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET desc_art = ? WHERE numero = 1"),
                            {QStringLiteral("Bloques de concreto de quince centímetros para paredes de carga, entregados en obra")});
        f.construir();
        QCOMPARE(f.hoja().columnas(), 8);
        QCOMPARE(f.hoja().numero(8, 15), 696.0);
        // the view shows the wrapped description's row as tall as the sheet has it
        QCOMPARE(f.fpReporte->rowHeight(8), pixeles_alto(f.hoja().alto_fila(9)));
        QVERIFY(f.fpReporte->rowHeight(8) > f.fpReporte->rowHeight(12));
        // "Ver" (F5) builds without moving the focus
        f.show();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        f.txtcodobr->setFocus();
        f.VerReporte();
        QVERIFY(f.hoja().filas() > 5);
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.txtcodobr));
    }
};

MORVEL_TEST_DB(PruebaReporteObras)

#include "prueba_reporte_obras.moc"
