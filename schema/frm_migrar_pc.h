#pragma once
// "Importar Plan de Cuenta": copies one catalogue of another company into the open company. The
// opener sets traspaso().busqueda_tipo (see TipoCatalogo) and shows the window modally; the
// window reads the kind again at every button press. The catalogues that replace every row of
// this company ask a confirmation and a supervisor key first.

#include "core/db/conexion.h"
#include "schema/copia_catalogos.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolButton;
class QTreeWidget;

namespace morvel {

class FrmMigrarPC : public QDialog {
    Q_OBJECT
public:
    explicit FrmMigrarPC(QWidget* padre = nullptr);

    QLabel* lblStep3;
    QComboBox* cboDSNList;
    QToolButton* cmdRefrescar;
    QTreeWidget* Lista;
    QPushButton* cmdImportar;
    QStatusBar* StatusBar1;

    // The company lists by back end (they fill cboDSNList, "(Ninguno)" first).
    void GetDSNsAndDrivers();
    void ShowFolderList(const QString& carpeta);
    void ShowDBMySql();

    // "Refresca la Lista de Empresas": lists the chosen company's catalogue of the current kind.
    void refrescar();
    // "Importar": copies the listed rows (kind 7 reads the chosen company again) into this company.
    void importar();

    // The company the list was read from (empty before a listing).
    QString empresa_listada() const { return empresa_listada_; }
    const QList<FilaCatalogo>& filas() const { return filas_; }

private:
    void llenar_empresas(const QStringList& empresas);
    void mostrar_filas();
    QString empresa_elegida() const;
    void mostrar_estado(const QString& texto);

    Conexion conexion_origen_;
    QList<FilaCatalogo> filas_;
    QString empresa_listada_;
};

// The question asked before the chart of accounts of another company replaces this company's.
QString pregunta_reemplazo_plan_cuentas();

}  // namespace morvel
