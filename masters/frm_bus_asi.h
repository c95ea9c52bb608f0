// The catalogue search window "Buscar": lists the records of the catalogue chosen by
// busqueda_tipo that match the typed text and returns the chosen one in busqueda_codigo and
// busqueda_valor2 (only when the user accepts).
#pragma once

#include "masters/busqueda_catalogo.h"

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


}  // namespace morvel
