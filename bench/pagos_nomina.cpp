// Batch payroll payment: "Ver" (the review list and its total) and "Procesar" (the payment with
// the marking of the paid lines) of a run of 1,000 workers by 25 concepts, per worker and
// concept and per account.
//   bench_pagos_nomina [workers]   (default 1000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/ajustes_empresa.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "payroll/pagos_nomina.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDateTime>
#include <QStringList>

#include <algorithm>

using namespace morvel;

namespace {

constexpr int kConceptos = 25;

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

// Inserts the rows in statements of up to 500 rows.
void insertar_lotes(Conexion& c, const QString& cabeza, const QStringList& filas)
{
    for (qsizetype i = 0; i < filas.size(); i += 500)
        c.ejecutar(cabeza + filas.mid(i, 500).join(QLatin1Char(',')));
}

void cargar(Conexion& c, int trabajadores)
{
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES ('B1', 'Banco', 0, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO trab_tipo_nomina (id_tipo_nomina, descripcion, prestamo, vacacion, prestacion) "
                              "VALUES (7, 'Quincenal', 0, 0, 0)"));
    QStringList conceptos;
    for (int k = 1; k <= kConceptos; ++k)
        conceptos << QStringLiteral("(7, 'C%1', 'Concepto %1', '%2', 'Total', 0, 0, 0, %1, 0, 0, 0, %3, 0, '2.1.%4', 0, 0)")
                         .arg(k)
                         .arg(k % 5 == 0 ? QStringLiteral("Deducción") : QStringLiteral("Asignación"))
                         .arg(1000 + k)
                         .arg(k % 10, 2, 10, QLatin1Char('0'));
    insertar_lotes(c, QStringLiteral("INSERT INTO trab_conceptos (Id_tipo_nomina, id_concepto, descripcion, tipo_concepto, "
                                     "tipo_movimiento, valor_manual, sueldo_integral, recibo, prioridad, prestamo, prestaciones, "
                                     "vacaciones, id_concepto_nomina, aportes, cc_pasivo, anticipo, islr) VALUES "),
                   conceptos);
    QStringList filas, lineas;
    for (int t = 1; t <= trabajadores; ++t) {
        filas << QStringLiteral("(%1, '%1', 'Nombre %1', 'Apellido %1', 0, 0, 0, 0, '', 1, 'CA', 1, '1.3.01')").arg(t);
        for (int k = 1; k <= kConceptos; ++k)
            lineas << QStringLiteral("(7, 1, %1, %2, '2025-03-01 00:00:00', '2025-03-15 00:00:00', %3, 3, 2025)")
                          .arg(t)
                          .arg(1000 + k)
                          .arg(k % 5 == 0 ? -10.5 : 100.25 + k);
    }
    insertar_lotes(c, QStringLiteral("INSERT INTO trabajador (Id_trabajador, Cedula, Nombre, Apellido, vendedor, instalador, "
                                     "cobrador, zurdo, foto, tipotrabajador, tipo_cb, id_banco, cc_pre) VALUES "),
                   filas);
    insertar_lotes(c, QStringLiteral("INSERT INTO trab_nomina (id_proceso, id_nomina, id_trabajador, id_concepto, fecha_inicio, "
                                     "fecha_fin, monto, periodo, anio) VALUES "),
                   lineas);
    banco::refrescar_estadisticas(c, {"trabajador", "trab_conceptos", "trab_nomina", "trab_tipo_nomina"});
}

// The raw floor of "Ver": the run's lines with their workers, concepts and payroll types, as the
// review lists them.
void suelo_ver(Conexion& c, const SeleccionNomina& s)
{
    banco::leer_filas(c, QStringLiteral("SELECT n.Id_principal, n.monto, n.id_par, b.Id_trabajador, b.Nombre, b.Apellido, b.cc_ant, b.cc_pre, "
                                        "b.cc_pso, k.descripcion, k.prestamo, k.anticipo, k.cta_adic, k.cc_pasivo, p.prestacion "
                                        "FROM trab_nomina n INNER JOIN trabajador b ON b.Id_trabajador = n.id_trabajador "
                                        "INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto "
                                        "INNER JOIN trab_tipo_nomina p ON p.id_tipo_nomina = k.Id_tipo_nomina "
                                        "WHERE k.tipo_movimiento = 'Total' AND n.id_proceso = ? AND n.fecha_inicio >= ? AND n.fecha_inicio < ? "
                                        "AND n.fecha_pago IS NULL ORDER BY b.Apellido, b.Nombre, b.Id_trabajador, k.prioridad"),
                      {s.proceso, s.desde, s.hasta.addDays(1)});
}

// The raw floor of "Procesar": the payment's header, its lines written 200 to a statement and the
// paid lines marked 500 to a statement (of the lines as listed).
void suelo_procesar(Conexion& c, const std::vector<RenglonPago>& filas, const QDate& fecha)
{
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto) "
                              "VALUES (999999, '', 'B1', ?, 'NOMINA', 'TR', '2', 'PROCESADO', 'PAGO NOMINA')"),
               {fecha});
    {
        banco::Lote l(c, QStringLiteral("INSERT INTO ren_cxp (id_mov, descripcion, monto, fecha, cc_mov, id_cc, id_trab) VALUES "), 7);
        for (const RenglonPago& f : filas)
            l.agregar({999999, f.nombre + QLatin1Char('/') + f.concepto, f.monto, fecha, f.cuenta,
                       f.id_cc.isEmpty() ? QVariant() : QVariant(f.id_cc.toInt()), f.id_row > 0 ? QVariant(f.codigo.toInt()) : QVariant(f.id_row)});
    }
    for (size_t i = 0; i < filas.size(); i += 500) {
        QStringList marcas;
        QVariantList v{999999, QDateTime(fecha.addDays(1), QTime(0, 0))};
        for (size_t j = i; j < std::min(filas.size(), i + 500); ++j) {
            marcas << QStringLiteral("?");
            v << filas[j].id_row;
        }
        // (the resumed rows name no line: the run's lines are marked by the run)
        if (filas[i].id_row > 0)
            c.ejecutar(QStringLiteral("UPDATE trab_nomina SET id_mov = ?, fecha_pago = ? WHERE Id_principal IN (") + marcas.join(u',') + u')', v);
        else
            c.ejecutar(QStringLiteral("UPDATE trab_nomina SET id_mov = ?, fecha_pago = ? WHERE id_proceso = 7"), v.mid(0, 2));
    }
    t.confirmar();
}

void medir(Conexion& c, const char* nombre, int trabajadores)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("TESORERO");
    empresa().empresa_porc_igtf = 0;
    cargar(c, trabajadores);
    SeleccionNomina s;
    s.proceso = 7;
    s.modo = 1;
    s.desde = QDate(2025, 3, 1);
    s.hasta = QDate(2025, 3, 15);
    PagoLote p;
    p.cuenta = QStringLiteral("B1");
    p.forma = QStringLiteral("TR");
    p.fecha = QDate(2025, 3, 20);
    p.numero = QStringLiteral("1");
    p.codigo_benef = QStringLiteral("1");
    p.nombre_benef = QStringLiteral("NOMINA");
    p.proceso_texto = QStringLiteral("Quincenal");
    p.nomina_texto = QStringLiteral("EMPLEADOS");
    for (bool resumen : {false, true}) {
        const char* modo = resumen ? "por cuenta" : "por trabajador y concepto";
        std::vector<RenglonPago> filas;
        const double ver = banco::medir_ms([&] {
            p.total = total_nomina_pendiente(s);
            filas = resumen ? listar_resumen_nomina(c, s) : listar_detalle_nomina(c, s);
        });
        for (RenglonPago& f : filas)
            f.marcado = true;
        banco::imprimir(nombre, qPrintable(QStringLiteral("Ver %1 (%2 renglones)").arg(QLatin1String(modo)).arg(filas.size())), ver);
        banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_ver(c, s); }));
        p.resumen = resumen;
        const double procesar = banco::medir_ms([&] { pagar_nomina_lote(c, s, filas, p); });
        banco::imprimir(nombre, qPrintable(QStringLiteral("Procesar %1").arg(QLatin1String(modo))), procesar);
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE fecha_pago IS NULL"));
        if (rs.entero_largo(rs.nombre_campo(0)) != 0)
            std::printf("%-8s quedaron líneas sin pagar\n", nombre);
        rs.cerrar();
        rs.abrir(c, QStringLiteral("SELECT COUNT(*), SUM(monto) FROM ren_cxp"));
        std::printf("%-8s   %lld renglones del pago, %.17g\n", nombre, rs.entero_largo(rs.nombre_campo(0)), rs.doble(rs.nombre_campo(1)));
        rs.cerrar();
        banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_procesar(c, filas, p.fecha); }));
        c.ejecutar(QStringLiteral("UPDATE trab_nomina SET fecha_pago = NULL, id_mov = NULL"));
        c.ejecutar(QStringLiteral("DELETE FROM ren_cxp"));
        c.ejecutar(QStringLiteral("DELETE FROM enc_cxp"));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int trabajadores = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer workers first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("pagos_nomina"),
                            [&](const char* nombre) { medir(conexion(), nombre, std::max(1, trabajadores / parte)); });
    return 0;
}
