#include "core/negocio/anticipos_cliente.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/negocio/igtf.h"
#include "core/negocio/monto_tasa.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace morvel {

namespace {

// A line's amount in the reference currency.
const QString kMontoReferencia = monto_a_su_tasa();

// Sum of the reference amounts of the client's lines of one side ("cxp" paid, "cxc" received)
// under the extra condition.
double suma_lado(Conexion& c, const QString& lado, const QString& condicion, const QVariantList& valores)
{
    return doble_consulta(c, QStringLiteral("SELECT SUM(%1) FROM ren_%2 r INNER JOIN enc_%2 e ON e.id_mov = r.id_mov "
                                         "WHERE e.tipo = ? AND e.codcli = ? AND ")
                                  .arg(kMontoReferencia, lado) +
                              condicion,
                          valores);
}

double suma_lado(const QString& lado, const QString& condicion, const QVariantList& valores)
{
    return suma_lado(conexion(), lado, condicion, valores);
}

void poner_texto(QWidget* formulario, const char* control, const QString& texto)
{
    QObject* c = formulario->findChild<QObject*>(QString::fromLatin1(control));
    if (auto* caja = qobject_cast<QLineEdit*>(c))
        caja->setText(texto);
    else if (c)
        c->setProperty("text", texto);
}

}  // namespace

void generar_anticipo_nota_credito(const QString& cliente, const QString& nota_numero, const QString& nota_tipo,
                                   const QString& documento_tipo, const QString& documento_numero)
{
    Traspaso& t = traspaso();
    t.documento_tipo = documento_tipo;
    t.documento_numero = documento_numero;
    const int numero = documento_numero.toInt();
    const double situacion = calcular_deuda_venta_actual() + sumar_notas_credito_venta(documento_tipo, numero) +
                             sumar_notas_debito_venta(documento_tipo, numero) - total_cobrado_documento(documento_tipo, numero);
    // The note's own debt.
    t.documento_tipo = nota_tipo;
    t.documento_numero = nota_numero;
    const double deuda_nota = calcular_deuda_venta_actual();
    t.documento_tipo = documento_tipo;
    t.documento_numero = documento_numero;
    if (situacion >= 0 && es_tipo_doc_nota_credito(nota_tipo))
        return;

    const double monto = std::abs(std::max(situacion, deuda_nota));
    ContextoMenu& c = contexto_menu();
    c.retenciones_documento.assign(2, QVariantMap{});
    c.retenciones_documento[0] = QVariantMap{
        {QStringLiteral("cuenta"), buscar_cuenta_contrapartida(1, {})},
        {QStringLiteral("descripcion"), QStringLiteral("Anticipos de Clientes ") + cliente + QStringLiteral(" con Notas de Créditos")},
        {QStringLiteral("monto"), monto},
        {QStringLiteral("documento"), nota_numero},
        // the voucher stores the note it refunds (tipo_dnc, nro_nc), which then no longer shows
        // among the notes still to turn into advances
        {QStringLiteral("tipo_documento"), nota_tipo}};
    // A new voucher, which the voucher form opens as an expense voucher.
    t.banco_desde_asiento = 0;
    t.pago_desde_asiento = 0;
    c.banco_movimiento = 0;
    QWidget* f = formulario(QStringLiteral("FrmIngEgr"));
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Ingreso/Egreso")));
        return;
    }
    poner_texto(f, "txtcodBenef", t.documento_proveedor);
    if (auto* clasificacion = f->findChild<QComboBox*>(QStringLiteral("cmbClasificacion")); clasificacion && clasificacion->count() > 0)
        clasificacion->setCurrentIndex(0);
    poner_texto(f, "txtDescBenef", cliente);
    poner_texto(f, "txtconcepto", QStringLiteral("Anticipos de ") + cliente + QStringLiteral(" con Notas de Créditos"));
    mostrar_formulario_modal(f);
}

std::vector<AnticipoDisponible>& anticipos_seleccionados()
{
    static std::vector<AnticipoDisponible> lista(1);
    return lista;
}

void vaciar_lista_anticipos()
{
    anticipos_seleccionados().assign(1, AnticipoDisponible{});
}

void agregar_anticipo_lista(int tp_id, const QString& descripcion, double saldo, double tasa_dolar, double porc_aumento,
                            double porc_descuento)
{
    auto& lista = anticipos_seleccionados();
    if (lista.empty())
        lista.emplace_back();
    lista.back() = {tp_id, descripcion, redondear(saldo, 2), redondear(tasa_dolar, 2), porc_aumento, porc_descuento, true};
    lista.emplace_back();
}

double saldo_anticipos_cliente_referencia(const QString& tipo, const QString& codigo)
{
    try {
        const double saldo = neto_anticipos_cliente_referencia(conexion(), tipo, codigo);
        return saldo > 0 ? saldo : 0;
    } catch (const ErrorBD&) {
        return 0;
    }
}

double neto_anticipos_cliente_referencia(Conexion& c, const QString& tipo, const QString& codigo)
{
    // With an advances box, the client's movements of that box whatever their flags; without
    // one, the advance lines (`rant`) of advance movements (`anticipo`) that are not migrated.
    QString condicion;
    QVariantList valores{tipo, codigo};
    const QString caja = empresa().empresa_caja_ant;
    if (!caja.isEmpty()) {
        condicion = QStringLiteral("e.banco = ?");
        valores << caja;
    } else {
        condicion = QStringLiteral("r.rant = ? AND e.anticipo = ? AND e.mig = 0");
        valores << sesion().dialecto_verdadero << sesion().dialecto_verdadero;
    }
    return suma_lado(c, QStringLiteral("cxp"), condicion, valores) - suma_lado(c, QStringLiteral("cxc"), condicion, valores);
}

namespace {

// The walk of cargar_anticipos_cliente_por_pago: each positive balance goes to `agregar` (payment
// type, description, balance, rate, surcharge and discount percentages). Database errors reach
// the caller.
template <class F>
void recorrer_anticipos_por_pago(const QString& tipo, const QString& codigo, F&& agregar)
{
    const QString caja = empresa().empresa_caja_ant;
    // "On or before the cut-off day" and "after it" as whole days: a stored time of day on the
    // cut-off day still counts as that day.
    const QDate despues = empresa().empresa_fecha_corte_anticipos.addDays(1);
    const double pagado = suma_lado(QStringLiteral("cxp"), QStringLiteral("e.banco = ? AND e.fecha < ?"),
                                    {tipo, codigo, caja, despues});
    const double recibido = suma_lado(QStringLiteral("cxc"), QStringLiteral("e.banco = ? AND (e.fecha < ? OR r.tp_id = 0)"),
                                      {tipo, codigo, caja, despues});
    if (pagado - recibido > 0)
        agregar(0, QStringLiteral("-"), pagado - recibido, 0.0, 0.0, 0.0);

    Recordset grupos;
    grupos.abrir(QStringLiteral("SELECT r.tp_id, t.tp_descripcion, t.tp_aumento, t.tp_descuento, SUM(%1) AS total, "
                                "SUM(r.preferencial) AS tasas, COUNT(r.preferencial) AS n_tasas FROM (ren_cxp r INNER JOIN enc_cxp e ON e.id_mov = r.id_mov) "
                                "INNER JOIN tipo_pago t ON t.tp_id = r.tp_id "
                                "WHERE e.banco = ? AND e.tipo = ? AND e.codcli = ? AND e.fecha >= ? "
                                "GROUP BY r.tp_id, t.tp_descripcion, t.tp_aumento, t.tp_descuento ORDER BY r.tp_id")
                     .arg(kMontoReferencia),
                 {caja, tipo, codigo, despues});
    for (; !grupos.eof(); grupos.siguiente()) {
        if (grupos.nulo(QStringLiteral("total")))
            continue;
        const int tp = grupos.entero(QStringLiteral("tp_id"));
        const double recibido_tipo = suma_lado(QStringLiteral("cxc"), QStringLiteral("e.banco = ? AND e.fecha >= ? AND r.tp_id = ?"),
                                               {tipo, codigo, caja, despues, tp});
        const double saldo = grupos.doble(QStringLiteral("total")) - recibido_tipo;
        if (saldo > 0)
            agregar(tp, grupos.texto(QStringLiteral("tp_descripcion")), saldo,
                    cociente_de_sumas(grupos.campo(QStringLiteral("tasas")), grupos.campo(QStringLiteral("n_tasas"))),
                    grupos.doble(QStringLiteral("tp_aumento")), grupos.doble(QStringLiteral("tp_descuento")));
    }
}

}  // namespace

void cargar_anticipos_cliente_por_pago(const QString& tipo, const QString& codigo)
{
    vaciar_lista_anticipos();
    try {
        recorrer_anticipos_por_pago(tipo, codigo, agregar_anticipo_lista);
    } catch (const ErrorBD&) {
        // The entries added so far stay.
    }
}

std::vector<AnticipoDisponible> anticipos_cliente_por_pago(const QString& tipo, const QString& codigo)
{
    std::vector<AnticipoDisponible> lista;
    recorrer_anticipos_por_pago(tipo, codigo,
                                [&](int tp, const QString& descripcion, double saldo, double tasa, double aumento, double descuento) {
                                    lista.push_back({tp, descripcion, redondear(saldo, 2), redondear(tasa, 2), aumento, descuento, true});
                                });
    return lista;
}

void cargar_recargo_otros_bancos(const QString& cuenta)
{
    Traspaso& t = traspaso();
    t.alto_valor_umbral = 0;
    t.alto_valor_recargo = 0;
    t.alto_valor_porcentaje = 0;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT min_ob, min_bs, porc_ob FROM cuentas_bancarias WHERE codigo = ? AND caja = 0"), {cuenta});
        if (rs.eof())
            return;
        t.alto_valor_umbral = rs.doble(QStringLiteral("min_ob"));
        t.alto_valor_recargo = rs.doble(QStringLiteral("min_bs"));
        t.alto_valor_porcentaje = rs.doble(QStringLiteral("porc_ob")) / 100;
    } catch (const ErrorBD& e) {
        mostrar_advertencia({}, e.mensaje());
    }
}

}  // namespace morvel
