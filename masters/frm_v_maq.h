// The pick list FrmvMaq: one value for a field of another form, chosen by the mode in
// lista_seleccion_modo (machines, cost centres, components, bank accounts, price lists, payment
// forms, works, drivers, sellers, cost types, locations, warehouses; mode 2 only shows the stock
// of an article). The current value comes in valor_seleccionado and the picked one goes back
// there: the key of the entry (Null for the placeholder), or its index in modes 7, 8 and 13.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace morvel {

class FrmvMaq : public QDialog {
    Q_OBJECT
public:
    explicit FrmvMaq(QWidget* padre = nullptr);
    QComboBox* cmbMaquina;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
    QPushButton* cmdMaq;

    void llenar_lista();
    void aceptar();

private:
    // The combo filler: "(Seleccione)", then one entry per row (first column the key, second the text).
    void cargar(const QString& sql, const QVariantList& valores = {});
    // Selects the entry of the one row that the query returns (nothing when none).
    void asignar(const QString& sql, const QVariantList& valores);
};

// The key kept in an entry: the last 50 characters of the padded text, trimmed.
QString clave_entrada(const QString& relleno);

}  // namespace morvel
