#include "printing/codigo_barras.h"

#include "core/ajustes_empresa.h"
#include "core/archivos_texto.h"
#include "core/numeros.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <stdexcept>

namespace morvel {

namespace {

// Element widths of the Code 128 symbols, by value (103 Start A, 104 Start B, 105 Start C, 106 Stop).
const char* const patrones128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

constexpr int valor_stop = 106;

// The character code as the workstation's code page (Windows-1252) gives it; -1 when it has none.
int codigo_ansi(QChar c) {
    if (c.unicode() < 128) return c.unicode();
    const QByteArray b = codificar_texto(QString(c), CodigoPagina::Windows1252);
    if (b.size() != 1 || b[0] == '?') return -1;
    return quint8(b[0]);
}

// Value of a character in set A or B (other sets read as B); -1 when it has none.
int valor_caracter(QChar ch, int juego) {
    const int c = codigo_ansi(ch);
    if (c < 0) return -1;
    if (juego == BarCode128::A) {
        if (c >= 32 && c <= 95) return c - 32;
        if (c >= 0 && c <= 31) return c + 64;
    } else if (c >= 32 && c <= 126) {
        return c - 32;
    }
    if (c >= 127 && c <= 134) return c - 32;
    return -1;
}

// The digit pairs of a set C text; a pair that is not two digits (an odd last digit) adds nothing.
QVector<int> pares_digitos(const QString& texto) {
    QVector<int> v;
    for (qsizetype i = 0; i + 1 < texto.size(); i += 2) {
        const QChar a = texto[i], b = texto[i + 1];
        if (a >= QLatin1Char('0') && a <= QLatin1Char('9') && b >= QLatin1Char('0') && b <= QLatin1Char('9'))
            v << (a.unicode() - '0') * 10 + (b.unicode() - '0');
    }
    return v;
}

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

// A font whose size is given in points on a surface measured in twips (20 twips a point).
QFont fuente_twips(const QString& nombre, int tamano) {
    QFont f(nombre);
    f.setPixelSize(std::max(1, tamano * 20));
    return f;
}

// Modules of an element-width string.
int modulos(const QString& barras) {
    int n = 0;
    for (QChar c : barras) n += c.digitValue();
    return n;
}

void texto_arriba(QPainter& p, double x, double y, const QString& t) {
    const QFontMetricsF m(p.font());
    p.drawText(QPointF(x, y + m.ascent()), t);
}

}  // namespace

// ---------------------------------------------------------------- colC128

C128& colC128::Add(const QString& codigo, const QString& clave) {
    items_.emplace_back();
    C128& c = items_.back();
    c.set_Codigo(codigo);
    if (!clave.isEmpty()) claves_.insert(clave, int(items_.size()));
    return c;
}

C128& colC128::Item(int indice) {
    if (indice < 1 || indice > Count()) throw std::out_of_range("colC128::Item");
    return items_[size_t(indice - 1)];
}

const C128& colC128::Item(int indice) const {
    if (indice < 1 || indice > Count()) throw std::out_of_range("colC128::Item");
    return items_[size_t(indice - 1)];
}

C128& colC128::Item(const QString& clave) { return Item(claves_.value(clave, 0)); }

void colC128::Remove(int indice) {
    if (indice < 1 || indice > Count()) throw std::out_of_range("colC128::Remove");
    items_.erase(items_.begin() + (indice - 1));
    for (auto it = claves_.begin(); it != claves_.end();) {
        if (it.value() == indice) it = claves_.erase(it);
        else {
            if (it.value() > indice) --it.value();
            ++it;
        }
    }
}

// ---------------------------------------------------------------- BarCode128

BarCode128::BarCode128() : fuente_(QStringLiteral("PF_C128.ttf")) { InicializarTabla(); }

void BarCode128::InicializarTabla() {
    tabla_ = colC128();
    for (int v = 0; v <= valor_stop; ++v) {
        C128& c = tabla_.Add(v <= 94 ? QString(QChar(v + 32)) : QString());
        c.set_valor(v);
        c.set_Patron(QString::fromLatin1(patrones128[v]));
    }
}

int BarCode128::valor_por_codigo(QChar c) const {
    for (const C128& i : tabla_)
        if (i.Codigo() == QString(c)) return i.valor();
    return -1;
}

QVector<int> BarCode128::valores(const QString& texto, int juego) const {
    QVector<int> v;
    long long suma = 0;
    if (juego >= A && juego <= C) {
        suma = 102 + juego;
        v << int(suma);
    }
    QVector<int> datos;
    if (juego == C) {
        datos = pares_digitos(texto);
    } else {
        for (QChar ch : texto) {
            const int valor = valor_caracter(ch, juego);
            if (valor >= 0) datos << valor;
        }
    }
    for (int i = 0; i < datos.size(); ++i) suma += (i + 1) * (long long)datos[i];
    v << datos << int(suma % 103) << valor_stop;
    return v;
}

QString BarCode128::Barras(const QString& texto, int juego) const {
    QString r;
    for (int v : valores(texto, juego)) r += tabla_.Item(v + 1).Patron();
    return r;
}

QString BarCode128::texto(const QString& texto, int juego) const {
    QString r;
    long long suma = 0;
    if (juego >= A && juego <= C) {
        r += QChar(202 + juego);
        suma = 102 + juego;
    }
    int posicion = 0;
    if (juego == C) {
        for (int valor : pares_digitos(texto)) {
            r += tabla_.Item(valor + 1).Codigo();
            suma += (long long)(++posicion) * valor;
        }
    } else {
        const int tope = juego == A ? 64 : 95;
        for (QChar ch : texto) {
            const int valor = valor_por_codigo(ch);
            if (valor < 0 || valor >= tope) continue;
            r += ch;
            suma += (long long)(++posicion) * valor;
        }
    }
    r += QChar(int(suma % 103));
    r += QChar(valor_stop);
    return r;
}

void BarCode128::dibujar(const QString& texto, QPainter& p, int juego, double& x, double& y, double paso, double alto,
                         bool quieta_final, double grosor) const {
    if (x == -1) x = 0;  // the current position of a cleared surface
    if (y == -1) y = 0;
    QPen negro(Qt::black), blanco(Qt::white);
    for (QPen* pen : {&negro, &blanco}) {
        pen->setCosmetic(true);
        pen->setWidthF(grosor);
    }
    double pos = x + 10 * paso;
    const QString barras = Barras(texto, juego);
    for (qsizetype k = 0; k < barras.size(); ++k) {
        p.setPen(k % 2 == 0 ? negro : blanco);  // the first digit is a bar
        for (int l = 0; l < barras[k].digitValue(); ++l, pos += paso) p.drawLine(QPointF(pos, y), QPointF(pos, y + alto));
    }
    if (quieta_final) {
        p.setPen(blanco);
        for (int l = 0; l < 10; ++l, pos += paso) p.drawLine(QPointF(pos, y), QPointF(pos, y + alto));
    }
}

double BarCode128::izquierda_texto(const QString& texto, QPainter& p, int juego, double x, double paso, const QString& fuente,
                                   int tamano) const {
    p.setFont(fuente_twips(fuente, tamano));
    p.setPen(Qt::black);
    const double ancho_simbolo = paso * modulos(Barras(texto, juego));
    return x + 10 * paso + (ancho_simbolo - QFontMetricsF(p.font()).horizontalAdvance(texto)) / 2;
}

int BarCode128::GenerarBarras(const QString& texto, QPainter& p, int juego, double x, double y, double paso, double alto,
                              bool imprimir_texto, const QString& fuente, int tamano, double precio, double iva,
                              const QDate& fecha) {
    dibujar(texto, p, juego, x, y, paso, alto, true, 1);
    if (!imprimir_texto) return 0;
    texto_arriba(p, izquierda_texto(texto, p, juego, x, paso, fuente, tamano), y + alto, texto);
    const QFontMetricsF m(p.font());
    const QString etiquetas[] = {QStringLiteral("PV Justo:"), QStringLiteral("IVA(12%)"), QStringLiteral("PV Justo+IVA")};
    const double montos[] = {precio, iva, precio + iva};
    for (int i = 0; i < 3; ++i) {
        const double arriba = y + alto + 200 * (i + 1);
        texto_arriba(p, x + 100, arriba, etiquetas[i]);
        const QString t = monto(montos[i]);
        texto_arriba(p, 2000 - m.horizontalAdvance(t), arriba, t);
    }
    texto_arriba(p, x + 100, y + alto + 800, fecha.toString(QStringLiteral("dd/MM/yyyy")));
    return 0;
}

int BarCode128::GenerarBarrasImpresora(const QString& texto, QPainter& p, int juego, double x, double y, double paso,
                                       double alto, bool imprimir_texto, const QString& fuente, int tamano, double precio,
                                       double iva) {
    dibujar(texto, p, juego, x, y, paso, alto, false, 5);
    if (!imprimir_texto) return 0;
    const double izquierda = izquierda_texto(texto, p, juego, x, paso, fuente, tamano);
    texto_arriba(p, izquierda, y + alto, texto);
    texto_arriba(p, izquierda, y + alto + 120, QStringLiteral("PV Justo     ") + monto(precio));
    texto_arriba(p, izquierda, y + alto + 240, QStringLiteral("IVA(12%)     ") + monto(iva));
    texto_arriba(p, izquierda, y + alto + 320, QStringLiteral("PV Justo+IVA ") + monto(precio + iva));
    return 0;
}

namespace {
// The installed font family of that name (blanks and letter case aside); "" when none.
QString familia_instalada(const QString& nombre) {
    const QString buscado = nombre.trimmed().toUpper();
    for (const QString& f : QFontDatabase::families())
        if (f.trimmed().toUpper() == buscado) return f;
    return QString();
}
}  // namespace

bool BarCode128::AsignarFuente(const QString& nombre) {
    if (familia_instalada(nombre).isEmpty()) return false;
    fuente_ = nombre;
    return true;
}

bool BarCode128::PonerFuente(QPainter& p) const {
    const QString familia = familia_instalada(fuente_);
    if (familia.isEmpty()) return false;
    QFont fuente = p.font();
    fuente.setFamily(familia);
    p.setFont(fuente);
    return true;
}

// ---------------------------------------------------------------- Code 39

namespace {

// Wide (1) and narrow (0) elements, bar first, of the Code 39 characters.
struct Elementos39 {
    char caracter;
    const char* elementos;
};
const Elementos39 tabla39[] = {
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
    {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
    {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
    {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
    {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
    {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
    {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'$', "010101000"},
    {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}};
const char* const inicio_fin39 = "010010100";  // the asterisk, drawn as codes 1 and 2

QString notacion(const char* e) {
    QString r;
    for (int i = 0; i < 9; i += 2) {
        r += QLatin1Char(e[i] == '1' ? '2' : '1');
        if (i + 1 < 9 && e[i + 1] == '1') r += QLatin1Char(' ');
    }
    return r;
}

}  // namespace

QString patron_codigo39(int codigo) {
    if (codigo == 1 || codigo == 2) return notacion(inicio_fin39);
    if (codigo < 0 || codigo > 90) return QString();
    for (const auto& e : tabla39)
        if (e.caracter == codigo) return notacion(e.elementos);
    return QString();
}

QString modulos_codigo39(const QString& texto) {
    QVector<int> codigos{1};
    for (QChar c : texto.toUpper()) codigos << c.unicode();
    codigos << 2;
    QString r;
    for (int codigo : codigos)
        for (QChar e : patron_codigo39(codigo)) {
            if (e == QLatin1Char('1')) r += QStringLiteral("01");
            else if (e == QLatin1Char('2')) r += QStringLiteral("011");
            else r += QLatin1Char('0');
        }
    return r + QLatin1Char('0');
}

void dibujar_codigo39(const QString& texto, QImage& superficie, double precio, double iva, const QDate& fecha, double debajo) {
    const QString mayusculas = texto.toUpper();
    superficie.setDotsPerMeterX(3780);  // 96 dots per inch, as the screen
    superficie.setDotsPerMeterY(3780);
    superficie.fill(Qt::white);
    QPainter p(&superficie);
    QFont fuente(QStringLiteral("MS Sans Serif"), 8);
    p.setFont(fuente);
    const double h = QFontMetricsF(p.font()).height();
    const double y2 = superficie.height() - h * debajo;
    const QString modulos = modulos_codigo39(mayusculas);
    double x = 5;
    for (QChar m : modulos) {
        if (m == QLatin1Char('1') && y2 > 0) p.fillRect(QRectF(x, 0, 1, y2), Qt::black);
        x += 1;
    }
    p.setPen(Qt::black);
    fuente.setPointSize(6);
    p.setFont(fuente);
    const QFontMetricsF m(p.font());
    const double arriba = y2 + h / 4;
    texto_arriba(p, 10, arriba, mayusculas);
    const QString etiquetas[] = {QStringLiteral("PV Justo:"), QStringLiteral("IVA(12%)"), QStringLiteral("PV Justo+IVA")};
    const double montos[] = {precio, iva, precio + iva};
    for (int i = 0; i < 3; ++i) {
        const double y = arriba + 15 * (i + 1);
        texto_arriba(p, 10, y, etiquetas[i]);
        const QString t = monto(montos[i]);
        texto_arriba(p, 150 - m.horizontalAdvance(t), y, t);
    }
    fuente.setPointSize(4);
    p.setFont(fuente);
    texto_arriba(p, 10, arriba + 60, fecha.toString(QStringLiteral("dd/MM/yyyy")));
}

}  // namespace morvel
