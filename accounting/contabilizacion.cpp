#include "accounting/contabilizacion.h"

#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/tabla_valores.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/valores.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

namespace morvel {

const QStringList& titulos_columnas_pendientes() {
    static const QStringList t{QStringLiteral("Serie"),      QStringLiteral("Número"),
                               QStringLiteral("Cliente / Proveedor / Producto"),
                               QStringLiteral("Fecha"),      QStringLiteral("Tipo"),
                               QStringLiteral("Monto"),      QStringLiteral("Banco/Caja"),
                               QStringLiteral("cod_prov"),   QStringLiteral("pag_cob"),
                               QStringLiteral("cc_ret_islr"), QStringLiteral("islr_desc"),
                               QStringLiteral("islr_total"), QStringLiteral("cc_ret_iva"),
                               QStringLiteral("iva_desc"),   QStringLiteral("iva_total"),
                               QStringLiteral("ret_strndo"), QStringLiteral("cliente"),
                               QStringLiteral("tipo_ctto"),  QStringLiteral("nro_ctto"),
                               QStringLiteral("numeroa")};
    return t;
}

FilaPendiente nueva_fila_pendiente() {
    FilaPendiente f;
    f.columnas.resize(kColumnasPendientes);
    return f;
}

RenglonAsiento& ComprobanteContable::agregar(const QString& cuenta, const QString& descripcion_linea, double debe,
                                     double haber) {
    RenglonAsiento r;
    r.cuenta = cuenta;
    r.descripcion = descripcion_linea;
    r.documento = texto_documento;
    r.debe = debe;
    r.haber = haber;
    r.tipo = tipo;
    r.codigo = codigo;
    r.codprov = codprov;
    r.fecha = fecha;
    renglones.push_back(r);
    return renglones.back();
}

void ComprobanteContable::agregar_monto(const QString& cuenta, const QString& descripcion_linea, double monto, bool al_haber) {
    if (monto == 0) return;
    const bool debe = (monto > 0) != al_haber;
    agregar(cuenta, descripcion_linea, debe ? std::fabs(monto) : 0, debe ? 0 : std::fabs(monto));
}

namespace {

QHash<QString, FuenteContable>& fuentes() {
    static QHash<QString, FuenteContable> f;
    return f;
}

// Purchases: a difference below 5 (debits − credits) comes off the first debit line when
// positive, off the last credit line when negative.
void ajustar_diferencia(std::vector<RenglonAsiento>& r, double diferencia) {
    if (diferencia > 0 && diferencia < 5) {
        for (RenglonAsiento& x : r)
            if (x.debe > 0) { x.debe -= diferencia; return; }
    } else if (diferencia < 0 && diferencia > -5) {
        for (auto it = r.rbegin(); it != r.rend(); ++it)
            if (it->haber > 0) { it->haber += diferencia; return; }
    }
}

double diferencia_comprobante(const std::vector<RenglonAsiento>& r) {
    double debe = 0, haber = 0;
    for (const RenglonAsiento& x : r) {
        debe += x.debe;
        haber += x.haber;
    }
    return redondear(debe - haber, 5);
}

}  // namespace

namespace {

// What a posting run or a list has read already (the chart and settings do not change meanwhile).
struct Recuerdos {
    QHash<QString, bool> cuentas;
    QHash<QString, QStringList> consultas;
};
Recuerdos* recuerdos = nullptr;

// Documents of a step that runs one transaction per document are written this many to a unit of
// work: the numbering and the journal's lock are taken once for all of them. A failing document
// is written by none: the unit is written again up to the document before it.
constexpr std::size_t kDocumentosPorUnidad = 500;

// The step's own reads of the rows [desde, hasta) of `tomadas`, kFilasPorLectura at a time.
void leer_filas(Conexion& c, const PasoContable& paso, const std::vector<const FilaPendiente*>& tomadas, std::size_t desde,
                std::size_t hasta, const PeriodoContable& p) {
    if (!paso.leer_lote) return;
    for (std::size_t i = desde; i < hasta; i += kFilasPorLectura)
        paso.leer_lote(c, std::vector<const FilaPendiente*>(tomadas.begin() + std::ptrdiff_t(i),
                                                            tomadas.begin() + std::ptrdiff_t(std::min(hasta, i + kFilasPorLectura))),
                       p);
}

// The main stamps by key kept by a MariaDB run while its entries are written many to a statement
// (diferir_escritura_diario): written kSellosPorSentencia to a statement by escribir_sellos,
// before the unit of work commits. Each names one row; when a statement stamps fewer rows than
// it names, some document was posted meanwhile and the unit is written again stamp by stamp,
// which leaves that document out as before.
struct SellosDiferidos {
    Conexion* conexion = nullptr;
    quint64 transaccion = 0;
    std::vector<std::pair<SelloOrigen, QString>> sellos;  // stamp, entry number
};
SellosDiferidos sellos_diferidos;
constexpr std::size_t kSellosPorSentencia = 500;

void diferir_sellos(Conexion& c, bool diferir) {
    sellos_diferidos.sellos.clear();
    sellos_diferidos.conexion = diferir && c.es_mysql() ? &c : nullptr;
    sellos_diferidos.transaccion = c.numero_transaccion();
}

bool sellos_en_espera(const Conexion& c) {
    return sellos_diferidos.conexion == &c && lectura_vigente(c, sellos_diferidos.transaccion);
}

// The key columns of a condition "a = ? AND b = ?"; empty when it has another form.
QStringList columnas_clave(const QString& condicion) {
    QStringList columnas;
    for (const QString& parte : condicion.split(QStringLiteral(" AND "))) {
        QString t = parte.trimmed();
        if (!t.endsWith(QStringLiteral(" = ?"))) return {};
        t.chop(4);
        t = t.trimmed();
        for (const QChar ch : t)
            if (!ch.isLetterOrNumber() && ch != QLatin1Char('_')) return {};
        if (t.isEmpty()) return {};
        columnas << t;
    }
    return columnas;
}

// The stamps kept, one statement for every kSellosPorSentencia stamps of a table and column:
// UPDATE t INNER JOIN (SELECT key values, number UNION ALL ...) s ON the key SET the number.
void escribir_sellos(Conexion& c) {
    if (!sellos_en_espera(c)) return;
    std::vector<std::pair<SelloOrigen, QString>> sellos = std::move(sellos_diferidos.sellos);
    sellos_diferidos.sellos.clear();
    QStringList grupos;  // table|column|condition in the order first met
    QHash<QString, std::vector<std::size_t>> por_grupo;
    for (std::size_t i = 0; i < sellos.size(); ++i) {
        const SelloOrigen& s = sellos[i].first;
        const QString g = s.tabla + QLatin1Char('|') + s.columna + QLatin1Char('|') + s.condicion;
        if (!por_grupo.contains(g)) grupos << g;
        por_grupo[g].push_back(i);
    }
    for (const QString& g : grupos) {
        const std::vector<std::size_t>& indices = por_grupo[g];
        const SelloOrigen& modelo = sellos[indices.front()].first;
        const QStringList columnas = columnas_clave(modelo.condicion);
        QStringList nombres, enlace;
        for (int k = 0; k < columnas.size(); ++k) {
            nombres << QStringLiteral("k%1").arg(k);
            enlace << QStringLiteral("t.%1 = s.k%2").arg(columnas[k]).arg(k);
        }
        nombres << QStringLiteral("v");
        for (std::size_t inicio = 0; inicio < indices.size(); inicio += kSellosPorSentencia) {
            const std::size_t fin = std::min(indices.size(), inicio + kSellosPorSentencia);
            const QString derivada = tabla_de_valores(nombres, qsizetype(fin - inicio));
            QVariantList v;
            for (std::size_t i = inicio; i < fin; ++i) {
                v += sellos[indices[i]].first.valores;
                v << sellos[indices[i]].second;
            }
            const QString sql = QStringLiteral("UPDATE %1 t INNER JOIN (%2) s ON %3 SET t.%4 = s.v WHERE t.%4 IS NULL")
                                    .arg(modelo.tabla, derivada, enlace.join(QStringLiteral(" AND ")), modelo.columna);
            if (c.ejecutar(sql, v) != int(fin - inicio))
                throw ErrorBD(QStringLiteral("Un documento del lote fue contabilizado mientras tanto"), sql);
        }
    }
}

// A key text outside ASCII in the derived table of escribir_sellos would be compared with a
// column of another character set, which MariaDB refuses (and the unit would be written again
// stamp by stamp): such a stamp is written at once.
bool valores_ascii(const QVariantList& valores) {
    for (const QVariant& v : valores) {
        if (v.typeId() == QMetaType::QString && !ascii_imprimible(v.toString())) return false;
    }
    return true;
}

// Whether the stamp waits for escribir_sellos: a main stamp by key of a MariaDB run.
bool sello_diferible(const Conexion& c, const SelloOrigen& s) {
    return s.principal && s.por_clave && sellos_en_espera(c) && !columnas_clave(s.condicion).isEmpty() &&
           s.valores.size() == columnas_clave(s.condicion).size() && valores_ascii(s.valores);
}

}  // namespace

bool lectura_vigente(const Conexion& c, quint64 transaccion) {
    return c.en_transaccion() && c.numero_transaccion() == transaccion;
}

ConsultasDelLote::ConsultasDelLote() {
    if (recuerdos) return;
    recuerdos = new Recuerdos;
    propia_ = true;
}

ConsultasDelLote::~ConsultasDelLote() {
    if (!propia_) return;
    delete recuerdos;
    recuerdos = nullptr;
}

QStringList recordar_consulta(const QString& clave, const std::function<QStringList()>& leer) {
    if (!recuerdos) return leer();
    auto it = recuerdos->consultas.constFind(clave);
    if (it != recuerdos->consultas.constEnd()) return it.value();
    const QStringList v = leer();
    recuerdos->consultas.insert(clave, v);
    return v;
}

QString recordar_texto(const QString& clave, const std::function<QString()>& leer) {
    return recordar_consulta(clave, [&] { return QStringList{leer()}; }).value(0);
}

QString cuenta_iva_del_lote(Conexion& c, const QString& tipo, int lado) {
    return recordar_texto(QStringLiteral("iva|%1|%2").arg(lado).arg(tipo), [&] { return cuenta_iva_tipo_doc(c, tipo, lado); });
}

QString contrapartida_del_lote(Conexion& c, quint8 clase, const QString& clave) {
    return recordar_texto(QStringLiteral("contrapartida|%1|%2").arg(clase).arg(clave),
                          [&] { return buscar_cuenta_contrapartida(c, clase, clave); });
}

QString descripcion_cuenta_del_lote(Conexion& c, const QString& cuenta) {
    return recordar_texto(QStringLiteral("descripcion|") + cuenta, [&] { return buscar_descripcion_cuenta_contable(c, cuenta); });
}

void registrar_fuente_contable(const FuenteContable& fuente) { fuentes().insert(fuente.modulo, fuente); }

const FuenteContable* fuente_contable(const QString& modulo) {
    if (fuentes().isEmpty()) registrar_fuentes_contables();
    auto it = fuentes().constFind(modulo);
    return it == fuentes().constEnd() ? nullptr : &it.value();
}

std::vector<FilaPendiente> listar_pendientes(Conexion& c, const QString& modulo, const PeriodoContable& p,
                                             QStringList& avisos) {
    const FuenteContable* f = fuente_contable(modulo);
    if (!f || !f->listar || !p.desde().isValid()) return {};
    const ConsultasDelLote recuerdos;
    return f->listar(c, p, avisos);
}

bool escribir_comprobante(Conexion& c, ComprobanteContable k, const QString& mm_modulo, QString* numero) {
    // The lines are written with the amounts their source composed. A voucher whose figures do
    // not balance is written with its difference (the journal browser lists it among the
    // unbalanced entries); a purchase voucher takes a difference below 5 from its lines and keeps
    // a larger one as it is.
    if (k.ajustar_diferencia) ajustar_diferencia(k.renglones, diferencia_comprobante(k.renglones));

    const NumeroAsiento n = numerar_asiento(c, k.fecha);
    for (const SelloOrigen& s : k.sellos) {
        if (sello_diferible(c, s)) continue;
        QVariantList v{n.numero};
        v += s.valores;
        const int filas = c.ejecutar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 AND %2 IS NULL").arg(s.tabla, s.columna, s.condicion), v);
        if (s.principal && filas == 0) return false;  // posted meanwhile: nothing of it is kept
    }
    for (const SelloOrigen& s : k.sellos)
        if (sello_diferible(c, s)) sellos_diferidos.sellos.emplace_back(s, n.numero);

    EstadoMonedas& m = estado_monedas();
    m.mm_modulo = mm_modulo;
    m.mm_monto = k.mm_monto;
    m.mm_tipo_doc = k.mm_tipo_doc;
    m.mm_numero = k.mm_numero;
    m.mm_proveedor = k.mm_proveedor;
    m.mm_id_mov = k.mm_id_mov;
    m.mm_id_asiento = k.mm_id_asiento;
    m.mm_id = k.mm_id;

    EncabezadoAsiento e;
    e.id = n.id;
    e.numero = n.numero;
    e.dia = n.dia;
    e.fecha = k.fecha;
    e.descripcion = k.descripcion;
    e.modulo = k.modulo;
    insertar_encabezado_asiento(c, e);
    for (RenglonAsiento& r : k.renglones) {
        r.id_asiento = n.id;
        if (!r.fecha.isValid()) r.fecha = k.fecha;
    }
    insertar_renglones_asiento(c, k.renglones);
    if (!k.sentencias.empty()) {
        escribir_sellos(c);
        escribir_diario_diferido(c);
    } else if (sellos_diferidos.sellos.size() >= kSellosPorSentencia && sellos_en_espera(c)) {
        escribir_sellos(c);
    }
    for (const auto& [sql, valores] : k.sentencias) c.ejecutar(sql, valores);
    if (numero) *numero = n.numero;
    return true;
}

namespace {

FalloContable fallo(const FilaPendiente& f, const QString& paso, const QString& mensaje, const QString& sql = {}) {
    return {f.rotulo() + QLatin1Char(' ') + f.columna(2), paso, mensaje, sql, f.rotulo(), f.retencion()};
}

// The source a voucher's main stamp marks (table, column and key), whatever its condition.
QString clave_sello_principal(const ComprobanteContable& k) {
    for (const SelloOrigen& s : k.sellos)
        if (s.principal) {
            QString clave = s.tabla + QLatin1Char('|') + s.columna;
            for (const QVariant& v : s.valores) clave += QLatin1Char('|') + v.toString();
            return clave;
        }
    return {};
}

// Writes the row's voucher. A source an earlier row of the run posted already (the same
// movement listed twice) is passed over; one posted or removed since the list was made, at
// another workstation, refuses the run: its rows were chosen from a list that no longer holds.
void escribir_fila(Conexion& c, const PasoContable& paso, const FilaPendiente& fila, const PeriodoContable& p,
                   const QString& mm_modulo, QSet<QString>& escritas, QStringList& numeros, int& ya) {
    ComprobanteContable k = paso.armar(c, fila, p);
    const QString clave = clave_sello_principal(k);
    const QString documento = k.documento;
    QString numero;
    if (escribir_comprobante(c, std::move(k), mm_modulo, &numero)) {
        numeros << numero;
        escritas.insert(clave);
    } else if (escritas.contains(clave)) {
        ++ya;
    } else {
        throw ErrorContabilizacion(documento + QStringLiteral(" fue contabilizado o eliminado después de listarse (otra estación pudo "
                                                              "haberlo hecho). Liste de nuevo."));
    }
}

}  // namespace

ResultadoContabilizacion contabilizar_filas(Conexion& c, const QString& modulo, const std::vector<FilaPendiente>& filas,
                                            const PeriodoContable& p, const ProgresoContable& progreso) {
    ResultadoContabilizacion r;
    const FuenteContable* fuente = fuente_contable(modulo);
    if (!fuente) return r;
    const ConsultasDelLote recuerdos_lote;
    const NumeracionLote numeracion(c);
    for (const PasoContable& paso : fuente->pasos) {
        std::vector<const FilaPendiente*> tomadas;
        for (const FilaPendiente& f : filas)
            if (paso.toma(f)) tomadas.push_back(&f);
        if (tomadas.empty()) continue;
        if (paso.transaccion_por_documento) {
            // Each document commits or fails alone, as if it had a transaction of its own: the
            // documents before a failing one stay written, the rest of the step is not run.
            [&] {
                QSet<QString> escritas, intento;  // the sources posted by the committed units, and by this attempt
                std::size_t inicio = 0;
                while (inicio < tomadas.size()) {
                    std::size_t fin = std::min(tomadas.size(), inicio + kDocumentosPorUnidad);
                    std::optional<FalloContable> pendiente;  // the failure met in the first attempt
                    // The hand-over values as the failing document left them: the documents before
                    // it, written again, would leave their own
                    std::optional<Traspaso> traspaso_del_fallo;
                    // The entries are written many to a statement; after a database error the unit
                    // is run again writing each one at once, so that the error names its document.
                    bool diferir = true;
                    for (;;) {
                        QStringList numeros;
                        int ya = 0;
                        std::size_t actual = inicio;
                        std::optional<FalloContable> error;
                        try {
                            unidad_de_trabajo(c, [&] {
                                numeros.clear();
                                ya = 0;
                                actual = inicio;
                                diferir_escritura_diario(c, diferir);
                                diferir_sellos(c, diferir);
                                leer_filas(c, paso, tomadas, inicio, fin, p);
                                intento = escritas;
                                for (actual = inicio; actual < fin; ++actual) {
                                    const FilaPendiente& fila = *tomadas[actual];
                                    if (progreso) progreso(fila);
                                    escribir_fila(c, paso, fila, p, fuente->mm_modulo, intento, numeros, ya);
                                }
                                escribir_sellos(c);
                                diferir_sellos(c, false);
                                diferir_escritura_diario(c, false);
                            });
                        } catch (const ErrorContabilizacion& e) {
                            error = fallo(*tomadas[std::min(actual, fin - 1)], e.paso(), e.mensaje());
                        } catch (const ErrorBD& e) {
                            if (diferir) {
                                diferir = false;
                                continue;
                            }
                            error = fallo(*tomadas[std::min(actual, fin - 1)], QStringLiteral("base de datos"), e.mensaje(), e.sql());
                        }
                        // A failure at the commit is the last document's.
                        const std::size_t falla = std::min(actual, fin - 1);
                        if (!error) {
                            r.numeros += numeros;
                            r.ya_contabilizados += ya;
                            escritas = intento;
                            if (pendiente) {
                                r.fallos.push_back(*pendiente);
                                traspaso() = *traspaso_del_fallo;
                                return;
                            }
                            inicio = fin;
                            break;
                        }
                        if (pendiente || falla <= inicio) {
                            r.fallos.push_back(*error);
                            return;
                        }
                        // Nothing of the unit was kept: the documents before the failing one again.
                        pendiente = error;
                        traspaso_del_fallo = traspaso();
                        fin = falla;
                    }
                }
            }();
        } else {
            QStringList numeros;
            int ya = 0;
            const FilaPendiente* actual = nullptr;
            QSet<QString> escritas;
            // As above: written again one entry at a time after a database error.
            for (bool diferir : {true, false}) {
                try {
                    unidad_de_trabajo(c, [&] {
                        numeros.clear();
                        escritas.clear();
                        ya = 0;
                        actual = nullptr;
                        diferir_escritura_diario(c, diferir);
                        diferir_sellos(c, diferir);
                        for (std::size_t i = 0; i < tomadas.size(); ++i) {
                            const FilaPendiente* f = tomadas[i];
                            actual = f;
                            if (i % kFilasPorLectura == 0) leer_filas(c, paso, tomadas, i, std::min(tomadas.size(), i + kFilasPorLectura), p);
                            if (progreso) progreso(*f);
                            escribir_fila(c, paso, *f, p, fuente->mm_modulo, escritas, numeros, ya);
                        }
                        escribir_sellos(c);
                        diferir_sellos(c, false);
                        diferir_escritura_diario(c, false);
                    });
                    r.numeros += numeros;
                    r.ya_contabilizados += ya;
                } catch (const ErrorContabilizacion& e) {
                    r.fallos.push_back(fallo(*actual, e.paso(), e.mensaje()));
                } catch (const ErrorBD& e) {
                    if (diferir) continue;
                    if (!actual) throw;
                    r.fallos.push_back(fallo(*actual, QStringLiteral("base de datos"), e.mensaje(), e.sql()));
                }
                break;
            }
        }
    }
    return r;
}

ResultadoContabilizacion contabilizar_documento(Conexion& c, const QString& modulo, const QString& tipo,
                                                const QString& numero, const QString& proveedor) {
    ResultadoContabilizacion r;
    const FuenteContable* fuente = fuente_contable(modulo);
    if (!fuente) return r;
    // The document's month: its row in the list of that month.
    QDate fecha;
    Recordset rs;
    if (modulo == QLatin1String("Ventas")) {
        rs.abrir(c, QStringLiteral("SELECT fecha_emision FROM encventa WHERE tipo_doc = ? AND numero = ?"), {tipo, a_numero(numero)});
    } else if (modulo == QLatin1String("Compras")) {
        rs.abrir(c, QStringLiteral("SELECT fecha_declaracion FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                 {tipo, numero, proveedor});
    } else {
        return r;
    }
    if (rs.eof()) return r;
    fecha = rs.campo(0).toDate();
    if (!fecha.isValid()) fecha = rs.campo(0).toDateTime().date();
    PeriodoContable p{fecha.month(), fecha.year(), false};
    QStringList avisos;
    std::vector<FilaPendiente> elegidas;
    for (const FilaPendiente& f : listar_pendientes(c, modulo, p, avisos)) {
        if (f.retencion() || f.columna(0) != tipo || f.columna(1) != numero) continue;
        if (!proveedor.isEmpty() && f.columna(7) != proveedor) continue;
        elegidas.push_back(f);
    }
    return contabilizar_filas(c, modulo, elegidas, p);
}


bool existe_cuenta_plan(Conexion& c, const QString& cuenta) {
    if (cuenta.isEmpty()) return false;
    if (recuerdos) {
        auto it = recuerdos->cuentas.constFind(cuenta);
        if (it != recuerdos->cuentas.constEnd()) return it.value();
    }
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = ?"), {cuenta});
    const bool existe = !rs.eof() && rs.campo(0).toInt() > 0;
    if (recuerdos) recuerdos->cuentas.insert(cuenta, existe);
    return existe;
}

void anticipar_cuentas_plan(Conexion& c, const QStringList& cuentas) {
    if (!recuerdos) return;
    QStringList nuevas;
    QSet<QString> vistas;
    for (const QString& cuenta : cuentas) {
        if (cuenta.isEmpty() || recuerdos->cuentas.contains(cuenta) || vistas.contains(cuenta)) continue;
        vistas.insert(cuenta);
        nuevas << cuenta;
    }
    constexpr qsizetype kPorSentencia = 100;
    for (qsizetype i = 0; i < nuevas.size(); i += kPorSentencia) {
        const QStringList parte = nuevas.mid(i, kPorSentencia);
        if (parte.size() == 1) {
            existe_cuenta_plan(c, parte.front());
            continue;
        }
        QStringList partes;
        QVariantList v;
        for (qsizetype k = 0; k < parte.size(); ++k) {
            partes << QStringLiteral("SELECT %1 AS k, COUNT(*) AS n FROM plan_cuentas WHERE codigo = ?").arg(k);
            v << parte[k];
        }
        Recordset rs;
        rs.abrir(c, partes.join(QStringLiteral(" UNION ALL ")), v);
        for (; !rs.eof(); rs.siguiente()) {
            const qsizetype k = rs.campo(0).toLongLong();
            if (k >= 0 && k < parte.size()) recuerdos->cuentas.insert(parte[k], rs.campo(1).toInt() > 0);
        }
    }
}

double monto_en_lista(double v) { return numero_en_mascara(v, empresa().formato_numero); }

QString cifra_lista(double v) {
    // A whole amount (most of them: zero withholdings, round totals) needs no general formatting.
    if (v == std::trunc(v) && std::fabs(v) < 1e15 && !(v == 0 && std::signbit(v))) return QString::number(qlonglong(v));
    return QString::number(v, 'g', 15);
}

QDate fecha_de(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = v.toString();
    // The stored form "yyyy-MM-dd..." read directly (a list reads several dates a row).
    if (t.size() >= 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-')) {
        int partes[3] = {0, 0, 0};
        bool digitos = true;
        for (int i = 0, parte = 0; i < 10 && digitos; ++i) {
            if (i == 4 || i == 7) {
                ++parte;
                continue;
            }
            const char16_t ch = t.at(i).unicode();
            digitos = ch >= u'0' && ch <= u'9';
            partes[parte] = partes[parte] * 10 + (ch - u'0');
        }
        if (digitos) return QDate(partes[0], partes[1], partes[2]);
    }
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    return d;
}

bool validar_ret(Conexion& c, const QString& cuenta, const QString& referencia, const QString& proveedor) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_documento = ? AND das_cc_asi = ?");
    QVariantList v{referencia, cuenta};
    if (!proveedor.isEmpty()) {
        sql += QStringLiteral(" AND das_codprov = ?");
        v << proveedor;
    }
    Recordset rs;
    rs.abrir(c, sql, v);
    return !rs.eof() && rs.campo(0).toInt() > 0;
}

QString aviso_retencion_sin_concepto(const QString& tipo, const QString& numero, const QString& clase) {
    return QStringLiteral("El documento %1 %2 tiene %3 sin concepto de retención").arg(tipo, numero, clase);
}

FilaPendiente fila_retencion(const Recordset& rs, const QString& clase, const QVariantList& clave, const QString& tipo,
                             const QString& numero, const QDate& fecha, const QString& marca, const QString& cuenta,
                             const QString& descripcion, const QString& socio) {
    FilaPendiente f = nueva_fila_pendiente();
    f.clase = clase;
    f.clave = clave;
    f.columnas[0] = tipo;
    f.columnas[1] = numero;
    f.columnas[2] = rs.texto(QStringLiteral("razonsocial"));
    f.columnas[3] = fecha_dma(fecha);
    f.columnas[4] = marca;
    f.columnas[5] = formatear_numero(rs.doble(QStringLiteral("monto_ret")), empresa().formato_numero);
    f.columnas[6] = cuenta;
    f.columnas[7] = descripcion;
    f.columnas[16] = socio;
    return f;
}

MunicipalDocumento leer_municipal_documento(const Recordset& m, const QString& columna_cuenta) {
    return {m.entero_largo(QStringLiteral("imp_id")), fecha_de(m.campo(QStringLiteral("imp_fecha"))), m.texto(columna_cuenta),
            m.texto(QStringLiteral("ret_descripcion")), m.doble(QStringLiteral("monto"))};
}

double agrupar_municipales(const std::vector<MunicipalDocumento>& leidos, const std::function<bool(const QDate&)>& toma,
                           std::vector<GrupoMunicipal>& grupos, ComprobanteContable& k) {
    double total = 0;
    for (const MunicipalDocumento& x : leidos) {
        if (!toma(x.fecha)) continue;
        auto it = std::find_if(grupos.begin(), grupos.end(),
                               [&](const GrupoMunicipal& g) { return g.cuenta == x.cuenta && g.descripcion == x.descripcion; });
        if (it == grupos.end()) grupos.push_back({x.cuenta, x.descripcion, x.monto});
        else it->monto += x.monto;
        total += x.monto;
        k.sellos.push_back({QStringLiteral("imp_mun"), QStringLiteral("nro_asi"), QStringLiteral("imp_id = ?"), {x.id}, false});
    }
    return total;
}

QString aviso_falta_cuenta_retencion(const QString& marca, bool islr) {
    const QString kCrLf = QStringLiteral("\r\n");
    return QStringLiteral("Falta la cuenta contable de ") + marca + kCrLf +
           (islr ? QStringLiteral("chequee en el menú configuración => Retención De ISLR ")
                 : QStringLiteral("chequee en el menú configuración => Retención De IVA ")) +
           kCrLf + QStringLiteral("y verifique la cuenta ");
}

void lineas_retencion(ComprobanteContable& k, const QString& cuenta_socio, const QString& texto_socio, const QString& cuenta_concepto,
                      const QString& texto_concepto, double monto, bool concepto_al_haber, const SelloOrigen& sello) {
    k.agregar_monto(cuenta_socio, texto_socio, monto, !concepto_al_haber);
    k.agregar_monto(cuenta_concepto, texto_concepto, monto, concepto_al_haber);
    k.sellos.push_back(sello);
}

std::vector<FilaPendiente> filas_documentos_pendientes(
    Conexion& c, const PeriodoContable& p, const QString& campos, const QString& columna_fecha, const QString& condicion,
    const QVariantList& valores, const std::function<QHash<QString, double>()>& totales,
    const std::function<FilaPendiente(const Recordset&, const QHash<QString, double>&)>& fila) {
    if (!p.desde().isValid()) return {};
    Recordset rs;
    rs.abrir(c,
             campos + QStringLiteral(" WHERE %1 >= ? AND %1 < ? AND a.status <> 'ANULADO' AND %2 AND a.nro_asi IS NULL"
                                     " ORDER BY %1, a.tipo_doc, a.numero")
                          .arg(columna_fecha, condicion),
             QVariantList{p.desde(), p.hasta().addDays(1)} + valores);
    const QHash<QString, double> t = totales();
    const ConsultasDelLote recuerdos;
    std::vector<FilaPendiente> filas;
    for (; !rs.eof(); rs.siguiente()) filas.push_back(fila(rs, t));
    return filas;
}

void registrar_fuente_retenciones_y_documentos(
    const QString& modulo, const std::function<std::vector<FilaPendiente>(Conexion&, const PeriodoContable&, QStringList&)>& retenciones,
    const std::function<std::vector<FilaPendiente>(Conexion&, const PeriodoContable&)>& documentos, PasoContable retencion,
    PasoContable documento) {
    FuenteContable f;
    f.modulo = modulo;
    f.mm_modulo = modulo;
    f.listar = [retenciones, documentos](Conexion& c, const PeriodoContable& p, QStringList& avisos) {
        std::vector<FilaPendiente> filas = retenciones(c, p, avisos);
        try {
            for (FilaPendiente& x : documentos(c, p)) filas.push_back(std::move(x));
        } catch (const ErrorBD& e) {
            avisos << e.mensaje();
        }
        return filas;
    };
    retencion.toma = [](const FilaPendiente& x) { return x.retencion(); };
    documento.toma = [](const FilaPendiente& x) { return !x.retencion(); };
    f.pasos.push_back(std::move(retencion));
    f.pasos.push_back(std::move(documento));
    registrar_fuente_contable(f);
}

void quitar_retenciones_en_diario(Conexion& c, std::vector<FilaPendiente>& filas, std::size_t desde, bool por_proveedor) {
    // Compared as both back ends compare texts: without case, trailing spaces left out.
    auto clave = [](const QString& cuenta, const QString& referencia, const QString& proveedor) {
        return cuenta.trimmed().toUpper() + QLatin1Char('|') + referencia.trimmed().toUpper() + QLatin1Char('|') +
               proveedor.trimmed().toUpper();
    };
    auto referencia = [](const FilaPendiente& f) { return f.columna(0) + QLatin1Char(' ') + f.columna(1); };
    auto proveedor = [&](const FilaPendiente& f) { return por_proveedor ? f.clave.value(2).toString() : QString(); };
    QHash<QString, QStringList> por_cuenta;  // account: references
    QStringList cuentas;
    for (std::size_t i = desde; i < filas.size(); ++i) {
        const QString cuenta = filas[i].columna(6);
        if (cuenta.isEmpty()) continue;
        if (!por_cuenta.contains(cuenta)) cuentas << cuenta;
        por_cuenta[cuenta] << referencia(filas[i]);
    }
    QSet<QString> en_diario;
    for (const QString& cuenta : cuentas) {
        QStringList refs = por_cuenta[cuenta];
        refs.removeDuplicates();
        for (int i = 0; i < refs.size(); i += 200) {
            const QStringList parte = refs.mid(i, 200);
            QVariantList v{cuenta};
            for (const QString& r : parte) v << r;
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT DISTINCT das_documento, das_codprov FROM ren_asiento WHERE das_cc_asi = ? AND das_documento IN (%1)")
                            .arg(QStringList(int(parte.size()), QStringLiteral("?")).join(QLatin1Char(','))),
                     v);
            for (; !rs.eof(); rs.siguiente()) {
                en_diario.insert(clave(cuenta, rs.campo(0).toString(), por_proveedor ? rs.campo(1).toString() : QString()));
            }
        }
    }
    if (en_diario.isEmpty()) return;
    filas.erase(std::remove_if(filas.begin() + std::ptrdiff_t(desde), filas.end(),
                               [&](const FilaPendiente& f) {
                                   return !f.columna(6).isEmpty() && en_diario.contains(clave(f.columna(6), referencia(f), proveedor(f)));
                               }),
                filas.end());
}

namespace {

ResultadoContabilizacion paso_de(Conexion& c, const QString& modulo, std::size_t indice,
                                 const std::vector<FilaPendiente>& filas, const PeriodoContable& p) {
    const FuenteContable* f = fuente_contable(modulo);
    if (!f || indice >= f->pasos.size()) return {};
    std::vector<FilaPendiente> tomadas;
    for (const FilaPendiente& x : filas)
        if (f->pasos[indice].toma(x)) tomadas.push_back(x);
    // Only that step takes them: the other step's filter would refuse them anyway.
    return contabilizar_filas(c, modulo, tomadas, p);
}

}  // namespace

ResultadoContabilizacion contabilizar_retenciones_ventas_mes(Conexion& c, const std::vector<FilaPendiente>& filas,
                                                             const PeriodoContable& p) {
    return paso_de(c, QStringLiteral("Ventas"), 0, filas, p);
}
ResultadoContabilizacion contabilizar_ventas_mes(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p) {
    return paso_de(c, QStringLiteral("Ventas"), 1, filas, p);
}
ResultadoContabilizacion contabilizar_retenciones_compras_mes(Conexion& c, const std::vector<FilaPendiente>& filas,
                                                              const PeriodoContable& p) {
    return paso_de(c, QStringLiteral("Compras"), 0, filas, p);
}
ResultadoContabilizacion contabilizar_compras_mes(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p) {
    return paso_de(c, QStringLiteral("Compras"), 1, filas, p);
}

}  // namespace morvel
