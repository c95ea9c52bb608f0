// Company settings by name, closings and period checks, control numbers, vouchers, cheques,
// IVA and dollar rates and withholding concepts.

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "tests/core/tablas_rutinas.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>

using namespace morvel;
using namespace morvel::prueba;

class PruebaCierres : public QObject {
    Q_OBJECT
private slots:
    void opciones_de_empresa() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        QVERIFY(leer_opcion_empresa(QStringLiteral("abono")));
        QVERIFY(!leer_opcion_empresa(QStringLiteral("excel")));
        QCOMPARE(leer_texto_empresa(QStringLiteral("caja")), QString());  // Null, no message
        guion().esperar_mensaje();
        QCOMPARE(leer_entero_empresa(QStringLiteral("inv_iva")), 0);     // Null: the warning box
        guion().esperar_mensaje();
        QVERIFY(!leer_opcion_empresa(QStringLiteral("no_existe")));
        guion().verificar();
    }

    void periodos() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        fijar_reloj(QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
        QCOMPARE(validar_fecha_ultimo_cierre_adm(QDate(2026, 5, 4)), QString());
        QCOMPARE(validar_fecha_ultimo_cierre_adm(QDate(2026, 5, 5)), QStringLiteral("La fecha seleccionada es mayor al ultimo cierre"));
        QCOMPARE(traspaso().mensaje_error, QStringLiteral("La fecha seleccionada es mayor al ultimo cierre"));
        QVERIFY(esta_abierto_mes_administrativo(QDate(2026, 5, 4)));
        c.ejecutar(QStringLiteral("INSERT INTO cierre_adm VALUES ('2026-06-30', 0, -1), ('2026-07-31', NULL, 0)"));
        QCOMPARE(validar_fecha_ultimo_cierre_adm(QDate(2026, 7, 31)), QString());
        QVERIFY(traspaso().mensaje_error.isEmpty());
        QVERIFY(!esta_abierto_mes_administrativo(QDate(2026, 6, 1)));
        QVERIFY(esta_abierto_mes_contable(QDate(2026, 6, 1)));
        QVERIFY(esta_abierto_mes_administrativo(QDate(2026, 7, 15)));
        QVERIFY(!esta_abierto_mes_contable(QDate(2026, 7, 15)));
        // of two rows of one month the first decides
        c.ejecutar(QStringLiteral("INSERT INTO cierre_adm VALUES ('2026-08-01', -1, 0), ('2026-08-31', 0, -1)"));
        QVERIFY(esta_abierto_mes_administrativo(QDate(2026, 8, 20)));
        QVERIFY(!esta_abierto_mes_contable(QDate(2026, 8, 20)));
        fijar_reloj(std::nullopt);

        QCOMPARE(buscar_fecha_ultimo_cierre_contable(), QDate(1900, 1, 1));
        QVERIFY(es_fecha_posterior_cierre_contable(QDate(1900, 1, 2)));
        c.ejecutar(QStringLiteral("INSERT INTO enc_asiento VALUES (1, '2025-12-31', -1), (2, '2026-02-01', 0)"));
        QVERIFY(!es_fecha_posterior_cierre_contable(QDate(2025, 12, 31)));
        QCOMPARE(empresa().fecha_ultimo_cierre_contable, QDate(2025, 12, 31));
        QVERIFY(es_fecha_posterior_cierre_contable(QDate(2026, 1, 1)));
        QVERIFY(existe_cierre_contable_fecha(QDate(2025, 12, 31)));
        QVERIFY(!existe_cierre_contable_fecha(QDate(2026, 2, 1)));
    }

    void documentos_y_asientos() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_fiscal) VALUES ('FV', -1), ('PS', 0)"));
        c.ejecutar(QStringLiteral("INSERT INTO encventa VALUES ('FV', 1, 101, '2026-03-10 15:00:00', '125'), "
                                  "('FV', 2, 102, '2026-03-12 08:00:00', 'Contado 5'), ('PS', 3, 0, '2026-04-01 00:00:00', NULL), "
                                  "('FV', 4, 103, '2026-03-12 09:00:00', '*NO CONTABILIZA*'), ('FV', 5, 104, '2026-03-12 09:00:00', '')"));
        QVERIFY(existe_venta_posterior(QDate(2026, 3, 11), QStringLiteral("FV")));
        QVERIFY(!existe_venta_posterior(QDate(2026, 3, 12), QStringLiteral("FV")));
        QCOMPARE(ultima_fecha_venta_fiscal(QDate(2026, 1, 1), QStringLiteral("PS")), QDate(2026, 3, 12));
        QString numero = QStringLiteral("1");
        QVERIFY(tiene_asiento_contable_documento(QStringLiteral("FV"), numero, 1, QString(), false, QDate()));
        for (const char* n : {"2", "3", "4", "5"}) {
            numero = QString::fromLatin1(n);
            QVERIFY2(!tiene_asiento_contable_documento(QStringLiteral("FV"), numero, 1, QString(), false, QDate()), n);
        }
        numero = QStringLiteral("101");
        QVERIFY(tiene_asiento_contable_documento(QStringLiteral("FV"), numero, 1, QString(), true, QDate(2026, 3, 10)));
        QVERIFY(!tiene_asiento_contable_documento(QStringLiteral("FV"), numero, 1, QString(), true, QDate(2026, 3, 11)));
        numero = QStringLiteral("(Nuevo)");
        QVERIFY(!tiene_asiento_contable_documento(QStringLiteral("FV"), numero, 1, QString(), false, QDate()));
        QCOMPARE(numero, QStringLiteral("0"));
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, nro_asi, nro_comp_iva, fecha_iva) VALUES "
                                  "('FC', '0001', 'P1', '77', '20260300000041', '2026-03-05'), ('FC', '0002', 'P1', NULL, '', '2026-09-09')"));
        numero = QStringLiteral("0001");
        QVERIFY(tiene_asiento_contable_documento(QStringLiteral("FC"), numero, 2, QStringLiteral("P1"), false, QDate()));
        QVERIFY(!tiene_asiento_contable_documento(QStringLiteral("FC"), numero, 2, QStringLiteral("P2"), false, QDate()));
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv VALUES (9, 2, '300')"));
        numero = QStringLiteral("2");
        QVERIFY(tiene_asiento_contable_documento(QStringLiteral("9"), numero, 6, QString(), false, QDate()));
        QVERIFY(!tiene_asiento_contable_documento(QStringLiteral("9"), numero, 7, QString(), false, QDate()));
        QCOMPARE(ultima_fecha_comprobante_retencion(1), QDate(2026, 3, 5));
        QCOMPARE(ultima_fecha_comprobante_retencion(0), QDate(2000, 1, 1));
        QCOMPARE(ultima_fecha_comprobante_retencion(5), QDate(2000, 1, 1));
    }
};

class PruebaNumerosControl : public QObject {
    Q_OBJECT
private slots:
    void numeros_de_control() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_aplica, td_nro_control, td_nci) VALUES ('FV', '', 340, -1), "
                                  "('ND', 'FV', 120, 0), ('NE', '  ', 7, 0)"));
        QString tipo = QStringLiteral("ND");
        QCOMPARE(nro_control_actual_tipo_doc(tipo), 340);
        QCOMPARE(tipo, QStringLiteral("FV"));
        tipo = QStringLiteral("NE");
        QCOMPARE(nro_control_actual_tipo_doc(tipo), 7);
        QCOMPARE(tipo, QStringLiteral("NE"));
        // a type without a row reads 0, or fails for a caller that asks for the type's row
        tipo = QStringLiteral("XX");
        QCOMPARE(nro_control_actual_tipo_doc(tipo), 0);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, nro_control_actual_tipo_doc(tipo, true));
        tipo = QStringLiteral("ND");
        QCOMPARE(nro_control_actual_tipo_doc(tipo, true), 340);
        // the pool of the series
        for (int n = 11; n <= 20; ++n)
            c.ejecutar(QStringLiteral("INSERT INTO tipo_doc_nro VALUES (?, 'FV', ?)"), {n, n <= 13 ? QVariant(QStringLiteral("D%1").arg(n)) : QVariant()});
        traspaso().documento_tipo = QStringLiteral("FV");
        QString serie = QStringLiteral("FV");
        QCOMPARE(buscar_nro_control_libre_serie(serie), 14);
        serie = QStringLiteral("NE");  // no series of its own: the document's type
        QCOMPARE(buscar_nro_control_libre_serie(serie), 14);
        QCOMPARE(serie, QStringLiteral("FV"));
        QVERIFY(existe_serie_nro_control_actual());
        // taking numbers: each one once, also when another workstation took one meanwhile
        QCOMPARE(tomar_nro_control_serie(QStringLiteral("FV"), QStringLiteral("D14")), 14);
        Conexion otra;
        e.abrir_otra(otra);
        otra.ejecutar(QStringLiteral("UPDATE tipo_doc_nro SET td_numero = 'otra' WHERE td_nro = 15"));
        QCOMPARE(tomar_nro_control_serie(QStringLiteral("FV"), QStringLiteral("D16")), 16);
        c.ejecutar(QStringLiteral("UPDATE tipo_doc_nro SET td_numero = 'x' WHERE td_numero IS NULL"));
        QCOMPARE(buscar_nro_control_libre_serie(serie), 0);
        QCOMPARE(tomar_nro_control_serie(QStringLiteral("FV"), QStringLiteral("D21")), 0);
        QVERIFY(existe_serie_nro_control_actual());
        tipo = QStringLiteral("ND");
        QCOMPARE(tomar_nro_control_tipo_doc(tipo), 341);
        otra.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = 350 WHERE td_tipo = 'FV'"));
        QCOMPARE(tomar_nro_control_tipo_doc(tipo), 351);
        // a type whose counter was never set (Null) starts at 1
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = NULL WHERE td_tipo = 'FV'"));
        QCOMPARE(tomar_nro_control_tipo_doc(tipo), 1);
        otra.cerrar();
    }

    void comprobantes_y_cheques() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        QCOMPARE(siguiente_nro_comprobante_retencion(0), QStringLiteral("0000000001"));
        QCOMPARE(siguiente_nro_comprobante_retencion(2), QStringLiteral("00001"));
        QCOMPARE(siguiente_nro_comprobante_retencion(3), QString());
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (nro_comp_iva, nro_comp_islr) VALUES ('20251200000041', '0000000009'), "
                                  "('20260100000007', '0000000010'), (NULL, '')"));
        QCOMPARE(siguiente_nro_comprobante_retencion(1), QStringLiteral("00000042"));
        QCOMPARE(siguiente_nro_comprobante_retencion(0), QStringLiteral("0000000011"));
        c.ejecutar(QStringLiteral("INSERT INTO imp_mun VALUES ('2026000123', 'P1'), ('2026000999', '')"));
        QCOMPARE(siguiente_nro_comprobante_retencion(2), QStringLiteral("00124"));

        for (int n = 501; n <= 525; ++n) c.ejecutar(QStringLiteral("INSERT INTO cb_nro_cheques VALUES ('B1', ?, ?)"), {n, n <= 502 ? 1 : 0});
        QCOMPARE(buscar_siguiente_cheque_libre(QStringLiteral("B1")), 503);
        QCOMPARE(buscar_siguiente_cheque_libre(QStringLiteral("B2")), 0);

        c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, nro_mov, tipo_mov, comp_egr, fecha, beneficiario, concepto) VALUES "
                                  "(1, 'B1', '777', 'CH', '0000000012', '2026-02-03', 'Juan Pérez', 'Pago'), "
                                  "(2, 'B1', '888', 'TF', '0000000013', '2026-02-04', 'Ana', NULL)"));
        guion().esperar_mensaje(QStringLiteral("Ya existe un cheque de número 777 registrado, de fecha 03/02/2026 beneficiario Juan Pérez "
                                               "egreso número 0000000012 concepto Pago"));
        QVERIFY(existe_cheque_registrado(QStringLiteral("777"), QStringLiteral("B1"), QStringLiteral("TF")));
        guion().verificar();
        QVERIFY(!existe_cheque_registrado(QStringLiteral("888"), QStringLiteral("B1"), QStringLiteral("CH")));
        QVERIFY(!existe_cheque_registrado(QStringLiteral("777"), QStringLiteral("B2"), QStringLiteral("CH")));
        // a check that cannot be made answers no duplicate, with no message
        c.ejecutar(QStringLiteral("DROP TABLE enc_cxp"));
        QVERIFY(!existe_cheque_registrado(QStringLiteral("999"), QStringLiteral("B1"), QStringLiteral("CH")));
        guion().verificar();
    }
};

class PruebaTasas : public QObject {
    Q_OBJECT
private slots:
    void iva_y_dolar() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO iva VALUES (1, 'A', '2020-01-01', 12), (2, 'A', '2022-06-01', 16), (3, 'E', '2020-01-01', 5), "
                                  "(4, '$', '2026-01-10', 50.123456), (5, '$', '2026-01-10', 51.5), (6, '$', '2030-01-01', 99), "
                                  "(7, '$', '2025-12-01', 40)"));
        QCOMPARE(porcentaje_iva_vigente(QStringLiteral("A"), QDate(2022, 5, 31)), 12.0);
        QCOMPARE(porcentaje_iva_vigente(QStringLiteral("A"), QDate(2022, 6, 1)), 16.0);
        QCOMPARE(porcentaje_iva_vigente(QStringLiteral("A"), QDate(2019, 12, 31)), 0.0);
        QCOMPARE(porcentaje_iva_vigente(QStringLiteral("E"), QDate(2022, 6, 1)), 0.0);
        QCOMPARE(tasa_dolar_vigente(QDate(2026, 1, 10)), 51.5);
        QCOMPARE(tasa_dolar_vigente(QDate(2026, 1, 9)), 40.0);
        QCOMPARE(tasa_dolar_vigente(QDate(1900, 1, 1)), 99.0);
        QCOMPARE(tasa_dolar_vigente(QDate(2025, 1, 1)), 0.0);
        c.ejecutar(QStringLiteral("DELETE FROM iva WHERE Id = 5"));
        QCOMPARE(tasa_dolar_vigente(QDate(2026, 1, 10)), 50.1235);
        QCOMPARE(porcentaje_iva_vigente(QStringLiteral("$"), QDate(2026, 1, 10)), 50.123456);
    }

    void retenciones() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO ret_islr VALUES (1, 'Honorarios', 3, 1000, '2.1.1', '2.1.2'), (2, 'Fletes', 1, NULL, NULL, '2.2')"));
        c.ejecutar(QStringLiteral("INSERT INTO ret_iva VALUES (1, 'Setenta y cinco', 75, 0, '1.1', '1.2')"));
        QCOMPARE(porcentaje_retencion(1, 1), 3.0);
        QCOMPARE(porcentaje_retencion(1, 0), 75.0);
        QCOMPARE(porcentaje_retencion(1, 2), 75.0);
        QCOMPARE(porcentaje_retencion(9, 1), 0.0);
        QCOMPARE(monto_minimo_retencion(1, 1), 1000.0);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, monto_minimo_retencion(2, 1));
        QCOMPARE(descripcion_retencion(1, 1), QStringLiteral("Honorarios"));
        QCOMPARE(cuenta_contable_retencion(1, 1, 1), QStringLiteral("2.1.1"));
        QCOMPARE(cuenta_contable_retencion(1, 1, 2), QStringLiteral("2.1.2"));
        QCOMPARE(cuenta_contable_retencion(9, 1, 1), QString());
        QComboBox descripciones, ids;
        cargar_conceptos_retencion(&descripciones, &ids, 1);
        QCOMPARE(descripciones.count(), 3);
        QCOMPARE(ids.count(), 3);
        QCOMPARE(descripciones.itemText(0), QString());
        QCOMPARE(ids.itemText(descripciones.findText(QStringLiteral("Fletes"))), QStringLiteral("2"));
        QCOMPARE(descripciones.currentIndex(), -1);
        QCOMPARE(ids.currentIndex(), -1);
        // filled again, a concept chosen before is chosen no longer
        descripciones.setCurrentIndex(2);
        ids.setCurrentIndex(2);
        cargar_conceptos_retencion(&descripciones, &ids, 1);
        QCOMPARE(descripciones.count(), 3);
        QCOMPARE(descripciones.currentIndex(), -1);
        QCOMPARE(ids.currentIndex(), -1);
        cargar_conceptos_retencion(&descripciones, &ids, 5);
        QCOMPARE(descripciones.count(), 3);
        QComboBox combo;
        cargar_retenciones_por_tabla(&combo, QStringLiteral("ret_iva"));
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemData(1).toInt(), 1);
        QCOMPARE(descripcion_concepto_retencion(1, QStringLiteral("ret_iva")), QStringLiteral("Setenta y cinco"));
        QCOMPARE(descripcion_concepto_retencion(5, QStringLiteral("ret_iva")), QString());
    }

    void transaccion_del_libro_data() {
        QTest::addColumn<QString>("estatus");
        QTest::addColumn<bool>("nc");
        QTest::addColumn<bool>("nd");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("anulada nota de crédito") << "ANULADO" << true << false << "04 -Anul";
        QTest::newRow("registro") << "PROCESADO" << false << false << "01 -Reg";
        QTest::newRow("débito") << "PROCESADO" << false << true << "02 -Comp";
        QTest::newRow("crédito") << "" << true << false << "03 -Ajus";
    }
    void transaccion_del_libro() {
        QFETCH(QString, estatus);
        QFETCH(bool, nc);
        QFETCH(bool, nd);
        QFETCH(QString, esperado);
        QCOMPARE(tipo_transaccion_libro(estatus, nc, nd), esperado);
    }
};

MORVEL_TEST_DB(PruebaCierres)
MORVEL_TEST_DB(PruebaNumerosControl)
MORVEL_TEST_DB(PruebaTasas)
#include "prueba_cierres_tasas.moc"
