// The audit report "Reporte de Auditoría": the rows of `trab_auditoria` filtered by user,
// module, a text of the action and a date range, newest first, in a report sheet that can be
// previewed, printed and exported.
#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace morvel {

class Conexion;
class Hoja;
class VistaHoja;

struct FiltroAuditoria {
    QString usuario;  // "" or "(Todos)": every user
    QString modulo;   // "" or "(Todos)": every module
    QString texto;    // "" none; else a LIKE pattern "%texto%" over the action (taken as typed)
    QDate desde;
    QDate hasta;      // both days included
};

// Writes the heading (company, address, title, column titles) into rows 1 to 6 of a sheet of
// six columns, then one row per audit row from row 7, newest first. Returns the number of
// audit rows. Database errors reach the caller.
int llenar_reporte_auditoria(Conexion& c, Hoja& hoja, const FiltroAuditoria& f);
// The distinct values of a column of the log (ta_usuario, ta_modulo), as the database gives them.
QStringList valores_auditoria(Conexion& c, const QString& columna);

class FrmRepAuditoria : public QWidget {
    Q_OBJECT
public:
    explicit FrmRepAuditoria(QWidget* padre = nullptr);
    ~FrmRepAuditoria() override;
    QComboBox* cmbTrabajador;
    QComboBox* cmbProcesos;
    QLineEdit* txtBuscar;
    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    VistaHoja* fpReporte;
    Hoja& hoja() { return *hoja_; }

public slots:
    void VerReporte();
    void imprimir();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void cargar_combo(QComboBox* combo, const QString& columna);
    Hoja* hoja_;
};

}  // namespace morvel
