#include "core/archivos_texto.h"
#include "fiscal/comandos_fiscales.h"
#include "tests/fiscal/datos_fiscales.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QTimer>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::fiscal;

namespace {

const QDate kDia(2030, 5, 14);

// FV 1 with control number 7 (the type's last), a line, an IGTF row, a receipt that pays it and
// a delivery note that was turned into it.
void documento_guardado() {
    cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("María Gómez"), QStringLiteral("C001"));
    Venta v;
    v.emision = kDia;
    v.numcontrol = 7;
    venta(v);
    linea(QStringLiteral("FV"), 1, QStringLiteral("A-01"), QStringLiteral("TORNILLO"), QStringLiteral("A"), 16, 2, 10);
    v.tipo = QStringLiteral("NE");
    v.numero = 5;
    v.numcontrol = 0;
    venta(v);
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = 'FV', numeroa = 1 WHERE tipo_doc = 'NE' AND numero = 5"));
    c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = 7 WHERE td_tipo = 'FV'"));
    c.ejecutar(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic) VALUES ('FV', 1, 1, 10, 3, 0.3)"));
    c.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo) VALUES (31, 'V', '12345678', ?, 0)"), {kDia});
    c.ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion) VALUES (31, 'FV', 1, 23.2, ?, 'Cobro')"),
               {kDia});
}

void imprimir(const QString& tipo, int numero) {
    armar_encabezado_fiscal(tipo, numero);
    armar_renglones_fiscales(tipo, numero);
    enviar_documento_fiscal(tipo, numero);
}

int filas(const QString& sql) { return contar(sql); }

void comprobar_revertido(int nro_control_esperado) {
    QCOMPARE(filas(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), 0);
    QCOMPARE(filas(QStringLiteral("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'FV' AND numero = 1")), 0);
    QCOMPARE(filas(QStringLiteral("SELECT COUNT(*) FROM factura_igtf WHERE fi_td = 'FV' AND fi_nro = 1")), 0);
    QCOMPARE(filas(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE id_mov = 31")), 0);
    QCOMPARE(filas(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE id_mov = 31")), 0);
    QCOMPARE(valor(QStringLiteral("SELECT tipo_doca FROM encventa WHERE tipo_doc = 'NE' AND numero = 5")).toString(), QStringLiteral("NE"));
    QCOMPARE(filas(QStringLiteral("SELECT numeroa FROM encventa WHERE tipo_doc = 'NE' AND numero = 5")), 5);
    QCOMPARE(filas(QStringLiteral("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'")), nro_control_esperado);
    QCOMPARE(traspaso().fiscal_estado, -1);
}

}  // namespace

class PruebaIntercambioFiscal : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    // The printer's reply is stored with the document; a reply left by an earlier exchange of
    // the same document is not taken for this one's.
    void exito_guarda_la_respuesta() {
        EmpresaPrueba e(Esquema::Iniciada);
        ImpresoraVirtual& imp = preparar_fiscal(1);
        documento_guardado();
        fijar_reloj(QDateTime(kDia, QTime(14, 35, 10)));
        imp.ultima_factura = 41;
        imp.ultimo_z = 12;
        const QString comando = archivo_comando_fiscal(QStringLiteral("FV"), 1);
        QVERIFY(escribir_archivo_texto(comando + QStringLiteral(".dat"), {QStringLiteral("OK").leftJustified(23) + QStringLiteral("99999999")}));
        imprimir(QStringLiteral("FV"), 1);
        QCOMPARE(traspaso().fiscal_estado, 1);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT nro_fact_z, nro_maquina, hora, impreso, dirigido FROM encventa WHERE tipo_doc = 'FV' AND numero = 1"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.texto(QStringLiteral("nro_fact_z")), QStringLiteral("00000042"));
        QCOMPARE(rs.texto(QStringLiteral("nro_maquina")), QStringLiteral("ZPV0000001"));
        QCOMPARE(rs.texto(QStringLiteral("hora")), QStringLiteral("14:35"));
        QVERIFY(rs.entero(QStringLiteral("impreso")) != 0);
        const QString dirigido = rs.texto(QStringLiteral("dirigido"));
        QVERIFY(dirigido.startsWith(QStringLiteral("OK")));
        QCOMPARE(dirigido.mid(88, 4), QStringLiteral("0012"));
        // The command file: cleaned lines in Windows-1252 with CR LF; the reply stays.
        QCOMPARE(leer(comando), QStringLiteral("iS*Maria Gomez\r\niR*V12345678\r\ni01Direccion:\r\ni02Calle 1\r\n!") +
                                    QStringLiteral("0000000000001000") + QStringLiteral("00000000000002000") +
                                    QStringLiteral("|A 01|TORNILLO\r\n3\r\n101\r\n"));
        QVERIFY(QFile::exists(comando + QStringLiteral(".dat")));
    }

    // "ERROR" answered Yes then No: the command file goes twice and the document is removed;
    // its control number goes back while it is still the type's last.
    void error_reintenta_y_revierte() {
        EmpresaPrueba e(Esquema::Iniciada);
        ImpresoraVirtual& imp = preparar_fiscal(1);
        documento_guardado();
        imp.fallos_pendientes = 2;
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Impresora sin papel"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral(", ¿Desea Reintentar?"));
        imprimir(QStringLiteral("FV"), 1);
        // Plain questions (no icon) under the program's title.
        QCOMPARE(guion().cajas().size(), 2);
        for (const Caja& c : guion().cajas()) {
            QCOMPARE(c.tipo, TipoMensaje::Sencillo);
            QCOMPARE(c.titulo, QCoreApplication::applicationName());
        }
        QCOMPARE(imp.bitacora, (QStringList{"Error FV_1", "Error FV_1"}));
        comprobar_revertido(6);
        QVERIFY(!QFile::exists(archivo_comando_fiscal(QStringLiteral("FV"), 1) + QStringLiteral(".dat")));
    }

    // The question of a printer error is a box without an icon, with Yes and No.
    void pregunta_sin_icono() {
        InterfazQt qt;
        QMessageBox::Icon icono = QMessageBox::Question;
        QTimer reloj;
        reloj.setInterval(10);
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja) return;
            icono = caja->icon();
            for (QAbstractButton* b : caja->buttons())
                if (b->text() == QLatin1String("No")) b->click();
        });
        reloj.start();
        QCOMPARE(qt.pregunta_sencilla(QStringLiteral("Morvel"), QStringLiteral("Ocurrió algo!! , ¿Desea Reintentar?")), Respuesta::No);
        QCOMPARE(icono, QMessageBox::NoIcon);
    }

    // Another document took the next control number meanwhile: the counter is left alone.
    void revertir_no_devuelve_un_numero_ajeno() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_fiscal(1);
        documento_guardado();
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = 8 WHERE td_tipo = 'FV'"));
        QVERIFY(revertir_documento_fiscal(QStringLiteral("FV"), 1));
        traspaso().fiscal_estado = -1;
        comprobar_revertido(8);
    }

    // An annulment refused by the printer keeps the stored document.
    void anulacion_rechazada_conserva_el_documento() {
        EmpresaPrueba e(Esquema::Iniciada);
        ImpresoraVirtual& imp = preparar_fiscal(1);
        documento_guardado();
        imp.fallos_pendientes = 1;
        traspaso().fiscal_accion_texto = QStringLiteral("Anular");
        guion().responder_pregunta(Respuesta::No, QStringLiteral("Impresora sin papel"));
        imprimir(QStringLiteral("FV"), 1);
        QCOMPARE(traspaso().fiscal_estado, -1);
        QCOMPARE(filas(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), 1);
        QCOMPARE(filas(QStringLiteral("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'")), 7);
    }

    // A silent printer: the wait ends, the user is asked as after an error, and giving up
    // removes the command file (nobody prints it later) and the document.
    void tiempo_agotado() {
        EmpresaPrueba e(Esquema::Iniciada);
        ImpresoraVirtual& imp = preparar_fiscal(1);
        documento_guardado();
        imp.silencio = true;
        guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegFis"), QStringLiteral("EsperaRespuesta"), 1);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("La impresora fiscal no respondió a tiempo, ¿Desea Reintentar?"));
        imprimir(QStringLiteral("FV"), 1);
        QVERIFY(!QFile::exists(archivo_comando_fiscal(QStringLiteral("FV"), 1)));
        comprobar_revertido(6);
    }

    // A cancelled wait, then a retry that the printer answers short: the fields that exist are
    // stored.
    void cancelar_y_respuesta_corta() {
        EmpresaPrueba e(Esquema::Iniciada);
        ImpresoraVirtual& imp = preparar_fiscal(1);
        documento_guardado();
        imp.silencio = true;
        imp.respuesta_corta = true;
        fijar_atencion_espera_fiscal([&imp] {
            if (imp.silencio) {
                imp.silencio = false;
                cancelar_espera_fiscal();
                return;
            }
            imp.atender_carpeta(carpeta_fiscal());
        });
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Se canceló la espera de la impresora fiscal"));
        imprimir(QStringLiteral("FV"), 1);
        QCOMPARE(traspaso().fiscal_estado, 1);
        QCOMPARE(valor(QStringLiteral("SELECT nro_fact_z FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toString(), QStringLiteral("00000001"));
        QCOMPARE(valor(QStringLiteral("SELECT nro_maquina FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toString(), QString());
    }

    // A fiscal folder that cannot take the file: the failure reaches the caller and the
    // document stays, not printed.
    void carpeta_inexistente() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_fiscal(1);
        documento_guardado();
        empresa().ruta_fiscal = carpeta_temporal() + QStringLiteral("/no/existe");
        bool lanzado = false;
        try {
            imprimir(QStringLiteral("FV"), 1);
        } catch (const ErrorFiscal&) {
            lanzado = true;
        }
        QVERIFY(lanzado);
        QCOMPARE(traspaso().fiscal_estado, -1);
        QCOMPARE(filas(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), 1);
    }
};
MORVEL_TEST_DB(PruebaIntercambioFiscal)

#include "prueba_intercambio_fiscal.moc"
