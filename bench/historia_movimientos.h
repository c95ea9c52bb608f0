// A company's stock history written directly, for the benchmarks that post over one: its movement
// headers and lines in batches, inside one transaction.
#pragma once

#include "banco.h"
#include "core/db/conexion.h"
#include "inventory/existencia_fecha.h"
#include "inventory/saldos_inventario.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace morvel::banco {

inline QString codigo_articulo(int i) { return QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')); }

// Where and when the `m`th movement of a history lies, and its classification.
struct MovimientoHistoria {
    int almacen = 1;
    QDate fecha;
    int clas = 0;
};

// `lineas` movement lines, 10 a movement numbered from 1, every third movement an exit: each
// movement's header as `movimiento(m, movimientos)` places it, each of its lines (`l` from 0) of
// the article and whole quantity `linea(m, l)` gives, at the movement's warehouse and location,
// priced 10 to 14 with an average of 10 to 12.
inline void escribir_historia(Conexion& c, int lineas, const std::function<MovimientoHistoria(int, int)>& movimiento,
                              const std::function<std::pair<QString, int>(int, int)>& linea) {
    Transaccion t(c);
    const int movimientos = std::max(1, lineas / 10);
    Lote e(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_comentario, mi_confirmado, "
                             "mi_clas, mi_mov) VALUES "),
           8, 20);
    Lote d(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_cod_art, mid_desc_art, mid_cantidad, "
                             "mid_precio, mid_id_ubicacion, mid_precio_prom, mid_tipo_mov) VALUES "),
           9, 200);
    for (int m = 1; m <= movimientos; ++m) {
        const int tipo = m % 3 == 0 ? -1 : 1;
        const MovimientoHistoria h = movimiento(m, movimientos);
        e.agregar({m, h.almacen, tipo, h.fecha, QStringLiteral("historia"), -1, h.clas, 1});
        for (int l = 0; l < 10; ++l) {
            const auto [articulo, cantidad] = linea(m, l);
            d.agregar({m, h.almacen, articulo, QStringLiteral("x"), cantidad, 10.0 + (m + l) % 5, h.almacen, 10.0 + (m + l) % 3, tipo});
        }
    }
    e.vaciar();
    d.vaciar();
    t.confirmar();
}

// A company's history of `lineas` movement lines of the first `articulos` articles, written
// directly: entries and exits of whole quantities spread over the 30 months before the month of
// `dia`, 10 lines a movement (each of 10 articles in turn), numbered from 1 (the purchases' floors
// take 900000 on).
inline void cargar_historia(Conexion& c, int lineas, const QDate& dia, int articulos = 10) {
    const QDate desde = QDate(dia.year(), dia.month(), 1).addMonths(-31);
    escribir_historia(
        c, lineas, [&](int m, int movimientos) { return MovimientoHistoria{1, desde.addDays(int(qint64(m) * 30 * 30 / movimientos)), 2}; },
        [&](int m, int l) { return std::pair{codigo_articulo((m * 10 + l) % articulos), 1 + (m + l) % 4}; });
}

// The company's movements and their balances taken away.
inline void vaciar_movimientos(Conexion& c) {
    c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
    c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
    descartar_saldos_inventario();
}

// The stock ask before a load of cargar_historia (imprimir_antes_de_la_carga over its lines, the
// first article's at `dia`), the company's movements taken away after it.
inline void preguntar_antes_de_cargar_historia(Conexion& c, const char* nombre, const QDate& dia, int articulos) {
    imprimir_antes_de_la_carga(
        c, nombre, [&] { vaciar_movimientos(c); }, [&] { cargar_historia(c, kRenglonesAntesDeLaCarga, dia, articulos); },
        [&] { existencia_articulo_a_fecha(codigo_articulo(0), dia); });
}

// The program's and the floor's times of one run over a history, each after the log was copied
// (vaciar_registro): the floor's run first, then the program's; with MORVEL_BENCH_REPETIR=N their
// medians over N turns (a run of a hundred documents swings with the machine's load), `deshacer`
// taking away, untimed, what the program's turn `k` wrote before the next. Each run gives its time.
inline std::pair<double, double> programa_y_suelo(Conexion& c, const std::function<double(int)>& programa,
                                                   const std::function<double()>& suelo, const std::function<void()>& deshacer = {}) {
    const int veces = repeticiones();
    std::vector<double> p, s;
    for (int k = 0; k < veces; ++k) {
        if (k > 0 && deshacer) deshacer();
        vaciar_registro(c);
        s.push_back(suelo());
        vaciar_registro(c);
        p.push_back(programa(k));
    }
    if (veces > 1) {
        std::printf("%-8s   turnos:", c.es_sqlite() ? "sqlite" : "mariadb");
        for (int k = 0; k < veces; ++k) std::printf(" %.1f (suelo %.1f)", p[size_t(k)], s[size_t(k)]);
        std::printf("\n");
    }
    return {mediana(p), mediana(s)};
}

// (the runs over two history sizes) A step's program and floor times over `menor` lines and over
// `mayor`, side by side with how much each grew (in microseconds with `en_us`: a step of about a
// millisecond, whose tenths would decide the growth).
inline void imprimir_crecimiento(const char* nombre, const QString& que, int menor, int mayor, std::pair<double, double> antes,
                                 std::pair<double, double> despues, bool en_us = false) {
    const double f = en_us ? 1000 : 1;
    const char* u = en_us ? "µs" : "ms";
    std::printf("%-8s %s: %d renglones %.1f %s (suelo %.1f), %d renglones %.1f %s (suelo %.1f); crece %.2fx (suelo %.2fx)\n", nombre,
                qPrintable(que), menor, antes.first * f, u, antes.second * f, mayor, despues.first * f, u, despues.second * f,
                antes.first > 0 ? despues.first / antes.first : 0.0, antes.second > 0 ? despues.second / antes.second : 0.0);
}

// The steps a bench runs over each history size, noted as they run (a back end's, a step's,
// whatever order the sizes and the back ends come in) and printed together at the end: each step
// met at two sizes with its growth (imprimir_crecimiento), in the order the steps were first noted.
class Crecimientos {
public:
    // `programa` and `suelo` in milliseconds; `que` names the step without its history size.
    void anotar(const char* nombre, const QString& que, int lineas, double programa, double suelo, bool en_us = false) {
        const auto it = std::find_if(pasos_.begin(), pasos_.end(), [&](const Paso& p) { return p.nombre == nombre && p.que == que; });
        Paso& p = it != pasos_.end() ? *it : pasos_.emplace_back(Paso{nombre, que, en_us, {}});
        p.medidas.push_back({lineas, {programa, suelo}});
    }
    void imprimir() const {
        for (const Paso& p : pasos_) {
            if (p.medidas.size() != 2) continue;
            imprimir_crecimiento(qPrintable(p.nombre), p.que, p.medidas[0].first, p.medidas[1].first, p.medidas[0].second,
                                 p.medidas[1].second, p.en_us);
        }
        std::fflush(stdout);
    }

private:
    struct Paso {
        QString nombre, que;
        bool en_us = false;
        std::vector<std::pair<int, std::pair<double, double>>> medidas;
    };
    std::vector<Paso> pasos_;
};

}  // namespace morvel::banco
