// "Libro de Ventas (Contribuyente Formal)" and "Libro Ventas (Maquina Fiscal)": the grouped sales
// books of a period on the report frame, with the options "Incluir % Prorrateo", "Incluir
// Resumen de Compras" and "Ver Resumido" (ticked at every opening; nothing is remembered).
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;

namespace morvel {

struct OpcionesLibroVentasAgrupado;

class LibroVentasAgrupado : public MarcoReporte {
    Q_OBJECT
public:
    QCheckBox* ChkPro;
    QCheckBox* chkCompras;
    QCheckBox* ChkResumido;

    // The options as the check boxes and the period give them.
    OpcionesLibroVentasAgrupado opciones() const;

protected:
    LibroVentasAgrupado(const VarianteReporte& v, RutinaReporte rutina, QWidget* padre);
    void terminar(void (*encabezado)(Hoja&), const QString& titulo_inicial);
};

class FrmLibroVentasCF : public LibroVentasAgrupado {
    Q_OBJECT
public:
    explicit FrmLibroVentasCF(QWidget* padre = nullptr);
};

class FrmLibroVentasMF : public LibroVentasAgrupado {
    Q_OBJECT
public:
    explicit FrmLibroVentasMF(QWidget* padre = nullptr);
};

}  // namespace morvel
