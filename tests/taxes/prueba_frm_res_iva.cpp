// The IVA withholding summary form: its default period, the sheet of a purchase run (rows,
// annulled voucher, totals row), the double-click that opens a purchase's voucher, and the
// liquidation that hands one line per withholding code to the expense voucher.

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "taxes/frm_comprobantes.h"
#include "taxes/frm_r_islr2.h"
#include "taxes/frm_rep_islr.h"
#include "taxes/frm_res_iva.h"
#include "taxes/registro_impuestos.h"
#include "tests/masters/empresa_busqueda.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>

using namespace morvel;
using namespace morvel::prueba;

class PruebaFrmResIva : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        usar_empresa_iniciada();
        registrar_formularios_impuestos();
    }
    void init() { guion().reiniciar(); }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    void periodo_inicial() {
        const struct {
            QDate hoy, desde, hasta;
        } casos[] = {{QDate(2024, 5, 16), QDate(2024, 4, 16), QDate(2024, 4, 30)},
                     {QDate(2024, 5, 17), QDate(2024, 5, 1), QDate(2024, 5, 15)},
                     {QDate(2024, 1, 10), QDate(2023, 12, 16), QDate(2023, 12, 31)},
                     {QDate(2024, 3, 1), QDate(2024, 2, 16), QDate(2024, 2, 29)}};
        for (const auto& c : casos) {
            const auto [desde, hasta] = periodo_inicial_resumen_iva(c.hoy);
            QCOMPARE(desde, c.desde);
            QCOMPARE(hasta, c.hasta);
        }
    }

    void compras_doble_clic_y_liquidacion() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO ret_iva (ret_descripcion, ret_porc, ret_cc_cpra) VALUES ('Retención 75%', 75, '2.1.01')");
        const int r75 = static_cast<int>(c.ultimo_id());
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Uno', 'J', '301')");
        const QDate dia(2024, 5, 3);
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, status, nro_comp_iva, ret_iva, porc_ret_iva, "
                   "fecha_emision, fecha_iva, fecha_islr2, total, subtotal, tiva, piva, total_excento, biva_red, tiva_adi, tiva_red, "
                   "piva_adi, piva_red, total_islr, porc_ret_islr, ret_stndo) "
                   "VALUES ('FC', 'F-1', 'P1', 'J', '301', 'PROCESADO', '0002', ?, 75, ?, ?, ?, 232, 200, 32, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                   {r75, dia, dia, QDate(1900, 1, 1)});
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, tipo_iva, cantidad, precio, porc_iva) "
                   "VALUES ('FC', 'F-1', 'P1', NULL, 'A', 1, 200, 16)");
        c.ejecutar("INSERT INTO ret_anuladas (ra_fecha, ra_numero, ra_motivo, ra_tipo) VALUES (?, '0001', 'Error', 0)", {dia});

        fijar_reloj(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
        FrmResIva f;
        QCOMPARE(f.DTPDesde->date(), QDate(2024, 5, 1));
        QCOMPARE(f.DTPHasta->date(), QDate(2024, 5, 15));
        QCOMPARE(f.cmbModulo->currentText(), QString("Ventas"));
        guion().esperar_mensaje("Disponible solo para compras");
        f.cmdLiquidar->click();

        // "Anuladas" lists the voided IVA vouchers, whatever kind another form chose last
        contexto_menu().permiso_retenciones = -1;
        QString anuladas;
        guion().responder_modal([&anuladas](QDialog& d) { anuladas = d.windowTitle(); return int(QDialog::Rejected); }, "FrmRetAnu");
        f.cmdAnuladas->click();
        QCOMPARE(anuladas, QString("Retenciones Anuladas IVA"));

        f.cmbModulo->setCurrentIndex(1);
        f.VerReporte();
        Hoja& h = f.hoja();
        QCOMPARE(h.texto(1, 4), QString("COMPRAS RESUMEN RETENCION IVA Periodo 01/05/2024 Al 15/05/2024"));
        QCOMPARE(h.filas(), 9);
        QCOMPARE(h.texto(6, 7), QString("**ANULADO**"));
        QCOMPARE(h.texto(11, 7), QString("0001"));
        QCOMPARE(h.texto(3, 8), QString("FC F-1"));
        QCOMPARE(h.texto(5, 8), QString("J 301"));
        QCOMPARE(h.numero(10, 8), 24.0);
        QCOMPARE(h.texto(12, 8), QString("P1"));
        QCOMPARE(h.texto(8, 9), QString("TOTAL GENERAL:"));
        QCOMPARE(h.numero(10, 9), 24.0);

        // The real voucher form opens for a row after the heading, on that row's voucher (not on
        // the number another form left behind).
        int abiertos = 0, lineas_comprobante = -1;
        double retenido = 0;
        registrar_formulario("FrmIngEgr", [] {
            auto* d = new QDialog;
            d->setObjectName("FrmIngEgr");
            return d;
        });
        traspaso().retencion_porcentaje = "9999";
        guion().responder_modal(
            [&](QDialog& d) {
                ++abiertos;
                auto& v = static_cast<FrmRetIVa&>(d);
                lineas_comprobante = v.resultado().lineas;
                retenido = v.resultado().total_retenido;
                return int(QDialog::Rejected);
            },
            "FrmRetIVa");
        f.abrir_fila(6);
        QCOMPARE(abiertos, 0);
        f.abrir_fila(8);
        QCOMPARE(abiertos, 1);
        QCOMPARE(lineas_comprobante, 1);
        QCOMPARE(retenido, 24.0);
        QCOMPARE(traspaso().documento_tipo, QString("FC"));
        QCOMPARE(traspaso().documento_numero, QString("F-1"));
        QCOMPARE(traspaso().documento_proveedor, QString("P1"));
        QCOMPARE(traspaso().valor_seleccionado.toString(), QString("0002"));

        // Liquidation: one line for the code and the empty element.
        QVariantList lineas;
        guion().responder_modal(
            [&lineas](QDialog&) {
                for (const QVariantMap& m : contexto_menu().retenciones_documento) lineas << m.value("monto");
                return int(QDialog::Rejected);
            },
            "FrmIngEgr");
        f.cmdLiquidar->click();
        QCOMPARE(lineas.size(), 2);
        QCOMPARE(lineas[0].toDouble(), 24.0);
        QVERIFY(!lineas[1].isValid());

        // "Generar": the purchases' file, its operation type the first letter of the module shown
        QTemporaryDir dir;
        f.txtRuta->setText(dir.path());
        for (const auto& [modulo, letra] : {std::pair{0, "V"}, std::pair{1, "C"}}) {
            f.cmbModulo->setCurrentIndex(modulo);
            guion().responder_pregunta(Respuesta::No, "Se genero el documento");
            f.cmdXmlRet->click();
            QFile archivo(dir.path() + "/RETIVA202405.txt");
            QVERIFY(archivo.open(QIODevice::ReadOnly));
            QByteArray linea = archivo.readAll();
            QVERIFY(linea.endsWith("\r\n"));
            linea.chop(2);
            const QList<QByteArray> campos = linea.split('\t');
            QCOMPARE(campos.size(), 16);
            QCOMPARE(campos[3], QByteArray(letra));
            QCOMPARE(campos[6], QByteArray("F-1"));
        }
        // a folder that cannot take the file: the warning says the error's description alone
        f.txtRuta->setText(dir.path() + "/no/hay");
        guion().esperar_mensaje();
        f.cmdXmlRet->click();
        const QString aviso = guion().cajas().constLast().texto.trimmed();
        QVERIFY(!aviso.isEmpty());
        QVERIFY2(!aviso.contains("RETIVA"), qPrintable(aviso));
    }

    // "Guardar en" of the two withholding summaries starts, with nothing stored, at the program
    // folder, and shows the stored folder otherwise.
    void carpeta_del_archivo() {
        EmpresaPrueba e(Esquema::Iniciada);
        const QString guardada = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIVA")).toString();
        const QString guardada_islr = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIslr")).toString();
        borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIVA"));
        borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIslr"));
        {
            FrmResIva iva;
            FrmRepIslr islr;
            QCOMPARE(iva.txtRuta->text(), carpeta_datos());
            QCOMPARE(islr.txtRuta->text(), carpeta_datos());
        }
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIVA"), QStringLiteral("/tmp/iva"));
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIslr"), QStringLiteral("/tmp/islr"));
        {
            FrmResIva iva;
            FrmRepIslr islr;
            QCOMPARE(iva.txtRuta->text(), QStringLiteral("/tmp/iva"));
            QCOMPARE(islr.txtRuta->text(), QStringLiteral("/tmp/islr"));
        }
        for (const auto& [clave, valor] : {std::pair{"RutaIVA", guardada}, std::pair{"RutaIslr", guardada_islr}}) {
            if (valor.isEmpty())
                borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QLatin1String(clave));
            else
                guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QLatin1String(clave), valor);
        }
    }

    // The "Rif:" box of the withholding summaries names a client on the sales side and a
    // supplier on the purchase side: the search lists that kind, and leaving the box finds the
    // code by itself and shows its letter and name; a code not found leaves both as they were.
    void caja_rif_por_modulo() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Suministros Uno', 'J', '301')");
        c.ejecutar("INSERT INTO clientes (codigo, tipo, razonsocial) VALUES ('C7', 'V', 'Cliente Siete')");
        registrar_formulario("FrmBusAsi", [] {
            auto* d = new QDialog;
            d->setObjectName("FrmBusAsi");
            return d;
        });
        FrmResIva iva;
        FrmRepIslr islr;
        FrmrIslr2 islr2;
        const struct {
            MarcoReporte* f;
            QComboBox* modulo;
        } formas[] = {{&iva, iva.cmbModulo}, {&islr, islr.cmbModulo}, {&islr2, islr2.cmbModulo}};
        const struct {
            int modulo;
            const char* codigo;
            int busqueda;
            const char* tipo;
            const char* nombre;
        } casos[] = {{0, "C7", 2, "V", "Cliente Siete"}, {1, "P1", 3, "J", "Suministros Uno"}};
        for (const auto& forma : formas) {
            MarcoReporte& f = *forma.f;
            for (const auto& caso : casos) {
                forma.modulo->setCurrentIndex(caso.modulo);
                f.txtTipo->setText("X");
                f.lblNombre->setText("antes");
                int tipo_busqueda = -1;
                guion().responder_modal(
                    [&](QDialog&) {
                        tipo_busqueda = traspaso().busqueda_tipo;
                        traspaso().busqueda_codigo = QString::fromLatin1(caso.codigo);
                        return int(QDialog::Accepted);
                    },
                    "FrmBusAsi");
                f.txtCodigo->setText("cualquiera");
                QTest::keyClick(f.txtCodigo, Qt::Key_Return);
                QCOMPARE(tipo_busqueda, caso.busqueda);
                QCOMPARE(f.txtCodigo->text(), QString::fromLatin1(caso.codigo));
                QCOMPARE(f.txtTipo->text(), QString::fromLatin1(caso.tipo));
                QCOMPARE(f.lblNombre->text(), QString::fromUtf8(caso.nombre));
                // the two withholding summaries hand the focus on to the module list, after Enter
                // and after F4 alike
                if (&f != &islr2) {
                    QCOMPARE(f.focusWidget(), static_cast<QWidget*>(forma.modulo));
                    f.txtCodigo->setFocus();
                    guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, "FrmBusAsi");
                    QTest::keyClick(f.txtCodigo, Qt::Key_F4);
                    QCOMPARE(f.focusWidget(), static_cast<QWidget*>(forma.modulo));
                    QVERIFY(f.txtCodigo->text().isEmpty());  // left without a choice
                    f.txtCodigo->setText(QString::fromLatin1(caso.codigo));
                }
                // typed and left: the same look-up; the other side's code is not found
                f.txtTipo->setText("X");
                f.lblNombre->setText("antes");
                f.txtCodigo->setText(QString::fromLatin1(casos[1 - caso.modulo].codigo));
                QFocusEvent dejar(QEvent::FocusOut, Qt::TabFocusReason);
                QCoreApplication::sendEvent(f.txtCodigo, &dejar);
                QCOMPARE(f.txtTipo->text(), QString("X"));
                QCOMPARE(f.lblNombre->text(), QString("antes"));
                f.txtCodigo->setText(QString::fromLatin1(caso.codigo));
                QFocusEvent salir(QEvent::FocusOut, Qt::TabFocusReason);
                QCoreApplication::sendEvent(f.txtCodigo, &salir);
                QCOMPARE(f.txtTipo->text(), QString::fromLatin1(caso.tipo));
                QCOMPARE(f.lblNombre->text(), QString::fromUtf8(caso.nombre));
            }
        }
    }
};

MORVEL_TEST_DB(PruebaFrmResIva)
#include "prueba_frm_res_iva.moc"
