#include "sales/comisiones/esquemas_comision.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/rutinas/correlativos.h"


namespace morvel {

std::vector<double> comisiones_por_rango(const std::vector<RangoComision>& rangos, double clave, double monto) {
    std::vector<double> r;
    r.reserve(rangos.size());
    for (const RangoComision& x : rangos)
        r.push_back(x.contiene(clave) ? monto * x.porcentaje / 100.0 : 0.0);
    return r;
}

namespace {

QString numero_general(double v) {
    QString t = QString::number(v, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

RangoComision leer_rango(const Recordset& rs) {
    RangoComision r;
    r.id = rs.entero(QStringLiteral("ren_id"));
    r.desde = rs.doble(QStringLiteral("ren_desde"));
    r.hasta = rs.doble(QStringLiteral("ren_hasta"));
    r.porcentaje = rs.doble(QStringLiteral("ren_porc"));
    return r;
}

}  // namespace

QString encabezado_rango(const RangoComision& r) {
    return QStringLiteral("[") + numero_general(r.desde) + QLatin1Char('-') + numero_general(r.hasta) +
           QStringLiteral("]\r\n") + numero_general(r.porcentaje) + QLatin1Char('%');
}

bool leer_esquema_comision(Conexion& c, int id, EsquemaComision& e, QString* fallo_encabezado) {
    e = EsquemaComision{};
    e.id = id;
    Recordset rs;
    bool existe = false;
    try {
        rs.abrir(c, QStringLiteral("SELECT enc_id, enc_des, enc_com, enc_base, enc_act FROM enccomision WHERE enc_id = ?"), {id});
        existe = !rs.eof();
        if (existe) {
            e.descripcion = rs.texto(QStringLiteral("enc_des"));
            e.tipo = rs.entero(QStringLiteral("enc_com"));
            e.base = rs.entero(QStringLiteral("enc_base"));
            e.activo = rs.entero(QStringLiteral("enc_act")) != 0;
        }
    } catch (const ErrorBD& x) {
        if (!fallo_encabezado) throw;
        *fallo_encabezado = x.mensaje();
        e = EsquemaComision{};
        e.id = id;
        existe = false;
    }
    rs.cerrar();
    rs.abrir(c,
             QStringLiteral("SELECT ren_id, ren_desde, ren_hasta, ren_porc FROM rencomision WHERE ren_com = ? "
                            "ORDER BY ren_desde, ren_id"),
             {id});
    for (; !rs.eof(); rs.siguiente()) e.rangos.push_back(leer_rango(rs));
    rs.cerrar();
    try {
        Recordset a;
        a.abrir(c,
                QStringLiteral("SELECT a.codart, a.ren_id, a.ren_desde, a.ren_hasta, a.ren_porc FROM art_rencomision a "
                               "INNER JOIN rencomision r ON r.ren_id = a.ren_id WHERE r.ren_com = ? ORDER BY a.codart, a.ren_id"),
                {id});
        for (; !a.eof(); a.siguiente()) e.rangos_articulos[a.texto(QStringLiteral("codart"))].push_back(leer_rango(a));
    } catch (const ErrorBD&) {
        // the articles read so far keep their brackets; the others take the scheme's
    }
    return existe;
}

qlonglong sig_comision(Conexion& c) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT MAX(enc_id) AS mId FROM enccomision"));
    return (rs.eof() ? 0 : rs.entero_largo(QStringLiteral("mId"))) + 1;
}

QString validar_esquema(const EsquemaEditado& e) {
    if (e.tipo < 1 || e.tipo > 2) return QStringLiteral("Debe seleccionar un tipo de comisión");
    if (e.base < 1 || e.base > 3) return QStringLiteral("Debe seleccionar en base a");
    if (e.descripcion.isEmpty()) return QStringLiteral("Especifique una descripción de la comisión");
    return {};
}

int guardar_esquema_comision(Conexion& c, const EsquemaEditado& e) {
    return unidad_de_trabajo(c, [&]() -> int {
        int id = e.id;
        const QVariant activo = e.activo ? -1 : 0;
        if (id != 0) {
            c.ejecutar(QStringLiteral("UPDATE enccomision SET enc_des = ?, enc_com = ?, enc_base = ?, enc_act = ? WHERE enc_id = ?"),
                       {e.descripcion, e.tipo, e.base, activo, id});
        } else {
            const QString n = insertar_con_numero_libre(
                [&] { return QString::number(sig_comision(c)); },
                [&](const QString& numero) {
                    c.ejecutar(QStringLiteral("INSERT INTO enccomision (enc_id, enc_des, enc_com, enc_base, enc_act) "
                                              "VALUES (?, ?, ?, ?, ?)"),
                               {numero.toLongLong(), e.descripcion, e.tipo, e.base, activo});
                });
            id = n.toInt();
        }
        for (const RangoComision& f : e.filas) {
            // a row with a lower bound of 0 or without an upper bound above 0 is skipped, and a
            // stored bracket whose row was emptied stays as it was (the Delete key removes it)
            if (!f.se_guarda()) continue;
            if (f.id > 0)
                c.ejecutar(QStringLiteral("UPDATE rencomision SET ren_desde = ?, ren_hasta = ?, ren_porc = ? "
                                          "WHERE ren_id = ? AND ren_com = ?"),
                           {f.desde, f.hasta, f.porcentaje, f.id, id});
            else
                c.ejecutar(QStringLiteral("INSERT INTO rencomision (ren_desde, ren_hasta, ren_porc, ren_com) VALUES (?, ?, ?, ?)"),
                           {f.desde, f.hasta, f.porcentaje, id});
        }
        return id;
    });
}

void eliminar_rango_comision(Conexion& c, int ren_id) {
    c.ejecutar(QStringLiteral("DELETE FROM rencomision WHERE ren_id = ?"), {ren_id});
}

std::vector<RangoComision> rangos_esquema_por_id(Conexion& c, int esquema) {
    std::vector<RangoComision> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT ren_id, ren_desde, ren_hasta, ren_porc FROM rencomision WHERE ren_com = ? ORDER BY ren_id"),
             {esquema});
    for (; !rs.eof(); rs.siguiente()) r.push_back(leer_rango(rs));
    return r;
}

std::vector<GrupoEsquema> grupos_esquema(Conexion& c, int esquema) {
    std::vector<GrupoEsquema> r;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT t.codigo, t.descripcion, (SELECT COUNT(*) FROM art_comision a WHERE a.id_com = ? "
                            "AND a.gruart = t.codigo) AS ok FROM tipoart t ORDER BY t.descripcion, t.codigo"),
             {esquema});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion")), rs.entero(QStringLiteral("ok")) > 0});
    return r;
}

std::vector<QString> guardar_grupos_esquema(Conexion& c, int esquema, const std::vector<std::pair<QString, bool>>& marcas) {
    std::vector<QString> fallos;
    for (const auto& [grupo, asignado] : marcas) {
        try {
            unidad_de_trabajo(c, [&] {
                c.ejecutar(QStringLiteral("DELETE FROM art_comision WHERE id_com = ? AND gruart = ?"), {esquema, grupo});
                if (asignado)
                    c.ejecutar(QStringLiteral("INSERT INTO art_comision (id_com, gruart) VALUES (?, ?)"), {esquema, grupo});
            });
        } catch (const ErrorBD& e) {
            fallos.push_back(e.mensaje());
        }
    }
    return fallos;
}

std::vector<std::pair<QString, QString>> articulos_grupo(Conexion& c, const QString& grupo) {
    std::vector<std::pair<QString, QString>> r;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT codigo, descripcion FROM articulos WHERE gruart = ? AND inactivo = 0 ORDER BY codigo, descripcion"),
             {grupo});
    for (; !rs.eof(); rs.siguiente()) r.emplace_back(rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion")));
    return r;
}

std::vector<RangoComision> rangos_articulo_esquema(Conexion& c, int esquema, const QString& codart, bool* propios) {
    std::vector<RangoComision> r;
    if (!codart.isEmpty()) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT ren_id, ren_desde, ren_hasta, ren_porc FROM art_rencomision WHERE codart = ? ORDER BY ren_id"),
                 {codart});
        for (; !rs.eof(); rs.siguiente()) r.push_back(leer_rango(rs));
    }
    if (propios) *propios = !r.empty();
    if (r.empty()) r = rangos_esquema_por_id(c, esquema);
    return r;
}

void guardar_rangos_articulo(Conexion& c, const QString& codart, const std::vector<RangoComision>& filas) {
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM art_rencomision WHERE codart = ?"), {codart});
        for (const RangoComision& f : filas)
            c.ejecutar(QStringLiteral("INSERT INTO art_rencomision (ren_desde, ren_hasta, ren_porc, ren_id, codart) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {f.desde, f.hasta, f.porcentaje, f.id, codart});
    });
}

void quitar_rangos_articulo(Conexion& c, const QString& codart) {
    c.ejecutar(QStringLiteral("DELETE FROM art_rencomision WHERE codart = ?"), {codart});
}

void guardar_comision_productos(Conexion& c, const std::vector<std::pair<QString, double>>& valores) {
    unidad_de_trabajo(c, [&] {
        for (const auto& [codart, valor] : valores) {
            c.ejecutar(QStringLiteral("DELETE FROM cppv WHERE codart = ? AND id_trab = 0"), {codart});
            c.ejecutar(QStringLiteral("INSERT INTO cppv (id_trab, codart, comision) VALUES (0, ?, ?)"), {codart, valor});
        }
    });
}

std::vector<TasaConsulta> tasas_consulta(Conexion& c) {
    std::vector<TasaConsulta> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT com_tipo, com_ini, com_fin, com_con, com_est FROM comision ORDER BY com_tipo, com_ini"));
    for (; !rs.eof(); rs.siguiente()) {
        TasaConsulta t;
        t.tipo = rs.entero(QStringLiteral("com_tipo"));
        t.inicio = rs.fecha(QStringLiteral("com_ini"));
        t.fin = rs.fecha(QStringLiteral("com_fin"));
        t.consulta = rs.doble(QStringLiteral("com_con"));
        t.estudio = rs.doble(QStringLiteral("com_est"));
        r.push_back(t);
    }
    return r;
}

void guardar_tasa_consulta(Conexion& c, const TasaConsulta& t) {
    const QVariant fin = t.fin.isValid() ? QVariant(t.fin) : QVariant(QMetaType(QMetaType::QDate));
    unidad_de_trabajo(c, [&] {
        const int n = c.ejecutar(QStringLiteral("UPDATE comision SET com_fin = ?, com_con = ?, com_est = ? "
                                                "WHERE com_tipo = ? AND com_ini = ?"),
                                 {fin, t.consulta, t.estudio, t.tipo, t.inicio});
        if (n == 0)
            c.ejecutar(QStringLiteral("INSERT INTO comision (com_tipo, com_ini, com_fin, com_con, com_est) VALUES (?, ?, ?, ?, ?)"),
                       {t.tipo, t.inicio, fin, t.consulta, t.estudio});
    });
}

void eliminar_tasa_consulta(Conexion& c, int tipo, const QDate& inicio) {
    c.ejecutar(QStringLiteral("DELETE FROM comision WHERE com_tipo = ? AND com_ini = ?"), {tipo, inicio});
}

}  // namespace morvel
