#include "schema/frm_crear_empresa.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "schema/crear_empresa.h"
#include "schema/frm_db.h"
#include "schema/lista_pasos.h"
#include "schema/listas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace morvel {

namespace {

// Place of each list on the progress bar: base tables, keys, default rows, structure update.
int inicio_lista(const QString& lista)
{
    int inicio = 0;
    if (lista == QLatin1String("T"))
        return inicio;
    inicio += static_cast<int>(lista_tablas_base().size());
    if (lista == QLatin1String("K"))
        return inicio;
    inicio += static_cast<int>(lista_claves_foraneas().size());
    if (lista == QLatin1String("D"))
        return inicio;
    return inicio + static_cast<int>(lista_datos_iniciales().size());
}

int total_avance()
{
    return inicio_lista(QStringLiteral("A")) + static_cast<int>(lista_actualizacion().pasos.size());
}

void mensaje_fuente(bool creada, const QString& motivo)
{
    // (the driver manager's reason goes to the log only)
    if (!creada && !motivo.isEmpty())
        qWarning("No se pudo registrar el origen de datos: %s", qUtf8Printable(motivo));
    ui().mensaje(TipoMensaje::Sencillo, QGuiApplication::applicationDisplayName(),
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
    prgAvance->setRange(0, total_avance());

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
    aplicar_estilo_formulario(this);
    lblproceso->hide();
    prgAvance->hide();
}

void FrmCrearEmpresa::reject()
{
    // the window stays while a creation runs: it ends with its own message
    if (ocupado_)
        return;
    QDialog::reject();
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
    ocupado_ = true;
    cmdCrear->setEnabled(false);
    cmdSalir->setEnabled(false);
    prgAvance->setValue(0);
    lblproceso->show();
    prgAvance->show();
    QCoreApplication::processEvents();
}

void FrmCrearEmpresa::terminar()
{
    ocupado_ = false;
    lblproceso->hide();
    prgAvance->hide();
    cmdCrear->setEnabled(true);
    cmdSalir->setEnabled(true);
    QCoreApplication::processEvents();
}

void FrmCrearEmpresa::avance(const QString& lista, int hecho, int total)
{
    prgAvance->setValue(inicio_lista(lista) + std::min(hecho, total));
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
    s.clave_mysql = pedir_clave(QStringLiteral("Mysql"), QStringLiteral("Introduzca la Clave"), this).value_or(QString());
    // A connection of its own: the company the user may be working on stays open.
    Conexion servidor;
    try {
        ParametrosMysql p;
        p.servidor = s.servidor_mysql;
        p.usuario = s.usuario_mysql;
        p.clave = s.clave_mysql;
        servidor.abrir_mysql(p);
        crear_base_datos_empresa(servidor, prefijo + nombre,
                                 [this](const QString& l, int h, int t) { avance(l, h, t); });
        QString motivo;
        mensaje_fuente(crear_origen_datos_mysql(prefijo + u' ' + nombre, &motivo), motivo);
        servidor.cerrar();
        terminar();
        mostrar_informacion(QStringLiteral("Proceso completado con Éxito "));
        accept();
    } catch (const ErrorBD& e) {
        servidor.cerrar();
        terminar();
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCrearEmpresa::crear_empresa_sqlite()
{
    const QString nombre = txtNombre->text().trimmed();
    QString mensaje;
    // (no name is asked for: an empty one gives the folder and data source of the prefix and a blank)
    if (!nombre_empresa_valido(nombre, &mensaje, true)) {
        mostrar_advertencia(mensaje);
        return;
    }
    const QString fuente = txtPvn->text() + u' ' + nombre;
    // A company file already in the folder stays as it is: only its data source is registered again.
    const QString existente = QDir(ruta_en_datos(fuente)).filePath(QStringLiteral("dbempresa.db"));
    empezar();
    try {
        const QString archivo =
            QFileInfo::exists(existente)
                ? existente
                : morvel::crear_empresa_sqlite(fuente, [this](const QString& l, int h, int t) { avance(l, h, t); });
        terminar();
        QString motivo;
        mensaje_fuente(crear_origen_datos_sqlite(fuente, archivo, &motivo), motivo);
        accept();
    } catch (const ErrorBD& e) {
        terminar();
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmCrearEmpresa::crear_origen_datos_mysql(const QString& nombre_fuente, QString* error)
{
    // No password is written into a data source: the station keeps it.
    const Sesion& s = sesion();
    return registrar_fuente_empresa_mysql(nombre_fuente, s.servidor_mysql, s.usuario_mysql, s.clave_mysql,
                                          txtPvn->text() + txtNombre->text().trimmed(), error);
}

bool FrmCrearEmpresa::crear_origen_datos_sqlite(const QString& nombre_fuente, const QString& archivo, QString* error)
{
    return registrar_fuente_empresa_sqlite(nombre_fuente, archivo, error);
}

}  // namespace morvel
