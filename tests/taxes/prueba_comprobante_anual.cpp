// The yearly withholding statement: a supplier's and a worker's monthly figures, who is listed,
// and the sheet of one and of two statements (agent blocks by the company's RIF, month table,
// page breaks), through the window.

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "taxes/comprobante_anual.h"
#include "taxes/frm_islr_prov.h"
#include "tests/config/empresa_config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include <cstring>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void compra(Conexion& c, const char* prov, const char* numero, double base, double porc, double stndo, const QDate& fecha,
            double base2 = 0, double porc2 = 0, const QDate& fecha2 = QDate(1900, 1, 1)) {
    c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, total_islr, porc_ret_islr, ret_stndo, fecha_islr, fecha_declaracion, "
               "total_islr2, porc_ret_islr2, ret_stndo2, fecha_islr2) VALUES ('FC', ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)",
               {QString::fromLatin1(numero), QString::fromLatin1(prov), base, porc, stndo, fecha, fecha, base2, porc2, fecha2});
}

}  // namespace

class PruebaComprobanteAnual : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void anuales_de_varios_proveedores_como_mes_a_mes() {
        // The year read at once for several suppliers, rates changing from one supplier to the
        // next and back, gives each supplier's months as reading them one by one does.
        EmpresaConfig e;
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('PC', 'Gamma', 'J', '1'), ('PD', 'Delta', 'J', '2'), "
                   "('PE', 'Épsilon', 'V', '3')");
        compra(c, "PC", "1", 1000, 3, 0, QDate(2025, 3, 10), 400, 5, QDate(2025, 3, 12));
        compra(c, "PC", "2", 200, 5, 0, QDate(2025, 3, 11));
        compra(c, "PD", "3", 300, 5, 0, QDate(2025, 3, 2));
        compra(c, "PD", "4", 100, 3, 0, QDate(2025, 3, 3), 50, 3, QDate(2025, 3, 4));
        compra(c, "PE", "5", 700, 3, 1, QDate(2025, 3, 5));
        compra(c, "PE", "6", 90, 1.5, 0, QDate(2025, 7, 5));
        // figures with cents that no binary number holds exactly, read as the server's text on
        // MariaDB by the yearly read: to the last bit as the month's own read
        compra(c, "PE", "7", 1234.57, 2.75, 0.35, QDate(2025, 8, 1), 0.1, 1.15, QDate(2025, 8, 2));
        compra(c, "PE", "8", 99999999.99, 0.01, 0.07, QDate(2025, 8, 30));
        const QString m = "###,###.00";
        const auto anuales = retenciones_anuales_proveedores(c, 2025, m);
        QCOMPARE(int(anuales.size()), 3);
        for (const char* p : {"PC", "PD", "PE"})
            for (int mes = 1; mes <= 12; ++mes) {
                const CifrasMesArc uno = calcular_retencion_mes_proveedor(c, p, mes, 2025, m), todos = anuales.at(p)[size_t(mes - 1)];
                QVERIFY(std::memcmp(&todos.remuneracion, &uno.remuneracion, sizeof(double)) == 0);
                QVERIFY(std::memcmp(&todos.impuesto, &uno.impuesto, sizeof(double)) == 0);
                QCOMPARE(todos.porcentajes, uno.porcentajes);
            }
        QVERIFY(anuales.at("PE")[7].remuneracion == (1234.57 + 99999999.99) + 0.1);
        QCOMPARE(anuales.at("PC")[2].porcentajes, QStringLiteral("3,00 , 5,00"));
        QCOMPARE(anuales.at("PD")[2].porcentajes, QStringLiteral("5,00 , 3,00"));
        QCOMPARE(anuales.at("PE")[2].porcentajes, QStringLiteral("3,00"));
        QCOMPARE(anuales.at("PE")[2].impuesto, 20.0);
        QCOMPARE(anuales.at("PE")[6].porcentajes, QStringLiteral("1,50"));
    }

    void documentos_con_el_codigo_en_otras_letras() {
        // Purchases whose supplier code was typed in other letters than the supplier's own are the
        // supplier's, as its month's read and its listing match them: the year read at once gives
        // them to the supplier, in the month's order (its rates listed as met), and its statement
        // shows them.
        EmpresaConfig e;
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('PF', 'Fe', 'J', '7'), ('pg', 'Ge', 'J', '8')");
        compra(c, "pf", "1", 1000, 3, 0, QDate(2025, 3, 10), 40, 5, QDate(2025, 3, 12));
        compra(c, "PF", "2", 200, 5, 0, QDate(2025, 3, 11));
        compra(c, "Pf", "3", 300, 2, 1, QDate(2025, 3, 13));
        compra(c, "pF", "4", 0.1, 1.15, 0, QDate(2025, 9, 1));
        compra(c, "PG", "5", 50, 2, 0, QDate(2025, 3, 1));
        const QString m = "###,###.00";
        const auto anuales = retenciones_anuales_proveedores(c, 2025, m);
        QCOMPARE(int(anuales.size()), 2);
        const struct {
            const char* prov;
            int mes;
            double remuneracion, impuesto;
            const char* porcentajes;
        } casos[] = {{"PF", 3, 1540, 30 + 10 + 2 + 5, "3,00 , 5,00 , 2,00"},
                     {"PF", 9, 0.1, 0.1 * 1.15 / 100, "1,15"},
                     {"PF", 4, 0, 0, "0,00"},
                     {"pg", 3, 50, 1, "2,00"}};
        for (const auto& k : casos) {
            const CifrasMesArc uno = calcular_retencion_mes_proveedor(c, k.prov, k.mes, 2025, m);
            const CifrasMesArc todos = anuales.at(k.prov)[size_t(k.mes - 1)];
            QVERIFY(std::memcmp(&todos.remuneracion, &uno.remuneracion, sizeof(double)) == 0);
            QVERIFY(std::memcmp(&todos.impuesto, &uno.impuesto, sizeof(double)) == 0);
            QCOMPARE(todos.porcentajes, uno.porcentajes);
            QCOMPARE(todos.remuneracion, k.remuneracion);
            QCOMPARE(todos.impuesto, k.impuesto);
            QCOMPARE(todos.porcentajes, QString::fromLatin1(k.porcentajes));
        }
        // the window: the statements of both suppliers, with the purchases under their codes in
        // other letters
        FrmIslrProv f;
        f.cmbBuscar->setCurrentIndex(1);
        f.txtAno->setText("2025");
        f.chkTodos->setChecked(false);
        f.VerReporte();
        QCOMPARE(f.hoja().filas(), 106);
        QCOMPARE(f.hoja().numero(2, 39), 1540.0);
        QCOMPARE(f.hoja().texto(4, 39), QStringLiteral("3,00 , 5,00 , 2,00"));
        QCOMPARE(f.hoja().numero(7, 48), 1540.1);
        QCOMPARE(f.hoja().numero(9, 53 + 48), 1.0);
    }

    void cifras_de_un_proveedor_y_de_un_trabajador() {
        EmpresaConfig e;
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('PA', 'Alfa', 'J', '301'), ('PB', 'Beta', 'V', '99')");
        compra(c, "PA", "1", 1000, 3, 10, QDate(2025, 3, 10));
        compra(c, "PA", "2", 200, 5, 0, QDate(2025, 4, 1), 100, 15, QDate(2025, 4, 20));
        compra(c, "PA", "3", 300, 5, 0, QDate(2025, 4, 2));
        compra(c, "PA", "4", 100, 2, 0, QDate(2025, 5, 2), 50, 2, QDate(2025, 5, 3));
        const QString m = "###,###.00";
        const struct {
            int mes;
            double remuneracion, impuesto;
            const char* porcentajes;
        } casos[] = {{2, 0, 0, "0,00"}, {3, 1000, 20, "3,00"}, {4, 600, 40, "5,00 , 15,00"}, {5, 150, 3, "2,00"}};
        const auto anuales = retenciones_anuales_proveedores(c, 2025, m);
        for (const auto& k : casos) {
            // month by month and the whole year at once give the same figures
            for (const CifrasMesArc& r : {calcular_retencion_mes_proveedor(c, "PA", k.mes, 2025, m), anuales.at("PA")[size_t(k.mes - 1)]}) {
                QCOMPARE(r.remuneracion, k.remuneracion);
                QCOMPARE(r.impuesto, k.impuesto);
                QCOMPARE(r.porcentajes, QString::fromUtf8(k.porcentajes));
            }
        }

        // a worker: integral-salary concepts (or those of the ISLR base) and the ISLR withheld
        c.ejecutar("INSERT INTO trabajador (id_trabajador, nombre, apellido, rif, venezolano, cedula, vendedor, instalador, cobrador, "
                   "zurdo, foto) VALUES (51, 'Eva', 'Sol', 'V123', 'V', '123', 0, 0, 0, 0, '')");
        c.ejecutar("INSERT INTO trab_tipo_nomina (id_tipo_nomina, descripcion, prestamo, vacacion, tickets) VALUES (7, 'Mensual', 0, 0, 0)");
        auto concepto = [&](const char* id, int integral, int base, int islr) {
            c.ejecutar("INSERT INTO trab_conceptos (Id_tipo_nomina, id_concepto, tipo_movimiento, valor_manual, sueldo_integral, recibo, "
                       "prestamo, prestaciones, vacaciones, aportes, anticipo, islr, base_islr) VALUES (7, ?, 'Total', 0, ?, 0, 0, 0, 0, "
                       "0, 0, ?, ?)",
                       {QString::fromLatin1(id), integral, islr, base});
            return static_cast<int>(c.ultimo_id());
        };
        const int sueldo = concepto("SUELDO", -1, 0, 0), bono = concepto("BONO", 0, -1, 0), islr = concepto("ISLR", 0, 0, -1);
        for (const auto& [k, monto, porc] : {std::tuple{sueldo, 1000.0, 2.0}, std::tuple{bono, 300.0, 2.0}, std::tuple{islr, -26.0, 2.0}})
            c.ejecutar("INSERT INTO trab_nomina (id_trabajador, id_concepto, monto, periodo, anio, fecha_inicio, porc_islr) "
                       "VALUES (51, ?, ?, 3, 2025, ?, ?)",
                       {k, monto, QDate(2025, 3, 1), porc});
        const CifrasMesArc integral = calcular_retencion_mes_trabajador(c, 51, 3, 2025, true, m);
        QCOMPARE(integral.remuneracion, 1000.0);
        QCOMPARE(integral.impuesto, 26.0);
        QCOMPARE(integral.porcentajes, QStringLiteral("2,00"));
        QCOMPARE(calcular_retencion_mes_trabajador(c, 51, 3, 2025, false, m).remuneracion, 300.0);
        QVERIFY(calcular_retencion_mes_trabajador(c, 51, 4, 2025, true, m).porcentajes.isEmpty());

        // who is listed
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_declaracion, fecha_islr2) VALUES ('FC', '9', 'PB', ?, ?)",
                   {QDate(2025, 6, 1), QDate(1900, 1, 1)});
        QCOMPARE(proveedores_arc(c, 2025, true, {}).size(), std::size_t(2));
        QCOMPARE(proveedores_arc(c, 2025, false, {}).size(), std::size_t(1));
        QCOMPARE(proveedores_arc(c, 2025, true, "PB").size(), std::size_t(1));
        QCOMPARE(proveedores_arc(c, 2024, true, {}).size(), std::size_t(0));
        QCOMPARE(trabajadores_arc(c, 2019, true, {}, 0).size(), std::size_t(1));  // any year
        QCOMPARE(trabajadores_arc(c, 2025, false, {}, 0).size(), std::size_t(1));
        QCOMPARE(trabajadores_arc(c, 2024, false, {}, 0).size(), std::size_t(0));
        // a classification: asked of workers without the column, the selection fails; with it,
        // only the workers of that classification
        bool fallo = false;
        try {
            trabajadores_arc(c, 2025, true, {}, 0, 3);
        } catch (const ErrorBD&) {
            fallo = true;
        }
        QVERIFY(fallo);
        c.ejecutar("ALTER TABLE trabajador ADD cla_id INT");
        c.ejecutar("UPDATE trabajador SET cla_id = 3 WHERE id_trabajador = 51");
        QCOMPARE(trabajadores_arc(c, 2025, true, {}, 0, 3).size(), std::size_t(1));
        QCOMPARE(trabajadores_arc(c, 2025, true, {}, 0, 4).size(), std::size_t(0));

        // the concepts' flags are on at the dialect's true value only: stored as 1, they count not
        for (const char* f : {"sueldo_integral", "base_islr", "islr"})
            c.ejecutar(QStringLiteral("UPDATE trab_conceptos SET %1 = 1 WHERE %1 = -1").arg(QLatin1String(f)));
        QCOMPARE(calcular_retencion_mes_trabajador(c, 51, 3, 2025, true, m).remuneracion, 0.0);
        QCOMPARE(calcular_retencion_mes_trabajador(c, 51, 3, 2025, false, m).remuneracion, 0.0);
        QCOMPARE(trabajadores_arc(c, 2025, false, {}, 0).size(), std::size_t(0));
    }

    void hoja_de_dos_comprobantes() {
        Hoja h;
        AgenteArc juridico{"J-30111222-3", "Empresa CA", "Av. Principal", "0212-5551234", "Caracas", "1010", "Distrito Capital"};
        BeneficiarioArc proveedor{"Alfa sa", "J", "301", {}, "PA", 0};
        auto meses = [](int mes) { return mes == 3 ? CifrasMesArc{1000, 20, "3,00"} : CifrasMesArc{0, 0, "0,00"}; };
        agregar_encabezado_beneficiario(h, proveedor, "2025");
        QCOMPARE(h.filas(), 8);
        agregar_datos_agente(h, juridico);
        QCOMPARE(h.filas(), 21);
        agregar_direccion_agente(h, juridico);
        QCOMPARE(h.filas(), 34);
        agregar_tabla_mensual(h, meses);
        QCOMPARE(h.filas(), 53);
        // heading, beneficiary
        QCOMPARE(h.texto(15, 3), QStringLiteral("2025"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("ALFA SA"));
        QCOMPARE(h.texto(9, 7), QStringLiteral("J 301"));
        QVERIFY(h.texto(13, 7).isEmpty() && h.texto(13, 8).isEmpty());
        // a legal person: type 2 and part A filled, type 1 and part B empty
        QVERIFY(h.texto(2, 11).isEmpty());
        QCOMPARE(h.texto(2, 14), QStringLiteral("Empresa CA"));
        QCOMPARE(h.texto(9, 14), QStringLiteral("J-30111222-3"));
        QCOMPARE(h.texto(2, 24), QStringLiteral("Av. Principal"));
        QCOMPARE(h.texto(2, 27), QStringLiteral("Caracas"));
        QCOMPARE(h.texto(9, 27), QStringLiteral("0212-5551234"));
        QVERIFY(h.texto(2, 30).isEmpty());
        QVERIFY(h.texto(2, 33).isEmpty());
        // the month table: March and the accumulations to December
        QCOMPARE(h.texto(2, 36), QStringLiteral("REM/ABONAD"));
        QCOMPARE(h.texto(1, 39), QStringLiteral("MARZO"));
        QCOMPARE(h.numero(2, 39), 1000.0);
        QCOMPARE(h.texto(4, 39), QStringLiteral("3,00"));
        QCOMPARE(h.numero(5, 39), 20.0);
        QCOMPARE(h.numero(7, 38), 0.0);
        QCOMPARE(h.numero(7, 48), 1000.0);
        QCOMPARE(h.numero(9, 48), 20.0);
        QCOMPARE(h.texto(4, 50), QString(33, QLatin1Char('_')));
        QCOMPARE(h.texto(10, 52), QStringLiteral("FIRMA DEL CONTRIBUYENTE"));

        // a natural-person agent, a worker with a RIF: the second statement after the page break
        AgenteArc natural = juridico;
        natural.rif = "V-12345678";
        BeneficiarioArc trabajador{"eva sol", "V", "123", "V123", {}, 51};
        agregar_encabezado_beneficiario(h, trabajador, "2025");
        agregar_datos_agente(h, natural);
        agregar_direccion_agente(h, natural);
        agregar_tabla_mensual(h, meses);
        QCOMPARE(h.filas(), 106);
        QCOMPARE(h.saltos_pagina(), (std::vector<int>{53, 106}));
        const int b = 53;
        QCOMPARE(h.texto(1, b + 7), QStringLiteral("EVA SOL"));
        QCOMPARE(h.texto(9, b + 7), QStringLiteral("V123"));
        QCOMPARE(h.texto(13, b + 7), QStringLiteral("X"));
        QCOMPARE(h.texto(14, b + 7), QStringLiteral("123"));
        QCOMPARE(h.texto(2, b + 11), QStringLiteral("Empresa CA"));
        QCOMPARE(h.texto(13, b + 11), QStringLiteral("X"));
        QVERIFY(h.texto(2, b + 14).isEmpty());
        QVERIFY(h.texto(2, b + 24).isEmpty());
        QCOMPARE(h.texto(2, b + 30), QStringLiteral("Av. Principal"));
        QCOMPARE(h.texto(2, b + 33), QStringLiteral("Caracas"));
        QCOMPARE(h.numero(7, b + 48), 1000.0);  // the accumulations start again
    }

    void comprobantes_seguidos_como_bloque_a_bloque() {
        // Several statements written by ComprobantesArc (the styles of the first one given to the
        // next ones) and block by block make the same sheet: values, shown texts, styles, spans,
        // heights and page breaks, from a sheet that already holds a row; beneficiaries with
        // empty, accented and mixed-case texts, a worker with a RIF, figures with cents.
        const AgenteArc agente{"J-30111222-3", "Compañía Ñandú, C.A.", "Av. Bolívar | 12:34", "0212-5551234", "Mérida", "", "Zulia"};
        const std::vector<BeneficiarioArc> beneficiarios{
            {"Alfa sa", "J", "301", {}, "PA", 0},
            {"josé peña", "V", "12.345.678", "V123456789", {}, 51},
            {"", "", "", {}, "pñ", 0},
            {"ÉPSILON - 1:2", "E", "81", {}, "P:3", 0},
        };
        const auto meses = [](size_t i) {
            return [i](int mes) {
                return mes % 3 == int(i % 3) ? CifrasMesArc{1234.57 * mes, 0.1 * mes + double(i), "3,00 , 5,00"}
                                             : CifrasMesArc{0, 0, "0,00"};
            };
        };
        Hoja uno, otro;
        for (Hoja* h : {&uno, &otro}) h->escribir_texto(1, 1, "Comprobantes");
        for (size_t i = 0; i < beneficiarios.size(); ++i) {
            agregar_encabezado_beneficiario(uno, beneficiarios[i], "2025");
            agregar_datos_agente(uno, agente);
            agregar_direccion_agente(uno, agente);
            agregar_tabla_mensual(uno, meses(i));
        }
        ComprobantesArc comprobantes(otro, agente, "2025");
        for (size_t i = 0; i < beneficiarios.size(); ++i) comprobantes.agregar(beneficiarios[i], meses(i));
        QCOMPARE(otro.filas(), 1 + 4 * 53);
        QCOMPARE(otro.columnas(), uno.columnas());
        QCOMPARE(otro.filas(), uno.filas());
        for (int f = 1; f <= uno.filas(); ++f) {
            QCOMPARE(otro.alto_fila(f), uno.alto_fila(f));
            for (int c = 1; c <= uno.columnas(); ++c) {
                QCOMPARE(otro.tipo(c, f), uno.tipo(c, f));
                QCOMPARE(otro.dato(c, f), uno.dato(c, f));
                QCOMPARE(otro.texto(c, f), uno.texto(c, f));
                QVERIFY2(otro.estilo(c, f) == uno.estilo(c, f), qPrintable(QStringLiteral("celda %1, %2").arg(c).arg(f)));
            }
        }
        QVERIFY(otro.uniones() == uno.uniones());
        QCOMPARE(otro.saltos_pagina(), uno.saltos_pagina());
        QCOMPARE(otro.texto(1, 1 + 53 + 7), QStringLiteral("JOSÉ PEÑA"));
        QCOMPARE(otro.texto(9, 1 + 53 + 7), QStringLiteral("V123456789"));
        QVERIFY(otro.estilo(2, 1 + 3 * 53 + 36).abajo.estilo == EstiloBorde::Fino);
    }

    void ventana() {
        EmpresaConfig e;
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('PA', 'Alfa', 'J', '301')");
        compra(c, "PA", "1", 1000, 3, 10, QDate(2025, 3, 10));
        FrmIslrProv f;
        QVERIFY(f.cmbSucursal->isEnabled());
        guion().esperar_mensaje("Debe seleccionar una opción en buscar");
        f.VerReporte();
        f.cmbBuscar->setCurrentIndex(1);
        f.txtAno->setText("20x5");
        guion().esperar_mensaje("verifique el año seleccionado");
        f.VerReporte();
        f.txtAno->setText("2025");
        f.txtCiudad->setText("Valencia");
        // a legal-person agent: part A of the address shows the city and the first phone number,
        // not the heading's contact line
        AjustesEmpresa& emp = empresa();
        const AjustesEmpresa antes = emp;
        emp.empresa_rif = QStringLiteral("J-30111222-3");
        emp.empresa_telefono = QStringLiteral("0241-8001122");
        emp.empresa_telefonos = QStringLiteral("Teléfonos 0241-8001122 / 0241-8003344 Fax  email");
        f.VerReporte();
        emp = antes;
        QCOMPARE(f.hoja().filas(), 53);
        QCOMPARE(f.hoja().numero(9, 48), 20.0);
        QCOMPARE(f.hoja().texto(2, 27), QStringLiteral("Valencia"));
        QCOMPARE(f.hoja().texto(9, 27), QStringLiteral("0241-8001122"));
        QCOMPARE(leer_ajuste("Corvina", "ARC", "Ciudad").toString(), QStringLiteral("Valencia"));
        // the code box names the supplier
        f.txtcodprov->setText("PA");
        f.describir_beneficiario();
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Alfa "));
        f.txtcodprov->setText("PZ");
        f.VerReporte();
        QCOMPARE(f.hoja().filas(), 0);
        // a supplier declared in the year without a withholding: its statement with empty months
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('PB', 'Beta', 'J', '302')");
        compra(c, "PB", "2", 500, 0, 0, QDate(2025, 4, 10));
        f.chkTodos->setChecked(true);
        f.txtcodprov->setText("PB");
        f.VerReporte();
        QCOMPARE(f.hoja().filas(), 53);
        QCOMPARE(f.hoja().texto(4, 48), QStringLiteral("0,00"));
        QCOMPARE(f.hoja().numero(9, 48), 0.0);
    }
};

MORVEL_TEST_DB(PruebaComprobanteAnual)
#include "prueba_comprobante_anual.moc"
