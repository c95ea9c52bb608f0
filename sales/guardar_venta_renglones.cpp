// Writing a sales document's lines: the row of each line, and its rewrite or insert in renventa
// (ren_cir for a surgery).
#include "sales/guardar_venta.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "sales/guardar_venta_interno.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace morvel {

using namespace venta_interna;

FilaRenventa fila_renventa(const QString& tipo_doc, int numero, const RenglonVenta& r, const QDate& fecha,
                           bool centro_costo_en_ventas)
{
    FilaRenventa f;
    f.tipo_doc = tipo_doc;
    f.numero = numero;
    f.codart = r.codigo;
    f.desc_art = r.descripcion;
    f.tipo_iva = r.tipo_iva;
    f.cantidad = r.cantidad;
    f.precio = r.precio;
    f.porc_iva = r.porc_iva;
    f.fecha = fecha;
    f.id_cod_alm = a_entero(r.almacen) == 0 ? QVariant() : QVariant(a_entero(r.almacen));
    f.id_renglon = r.id_renglon;
    f.id_ubicacion = r.ubicacion;
    f.dcto = r.descuento;
    f.nota = r.nota;
    if (centro_costo_en_ventas) {
        f.id_cc = r.unidad;
    } else {
        f.cod_uni = r.unidad;
        f.cod_aux = r.unidad;
    }
    f.nro_lote = r.lote;
    f.fecha_vcto = r.vencimiento;
    f.alerta = r.alerta;
    f.cod_pre = r.presentacion;
    f.cant_pre = r.cajas;
    f.requisicion = r.requisicion;
    f.id_comi = r.prestador;
    f.comision = r.comision;
    f.descontar = r.descontar;
    f.dolar_ref = r.dolar;
    return f;
}

namespace {

QVariant entero_o_nulo(const QVariant& v, bool cero_nulo)
{
    if (v.isNull() || a_texto(v).trimmed().isEmpty())
        return QVariant();
    const int n = a_entero(v);
    return cero_nulo && n == 0 ? QVariant() : QVariant(n);
}

// A number that may come as its text (the presentation code): absent, empty or blank is Null; a
// text that holds no number fails (ErrorBD(texto_tipos_no_coinciden())), for the caller.
QVariant numero_o_nulo(const QVariant& v)
{
    if (v.isNull() || a_texto(v).trimmed().isEmpty())
        return QVariant();
    if (es_tipo_numero(v))
        return QVariant(a_entero(v));
    return QVariant(a_entero(numero_estricto(a_texto(v).trimmed())));
}

QVariant lote(const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s); }

QVariant vencimiento(const QVariant& v)
{
    if (v.isNull() || a_texto(v).trimmed().isEmpty())
        return QVariant();
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return QVariant(a_fecha(v));
    const QString s = a_texto(v).trimmed();
    QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = a_fecha(s);
    // a text that is no date fails, for the caller
    if (!d.isValid())
        throw ErrorBD(texto_tipos_no_coinciden());
    return QVariant(d);
}

// The columns the rewrite and the insert of a line share (renventa, or ren_cir when `cirugia`;
// the names left out without `columnas`).
void columnas_renglon(const FilaRenventa& f, bool cirugia, QStringList* columnas, QVariantList& valores)
{
    auto poner = [&](const char* c, const QVariant& v) {
        if (columnas)
            *columnas << QString::fromLatin1(c);
        valores << v;
    };
    poner("codart", f.codart);
    poner("desc_art", texto(f.desc_art));
    poner("tipo_iva", texto(f.tipo_iva));
    poner("cantidad", f.cantidad);
    poner("precio", f.precio);
    poner("porc_iva", f.porc_iva);
    poner("id_cod_alm", f.id_cod_alm.isNull() ? QVariant() : QVariant(a_entero(f.id_cod_alm)));
    poner("id_ubicacion", entero_o_nulo(f.id_ubicacion, true));
    poner("id_cc", entero_o_nulo(f.id_cc, true));
    poner("dcto", f.dcto);
    poner("nota", texto(f.nota));
    poner("cod_uni", entero_o_nulo(f.cod_uni, false));
    poner("cod_aux", entero_o_nulo(f.cod_aux, false));
    poner("nro_lote", lote(f.nro_lote));
    poner("fecha_vcto", vencimiento(f.fecha_vcto));
    poner("alerta", f.alerta);
    if (cirugia) {
        poner("codpri", texto(f.codpri));
        return;
    }
    poner("cod_pre", numero_o_nulo(f.cod_pre));
    poner("cant_pre", f.cant_pre);
    poner("requisicion", texto(f.requisicion));
    poner("id_comi", f.id_comi);
    poner("comision", f.comision);
    poner("descontar", f.descontar);
    poner("dolar_ref", f.dolar_ref);
}

// The rewrite of a stored line (by its document and id) and the insert of a new one, in renventa
// or, with `cirugia`, in ren_cir: columnas_renglon gives every line the same columns, so each
// text is built once.
struct TextosRenglon {
    QString reescribir, insertar;
};

TextosRenglon armar_textos_renglon(bool cirugia)
{
    const QString tabla = cirugia ? QStringLiteral("ren_cir") : QStringLiteral("renventa");
    QStringList columnas;
    QVariantList valores;
    columnas_renglon(FilaRenventa(), cirugia, &columnas, valores);
    TextosRenglon t;
    t.reescribir = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ");
    for (const QString& c : columnas)
        t.reescribir += c + QStringLiteral(" = ?, ");
    t.reescribir += QStringLiteral("cant_alm = ? WHERE tipo_doc = ? AND numero = ? AND id_renglon = ?");
    columnas << QStringLiteral("tipo_doc") << QStringLiteral("numero") << QStringLiteral("fecha") << QStringLiteral("cant_alm");
    t.insertar = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas.join(QLatin1Char(',')) +
                 QStringLiteral(") VALUES (") + QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    return t;
}

const TextosRenglon& textos_renglon(bool cirugia)
{
    static const TextosRenglon venta = armar_textos_renglon(false), cirugia_ = armar_textos_renglon(true);
    return cirugia ? cirugia_ : venta;
}

}  // namespace

namespace venta_interna {

// Without `leer_id` a new line's id is not read back (0 is given for it).
int escribir_renglon(const FilaRenventa& f, bool cirugia, bool leer_id)
{
    const TextosRenglon& textos = textos_renglon(cirugia);
    QVariantList valores;
    valores.reserve(32);
    columnas_renglon(f, cirugia, nullptr, valores);
    if (!f.es_nuevo && f.id_renglon > 0) {
        const qsizetype comunes = valores.size();
        valores << f.cant_alm << f.tipo_doc << f.numero << f.id_renglon;
        if (conexion().ejecutar(textos.reescribir, valores) > 0)
            return f.id_renglon;
        valores.resize(comunes);
    }
    valores << f.tipo_doc << f.numero << (f.fecha_hora.isValid() ? QVariant(f.fecha_hora) : QVariant(f.fecha))
            << (f.cant_alm == 0 ? f.cantidad : f.cant_alm);
    conexion().ejecutar(textos.insertar, valores);
    return leer_id ? int(conexion().ultimo_id()) : 0;
}

}  // namespace venta_interna

int guardar_renglon_venta(const FilaRenventa& f) { return escribir_renglon(f, false); }

std::vector<int> escribir_renglones_venta(const std::vector<FilaRenventa>& filas, bool leer_ids)
{
    Conexion& c = conexion();
    std::vector<int> ids(filas.size(), 0);
    // The new lines many to a statement, in their order (the ids they are given follow it); a
    // line that may rewrite a stored one goes alone, as guardar_renglon_venta writes it. SQLite
    // binds each value: a statement stays within its 999 values.
    QString cabecera, fila;
    int por_sentencia = 200;
    QVariantList valores;
    std::vector<size_t> pendientes;
    const auto vaciar = [&] {
        if (pendientes.empty())
            return;
        const int n = int(pendientes.size());
        c.ejecutar(cabecera + QStringList(n, fila).join(u','), valores);
        valores.clear();
        if (leer_ids) {
            if (c.es_sqlite()) {
                // the statement held the write lock: its rows took the numbers after the last
                // one given, one each, the last of them is the connection's last id
                const int ultimo = int(c.ultimo_id());
                for (int k = 0; k < n; ++k)
                    ids[pendientes[size_t(k)]] = ultimo - n + 1 + k;
            } else {
                // this transaction's own rows of the document from the statement's first id on:
                // the server numbers a statement's rows in their order
                const FilaRenventa& f = filas[pendientes.front()];
                Recordset rs;
                rs.abrir(c,
                         QStringLiteral("SELECT id_renglon FROM renventa WHERE tipo_doc = ? AND numero = ? "
                                        "AND id_renglon >= LAST_INSERT_ID() ORDER BY id_renglon LIMIT %1")
                             .arg(n),
                         {f.tipo_doc, f.numero});
                for (int k = 0; k < n && !rs.eof(); ++k, rs.siguiente())
                    ids[pendientes[size_t(k)]] = rs.entero(QStringLiteral("id_renglon"));
            }
        }
        pendientes.clear();
    };
    // MariaDB: the stored lines whose row is still the document's (read and locked first, one
    // read per document) are rewritten many to a statement, each row by its id with the columns
    // the single rewrite sets, instead of one round trip each; a line whose row is gone or is
    // another document's goes alone as before (written again as a new line). SQLite runs each
    // rewrite as its own prepared statement, no slower than the batch.
    QHash<QPair<QString, int>, QSet<int>> guardados;  // the rows read, by document
    if (!c.es_sqlite()) {
        QHash<QPair<QString, int>, QVariantList> por_documento;
        for (const FilaRenventa& f : filas)
            if (!f.es_nuevo && f.id_renglon > 0)
                por_documento[{f.tipo_doc, f.numero}] << f.id_renglon;
        for (auto it = por_documento.cbegin(); it != por_documento.cend(); ++it) {
            if (it.value().size() < 2)
                continue;
            Recordset rs;
            rs.abrir(c,
                     QStringLiteral("SELECT id_renglon FROM renventa WHERE tipo_doc = ? AND numero = ? AND id_renglon IN (") +
                         QStringList(int(it.value().size()), QStringLiteral("?")).join(u',') + QStringLiteral(") FOR UPDATE"),
                     QVariantList{it.key().first, it.key().second} + it.value());
            for (; !rs.eof(); rs.siguiente())
                guardados[it.key()].insert(rs.entero(QStringLiteral("id_renglon")));
        }
    }
    QString cabecera_reescritura, fila_reescritura, cola_reescritura;
    QVariantList valores_reescritura;
    int reescritas = 0;
    const auto vaciar_reescritura = [&] {
        if (reescritas == 0)
            return;
        c.ejecutar(cabecera_reescritura + QStringList(reescritas, fila_reescritura).join(u',') + cola_reescritura, valores_reescritura);
        valores_reescritura.clear();
        reescritas = 0;
    };
    for (size_t i = 0; i < filas.size(); ++i) {
        const FilaRenventa& f = filas[i];
        if (!f.es_nuevo && f.id_renglon > 0 && guardados.value({f.tipo_doc, f.numero}).contains(f.id_renglon)) {
            vaciar();
            if (cabecera_reescritura.isEmpty()) {
                QStringList columnas;
                QVariantList v;
                columnas_renglon(f, false, &columnas, v);
                columnas << QStringLiteral("cant_alm");
                QStringList asignaciones;
                for (const QString& col : columnas)
                    asignaciones << col + QStringLiteral(" = VALUES(") + col + u')';
                // the key only completes the row the server would insert: every row was read
                // above, so each is rewritten in place
                columnas << QStringLiteral("tipo_doc") << QStringLiteral("numero") << QStringLiteral("id_renglon");
                cabecera_reescritura = QStringLiteral("INSERT INTO renventa (") + columnas.join(u',') + QStringLiteral(") VALUES ");
                fila_reescritura = u'(' + QStringList(columnas.size(), QStringLiteral("?")).join(u',') + u')';
                cola_reescritura = QStringLiteral(" ON DUPLICATE KEY UPDATE ") + asignaciones.join(QStringLiteral(", "));
            }
            columnas_renglon(f, false, nullptr, valores_reescritura);
            valores_reescritura << f.cant_alm << f.tipo_doc << f.numero << f.id_renglon;
            ids[i] = leer_ids ? f.id_renglon : 0;
            if (++reescritas >= por_sentencia)
                vaciar_reescritura();
            continue;
        }
        vaciar_reescritura();
        if (!f.es_nuevo && f.id_renglon > 0) {
            vaciar();
            ids[i] = escribir_renglon(f, false, leer_ids);
            continue;
        }
        // every new line has the same columns: their names are taken from the first
        if (cabecera.isEmpty()) {
            QStringList columnas;
            QVariantList v;
            columnas_renglon(f, false, &columnas, v);
            columnas << QStringLiteral("tipo_doc") << QStringLiteral("numero") << QStringLiteral("fecha") << QStringLiteral("cant_alm");
            cabecera = QStringLiteral("INSERT INTO renventa (") + columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES ");
            fila = QLatin1Char('(') + QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
            if (c.es_sqlite())
                por_sentencia = std::max(1, 999 / int(columnas.size()));
            valores.reserve(qsizetype(por_sentencia) * columnas.size());
        }
        // the lines of one statement belong to one document (their ids are read by it)
        if (leer_ids && !pendientes.empty() && (filas[pendientes.front()].tipo_doc != f.tipo_doc || filas[pendientes.front()].numero != f.numero))
            vaciar();
        columnas_renglon(f, false, nullptr, valores);
        valores << f.tipo_doc << f.numero << f.fecha << (f.cant_alm == 0 ? f.cantidad : f.cant_alm);
        pendientes.push_back(i);
        if (int(pendientes.size()) >= por_sentencia)
            vaciar();
    }
    vaciar();
    vaciar_reescritura();
    return ids;
}

void agregar_renglones_venta(const std::vector<FilaRenventa>& filas) { escribir_renglones_venta(filas, false); }

void guardar_renglon_cirugia(FilaRenventa& f)
{
    const int id = escribir_renglon(f, true);
    if (id > 0)
        f.id_renglon = id;
}

}  // namespace morvel
