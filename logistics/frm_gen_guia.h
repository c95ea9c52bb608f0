// "Generar guía de despacho ": the documents handed by the guides browser become one transport
// guide with its date, driver and vehicle; a document can be released from it; "Guía" prints it.
#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmGenGuia : public QDialog {
    Q_OBJECT
public:
    explicit FrmGenGuia(QWidget* padre = nullptr);

    QLabel* lblTransporte;
    QDateEdit* DtpFecha;
    QLabel* lblGuia;
    QComboBox* cmbTransportista;
    QLineEdit *txtCodigo, *txtNombre;
    QComboBox* cmbPlaca;
    QLineEdit *txtVehiculo, *txtTelefono;
    QTreeWidget* Lista;
    QPushButton* cmdGuardar;
    QPushButton* cmdImprimir;

    bool fecha_vacia() const;
    void vaciar_fecha();
    void guardar();
    // Delete on the list: releases the selected document from its guide.
    void liberar();
    void imprimir();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void cargar_choferes();
    void cargar_guia();
    void mostrar_vehiculo_placa(const QString& placa);
    QList<QPair<QString, QString>> placas_;
};

}  // namespace morvel
