// FrmMtto ("Mantenimiento"): the fiscal printer's memories by date or number range, printed or
// written to a file and shown, the memory state, and closing a document left open.
#pragma once

#include <QDialog>
#include <QStringList>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace morvel {

class FrmMtto : public QDialog {
    Q_OBJECT
public:
    explicit FrmMtto(QWidget* padre = nullptr);

    QGroupBox* Frame1;       // "Memoria Fiscal y Memoria de Auditoria"
    QGroupBox* Frame2;       // "Por Rango de Fecha"
    QGroupBox* Frame3;       // "Por Rango de Nro"
    QGroupBox* Frame4;       // "Ventana de Eventos"
    QDateEdit* DtpDesde;
    QDateEdit* DtpHasta;
    QPushButton* CmdFFiscal;
    QPushButton* CmdTFiscal;
    QPushButton* btnImpMemAudFech;
    QPushButton* CmdEdoMemF;
    QLineEdit* txtdesde;
    QLineEdit* txtHasta;
    QPushButton* btnImpAudNum;
    QPushButton* cmdSFDM;
    QPushButton* cmdDFiscal;
    QPushButton* cmdDTFiscal;
    QPlainTextEdit* txtResp;
    QPushButton* cmdCerrar;

    QString comando_fiscal;
    QString archivo_reporte;
    QStringList lineas_reporte;

    void VerRespuesta();
    int LeerArchivo(const QString& sNombreArchivo);

private:
    enum class Llamada { Enviar, Subir };
    bool fechas_en_orden();
    bool numeros_en_orden(const QString& mensaje);
    // Sends one command with the port opened before and closed after.
    int enviar(const QString& comando, Llamada llamada, const QString& archivo = {});
};

}  // namespace morvel
