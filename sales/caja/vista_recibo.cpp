#include "sales/caja/vista_recibo.h"

#include "core/ajustes_empresa.h"
#include "core/numeros.h"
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

void escribir_monto_recibo(QTableWidget* vista, int fila, double monto)
{
    auto* i = new QTableWidgetItem(formatear_numero(monto, empresa().formato_numero));
    i->setData(Qt::UserRole, monto);
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    vista->setItem(fila, 4, i);
}

void MarcoRecibo::construir_marco_recibo(QWidget* padre, bool editable)
{
    frmImprimir = new QGroupBox(padre);
    frmImprimir->setObjectName(QStringLiteral("frmImprimir"));
    fpImprimir = new QTableWidget(10, 5, frmImprimir);
    fpImprimir->setObjectName(QStringLiteral("fpImprimir"));
    if (!editable)
        fpImprimir->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cmdPrinter = new QPushButton(QStringLiteral("Imprimir"), frmImprimir);
    cmdPrinter->setObjectName(QStringLiteral("cmdPrinter"));
    CmdCerrar = new QPushButton(QStringLiteral("Cerrar"), frmImprimir);
    CmdCerrar->setObjectName(QStringLiteral("CmdCerrar"));
    auto* li = new QVBoxLayout(frmImprimir);
    li->addWidget(fpImprimir);
    auto* bi = new QHBoxLayout;
    bi->addStretch();
    bi->addWidget(cmdPrinter);
    bi->addWidget(CmdCerrar);
    li->addLayout(bi);
    frmImprimir->hide();
    QObject::connect(CmdCerrar, &QPushButton::clicked, frmImprimir, &QWidget::hide);
}

void MarcoRecibo::escribir_encabezado_recibo(const ReciboCaja& recibo, const char* const (&titulos)[4], bool recortar)
{
    fpImprimir->clearContents();
    fpImprimir->setRowCount(10);
    auto celda = [this](int fila, int col, const QString& texto) { fpImprimir->setItem(fila, col, new QTableWidgetItem(texto)); };
    celda(1, 0, QStringLiteral("COMPROBANTE DE PAGO"));
    for (int i = 0; i < 4; ++i) {
        celda(3 + i, 0, QString::fromUtf8(titulos[i]));
        const QString valor = recibo.encabezado.size() > size_t(i + 1) ? recibo.encabezado[size_t(i + 1)].valor : QString();
        celda(3 + i, 1, recortar ? valor.trimmed() : valor);
    }
    celda(9, 0, QStringLiteral("DESCRIPCIÓN"));
    celda(9, 4, QStringLiteral("MONTO"));
}

bool imprimir_ticket_caja(QWidget* formulario, const ReciboCaja& recibo, const TotalesReciboCobro& t, bool tras_guardar)
{
    configurar_impresora_documento(formulario);
    if (traspaso().modo_impresion == 1)
        return false;
    QPainter p;
    if (!p.begin(&impresora_actual())) {
        mostrar_advertencia(tras_guardar ? QStringLiteral("No se pudo imprimir el comprobante; el cobro quedó guardado")
                                         : QStringLiteral("No se pudo imprimir el comprobante"));
        return false;
    }
    // the job begins with an empty line
    imprimir_recibo_cobro(p, recibo.encabezado, recibo.detalle, t, true);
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
