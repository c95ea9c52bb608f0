#include "masters/clientes_documentos.h"

#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/precios.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/ui/estilo.h"
#include "core/valores.h"

#include <QDateTime>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace morvel {

namespace {

// A date of the list as the workstation writes a date: day/month/year, and the time of day when
// it has one.
QString texto_fecha(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDateTime f = a_fecha_hora(v);
    if (!f.isValid())
        return a_texto(v);
    return f.time() == QTime(0, 0) ? f.date().toString(QStringLiteral("dd/MM/yyyy"))
                                   : f.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

std::vector<DocumentoLista> leer_documentos(Recordset& rs)
{
    std::vector<DocumentoLista> r;
    for (; !rs.eof(); rs.siguiente()) {
        DocumentoLista d;
        d.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        d.numero = rs.texto(QStringLiteral("numero"));
        d.emision = texto_fecha(rs.campo(QStringLiteral("fecha_emision")));
        d.vence = texto_fecha(rs.campo(QStringLiteral("fecha_vence")));
        d.status = rs.texto(QStringLiteral("status"));
        d.contado = a_fecha(rs.campo(QStringLiteral("fecha_vence"))) == a_fecha(rs.campo(QStringLiteral("fecha_emision")));
        r.push_back(d);
    }
    return r;
}

RenglonFacturar renglon(Recordset& rs)
{
    RenglonFacturar r;
    r.codigo = rs.texto(QStringLiteral("codart"));
    r.descripcion = rs.texto(QStringLiteral("desc_art"));
    r.cantidad = rs.doble(QStringLiteral("cantidad"));
    r.precio = rs.doble(QStringLiteral("precio"));
    r.porc_iva = rs.doble(QStringLiteral("porc_iva"));
    r.letra_iva = rs.texto(QStringLiteral("tipo_iva"));
    r.cod_uni = rs.campo(QStringLiteral("cod_uni"));
    r.cod_aux = rs.campo(QStringLiteral("cod_aux"));
    r.tipoart = rs.campo(QStringLiteral("tipoart"));
    return r;
}

const char* const kFiscalSinNotas = "t.td_fiscal <> 0 AND t.td_nc = 0 AND t.td_nd = 0";

}  // namespace

std::vector<DocumentoLista> documentos_cliente(const QString& tipo, const QString& codigo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo_doc, numero, fecha_emision, fecha_vence, status FROM encventa "
                            "WHERE (tipo = ? AND codcli = ?) OR (tipo_pac = ? AND cod_pac = ?)"),
             {tipo, codigo, tipo, codigo});
    return leer_documentos(rs);
}

std::vector<DocumentoLista> documentos_proveedor(const QString& codprov)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo_doc, numero, fecha_emision, fecha_vence, status FROM enccompra "
                            "WHERE codprov = ? ORDER BY fecha_emision"),
             {codprov});
    return leer_documentos(rs);
}

void llenar_lista_documentos(QTreeWidget* lista, const std::vector<DocumentoLista>& documentos)
{
    lista->clear();
    for (const auto& d : documentos) {
        auto* item = new QTreeWidgetItem(lista);
        item->setText(0, d.tipo_doc);
        item->setText(1, d.numero);
        item->setText(2, d.emision);
        item->setText(3, d.vence);
        item->setText(4, d.status);
        item->setText(5, d.contado ? QStringLiteral("CONTADO") : QStringLiteral("CREDITO"));
        item->setData(0, Qt::UserRole, d.tipo_doc + d.numero);
        item->setIcon(0, imagen_cv(d.status == QLatin1String("ANULADO") ? 4 : 1));
    }
}

void llenar_log_socio(QTableWidget* grid, const QString& tabla_log, const QString& campo_interno, const QString& tipo,
                      const QString& codigo, const QString& interno, bool recientes_primero)
{
    grid->clear();
    grid->setRowCount(0);
    grid->setColumnCount(0);
    const QString orden = recientes_primero ? QStringLiteral(" ORDER BY l.modificado DESC") : QStringLiteral(" ORDER BY l.modificado");
    const QString sql =
        QStringLiteral("SELECT l.*, DATE_FORMAT(l.modificado, '%H:%i:%S') AS hora FROM %1 l WHERE ").arg(tabla_log);
    Recordset rs;
    if (!interno.isEmpty())
        rs.abrir(sql + QStringLiteral("l.%1 = ?").arg(campo_interno) + orden, {interno});
    else
        rs.abrir(sql + QStringLiteral("l.codigo = ? AND l.tipo = ?") + orden, {codigo, tipo});
    QStringList columnas;
    for (int i = 0; i < rs.cantidad_campos(); ++i)
        columnas << rs.nombre_campo(i);
    grid->setColumnCount(columnas.size());
    grid->setHorizontalHeaderLabels(columnas);
    for (; !rs.eof(); rs.siguiente()) {
        const int f = grid->rowCount();
        grid->insertRow(f);
        for (int i = 0; i < columnas.size(); ++i)
            grid->setItem(f, i, new QTableWidgetItem(rs.campo(i).toString()));
    }
}

void cargar_cotizaciones(Hoja& hoja, const QString& tipo, const QString& codigo, const QString& razon,
                         const QString& estado)
{
    hoja.set_filas(0);
    hoja.limpiar();
    hoja.set_columnas(8);
    hoja.set_filas(5);
    // the report heading: the company, its address and the title
    preparar_encabezado_reporte(hoja,
                                QStringLiteral("Cotizaciones Generadas a ") + razon + QStringLiteral(" al ") +
                                    hoy().toString(QStringLiteral("dd/MM/yyyy")),
                                1, false, 1, 1, 2, 3, false, 2);
    QString sql = QStringLiteral(
        "SELECT c.cot_id, c.cot_fec, c.cot_status, c.cot_nota, "
        "(SELECT SUM(r.cantidad * r.precio * (1 + r.poriva / 100)) FROM ren_cotizacion r WHERE r.idcot = c.cot_id) AS total "
        "FROM cotizacion c WHERE c.cot_tipo = ? AND c.cot_codcli = ?");
    QVariantList v{tipo, codigo};
    if (!estado.isEmpty()) {
        sql += QStringLiteral(" AND c.cot_status = ?");
        v << estado;
    }
    sql += QStringLiteral(" ORDER BY c.cot_fec DESC, c.cot_id DESC");
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        const int f = hoja.filas() + 1;
        hoja.set_filas(f + 5);
        escribir_celda_texto(hoja, 1, f, QStringLiteral("Cotización"), true, 9, true, false, false, false);
        escribir_celda_texto(hoja, 3, f, QStringLiteral("%1").arg(rs.entero_largo(QStringLiteral("cot_id")), 10, 10, QLatin1Char('0')),
                             false, 9, true, false, false, false);
        escribir_celda_texto(hoja, 1, f + 1, QStringLiteral("Fecha"), true, 9, true, false, false, false);
        escribir_celda_texto(hoja, 3, f + 1, fecha_dd_mm_aaaa(rs.campo(QStringLiteral("cot_fec"))), false, 9, true, false,
                             false, false);
        escribir_celda_texto(hoja, 1, f + 2, QStringLiteral("Status"), true, 9, true, false, false, false);
        escribir_celda_texto(hoja, 3, f + 2, rs.texto(QStringLiteral("cot_status")), false, 9, true, false, false, false);
        escribir_celda_texto(hoja, 1, f + 3, QStringLiteral("Descripción"), true, 9, true, false, false, false);
        hoja.unir(3, f + 3, 6, 1);
        escribir_celda_texto(hoja, 3, f + 3, rs.texto(QStringLiteral("cot_nota")), false, 9, true, true, false, false);
        escribir_celda_texto(hoja, 1, f + 4, QStringLiteral("Total"), true, 9, true, false, false, false);
        escribir_celda_numero(hoja, 3, f + 4, rs.doble(QStringLiteral("total")), false, 9, true, false);
        hoja.modificar_estilo(Rango{1, f + 4, 8, f + 4}, [](EstiloCelda& e) { e.abajo = Borde{EstiloBorde::Fino, Qt::black}; });
    }
}

QString texto_agenda_cliente(const QStringList& datos_cliente, const QDate& fecha, const QDate& vence,
                             const QString& numero)
{
    QString t;
    for (const QString& d : datos_cliente)
        t += d + QLatin1Char(';');
    t += fecha.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(';');
    t += vence.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(';');
    t += numero + QLatin1Char(';');
    return t;
}

std::vector<RenglonFacturar> renglones_ultima_factura(const QString& tipo, const QString& codigo, long numero)
{
    QString filtro = QStringLiteral("e.tipo = ? AND e.codcli = ? AND ") + QLatin1String(kFiscalSinNotas);
    QVariantList v{tipo, codigo};
    if (numero > 0) {
        filtro += QStringLiteral(" AND e.numero = ?");
        v << qlonglong(numero);
    }
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MAX(e.numero) AS n FROM encventa e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE ") +
                 filtro,
             v);
    const qlonglong n = rs.eof() ? 0 : rs.entero_largo(QStringLiteral("n"));
    rs.cerrar();
    std::vector<RenglonFacturar> r;
    if (n <= 0)
        return r;
    rs.abrir(QStringLiteral("SELECT r.codart, r.desc_art, r.cantidad, r.precio, r.porc_iva, r.tipo_iva, r.cod_uni, "
                            "r.cod_aux, a.tipoart FROM encventa e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                            "INNER JOIN renventa r ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero "
                            "INNER JOIN articulos a ON a.codigo = r.codart WHERE e.tipo = ? AND e.codcli = ? AND ") +
                 QLatin1String(kFiscalSinNotas) + QStringLiteral(" AND e.numero = ?"),
             {tipo, codigo, n});
    for (; !rs.eof(); rs.siguiente())
        r.push_back(renglon(rs));
    return r;
}

std::vector<RenglonFacturar> renglones_mas_comprados(const QString& tipo, const QString& codigo, int tope)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT SUM(r.cantidad) AS total, r.codart, a.descripcion, a.tipoiva, MAX(r.cod_uni) AS cod_uni, "
                            "MAX(r.cod_aux) AS cod_aux, MAX(a.tipoart) AS tipoart FROM encventa e "
                            "INNER JOIN renventa r ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero "
                            "INNER JOIN articulos a ON a.codigo = r.codart WHERE e.tipo = ? AND e.codcli = ? "
                            "GROUP BY r.codart, a.descripcion, a.tipoiva ORDER BY SUM(r.cantidad) DESC"),
             {tipo, codigo});
    std::vector<RenglonFacturar> r;
    for (; !rs.eof(); rs.siguiente()) {
        RenglonFacturar x;
        x.codigo = rs.texto(QStringLiteral("codart"));
        x.descripcion = rs.texto(QStringLiteral("descripcion"));
        x.cantidad = 1;
        x.letra_iva = rs.texto(QStringLiteral("tipoiva"));
        x.cod_uni = rs.campo(QStringLiteral("cod_uni"));
        x.cod_aux = rs.campo(QStringLiteral("cod_aux"));
        x.tipoart = rs.campo(QStringLiteral("tipoart"));
        r.push_back(x);
        if (tope >= 1 && int(r.size()) == tope)
            break;
    }
    rs.cerrar();
    for (auto& x : r) {
        x.porc_iva = porcentaje_iva_vigente(x.letra_iva, hoy());
        x.precio = ultimo_precio_venta_cliente(x.codigo, tipo, codigo);
    }
    return r;
}

}  // namespace morvel
