#include "accounting/diario.h"

#include "config/servicio_monedas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/sellos_asiento.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace morvel {

namespace {

QVariant bandera(bool b) { return b ? int(sesion().dialecto_verdadero) : 0; }

int entero_consulta(Conexion& c, const QString& sql, const QVariantList& valores = {}) {
    Recordset rs;
    rs.abrir(c, sql, valores);
    if (rs.eof() || rs.campo(0).isNull()) return 0;
    return rs.campo(0).toInt();
}

// The lines go with their header by the foreign key; they are deleted first all the same, so
// that a database whose key was never created keeps no orphan lines.
void borrar_asiento(Conexion& c, int id) {
    c.ejecutar(QStringLiteral("DELETE FROM ren_asiento WHERE das_id = ?"), {id});
    c.ejecutar(QStringLiteral("DELETE FROM enc_asiento WHERE as_id = ?"), {id});
}

// The numbering of the run in progress (NumeracionLote), valid in one transaction.
struct EstadoNumeracion {
    Conexion* conexion = nullptr;
    quint64 transaccion = 0;
    bool leida = false;  // lock taken and highest id read in `transaccion`
    int ultimo_id = 0;
    QHash<QDate, int> dias;  // highest day number of each date read in `transaccion`
    QSet<QDate> previstas;   // dates anticipated in `transaccion` whose day number is not read yet
    bool diferir = false;
    // SQLite: the header and line statements, prepared once for the run.
    std::unique_ptr<SentenciaPreparada> encabezado;
    std::unique_ptr<SentenciaPreparada> renglon;
    QVariantList encabezados;  // values of the kept headers
    int cantidad_encabezados = 0;
    std::vector<RenglonAsiento> renglones;  // the kept lines
};
EstadoNumeracion* numeracion_lote = nullptr;

// The run's numbering when it serves this connection's current transaction (emptied when the
// transaction is another one).
EstadoNumeracion* numeracion_vigente(Conexion& c) {
    EstadoNumeracion* e = numeracion_lote;
    if (!e || e->conexion != &c || !c.en_transaccion()) return nullptr;
    if (e->transaccion != c.numero_transaccion()) {
        e->transaccion = c.numero_transaccion();
        e->leida = false;
        e->dias.clear();
        e->previstas.clear();
        e->encabezados.clear();
        e->cantidad_encabezados = 0;
        e->renglones.clear();
    }
    return e;
}

const QString kInsertarRenglon = QStringLiteral(
    "INSERT INTO ren_asiento (das_cc_asi, das_descripcion, das_documento, das_debe, das_haber, "
    "das_id, das_tipo, das_codigo, das_codprov, das_id_cc, das_id_trab, das_fecha, das_cc_banco, "
    "das_id_obr, das_id_ben) VALUES ");
const QString kValoresRenglon = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

void agregar_valores_renglon(QVariantList& v, const RenglonAsiento& r) {
    auto texto = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
    auto parte = [&](const QString& t) { return r.partes_por_defecto && t.isEmpty() ? QVariant() : QVariant(texto(t)); };
    auto numero = [](const QVariant& x) { return x.isNull() ? QVariant() : QVariant(x.toLongLong()); };
    auto cadena = [](const QVariant& x) { return x.isNull() ? QVariant() : QVariant(x.toString()); };
    // A null account is written as an empty text, so that the chart's key refuses a line
    // without an account instead of storing it with none.
    v << texto(r.cuenta) << r.descripcion << r.documento << r.debe << r.haber << r.id_asiento << parte(r.tipo) << parte(r.codigo)
      << parte(r.codprov) << numero(r.id_cc) << numero(r.id_trab) << (r.fecha.isValid() ? QVariant(r.fecha) : QVariant())
      << cadena(r.cc_banco) << r.id_obr << numero(r.id_ben);
}

}  // namespace

NumeracionLote::NumeracionLote(Conexion& c) {
    if (numeracion_lote) return;
    numeracion_lote = new EstadoNumeracion;
    numeracion_lote->conexion = &c;
    propia_ = true;
}

NumeracionLote::~NumeracionLote() {
    if (!propia_) return;
    delete numeracion_lote;
    numeracion_lote = nullptr;
}

namespace {

const QString kInsertarEncabezado = QStringLiteral(
    "INSERT INTO enc_asiento (as_id, as_numero, as_descripcion, as_fecha, as_modulo, as_dia_asi, "
    "as_cierre, as_plantilla, as_reajuste) VALUES ");
const QString kValoresEncabezado = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?)");
constexpr int kEncabezadosPorSentencia = 200;
// Lines are written this many to a statement (15 values each: far below either back end's limit
// of bound values), and kept until kRenglonesDiferidos wait.
constexpr std::size_t kRenglonesPorSentencia = 200;
constexpr std::size_t kRenglonesDiferidos = 3000;

// The kept headers, then the kept lines: all of them, or (`todo` false, when enough are kept)
// only the lines that fill whole statements, the rest kept for the next ones.
void escribir_diferido(Conexion& c, bool todo);

// The kept entries when the current transaction keeps some.
EstadoNumeracion* escritura_diferida(Conexion& c) {
    EstadoNumeracion* e = numeracion_vigente(c);
    return e && e->diferir && c.es_mysql() && !multimoneda_activa() ? e : nullptr;
}

}  // namespace

void diferir_escritura_diario(Conexion& c, bool diferir) {
    if (EstadoNumeracion* e = numeracion_vigente(c)) {
        if (!diferir) escribir_diario_diferido(c);
        e->diferir = diferir;
    }
}

void escribir_diario_diferido(Conexion& c) { escribir_diferido(c, true); }

namespace {

void escribir_diferido(Conexion& c, bool todo) {
    EstadoNumeracion* e = numeracion_vigente(c);
    if (!e) return;
    const int columnas = 9;
    for (int inicio = 0; inicio < e->cantidad_encabezados; inicio += kEncabezadosPorSentencia) {
        const int n = std::min(kEncabezadosPorSentencia, e->cantidad_encabezados - inicio);
        c.ejecutar(kInsertarEncabezado + QStringList(n, kValoresEncabezado).join(QLatin1Char(',')),
                   e->encabezados.mid(inicio * columnas, n * columnas));
    }
    e->encabezados.clear();
    e->cantidad_encabezados = 0;
    std::vector<RenglonAsiento> renglones = std::move(e->renglones);
    e->renglones.clear();
    if (!todo) {
        // the lines past the last whole statement wait for the next ones (their headers are written)
        const std::size_t enteras = renglones.size() - renglones.size() % kRenglonesPorSentencia;
        e->renglones.assign(std::make_move_iterator(renglones.begin() + std::ptrdiff_t(enteras)),
                            std::make_move_iterator(renglones.end()));
        renglones.resize(enteras);
    }
    const bool diferir = e->diferir;
    e->diferir = false;
    try {
        insertar_renglones_asiento(c, renglones);
    } catch (...) {
        e->diferir = diferir;
        throw;
    }
    e->diferir = diferir;
}

}  // namespace

int ultimo_id_asiento(Conexion& c) {
    return entero_consulta(c, QStringLiteral("SELECT MAX(as_id) FROM enc_asiento"));
}

int ultimo_numero_asiento_dia(Conexion& c, const QDate& fecha) {
    return entero_consulta(c, QStringLiteral("SELECT MAX(as_dia_asi) FROM enc_asiento WHERE as_fecha >= ? AND as_fecha < ?"),
                           {fecha, fecha.addDays(1)});
}

QString formatear_numero_asiento(const QDate& fecha, int dia) {
    return fecha.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
           QStringLiteral("%1").arg(dia, 4, 10, QLatin1Char('0'));
}

void anticipar_fechas_asiento(Conexion& c, const std::vector<QDate>& fechas) {
    EstadoNumeracion* e = numeracion_vigente(c);
    if (!e) return;
    for (const QDate& f : fechas)
        if (f.isValid() && !e->dias.contains(f)) e->previstas.insert(f);
}

namespace {

// The highest day number of `fecha` and of the run's anticipated dates not read yet, each by
// the same read as ultimo_numero_asiento_dia, many dates to one statement.
void leer_dias_asiento(Conexion& c, EstadoNumeracion& e, const QDate& fecha) {
    std::vector<QDate> fechas{fecha};
    for (const QDate& f : std::as_const(e.previstas))
        if (f != fecha && !e.dias.contains(f)) fechas.push_back(f);
    e.previstas.clear();
    std::sort(fechas.begin() + 1, fechas.end());
    constexpr std::size_t kFechasPorSentencia = 100;
    for (std::size_t i = 0; i < fechas.size(); i += kFechasPorSentencia) {
        const std::size_t fin = std::min(fechas.size(), i + kFechasPorSentencia);
        if (fin - i == 1) {
            e.dias.insert(fechas[i], ultimo_numero_asiento_dia(c, fechas[i]));
            continue;
        }
        QStringList partes;
        QVariantList valores;
        for (std::size_t j = i; j < fin; ++j) {
            partes << QStringLiteral("SELECT %1 AS k, MAX(as_dia_asi) AS m FROM enc_asiento WHERE as_fecha >= ? AND as_fecha < ?")
                          .arg(qulonglong(j - i));
            valores << fechas[j] << fechas[j].addDays(1);
        }
        Recordset rs;
        rs.abrir(c, partes.join(QStringLiteral(" UNION ALL ")), valores);
        for (; !rs.eof(); rs.siguiente()) {
            const std::size_t k = i + std::size_t(rs.campo(0).toLongLong());
            const QVariant m = rs.campo(1);
            if (k < fin) e.dias.insert(fechas[k], m.isNull() ? 0 : m.toInt());
        }
        // a date the statement gave no row for (none is expected) is read alone
        for (std::size_t j = i; j < fin; ++j)
            if (!e.dias.contains(fechas[j])) e.dias.insert(fechas[j], ultimo_numero_asiento_dia(c, fechas[j]));
    }
}

}  // namespace

NumeroAsiento numerar_asiento(Conexion& c, const QDate& fecha) {
    if (!c.en_transaccion())
        throw ErrorBD(QStringLiteral("La numeración de asientos debe hacerse dentro de una transacción"));
    if (EstadoNumeracion* e = numeracion_vigente(c)) {
        if (!e->leida) {
            bloquear_fila(c, QStringLiteral("empresa"));
            e->ultimo_id = entero_consulta(c, QStringLiteral("SELECT MAX(as_id) FROM enc_asiento") +
                                                  (c.es_mysql() ? QStringLiteral(" FOR UPDATE") : QString()));
            e->leida = true;
        }
        auto dia = e->dias.find(fecha);
        if (dia == e->dias.end()) {
            leer_dias_asiento(c, *e, fecha);
            dia = e->dias.find(fecha);
        }
        NumeroAsiento n;
        n.id = e->ultimo_id + 1;
        n.dia = dia.value() + 1;
        n.numero = formatear_numero_asiento(fecha, n.dia);
        return n;
    }
    // One row serialises every writer of the journal (on SQLite the transaction already holds
    // the database's write lock): the second workstation waits here until the first commits,
    // then reads the numbers the first one took.
    bloquear_fila(c, QStringLiteral("empresa"));
    NumeroAsiento n;
    // A locking read as well, for a company whose settings row is missing.
    n.id = entero_consulta(c, QStringLiteral("SELECT MAX(as_id) FROM enc_asiento") +
                                  (c.es_mysql() ? QStringLiteral(" FOR UPDATE") : QString())) + 1;
    n.dia = ultimo_numero_asiento_dia(c, fecha) + 1;
    n.numero = formatear_numero_asiento(fecha, n.dia);
    return n;
}

void insertar_encabezado_asiento(Conexion& c, const EncabezadoAsiento& e) {
    const QVariantList valores{e.id, e.numero, e.descripcion, e.fecha, e.modulo, e.dia, bandera(e.cierre), bandera(e.plantilla),
                               bandera(e.reajuste)};
    if (EstadoNumeracion* d = escritura_diferida(c)) {
        d->encabezados += valores;
        if (++d->cantidad_encabezados >= kEncabezadosPorSentencia) escribir_diferido(c, false);
    } else if (EstadoNumeracion* n = numeracion_vigente(c); n && c.es_sqlite()) {
        if (!n->encabezado) n->encabezado = std::make_unique<SentenciaPreparada>(c, kInsertarEncabezado + kValoresEncabezado);
        n->encabezado->ejecutar(valores);
    } else {
        c.ejecutar(kInsertarEncabezado + kValoresEncabezado, valores);
    }
    // What the next MAX reads would give from now on.
    if (EstadoNumeracion* n = numeracion_vigente(c); n && n->leida) {
        n->ultimo_id = std::max(n->ultimo_id, e.id);
        auto dia = n->dias.find(e.fecha);
        if (dia != n->dias.end()) dia.value() = std::max(dia.value(), e.dia);
    }
    if (e.monedas) registrar_multimonedas_asiento(c, QStringLiteral("Contabilidad"), e.id, e.fecha);
}

void insertar_encabezado_asiento(Conexion& c, int id, const QString& numero, const QString& descripcion,
                                 const QDate& fecha, const QString& modulo, int dia) {
    EncabezadoAsiento e;
    e.id = id;
    e.numero = numero;
    e.descripcion = descripcion;
    e.fecha = fecha;
    e.modulo = modulo;
    e.dia = dia;
    insertar_encabezado_asiento(c, e);
}

void sin_documento_origen_monedas() {
    EstadoMonedas& m = estado_monedas();
    m.mm_modulo.clear();
    m.mm_tipo_doc.clear();
    m.mm_numero.clear();
    m.mm_proveedor.clear();
    m.mm_id_mov = 0;
    m.mm_id_asiento = 0;
    m.mm_monto = 0;
    m.mm_id = 0;
}

qlonglong insertar_renglon_asiento(Conexion& c, const RenglonAsiento& r) {
    QVariantList v;
    agregar_valores_renglon(v, r);
    c.ejecutar(kInsertarRenglon + kValoresRenglon, v);
    return c.ultimo_id();
}

void insertar_renglones_asiento(Conexion& c, const std::vector<RenglonAsiento>& renglones) {
    if (EstadoNumeracion* d = escritura_diferida(c)) {
        d->renglones.insert(d->renglones.end(), renglones.begin(), renglones.end());
        if (d->renglones.size() >= kRenglonesDiferidos) escribir_diferido(c, false);
        return;
    }
    if (c.es_sqlite()) {
        // One line a statement, prepared once (for the run when one is in progress): SQLite
        // makes no round trip, and a statement of many values costs it more to prepare than to run.
        EstadoNumeracion* n = numeracion_vigente(c);
        std::unique_ptr<SentenciaPreparada> local;
        std::unique_ptr<SentenciaPreparada>& s = n ? n->renglon : local;
        if (!s) s = std::make_unique<SentenciaPreparada>(c, kInsertarRenglon + kValoresRenglon);
        QVariantList v;
        for (const RenglonAsiento& r : renglones) {
            v.clear();
            agregar_valores_renglon(v, r);
            s->ejecutar(v);
        }
        return;
    }
    for (std::size_t inicio = 0; inicio < renglones.size(); inicio += kRenglonesPorSentencia) {
        const std::size_t fin = std::min(renglones.size(), inicio + kRenglonesPorSentencia);
        QVariantList v;
        v.reserve(int(fin - inicio) * 15);
        for (std::size_t i = inicio; i < fin; ++i) agregar_valores_renglon(v, renglones[i]);
        c.ejecutar(kInsertarRenglon + QStringList(int(fin - inicio), kValoresRenglon).join(QLatin1Char(',')), v);
    }
}

NumeroAsiento escribir_asiento(Conexion& c, EncabezadoAsiento e, std::vector<RenglonAsiento> renglones) {
    // (an entry without lines, such as a month's IVA closing whose figures are all 0, is its header alone)
    const NumeroAsiento n = numerar_asiento(c, e.fecha);
    e.id = n.id;
    e.numero = n.numero;
    e.dia = n.dia;
    insertar_encabezado_asiento(c, e);
    for (RenglonAsiento& r : renglones) {
        r.id_asiento = n.id;
        if (!r.fecha.isValid()) r.fecha = e.fecha;
    }
    insertar_renglones_asiento(c, renglones);
    return n;
}

void eliminar_asientos_igtf_pago(Conexion& c, const QString& numero, bool todos) {
    Recordset pagos;
    pagos.abrir(c, QStringLiteral("SELECT id_mov FROM enc_cxp WHERE nro_asi = ?"), {numero}, true);
    QSet<int> borrados;
    for (; !pagos.eof(); pagos.siguiente()) {
        // the IGTF entries of the payment, whatever their date (the first only, or every one)
        Recordset igtf;
        igtf.abrir(c, QStringLiteral("SELECT a.as_id, a.as_numero FROM enc_cxp m INNER JOIN enc_asiento a "
                                     "ON a.as_numero = m.nro_asi WHERE m.tipo_mov = 'TF' AND m.id_igtf = ? "
                                     "ORDER BY m.id_mov, a.as_id"),
                   {pagos.campo(0)}, true);
        for (; !igtf.eof(); igtf.siguiente()) {
            const int id = igtf.entero(QStringLiteral("as_id"));
            if (!borrados.contains(id)) {
                borrados.insert(id);
                const QString asiento = igtf.texto(QStringLiteral("as_numero"));
                c.ejecutar(QStringLiteral("UPDATE enc_cxp SET nro_asi = NULL WHERE nro_asi = ?"), {asiento});
                borrar_asiento(c, id);
                eliminar_multimonedas_documento(c, QStringLiteral("Contabilidad"), QString(), QString(), QString(), 0, id);
            }
            if (!todos) break;
        }
    }
}

void liberar_documentos_asiento(Conexion& c, const QString& modulo, const QString& numero) {
    if (numero.trimmed().isEmpty()) return;
    if (modulo.trimmed() == QLatin1String("Bancos Egresos")) eliminar_asientos_igtf_egreso(c, numero);
    for (const SelloAsiento& s : sellos_asiento(modulo))
        c.ejecutar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(s.tabla, s.columna),
                   {s.liberacion.isNull() ? QVariant(QMetaType(QMetaType::QString)) : s.liberacion, numero});
}

AsientoEliminado eliminar_asiento_diario(Conexion& c, int id) {
    AsientoEliminado r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT as_numero, as_modulo FROM enc_asiento WHERE as_id = ?"), {id}, true);
    if (rs.eof()) return r;
    r.existe = true;
    r.numero = rs.texto(QStringLiteral("as_numero"));
    r.modulo = rs.texto(QStringLiteral("as_modulo"));
    rs.cerrar();
    liberar_documentos_asiento(c, r.modulo, r.numero);
    borrar_asiento(c, id);
    eliminar_multimonedas_documento(c, QStringLiteral("Contabilidad"), QString(), QString(), QString(), 0, id);
    return r;
}

}  // namespace morvel
