// What the loads of the console's files share between their files: the result of a line, the
// column limits, the grouped reads, the writing of rows together, the state each load keeps from
// line to line and the loader of each file.
#pragma once

#include "core/db/columnas.h"
#include "core/lectura_importacion.h"
#include "core/negocio/totales.h"
#include "integration/cargas_consola.h"
#include "integration/movimientos_lote.h"
#include "sales/guardar_venta.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace morvel {

class Conexion;

namespace carga_interna {

// What one line did.
enum class Efecto { Aplicada, Pasada };

using Linea = LineaImportacion;

// The rows a load keeps to write together: that many at most before they are written.
constexpr size_t kFilasJuntas = 500;

const QString& campo(CargaConsola tipo, int i);

QHash<QPair<const char*, const char*>, LimiteTexto>& limites_carga();
LimiteTexto limite(const char* tabla, const char* columna);
QDate fecha_campo(const LineaImportacion& l, int i, const QString& nombre, QHash<QString, QDate>& leidas);
QString clave_comparada(QString tipo, qint64 numero);
QSet<QPair<QString, int>> ventas_existentes(Conexion& c, const QHash<QString, QSet<int>>& numeros,
                                            QHash<QPair<QString, int>, double>* descuentos = nullptr);
QHash<QString, QSet<int>> documentos_archivo(const QList<LineaImportacion>& lineas, CargaConsola k, const char* tabla,
                                             bool como_texto = false);
void escribir_juntos(Conexion& c, ResultadoCarga& r, const std::vector<int>& lineas, const std::function<void()>& juntos,
                     const std::function<void(size_t)>& uno, const std::function<void(size_t)>& pasada = {});
// Runs one movement writer of a line under a return point. A failure of its own (a statement the
// database refuses, a refusal of the writer) leaves nothing of it, is kept in r.fallos_pasados
// to be told after the load, and gives false: the load goes on with the next line. A lost
// connection or a lock conflict ends the load.
bool pasar_si_falla(Conexion& c, ResultadoCarga& r, const std::function<void()>& escribir);
void crear_articulo_si_falta(Conexion& c, const QString& codigo, const QString& descripcion, const QString& tipoart,
                             const QString& tipoiva = {}, bool iva_precio = false);

// The values of a set, for a grouped read.
template <typename T>
QVariantList lista_valores(const QSet<T>& valores)
{
    QVariantList lista;
    for (const T& v : valores)
        lista << v;
    return lista;
}

// What a load of payments reads once and keeps from line to line. The clients of the file's
// internal codes and the invoices it pays are read in grouped reads before the first line; an
// invoice whose balance has more than its own debt (collections, notes, IGTF, municipal tax, an
// amount that is not a number) or that the file pays again has its balance read alone, as each
// payment read it. The movements are written many at a time.
struct CargaPagos {
    bool juntos = false;                        // movements written together (no other currencies)
    QHash<QString, QString> clientes;           // internal code -> buscar_rif, when read alone it gives the same
    QSet<QPair<QString, int>> existentes;       // invoices stored (type as the file writes it)
    QHash<QPair<QString, int>, double> deudas;  // and their balance when it is their own debt alone
    QHash<QString, QDate> fechas;
    QHash<QDate, QString> numeros_mov;          // the movement number of each date ("ddMMyyyy")
    QSet<QString> pagados;                      // invoices the load paid (clave_comparada)
    std::vector<PagoLoteCarga> pendientes;
    std::vector<int> lineas;

    void leer(Conexion& c, const QList<LineaImportacion>& lineas_archivo);
    QString cliente(const QString& interno) const
    {
        const auto i = clientes.constFind(interno);
        return i != clientes.constEnd() ? *i : buscar_rif(interno);
    }
    void escribir(Conexion& c, ResultadoCarga& r)
    {
        // (written alone after the rows together failed, a movement the database refuses is
        // passed over, as the writer of each line passes it over)
        escribir_juntos(c, r, lineas, [&] { escribir_pagos_lote(c, pendientes); },
                        [&](size_t i) {
                            const PagoLoteCarga& p = pendientes[i];
                            if (!pasar_si_falla(c, r, [&] {
                                    insertar_movimiento_pago_lote(p.banco, p.fecha, p.tipo_mov, p.numero_mov, p.concepto,
                                                                  p.beneficiario, 0, QVariant(), QVariant(), p.cliente, QVariant(),
                                                                  p.comprobante, p.monto, p.cuenta, p.tipo_doc, p.numero);
                                })) {
                                --r.lineas_aplicadas;
                                ++r.lineas_pasadas;
                            }
                        });
        pendientes.clear();
        lineas.clear();
    }
};

// What a load of sales headers reads once and keeps from line to line: the document types and
// clients found already, the headers stored before it (read in grouped reads) and those it wrote.
// The new headers are registered many at a time; a header stored before, or one that the file
// names again, is written alone after the ones before it, as one write per line did.
struct CargaEncabezadosVenta {
    QSet<QString> tipos;
    QSet<QPair<QString, QString>> clientes;
    QHash<QString, bool> notas_credito;
    QHash<QString, QDate> fechas;
    QSet<QPair<QString, int>> existentes;
    QSet<QString> escritos;  // clave_comparada
    std::vector<EncabezadoVenta> pendientes;
    std::vector<int> lineas;

    void leer(Conexion& c, const QList<LineaImportacion>& lineas_archivo);
    void escribir(Conexion& c, ResultadoCarga& r)
    {
        escribir_juntos(c, r, lineas,
                        [&] {
                            std::vector<EncabezadoVenta> nuevos = pendientes;
                            registrar_encabezados_venta(nuevos);
                        },
                        [&](size_t i) { guardar_encabezado_venta(pendientes[i]); });
        pendientes.clear();
        lineas.clear();
    }
};

// The sales documents whose lines a load wrote, with the date of the last line of each: their
// totals are recomputed once, after the last line.
using DocumentosVenta = QMap<QPair<QString, int>, QDate>;

// What a load of sales lines keeps from line to line: the documents written (their headers exist),
// the article codes found or created and the VAT rates read. The documents stored before the load
// and the articles found are read in grouped reads before the first line (a code the database
// finds under another spelling is looked up alone), and the lines are written many at a time.
// On SQLite, which gives back each number exactly as it was bound, the totals of a document that
// had no lines before the load and that the file names in one spelling are taken from the lines
// the load wrote instead of reading them again; every other document's lines are read.
struct CargaLineasVenta {
    DocumentosVenta documentos;
    QSet<QString> articulos;
    QSet<QPair<QString, int>> existentes;
    QHash<QString, QDate> fechas;
    std::vector<FilaRenventa> pendientes;
    std::vector<int> lineas;
    bool totales_escritos = false;                  // SQLite
    QHash<QPair<QString, int>, double> descuentos;  // porc_dcto of the headers stored before the load
    QSet<QPair<QString, int>> leidos;               // documents whose lines are read for the totals
    QHash<QString, QString> grafias;                // clave_comparada -> the file's spelling
    QHash<QPair<QString, int>, std::vector<LineaTotalesVenta>> escritas;
    // A file's lines come document after document: the document of the line written last (named
    // in the same spelling), the date kept for it, and what anotar did with its line (its lines
    // kept with that discount, or read).
    QPair<QString, int> ultimo{QString(), -1};
    QDate* fecha_ultimo = nullptr;
    QPair<QString, int> ultimo_anotado{QString(), -1};
    bool ultimo_leido = false;
    double dcto_ultimo = 0;

    void leer(Conexion& c, const QList<LineaImportacion>& lineas_archivo);
    // Whether the line's document exists: one this load wrote lines to, or one stored before it.
    bool existe(const QPair<QString, int>& d) const
    {
        return (fecha_ultimo && d == ultimo) || documentos.contains(d) || existentes.contains(d);
    }
    // The line's document written, with the line's date (the document's last so far).
    void escrito(const QPair<QString, int>& d, const QDate& fecha)
    {
        if (fecha_ultimo && d == ultimo) {
            *fecha_ultimo = fecha;
            return;
        }
        fecha_ultimo = &*documentos.insert(d, fecha);
        ultimo = d;
    }
    // A line written, kept for its document's totals when they may come from the load's lines.
    void anotar(const FilaRenventa& f)
    {
        if (!totales_escritos)
            return;
        const QPair<QString, int> d(f.tipo_doc, f.numero);
        // each value as the database gives it back (a REAL zero is read as +0)
        const auto leido = [](double v) { return v == 0 ? 0.0 : v; };
        // the same document as the line before, in the same spelling: the same outcome
        if (d == ultimo_anotado) {
            if (!ultimo_leido)
                escritas[d].push_back({leido(f.precio), leido(f.cantidad), leido(f.dcto), leido(f.porc_iva), dcto_ultimo, f.tipo_iva});
            return;
        }
        ultimo_anotado = d;
        ultimo_leido = true;
        const QString clave = clave_comparada(f.tipo_doc, f.numero);
        const auto g = grafias.constFind(clave);
        if (g == grafias.cend()) {
            grafias.insert(clave, f.tipo_doc);
        } else if (*g != f.tipo_doc) {
            // named in two spellings: the lines of each are read
            escritas.remove({*g, f.numero});
            leidos.insert({*g, f.numero});
            leidos.insert(d);
        }
        const auto dcto = descuentos.constFind(d);
        if (leidos.contains(d) || dcto == descuentos.cend()) {
            escritas.remove(d);
            leidos.insert(d);
            return;
        }
        ultimo_leido = false;
        dcto_ultimo = leido(*dcto);
        escritas[d].push_back({leido(f.precio), leido(f.cantidad), leido(f.dcto), leido(f.porc_iva), dcto_ultimo, f.tipo_iva});
    }
    const std::vector<LineaTotalesVenta>* escritas_de(const QPair<QString, qlonglong>& d) const
    {
        const auto l = escritas.constFind({d.first, int(d.second)});
        return l == escritas.cend() ? nullptr : &*l;
    }
    void escribir(Conexion& c, ResultadoCarga& r)
    {
        // a line the database refuses is passed over; its document's totals then come from the
        // lines stored
        escribir_juntos(c, r, lineas, [&] { agregar_renglones_venta(pendientes); },
                        [&](size_t i) { agregar_renglones_venta({pendientes[i]}); },
                        [&](size_t i) {
                            const QPair<QString, int> d(pendientes[i].tipo_doc, pendientes[i].numero);
                            escritas.remove(d);
                            leidos.insert(d);
                        });
        pendientes.clear();
        lineas.clear();
    }
};

Efecto costo_articulo(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso);
Efecto menu(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso);
Efecto anticipo(Conexion&, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso);
Efecto activo_fijo(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso);
Efecto retencion(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso, CargaConsola k);
Efecto pago(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso, CargaPagos& carga);
Efecto enc_componente(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso);
Efecto ren_componente(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso);
Efecto enc_compra(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso);
Efecto ren_compra(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso);
Efecto enc_venta(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso, CargaEncabezadosVenta& carga);
Efecto ren_venta(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso, CargaLineasVenta& carga);

}  // namespace carga_interna

}  // namespace morvel
