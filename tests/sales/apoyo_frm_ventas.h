// What the sales form's tests do in its lines grid as the user does it.
#pragma once

#include "sales/frm_ventas.h"
#include "sales/modelo_renglones_venta.h"

#include <QTableView>
#include <QTest>

namespace morvel {

// The user types `codigo` into the code cell of row `fila` (numbered from 0) and presses Enter
// there, which looks the article up.
inline void escribir_articulo(FrmVentas& f, int fila, const QString& codigo)
{
    ModeloRenglonesVenta* m = f.modelo();
    const QModelIndex celda = m->index(fila, col_venta::Codigo - 1);
    QVERIFY(m->setData(celda, codigo));
    f.GridVentas->setCurrentIndex(celda);
    QTest::keyClick(f.GridVentas, Qt::Key_Return);
}

}  // namespace morvel
