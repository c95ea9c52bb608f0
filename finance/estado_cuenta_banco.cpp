#include "finance/estado_cuenta_banco.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/lectura_importacion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>

namespace morvel {

namespace {

// The reference as a number written back in its general form: leading zeros and grouping go.
QString referencia_campo(const LineaImportacion& l, int i)
{
    const double v = l.numero(i, QStringLiteral("Nro Movimiento"), FormatoNumero::Agrupado);
    return QString::number(v, 'g', 15);
}

long long centavos(double monto) { return std::llround(monto * 100); }

// A movement of the account as the matching sees it.
struct Candidato {
    int id_mov = 0;
    QString nro_mov;
    QString concepto;
    QDate fecha;
    bool conciliado = false;
    long long total_cts = 0;
    double total = 0;
};

struct Indice {
    std::vector<Candidato> movs;  // in id order: the first that fits wins
    QHash<QString, std::vector<int>> por_final, por_inicio;
    QHash<long long, std::vector<int>> por_monto;
};

QString final9(const QString& s) { return s.right(9); }
QString inicio9(const QString& s) { return s.left(9); }

Indice leer_candidatos(Conexion& c, ClaseMovimiento clase, const QString& cuenta)
{
    Indice ix;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT e.id_mov, e.nro_mov, e.concepto, e.fecha, e.f_conciliacion, SUM(r.monto) AS total "
                               "FROM %1 e INNER JOIN %2 r ON r.id_mov = e.id_mov WHERE e.banco = ? "
                               "GROUP BY e.id_mov, e.nro_mov, e.concepto, e.fecha, e.f_conciliacion ORDER BY e.id_mov")
                    .arg(tabla_encabezado_movimiento(clase), tabla_renglones_movimiento(clase)),
             {cuenta});
    for (; !rs.eof(); rs.siguiente()) {
        Candidato m;
        m.id_mov = rs.entero(QStringLiteral("id_mov"));
        m.nro_mov = rs.texto(QStringLiteral("nro_mov"));
        m.concepto = rs.texto(QStringLiteral("concepto"));
        m.fecha = rs.fecha(QStringLiteral("fecha"));
        m.conciliado = !rs.nulo(QStringLiteral("f_conciliacion"));
        m.total = rs.doble(QStringLiteral("total"));
        m.total_cts = centavos(redondear(m.total, 2));
        const int i = int(ix.movs.size());
        ix.movs.push_back(m);
        ix.por_final[final9(m.nro_mov)].push_back(i);
        ix.por_inicio[inicio9(m.nro_mov)].push_back(i);
        ix.por_monto[m.total_cts].push_back(i);
    }
    return ix;
}

// The taken lists of one run: the movement numbers a line has got, one list for each kind. The
// amount-only searches pass over every movement whose number is in its kind's list.
struct Tomados {
    QSet<QString> ingresos, egresos;
    QSet<QString>& de(ClaseMovimiento k) { return k == ClaseMovimiento::Ingreso ? ingresos : egresos; }
    const QSet<QString>& de(ClaseMovimiento k) const { return k == ClaseMovimiento::Ingreso ? ingresos : egresos; }
};

struct Coincidencias {
    Conexion& c;
    QString cuenta;
    QDate hasta;
    Indice ingresos, egresos;
    Tomados tomados;

    Coincidencias(Conexion& con, const QString& cta, const QDate& h)
        : c(con), cuenta(cta), hasta(h), ingresos(leer_candidatos(con, ClaseMovimiento::Ingreso, cta)),
          egresos(leer_candidatos(con, ClaseMovimiento::Egreso, cta))
    {
    }

    Indice& indice(ClaseMovimiento k) { return k == ClaseMovimiento::Ingreso ? ingresos : egresos; }

    void tomar(ClaseMovimiento k, const Candidato& m) { tomados.de(k).insert(m.nro_mov); }

    // Candidates by number, in id order and without repeats.
    std::vector<int> por_numero(Indice& ix, const QString& referencia) const
    {
        std::vector<int> v;
        if (auto it = ix.por_final.find(final9(referencia)); it != ix.por_final.end())
            v = it.value();
        if (auto it = ix.por_inicio.find(inicio9(referencia)); it != ix.por_inicio.end())
            v.insert(v.end(), it.value().begin(), it.value().end());
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    }

    // The line takes the movement found; its number enters the taken list of the kind.
    void asignar(LineaEstadoCuenta& l, const Candidato& m)
    {
        tomar(l.clase(), m);
        l.id_mov = m.id_mov;
        l.fecha_mov = m.fecha;
        l.nro_mov = m.nro_mov;
        l.concepto = m.concepto;
        l.total = m.total;
    }

    // Pass 1: same date, number and amount, reconciled movements included.
    const Candidato* paso1(const LineaEstadoCuenta& l)
    {
        Indice& ix = indice(l.clase());
        // the statement's date text read back as day/month/year (one that is no date matches none)
        const QDate dia = QDate::fromString(l.fecha.trimmed(), QStringLiteral("d/M/yyyy"));
        const long long cts = centavos(std::abs(redondear(l.monto, 2)));
        for (int i : por_numero(ix, l.referencia)) {
            const Candidato& m = ix.movs[size_t(i)];
            if (m.fecha == dia && m.total_cts == cts)
                return &m;
        }
        return nullptr;
    }

    // Pass 2: pending, number and amount, dated up to the reconciliation date.
    const Candidato* paso2(const LineaEstadoCuenta& l)
    {
        Indice& ix = indice(l.clase());
        const long long cts = centavos(std::abs(redondear(l.monto, 2)));
        for (int i : por_numero(ix, l.referencia)) {
            const Candidato& m = ix.movs[size_t(i)];
            if (!m.conciliado && m.fecha <= hasta && m.total_cts == cts)
                return &m;
        }
        return nullptr;
    }

    // Pass 3: pending, by amount alone within one cent, a number no line has got.
    const Candidato* paso3(const LineaEstadoCuenta& l)
    {
        Indice& ix = indice(l.clase());
        const long long cts = centavos(std::abs(redondear(l.monto, 2)));
        std::vector<int> v;
        const std::vector<long long> claves = cts == 0 ? std::vector<long long>{1} : std::vector<long long>{cts - 1, cts, cts + 1};
        for (long long k : claves)
            if (auto it = ix.por_monto.find(k); it != ix.por_monto.end())
                v.insert(v.end(), it.value().begin(), it.value().end());
        std::sort(v.begin(), v.end());
        for (int i : v) {
            const Candidato& m = ix.movs[size_t(i)];
            if (!m.conciliado && m.fecha <= hasta && !tomados.de(l.clase()).contains(m.nro_mov))
                return &m;
        }
        return nullptr;
    }
};

}  // namespace

namespace {

// The statement lines of a file read whole; a line that does not read refuses the file.
LecturaEstadoCuenta leer_estado(const ArchivoImportacion& archivo, const QString& cuenta)
{
    LecturaEstadoCuenta r;
    const QString banco = cuenta.left(4);
    const bool formato_a = banco == QLatin1String("0134") || banco == QLatin1String("0105");
    const bool formato_b = banco == QLatin1String("0102");
    if (!formato_a && !formato_b)
        return r;
    if (!archivo.correcto) {
        r.correcto = false;
        r.error = archivo.error;
        return r;
    }
    try {
        for (const LineaImportacion& original : archivo.lineas) {
            // every double quote goes before the line is split: a quoted ";" splits it too
            const LineaImportacion l(original.numero(), QString(original.texto()).remove(QLatin1Char('"')), QLatin1Char(';'));
            LineaEstadoCuenta e;
            if (formato_a) {
                l.exigir_campos(4);
                // the date as written: one that is no date finds no movement when matching
                e.fecha = l.campo(0);
                e.referencia = referencia_campo(l, 1);
                e.descripcion = l.campo(2);
                e.monto = l.numero(3, QStringLiteral("Total"), FormatoNumero::Agrupado);
            } else {
                l.exigir_campos(6);
                double debito = 0, credito = 0;
                if (!leer_numero_archivo(l.campo(4), FormatoNumero::Agrupado, debito) ||
                    !leer_numero_archivo(l.campo(5), FormatoNumero::Agrupado, credito))
                    continue;  // headings and totals
                if (!numero_mostrable(debito))
                    l.rechazar(mensaje_digitos_enteros(QStringLiteral("Débito")) + QStringLiteral(" \"%1\"").arg(l.campo(4)));
                if (!numero_mostrable(credito))
                    l.rechazar(mensaje_digitos_enteros(QStringLiteral("Crédito")) + QStringLiteral(" \"%1\"").arg(l.campo(5)));
                if (debito == 0 && credito == 0)
                    continue;
                e.monto = (debito > 0 ? -debito : credito) / 100;
                // day, month and year from the eight digits, the date built from the three
                // numbers (a day or month past its end runs on into the next)
                const QString f = l.campo(1).trimmed();
                bool ok_d = false, ok_m = false, ok_a = false;
                const int dia = f.mid(0, 2).toInt(&ok_d), mes = f.mid(2, 2).toInt(&ok_m), ano = f.mid(4, 4).toInt(&ok_a);
                const QDate fecha =
                    f.size() == 8 && ok_d && ok_m && ok_a ? QDate(ano, 1, 1).addMonths(mes - 1).addDays(dia - 1) : QDate();
                if (!fecha.isValid())
                    l.rechazar(QStringLiteral("El campo Fecha no es una fecha DDMMAAAA \"%1\"").arg(l.campo(1)));
                e.fecha = fecha.toString(QStringLiteral("dd/MM/yyyy"));
                e.referencia = referencia_campo(l, 2);
                e.descripcion = l.campo(3);
            }
            r.lineas.push_back(e);
        }
    } catch (const ErrorLinea& e) {
        r.correcto = false;
        r.error = e.texto();
        r.lineas.clear();
    }
    return r;
}

}  // namespace

LecturaEstadoCuenta leer_lineas_estado_cuenta(const QStringList& lineas, const QString& cuenta)
{
    return leer_estado(lineas_importacion(lineas, false), cuenta);
}

LecturaEstadoCuenta leer_estado_cuenta(const QString& ruta, const QString& cuenta)
{
    return leer_estado(leer_archivo_importacion(ruta, false), cuenta);
}

void buscar_coincidencias(Conexion& c, const QString& cuenta, const QDate& fecha_conciliacion,
                          std::vector<LineaEstadoCuenta>& lineas)
{
    Coincidencias co(c, cuenta, fecha_conciliacion);
    // pass 1, from the last line up
    std::vector<bool> quitar(lineas.size(), false);
    for (int i = int(lineas.size()) - 1; i >= 0; --i) {
        LineaEstadoCuenta& l = lineas[size_t(i)];
        if (l.marcada)
            continue;
        if (const Candidato* m = co.paso1(l)) {
            if (m->conciliado) {
                // the statement line was reconciled before: it leaves the list, its number taken
                co.tomar(l.clase(), *m);
                quitar[size_t(i)] = true;
            } else {
                co.asignar(l, *m);
                l.marcada = true;
            }
        }
    }
    // pass 2
    for (int i = int(lineas.size()) - 1; i >= 0; --i) {
        LineaEstadoCuenta& l = lineas[size_t(i)];
        if (quitar[size_t(i)])
            continue;
        if (const Candidato* m = co.paso2(l)) {
            co.asignar(l, *m);
            l.marcada = true;
        }
    }
    // pass 3: proposals
    for (int i = int(lineas.size()) - 1; i >= 0; --i) {
        LineaEstadoCuenta& l = lineas[size_t(i)];
        if (quitar[size_t(i)] || l.marcada)
            continue;
        if (const Candidato* m = co.paso3(l))
            co.asignar(l, *m);
    }
    std::vector<LineaEstadoCuenta> quedan;
    quedan.reserve(lineas.size());
    for (size_t i = 0; i < lineas.size(); ++i)
        if (!quitar[i])
            quedan.push_back(std::move(lineas[i]));
    lineas = std::move(quedan);
}

void verificar_montos(Conexion& c, const QString& cuenta, const QDate& fecha_conciliacion, std::vector<LineaEstadoCuenta>& lineas)
{
    // taken lists of its own, empty: the matching run's are not used
    Coincidencias co(c, cuenta, fecha_conciliacion);
    for (LineaEstadoCuenta& l : lineas) {
        if (l.marcada)
            continue;
        // a line that nothing fits keeps its proposal
        if (const Candidato* m = co.paso3(l)) {
            co.asignar(l, *m);
            l.marcada = true;
        }
    }
}

int conciliar_lineas_estado(Conexion& c, const QString& cuenta, const std::vector<LineaEstadoCuenta>& lineas, const QDate& fecha)
{
    // The movements of each header table, from the last line up, stamped up to 500 to a
    // statement (a movement named twice is stamped once, as the second stamp found it stamped);
    // the audit rows written together, in the same order, at one moment.
    std::vector<std::pair<QString, QVariantList>> por_tabla;
    QStringList acciones;
    for (int i = int(lineas.size()) - 1; i >= 0; --i) {
        const LineaEstadoCuenta& l = lineas[size_t(i)];
        if (!l.marcada)
            continue;
        if (l.id_mov != 0) {
            const QString tabla = tabla_encabezado_movimiento(l.clase());
            auto t = std::find_if(por_tabla.begin(), por_tabla.end(), [&](const auto& x) { return x.first == tabla; });
            if (t == por_tabla.end())
                t = por_tabla.insert(por_tabla.end(), {tabla, {}});
            t->second << l.id_mov;
        }
        acciones << QStringLiteral("Concilió el movimiento ") + QString::number(l.id_mov) + QLatin1Char(' ') + l.descripcion +
                        QStringLiteral(" del banco ") + cuenta;
    }
    constexpr int kPorSentencia = 500;
    int hechos = 0;
    unidad_de_trabajo(c, [&] {
        hechos = 0;
        for (const auto& [tabla, ids] : por_tabla)
            for (qsizetype i = 0; i < ids.size(); i += kPorSentencia) {
                const QVariantList parte = ids.mid(i, kPorSentencia);
                hechos += c.ejecutar(QStringLiteral("UPDATE %1 SET f_conciliacion = ? WHERE f_conciliacion IS NULL AND id_mov IN (")
                                             .arg(tabla) +
                                         QStringList(int(parte.size()), QStringLiteral("?")).join(u',') + u')',
                                     QVariantList{fecha} + parte);
            }
        registrar_auditorias(c, sesion().usuario_nombre, acciones, QStringLiteral("Bancos"));
    });
    return hechos;
}

}  // namespace morvel
