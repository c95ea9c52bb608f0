// The print preview of a report sheet ("Vista Previa"): it shows the pages of the sheet
// prepared by preparar_impresion_hoja (hoja_impresion()), steps through them, changes the
// four print margins (frmMargenes) and prints all pages or a chosen range (frmImprimir).
#pragma once

#include <QDialog>
#include <QPrinter>

class QLineEdit;
class QPrintPreviewWidget;
class QPushButton;
class QRadioButton;

namespace morvel {

class Hoja;

// The footer of a previewed sheet: page numbers, then the date and the user when
// `mostrar_vista_previa` (empresa().pie_con_fecha_usuario) is -1; page numbers alone when it
// is 0; any other value leaves the footer as it was.
void fijar_pie_vista_previa(Hoja& hoja);

class FrmVistaPrevia : public QDialog {
    Q_OBJECT
public:
    explicit FrmVistaPrevia(QWidget* parent = nullptr);

    QPrintPreviewWidget* fpVistaPrevia;
    QPushButton* cmdPrimer;
    QPushButton* cmdAnt;
    QPushButton* cmdSig;
    QPushButton* cmdUltimo;
    QPushButton* cmdMargenes;
    QPushButton* cmdSetup;
    QPushButton* cmdImprimir;
    QPushButton* cmdSalir;

    // The page shown (from 1), the pages shown at once and the pages the sheet prints.
    int pagina_actual() const { return pagina_; }
    int paginas_a_la_vez() const { return 1; }
    int paginas() const;

public slots:
    // Form activation: the footer of the sheet and the preview bound to it again.
    void activar();
    void primera_pagina();
    void pagina_anterior();
    void pagina_siguiente();
    void ultima_pagina();
    void ajustar_margenes();
    void imprimir_avanzado();
    void imprimir_reporte();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void cargar();
    void mostrar_pagina();

    QPrinter impresora_;
    int pagina_ = 1;
    // the sheet the preview last drew and its pages
    const Hoja* hoja_dibujada_ = nullptr;
    int paginas_dibujadas_ = 0;
};

// "Márgenes": the four margins in twips; whatever closes it stores the typed values.
class frmMargenes : public QDialog {
    Q_OBJECT
public:
    explicit frmMargenes(QWidget* parent = nullptr);
    QLineEdit* pagemargin[4];  // 0 left, 1 right, 2 top, 3 bottom
    void done(int r) override;
};

// "Imprimir": the advanced print of the previewed sheet by page range.
class frmImprimir : public QDialog {
    Q_OBJECT
public:
    explicit frmImprimir(int pagina_actual, QWidget* parent = nullptr);
    QRadioButton* Option1[4];  // "Todos", "Rango", "Página Actual", "Páginas"
    QLineEdit* Text1[2];
    QPushButton* cmdImprimir;
    QPushButton* Command1;
    // Prints hoja_impresion() with the chosen range, `copias` times, one job each. False when
    // nothing could be printed (the warning box says why).
    bool PrintSpread(int copias);

private:
    int pagina_actual_;
};

}  // namespace morvel
