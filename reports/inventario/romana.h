// "Reporte Romana": the weighbridge movements of a period turned into purchases (entries) or
// sales (exits): a summary with one signed line per movement and the totals of entries and
// exits, or per movement its party, document and kilograms with its detail lines (those the
// weighing system keeps in movimientos_romana_detalle, or the movement's own rows).
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosRomana {
    QDate desde, hasta;
    int movimiento = 0;       // 0 all, 1 entries, 2 exits
    QString texto_movimiento;  // the item shown, for the title
    bool resumido = true;
};

struct TotalesRomana {
    double entradas = 0, salidas = 0;  // summary: signed quantities; detail: kilograms of the lines
    int movimientos = 0;
    bool sin_detalle = false;  // the detail table could not be read for a movement
};

// The detail-lines query of a movement (its own id, and the line ids of the purchase it made);
// appends its values.
QString consulta_detalle_romana(Conexion& c, const QString& idemov, const QString& codprov, const QString& tipodoc,
                                const QString& nrocompra, QVariantList& valores);

TotalesRomana generar_reporte_romana(Conexion& c, Hoja& h, const FiltrosRomana& f, const std::function<bool()>& avanzar = {});

}  // namespace morvel
