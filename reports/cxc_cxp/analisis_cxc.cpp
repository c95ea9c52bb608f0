#include "reports/cxc_cxp/analisis_cxc.h"

#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/valores.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/ajustes_empresa.h"
#include "core/rutinas/reportes.h"
#include "reports/hoja_tabla.h"
#include "reports/cxc_cxp/resumen_cxp.h"

#include <QColor>
#include <QHash>
#include <QSet>

#include <cmath>
#include <stdexcept>
#include <map>

namespace morvel {

const char* const kGruposAnalisisCxc[6] = {"(Seleccione)", "Estado", "Ciudad", "Zona", "Vendedor", "Cobrador"};

int grupo_analisis(const OpcionesAnalisisCxc& o) { return o.filtrar > 0 ? o.filtrar : o.agrupar; }

int nivel_zona_analisis(const OpcionesAnalisisCxc& o) {
    int n = 3;
    if (o.agrupar >= 1 && o.agrupar <= 3) n = o.agrupar;
    if (o.filtrar >= 1 && o.filtrar <= 3) n = o.filtrar;
    return n;
}

std::vector<DocumentoDeuda>& deuda_documentos() {
    static std::vector<DocumentoDeuda> v;
    return v;
}

QString& deuda_grupo_seleccionado() {
    static QString g;
    return g;
}

QString ultimo_pago(const QString& tipo_doc, int numero) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MAX(fecha) FROM ren_cxc WHERE tipo_doc = ? AND numero = ?"), {tipo_doc, numero});
    if (rs.eof() || rs.campo(0).isNull()) return {};
    return fecha_dd_mm_aaaa(rs.campo(0));
}

namespace {

// The newest payment line's date of every document, "DD/MM/YYYY" (as ultimo_pago gives it).
QHash<QPair<QString, int>, QString> ultimos_pagos(Conexion& c) {
    QHash<QPair<QString, int>, QString> m;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT tipo_doc AS t, numero AS n, MAX(fecha) AS f FROM ren_cxc WHERE tipo_doc IS NOT NULL "
                               "AND numero IS NOT NULL GROUP BY tipo_doc, numero"));
    for (; !rs.eof(); rs.siguiente())
        if (!rs.campo(2).isNull())
            m.insert({rs.texto(QStringLiteral("t")).toUpper(), rs.entero(QStringLiteral("n"))}, fecha_dd_mm_aaaa(rs.campo(2)));
    return m;
}

struct Sql {
    QString texto;
    QVariantList valores;
};

QString columna_grupo(int g) {
    switch (g) {
    case PorVendedor: return QStringLiteral("a.vendedor");
    case PorCobrador: return QStringLiteral("a.cobrador");
    default: return QStringLiteral("k.cod_zona");
    }
}

// The condition of the filter on the typed text.
void condicion_filtro(const OpcionesAnalisisCxc& o, Sql& q) {
    const QVariant patron = patron_contiene(o.texto_filtro);
    const QString zonas = QStringLiteral(" AND k.cod_zona IN (SELECT z.zon_id FROM zonas z INNER JOIN ciudad ci ON z.zon_ciu = ci.ciu_id "
                                         "INNER JOIN estado e ON ci.ciu_edo = e.est_id WHERE %1)");
    switch (o.filtrar) {
    case PorEstado: q.texto += zonas.arg(condicion_like({QStringLiteral("e.est_des")}, patron, q.valores)); break;
    case PorCiudad: q.texto += zonas.arg(condicion_like({QStringLiteral("ci.ciu_des")}, patron, q.valores)); break;
    case PorZona:
        q.texto += QStringLiteral(" AND k.cod_zona IN (SELECT zon_id FROM zonas WHERE %1)")
                       .arg(condicion_like({QStringLiteral("zon_des")}, patron, q.valores));
        break;
    case PorVendedor:
    case PorCobrador:
        q.texto += QStringLiteral(" AND %1 IN (SELECT id_trabajador FROM trabajador WHERE %2)")
                       .arg(columna_grupo(o.filtrar),
                            condicion_like({QStringLiteral("nombre"), QStringLiteral("apellido")}, patron, q.valores));
        break;
    default: break;
    }
}

const QString kRetenciones =
    QStringLiteral("(COALESCE(a.total_islr, 0) + COALESCE(a.total_islr2, 0) + COALESCE(a.porc_ret_iva, 0) / 100 * COALESCE(a.tiva, 0))");

struct Fila {
    QVariant grupo;
    QString tipo_doc, tipo, codcli;
    int numero = 0;
    QDate emision, vence;
    double mtotal = 0, pago = 0;
    bool con_pago = false;
    int zona = 0, vendedor = 0, cobrador = 0;
};

// The issue and due dates of a document as dates: MariaDB keeps them with a time of day, which
// the driver reads through the local time zone (a look at the zone file for every value); there
// they come as the server's text of the day, read without the driver's conversion.
QString fechas_documento(const Conexion& c) {
    return c.es_mysql() ? columna_leida(QStringLiteral("DATE(a.fecha_emision)"), QStringLiteral("fecha_emision"), true) + QStringLiteral(", ") +
                              columna_leida(QStringLiteral("DATE(a.fecha_vence)"), QStringLiteral("fecha_vence"), true)
                        : QStringLiteral("a.fecha_emision, a.fecha_vence");
}

// The documents (and, with `solo_grupos`, the group values) the layout reads.
Sql consulta(const Conexion& c, const OpcionesAnalisisCxc& o, bool proyeccion, bool solo_grupos) {
    const bool fiscal = !proyeccion || o.fiscal;
    const QString grupo = columna_grupo(grupo_analisis(o));
    const QString pagos = fiscal ? QStringLiteral("(SELECT tipo_doc, numero, SUM(COALESCE(monto, 0)) AS pagos FROM ren_cxc GROUP BY tipo_doc, numero)")
                                 : QStringLiteral("(SELECT tipo_doc, num_doc AS numero, SUM(COALESCE(monto, 0)) AS pagos FROM abonone "
                                                  "GROUP BY tipo_doc, num_doc)");
    const QString mtotal = fiscal ? QStringLiteral("a.total - ") + kRetenciones : QStringLiteral("l.mtotal");
    Sql q;
    // (each group with its first document of each type, for the groups' order)
    q.texto = solo_grupos ? QStringLiteral("SELECT %1 AS grupo, a.tipo_doc, MIN(a.numero) AS primero ").arg(grupo)
                          : QStringLiteral("SELECT %1 AS grupo, a.tipo_doc, a.numero, %3, a.tipo, a.codcli, "
                                           "a.vendedor, a.cobrador, k.cod_zona, %2, %4 ")
                                .arg(grupo, columna_leida(mtotal, QStringLiteral("mtotal"), c.es_mysql()), fechas_documento(c),
                                     columna_leida(QStringLiteral("p.pagos"), QStringLiteral("pagos"), c.es_mysql()));
    q.texto += QStringLiteral("FROM encventa a INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo INNER JOIN clientes k ON a.tipo = k.tipo "
                              "AND a.codcli = k.codigo LEFT JOIN ") +
               pagos + QStringLiteral(" p ON p.tipo_doc = a.tipo_doc AND p.numero = a.numero ");
    if (!fiscal)
        q.texto += QStringLiteral("INNER JOIN (SELECT tipo_doc, numero, SUM((CASE WHEN dolar_ref > 0 THEN dolar_ref ELSE precio END) * "
                                  "cantidad) AS mtotal FROM renventa GROUP BY tipo_doc, numero) l ON l.tipo_doc = a.tipo_doc "
                                  "AND l.numero = a.numero ");
    // a credit note owes nothing: it is taken off the document it was issued against
    q.texto += QStringLiteral("WHERE (a.status IS NULL OR a.status <> 'ANULADO') AND COALESCE(b.td_nc, 0) = 0");
    if (!proyeccion || o.tipo_doc.isEmpty()) q.texto += QStringLiteral(" AND b.td_pago <> 0");
    if (!o.tipo_doc.isEmpty()) {
        q.texto += QStringLiteral(" AND a.tipo_doc = ?");
        q.valores << o.tipo_doc;
    }
    if (fiscal) {
        const QString ret = proyeccion ? QStringLiteral("(COALESCE(a.total_islr, 0) + COALESCE(a.porc_ret_iva, 0) / 100 * COALESCE(a.tiva, 0))")
                                       : kRetenciones;
        q.texto += QStringLiteral(" AND (a.total - (%1 + p.pagos) <> 0 OR p.pagos IS NULL)").arg(ret);
    }
    condicion_filtro(o, q);
    if (!solo_grupos && o.hasta) {
        q.texto += QStringLiteral(" AND a.fecha_emision < ?");
        q.valores << o.hasta->addDays(1);
    }
    // the documents by type and number, the order in which they were issued
    q.texto += solo_grupos ? QStringLiteral(" GROUP BY %1, a.tipo_doc ORDER BY a.tipo_doc, primero").arg(grupo)
                           : QStringLiteral(" ORDER BY a.tipo_doc, a.numero");
    return q;
}

QString etiqueta(const OpcionesAnalisisCxc& o, const QVariant& valor) {
    const int g = grupo_analisis(o);
    if (valor.isNull()) return g <= PorZona ? QStringLiteral("**SIN ZONA**") : QStringLiteral("**SIN VENDEDOR**");
    if (g <= PorZona) return texto_zona(valor.toInt(), quint8(nivel_zona_analisis(o)));
    return describir_trabajador(valor.toInt(), 0).toUpper();
}

QString clave(const QVariant& v) { return v.isNull() ? QStringLiteral("\x01") : v.toString(); }

// The group values in the order of their first documents, and the documents of each.
struct Lectura {
    std::vector<QVariant> grupos;
    std::map<QString, std::vector<Fila>> filas;
};

Lectura leer(Conexion& c, const OpcionesAnalisisCxc& o, bool proyeccion) {
    Lectura l;
    {
        const Sql g = consulta(c, o, proyeccion, true);
        Recordset rs;
        rs.abrir(c, g.texto, g.valores);
        // (a group comes first at its first document by type and number)
        QSet<QString> vistos;
        for (; !rs.eof(); rs.siguiente()) {
            QVariant grupo = rs.campo(QStringLiteral("grupo"));
            if (!vistos.contains(clave(grupo))) {
                vistos.insert(clave(grupo));
                l.grupos.push_back(std::move(grupo));
            }
        }
    }
    const Sql q = consulta(c, o, proyeccion, false);
    Recordset rs;
    rs.abrir(c, q.texto, q.valores);
    // the columns by their place in the select list
    enum { Grupo, TipoDoc, Numero, Emision, Vence, Tipo, Codcli, Vendedor, Cobrador, Zona, Mtotal, Pagos };
    for (; !rs.eof(); rs.siguiente()) {
        Fila f;
        f.grupo = rs.campo(Grupo);
        f.tipo_doc = a_texto(rs.campo(TipoDoc));
        f.numero = int(a_doble(rs.campo(Numero)));
        f.emision = a_fecha(rs.campo(Emision));
        f.vence = a_fecha(rs.campo(Vence));
        if (!proyeccion) {
            // the columns only the grouped list shows
            f.tipo = a_texto(rs.campo(Tipo));
            f.codcli = a_texto(rs.campo(Codcli));
            f.vendedor = int(a_doble(rs.campo(Vendedor)));
            f.cobrador = int(a_doble(rs.campo(Cobrador)));
            f.zona = int(a_doble(rs.campo(Zona)));
        }
        f.mtotal = a_doble(rs.campo(Mtotal));
        const QVariant pagos = rs.campo(Pagos);
        f.con_pago = !pagos.isNull();
        f.pago = a_doble(pagos);
        l.filas[clave(f.grupo)].push_back(f);
    }
    return l;
}

double r2(double x) { return std::nearbyint(x * 100) / 100; }

// The options with the filter text the user is asked for, when a filter is chosen.
OpcionesAnalisisCxc con_texto_filtro(const OpcionesAnalisisCxc& o) {
    OpcionesAnalisisCxc r = o;
    if (r.filtrar > 0 && r.pedir_texto_filtro) r.texto_filtro = r.pedir_texto_filtro();
    r.pedir_texto_filtro = nullptr;
    return r;
}

void encabezado(Hoja& h, const OpcionesAnalisisCxc& o) {
    dimensionar_hoja_reporte(h, 5, 10);
    const int g = o.filtrar > 0 ? o.filtrar : o.agrupar;
    preparar_encabezado_reporte(h,
                                QStringLiteral("Análisis de Venta por ") + QString::fromUtf8(kGruposAnalisisCxc[g]) + QStringLiteral(" Al ") +
                                    fecha_hoja(o.hasta.value_or(QDate::currentDate())),
                                10, false, 1, 1, 2, 3, false, 2);
}

void fila_titulos(Hoja& h, int fila, const QStringList& textos) {
    for (int col = 1; col <= textos.size(); ++col) {
        h.escribir_texto(col, fila, textos[col - 1]);
        h.modificar_estilo(col, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(227, 227, 227);
        });
    }
}

const char* const kSinGrupo = "Debe seleccionar un grupo o un filtro para poder continuar";

}  // namespace

double analisis_cxc_por_grupo(Conexion& c, Hoja& h, const OpcionesAnalisisCxc& opciones) {
    h.set_filas(0);
    dimensionar_hoja_reporte(h, 0, 10);
    if (opciones.agrupar == SinGrupo && opciones.filtrar == SinGrupo) throw NegativaAnalisisCxc(kSinGrupo);
    encabezado(h, opciones);
    const OpcionesAnalisisCxc o = con_texto_filtro(opciones);
    const Lectura l = leer(c, o, false);
    const CobrosNotasVentas cifras(c, CobrosNotasVentas::NotasCredito);
    const QHash<QPair<QString, int>, QString> pagos = ultimos_pagos(c);
    const int nivel = nivel_zona_analisis(o);
    // a zone's and a worker's names are read once per report
    QHash<int, QString> zonas, trabajadores;
    auto zona = [&](int id) {
        auto it = zonas.find(id);
        if (it == zonas.end()) it = zonas.insert(id, texto_zona(id, quint8(nivel)));
        return *it;
    };
    auto trabajador = [&](int id) {
        auto it = trabajadores.find(id);
        if (it == trabajadores.end()) it = trabajadores.insert(id, describir_trabajador(id, 0));
        return *it;
    };
    auto oculta = [&](int g) { return o.agrupar == g || o.filtrar == g; };
    double total_por_cobrar = 0;
    auto total = [&](const QString& texto, int desde, std::optional<double> monto) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, texto);
        h.unir(1, r, 5, 1);
        if (monto) {
            escribir_monto(h, 6, r, *monto, true);
        } else if (desde < r) {
            h.escribir_formula(6, r, QStringLiteral("SUM(F%1:F%2)").arg(desde).arg(r - 1));
            h.set_formato(6, r, QStringLiteral("#,##0.00"));
        } else {
            escribir_monto(h, 6, r, 0, true);
        }
        for (int col = 1; col <= 10; ++col)
            h.modificar_estilo(col, r, [col](EstiloCelda& e) {
                e.negrita = true;
                if (col == 1) e.alineacion_h = AlineacionH::Derecha;
            });
        agregar_fila_hoja(h);
    };
    for (const QVariant& g : l.grupos) {
        const QString nombre = etiqueta(o, g);
        agregar_fila_hoja(h);
        h.escribir_texto(1, h.filas(), nombre);
        h.unir(1, h.filas(), 10, 1);
        h.modificar_estilo(1, h.filas(), [](EstiloCelda& e) { e.negrita = true; });
        agregar_fila_hoja(h);
        fila_titulos(h, h.filas(), {QStringLiteral("Emisión"), QStringLiteral("Vence"), QStringLiteral("Documento"), QStringLiteral("Rif"),
                                    QStringLiteral("Total"), QStringLiteral("Saldo"), QStringLiteral("Ult. Pago"), QStringLiteral("Zona"),
                                    QStringLiteral("Vendedor"), QStringLiteral("Cobrador")});
        h.set_ancho_columna(8, oculta(PorZona) ? 0 : 15);
        h.set_ancho_columna(9, oculta(PorVendedor) ? 0 : 17);
        h.set_ancho_columna(10, oculta(PorCobrador) ? 0 : 17);
        const int inicio = h.filas() + 1;
        const auto it = l.filas.find(clave(g));
        if (it != l.filas.end())
            for (const Fila& d : it->second) {
                if (r2(d.mtotal) - d.pago <= 0) continue;
                // the balance is what the payments and the credit notes applied leave owed
                const double saldo = d.mtotal - d.pago - std::fabs(cifras.notas_credito(d.tipo_doc, d.numero));
                if (r2(saldo) <= 0) continue;
                agregar_fila_hoja(h);
                const int r = h.filas();
                h.escribir_fecha(1, r, d.emision);
                h.escribir_fecha(2, r, d.vence);
                h.escribir_texto(3, r, d.tipo_doc + QLatin1Char(' ') + QString::number(d.numero));
                h.escribir_texto(4, r, d.tipo + QLatin1Char(' ') + d.codcli);
                escribir_monto(h, 5, r, d.mtotal);
                escribir_monto(h, 6, r, saldo);
                h.escribir_texto(7, r, pagos.value({d.tipo_doc.toUpper(), int(d.numero)}));
                h.escribir_texto(8, r, zona(d.zona));
                h.escribir_texto(9, r, trabajador(d.vendedor));
                h.escribir_texto(10, r, trabajador(d.cobrador));
                total_por_cobrar += saldo;
            }
        total(QStringLiteral("Total por Cobrar ") + nombre, inicio, std::nullopt);
    }
    if (l.grupos.size() > 1) total(QStringLiteral("Total General por Cobrar"), 0, total_por_cobrar);
    bloquear_hoja_reporte(h);
    return total_por_cobrar;
}

double proyeccion_analisis_cxc(Conexion& c, Hoja& h, const OpcionesAnalisisCxc& opciones) {
    deuda_documentos().clear();
    h.set_filas(0);
    dimensionar_hoja_reporte(h, 0, 10);
    if (opciones.agrupar == SinGrupo && opciones.filtrar == SinGrupo) throw NegativaAnalisisCxc(kSinGrupo);
    if (!opciones.hasta) throw NegativaAnalisisCxc("Debe seleccionar una fecha para continuar");
    encabezado(h, opciones);
    const QString moneda = opciones.fiscal ? QStringLiteral("BS") : QStringLiteral("$");
    const QString otra = opciones.fiscal ? QStringLiteral("$") : QStringLiteral("BS");
    agregar_fila_hoja(h);
    QStringList titulos{QStringLiteral("Descripción")};
    static const char* const kPeriodos[7] = {"Período ", "1-7 Días ", "8-15 Días ", "16-30 Días ", "30-45 Días ", "45-60 Días ", ">60 Días "};
    for (const char* p : kPeriodos) titulos << QString::fromUtf8(p) + moneda;
    titulos << QStringLiteral("Total ") + moneda << QStringLiteral("Total ") + otra;
    fila_titulos(h, h.filas(), titulos);
    h.set_ancho_columna(1, 34.25);
    for (int col = 2; col <= 10; ++col) h.set_ancho_columna(col, 9.5);
    h.set_filas_fijas(h.filas());
    // the filter text is asked below the column titles
    const OpcionesAnalisisCxc o = con_texto_filtro(opciones);
    const int primera = h.filas() + 1;
    const Lectura l = leer(c, o, true);
    const CobrosNotasVentas cifras(c, CobrosNotasVentas::NotasCredito);
    const QString tasa = QString::number(o.valor, 'f', 6);
    double suma_total = 0;
    for (const QVariant& g : l.grupos) {
        const QString nombre = etiqueta(o, g);
        double periodos[7] = {};
        const auto it = l.filas.find(clave(g));
        if (it != l.filas.end())
            for (const Fila& d : it->second) {
                if (d.mtotal - d.pago <= 0) continue;
                const double notas = std::fabs(cifras.notas_credito(d.tipo_doc, d.numero));
                const int dias = int(d.vence.isValid() ? d.vence.daysTo(*o.hasta) : 0);
                periodos[rango_vencimiento(dias)] += d.mtotal - d.pago - notas;
                deuda_documentos().push_back({nombre, d.mtotal, d.pago, d.emision, d.vence, d.tipo_doc, d.numero, -notas});
            }
        double suma = 0;
        for (double& p : periodos) {
            if (p < 0) p = 0;
            suma += p;
        }
        if (r2(suma) == 0) continue;
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, nombre);
        for (int i = 0; i < 7; ++i) escribir_monto(h, 2 + i, r, periodos[i]);
        h.escribir_formula(9, r, QStringLiteral("SUM(B%1:H%1)").arg(r));
        if (o.fiscal)
            h.escribir_formula(10, r, o.valor == 0 ? QStringLiteral("I%1*0").arg(r) : QStringLiteral("I%1/%2").arg(r).arg(tasa));
        else
            h.escribir_formula(10, r, QStringLiteral("I%1*%2").arg(r).arg(tasa));
        h.set_formato(9, r, QStringLiteral("#,##0.00"));
        h.set_formato(10, r, QStringLiteral("#,##0.00"));
        suma_total += suma;
    }
    agregar_fila_hoja(h);
    const int tr = h.filas();
    h.escribir_texto(1, tr, QStringLiteral("Totales"));
    h.modificar_estilo(1, tr, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    for (int col = 2; col <= 10; ++col) {
        const QChar letra(QLatin1Char(char('A' + col - 1)));
        if (tr > primera)
            h.escribir_formula(col, tr, QStringLiteral("SUM(%1%2:%1%3)").arg(letra).arg(primera).arg(tr - 1));
        else
            h.escribir_numero(col, tr, 0);
        h.set_formato(col, tr, QStringLiteral("#,##0.00"));
    }
    for (int col = 1; col <= 10; ++col) h.modificar_estilo(col, tr, [](EstiloCelda& e) { e.negrita = true; });
    bloquear_hoja_reporte(h);
    return suma_total;
}

double cargar_detalle_deuda(Hoja& h, const QString& grupo, const std::vector<DocumentoDeuda>& docs, const QDate& hoy) {
    h.set_filas(4);
    h.escribir_texto(1, 2, QStringLiteral(" Detalle de Movimientos ") + grupo);
    h.unir(1, 2, 8, 1);
    fila_titulos(h, 4, {QStringLiteral("Documento"), QStringLiteral("Emisión"), QStringLiteral("Vence"), QStringLiteral("Días"),
                        QStringLiteral("Total"), QStringLiteral("Pagos"), QStringLiteral("NC"), QStringLiteral("Saldo")});
    const double anchos[] = {10.8, 11.08, 0, 0, 8.66, 8.5, 8.58, 8.58};
    for (int col = 1; col <= 8; ++col)
        if (anchos[col - 1] > 0) h.set_ancho_columna(col, anchos[col - 1]);
    double total = 0;
    for (const DocumentoDeuda& d : docs) {
        if (d.grupo != grupo) continue;
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, d.tipo_doc + QLatin1Char(' ') + QString::number(d.numero));
        h.escribir_texto(2, r, fecha_hoja(d.fecha_emision));
        h.escribir_texto(3, r, fecha_hoja(d.fecha_vence));
        h.escribir_texto(4, r, QString::number(d.fecha_vence.isValid() ? std::abs(hoy.daysTo(d.fecha_vence)) : 0));
        h.modificar_estilo(4, r, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        const double saldo = d.mtotal - (std::fabs(d.notas_credito) + d.pago);
        // the amounts as the company's amount mask leaves and shows them, in number cells
        const QString& mascara = empresa().formato_numero;
        escribir_numero_mascara(h, 5, r, numero_en_mascara(d.mtotal, mascara), mascara);
        escribir_numero_mascara(h, 6, r, numero_en_mascara(d.pago, mascara), mascara);
        escribir_numero_mascara(h, 7, r, numero_en_mascara(d.notas_credito, mascara), mascara);
        escribir_numero_mascara(h, 8, r, numero_en_mascara(saldo, mascara), mascara);
        total += saldo;
    }
    agregar_fila_hoja(h);
    h.escribir_texto(7, h.filas(), QStringLiteral("TOTALES:"));
    escribir_monto(h, 8, h.filas(), total);
    return total;
}

}  // namespace morvel
