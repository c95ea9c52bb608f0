#include "production/produccion_diaria.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "core/traspaso_produccion.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/existencias_de_renglones.h"
#include "inventory/existencias_sobre_saldos.h"
#include "inventory/lote_documentos.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"
#include "production/rutinas_produccion.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace morvel {

namespace {

const QString& kContabilizado = kProduccionContabilizada;

// The locations a run writes to (ubicacion_de_uso), read once for its warehouses: the product's
// (for sale, else for purchases or production) and the consumption's (for purchases or production).
class UbicacionesCorrida {
public:
    static inline const std::vector<UsoUbicacion> kUsos{UsoUbicacion::Venta, UsoUbicacion::CompraOProduccion};
    // The product's warehouse first, then the materials', in the order first met.
    static QList<int> almacenes(const ProduccionDiaria& p) {
        QList<int> almacenes{p.almacen};
        for (const MaterialProduccion& m : p.materiales)
            if (!m.codigo.trimmed().isEmpty() && !almacenes.contains(m.almacen)) almacenes << m.almacen;
        return almacenes;
    }
    // `leidas`: the locations of almacenes(p) when read already (ubicaciones_de_uso of kUsos).
    UbicacionesCorrida(const ProduccionDiaria& p, std::optional<QHash<int, std::vector<int>>> leidas) {
        usos_ = leidas ? std::move(*leidas) : ubicaciones_de_uso(almacenes(p), kUsos);
    }
    int producto(int almacen) const {
        const int venta = uso(almacen, 0);
        return venta > 0 ? venta : uso(almacen, 1);
    }
    int consumo(int almacen) const { return uso(almacen, 1); }

private:
    int uso(int almacen, size_t i) const {
        const auto u = usos_.constFind(almacen);
        return u == usos_.cend() ? 0 : (*u)[i];
    }
    QHash<int, std::vector<int>> usos_;
};

QString comentario(const ProduccionDiaria& p, bool salida) {
    if (!p.observacion.trimmed().isEmpty()) return p.observacion;
    if (p.op_id > 0 || !salida) return QStringLiteral("Producción asociada a la orden número ") + QString::number(p.op_id);
    return QStringLiteral("Producción diaria de ") + p.descripcion;
}

// `direccion`: the worker's address and phones for every header of the run, when read already.
EncabezadoMovimiento encabezado(const ProduccionDiaria& p, const std::optional<std::pair<QString, QString>>& direccion) {
    EncabezadoMovimiento e;
    e.direccion = direccion;
    e.mi_fecha = p.fecha;
    e.mi_id_trab = p.trabajador;
    e.mi_comentario = comentario(p, false);
    e.mi_confirmado = -1;
    e.mi_prod = -1;
    e.mi_nro_op = p.op_id;
    e.mi_mov = 3;
    e.mi_dpto = p.dpto;
    e.mi_tarea = p.tarea;
    if (p.batch > 0) e.mi_batch = p.batch;
    return e;
}

// `ubicacion`: the warehouse's location for purchases or production (ubicacion_de_uso).
RenglonMovimiento linea_material(const ProduccionDiaria& p, const MaterialProduccion& m, double costo, int ubicacion) {
    RenglonMovimiento r;
    r.mid_id = m.mid_id;
    r.mid_cod_art = m.codigo;
    r.mid_desc_art = m.descripcion;
    r.cantidad = m.cantidad;
    r.precio = costo;
    r.id_ubicacion = ubicacion;
    r.exigir_ubicacion = true;  // a consumption that never leaves stock is refused
    if (!m.lote.trimmed().isEmpty() && m.lote.trimmed() != QLatin1String("Null")) r.mid_nro_lote = m.lote.trimmed();
    if (m.vencimiento.toDate().isValid()) r.mid_fecha_vcto = m.vencimiento.toDate();
    r.fecha = p.fecha;
    r.mid_cant_pre = m.base;
    r.mid_merma = m.merma ? 1 : 0;
    r.mid_tipo_mov = -1;
    return r;
}

double costo_material(const ProduccionDiaria& p, const MaterialProduccion& m) {
    return costo_promedio_anterior(m.codigo, p.fecha, 0, 0, 0, false, 0);
}

// Whether the average cost routine installed is the stock engine's own, whose figures a batch of
// the line writer keeps.
bool costo_del_motor() {
    using Motor = double (*)(const QString&, const QDate&, double, double, int, bool, int);
    const Motor* m = costo_promedio_instalado().target<Motor>();
    return m && *m == &calcular_costo_promedio_anterior;
}

// The materials' codes, those of the rows without a saved line only with `nuevas`.
QStringList codigos_materiales(const ProduccionDiaria& p, bool nuevas) {
    QStringList c;
    for (const MaterialProduccion& m : p.materiales)
        if (!m.codigo.trimmed().isEmpty() && (!nuevas || m.mid_id == 0)) c << m.codigo;
    return c;
}

// On SQLite, the stored average (pro_costo) of each of these articles as a read by its code finds
// it, read at once: only of a code spelt as its row's and of a row that no other row's code matches
// but for letter case (which the database's comparison of codes may ignore); the others are left
// out (their lines read it).
QHash<QString, double> promedios_guardados(const QStringList& codigos) {
    QHash<QString, double> promedios;
    QHash<QString, int> filas;  // by the code as the database compares it
    QStringList unicos = codigos;
    unicos.removeDuplicates();
    QVariantList v;
    for (const QString& codigo : unicos) v << codigo;
    leer_por_partes(conexion(), QStringLiteral("SELECT codigo, pro_costo FROM articulos WHERE codigo IN (%1)"), {}, v, [&](const Recordset& rs) {
        const QString codigo = a_texto(rs.campo(0));
        ++filas[clave_codigo_existencia(codigo)];
        promedios.insert(codigo, a_doble(rs.campo(1)));
    });
    for (auto i = promedios.begin(); i != promedios.end();)
        i = filas.value(clave_codigo_existencia(i.key())) == 1 ? std::next(i) : promedios.erase(i);
    return promedios;
}

// The consumption exits; returns the cost of all the materials. `propio`: the save runs the stock
// engine's batch of its own (guardar_produccion_diaria), whose lines wait in its RenglonesJuntos:
// the ids of the rows whose lines wait are added to `esperan`, in the order written. `direccion`:
// as encabezado. The entry keeps the last new exit as its pair: with `enlazar` the header writer
// points it back there; without it the caller does, from `par` (that exit's number and
// warehouse, left as it is when no exit is new). A saved line is rewritten in its own exit, whose
// header stays as it was first written (its day, worker and comment). `bloqueados`: the
// materials' rows were locked as the save began (LoteMovimientos::bloquear_antes_de_leer) and
// nothing but the line writer changed their averages since.
double guardar_consumo_materiales(ProduccionDiaria& p, int entrada, int almacen_entrada, const UbicacionesCorrida& ubicaciones,
                                  bool propio, std::vector<int*>& esperan,
                                  const std::optional<std::pair<QString, QString>>& direccion, bool enlazar,
                                  std::optional<std::pair<int, int>>& par, bool bloqueados) {
    Traspaso& t = traspaso();
    double total = 0;
    QList<int> almacenes;
    const auto codigos = [&](bool nuevas) { return codigos_materiales(p, nuevas); };
    // (read with the product's already, unless something since made the batch forget them)
    if (propio) LoteMovimientos::leer_articulos(codigos(false), p.fecha);
    const bool motor = propio && costo_del_motor();
    const auto costo = [&](const MaterialProduccion& m) { return motor ? LoteMovimientos::costo_anterior(m.codigo, p.fecha) : costo_material(p, m); };
    // The lines' costs that the batch's figures tell, taken before any line is written: the lines
    // are the run's exits, whose writing or rewriting moves no priced entry and adds no priced
    // line to stock, which is all the cost lookup reads, so each is the cost it would be after the
    // lines before it; a rewritten line lets its article's figures go, and a line written with a
    // price what the batch knows of the article's day, which the lines after it would read again.
    // The others are asked in their place.
    std::vector<std::optional<double>> conocidos;
    if (motor)
        for (const MaterialProduccion& m : p.materiales)
            conocidos.push_back(m.codigo.trimmed().isEmpty() ? std::nullopt : LoteMovimientos::costo_conocido(m.codigo, p.fecha));
    const auto costo_de = [&](size_t i) { return i < conocidos.size() && conocidos[i] ? *conocidos[i] : costo(p.materiales[i]); };
    for (size_t i = 0; i < p.materiales.size(); ++i) {
        MaterialProduccion& m = p.materiales[i];
        if (m.codigo.trimmed().isEmpty()) continue;
        if (m.mid_id == 0) {
            if (!almacenes.contains(m.almacen)) almacenes << m.almacen;
            continue;
        }
        const double u = costo_de(i);
        total += u * m.cantidad;
        t.movimiento_inventario_id = m.mi_id;
        t.almacen_actual = m.almacen;
        t.movimiento_signo = -1;
        RenglonMovimiento r = linea_material(p, m, u, ubicaciones.consumo(m.almacen));
        r.cabecera_igual = true;  // (its exit's header is not rewritten)
        guardar_renglon_movimiento(r);
    }
    if (almacenes.isEmpty()) return total;
    if (propio) {
        // (a saved line rewritten left its article to be read again: with whole quantities its
        // stock at the run's date and today over the monthly balances)
        const QStringList nuevas = codigos(true);
        CantidadesEnteras cantidades;
        for (const MaterialProduccion& m : p.materiales)
            if (!m.codigo.trimmed().isEmpty() && m.mid_id == 0) cantidades.sumar(m.cantidad);
        LoteMovimientos::leer_articulos(nuevas, p.fecha, cantidades.exactas());
        LoteMovimientos::leer_costos(nuevas, bloqueados);
    }
    // (outside any batch on SQLite, the stored averages the new lines take, which nothing of the
    // run changes from here on: exits leave them as they are)
    // On SQLite outside any batch, too, the costs of the new lines that the latest priced entries
    // tell, read at once (exits move no priced entry: each is the cost its line would read), and
    // the stock of each exit's articles written once its lines are.
    const bool solo = !propio && LoteMovimientos::en_curso() == 0 && conexion().es_sqlite();
    const QHash<QString, double> promedios = solo ? promedios_guardados(codigos(true)) : QHash<QString, double>{};
    const QHash<QString, double> costos = solo && costo_del_motor() ? costos_de_ultimas_entradas(codigos(true), p.fecha) : QHash<QString, double>{};
    for (int almacen : almacenes) {
        t.movimiento_inventario_id = 0;
        t.movimiento_signo = -1;
        t.almacen_actual = almacen;
        EncabezadoMovimiento e = encabezado(p, direccion);
        e.mi_comentario = comentario(p, true);
        e.mi_id_rel = entrada;
        e.mi_cod_alm_rel = almacen_entrada;
        e.mi_mov = 5;
        e.mi_receta = -1;
        // (the entry keeps the last exit as its pair: the others leave it as it is, and on MariaDB
        // wait to be written with the lines; so does the last one when the caller links the pair)
        e.enlazar_par = enlazar && almacen == almacenes.back();
        e.esperar = propio && !e.enlazar_par;
        guardar_encabezado_movimiento(e);
        const int salida = t.movimiento_inventario_id;
        par.emplace(salida, almacen);
        for (size_t i = 0; i < p.materiales.size(); ++i) {
            MaterialProduccion& m = p.materiales[i];
            if (m.codigo.trimmed().isEmpty() || m.mid_id != 0 || m.almacen != almacen) continue;
            const auto leido = costos.constFind(m.codigo);
            const double u = leido != costos.cend() ? *leido : costo_de(i);
            total += u * m.cantidad;
            RenglonMovimiento r = linea_material(p, m, u, ubicaciones.consumo(m.almacen));
            if (const auto i = promedios.constFind(m.codigo); i != promedios.cend()) r.promedio_articulo = *i;
            r.existencia_aparte = solo;
            m.mid_id = guardar_renglon_movimiento(r);
            m.mi_id = salida;
            if (propio && m.mid_id == 0) esperan.push_back(&m.mid_id);
        }
        if (solo) actualizar_existencias_movimiento(salida, almacen, -1);
    }
    return total;
}

}  // namespace

bool produccion_contabilizada(int mi_id, int almacen) {
    QString numero = QString::number(almacen);
    return mi_id > 0 && tiene_asiento_contable_documento(QString::number(mi_id), numero, 6, {}, false, QDate());
}

bool produccion_derivada_contabilizada(const QString& uuid) {
    if (uuid.trimmed().isEmpty()) return false;
    std::vector<std::pair<int, int>> movimientos;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT mi_id, mi_cod_alm FROM enc_mov_inv WHERE mi_uuid = ?"), {uuid.trimmed()});
        for (; !rs.eof(); rs.siguiente()) movimientos.emplace_back(rs.entero(QStringLiteral("mi_id")), rs.entero(QStringLiteral("mi_cod_alm")));
    }
    for (const auto& [id, almacen] : movimientos)
        if (produccion_contabilizada(id, almacen)) return true;
    return false;
}

namespace {

// What the first read of a save gives besides the order and the address: each is none when it was
// not read (the save then reads it alone).
struct LecturaCorrida {
    std::optional<bool> abierto;        // the start date's month is open
    std::optional<bool> contabilizada;  // a saved entry is posted to accounting (produccion_contabilizada)
    std::optional<int> linea;           // a saved entry's product line (buscar_renglon_movimiento; 0: none)
    std::optional<QHash<int, std::vector<int>>> ubicaciones;  // the run's locations (UbicacionesCorrida)
    // A saved entry's operators are the run's, row for row (oper_prod holds exactly those
    // workers with the same activity and hours).
    std::optional<bool> mismos_operadores;
    // A saved entry stands on the run's date, confirmed, as its rewritten header leaves it.
    std::optional<bool> entrada_en_su_dia;
};

// The run's order as the save reads it, once: its status and its article's presentation code.
class OrdenDeCorrida {
public:
    explicit OrdenDeCorrida(int op_id) : op_id_(op_id) {}
    // Reads in one statement, with the order when the run has one, what `l` holds: whether the
    // month of `fecha` is open (as esta_abierto_mes_administrativo tells); for a saved entry
    // (mi_id > 0 in `almacen`) whether it is posted to accounting and its product line, each as
    // its own read finds it, whether its stored operators are `operadores` and whether it stands
    // on `fecha`, confirmed; and the locations of the warehouses `almacenes` (UbicacionesCorrida).
    // Returns the address and phones that the header writer gives the run's movement headers from
    // their worker: "N/A" when the company's option dir_emp is set, else the worker's address and
    // its two phones (empty when there is no such worker). None when the company has no row or a
    // Null option, or when the read fails: the header writer then reads them itself (with its
    // warning), and the order and the rest of `l` are read alone when first asked.
    std::optional<std::pair<QString, QString>> leer_con_direccion(int trabajador, const QDate& fecha, int mi_id, int almacen,
                                                                 const QList<int>& almacenes, const std::vector<OperadorProduccion>& operadores,
                                                                 LecturaCorrida& l) {
        const bool guardada = mi_id > 0;
        // (one part of the locations' read, as ubicaciones_de_uso reads them)
        const bool ubicaciones = !almacenes.isEmpty() && almacenes.size() <= 500;
        QString sql = QStringLiteral("SELECT e.dir_emp, t.id_trabajador, t.direccion, t.telefono_1, t.telefono_2, o.op_id, o.op_status, "
                                     "a.cod_pre, a.codigo, (SELECT COUNT(*) FROM cierre_adm WHERE MONTH(ca_fecha) = ? AND YEAR(ca_fecha) = ? "
                                     "AND ca_activo = 0)");
        QVariantList v{fecha.month(), fecha.year()};
        if (guardada) {
            sql += QStringLiteral(", (SELECT m.nro_asi FROM enc_mov_inv m WHERE m.mi_id = ? AND m.mi_cod_alm = ? LIMIT 1), "
                                  "(SELECT d.mid_id FROM det_mov_inv d INNER JOIN enc_mov_inv x ON d.mid_id_mov = x.mi_id "
                                  "AND d.mid_cod_alm = x.mi_cod_alm AND d.mid_tipo_mov = x.mi_tipo_mov WHERE x.mi_id = ? AND x.mi_cod_alm = ? "
                                  "LIMIT 1), op.n, op.m, (SELECT COUNT(*) FROM enc_mov_inv m WHERE m.mi_id = ? "
                                  "AND m.mi_cod_alm = ? AND m.mi_tipo_mov = 1 AND m.mi_fecha = ? AND m.mi_confirmado = ?)");
            v << mi_id << almacen << mi_id << almacen << mi_id << almacen << fecha << sesion().dialecto_verdadero;
        } else {
            sql += QStringLiteral(", NULL, NULL, NULL, NULL, NULL");
        }
        if (ubicaciones) sql += QStringLiteral(", u.*");
        sql += QStringLiteral(" FROM (SELECT 1 AS uno) k LEFT JOIN empresa e ON 1 = 1 LEFT JOIN trabajador t ON t.id_trabajador = ? "
                              "LEFT JOIN orden_prod o ON o.op_id = ? LEFT JOIN articulos a ON a.codigo = o.op_art");
        v << trabajador << op_id_;
        if (guardada) {
            // (the stored operators, and those of them that are one of the run's, in one pass over
            // them: a worker is one row of them at most)
            QString mismos;
            for (const OperadorProduccion& o : operadores) {
                mismos += mismos.isEmpty() ? QStringLiteral("(opp_trab = ? AND opp_act = ? AND opp_hora = ?)")
                                           : QStringLiteral(" OR (opp_trab = ? AND opp_act = ? AND opp_hora = ?)");
                v << o.trabajador << o.actividad << o.horas;
            }
            sql += QStringLiteral(" LEFT JOIN (SELECT COUNT(*) AS n, SUM(CASE WHEN %1 THEN 1 ELSE 0 END) AS m FROM oper_prod "
                                  "WHERE opp_mov = ? AND opp_alm = ?) op ON 1 = 1")
                       .arg(mismos.isEmpty() ? QStringLiteral("1 = 0") : mismos);
            v << mi_id << almacen;
        }
        if (ubicaciones) {
            sql += QStringLiteral(" LEFT JOIN (%1) u ON 1 = 1")
                       .arg(consulta_ubicaciones_de_uso(UbicacionesCorrida::kUsos).arg(QStringList(almacenes.size(), QStringLiteral("?")).join(u',')));
            for (int a : almacenes) v << a;
        }
        Recordset rs;
        try {
            rs.abrir(sql, v);
        } catch (const ErrorBD&) {
            return std::nullopt;
        }
        if (rs.eof()) return std::nullopt;
        // (the first row's fields; the locations from every row, one per warehouse with any)
        constexpr int kCampos = 15;
        QVariantList f;
        for (int i = 0; i < kCampos; ++i) f << rs.campo(i);
        if (ubicaciones) {
            QHash<int, std::vector<int>> u;
            for (; !rs.eof(); rs.siguiente())
                if (!rs.campo(kCampos).isNull()) leer_ubicaciones_de_uso(rs, kCampos, UbicacionesCorrida::kUsos.size(), u);
            l.ubicaciones = std::move(u);
        }
        l.abierto = a_entero(f[9]) == 0;
        if (guardada) {
            l.contabilizada = es_marca_asiento(f[10]);
            l.linea = a_entero(f[11]);
            l.mismos_operadores = a_entero(f[12]) == qsizetype(operadores.size()) && a_entero(f[13]) == qsizetype(operadores.size());
            l.entrada_en_su_dia = a_entero(f[14]) == 1;
        }
        if (op_id_ > 0 && !leida_) {
            if (!f[5].isNull()) {
                estado_ = f[6].toString();
                if (!f[8].isNull()) presentacion_ = f[7];
            }
            leida_ = true;
        }
        const QVariant opcion = f[0];
        if (opcion.isNull()) return std::nullopt;
        if (a_bandera(opcion)) return std::pair{QStringLiteral("N/A"), QStringLiteral("N/A / N/A")};
        if (f[1].isNull()) return std::pair{QString(), QString()};
        return std::pair{a_texto(f[2]), a_texto(f[3]) + QStringLiteral(" / ") + a_texto(f[4])};
    }
    // op_status; empty when the order does not exist.
    QString estado() {
        leer();
        return estado_;
    }
    // cod_pre of the order's article; none when the order or its article does not exist.
    QVariant presentacion() {
        leer();
        return presentacion_;
    }

private:
    void leer() {
        if (leida_) return;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT o.op_status, a.cod_pre, a.codigo FROM orden_prod o LEFT JOIN articulos a ON a.codigo = o.op_art "
                                "WHERE o.op_id = ?"),
                 {op_id_});
        if (!rs.eof()) {
            estado_ = rs.campo(0).toString();
            if (!rs.nulo(QStringLiteral("codigo"))) presentacion_ = rs.campo(1);
        }
        leida_ = true;
    }
    int op_id_;
    bool leida_ = false;
    QString estado_;
    QVariant presentacion_;
};

// The fixed flag of each article from the first of its formula lines that `rs` reads, in their
// order, with the article and the flag from field `desde` on; with `linea` >= 0, rows whose field
// `linea` (the line's key) is Null, as a LEFT JOIN that finds no line gives, are left out.
QHash<QString, bool> fijos_leidos(Recordset& rs, int desde, int linea = -1) {
    QHash<QString, bool> fijos;
    for (; !rs.eof(); rs.siguiente()) {
        if (linea >= 0 && rs.campo(linea).isNull()) continue;
        const QString codigo = a_texto(rs.campo(desde));
        if (!fijos.contains(codigo)) fijos.insert(codigo, a_entero(rs.campo(desde + 1)) != 0);
    }
    return fijos;
}

void marcar_fijos(std::vector<MaterialProduccion>& materiales, const QHash<QString, bool>& fijos) {
    for (MaterialProduccion& m : materiales) m.fijo = fijos.value(m.codigo, false);
}

// `estado_orden`: the status of the run's order (asked only for a new run of an order).
// `abierto`: whether the start date's month is open, when read already.
// `contabilizada`: whether the saved entry is posted to accounting, when read already.
QString validar(const ProduccionDiaria& p, const std::function<QString()>& estado_orden, std::optional<bool> abierto = {},
                std::optional<bool> contabilizada = {}) {
    if (!(abierto ? *abierto : esta_abierto_mes_administrativo(p.fecha)))
        return QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");
    if (p.derivados ? produccion_derivada_contabilizada(p.uuid)
                    : (contabilizada ? *contabilizada : produccion_contabilizada(p.mi_id, p.almacen)))
        return kContabilizado;
    if (p.almacen <= 0)
        return p.derivados ? QStringLiteral("Debe seleccionar un Almacén Descarga") : QStringLiteral("Debe seleccionar un Almacén Destino:");
    // the worker and the quantity boxes need a number, 0 included
    if (!p.trabajador_numerico) return QStringLiteral("Debe especificar un responsable");
    if (!p.producido_numerico) return QStringLiteral("Debe especificar una cantidad a producir");
    if (p.dpto <= 0) return QStringLiteral("Debe especificar un departamento");
    if (p.mi_id == 0 && p.uuid.trimmed().isEmpty() && p.op_id > 0) {
        const QString estado = estado_orden();
        if (estado == QLatin1String("PROCESADO"))
            return QStringLiteral("La orden de producción número %1 tiene status %2 no puede ser modificada\n").arg(p.op_id).arg(estado);
    }
    if (p.tarea <= 0) return QStringLiteral("Debe especificar una tarea");
    if (p.derivados) return {};
    if (p.materiales.empty()) return QStringLiteral("Hay productos con cantidad cero");
    for (const MaterialProduccion& m : p.materiales)
        if (m.cantidad <= 0) return QStringLiteral("Hay productos con cantidad cero");
    return {};
}

}  // namespace

QString validar_produccion_diaria(const ProduccionDiaria& p) {
    return validar(p, [&] { return leer_campo_orden_produccion(p.op_id, QStringLiteral("op_status")).toString(); });
}

QString validar_inventario_produccion(const ProduccionDiaria& p) {
    QString faltan;
    for (const MaterialProduccion& m : p.materiales)
        if (cantidad_excede_existencia(m.cantidad, existencia_articulo_a_fecha(m.codigo, p.fecha, m.almacen))) faltan += m.descripcion + QLatin1Char('\n');
    return faltan;
}

ResultadoProduccion guardar_produccion_diaria(ProduccionDiaria& p) {
    Conexion& c = conexion();
    ProduccionDiaria trabajo = p;
    // (the unit begins its own transaction: nothing has read in it when it starts)
    const bool transaccion_propia = !c.en_transaccion();
    ResultadoProduccion res = unidad_de_trabajo(c, [&] {
        trabajo = p;  // a unit run again starts from the caller's values
        ProduccionDiaria& q = trabajo;
        OrdenDeCorrida orden(q.op_id);
        // On MariaDB the run's movements are one run of the stock engine from the entry on (its
        // headers take their numbers and the party's address from the first one's reads), up to
        // the consumption's lines. Its articles are locked before the first read of a transaction
        // of its own, whose snapshot then holds their latest figures.
        std::optional<LoteMovimientos> lote;
        const bool en_otro = LoteMovimientos::en_curso() != 0;
        bool propio = !c.es_sqlite() && !en_otro;
        const bool bloqueados = propio && transaccion_propia;
        if (propio) {
            lote.emplace(true);
            if (bloqueados) LoteMovimientos::bloquear_antes_de_leer(QStringList{q.codigo} + codigos_materiales(q, false));
        }
        LecturaCorrida leido;
        const std::optional<std::pair<QString, QString>> direccion =
            orden.leer_con_direccion(q.trabajador, q.fecha, q.derivados ? 0 : q.mi_id, q.almacen, UbicacionesCorrida::almacenes(q),
                                    q.operadores, leido);
        const QString motivo = validar(q, [&] { return orden.estado(); }, leido.abierto, leido.contabilizada);
        if (!motivo.isEmpty()) throw ErrorBD(motivo);
        Traspaso& t = traspaso();

        // The product entry and its times. A new entry takes a number no other header has, in any
        // warehouse or direction: its times are written with its pair, once its exits are, in one
        // statement (the header writer would point it at its last exit in one of its own). A saved
        // one has its pair written by the header writer. On a server the times go with the product
        // line's price and average, in one statement at the end (none of the reads in between looks
        // at them); on SQLite a saved entry has them written at once.
        const bool nueva = q.mi_id == 0;
        // On MariaDB the run's lines are one run of the stock engine: the product's and the
        // materials' figures are read at once, and the new lines (the product's among them) are
        // written together with the ids they take, the saved ones rewritten together and the
        // stock of their articles summed together, instead of several round trips for each line.
        // (SQLite, whose statements cost no round trip, gains nothing by it; inside another run
        // they are written as that run writes them.) A new entry's header waits too, and is
        // written with its exits' (nothing reads the run's headers but the stock engine until
        // then; saved lines removed from a new run are looked up, so not with them).
        std::optional<RenglonesJuntos> juntos;
        std::vector<int*> esperan;  // the lines that wait for their ids, in the order written
        // (each article's first line is the product's or a material's quantity: the stock at the
        // run's date and today read over the monthly balances when they are whole)
        std::vector<std::pair<QString, double>> lineas{{q.codigo, q.cantidad_real}};
        for (const MaterialProduccion& m : q.materiales)
            if (!m.codigo.trimmed().isEmpty()) lineas.emplace_back(m.codigo, m.cantidad);
        // On SQLite a new run is one run of the stock engine too when its articles' figures come
        // exactly over the monthly balances (whole lines, whole balances), so that it does not
        // read their whole history; otherwise each line reads its article's lines as before,
        // which gives the database's own sums to the last bit.
        if (c.es_sqlite() && !en_otro && nueva && q.eliminados.empty()) {
            lote.emplace(true);
            propio = LoteMovimientos::leer_para_lineas_sobre_saldos(lineas, q.fecha);
            if (!propio) lote.reset();
        }
        if (propio && nueva && q.eliminados.empty()) {
            juntos.emplace(true, true);
            // (read before the entry's header, which would otherwise be written for the reads:
            // they see what they would see after it, the transaction's reads being of one
            // snapshot and the header alone moving no stock; whether the product and the
            // materials without a priced entry have a priced line on the day too, in one read)
            if (!c.es_sqlite()) LoteMovimientos::leer_para_lineas(lineas, q.fecha);
        }
        t.movimiento_inventario_id = q.mi_id;
        t.almacen_actual = q.almacen;
        t.movimiento_signo = 1;
        {
            EncabezadoMovimiento e = encabezado(q, direccion);
            e.esperar = juntos.has_value();
            guardar_encabezado_movimiento(e);
        }
        const int entrada = t.movimiento_inventario_id;
        const int almacen = q.almacen;
        // A saved run's consumption exits keep their headers as first written: each saved line
        // is rewritten in its own exit below. (What the batch read before the entry's header was
        // rewritten goes.)
        if (!nueva) LoteMovimientos::olvidar();
        // The real end date of a new run's order, written once the entry's number holds the
        // movements' series (a numbered save locks its series first): on a server with the
        // product line's price at the end, on SQLite (one writer at a time) at once.
        const bool fin_orden = nueva && q.op_id > 0;
        if (fin_orden && c.es_sqlite())
            c.ejecutar(QStringLiteral("UPDATE orden_prod SET op_rfin = ? WHERE op_id = ?"), {q.fecha, q.op_id});
        // (the assignments, each column after `e`, and their values; the pair only of a new entry)
        const auto horas = [&](const std::optional<std::pair<int, int>>& par, const QString& e, QVariantList& v) {
            QString sql = QStringLiteral("%1mi_hini = ?, %1mi_horad = ?, %1mi_hfin = ?, %1mi_maq = ?, %1mi_ffin = ?").arg(e);
            v << hora_movimiento_sql(q.hora_inicio) << q.horas_descanso << hora_movimiento_sql(q.hora_fin)
              << (q.maquina > 0 ? QVariant(q.maquina) : QVariant()) << (q.fecha_fin.isValid() ? QVariant(q.fecha_fin) : QVariant());
            if ((nueva || !c.es_sqlite()) && par) {
                sql += QStringLiteral(", %1mi_id_rel = ?, %1mi_cod_alm_rel = ?").arg(e);
                v << par->first << par->second;
            }
            return sql;
        };
        const auto escribir_horas = [&](const std::optional<std::pair<int, int>>& par) {
            QVariantList v;
            const QString sql = QStringLiteral("UPDATE enc_mov_inv SET ") + horas(par, QString(), v);
            c.ejecutar(sql + QStringLiteral(" WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"), v << entrada << almacen);
        };
        if (!nueva && c.es_sqlite()) escribir_horas(std::nullopt);

        // The saved consumption lines removed from the run, then the stock of their articles (on
        // MariaDB, before the run's articles are read together: read with them, and written from
        // what that read tells).
        QStringList quitados;
        const bool quitados_con_el_lote = propio && !c.es_sqlite() && !nueva;
        const auto quitar_eliminados = [&] {
            for (int mid : q.eliminados) {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT d.mid_cod_art FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                        "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                                        "WHERE d.mid_id = ? AND e.mi_tipo_mov = -1 AND e.mi_id_rel = ? AND e.mi_cod_alm_rel = ?"),
                         {mid, entrada, almacen});
                if (rs.eof()) continue;  // not a line of this run
                const QString articulo = rs.texto(QStringLiteral("mid_cod_art"));
                rs.cerrar();
                c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id = ?"), {mid});
                // (only that article's movements changed: what the batch keeps of the others stays)
                LoteMovimientos::olvidar(articulo);
                if (quitados_con_el_lote && !juntos)
                    quitados << articulo;
                else
                    actualizar_existencia_articulo(articulo);
            }
            q.eliminados.clear();
        };

        // The product line (none yet on a new entry: no line may stand under a number that no
        // header had, as the lines' foreign key to their header holds).
        RenglonMovimiento r;
        r.mid_id = nueva ? 0 : leido.linea ? *leido.linea : buscar_renglon_movimiento(entrada, almacen);
        // (before a saved product line, whose rewrite reads nothing and, in the batch, waits: the
        // removal, which writes what waits, then leaves it to be written with the materials'; a
        // new one reads its product's stock, which a removed line of the product would move)
        if (r.mid_id != 0) quitar_eliminados();
        r.mid_cod_art = q.codigo;
        r.mid_desc_art = q.descripcion;
        r.cantidad = q.cantidad_real;
        const UbicacionesCorrida ubicaciones(q, std::move(leido.ubicaciones));
        r.id_ubicacion = ubicaciones.producto(almacen);
        r.exigir_ubicacion = true;
        r.mid_nro_lote = q.lote;
        r.fecha = q.fecha;
        if (q.op_id > 0) r.mid_cod_pre = orden.presentacion();
        r.mid_producido = q.producido;
        r.mid_tipo_mov = 1;
        // (a saved entry's header left on its day and confirmed: its line's stock moves only when
        // the line does)
        r.cabecera_igual = r.mid_id != 0 && leido.entrada_en_su_dia.value_or(false);
        // On SQLite a saved run is one run of the stock engine too when its articles' figures come
        // exactly over the monthly balances, read once its headers are rewritten (which lets the
        // batch's figures go); otherwise each line reads its article's lines as before.
        // (a saved product line is rewritten, which asks nothing of the batch: its product's
        // figures are then read by the cost lookup below, not here)
        std::vector<std::pair<QString, double>> del_lote;
        if (r.mid_id == 0) del_lote.emplace_back(q.codigo, q.cantidad_real);
        for (const MaterialProduccion& m : q.materiales)
            if (!m.codigo.trimmed().isEmpty()) del_lote.emplace_back(m.codigo, m.cantidad);
        if (c.es_sqlite() && !en_otro && !nueva) {
            lote.emplace(true);
            propio = LoteMovimientos::leer_para_lineas_sobre_saldos(del_lote, q.fecha);
            if (!propio) lote.reset();
        }
        // (a saved entry may have moved to another day: its product's stock is summed again, as
        // every rewritten line's is unless its header is known to stay as it was)
        if (propio && !juntos) {
            juntos.emplace(true, true);
            // (with whole quantities the stock at the run's date and today over the monthly
            // balances; whether a product or a material without a priced entry has a priced line
            // on the day; the articles of the lines removed after the run's, which they move)
            std::vector<std::pair<QString, double>> leer = del_lote;
            quitados.removeDuplicates();
            for (const QString& a : std::as_const(quitados)) leer.emplace_back(a, 0.0);
            LoteMovimientos::leer_para_lineas(leer, q.fecha);
        }
        for (const QString& a : std::as_const(quitados))
            if (!LoteMovimientos::existencia_de_lo_leido(a)) actualizar_existencia_articulo(a);
        quitados.clear();
        int linea = guardar_renglon_movimiento(r);
        if (propio && linea == 0) esperan.push_back(&linea);
        traspaso_produccion().produccion_orden_id = linea;

        // The operators (a saved run's left as they are when they are the run's already; a new
        // entry's number may have been a deleted run's, whose operators go).
        const bool mismos_operadores = leido.mismos_operadores.value_or(false);
        if (!mismos_operadores)
            c.ejecutar(QStringLiteral("DELETE FROM oper_prod WHERE opp_mov = ? AND opp_alm = ?"), {entrada, almacen});
        // (all of them in one statement, in their order)
        if (!mismos_operadores && !q.operadores.empty()) {
            QString filas;
            QVariantList v;
            for (const OperadorProduccion& o : q.operadores) {
                filas += filas.isEmpty() ? QStringLiteral("(?, ?, ?, ?, ?)") : QStringLiteral(", (?, ?, ?, ?, ?)");
                v << o.trabajador << entrada << almacen << o.actividad << o.horas;
            }
            c.ejecutar(QStringLiteral("INSERT INTO oper_prod (opp_trab, opp_mov, opp_alm, opp_act, opp_hora) VALUES ") + filas, v);
        }

        quitar_eliminados();  // (those still left: none when removed before the product line)

        // The materials and the cost of the product. (On a server the entry's pair, when an exit
        // is new, goes with its times in the statement at the end; on SQLite a saved entry's is
        // written by the header writer.)
        std::optional<std::pair<int, int>> par;
        double costo = guardar_consumo_materiales(q, entrada, almacen, ubicaciones, propio, esperan, direccion, !nueva && c.es_sqlite(), par,
                                                  bloqueados);
        if (juntos) {
            const std::vector<int> ids = juntos->escribir();
            if (ids.size() != esperan.size())
                throw ErrorBD(QStringLiteral("No se leyeron los números de los renglones de consumo"));
            for (size_t i = 0; i < ids.size(); ++i) *esperan[i] = ids[i];
            juntos.reset();
        }
        const double cantidad = q.cantidad_real;
        // (the stock before the run and the line's indirect costs read together, before the cost
        // lookup, which writes nothing; for a new run the batch, alive until the lookup, answers
        // it from the product's figures read with the materials'; a saved line rewritten has left
        // them to be read again, which the lookup does in fewer statements)
        const auto [antes, indirectos] = existencia_antes_y_costos_indirectos(q.codigo, q.fecha, almacen, entrada, linea);
        double existencia = antes - cantidad;
        if (existencia < 0) existencia = 0;
        // (a saved run's product: its latest priced entry over the monthly balances when they
        // tell it exactly)
        std::optional<double> sobre_saldos;
        if (!nueva && costo_del_motor()) sobre_saldos = promedio_ultima_entrada_sobre_saldos(q.codigo, q.fecha, entrada);
        const double previo = sobre_saldos ? *sobre_saldos
                              : propio && nueva && costo_del_motor()
                                  ? LoteMovimientos::costo_anterior(q.codigo, q.fecha, costo, cantidad, entrada)
                                  : costo_promedio_anterior(q.codigo, q.fecha, cantidad, costo, entrada, false, 0);
        lote.reset();
        if (nueva && c.es_sqlite()) escribir_horas(par);
        traspaso_produccion().produccion_orden_id = linea;
        costo += indirectos;
        // (no quantity and no stock: the average divides by 0, 0 by 0 when nothing cost either)
        if (cantidad + existencia == 0)
            throw ErrorBD(existencia * previo + costo == 0 ? texto_desbordamiento() : texto_division_por_cero());
        // (the price and average as their five-decimal columns hold them on either back end)
        const double promedio = como_columna(cantidad > 0 ? promedio_movil(previo, existencia, cantidad, costo / cantidad)
                                                          : (existencia * previo + costo) / (cantidad + existencia), 5);
        // The line writer averaged the entry at price 0: the article takes the run's average (on a
        // server in the same statement as the entry's times and the line, which both always exist).
        const double precio = como_columna(cantidad != 0 ? costo / cantidad : 0.0, 5);
        if (c.es_sqlite()) {
            c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?"), {precio, promedio, linea});
            c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ? WHERE codigo = ?"), {promedio, q.codigo});
        } else {
            QVariantList v{linea, q.codigo};
            QString sql = QStringLiteral("UPDATE enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id = ? LEFT JOIN articulos a ON a.codigo = ?");
            if (fin_orden) {
                sql += QStringLiteral(" LEFT JOIN orden_prod o ON o.op_id = ?");
                v << q.op_id;
            }
            sql += QStringLiteral(" SET ") + horas(par, QStringLiteral("e."), v) + QStringLiteral(", d.mid_precio = ?, d.mid_precio_prom = ?, a.pro_costo = ?");
            v << precio << promedio << promedio;
            if (fin_orden) {
                sql += QStringLiteral(", o.op_rfin = ?");
                v << q.fecha;
            }
            c.ejecutar(sql + QStringLiteral(" WHERE e.mi_id = ? AND e.mi_cod_alm = ? AND e.mi_tipo_mov = 1"), v << entrada << almacen);
        }
        q.mi_id = entrada;
        return ResultadoProduccion{entrada, linea, costo, promedio};
    });
    p = std::move(trabajo);
    return res;
}

bool cargar_produccion_diaria(int mi_id, int almacen, ProduccionDiaria& p) {
    Recordset rs;
    // (the header's columns the run takes, and its worker with it, as buscar_trabajador_produccion
    // reads the worker of a number)
    rs.abrir(QStringLiteral("SELECT e.mi_fecha, e.mi_hini, e.mi_hfin, e.mi_ffin, e.mi_horad, e.mi_maq, e.mi_id_trab, e.mi_nro_op, "
                            "e.mi_dpto, e.mi_tarea, e.mi_batch, e.mi_comentario, e.mi_id_ra, e.mi_der, e.mi_uuid, d.mid_cod_art, d.mid_desc_art, "
                            "d.mid_cantidad, d.mid_producido, d.mid_nro_lote, t.id_trabajador AS trabajador_id, "
                            "t.nombre AS trabajador_nombre, t.apellido AS trabajador_apellido "
                            "FROM enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                            "AND d.mid_tipo_mov = e.mi_tipo_mov LEFT JOIN trabajador t ON t.id_trabajador = e.mi_id_trab "
                            "WHERE e.mi_id = ? AND e.mi_cod_alm = ? AND e.mi_tipo_mov = 1"),
             {mi_id, almacen});
    if (rs.eof()) return false;
    p = ProduccionDiaria{};
    p.mi_id = mi_id;
    p.almacen = almacen;
    p.fecha = a_fecha(rs.campo(QStringLiteral("mi_fecha")));
    p.hora_inicio = QTime::fromString(rs.texto(QStringLiteral("mi_hini")).left(5), QStringLiteral("HH:mm"));
    p.hora_fin = QTime::fromString(rs.texto(QStringLiteral("mi_hfin")).left(5), QStringLiteral("HH:mm"));
    p.fecha_fin = a_fecha(rs.campo(QStringLiteral("mi_ffin")));
    p.horas_descanso = rs.doble(QStringLiteral("mi_horad"));
    p.maquina = rs.entero(QStringLiteral("mi_maq"));
    p.trabajador = rs.entero(QStringLiteral("mi_id_trab"));
    p.op_id = rs.entero(QStringLiteral("mi_nro_op"));
    p.dpto = rs.entero(QStringLiteral("mi_dpto"));
    p.tarea = rs.entero(QStringLiteral("mi_tarea"));
    p.batch = rs.entero(QStringLiteral("mi_batch"));
    p.observacion = rs.texto(QStringLiteral("mi_comentario"));
    p.codigo = rs.texto(QStringLiteral("mid_cod_art"));
    p.descripcion = rs.texto(QStringLiteral("mid_desc_art"));
    p.cantidad_real = rs.doble(QStringLiteral("mid_cantidad"));
    p.producido = rs.doble(QStringLiteral("mid_producido"));
    p.lote = rs.texto(QStringLiteral("mid_nro_lote"));
    p.ajuste = a_entero(rs.campo(QStringLiteral("mi_id_ra")));
    p.derivados = a_entero(rs.campo(QStringLiteral("mi_der"))) != 0;
    p.uuid = rs.texto(QStringLiteral("mi_uuid")).trimmed();
    if (p.trabajador > 0 && rs.entero(QStringLiteral("trabajador_id")) > 0)
        p.nombre_trabajador = rs.texto(QStringLiteral("trabajador_nombre")).trimmed() + QLatin1Char(' ') +
                              rs.texto(QStringLiteral("trabajador_apellido")).trimmed();
    rs.cerrar();
    rs.abrir(QStringLiteral("SELECT d.mid_id, d.mid_id_mov, d.mid_cod_alm, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, d.mid_cant_pre, "
                            "d.mid_nro_lote, d.mid_fecha_vcto, d.mid_merma FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                            "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                            "WHERE e.mi_id_rel = ? AND e.mi_cod_alm_rel = ? AND e.mi_tipo_mov = -1 "
                            "AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO') ORDER BY d.mid_id"),
             {mi_id, almacen});
    // (the fields by their positions, read for every line)
    for (; !rs.eof(); rs.siguiente()) {
        MaterialProduccion m;
        m.mid_id = a_entero(rs.campo(0));
        m.mi_id = a_entero(rs.campo(1));
        m.almacen = a_entero(rs.campo(2));
        m.codigo = a_texto(rs.campo(3));
        m.descripcion = a_texto(rs.campo(4));
        m.cantidad = a_doble(rs.campo(5));
        m.base = a_doble(rs.campo(6));
        m.lote = a_texto(rs.campo(7));
        m.vencimiento = rs.campo(8);
        m.merma = a_entero(rs.campo(9)) != 0;
        p.materiales.push_back(m);
    }
    rs.cerrar();
    // The fixed flag of each article's first line in the run's formula (an order's read with the
    // order's formula).
    if (p.op_id > 0) {
        rs.abrir(QStringLiteral("SELECT o.op_batch, r.ren_id, r.ren_art, r.ren_fijo FROM orden_prod o LEFT JOIN rencomponente r "
                                "ON r.ren_com = o.op_batch AND o.op_batch > 0 WHERE o.op_id = ? ORDER BY r.ren_id"),
                 {p.op_id});
        if (!rs.eof()) p.formula_orden = a_entero(rs.campo(0));
        marcar_fijos(p.materiales, fijos_leidos(rs, 2, 1));
        rs.cerrar();
    } else {
        marcar_materiales_fijos(p.materiales, p.batch);
    }
    // (whether each operator's worker exists, for operadores_con_trabajador)
    rs.abrir(QStringLiteral("SELECT o.opp_trab, o.opp_act, o.opp_hora, t.id_trabajador FROM oper_prod o LEFT JOIN trabajador t "
                            "ON t.id_trabajador = o.opp_trab WHERE o.opp_mov = ? AND o.opp_alm = ? ORDER BY o.opp_trab"),
             {mi_id, almacen});
    for (; !rs.eof(); rs.siguiente()) {
        const OperadorProduccion o{a_entero(rs.campo(0)), a_entero(rs.campo(1)), a_doble(rs.campo(2))};
        p.operadores.push_back(o);
        if (!rs.campo(3).isNull()) p.operadores_con_trabajador.push_back(o);
    }
    return true;
}

std::vector<MaterialProduccion> generar_materiales_produccion(int orden, int formula, double q, bool regla_de_tres) {
    std::vector<MaterialProduccion> lista;
    Recordset rs;
    const bool por_orden = orden > 0;
    // The conversion of the article's unit to itself, applied without the rule of three.
    const QString conversion = QStringLiteral(
        " LEFT JOIN conversion v ON v.cod_art = a.codigo AND v.cod_uni = a.cod_uni AND v.cod_adi = a.cod_uni");
    if (por_orden) {
        rs.abrir(QStringLiteral("SELECT r.ren_art, r.ren_des, r.ren_cant, a.codigo, a.cod_alm, a.cod_uni, o.op_cant AS base, 0 AS enc_alm, "
                                "0 AS ren_fijo, v.monto, v.operacion FROM ren_op r INNER JOIN orden_prod o ON o.op_id = r.ren_op "
                                "INNER JOIN enccomponente e ON e.enc_id = o.op_batch INNER JOIN articulos a ON a.codigo = r.ren_art "
                                "INNER JOIN alm_art w ON w.id_alm = a.cod_alm") +
                     conversion + QStringLiteral(" WHERE r.ren_op = ? ORDER BY r.ren_id"),
                 {orden});
    } else {
        rs.abrir(QStringLiteral("SELECT r.ren_art, r.ren_des, r.ren_cant, a.codigo, a.cod_alm, a.cod_uni, e.enc_cant AS base, e.enc_alm, "
                                "r.ren_fijo, v.monto, v.operacion FROM rencomponente r INNER JOIN enccomponente e ON e.enc_id = r.ren_com "
                                "INNER JOIN articulos a ON a.codigo = r.ren_art INNER JOIN alm_art w ON w.id_alm = a.cod_alm") +
                     conversion + QStringLiteral(" WHERE r.ren_com = ? ORDER BY r.ren_id"),
                 {formula});
    }
    Traspaso& t = traspaso();
    for (; !rs.eof(); rs.siguiente()) {
        MaterialProduccion m;
        m.codigo = rs.texto(QStringLiteral("ren_art"));
        m.descripcion = rs.texto(QStringLiteral("ren_des"));
        const double renglon = rs.doble(QStringLiteral("ren_cant"));
        const double leida = rs.doble(QStringLiteral("base"));
        const double base = leida <= 0 ? 1 : leida;
        if (regla_de_tres) {
            m.cantidad = renglon * q / base;
        } else {
            // an order's quantity divides as it is stored
            const double divisor = por_orden ? leida : 1;
            if (divisor == 0) throw ErrorBD(texto_division_por_cero());
            t.articulo_codigo = rs.texto(QStringLiteral("codigo"));
            t.conversion_unidad = rs.entero(QStringLiteral("cod_uni"));
            t.monto_seleccionado = rs.doble(QStringLiteral("monto"));
            t.unidad_operacion = rs.texto(QStringLiteral("operacion"));
            m.cantidad = convertir_cantidad_unidad(q * renglon / divisor);
        }
        const int propio = rs.entero(QStringLiteral("enc_alm"));
        m.almacen = propio > 0 ? propio : rs.entero(QStringLiteral("cod_alm"));
        m.base = renglon;
        m.fijo = rs.entero(QStringLiteral("ren_fijo")) != 0;
        lista.push_back(m);
    }
    return lista;
}

std::vector<MaterialProduccion> materiales_formula_produccion(int formula, bool* derivados) {
    std::vector<MaterialProduccion> lista;
    if (derivados) *derivados = false;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.ren_art, r.ren_des, r.ren_cant, r.ren_fijo, a.cod_alm, e.enc_alm, e.enc_der FROM rencomponente r "
                            "INNER JOIN enccomponente e ON e.enc_id = r.ren_com INNER JOIN articulos a ON a.codigo = r.ren_art "
                            "WHERE r.ren_com = ? ORDER BY r.ren_id"),
             {formula});
    for (; !rs.eof(); rs.siguiente()) {
        if (derivados && rs.entero(QStringLiteral("enc_der")) != 0) *derivados = true;
        MaterialProduccion m;
        m.codigo = rs.texto(QStringLiteral("ren_art"));
        m.descripcion = rs.texto(QStringLiteral("ren_des"));
        m.cantidad = m.base = rs.doble(QStringLiteral("ren_cant"));
        const int propio = rs.entero(QStringLiteral("enc_alm"));
        m.almacen = propio > 0 ? propio : rs.entero(QStringLiteral("cod_alm"));
        m.fijo = rs.entero(QStringLiteral("ren_fijo")) != 0;
        lista.push_back(m);
    }
    return lista;
}

QHash<QString, bool> fijos_formula(int formula) {
    if (formula <= 0) return {};
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ren_art, ren_fijo FROM rencomponente WHERE ren_com = ? ORDER BY ren_id"), {formula});
    return fijos_leidos(rs, 0);
}

void marcar_materiales_fijos(std::vector<MaterialProduccion>& materiales, int formula) { marcar_fijos(materiales, fijos_formula(formula)); }

void reescalar_materiales_produccion(ProduccionDiaria& p, double q, bool regla_de_tres, bool por_formula, int formula, int orden) {
    Recordset rs;
    for (MaterialProduccion& m : p.materiales) {
        if (por_formula) {
            rs.abrir(QStringLiteral("SELECT r.ren_cant, e.enc_cant FROM rencomponente r INNER JOIN enccomponente e ON e.enc_id = r.ren_com "
                                    "WHERE r.ren_com = ? AND r.ren_art = ? ORDER BY r.ren_id"),
                     {formula, m.codigo});
        } else {
            // (only an order whose formula exists)
            rs.abrir(QStringLiteral("SELECT r.ren_cant, o.op_cant FROM ren_op r INNER JOIN orden_prod o ON o.op_id = r.ren_op "
                                    "INNER JOIN enccomponente e ON e.enc_id = o.op_batch WHERE r.ren_op = ? AND r.ren_art = ? ORDER BY r.ren_id"),
                     {orden, m.codigo});
        }
        if (!rs.eof()) {
            const double renglon = a_doble(rs.campo(0));
            const double leida = a_doble(rs.campo(1));
            const double base = leida <= 0 ? 1 : leida;
            const double divisor = por_formula ? 1 : leida;
            if (!regla_de_tres && divisor == 0) throw ErrorBD(texto_division_por_cero());
            m.cantidad = regla_de_tres ? renglon * q / base : q * renglon / divisor;
        }
        rs.cerrar();
    }
}

void anular_movimientos_produccion(int mi_id, int almacen, const QString& motivo_dado, const QString& titulo,
                                   const QObject* formulario, bool producido) {
    const QString motivo =
        motivo_dado.trimmed().isEmpty() ? QStringLiteral("No especifico el motivo de la anulación") : motivo_dado;
    const QDate fecha = hoy();
    Conexion& c = conexion();
    const auto auditar_anulacion = [&](int id, const QString& almacen_texto) {
        traspaso().auditoria_accion = QStringLiteral("Anuló");
        registrar_auditoria(QStringLiteral("Anuló ") + titulo + QStringLiteral(" Mov ") + sesion().dialecto_delimitador_fecha +
                                QString::number(id) + QLatin1Char(' ') + almacen_texto,
                            formulario);
    };
    unidad_de_trabajo(c, [&] {
        std::set<QString> articulos, entradas;
        // One movement annulled: its header, its audit row, its lines no longer counting (nor
        // producing, for a run's entry with `sin_producido`); its articles noted.
        const auto anular = [&](const std::array<int, 3>& m, bool sin_producido) {
            const auto [id, alm, signo] = m;
            anular_encabezado_movimiento(m, fecha, motivo);
            auditar_anulacion(id, buscar_descripcion_almacen(alm));
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT DISTINCT mid_cod_art FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?"),
                     {id, alm, signo});
            for (; !rs.eof(); rs.siguiente()) {
                articulos.insert(rs.texto(QStringLiteral("mid_cod_art")));
                if (signo == 1) entradas.insert(rs.texto(QStringLiteral("mid_cod_art")));
            }
            rs.cerrar();
            c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0, mid_precio = 0") +
                           (sin_producido ? QStringLiteral(", mid_producido = 0") : QString()) +
                           QStringLiteral(" WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?"),
                       {id, alm, signo});
        };
        // The entry, then the movements linked to it (its consumption, the consumption added later).
        anular({mi_id, almacen, 1}, producido);
        std::vector<std::array<int, 3>> enlazados;
        {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT mi_id, mi_cod_alm, mi_tipo_mov FROM enc_mov_inv WHERE mi_id_rel = ? AND mi_cod_alm_rel = ?"),
                     {mi_id, almacen});
            for (; !rs.eof(); rs.siguiente())
                enlazados.push_back({rs.entero(QStringLiteral("mi_id")), rs.entero(QStringLiteral("mi_cod_alm")),
                                     rs.entero(QStringLiteral("mi_tipo_mov"))});
        }
        for (const auto& m : enlazados) anular(m, false);
        // The stored stock of the articles, and the average cost of those that entered, follow
        // their lines, which no longer count.
        for (const QString& codigo : articulos) actualizar_existencia_articulo(codigo);
        for (const QString& codigo : entradas) restablecer_costo_promedio(codigo);
    });
}

void anular_produccion_diaria(int mi_id, int almacen, const QString& motivo, const QString& titulo, const QObject* formulario) {
    if (mi_id <= 0) return;
    if (produccion_contabilizada(mi_id, almacen)) throw ErrorBD(kContabilizado);
    anular_movimientos_produccion(mi_id, almacen, motivo, titulo, formulario, true);
}

}  // namespace morvel
