#include "sales/caja/vista_recibo.h"

#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "printing/tickets.h"
#include "sales/caja/cobro_caja.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <QVBoxLayout>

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

MarcoRecibo construir_marco_recibo(QWidget* padre, bool editable)
{
    MarcoRecibo m;
    m.marco = new QGroupBox(padre);
    m.marco->setObjectName(QStringLiteral("frmImprimir"));
    m.vista = new QTableWidget(10, 5, m.marco);
    m.vista->setObjectName(QStringLiteral("fpImprimir"));
    if (!editable)
        m.vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m.imprimir = new QPushButton(QStringLiteral("Imprimir"), m.marco);
    m.imprimir->setObjectName(QStringLiteral("cmdPrinter"));
    m.cerrar = new QPushButton(QStringLiteral("Cerrar"), m.marco);
    m.cerrar->setObjectName(QStringLiteral("CmdCerrar"));
    auto* li = new QVBoxLayout(m.marco);
    li->addWidget(m.vista);
    auto* bi = new QHBoxLayout;
    bi->addStretch();
    bi->addWidget(m.imprimir);
    bi->addWidget(m.cerrar);
    li->addLayout(bi);
    m.marco->hide();
    return m;
}

bool imprimir_ticket_caja(QWidget* formulario, const ReciboCaja& recibo, const TotalesReciboCobro& t)
{
    configurar_impresora_documento(formulario);
    if (traspaso().modo_impresion == 1)
        return false;
    QPainter p;
    if (!p.begin(&impresora_actual())) {
        mostrar_advertencia(QStringLiteral("No se pudo imprimir el comprobante"));
        return false;
    }
    imprimir_recibo_cobro(p, recibo.encabezado, recibo.detalle, t);
    p.end();
    return true;
}

void imprimir_recibo_mostrado(QWidget* formulario, bool hay_recibo, const ReciboCaja& recibo, const TotalesReciboCobro& t)
{
    if (!hay_recibo) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    imprimir_ticket_caja(formulario, recibo, t);
}

}  // namespace morvel
