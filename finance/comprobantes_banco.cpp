#include "finance/comprobantes_banco.h"

#include "core/rutinas/codigos_requeridos.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/fallas.h"
#include "core/db/procedimientos.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/bancos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/igtf.h"
#include "core/negocio/pagos.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QLocale>

#include <cmath>

namespace morvel {

namespace {

QString tabla_enc(ClaseMovimiento c) { return tabla_encabezado_movimiento(c); }
QString tabla_ren(ClaseMovimiento c) { return tabla_renglones_movimiento(c); }

int verdadero(bool b) { return b ? sesion().dialecto_verdadero : 0; }

QString monto_texto(double v) { return formatear_numero(v, empresa().formato_numero); }

ColumnasMovimiento columnas_tercero(short tipo, const QString& clave)
{
    if (clave.trimmed().isEmpty())
        return {{QStringLiteral("tipo"), QVariant()},       {QStringLiteral("codcli"), QVariant()},
                {QStringLiteral("codprov"), QVariant()},    {QStringLiteral("id_trabajador"), QVariant()},
                {QStringLiteral("id_benef"), QVariant()}};
    return columnas_beneficiario_movimiento(tipo, clave);
}

// The header columns both sides of a voucher share.
ColumnasMovimiento encabezado_comun(const Comprobante& v)
{
    ColumnasMovimiento e = {{QStringLiteral("banco"), v.cuenta},
                            {QStringLiteral("fecha"), v.fecha},
                            {QStringLiteral("tipo_mov"), v.forma},
                            {QStringLiteral("nro_mov"), v.numero},
                            {QStringLiteral("banco_mov"), QVariant()},
                            {QStringLiteral("concepto"), v.concepto.toUpper()},
                            {QStringLiteral("beneficiario"), v.beneficiario},
                            {QStringLiteral("tipo_benef"), v.tipo_benef},
                            {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                            {QStringLiteral("observacion"), texto_columna(v.observacion)},
                            {QStringLiteral("tipo_dnc"), texto_columna(v.tipo_dnc)},
                            {QStringLiteral("diferido"), verdadero(v.diferido)},
                            {QStringLiteral("id_benef2"), v.id_benef2},
                            {QStringLiteral("beneficiario2"), texto_columna(v.beneficiario2)},
                            {QStringLiteral("recargo"), verdadero(v.recargo)},
                            {QStringLiteral("id_obr"), v.id_obra}};
    const ColumnasMovimiento t = columnas_tercero(v.tipo_benef, v.clave_benef);
    e.insert(e.end(), t.begin(), t.end());
    return e;
}

// The lines as stored. A new voucher writes a line's description, amount, ledger account and
// cost centre (and the date); a modified voucher writes every line whole again: its document (an
// income's number 0 for none, an expense's the text) and its worker.
std::vector<ColumnasMovimiento> renglones(const Comprobante& v, bool reescritos = false)
{
    std::vector<ColumnasMovimiento> r;
    for (const LineaComprobante& l : v.lineas) {
        ColumnasMovimiento f = {{QStringLiteral("descripcion"), l.descripcion},
                                {QStringLiteral("monto"), l.monto},
                                {QStringLiteral("cc_mov"), l.cuenta_contable},
                                {QStringLiteral("id_cc"), l.id_cc}};
        if (reescritos) {
            const bool con_trabajador = !l.id_trab.isNull() && !l.id_trab.toString().trimmed().isEmpty();
            f.emplace_back(QStringLiteral("id_trab"), con_trabajador ? QVariant(a_entero(l.id_trab)) : QVariant());
            f.emplace_back(QStringLiteral("tipo_doc"), l.tipo_doc);
            // an income line's document number is a whole number (0 when the line has none);
            // an expense line keeps the supplier's text
            if (v.clase == ClaseMovimiento::Ingreso)
                f.emplace_back(QStringLiteral("numero"), l.numero.trimmed().isEmpty() ? 0 : l.numero.trimmed().toInt());
            else
                f.emplace_back(QStringLiteral("numero"), l.numero);
            if (v.clase == ClaseMovimiento::Egreso)
                f.emplace_back(QStringLiteral("codprov"), l.codprov);
        }
        r.push_back(std::move(f));
    }
    return r;
}

// The commissions of a "TR" payment to another holder (debit notes on the paying account). The
// warnings of an account without a bank, and the failure of a commission, which the save leaves
// out and goes on without, go to `avisos`, for the end of the save.
void comisiones_transferencia(const QString& cuenta, const QString& forma, const QString& numero, const QDate& fecha,
                              const QString& clave, const QString& nombre, short tipo_benef, double total, bool recargo,
                              QStringList& avisos)
{
    const QString cola = forma + QLatin1Char(' ') + numero + QLatin1Char(' ') + nombre + QStringLiteral(" monto ");
    registrar_comision_bancaria(cuenta, QVariant(), QStringLiteral("Pago a Terceros Movimiento ") + cola + monto_texto(total), fecha,
                                numero, clave, nombre, tipo_benef, 0, &avisos, true);
    if (!recargo)
        return;
    cargar_recargo_otros_bancos(cuenta);
    const Traspaso& t = traspaso();
    if (!(t.alto_valor_umbral > 0))
        return;
    if (total >= t.alto_valor_umbral)
        registrar_comision_bancaria(cuenta, QVariant(), QStringLiteral("RECARGO TX ALTO VALOR ") + cola + monto_texto(t.alto_valor_recargo),
                                    fecha, numero, clave, nombre, tipo_benef, t.alto_valor_recargo, &avisos, true);
    if (t.alto_valor_porcentaje > 0) {
        const double monto = total * t.alto_valor_porcentaje;
        registrar_comision_bancaria(cuenta, QVariant(),
                                    numero_plano_texto(t.alto_valor_porcentaje * 100) + QStringLiteral("% COMISIÓN TRF OTROS BANCOS ") +
                                        cola + monto_texto(monto),
                                    fecha, numero, clave, nombre, tipo_benef, monto, &avisos, true);
    }
}

// Whether the IGTF is charged on an expense of that date.
bool igtf_aplica(const QDate& fecha)
{
    const AjustesEmpresa& e = empresa();
    return e.empresa_porc_igtf > 0 && !(e.empresa_fecha_igtf.isValid() && e.empresa_fecha_igtf > fecha);
}

QString concepto_igtf(const QString& forma, const QString& numero, const QString& nombre, double total)
{
    return QStringLiteral("Impuesto a las Grandes Transacciones Financieras ") + forma + QLatin1Char(' ') + numero + QLatin1Char(' ') +
           nombre + QStringLiteral(" monto ") + monto_texto(total);
}

// The IGTF expense of a saved expense; when it fails the save goes on without it and the
// failure joins `avisos`, for the end of the save.
void igtf_egreso(const QString& cuenta, const QString& forma, const QString& numero, const QDate& fecha, double total,
                 int id_mov, const QString& clave, const QString& nombre, short tipo_benef, bool diferido, QStringList& avisos)
{
    if (!igtf_aplica(fecha))
        return;
    registrar_egreso_igtf_banco(cuenta, concepto_igtf(forma, numero, nombre, total), fecha, numero, total, id_mov, clave, nombre,
                                tipo_benef, diferido ? QStringLiteral("-1") : QStringLiteral("0"), &avisos);
}

// The IGTF expense of a modified expense: a failure undoes only its own writes (back to a
// savepoint) and the modification goes on. Answers the failure's description, empty when none.
QString igtf_egreso_modificado(Conexion& c, const Comprobante& v, int id_mov)
{
    if (!igtf_aplica(v.fecha))
        return {};
    const double total = total_comprobante(v);
    c.ejecutar(QStringLiteral("SAVEPOINT igtf_modificado"));
    try {
        escribir_egreso_igtf_banco(v.cuenta, concepto_igtf(v.forma, v.numero, v.beneficiario, total), v.fecha, v.numero, total, id_mov,
                                   v.clave_benef, v.beneficiario, v.tipo_benef, v.diferido ? QStringLiteral("-1") : QStringLiteral("0"));
    } catch (const ErrorBD& e) {
        // (a lock conflict or a lost connection ends the whole unit, which may run again)
        if (e.conflicto() || e.conexion_perdida())
            throw;
        c.ejecutar(QStringLiteral("ROLLBACK TO SAVEPOINT igtf_modificado"));
        c.ejecutar(QStringLiteral("RELEASE SAVEPOINT igtf_modificado"));
        // (the modification itself is saved: not the words that say nothing was)
        return causa_sin_guardado(e.mensaje());
    }
    c.ejecutar(QStringLiteral("RELEASE SAVEPOINT igtf_modificado"));
    return {};
}

bool publicado(const QVariant& nro_asi) { return !nro_asi.isNull() && !nro_asi.toString().trimmed().isEmpty(); }

// What every save asks of a voucher's header and lines, before its own checks.
QString revisar_basicos_comprobante(const Comprobante& v)
{
    if (!v.fecha.isValid())
        return QStringLiteral("Debe especificar una fecha del movimiento");
    if (v.cuenta.trimmed().isEmpty())
        return QStringLiteral("Debe Seleccionar un banco para continuar ");
    if (v.lineas.empty())
        return QStringLiteral("No hay registros que procesar");
    return {};
}

// The account is one the company has: the movement's header names it through a foreign key. The
// beneficiary's code is stored as typed (no key stands behind it).
QString revisar_codigos_comprobante(const Comprobante& v)
{
    return revisar_codigos(conexion(), {codigo_requerido(QStringLiteral("cuenta bancaria o caja"), true,
                                                         QStringLiteral("cuentas_bancarias"), {QStringLiteral("codigo")},
                                                         {v.cuenta})})
        .mensaje;
}

}  // namespace

QString numero_comprobante_egreso(Conexion& c, const QString& forma, const QString& cuenta)
{
    if (empresa().empresa_correlativo != 0) {
        // the account's row serialises the savers of its numbers
        bloquear_fila(c, QStringLiteral("cuentas_bancarias"), QStringLiteral("codigo"), cuenta);
        const QString siguiente = siguiente_comprobante_egreso(forma, cuenta);
        bool ok = false;
        const qlonglong n = siguiente.toLongLong(&ok);
        return ok ? QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')) : siguiente;
    }
    if (forma == QLatin1String("CH")) {
        // a counter that holds no number ("N/A", or none yet) gives this voucher no number and
        // is left at 0, so that the next cheque is number 1
        const QString tomado = reservar_correlativo(QStringLiteral("compegr"));
        bool ok = false;
        const qlonglong n = tomado.toLongLong(&ok);
        return ok ? QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')) : QString();
    }
    return {};
}

QString tomar_numero_efectivo(Conexion& c)
{
    // the counter keeps the plain number taken; one that holds no number ("N/A", or none yet)
    // proposes none and is left at 0
    return unidad_de_trabajo(c, [] { return reservar_correlativo(QStringLiteral("corefec")); });
}

QString numero_plano_texto(double v)
{
    QString t = QString::number(std::fabs(v), 'g', 15);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    return (v < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + t;
}

double total_comprobante(const Comprobante& v)
{
    double s = 0;
    for (const LineaComprobante& l : v.lineas)
        s += l.monto;
    return s;
}

QString validar_comprobante(const Comprobante& v)
{
    if (const QString rechazo = revisar_basicos_comprobante(v); !rechazo.isEmpty())
        return rechazo;
    if (v.concepto.trimmed().isEmpty())
        return QStringLiteral("Debe especificar un concepto");
    if (v.forma.trimmed().isEmpty())
        return QStringLiteral("Debe especificar una forma de pago");
    if (v.numero.trimmed().isEmpty())
        return QStringLiteral("Debe especificar un numero de movimiento");
    if (v.clave_benef.trimmed().isEmpty())
        return QStringLiteral("Debe especificar un beneficiario");
    // (an account the company does not have is refused where the movement is written)
    return {};
}

void marcar_cheque_usado(Conexion& c, const QString& cuenta, const QString& numero)
{
    bool ok = false;
    const qlonglong n = numero.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    c.ejecutar(QStringLiteral("UPDATE cb_nro_cheques SET usado = ? WHERE id_cb = ? AND numero = ?"),
               {sesion().dialecto_verdadero, cuenta, n});
}

ComprobanteGuardado guardar_comprobante(Conexion& c, const Comprobante& v, const PasoAlGuardar& paso)
{
    const QString rechazo = validar_comprobante(v);
    if (!rechazo.isEmpty())
        throw ErrorBD(rechazo);
    const double total = total_comprobante(v);
    QStringList avisos;  // (told once the voucher is saved)
    const ComprobanteGuardado g = unidad_de_trabajo(c, [&] {
        avisos.clear();
        ComprobanteGuardado r;
        MovimientoDinero m;
        m.clase = v.clase;
        m.multimonedas = true;
        // (an id another workstation took first is refused by the table's key: no other is taken)
        m.numero_libre = false;
        m.encabezado = encabezado_comun(v);
        if (v.clase == ClaseMovimiento::Ingreso) {
            m.encabezado.emplace_back(QStringLiteral("banco_egr"), texto_columna(v.otra_cuenta));
            m.encabezado.emplace_back(QStringLiteral("nro_nc"), texto_columna(v.nro_nc));
            const QString tomado = reservar_correlativo(QStringLiteral("comping"));
            bool ok = false;
            const qlonglong n = tomado.trimmed().toLongLong(&ok);
            if (tomado != QLatin1String("N/A") && ok)
                r.comprobante = QString::number(n);
            m.encabezado.emplace_back(QStringLiteral("comp_ing"), r.comprobante.isEmpty() ? QVariant() : QVariant(r.comprobante));
        } else {
            m.encabezado.emplace_back(QStringLiteral("banco_ing"), texto_columna(v.otra_cuenta));
            bool ok = false;
            const int nc = v.nro_nc.trimmed().toInt(&ok);
            m.encabezado.emplace_back(QStringLiteral("nro_nc"), ok ? nc : 0);
            r.comprobante = numero_comprobante_egreso(c, v.forma, v.cuenta);
            m.encabezado.emplace_back(QStringLiteral("comp_egr"), texto_columna(r.comprobante));
        }
        m.lineas = renglones(v);
        r.id_mov = escribir_movimiento_dinero(c, m);
        if (v.clase == ClaseMovimiento::Egreso) {
            if (v.forma == QLatin1String("CH"))
                marcar_cheque_usado(c, v.cuenta, v.numero);
            if (v.forma == QLatin1String("TR"))
                comisiones_transferencia(v.cuenta, v.forma, v.numero, v.fecha, v.clave_benef, v.beneficiario, v.tipo_benef,
                                         total, v.recargo, avisos);
            if (v.generar_igtf && v.forma != QLatin1String("TF"))
                igtf_egreso(v.cuenta, v.forma, v.numero, v.fecha, total, r.id_mov, v.clave_benef, v.beneficiario,
                            v.tipo_benef, v.diferido, avisos);
        }
        if (paso)
            paso(c, r.id_mov);
        return r;
    });
    mostrar_avisos_comision(avisos);
    return g;
}

MovimientoRepetido buscar_movimiento_repetido(Conexion& c, const QString& cuenta, const QString& forma,
                                              const QString& numero)
{
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT SUM(r.monto) AS total, MAX(e.fecha) AS fecha FROM enc_cxp e "
                            "INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                            "WHERE e.banco = ? AND e.tipo_mov = ? AND e.nro_mov = ?"),
             {cuenta, forma, numero});
    MovimientoRepetido r;
    if (!rs.eof() && !rs.nulo(QStringLiteral("total"))) {
        r.existe = true;
        r.total = rs.doble(QStringLiteral("total"));
        r.fecha = rs.campo(QStringLiteral("fecha")).toDate();
    }
    return r;
}

Comprobante cargar_movimiento(Conexion& c, ClaseMovimiento clase, int id_mov, QString* comprobante, QString* estado, bool* existe)
{
    Comprobante v = cargar_encabezado_movimiento(c, clase, id_mov, comprobante, estado, existe);
    v.lineas = cargar_renglones_comprobante(c, clase, id_mov);
    return v;
}

Comprobante cargar_encabezado_movimiento(Conexion& c, ClaseMovimiento clase, int id_mov, QString* comprobante, QString* estado,
                                         bool* existe)
{
    const bool ingreso = clase == ClaseMovimiento::Ingreso;
    // the columns the voucher takes, not every column of the header and its lines
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT banco, %2, fecha, tipo_mov, nro_mov, concepto, beneficiario, tipo_benef, tipo, codcli, codprov, "
                            "id_trabajador, id_benef, observacion, tipo_dnc, nro_nc, diferido, recargo, id_benef2, beneficiario2, "
                            "id_obr, nro_asi, %3, status FROM %1 WHERE id_mov = ?")
                 .arg(tabla_enc(clase), ingreso ? QStringLiteral("banco_egr") : QStringLiteral("banco_ing"),
                      ingreso ? QStringLiteral("comp_ing") : QStringLiteral("comp_egr")),
             {id_mov});
    if (existe)
        *existe = !rs.eof();
    Comprobante v;
    v.clase = clase;
    if (rs.eof()) {
        if (!existe)
            throw ErrorBD(QStringLiteral("El movimiento %1 no existe").arg(id_mov));
    } else {
        v.cuenta = rs.texto(QStringLiteral("banco"));
        v.otra_cuenta = rs.texto(ingreso ? QStringLiteral("banco_egr") : QStringLiteral("banco_ing"));
        v.fecha = rs.campo(QStringLiteral("fecha")).toDate();
        v.forma = rs.texto(QStringLiteral("tipo_mov"));
        v.numero = rs.texto(QStringLiteral("nro_mov"));
        v.concepto = rs.texto(QStringLiteral("concepto"));
        v.beneficiario = rs.texto(QStringLiteral("beneficiario"));
        v.beneficiario_nulo = rs.nulo(QStringLiteral("beneficiario"));
        // a movement whose writer set no kind names an other payee
        v.tipo_benef_nulo = rs.nulo(QStringLiteral("tipo_benef"));
        v.tipo_benef = v.tipo_benef_nulo ? short(3) : static_cast<short>(a_entero(rs.campo(QStringLiteral("tipo_benef"))));
        if (!rs.nulo(QStringLiteral("codcli")))
            v.claves_benef[0] = rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"));
        v.claves_benef[1] = rs.texto(QStringLiteral("codprov"));
        v.claves_benef[2] = rs.nulo(QStringLiteral("id_trabajador")) ? QString() : rs.texto(QStringLiteral("id_trabajador"));
        v.claves_benef[3] = rs.nulo(QStringLiteral("id_benef")) ? QString() : rs.texto(QStringLiteral("id_benef"));
        switch (v.tipo_benef) {
        case 0:
            if (!rs.nulo(QStringLiteral("codcli")))
                v.clave_benef = rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"));
            break;
        case 1: v.clave_benef = rs.texto(QStringLiteral("codprov")); break;
        case 2: v.clave_benef = rs.nulo(QStringLiteral("id_trabajador")) ? QString() : rs.texto(QStringLiteral("id_trabajador")); break;
        default: v.clave_benef = rs.nulo(QStringLiteral("id_benef")) ? QString() : rs.texto(QStringLiteral("id_benef")); break;
        }
        v.observacion = rs.texto(QStringLiteral("observacion"));
        v.tipo_dnc = rs.texto(QStringLiteral("tipo_dnc"));
        v.nro_nc = rs.texto(QStringLiteral("nro_nc"));
        v.diferido_guardado = a_entero(rs.campo(QStringLiteral("diferido")));
        v.recargo_guardado = a_entero(rs.campo(QStringLiteral("recargo")));
        v.diferido = v.diferido_guardado != 0;
        v.recargo = v.recargo_guardado != 0;
        v.id_benef2 = a_entero(rs.campo(QStringLiteral("id_benef2")));
        v.beneficiario2 = rs.texto(QStringLiteral("beneficiario2"));
        v.id_obra = a_entero(rs.campo(QStringLiteral("id_obr")));
        v.asiento = rs.texto(QStringLiteral("nro_asi")).trimmed();
        if (comprobante)
            *comprobante = rs.texto(ingreso ? QStringLiteral("comp_ing") : QStringLiteral("comp_egr"));
        if (estado)
            *estado = rs.texto(QStringLiteral("status"));
    }
    return v;
}

std::vector<LineaComprobante> cargar_renglones_comprobante(Conexion& c, ClaseMovimiento clase, int id_mov)
{
    const bool ingreso = clase == ClaseMovimiento::Ingreso;
    std::vector<LineaComprobante> lineas;
    Recordset rs;
    // the lines' columns by position (an income's lines have no supplier)
    rs.abrir(c,
             QStringLiteral("SELECT cc_mov, descripcion, monto, id_cc, tipo_doc, numero, id_trab, id_registro%2 FROM %1 "
                            "WHERE id_mov = ? ORDER BY id_registro")
                 .arg(tabla_ren(clase), ingreso ? QString() : QStringLiteral(", codprov")),
             {id_mov});
    for (; !rs.eof(); rs.siguiente()) {
        LineaComprobante l;
        l.cuenta_contable = a_texto(rs.campo(0));
        l.descripcion = a_texto(rs.campo(1));
        l.monto = a_doble(rs.campo(2));
        l.id_cc = rs.campo(3);
        l.tipo_doc = a_texto(rs.campo(4));
        l.numero = a_texto(rs.campo(5));
        l.id_trab = rs.campo(6);
        l.id_registro = a_entero(rs.campo(7));
        if (!ingreso)
            l.codprov = a_texto(rs.campo(8));
        lineas.push_back(l);
    }
    return lineas;
}

QString validar_modificacion_movimiento(Conexion& c, int id_mov, const Comprobante& v)
{
    // what every save asks of the voucher; a stored movement needs no concept, payment form or
    // number of its own (other writers store movements without them)
    if (const QString rechazo = revisar_basicos_comprobante(v); !rechazo.isEmpty())
        return rechazo;
    if (!es_fecha_posterior_cierre_contable(v.fecha))
        return QStringLiteral("No se Puede(n) incluir Registro(s) o Modificar menores a la Fecha ") +
               QLocale().toString(empresa().fecha_ultimo_cierre_contable, QLocale::ShortFormat);
    if (v.clave_benef.trimmed().isEmpty())
        return QStringLiteral("Debe especificar un beneficiario");
    if (const QString rechazo = revisar_codigos_comprobante(v); !rechazo.isEmpty())
        return rechazo;
    const bool ingreso = v.clase == ClaseMovimiento::Ingreso;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT nro_asi, %1 AS enlace FROM %2 WHERE id_mov = ?")
                    .arg(ingreso ? QStringLiteral("id_mov_be") : QStringLiteral("id_mov_bi"), tabla_enc(v.clase)),
             {id_mov});
    const bool existe = !rs.eof();
    const bool contabilizado = existe && publicado(rs.campo(QStringLiteral("nro_asi")));
    const int enlace = existe ? a_entero(rs.campo(QStringLiteral("enlace"))) : 0;
    rs.cerrar();
    QString otro = QString::number(enlace);
    if (enlace > 0 && tiene_asiento_contable_documento(QString(), otro, ingreso ? 4 : 3, QString(), false, v.fecha))
        return QStringLiteral("El movimiento asociado al egreso ya fue contabilizado");
    // a posted movement, and one deleted since it was shown, are not rewritten
    if (!existe || contabilizado)
        return QStringLiteral("Movimiento contabilizado no puede ser modificado");
    return {};
}

QString modificar_movimiento(Conexion& c, int id_mov, const Comprobante& v, const QString& comprobante, const QObject* formulario)
{
    if (const QString rechazo = validar_modificacion_movimiento(c, id_mov, v); !rechazo.isEmpty())
        throw ErrorBD(rechazo);
    const bool ingreso = v.clase == ClaseMovimiento::Ingreso;
    QString numero_egreso = comprobante;
    QString falla_igtf;
    unidad_de_trabajo(c, [&] {
        numero_egreso = comprobante;
        falla_igtf.clear();
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT nro_asi, %1 AS enlace, %2 AS cuenta_pagadora FROM %3 WHERE id_mov = ?")
                        .arg(ingreso ? QStringLiteral("id_mov_be") : QStringLiteral("id_mov_bi"),
                             ingreso ? QStringLiteral("banco_egr") : QStringLiteral("banco"), tabla_enc(v.clase)),
                 {id_mov});
        if (rs.eof() || publicado(rs.campo(QStringLiteral("nro_asi"))))
            throw ErrorBD(QStringLiteral("Movimiento contabilizado no puede ser modificado"));
        const int enlace = a_entero(rs.campo(QStringLiteral("enlace")));
        // the cheque belongs to the paying account: the expense's own, or the one an income was
        // paid from (a transfer's source account; none for a plain income)
        const QString cuenta_cheque = ingreso ? rs.texto(QStringLiteral("cuenta_pagadora")).trimmed() : v.cuenta;
        rs.cerrar();
        if (enlace > 0) {
            // the other side of a posted pair would change under its journal entry
            QString otro = QString::number(enlace);
            if (tiene_asiento_contable_documento(QString(), otro, ingreso ? 4 : 3, QString(), false, v.fecha))
                throw ErrorBD(QStringLiteral("El movimiento asociado al egreso ya fue contabilizado"));
        }
        if (!ingreso && empresa().empresa_correlativo == 0 && numero_egreso.trimmed().isEmpty() &&
            v.forma == QLatin1String("CH")) {
            numero_egreso = numero_comprobante_egreso(c, v.forma, v.cuenta);
            c.ejecutar(QStringLiteral("UPDATE enc_cxp SET comp_egr = ? WHERE id_mov = ?"), {numero_egreso, id_mov});
        }
        // the movement keeps its account, status, user, time, voucher numbers and links
        const ColumnasMovimiento t = columnas_tercero(v.tipo_benef, v.clave_benef);
        QVariantList valores = {v.fecha,
                                v.forma,
                                v.numero,
                                v.concepto,
                                v.beneficiario,
                                v.tipo_benef,
                                verdadero(v.diferido),
                                verdadero(v.recargo),
                                v.id_obra,
                                texto_columna(v.observacion),
                                v.id_benef2,
                                texto_columna(v.beneficiario2)};
        QString sets = QStringLiteral("fecha = ?, tipo_mov = ?, nro_mov = ?, concepto = ?, beneficiario = ?, "
                                      "tipo_benef = ?, diferido = ?, recargo = ?, id_obr = ?, observacion = ?, id_benef2 = ?, "
                                      "beneficiario2 = ?");
        for (const auto& [columna, valor] : t) {
            sets += QStringLiteral(", ") + columna + QStringLiteral(" = ?");
            valores << valor;
        }
        valores << id_mov;
        c.ejecutar(QStringLiteral("UPDATE %1 SET %2 WHERE id_mov = ?").arg(tabla_enc(v.clase), sets), valores);
        reemplazar_renglones_movimiento(c, v.clase, id_mov, renglones(v, true));
        if (v.forma == QLatin1String("CH") && !cuenta_cheque.isEmpty())
            marcar_cheque_usado(c, cuenta_cheque, v.numero);
        if (enlace > 0) {
            // the other side of a linked pair keeps its lines, scaled to the new total
            const ClaseMovimiento otra = ingreso ? ClaseMovimiento::Egreso : ClaseMovimiento::Ingreso;
            const double nuevo = total_comprobante(v);
            Recordset rr;
            rr.abrir(c, QStringLiteral("SELECT id_registro, monto FROM %1 WHERE id_mov = ? ORDER BY id_registro")
                            .arg(tabla_ren(otra)),
                     {enlace});
            std::vector<std::pair<QVariant, double>> lineas;
            double anterior = 0;
            for (; !rr.eof(); rr.siguiente()) {
                lineas.emplace_back(rr.campo(QStringLiteral("id_registro")), rr.doble(QStringLiteral("monto")));
                anterior += lineas.back().second;
            }
            rr.cerrar();
            double asignado = 0;
            for (std::size_t i = 0; i < lineas.size(); ++i) {
                double monto;
                if (i + 1 == lineas.size())
                    monto = nuevo - asignado;  // the last line takes the rounding rest
                else if (anterior != 0)
                    monto = redondear(lineas[i].second * nuevo / anterior, 2);
                else
                    monto = 0;
                asignado += monto;
                c.ejecutar(QStringLiteral("UPDATE %1 SET monto = ? WHERE id_registro = ?").arg(tabla_ren(otra)),
                           {monto, lineas[i].first});
            }
        }
        if (!ingreso && v.generar_igtf && v.forma != QLatin1String("TF"))
            falla_igtf = igtf_egreso_modificado(c, v, id_mov);
        registrar_auditoria(QStringLiteral("Actualizó documento ") + v.forma + QLatin1Char(' ') + v.numero +
                                QStringLiteral(" beneficiario ") + v.beneficiario,
                            formulario);
    });
    // (the IGTF's failure is told once the modification is saved)
    if (!falla_igtf.isEmpty())
        mostrar_advertencia(QString(), falla_igtf);
    return ingreso ? QString() : numero_egreso;
}

// ---- corrections

void corregir_cuenta_movimiento(Conexion& c, ClaseMovimiento clase, int id_mov, const QString& cuenta)
{
    c.ejecutar(QStringLiteral("UPDATE %1 SET banco = ? WHERE id_mov = ?").arg(tabla_enc(clase)), {cuenta, id_mov});
}

void corregir_beneficiario_movimiento(Conexion& c, ClaseMovimiento clase, int id_mov, short tipo_benef,
                                      const QString& clave, const QString& nombre)
{
    ColumnasMovimiento t = columnas_tercero(tipo_benef, clave);
    // a client's code is what follows its type letter, with or without the blank between them
    if (tipo_benef == 0 && !clave.trimmed().isEmpty())
        t[1].second = clave.trimmed().mid(1).trimmed();
    QString sets = QStringLiteral("tipo_benef = ?, beneficiario = ?");
    QVariantList valores = {tipo_benef, nombre};
    for (const auto& [columna, valor] : t) {
        sets += QStringLiteral(", ") + columna + QStringLiteral(" = ?");
        valores << valor;
    }
    valores << id_mov;
    c.ejecutar(QStringLiteral("UPDATE %1 SET %2 WHERE id_mov = ?").arg(tabla_enc(clase), sets), valores);
}

void corregir_comprobante_egreso(Conexion& c, int id_mov, const QString& comprobante)
{
    c.ejecutar(QStringLiteral("UPDATE enc_cxp SET comp_egr = ? WHERE id_mov = ?"), {comprobante, id_mov});
}

void corregir_beneficiario_transferencia(Conexion& c, int id_egreso, short tipo_benef, const QString& clave,
                                         const QString& nombre)
{
    // every key the procedure may take, read from the one code: the client's type letter and the
    // rest after it, the code as a supplier's, the code as a worker's or payee's number (0 when it
    // is not one); the procedure keeps the kind's own
    const QString k = clave.trimmed();
    bool ok = false;
    const int n = k.toInt(&ok);
    // (a supplier code holds ten characters: a longer client key is cut where the procedure's
    // parameter ends, which only a supplier reads)
    actualizar_beneficiario(c, id_egreso, tipo_benef, k.left(1), k.mid(1).trimmed(), k.left(10), ok ? n : 0, ok ? n : 0, nombre);
}

// ---- annulment and deletion

QString validar_deshacer_movimiento(ClaseMovimiento clase, int id_mov, const QDate& fecha, bool eliminar)
{
    if (const QString rechazo = validar_cierres_deshacer_movimiento(fecha); !rechazo.isEmpty())
        return rechazo;
    return validar_asientos_deshacer_movimiento(clase, id_mov, fecha, eliminar);
}

QString validar_derechos_eliminar_movimiento()
{
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(3) == 0)
        return kSinPermisoAccion;
    return {};
}

QString validar_derechos_deshacer_movimiento()
{
    menu_codigo_actual() = QStringLiteral("02.001");
    return validar_derechos_eliminar_movimiento();
}

QString validar_cierres_deshacer_movimiento(const QDate& fecha)
{
    if (const QString derechos = validar_derechos_deshacer_movimiento(); !derechos.isEmpty())
        return derechos;
    const QString cierre = validar_fecha_ultimo_cierre_adm(fecha);
    if (!cierre.isEmpty())
        return cierre;
    if (!esta_abierto_mes_administrativo(fecha))
        return QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");
    return {};
}

QString validar_asientos_deshacer_movimiento(ClaseMovimiento clase, int id_mov, const QDate& fecha, bool eliminar)
{
    Conexion& c = conexion();
    const int clase_doc = clase == ClaseMovimiento::Ingreso ? 3 : 4;
    QString numero = QString::number(id_mov);
    if (tiene_asiento_contable_documento(QString(), numero, clase_doc, QString(), false, fecha))
        return eliminar ? QStringLiteral("No se puede eliminar un movimiento ya contabilizado")
                        : QStringLiteral("No se puede anular un movimiento ya contabilizado");
    const int enlace = movimiento_asociado(c, clase, id_mov);
    if (enlace > 0) {
        QString otro = QString::number(enlace);
        if (tiene_asiento_contable_documento(QString(), otro, clase_doc == 3 ? 4 : 3, QString(), false, fecha))
            return QStringLiteral("El movimiento asociado al egreso ya fue contabilizado");
    }
    return {};
}

int movimiento_asociado(Conexion& c, ClaseMovimiento clase, int id_mov)
{
    const bool ingreso = clase == ClaseMovimiento::Ingreso;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT %1 AS enlace FROM %2 WHERE id_mov = ?")
                    .arg(ingreso ? QStringLiteral("id_mov_be") : QStringLiteral("id_mov_bi"), tabla_enc(clase)),
             {id_mov});
    // A movement not stored fails as a read past the last row does, with that description.
    if (rs.eof())
        throw ErrorBD(texto_sin_registro_actual());
    return a_entero(rs.campo(QStringLiteral("enlace")));
}

void borrar_egreso_igtf(Conexion& c, int id_mov)
{
    c.ejecutar(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov IN (SELECT id_mov FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?)"),
               {id_mov});
    c.ejecutar(QStringLiteral("DELETE FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?"), {id_mov});
}

void deshacer_movimiento_banco(Conexion& c, ClaseMovimiento clase, int id_mov, bool eliminar, bool con_asociado)
{
    const bool ingreso = clase == ClaseMovimiento::Ingreso;
    const ClaseMovimiento otra = ingreso ? ClaseMovimiento::Egreso : ClaseMovimiento::Ingreso;
    auto deshacer = [&](ClaseMovimiento k, int id) {
        if (eliminar) {
            c.ejecutar(QStringLiteral("DELETE FROM %1 WHERE id_mov = ?").arg(tabla_ren(k)), {id});
            c.ejecutar(QStringLiteral("DELETE FROM %1 WHERE id_mov = ?").arg(tabla_enc(k)), {id});
        } else {
            c.ejecutar(QStringLiteral("UPDATE %1 SET status = 'ANULADO' WHERE id_mov = ?").arg(tabla_enc(k)), {id});
            c.ejecutar(QStringLiteral("UPDATE %1 SET monto = 0, preferencial = 0 WHERE id_mov = ?").arg(tabla_ren(k)), {id});
        }
    };
    unidad_de_trabajo(c, [&] {
        const int enlace = movimiento_asociado(c, clase, id_mov);
        // the documents it paid go back to pending while its lines still name them
        const bool reabiertos = ingreso ? reabrir_ventas_de_cobro(id_mov) : reabrir_compras_de_pago(id_mov);
        if (!reabiertos)
            throw ErrorBD(QStringLiteral("No se pudieron reabrir los documentos pagados por el movimiento"));
        if (!ingreso) {
            c.ejecutar(QStringLiteral("UPDATE trab_nomina SET id_mov = NULL, fecha_pago = NULL WHERE id_mov = ?"), {id_mov});
            c.ejecutar(QStringLiteral("UPDATE ren_compromiso SET ren_pago = NULL WHERE ren_pago = ?"), {id_mov});
            if (id_mov > 0)
                borrar_egreso_igtf(c, id_mov);
        }
        deshacer(clase, id_mov);
        if (enlace > 0 && con_asociado)
            deshacer(otra, enlace);
    });
}

// ---- transfers

QString validar_transferencia(const Transferencia& t, bool monto_escrito)
{
    if (t.cuenta_origen.trimmed().isEmpty())
        return QStringLiteral("Debe seleccionar una banco emisor");
    if (t.cuenta_destino.trimmed().isEmpty())
        return QStringLiteral("Debe seleccionar una banco receptor");
    if (!t.fecha.isValid())
        return QStringLiteral("Debe seleccionar una fecha");
    if (!monto_escrito)
        return QStringLiteral("Debe especificar un monto");
    if (t.concepto.trimmed().isEmpty())
        return QStringLiteral("Debe especificar un concepto");
    // in payment-type mode the payment type stands for the payment form (both movements take "EF")
    if (t.tp_id <= 0 && t.forma.trimmed().isEmpty())
        return QStringLiteral("Debe especificar una forma de pago");
    if (t.numero.trimmed().isEmpty())
        return QStringLiteral("Debe especificar un numero de movimiento");
    if (t.clave_benef.trimmed().isEmpty())
        return QStringLiteral("Debe especificar un beneficiario");
    return {};
}

TransferenciaGuardada guardar_transferencia(Conexion& c, const Transferencia& t, int reemplaza)
{
    const QString rechazo = validar_transferencia(t);
    if (!rechazo.isEmpty())
        throw ErrorBD(rechazo);
    const QString forma = t.forma.trimmed().isEmpty() ? QStringLiteral("EF") : t.forma;
    const QString concepto = t.concepto.toUpper();
    QStringList avisos;  // (told once the transfer is saved)
    const TransferenciaGuardada g = unidad_de_trabajo(c, [&] {
        avisos.clear();
        TransferenciaGuardada r;
        if (reemplaza > 0) {
            for (const QString& sql : {QStringLiteral("DELETE FROM ren_cxp WHERE id_mov IN (SELECT id_mov FROM enc_cxp "
                                                      "WHERE tipo_mov = 'TF' AND id_igtf = ?)"),
                                       QStringLiteral("DELETE FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?"),
                                       QStringLiteral("DELETE FROM ren_cxp WHERE id_mov = ?"),
                                       QStringLiteral("DELETE FROM enc_cxp WHERE id_mov = ?"),
                                       QStringLiteral("DELETE FROM ren_cxc WHERE id_mov IN "
                                                      "(SELECT id_mov FROM enc_cxc WHERE id_mov_be = ?)"),
                                       QStringLiteral("DELETE FROM enc_cxc WHERE id_mov_be = ?")})
                c.ejecutar(sql, {reemplaza});
        }
        const ColumnasMovimiento tercero = columnas_tercero(t.tipo_benef, t.clave_benef);
        auto encabezado = [&](bool ingreso) {
            ColumnasMovimiento e = {{QStringLiteral("banco"), ingreso ? t.cuenta_destino : t.cuenta_origen},
                                    {QStringLiteral("fecha"), t.fecha},
                                    {QStringLiteral("tipo_mov"), forma},
                                    {QStringLiteral("nro_mov"), t.numero},
                                    {QStringLiteral("concepto"), concepto},
                                    {QStringLiteral("beneficiario"), t.beneficiario},
                                    {QStringLiteral("tipo_benef"), t.tipo_benef},
                                    {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                                    {QStringLiteral("diferido"), verdadero(t.diferido || (ingreso && t.diferido_ingreso))},
                                    {QStringLiteral("observacion"), texto_columna(t.observacion)},
                                    {QStringLiteral("id_benef2"), t.id_benef2},
                                    {QStringLiteral("beneficiario2"), texto_columna(t.beneficiario2)},
                                    {QStringLiteral("id_obr"), t.id_obra},
                                    {QStringLiteral("recargo"), verdadero(t.recargo)}};
            e.insert(e.end(), tercero.begin(), tercero.end());
            return e;
        };
        const QString cc_origen = buscar_datos_cuenta_bancaria(t.cuenta_origen, false);
        const QString cc_destino = buscar_datos_cuenta_bancaria(t.cuenta_destino, false);

        // the income on the receiving account, with its card commissions
        MovimientoDinero ing;
        ing.clase = ClaseMovimiento::Ingreso;
        ing.multimonedas = true;
        ing.numero_libre = false;
        ing.encabezado = encabezado(true);
        ing.encabezado.emplace_back(QStringLiteral("banco_egr"), t.cuenta_origen);
        ing.encabezado.emplace_back(QStringLiteral("banco_mov"), t.banco_mov);
        ing.lineas.push_back({{QStringLiteral("descripcion"), concepto},
                              {QStringLiteral("monto"), t.monto},
                              {QStringLiteral("cc_mov"), cc_origen},
                              {QStringLiteral("nro_mov"), t.numero},
                              {QStringLiteral("tp_id"), t.tp_id},
                              {QStringLiteral("preferencial"), t.tasa}});
        if (forma == QLatin1String("TC") || forma == QLatin1String("TD")) {
            cargar_comisiones_cuenta_bancaria(t.cuenta_destino);
            const Traspaso& tr = traspaso();
            const QString dia = t.fecha.toString(QStringLiteral("dd/MM/yyyy"));
            if (forma == QLatin1String("TC")) {
                const double comision = redondear(tr.comision_porc_tc * t.monto / 100, 2);
                const double iva = porcentaje_iva_vigente(QStringLiteral("A"), t.fecha);
                const double islr = redondear(comision_islr_tarjeta(t.monto / (1 + iva / 100), tr.comision_porc_islr), 2);
                if (comision > 0)
                    ing.lineas.push_back({{QStringLiteral("descripcion"), QStringLiteral("Comisión % TC del día ") + dia},
                                          {QStringLiteral("monto"), -comision},
                                          {QStringLiteral("cc_mov"), buscar_cuenta_contrapartida(3, QString())}});
                if (islr > 0)
                    ing.lineas.push_back({{QStringLiteral("descripcion"), QStringLiteral("Comisión ISLR % TC del día ") + dia},
                                          {QStringLiteral("monto"), -islr},
                                          {QStringLiteral("cc_mov"), buscar_cuenta_contrapartida(5, QString())}});
            } else {
                const double comision = redondear(t.monto * tr.comision_porc_td / 100, 2);
                if (comision > 0)
                    ing.lineas.push_back({{QStringLiteral("descripcion"), QStringLiteral("Comisión % TD del día ") + dia},
                                          {QStringLiteral("monto"), -comision},
                                          {QStringLiteral("cc_mov"), buscar_cuenta_contrapartida(4, QString())}});
            }
        }
        r.id_ingreso = escribir_movimiento_dinero(c, ing);

        // the expense on the paying account, linked both ways
        MovimientoDinero egr;
        egr.clase = ClaseMovimiento::Egreso;
        egr.multimonedas = true;
        egr.numero_libre = false;
        egr.encabezado = encabezado(false);
        egr.encabezado.emplace_back(QStringLiteral("banco_ing"), t.cuenta_destino);
        egr.encabezado.emplace_back(QStringLiteral("id_mov_bi"), r.id_ingreso);
        r.comprobante = numero_comprobante_egreso(c, forma, t.cuenta_origen);
        egr.encabezado.emplace_back(QStringLiteral("comp_egr"), texto_columna(r.comprobante));
        if (t.documentos.empty()) {
            egr.lineas.push_back({{QStringLiteral("descripcion"), concepto},
                                  {QStringLiteral("monto"), t.monto},
                                  {QStringLiteral("cc_mov"), cc_destino},
                                  {QStringLiteral("nro_mov"), t.numero},
                                  {QStringLiteral("tp_id"), t.tp_id},
                                  {QStringLiteral("preferencial"), t.tasa}});
        } else {
            for (const LineaComprobante& d : t.documentos)
                egr.lineas.push_back({{QStringLiteral("descripcion"), d.descripcion},
                                      {QStringLiteral("monto"), d.monto},
                                      {QStringLiteral("cc_mov"), cc_destino},
                                      {QStringLiteral("tipo_doc"), d.tipo_doc},
                                      {QStringLiteral("numero"), d.numero},
                                      {QStringLiteral("codprov"), d.codprov},
                                      {QStringLiteral("nro_mov"), t.numero},
                                      {QStringLiteral("tp_id"), 0}});
        }
        r.id_egreso = escribir_movimiento_dinero(c, egr);
        c.ejecutar(QStringLiteral("UPDATE enc_cxc SET id_mov_be = ? WHERE id_mov = ?"), {r.id_egreso, r.id_ingreso});
        if (forma == QLatin1String("CH"))
            marcar_cheque_usado(c, t.cuenta_origen, t.numero);
        if (forma == QLatin1String("TR"))
            comisiones_transferencia(t.cuenta_origen, forma, t.numero, t.fecha, t.clave_benef, t.beneficiario, t.tipo_benef,
                                     t.monto, t.recargo, avisos);
        // the IGTF concept names the payment form as chosen (none in payment-type mode)
        if (t.generar_igtf)
            igtf_egreso(t.cuenta_origen, t.forma.trimmed(), t.numero, t.fecha, t.monto, r.id_egreso, t.clave_benef, t.beneficiario,
                        t.tipo_benef, t.diferido, avisos);
        return r;
    });
    mostrar_avisos_comision(avisos);
    return g;
}

std::optional<Transferencia> cargar_transferencia(Conexion& c, int id_egreso, int* id_ingreso)
{
    QString comprobante;
    bool existe = false;
    const Comprobante e = cargar_movimiento(c, ClaseMovimiento::Egreso, id_egreso, &comprobante, nullptr, &existe);
    // the income that names this expense as its other side
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT id_mov, diferido, banco_mov FROM enc_cxc WHERE id_mov_be = ? ORDER BY id_mov"), {id_egreso});
    const int ingreso = rs.eof() ? 0 : a_entero(rs.campo(QStringLiteral("id_mov")));
    if (id_ingreso)
        *id_ingreso = ingreso;
    if (!existe || e.lineas.empty() || ingreso <= 0)
        return std::nullopt;
    Transferencia t;
    t.cuenta_origen = e.cuenta;
    t.cuenta_destino = e.otra_cuenta;
    t.fecha = e.fecha;
    t.forma = e.forma;
    t.numero = e.numero;
    t.concepto = e.concepto;
    t.beneficiario = e.beneficiario;
    t.tipo_benef = e.tipo_benef;
    t.clave_benef = e.clave_benef;
    t.diferido = e.diferido;
    t.recargo = e.recargo;
    t.observacion = e.observacion;
    t.id_benef2 = e.id_benef2;
    t.beneficiario2 = e.beneficiario2;
    t.id_obra = e.id_obra;
    // the amount of every line (an advance approval's expense pays several documents)
    t.monto = total_comprobante(e);
    t.diferido_ingreso = !t.diferido && a_entero(rs.campo(QStringLiteral("diferido"))) != 0;
    t.banco_mov = rs.campo(QStringLiteral("banco_mov"));
    rs.cerrar();
    // the payment type and the rate of the expense line (its first)
    rs.abrir(c, QStringLiteral("SELECT tp_id, preferencial FROM ren_cxp WHERE id_mov = ? ORDER BY id_registro"), {id_egreso});
    if (!rs.eof()) {
        t.tp_id = a_entero(rs.campo(QStringLiteral("tp_id")));
        t.tasa = rs.doble(QStringLiteral("preferencial"));
    }
    return t;
}

// ---- cheque books

void generar_serie_cheques(Conexion& c, const QString& cuenta, int desde, int hasta)
{
    unidad_de_trabajo(c, [&] {
        for (int n = desde; n <= hasta; ++n)
            c.ejecutar(QStringLiteral("INSERT INTO cb_nro_cheques (id_cb, numero, usado) VALUES (?, ?, 0)"), {cuenta, n});
    });
}

std::vector<ChequeLibro> listar_cheques(Conexion& c, const QString& cuenta, bool con_usados)
{
    Recordset rs;
    rs.abrir(c,
             con_usados ? QStringLiteral("SELECT numero, usado FROM cb_nro_cheques WHERE id_cb = ? ORDER BY numero")
                        : QStringLiteral("SELECT numero, usado FROM cb_nro_cheques WHERE id_cb = ? AND usado = 0 ORDER BY numero"),
             {cuenta});
    std::vector<ChequeLibro> r;
    for (; !rs.eof(); rs.siguiente())
        r.push_back({a_entero(rs.campo(QStringLiteral("numero"))), a_entero(rs.campo(QStringLiteral("usado"))) != 0});
    return r;
}

std::vector<CentroCostoLinea> listar_centros_costo_lineas(Conexion& c)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT cc.cc_id, cc.descripcion FROM centro_costo cc "
                               "INNER JOIN tipo_centro_costo t ON t.tcc_id = cc.tcc_id ORDER BY cc.descripcion"));
    std::vector<CentroCostoLinea> r;
    for (; !rs.eof(); rs.siguiente())
        r.push_back({a_entero(rs.campo(QStringLiteral("cc_id"))), rs.texto(QStringLiteral("descripcion"))});
    return r;
}

std::optional<QString> cuenta_trabajador_por_nombre(Conexion& c, const QString& nombre)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT Id_trabajador FROM trabajador WHERE ") +
                    sesion().concatenar(QStringLiteral("Apellido"), QStringLiteral("Nombre")) + QStringLiteral(" = ?"),
             {nombre});
    if (rs.eof())
        return std::nullopt;
    const int id = a_entero(rs.campo(QStringLiteral("Id_trabajador")));
    rs.cerrar();
    const QString cuenta = buscar_centro_costo_trabajador(id);
    if (!cuenta.isEmpty())
        return cuenta;
    // the loan account column comes with the payroll program; a database without it has none
    try {
        Recordset r;
        r.abrir(c, QStringLiteral("SELECT cc_pre FROM trabajador WHERE Id_trabajador = ?"), {id});
        return r.eof() ? QString() : r.texto(QStringLiteral("cc_pre"));
    } catch (const ErrorBD&) {
        return QString();
    }
}

}  // namespace morvel
