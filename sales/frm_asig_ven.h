// Seller assignment of many saved sales documents at once (FrmAsigVen, "Asignar Vendedores").
#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

struct DocumentoAsignacion {
    QString tipo;
    int numero = 0;
    QDate fecha;
    QString vendedor;  // nombre, one blank, apellido; a lone blank when no known seller
};
// The documents of the series issued in the period (both days included); with `solo_sin_vendedor`
// only those whose seller names no worker. Errors reach the caller.
std::vector<DocumentoAsignacion> listar_documentos_asignacion(const QString& tipo, const QDate& desde, const QDate& hasta,
                                                              bool solo_sin_vendedor);
// Sets the seller of every document given, in one transaction (all or none). Errors reach the
// caller after the rollback.
void asignar_vendedor_documentos(int id_trabajador, const std::vector<std::pair<QString, int>>& documentos);

class FrmAsigVen : public QDialog {
    Q_OBJECT
public:
    explicit FrmAsigVen(QWidget* padre = nullptr);

    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QComboBox* cmbtipodoc;
    QComboBox* cmbVendedor;
    QCheckBox* chkSolo;
    QPushButton* cmdVer;
    QTreeWidget* ListDoc;
    QCheckBox* chkTodos;
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;

    void ver();
    void cargar_documentos_asignacion();
    void aceptar();
    void marcar_todos_documentos();
};

}  // namespace morvel
