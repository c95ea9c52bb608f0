#include "core/negocio/distribucion_cuentas.h"

#include "core/db/columnas.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace morvel {

namespace {

const QString kDistribucion = QStringLiteral(
    "SELECT a.tipo_doc, a.numero, a.codprov, a.cta_cble, a.id_cc, a.porc, p.descripcion FROM art_cc a "
    "INNER JOIN plan_cuentas p ON p.codigo = a.cta_cble WHERE a.cod_art = ?");

bool tiene_distribucion(const QString& tipo_doc, const QString& numero, const QString& codprov, const QString& articulo)
{
    Recordset rs;
    rs.abrir(kDistribucion + QStringLiteral(" AND a.tipo_doc = ? AND a.numero = ? AND a.codprov = ?"),
             {articulo, tipo_doc, numero, codprov});
    return !rs.eof();
}

// What any case- and accent-insensitive comparison keeps of a code: ASCII letters lowered, accented
// Latin letters to their lowered base, trailing spaces dropped; false for a character with no such
// reduction (it may compare equal to others).
bool clave_articulo(const QString& codigo, QString& clave)
{
    clave.clear();
    qsizetype fin = codigo.size();
    while (fin > 0 && codigo[fin - 1] == QLatin1Char(' '))
        --fin;
    for (const QChar ch : QStringView(codigo).left(fin)) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f) {
            clave += ch.toLower();
            continue;
        }
        const QString d = ch.decomposition();
        if (d.isEmpty() || d[0].unicode() >= 0x7f || !d[0].isLetter())
            return false;
        for (qsizetype k = 1; k < d.size(); ++k)
            if (d[k].category() != QChar::Mark_NonSpacing)
                return false;
        clave += d[0].toLower();
    }
    return true;
}

struct Cuota {
    QVariant cuenta, centro, porcentaje;
};

// Whether a share names an account and cost centre that one of `cuotas` names already, as the
// table's key compares them (letter case, accents and trailing blanks of the account aside): two
// documents of the same number may each hold that share, and the document takes it once.
bool cuota_repetida(const std::vector<Cuota>& cuotas, const QVariant& cuenta, const QVariant& centro)
{
    QString k;
    const bool reducida = clave_articulo(a_texto(cuenta), k);
    for (const Cuota& q : cuotas) {
        if (a_entero(q.centro) != a_entero(centro))
            continue;
        QString kq;
        if (reducida && clave_articulo(a_texto(q.cuenta), kq) ? kq == k : a_texto(q.cuenta) == a_texto(cuenta))
            return true;
    }
    return false;
}

const QString kInsertarCuota = QStringLiteral("INSERT INTO art_cc (tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha) VALUES ");
const QString kFilaCuota = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)");

// An article's shares with their account in the chart, flagged when they are the document's own
// (it has a distribution then); %1 the condition on the article's code.
const QString kCuotasArticulo = QStringLiteral(
    "a.numero, a.cta_cble, a.id_cc, a.porc, a.fecha, a.tipo_doc, a.codprov, "
    "CASE WHEN a.tipo_doc = ? AND a.numero = ? AND a.codprov = ? THEN 1 ELSE 0 END AS propia FROM art_cc a "
    "INNER JOIN plan_cuentas p ON p.codigo = a.cta_cble WHERE a.cod_art %1");

// What one article's shares, read newest first, give its copy: the newest rows that share the
// first one's document number, unless one of them is the document's own.
struct Filas {
    std::vector<Cuota> cuotas;
    QString primero;
    bool propia = false, cerrada = false;
    void tomar(const Recordset& rs)
    {
        if (a_entero(rs.campo(QStringLiteral("propia"))) != 0)
            propia = true;
        if (cerrada)
            return;
        const QString n = rs.texto(QStringLiteral("numero"));
        if (!cuotas.empty() && n != primero) {
            cerrada = true;
            return;
        }
        primero = n;
        // the copy ends at a share it holds already (another document of the same number)
        if (cuota_repetida(cuotas, rs.campo(QStringLiteral("cta_cble")), rs.campo(QStringLiteral("id_cc")))) {
            cerrada = true;
            return;
        }
        cuotas.push_back({rs.campo(QStringLiteral("cta_cble")), rs.campo(QStringLiteral("id_cc")), rs.campo(QStringLiteral("porc"))});
    }
};

// Writes the copies of the articles (`filas` in their places) many rows to a statement.
void escribir_copias(Conexion& c, const QString& tipo_doc, const QString& numero, const QString& codprov, const QStringList& articulos,
                     const std::vector<Filas>& filas)
{
    std::vector<QVariantList> copias;
    for (size_t k = 0; k < filas.size(); ++k)
        if (!filas[k].propia)
            for (const Cuota& q : filas[k].cuotas)
                copias.push_back({tipo_doc, numero, codprov, articulos[qsizetype(k)], q.cuenta, q.centro, q.porcentaje, hoy()});
    // (each row's texts checked as a statement of its own checks them)
    const QString una = kInsertarCuota + kFilaCuota;
    for (const QVariantList& f : copias)
        if (const QString m = revisar_sentencia(c, una, f); !m.isEmpty())
            throw ErrorBD(m, una);
    constexpr size_t kPorSentencia = 100;
    for (size_t desde = 0; desde < copias.size(); desde += kPorSentencia)
        insertar_filas(c, kInsertarCuota, kFilaCuota, copias, desde, std::min(copias.size(), desde + kPorSentencia));
}

}  // namespace

bool existe_distribucion_cuenta_articulo(const QString& tipo_doc, const QString& numero, const QString& codprov,
                                         const QString& articulo)
{
    try {
        return tiene_distribucion(tipo_doc, numero, codprov, articulo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia({}, e.mensaje());
        return false;
    }
}

void copiar_distribucion_cuenta_articulo(const QString& tipo_doc, const QString& numero, const QString& codprov,
                                         const QString& articulo)
{
    Conexion& c = conexion();
    // One unit of work: inside the caller's save it is part of it, so a failed copy fails the
    // save, which reports it and leaves nothing.
    unidad_de_trabajo(c, [&] {
        if (tiene_distribucion(tipo_doc, numero, codprov, articulo))
            return;
        std::vector<Cuota> cuotas;
        {
            Recordset rs;
            rs.abrir(kDistribucion + QStringLiteral(" ORDER BY a.fecha DESC, a.tipo_doc, a.numero, a.codprov"), {articulo});
            QString primero;
            for (bool inicio = true; !rs.eof(); rs.siguiente(), inicio = false) {
                const QString n = rs.texto(QStringLiteral("numero"));
                if (!inicio && n != primero)
                    break;
                primero = n;
                // the copy ends at a share it holds already (another document of the same number)
                if (cuota_repetida(cuotas, rs.campo(QStringLiteral("cta_cble")), rs.campo(QStringLiteral("id_cc"))))
                    break;
                cuotas.push_back({rs.campo(QStringLiteral("cta_cble")), rs.campo(QStringLiteral("id_cc")),
                                  rs.campo(QStringLiteral("porc"))});
            }
        }
        for (const Cuota& q : cuotas)
            c.ejecutar(kInsertarCuota + kFilaCuota, {tipo_doc, numero, codprov, articulo, q.cuenta, q.centro, q.porcentaje, hoy()});
    });
}

void copiar_distribucion_cuenta_articulos(const QString& tipo_doc, const QString& numero, const QString& codprov,
                                          const QStringList& articulos)
{
    QStringList distintos;
    {
        QSet<QString> vistos;
        for (const QString& a : articulos)
            if (!vistos.contains(a)) {
                vistos.insert(a);
                distintos << a;
            }
    }
    if (distintos.isEmpty())
        return;
    // Articles that may be one to the database (their codes reduced alike, or one that cannot be
    // reduced): one after another, as each sees the other's copy; the rest together.
    {
        QStringList claves;
        QHash<QString, int> veces;
        bool reducidas = true;
        for (const QString& a : std::as_const(distintos)) {
            QString k;
            reducidas = reducidas && clave_articulo(a, k);
            claves << k;
            ++veces[k];
        }
        QStringList juntos;
        for (qsizetype i = 0; i < distintos.size(); ++i)
            if (!reducidas || veces.value(claves[i]) > 1)
                copiar_distribucion_cuenta_articulo(tipo_doc, numero, codprov, distintos[i]);
            else
                juntos << distintos[i];
        distintos = juntos;
    }
    if (distintos.isEmpty())
        return;
    Conexion& c = conexion();
    // The plain codes (none of which the database may take for another): one read of many of
    // them, each row given to the code the database compares its stored code equal to (a code in
    // another letter case, with accents or trailing spaces is the article's it matches, as that
    // article's own read finds it); the others each article's own read, many to a statement.
    constexpr qsizetype kPorLectura = 200;
    QStringList planas, otras;
    for (const QString& a : std::as_const(distintos))
        (claves_exactas_en_lista({a}) ? planas : otras) << a;
    if (!planas.isEmpty() && claves_exactas_en_lista(planas)) {
        unidad_de_trabajo(c, [&] {
            std::vector<Filas> filas(size_t(planas.size()));
            for (qsizetype desde = 0; desde < planas.size(); desde += kPorLectura) {
                const QStringList grupo = planas.mid(desde, kPorLectura);
                QString casos;
                for (qsizetype k = 0; k < grupo.size(); ++k)
                    casos += QStringLiteral(" WHEN ? THEN ") + QString::number(k);
                const QVariantList claves(grupo.cbegin(), grupo.cend());
                Recordset rs;
                rs.abrir(c,
                         QStringLiteral("SELECT CASE a.cod_art") + casos + QStringLiteral(" END AS n, ") +
                             kCuotasArticulo.arg(QStringLiteral("IN (") + QStringList(grupo.size(), QStringLiteral("?")).join(u',') +
                                                 QLatin1Char(')')) +
                             QStringLiteral(" ORDER BY a.fecha DESC, a.tipo_doc, a.numero, a.codprov"),
                         claves + QVariantList{tipo_doc, numero, codprov} + claves);
                for (; !rs.eof(); rs.siguiente()) {
                    const QVariant n = rs.campo(0);
                    const qsizetype k = n.isNull() ? -1 : a_entero(n);
                    if (k >= 0 && k < grupo.size())
                        filas[size_t(desde + k)].tomar(rs);
                }
            }
            escribir_copias(c, tipo_doc, numero, codprov, planas, filas);
        });
        distintos = otras;
    }
    if (distintos.isEmpty())
        return;
    // Each article's part reads what the article alone reads.
    const QString parte = kCuotasArticulo.arg(QStringLiteral("= ?"));
    unidad_de_trabajo(c, [&] {
        std::vector<Filas> filas(size_t(distintos.size()));
        for (qsizetype desde = 0; desde < distintos.size(); desde += kPorLectura) {
            const QStringList grupo = distintos.mid(desde, kPorLectura);
            QVariantList v;
            for (const QString& a : grupo)
                v << tipo_doc << numero << codprov << a;
            Recordset rs;
            rs.abrir(c, consultas_unidas(parte, grupo.size()) + QStringLiteral(" ORDER BY n, fecha DESC, tipo_doc, numero, codprov"), v);
            for (; !rs.eof(); rs.siguiente()) {
                const qsizetype k = a_entero(rs.campo(0));
                if (k >= 0 && k < grupo.size())
                    filas[size_t(desde + k)].tomar(rs);
            }
        }
        escribir_copias(c, tipo_doc, numero, codprov, distintos, filas);
    });
}

bool alguno_con_distribucion_cuenta(const QStringList& articulos)
{
    QVariantList v;
    for (const QString& a : articulos)
        v << a;
    bool alguno = false;
    leer_por_partes(conexion(), QStringLiteral("SELECT 1 FROM art_cc a INNER JOIN plan_cuentas p ON p.codigo = a.cta_cble WHERE a.cod_art IN (%1) LIMIT 1"),
                    {}, v, [&](const Recordset&) { alguno = true; });
    return alguno;
}

}  // namespace morvel
