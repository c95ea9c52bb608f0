// The audit report "Reporte de Auditoría": the rows of `trab_auditoria` filtered by user,
// module, a text of the action and a date range, newest first, in a report sheet that can be
// previewed, printed and exported.
#pragma once

#include "core/ui/marco_reporte.h"

#include <QDate>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;

namespace morvel {

class Conexion;
class Hoja;

struct FiltroAuditoria {
    QString usuario;  // "" or "(Todos)": every user
    QString modulo;   // "" or "(Todos)": every module
    QString texto;    // "" none; else the actions that contain the text as typed
    QDate desde;
    QDate hasta;      // both days included
};

// Writes the heading (company, address, title, column titles) into rows 1 to 6 of a sheet of
// six columns, then one row per audit row from row 7, newest first; `avanzar` is told of each
// row and stops the report when it returns false. Returns the number of audit rows. Database
// errors reach the caller (the rows written stay).
int llenar_reporte_auditoria(Conexion& c, Hoja& hoja, const FiltroAuditoria& f, const std::function<bool()>& avanzar = {});
// The distinct values of a column of the log (ta_usuario, ta_modulo), as the database gives them.
QStringList valores_auditoria(Conexion& c, const QString& columna);

class FrmRepAuditoria : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepAuditoria(QWidget* padre = nullptr);
    QComboBox* cmbTrabajador;
    QComboBox* cmbProcesos;
    QLineEdit* txtBuscar;

private:
    void cargar_combo(QComboBox* combo, const QString& columna);
};

}  // namespace morvel
