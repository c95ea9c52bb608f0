// The small modal windows that carry out one fiscal-printer action each time they are shown,
// with a progress text, and close themselves: FrmImpFiscal (spool-file models: a document, the
// X and Z reports, a reprint) and FrmImpFiscalLX (a document by printer model).
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace morvel {

class FrmImpFiscal : public QDialog {
    Q_OBJECT
public:
    explicit FrmImpFiscal(QWidget* padre = nullptr, bool lx = false);
    ~FrmImpFiscal() override;

    QLabel* lblInfor;
    QPushButton* cmdCancelar;  // stops waiting for the printer's reply

    // Carries out the action (once) and closes the window.
    void ejecutar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool lx_;
    bool hecho_ = false;
};

class FrmImpFiscalLX : public FrmImpFiscal {
    Q_OBJECT
public:
    explicit FrmImpFiscalLX(QWidget* padre = nullptr) : FrmImpFiscal(padre, true) {}
};

}  // namespace morvel
