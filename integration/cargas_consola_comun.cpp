// The helpers every load of the console's files uses: column limits, dates, document keys,
// grouped reads and the writing of rows together.
#include "integration/cargas_consola_comun.h"

#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/tabla_valores.h"
#include "core/lectura_importacion.h"
#include "core/rutinas/correlativos.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "sales/guardar_venta.h"

#include <QHash>
#include <QSet>
#include <limits>

namespace morvel::carga_interna {

// The column limits a load checks its fields against, read once per load (every line checks the
// same few); emptied when a load begins.
QHash<QPair<const char*, const char*>, LimiteTexto>& limites_carga()
{
    static QHash<QPair<const char*, const char*>, LimiteTexto> limites;
    return limites;
}

LimiteTexto limite(const char* tabla, const char* columna)
{
    auto& limites = limites_carga();
    const QPair<const char*, const char*> clave(tabla, columna);
    auto i = limites.constFind(clave);
    if (i == limites.constEnd())
        i = limites.insert(clave, limite_columna(conexion(), QLatin1String(tabla), QLatin1String(columna)));
    return *i;
}

// The dates a load read, by the field's text: a file names the same few days on many lines.
QDate fecha_campo(const LineaImportacion& l, int i, const QString& nombre, QHash<QString, QDate>& leidas)
{
    const QString texto = l.campo(i);
    const auto f = leidas.constFind(texto);
    if (f != leidas.constEnd())
        return *f;
    const QDate d = l.fecha(i, nombre);
    leidas.insert(texto, d);
    return d;
}

// A document's key as both databases compare it in a load (without case or trailing blanks):
// lines naming the same document by another spelling go through the per-line path.
QString clave_comparada(QString tipo, qint64 numero)
{
    while (tipo.endsWith(u' '))
        tipo.chop(1);
    return tipo.toUpper() + QChar(0x1f) + QString::number(numero);
}

// The numbers of the stored sales documents of each type among those given (the type as the file
// writes it, compared by the database as a one-document read compares it); with `descuentos`,
// also each one's porc_dcto as the totals' read of its lines takes it (a key that two headers
// answer is left out of them).
QSet<QPair<QString, int>> ventas_existentes(Conexion& c, const QHash<QString, QSet<int>>& numeros,
                                            QHash<QPair<QString, int>, double>* descuentos)
{
    QSet<QPair<QString, int>> r, repetidos;
    for (auto t = numeros.cbegin(); t != numeros.cend(); ++t) {
        const QVariantList lista = lista_valores(t.value());
        const QString tipo = t.key();
        leer_por_partes(c,
                        descuentos ? QStringLiteral("SELECT numero, porc_dcto FROM encventa WHERE tipo_doc = ? AND numero IN (%1)")
                                   : QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = ? AND numero IN (%1)"),
                        {tipo}, lista, [&](const Recordset& rs) {
                            const QPair<QString, int> d(tipo, int(rs.campo(0).toLongLong()));
                            if (descuentos) {
                                if (r.contains(d))
                                    repetidos.insert(d);
                                else
                                    descuentos->insert(d, a_doble(rs.campo(1)));
                            }
                            r.insert(d);
                        });
    }
    for (const auto& d : std::as_const(repetidos))
        descuentos->remove(d);
    return r;
}

// The document numbers of each type that the file's lines name in their first two fields (the
// type read as a code, or as a text when `como_texto`); a line whose fields do not read is left to
// its own check.
QHash<QString, QSet<int>> documentos_archivo(const QList<LineaImportacion>& lineas, CargaConsola k, const char* tabla,
                                             bool como_texto)
{
    QHash<QString, QSet<int>> numeros;
    for (const LineaImportacion& l : lineas) {
        try {
            const QString tipo = como_texto ? l.texto(0, campo(k, 0), limite(tabla, "tipo_doc"))
                                            : l.codigo(0, campo(k, 0), limite(tabla, "tipo_doc"));
            const int numero = int(l.entero(1, campo(k, 1), 0, std::numeric_limits<int>::max()));
            if (!tipo.trimmed().isEmpty())
                numeros[tipo].insert(numero);
        } catch (const ErrorLinea&) {
        } catch (const ErrorCampo&) {
        }
    }
    return numeros;
}

// Writes a load's pending rows together inside a savepoint. When that fails with an error that
// does not end the load, it goes back to the savepoint and writes each row alone, so that each
// failure names its line, as one write per line did; with `pasada`, a row the database refuses
// is passed over instead (pasada is told which) and the load goes on.
void escribir_juntos(Conexion& c, ResultadoCarga& r, const std::vector<int>& lineas, const std::function<void()>& juntos,
                     const std::function<void(size_t)>& uno, const std::function<void(size_t)>& pasada)
{
    if (lineas.empty())
        return;
    c.ejecutar(QStringLiteral("SAVEPOINT carga_consola"));
    try {
        juntos();
        c.ejecutar(QStringLiteral("RELEASE SAVEPOINT carga_consola"));
        return;
    } catch (const ErrorBD& e) {
        if (e.conexion_perdida() || e.conflicto())
            throw;
    }
    c.ejecutar(QStringLiteral("ROLLBACK TO SAVEPOINT carga_consola"));
    c.ejecutar(QStringLiteral("RELEASE SAVEPOINT carga_consola"));
    for (size_t i = 0; i < lineas.size(); ++i) {
        try {
            uno(i);
        } catch (const ErrorBD& e) {
            if (e.conexion_perdida() || e.conflicto())
                throw;
            --r.lineas_aplicadas;
            if (pasada) {
                ++r.lineas_pasadas;
                pasada(i);
                continue;
            }
            r.rechazadas.append({lineas[i], e.mensaje()});
        }
    }
}

bool pasar_si_falla(Conexion& c, ResultadoCarga& r, const std::function<void()>& escribir)
{
    PuntoRetorno punto(c);
    try {
        escribir();
        punto.confirmar();
        return true;
    } catch (const ErrorBD& e) {
        if (e.conexion_perdida() || e.conflicto())
            throw;
        r.fallos_pasados << e.mensaje();
        return false;
    }
}

}  // namespace morvel::carga_interna
