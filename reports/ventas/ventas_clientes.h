// "Ventas por Clientes" (heading "INGRESOS POR CLIENTES"): the sales documents of a period client
// by client. The detailed report lists each line with its dates, days late, order number,
// status and payment condition, then the client's subtotal, and either a general total or,
// with the collections, each client's receipts of the period, its advance balance and its net
// amount; the summary gives one row per document with the client's address and contact. A
// credit note counts negative.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace morvel {

class Conexion;
class Hoja;

enum class OrdenClientes { Ninguno = 0, Codigo, Rif, Nombre };

struct FiltrosVentasClientes {
    QDate desde, hasta, hoy;
    QString login, usuario;       // one user's documents (login or name); empty: every user
    QString tipo_doc;             // one type; empty: every type
    bool todos = false;           // "Todos los Documentos"; false: fiscal types that are not delivery notes
    QString tipo, codcli;         // one client; empty code: every client
    bool validar_cantidad = false;  // count only quantities of lines tied to a warehouse
    bool pagos = false;           // "Incluir Pagos"
    bool detallado = true;
    OrdenClientes orden = OrdenClientes::Rif;
};

struct TotalesVentasClientes {
    double cantidad = 0, subtotal = 0, iva = 0, total = 0;
    int clientes = 0, documentos = 0;
};

// "INGRESOS POR CLIENTES Desde El 01/03/2025 Al 31/03/2025[ Usuario: name]".
QString titulo_ventas_clientes(const FiltrosVentasClientes& f);
// Days from the due date to the collection date ("DD/MM/YYYY"), or to today when it is "-".
int dias_atraso(const QDate& vence, const QString& fecha_pago, const QDate& hoy);

TotalesVentasClientes generar_ventas_clientes(Conexion& c, Hoja& h, const FiltrosVentasClientes& f,
                                              const std::function<bool()>& avanzar = {});

}  // namespace morvel
