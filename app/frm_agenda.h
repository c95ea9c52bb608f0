// The agenda forms: "Agenda" (the user's own entries), "Asignar Agendas" (who holds an
// entry) and "Finalizar Agenda" (finishing or releasing one occurrence).
#pragma once

#include <QDate>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmAgenda : public QDialog {
    Q_OBJECT
public:
    explicit FrmAgenda(QWidget* padre = nullptr);
    QTreeWidget* Lista;
    QGroupBox* Frame1;
    QLineEdit* txtId;
    QComboBox* cmbTipo;
    QLineEdit* txtTema;
    QDateEdit* DtpFecha;
    QComboBox* cmbClas;
    QLineEdit* txtNota;
    QGroupBox* FRecor;
    QDateEdit* DTPRecord;
    QGroupBox* FRepetir;
    QComboBox* cmbRepetir;
    QDateEdit* DtpCaduca;
    QCheckBox* ChkRecord;
    QCheckBox* ChkRepetir;
    QPushButton* cmdAdd;
    QPushButton* cmdAsignar;
    QPushButton* cmdFinalizar;
    QPushButton* cmdSalir;

    int id_cargado() const { return id_; }
    void limpiar_agenda();
    void cargar_lista_agenda();
    void elegir(QTreeWidgetItem* item);
    bool guardar_agenda();
    void asignar();
    void finalizar();

private:
    int id_ = 0;
};

class FrmAgUser : public QDialog {
    Q_OBJECT
public:
    explicit FrmAgUser(int agenda_id, QWidget* padre = nullptr);
    QTreeWidget* ListaCd;
    QTreeWidget* ListaCA;
    QCheckBox* chktcd;
    QCheckBox* chktca;
    QPushButton* cmdAgr;
    QPushButton* cmdEli;
    QPushButton* cmdSalir;
    void cargar_usuarios_agenda();
    void asignar();
    void quitar();

private:
    int agenda_id_;
};

class FrmCerrarAg : public QDialog {
    Q_OBJECT
public:
    // The occurrence handed by the opener: the entry in `agenda_id`, its start date as
    // "dd/MM/yyyy" text in `tabla_codigos_largo`.
    explicit FrmCerrarAg(QWidget* padre = nullptr);
    FrmCerrarAg(int agenda_id, const QDate& inicio, QWidget* padre = nullptr);
    QLineEdit* txtNota;
    QDateEdit* DTPFecha;
    QLineEdit* txtObser;
    QLabel* lblProcesado;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
    void cargar_ocurrencia_agenda();
    bool finalizar_agenda();
    bool liberar_agenda();

private:
    int agenda_id_;
    QDate inicio_;
    int tipo_ = 0;
};

// Date pickers that may hold no date (made so by preparar_fecha_opcional of core/ui/controles.h):
// the empty value, and the date a picker holds or none.
void fijar_sin_fecha(QDateEdit* d);
QDate fecha_opcional(const QDateEdit* d);

}  // namespace morvel
