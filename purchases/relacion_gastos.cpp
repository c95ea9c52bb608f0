#include "purchases/relacion_gastos.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/cobros.h"
#include "core/negocio/multimonedas.h"
#include "core/negocio/pagos.h"
#include "core/negocio/totales.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasa_iva_fecha.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");

QVariant fecha_o_nulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

QString clave_documento(const RenglonRelacion& r) {
    return r.tipo_doc + QLatin1Char('\x1f') + r.numero + QLatin1Char('\x1f') + r.codprov;
}

// The declaration date of a document: its own date inside the declaration month, else the
// declaration month on today's day (the month's last day when it is shorter).
QDate fecha_declaracion_documento(const QDate& fecha, const QDate& periodo) {
    if (fecha.isValid() && fecha.year() == periodo.year() && fecha.month() == periodo.month()) return fecha;
    const QDate primero(periodo.year(), periodo.month(), 1);
    return QDate(periodo.year(), periodo.month(), std::min(hoy().day(), primero.daysInMonth()));
}

void escribir_encabezado(Conexion& c, int id, const EncabezadoRelacion& e) {
    const int n = c.ejecutar(QStringLiteral("UPDATE rel_gto SET fecha_dec = ?, fecha_rel = ?, descrip_rel = ?, id_cc = ?, id_obr = ? "
                                            "WHERE id_rel = ?"),
                             {fecha_o_nulo(e.fecha_dec), e.fecha_rel, e.descrip, e.id_cc, e.id_obr, id});
    if (n == 0)
        c.ejecutar(QStringLiteral("INSERT INTO rel_gto (id_rel, fecha_rel, descrip_rel, fecha_dec, id_cc, id_obr) VALUES (?, ?, ?, ?, ?, ?)"),
                   {id, e.fecha_rel, e.descrip, fecha_o_nulo(e.fecha_dec), e.id_cc, e.id_obr});
}

// A new relation takes the highest number plus one inside the unit; when another workstation
// took it meanwhile, the key refuses the row and the next number is tried.
int numero_y_encabezado(Conexion& c, const EncabezadoRelacion& e) {
    if (e.id_rel > 0) {
        escribir_encabezado(c, e.id_rel, e);
        return e.id_rel;
    }
    const QString n = insertar_con_numero_libre(
        [] { return QString::number(ultimo_id_relacion_gastos() + 1); },
        [&](const QString& numero) {
            c.ejecutar(QStringLiteral("INSERT INTO rel_gto (id_rel, fecha_rel, descrip_rel, fecha_dec, id_cc, id_obr) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {numero.toInt(), e.fecha_rel, e.descrip, fecha_o_nulo(e.fecha_dec), e.id_cc, e.id_obr});
        });
    return n.toInt();
}

// Rows of `filas` values each, `por_sentencia` to a statement: `escribir(primera, cuantas)`.
void por_bloques(std::size_t filas, std::size_t por_sentencia, const std::function<void(std::size_t, std::size_t)>& escribir) {
    for (std::size_t i = 0; i < filas; i += por_sentencia) escribir(i, std::min(por_sentencia, filas - i));
}

// The rows that `sql` finds for the keys `claves` (each a row of the derived table %1 with its
// position `i` and the columns `nombres`; `antes` bound before them and `extra` after them), 500
// keys to a statement on MariaDB: the database matches the keys as it compares them.
std::vector<QVariantList> leer_por_claves(Conexion& c, const QStringList& nombres, const std::vector<QVariantList>& claves,
                                          const QString& sql, const QVariantList& extra = {}, const QVariantList& antes = {}) {
    std::vector<QVariantList> r;
    // SQLite runs one key at a time: the statement is then the same for every key and prepared
    // once, where a long derived table would cost more to prepare than the reads
    por_bloques(claves.size(), c.es_sqlite() ? 1 : 500, [&](std::size_t inicio, std::size_t n) {
        QVariantList v = antes;
        for (std::size_t i = inicio; i < inicio + n; ++i) v << qlonglong(i) << claves[i];
        v << extra;
        Recordset rs;
        rs.abrir(c, sql.arg(tabla_de_valores(QStringList{QStringLiteral("i")} + nombres, qsizetype(n))), v);
        for (; !rs.eof(); rs.siguiente()) {
            QVariantList fila;
            for (int k = 0; k < rs.cantidad_campos(); ++k) fila << rs.campo(k);
            r.push_back(fila);
        }
    });
    return r;
}

}  // namespace

double porcentaje_iva_relacion(const QString& letra, const QDate& fecha) {
    if (letra == QLatin1String("7%")) return 7;
    if (letra == QLatin1String("9%")) return 9;
    return porcentaje_iva_vigente(letra, fecha);
}

void completar_renglon_relacion(RenglonRelacion& r) {
    r.subtotal = redondear(r.cantidad * r.precio, 2);
    r.total = redondear(r.cantidad * r.precio * (1 + r.porc_iva / 100), 2);
    r.fecha_vence = r.fecha.addDays(1);
    if (r.tipo_iva == QLatin1String("7%") || r.tipo_iva == QLatin1String("9%"))
        r.iporc_iva = porcentaje_iva_relacion(r.tipo_iva, r.fecha);
    else
        r.iporc_iva = porcentaje_iva_vigente(QStringLiteral("A"), r.fecha);
    r.iexcento = r.tipo_iva == QLatin1String("E") ? r.cantidad * r.precio : 0;
}

double total_lista_relacion(const std::vector<RenglonRelacion>& renglones) {
    double t = 0;
    for (const RenglonRelacion& r : renglones) t += r.total;
    return t;
}

std::vector<int> renglones_de_otra_relacion(const std::vector<RenglonRelacion>& renglones, int id_rel) {
    // the stored document of every line, read for the whole list
    std::vector<QVariantList> claves;
    for (const RenglonRelacion& r : renglones) claves.push_back({r.tipo_doc, r.numero, r.codprov});
    std::vector<char> rojo(renglones.size(), 0);
    for (const QVariantList& f :
         leer_por_claves(conexion(), {QStringLiteral("td"), QStringLiteral("nu"), QStringLiteral("cp")}, claves,
                         QStringLiteral("SELECT s.i, e.id_rel FROM (%1) s INNER JOIN enccompra e ON e.tipo_doc = s.td AND e.numero = s.nu "
                                        "AND e.codprov = s.cp")))
        if (f[1].isNull() || a_entero(f[1]) != id_rel || id_rel == 0) rojo[std::size_t(a_entero(f[0]))] = 1;
    std::vector<int> rojos;
    for (std::size_t i = 0; i < rojo.size(); ++i)
        if (rojo[i]) rojos.push_back(int(i));
    return rojos;
}

QString validar_relacion_gastos(const EncabezadoRelacion& e, const std::vector<RenglonRelacion>& renglones, bool procesada,
                                std::vector<int>* rojos) {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) return kSinPermiso;
    const std::vector<int> otros = renglones_de_otra_relacion(renglones, e.id_rel);
    if (rojos) *rojos = otros;
    if (!otros.empty()) return QStringLiteral("Las facturas en rojo ya pertenecen a otra relación o ya existen!!");
    if (!esta_abierto_mes_administrativo(e.fecha_rel.date()))
        return QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");
    if (procesada) return QStringLiteral("La relación no puede ser modificada, ya fue procesada!!");
    if (!es_fecha_posterior_cierre_contable(e.fecha_rel))
        return QStringLiteral("No se Puede(n) incluir Registro(s) o Modificar menores a la Fecha ") +
               QLocale().toString(empresa().fecha_ultimo_cierre_contable, QLocale::ShortFormat);
    if (!e.fecha_dec.isValid()) return QStringLiteral("Debe especificar un período de declaración");
    return {};
}

int guardar_encabezado_relacion(const EncabezadoRelacion& e) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] { return numero_y_encabezado(c, e); });
}

namespace {

constexpr std::size_t kFilasPorSentencia = 200;

// The columns a header takes from each of its lines (the document's last line in list order
// wins, as when every line rewrote them), in the order of kColumnasLinea.
const QStringList kColumnasLinea{QStringLiteral("var_iva"),      QStringLiteral("fecha_declaracion"), QStringLiteral("tipo"),
                                 QStringLiteral("codcli"),       QStringLiteral("numcontrol"),        QStringLiteral("fecha_emision"),
                                 QStringLiteral("direccion"),    QStringLiteral("fecha_vence"),       QStringLiteral("comentarios"),
                                 QStringLiteral("piva"),         QStringLiteral("tipo_doca"),         QStringLiteral("numeroa"),
                                 QStringLiteral("cod_obra")};

// One document of the list: its first and last line, its supplier, whether it is stored and
// whether lines of its key are.
struct DocumentoLista {
    const RenglonRelacion* primera = nullptr;
    const RenglonRelacion* ultima = nullptr;
    QString tipo, codigo, direccion;  // of the supplier
    bool existe = false;
    bool con_lineas = false;
};

// Whether a quantity, price or rate written to rencompra is read back as the same number, so that
// the totals of lines just written are those a read of them would give: SQLite keeps the number
// (but not the sign of a zero); MariaDB's columns are DOUBLE(15,5) and keep five decimals.
bool se_lee_igual(bool sqlite, double x) {
    if (!std::isfinite(x) || (x == 0 && std::signbit(x))) return false;
    return sqlite || (std::abs(x) < 1e10 && QString::number(x, 'f', 5).toDouble() == x);
}

// The IVA letter a line is stored with ("7%" and "9%" are letter A at their rate).
QString letra_guardada(const RenglonRelacion& r) {
    return (r.tipo_iva == QLatin1String("7%") || r.tipo_iva == QLatin1String("9%")) ? QStringLiteral("A") : r.tipo_iva;
}

}  // namespace

int guardar_relacion_gastos(const EncabezadoRelacion& e, const std::vector<RenglonRelacion>& renglones, const QDate& fecha_totales,
                            const QString& caption) {
    Conexion& c = conexion();
    // the documents of the list in their order, each with its first and last line
    std::vector<DocumentoLista> documentos;
    std::vector<std::size_t> documento_de(renglones.size());
    {
        QHash<QString, std::size_t> posicion;
        for (std::size_t i = 0; i < renglones.size(); ++i) {
            const RenglonRelacion& r = renglones[i];
            const QString k = clave_documento(r);
            auto it = posicion.find(k);
            if (it == posicion.end()) {
                it = posicion.insert(k, documentos.size());
                documentos.push_back({&r, &r});
            }
            documentos[*it].ultima = &r;
            documento_de[i] = *it;
        }
    }
    return unidad_de_trabajo(c, [&] {
        const int id = numero_y_encabezado(c, e);
        const bool sqlite = c.es_sqlite();
        // each document's supplier and whether it is stored, and which saved lines are still in
        // the document they name, read for the whole list
        std::vector<QVariantList> claves;
        for (const DocumentoLista& d : documentos) claves.push_back({d.primera->tipo_doc, d.primera->numero, d.primera->codprov});
        for (DocumentoLista& d : documentos) d.tipo = d.codigo = d.direccion = QString(), d.existe = d.con_lineas = false;
        const QStringList nombres_clave{QStringLiteral("td"), QStringLiteral("nu"), QStringLiteral("cp")};
        // the company's "var_iva" setting and the general rate at the totals' date come with them,
        // read again by every save
        QVariant opcion_var_iva;
        double general = 0;
        for (const QVariantList& f : leer_por_claves(
                 c, nombres_clave, claves,
                 QStringLiteral("SELECT s.i, p.codprov, p.tipo, p.codigo, p.direccion, e.tipo_doc, (SELECT var_iva FROM empresa LIMIT 1), (") +
                     consulta_porcentaje_iva() +
                     QStringLiteral("), EXISTS (SELECT 1 FROM rencompra r WHERE r.tipo_doc = s.td AND r.numero = s.nu AND r.codprov = s.cp) "
                                    "FROM (%1) s LEFT JOIN proveedor p ON p.codprov = s.cp LEFT JOIN enccompra e ON e.tipo_doc = s.td AND "
                                    "e.numero = s.nu AND e.codprov = s.cp"),
                 {}, {QStringLiteral("A"), fecha_totales})) {
            if (!f[6].isNull()) opcion_var_iva = f[6];
            general = a_doble(f[7]);
            DocumentoLista& d = documentos[std::size_t(a_entero(f[0]))];
            if (!f[1].isNull()) {
                d.tipo = a_texto(f[2]);
                d.codigo = a_texto(f[3]);
                d.direccion = a_texto(f[4]);
            }
            if (!f[5].isNull()) d.existe = true;
            d.con_lineas = a_entero(f[8]) != 0;
        }
        // without a company row or with the setting unset the routine that reads it alone answers
        // (and warns of the unset value); an empty list needs no setting
        const bool var_iva = documentos.empty() ? false
                             : opcion_var_iva.isNull() ? leer_opcion_empresa(QStringLiteral("var_iva"))
                                                       : a_bandera(opcion_var_iva);
        std::vector<QVariantList> guardadas;  // saved lines: position, id and document
        std::vector<std::size_t> pos_guardadas;
        for (std::size_t i = 0; i < renglones.size(); ++i)
            if (renglones[i].id_renglon > 0) {
                const RenglonRelacion& r = renglones[i];
                guardadas.push_back({r.id_renglon, r.tipo_doc, r.numero, r.codprov});
                pos_guardadas.push_back(i);
            }
        std::vector<char> en_su_sitio(renglones.size(), 0);
        for (const QVariantList& f :
             leer_por_claves(c, {QStringLiteral("id"), QStringLiteral("td"), QStringLiteral("nu"), QStringLiteral("cp")}, guardadas,
                             QStringLiteral("SELECT s.i FROM (%1) s INNER JOIN rencompra r ON r.id_renglon = s.id AND r.tipo_doc = s.td "
                                            "AND r.numero = s.nu AND r.codprov = s.cp")))
            en_su_sitio[pos_guardadas[std::size_t(a_entero(f[0]))]] = 1;
        // a saved line moved to another document leaves its old document of this relation, whose
        // totals are rebuilt too
        QVariantList movidas;
        for (std::size_t i = 0; i < renglones.size(); ++i)
            if (renglones[i].id_renglon > 0 && !en_su_sitio[i]) movidas << renglones[i].id_renglon;
        QHash<int, RenglonRelacion> documento_viejo;  // by line id
        leer_por_partes(c,
                        QStringLiteral("SELECT r.id_renglon, r.tipo_doc, r.numero, r.codprov FROM rencompra r INNER JOIN enccompra e "
                                       "ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero AND e.codprov = r.codprov "
                                       "WHERE e.id_rel = ? AND r.id_renglon IN (%1)"),
                        {id}, movidas, [&](const Recordset& rs) {
                            RenglonRelacion viejo;
                            viejo.tipo_doc = a_texto(rs.campo(1));
                            viejo.numero = a_texto(rs.campo(2));
                            viejo.codprov = a_texto(rs.campo(3));
                            documento_viejo.insert(a_entero(rs.campo(0)), viejo);
                        });

        // the headers: what each takes from its last line
        const auto de_linea = [&](const DocumentoLista& d) {
            const RenglonRelacion& r = *d.ultima;
            const int marcador = !var_iva ? 0 : (r.iporc_iva == 7 || r.iporc_iva == 9) ? 1 : 2;
            return QVariantList{marcador,      fecha_declaracion_documento(r.fecha, e.fecha_dec), d.tipo, d.codigo, r.numcontrol,
                                fecha_o_nulo(r.fecha), d.direccion, fecha_o_nulo(r.fecha_vence), e.descrip,  r.iporc_iva,
                                r.tipo_doc,    r.numero,                                          e.id_obr};
        };
        std::vector<const DocumentoLista*> existentes, nuevos;
        for (const DocumentoLista& d : documentos) (d.existe ? existentes : nuevos).push_back(&d);
        // A new document whose key holds no stored line gets exactly its lines of the list, in
        // list order (the order of their ids): its totals are worked out here and written with it
        // when every amount is stored as it is (`sin_releer`); any other document's lines are read
        // back below.
        std::vector<std::vector<LineaTotalesCompra>> lineas_documento(documentos.size());
        std::vector<char> sin_releer(documentos.size(), 0);
        for (std::size_t k = 0; k < documentos.size(); ++k) sin_releer[k] = !documentos[k].existe && !documentos[k].con_lineas;
        for (std::size_t i = 0; i < renglones.size(); ++i) {
            const RenglonRelacion& r = renglones[i];
            const std::size_t k = documento_de[i];
            if (!se_lee_igual(sqlite, r.cantidad) || !se_lee_igual(sqlite, r.precio) || !se_lee_igual(sqlite, r.porc_iva)) sin_releer[k] = 0;
            lineas_documento[k].push_back({r.precio * r.cantidad, r.porc_iva, letra_guardada(r)});
        }
        const auto totales = [&](const DocumentoLista& d) { return totales_de_compra(lineas_documento[std::size_t(&d - documentos.data())], general); };
        if (sqlite) {
            SentenciaPreparada u(c, QStringLiteral("UPDATE enccompra SET var_iva = ?, fecha_declaracion = ?, tipo = ?, codcli = ?, "
                                                   "numcontrol = ?, fecha_emision = ?, subtotal = 0, total = 0, tiva = 0, direccion = ?, "
                                                   "fecha_vence = ?, comentarios = ?, total_excento = 0, piva = ?, tipo_doca = ?, "
                                                   "numeroa = ?, cod_obra = ? WHERE tipo_doc = ? AND numero = ? AND codprov = ?"));
            for (const DocumentoLista* d : existentes)
                u.ejecutar(de_linea(*d) << d->primera->tipo_doc << d->primera->numero << d->primera->codprov);
        } else {
            QStringList nombres{QStringLiteral("td"), QStringLiteral("nu"), QStringLiteral("cp")};
            QStringList asignaciones;
            for (int k = 0; k < kColumnasLinea.size(); ++k) {
                nombres << QStringLiteral("c%1").arg(k);
                asignaciones << QStringLiteral("t.%1 = s.c%2").arg(kColumnasLinea[k]).arg(k);
            }
            por_bloques(existentes.size(), kFilasPorSentencia, [&](std::size_t inicio, std::size_t n) {
                QVariantList v;
                for (std::size_t i = inicio; i < inicio + n; ++i) {
                    const DocumentoLista& d = *existentes[i];
                    v << d.primera->tipo_doc << d.primera->numero << d.primera->codprov << de_linea(d);
                }
                c.ejecutar(QStringLiteral("UPDATE enccompra t INNER JOIN (%1) s ON t.tipo_doc = s.td AND t.numero = s.nu AND "
                                          "t.codprov = s.cp SET %2, t.subtotal = 0, t.total = 0, t.tiva = 0, t.total_excento = 0")
                               .arg(tabla_de_valores(nombres, qsizetype(n)), asignaciones.join(QStringLiteral(", "))),
                           v);
            });
        }
        // a new document takes its remaining columns from its first line
        // and its totals from its lines (total, subtotal, total_excento, tiva, piva_red, tiva_red,
        // biva_red), rebuilt below from the stored lines where they are not final
        const QString fila_nueva = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'PENDIENTE', 0, 0, 0, 0, 0, 0, 0, "
                                                  "?, ?, ?, '', ?, ?, ?, ?, CURTIME())");
        const auto valores_nuevo = [&](const DocumentoLista& d) {
            const RenglonRelacion& p = *d.primera;
            const QVariantList l = de_linea(d);
            const QVariantList t = totales(d);
            return QVariantList{p.tipo_doc, p.numero, p.codprov, l[0], l[1], l[2], l[3], l[4], l[5], t[1], t[0], t[3], l[6], l[7],
                                l[8],       t[2],     l[9],      l[10], l[11], l[12], fecha_o_nulo(p.fecha), fecha_o_nulo(p.fecha),
                                fecha_o_nulo(p.fecha), id, t[4], t[5], t[6]};
        };
        const QString insertar_encabezados =
            QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, var_iva, fecha_declaracion, tipo, codcli, numcontrol, "
                           "fecha_emision, subtotal, total, tiva, direccion, fecha_vence, comentarios, total_excento, piva, "
                           "tipo_doca, numeroa, cod_obra, status, ret_iva, ret_islr, porc_ret_iva, porc_ret_islr, ret_stndo, "
                           "descuento, total_islr, fecha_islr, fecha_iva, fecha_islr2, nro_comp_islr, id_rel, "
                           "piva_red, tiva_red, biva_red, hr) VALUES ");
        por_bloques(nuevos.size(), sqlite ? 50 : kFilasPorSentencia, [&](std::size_t inicio, std::size_t n) {
            QVariantList v;
            for (std::size_t i = inicio; i < inicio + n; ++i) v << valores_nuevo(*nuevos[i]);
            try {
                c.ejecutar(insertar_encabezados + QStringList(qsizetype(n), fila_nueva).join(u','), v);
            } catch (const ErrorBD& error) {
                if (error.conflicto() || error.conexion_perdida()) throw;
                // two documents of the list that the database takes for one (a number or code
                // differing in letter case): the first is written and the next ones rewrite it,
                // and each then holds the lines of both
                std::fill(sin_releer.begin(), sin_releer.end(), 0);
                for (std::size_t i = inicio; i < inicio + n; ++i) {
                    const DocumentoLista& d = *nuevos[i];
                    const QVariantList l = de_linea(d);
                    if (c.ejecutar(QStringLiteral("UPDATE enccompra SET ") + kColumnasLinea.join(QStringLiteral(" = ?, ")) +
                                       QStringLiteral(" = ? WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                                   QVariantList(l) << d.primera->tipo_doc << d.primera->numero << d.primera->codprov) == 0)
                        c.ejecutar(insertar_encabezados + fila_nueva, valores_nuevo(d));
                }
            }
        });
        for (const DocumentoLista* d : nuevos)
            registrar_multimonedas_documento(QStringLiteral("Compras"), d->primera->tipo_doc, d->primera->numero, d->primera->codprov,
                                             0, 0, e.fecha_rel.date());

        // the lines: a saved line still in its document is updated in place by its document and
        // id (never by the id alone); every other one is written anew, after the moved ones have
        // left their old documents
        const auto centro = [&](const RenglonRelacion& r) {
            bool es_numero = false;
            const int cc_linea = r.cc.trimmed().toInt(&es_numero);
            return es_numero ? QVariant(cc_linea) : e.id_cc > 0 ? QVariant(e.id_cc) : QVariant();
        };
        std::vector<const RenglonRelacion*> en_sitio, nuevas;
        QVariantList borrar;
        for (std::size_t i = 0; i < renglones.size(); ++i) {
            const RenglonRelacion& r = renglones[i];
            if (en_su_sitio[i]) {
                en_sitio.push_back(&r);
                continue;
            }
            if (r.id_renglon > 0 && documento_viejo.contains(r.id_renglon)) borrar << r.id_renglon;
            nuevas.push_back(&r);
        }
        const auto valores_linea = [&](const RenglonRelacion& r) {
            return QVariantList{centro(r), r.desc_art, fecha_o_nulo(r.fecha), letra_guardada(r), r.cantidad, r.precio, r.porc_iva};
        };
        if (sqlite) {
            SentenciaPreparada u(c, QStringLiteral("UPDATE rencompra SET id_cc = ?, desc_art = ?, fecha = ?, tipo_iva = ?, cantidad = ?, "
                                                   "precio = ?, porc_iva = ? WHERE id_renglon = ? AND tipo_doc = ? AND numero = ? AND "
                                                   "codprov = ?"));
            for (const RenglonRelacion* r : en_sitio) u.ejecutar(valores_linea(*r) << r->id_renglon << r->tipo_doc << r->numero << r->codprov);
        } else {
            por_bloques(en_sitio.size(), kFilasPorSentencia, [&](std::size_t inicio, std::size_t n) {
                QVariantList v;
                for (std::size_t i = inicio; i < inicio + n; ++i) {
                    const RenglonRelacion& r = *en_sitio[i];
                    v << r.id_renglon << r.tipo_doc << r.numero << r.codprov << valores_linea(r);
                }
                c.ejecutar(QStringLiteral("UPDATE rencompra t INNER JOIN (%1) s ON t.id_renglon = s.id AND t.tipo_doc = s.td AND "
                                          "t.numero = s.nu AND t.codprov = s.cp SET t.id_cc = s.cc, t.desc_art = s.de, t.fecha = s.fe, "
                                          "t.tipo_iva = s.ti, t.cantidad = s.ca, t.precio = s.pr, t.porc_iva = s.pi")
                               .arg(tabla_de_valores({QStringLiteral("id"), QStringLiteral("td"), QStringLiteral("nu"), QStringLiteral("cp"),
                                                      QStringLiteral("cc"), QStringLiteral("de"), QStringLiteral("fe"), QStringLiteral("ti"),
                                                      QStringLiteral("ca"), QStringLiteral("pr"), QStringLiteral("pi")},
                                                     qsizetype(n))),
                           v);
            });
        }
        por_bloques(std::size_t(borrar.size()), 500, [&](std::size_t inicio, std::size_t n) {
            c.ejecutar(QStringLiteral("DELETE FROM rencompra WHERE id_renglon IN (") + QStringList(qsizetype(n), QStringLiteral("?")).join(u',') +
                           u')',
                       borrar.mid(qsizetype(inicio), qsizetype(n)));
        });
        por_bloques(nuevas.size(), sqlite ? 50 : kFilasPorSentencia, [&](std::size_t inicio, std::size_t n) {
            QVariantList v;
            for (std::size_t i = inicio; i < inicio + n; ++i) {
                const RenglonRelacion& r = *nuevas[i];
                v << r.tipo_doc << r.numero << r.codprov << r.codart << r.desc_art << letra_guardada(r) << r.cantidad << r.precio << r.porc_iva
                  << fecha_o_nulo(r.fecha) << centro(r);
            }
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, "
                                      "porc_iva, fecha, dcto, id_cc) VALUES ") +
                           QStringList(qsizetype(n), QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)")).join(u','),
                       v);
        });
        // documents whose totals are rebuilt from their stored lines: those of the list not worked
        // out above, and the old document of a saved line moved to another one, in the order the
        // lines name them
        std::vector<DocumentoCompraClave> recalcular;
        QSet<QString> vistos;
        auto anotar = [&](const RenglonRelacion& d) {
            if (!vistos.contains(clave_documento(d))) {
                vistos.insert(clave_documento(d));
                recalcular.push_back({d.tipo_doc, d.numero, d.codprov});
            }
        };
        for (std::size_t i = 0; i < renglones.size(); ++i) {
            if (!sin_releer[documento_de[i]]) anotar(renglones[i]);
            if (renglones[i].id_renglon > 0 && !en_su_sitio[i])
                if (const auto v = documento_viejo.constFind(renglones[i].id_renglon); v != documento_viejo.cend()) anotar(*v);
        }
        recalcular_totales_compras(recalcular, general);
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Registró ") + caption + QStringLiteral(" Nro ") + QString::number(id) + QLatin1Char(' ') +
                                e.descrip,
                            QStringLiteral("Movimientos"));
        return id;
    });
}

RelacionCargada cargar_relacion_gastos(int id_rel) {
    RelacionCargada r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT id_rel, fecha_rel, descrip_rel, fecha_dec, id_cc, id_obr FROM rel_gto WHERE id_rel = ?"), {id_rel});
    if (!rs.eof()) {
        r.existe = true;
        r.e.id_rel = rs.entero(QStringLiteral("id_rel"));
        r.e.fecha_rel = rs.fecha_hora(QStringLiteral("fecha_rel"));
        r.e.descrip = rs.texto(QStringLiteral("descrip_rel"));
        r.e.fecha_dec = rs.fecha(QStringLiteral("fecha_dec"));
        r.e.id_cc = rs.entero(QStringLiteral("id_cc"));
        r.e.id_obr = rs.entero(QStringLiteral("id_obr"));
        r.centro_costo = r.e.id_cc;
        r.obra = r.e.id_obr;
    }
    rs.cerrar();
    // relation 0 (documents detached by annulments) never lists documents
    rs.abrir(QStringLiteral("SELECT r.id_renglon, r.tipo_doc, r.numero, r.codprov, r.codart, r.desc_art, r.cantidad, r.precio, r.tipo_iva, "
                            "r.porc_iva, r.id_cc, e.numcontrol, e.fecha_emision, e.fecha_vence, e.piva, e.total, e.status, e.cod_obra "
                            "FROM enccompra e INNER JOIN rencompra r ON e.codprov = r.codprov AND e.numero = r.numero AND "
                            "e.tipo_doc = r.tipo_doc WHERE e.id_rel = ? ORDER BY r.tipo_doc, r.numero, r.codprov, r.id_renglon"),
             {id_rel == 0 ? -1 : id_rel});
    int obra_documentos = 0;
    for (; !rs.eof(); rs.siguiente()) {
        if (rs.texto(QStringLiteral("status")) != QLatin1String("CANCELADO")) r.hay_pendiente = true;
        obra_documentos = rs.entero(QStringLiteral("cod_obra"));
        if (!rs.nulo(QStringLiteral("id_cc"))) r.centro_costo = rs.entero(QStringLiteral("id_cc"));
        RenglonRelacion l;
        l.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        l.numero = rs.texto(QStringLiteral("numero"));
        l.numcontrol = rs.texto(QStringLiteral("numcontrol"));
        l.fecha = rs.fecha(QStringLiteral("fecha_emision"));
        l.codprov = rs.texto(QStringLiteral("codprov"));
        l.codart = rs.texto(QStringLiteral("codart"));
        l.desc_art = rs.texto(QStringLiteral("desc_art"));
        l.cantidad = rs.doble(QStringLiteral("cantidad"));
        l.precio = rs.doble(QStringLiteral("precio"));
        l.porc_iva = rs.doble(QStringLiteral("porc_iva"));
        l.tipo_iva = l.porc_iva == 7 ? QStringLiteral("7%") : l.porc_iva == 9 ? QStringLiteral("9%") : rs.texto(QStringLiteral("tipo_iva"));
        l.subtotal = redondear(l.cantidad * l.precio, 2);
        l.total = redondear(l.cantidad * l.precio * (1 + l.porc_iva / 100), 2);
        l.fecha_vence = rs.fecha(QStringLiteral("fecha_vence"));
        l.iporc_iva = rs.doble(QStringLiteral("piva"));
        l.iexcento = 0;
        l.id_renglon = rs.entero(QStringLiteral("id_renglon"));
        l.cc = rs.nulo(QStringLiteral("id_cc")) ? QString() : QString::number(rs.entero(QStringLiteral("id_cc")));
        r.total += l.total;
        r.renglones.push_back(l);
    }
    rs.cerrar();
    if (obra_documentos > 0) r.obra = obra_documentos;
    if (!r.renglones.empty()) {
        const RenglonRelacion& p = r.renglones.front();
        rs.abrir(QStringLiteral("SELECT e.fecha, e.banco, e.tipo_mov, e.nro_mov, e.beneficiario, r.monto FROM ren_cxp r INNER JOIN "
                                "enc_cxp e ON e.id_mov = r.id_mov WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? AND "
                                "(e.status IS NULL OR e.status <> 'ANULADO') ORDER BY e.id_mov"),
                 {p.tipo_doc, p.numero, p.codprov});
        if (!rs.eof()) {
            r.pago.fecha = QLocale().toString(rs.fecha(QStringLiteral("fecha")), QLocale::ShortFormat);
            r.pago.banco = rs.texto(QStringLiteral("banco"));
            r.pago.forma = rs.texto(QStringLiteral("tipo_mov")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nro_mov"));
            r.pago.monto = formatear_numero(rs.doble(QStringLiteral("monto")), QStringLiteral("#,##0.00"));
            r.pago.beneficiario = rs.texto(QStringLiteral("beneficiario"));
        }
    }
    return r;
}

QString validar_contabilizados(int id_rel) {
    QString t;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo_doc, numero, nro_asi FROM enccompra WHERE id_rel = ? AND nro_asi IS NOT NULL"), {id_rel});
    for (; !rs.eof(); rs.siguiente())
        t += rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")) +
             QStringLiteral(" Comprobante ") + rs.texto(QStringLiteral("nro_asi")) + QStringLiteral("\r\n");
    return t;
}

QString texto_anulacion_relacion(const QString& usuario, const QDate& dia) {
    return QStringLiteral("Anulado por ") + usuario + QStringLiteral(" de fecha ") +
           formatear_fecha_mascara(dia, sesion().dialecto_formato_fecha.isEmpty() ? QStringLiteral("DD/MM/YYYY")
                                                                                   : sesion().dialecto_formato_fecha);
}

void anular_relacion_gastos(int id_rel, bool eliminar_documentos, const QString& concepto_mostrado, const QString& caption) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("UPDATE rel_gto SET descrip_rel = ? WHERE id_rel = ?"),
                   {texto_anulacion_relacion(sesion().usuario_nombre, hoy()), id_rel});
        if (eliminar_documentos) {
            // the lines go with their header (the foreign key cascades on MariaDB; said outright
            // so that no line is left behind on either back end)
            c.ejecutar(QStringLiteral("DELETE FROM rencompra WHERE EXISTS (SELECT 1 FROM enccompra e WHERE e.tipo_doc = rencompra.tipo_doc "
                                      "AND e.numero = rencompra.numero AND e.codprov = rencompra.codprov AND e.id_rel = ?)"),
                       {id_rel});
            c.ejecutar(QStringLiteral("DELETE FROM enccompra WHERE id_rel = ?"), {id_rel});
        } else {
            c.ejecutar(QStringLiteral("UPDATE enccompra SET id_rel = 0 WHERE id_rel = ?"), {id_rel});
        }
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Eliminó ") + caption + QStringLiteral(" Nro ") + QString::number(id_rel) + QLatin1Char(' ') +
                                concepto_mostrado,
                            QStringLiteral("Movimientos"));
    });
}

void marcar_relacion_pagada(const std::vector<RenglonRelacion>& renglones) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (const RenglonRelacion& d : documentos_relacion(renglones))
            c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'CANCELADO' WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                       {d.tipo_doc, d.numero, d.codprov});
    });
}

std::vector<RenglonRelacion> documentos_relacion(const std::vector<RenglonRelacion>& renglones) {
    std::vector<RenglonRelacion> d;
    for (const RenglonRelacion& r : renglones)
        if (d.empty() || !d.back().mismo_documento(r)) d.push_back(r);
    return d;
}

double monto_por_pagar_relacion(const std::vector<RenglonRelacion>& renglones, double total_lista) {
    double saldo = total_lista;
    Traspaso& t = traspaso();
    for (const RenglonRelacion& d : documentos_relacion(renglones)) {
        t.documento_tipo = d.tipo_doc;
        t.documento_numero = d.numero;
        t.documento_proveedor = d.codprov;
        const double retenciones = calcular_retenciones_compra_actual();
        const double notas = sumar_notas_credito_compra(d.tipo_doc, d.numero, d.codprov);
        const double pagado = total_pagado_proveedor(d.tipo_doc, d.numero, d.codprov);
        const double municipal = total_impuesto_municipal_documento(d.tipo_doc, d.numero, hoy(), d.codprov);
        saldo = saldo - redondear(retenciones, 2) + notas - pagado - municipal;
    }
    return saldo;
}

double retenciones_relacion(const std::vector<RenglonRelacion>& renglones) {
    double suma = 0;
    Traspaso& t = traspaso();
    for (const RenglonRelacion& d : documentos_relacion(renglones)) {
        t.documento_tipo = d.tipo_doc;
        t.documento_numero = d.numero;
        t.documento_proveedor = d.codprov;
        suma += calcular_retenciones_compra_actual();
    }
    return suma;
}

}  // namespace morvel
