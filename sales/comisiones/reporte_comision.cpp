#include "sales/comisiones/reporte_comision.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/hoja/hoja.h"
#include "core/negocio/cobros.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/rutinas/tasas.h"

#include <QLocale>
#include <QColor>
#include <QHash>

#include <cmath>
#include <numeric>
#include <optional>

namespace morvel {

namespace {

// what the commission reports read of each document: its collections and its notes
constexpr int kFigurasCobro = CobrosNotasVentas::Cobrado | CobrosNotasVentas::NotasCredito | CobrosNotasVentas::NotasDebito;

const QColor kLuz3D(227, 227, 227);

QString fecha_texto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// ---------------------------------------------------------------- cell writers
void texto(Hoja& h, int col, int fila, const QString& t, bool negrita = false, AlineacionH a = AlineacionH::General) {
    h.escribir_texto(col, fila, t);
    h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
        e.negrita = negrita;
        if (a != AlineacionH::General) e.alineacion_h = a;
    });
}

void titulo_rango(Hoja& h, int col, int fila, const QString& t, double ancho) {
    h.set_ancho_columna(col, ancho);
    escribir_celda_texto(h, col, fila, t, false, 10, true, true, true, false);
}

void numero(Hoja& h, int col, int fila, double v, bool negrita = false) {
    escribir_celda_numero(h, col, fila, v, negrita, 10, true, false);
}

void formula(Hoja& h, int col, int fila, const QString& f, bool negrita = false) {
    h.escribir_formula(col, fila, f);
    h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
        e.formato = QStringLiteral("#,##0.00");
        e.negrita = negrita;
    });
}

void fecha(Hoja& h, int col, int fila, const QDate& d) {
    h.escribir_fecha(col, fila, d);
    h.modificar_estilo(col, fila, [](EstiloCelda& e) {
        e.formato = QStringLiteral("dd/mm/yyyy");
        e.alineacion_h = AlineacionH::Centro;
    });
}

void sombrear_fila(Hoja& h, int fila) {
    h.modificar_estilo(Rango{1, fila, h.columnas(), fila}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kLuz3D;
    });
}

void borde_superior(Hoja& h, int fila) {
    h.modificar_estilo(Rango{1, fila, h.columnas(), fila},
                       [](EstiloCelda& e) { e.arriba = Borde{EstiloBorde::Fino, kLuz3D}; });
}

int nueva_fila(Hoja& h) {
    agregar_fila_hoja(h);
    return h.filas();
}

QString suma_columna(int col, int desde, int hasta) {
    const QString l = letras_columna(col);
    return QStringLiteral("SUM(%1%2:%1%3)").arg(l).arg(desde).arg(hasta);
}

// The workers a report heads its groups and rows with, shown as "id name surname" ("id " for an id
// without a worker): the ids a report lists are read together, an id not read before alone.
class NombresTrabajadores {
public:
    explicit NombresTrabajadores(Conexion& c) : c_(c) {}

    void leer(const std::vector<int>& ids) {
        QVariantList lista;
        for (int id : ids)
            if (!nombres_.contains(id)) {
                nombres_.insert(id, QString());
                lista << id;
            }
        if (lista.isEmpty()) return;
        leer_por_partes(c_, QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE id_trabajador IN (%1)"), {},
                        lista, [&](const Recordset& rs) { tomar(rs); });
    }

    // the workers whose ids `ids_sql` (bound with `v`) selects
    void leer_de(const QString& ids_sql, const QVariantList& v) {
        Recordset rs;
        rs.abrir(c_, QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE id_trabajador IN (") + ids_sql + u')', v);
        for (; !rs.eof(); rs.siguiente()) tomar(rs);
    }

    QString texto(int id) {
        if (!nombres_.contains(id)) leer({id});
        return QString::number(id) + QLatin1Char(' ') + nombres_.value(id);
    }

private:
    void tomar(const Recordset& rs) {
        nombres_.insert(rs.entero(QStringLiteral("id_trabajador")),
                        rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")));
    }

    Conexion& c_;
    QHash<int, QString> nombres_;
};

// What a seller (`vendedor`, a mark or a column) collected in the period bound after it.
QString sql_cobros_vendedor(const QString& vendedor) {
    return QStringLiteral("SELECT SUM(b.monto) AS total FROM ren_cxc b INNER JOIN enc_cxc a ON a.id_mov = b.id_mov "
                          "INNER JOIN encventa c ON c.tipo_doc = b.tipo_doc AND c.numero = b.numero "
                          "WHERE c.vendedor = %1 AND a.fecha >= ? AND a.fecha < ?")
        .arg(vendedor);
}

bool seguir(const OpcionesComision& o) { return !o.avanzar || o.avanzar(); }

void preparar_hoja(Hoja& h, const QString& titulo, int columnas) {
    dimensionar_hoja_reporte(h, 0, 0);
    h.set_filas_fijas(5);
    dimensionar_hoja_reporte(h, 5, columnas);
    preparar_encabezado_reporte(h, titulo, 1, false, 0, 0, 0, 0, false, 2);
}

struct Filtro {
    QString sql;
    QVariantList valores;
    void agregar(const QString& condicion, const QVariantList& v = {}) {
        sql += QStringLiteral(" AND ") + condicion;
        valores += v;
    }
};

// ---------------------------------------------------------------- sales branch
struct Ventas {
    Conexion& c;
    Hoja& h;
    const EsquemaComision& e;
    const OpcionesComision& o;
    bool mensual;  // monthly summary: Total is the subtotal, no IVA or withholding options
    int fila_inicio = 0;
    NombresTrabajadores nombres{c};
    QHash<int, double> cobros;  // what each seller listed collected in the period

    int n() const { return int(e.rangos.size()); }

    // cobros_vendedor of every worker `ids_sql` (bound with `v`) selects, each the same statement
    // run for the worker as a subquery of one read
    void leer_cobros(const QString& ids_sql, const QVariantList& v) {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT t.id_trabajador, (") + sql_cobros_vendedor(QStringLiteral("t.id_trabajador")) +
                     QStringLiteral(") AS total FROM trabajador t WHERE t.id_trabajador IN (") + ids_sql + u')',
                 QVariantList{o.desde, o.hasta.addDays(1)} + v);
        for (; !rs.eof(); rs.siguiente()) cobros.insert(rs.entero(QStringLiteral("id_trabajador")), rs.doble(QStringLiteral("total")));
    }

    double cobrado(int v) const {
        const auto i = cobros.constFind(v);
        return i != cobros.cend() ? *i : cobros_vendedor(c, v, o.desde, o.hasta);
    }

    Filtro filtro_ventas(const QString& a) const {
        Filtro f;
        f.sql = QStringLiteral("(%1.status IS NULL OR %1.status <> 'ANULADO') AND %1.fecha_emision >= ? AND %1.fecha_emision < ?").arg(a);
        f.valores = {o.desde, o.hasta.addDays(1)};
        if (!o.tipo_doc.isEmpty()) f.agregar(a + QStringLiteral(".tipo_doc = ?"), {o.tipo_doc});
        return f;
    }

    void encabezado(const QString& titulo) {
        int fila;
        if (!titulo.isEmpty()) {
            h.set_ancho_columna(1, 9);
            fila = nueva_fila(h);
            texto(h, 1, fila, titulo, true);
            fila = nueva_fila(h);
            if (o.por_supervisor && !mensual) {
                texto(h, 1, fila, QStringLiteral("Vendedor"));
                h.set_ancho_columna(1, 25);
            } else {
                texto(h, 1, fila, QStringLiteral("Documento"));
            }
        } else {
            fila = nueva_fila(h);
            texto(h, 1, fila, QStringLiteral("Vendedor"));
            h.set_ancho_columna(1, 25);
        }
        const char* const t[] = {"Cantidad", "Subtotal", "Retenciones", "Iva", "Ajustes", "Total", "Cobrado"};
        for (int i = 0; i < 7; ++i) texto(h, 2 + i, fila, QString::fromUtf8(t[i]), false, AlineacionH::Derecha);
        for (int i = 0; i < n(); ++i) titulo_rango(h, 9 + i, fila, encabezado_rango(e.rangos[size_t(i)]), 10);
        if (n() == 0) {
            titulo_rango(h, 9, fila, QStringLiteral("% Comisión"), 10);
            titulo_rango(h, 10, fila, QStringLiteral("Total Comisión"), 12);
        }
        sombrear_fila(h, fila);
    }

    void renglon(const QString& t, double cantidad, double subtotal, double ret, double iva, double ajustes, double cobrado,
                 double porcentaje) {
        const int f = nueva_fila(h);
        h.escribir_texto(1, f, t);
        numero(h, 2, f, cantidad);
        numero(h, 3, f, subtotal);
        numero(h, 4, f, ret);
        numero(h, 5, f, iva);
        numero(h, 6, f, ajustes);
        h.set_ancho_columna(4, 10);
        const double total = mensual ? subtotal : subtotal + ajustes + (o.iva ? iva : 0) - (o.retenciones ? ret : 0);
        numero(h, 7, f, total);
        numero(h, 8, f, cobrado);
        for (int col : {2, 7})
            h.modificar_estilo(col, f, [](EstiloCelda& s) {
                s.color_fondo = kLuz3D;
                s.izquierda = s.derecha = s.arriba = s.abajo = Borde{EstiloBorde::Fino, QColor(Qt::white)};
            });
        double clave = 0, monto = 0;
        if (e.base == kBaseCantidad) {
            clave = cantidad;
            monto = total;
        } else if (e.base == kBaseMontos) {
            clave = monto = total;
        }
        const std::vector<double> com = comisiones_por_rango(e.rangos, clave, monto);
        for (int i = 0; i < n(); ++i) numero(h, 9 + i, f, com[size_t(i)]);
        if (n() == 0) {
            numero(h, 9, f, porcentaje);
            formula(h, 10, f, QStringLiteral("(G%1*I%1)/100").arg(f));
        }
    }

    void totales() {
        const int f = nueva_fila(h);
        texto(h, 1, f, QStringLiteral("Totales: "), true);
        for (int col = 2; col <= h.columnas(); ++col) formula(h, col, f, suma_columna(col, fila_inicio, f - 1), true);
        borde_superior(h, f);
    }

    void detalle() {
        Filtro fv = filtro_ventas(QStringLiteral("a"));
        if (o.vendedor) fv.agregar(QStringLiteral("a.vendedor = ?"), {o.vendedor});
        std::vector<int> vendedores;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT DISTINCT a.vendedor AS mVend FROM encventa a WHERE ") + fv.sql +
                            QStringLiteral(" AND a.vendedor IS NOT NULL ORDER BY a.vendedor"),
                     fv.valores);
            for (; !rs.eof(); rs.siguiente()) vendedores.push_back(rs.entero(QStringLiteral("mVend")));
        }
        // the notes and collections of every document listed, read together
        Filtro fn = filtro_ventas(QStringLiteral("a"));
        fn.agregar(QStringLiteral("(b.td_pago <> 0 OR b.td_fiscal <> 0) AND a.vendedor IS NOT NULL"));
        if (o.vendedor) fn.agregar(QStringLiteral("a.vendedor = ?"), {o.vendedor});
        const CobrosNotasVentas cifras(c, kFigurasCobro,
                                           QStringLiteral("SELECT DISTINCT a.tipo_doc AS tipo_doc, a.numero AS numero FROM encventa a "
                                                          "INNER JOIN tipo_doc b ON b.td_tipo = a.tipo_doc WHERE ") +
                                               fn.sql,
                                           fn.valores);
        nombres.leer(vendedores);
        // every seller's documents in one read, by seller and in each seller's order, each with the
        // sum of its lines' quantities (Null without lines): on MariaDB the lines joined to it and
        // grouped (a subquery per document costs the server more than the join), on SQLite summed
        // by a subquery (the join's grouping costs it more)
        const bool agrupar = !c.es_sqlite();
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT a.vendedor, a.tipo_doc, a.numero, b.td_nc, a.status, ") +
                     (agrupar ? QStringLiteral("SUM(r.cantidad)")
                              : QStringLiteral("(SELECT SUM(r.cantidad) FROM renventa r WHERE r.tipo_doc = a.tipo_doc AND r.numero = a.numero)")) +
                     QStringLiteral(" AS cantidad, a.subtotal, a.texcenta, a.tiva, a.tiva * a.porc_ret_iva / 100 AS retenciones, c.porc_con "
                                    "FROM encventa a INNER JOIN tipo_doc b ON b.td_tipo = a.tipo_doc INNER JOIN trabajador c "
                                    "ON c.id_trabajador = a.vendedor") +
                     (agrupar ? QStringLiteral(" LEFT JOIN renventa r ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero") : QString()) +
                     QStringLiteral(" WHERE ") + fn.sql +
                     (agrupar ? QStringLiteral(" GROUP BY a.vendedor, a.numcontrol, a.tipo_doc, a.numero, b.td_nc, a.status, a.subtotal, "
                                               "a.texcenta, a.tiva, a.porc_ret_iva, c.porc_con")
                              : QString()) +
                     QStringLiteral(" ORDER BY a.vendedor, a.numcontrol, a.tipo_doc, a.numero"),
                 fn.valores);
        for (int v : vendedores) {
            fila_inicio = h.filas() + 1;
            encabezado(nombres.texto(v));
            for (; !rs.eof() && rs.entero(QStringLiteral("vendedor")) == v; rs.siguiente()) {
                if (rs.nulo(QStringLiteral("cantidad")))
                    throw ErrorBD(QStringLiteral("El documento %1 %2 no tiene renglones")
                                      .arg(rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("numero"))));
                const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
                const int num = rs.entero(QStringLiteral("numero"));
                const bool nc = rs.entero(QStringLiteral("td_nc")) != 0;
                const double notas = cifras.notas_credito(tipo, num) + cifras.notas_debito(tipo, num);
                const double cobrado = cifras.cobrado(tipo, num);
                double sub = rs.doble(QStringLiteral("subtotal"));
                if (!mensual && sub == 0) sub = rs.doble(QStringLiteral("texcenta"));
                // a credit note reduces the sums whatever sign its amounts were stored with
                renglon(tipo + QLatin1Char(' ') + QString::number(num), cifra_con_signo(rs.doble(QStringLiteral("cantidad")), nc),
                        cifra_con_signo(sub, nc), cifra_con_signo(rs.doble(QStringLiteral("retenciones")), nc),
                        cifra_con_signo(rs.doble(QStringLiteral("tiva")), nc),
                        notas, cobrado, rs.doble(QStringLiteral("porc_con")));
                if (!seguir(o)) return;
            }
            totales();
        }
    }

    // Sums per seller of the qualifying documents; a credit note's amounts count negative.
    static QString sumas(const QString& a) {
        const auto s = [&](const QString& x) {
            return QStringLiteral("SUM(%1)").arg(cifra_con_signo_sql(x, QStringLiteral("b.td_nc")));
        };
        return s(QStringLiteral("(SELECT COALESCE(SUM(r.cantidad), 0) FROM renventa r WHERE r.tipo_doc = %1.tipo_doc AND r.numero = %1.numero)").arg(a)) +
               QStringLiteral(" AS cantidad, ") + s(QStringLiteral("COALESCE(%1.subtotal, 0)").arg(a)) + QStringLiteral(" AS subtotal, ") +
               s(QStringLiteral("COALESCE(%1.texcenta, 0)").arg(a)) + QStringLiteral(" AS texcenta, ") +
               s(QStringLiteral("COALESCE(%1.tiva, 0)").arg(a)) + QStringLiteral(" AS tiva, ") +
               s(QStringLiteral("COALESCE(%1.tiva * %1.porc_ret_iva / 100, 0)").arg(a)) + QStringLiteral(" AS retenciones");
    }

    void resumen_vendedores() {
        encabezado({});
        Filtro f = filtro_ventas(QStringLiteral("a"));
        f.agregar(QStringLiteral("(b.td_pago <> 0 OR b.td_fiscal <> 0)"));
        if (o.vendedor) f.agregar(QStringLiteral("a.vendedor = ?"), {o.vendedor});
        const QString ids = QStringLiteral("SELECT a.vendedor FROM encventa a INNER JOIN tipo_doc b ON b.td_tipo = a.tipo_doc WHERE ") + f.sql;
        nombres.leer_de(ids, f.valores);
        leer_cobros(ids, f.valores);
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT a.vendedor, c.porc_con, ") + sumas(QStringLiteral("a")) +
                     QStringLiteral(" FROM encventa a INNER JOIN tipo_doc b ON b.td_tipo = a.tipo_doc INNER JOIN trabajador c "
                                    "ON c.id_trabajador = a.vendedor WHERE ") +
                     f.sql + QStringLiteral(" GROUP BY a.vendedor, c.porc_con ORDER BY a.vendedor"),
                 f.valores);
        for (; !rs.eof(); rs.siguiente()) {
            if (rs.nulo(QStringLiteral("vendedor"))) continue;
            const int v = rs.entero(QStringLiteral("vendedor"));
            renglon(nombres.texto(v), rs.doble(QStringLiteral("cantidad")),
                    rs.doble(QStringLiteral("subtotal")) + rs.doble(QStringLiteral("texcenta")), rs.doble(QStringLiteral("retenciones")),
                    rs.doble(QStringLiteral("tiva")), 0, cobrado(v), rs.doble(QStringLiteral("porc_con")));
            if (!seguir(o)) return;
        }
        totales();
    }

    void resumen_supervisores() {
        Filtro f = filtro_ventas(QStringLiteral("a"));
        if (o.vendedor) f.agregar(QStringLiteral("a.vendedor = ?"), {o.vendedor});
        std::vector<std::pair<int, double>> supervisores;
        {
            Recordset rs;
            rs.abrir(c,
                     QStringLiteral("SELECT DISTINCT b.id_sup, s.porc_con FROM encventa a INNER JOIN trabajador b ON "
                                    "b.id_trabajador = a.vendedor LEFT JOIN trabajador s ON s.id_trabajador = b.id_sup WHERE ") +
                         f.sql + QStringLiteral(" AND b.id_sup IS NOT NULL ORDER BY b.id_sup"),
                     f.valores);
            for (; !rs.eof(); rs.siguiente())
                supervisores.emplace_back(rs.entero(QStringLiteral("id_sup")), rs.doble(QStringLiteral("porc_con")));
        }
        std::vector<int> ids;
        for (const auto& x : supervisores) ids.push_back(x.first);
        nombres.leer(ids);
        nombres.leer_de(QStringLiteral("SELECT a.vendedor FROM encventa a WHERE ") + f.sql, f.valores);
        leer_cobros(QStringLiteral("SELECT a.vendedor FROM encventa a WHERE ") + f.sql, f.valores);
        for (const auto& [sup, porc] : supervisores) {
            fila_inicio = h.filas() + 1;
            nueva_fila(h);
            encabezado(nombres.texto(sup));
            Filtro g = filtro_ventas(QStringLiteral("a"));
            g.agregar(QStringLiteral("(b.td_pago <> 0 OR b.td_fiscal <> 0) AND c.id_sup = ?"), {sup});
            if (o.vendedor) g.agregar(QStringLiteral("c.id_sup = ?"), {o.vendedor});
            Recordset rs;
            rs.abrir(c,
                     QStringLiteral("SELECT a.vendedor, ") + sumas(QStringLiteral("a")) +
                         QStringLiteral(" FROM encventa a INNER JOIN tipo_doc b ON b.td_tipo = a.tipo_doc INNER JOIN trabajador c "
                                        "ON c.id_trabajador = a.vendedor WHERE ") +
                         g.sql + QStringLiteral(" GROUP BY a.vendedor ORDER BY a.vendedor"),
                     g.valores);
            for (; !rs.eof(); rs.siguiente()) {
                const int v = rs.entero(QStringLiteral("vendedor"));
                renglon(nombres.texto(v), rs.doble(QStringLiteral("cantidad")),
                        rs.doble(QStringLiteral("subtotal")) + rs.doble(QStringLiteral("texcenta")),
                        rs.doble(QStringLiteral("retenciones")), rs.doble(QStringLiteral("tiva")), 0,
                        cobrado(v), porc);
                if (!seguir(o)) return;
            }
            totales();
            nueva_fila(h);
        }
    }
};

// ---------------------------------------------------------------- collection branch
struct Cobranza {
    Conexion& c;
    Hoja& h;
    const EsquemaComision& e;
    const OpcionesComision& o;
    int fila_inicio = 0;
    NombresTrabajadores nombres{c};

    int n() const { return int(e.rangos.size()); }

    // Documents not annulled and payment date in the period; unless `solo_pagos`, also the seller
    // chosen and the sellers of the warehouse chosen.
    Filtro filtro_cobros(const QString& fecha, bool solo_pagos = false) const {
        Filtro f;
        f.sql = QStringLiteral("(c.status IS NULL OR c.status <> 'ANULADO') AND %1 >= ? AND %1 < ?").arg(fecha);
        f.valores = {o.desde, o.hasta.addDays(1)};
        if (solo_pagos) return f;
        if (o.vendedor) f.agregar(QStringLiteral("c.vendedor = ?"), {o.vendedor});
        if (o.almacen > 0)
            f.agregar(QStringLiteral("c.vendedor IN (SELECT v.vendedor FROM encventa v INNER JOIN renventa r ON r.tipo_doc = "
                                     "v.tipo_doc AND r.numero = v.numero INNER JOIN ren_cxc rb ON rb.tipo_doc = v.tipo_doc AND "
                                     "rb.numero = v.numero INNER JOIN enc_cxc ra ON ra.id_mov = rb.id_mov WHERE r.id_cod_alm = ? "
                                     "AND v.vendedor IS NOT NULL AND ra.fecha >= ? AND ra.fecha < ?)"),
                      {o.almacen, o.desde, o.hasta.addDays(1)});
        return f;
    }

    // The notes and collections of every document with a collection the filter takes, read together.
    CobrosNotasVentas cifras_cobrados(const Filtro& f) const {
        return CobrosNotasVentas(c, kFigurasCobro, QStringLiteral("SELECT DISTINCT b.tipo_doc AS tipo_doc, b.numero AS numero") + cobros_joins() +
                                            QStringLiteral("WHERE ") + f.sql,
                                     f.valores);
    }

    static QString cobros_joins() {
        return QStringLiteral(" FROM ren_cxc b INNER JOIN enc_cxc a ON a.id_mov = b.id_mov INNER JOIN encventa c ON "
                              "c.tipo_doc = b.tipo_doc AND c.numero = b.numero ");
    }

    void encabezado(const QString& titulo) {
        int fila, col;
        if (!titulo.isEmpty()) {
            h.set_ancho_columna(1, 9);
            fila = nueva_fila(h);
            texto(h, 1, fila, titulo, true);
            fila = nueva_fila(h);
            const struct {
                const char* t;
                AlineacionH a;
            } cols[] = {{"Documento", AlineacionH::Derecha}, {"Cliente", AlineacionH::Izquierda},
                        {o.fecha_emision ? "Emisión" : "Vence", AlineacionH::Centro}, {"Subtotal", AlineacionH::Derecha},
                        {"Ajustes", AlineacionH::Derecha}, {"Retenciones", AlineacionH::Derecha}, {"Total", AlineacionH::Derecha},
                        {"Fecha", AlineacionH::Centro}, {"Cobrado", AlineacionH::Derecha}, {"Días", AlineacionH::Centro}};
            for (int i = 0; i < 10; ++i) texto(h, i + 1, fila, QString::fromUtf8(cols[i].t), false, cols[i].a);
            col = 11;
            if (n() == 0) texto(h, 11, fila, QStringLiteral("% Comisión"), false, AlineacionH::Centro);
        } else {
            fila = nueva_fila(h);
            texto(h, 1, fila, QStringLiteral("Cobrador/vendedor"), false, AlineacionH::Izquierda);
            h.set_ancho_columna(1, 20);
            texto(h, 2, fila, QStringLiteral("Cobrado"), false, AlineacionH::Centro);
            if (n() == 0) texto(h, 3, fila, QStringLiteral("% Comisión"), false, AlineacionH::Centro);
            col = 3;
        }
        for (const RangoComision& r : e.rangos) titulo_rango(h, col++, fila, encabezado_rango(r), 10);
        if (h.filas() <= 7) h.set_columnas(h.columnas() + 1);
        titulo_rango(h, h.columnas(), fila, QStringLiteral("Totales"), 10);
        sombrear_fila(h, fila);
    }

    // ---- detail
    void detallada() {
        Filtro f = filtro_cobros(QStringLiteral("a.fecha"));
        const QString grupo = o.solo_supervisores ? QStringLiteral("d.id_sup") : QStringLiteral("c.vendedor");
        const QString joins_sup = o.solo_supervisores ? QStringLiteral("INNER JOIN trabajador d ON d.id_trabajador = c.vendedor "
                                                                       "INNER JOIN trabajador s ON s.id_trabajador = d.id_sup ")
                                                      : QString();
        std::vector<int> grupos;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT DISTINCT %1 AS codigo").arg(grupo) + cobros_joins() + joins_sup +
                            QStringLiteral("WHERE ") + f.sql + QStringLiteral(" AND %1 IS NOT NULL ORDER BY 1").arg(grupo),
                     f.valores);
            for (; !rs.eof(); rs.siguiente()) grupos.push_back(rs.entero(QStringLiteral("codigo")));
        }
        // The seller and the warehouse chosen choose the groups only: a supervisor's group shows
        // the documents of every seller he supervises paid in the period (a seller's group has
        // only his own documents anyway).
        if (o.solo_supervisores) f = filtro_cobros(QStringLiteral("a.fecha"), true);
        const QString ref = o.fecha_emision ? QStringLiteral("c.fecha_emision") : QStringLiteral("c.fecha_vence");
        const QString nombre = o.solo_supervisores ? QStringLiteral("CONCAT(d.nombre, ' ', d.apellido)") : QStringLiteral("k.nombre");
        const CobrosNotasVentas cifras = cifras_cobrados(f);
        nombres.leer(grupos);
        // every group's collections in one read, by group and in each group's order (a group key
        // the list lacks is skipped)
        const QString grupo_detalle = o.solo_supervisores ? QStringLiteral("d.id_sup") : QStringLiteral("c.vendedor");
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT %3 AS grupo, SUM(b.monto) AS cobrado, a.fecha, b.tipo_doc, b.numero, %1 AS fecha_vence, c.subtotal, "
                                "c.texcenta, c.tiva, c.tiva * c.porc_ret_iva / 100 AS retenciones, d.porc_con, %2 AS nombre")
                         .arg(ref, nombre, grupo_detalle) +
                     cobros_joins() +
                     QStringLiteral("INNER JOIN trabajador d ON d.id_trabajador = c.vendedor INNER JOIN clientes k ON "
                                    "k.tipo = c.tipo AND k.codigo = c.codcli WHERE ") +
                     f.sql +
                     QStringLiteral(" AND %3 IS NOT NULL GROUP BY %3, b.tipo_doc, b.numero, a.fecha, %1, %2, c.subtotal, c.texcenta, c.tiva, "
                                    "c.porc_ret_iva, d.porc_con ORDER BY %3, b.tipo_doc, b.numero, a.fecha DESC")
                         .arg(ref, nombre, grupo_detalle),
                 f.valores);
        QString previo;
        for (int g : grupos) {
            fila_inicio = h.filas() + 1;
            encabezado(nombres.texto(g));
            while (!rs.eof() && rs.entero(QStringLiteral("grupo")) < g) rs.siguiente();
            for (; !rs.eof() && rs.entero(QStringLiteral("grupo")) == g; rs.siguiente()) {
                const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
                const int num = rs.entero(QStringLiteral("numero"));
                if (rs.nulo(QStringLiteral("fecha_vence")))
                    throw ErrorBD(QStringLiteral("El documento %1 %2 no tiene fecha").arg(tipo).arg(num));
                const double notas = cifras.notas_credito(tipo, num) + cifras.notas_debito(tipo, num);
                const QString clave = tipo + QLatin1Char(' ') + QString::number(num);
                const double base = clave == previo ? 0
                                                    : rs.doble(QStringLiteral("subtotal")) + rs.doble(QStringLiteral("texcenta"));
                renglon_detalle(rs.doble(QStringLiteral("cobrado")), rs.fecha(QStringLiteral("fecha")), clave,
                                rs.fecha(QStringLiteral("fecha_vence")), base, rs.doble(QStringLiteral("retenciones")),
                                rs.doble(QStringLiteral("tiva")), notas, rs.doble(QStringLiteral("porc_con")),
                                rs.texto(QStringLiteral("nombre")));
                previo = clave;
                if (!seguir(o)) return;
            }
            totales_detalle();
        }
    }

    void renglon_detalle(double cobrado, const QDate& fecha_pago, const QString& doc, const QDate& vence, double base, double ret,
                         double iva, double notas, double porcentaje, const QString& nombre) {
        const int f = nueva_fila(h);
        h.escribir_texto(1, f, doc);
        h.escribir_texto(2, f, nombre);
        fecha(h, 3, f, vence);
        numero(h, 4, f, base);
        numero(h, 5, f, notas);
        numero(h, 6, f, base != 0 ? ret : 0);
        h.set_ancho_columna(6, 10);
        const double total = base + notas + (o.iva ? iva : 0) - (o.retenciones ? ret : 0);
        numero(h, 7, f, total);
        fecha(h, 8, f, fecha_pago);
        numero(h, 9, f, cobrado);
        const int dias = int(vence.daysTo(fecha_pago));
        numero(h, 10, f, dias);
        if (n() == 0) {
            h.set_ancho_columna(11, 15);
            numero(h, 11, f, porcentaje);
        } else {
            double clave = 0, monto = 0;
            if (e.base == kBaseDias) {
                clave = dias;
                monto = o.abono ? cobrado : total;
            } else if (e.base == kBaseMontos) {
                clave = monto = cobrado;
            }
            if (o.solo_subtotal) monto = base;
            const std::vector<double> com = comisiones_por_rango(e.rangos, clave, monto);
            for (int i = 0; i < n(); ++i) numero(h, 11 + i, f, com[size_t(i)]);
        }
        const int ultima = h.columnas();
        h.set_ancho_columna(ultima, 12);
        formula(h, ultima, f, QStringLiteral("SUM(K%1:%2)").arg(f).arg(letras_columna(ultima - 1) + QString::number(f)), true);
    }

    void totales_detalle() {
        const int f = nueva_fila(h);
        texto(h, 1, f, QStringLiteral("Totales: "), true);
        for (int col = 4; col <= h.columnas(); ++col)
            if (col != 8) formula(h, col, f, suma_columna(col, fila_inicio, f - 1), true);
        borde_superior(h, f);
    }

    // ---- summary: one row per seller, in seller order, with the seller's collected total and
    // percentage; with "Solo Supervisores" each row is named after the seller's supervisor.
    // Only where the supervisor's commission fills column 3 (brackets on "Montos") does he get
    // one row, with his sellers' collections together and his own percentage: rows per seller
    // would each show his whole commission, and the totals row would count it once per seller.
    void resumida() {
        Filtro f = filtro_cobros(QStringLiteral("a.fecha"));
        const bool sup = o.solo_supervisores;
        const bool por_supervisor = sup && n() > 0 && e.base == kBaseMontos;
        const QString grupo = sup ? QStringLiteral("d.id_sup") : QStringLiteral("c.vendedor");
        QString sql = QStringLiteral("SELECT %1 AS mVend, %2 AS porc_con, SUM(b.monto) AS cobrado")
                          .arg(grupo, por_supervisor ? QStringLiteral("s.porc_con") : QStringLiteral("d.porc_con")) +
                      cobros_joins() + QStringLiteral("INNER JOIN trabajador d ON d.id_trabajador = c.vendedor ");
        if (sup) sql += QStringLiteral("INNER JOIN trabajador s ON s.id_trabajador = d.id_sup ");
        sql += QStringLiteral("WHERE ") + f.sql;
        if (por_supervisor || !sup)
            sql += QStringLiteral(" GROUP BY 1, 2 ORDER BY 1, 2");
        else
            sql += QStringLiteral(" GROUP BY c.vendedor, d.id_sup, d.porc_con ORDER BY c.vendedor, d.porc_con");
        std::vector<std::tuple<int, double, double>> filas;
        {
            Recordset rs;
            rs.abrir(c, sql, f.valores);
            for (; !rs.eof(); rs.siguiente()) {
                if (rs.nulo(QStringLiteral("mVend"))) continue;
                filas.emplace_back(rs.entero(QStringLiteral("mVend")), rs.doble(QStringLiteral("porc_con")),
                                   rs.doble(QStringLiteral("cobrado")));
            }
        }
        std::vector<int> ids;
        for (const auto& x : filas) ids.push_back(std::get<0>(x));
        nombres.leer(ids);
        if (n() > 0 && e.base == kBaseMontos) leer_comision_por_cobros();
        fila_inicio = h.filas() + 1;
        encabezado({});
        for (const auto& [id, porc, cobrado] : filas) {
            renglon_resumen(id, cobrado, porc);
            if (!seguir(o)) return;
        }
        const int t = nueva_fila(h);
        texto(h, 1, t, QStringLiteral("Totales: "), true);
        for (int col = 2; col <= h.columnas(); ++col) formula(h, col, t, suma_columna(col, fila_inicio, t - 1), true);
        borde_superior(h, t);
    }

    // The bracket commission of each payment row (a document's payments of one day) added up by
    // seller, or by supervisor: every group's rows in one read, in the order of each group's own.
    // Only a group with a payment row inside a bracket has a commission.
    QHash<int, double> comision_por_cobros;

    void leer_comision_por_cobros() {
        comision_por_cobros.clear();
        // a supervisor earns on the payments of every seller he supervises
        const Filtro p = filtro_cobros(QStringLiteral("a.fecha"), o.solo_supervisores);
        const QString grupo = o.solo_supervisores ? QStringLiteral("d.id_sup") : QStringLiteral("c.vendedor");
        QString sql = QStringLiteral("SELECT %1 AS grupo, SUM(b.monto) AS cobrado").arg(grupo) + cobros_joins();
        if (o.solo_supervisores) sql += QStringLiteral("INNER JOIN trabajador d ON d.id_trabajador = c.vendedor ");
        sql += QStringLiteral("WHERE ") + p.sql +
               QStringLiteral(" AND %1 IS NOT NULL GROUP BY %1, b.tipo_doc, b.numero, a.fecha ORDER BY %1, b.tipo_doc, b.numero, a.fecha")
                   .arg(grupo);
        Recordset rs;
        rs.abrir(c, sql, p.valores);
        for (; !rs.eof(); rs.siguiente()) {
            const double x = rs.doble(QStringLiteral("cobrado"));
            const int g = rs.entero(QStringLiteral("grupo"));
            for (const RangoComision& r : e.rangos)
                if (r.contiene(x)) comision_por_cobros[g] += x * r.porcentaje / 100.0;
        }
    }

    void renglon_resumen(int id, double cobrado, double porcentaje) {
        const int f = nueva_fila(h);
        h.escribir_texto(1, f, nombres.texto(id));
        h.set_ancho_columna(1, 25);
        numero(h, 2, f, cobrado);
        if (n() > 0 && e.base == kBaseMontos) {
            const auto i = comision_por_cobros.constFind(id);
            if (i != comision_por_cobros.constEnd()) numero(h, 3, f, i.value());
        } else if (n() == 0) {
            numero(h, 3, f, porcentaje);
        }
        const int ultima = h.columnas();
        formula(h, ultima, f, QStringLiteral("SUM(C%1:%2)").arg(f).arg(letras_columna(ultima - 1) + QString::number(f)), true);
    }

    // ---- per article paid in dollars
    QString pagados() const {
        // documents whose dollar payments reach the dollar value of their lines, dated by the last payment
        return QStringLiteral("(SELECT x.tipo_doc, x.num_doc, MAX(x.fecha) AS fecha FROM abonone x GROUP BY x.tipo_doc, x.num_doc "
                              "HAVING SUM(x.monto) >= (SELECT SUM(r.cantidad * r.dolar_ref) FROM renventa r WHERE "
                              "r.tipo_doc = x.tipo_doc AND r.numero = x.num_doc AND r.dolar_ref > 0))");
    }

    void articulos() {
        std::vector<int> vendedores;
        {
            Filtro f = filtro_cobros(o.abono ? QStringLiteral("a.fecha") : QStringLiteral("p.fecha"));
            const QString sql =
                o.abono ? QStringLiteral("SELECT DISTINCT c.vendedor AS mVend FROM encventa c INNER JOIN abonone a ON "
                                         "a.tipo_doc = c.tipo_doc AND a.num_doc = c.numero WHERE ")
                        : QStringLiteral("SELECT DISTINCT c.vendedor AS mVend FROM encventa c INNER JOIN ") + pagados() +
                              QStringLiteral(" p ON p.tipo_doc = c.tipo_doc AND p.num_doc = c.numero WHERE ");
            Recordset rs;
            rs.abrir(c, sql + f.sql + QStringLiteral(" AND c.vendedor IS NOT NULL ORDER BY 1"), f.valores);
            for (; !rs.eof(); rs.siguiente()) vendedores.push_back(rs.entero(QStringLiteral("mVend")));
        }
        double tasa_texto = 0;
        const bool tasa_valida = leer_numero_regional(o.tasa_cambio, tasa_texto);
        nombres.leer(vendedores);
        for (int v : vendedores) {
            encabezado_articulos(nombres.texto(v));
            fila_inicio = h.filas();
            Filtro f = filtro_cobros(QStringLiteral("a.fecha"));
            f.agregar(QStringLiteral("c.vendedor = ?"), {v});
            const QString pagado = o.abono ? QString()
                                           : QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + pagados() +
                                                 QStringLiteral(" p WHERE p.tipo_doc = c.tipo_doc AND p.num_doc = c.numero)");
            const QString cliente = QStringLiteral("(SELECT MIN(k.nombre) FROM clientes k WHERE k.tipo = c.tipo AND k.codigo = c.codcli)");
            const QString comunes = QStringLiteral("c.tipo_doc, c.numero, %1 AS cliente, COALESCE(c.fecha_aprobado, c.fecha_emision) "
                                                   "AS fecha_doc, a.fecha AS fecha_cob, a.preferencial, ")
                                        .arg(cliente);
            // Every payment line counts: the two parts are joined without merging equal rows.
            const QString sql =
                QStringLiteral("SELECT ") + comunes +
                QStringLiteral("b.codart, b.monto, (SELECT SUM(r.cantidad * r.dolar_ref) FROM renventa r WHERE r.tipo_doc = "
                               "c.tipo_doc AND r.numero = c.numero AND r.codart = b.codart) AS total, d.descripcion, a.id AS pago "
                               "FROM encventa c INNER JOIN abonone a ON a.tipo_doc = c.tipo_doc AND a.num_doc = c.numero "
                               "INNER JOIN abonone_art b ON b.id_pago = a.id INNER JOIN articulos d ON d.codigo = b.codart WHERE ") +
                f.sql + pagado + QStringLiteral(" UNION ALL SELECT ") + comunes +
                QStringLiteral("x.codart, x.cantidad * x.dolar_ref AS monto, x.cantidad * x.dolar_ref AS total, x.desc_art AS "
                               "descripcion, a.id AS pago FROM encventa c INNER JOIN abonone a ON a.tipo_doc = c.tipo_doc AND "
                               "a.num_doc = c.numero INNER JOIN renventa x ON x.tipo_doc = c.tipo_doc AND x.numero = c.numero WHERE ") +
                f.sql + pagado + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM abonone_art z WHERE z.id_pago = a.id) ORDER BY 1, 2, 5, 7");
            Recordset rs;
            rs.abrir(c, sql, f.valores + f.valores);
            for (; !rs.eof(); rs.siguiente()) {
                const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
                double cobrado = rs.doble(QStringLiteral("monto"));
                if (tipo != QLatin1String("FV") && tipo != QLatin1String("NE")) cobrado = -std::abs(cobrado);
                double tasa = rs.doble(QStringLiteral("preferencial"));
                if (!(tasa > 0)) {
                    if (!tasa_valida) throw ErrorBD(QStringLiteral("El monto de la tasa de cambio no es un número: ") + o.tasa_cambio);
                    tasa = tasa_texto;
                }
                renglon_articulo(tipo + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")), rs.texto(QStringLiteral("cliente")),
                                 rs.texto(QStringLiteral("codart")), rs.texto(QStringLiteral("descripcion")),
                                 rs.doble(QStringLiteral("total")), cobrado, rs.fecha(QStringLiteral("fecha_doc")),
                                 rs.fecha(QStringLiteral("fecha_cob")), tasa);
                if (!seguir(o)) return;
            }
            const int t = nueva_fila(h);
            texto(h, 1, t, QStringLiteral("Totales: "), true);
            for (int col = 6; col <= h.columnas() - 1; ++col)
                if (col != 9) formula(h, col, t, suma_columna(col, fila_inicio, t - 1), true);
            borde_superior(h, t);
        }
    }

    void encabezado_articulos(const QString& titulo) {
        if (!titulo.isEmpty()) {
            h.set_ancho_columna(1, 9);
            const int f = nueva_fila(h);
            texto(h, 1, f, titulo, true);
        }
        const int f = nueva_fila(h);
        const struct {
            const char* t;
            double ancho;
            AlineacionH a;
        } cols[] = {{"Documento", 10, AlineacionH::Izquierda},   {"Cliente", 25, AlineacionH::Izquierda},
                    {"Artículo", 12, AlineacionH::Izquierda},    {"Descripción", 25, AlineacionH::Izquierda},
                    {"Fecha Doc", 10, AlineacionH::Centro},      {"Fecha Cobro", 10, AlineacionH::Centro},
                    {"Total", 10, AlineacionH::Derecha},         {"Cobrado", 10, AlineacionH::Derecha},
                    {"Días", 10, AlineacionH::Derecha}};
        for (int i = 0; i < 9; ++i) {
            texto(h, i + 1, f, QString::fromUtf8(cols[i].t), false, cols[i].a);
            h.set_ancho_columna(i + 1, cols[i].ancho);
        }
        const int cc = h.columnas();
        for (int j = 0; j < n(); ++j) titulo_rango(h, 10 + j, f, encabezado_rango(e.rangos[size_t(j)]), 10);
        titulo_rango(h, cc - 2, f, QStringLiteral("Total USD"), 10);
        titulo_rango(h, cc - 1, f, QStringLiteral("Total BS."), 15);
        titulo_rango(h, cc, f, QStringLiteral("% Esp"), 5);
        sombrear_fila(h, f);
    }

    void renglon_articulo(const QString& doc, const QString& cliente, const QString& codart, const QString& descripcion,
                          double total, double cobrado, const QDate& fecha_doc, const QDate& fecha_cob, double tasa) {
        const int dias = int(fecha_doc.daysTo(fecha_cob));
        const int f = nueva_fila(h);
        const int cc = h.columnas();
        h.escribir_texto(1, f, doc);
        h.escribir_texto(2, f, cliente);
        h.escribir_texto(3, f, codart);
        h.escribir_texto(4, f, descripcion);
        fecha(h, 5, f, fecha_doc);
        fecha(h, 6, f, fecha_cob);
        numero(h, 7, f, total);
        numero(h, 8, f, cobrado);
        numero(h, 9, f, dias);
        const auto propio = e.rangos_articulos.find(codart);
        const std::vector<RangoComision>& rangos = propio != e.rangos_articulos.end() ? propio->second : e.rangos;
        const std::vector<double> com = comisiones_por_rango(rangos, dias, cobrado);
        for (size_t j = 0; j < com.size() && int(j) < n(); ++j) numero(h, 10 + int(j), f, com[j]);
        // the scheme's bracket columns past the article's own brackets stay empty
        if (propio != e.rangos_articulos.end())
            for (const RangoComision& r : rangos)
                if (r.desde <= dias && dias <= r.hasta) numero(h, cc, f, r.porcentaje);
        const QString rango = QStringLiteral("J%1:%2").arg(f).arg(letras_columna(cc - 3) + QString::number(f));
        formula(h, cc - 2, f, QStringLiteral("SUM(") + rango + u')', true);
        formula(h, cc - 1, f, QStringLiteral("ROUND(SUM(") + rango + QStringLiteral("),2)*") + QString::number(tasa, 'f', QLocale::FloatingPointShortest), true);
    }

    // ---- the monthly summary of collections: documents fully collected, one row per payment date
    double total_comision = 0;
    std::optional<double> iva_vigente;  // the rate in force at the period's end, read once

    void encabezado_mensual(const QString& titulo) {
        h.set_ancho_columna(1, 9);
        int f = nueva_fila(h);
        texto(h, 1, f, titulo, true);
        f = nueva_fila(h);
        texto(h, 1, f, QStringLiteral("Documento"), false, AlineacionH::Izquierda);
        texto(h, 2, f, QStringLiteral("Fecha de Pago"), false, AlineacionH::Centro);
        texto(h, 3, f, QStringLiteral("Días"), false, AlineacionH::Derecha);
        texto(h, 4, f, QStringLiteral("Total Factura"), false, AlineacionH::Derecha);
        texto(h, 5, f, QStringLiteral("Base Imponible"), false, AlineacionH::Derecha);
        if (n() == 0) {
            titulo_rango(h, 6, f, QStringLiteral("% Comisión"), 12);
        }
        for (int i = 0; i < n(); ++i) titulo_rango(h, 6 + i, f, encabezado_rango(e.rangos[size_t(i)]), 12);
        sombrear_fila(h, f);
    }

    void mensual() {
        Filtro f = filtro_cobros(QStringLiteral("a.fecha"));
        std::vector<int> vendedores;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT DISTINCT c.vendedor AS mVend") + cobros_joins() + QStringLiteral("WHERE ") + f.sql +
                            QStringLiteral(" AND c.vendedor IS NOT NULL ORDER BY 1"),
                     f.valores);
            for (; !rs.eof(); rs.siguiente()) vendedores.push_back(rs.entero(QStringLiteral("mVend")));
        }
        const CobrosNotasVentas cifras = cifras_cobrados(f);
        nombres.leer(vendedores);
        // every seller's collected documents in one read, by seller and in each seller's order
        Filtro g = f;
        g.agregar(QStringLiteral("b.monto > 0 AND c.vendedor IS NOT NULL"));
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT c.vendedor AS grupo, SUM(b.monto) AS cobrado, a.fecha, b.tipo_doc, b.numero, c.fecha_vence, c.subtotal, "
                                "c.texcenta, c.tiva, c.tiva * c.porc_ret_iva / 100 AS retenciones, d.porc_con, c.com_dcto, c.com_nota") +
                     cobros_joins() + QStringLiteral("INNER JOIN trabajador d ON d.id_trabajador = c.vendedor WHERE ") + g.sql +
                     QStringLiteral(" GROUP BY c.vendedor, b.tipo_doc, b.numero, a.fecha, c.fecha_vence, c.subtotal, c.texcenta, c.tiva, "
                                    "c.porc_ret_iva, d.porc_con, c.com_dcto, c.com_nota ORDER BY c.vendedor, b.tipo_doc, b.numero, a.fecha DESC"),
                 g.valores);
        QString previo;
        for (int v : vendedores) {
            fila_inicio = h.filas() + 1;
            total_comision = 0;
            encabezado_mensual(nombres.texto(v));
            while (!rs.eof() && rs.entero(QStringLiteral("grupo")) < v) rs.siguiente();
            for (; !rs.eof() && rs.entero(QStringLiteral("grupo")) == v; rs.siguiente()) {
                const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
                const int num = rs.entero(QStringLiteral("numero"));
                if (rs.nulo(QStringLiteral("fecha_vence")))
                    throw ErrorBD(QStringLiteral("El documento %1 %2 no tiene fecha de vencimiento").arg(tipo).arg(num));
                const double nc = cifras.notas_credito(tipo, num), nd = cifras.notas_debito(tipo, num);
                const QString clave = tipo + QLatin1Char(' ') + QString::number(num);
                const double base = clave == previo ? 0 : rs.doble(QStringLiteral("subtotal")) + rs.doble(QStringLiteral("texcenta"));
                const double ret = rs.doble(QStringLiteral("retenciones")), iva = rs.doble(QStringLiteral("tiva"));
                const double cobrado = cifras.cobrado(tipo, num);
                if (redondear(cobrado, 2) >= redondear(base - ret + iva + nd + nc, 2))
                    renglon_mensual(rs.fecha(QStringLiteral("fecha")), clave, rs.fecha(QStringLiteral("fecha_vence")), base, ret, iva,
                                    nd + nc, rs.doble(QStringLiteral("porc_con")) + rs.doble(QStringLiteral("com_dcto")),
                                    rs.texto(QStringLiteral("com_nota")));
                previo = clave;
                if (!seguir(o)) return;
            }
            totales_mensual();
        }
    }

    void renglon_mensual(const QDate& pago, const QString& doc, const QDate& vence, double base, double ret, double iva,
                         double ajustes, double porcentaje, const QString& nota) {
        const int f = nueva_fila(h);
        h.escribir_texto(1, f, doc);
        fecha(h, 2, f, pago);
        const int dias = int(vence.daysTo(pago));
        numero(h, 3, f, dias);
        numero(h, 4, f, base + ajustes + iva - ret);
        numero(h, 5, f, base);
        if (n() == 0) {
            const double m = base * porcentaje / 100;
            numero(h, 6, f, m);
            h.set_nota(6, f, nota);  // the seller's remark on the document's commission
            total_comision += m;
            return;
        }
        const double clave = e.base == kBaseDias ? dias : e.base == kBaseMontos ? base : 0;
        const std::vector<double> com = comisiones_por_rango(e.rangos, clave, base);
        for (int i = 0; i < n(); ++i) {
            numero(h, 6 + i, f, com[size_t(i)]);
            total_comision += com[size_t(i)];
        }
    }

    void totales_mensual() {
        int f = nueva_fila(h);
        texto(h, 1, f, QStringLiteral("Totales: "), true);
        for (int col = 3; col <= h.columnas(); ++col) formula(h, col, f, suma_columna(col, fila_inicio, f - 1), true);
        const double t = h.numero(6, f);
        if (!iva_vigente) iva_vigente = porcentaje_iva_vigente(QStringLiteral("A"), o.hasta);
        const double p = *iva_vigente;
        f = nueva_fila(h);
        texto(h, 5, f, QStringLiteral("IVA ") + QString::number(p, 'g', 15).replace(u'.', u',') + u'%', true, AlineacionH::Derecha);
        numero(h, 6, f, p * t / 100, true);
        f = nueva_fila(h);
        texto(h, 5, f, QStringLiteral("Total General"), true, AlineacionH::Derecha);
        numero(h, 6, f, (p / 100 + 1) * t, true);
        borde_superior(h, f);
    }
};

}  // namespace

double cobros_vendedor(Conexion& c, int vendedor, const QDate& desde, const QDate& hasta) {
    Recordset rs;
    rs.abrir(c, sql_cobros_vendedor(QStringLiteral("?")), {vendedor, desde, hasta.addDays(1)});
    return rs.eof() ? 0 : rs.doble(QStringLiteral("total"));
}

EsquemaComision esquema_reporte_comision(Conexion& c, const OpcionesComision& o, QString* fallo_encabezado) {
    EsquemaComision e;
    if (!leer_esquema_comision(c, o.esquema, e, fallo_encabezado)) {
        e.tipo = o.tipo_previo;
        e.base = o.base_previa;
    }
    e.descripcion = o.descripcion;
    return e;
}

EsquemaComision reporte_comision(Conexion& c, Hoja& h, const OpcionesComision& o) {
    const EsquemaComision e = esquema_reporte_comision(c, o);
    reporte_comision(c, h, o, e);
    return e;
}

EsquemaComision resumen_comision_mes(Conexion& c, Hoja& h, const OpcionesComision& o) {
    const EsquemaComision e = esquema_reporte_comision(c, o);
    resumen_comision_mes(c, h, o, e);
    return e;
}

void reporte_comision(Conexion& c, Hoja& h, const OpcionesComision& o, const EsquemaComision& e) {
    const int n = int(e.rangos.size());
    const QString titulo = QStringLiteral("Reporte de ") + e.descripcion.trimmed() + QStringLiteral(" Período ") +
                           fecha_texto(o.desde) + QStringLiteral(" Al ") + fecha_texto(o.hasta);
    if (e.tipo == kComisionVentas) {
        preparar_hoja(h, titulo, n > 0 ? 8 + n : 10);
        Ventas v{c, h, e, o, false};
        v.fila_inicio = h.filas() + 1;
        if (!o.por_supervisor)
            o.resumen ? v.resumen_vendedores() : v.detalle();
        else if (o.resumen)
            v.resumen_supervisores();
        return;
    }
    int columnas;
    if (o.articulos)
        columnas = n + 10 + (n == 0 ? 1 : 2);
    else if (o.resumen)
        columnas = n + 3 + (n == 0 ? 1 : 0);
    else
        columnas = n + 10 + (n == 0 ? 1 : 0);
    preparar_hoja(h, titulo, columnas);
    Cobranza k{c, h, e, o};
    k.fila_inicio = h.filas() + 1;
    if (o.articulos)
        k.articulos();
    else if (o.resumen)
        k.resumida();
    else
        k.detallada();
}

void resumen_comision_mes(Conexion& c, Hoja& h, const OpcionesComision& o, const EsquemaComision& e) {
    const int n = int(e.rangos.size());
    if (e.tipo == kComisionVentas) {
        preparar_hoja(h, QStringLiteral("Reporte de ") + e.descripcion.trimmed() + QStringLiteral(" Período ") + o.titulo_periodo,
                      n > 0 ? 8 + n : 10);
        OpcionesComision m = o;
        m.por_supervisor = false;
        Ventas v{c, h, e, m, true};
        v.detalle();
        return;
    }
    preparar_hoja(h,
                  QStringLiteral("Reporte de ") + e.descripcion.trimmed() + QStringLiteral(" Período ") + fecha_texto(o.desde) +
                      QStringLiteral(" Al ") + fecha_texto(o.hasta),
                  5 + (n > 0 ? n : 1));
    const double anchos[] = {12, 12, 7, 15, 15, 12};
    for (int i = 0; i < 6; ++i) h.set_ancho_columna(i + 1, anchos[i]);
    OpcionesComision m = o;
    m.almacen = 0;
    Cobranza k{c, h, e, m};
    k.mensual();
}

void bloquear_reporte_comision(Hoja& h, const EsquemaComision& e, int columna) {
    bloquear_hoja_reporte(h);
    // a layout narrower than the column has none to unlock (and does not grow to it)
    if (!e.rangos.empty() || columna > h.columnas()) return;
    for (int f = 7; f <= h.filas(); ++f) h.set_bloqueada(columna, f, false);
}

}  // namespace morvel
