#include "reports/compras_proveedor.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/pagos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/valores.h"
#include "reports/hoja_tabla.h"

#include <QColor>

#include <cmath>
#include <map>
#include <vector>

namespace morvel {

namespace {

struct DocumentoCompra {
    QString tipo_doc, numero, codprov, numcontrol, status, pago, nombre;
    QDate fecha;
    double montos[6] = {};  // discount, subtotal, IVA, ISLR withheld, IVA withheld, net total
};

struct Grupo {
    QString tipo, codcli, nombre;
};

bool seguir(const std::function<bool()>& avanzar) { return !avanzar || avanzar(); }

// The conditions both queries share: the period, the fiscal rule, no annulled document.
QString condiciones(const FiltrosComprasProveedor& f, QVariantList& valores) {
    QString w = QStringLiteral(" WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ?");
    valores << f.desde << f.hasta.addDays(1);
    if (!f.todos) w += QStringLiteral(" AND t.td_fiscal <> 0");
    w += condicion_sin_anulados(QStringLiteral("e.status"));
    return w;
}

const QString kTablas = QStringLiteral(
    " FROM tipo_doc t INNER JOIN enccompra e ON t.td_tipo = e.tipo_doc INNER JOIN proveedor p ON p.codprov = e.codprov");

}  // namespace

double islr_retenido_compra(double base1, double porc1, double sustraendo1, double base2, double porc2, double sustraendo2) {
    return (base1 * porc1 / 100.0 - sustraendo1) + (base2 * porc2 / 100.0 - sustraendo2);
}

TotalesComprasProveedor generar_compras_proveedor(Conexion& c, Hoja& h, const FiltrosComprasProveedor& f,
                                                  const std::function<bool()>& avanzar) {
    const int k = f.detallados ? 1 : 0;
    const int columnas = 11 + k + (f.productos ? 1 : 0);
    const int primera_monto = 6 + k;
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, columnas);
    preparar_encabezado_reporte(h, QStringLiteral("COMPRAS POR PROVEEDOR Desde El ") + fecha_hoja(f.desde) + QStringLiteral(" Al ") +
                                       fecha_hoja(f.hasta),
                                7, false, 1, 1, 2, 3, false, 2);

    // the groups: one per supplier code and the identification recorded on its documents
    QVariantList vg;
    QString sg = QStringLiteral("SELECT DISTINCT e.tipo, e.codcli, p.nombre, p.codprov") + kTablas + condiciones(f, vg);
    if (!f.codprov.trimmed().isEmpty()) {
        sg += QStringLiteral(" AND e.codprov = ?");
        vg << f.codprov;
    }
    sg += QStringLiteral(" ORDER BY e.tipo, e.codcli, p.nombre, p.codprov");
    std::vector<Grupo> grupos;
    {
        Recordset rs;
        rs.abrir(c, sg, vg);
        for (; !rs.eof(); rs.siguiente())
            grupos.push_back({rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codcli")), rs.texto(QStringLiteral("nombre"))});
    }

    // the documents of the period, by the identification recorded on them (one query for all groups)
    std::map<std::pair<QString, QString>, std::vector<DocumentoCompra>> documentos;
    if (!grupos.empty()) {
        QVariantList vd;
        // MariaDB's dates and plain amounts come as the server's text (see columna_leida); the
        // computed ones and the narrower columns are read as they were
        const bool texto = !c.es_sqlite();
        const auto leida = [&](const char* columna) {
            return columna_leida(QStringLiteral("e.") + QLatin1String(columna), QLatin1String(columna), texto);
        };
        const QString sd =
            QStringLiteral("SELECT e.tipo_doc, e.numero, e.codprov, e.tipo, e.codcli, %1, %2, e.numcontrol, "
                           "e.subtotal * (CASE WHEN e.dolar > 0 THEN e.dolar ELSE 1 END) AS subtotal, "
                           "e.total * (CASE WHEN e.dolar > 0 THEN e.dolar ELSE 1 END) AS total, %3, "
                           "COALESCE(e.tiva, 0) + COALESCE(e.tiva_adi, 0) AS tiva, e.status, %4, %5, %6, "
                           "e.porc_ret_islr2, e.total_islr2, e.ret_stndo2, %7, t.td_nc, p.nombre AS razonsocial")
                .arg(leida("fecha_emision"), leida("fecha_vence"), leida("descuento"), leida("porc_ret_islr"), leida("total_islr"),
                     leida("ret_stndo"), leida("porc_ret_iva")) +
            kTablas + condiciones(f, vd) + QStringLiteral(" ORDER BY e.tipo, e.codcli, e.fecha_declaracion, e.fecha_emision, e.numero");
        Recordset rs;
        rs.abrir(c, sd, vd);
        const auto pos = [&rs](const char* nombre) { return rs.posicion_campo(QLatin1String(nombre)); };
        const int k_tipo_doc = pos("tipo_doc"), k_numero = pos("numero"), k_codprov = pos("codprov"), k_tipo = pos("tipo"), k_codcli = pos("codcli"),
                  k_fecha = pos("fecha_emision"), k_vence = pos("fecha_vence"), k_numcontrol = pos("numcontrol"), k_subtotal = pos("subtotal"),
                  k_total = pos("total"), k_descuento = pos("descuento"), k_tiva = pos("tiva"), k_status = pos("status"),
                  k_porc_islr = pos("porc_ret_islr"), k_islr = pos("total_islr"), k_stndo = pos("ret_stndo"), k_porc_islr2 = pos("porc_ret_islr2"),
                  k_islr2 = pos("total_islr2"), k_stndo2 = pos("ret_stndo2"), k_porc_iva = pos("porc_ret_iva"), k_nc = pos("td_nc"),
                  k_razon = pos("razonsocial");
        const auto doble = [&rs](int i) { return a_doble(rs.campo(i)); };
        // the documents come by identification: each one's list is looked up once
        std::vector<DocumentoCompra>* lista = nullptr;
        QString tipo_lista, codcli_lista;
        for (; !rs.eof(); rs.siguiente()) {
            DocumentoCompra d;
            d.tipo_doc = a_texto(rs.campo(k_tipo_doc));
            d.numero = a_texto(rs.campo(k_numero));
            d.codprov = a_texto(rs.campo(k_codprov));
            d.numcontrol = a_texto(rs.campo(k_numcontrol));
            d.status = a_texto(rs.campo(k_status)).toUpper();
            d.fecha = a_fecha(rs.campo(k_fecha));
            const QDate vence = a_fecha(rs.campo(k_vence));
            d.pago = d.fecha.isValid() && vence == d.fecha ? QStringLiteral("CONTADO") : QStringLiteral("CRÉDITO");
            d.nombre = a_texto(rs.campo(k_razon));
            const bool nc = a_entero(rs.campo(k_nc)) != 0;
            const double tiva = doble(k_tiva);
            const double ret_iva = tiva * doble(k_porc_iva) / 100.0;
            const double islr = islr_retenido_compra(doble(k_islr), doble(k_porc_islr), doble(k_stndo), doble(k_islr2), doble(k_porc_islr2),
                                                     doble(k_stndo2));
            const double total = doble(k_total);
            // a credit note reduces every figure, whatever sign it was stored with
            const double s = signo_documento(nc);
            d.montos[0] = s * std::fabs(doble(k_descuento));
            d.montos[1] = s * std::fabs(doble(k_subtotal));
            d.montos[2] = s * std::fabs(tiva);
            d.montos[3] = s * std::fabs(islr);
            d.montos[4] = s * std::fabs(ret_iva);
            d.montos[5] = s * std::fabs(total - islr - ret_iva);
            QString tipo = a_texto(rs.campo(k_tipo)), codcli = a_texto(rs.campo(k_codcli));
            if (!lista || tipo != tipo_lista || codcli != codcli_lista) {
                lista = &documentos[{tipo, codcli}];
                tipo_lista = std::move(tipo);
                codcli_lista = std::move(codcli);
            }
            lista->push_back(std::move(d));
        }
    }

    // the lines' descriptions of every document of the report, in one query
    std::map<ClaveDocumentoCompra, QString> productos;
    if (f.productos && !grupos.empty()) {
        QVariantList vp;
        const QString documentos = QStringLiteral("SELECT e.tipo_doc, e.numero, e.codprov") + kTablas + condiciones(f, vp);
        productos = descripciones_renglones_compras(c, documentos, vp);
    }

    TotalesComprasProveedor t;
    int r = 6;
    // the sheet grows by rows only (the columns stay as sized)
    auto crecer = [&](int fila) {
        if (h.filas() < fila) h.set_filas(fila);
    };
    for (const Grupo& g : grupos) {
        // group heading and column headings
        crecer(r);
        h.escribir_texto(1, r, g.tipo + QLatin1Char(' ') + g.codcli + QLatin1Char(' ') + g.nombre);
        h.modificar_estilo(1, r, [](EstiloCelda& e) { e.tamano = 11; });
        h.unir(1, r, 9, 1);
        ++r;
        crecer(r);
        struct Titulo {
            const char* texto;
            double ancho;
            bool monto;
        };
        std::vector<Titulo> titulos = {{"Documento", 9, false}, {"Fecha", 8, false}, {"Nro. Control", 10, false}};
        if (k) titulos.push_back({"Proveedor", 20, false});
        for (const Titulo& x : std::initializer_list<Titulo>{{"Status", 9, false}, {"Pago", 8, false}, {"Dscto", 6, true},
                                                            {"Sub Total", 8, true}, {"Iva", 8, true}, {"Ret. ISLR", 8, true},
                                                            {"Ret. IVA", 8, true}, {"Total", 8, true}})
            titulos.push_back(x);
        if (f.productos) titulos.push_back({"Productos", 15, false});
        for (int i = 0; i < int(titulos.size()); ++i) {
            h.escribir_texto(i + 1, r, QString::fromUtf8(titulos[size_t(i)].texto));
            h.set_ancho_columna(i + 1, titulos[size_t(i)].ancho);
            const bool monto = titulos[size_t(i)].monto;
            h.modificar_estilo(i + 1, r, [monto](EstiloCelda& e) {
                e.negrita = true;
                e.color_fondo = QColor(190, 190, 190);
                if (monto) e.alineacion_h = AlineacionH::Derecha;
            });
        }
        ++r;
        const int primera = r;
        double suma[6] = {};
        auto it = documentos.find({g.tipo, g.codcli});
        if (it != documentos.end()) {
            for (const DocumentoCompra& d : it->second) {
                crecer(r);
                h.escribir_texto(1, r, d.tipo_doc + QLatin1Char(' ') + d.numero);
                // the format first: the date then keeps it (the style is worked out once per sheet)
                static const char formato_fecha = 0;
                h.modificar_estilo(2, r, &formato_fecha, 0, [](EstiloCelda& e) { e.formato = QStringLiteral("dd/mm/yyyy"); });
                if (d.fecha.isValid()) h.escribir_fecha(2, r, d.fecha);
                h.escribir_texto(3, r, d.numcontrol);
                if (k) h.escribir_texto(4, r, d.nombre);
                h.escribir_texto(4 + k, r, d.status);
                h.escribir_texto(5 + k, r, d.pago);
                for (int i = 0; i < 6; ++i) {
                    escribir_monto(h, primera_monto + i, r, d.montos[i]);
                    suma[i] += d.montos[i];
                }
                if (f.productos) {
                    const auto p = productos.find({d.tipo_doc, d.numero, d.codprov});
                    escribir_celda_texto(h, 12 + k, r, p == productos.end() ? QString() : p->second.left(2000), false, 9, false, true,
                                         false, false);
                }
                ++t.documentos;
                ++r;
            }
        }
        // the supplier's subtotal: a sum formula per amount column
        crecer(r);
        for (int i = 0; i < 6; ++i) {
            const int col = primera_monto + i;
            const QString l = letras_columna(col);
            h.escribir_formula(col, r, QStringLiteral("SUM(%1%2:%1%3)").arg(l).arg(primera).arg(r - 1));
            h.modificar_estilo(col, r, [](EstiloCelda& e) {
                e.negrita = true;
                e.formato = QStringLiteral("#,##0.00");
                e.alineacion_h = AlineacionH::Derecha;
            });
            // the sum the formula shows, as the sheet rounds it
            double* acumulado[6] = {&t.descuento, &t.subtotal, &t.iva, &t.islr, &t.ret_iva, &t.total};
            *acumulado[i] += std::round(suma[i] * 100.0) / 100.0;
        }
        subrayar_totales(h, r, primera_monto, columnas);
        r += 2;
        ++t.grupos;
        if (!seguir(avanzar)) return t;
    }
    // the grand total, after two empty rows
    ++r;
    dimensionar_hoja_reporte(h, r, columnas);
    escribir_etiqueta(h, 4 + k, r, QStringLiteral("TOTAL GENERAL:"));
    h.unir(4 + k, r, 2, 1);
    const double montos[6] = {t.descuento, t.subtotal, t.iva, t.islr, t.ret_iva, t.total};
    for (int i = 0; i < 6; ++i) escribir_monto(h, primera_monto + i, r, montos[i], true);
    subrayar_totales(h, r, primera_monto, columnas);
    bloquear_hoja_reporte(h);
    return t;
}

}  // namespace morvel
