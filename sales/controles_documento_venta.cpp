#include "sales/controles_documento_venta.h"

#include "core/entorno.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace morvel::controles_venta {

QLineEdit* caja(QWidget* padre, const char* nombre, bool solo_lectura)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setReadOnly(solo_lectura);
    return e;
}

QComboBox* lista(QWidget* padre, const char* nombre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

QDateEdit* fecha_picker(QWidget* padre, const char* nombre)
{
    auto* d = new CajaFecha(padre);
    d->setObjectName(QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setDate(hoy());
    return d;
}

QPushButton* boton_simple(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);  // Enter in a box never presses a button
    if (!ayuda.isEmpty())
        b->setToolTip(ayuda);
    return b;
}

void crear_cajas_totales(QWidget* padre, CajasTotalesVenta& c, bool descuento_editable, const QString& titulo_igtf)
{
    c.txtSubtotalI = caja(padre, "txtSubtotalI", true);
    c.txtpdcto = caja(padre, "txtpdcto");
    c.txtDescuento = caja(padre, "txtDescuento", !descuento_editable);
    limitar_digitos({{c.txtpdcto, QStringLiteral("Descuento %")}, {c.txtDescuento, QStringLiteral("Descuento")}});
    c.txtExcenta = caja(padre, "txtExcenta", true);
    c.txtSubtotal = caja(padre, "txtSubtotal", true);
    c.txtIva = caja(padre, "txtIva", true);
    c.txtTotal = caja(padre, "txtTotal", true);
    c.txtTotalIgtf = caja(padre, "txtTotalIgtf", true);
    for (QLineEdit* t : {c.txtSubtotalI, c.txtDescuento, c.txtExcenta, c.txtSubtotal, c.txtIva, c.txtTotal, c.txtTotalIgtf})
        mostrar_cifra_entera(t);
    c.CmdIgtf = boton_simple(padre, "CmdIgtf", titulo_igtf, QStringLiteral("Asigna el valor IGTF a la factura saleccionada"));
}

void agregar_botones(QToolBar* barra, std::initializer_list<BotonBarra> botones)
{
    for (const BotonBarra& b : botones) {
        QAction* a = barra->addAction(QString::fromUtf8(b.titulo));
        a->setObjectName(QString::fromUtf8(b.clave));
        a->setToolTip(QString::fromUtf8(b.ayuda));
    }
}

QAction* boton_de_barra(const QToolBar* barra, const QString& clave)
{
    for (QAction* a : barra->actions())
        if (a->objectName() == clave)
            return a;
    return nullptr;
}

void FilasRejilla::operator()(std::initializer_list<std::pair<QWidget*, int>> widgets)
{
    int c = 0;
    for (const auto& [w, span] : widgets) {
        rejilla_->addWidget(w, fila_, c, 1, span);
        c += span;
    }
    ++fila_;
}

}  // namespace morvel::controles_venta
