#include "tests/support/guion_ui.h"

#include "core/ui/formularios.h"
#include "masters/dialogos_simples.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace morvel::prueba {

namespace {
QString prueba_actual()
{
    const char* f = QTest::currentTestFunction();
    return f ? QString::fromLatin1(f) : QString();
}

void fallar(const QString& m)
{
    const QByteArray b = m.toUtf8();
    QTest::qFail(b.constData(), __FILE__, __LINE__);
}
}  // namespace

GuionUI& guion()
{
    static GuionUI g;
    return g;
}

GuionUI& GuionUI::poner(Espera e)
{
    e.prueba = prueba_actual();
    esperas_.append(std::move(e));
    return *this;
}

GuionUI& GuionUI::esperar_mensaje(const QString& contiene)
{
    return poner({QStringLiteral("mensaje"), contiene});
}

GuionUI& GuionUI::responder_pregunta(Respuesta r, const QString& contiene)
{
    Espera e{QStringLiteral("pregunta"), contiene};
    e.respuesta = r;
    return poner(std::move(e));
}

GuionUI& GuionUI::responder_entrada(std::optional<QString> r, const QString& contiene)
{
    Espera e{QStringLiteral("entrada"), contiene};
    e.texto = std::move(r);
    return poner(std::move(e));
}

GuionUI& GuionUI::responder_clave(const QString& clave)
{
    Espera e{QStringLiteral("clave")};
    e.texto = clave;
    return poner(std::move(e));
}

GuionUI& GuionUI::responder_archivo(const QString& ruta)
{
    Espera e{QStringLiteral("archivo")};
    e.texto = ruta;
    return poner(std::move(e));
}

GuionUI& GuionUI::responder_carpeta(const QString& ruta)
{
    Espera e{QStringLiteral("carpeta")};
    e.texto = ruta;
    return poner(std::move(e));
}

GuionUI& GuionUI::responder_directorio(const QString& ruta)
{
    if (!formulario_registrado(QStringLiteral("FrmDirectorio")))
        registrar_formulario(QStringLiteral("FrmDirectorio"), [] { return new FrmDirectorio; });
    // a dialog closed by an earlier step goes first, so that the next one opens afresh
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return responder_modal(
        [ruta](QDialog& d) {
            if (!ruta.isEmpty()) {
                auto* arbol = d.findChild<QTreeView*>(QStringLiteral("Dir1"));
                auto* modelo = arbol ? qobject_cast<QFileSystemModel*>(arbol->model()) : nullptr;
                if (!modelo) {
                    fallar(QStringLiteral("FrmDirectorio sin su árbol de carpetas"));
                    return int(QDialog::Rejected);
                }
                emit arbol->doubleClicked(modelo->index(ruta));
            }
            if (auto* b = d.findChild<QPushButton*>(ruta.isEmpty() ? QStringLiteral("cmdCancelar") : QStringLiteral("cmdAceptar")))
                b->click();
            return d.result();
        },
        QStringLiteral("FrmDirectorio"));
}

GuionUI& GuionUI::responder_impresora(bool aceptar)
{
    Espera e{QStringLiteral("impresora")};
    e.aceptar = aceptar;
    return poner(std::move(e));
}

GuionUI& GuionUI::responder_modal(std::function<int(QDialog&)> accion, const QString& nombre_objeto)
{
    Espera e{QStringLiteral("modal"), nombre_objeto};
    e.modal = std::move(accion);
    return poner(std::move(e));
}

QStringList GuionUI::textos() const
{
    QStringList r;
    for (const Caja& c : cajas_)
        r << c.texto;
    return r;
}

GuionUI& GuionUI::al_mostrarse(std::function<void()> accion)
{
    if (esperas_.isEmpty())
        fallar(QStringLiteral("al_mostrarse sin una caja esperada"));
    else
        esperas_.last().al_mostrarse = std::move(accion);
    return *this;
}

std::optional<GuionUI::Espera> GuionUI::tomar(const Caja& c)
{
    cajas_.append(c);
    const QString describe = QStringLiteral("%1 \"%2\" (%3)").arg(c.clase, c.texto, c.titulo);
    if (esperas_.isEmpty()) {
        fallar(QStringLiteral("Caja inesperada: ") + describe);
        return std::nullopt;
    }
    Espera e = esperas_.takeFirst();
    if (e.prueba != prueba_actual())
        fallar(QStringLiteral("Expectativa de la prueba %1 usada en %2: %3").arg(e.prueba, prueba_actual(), describe));
    if (e.clase != c.clase) {
        fallar(QStringLiteral("Se esperaba %1 y llegó %2").arg(e.clase, describe));
        return std::nullopt;
    }
    if (!e.contiene.isEmpty() && !c.texto.contains(e.contiene)) {
        fallar(QStringLiteral("Se esperaba un texto con \"%1\" y llegó %2").arg(e.contiene, describe));
        return std::nullopt;
    }
    if (e.al_mostrarse)
        e.al_mostrarse();
    return e;
}

void GuionUI::verificar()
{
    if (!esperas_.isEmpty()) {
        QStringList quedan;
        for (const Espera& e : esperas_)
            quedan << e.clase + QLatin1Char(' ') + e.contiene;
        esperas_.clear();
        fallar(QStringLiteral("Quedaron cajas esperadas sin mostrarse: ") + quedan.join(QStringLiteral(", ")));
    }
    cajas_.clear();
}

void GuionUI::reiniciar()
{
    esperas_.clear();
    cajas_.clear();
}

void GuionUI::mensaje(TipoMensaje tipo, const QString& titulo, const QString& texto)
{
    tomar({QStringLiteral("mensaje"), tipo, titulo, texto});
}

Respuesta GuionUI::pregunta(const QString& titulo, const QString& texto, bool con_cancelar, bool no_por_defecto)
{
    const auto e = tomar({QStringLiteral("pregunta"), TipoMensaje::Informacion, titulo, texto,
                          con_cancelar ? QStringLiteral("Sí/No/Cancelar") : QStringLiteral("Sí/No"), no_por_defecto,
                          QStringLiteral("pregunta")});
    return e ? e->respuesta : Respuesta::No;
}

Respuesta GuionUI::pregunta_informacion(const QString& titulo, const QString& texto)
{
    const auto e = tomar({QStringLiteral("pregunta"), TipoMensaje::Informacion, titulo, texto, QStringLiteral("Sí/No"), false,
                          QStringLiteral("información")});
    return e ? e->respuesta : Respuesta::No;
}

Respuesta GuionUI::pregunta_sencilla(const QString& titulo, const QString& texto)
{
    const auto e = tomar({QStringLiteral("pregunta"), TipoMensaje::Sencillo, titulo, texto, QStringLiteral("Sí/No")});
    return e ? e->respuesta : Respuesta::No;
}

Respuesta GuionUI::pregunta_aceptar(const QString& titulo, const QString& texto)
{
    const auto e = tomar({QStringLiteral("pregunta"), TipoMensaje::Informacion, titulo, texto, QStringLiteral("Aceptar/Cancelar"),
                          false, QStringLiteral("pregunta")});
    return e ? e->respuesta : Respuesta::No;
}

std::optional<QString> GuionUI::entrada(const QString& titulo, const QString& texto, const QString&)
{
    const auto e = tomar({QStringLiteral("entrada"), TipoMensaje::Informacion, titulo, texto});
    return e ? e->texto : std::nullopt;
}

QString GuionUI::clave_supervisor()
{
    const auto e = tomar({QStringLiteral("clave"), TipoMensaje::Informacion, QStringLiteral("Acceso"), {}});
    return e && e->texto ? e->texto->trimmed() : QString();
}

QString GuionUI::abrir_archivo(const QString& titulo, const QString&, const QString& filtro)
{
    // recorded with its filter as the box's text
    const auto e = tomar({QStringLiteral("archivo"), TipoMensaje::Informacion, titulo, filtro});
    return e && e->texto ? *e->texto : QString();
}

QString GuionUI::guardar_archivo(const QString& titulo, const QString&, const QString&)
{
    const auto e = tomar({QStringLiteral("archivo"), TipoMensaje::Informacion, titulo, {}});
    return e && e->texto ? *e->texto : QString();
}

QString GuionUI::elegir_carpeta(const QString& titulo, const QString&)
{
    const auto e = tomar({QStringLiteral("carpeta"), TipoMensaje::Informacion, titulo, {}});
    return e && e->texto ? *e->texto : QString();
}

bool GuionUI::elegir_impresora(QPrinter&)
{
    const auto e = tomar({QStringLiteral("impresora"), TipoMensaje::Informacion, {}, {}});
    return e && e->aceptar;
}

int GuionUI::ejecutar_modal(QDialog& dialogo)
{
    const auto e = tomar({QStringLiteral("modal"), TipoMensaje::Informacion, dialogo.windowTitle(), dialogo.objectName()});
    if (!e || !e->modal)
        return QDialog::Rejected;
    return e->modal(dialogo);
}

bool LanzadorPrueba::iniciar(const QString& programa, const QStringList& argumentos, bool)
{
    iniciados << (QStringList{programa} + argumentos).join(QLatin1Char(' '));
    return resultado;
}

bool LanzadorPrueba::abrir_documento(const QString& ruta_o_url)
{
    iniciados << ruta_o_url;
    return resultado;
}

LanzadorPrueba& lanzador_prueba()
{
    static LanzadorPrueba l;
    return l;
}

}  // namespace morvel::prueba
