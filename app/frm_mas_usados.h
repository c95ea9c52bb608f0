#pragma once
// The most-used forms of the user: the eight forms opened most often through counted
// menu entries, shown as icons; a double-click opens one.

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace morvel {

class FrmMasUsados : public QDialog {
    Q_OBJECT
public:
    explicit FrmMasUsados(QWidget* parent = nullptr);

    void cargar_mas_usados();
    void abrir_entrada(QListWidgetItem* item);

    QListWidget* Lista;
    QPushButton* cmdSalir;
};

}  // namespace morvel
