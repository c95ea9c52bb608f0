// "Guía de Transporte": the saved transport guide numero_guia as the cargo-guide sheet (one page
// of 19 documents; a longer guide goes on to further pages), printed through the preview.
#pragma once

#include <QDialog>

#include <memory>

class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmDTGuia : public QDialog {
    Q_OBJECT
public:
    explicit FrmDTGuia(QWidget* padre = nullptr);
    ~FrmDTGuia() override;

    VistaHoja* fpReporte;
    QPushButton* cmdImprimir;
    QPushButton* cmdSalir;

    Hoja& hoja() { return *hoja_; }
    static constexpr int kFilasPagina = 50;
    static constexpr int kDocumentosPagina = 19;

    void llenar_guia();
    void imprimir();

private:
    void plantilla(int pagina);
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
