// Prices and commissions; the contacts list of clients and suppliers and the lookups of
// clients, suppliers and zones; workers and payroll; transport routes and note sharing.
#include "core/ajustes_empresa.h"
#include "core/negocio/existencias.h"
#include "core/negocio/nomina.h"
#include "core/negocio/precios.h"
#include "core/negocio/rutas.h"
#include "core/negocio/terceros.h"
#include "core/traspaso.h"
#include "tests/core/apoyo_negocio.h"

#include <QComboBox>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QStringList fila(const QTreeWidget& lista, int i) {
    QStringList t;
    for (int c = 0; c < 6; ++c) t << lista.topLevelItem(i)->text(c);
    return t;
}

// A trigger that refuses a statement on `contactos` for one name (to make a save fail midway).
void rechazar_contacto(const QString& momento, const QString& fila_ref) {
    const QString nombre = QStringLiteral("rechazo_") + momento.toLower();
    if (conexion().es_sqlite())
        sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON contactos WHEN %3.con_nombre = 'FALLA' "
                           "BEGIN SELECT RAISE(ABORT, 'contacto rechazado'); END")
                .arg(nombre, momento, fila_ref));
    else
        sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON contactos FOR EACH ROW BEGIN IF %3.con_nombre = 'FALLA' THEN "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'contacto rechazado'; END IF; END")
                .arg(nombre, momento, fila_ref));
}

}  // namespace

class PruebaPreciosTerceros : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        insertar(QStringLiteral("clasificacion"), {{"cla_id", 7}, {"cla_des", "MAYOR"}, {"cla_cod", 1}, {"cla_mto", 15}});
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, direccion, descuento) VALUES "
                           "('V', '123', 'CLIENTE UNO', NULL, 5), ('V', '456', NULL, 'Av. Bolívar', 0)"));
        sql(QStringLiteral("UPDATE clientes SET cla_id = 7 WHERE codigo = '123'"));
        insertar(QStringLiteral("articulos"), {{"codigo", "P1"}, {"descripcion", "Producto"}, {"precio", 10}, {"precio2", 11},
                                               {"precio3", 12}, {"precio4", 13}, {"factor", 1.3}, {"pro_costo", 10},
                                               {"administrativo", 10}, {"comision", 5}, {"descuento", -1}});
        sql(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('$', ?, 40), ('$', ?, 41)"),
            {QDate(2024, 1, 1), QDate(2024, 6, 1)});
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        AjustesEmpresa& a = empresa();
        a.empresa_pre_cla = 0;
        a.empresa_factor = 0;
        a.empresa_impresora_fiscal = 0;
        a.empresa_lotes = 0;
        a.empresa_decimales = 2;
        traspaso().modo_venta = -1;
    }

    void precio_de_venta_data() {
        QTest::addColumn<int>("lista");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<short>("clasificacion");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("impresora");
        QTest::addColumn<double>("precio");
        QTest::newRow("lista 2") << 2 << "456" << short(0) << 0 << 0 << 11.0;
        QTest::newRow("lista 5 da la cuarta") << 5 << "456" << short(0) << 0 << 0 << 13.0;
        QTest::newRow("clasificación del cliente") << 3 << "123" << short(-1) << 0 << 0 << 15.0;
        QTest::newRow("cliente sin clasificación") << 3 << "456" << short(-1) << 0 << 0 << 12.0;
        // with the sales factor: rate 40 at the date × factor 1.3 × average cost 10; with a fiscal
        // printer, the newest rate (41) × factor, without the cost
        QTest::newRow("factor sin impresora fiscal") << 1 << "456" << short(0) << -1 << 0 << 520.0;
        QTest::newRow("factor con impresora fiscal") << 1 << "456" << short(0) << -1 << 1 << 53.3;
    }
    void precio_de_venta() {
        QFETCH(int, lista);
        QFETCH(QString, cliente);
        QFETCH(short, clasificacion);
        QFETCH(int, factor);
        QFETCH(int, impresora);
        QFETCH(double, precio);
        empresa().empresa_pre_cla = clasificacion;
        empresa().empresa_factor = factor;
        empresa().empresa_impresora_fiscal = impresora;
        QCOMPARE_MONTO(precio_venta_articulo_lista(QStringLiteral("P1"), 3, {}, {}, QDate(2024, 3, 1), quint8(lista),
                                                   QStringLiteral("V"), cliente),
                       precio);
        // the same price when the article is read with others (one of them without a row)
        PreciosVentaLista precios(QDate(2024, 3, 1), quint8(lista), QStringLiteral("V"), cliente);
        precios.leer({QStringLiteral("NO"), QStringLiteral("P1")});
        QCOMPARE_MONTO(precios.precio(QStringLiteral("P1"), 3, {}, {}), precio);
        QCOMPARE_MONTO(precios.precio(QStringLiteral("NO"), 3, {}, {}), 0);
    }

    void lotes_costo_y_compras() {
        vaciar({QStringLiteral("det_mov_inv"), QStringLiteral("rencompra"), QStringLiteral("enccompra"), QStringLiteral("lista_precio")});
        insertar(QStringLiteral("det_mov_inv"), {{"mid_id_mov", 1}, {"mid_cod_alm", 3}, {"mid_tipo_mov", 1}, {"mid_cod_art", "P1"},
                                                 {"mid_nro_lote", "L1"}, {"mid_precio_vta", 9.5}, {"mid_cantidad", 1}});
        // each price also as a listing's rows give it, the article read with another one
        const auto precio = [](int almacen, const QString& lote) {
            const double solo = precio_venta_articulo_lista(QStringLiteral("P1"), almacen, lote, {}, QDate(2024, 3, 1), 1,
                                                            QStringLiteral("V"), QStringLiteral("456"));
            PreciosVentaLista precios(QDate(2024, 3, 1), 1, QStringLiteral("V"), QStringLiteral("456"));
            precios.leer({QStringLiteral("P1"), QStringLiteral("P2")});
            const double en_lista = precios.precio(QStringLiteral("P1"), almacen, lote, {});
            if (en_lista != solo) qWarning("precio de la lista %g, solo %g", en_lista, solo);
            return en_lista == solo ? solo : -1.0;
        };
        QCOMPARE_MONTO(precio(3, QStringLiteral("L1")), 10);  // batch switch off
        empresa().empresa_lotes = -1;
        QCOMPARE_MONTO(precio(3, QStringLiteral("L1")), 9.5);
        QCOMPARE_MONTO(precio(4, QStringLiteral("L1")), 10);
        QCOMPARE_MONTO(precio(3, QStringLiteral("L2")), 10);
        // cost plus 10 % and 5 % replaces the batch price
        sql(QStringLiteral("UPDATE empresa SET pro_apv = -1"));
        instalar_costo_promedio_anterior([](const QString&, const QDate&, double, double, int, bool, int) { return 100.0; });
        QCOMPARE_MONTO(precio(3, QStringLiteral("L1")), 115.5);
        instalar_costo_promedio_anterior({});
        sql(QStringLiteral("UPDATE empresa SET pro_apv = 0"));

        // Purchase side: the newest purchase line with its customs share (8 + 20 / 10).
        traspaso().modo_venta = 0;
        for (const auto& [numero, fecha, precio_linea] : {std::tuple{"C1", QDate(2024, 3, 1), 7.0}, {"C2", QDate(2024, 3, 5), 8.0}}) {
            insertar(QStringLiteral("enccompra"), {{"tipo_doc", "FC"}, {"numero", numero}, {"codprov", "X"}, {"fecha_emision", fecha}});
            insertar(QStringLiteral("rencompra"), {{"tipo_doc", "FC"}, {"numero", numero}, {"codprov", "X"}, {"codart", "P1"},
                                                   {"precio", precio_linea}, {"cantidad", 10}, {"total_aduana", 20}, {"fecha", fecha}});
        }
        QCOMPARE_MONTO(precio(1, {}), 10);
        QCOMPARE_MONTO(ultimo_precio_compra(QStringLiteral("P1")), 8);
        QCOMPARE_MONTO(ultimo_precio_compra(QStringLiteral("P1"), QDate(2024, 3, 4)), 7);

        // Quantity brackets.
        insertar(QStringLiteral("lista_precio"), {{"codart", "P1"}, {"desde", 1}, {"hasta", 9}, {"precio", 5}});
        insertar(QStringLiteral("lista_precio"), {{"codart", "P1"}, {"desde", 10}, {"hasta", 50}, {"precio", 4.5}});
        QCOMPARE_MONTO(buscar_precio_por_cantidad(QStringLiteral("P1"), 10, 7), 4.5);
        QCOMPARE_MONTO(buscar_precio_por_cantidad(QStringLiteral("P1"), 60, 7), 7);

        // Short rule: any classification amount wins; otherwise the list (precio for list 5).
        QCOMPARE(precio_cliente_clasificacion(QStringLiteral("P1"), 2, QStringLiteral("V"), QStringLiteral("123")).toDouble(), 15.0);
        QCOMPARE(precio_cliente_clasificacion(QStringLiteral("P1"), 5, QStringLiteral("V"), QStringLiteral("456")).toDouble(), 10.0);
        QVERIFY(articulo_con_descuento(QStringLiteral("P1")));
        QVERIFY(!articulo_con_descuento(QStringLiteral("NO")));
        QCOMPARE(buscar_descuento_cliente(QStringLiteral("V"), QStringLiteral("123")), 5.0);
        QCOMPARE(buscar_descuento_cliente(QStringLiteral("V"), QStringLiteral("999")), 0.0);
    }

    // An article whose list price is Null fails in the first step, silently: its price is 0, as
    // the single price and as a listing's row; the other articles read with it are priced.
    void precio_nulo_de_una_lista() {
        insertar(QStringLiteral("articulos"), {{"codigo", "PN"}, {"descripcion", "Sin precio"}, {"precio", QVariant()}, {"id", 99}});
        PreciosVentaLista precios(QDate(2024, 3, 1), 1, QStringLiteral("V"), QStringLiteral("456"));
        precios.leer({QStringLiteral("PN"), QStringLiteral("P1")});
        QCOMPARE_MONTO(precios.precio(QStringLiteral("P1"), 3, {}, {}), 10);
        QCOMPARE(precios.precio(QStringLiteral("PN"), 3, {}, {}), 0.0);
        QCOMPARE(precio_venta_articulo_lista(QStringLiteral("PN"), 3, {}, {}, QDate(2024, 3, 1), 1, QStringLiteral("V"),
                                             QStringLiteral("456")),
                 0.0);
        sql(QStringLiteral("DELETE FROM articulos WHERE codigo = 'PN'"));
    }

    void comisiones() {
        vaciar({QStringLiteral("comision")});
        insertar(QStringLiteral("comision"), {{"com_tipo", 0}, {"com_ini", QDate(2023, 1, 1)}, {"com_con", 2}, {"com_est", 5}});
        insertar(QStringLiteral("comision"), {{"com_tipo", 0}, {"com_ini", QDate(2023, 7, 1)}, {"com_con", 3}, {"com_est", 7}});
        QCOMPARE(porcentaje_comision_vigente(0, QDate(2023, 6, 30), 0), 5.0);
        QCOMPARE(porcentaje_comision_vigente(0, QDate(2023, 7, 1), 0), 7.0);
        QCOMPARE(porcentaje_comision_vigente(0, QDate(2023, 7, 1), 1), 3.0);
        QCOMPARE(porcentaje_comision_vigente(1, QDate(2023, 7, 1), 0), 100.0);
        QCOMPARE(porcentaje_comision_vigente(0, QDate(2022, 7, 1), 0), 0.0);
    }

    void contactos() {
        vaciar({QStringLiteral("contactos"), QStringLiteral("trab_auditoria")});
        QTreeWidget lista;
        lista.setColumnCount(6);
        // A supplier's contact is listed for its supplier, never when neither a supplier nor a
        // client is named.
        insertar(QStringLiteral("contactos"), {{"con_prov", "PR9"}, {"con_tipo", ""}, {"con_codcli", ""}, {"con_nombre", "Prov"}});
        cargar_contactos_lista(QString(), QString(), QString(), &lista);
        QCOMPARE(lista.topLevelItemCount(), 1);
        cargar_contactos_lista(QStringLiteral("PR9"), QString(), QString(), &lista);
        QCOMPARE(lista.topLevelItemCount(), 2);
        vaciar({QStringLiteral("contactos")});
        cargar_contactos_lista(QStringLiteral("@"), QStringLiteral("@"), QStringLiteral("@"), &lista);
        QCOMPARE(lista.topLevelItemCount(), 1);
        QCOMPARE(fila(lista, 0), (QStringList{"(Nuevo)", "", "", "", "", "0"}));

        int indice = 0;
        int inicializado = 0;
        const auto limpiar = [&] { ++inicializado; };
        // refused: no name; no phone (blanks count as none)
        guion().esperar_mensaje(QStringLiteral("Debe especificar una nombre")).esperar_mensaje(QStringLiteral("al menos un teléfono"));
        agregar_contacto_lista(indice, QString(), QString(), QStringLiteral("1"), QString(), QString(), &lista, limpiar);
        agregar_contacto_lista(indice, QStringLiteral("Ana"), QString(), QStringLiteral("  "), QString(), QString(), &lista, limpiar);
        guion().verificar();
        QCOMPARE(lista.topLevelItemCount(), 1);
        agregar_contacto_lista(indice, QStringLiteral("Ana"), QStringLiteral("Compras"), QString(), QStringLiteral("0414"),
                               QStringLiteral("ana@x.com"), &lista, limpiar);
        agregar_contacto_lista(indice, QStringLiteral("Luis"), QString(), QStringLiteral("0212"), QString(), QString(), &lista, limpiar);
        QCOMPARE(inicializado, 2);
        QCOMPARE(traspaso().cantidad_marcados, 3);
        QVERIFY(guardar_contactos_lista(QString(), QStringLiteral("V"), QStringLiteral("123"), &lista));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM contactos WHERE con_tipo = 'V' AND con_codcli = '123' AND con_prov = ''")), 2.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion IN "
                                       "('Actualizó el contacto Ana', 'Actualizó el contacto Luis') AND ta_modulo = ''")),
                 2.0);

        // Reloaded, edited in place (its id kept) and saved unchanged otherwise: no new rows, no audit.
        cargar_contactos_lista(QString(), QStringLiteral("V"), QStringLiteral("123"), &lista);
        QCOMPARE(lista.topLevelItemCount(), 3);
        int fila_ana = lista.topLevelItem(1)->text(0) == QLatin1String("Ana") ? 2 : 3;
        const QString id_ana = lista.topLevelItem(fila_ana - 1)->text(5);
        indice = fila_ana;
        agregar_contacto_lista(indice, QStringLiteral("Ana María"), QStringLiteral("Compras"), QString(), QStringLiteral("0414"),
                               QString(), &lista, limpiar);
        QCOMPARE(indice, 0);
        QCOMPARE(lista.topLevelItem(fila_ana - 1)->text(5), id_ana);
        QVERIFY(guardar_contactos_lista(QString(), QStringLiteral("V"), QStringLiteral("123"), &lista));
        QCOMPARE(texto(QStringLiteral("SELECT con_nombre FROM contactos WHERE con_id = ?"), {id_ana.toInt()}), QStringLiteral("Ana María"));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM contactos")), 2.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")), 2.0);

        // A save that fails midway leaves nothing of it, nor of the caller's transaction.
        rechazar_contacto(QStringLiteral("INSERT"), QStringLiteral("NEW"));
        agregar_contacto_lista(indice, QStringLiteral("Pedro"), QString(), QStringLiteral("1"), QString(), QString(), &lista, limpiar);
        agregar_contacto_lista(indice, QStringLiteral("FALLA"), QString(), QStringLiteral("1"), QString(), QString(), &lista, limpiar);
        guion().esperar_mensaje(QStringLiteral("contacto rechazado")).esperar_mensaje(QStringLiteral("contacto rechazado"));
        QVERIFY(!guardar_contactos_lista(QString(), QStringLiteral("V"), QStringLiteral("123"), &lista));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM contactos WHERE con_nombre = 'Pedro'")), 0.0);
        {
            // inside the client's save: the save cannot be committed either
            Transaccion guardado(conexion());
            sql(QStringLiteral("UPDATE clientes SET razonsocial = 'CAMBIADO' WHERE codigo = '123'"));
            QVERIFY(!guardar_contactos_lista(QString(), QStringLiteral("V"), QStringLiteral("123"), &lista));
            QVERIFY_THROWS_EXCEPTION(ErrorBD, guardado.confirmar());
        }
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM contactos")), 2.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")), 2.0);
        QCOMPARE(razon_social_cliente(QStringLiteral("V"), QStringLiteral("123")), QStringLiteral("CLIENTE UNO"));

        // Deleting: the "(Nuevo)" row never; a row whose table delete fails leaves the list, and
        // its contact stays in the table and comes back at the next load.
        const int antes = lista.topLevelItemCount();
        eliminar_contacto(&lista, 0, 1);
        QCOMPARE(lista.topLevelItemCount(), antes);
        sql(QStringLiteral("UPDATE contactos SET con_nombre = 'FALLA' WHERE con_id = ?"), {id_ana.toInt()});
        rechazar_contacto(QStringLiteral("DELETE"), QStringLiteral("OLD"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, eliminar_contacto(&lista, id_ana.toInt(), fila_ana));
        QCOMPARE(lista.topLevelItemCount(), antes - 1);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM contactos")), 2.0);
        QCOMPARE(lista.topLevelItem(1)->text(0), QStringLiteral("Luis"));  // the other saved contact
        eliminar_contacto(&lista, lista.topLevelItem(1)->text(5).toInt(), 2);
        QCOMPARE(lista.topLevelItemCount(), antes - 2);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM contactos")), 1.0);
        cargar_contactos_lista(QString(), QStringLiteral("V"), QStringLiteral("123"), &lista);
        QCOMPARE(lista.topLevelItemCount(), 2);
        QCOMPARE(lista.topLevelItem(1)->text(5), id_ana);
        sql(QStringLiteral("DROP TRIGGER rechazo_insert"));
        sql(QStringLiteral("DROP TRIGGER rechazo_delete"));
    }

    void clientes_proveedores_y_zonas() {
        QCOMPARE(razon_social_cliente(QStringLiteral("V"), QStringLiteral("456")), QStringLiteral("NO TIENE NOMBRE"));
        QCOMPARE(razon_social_cliente(QStringLiteral("V"), QStringLiteral("999")), QString());
        QCOMPARE(direccion_cliente(QStringLiteral("V"), QStringLiteral("123")), QStringLiteral("No tiene una Direccion especifica"));
        QCOMPARE(direccion_cliente(QStringLiteral("V"), QStringLiteral("456")), QStringLiteral("Av. Bolívar"));
        vaciar({QStringLiteral("zonas"), QStringLiteral("ciudad"), QStringLiteral("estado")});
        insertar(QStringLiteral("estado"), {{"est_id", 1}, {"est_des", "Carabobo"}});
        insertar(QStringLiteral("ciudad"), {{"ciu_id", 1}, {"ciu_des", "Valencia"}, {"ciu_edo", 1}});
        insertar(QStringLiteral("zonas"), {{"zon_id", 1}, {"zon_cod", "Z1"}, {"zon_des", "Norte"}, {"zon_ciu", 1}});
        insertar(QStringLiteral("zonas"), {{"zon_id", 2}, {"zon_cod", "Z2"}, {"zon_des", "Sur"}, {"zon_ciu", 9}});
        QCOMPARE(texto_zona(1, 1), QStringLiteral("CARABOBO / VALENCIA"));
        QCOMPARE(texto_zona(1, 3), QStringLiteral("CARABOBO / VALENCIA / NORTE"));
        QCOMPARE(texto_zona(2, 3), QStringLiteral(" /  / SUR"));
        QCOMPARE(texto_zona(3, 1), QStringLiteral("SIN ZONA"));
        QCOMPARE(id_zona_por_codigo(QStringLiteral("Z2")), QStringLiteral("2"));
    }

    void trabajadores_y_nomina() {
        vaciar({QStringLiteral("trabajador"), QStringLiteral("trab_turno"), QStringLiteral("trab_tipo_nomina"),
                QStringLiteral("trab_conceptos"), QStringLiteral("trab_nomina")});
        insertar(QStringLiteral("trabajador"), {{"id_trabajador", 1}, {"venezolano", "V"}, {"cedula", "12345678"}, {"nombre", "Ana"},
                                                {"apellido", "Pérez"}, {"dpto", 4}, {"comision", 2.5}, {"rif", "V123"}, {"sueldo", 100}});
        traspaso().codigo_clasificacion = 9;
        QCOMPARE(describir_trabajador(1, 1), QStringLiteral("V 12345678 Ana Pérez"));
        QCOMPARE(traspaso().codigo_clasificacion, 4);
        QCOMPARE(traspaso().activo_fijo_valor2, 2.5);
        QCOMPARE(describir_trabajador(2), QString());
        QCOMPARE(traspaso().codigo_clasificacion, 0);
        traspaso().empresa_flag_servicio = 0;
        QCOMPARE(nombre_trabajador(1, 0), QStringLiteral("Pérez Ana"));
        traspaso().empresa_flag_servicio = -1;
        QCOMPARE(nombre_trabajador(1, 0), QStringLiteral("Ana Pérez"));
        traspaso().empresa_flag_servicio = 0;
        QCOMPARE(cargar_trabajador_actual(1), QStringLiteral("V 12345678 Ana Pérez"));
        insertar(QStringLiteral("trab_turno"), {{"id_turno", 3}});
        QCOMPARE(texto_turno(3), QStringLiteral("(3) "));

        // Payroll types 1 (periodic), 2 (vacation); runs of 1-15 March: one paid, one not.
        insertar(QStringLiteral("trab_tipo_nomina"), {{"id_tipo_nomina", 1}, {"descripcion", "Quincenal"}, {"vacacion", 0}, {"prestamo", 0}, {"periodica", -1}});
        insertar(QStringLiteral("trab_tipo_nomina"), {{"id_tipo_nomina", 2}, {"descripcion", "Vacaciones"}, {"vacacion", -1}, {"prestamo", 0}});
        QComboBox combo;
        cargar_combo_tipos_nomina(&combo, 3, 1);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(1), QStringLiteral("Quincenal"));
        QCOMPARE(combo.itemData(1).toInt(), 1);
        QCOMPARE(combo.currentIndex(), 0);  // "(Todos)"
        // without "(Todos)" nothing is chosen
        cargar_combo_tipos_nomina(&combo, 0, 0);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.currentIndex(), -1);
        insertar(QStringLiteral("trab_conceptos"), {{"id_tipo_nomina", 1}, {"id_concepto", "T"}, {"id_concepto_nomina", 50},
                                                    {"tipo_movimiento", "Total"}, {"aportes", 0}, {"islr", -1}});
        insertar(QStringLiteral("trab_conceptos"), {{"id_tipo_nomina", 1}, {"id_concepto", "S"}, {"id_concepto_nomina", 51},
                                                    {"tipo_movimiento", "Asignacion"}, {"aportes", 0}, {"islr", -1}});
        const QDate d1(2024, 3, 1), d2(2024, 3, 15);
        for (const auto& [concepto, monto, pago] : {std::tuple{50, 300.0, QVariant()}, {50, 200.0, QVariant()}, {51, 999.0, QVariant()},
                                                    {50, 50.0, QVariant(QDate(2024, 3, 16))}})
            insertar(QStringLiteral("trab_nomina"), {{"id_proceso", 1}, {"id_nomina", 1}, {"id_trabajador", 1}, {"id_concepto", concepto},
                                                     {"fecha_inicio", d1}, {"fecha_fin", d2}, {"monto", monto}, {"fecha_pago", pago},
                                                     {"periodo", 5}, {"anio", 2024}});
        cargar_periodos_nomina_pendientes(1, &combo);
        QCOMPARE(combo.count(), 1);
        QCOMPARE(combo.itemText(0), QStringLiteral("01/03/2024  Al  15/03/2024"));
        QCOMPARE(combo.currentIndex(), -1);
        Traspaso& tr = traspaso();
        tr.nomina_proceso = 0;
        tr.nomina_modo = 1;
        tr.fecha_reporte = d1;
        tr.fecha_reporte_hasta = d2;
        QCOMPARE_MONTO(sumar_total_nomina_periodo(QStringLiteral(" and fecha_pago is null")), 500);
        QCOMPARE_MONTO(sumar_total_nomina_periodo(QString()), 550);
        QCOMPARE_MONTO(total_nomina_islr_trabajador(1, 0, 2024, d1, d2, 0), 550);
        QCOMPARE_MONTO(total_nomina_islr_trabajador(1, 5, 2024, {}, {}, 0), 550);
        QCOMPARE_MONTO(total_nomina_islr_trabajador(1, 6, 2024, {}, {}, 0), 0);
        // A rate asked for: the rows stored at that rate rounded to 2 decimals; a row stored at
        // 3.004 is of no rate asked.
        sql(QStringLiteral("UPDATE trab_nomina SET porc_islr = 3 WHERE monto = 300"));
        sql(QStringLiteral("UPDATE trab_nomina SET porc_islr = 3.004 WHERE monto = 200"));
        const std::pair<double, double> tasas[] = {{3, 300}, {3.001, 300}, {3.004, 300}, {2, 0}};
        for (const auto& [tasa, total] : tasas)
            QCOMPARE_MONTO(total_nomina_islr_trabajador(1, 5, 2024, {}, {}, tasa), total);
    }

    void rutas_y_notas() {
        QCOMPARE_MONTO(calcular_monto_ruta(-1, 500, 50, 20, 10), 120);
        QCOMPARE_MONTO(calcular_monto_ruta(0, 500, 50, 20, 10), 48);
        QCOMPARE_MONTO(calcular_monto_ruta(1, 500, 50, 20, 10), 48);  // only -1 is a variable rate
        vaciar({QStringLiteral("renruta"), QStringLiteral("enctarifa"), QStringLiteral("ncomp")});
        insertar(QStringLiteral("enctarifa"), {{"tar_des", 1}, {"tar_tra", 2}, {"tar_var", -1}});
        QCOMPARE(es_tarifa_variable(1, 2), short(-1));
        QCOMPARE(es_tarifa_variable(1, 3), short(0));
        traspaso().destino_id = 8;
        guardar_deduccion_ruta(0, 1, QStringLiteral("Peaje"), 30, -1);
        guardar_deduccion_ruta(0, 2, QString(), 12.5, 0);
        QCOMPARE_MONTO(total_deducciones_ruta(8, -1), 30);
        QCOMPARE_MONTO(total_deducciones_ruta(8, 0), 12.5);
        const int id = static_cast<int>(numero(QStringLiteral("SELECT ren_id FROM renruta WHERE ren_tar = -1")));
        traspaso().destino_id = 9;
        guardar_deduccion_ruta(id, 3, QStringLiteral("Peaje doble"), 60, 0);  // trip and kind unchanged
        QCOMPARE_MONTO(total_deducciones_ruta(8, -1), 60);
        QCOMPARE_MONTO(total_deducciones_ruta(9, 0), 0);

        insertar(QStringLiteral("ncomp"), {{"nco_id", 4}, {"nco_usu", "ANA"}, {"nco_ver", 0}});
        insertar(QStringLiteral("ncomp"), {{"nco_id", 4}, {"nco_usu", "LUIS"}, {"nco_ver", 0}});
        traspaso().nota_id = 4;
        QVERIFY(nota_compartida_con_usuario(QStringLiteral("ANA")));
        QVERIFY(nota_compartida_con_usuario(QStringLiteral("LUIS")));
        QVERIFY(!nota_compartida_con_usuario(QStringLiteral("PEDRO")));
    }
};

MORVEL_TEST_DB(PruebaPreciosTerceros)
#include "prueba_precios_terceros.moc"
