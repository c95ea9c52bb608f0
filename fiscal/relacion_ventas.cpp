#include "fiscal/relacion_ventas.h"

#include "core/db/unidad_trabajo.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/hoja/hoja.h"
#include "core/negocio/igtf.h"
#include "core/negocio/terceros.h"
#include "core/negocio/totales.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "sales/guardar_venta.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <cmath>
#include <iterator>
#include <memory>

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kCierreAdm = QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");

// A whole number from a list text; anything else stops the save.
qlonglong entero_relacion(const QString& texto, const QString& que) {
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok) throw ErrorBD(QStringLiteral("El ") + que + QStringLiteral(" \"") + texto + QStringLiteral("\" no es un número entero"));
    return n;
}

QString texto_fecha(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

QStringList LineaRelacion::columnas() const {
    return {tipo_doc, numero, numcontrol, codcli, codart, desc_art, cantidad, precio, tipo_iva, porc_iva, subtotal, total,
            texto_fecha(fecha_vence), piva, exento, tipo, nombre, direccion, nro_fact_z, nro_maquina, QString::number(id_renglon)};
}

LineaRelacion LineaRelacion::de_columnas(const QStringList& c) {
    LineaRelacion l;
    auto col = [&](int i) { return i - 1 < c.size() ? c[i - 1] : QString(); };
    l.tipo_doc = col(1), l.numero = col(2), l.numcontrol = col(3), l.codcli = col(4), l.codart = col(5), l.desc_art = col(6);
    l.cantidad = col(7), l.precio = col(8), l.tipo_iva = col(9), l.porc_iva = col(10), l.subtotal = col(11), l.total = col(12);
    l.fecha_vence = QDate::fromString(col(13), QStringLiteral("dd/MM/yyyy"));
    l.piva = col(14), l.exento = col(15), l.tipo = col(16), l.nombre = col(17), l.direccion = col(18);
    l.nro_fact_z = col(19), l.nro_maquina = col(20), l.id_renglon = col(21).trimmed().toInt();
    return l;
}

double subtotal_linea_relacion(double cantidad, double precio) { return redondear(cantidad * precio, 2); }
double total_linea_relacion(double cantidad, double precio, double porcentaje) {
    return redondear((porcentaje / 100 + 1) * precio * cantidad, 2);
}

std::vector<LineaRelacion> cargar_relacion_ventas(const QString& tipo, const QDate& dia) {
    std::vector<LineaRelacion> lineas;
    const QString& m = empresa().formato_numero;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.*, e.numcontrol, e.codcli, e.tipo, e.fecha_vence, e.piva, e.direccion, e.nro_fact_z, e.nro_maquina, "
                            "c.codigo AS cli_codigo, c.razonsocial FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                            "LEFT JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli WHERE e.tipo_doc = ? AND "
                            "e.fecha_emision >= ? AND e.fecha_emision < ? ORDER BY e.tipo_doc, e.numero, e.fecha_emision, r.id_renglon"),
             {tipo, dia, dia.addDays(1)});
    for (; !rs.eof(); rs.siguiente()) {
        LineaRelacion l;
        const double cantidad = rs.doble(QStringLiteral("cantidad"));
        const double precio = rs.doble(QStringLiteral("precio"));
        const double porc = rs.doble(QStringLiteral("porc_iva"));
        l.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        l.numero = rs.texto(QStringLiteral("numero"));
        l.numcontrol = rs.texto(QStringLiteral("numcontrol"));
        l.codcli = rs.texto(QStringLiteral("codcli"));
        l.codart = rs.texto(QStringLiteral("codart"));
        l.desc_art = rs.texto(QStringLiteral("desc_art"));
        l.cantidad = numero_editable(cantidad);
        l.precio = formatear_numero(precio, m);
        l.tipo_iva = rs.texto(QStringLiteral("tipo_iva"));
        l.porc_iva = numero_editable(porc);
        l.subtotal = formatear_numero(subtotal_linea_relacion(cantidad, precio), m);
        l.total = formatear_numero(total_linea_relacion(cantidad, precio, porc), m);
        l.fecha_vence = rs.fecha(QStringLiteral("fecha_vence"));
        l.piva = QString::number(rs.doble(QStringLiteral("piva")));
        l.tipo = rs.texto(QStringLiteral("tipo"));
        // the client's name; "NO TIENE NOMBRE" for a client without one, nothing without a client
        l.nombre = rs.campo(QStringLiteral("cli_codigo")).isNull() ? QString()
                   : rs.campo(QStringLiteral("razonsocial")).isNull() ? QStringLiteral("NO TIENE NOMBRE")
                                                                     : rs.texto(QStringLiteral("razonsocial"));
        l.direccion = rs.texto(QStringLiteral("direccion"));
        l.nro_fact_z = rs.texto(QStringLiteral("nro_fact_z"));
        l.nro_maquina = rs.texto(QStringLiteral("nro_maquina"));
        l.id_renglon = rs.entero(QStringLiteral("id_renglon"));
        lineas.push_back(l);
    }
    return lineas;
}

QString verificar_relacion_ventas(const QDate& dia, bool lista_vacia) {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) return kSinPermiso;
    if (!validar_fecha_ultimo_cierre_adm(dia).isEmpty()) return traspaso().mensaje_error;
    if (!esta_abierto_mes_administrativo(dia)) return kCierreAdm;
    if (!es_fecha_posterior_cierre_contable(dia))
        return QStringLiteral("No se Puede(n) incluir Registro(s) o Modificar menores a la Fecha ") +
               texto_fecha(empresa().fecha_ultimo_cierre_contable);
    if (lista_vacia) return QStringLiteral("La relación no puede ser guardada ya que no tiene facturas asociadas");
    return QString();
}

void guardar_relacion_ventas(const std::vector<LineaRelacion>& lineas, const QDate& dia, const QString& nro_z, const QString& titulo) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        using Clave = QPair<QString, qlonglong>;
        QList<Clave> documentos;  // to recalculate, in the order first written
        QSet<Clave> tocados;
        // documents whose totals are written with their headers (below)
        QHash<Clave, std::vector<LineaTotalesVenta>> de_sus_lineas;
        auto tocar = [&](const QString& tipo, qlonglong numero) {
            const Clave d(tipo, numero);
            if (!tocados.contains(d)) {
                tocados.insert(d);
                if (!de_sus_lineas.contains(d)) documentos << d;
            }
        };
        // Every line's numbers first; the series' rows in the order first named: numbered saves
        // of other workstations wait for this one.
        struct Numeros {
            QString tipo;
            qlonglong numero = 0, numcontrol = 0;
            double cantidad = 0, precio = 0, porc = 0;
        };
        std::vector<Numeros> numeros;
        numeros.reserve(lineas.size());
        QStringList tipos;
        QHash<QString, QList<qlonglong>> por_tipo;
        QList<int> ids;
        // the lines repeat a few texts: each converted once
        QHash<QString, double> convertidos;
        const auto numero = [&](const QString& texto) {
            auto it = convertidos.constFind(texto);
            if (it == convertidos.cend()) it = convertidos.insert(texto, a_numero(texto));
            return *it;
        };
        for (const LineaRelacion& l : lineas) {
            Numeros n;
            n.tipo = l.tipo_doc.trimmed();
            n.numero = entero_relacion(l.numero, QStringLiteral("número"));
            n.numcontrol = entero_relacion(l.numcontrol, QStringLiteral("número de control"));
            n.cantidad = numero(l.cantidad);
            n.precio = numero(l.precio);
            n.porc = numero(l.porc_iva);
            if (!por_tipo.contains(n.tipo)) {
                c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_tipo = td_tipo WHERE td_tipo = ?"), {n.tipo});
                tipos << n.tipo;
            }
            // (a document's lines follow one another: its number named once)
            QList<qlonglong>& del_tipo = por_tipo[n.tipo];
            if (del_tipo.isEmpty() || del_tipo.back() != n.numero) del_tipo << n.numero;
            if (l.id_renglon > 0) ids << l.id_renglon;
            numeros.push_back(n);
        }
        // the documents stored before the save, and the document each stored line belongs to
        QSet<Clave> guardados;
        for (const QString& tipo : tipos) {
            QVariantList numeros_tipo;
            for (const qlonglong n : por_tipo.value(tipo)) numeros_tipo << n;
            leer_por_partes(conexion(), QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = ? AND numero IN (%1)"), {tipo},
                            numeros_tipo,
                            [&](const Recordset& rs) { guardados.insert({tipo, rs.entero_largo(QStringLiteral("numero"))}); });
        }
        QHash<int, Clave> renglones_guardados;
        QVariantList v;
        for (const int id : ids) v << id;
        leer_por_partes(conexion(), QStringLiteral("SELECT id_renglon, tipo_doc, numero FROM renventa WHERE id_renglon IN (%1)"), {}, v,
                        [&](const Recordset& rs) {
                            renglones_guardados.insert(rs.entero(QStringLiteral("id_renglon")),
                                                       {rs.texto(QStringLiteral("tipo_doc")), rs.entero_largo(QStringLiteral("numero"))});
                        });

        // A new document gets its totals with its header, from the relation's lines, instead of
        // reading them back after they are written: one named in a single spelling, receiving no
        // stored line and with no lines stored before the save (left by a header deleted on its
        // own), whose lines' numbers the database gives back as they were bound. SQLite gives
        // back every number so; MariaDB keeps five decimals of a line's quantity, price and rate
        // (read back as that text) and compares a type's other letters its own way, so there
        // only a type of plain letters and numbers and a rate letter of plain characters, with
        // numbers that their five decimals give back, within the columns' range.
        {
            const bool sqlite = c.es_sqlite();
            QHash<double, bool> vistos;  // (the lines repeat a few numbers)
            const auto como_guardado = [&](double v) {
                if (!std::isfinite(v)) return false;
                if (sqlite) return true;
                auto it = vistos.constFind(v);
                if (it == vistos.cend())
                    it = vistos.insert(v, std::fabs(v) < 1e10 && a_doble_texto(QString::number(v, 'f', 5)) == v);
                return *it;
            };
            const auto simple = [sqlite](const QString& texto, bool letras) {
                if (sqlite) return true;
                for (const QChar ch : texto)
                    if (ch.unicode() < 0x20 || ch.unicode() > 0x7e || (letras && !ch.isLetterOrNumber())) return false;
                return true;
            };
            QHash<Clave, QString> grafias;  // the type in lower case -> its spelling
            QSet<Clave> excluidos;
            for (std::size_t i = 0; i < lineas.size(); ++i) {
                const Numeros& n = numeros[i];
                const Clave k(n.tipo, n.numero);
                if (guardados.contains(k)) continue;
                const Clave minusculas(n.tipo.toLower(), n.numero);
                const auto g = grafias.constFind(minusculas);
                if (g == grafias.cend())
                    grafias.insert(minusculas, n.tipo);
                else if (*g != n.tipo)
                    excluidos << k << Clave(*g, n.numero);
                if (lineas[i].id_renglon > 0 && renglones_guardados.contains(lineas[i].id_renglon)) excluidos << k;
                if (!como_guardado(n.cantidad) || !como_guardado(n.precio) || !como_guardado(n.porc)) excluidos << k;
                if (!simple(n.tipo, true) || !simple(lineas[i].tipo_iva, false) || (!sqlite && n.numero != qlonglong(int(n.numero))))
                    excluidos << k;
            }
            QHash<QString, QVariantList> nuevos;
            QStringList tipos_nuevos;
            for (auto g = grafias.cbegin(); g != grafias.cend(); ++g) {
                const Clave k(g.value(), g.key().second);
                if (excluidos.contains(k)) continue;
                if (!nuevos.contains(k.first)) tipos_nuevos << k.first;
                nuevos[k.first] << k.second;
            }
            for (const QString& tipo : tipos_nuevos)
                leer_por_partes(c, QStringLiteral("SELECT DISTINCT numero FROM renventa WHERE tipo_doc = ? AND numero IN (%1)"), {tipo},
                                nuevos.value(tipo), [&](const Recordset& rs) { excluidos << Clave(tipo, a_entero_largo(rs.campo(0))); });
            // each value as the database gives it back (a REAL zero is read as +0)
            const auto leido = [](double v) { return v == 0 ? 0.0 : v; };
            for (std::size_t i = 0; i < lineas.size(); ++i) {
                const Numeros& n = numeros[i];
                const Clave k(n.tipo, n.numero);
                if (guardados.contains(k) || excluidos.contains(k)) continue;
                const LineaRelacion& l = lineas[i];
                de_sus_lineas[k].push_back({leido(n.precio), leido(n.cantidad), 0.0, leido(n.porc), 0.0,
                                            l.tipo_iva.isNull() ? QStringLiteral("") : l.tipo_iva});
            }
        }
        QHash<QString, double> tasas;
        const double general = de_sus_lineas.isEmpty() ? 0 : porcentaje_iva_vigente(QStringLiteral("A"), dia);
        const auto tasa = [&](const QString& letra) {
            auto it = tasas.find(letra);
            if (it == tasas.end()) it = tasas.insert(letra, porcentaje_iva_vigente(letra, dia));
            return *it;
        };

        // What the relation writes of a document's header: its last line's values. A stored
        // document keeps what the relation does not hold (withholdings, seller, discount,
        // comments, its date...) and its Z number when the box is empty.
        struct Cabecera {
            QString tipo, codcli, direccion, nro_fact_z, nro_maquina;
            qlonglong numcontrol = 0;
            bool operator==(const Cabecera&) const = default;
        };
        auto cabecera = [](const LineaRelacion& l, qlonglong numcontrol) {
            return Cabecera{l.tipo, l.codcli, l.direccion, l.nro_fact_z, l.nro_maquina, numcontrol};
        };
        QList<Clave> a_reescribir;
        QHash<Clave, Cabecera> reescrita;
        QHash<Clave, Cabecera> registrada;  // a new document's header as registered
        // A new document's last line, which its header's rewrite takes. When it names the header
        // the first line does (texts compared as the rewrite leaves them: a null one as Null), the
        // header is registered with the last line's texts kept Null where they are null, which is
        // what the rewrite would leave, and is not rewritten.
        // (Not for a document also named in other letters: which rewrite reaches it is left as it was.)
        QHash<Clave, std::size_t> ultima;
        {
            QHash<Clave, QString> grafias;  // the type in lower case -> its first spelling
            QSet<Clave> dobles;
            for (std::size_t i = 0; i < lineas.size(); ++i) {
                const Clave k(numeros[i].tipo, numeros[i].numero);
                const Clave minusculas(k.first.toLower(), k.second);
                const auto g = grafias.constFind(minusculas);
                if (g == grafias.cend())
                    grafias.insert(minusculas, k.first);
                else if (*g != k.first)
                    dobles << minusculas;
                if (!guardados.contains(k)) ultima.insert(k, i);
            }
            for (auto u = ultima.begin(); u != ultima.end();)
                u = dobles.contains(Clave(u.key().first.toLower(), u.key().second)) ? ultima.erase(u) : std::next(u);
        }
        const auto misma = [](const Cabecera& a, const Cabecera& b) {
            const auto igual = [](const QString& x, const QString& y) { return x == y && x.isNull() == y.isNull(); };
            return a.numcontrol == b.numcontrol && igual(a.tipo, b.tipo) && igual(a.codcli, b.codcli) && igual(a.direccion, b.direccion) &&
                   igual(a.nro_fact_z, b.nro_fact_z) && igual(a.nro_maquina, b.nro_maquina);
        };
        QSet<Clave> con_nulos;  // registered with their last line's texts, Null kept
        std::vector<EncabezadoVenta> encabezados;
        encabezados.reserve(lineas.size());
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            const LineaRelacion& l = lineas[i];
            const Numeros& n = numeros[i];
            const Clave k(n.tipo, n.numero);
            if (guardados.contains(k) || registrada.contains(k)) {
                if (!reescrita.contains(k)) a_reescribir << k;
                reescrita.insert(k, cabecera(l, n.numcontrol));
            } else {
                const std::size_t u = ultima.value(k, i);
                const Cabecera final_ = cabecera(lineas[u], numeros[u].numcontrol);
                const bool nulos = u != i && final_ == cabecera(l, n.numcontrol);
                const LineaRelacion& t = nulos ? lineas[u] : l;
                EncabezadoVenta e;
                e.tipo_doc = n.tipo;
                e.numero = int(n.numero);
                e.tipo = t.tipo;
                e.codcli = t.codcli;
                e.numcontrol = int(n.numcontrol);
                e.fecha_emision = dia;
                e.fecha_vence = dia.addDays(1);
                e.direccion = t.direccion;
                e.textos_nulos = nulos;
                e.contado = true;
                e.piva = numero(l.piva);
                e.tipo_doca = n.tipo;
                e.numeroa = int(n.numero);
                e.fecha_islr = dia;
                e.fecha_iva = dia;
                e.fecha_islr2 = QDate(1899, 12, 30);
                e.nro_fact_z = t.nro_fact_z;
                e.nro_maquina = t.nro_maquina;
                e.sel_precio = 1;
                e.dirigido = nro_z;
                const auto propias = de_sus_lineas.constFind(k);
                if (propias != de_sus_lineas.cend()) {
                    const QVariantList t = totales_de_venta(*propias, general, tasa);
                    e.total = t[0].toDouble();
                    e.subtotal = t[1].toDouble();
                    e.texcenta = t[2].toDouble();
                    e.descuento = t[3].toDouble();
                    e.tiva = t[4].toDouble();
                    e.piva_red = t[5].toDouble();
                    e.tiva_red = t[6].toDouble();
                    e.biva_red = t[7].toDouble();
                }
                encabezados.push_back(e);
                registrada.insert(k, nulos ? final_ : cabecera(l, n.numcontrol));
                if (nulos) con_nulos.insert(k);
            }
        }
        registrar_encabezados_venta(encabezados);
        // the rewrites many headers to a statement, joined to their values; on SQLite one at a time
        // when two of them name one document in other letters (a joined update would take either)
        const bool con_z = !nro_z.trimmed().isEmpty();
        QString sql = QStringLiteral("UPDATE encventa SET tipo = ?, codcli = ?, numcontrol = ?, direccion = ?, nro_fact_z = ?, nro_maquina = ?");
        if (con_z) sql += QStringLiteral(", dirigido = ?");
        sql += QStringLiteral(" WHERE tipo_doc = ? AND numero = ?");
        std::unique_ptr<SentenciaPreparada> reescribir;
        if (c.es_sqlite()) {
            QSet<Clave> distintas;
            for (const Clave& k : a_reescribir) distintas.insert({k.first.toLower(), k.second});
            if (distintas.size() != a_reescribir.size()) reescribir = std::make_unique<SentenciaPreparada>(c, sql);
        }
        QStringList nombres{QStringLiteral("ti"), QStringLiteral("cc"), QStringLiteral("nc"), QStringLiteral("di"), QStringLiteral("fz"),
                            QStringLiteral("nm")};
        if (con_z) nombres << QStringLiteral("dz");
        nombres << QStringLiteral("td") << QStringLiteral("nu");
        // SQLite binds each value: a statement stays within its 999 values
        const int por_sentencia = c.es_sqlite() ? 999 / int(nombres.size()) : 200;
        QVariantList pendientes;
        int filas_pendientes = 0;
        const auto vaciar = [&] {
            if (filas_pendientes == 0) return;
            const QString z = con_z ? QStringLiteral(", dirigido = s.dz") : QString();
            if (c.es_sqlite())
                c.ejecutar(QStringLiteral("UPDATE encventa SET tipo = s.ti, codcli = s.cc, numcontrol = s.nc, direccion = s.di, "
                                          "nro_fact_z = s.fz, nro_maquina = s.nm%2 FROM (%1) s WHERE encventa.tipo_doc = s.td "
                                          "AND encventa.numero = s.nu")
                               .arg(tabla_de_valores(nombres, filas_pendientes), z),
                           pendientes);
            else
                c.ejecutar(QStringLiteral("UPDATE encventa t INNER JOIN (%1) s ON t.tipo_doc = s.td AND t.numero = s.nu SET t.tipo = s.ti, "
                                          "t.codcli = s.cc, t.numcontrol = s.nc, t.direccion = s.di, t.nro_fact_z = s.fz, t.nro_maquina = s.nm%2")
                               .arg(tabla_de_valores(nombres, filas_pendientes), con_z ? QStringLiteral(", t.dirigido = s.dz") : QString()),
                           pendientes);
            pendientes.clear();
            filas_pendientes = 0;
        };
        for (const Clave& k : a_reescribir) {
            const Cabecera h = reescrita.value(k);
            // a new document whose later lines name the same header needs no rewrite
            const auto r = registrada.constFind(k);
            if (r != registrada.constEnd() && *r == h &&
                ((con_nulos.contains(k) && misma(*r, h)) || (!h.tipo.isNull() && !h.codcli.isNull() && !h.direccion.isNull() &&
                                                              !h.nro_fact_z.isNull() && !h.nro_maquina.isNull())))
                continue;
            QVariantList v{h.tipo, h.codcli, h.numcontrol, h.direccion, h.nro_fact_z, h.nro_maquina};
            if (con_z) v << nro_z;
            v << k.first << k.second;
            if (reescribir) {
                reescribir->ejecutar(v);
                continue;
            }
            pendientes += v;
            if (++filas_pendientes >= por_sentencia) vaciar();
        }
        vaciar();

        std::vector<FilaRenventa> filas;
        filas.reserve(lineas.size());
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            const LineaRelacion& l = lineas[i];
            const Numeros& n = numeros[i];
            tocar(n.tipo, n.numero);
            const double cantidad = n.cantidad, precio = n.precio, porc = n.porc;
            if (l.id_renglon > 0) {
                // A stored line: the relation's columns only; a line whose number changed moves to
                // the document it now names.
                const auto r = renglones_guardados.find(l.id_renglon);
                if (r != renglones_guardados.end()) {
                    tocar(r->first, r->second);
                    *r = Clave(n.tipo, n.numero);
                    c.ejecutar(QStringLiteral("UPDATE renventa SET tipo_doc = ?, numero = ?, codart = ?, desc_art = ?, tipo_iva = ?, "
                                              "cantidad = ?, precio = ?, porc_iva = ? WHERE id_renglon = ?"),
                               {n.tipo, n.numero, l.codart, l.desc_art, l.tipo_iva, cantidad, precio, porc, l.id_renglon});
                    continue;
                }
            }
            FilaRenventa f;
            f.tipo_doc = n.tipo;
            f.numero = int(n.numero);
            f.codart = l.codart;
            f.desc_art = l.desc_art;
            f.tipo_iva = l.tipo_iva;
            f.cantidad = cantidad;
            f.precio = precio;
            f.porc_iva = porc;
            f.fecha = dia;
            f.es_nuevo = true;
            filas.push_back(f);
        }
        agregar_renglones_venta(filas);
        recalcular_totales_ventas_guardadas(documentos, dia);
        traspaso().auditoria_accion = QStringLiteral("Registró");
        registrar_auditoria(c, sesion().usuario_login, QStringLiteral("Registró ") + titulo, QStringLiteral("Relación Ventas"));
    });
}

bool eliminar_documento_relacion(const QString& tipo, const QString& numero_texto) {
    bool ok = false;
    const qlonglong numero = numero_texto.trimmed().toLongLong(&ok);
    if (!ok) return false;
    bool borrado = false;
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = ? AND numero = ?"), {tipo, numero});
        borrado = c.ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = ? AND numero = ?"), {tipo, numero}) > 0;
        borrar_igtf_documento(tipo, int(numero), QString(), QString());
    });
    return borrado;
}

double llenar_ventas_diarias(Hoja& h, const QString& tipo, const QDate& dia) {
    QString sql = QStringLiteral("SELECT e.*, cl.razonsocial, COALESCE(t.td_nc, 0) AS td_nc FROM encventa e INNER JOIN clientes cl "
                                 "ON e.tipo = cl.tipo AND "
                                 "e.codcli = cl.codigo INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE t.td_op = 0 AND "
                                 "e.fecha_emision >= ? AND e.fecha_emision < ?");
    QVariantList v{dia, dia.addDays(1)};
    if (!tipo.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND e.tipo_doc = ?");
        v << tipo.trimmed();
    }
    dimensionar_hoja_reporte(h, 6, 6);
    preparar_encabezado_reporte(h, QStringLiteral("RESUMEN DE PRESUPUESTOS Desde el ") + texto_fecha(dia) + QStringLiteral(" Al ") +
                                       texto_fecha(dia),
                                7, false, 1, 1, 2, 3, false, 2);
    const QString& m = empresa().formato_numero;
    double total = 0;
    Recordset& rs = sesion().rs_reporte;
    cerrar_recordset(rs);
    rs.abrir(sql + QStringLiteral(" ORDER BY e.tipo_doc, e.numero"), v);
    for (; !rs.eof(); rs.siguiente()) {
        const double t = rs.doble(QStringLiteral("total"));
        // a credit note lowers the day's total and an annulled document adds nothing
        if (rs.texto(QStringLiteral("status")).trimmed().compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) != 0)
            total += cifra_con_signo(t, rs.entero(QStringLiteral("td_nc")) != 0);
        agregar_fila_hoja(h);
        const int f = h.filas();
        h.escribir_texto(1, f, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")));
        h.escribir_texto(2, f, rs.texto(QStringLiteral("tipo")) + QLatin1Char('-') + rs.texto(QStringLiteral("codcli")));
        h.escribir_texto(3, f, rs.texto(QStringLiteral("razonsocial")));
        const QDate vence = rs.fecha(QStringLiteral("fecha_vence"));
        h.escribir_texto(4, f, vence == rs.fecha(QStringLiteral("fecha_emision")) ? QStringLiteral("Contado") : QStringLiteral("Crédito"));
        h.escribir_texto(5, f, texto_fecha(vence));
        escribir_numero_mascara(h, 6, f, t, m);
        h.modificar_estilo(6, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    }
    rs.cerrar();
    escribir_total_general_reporte(h, 4, 2, 6, total, m);
    bloquear_hoja_reporte(h);
    return total;
}

}  // namespace morvel
