// Report export behind the supervisor key, printing of the previewed sheet, printer set-up,
// house cells, pictures in records and sheets, and the word-processor merge.

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/combinar_documento.h"
#include "core/rutinas/fotos.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "masters/dialogos_simples.h"
#include "tests/core/tablas_rutinas.h"
#include "tests/support/morvel_test.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <zip.h>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QByteArray png(QColor color) {
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(color);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

// A report form with its sheet fpReporte.
struct FormularioReporte {
    QWidget formulario;
    Hoja hoja;
    VistaHoja* vista;
    FormularioReporte() {
        formulario.setObjectName(QStringLiteral("FrmRepCxc"));
        formulario.setWindowTitle(QStringLiteral("Cuentas por Cobrar"));
        vista = new VistaHoja(hoja, &formulario);
        vista->setObjectName(QStringLiteral("fpReporte"));
        hoja.escribir_texto(1, 1, QStringLiteral("Saldo"));
        hoja.escribir_numero(2, 1, 1500.5);
    }
};

// Audit rows and key checks made by the exports.
struct Auditoria {
    QStringList filas;
    Auditoria() {
        servicios_exportacion().nombre_por_clave = [](const QString& clave) {
            return clave == QLatin1String("1234") ? QStringLiteral("Supervisor Uno") : QString();
        };
        servicios_exportacion().auditar = [this](const QString& accion, const QObject*) { filas << accion; };
    }
    ~Auditoria() { servicios_exportacion() = {}; }
};

QByteArray leer_miembro(const QString& ruta, const char* nombre) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    QByteArray r;
    zip_stat_t st;
    if (zip_stat(z, nombre, 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, nombre, 0);
        r.resize(qsizetype(st.size));
        zip_fread(f, r.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return r;
}

void escribir_zip(const QString& ruta, const QList<QPair<QByteArray, QByteArray>>& miembros) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto& m : miembros) {
        zip_source_t* s = zip_source_buffer(z, m.second.constData(), zip_uint64_t(m.second.size()), 0);
        zip_file_add(z, m.first.constData(), s, ZIP_FL_ENC_UTF_8);
    }
    zip_close(z);
}

}  // namespace

class PruebaExportacion : public QObject {
    Q_OBJECT
private slots:
    void sin_clave() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Auditoria a;
        QTemporaryDir dir;
        FormularioReporte f;
        fijar_reloj(QDateTime(QDate(2026, 12, 16), QTime(9, 41, 7)));
        guion().responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado en"));
        const QString archivo = exportar_reporte_excel(&f.formulario);
        // the box names the file without its extension
        QCOMPARE(guion().textos().last(), QStringLiteral("Documento generado en \n") + dir.path() +
                                              QStringLiteral("/ReporteRepCxc20261216094107"));
        guion().verificar();
        // minutes and seconds are part of the name
        QCOMPARE(archivo, dir.path() + QStringLiteral("/ReporteRepCxc20261216094107.xlsx"));
        QVERIFY(QFile::exists(archivo));
        QVERIFY(leer_miembro(archivo, "xl/worksheets/sheet1.xml").contains("<v>1500.5</v>"));
        QCOMPARE(a.filas, QStringList{QStringLiteral("Exportó archivo de excel en Cuentas por Cobrar")});
        QCOMPARE(traspaso().ruta_archivo, dir.path() + QStringLiteral("/ReporteRepCxc20261216094107"));
        // the folder dialog opens on the program folder; cancelled, it exports nothing, silently
        QString abierta;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // (the dialog closed above goes)
        guion().responder_modal(
            [&](QDialog& d) {
                abierta = static_cast<FrmDirectorio&>(d).carpeta_abierta();
                d.findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
                return d.result();
            },
            QStringLiteral("FrmDirectorio"));
        QCOMPARE(exportar_reporte_excel(&f.formulario), QString());
        guion().verificar();
        QCOMPARE(abierta, QFileInfo(carpeta_datos()).absoluteFilePath());
        QCOMPARE(traspaso().ruta_archivo, QString());
        QCOMPARE(a.filas.size(), 1);
        // a sheet of any grid: the box names the file written, extension included
        fijar_reloj(QDateTime(QDate(2026, 12, 16), QTime(9, 42, 7)));
        guion().responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado en"));
        const QString grilla = exportar_grid_excel_directorio(&f.formulario, f.hoja);
        QCOMPARE(guion().textos().last(), QStringLiteral("Documento generado en \n") + grilla);
        guion().verificar();
        QCOMPARE(grilla, dir.path() + QStringLiteral("/ReporteRepCxc20261216094207.xlsx"));
        QVERIFY(QFile::exists(grilla));
        QCOMPARE(a.filas.size(), 2);
        // a file that cannot be written (a folder stands in its place) is reported and not audited
        fijar_reloj(QDateTime(QDate(2026, 12, 16), QTime(9, 43, 7)));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ReporteRepCxc20261216094307.xlsx")));
        guion().responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("No se pudo generar"));
        QCOMPARE(exportar_grid_excel_directorio(&f.formulario, f.hoja), QString());
        guion().verificar();
        QCOMPARE(a.filas.size(), 2);
        fijar_reloj(std::nullopt);
    }

    void con_clave_de_supervisor() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        e.conexion().ejecutar(QStringLiteral("UPDATE empresa SET excel = -1"));
        Auditoria a;
        QTemporaryDir dir;
        FormularioReporte f;
        guion().responder_clave(QString()).esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        QCOMPARE(exportar_reporte_excel(&f.formulario), QString());
        guion().responder_clave(QStringLiteral("9999")).esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        QCOMPARE(exportar_grid_excel_directorio(&f.formulario, f.hoja), QString());
        guion().verificar();
        // A refused key is not kept in the shared value.
        QCOMPARE(traspaso().clave_supervisor, QString());
        QVERIFY(a.filas.isEmpty());
        guion().responder_clave(QStringLiteral("1234")).responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado en"));
        const QString archivo = exportar_grid_excel_directorio(&f.formulario, f.hoja);
        guion().verificar();
        QVERIFY(QFile::exists(archivo));
        QCOMPARE(traspaso().clave_supervisor, QStringLiteral("Supervisor Uno"));
        QCOMPARE(a.filas, (QStringList{QStringLiteral("El usuario Supervisor Uno Aprobó exportar a excel en reporte de Cuentas por Cobrar"),
                                       QStringLiteral("Exportó archivo de excel en Cuentas por Cobrar")}));
        // the folder dialog cancelled after the approval: the approval row stays, no export row
        guion().responder_clave(QStringLiteral("1234")).responder_directorio(QString());
        QCOMPARE(exportar_reporte_excel(&f.formulario), QString());
        guion().verificar();
        QCOMPARE(a.filas.size(), 3);
        // a form with no report sheet nor list: the key and its approval, then nothing, silently
        QWidget sin_reporte;
        sin_reporte.setWindowTitle(QStringLiteral("Almacenes"));
        guion().responder_clave(QStringLiteral("1234"));
        QCOMPARE(exportar_reporte_excel(&sin_reporte), QString());
        guion().verificar();
        QCOMPARE(a.filas.last(), QStringLiteral("El usuario Supervisor Uno Aprobó exportar a excel en reporte de Almacenes"));
        // a form whose list is no report of it: the same, its list neither exported nor printed
        QWidget navegador;
        navegador.setWindowTitle(QStringLiteral("Almacenes"));
        navegador.setProperty("sin_lista_reporte", true);
        auto* lista = new QTreeWidget(&navegador);
        lista->setHeaderLabels({QStringLiteral("Nro Mov.")});
        new QTreeWidgetItem(lista, {QStringLiteral("1")});
        navegador.show();
        QVERIFY(!lista_reporte_formulario(&navegador));
        guion().responder_clave(QStringLiteral("1234"));
        QCOMPARE(exportar_reporte_excel(&navegador), QString());
        guion().verificar();
        QCOMPARE(a.filas.size(), 5);
    }

    void nombre_del_archivo() {
        fijar_reloj(QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9)));
        QCOMPARE(nombre_archivo_exportacion(QStringLiteral("/"), QStringLiteral("FrmArtProv")), QStringLiteral("/ReporteArtProv20250303140509"));
        QCOMPARE(nombre_archivo_exportacion(QStringLiteral("/datos"), QStringLiteral("frmCierreCaja")),
                 QStringLiteral("/datos/frmCierreCaja20250303140509"));
        fijar_reloj(std::nullopt);
    }
};

class PruebaImpresionReportes : public QObject {
    Q_OBJECT
private slots:
    void imprimir_vista_previa() {
        QTemporaryDir dir;
        Hoja h;
        for (int f = 1; f <= 120; ++f) h.escribir_numero(1, f, f);
        hoja_impresion() = &h;
        QPrinter& pr = impresora_actual();
        pr.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
        pr.setOutputFileName(pdf);
        sesion().usuario_nombre = QStringLiteral("Ana");
        fijar_reloj(QDateTime(QDate(2026, 12, 16), QTime(9, 41, 7)));
        empresa().pie_con_fecha_usuario = -1;
        // Two copies chosen in the printer's dialog are two jobs of one copy each: the printer
        // itself no longer repeats them, and each job (the file holds the last) is one copy.
        pr.setCopyCount(2);
        QVERIFY(imprimir_hoja_vista_previa(-1, 0, 0, QStringLiteral("1"), QStringLiteral("1"), 2));
        QCOMPARE(pr.copyCount(), 1);
        QCOMPARE(h.impresion().pie, QStringLiteral("/l Página /p de /pc 16/12/2026 09:41:07 Ana"));
        QCOMPARE(h.impresion().nombre_trabajo, QStringLiteral("Morvel"));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const int paginas = int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
        QCOMPARE(paginas, 3);  // the three pages of one copy
        f.close();
        QFile::remove(pdf);
        QVERIFY(imprimir_hoja_vista_previa(0, 0, 0, QStringLiteral("1"), QStringLiteral("1"), 0));
        QVERIFY(!QFile::exists(pdf));  // no copies, nothing printed
        // without the date and user the footer is left as the sheet had it
        h.impresion().pie = QStringLiteral("/c/p");
        empresa().pie_con_fecha_usuario = 0;
        QVERIFY(imprimir_hoja_vista_previa(0, 0, 0, QStringLiteral("2"), QStringLiteral("3"), 1));
        QCOMPARE(h.impresion().pie, QStringLiteral("/c/p"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")))), 2);
        empresa().pie_con_fecha_usuario = -1;
        hoja_impresion() = nullptr;
        fijar_reloj(std::nullopt);
        sesion().usuario_nombre.clear();
    }

    void celdas_de_la_casa() {
        Hoja h;
        escribir_celda_texto(h, 2, 3, QStringLiteral("Texto largo que ocupa varias líneas dentro de una celda angosta de reporte"),
                             true, 9, true, true, true, true);
        const EstiloCelda& e = h.estilo(2, 3);
        QVERIFY(e.negrita && e.bloqueada && e.ajustar);
        QCOMPARE(e.alineacion_h, AlineacionH::Centro);
        QCOMPARE(e.alineacion_v, AlineacionV::Centro);
        QVERIFY(e.color_fondo.isValid());
        QCOMPARE(e.tamano, 9.0);
        QCOMPARE(h.columna_actual(), 2);
        // the row takes the height the text needs (measured in the cell's earlier font) plus 0.5 under size 10, else 1
        Hoja g;
        g.escribir_texto(1, 1, QStringLiteral("uno dos tres cuatro cinco seis siete ocho nueve diez"));
        g.modificar_estilo(1, 1, [](EstiloCelda& x) { x.ajustar = true; });
        const double necesario = g.alto_necesario_fila(1);
        escribir_celda_texto(g, 1, 1, QStringLiteral("uno dos tres cuatro cinco seis siete ocho nueve diez"), false, 9, false, true, false, false);
        QCOMPARE(g.alto_fila(1), necesario + 0.5);
        g.modificar_estilo(1, 1, [](EstiloCelda& x) { x.tamano = 10; });
        const double necesario10 = g.alto_necesario_fila(1);
        escribir_celda_texto(g, 1, 1, QStringLiteral("uno dos tres cuatro cinco seis siete ocho nueve diez"), false, 10, false, true, false, false);
        QCOMPARE(g.alto_fila(1), necesario10 + 1.0);
        QVERIFY(necesario > Hoja::alto_predeterminado);
        escribir_celda_numero(h, 4, 4, 1.0e16, false, 8, false, false);
        QCOMPARE(h.numero(4, 4), 9999999999999.99);
        escribir_celda_numero(h, 4, 5, -1234.5, false, 8, false, true);
        QCOMPARE(h.texto(4, 5), QStringLiteral("-1.234,50"));
    }
};

class PruebaImagenes : public QObject {
    Q_OBJECT
private slots:
    void fotos_de_registros() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo) VALUES ('A1')"));
        QTemporaryDir dir;
        const QString archivo = dir.filePath(QStringLiteral("foto.png"));
        const QByteArray bytes = png(Qt::blue);
        {
            QFile f(archivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // inside the caller's transaction: rolled back with it
        {
            Transaccion t(c);
            QVERIFY(guardar_foto_registro(archivo, QStringLiteral("articulos"), QStringLiteral("codigo = ?"), {QStringLiteral("A1")}));
        }
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT foto FROM articulos WHERE codigo = 'A1'"));
        QVERIFY(rs.campo(0).toByteArray().isEmpty());
        rs.cerrar();
        {
            Transaccion t(c);
            QVERIFY(guardar_foto_registro(archivo, QStringLiteral("articulos"), QStringLiteral("codigo = ?"), {QStringLiteral("A1")}));
            t.confirmar();
        }
        rs.abrir(QStringLiteral("SELECT foto FROM articulos WHERE codigo = 'A1'"));
        QCOMPARE(rs.campo(0).toByteArray(), bytes);
        QLabel etiqueta;
        mostrar_foto_registro(rs, &etiqueta, QStringLiteral("A1"));
        QCOMPARE(etiqueta.pixmap().size(), QSize(8, 6));
        rs.cerrar();
        // failures are reported: no row, no file
        QString error;
        QVERIFY(!guardar_foto_registro(archivo, QStringLiteral("articulos"), QStringLiteral("codigo = ?"), {QStringLiteral("XX")}, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!guardar_foto_registro(dir.filePath(QStringLiteral("no.png")), QStringLiteral("articulos"), QStringLiteral("codigo = ?"),
                                       {QStringLiteral("A1")}, &error));
        // an empty picture leaves the control as it was
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo) VALUES ('A2')"));
        rs.abrir(QStringLiteral("SELECT foto FROM articulos WHERE codigo = 'A2'"));
        mostrar_foto_registro(rs, &etiqueta, QStringLiteral("A2"));
        QCOMPARE(etiqueta.pixmap().size(), QSize(8, 6));
        rs.cerrar();
        // bytes the picture loader cannot read are the caller's failure, the control kept
        c.ejecutar(QStringLiteral("UPDATE articulos SET foto = ? WHERE codigo = 'A2'"), {QByteArray("no es una imagen")});
        rs.abrir(QStringLiteral("SELECT foto FROM articulos WHERE codigo = 'A2'"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, mostrar_foto_registro(rs, &etiqueta, QStringLiteral("A2")));
        QCOMPARE(etiqueta.pixmap().size(), QSize(8, 6));
    }

    void logo_en_la_hoja() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Hoja h;
        QVERIFY(!colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 1, 1, 5, 4));
        QVERIFY(h.uniones().empty());
        e.conexion().ejecutar(QStringLiteral("UPDATE empresa SET foto = ?"), {png(Qt::green)});
        QVERIFY(colocar_logo_empresa_en_grilla(h, QStringLiteral("logoempresa"), 1, 1, 5, 4));
        QCOMPARE(h.tipo(1, 1), TipoCelda::Imagen);
        QCOMPARE(*h.union_en(5, 4), (Rango{1, 1, 5, 4}));
        QLabel logo;
        mostrar_logo_empresa_en_imagen(&logo, QStringLiteral("Logo"));
        QCOMPARE(logo.pixmap().size(), QSize(8, 6));
        // a picture file of the imagen folder
        QDir(carpeta_datos()).mkpath(QStringLiteral("imagen"));
        QFile f(ruta_en_datos(QStringLiteral("imagen/J123l.jpg")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(png(Qt::red));
        f.close();
        colocar_imagen_en_grilla(h, QStringLiteral("J123l.jpg"), 1, 2, 3, 4);
        QCOMPARE(h.tipo(1, 2), TipoCelda::Imagen);
        colocar_imagen_en_grilla(h, QStringLiteral("no_existe.jpg"), 7, 7, 0, 0);
        QCOMPARE(h.tipo(7, 7), TipoCelda::Vacia);
        f.remove();
    }

    void papel_del_tipo_y_dialogo() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        e.conexion().ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_tamano) VALUES ('FV', 9), ('NE', 0), ('XX', 300)"));
        QCOMPARE(buscar_tamano_papel_tipo_doc(QStringLiteral("FV")), quint8(9));
        QCOMPARE(buscar_tamano_papel_tipo_doc(QStringLiteral("NE")), quint8(0));
        QCOMPARE(buscar_tamano_papel_tipo_doc(QStringLiteral("XX")), quint8(0));
        QCOMPARE(buscar_tamano_papel_tipo_doc(QStringLiteral("ZZ")), quint8(0));
        traspaso().documento_tipo = QStringLiteral("FV");
        guion().responder_impresora(true);
        configurar_impresora_documento(nullptr);
        QCOMPARE(traspaso().modo_impresion, 0);
        QCOMPARE(impresora_actual().pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(impresora_actual().resolution(), 600);  // print quality 600
        // a cancelled dialog leaves the printer as it was, with one copy
        QPrinter& pr = impresora_actual();
        pr.setPageSize(QPageSize(QPageSize::Letter));
        pr.setPageOrientation(QPageLayout::Landscape);
        pr.setColorMode(QPrinter::GrayScale);
        pr.setCopyCount(3);
        guion().responder_impresora(false);
        configurar_impresora_documento(nullptr);
        QCOMPARE(traspaso().modo_impresion, 1);
        QCOMPARE(pr.pageLayout().pageSize().id(), QPageSize::Letter);
        QCOMPARE(pr.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(pr.colorMode(), QPrinter::GrayScale);
        QCOMPARE(pr.copyCount(), 1);
        guion().verificar();
    }
};

class PruebaCombinarDocumento : public QObject {
    Q_OBJECT
private slots:
    void docx_con_marcadores_partidos() {
        QTemporaryDir dir;
        const QString plantilla = dir.filePath(QStringLiteral("carta.docx"));
        const QByteArray documento =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"x\"><w:body>"
            "<w:p><w:r><w:t>RIF: </w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>MORVEL_</w:t></w:r><w:r><w:t>RIF</w:t></w:r>"
            "<w:r><w:t xml:space=\"preserve\"> y MORVEL_RIF otra vez</w:t></w:r></w:p>"
            "<w:p><w:r><w:t>MORVEL_NOMBRE</w:t></w:r><w:r><w:t>|MORVEL_VACIO</w:t></w:r></w:p>"
            "<w:p><w:r><w:t>MORVEL_</w:t></w:r></w:p><w:p><w:r><w:t>RIF</w:t></w:r></w:p>"
            "</w:body></w:document>";
        escribir_zip(plantilla, {{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", documento}, {"word/footer1.xml",
                                 "<w:ftr xmlns:w=\"x\"><w:p><w:r><w:t>Pie MORVEL_RIF</w:t></w:r></w:p></w:ftr>"}});
        const std::vector<VariablePlantilla> vars{{QStringLiteral("MORVEL_RIF"), QStringLiteral("J-1234 & <Hijos>"), QString()},
                                                  {QStringLiteral("MORVEL_NOMBRE"), QStringLiteral("Panadería"), QString()},
                                                  {QStringLiteral("MORVEL_VACIO"), QString(), QString()}};
        const QString destino = dir.filePath(QStringLiteral("salida.docx"));
        QString error;
        QVERIFY2(combinar_plantilla(plantilla, destino, vars, &error), qPrintable(error));
        const QString xml = QString::fromUtf8(leer_miembro(destino, "word/document.xml"));
        QVERIFY(xml.contains(QStringLiteral("<w:t xml:space=\"preserve\">J-1234 &amp; &lt;Hijos&gt;</w:t>")));
        QVERIFY(xml.contains(QStringLiteral(" y J-1234 &amp; &lt;Hijos&gt; otra vez")));
        QVERIFY(xml.contains(QStringLiteral(">Panadería<")));
        QVERIFY(xml.contains(QStringLiteral("|MORVEL_VACIO")));                 // empty value: placeholder stays
        QVERIFY(xml.contains(QStringLiteral("<w:t>MORVEL_</w:t></w:r></w:p><w:p><w:r><w:t>RIF</w:t>")));  // not across paragraphs
        QVERIFY(xml.contains(QStringLiteral("<w:rPr><w:b/></w:rPr>")));
        QVERIFY(QString::fromUtf8(leer_miembro(destino, "word/footer1.xml")).contains(QStringLiteral("Pie J-1234")));
        // the template is not changed
        QVERIFY(leer_miembro(plantilla, "word/document.xml") == documento);
    }

    void odt() {
        QTemporaryDir dir;
        const QString plantilla = dir.filePath(QStringLiteral("carta.odt"));
        escribir_zip(plantilla, {{"mimetype", "application/vnd.oasis.opendocument.text"},
                                 {"content.xml", "<office:document-content><office:body><office:text>"
                                                 "<text:p text:style-name=\"P1\">Cliente: <text:span>MORVEL_</text:span>NOMBRE.</text:p>"
                                                 "<text:p/></office:text></office:body></office:document-content>"},
                                 {"styles.xml", "<office:document-styles><text:p>MORVEL_NOMBRE</text:p></office:document-styles>"}});
        const QString destino = dir.filePath(QStringLiteral("salida.odt"));
        QVERIFY(combinar_plantilla(plantilla, destino, {{QStringLiteral("MORVEL_NOMBRE"), QStringLiteral("Ana"), QString()}}));
        QCOMPARE(QString::fromUtf8(leer_miembro(destino, "content.xml")),
                 QStringLiteral("<office:document-content><office:body><office:text><text:p text:style-name=\"P1\">Cliente: "
                                "<text:span>Ana</text:span>.</text:p><text:p/></office:text></office:body></office:document-content>"));
        QVERIFY(leer_miembro(destino, "styles.xml").contains("<text:p>Ana</text:p>"));
        QCOMPARE(leer_miembro(destino, "mimetype"), QByteArray("application/vnd.oasis.opendocument.text"));
    }

    void imprimir_con_y_sin_libreoffice() {
        QTemporaryDir dir;
        const QString plantilla = dir.filePath(QStringLiteral("carta.odt"));
        escribir_zip(plantilla, {{"mimetype", "application/vnd.oasis.opendocument.text"},
                                 {"content.xml", "<office:text><text:p>MORVEL_RIF</text:p></office:text>"}});
        plantilla_variables() = {{QStringLiteral("MORVEL_RIF"), QStringLiteral("J-1"), QString()}};
        qputenv("MORVEL_LIBREOFFICE", dir.filePath(QStringLiteral("no_hay_soffice")).toUtf8());
        guion().esperar_mensaje(QStringLiteral("LibreOffice no está instalado"));
        combinar_documento_word(plantilla, 0, 0, nullptr, -1);
        guion().verificar();
        // an installed LibreOffice prints the merged copy on the printer chosen
        const QString soffice = dir.filePath(QStringLiteral("soffice"));
        QFile f(soffice);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("MORVEL_LIBREOFFICE", soffice.toUtf8());
        lanzador_prueba().iniciados.clear();
        guion().responder_impresora(true);
        combinar_documento_word(plantilla, 0, 0, nullptr, -1);
        guion().verificar();
        QCOMPARE(lanzador_prueba().iniciados.size(), 1);
        const QString llamada = lanzador_prueba().iniciados.first();
        QVERIFY2(llamada.contains(QStringLiteral("--headless")) && llamada.contains(QStringLiteral("--pt")), qPrintable(llamada));
        // the printer dialog cancelled: nothing printed
        guion().responder_impresora(false);
        combinar_documento_word(plantilla, 0, 0, nullptr, -1);
        guion().verificar();
        QCOMPARE(lanzador_prueba().iniciados.size(), 1);
        // no placeholder at all: no printer dialog, the template prints as it is on the default printer
        plantilla_variables().clear();
        combinar_documento_word(plantilla, 0, 0, nullptr, -1);
        QCOMPARE(lanzador_prueba().iniciados.size(), 2);
        QVERIFY2(lanzador_prueba().iniciados.last().contains(QStringLiteral(" -p ")), qPrintable(lanzador_prueba().iniciados.last()));
        lanzador_prueba().iniciados.removeLast();
        plantilla_variables() = {{QStringLiteral("MORVEL_RIF"), QStringLiteral("J-1"), QString()}};
        // left open for the user; the copy goes when the program closes, and nothing else does
        combinar_documento_word(plantilla, -1, -1, nullptr, 0);
        QCOMPARE(lanzador_prueba().iniciados.size(), 2);
        const QString abierta = lanzador_prueba().iniciados.last().section(QStringLiteral("--nologo "), 1);
        QVERIFY2(QFile::exists(abierta), qPrintable(abierta));
        QCOMPARE(borrar_archivos_temporales(), 1);
        QVERIFY(!QFile::exists(abierta));
        QVERIFY(QFile::exists(plantilla));
        QCOMPARE(borrar_archivos_temporales(), 0);
        // a template that does not exist
        guion().esperar_mensaje(QStringLiteral("No se encontró el documento"));
        combinar_documento_word(dir.filePath(QStringLiteral("no.odt")), 0, 0, nullptr, 0);
        guion().verificar();
        qunsetenv("MORVEL_LIBREOFFICE");
        plantilla_variables().clear();
    }
};

MORVEL_TEST_DB(PruebaExportacion)
MORVEL_TEST(PruebaImpresionReportes)
MORVEL_TEST_DB(PruebaImagenes)
MORVEL_TEST(PruebaCombinarDocumento)
#include "prueba_reportes.moc"
