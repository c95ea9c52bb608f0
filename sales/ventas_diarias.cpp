#include "sales/ventas_diarias.h"

#include "core/ajustes_empresa.h"
#include "core/negocio/consultas.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/inventario_documentos.h"
#include "inventory/lote_documentos.h"
#include "inventory/movimientos.h"

#include <QHash>

#include <cmath>

namespace morvel {

namespace {

// The filters shared by the list and the summary, each a condition of its own.
void condiciones_comunes(const FiltrosVentasDiarias& f, QStringList& c, QVariantList& v) {
    if (f.desde) {
        c << QStringLiteral("e.fecha_emision >= ?");
        v << *f.desde;
    }
    if (f.hasta) {
        // The emission date is stored with its time part on some rows: the whole last day counts.
        c << QStringLiteral("e.fecha_emision < ?");
        v << f.hasta->addDays(1);
    }
    if (!f.codcli.isEmpty()) {
        c << QStringLiteral("cl.codcli = ?");
        v << f.codcli;
    }
    if (f.vendedor > 0) {
        c << QStringLiteral("e.vendedor = ?");
        v << f.vendedor;
    }
    if (!f.status.isEmpty()) {
        c << QStringLiteral("e.status = ?");
        v << f.status;
    }
    if (!f.usuario_nombre.isEmpty() || !f.usuario_login.isEmpty()) {
        c << QStringLiteral("(e.usuario = ? OR e.usuario = ?)");
        v << f.usuario_nombre << f.usuario_login;
    }
    if (!f.tipo_doc.isEmpty()) {
        c << QStringLiteral("e.tipo_doc = ?");
        v << f.tipo_doc;
    }
}

// The document types listed: fiscal ones, or the delivery notes.
void condicion_tipos(const FiltrosVentasDiarias& f, QStringList& c, QVariantList& v) {
    const short verdadero = sesion().dialecto_verdadero;
    if (f.notas_entrega) {
        c << QStringLiteral("((t.td_inventario = ? AND t.td_fiscal = 0) OR t.td_ne = ?)");
        v << verdadero << verdadero;
    } else {
        c << QStringLiteral("t.td_fiscal = ?");
        v << verdadero;
    }
}

}  // namespace

QString FilaVentaDiaria::condicion() const { return emision == vence ? QStringLiteral("CONTADO") : QStringLiteral("CREDITO"); }

QString FilaVentaDiaria::inventario() const {
    if (!mr) return QStringLiteral("No Inventariado");
    // The quantities are kept to five decimals: what adding them as doubles leaves below that
    // (0.1 + 0.2 against 0.3) is no difference.
    const double d = redondear(mcant + (mcant2.isNull() ? 0.0 : mcant2.toDouble()), 5);
    if (d == 0) return QStringLiteral("OK");
    // the difference as a number joined to a text reads: the regional decimal comma
    return QStringLiteral("Verificar ") + QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString FilaVentaDiaria::asociado() const {
    if (tipo_doca.isEmpty() || tipo_doca == tipo_doc) return QString();
    return tipo_doca + QLatin1Char(' ') + a_texto(numeroa);
}

QString FilaVentaDiaria::oculto() const {
    return tipo + QLatin1Char(';') + codcli + QLatin1Char(';') + direccion + QLatin1Char(';') + razonsocial;
}

std::vector<FilaVentaDiaria> consultar_ventas_diarias(const FiltrosVentasDiarias& f) {
    QStringList c;
    QVariantList v;
    condicion_tipos(f, c, v);
    if (f.sucursal > 0) {
        c << QStringLiteral("t.campus = ?");
        v << f.sucursal;
    }
    condiciones_comunes(f, c, v);
    // (every movement of the document that is not annulled counts, a client's return of its goods too)
    const QString activo = QStringLiteral("(m.mi_status IS NULL OR m.mi_status <> 'ANULADO')");
    // Each document's stock check: the quantities its lines take out (sub-articles times the line,
    // and the lines of stock articles) against its movements' lines, and its surgery lines against
    // the same movements, each sum read in the order of its lines' index.
    // On MariaDB the article of each line is looked up by a subquery the server caches per article
    // code (one read per article, not one per line; the code is the articles' key, so the subquery
    // finds what the join found: one article or none), and the movements are summed for the
    // surgery lines only when there are some (the difference is Null without them, whatever the
    // movements hold). The sums read the same rows in the same order, so every figure keeps its
    // bits, and the server sends them with the same type and decimals.
    const bool servidor = !conexion().es_sqlite();
    const QString sub_articulos =
        servidor ? QStringLiteral("SELECT SUM(s.cantidad * r.cantidad) FROM renventa r INNER JOIN sub_articulos s ON s.cod_art = r.codart "
                                  "WHERE r.tipo_doc = e.tipo_doc AND r.numero = e.numero AND "
                                  "(SELECT 1 FROM articulos a WHERE a.codigo = r.codart) IS NOT NULL")
                 : QStringLiteral("SELECT SUM(s.cantidad * r.cantidad) FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart "
                                  "INNER JOIN sub_articulos s ON s.cod_art = r.codart WHERE r.tipo_doc = e.tipo_doc AND r.numero = e.numero");
    const QString de_inventario =
        servidor ? QStringLiteral("SELECT SUM(r.cantidad) FROM renventa r WHERE r.tipo_doc = e.tipo_doc AND r.numero = e.numero "
                                  "AND (SELECT a.tipoart FROM articulos a WHERE a.codigo = r.codart) = 'Inventario'")
                 : QStringLiteral("SELECT SUM(r.cantidad) FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart "
                                  "WHERE r.tipo_doc = e.tipo_doc AND r.numero = e.numero AND a.tipoart = 'Inventario'");
    const QString cirugia = QStringLiteral("(SELECT SUM(rc.cantidad) FROM ren_cir rc WHERE rc.tipo_doc = e.tipo_doc AND rc.numero = e.numero "
                                           "AND rc.id_cod_alm IS NOT NULL)");
    const QString movido = QStringLiteral("(SELECT SUM(d.mid_cantidad) FROM enc_mov_inv m INNER JOIN det_mov_inv d "
                                          "ON d.mid_id_mov = m.mi_id AND d.mid_cod_alm = m.mi_cod_alm AND d.mid_tipo_mov = m.mi_tipo_mov "
                                          "WHERE m.mi_tipo_doc = e.tipo_doc AND m.mi_nro_fv = e.numero AND %1)")
                               .arg(activo);
    const QString diferencia_cirugia = QStringLiteral("ABS(") + cirugia + QStringLiteral(") - ") + movido;
    const QString sql =
        QStringLiteral(
            "SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, cl.razonsocial, e.status, e.fecha_emision, e.fecha_vence, e.total, "
            "e.tipo_doca, e.numeroa, e.direccion, "
            "COALESCE((%2), 0) + COALESCE((%3), 0) + "
            "COALESCE((SELECT SUM(d.mid_cantidad * m.mi_tipo_mov) FROM enc_mov_inv m INNER JOIN det_mov_inv d "
            "ON d.mid_id_mov = m.mi_id AND d.mid_cod_alm = m.mi_cod_alm AND d.mid_tipo_mov = m.mi_tipo_mov "
            "WHERE m.mi_tipo_doc = e.tipo_doc AND m.mi_nro_fv = e.numero AND %1), 0) AS mcant, "
            "%4 AS mcant2, "
            "CASE WHEN EXISTS (SELECT 1 FROM enc_mov_inv m WHERE m.mi_id_tipo = e.tipo AND m.mi_cod_cliente = e.codcli "
            "AND m.mi_tipo_doc = e.tipo_doc AND m.mi_nro_fv = e.numero AND %1) THEN 1 ELSE 0 END AS mr "
            "FROM encventa e INNER JOIN clientes cl ON cl.tipo = e.tipo AND cl.codigo = e.codcli "
            "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE ")
            .arg(activo, sub_articulos, de_inventario,
                 servidor ? QStringLiteral("CASE WHEN ") + cirugia + QStringLiteral(" IS NULL THEN NULL ELSE ") + diferencia_cirugia +
                                QStringLiteral(" END")
                          : diferencia_cirugia) +
        c.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY e.numcontrol, e.tipo_doc, e.numero");
    Recordset& rs = sesion().rs_formulario;
    cerrar_recordset(rs);
    std::vector<FilaVentaDiaria> filas;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaVentaDiaria r;
        r.mr = rs.entero(QStringLiteral("mr")) == 1;
        if (f.inventario == FiltrosVentasDiarias::Inventario::EnInventario && !r.mr) continue;
        if (f.inventario == FiltrosVentasDiarias::Inventario::SinInventario && r.mr) continue;
        r.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        r.numero = rs.entero_largo(QStringLiteral("numero"));
        r.tipo = rs.texto(QStringLiteral("tipo"));
        r.codcli = rs.texto(QStringLiteral("codcli"));
        r.razonsocial = rs.texto(QStringLiteral("razonsocial"));
        r.status = rs.texto(QStringLiteral("status"));
        r.emision = rs.fecha(QStringLiteral("fecha_emision"));
        r.vence = rs.fecha(QStringLiteral("fecha_vence"));
        r.total = rs.doble(QStringLiteral("total"));
        r.tipo_doca = rs.texto(QStringLiteral("tipo_doca"));
        r.numeroa = rs.campo(QStringLiteral("numeroa"));
        r.direccion = rs.texto(QStringLiteral("direccion"));
        r.mcant = rs.doble(QStringLiteral("mcant"));
        r.mcant2 = rs.campo(QStringLiteral("mcant2"));
        filas.push_back(r);
    }
    rs.cerrar();
    return filas;
}

double llenar_resumen_ventas(Hoja& h, const FiltrosVentasDiarias& f) {
    QStringList c;
    QVariantList v;
    const short verdadero = sesion().dialecto_verdadero;
    if (f.notas_entrega) {
        condicion_tipos(f, c, v);
    } else if (empresa().empresa_impresora_fiscal != 0) {
        c << QStringLiteral("t.td_fiscal = ?");
        v << verdadero;
    } else {
        c << QStringLiteral("(t.td_inventario = ? OR t.td_pago = ? OR t.td_fiscal = ?)");
        v << verdadero << verdadero << verdadero;
    }
    condiciones_comunes(f, c, v);

    ContextoMenu& cm = contexto_menu();
    const QDate desde = f.desde.value_or(QDate()), hasta = f.hasta.value_or(QDate());
    cm.fecha_desde = QDateTime(desde.isValid() ? desde : hoy(), QTime(0, 0));
    cm.fecha_hasta = QDateTime(hasta.isValid() ? hasta : hoy(), QTime(0, 0));
    cm.titulo_reporte = QStringLiteral("RESUMEN DE VENTAS ");

    // The sheet keeps its heading rows: 6 rows of 8 columns.
    h.set_columnas(8);
    h.set_filas(6);
    const double anchos[8] = {10.83, 10.5, 28.37, 7.62, 8.5, 8.33, 8.75, 8.83};
    const QString titulos[8] = {QStringLiteral("Factura"), QStringLiteral("Rif"),    QStringLiteral("Razón Social"),
                                QStringLiteral("Condición"), QStringLiteral("Status"), QStringLiteral("Emisión"),
                                QStringLiteral("Vence"), QStringLiteral("Total")};
    for (int i = 0; i < 8; ++i) {
        h.set_ancho_columna(i + 1, anchos[i]);
        h.escribir_texto(i + 1, 6, titulos[i]);
        h.modificar_estilo(i + 1, 6, [](EstiloCelda& e) { e.color_fondo = QColor(0xC0, 0xC0, 0xC0); });
    }
    QString titulo = cm.titulo_reporte + QStringLiteral("Desde el ") + fecha_dma(cm.fecha_desde.date()) + QStringLiteral(" Al ") +
                     fecha_dma(cm.fecha_hasta.date());
    if (f.vendedor > 0) titulo += QStringLiteral(" VENDEDOR ") + f.nombre_vendedor.trimmed();
    preparar_encabezado_reporte(h, titulo, 7, false, 0, 0, 0, 0, false, 2);

    cm.total_reporte = 0;
    Recordset& rs = sesion().rs_reporte;
    cerrar_recordset(rs);
    // only the columns the rows show; on MariaDB the dates and the total come as the server's
    // text, which gives the same values and spares the driver's conversion of each one
    const bool como_texto = !conexion().es_sqlite();
    rs.abrir(QStringLiteral("SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, e.status, %1, %2, %3, cl.razonsocial, t.td_nc "
                            "FROM encventa e INNER JOIN clientes cl ON cl.tipo = e.tipo AND cl.codigo = e.codcli "
                            "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE ")
                     .arg(columna_fecha_leida(QStringLiteral("e.fecha_emision"), QStringLiteral("fecha_emision"), como_texto),
                          columna_fecha_leida(QStringLiteral("e.fecha_vence"), QStringLiteral("fecha_vence"), como_texto),
                          columna_leida(QStringLiteral("e.total"), QStringLiteral("total"), como_texto)) +
                 c.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY e.numcontrol, e.tipo_doc, e.numero"),
             v);
    const QString mascara = empresa().formato_numero;
    // A credit note reduces the sum and an annulled document counts zero, unless the annulled
    // ones are what was asked for.
    const bool anulados_pedidos = f.status == QLatin1String("ANULADO");
    const int k_tipo_doc = rs.posicion_campo(QStringLiteral("tipo_doc")), k_numero = rs.posicion_campo(QStringLiteral("numero")),
              k_tipo = rs.posicion_campo(QStringLiteral("tipo")), k_codcli = rs.posicion_campo(QStringLiteral("codcli")),
              k_status = rs.posicion_campo(QStringLiteral("status")), k_emision = rs.posicion_campo(QStringLiteral("fecha_emision")),
              k_vence = rs.posicion_campo(QStringLiteral("fecha_vence")), k_total = rs.posicion_campo(QStringLiteral("total")),
              k_razon = rs.posicion_campo(QStringLiteral("razonsocial")), k_nc = rs.posicion_campo(QStringLiteral("td_nc"));
    // the rows' dates are few: each one's text is made once
    QHash<qint64, QString> textos_fecha;
    const auto texto_fecha = [&](const QDate& d) {
        auto it = textos_fecha.constFind(d.toJulianDay());
        if (it == textos_fecha.constEnd()) it = textos_fecha.insert(d.toJulianDay(), fecha_dma(d));
        return *it;
    };
    // each row's eight cells written at once, and the amount's style (right-aligned, in the
    // company's mask) worked out once for the style its cell has (every new row's cells have the
    // default one)
    const QString formato = formato_hoja_mascara(mascara);
    static const char kDerecha = 0;
    int estilo_antes = -1, estilo_derecha = 0;
    // the two joined texts of each row made in the same room, row after row (the sheet keeps a
    // copy of what it is given)
    QString documento, rif;
    const auto unir = [&](QString& t, int k1, QLatin1Char entre, int k2) -> const QString& {
        t.resize(0);
        t += a_texto(rs.campo(k1));
        t += entre;
        t += a_texto(rs.campo(k2));
        return t;
    };
    for (; !rs.eof(); rs.siguiente()) {
        const QString status = a_texto(rs.campo(k_status));
        const double total = cifra_documento_reporte(a_doble(rs.campo(k_total)), anulados_pedidos ? QString() : status,
                                                     a_doble(rs.campo(k_nc)) != 0);
        cm.total_reporte += redondear(total, 2);
        agregar_fila_hoja(h);
        const QDate emision = a_fecha(rs.campo(k_emision));
        const QDate vence = a_fecha(rs.campo(k_vence));
        Hoja::EscritorFila w(h, h.filas(), 8);
        w.texto(1, unir(documento, k_tipo_doc, QLatin1Char(' '), k_numero));
        w.texto(2, unir(rif, k_tipo, QLatin1Char('-'), k_codcli));
        w.texto(3, a_texto(rs.campo(k_razon)));
        w.texto(4, emision == vence ? QStringLiteral("Contado") : QStringLiteral("Crédito"));
        w.texto(5, status);
        w.texto(6, texto_fecha(emision));
        w.texto(7, texto_fecha(vence));
        w.numero(8, redondeado_mascara(total, mascara));
        if (const int antes = w.indice_estilo(8); antes != estilo_antes) {
            estilo_derecha = h.estilo_derivado(antes, &kDerecha, 0, [&](EstiloCelda& e) {
                e.alineacion_h = AlineacionH::Derecha;
                e.formato = formato;
            });
            estilo_antes = antes;
        }
        w.set_indice_estilo(8, 8, estilo_derecha);
    }
    rs.cerrar();
    escribir_total_general_reporte(h, 5, 2, 8, cm.total_reporte, mascara);
    bloquear_hoja_reporte(h);
    return cm.total_reporte;
}

void procesar_movimientos(const QString& tipo_doc, const QString& numero, const QString& cliente, std::optional<QDate> fecha,
                          bool sin_devoluciones_cliente) {
    const QString tipo = cliente.left(1);
    const QString codigo = cliente.mid(2);
    const QString clave = tipo + QLatin1Char(' ') + codigo;
    if (documento_ya_inventariado(tipo_doc, numero, clave, true, sin_devoluciones_cliente)) return;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT DISTINCT r.id_cod_alm AS almacenes, r.fecha FROM renventa r INNER JOIN articulos a "
                            "ON r.codart = a.codigo WHERE r.tipo_doc = ? AND r.numero = ?"),
             {tipo_doc, numero}, true);
    const bool nota_credito = es_tipo_doc_nota_credito(tipo_doc);
    Traspaso& t = traspaso();
    for (; !rs.eof(); rs.siguiente()) {
        t.almacen_actual = rs.entero(QStringLiteral("almacenes"));
        t.movimiento_inventario_id = 0;
        t.movimiento_signo = nota_credito ? 1 : -1;
        if (!fecha) fecha = rs.fecha(QStringLiteral("fecha"));
        // Lines without a warehouse (services) force none: each stock line then keeps its own
        // warehouse, instead of the whole document being refused for a warehouse 0.
        const QVariant forzado = t.almacen_actual > 0 ? QVariant(t.almacen_actual) : QVariant();
        registrar_inventario_documento(tipo_doc, numero, clave, true, *fecha, false, false, forzado, false, LineasGuardadas::no,
                                       sin_devoluciones_cliente);
    }
}

int procesar_documentos_lista(const std::vector<FilaVentaDiaria>& filas, int almacen, std::optional<QDate> fecha_mov,
                              bool por_vencimiento) {
    Traspaso& t = traspaso();
    // The document whose warehouse update failed: the run's own statement, which ends the run
    // (the documents after it are passed over). A block rolled back posts its documents again
    // one by one, so the mark holds only while that document's update fails again.
    std::optional<int> parada;
    const int hechos = registrar_documentos_en_lote(
        int(filas.size()),
        [&](int i) {
            if (parada && i > *parada) return false;
            const FilaVentaDiaria& f = filas[size_t(i)];
            if (f.status == QLatin1String("ANULADO")) return false;
            t.documento_tipo = f.tipo_doc;
            t.documento_numero = QString::number(f.numero);
            t.documento_proveedor = f.cliente();
            try {
                conexion().ejecutar(QStringLiteral("UPDATE renventa SET id_cod_alm = ? WHERE tipo_doc = ? AND numero = ? "
                                                   "AND (id_cod_alm IS NULL OR id_cod_alm = 0)"),
                                    {almacen, f.tipo_doc, f.numero});
            } catch (const ErrorBD&) {
                parada = i;
                throw;
            }
            if (parada == i) parada.reset();
            procesar_movimientos(f.tipo_doc, t.documento_numero, f.cliente(),
                                 fecha_mov ? fecha_mov : std::optional<QDate>(por_vencimiento ? f.vence : f.emision));
            return true;
        },
        {});
    return parada ? -1 : hechos;
}

int recalcular_documentos_lista(const std::vector<FilaVentaDiaria>& filas) {
    Traspaso& t = traspaso();
    // The documents whose registration again failed, told once the pass is committed.
    QStringList fallas;
    // One unit of work over every row: a failure of the pass's own statements rolls it back whole.
    const int hechos = registrar_documentos_en_lote(
        int(filas.size()),
        [&](int i) {
            const FilaVentaDiaria& f = filas[size_t(i)];
            if (!f.inventario().contains(QLatin1String("Verificar"))) return false;
            t.documento_tipo = f.tipo_doc;
            t.documento_numero = QString::number(f.numero);
            t.documento_proveedor = f.cliente();
            // The document's own movements are annulled and written again: a client's return of
            // its goods is not one of them (annulling it would take the goods given back out of
            // stock again), nor does it make the document count as registered.
            std::vector<std::array<int, 3>> movimientos;
            {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT ") + movimientos_de_documento(true, false) + QStringLiteral(" AND ") + sin_devolucion_cliente(),
                         {f.tipo_doc, f.numero});
                for (; !rs.eof(); rs.siguiente())
                    movimientos.push_back({rs.entero(QStringLiteral("mi_id")), rs.entero(QStringLiteral("mi_cod_alm")),
                                           rs.entero(QStringLiteral("mi_tipo_mov"))});
            }
            anular_movimientos(movimientos, QStringLiteral("Descuadre al momento de registrar en el inventario"));
            // Registered again on its own: a failure leaves nothing of the new registration, the
            // old movements annulled (the document then reads "No Inventariado"), and the pass
            // goes on.
            PuntoRetorno punto(conexion());
            try {
                procesar_movimientos(f.tipo_doc, t.documento_numero, f.cliente(), std::nullopt, true);
                punto.confirmar();
            } catch (const ErrorBD& e) {
                if (e.conexion_perdida() || e.conflicto())
                    throw;
                // (what the line writer kept of the articles is read again)
                LoteMovimientos::olvidar();
                fallas << e.mensaje();
            }
            return true;
        },
        {}, false, {}, [&](int desde, int) {
            if (desde == 0) fallas.clear();
        },
        ModoLote::UnaUnidad);
    if (hechos >= 0)
        for (const QString& m : fallas) mostrar_advertencia(QString(), m);
    return hechos;
}

void renglones_documentos_marcados(const std::vector<FilaVentaDiaria>& marcadas, bool con_articulo) {
    Traspaso& t = traspaso();
    t.renglones_documento.clear();
    t.renglones_documento.emplace_back();  // element 0 is not used: lines are numbered from 1
    for (const FilaVentaDiaria& f : marcadas) {
        const QStringList partes = f.oculto().split(QLatin1Char(';'));
        t.documento_tipo_pago = partes.value(0);
        t.documento_cliente = partes.value(1);
        t.documento_serie = partes.value(2);
        t.documento_dato4 = partes.value(3);
        Recordset rs;
        rs.abrir(con_articulo ? QStringLiteral("SELECT r.*, a.multiplo FROM renventa r INNER JOIN articulos a ON r.codart = a.codigo "
                                               "WHERE r.tipo_doc = ? AND r.numero = ? ORDER BY r.id_renglon")
                              : QStringLiteral("SELECT r.* FROM renventa r WHERE r.tipo_doc = ? AND r.numero = ? ORDER BY r.id_renglon"),
                 {f.tipo_doc, f.numero});
        for (; !rs.eof(); rs.siguiente()) {
            RenglonDocumento r;
            r.articulo = rs.campo(QStringLiteral("codart"));
            r.descripcion = rs.campo(QStringLiteral("desc_art"));
            r.cantidad = rs.doble(QStringLiteral("cantidad"));
            r.precio = rs.doble(QStringLiteral("precio"));
            r.porc_iva = rs.doble(QStringLiteral("porc_iva"));
            r.tipo_iva = rs.campo(QStringLiteral("tipo_iva"));
            r.cod_uni = rs.texto(QStringLiteral("cod_uni"));
            r.cod_aux = rs.texto(QStringLiteral("cod_aux"));
            r.almacen = rs.campo(QStringLiteral("id_cod_alm"));
            r.articulo_principal = rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(';') + rs.texto(QStringLiteral("numero"));
            r.precio_dolar = rs.tiene_campo(QStringLiteral("dolar_ref")) ? rs.doble(QStringLiteral("dolar_ref")) : 0;
            if (con_articulo) r.multiplo = rs.doble(QStringLiteral("multiplo"));
            t.renglones_documento.push_back(r);
        }
    }
}

}  // namespace morvel
