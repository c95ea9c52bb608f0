// The currency schema and the currency service: values at dates around changes, conversions
// both ways, and documents whose currency values do not move afterwards.
#include "accounting/navegador_asientos.h"
#include "config/esquema_monedas.h"
#include "config/frm_monedas.h"
#include "core/hoja/hoja.h"
#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/archivos_texto.h"
#include "core/db/procedimientos.h"
#include "core/db/recordset.h"
#include "core/negocio/contabilidad.h"
#include "core/entorno.h"
#include "core/negocio/multimonedas.h"
#include "core/numeros.h"
#include "core/ui/marco_reporte.h"
#include "tests/config/apoyo_config.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUuid>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int id_moneda(Conexion& c, const QString& codigo) {
    for (const monedas::Moneda& m : monedas::consultarMonedas(c, 0))
        if (m.codigo == codigo) return m.id;
    return 0;
}

double valor_de(const QList<monedas::MonedaActual>& l, int id) {
    for (const auto& m : l)
        if (m.mm_con == id) return m.valor;
    return -1;
}

int filas(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.entero(QStringLiteral("n"));
}

}  // namespace

class PruebaMonedas : public QObject {
    Q_OBJECT
    Conexion* c_ = nullptr;
    int usd_ = 0, eur_ = 0;

private slots:
    void valores_a_fechas_y_conversiones() {
        try {
            EmpresaPrueba e(Esquema::Completa);
            c_ = &e.conexion();
            arrancar_empresa(*c_);
            preparar();
            fechas();
            servicio();
        } catch (const ErrorBD& e) {
            QFAIL(qPrintable(e.mensaje() + " / " + e.sql()));
        }
        empresa().mm_activo = 0;
        fijar_reloj(std::nullopt);
    }

    // The three forms of the schema: a currency created and corrected, put in use, and a dated
    // value entered, shown in the regional form, taken back by a double-click and saved again.
    void formularios_de_monedas() {
        try {
            EmpresaPrueba e(Esquema::Completa);
            Conexion& c = e.conexion();
            arrancar_empresa(c);
            formularios(c);
        } catch (const ErrorBD& e) {
            QFAIL(qPrintable(e.mensaje() + " / " + e.sql()));
        }
    }

private:
    void formularios(Conexion& c) {
        const QString sufijo = QUuid::createUuid().toString(QUuid::Id128).left(6);
        const QString descripcion = "Peso " + sufijo;
        const auto fila = [](QTreeWidget* l, int columna, const QString& texto) -> QTreeWidgetItem* {
            const auto f = l->findItems(texto, Qt::MatchExactly, columna);
            return f.isEmpty() ? nullptr : f.first();
        };
        int id = 0;
        {
            FrmMMoneda m;
            m.txtCodigo->setText("   ");
            guion().esperar_mensaje("Debe especificar un código de la moneda");
            m.cmdGuardar->click();
            guion().verificar();
            m.txtCodigo->setText("P" + sufijo);
            m.txtDescripcion->setText(descripcion);
            m.txtSimbolo->setText(" COP");
            m.cmdGuardar->click();
            guion().verificar();
            QCOMPARE(m.txtID->text(), QStringLiteral("0"));
            QTreeWidgetItem* i = fila(m.ListaMM, 2, descripcion);
            QVERIFY(i);
            id = i->text(0).toInt();
            QCOMPARE(monedas::consultarMonedas(c, id).first().simbolo, QStringLiteral(" COP"));  // stored as typed
            emit m.ListaMM->itemDoubleClicked(i, 0);
            QCOMPARE(m.txtID->text(), QString::number(id));
            m.txtSimbolo->setText("COP");
            m.cmdGuardar->click();
            guion().verificar();
            QCOMPARE(monedas::consultarMonedas(c, id).size(), 1);
            QCOMPARE(monedas::consultarMonedas(c, id).first().simbolo, QStringLiteral("COP"));
        }
        {
            FrmMMAsignar a;
            guion().esperar_mensaje("Debe guardar primero la moneda");
            a.cmdValor->click();
            guion().verificar();
            a.cmbMoneda->setCurrentIndex(a.cmbMoneda->findText(descripcion));
            a.cmbAccion->setCurrentIndex(a.cmbAccion->findText("Divide"));
            a.cmdAdd->click();
            guion().verificar();
            guion().esperar_mensaje("Debe seleccionar una moneda");
            a.cmdAdd->click();
            guion().verificar();
            QTreeWidgetItem* i = fila(a.ListaMM, 1, descripcion);
            QVERIFY(i);
            QCOMPARE(i->text(2), QStringLiteral("Divide"));
            emit a.ListaMM->itemDoubleClicked(i, 0);
            QVERIFY(a.txtID->text().toInt() > 0);
            QStringList vistos;
            bool monto_a_la_derecha = false;
            guion().responder_modal(
                [&](QDialog& d) {
                    auto& v = static_cast<FrmMMValor&>(d);
                    // "Monto" right-aligned, its caption too
                    monto_a_la_derecha = (v.Lista->headerItem()->textAlignment(1) & Qt::AlignRight) &&
                                         !(v.Lista->headerItem()->textAlignment(0) & Qt::AlignRight);
                    emit v.Lista->itemDoubleClicked(v.Lista->topLevelItem(0), 0);
                    v.DtpFecha->setDate(QDate(2024, 5, 2));
                    v.txtMonto->setText("-1");
                    guion().esperar_mensaje("Debe especificar un monto mayor a cero (0)");
                    v.cmdAdd->click();
                    v.txtMonto->setText("1.234,5");
                    v.cmdAdd->click();
                    vistos << v.Lista->topLevelItem(1)->text(0) + u' ' + v.Lista->topLevelItem(1)->text(1);
                    // Taken back and saved again, the value stays what it was.
                    emit v.Lista->itemDoubleClicked(v.Lista->topLevelItem(1), 0);
                    vistos << v.txtMonto->text();
                    v.cmdAdd->click();
                    vistos << v.Lista->topLevelItem(1)->text(1);
                    guion().esperar_mensaje("No hay información que procesar");
                    v.cmdEliminar->click();
                    return int(QDialog::Rejected);
                },
                "FrmMMValor");
            a.cmdValor->click();
            guion().verificar();
            QCOMPARE(vistos, (QStringList{"02/05/2024 1234,5", "1234,5", "1234,5"}));
            QVERIFY(monto_a_la_derecha);
            const auto valores = monedas::consultarMMValor(c, id);
            QCOMPARE(valores.size(), 1);
            QCOMPARE(valores.first().mmv_valor, 1234.5);
            QCOMPARE(valores.first().mmv_fec, QDate(2024, 5, 2));
            monedas::eliminarMMValor(c, valores.first().mmv_id);
            emit a.ListaMM->itemDoubleClicked(fila(a.ListaMM, 1, descripcion), 0);
            a.cmdEliminar->click();
            guion().verificar();
            QVERIFY(!fila(a.ListaMM, 1, descripcion));
        }
        QCOMPARE(monedas::eliminarMoneda(c, id), QStringLiteral("Moneda eliminada"));
    }

    void preparar() {
        Conexion& c = *c_;
        // The server's schema is shared by the test processes: codes of this run only, and no
        // currency in use but these.
        const QString sufijo = QUuid::createUuid().toString(QUuid::Id128).left(6);
        if (c.es_mysql()) c.ejecutar("DELETE FROM monedas.moneda_uso");
        monedas::actualizarMoneda(c, 0, "U" + sufijo, "Dólar", "USD");
        monedas::actualizarMoneda(c, 0, "E" + sufijo, "Euro", "EUR");
        usd_ = id_moneda(c, "U" + sufijo);
        eur_ = id_moneda(c, "E" + sufijo);
        QVERIFY(usd_ > 0 && eur_ > 0 && usd_ != eur_);
        monedas::actualizarMultiMoneda(c, 0, usd_, "Divide");
        monedas::actualizarMultiMoneda(c, 0, eur_, "Divide");
        monedas::actualizarMultiMoneda(c, 0, eur_, "Multiplica");  // already in use: only the word changes
        const auto uso = monedas::consultarMultiMonedas(c, 0);
        QCOMPARE(uso.size(), 2);
        QCOMPARE(uso[1].mm_fac, QStringLiteral("Multiplica"));
        monedas::actualizarMMvalor(c, 0, usd_, QDate(2024, 1, 10), 36);
        monedas::actualizarMMvalor(c, 0, usd_, QDate(2024, 2, 1), 38);
        monedas::actualizarMMvalor(c, 0, usd_, QDate(2024, 2, 1), 39);  // same day, entered later
        monedas::actualizarMMvalor(c, 0, eur_, QDate(2024, 1, 1), 0.9);
        QCOMPARE(monedas::consultarMMValor(c, usd_).size(), 3);
        QCOMPARE(monedas::consultarMMValor(c, usd_).first().mmv_valor, 39.0);
        // A currency in use or with values is not deleted.
        QVERIFY(monedas::eliminarMoneda(c, usd_).contains("no puede eliminarse"));
        QCOMPARE(monedas::consultarMonedas(c, usd_).size(), 1);
    }

    void fechas() {
        Conexion& c = *c_;
        // Before the first value: that first value; then the value of the latest date.
        QCOMPARE(valor_de(monedas::consultarMMActual(c, 0, QDate(2023, 12, 1)), usd_), 36.0);
        QCOMPARE(valor_de(monedas::consultarMMActual(c, 0, QDate(2024, 1, 10)), usd_), 36.0);
        QCOMPARE(valor_de(monedas::consultarMMActual(c, 0, QDate(2024, 1, 31)), usd_), 36.0);
        QCOMPARE(valor_de(monedas::consultarMMActual(c, 0, QDate(2024, 2, 1)), usd_), 39.0);
        QCOMPARE(valor_de(monedas::consultarMMActual(c, usd_, QDate(2025, 6, 1)), usd_), 39.0);
        QCOMPARE(monedas::consultarMMActual(c, usd_, QDate(2025, 6, 1)).size(), 1);
        QCOMPARE(monedas::fValorMoneda(c, usd_, QDate(2024, 1, 15)).toDouble(), 36.0);
        QVERIFY(monedas::fValorMoneda(c, 999999, QDate(2024, 1, 15)).isNull());

        // Conversion both ways, in C++ and in SQL.
        QCOMPARE(convertir_monto_moneda(39, "Divide", 780), 20.0);
        QCOMPARE(convertir_monto_moneda(39, "Multiplica", 20), 780.0);
        QCOMPARE(convertir_monto_moneda(0, "Divide", 780), 780.0);
        QCOMPARE(convertir_monto_moneda(-2, "Multiplica", 5), 5.0);
        Recordset rs;
        rs.abrir(c, "SELECT monedas.fMultimoneda(39, 'Divide', 780) AS a, monedas.fMultimoneda(0.9, 'Multiplica', 100) AS b, "
                    "monedas.fMultimoneda(0, 'Divide', 7) AS z");
        QCOMPARE(rs.doble("a"), 20.0);
        QCOMPARE(rs.doble("b"), 90.0);
        QCOMPARE(rs.doble("z"), 7.0);
        rs.cerrar();

        // Only the word written exactly "Multiplica" multiplies: in C++, in the schema's function
        // and in the report SQL over stored rows (whose column compares without regard to case).
        const struct {
            const char* palabra;
            double esperado;  // 80 at the rate 4
        } palabras[] = {{"Multiplica", 320}, {"multiplica", 20}, {"MULTIPLICA", 20}, {"Divide", 20}, {"", 20}};
        int id = 9100;
        for (const auto& p : palabras) {
            const QString palabra = QString::fromLatin1(p.palabra);
            QCOMPARE(convertir_monto_moneda(4, palabra, 80), p.esperado);
            rs.abrir(c, "SELECT monedas.fMultimoneda(4, ?, 80) AS v", {palabra});
            QCOMPARE(rs.doble("v"), p.esperado);
            rs.cerrar();
            registrar_multimonedas(c, {QStringLiteral("Contabilidad"), QString(), QString(), 0, QString(), ++id}, QDate(2024, 1, 15),
                                   usd_, palabra, 4);
            rs.abrir(c, "SELECT " + monto_por_tasa_sql("80.0") + " AS v FROM multimonedas m WHERE m.modulo = 'Contabilidad' "
                        "AND m.id_mov = ?", {id});
            QCOMPARE(rs.doble("v"), p.esperado);
            rs.cerrar();
        }
    }

    void servicio() {
        Conexion& c = *c_;
        fijar_reloj(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        instalar_servicio_monedas();
        // Switch off: nothing stored.
        empresa().mm_activo = 0;
        registrar_multimonedas_documento("Ventas", "FV", QString(), QString(), 100, 0, QDate(2024, 1, 15));
        QCOMPARE(filas("SELECT COUNT(*) AS n FROM multimonedas WHERE nro_fv = 100"), 0);
        consultar_valores_multimonedas(c, "Ventas", "FV", QString(), QString(), 100, 0, 720, 0, QDate(2024, 1, 15));
        QVERIFY(estado_monedas().mm_tasas_movimiento.isEmpty());

        // Switch on: one row per currency in use, at the rates of the document's date.
        empresa().mm_activo = -1;
        registrar_multimonedas_documento("Ventas", "FV", QString(), QString(), 100, 0, QDate(2024, 1, 15));
        QCOMPARE(filas("SELECT COUNT(*) AS n FROM multimonedas WHERE nro_fv = 100 AND modulo = 'Ventas'"), 2);
        Recordset rs;
        rs.abrir(c, "SELECT mm_valor, fecha FROM multimonedas WHERE nro_fv = 100 AND mm_con = ?", {usd_});
        QCOMPARE(rs.doble("mm_valor"), 36.0);
        QCOMPARE(rs.fecha("fecha"), QDate(2024, 3, 5));  // the day of registering
        rs.cerrar();
        consultar_valores_multimonedas(c, "Ventas", "FV", QString(), QString(), 100, 0, 720, 0, QDate(2024, 1, 15));
        QCOMPARE(estado_monedas().mm_tasas_movimiento.size(), 2);
        for (const ValorMonedaMovimiento& v : estado_monedas().mm_tasas_movimiento) {
            if (v.mon_id == usd_) QCOMPARE(v.valor, 20.0);
            else QCOMPARE(v.valor, 648.0);  // 720 x 0.9
        }

        // A currency filter that a report left set (the payables list, the client statement)
        // does not limit what a save stores: every currency in use, and the filter stays.
        estado_monedas().mm_id = usd_;
        registrar_multimonedas_documento("Ventas", "FV", QString(), QString(), 102, 0, QDate(2024, 1, 15));
        QCOMPARE(filas("SELECT COUNT(*) AS n FROM multimonedas WHERE nro_fv = 102 AND modulo = 'Ventas'"), 2);
        QCOMPARE(estado_monedas().mm_id, usd_);
        estado_monedas().mm_id = 0;

        // Journal entries loaded from a file take the rates of their own dates, not those of the
        // document whose values were read last.
        {
            QTemporaryDir dir;
            const QString ruta = dir.filePath("enc.txt");
            QVERIFY(escribir_archivo_texto(ruta, {"Z-9;10/02/2024;Cargado;Contabilidad;0;1"}));
            EstadoMonedas& s = estado_monedas();  // the sale posted last
            s.mm_modulo = "Ventas";
            s.mm_tipo_doc = "FV";
            s.mm_numero.clear();
            s.mm_proveedor.clear();
            s.mm_id_mov = 100;
            s.mm_id_asiento = 0;
            s.mm_monto = 720;
            QCOMPARE(migrar_encabezados_asiento(c, ruta, false, false), 1);
            const int id = buscar_id_comprobante(c, "Z-9");
            rs.abrir(c, "SELECT mm_valor FROM multimonedas WHERE modulo = 'Contabilidad' AND id_mov = ? AND mm_con = ?", {id, usd_});
            QCOMPARE(rs.doble("mm_valor"), 39.0);
            rs.cerrar();
            c.ejecutar("DELETE FROM multimonedas WHERE modulo = 'Contabilidad' AND id_mov = ?", {id});
            c.ejecutar("DELETE FROM enc_asiento WHERE as_id = ?", {id});
        }

        // A document dated before any rate is registered at the first rate, and keeps its value
        // when newer rates come.
        registrar_multimonedas_documento("Compras", "FC", "A-1", "P01", 0, 0, QDate(2023, 6, 1));
        rs.abrir(c, "SELECT mm_valor FROM multimonedas WHERE nro_fc = 'A-1' AND codprov = 'P01' AND mm_con = ?", {usd_});
        QCOMPARE(rs.doble("mm_valor"), 36.0);
        rs.cerrar();
        monedas::actualizarMMvalor(c, 0, usd_, QDate(2023, 12, 31), 30);  // a rate dated later than the document
        monedas::actualizarMMvalor(c, 0, usd_, QDate(2024, 3, 1), 40);
        consultar_valores_multimonedas(c, "Compras", "FC", "A-1", "P01", 0, 0, 360, usd_, QDate(2023, 6, 1));
        QCOMPARE(estado_monedas().mm_tasas_movimiento.size(), 1);
        QCOMPARE(estado_monedas().mm_tasas_movimiento.first().valor, 10.0);

        // A movement saved with the switch off has no rows: its values come from its own date,
        // not from today's rate.
        consultar_valores_multimonedas(c, "Egresos", QString(), QString(), QString(), 0, 555, 390, usd_, QDate(2024, 2, 10));
        QCOMPARE(estado_monedas().mm_tasas_movimiento.first().mm_valor, 39.0);

        // Rates typed in the currency grid are stored for the movement.
        estado_monedas().mm_id = 0;
        estado_monedas().mm_tasas_movimiento = {{usd_, "Dólar", "USD", "Divide", 50, 0}};
        registrar_multimonedas_tasas(c, "Egresos", QString(), QString(), QString(), 0, 555, QDate(2024, 2, 10));
        rs.abrir(c, "SELECT mm_valor FROM multimonedas WHERE modulo = 'Egresos' AND id_mov = 555 AND mm_con = ?", {usd_});
        QCOMPARE(rs.doble("mm_valor"), 50.0);
        rs.cerrar();
        eliminar_multimonedas_documento(c, "Egresos", QString(), QString(), QString(), 0, 555);
        QCOMPARE(filas("SELECT COUNT(*) AS n FROM multimonedas WHERE modulo = 'Egresos' AND id_mov = 555"), 0);
        rejilla_de_tasas();
        moneda_de_reporte();
        if (c.es_mysql()) c.ejecutar("DELETE FROM monedas.moneda_uso");
    }

    // The document's currency grid stores each row's rate for its own currency, also when two
    // currencies in use share description and symbol.
    void rejilla_de_tasas() {
        Conexion& c = *c_;
        const QString codigo = "D" + QUuid::createUuid().toString(QUuid::Id128).left(6);
        monedas::actualizarMoneda(c, 0, codigo, "Dólar", "USD");
        const int otro = id_moneda(c, codigo);
        monedas::actualizarMultiMoneda(c, 0, otro, "Divide");
        monedas::actualizarMMvalor(c, 0, otro, QDate(2024, 1, 1), 5);
        EstadoMonedas& s = estado_monedas();
        s.mm_modulo = "Ventas";
        s.mm_tipo_doc = "FV";
        s.mm_numero.clear();
        s.mm_proveedor.clear();
        s.mm_id_mov = 101;
        s.mm_id_asiento = 0;
        s.mm_monto = 390;
        s.mm_id = 0;
        s.mm_moneda = QDate(2024, 2, 10);
        FrmMM f;
        QCOMPARE(f.hoja().filas(), 4);  // caption row, then USD, EUR and the second "Dólar (USD)"
        const QStringList titulos{"Moneda", "Símbolo", "V.Moneda", "V. Total"};
        for (int col = 1; col <= 4; ++col) {
            QCOMPARE(f.hoja().texto(col, 1), titulos[col - 1]);
            QCOMPARE(f.hoja().estilo(col, 1).color_fondo, QColor(192, 192, 192));
            QVERIFY(!f.hoja().estilo(col, 2).color_fondo.isValid());
        }
        int fila_otro = 0;
        for (int i = 0; i < s.mm_tasas_movimiento.size(); ++i)
            if (s.mm_tasas_movimiento[i].mon_id == otro) fila_otro = i + 2;
        QCOMPARE(fila_otro, 4);
        f.hoja().escribir_numero(3, fila_otro, 7.5);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma actualizar la información?");
        f.cmdGuardar->click();
        guion().verificar();
        Recordset rs;
        rs.abrir(c, "SELECT mm_con, mm_valor FROM multimonedas WHERE modulo = 'Ventas' AND nro_fv = 101 ORDER BY mm_con");
        QMap<int, double> tasas;
        for (; !rs.eof(); rs.siguiente()) tasas[rs.entero("mm_con")] = rs.doble("mm_valor");
        QCOMPARE(tasas.size(), 3);
        QCOMPARE(tasas.value(usd_), 39.0);
        QCOMPARE(tasas.value(otro), 7.5);
        QCOMPARE(tasas.value(eur_), 0.9);
        for (int i = 0; i < s.mm_tasas_movimiento.size(); ++i)
            if (s.mm_tasas_movimiento[i].mon_id == otro) QCOMPARE(f.hoja().numero(4, i + 2), 52.0);  // 390 / 7.5
    }

    // The currency box of the report forms: the currencies in use, the rate of the chosen one,
    // and the figures of a report converted with it (the company's own currency unchanged).
    void moneda_de_reporte() {
        empresa().empresa_id_mon = "Bs.";
        VarianteReporte v;
        v.nombre = "FrmRepPrueba";
        v.moneda = true;
        QList<double> cifras;
        QStringList simbolos;
        MarcoReporte f(v, [&](MarcoReporte& m, Hoja&) {
            cifras << convertir_cifra_reporte(780, m.moneda());
            simbolos << m.moneda().simbolo;
        });
        f.terminar_carga();
        QCOMPARE(f.cmbMoneda->itemText(0), QStringLiteral("(Selecccione Moneda)"));
        QCOMPARE(f.txtValor->text(), QStringLiteral("0"));
        QCOMPARE(f.construir(), ResultadoReporte::Hecho);
        f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findData(usd_));
        QVERIFY(f.cmbMoneda->currentIndex() > 0);
        QCOMPARE(a_numero(f.txtValor->text()), 40.0);  // the rate of 1 March, in force on 5 March
        QCOMPARE(f.construir(), ResultadoReporte::Hecho);
        f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findData(eur_));
        QCOMPARE(f.construir(), ResultadoReporte::Hecho);
        QCOMPARE(cifras, (QList<double>{780, 19.5, 702}));  // 780 / 40 and 780 x 0.9
        QCOMPARE(simbolos, (QStringList{"Bs.", "USD", "EUR"}));

        // A figure by itself: a rate not above 0 leaves it as it is.
        MonedaReporte sin_tasa = moneda_reporte(f.cmbMoneda->findData(usd_));
        QCOMPARE(sin_tasa.operacion, QStringLiteral("Divide"));
        sin_tasa.tasa = 0;
        QCOMPARE(convertir_cifra_reporte(-55.5, sin_tasa), -55.5);
        QCOMPARE(convertir_cifra_reporte(-55.5, moneda_reporte(0)), -55.5);
        QCOMPARE(moneda_reporte(99).id, 0);
    }
};

MORVEL_TEST_DB(PruebaMonedas)

#include "prueba_monedas.moc"
