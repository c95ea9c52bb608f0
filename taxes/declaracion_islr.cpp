#include "taxes/declaracion_islr.h"

#include "core/ajustes_empresa.h"
#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace morvel {

namespace {

// A number as the workstation reads one, with either separator: sign, digits, separators,
// blanks around.
bool lee_como_numero(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?\\s*[0-9.,]*[0-9][0-9.,]*\\s*$"));
    return re.match(t).hasMatch();
}

// Leading characters dropped until the rest reads as a number; empty when nothing does.
QString parte_numerica(QString t) {
    while (!t.isEmpty() && !lee_como_numero(t)) t.remove(0, 1);
    return t;
}

QString sin_guiones(const QString& t) { return QString(t).remove(QLatin1Char('-')).trimmed(); }

QString sin_guiones_ni_puntos(const QString& t) {
    return QString(t).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
}

// A missing date (or the empty date 1900-01-01 of a NOT NULL column) gives an empty element.
QString fecha_texto(const QDate& d) {
    if (!d.isValid() || d.year() <= 1900) return QString();
    return fecha_dma(d);
}

// fecha_texto of rows that come by date: a day's text made once for its run of rows.
class FechasSeguidas {
public:
    const QString& texto(const QDate& d) {
        if (!hay_ || d != dia_) {
            dia_ = d;
            texto_ = fecha_texto(d);
            hay_ = true;
        }
        return texto_;
    }

private:
    bool hay_ = false;
    QDate dia_;
    QString texto_;
};

// The control number of the second concept: the last 8 characters of a longer number, as an
// 8-digit number; a value that is not a number loses leading characters until it is one.
bool control_segundo_concepto(const QVariant& v, QString& control) {
    if (v.isNull()) {
        control = QStringLiteral("0");
        return true;
    }
    const QString guardado = v.toString();
    if (!lee_como_numero(guardado)) {
        if (!guardado.trimmed().isEmpty()) {
            control = parte_numerica(guardado);
            if (control.isEmpty()) return false;
        } else {
            control = guardado;
        }
    } else if (guardado.size() > 8) {
        const QString ocho = guardado.trimmed().right(8);
        bool ok = false;
        const qlonglong n = ocho.toLongLong(&ok);
        control = ok ? QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) : ocho;
    } else {
        control = guardado.trimmed();
    }
    if (control.trimmed().isEmpty()) control = QStringLiteral("0");
    control = sin_guiones(control);
    return true;
}

// Writes the file's lines into the file being made as they come; `correcto` false once a line
// could not be written.
class Escritor {
public:
    explicit Escritor(ArchivoTextoEnCurso& archivo) : archivo_(archivo) {}
    void linea(const QString& l) { correcto = archivo_.escribir(l) && correcto; }
    void detalle(const QString& rif, const QString& factura, const QString& control, const QString& fecha,
                 const QString& concepto, double monto, double porcentaje) {
        linea(QStringLiteral("<DetalleRetencion>"));
        elemento(QStringLiteral("RifRetenido"), rif);
        elemento(QStringLiteral("NumeroFactura"), factura);
        elemento(QStringLiteral("NumeroControl"), control);
        elemento(QStringLiteral("FechaOperacion"), fecha);
        elemento(QStringLiteral("CodigoConcepto"), concepto);
        elemento(QStringLiteral("MontoOperacion"), numero_declaracion(monto));
        elemento(QStringLiteral("PorcentajeRetencion"), numero_porcentaje(porcentaje));
        linea(QStringLiteral("</DetalleRetencion>"));
        ++cuenta;
    }
    int cuenta = 0;
    bool correcto = true;

private:
    // One line composed in place (a month holds thousands of details); the value escaped as
    // toHtmlEscaped does, which leaves a value without <, >, & or " as it is.
    void elemento(const QString& nombre, const QString& valor) {
        const bool escapar = std::any_of(valor.cbegin(), valor.cend(), [](QChar c) {
            return c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&') || c == QLatin1Char('"');
        });
        const QString escapado = escapar ? valor.toHtmlEscaped() : valor;
        // "<nombre>valor</nombre>" copied into its room at once
        QString linea(2 * nombre.size() + escapado.size() + 5, Qt::Uninitialized);
        QChar* p = linea.data();
        const auto copiar = [&p](const QString& t) {
            std::copy(t.cbegin(), t.cend(), p);
            p += t.size();
        };
        *p++ = QLatin1Char('<');
        copiar(nombre);
        *p++ = QLatin1Char('>');
        copiar(escapado);
        *p++ = QLatin1Char('<');
        *p++ = QLatin1Char('/');
        copiar(nombre);
        *p++ = QLatin1Char('>');
        this->linea(linea);
    }
    // The percentage is not rounded: shortest plain form. A run of details shares few rates: the
    // last one's text is kept.
    const QString& numero_porcentaje(double v) {
        if (!hay_porcentaje_ || std::memcmp(&v, &porcentaje_, sizeof v) != 0) {
            porcentaje_ = v;
            porcentaje_texto_ = cifras_sin_ceros(v, 6);
            hay_porcentaje_ = true;
        }
        return porcentaje_texto_;
    }
    ArchivoTextoEnCurso& archivo_;
    bool hay_porcentaje_ = false;
    double porcentaje_ = 0;
    QString porcentaje_texto_;
};

// The purchase documents of one ISLR concept (1: first, with the documents marked for the
// declaration; 2: second) whose dates fall in [desde, hasta), each document once (its key is read,
// so two documents alike in every value written are two details), by date and number, ties by the
// other columns read in their order: the order SQLite's UNION gives (it merges its parts sorted by
// the ORDER BY and then every other column, to drop duplicates), where MariaDB's plans list rows
// tied on date and number in no fixed order, which could change from one run to the next.
QString consulta_compras(int concepto) {
    const QString sufijo = concepto == 1 ? QString() : QStringLiteral("2");
    QString sql =
        QStringLiteral("SELECT e.numero, e.tipo, e.codcli, e.numcontrol, e.fecha_islr%1 AS fecha, e.total_islr%1 AS base, "
                       "e.porc_ret_islr%1 AS porc, r.ret_cod_fiscal AS cod, p.tipo AS ptipo, p.codigo AS pcodigo, "
                       "e.tipo_doc, e.codprov FROM enccompra e INNER JOIN ret_islr r ON r.ret_id = e.ret_islr%1 "
                       "LEFT JOIN proveedor p ON p.codprov = e.provislr "
                       "WHERE e.total_islr%1 > 0 AND e.fecha_islr%1 >= ? AND e.fecha_islr%1 < ?")
            .arg(sufijo);
    if (concepto == 1)
        sql += QStringLiteral(
            " UNION SELECT e.numero, e.tipo, e.codcli, e.numcontrol, e.fecha_islr AS fecha, e.total_islr AS base, "
            "e.porc_ret_islr AS porc, '' AS cod, NULL AS ptipo, NULL AS pcodigo, e.tipo_doc, e.codprov FROM enccompra e "
            "WHERE e.total_islr = 0 AND e.dislr = -1 AND e.fecha_declaracion >= ? AND e.fecha_declaracion < ?");
    return sql + QStringLiteral(" ORDER BY 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12");
}

}  // namespace

QString numero_factura_declaracion(const QString& numero) {
    QString t = numero.trimmed();
    // digits alone read as a number and hold no "-" (most invoice numbers)
    if (!t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return t;
    if (t.isEmpty()) t = QStringLiteral("0");
    t = parte_numerica(t);
    return t.isEmpty() ? QString() : sin_guiones(t);
}

QString numero_declaracion(double valor) { return cifras_sin_ceros(redondear(valor, 2), 2); }

DeclaracionIslr escribir_declaracion_islr(Conexion& c, int mes, int anio, const QString& carpeta, const QString& rif_agente,
                                          const QDate& desde_nomina, const QDate& hasta_nomina) {
    DeclaracionIslr r;
    const bool anual = mes < 1;
    const QString mm = QStringLiteral("%1").arg(anual ? 0 : mes, 2, 10, QLatin1Char('0'));
    r.ruta = QDir(carpeta).filePath(QStringLiteral("ISLR%1%2.xml").arg(anio).arg(mm));
    const QDate desde = anual ? QDate(anio, 1, 1) : QDate(anio, mes, 1);
    const QDate hasta = anual ? desde.addYears(1) : desde.addMonths(1);

    // The lines go into a temporary file as they come, which takes the file's name at the end.
    ArchivoTextoEnCurso archivo(r.ruta, CodigoPagina::Iso88591);
    Escritor w(archivo);
    FechasSeguidas fechas;  // the purchases and the workers' records come by date
    // The purchase document being written (the last one, past the purchases): a failure names it;
    // both empty before the first one (a file that cannot be made names none).
    QString numero_actual, rif_actual;
    const auto fallo = [&] {
        r.error = QStringLiteral("Verifique la factura ") + numero_actual + QStringLiteral(" del proveedor ") + rif_actual;
        return r;
    };
    try {
        // Purchase documents, first concept then second; the file is made once the first query
        // is open.
        for (int concepto : {1, 2}) {
            QVariantList valores{desde, hasta};
            if (concepto == 1) valores << desde << hasta;
            Recordset rs;
            rs.abrir(c, consulta_compras(concepto), valores);
            if (concepto == 1) {
                if (!archivo.abrir()) return fallo();
                w.linea(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
                w.linea(QStringLiteral("<RelacionRetencionesISLR RifAgente=\"%1\" Periodo=\"%2%3\">")
                            .arg(rif_agente.toHtmlEscaped())
                            .arg(anio)
                            .arg(mm));
                if (!w.correcto) return fallo();
            }
            if (rs.eof()) continue;
            // the columns by position: a month holds thousands of documents
            const auto p = [&](const char* nombre) { return rs.posicion_campo(QLatin1String(nombre)); };
            const int p_ptipo = p("ptipo"), p_pcodigo = p("pcodigo"), p_tipo = p("tipo"), p_codcli = p("codcli");
            const int p_numero = p("numero"), p_control = p("numcontrol"), p_cod = p("cod"), p_fecha = p("fecha");
            const int p_base = p("base"), p_porc = p("porc");
            for (; !rs.eof(); rs.siguiente()) {
                const QString ptipo = a_texto(rs.campo(p_ptipo));
                const QString rif = !ptipo.isEmpty() ? ptipo + a_texto(rs.campo(p_pcodigo))
                                                     : a_texto(rs.campo(p_tipo)) + a_texto(rs.campo(p_codcli));
                const QString numero = a_texto(rs.campo(p_numero)).trimmed();
                numero_actual = numero;
                rif_actual = rif;
                const QString factura = numero_factura_declaracion(numero);
                QString control;
                bool control_ok = true;
                if (concepto == 1) {
                    control = a_texto(rs.campo(p_control)).trimmed();
                    if (control.isEmpty()) control = QStringLiteral("0");
                    control = sin_guiones(control);
                } else {
                    control_ok = control_segundo_concepto(rs.campo(p_control), control);
                }
                if (factura.isEmpty() || !control_ok) return fallo();
                QString codigo = a_texto(rs.campo(p_cod));
                if (codigo.trimmed().isEmpty())
                    codigo = rif.startsWith(QLatin1Char('V'), Qt::CaseInsensitive) ? QStringLiteral("053") : QStringLiteral("055");
                w.detalle(sin_guiones_ni_puntos(rif), factura, control, fechas.texto(a_fecha(rs.campo(p_fecha))), codigo,
                          a_doble(rs.campo(p_base)), a_doble(rs.campo(p_porc)));
                if (!w.correcto) return fallo();
                // the window's pending events, after each document: a long month keeps it answering
                QCoreApplication::processEvents();
            }
        }

        // Workers' withholding records of the period (the whole year in the yearly mode).
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT t.rif, r.fecha, r.monto, r.porc, r.cod_fiscal FROM trab_retencion r "
                                       "INNER JOIN trabajador t ON t.id_trabajador = r.id_trab "
                                       "WHERE r.fecha >= ? AND r.fecha < ? ORDER BY r.fecha, r.id_trab"),
                     {desde, hasta});
            for (; !rs.eof(); rs.siguiente()) {
                QString codigo = rs.texto(QStringLiteral("cod_fiscal"));
                if (codigo.trimmed().isEmpty()) codigo = QStringLiteral(" ");
                w.detalle(rs.texto(QStringLiteral("rif")), QStringLiteral("NA"), QStringLiteral("NA"),
                          fechas.texto(rs.fecha(QStringLiteral("fecha"))), codigo, rs.doble(QStringLiteral("monto")),
                          rs.doble(QStringLiteral("porc")));
                if (!w.correcto) return fallo();
            }
        }

        // Payroll amounts that form the workers' ISLR base, by worker and percentage; without a
        // range of its own, the period's.
        {
            const QDate nomina_desde = desde_nomina.isValid() && hasta_nomina.isValid() ? desde_nomina : desde;
            const QDate nomina_hasta = desde_nomina.isValid() && hasta_nomina.isValid() ? hasta_nomina.addDays(1) : hasta;
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT t.rif, t.id_trabajador, n.porc_islr, SUM(n.monto) AS monto, MAX(n.fecha_fin) AS fin "
                                       "FROM trab_nomina n INNER JOIN trabajador t ON t.id_trabajador = n.id_trabajador "
                                       "INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto "
                                       "INNER JOIN trab_tipo_nomina tn ON tn.id_tipo_nomina = k.id_tipo_nomina "
                                       "WHERE n.fecha_inicio >= ? AND n.fecha_fin < ? AND k.base_islr = -1 "
                                       "GROUP BY t.rif, t.id_trabajador, t.sueldo, t.nombre, t.apellido, n.porc_islr "
                                       "ORDER BY t.id_trabajador, n.porc_islr"),
                     {nomina_desde, nomina_hasta});
            for (; !rs.eof(); rs.siguiente()) {
                const QString rif = rs.texto(QStringLiteral("rif"));
                if (rif.trimmed().isEmpty()) continue;
                w.detalle(sin_guiones_ni_puntos(rif), QStringLiteral("NA"), QStringLiteral("NA"),
                          fecha_texto(rs.fecha(QStringLiteral("fin"))), QStringLiteral("001"), rs.doble(QStringLiteral("monto")),
                          rs.doble(QStringLiteral("porc_islr")));
                if (!w.correcto) return fallo();
            }
        }
    } catch (const ErrorBD&) {
        return fallo();
    }
    w.linea(QStringLiteral("</RelacionRetencionesISLR>"));
    r.detalles = w.cuenta;
    if (!w.correcto || !archivo.terminar()) return fallo();
    r.correcto = true;
    return r;
}

void generar_xml_retenciones_islr(int mes, int anio, const QString& carpeta) {
    DeclaracionIslr r;
    try {
        const Traspaso& t = traspaso();
        r = escribir_declaracion_islr(conexion(), mes, anio, carpeta, empresa().empresa_rif, t.fecha_reporte,
                                      t.fecha_reporte_hasta);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (!r.correcto) {
        mostrar_advertencia(r.error);
        return;
    }
    if (ui().pregunta_informacion(sesion().titulo_decision, QStringLiteral("Proceso Culminado.. Retenciones ISLR,Desea Ver el Archivo ")) ==
        Respuesta::Si)
        lanzador().abrir_documento(r.ruta);
}

}  // namespace morvel
