#include "app/despacho.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "schema/copia_catalogos.h"
#include "schema/frm_migrar_pc.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The source company, where the back end's word finds it: a company folder of the data folder
// on SQLite ("PVNA"), a database of the same server on MariaDB ("PVNM").
struct Origen {
    std::unique_ptr<EmpresaPrueba> empresa;
    QString palabra;
    QString nombre;
};

Origen preparar_origen(Esquema esquema, const std::function<void(Conexion&)>& llenar)
{
    static int n = 0;
    Origen o;
    o.empresa = std::make_unique<EmpresaPrueba>(esquema);
    llenar(conexion());
    if (o.empresa->backend() == Backend::SQLite) {
        conexion().cerrar();
        o.nombre = QStringLiteral("PVN ORIGEN %1").arg(++n);
        QDir(carpeta_datos()).mkpath(o.nombre);
        if (!QFile::copy(o.empresa->nombre(), QDir(carpeta_datos()).filePath(o.nombre + "/dbempresa.db")))
            qFatal("no se pudo copiar la empresa de origen");
        o.palabra = QStringLiteral("PVNA");
    } else {
        o.nombre = o.empresa->nombre();
        o.palabra = QStringLiteral("PVNM");
    }
    return o;
}

int contar(const QString& sql, const QVariantList& v = {})
{
    Recordset rs;
    rs.abrir(conexion(), sql, v);
    return rs.eof() ? 0 : rs.entero(rs.nombre_campo(0));
}

QString texto(const QString& sql, const QVariantList& v = {})
{
    Recordset rs;
    rs.abrir(conexion(), sql, v);
    return rs.eof() ? QStringLiteral("<ninguna>") : rs.texto(rs.nombre_campo(0));
}

QStringList columna(const QString& sql)
{
    QStringList r;
    Recordset rs;
    rs.abrir(conexion(), sql);
    for (; !rs.eof(); rs.siguiente())
        r << rs.texto(rs.nombre_campo(0));
    return r;
}

QList<FilaCatalogo> leer_origen(const Origen& o, int tipo)
{
    Conexion origen;
    abrir_conexion_origen(origen, o.palabra, o.nombre);
    return listar_catalogo_origen(origen, tipo);
}

void llenar_plan(Conexion& c)
{
    c.ejecutar("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber) VALUES "
               "('1', 'ACTIVO', 0, 0, -1, 0), ('1101', 'CAJA CHICA PRINCIPAL', -1, 0, -1, 0), "
               "('2101', 'PROVEEDORES NACIONALES', -1, 0, -1, -1)");
}

void llenar_clientes(Conexion& c)
{
    c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) VALUES "
               "('V', '111', 'ANA', 'ANA C.A.', 0, '00000007'), ('J', '222', 'BETA', 'BETA S.A.', -1, NULL), "
               "('V', '333', 'CESAR', NULL, 0, '00000009')");
}

}  // namespace

class PruebaCopiaCatalogos : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // The chart of accounts replaces this company's, and each movement account gets its
    // service article; an article of that code already there is kept and reported.
    void plan_de_cuentas()
    {
        Origen o = preparar_origen(Esquema::Iniciada, llenar_plan);
        EmpresaPrueba destino(Esquema::Iniciada);
        conexion().ejecutar("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('X9', 'VIEJA')");
        conexion().ejecutar("INSERT INTO articulos (codigo, descripcion, id) VALUES ('2101', 'ARTICULO PROPIO', 5)");

        QStringList empresas;
        for (const QString& e : listar_empresas_origen(o.palabra))
            empresas << e.toUpper();
        QVERIFY(empresas.contains(o.nombre.toUpper()));

        const QList<FilaCatalogo> filas = leer_origen(o, CatalogoPlanCuentas);
        QCOMPARE(filas.size(), 3);
        QCOMPARE(filas[1].columnas, (QStringList{"1101", "CAJA CHICA PRINCIPAL", "SI", "NO", "SI", "1101", "0"}));
        QCOMPARE(filas[2].columnas.last(), QStringLiteral("1"));

        // the status panel is told nothing: no account nor article is named there
        QStringList avisos;
        const ResultadoCopia r = copiar_catalogo(CatalogoPlanCuentas, filas, [&](const QString& t) { avisos << t; });
        QCOMPARE(avisos, QStringList());
        QCOMPARE(r.copiados, 3);
        QCOMPARE(r.articulos, 1);
        QCOMPARE(r.omitidos, QStringList{"Ya existe el artículo 2101"});
        QCOMPARE(columna("SELECT codigo FROM plan_cuentas ORDER BY codigo"), (QStringList{"1", "1101", "2101"}));
        QVERIFY(contar("SELECT movimiento FROM plan_cuentas WHERE codigo = '1101'") != 0);
        QCOMPARE(contar("SELECT haber FROM plan_cuentas WHERE codigo = '2101'"), 1);
        Recordset rs;
        rs.abrir(conexion(), "SELECT descripcion, tipoart, tipoiva, gruart, cc_venta, cc_compra, id, precio FROM articulos "
                             "WHERE codigo = '1101'");
        QVERIFY(!rs.eof());
        QCOMPARE(rs.texto("descripcion"), QStringLiteral("Caja Chica Principal"));
        QCOMPARE(rs.texto("tipoart"), QStringLiteral("Servicio"));
        QCOMPARE(rs.texto("tipoiva"), QStringLiteral("A"));
        QCOMPARE(rs.texto("gruart"), QStringLiteral("001"));
        QCOMPARE(rs.texto("cc_venta"), QStringLiteral("1101"));
        QCOMPARE(rs.texto("cc_compra"), QStringLiteral("1101"));
        QCOMPARE(rs.entero("id"), 6);
        rs.cerrar();
        QCOMPARE(texto("SELECT descripcion FROM articulos WHERE codigo = '2101'"), QStringLiteral("ARTICULO PROPIO"));
    }

    // Clients replace this company's and are numbered anew in eight digits, whatever their codes
    // in the other company; a row this company refuses (the same client twice) is reported and
    // passed over.
    void clientes_numerados_de_nuevo()
    {
        Origen o = preparar_origen(Esquema::Iniciada, llenar_clientes);
        EmpresaPrueba destino(Esquema::Iniciada);
        conexion().ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('V', '999', 'VIEJO', 0, '00000001')");
        QList<FilaCatalogo> filas = leer_origen(o, CatalogoClientes);
        QCOMPARE(filas.size(), 3);
        QCOMPARE(filas[0].columnas.value(0), QStringLiteral("J 222"));
        QCOMPARE(filas[0].columnas.value(7), QStringLiteral("1"));
        QCOMPARE(filas[0].columnas.value(8), QString());  // no internal code in the other company
        filas.append(filas[1]);  // V 111 once more
        QStringList avisos;
        const ResultadoCopia r = copiar_catalogo(CatalogoClientes, filas, [&](const QString& t) { avisos << t; });
        QCOMPARE(r.copiados, 3);
        QCOMPARE(r.omitidos, QStringList{"Ya existe el cliente V 111"});
        QCOMPARE(avisos, QStringList{"Ya existe el cliente V 111"});  // the status panel names no other client
        QCOMPARE(columna("SELECT codcli FROM clientes ORDER BY tipo, codigo"),
                 (QStringList{"00000001", "00000002", "00000003"}));
        QCOMPARE(columna("SELECT codigo FROM clientes ORDER BY codcli"), (QStringList{"222", "111", "333"}));
        QCOMPARE(contar("SELECT COUNT(*) FROM clientes WHERE codigo = '999'"), 0);
        QCOMPARE(texto("SELECT razonsocial FROM clientes WHERE codigo = '222'"), QStringLiteral("BETA S.A."));
        QCOMPARE(texto("SELECT nombre FROM clientes WHERE codigo = '111'"), QStringLiteral("ANA"));
        QCOMPARE(contar("SELECT nro_casa FROM clientes WHERE codigo = '111'"), 0);
    }

    // Suppliers are added when their identity document is missing, with this company's next codes.
    void proveedores_nuevos()
    {
        Origen o = preparar_origen(Esquema::Iniciada, [](Conexion& c) {
            c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion, email) VALUES "
                       "('A1', 'V', '555', 'DUPLICADO', 'X', 'a@b'), ('A2', 'J', '777', 'NUEVO', 'Y', NULL), "
                       "('A3', 'V', '888', NULL, NULL, NULL), ('A4', NULL, '999', 'SIN TIPO', 'Z', NULL), "
                       "('A5', 'J', '444', NULL, NULL, NULL)");
        });
        EmpresaPrueba destino(Esquema::Iniciada);
        conexion().ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('00000041', 'V', '555', 'EXISTENTE'), "
                            "('00000040', 'V', '888', NULL)");
        const QList<FilaCatalogo> filas = leer_origen(o, CatalogoProveedores);
        QCOMPARE(filas.size(), 4);
        QStringList avisos;
        const ResultadoCopia r = copiar_catalogo(CatalogoProveedores, filas, [&](const QString& t) { avisos << t; });
        QCOMPARE(r.copiados, 2);
        // a supplier of this company without a name is there all the same
        QCOMPARE(r.omitidos, (QStringList{"Ya existe el proveedor EXISTENTE", "Ya existe el proveedor "}));
        QCOMPARE(avisos, r.omitidos);  // the status panel names only the suppliers passed over
        QCOMPARE(contar("SELECT COUNT(*) FROM proveedor WHERE tipo = 'V' AND codigo = '888'"), 1);
        Recordset rs;
        rs.abrir(conexion(), "SELECT codprov, nombre, direccion, email FROM proveedor WHERE codigo = '444'");
        QCOMPARE(rs.texto("codprov"), QStringLiteral("00000042"));
        QCOMPARE(rs.texto("nombre"), QStringLiteral("No tiene"));
        QCOMPARE(rs.texto("direccion"), QStringLiteral("No tiene"));
        QVERIFY(!rs.nulo("email"));
        rs.cerrar();
        QCOMPARE(texto("SELECT codprov FROM proveedor WHERE codigo = '777'"), QStringLiteral("00000043"));
        QCOMPARE(texto("SELECT nombre FROM proveedor WHERE codprov = '00000041'"), QStringLiteral("EXISTENTE"));
    }

    // A supplier lookup that fails is told after the copy and the supplier is added. (The lookup is
    // made to fail through a view in place of this company's suppliers, whose identity document
    // cannot be read and which passes its inserts on: SQLite only.)
    void proveedor_cuya_busqueda_falla()
    {
        if (es_mariadb())
            QSKIP("a temporary view in place of the table: SQLite only");
        Origen o = preparar_origen(Esquema::Iniciada, [](Conexion& c) {
            c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion, email) VALUES "
                       "('A1', 'J', '777', 'NUEVO', 'Y', NULL)");
        });
        EmpresaPrueba destino(Esquema::Iniciada);
        const QList<FilaCatalogo> filas = leer_origen(o, CatalogoProveedores);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('00000001', 'V', '1', 'OTRO')");
        c.ejecutar("ALTER TABLE proveedor RENAME TO proveedor_real");
        c.ejecutar("CREATE VIEW proveedor AS SELECT codprov, nombre, tel1, tel2, direccion, email, json('{') AS tipo, codigo "
                   "FROM proveedor_real");
        c.ejecutar("CREATE TRIGGER proveedor_alta INSTEAD OF INSERT ON proveedor BEGIN "
                   "INSERT INTO proveedor_real (codprov, nombre, tel1, tel2, direccion, email, tipo, codigo) VALUES "
                   "(NEW.codprov, NEW.nombre, NEW.tel1, NEW.tel2, NEW.direccion, NEW.email, NEW.tipo, NEW.codigo); END");
        guion().esperar_mensaje();
        QCOMPARE(nombre_proveedor(QStringLiteral("J"), QStringLiteral("777")), QString());
        guion().verificar();
        QStringList advertencias;
        const ResultadoCopia r = copiar_catalogo(CatalogoProveedores, filas, {}, {}, &advertencias);
        c.ejecutar("DROP TRIGGER proveedor_alta");
        c.ejecutar("DROP VIEW proveedor");
        c.ejecutar("ALTER TABLE proveedor_real RENAME TO proveedor");
        QCOMPARE(advertencias.size(), 1);
        QCOMPARE(r.copiados, 1);
        QCOMPARE(texto("SELECT nombre FROM proveedor WHERE tipo = 'J' AND codigo = '777'"), QStringLiteral("NUEVO"));
        QCOMPARE(texto("SELECT codprov FROM proveedor WHERE tipo = 'J' AND codigo = '777'"), QStringLiteral("00000002"));
    }

    // Catalogues that add rows keep the source keys; a key already here is reported and kept.
    void catalogos_que_agregan()
    {
        Origen o = preparar_origen(Esquema::Iniciada, [](Conexion& c) {
            c.ejecutar("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_cod_fiscal) VALUES "
                       "(1, 'HONORARIOS', 3, '002'), (2, 'FLETES', 1, '071')");
            c.ejecutar("INSERT INTO igtf (id, descripcion, codfiscal, porc) VALUES (1, 'DIVISAS', '001', 3), (2, 'OTRO', '002', 2)");
        });
        EmpresaPrueba destino(Esquema::Iniciada);
        conexion().ejecutar("INSERT INTO ret_islr (ret_id, ret_descripcion) VALUES (1, 'PROPIA')");
        conexion().ejecutar("INSERT INTO igtf (id, descripcion, codfiscal, porc) VALUES (2, 'PROPIO', '009', 1)");
        ResultadoCopia r = copiar_catalogo(CatalogoRetencionesIslr, leer_origen(o, CatalogoRetencionesIslr));
        QCOMPARE(r.copiados, 1);
        QCOMPARE(r.omitidos, QStringList{"Ya existe el ISLR 1"});
        QCOMPARE(texto("SELECT ret_descripcion FROM ret_islr WHERE ret_id = 1"), QStringLiteral("PROPIA"));
        QCOMPARE(texto("SELECT ret_cod_fiscal FROM ret_islr WHERE ret_id = 2"), QStringLiteral("071"));
        r = copiar_catalogo(CatalogoIgtf, leer_origen(o, CatalogoIgtf));
        QCOMPARE(r.omitidos, QStringList{"Ya existe el IGTF 2"});
        QCOMPARE(columna("SELECT descripcion FROM igtf ORDER BY id"), (QStringList{"DIVISAS", "PROPIO"}));
    }

    // IVA rates and document types replace every row of this company's: the dollar rates too,
    // the types with their control numbers at 0; a type that a document names makes the
    // deletion fail, and then nothing changes.
    void catalogos_que_reemplazan()
    {
        Origen o = preparar_origen(Esquema::Iniciada, [](Conexion& c) {
            c.ejecutar("DELETE FROM iva");
            c.ejecutar("INSERT INTO iva (tipoiva, fechad, fechah, valor) VALUES ('A', '2024-01-01', NULL, 16), "
                       "('B', '2024-01-01', '2024-12-31', 8), ('$', '2024-01-01', NULL, 36.5)");
            c.ejecutar("UPDATE tipo_doc SET td_nro_control = 55, td_desc = 'Factura de otra' WHERE td_tipo = 'FV'");
            c.ejecutar("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_nro_control, td_inventario, td_nc, "
                       "td_nd, td_automatico, td_pago, td_ne) VALUES ('ZZ', 'Propio', -1, 0, 7, 0, 0, 0, 0, 0, 0)");
        });
        EmpresaPrueba destino(Esquema::Iniciada);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO iva (tipoiva, fechad, fechah, valor) VALUES ('$', '2023-05-02', NULL, 24.75)");
        QCOMPARE(copiar_catalogo(CatalogoTasasIva, leer_origen(o, CatalogoTasasIva)).copiados, 3);
        QCOMPARE(columna("SELECT tipoiva FROM iva ORDER BY tipoiva"), (QStringList{"$", "A", "B"}));
        QCOMPARE(contar("SELECT COUNT(*) FROM iva WHERE tipoiva = 'A' AND fechah IS NULL"), 1);
        QCOMPARE(contar("SELECT valor FROM iva WHERE tipoiva = 'B'"), 8);
        QCOMPARE(texto("SELECT valor FROM iva WHERE tipoiva = '$'").toDouble(), 36.5);

        c.ejecutar("UPDATE tipo_doc SET td_nro_control = 12 WHERE td_tipo = 'FV'");
        c.ejecutar("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_nro_control, td_inventario, td_nc, "
                   "td_nd, td_automatico, td_pago, td_ne) VALUES ('YY', 'Local', -1, 0, 3, 0, 0, 0, 0, 0, 0)");
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('V', '1', 'UNO', 0, '00000001')");
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, total) VALUES ('YY', 1, 'V', '1', 10)");
        const QList<FilaCatalogo> tipos = leer_origen(o, CatalogoTiposDocumento);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, copiar_catalogo(CatalogoTiposDocumento, tipos));
        QCOMPARE(contar("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'"), 12);
        QCOMPARE(contar("SELECT COUNT(*) FROM tipo_doc WHERE td_tipo = 'YY'"), 1);

        c.ejecutar("DELETE FROM encventa");
        QStringList avisos;
        const ResultadoCopia r = copiar_catalogo(CatalogoTiposDocumento, tipos, [&](const QString& t) { avisos << t; });
        QCOMPARE(avisos, QStringList());  // the status panel names no type copied
        QCOMPARE(r.copiados, tipos.size());
        QCOMPARE(contar("SELECT COUNT(*) FROM tipo_doc"), int(tipos.size()));
        QCOMPARE(contar("SELECT COUNT(*) FROM tipo_doc WHERE td_tipo = 'YY'"), 0);
        QCOMPARE(texto("SELECT td_desc FROM tipo_doc WHERE td_tipo = 'FV'"), QStringLiteral("Factura de otra"));
        QCOMPARE(contar("SELECT COUNT(*) FROM tipo_doc WHERE td_nro_control <> 0"), 0);
        QCOMPARE(contar("SELECT td_venta FROM tipo_doc WHERE td_tipo = 'ZZ'"), -1);
        QCOMPARE(texto("SELECT td_desc FROM tipo_doc WHERE td_tipo = 'ZZ'"), QStringLiteral("Propio"));
    }

    // A copy that fails part-way leaves this company as it was: the chart (a row refused after
    // the delete) and the clients (the delete refused: a sales document names a client).
    void copia_fallida_no_cambia_nada()
    {
        Origen o = preparar_origen(Esquema::Iniciada, llenar_clientes);
        EmpresaPrueba destino(Esquema::Iniciada);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('X9', 'VIEJA')");
        FilaCatalogo cuenta{{"1", "CAJA"}, {"1", "CAJA", true, false, true, 0}};
        QVERIFY_THROWS_EXCEPTION(ErrorBD, copiar_catalogo(CatalogoPlanCuentas, {cuenta, cuenta}));
        QCOMPARE(columna("SELECT codigo FROM plan_cuentas"), QStringList{"X9"});
        QCOMPARE(contar("SELECT COUNT(*) FROM articulos WHERE codigo = '1'"), 0);

        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('V', '999', 'VIEJO', 0, '00000001')");
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, total) VALUES ('FV', 1, 'V', '999', 10)");
        try {
            copiar_catalogo(CatalogoClientes, leer_origen(o, CatalogoClientes));
            QFAIL("la copia debía fallar");
        } catch (const ErrorBD& e) {
            QVERIFY2(e.mensaje().startsWith("No se pudieron eliminar los clientes de esta empresa"), qPrintable(e.mensaje()));
        }
        QCOMPARE(columna("SELECT codigo FROM clientes"), QStringList{"999"});
    }

    // The window: the company list, a listing, the copy that replaces every client, the
    // outcome, the audit rows, and the window closing.
    void ventana_clientes()
    {
        Origen o = preparar_origen(Esquema::Iniciada, llenar_clientes);
        EmpresaPrueba destino(Esquema::Iniciada);
        sesion().palabra_linea_comandos = o.palabra;
        sesion().usuario_nombre = "CONTABLE";
        sesion().usuario_tipo_codigo = "V;000000000";
        conexion().ejecutar("INSERT INTO vendedores (tipo, codigo, nombre, id_login, id_clave, activo) "
                            "VALUES ('V', '000000001', 'SUPERVISOR', 'SUP', ?, -1)",
                            {cifrar_secreto("4321")});
        traspaso().busqueda_tipo = CatalogoClientes;
        FrmMigrarPC f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Importar Plan de Cuenta"));
        QCOMPARE(f.cboDSNList->itemText(0), QStringLiteral("(Ninguno)"));
        QCOMPARE(f.cboDSNList->currentIndex(), 0);
        guion().esperar_mensaje("Debe Seleccionar una empresa");
        f.refrescar();
        guion().esperar_mensaje("Tiene que seleccionar una empresa");
        f.importar();
        guion().verificar();

        const int i = f.cboDSNList->findText(o.nombre, Qt::MatchFixedString);
        QVERIFY(i > 0);
        f.cboDSNList->setCurrentIndex(i);
        f.refrescar();
        QCOMPARE(f.Lista->topLevelItemCount(), 3);
        QCOMPARE(f.Lista->topLevelItem(1)->text(0), QStringLiteral("V 111"));
        // The clients' opener has asked already: the copy runs and ends with "Proceso Completado".
        guion().esperar_mensaje("Proceso Completado");
        f.importar();
        QCOMPARE(guion().textos().last(), QStringLiteral("Proceso Completado"));
        guion().verificar();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(contar("SELECT COUNT(*) FROM clientes"), 3);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entró Importar Plan de Cuenta' "
                        "AND ta_modulo = 'Contabilidad'"),
                 1);
        // the renumbering showed each code as the title: the audit row carries the last one
        const QString ultimo = texto("SELECT codigo FROM clientes WHERE codcli = '00000003'");
        QCOMPARE(f.windowTitle(), ultimo);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?",
                        {QStringLiteral("Seleccionó ") + ultimo + f.cboDSNList->currentText()}),
                 1);
    }

    // The chart of accounts is replaced only after its question: No leaves this company's chart.
    void ventana_plan_de_cuentas()
    {
        Origen o = preparar_origen(Esquema::Iniciada, [](Conexion& c) {
            c.ejecutar("INSERT INTO plan_cuentas (codigo, descripcion, movimiento) VALUES ('1', 'ACTIVO', 0)");
        });
        EmpresaPrueba destino(Esquema::Iniciada);
        sesion().palabra_linea_comandos = o.palabra;
        conexion().ejecutar("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('X9', 'VIEJA')");
        traspaso().busqueda_tipo = CatalogoPlanCuentas;
        FrmMigrarPC f;
        f.cboDSNList->setCurrentIndex(f.cboDSNList->findText(o.nombre, Qt::MatchFixedString));
        f.refrescar();
        const QString pregunta = QStringLiteral("Atención se eliminarán todos los registros \rdel plan de cuentas,¿Desea Continuar?");
        guion().responder_pregunta(Respuesta::No, pregunta);
        f.importar();
        QVERIFY(!guion().cajas().last().no_por_defecto);  // the usual default button
        guion().verificar();
        QCOMPARE(columna("SELECT codigo FROM plan_cuentas"), QStringList{"X9"});
        guion().responder_pregunta(Respuesta::Si, pregunta).esperar_mensaje("Proceso Completado");
        f.importar();
        guion().verificar();
        QCOMPARE(columna("SELECT codigo FROM plan_cuentas"), QStringList{"1"});
    }

    // Document types are read from the chosen company before anything changes: a source that
    // cannot give them leaves this company's types as they were.
    void ventana_tipos_documento_origen_fallido()
    {
        Origen o = preparar_origen(Esquema::Vacia, [](Conexion& c) {
            c.ejecutar("CREATE TABLE tipo_doc (td_tipo varchar(2), td_desc varchar(50))");
            c.ejecutar("INSERT INTO tipo_doc VALUES ('QQ', 'Incompleto')");
        });
        EmpresaPrueba destino(Esquema::Iniciada);
        sesion().palabra_linea_comandos = o.palabra;
        const QStringList antes = columna("SELECT td_tipo FROM tipo_doc ORDER BY td_tipo");
        traspaso().busqueda_tipo = CatalogoTiposDocumento;
        FrmMigrarPC f;
        f.cboDSNList->setCurrentIndex(f.cboDSNList->findText(o.nombre, Qt::MatchFixedString));
        QVERIFY(f.cboDSNList->currentIndex() > 0);
        guion().esperar_mensaje();
        f.importar();
        guion().verificar();
        QCOMPARE(columna("SELECT td_tipo FROM tipo_doc ORDER BY td_tipo"), antes);
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    // A source without document types brings none: this company's stay, and the window closes
    // without a message, as after any copy of document types.
    void ventana_tipos_documento_origen_sin_tipos()
    {
        Origen o = preparar_origen(Esquema::Iniciada, [](Conexion& c) { c.ejecutar("DELETE FROM tipo_doc"); });
        EmpresaPrueba destino(Esquema::Iniciada);
        sesion().palabra_linea_comandos = o.palabra;
        const QStringList antes = columna("SELECT td_tipo FROM tipo_doc ORDER BY td_tipo");
        QVERIFY(!antes.isEmpty());
        traspaso().busqueda_tipo = CatalogoTiposDocumento;
        FrmMigrarPC f;
        f.cboDSNList->setCurrentIndex(f.cboDSNList->findText(o.nombre, Qt::MatchFixedString));
        QVERIFY(f.cboDSNList->currentIndex() > 0);
        f.importar();
        QVERIFY(guion().cajas().isEmpty());
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(columna("SELECT td_tipo FROM tipo_doc ORDER BY td_tipo"), antes);
    }
};

MORVEL_TEST_DB(PruebaCopiaCatalogos)

#include "prueba_copia_catalogos.moc"
