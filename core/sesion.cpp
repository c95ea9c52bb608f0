#include "core/sesion.h"

#include "core/ajustes_empresa.h"
#include "core/traspaso.h"
#include "core/traspaso_retenciones.h"

namespace morvel {

Sesion& sesion()
{
    static Sesion s;
    return s;
}

Traspaso& traspaso()
{
    static Traspaso t;
    return t;
}

TraspasoRetenciones& traspaso_retenciones()
{
    static TraspasoRetenciones t;
    return t;
}

AjustesEmpresa& empresa()
{
    static AjustesEmpresa a;
    return a;
}

Dialecto Dialecto::para(Backend b)
{
    Dialecto d;
    d.dialecto_verdadero = -1;
    if (b == Backend::MySQL || b == Backend::SQLite) {
        // SQLite takes the MySQL pieces: its connections register the MySQL functions
        // (Concat, IF, Date_Format ...) so that one composed text gives the same results.
        // The year-month mask uses the calendar year ('%x' is the year of the ISO week).
        d.dialecto_formato_fecha_sql = QStringLiteral("YYYY-MM-DD");
        d.dialecto_formato_fecha = QStringLiteral("YYYY-MM-DD");
        d.dialecto_delimitador_fecha = QStringLiteral("'");
        d.dialecto_top_1.clear();
        d.dialecto_limit_1 = QStringLiteral("Limit 1");
        d.dialecto_funcion_longitud = QStringLiteral("Length");
        d.dialecto_funcion_formato = QStringLiteral("Date_Format");
        d.dialecto_mascara_anio_mes = QStringLiteral("'%Y/%m'");
        d.dialecto_concat_abre = QStringLiteral("Concat(");
        d.dialecto_concat_separador = QStringLiteral(",' ',");
        d.dialecto_concat_cierra = QStringLiteral(")");
        d.dialecto_funcion_si = QStringLiteral("IF");
    }
    return d;
}

QString formatear_fecha_mascara(const QDate& d, const QString& mascara)
{
    QString m = mascara;
    m.replace(QStringLiteral("YYYY"), QStringLiteral("yyyy")).replace(QStringLiteral("DD"), QStringLiteral("dd"));
    return d.toString(m);
}

QString Dialecto::fecha_sql(const QDate& d) const
{
    return dialecto_delimitador_fecha + formatear_fecha_mascara(d, dialecto_formato_fecha_sql) +
           dialecto_delimitador_fecha;
}

QString Dialecto::fecha_valor(const QDate& d) const
{
    return dialecto_delimitador_fecha + formatear_fecha_mascara(d, dialecto_formato_fecha) +
           dialecto_delimitador_fecha;
}

QString Dialecto::primera_fila(const QString& resto) const
{
    return QStringLiteral("SELECT ") + dialecto_top_1 + QLatin1Char(' ') + resto + QLatin1Char(' ') +
           dialecto_limit_1;
}

QString Dialecto::concatenar(const QString& a, const QString& b) const
{
    return dialecto_concat_abre + a + dialecto_concat_separador + b + dialecto_concat_cierra;
}

QString Dialecto::condicional(const QString& condicion, const QString& si_verdadero, const QString& si_falso) const
{
    return dialecto_funcion_si + QLatin1Char('(') + condicion + QLatin1Char(',') + si_verdadero +
           QLatin1Char(',') + si_falso + QLatin1Char(')');
}

}  // namespace morvel
