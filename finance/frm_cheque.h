// FrmCheque ("Configuración de Cheques"): the cheque layout of the account traspaso().banco_cuenta:
// the position (millimetres, "Col" and "Fila") of each datum the cheque printer writes, the
// spacing of the detail lines and three print options; two presets and another account's layout
// can be taken as a start.
#pragma once

#include <QDialog>
#include <QMap>
#include <QSet>
#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace morvel {

class Conexion;

struct FormatoCheque {
    QMap<QString, double> posiciones;  // column -> value: the position columns read
    bool lineas = false, debe_haber = false, proveedor = false;
    // the columns that could not be read (an older database lacks them), each with its error;
    // what could be read is there all the same
    QStringList errores;
    QSet<QString> leidos;  // the flag columns read ("lineas", "debe_haber", "proveedor")
};

// The 43 position columns, in the order of the editor (pos_lineas last).
const QStringList& columnas_formato_cheque();
// The stored layout of the account (Null positions read as 0), every column read on its own;
// none when the account does not exist.
std::optional<FormatoCheque> leer_formato_cheque(Conexion& c, const QString& codigo);
// Writes the whole layout of the account in one statement (the flags as the dialect's true value).
void guardar_formato_cheque(Conexion& c, const QString& codigo, const FormatoCheque& f);
// The built-in presets: 1 "Media Carta", 2 "Carta" (the 35 columns they set).
QMap<QString, double> formato_cheque_predeterminado(int cual);

class FrmCheque : public QDialog {
    Q_OBJECT
public:
    explicit FrmCheque(QWidget* padre = nullptr);

    QComboBox* cmbPred;
    QPushButton *cmdBanco, *cmdAceptar, *cmdSalir;
    QCheckBox *chkLineas, *chkDH, *chkCodigo;
    QMap<QString, QLineEdit*> campos;  // by column

    void cargar_formato_cheque(const QString& codigo);
    void guardar();
    void tomar_de_otra_cuenta();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString cuenta_;
};

}  // namespace morvel
