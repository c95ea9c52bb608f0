// The taxpayer lookup at the tax authority's public RIF register: the service (plain web requests
// through one cookie jar, so that the validation image and the search reach the server as one
// visitor, each with a time limit), the search key, the reading of the answer page, and the
// validation-code dialog.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class ServicioRif {
public:
    virtual ~ServicioRif();
    // Opens the lookup page (the start of the visit). False with the reason in `error`.
    virtual bool abrir(QString& error) = 0;
    // The validation image of the visit.
    virtual bool imagen_validacion(QByteArray& imagen, QString& error) = 0;
    // Sends the search and gives the answer page as text.
    virtual bool buscar(const QString& rif, const QString& cedula, const QString& codigo, QString& respuesta,
                        QString& error) = 0;
};

// The server of the lookup page and of the validation image (setting Corvina / Seniat / Servidor)
// and the time limit of each request in milliseconds (Corvina / Seniat / Limite).
QString servidor_consulta_rif();
int limite_consulta_rif();

// The service over HTTP (Qt Network) against `servidor`.
std::unique_ptr<ServicioRif> crear_servicio_rif(const QString& servidor, int limite_ms);

// The search key of a taxpayer and the page field it goes into (p_cedula for a card number,
// p_rif otherwise). The client and supplier forms differ for natural persons ("V").
struct ClaveRif {
    QString clave;
    bool cedula = false;
};
ClaveRif clave_busqueda_rif(const QString& tipo, const QString& codigo, bool formulario_cliente);

struct RespuestaRif {
    bool existe = false;
    QString nombre;      // as the answer writes it, "&" and "´" restored
    QString codigo;      // the identity number read from the answer
    bool numero_leido = false;  // the answer holds the 16 characters before its ";" the number is read from
    QString condicion;   // "LA CONDICIÓN DE ESTE ..." up to the line break (empty when absent: the
                         // lookup fails at that last step, after the names were taken)
    bool agente_retencion = false;
};
// What the lookup says of an answer that lacks what it relies on.
inline const QString kRespuestaRifIncompleta =
    QStringLiteral("La respuesta del servidor de consulta del RIF no tiene los datos esperados");
// Reads the answer page (its body, in upper case) for the key. False when the answer does not hold
// what the lookup relies on.
bool interpretar_respuesta_rif(const QString& pagina, const QString& clave, RespuestaRif& r);

// A name followed by the same text in parentheses becomes that text; any other name unchanged.
QString seniat_nombre(const QString& nombre);

// The whole lookup of a taxpayer: the page, the validation code asked through FrmCaptcha, the search
// and its answer. nullopt when it did not happen: the user gave no code ("Debe especificar el código
// de validación"), the server could not be reached (said so; with `avisar_servidor` false only put
// into `error_lectura`), or the answer could not be read (`error_lectura` set: each form reports
// it its own way). A validation image that does not arrive is the dialog's own warning, whoever
// called, and the lookup goes on with the dialog without a picture.
std::optional<RespuestaRif> consultar_rif(ServicioRif& servicio, const QString& tipo, const QString& codigo,
                                          bool formulario_cliente, QString& error_lectura, bool avisar_servidor = true);

// The validation-code dialog "Código Validación": the image of the visit (held in memory, never
// written to a file), "Introduzca el código de validación" and its box, "Aceptar" and "Cancelar".
class FrmCaptcha : public QDialog {
    Q_OBJECT
public:
    explicit FrmCaptcha(const QByteArray& imagen, QWidget* padre = nullptr);
    QLabel* pFoto;
    QLabel* Label1;
    QLineEdit* txtCodigo;
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;
};

}  // namespace morvel
