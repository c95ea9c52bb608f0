// The client browser "Clientes": the client list, and for the client chosen its sales documents
// and the articles sold to it; it opens the client record, the sales documents, the web quote and
// the delivery-note receivable processes.
#pragma once

#include "masters/frm_det_socio.h"

class QCheckBox;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmDetClientes : public FrmDetSocio {
    Q_OBJECT
public:
    explicit FrmDetClientes(QWidget* padre = nullptr);

    QPushButton* cmdCxc;
    QPushButton* cmbWeb;
    QCheckBox* ChkDes;

    void cargar_documentos() override;
    void cargar_articulos() override;
    // "Presupuesto WEB": the web quote without a client; "CXC NE": the delivery-note receivables.
    void abrir_presupuesto_web();
    void abrir_cxc_notas_entrega();

protected:
    void cargar_socios(Hoja& lista, int clasificacion, const QString& texto) override;
    // The client record; a documents row opens that sales document.
    void abrir_ficha(const QString& codigo) override;
    void mostrar_documento() override;
};

}  // namespace morvel
