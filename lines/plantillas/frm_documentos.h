// "Documentos Personalizados": one template record added, changed or deleted. Opened by the
// template list with the record's id in traspaso_plantilla().documento_plantilla_id (0 for a new
// record, which takes the kind traspaso().plantilla_tipo).
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace morvel {

class FrmDocumentos : public QDialog {
    Q_OBJECT
public:
    explicit FrmDocumentos(QWidget* padre = nullptr);

    QLineEdit* txtId;
    QLineEdit* txtReferencia;
    QLineEdit* txtDocumento;
    QPushButton* cmdBuscar;
    QLineEdit* txtObservacion;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;
    QPushButton* cmdSalir;

    void cargar_documento();
    void buscar();
    void guardar();
    void eliminar();
};

}  // namespace morvel
