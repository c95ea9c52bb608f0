// The catalogue search: the rows each search kind lists and returns, and the window's protocol.
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "masters/busqueda_catalogo.h"
#include "masters/frm_bus_asi.h"
#include "tests/masters/empresa_busqueda.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void poblar(Conexion& c)
{
    const QStringList sql = {
        "INSERT INTO plan_cuentas (codigo, descripcion, movimiento) VALUES ('1.1.01', 'CAJA CHICA', -1), "
        "('1.1', 'ACTIVO CIRCULANTE', 0), ('42', 'BANCO CAJA', -1)",
        "INSERT INTO articulos (codigo, descripcion, caracteristica, referencias, codigo_barra, venta, inactivo, "
        "descuento, foto, id) VALUES ('A1', 'TORNILLO', 'ACERO', 'R-77', '7591', -1, 0, 0, '', 1), "
        "('A2', 'TUERCA', '', '', '', -1, -1, 0, '', 2), ('B3', 'ARANDELA', '', '', '123', -1, 0, 0, '', 3)",
        "INSERT INTO clientes (tipo, codigo, codcli, nombre, razonsocial, inactivo, paciente) VALUES "
        "('V', '123', 'C9', 'ANA', 'ANA PEREZ', 0, 0), ('J', '456', 'C1', 'BETA', 'BETA CA', -1, -1), "
        "('E', '789', 'C5', 'ANALIA', 'ANALIA RUIZ', 0, -1)",
        "INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '999', 'ACME'), "
        "('P2', 'V', '111', 'ZETA')",
        "INSERT INTO trabajador (id_trabajador, nombre, apellido, cond_laboral) VALUES (1, 'JUAN', 'PEREZ', "
        "'Activo'), (2, 'PEDRO', 'LOPEZ', 'Liquidado'), (12, 'ANA', 'ROJAS', 'Activo'), (13, 'ROSA', 'DIAZ', NULL)",
        "INSERT INTO rel_gto (id_rel, descrip_rel) VALUES (12, 'GASTOS 12a'), (3, 'VIATICOS 12a'), (4, 'OTROS')",
        "INSERT INTO deduccion (ded_id, ded_des) VALUES (5, 'PEAJE'), (6, 'COMIDA')",
        "INSERT INTO destino (des_id, des_des) VALUES (1, 'CARACAS')",
        "INSERT INTO transporte (tra_id, tra_des) VALUES (1, 'CAMION')",
        "INSERT INTO vehiculo (veh_id) VALUES (1)",
        "INSERT INTO encruta (rut_id, rut_fec, rut_emp, rut_des, rut_tra, rut_veh) VALUES (7, '2024-12-30', 1, 1, 1, 1)",
        "INSERT INTO enccontrato (tipo_doc, numero, tipo, codcli) VALUES ('CT', '0001', 'V', '123')",
        "INSERT INTO obras (obr_id, obr_des, obr_obs) VALUES (1, 'EDIFICIO NORTE', ''), (2, 'CASA SUR', '')",
        "INSERT INTO maquinaria (maq_id, maq_cod, maq_des, maq_car) VALUES (3, 'TR-1', 'TORNO', 'CNC')",
    };
    for (const QString& s : sql)
        c.ejecutar(s);
}

// The rows of a kind as "codigo|tipo|descripcion" (kind 34 is not listed here).
QStringList filas(int tipo, const QString& texto, bool todos = false)
{
    ParametrosBusqueda p;
    p.tipo = tipo;
    p.texto = texto;
    p.incluir_todos = todos;
    const auto q = consulta_busqueda(p);
    if (!q)
        return {QStringLiteral("(sin consulta)")};
    QStringList r;
    Recordset rs;
    rs.abrir(q->sql, q->valores);
    for (; !rs.eof(); rs.siguiente())
        r << rs.texto(QStringLiteral("codigo")) + u'|' + rs.texto(QStringLiteral("tipo")) + u'|' +
                 rs.texto(QStringLiteral("descripcion"));
    return r;
}

}  // namespace

class PruebaBusquedaCatalogo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        usar_empresa_iniciada();
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        poblar(empresa_->conexion());
    }
    void cleanupTestCase() { empresa_.reset(); }

    void tipos_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("todos");
        QTest::addColumn<QStringList>("esperado");
        // movement accounts in code order, the whole catalogue for an empty text
        QTest::newRow("0 vacío") << 0 << "" << false
                                 << QStringList{"1.1.01|xx|CAJA CHICA", "42|xx|BANCO CAJA"};
        QTest::newRow("31 resumen") << 31 << "" << false << QStringList{"1.1|xx|ACTIVO CIRCULANTE"};
        QTest::newRow("1 código barra") << 1 << "7591" << false << QStringList{"A1|xx|TORNILLO"};
        QTest::newRow("1 característica") << 1 << "acer" << false << QStringList{"A1|xx|TORNILLO"};
        QTest::newRow("1 inactivos fuera") << 1 << "T" << false << QStringList{"A1|xx|TORNILLO"};
        QTest::newRow("1 incluir inactivos") << 1 << "T" << true << QStringList{"A1|xx|TORNILLO", "A2|xx|TUERCA"};
        QTest::newRow("1 sin texto") << 1 << "" << false << QStringList{"(sin consulta)"};
        QTest::newRow("2 activos") << 2 << "ANA" << false << QStringList{"123|V|C9 ANA PEREZ", "789|E|C5 ANALIA RUIZ"};
        QTest::newRow("2 en blanco") << 2 << "  " << false << QStringList{"(sin consulta)"};
        QTest::newRow("24 pacientes") << 24 << "A" << false
                                      << QStringList{"456|J|C1 BETA CA", "789|E|C5 ANALIA RUIZ"};
        QTest::newRow("28 código de cliente") << 28 << "C" << false
                                              << QStringList{"C1|J|C1 BETA CA", "C5|E|C5 ANALIA RUIZ",
                                                             "C9|V|C9 ANA PEREZ"};
        QTest::newRow("3 código proveedor") << 3 << "ACME" << false << QStringList{"P1|J|ACME"};
        QTest::newRow("9 RIF proveedor") << 9 << "ACME" << false << QStringList{"999|J|ACME"};
        QTest::newRow("4 número") << 4 << "12" << false << QStringList{"12|xx|GASTOS 12a"};
        QTest::newRow("4 texto") << 4 << "12a" << false << QStringList{"12|xx|GASTOS 12a", "3|xx|VIATICOS 12a"};
        QTest::newRow("10 liquidado por número") << 10 << "2" << false << QStringList{};
        QTest::newRow("10 incluir liquidados") << 10 << "2" << true << QStringList{"2|xx|PEDRO LOPEZ"};
        QTest::newRow("10 texto") << 10 << "PE" << false << QStringList{"1|xx|JUAN PEREZ"};
        QTest::newRow("10 sin condición laboral") << 10 << "ROSA" << false << QStringList{"13|xx|ROSA DIAZ"};
        QTest::newRow("17 deducciones") << 17 << "" << false << QStringList{"5|5|PEAJE", "6|6|COMIDA"};
        QTest::newRow("18 ruta") << 18 << "CAM" << false << QStringList{"7|7|30/12/2024 / JUAN PEREZ / CARACAS / CAMION"};
        // a quoted " / " is a part of its own: a blank stands on each side of it
        QTest::newRow("33 maquinas") << 33 << "torn" << false << QStringList{"3|TR-1|TR-1  /  TORNO  /  CNC"};
        QTest::newRow("8 contrato") << 8 << "ANA" << false << QStringList{"0001|CT|V 123 - ANA PEREZ"};
        QTest::newRow("26 no número") << 26 << "12a" << false << QStringList{"(sin consulta)"};
        QTest::newRow("30 obras") << 30 << "R" << false << QStringList{"2||CASA SUR", "1||EDIFICIO NORTE"};
        QTest::newRow("fuera de rango") << 35 << "A" << false << QStringList{"(sin consulta)"};
    }

    void tipos()
    {
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        QFETCH(bool, todos);
        QFETCH(QStringList, esperado);
        QStringList obtenido = filas(tipo, texto, todos);
        if (tipo == 4) {  // a kind with no order of its own
            obtenido.sort();
            esperado.sort();
        }
        QCOMPARE(obtenido, esperado);
    }

    void texto_de_la_lista()
    {
        QCOMPARE(texto_item_busqueda("42", "BANCO", true), QStringLiteral("0000000042  -  BANCO"));
        QCOMPARE(texto_item_busqueda("1.1.01", "CAJA", true), QStringLiteral("1.1.01  -  CAJA"));
        QCOMPARE(texto_item_busqueda("42", "BANCO", false), QStringLiteral("BANCO"));
    }

    // The window: it searches with the opener's text, returns code and second value only on
    // acceptance, and keeps "Incluir Inactivos" in the settings.
    void ventana()
    {
        guardar_ajuste("Melquin", "RegPNO", "vt", "0");
        traspaso().busqueda_valor2 = "previo";
        guion().responder_modal([](QDialog& d) {
            auto& f = static_cast<FrmBusAsi&>(d);
            [&] {
                QCOMPARE(f.txtBuscar->text(), QStringLiteral("ANA"));
                QCOMPARE(f.Lista->topLevelItemCount(), 2);
                QCOMPARE(f.Lista->topLevelItem(0)->text(0), QStringLiteral("0000000123  -  C9 ANA PEREZ"));
                QCOMPARE(f.cmdBuscar->text(), QStringLiteral("Clientes"));
            }();
            f.Lista->setCurrentItem(f.Lista->topLevelItem(1));
            f.cmdAceptar->click();
            return f.result();
        });
        QCOMPARE(buscar_en_catalogo(2, "ANA"), QStringLiteral("789"));
        QCOMPARE(traspaso().busqueda_valor2, QStringLiteral("E"));
        guion().verificar();

        traspaso().busqueda_valor2 = "previo";
        guion().responder_modal([](QDialog& d) {
            auto& f = static_cast<FrmBusAsi&>(d);
            [&] {
                QVERIFY(!f.cmdBuscar->isVisibleTo(&f));
                QCOMPARE(f.chkTodos->text(), QStringLiteral("Incluir Inactivos"));
                QCOMPARE(f.Lista->topLevelItemCount(), 1);
            }();
            f.chkTodos->click();  // saved, the list is not refreshed
            [&] { QCOMPARE(f.Lista->topLevelItemCount(), 1); }();
            f.chkVer->click();  // searches again, now with the inactive ones
            [&] { QCOMPARE(f.Lista->topLevelItemCount(), 2); }();
            f.cmdSalir->click();
            return f.result();
        });
        QCOMPARE(buscar_en_catalogo(1, "T"), QString());
        QCOMPARE(traspaso().busqueda_valor2, QStringLiteral("previo"));
        QCOMPARE(leer_ajuste("Melquin", "RegPNO", "vt").toString(), QStringLiteral("1"));
        guion().verificar();
        guardar_ajuste("Melquin", "RegPNO", "vt", "0");
    }

    // A double-click anywhere on the list accepts its selected item with the audit row; on an
    // empty list it says that no item is selected, and the window stays open returning nothing.
    void doble_clic()
    {
        const auto doble_clic = [](FrmBusAsi& f) {
            QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(f.Lista->viewport(), &e);
        };
        const auto auditorias = [] {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                     {QStringLiteral("Seleccionó en  Buscar 0000000789  -  C5 ANALIA RUIZ")});
            return rs.campo(0).toInt();
        };
        const int antes = auditorias();
        guion().responder_modal([&](QDialog& d) {
            auto& f = static_cast<FrmBusAsi&>(d);
            f.Lista->setCurrentItem(f.Lista->topLevelItem(1));
            doble_clic(f);
            return f.result();
        });
        QCOMPARE(buscar_en_catalogo(2, "ANA"), QStringLiteral("789"));
        guion().verificar();
        QCOMPARE(auditorias(), antes + 1);

        int resultado = -1;
        guion().responder_modal([&](QDialog& d) {
            auto& f = static_cast<FrmBusAsi&>(d);
            [&] { QCOMPARE(f.Lista->topLevelItemCount(), 0); }();
            guion().esperar_mensaje(QStringLiteral("No hay ningún elemento seleccionado"));
            doble_clic(f);
            resultado = f.result();
            return f.result();
        });
        QCOMPARE(buscar_en_catalogo(2, "ZZZZ"), QString());
        guion().verificar();
        QCOMPARE(resultado, int(QDialog::Rejected));
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
};

MORVEL_TEST_DB(PruebaBusquedaCatalogo)

#include "prueba_busqueda_catalogo.moc"
