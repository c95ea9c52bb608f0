// The article record: the save with its lists, log and audit rows in one transaction, the codes
// of new articles, the deletion guard, the corrections, the import and the article types.
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/entorno.h"
#include "core/rutinas/tipos_documento.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "masters/articulos.h"
#include "masters/frm_art.h"
#include "masters/frm_tipoart.h"
#include "masters/tipos_articulo.h"
#include "printing/registro_impresion.h"
#include "tests/masters/empresa_busqueda.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QDialog>
#include <QFile>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QAction>
#include <QBuffer>
#include <QMenu>
#include <QTest>
#include <QTableWidget>

#include <memory>
#include <vector>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QVariant valor(const QString& sql, const QVariantList& v = {})
{
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? QVariant() : rs.campo(0);
}
int contar(const QString& sql, const QVariantList& v = {}) { return valor(sql, v).toInt(); }
// The first column of every row of a query, as text.
QStringList filas_texto(const QString& sql)
{
    QStringList r;
    Recordset rs;
    rs.abrir(sql);
    for (; !rs.eof(); rs.siguiente())
        r << rs.campo(0).toString();
    return r;
}

// An article row as the other parts of the system leave it.
void articulo(const QString& codigo, int id, const QString& grupo = QStringLiteral("001"), double precio = 10)
{
    conexion().ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, tipoart, gruart, precio, venta, "
                                       "inactivo, descuento, foto, id) VALUES (?, ?, 'A', 'Inventario', ?, ?, 0, 0, 0, '', ?)"),
                        {codigo, QStringLiteral("ART ") + codigo, grupo, precio, id});
}

DatosArticulo nuevo(const QString& codigo = QStringLiteral("(Nuevo)"), const QString& grupo = QStringLiteral("001"))
{
    DatosArticulo d;
    d.codigo = codigo;
    d.descripcion = QStringLiteral("KIT DE LIMPIEZA");
    d.tipoart = QStringLiteral("Inventario");
    d.tipoiva = QStringLiteral("A");
    d.gruart = grupo;
    d.caracteristica = d.descripcion;
    d.precio = 25.5;
    d.especificacion = QStringLiteral(" ");
    return d;
}

// The bytes of a small picture, as a stored `foto` holds them.
QByteArray imagen_png()
{
    QImage imagen(2, 2, QImage::Format_RGB32);
    imagen.fill(Qt::green);
    QByteArray bytes;
    QBuffer salida(&bytes);
    salida.open(QIODevice::WriteOnly);
    imagen.save(&salida, "PNG");
    return bytes;
}

QString escribir_archivo(const QString& nombre, const QByteArray& bytes)
{
    const QString ruta = carpeta_temporal() + QLatin1Char('/') + nombre;
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return ruta;
}

QString escribir_archivo(const QString& nombre, const QString& texto)
{
    return escribir_archivo(nombre, texto.toLatin1());
}

}  // namespace

class PruebaArticulos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                   "VALUES ('03.001', 'V', 'T1', 0, -1, -1, -1)");
        c.ejecutar("INSERT INTO unidad (uni_id, uni_des, uni_can) VALUES (7, 'CAJA', 12)");
        sesion().usuario_tipo_codigo = QStringLiteral("V;T1");
        sesion().usuario_nombre = QStringLiteral("ANA");
        menu_codigo_actual() = QStringLiteral("03.001");
        contexto_menu().modo_consulta = 0;  // the article window takes the purchases' menu code
        guion().reiniciar();
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    // A kit with components, derived products and brackets is stored and read back; the log,
    // the audit row and the counter go with it.
    void guardar_y_leer_con_listas()
    {
        articulo("C1", 1);
        articulo("C2", 2);
        DatosArticulo d = nuevo();
        d.componentes = {{"C1", "", QVariant(7), 2, 10, "A", 0, 0}, {"C2", "", QVariant(), 1.5, 4, "A", 0, 0}};
        d.derivados = {{"C2", "", "CAJA", 40, 0}};
        d.rangos = {{1, 10, 9.5, 0}, {11, 20, 9, 0}};
        const ResultadoGuardarArticulo r = guardar_registro_articulo(d, QStringLiteral("Artículos"));
        QVERIFY(r.nuevo);
        QCOMPARE(r.codigo, QStringLiteral("0000003"));
        QCOMPARE(contar("SELECT id FROM articulos WHERE codigo = ?", {r.codigo}), 3);
        QCOMPARE(valor("SELECT codart FROM cy_correlativos").toString(), r.codigo);
        QCOMPARE(contar("SELECT COUNT(*) FROM log_articulos WHERE codigo = ?", {r.codigo}), 1);
        QCOMPARE(valor("SELECT usuario FROM log_articulos WHERE codigo = ?", {r.codigo}).toString(), QStringLiteral("ANA"));
        QCOMPARE(valor("SELECT ta_accion FROM trab_auditoria WHERE ta_accion LIKE 'Registró%'").toString(),
                 QStringLiteral("Registró Artículos 0000003 "));
        QCOMPARE(contar("SELECT ca FROM articulos WHERE codigo = ?", {r.codigo}), 1);

        const auto comp = leer_componentes(r.codigo);
        QCOMPARE(int(comp.size()), 2);
        QCOMPARE(comp[0].codigo, QStringLiteral("C1"));
        QCOMPARE(comp[0].unidad.toInt(), 7);
        QCOMPARE(comp[0].cantidad, 2.0);
        QVERIFY(comp[1].unidad.isNull());
        QCOMPARE(comp[1].precio, 4.0);
        const auto der = leer_derivados(r.codigo);
        QCOMPARE(int(der.size()), 1);
        QCOMPARE(der[0].medida, QStringLiteral("CAJA"));
        QCOMPARE(der[0].porcentaje, 40.0);
        const auto rangos = leer_rangos_precio(r.codigo);
        QCOMPARE(int(rangos.size()), 2);
        QCOMPARE(rangos[1].precio, 9.0);

        // A second save updates the stored rows instead of adding new ones; the components that
        // the copy of another kit took off the list go only now.
        DatosArticulo d2 = nuevo(r.codigo);
        d2.componentes = {comp[0]};
        d2.componentes[0].cantidad = 3;
        d2.componentes_quitados = {comp[1]};
        d2.rangos = {rangos[0]};
        QVERIFY(!guardar_registro_articulo(d2, QStringLiteral("Artículos")).nuevo);
        QCOMPARE(contar("SELECT COUNT(*) FROM sub_articulos WHERE cod_art = ?", {r.codigo}), 1);
        QCOMPARE(valor("SELECT cantidad FROM sub_articulos WHERE cod_art = ?", {r.codigo}).toDouble(), 3.0);
        QCOMPARE(contar("SELECT COUNT(*) FROM lista_precio WHERE codart = ?", {r.codigo}), 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM derivados WHERE der_cod = ?", {r.codigo}), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM log_articulos WHERE codigo = ?", {r.codigo}), 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó componente C2%'"), 1);

        // The Delete key's deletions reach the database at once, each row by its id only.
        eliminar_rango_precio_articulo(rangos[1].id);
        eliminar_derivado_articulo(der[0].id);
        eliminar_derivado_articulo(0);
        QCOMPARE(contar("SELECT COUNT(*) FROM lista_precio WHERE codart = ?", {r.codigo}), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM derivados"), 0);
        eliminar_componente_articulo(comp[0].id, r.codigo, comp[0].codigo, QStringLiteral("ART C1"));
        QCOMPARE(contar("SELECT COUNT(*) FROM sub_articulos WHERE cod_art = ?", {r.codigo}), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?",
                        {QStringLiteral("Eliminó componente C1 ART C1 al artículo ") + r.codigo}),
                 1);
        // A row never stored deletes nothing and still leaves its audit row.
        eliminar_componente_articulo(0, QStringLiteral("(Nuevo)"), QStringLiteral("C2"), QStringLiteral("ART C2"));
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó componente C2 ART C2 al artículo (Nuevo)'"), 1);
    }

    // A failing list row leaves nothing of the save behind.
    void guardado_fallido_no_deja_nada()
    {
        DatosArticulo d = nuevo(QStringLiteral("K9"));
        d.gruart = QStringLiteral("ZZZ");  // no such group: the foreign key refuses the article
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_registro_articulo(d, QStringLiteral("Artículos")));
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos"), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM log_articulos"), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Registró%'"), 0);

        // A derived product's percentage beyond what der_porc holds is refused on both back ends;
        // one within it is kept with the column's two decimals.
        articulo("D1", 1);
        DatosArticulo k = nuevo(QStringLiteral("K8"));
        k.derivados.push_back({QStringLiteral("D1"), QStringLiteral("ART D1"), QString(), 1000, 0});
        try {
            guardar_registro_articulo(k, QStringLiteral("Artículos"));
            QFAIL("saved");
        } catch (const ErrorBD& e) {
            QCOMPARE(e.mensaje(), QStringLiteral("El porcentaje del derivado D1 debe estar entre -999,99 y 999,99"));
        }
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos WHERE codigo = 'K8'"), 0);
        k.derivados.front().porcentaje = 12.375;
        guardar_registro_articulo(k, QStringLiteral("Artículos"));
        QCOMPARE(valor("SELECT der_porc FROM derivados WHERE der_cod = 'K8'").toDouble(), 12.38);
    }

    // Codes of new articles: seven digits from the article number without an alias, the
    // group's sequence with one; a taken code moves on, and the number keeps its own sequence.
    void codigos_nuevos()
    {
        conexion().ejecutar("INSERT INTO tipoart (codigo, descripcion, alias) VALUES ('002', 'FERRETERIA', 'FE000')");
        QCOMPARE(guardar_registro_articulo(nuevo(QStringLiteral("(Nuevo)"), "002"), "Artículos").codigo, QStringLiteral("1"));
        QCOMPARE(guardar_registro_articulo(nuevo(QStringLiteral("(Nuevo)"), "002"), "Artículos").codigo, QStringLiteral("2"));

        articulo("X", 123);
        articulo("0000124", 5);
        const ResultadoGuardarArticulo r = guardar_registro_articulo(nuevo(), "Artículos");
        QCOMPARE(r.codigo, QStringLiteral("0000125"));
        QCOMPARE(contar("SELECT id FROM articulos WHERE codigo = '0000125'"), 124);
        // A typed free code stays as typed.
        QCOMPARE(guardar_registro_articulo(nuevo(QStringLiteral("ABC-1")), "Artículos").codigo, QStringLiteral("ABC-1"));
        // A code longer than the counter holds is saved too; the counter keeps the last code it could hold.
        QCOMPARE(guardar_registro_articulo(nuevo(QStringLiteral("TORNILLO-HEX-3/8-LARGO")), "Artículos").codigo,
                 QStringLiteral("TORNILLO-HEX-3/8-LARGO"));
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos WHERE codigo = 'TORNILLO-HEX-3/8-LARGO'"), 1);
        QCOMPARE(valor("SELECT codart FROM cy_correlativos").toString(), QStringLiteral("ABC-1"));
        // The article number cannot be stored twice.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, articulo("OTRO", 124));
    }

    void eliminar_componente_de_kit()
    {
        articulo("C1", 1);
        articulo("K1", 2);
        articulo("S1", 3);
        conexion().ejecutar("INSERT INTO sub_articulos (sa_id, cod_art, cod_det, cantidad, precio) VALUES (1, 'K1', 'C1', 1, 1)");
        QString mensaje;
        QVERIFY(!eliminar_articulo("C1", "Artículos", &mensaje));
        QCOMPARE(mensaje, QStringLiteral("Este producto tiene sub artículos ó es un producto compuesto, no se puede eliminar!!!"));
        QVERIFY(!eliminar_articulo("K1", "Artículos", &mensaje));
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos"), 3);
        QVERIFY(eliminar_articulo("S1", "Artículos", &mensaje));
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos WHERE codigo = 'S1'"), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó Artículos S1 '"), 1);
    }

    // The code change carries the code into the kits and brackets, in one transaction; the
    // average-cost correction writes no audit row.
    void correcciones()
    {
        articulo("A", 1);
        articulo("B", 2);
        articulo("K", 3);
        conexion().ejecutar("INSERT INTO sub_articulos (sa_id, cod_art, cod_det, cantidad, precio) VALUES (1, 'K', 'A', 1, 1)");
        conexion().ejecutar("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES ('A', 1, 5, 3)");
        // Rows that name the article with no key (unit conversions) or with a key SQLite does not carry.
        conexion().ejecutar("INSERT INTO conversion (cod_art, cod_uni, cod_adi, monto, operacion) VALUES ('A', 1, 2, 12, '*')");
        conexion().ejecutar("INSERT INTO orden_prod (op_fecha, op_fin, op_hora, op_tipo, op_cant, op_batch, op_trab, op_alm, "
                            "op_obser, op_art) VALUES ('2026-01-05', '2026-01-06', '08:00:00', 'OP', 3, 1, 1, 1, '', 'A')");
        QVERIFY_THROWS_EXCEPTION(ErrorBD, cambiar_codigo_articulo("A", "B"));  // B is taken
        QCOMPARE(contar("SELECT COUNT(*) FROM sub_articulos WHERE cod_det = 'A'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Cambió%'"), 0);

        cambiar_codigo_articulo("A", "A2");
        QCOMPARE(contar("SELECT COUNT(*) FROM sub_articulos WHERE cod_det = 'A2'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM lista_precio WHERE codart = 'A2'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM conversion WHERE cod_art = 'A2'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM orden_prod WHERE op_art = 'A2'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Cambió codigo de artículo A por A2'"), 1);

        // A code that no article holds any more: the rows that name it by code move all the same.
        conexion().ejecutar("INSERT INTO sub_articulos (sa_id, cod_art, cod_det, cantidad, precio) VALUES (2, 'K', 'BORRADO', 1, 1)");
        cambiar_codigo_articulo("BORRADO", "NUEVO");
        QCOMPARE(filas_texto("SELECT cod_det FROM sub_articulos ORDER BY sa_id"), (QStringList{"A2", "NUEVO"}));
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Cambió codigo de artículo BORRADO por NUEVO'"), 1);

        const int auditoria = contar("SELECT COUNT(*) FROM trab_auditoria");
        corregir_costo_promedio("B", 7.25);
        QCOMPARE(valor("SELECT pro_costo FROM articulos WHERE codigo = 'B'").toDouble(), 7.25);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria"), auditoria);

    }

    void importacion_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("borrar");
        QTest::addColumn<QString>("error");
        const QByteArray buena = "Codigo;Desc;Tipo;Venta;IVA;Grupo;Pres;Uni;Precio;CCV;CCC;Inac;Car;Marca;Costo;Cla;Alm;P2;P3;P4\r\n"
                                 "N 1; Tornillo ;Inventario;-1;A;001;;7;12.5;; ;0;x;ACME;3.5;;;1;2;3\r\n"
                                 "EX;Cambiado;Servicio;0;E;001;x;;;;;0;;;1;;;0;0;0\r\n";
        // A line whose field `i` (from 0) holds `valor`, the others good.
        const auto linea = [](int i, const QByteArray& valor) {
            QList<QByteArray> f = QByteArray("M2;D;Inventario;0;A;001;;;1;;;0;;;1;;;0;0;0").split(';');
            f[i] = valor;
            return f.join(';') + "\r\n";
        };
        QTest::newRow("buena") << buena << false << QString();
        QByteArray lf = buena;
        QTest::newRow("buena con LF") << lf.replace("\r\n", "\n") << false << QString();
        QTest::newRow("ultima linea mala") << buena + "MALO;Sin campos\r\n" << true
                                           << QStringLiteral("Error en el artículo (MALO) Línea 4: tiene 2 campos y se esperaban 20");
        QTest::newRow("numero malo") << buena + linea(3, "si") << false
                                     << QStringLiteral("Error en el artículo (M2) Línea 4: El campo Venta(Si=-1 No=0) no es un número");
        QTest::newRow("linea vacia al final") << buena + "\r\n" << true
                                              << QStringLiteral("Error en el artículo () Línea 4: línea vacía");
        QTest::newRow("linea vacia en medio") << buena + "\r\n" + linea(0, "M3") << true
                                              << QStringLiteral("Error en el artículo () Línea 4: línea vacía");
        for (const char* n : {"inf", "nan", "1e999", "-inf", "1,5"})
            QTest::addRow("precio %s", n) << buena + linea(17, n) << false
                                          << QStringLiteral("Error en el artículo (M2) Línea 4: El campo Precio2 (0.00) no es un número");
        QTest::newRow("codigo largo") << buena + linea(0, QByteArray(31, 'C')) << false
                                      << QStringLiteral("Error en el artículo (%1) Línea 4: El campo Código Artículo admite 30 caracteres")
                                             .arg(QString(31, u'C'));
        QTest::newRow("descripcion larga") << buena + linea(1, QByteArray(151, 'd')) << false
                                           << QStringLiteral("Error en el artículo (M2) Línea 4: El campo Descripción admite 150 caracteres");
        QTest::newRow("griego") << buena + linea(1, QStringLiteral("Καλημέρα").toUtf8()) << false
                                << QStringLiteral("Error en el artículo (M2) Línea 4: El campo Descripción no admite el carácter \"Κ\"");
        QTest::newRow("emoji") << buena + linea(13, QStringLiteral("Marca 😀").toUtf8()) << false
                               << QStringLiteral("Error en el artículo (M2) Línea 4: El campo Marca no admite el carácter \"😀\"");
        QTest::newRow("marca UTF-8 con bytes malos") << "\xEF\xBB\xBF" + buena + linea(1, "Se\xF1or") << false
                                                     << QStringLiteral("Error en el artículo () Línea 4: el archivo comienza con la marca UTF-8");
    }
    void importacion()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, borrar);
        QFETCH(QString, error);
        articulo("EX", 4);
        articulo("OTRO", 9);
        const ResultadoImportacionArticulos r = importar_articulos(escribir_archivo("art.txt", contenido), true, borrar);
        if (!error.isEmpty()) {
            QVERIFY(!r.ok);
            QVERIFY2(r.error.startsWith(error), qPrintable(r.error));
            // Nothing of the file, nor the deletion, remains.
            QCOMPARE(contar("SELECT COUNT(*) FROM articulos"), 2);
            QCOMPARE(valor("SELECT descripcion FROM articulos WHERE codigo = 'EX'").toString(), QStringLiteral("ART EX"));
            QCOMPARE(contar("SELECT COUNT(*) FROM log_articulos"), 0);
            return;
        }
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.lineas, 2);
        QCOMPARE(valor("SELECT descripcion FROM articulos WHERE codigo = 'N1'").toString(), QStringLiteral(" Tornillo "));
        QCOMPARE(contar("SELECT id FROM articulos WHERE codigo = 'N1'"), 10);
        QCOMPARE(valor("SELECT pro_costo FROM articulos WHERE codigo = 'N1'").toDouble(), 3.5);
        QCOMPARE(valor("SELECT ult_costo FROM articulos WHERE codigo = 'N1'").toDouble(), 3.5);
        QCOMPARE(contar("SELECT cod_uni FROM articulos WHERE codigo = 'N1'"), 7);
        QVERIFY(valor("SELECT cod_pre FROM articulos WHERE codigo = 'EX'").isNull());
        QCOMPARE(valor("SELECT tipoart FROM articulos WHERE codigo = 'EX'").toString(), QStringLiteral("Servicio"));
        QCOMPARE(valor("SELECT precio FROM articulos WHERE codigo = 'EX'").toDouble(), 0.0);
        QCOMPARE(contar("SELECT COUNT(*) FROM log_articulos"), 2);
    }

    // The fields the file gives are stored as they come: an empty code, a tax letter or an article
    // kind of no list, a flag that is another number.
    void importacion_como_viene()
    {
        const QByteArray contenido = "Codigo;Desc;Tipo;Venta;IVA;Grupo;Pres;Uni;Precio;CCV;CCC;Inac;Car;Marca;Costo;Cla;Alm;P2;P3;P4\r\n"
                                     " ;Sin codigo;Otro;5;Z;001;;;1;;;2;;;1;;;0;0;0\r\n";
        const ResultadoImportacionArticulos r = importar_articulos(escribir_archivo("art.txt", contenido), true, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(valor("SELECT codigo FROM articulos WHERE descripcion = 'Sin codigo'").toString(), QString());
        QCOMPARE(valor("SELECT tipoart FROM articulos WHERE codigo = ''").toString(), QStringLiteral("Otro"));
        QCOMPARE(valor("SELECT tipoiva FROM articulos WHERE codigo = ''").toString(), QStringLiteral("Z"));
        QCOMPARE(contar("SELECT venta FROM articulos WHERE codigo = ''"), 5);
        QCOMPARE(contar("SELECT inactivo FROM articulos WHERE codigo = ''"), 2);
    }

    // A code given again by a later line updates the row the earlier line inserted, and each line
    // leaves its copy in the log.
    void importacion_codigo_repetido()
    {
        articulo("EX", 4);
        const QByteArray contenido = "Titulo\r\n"
                                     "R 1;Primera;Inventario;0;A;001;;;1;;;0;;;1;;;0;0;0\r\n"
                                     "r1;Segunda;Servicio;-1;E;001;;;2;;;-1;;;4;;;0;0;0\r\n";
        const ResultadoImportacionArticulos r = importar_articulos(escribir_archivo("rep.txt", contenido), true, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.lineas, 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos"), 2);
        QCOMPARE(valor("SELECT descripcion FROM articulos WHERE codigo = 'R1'").toString(), QStringLiteral("Segunda"));
        QCOMPARE(valor("SELECT tipoart FROM articulos WHERE codigo = 'R1'").toString(), QStringLiteral("Servicio"));
        QCOMPARE(valor("SELECT inactivo FROM articulos WHERE codigo = 'R1'").toInt(), -1);
        QCOMPARE(valor("SELECT pro_costo FROM articulos WHERE codigo = 'R1'").toDouble(), 4.0);
        QCOMPARE(contar("SELECT id FROM articulos WHERE codigo = 'R1'"), 5);
        QCOMPARE(contar("SELECT COUNT(*) FROM log_articulos WHERE codigo = 'R1' AND descripcion = 'Primera'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM log_articulos WHERE codigo = 'R1' AND descripcion = 'Segunda'"), 1);
    }

    // A deletion of the articles that the database refuses (an article a purchase names) comes
    // before any line: the message names no article, and nothing changes.
    void importacion_borrado_rechazado()
    {
        articulo("EX", 4);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '1', 'UNO')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, status) VALUES ('FC', '1', 'P1', 'PROCESADO')");
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, fecha, cantidad, precio, porc_iva) VALUES "
                   "('FC', '1', 'P1', 'EX', '2024-01-05', 1, 1, 0)");
        const QByteArray contenido = "A98;Uno;Inventario;0;A;001;;;1;;;0;;;1;;;0;0;0\r\n"
                                     "A99;Dos;Inventario;0;A;001;;;1;;;0;;;1;;;0;0;0\r\n";
        const ResultadoImportacionArticulos r = importar_articulos(escribir_archivo("art.txt", contenido), false, true);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.startsWith(QStringLiteral("Error en el artículo () ")), qPrintable(r.error));
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM log_articulos"), 0);
    }

    // A file with no data line imports nothing and ends well; the deletion asked for is not run.
    void importacion_sin_datos_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("titulo");
        QTest::addColumn<bool>("borrar");
        QTest::addColumn<int>("quedan");
        QTest::newRow("solo titulo") << QByteArray("Codigo;Desc\r\n") << true << false << 1;
        QTest::newRow("vacio") << QByteArray() << false << false << 1;
        QTest::newRow("solo titulo y borrar") << QByteArray("Codigo;Desc\r\n") << true << true << 1;
        QTest::newRow("vacio y borrar") << QByteArray() << false << true << 1;
    }
    void importacion_sin_datos()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, titulo);
        QFETCH(bool, borrar);
        QFETCH(int, quedan);
        articulo("EX", 4);
        const ResultadoImportacionArticulos r = importar_articulos(escribir_archivo("nada.txt", contenido), titulo, borrar);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.lineas, 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos"), quedan);
        QCOMPARE(contar("SELECT COUNT(*) FROM log_articulos"), 0);
    }

    // The type's save fills the articles without an account and asks before overwriting the others;
    // "No" leaves the accounts they already had.
    void tipo_articulo_cuentas()
    {
        articulo("A", 1);
        articulo("B", 2);
        conexion().ejecutar("UPDATE articulos SET cc_venta = '', cc_compra = 'VIEJA' WHERE codigo = 'A'");
        conexion().ejecutar("UPDATE articulos SET cc_venta = 'OTRA', cc_compra = NULL WHERE codigo = 'B'");
        TipoArticulo t{"001", "GENERAL", "4.1.01", "5.1.01", "", ""};
        QCOMPARE(guardar_tipo_articulo(t, "Tipo de Artículos", [](bool) { return false; }), QStringLiteral("Modificó"));
        QCOMPARE(valor("SELECT cc_venta FROM articulos WHERE codigo = 'A'").toString(), QStringLiteral("4.1.01"));
        QCOMPARE(valor("SELECT cc_compra FROM articulos WHERE codigo = 'A'").toString(), QStringLiteral("VIEJA"));
        QCOMPARE(valor("SELECT cc_venta FROM articulos WHERE codigo = 'B'").toString(), QStringLiteral("OTRA"));
        QCOMPARE(valor("SELECT cc_compra FROM articulos WHERE codigo = 'B'").toString(), QStringLiteral("5.1.01"));
        guardar_tipo_articulo(t, "Tipo de Artículos", [](bool venta) { return venta; });
        QCOMPARE(valor("SELECT cc_venta FROM articulos WHERE codigo = 'B'").toString(), QStringLiteral("4.1.01"));
        QCOMPARE(valor("SELECT cc_compra FROM articulos WHERE codigo = 'A'").toString(), QStringLiteral("VIEJA"));
        QCOMPARE(valor("SELECT cc_venta FROM tipoart WHERE codigo = '001'").toString(), QStringLiteral("4.1.01"));
        // An empty account on the type changes no article.
        guardar_tipo_articulo({"001", "GENERAL", "", " ", "", ""}, "Tipo de Artículos", [](bool) { return true; });
        QCOMPARE(valor("SELECT cc_venta FROM articulos WHERE codigo = 'B'").toString(), QStringLiteral("4.1.01"));
        QCOMPARE(valor("SELECT cc_compra FROM articulos WHERE codigo = 'A'").toString(), QStringLiteral("VIEJA"));

        QCOMPARE(guardar_tipo_articulo({"009", "NUEVO", "", "", " AL ", ""}, "Tipo de Artículos", nullptr),
                 QStringLiteral("Registró"));
        QCOMPARE(valor("SELECT tipoart FROM cy_correlativos").toString(), QStringLiteral("009"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, eliminar_tipo_articulo("001", "GENERAL", "Tipo de Artículos"));
        eliminar_tipo_articulo("009", "NUEVO", "Tipo de Artículos");
        QVERIFY(!leer_tipo_articulo("009"));
    }

    // The article types' import: a title line skipped, a blank code skipped, a code that exists
    // updated with its tax class kept, a new one inserted and made the counter; a short line with
    // a code fails the file whole, the deletion with it; a file with no data imports nothing.
    void importacion_tipos_articulo()
    {
        conexion().ejecutar("UPDATE tipoart SET id_lae = 'L1' WHERE codigo = '001'");
        const QByteArray buena = "Codigo;Desc;Alias;CCV;CCC\r\n"
                                 "001;GENERAL II;GE;4.1;5.1\r\n"
                                 " ;IGNORADA;;;\r\n"
                                 "007;;;;\r\n"
                                 "007;SIETE; S ;;\r\n";
        ResultadoImportacionTipos r = importar_tipos_articulo(escribir_archivo("tipos.txt", buena + "008;CORTA\r\n"), true, true);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.startsWith(QStringLiteral("Línea 6: ")), qPrintable(r.error));
        QCOMPARE(valor("SELECT descripcion FROM tipoart WHERE codigo = '001'").toString(), QStringLiteral("GENERAL"));
        QCOMPARE(contar("SELECT COUNT(*) FROM tipoart"), 1);

        r = importar_tipos_articulo(escribir_archivo("tipos.txt", buena), true, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.lineas, 3);
        QCOMPARE(valor("SELECT descripcion FROM tipoart WHERE codigo = '001'").toString(), QStringLiteral("GENERAL II"));
        QCOMPARE(valor("SELECT id_lae FROM tipoart WHERE codigo = '001'").toString(), QStringLiteral("L1"));
        QCOMPARE(valor("SELECT cc_compra FROM tipoart WHERE codigo = '001'").toString(), QStringLiteral("5.1"));
        QCOMPARE(valor("SELECT descripcion FROM tipoart WHERE codigo = '007'").toString(), QStringLiteral("SIETE"));
        QCOMPARE(valor("SELECT alias FROM tipoart WHERE codigo = '007'").toString(), QStringLiteral(" S "));
        QCOMPARE(valor("SELECT tipoart FROM cy_correlativos").toString(), QStringLiteral("007"));
        QCOMPARE(contar("SELECT COUNT(*) FROM tipoart"), 2);

        r = importar_tipos_articulo(escribir_archivo("tipos.txt", QByteArray("Codigo;Desc;Alias;CCV;CCC\r\n")), true, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.lineas, 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM tipoart"), 2);
    }

    // The purchase history: one group per supplier, an annulled document listed with figures that
    // count nothing, totals of quantity, prices and amounts; with no line only the "Totales" row,
    // at 0; the re-classification moves one document's lines.
    void historial_y_reclasificacion()
    {
        articulo("A", 1);
        articulo("B", 2);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '1', 'UNO'), ('P2', 'J', '2', 'DOS')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, status) VALUES ('FC', '1', 'P1', 'PROCESADO'), "
                   "('FC', '2', 'P1', 'ANULADO'), ('FC', '3', 'P2', 'PROCESADO'), ('FC', '4', 'P1', 'PROCESADO')");
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, fecha, cantidad, precio, porc_iva) VALUES "
                   "('FC', '1', 'P1', 'A', '2024-01-05', 2, 10, 16), ('FC', '2', 'P1', 'A', '2024-01-06', 5, 99, 16), "
                   "('FC', '3', 'P2', 'A', '2024-01-07', 1, 4, 0), ('FC', '4', 'P1', 'A', '2024-01-08', 3, 20, 16)");
        Hoja h;
        FiltroHistorial f;
        f.codigo = QStringLiteral("B");
        consultar_compras_articulo(h, f);
        QCOMPARE(h.filas(), 6);
        QCOMPARE(h.texto(2, 6), QStringLiteral("Totales"));
        for (int col = 3; col <= 7; ++col) {
            QCOMPARE(h.formula(col, 6), QString());
            QCOMPARE(h.numero(col, 6), 0.0);
        }
        f.codigo = QStringLiteral("A");
        consultar_compras_articulo(h, f);
        // Heading rows 1-5; P1: name, titles, three lines (newest first, the annulled one listed with
        // figures that count nothing), totals; an empty row; P2.
        QCOMPARE(h.texto(1, 6), QStringLiteral("UNO"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("Fecha"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("FC 4"));
        QCOMPARE(h.texto(2, 9), QStringLiteral("FC 2"));
        QCOMPARE(h.numero(3, 9), 0.0);
        QCOMPARE(h.numero(4, 9), 0.0);
        QCOMPARE(h.numero(5, 9), 0.0);
        QCOMPARE(h.texto(2, 10), QStringLiteral("FC 1"));
        QCOMPARE(h.texto(8, 10), QStringLiteral("P1"));
        QCOMPARE(h.texto(2, 11), QStringLiteral("Totales"));
        QCOMPARE(h.numero(3, 11), 5.0);
        QCOMPARE(h.numero(5, 11), 80.0);
        QCOMPARE(h.numero(7, 11), 92.8);
        QCOMPARE(h.formula(4, 11), QStringLiteral("=SUM(D8:D10)"));
        QCOMPARE(h.numero(4, 11), 30.0);
        QCOMPARE(h.texto(1, 13), QStringLiteral("DOS"));
        QCOMPARE(h.texto(2, 16), QStringLiteral("Totales"));
        QCOMPARE(h.filas(), 16);

        // A document posted to the accounts is re-classified like any other; its entry stays.
        c.ejecutar("UPDATE enccompra SET nro_asi = '12' WHERE numero = '4'");
        const int auditoria = contar("SELECT COUNT(*) FROM trab_auditoria");
        reclasificar_articulo_documento(false, "FC", "4", "P1", "A", "B");
        QCOMPARE(contar("SELECT COUNT(*) FROM rencompra WHERE codart = 'B' AND numero = '4'"), 1);
        QCOMPARE(valor("SELECT nro_asi FROM enccompra WHERE numero = '4'").toString(), QStringLiteral("12"));
        reclasificar_articulo_documento(false, "FC", "1", "P1", "A", "B");
        QCOMPARE(contar("SELECT COUNT(*) FROM rencompra WHERE codart = 'B'"), 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria"), auditoria);
    }

    // A credit note's line in the purchase history shows the price it was stored with, a negative
    // one too, while its quantity and amounts reduce the supplier's sums.
    void historial_nota_de_credito()
    {
        articulo("A", 1);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '1', 'UNO')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, status) VALUES ('DC', '5', 'P1', 'PROCESADO')");
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, fecha, cantidad, precio, porc_iva) VALUES "
                   "('DC', '5', 'P1', 'A', '2024-02-01', 2, -10, 25)");
        Hoja h;
        FiltroHistorial f;
        f.codigo = QStringLiteral("A");
        consultar_compras_articulo(h, f);
        QCOMPARE(h.texto(2, 8), QStringLiteral("DC 5"));
        QCOMPARE(h.numero(3, 8), -2.0);
        QCOMPARE(h.numero(4, 8), -10.0);
        QCOMPARE(h.numero(5, 8), -20.0);
        QCOMPARE(h.numero(6, 8), -5.0);
        QCOMPARE(h.texto(2, 9), QStringLiteral("Totales"));
        QCOMPARE(h.numero(3, 9), -2.0);
        QCOMPARE(h.numero(4, 9), -10.0);
    }

    // The form: a new article with a component and a bracket is saved and shown again; the Delete
    // key removes a component from the list and the database at once.
    void formulario_guardar_y_mostrar()
    {
        articulo("C1", 1);
        traspaso().articulo_codigo.clear();
        FrmArt f;
        f.accion_barra(QStringLiteral("Incluir"));
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("(Nuevo)"));
        f.txtDes->setText(QStringLiteral("JUEGO"));
        f.txtPre->setText(QStringLiteral("12,5"));
        f.cmbGru->setCurrentIndex(1);
        // A picture chosen before a component is added is still stored by the save.
        const QString png = carpeta_temporal() + QStringLiteral("/foto.png");
        QImage imagen(4, 4, QImage::Format_RGB32);
        imagen.fill(Qt::red);
        QVERIFY(imagen.save(png));
        guion().responder_archivo(png);
        f.elegir_foto();
        f.txtCodArt->setText(QStringLiteral("C1"));
        f.buscar_componente();
        QCOMPARE(f.txtdescArt->text(), QStringLiteral("ART C1"));
        f.txtCantidad->setText(QStringLiteral("2"));
        f.agregar_componente();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        f.txtDesde->setText(QStringLiteral("5"));
        f.txtHasta->setText(QStringLiteral("1"));
        f.txtMonto->setText(QStringLiteral(",5"));
        guion().esperar_mensaje(QStringLiteral("La cantidad inicial no puede ser mayor a la final"));
        f.agregar_rango();
        f.txtHasta->setText(QStringLiteral("5"));
        f.txtMonto->setText(QStringLiteral("11"));
        f.agregar_rango();
        QCOMPARE(f.ListPrecio->topLevelItemCount(), 1);
        f.guardar_articulo();
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos WHERE codigo = '0000002'"), 1);
        QCOMPARE(valor("SELECT precio FROM articulos WHERE codigo = '0000002'").toDouble(), 12.5);
        QVERIFY(!valor("SELECT foto FROM articulos WHERE codigo = '0000002'").toByteArray().isEmpty());

        f.txtCodigo->setText(QStringLiteral("0000002"));
        f.cargar_articulo();
        QCOMPARE(f.txtDes->text(), QStringLiteral("JUEGO"));
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QCOMPARE(f.ListPrecio->topLevelItemCount(), 1);
        f.Lista->setCurrentItem(f.Lista->topLevelItem(0));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar el Item?"));
        f.quitar_componente();
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM sub_articulos WHERE cod_art = '0000002'"), 0);
        f.guardar_articulo();
        QCOMPARE(contar("SELECT COUNT(*) FROM sub_articulos WHERE cod_art = '0000002'"), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM lista_precio WHERE codart = '0000002'"), 1);

        // The label buttons open the label forms with the article's code and price.
        registrar_formularios_impresion();
        f.txtCodigo->setText(QStringLiteral("0000002"));
        f.cargar_articulo();
        QString codigo;
        guion().responder_modal(
            [&](QDialog& d) {
                codigo = d.findChild<QLineEdit*>(QStringLiteral("Text1"))->text();
                return 0;
            },
            QStringLiteral("FrmCb2"));
        emit f.CB2->clicked();
        QCOMPARE(codigo, QStringLiteral("0000002"));
        QCOMPARE(traspaso().articulo_precio_etiqueta, 12.5);
    }

    // An article opened after another shows its own accounts, not the first one's; a picture
    // chosen and not saved stays pending while a typed code finds nothing, and is dropped with
    // the screen when another article is shown. The log grid lists every column, the picture's
    // as an empty cell, then the time.
    void cargar_tras_otro_articulo()
    {
        articulo("A", 1);
        articulo("B", 2);
        conexion().ejecutar("UPDATE articulos SET cc_venta = 'CV-A', cc_compra = 'CC-A', cc_dif = 'CD-A', foto = ? "
                            "WHERE codigo = 'A'",
                            {imagen_png()});
        copiar_log_articulo(QStringLiteral("A"));
        traspaso().articulo_codigo = QStringLiteral("A");
        FrmArt f;
        QCOMPARE(f.txtccVenta->text(), QStringLiteral("CV-A"));
        QCOMPARE(f.txtccDif->text(), QStringLiteral("CD-A"));
        QCOMPARE(f.Datalog->rowCount(), 1);
        QStringList cabecera;
        for (int i = 0; i < f.Datalog->columnCount(); ++i)
            cabecera << f.Datalog->horizontalHeaderItem(i)->text().toLower();
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM articulos WHERE codigo = 'A'"));
        QStringList esperada;
        for (int i = 0; i < rs.cantidad_campos(); ++i)
            esperada << rs.nombre_campo(i).toLower();
        rs.cerrar();
        esperada << QStringLiteral("usuario") << QStringLiteral("equipo") << QStringLiteral("modificado") << QStringLiteral("hora");
        QCOMPARE(cabecera, esperada);
        QCOMPARE(f.Datalog->item(0, int(cabecera.indexOf(QStringLiteral("foto"))))->text(), QString());

        const QString png = carpeta_temporal() + QStringLiteral("/pendiente.png");
        QImage imagen(4, 4, QImage::Format_RGB32);
        imagen.fill(Qt::blue);
        QVERIFY(imagen.save(png));
        guion().responder_archivo(png);
        f.elegir_foto();
        f.txtCodigo->setText(QStringLiteral("NO-EXISTE"));
        f.cargar_articulo();
        QCOMPARE(f.archivo_foto(), png);
        QVERIFY(!f.pFoto->pixmap().isNull());

        auto* fila = new QTreeWidgetItem({QStringLiteral("ART B"), QStringLiteral("B")});
        f.ListaC->addTopLevelItem(fila);
        emit f.ListaC->itemClicked(fila, 0);
        QCOMPARE(f.txtDes->text(), QStringLiteral("ART B"));
        for (QLineEdit* cuenta : {f.txtccVenta, f.txtccCompra, f.txtccDif})
            QCOMPARE(cuenta->text(), QString());
        QCOMPARE(f.archivo_foto(), QString());
        QVERIFY(f.pFoto->pixmap().isNull());
        QCOMPARE(f.Datalog->rowCount(), 0);
    }

    // A stored value that the article's lists do not hold (a VAT letter, a kind, a warehouse, a
    // recalculation level, an active price list), or a picture that is none, stops the load there
    // with the warning box: what comes after it (the accounts, the bar code, the change log) is not
    // shown. A classification
    // whose row the list does not hold (another kind's) is said and the load goes on; one with no
    // row, or no active price list (0), is no failure. With consulta 0 none of the three consulting
    // options is on.
    void valor_guardado_fuera_de_su_lista_data()
    {
        const QString lista = QStringLiteral("Valor de propiedad no válido");
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<bool>("detiene");
        QTest::addColumn<bool>("cuentas");  // the accounts, read after the kind, are shown
        QTest::newRow("letra") << "tipoiva = 'X'" << lista << true << false;
        QTest::newRow("clase") << "tipoart = 'Otro'" << lista << true << false;
        QTest::newRow("almacén") << "cod_alm = 999" << lista << true << true;
        QTest::newRow("nivel") << "id_rec = 999" << lista << true << true;
        QTest::newRow("lista 5") << "sel_precio = 5" << lista << true << true;
        QTest::newRow("lista -1") << "sel_precio = -1" << lista << true << true;
        QTest::newRow("sin lista") << "sel_precio = 0" << QString() << false << true;
        QTest::newRow("clasificación de otra clase") << "cla_id = 50" << lista << false << true;
        QTest::newRow("asociado de otra clase") << "cla_id2 = 51" << lista << false << true;
        QTest::newRow("clasificación sin fila") << "cla_id = 777" << QString() << false << true;
        // a stored picture whose bytes are no picture stops the load like a value out of its list
        QTest::newRow("imagen") << "foto = 'xx'" << "Imagen no válida" << true << true;
    }
    void valor_guardado_fuera_de_su_lista()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, aviso);
        QFETCH(bool, detiene);
        QFETCH(bool, cuentas);
        articulo("A", 1);
        conexion().ejecutar("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (50, 'ASOCIADA', 4), (51, 'PROPIA', 3)");
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cc_venta = 'CV-A', codigo_barra = '7701', sel_precio = 2, ") + cambio +
                            QStringLiteral(" WHERE codigo = 'A'"));
        copiar_log_articulo(QStringLiteral("A"));
        traspaso().articulo_codigo = QStringLiteral("A");
        if (!aviso.isEmpty())
            guion().esperar_mensaje(aviso);
        FrmArt f;
        guion().verificar();
        QCOMPARE(f.txtDes->text(), QStringLiteral("ART A"));
        QCOMPARE(f.txtccVenta->text(), cuentas ? QStringLiteral("CV-A") : QString());
        QCOMPARE(f.txtCodBarra->text(), detiene ? QString() : QStringLiteral("7701"));
        QCOMPARE(f.Datalog->rowCount(), detiene ? 0 : 1);
        if (!detiene) {
            QCOMPARE(f.cmbLista->currentIndex(), cambio.startsWith(QLatin1String("sel_precio")) ? -1 : 1);
            QCOMPARE(f.cmbClas->currentIndex(), 0);
            QVERIFY(!f.OptNone->isChecked() && !f.optCon->isChecked() && !f.OptEst->isChecked());
        }
    }

    // A stored article opened and saved again keeps its numbers: the discount, factors and
    // multiple are shown in the regional form and read back as they were.
    void abrir_y_guardar_de_nuevo()
    {
        articulo("A", 1);
        conexion().ejecutar("UPDATE articulos SET dcto = 12.5, factor2 = 1.5, factor3 = 2, factor4 = 0.75, multiplo = 2.25, "
                            "precio2 = 1234.5 WHERE codigo = 'A'");
        traspaso().articulo_codigo = QStringLiteral("A");
        FrmArt f;
        QCOMPARE(f.txtDcto->text(), QStringLiteral("12,5"));
        QCOMPARE(f.txtFactor2->text(), QStringLiteral("1,5"));
        QCOMPARE(f.txtFactor4->text(), QStringLiteral("0,75"));
        QCOMPARE(f.txtMultiplo->text(), QStringLiteral("2,25"));
        f.guardar_articulo();
        QCOMPARE(valor("SELECT dcto FROM articulos WHERE codigo = 'A'").toDouble(), 12.5);
        QCOMPARE(valor("SELECT factor2 FROM articulos WHERE codigo = 'A'").toDouble(), 1.5);
        QCOMPARE(valor("SELECT factor3 FROM articulos WHERE codigo = 'A'").toDouble(), 2.0);
        QCOMPARE(valor("SELECT factor4 FROM articulos WHERE codigo = 'A'").toDouble(), 0.75);
        QCOMPARE(valor("SELECT multiplo FROM articulos WHERE codigo = 'A'").toDouble(), 2.25);
        QCOMPARE(valor("SELECT precio2 FROM articulos WHERE codigo = 'A'").toDouble(), 1234.5);
        QCOMPARE(contar("SELECT COUNT(*) FROM log_articulos WHERE codigo = 'A'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Modificó Artículos A '"), 1);
    }

    // The figures of the tab "Análisis": lines priced 0 do not count, a line with no quantity is not
    // counted but gives the last date, an annulled document's line counts; the last purchase price
    // carries the customs cost per unit.
    void figuras_del_articulo()
    {
        articulo("A", 1);
        QCOMPARE(leer_estadisticas_articulo(QStringLiteral("A")).ultimo_precio_venta, QStringLiteral("0,00"));
        const EstadisticasArticulo vacio = leer_estadisticas_articulo(QStringLiteral("A"));
        QCOMPARE(QStringList({vacio.total_ventas, vacio.total_compras, vacio.ultima_fecha_venta, vacio.ultima_fecha_compra,
                              vacio.ultimo_precio_compra}),
                 (QStringList{"0", "0", "NO EXISTE", "NO EXISTE", "0,00"}));
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO clientes (tipo, codigo, codcli, razonsocial) VALUES ('J', '1', 'C1', 'UNO')");
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status) VALUES "
                   "('FV', '1', 'J', '1', '2024-03-01', 'ANULADO'), ('FV', '2', 'J', '1', '2024-03-09', 'PROCESADO'), "
                   "('FV', '3', 'J', '1', '2024-03-20', 'PROCESADO')");
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '2', 'DOS')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, status) VALUES ('FC', '1', 'P1', 'PROCESADO'), "
                   "('FC', '2', 'P1', 'PROCESADO')");
        c.ejecutar("INSERT INTO renventa (tipo_doc, numero, codart, fecha, cantidad, precio) VALUES "
                   "('FV', '1', 'A', '2024-03-01', 2, 8), ('FV', '2', 'A', '2024-03-09', NULL, 10.5), "
                   "('FV', '3', 'A', '2024-03-20', 1, 0)");
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, fecha, cantidad, precio, total_aduana) VALUES "
                   "('FC', '1', 'P1', 'A', '2024-02-01', 4, 90, 0), ('FC', '2', 'P1', 'A', '2024-02-05', 10, 100, 50)");
        traspaso().articulo_codigo = QStringLiteral("A");
        FrmArt f;
        QCOMPARE(QStringList({f.txttotV->text(), f.txtTotC->text(), f.txtultfv->text(), f.txtUltfc->text(),
                              f.txtUltpv->text(), f.txtUltpc->text()}),
                 (QStringList{"1", "2", "09/03/2024", "05/02/2024", "10,5", "105"}));
    }

    // Enter or F4 in each of the five account boxes opens the chart-of-accounts search with the
    // box's own text; the chosen code replaces it, a search closed without a choice keeps it.
    void cuentas_contables_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<int>("tecla");
        for (const char* c : {"txtccCompra", "txtccVenta", "txtccDif", "txtCvta", "txtccDev"}) {
            QTest::newRow(QByteArray(c).append(" Enter")) << QString::fromLatin1(c) << int(Qt::Key_Return);
            QTest::newRow(QByteArray(c).append(" F4")) << QString::fromLatin1(c) << int(Qt::Key_F4);
        }
    }
    void cuentas_contables()
    {
        QFETCH(QString, caja);
        QFETCH(int, tecla);
        traspaso().articulo_codigo.clear();
        FrmArt f;
        f.accion_barra(QStringLiteral("Incluir"));
        auto* c = f.findChild<QLineEdit*>(caja);
        c->setText(QStringLiteral("5.1"));
        QString visto;
        guion().responder_modal(
            [&](QDialog&) {
                visto = QString::number(traspaso().busqueda_tipo) + QLatin1Char('|') + traspaso().busqueda_texto;
                traspaso().busqueda_codigo = QStringLiteral("5.1.01.001");
                return 1;
            },
            QStringLiteral("FrmBusAsi"));
        QTest::keyClick(c, Qt::Key(tecla));
        QCOMPARE(visto, QStringLiteral("0|5.1"));
        QCOMPARE(c->text(), QStringLiteral("5.1.01.001"));
        guion().responder_modal([](QDialog&) { return 0; }, QStringLiteral("FrmBusAsi"));
        QTest::keyClick(c, Qt::Key(tecla));
        QCOMPARE(c->text(), QStringLiteral("5.1.01.001"));
    }

    // The price corrections by caption: nothing at all unless both company switches are on; then
    // the supervisor key, the first audit row, the new price (a reply that is no number, Cancel's
    // empty one included, ends with the program's type-mismatch warning) and its confirmation, the
    // update and the second audit row. The average cost takes any number with no key and no audit
    // row.
    void correcciones_por_rotulo_data()
    {
        QTest::addColumn<bool>("interruptores");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QVariant>("precio");  // the input box's reply; invalid for Cancel
        QTest::addColumn<bool>("confirma");
        QTest::addColumn<int>("filas_auditoria");
        QTest::newRow("interruptores apagados") << false << "" << QVariant() << false << 0;
        QTest::newRow("clave vacía") << true << "" << QVariant() << false << 0;
        QTest::newRow("clave de nadie") << true << "9999" << QVariant() << false << 0;
        QTest::newRow("precio cancelado") << true << "1234" << QVariant() << false << 1;
        QTest::newRow("precio que no es un número") << true << "1234" << QVariant(QStringLiteral("siete")) << false << 1;
        QTest::newRow("sin confirmar") << true << "1234" << QVariant(QStringLiteral("7,5")) << false << 1;
        QTest::newRow("confirmado") << true << "1234" << QVariant(QStringLiteral("7,5")) << true << 2;
    }
    void correcciones_por_rotulo()
    {
        QFETCH(bool, interruptores);
        QFETCH(QString, clave);
        QFETCH(QVariant, precio);
        QFETCH(bool, confirma);
        QFETCH(int, filas_auditoria);
        articulo("A", 1);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO vendedores (tipo, codigo, nombre, activo, id_clave) VALUES ('V', '999', 'SUPERVISOR', -1, ?)",
                   {cifrar_secreto(QStringLiteral("1234"))});
        if (interruptores)
            c.ejecutar("UPDATE empresa SET cajas = 1, pre_cla = 1");
        traspaso().articulo_codigo = QStringLiteral("A");
        FrmArt f;
        const QString anterior = f.txtPre3->text();
        const int antes = contar("SELECT COUNT(*) FROM trab_auditoria");
        if (interruptores) {
            guion().responder_clave(clave);
            if (clave != QLatin1String("1234"))
                guion().esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
            else if (!precio.isValid() || precio == QStringLiteral("siete"))
                guion()
                    .responder_entrada(precio.isValid() ? std::optional<QString>(precio.toString()) : std::nullopt,
                                       QStringLiteral("Introduzca el nuevo precio 3"))
                    .esperar_mensaje(texto_tipos_no_coinciden());
            else
                guion()
                    .responder_entrada(precio.toString(), QStringLiteral("Introduzca el nuevo precio 3"))
                    .responder_pregunta(confirma ? Respuesta::Si : Respuesta::No,
                                        QStringLiteral("¿Confirma actualizar el precio 3 del artículo?"));
            if (confirma)
                guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        }
        emit f.Label23->clicked();
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria") - antes, filas_auditoria);
        if (filas_auditoria > 0)
            QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entro a Modificar Precio 3'"), 1);
        QCOMPARE(valor("SELECT precio3 FROM articulos WHERE codigo = 'A'").toDouble(), confirma ? 7.5 : 0.0);
        if (confirma) {
            QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?",
                            {QStringLiteral("Modificó el Precio 3 del artículo A ART A de ") + anterior + QStringLiteral(" por 7,5")}),
                     1);
            QCOMPARE(f.txtPre3->text(), formatear_numero(7.5, empresa().formato_numero));
        }

        guion().responder_entrada(QStringLiteral("12,25"), QStringLiteral("Introduzca el costo promedio "));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        const int antes_costo = contar("SELECT COUNT(*) FROM trab_auditoria");
        emit f.Label12->clicked();
        QCOMPARE(valor("SELECT pro_costo FROM articulos WHERE codigo = 'A'").toDouble(), 12.25);
        QCOMPARE(f.txtCosto->text(), QStringLiteral("12,25"));
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria"), antes_costo);
    }

    // The side actions of the article form ask no right of the user: a read-only user without the
    // right to modify removes the picture, corrects the average cost and changes the code.
    void acciones_sin_derecho_data()
    {
        QTest::addColumn<int>("accion");  // 0 picture, 1 average cost, 2 code
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("Borrar imagen") << 0 << "SELECT foto FROM articulos WHERE codigo = 'A'" << "";
        QTest::newRow("Costo Promedio") << 1 << "SELECT pro_costo FROM articulos WHERE codigo = 'A'" << "7.5";
        QTest::newRow("Código") << 2 << "SELECT codigo FROM articulos WHERE id = 1" << "A2";
    }
    void acciones_sin_derecho()
    {
        QFETCH(int, accion);
        QFETCH(QString, consulta);
        QFETCH(QString, esperado);
        articulo("A", 1);
        Conexion& c = conexion();
        c.ejecutar("UPDATE articulos SET foto = ? WHERE codigo = 'A'", {imagen_png()});
        c.ejecutar("UPDATE permisologia SET lectura = -1, modificar = 0");
        traspaso().articulo_codigo = QStringLiteral("A");
        FrmArt f;
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("A"));
        if (accion == 0) {
            f.cmdBorrar->click();
            QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó Imagen del artículo A ART A'"), 1);
        } else if (accion == 1) {
            guion().responder_entrada(QStringLiteral("7,5"), QStringLiteral("Introduzca el costo promedio "));
            guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
            emit f.Label12->clicked();
        } else {
            guion().responder_entrada(QStringLiteral("A2"), QStringLiteral("Introduzca el nuevo código "));
            guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
            emit f.lblCodigo->clicked();
            QCOMPARE(f.txtCodigo->text(), QStringLiteral("A2"));
        }
        guion().verificar();
        QCOMPARE(valor(consulta).toString(), esperado);
    }

    // The article save checks only the group, the one code a key ties to its table: a warehouse,
    // a kit component or a derived product that no row holds is stored as given.
    void codigos_sin_clave_foranea()
    {
        DatosArticulo d = nuevo(QStringLiteral("K1"));
        d.cod_alm = 999;
        d.componentes.push_back({});
        d.componentes.back().codigo = QStringLiteral("NOEXISTE");
        d.componentes.back().cantidad = 1;
        d.derivados.push_back({QStringLiteral("NOHAY"), QString(), QString(), 10, 0});
        guardar_registro_articulo(d, QStringLiteral("Artículos"));
        QCOMPARE(contar("SELECT cod_alm FROM articulos WHERE codigo = 'K1'"), 999);
        QCOMPARE(valor("SELECT cod_det FROM sub_articulos WHERE cod_art = 'K1'").toString(), QStringLiteral("NOEXISTE"));
        QCOMPARE(valor("SELECT der_art FROM derivados WHERE der_cod = 'K1'").toString(), QStringLiteral("NOHAY"));
        // the group is still refused before anything is written
        DatosArticulo g = nuevo(QStringLiteral("K2"), QStringLiteral("ZZ"));
        QVERIFY_THROWS_EXCEPTION(CodigoNoValido, guardar_registro_articulo(g, QStringLiteral("Artículos")));
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos WHERE codigo = 'K2'"), 0);
    }

    // The Delete key on each of the three lists of a loaded article deletes the stored row at
    // once (a save is not needed), whatever the user's rights on the article window.
    void tecla_suprimir_data()
    {
        QTest::addColumn<int>("lista");  // 0 components, 1 derived products, 2 price brackets
        QTest::addColumn<QString>("pregunta");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<bool>("modificar");
        for (bool m : {true, false}) {
            const char* sufijo = m ? "" : " solo lectura";
            QTest::newRow(QByteArray("componente").append(sufijo)) << 0 << "¿Desea eliminar el Item?"
                                                                    << "sub_articulos WHERE cod_art = 'K'" << m;
            QTest::newRow(QByteArray("derivado").append(sufijo)) << 1 << "¿Desea eliminar el Item?" << "derivados WHERE der_cod = 'K'"
                                                                  << m;
            QTest::newRow(QByteArray("rango").append(sufijo)) << 2 << "¿Desea eliminar el Item de precios?"
                                                               << "lista_precio WHERE codart = 'K'" << m;
        }
    }
    void tecla_suprimir()
    {
        QFETCH(int, lista);
        QFETCH(QString, pregunta);
        QFETCH(QString, tabla);
        QFETCH(bool, modificar);
        articulo("C1", 1);
        articulo("K", 2);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO sub_articulos (sa_id, cod_art, cod_det, cantidad, precio) VALUES (5, 'K', 'C1', 2, 10)");
        c.ejecutar("INSERT INTO derivados (der_cod, der_art, der_uni, der_porc) VALUES ('K', 'C1', 7, 40)");
        c.ejecutar("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES ('K', 1, 10, 9)");
        // the Delete key asks no right: a read-only user without the right to modify deletes too
        if (!modificar)
            c.ejecutar("UPDATE permisologia SET modificar = 0, lectura = -1");
        traspaso().articulo_codigo = QStringLiteral("K");
        FrmArt f;
        QTreeWidget* l = lista == 0 ? f.Lista : lista == 1 ? f.ListaDer : f.ListPrecio;
        QCOMPARE(l->topLevelItemCount(), 1);
        l->setCurrentItem(l->topLevelItem(0));
        guion().responder_pregunta(Respuesta::Si, pregunta);
        QTest::keyClick(l, Qt::Key_Delete);
        QCOMPARE(l->topLevelItemCount(), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ") + tabla), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó componente C1 ART C1 al artículo K'"),
                 lista == 0 ? 1 : 0);
    }

    // The client filter lists every client whose code bought the article, of whatever type. The
    // context menu of the sales history follows the grid's active row, not the row a right press
    // falls on, and names the document, its client (column 8) and the sales side in modo_consulta,
    // leaving the price side of the documents alone; the re-classification then moves that one
    // sale's lines. The menu comes from the right mouse button alone, not from the keyboard's menu
    // key. A listed sale opens in the sales form, also where the company prints on a fiscal
    // printer, and names no partner.
    void menu_historial_ventas()
    {
        articulo("A", 1);
        articulo("B", 2);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO clientes (tipo, codigo, codcli, razonsocial) VALUES ('J', '1', 'C1', 'CLIENTE UNO'), "
                   "('V', '1', 'C2', 'CLIENTE V'), ('J', '2', 'C3', 'SIN COMPRAS')");
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status) VALUES "
                   "('FV', '7', 'J', '1', '2024-02-01', 'PROCESADO'), ('FV', '8', 'J', '1', '2024-02-03', 'PROCESADO')");
        c.ejecutar("INSERT INTO renventa (tipo_doc, numero, codart, fecha, cantidad, precio, porc_iva) VALUES "
                   "('FV', '7', 'A', '2024-02-01', 2, 10, 16), ('FV', '8', 'A', '2024-02-03', 1, 5, 0)");
        traspaso().articulo_codigo = QStringLiteral("A");
        traspaso().modo_venta = -1;
        contexto_menu().modo_consulta = 0;
        FrmArt f;
        emit f.cmdVer2->clicked();
        emit f.Label18->clicked();
        QStringList clientes;
        for (int i = 0; i < f.cmbCliente->count(); ++i)
            clientes << f.cmbCliente->itemText(i).left(20).trimmed();
        QCOMPARE(clientes, (QStringList{"(Todos)", "CLIENTE UNO", "CLIENTE V"}));
        const Hoja& h = *f.hoja_ventas_;
        QCOMPARE(h.texto(2, 9), QStringLiteral("FV 7"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("FV 8"));
        f.fpReporte2->setCurrentIndex(f.fpReporte2->model()->index(8, 0));
        const QPoint otra_fila = f.fpReporte2->visualRect(f.fpReporte2->model()->index(7, 1)).center();
        // the keyboard's menu key opens no menu
        traspaso().documento_numero.clear();
        QContextMenuEvent tecla_menu(QContextMenuEvent::Keyboard, otra_fila, f.fpReporte2->mapToGlobal(otra_fila));
        QCoreApplication::sendEvent(f.fpReporte2, &tecla_menu);
        QVERIFY(!f.mn_00->isVisible());
        QCOMPARE(traspaso().documento_numero, QString());
        QTest::mousePress(f.fpReporte2->viewport(), Qt::RightButton, {}, otra_fila);
        QVERIFY(f.mn_00->isVisible());
        f.mn_00->close();
        QTest::mouseRelease(f.fpReporte2->viewport(), Qt::RightButton, {}, otra_fila);
        QCOMPARE(f.fpReporte2->currentIndex().row(), 8);
        QCOMPARE(contexto_menu().modo_consulta, short(-1));
        QCOMPARE(traspaso().modo_venta, short(-1));
        QCOMPARE(traspaso().documento_numero, QStringLiteral("7"));
        QCOMPARE(traspaso().documento_proveedor, h.texto(8, 9));
        QVERIFY(!traspaso().documento_proveedor.isEmpty());
        traspaso().busqueda_texto = QStringLiteral("LIMP");  // the search opens with the text it was left with
        QString texto_busqueda;
        guion()
            .responder_modal(
                [&](QDialog&) {
                    texto_busqueda = traspaso().busqueda_texto;
                    traspaso().busqueda_codigo = QStringLiteral("B");
                    return 1;
                },
                QStringLiteral("FrmBusAsi"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma modificar el producto ART A por ART B al documento FV 7?"));
        f.mn_01->trigger();
        QCOMPARE(texto_busqueda, QStringLiteral("LIMP"));
        QCOMPARE(valor("SELECT codart FROM renventa WHERE numero = '7'").toString(), QStringLiteral("B"));
        QCOMPARE(valor("SELECT codart FROM renventa WHERE numero = '8'").toString(), QStringLiteral("A"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("FV 8"));
        QCOMPARE(h.texto(2, 9), QStringLiteral("Totales"));

        empresa().empresa_impresora_fiscal = 4;
        for (const char* nombre : {"FrmVentas", "FrmVtasD"})
            registrar_formulario(QLatin1String(nombre), [nombre] {
                auto* d = new QDialog;
                d->setObjectName(QLatin1String(nombre));
                return d;
            });
        QString numero;
        guion().responder_modal(
            [&](QDialog&) {
                numero = traspaso().documento_numero;
                return 0;
            },
            QStringLiteral("FrmVentas"));
        traspaso().documento_proveedor = QStringLiteral("P9");
        f.abrir_documento_historial(true, 8);
        QCOMPARE(numero, QStringLiteral("8"));
        QCOMPARE(traspaso().documento_proveedor, QStringLiteral("P9"));
        QVERIFY(traspaso().reporte_desde_grid);
        QVERIFY(!traspaso().reporte_origen);
        empresa().empresa_impresora_fiscal = 0;
    }

    // The "+" buttons of the three detail lists: each refusal names its field and sends the focus
    // there; an accepted row goes to the end of its list and the focus back to its first box.
    void renglones_detalle_data()
    {
        QTest::addColumn<int>("pestana");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QStringList>("valores");  // "control=texto", or "combo=#índice"
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        const QStringList componente{"txtCodArt=C1", "txtdescArt=ART C1", "txtCantidad=2", "txtPrecio=10"};
        const QStringList derivado{"txtCodDer=C1", "txtDesDer=ART C1", "CmbUniDer=#1", "txtPorcDer=50"};
        const auto sin = [](QStringList l, int desde) { return l.mid(0, desde); };
        QTest::newRow("componente sin código") << 2 << "cmdAgr" << QStringList{} << "Debe especificar un producto" << "txtCodArt";
        QTest::newRow("componente sin descripción") << 2 << "cmdAgr" << sin(componente, 1) << "Debe especificar una descripción"
                                                    << "txtdescArt";
        QTest::newRow("componente con cantidad en letras")
            << 2 << "cmdAgr" << (sin(componente, 2) << "txtCantidad=dos") << "Debe especificar una cantidad" << "txtCantidad";
        QTest::newRow("componente de código en blanco")
            << 2 << "cmdAgr" << (QStringList{"txtCodArt=  "} << componente.mid(1)) << "" << "txtCodArt";
        QTest::newRow("rango sin desde") << 3 << "cmdAdd2" << QStringList{} << "Debe especificar una cantidad inicial" << "txtDesde";
        QTest::newRow("rango sin hasta") << 3 << "cmdAdd2" << QStringList{"txtDesde=1"} << "Debe especificar una cantidad final"
                                         << "txtHasta";
        QTest::newRow("rango sin precio") << 3 << "cmdAdd2" << QStringList{"txtDesde=1", "txtHasta=2"}
                                          << "Debe especificar un precio" << "txtMonto";
        QTest::newRow("rango invertido") << 3 << "cmdAdd2" << QStringList{"txtDesde=5", "txtHasta=1", "txtMonto=3"}
                                         << "La cantidad inicial no puede ser mayor a la final" << "txtDesde";
        QTest::newRow("rango de una cantidad") << 3 << "cmdAdd2" << QStringList{"txtDesde=2", "txtHasta=2", "txtMonto=3,5"} << ""
                                               << "txtDesde";
        QTest::newRow("derivado de código en blanco") << 7 << "cmdAddDer" << QStringList{"txtCodDer=  ", "txtDesDer=X"}
                                                      << "Debe especificar un producto" << "txtCodDer";
        QTest::newRow("derivado sin descripción") << 7 << "cmdAddDer" << sin(derivado, 1) << "Debe especificar una descripción"
                                                  << "txtDesDer";
        QTest::newRow("derivado sin unidad") << 7 << "cmdAddDer" << sin(derivado, 2) << "Debe especificar una unidad de medida"
                                             << "CmbUniDer";
        QTest::newRow("derivado con porcentaje en letras") << 7 << "cmdAddDer" << (sin(derivado, 3) << "txtPorcDer=x")
                                                           << "Debe especificar una cantidad" << "txtPorcDer";
        QTest::newRow("derivado") << 7 << "cmdAddDer" << derivado << "" << "txtCodDer";
    }
    void renglones_detalle()
    {
        QFETCH(int, pestana);
        QFETCH(QString, boton);
        QFETCH(QStringList, valores);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        articulo("C1", 1);
        traspaso().articulo_codigo.clear();
        FrmArt f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.accion_barra(QStringLiteral("Incluir"));
        f.SSTab1->setCurrentIndex(pestana);
        for (const QString& v : valores) {
            const QString nombre = v.section(QLatin1Char('='), 0, 0), texto = v.section(QLatin1Char('='), 1);
            if (auto* c = f.findChild<QComboBox*>(nombre))
                c->setCurrentIndex(texto.mid(1).toInt());
            else
                f.findChild<QLineEdit*>(nombre)->setText(texto);
        }
        QTreeWidget* lista = pestana == 2 ? f.Lista : pestana == 3 ? f.ListPrecio : f.ListaDer;
        if (!mensaje.isEmpty())
            guion().esperar_mensaje(mensaje);
        f.findChild<QPushButton*>(boton)->click();
        QCOMPARE(lista->topLevelItemCount(), mensaje.isEmpty() ? 1 : 0);
        QVERIFY(f.focusWidget());
        QCOMPARE(f.focusWidget()->objectName(), foco);
        if (pestana == 3 && mensaje.isEmpty())
            QCOMPARE(lista->topLevelItem(0)->text(2), formatear_numero(3.5, empresa().formato_numero));
    }

    // F4 in the component's code box: the search, then one lookup of the chosen code (a kit's
    // question asked once), the focus on the description.
    void busqueda_componente_una_vez()
    {
        articulo("C1", 1);
        articulo("K1", 2, QStringLiteral("001"), 12.5);
        conexion().ejecutar("INSERT INTO sub_articulos (sa_id, cod_art, cod_det, cantidad, precio) VALUES (1, 'K1', 'C1', 1, 1)");
        traspaso().articulo_codigo.clear();
        FrmArt f;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.accion_barra(QStringLiteral("Incluir"));
        f.SSTab1->setCurrentIndex(2);
        f.txtCodArt->setFocus();
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("K1");
                return 1;
            },
            QStringLiteral("FrmBusAsi"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Existen articulos relacionados"));
        QTest::keyClick(f.txtCodArt, Qt::Key_F4);
        QCOMPARE(f.txtCodArt->text(), QStringLiteral("K1"));
        QCOMPARE(f.txtdescArt->text(), QStringLiteral("ART K1"));
        QCOMPARE(f.txtCantidad->text(), QStringLiteral("1"));
        QCOMPARE(f.txtPrecio->text(), QStringLiteral("12,5"));  // regional form
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.txtdescArt));
    }

    // Leaving the quantity box recomputes the converted quantity for the unit then chosen, also
    // when the quantity was not retyped; leaving the derived product's code box fills its
    // description each time. A focus moved by the program runs neither.
    void salir_de_cantidad_y_derivado()
    {
        articulo("C1", 1);
        conexion().ejecutar("INSERT INTO conversion (cod_art, cod_uni, cod_adi, monto, operacion) VALUES ('C1', 0, 7, 12, 'Multiplica')");
        traspaso().articulo_codigo.clear();
        FrmArt f;
        f.accion_barra(QStringLiteral("Incluir"));
        const auto salir = [](QWidget* w, Qt::FocusReason razon = Qt::TabFocusReason) {
            QFocusEvent e(QEvent::FocusOut, razon);
            QCoreApplication::sendEvent(w, &e);
        };
        f.txtCodArt->setText(QStringLiteral("C1"));
        f.buscar_componente();
        f.txtCantidad->setText(QStringLiteral("2"));
        salir(f.txtCantidad);
        QCOMPARE(f.txtconver->text(), QStringLiteral("2"));
        f.cmbMedida->setCurrentIndex(f.cmbMedida->findText(QStringLiteral("CAJA"), Qt::MatchStartsWith));
        QVERIFY(f.cmbMedida->currentIndex() > 0);
        salir(f.txtCantidad, Qt::OtherFocusReason);
        QCOMPARE(f.txtconver->text(), QStringLiteral("2"));
        salir(f.txtCantidad);
        QCOMPARE(f.txtconver->text(), QStringLiteral("24"));

        f.txtCodDer->setText(QStringLiteral("C1"));
        salir(f.txtCodDer);
        QCOMPARE(f.txtDesDer->text(), QStringLiteral("ART C1"));
        f.txtDesDer->clear();
        salir(f.txtCodDer, Qt::OtherFocusReason);
        QCOMPARE(f.txtDesDer->text(), QString());
        salir(f.txtCodDer);
        QCOMPARE(f.txtDesDer->text(), QStringLiteral("ART C1"));
    }

    // The columns of the three detail lists line up with the entry boxes above them.
    void columnas_de_las_listas()
    {
        traspaso().articulo_codigo.clear();
        FrmArt f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int pestana : {2, 3, 7}) {
            f.SSTab1->setCurrentIndex(pestana);
            QCoreApplication::processEvents();
        }
        const std::pair<QTreeWidget*, std::vector<QWidget*>> listas[] = {
            {f.Lista, {f.txtCodArt, f.txtdescArt, f.cmbMedida, f.txtCantidad, f.txtCantidad, f.txtPrecio, f.txtiSubtotal}},
            {f.ListaDer, {f.txtCodDer, f.txtDesDer, f.CmbUniDer, f.txtPorcDer}},
            {f.ListPrecio, {f.txtDesde, f.txtHasta, f.txtMonto}}};
        for (const auto& [lista, cajas] : listas)
            for (int i = 0; i < int(cajas.size()); ++i) {
                QVERIFY(cajas[std::size_t(i)]->width() > 0);
                QCOMPARE(lista->columnWidth(i), cajas[std::size_t(i)]->width());
            }
    }

    // Another article with the bar code: a plain question (no icon) lists it; No writes nothing,
    // Yes saves.
    void codigo_de_barra_repetido()
    {
        articulo("A", 1);
        articulo("B", 2);
        conexion().ejecutar("UPDATE articulos SET codigo_barra = ' 7701 ' WHERE codigo = 'B'");
        traspaso().articulo_codigo = QStringLiteral("A");
        FrmArt f;
        f.txtCodBarra->setText(QStringLiteral("7701"));
        f.txtDes->setText(QStringLiteral("OTRA"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("Los siguientes artículos tienen el mismo código de barra\r\nB ART B ¿,Desea continuar?"));
        f.guardar_articulo();
        QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
        QCOMPARE(valor("SELECT descripcion FROM articulos WHERE codigo = 'A'").toString(), QStringLiteral("ART A"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("mismo código de barra"));
        f.guardar_articulo();
        QCOMPARE(valor("SELECT descripcion FROM articulos WHERE codigo = 'A'").toString(), QStringLiteral("OTRA"));
    }

    // A type counter beyond the 32-bit range: opening the window and choosing "(Nuevo)" each
    // show the overflow in the warning box, and the code box stays empty.
    void tipos_con_contador_desbordado()
    {
        conexion().ejecutar(QStringLiteral("UPDATE cy_correlativos SET tipoart = '9999999999'"));
        guion().esperar_mensaje(QStringLiteral("Desbordamiento"));
        FrmTipoart t;
        guion().verificar();
        QCOMPARE(t.txtCodigo->text(), QString());
        guion().esperar_mensaje(QStringLiteral("Desbordamiento"));
        t.elegir(t.ListaC->topLevelItem(0));
        guion().verificar();
        QCOMPARE(t.txtCodigo->text(), QString());
    }

    // Opened without an article the form is in its browse state with the values its boxes are
    // designed with (no discount, factors of 1); its data frame carries its caption.
    void apertura_sin_articulo()
    {
        traspaso().articulo_codigo.clear();
        FrmArt f;
        QVERIFY(!f.Frame1->isEnabled());
        QCOMPARE(f.Frame1->title(), QStringLiteral("Seleccione"));
        QCOMPARE(QStringList({f.txtDcto->text(), f.txtFactor2->text(), f.txtFactor3->text(), f.txtFactor4->text()}),
                 (QStringList{"0", "1", "1", "1"}));
    }

    // Price 1 takes only the digits, "," , "." and Backspace of what is typed: a letter and a paste
    // from the keyboard are discarded there (price 2 has no such filter), while the keys that type
    // nothing still work. Each key comes with the text a keyboard gives it.
    void teclas_del_precio_1_data()
    {
        QTest::addColumn<int>("caja");  // 1 or 2
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("al_inicio");  // the caret before the first character
        QTest::addColumn<QString>("esperado");
        const int ninguno = int(Qt::NoModifier), control = int(Qt::ControlModifier);
        QTest::newRow("dígito") << 1 << int(Qt::Key_5) << ninguno << "5" << false << "125";
        QTest::newRow("coma") << 1 << int(Qt::Key_Comma) << ninguno << "," << false << "12,";
        QTest::newRow("punto") << 1 << int(Qt::Key_Period) << ninguno << "." << false << "12.";
        QTest::newRow("letra") << 1 << int(Qt::Key_A) << ninguno << "a" << false << "12";
        QTest::newRow("retroceso") << 1 << int(Qt::Key_Backspace) << ninguno << "\b" << false << "1";
        QTest::newRow("suprimir") << 1 << int(Qt::Key_Delete) << ninguno << "\x7f" << true << "2";
        QTest::newRow("pegar") << 1 << int(Qt::Key_V) << control << "\x16" << false << "12";
        QTest::newRow("pegar en el precio 2") << 2 << int(Qt::Key_V) << control << "\x16" << false << "12x9";
        QTest::newRow("letra en el precio 2") << 2 << int(Qt::Key_A) << ninguno << "a" << false << "12a";
    }
    void teclas_del_precio_1()
    {
        QFETCH(int, caja);
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        QFETCH(QString, texto);
        QFETCH(bool, al_inicio);
        QFETCH(QString, esperado);
        traspaso().articulo_codigo.clear();
        FrmArt f;
        f.accion_barra(QStringLiteral("Incluir"));
        QLineEdit* precio = caja == 1 ? f.txtPre : f.txtPre2;
        precio->setText(QStringLiteral("12"));
        precio->setCursorPosition(al_inicio ? 0 : 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("x9"));
        QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::KeyboardModifiers(modificadores), texto);
        QCoreApplication::sendEvent(precio, &pulsa);
        QCOMPARE(precio->text(), esperado);
    }

    // A step of the component entry that fails is skipped and the next ones run: with the kits
    // unreadable the component is still looked up, and with the unit conversions unreadable the
    // converted quantity still follows the quantity.
    void pasos_fallidos_de_la_entrada_de_componentes()
    {
        articulo("C1", 1, QStringLiteral("001"), 12.5);
        traspaso().articulo_codigo.clear();
        FrmArt f;
        f.accion_barra(QStringLiteral("Incluir"));
        conexion().ejecutar("DROP TABLE sub_articulos");
        f.txtCodArt->setText(QStringLiteral("C1"));
        f.buscar_componente();
        QCOMPARE(QStringList({f.txtdescArt->text(), f.txtCantidad->text(), f.txtPrecio->text(), f.txtunidad->text()}),
                 (QStringList{"ART C1", "1", "12,5", "0"}));
        conexion().ejecutar("DROP TABLE conversion");
        f.cmbMedida->setCurrentIndex(f.cmbMedida->findText(QStringLiteral("CAJA"), Qt::MatchStartsWith));
        QVERIFY(f.cmbMedida->currentIndex() > 0);
        f.txtconver->setText(QStringLiteral("99"));
        f.txtCantidad->setText(QStringLiteral("2"));
        f.salir_cantidad();
        QCOMPARE(f.txtconver->text(), QStringLiteral("2"));
        QCOMPARE(f.txtCantidad->text(), QStringLiteral("2"));
    }

    // The search from the derived product's code box: left without a choice it empties the code
    // and keeps the description shown; a chosen code shows its article's description.
    void busqueda_de_derivado()
    {
        articulo("C1", 1);
        traspaso().articulo_codigo.clear();
        FrmArt f;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.accion_barra(QStringLiteral("Incluir"));
        f.SSTab1->setCurrentIndex(7);
        f.txtCodDer->setFocus();
        f.txtCodDer->setText(QStringLiteral("XX"));
        f.txtDesDer->setText(QStringLiteral("ESCRITA"));
        const auto elegir = [](const QString& codigo) {
            guion().responder_modal(
                [codigo](QDialog&) {
                    traspaso().busqueda_codigo = codigo;
                    return codigo.isEmpty() ? 0 : 1;
                },
                QStringLiteral("FrmBusAsi"));
        };
        elegir(QString());
        QTest::keyClick(f.txtCodDer, Qt::Key_F4);
        QCOMPARE(f.txtCodDer->text(), QString());
        QCOMPARE(f.txtDesDer->text(), QStringLiteral("ESCRITA"));
        f.txtCodDer->setFocus();
        elegir(QStringLiteral("C1"));
        QTest::keyClick(f.txtCodDer, Qt::Key_F4);
        QCOMPARE(f.txtCodDer->text(), QStringLiteral("C1"));
        QCOMPARE(f.txtDesDer->text(), QStringLiteral("ART C1"));
    }

    // The article types window: a key released in the list sends the user on to the description.
    void tipos_teclas_lista()
    {
        FrmTipoart t;
        t.show();
        t.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        t.ListaC->setFocus();
        t.ListaC->setCurrentItem(t.ListaC->topLevelItem(0));
        QTest::keyClick(t.ListaC, Qt::Key_Down);
        QCOMPARE(t.focusWidget(), static_cast<QWidget*>(t.txtNombre));
        // the five boxes the save requires stand in the house blue
        for (QLineEdit* c : {t.txtCodigo, t.txtNombre, t.txtccVenta, t.txtccCompra, t.txtAlias})
            QCOMPARE(c->palette().color(QPalette::Base), color_azul_casa());
    }

    // Two clients of one code and different letters each keep one group with all their lines,
    // however their dates interleave.
    void historial_ventas_clientes_de_un_codigo()
    {
        articulo("A", 1);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO clientes (tipo, codigo, codcli, razonsocial) VALUES ('V', '1', 'C1', 'VE'), ('J', '1', 'C2', 'JOTA')");
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status) VALUES "
                   "('FV', '1', 'V', '1', '2024-03-01', 'PROCESADO'), ('FV', '2', 'J', '1', '2024-03-02', 'PROCESADO'), "
                   "('FV', '3', 'V', '1', '2024-03-03', 'PROCESADO'), ('FV', '4', 'J', '1', '2024-03-04', 'PROCESADO')");
        c.ejecutar("INSERT INTO renventa (tipo_doc, numero, codart, fecha, cantidad, precio, porc_iva) VALUES "
                   "('FV', '1', 'A', '2024-03-01', 1, 1, 0), ('FV', '2', 'A', '2024-03-02', 2, 1, 0), "
                   "('FV', '3', 'A', '2024-03-03', 3, 1, 0), ('FV', '4', 'A', '2024-03-04', 4, 1, 0)");
        Hoja h;
        FiltroHistorial f;
        f.codigo = QStringLiteral("A");
        consultar_ventas_articulo(h, f);
        QCOMPARE(h.filas(), 16);
        QCOMPARE(h.texto(1, 6), QStringLiteral("JOTA"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("FV 4"));
        QCOMPARE(h.texto(2, 9), QStringLiteral("FV 2"));
        QCOMPARE(h.texto(2, 10), QStringLiteral("Totales"));
        QCOMPARE(h.numero(3, 10), 6.0);
        QCOMPARE(h.texto(1, 12), QStringLiteral("VE"));
        QCOMPARE(h.texto(2, 14), QStringLiteral("FV 3"));
        QCOMPARE(h.texto(8, 15), QStringLiteral("V 1"));
        QCOMPARE(h.numero(3, 16), 4.0);
    }

    // The article types window: the deletion asks OK or Cancel; Cancel keeps the type, OK deletes
    // the type of the selected row. A listed type that another workstation deleted meanwhile is
    // deleted all the same, with its audit row, and the list is filled again; the "(Nuevo)" row,
    // which carries no code, deletes nothing and says so.
    void tipos_eliminar()
    {
        conexion().ejecutar("INSERT INTO tipoart (codigo, descripcion, alias) VALUES ('009', 'BORRAR', 'B'), ('010', 'OTRA', '')");
        FrmTipoart t;
        const auto fila_de = [&t](const char* codigo) -> QTreeWidgetItem* {
            for (int i = 0; i < t.ListaC->topLevelItemCount(); ++i)
                if (t.ListaC->topLevelItem(i)->text(3) == QLatin1String(codigo))
                    return t.ListaC->topLevelItem(i);
            return nullptr;
        };
        QTreeWidgetItem* fila = fila_de("009");
        QVERIFY(fila);
        t.elegir(fila);
        t.ListaC->setCurrentItem(fila);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma eliminar el siguiente registro?"));
        QTest::keyClick(t.ListaC, Qt::Key_Delete);
        QCOMPARE(guion().cajas().last().botones, QStringLiteral("Aceptar/Cancelar"));
        QCOMPARE(contar("SELECT COUNT(*) FROM tipoart WHERE codigo = '009'"), 1);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el siguiente registro?"));
        QTest::keyClick(t.ListaC, Qt::Key_Delete);
        QCOMPARE(contar("SELECT COUNT(*) FROM tipoart WHERE codigo = '009'"), 0);

        fila = fila_de("010");
        QVERIFY(fila);
        t.elegir(fila);
        t.ListaC->setCurrentItem(fila);
        conexion().ejecutar("DELETE FROM tipoart WHERE codigo = '010'");
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el siguiente registro?"));
        QTest::keyClick(t.ListaC, Qt::Key_Delete);
        guion().verificar();
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó Tipo de Artículos OTRA'"), 1);
        QVERIFY(!fila_de("010"));
        QVERIFY(t.txtCodigo->text().isEmpty());

        t.elegir(t.ListaC->topLevelItem(0));
        t.ListaC->setCurrentItem(t.ListaC->topLevelItem(0));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el siguiente registro?"))
            .esperar_mensaje(QStringLiteral("No existe el tipo de artículo \"\""));
        QTest::keyClick(t.ListaC, Qt::Key_Delete);
        guion().verificar();
        QCOMPARE(contar("SELECT COUNT(*) FROM tipoart"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó%'"), 2);
    }

    // The sales history: the company heading, one group per client with the totals of every
    // amount column, a credit note's line subtracting; opening a listed sale names it in the audit
    // row and hands it to the sales form.
    void historial_ventas_y_documento()
    {
        articulo("A", 1);
        Conexion& c = conexion();
        empresa().empresa_dir_fiscal = QStringLiteral("AV. PRINCIPAL");
        c.ejecutar("INSERT INTO clientes (tipo, codigo, codcli, razonsocial) VALUES ('J', '1', 'C1', 'CLIENTE UNO')");
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status) VALUES "
                   "('FV', '7', 'J', '1', '2024-02-01', 'PROCESADO'), ('FV', '8', 'J', '1', '2024-02-03', 'PROCESADO'), "
                   "('NC', '9', 'J', '1', '2024-02-02', 'PROCESADO')");
        c.ejecutar("INSERT INTO renventa (tipo_doc, numero, codart, fecha, cantidad, precio, porc_iva) VALUES "
                   "('FV', '7', 'A', '2024-02-01', 2, 10, 16), ('FV', '8', 'A', '2024-02-03', 1, 5, 0), "
                   "('NC', '9', 'A', '2024-02-02', 1, 10, 16)");
        traspaso().articulo_codigo = QStringLiteral("A");
        FrmArt f;
        emit f.cmdVer2->clicked();
        const Hoja& h = *f.hoja_ventas_;
        QCOMPARE(h.texto(1, 3), QStringLiteral("AV. PRINCIPAL"));
        QCOMPARE(h.texto(1, 4), QStringLiteral("Consultar Clientes"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("CLIENTE UNO"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("FV 8"));
        QCOMPARE(h.texto(8, 8), QStringLiteral("J 1"));
        QCOMPARE(h.texto(2, 9), QStringLiteral("NC 9"));
        // the credit note subtracts
        QCOMPARE(h.numero(3, 9), -1.0);
        QCOMPARE(h.numero(7, 9), -11.6);
        QCOMPARE(h.texto(2, 11), QStringLiteral("Totales"));
        QCOMPARE(h.numero(3, 11), 2.0);
        QCOMPARE(h.numero(4, 11), 25.0);
        QCOMPARE(h.numero(7, 11), 16.6);
        // "Imprimir" prepares the sheet for the page and shows it in the preview
        registrar_formularios_impresion();
        guion().responder_modal([](QDialog&) { return 0; }, QStringLiteral("FrmVistaPrevia"));
        emit f.cmdImprimir2->clicked();
        QCOMPARE(hoja_impresion(), f.hoja_ventas_.get());
        QVERIFY(h.impresion().ajustar_ancho);

        QString tipo, numero;
        registrar_formulario(formulario_documento_venta(), [] {
            auto* d = new QDialog;
            d->setObjectName(formulario_documento_venta());
            return d;
        });
        guion().responder_modal(
            [&](QDialog&) {
                tipo = traspaso().documento_tipo;
                numero = traspaso().documento_numero;
                return 0;
            },
            formulario_documento_venta());
        f.abrir_documento_historial(true, 10);
        QCOMPARE(tipo, QStringLiteral("FV"));
        QCOMPARE(numero, QStringLiteral("7"));
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Visualizó el documento de venta FV 7 FV 7'"), 1);
    }

    // The tax percentage beside the letter follows the letter the user chooses; showing an article
    // leaves it as it stands.
    void porcentaje_de_la_letra()
    {
        articulo("A1", 1);
        conexion().ejecutar("INSERT INTO articulos (codigo, descripcion, tipoiva, tipoart, gruart, precio, venta, inactivo, "
                            "descuento, foto, id) VALUES ('E1', 'EXENTO', 'E', 'Inventario', '001', 1, 0, 0, 0, '', 2)");
        const QString a = numero_editable(porcentaje_iva_vigente(QStringLiteral("A"), hoy())) + QStringLiteral(" %");
        QVERIFY(a != QStringLiteral("0 %"));
        FrmArt f;
        QCOMPARE(f.lblporc->text(), QString());
        f.txtCodigo->setText("A1");
        f.mostrar_articulo();
        QCOMPARE(f.cmbIVA->currentText(), QStringLiteral("A"));
        QCOMPARE(f.lblporc->text(), QString());
        const auto elegir = [&](const QString& letra) {
            const int i = f.cmbIVA->findText(letra);
            f.cmbIVA->setCurrentIndex(i);
            emit f.cmbIVA->activated(i);
        };
        elegir(QStringLiteral("A"));
        QCOMPARE(f.lblporc->text(), a);
        f.txtCodigo->setText("E1");
        f.mostrar_articulo();
        QCOMPARE(f.cmbIVA->currentText(), QStringLiteral("E"));
        QCOMPARE(f.lblporc->text(), a);
        elegir(QStringLiteral("E"));
        QCOMPARE(f.lblporc->text(), QStringLiteral("0 %"));
    }

    // "Directo" and "Indirecto": the user's tick clears the other one; a stored article is shown as
    // it stands, both boxes ticked when both flags are set.
    void directo_e_indirecto()
    {
        articulo("A1", 1);
        conexion().ejecutar("UPDATE articulos SET directo = -1, indirecto = -1 WHERE codigo = 'A1'");
        FrmArt f;
        f.txtCodigo->setText("A1");
        f.mostrar_articulo();
        QVERIFY(f.chkDir->isChecked());
        QVERIFY(f.chkInd->isChecked());
        f.chkDir->click();  // unticked: the other stays
        QVERIFY(f.chkInd->isChecked());
        f.chkDir->click();  // ticked: the other goes
        QVERIFY(f.chkDir->isChecked());
        QVERIFY(!f.chkInd->isChecked());
    }

    // The import through the form: deleting every article first asks only the question; the
    // picture button empties the picture on the screen first and then clears the stored one at
    // once, with its audit row; when the database refuses, the chosen file stays pending and no
    // audit row is written.
    void formulario_importar_y_borrar_foto()
    {
        articulo("VIEJO", 1);
        conexion().ejecutar("UPDATE articulos SET foto = ? WHERE codigo = 'VIEJO'", {imagen_png()});
        traspaso().articulo_codigo = QStringLiteral("VIEJO");
        FrmArt f;
        const QString png = carpeta_temporal() + QStringLiteral("/elegida.png");
        QImage imagen(4, 4, QImage::Format_RGB32);
        imagen.fill(Qt::green);
        QVERIFY(imagen.save(png));
        guion().responder_archivo(png);
        f.elegir_foto();
        QVERIFY(!f.pFoto->pixmap().isNull());
        crear_disparador_falla(conexion(), QStringLiteral("falla_foto"), QStringLiteral("UPDATE"), QStringLiteral("articulos"));
        guion().esperar_mensaje(QStringLiteral("falla inyectada"));
        f.borrar_foto();
        guion().verificar();
        QVERIFY(f.pFoto->pixmap().isNull());
        QCOMPARE(f.archivo_foto(), png);
        QCOMPARE(valor("SELECT foto FROM articulos WHERE codigo = 'VIEJO'").toByteArray(), imagen_png());
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó Imagen%'"), 0);
        conexion().ejecutar("DROP TRIGGER falla_foto");
        f.borrar_foto();
        QCOMPARE(f.archivo_foto(), QString());
        QCOMPARE(valor("SELECT foto FROM articulos WHERE codigo = 'VIEJO'").toByteArray(), QByteArray());
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó Imagen del artículo VIEJO ART VIEJO'"), 1);

        const QString ruta = escribir_archivo("nuevos.txt", QByteArray("N1;Nuevo;Inventario;0;A;001;;;2.5;;;0;;;1;;;0;0;0\r\n"));
        guion()
            .esperar_mensaje(QStringLiteral("El archivo a migrar debe tener lo siguiente:"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar los Artículos?"))
            .responder_archivo(ruta)
            .responder_pregunta(Respuesta::No, QStringLiteral("¿El archivo tiene título?"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar los artículos?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!"));
        emit f.cmdImportar->clicked();
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos"), 1);
        QCOMPARE(valor("SELECT precio FROM articulos WHERE codigo = 'N1'").toDouble(), 2.5);
    }
};

MORVEL_TEST_DB(PruebaArticulos)
#include "prueba_articulos.moc"
