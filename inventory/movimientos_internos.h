// What the stock movement writers share between their files: the figures a LoteMovimientos
// keeps and the helpers that read, lock and write them.
#pragma once

#include "core/db/conexion.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <limits>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace morvel::movimientos_internos {

// ---- the figures a LoteMovimientos keeps

// A priced entry line (quantity and price above 0, an entry on both line and header), as the
// cost lookup orders them: movement date, then line id.
struct EntradaConPrecio {
    int mi_id = 0;
    double precio_prom = 0;
};
using ClaveEntrada = std::pair<QDate, int>;  // movement date, mid_id

struct FigurasArticulo {
    QString codigo;                         // as last taken anew (another spelling takes them anew, unless figuras_de_otra_grafia keeps them)
    std::map<QDate, double> existencias;    // the whole stock at the date
    // What the whole stock moves on each day up to diario_hasta, read with the first date asked:
    // the stock at a day not asked before is summed from it (diario_hasta null: asked by date).
    bool diario_leido = false;
    QDate diario_hasta;
    std::map<QDate, double> diario;
    bool entradas_leidas = false;
    bool entradas_validas = true;           // false: a stored date carries a time of day; the lookup is asked
    std::map<ClaveEntrada, EntradaConPrecio> entradas;  // every priced entry of the article
    QSet<int> movimientos_provisionales;    // of the entries that stand under a waiting line's number
    // Valid: `entradas` holds, besides the lines written in the run, only the latest priced entry
    // on or before this day, so it answers for this day alone.
    QDate entradas_dia;
    // The stored average (articulos.pro_costo) read for the lines waiting together
    // (LoteMovimientos::leer_costos), valid while the RenglonesJuntos of number `costo_juntos` lives.
    double costo_guardado = 0;
    quint64 costo_juntos = 0;
    // A day on which the database held no line the cost lookup rebuilds an average from (priced,
    // adding stock), read by LoteMovimientos::leer_lineas_con_precio when the line writer had
    // written `sin_precio_escritas` lines with a price: good while no line of the article's loosest
    // key with a price is written after them; invalid when not known.
    QDate sin_precio_dia;
    quint64 sin_precio_escritas = 0;
    // On SQLite in a batch, the lines the whole stock counts, by day, each day's in the order in
    // which the stock by day adds them (that of the lines' index by article, then line id: checked
    // against its sums when read), the lines the run writes since added as they are written (a
    // waiting one under the number it stands under, which orders it as its own id will): an
    // annulment that cannot take a day's figure off exactly rebuilds the days from them as the
    // database sums them.
    struct Termino {
        int mid_id = 0;
        std::array<int, 3> movimiento{};
        std::array<QVariant, 4> orden;  // location, quantity, price and average as stored
        double cantidad = 0;
    };
    struct DiaTerminos {
        std::vector<Termino> lineas;
        double suma = 0;
        bool ordenado = false, sumado = false;  // lines in that order; `suma` their sum
    };
    std::optional<std::map<QDate, DiaTerminos>> terminos;
    // The highest line id when the entries were read as stored; with `entradas_por_releer` those
    // of lines above it (the run's, under their own figures and numbers) are read again before
    // the entries are next used.
    int entradas_id = 0;
    bool entradas_por_releer = false;
    std::vector<ClaveEntrada> entradas_del_lote;  // those the run wrote since, while the lines are kept
    // Read again from the lines kept in place of being read anew: at its next use by another
    // spelling of its code it is taken anew, as then read for the first time.
    bool como_nuevo = false;
    // On a server in a batch, the days of `diario` changed here since the database summed them
    // (lines written, annulments taken off). An annulment that cannot take a day off exactly
    // leaves the article to be read again as if anew: its days as kept are set aside
    // (`dias_guardados`, read up to `guardados_hasta`) with the days the database is to sum again
    // (those changed, annulled or written on since), and its next read reads only those and the
    // days from the earlier of the two last days on: the others are the figures the database gave
    // and would give again.
    std::set<QDate> dias_cambiados;
    std::optional<std::map<QDate, double>> dias_guardados;
    QDate guardados_hasta;
    std::set<QDate> dias_por_releer;
    // A priced entry of the run was brought into the figures (sumar_al_lote): its average as
    // computed, not as stored.
    bool entrada_del_lote = false;
    // A line of the run was brought into its stock (sumar_al_lote), or an annulment taken off it
    // (antes_de_anular), since it was read: its figures may no longer be the database's own sums.
    bool sumado_en_el_lote = false;
    // On MariaDB, a saved line of the article waits to be rewritten (Pendientes::reescritas): its
    // figures are brought in line with the rewrite when it is written (or let go when that cannot
    // be done exactly), and figuras_de writes what waits before anything takes them.
    bool reescritura_pendiente = false;
};

// A movement header written while a batch runs: its lines need its confirmation and date.
struct CabeceraEscrita {
    int mi_id = 0, mi_cod_alm = 0, mi_tipo_mov = 0;
    int mi_confirmado = 0;
    QDate mi_fecha;
};

// What a line leaves its article with, written with the waiting lines: the stock today and,
// for a priced entry, the new average.
struct ArticuloPendiente {
    QString codigo;
    double existencia = 0;
    std::optional<double> costo;
};


// The lines waiting to be written together (RenglonesJuntos), in the order given, and, by article
// in the order first met, what the last of them leaves it with.
struct Pendientes {
    int juntos = 0;  // RenglonesJuntos alive
    std::vector<QVariantList> lineas;
    std::vector<ArticuloPendiente> articulos;
    QHash<QString, size_t> por_articulo;
    QSet<QString> plegados;  // the articles of the lines waiting, by their loosest key (codigo_plegado)
    // The articles of `articulos` whose lines were written already, for something that read the
    // movements alone (escribir_juntos(true)), by their loosest key: their stock and average
    // wait, with those of the lines waiting, for whatever reads or writes articles or for a line
    // of the article under another spelling.
    QSet<QString> plegados_articulos;
    // The ids the lines waiting took when written, in the order given, for a caller that asked
    // for them (RenglonesJuntos(true)).
    bool con_ids = false;
    std::vector<int> ids;
    quint64 numero = 0;  // of the RenglonesJuntos alive
    // The articles whose stored stock a rewritten line left to be summed from their lines, with the
    // day of that sum, in the order met: summed when the lines waiting are written.
    std::vector<std::pair<QString, QDate>> sumas;
    // The articles (by their loosest key) whose stored average a line changed while it lives.
    QSet<QString> plegados_con_costo;
    // On MariaDB, for a guard that asked for it (RenglonesJuntos(…, true)): the saved lines
    // rewritten while it lives wait too, each as the values of its own UPDATE (reescritura()), the
    // line's id last, and are written many to a statement before the other waiting lines.
    bool juntar_reescritas = false;
    std::vector<QVariantList> reescritas;
    QSet<int> ids_reescritos;
    // Those of them whose article's stock is summed again even when they hold their values (all
    // but those whose header keeps its day and confirmation: RenglonMovimiento::cabecera_igual).
    QSet<int> reescritas_que_suman;
    // Movements (number, warehouse, direction) whose lines' annulment (quantity and price 0)
    // waits, in the order given, written before the lines waiting; their articles are in
    // `plegados`.
    std::vector<std::array<int, 3>> anulados;
    // On MariaDB, the new movement headers waiting (EncabezadoMovimiento::esperar), each as the
    // values of its own INSERT (kColumnasEncabezado), in the order given: written first.
    std::vector<QVariantList> cabeceras;
    void vaciar() {
        cabeceras.clear();
        anulados.clear();
        reescritas.clear();
        ids_reescritos.clear();
        reescritas_que_suman.clear();
        lineas.clear();
        articulos.clear();
        por_articulo.clear();
        plegados.clear();
        plegados_articulos.clear();
        sumas.clear();
    }
};

struct FigurasLote {
    bool activo = false;
    bool un_documento = false;  // the run of one document (LoteMovimientos(true))
    quint64 numero = 0;  // of the running batch
    Pendientes pendientes;
    // A waiting line stands among the article's priced entries under a number above every line
    // read so far, in the order written, as its own id will once it is written.
    int provisional = std::numeric_limits<int>::max() / 2;
    // The last movement the header writer added, and in which transaction.
    struct NumeroEscrito {
        const Conexion* conexion = nullptr;
        quint64 transaccion = 0;
        int numero = 0;
    };
    std::optional<NumeroEscrito> ultimo_numero;
    QHash<QString, std::pair<QString, QString>> direcciones;  // the party's address and phones, by party
    QHash<QString, int> centros_costo;  // the cost centre's id, by description
    QHash<QString, bool> tipos_no_venta;  // whether a document type is not a sale's, by type (the company's own base)
    // by the code as the database compares codes (clave_figuras); a node map, as a batch keeps
    // pointers to its values while others are added or taken out (a QHash moves its values when
    // it grows or loses one)
    std::unordered_map<QString, FigurasArticulo> articulos;
    // On MariaDB, the key (clave_figuras) of each code that is not plain ASCII, from the article's
    // row the server finds for it; a null key when it finds none.
    QHash<QString, QString> claves_servidor;
    // The headers the writer added in the run, by number, warehouse and direction (a document's
    // movements are all written before their lines).
    std::map<std::array<int, 3>, CabeceraEscrita> cabeceras_escritas;
    // How many lines with a price (or rewritten) the line writer has written, and the count at the
    // last of them by the loosest key of its article (FigurasArticulo::sin_precio_dia); cleared with
    // `articulos`.
    quint64 escritas_con_precio = 0;
    QHash<QString, quint64> con_precio_por_clave;
    // What antes_de_anular reads of movements about to be annulled, read beforehand
    // (LoteMovimientos::leer_anulaciones) in transaction `anulaciones_transaccion` of
    // `anulaciones_conexion`: by movement, its lines (code, quantity, movement date and line id)
    // and, unless it must be asked, the stock its lines add by day up to kHastaAnulaciones.
    struct AnulacionLeida {
        std::vector<std::pair<QString, double>> codigos;
        std::vector<ClaveEntrada> lineas;
        std::optional<std::vector<ExistenciaDiaArticulo>> dias;
    };
    std::map<std::array<int, 3>, AnulacionLeida> anulaciones;
    // The movement antes_de_anular last read the lines of, with their articles by their loosest key.
    std::optional<std::pair<std::array<int, 3>, QSet<QString>>> anulacion_vista;
    const Conexion* anulaciones_conexion = nullptr;
    quint64 anulaciones_transaccion = 0;
    // The transaction in which the figures were last taken (the connection's name, which changes
    // each time it opens, and the transaction's number) and, on SQLite, the file's data version
    // then (it moves when another connection commits).
    QString conexion_usada;
    quint64 transaccion_usada = 0;
    qint64 version_usada = -1;
    // On a server, each article's stored average (articulos.pro_costo) as the run last read or
    // wrote it, by the code it was read or written under: figures kept into a new transaction
    // hold while the stored average is still this one (see figuras_de_esta_transaccion).
    QHash<QString, double> promedios;
};


struct CambioLinea {
    bool linea = true;       // some column would store another value
    bool existencia = true;  // its article's stock may move: the line's movement, article, quantity or location
    QString articulo_previo; // the article it leaves, when its stored code is not the new one to the letter
};


// ---- shared by the writers' files

RegistroLogistica& registro_logistica();
void sumar_una_vez(std::vector<std::pair<QString, QDate>>& sumas, const QString& codigo, const QDate& dia);

// the figures a batch keeps, the locks it takes (movimientos_figuras.cpp)
extern const QDate kHastaAnulaciones;
QString codigo_plegado(const QString& codigo);
FigurasLote& figuras_lote();
QString marcas(qsizetype n);
void bloquear_disputados(Conexion& c);
void bloquear_articulos(const QStringList& codigos);
// bloquear_articulos for a transaction whose snapshot no plain read has taken yet: the locking
// read alone (its rows are the latest, which the snapshot taken next holds too).
void bloquear_articulos_antes_de_leer(const QStringList& codigos);
// Whether the current transaction locked the article of this code (as bloquear_articulos keys it).
bool articulo_bloqueado(const QString& codigo);
QString clave_figuras(const QString& codigo);
void soltar_figuras(const QString& codigo);
// The number of a new movement header of warehouse `almacen`: the highest of the table plus one
// (per warehouse while the connection works inside another company of the group).
int reservar_numero_movimiento(int almacen);
qint64 version_datos(Conexion& c);
void figuras_de_esta_transaccion();
bool entradas_de_otra_grafia(const FigurasArticulo& a, const QString& codigo);
bool dias_como_leidos(const FigurasArticulo& a);
// The batch's figures of the article (none outside a batch, or for a code whose key is not
// known); a rewrite of it that waits is written first unless `tras_reescrituras` is false (the
// line writer queuing another rewrite, which takes nothing of them).
FigurasArticulo* figuras_de(const QString& codigo, bool tras_reescrituras = true);

// the lines and headers written together (movimientos_juntos.cpp)
extern const QString kColumnasLinea;
extern const QString kColumnasEncabezado;
bool entera(double x);
QString reescritura(const QString& detalle);
QHash<int, QVariantList> lineas_guardadas(Conexion& c, const QString& detalle, const QVariantList& ids);
CambioLinea cambio_linea(const QVariantList* guardada, const QVariantList& nueva);
void escribir_cabeceras_juntas();
void escribir_juntos(bool articulos_esperan = false);
void escribir_juntos_de(const QString& codigo, bool solo_del_articulo = false);
void escribir_movimientos_de(const QString& codigo);

// the entries, costs and stock by day kept (movimientos_entradas.cpp)
bool lleva_hora(const QVariant& v);
void releer_entradas(const std::vector<FigurasArticulo*>& articulos);
void leer_entradas(FigurasArticulo& a);
std::optional<double> ultima_entrada(FigurasArticulo& a, const QDate& dia, int mi_id);
void escrita_con_precio(const QString& codigo);
bool sin_precio_vigente(const FigurasArticulo& a, const QDate& dia);
bool sin_costo_que_reconstruir(FigurasArticulo& a, const QDate& dia);
void sumar_al_lote(FigurasArticulo* a, const QDate& dia, double cantidad_con_signo, bool cuenta, bool entrada, int mid_id, int mi_id,
                   double promedio, const std::optional<FigurasArticulo::Termino>& termino);
bool releer_dias_guardados(const std::vector<FigurasArticulo*>& articulos, const QDate& hasta);
FigurasArticulo::Termino termino_de(const LineaContadaArticulo& l);
double suma_del_dia(FigurasArticulo::DiaTerminos& d);
void dias_de_terminos(const std::vector<FigurasArticulo*>& articulos, const QDate& hasta);

}  // namespace morvel::movimientos_internos
