#include "sales/caja/vista_recibo.h"

#include <QFont>
#include <QString>
#include <QTableWidget>

namespace morvel {

void escribir_cierre_recibo(QTableWidget* vista, int fila, const QString& texto)
{
    auto* i = new QTableWidgetItem(texto);
    QFont letra = i->font();
    letra.setBold(true);
    letra.setPointSize(9);
    i->setFont(letra);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    vista->setItem(fila, 0, i);
}

}  // namespace morvel
