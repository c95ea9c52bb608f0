// The scripted user interface of the tests: every box is recorded; a box is answered from
// the expectations queued by the test, in order; a box nobody expected fails the test.
#pragma once

#include "core/entorno.h"
#include "core/ui/interfaz.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace morvel::prueba {

struct Caja {
    QString clase;  // "mensaje", "pregunta", "entrada", "clave", "archivo", "carpeta", "impresora", "modal"
    TipoMensaje tipo = TipoMensaje::Advertencia;
    QString titulo;
    QString texto;
    QString botones;  // a question's buttons: "Sí/No", "Sí/No/Cancelar" or "Aceptar/Cancelar"
    bool no_por_defecto = false;  // a question whose default button is "No"
    QString icono;  // a question's icon: "pregunta", "información", or empty for none
};

class GuionUI : public Interfaz {
public:
    // Expectations. `contiene`, when given, must occur in the box's text (or the dialog's objectName).
    GuionUI& esperar_mensaje(const QString& contiene = {});
    GuionUI& responder_pregunta(Respuesta r, const QString& contiene = {});
    GuionUI& responder_entrada(std::optional<QString> r, const QString& contiene = {});
    GuionUI& responder_clave(const QString& clave);
    GuionUI& responder_archivo(const QString& ruta);
    GuionUI& responder_carpeta(const QString& ruta);
    // The program's folder dialog FrmDirectorio (registered here when the test has not): the
    // folder `ruta` opened in it and "Aceptar"; an empty `ruta`: "Cancelar".
    GuionUI& responder_directorio(const QString& ruta);
    GuionUI& responder_impresora(bool aceptar);
    // A modal dialog: the function may fill its controls and returns the dialog's result code.
    GuionUI& responder_modal(std::function<int(QDialog&)> accion, const QString& nombre_objeto = {});
    // Runs `accion` when the box last queued is shown, before it is answered (a step of the
    // test at that point of the program: a failure injected, a row another station writes).
    GuionUI& al_mostrarse(std::function<void()> accion);

    // Boxes shown so far (all kinds), and their texts.
    const QList<Caja>& cajas() const { return cajas_; }
    QStringList textos() const;
    // Fails the test when expectations are left; clears them and the recorded boxes.
    void verificar();
    void reiniciar();
    bool pendientes() const { return !esperas_.isEmpty(); }

    void mensaje(TipoMensaje tipo, const QString& titulo, const QString& texto) override;
    Respuesta pregunta(const QString& titulo, const QString& texto, bool con_cancelar, bool no_por_defecto) override;
    // Answered as any question; recorded with the kind TipoMensaje::Sencillo (no icon).
    Respuesta pregunta_sencilla(const QString& titulo, const QString& texto) override;
    // Answered as any question (Respuesta::Si for OK); recorded with the buttons "Aceptar/Cancelar".
    Respuesta pregunta_aceptar(const QString& titulo, const QString& texto) override;
    // Answered as any question; recorded with the icon "información".
    Respuesta pregunta_informacion(const QString& titulo, const QString& texto) override;
    std::optional<QString> entrada(const QString& titulo, const QString& texto, const QString& valor_inicial) override;
    QString clave_supervisor() override;
    QString abrir_archivo(const QString& titulo, const QString& carpeta, const QString& filtro) override;
    QString guardar_archivo(const QString& titulo, const QString& ruta, const QString& filtro) override;
    QString elegir_carpeta(const QString& titulo, const QString& carpeta) override;
    bool elegir_impresora(QPrinter& impresora) override;
    int ejecutar_modal(QDialog& dialogo) override;

private:
    struct Espera {
        QString clase;
        QString contiene;
        QString prueba;
        Respuesta respuesta = Respuesta::No;
        std::optional<QString> texto;
        bool aceptar = false;
        std::function<int(QDialog&)> modal;
        std::function<void()> al_mostrarse;
    };
    GuionUI& poner(Espera e);
    std::optional<Espera> tomar(const Caja& c);
    QList<Caja> cajas_;
    QList<Espera> esperas_;
};

// The scripted interface installed for the whole test run.
GuionUI& guion();

// Records the outside programs a test would start instead of starting them.
class LanzadorPrueba : public Lanzador {
public:
    bool iniciar(const QString& programa, const QStringList& argumentos, bool esperar) override;
    bool abrir_documento(const QString& ruta_o_url) override;
    QStringList iniciados;
    bool resultado = true;
};
LanzadorPrueba& lanzador_prueba();

}  // namespace morvel::prueba
