// "Logistica del Pedido": the history rows of the order of a source document (documento_tipo,
// documento_numero of the hand-over), as seguimientoPedido returns them.
#pragma once

#include <QDialog>

class QTreeWidget;

namespace morvel {

class FrmSeguimiento : public QDialog {
    Q_OBJECT
public:
    explicit FrmSeguimiento(QWidget* padre = nullptr);

    QTreeWidget* lista;

    void cargar_seguimiento();
};

}  // namespace morvel
