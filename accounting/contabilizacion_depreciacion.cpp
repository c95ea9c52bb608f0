// The "Depreciación" source of the posting engine: the monthly depreciation instalments of the
// fixed assets (written by the fixed-asset form), one voucher each: the expense on the debit
// side, the accumulated depreciation on the credit side.
#include "accounting/contabilizacion.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/valores.h"

namespace morvel {

namespace {

const QString kModulo = QStringLiteral("Depreciación");

// The instalment with its asset and the asset's group (whose accounts stand for missing ones).
const char* kConsulta =
    "SELECT d.afd_fecha, d.afd_monto, d.afd_art, d.afd_gaf, a.af_des, a.af_debe, a.af_haber, g.act_debe, g.act_haber, a.af_cc "
    "FROM activo_fijo_dep d INNER JOIN activo_fijo a ON a.af_art = d.afd_art AND a.af_gaf = d.afd_gaf "
    "INNER JOIN grupo_activo_fijo g ON g.act_id = a.af_gaf ";

struct Cuota {
    QDate fecha;
    double monto = 0;
    QString articulo;
    int grupo = 0;
    QString descripcion;
    QString debe;
    QString haber;
    QVariant centro;
};

QString cuenta_o_grupo(const QVariant& propia, const QVariant& grupo) {
    const QString c = propia.toString().trimmed();
    return c.isEmpty() ? grupo.toString().trimmed() : c;
}

// The value a list row shows of an account: the asset's own, or the group's when it has none; Null
// when the one chosen is Null.
QVariant cuenta_listada(const QVariant& propia, const QVariant& grupo) {
    return propia.isNull() || propia.toString().trimmed().isEmpty() ? grupo : propia;
}

Cuota leer_cuota(Recordset& rs) {
    Cuota q;
    q.fecha = fecha_de(rs.campo(QStringLiteral("afd_fecha")));
    q.monto = rs.doble(QStringLiteral("afd_monto"));
    q.articulo = rs.texto(QStringLiteral("afd_art"));
    q.grupo = rs.campo(QStringLiteral("afd_gaf")).toInt();
    q.descripcion = rs.texto(QStringLiteral("af_des"));
    q.debe = cuenta_o_grupo(rs.campo(QStringLiteral("af_debe")), rs.campo(QStringLiteral("act_debe")));
    q.haber = cuenta_o_grupo(rs.campo(QStringLiteral("af_haber")), rs.campo(QStringLiteral("act_haber")));
    q.centro = rs.campo(QStringLiteral("af_cc"));
    return q;
}

std::vector<FilaPendiente> listar(Conexion& c, const PeriodoContable& p, QStringList& avisos) {
    std::vector<FilaPendiente> filas;
    try {
        listar_depreciacion_pendiente(c, p, filas);
    } catch (const ErrorBD& e) {
        avisos << e.mensaje();  // the rows read before the failure stay
    }
    return filas;
}

// The voucher of a listed instalment, as its row shows it: amount, accounts, texts and cost
// centre; the stamp names the instalment by its asset, group and date.
ComprobanteContable armar(Conexion& c, const FilaPendiente& fila, const PeriodoContable&) {
    const int grupo = fila.clave.value(0).toInt();
    const QString articulo = fila.clave.value(1).toString();
    const QDate dia = fila.clave.value(2).toDate();
    const QVariantList llave{grupo, articulo, dia, dia.addDays(1)};
    const QString condicion = QStringLiteral("afd_gaf = ? AND afd_art = ? AND afd_fecha >= ? AND afd_fecha < ?");

    ComprobanteContable k;
    k.modulo = kModulo;
    k.fecha = dia;
    k.documento = fila.rotulo() + QLatin1Char(' ') + fila.columna(2);
    // (posted or removed meanwhile: the main stamp finds nothing and the run is refused)
    k.sellos.push_back({QStringLiteral("activo_fijo_dep"), QStringLiteral("nro_asi"), condicion, llave, true});

    // The amount as the list shows it in the company's amount mask, with the mask's decimals.
    const double monto = numero_en_mascara(fila.clave.value(3).toDouble(), empresa().formato_numero);
    const QString descripcion = fila.columna(2);
    k.texto_documento = fila.columna(0).trimmed() + QLatin1Char(' ') + fila.columna(1).trimmed();
    k.descripcion = QStringLiteral("REG. DEPRECIACIÓN ") + k.texto_documento + QStringLiteral(" DE ") + descripcion.trimmed();
    k.mm_monto = monto;
    k.mm_numero = fila.columna(1);

    const QString debe = fila.columna(6);
    const QString haber = fila.columna(7);
    const QString falta = QStringLiteral("Falta la cuenta contable para el Activo ") + descripcion + QStringLiteral("\r\n") +
                          QStringLiteral("chequee en menú compras => Activo Fijos");
    if (!existe_cuenta_plan(c, debe)) throw ErrorContabilizacion(falta);
    if (!existe_cuenta_plan(c, haber)) throw ErrorContabilizacion(falta);
    const QString texto = QStringLiteral("DEPRECIACIÓN DE ACTIVO FIJO ") + descripcion.trimmed().toUpper();
    // an asset without a cost centre shows none, and its line gets none
    bool numerico = false;
    const int centro = fila.columna(10).trimmed().toInt(&numerico);
    k.agregar(debe, texto, monto, 0).id_cc = numerico ? QVariant(centro) : QVariant();
    k.agregar(haber, texto, 0, monto);
    return k;
}

}  // namespace

void listar_depreciacion_pendiente(Conexion& c, const PeriodoContable& p, std::vector<FilaPendiente>& filas) {
    if (!p.desde().isValid()) return;
    Recordset rs;
    rs.abrir(c, QString::fromLatin1(kConsulta) +
                    QStringLiteral("WHERE d.afd_fecha >= ? AND d.afd_fecha < ? AND d.nro_asi IS NULL ORDER BY d.afd_fecha, d.afd_gaf, d.afd_art"),
             {p.desde(), p.hasta().addDays(1)});
    for (; !rs.eof(); rs.siguiente()) {
        // A row that has no text for its description, date, amount or one of its accounts ends
        // the list (the rows before it stay).
        for (const QVariant& v : {rs.campo(QStringLiteral("af_des")), rs.campo(QStringLiteral("afd_fecha")), rs.campo(QStringLiteral("afd_monto")),
                                  cuenta_listada(rs.campo(QStringLiteral("af_debe")), rs.campo(QStringLiteral("act_debe"))),
                                  cuenta_listada(rs.campo(QStringLiteral("af_haber")), rs.campo(QStringLiteral("act_haber")))})
            exigir_texto(v);
        const Cuota q = leer_cuota(rs);
        FilaPendiente f = nueva_fila_pendiente();
        f.clase = QStringLiteral("AF");
        f.clave = {q.grupo, q.articulo, q.fecha, q.monto};
        f.columnas[0] = QStringLiteral("AF");
        f.columnas[1] = q.articulo;
        f.columnas[2] = q.descripcion;
        f.columnas[3] = fecha_dma(q.fecha);
        f.columnas[4] = QStringLiteral("Depreciación");
        f.columnas[5] = formatear_numero(q.monto, empresa().formato_numero);
        f.columnas[6] = q.debe;
        f.columnas[7] = q.haber;
        f.columnas[8] = QString::number(q.grupo);
        f.columnas[9] = q.articulo;
        f.columnas[10] = q.centro.isNull() ? QString() : q.centro.toString();
        filas.push_back(std::move(f));
    }
}

ResultadoContabilizacion contabilizar_depreciacion_mes(Conexion& c, const std::vector<FilaPendiente>& filas,
                                                       const PeriodoContable& p) {
    return contabilizar_filas(c, kModulo, filas, p);
}

void registrar_fuente_depreciacion() {
    FuenteContable f;
    f.modulo = kModulo;
    f.mm_modulo = QStringLiteral("Depreciacion");
    f.listar = listar;
    // One transaction for the run: a missing account leaves no entry of it.
    f.pasos.push_back({[](const FilaPendiente&) { return true; }, armar, false});
    registrar_fuente_contable(f);
}

}  // namespace morvel
