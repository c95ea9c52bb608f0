#include "lines/clinica/reportes_clinica.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QApplication>
#include <QHash>
#include <QPalette>
#include <map>
#include <vector>

namespace morvel {

namespace {

QColor luz_3d() { return QApplication::palette().color(QPalette::Light); }

// The tag of the change that aligns an amount's cell to the right (modificar_estilo by tag).
const char kDerecha = 0;

void linea_superior(Hoja& h, int fila, int desde, int hasta)
{
    for (int c = desde; c <= hasta; ++c)
        h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.arriba.estilo = EstiloBorde::Fino; });
}

// A value a report cannot convert when it is Null: the build stops with the failure.
QVariant no_nulo(const QVariant& v)
{
    if (v.isNull()) throw ErrorBD(texto_uso_no_valido_null());
    return v;
}

void numero_negrita(Hoja& h, int col, int fila)
{
    h.modificar_estilo(col, fila, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
}

// The value a number cell receives of an amount shown in the company's amount mask.
double en_mascara(double v) { return numero_en_mascara(v, empresa().formato_numero); }

// ---- sales per doctor

QString condiciones_medicos(const FiltroReporteMedicos& f, QVariantList& v)
{
    QString w = QStringLiteral(" WHERE e.fecha_emision >= ? AND e.fecha_emision <= ?");
    v << f.desde << f.hasta;
    if (f.todos_documentos)
        w += QStringLiteral(" AND (t.td_fiscal <> 0 OR (t.td_fiscal = 0 AND e.tipo_doca = e.tipo_doc))");
    else
        w += QStringLiteral(" AND t.td_fiscal <> 0");
    return w;
}

void encabezado_medico(Hoja& h, int fila, const QString& numero, const QString& nombre)
{
    h.set_filas(fila);
    h.escribir_texto(1, fila, numero + QLatin1Char(' ') + nombre);
    h.modificar_estilo(1, fila, [](EstiloCelda& e) { e.tamano = 11; });
    h.unir(1, fila, 9, 1);
    h.set_filas(fila + 1);
    const QStringList titulos{QStringLiteral("Documento"), QStringLiteral("Fecha"), QStringLiteral("Nro. Control"),
                              QStringLiteral("Status"),    QStringLiteral("Pago"),  QStringLiteral("Descuento"),
                              QStringLiteral("Sub Total"), QStringLiteral("Iva"),   QStringLiteral("Total")};
    const QColor claro = luz_3d();
    for (int c = 1; c <= 9; ++c) {
        h.set_ancho_columna(c, 10);
        h.escribir_texto(c, fila + 1, titulos[c - 1]);
        h.modificar_estilo(c, fila + 1, [&](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = claro;
            if (c >= 6)
                e.alineacion_h = AlineacionH::Derecha;
        });
    }
}

// ---- clinic sales summary

QString condiciones_resumen(const FiltroResumenClinica& f, QVariantList& v)
{
    QString w = QStringLiteral(" WHERE t.td_fiscal <> 0");
    if (!f.tipo_doc.isEmpty()) {
        w += QStringLiteral(" AND e.tipo_doc = ?");
        v << f.tipo_doc;
    }
    if (f.desde) {
        w += QStringLiteral(" AND e.fecha_emision >= ?");
        v << *f.desde;
    }
    if (f.hasta) {
        w += QStringLiteral(" AND e.fecha_emision <= ?");
        v << *f.hasta;
    }
    if (!f.codcli.isEmpty()) {
        w += QStringLiteral(" AND c.codcli = ?");
        v << f.codcli;
    }
    if (f.vendedor != 0) {
        w += QStringLiteral(" AND e.vendedor = ?");
        v << f.vendedor;
    }
    if (!f.status.isEmpty() && f.status != QLatin1String("(Todos)")) {
        w += QStringLiteral(" AND e.status = ?");
        v << f.status;
    }
    return w;
}

const QString kOrigenResumen = QStringLiteral(
    " FROM encventa e INNER JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli "
    "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc");

}  // namespace

TotalesReporteMedicos llenar_reporte_medicos(Hoja& hoja, const FiltroReporteMedicos& f)
{
    TotalesReporteMedicos tot;
    dimensionar_hoja_reporte(hoja, 0, 0);
    dimensionar_hoja_reporte(hoja, 5, 9);
    preparar_encabezado_reporte(hoja,
                                QStringLiteral("INGRESOS POR MEDICOS Desde El ") + f.desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" Al ") + f.hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                1, false, 0, 0, 0, 0, false, 2);
    int siguiente = 6;
    QVariantList v;
    QString sql = QStringLiteral("SELECT DISTINCT e.medico, m.med_des FROM encventa e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                 "INNER JOIN medico m ON m.med_id = e.medico") +
                  condiciones_medicos(f, v);
    if (f.medico) {
        sql += QStringLiteral(" AND e.medico = ?");
        v << *f.medico;
    }
    sql += QStringLiteral(" ORDER BY e.medico");
    std::vector<std::pair<int, QString>> medicos;
    {
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente())
            medicos.emplace_back(rs.entero(QStringLiteral("medico")), rs.texto(QStringLiteral("med_des")));
    }
    const QString letras = QStringLiteral("FGHI");
    // on MariaDB the dates and the amounts (double columns) come as the server's text, which gives the same values and
    // spares the driver's conversion of each one
    const bool como_texto = !conexion().es_sqlite();
    const auto leida = [&](const char* nombre) {
        return columna_leida(QStringLiteral("e.") + QLatin1String(nombre), QLatin1String(nombre), como_texto);
    };
    const auto fecha_leida = [&](const char* nombre) {
        return columna_fecha_leida(QStringLiteral("e.") + QLatin1String(nombre), QLatin1String(nombre), como_texto);
    };
    // Every listed doctor's documents in one read, by doctor and then by date (one statement per doctor
    // cost a round trip each on a server): each doctor takes the rows of its number as they come. A
    // document of a doctor not in the list (one without a `medico` row) is passed over.
    QVariantList vd;
    QString docs = QStringLiteral("SELECT e.medico, e.tipo_doc, e.numero, %1, %2, e.numcontrol, e.status, %3, %4, %5, %6, t.td_nc "
                                  "FROM encventa e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                  "INNER JOIN clientes c ON c.codigo = e.codcli AND c.tipo = e.tipo")
                       .arg(fecha_leida("fecha_emision"), fecha_leida("fecha_vence"), leida("descuento"), leida("subtotal"),
                            leida("tiva"), leida("total")) +
                   condiciones_medicos(f, vd) + QStringLiteral(" AND e.medico IS NOT NULL");
    if (f.medico) {
        docs += QStringLiteral(" AND e.medico = ?");
        vd << *f.medico;
    }
    // (documents of one doctor and moment by type and number: the same order on both back ends)
    docs += QStringLiteral(" ORDER BY e.medico, e.fecha_emision, e.tipo_doc, e.numero");
    Recordset rs;
    rs.abrir(docs, vd);
    // each column's position looked up once
    const auto [k_medico, k_tipo_doc, k_numero, k_emision, k_vence, k_control, k_status, k_descuento, k_subtotal, k_tiva, k_total,
                k_nc] = rs.posiciones_campos({"medico", "tipo_doc", "numero", "fecha_emision", "fecha_vence", "numcontrol", "status",
                                              "descuento", "subtotal", "tiva", "total", "td_nc"});
    const int cifras[] = {k_descuento, k_subtotal, k_tiva, k_total};
    for (const auto& [medico, nombre] : medicos) {
        ++tot.medicos;
        encabezado_medico(hoja, siguiente, QString::number(medico), nombre);
        const int primera = siguiente + 2;
        siguiente = primera;
        // the rows of the doctors before this one that no listed doctor took
        while (!rs.eof() && a_entero(rs.campo(k_medico)) < medico)
            rs.siguiente();
        // what each column's SUM of the doctor's rows gives: their numbers added from 0 in row order
        double sumas[] = {0, 0, 0, 0};
        for (; !rs.eof() && a_entero(rs.campo(k_medico)) == medico; rs.siguiente()) {
            ++tot.documentos;
            hoja.set_filas(siguiente);
            const QString status = a_texto(rs.campo(k_status));
            const bool nc = a_doble(rs.campo(k_nc)) != 0;
            const QDate emision = a_fecha(rs.campo(k_emision));
            const QDate vence = a_fecha(rs.campo(k_vence));
            hoja.escribir_texto(1, siguiente, a_texto(rs.campo(k_tipo_doc)) + QLatin1Char(' ') + a_texto(rs.campo(k_numero)));
            hoja.escribir_texto(2, siguiente, fecha_dma(emision));
            hoja.escribir_texto(3, siguiente, QString::number(a_entero_largo(no_nulo(rs.campo(k_control)))));
            hoja.escribir_texto(4, siguiente, status.toUpper());
            hoja.escribir_texto(5, siguiente, (emision.isValid() && emision == vence) ? QStringLiteral("CONTADO")
                                                                                      : QStringLiteral("CRÉDITO"));
            for (int i = 0; i < 4; ++i) {
                const double cifra = en_mascara(cifra_documento_reporte(exigir_numero(rs.campo(cifras[i])), status, nc));
                hoja.escribir_numero(6 + i, siguiente, cifra);
                sumas[i] += cifra;
                hoja.modificar_estilo(6 + i, siguiente, &kDerecha, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
            }
            ++siguiente;
        }
        const int s = siguiente;
        hoja.set_filas(s);
        double* acumulados[] = {&tot.descuento, &tot.subtotal, &tot.iva, &tot.total};
        for (int i = 0; i < 4; ++i) {
            const int col = 6 + i;
            if (s > primera)
                hoja.escribir_formula(col, s, QStringLiteral("SUM(") + letras[i] + QString::number(primera) + QLatin1Char(':') +
                                                    letras[i] + QString::number(s - 1) + QLatin1Char(')'));
            else
                hoja.escribir_numero(col, s, 0);
            numero_negrita(hoja, col, s);
            // (the formula's value without evaluating it: the sheet's first evaluation after a write computes again every
            // formula above, the totals of every doctor before)
            *acumulados[i] += s > primera ? sumas[i] : 0.0;
        }
        linea_superior(hoja, s, 6, 9);
        siguiente = s + 2;
    }
    const int t = siguiente + 1;
    hoja.set_filas(t);
    hoja.escribir_texto(4, t, QStringLiteral("TOTAL GENERAL:"));
    hoja.unir(4, t, 2, 1);
    const double totales[] = {tot.descuento, tot.subtotal, tot.iva, tot.total};
    for (int i = 0; i < 4; ++i) {
        hoja.escribir_numero(6 + i, t, en_mascara(totales[i]));
        numero_negrita(hoja, 6 + i, t);
    }
    linea_superior(hoja, t, 6, 9);
    tot.fila_total = t;
    bloquear_hoja_reporte(hoja);
    return tot;
}

ResultadoResumenClinica llenar_resumen_ventas_clinica(Hoja& hoja, const FiltroResumenClinica& f)
{
    ResultadoResumenClinica res;
    dimensionar_hoja_reporte(hoja, 0, 0);
    dimensionar_hoja_reporte(hoja, 6, 11);

    // The third parties: the classifications of kind 4, in ascending id order.
    std::vector<std::pair<int, QString>> terceros;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 4 ORDER BY cla_id"));
        for (; !rs.eof(); rs.siguiente())
            terceros.emplace_back(rs.entero(QStringLiteral("cla_id")), rs.texto(QStringLiteral("cla_des")));
    }
    const int k = int(terceros.size());
    res.terceros = k;
    const int ultima_col = 11 + k;
    hoja.set_columnas(ultima_col);
    QStringList titulos{QStringLiteral("Factura"), QStringLiteral("Rif"),   QStringLiteral("Razón Social"),
                        QStringLiteral("Condición"), QStringLiteral("Status"), QStringLiteral("Emisión"),
                        QStringLiteral("Vence"),   QStringLiteral("Total"), QStringLiteral("Total Clinica")};
    const double anchos[] = {10.83, 10.5, 28.37, 7.62, 8.5, 8.33, 8.75, 8.83, 9.83};
    for (const auto& t : terceros)
        titulos << t.second;
    titulos << QStringLiteral("Iva") << QStringLiteral("Retenciones");
    const QColor claro = luz_3d();
    for (int c = 1; c <= ultima_col; ++c) {
        if (c <= 9)
            hoja.set_ancho_columna(c, anchos[c - 1]);
        else if (c < 10 + k)
            hoja.set_ancho_columna(c, 10);
        else if (c == ultima_col)
            hoja.set_ancho_columna(c, 9.33);
        hoja.escribir_texto(c, 6, titulos[c - 1].left(2000));
        hoja.modificar_estilo(c, 6, [&](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = claro;
            if (c >= 10 && c < 10 + k) {
                e.alineacion_h = AlineacionH::Izquierda;
                e.ajustar = true;
            }
        });
    }
    hoja.set_alto_fila(6, std::max(Hoja::alto_predeterminado, hoja.alto_necesario_fila(6)));

    const QDate hoy_ = QDate::currentDate();
    QString titulo = QStringLiteral("RESUMEN DE VENTAS Desde el ") + f.desde.value_or(hoy_).toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral(" Al ") + f.hasta.value_or(hoy_).toString(QStringLiteral("dd/MM/yyyy"));
    if (f.vendedor != 0)
        titulo += QStringLiteral(" VENDEDOR ") + f.nombre_vendedor.trimmed();
    preparar_encabezado_reporte(hoja, titulo, 1, false, 0, 0, 0, 0, false, 2);

    // What each document bills for third parties, in one grouped query: by document and second
    // classification of its lines' articles.
    QHash<QString, std::map<int, double>> por_documento;
    {
        QVariantList v;
        const QString sql = QStringLiteral("SELECT r.tipo_doc, r.numero, a.cla_id2, SUM(r.precio * r.cantidad) AS monto "
                                           "FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart "
                                           "INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                           "INNER JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli "
                                           "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc") +
                            condiciones_resumen(f, v) +
                            QStringLiteral(" AND a.cla_id2 IS NOT NULL GROUP BY r.tipo_doc, r.numero, a.cla_id2");
        Recordset rs;
        rs.abrir(sql, v);
        const auto [k_tipo_doc, k_numero, k_clase, k_monto] = rs.posiciones_campos({"tipo_doc", "numero", "cla_id2", "monto"});
        for (; !rs.eof(); rs.siguiente())
            por_documento[a_texto(rs.campo(k_tipo_doc)) + QLatin1Char('|') + a_texto(rs.campo(k_numero))][a_entero(rs.campo(k_clase))] +=
                a_doble(rs.campo(k_monto));
    }
    // The classifications of each column: the kind-4 ones with its description.
    std::vector<std::vector<int>> clases_columna(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i)
        for (const auto& t : terceros)
            if (t.second == terceros[size_t(i)].second)
                clases_columna[size_t(i)].push_back(t.first);

    const std::map<int, double> sin_terceros;
    const bool anulados_pedidos = f.status == QLatin1String("ANULADO");
    QVariantList v;
    // on MariaDB the dates and the double columns come as the server's text, which gives the same
    // values and spares the driver's conversion of each one (the float columns stay as they are:
    // their text is not the value the driver gives)
    const bool como_texto = !conexion().es_sqlite();
    const auto leida = [&](const char* nombre) {
        return columna_leida(QStringLiteral("e.") + QLatin1String(nombre), QLatin1String(nombre), como_texto);
    };
    const auto fecha_leida = [&](const char* nombre) {
        return columna_fecha_leida(QStringLiteral("e.") + QLatin1String(nombre), QLatin1String(nombre), como_texto);
    };
    const QString sql = QStringLiteral("SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, e.numcontrol, %1, %2, "
                                       "e.status, %3, %4, %5, %6, %7, e.total_islr, "
                                       "%8, e.total_islr2, c.razonsocial, t.td_nc")
                            .arg(fecha_leida("fecha_emision"), fecha_leida("fecha_vence"), leida("subtotal"), leida("texcenta"), leida("total"),
                                 leida("tiva"), leida("porc_ret_iva"), leida("ret_stndo")) +
                        kOrigenResumen + condiciones_resumen(f, v) +
                        QStringLiteral(" ORDER BY e.numcontrol, e.tipo_doc, e.numero");
    Recordset rs;
    rs.abrir(sql, v);
    // each column's position looked up once for all the rows
    const auto pos = [&](const char* nombre) { return rs.posicion_campo(QLatin1String(nombre)); };
    const int k_tipo_doc = pos("tipo_doc"), k_numero = pos("numero"), k_status = pos("status"), k_nc = pos("td_nc"),
              k_emision = pos("fecha_emision"), k_vence = pos("fecha_vence"), k_tiva = pos("tiva"),
              k_porc_ret = pos("porc_ret_iva"), k_islr = pos("total_islr"), k_stndo = pos("ret_stndo"), k_islr2 = pos("total_islr2"),
              k_tipo = pos("tipo"), k_codcli = pos("codcli"), k_razon = pos("razonsocial"), k_total = pos("total"),
              k_subtotal = pos("subtotal"), k_texcenta = pos("texcenta");
    // (a Null date or amount of a document stops the build)
    const auto doble = [&](int k) { return exigir_numero(rs.campo(k)); };
    for (; !rs.eof(); rs.siguiente()) {
        ++res.documentos;
        agregar_fila_hoja(hoja);
        const int fila = hoja.filas();
        const QString tipo_doc = a_texto(rs.campo(k_tipo_doc));
        const QString numero = a_texto(rs.campo(k_numero));
        const QString status = a_texto(rs.campo(k_status));
        const bool nc = a_doble(rs.campo(k_nc)) != 0;
        // An annulled document counts zero unless the report asks for the annulled ones.
        const QString estado = anulados_pedidos ? QString() : status;
        const auto cifra = [&](double monto) { return cifra_documento_reporte(monto, estado, nc); };
        const auto hallado = por_documento.constFind(tipo_doc + QLatin1Char('|') + numero);
        const std::map<int, double>& clases = hallado != por_documento.cend() ? *hallado : sin_terceros;
        double terceros_doc = 0;
        for (const auto& [id, monto] : clases)
            terceros_doc += monto;
        const QDate emision = a_fecha(no_nulo(rs.campo(k_emision)));
        const QDate vence = a_fecha(no_nulo(rs.campo(k_vence)));
        const double tiva = doble(k_tiva);
        // (a sale's IVA at the additional rate is inside its tiva)
        const double retenciones = tiva * doble(k_porc_ret) / 100 + (doble(k_islr) - doble(k_stndo)) + doble(k_islr2);
        hoja.escribir_texto(1, fila, tipo_doc + QLatin1Char(' ') + numero);
        hoja.escribir_texto(2, fila, a_texto(rs.campo(k_tipo)) + QLatin1Char('-') + a_texto(rs.campo(k_codcli)));
        hoja.escribir_texto(3, fila, a_texto(rs.campo(k_razon)));
        hoja.escribir_texto(4, fila, emision == vence ? QStringLiteral("Contado") : QStringLiteral("Crédito"));
        hoja.escribir_texto(5, fila, status);
        hoja.escribir_texto(6, fila, fecha_dma(emision));
        hoja.escribir_texto(7, fila, fecha_dma(vence));
        hoja.escribir_numero(8, fila, en_mascara(cifra(doble(k_total))));
        hoja.escribir_numero(9, fila, en_mascara(cifra(doble(k_subtotal) + doble(k_texcenta) - terceros_doc)));
        for (int i = 0; i < k; ++i) {
            double monto = 0;
            for (int id : clases_columna[size_t(i)]) {
                const auto it = clases.find(id);
                if (it != clases.end())
                    monto += it->second;
            }
            hoja.escribir_numero(10 + i, fila, cifra(monto));
        }
        hoja.escribir_numero(10 + k, fila, en_mascara(cifra(tiva)));
        hoja.escribir_numero(11 + k, fila, en_mascara(cifra(retenciones)));
        for (int c : {8, 9, 10 + k, 11 + k})
            hoja.modificar_estilo(c, fila, &kDerecha, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    }
    rs.cerrar();
    const int ultima = hoja.filas();
    agregar_fila_hoja(hoja);
    const int t = hoja.filas();
    hoja.escribir_texto(5, t, QStringLiteral("Total General"));
    hoja.unir(5, t, 2, 1);
    numero_negrita(hoja, 5, t);
    for (int c = 8; c <= ultima_col; ++c) {
        if (ultima >= 7) {
            const QString l = letras_columna(c);
            hoja.escribir_formula(c, t, QStringLiteral("SUM(") + l + QStringLiteral("7:") + l + QString::number(ultima) + QLatin1Char(')'));
        } else {
            hoja.escribir_numero(c, t, 0);
        }
        numero_negrita(hoja, c, t);
    }
    res.fila_total = t;
    return res;
}

double buscar_monto(const QString& documento, const QString& clasificacion)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT SUM(r.precio * r.cantidad) AS monto FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart "
                            "INNER JOIN clasificacion k ON k.cla_id = a.cla_id2 WHERE r.tipo_doc = ? AND r.numero = ? "
                            "AND k.cla_cod = 4 AND k.cla_des = ?"),
             {documento.left(2), documento.mid(2).trimmed().toInt(), clasificacion});
    return rs.eof() ? 0 : rs.doble(QStringLiteral("monto"));
}

}  // namespace morvel
