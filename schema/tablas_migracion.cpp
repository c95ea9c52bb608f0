#include "schema/tablas_migracion.h"
#include "schema/columnas_ampliadas.h"

#include "core/db/conexion.h"
#include "schema/ejecucion.h"

#include <QRegularExpression>
#include <QSet>

namespace morvel {

namespace {

// Tables of the base list that the converted databases never lacked.
const QSet<QString> kFueraDeLista{QStringLiteral("maquinaria"), QStringLiteral("obras"), QStringLiteral("clasificacion")};

// The only tables that keep their character set; the others take the database's own.
const QSet<QString> kConLatin1{QStringLiteral("trab_tipo_nomina"), QStringLiteral("trab_conceptos"),
                               QStringLiteral("trab_vacaciones"),  QStringLiteral("trab_constantes"),
                               QStringLiteral("trab_personalizado"), QStringLiteral("doc_personalizado"),
                               QStringLiteral("modcontrato")};

// Statements written without IF NOT EXISTS (a table that exists makes them fail, and they are passed over).
const QSet<QString> kSinSiNoExiste{
    QStringLiteral("consolidado"),         QStringLiteral("rel_cob"),
    QStringLiteral("ubicacion"),           QStringLiteral("dpto"),
    QStringLiteral("trab_tipo_nomina"),    QStringLiteral("trab_conceptos"),
    QStringLiteral("trab_vacaciones"),     QStringLiteral("trab_constantes"),
    QStringLiteral("trab_personalizado"),  QStringLiteral("trab_proceso_calendario"),
    QStringLiteral("trab_nomina"),         QStringLiteral("trab_pre_nomina"),
    QStringLiteral("trab_dias_trabajados"), QStringLiteral("trab_asistencia"),
    QStringLiteral("trab_intereses"),      QStringLiteral("trab_dias_falto"),
    QStringLiteral("trab_dia_feriado"),    QStringLiteral("trab_dscto_prestamo"),
    QStringLiteral("trab_observacion"),    QStringLiteral("trab_resultados"),
    QStringLiteral("trab_tasa_interes"),   QStringLiteral("trab_he"),
    QStringLiteral("trab_valor_manual"),   QStringLiteral("trab_variables"),
    QStringLiteral("trab_variables_formulas"), QStringLiteral("trab_variables_sistema"),
    QStringLiteral("trab_the"),            QStringLiteral("notas"),
    QStringLiteral("ren_notas"),           QStringLiteral("doc_personalizado"),
    QStringLiteral("modcontrato"),         QStringLiteral("destino"),
    QStringLiteral("transporte"),          QStringLiteral("enctarifa"),
    QStringLiteral("rentarifa"),           QStringLiteral("deduccion"),
    QStringLiteral("encruta"),             QStringLiteral("renruta"),
    QStringLiteral("comision"),            QStringLiteral("poliza")};

// The lines of a CREATE TABLE: its head "CREATE TABLE `x` (", its items (columns and keys,
// without their commas) and its tail ") ENGINE=...".
struct Definicion {
    QString cabeza;
    QStringList elementos;
    QString cola;

    static Definicion leer(const QString& sql)
    {
        Definicion d;
        QStringList lineas = sql.split(u'\n');
        d.cabeza = lineas.takeFirst();
        d.cola = lineas.takeLast();
        for (QString l : lineas) {
            l = l.trimmed();
            if (l.endsWith(u','))
                l.chop(1);
            d.elementos.append(l);
        }
        return d;
    }

    QString texto() const
    {
        QStringList lineas;
        for (const QString& e : elementos)
            lineas.append(QStringLiteral("  ") + e);
        return cabeza + u'\n' + lineas.join(QStringLiteral(",\n")) + u'\n' + cola;
    }

    int posicion(const QString& columna) const
    {
        const QString inicio = u'`' + columna + u'`';
        for (int i = 0; i < elementos.size(); ++i)
            if (elementos[i].startsWith(inicio))
                return i;
        return -1;
    }

    void reemplazar(const QString& columna, const QString& definicion)
    {
        const int i = posicion(columna);
        Q_ASSERT(i >= 0);
        elementos[i] = definicion;
    }

    void insertar_despues(const QString& columna, const QString& definicion)
    {
        const int i = posicion(columna);
        Q_ASSERT(i >= 0);
        elementos.insert(i + 1, definicion);
    }

    // Removes the items after the column `ultima` that are columns (keys stay).
    void cortar_columnas_despues(const QString& ultima)
    {
        const int i = posicion(ultima);
        Q_ASSERT(i >= 0);
        while (i + 1 < elementos.size() && elementos[i + 1].startsWith(u'`'))
            elementos.removeAt(i + 1);
    }

    void quitar_elemento(const QString& exacto)
    {
        elementos.removeAll(exacto);
    }
};

// The shape a converted database had for the tables that differ from the base list.
QString forma_migracion(const QString& tabla, const QString& sql)
{
    if (tabla == QLatin1String("activo_fijo_dep") || tabla == QLatin1String("trab_retencion") ||
        tabla == QLatin1String("cy_correlativos") || tabla == QLatin1String("encventa") ||
        tabla == QLatin1String("empresa") || tabla == QLatin1String("ren_asiento") ||
        tabla == QLatin1String("tipo_doc") || tabla == QLatin1String("trabajador") ||
        tabla == QLatin1String("vendedores") || tabla == QLatin1String("trab_tipo_nomina")) {
        Definicion d = Definicion::leer(sql);
        if (tabla == QLatin1String("activo_fijo_dep"))
            d.reemplazar(QStringLiteral("afd_fecha"),
                         QStringLiteral("`afd_fecha` datetime NOT NULL DEFAULT '0000-00-00 00:00:00'"));
        else if (tabla == QLatin1String("trab_retencion"))
            d.reemplazar(QStringLiteral("fecha"), QStringLiteral("`fecha` datetime NOT NULL DEFAULT '0000-00-00 00:00:00'"));
        else if (tabla == QLatin1String("cy_correlativos"))
            d.insertar_despues(QStringLiteral("compegr"), QStringLiteral("`comping` varchar(10) NOT NULL DEFAULT 'N/A'"));
        else if (tabla == QLatin1String("encventa"))
            d.reemplazar(QStringLiteral("tipo_doc"), QStringLiteral("`tipo_doc` varchar(50) NOT NULL"));
        else if (tabla == QLatin1String("empresa"))
            d.cortar_columnas_despues(QStringLiteral("emp_cuenta"));
        else if (tabla == QLatin1String("ren_asiento"))
            d.cortar_columnas_despues(QStringLiteral("das_cc_banco"));
        else if (tabla == QLatin1String("tipo_doc"))
            d.cortar_columnas_despues(QStringLiteral("td_pago"));
        else if (tabla == QLatin1String("trabajador"))
            d.cortar_columnas_despues(QStringLiteral("islr"));
        else if (tabla == QLatin1String("vendedores"))
            d.cortar_columnas_despues(QStringLiteral("activo"));
        else if (tabla == QLatin1String("trab_tipo_nomina")) {
            d.cortar_columnas_despues(QStringLiteral("vacacion"));
            d.quitar_elemento(QStringLiteral("KEY `ttni_prestacion` (`prestacion`)"));
        }
        return d.texto();
    }
    return sql;
}

QString sentencia_migracion(const SentenciaLista& base)
{
    const QString tabla = base.tabla.toLower();
    QString sql = forma_migracion(tabla, base.sql);
    static const QRegularExpression si_no_existe(QStringLiteral("^CREATE TABLE IF NOT EXISTS "));
    sql.replace(si_no_existe, QStringLiteral("CREATE TABLE "));
    if (!kSinSiNoExiste.contains(tabla))
        sql.replace(0, 13, QStringLiteral("CREATE TABLE IF NOT EXISTS "));
    if (!kConLatin1.contains(tabla))
        sql.replace(QStringLiteral(" DEFAULT CHARSET=latin1"), QString());
    return sql;
}

}  // namespace

const QList<SentenciaLista>& lista_tablas_migracion()
{
    static const QList<SentenciaLista> lista = [] {
        QList<SentenciaLista> r;
        QSet<QString> vistas;
        for (const SentenciaLista& s : lista_tablas_base()) {
            const QString tabla = s.tabla.toLower();
            if (kFueraDeLista.contains(tabla) || vistas.contains(tabla))
                continue;  // the base list also repeats the statement of `tipo_servicio`
            vistas.insert(tabla);
            r.append(SentenciaLista{s.etiqueta, s.tabla, sentencia_migracion(s)});
        }
        return r;
    }();
    return lista;
}

ResultadoTablasMigracion crear_tablas_faltantes(Conexion& c)
{
    ResultadoTablasMigracion r;
    ModoListas modo_listas(c);
    QSet<QString> existentes;
    EnvioServidor envio = c.enviar();
    const QStringList tablas = c.db().tables();
    envio.terminar();
    for (const QString& t : tablas)
        existentes.insert(t.toLower());
    for (const SentenciaLista& s : lista_tablas_migracion()) {
        if (existentes.contains(s.tabla.toLower())) {
            r.presentes.append(s.tabla);
            continue;
        }
        try {
            if (ejecutar_sentencia_esquema(c, s.sql) == ResultadoSentencia::Omitida)
                r.omitidas.append(s.tabla);
            else
                r.creadas.append(s.tabla);
        } catch (const ErrorBD& e) {
            r.rechazadas.append({s.tabla, e.mensaje()});
            if (e.conexion_perdida()) {
                r.conexion_perdida = true;
                break;
            }
        }
    }
    // the tables just made take the implicit defaults; a table that was there is not touched
    if (!r.conexion_perdida && !r.creadas.isEmpty())
        declarar_defectos_implicitos(c, r.creadas);
    return r;
}

QString texto_resultado_tablas(const ResultadoTablasMigracion& r)
{
    // "listo": a refused statement is passed over in silence; a lost connection, which leaves the
    // later tables untried, is told so that it does not read as done.
    QString t = QStringLiteral("listo");
    if (r.conexion_perdida)
        t += QStringLiteral("\r\nSe perdió la conexión con la base de datos; las tablas siguientes no se intentaron.");
    return t;
}

}  // namespace morvel
