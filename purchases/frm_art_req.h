// "Artículos a Requisición": what the open internal requests still need beyond stock, per
// article; the ticked articles become a new requisition after "Requisición" confirms the
// requester and the comment.
#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QToolBar;
class QTreeWidget;

namespace morvel {

class FrmArtReq : public QDialog {
    Q_OBJECT
public:
    explicit FrmArtReq(QWidget* parent = nullptr);

    QToolBar* Toolbar1;
    QCheckBox* chkTodos;
    QFrame* Frame1;
    QTreeWidget* Lista;

    int ultimo_afectado();
    double cantidad_despachada_analisis(const QString& articulo);
    int numero_requisicion() const { return numero_; }

public slots:
    void analizar_articulos_solicitados();
    void procesar_articulos();
    // Writes the ticked lines as a new requisition; false (after the warning) on a failure.
    bool generar_requisicion(int trabajador, const QString& comentario);

private:
    bool solo_lectura();
    int numero_ = 0;
};

// "Requisición": the requester and the comment of a new requisition.
class FrmSolReq : public QDialog {
    Q_OBJECT
public:
    explicit FrmSolReq(QWidget* parent = nullptr);

    QLineEdit* txtCodTrab;
    QLineEdit* txtNombre;
    QLineEdit* txtComentarios;
    QPushButton* cmdActualizar;
    QPushButton* cmdSalir;

public slots:
    void guardar();
    void buscar_trabajador();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tomar_trabajador(const QString& codigo);
};

}  // namespace morvel
