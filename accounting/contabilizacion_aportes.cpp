// The "Conceptos Especiales" source of the posting engine: the employer contributions of the
// payroll (result lines of concepts flagged as contributions, written by the payroll program),
// one voucher each: the expense debited with the worker's department cost centre, the
// liability credited.
#include "accounting/contabilizacion.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <cmath>

namespace morvel {

namespace {

const QString kModulo = QStringLiteral("Conceptos Especiales");

const char* kConsulta =
    "SELECT a.Nombre, a.Apellido, b.descripcion, b.cc_gasto, b.cc_pasivo, c.monto, c.fecha_inicio, c.fecha_fin, c.Id_principal,"
    " a.cc_pso, a.Id_trabajador, b.cta_adic, b.ccg_asi, (SELECT dpt_cc FROM dpto WHERE dpt_id = a.dpto) AS dpt_cc"
    " FROM trabajador a INNER JOIN trab_nomina c ON a.Id_trabajador = c.id_trabajador"
    " INNER JOIN trab_conceptos b ON b.id_concepto_nomina = c.id_concepto"
    " WHERE c.monto <> 0 AND b.aportes = -1 AND c.nro_asi IS NULL ";  // -1: the dialect's true value

struct Aporte {
    int id = 0;
    int trabajador = 0;
    QDate fecha;
    double monto = 0;
    QString descripcion;
    QString debe;
    QString haber;
    QVariant centro;
};

// The entry date: the period start when it falls in the chosen month, otherwise its end. A
// worker's account that cannot be read is left empty (the row then fails when it is posted),
// except when its table is missing, which ends the list.
Aporte leer_aporte(const Recordset& rs, int mes) {
    auto cuenta_trabajador = [&](int clase, int trabajador) {
        try {
            return cuenta_contable_trabajador(clase, trabajador).trimmed();
        } catch (const ErrorBD& e) {
            if (e.mensaje().contains(QStringLiteral(" no tiene la tabla "))) throw;
            return QString();
        }
    };
    Aporte x;
    x.id = rs.campo(QStringLiteral("Id_principal")).toInt();
    x.trabajador = rs.campo(QStringLiteral("Id_trabajador")).toInt();
    const QDate inicio = fecha_de(rs.campo(QStringLiteral("fecha_inicio")));
    x.fecha = inicio.isValid() && inicio.month() == mes ? inicio : fecha_de(rs.campo(QStringLiteral("fecha_fin")));
    x.monto = rs.doble(QStringLiteral("monto"));
    x.descripcion = rs.texto(QStringLiteral("descripcion")) + QLatin1Char('/') + rs.texto(QStringLiteral("Nombre")) +
                    QLatin1Char(' ') + rs.texto(QStringLiteral("Apellido"));
    x.haber = rs.texto(QStringLiteral("cc_pasivo")).trimmed();
    if (x.haber.isEmpty()) {
        const int clase = int(a_numero(rs.campo(QStringLiteral("cta_adic"))));
        x.haber = clase > 0 ? cuenta_trabajador(clase, x.trabajador) : rs.texto(QStringLiteral("cc_pso")).trimmed();
    }
    x.debe = rs.texto(QStringLiteral("cc_gasto")).trimmed();
    if (x.debe.isEmpty()) {
        const int clase = int(a_numero(rs.campo(QStringLiteral("ccg_asi"))));
        if (clase > 0) x.debe = cuenta_trabajador(clase, x.trabajador);
    }
    bool numerico = false;
    const int centro = rs.campo(QStringLiteral("dpt_cc")).toString().trimmed().toInt(&numerico);
    x.centro = numerico ? QVariant(centro) : QVariant();
    return x;
}

std::vector<FilaPendiente> listar(Conexion& c, const PeriodoContable& p, QStringList& avisos) {
    std::vector<FilaPendiente> filas;
    try {
        listar_conceptos_especiales_pendientes(c, p, filas);
    } catch (const ErrorBD& e) {
        avisos << e.mensaje();
    }
    return filas;
}

// The voucher of a listed contribution, as its row shows it: date, texts, amount, accounts, cost
// centre and worker (a double-click that changes the amount lists the row again with it).
ComprobanteContable armar(Conexion& c, const FilaPendiente& fila, const PeriodoContable&) {
    const int id = fila.clave.value(0).toInt();
    ComprobanteContable k;
    k.modulo = kModulo;
    k.documento = fila.rotulo() + QLatin1Char(' ') + fila.columna(2);
    k.texto_documento = fila.rotulo();
    // (posted or removed meanwhile: the main stamp finds nothing and the run is refused)
    k.sellos.push_back({QStringLiteral("trab_nomina"), QStringLiteral("nro_asi"), QStringLiteral("Id_principal = ?"), {id}, true});
    k.fecha = QDate::fromString(fila.columna(3), QStringLiteral("dd/MM/yyyy"));
    k.descripcion = QStringLiteral("ASIENTO DIARIO DE APORTES DEL DIA ") + fecha_dma(k.fecha);
    // The amount as the list shows it in the company's amount mask, with the mask's decimals.
    const double listado = numero_en_mascara(fila.clave.value(1).toDouble(), empresa().formato_numero);
    k.mm_monto = listado;
    k.mm_id_asiento = id;

    const QString descripcion = fila.columna(2);
    const QString debe = fila.columna(13);
    const QString haber = fila.columna(12);
    const QString falta = QStringLiteral("Falta la cuenta contable para los conceptos especiales ") + descripcion +
                          QStringLiteral("\r\nchequee en el Galdrevo en menú Procesos => Conceptos \r\nverifique la cuenta ");
    if (!existe_cuenta_plan(c, debe)) throw ErrorContabilizacion(falta);
    if (!existe_cuenta_plan(c, haber)) throw ErrorContabilizacion(falta);
    const double monto = std::fabs(listado);
    const int trabajador = fila.columna(7).toInt();
    RenglonAsiento& d = k.agregar(debe, descripcion, monto, 0);
    // "Null" stands for no cost centre
    bool numerico = false;
    const int centro = fila.columna(14).toInt(&numerico);
    d.id_cc = numerico ? QVariant(centro) : QVariant();
    d.id_trab = trabajador;
    k.agregar(haber, descripcion, 0, monto).id_trab = trabajador;
    return k;
}

}  // namespace

void listar_conceptos_especiales_pendientes(Conexion& c, const PeriodoContable& p, std::vector<FilaPendiente>& filas) {
    if (!p.desde().isValid()) return;
    const QDate desde = p.desde(), hasta = p.hasta().addDays(1);
    Recordset rs;
    rs.abrir(c, QString::fromLatin1(kConsulta) +
                    QStringLiteral("AND ((c.fecha_inicio >= ? AND c.fecha_inicio < ?) OR (c.fecha_fin >= ? AND c.fecha_fin < ?))"
                                   " ORDER BY c.fecha_inicio, c.Id_principal"),
             {desde, hasta, desde, hasta});
    for (; !rs.eof(); rs.siguiente()) {
        const Aporte x = leer_aporte(rs, p.mes);
        FilaPendiente f = nueva_fila_pendiente();
        f.clase = QStringLiteral("AP");
        f.clave = {x.id, x.monto};
        f.columnas[0] = QStringLiteral("AP");
        f.columnas[1] = QString::number(x.id);
        f.columnas[2] = x.descripcion;
        f.columnas[3] = fecha_dma(x.fecha);
        f.columnas[4] = QStringLiteral("Aportes");
        f.columnas[5] = formatear_numero(x.monto, empresa().formato_numero);
        f.columnas[7] = QString::number(x.trabajador);
        f.columnas[12] = x.haber;
        f.columnas[13] = x.debe;
        f.columnas[14] = x.centro.isNull() ? QStringLiteral("Null") : x.centro.toString();
        filas.push_back(std::move(f));
    }
}

bool cambiar_monto_concepto_especial(Conexion& c, int id_principal, double monto) {
    return c.ejecutar(QStringLiteral("UPDATE trab_nomina SET monto = ? WHERE Id_principal = ? AND nro_asi IS NULL"),
                      {monto, id_principal}) > 0;
}

ResultadoContabilizacion contabilizar_conceptos_especiales_mes(Conexion& c, const std::vector<FilaPendiente>& filas,
                                                               const PeriodoContable& p) {
    return contabilizar_filas(c, kModulo, filas, p);
}

void registrar_fuente_aportes() {
    FuenteContable f;
    f.modulo = kModulo;
    f.mm_modulo = QStringLiteral("Aportes");
    f.listar = listar;
    // One transaction for the run: a missing account leaves no entry of it.
    f.pasos.push_back({[](const FilaPendiente&) { return true; }, armar, false});
    registrar_fuente_contable(f);
}

}  // namespace morvel
