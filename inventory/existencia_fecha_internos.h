// What the stock readers share between their files: the scopes, covers and lists they read
// through, and the helpers that write and sum their statements.
#pragma once

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/db/recordset.h"
#include "core/valores.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/saldos_inventario.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace morvel {

namespace existencia_fecha_internos {

// Whether a sum of lines is the same in any order of addition: every line whole, and what they move
// in all (without signs) below 10^15, so that every partial sum stays exact (2^53 is about 9.007e15).
inline bool sumas_exactas(bool enteras, double movido) { return enteras && movido < 1e15; }

struct Alcance {
    QString base;             // another company database; empty for the company's own
    bool con_almacen = true;  // join the header's warehouse (alm_art)
    int sede = 0;             // the warehouses of this branch only (0: all)
};

// The monthly balances changed while they were read (another workstation changed a movement).
struct SaldosCambiados {};

// The schema changed since the balance triggers were last looked up: look again.
struct DisparadoresPorMirar {};

// The fraction of which the quantities of a sum checked exact are whole numbers: 1/32, which a
// double holds exactly and writes in five decimals (as a double(15,5) line and a server's text
// of the sum of such lines). Quantities that are whole numbers of it, moving less than 10^15 of
// them in all (far below 2^53), add up exactly in any order and grouping: every partial sum is
// such a number, so the lines, the monthly balances summed from them and the parts of a read
// give the very same figure whichever way a statement adds them (halves and quarters included,
// not tenths).
constexpr int kFraccionExacta = 32;

// The cover preparar_saldos_inventario gave last for a cut, on this connection and database,
// kept for the grouped reads that follow (a list, a report, an order loaded after another): the
// balances' own statement (their triggers, the first movement, the months built) is then not read
// apart. The first statement over a kept cover looks its triggers up and tells that no movement
// lies before its first month, with the months it counts (all of them built): what preparing the
// balances again would give the same cover from. When it does not (a trigger dropped, a movement
// dated earlier, a month changed), what was read over it is dropped and the balances are prepared
// as they always were.
struct CoberturaGuardada {
    const Conexion* conexion = nullptr;
    QString base;
    CoberturaSaldos cobertura;
};

// The state of a read over a kept cover: its check waits for the first statement over it, and the
// cover stays unconfirmed until that statement is read whole.
enum class Comprobacion { Ninguna, Pendiente, Escrita };

// The first statement over a kept cover found it changed.
struct CoberturaGuardadaCambiada {};

// A later date whose value alone is read in the same pass as the figures of an earlier one, over
// the balances of both (`cob` covering at least the months of the earlier date's cover, from the
// same first month): its rows go to `fila`.
struct ValorCierre {
    QDate fecha;
    const CoberturaSaldos* cob = nullptr;
    std::function<ExistenciaFecha&(const QString&, int)> fila;
};

// One list of articles whose stock (the rules of existencia_articulo_a_fecha, or of
// calcular_saldo_articulo_fecha) is read in the statement of sumar_existencias_de_listas: its
// filter, its articles, where its rows go, and how it is read.
struct ListaExistencia {
    const FiltroExistencias* f = nullptr;
    const QStringList* articulos = nullptr;
    const std::function<ExistenciaFecha&(const QString&, int)>* fila = nullptr;
    // the keys of its articles as a server compares them, when the caller has them
    const QSet<QString>* claves_pedidas = nullptr;
    // its lines since the cut through the articles' index (MariaDB); every sum checked exact
    bool por_articulos = false, todas_exactas = false;
    // a code stored in several spellings of one key is taken as one: SQLite compares codes as
    // their keys do; on MariaDB each group of the server's is read with its stored spellings, at
    // most two, whose keys must agree. The figure is the same; its row carries one of those
    // spellings, not always the one a read over every balance gives
    bool otras_grafias = false;
    // its lines since the cut through the headers of those days, as the read again reads them
    // (never read again), their sums checked exact all the same (MariaDB)
    bool por_encabezados = false;
    // its lines before the first month not read (SQLite, a document's short list): there are none
    // when no movement is dated before it, which the statement's count of months tells
    bool sin_lineas_antes = false;
    // its rows were added (false: a sum checked was not exact); whether the sums checked were
    bool leida = false, exactas = true;
};

// The cut of the balances since which the lines of the last lists read were not all whole (on
// this connection and database): the next read theirs the headers' way at once (the read again of
// sumar_existencias_de_listas), the figures the same, until a read finds them whole. One for a
// list read alone, one for two lists read together (a document's lines).
struct CorteFraccionario {
    const Conexion* conexion = nullptr;
    QString base;
    QDate corte;
    // whether the lists over `cob` are to be read the headers' way at once
    bool vale_para(const CoberturaSaldos& cob) const {
        const Conexion& cx = morvel::conexion();
        return conexion == &cx && base == cx.base_datos() && corte == cob.corte;
    }
    // what a read over `cob` found
    void recordar(const CoberturaSaldos& cob, bool exactas) {
        Conexion& cx = morvel::conexion();
        *this = exactas ? CorteFraccionario{} : CorteFraccionario{&cx, cx.base_datos(), cob.corte};
    }
};

// ---- shared by the stock readers' files

// the figures of one article (existencia_fecha.cpp)
QString verdadero();
double sumar_tipo(const QString& base, const QString& codigo, const QString& condicion, int signo, const QVariantList& valores);
QString consulta_existencia(const QString& codigo, const QDate& fecha, int almacen, int ubicacion, QString lote, int orden,
                            int mi_id, const QString& columna, const Alcance& a, QVariantList& v);
double sumar_existencia(const QString& codigo, const QDate& fecha, int almacen, int ubicacion, const QString& lote, int orden,
                        int mi_id, const QString& columna, const Alcance& a);
double costo_anterior(const QString& base, const QString& codigo, const QDate& fecha, double existencia_previa, double precio,
                      int mi_id, bool usar_precio_unitario, int almacen);
QDate dia_comparable(const QVariant& f);
QString consulta_existencia_agrupada(const QString& articulos, const QVariantList& valores_articulos, const QDate& hasta,
                                     const QString& seleccion, const QString& grupo, QVariantList& valores);
QString consulta_existencias_por_dia(const QString& articulos, const QVariantList& valores_articulos, const QDate& hasta,
                                     const QString& columnas, const QString& grupo, QVariantList& valores);

// the monthly balances' cover (cobertura_saldos.cpp)
// The condition that no movement is dated from the cut `corte` of a cover to the cut of its date
// (`corte_pedido`), appending its values; empty when the two are one or the cover stops at a
// month not built (`corte_pedido` invalid). A cover that ends at the month after the latest
// movement's holds only while no movement is written after it: a kept cover would otherwise read
// the lines of the months a load added since at every ask instead of their balances.
QString sin_movimientos_tras_corte(const QDate& corte, const QDate& corte_pedido, QVariantList& v);
// The months a read over the balances takes, before `corte` (a month's first day) from the first
// movement's month: those built, and the runs of days [from, to) read from their lines instead,
// the months among them not built (changed by a backdated movement since) and the days from the
// month after the last one built up to the day before `hasta_antes`. nullopt without movements,
// without a month built, with more than kTramos runs (the caller then reads every line) or on a
// database error.
struct MesesSobreSaldos {
    QDate inicio;  // the first movement's month
    QVariantList construidos;
    std::vector<std::pair<QDate, QDate>> tramos;
    // (taken from a kept cover: its cut and its date's, see sin_movimientos_tras_corte)
    QDate corte, corte_pedido;
};
std::optional<MesesSobreSaldos> meses_sobre_saldos(const QDate& corte, const QDate& hasta_antes);
std::optional<MesesSobreSaldos> meses_de(const QDate& inicio, const QSet<QDate>& hechos, const QDate& corte, const QDate& hasta_antes);
QString meses_construidos(const QVariantList& construidos, QVariantList& v);
// The first movement's month and the months built before `corte`, read in one statement.
struct MesesHechos {
    QDate inicio;
    QSet<QDate> hechos;
};
std::optional<MesesHechos> leer_meses_hechos(const QDate& corte);
QString filas_de_comprobacion(Conexion& cx, const MesesSobreSaldos& m, bool mirar, int nulas, QVariantList& v);

// What the check rows of a read over the balances told (see filas_de_comprobacion): whether its
// months were all still built and the triggers there, and on SQLite the schema's version.
struct ComprobacionLeida {
    bool contado = false;
    qint64 version = -1;
};

// Runs a read over the months `m` and walks its rows: the check rows are taken here, every other
// one goes to `fila` with its kind (false from it: the figure cannot be given). nullopt when the
// statement failed or a row was refused.
template <class Fila>
std::optional<ComprobacionLeida> leer_sobre_saldos(const QString& sql, const QVariantList& v, const MesesSobreSaldos& m, Fila&& fila) {
    ComprobacionLeida c;
    try {
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            const int t = a_entero(rs.campo(0));
            if (t == 1) {
                c.contado = a_entero(rs.campo(2)) == int(m.construidos.size()) && a_entero(rs.campo(3)) == 1;
            } else if (t == 2) {
                c.version = static_cast<qint64>(a_doble(rs.campo(2)));
            } else if (!fila(rs, t)) {
                return std::nullopt;
            }
        }
    } catch (const ErrorBD&) {
        return std::nullopt;
    }
    return c;
}

bool disparadores_confirmados(const Conexion& cx, bool mirar, qint64 version);
CoberturaSaldos cobertura_articulo(const QDate& fecha, bool& guardada);

// the answers read over the cover (existencias_sobre_saldos.cpp)
double existencia_sobre_saldos(const QString& codigo, const QDate& fecha, int almacen, int ubicacion, QString lote,
                               const CoberturaSaldos& cob, bool mirar_disparadores);
QString linea_contada();
// The average entry cost of costo_promedio_entradas_a_fecha read over the monthly balances and the
// entries since, when that gives the very figure of every entry line; nullopt otherwise.
std::optional<double> costo_promedio_entradas_sobre_saldos(const QString& codigo, const QDate& fecha);

// the lists read over the balances (existencia_fecha_listas.cpp)
QString clave_de_clave(const QString& k, int almacen, bool por_almacen);
QString clave_fila(const QString& codigo, int almacen, bool por_almacen, bool mysql);
// A row of codes the collation takes as one (written two ways in the movements) shows the first of
// their spellings in byte order, whichever order its parts were read in: `codigo` read for the
// row whose code is `guardado`.
inline void menor_grafia(QString& guardado, const QString& codigo) {
    if (guardado.isEmpty() || codigo.compare(guardado) < 0) guardado = codigo;
}

// (MariaDB: the balances read through one of their indexes, never the table in the order its rows
// were written: both give an article's rows month by month, and within a month by warehouse,
// location, lot and confirmation, so their sums add them in that order whichever the server
// takes; empty on SQLite, whose reads take them through its indexes) To write after "saldo_inv s".
QString indices_de_saldos(bool lite);
void olvidar_listas_escritas();
extern CoberturaGuardada cobertura_guardada;
extern Comprobacion comprobacion_cobertura;
extern CorteFraccionario corte_fraccionario_lista, corte_fraccionario;
void sumar_existencias_de_listas(const std::vector<ListaExistencia*>& listas, const CoberturaSaldos* cob);
QString consulta_entradas_del_dia(const QDate& fecha, QVariantList& v);
void sumar_grupo(const FiltroExistencias& f, const QStringList& articulos, const CoberturaSaldos* cob,
                 const std::function<ExistenciaFecha&(const QString&, int)>& fila, QSet<QString>& con_entrada,
                 const ValorCierre* cierre = nullptr, bool* exactas = nullptr, const QSet<QString>* claves_pedidas = nullptr,
                 bool otras_grafias = false, std::optional<QHash<QString, QString>>* del_dia = nullptr);

// the stock of lists at a date (existencias_a_fecha.cpp)
bool claves_alcanzadas_en_lista(const QStringList& codigos);

}  // namespace existencia_fecha_internos

}  // namespace morvel
