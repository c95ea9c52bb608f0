// The importers of text files share one reader: a bad file is refused whole, naming its line and
// field with the program's own message, before anything is deleted or written, alike on both back
// ends; a good file still loads. A file without data lines is no bad file: it imports nothing,
// and an import that replaces stored rows keeps them all; and a code given twice is refused only where its rows are only
// inserted, elsewhere the later line updates what the earlier one wrote.
#include "accounting/centros_costo.h"
#include "accounting/frm_centros_costo.h"
#include "accounting/frm_cta_cont.h"
#include "accounting/frm_det_asi.h"
#include "accounting/navegador_asientos.h"
#include "accounting/plan_cuentas.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "finance/cuentas_banco.h"
#include "finance/estado_cuenta_banco.h"
#include "finance/frm_bancos.h"
#include "finance/frm_ctas_bancarias.h"
#include "integration/cargas_consola.h"
#include "integration/frm_vent_ayuda.h"
#include "inventory/ajuste_inventario.h"
#include "inventory/ubicaciones.h"
#include "masters/articulos.h"
#include "masters/clasificaciones.h"
#include "masters/clientes_importacion.h"
#include "masters/frm_art.h"
#include "masters/frm_ciudad.h"
#include "masters/frm_clasif.h"
#include "masters/frm_nac.h"
#include "masters/frm_tipoart.h"
#include "masters/tipos_articulo.h"
#include "payroll/frm_catalogos_trab.h"
#include "payroll/trabajadores.h"
#include "production/frm_maquinaria.h"
#include "production/maquinas.h"
#include "purchases/compromisos.h"
#include "purchases/importar_compra.h"
#include "sales/precios/ajuste_precios.h"
#include "tests/support/morvel_test.h"

#include <QDir>
#include <QFile>
#include <functional>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QString kCuentaBanco = QStringLiteral("01340001112223334445");
const QDate kDia(2024, 3, 15);

QString archivo(const QByteArray& contenido)
{
    static int n = 0;
    const QString ruta = QDir(carpeta_temporal()).filePath(QStringLiteral("importar_%1.txt").arg(++n));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("no se pudo escribir %s", qPrintable(ruta));
    f.write(contenido);
    return ruta;
}

// The message of an import that throws, or "" when it ends well.
QString mensaje(const std::function<void()>& importar)
{
    try {
        importar();
    } catch (const ErrorBD& e) {
        return e.mensaje();
    }
    return {};
}

// The rows of a query, each as its fields joined by "|".
QStringList filas(const QString& sql)
{
    Recordset rs;
    rs.abrir(sql);
    QStringList r;
    for (; !rs.eof(); rs.siguiente()) {
        QStringList campos;
        for (int i = 0; i < rs.cantidad_campos(); ++i)
            campos << rs.campo(i).toString();
        r << campos.join(u'|');
    }
    return r;
}

// Every row of the tables an import may touch, as text.
QStringList foto()
{
    QStringList r;
    for (const char* t : {"centro_costo", "ctroc_ctac", "clientes", "log_clientes", "articulos", "plan_cuentas",
                          "trab_tipo_empleado", "enc_asiento", "ren_asiento"}) {
        QStringList f = filas(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)));
        f.sort();
        r << QLatin1String(t) + QStringLiteral(": ") + QString::number(f.size());
        r += f;
    }
    return r;
}

QString largo(int n) { return QString(n, u'x'); }

struct Caso {
    const char* nombre;
    QByteArray contenido;
    // Runs the import over the file: "" when it loads, else its message.
    std::function<QString(const QString&)> importar;
    QString esperado;
};

QString centros(const QString& ruta, bool titulo)
{
    return mensaje([&] { importar_centros_costo(conexion(), ruta, titulo); });
}
QString cuentas(const QString& ruta, bool titulo)
{
    return mensaje([&] { importar_cuentas_centro(conexion(), 3, ruta, titulo); });
}
QString compra(const QString& ruta)
{
    QString error;
    const auto r = leer_renglones_compra(ruta, false, QStringLiteral("P001"), kDia, error);
    return r ? QString() : error;
}
QString banco(const QString& ruta)
{
    const LecturaEstadoCuenta r = leer_estado_cuenta(ruta, kCuentaBanco);
    if (!r.correcto && !r.lineas.empty())
        return QStringLiteral("lines returned with the error");
    return r.error;
}

}  // namespace

class PruebaImportadores : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

    void correr(const QList<Caso>& casos)
    {
        for (const Caso& k : casos) {
            const QStringList antes = foto();
            const QString obtenido = k.importar(archivo(k.contenido));
            QVERIFY2(obtenido == k.esperado, qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(k.nombre), obtenido)));
            QVERIFY2(foto() == antes, k.nombre);
        }
    }

private slots:
    void initTestCase()
    {
        EmpresaPrueba::completa_como_iniciada() = true;
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        sesion().usuario_nombre = QStringLiteral("CONTABLE");
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO tipo_centro_costo (tcc_id, descripcion) VALUES (1, 'T')"));
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, tipoart, gruart, precio, venta, inactivo, "
                                  "descuento, foto, id) VALUES ('EX', 'ART EX', 'A', 'Inventario', NULL, 10, 0, 0, 0, '', 1)"));
    }
    void cleanupTestCase() { empresa_.reset(); }
    void cleanup() { guion().verificar(); }

    // The good files load (and fill what the bad ones must leave alone).
    void archivos_buenos()
    {
        Conexion& c = conexion();
        const ResultadoImportacionPlan plan = importar_plan_archivo(
            c, archivo("Codigo;Descripcion;Mov;Res;Bal;Debe\r\n1101;Caja;1;0;1;1\r\n4101;Ventas;1;1;0;0\r\n"
                       "5101;Mano de obra;1;1;0;1\r\n5201;Costo;1;1;0;1\r\n5301;Carga fabril;1;1;0;1\r\n"),
            false, true);
        QVERIFY2(plan.ok, qPrintable(plan.error));
        QCOMPARE(plan.cuentas, 5);
        QCOMPARE(importar_centros_costo(c, archivo("Código;Descripción;Tipo\r\n3;Tres;1\r\n4;Cuatro;1\r\n"), true), 2);
        QCOMPARE(importar_cuentas_centro(c, 3, archivo("4101;Ventas;0\r\n5201;Costo;1\r\n5301;Carga;2\r\n"), false), 3);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_cta_contable, mano_obra, materia_prima, carga_fabril FROM ctroc_ctac WHERE id_cc = 3 "
                                "ORDER BY id_cta_contable"));
        QStringList vinculos;
        for (; !rs.eof(); rs.siguiente())
            vinculos << rs.texto(QStringLiteral("id_cta_contable")) + u'=' + QString::number(rs.entero(QStringLiteral("mano_obra"))) +
                            QString::number(rs.entero(QStringLiteral("materia_prima"))) +
                            QString::number(rs.entero(QStringLiteral("carga_fabril")));
        QCOMPARE(vinculos, (QStringList{QStringLiteral("4101=100"), QStringLiteral("5201=010"), QStringLiteral("5301=001")}));
        // a kind other than "0" and "1" as written is factory overhead: the file loads
        QCOMPARE(importar_cuentas_centro(c, 3, archivo("4101;Ventas;3\r\n5201;Costo;MP\r\n"), false), 2);
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT COUNT(*) FROM ctroc_ctac WHERE id_cc = 3 AND carga_fabril = 1 AND mano_obra = 0 AND materia_prima = 0"));
        QCOMPARE(rs.campo(0).toInt(), 2);
        rs.cerrar();
        QCOMPARE(importar_cuentas_centro(c, 3, archivo("4101;Ventas;0\r\n5201;Costo;1\r\n5301;Carga;2\r\n"), false), 3);

        // The apostrophes of the client's names are written as acute accents.
        const ResultadoImportacion cl = importar_clientes(
            archivo("ID;Tipo;Codigo;Contacto;Razon;Tel1;Tel2;Email;Dir;Cta;Prof;Edo;Ciu;Zona;Dias;Obs\r\n"
                    "C1;V;V-12345678-9;Ana O'Hara;D'Lucca C.A.;1;2;a@b;Dir;;3;;;;;Obs\r\n"),
            true, false);
        QVERIFY2(cl.ok, qPrintable(cl.error));
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT nombre, razonsocial FROM clientes WHERE codcli = 'C1'"));
        QCOMPARE(rs.texto(QStringLiteral("nombre")), QStringLiteral("Ana O´Hara"));
        QCOMPARE(rs.texto(QStringLiteral("razonsocial")), QStringLiteral("D´Lucca C.A."));

        QCOMPARE(migrar_encabezados_asiento(c, archivo("A1;05/03/2024;Uno;Contabilidad;0;1\r\n"), false, false), 1);
        QCOMPARE(migrar_renglones_asiento(c, archivo("1;1101;Caja;1.250,50;;A1;0;;05/03/2024;F-1\r\n"), false, false), 1);
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT das_debe FROM ren_asiento"));
        QCOMPARE(rs.doble(QStringLiteral("das_debe")), 1250.5);

        QString error;
        const auto renglones = leer_renglones_compra(archivo("A1;Tornillo \"3/8\";1.234,5;2,5;a\r\n"), false, QStringLiteral("P001"),
                                                     kDia, error);
        QVERIFY2(renglones, qPrintable(error));
        QCOMPARE(renglones->at(0).cantidad, 1234.5);
        QCOMPARE(renglones->at(0).desc_art, QStringLiteral("Tornillo \"3/8\""));
        QCOMPARE(renglones->at(0).tipo_iva, QStringLiteral("A"));

        const LecturaEstadoCuenta e =
            leer_estado_cuenta(archivo("\"15/03/2024\";\"078\";\"PAGO \"ABC\"\";\"1.150,00\"\r\n29/02/2024;9;OTRO;-5\r\n"), kCuentaBanco);
        QVERIFY2(e.correcto, qPrintable(e.error));
        QCOMPARE(int(e.lineas.size()), 2);
        QCOMPARE(e.lineas[0].descripcion, QStringLiteral("PAGO ABC"));
        QCOMPARE(e.lineas[0].monto, 1150.0);
        QCOMPARE(e.lineas[1].fecha, QStringLiteral("29/02/2024"));
    }

    // A table of bad files: each refused with its message and nothing deleted or written.
    void archivos_malos()
    {
        Conexion& c = conexion();
        const auto titulo_centros = [](const QString& r) { return centros(r, true); };
        const auto sin_titulo_centros = [](const QString& r) { return centros(r, false); };
        const auto titulo_cuentas = [](const QString& r) { return cuentas(r, true); };
        const auto sin_titulo_cuentas = [](const QString& r) { return cuentas(r, false); };
        const QByteArray titulo_clientes = "ID;Tipo;Codigo;Contacto;Razon;Tel1;Tel2;Email;Dir;Cta;Prof;Edo;Ciu;Zona;Dias;Obs\r\n";
        const QString vacia = QStringLiteral("línea vacía");

        // The file of cost centres replaces every centre: no centre may have links meanwhile.
        QList<QVariantList> vinculos;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_cc, id_cta_contable, mano_obra, carga_fabril, materia_prima, gasto_op FROM ctroc_ctac"));
        for (; !rs.eof(); rs.siguiente())
            vinculos.append({rs.campo(0), rs.campo(1), rs.campo(2), rs.campo(3), rs.campo(4), rs.campo(5)});
        rs.cerrar();
        QVERIFY(!vinculos.isEmpty());
        c.ejecutar(QStringLiteral("DELETE FROM ctroc_ctac"));
        correr({
            {"centros: líneas en blanco", "\r\n \r\n", sin_titulo_centros, QStringLiteral("Línea 1: ") + vacia},
            {"centros: línea en blanco al final", "Código;Descripción;Tipo\r\n10;Diez;1\r\n\r\n", titulo_centros,
             QStringLiteral("Línea 3: ") + vacia},
            {"centros: código repetido", "10;Diez;1\r\n10;Otra;1\r\n", sin_titulo_centros,
             QStringLiteral("Línea 2: El campo Código \"10\" está repetido en las líneas 1 y 2")},
            {"centros: código que no es número", "X;Diez;1\r\n", sin_titulo_centros,
             QStringLiteral("Línea 1: El campo Código no es un número entero \"X\"")},
            {"centros: descripción larga", "10;" + largo(256).toLatin1() + ";1\r\n", sin_titulo_centros,
             QStringLiteral("Línea 1: El campo Descripción admite 255 caracteres")},
            {"centros: tipo que no existe", "10;Diez;99\r\n", sin_titulo_centros,
             QStringLiteral("Línea 1: El campo Cod. Clafisicación \"99\" no es un tipo de centro de costo")},
            {"centros: línea corta", "10;Diez;1\r\n11;Once\r\n", sin_titulo_centros,
             QStringLiteral("Línea 2: tiene 2 campos y se esperaban 3")},
        });
        for (const QVariantList& v : vinculos)
            c.ejecutar(QStringLiteral("INSERT INTO ctroc_ctac (id_cc, id_cta_contable, mano_obra, carga_fabril, materia_prima, "
                                      "gasto_op) VALUES (?, ?, ?, ?, ?, ?)"),
                       v);

        correr({
            {"centros: con cuentas asignadas", "10;Diez;1\r\n", sin_titulo_centros,
             QStringLiteral("No se pueden reemplazar los centros de costo: hay centros con cuentas contables asignadas")},
            {"cuentas: línea en blanco al final", "Código;Descripción;Tipo\r\n5101;MO;0\r\n \r\n", titulo_cuentas,
             QStringLiteral("Línea 3: ") + vacia},
            {"cuentas: código largo", largo(51).toLatin1() + ";MO;0\r\n", sin_titulo_cuentas,
             QStringLiteral("Línea 1: El campo Código admite 50 caracteres")},
            {"cuentas: cuenta que no está en el plan", "5101;MO;0\r\n9999;X;1\r\n", sin_titulo_cuentas,
             QStringLiteral("Línea 2: El campo Código \"9999\" no es una cuenta del plan de cuentas")},
            {"cuentas: código repetido", "5101;A;0\r\n5201;B;0\r\n5101;C;1\r\n", sin_titulo_cuentas,
             QStringLiteral("Línea 3: El campo Código \"5101\" está repetido en las líneas 1 y 3")},
            {"compra: cantidad nan", "A1;Tornillo;nan;2,5;A\r\n", compra,
             QStringLiteral("Línea 1: El campo Cantidad no es un número \"nan\"")},
            {"compra: precio inf", "A1;Tornillo;1;inf;A\r\n", compra, QStringLiteral("Línea 1: El campo Precio no es un número \"inf\"")},
            {"compra: cantidad de 17 cifras", "A1;Tornillo;99999999999999999;2,5;A\r\n", compra,
             QStringLiteral("Línea 1: El campo Cantidad admite 12 dígitos enteros \"99999999999999999\"")},
            {"compra: precio con letras", "A1;Tornillo;1;2,5abc;A\r\n", compra,
             QStringLiteral("Línea 1: El campo Precio no es un número \"2,5abc\"")},
            {"compra: descripción larga", "A1;" + largo(256).toLatin1() + ";1;2;A\r\n", compra,
             QStringLiteral("Línea 1: El campo Descripción admite 255 caracteres")},
            {"compra: línea en blanco al final", "A1;Tornillo;1;2;A\r\n\r\n", compra, QStringLiteral("Línea 2: ") + vacia},
            {"banco: título en la primera línea", "Fecha;Nro;Descripcion;Total\r\n15/03/2024;1;A;5\r\n", banco,
             QStringLiteral("Línea 1: El campo Nro Movimiento no es un número \"Nro\"")},
            {"banco: línea en blanco al final", "15/03/2024;1;A;5\r\n\r\n", banco, QStringLiteral("Línea 2: ") + vacia},
            {"banco: línea mala tras una buena", "15/03/2024;1;A;5\r\n15/03/2024;2;B;x\r\n", banco,
             QStringLiteral("Línea 2: El campo Total no es un número \"x\"")},
            {"clientes: código interno de otro cliente",
             titulo_clientes + "C7;V;V-12345678-9;Ana;ANA;1;2;;Dir;;3;;;;;\r\nC7;J;J-30111222-0;Otra;OTRA;1;2;;Dir;;3;;;;;\r\n",
             [](const QString& r) { return importar_clientes(r, true, true).error; },
             QStringLiteral("Línea 3: El campo ID \"C7\" está repetido en las líneas 2 y 3")},
            {"clientes: línea en blanco al final", titulo_clientes + "C7;V;V-12345678-9;Ana;ANA;1;2;;Dir;;3;;;;;\r\n\r\n",
             [](const QString& r) { return importar_clientes(r, true, true).error; },
             QStringLiteral("Línea 3: ") + vacia},
            {"artículos: línea vacía al final",
             "EX;Uno;Servicio;0;E;;;;;;;0;;;1;;;0;0;0\r\n\r\n",
             [](const QString& r) { return importar_articulos(r, false, true).error; },
             QStringLiteral("Error en el artículo () Línea 2: línea vacía")},
            {"plan: línea corta tras una buena", "1101;Caja;1;0;1;1\r\n2101;Prov;1;0;1\r\n",
             [](const QString& r) { return importar_plan_archivo(conexion(), r, true, false).error; },
             QStringLiteral("Línea 2: tiene 5 campos y se esperaban 6")},
            {"tipos de empleado: línea en blanco al final", "Codigo;Nombre\r\n5;Uno\r\n\r\n",
             [](const QString& r) { return mensaje([&] { importar_tipos_empleado(conexion(), r, true, true, QString()); }); },
             QStringLiteral("Línea 3: ") + vacia},
            {"asientos: debe de 13 cifras enteras", "1;1101;X;1.000.000.000.000,00;0;A1;0;;05/03/2024;\r\n",
             [](const QString& r) { return mensaje([&] { migrar_renglones_asiento(conexion(), r, true, false); }); },
             QStringLiteral("Línea 1: El campo Debe admite 12 dígitos enteros \"1.000.000.000.000,00\"")},
            {"asientos: encabezado en blanco al final", "A2;05/03/2024;Dos;Contabilidad;0;1\r\n\r\n",
             [](const QString& r) { return mensaje([&] { migrar_encabezados_asiento(conexion(), r, true, false); }); },
             QStringLiteral("Línea 2: ") + vacia},
            {"costos: nan", "Codigo;Costo\r\nEX;nan\r\n",
             [](const QString& r) { return mensaje([&] { importar_columna_articulos(conexion(), QStringLiteral("pro_costo"), r, true); }); },
             QStringLiteral("Línea 2: El campo Costo no es un número \"nan\"")},
            {"costos: 17 cifras", "Codigo;Costo\r\nEX;-99999999999999999\r\n",
             [](const QString& r) { return mensaje([&] { importar_columna_articulos(conexion(), QStringLiteral("pro_costo"), r, true); }); },
             QStringLiteral("Línea 2: El campo Costo admite 12 dígitos enteros \"-99999999999999999\"")},
        });
    }

    // A table of the imports whose file may hold no data line (only its title, or nothing) or a
    // code twice: each ends well and stores what its rule says; a file without data lines keeps
    // the rows a replacing import would have deleted.
    void sin_datos_y_codigos_repetidos()
    {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO beneficiarios (benef_id, benef_descrip) VALUES (41, 'PAGADOR')"));
        c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (901, 'CLASE', 1)"));
        c.ejecutar(QStringLiteral("INSERT INTO maquinaria (maq_cod, maq_des) VALUES ('M1', 'TORNO')"));
        c.ejecutar(QStringLiteral("INSERT INTO trab_tipo_empleado (id_tipo_e, descripcion, variable, id_cc) VALUES (9, 'VIEJO', 0, 0)"));
        c.ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('T9', 'VIEJO')"));
        const QByteArray titulo_clientes = "ID;Tipo;Codigo;Contacto;Razon;Tel1;Tel2;Email;Dir;Cta;Prof;Edo;Ciu;Zona;Dias;Obs\r\n";
        const auto tipos = [](bool vaciar) {
            return [vaciar](const QString& r) {
                return mensaje([&] { importar_tipos_empleado(conexion(), r, true, vaciar, QString()); });
            };
        };
        struct Regla {
            const char* nombre;
            QByteArray contenido;
            std::function<QString(const QString&)> importar;  // "" when it ends well
            QString consulta;
            QStringList filas;  // what the query then gives
        };
        const QList<Regla> reglas{
            {"cuentas de un centro: solo el título", "Código;Descripción;Tipo\r\n",
             [](const QString& r) { return cuentas(r, true); },
             QStringLiteral("SELECT id_cc, id_cta_contable FROM ctroc_ctac ORDER BY id_cta_contable"), {"3|4101", "3|5201", "3|5301"}},
            {"cuentas de un centro sin guardar: vacío", "", [](const QString& r) {
                 return mensaje([&] { importar_cuentas_centro(conexion(), 77, r, false); });
             },
             QStringLiteral("SELECT COUNT(*) FROM ctroc_ctac"), {"3"}},
            {"centros: solo el título, con centros que tienen cuentas", "Código;Descripción;Tipo\r\n",
             [](const QString& r) { return centros(r, true); },
             QStringLiteral("SELECT cc_id FROM centro_costo ORDER BY cc_id"), {"3", "4"}},
            {"asientos: encabezados vacíos, borrando", "",
             [](const QString& r) { return mensaje([&] { migrar_encabezados_asiento(conexion(), r, true, false); }); },
             QStringLiteral("SELECT as_numero, das_cc_asi FROM enc_asiento INNER JOIN ren_asiento ON das_id = as_id"), {"A1|1101"}},
            {"asientos: renglones, solo el título, borrando", "Correlativo;Cuenta\r\n",
             [](const QString& r) { return mensaje([&] { migrar_renglones_asiento(conexion(), r, true, true); }); },
             QStringLiteral("SELECT COUNT(*) FROM ren_asiento"), {"1"}},
            {"plan: solo el título, eliminando", "Codigo;Descripcion;Mov;Res;Bal;Debe\r\n",
             [](const QString& r) { return importar_plan_archivo(conexion(), r, true, true).error; },
             QStringLiteral("SELECT COUNT(*) FROM plan_cuentas"), {"5"}},
            // lines the import passes over are no data lines either
            {"plan: solo líneas sin código, eliminando", "Codigo;Descripcion;Mov;Res;Bal;Debe\r\n;Nada;0;0;0;0\r\n 0 ;Cero\r\n",
             [](const QString& r) { return importar_plan_archivo(conexion(), r, true, true).error; },
             QStringLiteral("SELECT COUNT(*) FROM plan_cuentas"), {"5"}},
            {"asientos: renglones de nueve puntos y comas, borrando", ";;;;;;;;;\r\n",
             [](const QString& r) { return mensaje([&] { migrar_renglones_asiento(conexion(), r, true, false); }); },
             QStringLiteral("SELECT COUNT(*) FROM ren_asiento"), {"1"}},
            {"tipos de artículo: solo líneas sin código, borrando", "Codigo;Desc;Alias;CCV;CCC\r\n;Nada;;;\r\n  \r\n",
             [](const QString& r) { return importar_tipos_articulo(r, true, true).error; },
             QStringLiteral("SELECT descripcion FROM tipoart WHERE codigo = 'T9'"), {"VIEJO"}},
            {"tipos de empleado: solo el título, vaciando", "Codigo;Nombre\r\n", tipos(true),
             QStringLiteral("SELECT descripcion FROM trab_tipo_empleado WHERE id_tipo_e = 9"), {"VIEJO"}},
            {"tipos de empleado: código repetido", "Codigo;Nombre\r\n5;Uno\r\n6;Seis\r\n5;Cinco\r\n", tipos(false),
             QStringLiteral("SELECT id_tipo_e, descripcion FROM trab_tipo_empleado WHERE id_tipo_e IN (5, 6) ORDER BY id_tipo_e"),
             {"5|Cinco", "6|Seis"}},
            {"clientes: solo el título, borrando", titulo_clientes,
             [](const QString& r) { return importar_clientes(r, true, true).error; },
             QStringLiteral("SELECT codcli FROM clientes"), {"C1"}},
            {"clientes: cliente repetido",
             titulo_clientes + "C7;V;V-12345678-9;Ana;ANA;1;2;;Dir;;3;;;;;\r\nC8;V;V-12345678-9;Otra;OTRA;1;2;;Dir;;3;;;;;\r\n"
                               "C7;J;J-30111222-0;Luis;LUIS;1;2;;Dir;;3;;;;;\r\n",
             [](const QString& r) { return importar_clientes(r, true, false).error; },
             QStringLiteral("SELECT codcli, tipo, codigo, nombre, (SELECT COUNT(*) FROM log_clientes l WHERE l.codigo = c.codigo "
                            "AND l.codcli IN ('C7', 'C8')) "
                            "FROM clientes c WHERE codcli IN ('C7', 'C8') ORDER BY codcli"),
             {"C7|J|301112220|Luis|1", "C8|V|123456789|Otra|2"}},
            {"compra: vacío", "", [](const QString& r) {
                 QString error;
                 const auto l = leer_renglones_compra(r, false, QStringLiteral("P001"), kDia, error);
                 return !l ? error : l->empty() ? QString() : QStringLiteral("lines read");
             },
             {}, {}},
            {"estado de cuenta: vacío", "", [](const QString& r) {
                 const LecturaEstadoCuenta e = leer_estado_cuenta(r, kCuentaBanco);
                 return !e.correcto ? e.error : e.lineas.empty() ? QString() : QStringLiteral("lines read");
             },
             {}, {}},
            {"conteo: solo el título", "Codigo;Cantidad;Costo\r\n", [](const QString& r) {
                 const ImportacionConteo k = importar_conteo(r, true, 1, kDia, kDia);
                 return !k.error.isEmpty() ? k.error : k.filas.empty() ? QString() : QStringLiteral("rows read");
             },
             {}, {}},
            {"costos: solo el título", "Codigo;Costo\r\n",
             [](const QString& r) { return mensaje([&] { importar_columna_articulos(conexion(), QStringLiteral("pro_costo"), r, true); }); },
             QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = 'EX'"), {"0"}},
            {"precios nuevos: vacío", "", [](const QString& r) {
                 return mensaje([&] {
                     if (!leer_precios_importados(conexion(), r, QStringLiteral("precio")).empty()) throw ErrorBD(QStringLiteral("rows read"));
                 });
             },
             {}, {}},
            {"factores: vacío", "", [](const QString& r) {
                 return mensaje([&] {
                     if (!leer_factores_importados(conexion(), r).empty()) throw ErrorBD(QStringLiteral("rows read"));
                 });
             },
             {}, {}},
            {"beneficiarios: vacío, vaciando", "",
             [](const QString& r) { return importar_lista_bancaria(conexion(), ListaBancaria::Beneficiarios, r, false, true).error; },
             QStringLiteral("SELECT benef_id, benef_descrip FROM beneficiarios"), {"41|PAGADOR"}},
            {"saldos iniciales: solo el título", "Tipo;Rif;Nombre;Valor;Fecha\r\n",
             [](const QString& r) { return importar_saldos_iniciales(conexion(), kCuentaBanco, r, true).error; },
             QStringLiteral("SELECT (SELECT COUNT(*) FROM enc_cxc) + (SELECT COUNT(*) FROM enc_cxp)"), {"0"}},
            {"cuentas bancarias: solo el título", "Cuenta;Descripcion;Banco;Caja;Cuenta contable\r\n",
             [](const QString& r) { return importar_cuentas_bancarias(conexion(), r, true).error; },
             QStringLiteral("SELECT codigo FROM cuentas_bancarias ORDER BY codigo"),
             {"CAJA_ANT_PROVEEDOR", "CAJA_CHICA", "CAJA_NOMINA_X_PAGAR", "CAJA_PRINCIPAL"}},
            {"clasificaciones: vacío, reemplazando", "",
             [](const QString& r) { return mensaje([&] { importar_clasificaciones(r, 1, false, true); }); },
             QStringLiteral("SELECT cla_id FROM clasificacion WHERE cla_cod = 1"), {"901"}},
            {"maquinarias: solo el título, eliminando", "Codigo;Descripcion;Marca;Caracteristica\r\n",
             [](const QString&) {
                 return mensaje([&] { importar_maquinas({QStringLiteral("Codigo;Descripcion;Marca;Caracteristica")}, true, true); });
             },
             QStringLiteral("SELECT maq_cod, maq_des FROM maquinaria"), {"M1|TORNO"}},
            {"cuotas de un compromiso: vacío", "", [](const QString& r) {
                 const ImportacionCuotas k = importar_cuotas_compromiso(r, false);
                 return !k.correcto ? k.error : k.meses == 0 && k.cuotas.empty() && k.pago == 0 ? QString() : QStringLiteral("rows read");
             },
             {}, {}},
            {"saldo inicial de una ubicación: vacío", "",
             [](const QString& r) { return mensaje([&] { cargar_saldo_inicial(r, 1, QStringLiteral("Principal")); }); },
             QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv"), {"0"}},
        };
        for (const Regla& k : reglas) {
            const QString obtenido = k.importar(archivo(k.contenido));
            QVERIFY2(obtenido.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(k.nombre), obtenido)));
            if (!k.consulta.isEmpty())
                QVERIFY2(filas(k.consulta) == k.filas,
                         qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(k.nombre), filas(k.consulta).join(u','))));
        }

        // The client window: a client given again ends with its success message, updated.
        const QString ruta = archivo(titulo_clientes + "C9;E;E-8123456;Eva;EVA;1;2;;Dir;;3;;;;;\r\n"
                                                       "C9;E;E-8123456;Eva Luna;EVA;1;2;;Dir;;3;;;;;\r\n");
        guion()
            .esperar_mensaje("El archivo a migrar debe tener lo siguiente:\nID\n")
            .responder_pregunta(Respuesta::Si, "¿Desea cargar los Clientes?")
            .responder_archivo(ruta)
            .responder_pregunta(Respuesta::Si, "¿El archivo tiene título?")
            .responder_pregunta(Respuesta::No, "¿Confirma eliminar los clientes?")
            .esperar_mensaje("Proceso Realizado Con Éxito!!");
        QVERIFY(dialogo_importar_clientes());
        QCOMPARE(filas(QStringLiteral("SELECT codcli, nombre FROM clientes WHERE tipo = 'E'")), QStringList{"C9|Eva Luna"});
    }

    // Every import that replaces stored rows (deletes, then inserts the file's lines), run from its
    // window with every deletion it asks answered Yes: an empty file and a file of its title alone
    // import nothing, keep every row stored, and end with the window's own success message.
    void sin_datos_ningun_reemplazo_borra()
    {
        Conexion& c = conexion();
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        c.ejecutar(QStringLiteral("UPDATE permisologia SET lectura = 0, incluir = -1, modificar = -1, eliminar = -1 "
                                  "WHERE tipo = 'V' AND codigo = '000000000'"));
        // the rights are read for the menu code tested last: one the user holds
        const QString menu = filas(QStringLiteral("SELECT MIN(men_id) FROM permisologia WHERE tipo = 'V' AND codigo = '000000000'"))
                                 .value(0);
        const QDate dia(2024, 3, 5);
        for (const QString& f : QStringList{
                 "INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, aju_inf, "
                 "depreciable, dpto) VALUES ('9101', 'CAJA VIEJA', -1, 0, -1, 0, 0, 0, 0, 0)",
                 "INSERT INTO centro_costo (cc_id, descripcion, tcc_id) VALUES (61, 'TALLER', 1)",
                 "INSERT INTO ctroc_ctac (id_cc, id_cta_contable, mano_obra, carga_fabril, materia_prima, gasto_op) "
                 "VALUES (61, '9101', 1, 0, 0, 0)",
                 "INSERT INTO beneficiarios (benef_id, benef_descrip) VALUES (61, 'PAGADOR VIEJO')",
                 "INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (961, 'CLASE VIEJA', 1)",
                 "INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('V', '61', 'CLIENTE VIEJO', 0, 'C61')",
                 "INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P61', 'J', '61', 'PROVEEDOR VIEJO')",
                 "INSERT INTO estado (est_id, est_des) VALUES (61, 'ESTADO VIEJO')",
                 "INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES (61, 'CIUDAD VIEJA', 61)",
                 "INSERT INTO zonas (zon_cod, zon_des) VALUES ('Z61', 'ZONA VIEJA')",
                 "INSERT INTO tipoart (codigo, descripcion) VALUES ('T61', 'TIPO VIEJO')",
                 "INSERT INTO trab_tipo_empleado (id_tipo_e, descripcion, variable, id_cc) VALUES (61, 'TIPO VIEJO', 0, 0)",
                 "INSERT INTO maquinaria (maq_id, maq_cod, maq_des) VALUES (61, 'M61', 'TORNO VIEJO')",
                 "INSERT INTO unidad (uni_id, uni_des) VALUES (61, 'KG VIEJO')",
                 "INSERT INTO grupo_activo_fijo (act_Des) VALUES ('GRUPO VIEJO')",
                 "INSERT INTO ret_iva (ret_id, ret_descripcion, ret_porc) VALUES (61, 'IVA VIEJO', 75)",
                 "INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc) VALUES (61, 'ISLR VIEJO', 2)",
                 "INSERT INTO enccomponente (enc_id, enc_art, enc_maq, enc_uni, enc_lote) VALUES (61, 'EX', 61, 61, 0)",
                 "INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) VALUES (61, 'EX', 'ART EX', 61, 2)",
                 "INSERT INTO enccompra (tipo_doc, numero, codprov) VALUES ('FC', '61', 'P61')",
                 "INSERT INTO rencompra (tipo_doc, numero, codprov, codart, tipo_iva, cantidad, precio, porc_iva) "
                 "VALUES ('FC', '61', 'P61', 'EX', 'A', 1, 10, 16)",
                 "INSERT INTO encventa (tipo_doc, numero, tipo, codcli) VALUES ('FV', 61, 'V', '61')",
                 "INSERT INTO renventa (tipo_doc, numero, codart, cantidad, precio, dcto) VALUES ('FV', 61, 'EX', 1, 10, 0)",
             })
            c.ejecutar(f);
        c.ejecutar(QStringLiteral("INSERT INTO enc_asiento (as_id, as_numero, as_fecha, as_descripcion, as_modulo, as_cierre, "
                                  "as_dia_asi) VALUES (61, 'V61', ?, 'VIEJO', 'Contabilidad', 0, 1)"),
                   {dia});
        c.ejecutar(QStringLiteral("INSERT INTO ren_asiento (das_id, das_cc_asi, das_descripcion, das_debe, das_haber, das_fecha) "
                                  "VALUES (61, '9101', 'VIEJO', 5, 0, ?)"),
                   {dia});
        const int grupo = filas(QStringLiteral("SELECT MAX(act_Id) FROM grupo_activo_fijo")).value(0).toInt();
        c.ejecutar(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, foto, af_adqui) VALUES (?, 'A61', 'TORNO', '', ?)"),
                   {grupo, dia});
        c.ejecutar(QStringLiteral("INSERT INTO activo_fijo_dep (afd_gaf, afd_art, afd_fecha, afd_monto, nro_asi) "
                                  "VALUES (?, 'A61', ?, 100, 'V61')"),
                   {grupo, dia});
        // a bank account that a movement names: the replacement would be refused, had the file data
        c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, id_banco, caja, cc_banco) "
                                  "VALUES ('0102061', 'BANCO VIEJO', 1, 0, '9101')"));
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, fecha, beneficiario) VALUES (61, '0102061', ?, 'VIEJO')"),
                   {dia});

        // Each window's import: its boxes (the layout message first, the title question answered
        // as the file has one, every other question Yes) and the message it ends with.
        struct Caso {
            const char* nombre;
            QStringList tablas;  // the rows the import would replace
            QString antes;       // the question, answered Yes, before the file is chosen
            QStringList despues;  // the questions after the file, in order ("titulo" for the title question)
            QString final;
            std::function<void()> abrir;
            QString previa = {};  // a question answered Yes before the file's layout is shown
        };
        const QString exito = QStringLiteral("Proceso Realizado Con Éxito!!");
        const QString exito_minuscula = QStringLiteral("Proceso Realizado con Éxito!!");
        const QString titulo = QStringLiteral("titulo");
        QList<Caso> casos{
            {"centros de costo", {"centro_costo", "ctroc_ctac"}, "¿Desea cargar los centros de costos?", {titulo}, exito,
             [] {
                 traspaso().tipo_centro_costo_actual = 1;
                 FrmCtoCto f;
                 f.importar();
             }},
            {"cuentas de un centro", {"ctroc_ctac"}, "¿Desea cargar los centros de costos?", {titulo}, exito,
             [] {
                 traspaso().centro_costo_actual = 61;
                 FrmCentroCosto().importar();
             },
             "¿Confirma importar desde un archivo?"},
            {"plan de cuentas", {"plan_cuentas"}, "¿Desea cargar el plan de cuenta?",
             {"¿Desea eliminar las cuentas contables?", titulo}, exito_minuscula,
             [] { FrmCtaCont().importar(); }, "¿Desea importar desde un archivo?"},
            {"renglones de asientos", {"ren_asiento"}, "¿Desea cargar detalle del asiento?",
             {"¿Confirma eliminar los Registros?", titulo}, exito_minuscula, [] { FrmDetAsi().migrar_renglones(); }},
            {"encabezados de asientos", {"enc_asiento", "ren_asiento"}, "¿Desea cargar encabezado del asiento?",
             {"¿Confirma Eliminar todos los asientos?", titulo}, exito_minuscula, [] { FrmDetAsi().migrar_encabezados(); }},
            {"beneficiarios", {"beneficiarios"}, "¿Desea cargar los Beneficiarios?", {titulo, "¿Desea eliminar los Beneficiarios?"},
             exito, [] { FrmBancos(ListaBancaria::Beneficiarios).importar(); }},
            {"cuentas bancarias", {"cuentas_bancarias", "enc_cxp"}, "¿Desea cargar las cuentas bancarias?", {titulo}, exito,
             [] {
                 FrmCtasBancDet f;
                 f.importar_cuentas();
             }},
            {"artículos", {"articulos"}, "¿Desea cargar los Artículos?", {titulo, "¿Confirma eliminar los artículos?"},
             exito_minuscula, [] { FrmArt().importar(); }},
            {"clasificaciones", {"clasificacion"}, "¿Desea cargar Clasificacion?", {titulo, "¿Confirma eliminar los registros?"},
             exito,
             [] {
                 traspaso().tabla_codigos_largo = QStringLiteral("1");
                 FrmClasif().importar();
             }},
            {"clientes", {"clientes"}, "¿Desea cargar los Clientes?", {titulo, "¿Confirma eliminar los clientes?"}, exito,
             [] { dialogo_importar_clientes(); }},
            {"proveedores", {"proveedor"}, "¿Desea cargar los Proveedores?", {titulo, "¿Confirma Eliminar a los proveedores?"},
             exito, [] { dialogo_importar_proveedores(); }},
            {"ciudades", {"ciudad"}, "¿Desea cargar Ciudad?", {titulo}, exito,
             [] {
                 traspaso().tabla_codigos = QStringLiteral("Ciudad");
                 traspaso().agenda_id = 61;
                 FrmCiudad().importar();
             }},
            {"estados y sus ciudades", {"estado", "ciudad"}, "¿Desea cargar Estado?", {titulo, "¿Confirma Eliminar los registros?"},
             exito,
             [] {
                 traspaso().tabla_codigos = QStringLiteral("Estado");
                 FrmNac().importar();
             }},
            {"zonas", {"zonas"}, "¿Desea cargar Zonas?", {titulo}, exito, [] { frmZonas().importar(); }},
            {"tipos de artículo", {"tipoart"}, "¿Desea cargar los tipos de artículos?",
             {titulo, "¿Desea eliminar los tipos de artículos?"}, exito, [] { FrmTipoart().importar(); }},
            {"tipos de empleado", {"trab_tipo_empleado"}, "¿Desea cargar los tipos de empleados?",
             {titulo, "¿Confirma eliminar los  tipos de empleados?"}, QStringLiteral("¡Proceso realizado con éxito!"),
             [] { Frm_tipo_empleado().importar(); }},
            {"maquinarias", {"maquinaria"}, "¿Desea cargar las maquinarias?", {titulo, "¿Desea eliminar las maquinarias existentes?"},
             exito, [] { FrmMaquinaria().importar(); }},
        };
        // The support console's loads that empty their table when asked. (Lines come before their
        // headers here, and cities before states above: each case finds its own rows stored, had
        // the case before emptied what it shares.)
        const QList<std::pair<CargaConsola, QStringList>> cargas{
            {CargaConsola::Menu, {"menu"}},
            {CargaConsola::ActivoFijo, {"activo_fijo", "activo_fijo_dep"}},
            {CargaConsola::RetencionIva, {"ret_iva"}},
            {CargaConsola::RetencionIslr, {"ret_islr"}},
            {CargaConsola::RenComponente, {"rencomponente"}},
            {CargaConsola::EncComponente, {"enccomponente", "rencomponente"}},
            {CargaConsola::RenCompra, {"rencompra"}},
            {CargaConsola::EncCompra, {"enccompra", "rencompra"}},
            {CargaConsola::RenVenta, {"renventa"}},
            {CargaConsola::EncVenta, {"encventa", "renventa"}},
        };
        for (const auto& [tipo, tablas] : cargas) {
            const DefinicionCarga& d = definicion_carga(tipo);
            QVERIFY(!d.pregunta_borrado.isEmpty());
            casos.append({"consola", tablas, d.pregunta, {titulo, d.pregunta_borrado}, exito_minuscula,
                          [t = tipo] { FrmVentAyuda().cargar(t); }});
        }

        // Every table any of them touches, so that a case is seen to leave the others alone too.
        QStringList todas;
        for (const Caso& k : casos)
            for (const QString& t : k.tablas)
                if (!todas.contains(t)) todas << t;
        const auto foto_tablas = [&] {
            QStringList r;
            for (const QString& t : todas) {
                QStringList f = filas(QStringLiteral("SELECT * FROM ") + t);
                f.sort();
                r << t + QStringLiteral(": ") + QString::number(f.size());
                r += f;
            }
            return r;
        };
        for (const Caso& k : casos) {
            const QString nombre = QString::fromUtf8(k.nombre) + u' ' + k.antes;
            for (const QString& t : k.tablas)
                QVERIFY2(!filas(QStringLiteral("SELECT * FROM ") + t).isEmpty(), qPrintable(nombre + u' ' + t));
            for (const auto& [contenido, con_titulo] : {std::pair<QByteArray, bool>{"", false}, {"Codigo;Descripcion\r\n", true}}) {
                const QStringList antes = foto_tablas();
                guion().reiniciar();
                if (!k.previa.isEmpty())
                    guion().responder_pregunta(Respuesta::Si, k.previa);
                guion().esperar_mensaje(QStringLiteral("El archivo a migrar debe tener lo siguiente:"))
                    .responder_pregunta(Respuesta::Si, k.antes)
                    .responder_archivo(archivo(contenido));
                for (const QString& p : k.despues)
                    guion().responder_pregunta(p == titulo && !con_titulo ? Respuesta::No : Respuesta::Si,
                                               p == titulo ? QStringLiteral("¿El archivo tiene título?") : p);
                guion().esperar_mensaje(k.final);
                QVERIFY(tiene_permiso(menu));
                k.abrir();
                QVERIFY2(!guion().pendientes(), qPrintable(nombre + QStringLiteral(": ") + guion().textos().join(u'|')));
                QVERIFY2(guion().textos().last() == k.final, qPrintable(nombre + QStringLiteral(": ") + guion().textos().join(u'|')));
                guion().verificar();
                QVERIFY2(foto_tablas() == antes, qPrintable(nombre + (con_titulo ? QStringLiteral(", solo el título") : QString())));
            }
        }
    }
};

MORVEL_TEST_DB(PruebaImportadores)

#include "prueba_importadores.moc"
