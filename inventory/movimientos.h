// The writers of stock movements: one header (enc_mov_inv) and its lines (det_mov_inv), whatever
// produces them. The line writer keeps the article's moving average cost (articulos.pro_costo)
// and its total stock (articulos.existencia).
//
// The caller names the current movement in traspaso(): almacen_actual (warehouse),
// movimiento_signo (1 entry, -1 exit) and movimiento_inventario_id (0 for a new movement, which
// the header writer then numbers and leaves there); it calls the header writer once and the
// line writer once per line, passing movimiento_signo as each line's direction.
//
// Failures: each writer either does all its work or throws (ErrorBD) and leaves nothing of its
// own: its statements run in a transaction that joins the caller's, so a failure also dooms the
// caller's transaction (it rolls back; its commit throws). No average changes without its line
// and no half-written movement is committed.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/db/conexion.h"

namespace morvel {

// A refusal of the stock engine (a line that would never count in stock, a document line
// without warehouse): an error whose message is shown to the user as it is.
class RechazoInventario : public ErrorBD {
public:
    explicit RechazoInventario(const QString& mensaje) : ErrorBD(mensaje) {}
};

// The header of a movement. Optional values are null QVariants (stored as NULL); mi_tipo_doc,
// mi_nro_fv and mi_nro_fc are also stored as NULL when blank.
struct EncabezadoMovimiento {
    QDate mi_fecha;
    QVariant mi_id_trab;      // worker who asks for or receives the goods
    QVariant mi_id_tipo;      // client type letter
    QVariant mi_cod_cliente;  // client code
    QVariant mi_cod_prov;     // supplier code
    QVariant mi_tipo_doc;     // document type
    QVariant mi_nro_fv;       // sales document number
    QVariant mi_nro_fc;       // purchase document number
    QString mi_comentario;
    QVariant mi_id_rel;       // the paired movement (other half of a transfer or production)
    QVariant mi_cod_alm_rel;  //   and its warehouse
    short mi_confirmado = 0;  // -1: counts in stock
    QVariant mi_veh;
    QVariant mi_id_ent;
    short mi_prod = 0;
    short mi_clas = 0;  // 0 worker, 1 client, 2 supplier
    int mi_nro_op = 0;
    short mi_mov = 0;   // 1 Factura, 2 Retiro, 3 AutoConsumo, 4 Transferencia, 5 Salida
    QVariant mi_dpto;
    QVariant mi_tarea;
    QVariant mi_batch;
    QVariant mi_id_chofer;
    QString mi_af;
    QVariant mi_gaf;
    short mi_devolucion = 0;
    QString marca_estado;  // written into mi_status and nro_asi when not empty
    int mi_receta = 0;
    QString mi_ced_cho;
    QString mi_nom_cho;
    QString mi_pla_cho;
    QString mi_veh_cho;
    QString mi_uuid;
    short mi_der = 0;
    // Whether the paired movement (mi_id_rel, mi_cod_alm_rel) is pointed back at this one. A caller
    // that writes several movements paired with one, the last of which that one keeps, leaves it
    // false for the others: the paired movement ends as it would.
    bool enlazar_par = true;
    // The party's address and phones (mi_dir, mi_tel) when the caller has read them already, as
    // the header writer reads them; otherwise the header writer reads them.
    std::optional<std::pair<QString, QString>> direccion;
    // A new header that may wait, on MariaDB, inside a RenglonesJuntos of the batch, and be written
    // with the lines waiting (before them), many headers to a statement: for a caller that reads
    // movement headers only through the stock engine until then, or after
    // LoteMovimientos::escribir_encabezados(). (Not with marca_estado, nor when it points its paired
    // movement back at itself.)
    bool esperar = false;
    // A new header written into another company of the group: the driver's four texts stay NULL
    // when empty, and no logistics row goes with it.
    bool de_otra_empresa = false;
};

// One line of the current movement.
struct RenglonMovimiento {
    int mid_id = 0;  // 0: a new line; otherwise the line to rewrite
    QString mid_cod_art;
    QString mid_desc_art;
    QString descripcion_centro_costo;  // stored as the cost centre's id (NULL when none)
    double cantidad = 0;               // stored as its absolute value
    double precio = 0;
    QString descripcion_ubicacion;  // stored as the id of that location of almacen_actual (NULL when none)
    QString mid_nro_lote;
    QVariant mid_fecha_vcto;
    int mid_alerta = 0;
    QDate fecha;  // the movement date: stock and cost before the movement are taken there
    QVariant mid_cod_pre;
    double mid_cant_pre = 0;
    bool usar_costo_anterior = false;  // value the line at the previous average (credit notes, returns)
    double mid_producido = 0;
    double mid_porc_vta = 0;
    double mid_precio_vta = 0;
    double mid_ajuste = 0;
    double mid_existencia = 0;
    int mid_sol = 0;
    short mid_merma = 0;
    QString tipo_doc;  // document type behind the movement (values exits)
    int mid_id_obr = 0;
    double mid_porc = 0;
    int mid_tipo_mov = 0;  // the direction: callers pass movimiento_signo
    QString mid_uuid;
    // Refuse (RechazoInventario) a line whose location is not a location of the movement's
    // warehouse, instead of writing a line that never counts in stock.
    bool exigir_ubicacion = false;
    // The id of that location when the caller already knows it (a location of almacen_actual):
    // the description is then not looked up again.
    int id_ubicacion = 0;
    // Outside a batch (LoteMovimientos), the article's stored average (articulos.pro_costo) as
    // the caller read it after its last change: a new exit line that takes the stored average
    // takes this one instead of reading it again.
    std::optional<double> promedio_articulo;
    // A saved line rewritten whose header the caller knows keeps its day and its confirmation:
    // its article's stored stock is summed again, with the article it leaves, only when the line's
    // movement, article, quantity or location changes; a line that holds its values leaves it
    // alone. Without it the stock of every rewritten line's article is summed again, as the
    // header may have moved to another day or been confirmed.
    bool cabecera_igual = false;
    // Outside a batch, a new line whose article's stored stock the caller writes itself once its
    // movement's lines are all written (actualizar_existencias_movimiento): the line leaves it.
    bool existencia_aparte = false;
};

// Writes the header of the current movement: a new one (numbered the highest mi_id plus one,
// a number no other workstation can take at the same time) or the update of an existing one.
// Sets auditoria_accion, and for a new movement movimiento_inventario_id and
// id_ultimo_movimiento_entrada / _salida.
void guardar_encabezado_movimiento(const EncabezadoMovimiento& e);

// Writes one line of the current movement and keeps the article's average cost (new entry lines)
// and stored stock (every line). Returns the line's id. On MariaDB, inside a transaction, a new
// line first locks its article's row (once per transaction): when another workstation committed
// a change of the article's stock or average after the transaction's snapshot, what was read from
// it is old, and the line throws a lock conflict (ErrorBD::conflicto) so that the unit of work
// runs again on a new one; run again, it locks those articles as it begins (a batch's guard, or
// its first movement header), before its first read takes the new snapshot.
int guardar_renglon_movimiento(const RenglonMovimiento& r);

// The same line written in another company database of the group (current movement as above).
int guardar_renglon_movimiento_corporativo(const QString& base, const RenglonMovimiento& r);

// Records a saved movement for dispatch logistics. The logistics module installs it; while none
// is installed nothing is recorded. Arguments: movement, warehouse, clerk type, clerk code, status.
using RegistroLogistica = std::function<void(int id_mov, int id_alm, const QString& tipo, const QString& codigo,
                                             const QString& status)>;
void fijar_registro_logistica(RegistroLogistica registro);

// While one lives, the line writer keeps what it reads of each article (its stock at the dates
// asked and its latest priced entry) and brings it forward with every line it writes, so a run
// that posts many documents reads an article's movements once instead of once per line. Each
// figure is exactly the one the queries would give, provided nothing but the line writer changes
// movements while it lives: anything else that does (an annulment, a rollback) calls olvidar().
// A guard that lives through several units of work drops the figures kept from an earlier
// transaction when a new one first takes them (on SQLite only when another connection committed
// since; on MariaDB those of the articles whose stored stock or average is no longer the one the
// run left), as another workstation may have moved the same articles in between.
// Guards do not nest: an inner one leaves the outer one's figures in place.
// Whether a document's stock lines move whole quantities only, far below 2^53 in all: their
// articles' stock at the two dates a document asks is then exact summed by article in any order
// (LoteMovimientos::leer_articulos).
class CantidadesEnteras {
public:
    void sumar(double cantidad) {
        enteras_ = enteras_ && std::trunc(cantidad) == cantidad;
        movido_ += std::fabs(cantidad);
    }
    bool exactas() const { return enteras_ && movido_ < 1e15; }

private:
    bool enteras_ = true;
    double movido_ = 0;
};

class LoteMovimientos {
public:
    // `un_documento`: the run of one document, inside its unit of work. On SQLite what it kept is
    // handed to the next such run on the same connection when nothing has written to the database
    // since, through this connection or any other (every write through the connection, every
    // rollback and any other connection's commit are seen), so that documents posted one after
    // another do not read their articles' movements again.
    explicit LoteMovimientos(bool un_documento = false);
    ~LoteMovimientos();
    LoteMovimientos(const LoteMovimientos&) = delete;
    LoteMovimientos& operator=(const LoteMovimientos&) = delete;
    // Drops every figure kept (they are read again when next needed).
    static void olvidar();
    // Drops what is kept of one article (its movements changed).
    static void olvidar(const QString& articulo);
    // Brings what is kept in line with the annulment of a movement about to be written (its lines
    // set to quantity 0 and price 0): the stock its lines added, read alone, is taken off the
    // figures kept of their articles and their priced entries leave the list, so the articles'
    // whole movements are not read again. An article whose figures cannot be brought forward
    // exactly (a code spelt otherwise, a date that is not a plain date, a sum not whole) is
    // dropped instead. Call it before the movement's lines change.
    static void antes_de_anular(int mi_id, int mi_cod_alm, int mi_tipo_mov);
    // Reads at once, for movements (number, warehouse, direction) about to be annulled in this
    // transaction, what antes_de_anular reads of each, so that their annulments read nothing
    // themselves. Each is taken by that movement's annulment alone, in the same transaction, and
    // is good while only its annulment changes that movement's lines and header.
    static void leer_anulaciones(const std::vector<std::array<int, 3>>& movimientos);
    // The same on SQLite too, where leer_anulaciones reads nothing: the movements' lines in one
    // read by their numbers, their stock by day summed here where that is the database's sum (a
    // day of one line, or of whole lines; otherwise the annulment asks it). On a server it is
    // leer_anulaciones.
    static void leer_anulaciones_juntas(const std::vector<std::array<int, 3>>& movimientos);
    // Inside a RenglonesJuntos of the batch, just after antes_de_anular of this movement: the
    // annulment of its lines (quantity and price 0) waits and is written with the lines waiting,
    // before them, as they are (whatever must see those lines' articles first writes it), on
    // MariaDB. False when it does not wait: the caller then writes it.
    static bool anular_lineas_juntas(int mi_id, int mi_cod_alm, int mi_tipo_mov);
    // The running batch: a number of its own, 0 while none runs.
    static quint64 en_curso();
    // Writes the movement headers waiting (EncabezadoMovimiento::esperar), before something reads
    // or changes movement headers outside the stock engine. Nothing when none waits.
    static void escribir_encabezados();
    // Reads at once, for those of the articles not read yet, what the line writer reads of each
    // (their stock by day and their priced entries), so that the lines of a document about to be
    // written (dated `fecha`) read nothing each. The figures are those each line would read; an
    // article whose code the database might not tell apart from another one's is left to the line.
    // A one-document run on MariaDB, which hands nothing on, reads of the priced entries only each
    // article's latest on or before `fecha` (the only one its lines ask for); with `enteras` (the
    // caller's word that each article's first line to be written moves a whole quantity, all of
    // them far below 2^53), of the stock only its figures at `fecha` and today, the two its lines
    // ask for, when they are exact.
    static void leer_articulos(const QStringList& codigos, const QDate& fecha, bool enteras = false);
    // After leer_articulos, reads at once which of these articles without a priced entry on or
    // before `fecha` have a priced line adding stock on that day, so that the cost lookup of the
    // others, which would find neither, reads nothing (it gives its price) until a line of that
    // article with a price is written. Those known so already for that day are not read again.
    static void leer_lineas_con_precio(const QStringList& codigos, const QDate& fecha);
    // Both reads for the new lines of a movement saved as a run of its own (a manual movement, a
    // transfer, an adjustment), as a document's posting makes them: their articles and quantities.
    static void leer_para_lineas(const std::vector<std::pair<QString, double>>& lineas, const QDate& fecha);
    // The same for a one-document run that is worth running only over the monthly balances: on
    // SQLite, when a line's quantity is not whole or the balances do not give every article's
    // two stocks and latest entry exactly (existencias_a_dos_fechas_sobre_saldos), false, with
    // none of the articles' lines read (the caller then posts without the run). On a server it is
    // leer_para_lineas (true).
    static bool leer_para_lineas_sobre_saldos(const std::vector<std::pair<QString, double>>& lineas, const QDate& fecha);
    // Inside a RenglonesJuntos of the batch, reads at once the stored average (articulos.pro_costo)
    // of these articles, which the exit lines that wait then take instead of reading it each;
    // good while the guard lives (a line that changes an article's average sends that article's
    // later lines back to the read).
    // With `bloqueados_al_empezar` (on MariaDB the caller locked these articles with
    // bloquear_antes_de_leer, and nothing but the line writer changed their averages since), an
    // article whose average that locking read gave takes it without reading it again.
    static void leer_costos(const QStringList& codigos, bool bloqueados_al_empezar = false);
    // Inside a RenglonesJuntos of the batch on MariaDB, for an article whose lines the caller
    // changed outside the line writer (a saved line deleted) before its figures were read
    // (leer_articulos): its stored stock waits to be written with the waiting lines' articles,
    // from the stock today those figures tell, instead of being summed again. False when they do
    // not tell it (not read, another spelling, a line of it waiting, the article not locked by the
    // transaction), and on SQLite: the caller then sums it (actualizar_existencia_articulo).
    static bool existencia_de_lo_leido(const QString& codigo);
    // On MariaDB, as the first statement of a unit of work that began its own transaction (no
    // plain read has taken its snapshot yet) and inside the batch: locks these articles' rows as
    // the line writer locks them, so that another workstation's save of them is waited for; the
    // snapshot the next plain read takes then holds their latest figures, so they are not read
    // again to compare, as a lock taken after that read must be. Nothing on SQLite.
    static void bloquear_antes_de_leer(const QStringList& codigos);
    // What costo_anterior gives when what the running batch keeps tells it, nothing asked of the
    // database; none when it does not (costo_anterior then asks).
    static std::optional<double> costo_conocido(const QString& codigo, const QDate& fecha, double precio = 0, int mi_id = 0);
    // The stock engine's average cost of the article before the day (calcular_costo_promedio_anterior
    // with `existencia_previa`, leaving movement `mi_id` out), from what the running batch keeps
    // when it knows it (as the line writer takes it); else asked, after writing the lines waiting
    // when one of them is of the article. `precio` is the cost when nothing gives one.
    static double costo_anterior(const QString& codigo, const QDate& fecha, double precio = 0, double existencia_previa = 0,
                                 int mi_id = 0);

private:
    bool propio_ = false;
};

// While one lives inside a LoteMovimientos, the new lines the line writer is given wait and are
// written together by escribir(): many lines to a statement, and one statement for the stock and
// average their articles end with (what reads only movements meanwhile has the lines written, and
// the articles' stock and average go on waiting for escribir() or for what reads articles). The
// rows, their order and the figures are those of writing them one at a time. What must see the
// lines first writes them before it runs: the line writer itself before it reads movements,
// olvidar() before anything else changes them. So
// between writing lines and escribir() the caller only reads and writes what is not movements
// and their articles' stock and average (documents, headers, locations, settings). A line waits
// until escribir() unless something reads movements, stock or average of its own article first
// (as the database compares codes) or a line that cannot wait comes. The line writer returns 0
// for a line that waits. The caller calls escribir() before its unit of work ends; what still
// waits when it dies is dropped (its unit of work is failing). Outside a batch, or inside another
// one, it changes nothing.
class RenglonesJuntos {
public:
    // `con_ids`: escribir() gives back the ids the waiting lines took (on MariaDB they cost a read
    // per statement, which names the statement's movements). `reescritas`: on
    // MariaDB the saved lines rewritten wait too, and are written many to a statement first; what
    // reads movements through the line writer writes them before it reads.
    explicit RenglonesJuntos(bool con_ids = false, bool reescritas = false);
    ~RenglonesJuntos();
    RenglonesJuntos(const RenglonesJuntos&) = delete;
    RenglonesJuntos& operator=(const RenglonesJuntos&) = delete;
    // Writes what waits. With `con_ids`, the ids of every line that waited since the guard was
    // made, in the order given; otherwise (and outside a batch or inside another guard) empty.
    std::vector<int> escribir();

private:
    bool propio_ = false;
};

}  // namespace morvel
