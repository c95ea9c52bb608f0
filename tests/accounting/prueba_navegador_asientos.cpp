// The journal browser's rules: listing filters, deleting marked entries with the release of their
// documents under the closing rule, and the loads of entries from text files.
#include "accounting/navegador_asientos.h"
#include "core/archivos_texto.h"
#include "core/negocio/sellos_asiento.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/morvel_test.h"

#include <QTemporaryDir>

using namespace morvel;
using namespace morvel::prueba;

class PruebaNavegadorAsientos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;
    QTemporaryDir dir_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }
    QString numero_de(int id) { return texto(QStringLiteral("SELECT as_numero FROM enc_asiento WHERE as_id = ?"), {id}); }
    QStringList numeros(const FiltroAsientos& f) {
        QStringList r;
        for (const FilaAsiento& a : listar_asientos(conexion(), f)) r << a.numero;
        r.sort();
        return r;
    }
    FilaAsiento fila(int id) {
        FilaAsiento a;
        a.id = id;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT as_numero, as_fecha, as_modulo FROM enc_asiento WHERE as_id = ?"), {id});
        a.numero = rs.texto(QStringLiteral("as_numero"));
        a.fecha = rs.fecha(QStringLiteral("as_fecha"));
        a.modulo = rs.texto(QStringLiteral("as_modulo"));
        return a;
    }
    QString archivo(const QString& nombre, const QStringList& lineas) {
        const QString ruta = dir_.filePath(nombre);
        if (!escribir_archivo_texto(ruta, lineas)) qFatal("no se pudo escribir %s", qPrintable(ruta));
        return ruta;
    }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        guion().reiniciar();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        sin_claves_foraneas();
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("encventa"), QStringLiteral("enccompra"),
                QStringLiteral("enc_cxc"), QStringLiteral("ren_cxc"), QStringLiteral("enc_cxp"), QStringLiteral("trab_nomina"),
                QStringLiteral("imp_mun"), QStringLiteral("trab_auditoria")});
        sql(conexion().es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
    }
    void cleanup() { guion().verificar(); }

    void filtros_del_listado() {
        const int manual = asentar(QDate(2024, 3, 5), {{"1101", 10, 0}, {"4101", 0, 10}});
        const int venta = asentar(QDate(2024, 3, 6), {{"1101", 20, 0}, {"4101", 0, 20}}, QStringLiteral("Ventas"));
        const int venta_libre = asentar(QDate(2024, 3, 7), {{"1101", 5, 0}, {"4101", 0, 5}}, QStringLiteral("Ventas"));
        const int descuadrado = asentar(QDate(2024, 3, 8), {{"1101", 10, 0}, {"4101", 0, 9.9999}});
        const int casi = asentar(QDate(2024, 3, 9), {{"1101", 10, 0}, {"4101", 0, 9.99996}});
        const int cierre = asentar(QDate(2024, 3, 31), {{"4101", 1, 0}, {"3101", 0, 1}}, QStringLiteral("Contabilidad"), true);
        asentar(QDate(2024, 4, 1), {{"1101", 1, 0}, {"4101", 0, 1}});  // another month
        sql(QStringLiteral("UPDATE enc_asiento SET as_descripcion = 'Pago de  luz' WHERE as_id = ?"), {manual});
        sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, fecha_emision, nro_asi) VALUES ('FV', 1, ?, ?)"),
            {QDate(2024, 3, 6), numero_de(venta)});

        FiltroAsientos f;
        f.mes = 3;
        f.anio = 2024;
        QCOMPARE(listar_asientos(conexion(), f).size(), size_t(6));
        f.modulo = QStringLiteral("Ventas");
        QCOMPARE(numeros(f), (QStringList{numero_de(venta), numero_de(venta_libre)}));
        f.libres = true;
        QCOMPARE(numeros(f), QStringList{numero_de(venta_libre)});
        f.modulo = QStringLiteral("Contabilidad");  // no source table: the box adds nothing
        QCOMPARE(listar_asientos(conexion(), f).size(), size_t(4));
        f.libres = false;
        f.modulo = QStringLiteral("Cierre");
        QCOMPARE(numeros(f), QStringList{numero_de(cierre)});
        f.modulo = kModuloTodos;
        f.buscar = QStringLiteral("de  luz");  // as typed, blanks included
        QCOMPARE(numeros(f), QStringList{numero_de(manual)});
        f.buscar = QStringLiteral("de luz");
        QVERIFY(listar_asientos(conexion(), f).empty());
        f.buscar = QStringLiteral("   ");
        QCOMPARE(listar_asientos(conexion(), f).size(), size_t(6));
        f.buscar.clear();
        f.descuadrados = true;
        QCOMPARE(numeros(f), QStringList{numero_de(descuadrado)});
        QCOMPARE(descuadre(conexion(), casi), 0.0);
        QCOMPARE(descuadre(conexion(), 999), 0.0);
        f.descuadrados = false;
        f.mes = 5;
        QVERIFY(listar_asientos(conexion(), f).empty());
        // The detail lists the debit lines first.
        const auto d = detalle_asiento(conexion(), venta);
        QCOMPARE(d.size(), size_t(2));
        QCOMPARE(d[0].debe, 20.0);
        QCOMPARE(d[1].haber, 20.0);
    }

    void listado_por_fecha_y_registro() {
        // entries made out of date order, two of them on each day
        const int tarde = asentar(QDate(2024, 3, 10), {{"1101", 1, 0}, {"4101", 0, 1}});
        const int temprano = asentar(QDate(2024, 3, 2), {{"1101", 1, 0}, {"4101", 0, 1}});
        const int tarde2 = asentar(QDate(2024, 3, 10), {{"1101", 1, 0}, {"4101", 0, 1}}, QStringLiteral("Ventas"));
        const int temprano2 = asentar(QDate(2024, 3, 2), {{"1101", 2, 0}, {"4101", 0, 1}});
        FiltroAsientos f;
        f.mes = 3;
        f.anio = 2024;
        QList<int> ids;
        for (const FilaAsiento& a : listar_asientos(conexion(), f)) ids << a.id;
        QCOMPARE(ids, (QList<int>{temprano, temprano2, tarde, tarde2}));
        f.descuadrados = true;
        ids.clear();
        for (const FilaAsiento& a : listar_asientos(conexion(), f)) ids << a.id;
        QCOMPARE(ids, QList<int>{temprano2});
    }

    void eliminar_marcados_libera_y_respeta_cierres() {
        const int cerrado = asentar(QDate(2024, 1, 15), {{"1101", 10, 0}, {"4101", 0, 10}}, QStringLiteral("Ventas"));
        const int cierre = asentar(QDate(2024, 1, 31), {{"4101", 10, 0}, {"3101", 0, 10}}, QStringLiteral("Contabilidad"), true);
        const int venta = asentar(QDate(2024, 2, 5), {{"1101", 20, 0}, {"4101", 0, 20}}, QStringLiteral("Ventas"));
        const int compra = asentar(QDate(2024, 2, 6), {{"5201", 20, 0}, {"2101", 0, 20}}, QStringLiteral("Compras"));
        const int nomina = asentar(QDate(2024, 2, 7), {{"5101", 20, 0}, {"1101", 0, 20}}, QStringLiteral("Nóminas"));
        const int ingreso = asentar(QDate(2024, 2, 8), {{"1101", 20, 0}, {"4101", 0, 20}}, QStringLiteral("Bancos Ingresos"));
        const int egreso = asentar(QDate(2024, 2, 9), {{"2101", 10, 0}, {"1101", 0, 10}}, QStringLiteral("Bancos Egresos"));
        const int igtf_abierto = asentar(QDate(2024, 2, 9), {{"5101", 0.3, 0}, {"1101", 0, 0.3}}, QStringLiteral("Bancos Egresos"));
        const int igtf_cerrado = asentar(QDate(2024, 1, 10), {{"5101", 0.3, 0}, {"1101", 0, 0.3}}, QStringLiteral("Bancos Egresos"));
        const QString nv = numero_de(venta), nc = numero_de(compra), nn = numero_de(nomina), ni = numero_de(ingreso),
                      ne = numero_de(egreso);
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, nro_asi, nro_asi_islr, nro_asi_iva) VALUES ('FV', 1, ?, ?, ?)"),
            {nv, nv, nv});
        sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, nro_asi, nro_asi_iva) VALUES ('FC', 1, 'P1', ?, ?)"),
            {nc, nc});
        sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, nro_asi) VALUES (1, ?), (2, ?), (3, ?)"), {nv, nc, ni});
        sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, nro_asi) VALUES (3, ?)"), {ni});
        sql(QStringLiteral("INSERT INTO trab_nomina (id_trabajador, nro_asi) VALUES (1, ?)"), {nn});
        sql(QStringLiteral("INSERT INTO enc_cxp (id_mov, tipo_mov, id_igtf, nro_asi) VALUES (10, 'CH', 0, ?), (11, 'TF', 10, ?), "
                           "(12, 'CH', 0, ?), (13, 'TF', 12, ?)"),
            {ne, numero_de(igtf_abierto), ne, numero_de(igtf_cerrado)});

        const ResultadoEliminacion r = eliminar_asientos_marcados(
            conexion(), {fila(cerrado), fila(cierre), fila(venta), fila(compra), fila(nomina), fila(ingreso), fila(egreso)},
            QStringLiteral("Asientos"));
        QCOMPARE(r.eliminados, 5);
        QCOMPARE(r.rechazados, (QStringList{numero_de(cerrado), numero_de(cierre)}));
        // Sales and purchases: documents released, cash payments get their markers back.
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM encventa")).isNull());
        QVERIFY(valor(QStringLiteral("SELECT nro_asi_islr FROM encventa")).isNull());
        QVERIFY(valor(QStringLiteral("SELECT nro_asi_iva FROM enccompra")).isNull());
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxc WHERE id_mov = 1")), kContadoVentas);
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxc WHERE id_mov = 2")), kContadoCompras);
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM enc_cxc WHERE id_mov = 3")).isNull());
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM ren_cxc")).isNull());
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM trab_nomina")).isNull());
        // The IGTF entries of the expense go whatever their date, the one of the closed period too.
        for (const int igtf : {igtf_abierto, igtf_cerrado})
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento WHERE as_id = ?"), {igtf}), 0);
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM enc_cxp WHERE id_mov = 11")).isNull());
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM enc_cxp WHERE id_mov = 13")).isNull());
        // What stays: the closed-period entries, with their lines.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 4);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó Asientos nro comprobante %'")), 5);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Trató de eliminar Asientos nro comprobante ") + numero_de(cierre)}),
                 1);
    }

    void eliminar_todos_deja_los_sellos() {
        const int venta = asentar(QDate(2024, 2, 5), {{"1101", 20, 0}, {"4101", 0, 20}}, QStringLiteral("Ventas"));
        const int manual = asentar(QDate(2024, 2, 6), {{"1101", 20, 0}, {"4101", 0, 20}});
        const QString nv = numero_de(venta), nm = numero_de(manual);
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, nro_asi) VALUES ('FV', 1, ?)"), {nv});
        sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, nro_asi) VALUES (1, ?), (2, ?), (3, ?)"), {nv, nm, kContadoCompras});
        unidad_de_trabajo(conexion(), [&] { eliminar_todos_asientos(conexion()); });
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 0);
        // the documents keep the numbers they were posted with
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM encventa")), nv);
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxc WHERE id_mov = 1")), nv);
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxc WHERE id_mov = 2")), nm);
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxc WHERE id_mov = 3")), kContadoCompras);
    }

    void carga_de_encabezados() {
        asentar(QDate(2024, 2, 5), {{"1101", 20, 0}, {"4101", 0, 20}});
        const QString bueno = archivo(QStringLiteral("enc.txt"), {QStringLiteral("Comprobante;Fecha;Descripción;Módulo;Cierre;Correlativo"),
                                                                  QStringLiteral(" A 1 ;05/03/2024;Uno;Contabilidad;0;1"),
                                                                  QStringLiteral("A2;2024-03-06;Dos;Ventas;-1;2")});
        QCOMPARE(migrar_encabezados_asiento(conexion(), bueno, false, true), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 3);
        QCOMPARE(contar(QStringLiteral("SELECT as_id FROM enc_asiento WHERE as_numero = 'A1'")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT as_id FROM enc_asiento WHERE as_numero = 'A2'")), 3);
        QVERIFY(contar(QStringLiteral("SELECT as_cierre FROM enc_asiento WHERE as_numero = 'A2'")) != 0);
        QCOMPARE(contar(QStringLiteral("SELECT as_dia_asi FROM enc_asiento WHERE as_numero = 'A2'")), 2);
        // A bad date on line 3 leaves nothing, not even the deletion asked for.
        const QString malo = archivo(QStringLiteral("enc_malo.txt"), {QStringLiteral("B1;05/03/2024;Uno;Contabilidad;0;1"),
                                                                      QStringLiteral("B2;05/03/2024;Dos;Contabilidad;0;2"),
                                                                      QStringLiteral("B3;31/02/2024;Tres;Contabilidad;0;3")});
        try {
            migrar_encabezados_asiento(conexion(), malo, true, false);
            QFAIL("la carga debía fallar");
        } catch (const ErrorBD& e) {
            QVERIFY2(e.mensaje().startsWith(QStringLiteral("Línea 3")), qPrintable(e.mensaje()));
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 3);
        // An empty line inside the file stops the load (blank lines at its end are no lines).
        const QString vacio = archivo(QStringLiteral("enc_vacio.txt"), {QStringLiteral("C1;05/03/2024;Uno;Contabilidad;0;1"), QString(),
                                                                        QStringLiteral("C2;05/03/2024;Dos;Contabilidad;0;2")});
        QVERIFY_THROWS_EXCEPTION(ErrorBD, migrar_encabezados_asiento(conexion(), vacio, false, false));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento WHERE as_numero = 'C1'")), 0);
    }

    void carga_de_renglones() {
        const QString enc = archivo(QStringLiteral("enc2.txt"), {QStringLiteral("A1;05/03/2024;Uno;Contabilidad;0;1")});
        migrar_encabezados_asiento(conexion(), enc, false, false);
        sql(QStringLiteral("INSERT INTO tipo_centro_costo (tcc_id, descripcion) VALUES (1, 'T')"));
        sql(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion, tcc_id) VALUES (4, 'C', 1)"));
        const QString det = archivo(QStringLiteral("det.txt"), {QStringLiteral("1;1101;Pago de O'Brien;100,50;;A1;0;4;05/03/2024;F-1"),
                                                                QStringLiteral(";;;;;;;;;"),
                                                                QStringLiteral("2;4101;Venta;;100,50;A1;-1;;05/03/2024;")});
        QCOMPARE(migrar_renglones_asiento(conexion(), det, false, false), 2);
        QCOMPARE(texto(QStringLiteral("SELECT das_descripcion FROM ren_asiento WHERE das_cc_asi = '1101'")),
                 QStringLiteral("Pago de O´Brien"));
        QCOMPARE(numero(QStringLiteral("SELECT das_debe FROM ren_asiento WHERE das_cc_asi = '1101'")), 100.5);
        QCOMPARE(numero(QStringLiteral("SELECT das_haber FROM ren_asiento WHERE das_cc_asi = '1101'")), 0.0);
        QCOMPARE(contar(QStringLiteral("SELECT das_id_cc FROM ren_asiento WHERE das_cc_asi = '1101'")), 4);
        QVERIFY(valor(QStringLiteral("SELECT das_id_cc FROM ren_asiento WHERE das_cc_asi = '4101'")).isNull());
        QVERIFY(contar(QStringLiteral("SELECT as_cierre FROM enc_asiento WHERE as_numero = 'A1'")) != 0);
        // A voucher that no entry has is refused with its line number; nothing of the file stays.
        const QString malo = archivo(QStringLiteral("det_malo.txt"), {QStringLiteral("1;1101;X;1;0;A1;0;;05/03/2024;"),
                                                                      QStringLiteral("2;4101;X;0;1;ZZ9;0;;05/03/2024;")});
        try {
            migrar_renglones_asiento(conexion(), malo, true, false);
            QFAIL("la carga debía fallar");
        } catch (const ErrorBD& e) {
            QVERIFY2(e.mensaje().startsWith(QStringLiteral("Línea 2")), qPrintable(e.mensaje()));
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 2);
        // An amount or closing mark that is not a number is 0.
        const QString letras = archivo(QStringLiteral("det_letras.txt"), {QStringLiteral("1;1101;X;abc;7,5;A1;si;;05/03/2024;")});
        QCOMPARE(migrar_renglones_asiento(conexion(), letras, true, false), 1);
        QCOMPARE(numero(QStringLiteral("SELECT das_debe FROM ren_asiento")), 0.0);
        QCOMPARE(numero(QStringLiteral("SELECT das_haber FROM ren_asiento")), 7.5);
        QCOMPARE(buscar_id_comprobante(conexion(), QStringLiteral("A1")), 1);
        QCOMPARE(buscar_id_comprobante(conexion(), QStringLiteral("ZZ9")), 0);
    }
};

MORVEL_TEST_DB(PruebaNavegadorAsientos)
#include "prueba_navegador_asientos.moc"
