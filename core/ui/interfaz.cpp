#include "core/ui/interfaz.h"
#include "core/ui/tras_guardado.h"

#include "core/ui/formularios.h"
#include "core/ui/frm_clave.h"

#include "core/sesion.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

Interfaz::~Interfaz() = default;

namespace {
Interfaz* instalada = nullptr;

QWidget* padre()
{
    return QApplication::activeWindow();
}
}  // namespace

Interfaz& ui()
{
    static InterfazQt qt;
    return instalada ? *instalada : qt;
}

void instalar_interfaz(Interfaz* i)
{
    instalada = i;
}

void mostrar_advertencia(const QString& texto, const QString& descripcion_error)
{
    // (a failure met by a step after a completed save says the save is kept)
    if (texto.isEmpty() && mostrar_falla_tras_guardado(descripcion_error))
        return;
    const QString m = texto.isEmpty() ? descripcion_error + QLatin1Char(' ') : texto;
    ui().mensaje(TipoMensaje::Advertencia, sesion().titulo_advertencia, m);
}

void mostrar_informacion(const QString& texto)
{
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, texto);
}

bool preguntar(const QString& texto, bool no_por_defecto)
{
    return ui().pregunta(sesion().titulo_decision, texto, false, no_por_defecto) == Respuesta::Si;
}

void InterfazQt::mensaje(TipoMensaje tipo, const QString& titulo, const QString& texto)
{
    switch (tipo) {
    case TipoMensaje::Advertencia:
        QMessageBox::warning(padre(), titulo, texto);
        break;
    case TipoMensaje::Informacion:
        QMessageBox::information(padre(), titulo, texto);
        break;
    case TipoMensaje::Critico:
        QMessageBox::critical(padre(), titulo, texto);
        break;
    case TipoMensaje::Sencillo: {
        QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, padre());
        caja.exec();
        break;
    }
    }
}

namespace {
Respuesta preguntar_con_icono(QMessageBox::Icon icono, const QString& titulo, const QString& texto, bool con_cancelar,
                              bool no_por_defecto)
{
    QMessageBox caja(icono, titulo, texto, QMessageBox::NoButton, padre());
    auto* si = caja.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
    auto* no = caja.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    QPushButton* cancelar = con_cancelar ? caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole) : nullptr;
    caja.setDefaultButton(no_por_defecto ? no : si);
    if (cancelar)
        caja.setEscapeButton(cancelar);
    else
        caja.setEscapeButton(no);
    caja.exec();
    if (caja.clickedButton() == si)
        return Respuesta::Si;
    if (cancelar && caja.clickedButton() == cancelar)
        return Respuesta::Cancelar;
    return Respuesta::No;
}
}  // namespace

Respuesta InterfazQt::pregunta(const QString& titulo, const QString& texto, bool con_cancelar, bool no_por_defecto)
{
    return preguntar_con_icono(QMessageBox::Question, titulo, texto, con_cancelar, no_por_defecto);
}

Respuesta InterfazQt::pregunta_sencilla(const QString& titulo, const QString& texto)
{
    return preguntar_con_icono(QMessageBox::NoIcon, titulo, texto, false, false);
}

Respuesta InterfazQt::pregunta_informacion(const QString& titulo, const QString& texto)
{
    return preguntar_con_icono(QMessageBox::Information, titulo, texto, false, false);
}

Respuesta InterfazQt::pregunta_aceptar(const QString& titulo, const QString& texto)
{
    QMessageBox caja(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, padre());
    auto* aceptar = caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    auto* cancelar = caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    caja.setDefaultButton(aceptar);
    caja.setEscapeButton(cancelar);
    caja.exec();
    return caja.clickedButton() == aceptar ? Respuesta::Si : Respuesta::No;
}

std::optional<QString> pedir_clave(const QString& titulo, const QString& texto, QWidget* padre_dialogo)
{
    QInputDialog d(padre_dialogo ? padre_dialogo : padre());
    d.setObjectName(QStringLiteral("InputClave"));
    d.setWindowTitle(titulo);
    d.setLabelText(texto);
    d.setTextEchoMode(QLineEdit::Password);
    d.setTextValue(QString());
    if (ui().ejecutar_modal(d) != QDialog::Accepted)
        return std::nullopt;
    return d.textValue();
}

std::optional<QString> InterfazQt::entrada(const QString& titulo, const QString& texto, const QString& valor_inicial)
{
    bool ok = false;
    const QString r = QInputDialog::getText(padre(), titulo, texto, QLineEdit::Normal, valor_inicial, &ok);
    if (!ok)
        return std::nullopt;
    return r;
}

QString InterfazQt::clave_supervisor()
{
    // The program's prompt "Acceso" (FrmClave of the users module).
    return mostrar_frm_clave(padre());
}

QString InterfazQt::abrir_archivo(const QString& titulo, const QString& carpeta, const QString& filtro)
{
    return QFileDialog::getOpenFileName(padre(), titulo, carpeta, filtro);
}

QString InterfazQt::guardar_archivo(const QString& titulo, const QString& ruta, const QString& filtro)
{
    return QFileDialog::getSaveFileName(padre(), titulo, ruta, filtro);
}

QString InterfazQt::elegir_carpeta(const QString& titulo, const QString& carpeta)
{
    return QFileDialog::getExistingDirectory(padre(), titulo, carpeta);
}

bool InterfazQt::elegir_impresora(QPrinter& impresora)
{
    QPrintDialog d(&impresora, padre());
    return d.exec() == QDialog::Accepted;
}

int InterfazQt::ejecutar_modal(QDialog& dialogo)
{
    if (!dialogo.isVisible()) ajustar_tamano_formulario(&dialogo);
    return dialogo.exec();
}

}  // namespace morvel
