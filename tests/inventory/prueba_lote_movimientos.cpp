// The movement writers inside a batch (LoteMovimientos, its lines waiting in a RenglonesJuntos,
// its headers waiting with them, the articles read beforehand as a document's posting reads them)
// leave exactly the rows and figures of the same movements written one line at a time: every
// column of every header and line, and each article's stored stock and average, to the last bit.
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate d1(2025, 3, 1), d2(2025, 3, 2), d3(2025, 3, 3), d5(2025, 3, 5), d9(2025, 3, 9);
const QDate despues(2025, 4, 2);  // after today (the clock stands on 2025-03-31)

struct Linea {
    const char* articulo;
    double cantidad;
    double precio;
    const char* ubicacion = "Principal";
    bool costo_anterior = false;
    const char* tipo_doc = "";
    double ajuste = 0, existencia = 0;  // the figures of a physical count
};

struct Movimiento {
    int almacen;  // 0, 1 or 2: the test's warehouses
    int signo;
    QDate fecha;
    bool confirmado = true;
    short mov = 1;
    int par = -1;  // the earlier movement of the run this one is paired with (a transfer's entry)
    std::vector<Linea> lineas;
    // Above 0: no header is written, and the line of that movement of the history (counted from
    // 1) is rewritten with the one line given.
    int historia = 0;
};

struct Caso {
    const char* nombre;
    std::vector<Movimiento> movimientos;
};

const std::vector<Caso>& casos() {
    static const std::vector<Caso> c{
        {"entradas",
         {{0, 1, d5, true, 1, -1, {{"A", 10, 5}, {"B", 0.25, 11}, {"C", 10, 5}, {"A", 3, 7}, {"D", 2, 4}}},
          {1, 1, d5, true, 1, -1, {{"A", 1.5, 6.25}, {"B", 2, 0}}},
          {0, 1, d5, true, 1, -1, {{"A", -6, 8}, {"E", 4, 3, "Principal", true, "NC"}}}}},
        {"salidas",
         {{0, -1, d5, true, 5, -1, {{"A", 3, 0}, {"D", 1, 0}, {"C", -6, 0}, {"A", 1, 9}}},
          {1, -1, d5, true, 2, -1, {{"A", 2.5, 0}, {"B", 0.1, 0}}},
          {0, -1, d5, true, 1, -1, {{"A", 2, 9, "Principal", true, "FC"}, {"B", 0.05, 9, "Principal", true, "FV"}, {"D", 1, 0, "Principal", true, "FC"}}}}},
        {"transferencias",
         {{0, -1, d5, true, 4, -1, {{"A", 4, 2}, {"B", 0.1, 12.5}, {"C", 1, 0}}},
          {1, 1, d5, true, 4, 0, {{"A", 4, 2}, {"B", 0.1, 12.5}, {"C", 1, 0}}},
          {1, -1, d9, true, 4, -1, {{"A", 1, 2}}},
          {2, 1, d9, true, 4, 2, {{"A", 1, 2}}},
          {0, 1, d9, true, 1, -1, {{"A", 6, 3.5}}}}},
        {"conteos",
         {{0, 1, d5, true, 1, -1, {{"A", 7, 2, "Principal", false, "", 7, 22}, {"B", 0.45, 12, "Principal", false, "", 0.45, 0.75}}},
          {0, -1, d5, true, 5, -1, {{"C", 2, 0, "Principal", false, "", -2, -6}, {"D", 0, 0, "Principal", false, "", 0, 0}}},
          {1, 1, d5, true, 1, -1, {{"A", 0, 9, "Principal", false, "", 0, 15}}}}},
        {"cantidad cero",
         {{0, 1, d5, true, 1, -1, {{"A", 0, 9}, {"A", 5, 4}, {"D", 0, 3}, {"D", 1, 3}}},
          {0, -1, d5, true, 1, -1, {{"A", 0, 0}, {"D", 0, 0, "Principal", true, "FC"}}},
          {1, 1, d5, true, 1, -1, {{"B", 0, 20}}}}},
        {"varios almacenes y días",
         {{0, 1, d9, true, 1, -1, {{"A", 4, 6}, {"B", 0.5, 10}}},
          {1, 1, d3, true, 1, -1, {{"A", 2, 1}, {"B", 0.125, 14}}},
          {2, -1, d5, true, 1, -1, {{"A", 7, 0}, {"B", 0.3, 0}}},
          {0, 1, d3, false, 1, -1, {{"A", 9, 100}, {"C", 3, 7}}},
          {1, 1, despues, true, 1, -1, {{"A", 5, 50}}},
          {2, 1, d5, true, 1, -1, {{"A", 3, 8, "Ninguna"}, {"C", 2, 6}}},
          {0, 1, d2, true, 1, -1, {{"C", 1.75, 4}, {"A", 1, 3}}},
          {0, -1, d9, true, 3, -1, {{"A", 1, 0}, {"C", 0.5, 0, "Principal", true, "FC"}}}}},
        // (a server compares codes without letter case or trailing blanks, SQLite as they are)
        {"otras grafías del código",
         {{0, 1, d5, true, 1, -1, {{"a", 2, 6}, {"A", 1, 3}, {"A ", 1, 9}, {"b", 0.5, 8}}},
          {1, -1, d5, true, 1, -1, {{"a", 1, 0}, {"A ", 0.5, 0}, {"B", 0.25, 0}}},
          {0, 1, d9, true, 1, -1, {{"A", 2, 5}, {"a", 1, 4}}}}},
        {"líneas guardadas reescritas",
         {{0, 1, d5, true, 1, -1, {{"A", 4, 3}, {"B", 1, 10}}},
          {0, -1, d2, true, 1, -1, {{"A", 2, 0}}, 2},
          {1, 1, d1, true, 1, -1, {{"B", 0.75, 12.5}}, 3},
          {0, -1, d5, true, 1, -1, {{"A", 1, 0}, {"B", 0.5, 0}}},
          {0, -1, d1, true, 1, -1, {{"D", 4, 0}}, 4},
          {0, 1, d9, true, 1, -1, {{"D", 3, 2}, {"A", 2, 4}}}}},
    };
    return c;
}

// How the movements are written: one line at a time; in a batch that keeps what it reads; with
// the lines (and headers) waiting to be written together; so, with each movement's articles read
// beforehand, as a batch of documents reads them; as one document; as documents posted one after
// another.
enum class Forma { UnaAUna, Lote, Juntas, LoteLeido, Documento, UnDocumentoTrasOtro };

// Articles A to E and three warehouses; a history written one line at a time: A enters 20 at 2
// and leaves 5, B enters 0.3 at 12.5 in another warehouse, C leaves 4 (a negative stock), D has
// no movements and E an entry not yet confirmed.
std::vector<int> empresa_con_historia() {
    const std::vector<int> w{almacen(QStringLiteral("Uno")), almacen(QStringLiteral("Dos")), almacen(QStringLiteral("Tres"))};
    for (const char* a : {"A", "B", "C", "D", "E"}) articulo(QString::fromLatin1(a));
    movimiento(w[0], 1, d1, QStringLiteral("A"), 20, 2);
    movimiento(w[0], -1, d2, QStringLiteral("A"), 5, 0);
    movimiento(w[1], 1, d1, QStringLiteral("B"), 0.3, 12.5);
    movimiento(w[0], -1, d1, QStringLiteral("C"), 4, 0);
    movimiento(w[0], 1, d2, QStringLiteral("E"), 10, 3, false);
    return w;
}

// A line of the movement as its writer takes it.
RenglonMovimiento renglon(const Linea& l, const Movimiento& m) {
    RenglonMovimiento r;
    r.mid_cod_art = QString::fromLatin1(l.articulo);
    r.mid_desc_art = r.mid_cod_art;
    r.cantidad = l.cantidad;
    r.precio = l.precio;
    r.descripcion_ubicacion = QString::fromLatin1(l.ubicacion);
    r.fecha = m.fecha;
    r.usar_costo_anterior = l.costo_anterior;
    r.tipo_doc = QString::fromLatin1(l.tipo_doc);
    r.mid_ajuste = l.ajuste;
    r.mid_existencia = l.existencia;
    r.mid_tipo_mov = m.signo;
    return r;
}

void escribir(const std::vector<Movimiento>& movimientos, const std::vector<int>& almacenes, Forma forma) {
    Conexion& c = conexion();
    std::vector<std::pair<int, int>> escritos;  // number and warehouse of each movement
    // One movement; with `documento`, read beforehand as a document's posting reads its articles.
    const auto uno = [&](const Movimiento& m, bool documento) {
        Traspaso& t = traspaso();
        const int alm = almacenes[size_t(m.almacen)];
        t.almacen_actual = alm;
        t.movimiento_signo = m.signo;
        t.movimiento_inventario_id = 0;
        if (m.historia > 0) {
            // (the saved line, as a form that rewrites its movement's lines gives it)
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT mid_id, mid_id_mov FROM det_mov_inv ORDER BY mid_id"));
            for (int i = 1; i < m.historia; ++i) rs.siguiente();
            t.movimiento_inventario_id = rs.entero(QStringLiteral("mid_id_mov"));
            RenglonMovimiento r = renglon(m.lineas.front(), m);
            r.mid_id = rs.entero(QStringLiteral("mid_id"));
            guardar_renglon_movimiento(r);
            escritos.emplace_back(t.movimiento_inventario_id, alm);
            return;
        }
        EncabezadoMovimiento e;
        e.mi_fecha = m.fecha;
        e.mi_comentario = QStringLiteral("lote");
        e.mi_confirmado = m.confirmado ? sesion().dialecto_verdadero : 0;
        e.mi_mov = m.mov;
        if (m.par >= 0) {
            e.mi_id_rel = escritos[size_t(m.par)].first;
            e.mi_cod_alm_rel = escritos[size_t(m.par)].second;
        }
        e.esperar = forma != Forma::UnaAUna && forma != Forma::Lote;
        guardar_encabezado_movimiento(e);
        escritos.emplace_back(t.movimiento_inventario_id, alm);
        if (documento) {
            QStringList codigos;
            bool enteras = true;
            for (const Linea& l : m.lineas) {
                if (!codigos.contains(QString::fromLatin1(l.articulo))) codigos << QString::fromLatin1(l.articulo);
                enteras = enteras && std::trunc(l.cantidad) == l.cantidad;
            }
            LoteMovimientos::leer_articulos(codigos, m.fecha, enteras);
            LoteMovimientos::leer_lineas_con_precio(codigos, m.fecha);
            LoteMovimientos::leer_costos(codigos);
        }
        for (const Linea& l : m.lineas) guardar_renglon_movimiento(renglon(l, m));
    };
    if (forma == Forma::UnDocumentoTrasOtro) {
        // each movement posted as a document of its own, in a unit of work of its own, one after
        // another (on SQLite each run hands what it read to the next)
        for (const Movimiento& m : movimientos)
            unidad_de_trabajo(c, [&] {
                LoteMovimientos lote(true);
                RenglonesJuntos juntos(false, true);
                uno(m, true);
                juntos.escribir();
            });
        return;
    }
    unidad_de_trabajo(c, [&] {
        std::optional<LoteMovimientos> lote;
        std::optional<RenglonesJuntos> juntos;
        if (forma != Forma::UnaAUna) lote.emplace(forma == Forma::Documento);
        if (forma != Forma::UnaAUna && forma != Forma::Lote) juntos.emplace(false, forma == Forma::Documento);
        for (const Movimiento& m : movimientos) uno(m, forma == Forma::Documento || forma == Forma::LoteLeido);
        if (juntos) juntos->escribir();
    });
}

QString texto_exacto(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return QString::number(a_doble(v), 'g', 17);
    return a_texto(v);
}

// Every column of the movements numbered above `desde` and of their lines (in the order of their
// ids; numbers counted from `desde`), then each article's stored stock and average.
QStringList figuras(int desde) {
    QStringList r;
    const auto relativo = [&](const QVariant& v) { return v.isNull() ? QStringLiteral("NULL") : QString::number(a_entero(v) - desde); };
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM enc_mov_inv WHERE mi_id > ? ORDER BY mi_id, mi_cod_alm"), {desde});
    for (; !rs.eof(); rs.siguiente()) {
        QStringList campos;
        for (int i = 0; i < rs.cantidad_campos(); ++i) {
            const QString n = rs.nombre_campo(i).toLower();
            campos << n + QLatin1Char('=') + (n == QLatin1String("mi_id") || n == QLatin1String("mi_id_rel") ? relativo(rs.campo(i)) : texto_exacto(rs.campo(i)));
        }
        r << campos.join(QLatin1Char('|'));
    }
    Recordset rl;
    rl.abrir(QStringLiteral("SELECT * FROM det_mov_inv WHERE mid_id_mov > ? ORDER BY mid_id"), {desde});
    for (Recordset& rs = rl; !rs.eof(); rs.siguiente()) {
        QStringList campos;
        for (int i = 0; i < rs.cantidad_campos(); ++i) {
            const QString n = rs.nombre_campo(i).toLower();
            if (n == QLatin1String("mid_id")) continue;
            campos << n + QLatin1Char('=') + (n == QLatin1String("mid_id_mov") ? relativo(rs.campo(i)) : texto_exacto(rs.campo(i)));
        }
        r << campos.join(QLatin1Char('|'));
    }
    Recordset ra;
    ra.abrir(QStringLiteral("SELECT codigo, existencia, pro_costo FROM articulos ORDER BY codigo"));
    for (Recordset& rs = ra; !rs.eof(); rs.siguiente())
        r << rs.texto(QStringLiteral("codigo")) + QLatin1Char('|') + texto_exacto(rs.campo(1)) + QLatin1Char('|') + texto_exacto(rs.campo(2));
    return r;
}

}  // namespace

class PruebaLoteMovimientos : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    }
    void cleanup() {
        fijar_reloj(std::nullopt);
        guion().verificar();
    }

    void como_una_a_una_data() {
        QTest::addColumn<int>("caso");
        for (size_t i = 0; i < casos().size(); ++i) QTest::newRow(casos()[i].nombre) << int(i);
        QTest::newRow("todos en una corrida") << -1;
    }
    void como_una_a_una() {
        QFETCH(int, caso);
        std::vector<Movimiento> movimientos;
        if (caso >= 0) {
            movimientos = casos()[size_t(caso)].movimientos;
        } else {
            for (const Caso& k : casos()) {
                const int base = int(movimientos.size());
                for (Movimiento m : k.movimientos) {
                    if (m.par >= 0) m.par += base;
                    movimientos.push_back(m);
                }
            }
        }
        // (each form on a company of its own, with the same history)
        const auto escritas = [&](Forma forma) {
            EmpresaPrueba e(Esquema::Completa);
            const std::vector<int> w = empresa_con_historia();
            escribir(movimientos, w, forma);
            // (each stored stock is the sum of the article's movements today)
            for (const char* a : {"A", "B", "C", "D", "E"})
                [&] { QCOMPARE(existencia_guardada(QString::fromLatin1(a)), existencia_total_articulo_a_fecha(QString::fromLatin1(a), hoy())); }();
            return figuras(0);
        };
        const QStringList una_a_una = escritas(Forma::UnaAUna);
        if (QTest::currentTestFailed()) return;
        size_t filas = 5 + 5 + 5;  // the history's headers and lines, the articles
        for (const Movimiento& m : movimientos) filas += m.historia > 0 ? 0 : 1 + m.lineas.size();
        QCOMPARE(una_a_una.size(), qsizetype(filas));

        for (const auto& [forma, nombre] : {std::pair{Forma::Lote, "lote"}, std::pair{Forma::Juntas, "juntas"},
                                            std::pair{Forma::LoteLeido, "lote leído"},
                                            std::pair{Forma::Documento, "documento"},
                                            std::pair{Forma::UnDocumentoTrasOtro, "un documento tras otro"}}) {
            const QStringList otra = escritas(forma);
            if (otra != una_a_una) {
                for (qsizetype i = 0; i < std::min(otra.size(), una_a_una.size()); ++i)
                    if (otra[i] != una_a_una[i]) qWarning("%s, fila %lld:\n  %s\n  %s", nombre, i, qPrintable(una_a_una[i]), qPrintable(otra[i]));
            }
            QCOMPARE(otra, una_a_una);
        }
    }
};

MORVEL_TEST_DB(PruebaLoteMovimientos)
#include "prueba_lote_movimientos.moc"
