// "Certificado" (company variant) and "DISTRIBUIDOR - CONCESIONARIO" (dealer variant): one
// certificate of origin of the sales document handed over, the other certificates of that
// document, the container, model and colour catalogues, "Nuevo", "Guardar", "Eliminar " and
// "Imprimir".
#pragma once

#include "lines/certificados/certificados.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace morvel {

class Recordset;

class FrmCertificado : public QDialog {
    Q_OBJECT
public:
    explicit FrmCertificado(VarianteCertificado variante = VarianteCertificado::Empresa, QWidget* padre = nullptr);
    ~FrmCertificado() override;

    QComboBox* cmbCertificado;
    QPushButton* cmdNuevo;
    QPushButton* cmdConsulta;
    QTabWidget* SSTab1;
    QComboBox* cmbContenedor;
    QPushButton* cmdModelo;  // "Más": the models in the pick list
    QPushButton* cmdColor1;  // "Más": the model's colours
    QPushButton* cmdColor2;  // "Más": the secondary colour of the primary one
    QPushButton* cmdGuardar;
    QPushButton* cmdEliminar;
    QPushButton* cmdImprimir;

    // The field that shows a column (nullptr for the columns without one).
    QWidget* campo(const QString& columna) const { return campos_.value(columna); }

    // Every field into the working record; false (and the warning) when a number does not convert.
    bool leer_campos();
    // The catalogues the form offers, kept for its life (consultarColorCert, consultarContenedorCert
    // with the container list, consultarMotosCert).
    void cargar_colores();
    void cargar_contenedores();
    void cargar_modelos();
    void mostrar_campos();
    void cargar_certificados_documento();
    void cargar_certificado();
    void nuevo();
    // "Guardar": the tape guard, then guardar_certificado; a failure is shown.
    void guardar();
    // The fields into the record, the variant's checks, registrarCertificado and the success
    // message. Throws ErrorBD.
    void guardar_certificado();
    void eliminar();
    // The stored certificate on the print layout (the company variant in bold).
    void imprimir();
    // "Consultar": closes the form and shows the certificate list, unless the list opened it.
    void consultar();
    void aplicar_contenedor(int id);
    void aplicar_modelo(int id);
    void aplicar_color1(const QString& nombre);
    void aplicar_color2(const QString& nombre);
    // The (primary, secondary) colour names the model's catalogue offers, in catalogue order.
    void listar_colores_modelo(int idmoto);
    // The pickers: fill the pick list, show it, apply what was picked.
    void elegir_modelo();
    void elegir_color1();
    void elegir_color2();

    const Certificado& registro() const { return registro_; }
    const QList<QPair<QString, QString>>& colores_modelo() const { return colores_modelo_; }
    const QStringList& colores_secundarios() const { return colores_secundarios_; }

private:
    VarianteCertificado variante_;
    QHash<QString, QWidget*> campos_;
    Certificado registro_;
    QString certificado_inicial_;
    // The catalogues as read at load, kept for the life of the form.
    std::unique_ptr<Recordset> rs_contenedores_, rs_modelos_, rs_colores_;
    QList<QPair<QString, QString>> colores_modelo_;
    // The secondary colour offered for the last primary colour applied: none or one name.
    QStringList colores_secundarios_;
};

}  // namespace morvel
