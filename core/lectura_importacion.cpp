#include "core/lectura_importacion.h"

#include "core/db/conexion.h"
#include "core/numeros.h"

#include <QRegularExpression>
#include <cmath>

namespace morvel {

namespace {

QString citado(const QString& t)
{
    constexpr int kMaximo = 40;
    return QLatin1Char('"') + (t.size() > kMaximo ? t.left(kMaximo) + QStringLiteral("...") : t) + QLatin1Char('"');
}

}  // namespace

QString ErrorLinea::texto() const
{
    return QStringLiteral("Línea %1: %2").arg(linea).arg(mensaje);
}

bool leer_numero_archivo(const QString& texto, FormatoNumero formato, double& valor)
{
    static const QRegularExpression agrupado(QStringLiteral("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d+)$"));
    switch (formato) {
    case FormatoNumero::Punto:
        return leer_numero_punto(texto, valor);
    case FormatoNumero::Regional:
        return leer_numero_regional_archivo(texto, valor);
    case FormatoNumero::Agrupado:
        break;
    }
    if (texto.contains(QLatin1Char(',')))
        return leer_numero_regional_archivo(texto, valor);
    const QString t = texto.trimmed();
    if (!agrupado.match(t).hasMatch()) {
        valor = 0;
        return false;
    }
    return leer_numero_punto(QString(t).remove(QLatin1Char('.')), valor);
}

LineaImportacion::LineaImportacion(int numero, const QString& texto, QChar separador)
    : numero_(numero), texto_(texto), campos_(texto.split(separador))
{
    for (QString& c : campos_)
        if (c.isNull())
            c = QStringLiteral("");  // an empty field is an empty text, not Null
}

void LineaImportacion::rechazar(const QString& mensaje) const
{
    throw ErrorLinea{numero_, mensaje};
}

void LineaImportacion::exigir_campos(int n) const
{
    if (cantidad() >= n)
        return;
    if (texto_.trimmed().isEmpty())
        rechazar(QStringLiteral("línea vacía"));
    rechazar(QStringLiteral("tiene %1 campos y se esperaban %2").arg(cantidad()).arg(n));
}

QString LineaImportacion::campo(int i) const
{
    return i >= 0 && i < campos_.size() ? campos_.at(i) : QStringLiteral("");
}

void LineaImportacion::revisar(const QString& valor, const QString& nombre, const LimiteTexto& limite) const
{
    const QString m = revisar_texto(valor, nombre, limite);
    if (!m.isEmpty())
        rechazar(m);
}

QString LineaImportacion::texto(int i, const QString& nombre, const LimiteTexto& limite) const
{
    const QString t = campo(i);
    revisar(t, nombre, limite);
    return t;
}

QString LineaImportacion::codigo(int i, const QString& nombre, const LimiteTexto& limite, bool recortar) const
{
    const QString t = recortar ? campo(i).trimmed() : campo(i);
    if (t.trimmed().isEmpty())
        rechazar(QStringLiteral("El campo %1 está vacío").arg(nombre));
    revisar(t, nombre, limite);
    return t;
}

double LineaImportacion::numero(int i, const QString& nombre, FormatoNumero formato) const
{
    double v = 0;
    if (!leer_numero_archivo(campo(i), formato, v))
        rechazar(QStringLiteral("El campo %1 no es un número %2").arg(nombre, citado(campo(i))));
    if (!numero_mostrable(v))
        rechazar(mensaje_digitos_enteros(nombre) + u' ' + citado(campo(i)));
    return v;
}

double LineaImportacion::numero_o(int i, const QString& nombre, FormatoNumero formato, double vacio) const
{
    return campo(i).trimmed().isEmpty() ? vacio : numero(i, nombre, formato);
}

qlonglong LineaImportacion::entero(int i, const QString& nombre, qlonglong minimo, qlonglong maximo) const
{
    bool ok = false;
    const qlonglong n = campo(i).trimmed().toLongLong(&ok);
    if (!ok)
        rechazar(QStringLiteral("El campo %1 no es un número entero %2").arg(nombre, citado(campo(i))));
    if (n < minimo || n > maximo)
        rechazar(QStringLiteral("El campo %1 debe estar entre %2 y %3 %4").arg(nombre).arg(minimo).arg(maximo).arg(citado(campo(i))));
    return n;
}

QDate LineaImportacion::fecha(int i, const QString& nombre) const
{
    // A time of day after the date (a spreadsheet's export) is allowed and dropped.
    static const QRegularExpression hora(QStringLiteral("^\\d{1,2}:\\d{2}(:\\d{2}(\\.\\d+)?)?$"));
    const QString t = campo(i).trimmed();
    const QString dia = t.section(u' ', 0, 0);
    const QString resto = t.section(u' ', 1).trimmed();
    if (resto.isEmpty() || hora.match(resto).hasMatch())
        for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "dd-MM-yyyy", "d-M-yyyy", "yyyy-MM-dd", "yyyy/MM/dd"}) {
            const QDate d = QDate::fromString(dia, QString::fromLatin1(formato));
            if (d.isValid())
                return d;
        }
    rechazar(QStringLiteral("El campo %1 no es una fecha día/mes/año %2").arg(nombre, citado(campo(i))));
}

QString LineaImportacion::uno_de(int i, const QString& nombre, const QStringList& valores) const
{
    const QString t = campo(i).trimmed();
    for (const QString& v : valores)
        if (t.compare(v, Qt::CaseInsensitive) == 0)
            return v;
    rechazar(QStringLiteral("El campo %1 debe ser %2 %3")
                 .arg(nombre, valores.size() > 1 ? valores.mid(0, valores.size() - 1).join(QStringLiteral(", ")) +
                                                       QStringLiteral(" o ") + valores.last()
                                                 : valores.value(0),
                      citado(campo(i))));
}

void ClavesArchivo::anotar(const LineaImportacion& linea, const QString& clave)
{
    const QString k = clave.trimmed().toCaseFolded();
    const auto previa = lineas_.constFind(k);
    if (previa != lineas_.cend())
        linea.rechazar(QStringLiteral("El campo %1 %2 está repetido en las líneas %3 y %4")
                           .arg(nombre_, citado(clave.trimmed()))
                           .arg(previa.value())
                           .arg(linea.numero()));
    lineas_.insert(k, linea.numero());
}

void ClavesArchivo::anotar(const LineaImportacion& linea, const QString& clave, const QString& dueno)
{
    const QString k = clave.trimmed().toCaseFolded();
    const QString d = dueno.trimmed().toCaseFolded();
    const auto propia = claves_.constFind(d);
    if (propia != claves_.cend() && propia.value() != k) {
        duenos_.remove(propia.value());
        lineas_.remove(propia.value());
        claves_.remove(d);
    }
    if (k.isEmpty())
        return;
    const auto otro = duenos_.constFind(k);
    if (otro != duenos_.cend() && otro.value() != d)
        linea.rechazar(QStringLiteral("El campo %1 %2 está repetido en las líneas %3 y %4")
                           .arg(nombre_, citado(clave.trimmed()))
                           .arg(lineas_.value(k))
                           .arg(linea.numero()));
    duenos_.insert(k, d);
    claves_.insert(d, k);
    lineas_.insert(k, linea.numero());
}

QString ArchivoImportacion::aviso_codificacion() const
{
    return codificacion == CodificacionLeida::Pagina
               ? QStringLiteral("El archivo se leyó como Windows-1252 (su texto no es UTF-8)")
               : QString();
}

namespace {

void tomar_lineas(ArchivoImportacion& r, const QList<LineaArchivo>& lineas, bool con_titulo, QChar separador)
{
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const LineaArchivo& l = lineas.at(i);
        if (con_titulo && i == 0) {
            r.lineas_titulo = 1;
            continue;
        }
        r.lineas.append(LineaImportacion(l.numero, l.texto, separador));
    }
    r.correcto = true;
}

}  // namespace

ArchivoImportacion leer_archivo_importacion(const QString& ruta, bool con_titulo, QChar separador)
{
    ArchivoImportacion r;
    TextoLeido t = leer_archivo_texto(ruta);
    if (!t.correcto) {
        r.error = t.error;
        return r;
    }
    r.codificacion = t.codificacion;
    r.contenido = std::move(t.contenido);
    tomar_lineas(r, t.lineas, con_titulo, separador);
    return r;
}

ArchivoImportacion exigir_archivo_importacion(const QString& ruta, bool con_titulo, QChar separador)
{
    ArchivoImportacion r = leer_archivo_importacion(ruta, con_titulo, separador);
    if (!r.correcto)
        throw ErrorBD(r.error);
    return r;
}

ArchivoImportacion lineas_importacion(const QStringList& lineas, bool con_titulo, QChar separador)
{
    QList<LineaArchivo> l;
    l.reserve(lineas.size());
    for (const QString& t : lineas)
        l.append({int(l.size()) + 1, t});
    ArchivoImportacion r;
    tomar_lineas(r, l, con_titulo, separador);
    return r;
}

}  // namespace morvel
