// "Médicos": one doctor with its consulting rooms; the doctor made client or supplier; the
// taxpayer lookup of its RIF and name.
#pragma once

#include "lines/clinica/medicos.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class EtiquetaAccion;

class FrmMed : public QDialog {
    Q_OBJECT
public:
    explicit FrmMed(QWidget* padre = nullptr);

    QTabWidget* SSTab1;
    QComboBox* cmbTipo;
    QLineEdit* txtCodigo;
    QLineEdit* txtNombre;
    QLineEdit* mskTel1;
    QLineEdit* mskTel2;
    QLineEdit* txtDir;
    QLineEdit* txtEmail;
    QComboBox* cmbProf;
    QPushButton* cmdProf;
    QLineEdit* txtcodcli;
    QPushButton* cmdConsultar;
    QLineEdit* txtNombreC;
    QLineEdit* txtTel;
    QLineEdit* txtHora;
    QPushButton* cmdAdic;
    QTreeWidget* ListAutorizados;
    QPushButton* cmdAdd;
    QPushButton* cmdEli;
    QPushButton* cmdSalir;
    EtiquetaAccion* lblCli;
    EtiquetaAccion* lblProv;

    void cargar_medico();
    // "+": adds or changes a room of the list.
    void cargar_lista(const QString& nombre, const QString& telefono, const QString& horario);
    // Double-click on a room of the list (0: "(Nuevo)").
    void editar_consultorio(int indice);
    // The Delete key on a room of the list.
    void eliminar_consultorio_lista(int indice);
    // Leaving the number box.
    void salir_codigo();
    void guardar();
    void eliminar();
    void registrar_cliente();
    void registrar_proveedor();
    void consultar_rif();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void inicializar_contactos();
    void inicializar_texto_contactos();
    void llenar_especialidades();
    Medico medico_formulario() const;

    int posicion_edicion_ = 0;
};

}  // namespace morvel
