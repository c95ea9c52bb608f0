// The quote printout (standard and discount sheets, options per user), the web quote (totals,
// save, clone, rollback, e-mail request against a local server, printout, grid entry) and the
// quote and layaway lists (filters, payment state, batch annulment, quantities).
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/servicio_json.h"
#include "core/sesion.h"
#include "core/traspaso_presupuestos.h"
#include "core/valores.h"
#include "core/ui/formularios.h"
#include "sales/cotizacion_web.h"
#include "sales/frm_ppto_mm.h"
#include "sales/frm_ventas.h"
#include "sales/frm_presupuesto.h"
#include "sales/frm_rpspto.h"
#include "sales/hoja_presupuesto.h"
#include "sales/lista_presupuestos.h"
#include "masters/clientes_rif.h"
#include "tests/masters/servidor_rif.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/sales/datos_ventas.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/morvel_test.h"
#include "tests/support/servidor_http.h"

#include <QCheckBox>
#include <QDialog>
#include <QColor>
#include <QTest>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QTemporaryDir>
#include <QPrinter>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <QScopeGuard>
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>

using namespace morvel;
using namespace morvel::prueba;

namespace {

using ServidorPrueba = ServidorHttp;

// A quote document PS for J 301234567 with two lines: 2 x A1 at 100 (16 %) and 1 x S1 at 30 (exempt).
int presupuesto_prueba(const DatosVentas& d)
{
    return guardar_venta_prueba(QStringLiteral("PS"), {linea("A1", 2, 100, "A", 16, d.almacen), linea("S1", 1, 30, "E", 0)});
}

// The advance cash account and a bank account that collections name.
void cuentas_prueba()
{
    conexion().ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, porc_tc, porc_td, porc_islr) "
                                       "VALUES ('CAJA1', 'Caja Anticipos', -1, 0, 0, 0), ('B1', 'Banco Uno', 0, 0, 0, 0)"));
}

void limpiar_opciones()
{
    for (const char* k : {"pie", "dcto", "vence", "totales", "Firma", "total", "Det", "Cod", "Psto", "Logo", "Col1"})
        borrar_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepPsto"), QString::fromLatin1(k));
    borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Presupuesto"), QStringLiteral("Carta"));
}

// The row of the sheet whose column holds the text (0 when none).
int fila_con(const Hoja& h, int columna, const QString& texto)
{
    for (int f = 1; f <= h.filas(); ++f)
        if (h.texto(columna, f) == texto) return f;
    return 0;
}

// The standard sheet of quote PS `numero` with the default options, in `h` (its state in `est`):
// the row of its first line (1 when the sheet has no line heading).
int hoja_estandar(Hoja& h, int numero, EstadoHojaPresupuesto& est)
{
    traspaso().documento_tipo = QStringLiteral("PS");
    traspaso().documento_numero = QString::number(numero);
    preparar_marco_presupuesto(h);
    OpcionesPresupuesto o;
    construir_hoja_presupuesto(h, o, est);
    return fila_con(h, 3, QStringLiteral("Descripción")) + 1;
}

RenglonCotizacion renglon(const QString& codigo, const QString& descripcion, double cantidad, double precio, double poriva)
{
    RenglonCotizacion r;
    r.codigo = codigo;
    r.descripcion = descripcion;
    r.cantidad = cantidad;
    r.precio = precio;
    r.tipoiva = poriva > 0 ? QStringLiteral("A") : QStringLiteral("E");
    r.poriva = poriva;
    return r;
}

Cotizacion cotizacion_prueba()
{
    Cotizacion c;
    c.fecha = QDate(2025, 3, 1);
    c.vence = QDate(2025, 3, 16);
    c.tipo = QStringLiteral("J");
    c.codigo = QStringLiteral("301234567");
    c.razon = QStringLiteral("ACME C.A.");
    c.direccion = QStringLiteral("Av. Bolívar");
    c.comentarios = QStringLiteral("Entrega d'urgence");
    c.renglones = {renglon("A1", "Artículo A1", 3, 10, 16), renglon("S1", "Servicio", 1, 0.125, 0), renglon("X", "", 1, 5, 16)};
    c.renglones[0].caracteristica = QStringLiteral("Acero");
    return c;
}

}  // namespace

class PruebaPresupuestos : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        guion().reiniciar();
        limpiar_opciones();
    }
    void cleanup()
    {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    // The standard sheet of a quote with an advance and a dollar total, cell by cell.
    void hoja_estandar_con_anticipo_y_dolar()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();
        const int n = presupuesto_prueba(d);
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET entrega = '5 días', vigencia = '10 días', condicion = 'Contado', "
                                           "comentarios = 'Urgente', instalador = NULL, dirigido = '' WHERE tipo_doc = 'PS' AND numero = ?"),
                            {n});
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET cod_uni = NULL WHERE tipo_doc = 'PS' AND numero = ?"), {n});
        AjustesEmpresa& a = empresa();
        a.empresa_caja_ant = QStringLiteral("CAJA1");
        a.formato_numero = QStringLiteral("###,###.00");
        cuentas_prueba();
        for (int i = 0; i < 2; ++i) {
            const int id = 901 + i;
            conexion().ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, fecha, anticipo, banco) VALUES (?, ?, -1, 'CAJA1')"), {id, kHoy});
            conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto) VALUES (?, 'PS', ?, ?)"),
                                {id, n, i == 0 ? 100 : 50});
        }
        traspaso().documento_tipo = QStringLiteral("PS");
        traspaso().documento_numero = QString::number(n);
        Hoja h;
        preparar_marco_presupuesto(h);
        OpcionesPresupuesto o;
        o.dolar = true;
        EstadoHojaPresupuesto est;
        construir_hoja_presupuesto(h, o, est);

        QCOMPARE(h.texto(6, 7), QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')));
        QCOMPARE(h.texto(2, 7), QStringLiteral("J 301234567 ACME C.A."));
        QCOMPARE(h.texto(1, 5), QStringLiteral("PRESUPUESTO DE VENTA"));
        QCOMPARE(h.texto(1, 12), QStringLiteral("Urgente"));
        // Optional rows from row 13, the last inserted on top.
        QCOMPARE(h.texto(1, 13), QStringLiteral("Condición de Pago: Contado"));
        QCOMPARE(h.texto(1, 14), QStringLiteral("Vigencia de la propuesta: 10 días"));
        QCOMPARE(h.texto(1, 15), QStringLiteral("Tiempo de Entrega: 5 días"));
        QCOMPARE(h.texto(3, 17), QStringLiteral("Descripción"));
        QCOMPARE(h.texto(1, 18), QStringLiteral("2"));
        QCOMPARE(h.texto(2, 18), QStringLiteral("N/A"));
        QCOMPARE(h.texto(3, 18), QStringLiteral("A1 Artículo A1 "));
        QCOMPARE(h.numero(5, 18), 200.0);
        QCOMPARE(h.numero(6, 18), 232.0);
        QCOMPARE(h.texto(3, 19), QStringLiteral("S1 Artículo S1  (E)"));
        QCOMPARE(h.numero(6, 19), 30.0);
        const int sub = fila_con(h, 5, QStringLiteral("Sub Total"));
        QCOMPARE(sub, 20);
        QCOMPARE(h.numero(6, sub), 230.0);
        QCOMPARE(h.numero(6, sub + 1), 32.0);
        QCOMPARE(h.numero(6, sub + 2), 262.0);
        QCOMPARE(h.texto(5, sub + 3), QStringLiteral("Anticipo"));
        QCOMPARE(h.numero(6, sub + 3), -150.0);
        QCOMPARE(h.texto(5, sub + 4), QStringLiteral("Total General"));
        QCOMPARE(h.numero(6, sub + 4), 112.0);
        QCOMPARE(h.texto(4, sub + 5), QStringLiteral("Equivalente en $"));
        QCOMPARE(h.texto(6, sub + 5), QStringLiteral("3,07 $"));
        // the cells the builders leave at the sheet's default font are Arial 9.6, on the rows of
        // the frame and on those appended: the comments, the footer's labels and amounts, the
        // dollar equivalent; the line rows keep their own 9
        for (const auto& [c, f] : {std::pair{1, 12}, {1, 13}, {5, sub}, {6, sub}, {5, sub + 4}, {6, sub + 4}, {4, sub + 5}}) {
            QCOMPARE(h.estilo(c, f).tamano, 9.6);
            QCOMPARE(h.estilo(c, f).fuente, QStringLiteral("Arial"));
        }
        QCOMPARE(h.estilo(6, 18).tamano, 9.0);
        QCOMPARE(traspaso_presupuestos().presupuesto_total, -150.0);
        QVERIFY(!h.saltos_pagina().empty());
        // Building again gives the same sheet.
        const int filas = h.filas();
        construir_hoja_presupuesto(h, o, est);
        QCOMPARE(h.filas(), filas);
        QCOMPARE(est.total_hoja, 112.0);
    }

    // With "Presentación" each line shows its article's presentation, as the look-up of that
    // line's code gives it: an article with one, one without ("N/A"), the same article twice and,
    // on MariaDB, a line naming it in other letters.
    void presentaciones_de_los_renglones()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();
        const int n = guardar_venta_prueba(QStringLiteral("PS"), {linea("A1", 2, 100, "A", 16, d.almacen), linea("S1", 1, 30, "E", 0),
                                                                  linea("A1", 1, 100, "A", 16, d.almacen)});
        conexion().ejecutar(QStringLiteral("INSERT INTO presentacion (pre_id, pre_des) VALUES (7, 'CAJA X12')"));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cod_pre = 7 WHERE codigo = 'A1'"));
        const bool otra_letra = !conexion().es_sqlite();
        if (otra_letra)
            conexion().ejecutar(QStringLiteral("UPDATE renventa SET codart = 'a1' WHERE tipo_doc = 'PS' AND numero = ? AND cantidad = 1 "
                                               "AND codart = 'A1'"),
                                {n});
        traspaso().documento_tipo = QStringLiteral("PS");
        traspaso().documento_numero = QString::number(n);
        Hoja h;
        preparar_marco_presupuesto(h);
        OpcionesPresupuesto o;
        o.presentacion = true;
        EstadoHojaPresupuesto est;
        construir_hoja_presupuesto(h, o, est);
        const QStringList codigos{QStringLiteral("A1"), QStringLiteral("S1"), otra_letra ? QStringLiteral("a1") : QStringLiteral("A1")};
        const QStringList esperadas{QStringLiteral("CAJA X12"), QStringLiteral("N/A"), QStringLiteral("CAJA X12")};
        int fila = 1;
        for (int i = 0; i < codigos.size(); ++i) {
            while (fila <= h.filas() && !h.texto(3, fila).startsWith(codigos[i] + u' ')) ++fila;
            QVERIFY2(fila <= h.filas(), qPrintable(codigos[i]));
            QCOMPARE(h.texto(6, fila), esperadas[i]);
            QCOMPARE(h.texto(6, fila), buscar_presentacion(codigos[i]));
            ++fila;
        }
    }

    // Each line shows its unit's description, as its look-up gives it: a unit named on two
    // lines, one whose description is empty, one that is not in the table, and none ("N/A").
    void unidades_de_los_renglones()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();
        const int n = guardar_venta_prueba(QStringLiteral("PS"), {linea("A1", 1, 100, "A", 16, d.almacen), linea("S1", 2, 30, "E", 0),
                                                                  linea("A1", 3, 100, "A", 16, d.almacen), linea("S1", 4, 30, "E", 0),
                                                                  linea("A1", 5, 100, "A", 16, d.almacen)});
        conexion().ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (41, 'Caja ñ'), (42, '')"));
        const QVariant unidades[] = {41, 42, 99, QVariant(), 41};
        for (int i = 0; i < 5; ++i)
            conexion().ejecutar(QStringLiteral("UPDATE renventa SET cod_uni = ? WHERE tipo_doc = 'PS' AND numero = ? AND cantidad = ?"),
                                {unidades[i], n, i + 1});
        Hoja h;
        EstadoHojaPresupuesto est;
        const int primera = hoja_estandar(h, n, est);
        QVERIFY(primera > 1);
        const QStringList esperadas{QStringLiteral("Caja ñ"), QString(), QString(), QStringLiteral("N/A"), QStringLiteral("Caja ñ")};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(h.texto(1, primera + i), QString::number(i + 1));
            QCOMPARE(h.texto(2, primera + i), esperadas[i]);
        }
    }

    // Each line's price, net and total come from its stored quantity, price, rate and discount to
    // the bit: fractions of five decimals, a large price, negative, tiny and Null amounts.
    void cifras_de_los_renglones_como_sus_columnas()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();
        std::vector<RenglonVenta> lineas;
        for (int i = 0; i < 6; ++i) lineas.push_back(linea("A1", 101 + i, 100, "A", 16, d.almacen));
        const int n = guardar_venta_prueba(QStringLiteral("PS"), lineas);
        const QVariant nulo;
        const QVariantList cifras[] = {
            {0.33333, 0.1, 16, 12.5},       {3, 1234567.12345, 8.5, 33.33333}, {-1, 2.5, 0, 0},
            {12.5, 0.00001, 16, 0},          {2, nulo, nulo, 0},                 {0.00007, 99999.99999, 16, 99.99999},
        };
        for (int i = 0; i < 6; ++i)
            conexion().ejecutar(QStringLiteral("UPDATE renventa SET cantidad = ?, precio = ?, porc_iva = ?, dcto = ? "
                                               "WHERE tipo_doc = 'PS' AND numero = ? AND cantidad = ?"),
                                cifras[i] + QVariantList{n, 101 + i});
        Hoja h;
        EstadoHojaPresupuesto est;
        const int primera = hoja_estandar(h, n, est);
        QVERIFY(primera > 1);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cantidad, precio, porc_iva, dcto FROM renventa WHERE tipo_doc = 'PS' AND numero = ? "
                                "ORDER BY id_renglon"),
                 {n});
        const auto bits = [](double x) { return std::bit_cast<quint64>(x); };
        int f = primera;
        double subtotal = 0;
        for (; !rs.eof(); rs.siguiente(), ++f) {
            const double cantidad = a_doble(rs.campo(0)), precio = a_doble(rs.campo(1)), iva = a_doble(rs.campo(2)),
                         dcto = a_doble(rs.campo(3));
            const double neto = redondear((1 - dcto / 100) * (cantidad * precio), 2);
            const QByteArray fila = QByteArray::number(f);
            QVERIFY2(bits(h.numero(4, f)) == bits(precio), fila.constData());
            QVERIFY2(bits(h.numero(5, f)) == bits(neto), fila.constData());
            QVERIFY2(bits(h.numero(6, f)) == bits((1 + iva / 100) * neto), fila.constData());
            subtotal += neto;
        }
        QCOMPARE(f - primera, 6);
        QCOMPARE(h.numero(4, primera + 1), 1234567.12345);
        QCOMPARE(h.numero(4, primera + 4), 0.0);
        QCOMPARE(h.texto(1, primera + 2), QStringLiteral("-1"));
        QVERIFY(bits(est.subtotal_hoja) == bits(subtotal));
    }

    // Clinic companies group their lines by classification; the letter-style variant greets the
    // addressee and closes with the signer.
    void variantes_clinica_y_carta()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();
        const int n = presupuesto_prueba(d);
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (7, 'Quirófano', 1)"));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cla_id = 7"));
        traspaso().documento_tipo = QStringLiteral("PS");
        traspaso().documento_numero = QString::number(n);
        empresa().empresa_clinica = -1;
        {
            Hoja h;
            preparar_marco_presupuesto(h);
            OpcionesPresupuesto o;
            EstadoHojaPresupuesto est;
            construir_hoja_presupuesto(h, o, est);
            const int titulo = fila_con(h, 1, QStringLiteral("QUIRÓFANO"));
            QVERIFY(titulo > 0);
            QCOMPARE(h.texto(1, titulo - 1), QStringLiteral("Código"));
            QCOMPARE(h.texto(1, titulo + 1), QStringLiteral("A1"));
            QCOMPARE(h.numero(6, titulo + 1), 232.0);
            QCOMPARE(h.texto(2, titulo + 3), QStringLiteral("SUB TOTAL QUIRÓFANO"));
            QCOMPARE(h.numero(5, titulo + 3), 262.0);
            QCOMPARE(est.total_hoja, 262.0);
        }
        {
            // a line with its surgery detail: priced at the detail's total, the detail rows and a
            // bold total row in its place
            conexion().ejecutar(QStringLiteral("INSERT INTO ren_cir (tipo_doc, numero, codpri, codart, desc_art, cantidad, precio, porc_iva) "
                                               "VALUES ('PS', ?, 'A1', 'S1', 'Anestesia', 1, 40, 16), ('PS', ?, 'A1', 'A1', 'Material', 2, 5, 0)"),
                                {n, n});
            Hoja h;
            preparar_marco_presupuesto(h);
            OpcionesPresupuesto o;
            o.detalles = true;
            EstadoHojaPresupuesto est;
            construir_hoja_presupuesto(h, o, est);
            const int titulo = fila_con(h, 1, QStringLiteral("QUIRÓFANO"));
            QVERIFY(titulo > 0);
            QCOMPARE(h.texto(3, titulo + 1), QStringLiteral("S1 Anestesia"));
            QCOMPARE(h.texto(3, titulo + 2), QStringLiteral("A1 Material (E)"));
            QVERIFY(h.texto(3, titulo + 3).startsWith(QStringLiteral("Total  ")));
            QCOMPARE(est.total_hoja, 146.0);
        }
        empresa().empresa_clinica = 0;
        empresa().empresa_condicion = QStringLiteral("Precios sujetos a cambio");
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Presupuesto"), QStringLiteral("Carta"), 1);
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Presupuesto"), QStringLiteral("Firmante"), QStringLiteral("Luis Gil, Gerente"));
        Hoja h;
        preparar_marco_presupuesto(h);
        OpcionesPresupuesto o;
        EstadoHojaPresupuesto est;
        construir_hoja_presupuesto(h, o, est);
        QVERIFY(h.texto(1, 12).startsWith(QStringLiteral("Estimado Sr(es). \r\nPor medio de la presente")));
        const int at = fila_con(h, 1, QStringLiteral("Atentamente,"));
        QVERIFY(at > 0);
        QCOMPARE(h.texto(1, at + 8), QStringLiteral("Luis Gil, Gerente"));
        QCOMPARE(h.texto(2, at - 1), QStringLiteral("Precios sujetos a cambio"));
        // the signature over the 3 x 7 block above the signer, centred and not stretched
        QImage firma(40, 20, QImage::Format_RGB32);
        firma.fill(Qt::blue);
        QVERIFY(firma.save(QDir(carpeta_datos()).filePath(QStringLiteral("firma.png"))));
        o.firma = true;
        preparar_marco_presupuesto(h);
        construir_hoja_presupuesto(h, o, est);
        QCOMPARE(h.tipo(2, at + 1), TipoCelda::Imagen);
        QVERIFY(h.union_en(2, at + 1) && h.union_en(2, at + 1)->columna2 == 4 && h.union_en(2, at + 1)->fila2 == at + 7);
        QVERIFY(!h.imagen_estirada(2, at + 1));
    }

    // The discount sheet: line discounts and the totals block of a dollar document.
    void hoja_descuento_totales()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();
        const int n = presupuesto_prueba(d);
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET dcto = 10 WHERE tipo_doc = 'PS' AND numero = ? AND codart = 'A1'"), {n});
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET factor = 1, piva = 16, porc_dcto = 0, descuento = 20, subtotal = 180, "
                                           "texcenta = 30, tiva = 28.8, total = 238.8 WHERE tipo_doc = 'PS' AND numero = ?"),
                            {n});
        traspaso().documento_tipo = QStringLiteral("PS");
        traspaso().documento_numero = QString::number(n);
        Hoja estandar, h;
        preparar_marco_presupuesto(estandar);
        OpcionesPresupuesto o;
        QString comentarios;
        construir_hoja_descuento(h, estandar, o, comentarios);
        QCOMPARE(h.texto(1, 14), QStringLiteral("Código"));
        // The column headings are labels like the others of the frame: bold on silver.
        for (int c = 1; c <= 6; ++c) {
            QVERIFY(h.estilo(c, 14).negrita);
            QCOMPARE(h.estilo(c, 14).color_fondo, QColor(192, 192, 192));
        }
        const int a1 = fila_con(h, 1, QStringLiteral("A1"));
        QVERIFY(a1 >= 15);
        QCOMPARE(h.numero(5, a1), -20.0);
        QCOMPARE(h.numero(6, a1), 180.0);
        QCOMPARE(h.texto(2, fila_con(h, 1, QStringLiteral("S1"))), QStringLiteral("Artículo S1 (E)"));
        const int t = fila_con(h, 4, QStringLiteral("SubTotal USD."));
        QCOMPARE(t, 18);
        QCOMPARE(h.numero(6, t), 230.0);
        QCOMPARE(h.texto(4, t + 1), QStringLiteral("Descuento  USD."));
        QCOMPARE(h.numero(6, t + 1), -20.0);
        QCOMPARE(h.numero(6, t + 2), 30.0);
        QCOMPARE(h.numero(6, t + 3), 180.0);
        QCOMPARE(h.texto(4, t + 4), QStringLiteral("IVA (16%) USD."));
        QCOMPARE(h.texto(4, t + 5), QStringLiteral("TOTAL USD."));
        QCOMPARE(h.numero(6, t + 5), 238.8);
        QVERIFY(h.texto(1, t + 7).startsWith(QStringLiteral("SON: *****")));
        // the totals' labels and the conditions row at the sheet's default size; the amount in
        // words at its own 9
        for (const auto& [c, f] : {std::pair{4, t}, {4, t + 5}, {1, t + 9}}) QCOMPARE(h.estilo(c, f).tamano, 9.6);
        QCOMPARE(h.estilo(1, t + 7).tamano, 9.0);
        QVERIFY(h.estilo(5, t).negrita);

        // percentages with decimals in the regional form; a rebuild gives the same sheet
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET porc_dcto = 12.5, piva = 8.5 WHERE tipo_doc = 'PS' AND numero = ?"), {n});
        const int filas = h.filas();
        construir_hoja_descuento(h, estandar, o, comentarios);
        QCOMPARE(h.filas(), filas);
        QCOMPARE(h.texto(4, t + 1), QStringLiteral("Descuento (12,5%) USD."));
        QCOMPARE(h.texto(4, t + 4), QStringLiteral("IVA (8,5%) USD."));

        // Both sheets' titles are the type's stored description as it is: an empty one stays empty.
        QCOMPARE(h.texto(1, 6), QStringLiteral("Presupuesto de Venta"));
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_desc = '' WHERE td_tipo = 'PS'"));
        construir_hoja_descuento(h, estandar, o, comentarios);
        QCOMPARE(h.texto(1, 6), QString());
        OpcionesPresupuesto oe;
        EstadoHojaPresupuesto est;
        construir_hoja_presupuesto(estandar, oe, est);
        QCOMPARE(estandar.texto(1, 5), QString());
    }

    // Options read at load and remembered per user; the discount sheet shown without a rebuild.
    void opciones_por_usuario()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();
        const int n = presupuesto_prueba(d);
        traspaso().documento_tipo = QStringLiteral("PS");
        traspaso().documento_numero = QString::number(n);
        guardar_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepPsto"), QStringLiteral("totales"), QStringLiteral("1"));
        guardar_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepPsto"), QStringLiteral("Cod"), QStringLiteral("0"));
        const QString sede_antes = sesion().usuario_sede_nombre;
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        FrmRpspto f;
        sesion().usuario_sede_nombre = sede_antes;
        // the first build is audited under the bare caption, then the house style adds the branch
        QCOMPARE(f.windowTitle(), QStringLiteral("Presupuesto / Centro"));
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entró Presupuesto'")), 1);
        QVERIFY(f.chkTotales->isChecked());
        QVERIFY(!f.chkCodigo->isChecked());
        QVERIFY(f.chkpie->isChecked() && f.Chkfirma->isChecked() && f.chkTotal->isChecked() && f.chkDet->isChecked());
        QVERIFY(!f.chkVence->isChecked() && !f.chkDcto->isChecked());
        const int cab = fila_con(f.hoja_estandar(), 1, QStringLiteral("Cantidad"));
        QVERIFY(cab >= 14);
        QCOMPARE(f.hoja_estandar().texto(3, cab), QStringLiteral("Descripción"));
        QVERIFY(f.hoja_estandar().texto(4, cab).isEmpty());
        QCOMPARE(f.hoja_estandar().texto(3, cab + 1), QStringLiteral("Artículo A1 "));
        f.chkVence->click();
        QCOMPARE(leer_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepPsto"), QStringLiteral("vence")).toString(), QStringLiteral("1"));
        QCOMPARE(f.hoja_estandar().alto_fila(9), 0.0);
        QCOMPARE(f.hoja_descuento().alto_fila(9), 0.0);
        f.chkDcto->click();
        QVERIFY(f.fpDescuento->isVisibleTo(&f));
        QVERIFY(!f.fpReporte->isVisibleTo(&f));
        // "Solo Logo" redraws the heading of the standard sheet at once: a company without a
        // picture shows rows 1 to 4 empty, and the heading comes back in the frame's font
        Hoja& s = f.hoja_estandar();
        const QString rif = s.texto(1, 2);
        QVERIFY(!rif.isEmpty());
        f.chkLogo->click();
        QCOMPARE(leer_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepPsto"), QStringLiteral("Logo")).toString(), QStringLiteral("1"));
        for (int fila = 1; fila <= 4; ++fila) QVERIFY(s.texto(1, fila).isEmpty());
        f.chkLogo->click();
        QCOMPARE(s.texto(1, 2), rif);
        QCOMPARE(s.estilo(1, 2).tamano, 9.6);
        QVERIFY(s.estilo(1, 2).negrita);
        QCOMPARE(s.estilo(2, 1).tamano, 9.6);
        // Every activation sets the preview margins again (a preview sets its own meanwhile).
        margenes_impresion() = MargenesImpresion{1000, 1000, 1000, 1000};
        QEvent activacion(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&f, &activacion);
        const MargenesImpresion& m = margenes_impresion();
        QCOMPARE((QList<int>{int(m.izquierdo), int(m.derecho), int(m.superior), int(m.inferior)}), (QList<int>{100, 0, 0, 100}));

        // A stored row-1 height that is no number stops each build where it is read: the standard
        // sheet says so and has no lines nor footer, the discount sheet stops silently.
        guardar_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepPsto"), QStringLiteral("Col1"), QStringLiteral("alto"));
        guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        FrmRpspto g;
        guion().verificar();
        QCOMPARE(fila_con(g.hoja_estandar(), 5, QStringLiteral("Sub Total")), 0);
        QCOMPARE(g.hoja_estandar().filas(), 14);
        QCOMPARE(g.hoja_descuento().filas(), 14);
    }

    // The direct print: page 1 of the standard sheet goes to the printer chosen; a cancelled
    // printer set-up prints nothing.
    void impresion_directa()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();
        const int n = presupuesto_prueba(d);
        traspaso().documento_tipo = QStringLiteral("PS");
        traspaso().documento_numero = QString::number(n);
        FrmRpspto f;
        QPrinter& impresora = impresora_actual();
        const QString ruta = carpeta_temporal() + QStringLiteral("/presupuesto_directo.pdf");
        QFile::remove(ruta);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(ruta);
        guion().responder_impresora(false);
        f.imprimir_default();
        QVERIFY(!QFile::exists(ruta));
        guion().responder_impresora(true);
        f.imprimir_default();
        guion().verificar();
        // a page that does not print is told in a plain box
        impresora.setOutputFileName(QStringLiteral("/carpeta-que-no-existe/presupuesto.pdf"));
        guion().responder_impresora(true).esperar_mensaje(QStringLiteral("No se pudo imprimir el documento"));
        f.imprimir_default();
        QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
        guion().verificar();
        impresora.setOutputFileName(QString());
        const QString impreso = ventas::texto_pdf(ruta);
        QVERIFY2(!impreso.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
        QVERIFY(impreso.contains(QStringLiteral("Artículo A1")));
    }

    // The web quote: totals, save, save again (stored date kept, deleted line gone), clone, and
    // a failing line that rolls the whole save back.
    void cotizacion_guardada_y_clonada()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_ventas();
        Cotizacion c = cotizacion_prueba();
        TotalesCotizacion t = calcular_totales_cotizacion(c.renglones);
        QCOMPARE(t.subtotal, 35.12);
        QCOMPARE(t.iva, 5.6);
        QCOMPARE(t.total, 40.72);
        QString msg;
        const int id = guardar_cotizacion(c, false, msg);
        QVERIFY2(id > 0, qPrintable(msg));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT codart, moneda, caracteristica FROM ren_cotizacion WHERE idcot = ? ORDER BY idrenglon"),
                              {id}),
                 (QStringList{QStringLiteral("A1|Bs.|Acero"), QStringLiteral("S1|Bs.|")}));
        QCOMPARE(valor_ventas(QStringLiteral("SELECT SUM(cantidad * precio) FROM ren_cotizacion WHERE idcot = ?"), {id}).toDouble(), 30.12);
        QCOMPARE(valor_ventas(QStringLiteral("SELECT cot_comen FROM cotizacion WHERE cot_id = ?"), {id}).toString(),
                 QStringLiteral("Entrega d'urgence"));

        // Loaded back (with the issue date the form is handed, today); a line removed and another
        // added, saved again.
        fijar_reloj(QDateTime(QDate(2025, 4, 2), QTime(9, 0)));
        Cotizacion cargada;
        QVERIFY(cargar_cotizacion(id, cargada));
        cargada.fecha = hoy();
        cargada.tipo = c.tipo;
        cargada.codigo = c.codigo;
        const int borrado = cargada.renglones[1].idrenglon;
        cargada.renglones_borrados = {borrado};
        cargada.renglones.erase(cargada.renglones.begin() + 1);
        cargada.renglones.push_back(renglon("B1", "Artículo B1", 2, 4000, 16));
        QCOMPARE(guardar_cotizacion(cargada, false, msg), id);
        QVERIFY(borrado > 0);
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM ren_cotizacion WHERE codart = 'S1'")), 0);
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM ren_cotizacion WHERE idcot = ?"), {id}), 2);
        QCOMPARE(valor_ventas(QStringLiteral("SELECT cot_fec FROM cotizacion WHERE cot_id = ?"), {id}).toDate(), QDate(2025, 4, 2));
        // The IVA amount is above what DECIMAL(5,2) held.
        QCOMPARE(valor_ventas(QStringLiteral("SELECT cot_iva FROM cotizacion WHERE cot_id = ?"), {id}).toDouble(), 1284.8);

        // Clone: new header and new line keys; the source keeps its lines.
        const int clon = guardar_cotizacion(cargada, true, msg);
        QVERIFY(clon > id);
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM ren_cotizacion WHERE idcot = ?"), {clon}), 2);
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM ren_cotizacion WHERE idcot = ?"), {id}), 2);

        // A line the database refuses: nothing of the save stays, the removed line neither.
        if (e.backend() == Backend::SQLite)
            conexion().ejecutar(QStringLiteral("CREATE TRIGGER malo BEFORE INSERT ON ren_cotizacion WHEN NEW.codart = 'MALO' "
                                               "BEGIN SELECT RAISE(ABORT, 'renglon rechazado'); END"));
        else
            conexion().ejecutar(QStringLiteral("CREATE TRIGGER malo BEFORE INSERT ON ren_cotizacion FOR EACH ROW BEGIN IF NEW.codart = "
                                               "'MALO' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'renglon rechazado'; END IF; END"));
        Cotizacion otra;
        QVERIFY(cargar_cotizacion(id, otra));
        otra.fecha = hoy();
        otra.tipo = c.tipo;
        otra.codigo = c.codigo;
        otra.comentarios = QStringLiteral("cambiado");
        otra.renglones_borrados = {otra.renglones[0].idrenglon};
        otra.renglones.erase(otra.renglones.begin());
        otra.renglones.push_back(renglon("C1", "Nuevo", 1, 5, 16));
        otra.renglones.push_back(renglon("MALO", "Rechazado", 1, 5, 16));
        QCOMPARE(guardar_cotizacion(otra, false, msg), 0);
        QVERIFY(msg.contains(QStringLiteral("renglon rechazado")));
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM ren_cotizacion WHERE idcot = ?"), {id}), 2);
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM ren_cotizacion WHERE codart = 'C1'")), 0);
        QCOMPARE(valor_ventas(QStringLiteral("SELECT cot_comen FROM cotizacion WHERE cot_id = ?"), {id}).toString(),
                 QStringLiteral("Entrega d'urgence"));

        // Refusals before anything is written.
        Cotizacion vacia = cotizacion_prueba();
        vacia.codigo.clear();
        QCOMPARE(guardar_cotizacion(vacia, false, msg), 0);
        QCOMPARE(msg, QStringLiteral("Debe especificar un cliente "));
        vacia = cotizacion_prueba();
        vacia.renglones = {renglon("A1", "x", 1, 0.5, 0)};
        QCOMPARE(guardar_cotizacion(vacia, false, msg), 0);
        QCOMPARE(msg, QStringLiteral("Verifique los productos a cotizar"));
    }

    // The e-mail request against a local server: members in order, qualifying lines only, notes,
    // the reply's message whatever the HTTP status; a reply that is no JSON object and one without
    // its message are failures.
    void correo_de_cotizacion()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_ventas();
        AjustesEmpresa& a = empresa();
        a.empresa_email = QStringLiteral("ventas@acme.ve");
        a.empresa_rif = QStringLiteral("J-000000001");
        Cotizacion c = cotizacion_prueba();
        c.cot_id = 45;
        c.moneda = QStringLiteral("$");
        c.entrega = QStringLiteral("  15 días ");
        const nlohmann::ordered_json j =
            armar_json_cotizacion(c, calcular_totales_cotizacion(c.renglones), QStringLiteral("cli@x.ve"), QStringLiteral("Asunto"),
                                  QStringLiteral("Hola"));
        QStringList claves;
        for (auto it = j.begin(); it != j.end(); ++it) claves << QString::fromStdString(it.key());
        QCOMPARE(claves.join(u','), QStringLiteral("de,para,documento,asunto,html,mos_emp,cod_emp,nom_emp,dir_emp,gen_emp,tipo_doc,"
                                                   "nro_doc,emision,vence,credito,cod_cte,nom_cte,dir_cte,dir_env,paciente,medico,"
                                                   "observacion,moneda,mensaje,imagen,detalles,subtotal,notificaciones"));
        QCOMPARE(QString::fromStdString(j["nro_doc"].get<std::string>()), QStringLiteral("0000000045"));
        QCOMPARE(QString::fromStdString(j["credito"].get<std::string>()), QStringLiteral("15 día(s)"));
        QCOMPARE(QString::fromStdString(j["cod_cte"].get<std::string>()), QStringLiteral("J-301234567"));
        QCOMPARE(j["detalles"].size(), size_t(2));
        QCOMPARE(j["detalles"][1]["subtotal"].get<double>(), 0.12);
        QCOMPARE(QString::fromStdString(j["subtotal"][4]["titulo"].get<std::string>()), QStringLiteral("16% IVA $"));
        QCOMPARE(QString::fromStdString(j["subtotal"][2]["titulo"].get<std::string>()), QStringLiteral("Descuento $ (0,00%)"));
        QCOMPARE(j["notificaciones"].size(), size_t(1));
        QCOMPARE(QString::fromStdString(j["notificaciones"][0]["titulo"].get<std::string>()), QStringLiteral("Tiempo de Entregas"));
        QCOMPARE(QString::fromStdString(j["notificaciones"][0]["valor"].get<std::string>()), QStringLiteral("15 días"));
        c.entrega.clear();
        QVERIFY(armar_json_cotizacion(c, {}, {}, {}, {})["notificaciones"].dump() == "[null]");
        // a failed lookup of the rate stops the request, with no box of its own and nothing sent
        crear_lectura_fallida(conexion(), QStringLiteral("iva"), QStringLiteral("1 = 1"));
        {
            const auto restaurar = qScopeGuard([] {
                conexion().ejecutar(QStringLiteral("DROP VIEW iva"));
                conexion().ejecutar(conexion().es_sqlite() ? QStringLiteral("ALTER TABLE iva_filas RENAME TO iva")
                                                           : QStringLiteral("RENAME TABLE iva_filas TO iva"));
            });
            QVERIFY_THROWS_EXCEPTION(ErrorBD, armar_json_cotizacion(c, {}, {}, {}, {}));
        }
        guion().verificar();

        bool ok = false;
        {
            ServidorPrueba s(200, R"({"estado":"ok","mensaje":"Enviado a cli@x.ve"})");
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Correo"), s.direccion());
            QCOMPARE(enviar_cotizacion(j, ok), QStringLiteral("Enviado a cli@x.ve"));
            QVERIFY(ok);
            QVERIFY(s.linea.startsWith(QStringLiteral("POST /api/documentos")));
            QVERIFY(nlohmann::ordered_json::parse(s.cuerpo.toStdString()) == j);
        }
        {
            // the status is not examined: the reply's second member is the message
            ServidorPrueba s(500, R"({"estado":"error","mensaje":"caido"})");
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Correo"), s.direccion());
            QCOMPARE(enviar_cotizacion(j, ok), QStringLiteral("caido"));
            QVERIFY(ok);
        }
        {
            ServidorPrueba s(502, "<html>Bad Gateway</html>");
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Correo"), s.direccion());
            guion().esperar_mensaje(QStringLiteral("JSON"));
            QVERIFY(enviar_cotizacion(j, ok).isEmpty());
            QVERIFY(!ok);
        }
        {
            ServidorPrueba s(200, R"({"estado":"ok"})");
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Correo"), s.direccion());
            guion().esperar_mensaje(QStringLiteral("Subíndice fuera del intervalo"));
            enviar_cotizacion(j, ok);
            QVERIFY(!ok);
        }
        borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Correo"));
    }

    // The quote form: a line entered through the grid, saved, e-mailed with the dialog ("Salir"
    // sends nothing, a confirmed send shows the service's message) and printed.
    void formulario_cotizacion_web()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_ventas();
        empresa().formato_numero = QStringLiteral("###,###.00");
        empresa().empresa_email = QStringLiteral("ventas@acme.ve");
        traspaso().cliente_texto_agenda = QStringLiteral("J;301234567;Juan;ACME C.A.;0212;;cli@x.ve;Av. Bolívar;10/03/2025;11/03/2025;0;");
        FrmPptoMM f;
        QVERIFY(f.btnGuardar->isEnabled());
        QCOMPARE(f.txtStatus->text(), QStringLiteral("Pendiente"));
        f.GridVentas->setFocus();
        auto* m = f.GridVentas->model();
        QVERIFY(m->setData(m->index(0, 0), QStringLiteral("A1")));
        f.GridVentas->setCurrentIndex(m->index(0, 0));
        QTest::keyClick(f.GridVentas, Qt::Key_Return);
        QCOMPARE(f.grilla().texto(col_cot::Descripcion, 1), QStringLiteral("Artículo A1"));
        QCOMPARE(f.grilla().numero(col_cot::PorIva, 1), 16.0);
        QCOMPARE(f.txtTotal->text(), QStringLiteral("116,00"));
        // The found article leaves the cursor on its code; Enter in another cell moves to the next one.
        QCOMPARE(f.GridVentas->currentIndex().column(), 0);
        f.GridVentas->setCurrentIndex(m->index(0, col_cot::Cantidad - 1));
        QTest::keyClick(f.GridVentas, Qt::Key_Return);
        QCOMPARE(f.GridVentas->currentIndex().column(), col_cot::Precio - 1);
        // A code typed into the cell, key by key, and Enter: the keys are the editor's (none of
        // them empties the cell being typed), and once the editor hands the text to the cell the
        // same lookup fills the line. Delete inside the editor asks nothing.
        f.show();
        f.GridVentas->setCurrentIndex(m->index(1, 0));
        QCoreApplication::processEvents();
        f.GridVentas->edit(m->index(1, 0));
        auto* editor = f.GridVentas->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        const auto teclas = [editor](const QString& texto) {
            for (const QChar ch : texto) {
                QTest::keyClick(editor, ch.toLatin1());
                QCoreApplication::processEvents();
            }
        };
        teclas(QStringLiteral("S1x"));
        for (const Qt::Key k : {Qt::Key_Backspace, Qt::Key_Home}) QTest::keyClick(editor, k);
        teclas(QStringLiteral("Z"));
        for (const Qt::Key k : {Qt::Key_Home, Qt::Key_Delete}) QTest::keyClick(editor, k);
        QCoreApplication::processEvents();
        QCOMPARE(editor->text(), QStringLiteral("S1"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(f.grilla().texto(col_cot::Codigo, 2), QStringLiteral("S1"));
        QCOMPARE(f.grilla().texto(col_cot::Descripcion, 2), QStringLiteral("Artículo S1"));
        QCOMPARE(f.GridVentas->currentIndex(), m->index(1, 0));
        f.grilla().escribir_texto(col_cot::Codigo, 2, QString());
        f.grilla().escribir_numero(col_cot::Precio, 2, 0);
        f.cmbMoneda->setCurrentText(QStringLiteral("$"));
        QCOMPARE(f.lblTotal->text(), QStringLiteral("Total $"));

        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!!"));
        f.btnGuardar->trigger();
        const int id = f.txtppto->text().toInt();
        QVERIFY(id > 0);
        QCOMPARE(valor_ventas(QStringLiteral("SELECT moneda FROM ren_cotizacion WHERE idcot = ?"), {id}).toString(), QStringLiteral("$"));

        ServidorPrueba s(200, R"({"ok":1,"mensaje":"Cotización enviada"})");
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Correo"), s.direccion());
        // a number box that is no number (an agenda text without it): the conversion's warning, no dialog
        f.txtppto->clear();
        guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        f.btnEnviar->trigger();
        guion().verificar();
        f.txtppto->setText(QString::number(id));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmEnvio"));
        f.btnEnviar->trigger();
        QCOMPARE(s.peticiones, 0);
        QString para;
        guion().responder_modal(
            [&para](QDialog& d) {
                auto& envio = static_cast<FrmEnvio&>(d);
                para = envio.txtpara->text();
                envio.txtMensaje->setPlainText(QStringLiteral("Adjunto"));
                envio.confirmar();
                return d.result();
            },
            QStringLiteral("FrmEnvio"));
        guion().esperar_mensaje(QStringLiteral("Cotización enviada"));
        f.btnEnviar->trigger();
        QCOMPARE(s.peticiones, 1);
        QCOMPARE(para, QStringLiteral("cli@x.ve"));
        QVERIFY(s.cuerpo.contains("\"mensaje\":\"Adjunto\""));
        borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Correo"));

        // The client box: F4 opens the client search and loads the client chosen there (the
        // letter it answers picks between two clients of one number); a click on "Rif/Cédula:"
        // changes the client once confirmed.
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* dlg = new QDialog;
            dlg->setObjectName(QStringLiteral("FrmBusAsi"));
            return dlg;
        });
        int tipo_busqueda = -1;
        const auto elegir = [&tipo_busqueda](const char* letra) {
            guion().responder_modal(
                [&tipo_busqueda, letra](QDialog&) {
                    tipo_busqueda = traspaso().busqueda_tipo;
                    traspaso().busqueda_codigo = QStringLiteral("301234567");
                    traspaso().busqueda_valor2 = QString::fromLatin1(letra);
                    return 1;
                },
                QStringLiteral("FrmBusAsi"));
        };
        elegir("V");
        QTest::keyClick(f.txtCodigo, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(tipo_busqueda, 2);
        QCOMPARE(f.txtTipo->currentText(), QStringLiteral("V"));
        QCOMPARE(f.txtRazon->text(), QStringLiteral("Ana Pérez"));
        QCOMPARE(f.txtDir->toPlainText(), QStringLiteral("Calle 1"));
        elegir("J");
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma modificar el cliente Ana Pérez ?"));
        QTest::mouseClick(f.Label1, Qt::LeftButton);
        guion().verificar();
        QCOMPARE(f.txtRazon->text(), QStringLiteral("ACME C.A."));
        QCOMPARE(f.txtTipo->currentText(), QStringLiteral("J"));

        // The stored quote reopened from the client's list: its lines come back under the number
        // handed over, the issue date is the one handed over (today, not the stored 10/03), and
        // saving again stores it.
        fijar_reloj(QDateTime(QDate(2025, 3, 20), QTime(9, 0)));
        traspaso().cliente_texto_agenda =
            QStringLiteral("J;301234567;Juan;ACME C.A.;0212;;cli@x.ve;Av. Bolívar;20/03/2025;21/03/2025;%1;").arg(numero_cotizacion(id));
        FrmPptoMM g;
        QCOMPARE(g.txtppto->text(), numero_cotizacion(id));
        QCOMPARE(g.DTPFecha->date(), QDate(2025, 3, 20));
        QCOMPARE(g.grilla().texto(col_cot::Codigo, 1), QStringLiteral("A1"));
        QCOMPARE(g.cmbMoneda->currentText(), QStringLiteral("$"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!!"));
        g.btnGuardar->trigger();
        QCOMPARE(valor_ventas(QStringLiteral("SELECT cot_fec FROM cotizacion WHERE cot_id = ?"), {id}).toDate(), QDate(2025, 3, 20));
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM cotizacion")), 1);

        // F5 in a code cell: the article search with the cell's text; the article chosen fills
        // the line but its characteristic, which stays as typed, and the cursor goes to the description.
        delete formulario_si_cargado(QStringLiteral("frmbArt"));
        registrar_formulario(QStringLiteral("frmbArt"), [] {
            auto* dlg = new QDialog;
            dlg->setObjectName(QStringLiteral("frmbArt"));
            return dlg;
        });
        QString buscado;
        guion().responder_modal(
            [&buscado](QDialog&) {
                buscado = traspaso().busqueda_texto;
                traspaso().busqueda_codigo = QStringLiteral("A1");
                return 1;
            },
            QStringLiteral("frmbArt"));
        auto* mg = g.GridVentas->model();
        g.grilla().escribir_texto(col_cot::Codigo, 2, QStringLiteral("Art"));
        g.grilla().escribir_texto(col_cot::Caracteristica, 2, QStringLiteral("propia"));
        g.GridVentas->setFocus();
        g.GridVentas->setCurrentIndex(mg->index(1, 0));
        QTest::keyClick(g.GridVentas, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(buscado, QStringLiteral("Art"));
        QCOMPARE(g.grilla().texto(col_cot::Codigo, 2), QStringLiteral("A1"));
        QCOMPARE(g.grilla().texto(col_cot::Descripcion, 2), QStringLiteral("Artículo A1"));
        QCOMPARE(g.grilla().texto(col_cot::Caracteristica, 2), QStringLiteral("propia"));
        QCOMPARE(g.GridVentas->currentIndex(), mg->index(1, col_cot::Descripcion - 1));
    }

    // The quote form's dialogs: the RIF lookup fills the client's legal name, "Ver Notas" edits the
    // closing texts the save stores, and a line's characteristics are edited in their dialog.
    void dialogos_de_la_cotizacion_web()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_ventas();
        prueba::ServidorRif servidor([](const QUrlQuery&) { return prueba::pagina_contribuyente("J301234567", "ACME, C.A. (ACME, C.A.)"); });
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Seniat"), QStringLiteral("Servidor"), servidor.direccion());
        // a hand-over issue date that is no date: the type-mismatch warning, and the opening ends
        // there (the boxes before it set, the quote number not)
        traspaso().cliente_texto_agenda = QStringLiteral("J;301234567;Juan;;0212;;cli@x.ve;Av. Bolívar;31/02/2025;;7;");
        guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        {
            FrmPptoMM malo;
            guion().verificar();
            QCOMPARE(malo.txtNombre->text(), QStringLiteral("Juan"));
            QVERIFY(malo.txtppto->text() != QStringLiteral("7"));
        }
        // a client of the agenda without a legal name yet
        traspaso().cliente_texto_agenda = QStringLiteral("J;301234567;;;0212;;cli@x.ve;Av. Bolívar;10/03/2025;11/03/2025;0;");
        FrmPptoMM f;
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("301234567"));
        QVERIFY(f.txtRazon->text().isEmpty());
        // a lookup page that cannot be reached: the one message, and no box changes
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Seniat"), QStringLiteral("Servidor"), QStringLiteral("http://127.0.0.1:9"));
        guion().esperar_mensaje(QStringLiteral("NO SE REALIZO LA OPERACIÓN"));
        f.cmdConsultar->click();
        guion().verificar();
        QVERIFY(f.txtRazon->text().isEmpty());
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("301234567"));
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Seniat"), QStringLiteral("Servidor"), servidor.direccion());
        // a validation image that does not arrive: the dialog's own warning with the failure,
        // then the dialog without a picture: cancelled, it asks for the code; a typed code goes
        // on with the search
        servidor.negar_imagen(true);
        guion().esperar_mensaje(QStringLiteral("respondió con el error 403"));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmCaptcha"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar el código de validación"));
        f.cmdConsultar->click();
        guion().verificar();
        QVERIFY(f.txtRazon->text().isEmpty());
        guion().esperar_mensaje(QStringLiteral("respondió con el error 403"));
        guion().responder_modal(
            [](QDialog& d) {
                d.findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->setText(QStringLiteral("k9"));
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmCaptcha"));
        f.cmdConsultar->click();
        guion().verificar();
        servidor.negar_imagen(false);
        borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Seniat"), QStringLiteral("Servidor"));
        QCOMPARE(f.txtRazon->text(), QStringLiteral("ACME, C.A."));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("ACME, C.A."));

        guion().responder_modal(
            [](QDialog& d) {
                auto& c = static_cast<FrmCotWeb&>(d);
                c.txtNota->setPlainText(QStringLiteral("Precios sujetos a cambio"));
                c.txtEntrega->setPlainText(QStringLiteral("15 días hábiles"));
                c.txtCondicion->setPlainText(QStringLiteral("Contado"));
                c.actualizar();
                return d.result();
            },
            QStringLiteral("FrmCotWeb"));
        f.cmdDet->click();
        QCOMPARE(traspaso_presupuestos().cotizacion_entrega, QStringLiteral("15 días hábiles"));
        // "Salir" leaves the texts as they were
        guion().responder_modal(
            [](QDialog& d) {
                static_cast<FrmCotWeb&>(d).txtEntrega->setPlainText(QStringLiteral("otra"));
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmCotWeb"));
        f.cmdDet->click();
        QCOMPARE(traspaso_presupuestos().cotizacion_entrega, QStringLiteral("15 días hábiles"));

        auto* m = f.GridVentas->model();
        QVERIFY(m->setData(m->index(0, 0), QStringLiteral("A1")));
        f.GridVentas->setCurrentIndex(m->index(0, 0));
        QTest::keyClick(f.GridVentas, Qt::Key_Return);
        QCOMPARE(f.grilla().texto(col_cot::Descripcion, 1), QStringLiteral("Artículo A1"));
        guion().responder_modal(
            [](QDialog& d) {
                auto& c = static_cast<FrmEspecificacion&>(d);
                c.txtEspecificacion->setPlainText(QStringLiteral("Acero inoxidable, 220 V"));
                c.actualizar();
                return d.result();
            },
            QStringLiteral("FrmEspecificacion"));
        f.ver_especificacion(1);
        QCOMPARE(f.grilla().texto(col_cot::Caracteristica, 1), QStringLiteral("Acero inoxidable, 220 V"));

        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!!"));
        f.btnGuardar->trigger();
        const int id = f.txtppto->text().toInt();
        QVERIFY(id > 0);
        QCOMPARE(valor_ventas(QStringLiteral("SELECT cot_entrega FROM cotizacion WHERE cot_id = ?"), {id}).toString(),
                 QStringLiteral("15 días hábiles"));
        QCOMPARE(valor_ventas(QStringLiteral("SELECT cot_nota FROM cotizacion WHERE cot_id = ?"), {id}).toString(),
                 QStringLiteral("Precios sujetos a cambio"));
        QCOMPARE(valor_ventas(QStringLiteral("SELECT caracteristica FROM ren_cotizacion WHERE idcot = ?"), {id}).toString(),
                 QStringLiteral("Acero inoxidable, 220 V"));
    }

    // The printed quote: lines with their characteristics, totals and the closing sections.
    void hoja_impresa_de_cotizacion()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_ventas();
        Cotizacion c = cotizacion_prueba();
        c.cot_id = 12;
        c.renglones.push_back(renglon("B1", "Segunda", 2, 4, 16));
        c.condicion = QStringLiteral("50% anticipo");
        Hoja h;
        preparar_marco_cotizacion(h);
        for (int vez = 0; vez < 2; ++vez) imprimir_cotizacion(h, c, calcular_totales_cotizacion(c.renglones));
        QCOMPARE(h.texto(1, 3), QStringLiteral("0000000012"));
        QCOMPARE(h.texto(2, 10), QStringLiteral("J301234567"));
        QCOMPARE(h.texto(3, 20), QStringLiteral("Precio Unitario Bs."));
        QCOMPARE(h.texto(2, 21), QStringLiteral("Artículo A1"));
        QCOMPARE(h.numero(4, 21), 30.0);
        QVERIFY(h.texto(2, 22).startsWith(QStringLiteral("Acero\r\n")));
        QCOMPARE(h.texto(2, 23), QStringLiteral("Servicio"));
        QCOMPARE(h.texto(2, 24), QStringLiteral("Segunda"));
        QCOMPARE(h.texto(3, 26), QStringLiteral("SUB-TOTAL Bs."));
        QCOMPARE(h.texto(3, 27), QStringLiteral("IVA Bs.(16%) "));
        QCOMPARE(h.numero(4, 28), calcular_totales_cotizacion(c.renglones).total);
        QCOMPARE(h.saltos_pagina().size(), size_t(1));
        const int titulo = fila_con(h, 1, QStringLiteral("CONDICIONES DE PAGO"));
        QCOMPARE(titulo, h.saltos_pagina()[0] + 10);
    }

    // The quote list and its summary sheet read the stored dates and totals as the server's text
    // on MariaDB: each figure must be the number and the day a plain read of the column gives,
    // for totals with all their decimals, negative, Null, large, and paid exactly or a cent short.
    void cifras_de_las_listas_como_las_columnas()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();
        cuentas_prueba();
        const QVariant nulo;
        const QList<QVariant> totales{1160.12345, -50.125, nulo, 123456789.98765, 0.1, 262.005};
        std::vector<int> numeros;
        for (const QVariant& t : totales) {
            const int n = presupuesto_prueba(d);
            numeros.push_back(n);
            conexion().ejecutar(QStringLiteral("UPDATE encventa SET total = ?, fecha_vence = ? WHERE tipo_doc = 'PS' AND numero = ?"),
                                {t, numeros.size() % 2 ? QVariant(QDateTime(kHoy, QTime(0, 0))) : QVariant(QDateTime(kHoy.addDays(30), QTime(0, 0))), n});
        }
        // the last one paid exactly, the fourth a cent short
        conexion().ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, fecha, anticipo, banco) VALUES (951, ?, 0, 'B1')"), {kHoy});
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha) VALUES (951, 'PS', ?, 262.01, ?), "
                                           "(951, 'PS', ?, 123456789.97765, ?)"),
                            {numeros[5], QDateTime(kHoy, QTime(8, 0)), numeros[3], QDateTime(kHoy, QTime(9, 0))});
        FiltroPresupuestos f;
        f.series = {QStringLiteral("PS")};
        f.desde = kHoy;
        f.hasta = kHoy;
        const std::vector<FilaPresupuesto> l = listar_presupuestos(f);
        QCOMPARE(int(l.size()), int(numeros.size()));
        Hoja h;
        construir_resumen_presupuestos(h, f, ClaseLista::Presupuestos, kHoy, kHoy);
        const int primera = fila_con(h, 1, QStringLiteral("PS %1").arg(numeros[0]));
        QVERIFY(primera > 0);
        const QString mascara = empresa().formato_numero;
        const double escala = std::pow(10.0, decimales_mascara(mascara));
        for (size_t i = 0; i < numeros.size(); ++i) {
            const QVariant total = valor_ventas(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'PS' AND numero = ?"), {numeros[i]});
            const QVariant vence =
                valor_ventas(QStringLiteral("SELECT fecha_vence FROM encventa WHERE tipo_doc = 'PS' AND numero = ?"), {numeros[i]});
            QCOMPARE(l[i].numero, qlonglong(numeros[i]));
            QCOMPARE(l[i].total, total.isNull() ? 0.0 : total.toDouble());
            QCOMPARE(l[i].vence, a_fecha(vence));
            QCOMPARE(l[i].condicion, i % 2 ? QStringLiteral("CREDITO") : QStringLiteral("CONTADO"));
            const int R = primera + int(i);
            QCOMPARE(h.numero(7, R), std::round(l[i].total * escala) / escala);
            QCOMPARE(h.texto(6, R), a_fecha(vence).toString(QStringLiteral("dd/MM/yyyy")));
            QCOMPARE(h.texto(5, R), i % 2 ? QStringLiteral("Crédito") : QStringLiteral("Contado"));
        }
        QCOMPARE(l[3].columna5, QStringLiteral("ABONOS"));
        QCOMPARE(l[5].columna5, QStringLiteral("PAGADO"));
        QCOMPARE(l[5].columna6, kHoy.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(l[2].columna5, QStringLiteral("PENDIENTE"));
    }

    // Both lists: the caption carries the user's branch (in the audit rows too), the company's
    // RIF and name show at the top, and F5 in the client box rebuilds the list before it opens the
    // client master.
    void ventana_de_las_listas()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_ventas();
        const QString sede_antes = sesion().usuario_sede_nombre;
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        registrar_formulario(QStringLiteral("FrmCli"), [] {
            auto* dlg = new QDialog;
            dlg->setObjectName(QStringLiteral("FrmCli"));
            return dlg;
        });
        for (const bool apartado : {false, true}) {
            std::unique_ptr<FrmListaPresupuestos> f;
            if (apartado)
                f = std::make_unique<FrmDetApdo>();
            else
                f = std::make_unique<FrmPresupuesto>();
            const QString titulo = apartado ? QStringLiteral("Apartado de Mercancias / Centro") : QStringLiteral("Presupuesto / Centro");
            QCOMPARE(f->windowTitle(), titulo);
            QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {QStringLiteral("Entró ") + titulo}),
                     1);
            f->resize(900, 500);
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.get()));
            const auto* empresa_lbl = f->findChild<QLabel*>(QStringLiteral("lblDinamic"));
            QVERIFY(empresa_lbl);
            QCOMPARE(empresa_lbl->text(), empresa().empresa_rif.trimmed() + u' ' + empresa().empresa_razon_social.trimmed());
            int listas = -1;
            guion().responder_modal(
                [&](QDialog&) {
                    listas = contar_ventas(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"),
                                           {QStringLiteral("Seleccionó ") + titulo + QStringLiteral(" Período %")});
                    return int(QDialog::Rejected);
                },
                QStringLiteral("FrmCli"));
            f->txtcodcli->setFocus();
            QTest::keyClick(f->txtcodcli, Qt::Key_F5);
            guion().verificar();
            QCOMPARE(listas, 1);
            f->hide();
        }
        sesion().usuario_sede_nombre = sede_antes;
    }

    // The quote list: filters, payment state, the batch annulment under a valid and a wrong key,
    // documents with collections annulled too; the layaway list's amounts.
    void listas_y_anulacion()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();
        const int p1 = presupuesto_prueba(d);
        const int p2 = presupuesto_prueba(d);
        const int p3 = presupuesto_prueba(d);
        cuentas_prueba();
        const int mov = 950;
        conexion().ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, fecha, anticipo, banco) VALUES (?, ?, 0, 'B1')"), {mov, kHoy});
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha) VALUES (?, 'PS', ?, 100, ?)"),
                            {mov, p2, QDateTime(kHoy, QTime(8, 0))});
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha) VALUES (?, 'PS', ?, 262, ?)"),
                            {mov, p3, QDateTime(kHoy, QTime(8, 0))});
        FiltroPresupuestos f;
        f.series = {QStringLiteral("PS")};
        f.desde = kHoy;
        f.hasta = kHoy;
        std::vector<FilaPresupuesto> l = listar_presupuestos(f);
        QCOMPARE(int(l.size()), 3);
        QCOMPARE(l[0].columna5, QStringLiteral("PENDIENTE"));
        QCOMPARE(l[0].columna6, QStringLiteral("-"));
        QCOMPARE(l[1].columna5, QStringLiteral("ABONOS"));
        QCOMPARE(l[1].columna6, kHoy.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(l[2].columna5, QStringLiteral("PAGADO"));
        QCOMPARE(l[0].condicion, QStringLiteral("CREDITO"));
        f.desde = kHoy.addDays(1);
        QVERIFY(listar_presupuestos(f).empty());
        f.desde = kHoy;
        f.status = QStringLiteral("ANULADO");
        QVERIFY(listar_presupuestos(f).empty());
        f.status.clear();

        // The form: a wrong key changes nothing; a valid one annuls every checked document, also
        // those with collections.
        FrmPresupuesto frm;
        frm.VerReporte();
        QCOMPARE(frm.Lista->topLevelItemCount(), 4);
        QCOMPARE(frm.hoja().numero(7, fila_con(frm.hoja(), 4, QStringLiteral("Total General"))), 786.0);
        frm.chkTodos->click();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("irreversible"));
        guion().responder_clave(QStringLiteral("0000"));
        guion().esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        frm.anular();
        QCOMPARE(guion().cajas().first().clase, QStringLiteral("pregunta"));
        QCOMPARE(guion().cajas().first().titulo, QString());  // the question has the default title
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE status = 'ANULADO'")), 0);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("irreversible"));
        guion().responder_clave(QStringLiteral("1234"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado!!"));
        frm.anular();
        QCOMPARE(filas_ventas(QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = 'PS' AND status = 'ANULADO' AND total = 0 "
                                             "ORDER BY numero")),
                 (QStringList{QString::number(p1), QString::number(p2), QString::number(p3)}));
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'PS' AND precio <> 0")), 0);
        QVERIFY(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE tipo_doc = 'PS' AND numero = ?"), {p2}) > 0);
        QCOMPARE(frm.Lista->topLevelItem(1)->text(6), QStringLiteral("ANULADO"));

        // F7 exports the summary sheet as a report sheet, with its grid lines
        {
            QTemporaryDir dir;
            guion().responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado en"));
            QTest::keyRelease(&frm, Qt::Key_F7);
            guion().verificar();
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
            QVERIFY(frm.hoja().impresion().imprimir_cuadricula);
        }

        // A double click opens the real sales form on the row's document.
        empresa().empresa_almacen = 0;
        registrar_formulario(QStringLiteral("FrmVentas"), [] { return new FrmVentas; });
        QString abierto;
        guion().responder_modal(
            [&abierto](QDialog& dlg) {
                if (auto* v = qobject_cast<FrmVentas*>(&dlg)) abierto = v->txtNrofact->text();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmVentas"));
        frm.Lista->setCurrentItem(frm.Lista->topLevelItem(3));
        emit frm.Lista->itemDoubleClicked(frm.Lista->topLevelItem(3), 0);
        guion().verificar();
        QCOMPARE(abierto.trimmed().toInt(), p3);
        QCOMPARE(traspaso().documento_mov, QStringLiteral("PS"));

        // Emptied pickers leave that side of the period open; the summary's title keeps for it the
        // date the last report set, and the audit row names no date there.
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET fecha_emision = ? WHERE tipo_doc = 'PS' AND numero = ?"),
                            {QDateTime(kHoy.addDays(-40), QTime(10, 0)), p1});
        frm.VerReporte();
        QCOMPARE(frm.Lista->topLevelItemCount(), 3);
        contexto_menu().fecha_desde = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
        frm.DTPDesde->setDate(frm.DTPDesde->minimumDate());
        frm.VerReporte();
        QCOMPARE(frm.Lista->topLevelItemCount(), 4);
        QCOMPARE(frm.hoja().texto(1, 4),
                 QStringLiteral("RESUMEN DE PRESUPUESTOS Desde el 01/01/2020 Al ") + kHoy.toString(QStringLiteral("dd/MM/yyyy")));
        // every quote of the list was annulled above: they count 0
        QCOMPARE(frm.hoja().numero(7, fila_con(frm.hoja(), 4, QStringLiteral("Total General"))), 0.0);
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                               {QStringLiteral("Seleccionó Presupuesto Período  ") + kHoy.toString(QStringLiteral("dd/MM/yyyy"))}),
                 1);
        frm.DTPHasta->setDate(frm.DTPHasta->minimumDate());
        frm.DTPDesde->setDate(kHoy.addDays(-1));
        frm.VerReporte();
        QCOMPARE(frm.Lista->topLevelItemCount(), 3);
        QCOMPARE(contexto_menu().fecha_hasta.date(), kHoy);
        frm.DTPDesde->setDate(kHoy);
        frm.DTPHasta->setDate(kHoy);

        // The client box: Enter takes the one client the text names; F4 opens the client search
        // and takes its answer; each time the client's name shows beside the code.
        conexion().ejecutar(QStringLiteral("UPDATE clientes SET codcli = 'K7' WHERE razonsocial = 'ACME C.A.'"));
        conexion().ejecutar(QStringLiteral("UPDATE clientes SET codcli = 'K8' WHERE razonsocial = 'Ana Pérez'"));
        frm.txtcodcli->setText(QStringLiteral("ACME"));
        emit frm.txtcodcli->returnPressed();
        QCOMPARE(frm.txtcodcli->text(), QStringLiteral("K7"));
        QCOMPARE(frm.txtNomcli->text(), QStringLiteral("ACME C.A."));
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* dlg = new QDialog;
            dlg->setObjectName(QStringLiteral("FrmBusAsi"));
            return dlg;
        });
        int tipo_busqueda = -1;
        guion().responder_modal(
            [&tipo_busqueda](QDialog&) {
                tipo_busqueda = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("K8");
                return 1;
            },
            QStringLiteral("FrmBusAsi"));
        QTest::keyClick(frm.txtcodcli, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(tipo_busqueda, 28);
        QCOMPARE(frm.txtcodcli->text(), QStringLiteral("K8"));
        QCOMPARE(frm.txtNomcli->text(), QStringLiteral("Ana Pérez"));
        // Enter on a text that names no client, the search left without a choice: the focus
        // stays in the box
        frm.show();
        QVERIFY(QTest::qWaitForWindowActive(&frm));
        frm.txtcodcli->setFocus();
        frm.txtcodcli->setText(QStringLiteral("ZZZ"));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        QTest::keyClick(frm.txtcodcli, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(frm.txtcodcli->text(), QStringLiteral("ZZZ"));
        QVERIFY(frm.txtcodcli->hasFocus());
        frm.hide();
        frm.txtcodcli->clear();

        // Layaway: a payment-taking series; requested, dispatched (annulled and same-series
        // dispatches do not count) and collected.
        conexion().ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, "
                                           "td_inventario, td_cc_iva_v, td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) "
                                           "VALUES ('AP', 'Apartado', '', -1, 0, 0, 0, '', '', 0, 0, -1, 0, -1, 0)"));
        const int ap = guardar_venta_prueba(QStringLiteral("AP"), {linea("A1", 5, 100, "A", 16, d.almacen), linea("S1", 1, 30, "E", 0)});
        for (const auto& [status, tipo, cant] : {std::tuple{"", "PS", 2}, std::tuple{"ANULADO", "PS", 1}, std::tuple{"", "AP", 3}}) {
            const int y = guardar_venta_prueba(QString::fromLatin1(tipo), {linea("A1", cant, 100, "A", 16, d.almacen)});
            conexion().ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = 'AP', numeroa = ?, status = ? WHERE tipo_doc = ? AND numero = ?"),
                                {ap, QString::fromLatin1(status), QString::fromLatin1(tipo), y});
        }
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha) VALUES (?, 'AP', ?, 40, ?)"),
                            {mov, ap, QDateTime(kHoy, QTime(8, 0))});
        FiltroPresupuestos fa;
        fa.serie = QStringLiteral("AP");
        const std::vector<FilaPresupuesto> aps = listar_apartados(fa);
        QCOMPARE(int(aps.size()), 2);  // the layaway document and the one of its own series made from it
        QCOMPARE(aps[0].numero, qlonglong(ap));
        QCOMPARE(aps[0].solicitado, 6.0);
        QCOMPARE(aps[0].despachado, 2.0);
        QCOMPARE(aps[0].abonado, 40.0);
        QCOMPARE(aps[1].despachado, 0.0);
        QVERIFY(tipos_apartado().contains(QStringLiteral("AP")));
        FrmDetApdo frd;
        frd.cmbtipodoc->setCurrentText(QStringLiteral("AP"));
        frd.VerReporte();
        QCOMPARE(frd.Lista->topLevelItemCount(), 3);
        QCOMPARE(frd.Lista->topLevelItem(1)->text(5), QStringLiteral("40,00"));
        QCOMPARE(frd.Lista->topLevelItem(1)->text(7), QStringLiteral("2,00"));
    }
};

MORVEL_TEST_DB(PruebaPresupuestos)
#include "prueba_presupuestos.moc"
