#include "core/archivos_texto.h"
#include "fiscal/frm_imp_fiscal.h"
#include "fiscal/frm_rep_xz.h"
#include "fiscal/impresion_fiscal.h"
#include "tests/fiscal/datos_fiscales.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::fiscal;

namespace {

const QDate kDia(2030, 5, 14);

// The command lines of a well-formed invoice.
QStringList documento_bien_formado() {
    return {QStringLiteral("iS*CLIENTE"), QStringLiteral("iR*V1"),
            QStringLiteral("!0000000000001000") + QStringLiteral("00000000000001000|A1|ARTICULO"), QStringLiteral("3"),
            QStringLiteral("101")};
}

// FrmImpFiscal shown modally by a form: the scripted dialog carries out its action.
void ejecutar_impresion_modal() {
    guion().responder_modal(
        [](QDialog& d) {
            auto* f = qobject_cast<FrmImpFiscal*>(&d);
            if (f) f->ejecutar();
            return int(QDialog::Accepted);
        },
        QStringLiteral("FrmImpFiscal"));
}

}  // namespace

// The command files of the X and Z reports and of a reprint, the port commands and the model-4
// printer control.
class PruebaPuertoFiscal : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    void archivos_de_reportes_y_reimpresion() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_fiscal(0);  // without a printer model the menu still reaches FrmRepXZ
        const QString x = carpeta_fiscal() + QStringLiteral("/ReporteX.txt");
        const QString z = carpeta_fiscal() + QStringLiteral("/ReporteZ.txt");
        FrmRepXZ f;
        traspaso().fiscal_estado = 7;
        ejecutar_impresion_modal();
        f.cmdx->click();
        ejecutar_impresion_modal();
        f.cmdx->click();
        QCOMPARE(leer(x), QStringLiteral("I0X\r\n"));
        QCOMPARE(traspaso().fiscal_estado, 7);  // no reply is awaited
        // Z: No to the confirmation writes nothing and keeps the action.
        guion().responder_pregunta(Respuesta::No, QStringLiteral("Se generará el reporte de cierre diario (Z), ¿Esta seguro que desea continuar?"));
        f.cmdZ->click();
        QVERIFY(!QFile::exists(z));
        QCOMPARE(traspaso().fiscal_accion, 2);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("cierre diario (Z)"));
        ejecutar_impresion_modal();
        f.cmdZ->click();
        QCOMPARE(leer(z), QStringLiteral("I0Z\r\n"));
        // Reprint by fiscal number, by port.
        QCOMPARE(linea_reimpresion_fiscal(QStringLiteral("120"), QStringLiteral("COM99")), QStringLiteral("RF00001200000120"));
        QCOMPARE(linea_reimpresion_fiscal(QStringLiteral(" 120 "), QStringLiteral("COM1")), QStringLiteral("120"));
        traspaso().fiscal_accion = 4;
        traspaso().documento_numero = QStringLiteral("120");
        empresa().empresa_port_com = QStringLiteral("COM99");
        FrmImpFiscal imp;
        imp.ejecutar();
        QCOMPARE(leer(carpeta_fiscal() + QStringLiteral("/Reimprimir120.txt")), QStringLiteral("RF00001200000120\r\n"));
        // The software printer takes the three files and counts the Z.
        ImpresoraVirtual& v = impresora_virtual();
        QCOMPARE(v.atender_carpeta(carpeta_fiscal()), 3);
        QCOMPARE(v.ultimo_z, 1);
        QVERIFY(!QFile::exists(x) && !QFile::exists(z));
        // A fiscal folder that does not exist: the X, Z and reprint files stay unwritten, silently
        // (the script fails on any box).
        empresa().ruta_fiscal = carpeta_fiscal() + QStringLiteral("/no_existe");
        for (const int accion : {2, 3, 4}) {
            traspaso().fiscal_accion = accion;
            FrmImpFiscal sin_carpeta;
            sin_carpeta.ejecutar();
        }
        QVERIFY(!QDir(carpeta_fiscal()).exists());
    }

    // Models up to 3 send the report command through the port; a refusal is shown and closes it.
    void reportes_por_el_puerto() {
        EmpresaPrueba e(Esquema::Iniciada);
        ImpresoraVirtual& v = preparar_fiscal(3);
        FrmRepXZLX f;
        f.cmdx->click();
        QCOMPARE(traspaso().fiscal_estado, 1);
        v.fallos_pendientes = 1;
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("cierre diario (Z)"));
        guion().esperar_mensaje(QStringLiteral("Ha sucedido un error inesperado!!"));
        f.cmdZ->click();
        QCOMPARE(traspaso().fiscal_estado, 0);
        QCOMPARE(v.bitacora, (QStringList{"SendCmd I0X", "Reporte X documentos 0", "SendCmd I0Z", "CloseFpctrl"}));
        // Model 4 asks the printer control.
        empresa().empresa_impresora_fiscal = 4;
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("cierre diario (Z)"));
        f.cmdZ->click();
        QCOMPARE(v.bitacora.mid(4), (QStringList{"0x60030048|Z", "Reporte Z 1 documentos 0"}));
        // Command texts the printer accepts, and the port.
        int estado = 0, error = 0;
        QCOMPARE(v.SendCmd(estado, error, QStringLiteral("I3A000001000025")), 1);
        QCOMPARE(v.SendCmd(estado, error, QStringLiteral("I3A1-25")), 0);
        QCOMPARE(v.UploadReportCmd(estado, error, QStringLiteral("U3A000001000001"), QStringLiteral("Reporte.txt")), -1);
        QVERIFY(leer(carpeta_temporal() + QStringLiteral("/Reporte.txt")).contains(QStringLiteral("Z 000001")));
        QVERIFY(abrir_puerto_fiscal());
        v.fallos_pendientes = 1;  // the port refuses, the printer still answers
        QVERIFY(abrir_puerto_fiscal());
        v.fallos_pendientes = 2;  // neither
        QVERIFY(!abrir_puerto_fiscal());
        QVERIFY(cerrar_puerto_fiscal());
    }

    // Action 1: the printer took the document but storing its data failed: the error is shown
    // and the state stays what the exchange left (printed), so the sale still goes to stock.
    void impresion_aceptada_sin_guardar_sus_datos() {
        EmpresaPrueba e(Esquema::Iniciada);
        ImpresoraVirtual& v = preparar_fiscal(1);
        cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("María Gómez"), QStringLiteral("C001"));
        Venta vta;
        vta.emision = kDia;
        venta(vta);
        linea(QStringLiteral("FV"), 1, QStringLiteral("A-01"), QStringLiteral("TORNILLO"), QStringLiteral("A"), 16, 2, 10);
        if (conexion().es_sqlite())
            conexion().ejecutar(QStringLiteral("CREATE TRIGGER sin_datos_fiscales BEFORE UPDATE ON encventa WHEN NEW.nro_maquina <> '' "
                                               "BEGIN SELECT RAISE(ABORT, 'datos fiscales rechazados'); END"));
        else
            conexion().ejecutar(QStringLiteral("CREATE TRIGGER sin_datos_fiscales BEFORE UPDATE ON encventa FOR EACH ROW BEGIN "
                                               "IF NEW.nro_maquina <> '' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                                               "'datos fiscales rechazados'; END IF; END"));
        traspaso().fiscal_accion = 1;
        traspaso().documento_tipo = QStringLiteral("FV");
        traspaso().documento_numero = QStringLiteral("1");
        traspaso().fiscal_estado = 0;
        guion().esperar_mensaje(QStringLiteral("datos fiscales rechazados"));
        FrmImpFiscal imp;
        imp.ejecutar();
        guion().verificar();
        QCOMPARE(v.ultima_factura, 1);
        QCOMPARE(traspaso().fiscal_estado, 1);
        QCOMPARE(valor(QStringLiteral("SELECT nro_maquina FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toString(), QString());
    }

    void tipos_por_el_puerto() {
        EmpresaPrueba e(Esquema::Iniciada);
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_com = 0 WHERE td_tipo = 'PS'"));
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_com = 1 WHERE td_tipo = 'NE'"));
        QVERIFY(!tipo_doc_usa_puerto_fiscal(QStringLiteral("PS")));
        QVERIFY(tipo_doc_usa_puerto_fiscal(QStringLiteral("NE")));
        QVERIFY(tipo_doc_usa_puerto_fiscal(QStringLiteral("ZZ")));
    }

    // Model 4: the control's calls in order; the fiscal data is stored once the printer took
    // the document.
    void modelo_4_por_el_control() {
        EmpresaPrueba e(Esquema::Iniciada);
        ImpresoraVirtual& v = preparar_fiscal(4);
        fijar_reloj(QDateTime(kDia, QTime(9, 5)));
        const QString nombre = QStringLiteral("Distribuidora de Tornillos del Centro CA");  // 40 characters
        cliente(QStringLiteral("J"), QStringLiteral("40000001"), nombre, QStringLiteral("C1"));
        Venta vta;
        vta.cliente_tipo = QStringLiteral("J");
        vta.cliente = QStringLiteral("40000001");
        vta.emision = kDia;
        venta(vta);
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET porc_dcto = -5 WHERE tipo_doc = 'FV' AND numero = 1"));
        linea(QStringLiteral("FV"), 1, QStringLiteral("A1"), QStringLiteral("TORNILLO DE ACERO INOXIDABLE 3/8 X 2 PUL"), QStringLiteral("A"), 16,
              -2, 1.255);
        v.ultima_factura = 9;
        traspaso().documento_tipo = QStringLiteral("FV");
        traspaso().documento_numero = QStringLiteral("1");
        FrmImpFiscalLX f;
        f.ejecutar();
        QCOMPARE(traspaso().fiscal_estado, 1);
        QCOMPARE(v.bitacora,
                 (QStringList{"0x60030051", "0x68030034", "0x6003003D| |J40000001",
                              "0x60030041|A1 TORNILLO DE ACERO INOXIDABLE 3 8 X 2 |0", "0x60030040|PUL" + QString(37, ' ') + "|0|-2.00|1.26|16.00",
                              "0x60030044|5.00", "0x6003003F", "0x60030041|Razon Social: DISTRIBUIDORA DE TORNILLOS|0",
                              "0x60030041| DEL CENTRO CA|0", "0x60030041|Dir: Calle 1|0", "0x60030041|Forma de Pago : CONTADO|0",
                              "0x6003003E", "0x60030052|N", "0x6803002D"}));
        QCOMPARE(valor(QStringLiteral("SELECT nro_fact_z FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toString(), QStringLiteral("00000010"));
        QCOMPARE(valor(QStringLiteral("SELECT hora FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toString(), QStringLiteral("09:05"));
        // A document the control could not open stores nothing and is not taken as printed.
        traspaso().documento_numero = QStringLiteral("2");
        guion().esperar_mensaje(QStringLiteral("La impresora fiscal no aceptó el documento FV 2"));
        FrmImpFiscalLX g;
        g.ejecutar();
        QCOMPARE(traspaso().fiscal_estado, -1);
        QCOMPARE(v.ultima_factura, 10);
        // A model above 4 prints nothing and leaves the state the previous exchange left.
        empresa().empresa_impresora_fiscal = 5;
        traspaso().fiscal_estado = 1;
        FrmImpFiscalLX h;
        h.ejecutar();
        QCOMPARE(traspaso().fiscal_estado, 1);
        QCOMPARE(v.ultima_factura, 10);
    }

    // The day's figures the X report prints: each document's items by rate, less their own
    // discount and the document's; credit notes apart, an annulled document only counted; the
    // model-2 items by the quantity and price of their second line, model 4 by its control; kept
    // in the state file; the Z prints them and starts a new day.
    void cifras_del_dia() {
        fijar_reloj(QDateTime(kDia, QTime(18, 30)));
        const auto bloque = [](const ImpresoraVirtual& v, const QString& desde) {
            const qsizetype i = v.papel.lastIndexOf(desde);
            return i < 0 ? QStringList{} : v.papel.mid(i, 6);
        };
        ImpresoraVirtual v;
        const QStringList cabecera{QStringLiteral("iS*CLIENTE"), QStringLiteral("iR*V1")};
        QVERIFY(v.responder_documento(QStringLiteral("FV_1"), cabecera + QStringList{"!000000000012345000000000000002000|A-01|TORNILLO",
                                                                                       " 000000000000100000000000000001000|B-02|ARANDELA",
                                                                                       "p-0500", "3", "p-1000", "101"})
                    .startsWith(QStringLiteral("OK")));
        v.responder_documento(QStringLiteral("NC_2"), cabecera + QStringList{"d1000000000012345000000000000001000|A-01|TORNILLO", "3", "101"});
        v.responder_documento(QStringLiteral("FV_3"), cabecera + QStringList{"!000000000000100000000000000001000|A-01|TORNILLO", "7", "101"});
        const QString estado = carpeta_temporal() + QStringLiteral("/cifras.ini");
        QFile::remove(estado);
        v.guardar_estado(estado);
        int estado_impresora = 0, error = 0;
        QCOMPARE(v.SendCmd(estado_impresora, error, QStringLiteral("I0X")), 1);
        QCOMPARE(v.papel.mid(0, 6), (QStringList{"REPORTE X", "SERIAL ZPV0000001", "FECHA 14/05/2030 HORA 18:30",
                                                  "FACTURAS 1 DESDE 00000001 HASTA 00000001",
                                                  "NOTAS DE CREDITO 1 DESDE 00000001 HASTA 00000001", "DOCUMENTOS ANULADOS 1"}));
        QCOMPARE(bloque(v, QStringLiteral("VENTAS")), (QStringList{"VENTAS", "EXENTO 8,55", "BASE 16,00% 2.222,10 IVA 355,54",
                                                                     "BASE 8,00% 0,00 IVA 0,00", "BASE 31,00% 0,00 IVA 0,00",
                                                                     "TOTAL VENTAS 2.586,19"}));
        QCOMPARE(bloque(v, QStringLiteral("DEVOLUCIONES")).mid(2, 1), QStringList{"BASE 16,00% 1.234,50 IVA 197,52"});
        QCOMPARE(v.papel.mid(v.papel.size() - 2), (QStringList{"TOTAL DEVOLUCIONES 1.432,02", "ULTIMO Z 0000"}));
        // the state file keeps the day
        ImpresoraVirtual w;
        w.cargar_estado(estado);
        QCOMPARE(w.dia.ventas, v.dia.ventas);
        QCOMPARE(w.dia.devoluciones, v.dia.devoluciones);
        QCOMPARE((QList<int>{w.dia.facturas, w.dia.notas_credito, w.dia.anulados, w.dia.primera_factura, w.dia.ultima_nota}),
                 (QList<int>{1, 1, 1, 1, 1}));
        // the Z prints the same day and closes it; the next X starts from nothing
        QVERIFY(v.reporte(QStringLiteral("Z")));
        QCOMPARE(bloque(v, QStringLiteral("REPORTE Z 0001")).at(3), QStringLiteral("FACTURAS 1 DESDE 00000001 HASTA 00000001"));
        QVERIFY(v.papel.contains(QStringLiteral("TOTAL VENTAS 2.586,19")));
        v.reporte(QStringLiteral("X"));
        QCOMPARE(bloque(v, QStringLiteral("REPORTE X")).at(3), QStringLiteral("FACTURAS 0"));
        QCOMPARE(bloque(v, QStringLiteral("VENTAS")).last(), QStringLiteral("TOTAL VENTAS 0,00"));

        // model 2: the quantity and price come on the "@" line after the item
        ImpresoraVirtual m2;
        m2.modelo = 2;
        m2.responder_documento(QStringLiteral("FV_1"), {"i01Cliente:CLIENTE", "i06", "000012345000002000TORNILLO", "@2,000 X   1234.5",
                                                        "\"000000100000001000ARANDELA", "@1,000 X   10", "3", "101"});
        m2.reporte(QStringLiteral("X"));
        QCOMPARE(bloque(m2, QStringLiteral("VENTAS")).mid(1, 3),
                 (QStringList{"EXENTO 2.469,00", "BASE 16,00% 0,00 IVA 0,00", "BASE 8,00% 10,00 IVA 0,80"}));

        // model 4: the items the control sold and the document's discount
        ImpresoraVirtual m4;
        m4.iniciar_documento();
        m4.abrir_factura(QStringLiteral("CLIENTE"), QStringLiteral("V1"));
        m4.vender(QStringLiteral("TORNILLO"), 0, QStringLiteral("2.00"), QStringLiteral("10.00"), QStringLiteral("16.00"));
        m4.vender(QStringLiteral("ARANDELA"), 0, QStringLiteral("1.00"), QStringLiteral("5.00"), QStringLiteral("0.00"));
        m4.aplicar_descuento(QStringLiteral("10.00"));
        m4.subtotal();
        QVERIFY(m4.cerrar_documento());
        m4.reporte(QStringLiteral("X"));
        QCOMPARE(bloque(m4, QStringLiteral("VENTAS")).mid(1, 2), (QStringList{"EXENTO 4,50", "BASE 16,00% 18,00 IVA 2,88"}));
    }

    // A folder that keeps what was printed: answered documents are not answered again, nor
    // hidden files, folders, files being written or a document whose ending is in capitals; a
    // reply of other letters is no reply, an X report is taken even with a reply beside it, and
    // documents are answered in name order. The exchange's writer
    // replaces a file whole and leaves nothing beside it.
    void carpeta_con_documentos_respondidos() {
        const QString f = carpeta_temporal() + QStringLiteral("/respondidos");
        QDir(f).removeRecursively();
        QDir().mkpath(f + QStringLiteral("/FV_6.txt"));
        const QStringList documento = documento_bien_formado();
        for (const char* n : {"FV_1.txt", "FV_2.TXT", ".FV_5.txt", "FV_8.txt", "FV_7.txt", "FV_3.txt.parcial"})
            QVERIFY(escribir_archivo_fiscal(f + QLatin1Char('/') + QLatin1String(n), documento));
        QVERIFY(escribir_archivo_fiscal(f + QStringLiteral("/FV_1.txt.dat"), {QStringLiteral("OK anterior")}));
        QVERIFY(escribir_archivo_fiscal(f + QStringLiteral("/FV_7.txt.DAT"), {QStringLiteral("OK otra")}));
        QVERIFY(escribir_archivo_fiscal(f + QStringLiteral("/ReporteX.txt"), {QStringLiteral("I0X")}));
        QVERIFY(escribir_archivo_fiscal(f + QStringLiteral("/ReporteX.txt.dat"), {QStringLiteral("viejo")}));
        ImpresoraVirtual v;
        QCOMPARE(v.atender_carpeta(f), 3);
        QCOMPARE(v.bitacora, (QStringList{QStringLiteral("Documento FV_7 1"), QStringLiteral("Documento FV_8 2"),
                                          QStringLiteral("Reporte X documentos 2")}));
        QCOMPARE(leer(f + QStringLiteral("/FV_1.txt.dat")), QStringLiteral("OK anterior\r\n"));
        QVERIFY(!QFile::exists(f + QStringLiteral("/FV_2.TXT.dat")));
        QCOMPARE(leer(f + QStringLiteral("/FV_7.txt.dat")).mid(23, 8), QStringLiteral("00000001"));
        QCOMPARE(leer(f + QStringLiteral("/FV_8.txt.dat")).mid(23, 8), QStringLiteral("00000002"));
        QVERIFY(!QFile::exists(f + QStringLiteral("/.FV_5.txt.dat")));
        QVERIFY(!QFile::exists(f + QStringLiteral("/FV_6.txt.dat")));
        QVERIFY(!QFile::exists(f + QStringLiteral("/FV_3.txt.parcial.dat")));
        QVERIFY(!QFile::exists(f + QStringLiteral("/ReporteX.txt")));
        QCOMPARE(v.atender_carpeta(f), 0);
        // a longer file replaced by a shorter one, in the Windows code page
        QVERIFY(escribir_archivo_fiscal(f + QStringLiteral("/FV_1.txt"), {QStringLiteral("iS*Cañón")}));
        QFile c(f + QStringLiteral("/FV_1.txt"));
        QVERIFY(c.open(QIODevice::ReadOnly));
        QCOMPARE(c.readAll(), QByteArray("iS*Ca\xf1\xf3n\r\n"));
        QVERIFY(!QFile::exists(f + QStringLiteral("/FV_1.txt.parcial")));
        QString error;
        QVERIFY(!escribir_archivo_fiscal(f + QStringLiteral("/no/FV_9.txt"), documento, &error));
        QVERIFY(!error.isEmpty());
    }

    // Names the listing does not tell as files: a link to a command file is answered as the file,
    // a link to a folder named as a document and a dangling one are not (nor is a folder).
    void enlaces_en_la_carpeta() {
#ifdef Q_OS_UNIX
        const QString f = carpeta_temporal() + QStringLiteral("/enlaces");
        QDir(f).removeRecursively();
        QDir().mkpath(f + QStringLiteral("/carpeta.txt"));
        const QStringList documento = documento_bien_formado();
        QVERIFY(escribir_archivo_fiscal(f + QStringLiteral("/FV_2.txt"), documento));
        QVERIFY(QFile::link(f + QStringLiteral("/FV_2.txt"), f + QStringLiteral("/FV_1.txt")));
        QVERIFY(QFile::link(f + QStringLiteral("/carpeta.txt"), f + QStringLiteral("/FV_3.txt")));
        QVERIFY(QFile::link(f + QStringLiteral("/no_existe.txt"), f + QStringLiteral("/FV_4.txt")));
        ImpresoraVirtual v;
        QCOMPARE(v.atender_carpeta(f), 2);
        QCOMPARE(v.bitacora, (QStringList{QStringLiteral("Documento FV_1 1"), QStringLiteral("Documento FV_2 2")}));
        QVERIFY(!QFile::exists(f + QStringLiteral("/FV_3.txt.dat")));
        QVERIFY(!QFile::exists(f + QStringLiteral("/FV_4.txt.dat")));
        QVERIFY(!QFile::exists(f + QStringLiteral("/carpeta.txt.dat")));
        QCOMPARE(v.atender_carpeta(f), 0);
#endif
    }

    // A reply is available when it is a file that can be written: not an empty path, a missing
    // file, a folder or a dangling link; a link to a file is. A read-only file is not, for a user
    // whom its mode binds.
    void archivo_disponible_por_clase() {
        const QString f = carpeta_temporal() + QStringLiteral("/disponibles");
        QDir(f).removeRecursively();
        QDir().mkpath(f + QStringLiteral("/carpeta.txt.dat"));
        QVERIFY(escribir_archivo_fiscal(f + QStringLiteral("/si.txt.dat"), {QStringLiteral("OK")}));
        QVERIFY(escribir_archivo_fiscal(f + QStringLiteral("/solo_lectura.txt.dat"), {QStringLiteral("OK")}));
        QVERIFY(QFile::setPermissions(f + QStringLiteral("/solo_lectura.txt.dat"), QFileDevice::ReadOwner | QFileDevice::ReadUser));
        const bool atado = !QFileInfo(f + QStringLiteral("/solo_lectura.txt.dat")).isWritable();
        const struct {
            const char* nombre;
            bool disponible;
        } casos[] = {{"si.txt.dat", true}, {"no_existe.txt.dat", false}, {"carpeta.txt.dat", false}, {"solo_lectura.txt.dat", !atado},
#ifdef Q_OS_UNIX
                     {"enlace.txt.dat", true}, {"roto.txt.dat", false},
#endif
        };
#ifdef Q_OS_UNIX
        QVERIFY(QFile::link(f + QStringLiteral("/si.txt.dat"), f + QStringLiteral("/enlace.txt.dat")));
        QVERIFY(QFile::link(f + QStringLiteral("/no_existe.txt.dat"), f + QStringLiteral("/roto.txt.dat")));
#endif
        QCOMPARE(archivo_disponible(QString()), QString());
        for (const auto& k : casos) {
            const QString ruta = f + QLatin1Char('/') + QLatin1String(k.nombre);
            QCOMPARE(archivo_disponible(ruta), k.disponible ? ruta : QString());
        }
        QVERIFY(!QFile::exists(f + QStringLiteral("/no_existe.txt.dat")));
        QCOMPARE(leer_archivo_completo(f + QStringLiteral("/si.txt.dat")).trimmed(), QStringLiteral("OK"));
        QFile::setPermissions(f + QStringLiteral("/solo_lectura.txt.dat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The program answers the folder once: a document, a malformed one and a Z report, which it
    // prints.
    void programa_una_vez() {
        const QString raiz = carpeta_temporal() + QStringLiteral("/programa");
        QDir(raiz).removeRecursively();
        QDir().mkpath(raiz + QStringLiteral("/fiscal"));
        QVERIFY(escribir_archivo_texto(raiz + QStringLiteral("/fiscal/FV_3.txt"),
                                       {QStringLiteral("iS*CLIENTE"), QStringLiteral("iR*V1"),
                                        QStringLiteral("!0000000000001000") + QStringLiteral("00000000000001000|A1|ARTICULO"),
                                        QStringLiteral("3"), QStringLiteral("101")}));
        QVERIFY(escribir_archivo_texto(raiz + QStringLiteral("/fiscal/FV_4.txt"), {QStringLiteral("iS*CLIENTE"), QStringLiteral("X99")}));
        QVERIFY(escribir_archivo_texto(raiz + QStringLiteral("/fiscal/ReporteZ.txt"), {QStringLiteral("I0Z")}));
        const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/../main/morvel-impresora-fiscal");
        QProcess p;
        p.start(programa, {raiz, QStringLiteral("--una-vez"), QStringLiteral("--serie"), QStringLiteral("ZPV0000777")});
        QVERIFY2(p.waitForFinished(60000), qPrintable(programa));
        QCOMPARE(p.exitCode(), 0);
        const QString r3 = leer(raiz + QStringLiteral("/fiscal/FV_3.txt.dat"));
        QVERIFY(r3.startsWith(QStringLiteral("OK")));
        QCOMPARE(r3.mid(23, 8), QStringLiteral("00000001"));
        QCOMPARE(r3.mid(105, 10), QStringLiteral("ZPV0000777"));
        QVERIFY(leer(raiz + QStringLiteral("/fiscal/FV_4.txt.dat")).startsWith(QStringLiteral("ERROR\r\n")));
        QVERIFY(!QFile::exists(raiz + QStringLiteral("/fiscal/ReporteZ.txt")));
        // the Z report printed on its output with the day's figures, and the day closed
        const QStringList salida = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const char* l : {"REPORTE Z 0001", "FACTURAS 1 DESDE 00000001 HASTA 00000001", "BASE 16,00% 10,00 IVA 1,60",
                              "TOTAL VENTAS 11,60"})
            QVERIFY2(salida.contains(QString::fromUtf8(l)), l);
        QSettings estado(raiz + QStringLiteral("/impresora_virtual.ini"), QSettings::IniFormat);
        QCOMPARE(estado.value(QStringLiteral("ultimo_z")).toInt(), 1);
        QCOMPARE(estado.value(QStringLiteral("ultima_factura")).toInt(), 1);
        QCOMPARE(estado.value(QStringLiteral("dia/facturas")).toInt(), 0);
    }
};
MORVEL_TEST_DB(PruebaPuertoFiscal)

#include "prueba_puerto_fiscal.moc"
