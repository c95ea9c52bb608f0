#include "purchases/compras_diarias.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/signo_documento.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/inventario_documentos.h"
#include "inventory/lote_documentos.h"
#include "inventory/movimientos.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace morvel {

namespace {

// The filters of the list and of the summary, over enccompra as `a` (the WHERE clause follows
// the statement's text).
void agregar_filtros(const FiltrosComprasDiarias& f, QString& sql, QVariantList& v) {
    sql += f.importacion ? QStringLiteral(" WHERE a.dolar > 0") : QStringLiteral(" WHERE a.dolar = 0");
    sql += QStringLiteral(" AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ?");
    v << f.desde << f.hasta.addDays(1);
    if (!f.status.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND a.status = ?");
        v << f.status.trimmed();
    }
    if (f.sucursal > 0) {
        sql += QStringLiteral(" AND a.campus = ?");
        v << f.sucursal;
    }
    if (!f.tipo_doc.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND a.tipo_doc = ?");
        v << f.tipo_doc.trimmed();
    } else if (!f.tipos.isEmpty()) {
        QStringList m;
        for (const QString& t : f.tipos) {
            m << QStringLiteral("?");
            v << t.trimmed();
        }
        sql += QStringLiteral(" AND a.tipo_doc IN (") + m.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    if (!f.codprov.isEmpty()) {
        sql += QStringLiteral(" AND a.codprov = ?");
        v << f.codprov;
    }
    if (f.solo_notas) {
        // The series are read first and bound as values.
        QStringList m;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_fiscal = 0 AND td_inventario <> 0"));
        for (; !rs.eof(); rs.siguiente()) {
            m << QStringLiteral("?");
            v << rs.texto(QStringLiteral("td_tipo"));
        }
        sql += m.isEmpty() ? QStringLiteral(" AND 1 = 0") : QStringLiteral(" AND a.tipo_doc IN (") + m.join(QLatin1Char(',')) + QLatin1Char(')');
    }
}

// The order of the list and of its summary: by declaration date, type and number, and documents
// of several suppliers that share them by the supplier's code compared byte by byte in UTF-8, on
// both back ends alike (the list's run registers stock in its order and the summary adds its
// totals in it).
QString orden_lista(const Conexion& c) {
    return QStringLiteral(" ORDER BY a.fecha_declaracion, a.tipo_doc, a.numero, ") + orden_por_bytes(QStringLiteral("a.codprov"), c.es_sqlite());
}

}  // namespace

QString FilaCompraDiaria::condicion() const {
    return vence == emision ? QStringLiteral("CONTADO") : QStringLiteral("CREDITO");
}

QString FilaCompraDiaria::inventario() const {
    if (mov_registrado == 0) return QStringLiteral("No Registrado");
    // The quantities are kept to five decimals: what adding them as doubles leaves below that
    // (0.1 + 0.2 against 0.3) is no difference.
    const double d = redondear(mcant, 5);
    if (d == 0) return QStringLiteral("OK");
    return QStringLiteral("Verificar ") + numero_editable(d);  // the difference in the regional form
}

QString FilaCompraDiaria::oculto() const {
    return QStringList{codprov, tipo, codcli, razonsocial, direccion}.join(QLatin1Char(';'));
}

std::vector<FilaCompraDiaria> consultar_compras_diarias(const FiltrosComprasDiarias& f) {
    // The documents with their three stock figures, each a sum over the document's own lines or
    // movements: the quantity of its lines with a warehouse, its movements not annulled and the
    // quantity of their lines. No statement runs once per listed document.
    struct Cifra {
        QString tabla, clave, uniones, condicion, valor;
    };
    const QString movimiento = QStringLiteral("e.mi_tipo_doc = a.tipo_doc AND e.mi_nro_fc = a.numero AND e.mi_cod_prov = a.codprov");
    const QString no_anulado = QStringLiteral("(e.mi_status IS NULL OR e.mi_status <> 'ANULADO')");
    const Cifra cifras[3] = {
        {QStringLiteral("rencompra r"), QStringLiteral("r.tipo_doc = a.tipo_doc AND r.numero = a.numero AND r.codprov = a.codprov"), QString(),
         QStringLiteral("r.id_cod_alm IS NOT NULL"), QStringLiteral("SUM(r.cantidad)")},
        {QStringLiteral("enc_mov_inv e"), movimiento, QString(), no_anulado, QStringLiteral("COUNT(*)")},
        {QStringLiteral("enc_mov_inv e"), movimiento,
         QStringLiteral(" INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov"),
         no_anulado, QStringLiteral("SUM(d.mid_cantidad)")}};
    // SQLite sums each figure in the documents' statement, through the lines' and movements'
    // indexes by document. MariaDB reads each figure in a grouped pass over the period's
    // documents, joined back by key: with statistics taken before the movements were written its
    // planner reaches a document's movements by their type alone (through the sales index), or
    // scans every movement line, once per document. On MariaDB the dates and the total come as the
    // server's text, which gives the same values and spares the driver's conversion of each.
    Conexion& c = conexion();
    const bool sqlite = c.es_sqlite();
    QString sql = QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.tipo, a.codcli, %1, %2, %3, a.status, a.tipo_doca, a.numeroa, "
                                 "b.nombre, REPLACE(b.direccion, CONCAT(CHAR(13), CHAR(10)), ' ')")
                      .arg(columna_leida(QStringLiteral("a.fecha_emision"), QStringLiteral("fecha_emision"), !sqlite),
                           columna_leida(QStringLiteral("a.fecha_vence"), QStringLiteral("fecha_vence"), !sqlite),
                           columna_leida(QStringLiteral("a.total"), QStringLiteral("total"), !sqlite));
    if (sqlite)
        for (const Cifra& k : cifras)
            sql += QStringLiteral(", (SELECT ") + k.valor + QStringLiteral(" FROM ") + k.tabla + k.uniones + QStringLiteral(" WHERE ") + k.clave +
                   QStringLiteral(" AND ") + k.condicion + QLatin1Char(')');
    sql += QStringLiteral(" FROM enccompra a INNER JOIN proveedor b ON a.codprov = b.codprov");
    QVariantList v;
    agregar_filtros(f, sql, v);
    sql += orden_lista(c);
    const auto clave = [](const Recordset& rs) {
        return a_texto(rs.campo(0)) + QLatin1Char('\n') + a_texto(rs.campo(1)) + QLatin1Char('\n') + a_texto(rs.campo(2));
    };
    // (MariaDB) key -> value of each grouped figure (Null when the group's sum is Null)
    QHash<QString, QVariant> agrupadas[3];
    if (!sqlite)
        for (int i = 0; i < 3; ++i) {
            QString q = QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, ") + cifras[i].valor +
                        QStringLiteral(" AS valor FROM enccompra a INNER JOIN ") + cifras[i].tabla + QStringLiteral(" ON ") + cifras[i].clave +
                        cifras[i].uniones;
            QVariantList w;
            agregar_filtros(f, q, w);
            q += QStringLiteral(" AND ") + cifras[i].condicion + QStringLiteral(" GROUP BY a.tipo_doc, a.numero, a.codprov");
            Recordset rs;
            rs.abrir(q, w);
            for (; !rs.eof(); rs.siguiente()) agrupadas[i].insert(clave(rs), rs.campo(3));
        }
    std::vector<FilaCompraDiaria> filas;
    QHash<QString, bool> fiscal, pago, mueve;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaCompraDiaria r;
        r.tipo_doc = a_texto(rs.campo(0));
        r.numero = a_texto(rs.campo(1));
        r.codprov = a_texto(rs.campo(2));
        r.tipo = a_texto(rs.campo(3));
        r.codcli = a_texto(rs.campo(4));
        r.emision = a_fecha(rs.campo(5));
        r.vence = a_fecha(rs.campo(6));
        r.total = a_doble(rs.campo(7));
        r.status = a_texto(rs.campo(8));
        r.tipo_doca = a_texto(rs.campo(9));
        r.numeroa = a_texto(rs.campo(10));
        r.razonsocial = a_texto(rs.campo(11));
        r.direccion = a_texto(rs.campo(12));
        QVariant q_doc, registrados, q_mov;
        if (sqlite) {
            q_doc = rs.campo(13), registrados = rs.campo(14), q_mov = rs.campo(15);
        } else {
            const QString k = clave(rs);
            q_doc = agrupadas[0].value(k), registrados = agrupadas[1].value(k), q_mov = agrupadas[2].value(k);
        }
        // |lines| - movements (the movement lines hold unsigned quantities, a credit note's lines
        // negative ones), negative when the movements hold more; 0 when either has no quantity,
        // or, where asked, the lines' quantity when only the movements have none
        if (q_mov.isNull() && f.pendiente_sin_movimientos && !q_doc.isNull()) q_mov = 0.0;
        r.mcant = q_doc.isNull() || q_mov.isNull() ? 0 : std::abs(a_doble(q_doc)) - a_doble(q_mov);
        r.mov_registrado = a_entero(registrados);
        filas.push_back(std::move(r));
    }
    rs.cerrar();
    for (FilaCompraDiaria& r : filas) {
        if (!fiscal.contains(r.tipo_doc)) {
            fiscal.insert(r.tipo_doc, es_tipo_doc_fiscal(r.tipo_doc));
            pago.insert(r.tipo_doc, permite_pago_tipo_doc(r.tipo_doc) != 0);
            mueve.insert(r.tipo_doc, tipo_doc_mueve_inventario(r.tipo_doc));
        }
        r.marcable = (r.status == QLatin1String("PENDIENTE") || r.tipo_doca == r.tipo_doc) && !fiscal.value(r.tipo_doc);
        r.toma_pagos = pago.value(r.tipo_doc);
        r.seleccionable = r.marcable && !r.toma_pagos;
        r.mueve_inventario = mueve.value(r.tipo_doc);
    }
    return filas;
}

double llenar_resumen_compras(Hoja& h, const FiltrosComprasDiarias& f) {
    ContextoMenu& cm = contexto_menu();
    cm.fecha_desde = QDateTime(f.desde, QTime(0, 0));
    cm.fecha_hasta = QDateTime(f.hasta, QTime(0, 0));
    cm.titulo_reporte = QStringLiteral("RESUMEN DE COMPRAS ");

    // The sheet keeps its heading rows: 6 rows of 6 columns.
    h.set_columnas(6);
    h.set_filas(6);
    const double anchos[6] = {12.5, 12.0, 32.0, 9.0, 10.0, 12.0};
    const QString titulos[6] = {QStringLiteral("Factura"), QStringLiteral("Rif"),   QStringLiteral("Razón Social"),
                                QStringLiteral("Status"),  QStringLiteral("Vence"), QStringLiteral("Total")};
    for (int i = 0; i < 6; ++i) {
        h.set_ancho_columna(i + 1, anchos[i]);
        h.escribir_texto(i + 1, 6, titulos[i]);
        h.modificar_estilo(i + 1, 6, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(0xC0, 0xC0, 0xC0);
        });
    }
    const auto dmy = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    preparar_encabezado_reporte(h, cm.titulo_reporte + QStringLiteral("Desde el ") + dmy(f.desde) + QStringLiteral(" Al ") + dmy(f.hasta),
                                5, false, 0, 0, 0, 0, false, 2);

    // The summary covers every branch.
    FiltrosComprasDiarias todas = f;
    todas.sucursal = 0;
    QString sql = QStringLiteral(
        "SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, b.nombre, a.fecha_emision, a.fecha_vence, a.total, a.status, "
        "COALESCE(t.td_nc, 0) AS td_nc FROM enccompra a INNER JOIN proveedor b ON a.codprov = b.codprov "
        "LEFT JOIN tipo_doc t ON t.td_tipo = a.tipo_doc");
    QVariantList v;
    agregar_filtros(todas, sql, v);
    sql += orden_lista(conexion());

    cm.total_reporte = 0;
    Recordset& rs = sesion().rs_reporte;
    cerrar_recordset(rs);
    rs.abrir(sql, v);
    const QString mascara = empresa().formato_numero;
    const auto [k_tipo_doc, k_numero, k_tipo, k_codcli, k_nombre, k_emision, k_vence, k_total, k_status, k_nc] = rs.posiciones_campos(
        {"tipo_doc", "numero", "tipo", "codcli", "nombre", "fecha_emision", "fecha_vence", "total", "status", "td_nc"});
    for (; !rs.eof(); rs.siguiente()) {
        const double total = a_doble(rs.campo(k_total));
        // A credit note lowers the sum and an annulled document adds nothing, whatever the sign
        // its total was stored with.
        if (a_texto(rs.campo(k_status)).trimmed().compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) != 0)
            cm.total_reporte += cifra_con_signo(total, a_entero(rs.campo(k_nc)) != 0);
        agregar_fila_hoja(h);
        const int fila = h.filas();
        const QDate emision = a_fecha(rs.campo(k_emision));
        const QDate vence = a_fecha(rs.campo(k_vence));
        h.escribir_texto(1, fila, a_texto(rs.campo(k_tipo_doc)) + QLatin1Char(' ') + a_texto(rs.campo(k_numero)));
        h.escribir_texto(2, fila, a_texto(rs.campo(k_tipo)) + QLatin1Char('-') + a_texto(rs.campo(k_codcli)));
        h.escribir_texto(3, fila, a_texto(rs.campo(k_nombre)));
        h.escribir_texto(4, fila, emision == vence ? QStringLiteral("Contado") : QStringLiteral("Crédito"));
        h.escribir_texto(5, fila, dmy(vence));
        escribir_numero_mascara(h, 6, fila, total, mascara);
        h.modificar_estilo(6, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    }
    rs.cerrar();
    escribir_total_general_reporte(h, 4, 2, 6, cm.total_reporte, mascara);
    bloquear_hoja_reporte(h);
    return cm.total_reporte;
}

// The date of a purchase's first stock line (bound: type, number, supplier), after SELECT.
const QString kPrimeraFechaCompra =
    QStringLiteral("MIN(fecha) FROM rencompra WHERE tipo_doc = ? AND numero = ? AND codprov = ? AND id_cod_alm IS NOT NULL");

void registrar_movimientos(const QString& tipo, const QString& numero, const QString& proveedor, std::optional<QDate>& fecha,
                           LineasGuardadas lineas_como_guardadas) {
    if (!fecha) {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ") + kPrimeraFechaCompra, {tipo, numero, proveedor});
        if (rs.eof() || rs.campo(0).isNull()) return;
        fecha = a_fecha(rs.campo(0));
    }
    registrar_inventario_documento(tipo, numero, proveedor, false, *fecha, false, false, {}, true, lineas_como_guardadas);
}

int procesar_compras_lista(const std::vector<FilaCompraDiaria>& filas, int almacen, std::optional<QDate> fecha_mov,
                           bool solo_inventario, const std::function<void(int)>& avance, LineasGuardadas lineas_como_guardadas) {
    Traspaso& t = traspaso();
    // Each unit of work first gives the warehouse to the stock lines without one of its
    // documents, in one statement, and reads which of them are registered already.
    const auto preparar = [&](int desde, int hasta) {
        std::vector<CompraInventario> compras;
        for (int i = desde; i < hasta; ++i) {
            const FilaCompraDiaria& f = filas[size_t(i)];
            if (f.status == QLatin1String("ANULADO")) continue;
            compras.push_back({f.tipo_doc, f.numero, f.codprov});
        }
        if (compras.empty()) return;
        // (an annulled document is never posted: its stock would count again)
        // (a warehouse 0 is none: the program stores a line without one as Null)
        const QString sql = QStringLiteral("UPDATE rencompra SET id_cod_alm = ? WHERE (%1) AND (id_cod_alm IS NULL OR id_cod_alm = 0)") +
                            (solo_inventario ? QStringLiteral(" AND codart IN (SELECT codigo FROM articulos WHERE tipoart = 'Inventario')")
                                             : QString());
        Conexion& c = conexion();
        if (c.es_sqlite()) {
            // (SQLite reads every line for the keys joined by OR; one statement each costs nothing to send)
            const QString una = sql.arg(QStringLiteral("tipo_doc = ? AND numero = ? AND codprov = ?"));
            for (const CompraInventario& d : compras) c.ejecutar(una, {almacen, d.tipo_doc, d.numero, d.proveedor});
        } else {
            // (the keys by type and supplier, each with its numbers: the server reads them by its index)
            QVariantList v{almacen};
            c.ejecutar(sql.arg(condicion_compras(compras, QStringLiteral("tipo_doc"), QStringLiteral("numero"), QStringLiteral("codprov"), v)), v);
        }
        leer_movimientos_compras(compras);
    };
    return registrar_documentos_en_lote(
        int(filas.size()),
        [&](int i) {
            const FilaCompraDiaria& f = filas[size_t(i)];
            if (f.status == QLatin1String("ANULADO")) return false;
            t.documento_tipo = f.tipo_doc, t.documento_numero = f.numero, t.documento_proveedor = f.codprov;
            std::optional<QDate> fecha = fecha_mov ? fecha_mov : std::optional<QDate>(f.emision);
            registrar_movimientos(f.tipo_doc, f.numero, f.codprov, fecha, lineas_como_guardadas);
            return true;
        },
        [&](int i) { return filas[size_t(i)].tipo_doc + QLatin1Char(' ') + filas[size_t(i)].numero; }, true, avance, preparar);
}

int recalcular_compras_lista(const std::vector<FilaCompraDiaria>& lista, LineasGuardadas lineas_como_guardadas) {
    Traspaso& t = traspaso();
    // Only the unbalanced documents are posted again, all in one unit of work (its blocks made
    // of them alone).
    std::vector<FilaCompraDiaria> filas;
    for (const FilaCompraDiaria& f : lista)
        if (f.inventario().contains(QLatin1String("Verificar"))) filas.push_back(f);
    // What each document's repair would read of its own, read for a block of documents at once in
    // its unit of work: its stock movements not annulled (and what their annulment reads of
    // them) and the date of its first stock line.
    struct Leido {
        quint64 transaccion = 0;
        bool movimientos_leidos = false;
        std::vector<std::array<int, 3>> movimientos;
        bool fecha_leida = false;
        std::optional<QDate> fecha;
        // (MariaDB) its posting takes it as having no movement left without asking, and its
        // movements' headers are annulled at the end of the unit of work
        bool encabezados_al_final = false;
    };
    std::vector<Leido> leidos(filas.size());
    Conexion& c = conexion();
    const auto preparar = [&](int desde, int hasta) {
        // (each document a part of one statement, read as its own statement reads it)
        constexpr int kPorSentencia = 100;
        for (int inicio = desde; inicio < hasta; inicio += kPorSentencia) {
            const int fin = std::min(hasta, inicio + kPorSentencia);
            QVariantList v;
            for (int i = inicio; i < fin; ++i) {
                leidos[size_t(i)] = Leido{};
                leidos[size_t(i)].transaccion = c.numero_transaccion();
                const FilaCompraDiaria& f = filas[size_t(i)];
                v << f.tipo_doc << f.numero << f.codprov;
            }
            Recordset rs;
            rs.abrir(consultas_unidas(movimientos_de_documento(false, false), fin - inicio), v);
            for (; !rs.eof(); rs.siguiente())
                leidos[size_t(inicio + a_entero(rs.campo(0)))].movimientos.push_back(
                    {a_entero(rs.campo(1)), a_entero(rs.campo(2)), a_entero(rs.campo(3))});
            rs.cerrar();
            rs.abrir(consultas_unidas(kPrimeraFechaCompra, fin - inicio), v);
            for (; !rs.eof(); rs.siguiente()) {
                Leido& l = leidos[size_t(inicio + a_entero(rs.campo(0)))];
                l.fecha_leida = true;
                if (!rs.campo(1).isNull()) l.fecha = a_fecha(rs.campo(1));
            }
            rs.cerrar();
        }
        // A movement found for two documents (keys the database takes for one) is asked again at
        // each one's annulment, as is a document without any (another document of keys the
        // database takes for its own may post one before it).
        std::map<std::array<int, 3>, int> veces;
        for (int i = desde; i < hasta; ++i)
            for (const std::array<int, 3>& m : leidos[size_t(i)].movimientos) ++veces[m];
        std::vector<std::array<int, 3>> anulados;
        for (int i = desde; i < hasta; ++i) {
            Leido& l = leidos[size_t(i)];
            l.movimientos_leidos = !l.movimientos.empty();
            for (const std::array<int, 3>& m : l.movimientos)
                if (veces[m] > 1) l.movimientos_leidos = false;
            if (l.movimientos_leidos) anulados.insert(anulados.end(), l.movimientos.begin(), l.movimientos.end());
        }
        LoteMovimientos::leer_anulaciones_juntas(anulados);
        // (what posting each reads of the purchase itself, which the batch does not change)
        std::vector<CompraInventario> compras;
        for (int i = desde; i < hasta; ++i) compras.push_back({filas[size_t(i)].tipo_doc, filas[size_t(i)].numero, filas[size_t(i)].codprov});
        leer_compras_a_registrar(compras);
        // A document whose movements were all read here has none left once its posting annuls
        // them: another document of the unit of work posting one under keys the database takes
        // for its own would have read the same movements, and neither would then count as read.
        // Its posting does not ask, and nothing reads the annulled headers until the end of the
        // unit of work, which annuls them then.
        if (!c.es_mysql()) return;
        std::vector<CompraInventario> sin_movimiento;
        for (int i = desde; i < hasta; ++i)
            if (leidos[size_t(i)].movimientos_leidos) sin_movimiento.push_back(compras[size_t(i - desde)]);
        if (sin_movimiento.empty() || !compras_sin_movimiento_al_registrar(sin_movimiento)) return;
        for (int i = desde; i < hasta; ++i) leidos[size_t(i)].encabezados_al_final = leidos[size_t(i)].movimientos_leidos;
    };
    return registrar_documentos_en_lote(
        int(filas.size()),
        [&](int i) {
            const FilaCompraDiaria& f = filas[size_t(i)];
            const Leido& l = leidos[size_t(i)];
            const bool leido = l.transaccion == c.numero_transaccion() && c.en_transaccion();
            t.documento_tipo = f.tipo_doc, t.documento_numero = f.numero, t.documento_proveedor = f.codprov;
            const QString motivo = QStringLiteral("Descuadre al momento de registrar en el inventario");
            if (leido && l.movimientos_leidos)
                anular_movimientos(l.movimientos, motivo, l.encabezados_al_final);
            else
                anular_movimientos_documento({f.tipo_doc, f.numero, f.codprov}, motivo);
            std::optional<QDate> fecha;
            if (leido && l.fecha_leida) {
                // (no stock line: nothing to post)
                if (!l.fecha) return true;
                fecha = l.fecha;
            }
            registrar_movimientos(f.tipo_doc, f.numero, f.codprov, fecha, lineas_como_guardadas);
            return true;
        },
        [&](int i) { return filas[size_t(i)].tipo_doc + QLatin1Char(' ') + filas[size_t(i)].numero; }, true, {}, preparar,
        ModoLote::UnaUnidad);
}

}  // namespace morvel
