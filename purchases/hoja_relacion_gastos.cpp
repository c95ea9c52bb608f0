#include "purchases/hoja_relacion_gastos.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/valores.h"

#include <QHash>

namespace morvel {

namespace {

const QColor kLuz3d(227, 227, 227);

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

void texto_derecha_negrita(Hoja& h, int col, int fila, const QString& t, bool negrita, bool raya) {
    h.escribir_texto(col, fila, t);
    h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
        e.alineacion_h = AlineacionH::Derecha;
        e.negrita = negrita;
        if (raya) e.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)};
    });
}

// The rate of a line: the document's general rate for letter "A", else the rate of the letter
// valid at the line's date (kept for the rows that follow).
class TasasLinea {
public:
    double tasa(const QString& letra, const QDate& fecha, double piva) {
        if (letra == QLatin1String("A")) return piva;
        const QString k = letra + QLatin1Char('|') + fecha.toString(Qt::ISODate);
        auto it = tasas_.find(k);
        if (it == tasas_.end()) it = tasas_.insert(k, porcentaje_iva_vigente(letra, fecha));
        return *it;
    }
    // A credit note reduces the sums and an annulled document counts zero.
    double cifra(double v, const QString& tipo, const QString& status) {
        auto it = notas_.find(tipo);
        if (it == notas_.end()) it = notas_.insert(tipo, es_tipo_doc_nota_credito(tipo));
        return cifra_documento_reporte(v, status, *it);
    }

private:
    QHash<QString, double> tasas_;
    QHash<QString, bool> notas_;
};

}  // namespace

void escribir_encabezado_relacion_hoja(Hoja& h, EstadoHojaRelacion& s, int id_rel, const QDate& fecha, const QString& concepto) {
    h.set_filas(s.fila);
    h.escribir_texto(1, s.fila, QStringLiteral("Relación: ") + QString::number(id_rel) + QStringLiteral(" Fecha: ") +
                                    fecha.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + concepto);
    h.modificar_estilo(1, s.fila, [](EstiloCelda& e) {
        e.tamano = 13;
        e.negrita = true;
    });
    h.unir(1, s.fila, 8, 1);
    ++s.fila;
    h.set_filas(s.fila);
    escribir_titulos_relacion_hoja(h, s, s.fila);
}

void escribir_titulos_relacion_hoja(Hoja& h, const EstadoHojaRelacion& s, int fila) {
    static const char* const titulos[] = {"TD", "Número", "Código", "Nombre", "Articulo", "Descripción", "Sub Total", "Total"};
    const int anchos_impresion[] = {5, 10, 8, 20, 10, 20, 9, 9};
    const int anchos_informe[] = {4, 10, 8, 15, 10, 20, 9, 9};
    for (int c = 1; c <= 8; ++c) {
        h.escribir_texto(c, fila, QString::fromUtf8(titulos[c - 1]));
        h.set_ancho_columna(c, s.informe ? anchos_informe[c - 1] : anchos_impresion[c - 1]);
        h.modificar_estilo(c, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kLuz3d;
        });
    }
}

void escribir_renglon_relacion_hoja(Hoja& h, EstadoHojaRelacion& s, const QString& tipo, const QString& numero, const QString& codprov,
                                    const QString& nombre, const QString& codart, const QString& descripcion, double subtotal,
                                    double total) {
    h.set_filas(s.fila);
    h.escribir_texto(1, s.fila, tipo);
    h.escribir_texto(2, s.fila, numero);
    h.escribir_texto(3, s.fila, codprov);
    escribir_celda_texto(h, 4, s.fila, nombre, false, 10, false, true, false, false);
    h.escribir_texto(5, s.fila, codart);
    escribir_celda_texto(h, 6, s.fila, descripcion, false, 10, false, true, false, false);
    h.set_alto_fila(s.fila, h.alto_necesario_fila(s.fila) + 5);
    texto_derecha_negrita(h, 7, s.fila, monto(subtotal), false, false);
    texto_derecha_negrita(h, 8, s.fila, monto(total), false, false);
}

void escribir_totales_relacion_hoja(Hoja& h, EstadoHojaRelacion& s) {
    h.set_filas(s.fila);
    texto_derecha_negrita(h, 7, s.fila, monto(s.subtotal), true, true);
    texto_derecha_negrita(h, 8, s.fila, monto(s.total), true, true);
    s.subtotal = 0;
    s.total = 0;
    ++s.fila;
}

namespace {

void encabezado_reporte(Hoja& h, const QString& titulo, int columnas_direccion) {
    preparar_encabezado_reporte(h, titulo, columnas_direccion, false, 1, 1, 2, 3, false, 2);
}

}  // namespace

bool visualizar_relacion_hoja(Hoja& h, int id_rel) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 8);
    encabezado_reporte(h, QStringLiteral("Relación De Gastos"), 7);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.tipo_doc, r.numero, r.fecha, r.codprov, r.codart, r.desc_art, r.cantidad, r.precio, r.tipo_iva, "
                            "e.piva, e.status, g.id_rel, g.fecha_rel, g.descrip_rel, p.nombre FROM rencompra r INNER JOIN enccompra e ON "
                            "e.codprov = r.codprov AND e.numero = r.numero AND e.tipo_doc = r.tipo_doc INNER JOIN rel_gto g ON "
                            "g.id_rel = e.id_rel LEFT JOIN proveedor p ON p.codprov = e.codprov WHERE e.id_rel = ? "
                            "ORDER BY r.tipo_doc, r.numero, r.codprov, r.id_renglon"),
             {id_rel});
    if (rs.eof()) return false;
    EstadoHojaRelacion s;
    s.fila = 6;
    h.set_filas(6);
    escribir_encabezado_relacion_hoja(h, s, rs.entero(QStringLiteral("id_rel")), rs.fecha(QStringLiteral("fecha_rel")),
                                      rs.texto(QStringLiteral("descrip_rel")));
    ++s.fila;
    TasasLinea tasas;
    for (; !rs.eof(); rs.siguiente()) {
        const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
        const QString status = rs.texto(QStringLiteral("status"));
        const double subtotal = tasas.cifra(rs.doble(QStringLiteral("precio")) * rs.doble(QStringLiteral("cantidad")), tipo, status);
        const double tasa = tasas.tasa(rs.texto(QStringLiteral("tipo_iva")), rs.fecha(QStringLiteral("fecha")), rs.doble(QStringLiteral("piva")));
        s.subtotal = redondear(s.subtotal + subtotal, 2);
        const double total = redondear((tasa / 100 + 1) * subtotal, 2);
        s.total += total;
        escribir_renglon_relacion_hoja(h, s, tipo, rs.texto(QStringLiteral("numero")), rs.texto(QStringLiteral("codprov")),
                                       rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("codart")),
                                       rs.texto(QStringLiteral("desc_art")), subtotal, total);
        ++s.fila;
    }
    escribir_totales_relacion_hoja(h, s);
    bloquear_hoja_reporte(h);
    return true;
}

bool reporte_relaciones_hoja(Hoja& h, const FiltroReporteRelacion& f, const std::function<bool()>& avanzar) {
    QString sql = QStringLiteral("SELECT g.id_rel, g.fecha_rel, g.descrip_rel, e.tipo_doc, e.numero, e.codprov, e.piva, e.status, "
                                 "r.fecha, r.codart, r.desc_art, r.cantidad, r.precio, r.tipo_iva, p.nombre FROM rel_gto g ");
    QVariantList v;
    QString titulo;
    if (f.modo > 0) {
        sql += QStringLiteral("INNER JOIN enccompra e ON e.id_rel = g.id_rel INNER JOIN rencompra r ON r.codprov = e.codprov AND "
                              "r.numero = e.numero AND r.tipo_doc = e.tipo_doc LEFT JOIN proveedor p ON p.codprov = e.codprov "
                              "WHERE e.id_rel = ?");
        v << int(f.modo);
        titulo = QStringLiteral("Relación De Gastos");
    } else {
        const QString union_ = f.anuladas ? QStringLiteral("LEFT JOIN") : QStringLiteral("INNER JOIN");
        sql += union_ + QStringLiteral(" enccompra e ON e.id_rel = g.id_rel ") + union_ +
               QStringLiteral(" rencompra r ON r.codprov = e.codprov AND r.numero = e.numero AND r.tipo_doc = e.tipo_doc "
                              "LEFT JOIN proveedor p ON p.codprov = e.codprov WHERE g.fecha_rel >= ? AND g.fecha_rel < ? AND g.id_rel > 0");
        v << f.desde << f.hasta.addDays(1);
        titulo = QStringLiteral("Relación De Gastos Desde el ") + f.desde.toString(QStringLiteral("dd/MM/yyyy")) +
                 QStringLiteral(" Al ") + f.hasta.toString(QStringLiteral("dd/MM/yyyy"));
    }
    sql += QStringLiteral(" ORDER BY g.id_rel, e.tipo_doc, e.numero, e.codprov, r.id_renglon");
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 8);
    encabezado_reporte(h, titulo, 1);
    h.set_filas_fijas(5);
    Recordset rs;
    rs.abrir(sql, v);
    if (rs.eof()) return false;
    EstadoHojaRelacion s;
    s.informe = true;
    s.fila = 6;
    int actual = rs.entero(QStringLiteral("id_rel"));
    escribir_encabezado_relacion_hoja(h, s, actual, rs.fecha(QStringLiteral("fecha_rel")), rs.texto(QStringLiteral("descrip_rel")));
    ++s.fila;
    TasasLinea tasas;
    for (; !rs.eof(); rs.siguiente()) {
        const int id = rs.entero(QStringLiteral("id_rel"));
        if (id != actual) {
            escribir_totales_relacion_hoja(h, s);
            actual = id;
            escribir_encabezado_relacion_hoja(h, s, id, rs.fecha(QStringLiteral("fecha_rel")), rs.texto(QStringLiteral("descrip_rel")));
            ++s.fila;
        }
        if (!rs.nulo(QStringLiteral("precio"))) {
            const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
            const double subtotal =
                tasas.cifra(rs.doble(QStringLiteral("precio")) * rs.doble(QStringLiteral("cantidad")), tipo, rs.texto(QStringLiteral("status")));
            const double tasa =
                tasas.tasa(rs.texto(QStringLiteral("tipo_iva")), rs.fecha(QStringLiteral("fecha")), rs.doble(QStringLiteral("piva")));
            const double total = subtotal * (1 + tasa / 100);
            s.subtotal += subtotal;
            s.total += total;
            s.general += total;
            escribir_renglon_relacion_hoja(h, s, tipo, rs.texto(QStringLiteral("numero")), rs.texto(QStringLiteral("codprov")),
                                           rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("codart")),
                                           rs.texto(QStringLiteral("desc_art")), subtotal, total);
        }
        ++s.fila;
        if (avanzar && !avanzar()) return true;
    }
    escribir_totales_relacion_hoja(h, s);
    if (f.modo < 0) {
        h.set_filas(s.fila);
        texto_derecha_negrita(h, 6, s.fila, QStringLiteral("TOTAL GENERAL: "), true, false);
        h.unir(6, s.fila, 2, 1);
        texto_derecha_negrita(h, 8, s.fila, monto(s.general), true, false);
    }
    bloquear_hoja_reporte(h);
    return true;
}

}  // namespace morvel
