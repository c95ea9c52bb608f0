#include "schema/lista_pasos.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

static void iniciar_recursos_estructura()
{
    Q_INIT_RESOURCE(estructura);
}

namespace morvel {

namespace {

const QRegularExpression& marca_paso()
{
    static const QRegularExpression re(QStringLiteral("^-- ([A-Z])(\\d+)(?:\\.(\\d+))?(?:\\s+(.*))?$"));
    return re;
}

// "B5-B6 B13 B20" -> ranges of step numbers
QList<std::pair<int, int>> leer_tramos(const QString& texto, QChar letra, QStringList* errores)
{
    QList<std::pair<int, int>> tramos;
    static const QRegularExpression tramo(QStringLiteral("^([A-Z])(\\d+)(?:-([A-Z])(\\d+))?$"));
    for (const QString& palabra : texto.split(u' ', Qt::SkipEmptyParts)) {
        const auto m = tramo.match(palabra);
        if (!m.hasMatch() || m.captured(1) != letra || (m.hasCaptured(3) && m.captured(3) != letra)) {
            errores->append(QStringLiteral("tramo no válido: %1").arg(palabra));
            continue;
        }
        const int desde = m.captured(2).toInt();
        const int hasta = m.hasCaptured(4) ? m.captured(4).toInt() : desde;
        tramos.append({desde, hasta});
    }
    return tramos;
}

bool en_tramos(const QList<std::pair<int, int>>& tramos, int n)
{
    for (const auto& [desde, hasta] : tramos)
        if (n >= desde && n <= hasta)
            return true;
    return false;
}

// Directives of a marker line: "@si A16 @limpiar" -> {("si", "A16"), ("limpiar", "")}
QList<std::pair<QString, QString>> leer_directivas(const QString& resto)
{
    QList<std::pair<QString, QString>> d;
    for (const QString& trozo : resto.split(u'@', Qt::SkipEmptyParts)) {
        const QString t = trozo.trimmed();
        if (t.isEmpty())
            continue;
        const qsizetype espacio = t.indexOf(u' ');
        if (espacio < 0)
            d.append({t, QString()});
        else
            d.append({t.left(espacio), t.mid(espacio + 1).trimmed()});
    }
    return d;
}

QString cuerpo(QStringList lineas)
{
    QStringList utiles;
    for (QString l : lineas) {
        while (l.endsWith(u' ') || l.endsWith(u'\t'))
            l.chop(1);
        if (l.trimmed().startsWith(QLatin1String("--")))
            continue;
        utiles.append(l);
    }
    QString sql = utiles.join(u'\n').trimmed();
    while (sql.endsWith(u';'))
        sql = sql.chopped(1).trimmed();
    return sql;
}

}  // namespace

bool PasoLista::es_consulta() const
{
    return sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

QString PasoLista::primera_linea() const
{
    return sql.section(u'\n', 0, 0);
}

int ListaPasos::indice(const QString& etiqueta) const
{
    for (int i = 0; i < pasos.size(); ++i)
        if (pasos[i].etiqueta == etiqueta)
            return i;
    return -1;
}

int ListaPasos::pasos_propios() const
{
    int n = 0;
    for (const auto& p : pasos)
        if (p.anadido.isEmpty())
            ++n;
    return n;
}

QHash<QString, QString> leer_rutinas(const QString& texto)
{
    static const QRegularExpression marca(QStringLiteral("^-- @rutina (\\S+)\\s*$"));
    QHash<QString, QString> rutinas;
    QString actual;
    QStringList lineas;
    auto cerrar = [&]() {
        if (!actual.isEmpty())
            rutinas.insert(actual, cuerpo(lineas));
        lineas.clear();
    };
    for (QString l : texto.split(u'\n')) {
        if (l.endsWith(u'\r'))
            l.chop(1);
        const auto m = marca.match(l);
        if (m.hasMatch()) {
            cerrar();
            actual = m.captured(1);
        } else if (!actual.isEmpty()) {
            lineas.append(l);
        }
    }
    cerrar();
    return rutinas;
}

ListaPasos leer_lista_pasos(const QString& texto, const QHash<QString, QString>& rutinas)
{
    ListaPasos lista;
    QStringList lineas;
    QChar letra;
    QString sin_rotulo, sin_pausa, rotulo_doble;
    auto error = [&](const QString& etiqueta, const QString& que) {
        lista.errores.append(etiqueta.isEmpty() ? que : etiqueta + QLatin1String(": ") + que);
    };
    auto cerrar = [&]() {
        if (!lista.pasos.isEmpty())
            lista.pasos.last().sql = cuerpo(lineas);
        lineas.clear();
    };

    for (QString l : texto.split(u'\n')) {
        if (l.endsWith(u'\r'))
            l.chop(1);
        const auto m = marca_paso().match(l);
        if (!m.hasMatch()) {
            if (!lista.pasos.isEmpty()) {
                lineas.append(l);
                continue;
            }
            // list directives before the first step
            if (!l.startsWith(QLatin1String("-- @")))
                continue;
            const auto d = leer_directivas(l.mid(3));
            for (const auto& [nombre, valor] : d) {
                if (nombre == QLatin1String("lista"))
                    lista.nombre = valor;
                else if (nombre == QLatin1String("sin-rotulo"))
                    sin_rotulo = valor;
                else if (nombre == QLatin1String("sin-pausa"))
                    sin_pausa = valor;
                else if (nombre == QLatin1String("rotulo-doble"))
                    rotulo_doble = valor;
                else
                    error(QString(), QStringLiteral("directiva de lista desconocida @%1").arg(nombre));
            }
            continue;
        }
        cerrar();
        PasoLista p;
        const QChar esta = m.captured(1).at(0);
        if (letra.isNull())
            letra = esta;
        p.numero = m.captured(2).toInt();
        p.etiqueta = m.captured(1) + m.captured(2) + (m.hasCaptured(3) ? QLatin1String(".") + m.captured(3) : QString());
        if (esta != letra)
            error(p.etiqueta, QStringLiteral("letra distinta de la de la lista"));
        for (const auto& [nombre, valor] : leer_directivas(m.captured(4))) {
            if (nombre == QLatin1String("limpiar"))
                p.limpiar = true;
            else if (nombre == QLatin1String("si"))
                p.si = valor;
            else if (nombre == QLatin1String("si-fallo"))
                p.si_fallo = valor;
            else if (nombre == QLatin1String("pase")) {
                const QStringList partes = valor.split(u' ', Qt::SkipEmptyParts);
                if (partes.size() != 3 || partes[1] != QLatin1String("hasta"))
                    error(p.etiqueta, QStringLiteral("@pase <nombre> hasta <paso>"));
                else {
                    p.pase = partes[0];
                    p.pase_hasta = partes[2];
                }
            } else if (nombre == QLatin1String("omitir"))
                p.omitir = valor;
            else if (nombre == QLatin1String("sin-sentencia"))
                p.sin_sentencia = valor;
            else if (nombre == QLatin1String("procedimiento"))
                p.procedimiento = valor;
            else if (nombre == QLatin1String("anadido"))
                p.anadido = valor;
            else
                error(p.etiqueta, QStringLiteral("directiva desconocida @%1").arg(nombre));
        }
        if (!p.anadido.isEmpty() && !m.hasCaptured(3))
            error(p.etiqueta, QStringLiteral("un paso añadido lleva sub-número"));
        if (p.anadido.isEmpty() && m.hasCaptured(3))
            error(p.etiqueta, QStringLiteral("un sub-número solo para pasos añadidos"));
        lista.pasos.append(p);
    }
    cerrar();

    // consistency of the whole list
    const auto tramos_sin_rotulo = leer_tramos(sin_rotulo, letra, &lista.errores);
    const auto tramos_sin_pausa = leer_tramos(sin_pausa, letra, &lista.errores);
    const QStringList dobles = rotulo_doble.split(u' ', Qt::SkipEmptyParts);
    QSet<QString> vistas;
    int anterior = 0;
    for (int i = 0; i < lista.pasos.size(); ++i) {
        PasoLista& p = lista.pasos[i];
        if (vistas.contains(p.etiqueta))
            error(p.etiqueta, QStringLiteral("etiqueta repetida"));
        vistas.insert(p.etiqueta);
        if (p.anadido.isEmpty()) {
            if (p.numero != anterior + 1)
                error(p.etiqueta, QStringLiteral("fuera de orden: se esperaba el paso %1").arg(anterior + 1));
            anterior = p.numero;
        } else if (p.numero != anterior) {
            error(p.etiqueta, QStringLiteral("un paso añadido sigue al paso de su número"));
        }
        if (!p.procedimiento.isEmpty()) {
            if (!p.sql.isEmpty())
                error(p.etiqueta, QStringLiteral("@procedimiento no lleva texto propio"));
            else if (!rutinas.contains(p.procedimiento))
                error(p.etiqueta, QStringLiteral("rutina desconocida %1").arg(p.procedimiento));
            else
                p.sql = rutinas.value(p.procedimiento);
        }
        if (p.sql.isEmpty() && p.sin_sentencia.isEmpty())
            error(p.etiqueta, QStringLiteral("sin sentencia"));
        if (!p.sql.isEmpty() && !p.sin_sentencia.isEmpty())
            error(p.etiqueta, QStringLiteral("@sin-sentencia con texto"));
        if (!p.si.isEmpty()) {
            const int j = lista.indice(p.si);
            if (j < 0 || j >= i)
                error(p.etiqueta, QStringLiteral("@si %1 no nombra un paso anterior").arg(p.si));
        }
        if (!p.si_fallo.isEmpty()) {
            const int j = lista.indice(p.si_fallo);
            if (j < 0 || j >= i)
                error(p.etiqueta, QStringLiteral("@si-fallo %1 no nombra un paso anterior").arg(p.si_fallo));
            else if (!lista.pasos[j].pase.isEmpty() || lista.pasos[j].sql.isEmpty())
                error(p.etiqueta, QStringLiteral("@si-fallo %1 no nombra una sentencia").arg(p.si_fallo));
        }
        if (!p.pase.isEmpty()) {
            const int j = lista.indice(p.pase_hasta);
            if (j < i)
                error(p.etiqueta, QStringLiteral("@pase hasta %1 no nombra este paso ni uno posterior").arg(p.pase_hasta));
            for (int k = i + 1; k <= j && k < lista.pasos.size(); ++k) {
                const PasoLista& q = lista.pasos[k];
                if (!q.pase.isEmpty() || q.limpiar || !q.si.isEmpty() || !q.si_fallo.isEmpty())
                    error(q.etiqueta, QStringLiteral("un paso dentro de un pase no lleva directivas de orden"));
            }
        }
        p.rotulo = !en_tramos(tramos_sin_rotulo, p.numero);
        p.pausa = p.rotulo && !en_tramos(tramos_sin_pausa, p.numero);
        p.rotulo_doble = dobles.contains(p.etiqueta);
    }
    if (lista.nombre.isEmpty())
        error(QString(), QStringLiteral("falta @lista"));
    return lista;
}

QString texto_lista_recurso(const QString& archivo)
{
    iniciar_recursos_estructura();
    QFile f(QStringLiteral(":/schema/lists/") + archivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

const QHash<QString, QString>& rutinas_servidor()
{
    static const QHash<QString, QString> r = leer_rutinas(texto_lista_recurso(QStringLiteral("procedimientos.sql")));
    return r;
}

const ListaPasos& lista_actualizacion()
{
    static const ListaPasos l = leer_lista_pasos(texto_lista_recurso(QStringLiteral("actualizacion.sql")), rutinas_servidor());
    return l;
}

const ListaPasos& lista_arranque()
{
    static const ListaPasos l = leer_lista_pasos(texto_lista_recurso(QStringLiteral("arranque.sql")), rutinas_servidor());
    return l;
}

}  // namespace morvel
