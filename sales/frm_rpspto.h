// "Presupuesto": the printout of a saved quote-like sales document on the standard sheet and on
// the discount sheet, with the per-user options; prints (preview or the type's own layout),
// exports the standard sheet and posts the document to the web service.
#pragma once

#include "core/hoja/hoja.h"
#include "sales/hoja_presupuesto.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace morvel {

class VistaHoja;

class FrmRpspto : public QDialog {
    Q_OBJECT
public:
    explicit FrmRpspto(QWidget* padre = nullptr);

    VistaHoja* fpReporte;
    VistaHoja* fpDescuento;
    QCheckBox* chkpie;
    QCheckBox* chkDcto;
    QCheckBox* chkVence;
    QCheckBox* chkTotales;
    QCheckBox* Chkfirma;
    QCheckBox* chkTotal;
    QCheckBox* chkDet;
    QCheckBox* chkCodigo;
    QCheckBox* ChkPresentacion;
    QCheckBox* chkLogo;
    QCheckBox* chkDolar;
    QCheckBox* ChkDetalles;
    QPushButton* cmdImprimir;
    QPushButton* cmbExcel;
    QPushButton* cmdEnviar;
    QPushButton* cmdSalir;

    Hoja& hoja_estandar() { return estandar_; }
    Hoja& hoja_descuento() { return descuento_; }
    const EstadoHojaPresupuesto& estado() const { return estado_; }

public slots:
    void cargar();       // the load: options read, both sheets built
    void imprimir();
    // Page 1 of the standard sheet straight to the printer, without preview.
    void imprimir_default();
    void exportar();
    void enviar();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    QString tipo_envio_, numero_envio_;  // the document this printout shows, which "Enviar" posts
    void opciones_a_casillas();
    void casillas_a_opciones();
    void mostrar_hoja_elegida();
    void opcion_pulsada(QCheckBox* casilla, const QString& clave, bool reconstruye);
    void solo_logo();

    Hoja estandar_;
    Hoja descuento_;
    OpcionesPresupuesto o_;
    EstadoHojaPresupuesto estado_;
    bool cargando_ = false;
};

}  // namespace morvel
