// "Impuesto Sobre la Renta": the ISLR withheld on purchases in a period (a year, or one of its
// months) that the import purchases browser hands over, by withholding date; with "Todas las
// Compras" every purchase declared in the month, with or without a withholding concept.
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;

namespace morvel {

class Hoja;

class FrmRetResIslr : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRetResIslr(QWidget* padre = nullptr);

    QCheckBox* chktodos;

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
