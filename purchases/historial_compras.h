// Purchase history of a requisition's articles: the candidate suppliers with the figures of what
// each sold of those articles, and, for one article, the suppliers it was bought from with the
// last purchase and the price figures of the chosen one. Sheets are filled for print and export.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace morvel {

class Hoja;

struct ProveedorCandidato {
    QString codprov, tipo, rif, nombre, direccion, telefonos;
};
// Order of the candidate suppliers: by RIF number, by name, or by purchase date (oldest first).
enum class OrdenCandidatos { Codigo = 0, Nombre, FechaCompra };
// The suppliers of `proveedores` that have at least one purchase document.
std::vector<ProveedorCandidato> proveedores_con_compras(const QStringList& proveedores, OrdenCandidatos orden);
// What the supplier sold of the articles (every document type): per article the total quantity,
// highest, lowest and mean line price and last purchase date, then "Total de Artículos (n)".
void mostrar_compras_proveedor(Hoja& h, const QString& codprov, const QStringList& articulos);
// Appends one row per supplier the article was bought from (documents that create a payable),
// newest purchase first, below the title row; returns their codes in that order.
QStringList cargar_proveedores_articulo(Hoja& h, const QString& articulo);
// The title row of the article's supplier sheet.
void titulos_proveedores_articulo(Hoja& h);
// The last purchase and the price figures of the article from the supplier.
void mostrar_detalle_compras(Hoja& h, const QString& articulo, const QString& codprov);

}  // namespace morvel
