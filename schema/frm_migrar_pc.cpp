#include "schema/frm_migrar_pc.h"

#include "core/db/empresas.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QString kTitulo = QStringLiteral("Importar Plan de Cuenta");
const QString kDebeSeleccionar = QStringLiteral("Debe Seleccionar una empresa");
const QString kTieneQueSeleccionar = QStringLiteral("Tiene que seleccionar una empresa");

}  // namespace

QString pregunta_reemplazo_plan_cuentas()
{
    return QStringLiteral("Atención se eliminarán todos los registros \rdel plan de cuentas,¿Desea Continuar?");
}

FrmMigrarPC::FrmMigrarPC(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmMigrarPC"));
    setWindowTitle(kTitulo);
    setProperty("Tag", QStringLiteral("Contabilidad"));

    lblStep3 = new QLabel(QStringLiteral("&Empresa:"), this);
    lblStep3->setObjectName(QStringLiteral("lblStep3"));
    cboDSNList = new QComboBox(this);
    cboDSNList->setObjectName(QStringLiteral("cboDSNList"));
    cboDSNList->setMinimumContentsLength(30);
    lblStep3->setBuddy(cboDSNList);
    cmdRefrescar = new QToolButton(this);
    cmdRefrescar->setObjectName(QStringLiteral("cmdRefrescar"));
    cmdRefrescar->setIcon(imagen_cv(3));
    cmdRefrescar->setToolTip(QStringLiteral("Refresca la Lista de Empresas "));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels(encabezados_lista_catalogo());
    Lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdImportar = new QPushButton(QStringLiteral("Importar"), this);
    cmdImportar->setObjectName(QStringLiteral("cmdImportar"));
    cmdImportar->setAutoDefault(false);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(lblStep3);
    arriba->addWidget(cboDSNList, 1);
    arriba->addWidget(cmdRefrescar);
    arriba->addStretch();
    arriba->addWidget(cmdImportar);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(Lista, 1);
    capa->addWidget(StatusBar1);
    resize(760, 460);

    connect(cmdRefrescar, &QToolButton::clicked, this, &FrmMigrarPC::refrescar);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmMigrarPC::importar);

    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    const QString palabra = sesion().palabra_linea_comandos;
    if (palabra == QLatin1String("PVNA"))
        ShowFolderList(carpeta_datos());
    else if (palabra.isEmpty() || palabra == QLatin1String("MySql"))
        GetDSNsAndDrivers();
    else if (palabra == QLatin1String("PVNM"))
        ShowDBMySql();
}

void FrmMigrarPC::llenar_empresas(const QStringList& empresas)
{
    cboDSNList->clear();
    cboDSNList->addItems(empresas);
    // No company is chosen for the user: the list starts on "(Ninguno)".
    cboDSNList->setCurrentIndex(cboDSNList->count() > 0 ? 0 : -1);
}

void FrmMigrarPC::GetDSNsAndDrivers()
{
    llenar_empresas(listar_empresas_origen(QString()));
}

void FrmMigrarPC::ShowFolderList(const QString& carpeta)
{
    llenar_empresas(morvel::ShowFolderList(carpeta));
}

void FrmMigrarPC::ShowDBMySql()
{
    try {
        llenar_empresas(listar_empresas_origen(QStringLiteral("PVNM")));
    } catch (const ErrorBD& e) {
        llenar_empresas({kNinguno});
        mostrar_advertencia(QString(), e.mensaje());
    }
}

QString FrmMigrarPC::empresa_elegida() const
{
    return cboDSNList->currentText();
}

void FrmMigrarPC::mostrar_estado(const QString& texto)
{
    StatusBar1->showMessage(texto);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FrmMigrarPC::mostrar_filas()
{
    Lista->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(filas_.size());
    for (const FilaCatalogo& f : filas_)
        items.append(new QTreeWidgetItem(f.columnas));
    Lista->addTopLevelItems(items);
}

void FrmMigrarPC::refrescar()
{
    const int tipo = traspaso().busqueda_tipo;
    if (!tipo_catalogo_valido(tipo))
        return;
    const QString empresa = empresa_elegida();
    if (empresa.isEmpty() || empresa == kNinguno) {
        mostrar_advertencia(kDebeSeleccionar);
        return;
    }
    try {
        abrir_conexion_origen(conexion_origen_, sesion().palabra_linea_comandos, empresa);
        // The whole catalogue is read before the list changes: a failed listing leaves it as it was.
        filas_ = listar_catalogo_origen(conexion_origen_, tipo);
        empresa_listada_ = empresa;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_filas();
}


void FrmMigrarPC::importar()
{
    const int tipo = traspaso().busqueda_tipo;
    if (!tipo_catalogo_valido(tipo))
        return;
    QList<FilaCatalogo> filas;
    QString empresa;
    if (tipo == CatalogoTiposDocumento) {
        // Document types are read again from the chosen company, whatever the list holds; the
        // source is read whole before anything of this company changes.
        empresa = empresa_elegida();
        if (empresa.isEmpty() || empresa == kNinguno) {
            mostrar_advertencia(kDebeSeleccionar);
            return;
        }
        try {
            abrir_conexion_origen(conexion_origen_, sesion().palabra_linea_comandos, empresa);
            filas = listar_catalogo_origen(conexion_origen_, tipo);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
        // a source without document types brings none: this company's stay, and the copy ends
        if (filas.isEmpty()) {
            accept();
            return;
        }
    } else {
        if (filas_.isEmpty()) {
            mostrar_advertencia(kTieneQueSeleccionar);
            return;
        }
        filas = filas_;
        empresa = empresa_listada_;
    }
    // The chart of accounts is asked for here; the other catalogues' openers ask their own questions.
    if (tipo == CatalogoPlanCuentas && !preguntar(pregunta_reemplazo_plan_cuentas()))
        return;

    ResultadoCopia r;
    QStringList advertencias;
    const auto advertir = [&] {
        for (const QString& a : std::as_const(advertencias))
            mostrar_advertencia(QString(), a);
    };
    try {
        r = copiar_catalogo(
            tipo, filas, [this](const QString& t) { mostrar_estado(t); },
            [this](const QString& t) {
                setWindowTitle(t);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            },
            &advertencias);
    } catch (const ErrorBD& e) {
        advertir();
        StatusBar1->clearMessage();
        mostrar_advertencia(QStringLiteral("No se copió nada; esta empresa quedó como estaba.\r\n") + e.mensaje());
        return;
    }
    advertir();
    if (tipo == CatalogoTiposDocumento) {
        accept();
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso Completado"));
    registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + empresa, this);
    accept();
}

}  // namespace morvel
