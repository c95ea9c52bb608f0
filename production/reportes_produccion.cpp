#include "production/reportes_produccion.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/consultas_costo.h"
#include "production/celdas_impresion.h"
#include "production/rutinas_produccion.h"

#include <QColor>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QTime>
#include <QVariantList>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace morvel {

namespace {

const QColor kClaro3D(227, 227, 227);
const QString kFormatoNumero = QStringLiteral("#,##0.00");

// A time of day as the back ends return it (a time, or "HH:MM:SS" text, or a date and time).
QTime hora(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QTime) return v.toTime();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().time();
    const QString t = v.toString().trimmed();
    if (const QTime r = hora_hh_mm_ss(QStringView(t).left(8)); r.isValid()) return r;
    QTime r = QTime::fromString(t.left(8), QStringLiteral("HH:mm:ss"));
    if (!r.isValid()) r = QTime::fromString(t.left(5), QStringLiteral("HH:mm"));
    if (!r.isValid() && t.size() > 10) r = QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss"));
    return r;
}

QString letra(int columna) { return QString(QChar(u'A' + columna - 1)); }

// A value typed in a code box, bound as a number when it is one.
QVariant valor_codigo(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant(texto);
}

void encabezado(Hoja& h, const QString& titulo, int columnas, bool logo) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, columnas);
    if (logo) preparar_encabezado_reporte(h, titulo, 1, true, 1, 1, 2, 4, false, 2);
    else preparar_encabezado_reporte(h, titulo, 1, false, 0, 0, 0, 0, false, 2);
}

// "HH:mm" of a time, as QTime::toString gives it (a null text for an invalid time), without its
// format parser.
QString hh_mm(const QTime& t) {
    if (!t.isValid()) return QString();
    const int h = t.hour(), m = t.minute();
    const QChar texto[] = {QChar(u'0' + h / 10), QChar(u'0' + h % 10), QChar(u':'), QChar(u'0' + m / 10), QChar(u'0' + m % 10)};
    return QString(texto, 5);
}

// The style changes these reports give cells by the thousand, each worked out once per sheet and
// style (Hoja::estilo_derivado). The number and date formats are named by their place here; any
// other format is set the plain way.
const QString kFormatos[] = {kFormatoNumero, QStringLiteral("0"), QStringLiteral("#,##0.0000"), QStringLiteral("#,##0.000"),
                             QStringLiteral("dd/mm/yyyy")};

void con_formato(Hoja& h, int c, int f, const QString& formato) {
    static const char etiqueta = 0;
    for (quint64 i = 0; i < std::size(kFormatos); ++i)
        if (kFormatos[i] == formato) {
            h.modificar_estilo(c, f, &etiqueta, i, [i](EstiloCelda& e) { e.formato = kFormatos[i]; });
            return;
        }
    h.set_formato(c, f, formato);
}

void numero(Hoja& h, int c, int f, double v, const QString& formato = kFormatoNumero) {
    h.escribir_numero(c, f, v);
    con_formato(h, c, f, formato);
}

void entero(Hoja& h, int c, int f, double v) { numero(h, c, f, v, QStringLiteral("0")); }

void fecha(Hoja& h, int c, int f, const QDate& d) {
    if (!d.isValid()) return;
    con_formato(h, c, f, kFormatos[4]);  // first: the date then finds its format set
    h.escribir_fecha(c, f, d);
}

void derecha(Hoja& h, int c, int f) {
    static const char etiqueta = 0;
    h.modificar_estilo(c, f, &etiqueta, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
}

void centro(Hoja& h, int c, int f) {
    static const char etiqueta = 0;
    h.modificar_estilo(c, f, &etiqueta, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
}

// A multi-line text of at most 2000 characters over `span` cells of the row.
void multilinea(Hoja& h, int c, int f, int span, const QString& t) {
    if (span > 1) h.unir(c, f, span, 1);
    texto_ajustado(h, c, f, t);
}

void negrita_fila(Hoja& h, int f, int columnas, bool fondo) {
    static const char etiqueta = 0;
    for (int c = 1; c <= columnas; ++c)
        h.modificar_estilo(c, f, &etiqueta, fondo, [fondo](EstiloCelda& e) {
            e.negrita = true;
            if (fondo) e.color_fondo = kClaro3D;
        });
}

// A column-header row: the texts by column, bold on the 3-D light colour.
struct Titulo {
    int columna;
    const char* texto;
    bool derecha = false;
    double ancho = -1;  // -1: the sheet's default
};
// A title's text, made once per title (a grouped report writes the same titles for every group);
// the titles are literals, named by their address.
const QString& texto_titulo(const char* texto) {
    static QHash<const char*, QString> textos;
    auto it = textos.constFind(texto);
    if (it == textos.constEnd()) it = textos.insert(texto, QString::fromUtf8(texto));
    return *it;
}

int fila_titulos(Hoja& h, const std::vector<Titulo>& titulos, int columnas) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    for (const Titulo& t : titulos) {
        h.escribir_texto(t.columna, f, texto_titulo(t.texto));
        if (t.derecha) derecha(h, t.columna, f);
        if (t.ancho >= 0) h.set_ancho_columna(t.columna, t.ancho);
        if (t.ancho == 0) h.ocultar_columna(t.columna);
    }
    negrita_fila(h, f, columnas, true);
    return f;
}

void fila_titulo_grupo(Hoja& h, const QString& texto) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, texto);
    h.modificar_estilo(1, f, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 10;
    });
}

// The "Totales:" row: SUM of each summed column from the first data row to the row above
// (0 when there is no data row), bold, a top rule along the row.
void fila_totales(Hoja& h, int columna_etiqueta, const std::vector<int>& sumas, int primera, int columnas) {
    agregar_fila_hoja(h);
    const int f = h.filas(), n = f - 1;
    h.escribir_texto(columna_etiqueta, f, QStringLiteral("Totales:"));
    for (int c : sumas) {
        if (n >= primera)
            h.escribir_formula(c, f, QStringLiteral("SUM(%1%2:%1%3)").arg(letra(c)).arg(primera).arg(n));
        else
            h.escribir_numero(c, f, 0);
        h.set_formato(c, f, kFormatoNumero);
        derecha(h, c, f);
    }
    h.modificar_estilo(Rango{1, f, columnas, f}, [](EstiloCelda& e) {
        e.negrita = true;
        e.arriba = Borde{EstiloBorde::Fino, kClaro3D};
    });
}

QString titulo_listado(bool plano, const QString& plano_texto, const FiltroListadoProduccion& f, const QString& etiqueta) {
    return (plano ? plano_texto : QStringLiteral("Listado de Pedidos al ")) + (f.hasta ? f.hasta->toString(QStringLiteral("dd/MM/yyyy")) : QString()) +
           QLatin1Char(' ') + subtitulo_listado(f, etiqueta);
}

struct Condiciones {
    QString sql;
    QVariantList valores;
    void agregar(const QString& condicion, const QVariant& valor) {
        sql += QStringLiteral(" AND ") + condicion;
        valores << valor;
    }
};

void periodo(Condiciones& c, const QString& columna, const std::optional<QDate>& desde, const std::optional<QDate>& hasta) {
    if (desde) c.agregar(columna + QStringLiteral(" >= ?"), *desde);
    if (hasta) c.agregar(columna + QStringLiteral(" < ?"), hasta->addDays(1));
}

// The position of a field of an open read, by its name (Recordset::posicion_campo): a long loop
// reads its fields by position instead of looking each name up on every row.
class Posiciones {
public:
    explicit Posiciones(const Recordset& rs) : rs_(rs) {}
    int operator()(const char* nombre) const { return rs_.posicion_campo(QString::fromLatin1(nombre)); }

private:
    const Recordset& rs_;
};

QString nombre_completo(const Recordset& rs) {
    return rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
}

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

// ---------------------------------------------------------------- components versus produced

double receta(const QString& componente, double producido, int formula, int merma) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ren_cant FROM rencomponente WHERE ren_cant > 0 AND ren_merma = ? AND ren_com = ? AND ren_art = ? "
                                "ORDER BY ren_id"),
                 {std::abs(merma), formula, componente});
        return rs.eof() ? 0 : rs.doble(QStringLiteral("ren_cant")) * producido;
    } catch (const std::exception&) {
        return 0;
    }
}

void reporte_componentes_producido(Hoja& h, const FiltroComponentesProducido& f) {
    if (!(f.dolar > 0)) throw std::invalid_argument("El valor del dólar debe ser mayor que cero");
    Condiciones c;
    c.sql = QStringLiteral(" AND p.mi_tipo_mov = 1 AND p.mi_batch > 0 AND p.mi_prod <> 0");
    if (f.tarea > 0) c.agregar(QStringLiteral("p.mi_tarea = ?"), f.tarea);
    if (f.formula > 0) c.agregar(QStringLiteral("p.mi_batch = ?"), f.formula);
    if (f.produccion > 0) {
        c.agregar(QStringLiteral("p.mi_id = ?"), f.produccion);
        if (f.almacen > 0) c.agregar(QStringLiteral("p.mi_cod_alm = ?"), f.almacen);
    } else {
        periodo(c, QStringLiteral("p.mi_fecha"), f.desde, f.hasta);
    }

    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 9);
    preparar_encabezado_reporte(h, QStringLiteral("Comparativo Producción vs Componentes"), 7, true, 1, 1, 2, 4, false, 2);
    const double anchos[] = {12, 32, 10, 15, 15, 15, 15, 15, 10};
    for (int i = 0; i < 9; ++i) h.set_ancho_columna(i + 1, anchos[i]);
    const QString formato = QStringLiteral("#,##0.000");

    struct Produccion {
        int id, almacen, formula;
        QDate fecha;
    };
    struct Linea {
        QString codigo, descripcion;
        double cantidad = 0;
        int merma = 0;
        qlonglong movimiento = 0, renglon = 0;  // mi_id and mid_id: the order of the lines read
    };
    using Clave = QPair<int, int>;
    std::vector<Produccion> producciones;
    QHash<Clave, Linea> producto;  // the first line (lowest mid_id) of each production entry
    QHash<Clave, std::vector<Linea>> consumos;
    using ClaveReceta = QPair<QPair<int, int>, QString>;  // formula, merma, componente
    QHash<ClaveReceta, double> recetas;                    // the first quantity
    QHash<QString, double> costos;
    const QString desde_p = QStringLiteral(" FROM enc_mov_inv p ");
    // (the lines' quantities come as the server's text on MariaDB: the driver's own conversion of
    // each amount costs about as much as the rest of the row)
    const QString cantidad = columna_leida(QStringLiteral("d.mid_cantidad"), QStringLiteral("mid_cantidad"), conexion().es_mysql());
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT p.mi_id, p.mi_cod_alm, p.mi_batch, p.mi_fecha FROM enc_mov_inv p WHERE 1 = 1") + c.sql +
                 QStringLiteral(" ORDER BY p.mi_fecha, p.mi_id"),
             c.valores);
    {
        const Posiciones pos(rs);
        const int p_id = pos("mi_id"), p_alm = pos("mi_cod_alm"), p_batch = pos("mi_batch"), p_fecha = pos("mi_fecha");
        for (; !rs.eof(); rs.siguiente())
            producciones.push_back(
                {a_entero(rs.campo(p_id)), a_entero(rs.campo(p_alm)), a_entero(rs.campo(p_batch)), a_fecha(rs.campo(p_fecha))});
    }
    rs.cerrar();
    if (producciones.empty()) return;
    // (the lines' order is kept in memory: the server's sort of every line cost more than the rest)
    rs.abrir(QStringLiteral("SELECT d.mid_id, d.mid_id_mov, d.mid_cod_alm, d.mid_cod_art, d.mid_desc_art, ") + cantidad +
                 QStringLiteral(" FROM det_mov_inv d INNER JOIN enc_mov_inv p ON d.mid_id_mov = p.mi_id AND d.mid_cod_alm = p.mi_cod_alm "
                            "AND d.mid_tipo_mov = p.mi_tipo_mov WHERE 1 = 1") +
                 c.sql,
             c.valores);
    {
        const Posiciones pos(rs);
        const int p_id = pos("mid_id"), p_mov = pos("mid_id_mov"), p_alm = pos("mid_cod_alm"), p_art = pos("mid_cod_art"),
                  p_des = pos("mid_desc_art"), p_cant = pos("mid_cantidad");
        for (; !rs.eof(); rs.siguiente()) {
            const Clave k(a_entero(rs.campo(p_mov)), a_entero(rs.campo(p_alm)));
            const qlonglong renglon = a_entero_largo(rs.campo(p_id));
            const auto it = producto.constFind(k);
            if (it != producto.constEnd() && it->renglon < renglon) continue;
            producto.insert(k, Linea{a_texto(rs.campo(p_art)), a_texto(rs.campo(p_des)), a_doble(rs.campo(p_cant)), 0, 0, renglon});
        }
    }
    rs.cerrar();
    // each entry's consumed lines by exit movement and line (mid_id is the lines' key: no ties)
    rs.abrir(QStringLiteral("SELECT e.mi_id_rel, e.mi_cod_alm_rel, e.mi_id, d.mid_id, d.mid_cod_art, d.mid_desc_art, ") + cantidad +
                 QStringLiteral(", d.mid_merma") + desde_p +
                 QStringLiteral("INNER JOIN enc_mov_inv e ON e.mi_id_rel = p.mi_id AND e.mi_cod_alm_rel = p.mi_cod_alm "
                                "INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id "
                                "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov WHERE 1 = 1") +
                 c.sql,
             c.valores);
    {
        const Posiciones pos(rs);
        const int p_rel = pos("mi_id_rel"), p_alm = pos("mi_cod_alm_rel"), p_mov = pos("mi_id"), p_id = pos("mid_id"), p_art = pos("mid_cod_art"),
                  p_des = pos("mid_desc_art"), p_cant = pos("mid_cantidad"), p_merma = pos("mid_merma");
        for (; !rs.eof(); rs.siguiente())
            consumos[Clave(a_entero(rs.campo(p_rel)), a_entero(rs.campo(p_alm)))].push_back(
                Linea{a_texto(rs.campo(p_art)), a_texto(rs.campo(p_des)), a_doble(rs.campo(p_cant)), a_entero(rs.campo(p_merma)),
                      a_entero_largo(rs.campo(p_mov)), a_entero_largo(rs.campo(p_id))});
    }
    rs.cerrar();
    for (std::vector<Linea>& v : consumos)
        std::sort(v.begin(), v.end(), [](const Linea& a, const Linea& b) {
            return a.movimiento != b.movimiento ? a.movimiento < b.movimiento : a.renglon < b.renglon;
        });
    // The formulas' lines, of the formulas the listed entries name (a formula's lines are read
    // together, so its first quantity of each component is the one of the whole read).
    QVariantList formulas;
    {
        QSet<int> vistas;
        for (const Produccion& p : producciones)
            if (!vistas.contains(p.formula)) {
                vistas.insert(p.formula);
                formulas << p.formula;
            }
    }
    leer_por_partes(conexion(),
                    QStringLiteral("SELECT r.ren_com, r.ren_merma, r.ren_art, r.ren_cant FROM rencomponente r WHERE r.ren_cant > 0 "
                                   "AND r.ren_com IN (%1) ORDER BY r.ren_id"),
                    {}, formulas, [&recetas](const Recordset& r) {
                        const ClaveReceta k({a_entero(r.campo(0)), a_entero(r.campo(1))}, a_texto(r.campo(2)));
                        if (!recetas.contains(k)) recetas.insert(k, a_doble(r.campo(3)));
                    });

    // Every cell below the heading is written once, in a row just added, whose cells all have the
    // style a new cell has (index 0): each kind of cell's style is worked out once for the run and
    // given by its index.
    static const char etiqueta_texto = 0, etiqueta_cifra = 0, etiqueta_centro = 0, etiqueta_entero = 0;
    const auto estilo_texto = [&h](bool negrita) {
        return h.estilo_derivado(0, &etiqueta_texto, negrita, [negrita](EstiloCelda& e) {
            e.tamano = 10;
            e.negrita = negrita;
        });
    };
    // (the number's format and the figure's style given in one change)
    const auto estilo_cifra = [&h, &formato](bool negrita) {
        return h.estilo_derivado(0, &etiqueta_cifra, negrita, [negrita, &formato](EstiloCelda& e) {
            e.formato = formato;
            e.tamano = 10;
            e.negrita = negrita;
            e.alineacion_h = AlineacionH::Derecha;
        });
    };
    const int s_texto = estilo_texto(false), s_texto_negrita = estilo_texto(true), s_cifra = estilo_cifra(false),
              s_cifra_negrita = estilo_cifra(true);
    const int s_centro = h.estilo_derivado(s_texto, &etiqueta_centro, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
    const int s_entero = h.estilo_derivado(0, &etiqueta_entero, 0, [](EstiloCelda& e) { e.formato = QStringLiteral("0"); });
    auto texto = [&h](int col, int f, const QString& t, int estilo) {
        h.escribir_texto(col, f, t);
        h.set_indice_estilo(col, f, estilo);
    };
    auto cifra = [&h](int col, int f, double v, int estilo) {
        h.escribir_numero(col, f, v);
        h.set_indice_estilo(col, f, estilo);
    };
    // The column titles are the same for every production: written and styled in full the first
    // time, then their texts with the styles the first row got.
    const std::vector<Titulo> titulos{{1, "Código"},    {2, "Descripción"}, {3, "Merma"},           {4, "Receta", true}, {5, "Real", true},
                                      {6, "Diferencia", true}, {7, "Costo", true}, {8, "Costo Total", true}, {9, "Dolar", true}};
    std::vector<int> estilos_titulos;
    const QString t_producto = QStringLiteral("Producto"), t_movimiento = QStringLiteral("Movimiento"), t_cantidad = QStringLiteral("Cantidad"),
                  t_fecha = QStringLiteral("Fecha"), t_si = QStringLiteral("Si"), t_no = QStringLiteral("-"), t_total = QStringLiteral("Total");
    for (const Produccion& p : producciones) {
        const Clave k(p.id, p.almacen);
        const auto it = consumos.constFind(k);
        if (it == consumos.constEnd() || it->empty()) continue;
        double producido = 0;
        if (const auto pr = producto.constFind(k); pr != producto.constEnd()) {
            producido = pr->cantidad;
            agregar_fila_hoja(h);
            int r = h.filas();
            texto(1, r, t_producto, s_texto);
            texto(2, r, pr->codigo + QLatin1Char(' ') + pr->descripcion, s_texto);
            texto(6, r, t_movimiento, s_texto);
            cifra(7, r, p.id, s_entero);
            agregar_fila_hoja(h);
            r = h.filas();
            texto(1, r, t_cantidad, s_texto);
            cifra(2, r, producido, s_cifra);
            texto(6, r, t_fecha, s_texto);
            texto(7, r, fecha_dma(p.fecha), s_texto);
            if (estilos_titulos.empty()) {
                r = fila_titulos(h, titulos, 9);
                centro(h, 3, r);
                for (const Titulo& t : titulos) estilos_titulos.push_back(h.indice_estilo(t.columna, r));
            } else {
                agregar_fila_hoja(h);
                r = h.filas();
                for (size_t i = 0; i < titulos.size(); ++i) texto(titulos[i].columna, r, texto_titulo(titulos[i].texto), estilos_titulos[i]);
            }
        }
        double total_costo = 0, total_dolar = 0;
        for (const Linea& l : *it) {
            agregar_fila_hoja(h);
            const int r = h.filas();
            const double requerido =
                recetas.value(ClaveReceta({p.formula, std::abs(l.merma)}, l.codigo), 0) * producido;
            const double diferencia = requerido - l.cantidad;
            auto costo_it = costos.constFind(l.codigo);
            if (costo_it == costos.constEnd())
                costo_it = costos.insert(l.codigo, costo_promedio_anterior(l.codigo, f.hasta, 0, 0, 0, false, 0));
            const double costo = *costo_it;
            const double costo_total = diferencia < 0 ? costo * diferencia : 0;
            const double dolar = costo_total / f.dolar;
            total_costo += costo_total;
            total_dolar += dolar;
            texto(1, r, l.codigo, s_texto);
            texto(2, r, l.descripcion, s_texto);
            texto(3, r, l.merma != 0 ? t_si : t_no, s_centro);
            cifra(4, r, requerido, s_cifra);
            cifra(5, r, l.cantidad, s_cifra);
            cifra(6, r, diferencia, s_cifra);
            cifra(7, r, costo, s_cifra);
            cifra(8, r, costo_total, s_cifra);
            cifra(9, r, dolar, s_cifra);
        }
        if (total_costo != 0) {
            agregar_fila_hoja(h);
            const int r = h.filas();
            texto(7, r, t_total, s_texto_negrita);
            cifra(8, r, total_costo, s_cifra_negrita);
            cifra(9, r, total_dolar, s_cifra_negrita);
        }
    }
}

// ---------------------------------------------------------------- detailed production cost

namespace {

void seccion_costo(Hoja& h, const QString& titulo) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, titulo);
    h.modificar_estilo(1, f, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 10;
    });
}

int titulos_costo(Hoja& h) {
    return fila_titulos(h,
                        {{1, "Código"}, {2, "Descripción"}, {3, "Medida"}, {4, "Cantidad", true}, {5, "Costo Prom", true}, {6, "Total", true}},
                        6);
}

// An item row; a unit cost left empty waits for the user (the cell stays editable).
void renglon_costo(Hoja& h, const QString& codigo, const QString& descripcion, const QString& unidad, double cantidad,
                   std::optional<double> costo) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, codigo);
    h.escribir_texto(2, f, descripcion);
    h.escribir_texto(3, f, unidad);
    numero(h, 4, f, cantidad, QStringLiteral("#,##0.0000"));
    if (costo) numero(h, 5, f, *costo);
    else h.set_formato(5, f, kFormatoNumero);
    h.escribir_formula(6, f, QStringLiteral("D%1*E%1").arg(f));
    h.set_formato(6, f, kFormatoNumero);
}

// Totals of a section: the quantities and the line totals (unit costs are not added up).
void totales_costo(Hoja& h, int primera) {
    agregar_fila_hoja(h);
    const int f = h.filas(), n = f - 1;
    h.escribir_texto(3, f, QStringLiteral("Totales:"));
    for (int c : {4, 6}) {
        if (n >= primera) h.escribir_formula(c, f, QStringLiteral("SUM(%1%2:%1%3)").arg(letra(c)).arg(primera).arg(n));
        else h.escribir_numero(c, f, 0);
        h.set_formato(c, f, c == 4 ? QStringLiteral("#,##0.0000") : kFormatoNumero);
    }
    negrita_fila(h, f, 6, false);
}

}  // namespace

void reporte_costo_produccion_detallado(Hoja& h, const QString& producto, const QString& descripcion, double cantidad,
                                        const QDate& hoy) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 6);
    preparar_encabezado_reporte(h, QStringLiteral("Costo de producción"), 6, false, 0, 0, 0, 0, false, 2);

    seccion_costo(h, producto + QLatin1Char(' ') + descripcion);
    int primera = titulos_costo(h) + 1;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT o.op_id, r.ren_art, r.ren_des, r.ren_cant, u.uni_des FROM ren_op r "
                            "INNER JOIN orden_prod o ON o.op_id = r.ren_op LEFT JOIN unidad u ON u.uni_id = r.ren_uni "
                            "WHERE o.op_art = ? ORDER BY o.op_id DESC, r.ren_id"),
             {producto});
    int orden = 0;
    for (; !rs.eof(); rs.siguiente()) {
        const int op = rs.entero(QStringLiteral("op_id"));
        if (orden != 0 && op != orden) break;
        orden = op;
        const QString codigo = rs.texto(QStringLiteral("ren_art"));
        double costo = ultimo_costo_entrada_a_fecha(codigo, hoy);
        if (costo == 0) costo = costo_promedio_entradas_a_fecha(codigo, hoy);
        renglon_costo(h, codigo, rs.texto(QStringLiteral("ren_des")), rs.texto(QStringLiteral("uni_des")),
                      cantidad * rs.doble(QStringLiteral("ren_cant")), costo);
    }
    rs.cerrar();
    totales_costo(h, primera);

    // Hours per task and per machine over the labour records of the product's orders.
    struct Horas {
        QString codigo, descripcion;
        double horas = 0;
    };
    std::vector<Horas> tareas, maquinas;
    auto sumar = [](std::vector<Horas>& v, const QString& codigo, const QString& descripcion, double horas) {
        for (Horas& x : v)
            if (x.codigo == codigo && x.descripcion == descripcion) {
                x.horas += horas;
                return;
            }
        v.push_back({codigo, descripcion, horas});
    };
    rs.abrir(QStringLiteral("SELECT m.mo_tipo, c.cla_id, c.cla_des, m.mo_hi, m.mo_hf, q.maq_id, q.maq_cod, q.maq_des FROM mano_obra m "
                            "LEFT JOIN clasificacion c ON c.cla_id = m.mo_tipo LEFT JOIN maquinaria q ON q.maq_id = m.mo_maq "
                            "WHERE m.mo_op IN (SELECT op_id FROM orden_prod WHERE op_art = ?) ORDER BY m.mo_id"),
             {producto});
    for (; !rs.eof(); rs.siguiente()) {
        const double horas = horas_trabajadas(hora(rs.campo(QStringLiteral("mo_hi"))), hora(rs.campo(QStringLiteral("mo_hf"))));
        if (!rs.nulo(QStringLiteral("cla_id")))
            sumar(tareas, rs.texto(QStringLiteral("mo_tipo")), rs.texto(QStringLiteral("cla_des")), horas);
        if (!rs.nulo(QStringLiteral("maq_id")))
            sumar(maquinas, rs.texto(QStringLiteral("maq_cod")), rs.texto(QStringLiteral("maq_des")), horas);
    }
    rs.cerrar();
    seccion_costo(h, QStringLiteral("Mano de Obra"));
    primera = titulos_costo(h) + 1;
    for (const Horas& x : tareas) renglon_costo(h, x.codigo, x.descripcion, QStringLiteral("Horas"), x.horas, std::nullopt);
    totales_costo(h, primera);
    seccion_costo(h, QStringLiteral("Maquinaria"));
    primera = titulos_costo(h) + 1;
    for (const Horas& x : maquinas) renglon_costo(h, x.codigo, x.descripcion, QStringLiteral("Horas"), x.horas, std::nullopt);
    totales_costo(h, primera);
    seccion_costo(h, QStringLiteral("Otros Costos"));
}

// ---------------------------------------------------------------- finished products

void reporte_productos_terminados(Hoja& h, const FiltroProductosTerminados& f, const std::function<bool()>& avanzar) {
    Condiciones c;
    periodo(c, QStringLiteral("o.op_fecha"), f.desde, f.hasta);
    if (!f.estado.isEmpty()) c.agregar(QStringLiteral("o.op_status = ?"), f.estado);
    if (!f.producto.isEmpty()) c.agregar(QStringLiteral("e.enc_art = ?"), f.producto);

    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 6);
    h.set_ancho_columna(6, 0);
    h.ocultar_columna(6);
    preparar_encabezado_reporte(h, QStringLiteral("Producción detallada "), 1, false, 0, 0, 0, 0, false, 2);
    fila_titulos(h, {{1, "Producto Final"}, {2, "Batch"}, {3, "Cantidad", true}, {4, "Producido", true}, {5, "Pendiente", true}}, 6);

    struct Orden {
        int id = 0, batch = 0, seg = 0, lote = 0;
        QDate fecha;
        double cantidad = 0;
        QString producto;
    };
    const QString base = QStringLiteral("SELECT o.op_id, o.op_fecha, o.op_batch, o.op_seg, o.op_cant, a.descripcion, e.enc_lote "
                                        "FROM orden_prod o INNER JOIN enccomponente e ON e.enc_id = o.op_batch "
                                        "INNER JOIN articulos a ON a.codigo = e.enc_art WHERE (o.op_status IS NULL OR o.op_status <> 'ANULADO')");
    auto leer = [](const Recordset& rs) {
        Orden o;
        o.id = rs.entero(QStringLiteral("op_id"));
        o.fecha = rs.fecha(QStringLiteral("op_fecha"));
        o.batch = rs.entero(QStringLiteral("op_batch"));
        o.seg = rs.entero(QStringLiteral("op_seg"));
        o.cantidad = rs.doble(QStringLiteral("op_cant"));
        o.producto = rs.texto(QStringLiteral("descripcion"));
        o.lote = rs.entero(QStringLiteral("enc_lote"));
        return o;
    };
    std::vector<Orden> principales;
    QHash<int, std::vector<Orden>> siguientes;
    QList<int> ids;
    Recordset rs;
    rs.abrir(base + QStringLiteral(" AND o.op_id = o.op_seg") + c.sql + QStringLiteral(" ORDER BY o.op_id"), c.valores);
    for (; !rs.eof(); rs.siguiente()) {
        principales.push_back(leer(rs));
        ids << principales.back().id;
    }
    rs.cerrar();
    rs.abrir(base + QStringLiteral(" AND o.op_id <> o.op_seg AND o.op_seg IN (SELECT o.op_id FROM orden_prod o INNER JOIN enccomponente e "
                                   "ON e.enc_id = o.op_batch INNER JOIN articulos a ON a.codigo = e.enc_art "
                                   "WHERE (o.op_status IS NULL OR o.op_status <> 'ANULADO') AND o.op_id = o.op_seg") +
                 c.sql + QStringLiteral(") ORDER BY o.op_id"),
             c.valores);
    for (; !rs.eof(); rs.siguiente()) {
        const Orden o = leer(rs);
        siguientes[o.seg].push_back(o);
        ids << o.id;
    }
    rs.cerrar();
    const QHash<int, double> producido = cantidades_producidas_ordenes(ids);
    const QString mascara = empresa().formato_numero;

    for (const Orden& m : principales) {
        const double prod_m = producido.value(m.id);
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, m.producto);
        h.modificar_estilo(1, r, [](EstiloCelda& e) { e.negrita = true; });
        const QString textos[] = {QStringLiteral("Fecha: ") + fecha_dma(m.fecha) + QStringLiteral("  Orden Nro: ") + QString::number(m.id),
                                  QStringLiteral("A producir: ") + formatear_numero(m.cantidad, mascara),
                                  QStringLiteral("Producidas: ") + formatear_numero(prod_m, mascara),
                                  QStringLiteral("Pendientes: ") + formatear_numero(m.cantidad - prod_m, mascara)};
        for (const QString& t : textos) {
            agregar_fila_hoja(h);
            h.escribir_texto(1, h.filas(), t);
        }
        double suma_cant = 0, suma_prod = 0;
        int k = 0;
        for (const Orden& s : siguientes.value(m.id)) {
            int fila = r + k++;
            if (fila > h.filas()) {
                agregar_fila_hoja(h);
                fila = h.filas();
            }
            const double p = producido.value(s.id);
            h.escribir_texto(2, fila, QString::number(s.batch) + QLatin1Char(' ') + s.producto + QStringLiteral("  nro de lote : ") +
                                          QString::number(s.lote));
            numero(h, 3, fila, s.cantidad);
            numero(h, 4, fila, p);
            numero(h, 5, fila, s.cantidad - p);
            entero(h, 6, fila, s.id);
            suma_cant += s.cantidad;
            suma_prod += p;
            if (avanzar && !avanzar()) return;
        }
        agregar_fila_hoja(h);
        const int t = h.filas();
        h.escribir_texto(2, t, QStringLiteral("Totales:"));
        numero(h, 3, t, suma_cant);
        numero(h, 4, t, suma_prod);
        numero(h, 5, t, suma_cant - suma_prod);
        h.modificar_estilo(Rango{1, t, 6, t}, [](EstiloCelda& e) {
            e.negrita = true;
            e.abajo = Borde{EstiloBorde::Fino, kClaro3D};
        });
        agregar_fila_hoja(h);
    }
}

// ---------------------------------------------------------------- articles invoiced to a client

QString orden_prod(const QString& tipo_doc, const QString& numero) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT td_pre, nro_pre FROM encventa WHERE tipo_doc = ? AND numero = ?"),
             {tipo_doc, numero.trimmed().isEmpty() ? 0 : numero.trimmed().toInt()});
    if (rs.eof()) return QStringLiteral("N/A");
    return rs.texto(QStringLiteral("td_pre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nro_pre"));
}

void reporte_articulos_despachados(Hoja& h, const FiltroArticulosDespachados& f) {
    Condiciones c;
    c.sql = QStringLiteral(" AND e.tipo_doc IN (SELECT td_tipo FROM tipo_doc WHERE td_ne = 0 AND td_fiscal <> 0)");
    if (!f.tipo_doc.trimmed().isEmpty()) c.agregar(QStringLiteral("e.tipo_doc = ?"), f.tipo_doc.trimmed());
    periodo(c, QStringLiteral("e.fecha_emision"), f.desde, f.hasta);
    if (!f.articulo.isEmpty()) c.agregar(QStringLiteral("a.codigo = ?"), f.articulo);

    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 6);
    h.set_filas_fijas(5);
    preparar_encabezado_reporte(h, QStringLiteral("Información General ") + f.nombre_cliente, 1, false, 0, 0, 0, 0, false, 2);

    QVariantList valores{f.tipo_cliente, f.cliente};
    valores << c.valores;
    Recordset rs;
    // A credit note gives back what was invoiced: its quantities count negative.
    rs.abrir(QStringLiteral("SELECT r.codart, a.descripcion, e.nro_orden, r.fecha, r.cantidad, r.tipo_doc, r.nota, e.numero, e.status, "
                            "COALESCE(t.td_nc, 0) AS td_nc, p.numero AS pre_numero, p.td_pre AS pre_td, p.nro_pre AS pre_nro "
                            "FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart "
                            "INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                            "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                            "LEFT JOIN encventa p ON p.tipo_doc = e.td_pre AND p.numero = e.nro_pre "
                            "WHERE e.tipo = ? AND e.codcli = ?") +
                 condicion_sin_anulados(QStringLiteral("e.status")) + c.sql + QStringLiteral(" ORDER BY r.codart, r.fecha DESC, e.numero DESC"),
             valores);
    QString actual;
    bool abierto = false;
    double suma = 0;
    auto cerrar = [&] {
        agregar_fila_hoja(h);
        const int t = h.filas();
        h.modificar_estilo(Rango{1, t, 6, t}, [](EstiloCelda& e) { e.arriba = Borde{EstiloBorde::Puntos, kClaro3D}; });
        h.escribir_texto(2, t, QStringLiteral("Total: "));
        numero(h, 3, t, suma);
        h.modificar_estilo(Rango{2, t, 3, t}, [](EstiloCelda& e) { e.negrita = true; });
        agregar_fila_hoja(h);
    };
    for (; !rs.eof(); rs.siguiente()) {
        const QString codigo = rs.texto(QStringLiteral("codart"));
        if (!abierto || codigo != actual) {
            if (abierto) cerrar();
            fila_titulo_grupo(h, codigo + QLatin1Char(' ') + rs.texto(QStringLiteral("descripcion")));
            h.modificar_estilo(1, h.filas(), [](EstiloCelda& e) { e.tamano = 12; });
            fila_titulos(h, {{1, "Fecha"}, {2, "Documento"}, {3, "Cantidad", true}, {4, "Orden Prod."}, {5, "Oc. Cliente"}, {6, "Notas", false, 20}}, 6);
            actual = codigo;
            abierto = true;
            suma = 0;
        }
        const double cantidad = cifra_documento_reporte(rs.doble(QStringLiteral("cantidad")), rs.texto(QStringLiteral("status")),
                                                        rs.entero(QStringLiteral("td_nc")) != 0);
        suma += cantidad;
        agregar_fila_hoja(h);
        const int f2 = h.filas();
        h.escribir_texto(1, f2, fecha_dma(rs.fecha(QStringLiteral("fecha"))));
        h.escribir_texto(2, f2, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")));
        numero(h, 3, f2, cantidad);
        h.escribir_texto(4, f2, rs.nulo(QStringLiteral("pre_numero"))
                                    ? QStringLiteral("N/A")
                                    : rs.texto(QStringLiteral("pre_td")) + QLatin1Char(' ') + rs.texto(QStringLiteral("pre_nro")));
        h.escribir_texto(5, f2, rs.texto(QStringLiteral("nro_orden")));
        h.escribir_texto(6, f2, rs.texto(QStringLiteral("nota")));
    }
    if (abierto) cerrar();
    bloquear_hoja_reporte(h);
}

}  // namespace morvel
