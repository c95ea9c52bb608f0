// "Reporte de ISLR 2" (FrmrIslr2) and "Impuestos Municipales" (FrmRImpMun): the summaries of
// the second ISLR withholding and of the municipal taxes of a period, one design.
#pragma once

#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmResumenRetencion : public QWidget {
    Q_OBJECT
public:
    // `municipal`: the municipal tax summary; otherwise the ISLR 2 summary.
    FrmResumenRetencion(bool municipal, QWidget* padre = nullptr);
    ~FrmResumenRetencion() override;

    QComboBox* cmbModulo;
    QComboBox* cmbRet;
    QLineEdit* txtTipo;
    QLineEdit* txtCodigo;
    QLabel* lblNombre;
    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    VistaHoja* fpReporte;

    Hoja& hoja() { return *hoja_; }
    void buscar_tercero();
    void mostrar_tercero();

public slots:
    void VerReporte();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool municipal_;
    std::unique_ptr<Hoja> hoja_;
};

class FrmrIslr2 : public FrmResumenRetencion {
    Q_OBJECT
public:
    explicit FrmrIslr2(QWidget* padre = nullptr) : FrmResumenRetencion(false, padre) {}
};

class FrmRImpMun : public FrmResumenRetencion {
    Q_OBJECT
public:
    explicit FrmRImpMun(QWidget* padre = nullptr) : FrmResumenRetencion(true, padre) {}
};

}  // namespace morvel
