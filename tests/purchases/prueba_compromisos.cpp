// Payment commitments and supplier advances on both back ends: the three schedule plans with
// their rounding and closing instalment, a good and a bad schedule file, the save, "Pagar"
// linking instalments only after a saved voucher, linking and releasing by hand, and the
// approval of advances with the transfer hand-over of one line per advance.
#include "core/contexto_menu.h"
#include "core/traspaso.h"
#include "core/traspaso_activos.h"
#include "core/numeros.h"
#include "core/ajustes_empresa.h"
#include "assets/registro_activos.h"
#include "finance/registro_bancos.h"
#include "core/db/conexion.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/ui/formularios.h"
#include "core/valores.h"
#include "purchases/anticipos_proveedor.h"
#include "purchases/compromisos.h"
#include "purchases/frm_com_pago.h"
#include "purchases/frm_det_ant.h"
#include "masters/registro_maestros.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QTest>
#include <QLineEdit>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>
#include <optional>
#include <tuple>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QString monto_empresa(double v) { return formatear_numero(v, empresa().formato_numero); }

QString archivo(const QString& nombre, const QByteArray& contenido) {
    const QString ruta = carpeta_temporal() + QLatin1Char('/') + nombre;
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    return ruta;
}

Compromiso compromiso(const QString& des) {
    Compromiso c;
    c.com_fecha = QDate(2024, 1, 15);
    c.com_des = des;
    c.com_clas = 1;
    c.com_monto = 1200;
    c.com_meses = 3;
    c.com_ccd = QStringLiteral("2.1.01");
    c.com_cci = QStringLiteral("6.1.05");
    return c;
}

}  // namespace

class PruebaCompromisos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
private slots:
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        preparar_compras();
        guion().reiniciar();
        menu_codigo_actual() = QStringLiteral("02.007.002");
        conexion().ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = '02.007.002'"));
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                           "VALUES ('02.007.002', 'V', '000000000', 0, -1, -1, -1)"));
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void cuota_fija() {
        const CifrasCuotaFija c = calcular_cuota_fija(1000, 0, 12, 12);
        QCOMPARE(c.total_intereses, 66.19);
        QCOMPARE(c.total_financiado, 1066.19);
        QCOMPARE(formatear_decimales(c.pago, 2), QStringLiteral("88,85"));
        std::vector<CuotaCompromiso> t = generar_tabla_cuota_fija(1000, 0, 88.85, 12, 12, QDate(2024, 1, 31));
        QCOMPARE(int(t.size()), 12);
        QCOMPARE(t[0].interes, 10.0);
        QCOMPARE(t[0].capital, 78.85);
        QCOMPARE(t[11].interes, 0.88);
        QCOMPARE(t[11].capital, 87.97);
        QCOMPARE(t[11].saldo, 0.0);
        QCOMPARE(t[1].fecha, QDate(2024, 2, 29));
        QCOMPARE(t[2].fecha, QDate(2024, 3, 31));
        // an initial payment: its own first row; the instalment on 800, the interest on 1000
        const CifrasCuotaFija i = calcular_cuota_fija(1000, 200, 12, 12);
        t = generar_tabla_cuota_fija(1000, 200, redondear(i.pago, 2), 12, 12, QDate(2024, 1, 31));
        QCOMPARE(int(t.size()), 13);
        QCOMPARE(t[0].capital, 200.0);
        QCOMPARE(t[0].total, 0.0);
        QCOMPARE(t[0].fecha, t[1].fecha);
        QCOMPARE(t[1].interes, 10.0);
        // no months: the interest (0) and the financed total stand, the instalment cannot be divided
        const CifrasCuotaFija cero = calcular_cuota_fija(1000, 200, 0, 12);
        QVERIFY(cero.sin_pago);
        QCOMPARE((QList<double>{cero.total_intereses, cero.total_financiado}), (QList<double>{0, 800}));
    }

    // The form's fixed-instalment figures: "Pago" is the financed total over the months in the
    // amount mask (an exact half cent goes up) and the schedule pays it; a figure box without a
    // number, "Inicial." and the rate included, ends the computation with "Pago" 0 and no
    // schedule; 0 months still write the interest and "Total Finan.:". The fixed-capital plan
    // writes "Total Finan.:" before a division by zero, which it reports with the list empty;
    // 0 months and 0 interest-only months divide the instalment by 1 and write it first, the
    // months equal to the interest-only months above 0 leave it as it was.
    void cifras_en_el_formulario() {
        const struct { const char *precio, *inicial, *meses, *tasa; double pago; const char* total; int filas; } casos[] = {
            {"100,50", "0", "4", "0", 100.5 / 4, "100,5", 4},
            {"1000", "abc", "12", "12", 0, nullptr, 0},
            {"1000", "0", "12", "", 0, nullptr, 0},
            {"1000", "200", "0", "12", 0, "800", 0}};
        for (const auto& k : casos) {
            mantenimiento_id() = 0;
            FrmComPago f;
            f.txtTotal->setText(QStringLiteral("antes"));
            f.txtPrecio->setText(QString::fromUtf8(k.precio));
            f.txtinicial->setText(QString::fromUtf8(k.inicial));
            f.txtMeses->setText(QString::fromUtf8(k.meses));
            f.txtporc1->setText(QString::fromUtf8(k.tasa));
            f.recalcular();
            QCOMPARE(f.txtMens->text(), k.pago == 0 ? QStringLiteral("0") : monto_empresa(k.pago));
            QCOMPARE(f.txtTotal->text(), k.total ? QString::fromUtf8(k.total) : QStringLiteral("antes"));
            QCOMPARE(f.lista->topLevelItemCount(), k.filas);
            if (k.filas) QCOMPARE(f.lista->topLevelItem(0)->text(3), monto_empresa(100.5 / 4));
        }
        const struct { const char *meses, *meses_interes, *pago; } divisiones[] = {{"3", "3", "antes"}, {"0", "0", "900"}};
        for (const auto& k : divisiones) {
            mantenimiento_id() = 0;
            FrmComPago f;
            f.ChkCf->setChecked(true);
            f.txtPrecio->setText(QStringLiteral("900,00"));
            f.txtMeses->setText(QString::fromLatin1(k.meses));
            f.txtIMes->setText(QString::fromLatin1(k.meses_interes));
            f.txtMens->setText(QStringLiteral("antes"));
            guion().esperar_mensaje(QStringLiteral("División por cero"));
            f.recalcular();
            guion().verificar();
            QCOMPARE(f.txtTotal->text(), QStringLiteral("900,00"));
            QCOMPARE(f.txtMens->text(), QString::fromLatin1(k.pago));
            QCOMPARE(f.lista->topLevelItemCount(), 0);
        }
    }

    void capital_fijo() {
        QCOMPARE(cuota_capital_fijo(1200, 12, 0), 100.0);
        std::vector<CuotaCompromiso> t = generar_tabla_capital_fijo(1200, 12, 12, 0, 0, QDate(2024, 1, 31));
        QCOMPARE(t[0].interes, 12.0);
        QCOMPARE(t[0].saldo, 1100.0);
        QCOMPARE(t[11].interes, 1.0);
        QCOMPARE(t[11].saldo, 0.0);
        // a day cut by a short month stays cut
        QCOMPARE(t[1].fecha, QDate(2024, 2, 29));
        QCOMPARE(t[2].fecha, QDate(2024, 3, 29));
        t = generar_tabla_capital_fijo(900, 12, 12, 3, 50, QDate(2024, 1, 15));
        QCOMPARE(t[2].interes, 50.0);
        QCOMPARE(t[2].saldo, 900.0);
        QCOMPARE(t[3].capital, 100.0);
        QCOMPARE(t[3].interes, 9.0);
        QCOMPARE(t[11].interes, 1.0);
        // rounding: the last instalment closes the balance
        t = generar_tabla_capital_fijo(200, 3, 0, 0, 0, QDate(2024, 1, 15));
        QCOMPARE(t[0].capital, 66.67);
        QCOMPARE(t[2].capital, 66.66);
        QCOMPARE(t[2].total, 66.66);
        QCOMPARE(t[2].saldo, 0.0);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, generar_tabla_capital_fijo(900, 3, 12, 3, 50, QDate(2024, 1, 15)));
    }

    void personalizado_e_importacion() {
        const QString bueno = archivo(QStringLiteral("cuotas.txt"), "Fecha;Capital;Intereses\r\n15/01/2024;0,00;50,00\r\n"
                                                                     "15/02/2024;1000,00;50,00\r\n");
        const ImportacionCuotas r = importar_cuotas_compromiso(bueno, true);
        QVERIFY2(r.correcto, qPrintable(r.error));
        QCOMPARE(r.meses, 2);
        QCOMPARE(r.precio, 1000.0);
        QCOMPARE(r.intereses, 100.0);
        QCOMPARE(r.total_financiado, 1050.0);
        QCOMPARE(r.pago, 525.0);
        QCOMPARE(r.cuotas[0].saldo, 1050.0);
        QCOMPARE(r.cuotas[1].saldo, 0.0);
        // the title read as data, an empty line, a bad amount: stopped, the line named
        QVERIFY(!importar_cuotas_compromiso(bueno, false).correcto);
        for (const QByteArray& malo : {QByteArray("15/01/2024;0,00;50,00\r\n\r\n15/02/2024;1000,00;50,00\r\n"),
                                       QByteArray("15/01/2024;0,00;50,00\r\n15/02/2024;mil;50,00\r\n"),
                                       QByteArray("15/01/2024;0,00\r\n")}) {
            const ImportacionCuotas m = importar_cuotas_compromiso(archivo(QStringLiteral("malo.txt"), malo), false);
            QVERIFY(!m.correcto);
            QVERIFY2(m.error.contains(QStringLiteral("Línea")), qPrintable(m.error));
            QVERIFY(m.cuotas.empty());
        }

        // stored as a custom plan and read back in date order; saved again, one row per instalment
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (1, 'Préstamos', 5)"));
        Compromiso c = compromiso(QStringLiteral("Préstamo banco"));
        c.com_personalizado = true;
        c.com_saldo = r.total_financiado;
        const int id = guardar_compromiso(c, r.cuotas);
        QCOMPARE(id, 1);
        c.com_id = id;
        QCOMPARE(guardar_compromiso(c, r.cuotas), 1);
        QCOMPARE(filas_compras(QStringLiteral("SELECT ren_cuota, ren_capital FROM ren_compromiso ORDER BY ren_cuota")),
                 (QStringList{QStringLiteral("1|0"), QStringLiteral("2|1000")}));
        const std::vector<CuotaCompromiso> l = llenar_lista_personalizadas(id, c.com_saldo);
        QCOMPARE(l[0].saldo, 1050.0);  // an interest-only row leaves the balance
        QCOMPARE(l[1].saldo, 0.0);
        QCOMPARE(guardar_compromiso(compromiso(QStringLiteral("Otro")), {}), 2);
        eliminar_compromiso(1);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM ren_compromiso")), 0.0);
    }

    // "Importar" on the form: a good file fills the header and the list; once the user says to
    // load, the list is emptied first, so a refused file or no file chosen leaves it empty (the
    // header as it was). The computed figures stand in the regional form. The file dialog is the
    // shared one, with no filter of its own.
    void importar_en_el_formulario() {
        mantenimiento_id() = 0;
        FrmComPago f;
        f.txtPrecio->setText(QStringLiteral("1.000,00"));
        f.txtMeses->setText(QStringLiteral("12"));
        f.txtporc1->setText(QStringLiteral("12"));
        f.txtinicial->setText(QStringLiteral("0"));
        f.recalcular();
        QCOMPARE(f.txtTotal->text(), QStringLiteral("1066,19"));
        QCOMPARE(f.lista->topLevelItemCount(), 12);

        f.chkPer->setChecked(true);
        QStringList filtros;
        const auto importar = [&f, &filtros](const QString& ruta, const std::optional<Respuesta>& titulo, const QString& aviso = {}) {
            guion().esperar_mensaje(QStringLiteral("El archivo a migrar debe tener lo siguiente:"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar las cuotas del préstamo?"));
            guion().responder_archivo(ruta);
            if (titulo) guion().responder_pregunta(*titulo, QStringLiteral("¿El archivo tiene título?"));
            if (!aviso.isEmpty()) guion().esperar_mensaje(aviso);
            f.cmdImportar->click();
            for (const Caja& k : guion().cajas())
                if (k.clase == QLatin1String("archivo")) filtros << k.texto;
            guion().verificar();
        };
        importar(archivo(QStringLiteral("cuotas.txt"), "15/01/2024;0,00;50,00\r\n15/02/2024;1000,00;50,00\r\n"), Respuesta::No);
        QCOMPARE(filtros, QStringList{QString()});
        QCOMPARE(f.lista->topLevelItemCount(), 2);
        QCOMPARE((QStringList{f.txtMeses->text(), f.txtPrecio->text(), f.txtIMonto->text(), f.txtTotal->text(), f.txtMens->text()}),
                 (QStringList{"2", monto_empresa(1000), monto_empresa(100), monto_empresa(1050), monto_empresa(525)}));
        importar(archivo(QStringLiteral("malo.txt"), "15/01/2024;0,00;50,00\r\n15/02/2024;mil;50,00\r\n"), Respuesta::No,
                 QStringLiteral("Línea 2"));
        QCOMPARE(f.lista->topLevelItemCount(), 0);
        QCOMPARE(f.txtTotal->text(), monto_empresa(1050));
        importar(archivo(QStringLiteral("cuotas.txt"), "15/01/2024;0,00;50,00\r\n"), Respuesta::No);
        QCOMPARE(f.lista->topLevelItemCount(), 1);
        importar(QString(), std::nullopt, QStringLiteral("No seleccionó ningún archivo"));
        QCOMPARE(f.lista->topLevelItemCount(), 0);
    }

    // The form: its refusals, the figure boxes on save, the account search on F4 and the fixed
    // asset generation handed to the real asset form.
    void formulario() {
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (1, 'Préstamos', 5)"));
        registrar_formularios_activos();
        mantenimiento_id() = 0;
        auto f = std::make_unique<FrmComPago>();
        guion().esperar_mensaje(QStringLiteral("No hay información que guardar"));
        f->aceptar();
        guion().verificar();
        guion().esperar_mensaje(QStringLiteral("Guarde primero el compromiso de pago"));
        f->cmdDep->click();
        guion().verificar();
        f->txtDes->setText(QStringLiteral("Camión"));
        f->txtPrecio->setText(QStringLiteral("1.200,00"));
        f->txtMeses->setText(QStringLiteral("3"));
        f->txtporc1->setText(QStringLiteral("0"));
        f->txtinicial->setText(QStringLiteral("0"));
        // Leaving "Modalidad" recomputes the schedule as the figure boxes do.
        QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f->cmbmod, &fuera);
        QCOMPARE(f->lista->topLevelItemCount(), 3);
        f->recalcular();
        QCOMPARE(f->lista->topLevelItemCount(), 3);
        guion().esperar_mensaje(QStringLiteral("Debe especificar un tipo de compromiso"));
        f->aceptar();
        guion().verificar();
        f->cmbclas->setCurrentIndex(1);
        // F4 in the account boxes: the chart's search, and its answer in the box.
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        int busquedas = 0, tipo = -1;
        guion().responder_modal(
            [&](QDialog&) {
                ++busquedas;
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("2.1.01");
                return 1;
            },
            QStringLiteral("FrmBusAsi"));
        traspaso().busqueda_tipo = 9;
        QTest::keyClick(f->txtccDebe, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(busquedas, 1);
        QCOMPARE(tipo, 0);
        QCOMPARE(f->txtccDebe->text(), QStringLiteral("2.1.01"));
        // a figure box that holds no number, an empty one too, refuses the save with the
        // conversion's error and stores nothing; "Meses Intereses" holding a letter is stored as 0
        f->txtIMes->setText(QStringLiteral("x"));
        for (const char* cifra : {"mil", ""}) {
            f->txtinicial->setText(QString::fromUtf8(cifra));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar"));
            guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
            f->aceptar();
            guion().verificar();
            QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM enc_compromiso")), 0.0);
        }
        f->txtinicial->setText(QStringLiteral("0"));
        f->txtGAA->setText(QStringLiteral("0"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        f->aceptar();
        guion().verificar();
        QCOMPARE(filas_compras(QStringLiteral("SELECT com_monto, com_imes, com_ini, com_ccd FROM enc_compromiso")),
                 QStringList{QStringLiteral("1200|0|0|2.1.01")});
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM ren_compromiso")), 3.0);
        const int id = f->txtId->text().toInt();
        f.reset();

        // "Generar AF" on the saved commitment presets the real asset form.
        mantenimiento_id() = id;
        f = std::make_unique<FrmComPago>();
        f->txtGAA->setText(QStringLiteral("50"));
        QStringList visto;
        guion().responder_modal(
            [&](QDialog& d) {
                for (const char* c : {"txtDes", "txtDeuda", "txtGaa", "txtMonto", "txtCantidad"})
                    visto << d.findChild<QLineEdit*>(QString::fromLatin1(c))->text();
                visto << d.findChild<QDateEdit*>(QStringLiteral("DTPFecha"))->date().toString(Qt::ISODate);
                return 0;
            },
            QStringLiteral("FrmGAF"));
        f->cmdDep->click();
        guion().verificar();
        QCOMPARE(visto, (QStringList{QStringLiteral("Camión"), f->txtPrecio->text(), monto_empresa(50), monto_empresa(1250),
                                     QStringLiteral("12"), f->DTPDesde->date().toString(Qt::ISODate)}));

        // The commitment types' button opens the real classification editor in its list mode,
        // whatever mode another window left: a save keeps it open and the list offers the new type.
        registrar_formularios_maestros();
        contexto_menu().tabla_codigos_modo = -1;
        int resultado = -1;
        guion().responder_modal(
            [&resultado](QDialog& d) {
                d.findChild<QLineEdit*>(QStringLiteral("txtDescripcion"))->setText(QStringLiteral("Leasing"));
                d.findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
                resultado = d.result();
                return resultado;
            },
            QStringLiteral("FrmClasif"));
        f->cmdtA->click();
        guion().verificar();
        QCOMPARE(resultado, int(QDialog::Rejected));
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_des = 'Leasing' AND cla_cod = 5")), 1.0);
        QCOMPARE(f->cmbclas->count(), 3);
    }

    void pagar_asociar_y_liberar() {
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (1, 'Préstamos', 5)"));
        std::vector<CuotaCompromiso> t = generar_tabla_capital_fijo(300, 3, 0, 0, 0, QDate(2024, 1, 15));
        t[1].interes = 5;
        const int id = guardar_compromiso(compromiso(QStringLiteral("Camión")), t);
        conexion().ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, fecha, status, anticipo) VALUES (40, 'P001', ?, 'PENDIENTE', 0)"),
                            {QDate(2024, 2, 15)});

        // the voucher form closed without saving links nothing; a saved one links the ticked rows
        std::vector<QVariantMap> lineas;
        registrar_formulario(QStringLiteral("FrmIngEgr"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmIngEgr"));
            return static_cast<QWidget*>(d);
        });
        FrmReaPag f;
        QCOMPARE(f.cmbCompromiso->count(), 2);
        f.cmbCompromiso->setCurrentIndex(1);
        QCOMPARE(f.lista->topLevelItemCount(), 3);
        f.lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
        guion().responder_modal([&](QDialog&) {
            lineas = contexto_menu().retenciones_documento;
            return 0;
        });
        f.cmdPagar->click();
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM ren_compromiso WHERE ren_pago IS NOT NULL")), 0.0);
        QCOMPARE(int(lineas.size()), 3);  // capital, interest and the empty last record
        QCOMPARE(lineas[0].value(QStringLiteral("cuenta")).toString(), QStringLiteral("2.1.01"));
        QCOMPARE(lineas[0].value(QStringLiteral("descripcion")).toString(),
                 QStringLiteral("Préstamos Camión Capital  Cuota 2/3 De fecha 15/02/2024"));
        QCOMPARE(lineas[1].value(QStringLiteral("cuenta")).toString(), QStringLiteral("6.1.05"));
        QCOMPARE(lineas[1].value(QStringLiteral("monto")).toDouble(), 5.0);

        f.lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
        guion().responder_modal([](QDialog&) {
            contexto_menu().banco_movimiento = 40;
            return 1;
        });
        f.cmdPagar->click();
        QCOMPARE(filas_compras(QStringLiteral("SELECT ren_cuota FROM ren_compromiso WHERE ren_pago = 40")), QStringList{QStringLiteral("2")});
        QCOMPARE(f.lista->topLevelItemCount(), 2);
        QCOMPARE(cuotas_pagadas_compromiso(id), 1);

        // by hand: the id is taken as typed, whether a movement has it or not
        asociar_cuota_pago(id, QDate(2024, 3, 15), 99, QStringLiteral("Camión"));
        QCOMPARE(filas_compras(QStringLiteral("SELECT ren_pago FROM ren_compromiso WHERE ren_cuota = 3")), QStringList{QStringLiteral("99")});
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Asoció el pago 99 a la cuota Camión de "
                                               "fecha 15/03/2024'")),
                 1.0);
        asociar_cuota_pago(id, QDate(2024, 3, 15), 40, QStringLiteral("Camión"));
        QCOMPARE(cuotas_pagadas_compromiso(id), 2);
        liberar_cuota(id, QDate(2024, 2, 15), QStringLiteral("Camión"));
        QCOMPARE(filas_compras(QStringLiteral("SELECT ren_cuota FROM ren_compromiso WHERE ren_pago IS NOT NULL")), QStringList{QStringLiteral("3")});
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Liberó cuota Camión de fecha 15/02/2024'")),
                 1.0);

        // the context menu of a commitment not saved: the id is asked first, the row named in the
        // question, and only then the refusal; with no row selected the refusal comes where the
        // row is needed
        mantenimiento_id() = 0;
        FrmComPago nuevo;
        nuevo.txtPrecio->setText(QStringLiteral("300"));
        nuevo.txtinicial->setText(QStringLiteral("0"));
        nuevo.txtMeses->setText(QStringLiteral("3"));
        nuevo.txtporc1->setText(QStringLiteral("0"));
        nuevo.recalcular();
        nuevo.lista->setCurrentItem(nullptr);
        guion().responder_entrada(QStringLiteral("40"), QStringLiteral("Especifique el id del movimiento"));
        guion().esperar_mensaje(QStringLiteral("No hay información que visualizar"));
        nuevo.asociar_cuota();
        guion().verificar();
        nuevo.lista->setCurrentItem(nuevo.lista->topLevelItem(0));
        const QString fecha = nuevo.lista->topLevelItem(0)->text(0);
        guion().responder_entrada(QStringLiteral("40"), QStringLiteral("Especifique el id del movimiento"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Confirma asociar el pago 40 al movimiento de fecha ") + fecha);
        guion().esperar_mensaje(QStringLiteral("No hay información que visualizar"));
        nuevo.asociar_cuota();
        guion().verificar();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma liberar el movimiento de fecha ") + fecha);
        guion().esperar_mensaje(QStringLiteral("No hay información que visualizar"));
        nuevo.liberar_cuota_seleccionada();
        guion().verificar();
        QCOMPARE(cuotas_pagadas_compromiso(id), 1);
    }

    void anticipos() {
        Conexion& c = conexion();
        for (const auto& [numero, total, porc] : {std::tuple{"OC-1", 1000.0, 30.0}, std::tuple{"OC-2", 2500.0, 10.0},
                                                  std::tuple{"OC-3", 800.0, 0.0}})
            c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo_doca, numeroa, fecha_emision, total, anticipo, "
                                      "status, fecha_islr2, fecha_dec_iva) VALUES ('OC', ?, 'P001', 'OC', ?, ?, ?, ?, 'PENDIENTE', ?, ?)"),
                       {QString::fromLatin1(numero), QString::fromLatin1(numero), kDiaCompra, total, porc, kDiaCompra, kDiaCompra});
        std::vector<AnticipoDocumento> pendientes = consultar_anticipos(0, {}, {});
        QCOMPARE(int(pendientes.size()), 2);
        QCOMPARE(aprobar_anticipos(pendientes, true), 2);
        QCOMPARE(aprobar_anticipos(pendientes, true), 0);  // approved already: left as it was
        QVERIFY(consultar_anticipos(0, {}, {}).empty());
        QCOMPARE(filas_compras(QStringLiteral("SELECT DISTINCT user_apr FROM enccompra WHERE aprobado <> 0")),
                 QStringList{QStringLiteral("CONTABLE")});
        QCOMPARE(int(consultar_anticipos(1, kDiaCompra.addDays(1), {}).size()), 0);
        QCOMPARE(int(consultar_anticipos(1, kDiaCompra, kDiaCompra).size()), 2);

        // The approved list hands the checked advances to the real transfer form: beneficiary,
        // summed amount, concept and one payment line per advance; the list is read again.
        registrar_formularios_bancos();
        {
            FrmAntApr f;
            f.show();
            f.DTPDesde->setDate(kDiaCompra);
            f.DTPHasta->setDate(kDiaCompra);
            f.VerReporte();
            QCOMPARE(f.Lista->topLevelItemCount(), 2);
            f.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);  // the supplier's other advance follows
            QCOMPARE(f.Lista->topLevelItem(1)->checkState(0), Qt::Checked);
            QStringList vistos;
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma aprobar los anticipos?"));
            guion().responder_modal(
                [&vistos](QDialog& d) {
                    for (const char* n : {"txtcodBenef", "txtMonto", "txtconcepto"})
                        vistos << d.findChild<QLineEdit*>(QString::fromLatin1(n))->text();
                    vistos << d.findChild<QComboBox*>(QStringLiteral("cmbClasificacion"))->currentText();
                    return int(QDialog::Rejected);
                },
                QStringLiteral("FrmTransferencia"));
            f.procesar();
            guion().verificar();
            QCOMPARE(vistos, (QStringList{QStringLiteral("P001"), QStringLiteral("550,00"),
                                          QStringLiteral("Anticipo de Ordenes de Compras Varias"), QStringLiteral("Proveedores")}));
            QCOMPARE(int(contexto_menu().retenciones_documento.size()), 1);
        }

        std::vector<AnticipoDocumento> aprobados = consultar_anticipos_aprobados({}, {});
        QCOMPARE(int(aprobados.size()), 2);
        QCOMPARE(preparar_pago_anticipos(aprobados), 550.0);
        const auto& r = contexto_menu().retenciones_documento;
        QCOMPARE(int(r.size()), 3);
        QCOMPARE(r[0].value(QStringLiteral("documento")).toString(), QStringLiteral("OC;OC-1;P001"));
        QCOMPARE(r[0].value(QStringLiteral("monto")).toDouble(), 300.0);
        QCOMPARE(r[1].value(QStringLiteral("descripcion")).toString(), QStringLiteral("Anticipo a documento OC OC-2"));
        QCOMPARE(r[1].value(QStringLiteral("monto")).toDouble(), 250.0);
        QVERIFY(r[2].isEmpty());

        // a payment line of 0 does not count; one with an amount takes the advance off the list
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, fecha, status, anticipo) VALUES (5, 'P001', ?, 'PENDIENTE', 0)"), {kDiaCompra});
        c.ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, monto) VALUES (5, 'OC', 'OC-1', 'P001', 0)"));
        QCOMPARE(int(consultar_anticipos_aprobados({}, {}).size()), 2);
        c.ejecutar(QStringLiteral("UPDATE ren_cxp SET monto = 300"));
        QCOMPARE(consultar_anticipos_aprobados({}, {}).front().numero, QStringLiteral("OC-2"));

        QVERIFY(!cambiar_porcentaje_anticipo(aprobados[1], QStringLiteral("10,00"), 100.5));
        QVERIFY(cambiar_porcentaje_anticipo(aprobados[1], QStringLiteral("10,00"), 20));
        QCOMPARE(numero_compras(QStringLiteral("SELECT anticipo FROM enccompra WHERE numero = 'OC-2'")), 20.0);
        // the audit row writes the new percentage as the program writes numbers
        QVERIFY(cambiar_porcentaje_anticipo(aprobados[1], QStringLiteral("20,00"), 12.5));
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Actualizó el porcentaje del "
                                               "documento % OC-2 de 20,00 a 12,5'")),
                 1.0);
        QVERIFY(cambiar_porcentaje_anticipo(aprobados[1], QStringLiteral("12,50"), 20));

        // "Procesar" opens the real transfer form with the supplier, the total and the concept
        registrar_formularios_bancos();
        {
            FrmAntApr f;
            f.DTPDesde->setDate(QDate(1900, 1, 1));  // no date bound
            f.DTPHasta->setDate(QDate(1900, 1, 1));
            f.VerReporte();
            QCOMPARE(f.Lista->topLevelItemCount(), 1);
            f.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
            QStringList visto;
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma aprobar los anticipos?"));
            guion().responder_modal(
                [&](QDialog& d) {
                    for (const char* n : {"txtcodBenef", "txtDescBenef", "txtMonto", "txtconcepto"})
                        visto << d.findChild<QLineEdit*>(QString::fromLatin1(n))->text();
                    visto << d.findChild<QComboBox*>(QStringLiteral("cmbClasificacion"))->currentText();
                    return int(QDialog::Rejected);
                },
                QStringLiteral("FrmTransferencia"));
            f.procesar();
            guion().verificar();
            QCOMPARE(visto, (QStringList{QStringLiteral("P001"), filas_compras(QStringLiteral("SELECT nombre FROM proveedor WHERE codprov = 'P001'")).value(0),
                                         QStringLiteral("500,00"), QStringLiteral("Anticipo de Ordenes de Compras Varias"),
                                         QStringLiteral("Proveedores")}));
            QCOMPARE(int(contexto_menu().retenciones_documento.size()), 1);
            delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));
        }
        QCOMPARE(aprobar_anticipos(aprobados, false), 2);
        QCOMPARE(numero_compras(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE aprobado <> 0 OR fecha_apr IS NOT NULL")), 0.0);
    }
};

MORVEL_TEST_DB(PruebaCompromisos)
#include "prueba_compromisos.moc"
