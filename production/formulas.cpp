#include "production/formulas.h"

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "production/rutinas_produccion.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace morvel {

namespace {

int verdadero() { return sesion().dialecto_verdadero; }

}  // namespace

int guardar_formula(const Formula& f) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        int id = f.enc_id;
        const QVariantList comunes{f.enc_maq,  f.enc_art,   f.enc_cant, f.enc_total, f.enc_uni,
                                   f.enc_hora, f.enc_min,   f.enc_alm > 0 ? f.enc_alm : 0,
                                   f.enc_batch ? verdadero() : 0, f.enc_der ? verdadero() : 0, texto_sql(f.enc_obser)};
        if (id != 0) {
            QVariantList v = comunes;
            v << f.enc_lote << id;
            c.ejecutar(QStringLiteral("UPDATE enccomponente SET enc_maq = ?, enc_art = ?, enc_cant = ?, enc_total = ?, enc_uni = ?, "
                                      "enc_hora = ?, enc_min = ?, enc_alm = ?, enc_batch = ?, enc_der = ?, enc_obser = ?, "
                                      "enc_lote = ? WHERE enc_id = ?"),
                       v);
        } else {
            const int lote = siguiente_lote_formula(f.enc_art);
            id = siguiente_id_formula();
            QVariantList v = comunes;
            v << lote << id;
            c.ejecutar(QStringLiteral("INSERT INTO enccomponente (enc_maq, enc_art, enc_cant, enc_total, enc_uni, enc_hora, enc_min, "
                                      "enc_alm, enc_batch, enc_der, enc_obser, enc_lote, enc_id) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       v);
        }
        for (const RenglonFormula& r : f.renglones) {
            if (r.ren_art.trimmed().isEmpty() || r.ren_des.trimmed().isEmpty()) continue;
            QVariantList v{id, r.ren_art, r.ren_des, r.ren_uni, r.ren_cant, r.ren_fijo ? verdadero() : 0, r.ren_merma ? 1 : 0};
            if (r.ren_id != 0) {
                v << r.ren_id;
                c.ejecutar(QStringLiteral("UPDATE rencomponente SET ren_com = ?, ren_art = ?, ren_des = ?, ren_uni = ?, ren_cant = ?, "
                                          "ren_fijo = ?, ren_merma = ? WHERE ren_id = ?"),
                           v);
            } else {
                c.ejecutar(QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant, ren_fijo, ren_merma) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           v);
            }
        }
        return id;
    });
}

bool cargar_formula(int enc_id, Formula& f) {
    if (enc_id < 1) return false;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT e.* FROM enccomponente e INNER JOIN articulos a ON a.codigo = e.enc_art WHERE e.enc_id = ?"),
             {enc_id});
    if (rs.eof()) return false;
    f = Formula{};
    f.enc_id = enc_id;
    f.enc_art = rs.texto(QStringLiteral("enc_art"));
    f.enc_maq = rs.entero(QStringLiteral("enc_maq"));
    f.enc_cant = rs.doble(QStringLiteral("enc_cant"));
    f.enc_uni = rs.entero(QStringLiteral("enc_uni"));
    f.enc_hora = rs.doble(QStringLiteral("enc_hora"));
    f.enc_min = rs.entero(QStringLiteral("enc_min"));
    f.enc_obser = rs.texto(QStringLiteral("enc_obser"));
    f.enc_lote = rs.entero(QStringLiteral("enc_lote"));
    f.enc_batch = rs.entero(QStringLiteral("enc_batch")) != 0;
    f.enc_total = rs.doble(QStringLiteral("enc_total"));
    f.enc_alm = std::max(0, rs.entero(QStringLiteral("enc_alm")));
    f.enc_der = rs.entero(QStringLiteral("enc_der")) != 0;
    rs.cerrar();
    rs.abrir(QStringLiteral("SELECT ren_id, ren_art, ren_des, ren_uni, ren_cant, ren_fijo, ren_merma FROM rencomponente "
                            "WHERE ren_com = ?"),
             {enc_id});
    for (; !rs.eof(); rs.siguiente()) {
        RenglonFormula r;
        r.ren_id = rs.entero(QStringLiteral("ren_id"));
        r.ren_art = rs.texto(QStringLiteral("ren_art"));
        r.ren_des = rs.texto(QStringLiteral("ren_des"));
        r.ren_uni = rs.entero(QStringLiteral("ren_uni"));
        r.ren_cant = rs.doble(QStringLiteral("ren_cant"));
        r.ren_fijo = rs.entero(QStringLiteral("ren_fijo")) != 0;
        r.ren_merma = rs.entero(QStringLiteral("ren_merma")) != 0;
        f.renglones.push_back(r);
    }
    return true;
}

void eliminar_formula(int enc_id) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM rencomponente WHERE ren_com = ?"), {enc_id});
        c.ejecutar(QStringLiteral("DELETE FROM enccomponente WHERE enc_id = ?"), {enc_id});
    });
}

void eliminar_renglon_formula(int ren_id) {
    if (ren_id == 0) return;
    conexion().ejecutar(QStringLiteral("DELETE FROM rencomponente WHERE ren_id = ?"), {ren_id});
}

namespace {

// A formula that feeds one of a level's formulas (`destino`, a component of which is its product).
struct Alimentadora {
    FilaSecuencia fila;
    int destino = 0;
};

// The formulas that feed any of `destinos`, by id, each with every formula of `destinos` it feeds.
std::vector<Alimentadora> alimentan(const QList<int>& destinos) {
    std::vector<Alimentadora> filas;
    if (destinos.isEmpty()) return filas;
    QStringList marcas;
    QVariantList v;
    for (int d : destinos) {
        marcas << QStringLiteral("?");
        v << d;
    }
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT DISTINCT e.enc_id, e.enc_art, e.enc_lote, a.descripcion, r.ren_com FROM enccomponente e "
                            "INNER JOIN articulos a ON a.codigo = e.enc_art INNER JOIN rencomponente r ON r.ren_art = e.enc_art "
                            "WHERE r.ren_com IN (%1) ORDER BY e.enc_id, r.ren_com")
                 .arg(marcas.join(QStringLiteral(", "))),
             v);
    for (; !rs.eof(); rs.siguiente())
        filas.push_back({{rs.entero(QStringLiteral("enc_id")), rs.texto(QStringLiteral("enc_art")),
                          rs.texto(QStringLiteral("descripcion")) + QStringLiteral(" / Lote:") + rs.texto(QStringLiteral("enc_lote"))},
                         rs.entero(QStringLiteral("ren_com"))});
    return filas;
}

}  // namespace

std::vector<FilaSecuencia> secuencias_produccion(int enc_id) {
    std::vector<FilaSecuencia> salida;
    // Each formula of a level with the formulas above it on its paths from the main one: a formula
    // found among them consumes its own product further down and is listed without descending.
    using Antecesores = QSet<int>;
    std::vector<Alimentadora> primeras = alimentan({enc_id});
    QList<int> vistas;
    for (const Alimentadora& primera : primeras) {
        if (vistas.contains(primera.fila.enc_id)) continue;
        vistas << primera.fila.enc_id;
        salida.push_back(primera.fila);
        QHash<int, Antecesores> nivel;
        nivel.insert(primera.fila.enc_id, Antecesores{enc_id});
        QList<int> orden{primera.fila.enc_id};
        while (!orden.isEmpty()) {
            QHash<int, Antecesores> siguiente;
            QList<int> orden_siguiente;
            for (const Alimentadora& f : alimentan(orden)) {
                const int id = f.fila.enc_id;
                if (!siguiente.contains(id)) {
                    orden_siguiente << id;
                    salida.push_back(f.fila);
                }
                Antecesores& a = siguiente[id];
                a.unite(nivel.value(f.destino));
                a.insert(f.destino);
            }
            orden.clear();
            for (int id : orden_siguiente)
                if (!siguiente.value(id).contains(id)) orden << id;
            nivel = std::move(siguiente);
        }
    }
    return salida;
}

}  // namespace morvel
