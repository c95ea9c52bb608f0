#include "masters/historial_socios.h"

#include "core/db/busqueda_texto.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/negocio/pagos.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"

namespace morvel {

namespace {

const QColor kLuz3D(227, 227, 227);  // the 3-D light colour of head rows

void titulos(Hoja& h, const QStringList& textos, const std::vector<double>& anchos) {
    h.set_columnas(int(anchos.size()));
    if (h.filas() < 1) h.set_filas(1);
    for (int c = 1; c <= int(anchos.size()); ++c) {
        if (c <= textos.size()) h.escribir_texto(c, 1, textos[c - 1]);
        if (anchos[size_t(c - 1)] > 0) h.set_ancho_columna(c, anchos[size_t(c - 1)]);
    }
    h.modificar_estilo(Rango{1, 1, int(anchos.size()), 1}, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Centro;
        e.color_fondo = kLuz3D;
    });
    h.set_filas_fijas(1);
    h.set_encabezados_visibles(false);  // the sheet writes its own titles
}

void vaciar(Hoja& h) {
    h.set_filas(0);
    h.limpiar();
    h.set_filas_fijas(0);
}

void numero(Hoja& h, int columna, int fila, double valor) {
    h.escribir_numero(columna, fila, valor);
    h.set_formato(columna, fila, QStringLiteral("#,##0.00"));
}

// A text LIKE condition over several columns, each bound to "%texto%".
QString contiene(const QStringList& columnas, const QString& texto, QVariantList& v) {
    return condicion_like(columnas, patron_contiene(texto), v);
}

// Fills the list from a query of codigo, nombre, cla_des, tipo, numero.
int llenar_lista(Hoja& lista, const QString& sql, const QVariantList& v) {
    limpiar_lista_socios(lista);
    Recordset rs;
    rs.abrir(sql, v);
    int n = 0;
    for (; !rs.eof(); rs.siguiente(), ++n)
        agregar_fila_lista(lista, rs.texto(QStringLiteral("codigo_lista")), rs.texto(QStringLiteral("nombre_lista")),
                           rs.texto(QStringLiteral("cla_des")), rs.texto(QStringLiteral("tipo")),
                           rs.texto(QStringLiteral("codigo")));
    bloquear_hoja_reporte(lista);
    return n;
}

// Opens a partner's documents (the query and its values), of one document type unless all of them
// are asked for, newest first, and empties the documents sheet for them.
void abrir_documentos_socio(Recordset& rs, Hoja& d, QString sql, QVariantList v, const QString& tipo_doc) {
    if (!tipo_doc.isEmpty() && tipo_doc != kTodosSocios) {
        sql += QStringLiteral(" AND tipo_doc = ?");
        v << tipo_doc;
    }
    sql += QStringLiteral(" ORDER BY fecha_emision DESC");
    rs.abrir(sql, v);
    limpiar_documentos_socio(d);
}

}  // namespace

// ------------------------------------------------------------------ shared layout

void limpiar_lista_socios(Hoja& lista) {
    vaciar(lista);
    titulos(lista, {QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("Clasificación")},
            {13.33, 37.35, 11.5, 0, 0});
    lista.set_filas(kFilaNuevoLista);
    lista.escribir_texto(1, kFilaNuevoLista, kNuevoSocio);
    lista.ocultar_columna(4);
    lista.ocultar_columna(5);
    bloquear_hoja_reporte(lista);
}

void agregar_fila_lista(Hoja& lista, const QString& codigo, const QString& nombre, const QString& clasificacion,
                        const QString& tipo, const QString& numero) {
    agregar_fila_hoja(lista);
    const int f = lista.filas();
    const QString textos[] = {codigo, nombre, clasificacion, tipo, numero};
    for (int c = 1; c <= 5; ++c) lista.escribir_texto(c, f, textos[c - 1]);
}

void limpiar_documentos_socio(Hoja& d) {
    vaciar(d);
    titulos(d,
            {QStringLiteral("Fecha"), QStringLiteral("Documento"), QStringLiteral("Status"), QStringLiteral("Últ. Pago"),
             QStringLiteral("Total Doc."), QStringLiteral("Saldo")},
            {9.83, 14.25, 9.33, 9.08, Hoja::ancho_predeterminado, Hoja::ancho_predeterminado});
    bloquear_hoja_reporte(d);
}

void agregar_fila_documento(Hoja& d, const QString& fecha, const QString& documento, const QString& status,
                            const QString& ultimo_pago, double total, double saldo) {
    agregar_fila_hoja(d);
    const int f = d.filas();
    d.escribir_texto(1, f, fecha);
    d.escribir_texto(2, f, documento);
    d.escribir_texto(3, f, status);
    d.escribir_texto(4, f, ultimo_pago);
    numero(d, 5, f, total);
    numero(d, 6, f, saldo);
}

void limpiar_pagos_socio(Hoja& p) {
    vaciar(p);
    titulos(p, {QStringLiteral("Fecha"), QStringLiteral("Movimiento"), QStringLiteral("Concepto / Banco"), QString(),
                QStringLiteral("Monto")},
            {8.25, 11.75, 9.83, 10.08, 10.33});
    p.unir(3, 1, 2, 1);
    bloquear_hoja_reporte(p);
}

void limpiar_hoja_articulos_socio(Hoja& h) { vaciar(h); }

void preparar_hoja_articulos_socio(Hoja& h, const QString& nombre) {
    vaciar(h);
    h.set_filas(5);
    h.set_columnas(7);
    preparar_encabezado_reporte(h, QStringLiteral("Información General ") + nombre, 7, false, 0, 0, 0, 0, false, 2);
}

void agregar_encabezado_articulo(Hoja& h, const QString& texto) {
    agregar_fila_hoja(h);
    escribir_celda_texto(h, 1, h.filas(), texto, true, 12, true, false, false, false);
    agregar_fila_hoja(h);
    const int f = h.filas();
    const char* const heads[] = {"Fecha", "Documento", "Cantidad", "Precio", "Sub-total", "IVA", "Total"};
    for (int c = 1; c <= 7; ++c) escribir_celda_texto(h, c, f, QString::fromUtf8(heads[c - 1]), true, 10, true, false, false, true);
}

int agregar_fila_renglon(Hoja& h, const QString& fecha, const QString& documento, double cantidad, double precio,
                         double porc_iva) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, fecha);
    h.escribir_texto(2, f, documento);
    numero(h, 3, f, cantidad);
    numero(h, 4, f, precio);
    numero(h, 5, f, cantidad * precio);
    numero(h, 6, f, porc_iva);
    numero(h, 7, f, (porc_iva / 100 + 1) * cantidad * precio);
    return f;
}

void separar_documento(const QString& texto, QString& tipo, QString& numero) {
    const QString t = texto.trimmed();
    const int blanco = t.indexOf(QLatin1Char(' '));
    tipo = blanco < 0 ? t : t.left(blanco);
    numero = blanco < 0 ? QString() : t.mid(blanco + 1).trimmed();
}

// ------------------------------------------------------------------ suppliers

int cargar_lista_proveedores(Hoja& lista, int clasificacion, const QString& texto) {
    QString sql = QStringLiteral("SELECT p.codprov AS codigo_lista, p.nombre AS nombre_lista, c.cla_des, p.tipo, p.codigo "
                                 "FROM proveedor p LEFT JOIN clasificacion c ON c.cla_id = p.cla_id WHERE 1 = 1");
    QVariantList v;
    if (clasificacion != 0) {
        sql += QStringLiteral(" AND p.cla_id = ?");
        v << clasificacion;
    }
    if (!texto.isEmpty())
        sql += QStringLiteral(" AND ") + contiene({QStringLiteral("p.codigo"), QStringLiteral("p.nombre")}, texto, v);
    sql += QStringLiteral(" ORDER BY p.codprov");
    return llenar_lista(lista, sql, v);
}

int cargar_documentos_proveedor(Hoja& d, const QString& codprov, const QString& tipo_doc) {
    // Withholding columns left empty count as 0 (a document without withholdings).
    const QString sql = QStringLiteral(
        "SELECT fecha_emision, tipo_doc, numero, status, COALESCE(total, 0) AS total, codprov, "
        "(COALESCE(porc_ret_islr, 0) / 100.0 * COALESCE(total_islr, 0)) + "
        "(COALESCE(porc_ret_islr2, 0) / 100.0 * COALESCE(total_islr2, 0)) + "
        "(COALESCE(porc_ret_iva, 0) / 100.0 * %1) - "
        "(COALESCE(ret_stndo, 0) + COALESCE(ret_stndo2, 0)) AS ret FROM enccompra WHERE codprov = ?")
                            .arg(iva_retenible_compra_sql(QString(), true));
    const QVariantList v{codprov};
    Recordset rs;
    abrir_documentos_socio(rs, d, sql, v, tipo_doc);
    int n = 0;
    for (; !rs.eof(); rs.siguiente(), ++n) {
        const QString t = rs.texto(QStringLiteral("tipo_doc"));
        const QString num = rs.texto(QStringLiteral("numero"));
        const QString p = rs.texto(QStringLiteral("codprov"));
        const double notas = sumar_notas_credito_compra(t, num, p);
        const double pagado = total_pagado_proveedor(t, num, p, QDate(), kTodosSocios);
        const QString ultimo = fecha_ultimo_pago_documento_proveedor(p, t, num);
        const double total = rs.doble(QStringLiteral("total"));
        const double saldo = redondear(total - (pagado + rs.doble(QStringLiteral("ret"))) + notas, 2);
        agregar_fila_documento(d, fecha_dd_mm_aaaa(rs.campo(QStringLiteral("fecha_emision"))), t + QLatin1Char(' ') + num,
                               rs.texto(QStringLiteral("status")), ultimo, total, saldo);
    }
    bloquear_hoja_reporte(d);
    return n;
}

int cargar_pagos_proveedor(Hoja& p, const QString& codprov, const QDate& limite, const QString& tipo_mov) {
    QString sql = QStringLiteral("SELECT e.banco, e.fecha, r.descripcion AS concepto, e.tipo_mov, e.nro_mov, "
                                 "SUM(r.monto) AS monto FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                 "WHERE r.codprov = ? AND r.monto <> 0");
    QVariantList v{codprov};
    if (limite.isValid()) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.fecha"), QStringLiteral("<="), limite, v);
    if (!tipo_mov.isEmpty() && tipo_mov != kTodosSocios) {
        sql += QStringLiteral(" AND e.tipo_mov = ?");
        v << tipo_mov;
    }
    sql += QStringLiteral(" GROUP BY e.banco, e.fecha, r.descripcion, e.tipo_mov, e.nro_mov, e.concepto ORDER BY e.fecha DESC");
    Recordset rs;
    rs.abrir(sql, v);
    limpiar_pagos_socio(p);
    int n = 0;
    for (; !rs.eof(); rs.siguiente(), ++n) {
        agregar_fila_hoja(p);
        const int f = p.filas();
        const QDate fecha = rs.fecha(QStringLiteral("fecha"));
        if (fecha.isValid()) {
            p.escribir_fecha(1, f, fecha);
            p.set_formato(1, f, QStringLiteral("dd/mm/yyyy"));
        }
        p.escribir_texto(2, f, rs.texto(QStringLiteral("tipo_mov")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nro_mov")));
        p.unir(3, f, 2, 1);
        p.modificar_estilo(3, f, [](EstiloCelda& e) { e.ajustar = true; });
        p.escribir_texto(3, f,
                         (rs.texto(QStringLiteral("concepto")) + QStringLiteral(" / ") + rs.texto(QStringLiteral("banco"))).left(2000));
        p.set_alto_fila(f, std::max(Hoja::alto_predeterminado, p.alto_necesario_fila(f)));
        numero(p, 5, f, rs.doble(QStringLiteral("monto")));
    }
    bloquear_hoja_reporte(p);
    return n;
}

int cargar_articulos_proveedor(Hoja& h, const QString& codprov, const QString& nombre) {
    preparar_hoja_articulos_socio(h, nombre);
    Recordset articulos;
    articulos.abrir(QStringLiteral("SELECT DISTINCT r.codart, a.descripcion FROM rencompra r INNER JOIN articulos a "
                                   "ON a.codigo = r.codart WHERE r.codprov = ? ORDER BY r.codart"),
                    {codprov});
    int n = 0;
    for (; !articulos.eof(); articulos.siguiente(), ++n) {
        const QString codart = articulos.texto(QStringLiteral("codart"));
        agregar_encabezado_articulo(h, codart + QLatin1Char(' ') + articulos.texto(QStringLiteral("descripcion")));
        Recordset lineas;
        lineas.abrir(QStringLiteral("SELECT r.fecha, r.precio, r.cantidad, r.tipo_doc, r.numero, r.porc_iva FROM rencompra r "
                                    "INNER JOIN articulos a ON a.codigo = r.codart WHERE r.codprov = ? AND r.codart = ? "
                                    "ORDER BY r.fecha DESC"),
                     {codprov, codart});
        for (; !lineas.eof(); lineas.siguiente())
            agregar_fila_renglon(h, fecha_dd_mm_aaaa(lineas.campo(QStringLiteral("fecha"))),
                                 lineas.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + lineas.texto(QStringLiteral("numero")),
                                 lineas.doble(QStringLiteral("cantidad")), lineas.doble(QStringLiteral("precio")),
                                 lineas.doble(QStringLiteral("porc_iva")));
        agregar_fila_hoja(h);
    }
    bloquear_hoja_reporte(h);
    return n;
}

// ------------------------------------------------------------------ clients

int cargar_lista_clientes(Hoja& lista, int clasificacion, const QString& texto) {
    QString sql = QStringLiteral("SELECT c.codcli AS codigo_lista, c.razonsocial AS nombre_lista, k.cla_des, c.tipo, c.codigo "
                                 "FROM clientes c LEFT JOIN clasificacion k ON k.cla_id = c.cla_id WHERE 1 = 1");
    QVariantList v;
    if (clasificacion != 0) {
        sql += QStringLiteral(" AND c.cla_id = ?");
        v << clasificacion;
    }
    if (!texto.isEmpty())
        sql += QStringLiteral(" AND ") + contiene({QStringLiteral("c.codcli"), QStringLiteral("c.codigo"),
                                                   QStringLiteral("c.razonsocial"), QStringLiteral("c.direccion"),
                                                   QStringLiteral("c.dircobro")},
                                                  texto, v);
    sql += QStringLiteral(" ORDER BY c.codcli");
    return llenar_lista(lista, sql, v);
}

int cargar_documentos_cliente(Hoja& d, const QString& tipo, const QString& codigo, const QString& tipo_doc) {
    const QString sql = QStringLiteral(
        "SELECT fecha_emision, tipo_doc, numero, status, COALESCE(total, 0) AS total, "
        "COALESCE(total_islr, 0) + COALESCE(total_islr2, 0) + "
        "(COALESCE(porc_ret_iva, 0) / 100.0 * COALESCE(tiva, 0)) - COALESCE(ret_stndo, 0) AS ret "
        "FROM encventa WHERE ((tipo = ? AND codcli = ?) OR (tipo_pac = ? AND cod_pac = ?))");
    const QVariantList v{tipo, codigo, tipo, codigo};
    Recordset rs;
    abrir_documentos_socio(rs, d, sql, v, tipo_doc);
    int n = 0;
    for (; !rs.eof(); rs.siguiente(), ++n) {
        const QString t = rs.texto(QStringLiteral("tipo_doc"));
        const int num = rs.entero(QStringLiteral("numero"));
        const double cobrado = total_cobrado_documento(t, num);
        const QString ultimo = fecha_ultimo_cobro_documento(t, QString::number(num));
        const double total = rs.doble(QStringLiteral("total"));
        const double saldo = total - (rs.doble(QStringLiteral("ret")) + cobrado);
        agregar_fila_documento(d, fecha_dd_mm_aaaa(rs.campo(QStringLiteral("fecha_emision"))),
                               t + QLatin1Char(' ') + QString::number(num), rs.texto(QStringLiteral("status")), ultimo, total,
                               saldo);
    }
    bloquear_hoja_reporte(d);
    return n;
}

int cargar_articulos_cliente(Hoja& h, const QString& tipo, const QString& codigo, const QString& nombre,
                             bool con_descripcion) {
    preparar_hoja_articulos_socio(h, nombre);
    h.set_filas_fijas(5);
    const QString desde = QStringLiteral("FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart INNER JOIN encventa e "
                                         "ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero WHERE e.tipo = ? AND e.codcli = ?");
    Recordset articulos;
    articulos.abrir(QStringLiteral("SELECT DISTINCT r.codart, a.descripcion ") + desde + QStringLiteral(" ORDER BY r.codart"),
                    {tipo, codigo});
    int n = 0;
    for (; !articulos.eof(); articulos.siguiente(), ++n) {
        const QString codart = articulos.texto(QStringLiteral("codart"));
        agregar_encabezado_articulo(h, codart + QLatin1Char(' ') + articulos.texto(QStringLiteral("descripcion")));
        Recordset lineas;
        lineas.abrir(QStringLiteral("SELECT r.fecha, r.precio, r.cantidad, r.tipo_doc, r.numero, r.porc_iva, r.desc_art ") + desde +
                         QStringLiteral(" AND r.codart = ? ORDER BY r.fecha DESC"),
                     {tipo, codigo, codart});
        for (; !lineas.eof(); lineas.siguiente()) {
            const int f = agregar_fila_renglon(
                h, fecha_dd_mm_aaaa(lineas.campo(QStringLiteral("fecha"))),
                lineas.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + lineas.texto(QStringLiteral("numero")),
                lineas.doble(QStringLiteral("cantidad")), lineas.doble(QStringLiteral("precio")),
                lineas.doble(QStringLiteral("porc_iva")));
            if (con_descripcion) {
                h.set_columnas(8);
                h.set_ancho_columna(8, 20);
                h.modificar_estilo(8, f, [](EstiloCelda& e) { e.ajustar = true; });
                h.escribir_texto(8, f, lineas.texto(QStringLiteral("desc_art")).left(1000));
                h.set_alto_fila(f, std::max(Hoja::alto_predeterminado, h.alto_necesario_fila(f)));
            } else {
                h.set_columnas(7);
            }
        }
        agregar_fila_hoja(h);
    }
    bloquear_hoja_reporte(h);
    return n;
}

}  // namespace morvel
