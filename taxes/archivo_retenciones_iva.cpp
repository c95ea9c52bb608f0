#include "taxes/archivo_retenciones_iva.h"

#include "core/ajustes_empresa.h"
#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "core/ui/interfaz.h"
#include "taxes/resumen_retenciones_iva.h"

#include <QSet>

#include <cmath>

namespace morvel {

namespace {

QString sin_guiones_ni_puntos(const QString& t) { return QString(t).remove(QLatin1Char('-')).remove(QLatin1Char('.')); }

// One row per purchase document and (rate, letter) of its taxed lines, a document's rows
// together and by rate ascending. The group is the order's key: the document's own columns and
// its IVA supplier's (by its key) are the same on every line of the document, so the server sorts
// once for the groups and the order.
QString consulta(const Conexion& c) {
    return consulta_agrupada_cifras_texto(
        c,
        {QStringLiteral("a.tipo_doc"), QStringLiteral("a.numero"), QStringLiteral("a.codprov"), QStringLiteral("a.fecha_emision"),
         QStringLiteral("a.tipo"), QStringLiteral("a.codcli"), QStringLiteral("a.numcontrol"), QStringLiteral("a.numeroa"),
         QStringLiteral("a.nro_comp_iva"), QStringLiteral("a.total_excento"), QStringLiteral("a.porc_ret_iva"),
         QStringLiteral("a.piva_adi"), QStringLiteral("a.tiva_adi"), QStringLiteral("a.biva_adi"), QStringLiteral("e.codprov AS eprov"),
         QStringLiteral("e.tipo AS etipo"), QStringLiteral("e.codigo AS ecodigo"), QStringLiteral("d.porc_iva"),
         // the sums at the decimals the server gives them: the lines' base at their five, the
         // IVA and total (over 100) at nine
         QStringLiteral("d.tipo_iva"), columna_a_decimales_sql(c, QStringLiteral("SUM(d.precio * d.cantidad)"), 5) + QStringLiteral(" AS base"),
         columna_a_decimales_sql(c, QStringLiteral("SUM(d.precio * d.cantidad * d.porc_iva / 100)"), 9) + QStringLiteral(" AS iva"),
         columna_a_decimales_sql(c, QStringLiteral("SUM(d.precio * d.cantidad * (1 + d.porc_iva / 100))"), 9) +
             QStringLiteral(" AS total")},
        // The period's documents lead the join (MariaDB by STRAIGHT_JOIN): its planner may
        // otherwise read every purchase line before the withholding dates.
        QStringLiteral(" FROM enccompra a %1 rencompra d ON d.tipo_doc = a.tipo_doc AND d.numero = a.numero AND d.codprov = a.codprov "
                       "LEFT JOIN proveedor e ON e.codprov = a.proviva "
                       "WHERE d.porc_iva <> 0 AND a.porc_ret_iva <> 0 AND a.fecha_iva >= ? AND a.fecha_iva < ? "
                       "GROUP BY a.fecha_emision, a.tipo_doc, a.numero, a.codprov, d.porc_iva, d.tipo_iva")
            .arg(c.es_sqlite() ? QStringLiteral("INNER JOIN") : QStringLiteral("STRAIGHT_JOIN")),
        {QStringLiteral("fecha_emision"), QStringLiteral("total_excento"), QStringLiteral("porc_ret_iva"),
         QStringLiteral("piva_adi"), QStringLiteral("tiva_adi"), QStringLiteral("biva_adi"), QStringLiteral("porc_iva"), QStringLiteral("base"),
         QStringLiteral("iva"), QStringLiteral("total")},
        QStringLiteral("a.fecha_emision, a.tipo_doc, a.numero, a.codprov, d.porc_iva, d.tipo_iva"));
}

struct Grupo {
    QString tipo_iva;
    double alicuota = 0, base = 0, iva = 0, total = 0;
};

}  // namespace

QString nombre_archivo_retenciones_iva(const QString& carpeta, const QDate& hasta) {
    const QString nombre = QStringLiteral("RETIVA%1%2.txt").arg(hasta.year(), 4, 10, QLatin1Char('0')).arg(hasta.month(), 2, 10, QLatin1Char('0'));
    if (carpeta.isEmpty()) return nombre;
    if (carpeta.endsWith(QLatin1Char('/')) || carpeta.endsWith(QLatin1Char('\\'))) return carpeta + nombre;
    return carpeta + QLatin1Char('/') + nombre;
}

namespace {

// Appends the amount as monto_archivo_retenciones_iva gives it (the file writes five amounts a line).
void agregar_monto(QString& linea, double valor) {
    // no trailing zeros of the decimals, nor the point they leave last, nor the zero before it
    const QString t = cifras_sin_ceros(std::abs(redondear(valor, 2)), 2);
    linea += QLatin1Char(' ');
    linea += t.startsWith(QLatin1String("0.")) ? QStringView(t).mid(1) : QStringView(t);
}

}  // namespace

QString monto_archivo_retenciones_iva(double valor) {
    QString t;
    agregar_monto(t, valor);
    return t;
}

ArchivoRetencionesIva escribir_archivo_retenciones_iva(Conexion& c, const QDate& desde, const QDate& hasta,
                                                       const QString& carpeta, const QString& rif_agente,
                                                       const QString& modulo) {
    ArchivoRetencionesIva r;
    r.ruta = nombre_archivo_retenciones_iva(carpeta, hasta);
    const QString agente = sin_guiones_ni_puntos(rif_agente);
    const QString periodo = QStringLiteral("%1%2").arg(hasta.year(), 4, 10, QLatin1Char('0')).arg(hasta.month(), 2, 10, QLatin1Char('0'));
    const QSet<QString> creditos = tipos_doc_con_bandera(c, QStringLiteral("td_nc"));
    const QSet<QString> debitos = tipos_doc_con_bandera(c, QStringLiteral("td_nd"));
    const QString tab(QLatin1Char('\t'));
    const QString tipo_operacion = modulo.left(1);

    Recordset rs;
    rs.abrir(c, consulta(c), {desde, hasta.addDays(1)});
    // the columns by position: the loop reads every one of them on each of the period's rows
    const auto col = [&rs](const char* nombre) { return rs.posicion_campo(QString::fromLatin1(nombre)); };
    const int c_tipo_doc = col("tipo_doc"), c_numero = col("numero"), c_codprov = col("codprov"), c_emision = col("fecha_emision"),
              c_tipo = col("tipo"), c_codcli = col("codcli"), c_eprov = col("eprov"), c_etipo = col("etipo"),
              c_ecodigo = col("ecodigo"), c_control = col("numcontrol"), c_numeroa = col("numeroa"),
              c_comprobante = col("nro_comp_iva"), c_exento = col("total_excento"), c_porc_ret = col("porc_ret_iva"),
              c_piva_adi = col("piva_adi"), c_tiva_adi = col("tiva_adi"), c_tipo_iva = col("tipo_iva"),
              c_porc_iva = col("porc_iva"), c_base = col("base"), c_iva = col("iva"), c_total = col("total"),
              c_biva_adi = col("biva_adi");
    const auto texto = [&rs](int i) { return a_texto(rs.campo(i)); };
    const auto doble = [&rs](int i) { return a_doble(rs.campo(i)); };
    // the rows come by issue date: each date is written once
    QDate fecha;
    QString fecha_texto;
    bool con_fecha = false;
    std::vector<Grupo> grupos;
    QSet<double> tasas;
    // the document's key of the current row, read once a row
    QString clave[3];
    const auto leer_clave = [&] {
        clave[0] = texto(c_tipo_doc);
        clave[1] = texto(c_numero);
        clave[2] = texto(c_codprov);
    };
    // (each turn finds the key of its first row read: by this, or by the rows of the document before)
    if (!rs.eof()) leer_clave();
    while (!rs.eof()) {
        // The header of the document, then its rate groups.
        const QString tipo_doc = clave[0];
        const QString numero = clave[1];
        const QString codprov = clave[2];
        const QDate emision = a_fecha(rs.campo(c_emision));
        if (!con_fecha || emision != fecha) {
            fecha = emision;
            fecha_texto = emision.toString(QStringLiteral("yyyy-MM-dd"));
            con_fecha = true;
        }
        const QString rif = sin_guiones_ni_puntos(rs.campo(c_eprov).isNull() ? texto(c_tipo) + texto(c_codcli)
                                                                               : texto(c_etipo) + texto(c_ecodigo));
        QString control = texto(c_control);
        if (control.trimmed().isEmpty()) control = QStringLiteral("0");
        QString clase = QStringLiteral("01");
        if (debitos.contains(tipo_doc)) clase = QStringLiteral("02");
        if (creditos.contains(tipo_doc)) clase = QStringLiteral("03");
        const QString afectado = clase == QStringLiteral("01") ? QStringLiteral("0") : texto(c_numeroa);
        const QString comprobante = texto(c_comprobante);
        const double exento = doble(c_exento);
        const double porc_ret = doble(c_porc_ret);
        // An import's additional IVA (no base of its own, outside its lines) goes with the
        // document's main record; a purchase's lines at the additional rate are records of their own.
        const bool adicional_aparte = doble(c_biva_adi) == 0;
        const double piva_adi = adicional_aparte ? doble(c_piva_adi) : 0;
        const double tiva_adi = adicional_aparte ? doble(c_tiva_adi) : 0;

        grupos.clear();
        tasas.clear();
        for (;;) {
            Grupo g{texto(c_tipo_iva), doble(c_porc_iva), doble(c_base), doble(c_iva), doble(c_total)};
            tasas.insert(g.alicuota);
            grupos.push_back(g);
            rs.siguiente();
            if (rs.eof()) break;
            leer_clave();
            if (clave[0] != tipo_doc || clave[1] != numero || clave[2] != codprov) break;
        }
        ++r.documentos;

        for (const Grupo& g : grupos) {
            // The exempt amount and the additional IVA belong to one record of the document.
            const bool principal = tasas.size() == 1 || g.tipo_iva.compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0;
            const double total = g.total + (principal ? exento + tiva_adi : 0);
            const double retenido = (g.iva + (principal ? tiva_adi : 0)) * porc_ret / 100;
            // the fields, each followed by a tab, written in the line one after the other
            QString linea;
            linea.reserve(160);
            for (const QString* campo : std::initializer_list<const QString*>{&agente, &periodo, &fecha_texto, &tipo_operacion, &clase, &rif, &numero, &control}) {
                linea += *campo;
                linea += QLatin1Char('\t');
            }
            for (const double monto : {total, g.base, retenido}) {
                agregar_monto(linea, monto);
                linea += QLatin1Char('\t');
            }
            for (const QString* campo : std::initializer_list<const QString*>{&afectado, &comprobante}) {
                linea += *campo;
                linea += QLatin1Char('\t');
            }
            agregar_monto(linea, principal ? exento : 0);
            linea += QLatin1Char('\t');
            agregar_monto(linea, g.alicuota + (principal ? piva_adi : 0));
            linea += QLatin1Char('\t');
            linea += QLatin1Char('0');
            r.lineas << linea;
        }
    }
    if (r.lineas.isEmpty()) {
        QStringList campos{agente, periodo};
        for (int i = 0; i < 14; ++i) campos << QStringLiteral("0");
        r.lineas << campos.join(tab);
    }

    QString error;
    if (!escribir_archivo_texto(r.ruta, r.lineas, CodigoPagina::Windows1252, &error)) {
        r.error = error;
        return r;
    }
    r.correcto = true;
    return r;
}

void generar_archivo_retenciones_iva(const QDate& desde, const QDate& hasta, const QString& carpeta, const QString& modulo) {
    ArchivoRetencionesIva r;
    try {
        r = escribir_archivo_retenciones_iva(conexion(), desde, hasta, carpeta, empresa().empresa_rif, modulo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (!r.correcto) {
        mostrar_advertencia(QString(), r.error);
        return;
    }
    if (ui().pregunta(sesion().titulo_decision,
                      QStringLiteral("Se genero el documento ") + r.ruta + QStringLiteral("\n¿Desea abrir el Archivo?")) == Respuesta::Si)
        lanzador().abrir_documento(r.ruta);
}

}  // namespace morvel
