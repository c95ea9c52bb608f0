#include "lines/certificados/impresion_cert.h"

#include "core/db/conexion.h"
#include "core/db/procedimientos_certificados.h"
#include "core/db/recordset.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "lines/certificados/certificados.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>

namespace morvel {

namespace {

// The text a certificate value prints: nothing for an empty value, dates and numbers in the
// regional form.
QString texto_valor(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Double:
    case QMetaType::Float:
        return QLocale(QLocale::Spanish, QLocale::Venezuela).toString(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

}  // namespace

QList<FilaImpresionCert> consultarImpCertificados()
{
    QList<FilaImpresionCert> filas;
    Recordset rs;
    abrir_procedimiento_certificados(rs, conexion(), "consultarImpCertificados");
    for (; !rs.eof(); rs.siguiente()) {
        FilaImpresionCert f;
        f.id = rs.entero(QStringLiteral("id"));
        f.descripcion = rs.texto(QStringLiteral("descripcion"));
        f.fuente = rs.texto(QStringLiteral("Fuente"));
        f.tamano = rs.entero(QStringLiteral("tamano"));
        f.pos_x = rs.doble(QStringLiteral("pos_x"));
        f.pos_y = rs.doble(QStringLiteral("pos_y"));
        f.resaltada = rs.entero(QStringLiteral("resaltada"));
        f.sistema = rs.entero(QStringLiteral("sistema"));
        filas.append(f);
    }
    return filas;
}

void actualizarImpCertificado(int id, const QString& descripcion, int sistema, double pos_x, double pos_y, int resaltada,
                              int tamano, const QString& fuente)
{
    ejecutar_procedimiento_certificados(conexion(), "actualizarImpCertificado",
                                        {id, descripcion, sistema, pos_x, pos_y, resaltada, tamano, fuente});
}

void eliminarImpCertificado(int id)
{
    ejecutar_procedimiento_certificados(conexion(), "eliminarImpCertificado", {id});
}

QStringList consultarVarConfiguracion()
{
    QStringList nombres;
    Recordset rs;
    abrir_procedimiento_certificados(rs, conexion(), "consultarVarConfiguracion");
    for (int i = 0; i < rs.cantidad_campos(); ++i)
        nombres << rs.nombre_campo(i);
    return nombres;
}

void doctext(QPainter& p, const QVariant& valor, double x, double y)
{
    QPaintDevice* d = p.device();
    const QFontMetricsF fm(p.font(), d);
    // The text's top-left corner at the position; drawText takes the baseline.
    p.drawText(QPointF(x * d->logicalDpiX() / 2.54, y * d->logicalDpiY() / 2.54 + fm.ascent()), texto_valor(valor));
}

void imprimir(QPainter& p, const Certificado& c, const QList<FilaImpresionCert>& filas, bool negrita)
{
    for (const FilaImpresionCert& f : filas) {
        if (!c.valores.contains(f.descripcion))
            throw ErrorBD(texto_elemento_no_encontrado(f.descripcion));
        // (a size of no points is one the printer cannot take: the print stops at that row)
        if (f.tamano <= 0)
            throw ErrorBD(QStringLiteral("Tamaño de fuente no válido: %1").arg(f.tamano));
        QFont fuente(f.fuente);
        fuente.setPointSizeF(f.tamano);
        if (negrita)
            fuente.setBold(true);
        p.setFont(fuente);
        doctext(p, c.valores.value(f.descripcion), f.pos_x, f.pos_y);
    }
}

QString imprimir_documento(QPainter& p, const QString& id, bool negrita)
{
    try {
        const std::optional<Certificado> c = consultarCertificado(id, true);
        if (!c)
            return {};
        imprimir(p, *c, consultarImpCertificados(), negrita);
    } catch (const ErrorBD& e) {
        return e.mensaje();
    }
    return {};
}

// The printer's low print quality, in dots per inch.
constexpr int kResolucionBaja = 300;

void imprimir_certificado_en_impresora(QWidget* formulario, const QString& id, bool negrita)
{
    Traspaso& t = traspaso();
    t.modo_impresion = 0;
    configurar_impresora_documento(formulario);
    if (t.modo_impresion == 1)
        return;
    QPrinter& impresora = impresora_actual();
    impresora.setResolution(kResolucionBaja);  // whatever quality the dialog chose
    QPainter p;
    if (!p.begin(&impresora)) {
        mostrar_advertencia(QStringLiteral("No se pudo iniciar la impresión"));
        return;
    }
    const QString error = imprimir_documento(p, id, negrita);
    p.end();
    if (!error.isEmpty())
        mostrar_advertencia(error);
}

}  // namespace morvel
