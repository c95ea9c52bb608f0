#include "finance/payables/cuentas_pagar.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/bancos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/igtf.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/negocio/pagos.h"
#include "core/negocio/saldo_documento.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "finance/comprobantes_banco.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <cmath>
#include <iterator>

namespace morvel {

namespace {

const QString kAnulado = QStringLiteral("ANULADO");
const QString kCancelado = QStringLiteral("CANCELADO");
const QString kPendiente = QStringLiteral("PENDIENTE");

QString clave(const QString& tipo, const QString& numero)
{
    return tipo.trimmed().toUpper() + QChar(0x1f) + numero.trimmed().toUpper();
}

int verdadero(bool b) { return b ? sesion().dialecto_verdadero : 0; }

QString monto_texto(double v) { return formatear_numero(v, empresa().formato_numero); }

QVariant o_nulo(const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t); }

double num(const QVariant& v) { return v.isNull() ? 0.0 : a_numero(v); }

// Sums by document of one grouped query (first two columns the key, the third the amount).
QHash<QString, double> sumas_por_documento(Conexion& c, const QString& sql, const QVariantList& valores)
{
    QHash<QString, double> r;
    Recordset rs;
    rs.abrir(c, sql, valores);
    for (; !rs.eof(); rs.siguiente())
        r[clave(a_texto(rs.campo(0)), a_texto(rs.campo(1)))] += num(rs.campo(2));
    return r;
}

// The municipal tax withheld on each purchase of the supplier.
QHash<QString, double> municipal_proveedor(Conexion& c, const QString& proveedor)
{
    return sumas_por_documento(c,
                               QStringLiteral("SELECT imp_td, imp_nro_fc, %1 FROM imp_mun WHERE imp_codprov = ? GROUP BY imp_td, imp_nro_fc")
                                   .arg(suma_impuesto_municipal_sql(c)),
                               {proveedor});
}

QHash<int, QString> descripciones_retencion(Conexion& c, const QString& tabla)
{
    QHash<int, QString> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT ret_id, ret_descripcion FROM %1").arg(tabla));
    for (; !rs.eof(); rs.siguiente())
        r.insert(rs.entero(QStringLiteral("ret_id")), rs.texto(QStringLiteral("ret_descripcion")));
    return r;
}

void fijar_estado(Conexion& c, const QString& proveedor, const QString& tipo, const QString& numero, bool pagado)
{
    if (pagado)
        c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'CANCELADO' WHERE tipo_doc = ? AND numero = ? "
                                  "AND codprov = ? AND status <> 'ANULADO'"),
                   {tipo, numero, proveedor});
    else
        c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'PENDIENTE' WHERE tipo_doc = ? AND numero = ? "
                                  "AND codprov = ? AND status <> 'ANULADO' AND mig = 0"),
                   {tipo, numero, proveedor});
}

// A document whose status is to be set: "CANCELADO" when paid, else "PENDIENTE".
struct EstadoDocumento {
    QString tipo, numero;
    bool pagado = false;
};

// fijar_estado for many documents of the supplier: one statement per status, type and block of
// numbers.
void fijar_estados(Conexion& c, const QString& proveedor, const std::vector<EstadoDocumento>& docs)
{
    constexpr int kBloque = 500;
    QMap<std::pair<bool, QString>, QStringList> grupos;  // (paid, type) -> numbers, in list order
    for (const EstadoDocumento& d : docs)
        grupos[{d.pagado, d.tipo}] << d.numero;
    for (auto g = grupos.cbegin(); g != grupos.cend(); ++g) {
        const bool pagado = g.key().first;
        for (qsizetype desde = 0; desde < g->size(); desde += kBloque) {
            const QStringList bloque = g->mid(desde, kBloque);
            QVariantList valores{g.key().second, proveedor};
            for (const QString& n : bloque)
                valores << n;
            const QString marcas = QStringList(bloque.size(), QStringLiteral("?")).join(u',');
            c.ejecutar((pagado ? QStringLiteral("UPDATE enccompra SET status = 'CANCELADO' WHERE tipo_doc = ? AND codprov = ? "
                                                "AND status <> 'ANULADO' AND numero IN (")
                               : QStringLiteral("UPDATE enccompra SET status = 'PENDIENTE' WHERE tipo_doc = ? AND codprov = ? "
                                                "AND status <> 'ANULADO' AND mig = 0 AND numero IN (")) +
                           marcas + u')',
                       valores);
        }
    }
}

void exigir(bool hecho, const QString& que)
{
    if (!hecho)
        throw ErrorBD(QStringLiteral("No se pudo registrar ") + que + QStringLiteral("; el pago no fue guardado"));
}

// The egress voucher number: per account, or the counter "compegr" for a cheque; the empty text
// otherwise (stored as such, not Null). Taken inside the save's unit of work so that two
// workstations never share it.
QString tomar_comprobante_egreso(Conexion& c, const QString& forma, const QString& cuenta)
{
    if (empresa().empresa_correlativo != 0) {
        bloquear_fila(c, QStringLiteral("cuentas_bancarias"), QStringLiteral("codigo"), cuenta);
        const QString siguiente = siguiente_comprobante_egreso(forma, cuenta);
        bool ok = false;
        const qlonglong n = siguiente.toLongLong(&ok);
        return ok ? QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')) : siguiente;
    }
    if (forma == QLatin1String("CH")) {
        const QString tomado = reservar_correlativo(QStringLiteral("compegr"));
        bool ok = false;
        const qlonglong n = tomado.trimmed().toLongLong(&ok);
        return ok ? QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')) : QStringLiteral("");
    }
    return QStringLiteral("");
}

// The commissions of a "TR" payment: the account's transfer fee, and with the surcharge the
// high-value charge and the percentage charged for other banks. `cola` follows the number. The
// warnings of an account without a bank go to `avisos`, for the end of the save. A commission
// that fails fails the save; with `falla_aparte` it is left out, its failure joins `avisos` and
// the save goes on.
void comisiones_transferencia(const QString& cuenta, const QVariant& otro_banco, const QString& forma,
                              const QString& numero, const QString& cola, const QString& cola_recargo, const QDate& fecha,
                              const QString& clave_benef, const QString& nombre, short tipo_benef, double monto, bool recargo,
                              QStringList& avisos, bool falla_aparte = false)
{
    const auto exigir = [falla_aparte](bool hecho, const QString& que) {
        if (!falla_aparte)
            morvel::exigir(hecho, que);
    };
    const QString medio = forma + QLatin1Char(' ') + numero + cola;
    const QString medio_recargo = forma + QLatin1Char(' ') + numero + cola_recargo;
    exigir(registrar_comision_bancaria(cuenta, otro_banco, QStringLiteral("Pago a Terceros Movimiento ") + medio +
                                                               QStringLiteral(" monto ") + monto_texto(monto),
                                       fecha, numero, clave_benef, nombre, tipo_benef, 0, &avisos, falla_aparte),
           QStringLiteral("la comisión bancaria"));
    const Traspaso& t = traspaso();
    if (!(t.alto_valor_umbral > 0) || !recargo)
        return;
    if (monto >= t.alto_valor_umbral)
        exigir(registrar_comision_bancaria(cuenta, otro_banco,
                                           QStringLiteral("RECARGO TX ALTO VALOR ") + medio_recargo + QStringLiteral(" monto ") +
                                               monto_texto(t.alto_valor_recargo),
                                           fecha, numero, clave_benef, nombre, tipo_benef, t.alto_valor_recargo, &avisos,
                                           falla_aparte),
               QStringLiteral("el recargo de alto valor"));
    if (t.alto_valor_porcentaje > 0) {
        const double comision = monto * t.alto_valor_porcentaje;
        exigir(registrar_comision_bancaria(cuenta, QVariant(),
                                           numero_plano_texto(t.alto_valor_porcentaje * 100) +
                                               QStringLiteral("% COMISIÓN TRF OTROS BANCOS ") + medio_recargo +
                                               QStringLiteral(" monto ") + monto_texto(comision),
                                           fecha, numero, clave_benef, nombre, tipo_benef, comision, &avisos, falla_aparte),
               QStringLiteral("la comisión de otros bancos"));
    }
}

// A client payee is named by its type letter, a separator and its code: a key shorter than
// that names no client and the movement is refused.
void exigir_clave_beneficiario(short tipo_benef, const QString& clave)
{
    if (tipo_benef == 0 && clave.trimmed().size() < 2)
        throw ErrorBD(QStringLiteral("Llamada a procedimiento o argumento no válidos"));
}

bool corresponde_igtf(const QDate& fecha)
{
    const AjustesEmpresa& e = empresa();
    return e.empresa_porc_igtf > 0 && (!e.empresa_fecha_igtf.isValid() || e.empresa_fecha_igtf <= fecha);
}

double pagado_documento(const QString& tipo, const QString& numero, const QString& proveedor, int excluir = 0)
{
    return total_pagado_proveedor(tipo, numero, proveedor, {}, QStringLiteral("(Todos)"), excluir);
}

// What each document of the supplier has been paid (movements of any status).
QHash<QString, double> pagados_proveedor(Conexion& c, const QString& proveedor, int excluir_mov = 0)
{
    return sumas_por_documento(c, QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM enc_cxp e INNER JOIN ren_cxp r "
                                                 "ON r.id_mov = e.id_mov WHERE r.codprov = ? AND e.id_mov <> ? "
                                                 "GROUP BY r.tipo_doc, r.numero"),
                               {proveedor, excluir_mov});
}

// The credit available from the supplier's credit notes, by the document each applies to: the
// note's total plus its withholdings and the money returned for it (sumar_notas_credito_compra
// for every document at once).
QHash<QString, double> notas_credito_proveedor(Conexion& c, const QString& proveedor)
{
    QHash<QString, double> notas;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT a.tipo_doca, a.numeroa, a.total, a.total_islr * a.porc_ret_islr / 100 AS islr, "
                            "a.tiva * a.porc_ret_iva / 100 AS iva, "
                            "(SELECT SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                            "WHERE e.tipo_dnc = a.tipo_doc AND e.nro_nc = a.numero) AS devuelto "
                            "FROM enccompra a INNER JOIN tipo_doc t ON a.tipo_doc = t.td_tipo "
                            "WHERE t.td_nc = ? AND a.codprov = ?"),
             {sesion().dialecto_verdadero, proveedor});
    for (; !rs.eof(); rs.siguiente())
        notas[clave(rs.texto(QStringLiteral("tipo_doca")), rs.texto(QStringLiteral("numeroa")))] +=
            num(rs.campo(QStringLiteral("total"))) + std::fabs(num(rs.campo(QStringLiteral("islr")))) +
            std::fabs(num(rs.campo(QStringLiteral("iva")))) + num(rs.campo(QStringLiteral("devuelto")));
    return notas;
}

// When a listed document's debt makes it "CANCELADO": the payment's save counts a debt of 0 or
// less as paid; its annulment only a debt of exactly 0 (an overpaid document is pending there).
enum class DeudaCancelada { CeroOMenos, SoloCero };

// Sets each listed document's status from what is paid on it now ("CANCELADO" when its debt,
// rounded to cents, is as `regla` says, else "PENDIENTE"), writing only the statuses that
// change; "ANULADO" is never touched and a migrated document is never set back to "PENDIENTE".
// Two queries for the whole list.
void corregir_estados(Conexion& c, const QString& proveedor, const std::vector<DocumentoPago>& docs,
                      DeudaCancelada regla = DeudaCancelada::CeroOMenos)
{
    const QHash<QString, double> pagado = pagados_proveedor(c, proveedor);
    struct Guardado {
        QString status;
        int mig = 0;
    };
    QHash<QString, Guardado> guardado;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT tipo_doc, numero, status, mig FROM enccompra WHERE codprov = ?"), {proveedor});
    for (; !rs.eof(); rs.siguiente())
        guardado.insert(clave(rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("numero"))),
                        {rs.texto(QStringLiteral("status")), a_entero(rs.campo(QStringLiteral("mig")))});
    rs.cerrar();
    std::vector<EstadoDocumento> cambios;
    for (const DocumentoPago& d : docs) {
        const QString k = clave(d.tipo, d.numero);
        const auto g = guardado.constFind(k);
        if (g == guardado.cend() || g->status == kAnulado)
            continue;
        const double deuda = redondear(d.neto - pagado.value(k), 2);
        const bool pagado_ya = regla == DeudaCancelada::SoloCero ? deuda == 0 : deuda <= 0;
        if (pagado_ya ? g->status != kCancelado : (g->status != kPendiente && g->mig == 0))
            cambios.push_back({d.tipo, d.numero, pagado_ya});
    }
    fijar_estados(c, proveedor, cambios);
}

}  // namespace

// ---------------------------------------------------------------- the document list

std::vector<DocumentoCxp> listar_documentos_cxp(Conexion& c, const FiltroDocumentosCxp& f, const QDate& hoy)
{
    const short v = sesion().dialecto_verdadero;
    QStringList estados{kPendiente};
    if (f.anulados)
        estados << kAnulado;
    if (f.cancelados)
        estados << kCancelado;
    QString filtro = QStringLiteral("a.codprov = ? AND COALESCE(b.td_nc, 0) <> ? AND b.td_pago = ? AND a.status IN (");
    QVariantList valores{f.proveedor, v, v};
    for (int i = 0; i < estados.size(); ++i) {
        filtro += i ? QStringLiteral(", ?") : QStringLiteral("?");
        valores << estados[i];
    }
    filtro += QLatin1Char(')');
    if (f.solo_dolar)
        filtro += QStringLiteral(" AND a.factor > 0");
    if (f.solo_bs)
        filtro += QStringLiteral(" AND a.factor = 0");
    if (f.desde.isValid()) {
        filtro += QStringLiteral(" AND a.fecha_emision >= ?");
        valores << f.desde;
    }
    if (f.hasta.isValid()) {
        filtro += QStringLiteral(" AND a.fecha_emision < ?");
        valores << dia_siguiente(f.hasta);
    }
    if (!f.tipo.trimmed().isEmpty()) {
        filtro += QStringLiteral(" AND a.tipo_doc = ?");
        valores << f.tipo;
    }
    if (!f.numero.isEmpty()) {
        filtro += QStringLiteral(" AND a.numero = ?");
        valores << f.numero;
    }
    // on MariaDB the dates and amounts come as text: the same days and numbers without the
    // driver's conversion
    const bool texto = !c.es_sqlite();
    static const char* const kMontos[] = {"total",       "dolar",     "subtotal",       "total_islr", "porc_ret_islr",
                                          "ret_stndo",   "total_islr2", "porc_ret_islr2", "ret_stndo2", "tiva",
                                          "tiva_adi",    "porc_ret_iva", "piva_adi",      "biva_adi"};
    QStringList columnas{QStringLiteral("a.tipo_doc"), QStringLiteral("a.numero"), QStringLiteral("a.codprov"),
                         columna_leida(QStringLiteral("a.fecha_emision"), QStringLiteral("fecha_emision"), texto),
                         columna_leida(QStringLiteral("a.fecha_vence"), QStringLiteral("fecha_vence"), texto), QStringLiteral("a.status"),
                         QStringLiteral("a.mig")};
    for (const char* m : kMontos)
        columnas << columna_leida(QStringLiteral("a.") + QLatin1String(m), QLatin1String(m), texto);
    columnas << QStringLiteral("a.ret_islr") << QStringLiteral("a.ret_iva") << QStringLiteral("b.td_inventario");
    QString sql = QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM enccompra a LEFT JOIN tipo_doc b ON a.tipo_doc = b.td_tipo WHERE (") + filtro + QLatin1Char(')');
    if (f.pago_a_incluir != 0) {
        sql += QStringLiteral(" OR EXISTS (SELECT 1 FROM ren_cxp r WHERE r.id_mov = ? AND r.tipo_doc = a.tipo_doc "
                              "AND r.numero = a.numero AND r.codprov = a.codprov)");
        valores << f.pago_a_incluir;
    }
    sql += QStringLiteral(" ORDER BY a.fecha_emision, a.tipo_doc, a.numero");

    // what every document of the supplier has been paid, credited, taxed: one query each
    const QHash<QString, double> pagado = pagados_proveedor(c, f.proveedor);
    const QHash<QString, double> municipal = municipal_proveedor(c, f.proveedor);
    const QHash<QString, double> igtf = sumas_por_documento(
        c, QStringLiteral("SELECT fi_td, fi_doc, %1 FROM factura_igtf WHERE fi_cpr = ? GROUP BY fi_td, fi_doc").arg(suma_igtf_sql(c)),
        {f.proveedor});
    const QHash<QString, double> notas = notas_credito_proveedor(c, f.proveedor);
    const QHash<int, QString> desc_islr = descripciones_retencion(c, QStringLiteral("ret_islr"));
    const QHash<int, QString> desc_iva = descripciones_retencion(c, QStringLiteral("ret_iva"));

    std::vector<EstadoDocumento> correcciones;
    std::vector<DocumentoCxp> lista;
    Recordset rs;
    rs.abrir(c, sql, valores);
    // the columns by position, found once: a read by name looks the name up for every value
    const bool con_filas = !rs.eof();
    const auto en = [&](const char* nombre) { return con_filas ? rs.posicion_campo(QLatin1String(nombre)) : 0; };
    int pm[std::size(kMontos)] = {};
    for (size_t i = 0; i < std::size(kMontos); ++i) pm[i] = en(kMontos[i]);
    const auto monto = [&](int i) {
        const QVariant v = rs.campo(pm[i]);
        return texto ? a_doble(v) : num(v);
    };
    enum { kTotal, kDolar, kSubtotal, kTotalIslr, kPorcIslr, kStndo, kTotalIslr2, kPorcIslr2, kStndo2, kTiva, kTivaAdi, kPorcIva, kPivaAdi, kBivaAdi };
    const int p_tipo = en("tipo_doc"), p_numero = en("numero"), p_emision = en("fecha_emision"), p_vence = en("fecha_vence"),
              p_status = en("status"), p_mig = en("mig"), p_ret_islr = en("ret_islr"), p_ret_iva = en("ret_iva"),
              p_inventario = en("td_inventario");
    for (; !rs.eof(); rs.siguiente()) {
        DocumentoCxp d;
        d.tipo = a_texto(rs.campo(p_tipo));
        d.numero = a_texto(rs.campo(p_numero));
        d.emision = a_fecha(rs.campo(p_emision));
        d.vence = a_fecha(rs.campo(p_vence));
        d.status_guardado = a_texto(rs.campo(p_status));
        d.ret_islr = a_entero(rs.campo(p_ret_islr));
        d.ret_iva = a_entero(rs.campo(p_ret_iva));
        const QString k = clave(d.tipo, d.numero);
        const double settled = (pagado.value(k) - notas.value(k)) + municipal.value(k);
        const double dolar = monto(kDolar);
        const double tasa = dolar > 0 ? dolar : 1;
        d.islr = (monto(kTotalIslr) * monto(kPorcIslr) / 100 - monto(kStndo)) + (monto(kTotalIslr2) * monto(kPorcIslr2) / 100 - monto(kStndo2));
        d.iva = iva_retenible_compra(monto(kTiva), monto(kTivaAdi), monto(kPivaAdi), monto(kBivaAdi)) * monto(kPorcIva) / 100;
        d.neto_sin_redondear = (monto(kTotal) + igtf.value(k)) * tasa - d.islr - d.iva;
        d.neto = redondear(d.neto_sin_redondear, 2);
        d.saldo = d.neto - settled;
        d.subtotal = monto(kSubtotal);
        const bool pagado_ya = redondear(d.saldo, 2) <= 0;
        d.status = d.status_guardado == kAnulado ? kAnulado : (pagado_ya ? kCancelado : kPendiente);
        d.desc_islr = desc_islr.value(d.ret_islr);
        d.desc_iva = desc_iva.value(d.ret_iva);
        d.inventario = a_entero(rs.campo(p_inventario)) != 0;
        d.vencidos = d.vence.isValid() ? std::max<qint64>(0, d.vence.daysTo(hoy)) : 0;
        // only a status that changes is written again
        if (d.status_guardado != kAnulado) {
            if (pagado_ya && d.status_guardado != kCancelado)
                correcciones.push_back({d.tipo, d.numero, true});
            else if (!pagado_ya && d.status_guardado != kPendiente && a_entero(rs.campo(p_mig)) == 0)
                correcciones.push_back({d.tipo, d.numero, false});
        }
        lista.push_back(std::move(d));
    }
    rs.cerrar();
    if (!correcciones.empty() && f.corregir)
        unidad_de_trabajo(c, [&] { fijar_estados(c, f.proveedor, correcciones); });
    return lista;
}

// ---------------------------------------------------------------- supplier payments

namespace {

// What the checked documents still owe, from what each has been paid and credited.
double pendiente_seleccion(const PagoProveedor& p, const QHash<QString, double>& pagado, const QHash<QString, double>& notas)
{
    double total = 0;
    for (const DocumentoPago& d : p.documentos) {
        if (!d.marcado)
            continue;
        const QString k = clave(d.tipo, d.numero);
        total += redondear(d.neto - pagado.value(k), 2) + notas.value(k);
    }
    return total;
}

}  // namespace

double calcular_pendiente_seleccion(const PagoProveedor& p)
{
    Conexion& c = conexion();
    return pendiente_seleccion(p, pagados_proveedor(c, p.proveedor, p.id_mov), notas_credito_proveedor(c, p.proveedor));
}

QString validar_pago_proveedor(const PagoProveedor& p)
{
    const QString cierre = validar_fecha_ultimo_cierre_adm(p.fecha);
    if (!cierre.isEmpty())
        return cierre;
    if (!esta_abierto_mes_administrativo(p.fecha))
        return QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");
    if (p.texto_cuenta.trimmed().isEmpty() || p.cuenta.trimmed().isEmpty())
        return QStringLiteral("Debe Seleccionar un banco");
    bool marcado = false;
    for (const DocumentoPago& d : p.documentos)
        marcado = marcado || d.marcado;
    if (!marcado)
        return QStringLiteral("No hay Facturas seleccionadas");
    QString id = QString::number(p.id_mov);
    if (p.id_mov != 0 && tiene_asiento_contable_documento(QString(), id, 4, QString(), false, {}))
        return QStringLiteral("Movimiento contabilizado no puede ser Modificado!!!");
    return {};
}

void actualizar_estados_documentos(Conexion& c, const QString& proveedor, const std::vector<DocumentoPago>& docs)
{
    unidad_de_trabajo(c, [&] { corregir_estados(c, proveedor, docs, DeudaCancelada::SoloCero); });
}

PagoGuardado guardar_pago_proveedor(Conexion& c, const PagoProveedor& p)
{
    const QString cc = buscar_cuenta_contrapartida(2, p.proveedor);
    cargar_recargo_otros_bancos(p.cuenta);
    QStringList avisos;  // (told once the payment is saved)
    const PagoGuardado g = unidad_de_trabajo(c, [&] {
        avisos.clear();
        PagoGuardado r;
        const bool nuevo = p.id_mov == 0;
        r.concepto = p.concepto.trimmed().isEmpty() ? QStringLiteral("Pago de Factura a proveedor ") + p.beneficiario
                                                    : p.concepto;
        const QVariant banco_mov = o_nulo(p.banco_mov);
        // the checked documents are locked and what each owes is read again: the list may be
        // old (another workstation may have paid them since)
        std::vector<DocumentoSaldo> marcados;
        for (const DocumentoPago& d : p.documentos)
            if (d.marcado)
                marcados.push_back(documento_compra(d.tipo, d.numero, p.proveedor));
        bloquear_documentos(c, marcados);
        const QHash<QString, double> pagado = pagados_proveedor(c, p.proveedor, p.id_mov);
        const QHash<QString, double> notas = notas_credito_proveedor(c, p.proveedor);
        const QHash<QString, double> municipal = municipal_proveedor(c, p.proveedor);
        // the balance as the list computes it
        const auto exigir_saldo = [&](const DocumentoPago& d, double monto) {
            const QString k = clave(d.tipo, d.numero);
            exigir_saldo_documento(documento_compra(d.tipo, d.numero, p.proveedor), monto,
                                   d.neto - (pagado.value(k) - notas.value(k)) - municipal.value(k));
        };
        const double pendiente = pendiente_seleccion(p, pagado, notas);
        // a payment opened again from the list is rewritten: the balances listed count its own
        // lines as paid, which its new lines replace
        QHash<QString, double> propias;
        if (!nuevo)
            propias = sumas_por_documento(
                c, QStringLiteral("SELECT tipo_doc, numero, SUM(monto) FROM ren_cxp WHERE id_mov = ? GROUP BY tipo_doc, numero"),
                {p.id_mov});

        // one line per checked document, in list order, until the amount is used up
        std::vector<ColumnasMovimiento> lineas;
        double resto = p.monto - p.notas_credito_marcadas;
        QHash<QString, bool> fiscales;
        for (const DocumentoPago& d : p.documentos) {
            if (!d.marcado)
                continue;
            if (!fiscales.contains(d.tipo))
                fiscales.insert(d.tipo, es_tipo_doc_fiscal(d.tipo));
            const bool fiscal = fiscales.value(d.tipo);
            const double saldo = d.saldo + propias.value(clave(d.tipo, d.numero));
            if (redondear(resto, 2) >= redondear(saldo, 2)) {
                exigir_saldo(d, saldo);
                r.concepto = QStringLiteral("Pago de ") + (fiscal ? QStringLiteral("Factura") : QStringLiteral("Recibo")) +
                             QStringLiteral(" Nro. ") + d.numero + QLatin1Char(' ') + d.emision_texto;
                lineas.push_back({{QStringLiteral("tipo_doc"), d.tipo},
                                  {QStringLiteral("numero"), d.numero},
                                  {QStringLiteral("codprov"), p.proveedor},
                                  {QStringLiteral("descripcion"), r.concepto},
                                  {QStringLiteral("monto"), saldo},
                                  {QStringLiteral("fecha"), QVariant()},
                                  {QStringLiteral("cc_mov"), cc}});
                resto -= saldo;
            } else {
                exigir_saldo(d, resto);
                r.concepto = QStringLiteral("Abono de ") + (fiscal ? QStringLiteral("Factura ") : QStringLiteral("Recibo ")) +
                             d.numero + QLatin1Char(' ') + d.emision_texto;
                lineas.push_back({{QStringLiteral("tipo_doc"), d.tipo},
                                  {QStringLiteral("numero"), d.numero},
                                  {QStringLiteral("codprov"), p.proveedor},
                                  {QStringLiteral("descripcion"), r.concepto},
                                  {QStringLiteral("monto"), resto},
                                  {QStringLiteral("fecha"), p.fecha},
                                  {QStringLiteral("cc_mov"), cc}});
                break;  // the amount is used up: the following documents get no line
            }
        }
        // an amount beyond what the documents owed: an advance or a payment difference
        const bool con_anticipo = pendiente < p.monto && !p.caja_anticipo.trimmed().isEmpty();
        if (pendiente < p.monto) {
            r.excedente = p.monto - pendiente;
            exigir_sobrante_elegido(marcados, pendiente, r.excedente, p.excedente_elegido);
            if (con_anticipo) {
                lineas.push_back({{QStringLiteral("tipo_doc"), QVariant()},
                                  {QStringLiteral("numero"), QVariant()},
                                  {QStringLiteral("descripcion"), QStringLiteral("ANTICIPO A PROVEEDORES ") + p.nombre_proveedor +
                                                                      QStringLiteral(" de fecha ") +
                                                                      p.fecha.toString(QStringLiteral("dd/MM/yyyy"))},
                                  {QStringLiteral("monto"), r.excedente},
                                  {QStringLiteral("fecha"), p.fecha},
                                  {QStringLiteral("cc_mov"), buscar_datos_cuenta_bancaria(p.caja_anticipo, false)}});
            } else {
                r.concepto = QStringLiteral("Diferencia en pagos");
                lineas.push_back({{QStringLiteral("tipo_doc"), QVariant()},
                                  {QStringLiteral("numero"), QVariant()},
                                  {QStringLiteral("codprov"), QVariant()},
                                  {QStringLiteral("descripcion"), r.concepto},
                                  {QStringLiteral("monto"), std::fabs(r.excedente)},
                                  {QStringLiteral("fecha"), p.fecha},
                                  {QStringLiteral("cc_mov"), empresa().empresa_cc_oe}});
            }
        }

        if (nuevo) {
            MovimientoDinero m;
            m.clase = ClaseMovimiento::Egreso;
            m.multimonedas = true;
            r.comprobante = tomar_comprobante_egreso(c, p.forma, p.cuenta);
            m.encabezado = {{QStringLiteral("codprov"), p.proveedor},
                            {QStringLiteral("banco"), p.cuenta},
                            {QStringLiteral("fecha"), p.fecha},
                            {QStringLiteral("beneficiario"), p.beneficiario},
                            {QStringLiteral("tipo_mov"), p.forma},
                            {QStringLiteral("nro_mov"), p.numero},
                            {QStringLiteral("comp_egr"), r.comprobante},
                            {QStringLiteral("id_benef"), QVariant()},
                            {QStringLiteral("concepto"), p.concepto.trimmed().isEmpty()
                                                             ? QStringLiteral("Pago de Factura a proveedor ") + p.beneficiario
                                                             : p.concepto},
                            {QStringLiteral("tipo_benef"), 1},
                            {QStringLiteral("nro_asi"), QVariant()},
                            {QStringLiteral("status"), kPendiente},
                            {QStringLiteral("banco_mov"), banco_mov},
                            {QStringLiteral("diferido"), verdadero(p.diferido)},
                            {QStringLiteral("recargo"), verdadero(p.recargo)}};
            m.lineas = lineas;
            r.id_mov = escribir_movimiento_dinero(c, m);
        } else {
            r.id_mov = p.id_mov;
            c.ejecutar(QStringLiteral("UPDATE enc_cxp SET banco = ?, fecha = ?, beneficiario = ?, tipo_mov = ?, nro_mov = ?, "
                                      "nro_asi = NULL, diferido = ?, recargo = ?, banco_mov = ? WHERE id_mov = ?"),
                       {p.cuenta, p.fecha, p.beneficiario, p.forma, p.numero, verdadero(p.diferido), verdadero(p.recargo),
                        banco_mov, p.id_mov});
            reemplazar_renglones_movimiento(c, ClaseMovimiento::Egreso, p.id_mov, lineas);
        }

        // the statuses of every listed document, from what is paid on it now
        corregir_estados(c, p.proveedor, p.documentos);
        if (p.pago_modo > 0)
            c.ejecutar(QStringLiteral("UPDATE enc_cxc SET f_conciliacion = ? WHERE id_mov = ?"), {p.fecha, p.pago_modo});

        if (con_anticipo) {
            // a rewrite replaces the advance of its earlier save
            c.ejecutar(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov IN (SELECT id_mov FROM enc_cxc WHERE id_mov_be = ?)"),
                       {r.id_mov});
            c.ejecutar(QStringLiteral("DELETE FROM enc_cxc WHERE id_mov_be = ?"), {r.id_mov});
            MovimientoDinero a;
            a.clase = ClaseMovimiento::Ingreso;
            a.multimonedas = true;
            const QString fecha_texto = p.fecha.toString(QStringLiteral("dd/MM/yyyy"));
            a.encabezado = {{QStringLiteral("banco"), p.caja_anticipo},
                            {QStringLiteral("fecha"), p.fecha},
                            {QStringLiteral("tipo_mov"), p.forma},
                            {QStringLiteral("nro_mov"), p.numero},
                            {QStringLiteral("id_benef"), QVariant()},
                            {QStringLiteral("banco_egr"), p.banco_mov.isNull() ? QStringLiteral("") : p.banco_mov},
                            {QStringLiteral("concepto"), QStringLiteral("ANTICIPO a PROVEEDORES ") + p.nombre_proveedor +
                                                             QStringLiteral(" de fecha ") + fecha_texto},
                            {QStringLiteral("beneficiario"), p.nombre_proveedor},
                            {QStringLiteral("id_mov_be"), r.id_mov},
                            {QStringLiteral("tipo_benef"), 1},
                            {QStringLiteral("codprov"), p.proveedor},
                            {QStringLiteral("id_trabajador"), QVariant()},
                            {QStringLiteral("tipo"), QVariant()},
                            {QStringLiteral("codcli"), QVariant()},
                            {QStringLiteral("status"), kPendiente},
                            {QStringLiteral("nro_asi"), QStringLiteral("Contado ** Compras")}};
            a.lineas = {{{QStringLiteral("descripcion"), QStringLiteral("ANTICIPO A PROVEEDORES ") + p.nombre_proveedor},
                         {QStringLiteral("monto"), r.excedente},
                         {QStringLiteral("fecha"), p.fecha},
                         {QStringLiteral("cc_mov"), buscar_datos_cuenta_bancaria(p.cuenta, false)}}};
            r.id_anticipo = escribir_movimiento_dinero(c, a);
            c.ejecutar(QStringLiteral("UPDATE enc_cxp SET id_mov_bi = ? WHERE id_mov = ?"), {r.id_anticipo, r.id_mov});
        }
        if (p.forma == QLatin1String("CH"))
            marcar_cheque_usado(c, p.cuenta, p.numero);
        if (p.forma == QLatin1String("TR"))
            comisiones_transferencia(p.cuenta, banco_mov, p.forma, p.numero, QStringLiteral(" Proveedor ") + p.beneficiario,
                                     QStringLiteral(" Proveedor ") + p.beneficiario, p.fecha, p.proveedor, p.beneficiario, 1, p.monto, p.recargo,
                                     avisos);
        if (corresponde_igtf(p.fecha))
            exigir(registrar_egreso_igtf_banco(p.cuenta,
                                               QStringLiteral("Impuesto a las Grandes Transacciones Financieras ") + p.forma +
                                                   QLatin1Char(' ') + p.numero + QLatin1Char(' ') + p.beneficiario +
                                                   QStringLiteral(" monto ") + monto_texto(p.monto),
                                               p.fecha, p.numero, p.monto, r.id_mov, p.proveedor, p.beneficiario, 1,
                                               QStringLiteral("0")),
                   QStringLiteral("el IGTF"));
        return r;
    });
    mostrar_avisos_comision(avisos);
    return g;
}

void anular_pago_proveedor(Conexion& c, int id_mov, const QString& proveedor, const std::vector<DocumentoPago>& docs)
{
    // only the payment itself changes: its documents take their statuses from what is paid
    // on them now, and every other row that names it (cheque, commissions, advance, vouchers)
    // stays as it is
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("UPDATE enc_cxp SET status = 'ANULADO' WHERE id_mov = ?"), {id_mov});
        c.ejecutar(QStringLiteral("UPDATE ren_cxp SET monto = 0, preferencial = 0 WHERE id_mov = ?"), {id_mov});
        if (id_mov > 0)
            borrar_egreso_igtf(c, id_mov);
        actualizar_estados_documentos(c, proveedor, docs);
    });
}

// ---------------------------------------------------------------- withholding vouchers

RetencionesAsignadas asignar_retenciones(Conexion& c, const QString& proveedor, int islr_id, int iva_id,
                                         const QDate& fecha, const std::vector<DocumentoRetencion>& docs)
{
    // the rates of the chosen concepts are read before the unit of work
    const double porc_islr = islr_id ? porcentaje_retencion(islr_id, 1) : 0;
    const double minimo_islr = islr_id ? monto_minimo_retencion(islr_id, 1) : 0;
    const double stndo_islr = islr_id ? sustraendo_concepto_retencion(islr_id, 1) : 0;
    const double porc_iva = iva_id ? porcentaje_retencion(iva_id, 0) : 0;
    return unidad_de_trabajo(c, [&] {
        RetencionesAsignadas r;
        // the counters' row serialises the workstations that number vouchers
        bloquear_serie_movimientos();
        if (islr_id) {
            r.comprobante_islr = leer_siguiente_nro_comprobante_retencion(0);
            c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET cornroc = ?"),
                       {QString::number(r.comprobante_islr.toLongLong())});
            for (const DocumentoRetencion& d : docs) {
                if (!(d.saldo > 0) || d.subtotal < minimo_islr)
                    continue;
                r.documentos_islr += c.ejecutar(
                    QStringLiteral("UPDATE enccompra SET ret_islr = ?, porc_ret_islr = ?, fecha_islr = fecha_declaracion, "
                                   "nro_comp_islr = ?, total_islr = ?, ret_stndo = ? WHERE tipo_doc = ? AND numero = ? "
                                   "AND codprov = ? AND (nro_comp_islr IS NULL OR TRIM(nro_comp_islr) = '')"),
                    {islr_id, porc_islr, r.comprobante_islr, d.subtotal, stndo_islr, d.tipo, d.numero, proveedor});
            }
        }
        if (iva_id) {
            const QString secuencia = leer_siguiente_nro_comprobante_retencion(1);
            r.comprobante_iva = fecha.toString(QStringLiteral("yyyyMM")) + secuencia;
            for (const DocumentoRetencion& d : docs) {
                if (!(d.saldo > 0))
                    continue;
                r.documentos_iva += c.ejecutar(
                    QStringLiteral("UPDATE enccompra SET ret_iva = ?, porc_ret_iva = ?, fecha_iva = fecha_declaracion, "
                                   "nro_comp_iva = ? WHERE tipo_doc = ? AND numero = ? AND codprov = ? "
                                   "AND (nro_comp_iva IS NULL OR TRIM(nro_comp_iva) = '')"),
                    {iva_id, porc_iva, r.comprobante_iva, d.tipo, d.numero, proveedor});
            }
            if (r.documentos_iva > 0)
                c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET cornroi = ?"), {QString::number(secuencia.toLongLong())});
            else
                r.comprobante_iva.clear();
        }
        return r;
    });
}

// ---------------------------------------------------------------- supplier advances

double abonos_anticipo(Conexion& c, const QString& proveedor, const QString& banco, const QString& tipo_mov,
                       const QString& nro_mov)
{
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT SUM(r.monto) FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                            "WHERE e.codprov = ? AND e.banco = ? AND e.tipo_mov = ? AND e.nro_mov = ?"),
             {proveedor, banco, tipo_mov, nro_mov});
    return rs.eof() ? 0.0 : num(rs.campo(0));
}

std::vector<AnticipoProveedor> listar_anticipos_proveedor(Conexion& c, const QString& proveedor)
{
    std::vector<AnticipoProveedor> lista;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT e.banco, e.tipo_mov, e.nro_mov, e.fecha, e.beneficiario, e.id_mov, SUM(r.monto) AS monto "
                            "FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov WHERE e.codprov = ? "
                            "GROUP BY e.banco, e.tipo_mov, e.nro_mov, e.fecha, e.beneficiario, e.id_mov "
                            "HAVING SUM(r.monto) <> 0 ORDER BY e.fecha, e.id_mov"),
             {proveedor});
    // applied parts are shared by the advances that repeat one account, type and number
    QHash<QString, double> aplicado;
    for (; !rs.eof(); rs.siguiente()) {
        AnticipoProveedor a;
        a.id_mov = rs.entero(QStringLiteral("id_mov"));
        a.fecha = rs.fecha(QStringLiteral("fecha"));
        a.banco = rs.texto(QStringLiteral("banco"));
        a.tipo_mov = rs.texto(QStringLiteral("tipo_mov"));
        a.nro_mov = rs.texto(QStringLiteral("nro_mov"));
        a.beneficiario = rs.texto(QStringLiteral("beneficiario"));
        a.monto = num(rs.campo(QStringLiteral("monto")));
        const QString k = a.banco + QChar(0x1f) + a.tipo_mov + QChar(0x1f) + a.nro_mov;
        if (!aplicado.contains(k))
            aplicado.insert(k, abonos_anticipo(c, proveedor, a.banco, a.tipo_mov, a.nro_mov));
        a.disponible = a.monto - aplicado.value(k);
        if (a.disponible > 0)
            lista.push_back(a);
    }
    return lista;
}

void marcar_anticipo_conciliado(Conexion& c, int id_anticipo, const QDate& hoy)
{
    c.ejecutar(QStringLiteral("UPDATE enc_cxc SET f_conciliacion = ? WHERE id_mov = ?"), {hoy, id_anticipo});
}

int aplicar_anticipo_factura(Conexion& c, const QString& proveedor, int id_anticipo, const QString& tipo,
                             const QString& numero, double saldo, const QDate& fecha_egreso, const QDate& hoy,
                             double* aplicado)
{
    const QString cc = buscar_cuenta_contrapartida(2, proveedor);
    const DocumentoSaldo documento = documento_compra(tipo, numero, proveedor);
    return unidad_de_trabajo(c, [&] {
        // the invoice and the advance's row are held while their balances are read again and used;
        // the invoice owes what the payables list shows it owing
        bloquear_documentos(c, {documento});
        FiltroDocumentosCxp f;
        f.proveedor = proveedor;
        f.anulados = f.cancelados = true;
        f.tipo = tipo;
        f.numero = numero;
        f.corregir = false;
        const std::vector<DocumentoCxp> listado = listar_documentos_cxp(c, f, hoy);
        const double saldo_ahora = listado.empty() ? 0 : listado.front().saldo;
        bloquear_fila(c, QStringLiteral("enc_cxc"), QStringLiteral("id_mov"), id_anticipo);
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT e.banco, e.tipo_mov, e.nro_mov, e.beneficiario, e.concepto, "
                                "(SELECT SUM(r.monto) FROM ren_cxc r WHERE r.id_mov = e.id_mov) AS monto "
                                "FROM enc_cxc e WHERE e.id_mov = ? AND e.codprov = ?"),
                 {id_anticipo, proveedor});
        if (rs.eof())
            throw ErrorBD(QStringLiteral("El anticipo ya no existe"));
        const QString banco = rs.texto(QStringLiteral("banco"));
        const QString tipo_mov = rs.texto(QStringLiteral("tipo_mov"));
        const QString nro_mov = rs.texto(QStringLiteral("nro_mov"));
        const QString beneficiario = rs.texto(QStringLiteral("beneficiario"));
        const QVariant concepto = rs.campo(QStringLiteral("concepto"));
        const double disponible = num(rs.campo(QStringLiteral("monto"))) - abonos_anticipo(c, proveedor, banco, tipo_mov, nro_mov);
        rs.cerrar();
        if (redondear(disponible, 2) <= 0)
            throw ErrorBD(QStringLiteral("El anticipo ya no tiene monto disponible"));
        const double monto = std::min(saldo, disponible);
        exigir_saldo_documento(documento, monto, saldo_ahora);
        MovimientoDinero m;
        m.clase = ClaseMovimiento::Egreso;
        m.multimonedas = true;
        m.encabezado = {{QStringLiteral("codprov"), proveedor},
                        {QStringLiteral("banco"), banco},
                        {QStringLiteral("fecha"), fecha_egreso},
                        {QStringLiteral("tipo_mov"), tipo_mov},
                        {QStringLiteral("nro_mov"), nro_mov},
                        {QStringLiteral("beneficiario"), beneficiario},
                        {QStringLiteral("concepto"), concepto},
                        {QStringLiteral("tipo_benef"), 1},
                        {QStringLiteral("status"), kPendiente}};
        m.lineas = {{{QStringLiteral("tipo_doc"), tipo},
                     {QStringLiteral("numero"), numero},
                     {QStringLiteral("codprov"), proveedor},
                     {QStringLiteral("descripcion"), QStringLiteral("Abono de Factura ") + tipo + QLatin1Char(' ') + numero},
                     {QStringLiteral("monto"), monto},
                     {QStringLiteral("fecha"), hoy},
                     {QStringLiteral("cc_mov"), cc}}};
        // (the application writes no user)
        m.con_usuario = false;
        if (aplicado)
            *aplicado = monto;
        return escribir_movimiento_dinero(c, m);
    });
}

// ---------------------------------------------------------------- the advance form's saves

double saldo_cobro_lote(const QString& tipo, int numero)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT COALESCE(total, 0) - (COALESCE(total_islr, 0) + COALESCE(total_islr2, 0)) - "
                            "COALESCE(porc_ret_iva, 0) / 100 * COALESCE(tiva, 0) FROM encventa WHERE tipo_doc = ? AND numero = ?"),
             {tipo, numero});
    if (rs.eof())
        return 0;
    const double neto = num(rs.campo(0));
    rs.cerrar();
    const double cobrado = total_cobrado_documento(tipo, numero);
    const double credito = sumar_notas_credito_venta(tipo, numero);
    const double debito = sumar_notas_debito_venta(tipo, numero);
    return (neto + debito) - (cobrado - credito);
}

std::vector<CobroLote>& cobros_lote_seleccionados()
{
    static std::vector<CobroLote> v;
    return v;
}

int guardar_cobranza_lote(Conexion& c, const CobranzaLote& l)
{
    exigir_clave_beneficiario(l.tipo_benef, l.clave_benef);
    std::vector<DocumentoSaldo> cobrados;
    for (const CobroLote& d : l.documentos)
        if (!d.tipo.trimmed().isEmpty())
            cobrados.push_back(documento_venta(d.tipo, d.numero.trimmed().toInt()));
    return unidad_de_trabajo(c, [&] {
        // each document as it stands now, locked: still pending and owing at least what is collected
        bloquear_documentos(c, cobrados);
        for (const CobroLote& d : l.documentos) {
            if (d.tipo.trimmed().isEmpty())
                continue;
            const int numero = d.numero.trimmed().toInt();
            const QVariant status =
                valor_consulta(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = ? AND numero = ?"), {d.tipo, numero});
            // (what it owes as the list shows it, in the number mask, against the listed amount)
            const double debe = numero_en_mascara(saldo_cobro_lote(d.tipo, numero), empresa().formato_numero);
            if (status.toString() != kPendiente || redondear(debe, 2) < redondear(d.monto, 2))
                throw ErrorBD(QStringLiteral("El documento ") + d.tipo + QLatin1Char(' ') + d.numero +
                              QStringLiteral(" ya no está pendiente por ese saldo; no se guardó la cobranza"));
        }
        MovimientoDinero m;
        m.clase = ClaseMovimiento::Ingreso;
        m.multimonedas = true;
        m.encabezado = {{QStringLiteral("banco"), l.cuenta},
                        {QStringLiteral("fecha"), l.fecha},
                        {QStringLiteral("tipo_mov"), l.forma},
                        {QStringLiteral("nro_mov"), l.numero},
                        {QStringLiteral("banco_mov"), QVariant()},
                        {QStringLiteral("concepto"), l.concepto.toUpper()},
                        {QStringLiteral("beneficiario"), l.beneficiario},
                        {QStringLiteral("tipo_benef"), l.tipo_benef},
                        {QStringLiteral("status"), kPendiente},
                        {QStringLiteral("diferido"), verdadero(l.diferido)}};
        const ColumnasMovimiento tercero = columnas_beneficiario_movimiento(l.tipo_benef, l.clave_benef);
        m.encabezado.insert(m.encabezado.end(), tercero.begin(), tercero.end());
        for (const CobroLote& d : l.documentos) {
            if (d.tipo.trimmed().isEmpty())
                continue;
            m.lineas.push_back({{QStringLiteral("descripcion"), QStringLiteral("Cobranza en Lotes Fact. ") + d.tipo +
                                                                    QLatin1Char(' ') + d.numero},
                                {QStringLiteral("monto"), d.monto},
                                {QStringLiteral("cc_mov"), l.cuenta_contable},
                                {QStringLiteral("tipo_doc"), d.tipo},
                                {QStringLiteral("numero"), numero_como_valor(d.numero)},
                                // (the lines of a batch carry no date of their own)
                                {QStringLiteral("fecha"), QVariant()}});
        }
        const int id = escribir_movimiento_dinero(c, m);
        // every collected document is paid and cancelled, whatever part of its balance the
        // amount listed covers
        for (const CobroLote& d : l.documentos) {
            if (d.tipo.trimmed().isEmpty())
                continue;
            c.ejecutar(QStringLiteral("UPDATE encventa SET sta_pago = 'PAGADO', status = 'CANCELADO' WHERE tipo_doc = ? AND numero = ?"),
                       {d.tipo, d.numero.trimmed().toInt()});
        }
        return id;
    });
}

EgresoGuardado guardar_egreso_anticipo(Conexion& c, const EgresoAnticipo& e)
{
    exigir_clave_beneficiario(e.tipo_benef, e.clave_benef);
    cargar_recargo_otros_bancos(e.cuenta);
    QStringList avisos;  // (told once the payment is saved)
    const EgresoGuardado g = unidad_de_trabajo(c, [&] {
        avisos.clear();
        EgresoGuardado r;
        // the documents of the relation, locked, and what each owes now: every line pays its
        // document's balance exactly, so none is taken below zero even when another workstation
        // paid it meanwhile
        struct DocRelacion {
            QString tipo, numero, codprov;
            double saldo = 0;
            bool anulado = false;
        };
        std::vector<DocRelacion> docs;
        if (e.id_relacion != 0) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT tipo_doc, numero, codprov FROM enccompra WHERE id_rel = ?"), {e.id_relacion});
            std::vector<DocumentoSaldo> bloqueo;
            for (; !rs.eof(); rs.siguiente())
                bloqueo.push_back(documento_compra(rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("numero")),
                                                   rs.texto(QStringLiteral("codprov"))));
            rs.cerrar();
            bloquear_documentos(c, bloqueo);
            rs.abrir(c, QStringLiteral("SELECT tipo_doc, numero, codprov, total, status FROM enccompra WHERE id_rel = ?"),
                     {e.id_relacion});
            for (; !rs.eof(); rs.siguiente())
                docs.push_back({rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("numero")),
                                rs.texto(QStringLiteral("codprov")), num(rs.campo(QStringLiteral("total"))),
                                rs.texto(QStringLiteral("status")) == kAnulado});
            rs.cerrar();
            Traspaso& t = traspaso();
            for (DocRelacion& d : docs) {
                t.documento_tipo = d.tipo;
                t.documento_numero = d.numero;
                t.documento_proveedor = d.codprov;
                d.saldo = d.saldo - redondear(calcular_retenciones_compra_actual(), 2) +
                          sumar_notas_credito_compra(d.tipo, d.numero, d.codprov) -
                          pagado_documento(d.tipo, d.numero, d.codprov) -
                          total_impuesto_municipal_documento(d.tipo, d.numero, QDate::currentDate(), d.codprov, QString());
            }
        }
        MovimientoDinero m;
        m.clase = ClaseMovimiento::Egreso;
        m.multimonedas = true;
        r.comprobante = tomar_comprobante_egreso(c, e.forma, e.cuenta);
        m.encabezado = {{QStringLiteral("banco"), e.cuenta},
                        {QStringLiteral("fecha"), e.fecha},
                        {QStringLiteral("tipo_mov"), e.forma},
                        {QStringLiteral("nro_mov"), e.numero},
                        {QStringLiteral("concepto"), e.concepto.toUpper()},
                        {QStringLiteral("beneficiario"), e.beneficiario},
                        {QStringLiteral("tipo_benef"), e.tipo_benef},
                        {QStringLiteral("status"), kPendiente},
                        {QStringLiteral("id_rel"), e.caja_chica ? e.id_relacion : 0},
                        {QStringLiteral("diferido"), verdadero(e.diferido)},
                        {QStringLiteral("recargo"), verdadero(e.recargo)},
                        {QStringLiteral("comp_egr"), r.comprobante}};
        const ColumnasMovimiento tercero = columnas_beneficiario_movimiento(e.tipo_benef, e.clave_benef);
        m.encabezado.insert(m.encabezado.end(), tercero.begin(), tercero.end());
        if (e.id_relacion != 0) {
            for (const DocRelacion& d : docs) {
                // every document of the relation gets its balance as it stands, 0 or below
                // included (a line below 0 brings a document paid beyond its amount back to 0),
                // an annulled one too (it keeps its status); the lines carry no date of their own
                m.lineas.push_back({{QStringLiteral("tipo_doc"), d.tipo},
                                    {QStringLiteral("numero"), d.numero},
                                    {QStringLiteral("codprov"), d.codprov},
                                    {QStringLiteral("descripcion"), QStringLiteral("Pago de ") +
                                                                        (es_tipo_doc_fiscal(d.tipo) ? QStringLiteral("Factura")
                                                                                                    : QStringLiteral("Recibo")) +
                                                                        QStringLiteral(" Nro. ") + d.numero},
                                    {QStringLiteral("monto"), d.saldo},
                                    {QStringLiteral("cc_mov"), e.cuenta_contable},
                                    {QStringLiteral("fecha"), QVariant()}});
            }
        } else {
            m.lineas.push_back({{QStringLiteral("codprov"), e.clave_benef},
                                {QStringLiteral("descripcion"), e.concepto},
                                {QStringLiteral("monto"), e.monto},
                                {QStringLiteral("cc_mov"), e.cuenta_contable},
                                {QStringLiteral("fecha"), QVariant()}});
        }
        r.id_mov = escribir_movimiento_dinero(c, m);
        for (const DocRelacion& d : docs)
            if (!d.anulado)
                fijar_estado(c, d.codprov, d.tipo, d.numero, true);
        if (e.forma == QLatin1String("TR"))
            comisiones_transferencia(e.cuenta, QVariant(), e.forma, e.numero, QLatin1Char(' ') + e.beneficiario,
                                     QLatin1Char(' ') + e.clasificacion + QLatin1Char(' ') + e.beneficiario, e.fecha,
                                     e.clave_benef, e.beneficiario, e.tipo_benef, e.monto, e.recargo, avisos, true);
        // (a commission or IGTF movement that fails is told after the save, which goes on without it)
        if (e.generar_igtf && corresponde_igtf(e.fecha))
            registrar_egreso_igtf_banco(e.cuenta,
                                        QStringLiteral("Impuesto a las Grandes Transacciones Financieras ") + e.forma + QLatin1Char(' ') +
                                            e.numero + QLatin1Char(' ') + e.beneficiario + QStringLiteral(" monto ") +
                                            monto_texto(e.monto),
                                        e.fecha, e.numero, e.monto, r.id_mov, e.clave_benef, e.beneficiario, e.tipo_benef,
                                        QStringLiteral("0"), &avisos);
        if (e.forma == QLatin1String("CH"))
            marcar_cheque_usado(c, e.cuenta, e.numero);
        return r;
    });
    mostrar_avisos_comision(avisos);
    return g;
}

}  // namespace morvel
