// The sheet helpers every production report uses.
#include "production/hoja_reportes_produccion.h"

#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "production/celdas_impresion.h"
#include "production/rutinas_produccion.h"

#include <QColor>
#include <QHash>
#include <QTime>

#include <vector>

namespace morvel::hoja_produccion {

const QColor kClaro3D(227, 227, 227);
const QString kFormatoNumero = QStringLiteral("#,##0.00");

// A time of day as the back ends return it (a time, or "HH:MM:SS" text, or a date and time).
QTime hora(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QTime) return v.toTime();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().time();
    const QString t = v.toString().trimmed();
    if (const QTime r = hora_hh_mm_ss(QStringView(t).left(8)); r.isValid()) return r;
    QTime r = QTime::fromString(t.left(8), QStringLiteral("HH:mm:ss"));
    if (!r.isValid()) r = QTime::fromString(t.left(5), QStringLiteral("HH:mm"));
    if (!r.isValid() && t.size() > 10) r = QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss"));
    return r;
}

QString letra(int columna) { return QString(QChar(u'A' + columna - 1)); }

// A value typed in a code box, bound as a number when it is one.
QVariant valor_codigo(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant(texto);
}

void encabezado(Hoja& h, const QString& titulo, int columnas, bool logo) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, columnas);
    if (logo) preparar_encabezado_reporte(h, titulo, 1, true, 1, 1, 2, 3, false, 2);
    else preparar_encabezado_reporte(h, titulo, 1, false, 0, 0, 0, 0, false, 2);
}

// "HH:mm" of a time, as QTime::toString gives it (a null text for an invalid time), without its
// format parser.
QString hh_mm(const QTime& t) {
    if (!t.isValid()) return QString();
    const int h = t.hour(), m = t.minute();
    const QChar texto[] = {QChar(u'0' + h / 10), QChar(u'0' + h % 10), QChar(u':'), QChar(u'0' + m / 10), QChar(u'0' + m % 10)};
    return QString(texto, 5);
}

namespace {

// The style changes these reports give cells by the thousand, each worked out once per sheet and
// style (Hoja::estilo_derivado). The number and date formats are named by their place here; any
// other format is set the plain way.
const QString kFormatos[] = {kFormatoNumero, QStringLiteral("0"), QStringLiteral("#,##0.0000"), QStringLiteral("#,##0.000"),
                             QStringLiteral("dd/mm/yyyy")};

void con_formato(Hoja& h, int c, int f, const QString& formato) {
    static const char etiqueta = 0;
    for (quint64 i = 0; i < std::size(kFormatos); ++i)
        if (kFormatos[i] == formato) {
            h.modificar_estilo(c, f, &etiqueta, i, [i](EstiloCelda& e) { e.formato = kFormatos[i]; });
            return;
        }
    h.set_formato(c, f, formato);
}

}  // namespace

void numero(Hoja& h, int c, int f, double v, const QString& formato) {
    h.escribir_numero(c, f, v);
    con_formato(h, c, f, formato);
}

void entero(Hoja& h, int c, int f, double v) { h.escribir_numero_entero(c, f, v); }

void fecha(Hoja& h, int c, int f, const QDate& d) {
    if (!d.isValid()) return;
    con_formato(h, c, f, kFormatos[4]);  // first: the date then finds its format set
    h.escribir_fecha(c, f, d);
}

void derecha(Hoja& h, int c, int f) {
    static const char etiqueta = 0;
    h.modificar_estilo(c, f, &etiqueta, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
}

void centro(Hoja& h, int c, int f) {
    static const char etiqueta = 0;
    h.modificar_estilo(c, f, &etiqueta, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
}

// A multi-line text of at most 2000 characters over `span` cells of the row.
void multilinea(Hoja& h, int c, int f, int span, const QString& t) {
    if (span > 1) h.unir(c, f, span, 1);
    texto_ajustado(h, c, f, t);
}

void negrita_fila(Hoja& h, int f, int columnas, bool fondo) {
    static const char etiqueta = 0;
    for (int c = 1; c <= columnas; ++c)
        h.modificar_estilo(c, f, &etiqueta, fondo, [fondo](EstiloCelda& e) {
            e.negrita = true;
            if (fondo) e.color_fondo = kClaro3D;
        });
}

// A title's text, made once per title (a grouped report writes the same titles for every group);
// the titles are literals, named by their address.
const QString& texto_titulo(const char* texto) {
    static QHash<const char*, QString> textos;
    auto it = textos.constFind(texto);
    if (it == textos.constEnd()) it = textos.insert(texto, QString::fromUtf8(texto));
    return *it;
}

int fila_titulos(Hoja& h, const std::vector<Titulo>& titulos, int columnas) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    for (const Titulo& t : titulos) {
        h.escribir_texto(t.columna, f, texto_titulo(t.texto));
        if (t.derecha) derecha(h, t.columna, f);
        if (t.ancho >= 0) h.set_ancho_columna(t.columna, t.ancho);
        if (t.ancho == 0) h.ocultar_columna(t.columna);
    }
    negrita_fila(h, f, columnas, true);
    return f;
}

void fila_titulo_grupo(Hoja& h, const QString& texto) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, texto);
    h.modificar_estilo(1, f, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 10;
    });
}

// The "Totales:" row: SUM of each summed column from the first data row to the row above
// (0 when there is no data row), bold, a top rule along the row.
void fila_totales(Hoja& h, int columna_etiqueta, const std::vector<int>& sumas, int primera, int columnas) {
    agregar_fila_hoja(h);
    const int f = h.filas(), n = f - 1;
    h.escribir_texto(columna_etiqueta, f, QStringLiteral("Totales:"));
    for (int c : sumas) {
        if (n >= primera)
            h.escribir_formula(c, f, QStringLiteral("SUM(%1%2:%1%3)").arg(letra(c)).arg(primera).arg(n));
        else
            h.escribir_numero(c, f, 0);
        h.set_formato(c, f, kFormatoNumero);
        derecha(h, c, f);
    }
    h.modificar_estilo(Rango{1, f, columnas, f}, [](EstiloCelda& e) {
        e.negrita = true;
        e.arriba = Borde{EstiloBorde::Fino, kClaro3D};
    });
}

QString titulo_listado(bool plano, const QString& plano_texto, const FiltroListadoProduccion& f, const QString& etiqueta) {
    return (plano ? plano_texto : QStringLiteral("Listado de Pedidos al ")) + (f.hasta ? f.hasta->toString(QStringLiteral("dd/MM/yyyy")) : QString()) +
           QLatin1Char(' ') + subtitulo_listado(f, etiqueta);
}

void periodo(Condiciones& c, const QString& columna, const std::optional<QDate>& desde, const std::optional<QDate>& hasta) {
    if (desde) c.agregar(columna + QStringLiteral(" >= ?"), *desde);
    if (hasta) c.agregar(columna + QStringLiteral(" < ?"), hasta->addDays(1));
}

QString nombre_completo(const Recordset& rs) {
    return rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
}

}  // namespace morvel::hoja_produccion
