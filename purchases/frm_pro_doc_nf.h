// "Procesar Documentos": a supplier's purchase documents of non-fiscal types that are not
// annulled, with the header fields of a document to be made from them.
#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;

namespace morvel {

class FrmProDocNF : public QWidget {
    Q_OBJECT
public:
    explicit FrmProDocNF(QWidget* parent = nullptr);

    QLineEdit* txtcodprov;
    QLineEdit* txtNomcli;
    QLineEdit* txtTipo;
    QLineEdit* txtcodcli;
    QLineEdit* txtDir;
    QComboBox* cmbtipodoc;
    QLineEdit* txtNrofact;
    QLineEdit* txtnrocontrol;
    QDateEdit* DTPFecha;
    QDateEdit* DTPVence;
    QDateEdit* DTPDeclaracion;
    QLineEdit* txtComentarios;
    QPushButton* cmdLimpiar;
    QPushButton* cmdProcesar;
    QTreeWidget* Lista;
    QStatusBar* Barra;

public slots:
    void listar_documentos_no_fiscales();
    // "Procesar": the purchase form opens on a new fiscal document of the supplier with the
    // lines of the chosen documents and the number, control number, dates and comment typed here.
    void procesar();
};

}  // namespace morvel
