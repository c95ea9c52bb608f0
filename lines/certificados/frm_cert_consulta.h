// "Consulta Certificado" (FrmCertConsulta): the pick list of the certificate form's "Más" buttons.
// The picker fills it; a double click on a row takes the row's first column and closes it.
#pragma once

#include <QDialog>

class QTreeWidget;

namespace morvel {

// The value the last pick took (the picker sets it before showing the list).
QString& valor_consulta_certificado();

class FrmCertConsulta : public QDialog {
    Q_OBJECT
public:
    explicit FrmCertConsulta(QWidget* padre = nullptr);

    QTreeWidget* Lista;

    // Adds a row of two columns.
    void agregar(const QString& primera, const QString& segunda);
};

}  // namespace morvel
