#pragma once
// "Crear Empresa": creates a company of the kind chosen in FrmDb, an SQLite company folder or a
// database on a MariaDB server, and registers its ODBC data source.

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace morvel {

class FrmDb;

class FrmCrearEmpresa : public QDialog {
    Q_OBJECT
public:
    // `origen` is the dialog whose option tells the kind of database.
    explicit FrmCrearEmpresa(FrmDb* origen, QWidget* padre = nullptr);

    QLabel* Label1;
    QLineEdit* txtPvn;
    QLineEdit* txtNombre;
    QPushButton* cmdCrear;
    QPushButton* cmdSalir;
    QLabel* lblproceso;
    QProgressBar* prgAvance;

    void crear_empresa_mysql();
    void crear_empresa_sqlite();
    bool crear_origen_datos_mysql(const QString& nombre_fuente, QString* error = nullptr);
    bool crear_origen_datos_sqlite(const QString& nombre_fuente, const QString& archivo, QString* error = nullptr);

public slots:
    // Refused while a creation runs.
    void reject() override;

private:
    void crear();
    void quitar_blancos(const QString& texto);
    void empezar();
    void terminar();
    void avance(const QString& lista, int hecho, int total);
    FrmDb* origen_;
    bool ocupado_ = false;
};

}  // namespace morvel
