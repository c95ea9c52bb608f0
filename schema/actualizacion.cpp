#include "schema/actualizacion.h"
#include "schema/columnas_ampliadas.h"

#include "core/db/conexion.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "schema/alteraciones_sqlite.h"
#include "schema/crear_empresa.h"
#include "schema/ejecucion.h"
#include "schema/lista_pasos.h"
#include "schema/traduccion_sqlite.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QVariantList>
#include <optional>

namespace morvel {

namespace {

// The rows of a query, read whole before anything else is sent.
struct Filas {
    QStringList columnas;  // in lower case
    QList<QVariantList> filas;

    int size() const { return int(filas.size()); }
    bool empty() const { return filas.isEmpty(); }
    QVariant valor(int fila, const char* columna) const
    {
        const qsizetype i = columnas.indexOf(QString::fromLatin1(columna));
        return i < 0 ? QVariant() : filas[fila].value(i);
    }
};

bool es_ya_aplicado(const QString& error)
{
    static const char* const senales[] = {
        "already exists",   "duplicate column", "duplicate key name", "duplicate entry",
        "multiple primary key", "can't drop",   "check that it exists", "check that column/key exists",
        "duplicate foreign key", "errno: 121",  "unique constraint failed",
    };
    const QString e = error.toLower();
    for (const char* s : senales)
        if (e.contains(QLatin1String(s)))
            return true;
    return false;
}

class Ejecucion {
public:
    Ejecucion(Conexion& c, const ListaPasos& lista, const AvisoPaso& aviso) : c_(c), lista_(lista), aviso_(aviso)
    {
        r.lista = lista.nombre;
    }

    void correr();
    void correr_pasos();

    // Sends the statement of step p with its values; false when it failed.
    bool enviar(const PasoLista& p, const QVariantList& valores = {});
    // Opens the query of step p and reads its rows; nullopt when it failed.
    std::optional<Filas> consultar(const PasoLista& p, const QVariantList& valores = {});
    void avisar(const PasoLista& p);
    void omitida(const PasoLista& p, const QString& motivo) { r.omitidas.append(p.etiqueta + QLatin1String(": ") + motivo); }

    const PasoLista& paso(int i) const { return lista_.pasos[i]; }
    bool detenida() const { return r.conexion_perdida; }
    Conexion& conexion() { return c_; }

    ResultadoLista r;
    bool bandera = false;  // the run's error flag
    QSet<QString> fallidos;  // steps whose own statement failed

private:
    void fallo(const PasoLista& p, const ErrorBD& e);
    void correr_paso(const PasoLista& p);

    Conexion& c_;
    const ListaPasos& lista_;
    const AvisoPaso& aviso_;
};

using Pase = void (*)(Ejecucion&, int desde, int hasta);

// ---- the data passes ------------------------------------------------------------------------

// The first rights: a single user gets every menu code; every user gets the codes of the menu
// groups of the modules granted to it. Steps: users, menu, insert, then per module its users,
// its menu group and the insert.
void pase_derechos_iniciales(Ejecucion& e, int desde, int hasta)
{
    if (hasta - desde + 1 != 36)
        return;
    const auto usuarios = e.consultar(e.paso(desde));
    if (usuarios && usuarios->size() == 1) {
        const QVariant tipo = usuarios->valor(0, "tipo"), codigo = usuarios->valor(0, "codigo");
        if (const auto menu = e.consultar(e.paso(desde + 1)))
            for (int m = 0; m < menu->size() && !e.detenida(); ++m)
                e.enviar(e.paso(desde + 2), {menu->valor(m, "codigo"), tipo, codigo});
    }
    for (int modulo = 0; modulo < 11 && !e.detenida(); ++modulo) {
        const int base = desde + 3 + 3 * modulo;
        const auto parejas = e.consultar(e.paso(base));
        if (!parejas)
            continue;
        for (int u = 0; u < parejas->size() && !e.detenida(); ++u) {
            const auto menu = e.consultar(e.paso(base + 1));
            if (!menu)
                continue;
            for (int m = 0; m < menu->size() && !e.detenida(); ++m)
                e.enviar(e.paso(base + 2), {menu->valor(m, "codigo"), parejas->valor(u, "tipo"), parejas->valor(u, "codigo")});
        }
    }
}

// The closing mark of the current month: looked up, and inserted when missing.
void pase_marca_mes(Ejecucion& e, int desde, int hasta)
{
    if (hasta != desde + 1)
        return;
    const QDate h = hoy();
    const QDate ultimo = QDate(h.year(), h.month(), 1).addMonths(1).addDays(-1);
    const auto filas = e.consultar(e.paso(desde), {ultimo});
    if (!filas || filas->empty())
        e.enviar(e.paso(desde + 1), {ultimo});
}

// Articles numbered 1, 2, 3 ... in read order; a failed update still uses up its number.
void pase_numerar_articulos(Ejecucion& e, int desde, int hasta)
{
    if (hasta != desde + 1)
        return;
    const auto filas = e.consultar(e.paso(desde));
    if (!filas)
        return;
    int n = 1;
    for (int i = 0; i < filas->size() && !e.detenida(); ++i, ++n)
        e.enviar(e.paso(desde + 1), {n, filas->valor(i, "codigo")});
}

// Client codes "00000001", "00000002" ... in read order.
void pase_codigos_clientes(Ejecucion& e, int desde, int hasta)
{
    if (hasta != desde + 1)
        return;
    const auto filas = e.consultar(e.paso(desde));
    if (!filas)
        return;
    for (int i = 0; i < filas->size() && !e.detenida(); ++i)
        e.enviar(e.paso(desde + 1), {QStringLiteral("%1").arg(i + 1, 8, 10, QLatin1Char('0')), filas->valor(i, "tipo"),
                                     filas->valor(i, "codigo")});
}

// `encventa`.`codven` becomes an integer column unless the server's catalogue says it is one.
void pase_tipo_codven(Ejecucion& e, int desde, int hasta)
{
    if (hasta != desde + 1)
        return;
    if (e.conexion().es_sqlite()) {
        // SQLite has neither the server's column catalogue nor column type changes: its tables
        // declare the column an integer from the start (columnas_ampliadas.h).
        e.omitida(e.paso(desde), QStringLiteral("catálogo de columnas del servidor"));
        e.omitida(e.paso(desde + 1), QStringLiteral("cambio de tipo de columna"));
        return;
    }
    const auto filas = e.consultar(e.paso(desde));
    bool cambiar = true;
    if (filas && !filas->empty())
        cambiar = filas->valor(0, "data_type").toString() != QLatin1String("int");
    if (cambiar && !e.detenida())
        e.enviar(e.paso(desde + 1));
}

// The instalments of each payment commitment numbered 1, 2, 3 ... in date order.
void pase_numerar_cuotas(Ejecucion& e, int desde, int hasta)
{
    if (hasta != desde + 1)
        return;
    const auto filas = e.consultar(e.paso(desde));
    if (!filas)
        return;
    int cuota = 1;
    QVariant anterior = 0;
    for (int i = 0; i < filas->size() && !e.detenida(); ++i) {
        const QVariant compromiso = filas->valor(i, "ren_com");
        if (compromiso.toLongLong() != anterior.toLongLong())
            cuota = 1;
        e.enviar(e.paso(desde + 1), {cuota, filas->valor(i, "ren_id")});
        anterior = compromiso;
        ++cuota;
    }
}

// A commitment whose months do not exceed its paid instalments is paid.
void pase_compromisos_pagados(Ejecucion& e, int desde, int hasta)
{
    if (hasta != desde + 1)
        return;
    const auto filas = e.consultar(e.paso(desde));
    if (!filas)
        return;
    for (int i = 0; i < filas->size() && !e.detenida(); ++i) {
        const QVariant pagado = filas->valor(i, "pagado");
        bool numerico = false;
        const double p = pagado.toDouble(&numerico);
        if (!pagado.isNull() && numerico && filas->valor(i, "com_meses").toDouble() <= p)
            e.enviar(e.paso(desde + 1), {filas->valor(i, "com_id")});
    }
}

// Group 08 of the menu becomes the multi-currency menu, once: only while it holds other entries.
void pase_menu_multimoneda(Ejecucion& e, int desde, int hasta)
{
    const auto filas = e.consultar(e.paso(desde));
    if (filas && filas->empty())
        e.bandera = true;  // no entry to remove: the group is skipped as after an error
    if (e.bandera)
        return;
    for (int i = desde + 1; i <= hasta && !e.detenida(); ++i)
        e.enviar(e.paso(i));
}

const QHash<QString, Pase>& pases()
{
    static const QHash<QString, Pase> p{
        {QStringLiteral("derechos_iniciales"), pase_derechos_iniciales},
        {QStringLiteral("marca_mes"), pase_marca_mes},
        {QStringLiteral("numerar_articulos"), pase_numerar_articulos},
        {QStringLiteral("codigos_clientes"), pase_codigos_clientes},
        {QStringLiteral("tipo_codven"), pase_tipo_codven},
        {QStringLiteral("numerar_cuotas"), pase_numerar_cuotas},
        {QStringLiteral("compromisos_pagados"), pase_compromisos_pagados},
        {QStringLiteral("menu_multimoneda"), pase_menu_multimoneda},
    };
    return p;
}

// ---- running a list -------------------------------------------------------------------------

void Ejecucion::avisar(const PasoLista& p)
{
    if (!aviso_ || !p.rotulo)
        return;
    aviso_(p.primera_linea(), p.pausa);
    if (p.rotulo_doble)
        aviso_(p.sql, p.pausa);
}

void Ejecucion::fallo(const PasoLista& p, const ErrorBD& e)
{
    bandera = true;
    if (e.conexion_perdida() || !c_.abierta()) {
        r.conexion_perdida = true;
        r.error_conexion = e.mensaje();
        r.etiqueta_conexion = p.etiqueta;
        return;
    }
    fallidos.insert(p.etiqueta);
    r.fallos.append(FalloPaso{p.etiqueta, e.mensaje(), es_ya_aplicado(e.texto_original())});
}

bool Ejecucion::enviar(const PasoLista& p, const QVariantList& valores)
{
    if (detenida())
        return false;
    try {
        if (!c_.es_sqlite()) {
            ++r.enviadas;
            c_.ejecutar(p.sql, valores);
            return true;
        }
        // what SQLite's ALTER TABLE lacks is done on the table's definition
        if (es_cambio_de_clave_primaria(p.sql)) {
            ++r.enviadas;
            if (!cambiar_clave_primaria_sqlite(c_, p.sql))
                omitida(p, QStringLiteral("la tabla no se reconstruye dentro de una transacción"));
            return true;
        }
        if (es_copia_de_tabla(p.sql)) {
            ++r.enviadas;
            copiar_tabla_sqlite(c_, p.sql);
            return true;
        }
        if (es_baja_de_claves_foraneas(p.sql)) {
            ++r.enviadas;
            quitar_claves_foraneas_sqlite(c_, p.sql);
            return true;
        }
        const TraduccionSqlite t = traducir_mysql_a_sqlite(p.sql);
        if (t.omitida && es_cambio_de_columnas(p.sql)) {
            ++r.enviadas;
            for (const QString& o : cambiar_columnas_sqlite(c_, p.sql).omitidos)
                omitida(p, o);
            return true;
        }
        if (t.omitida && es_alta_de_claves_foraneas(p.sql)) {
            ++r.enviadas;
            agregar_claves_foraneas_sqlite(c_, p.sql);
            return true;
        }
        if (t.omitida) {
            omitida(p, t.motivo);
            return true;
        }
        if (!t.motivo.isEmpty())
            omitida(p, t.motivo);
        ++r.enviadas;
        comprobar_baja_de_indice_sqlite(c_, p.sql);
        ejecutar_en_conjunto(c_, t.sentencias, valores);
        return true;
    } catch (const ErrorBD& e) {
        fallo(p, e);
        return false;
    }
}

std::optional<Filas> Ejecucion::consultar(const PasoLista& p, const QVariantList& valores)
{
    if (detenida())
        return std::nullopt;
    QString sql = p.sql;
    if (c_.es_sqlite()) {
        const TraduccionSqlite t = traducir_mysql_a_sqlite(p.sql);
        if (t.omitida || t.sentencias.size() != 1) {
            omitida(p, t.motivo);
            return std::nullopt;
        }
        sql = t.sentencias.first();
    }
    ++r.enviadas;
    try {
        Recordset rs;
        rs.abrir(c_, sql, valores);
        Filas f;
        for (int i = 0; i < rs.cantidad_campos(); ++i)
            f.columnas.append(rs.nombre_campo(i).toLower());
        while (!rs.eof()) {
            QVariantList fila;
            fila.reserve(f.columnas.size());
            for (int i = 0; i < f.columnas.size(); ++i)
                fila.append(rs.campo(i));
            f.filas.append(fila);
            rs.siguiente();
        }
        rs.cerrar();
        return f;
    } catch (const ErrorBD& e) {
        fallo(p, e);
        return std::nullopt;
    }
}

void Ejecucion::correr_paso(const PasoLista& p)
{
    if (!p.omitir.isEmpty()) {
        omitida(p, p.omitir);
        return;
    }
    if (!p.sin_sentencia.isEmpty())
        return;
    avisar(p);
    enviar(p);
}

void Ejecucion::correr()
{
    QElapsedTimer reloj;
    reloj.start();
    try {
        {
            // a read first: a connection the server dropped while idle is opened again (and the
            // read run once more) before the session's mode is switched
            Recordset rs;
            rs.abrir(c_, QStringLiteral("SELECT 1"));
        }
        ModoListas modo_listas(c_);
        correr_pasos();
    } catch (const ErrorBD& e) {
        // only that read and the switch of the session's mode throw here
        r.conexion_perdida = true;
        r.error_conexion = e.mensaje();
    }
    r.completa = !detenida();
    r.milisegundos = reloj.elapsed();
}

void Ejecucion::correr_pasos()
{
    QHash<QString, bool> limpio_tras;  // the error flag was clear right after the step
    const int n = int(lista_.pasos.size());
    for (int i = 0; i < n && !detenida(); ++i) {
        const PasoLista& p = lista_.pasos[i];
        const int fin = p.pase.isEmpty() ? i : lista_.indice(p.pase_hasta);
        if ((!p.si.isEmpty() && !limpio_tras.value(p.si, false)) || (!p.si_fallo.isEmpty() && !fallidos.contains(p.si_fallo))) {
            i = fin;
            continue;
        }
        if (p.limpiar)
            bandera = false;
        if (p.pase.isEmpty()) {
            correr_paso(p);
        } else {
            avisar(p);
            if (const Pase pase = pases().value(p.pase))
                pase(*this, i, fin);
        }
        limpio_tras.insert(lista_.pasos[fin].etiqueta, !bandera);
        i = fin;
    }
}

// The columns declared too narrow for what the program stores get their wider definition again
// after a list has run (a list may have just added one with its narrow declaration).
void ampliar_tras_lista(Conexion& c, ResultadoLista& r)
{
    if (!r.completa)
        return;
    try {
        ampliar_columnas(c);
    } catch (const ErrorBD& e) {
        if (e.conexion_perdida() || !c.abierta()) {
            r.completa = false;
            r.conexion_perdida = true;
            r.error_conexion = e.mensaje();
        } else {
            r.fallos.append(FalloPaso{QStringLiteral("columnas ampliadas"), e.mensaje(), false});
        }
    }
}

}  // namespace

QList<FalloPaso> ResultadoLista::fallos_reales() const
{
    QList<FalloPaso> f;
    for (const auto& x : fallos)
        if (!x.ya_aplicado)
            f.append(x);
    return f;
}

bool pase_de_datos_conocido(const QString& nombre)
{
    return pases().contains(nombre);
}

ResultadoLista ejecutar_lista(Conexion& c, const ListaPasos& lista, const AvisoPaso& aviso)
{
    Ejecucion e(c, lista, aviso);
    e.correr();
    // a list may have changed a column's definition: back to its wider one, with its default
    ampliar_tras_lista(c, e.r);
    if (!e.r.conexion_perdida) {
        try {
            declarar_defectos_implicitos(c);
        } catch (const ErrorBD& x) {
            e.r.conexion_perdida = true;
            e.r.error_conexion = x.mensaje();
        }
    }
    return e.r;
}

ResultadoLista actualizar_estructura_empresa(Conexion& c, const AvisoPaso& aviso)
{
    return ejecutar_lista(c, lista_actualizacion(), aviso);
}

QSet<QString> codigos_menu(Conexion& c)
{
    QSet<QString> codigos;
    try {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo FROM menu"));
        for (; !rs.eof(); rs.siguiente())
            codigos.insert(rs.texto(QStringLiteral("codigo")));
    } catch (const ErrorBD&) {
    }
    return codigos;
}

void conceder_codigos_usuario_unico(Conexion& c, const QSet<QString>& antes)
{
    try {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT tipo, codigo FROM vendedores"));
        if (rs.eof())
            return;
        const QString tipo = rs.texto(QStringLiteral("tipo")), codigo = rs.texto(QStringLiteral("codigo"));
        rs.siguiente();
        if (!rs.eof())
            return;
        rs.cerrar();
        QSet<QString> tiene;
        rs.abrir(c, QStringLiteral("SELECT men_id FROM permisologia WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
        for (; !rs.eof(); rs.siguiente())
            tiene.insert(rs.texto(QStringLiteral("men_id")));
        rs.cerrar();
        const QSet<QString> menu = codigos_menu(c);
        unidad_de_trabajo(c, [&] {
            for (const QString& m : menu)
                if (!antes.contains(m) && !tiene.contains(m))
                    c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo) VALUES (?, ?, ?)"), {m, tipo, codigo});
        });
    } catch (const ErrorBD&) {
        // a catalogue that cannot take the rights yet is left as it is
    }
}

ResultadoLista actualizar_esquema_inicio(Conexion& c, const AvisoPaso& aviso)
{
    Ejecucion e(c, lista_arranque(), aviso);
    e.correr();
    ampliar_tras_lista(c, e.r);
    if (!e.r.conexion_perdida) {
        completar_estructura_agregada(c);
        optimizar_sqlite(c, true);
    }
    return e.r;
}

}  // namespace morvel
