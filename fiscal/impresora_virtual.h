// The software fiscal printer: stands in for a real printer in demonstrations and tests. It
// answers the command files of the fiscal folder as a spool program does (models 1 to 3,
// checking their grammar), takes the X, Z and reprint files, answers the port calls of the
// maintenance and X/Z forms and the control operations of model 4, writes the report files of
// the upload commands and prints the X and Z reports with the day's figures. It can be told to
// fail, delay its replies, answer short or keep silent.
#pragma once

#include "fiscal/puerto_fiscal.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

namespace morvel {

class ImpresoraVirtual : public PuertoFiscal, public ControlFiscal {
public:
    ImpresoraVirtual();

    // ---- what it is
    int modelo = 1;                                   // command grammar of the files (1 to 3)
    QString serie = QStringLiteral("ZPV0000001");     // machine serial (10 characters)
    int ultima_factura = 0;                           // last fiscal invoice number
    int ultima_nota_credito = 0;                      // last fiscal credit-note number
    int ultimo_z = 0;                                 // last daily (Z) report
    int documentos_dia = 0;                           // documents since the last Z
    QString carpeta_reportes;                         // where upload reports go (the program folder when empty)
    double tasas[3] = {16, 8, 31};                    // the IVA rates of the item codes 1 to 3 ("!", "\"", "#")

    // ---- the day's figures since the last Z: what the X report prints and the Z prints and closes
    struct CifrasDia {
        int facturas = 0, notas_credito = 0, anulados = 0;
        int primera_factura = 0, ultima_factura = 0;  // the day's invoice numbers (0: none yet)
        int primera_nota = 0, ultima_nota = 0;
        QMap<int, double> ventas, devoluciones;       // base by IVA rate in hundredths (0: exempt)
    };
    CifrasDia dia;

    // ---- how it misbehaves
    int fallos_pendientes = 0;          // the next so many documents and commands are refused
    QString texto_fallo = QStringLiteral("Impresora sin papel");
    int demora_ms = 0;                  // a command file is answered only this long after it was seen
    bool respuesta_corta = false;       // the reply stops before the serial and the time
    bool silencio = false;              // command files are never answered

    // ---- what it did (in order): files taken, commands and control operations
    QStringList bitacora;
    // what it printed (the X and Z reports), line by line
    QStringList papel;
    bool puerto_abierto = false;
    bool documento_abierto = false;

    // The grammar faults of a command list (empty when it is well formed).
    static QStringList revisar_gramatica(const QStringList& lineas, int modelo);
    // The reply to a document's command lines (also counts the document).
    QString responder_documento(const QString& nombre, const QStringList& lineas);

    // Takes every file of the fiscal folder `carpeta` that waits: document command files are
    // answered with a ".dat" reply; X, Z and reprint files are carried out and removed.
    // Returns the files taken.
    int atender_carpeta(const QString& carpeta);

    // Counters and serial kept between runs of the program (an INI file).
    void cargar_estado(const QString& archivo);
    void guardar_estado(const QString& archivo) const;

    // ---- PuertoFiscal
    int OpenFpctrl(QString& puerto) override;
    int CloseFpctrl() override;
    int CheckFprinter() override;
    int SendCmd(int& estado, int& error, const QString& comando) override;
    int UploadReportCmd(int& estado, int& error, const QString& comando, const QString& archivo) override;

    // ---- ControlFiscal
    bool iniciar_documento() override;
    QString numero_serie() override;
    bool abrir_factura(const QString& nombre, const QString& rif) override;
    bool abrir_nota_credito(const QString& nombre, const QString& rif, const QString& tipo, const QString& factura,
                            const QString& serie_origen, const QString& fecha, const QString& hora) override;
    bool imprimir_texto(const QString& texto, int atributo) override;
    bool vender(const QString& descripcion, int atributo, const QString& cantidad, const QString& precio,
                const QString& porcentaje_iva) override;
    bool aplicar_descuento(const QString& porcentaje) override;
    bool subtotal() override;
    bool cerrar_documento() override;
    bool terminar(const QString& opcion) override;
    QString numero_fiscal() override;
    bool reporte(const QString& clase) override;

private:
    bool fallar();
    void reporte_diario(bool cierre);
    // A document printed: its number and what it sold by rate join the day's figures (an
    // annulled one is only counted).
    void anotar_documento(bool nota, int numero, bool anulado, const QMap<int, double>& bases);
    QHash<QString, QDateTime> vistos_;
    bool nota_abierta_ = false;
    int renglones_abiertos_ = 0;
    QMap<int, double> bases_abiertas_;  // what the document open in the control sells, by rate
    QString numero_impreso_;
};

// The software printer the program uses when no other port or control is installed.
ImpresoraVirtual& impresora_virtual();

}  // namespace morvel
