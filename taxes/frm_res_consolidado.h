// "Resumen Consolidado": the monthly consolidated IVA summary, its saved months and its
// closing entry.
#pragma once

#include <QVariant>
#include <QWidget>
#include <memory>

class QCheckBox;
class QDateEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmResConsolidado : public QWidget {
    Q_OBJECT
public:
    explicit FrmResConsolidado(QWidget* padre = nullptr);
    ~FrmResConsolidado() override;

    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QCheckBox* ChkNS;
    QCheckBox* chkClasico;
    QPushButton* cmdGuardar;
    QPushButton* cmdRecal;
    QPushButton* cmdAsiento;
    QPushButton* cmdConfigurar;
    VistaHoja* fpReporte;

    Hoja& hoja() { return *hoja_; }
    double factor_prorrata = 1;
    QVariant nro_asiento_mes;

    // Whether the month of `fecha` is saved; keeps its entry number in nro_asiento_mes.
    bool existe(const QDate& fecha);
    void guardar();
    void asiento();
    void recalcular();
    // The purchases behind line 18, shown when its cell is double-clicked.
    void detalle_celda(int columna, int fila);

public slots:
    void VerReporte();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void encabezado(const QString& titulo);
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
