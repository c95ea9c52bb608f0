#include "sales/lista_presupuestos.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/monto_tasa.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <cmath>

namespace morvel {

namespace {

const QString kAnulado = QStringLiteral("ANULADO");

// The amount a collection line adds, as total_cobrado_documento counts it.
QString monto_cobro(const QString& r)
{
    return empresa().empresa_abono == 0
               ? r + QStringLiteral(".monto")
               : monto_a_su_tasa(r);
}

}  // namespace

QString condiciones_presupuestos(const FiltroPresupuestos& f, ClaseLista clase, bool con_sucursal, QVariantList& v)
{
    QString w = QStringLiteral(" WHERE c.td_op = 0");
    if (!f.serie.trimmed().isEmpty()) {
        w += QStringLiteral(" AND a.tipo_doc = ?");
        v << f.serie.trimmed();
    } else {
        QStringList marcas;
        for (const QString& s : f.series) {
            if (s.trimmed().isEmpty()) continue;
            marcas << QStringLiteral("?");
            v << s.trimmed();
        }
        if (!marcas.isEmpty()) w += QStringLiteral(" AND a.tipo_doc IN (") + marcas.join(u',') + u')';
    }
    if (!f.status.isEmpty()) {
        w += QStringLiteral(" AND a.status = ?");
        v << f.status;
    }
    if (!f.codcli.trimmed().isEmpty()) {
        w += QStringLiteral(" AND b.codcli = ?");
        v << f.codcli.trimmed();
    }
    if (f.desde) {
        w += QStringLiteral(" AND a.fecha_emision >= ?");
        v << *f.desde;
    }
    if (f.hasta) {
        w += QStringLiteral(" AND a.fecha_emision < ?");
        v << f.hasta->addDays(1);
    }
    if (clase == ClaseLista::Apartados && empresa().empresa_impresora_fiscal != 0) {
        w += QStringLiteral(" AND c.td_inventario = ? AND c.td_fiscal = 0");
        v << int(sesion().dialecto_verdadero);
    } else {
        w += QStringLiteral(" AND (c.td_inventario = 0 OR c.td_pago = 0) AND c.td_fiscal = 0");
    }
    if (con_sucursal && f.sucursal > 0) {
        w += QStringLiteral(" AND c.campus = ?");
        v << f.sucursal;
    }
    return w;
}

namespace {

const QString kDesde = QStringLiteral(" FROM encventa a INNER JOIN clientes b ON a.tipo = b.tipo AND a.codcli = b.codigo "
                                      "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc");

// The positions of the columns every list reads, found once.
struct ColumnasFila {
    int tipo_doc, numero, tipo, codcli, razonsocial, status, fecha_emision, fecha_vence, total;
    explicit ColumnasFila(const Recordset& rs)
        : tipo_doc(rs.posicion_campo(QStringLiteral("tipo_doc"))), numero(rs.posicion_campo(QStringLiteral("numero"))),
          tipo(rs.posicion_campo(QStringLiteral("tipo"))), codcli(rs.posicion_campo(QStringLiteral("codcli"))),
          razonsocial(rs.posicion_campo(QStringLiteral("razonsocial"))), status(rs.posicion_campo(QStringLiteral("status"))),
          fecha_emision(rs.posicion_campo(QStringLiteral("fecha_emision"))), fecha_vence(rs.posicion_campo(QStringLiteral("fecha_vence"))),
          total(rs.posicion_campo(QStringLiteral("total")))
    {
    }
};

// The issue and due dates and the stored total, as the server's text when `texto`.
QString fechas_y_total(bool texto)
{
    return QStringList{columna_leida(QStringLiteral("a.fecha_emision"), QStringLiteral("fecha_emision"), texto),
                       columna_leida(QStringLiteral("a.fecha_vence"), QStringLiteral("fecha_vence"), texto),
                       columna_leida(QStringLiteral("a.total"), QStringLiteral("total"), texto)}
        .join(QStringLiteral(", "));
}

void fila_base(const Recordset& rs, const ColumnasFila& k, FilaPresupuesto& p)
{
    p.tipo_doc = a_texto(rs.campo(k.tipo_doc));
    p.numero = a_entero_largo(rs.campo(k.numero));
    p.cliente = a_texto(rs.campo(k.tipo)) + u'-' + a_texto(rs.campo(k.codcli));
    p.nombre = a_texto(rs.campo(k.razonsocial));
    p.status = a_texto(rs.campo(k.status));
    p.emision = a_fecha(rs.campo(k.fecha_emision));
    p.vence = a_fecha(rs.campo(k.fecha_vence));
    p.condicion = p.emision == p.vence ? QStringLiteral("CONTADO") : QStringLiteral("CREDITO");
    p.total = a_doble(rs.campo(k.total));
}

}  // namespace

std::vector<FilaPresupuesto> listar_presupuestos(const FiltroPresupuestos& f)
{
    QVariantList v;
    const QString w = condiciones_presupuestos(f, ClaseLista::Presupuestos, true, v);
    // on MariaDB the dates and the stored total come as the server's text, which reads into the
    // same days and numbers without the driver's conversions (not the sum of the payments: the
    // server writes a quotient with fewer decimals than the number has)
    const bool texto = conexion().es_mysql();
    // Payments and the patient come in the same query: one grouped pass over the collection lines.
    const QString sql =
        QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, a.status, ") +
        fechas_y_total(texto) +
        QStringLiteral(", a.tipo_pac, a.cod_pac, a.mig, b.razonsocial, COALESCE(p.pago, 0) AS pago, ") +
        columna_leida(QStringLiteral("p.ult_pago"), QStringLiteral("ult_pago"), texto) + QStringLiteral(", pc.razonsocial AS nombre_cliente") + kDesde +
        QStringLiteral(" LEFT JOIN (SELECT r.tipo_doc, r.numero, SUM(") + monto_a_su_tasa() + QStringLiteral(") AS pago, MAX(r.fecha) AS ult_pago FROM ren_cxc r GROUP BY r.tipo_doc, r.numero) p "
                       "ON p.tipo_doc = a.tipo_doc AND p.numero = a.numero "
                       "LEFT JOIN clientes pc ON pc.tipo = a.tipo_pac AND pc.codigo = a.cod_pac") +
        w + QStringLiteral(" ORDER BY a.tipo_doc, a.numero");
    std::vector<FilaPresupuesto> filas;
    const bool medico = empresa().empresa_medico != 0;
    Recordset rs;
    rs.abrir(sql, v);
    if (rs.eof()) return filas;
    const ColumnasFila k(rs);
    const int p_tipo_pac = rs.posicion_campo(QStringLiteral("tipo_pac")), p_cod_pac = rs.posicion_campo(QStringLiteral("cod_pac")),
              p_nombre_cliente = rs.posicion_campo(QStringLiteral("nombre_cliente")), p_mig = rs.posicion_campo(QStringLiteral("mig")),
              p_pago = rs.posicion_campo(QStringLiteral("pago")), p_ult_pago = rs.posicion_campo(QStringLiteral("ult_pago"));
    for (; !rs.eof(); rs.siguiente()) {
        FilaPresupuesto p;
        fila_base(rs, k, p);
        if (medico) {
            p.columna5 = a_texto(rs.campo(p_tipo_pac)) + u'-' + a_texto(rs.campo(p_cod_pac));
            const QVariant nombre = rs.campo(p_nombre_cliente);
            p.columna6 = nombre.isNull() ? QStringLiteral("NO TIENE NOMBRE") : a_texto(nombre);
        } else if (a_entero(rs.campo(p_mig)) != 0) {
            p.columna5 = QStringLiteral("PAGADO");
            p.columna6 = fecha_dma(p.emision);
        } else {
            const double pago = redondear(a_doble(rs.campo(p_pago)), 2);
            p.columna5 = pago == 0 ? QStringLiteral("PENDIENTE") : pago >= p.total ? QStringLiteral("PAGADO") : QStringLiteral("ABONOS");
            const QVariant ultimo = rs.campo(p_ult_pago);
            p.columna6 = ultimo.isNull() ? QStringLiteral("-") : fecha_dma(a_fecha(ultimo));
        }
        filas.push_back(std::move(p));
    }
    return filas;
}

std::vector<FilaPresupuesto> listar_apartados(const FiltroPresupuestos& f)
{
    QVariantList v;
    const AjustesEmpresa& emp = empresa();
    // The collected amount counts what total_cobrado_documento counts, for every document at once.
    QString cobros = QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(%1) AS abonado FROM enc_cxc e INNER JOIN ren_cxc r "
                                    "ON r.id_mov = e.id_mov WHERE 1 = 1")
                         .arg(monto_cobro(QStringLiteral("r")));
    QVariantList vc;
    for (const QString& cuenta : {emp.empresa_cc_td, emp.empresa_cc_tc, emp.empresa_cc_islr}) {
        if (cuenta.isEmpty()) continue;
        cobros += QStringLiteral(" AND (r.cc_mov IS NULL OR r.cc_mov <> ?)");
        vc << cuenta;
    }
    cobros += QStringLiteral(" GROUP BY r.tipo_doc, r.numero");
    v << vc << kAnulado;
    const QString w = condiciones_presupuestos(f, ClaseLista::Apartados, false, v);
    const QString sql =
        QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, a.status, a.fecha_emision, a.fecha_vence, a.total, "
                       "b.razonsocial, COALESCE(ab.abonado, 0) AS abonado, COALESCE(s.solicitado, 0) AS solicitado, "
                       "COALESCE(d.despachado, 0) AS despachado") +
        kDesde + QStringLiteral(" LEFT JOIN (") + cobros +
        QStringLiteral(") ab ON ab.tipo_doc = a.tipo_doc AND ab.numero = a.numero "
                       "LEFT JOIN (SELECT tipo_doc, numero, SUM(cantidad) AS solicitado FROM renventa GROUP BY tipo_doc, numero) s "
                       "ON s.tipo_doc = a.tipo_doc AND s.numero = a.numero "
                       "LEFT JOIN (SELECT y.tipo_doca, y.numeroa, SUM(r.cantidad) AS despachado FROM encventa y INNER JOIN renventa r "
                       "ON r.tipo_doc = y.tipo_doc AND r.numero = y.numero WHERE y.tipo_doca IS NOT NULL AND y.tipo_doc <> y.tipo_doca "
                       "AND COALESCE(y.status, '') <> ? GROUP BY y.tipo_doca, y.numeroa) d "
                       "ON d.tipo_doca = a.tipo_doc AND d.numeroa = a.numero") +
        w + QStringLiteral(" ORDER BY a.tipo_doc, a.numero");
    std::vector<FilaPresupuesto> filas;
    Recordset rs;
    rs.abrir(sql, v);
    if (rs.eof()) return filas;
    const ColumnasFila k(rs);
    const int p_abonado = rs.posicion_campo(QStringLiteral("abonado")), p_solicitado = rs.posicion_campo(QStringLiteral("solicitado")),
              p_despachado = rs.posicion_campo(QStringLiteral("despachado"));
    for (; !rs.eof(); rs.siguiente()) {
        FilaPresupuesto p;
        fila_base(rs, k, p);
        p.abonado = a_doble(rs.campo(p_abonado));
        p.solicitado = a_doble(rs.campo(p_solicitado));
        p.despachado = a_doble(rs.campo(p_despachado));
        filas.push_back(std::move(p));
    }
    return filas;
}

QStringList anular_presupuestos_lote(const std::vector<std::pair<QString, qlonglong>>& documentos)
{
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (const auto& [tipo, numero] : documentos) {
            c.ejecutar(QStringLiteral("UPDATE encventa SET status = ?, texcenta = 0, subtotal = 0, total = 0, tiva = 0 "
                                      "WHERE tipo_doc = ? AND numero = ?"),
                       {kAnulado, tipo, numero});
            c.ejecutar(QStringLiteral("UPDATE renventa SET precio = 0 WHERE tipo_doc = ? AND numero = ?"), {tipo, numero});
        }
    });
    QStringList r;
    for (const auto& [tipo, numero] : documentos) r << tipo + u' ' + QString::number(numero);
    return r;
}

void construir_resumen_presupuestos(Hoja& h, const FiltroPresupuestos& f, ClaseLista clase, const QDate& desde,
                                    const QDate& hasta)
{
    const bool apartado = clase == ClaseLista::Apartados;
    const int columnas = apartado ? 6 : 7;
    QVariantList v;
    const QString w = condiciones_presupuestos(f, clase, false, v);
    // only the columns the sheet shows; on MariaDB the dates and the total come as the server's
    // text, which reads into the same days and numbers without the driver's conversions
    const bool texto = conexion().es_mysql();
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, a.status, ") +
                 fechas_y_total(texto) +
                 QStringLiteral(", b.razonsocial") + kDesde + w + QStringLiteral(" ORDER BY a.tipo_doc, a.numero"),
             v);

    dimensionar_hoja_reporte(h, 6, columnas);
    const QString titulo = QStringLiteral("RESUMEN DE PRESUPUESTOS Desde el ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
                           QStringLiteral(" Al ") + hasta.toString(QStringLiteral("dd/MM/yyyy"));
    preparar_encabezado_reporte(h, titulo, columnas, false, 1, 1, 2, 3, false, 2);
    const QStringList titulos = apartado ? QStringList{QStringLiteral("Factura"), QStringLiteral("Rif"), QStringLiteral("Razón Social"),
                                                      QStringLiteral("Status"), QStringLiteral("Vence"), QStringLiteral("Total")}
                                         : QStringList{QStringLiteral("Documento"), QStringLiteral("Rif"), QStringLiteral("Razón Social"),
                                                      QStringLiteral("Status"), QStringLiteral("Condición"), QStringLiteral("Vence"),
                                                      QStringLiteral("Total")};
    const QList<double> anchos = apartado ? QList<double>{10.83, 10.50, 40.60, 6.87, 8.75, 8.83}
                                          : QList<double>{10.83, 10.50, 38.35, 9.00, 7.87, 8.83, Hoja::ancho_predeterminado};
    for (int c = 1; c <= columnas; ++c) {
        h.set_ancho_columna(c, anchos[c - 1]);
        h.escribir_texto(c, 6, titulos[c - 1]);
        h.modificar_estilo(c, 6, [](EstiloCelda& e) {
            e.negrita = true;
            e.fuente = QStringLiteral("Arial");
            e.color_fondo = QColor(192, 192, 192);
        });
    }
    const QString& mascara = empresa().formato_numero;
    double total = 0;
    if (!rs.eof()) {
        const ColumnasFila k(rs);
        const QString formato = formato_hoja_mascara(mascara);
        const double escala = std::pow(10.0, decimales_mascara(mascara));
        for (; !rs.eof(); rs.siguiente()) {
            const double t = a_doble(rs.campo(k.total));
            total += t;
            agregar_fila_hoja(h);
            const int R = h.filas();
            const QDate vence = a_fecha(rs.campo(k.fecha_vence));
            const QString condicion = vence == a_fecha(rs.campo(k.fecha_emision)) ? QStringLiteral("Contado") : QStringLiteral("Crédito");
            int c = 1;
            h.escribir_texto(c++, R, a_texto(rs.campo(k.tipo_doc)) + u' ' + a_texto(rs.campo(k.numero)));
            h.escribir_texto(c++, R, a_texto(rs.campo(k.tipo)) + u'-' + a_texto(rs.campo(k.codcli)));
            h.escribir_texto(c++, R, a_texto(rs.campo(k.razonsocial)));
            if (!apartado) h.escribir_texto(c++, R, a_texto(rs.campo(k.status)));
            h.escribir_texto(c++, R, condicion);
            h.escribir_texto(c++, R, fecha_dma(vence));
            // escribir_numero_mascara, with its format and the alignment given as one style
            h.escribir_numero(columnas, R, std::round(t * escala) / escala);
            static const char etiqueta_total = 0;
            h.modificar_estilo(columnas, R, &etiqueta_total, qHash(formato), [&formato](EstiloCelda& e) {
                e.formato = formato;
                e.alineacion_h = AlineacionH::Derecha;
            });
        }
    }
    rs.cerrar();
    escribir_total_general_reporte(h, 4, 2, columnas, total, mascara);
    bloquear_hoja_reporte(h);
}

QStringList tipos_apartado()
{
    QStringList r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_fiscal = 0 AND td_pago = ?"), {int(sesion().dialecto_verdadero)});
    for (; !rs.eof(); rs.siguiente()) r << rs.texto("td_tipo");
    return r;
}

}  // namespace morvel
