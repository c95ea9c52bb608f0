#include "inventory/lote_documentos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/movimientos.h"
#include "inventory/saldos_inventario.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace morvel {

namespace {

// The annulments of headers that wait for the end of the unit of work of registrar_documentos_en_lote
// running (anular_movimientos with encabezados_al_final), in the order given: the values of each.
struct EncabezadoAnulado {
    std::array<int, 3> movimiento;  // number, warehouse, direction
    QDate fecha;
    QString motivo;
};
struct EncabezadosAnulados {
    bool en_unidad = false;  // a unit of work of the batch runs, which writes them at its end
    std::vector<EncabezadoAnulado> pendientes;
};
EncabezadosAnulados& encabezados_anulados() {
    static EncabezadosAnulados e;
    return e;
}

// Annuls these headers (annulment date, status, reason), many to a statement (each by its key; a
// run of the same values a statement), in the order given.
void anular_encabezados(const std::vector<EncabezadoAnulado>& encabezados) {
    Conexion& c = conexion();
    constexpr size_t kPorSentencia = 100;
    for (size_t desde = 0, hasta = 0; desde < encabezados.size(); desde = hasta) {
        const EncabezadoAnulado& a = encabezados[desde];
        QStringList condiciones;
        QVariantList v{a.fecha, a.motivo};
        for (hasta = desde; hasta < encabezados.size() && hasta - desde < kPorSentencia && encabezados[hasta].fecha == a.fecha &&
                            encabezados[hasta].motivo == a.motivo;
             ++hasta) {
            condiciones << QStringLiteral("(mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?)");
            v << encabezados[hasta].movimiento[0] << encabezados[hasta].movimiento[1] << encabezados[hasta].movimiento[2];
        }
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_fecha_anul = ?, mi_status = 'ANULADO', mi_motivo = ? WHERE ") +
                       condiciones.join(QStringLiteral(" OR ")),
                   v);
    }
}

// Writes the headers' annulments waiting. Nothing waits afterwards, even when it fails.
void escribir_encabezados_anulados() {
    std::vector<EncabezadoAnulado> pendientes = std::move(encabezados_anulados().pendientes);
    encabezados_anulados().pendientes.clear();
    if (pendientes.empty()) return;
    // (a waiting header is written before any header changes)
    LoteMovimientos::escribir_encabezados();
    anular_encabezados(pendientes);
}

// Annuls these movements (number, warehouse, direction), in order; with `juntar`, their lines'
// annulment waits with the lines a batch's RenglonesJuntos keeps waiting when it may, and with
// `encabezados_al_final` (on MariaDB, in a unit of work of the batch) their headers' annulment
// waits for the end of the unit of work.
void anular(const std::vector<QVariantList>& movimientos, const QString& motivo, bool juntar, bool encabezados_al_final = false) {
    Conexion& c = conexion();
    const bool esperar = encabezados_al_final && encabezados_anulados().en_unidad && c.es_mysql() && c.en_transaccion();
    LoteMovimientos::escribir_encabezados();
    for (const QVariantList& k : movimientos) {
        // Only the articles of the annulled lines change: what a batch kept of them is brought
        // forward, and of the others stays.
        LoteMovimientos::antes_de_anular(k[0].toInt(), k[1].toInt(), k[2].toInt());
        EncabezadoAnulado a{{k[0].toInt(), k[1].toInt(), k[2].toInt()}, hoy(), motivo};
        if (esperar)
            encabezados_anulados().pendientes.push_back(std::move(a));
        else
            anular_encabezados({a});
        if (juntar && LoteMovimientos::anular_lineas_juntas(k[0].toInt(), k[1].toInt(), k[2].toInt())) continue;
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0, mid_precio = 0 WHERE mid_id_mov = ? "
                                  "AND mid_cod_alm = ? AND mid_tipo_mov = ?"),
                   k);
    }
}

}  // namespace

void anular_movimientos(const std::vector<std::array<int, 3>>& movimientos, const QString& motivo, bool encabezados_al_final) {
    std::vector<QVariantList> claves;
    for (const std::array<int, 3>& m : movimientos) claves.push_back({m[0], m[1], m[2]});
    anular(claves, motivo, true, encabezados_al_final);
}

void anular_encabezado_movimiento(const std::array<int, 3>& movimiento, const QDate& fecha, const QString& motivo) {
    anular_encabezados({{movimiento, fecha, motivo}});
}

QString movimientos_de_documento(bool venta, bool todos) {
    QString sql = venta ? QStringLiteral("mi_id, mi_cod_alm, mi_tipo_mov FROM enc_mov_inv WHERE mi_tipo_doc = ? AND mi_nro_fv = ?")
                        : QStringLiteral("mi_id, mi_cod_alm, mi_tipo_mov FROM enc_mov_inv WHERE mi_tipo_doc = ? AND mi_nro_fc = ? "
                                         "AND mi_cod_prov = ?");
    if (!todos) sql += QStringLiteral(" AND (mi_status IS NULL OR mi_status <> 'ANULADO')");
    return sql;
}

int anular_movimientos_documento(const DocumentoInventario& d, const QString& motivo, bool todos) {
    const QString sql = QStringLiteral("SELECT ") + movimientos_de_documento(d.es_venta(), todos);
    QVariantList clave{d.tipo_doc, d.numero};
    if (!d.es_venta()) clave << d.proveedor;
    std::vector<QVariantList> movimientos;
    LoteMovimientos::escribir_encabezados();
    {
        Recordset rs;
        rs.abrir(sql, clave);
        for (; !rs.eof(); rs.siguiente()) movimientos.push_back({rs.campo(0), rs.campo(1), rs.campo(2)});
    }
    anular(movimientos, motivo, false);
    return int(movimientos.size());
}

int registrar_documentos_en_lote(int cantidad, const std::function<bool(int)>& registrar,
                                 const std::function<QString(int)>& nombre, bool juntar_renglones,
                                 const std::function<void(int)>& avance, const std::function<void(int, int)>& preparar,
                                 ModoLote modo) {
    int hechos = 0;
    Conexion& c = conexion();
    // The stock and cost each line reads are kept through the run, so posting many documents of
    // the same articles does not read their movements again for every line.
    LoteMovimientos lote;
    // One unit of work: what the run kept is read again when it runs a second time (a lock
    // conflict rolled the first back, lines and all).
    // (the headers' annulments that wait are written at its end, inside it)
    const auto en_unidad = [&](const std::function<void()>& cuerpo) {
        bool primera = true;
        EncabezadosAnulados& anulados = encabezados_anulados();
        struct EnUnidad {
            EncabezadosAnulados& e;
            ~EnUnidad() {
                e.en_unidad = false;
                e.pendientes.clear();
            }
        };
        unidad_de_trabajo(c, [&] {
            if (!primera) LoteMovimientos::olvidar();
            primera = false;
            const EnUnidad guarda{anulados};
            anulados.pendientes.clear();
            anulados.en_unidad = true;
            cuerpo();
            anulados.en_unidad = false;
            escribir_encabezados_anulados();
        });
    };
    // Each document alone: a failure rolls back that document only and is named (false).
    const auto uno = [&](int i) {
        if (avance) avance(i);
        try {
            bool hecho = false;
            en_unidad([&] {
                if (preparar) preparar(i, i + 1);
                hecho = registrar(i);
            });
            if (hecho) ++hechos;
            return true;
        } catch (const ErrorBD& e) {
            // The rolled-back lines were counted in what was kept.
            LoteMovimientos::olvidar();
            cerrar_recordset(sesion().rs_formulario);
            const QString n = nombre ? nombre(i) : QString();
            mostrar_advertencia(n.isEmpty() ? e.mensaje() : n + QStringLiteral(": ") + e.mensaje());
            return false;
        }
    };
    constexpr int kBloque = 100;
    if (modo == ModoLote::UnaUnidad) {
        // The whole run in one unit of work, its documents still read and written a block at a
        // time (the headers' annulments that wait are written at the end of each block, before
        // the next block reads any movement); a failure rolls every document back and names the
        // one it stopped at.
        int en_curso = -1;
        try {
            en_unidad([&] {
                hechos = 0;
                en_curso = -1;
                for (int desde = 0; desde < cantidad; desde += kBloque) {
                    const int hasta = std::min(cantidad, desde + kBloque);
                    std::optional<RenglonesJuntos> juntos;
                    if (juntar_renglones) juntos.emplace();
                    if (preparar) preparar(desde, hasta);
                    for (int i = desde; i < hasta; ++i) {
                        en_curso = i;
                        if (avance) avance(i);
                        if (registrar(i)) ++hechos;
                    }
                    en_curso = -1;
                    if (juntos) juntos->escribir();
                    escribir_encabezados_anulados();
                }
            });
        } catch (const ErrorBD& e) {
            LoteMovimientos::olvidar();
            cerrar_recordset(sesion().rs_formulario);
            const QString n = en_curso >= 0 && nombre ? nombre(en_curso) : QString();
            mostrar_advertencia(n.isEmpty() ? e.mensaje() : n + QStringLiteral(": ") + e.mensaje());
            return -1;
        } catch (...) {
            LoteMovimientos::olvidar();
            throw;
        }
        if (hechos > 0) completar_saldos_inventario();
        return hechos;
    }
    // The documents go in blocks, a unit of work each, so that a run does not commit once per
    // document; when one of a block fails, the block is rolled back and posted again one
    // document at a time, which leaves the others posted and names the failing one (and, until
    // the failure, ends the run there).
    bool parar = false;
    for (int desde = 0; desde < cantidad && !parar; desde += kBloque) {
        const int hasta = std::min(cantidad, desde + kBloque);
        if (hasta - desde == 1) {
            parar = !uno(desde) && modo == ModoLote::HastaLaFalla;
            continue;
        }
        int en_bloque = 0;
        try {
            en_unidad([&] {
                en_bloque = 0;
                std::optional<RenglonesJuntos> juntos;
                if (juntar_renglones) juntos.emplace();
                if (preparar) preparar(desde, hasta);
                for (int i = desde; i < hasta; ++i) {
                    if (avance) avance(i);
                    if (registrar(i)) ++en_bloque;
                }
                if (juntos) juntos->escribir();
            });
            hechos += en_bloque;
        } catch (const std::exception&) {
            // (an error that is not the database's then stops the run at its own document, as
            // posting one document at a time does)
            LoteMovimientos::olvidar();
            cerrar_recordset(sesion().rs_formulario);
            for (int i = desde; i < hasta && !parar; ++i) parar = !uno(i) && modo == ModoLote::HastaLaFalla;
        }
    }
    // (the months the documents reached are built now, after their commits, not by the next query)
    if (hechos > 0) completar_saldos_inventario();
    return hechos;
}

}  // namespace morvel
