#include "finance/hoja_comprobante.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/cobros.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/valores.h"

namespace morvel {

namespace {

const QColor kPlata(192, 192, 192);

void negrita(Hoja& h, int columna, int fila)
{
    h.modificar_estilo(columna, fila, [](EstiloCelda& e) { e.negrita = true; });
}

void etiqueta(Hoja& h, int columna, int fila, const QString& texto)
{
    h.escribir_texto(columna, fila, texto);
    negrita(h, columna, fila);
}

void banda(Hoja& h, int fila, const QString& texto)
{
    h.unir(1, fila, 8, 1);
    h.escribir_texto(1, fila, texto);
    h.modificar_estilo(Rango{1, fila, 8, fila}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kPlata;
    });
}

}  // namespace

QString vendedor_cliente(const QString& tipo, const QString& codigo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT t.id_trabajador, t.nombre, t.apellido FROM clientes c "
                            "INNER JOIN trabajador t ON c.id_trab = t.id_trabajador WHERE c.tipo = ? AND c.codigo = ?"),
             {tipo, codigo});
    if (rs.eof())
        return {};
    return rs.texto(QStringLiteral("id_trabajador")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') +
           rs.texto(QStringLiteral("apellido"));
}

double saldo_cliente(const QString& tipo, const QString& codigo, const QDate& fecha)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT v.tipo_doc, v.numero, v.tipo_doca, v.total, v.total_islr, v.total_islr2, v.tiva, "
                            "v.porc_ret_iva, v.fecha_emision FROM encventa v INNER JOIN tipo_doc d ON v.tipo_doc = d.td_tipo "
                            "WHERE v.tipo = ? AND v.codcli = ? AND v.status = 'PENDIENTE' AND d.td_pago <> 0 AND d.td_nc = 0 "
                            "ORDER BY v.fecha_emision, v.tipo_doc, v.numero"),
             {tipo, codigo});
    double suma = 0;
    for (; !rs.eof(); rs.siguiente()) {
        if (rs.campo(QStringLiteral("fecha_emision")).toDate() > fecha)
            continue;
        const QString td = rs.texto(QStringLiteral("tipo_doc"));
        const int numero = a_entero(rs.campo(QStringLiteral("numero")));
        const double debito = sumar_notas_debito_venta(td, numero);
        const double credito = sumar_notas_credito_venta(td, numero);
        const double total = rs.doble(QStringLiteral("total"));
        const QVariant tipo_doca = rs.campo(QStringLiteral("tipo_doca"));
        const bool convertido = !tipo_doca.isNull() && tipo_doca.toString() != td;
        const double cobrado = !es_tipo_doc_fiscal(td) && convertido ? total : total_cobrado_documento(td, numero, fecha) - credito;
        const double saldo = redondear(total + debito - rs.doble(QStringLiteral("total_islr")) -
                                           rs.doble(QStringLiteral("total_islr2")) -
                                           rs.doble(QStringLiteral("tiva")) * rs.doble(QStringLiteral("porc_ret_iva")) / 100 - cobrado,
                                       2);
        if (saldo > 0)
            suma += saldo;
    }
    return suma;
}

ComprobanteHoja armar_comprobante_banco(Hoja& h, int clase, int id_mov, const OpcionesComprobante& o)
{
    ComprobanteHoja r;
    const bool ingreso = clase == 1;
    const QString enc = ingreso ? QStringLiteral("enc_cxc") : QStringLiteral("enc_cxp");
    const QString ren = ingreso ? QStringLiteral("ren_cxc") : QStringLiteral("ren_cxp");

    // the lines first: their number decides how far the signature boxes move down
    struct Renglon {
        QString cuenta, descripcion;
        double monto;
    };
    std::vector<Renglon> renglones;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descripcion, monto, cc_mov FROM %1 WHERE id_mov = ? ORDER BY id_registro").arg(ren), {id_mov});
    for (; !rs.eof(); rs.siguiente())
        renglones.push_back({rs.texto(QStringLiteral("cc_mov")), rs.texto(QStringLiteral("descripcion")),
                             rs.doble(QStringLiteral("monto"))});
    rs.cerrar();
    r.renglones = static_cast<int>(renglones.size());
    // lines and total fill rows 13 to 23; each further row pushes the boxes down
    const int extra = std::max(0, r.renglones + 1 - 11);

    h.limpiar();
    h.set_filas(28 + extra);
    h.set_columnas(8);
    const double anchos[] = {11.08, 9.33, 0, 9.25, 14, 0, 0, 14.5};
    for (int c = 0; c < 8; ++c)
        if (anchos[c] > 0)
            h.set_ancho_columna(c + 1, anchos[c]);
    h.modificar_estilo(Rango{1, 1, 8, 28 + extra}, [](EstiloCelda& e) {
        e.tamano = 8.4;
        e.fuente = QStringLiteral("Arial");
    });
    preparar_encabezado_reporte(h, QStringLiteral("Comprobante de Bancos"), 1, o.detalles, 1, 2, 2, 3, false, 2);

    banda(h, 6, QString());
    etiqueta(h, 1, 7, QStringLiteral("Beneficiario:"));
    etiqueta(h, 7, 7, QStringLiteral("Fecha:"));
    etiqueta(h, 1, 8, QStringLiteral("Movimiento:"));
    etiqueta(h, 1, 9, QStringLiteral("Banco/Caja:"));
    etiqueta(h, 1, 10, QStringLiteral("Concepto:"));
    banda(h, 12, QStringLiteral("Detalles del Comprobante"));

    rs.abrir(QStringLiteral("SELECT banco, fecha, tipo_mov, nro_mov, beneficiario, concepto, %1 AS comprobante, tipo, codcli, "
                            "observacion FROM %2 WHERE id_mov = ?")
                 .arg(ingreso ? QStringLiteral("comp_ing") : QStringLiteral("comp_egr"), enc),
             {id_mov});
    if (!rs.eof()) {
        r.tipo_cliente = rs.texto(QStringLiteral("tipo"));
        r.cliente = rs.texto(QStringLiteral("codcli"));
        r.fecha = rs.campo(QStringLiteral("fecha")).toDate();
        QString numero = rs.texto(QStringLiteral("comprobante")).trimmed();
        if (numero.isEmpty())
            numero = QString::number(id_mov);
        QString concepto = rs.texto(QStringLiteral("concepto"));
        if (o.observacion)
            concepto = rs.texto(QStringLiteral("observacion")) + QStringLiteral(" / ") + concepto;
        h.escribir_texto(1, 6, (ingreso ? QStringLiteral("Comprobante de Ingreso Nro ") : QStringLiteral("Comprobante de Egreso Nro ")) +
                                   numero);
        h.escribir_texto(2, 7, rs.texto(QStringLiteral("beneficiario")));
        h.escribir_texto(8, 7, r.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        h.escribir_texto(2, 8, rs.texto(QStringLiteral("tipo_mov")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nro_mov")));
        h.escribir_texto(2, 9, rs.texto(QStringLiteral("banco")));
        h.escribir_texto(2, 10, concepto);
    }
    rs.cerrar();

    int fila = 12;
    for (const Renglon& l : renglones) {
        ++fila;
        h.escribir_texto(1, fila, l.cuenta);
        h.unir(2, fila, 5, 1);
        h.escribir_texto(2, fila, l.descripcion);
        h.escribir_numero(8, fila, l.monto);
        h.set_formato(8, fila, QStringLiteral("#,##0.00"));
    }
    ++fila;
    etiqueta(h, 6, fila, QStringLiteral("Total a pagar:"));
    h.escribir_formula(8, fila, QStringLiteral("SUM(H13:H%1)").arg(fila - 1));
    negrita(h, 8, fila);
    h.set_formato(8, fila, QStringLiteral("#,##0.00"));

    const int etiquetas = 25 + extra;
    const char* firmas[] = {"REALIZADO POR", "REVISADO", "AUTORIZADO POR", "CONTABILIZADO"};
    for (int i = 0; i < 4; ++i) {
        const int c = 1 + 2 * i;
        h.unir(c, etiquetas, 2, 1);
        h.escribir_texto(c, etiquetas, QString::fromUtf8(firmas[i]));
        h.unir(c, etiquetas + 1, 2, 2);
    }
    h.set_bordes(Rango{1, etiquetas, 8, etiquetas + 2}, EstiloBorde::Fino);
    h.escribir_texto(1, 28 + extra, QStringLiteral("."));

    if (o.datos_cliente) {
        const int n = h.filas();
        etiqueta(h, 1, n - 5, QStringLiteral("Vendedor:"));
        h.escribir_texto(2, n - 5, vendedor_cliente(r.tipo_cliente, r.cliente));
        negrita(h, 2, n - 5);
        etiqueta(h, 1, n - 4, QStringLiteral("Saldo:"));
        h.escribir_texto(2, n - 4, formatear_numero(saldo_cliente(r.tipo_cliente, r.cliente, r.fecha), empresa().formato_numero));
        h.modificar_estilo(2, n - 4, [](EstiloCelda& e) {
            e.negrita = true;
            e.alineacion_h = AlineacionH::Derecha;
        });
    }
    if (o.detalles) {
        const int ultima = h.filas();
        h.unir(1, ultima, 8, 1);
        h.escribir_texto(1, ultima, QStringLiteral("Recibí Conforme"));
        h.modificar_estilo(1, ultima, [](EstiloCelda& e) {
            e.negrita = true;
            e.alineacion_h = AlineacionH::Centro;
        });
        const int rotulos = ultima + 1;
        h.set_filas(rotulos + 3);
        h.unir(1, rotulos, 2, 1);
        h.escribir_texto(1, rotulos, QStringLiteral("NOMBRE"));
        h.unir(3, rotulos, 2, 1);
        h.escribir_texto(3, rotulos, QStringLiteral("CÉDULA"));
        h.escribir_texto(5, rotulos, QStringLiteral("FECHA"));
        h.unir(6, rotulos, 3, 1);
        h.escribir_texto(6, rotulos, QStringLiteral("FIRMA"));
        h.unir(1, rotulos + 1, 2, 2);
        h.unir(3, rotulos + 1, 2, 2);
        h.unir(5, rotulos + 1, 1, 2);
        h.unir(6, rotulos + 1, 3, 2);
        h.set_bordes(Rango{1, rotulos, 8, rotulos + 2}, EstiloBorde::Fino);
        h.escribir_texto(1, rotulos + 3, QStringLiteral("."));
    }
    bloquear_hoja_reporte(h);
    return r;
}

}  // namespace morvel
