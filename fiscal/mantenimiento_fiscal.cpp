#include "fiscal/mantenimiento_fiscal.h"

#include "core/archivos_texto.h"

namespace morvel {

namespace {

std::optional<qlonglong> entero(const QString& t) {
    bool ok = false;
    const qlonglong n = t.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

}  // namespace

QString comando_memoria_fiscal_fechas(const QString& prefijo, const QDate& desde, const QDate& hasta) {
    return prefijo + desde.toString(QStringLiteral("ddMMyy")) + hasta.toString(QStringLiteral("ddMMyy"));
}

QString comando_auditoria_fechas(const QDate& desde, const QDate& hasta) {
    return QStringLiteral("Rf0") + desde.toString(QStringLiteral("yyMMdd")) + QStringLiteral("0") + hasta.toString(QStringLiteral("yyMMdd"));
}

QString comando_rango(const QString& prefijo, const QString& desde, const QString& hasta, int ancho) {
    // a whole number padded with zeros to the width; any other text as typed
    auto rellenar = [ancho](const QString& t) {
        const auto n = entero(t);
        if (!n) return t;
        const QString cifras = QString::number(*n < 0 ? -*n : *n).rightJustified(ancho, QLatin1Char('0'));
        return *n < 0 ? QLatin1Char('-') + cifras : cifras;
    };
    return prefijo + rellenar(desde) + rellenar(hasta);
}

QString comando_subir_facturas(const QString& desde, const QString& hasta) {
    return QStringLiteral("U4F000") + desde + QStringLiteral("000") + hasta;
}

bool rango_en_orden(const QString& desde, const QString& hasta) {
    // compared as texts: 9 sorts after 10
    return desde <= hasta;
}

std::optional<QStringList> leer_archivo_reporte(const QString& ruta, int maximo, QString* error) {
    const TextoLeido t = leer_archivo_texto(ruta);
    if (!t.correcto) {
        if (error) *error = t.error;
        return std::nullopt;
    }
    QStringList lineas;
    for (const LineaArchivo& l : t.lineas) {
        if (lineas.size() >= maximo) break;
        lineas << l.texto;
    }
    return lineas;
}

}  // namespace morvel
