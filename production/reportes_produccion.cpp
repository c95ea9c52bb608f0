#include "production/reportes_produccion.h"

#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "production/celdas_impresion.h"
#include "production/hoja_reportes_produccion.h"
#include "production/rutinas_produccion.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <vector>

namespace morvel {

using namespace hoja_produccion;

namespace {

// ---------------------------------------------------------------- labour

struct RegistroManoObra {
    int id = 0, trabajador = 0, tarea = 0, orden = 0;
    QDate fecha, vencimiento;
    QString nombre, tarea_des, maquina, lote, obser;
    QTime hi, hf;
    double cp = 0, cd = 0, horas = 0;
};

// horas_trabajadas of each start and end met, worked out once per run (its rounding costs more
// than the rest of a row's figures, and a listing repeats the same times).
class HorasPorPeriodo {
public:
    double operator()(const QTime& inicio, const QTime& fin) {
        const auto ms = [](const QTime& t) { return quint32(t.isValid() ? t.msecsSinceStartOfDay() : -1); };
        const quint64 k = (quint64(ms(inicio)) << 32) | ms(fin);
        auto it = horas_.constFind(k);
        if (it == horas_.constEnd()) it = horas_.insert(k, horas_trabajadas(inicio, fin));
        return *it;
    }

private:
    QHash<quint64, double> horas_;
};

void fila_mano_obra_plana(Hoja& h, const RegistroManoObra& r, AltoFilas& altos) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    fecha(h, 1, f, r.fecha);
    h.escribir_texto(2, f, r.tarea_des);
    multilinea(h, 4, f, 3, r.nombre);
    multilinea(h, 7, f, 2, r.maquina);
    entero(h, 9, f, r.orden);
    h.escribir_texto(10, f, hh_mm(r.hi));
    h.escribir_texto(11, f, hh_mm(r.hf));
    numero(h, 12, f, r.horas);
    numero(h, 13, f, r.cp);
    numero(h, 14, f, r.cd);
    entero(h, 15, f, r.id);
    altos.ajustar(h, f, r.nombre + QChar(1) + r.maquina);
}

void fila_mano_obra_grupo(Hoja& h, const RegistroManoObra& r, bool por_trabajador, AltoFilas& altos) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    fecha(h, 1, f, r.fecha);
    h.escribir_texto(2, f, r.tarea_des);
    const QString recurso = por_trabajador ? r.maquina : QString::number(r.trabajador) + QLatin1Char(' ') + r.nombre;
    multilinea(h, 4, f, 3, recurso);
    entero(h, 7, f, r.orden);
    h.escribir_texto(8, f, hh_mm(r.hi));
    h.escribir_texto(9, f, hh_mm(r.hf));
    numero(h, 10, f, r.horas);
    numero(h, 11, f, r.cp);
    numero(h, 12, f, r.cd);
    entero(h, 13, f, r.id);
    const QString observacion = (r.lote + QLatin1Char(' ') + fecha_dma(r.vencimiento) + QLatin1Char(' ') + r.obser).trimmed();
    multilinea(h, 14, f, 1, observacion);
    altos.ajustar(h, f, recurso + QChar(1) + observacion);
}

// The group header rows of the labour and continuous listings (14 columns).
int titulos_grupo_14(Hoja& h, const char* columna4) {
    return fila_titulos(h,
                        {{1, "Fecha"},
                         {2, "Tarea"},
                         {4, columna4},
                         {7, "Orden #"},
                         {8, "H. Inicio", false, 7},
                         {9, "H. Fin", false, 7},
                         {10, "H. Duración"},
                         {11, "Producido", true, 7},
                         {12, "Desviado", true},
                         {13, "Desviado", false, 0},
                         {14, "Observación", false, 15}},
                        14);
}

}  // namespace

QString subtitulo_listado(const FiltroListadoProduccion& f, const QString& etiqueta_codigo) {
    QString s;
    if (!f.trabajador.trimmed().isEmpty()) s += QStringLiteral("Trabajador ") + f.nombre_trabajador + QLatin1Char(' ');
    if (f.tarea > 0) s += QStringLiteral("Recurso ") + f.descripcion_tarea;
    if (!f.codigo.trimmed().isEmpty()) s += etiqueta_codigo + QLatin1Char(' ') + f.descripcion_codigo;
    return s;
}

void reporte_mano_obra(Hoja& h, const FiltroListadoProduccion& f) {
    Condiciones c;
    if (!f.trabajador.trimmed().isEmpty()) c.agregar(QStringLiteral("m.mo_trab = ?"), valor_codigo(f.trabajador));
    if (f.tarea > 0) c.agregar(QStringLiteral("m.mo_tipo = ?"), f.tarea);
    periodo(c, QStringLiteral("m.mo_fecha"), f.desde, f.hasta);
    if (!f.estado.isEmpty()) c.agregar(QStringLiteral("m.mo_status = ?"), f.estado);
    if (f.grupo < 0 || f.grupo > 2) return;
    const bool plano = f.grupo == 0, por_trabajador = f.grupo == 1;
    const int columnas = plano ? 15 : 14;
    encabezado(h, titulo_listado(plano, QStringLiteral("Listado de Mano de Obra al "), f, {}), columnas, true);

    QString orden = QStringLiteral(" ORDER BY m.mo_fecha, m.mo_id");
    if (!plano) orden = por_trabajador ? QStringLiteral(" ORDER BY m.mo_trab, m.mo_fecha, m.mo_id") : QStringLiteral(" ORDER BY c.cla_id, m.mo_fecha, m.mo_id");
    // (on MariaDB the dates and amounts come as the server's text: the driver's own conversion of
    // each one costs more than the rest of the row; every order ends with the key, so the order
    // does not depend on the columns read)
    const bool como_texto = conexion().es_mysql();
    auto leida = [como_texto](const char* columna) {
        return columna_leida(QStringLiteral("m.") + QLatin1String(columna), QLatin1String(columna), como_texto);
    };
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT m.mo_id, %1, m.mo_trab, m.mo_tipo, m.mo_maq, m.mo_op, m.mo_hi, m.mo_hf, %2, %3, "
                            "m.mo_lote, %4, m.mo_obser, t.nombre AS nombre, t.apellido AS apellido, c.cla_id, c.cla_des, "
                            "q.maq_des FROM mano_obra m INNER JOIN trabajador t ON t.id_trabajador = m.mo_trab "
                            "INNER JOIN clasificacion c ON c.cla_id = m.mo_tipo LEFT JOIN maquinaria q ON q.maq_id = m.mo_maq WHERE 1 = 1")
                     .arg(leida("mo_fecha"), leida("mo_cp"), leida("mo_cd"), leida("mo_vcto")) +
                 c.sql + orden,
             c.valores);
    // every field looked up by name once, then read by position on each row
    const Posiciones pos(rs);
    const int p_id = pos("mo_id"), p_fecha = pos("mo_fecha"), p_trab = pos("mo_trab"), p_cla = pos("cla_id"), p_cla_des = pos("cla_des"),
              p_nombre = pos("nombre"), p_apellido = pos("apellido"), p_maq = pos("mo_maq"), p_maq_des = pos("maq_des"), p_op = pos("mo_op"),
              p_hi = pos("mo_hi"), p_hf = pos("mo_hf"), p_cp = pos("mo_cp"), p_cd = pos("mo_cd"), p_lote = pos("mo_lote"),
              p_vcto = pos("mo_vcto"), p_obser = pos("mo_obser");
    HorasPorPeriodo horas;
    auto leer = [&] {
        RegistroManoObra r;
        r.id = a_entero(rs.campo(p_id));
        r.fecha = a_fecha(rs.campo(p_fecha));
        r.trabajador = a_entero(rs.campo(p_trab));
        r.tarea = a_entero(rs.campo(p_cla));
        r.tarea_des = a_texto(rs.campo(p_cla_des));
        r.nombre = a_texto(rs.campo(p_nombre)) + QLatin1Char(' ') + a_texto(rs.campo(p_apellido));
        const QVariant maq = rs.campo(p_maq);
        r.maquina = (maq.isNull() ? QString() : a_texto(maq)) + QLatin1Char(' ') + a_texto(rs.campo(p_maq_des));
        r.orden = a_entero(rs.campo(p_op));
        r.hi = hora(rs.campo(p_hi));
        r.hf = hora(rs.campo(p_hf));
        r.horas = horas(r.hi, r.hf);
        r.cp = a_doble(rs.campo(p_cp));
        r.cd = a_doble(rs.campo(p_cd));
        r.lote = a_texto(rs.campo(p_lote));
        r.vencimiento = a_fecha(rs.campo(p_vcto));
        r.obser = a_texto(rs.campo(p_obser));
        return r;
    };

    if (plano) {
        fila_titulos(h,
                     {{1, "Fecha"},
                      {2, "Tarea"},
                      {4, "Trabajador"},
                      {7, "Recurso"},
                      {9, "Orden #"},
                      {10, "H. Inicio", false, 7},
                      {11, "H. Fin", false, 7},
                      {12, "H. Duración"},
                      {13, "Producido", true, 7},
                      {14, "Desviado", true},
                      {15, "Desviado", false, 0}},
                     columnas);
        h.set_filas_fijas(6);
        AltoFilas altos;
        for (; !rs.eof(); rs.siguiente()) fila_mano_obra_plana(h, leer(), altos);
        fila_totales(h, 11, {12, 13, 14}, 7, columnas);
        return;
    }
    int grupo_actual = 0, primera = 0;
    bool abierto = false;
    AltoFilas altos;
    for (; !rs.eof(); rs.siguiente()) {
        const RegistroManoObra r = leer();
        const int clave = por_trabajador ? r.trabajador : r.tarea;
        if (!abierto || clave != grupo_actual) {
            if (abierto) fila_totales(h, 9, {10, 11, 12}, primera, columnas);
            fila_titulo_grupo(h, por_trabajador ? QString::number(r.trabajador) + QLatin1Char(' ') + r.nombre
                                                : QString::number(r.tarea) + QLatin1Char(' ') + r.tarea_des);
            primera = titulos_grupo_14(h, por_trabajador ? "Recurso" : "Responsable") + 1;
            grupo_actual = clave;
            abierto = true;
        }
        fila_mano_obra_grupo(h, r, por_trabajador, altos);
    }
    if (abierto) fila_totales(h, 9, {10, 11, 12}, primera, columnas);
}

int mano_obra_de_fila(const Hoja& h, int fila) {
    const int columna = h.columnas() == 15 ? 15 : 13;
    if (fila < 6 || fila > h.filas()) return 0;
    const QVariant v = h.dato(columna, fila);
    if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Int) return 0;
    return v.toInt();
}

// ---------------------------------------------------------------- production orders

namespace {

struct OrdenListada {
    int id = 0, trabajador = 0, batch = 0;
    QString estado, nombre, producto, obser;
    QDate fecha;
    double cantidad = 0, producido = 0;
};

void fila_orden(Hoja& h, const OrdenListada& o, int grupo, AltoFilas& altos) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    entero(h, 1, f, o.id);
    h.escribir_texto(2, f, o.estado);
    fecha(h, 3, f, o.fecha);
    const QString batch = QString::number(o.batch) + QLatin1Char(' ') + o.producto;
    const QString trabajador = QString::number(o.trabajador) + QLatin1Char(' ') + o.nombre;
    if (grupo == 0) {
        multilinea(h, 4, f, 1, o.nombre);
        multilinea(h, 5, f, 1, batch);
    } else {
        multilinea(h, 4, f, 1, grupo == 1 ? batch : trabajador);
    }
    numero(h, 6, f, o.cantidad);
    numero(h, 7, f, o.producido);
    numero(h, 8, f, o.cantidad - o.producido);
    multilinea(h, 9, f, 1, o.obser);
    altos.ajustar(h, f, h.texto(4, f) + QChar(1) + h.texto(5, f) + QChar(1) + o.obser);
}

}  // namespace

void reporte_ordenes_produccion(Hoja& h, const FiltroListadoProduccion& f) {
    Condiciones c;
    if (!f.trabajador.trimmed().isEmpty()) c.agregar(QStringLiteral("o.op_trab = ?"), valor_codigo(f.trabajador));
    if (!f.codigo.trimmed().isEmpty()) c.agregar(QStringLiteral("o.op_batch = ?"), valor_codigo(f.codigo));
    periodo(c, QStringLiteral("o.op_fecha"), f.desde, f.hasta);
    if (!f.estado.isEmpty()) c.agregar(QStringLiteral("o.op_status = ?"), f.estado);
    if (f.grupo < 0 || f.grupo > 2) return;
    const bool plano = f.grupo == 0;
    const int columnas = plano ? 15 : 9;
    encabezado(h, titulo_listado(plano, QStringLiteral("Listado de Ordenes de Producción al "), f, QStringLiteral("Batch")), columnas,
               true);
    QString orden = QStringLiteral(" ORDER BY o.op_fecha");
    if (!plano) orden = f.grupo == 1 ? QStringLiteral(" ORDER BY o.op_trab, o.op_fecha, o.op_id") : QStringLiteral(" ORDER BY o.op_batch, o.op_fecha, o.op_id");
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT o.op_id, o.op_status, o.op_fecha, o.op_trab, o.op_batch, o.op_cant, o.op_obser, a.descripcion, "
                            "t.nombre AS nombre, t.apellido AS apellido FROM orden_prod o "
                            "INNER JOIN trabajador t ON t.id_trabajador = o.op_trab INNER JOIN enccomponente e ON e.enc_id = o.op_batch "
                            "INNER JOIN articulos a ON a.codigo = e.enc_art WHERE 1 = 1") +
                 c.sql + orden,
             c.valores);
    std::vector<OrdenListada> ordenes;
    QList<int> ids;
    for (; !rs.eof(); rs.siguiente()) {
        OrdenListada o;
        o.id = rs.entero(QStringLiteral("op_id"));
        o.estado = rs.texto(QStringLiteral("op_status"));
        o.fecha = rs.fecha(QStringLiteral("op_fecha"));
        o.trabajador = rs.entero(QStringLiteral("op_trab"));
        o.batch = rs.entero(QStringLiteral("op_batch"));
        o.cantidad = rs.doble(QStringLiteral("op_cant"));
        o.obser = rs.texto(QStringLiteral("op_obser"));
        o.producto = rs.texto(QStringLiteral("descripcion"));
        o.nombre = nombre_completo(rs);
        ordenes.push_back(o);
        ids << o.id;
    }
    const QHash<int, double> producido = cantidades_producidas_ordenes(ids);
    for (OrdenListada& o : ordenes) o.producido = producido.value(o.id);

    if (plano) {
        fila_titulos(h,
                     {{1, "Movimiento"},
                      {2, "Status"},
                      {3, "Fecha"},
                      {4, "Trabajador", false, 20},
                      {5, "Batch", false, 20},
                      {6, "A Producir", true, 12},
                      {7, "Producido", true, 12},
                      {8, "Saldo", true, 12},
                      {9, "Observación", false, 15}},
                     columnas);
        h.set_filas_fijas(6);
        AltoFilas altos;
        for (const OrdenListada& o : ordenes) fila_orden(h, o, 0, altos);
        fila_totales(h, 5, {6, 7, 8}, 7, columnas);
        return;
    }
    int actual = 0, primera = 0;
    bool abierto = false;
    AltoFilas altos;
    for (const OrdenListada& o : ordenes) {
        const int clave = f.grupo == 1 ? o.trabajador : o.batch;
        if (!abierto || clave != actual) {
            if (abierto) fila_totales(h, 4, {6, 7, 8}, primera, columnas);
            fila_titulo_grupo(h, f.grupo == 1 ? QString::number(o.trabajador) + QLatin1Char(' ') + o.nombre
                                              : QString::number(o.batch) + QLatin1Char(' ') + o.producto);
            primera = fila_titulos(h,
                                   {{1, "Movimiento"},
                                    {2, "Status"},
                                    {3, "Fecha"},
                                    {4, f.grupo == 1 ? "Batch" : "Responsable", false, 20},
                                    {5, "", false, 0},
                                    {6, "A Producir", true, 12},
                                    {7, "Producido", true, 12},
                                    {8, "Saldo", true, 12},
                                    {9, "Observación", false, 15}},
                                   columnas) +
                      1;
            actual = clave;
            abierto = true;
        }
        fila_orden(h, o, f.grupo, altos);
    }
    if (abierto) fila_totales(h, 4, {6, 7, 8}, primera, columnas);
}

// ---------------------------------------------------------------- continuous production

namespace {

struct LineaContinua {
    int mi_id = 0, mi_cod_alm = 0, trabajador = 0, orden = 0;
    QDate fecha, vencimiento;
    QString tarea, nombre, codigo, descripcion, comentario;
    QTime hi, hf;
    double cantidad = 0;
};

void horas_continua(Hoja& h, int c, int f, const LineaContinua& l) {
    h.escribir_texto(c, f, l.hi.isValid() ? hh_mm(l.hi) : QStringLiteral("N/A"));
    h.escribir_texto(c + 1, f, l.hf.isValid() ? hh_mm(l.hf) : QStringLiteral("N/A"));
    if (l.hi.isValid() && l.hf.isValid()) numero(h, c + 2, f, horas_trabajadas(l.hi, l.hf));
}

int titulos_continua(Hoja& h) {
    return fila_titulos(h,
                        {{1, "Fecha"},
                         {2, "Tarea"},
                         {4, "Trabajador"},
                         {7, "Recurso"},
                         {9, "Orden #"},
                         {10, "H. Inicio", false, 7},
                         {11, "H. Fin", false, 7},
                         {12, "H. Duración"},
                         {13, "Producido", true, 10},
                         {14, "Desviado", true},
                         {15, "Desviado", false, 0}},
                        15);
}

// A component an exit movement related to a production entry consumed.
struct Consumido {
    QString codigo, descripcion, unidad;
    double cantidad = 0;
    int merma = 0;
    qlonglong movimiento = 0, renglon = 0;  // mi_id and mid_id of the exit: the order they are shown in
};
using ClaveEntrada = QPair<int, int>;  // mi_id, mi_cod_alm

// The components the exit movements related to the listed entries consumed, by entry and in the
// order of their movements and lines, in one read for every entry of the run: the exits related
// to the entries of `entradas` (conditions on the entries `p`, which take in every listed one),
// kept for the listed entries only. The exits lead, each finding its entry by the entry's key
// (SQLite keeps a CROSS JOIN's order; led by the entries, it read every exit again for each).
QHash<ClaveEntrada, std::vector<Consumido>> componentes_de_entradas(const std::vector<LineaContinua>& lineas, const Condiciones& entradas) {
    QHash<ClaveEntrada, std::vector<Consumido>> consumos;
    QSet<ClaveEntrada> claves;
    for (const LineaContinua& l : lineas) claves.insert(ClaveEntrada(l.mi_id, l.mi_cod_alm));
    if (claves.isEmpty()) return consumos;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT s.mi_id_rel, s.mi_cod_alm_rel, s.mi_id, d.mid_id, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, d.mid_merma, "
                            "u.uni_des FROM enc_mov_inv s CROSS JOIN enc_mov_inv p ON p.mi_id = s.mi_id_rel AND p.mi_cod_alm = s.mi_cod_alm_rel "
                            "INNER JOIN det_mov_inv d ON d.mid_id_mov = s.mi_id AND d.mid_cod_alm = s.mi_cod_alm AND d.mid_tipo_mov = s.mi_tipo_mov "
                            "INNER JOIN alm_art w ON w.id_alm = s.mi_cod_alm INNER JOIN articulos a ON a.codigo = d.mid_cod_art "
                            "LEFT JOIN unidad u ON u.uni_id = a.cod_uni WHERE 1 = 1") +
                 entradas.sql,
             entradas.valores);
    const Posiciones pos(rs);
    const int p_rel = pos("mi_id_rel"), p_alm = pos("mi_cod_alm_rel"), p_mov = pos("mi_id"), p_id = pos("mid_id"), p_art = pos("mid_cod_art"),
              p_des = pos("mid_desc_art"), p_cant = pos("mid_cantidad"), p_merma = pos("mid_merma"), p_uni = pos("uni_des");
    for (; !rs.eof(); rs.siguiente()) {
        const ClaveEntrada k(a_entero(rs.campo(p_rel)), a_entero(rs.campo(p_alm)));
        if (!claves.contains(k)) continue;
        consumos[k].push_back(Consumido{a_texto(rs.campo(p_art)), a_texto(rs.campo(p_des)), a_texto(rs.campo(p_uni)), a_doble(rs.campo(p_cant)),
                                        a_entero(rs.campo(p_merma)), a_entero_largo(rs.campo(p_mov)), a_entero_largo(rs.campo(p_id))});
    }
    // (sorted here: the server's sort of every line cost more than the rest of the read; mid_id
    // is the lines' key, so there are no ties)
    for (std::vector<Consumido>& v : consumos)
        std::sort(v.begin(), v.end(), [](const Consumido& a, const Consumido& b) {
            return a.movimiento != b.movimiento ? a.movimiento < b.movimiento : a.renglon < b.renglon;
        });
    return consumos;
}

void componentes_consumidos(Hoja& h, const std::vector<Consumido>& consumidos) {
    agregar_fila_hoja(h);
    int f = h.filas();
    h.escribir_texto(1, f, QStringLiteral("Código"));
    h.escribir_texto(3, f, QStringLiteral("Descripción"));
    h.escribir_texto(7, f, QStringLiteral("Unidad"));
    h.escribir_texto(8, f, QStringLiteral("Cantidad"));
    derecha(h, 8, f);
    h.escribir_texto(9, f, QStringLiteral("Merma"));
    centro(h, 9, f);
    negrita_fila(h, f, 9, true);

    double total = 0;
    for (const Consumido& x : consumidos) {
        agregar_fila_hoja(h);
        f = h.filas();
        total += x.cantidad;
        h.escribir_texto(1, f, x.codigo);
        h.escribir_texto(3, f, x.descripcion);
        h.escribir_texto(7, f, x.unidad);
        numero(h, 8, f, x.cantidad);
        derecha(h, 8, f);
        h.escribir_texto(9, f, x.merma != 0 ? QStringLiteral("si") : QStringLiteral("No"));
        centro(h, 9, f);
    }
    agregar_fila_hoja(h);
    f = h.filas();
    h.escribir_texto(7, f, QStringLiteral("Total:"));
    numero(h, 8, f, total);
    derecha(h, 8, f);
    agregar_fila_hoja(h);
}

}  // namespace

void reporte_produccion_continua(Hoja& h, const FiltroListadoProduccion& f) {
    Condiciones c;
    c.sql = QStringLiteral(" AND (e.mi_nro_op > 0 OR e.mi_batch > 0 OR e.mi_prod <> 0) AND e.mi_tipo_mov = 1");
    const bool con_trabajador = !f.trabajador.trimmed().isEmpty(), con_articulo = !f.codigo.trimmed().isEmpty();
    // the same conditions on the entries alone (p), for the read of their consumed components
    Condiciones entradas;
    entradas.sql = QStringLiteral(" AND (p.mi_nro_op > 0 OR p.mi_batch > 0 OR p.mi_prod <> 0) AND p.mi_tipo_mov = 1");
    if (con_trabajador) {
        c.agregar(QStringLiteral("e.mi_id_trab = ?"), valor_codigo(f.trabajador));
        entradas.agregar(QStringLiteral("p.mi_id_trab = ?"), valor_codigo(f.trabajador));
    }
    if (con_articulo) c.agregar(QStringLiteral("d.mid_cod_art = ?"), f.codigo);
    periodo(c, QStringLiteral("e.mi_fecha"), f.desde, f.hasta);
    periodo(entradas, QStringLiteral("p.mi_fecha"), f.desde, f.hasta);
    if (!f.estado.isEmpty()) {
        c.agregar(QStringLiteral("e.mi_status = ?"), f.estado);
        entradas.agregar(QStringLiteral("p.mi_status = ?"), f.estado);
    }
    if (f.grupo < 0 || f.grupo > 2) return;
    const bool plano = f.grupo == 0, por_trabajador = f.grupo == 1;
    const int columnas = plano ? 15 : 14;
    encabezado(h, titulo_listado(plano, QStringLiteral("Listado de Mano de Obra al "), f, QStringLiteral("Recurso")), columnas, true);
    QString orden = QStringLiteral(" ORDER BY e.mi_fecha, e.mi_id, d.mid_id");
    if (!plano)
        orden = por_trabajador ? QStringLiteral(" ORDER BY e.mi_id_trab, e.mi_fecha, e.mi_id, d.mid_id")
                               : QStringLiteral(" ORDER BY d.mid_cod_art, e.mi_fecha, e.mi_id, d.mid_id");
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT e.mi_id, e.mi_cod_alm, e.mi_fecha, e.mi_id_trab, e.mi_nro_op, e.mi_hini, e.mi_hfin, e.mi_comentario, "
                            "t.nombre AS nombre, t.apellido AS apellido, a.descripcion, c.cla_des, d.mid_cod_art, d.mid_fecha_vcto, "
                            "d.mid_cantidad FROM det_mov_inv d INNER JOIN enc_mov_inv e ON d.mid_id_mov = e.mi_id "
                            "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                            "INNER JOIN trabajador t ON t.id_trabajador = e.mi_id_trab INNER JOIN articulos a ON a.codigo = d.mid_cod_art "
                            "INNER JOIN clasificacion c ON c.cla_id = e.mi_tarea WHERE 1 = 1") +
                 c.sql + orden,
             c.valores);
    std::vector<LineaContinua> lineas;
    const Posiciones pos(rs);
    const int p_id = pos("mi_id"), p_alm = pos("mi_cod_alm"), p_fecha = pos("mi_fecha"), p_trab = pos("mi_id_trab"), p_op = pos("mi_nro_op"),
              p_hi = pos("mi_hini"), p_hf = pos("mi_hfin"), p_comentario = pos("mi_comentario"), p_nombre = pos("nombre"),
              p_apellido = pos("apellido"), p_descripcion = pos("descripcion"), p_tarea = pos("cla_des"), p_codigo = pos("mid_cod_art"),
              p_vcto = pos("mid_fecha_vcto"), p_cantidad = pos("mid_cantidad");
    for (; !rs.eof(); rs.siguiente()) {
        LineaContinua l;
        l.mi_id = a_entero(rs.campo(p_id));
        l.mi_cod_alm = a_entero(rs.campo(p_alm));
        l.fecha = a_fecha(rs.campo(p_fecha));
        l.trabajador = a_entero(rs.campo(p_trab));
        l.orden = a_entero(rs.campo(p_op));
        l.hi = hora(rs.campo(p_hi));
        l.hf = hora(rs.campo(p_hf));
        l.comentario = a_texto(rs.campo(p_comentario));
        l.nombre = a_texto(rs.campo(p_nombre)) + QLatin1Char(' ') + a_texto(rs.campo(p_apellido));
        l.descripcion = a_texto(rs.campo(p_descripcion));
        l.tarea = a_texto(rs.campo(p_tarea));
        l.codigo = a_texto(rs.campo(p_codigo));
        l.vencimiento = a_fecha(rs.campo(p_vcto));
        l.cantidad = a_doble(rs.campo(p_cantidad));
        lineas.push_back(l);
    }
    rs.cerrar();

    AltoFilas altos;
    if (plano) {
        QHash<ClaveEntrada, std::vector<Consumido>> consumos;
        if (f.componentes) consumos = componentes_de_entradas(lineas, entradas);
        if (!f.componentes) {
            titulos_continua(h);
            h.set_filas_fijas(6);
        }
        for (const LineaContinua& l : lineas) {
            if (f.componentes) titulos_continua(h);
            agregar_fila_hoja(h);
            const int r = h.filas();
            fecha(h, 1, r, l.fecha);
            h.escribir_texto(2, r, l.tarea);
            multilinea(h, 4, r, 3, l.nombre);
            const QString recurso = l.codigo + QLatin1Char(' ') + l.descripcion;
            multilinea(h, 7, r, 2, recurso);
            entero(h, 9, r, l.orden);
            horas_continua(h, 10, r, l);
            numero(h, 13, r, l.cantidad);
            numero(h, 14, r, 0);
            entero(h, 15, r, l.mi_id);
            altos.ajustar(h, r, l.nombre + QChar(1) + recurso);
            if (f.componentes) componentes_consumidos(h, consumos.value(ClaveEntrada(l.mi_id, l.mi_cod_alm)));
        }
        fila_totales(h, 11, {12, 13, 14}, 7, columnas);
        return;
    }
    QString actual;
    int primera = 0;
    bool abierto = false;
    for (const LineaContinua& l : lineas) {
        const QString clave = por_trabajador ? QString::number(l.trabajador) : l.codigo;
        if (!abierto || clave != actual) {
            if (abierto) fila_totales(h, 9, {10, 11, 12}, primera, columnas);
            fila_titulo_grupo(h, por_trabajador ? QString::number(l.trabajador) + QLatin1Char(' ') + l.nombre
                                                : l.codigo + QLatin1Char(' ') + l.descripcion);
            primera = titulos_grupo_14(h, por_trabajador ? "Recurso" : "Responsable") + 1;
            actual = clave;
            abierto = true;
        }
        agregar_fila_hoja(h);
        const int r = h.filas();
        fecha(h, 1, r, l.fecha);
        h.escribir_texto(2, r, l.tarea);
        const QString recurso =
            por_trabajador ? l.codigo + QLatin1Char(' ') + l.descripcion : QString::number(l.trabajador) + QLatin1Char(' ') + l.nombre;
        multilinea(h, 4, r, 3, recurso);
        entero(h, 7, r, l.orden);
        horas_continua(h, 8, r, l);
        numero(h, 11, r, l.cantidad);
        numero(h, 12, r, 0);
        entero(h, 13, r, l.mi_id);
        const QString observacion = (fecha_dma(l.vencimiento) + QLatin1Char(' ') + l.comentario).trimmed();
        multilinea(h, 14, r, 1, observacion);
        altos.ajustar(h, r, recurso + QChar(1) + observacion);
    }
    if (abierto) fila_totales(h, 9, {10, 11, 12}, primera, columnas);
}

}  // namespace morvel
