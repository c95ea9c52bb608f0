#include "core/hoja/hoja.h"

#include "core/hoja/hoja_formato.h"
#include "core/valores.h"

#include <QFontMetricsF>

#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace morvel {

void fuente_fuera_de_pantalla(QFont& fuente) {
    // Qt keeps one font engine for each pixel size (and family, weight, style and strategy),
    // whatever the resolution it was asked at, and the engine keeps the point size of the request
    // that opened it. A 12 pt font measured at 72 dpi, or printed at 12 / k points on a device of
    // k times 72 dpi, would share the engine of the screen's 9 pt font (12 pixels at 96 dpi),
    // which would then tell QFontInfo it is 12 pt (or less than 3): the style draws menu items in
    // the point size QFontInfo tells, not in the one they were laid out with, and cuts their
    // captions. A style strategy that the screen's fonts never ask for keeps these engines apart;
    // on this platform it changes nothing of how a text is measured or drawn.
    fuente.setStyleStrategy(QFont::PreferQuality);
}

void Hoja::set_alto_fila_necesario(int fila, double extra) {
    if (fila == alto_pendiente_.fila) descartar_alto_pendiente();
    else medir_alto_pendiente();
    const FilaDatos* celdas = fila >= 1 && size_t(fila) <= datos_.size() ? &datos_[size_t(fila - 1)] : nullptr;
    const int n = celdas ? qMin(columnas_, int(celdas->size())) : 0;
    // a formula's text depends on other cells: measured at once
    for (int c = 0; c < n; ++c)
        if ((*celdas)[size_t(c)].formula) return set_alto_fila(fila, alto_necesario_fila(fila) + extra);
    if (fila < 1) return set_alto_fila(fila, alto_necesario_fila(fila) + extra);
    alto_pendiente_.fila = fila;
    alto_pendiente_.extra = extra;
    alto_pendiente_.celdas.assign(celdas ? celdas->begin() : nullptr, celdas ? celdas->begin() + n : nullptr);
    for (Celda& c : alto_pendiente_.celdas)
        if (TextoHoja* t = c.dato.texto()) ++t->usos;
    guardar_alto(fila, 0);  // set (alto_fila_fijado), its value measured when read
    asegurar_tamano(0, fila);
    estructura_cambiada();
}

void Hoja::medir_alto_pendiente_ahora() const {
    const AltoPendiente& p = alto_pendiente_;
    guardar_alto(p.fila, qMax(0.0, alto_necesario_celdas(p.fila, p.celdas.data(), int(p.celdas.size())) + p.extra));
    descartar_alto_pendiente();
}

void Hoja::descartar_alto_pendiente_ahora() const {
    for (Celda& c : alto_pendiente_.celdas) almacen_.soltar_texto(c.dato.texto());
    alto_pendiente_.celdas.clear();
    alto_pendiente_.fila = 0;
}

double Hoja::ancho_en_puntos(double caracteres) {
    // one character is the width of a digit of the default font (7 px at 96 dpi) plus 5 px of padding
    if (caracteres <= 0) return 0;
    return std::trunc(caracteres * 7 + 5) * 0.75;
}

namespace {

// Fonts are measured at 72 dots per inch, so that one dot is one point.
const QImage& lienzo_puntos() {
    static QImage lienzo = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
        i.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
        return i;
    }();
    return lienzo;
}

QFont fuente_estilo(const EstiloCelda& e) {
    QFont f(e.fuente);
    f.setPointSizeF(e.tamano);
    f.setBold(e.negrita);
    f.setItalic(e.cursiva);
    fuente_fuera_de_pantalla(f);
    return f;
}

// The widths of the texts measured so far, by font: a report repeats the same texts, numbers and
// dates on many rows, and laying a text out costs far more than finding it again. Each font keeps
// its metrics (built once) and at most kTextosPorFuente widths.
struct MedidasFuente {
    QFontMetricsF metricas;
    QHash<QString, double> anchos;
    // the heights by room and wrapping, then by text (alto_texto): a font meets very few rooms
    struct Altos {
        double ancho;
        bool ajustar;
        QHash<QString, double> por_texto;
    };
    std::deque<Altos> altos;  // (a deque: a pagination keeps pointers to them while others are added)
    double alto_linea = -1;        // one line of plain text (alto_linea), measured on first use
    // Whether the ten digits are drawn alike: each as wide as "0", and every pair of digits as
    // wide as "00" (-1: not yet measured). Then a text's width does not depend on which digits
    // it holds, only on where, as long as each character next to a digit kerns with every digit
    // as with "0" (`junto_digitos`, by Latin-1 character; -1: not yet measured).
    signed char digitos = -1;
    std::array<signed char, 256> junto_digitos = filled(-1);
    // whether each Latin-1 character from 0xA1 is drawn in the font itself (-1: not yet asked)
    std::array<signed char, 256> propio = filled(-1);
    // the texts measured last with their widths (as keys of `anchos`), tried before it
    struct Reciente {
        QString texto;
        double ancho = 0;
    };
    Reciente recientes[4];
    size_t siguiente_reciente = 0;
    static std::array<signed char, 256> filled(signed char v) {
        std::array<signed char, 256> a{};
        a.fill(v);
        return a;
    }
};

// Appends the exact value of `x` to a key, as four characters of its bits.
void agregar_bits(QString& clave, double x) {
    quint64 b = 0;
    std::memcpy(&b, &x, sizeof b);
    for (int i = 0; i < 4; ++i) clave += QChar(char16_t((b >> (16 * i)) & 0xffff));
}

MedidasFuente& medidas_fuente(const EstiloCelda& e) {
    // The fonts asked for last, compared before a key is composed for the table (a row asks
    // for the fonts of its cells, and a report uses very few).
    struct Reciente {
        QString fuente;
        double tamano = 0;
        bool negrita = false, cursiva = false;
        MedidasFuente* medidas = nullptr;
    };
    thread_local Reciente recientes[4];
    thread_local int siguiente = 0;
    for (const Reciente& r : recientes)
        if (r.medidas && std::memcmp(&r.tamano, &e.tamano, sizeof(double)) == 0 && r.negrita == e.negrita && r.cursiva == e.cursiva && r.fuente == e.fuente)
            return *r.medidas;
    thread_local QHash<QString, std::shared_ptr<MedidasFuente>> fuentes;
    QString clave = e.fuente;
    clave += QChar(0x1f);
    agregar_bits(clave, e.tamano);
    clave += QChar(e.negrita ? u'N' : u'n');
    clave += QChar(e.cursiva ? u'C' : u'c');
    std::shared_ptr<MedidasFuente>& m = fuentes[clave];
    if (!m) {
        QImage& lienzo = const_cast<QImage&>(lienzo_puntos());
        m = std::make_shared<MedidasFuente>(MedidasFuente{QFontMetricsF(fuente_estilo(e), &lienzo), {}});
    }
    // the table keeps every font it met: the pointer stays valid
    recientes[siguiente] = Reciente{e.fuente, e.tamano, e.negrita, e.cursiva, m.get()};
    siguiente = (siguiente + 1) % 4;
    return *m;
}

bool es_digito(char16_t u) { return u >= u'0' && u <= u'9'; }

bool digitos_iguales(MedidasFuente& m) {
    if (m.digitos < 0) {
        const double uno = m.metricas.horizontalAdvance(QStringLiteral("0"));
        const double dos = m.metricas.horizontalAdvance(QStringLiteral("00"));
        bool iguales = true;
        for (char16_t a = u'0'; a <= u'9' && iguales; ++a) {
            iguales = m.metricas.horizontalAdvance(QString(QChar(a))) == uno;
            for (char16_t b = u'0'; b <= u'9' && iguales; ++b) {
                const QChar par[2] = {QChar(a), QChar(b)};
                iguales = m.metricas.horizontalAdvance(QString(par, 2)) == dos;
            }
        }
        m.digitos = iguales ? 1 : 0;
    }
    return m.digitos == 1;
}

// Whether `c` (printable Latin-1, not a digit) kerns with every digit on either side as with "0".
bool neutro_junto_a_digitos(MedidasFuente& m, char16_t c) {
    signed char& r = m.junto_digitos[c];
    if (r < 0) {
        const QChar antes[2] = {QChar(c), QChar(u'0')}, despues[2] = {QChar(u'0'), QChar(c)};
        const double a0 = m.metricas.horizontalAdvance(QString(antes, 2)), d0 = m.metricas.horizontalAdvance(QString(despues, 2));
        bool neutro = true;
        for (char16_t d = u'1'; d <= u'9' && neutro; ++d) {
            const QChar a[2] = {QChar(c), QChar(d)}, b[2] = {QChar(d), QChar(c)};
            neutro = m.metricas.horizontalAdvance(QString(a, 2)) == a0 && m.metricas.horizontalAdvance(QString(b, 2)) == d0;
        }
        r = neutro ? 1 : 0;
    }
    return r == 1;
}

// The text with each digit written as "0" in `clave`, when the font draws it as wide as the text
// itself (printable Latin-1 only, every neighbour of a digit checked): numbers, dates and
// document numbers of a report then share a few widths instead of one layout each. False when
// the text holds no digit or may not be written so.
bool con_digitos_en_cero(MedidasFuente& m, const QString& texto, QString& clave) {
    const qsizetype n = texto.size();
    const char16_t* t = reinterpret_cast<const char16_t*>(texto.constData());
    qsizetype i = 0;
    while (i < n && !es_digito(t[i])) ++i;
    if (i == n || !digitos_iguales(m)) return false;
    clave.resize(n);
    char16_t* k = reinterpret_cast<char16_t*>(clave.data());
    bool anterior_digito = false;
    for (i = 0; i < n; ++i) {
        const char16_t u = t[i];
        if (es_digito(u)) {
            if (i > 0 && !anterior_digito && !neutro_junto_a_digitos(m, t[i - 1])) return false;
            k[i] = u'0';
            anterior_digito = true;
        } else {
            if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0xad || u > 0xff) return false;
            if (anterior_digito && !neutro_junto_a_digitos(m, u)) return false;
            k[i] = u;
            anterior_digito = false;
        }
    }
    return true;
}

// `en_ceros`, when given, tells whether the text was measured with its digits as "0"
// (con_digitos_en_cero): any text that differs from it only in which digits it holds is then as wide.
// A font's first kTextosSinCeros texts are measured as they are: telling whether its digits and
// their neighbours are drawn alike lays out up to a hundred short texts the first time, more than
// a small sheet (a quote, a heading) measures in all; a report's many rows pay it once.
double medir_texto(MedidasFuente& m, const QString& texto, bool* en_ceros = nullptr) {
    constexpr qsizetype kTextosPorFuente = 500000;
    constexpr qsizetype kTextosSinCeros = 16;
    thread_local QString ceros;  // never shared: the table keeps copies of it
    const bool con_ceros = m.anchos.size() >= kTextosSinCeros && con_digitos_en_cero(m, texto, ceros);
    if (en_ceros) *en_ceros = con_ceros;
    const QString& clave = con_ceros ? ceros : texto;
    // the texts measured last, compared before the table is searched
    for (const MedidasFuente::Reciente& r : m.recientes)
        if (r.texto.size() == clave.size() && std::memcmp(r.texto.constData(), clave.constData(), size_t(clave.size()) * sizeof(QChar)) == 0)
            return r.ancho;
    MedidasFuente::Reciente& nuevo = m.recientes[m.siguiente_reciente];
    m.siguiente_reciente = (m.siguiente_reciente + 1) % std::size(m.recientes);
    const auto i = m.anchos.constFind(clave);
    if (i != m.anchos.cend()) {
        nuevo = {i.key(), *i};
        return *i;
    }
    if (m.anchos.size() >= kTextosPorFuente) m.anchos.clear();
    const double ancho = m.metricas.horizontalAdvance(clave);
    const QString copia(clave.constData(), clave.size());
    m.anchos.insert(copia, ancho);
    nuevo = {copia, ancho};
    return ancho;
}

double medir_texto(const EstiloCelda& e, const QString& texto) { return medir_texto(medidas_fuente(e), texto); }

// The height of a text laid out in `ancho` points (wrapped at words with `ajustar`), kept as the
// widths are.
MedidasFuente::Altos& altos_en(MedidasFuente& m, double ancho, bool ajustar) {
    for (MedidasFuente::Altos& k : m.altos)
        if (std::memcmp(&k.ancho, &ancho, sizeof ancho) == 0 && k.ajustar == ajustar) return k;
    return m.altos.emplace_back(MedidasFuente::Altos{ancho, ajustar, {}});
}

// alto_texto in the heights of one room and wrapping (altos_en of them); `texto` may be raw data
// of the sheet's storage: the table keeps a copy.
double alto_texto(MedidasFuente& m, MedidasFuente::Altos& a, const QString& texto) {
    constexpr qsizetype kTextosPorFuente = 500000;
    const auto i = a.por_texto.constFind(texto);
    if (i != a.por_texto.cend()) return *i;
    if (a.por_texto.size() >= kTextosPorFuente) a.por_texto.clear();
    const double alto = m.metricas.boundingRect(QRectF(0, 0, a.ancho, 1e6), a.ajustar ? int(Qt::TextWordWrap) : 0, texto).height();
    a.por_texto.insert(QString(texto.constData(), texto.size()), alto);
    return alto;
}

double alto_texto(MedidasFuente& m, double ancho, bool ajustar, const QString& texto) {
    return alto_texto(m, altos_en(m, ancho, ajustar), texto);
}

// The height of one line of printable ASCII text: the line height of the font, whatever its
// characters (all of them are drawn in the font itself, none in a fallback font).
double alto_linea(MedidasFuente& m) {
    if (m.alto_linea < 0) m.alto_linea = m.metricas.boundingRect(QRectF(0, 0, 100, 1e6), 0, QStringLiteral("0")).height();
    return m.alto_linea;
}

bool ascii_imprimible(QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; }

// Whether a text is one line drawn in the font itself: printable ASCII, and the printable
// Latin-1 characters (accented letters, "ñ", "º", "¿") that the font holds. Such a text takes
// the font's line, as plain ASCII does.
bool una_linea_propia(MedidasFuente& m, const QString& t) {
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f) continue;
        if (u < 0xa1 || u > 0xff || u == 0xad) return false;
        signed char& p = m.propio[u];
        if (p < 0) p = m.metricas.inFont(c) ? 1 : 0;
        if (!p) return false;
    }
    return true;
}

// The text a text cell holds, without copying it: to be read while the sheet does not change,
// never kept.
QString texto_guardado(const DatoCelda& v) {
    const TextoHoja* t = v.texto();
    if (!t || t->largo <= 0) return QString();
    return QString::fromRawData(t->letras(), t->largo);
}

// ascii_imprimible of a text cell's text (true for none), worked out once for the text: a list
// measures thousands of rows, and a text repeated down a column is held once by all its cells.
bool ascii_imprimible(const TextoHoja* t) {
    if (!t || t->largo <= 0) return true;
    if (t->ascii == 0) t->ascii = morvel::ascii_imprimible(QStringView(t->letras(), t->largo)) ? 1 : 2;
    return t->ascii == 1;
}

}  // namespace

double Hoja::ancho_texto(const EstiloCelda& e, const QString& texto) const { return medir_texto(e, texto); }

double Hoja::alto_texto_ajustado(const EstiloCelda& e, const QString& texto, double ancho) const {
    return alto_texto(medidas_fuente(e), ancho, true, texto);
}

double Hoja::ancho_necesario_columna(int columna, int filas_max, bool sin_textos) const {
    const AnchosColumna a = anchos_columna(columna, filas_max);
    return sin_textos ? a.sin_textos : a.todos;
}

Hoja::AnchosColumna Hoja::anchos_columna(int columna, int filas_max) const { return anchos_columnas({columna}, filas_max)[0]; }

std::vector<Hoja::AnchosColumna> Hoja::anchos_columnas(const std::vector<int>& columnas, int filas_max) const {
    std::vector<AnchosColumna> r(columnas.size());
    // The measured room (with the inner margins) of each number and date met, by style and value:
    // a column repeats them, and formatting one costs more than finding it again. A number whose
    // text has a known shape (forma_numero_hoja) is kept by its shape instead, when its font
    // draws every digit alike: all the numbers of that shape are then as wide (a running balance
    // has a different value on every row, and a handful of shapes). A text is kept by the font's
    // own table. -1: an empty text.
    // A date whose format writes every date with its digits at the same places (and a year from
    // 1000 to 9999) is kept by its style alone, as a number by its shape.
    enum : quint8 { kValor, kFecha, kForma, kFormaFecha };
    struct Clave {
        int estilo;
        quint8 clase;
        quint64 valor;
        bool operator==(const Clave& o) const { return estilo == o.estilo && clase == o.clase && valor == o.valor; }
    };
    struct HashClave {
        size_t operator()(const Clave& k) const { return size_t(qHashMulti(0, k.estilo, k.clase, k.valor)); }
    };
    struct Columna {
        int columna = 0;
        bool medir = false;
        double propio = 0, necesario = 0, necesario_sin_textos = 0, mayor_texto = 0;
        std::unordered_map<Clave, double, HashClave> medidos;
        // the last of `medidos` met, compared before the table (the cells of a column mostly
        // share a style and a shape)
        Clave ultima_medida{-1, 0, 0};
        double ultimo_ancho = 0;
        // the numbers met, by their style and bits, with their room (what the steps below give for
        // them, which depends on nothing else): a list repeats its prices and amounts
        struct PorValor {
            quint64 bits = 0;
            int estilo = -1;
            double ancho = 0;
        };
        std::vector<PorValor> por_valor;  // by a hash of both, made at the column's first number
        int estilo_medidas = -1;
        MedidasFuente* medidas = nullptr;
        int estilo_fecha = -1;  // the style fecha_fija was worked out for
        bool fecha_fija = false;
        // the last plain texts measured (cells' own, in the sheet's storage): a report repeats them,
        // or a few shapes of them in turn (an article's row and its brackets' rows)
        struct Medido {
            const QChar* texto = nullptr;
            qsizetype largo = -1;
            int estilo = -1;
            double ancho = 0;
            bool en_ceros = false;  // measured with its digits as "0": other digits at its digits' places give its width
        };
        Medido ultimos[4];
        int siguiente_ultimo = 0;
        std::vector<int> formulas;  // rows of the formulas to measure, after the other cells
    };
    std::vector<Columna> cols(columnas.size());
    for (size_t i = 0; i < columnas.size(); ++i) {
        Columna& k = cols[i];
        k.columna = columnas[i];
        k.medir = k.columna >= 1 && k.columna <= columnas_ && !columna_oculta(k.columna);
        if (k.medir) k.propio = ancho_en_puntos(ancho_columna(k.columna));
    }
    int ultima_columna = -1;  // worked out when a text runs over its cell
    // the numbers' table of each column: about as many places as rows measured, from 16 to 1024
    const int filas_medidas = qMin(qMin(filas_, filas_max), int(datos_.size()));
    int bits_por_valor = 4;
    while (bits_por_valor < 10 && (1 << bits_por_valor) < filas_medidas) ++bits_por_valor;
    thread_local QString ceros;
    const bool hay_ocultas = !filas_ocultas_.isEmpty();
    // One cell of a column (its text, or a number or date as stored, or a formula's result).
    const auto medir_celda = [&](Columna& k, int f, const Celda* x) {
        const int columna = k.columna;
        const int ie = x->estilo;
        const EstiloCelda& e = estilo_por_indice(ie);
        if (e.ajustar) return;
        const auto fuente = [&]() -> MedidasFuente& {
            if (ie != k.estilo_medidas) {
                k.medidas = &medidas_fuente(e);
                k.estilo_medidas = ie;
            }
            return *k.medidas;
        };
        bool es_texto;
        double ancho;
        if (!x->formula && x->tipo == TipoCelda::Texto) {
            es_texto = true;
            const QString s = texto_guardado(x->dato);
            if (s.isEmpty()) return;
            const auto como = [&](const Columna::Medido& m) {
                if (s.size() != m.largo || ie != m.estilo) return false;
                const char16_t* a = reinterpret_cast<const char16_t*>(s.constData());
                const char16_t* b = reinterpret_cast<const char16_t*>(m.texto);
                if (!m.en_ceros) return std::memcmp(a, b, size_t(s.size()) * sizeof(QChar)) == 0;
                for (qsizetype i = 0; i < s.size(); ++i)
                    if (a[i] != b[i] && !(es_digito(a[i]) && es_digito(b[i]))) return false;
                return true;
            };
            const Columna::Medido* visto = nullptr;
            for (const Columna::Medido& m : k.ultimos)
                if (como(m)) {
                    visto = &m;
                    break;
                }
            double crudo;
            if (visto) {
                crudo = visto->ancho;
            } else {
                Columna::Medido& m = k.ultimos[k.siguiente_ultimo];
                k.siguiente_ultimo = (k.siguiente_ultimo + 1) % int(std::size(k.ultimos));
                crudo = medir_texto(fuente(), s, &m.en_ceros);
                m.texto = s.constData();
                m.largo = s.size();
                m.estilo = ie;
                m.ancho = crudo;
            }
            k.mayor_texto = qMax(k.mayor_texto, crudo);
            ancho = crudo + 4;  // the cell's inner margins
        } else {
            // what texto() of the cell gives
            bool es_numero = false;
            double n = 0;
            Clave c{ie, kValor, 0};
            if (x->formula) {
                const ValorHoja v = evaluar_celda(columna, f);
                es_texto = v.tipo == ValorHoja::Tipo::Texto;
                es_numero = v.tipo == ValorHoja::Tipo::Numero;
                n = v.numero;
            } else {
                es_texto = false;
                if (x->tipo == TipoCelda::Numero) {
                    es_numero = true;
                    n = x->dato.toDouble();  // a stored number is read without conversion
                } else {
                    const QDate d = x->dato.toDate();
                    if (ie != k.estilo_fecha) {
                        k.fecha_fija = fecha_de_cifras_fijas(e.formato);
                        k.estilo_fecha = ie;
                    }
                    static const qint64 kDesde = QDate(1000, 1, 1).toJulianDay(), kHasta = QDate(9999, 12, 31).toJulianDay();
                    const qint64 dia = d.toJulianDay();
                    if (k.fecha_fija && dia >= kDesde && dia <= kHasta) {
                        c.clase = kFormaFecha;
                    } else {
                        c.clase = kFecha;
                        c.valor = quint64(dia);
                    }
                }
            }
            Columna::PorValor* por_valor = nullptr;
            if (es_numero) {
                quint64 bits;
                std::memcpy(&bits, &n, sizeof n);
                if (k.por_valor.empty()) k.por_valor.resize(size_t(1) << bits_por_valor);
                por_valor = &k.por_valor[size_t(((bits ^ quint64(quint32(ie))) * 0x9E3779B97F4A7C15ull) >> (64 - bits_por_valor))];
                if (por_valor->estilo == ie && por_valor->bits == bits) {
                    ancho = por_valor->ancho;
                    por_valor = nullptr;
                } else {
                    por_valor->bits = bits;
                    por_valor->estilo = ie;
                    if (const quint32 forma = forma_numero_hoja(n, formato_numero(e))) {
                        c.clase = kForma;
                        c.valor = forma;
                    } else {
                        c.valor = bits;
                    }
                }
            }
            const bool es_fecha = c.clase == kFecha || c.clase == kFormaFecha;
            if (es_numero && !por_valor) {
                if (ancho < 0) return;  // as met before
            } else if (!es_numero && !es_fecha) {
                const QString s = texto(columna, f);
                if (s.isEmpty()) return;
                ancho = medir_texto(fuente(), s) + 4;
            } else if (c == k.ultima_medida) {
                ancho = k.ultimo_ancho;
                if (por_valor) por_valor->ancho = ancho;
                if (ancho < 0) return;
            } else {
                auto it = k.medidos.find(c);
                if (it != k.medidos.end()) {
                    ancho = it->second;
                    k.ultima_medida = c;
                    k.ultimo_ancho = ancho;
                } else {
                    const QString s = es_numero ? formatear_numero_hoja(n, formato_numero(e), decimal_, miles_)
                                                : formatear_fecha_hoja(x->dato.toDate(), e.formato);
                    ancho = s.isEmpty() ? -1.0 : medir_texto(fuente(), s) + 4;
                    // a shape stands for its numbers or dates only when the font measures them with their
                    // digits as "0"
                    if ((c.clase != kForma && c.clase != kFormaFecha) || con_digitos_en_cero(fuente(), s, ceros)) {
                        k.medidos.emplace(c, ancho);
                        k.ultima_medida = c;
                        k.ultimo_ancho = ancho;
                    }
                }
                if (por_valor) por_valor->ancho = ancho;
                if (ancho < 0) return;
            }
        }
        // a cell narrower than what is already needed changes nothing (running over cells only
        // takes room away)
        if (ancho <= k.necesario && (es_texto || ancho <= k.necesario_sin_textos)) return;
        const bool izquierda = e.alineacion_h == AlineacionH::Izquierda || (e.alineacion_h == AlineacionH::General && es_texto);
        if (izquierda && ancho > k.propio) {
            if (ultima_columna < 0) ultima_columna = ultima_columna_usada();
            for (int c = columna + 1; c <= ultima_columna && ancho > k.propio; ++c) {
                if (tipo(c, f) != TipoCelda::Vacia || union_en(c, f)) break;
                ancho -= ancho_en_puntos(ancho_columna(c));
            }
        }
        k.necesario = qMax(k.necesario, ancho);
        if (!es_texto) k.necesario_sin_textos = qMax(k.necesario_sin_textos, ancho);
    };
    // The rows once for every column. The formulas are measured afterwards, column after column
    // and down each, so that they are computed in the order they always were.
    const int filas = filas_medidas;
    for (int f = 1; f <= filas; ++f) {
        if (hay_ocultas && fila_oculta(f)) continue;
        const FilaDatos& fila = datos_[size_t(f - 1)];
        // the spans are looked for only on a row that holds one
        const bool con_uniones = size_t(f) <= primer_tramo_.size() && primer_tramo_[size_t(f - 1)] >= 0;
        for (Columna& k : cols) {
            if (!k.medir || size_t(k.columna) > fila.size()) continue;
            const Celda* x = &fila[size_t(k.columna - 1)];
            const TipoCelda t = x->tipo;
            if (t == TipoCelda::Vacia || t == TipoCelda::Imagen || t == TipoCelda::Casilla) continue;
            if (con_uniones && union_en(k.columna, f)) continue;
            if (x->formula) k.formulas.push_back(f);
            else medir_celda(k, f, x);
        }
    }
    for (size_t i = 0; i < cols.size(); ++i) {
        Columna& k = cols[i];
        for (const int f : k.formulas) medir_celda(k, f, &datos_[size_t(f - 1)][size_t(k.columna - 1)]);
        r[i] = {k.necesario_sin_textos, k.necesario, k.mayor_texto};
    }
    return r;
}

bool Hoja::cabe_a_la_derecha(const std::vector<double>& anchos, int columna, int fila, double necesario) const {
    const EstiloCelda& e = estilo(columna, fila);
    if (e.alineacion_h != AlineacionH::General && e.alineacion_h != AlineacionH::Izquierda) return false;
    double ancho = anchos[size_t(columna)];
    for (int k = columna + 1; k < int(anchos.size()) && ancho < necesario; ++k) {
        if (tipo(k, fila) != TipoCelda::Vacia || union_en(k, fila)) break;
        ancho += anchos[size_t(k)];
    }
    return ancho >= necesario - 0.5;
}

std::vector<double> Hoja::altos_impresion(const std::vector<double>& anchos, const std::vector<double>& mayor_texto,
                                          const std::vector<int>& revisar, int filas, int filas_medidas) const {
    std::vector<double> r(size_t(qMax(filas, 0)) + 1, 0.0);
    std::vector<int> todas;
    for (int c = 1; c < int(anchos.size()) && c <= columnas_; ++c) todas.push_back(c);
    // What each column met last: its style's font and the heights of its room, and the texts it
    // laid out or measured (a report repeats a few texts down a column, often the same one held by
    // several cells), compared before their fonts' tables are searched.
    struct Visto {
        const TextoHoja* texto = nullptr;
        const MedidasFuente* medidas = nullptr;
        double ancho = -1, alto = -1;  // -1: not yet measured
    };
    struct Columna {
        int estilo = -1;
        MedidasFuente* medidas = nullptr;
        MedidasFuente::Altos* altos = nullptr;
        Visto vistos[8];
        int siguiente = 0;
    };
    std::vector<Columna> cols(anchos.size());
    const auto visto = [](Columna& k, const TextoHoja* t) -> Visto& {
        for (Visto& v : k.vistos)
            if (v.medidas == k.medidas &&
                (v.texto == t || (v.texto->largo == t->largo &&
                                  std::memcmp(v.texto->letras(), t->letras(), size_t(t->largo) * sizeof(QChar)) == 0)))
                return v;
        Visto& v = k.vistos[k.siguiente];
        k.siguiente = (k.siguiente + 1) % int(std::size(k.vistos));
        v = {t, k.medidas};
        return v;
    };
    const bool hay_ocultas = !filas_ocultas_.isEmpty();
    for (int f = 1; f <= filas; ++f) {
        double h = alto_fila(f);
        if (size_t(f) <= datos_.size() && !(hay_ocultas && fila_oculta(f))) {
            const FilaDatos& fila = datos_[size_t(f - 1)];
            const bool con_uniones = size_t(f) <= primer_tramo_.size() && primer_tramo_[size_t(f - 1)] >= 0;
            for (const int col : f <= filas_medidas ? revisar : todas) {
                if (size_t(col) > fila.size()) continue;
                const Celda& x = fila[size_t(col - 1)];
                if (x.tipo != TipoCelda::Texto || (con_uniones && union_en(col, f))) continue;
                const EstiloCelda& e = estilos_[size_t(x.estilo)];
                const double w = anchos[size_t(col)] - 4;
                if (w <= 0) continue;
                if (!e.ajustar && f <= filas_medidas && mayor_texto[size_t(col)] <= w + 0.5) continue;
                Columna& k = cols[size_t(col)];
                if (x.estilo != k.estilo) {
                    k.estilo = x.estilo;
                    k.medidas = &medidas_fuente(e);
                    k.altos = &altos_en(*k.medidas, qMax(1.0, w), true);
                }
                // a stored text is read where it lies; a formula's shown text is made
                const TextoHoja* guardado = x.formula ? nullptr : x.dato.texto();
                Visto* v = guardado && guardado->largo > 0 ? &visto(k, guardado) : nullptr;
                QString t;
                const auto leer = [&]() -> const QString& {
                    if (t.isNull()) t = x.formula ? texto(col, f) : texto_guardado(x.dato);
                    return t;
                };
                if (!e.ajustar) {
                    double a;
                    if (v && v->ancho >= 0) a = v->ancho;
                    else a = medir_texto(*k.medidas, leer());
                    if (v) v->ancho = a;
                    if (a <= w + 0.5 || cabe_a_la_derecha(anchos, col, f, a + 4)) continue;
                }
                double alto;
                if (v && v->alto >= 0) alto = v->alto;
                else alto = alto_texto(*k.medidas, *k.altos, leer());
                if (v) v->alto = alto;
                h = qMax(h, alto + 2);
            }
        }
        r[size_t(f)] = h;
    }
    return r;
}

const Hoja::AltoEstilo& Hoja::preparar_alto_estilo(int indice) const {
    if (altos_estilos_.size() <= size_t(indice)) altos_estilos_.resize(estilos_.size());
    AltoEstilo& a = altos_estilos_[size_t(indice)];
    if (a.linea < 0) {
        const EstiloCelda& e = estilos_[size_t(indice)];
        MedidasFuente& m = medidas_fuente(e);
        a.ajustar = e.ajustar;
        a.formato_simple = !e.formato.contains(QLatin1Char(';')) && ascii_imprimible(e.formato);
        const QString& fn = formato_numero(e);
        a.numero_simple = !fn.contains(QLatin1Char(';')) && ascii_imprimible(fn);
        a.margen = m.metricas.height() + 1;
        a.linea = alto_linea(m);
    }
    return a;
}

double Hoja::alto_necesario_fila(int fila) const {
    if (fila < 1 || size_t(fila) > datos_.size()) return 0;
    const FilaDatos& celdas = datos_[size_t(fila - 1)];
    return alto_necesario_celdas(fila, celdas.begin(), qMin(columnas_, int(celdas.size())));
}

double Hoja::alto_necesario_celdas(int fila, const Celda* celdas, int hasta) const {
    double alto = 0;
    const bool numeros_ascii = ascii_imprimible(decimal_) && ascii_imprimible(miles_);
    const bool con_uniones = size_t(fila) <= primer_tramo_.size() && primer_tramo_[size_t(fila - 1)] >= 0;
    for (int c = 1; c <= hasta; ++c) {
        const Celda& x = celdas[size_t(c - 1)];
        if (x.tipo == TipoCelda::Vacia || x.tipo == TipoCelda::Imagen) continue;
        const Rango* u = con_uniones ? union_en(c, fila) : nullptr;
        if (u && (u->columna1 != c || u->fila1 != fila || u->fila2 != u->fila1)) continue;
        const AltoEstilo& a = alto_estilo(x.estilo);
        const EstiloCelda& e = estilo_por_indice(x.estilo);
        double ancho = -1;
        const auto espacio = [&] {
            if (ancho < 0) {
                ancho = 0;
                if (u)
                    for (int k = u->columna1; k <= u->columna2; ++k) ancho += ancho_en_puntos(ancho_columna(k));
                else
                    ancho = ancho_en_puntos(ancho_columna(c));
            }
            return qMax(1.0, ancho - 4);
        };
        // A text takes one line when it does not wrap, or when it is narrower than its room by
        // more than its font's line height (far more than the last character may reach past its
        // advance, which the layout counts), and when
        // all its characters are drawn in the font itself (plain ASCII, or Latin-1 the font
        // holds): its height is then the font's line, known without laying it out. A number
        // whose format and separators are plain ASCII, without sections, is one such line too
        // (its text is never empty).
        if (!x.formula) {
            if (!a.ajustar && x.tipo == TipoCelda::Numero && numeros_ascii && a.numero_simple) {
                alto = qMax(alto, a.linea);
                continue;
            }
            // So is a date whose format writes only digits and the format's own characters
            // (fecha_de_cifras_fijas: no day or month names), when that format is plain ASCII
            // without sections: its text is printable ASCII, never empty. Wrapped, it must fit
            // as a text does; from 1000 to 9999 every date then has the width of any other
            // where the font draws its digits alike (con_digitos_en_cero), measured once.
            if (x.tipo == TipoCelda::Fecha && a.formato_simple) {
                thread_local QString formato_visto;
                thread_local bool fijo_visto = true;
                if (e.formato != formato_visto) {
                    fijo_visto = fecha_de_cifras_fijas(e.formato);
                    formato_visto = e.formato;
                }
                const QDate d = x.dato.toDate();
                if (fijo_visto && d.isValid()) {
                    if (!a.ajustar) {
                        alto = qMax(alto, a.linea);
                        continue;
                    }
                    if (d.year() >= 1000 && d.year() <= 9999) {
                        MedidasFuente& m = medidas_fuente(e);
                        thread_local struct {
                            QString formato;
                            MedidasFuente* medidas = nullptr;
                            double ancho = -1;  // -1: its dates are not all as wide
                        } muestra;
                        if (muestra.medidas != &m || muestra.formato != e.formato) {
                            const QString t = formatear_fecha_hoja(QDate(2000, 1, 1), e.formato);
                            thread_local QString ceros;
                            muestra.formato = e.formato;
                            muestra.medidas = &m;
                            muestra.ancho = con_digitos_en_cero(m, t, ceros) ? medir_texto(m, t) : -1.0;
                        }
                        if (muestra.ancho >= 0 && muestra.ancho + a.margen <= espacio()) {
                            alto = qMax(alto, a.linea);
                            continue;
                        }
                    }
                }
            }
            if (x.tipo == TipoCelda::Texto) {
                const QString t = texto_guardado(x.dato);
                if ((!a.ajustar || !t.isEmpty()) && (ascii_imprimible(x.dato.texto()) || una_linea_propia(medidas_fuente(e), t)) &&
                    (!a.ajustar || medir_texto(e, t) + a.margen <= espacio())) {
                    alto = qMax(alto, a.linea);
                    continue;
                }
            }
        }
        alto = qMax(alto, alto_texto(medidas_fuente(e), espacio(), e.ajustar, x.formula ? texto(c, fila) : texto_sin_formula(x)));
    }
    return alto;
}

}  // namespace morvel
