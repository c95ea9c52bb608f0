// FrmSaldoIni ("Saldo Inicial"): the opening balances of the account traspaso().banco_cuenta,
// entered as lines and written together by "Guardar", or imported from a file.
// FrmArchivo ("Archivo"): reconciles the account against the bank's statement file.
#pragma once

#include "finance/cuentas_banco.h"
#include "finance/estado_cuenta_banco.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmSaldoIni : public QDialog {
    Q_OBJECT
public:
    explicit FrmSaldoIni(QWidget* padre = nullptr);

    QComboBox *cmbFp, *cmbClasificacion;
    QLineEdit *txtNroDepCh, *txtcodBenef, *txtDescBenef, *txtMonto, *txtConcepto;
    QDateEdit* DtpFecha;  // no date while it shows its minimum ("special value")
    QCheckBox* chkSaldoIni;
    QPushButton *cmdAdd, *cmdEliminar, *cmdguardar, *cmdImportar, *cmdSalir;
    QTreeWidget* Lista;

    void agregar();
    void quitar();
    void guardar();
    void importar();
    void editar_renglon(int fila);
    int renglon_actual() const { return renglon_actual_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void limpiar_campos();
    void buscar_beneficiario();
    void nombre_beneficiario_codigo();
    bool tiene_fecha() const;

    QString cuenta_;
    int renglon_actual_ = -1;  // the entry being edited; -1 while a new line is entered
};

class FrmArchivo : public QDialog {
    Q_OBJECT
public:
    explicit FrmArchivo(QWidget* padre = nullptr);

    QPushButton *cmdImportar, *cmdConfirmar;
    QCheckBox* ChkMontos;
    QTreeWidget* Lista;
    QLabel *lblTotal, *lblFecha, *lblNot;

    // Reads the file (an empty path matches the lines in the list again) and runs the matching.
    void importar_archivo(const QString& ruta);
    void importar();
    void verificar();
    void confirmar();
    const std::vector<LineaEstadoCuenta>& lineas() const { return lineas_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void leer_marcas();
    void mostrar();

    QString cuenta_;
    QDate fecha_;
    std::vector<LineaEstadoCuenta> lineas_;
};

}  // namespace morvel
