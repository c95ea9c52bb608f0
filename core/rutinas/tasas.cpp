#include "core/rutinas/tasas.h"
#include "core/rutinas/tasa_iva_fecha.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/rutinas/sql_comun.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QComboBox>

namespace morvel {

namespace {

QString tabla_retencion(int tipo) { return tipo == 1 ? QStringLiteral("ret_islr") : QStringLiteral("ret_iva"); }

// The column of the concept: nullopt when not found; a Null value is a failure.
std::optional<QVariant> columna_retencion(int id, int tipo, const QString& columna) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM %1 WHERE ret_id = ?").arg(tabla_retencion(tipo)), {id});
    if (rs.eof()) return std::nullopt;
    const QVariant v = rs.campo(columna);
    if (v.isNull()) throw ErrorBD(texto_uso_no_valido_null());
    return v;
}

}  // namespace

QString consulta_porcentaje_iva() {
    return primera_fila(QStringLiteral("valor FROM iva WHERE Tipoiva = ? AND DATE(fechad) <= ? ORDER BY fechad DESC, Id DESC"));
}

double leer_porcentaje_iva(const QString& letra, const QDate& fecha) {
    if (letra == QLatin1String("E")) return 0;
    Recordset rs;
    rs.abrir(consulta_porcentaje_iva(), {letra, fecha});
    return rs.eof() ? 0 : a_doble(rs.campo(0));
}

double porcentaje_iva_vigente(const QString& letra, const QDate& fecha) {
    try {
        return leer_porcentaje_iva(letra, fecha);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double tasa_dolar_vigente(const QDate& fecha) {
    try {
        const bool todas = fecha == QDate(1900, 1, 1);
        Recordset rs;
        rs.abrir(primera_fila(QStringLiteral("valor FROM iva WHERE Tipoiva = '$'") +
                              (todas ? QString() : QStringLiteral(" AND DATE(fechad) <= ?")) +
                              QStringLiteral(" ORDER BY fechad DESC, Id DESC")),
                 todas ? QVariantList{} : QVariantList{fecha});
        return rs.eof() ? 0 : redondear(a_doble(rs.campo(0)), 4);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double porcentaje_retencion(int id, int tipo) {
    auto v = columna_retencion(id, tipo, QStringLiteral("ret_porc"));
    return v ? a_doble(*v) : 0;
}

double monto_minimo_retencion(int id, int tipo) {
    auto v = columna_retencion(id, tipo, QStringLiteral("ret_min_monto"));
    return v ? a_doble(*v) : 0;
}

QString descripcion_retencion(int id, int tipo) {
    auto v = columna_retencion(id, tipo, QStringLiteral("ret_descripcion"));
    return v ? v->toString() : QString();
}

QString cuenta_contable_retencion(int id, int tipo, int lado) {
    auto v = columna_retencion(id, tipo, lado == 1 ? QStringLiteral("ret_cc_vta") : QStringLiteral("ret_cc_cpra"));
    return v ? v->toString() : QString();
}

void cargar_conceptos_retencion(QComboBox* descripciones, QComboBox* ids, int tipo) {
    if (tipo != 0 && tipo != 1) return;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ret_id, ret_descripcion FROM %1").arg(tabla_retencion(tipo)));
    descripciones->clear();
    ids->clear();
    descripciones->addItem(QString());
    ids->addItem(QString());
    for (; !rs.eof(); rs.siguiente()) {
        descripciones->addItem(rs.texto(QStringLiteral("ret_descripcion")));
        ids->addItem(QString::number(rs.entero_largo(QStringLiteral("ret_id"))));
    }
    // (the first item added became the current one)
    descripciones->setCurrentIndex(-1);
    ids->setCurrentIndex(-1);
}

void cargar_retenciones_por_tabla(QComboBox* combo, const QString& tabla) {
    combo->clear();
    combo->addItem(QString());
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ret_id, ret_descripcion FROM ") + tabla);
        for (; !rs.eof(); rs.siguiente()) combo->addItem(rs.texto(QStringLiteral("ret_descripcion")), rs.entero(QStringLiteral("ret_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

QString descripcion_concepto_retencion(int id, const QString& tabla) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ret_descripcion FROM %1 WHERE ret_id = ?").arg(tabla), {id});
        return rs.eof() ? QString() : rs.texto(QStringLiteral("ret_descripcion"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return QString();
    }
}

QString tipo_transaccion_libro(const QString& estatus, bool nota_credito, bool nota_debito) {
    if (estatus.compare(QLatin1String("Anulado"), Qt::CaseInsensitive) == 0) return QStringLiteral("04 -Anul");
    if (!nota_credito && !nota_debito) return QStringLiteral("01 -Reg");
    if (nota_debito) return QStringLiteral("02 -Comp");
    return QStringLiteral("03 -Ajus");
}

}  // namespace morvel
