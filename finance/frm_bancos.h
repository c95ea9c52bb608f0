// FrmBancos ("Bancos/Cajas") and FrmBenef ("Beneficiarios"): the twin lists of banks and of
// payees, with "Guardar", the Delete key and "Importar".
#pragma once

#include "finance/cuentas_banco.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmBancos : public QDialog {
    Q_OBJECT
public:
    explicit FrmBancos(ListaBancaria lista = ListaBancaria::Bancos, QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QLineEdit* txtDescrip;
    QPushButton *cmdAdd, *cmdImportar, *cmdSalir;

    void cargar_lista();
    void elegir(int fila);
    void guardar();
    void eliminar();
    void importar();
    int id_seleccionado() const { return id_seleccionado_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    bool con_derechos(int clase) const;

    ListaBancaria lista_;
    int id_seleccionado_ = 0;
};

}  // namespace morvel
