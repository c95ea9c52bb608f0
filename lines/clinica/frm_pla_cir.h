// "Planificador de Cirugias": the surgeries of a status and a period, opened or started in the
// surgery form, and their printed schedule.
#pragma once

#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class Hoja;

class FrmPlaCir : public QWidget {
    Q_OBJECT
public:
    explicit FrmPlaCir(QWidget* padre = nullptr);
    ~FrmPlaCir() override;

    QComboBox* cmbStatus;
    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdDA;
    QPushButton* cmdMA;
    QPushButton* cmdMS;
    QTreeWidget* Lista;
    Hoja& fpRListado() { return *listado_; }

    // The schedule's column "Factura" for a quote.
    QString buscar_factura(const QString& tipo, const QString& numero);
    // Double-click on a row of the list (0 is "(Nuevo)").
    void elegir_cirugia(int fila);

public slots:
    void VerReporte();
    void imprimir();

private:
    void cargar_lista_cirugias();
    std::unique_ptr<Hoja> listado_;
};

}  // namespace morvel
