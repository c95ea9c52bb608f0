// Texts typed in the client and article forms, and lines of the client and supplier files: stored
// whole or refused with the field's name (and the line's number), the same on both back ends. The
// saves of other forms meet the same check in the data layer, and typed codes that no column can
// hold find nothing.
#include "core/db/unidad_trabajo.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/negocio/terceros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/sesion.h"
#include "masters/articulos.h"
#include "masters/clientes_importacion.h"
#include "masters/proveedores.h"
#include "masters/tablas_codigo.h"
#include "tests/masters/apoyo_clientes.h"

#include <QDir>
#include <QFile>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// A good client line with field `i` (from 0) holding `valor`.
QByteArray linea_cliente(int i, const QByteArray& valor)
{
    QList<QByteArray> f = QByteArray("C9;V;V-12345678;Ana;ANA C.A.;1;2;a@b;Dir;;3;;;;;Obs").split(';');
    f[i] = valor;
    return f.join(';') + "\r\n";
}

}  // namespace

class PruebaTextosEstrictos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        preparar_usuario();
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    // A name longer than its column, or with a letter the column's character set lacks: the save
    // shows the field's limit and writes nothing; a name of the full width is stored whole.
    void cliente_tecleado()
    {
        DetallesCliente det;
        DatosCliente a = cliente("J", "301234567", QString(151, u'R'));
        a.nombre = QStringLiteral("Ana");
        guion().esperar_mensaje("El campo Razón Social admite 150 caracteres");
        QVERIFY(!guardar_cliente(a, det, true, "Clientes", nullptr));
        a.razonsocial = QStringLiteral("ΑΘΗΝΑ S.A.");
        guion().esperar_mensaje("El campo Razón Social no admite el carácter \"Α\"");
        QVERIFY(!guardar_cliente(a, det, true, "Clientes", nullptr));
        QCOMPARE(contar("SELECT COUNT(*) FROM clientes WHERE codigo = '301234567'"), 0);

        a.razonsocial = QString(150, u'Ñ');
        QVERIFY(guardar_cliente(a, det, true, "Clientes", nullptr));
        QCOMPARE(filas("SELECT razonsocial FROM clientes WHERE codigo = '301234567'"), QStringList{QString(150, u'Ñ')});
    }

    void articulo_tecleado()
    {
        DatosArticulo d;
        d.codigo = QStringLiteral("LARGO");
        d.descripcion = QString(151, u'd');
        d.tipoart = QStringLiteral("Inventario");
        d.tipoiva = QStringLiteral("A");
        QString mensaje;
        try {
            guardar_registro_articulo(d, QStringLiteral("Artículos"));
        } catch (const ErrorBD& e) {
            mensaje = e.mensaje();
        }
        QCOMPARE(mensaje, QStringLiteral("El campo Descripción admite 150 caracteres"));
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos WHERE codigo = 'LARGO'"), 0);
    }

    // The supplier form: the same refusals, and nothing written.
    void proveedor_tecleado()
    {
        DatosProveedor p;
        p.codprov = QStringLiteral("(Nuevo)");
        p.tipo = QStringLiteral("J");
        p.codigo = QStringLiteral("401234567");
        p.nombre = QStringLiteral("Distribuidora 😀");
        p.direccion = QStringLiteral("Zona Industrial");
        p.id_iva = p.id_islr = p.cla_id = QVariant(QMetaType(QMetaType::Int));
        guion().esperar_mensaje("El campo Nombre no admite el carácter \"😀\"");
        QVERIFY(!guardar_proveedor(p, nullptr, "Proveedores", nullptr));
        p.nombre = QStringLiteral("Distribuidora");
        p.direccion = QString(1000, u'z');
        guion().esperar_mensaje("El campo Dirección admite 250 caracteres");
        QVERIFY(!guardar_proveedor(p, nullptr, "Proveedores", nullptr));
        QCOMPARE(contar("SELECT COUNT(*) FROM proveedor"), 0);
        p.direccion = QStringLiteral("Av. 50% \\ Ñ €");
        QVERIFY(guardar_proveedor(p, nullptr, "Proveedores", nullptr));
        QCOMPARE(filas("SELECT direccion FROM proveedor"), QStringList{QStringLiteral("Av. 50% \\ Ñ €")});
    }

    void lineas_de_clientes_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("error");
        const QByteArray buena = linea_cliente(0, "C1").replace("V-12345678", "V-87654321");
        QTest::newRow("línea vacía al final") << buena + "\r\n" << QStringLiteral("Línea 2: línea vacía");
        QTest::newRow("nombre largo") << buena + linea_cliente(4, QByteArray(151, 'r'))
                                      << QStringLiteral("Línea 2: El campo Razón Social admite 150 caracteres");
        QTest::newRow("griego") << buena + linea_cliente(3, QStringLiteral("Νίκος").toUtf8())
                                << QStringLiteral("Línea 2: El campo Contacto no admite el carácter \"Ν\"");
        QTest::newRow("tipo largo") << buena + linea_cliente(1, "VV") << QStringLiteral("Línea 2: El campo Tipo admite 1 caracter");
        QTest::newRow("código interno de dos clientes")
            << buena + linea_cliente(0, "C1") << QStringLiteral("Línea 2: El campo ID \"C1\" está repetido en las líneas 1 y 2");
        QTest::newRow("días de crédito") << buena + linea_cliente(14, "1e999")
                                         << QStringLiteral("Línea 2: El campo Días de Crédito no es un número entero");
        QTest::newRow("teléfono largo") << buena + linea_cliente(5, "0241-555-00001")
                                        << QStringLiteral("Línea 2: El campo Tel1 admite 12 caracteres");
    }
    // Each bad line named with its field, and nothing of the file applied.
    void lineas_de_clientes()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, error);
        const ResultadoImportacion r = importar_clientes(archivo("clientes.txt", contenido), false, false);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.startsWith(error), qPrintable(r.error));
        QCOMPARE(contar("SELECT COUNT(*) FROM clientes WHERE codcli IN ('C1', 'C9')"), 0);
    }

    // Leading zeros beyond the nine digits go, as the file's rule says; a file with LF ends, and a
    // Windows-1252 one is read as such, with no note beside the success.
    void codigo_con_ceros_y_lf()
    {
        const ResultadoImportacion r =
            importar_clientes(archivo("clientes.txt", "C1;V;V-0012345678;Ana;PE\xD1" "A;1;2;a@b;Dir;;3;;;;;Obs\n"
                                                      "C2;J;J-301234567;Luis;LUIS;1;2;;Dir;;3;;;;;\n"),
                              false, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(r.aviso.isEmpty());
        QCOMPARE(filas("SELECT codcli, tipo, codigo, razonsocial FROM clientes WHERE codcli IN ('C1', 'C2') ORDER BY codcli"),
                 (QStringList{"C1|V|012345678|PEÑA", "C2|J|301234567|LUIS"}));
    }

    // What the file gives is stored as it comes: an empty file imports nothing and ends well; a
    // type the forms' lists do not hold, an empty number, a number of more than nine characters
    // (its last nine), and a client given again by a later line (which updates it) are stored; an
    // empty supplier code and an unknown supplier type too.
    void lineas_que_se_guardan_como_vienen()
    {
        ResultadoImportacion r = importar_clientes(archivo("clientes.txt", QByteArray()), false, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.filas, 0);
        r = importar_clientes(archivo("clientes.txt", linea_cliente(1, "X") + linea_cliente(2, "V-1234567890").replace("C9", "C8") +
                                                          linea_cliente(2, "V-").replace("C9", "C7") +
                                                          "C9;X;V-12345678;Ana;ANA OTRA;1;2;a@b;Dir;;3;;;;;Obs\r\n"),
                              false, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(filas("SELECT codcli, tipo, codigo, razonsocial FROM clientes WHERE codcli IN ('C7', 'C8', 'C9') ORDER BY codcli"),
                 (QStringList{"C7|V||ANA C.A.", "C8|V|234567890|ANA C.A.", "C9|X|12345678|ANA OTRA"}));

        r = importar_proveedores(archivo("prov.txt", "P1;J;J-1;UNO;1;2;e;Dir;Cta;0\r\n;Q;J-2;DOS;1;2;e;Dir;Cta;0\r\n"), false,
                                 false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(filas("SELECT codprov, tipo, codigo FROM proveedor WHERE codigo IN ('1', '2') ORDER BY codigo"),
                 (QStringList{"P1|J|1", "|Q|2"}));
    }

    // Saves of forms that check nothing themselves: the code tables (brands) and the bank voucher's
    // money movement. A text its column cannot hold is refused with the field's name before
    // anything is written; a fine text is stored whole.
    void guardados_de_otros_formularios_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("marca");        // the refusal of the brand's description ("" stored)
        QTest::addColumn<QString>("movimiento");   // the refusal of the movement's beneficiary
        QTest::newRow("emoji") << QStringLiteral("Pago 😀") << QStringLiteral("El campo Descripción no admite el carácter \"😀\"")
                               << QStringLiteral("El campo Beneficiario no admite el carácter \"😀\"");
        QTest::newRow("griego") << QStringLiteral("ΑΘΗΝΑ") << QStringLiteral("El campo Descripción no admite el carácter \"Α\"")
                                << QStringLiteral("El campo Beneficiario no admite el carácter \"Α\"");
        QTest::newRow("largo") << QString(256, u'x') << QStringLiteral("El campo Descripción admite 255 caracteres")
                               << QStringLiteral("El campo Beneficiario admite 150 caracteres");
        QTest::newRow("bien") << QStringLiteral("Ñandú 50% \\ € ’") << QString() << QString();
    }
    void guardados_de_otros_formularios()
    {
        QFETCH(QString, texto);
        QFETCH(QString, marca);
        QFETCH(QString, movimiento);
        const TablaCodigo* t = tabla_codigo(QStringLiteral("marca"));
        QVERIFY(t);
        QString rechazo;
        try {
            guardar_fila_codigo(*t, 0, texto);
        } catch (const ErrorBD& e) {
            rechazo = e.mensaje();
        }
        QCOMPARE(rechazo, marca);
        QCOMPARE(filas("SELECT mar_des FROM marca"), marca.isEmpty() ? QStringList{texto} : QStringList{});

        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES ('CJ', 'Caja', -1, NULL)"));
        rechazo.clear();
        try {
            unidad_de_trabajo(c, [&] {
                MovimientoDinero m;
                m.clase = ClaseMovimiento::Ingreso;
                m.encabezado = {{QStringLiteral("banco"), QStringLiteral("CJ")}, {QStringLiteral("fecha"), QDate(2025, 3, 10)},
                                {QStringLiteral("tipo_mov"), QStringLiteral("DP")}, {QStringLiteral("beneficiario"), texto}};
                m.lineas = {{{QStringLiteral("descripcion"), QStringLiteral("Depósito")}, {QStringLiteral("monto"), 10.0}}};
                escribir_movimiento_dinero(c, m);
            });
        } catch (const ErrorBD& e) {
            rechazo = e.mensaje();
        }
        QCOMPARE(rechazo, movimiento);
        QCOMPARE(filas("SELECT beneficiario FROM enc_cxc"), movimiento.isEmpty() ? QStringList{texto} : QStringList{});
        QCOMPARE(contar("SELECT COUNT(*) FROM ren_cxc"), movimiento.isEmpty() ? 1 : 0);
    }

    // Codes typed into code boxes and looked up by equality: a text with a character no column of
    // the program can hold finds nothing (the server would refuse to compare it), a too long or a
    // fine text finds what it names, and a write whose condition holds such a text changes nothing.
    void codigos_tecleados()
    {
        conexion().ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, codcli, razonsocial) VALUES ('V', '12345678', 'C1', 'ANA PÉREZ')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '301', 'PROVEEDOR UNO')"));
        struct Caso {
            QString codigo;
            QString cliente;    // razon_social_cliente('V', codigo)
            QString proveedor;  // buscar_razon_social_proveedor(codigo)
        };
        const QList<Caso> casos = {
            {QStringLiteral("12345678😀"), QString(), QString()},
            {QStringLiteral("Ω1"), QString(), QString()},
            {QString(300, u'1'), QString(), QString()},
            {QStringLiteral("12345678"), QStringLiteral("ANA PÉREZ"), QString()},
            {QStringLiteral("P1"), QString(), QStringLiteral("PROVEEDOR UNO")},
        };
        for (const Caso& k : casos) {
            QCOMPARE(razon_social_cliente(QStringLiteral("V"), k.codigo), k.cliente);
            QCOMPARE(buscar_razon_social_proveedor(k.codigo), k.proveedor);
            QCOMPARE(buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), k.codigo, 1, 0, 1), QString());
            QCOMPARE(conexion().ejecutar(QStringLiteral("UPDATE clientes SET razonsocial = razonsocial WHERE tipo = 'V' AND codigo = ?"),
                                         {k.codigo}),
                     k.cliente.isEmpty() ? 0 : 1);
        }
        QCOMPARE(filas("SELECT razonsocial FROM clientes"), QStringList{QStringLiteral("ANA PÉREZ")});
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
};

MORVEL_TEST_DB(PruebaTextosEstrictos)

#include "prueba_textos_estrictos.moc"
