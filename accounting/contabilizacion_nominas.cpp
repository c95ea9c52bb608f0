// The "Nóminas" source of the posting engine: the payroll results of a month (written into the
// company database by the payroll program), one voucher per worker, run and period start: one
// line per concept (earnings debited, deductions credited) and the listed net pay credited to
// the worker's payable account.
#include "accounting/contabilizacion.h"

#include "core/sesion.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/valores.h"

namespace morvel {

namespace {

const QString kModulo = QStringLiteral("Nóminas");

// Result lines, their worker, concept and payroll type.
const char* kDesde =
    " FROM trab_nomina a INNER JOIN trabajador b ON a.id_trabajador = b.Id_trabajador"
    " INNER JOIN trab_conceptos d ON a.id_concepto = d.id_concepto_nomina"
    " INNER JOIN trab_tipo_nomina c ON c.id_tipo_nomina = d.Id_tipo_nomina ";

// The lines a listed total adds up: unposted, not zero, not employer contributions, of a
// payroll that is not a loan, social-benefits or food-ticket payroll.
const char* kFiltroLista =
    "a.nro_asi IS NULL AND d.tipo_movimiento = 'Total' AND a.monto <> 0 AND d.aportes = 0"
    " AND c.prestamo = 0 AND c.prestacion = 0 AND c.tickets = 0";

QString rotulo_pago(const QString& nombre, const QString& apellido, const QDate& inicio) {
    return nombre + QLatin1Char(' ') + apellido + QStringLiteral(" / Pago de Nómina ") + inicio.toString(QStringLiteral("dd/MM/yyyy"));
}

// A flag is on at the dialect's true value only.
bool marcado(const QVariant& v) { return a_numero(v) == sesion().dialecto_verdadero; }

std::vector<FilaPendiente> listar(Conexion& c, const PeriodoContable& p, QStringList& avisos) {
    std::vector<FilaPendiente> filas;
    try {
        listar_nominas_pendientes(c, p, filas);
    } catch (const ErrorBD& e) {
        avisos << e.mensaje();
    }
    return filas;
}

// The account of a concept line: the worker's loan, advance or benefits account, the worker's
// account of the concept's kind, the concept's liability account, or its expense account.
QString cuenta_concepto(const Recordset& rs, int trabajador) {
    if (marcado(rs.campo(QStringLiteral("prestamo")))) return rs.texto(QStringLiteral("cc_pre")).trimmed();
    if (marcado(rs.campo(QStringLiteral("anticipo")))) return rs.texto(QStringLiteral("cc_ant")).trimmed();
    if (marcado(rs.campo(QStringLiteral("prestacion")))) return rs.texto(QStringLiteral("cc_pso")).trimmed();
    const int clase = int(a_numero(rs.campo(QStringLiteral("cta_adic"))));
    if (clase > 0) return cuenta_contable_trabajador(clase, trabajador).trimmed();
    const QString pasivo = rs.texto(QStringLiteral("cc_pasivo")).trimmed();
    return pasivo.isEmpty() ? rs.texto(QStringLiteral("cc_gasto")).trimmed() : pasivo;
}

ComprobanteContable armar(Conexion& c, const FilaPendiente& fila, const PeriodoContable&) {
    const int proceso = fila.clave.value(0).toInt();
    const int trabajador = fila.clave.value(1).toInt();
    const QDate inicio = fila.clave.value(2).toDate();
    // The net pay as the row shows it in the company's amount mask.
    const double listado = numero_en_mascara(fila.clave.value(3).toDouble(), empresa().formato_numero);

    ComprobanteContable k;
    k.modulo = kModulo;
    k.fecha = inicio;
    k.documento = fila.rotulo() + QLatin1Char(' ') + fila.columna(2);
    k.texto_documento = QStringLiteral("PN ") + QString::number(proceso);

    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT a.id_principal, a.monto, b.Nombre, b.Apellido, b.cc_cxp, b.cc_ant, b.cc_pre, b.cc_pso,"
                               " d.descripcion, d.anticipo, d.prestamo, c.prestacion, d.cta_adic, d.cc_pasivo, d.cc_gasto") +
                    QLatin1String(kDesde) +
                    QStringLiteral("WHERE d.tipo_movimiento = 'Total' AND a.monto <> 0 AND a.id_proceso = ? AND d.aportes = 0"
                                   " AND a.fecha_inicio >= ? AND a.fecha_inicio < ? AND a.nro_asi IS NULL AND a.id_trabajador = ?"
                                   " ORDER BY b.Apellido, b.Nombre, a.id_trabajador, b.Cedula, d.prioridad, a.id_principal"),
             {proceso, inicio, inicio.addDays(1), trabajador});
    if (rs.eof()) {
        // Posted meanwhile: a main stamp that finds no row passes the voucher over.
        k.sellos.push_back({QStringLiteral("trab_nomina"), QStringLiteral("nro_asi"), QStringLiteral("id_principal = ?"),
                            {QVariant()}, true});
        return k;
    }
    const QString nombre = rs.texto(QStringLiteral("Nombre"));
    const QString apellido = rs.texto(QStringLiteral("Apellido"));
    // The texts and the payable account are the row's; the concept lines as they are stored.
    const QString cxp = fila.columna(6).trimmed();
    const QString texto = QStringLiteral("NÓMINAS ") + fila.columna(2).trimmed().toUpper();
    k.descripcion = QStringLiteral("REG. NÓMINA ") + fila.columna(0).trimmed() + QLatin1Char(' ') + fila.columna(1).trimmed() +
                    QStringLiteral(" DE ") + fila.columna(2).trimmed();

    // The concept lines carry the stored amounts; the closing line the listed net pay, which
    // leaves out the lines of a loan, benefits or tickets payroll that the entry still posts (it is
    // written as they make it, a difference included).
    for (; !rs.eof(); rs.siguiente()) {
        const QString cuenta = cuenta_concepto(rs, trabajador);
        if (cuenta.isEmpty())
            throw ErrorContabilizacion(QStringLiteral("Falta Cuenta contable del Concepto de Nómina ") +
                                       rs.texto(QStringLiteral("descripcion")) + QStringLiteral(" por favor verifique configuración"));
        const double monto = rs.doble(QStringLiteral("monto"));
        k.agregar(cuenta, texto, monto > 0 ? monto : 0, monto > 0 ? 0 : -monto).id_trab = trabajador;
        k.sellos.push_back({QStringLiteral("trab_nomina"), QStringLiteral("nro_asi"), QStringLiteral("id_principal = ?"),
                            {rs.campo(QStringLiteral("id_principal"))}, k.sellos.empty()});
    }
    if (cxp.isEmpty())
        throw ErrorContabilizacion(QStringLiteral("Falta Cuenta contable de cuentas por pagar del trabajador ") + nombre +
                                   QLatin1Char(' ') + apellido + QStringLiteral(" verifique en la ficha del trabajador"));
    k.agregar(cxp, texto, 0, listado).id_trab = trabajador;

    // Currency context of its own: the run, the worker and the net pay.
    k.mm_monto = listado;
    k.mm_tipo_doc = QStringLiteral("PN");
    k.mm_numero = QString::number(proceso);
    k.mm_proveedor = QString::number(trabajador);
    return k;
}

}  // namespace

void listar_nominas_pendientes(Conexion& c, const PeriodoContable& p, std::vector<FilaPendiente>& filas) {
    if (!p.desde().isValid()) return;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT a.fecha_inicio, a.id_trabajador, b.Apellido, b.Nombre, a.id_proceso, b.cc_cxp,"
                               " SUM(a.monto) AS total") +
                    QLatin1String(kDesde) + QStringLiteral("WHERE ") + QLatin1String(kFiltroLista) +
                    QStringLiteral(" AND a.periodo = ? AND a.anio = ?"
                                   " GROUP BY a.fecha_inicio, a.id_trabajador, b.Apellido, b.Nombre, a.id_proceso, b.cc_cxp"
                                   " ORDER BY a.fecha_inicio, b.Apellido, b.Nombre, a.id_trabajador, a.id_proceso"),
             {p.mes, p.anio});
    for (; !rs.eof(); rs.siguiente()) {
        const QDate inicio = fecha_de(rs.campo(QStringLiteral("fecha_inicio")));
        const int proceso = rs.campo(QStringLiteral("id_proceso")).toInt();
        const int trabajador = rs.campo(QStringLiteral("id_trabajador")).toInt();
        FilaPendiente f = nueva_fila_pendiente();
        f.clase = QStringLiteral("PN");
        f.clave = {proceso, trabajador, inicio, rs.doble(QStringLiteral("total"))};
        f.columnas[0] = QStringLiteral("PN");
        f.columnas[1] = QString::number(proceso);
        f.columnas[2] = rotulo_pago(rs.texto(QStringLiteral("Nombre")), rs.texto(QStringLiteral("Apellido")), inicio);
        f.columnas[3] = fecha_dma(inicio);
        f.columnas[4] = QStringLiteral("Nóminas");
        f.columnas[5] = formatear_numero(rs.doble(QStringLiteral("total")), empresa().formato_numero);
        f.columnas[6] = rs.texto(QStringLiteral("cc_cxp"));
        f.columnas[7] = QString::number(trabajador);
        filas.push_back(std::move(f));
    }
}

ResultadoContabilizacion contabilizar_nominas_mes(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p) {
    return contabilizar_filas(c, kModulo, filas, p);
}

void registrar_fuente_nominas() {
    FuenteContable f;
    f.modulo = kModulo;
    f.mm_modulo = QStringLiteral("Nominas");
    f.listar = listar;
    // One transaction for the run: a missing account leaves no entry of it.
    f.pasos.push_back({[](const FilaPendiente&) { return true; }, armar, false});
    registrar_fuente_contable(f);
}

}  // namespace morvel
