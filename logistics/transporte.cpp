#include "logistics/transporte.h"

#include "core/db/busqueda_texto.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/rutas.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QHash>
#include <functional>
#include <map>

namespace morvel {

namespace {

const QColor kLuz3d(227, 227, 227);
const QString kFecha = QStringLiteral("dd/MM/yyyy");

QVariant fecha_o_nulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
short verdadero() { return sesion().dialecto_verdadero; }
short bandera(bool b) { return b ? verdadero() : short(0); }

int siguiente_id(const QString& columna, const QString& tabla) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MAX(%1) FROM %2").arg(columna, tabla) + bloqueo_lectura());
    return (rs.eof() ? 0 : a_entero(rs.campo(0))) + 1;
}

// Inserts a numbered row with the largest stored number plus 1: when another workstation took it
// meanwhile, the table's key refuses the insert and the save fails with the database's message.
int insertar_numerado(const QString& columna, const QString& tabla, const std::function<void(int)>& insertar) {
    const int n = siguiente_id(columna, tabla);
    insertar(n);
    return n;
}

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

void negrita_fila(Hoja& h, int fila, int columnas) {
    for (int c = 1; c <= columnas; ++c) h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.negrita = true; });
}

void fondo_fila(Hoja& h, int fila, int columnas) {
    for (int c = 1; c <= columnas; ++c)
        h.modificar_estilo(c, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kLuz3d;
        });
}

}  // namespace

// ---- rates

int ultima_tarifa() { return siguiente_id(QStringLiteral("tar_id"), QStringLiteral("enctarifa")); }

int validar_destino(int id_actual, int destino, int transporte) {
    if (id_actual != 0) return 0;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tar_id FROM enctarifa WHERE tar_des = ? AND tar_tra = ? ORDER BY tar_id"), {destino, transporte});
    return rs.eof() ? 0 : rs.entero(QStringLiteral("tar_id"));
}

std::optional<Tarifa> cargar_tarifa(int id) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tar_id, tar_des, tar_tra, tar_por, tar_mon, tar_ina, tar_var FROM enctarifa WHERE tar_id = ?"), {id});
    if (rs.eof()) return std::nullopt;
    Tarifa t;
    t.id = rs.entero(QStringLiteral("tar_id"));
    t.destino = rs.entero(QStringLiteral("tar_des"));
    t.transporte = rs.entero(QStringLiteral("tar_tra"));
    t.porcentaje = rs.doble(QStringLiteral("tar_por"));
    t.monto = rs.doble(QStringLiteral("tar_mon"));
    t.inactiva = rs.entero(QStringLiteral("tar_ina")) != 0;
    t.variable = rs.entero(QStringLiteral("tar_var")) == verdadero();
    rs.cerrar();
    rs.abrir(QStringLiteral("SELECT ren_id, ren_des, ren_has, ren_mon, ren_por FROM rentarifa WHERE ren_tar = ? ORDER BY ren_des, ren_id"),
             {id});
    for (; !rs.eof(); rs.siguiente())
        t.rangos.push_back({rs.entero(QStringLiteral("ren_id")), rs.doble(QStringLiteral("ren_des")), rs.doble(QStringLiteral("ren_has")),
                            rs.doble(QStringLiteral("ren_mon")), rs.doble(QStringLiteral("ren_por"))});
    return t;
}

int guardar_tarifa(const Tarifa& t) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        int id = t.id;
        const QVariantList valores{t.destino, t.transporte, t.porcentaje, t.monto, bandera(t.inactiva), bandera(t.variable)};
        if (id != 0) {
            c.ejecutar(QStringLiteral("UPDATE enctarifa SET tar_des = ?, tar_tra = ?, tar_por = ?, tar_mon = ?, tar_ina = ?, tar_var = ? "
                                      "WHERE tar_id = ?"),
                       valores + QVariantList{id});
        } else {
            id = insertar_numerado(QStringLiteral("tar_id"), QStringLiteral("enctarifa"), [&](int n) {
                c.ejecutar(QStringLiteral("INSERT INTO enctarifa (tar_id, tar_des, tar_tra, tar_por, tar_mon, tar_ina, tar_var) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           QVariantList{n} + valores);
            });
        }
        for (const RangoTarifa& r : t.rangos) {
            if (!(r.desde > 0 && r.hasta > 0)) continue;
            if (r.id != 0)
                c.ejecutar(QStringLiteral("UPDATE rentarifa SET ren_des = ?, ren_has = ?, ren_mon = ?, ren_por = ? WHERE ren_id = ?"),
                           {r.desde, r.hasta, r.monto, r.porcentaje, r.id});
            else
                c.ejecutar(QStringLiteral("INSERT INTO rentarifa (ren_des, ren_has, ren_mon, ren_por, ren_tar) VALUES (?, ?, ?, ?, ?)"),
                           {r.desde, r.hasta, r.monto, r.porcentaje, id});
        }
        return id;
    });
}

void inactivar_tarifa(int id, bool inactiva) {
    conexion().ejecutar(QStringLiteral("UPDATE enctarifa SET tar_ina = ? WHERE tar_id = ?"), {bandera(inactiva), id});
}

void eliminar_rango_tarifa(int id_rango) {
    conexion().ejecutar(QStringLiteral("DELETE FROM rentarifa WHERE ren_id = ?"), {id_rango});
}

std::vector<FilaTarifa> listar_tarifas(int destino, int transporte) {
    QString sql = QStringLiteral("SELECT tar_id, des_des, tra_des, tar_ina FROM enctarifa INNER JOIN destino ON tar_des = des_id "
                                 "INNER JOIN transporte ON tar_tra = tra_id WHERE 1 = 1");
    QVariantList v;
    if (destino > 0) sql += QStringLiteral(" AND tar_des = ?"), v << destino;
    if (transporte > 0) sql += QStringLiteral(" AND tar_tra = ?"), v << transporte;
    sql += QStringLiteral(" ORDER BY tar_id");
    std::vector<FilaTarifa> filas;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente())
        filas.push_back({rs.entero(QStringLiteral("tar_id")), rs.texto(QStringLiteral("des_des")), rs.texto(QStringLiteral("tra_des")),
                         rs.entero(QStringLiteral("tar_ina")) != 0});
    return filas;
}

// ---- vehicles

int guardar_vehiculo(int id, const QString& placa, const QString& descripcion, int chofer) {
    const QVariant ch = chofer > 0 ? QVariant(chofer) : QVariant();
    Conexion& c = conexion();
    if (id != 0) {
        c.ejecutar(QStringLiteral("UPDATE vehiculo SET veh_pla = ?, veh_des = ?, veh_chofer = ? WHERE veh_id = ?"), {placa, descripcion, ch, id});
        return id;
    }
    c.ejecutar(QStringLiteral("INSERT INTO vehiculo (veh_pla, veh_des, veh_chofer) VALUES (?, ?, ?)"), {placa, descripcion, ch});
    return int(c.ultimo_id());
}

void eliminar_vehiculo(int id) { conexion().ejecutar(QStringLiteral("DELETE FROM vehiculo WHERE veh_id = ?"), {id}); }

// ---- trips

int ultima_ruta() { return siguiente_id(QStringLiteral("rut_id"), QStringLiteral("encruta")); }

namespace {

std::vector<LineaDeduccion> lineas_ruta(int id, short clase) {
    std::vector<LineaDeduccion> l;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ren_id, ren_ded, ren_des, ren_mon FROM renruta WHERE ren_rut = ? AND ren_tar = ? ORDER BY ren_id"),
             {id, clase});
    for (; !rs.eof(); rs.siguiente())
        l.push_back({rs.entero(QStringLiteral("ren_id")), rs.entero(QStringLiteral("ren_ded")), rs.texto(QStringLiteral("ren_des")),
                     rs.doble(QStringLiteral("ren_mon"))});
    return l;
}

void insertar_linea_ruta(Conexion& c, int id_ruta, const LineaDeduccion& l, short clase) {
    c.ejecutar(QStringLiteral("INSERT INTO renruta (ren_rut, ren_ded, ren_des, ren_mon, ren_tar) VALUES (?, ?, ?, ?, ?)"),
               {id_ruta, l.deduccion, texto_columna(l.descripcion), l.monto, clase});
}

}  // namespace

std::optional<Ruta> cargar_ruta(int id) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM encruta WHERE rut_id = ?"), {id});
    if (rs.eof()) return std::nullopt;
    Ruta r;
    r.id = rs.entero(QStringLiteral("rut_id"));
    r.fecha = rs.fecha(QStringLiteral("rut_fec"));
    r.trabajador = rs.entero(QStringLiteral("rut_emp"));
    r.destino = rs.entero(QStringLiteral("rut_des"));
    r.transporte = rs.entero(QStringLiteral("rut_tra"));
    r.vehiculo = rs.entero(QStringLiteral("rut_veh"));
    r.cantidad = rs.doble(QStringLiteral("rut_can"));
    r.porcentaje = rs.doble(QStringLiteral("rut_por"));
    r.monto = rs.doble(QStringLiteral("rut_mon"));
    r.pago = rs.nulo(QStringLiteral("rut_pag")) ? QDate() : rs.fecha(QStringLiteral("rut_pag"));
    r.comentario = rs.texto(QStringLiteral("rut_com"));
    r.guia = rs.texto(QStringLiteral("rut_nro"));
    r.origen = rs.texto(QStringLiteral("rut_ori"));
    r.inactiva = rs.entero(QStringLiteral("rut_ina")) != 0;
    rs.cerrar();
    r.deducciones = lineas_ruta(id, 0);
    r.deducciones_tarifa = lineas_ruta(id, verdadero());
    return r;
}

QString validar_ruta(const Ruta& r) {
    if (r.trabajador <= 0) return QStringLiteral("Debe seleccionar un Trabajador");
    if (r.destino <= 0) return QStringLiteral("Debe seleccionar un Destino");
    if (r.transporte <= 0) return QStringLiteral("Debe seleccionar un Transporte");
    if (r.vehiculo <= 0) return QStringLiteral("Debe seleccionar un Vehículo");
    if (r.cantidad == 0) return QStringLiteral("Debe colocar una cantidad");
    return {};
}

int guardar_ruta(const Ruta& r) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        const QVariantList valores{r.fecha, r.trabajador, r.destino, r.transporte, r.cantidad, r.porcentaje, r.monto, fecha_o_nulo(r.pago),
                                   texto_columna(r.comentario), texto_columna(r.guia), texto_columna(r.origen), r.vehiculo};
        int id = r.id;
        if (id != 0) {
            c.ejecutar(QStringLiteral("UPDATE encruta SET rut_fec = ?, rut_emp = ?, rut_des = ?, rut_tra = ?, rut_can = ?, rut_por = ?, "
                                      "rut_mon = ?, rut_pag = ?, rut_com = ?, rut_nro = ?, rut_ori = ?, rut_veh = ? WHERE rut_id = ?"),
                       valores + QVariantList{id});
        } else {
            id = insertar_numerado(QStringLiteral("rut_id"), QStringLiteral("encruta"), [&](int n) {
                c.ejecutar(QStringLiteral("INSERT INTO encruta (rut_id, rut_fec, rut_emp, rut_des, rut_tra, rut_can, rut_por, rut_mon, "
                                          "rut_pag, rut_com, rut_nro, rut_ori, rut_veh) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           QVariantList{n} + valores);
            });
            for (const LineaDeduccion& l : r.deducciones_tarifa) insertar_linea_ruta(c, id, l, verdadero());
        }
        for (const LineaDeduccion& l : r.deducciones) {
            if (l.monto == 0 || l.deduccion <= 0) continue;
            if (l.id > 0)
                c.ejecutar(QStringLiteral("UPDATE renruta SET ren_ded = ?, ren_des = ?, ren_mon = ? WHERE ren_id = ?"),
                           {l.deduccion, texto_columna(l.descripcion), l.monto, l.id});
            else
                insertar_linea_ruta(c, id, l, 0);
        }
        return id;
    });
}

std::vector<LineaDeduccion> guardar_deducciones_tarifa(int id_ruta, const std::vector<LineaDeduccion>& lineas) {
    std::vector<LineaDeduccion> kept;
    for (const LineaDeduccion& l : lineas)
        if (l.monto > 0 && l.deduccion > 0) kept.push_back(l);
    if (id_ruta > 0) {
        Conexion& c = conexion();
        unidad_de_trabajo(c, [&] {
            c.ejecutar(QStringLiteral("DELETE FROM renruta WHERE ren_rut = ? AND ren_tar = ?"), {id_ruta, verdadero()});
            for (const LineaDeduccion& l : kept) insertar_linea_ruta(c, id_ruta, l, verdadero());
        });
    }
    return kept;
}

void inactivar_ruta(int id, bool inactiva) {
    conexion().ejecutar(QStringLiteral("UPDATE encruta SET rut_ina = ? WHERE rut_id = ?"), {bandera(inactiva), id});
}

void eliminar_linea_ruta(int id_linea) { conexion().ejecutar(QStringLiteral("DELETE FROM renruta WHERE ren_id = ?"), {id_linea}); }

namespace {

// The variable flag of each destination and transport pair: the rate with the lowest tar_id, as
// es_tarifa_variable reads it.
std::map<std::pair<int, int>, short> banderas_variables() {
    std::map<std::pair<int, int>, short> m;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tar_des, tar_tra, tar_var FROM enctarifa ORDER BY tar_id"));
    for (; !rs.eof(); rs.siguiente())
        m.emplace(std::make_pair(rs.entero(QStringLiteral("tar_des")), rs.entero(QStringLiteral("tar_tra"))),
                  short(rs.entero(QStringLiteral("tar_var"))));
    return m;
}

short bandera_de(const std::map<std::pair<int, int>, short>& m, int des, int tra) {
    auto it = m.find({des, tra});
    return it == m.end() ? short(0) : it->second;
}

// The sums of the deduction lines of each trip, by kind, read with the trips.
QString sumas_deducciones() {
    return QStringLiteral("LEFT JOIN (SELECT ren_rut, SUM(CASE WHEN ren_tar = 0 THEN ren_mon ELSE 0 END) AS d0, "
                          "SUM(CASE WHEN ren_tar = %1 THEN ren_mon ELSE 0 END) AS d1 FROM renruta GROUP BY ren_rut) dr "
                          "ON dr.ren_rut = rut_id")
        .arg(verdadero());
}

}  // namespace

std::vector<FilaRuta> listar_rutas(const FiltroRutas& f) {
    const auto banderas = banderas_variables();
    QString sql = QStringLiteral("SELECT rut_id, rut_mon, rut_por, rut_ina, rut_des, rut_tra, rut_fec, nombre, apellido, des_des, tra_des, "
                                 "rut_ori, dr.d0, dr.d1 FROM encruta INNER JOIN trabajador ON rut_emp = id_trabajador "
                                 "INNER JOIN destino ON rut_des = des_id INNER JOIN transporte ON rut_tra = tra_id ") +
                  sumas_deducciones() + QStringLiteral(" WHERE rut_fec >= ? AND rut_fec <= ?");
    QVariantList v{f.desde, f.hasta};
    if (f.destino > 0) sql += QStringLiteral(" AND rut_des = ?"), v << f.destino;
    if (f.transporte > 0) sql += QStringLiteral(" AND rut_tra = ?"), v << f.transporte;
    if (f.trabajador > 0) sql += QStringLiteral(" AND rut_emp = ?"), v << f.trabajador;
    sql += QStringLiteral(" ORDER BY rut_fec DESC, rut_id");
    std::vector<FilaRuta> filas;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        const double d0 = rs.doble(QStringLiteral("d0")), d1 = rs.doble(QStringLiteral("d1"));
        const double mon = rs.doble(QStringLiteral("rut_mon")), por = rs.doble(QStringLiteral("rut_por"));
        const short var = bandera_de(banderas, rs.entero(QStringLiteral("rut_des")), rs.entero(QStringLiteral("rut_tra")));
        FilaRuta r;
        r.id = rs.entero(QStringLiteral("rut_id"));
        r.fecha = rs.fecha(QStringLiteral("rut_fec"));
        r.origen = rs.texto(QStringLiteral("rut_ori"));
        r.destino = rs.texto(QStringLiteral("des_des"));
        r.transporte = rs.texto(QStringLiteral("tra_des"));
        r.transportista = rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
        r.total = var == verdadero() ? mon : mon - d0;
        r.comision = calcular_monto_ruta(var, mon, d1, d0, por);
        r.inactiva = rs.entero(QStringLiteral("rut_ina")) == verdadero();
        filas.push_back(r);
    }
    return filas;
}

// ---- carrier reports

void reporte_rutas_hoja(Hoja& h, const FiltroReporteRutas& f) {
    const int columnas = f.por_pago ? 8 : 11;
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, columnas);
    preparar_encabezado_reporte(h,
                                QStringLiteral("Rutas por trabajador desde ") + f.desde.toString(kFecha) + QStringLiteral(" Al ") +
                                    f.hasta.toString(kFecha),
                                1, false, 1, 1, 2, 3, false, 2);
    const auto banderas = banderas_variables();
    const QString col_grupo[] = {QStringLiteral("rut_emp"), QStringLiteral("rut_des"), QStringLiteral("rut_tra"), QStringLiteral("rut_veh")};
    const int ig = int(f.agrupar);
    QString sql = QStringLiteral("SELECT rut_id, rut_mon, rut_por, rut_pag, rut_nro, rut_des, rut_tra, rut_fec, rut_ori, rut_emp, rut_veh, "
                                 "nombre, apellido, des_des, tra_des, veh_pla, veh_des, dr.d0, dr.d1 FROM encruta "
                                 "INNER JOIN trabajador ON rut_emp = id_trabajador INNER JOIN destino ON rut_des = des_id "
                                 "INNER JOIN transporte ON rut_tra = tra_id INNER JOIN vehiculo ON rut_veh = veh_id ") +
                  sumas_deducciones() +
                  (f.por_pago ? QStringLiteral(" WHERE rut_pag >= ? AND rut_pag <= ?") : QStringLiteral(" WHERE rut_fec >= ? AND rut_fec <= ?")) +
                  QStringLiteral(" AND rut_ina = 0");
    QVariantList v{f.desde, f.hasta};
    if (f.trabajador > 0) sql += QStringLiteral(" AND rut_emp = ?"), v << f.trabajador;
    const QVariant patron = patron_contiene(f.texto_filtro);
    if (!f.texto_filtro.isEmpty()) {
        switch (f.filtrar) {
        case FiltrarRutas::Destino: sql += QStringLiteral(" AND ") + condicion_like({QStringLiteral("des_des")}, patron, v); break;
        case FiltrarRutas::Transporte: sql += QStringLiteral(" AND ") + condicion_like({QStringLiteral("tra_des")}, patron, v); break;
        case FiltrarRutas::Vehiculo:
            sql += QStringLiteral(" AND ") + condicion_like({QStringLiteral("veh_des"), QStringLiteral("veh_pla")}, patron, v);
            break;
        case FiltrarRutas::Ninguno: break;
        }
    }
    sql += QStringLiteral(" ORDER BY ") + col_grupo[ig] + QStringLiteral(", rut_fec, rut_id");

    int grupo_actual = -1, primera = 0;
    double total_grupo = 0;
    auto cerrar_grupo = [&] {
        if (grupo_actual < 0) return;
        agregar_fila_hoja(h);
        const int fila = h.filas();
        if (f.por_pago) {
            h.escribir_texto(6, fila, QStringLiteral("Total Comision:"));
            h.modificar_estilo(6, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
            h.unir(6, fila, 2, 1);
            h.escribir_numero(8, fila, total_grupo);
        } else {
            h.escribir_texto(9, fila, QStringLiteral("Total:"));
            h.modificar_estilo(9, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
            h.escribir_formula(10, fila, QStringLiteral("=SUM(K%1:K%2)").arg(primera).arg(fila - 1));
        }
        negrita_fila(h, fila, columnas);
    };
    const QString nombre_transportista = QStringLiteral("Transportista");
    Recordset rs;
    rs.abrir(sql, v);
    // every field read by its position, looked up once
    const auto en = [&rs](const char* nombre) { return rs.posicion_campo(QLatin1String(nombre)); };
    const int p_nombre = en("nombre"), p_apellido = en("apellido"), p_grupo = rs.posicion_campo(col_grupo[ig]), p_des_des = en("des_des"),
              p_tra_des = en("tra_des"), p_veh_pla = en("veh_pla"), p_veh_des = en("veh_des"), p_mon = en("rut_mon"), p_por = en("rut_por"),
              p_d0 = en("d0"), p_d1 = en("d1"), p_des = en("rut_des"), p_tra = en("rut_tra"), p_fec = en("rut_fec"), p_ori = en("rut_ori"),
              p_nro = en("rut_nro"), p_pag = en("rut_pag");
    for (; !rs.eof(); rs.siguiente()) {
        const QString chofer = a_texto(rs.campo(p_nombre)) + QLatin1Char(' ') + a_texto(rs.campo(p_apellido));
        const int grupo = a_entero(rs.campo(p_grupo));
        if (grupo != grupo_actual) {
            cerrar_grupo();
            grupo_actual = grupo;
            total_grupo = 0;
            QString desc;
            switch (f.agrupar) {
            case AgruparRutas::Transportista: desc = chofer.trimmed(); break;
            case AgruparRutas::Destino: desc = a_texto(rs.campo(p_des_des)); break;
            case AgruparRutas::Transporte: desc = a_texto(rs.campo(p_tra_des)); break;
            case AgruparRutas::Vehiculo:  // plate and description joined as the dialect joins two fields (with a blank)
                desc = a_texto(rs.campo(p_veh_pla)) + QLatin1Char(' ') + a_texto(rs.campo(p_veh_des));
                break;
            }
            agregar_fila_hoja(h);
            int fila = h.filas();
            h.escribir_texto(1, fila, QString::number(grupo) + QLatin1Char(' ') + desc);
            h.unir(1, fila, std::min(10, columnas), 1);
            negrita_fila(h, fila, columnas);
            agregar_fila_hoja(h);
            fila = h.filas();
            QStringList t{QString(), QStringLiteral("Fecha"), QStringLiteral("Origen"), QStringLiteral("Destino"), QStringLiteral("Transporte"),
                          QStringLiteral("Guia nro."), QStringLiteral("Vehículo"), f.por_pago ? QStringLiteral("Fech Pago") : QStringLiteral("Pago"),
                          QStringLiteral("Tarifa"), QStringLiteral("Descuento"), QStringLiteral("Comisión")};
            h.set_ancho_columna(3, 15);
            h.set_ancho_columna(4, f.agrupar == AgruparRutas::Destino ? 20 : 15);
            h.set_ancho_columna(5, f.agrupar == AgruparRutas::Transporte ? 25 : 15);
            h.set_ancho_columna(7, f.agrupar == AgruparRutas::Vehiculo ? 25 : 12);
            if (f.agrupar == AgruparRutas::Destino) t[3] = nombre_transportista;
            if (f.agrupar == AgruparRutas::Transporte) t[4] = nombre_transportista;
            if (f.agrupar == AgruparRutas::Vehiculo) t[6] = nombre_transportista;
            if (!f.por_pago)
                for (int c = 9; c <= 11; ++c) h.set_ancho_columna(c, 8);
            for (int c = 1; c <= columnas; ++c) h.escribir_texto(c, fila, t[c - 1]);
            fondo_fila(h, fila, columnas);
            primera = fila + 1;
        }
        const double a = a_doble(rs.campo(p_mon)), p = a_doble(rs.campo(p_por));
        const double d = a_doble(rs.campo(p_d0)), t = a_doble(rs.campo(p_d1));
        const short var = bandera_de(banderas, a_entero(rs.campo(p_des)), a_entero(rs.campo(p_tra)));
        const double com = calcular_monto_ruta(var, a, t, d, p);
        total_grupo += com;
        agregar_fila_hoja(h);
        const int fila = h.filas();
        h.escribir_texto(2, fila, fecha_dma(a_fecha(rs.campo(p_fec))));
        h.escribir_texto(3, fila, a_texto(rs.campo(p_ori)));
        h.escribir_texto(4, fila, f.agrupar == AgruparRutas::Destino ? chofer : a_texto(rs.campo(p_des_des)));
        h.escribir_texto(5, fila, f.agrupar == AgruparRutas::Transporte ? chofer : a_texto(rs.campo(p_tra_des)));
        h.escribir_texto(6, fila, a_texto(rs.campo(p_nro)));
        h.escribir_texto(7, fila, f.agrupar == AgruparRutas::Vehiculo ? chofer : a_texto(rs.campo(p_veh_pla)));
        const QVariant pago = rs.campo(p_pag);
        h.escribir_texto(8, fila, pago.isNull() ? QString() : fecha_dma(a_fecha(pago)));
        if (!f.por_pago) {
            h.escribir_numero(9, fila, a);
            h.escribir_numero(10, fila, d);
            h.escribir_numero(11, fila, com);
        }
    }
    cerrar_grupo();
}

// ---- rate adjustment

std::vector<FilaAjusteTarifa> listar_ajuste_tarifas(int transporte, AjusteTarifa opcion, const QString& porcentaje) {
    std::vector<FilaAjusteTarifa> filas;
    if (opcion == AjusteTarifa::Ninguno) return filas;
    double p = 0;
    const bool p_valido = leer_numero_regional(porcentaje, p);
    const QString filtro = transporte > 0 ? QStringLiteral(" AND tar_tra = ?") : QString();
    QVariantList v;
    if (transporte > 0) v << transporte << transporte;
    const QString sql =
        QStringLiteral("SELECT tar_id, tar_por, ren_id AS id, ren_des, ren_has, ren_mon, 1 AS detalle, des_des, tra_des FROM enctarifa "
                       "INNER JOIN rentarifa ON tar_id = ren_tar LEFT JOIN destino ON tar_des = des_id LEFT JOIN transporte ON tar_tra = tra_id "
                       "WHERE 1 = 1") +
        filtro +
        QStringLiteral(" UNION ALL SELECT tar_id, tar_por, tar_id AS id, 0 AS ren_des, 0 AS ren_has, tar_mon AS ren_mon, 0 AS detalle, "
                       "des_des, tra_des FROM enctarifa LEFT JOIN destino ON tar_des = des_id LEFT JOIN transporte ON tar_tra = tra_id "
                       "WHERE tar_id NOT IN (SELECT ren_tar FROM rentarifa)") +
        filtro + QStringLiteral(" ORDER BY tar_id, id");
    const int dec = decimales_mascara(empresa().formato_numero);
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaAjusteTarifa f;
        f.id = rs.entero(QStringLiteral("id"));
        f.id_tar = rs.entero(QStringLiteral("tar_id"));
        f.detalle = rs.entero(QStringLiteral("detalle")) != 0;
        f.destino = rs.texto(QStringLiteral("des_des"));
        f.transporte = rs.texto(QStringLiteral("tra_des"));
        f.porcentaje = rs.doble(QStringLiteral("tar_por"));
        f.desde = rs.doble(QStringLiteral("ren_des"));
        f.hasta = rs.doble(QStringLiteral("ren_has"));
        f.tarifa = rs.doble(QStringLiteral("ren_mon"));
        if (p_valido)
            f.nueva = redondear_lejos_de_cero(opcion == AjusteTarifa::Tarifa ? f.tarifa + p * f.tarifa / 100.0 : p, dec);
        filas.push_back(f);
    }
    return filas;
}

int aplicar_ajuste_tarifas(AjusteTarifa opcion, const std::vector<FilaAjusteTarifa>& filas) {
    if (opcion == AjusteTarifa::Ninguno) return 0;
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        int n = 0;
        for (const FilaAjusteTarifa& f : filas) {
            if (!f.marcada || !f.nueva) continue;
            if (opcion == AjusteTarifa::Tarifa)
                c.ejecutar(f.detalle ? QStringLiteral("UPDATE rentarifa SET ren_mon = ? WHERE ren_id = ?")
                                     : QStringLiteral("UPDATE enctarifa SET tar_mon = ? WHERE tar_id = ?"),
                           {*f.nueva, f.id});
            else
                c.ejecutar(f.detalle ? QStringLiteral("UPDATE rentarifa SET ren_por = ? WHERE ren_id = ?")
                                     : QStringLiteral("UPDATE enctarifa SET tar_por = ? WHERE tar_id = ?"),
                           {*f.nueva, f.detalle ? f.id : f.id_tar});
            ++n;
        }
        return n;
    });
}

// ---- raw-material delivery relations

int guardar_relacion_materia(const RelacionMateria& r) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        const QVariantList cab{r.desde, r.hasta, r.tipo, r.codcli, texto_columna(r.concepto)};
        int id = r.id;
        int n = 0;
        if (id > 0)
            n = c.ejecutar(QStringLiteral("UPDATE enc_relmat SET rel_desde = ?, rel_hasta = ?, rel_tipo = ?, rel_codcli = ?, rel_comen = ? "
                                          "WHERE rel_id = ?"),
                           cab + QVariantList{id});
        if (id > 0 && n == 0)
            c.ejecutar(QStringLiteral("INSERT INTO enc_relmat (rel_id, rel_desde, rel_hasta, rel_tipo, rel_codcli, rel_comen) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       QVariantList{id} + cab);
        if (id <= 0)
            id = insertar_numerado(QStringLiteral("rel_id"), QStringLiteral("enc_relmat"), [&](int num) {
                c.ejecutar(QStringLiteral("INSERT INTO enc_relmat (rel_id, rel_desde, rel_hasta, rel_tipo, rel_codcli, rel_comen) "
                                          "VALUES (?, ?, ?, ?, ?, ?)"),
                           QVariantList{num} + cab);
            });
        for (const LineaRelacionMateria& l : r.lineas) {
            if (!l.fecha.isValid()) continue;
            const QVariantList v{l.fecha, texto_columna(l.destino), texto_columna(l.materia), l.cantidad, l.precio,
                                 texto_columna(l.conductor), texto_columna(l.placa), texto_columna(l.documento), id};
            int m = 0;
            if (l.id > 0)
                m = c.ejecutar(QStringLiteral("UPDATE ren_relmat SET ren_fecha = ?, ren_destino = ?, ren_materia = ?, ren_cantidad = ?, "
                                              "ren_precio = ?, ren_conductor = ?, ren_placa = ?, ren_documento = ?, ren_enc = ? WHERE ren_id = ?"),
                               v + QVariantList{l.id});
            if (m == 0)
                c.ejecutar(QStringLiteral("INSERT INTO ren_relmat (ren_fecha, ren_destino, ren_materia, ren_cantidad, ren_precio, "
                                          "ren_conductor, ren_placa, ren_documento, ren_enc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           v);
        }
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Actualizó con Éxito l relación de materia prima número ") + QString::number(id),
                            QStringLiteral("Transporte"));
        return id;
    });
}

RelacionMateria cargar_relacion_materia(int id) {
    RelacionMateria r;
    r.id = id;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT rel_desde, rel_hasta, rel_tipo, rel_codcli, rel_comen, razonsocial FROM enc_relmat "
                            "INNER JOIN clientes ON rel_tipo = tipo AND rel_codcli = codigo WHERE rel_id = ?"),
             {id});
    if (!rs.eof()) {
        r.existe = true;
        r.desde = rs.fecha(QStringLiteral("rel_desde"));
        r.hasta = rs.fecha(QStringLiteral("rel_hasta"));
        r.tipo = rs.texto(QStringLiteral("rel_tipo"));
        r.codcli = rs.texto(QStringLiteral("rel_codcli"));
        r.concepto = rs.texto(QStringLiteral("rel_comen"));
        r.nombre_cliente = rs.texto(QStringLiteral("razonsocial"));
    }
    rs.cerrar();
    rs.abrir(QStringLiteral("SELECT * FROM ren_relmat WHERE ren_enc = ? ORDER BY ren_id"), {id});
    for (; !rs.eof(); rs.siguiente()) {
        LineaRelacionMateria l;
        l.id = rs.entero(QStringLiteral("ren_id"));
        l.fecha = rs.fecha(QStringLiteral("ren_fecha"));
        l.documento = rs.texto(QStringLiteral("ren_documento"));
        l.destino = rs.texto(QStringLiteral("ren_destino"));
        l.materia = rs.texto(QStringLiteral("ren_materia"));
        l.cantidad = rs.doble(QStringLiteral("ren_cantidad"));
        l.precio = rs.doble(QStringLiteral("ren_precio"));
        l.conductor = rs.texto(QStringLiteral("ren_conductor"));
        l.placa = rs.texto(QStringLiteral("ren_placa"));
        r.lineas.push_back(l);
    }
    return r;
}

void eliminar_relacion_materia(int id) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        // the lines go with their relation (also where the foreign key's cascade is missing)
        c.ejecutar(QStringLiteral("DELETE FROM ren_relmat WHERE ren_enc = ?"), {id});
        c.ejecutar(QStringLiteral("DELETE FROM enc_relmat WHERE rel_id = ?"), {id});
        registrar_auditoria(c, sesion().usuario_nombre, QStringLiteral("Eliminó relación de materia prima número ") + QString::number(id),
                            QStringLiteral("Transporte"));
    });
}

void eliminar_linea_relacion_materia(int id_linea, int id_relacion) {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("DELETE FROM ren_relmat WHERE ren_id = ?"), {id_linea});
    registrar_auditoria(c, sesion().usuario_nombre,
                        QStringLiteral("Eliminó detalles de la relación de materia prima número ") + QString::number(id_relacion),
                        QStringLiteral("Transporte"));
}

TotalesRelacion totales_relacion_materia(const std::vector<LineaRelacionMateria>& lineas, const QDate& fecha_iva) {
    TotalesRelacion t;
    for (const LineaRelacionMateria& l : lineas) t.subtotal += l.cantidad * l.precio;
    t.tasa = porcentaje_iva_vigente(QStringLiteral("A"), fecha_iva);
    t.iva = t.tasa * t.subtotal / 100.0;
    t.total = t.subtotal + t.iva;
    return t;
}

void inicializar_fila_relacion(Hoja& h, int fila) {
    if (h.filas() < fila) h.set_filas(fila);
    h.escribir_numero(5, fila, 0);
    h.escribir_numero(6, fila, 0);
    h.escribir_formula(7, fila, QStringLiteral("=(E%1*F%1)").arg(fila));
    h.escribir_texto(8, fila, QString());
    h.escribir_texto(9, fila, QString());
    h.escribir_numero(10, fila, 0);
}

void escribir_linea_relacion(Hoja& h, int fila, const LineaRelacionMateria& l) {
    inicializar_fila_relacion(h, fila);
    h.escribir_texto(1, fila, l.fecha.toString(kFecha));
    h.escribir_texto(2, fila, l.documento);
    h.escribir_texto(3, fila, l.destino);
    h.escribir_texto(4, fila, l.materia);
    h.escribir_numero(5, fila, l.cantidad);
    h.escribir_numero(6, fila, l.precio);
    h.escribir_texto(8, fila, l.conductor);
    h.escribir_texto(9, fila, l.placa);
    h.modificar_estilo(9, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
    h.escribir_numero_entero(10, fila, l.id);
}

namespace {

void titulos_relacion(Hoja& h, int fila) {
    static const char* const t[] = {"Fecha", "Documento", "Destino", "Materia Prima", "Cantidad Kg.", "Precio Unit", "Total", "Conductor", "Placa", "id"};
    const int anchos[] = {10, 10, 20, 15, 10, 10, 10, 18, 9, 0};
    for (int c = 1; c <= 10; ++c) {
        h.escribir_texto(c, fila, QString::fromUtf8(t[c - 1]));
        h.set_ancho_columna(c, anchos[c - 1]);
    }
    h.ocultar_columna(10);
    fondo_fila(h, fila, 10);
}

void texto_total(Hoja& h, int col, int fila, const QString& t, bool raya) {
    h.escribir_texto(col, fila, t);
    h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
        e.alineacion_h = AlineacionH::Derecha;
        e.negrita = true;
        if (raya) e.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)};
    });
}

void negrita(Hoja& h, int col, int fila, const QString& t) {
    h.escribir_texto(col, fila, t);
    h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.negrita = true; });
}

void totales_hoja_relacion(Hoja& h, int cuenta, double kilos, double subtotal, const QDate& fecha_iva) {
    agregar_fila_hoja(h);
    int f = h.filas();
    negrita(h, 1, f, QStringLiteral("Total de Registros (") + QString::number(cuenta) + QLatin1Char(')'));
    negrita(h, 4, f, QStringLiteral("Totales"));
    texto_total(h, 5, f, monto(kilos), true);
    texto_total(h, 7, f, monto(subtotal), true);
    const double tasa = porcentaje_iva_vigente(QStringLiteral("A"), fecha_iva);
    agregar_fila_hoja(h);
    f = h.filas();
    negrita(h, 6, f, QStringLiteral("IVA ") + numero_editable(tasa) + QStringLiteral("%:"));
    texto_total(h, 7, f, monto(subtotal * tasa / 100.0), false);
    agregar_fila_hoja(h);
    f = h.filas();
    negrita(h, 6, f, QStringLiteral("Total General:"));
    texto_total(h, 7, f, monto(subtotal * (1 + tasa / 100.0)), false);
}

}  // namespace

void imprimir_relacion_materia_hoja(Hoja& h, int id, const QDate& desde, const QDate& hasta, const QString& nombre_cliente) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 10);
    preparar_encabezado_reporte(h,
                                QStringLiteral("Relación de Entregas de Materia Prima Periodo: ") + desde.toString(kFecha) +
                                    QStringLiteral(" Al ") + hasta.toString(kFecha),
                                1, false, 1, 1, 2, 3, false, 2);
    const QString etiquetas[] = {QStringLiteral("Relación N° "), QStringLiteral("Efectuadas a:"), QStringLiteral("Proveedor:")};
    const QString valores[] = {QString::number(id), nombre_cliente, empresa().empresa_razon_social};
    for (int i = 0; i < 3; ++i) {
        agregar_fila_hoja(h);
        negrita(h, 1, h.filas(), etiquetas[i]);
        h.escribir_texto(3, h.filas(), valores[i]);
    }
    agregar_fila_hoja(h);
    titulos_relacion(h, h.filas());
    h.set_filas_fijas(h.filas());
    int cuenta = 0;
    double kilos = 0, subtotal = 0;
    for (const LineaRelacionMateria& l : cargar_relacion_materia(id).lineas) {
        agregar_fila_hoja(h);
        ++cuenta;
        kilos += l.cantidad;
        subtotal += l.cantidad * l.precio;
        escribir_linea_relacion(h, h.filas(), l);
    }
    totales_hoja_relacion(h, cuenta, kilos, subtotal, hasta);
}

void reporte_relaciones_materia_hoja(Hoja& h, const QDate& desde, const QDate& hasta, const QString& tipo, const QString& codcli) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 10);
    preparar_encabezado_reporte(h,
                                QStringLiteral("Relación de entregas de Materia Prima periodo ") + desde.toString(kFecha) +
                                    QStringLiteral(" Al ") + hasta.toString(kFecha),
                                1, false, 1, 1, 2, 3, false, 2);
    QString sql = QStringLiteral("SELECT rel_id, rel_desde, rel_hasta, razonsocial FROM enc_relmat INNER JOIN clientes "
                                 "ON rel_tipo = tipo AND rel_codcli = codigo WHERE rel_desde >= ? AND rel_desde <= ?");
    QVariantList v{desde, hasta};
    if (!tipo.isEmpty() && !codcli.isEmpty()) sql += QStringLiteral(" AND rel_tipo = ? AND rel_codcli = ?"), v << tipo << codcli;
    sql += QStringLiteral(" ORDER BY rel_desde DESC, rel_id DESC");
    struct Cab {
        int id;
        QDate d, a;
        QString nombre;
    };
    std::vector<Cab> cabs;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente())
        cabs.push_back({rs.entero(QStringLiteral("rel_id")), rs.fecha(QStringLiteral("rel_desde")), rs.fecha(QStringLiteral("rel_hasta")),
                        rs.texto(QStringLiteral("razonsocial"))});
    rs.cerrar();
    int cuenta_g = 0;
    double kilos_g = 0, sub_g = 0;
    for (const Cab& cab : cabs) {
        const QString lineas_cab[] = {QStringLiteral("Relación Número ") + QString::number(cab.id),
                                      QStringLiteral("Periodo :") + cab.d.toString(kFecha) + QStringLiteral(" Al ") + cab.a.toString(kFecha),
                                      cab.nombre};
        for (const QString& t : lineas_cab) {
            agregar_fila_hoja(h);
            negrita(h, 1, h.filas(), t);
        }
        agregar_fila_hoja(h);
        titulos_relacion(h, h.filas());
        int cuenta = 0;
        double kilos = 0, sub = 0;
        for (const LineaRelacionMateria& l : cargar_relacion_materia(cab.id).lineas) {
            agregar_fila_hoja(h);
            ++cuenta;
            kilos += l.cantidad;
            sub += l.cantidad * l.precio;
            escribir_linea_relacion(h, h.filas(), l);
        }
        cuenta_g += cuenta;
        kilos_g += kilos;
        sub_g += sub;
        totales_hoja_relacion(h, cuenta, kilos, sub, hasta);
    }
    agregar_fila_hoja(h);
    totales_hoja_relacion(h, cuenta_g, kilos_g, sub_g, hasta);
}

}  // namespace morvel
