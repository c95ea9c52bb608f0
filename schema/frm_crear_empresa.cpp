#include "schema/frm_crear_empresa.h"

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "schema/crear_empresa.h"
#include "schema/frm_db.h"
#include "core/ui/estilo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

// Statements of each list, for the progress bar: base tables, keys, default rows, update.
int inicio_lista(const QString& lista)
{
    if (lista == QLatin1String("K"))
        return 135;
    if (lista == QLatin1String("D"))
        return 135 + 59;
    if (lista == QLatin1String("A"))
        return 135 + 59 + 26;
    return 0;
}
constexpr int kTotalAvance = 135 + 59 + 26 + 1;

// The masked prompt for the server password, through the user-interface seam.
QString pedir_clave(QWidget* padre)
{
    QInputDialog d(padre);
    d.setObjectName(QStringLiteral("InputClave"));
    d.setWindowTitle(QStringLiteral("Mysql"));
    d.setLabelText(QStringLiteral("Introduzca la Clave"));
    d.setTextEchoMode(QLineEdit::Password);
    d.setTextValue(QString());
    if (ui().ejecutar_modal(d) != QDialog::Accepted)
        return {};
    return d.textValue();
}

void mensaje_fuente(bool creada)
{
    ui().mensaje(TipoMensaje::Informacion, QGuiApplication::applicationDisplayName(),
                 creada ? QStringLiteral("El DSN de usuario se ha creado correctamente.")
                        : QStringLiteral("No se ha podido crear el DSN de usuario especificado."));
}

}  // namespace

FrmCrearEmpresa::FrmCrearEmpresa(FrmDb* origen, QWidget* padre) : QDialog(padre), origen_(origen)
{
    setObjectName(QStringLiteral("FrmCrearEmpresa"));
    setWindowTitle(QStringLiteral("Crear Empresa"));
    Label1 = new QLabel(QStringLiteral("Empresa:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtPvn = new QLineEdit(QStringLiteral("PVN"), this);
    txtPvn->setObjectName(QStringLiteral("txtPvn"));
    txtPvn->setEnabled(false);
    txtPvn->setMaximumWidth(60);
    txtNombre = new QLineEdit(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    cmdCrear = new QPushButton(QStringLiteral("Crear"), this);
    cmdCrear->setObjectName(QStringLiteral("cmdCrear"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    lblproceso = new QLabel(QStringLiteral("Espere Procesando..."), this);
    lblproceso->setObjectName(QStringLiteral("lblproceso"));
    prgAvance = new QProgressBar(this);
    prgAvance->setObjectName(QStringLiteral("prgAvance"));
    prgAvance->setRange(0, kTotalAvance);

    auto* nombre = new QHBoxLayout;
    nombre->addWidget(Label1);
    nombre->addWidget(txtPvn);
    nombre->addWidget(txtNombre, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdCrear);
    botones->addWidget(cmdSalir);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(nombre);
    lay->addWidget(lblproceso);
    lay->addWidget(prgAvance);
    lay->addLayout(botones);

    connect(txtNombre, &QLineEdit::textEdited, this, &FrmCrearEmpresa::quitar_blancos);
    connect(cmdCrear, &QPushButton::clicked, this, &FrmCrearEmpresa::crear);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    lblproceso->hide();
    prgAvance->hide();
    aplicar_estilo_formulario(this);
}

void FrmCrearEmpresa::quitar_blancos(const QString& texto)
{
    if (!texto.contains(u' '))
        return;
    const int cursor = txtNombre->cursorPosition();
    const int antes = static_cast<int>(texto.left(cursor).count(u' '));
    QString limpio = texto;
    limpio.remove(u' ');
    txtNombre->setText(limpio);
    txtNombre->setCursorPosition(cursor - antes);
}

void FrmCrearEmpresa::crear()
{
    if (!origen_)
        return;
    if (origen_->Option1->isChecked())
        crear_empresa_sqlite();
    else if (origen_->Option2->isChecked())
        crear_empresa_mysql();
}

void FrmCrearEmpresa::empezar()
{
    cmdCrear->setEnabled(false);
    cmdSalir->setEnabled(false);
    prgAvance->setValue(0);
    lblproceso->show();
    prgAvance->show();
    QCoreApplication::processEvents();
}

void FrmCrearEmpresa::terminar()
{
    lblproceso->hide();
    prgAvance->hide();
    cmdCrear->setEnabled(true);
    cmdSalir->setEnabled(true);
    QCoreApplication::processEvents();
}

void FrmCrearEmpresa::avance(const QString& lista, int hecho, int)
{
    prgAvance->setValue(inicio_lista(lista) + hecho);
    QCoreApplication::processEvents();
}

void FrmCrearEmpresa::crear_empresa_mysql()
{
    const QString nombre = txtNombre->text().trimmed();
    QString mensaje;
    if (!nombre_empresa_valido(nombre, &mensaje)) {
        mostrar_advertencia(mensaje);
        return;
    }
    const QString prefijo = txtPvn->text();
    Sesion& s = sesion();
    empezar();
    s.servidor_mysql = ui().entrada(QStringLiteral("Mysql"), QStringLiteral("Introduzca el nombre del Servidor"),
                                    QStringLiteral("localhost"))
                           .value_or(QString());
    s.usuario_mysql =
        ui().entrada(QStringLiteral("Mysql"), QStringLiteral("Introduzca el Usuario"), QStringLiteral("root")).value_or(QString());
    s.clave_mysql = pedir_clave(this);
    try {
        ParametrosMysql p;
        p.servidor = s.servidor_mysql;
        p.usuario = s.usuario_mysql;
        p.clave = s.clave_mysql;
        s.conexion.abrir_mysql(p);
        crear_base_datos_empresa(prefijo + nombre,
                                 [this](const QString& l, int h, int t) { avance(l, h, t); });
        mensaje_fuente(crear_origen_datos_mysql(prefijo + u' ' + nombre));
        s.conexion.cerrar();
        terminar();
        mostrar_informacion(QStringLiteral("Proceso completado con Éxito "));
        accept();
    } catch (const ErrorBD& e) {
        s.conexion.cerrar();
        terminar();
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCrearEmpresa::crear_empresa_sqlite()
{
    const QString nombre = txtNombre->text().trimmed();
    QString mensaje;
    if (!nombre_empresa_valido(nombre, &mensaje)) {
        mostrar_advertencia(mensaje);
        return;
    }
    const QString fuente = txtPvn->text() + u' ' + nombre;
    empezar();
    try {
        const QString archivo =
            morvel::crear_empresa_sqlite(fuente, [this](const QString& l, int h, int t) { avance(l, h, t); });
        terminar();
        mensaje_fuente(crear_origen_datos_sqlite(fuente, archivo));
        accept();
    } catch (const ErrorBD& e) {
        terminar();
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmCrearEmpresa::crear_origen_datos_mysql(const QString& nombre_fuente)
{
    // No password is written into a data source: the login asks for it.
    const Sesion& s = sesion();
    return registrar_fuente_empresa_mysql(nombre_fuente, s.servidor_mysql, s.usuario_mysql,
                                          txtPvn->text() + txtNombre->text().trimmed());
}

bool FrmCrearEmpresa::crear_origen_datos_sqlite(const QString& nombre_fuente, const QString& archivo)
{
    return registrar_fuente_empresa_sqlite(nombre_fuente, archivo);
}

}  // namespace morvel
