// "Reporte de Comisión": the commissions earned under one scheme in a period ("Clásica"), and
// its monthly summary ("Resumida"), whose document rows open the sales document.
#pragma once

#include "core/ui/marco_reporte.h"
#include "sales/comisiones/reporte_comision.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace morvel {

// The kind and base of the scheme a form's last run read, which the next run keeps when its
// scheme is no longer stored.
struct EsquemaPrevio {
    int tipo = 0, base = 0;
    EsquemaComision leer(const OpcionesComision& o);
};

class FrmRepComision : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepComision(QWidget* padre = nullptr);

    QComboBox* Cmbcom;
    QComboBox* cmbVendedor;
    QComboBox* cmbCobrador;
    QComboBox* cmbTrabajador;
    QComboBox* cmbDoc;
    QComboBox* cmbAlmacen;
    QCheckBox* chkSupervisor;
    QCheckBox* chkArticulo;
    QLineEdit* txtMonto;
    QCheckBox* chkFecha;
    QCheckBox* chkAbono;
    QCheckBox* chkSubtotal;
    QCheckBox* ChkResumen;
    QCheckBox* chkIva;
    QCheckBox* chkRet;

    // The options as the controls hold them.
    OpcionesComision opciones() const;

private:
    void llenar(Hoja& h);
    EsquemaPrevio esquema_previo_;
};

class FrmComRes : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmComRes(QWidget* padre = nullptr);

    QComboBox* cmbMes;
    QComboBox* cmbAnio;
    QComboBox* cmbVendedor;
    QComboBox* cmbCobrador;
    QComboBox* Cmbcom;
    QComboBox* cmbDoc;

    OpcionesComision opciones() const;
    // Double-click on a row: opens the sales document named in its first column.
    void abrir_documento(int fila);

private:
    void llenar(Hoja& h);
    EsquemaPrevio esquema_previo_;
};

// The first and last day of month `mes` (1..12; 0 gives December of the year before) of `anio`.
std::pair<QDate, QDate> periodo_mes(int anio, int mes);
// The month items of the monthly forms: an empty item, then "Enero" .. "Diciembre".
QStringList meses_periodo();
// The monthly forms' period: the month's list with the year's beside it, on one row.
QWidget* mes_y_anio(QWidget* padre, QComboBox* mes, QComboBox* anio);
// The worker combos of the commission forms: "(Seleccione)", then the sellers or collectors.
void cargar_trabajadores_combo(QComboBox* combo, const QString& flag, const QString& primero = QStringLiteral("(Seleccione)"));
// The code kept in a combo item after its text (0 for the first item).
int codigo_combo(const QComboBox* combo);

}  // namespace morvel
