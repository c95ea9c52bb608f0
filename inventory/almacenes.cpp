#include "inventory/almacenes.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "inventory/existencia_fecha.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/movimientos.h"

#include <QComboBox>
#include <QStringList>

namespace morvel {

namespace {

QString verdadero() { return QString::number(sesion().dialecto_verdadero); }

int primer_entero(const QString& resto, const QVariantList& valores) {
    Recordset rs;
    rs.abrir(sesion().primera_fila(resto), valores);
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

template <class T, class F>
T con_aviso(T vacio, F f) {
    try {
        return f();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return vacio;
    }
}

void llenar(QComboBox* combo, const QString& primer_item, const QString& sql, const QVariantList& valores, const char* texto,
            const char* id) {
    combo->clear();
    if (!primer_item.isEmpty()) combo->addItem(primer_item, 0);
    try {
        Recordset rs;
        rs.abrir(sql, valores);
        for (; !rs.eof(); rs.siguiente()) combo->addItem(rs.texto(QLatin1String(texto)), rs.entero(QLatin1String(id)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace

int ubicacion_por_descripcion(const QString& descripcion, int almacen, const QString& base) {
    return primer_entero(QStringLiteral("id_ubicacion FROM %1 WHERE descripcion = ? AND id_almacen = ? ORDER BY id_ubicacion")
                             .arg(tabla_base(base, QStringLiteral("ubicacion"))),
                         {descripcion, almacen});
}

namespace {

QString condicion_uso(UsoUbicacion uso) {
    switch (uso) {
    case UsoUbicacion::Venta: return QStringLiteral("venta = ") + verdadero();
    case UsoUbicacion::Compra: return QStringLiteral("compra = ") + verdadero();
    case UsoUbicacion::Produccion: return QStringLiteral("produccion = ") + verdadero();
    case UsoUbicacion::CompraOProduccion: return QStringLiteral("(compra = %1 OR produccion = %1)").arg(verdadero());
    }
    return {};
}

}  // namespace

int ubicacion_de_uso(int almacen, UsoUbicacion uso) {
    return primer_entero(QStringLiteral("id_ubicacion FROM ubicacion WHERE id_almacen = ? AND %1 ORDER BY id_ubicacion").arg(condicion_uso(uso)),
                         {almacen});
}

QString consulta_ubicaciones_de_uso(const std::vector<UsoUbicacion>& usos) {
    // (the lowest id of each use is the first of ubicacion_de_uso's order)
    QString columnas;
    for (UsoUbicacion uso : usos) columnas += QStringLiteral(", MIN(CASE WHEN %1 THEN id_ubicacion END)").arg(condicion_uso(uso));
    return QStringLiteral("SELECT id_almacen") + columnas + QStringLiteral(" FROM ubicacion WHERE id_almacen IN (%1) GROUP BY id_almacen");
}

void leer_ubicaciones_de_uso(const Recordset& rs, int desde, size_t usos, QHash<int, std::vector<int>>& r) {
    std::vector<int>& u = r[a_entero(rs.campo(desde))];
    u.clear();
    for (size_t i = 0; i < usos; ++i) u.push_back(a_entero(rs.campo(desde + int(i) + 1)));
}

QHash<int, std::vector<int>> ubicaciones_de_uso(const QList<int>& almacenes, const std::vector<UsoUbicacion>& usos) {
    QHash<int, std::vector<int>> r;
    if (almacenes.isEmpty() || usos.empty()) return r;
    QVariantList v;
    for (int a : almacenes) v << a;
    leer_por_partes(conexion(), consulta_ubicaciones_de_uso(usos), {}, v,
                    [&](const Recordset& rs) { leer_ubicaciones_de_uso(rs, 0, usos.size(), r); });
    return r;
}

int buscar_id_ubicacion_por_descripcion(const QString& descripcion) {
    return con_aviso(0, [&] { return ubicacion_por_descripcion(descripcion, traspaso().almacen_actual); });
}

QString descripcion_de_ubicacion(int id_ubicacion) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descripcion FROM ubicacion WHERE id_ubicacion = ?"), {id_ubicacion});
    return rs.eof() ? QString() : rs.texto(QStringLiteral("descripcion"));
}

QString buscar_descripcion_ubicacion(const QVariant& id_ubicacion) {
    return con_aviso(QString(), [&] { return descripcion_de_ubicacion(a_entero(id_ubicacion)); });
}

int buscar_ubicacion_venta(int almacen) {
    return con_aviso(0, [&] { return ubicacion_de_uso(almacen == 0 ? traspaso().almacen_actual : almacen, UsoUbicacion::Venta); });
}

int buscar_ubicacion_compra() {
    return con_aviso(0, [&] { return ubicacion_de_uso(traspaso().almacen_actual, UsoUbicacion::CompraOProduccion); });
}

int buscar_ubicacion_produccion(int almacen) {
    return con_aviso(0, [&] { return ubicacion_de_uso(almacen, UsoUbicacion::Produccion); });
}

QString buscar_descripcion_almacen(int id_alm) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT desc_alm FROM alm_art WHERE id_alm = ?"), {id_alm});
    return rs.eof() ? QString() : rs.texto(QStringLiteral("desc_alm"));
}

QHash<int, QString> descripciones_almacenes(const QList<int>& ids) {
    QHash<int, QString> r;
    if (ids.isEmpty()) return r;
    QVariantList v;
    for (int id : ids) v << id;
    leer_por_partes(conexion(), QStringLiteral("SELECT id_alm, desc_alm FROM alm_art WHERE id_alm IN (%1) ORDER BY id_alm"), {}, v,
                    [&](const Recordset& rs) {
                        const int id = a_entero(rs.campo(0));
                        if (!r.contains(id)) r.insert(id, rs.texto(QStringLiteral("desc_alm")));  // (the first row, were a key given twice)
                    });
    return r;
}

int buscar_id_almacen(const QString& desc_alm) {
    return primer_entero(QStringLiteral("id_alm FROM alm_art WHERE desc_alm = ? ORDER BY id_alm"), {desc_alm});
}

QString buscar_placa_vehiculo(int veh_id) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT veh_pla, veh_des FROM vehiculo WHERE veh_id = ?"), {veh_id});
    if (rs.eof()) return QString();
    Traspaso& t = traspaso();
    t.despacho_dato3 = rs.texto(QStringLiteral("veh_pla"));
    t.despacho_dato4 = rs.texto(QStringLiteral("veh_des"));
    return t.despacho_dato3 + QLatin1Char(' ') + t.despacho_dato4;
}

bool articulo_no_es_servicio(const QString& codigo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipoart FROM articulos WHERE codigo = ?"), {codigo});
    return !rs.eof() && rs.texto(QStringLiteral("tipoart")) != QLatin1String("Servicio");
}

void llenar_combo_almacenes(QComboBox* combo, const QString& primer_item, short filtro) {
    QString sql = QStringLiteral("SELECT id_alm, desc_alm FROM alm_art WHERE 1 = 1");
    QVariantList v;
    if (filtro == 1)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM ubicacion u WHERE u.id_almacen = alm_art.id_alm AND u.compra = 0)");
    else if (filtro == 2)
        sql += QStringLiteral(" AND tipo_alm = 2");
    if (sesion().usuario_sede > 0) {
        sql += QStringLiteral(" AND campus = ?");
        v << sesion().usuario_sede;
    }
    sql += QStringLiteral(" ORDER BY id_alm");
    llenar(combo, primer_item, sql, v, "desc_alm", "id_alm");
    combo->setCurrentIndex(primer_item.isEmpty() ? -1 : 0);
}

void mostrar_almacen_en_combo(QComboBox* combo, int id_alm) {
    int i = combo->findData(id_alm);
    if (i < 0) {
        const QString nombre = buscar_descripcion_almacen(id_alm);
        if (nombre.isEmpty()) return;
        combo->addItem(nombre, id_alm);
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}

void llenar_combo_almacen_usuario(QComboBox* combo, const QString& primer_item, int almacen) {
    QString sql = QStringLiteral("SELECT id_alm, desc_alm FROM alm_art");
    QVariantList v;
    const int uno = almacen > 0 ? almacen : empresa().empresa_almacen;
    if (uno > 0) {
        sql += QStringLiteral(" WHERE id_alm = ?");
        v << uno;
    }
    sql += QStringLiteral(" ORDER BY id_alm");
    llenar(combo, primer_item, sql, v, "desc_alm", "id_alm");
    combo->setCurrentIndex(-1);
    if (combo->count() == 1) combo->setCurrentIndex(0);
    if (!primer_item.isEmpty()) combo->setCurrentIndex(0);
}

void llenar_combo_ubicaciones(QComboBox* combo, const QString& primer_item, int almacen) {
    llenar(combo, primer_item,
           QStringLiteral("SELECT id_ubicacion, descripcion FROM ubicacion WHERE id_almacen = ? ORDER BY id_ubicacion"), {almacen},
           "descripcion", "id_ubicacion");
    combo->setCurrentIndex(primer_item.isEmpty() ? -1 : 0);
}

void llenar_celda_almacenes_por_uso(int fila, int columna, Hoja& grilla, int uso, QHash<int, QString>* descripciones,
                                    const QList<int>& tambien) {
    try {
        QString condicion;
        switch (uso) {
        case 1: condicion = QStringLiteral(" AND u.venta = ") + verdadero(); break;
        case 2: condicion = QStringLiteral(" AND u.compra = ") + verdadero(); break;
        case 3: condicion = QStringLiteral(" AND u.produccion = ") + verdadero(); break;
        default: break;
        }
        QString listado = QStringLiteral("EXISTS (SELECT 1 FROM ubicacion u WHERE u.id_almacen = a.id_alm%1)").arg(condicion);
        QVariantList v;
        if (sesion().usuario_sede > 0) {
            listado += QStringLiteral(" AND a.campus = ?");
            v << sesion().usuario_sede;
        }
        // the other warehouses whose descriptions are wanted come in the same statement, marked
        // as not listed (a long list of them is read apart)
        const bool juntos = descripciones && !tambien.isEmpty() && tambien.size() <= 500;
        QString sql = QStringLiteral("SELECT a.id_alm, desc_alm");
        if (juntos) {
            sql += QStringLiteral(", CASE WHEN %1 THEN 1 ELSE 0 END AS listado").arg(listado);
            v = v + v;
        }
        sql += QStringLiteral(" FROM alm_art a WHERE ") + listado;
        if (juntos) {
            sql += QStringLiteral(" OR a.id_alm IN (%1)").arg(QStringList(int(tambien.size()), QStringLiteral("?")).join(u','));
            for (int id : tambien) v << id;
        }
        sql += QStringLiteral(" ORDER BY a.id_alm");
        QString lista = QStringLiteral("\t");
        grilla.set_lista(columna, fila, lista);
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            const QString d = rs.texto(QStringLiteral("desc_alm"));
            if (!juntos || a_entero(rs.campo(2)) != 0) lista += d + QLatin1Char('\t');
            if (descripciones) descripciones->insert(a_entero(rs.campo(0)), d);
        }
        grilla.set_lista(columna, fila, lista);
        if (descripciones && !juntos && !tambien.isEmpty()) {
            QList<int> faltan;
            for (int id : tambien)
                if (!descripciones->contains(id)) faltan << id;
            descripciones->insert(descripciones_almacenes(faltan));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void guardar_ubicacion(int id_ubicacion, const QString& pasillo, const QString& estante, const QString& repisa,
                       const QString& descripcion, short venta, short compra, short produccion, int& almacen) {
    Conexion& c = conexion();
    if (id_ubicacion != 0) {
        c.ejecutar(QStringLiteral("UPDATE ubicacion SET compra = ?, venta = ?, produccion = ?, descripcion = ?, repisa = ?, "
                                  "estante = ?, pasillo = ? WHERE id_ubicacion = ?"),
                   {compra, venta, produccion, texto_sql(descripcion), texto_sql(repisa), texto_sql(estante), texto_sql(pasillo),
                    id_ubicacion});
        return;
    }
    if (almacen == 0) {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT MAX(id_alm) FROM alm_art"));
        almacen = rs.eof() ? 0 : a_entero(rs.campo(0));
    }
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {texto_sql(pasillo), texto_sql(estante), texto_sql(repisa), texto_sql(descripcion), venta, compra, produccion, almacen});
}

int guardar_almacen(int id_alm, const QString& desc_alm, const QString& ubic_alm, int tipo_alm, const QString& cc_alm, int campus) {
    Conexion& c = conexion();
    if (id_alm != 0) {
        c.ejecutar(QStringLiteral("UPDATE alm_art SET desc_alm = ?, ubic_alm = ?, tipo_alm = ?, cc_alm = ?, campus = ? WHERE id_alm = ?"),
                   {desc_alm, ubic_alm, tipo_alm, texto_sql(cc_alm), campus, id_alm});
        return id_alm;
    }
    return unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, ubic_alm, tipo_alm, cc_alm, campus) VALUES (?, ?, ?, ?, ?)"),
                   {desc_alm, ubic_alm, tipo_alm, texto_sql(cc_alm), campus});
        int nuevo = static_cast<int>(c.ultimo_id());
        const short si = sesion().dialecto_verdadero;
        guardar_ubicacion(0, QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("Ubicación Inicial"), si,
                          si, 0, nuevo);
        return nuevo;
    });
}

void eliminar_almacen(int id_alm) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM ubicacion WHERE id_almacen = ?"), {id_alm});
        c.ejecutar(QStringLiteral("DELETE FROM alm_art WHERE id_alm = ?"), {id_alm});
    });
}

}  // namespace morvel
