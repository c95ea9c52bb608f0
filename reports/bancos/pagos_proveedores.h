// "Reporte de pagos a proveedores": each supplier's payment lines of a period (and, when asked,
// its purchase documents), in the company's currency and in a chosen currency at that
// currency's value on the day of each movement. Purchases count positive and payments negative,
// so a supplier's total is its purchases less its payments.
#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

struct OpcionesPagosProveedores {
    QString codprov;                  // empty: every supplier
    std::optional<QDate> desde, hasta;
    bool compras = false;             // "Incluir Compras"
    int moneda = 0;                   // the currency id
    QString simbolo;                  // its symbol
};

struct TotalPagosProveedor {
    QString codprov, nombre;
    int movimientos = 0;
    double total = 0;         // company's currency
    double total_moneda = 0;  // the chosen currency
};

// Fills the sheet (rows 1-5 the heading); a movement day without a value of the currency is a
// failure (thrown).
std::vector<TotalPagosProveedor> generar_pagos_proveedores(Conexion& c, Hoja& h, const OpcionesPagosProveedores& o);

}  // namespace morvel
