// The catalogue search window "Buscar": lists the records of the catalogue chosen by
// busqueda_tipo that match the typed text and returns the chosen one in busqueda_codigo and
// busqueda_valor2 (only when the user accepts).
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmBusAsi : public QDialog {
    Q_OBJECT
public:
    explicit FrmBusAsi(QWidget* padre = nullptr);

    QLineEdit* txtBuscar;
    QTreeWidget* Lista;
    QCheckBox* chkVer;
    QCheckBox* chkTodos;
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;
    QPushButton* cmdBuscar;

    // The search of the current kind with the text of txtBuscar (llenar_lista_busqueda).
    void llenar_lista_busqueda();
    // What the window does each time it becomes active: the opener's text, then a search.
    void activar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void aceptar(bool con_auditoria);
    void abrir_maestro();
    QString formulario_maestro_;
    bool llenando_ = false;
};

// Opens the catalogue search for a kind and a text as the openers do: empties busqueda_codigo,
// sets busqueda_tipo and busqueda_texto, shows the window modally and gives busqueda_codigo
// (empty: nothing chosen).
QString buscar_en_catalogo(int tipo, const QString& texto);

}  // namespace morvel
