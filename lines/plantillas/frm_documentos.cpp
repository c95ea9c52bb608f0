#include "lines/plantillas/frm_documentos.h"

#include "config/formularios_config.h"
#include "core/db/conexion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "lines/plantillas/documentos_plantilla.h"
#include "lines/plantillas/variables_plantilla.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {
QLineEdit* caja(QWidget* padre, const char* nombre, int largo)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(QLatin1String(nombre));
    c->setMaxLength(largo);
    return c;
}
}  // namespace

FrmDocumentos::FrmDocumentos(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmDocumentos"));
    setWindowTitle(QStringLiteral("Documentos Personalizados"));
    txtId = caja(this, "txtId", 10);
    txtId->setReadOnly(true);
    txtReferencia = caja(this, "txtReferencia", 255);
    txtDocumento = caja(this, "txtDocumento", 255);
    cmdBuscar = crear_boton(this, QStringLiteral("cmdBuscar"), QStringLiteral("..."));
    txtObservacion = caja(this, "txtObservacion", 255);
    cmdAdd = crear_boton(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdEliminar = crear_boton(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));

    auto* capa = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("ID:"), txtId);
    f->addRow(QStringLiteral("Título:"), txtReferencia);
    auto* ruta = new QHBoxLayout;
    ruta->addWidget(txtDocumento, 1);
    ruta->addWidget(cmdBuscar);
    f->addRow(QStringLiteral("Documento:"), ruta);
    f->addRow(QStringLiteral("Observación:"), txtObservacion);
    capa->addLayout(f);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdAdd);
    b->addWidget(cmdEliminar);
    b->addStretch();
    b->addWidget(cmdSalir);
    capa->addLayout(b);

    connect(cmdBuscar, &QPushButton::clicked, this, &FrmDocumentos::buscar);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmDocumentos::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmDocumentos::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    cargar_documento();
}

void FrmDocumentos::cargar_documento()
{
    const int id = traspaso_plantilla().documento_plantilla_id;
    txtId->setText(QString::number(id));
    try {
        if (const auto d = leer_documento_plantilla(id)) {
            txtReferencia->setText(d->referencia);
            txtDocumento->setText(d->ruta);
            txtObservacion->setText(d->observacion);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmDocumentos::buscar()
{
    const QString archivo = ui().abrir_archivo(QString(), QString(), QString());
    if (!archivo.isEmpty())
        txtDocumento->setText(archivo);
}

void FrmDocumentos::guardar()
{
    if (txtReferencia->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un título"));
        return;
    }
    if (txtDocumento->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe ubicar el archivo a imprimir"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma guardar los datos seleccionados?")))
        return;
    DocumentoPlantilla d;
    d.id = txtId->text().toInt();
    d.referencia = txtReferencia->text();
    d.ruta = txtDocumento->text();
    d.observacion = txtObservacion->text();
    d.tipo = traspaso().plantilla_tipo;
    try {
        if (guardar_documento_plantilla(d) == ResultadoDocumento::NoExiste) {
            mostrar_advertencia(QStringLiteral("El documento fue eliminado por otro usuario"));
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    accept();
}

void FrmDocumentos::eliminar()
{
    if (txtId->text().toInt() == 0)
        return;
    if (preguntar(QStringLiteral("¿Confirma eliminar el documento?"))) {
        try {
            eliminar_documento_plantilla(txtId->text().toInt());
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
    accept();
}

}  // namespace morvel
