#include "sales/comisiones/reportes_comision_ventas.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/cobros.h"
#include "core/negocio/nomina.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"

#include <QColor>
#include <QSet>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace morvel {

namespace {

QString sql_formas_pago(const OpcionesCuadreConsultas& o, int doctor, int servicio, const QString& tipo_mov, const QString& columnas,
                        const QString& grupo, QVariantList& v);

const QColor kLuz3D(227, 227, 227);

QString dd(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

int nueva_fila(Hoja& h) {
    agregar_fila_hoja(h);
    return h.filas();
}

void texto(Hoja& h, int col, int fila, const QString& t, bool negrita = false, AlineacionH a = AlineacionH::General,
           bool sombra = false) {
    h.escribir_texto(col, fila, t);
    h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
        e.negrita = negrita;
        if (a != AlineacionH::General) e.alineacion_h = a;
        if (sombra) e.color_fondo = kLuz3D;
    });
}

void numero(Hoja& h, int col, int fila, double v, bool negrita = false) { escribir_celda_numero(h, col, fila, v, negrita, 10, true, false); }

void fecha(Hoja& h, int col, int fila, const QDate& d) {
    h.escribir_fecha(col, fila, d);
    h.modificar_estilo(col, fila, [](EstiloCelda& e) {
        e.formato = QStringLiteral("dd/mm/yyyy");
        e.alineacion_h = AlineacionH::Centro;
    });
}

void preparar(Hoja& h, const QString& titulo, int filas, int columnas, int fijas) {
    dimensionar_hoja_reporte(h, 0, 0);
    h.set_filas_fijas(fijas);
    dimensionar_hoja_reporte(h, filas, columnas);
    preparar_encabezado_reporte(h, titulo, 1, false, 0, 0, 0, 0, false, 2);
}

bool seguir(const std::function<bool()>& f) { return !f || f(); }

// ---------------------------------------------------------------- commission per article
struct Articulos {
    Conexion& c;
    Hoja& h;
    const OpcionesComisionArticulos& o;
    double cantidad_total = 0, comision_total = 0;

    void encabezado(const QString& t) {
        if (!t.isEmpty()) {
            h.set_ancho_columna(1, 9);
            texto(h, 1, nueva_fila(h), t, true);
        }
        const int f = nueva_fila(h);
        const struct {
            const char* t;
            AlineacionH a;
        } cols[] = {{"Documento", AlineacionH::Izquierda}, {"Fecha de Pago", AlineacionH::Centro}, {"Fecha Doc.", AlineacionH::Centro},
                    {"Código", AlineacionH::Centro},     {"Artículo", AlineacionH::Centro},      {"Cantidad", AlineacionH::Derecha},
                    {"Comisión", AlineacionH::Derecha},  {"Total", AlineacionH::Derecha}};
        for (int i = 0; i < 8; ++i) texto(h, i + 1, f, QString::fromUtf8(cols[i].t), true, cols[i].a, true);
    }

    void lineas(const QString& tipo, const QString& numero_doc, const QDate& pago, const QDate& emision, bool nota_credito) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codart, desc_art, cantidad FROM renventa WHERE tipo_doc = ? AND numero = ? ORDER BY 1"),
                 {tipo, numero_doc});
        for (; !rs.eof(); rs.siguiente()) {
            const QString cod = rs.texto(QStringLiteral("codart"));
            const double cant = cifra_con_signo(rs.doble(QStringLiteral("cantidad")), nota_credito);  // a credit note takes its units back
            const double k = comision_por_producto(cod);
            cantidad_total += cant;
            comision_total += cant * k;
            const int f = nueva_fila(h);
            h.escribir_texto(1, f, tipo + QLatin1Char(' ') + numero_doc);
            fecha(h, 2, f, pago);
            fecha(h, 3, f, emision);
            h.escribir_texto(4, f, cod);
            h.escribir_texto(5, f, rs.texto(QStringLiteral("desc_art")));
            numero(h, 6, f, cant);
            numero(h, 7, f, k);
            numero(h, 8, f, cant * k);
        }
    }

    void correr() {
        preparar(h, QStringLiteral("Reporte de Comisión período ") + o.periodo, 5, 8, 5);
        h.set_ancho_columna(5, 30);
        h.set_ancho_columna(2, 12);
        QString periodo = QStringLiteral("(c.status IS NULL OR c.status <> 'ANULADO') AND a.fecha >= ? AND a.fecha < ?");
        QVariantList valores{o.desde, o.hasta.addDays(1)};
        if (o.vendedor) {
            periodo += QStringLiteral(" AND c.vendedor = ?");
            valores << o.vendedor;
        }
        const QString joins = QStringLiteral(" FROM ren_cxc b INNER JOIN enc_cxc a ON a.id_mov = b.id_mov INNER JOIN encventa c "
                                             "ON c.tipo_doc = b.tipo_doc AND c.numero = b.numero ");
        std::vector<int> vendedores;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT DISTINCT c.vendedor") + joins + QStringLiteral("WHERE ") + periodo +
                            QStringLiteral(" AND c.vendedor IS NOT NULL ORDER BY 1"),
                     valores);
            for (; !rs.eof(); rs.siguiente()) vendedores.push_back(rs.entero(QStringLiteral("vendedor")));
        }
        // the notes and collections of every document collected in the period, read together
        const CobrosNotasVentas cifras(c, CobrosNotasVentas::Cobrado | CobrosNotasVentas::NotasCredito | CobrosNotasVentas::NotasDebito,
                                       QStringLiteral("SELECT DISTINCT c.tipo_doc AS tipo_doc, c.numero AS numero") + joins +
                                                  QStringLiteral("WHERE ") + periodo,
                                           valores);
        for (int v : vendedores) {
            cantidad_total = comision_total = 0;
            encabezado(QString::number(v) + QLatin1Char(' ') + describir_trabajador(v, 0));
            Recordset rs;
            rs.abrir(c,
                     QStringLiteral("SELECT c.tipo_doc, c.numero, c.fecha_emision, c.subtotal, c.texcenta, c.tiva, "
                                    "c.tiva * c.porc_ret_iva / 100 AS retenciones, a.fecha") +
                         joins +
                         QStringLiteral("INNER JOIN trabajador d ON d.id_trabajador = c.vendedor INNER JOIN tipo_doc t ON "
                                        "t.td_tipo = c.tipo_doc WHERE ") +
                         periodo +
                         QStringLiteral(" AND b.monto > 0 AND t.td_fiscal <> 0 AND c.vendedor = ? GROUP BY c.tipo_doc, c.numero, "
                                        "c.fecha_emision, c.subtotal, c.texcenta, c.tiva, c.porc_ret_iva, a.fecha "
                                        "ORDER BY c.tipo_doc, c.numero, a.fecha DESC"),
                     valores + QVariantList{v});
            QString previo;
            for (; !rs.eof(); rs.siguiente()) {
                const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
                const int num = rs.entero(QStringLiteral("numero"));
                const QString clave = tipo + QLatin1Char(' ') + QString::number(num);
                // A document paid on several dates of the month is tested and counted once, under its newest payment.
                if (clave == previo) continue;
                previo = clave;
                const double nc = cifras.notas_credito(tipo, num), nd = cifras.notas_debito(tipo, num);
                const double base = rs.doble(QStringLiteral("subtotal")) + rs.doble(QStringLiteral("texcenta"));
                const double cobrado = cifras.cobrado(tipo, num);
                if (redondear(cobrado, 2) >= redondear(base - rs.doble(QStringLiteral("retenciones")) + rs.doble(QStringLiteral("tiva")) +
                                                           nd + nc,
                                                       2))
                    lineas(tipo, QString::number(num), rs.fecha(QStringLiteral("fecha")), rs.fecha(QStringLiteral("fecha_emision")),
                           false);
                if (!seguir(o.avanzar)) return;
            }
            Recordset nc;
            nc.abrir(c,
                     QStringLiteral("SELECT c.tipo_doc, c.numero, c.fecha_emision FROM encventa c INNER JOIN tipo_doc t ON "
                                    "t.td_tipo = c.tipo_doc WHERE (c.status IS NULL OR c.status <> 'ANULADO') AND c.fecha_emision >= ? "
                                    "AND c.fecha_emision < ? AND c.vendedor = ? AND t.td_fiscal <> 0 AND t.td_nc <> 0 "
                                    "ORDER BY c.tipo_doc, c.numero"),
                     {o.desde, o.hasta.addDays(1), v});
            for (; !nc.eof(); nc.siguiente()) {
                const QDate d = nc.fecha(QStringLiteral("fecha_emision"));
                lineas(nc.texto(QStringLiteral("tipo_doc")), nc.texto(QStringLiteral("numero")), d, d, true);
            }
            const int f = nueva_fila(h);
            escribir_celda_texto(h, 5, f, QStringLiteral("Total Trabajador"), true, 9, true, false, false, false);
            escribir_celda_numero(h, 6, f, cantidad_total, true, 9, true, false);
            escribir_celda_texto(h, 7, f, QStringLiteral("-"), true, 9, true, false, true, false);
            escribir_celda_numero(h, 8, f, comision_total, true, 9, true, false);
        }
    }
};

// ---------------------------------------------------------------- commission per service line
struct Servicios {
    Conexion& c;
    Hoja& h;
    const OpcionesComisionServicios& o;
    double suma[4] = {0, 0, 0, 0};

    QString condicion(QVariantList& v) const {
        QString s = QStringLiteral(" FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                   "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc INNER JOIN trabajador w ON "
                                   "w.id_trabajador = r.id_comi WHERE t.td_fiscal <> 0 AND (e.status IS NULL OR e.status <> 'ANULADO') "
                                   "AND e.fecha_emision >= ? AND e.fecha_emision < ?");
        v = {o.desde, o.hasta.addDays(1)};
        if (!o.todas) s += QStringLiteral(" AND r.comision <> 0");
        bool ok = false;
        const int id = o.trabajador.trimmed().toInt(&ok);
        if (ok) {
            s += QStringLiteral(" AND r.id_comi = ?");
            v << id;
        }
        return s;
    }

    void encabezado(const QString& t) {
        int f = nueva_fila(h);
        texto(h, 1, f, t, true);
        h.unir(1, f, 6, 1);
        f = nueva_fila(h);
        const QStringList cols = o.resumido ? QStringList{"Servicio", "Descripción", "Precio", "Costo", "Total", "%", "Comisión"}
                                            : QStringList{"Servicio", "Descripción", "Documento", "Fecha", "Cantidad",
                                                          "Precio",   "Costo",       "Total",     "%",     "Comisión"};
        for (int i = 0; i < cols.size(); ++i) {
            texto(h, i + 1, f, cols[i], true, i >= 2 ? AlineacionH::Derecha : AlineacionH::General, true);
            if (i >= 2) h.set_ancho_columna(i + 1, 10);
        }
    }

    void linea(const QStringList& valores, double precio, double costo, double total, double comision) {
        suma[0] += precio;
        suma[1] += costo;
        suma[2] += total;
        suma[3] += comision;
        const int f = nueva_fila(h);
        for (int i = 0; i < valores.size(); ++i) {
            h.escribir_texto(i + 1, f, valores[i]);
            if (i >= 2) h.modificar_estilo(i + 1, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        }
    }

    void totales(const double s[4], const QString& titulo) {
        const int f = nueva_fila(h);
        const int u = h.columnas();
        texto(h, u - 5, f, titulo, true);
        numero(h, u - 4, f, s[0], true);
        numero(h, u - 3, f, s[1], true);
        numero(h, u - 2, f, s[2], true);
        numero(h, u, f, s[3], true);
    }

    void correr() {
        preparar(h,
                 QStringLiteral("Reporte Comisión por Servicios Desde ") + dd(o.desde) + QStringLiteral(" Al ") + dd(o.hasta), 5,
                 o.resumido ? 7 : 10, 0);
        const QString m = empresa().formato_numero;
        const auto fn = [&](double x) { return formatear_numero(x, m); };
        QVariantList v;
        const QString cond = condicion(v);
        std::vector<std::pair<int, QString>> trabajadores;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT DISTINCT w.id_trabajador, w.nombre, w.apellido") + cond + QStringLiteral(" ORDER BY 1"), v);
            for (; !rs.eof(); rs.siguiente())
                trabajadores.emplace_back(rs.entero(QStringLiteral("id_trabajador")),
                                          rs.texto(QStringLiteral("id_trabajador")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nombre")) +
                                              QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")));
        }
        double general[4] = {0, 0, 0, 0};
        for (const auto& [id, nombre] : trabajadores) {
            encabezado(nombre);
            for (double& x : suma) x = 0;
            Recordset rs;
            if (o.resumido) {
                rs.abrir(c,
                         QStringLiteral("SELECT r.codart, a.descripcion, r.comision, SUM(r.cantidad * r.precio) AS precio, "
                                        "SUM(r.cantidad * r.descontar) AS costo, SUM(r.cantidad * (r.precio - r.descontar)) AS total, "
                                        "SUM(r.cantidad * (r.precio - r.descontar) * r.comision / 100) AS monto") +
                             cond.left(cond.indexOf(QStringLiteral(" WHERE "))) +
                             QStringLiteral(" INNER JOIN articulos a ON a.codigo = r.codart") + cond.mid(cond.indexOf(QStringLiteral(" WHERE "))) +
                             QStringLiteral(" AND r.id_comi = ? GROUP BY r.codart, a.descripcion, r.comision ORDER BY 1, 3"),
                         v + QVariantList{id});
                for (; !rs.eof(); rs.siguiente()) {
                    const double p = rs.doble(QStringLiteral("precio")), k = rs.doble(QStringLiteral("costo")),
                                 t = rs.doble(QStringLiteral("total")), cm = rs.doble(QStringLiteral("monto"));
                    linea({rs.texto(QStringLiteral("codart")), rs.texto(QStringLiteral("descripcion")), fn(p), fn(k), fn(t),
                           fn(rs.doble(QStringLiteral("comision"))), fn(cm)},
                          p, k, t, cm);
                }
            } else {
                // Every line counts, also two equal lines of one document.
                rs.abrir(c,
                         QStringLiteral("SELECT r.codart, r.desc_art, r.cantidad, r.precio, r.descontar, r.comision, e.fecha_emision, "
                                        "r.tipo_doc, r.numero") +
                             cond + QStringLiteral(" AND r.id_comi = ? ORDER BY e.fecha_emision, r.tipo_doc, r.numero"),
                         v + QVariantList{id});
                for (; !rs.eof(); rs.siguiente()) {
                    const double q = rs.doble(QStringLiteral("cantidad")), p = rs.doble(QStringLiteral("precio")),
                                 k = rs.doble(QStringLiteral("descontar")), pc = rs.doble(QStringLiteral("comision"));
                    const double t = (p - k) * q, cm = q * (p - k) * pc / 100;
                    linea({rs.texto(QStringLiteral("codart")), rs.texto(QStringLiteral("desc_art")),
                           rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")),
                           dd(rs.fecha(QStringLiteral("fecha_emision"))), fn(q), fn(p), fn(k), fn(t), fn(pc), fn(cm)},
                          p, k, t, cm);
                }
            }
            totales(suma, QStringLiteral("Totales:"));
            for (int i = 0; i < 4; ++i) general[i] += suma[i];
            if (!seguir(o.avanzar)) return;
        }
        totales(general, QStringLiteral("Total General:"));
    }
};

// ---------------------------------------------------------------- consultation cash report
// The report's sales lines as FROM ... WHERE ...: documents of the period not annulled, with the
// service and the doctor's kind asked; `listas` adds the doctor chosen and, with every service,
// only articles that are services (the conditions that list services and doctors).
QString sql_lineas_cuadre(const OpcionesCuadreConsultas& o, QVariantList& v, bool listas) {
    QString s = QStringLiteral(" FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                               "INNER JOIN articulos a ON a.codigo = r.codart INNER JOIN tipo_doc t ON t.td_tipo = r.tipo_doc "
                               "INNER JOIN trabajador w ON w.id_trabajador = e.vendedor WHERE e.fecha_emision >= ? AND "
                               "e.fecha_emision < ? AND (e.status IS NULL OR e.status <> 'ANULADO')");
    v = {o.desde, o.hasta.addDays(1)};
    if (o.servicio > 0) {
        s += QStringLiteral(" AND a.consulta = ?");
        v << o.servicio;
    }
    if (o.tipo > 0) {
        s += QStringLiteral(" AND w.socio = ?");
        v << (o.tipo == 1 ? -1 : 0);
    }
    if (listas) {
        if (o.doctor > 0) {
            s += QStringLiteral(" AND e.vendedor = ?");
            v << o.doctor;
        }
        if (o.servicio == 0) s += QStringLiteral(" AND a.consulta <> 0");
    }
    return s;
}

struct Cuadre {
    Conexion& c;
    Hoja& h;
    const OpcionesCuadreConsultas& o;
    std::vector<int> doctores;  // one per column pair, then 0 for all
    int n = 0;

    QString lineas(QVariantList& v, bool listas) const { return sql_lineas_cuadre(o, v, listas); }

    // The commission rate of a kind of partner at a date, read once per report.
    std::map<std::tuple<short, QDate, short>, double> tasas;
    double tasa(short socio, const QDate& dia, short clase) {
        const auto k = std::make_tuple(socio, dia, clase);
        const auto i = tasas.find(k);
        if (i != tasas.end()) return i->second;
        return tasas[k] = porcentaje_comision_vigente(socio, dia, clase);
    }

    // The contributions of the consultations (class 1) and the studies (class 2) of every doctor
    // and of all of them (doctor 0): two grouped reads for both classes, each group's sum taken
    // as the database gives it and added in date and partner order.
    std::map<std::pair<int, int>, double> aportes_leidos;  // class, doctor
    bool aportes_listos = false;
    double aportes(int id, int clase) {
        if (!aportes_listos) {
            aportes_listos = true;
            for (const bool por_doctor : {true, false}) {
                QVariantList v;
                const QString doctor = por_doctor ? QStringLiteral("e.vendedor") : QStringLiteral("0");
                // a credit note takes its value back
                QString sql = QStringLiteral("SELECT a.consulta AS clase, %1 AS doctor, DATE(e.fecha_emision) AS dia, w.socio, SUM(%2) AS x")
                                  .arg(doctor, cifra_con_signo_sql(QStringLiteral("r.precio * r.cantidad"), QStringLiteral("t.td_nc"))) +
                              lineas(v, false) + QStringLiteral(" AND a.consulta IN (1, 2)");
                const QString grupo = QStringLiteral("a.consulta, ") + (por_doctor ? QStringLiteral("e.vendedor, ") : QString()) +
                                      QStringLiteral("DATE(e.fecha_emision), w.socio");
                sql += QStringLiteral(" GROUP BY ") + grupo + QStringLiteral(" ORDER BY ") + grupo;
                Recordset rs;
                rs.abrir(c, sql, v);
                for (; !rs.eof(); rs.siguiente()) {
                    const int k = rs.entero(QStringLiteral("clase"));
                    aportes_leidos[{k, rs.entero(QStringLiteral("doctor"))}] +=
                        rs.doble(QStringLiteral("x")) * tasa(short(rs.entero(QStringLiteral("socio"))), rs.fecha(QStringLiteral("dia")), short(k == 1 ? 1 : 0)) /
                        100;
                }
            }
        }
        const auto d = aportes_leidos.find({clase, id > 0 ? id : 0});
        return d == aportes_leidos.end() ? 0.0 : d->second;
    }

    // A service's figure read on its own: a failing read is reported and gives 0, and the
    // report goes on.
    double cifra(const QString& codigo, int doctor, bool monto) {
        try {
            return calcular_ventas(c, o, codigo, doctor, monto);
        } catch (const ErrorBD& e) {
            if (o.fallo_cifra) o.fallo_cifra(e.mensaje());
            return 0;
        }
    }

    int ultima_visible() const { return h.columnas() - 1; }

    void bordes() {
        h.modificar_estilo(Rango{1, 6, h.columnas(), h.filas()}, [](EstiloCelda& e) {
            e.izquierda = e.derecha = e.arriba = e.abajo = Borde{EstiloBorde::Fino, kLuz3D};
        });
    }

    void fila_totales(const QString& etiqueta, int col1, int fila1, int paso) {
        bordes();
        const int f = nueva_fila(h);
        h.escribir_texto(1, f, etiqueta);
        for (int col = col1; col <= h.columnas() - 1; col += paso) {
            const QString l = letras_columna(col);
            h.escribir_formula(col, f, fila1 < f ? QStringLiteral("SUM(%1%2:%1%3)").arg(l).arg(fila1).arg(f - 1) : QStringLiteral("0"));
            h.modificar_estilo(col, f, [](EstiloCelda& e) {
                e.negrita = true;
                e.formato = QStringLiteral("#,##0.00");
            });
        }
        const int b = nueva_fila(h);
        h.unir(1, b, h.columnas(), 1);
    }

    void cabecera_montos(const QString& etiqueta) {
        const int f = nueva_fila(h);
        texto(h, 1, f, etiqueta, true, AlineacionH::General, true);
        for (int col = 3; col <= ultima_visible(); col += 2) texto(h, col, f, QStringLiteral("Monto"), true, AlineacionH::Derecha, true);
    }

    bool correr() {
        const QString titulo = QStringLiteral("Total por Doctor Desde: ") + dd(o.desde) + QStringLiteral(" Hasta: ") + dd(o.hasta);
        preparar(h, titulo, 6, 8, 6);
        QVariantList v;
        const QString cond = lineas(v, true);
        // The services in the order of their description and code, the doctors in the order of
        // their number, from one read of the pairs that sold.
        std::vector<std::pair<QString, QString>> servicios;
        std::vector<std::pair<int, QString>> lista;
        {
            QSet<QString> vistos;
            std::map<int, QString> doctores_leidos;
            Recordset rs;
            rs.abrir(c,
                     QStringLiteral("SELECT DISTINCT a.codigo, a.descripcion, w.id_trabajador, w.nombre, w.apellido") + cond +
                         QStringLiteral(" ORDER BY a.descripcion, a.codigo, w.id_trabajador"),
                     v);
            for (; !rs.eof(); rs.siguiente()) {
                const QString codigo = rs.texto(QStringLiteral("codigo"));
                if (!vistos.contains(codigo)) {
                    vistos.insert(codigo);
                    servicios.emplace_back(codigo, rs.texto(QStringLiteral("descripcion")));
                }
                doctores_leidos.try_emplace(rs.entero(QStringLiteral("id_trabajador")),
                                            rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")));
            }
            for (const auto& [id, nombre] : doctores_leidos) lista.emplace_back(id, nombre);
        }
        if (servicios.empty() || lista.empty()) return false;
        n = int(lista.size());
        const int m = int(servicios.size());
        h.set_filas(7 + m);
        h.set_columnas(n == 1 ? 4 : 2 * n + 4);
        const int ult = h.columnas();
        for (int col = 1; col <= ult; ++col) h.set_ancho_columna(col, col == 1 ? 30 : col == ult ? 0 : 15);
        h.ocultar_columna(ult);
        texto(h, 1, 6, QStringLiteral("SERVICIOS / DOCTORES"), true);
        for (int i = 0; i < m; ++i) {
            h.escribir_texto(1, 8 + i, servicios[size_t(i)].second);
            h.escribir_texto(ult, 8 + i, servicios[size_t(i)].first);
        }
        doctores.clear();
        const auto par = [&](int col, const QString& nombre) {
            texto(h, col, 6, nombre, true, AlineacionH::Centro);
            h.unir(col, 6, 2, 1);
            texto(h, col, 7, QStringLiteral("Cantidad"), true, AlineacionH::Derecha, true);
            texto(h, col + 1, 7, QStringLiteral("Total"), true, AlineacionH::Derecha, true);
        };
        for (int k = 0; k < n; ++k) {
            par(2 * (k + 1), lista[size_t(k)].second);
            doctores.push_back(lista[size_t(k)].first);
        }
        if (n >= 2) par(2 * n + 2, QStringLiteral("TOTAL GENERAL"));
        doctores.push_back(0);
        const size_t pares = n >= 2 ? doctores.size() : 1;
        for (int i = 0; i < m; ++i)
            for (size_t k = 0; k < pares; ++k) {
                const int col = 2 * int(k + 1);
                const bool total = n >= 2 && doctores[k] == 0;
                numero(h, col, 8 + i, cifra(servicios[size_t(i)].first, doctores[k], false), total);
                numero(h, col + 1, 8 + i, cifra(servicios[size_t(i)].first, doctores[k], true), total);
            }
        fila_totales(QStringLiteral("TOTAL SERVICIOS:"), 2, 8, 1);
        // payments by type
        cabecera_montos(QStringLiteral("Formas de Pago:"));
        std::vector<QString> tipos;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT DISTINCT tipo_mov FROM enc_cxc WHERE fecha >= ? AND fecha < ? ORDER BY 1"),
                     {o.desde, o.hasta.addDays(1)});
            for (; !rs.eof(); rs.siguiente()) tipos.push_back(rs.texto(QStringLiteral("tipo_mov")));
        }
        // every kind's payments by doctor and for all doctors, in two grouped reads (the kinds
        // compared as the database compares them: without case, on MariaDB without trailing blanks)
        const bool sqlite = c.es_sqlite();
        const auto clave = [sqlite](QString t) {
            if (!sqlite)
                while (t.endsWith(QLatin1Char(' '))) t.chop(1);
            return t.toUpper();
        };
        std::map<std::pair<QString, int>, double> pagado;  // kind, doctor (0: all)
        for (const bool todos : {false, true}) {
            QVariantList v;
            const QString sql = sql_formas_pago(o, 0, o.servicio, QString(),
                                                todos ? QStringLiteral("m.tipo_mov, 0 AS doctor, SUM(b.monto) AS x")
                                                      : QStringLiteral("m.tipo_mov, e.vendedor AS doctor, SUM(b.monto) AS x"),
                                                todos ? QStringLiteral(" GROUP BY m.tipo_mov") : QStringLiteral(" GROUP BY m.tipo_mov, e.vendedor"), v);
            Recordset rs;
            rs.abrir(c, sql, v);
            for (; !rs.eof(); rs.siguiente())
                pagado[{clave(rs.texto(QStringLiteral("tipo_mov"))), rs.entero(QStringLiteral("doctor"))}] += rs.doble(QStringLiteral("x"));
        }
        const int primera_fp = h.filas() + 1;
        for (const QString& t : tipos) {
            const int f = nueva_fila(h);
            h.escribir_texto(1, f, t);
            for (size_t k = 0; k < pares; ++k) {
                // a kind without a name stands for every kind
                const auto i = pagado.find({clave(t), doctores[k]});
                const double x = t.isEmpty() ? total_fp_doctor(c, o, doctores[k], o.servicio, t) : i == pagado.end() ? 0.0 : i->second;
                numero(h, 2 * int(k + 1) + 1, f, x);
            }
        }
        fila_totales(QStringLiteral("TOTAL Formas de Pago:"), 3, primera_fp, 2);
        const int fila_fp = h.filas() - 1;
        // contributions
        cabecera_montos(QStringLiteral("Aportes:"));
        const int fc = nueva_fila(h);
        int fe = 0, ft = fc;
        if (!o.resumido_aportes) {
            texto(h, 1, fc, QStringLiteral("Consulta"), true);
            fe = nueva_fila(h);
            texto(h, 1, fe, QStringLiteral("Estudio"), true);
            ft = nueva_fila(h);
            texto(h, 1, ft, QStringLiteral("Total Aportes"), true);
        } else {
            texto(h, 1, fc, QStringLiteral("Total Diagnostico"), true);
        }
        const int fent = nueva_fila(h);
        texto(h, 1, fent, QStringLiteral("Entregar a Doctor(a)"), true);
        for (size_t k = 0; k < pares; ++k) {
            const int col = 2 * int(k + 1) + 1;
            const double cons = aportes(doctores[k], 1), est = aportes(doctores[k], 2);
            if (!o.resumido_aportes) {
                numero(h, col, fc, cons);
                numero(h, col, fe, est);
                numero(h, col, ft, cons + est, true);
            } else {
                numero(h, col, fc, cons + est);
            }
        }
        for (int col = 3; col <= ultima_visible(); col += 2) {
            numero(h, col, fent, h.numero(col, fila_fp) - h.numero(col, fent - 1), true);
            h.modificar_estilo(col, fent, [](EstiloCelda& e) { e.color_fondo = kLuz3D; });
        }
        bordes();
        nueva_fila(h);
        nueva_fila(h);
        return true;
    }
};

}  // namespace

void reporte_comision_articulos(Conexion& c, Hoja& h, const OpcionesComisionArticulos& o) {
    Articulos a{c, h, o};
    a.correr();
}

void reporte_comision_servicios(Conexion& c, Hoja& h, const OpcionesComisionServicios& o) {
    Servicios s{c, h, o};
    s.correr();
}

bool reporte_cuadre_consultas(Conexion& c, Hoja& h, const OpcionesCuadreConsultas& o) {
    Cuadre k{c, h, o};
    return k.correr();
}

namespace {

// The payments on the documents of the period whose lines hold the service (any with 0), as
// `columnas` FROM ... WHERE ...: with `tipo_mov` not empty of that kind, with `doctor` above 0 of
// that doctor, else of any doctor; `grupo` closes it.
QString sql_formas_pago(const OpcionesCuadreConsultas& o, int doctor, int servicio, const QString& tipo_mov, const QString& columnas,
                        const QString& grupo, QVariantList& v) {
    QString sql = QStringLiteral("SELECT ") + columnas +
                  QStringLiteral(" FROM enc_cxc m INNER JOIN ren_cxc b ON b.id_mov = m.id_mov "
                                 "INNER JOIN encventa e ON e.tipo_doc = b.tipo_doc AND e.numero = b.numero "
                                 "WHERE e.fecha_emision >= ? AND e.fecha_emision < ?");
    v = {o.desde, o.hasta.addDays(1)};
    if (!tipo_mov.isEmpty()) {
        sql += QStringLiteral(" AND m.tipo_mov = ?");
        v << tipo_mov;
    }
    if (doctor > 0) {
        sql += QStringLiteral(" AND e.vendedor = ?");
        v << doctor;
    } else {
        sql += QStringLiteral(" AND e.vendedor IS NOT NULL AND e.vendedor <> 0");
    }
    // The document's lines only decide whether it counts: each payment line is added once.
    sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart WHERE "
                          "r.tipo_doc = e.tipo_doc AND r.numero = e.numero");
    if (servicio > 0) {
        sql += QStringLiteral(" AND a.consulta = ?");
        v << servicio;
    }
    sql += u')';
    return sql + grupo;
}

}  // namespace

double calcular_ventas(Conexion& c, const OpcionesCuadreConsultas& o, const QString& codigo, int doctor, bool monto) {
    QVariantList v;
    // a credit note takes its quantity and value back
    QString sql = QStringLiteral("SELECT SUM(%1) AS x")
                      .arg(cifra_con_signo_sql(monto ? QStringLiteral("r.cantidad * r.precio * (1 + r.porc_iva / 100)") : QStringLiteral("r.cantidad"),
                                               QStringLiteral("t.td_nc"))) +
                  sql_lineas_cuadre(o, v, false) + QStringLiteral(" AND a.codigo = ?");
    v << codigo;
    if (doctor > 0) {
        sql += QStringLiteral(" AND e.vendedor = ?");
        v << doctor;
    }
    Recordset rs;
    rs.abrir(c, sql, v);
    return rs.eof() ? 0 : rs.doble(QStringLiteral("x"));
}

double total_fp_doctor(Conexion& c, const OpcionesCuadreConsultas& o, int doctor, int servicio, const QString& tipo_mov) {
    QVariantList v;
    const QString sql = sql_formas_pago(o, doctor, servicio, tipo_mov, QStringLiteral("SUM(b.monto) AS x"), QString(), v);
    Recordset rs;
    rs.abrir(c, sql, v);
    return rs.eof() ? 0 : rs.doble(QStringLiteral("x"));
}

}  // namespace morvel
