// Reading a report sheet's cells in tests as the user reads them.
#pragma once

#include "core/hoja/hoja.h"
#include "core/hoja/hoja_xlsx.h"
#include "core/numeros.h"
#include "tests/support/lector_xlsx.h"

#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace morvel::prueba {

// The figure a cell shows, whether a number cell or a figure written as text in the company's
// amount mask (the regional form); -1e9 when the cell shows no figure.
inline double cifra(const Hoja& h, int col, int r) {
    if (h.tipo(col, r) == TipoCelda::Numero) return h.numero(col, r);
    double v = 0;
    return leer_numero_regional(h.texto(col, r), v) ? v : -1e9;
}

// Cells of a report (column, row) as the user sees them on the sheet and in the workbook the
// report exports: per cell "A9 <number format in the file> <value in the file> <sheet text>", so
// a whole number reads "A9 0 12 12" ("" when the export fails).
inline QStringList celdas_exportadas(const Hoja& h, const QList<QPoint>& celdas) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("reporte.xlsx"));
    QString error;
    if (!exportar_hoja_xlsx(h, ruta, OpcionesXlsx{QStringLiteral("Reporte"), true}, &error)) return {error};
    const QHash<QString, CeldaXlsx> x = celdas_xlsx(ruta);
    QStringList r;
    for (const QPoint& p : celdas) {
        const QString nombre = nombre_celda(p.x(), p.y());
        const CeldaXlsx k = x.value(nombre);
        r << QStringList{nombre, k.formato, k.valor, h.texto(p.x(), p.y())}.join(QLatin1Char(' '));
    }
    return r;
}

}  // namespace morvel::prueba
