// The supplier browser "Proveedores": the supplier list, and for the supplier chosen its purchase
// documents, its payments and the articles bought from it; it opens the supplier record and the
// purchase documents.
#pragma once

#include "masters/frm_det_socio.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QCheckBox;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmDetProv : public FrmDetSocio {
    Q_OBJECT
public:
    explicit FrmDetProv(QWidget* padre = nullptr);
    ~FrmDetProv() override;

    QCheckBox* chkDTPFecha;  // the tick box of DTPFecha: unticked, the payments carry no date limit
    QDateEdit* DTPFecha;
    QComboBox* cmbFp;
    QPushButton* cmdPagos;
    VistaHoja* fpPagos;

    Hoja& pagos() { return *pagos_; }

    void cargar_documentos() override;
    void cargar_pagos();
    void cargar_articulos() override;
    // A click on the list: the three histories emptied.
    void vaciar_historiales() override;

protected:
    void cargar_socios(Hoja& lista, int clasificacion, const QString& texto) override;
    void refrescar_vistas() override;
    // The supplier record; a documents row opens that purchase document.
    void abrir_ficha(const QString& codigo) override;
    void mostrar_documento() override;

private:
    std::unique_ptr<Hoja> pagos_;
    QString proveedor_documentos_;  // the supplier whose documents are shown
};

}  // namespace morvel
