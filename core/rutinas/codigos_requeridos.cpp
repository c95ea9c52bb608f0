#include "core/rutinas/codigos_requeridos.h"

#include "core/db/recordset.h"
#include "core/ui/interfaz.h"

#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QWidget>

#include <algorithm>

namespace morvel {

namespace {

CodigoRequerido armar(const QString& nombre, bool femenino, const QString& tabla, const QStringList& columnas,
                      const QVariantList& valores, const QString& campo, bool opcional)
{
    CodigoRequerido r;
    r.tabla = tabla;
    r.columnas = columnas;
    r.valores = valores;
    r.campo = campo;
    r.opcional = opcional;
    r.falta = QStringLiteral("Debe especificar ") + (femenino ? QStringLiteral("una ") : QStringLiteral("un ")) + nombre;
    r.no_existe = (femenino ? QStringLiteral("La ") : QStringLiteral("El ")) + nombre + QStringLiteral(" \"%1\" no existe");
    return r;
}

bool vacio(const QVariant& v, bool cero_es_vacio)
{
    if (v.isNull() || !v.isValid())
        return true;
    const int tipo = v.metaType().id();
    if (tipo == QMetaType::QString || tipo == QMetaType::QByteArray)
        return v.toString().trimmed().isEmpty();
    return cero_es_vacio && v.toDouble() == 0;
}

}  // namespace

CodigoRequerido codigo_requerido(const QString& nombre, bool femenino, const QString& tabla, const QStringList& columnas,
                                 const QVariantList& valores, const QString& campo)
{
    return armar(nombre, femenino, tabla, columnas, valores, campo, false);
}

CodigoRequerido codigo_opcional(const QString& nombre, bool femenino, const QString& tabla, const QStringList& columnas,
                                const QVariantList& valores, const QString& campo)
{
    return armar(nombre, femenino, tabla, columnas, valores, campo, true);
}

bool codigo_existe(Conexion& c, const QString& tabla, const QStringList& columnas, const QVariantList& valores)
{
    QStringList condiciones;
    for (const QString& col : columnas)
        condiciones << col + QStringLiteral(" = ?");
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT 1 FROM ") + tabla + QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND ")),
             valores);
    return !rs.eof();
}

CodigoRechazado revisar_codigos(Conexion& c, const std::vector<CodigoRequerido>& codigos)
{
    for (const CodigoRequerido& k : codigos) {
        if (k.valores.isEmpty() || vacio(k.valores.back(), k.cero_es_vacio)) {
            if (k.opcional)
                continue;
            return {k.falta, k.campo};
        }
        if (!codigo_existe(c, k.tabla, k.columnas, k.valores)) {
            QString mostrado = k.mostrado;
            if (mostrado.isEmpty()) {
                QStringList partes;
                for (const QVariant& v : k.valores)
                    if (!v.toString().trimmed().isEmpty())
                        partes << v.toString().trimmed();
                mostrado = partes.join(u' ');
            }
            return {k.no_existe.contains(QLatin1String("%1")) ? k.no_existe.arg(mostrado) : k.no_existe, k.campo};
        }
    }
    return {};
}

namespace {

// Which of `codigos` no row of `tabla` holds in `columna`, a chunk of codes per statement instead
// of a round trip per code. Each code is compared by the database (`columna = ?`, as the key
// compares: the column's own collation). On SQLite each code is its own EXISTS, one probe of
// the key each; on a server the optimiser's cost of many subqueries outweighs that, so the rows
// holding any code of the chunk are read by the key and each code says whether one is equal.
QSet<QString> codigos_ausentes(Conexion& c, const QString& tabla, const QString& columna, const QStringList& codigos)
{
    constexpr qsizetype kPorSentencia = 50;
    QSet<QString> ausentes;
    for (qsizetype desde = 0; desde < codigos.size(); desde += kPorSentencia) {
        const qsizetype n = std::min(kPorSentencia, codigos.size() - desde);
        QStringList hallado;
        QVariantList valores;
        for (qsizetype i = 0; i < n; ++i) {
            hallado << (c.es_sqlite() ? QStringLiteral("EXISTS (SELECT 1 FROM ") + tabla + QStringLiteral(" WHERE ") + columna +
                                            QStringLiteral(" = ?)")
                                      : QStringLiteral("MAX(CASE WHEN t.") + columna + QStringLiteral(" = ? THEN 1 ELSE 0 END)"));
            valores << codigos[desde + i];
        }
        QString sql = QStringLiteral("SELECT ") + hallado.join(QStringLiteral(", "));
        if (!c.es_sqlite()) {
            sql += QStringLiteral(" FROM ") + tabla + QStringLiteral(" t WHERE t.") + columna + QStringLiteral(" IN (") +
                   QStringList(n, QStringLiteral("?")).join(u',') + u')';
            for (qsizetype i = 0; i < n; ++i)
                valores << codigos[desde + i];
        }
        Recordset rs;
        rs.abrir(c, sql, valores);
        for (qsizetype i = 0; i < n; ++i)
            if (rs.eof() || rs.campo(int(i)).toInt() == 0)
                ausentes.insert(codigos[desde + i]);
    }
    return ausentes;
}

}  // namespace

CodigoRechazado revisar_codigos_renglones(Conexion& c, const QString& nombre, bool femenino, const QString& tabla,
                                          const QString& columna, const QStringList& codigos, const QString& campo, bool omitir_vacios,
                                          const QSet<qsizetype>& pasar)
{
    // Each distinct code is looked up once, all of them before the rows are walked in order.
    QStringList distintos;
    {
        QSet<QString> vistos;
        for (qsizetype i = 0; i < codigos.size(); ++i) {
            const QString& codigo = codigos[i];
            if (!pasar.contains(i) && !codigo.trimmed().isEmpty() && !vistos.contains(codigo)) {
                vistos.insert(codigo);
                distintos << codigo;
            }
        }
    }
    const QSet<QString> ausentes = codigos_ausentes(c, tabla, columna, distintos);
    for (qsizetype i = 0; i < codigos.size(); ++i) {
        const QString codigo = codigos[i];
        const QString renglon = QString::number(i + 1);
        if (pasar.contains(i) || (codigo.trimmed().isEmpty() && omitir_vacios))
            continue;
        if (codigo.trimmed().isEmpty())
            return {QStringLiteral("Debe especificar ") + (femenino ? QStringLiteral("una ") : QStringLiteral("un ")) + nombre +
                        QStringLiteral(" en el renglón ") + renglon,
                    campo};
        if (ausentes.contains(codigo))
            return {(femenino ? QStringLiteral("La ") : QStringLiteral("El ")) + nombre + QStringLiteral(" \"") + codigo.trimmed() +
                        QStringLiteral("\" del renglón ") + renglon + QStringLiteral(" no existe"),
                    campo};
    }
    return {};
}

CodigoRequerido tipo_documento_requerido(const QString& tipo_doc)
{
    CodigoRequerido k = codigo_requerido(QStringLiteral("tipo de documento"), false, QStringLiteral("tipo_doc"), {QStringLiteral("td_tipo")},
                                         {tipo_doc}, QStringLiteral("cmbtipodoc"));
    k.falta = QStringLiteral("Debe especificar tipo de documento");
    return k;
}

CodigoRechazado revisar_articulos_renglones(Conexion& c, const QStringList& codigos, const QString& campo, bool omitir_vacios,
                                            const QSet<qsizetype>& pasar)
{
    return revisar_codigos_renglones(c, QStringLiteral("producto"), false, QStringLiteral("articulos"), QStringLiteral("codigo"), codigos,
                                     campo, omitir_vacios, pasar);
}

void exigir_codigos(Conexion& c, const std::vector<CodigoRequerido>& codigos) { exigir(revisar_codigos(c, codigos)); }

void exigir(const CodigoRechazado& r)
{
    if (r)
        throw CodigoNoValido(r);
}

void mostrar_rechazo(const CodigoRechazado& r, const QObject* formulario)
{
    mostrar_advertencia(r.mensaje);
    enfocar_campo(formulario, r.campo);
}

void mostrar_rechazo(const CodigoNoValido& e, const QObject* formulario) { mostrar_rechazo({e.mensaje(), e.campo()}, formulario); }

void enfocar_campo(const QObject* formulario, const QString& campo)
{
    if (!formulario || campo.isEmpty())
        return;
    QWidget* w = formulario->findChild<QWidget*>(campo);
    if (!w && formulario->objectName() == campo)
        w = qobject_cast<QWidget*>(const_cast<QObject*>(formulario));
    if (w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

}  // namespace morvel
