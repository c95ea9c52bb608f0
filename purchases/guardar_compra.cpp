#include "purchases/guardar_compra.h"

#include "core/ajustes_empresa.h"
#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/distribucion_cuentas.h"
#include "core/negocio/igtf.h"
#include "core/negocio/multimonedas.h"
#include "core/negocio/numeracion.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/sql_comun.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/ui/tras_guardado.h"
#include "core/valores.h"
#include "inventory/consultas_costo.h"
#include "inventory/inventario_documentos.h"
#include "purchases/importacion.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace morvel {

namespace {

QVariant fecha_o_nulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QString texto(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
QVariant nulo_si_vacio(const QVariant& v) { return v.isNull() || a_texto(v).trimmed().isEmpty() ? QVariant() : v; }
QVariant nulo_si_cero(const QVariant& v) { return v.isNull() || a_entero(v) == 0 ? QVariant() : v; }

bool rehusar(QString& mensaje, const QString& texto_mensaje) {
    mensaje = texto_mensaje;
    mostrar_advertencia(texto_mensaje);
    return false;
}

// A voucher is due when its concept is chosen, its percentage is above 0 and it has no number.
bool islr_pendiente(const EncabezadoCompra& e, const OpcionesGuardarCompra& op) {
    return op.concepto_islr && e.porc_ret_islr > 0 && e.nro_comp_islr.trimmed().isEmpty();
}
bool islr2_pendiente(const EncabezadoCompra& e, const OpcionesGuardarCompra& op) {
    return op.concepto_islr2 && e.porc_ret_islr2 > 0 && e.nro_comp_islr2.trimmed().isEmpty();
}
bool iva_pendiente(const EncabezadoCompra& e, const OpcionesGuardarCompra& op) {
    return op.concepto_iva && e.porc_ret_iva > 0 && e.nro_comp_iva.trimmed().isEmpty();
}

bool compra_existe(const QString& tipo, const QString& numero, const QString& proveedor) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
             {tipo, numero, proveedor});
    return !rs.eof() && a_entero(rs.campo(0)) > 0;
}

// The header columns a rewrite and a registration both write.
// `de_compra` false leaves out the columns only the purchase form holds (works, advance, freight,
// request, digital copy, payment mode, factor, base of the additional IVA): the import form
// updating a document must not clear what it does not show.
void columnas_encabezado(const EncabezadoCompra& e, QStringList& columnas, QVariantList& valores, bool de_compra = true) {
    const short v = sesion().dialecto_verdadero;
    auto poner = [&](const char* c, const QVariant& x) {
        columnas << QString::fromLatin1(c);
        valores << x;
    };
    poner("tipo", texto(e.tipo));
    poner("codcli", texto(e.codcli));
    poner("numcontrol", texto(e.numcontrol));
    poner("fecha_emision", fecha_o_nulo(e.fecha_emision));
    poner("subtotal", e.subtotal);
    poner("total", e.total);
    poner("tiva", e.tiva);
    poner("direccion", texto(e.direccion));
    poner("fecha_vence", fecha_o_nulo(e.fecha_vence));
    poner("comentarios", texto(e.comentarios));
    poner("total_excento", e.total_excento);
    poner("piva", e.piva);
    poner("tipo_doca", texto(e.tipo_doca));
    poner("numeroa", texto(e.numeroa));
    poner("ret_iva", e.ret_iva);
    poner("ret_islr", e.ret_islr);
    poner("porc_ret_iva", e.porc_ret_iva);
    poner("porc_ret_islr", e.porc_ret_islr);
    poner("fecha_islr", fecha_o_nulo(e.fecha_islr.isValid() ? e.fecha_islr : e.fecha_emision));
    poner("fecha_iva", fecha_o_nulo(e.fecha_iva.isValid() ? e.fecha_iva : e.fecha_emision));
    poner("nro_comp_islr", texto(e.nro_comp_islr));
    poner("fecha_declaracion", fecha_o_nulo(e.fecha_declaracion));
    poner("total_islr", e.total_islr);
    poner("piva_red", e.piva_red);
    poner("tiva_red", e.tiva_red);
    poner("biva_red", e.biva_red);
    poner("ret_stndo", e.ret_stndo);
    poner("nro_comp_iva", texto(e.nro_comp_iva));
    poner("cod_expor", texto(e.cod_expor));
    poner("cod_exped", texto(e.cod_exped));
    if (de_compra) poner("biva_adi", e.biva_adi);
    poner("piva_adi", e.piva_adi);
    poner("tiva_adi", e.tiva_adi);
    poner("dpro", e.dpro ? v : 0);
    poner("ncre", e.ncre ? v : 0);
    poner("ret_islr2", e.ret_islr2);
    // The second ISLR withholding's columns keep two decimals: the server rounds to them, SQLite is
    // given them.
    poner("porc_ret_islr2", como_columna(e.porc_ret_islr2, 2));
    poner("total_islr2", como_columna(e.total_islr2, 2));
    // A document without a second ISLR voucher date is dated by its issue date (the column
    // takes no Null).
    poner("fecha_islr2", e.fecha_islr2.isValid() ? e.fecha_islr2 : e.fecha_emision);
    poner("nro_comp_islr2", texto(e.nro_comp_islr2));
    poner("ret_stndo2", como_columna(e.ret_stndo2, 2));
    poner("fecha_imp", fecha_o_nulo(e.fecha_imp));
    if (de_compra) {
        poner("cod_obra", e.cod_obra);
        poner("anticipo", e.anticipo);
        poner("fletes", e.fletes);
        poner("flete_obs", texto(e.flete_obs));
        poner("req_id", e.req_id);
        poner("digital", texto(e.digital));
        poner("var_iva", e.var_iva);
        poner("factor", e.factor);
    }
    // (the import form keeps the dollar rate; the purchase form leaves a stored one as it is)
    if (!de_compra || e.dolar > 0) poner("dolar", e.dolar);
}

QString marcas(int n) {
    QStringList m;
    for (int i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

int actualizar_encabezado(const EncabezadoCompra& e, bool importacion) {
    QStringList columnas;
    QVariantList valores;
    columnas_encabezado(e, columnas, valores, !importacion);
    QStringList asignaciones;
    for (const QString& c : columnas) asignaciones << c + QStringLiteral(" = ?");
    valores << e.tipo_doc << e.numero << e.codprov;
    return conexion().ejecutar(QStringLiteral("UPDATE enccompra SET ") + asignaciones.join(QStringLiteral(", ")) +
                                   QStringLiteral(" WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                               valores);
}

// A new header: the columns the update writes, the key, status, discount and time; the purchase
// form's also its branch and IVA declaration date (an import writes none of its own: those of
// the update and these six).
void insertar_encabezado(const EncabezadoCompra& e, bool importacion) {
    QStringList columnas{QStringLiteral("tipo_doc"), QStringLiteral("numero"), QStringLiteral("codprov")};
    QVariantList valores{e.tipo_doc, e.numero, e.codprov};
    columnas_encabezado(e, columnas, valores, !importacion);
    auto poner = [&](const char* c, const QVariant& x) {
        columnas << QString::fromLatin1(c);
        valores << x;
    };
    poner("status", QStringLiteral("PENDIENTE"));
    poner("descuento", 0);
    poner("hr", ahora().time().toString(QStringLiteral("HH:mm:ss")));
    if (!importacion) {
        poner("campus", sesion().usuario_sede);
        // The IVA declaration date takes no Null: the IVA voucher date, else the declaration date.
        poner("fecha_dec_iva", e.fecha_iva.isValid() ? e.fecha_iva
                               : e.fecha_declaracion.isValid() ? e.fecha_declaracion : e.fecha_emision);
    }
    conexion().ejecutar(QStringLiteral("INSERT INTO enccompra (") + columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                            marcas(int(columnas.size())) + QLatin1Char(')'),
                        valores);
}

// The columns of a line that an update writes (the insert adds the document's key, date and
// discount): the purchase form's, ending with its three own columns (cost-centre article, works
// and real quantity), which an import does not write.
constexpr qsizetype kColumnasSoloCompra = 3;

QVariantList valores_renglon(const RenglonCompra& r, bool importacion) {
    QVariantList v{r.codart, r.desc_art, r.tipo_iva, r.cantidad, r.precio, r.porc_iva, nulo_si_cero(r.id_cod_alm),
                   nulo_si_cero(r.id_cc), nulo_si_cero(r.id_ubicacion), nulo_si_cero(r.cod_uni), nulo_si_cero(r.cod_aux),
                   r.cant_alm, nulo_si_vacio(r.maq_id), nulo_si_vacio(r.nro_lote), nulo_si_vacio(r.fecha_vcto), r.alerta,
                   nulo_si_vacio(r.cod_pre), r.cant_pre, r.total_aduana, r.mid_porc_vta, r.mid_precio_vta};
    if (!importacion) v << texto(r.cc_art) << r.id_obr << r.cant_prod;
    return v;
}

const QStringList& columnas_renglon(bool importacion) {
    static const QStringList compra = {
        QStringLiteral("codart"),     QStringLiteral("desc_art"),     QStringLiteral("tipo_iva"),
        QStringLiteral("cantidad"),   QStringLiteral("precio"),       QStringLiteral("porc_iva"),
        QStringLiteral("id_cod_alm"), QStringLiteral("id_cc"),        QStringLiteral("id_ubicacion"),
        QStringLiteral("cod_uni"),    QStringLiteral("cod_aux"),      QStringLiteral("cant_alm"),
        QStringLiteral("maq_id"),     QStringLiteral("nro_lote"),     QStringLiteral("fecha_vcto"),
        QStringLiteral("alerta"),     QStringLiteral("cod_pre"),      QStringLiteral("cant_pre"),
        QStringLiteral("total_aduana"), QStringLiteral("mid_porc_vta"), QStringLiteral("mid_precio_vta"),
        QStringLiteral("cc_art"),     QStringLiteral("id_obr"),       QStringLiteral("cant_prod")};
    static const QStringList importada = compra.mid(0, compra.size() - kColumnasSoloCompra);
    return importacion ? importada : compra;
}

QString codprov_renglon(const EncabezadoCompra& e, const RenglonCompra& r) {
    return r.codprov.trimmed().isEmpty() ? e.codprov : r.codprov;
}

// The INSERT of lines without their values ("INSERT INTO rencompra (...) VALUES "), and one line's marks.
const QString& insercion_renglones(bool importacion) {
    const auto sql = [](bool i) {
        return QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, fecha, dcto, ") + columnas_renglon(i).join(QLatin1Char(',')) +
               QStringLiteral(") VALUES ");
    };
    static const QString compra = sql(false), importada = sql(true);
    return importacion ? importada : compra;
}
const QString& marcas_renglon(bool importacion) {
    const auto fila = [](bool i) { return QLatin1Char('(') + marcas(int(columnas_renglon(i).size()) + 5) + QLatin1Char(')'); };
    static const QString compra = fila(false), importada = fila(true);
    return importacion ? importada : compra;
}
QVariantList fila_renglon(const EncabezadoCompra& e, const RenglonCompra& r, bool importacion) {
    QVariantList v{e.tipo_doc, e.numero, codprov_renglon(e, r), e.fecha_emision, 0};
    v << valores_renglon(r, importacion);
    return v;
}

// The UPDATE of one stored line: its values, then its id and the document's keys.
const QString& actualizacion_renglon(bool importacion) {
    const auto sql = [](bool i) {
        QStringList asignaciones;
        for (const QString& col : columnas_renglon(i)) asignaciones << col + QStringLiteral(" = ?");
        return QStringLiteral("UPDATE rencompra SET ") + asignaciones.join(QStringLiteral(", ")) +
               QStringLiteral(" WHERE id_renglon = ? AND tipo_doc = ? AND numero = ? AND codprov = ?");
    };
    static const QString compra = sql(false), importada = sql(true);
    return importacion ? importada : compra;
}

// Rewrites a stored line of the document; false when the document has no line of its id.
bool actualizar_renglon(const EncabezadoCompra& e, const RenglonCompra& r, bool importacion) {
    if (r.id_renglon <= 0) return false;
    QVariantList v = valores_renglon(r, importacion);
    v << r.id_renglon << e.tipo_doc << e.numero << e.codprov;
    return conexion().ejecutar(actualizacion_renglon(importacion), v) > 0;
}

// Rewrites on a server the stored lines (the places given of `renglones`, each with its id) many
// to a statement, joined by id to a table of their values; gives back the places of those the
// document has no line of, in their order. The same rows as rewriting them one after another:
// each line's texts checked as its own statement checks them, and one by one when two lines
// carry one id (the later one's values stay) or a column's values are not all of one kind (a
// table's column takes one type, to which the others would be converted first).
std::vector<size_t> actualizar_renglones(const EncabezadoCompra& e, const std::vector<RenglonCompra>& renglones,
                                         const std::vector<size_t>& guardados, bool importacion) {
    std::vector<size_t> faltan;
    if (guardados.empty()) return faltan;
    Conexion& c = conexion();
    const auto uno_por_uno = [&] {
        for (size_t i : guardados)
            if (!actualizar_renglon(e, renglones[i], importacion)) faltan.push_back(i);
        return faltan;
    };
    if (c.es_sqlite()) return uno_por_uno();
    const qsizetype columnas = columnas_renglon(importacion).size();
    std::vector<QVariantList> filas;
    filas.reserve(guardados.size());
    QSet<int> ids;
    std::vector<int> tipos(size_t(columnas), QMetaType::UnknownType);
    for (size_t i : guardados) {
        const RenglonCompra& r = renglones[i];
        if (ids.contains(r.id_renglon)) return uno_por_uno();
        ids.insert(r.id_renglon);
        QVariantList v = valores_renglon(r, importacion);
        for (qsizetype k = 0; k < columnas; ++k) {
            if (v[k].isNull()) continue;
            int& t = tipos[size_t(k)];
            if (t == QMetaType::UnknownType) t = v[k].typeId();
            else if (t != v[k].typeId()) return uno_por_uno();
        }
        v << r.id_renglon << e.tipo_doc << e.numero << e.codprov;
        if (const QString m = revisar_sentencia(c, actualizacion_renglon(importacion), v); !m.isEmpty())
            throw ErrorBD(m, actualizacion_renglon(importacion));
        filas.push_back(std::move(v));
    }
    QStringList nombres{QStringLiteral("i")}, asignaciones;
    for (qsizetype k = 0; k < columnas; ++k) {
        nombres << QStringLiteral("c%1").arg(k);
        asignaciones << QStringLiteral("r.%1 = v.c%2").arg(columnas_renglon(importacion)[k]).arg(k);
    }
    constexpr size_t kPorSentencia = 100;
    size_t hechas = 0;
    for (size_t desde = 0; desde < filas.size(); desde += kPorSentencia) {
        const size_t hasta = std::min(filas.size(), desde + kPorSentencia);
        QVariantList v;
        for (size_t i = desde; i < hasta; ++i) {
            // (the id first, then the values)
            const QVariantList& f = filas[i];
            v << f[columnas];
            for (qsizetype k = 0; k < columnas; ++k) v << f[k];
        }
        v << e.tipo_doc << e.numero << e.codprov;
        hechas += size_t(c.ejecutar(QStringLiteral("UPDATE rencompra r INNER JOIN (") + tabla_de_valores(nombres, qsizetype(hasta - desde)) +
                                        QStringLiteral(") v ON r.id_renglon = v.i SET ") + asignaciones.join(QStringLiteral(", ")) +
                                        QStringLiteral(" WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ?"),
                                    v));
    }
    // (each id matched a line of the document unless fewer rows were found: then those it has)
    if (hechas == guardados.size()) return faltan;
    QSet<int> existentes;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT id_renglon FROM rencompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
             {e.tipo_doc, e.numero, e.codprov});
    for (; !rs.eof(); rs.siguiente()) existentes.insert(a_entero(rs.campo(0)));
    for (size_t i : guardados)
        if (!existentes.contains(renglones[i].id_renglon)) faltan.push_back(i);
    return faltan;
}

// Writes a line; returns its id. A new line of the purchase form copies the article's account
// distribution unless `sin_distribucion` says that no article of the document has one; an
// import's line copies none.
int guardar_renglon(const EncabezadoCompra& e, const RenglonCompra& r, bool importacion, bool sin_distribucion = false) {
    if (actualizar_renglon(e, r, importacion)) return r.id_renglon;
    Conexion& c = conexion();
    c.ejecutar(insercion_renglones(importacion) + marcas_renglon(importacion), fila_renglon(e, r, importacion));
    const int id = int(c.ultimo_id());
    if (!importacion && !sin_distribucion) copiar_distribucion_cuenta_articulo(e.tipo_doc, e.numero, codprov_renglon(e, r), r.codart);
    return id;
}

// Whether the rows of one multi-row INSERT take consecutive ids from the first one on: always on
// SQLite (the statement holds the write lock; no id is given); on MariaDB with one id apart and
// the auto-increment lock mode that numbers a statement's rows together (0 or 1). Asked once per
// opening of the connection.
bool ids_consecutivos(Conexion& c) {
    if (c.es_sqlite()) return true;
    static quint64 marca = 0;
    static bool si = false;
    if (marca != c.marca_esquema()) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT @@innodb_autoinc_lock_mode, @@auto_increment_increment"));
        si = !rs.eof() && a_entero(rs.campo(0)) <= 1 && a_entero(rs.campo(1)) == 1;
        marca = c.marca_esquema();
    }
    return si;
}

// Writes the new lines (the places given of `renglones`) many to a statement and gives each its
// id; then, for the purchase form, their articles' account distributions. The same rows, ids and
// distributions as writing them one after another.
void insertar_renglones(const EncabezadoCompra& e, std::vector<RenglonCompra>& renglones, const std::vector<size_t>& nuevos,
                        bool importacion) {
    if (nuevos.empty()) return;
    Conexion& c = conexion();
    if (!ids_consecutivos(c)) {
        for (size_t i : nuevos) renglones[i].id_renglon = guardar_renglon(e, renglones[i], importacion);
        return;
    }
    std::vector<QVariantList> filas;
    filas.reserve(nuevos.size());
    const QString una = insercion_renglones(importacion) + marcas_renglon(importacion);
    for (size_t i : nuevos) {
        filas.push_back(fila_renglon(e, renglones[i], importacion));
        // (each line's texts checked as a statement of its own checks them)
        if (const QString m = revisar_sentencia(c, una, filas.back()); !m.isEmpty()) throw ErrorBD(m, una);
    }
    constexpr size_t kPorSentencia = 100;
    for (size_t desde = 0; desde < filas.size(); desde += kPorSentencia) {
        const size_t hasta = std::min(filas.size(), desde + kPorSentencia);
        insertar_filas(c, insercion_renglones(importacion), marcas_renglon(importacion), filas, desde, hasta);
        // SQLite gives the last row's id, MariaDB the first's
        const qlonglong id = c.ultimo_id();
        const qlonglong primero = c.es_sqlite() ? id - qlonglong(hasta - desde) + 1 : id;
        for (size_t k = desde; k < hasta; ++k) renglones[nuevos[k]].id_renglon = int(primero + qlonglong(k - desde));
    }
    if (importacion) return;
    // The distributions: at once when every new line is the header's supplier's or one supplier's.
    const QString codprov = codprov_renglon(e, renglones[nuevos.front()]);
    QStringList articulos;
    bool un_proveedor = true;
    for (size_t i : nuevos) {
        articulos << renglones[i].codart;
        un_proveedor = un_proveedor && codprov_renglon(e, renglones[i]) == codprov;
    }
    if (un_proveedor) {
        copiar_distribucion_cuenta_articulos(e.tipo_doc, e.numero, codprov, articulos);
    } else {
        for (size_t i : nuevos)
            copiar_distribucion_cuenta_articulo(e.tipo_doc, e.numero, codprov_renglon(e, renglones[i]), renglones[i].codart);
    }
}

// The last cost of each article of the lines (article, cost, in the lines' order: an article's
// last line sets it), in one statement; the costs that are no number are left out, as writing them
// one by one leaves them. When that statement fails, one by one (a failure ignored).
void actualizar_ultimos_costos(const std::vector<std::pair<QString, double>>& costos) {
    // (each article once, at its last line with a cost, in the lines' order)
    std::vector<std::pair<QString, double>> ultimos;
    QSet<QString> vistos;
    for (auto i = costos.rbegin(); i != costos.rend(); ++i) {
        if (!std::isfinite(i->second) || vistos.contains(i->first)) continue;
        vistos.insert(i->first);
        ultimos.push_back(*i);
    }
    std::reverse(ultimos.begin(), ultimos.end());
    constexpr size_t kPorSentencia = 200;
    bool bien = true;
    for (size_t desde = 0; bien && desde < ultimos.size(); desde += kPorSentencia) {
        const size_t hasta = std::min(ultimos.size(), desde + kPorSentencia);
        // (the latest line first: the first WHEN that meets an article's code, compared as the
        // table compares codes, is its last line's; a later statement holds later lines)
        QString sql = QStringLiteral("UPDATE articulos SET ult_costo = CASE");
        QVariantList casos, claves;
        for (size_t k = hasta; k-- > desde;) {
            sql += QStringLiteral(" WHEN codigo = ? THEN ?");
            casos << ultimos[k].first << como_columna(ultimos[k].second, 2);
            claves << ultimos[k].first;
        }
        sql += QStringLiteral(" ELSE ult_costo END WHERE codigo IN (") + marcas(int(claves.size())) + QLatin1Char(')');
        bien = conexion().intentar(sql, casos + claves);
    }
    if (!bien)
        for (const auto& [articulo, costo] : costos) actualizar_ultimo_costo(articulo, costo);
}

void tomar_comprobantes(EncabezadoCompra& e, const OpcionesGuardarCompra& op) {
    const bool islr = islr_pendiente(e, op), islr2 = islr2_pendiente(e, op), iva = iva_pendiente(e, op);
    if (!islr && !islr2 && !iva) return;
    Conexion& c = conexion();
    bloquear_fila(c, QStringLiteral("cy_correlativos"));
    if (islr) {
        e.nro_comp_islr = leer_siguiente_nro_comprobante_retencion(0);
        c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET cornroc = ?"), {a_entero_largo(e.nro_comp_islr)});
    }
    if (islr2) {
        if (op.importacion) {
            const QDate f = e.fecha_islr2.isValid() ? e.fecha_islr2 : e.fecha_emision;
            e.nro_comp_islr2 = f.toString(QStringLiteral("yyyyMM")) + leer_siguiente_nro_comprobante_retencion(2);
        } else {
            e.nro_comp_islr2 = e.nro_comp_islr;
        }
    }
    if (iva) {
        const QString s = leer_siguiente_nro_comprobante_retencion(1);
        c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET cornroi = ?"), {a_entero_largo(s)});
        e.nro_comp_iva = e.fecha_iva.toString(QStringLiteral("yyyyMM")) + s;
    }
}

}  // namespace

void guardar_cargos_aduana(const QString& tipo, const QString& numero, const QString& proveedor,
                           const std::vector<CargoAduana>& cargos, bool importacion) {
    Conexion& c = conexion();
    // An import writes every service of the catalogue, its percentage and amount (0 for one this
    // document has none of), the letter and rate keeping what the row holds or their defaults; a
    // purchase writes the charges of its document with their letter and rate.
    const QString iva_set = importacion ? QString() : QStringLiteral(", fa_iva = ?, fa_piva = ?");
    const QString iva_columnas = importacion ? QString() : QStringLiteral(", fa_iva, fa_piva");
    const QString iva_valores = importacion ? QString() : QStringLiteral(", ?, ?");
    for (const CargoAduana& g : cargos) {
        if (g.servicio <= 0 || (!importacion && !g.del_documento)) continue;
        const QVariantList iva = importacion ? QVariantList() : QVariantList{g.tipo_iva, g.porc_iva};
        if (c.ejecutar(QStringLiteral("UPDATE fac_aduana SET fa_monto = ?, fa_porc = ?%1 "
                                      "WHERE fa_td = ? AND fa_numero = ? AND fa_codprov = ? AND fa_sa = ?").arg(iva_set),
                       QVariantList{g.monto, g.porcentaje} + iva + QVariantList{tipo, numero, proveedor, g.servicio}) > 0)
            continue;
        c.ejecutar(QStringLiteral("INSERT INTO fac_aduana (fa_monto, fa_porc, fa_td, fa_numero, fa_codprov, fa_sa%1) "
                                  "VALUES (?, ?, ?, ?, ?, ?%2)").arg(iva_columnas, iva_valores),
                   QVariantList{g.monto, g.porcentaje, tipo, numero, proveedor, g.servicio} + iva);
    }
}

void actualizar_ultimo_costo(const QString& articulo, double costo) {
    // A failed statement undoes only itself on both back ends: the save goes on.
    // (at the two decimals its column holds, as the server stores it)
    conexion().intentar(QStringLiteral("UPDATE articulos SET ult_costo = ? WHERE codigo = ?"), {como_columna(costo, 2), articulo});
}

CodigoRechazado revisar_codigos_compra(const DocumentoCompra& doc) {
    QStringList articulos;
    for (const RenglonCompra& rc : doc.renglones) articulos << rc.codart;
    return revisar_codigos_compra(doc.e.tipo_doc, doc.e.codprov, articulos);
}

CodigoRechazado revisar_codigos_compra(const QString& tipo_doc, const QString& codprov, const QStringList& articulos) {
    Conexion& c = conexion();
    const CodigoRequerido proveedor = codigo_requerido(QStringLiteral("proveedor"), false, QStringLiteral("proveedor"),
                                                       {QStringLiteral("codprov")}, {codprov}, QStringLiteral("txtcodprov"));
    if (CodigoRechazado r = revisar_codigos(c, {tipo_documento_requerido(tipo_doc), proveedor})) return r;
    return revisar_articulos_renglones(c, articulos, QStringLiteral("GridCompras"), true);
}

bool validar_compra(DocumentoCompra& doc, const OpcionesGuardarCompra& op, QString& m) {
    EncabezadoCompra& e = doc.e;
    const Sesion& s = sesion();
    // The purchase form first refuses an annulled document and a voucher number another
    // document carries; the import form's save has neither check.
    if (!op.importacion) {
        if (op.status.trimmed().compare(QLatin1String("Anulado"), Qt::CaseInsensitive) == 0)
            return rehusar(m, QStringLiteral("Documento Anulado no se puede Guardar"));
        if (!e.nro_comp_islr.trimmed().isEmpty()) {
            const QString r = verificar_comprobante_retencion_repetido(e.codprov, e.nro_comp_islr, 0);
            if (!r.isEmpty()) return rehusar(m, r);
        }
        if (!e.nro_comp_iva.trimmed().isEmpty()) {
            const QString r = verificar_comprobante_retencion_repetido(e.codprov, e.nro_comp_iva, 1);
            if (!r.isEmpty()) return rehusar(m, r);
        }
    }
    const QString sin_permiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
    if (tiene_permiso_accion(0) == s.dialecto_verdadero) return rehusar(m, sin_permiso);
    if (tiene_permiso_accion(op.documento_cargado ? 2 : 1) == 0) return rehusar(m, sin_permiso);
    const QString cierre = validar_fecha_ultimo_cierre_adm(e.fecha_declaracion);
    if (!cierre.isEmpty()) return rehusar(m, cierre);
    if (!esta_abierto_mes_administrativo(e.fecha_declaracion))
        return rehusar(m, QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
    if (!es_fecha_posterior_cierre_contable(e.fecha_declaracion))
        return rehusar(m, QStringLiteral("No se Puede(n) incluir Registro(s) o Modificar menores a la Fecha ") +
                              buscar_fecha_ultimo_cierre_contable().toString(QStringLiteral("dd/MM/yyyy")));
    if (op.status == QLatin1String("CANCELADO") && !es_tipo_doc_nota_debito(e.tipo_doc) && !es_tipo_doc_nota_credito(e.tipo_doc))
        return rehusar(m, QStringLiteral("La factura tiene pago(s) asociado(s) no se puede modificar"));
    if (!op.importacion && op.concepto_iva && e.porc_ret_iva != 0 && op.iva_retenido == 0)
        return rehusar(m, QStringLiteral("No se puede aplicar retención IVA a documentos exentos"));
    if (e.anticipo > 100) return rehusar(m, QStringLiteral("El anticipo debe ser menor o igual al 100%"));
    if (op.modalidad_visible) {
        if (e.var_iva == 0) return rehusar(m, QStringLiteral("Debe seleccionar una modalidad de pago"));
        // the lines' rates under the modality, then the totals they make; a rate that cannot be
        // read is told and the save goes on
        try {
            recalcular_iva_modalidad(doc.renglones, e.fecha_emision, e.var_iva, e.subtotal - e.total_excento);
            if (op.totalizar_tras_modalidad) op.totalizar_tras_modalidad(doc);
        } catch (const ErrorBD& ex) {
            mostrar_advertencia(QString(), ex.mensaje());
        }
    }
    if (op.importacion) {
        if (e.dolar <= 0) e.dolar = porcentaje_iva_vigente(QStringLiteral("$"), e.fecha_declaracion);
        const CifrasIvaCompra cifras = cifras_iva_importacion(doc.renglones, e.fecha_emision, op.tasa_iva_general_apertura);
        e.piva = cifras.piva;
        e.piva_red = cifras.piva_red, e.biva_red = cifras.biva_red, e.tiva_red = cifras.tiva_red;
    } else {
        const CifrasIvaCompra cifras = cifras_iva_compra(doc.renglones, e.fecha_emision, e.var_iva, e.subtotal, e.total_excento,
                                                         op.tasa_iva_general_apertura);
        e.piva = cifras.piva;
        e.piva_red = cifras.piva_red, e.biva_red = cifras.biva_red, e.tiva_red = cifras.tiva_red;
        e.piva_adi = cifras.piva_adi, e.biva_adi = cifras.biva_adi, e.tiva_adi = cifras.tiva_adi;
    }
    if (!e.nuevo_automatico()) {
        QString numero = e.numero;
        if (tiene_asiento_contable_documento(e.tipo_doc, numero, 2, e.codprov, false, QDate()))
            return rehusar(m, QStringLiteral("Documento contabilizado no puede ser modificado"));
    }
    if (!e.fecha_vence.isValid()) {
        m = QStringLiteral("Debe seleccionar una fecha de vencimiento");
        ui().mensaje(TipoMensaje::Advertencia, s.titulo_advertencia, m);
        return false;
    }
    if (doc.renglones.empty() || doc.renglones.front().codart.trimmed().isEmpty() || op.primera_fila_vacia)
        return rehusar(m, QStringLiteral("La factura no tiene productos por favor chequee "));
    struct Vale {
        bool pendiente;
        int clase;
        QDate fecha;
        const char* nombre;
    };
    for (const Vale& v : {Vale{islr_pendiente(e, op), 0, e.fecha_islr, "ISLR"}, Vale{islr2_pendiente(e, op), 2, e.fecha_islr2, "ISLR 2"},
                          Vale{iva_pendiente(e, op), 1, e.fecha_iva, "IVA"}}) {
        if (!v.pendiente) continue;
        const QDate ultima = ultima_fecha_comprobante_retencion(v.clase);
        if (ultima.isValid() && v.fecha.isValid() && ultima > v.fecha)
            return rehusar(m, QStringLiteral("Ya existen comprobantes de %1 mayores a la fecha seleccionada, ultima fecha ")
                                      .arg(QString::fromLatin1(v.nombre)) +
                                  ultima.toString(QStringLiteral("dd/MM/yyyy")));
    }
    // The refusals of the key put the focus on the box they name.
    auto rehusar_en = [&](const QString& texto_mensaje, const char* campo) {
        rehusar(m, texto_mensaje);
        enfocar_campo(op.formulario, QString::fromLatin1(campo));
        return false;
    };
    if (e.numero.trimmed().isEmpty()) return rehusar_en(QStringLiteral("Debe Especificar el número del documento"), "txtNrofact");
    if (!e.nuevo_automatico() && e.numeroa.trimmed().isEmpty())
        return rehusar_en(QStringLiteral("Debe Especificar el número del documento aplica"), "txtNroFactA");
    if (e.tipo_doc.trimmed().isEmpty() || (e.tipo_doca.trimmed().isEmpty() && !e.nuevo_automatico()))
        return rehusar_en(QStringLiteral("Debe especificar tipo de documento"), "cmbtipodoc");
    if (const CodigoRechazado r = revisar_codigos_compra(doc)) {
        rehusar(m, r.mensaje);
        enfocar_campo(op.formulario, r.campo);
        return false;
    }
    // A typed number already stored for the supplier under the type is another document: a new
    // document must not land on it.
    if (!op.documento_cargado && !e.nuevo_automatico() && compra_existe(e.tipo_doc, e.numero, e.codprov))
        return rehusar(m, QStringLiteral("El documento %1 %2 ya está registrado para este proveedor").arg(e.tipo_doc, e.numero));
    // What was typed is stored whole or refused, on both back ends alike, naming the field.
    {
        static const QHash<QString, QString> etiquetas{
            {QStringLiteral("comentarios"), QStringLiteral("Comentarios")},
            {QStringLiteral("numcontrol"), QStringLiteral("Nro. Control")},
            {QStringLiteral("direccion"), QStringLiteral("Dirección")},
            {QStringLiteral("cod_exped"), QStringLiteral("Expediente")},
            {QStringLiteral("cod_expor"), QStringLiteral("Nro. Planilla")},
            {QStringLiteral("flete_obs"), QStringLiteral("Fletes y Otros gastos")},
            {QStringLiteral("numero"), QStringLiteral("Nro. Factura")}};
        QStringList columnas{QStringLiteral("numero")};
        QVariantList valores{e.numero};
        columnas_encabezado(e, columnas, valores, !op.importacion);
        QString r = revisar_fila(conexion(), QStringLiteral("enccompra"), columnas, valores, etiquetas);
        for (std::size_t i = 0; r.isEmpty() && i < doc.renglones.size(); ++i)
            r = revisar_textos(conexion(), QStringLiteral("rencompra"),
                               {{QStringLiteral("desc_art"), doc.renglones[i].desc_art,
                                 QStringLiteral("Descripción (renglón %1)").arg(i + 1)}});
        if (!r.isEmpty()) return rehusar(m, r);
    }
    const bool automatica = op.numeracion_automatica ? *op.numeracion_automatica : tipo_doc_automatico(e.tipo_doc);
    if (!automatica && e.numcontrol.trimmed().isEmpty() &&
        !preguntar(QStringLiteral("¿No especificó un nro. de control desea continuar?"))) {
        m = QStringLiteral("sin número de control");
        enfocar_campo(op.formulario, QStringLiteral("txtnrocontrol"));
        return false;
    }
    return true;
}

ResultadoGuardarCompra guardar_compra(DocumentoCompra& doc, const OpcionesGuardarCompra& op) {
    ResultadoGuardarCompra r;
    try {
        if (!validar_compra(doc, op, r.mensaje)) return r;
    } catch (const ErrorBD& ex) {
        r.mensaje = ex.mensaje();
        mostrar_advertencia(QString(), r.mensaje);
        return r;
    }
    EncabezadoCompra guardado;
    std::vector<RenglonCompra> renglones;
    QString articulo_actual;
    // the purchase form's failure names the article of the line being written
    const auto codigo_del_fallo = [&] { return op.importacion ? QString() : QString(QLatin1Char(' ') + articulo_actual); };
    // On a server the lines go many to a statement (a statement a line costs a round trip each);
    // when that save fails it runs again writing them one by one, whose outcome is reported (its
    // message names the line that failed). Inside a caller's transaction a failure cannot be run
    // again: there one by one at once. On SQLite one by one: each line's statements, prepared
    // once, cost less than preparing the long ones.
    bool por_renglon = conexion().en_transaccion() || conexion().es_sqlite();
    for (;;) try {
        unidad_de_trabajo(conexion(), [&] {
            EncabezadoCompra e = doc.e;
            renglones = doc.renglones;
            articulo_actual.clear();
            r.registrado = false;
            r.numeracion_automatica.reset();
            Conexion& c = conexion();
            bloquear_serie_documento(e.tipo_doc);
            if (e.nuevo_automatico()) {
                e.numero = QString::number(ultimo_numero_documento(e.tipo_doc, 2) + 1);
                // The control counter is the "Doc. Aplica" type's, or the document's own type's
                // when no such type is given yet.
                QString serie = e.tipo_doca.trimmed().isEmpty() ? e.tipo_doc : e.tipo_doca;
                e.numcontrol = QString::number(tomar_nro_control_tipo_doc(serie));
                if (e.numeroa.trimmed().isEmpty()) {
                    e.numeroa = e.numero;
                    e.tipo_doca = e.tipo_doc;
                }
            }
            tomar_comprobantes(e, op);
            traspaso().auditoria_accion = QStringLiteral("Modificó");
            if (!op.documento_cargado || actualizar_encabezado(e, op.importacion) == 0) {
                insertar_encabezado(e, op.importacion);
                r.registrado = true;
                r.numeracion_automatica = tipo_doc_automatico(e.tipo_doc);
                traspaso().auditoria_accion = QStringLiteral("Registró");
                if (e.req_id > 0)
                    c.ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_status = 'EN PROCESO' WHERE ens_id = ?"), {e.req_id});
                registrar_multimonedas_documento(QStringLiteral("Compras"), e.tipo_doc, e.numero, e.codprov, 0, 0,
                                                 e.fecha_emision);
            }
            guardar_cargos_aduana(e.tipo_doc, e.numero, e.codprov, doc.cargos, op.importacion);
            double gravados = 0, exentos = 0;
            for (const CargoAduana& g : doc.cargos)
                if (g.del_documento) (g.exento() ? exentos : gravados) += g.monto;
            for (int id : op.renglones_eliminados)
                c.ejecutar(QStringLiteral("DELETE FROM rencompra WHERE id_renglon = ? AND tipo_doc = ? AND numero = ? AND codprov = ?"),
                           {id, e.tipo_doc, e.numero, e.codprov});
            // Writing one by one, without a distribution for any of the lines' articles no line has
            // one to copy (a copy writes only for an article that has one): one read in place of
            // two a line.
            bool sin_distribucion = false;
            if (por_renglon && !op.importacion) {
                QStringList articulos;
                for (const RenglonCompra& rc : renglones)
                    if (!rc.codart.trimmed().isEmpty()) articulos << rc.codart;
                sin_distribucion = !alguno_con_distribucion_cuenta(articulos);
            }
            // (many lines to a statement unless an earlier try failed: then one by one as each
            // line's statements, so that a failure reports what it always reported)
            std::vector<size_t> nuevos, guardados;
            std::vector<std::pair<QString, double>> costos;
            for (size_t i = 0; i < renglones.size(); ++i) {
                RenglonCompra& rc = renglones[i];
                if (rc.codart.trimmed().isEmpty()) continue;
                articulo_actual = rc.codart;
                if (op.antes_de_renglon) op.antes_de_renglon(int(i));
                double costo;
                if (op.importacion) {
                    // The charges spread over the merchandise by value: each unit costs its price plus
                    // its share.
                    const double cargos = gravados + exentos;
                    // (each share as its five-decimal column holds it, so the landed cost and the
                    // later stock posting, which reads the stored share, agree on both back ends)
                    rc.total_aduana = como_columna(cuota_aduana_importacion(rc.precio, rc.cantidad, e.subtotal - cargos, cargos), 5);
                    if (por_renglon) rc.id_renglon = guardar_renglon(e, rc, true);
                    costo = costo_unitario_importacion(rc.precio, rc.cantidad, rc.total_aduana);
                } else {
                    rc.total_aduana = como_columna(cuota_aduana_renglon(rc.subtotal(), e.subtotal, gravados, exentos), 5);
                    if (por_renglon) rc.id_renglon = guardar_renglon(e, rc, false, sin_distribucion);
                    costo = costo_ultimo_renglon(rc.precio, e.subtotal, e.total_excento, gravados, exentos);
                }
                if (por_renglon) {
                    actualizar_ultimo_costo(rc.codart, costo);
                    continue;
                }
                (rc.id_renglon > 0 ? guardados : nuevos).push_back(i);
                costos.emplace_back(rc.codart, costo);
            }
            if (!por_renglon) {
                articulo_actual.clear();
                // (the stored lines the document no longer has are written new, in the lines' order)
                const std::vector<size_t> faltan = actualizar_renglones(e, renglones, guardados, op.importacion);
                if (!faltan.empty()) {
                    nuevos.insert(nuevos.end(), faltan.begin(), faltan.end());
                    std::sort(nuevos.begin(), nuevos.end());
                }
                insertar_renglones(e, renglones, nuevos, op.importacion);
                actualizar_ultimos_costos(costos);
            }
            articulo_actual.clear();
            if (op.con_igtf) guardar_igtf_compra(e.tipo_doc, e.numero, e.codprov);
            for (const auto& [tipo, numero] : op.documentos_origen)
                c.ejecutar(QStringLiteral("UPDATE enccompra SET tipo_doca = ?, numeroa = ?, status = 'CANCELADO' "
                                          "WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                           {e.tipo_doc, e.numero, tipo, numero, e.codprov});
            registrar_auditoria(traspaso().auditoria_accion + QLatin1Char(' ') + op.titulo_formulario + QLatin1Char(' ') +
                                    e.tipo_doc + QLatin1Char(' ') + e.numero,
                                op.formulario);
            // The type's place in the form's list, remembered for the next new document: written
            // just before the commit, and not undone with the transaction.
            if (op.indice_tipo_doc >= 0)
                guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC"), QString::number(op.indice_tipo_doc));
            guardado = e;
        });
        break;
    } catch (const ErrorBD& ex) {
        if (!por_renglon && !ex.conflicto() && !ex.conexion_perdida()) {
            por_renglon = true;
            continue;
        }
        r.mensaje = ex.mensaje() + codigo_del_fallo();
        mostrar_advertencia(QString(), r.mensaje);
        return r;
    } catch (const std::exception& ex) {
        if (!por_renglon) {
            por_renglon = true;
            continue;
        }
        r.mensaje = QString::fromUtf8(ex.what()) + codigo_del_fallo();
        mostrar_advertencia(QString(), r.mensaje);
        return r;
    }
    doc.e = guardado;
    doc.renglones = renglones;
    r.guardado = true;
    r.numero = guardado.numero;
    r.numcontrol = guardado.numcontrol;
    r.nro_comp_islr = guardado.nro_comp_islr;
    r.nro_comp_iva = guardado.nro_comp_iva;
    r.nro_comp_islr2 = guardado.nro_comp_islr2;
    return r;
}

bool ofrecer_inventario_compra(const QString& tipo, const QString& numero, const QString& proveedor, const QDate& fecha) {
    bool registrado = false;
    // (the checks read the database too: a failure of theirs is this step's)
    ejecutar_tras_guardado(
        {tipo + u' ' + numero, QStringLiteral("su registro en inventario"),
         QStringLiteral("Puede registrarlo luego con «Inventario» del documento o con «Procesar» de Compras Diarias.")},
        [&] {
            if (!leer_opcion_empresa(QStringLiteral("val_inv")) || !tiene_articulos_inventario_documento(tipo, numero, proveedor) ||
                !tipo_doc_mueve_inventario(tipo) || documento_ya_inventariado(tipo, numero, proveedor, false) ||
                falla_tras_guardado() || !preguntar(QStringLiteral("¿Desea Registrar el documento a inventario?")))
                return;
            cargar_fecha_primer_inventario();
            const QDate inicio = traspaso().fecha_inicio_inventario;
            if (fecha < inicio) {
                mostrar_advertencia(QStringLiteral("El documento no puede ser inventariado ya que la fecha es menor a ") +
                                    inicio.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" fecha donde se registro el primer inventario "));
                return;
            }
            if (hay_articulos_sin_almacen(tipo, numero, proveedor)) {
                mostrar_advertencia(QStringLiteral("Existen artículos sin almacenes no se puede procesar en inventario"));
                return;
            }
            if (falla_tras_guardado())
                return;
            unidad_de_trabajo(conexion(), [&] { registrar_inventario_documento(tipo, numero, proveedor, false, fecha, false, false); });
            registrado = true;
        });
    return registrado;
}

}  // namespace morvel
