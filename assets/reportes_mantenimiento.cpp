#include "assets/reportes_mantenimiento.h"

#include "assets/mantenimiento.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/nomina.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"

#include <QColor>
#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace morvel {

namespace {

const QColor kClaro3D(227, 227, 227);

// The period on mi_fecha and its text (" desde "/" Al " for the supplies, " Desde el "/" Al "
// for the asset and machine reports).
struct Periodo {
    QString condicion;
    QVariantList valores;
    QString texto;
};
Periodo periodo(const std::optional<QDate>& desde, const std::optional<QDate>& hasta, const QString& prefijo_desde) {
    Periodo p;
    if (desde) {
        p.texto += prefijo_desde + fecha_dma(*desde);
        p.condicion += QStringLiteral(" AND e.mi_fecha >= ?");
        p.valores << *desde;
    }
    if (hasta) {
        p.texto += QStringLiteral(" Al ") + fecha_dma(*hasta);
        p.condicion += QStringLiteral(" AND e.mi_fecha < ?");
        p.valores << hasta->addDays(1);
    }
    return p;
}

void encabezado(Hoja& h, const QString& titulo, int columnas) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, columnas);
    preparar_encabezado_reporte(h, titulo, 1, false, 0, 0, 0, 0, false, 2);
}

void fondo_fila(Hoja& h, int fila, int columnas) {
    h.modificar_estilo(Rango{1, fila, columnas, fila}, [](EstiloCelda& e) { e.color_fondo = kClaro3D; });
}

void borde_inferior(Hoja& h, int fila) {
    h.modificar_estilo(Rango{1, fila, 7, fila}, [](EstiloCelda& e) { e.abajo = Borde{EstiloBorde::Fino, kClaro3D}; });
}

struct Totales {
    double cantidad = 0, costo = 0;
};

// The styles a row that a report writes again and again got the first time it was written in
// full on a new row, by column from 1 (empty until then): the same row written later on a new row
// gets them by their index (a report of a thousand requests writes its headings and totals a
// thousand times).
using EstilosFila = std::vector<int>;

void guardar_estilos_fila(const Hoja& h, int fila, int columnas, EstilosFila& estilos) {
    for (int col = 1; col <= columnas; ++col) estilos.push_back(h.indice_estilo(col, fila));
}

void dar_estilos_fila(Hoja& h, int fila, const EstilosFila& estilos) {
    for (int col = 1; col <= int(estilos.size()); ++col) h.set_indice_estilo(col, fila, estilos[size_t(col - 1)]);
}

// A figure the house writer writes as it is (it bounds larger ones).
bool sin_cota(double x) { return std::abs(x) <= 9999999999999.0; }

void fila_totales(Hoja& h, const Totales& t, int tamano, EstilosFila& estilos) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    if (!estilos.empty() && sin_cota(t.cantidad) && sin_cota(t.costo)) {
        h.escribir_texto(4, f, QStringLiteral("Totales"));
        h.escribir_numero(5, f, t.cantidad);
        h.escribir_numero(7, f, t.costo);
        dar_estilos_fila(h, f, estilos);
        h.set_celda_actual(7, f);  // where the house writers leave it
    } else {
        escribir_celda_texto(h, 4, f, QStringLiteral("Totales"), true, tamano, true, false, false, false);
        escribir_celda_numero(h, 5, f, t.cantidad, true, tamano, true, false);
        escribir_celda_numero(h, 7, f, t.costo, true, tamano, true, false);
        borde_inferior(h, f);
        if (estilos.empty()) guardar_estilos_fila(h, f, 7, estilos);
    }
    agregar_fila_hoja(h);
}

// ---- supplies

void encabezado_columnas_insumos(Hoja& h, EstilosFila& estilos) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    static const QString t[] = {QStringLiteral("Fecha"),    QStringLiteral("Código"), QStringLiteral("Artículo"), QStringLiteral(""),
                                QStringLiteral("Cantidad"), QStringLiteral("Costo"),  QStringLiteral("Total")};
    if (!estilos.empty()) {
        for (int col = 1; col <= 7; ++col) h.escribir_texto(col, f, t[col - 1]);
        dar_estilos_fila(h, f, estilos);
        h.set_celda_actual(7, f);  // where the house writers leave it
        return;
    }
    for (int col = 1; col <= 7; ++col) escribir_celda_texto(h, col, f, t[col - 1], true, 9, true, false, col >= 5, false);
    fondo_fila(h, f, 8);
    guardar_estilos_fila(h, f, 8, estilos);
}

// A supply line of a request's stock movements, as the reports write it.
struct LineaInsumo {
    QString fecha;  // as the report writes it (fecha_dma)
    QString articulo, descripcion;
    double cantidad, precio;
};

// The supply lines of the requests `ids` (read in one statement over the range of their numbers), by
// request, each request's in the order its own read gives them (the movements by their request's
// index, a movement's lines by its key). On MariaDB the date and the figures come as the server's
// text: the same values, without the driver's conversion of each one.
std::map<int, std::vector<LineaInsumo>> lineas_insumos_de(Conexion& c, const std::vector<int>& ids) {
    std::map<int, std::vector<LineaInsumo>> r;
    if (ids.empty()) return r;
    const auto [desde, hasta] = std::minmax_element(ids.begin(), ids.end());
    const bool texto = !c.es_sqlite();
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT e.mi_mtto, %1, d.mid_cod_art, d.mid_desc_art, %2, %3 FROM enc_mov_inv e "
                            "INNER JOIN det_mov_inv d ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                            "WHERE e.mi_mtto >= ? AND e.mi_mtto <= ?")
                 .arg(columna_leida(QStringLiteral("e.mi_fecha"), QStringLiteral("mi_fecha"), texto),
                      columna_leida(QStringLiteral("d.mid_cantidad"), QStringLiteral("mid_cantidad"), texto),
                      columna_leida(QStringLiteral("d.mid_precio"), QStringLiteral("mid_precio"), texto)),
             {*desde, *hasta});
    // a movement's lines come together and share its date: its text is worked out once for them
    QVariant fecha_leida;
    QString fecha;
    for (; !rs.eof(); rs.siguiente()) {
        const QVariant f = rs.campo(1);
        if (f.metaType() != fecha_leida.metaType() || f.isNull() != fecha_leida.isNull() || f != fecha_leida) {
            fecha = fecha_dma(a_fecha(f));
            fecha_leida = f;
        }
        r[a_entero(rs.campo(0))].push_back({fecha, a_texto(rs.campo(2)), a_texto(rs.campo(3)), a_doble(rs.campo(4)), a_doble(rs.campo(5))});
    }
    return r;
}

// The supply lines of request `id` (of those lineas_insumos_de read), added to `t`.
void escribir_lineas_insumos(Hoja& h, const std::map<int, std::vector<LineaInsumo>>& lineas, int id, Totales& t, EstilosFila& estilos) {
    const auto de_la_solicitud = lineas.find(id);
    if (de_la_solicitud == lineas.end()) return;
    for (const LineaInsumo& l : de_la_solicitud->second) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        t.cantidad += l.cantidad;
        t.costo += l.cantidad * l.precio;
        const double cifras[] = {l.cantidad, l.precio, l.cantidad * l.precio};
        if (!estilos.empty() && std::all_of(std::begin(cifras), std::end(cifras), sin_cota)) {
            h.escribir_texto(1, f, l.fecha);
            h.escribir_texto(2, f, l.articulo);
            h.escribir_texto(3, f, l.descripcion);
            for (int col = 5; col <= 7; ++col) h.escribir_numero(col, f, cifras[col - 5]);
            dar_estilos_fila(h, f, estilos);
            h.set_celda_actual(7, f);  // where the house writers leave it
            continue;
        }
        escribir_celda_texto(h, 1, f, l.fecha, false, 9, true, false, false, false);
        escribir_celda_texto(h, 2, f, l.articulo, false, 9, true, false, false, false);
        escribir_celda_texto(h, 3, f, l.descripcion, false, 9, true, false, false, false);
        for (int col = 5; col <= 7; ++col) escribir_celda_numero(h, col, f, cifras[col - 5], false, 9, true, false);
        if (estilos.empty()) guardar_estilos_fila(h, f, 7, estilos);
    }
}

void bloque_solicitud(Hoja& h, int id, const QString& trabajador, const QString& dpto, const QString& fecha, const QString& tipo,
                      const QString& status, const QString& obs) {
    auto par = [&](const QString& a, const QString& b, const QString& c4, const QString& c5) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        escribir_celda_texto(h, 1, f, a, true, 9, true, false, false, false);
        if (!b.isNull()) escribir_celda_texto(h, 2, f, b, false, 9, true, false, false, false);
        escribir_celda_texto(h, 4, f, c4, true, 9, true, false, false, false);
        escribir_celda_texto(h, 5, f, c5, false, 9, true, false, false, false);
        return f;
    };
    const int f1 = par(QStringLiteral("Id"), QString(), QStringLiteral("Fecha"), fecha);
    escribir_celda_numero(h, 2, f1, id, false, 9, true, false);
    par(QStringLiteral("Dpto"), dpto, QStringLiteral("Solicitante"), trabajador);
    par(QStringLiteral("Tipo Mtto"), tipo, QStringLiteral("Status"), status);
    agregar_fila_hoja(h);
    const int f = h.filas();
    escribir_celda_texto(h, 1, f, QStringLiteral("Observación"), true, 9, true, true, false, false);
    h.unir(2, f, 6, 1);
    escribir_celda_texto(h, 2, f, obs, false, 9, true, true, false, false);
}

const char* columna_agrupacion(AgrupacionInsumos a) {
    switch (a) {
    case AgrupacionInsumos::Departamento: return "man_dpto";
    case AgrupacionInsumos::Tipo: return "man_tipo";
    case AgrupacionInsumos::Reparacion: return "man_rep";
    case AgrupacionInsumos::Area: return "man_area";
    default: return "man_id";
    }
}

QString titulo_grupo(AgrupacionInsumos a, const QVariant& valor) {
    if (valor.isNull()) return {};
    const int id = valor.toInt();
    switch (a) {
    case AgrupacionInsumos::Departamento: return QString::number(id) + QLatin1Char(' ') + buscar_descripcion_por_id(id, QStringLiteral("dpto"));
    case AgrupacionInsumos::Tipo: return nombre_tipo_mantenimiento(id);
    default: return QString::number(id) + QLatin1Char(' ') + buscar_descripcion_por_id(id, QStringLiteral("clasificacion"));
    }
}

// ---- assets and machines

void lineas_mantenimiento(Conexion& c, Hoja& h, const QString& condicion, const QVariantList& valores, Totales& bloque,
                          Totales& reporte) {
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT e.mi_fecha, e.mi_mtto, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, d.mid_precio FROM enc_mov_inv e "
                            "INNER JOIN det_mov_inv d ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                            "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE ") +
                 condicion,
             valores);
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        const double cantidad = rs.doble(QStringLiteral("mid_cantidad")), precio = rs.doble(QStringLiteral("mid_precio"));
        for (Totales* t : {&bloque, &reporte}) {
            t->cantidad += cantidad;
            t->costo += cantidad * precio;
        }
        const QVariant mtto = rs.campo(QStringLiteral("mi_mtto"));
        escribir_celda_texto(h, 1, f, fecha_dma(rs.fecha(QStringLiteral("mi_fecha"))), false, 9, false, false, false, false);
        escribir_celda_texto(h, 2, f, mtto.isNull() ? QString() : mtto.toString(), false, 9, false, false, false, false);
        escribir_celda_texto(h, 3, f, rs.texto(QStringLiteral("mid_cod_art")), false, 9, false, false, false, false);
        escribir_celda_texto(h, 4, f, rs.texto(QStringLiteral("mid_desc_art")), false, 9, false, false, false, false);
        escribir_celda_numero(h, 5, f, cantidad, false, 9, false, false);
        escribir_celda_numero(h, 6, f, precio, false, 9, false, false);
        escribir_celda_numero(h, 7, f, cantidad * precio, false, 9, false, false);
    }
}

void encabezado_bloque_mantenimiento(Hoja& h, const QString& titulo) {
    if (!titulo.isEmpty()) {
        agregar_fila_hoja(h);
        escribir_celda_texto(h, 1, h.filas(), titulo, true, 10, false, false, false, false);
    }
    agregar_fila_hoja(h);
    const int f = h.filas();
    const char* const t[] = {"Fecha", "MTTO", "Código", "Descripción", "Cantidad", "Precio", "Total"};
    for (int col = 1; col <= 7; ++col) {
        escribir_celda_texto(h, col, f, QString::fromUtf8(t[col - 1]), true, 8, false, false, false, false);
        if (col >= 5) h.modificar_estilo(col, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    }
    fondo_fila(h, f, 7);
}

void total_general(Hoja& h, const Totales& t) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    escribir_celda_texto(h, 4, f, QStringLiteral("Totales General"), true, 9, false, false, false, false);
    escribir_celda_numero(h, 5, f, t.cantidad, true, 9, false, false);
    escribir_celda_numero(h, 7, f, t.costo, true, 9, false, false);
}

void fila_totales_abierta(Hoja& h, const Totales& t) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    escribir_celda_texto(h, 4, f, QStringLiteral("Totales"), true, 9, false, false, false, false);
    escribir_celda_numero(h, 5, f, t.cantidad, true, 9, false, false);
    escribir_celda_numero(h, 7, f, t.costo, true, 9, false, false);
    borde_inferior(h, f);
    agregar_fila_hoja(h);
}

// Each request once, in the order of its first movement of the period, then by number: left
// to the database, SQLite gave them so (through the movements' date) and a server by number.
const QString kPorPrimerMovimiento = QStringLiteral(" ORDER BY MIN(e.mi_fecha), s.man_id");

}  // namespace

void preparar_hoja_insumos(Hoja& h) {
    dimensionar_hoja_reporte(h, 5, 8);
    h.set_filas_fijas(5);
    h.set_ancho_columna(8, 0);
}

void generar_reporte_insumos(Conexion& c, Hoja& h, const std::optional<QDate>& desde, const std::optional<QDate>& hasta,
                             AgrupacionInsumos agrupacion) {
    const Periodo p = periodo(desde, hasta, QStringLiteral(" desde "));
    dimensionar_hoja_reporte(h, 0, 0);
    preparar_hoja_insumos(h);
    preparar_encabezado_reporte(h, QStringLiteral("Listado de Insumos por mantenimiento ") + p.texto, 1, false, 0, 0, 0, 0, false, 2);
    const QString union_mov = QStringLiteral(" FROM sol_mtto s INNER JOIN enc_mov_inv e ON e.mi_mtto = s.man_id WHERE s.man_id > 0") + p.condicion;
    if (agrupacion == AgrupacionInsumos::Solicitud) {
        struct Fila {
            int id, trab, dpto, tipo;
            QDate fecha;
            QString status2, obs;
        };
        std::vector<Fila> filas;
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT s.man_id, s.man_trab, s.man_dpto, s.man_tipo, s.man_fecha, s.man_status2, s.man_obs") + union_mov +
                     QStringLiteral(" GROUP BY s.man_id, s.man_trab, s.man_dpto, s.man_tipo, s.man_fecha, s.man_status2, s.man_obs") +
                     kPorPrimerMovimiento,
                 p.valores);
        for (; !rs.eof(); rs.siguiente())
            filas.push_back({rs.entero(QStringLiteral("man_id")), rs.entero(QStringLiteral("man_trab")), rs.entero(QStringLiteral("man_dpto")),
                             rs.entero(QStringLiteral("man_tipo")), rs.fecha(QStringLiteral("man_fecha")), rs.texto(QStringLiteral("man_status2")),
                             rs.texto(QStringLiteral("man_obs"))});
        rs.cerrar();
        // A requester's name and a department's description are looked up once per report; an
        // empty answer (none found, or a failure already warned of) is asked again each time, and
        // the last request's requester is looked up again, so the warnings and the worker data
        // the look-up leaves behind are those of asking for every request.
        std::map<int, QString> trabajadores, departamentos;
        auto una_vez = [](std::map<int, QString>& vistos, int id, bool de_nuevo, const std::function<QString()>& buscar) {
            if (!de_nuevo)
                if (const auto it = vistos.find(id); it != vistos.end())
                    return it->second;
            const QString r = buscar();
            if (!r.isEmpty())
                vistos[id] = r;
            return r;
        };
        std::vector<int> ids;
        for (const Fila& x : filas) ids.push_back(x.id);
        const std::map<int, std::vector<LineaInsumo>> lineas = lineas_insumos_de(c, ids);
        // A department without a row describes as "" and asking for it shows nothing: which of the
        // requests' departments have a row, and their descriptions, are read once; one without a
        // row is not asked for, and one whose description was read (an empty one too, which
        // asking for shows nothing either) is known as if asked once. Only a Null description is
        // asked for, each time, as it warns; every department is asked as before when that read
        // fails.
        std::set<int> con_fila;
        bool con_fila_leido = false;
        {
            QVariantList dptos;
            std::set<int> vistos;
            for (const Fila& x : filas)
                if (vistos.insert(x.dpto).second) dptos << x.dpto;
            try {
                std::map<int, QString> leidos;
                leer_por_partes(c, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto WHERE dpt_id IN (%1)"), {}, dptos, [&](const Recordset& r) {
                    const int id = a_entero(r.campo(0));
                    con_fila.insert(id);
                    const QVariant d = r.campo(1);
                    if (!d.isNull()) leidos.emplace(id, d.toString());
                });
                departamentos = std::move(leidos);
                con_fila_leido = true;
            } catch (const ErrorBD&) {
                con_fila.clear();
                departamentos.clear();
            }
        }
        EstilosFila estilos, encabezados, totales;
        for (size_t i = 0; i < filas.size(); ++i) {
            const Fila& x = filas[i];
            const QString trabajador =
                una_vez(trabajadores, x.trab, i + 1 == filas.size(), [&] { return describir_trabajador(x.trab); });
            const QString dpto = con_fila_leido && con_fila.count(x.dpto) == 0
                                     ? QString()
                                     : una_vez(departamentos, x.dpto, false, [&] { return buscar_descripcion_por_id(x.dpto, QStringLiteral("dpto")); });
            bloque_solicitud(h, x.id, trabajador, dpto, fecha_dma(x.fecha), nombre_tipo_mantenimiento(x.tipo), x.status2, x.obs);
            encabezado_columnas_insumos(h, encabezados);
            Totales t;
            escribir_lineas_insumos(h, lineas, x.id, t, estilos);
            fila_totales(h, t, 9, totales);
        }
    } else {
        const QString col = QStringLiteral("s.") + QString::fromLatin1(columna_agrupacion(agrupacion));
        std::vector<QVariant> valores;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT DISTINCT ") + col + QStringLiteral(" AS valor") + union_mov, p.valores);
            for (; !rs.eof(); rs.siguiente()) valores.push_back(rs.campo(QStringLiteral("valor")));
        }
        // Every group's requests in one read, then the lines of all of them in one read, as the
        // layout by request does. The read is the groups' own join with the request's number
        // beside its value: each request comes once, in the order the join gives it, which is the
        // order of a read of one group's requests (the same join, its rows of that value).
        const auto clave = [](const QVariant& v) { return v.isNull() ? QString() : QLatin1Char('=') + v.toString(); };
        std::map<QString, size_t> grupo_de;
        for (size_t g = 0; g < valores.size(); ++g) grupo_de.emplace(clave(valores[g]), g);
        std::vector<std::vector<int>> ids_de(valores.size());
        std::vector<int> todas;
        {
            Recordset rs;
            rs.abrir(c,
                     QStringLiteral("SELECT ") + col + QStringLiteral(" AS valor, s.man_id") + union_mov + QStringLiteral(" GROUP BY ") + col +
                         QStringLiteral(", s.man_id") + kPorPrimerMovimiento,
                     p.valores);
            for (; !rs.eof(); rs.siguiente()) {
                const auto g = grupo_de.find(clave(rs.campo(0)));
                if (g == grupo_de.end()) continue;  // (a request written after the groups were read)
                const int id = a_entero(rs.campo(1));
                ids_de[g->second].push_back(id);
                todas.push_back(id);
            }
        }
        const std::map<int, std::vector<LineaInsumo>> lineas = lineas_insumos_de(c, todas);
        EstilosFila estilos, encabezados, totales;
        for (size_t g = 0; g < valores.size(); ++g) {
            Totales t;
            agregar_fila_hoja(h);
            escribir_celda_texto(h, 1, h.filas(), titulo_grupo(agrupacion, valores[g]), true, 9, true, false, false, false);
            encabezado_columnas_insumos(h, encabezados);
            for (int id : ids_de[g]) escribir_lineas_insumos(h, lineas, id, t, estilos);
            fila_totales(h, t, 9, totales);
        }
    }
    bloquear_hoja_reporte(h);
}

void generar_reporte_mantenimiento_activos(Conexion& c, Hoja& h, const std::optional<QDate>& desde,
                                           const std::optional<QDate>& hasta, const QString& codigo, const QString& grupo) {
    const Periodo p = periodo(desde, hasta, QStringLiteral(" Desde el "));
    encabezado(h, QStringLiteral("Mantenimiento de Activos Fijos ") + p.texto, 7);
    QString filtro;
    QVariantList vf;
    const QString cod = codigo.trimmed();
    if (!cod.isEmpty()) {
        filtro = QStringLiteral(" AND e.mi_af = ?");
        vf << cod;
        bool ok = false;
        const int g = grupo.trimmed().toInt(&ok);
        if (ok) {
            filtro += QStringLiteral(" AND e.mi_gaf = ?");
            vf << g;
        }
    }
    struct Item {
        QString codigo;
        int grupo;
        QString descripcion;
    };
    std::vector<Item> items;
    {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT DISTINCT e.mi_af, e.mi_gaf, a.af_des FROM enc_mov_inv e INNER JOIN activo_fijo a "
                                "ON a.af_art = e.mi_af AND a.af_gaf = e.mi_gaf WHERE e.mi_mtto > 0") +
                     p.condicion + filtro,
                 p.valores + vf);
        for (; !rs.eof(); rs.siguiente())
            items.push_back({rs.texto(QStringLiteral("mi_af")), rs.entero(QStringLiteral("mi_gaf")), rs.texto(QStringLiteral("af_des"))});
    }
    Totales reporte;
    for (const Item& x : items) {
        Totales bloque;
        encabezado_bloque_mantenimiento(h, x.codigo + QLatin1Char(' ') + x.descripcion);
        lineas_mantenimiento(c, h, QStringLiteral("e.mi_af = ? AND e.mi_gaf = ?") + p.condicion, QVariantList{x.codigo, x.grupo} + p.valores,
                             bloque, reporte);
        fila_totales_abierta(h, bloque);
    }
    if (cod.isEmpty()) total_general(h, reporte);
}

void generar_reporte_mantenimiento_maquinas(Conexion& c, Hoja& h, const std::optional<QDate>& desde,
                                            const std::optional<QDate>& hasta, const QString& maquina) {
    const Periodo p = periodo(desde, hasta, QStringLiteral(" Desde el "));
    encabezado(h, QStringLiteral("Mantenimiento de Maquinarias ") + p.texto, 7);
    QString filtro;
    QVariantList vf;
    const QString m = maquina.trimmed();
    if (!m.isEmpty()) {
        filtro = QStringLiteral(" AND e.mi_maq = ?");
        vf << m.toInt();
    }
    std::vector<std::pair<int, QString>> items;
    {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT DISTINCT e.mi_maq, q.maq_des FROM enc_mov_inv e INNER JOIN maquinaria q ON q.maq_id = e.mi_maq "
                                "WHERE e.mi_mtto > 0") +
                     p.condicion + filtro,
                 p.valores + vf);
        for (; !rs.eof(); rs.siguiente()) items.emplace_back(rs.entero(QStringLiteral("mi_maq")), rs.texto(QStringLiteral("maq_des")));
    }
    Totales reporte;
    for (const auto& [id, des] : items) {
        Totales bloque;
        encabezado_bloque_mantenimiento(h, QString::number(id) + QLatin1Char(' ') + des);
        lineas_mantenimiento(c, h, QStringLiteral("e.mi_maq = ?") + p.condicion, QVariantList{id} + p.valores, bloque, reporte);
        fila_totales_abierta(h, bloque);
    }
    if (m.isEmpty()) total_general(h, reporte);
}

}  // namespace morvel
