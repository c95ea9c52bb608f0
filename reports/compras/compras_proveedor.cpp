#include "reports/compras/compras_proveedor.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/libros_fiscales.h"
#include "core/negocio/pagos.h"
#include "core/negocio/textos_unidos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/valores.h"
#include "reports/hoja_tabla.h"
#include "taxes/libro_compras_importacion.h"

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
    QString tipo, codcli, nombre, codprov;
};

bool seguir(const std::function<bool()>& avanzar) { return !avanzar || avanzar(); }

// The conditions both queries share: the period and the fiscal rule (an annulled document is
// listed, its figures counted 0).
QString condiciones(const FiltrosComprasProveedor& f, QVariantList& valores) {
    QString w = QStringLiteral(" WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ?");
    valores << f.desde << f.hasta.addDays(1);
    if (!f.todos) w += QStringLiteral(" AND t.td_fiscal <> 0");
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
            grupos.push_back({rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codcli")), rs.texto(QStringLiteral("nombre")),
                              rs.texto(QStringLiteral("codprov"))});
    }

    // the documents of the period, by the identification recorded on them (one query for all groups)
    std::map<std::pair<QString, QString>, std::vector<DocumentoCompra>> documentos;
    if (!grupos.empty()) {
        QVariantList vd;
        // on MariaDB the dates and figures of each document come as the server's texts, all of
        // them in one column ("cifras", cifras_unidas_sql), and its texts in another ("textos",
        // textos_unidos_sql): the driver's own reading of every value costs more than the rest
        // of the row; the texts give the same dates and numbers
        const bool unidas = !c.es_sqlite();
        static const char* const kTextos[] = {"e.tipo_doc", "e.numero", "e.codprov", "e.tipo", "e.codcli", "e.numcontrol", "e.status",
                                              "p.nombre"};
        static const char* const kCifras[] = {"e.fecha_emision", "e.fecha_vence",
                                              "e.subtotal * (CASE WHEN e.dolar > 0 THEN e.dolar ELSE 1 END)",
                                              "e.total * (CASE WHEN e.dolar > 0 THEN e.dolar ELSE 1 END)", "e.descuento",
                                              nullptr, "e.porc_ret_islr", "e.total_islr",
                                              "e.ret_stndo", "e.porc_ret_islr2", "e.total_islr2", "e.ret_stndo2", "e.porc_ret_iva",
                                              "t.td_nc"};
        enum { Fecha, Vence, Subtotal, Total, Descuento, Tiva, PorcIslr, Islr, Stndo, PorcIslr2, Islr2, Stndo2, PorcIva, Nc, NumCifras };
        QStringList textos, cifras, nombres;
        for (const char* t : kTextos) textos << QLatin1String(t);
        for (int i = 0; i < NumCifras; ++i) {
            // the IVA: the stored tiva holds every rate, so the additional part is added only when
            // the document keeps it apart (no rate and base of its own)
            cifras << (i == Tiva ? iva_retenible_compra_sql(QStringLiteral("e."), true) : QString::fromLatin1(kCifras[i]));
            nombres << QStringLiteral("c%1").arg(i);
        }
        QStringList columnas;
        if (unidas) {
            columnas << textos_unidos_sql(textos) + QStringLiteral(" AS textos") << cifras_unidas_sql(cifras) + QStringLiteral(" AS cifras");
        } else {
            columnas = textos;
            for (int i = 0; i < NumCifras; ++i) columnas << cifras[i] + QStringLiteral(" AS ") + nombres[i];
        }
        // (on MariaDB documents tied on the order, of another type or supplier, follow their keys: its
        // sort lists them in no fixed order, which moves with the width of the row)
        const QString sd = QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) + kTablas + condiciones(f, vd) +
                           QStringLiteral(" ORDER BY e.tipo, e.codcli, e.fecha_declaracion, e.fecha_emision, e.numero") +
                           (unidas ? QStringLiteral(", e.tipo_doc, e.codprov") : QString());
        Recordset rs;
        rs.abrir(c, sd, vd);
        FilaCifras fila(rs, nombres);
        TextosUnidos textos_fila(int(textos.size()));
        const int k_textos = unidas ? rs.posicion_campo(QStringLiteral("textos")) : -1;
        int k[NumCifras];
        for (int i = 0; i < NumCifras; ++i) k[i] = fila.posicion(nombres[i]);
        const auto texto = [&](int i) { return unidas ? textos_fila.texto(i) : a_texto(rs.campo(i)); };
        const auto doble = [&](int i) { return fila.numero(k[i]); };
        // the dollar products and the IVA with its additional part as the server hands them: at
        // their columns' five decimals (SQLite computes them at the full double)
        const auto a_cinco = [&](int i) { return suma_de_columna(c, doble(i), 5); };
        // the documents come by identification: each one's list is looked up once
        std::vector<DocumentoCompra>* lista = nullptr;
        QString tipo_lista, codcli_lista;
        for (; !rs.eof(); rs.siguiente()) {
            fila.leer();
            if (unidas) textos_fila.leer(rs.campo(k_textos));
            DocumentoCompra d;
            d.tipo_doc = texto(0);
            d.numero = texto(1);
            d.codprov = texto(2);
            d.numcontrol = texto(5);
            d.status = texto(6).toUpper();
            d.fecha = fila.fecha(k[Fecha]);
            const QDate vence = fila.fecha(k[Vence]);
            d.pago = d.fecha.isValid() && vence == d.fecha ? QStringLiteral("CONTADO") : QStringLiteral("CRÉDITO");
            d.nombre = texto(7);
            // (the integers of "cifras" are whole numbers)
            const bool nc = (unidas ? int(doble(Nc)) : a_entero(rs.campo(k[Nc]))) != 0;
            const double tiva = a_cinco(Tiva);
            const double ret_iva = tiva * doble(PorcIva) / 100.0;
            const double islr = islr_retenido_compra(doble(Islr), doble(PorcIslr), doble(Stndo), doble(Islr2), doble(PorcIslr2), doble(Stndo2));
            const double total = a_cinco(Total);
            // a credit note reduces every figure, whatever sign it was stored with; an annulled
            // document counts 0; any other document's figures count as stored
            const bool anulado = documento_anulado(d.status);
            const auto contada = [nc, anulado](double x) { return cifra_contada(x, anulado, nc); };
            d.montos[0] = contada(doble(Descuento));
            d.montos[1] = contada(a_cinco(Subtotal));
            d.montos[2] = contada(tiva);
            d.montos[3] = contada(islr);
            d.montos[4] = contada(ret_iva);
            d.montos[5] = contada(total - islr - ret_iva);
            QString tipo = texto(3), codcli = texto(4);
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
                // two supplier codes of one identification are two groups: each lists its own
                // documents, so none is listed, nor added to the totals, twice
                if (d.codprov != g.codprov) continue;
                crecer(r);
                {
                    Hoja::EscritorFila w(h, r, primera_monto + 5);
                    w.texto(1, d.tipo_doc + QLatin1Char(' ') + d.numero);
                    // the format first: the date then keeps it (the style is worked out once per sheet)
                    static const char formato_fecha = 0;
                    w.modificar_estilo(2, &formato_fecha, 0, [](EstiloCelda& e) { e.formato = QStringLiteral("dd/mm/yyyy"); });
                    if (d.fecha.isValid()) w.fecha(2, d.fecha);
                    w.texto(3, d.numcontrol);
                    if (k) w.texto(4, d.nombre);
                    w.texto(4 + k, d.status);
                    w.texto(5 + k, d.pago);
                    for (int i = 0; i < 6; ++i) {
                        escribir_monto(w, primera_monto + i, d.montos[i]);
                        suma[i] += d.montos[i];
                    }
                }
                if (f.productos) {
                    const auto p = productos.find({d.tipo_doc, d.numero, d.codprov});
                    escribir_celda_texto(h, 12 + k, r, p == productos.end() ? QString() : p->second.left(2000), false, 10, false, true,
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
    h.escribir_texto(4 + k, r, QStringLiteral("TOTAL GENERAL:"));  // plain: only the amounts are bold
    h.unir(4 + k, r, 2, 1);
    const double montos[6] = {t.descuento, t.subtotal, t.iva, t.islr, t.ret_iva, t.total};
    for (int i = 0; i < 6; ++i) escribir_monto(h, primera_monto + i, r, montos[i], true);
    subrayar_totales(h, r, primera_monto, columnas);
    bloquear_hoja_reporte(h);
    return t;
}

}  // namespace morvel
