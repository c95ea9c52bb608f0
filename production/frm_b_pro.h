// "Orden de Producción": the lookup of a production formula (one lot of a product's bill of
// materials). Kind 21 searches every formula by text; kind 29 only the formulas of the
// intermediate products that the orders of a family (traspaso().produccion_lista_indice) need.
// The chosen formula's id is left in traspaso().busqueda_valor2 (empty when none was chosen).
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

struct FormulaEncontrada {
    int enc_id = 0;
    QString texto;  // code - description / Nro Lote: lot - notes
};

// The formulas of the search, ordered by lot. Kind 21 with a blank text, or another kind, runs no
// query (nullopt-like: `consultada` false). The text is bound: a quote is an ordinary character.
std::vector<FormulaEncontrada> buscar_formulas(int tipo, const QString& texto, int lista_indice, bool* consultada = nullptr);

class FrmBPro : public QDialog {
    Q_OBJECT
public:
    explicit FrmBPro(QWidget* padre = nullptr);

    QLineEdit* txtBuscar;
    QTreeWidget* Lista;
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;

public slots:
    void buscar_batch();
    // Chooses the selected item (nothing without one).
    void elegir();
};

}  // namespace morvel
