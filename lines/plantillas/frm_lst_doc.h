// "Lista de Documentos": the templates of the kind traspaso().plantilla_tipo, their editor, the
// placeholders ("Variables del Sistema"), the user's date and two values of their own, and the
// printing of the chosen template with every placeholder filled. The client form opens it for
// the client in traspaso().busqueda_valor2 / busqueda_codigo; an opener of contract templates
// sets kind 0, the contract in traspaso().documento_dato4 / traspaso_plantilla().cxc_dato_lista
// and the service record in traspaso_plantilla().servicio_id.
#pragma once

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace morvel {

class VistaHoja;
class Hoja;

class FrmlstDoc : public QDialog {
    Q_OBJECT
public:
    explicit FrmlstDoc(QWidget* padre = nullptr);

    QListWidget* Lista;   // each entry: the title, the path (Qt::UserRole) and the id (UserRole + 1)
    QCheckBox* chkFecha;  // the date picker's check box: clear, no date is given
    QDateEdit* DtpFecha;
    QCheckBox* chkPer;
    QPushButton* cmdImprimir;
    QPushButton* cmdVariable;
    QPushButton* cmdFideicomiso;
    QPushButton* cmdSalir;

    void cargar_lista_documentos();
    void cargar_variables_personalizadas();
    void editar(QListWidgetItem* entrada);
    void imprimir();
    void fideicomiso();
    void variables();
    // The year term in words of the templates, "Un (1) Año" to "Doce (12) Años".
    static QString cantidadletras(int n);
};

// "Variables del Sistema": the placeholders of the current table, description and placeholder.
class FrmVariables : public QDialog {
    Q_OBJECT
public:
    explicit FrmVariables(QWidget* padre = nullptr);
    ~FrmVariables() override;

    VistaHoja* fpVariable;
    QPushButton* cmdSalir;
    Hoja& hoja();
    void cargar_descripcion();

private:
    Hoja* hoja_;
};

}  // namespace morvel
