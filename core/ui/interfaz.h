// The one way the program talks to the user through boxes and standard dialogs. The Qt
// implementation shows real dialogs; tests install a scripted one that answers and records.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace morvel {

// Sencillo: a plain box, without an icon.
enum class TipoMensaje { Advertencia, Informacion, Critico, Sencillo };
enum class Respuesta { Si, No, Cancelar };

class Interfaz {
public:
    virtual ~Interfaz();

    // A message box with an OK button.
    virtual void mensaje(TipoMensaje tipo, const QString& titulo, const QString& texto) = 0;
    // A yes/no question (with a Cancel button when `con_cancelar`).
    virtual Respuesta pregunta(const QString& titulo, const QString& texto, bool con_cancelar = false,
                               bool no_por_defecto = false) = 0;
    // A question with the buttons OK and Cancel (question icon); Respuesta::Si for OK, Respuesta::No
    // for Cancel or Esc. A scripted interface answers it as any other question.
    virtual Respuesta pregunta_aceptar(const QString& titulo, const QString& texto) { return pregunta(titulo, texto); }
    // A yes/no question without an icon. A scripted interface answers it as any other question.
    virtual Respuesta pregunta_sencilla(const QString& titulo, const QString& texto) { return pregunta(titulo, texto); }
    // A yes/no question with the information icon. A scripted interface answers it as any other
    // question.
    virtual Respuesta pregunta_informacion(const QString& titulo, const QString& texto) { return pregunta(titulo, texto); }
    // An input box; nullopt when the user cancels.
    virtual std::optional<QString> entrada(const QString& titulo, const QString& texto,
                                           const QString& valor_inicial = {}) = 0;
    // The supervisor-key prompt ("Acceso"): the key typed, trimmed, or an empty text on cancel.
    virtual QString clave_supervisor() = 0;
    // File and folder choices; an empty text when the user cancels.
    virtual QString abrir_archivo(const QString& titulo, const QString& carpeta, const QString& filtro) = 0;
    virtual QString guardar_archivo(const QString& titulo, const QString& ruta, const QString& filtro) = 0;
    virtual QString elegir_carpeta(const QString& titulo, const QString& carpeta) = 0;
    // The printer dialog; false when the user cancels.
    virtual bool elegir_impresora(QPrinter& impresora) = 0;
    // Shows a modal dialog (searches, prompts made by the program) and returns its result code.
    virtual int ejecutar_modal(QDialog& dialogo) = 0;
};

Interfaz& ui();
// Installs another implementation (tests); nullptr restores the Qt one. Not owned.
void instalar_interfaz(Interfaz* i);

// The system's warning box, titled titulo_advertencia. When texto is empty the message is
// the description of the error being handled (descripcion_error) followed by one blank.
void mostrar_advertencia(const QString& texto, const QString& descripcion_error = {});
void mostrar_informacion(const QString& texto);
// A yes/no question titled titulo_decision; true for yes.
bool preguntar(const QString& texto, bool no_por_defecto = false);
// The masked prompt for a password: an input dialog named "InputClave" shown as the program's
// modal dialogs are (ejecutar_modal; a scripted interface answers it), over `padre` (else the
// active window). nullopt when the user cancels.
std::optional<QString> pedir_clave(const QString& titulo, const QString& texto, QWidget* padre = nullptr);

// Qt implementation (real dialogs, parented to the active window).
class InterfazQt : public Interfaz {
public:
    void mensaje(TipoMensaje tipo, const QString& titulo, const QString& texto) override;
    Respuesta pregunta(const QString& titulo, const QString& texto, bool con_cancelar, bool no_por_defecto) override;
    Respuesta pregunta_aceptar(const QString& titulo, const QString& texto) override;
    Respuesta pregunta_sencilla(const QString& titulo, const QString& texto) override;
    Respuesta pregunta_informacion(const QString& titulo, const QString& texto) override;
    std::optional<QString> entrada(const QString& titulo, const QString& texto, const QString& valor_inicial) override;
    QString clave_supervisor() override;
    QString abrir_archivo(const QString& titulo, const QString& carpeta, const QString& filtro) override;
    QString guardar_archivo(const QString& titulo, const QString& ruta, const QString& filtro) override;
    QString elegir_carpeta(const QString& titulo, const QString& carpeta) override;
    bool elegir_impresora(QPrinter& impresora) override;
    int ejecutar_modal(QDialog& dialogo) override;
};

}  // namespace morvel
