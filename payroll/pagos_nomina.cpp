#include "payroll/pagos_nomina.h"

#include "core/db/suma_columna.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/igtf.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/negocio/consultas.h"
#include "core/negocio/nomina.h"
#include "core/numeros.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "finance/comprobantes_banco.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <QStringList>

namespace morvel {

namespace {

// Statements with more ids than this are split (the servers' limits on bound values).
constexpr int kLoteIds = 500;

QString fecha_dmy(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The decimals of a display mask ("###,###.00" -> 2).
int decimales_mascara(const QString& mascara)
{
    const qsizetype p = mascara.lastIndexOf(QLatin1Char('.'));
    return p < 0 ? 0 : int(mascara.size() - p - 1);
}

// The amount as the amount mask shows it.
double monto_mostrado(double v) { return redondear_lejos_de_cero(v, decimales_mascara(empresa().formato_numero)); }

QString monto_texto(double v) { return formatear_numero(v, empresa().formato_numero); }

// A plain number: a blank for a positive sign, a point as decimal separator, no grouping.
QString numero_plano(double v)
{
    QString t = QString::number(v, 'g', 15);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    return v >= 0 ? QLatin1Char(' ') + t : t;
}

bool marcado(const QVariant& v) { return a_entero(v) != 0; }

// The run's conditions on the payroll line (alias n): payroll type, employee type, the lines
// whose period lies within the dates, unpaid.
QString condicion_corrida(const SeleccionNomina& s, QVariantList& v)
{
    QString sql;
    if (s.proceso == 0) {
        sql += QStringLiteral(" AND n.id_proceso <> 0");
    } else {
        sql += QStringLiteral(" AND n.id_proceso = ?");
        v << s.proceso;
    }
    if (s.modo == 0) {
        sql += QStringLiteral(" AND n.id_nomina <> 0");
    } else {
        sql += QStringLiteral(" AND n.id_nomina = ?");
        v << s.modo;
    }
    sql += QStringLiteral(" AND n.fecha_inicio >= ? AND n.fecha_fin < ? AND n.fecha_pago IS NULL");
    v << s.desde << s.hasta.addDays(1);
    return sql;
}

const QString kDesdeNomina = QStringLiteral(
    " FROM trab_nomina n INNER JOIN trabajador b ON b.Id_trabajador = n.id_trabajador "
    "INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto "
    "INNER JOIN trab_tipo_nomina p ON p.id_tipo_nomina = k.Id_tipo_nomina ");

// Marks paid the unpaid lines of the run of the workers that `trabajadores` selects (a
// subquery on trabajador b, with its values), in one statement.
// A payment that meets payroll lines already paid (by another workstation since the list was
// read) is refused whole.
const QString kYaPagados = QStringLiteral("Hay renglones de la nómina que ya fueron pagados; actualice la lista. El pago no fue guardado");

int marcar_corrida(Conexion& c, const SeleccionNomina& s, int id_mov, const QDate& fecha, const QString& trabajadores,
                   const QVariantList& valores_trabajadores)
{
    QVariantList v{id_mov, QDateTime(fecha, QTime(0, 0))};
    QString cond = condicion_corrida(s, v);
    cond.replace(QStringLiteral("n."), QString());
    v << valores_trabajadores;
    return c.ejecutar(QStringLiteral("UPDATE trab_nomina SET id_mov = ?, fecha_pago = ? WHERE 1 = 1") + cond +
                          QStringLiteral(" AND id_trabajador IN (") + trabajadores + QLatin1Char(')'),
                      v);
}

// The workers of the chosen employee type that pass the filter.
QString trabajadores_de_corrida(const SeleccionNomina& s, QVariantList& v)
{
    QString sql = QStringLiteral("SELECT b.Id_trabajador FROM trabajador b WHERE ");
    if (s.modo == 0) {
        sql += QStringLiteral("b.tipotrabajador <> 0");
    } else {
        sql += QStringLiteral("b.tipotrabajador = ?");
        v << s.modo;
    }
    return sql + condicion_filtro_trabajador(s.modalidad, s.banco, v);
}

QString lista_marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

ColumnasMovimiento linea(const QString& descripcion, double monto, const QDate& fecha, const QString& cuenta,
                         const QString& id_cc)
{
    return {{QStringLiteral("descripcion"), descripcion},
            {QStringLiteral("monto"), monto_mostrado(monto)},
            {QStringLiteral("fecha"), fecha},
            {QStringLiteral("cc_mov"), cuenta},
            {QStringLiteral("id_cc"), id_cc.trimmed().isEmpty() ? QVariant() : QVariant(a_entero(id_cc))}};
}

}  // namespace

QString condicion_filtro_trabajador(const QString& modalidad, int banco, QVariantList& valores)
{
    QString sql;
    if (modalidad == QLatin1String("TR")) {
        sql += QStringLiteral(" AND b.tipo_cb IN ('CA', 'CC')");
    } else if (modalidad == QLatin1String("DP") || modalidad == QLatin1String("EF") || modalidad == QLatin1String("OT")) {
        sql += QStringLiteral(" AND b.tipo_cb = ?");
        valores << modalidad;
    }
    if (banco != 0) {
        sql += QStringLiteral(" AND b.id_banco = ?");
        valores << banco;
    }
    return sql;
}

double total_nomina_pendiente(const SeleccionNomina& s)
{
    Traspaso& t = traspaso();
    t.nomina_proceso = static_cast<short>(s.proceso);
    t.nomina_modo = static_cast<short>(s.modo);
    t.fecha_reporte = s.desde;
    t.fecha_reporte_hasta = s.hasta;
    QVariantList valores;
    const QString filtro = condicion_filtro_trabajador(s.modalidad, s.banco, valores);
    return sumar_total_nomina_periodo(QStringLiteral("AND n.fecha_pago IS NULL") + filtro, QStringLiteral("trab_nomina"), valores);
}

std::vector<RenglonPago> listar_detalle_nomina(Conexion& c, const SeleccionNomina& s)
{
    std::vector<RenglonPago> r;
    QVariantList v;
    // the marks' values in the order of the text
    const QString corrida = condicion_corrida(s, v);
    const QString filtro = condicion_filtro_trabajador(s.modalidad, s.banco, v);
    // (on MariaDB the amount comes as the server's text, read without the driver's conversion)
    const QString sql =
        QStringLiteral("SELECT n.Id_principal, ") + columna_leida(QStringLiteral("n.monto"), QStringLiteral("monto"), !c.es_sqlite()) +
        QStringLiteral(", b.Id_trabajador, b.Nombre, b.Apellido, b.cc_ant, b.cc_pre, b.cc_pso, "
                       "k.descripcion, k.prestamo, k.anticipo, k.cta_adic, k.cc_pasivo, p.prestacion, d.dpt_cc, "
                       "te.id_cc AS cc_tipo, x.trc_cble, n.id_concepto") +
        kDesdeNomina +
        QStringLiteral("LEFT JOIN dpto d ON d.dpt_id = n.dpto "
                       "LEFT JOIN trab_tipo_empleado te ON te.id_tipo_e = b.tipotrabajador "
                       "LEFT JOIN (SELECT t.trc_trab, t.trc_cta, t.trc_cble FROM trab_cta t "
                       "INNER JOIN plan_cuentas pc ON pc.codigo = t.trc_cble) x "
                       "ON x.trc_trab = b.Id_trabajador AND x.trc_cta = k.cta_adic "
                       "WHERE k.tipo_movimiento = 'Total' AND n.monto <> 0 AND k.aportes = 0") +
        corrida + filtro +
        // (a worker's lines of one priority by period, amount and entry: the order of the run's
        // index, in which SQLite's plan reads them, where MariaDB's plans give them in no fixed order)
        QStringLiteral(" ORDER BY b.Apellido, b.Nombre, b.Id_trabajador, b.Cedula, k.prioridad, n.fecha_inicio, n.fecha_fin, n.monto, "
                       "n.Id_principal");
    Recordset rs;
    rs.abrir(c, sql, v);
    // the columns by position, in the order of the select list
    enum { kId, kMonto, kTrabajador, kNombre, kApellido, kAnticipo, kPrestamo, kPrestacion, kConcepto, kEsPrestamo, kEsAnticipo,
           kCtaAdic, kPasivo, kEsPrestacion, kCcDpto, kCcTipo, kCtaTrabajador, kIdConcepto };
    // The worker's columns (b, te) are the same on each of its lines, which the order keeps
    // together, and the concept's (k, whose key is the line's concept, and its payroll type p)
    // on each line of the concept: they are read on the worker's first line and the concept's
    // first line only.
    struct Concepto {
        QString descripcion;
        int cuenta;      // the column of the payment line's account: kPrestamo, kAnticipo, kPrestacion, kCtaTrabajador, or
                         // -1 for the concept's own liability account
        QString pasivo;  // that account
    };
    QHash<qlonglong, Concepto> conceptos;
    QVariant trabajador;  // of the previous line
    QString codigo, nombre, cc_tipo;
    for (; !rs.eof(); rs.siguiente()) {
        RenglonPago f;
        const QVariant id_trabajador = rs.campo(kTrabajador);
        if (r.empty() || id_trabajador != trabajador) {
            trabajador = id_trabajador;
            codigo = a_texto(id_trabajador);
            nombre = a_texto(rs.campo(kApellido)).trimmed() + QLatin1Char(' ') + a_texto(rs.campo(kNombre)).trimmed();
            const int tipo = a_entero(rs.campo(kCcTipo));
            cc_tipo = tipo != 0 ? QString::number(tipo) : QString();
        }
        const qlonglong id_concepto = a_entero_largo(rs.campo(kIdConcepto));
        auto k = conceptos.constFind(id_concepto);
        if (k == conceptos.cend()) {
            Concepto n;
            n.descripcion = a_texto(rs.campo(kConcepto)).trimmed();
            if (a_entero(rs.campo(kCtaAdic)) > 0)
                n.cuenta = kCtaTrabajador;
            else if (marcado(rs.campo(kEsPrestamo)))
                n.cuenta = kPrestamo;
            else if (marcado(rs.campo(kEsAnticipo)))
                n.cuenta = kAnticipo;
            else if (marcado(rs.campo(kEsPrestacion)))
                n.cuenta = kPrestacion;
            else {
                n.cuenta = -1;
                n.pasivo = a_texto(rs.campo(kPasivo));
            }
            k = conceptos.insert(id_concepto, n);
        }
        f.codigo = codigo;
        f.nombre = nombre;
        f.concepto = k->descripcion;
        f.monto = a_doble(rs.campo(kMonto));
        f.cuenta = k->cuenta < 0 ? k->pasivo : a_texto(rs.campo(k->cuenta));
        const QString cc_dpto = a_texto(rs.campo(kCcDpto)).trimmed();
        if (!cc_dpto.isEmpty() && cc_dpto != QLatin1String("0"))
            f.id_cc = cc_dpto;
        else
            f.id_cc = cc_tipo;
        f.id_row = a_entero(rs.campo(kId));
        r.push_back(f);
    }
    return r;
}

std::vector<RenglonPago> listar_resumen_nomina(Conexion& c, const SeleccionNomina& s)
{
    std::vector<RenglonPago> r;
    QVariantList valores_filtro;
    const QString filtro = condicion_filtro_trabajador(s.modalidad, s.banco, valores_filtro);
    // The rows of one grouped read in its order, into `destino`. `de_conceptos`, when given, is
    // the part of the conditions on the concept alone: the concepts it names are read first and
    // their lines found through them (no concept, no read), instead of going through every line
    // of the run.
    auto consultar = [&](std::vector<RenglonPago>& destino, const QString& columnas, const QString& uniones,
                         const QString& condiciones, const QString& grupo, const QString& orden,
                         const std::function<void(const Recordset&, RenglonPago&)>& fila, const QString& de_conceptos = {}) {
        QString por_concepto;
        QVariantList conceptos;
        if (!de_conceptos.isEmpty()) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT DISTINCT k.id_concepto_nomina FROM trab_conceptos k WHERE k.tipo_movimiento = 'Total'") +
                            de_conceptos);
            for (; !rs.eof(); rs.siguiente())
                if (!rs.campo(0).isNull())
                    conceptos << rs.campo(0);
            if (conceptos.isEmpty())
                return;
            if (conceptos.size() <= kLoteIds)
                por_concepto = QStringLiteral(" AND n.id_concepto IN (") + lista_marcas(conceptos.size()) + QLatin1Char(')');
            else
                conceptos.clear();
        }
        QVariantList v;
        const QString sql = QStringLiteral("SELECT ") + columnas + QStringLiteral(", SUM(n.monto) AS suma, n.id_par") +
                            kDesdeNomina + uniones + QStringLiteral(" WHERE k.tipo_movimiento = 'Total'") +
                            condicion_corrida(s, v) + filtro + condiciones + por_concepto + QStringLiteral(" GROUP BY ") + grupo +
                            QStringLiteral(", n.id_par") + orden;
        v << valores_filtro << conceptos;
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            RenglonPago f;
            f.monto = suma_de_columna(c, rs.campo(QStringLiteral("suma")));
            f.id_cc = rs.nulo(QStringLiteral("id_par")) ? QString() : rs.texto(QStringLiteral("id_par"));
            fila(rs, f);
            destino.push_back(f);
        }
    };
    const QString pasivo_propio = QStringLiteral(
        " AND k.aportes = 0 AND k.anticipo = 0 AND k.prestamo = 0 AND p.prestacion = 0 AND k.cc_pasivo IS NOT NULL "
        "AND k.cc_pasivo <> ''");
    const QString pasivo_adicional = QStringLiteral(
        " AND (k.cc_pasivo IS NULL OR k.cc_pasivo = '') AND k.cta_adic > 0 AND k.aportes = 0 AND p.prestacion = 0");
    const QString union_adicional = QStringLiteral(
        "INNER JOIN trab_cta t ON t.trc_trab = b.Id_trabajador AND t.trc_cta = k.cta_adic "
        "INNER JOIN cta_adicional ca ON ca.cta_id = t.trc_cta INNER JOIN plan_cuentas pc ON pc.codigo = t.trc_cble ");
    auto por_cuenta = [](const QString& cuenta) {
        return [cuenta](const Recordset& rs, RenglonPago& f) {
            f.codigo = f.cuenta = rs.texto(cuenta);
            f.nombre = rs.texto(QStringLiteral("descripcion")).trimmed();
        };
    };
    auto prestamos = [](const Recordset& rs, RenglonPago& f) {
        const QString pasivo = rs.texto(QStringLiteral("cc_pasivo")).trimmed();
        f.codigo = f.cuenta = pasivo.isEmpty() ? rs.texto(QStringLiteral("cc_pre")) : pasivo;
        f.nombre = rs.texto(QStringLiteral("descripcion")).trimmed();
    };
    const QString sin_adicional = QStringLiteral(" AND (k.cta_adic IS NULL OR k.cta_adic = 0)");
    // The sums of the concepts' own liability accounts and of the workers' additional accounts
    // are read once each and listed positive first, then negative (a zero or empty sum is not
    // listed), each part in the order of the read.
    std::vector<RenglonPago> propias, adicionales;
    consultar(propias, QStringLiteral("k.cc_pasivo, k.descripcion"), {}, pasivo_propio, QStringLiteral("k.cc_pasivo, k.descripcion"),
              QStringLiteral(" ORDER BY k.cc_pasivo DESC"), por_cuenta(QStringLiteral("cc_pasivo")));
    consultar(adicionales, QStringLiteral("t.trc_cble, k.descripcion"), union_adicional, pasivo_adicional,
              QStringLiteral("k.descripcion, t.trc_cble"), {}, por_cuenta(QStringLiteral("trc_cble")),
              QStringLiteral(" AND (k.cc_pasivo IS NULL OR k.cc_pasivo = '') AND k.cta_adic > 0 AND k.aportes = 0"));
    auto agregar = [&r](const std::vector<RenglonPago>& filas, bool positivas) {
        for (const RenglonPago& f : filas)
            if (positivas ? f.monto > 0 : f.monto < 0)
                r.push_back(f);
    };
    agregar(propias, true);
    agregar(adicionales, true);
    // (these conditions are on the concept alone)
    const QString de_prestamos = QStringLiteral(" AND (k.interes <> 0 OR k.prestamo <> 0 OR k.anticipo <> 0)") + sin_adicional;
    // an interest concept that is no loan or advance and has its own liability account is summed
    // in the liability sums above already
    const QString sin_pasivo_propio = QStringLiteral(
        " AND NOT (k.interes <> 0 AND k.prestamo = 0 AND k.anticipo = 0 AND k.aportes = 0 AND p.prestacion = 0 "
        "AND k.cc_pasivo IS NOT NULL AND k.cc_pasivo <> '')");
    consultar(r, QStringLiteral("b.cc_pre, k.cc_pasivo, k.descripcion, b.Id_trabajador"), {}, de_prestamos + sin_pasivo_propio,
              QStringLiteral("b.cc_pre, k.cc_pasivo, k.descripcion, b.Id_trabajador"), QStringLiteral(" HAVING SUM(n.monto) > 0"),
              prestamos, de_prestamos);
    agregar(propias, false);
    agregar(adicionales, false);
    // negative loan sums, on the worker's loan account
    const QString de_prestamos_negativos = QStringLiteral(" AND k.prestamo <> 0 AND k.cc_pasivo IS NOT NULL") + sin_adicional;
    consultar(r, QStringLiteral("b.cc_pre, k.descripcion, b.Id_trabajador"), {}, de_prestamos_negativos,
              QStringLiteral("b.cc_pre, k.descripcion, b.Id_trabajador"),
              QStringLiteral(" HAVING SUM(n.monto) < 0 ORDER BY SUM(n.monto) DESC"), por_cuenta(QStringLiteral("cc_pre")),
              de_prestamos_negativos);
    return r;
}

QString validar_pago_lote(const std::vector<RenglonPago>& filas, const PagoLote& p)
{
    if (filas.empty())
        return QStringLiteral("Debe visualizar un proceso.");
    bool alguno = false, de_resumen = true;
    for (const RenglonPago& f : filas) {
        alguno = alguno || f.marcado;
        de_resumen = de_resumen && f.id_row == 0;
    }
    if (!alguno)
        return QStringLiteral("Debe seleccionar al menos un trabajador");
    if (p.resumen && !de_resumen)
        return QStringLiteral("Debe visualizar un proceso.");
    return {};
}

QString concepto_pago_nomina(const PagoLote& p)
{
    return (QStringLiteral("Pago Nómina/") + p.proceso_texto).toUpper() + QLatin1Char('/') + p.nomina_texto +
           QStringLiteral(" DIA ") + fecha_dmy(p.fecha);
}

int pagar_nomina_lote(Conexion& c, const SeleccionNomina& s, const std::vector<RenglonPago>& filas, const PagoLote& p)
{
    if (const QString rechazo = validar_pago_lote(filas, p); !rechazo.isEmpty())
        throw ErrorBD(rechazo);
    cargar_recargo_otros_bancos(p.cuenta);
    const Traspaso& t = traspaso();
    const double umbral = t.alto_valor_umbral, recargo_fijo = t.alto_valor_recargo, fraccion = t.alto_valor_porcentaje;
    const QString numero = p.numero.trimmed().isEmpty() ? p.hoy.toString(QStringLiteral("ddMMyyyy")) : p.numero;
    const QString concepto = concepto_pago_nomina(p);
    const QDate fecha = p.fecha;

    QStringList avisos;  // (told once the payment is saved)
    const int id = unidad_de_trabajo(c, [&]() -> int {
        avisos.clear();
        MovimientoDinero m;
        m.clase = ClaseMovimiento::Egreso;
        m.multimonedas = true;
        m.con_usuario = false;  // the payment's columns only
        const QString comprobante = numero_comprobante_egreso(c, p.forma, p.cuenta);
        m.encabezado = {{QStringLiteral("banco"), p.cuenta},
                        {QStringLiteral("fecha"), fecha},
                        {QStringLiteral("tipo_mov"), p.forma},
                        {QStringLiteral("nro_mov"), numero},
                        {QStringLiteral("id_benef"), p.codigo_benef.trimmed().isEmpty() ? QVariant() : QVariant(p.codigo_benef)},
                        {QStringLiteral("banco_ing"), QStringLiteral("")},
                        {QStringLiteral("concepto"), concepto},
                        {QStringLiteral("beneficiario"), p.nombre_benef},
                        {QStringLiteral("tipo_benef"), 3},
                        {QStringLiteral("comp_egr"), comprobante},
                        {QStringLiteral("recargo"), p.recargo ? sesion().dialecto_verdadero : 0}};
        QVariantList lineas_pagadas;
        QSet<int> trabajadores_validos;
        for (const RenglonPago& f : filas) {
            if (!f.marcado)
                continue;
            ColumnasMovimiento l = linea(f.nombre + QLatin1Char('/') + f.concepto, f.monto, fecha, f.cuenta, f.id_cc);
            bool numerico = false;
            const int trabajador = f.codigo.trimmed().toInt(&numerico);
            l.emplace_back(QStringLiteral("id_trab"), p.resumen ? QVariant(f.id_row) : numerico ? QVariant(trabajador) : QVariant());
            m.lineas.push_back(std::move(l));
            if (f.id_row > 0)
                lineas_pagadas << f.id_row;
            else if (numerico && !p.resumen)
                trabajadores_validos.insert(trabajador);  // a checked worker row that names no single line
        }
        const int id_mov = escribir_movimiento_dinero(c, m);
        const QVariant dia(QDateTime(fecha, QTime(0, 0)));
        for (qsizetype i = 0; i < lineas_pagadas.size(); i += kLoteIds) {
            const QVariantList lote = lineas_pagadas.mid(i, kLoteIds);
            QVariantList v{id_mov, dia};
            v << lote;
            if (c.ejecutar(QStringLiteral("UPDATE trab_nomina SET id_mov = ?, fecha_pago = ? WHERE fecha_pago IS NULL AND "
                                          "Id_principal IN (") +
                               lista_marcas(lote.size()) + QLatin1Char(')'),
                           v) < lote.size())
                throw ErrorBD(kYaPagados);
        }
        if (p.resumen || !trabajadores_validos.isEmpty()) {
            QVariantList vt;
            QString sub = trabajadores_de_corrida(s, vt);
            if (!p.resumen) {
                sub += QStringLiteral(" AND b.Id_trabajador IN (") + lista_marcas(trabajadores_validos.size()) + QLatin1Char(')');
                for (int id : trabajadores_validos)
                    vt << id;
            }
            marcar_corrida(c, s, id_mov, fecha, sub, vt);
        }
        // The surcharges and the IGTF movement are separate movements: one that fails is left
        // out (its description told once the payment is saved) and the payment goes on.
        if (p.forma == QLatin1String("TR") && umbral > 0 && p.recargo) {
            const QString cola = p.forma + QLatin1Char(' ') + numero + QStringLiteral(" Beneficiario ") + p.nombre_benef +
                                 QStringLiteral(" monto ");
            if (p.total >= umbral)
                registrar_comision_bancaria(p.cuenta, QVariant(), QStringLiteral("RECARGO TX ALTO VALOR ") + cola + monto_texto(recargo_fijo),
                                            fecha, numero, p.codigo_benef, p.nombre_benef, 3, recargo_fijo, &avisos, true);
            if (fraccion > 0)
                registrar_comision_bancaria(p.cuenta, QVariant(),
                                            numero_plano(fraccion * 100) + QStringLiteral("% COMISIÓN TRF OTROS BANCOS ") + cola +
                                                monto_texto(p.total * fraccion),
                                            fecha, numero, p.codigo_benef, p.nombre_benef, 3, p.total * fraccion, &avisos, true);
        }
        const AjustesEmpresa& e = empresa();
        if (p.generar_igtf && e.empresa_porc_igtf > 0 && (!e.empresa_fecha_igtf.isValid() || e.empresa_fecha_igtf <= fecha))
            registrar_egreso_igtf_banco(p.cuenta,
                                        QStringLiteral("Impuesto a las Grandes Transacciones Financieras ") + p.forma + QLatin1Char(' ') +
                                            numero + QLatin1Char(' ') + p.nombre_benef + QStringLiteral(" monto ") + monto_texto(p.total),
                                        fecha, numero, p.total, id_mov, p.codigo_benef, p.nombre_benef, 3, QStringLiteral("0"), &avisos);
        return id_mov;
    });
    mostrar_avisos_comision(avisos);
    return id;
}

std::vector<int> trabajadores_secuencia(const std::vector<RenglonPago>& filas)
{
    std::vector<int> r;
    QSet<int> vistos;
    for (const RenglonPago& f : filas) {
        bool ok = false;
        const int id = f.codigo.trimmed().toInt(&ok);
        if (!f.marcado || f.id_row <= 0 || !ok || vistos.contains(id))
            continue;
        vistos.insert(id);
        r.push_back(id);
    }
    return r;
}

std::vector<int> pagar_secuencia_cheques(Conexion& c, const SeleccionNomina& s, const std::vector<RenglonPago>& filas,
                                         const QString& cuenta, const QDate& fecha, long primer_cheque)
{
    const std::vector<int> secuencia = trabajadores_secuencia(filas);
    if (secuencia.empty())
        throw ErrorBD(QStringLiteral("No hay información que procesar"));
    return unidad_de_trabajo(c, [&]() -> std::vector<int> {
        std::vector<int> ids;
        long cheque = primer_cheque;
        for (int trabajador : secuencia) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT Nombre, Apellido FROM trabajador WHERE Id_trabajador = ?"), {trabajador});
            const QString nombre = rs.eof() ? QString()
                                            : rs.texto(QStringLiteral("Nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("Apellido"));
            rs.cerrar();
            const QString nro = QStringLiteral("%1").arg(cheque, 8, 10, QLatin1Char('0'));
            MovimientoDinero m;
            m.clase = ClaseMovimiento::Egreso;
            m.multimonedas = true;
            m.con_usuario = false;  // the cheque's columns only
            m.encabezado = {{QStringLiteral("banco"), cuenta},
                            {QStringLiteral("fecha"), fecha},
                            {QStringLiteral("tipo_mov"), QStringLiteral("CH")},
                            {QStringLiteral("nro_mov"), nro},
                            {QStringLiteral("id_benef"), trabajador},
                            {QStringLiteral("banco_ing"), QStringLiteral("")},
                            {QStringLiteral("concepto"), QStringLiteral("PAGO NÓMINA TRABAJADOR ") + nombre +
                                                             QStringLiteral(" DIA ") + fecha_dmy(fecha)},
                            {QStringLiteral("beneficiario"), nombre},
                            {QStringLiteral("tipo_benef"), 3},
                            {QStringLiteral("comp_egr"), numero_comprobante_egreso(c, QStringLiteral("CH"), cuenta)}};
            QVariantList listadas;  // the worker's listed lines
            for (const RenglonPago& f : filas) {
                if (f.codigo.trimmed().toInt() != trabajador)
                    continue;
                m.lineas.push_back(linea(f.nombre + QLatin1Char('/') + f.concepto + QStringLiteral("/ Desde") + fecha_dmy(s.desde) +
                                             QStringLiteral(" Hasta ") + fecha_dmy(s.hasta),
                                         f.monto, fecha, f.cuenta, f.id_cc));
                if (f.id_row > 0)
                    listadas << f.id_row;
            }
            // any of them paid by another workstation since the list was read: the lines are read
            // locked, so a workstation paying them now waits for this unit of work
            if (!listadas.isEmpty()) {
                Recordset pagadas;
                pagadas.abrir(c, QStringLiteral("SELECT Id_principal, fecha_pago FROM trab_nomina WHERE Id_principal IN (") +
                                     lista_marcas(listadas.size()) + QLatin1Char(')') + bloqueo_lectura(),
                              listadas);
                for (; !pagadas.eof(); pagadas.siguiente())
                    if (!pagadas.nulo(QStringLiteral("fecha_pago")))
                        throw ErrorBD(kYaPagados);
            }
            const int id_mov = escribir_movimiento_dinero(c, m);
            // the run's lines are marked for a worker of the chosen employee type that passes the
            // filter; another worker's cheque is written without marking them
            QVariantList vt;
            const QString sub = trabajadores_de_corrida(s, vt) + QStringLiteral(" AND b.Id_trabajador = ?");
            vt << trabajador;
            marcar_corrida(c, s, id_mov, fecha, sub, vt);
            ids.push_back(id_mov);
            ++cheque;
        }
        return ids;
    });
}

// ---- one worker's periods

std::vector<PeriodoNomina> listar_nominas_trabajador(Conexion& c, int id_trabajador)
{
    std::vector<PeriodoNomina> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT DISTINCT n.id_proceso, t.descripcion, n.fecha_inicio, n.fecha_fin FROM trab_nomina n "
                               "INNER JOIN trab_tipo_nomina t ON t.id_tipo_nomina = n.id_proceso WHERE n.id_trabajador = ? "
                               "ORDER BY n.fecha_inicio DESC"),
             {id_trabajador});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.entero(QStringLiteral("id_proceso")), rs.texto(QStringLiteral("descripcion")),
                     rs.fecha(QStringLiteral("fecha_inicio")), rs.fecha(QStringLiteral("fecha_fin"))});
    return r;
}

std::vector<LineaVoucher> lineas_pago_trabajador(Conexion& c, int id_trabajador, const std::vector<PeriodoNomina>& periodos)
{
    std::vector<LineaVoucher> r;
    for (const PeriodoNomina& p : periodos) {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT n.monto, b.cc_ant, b.cc_pre, b.cc_pso, k.descripcion, k.prestamo, k.anticipo, k.cta_adic, "
                                "k.cc_pasivo, p.prestacion") +
                     kDesdeNomina +
                     QStringLiteral("WHERE n.id_trabajador = ? AND n.id_proceso = ? AND n.fecha_inicio >= ? AND n.fecha_fin < ? "
                                    "AND n.fecha_pago IS NULL AND n.monto <> 0 AND k.tipo_movimiento = 'Total' AND k.aportes = 0 "
                                    // (lines of one priority by entry: the worker's index, in which SQLite's
                                    // plan reads them, where MariaDB's plans give them in no fixed order)
                                    "ORDER BY b.Apellido, b.Nombre, b.Id_trabajador, b.Cedula, k.prioridad, n.Id_principal"),
                 {id_trabajador, p.id_tipo, p.desde, p.hasta.addDays(1)});
        for (; !rs.eof(); rs.siguiente()) {
            LineaVoucher l;
            if (marcado(rs.campo(QStringLiteral("prestamo"))))
                l.cuenta = rs.texto(QStringLiteral("cc_pre"));
            else if (marcado(rs.campo(QStringLiteral("anticipo"))))
                l.cuenta = rs.texto(QStringLiteral("cc_ant"));
            else if (marcado(rs.campo(QStringLiteral("prestacion"))))
                l.cuenta = rs.texto(QStringLiteral("cc_pso"));
            else if (rs.entero(QStringLiteral("cta_adic")) > 0)
                l.cuenta = cuenta_contable_trabajador(rs.entero(QStringLiteral("cta_adic")), id_trabajador);
            else
                l.cuenta = rs.texto(QStringLiteral("cc_pasivo"));
            l.descripcion = rs.texto(QStringLiteral("descripcion")).trimmed();
            // rounded to the mask's decimals, halves to the even digit
            l.monto = redondear(rs.doble(QStringLiteral("monto")), decimales_mascara(empresa().formato_numero));
            r.push_back(l);
        }
    }
    return r;
}

int pendientes_trabajador(Conexion& c, int id_trabajador, const std::vector<PeriodoNomina>& periodos)
{
    int n = 0;
    for (const PeriodoNomina& p : periodos) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE id_trabajador = ? AND id_proceso = ? AND fecha_inicio >= ? "
                                   "AND fecha_fin < ? AND fecha_pago IS NULL"),
                 {id_trabajador, p.id_tipo, p.desde, p.hasta.addDays(1)});
        n += a_entero(rs.campo(0));
    }
    return n;
}

void marcar_pago_trabajador(Conexion& c, int id_trabajador, const std::vector<PeriodoNomina>& periodos, int id_mov,
                            const QDate& fecha, int pendientes)
{
    int marcadas = 0;
    for (const PeriodoNomina& p : periodos)
        marcadas += c.ejecutar(QStringLiteral("UPDATE trab_nomina SET id_mov = ?, fecha_pago = ? WHERE id_trabajador = ? AND id_proceso = ? "
                                              "AND fecha_inicio >= ? AND fecha_fin < ? AND fecha_pago IS NULL"),
                               {id_mov, QDateTime(fecha, QTime(0, 0)), id_trabajador, p.id_tipo, p.desde, p.hasta.addDays(1)});
    // a period that was paid already when the lines were gathered marks nothing and is no refusal
    if (marcadas < pendientes)
        throw ErrorBD(kYaPagados);
}

// ---- withholdings and filters

bool leer_filtro_conceptos(const QString& texto, std::vector<int>& ids)
{
    ids.clear();
    if (texto.trimmed().isEmpty())
        return false;
    for (const QString& pieza : texto.split(QLatin1Char(','))) {
        bool ok = false;
        const int id = pieza.trimmed().toInt(&ok);
        if (!ok)
            return false;
        ids.push_back(id);
    }
    return true;
}

std::vector<TotalRetencion> listar_retenciones_nomina(Conexion& c, const std::vector<int>& ids, const QDate& desde,
                                                      const QDate& hasta)
{
    if (ids.empty())
        throw ErrorBD(QStringLiteral("El filtro no tiene conceptos"));
    std::vector<TotalRetencion> r;
    QVariantList v{desde, hasta.addDays(1)};
    for (int id : ids)
        v << id;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT k.cc_pasivo, k.descripcion, SUM(n.monto) AS suma FROM trab_nomina n "
                            "INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto "
                            "WHERE n.fecha_inicio >= ? AND n.fecha_inicio < ? AND n.id_concepto IN (") +
                 lista_marcas(qsizetype(ids.size())) +
                 QStringLiteral(") GROUP BY k.cc_pasivo, k.descripcion ORDER BY k.cc_pasivo, k.descripcion"),
             v);
    const QString cola = QStringLiteral(" Desde ") + fecha_dmy(desde) + QStringLiteral(" Al ") + fecha_dmy(hasta);
    for (; !rs.eof(); rs.siguiente()) {
        const double suma = suma_de_columna(c, rs.campo(QStringLiteral("suma")));
        if (suma == 0)
            continue;
        r.push_back({rs.texto(QStringLiteral("cc_pasivo")), rs.texto(QStringLiteral("descripcion")).trimmed() + cola,
                     std::abs(suma)});
    }
    return r;
}

std::vector<FiltroNomina> listar_filtros_nomina(Conexion& c)
{
    std::vector<FiltroNomina> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT tf_id, tf_descrip, tf_filtro FROM trab_filtros"));
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.entero(QStringLiteral("tf_id")), rs.texto(QStringLiteral("tf_descrip")), rs.texto(QStringLiteral("tf_filtro"))});
    return r;
}

int guardar_filtro_nomina(Conexion& c, int id, const QString& descripcion, const std::vector<int>& ids)
{
    QStringList piezas;
    for (int i : ids)
        piezas << QString::number(i);
    // the empty texts are stored empty, not Null
    const QString filtro = piezas.isEmpty() ? QStringLiteral("") : piezas.join(QLatin1Char(','));
    const QString texto = descripcion.isNull() ? QStringLiteral("") : descripcion;
    return unidad_de_trabajo(c, [&]() -> int {
        if (id != 0) {
            c.ejecutar(QStringLiteral("UPDATE trab_filtros SET tf_descrip = ?, tf_filtro = ? WHERE tf_id = ?"), {texto, filtro, id});
            return id;
        }
        c.ejecutar(QStringLiteral("INSERT INTO trab_filtros (tf_descrip, tf_filtro) VALUES (?, ?)"), {texto, filtro});
        return int(c.ultimo_id());
    });
}

QString descripcion_concepto_nomina(Conexion& c, int id_concepto)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT descripcion FROM trab_conceptos WHERE id_concepto_nomina = ?"), {id_concepto});
    return rs.eof() ? QString() : rs.texto(QStringLiteral("descripcion"));
}

}  // namespace morvel
