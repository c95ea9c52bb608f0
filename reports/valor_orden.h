// How SQL's ORDER BY sorts the values of a column without a collation of texts, for the reports
// that read their rows in any order and put them in order themselves.
#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace morvel {

// A value of a column without a collation of texts as SQL's ORDER BY sorts it: Null first, then
// numbers by value, then texts by their characters.
struct ValorOrden {
    int clase = 0;  // 0 Null, 1 number, 2 text
    bool real = false;
    qlonglong entero = 0;
    double doble = 0;
    QString texto;
    // a text "YYYY-MM-DD" or "YYYY-MM-DD hh:mm:ss" as the numbers YYYYMMDD and hhmmss (-1 for
    // none): two of them compare as their characters do, without comparing the characters
    qint32 dia = -1, hora = -1;

    // The numbers of a text "YYYY-MM-DD" (hora -1) or "YYYY-MM-DD hh:mm:ss"; false for any other text.
    static bool fecha_de_texto(QStringView texto, qint32& dia, qint32& hora) {
        const qsizetype n = texto.size();
        if (n != 10 && n != 19) return false;
        const QChar* t = texto.data();
        auto cifras = [&](int desde, int cuantas, qint32& v) {
            for (int i = desde; i < desde + cuantas; ++i) {
                const char16_t ch = t[i].unicode();
                if (ch < u'0' || ch > u'9') return false;
                v = v * 10 + (ch - u'0');
            }
            return true;
        };
        qint32 d = 0, h = 0;
        if (t[4] != u'-' || t[7] != u'-' || !cifras(0, 4, d) || !cifras(5, 2, d) || !cifras(8, 2, d)) return false;
        if (n == 19 && (t[10] != u' ' || t[13] != u':' || t[16] != u':' || !cifras(11, 2, h) || !cifras(14, 2, h) || !cifras(17, 2, h)))
            return false;
        dia = d;
        hora = n == 19 ? h : -1;
        return true;
    }
    void leer_fecha() { fecha_de_texto(texto, dia, hora); }

    explicit ValorOrden(const QVariant& v) {
        if (v.isNull()) return;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            clase = 1;
            entero = v.toLongLong();
            break;
        case QMetaType::Double:
            clase = 1;
            real = true;
            doble = v.toDouble();
            break;
        default:
            clase = 2;
            texto = v.toString();
            leer_fecha();
        }
    }
    int comparar(const ValorOrden& o) const {
        if (clase != o.clase || clase == 0) return clase - o.clase;
        if (clase == 2) {
            if (dia >= 0 && o.dia >= 0) {
                // a date alone is the beginning of the same date with a time: it comes first
                if (dia != o.dia) return dia < o.dia ? -1 : 1;
                return hora < o.hora ? -1 : hora > o.hora ? 1 : 0;
            }
            return QString::compare(texto, o.texto, Qt::CaseSensitive);
        }
        if (!real && !o.real) return entero < o.entero ? -1 : entero > o.entero ? 1 : 0;
        const double x = real ? doble : double(entero), y = o.real ? o.doble : double(o.entero);
        return x < y ? -1 : x > y ? 1 : 0;
    }
};

// The places 0 to n-1 of the rows whose sort keys are `claves` (each row's ORDER BY values, in
// turn), in the order ORDER BY gives them; rows that tie keep the order they were read in.
template <std::size_t N>
std::vector<int> orden_de_filas(const std::vector<std::array<ValorOrden, N>>& claves)
{
    std::vector<int> orden(claves.size());
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&](int x, int y) {
        const std::array<ValorOrden, N>& a = claves[std::size_t(x)];
        const std::array<ValorOrden, N>& b = claves[std::size_t(y)];
        for (std::size_t k = 0; k < N; ++k)
            if (const int c = a[k].comparar(b[k]))
                return c < 0;
        return false;
    });
    return orden;
}

}  // namespace morvel
