#include "lines/plantillas/frm_lst_doc.h"

#include "config/formularios_config.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/combinar_documento.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "lines/plantillas/documentos_plantilla.h"
#include "lines/plantillas/frm_documentos.h"
#include "lines/plantillas/variables_plantilla.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QString kApp = QStringLiteral("Tornesk");
const QString kSeccion = QStringLiteral("Registro");
const QString kSinDocumento = QStringLiteral("Debe seleccionar un documento para continuar");
constexpr int kRuta = Qt::UserRole;
constexpr int kId = Qt::UserRole + 1;
}  // namespace

FrmlstDoc::FrmlstDoc(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmlstDoc"));
    setWindowTitle(QStringLiteral("Lista de Documentos"));
    Lista = new QListWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    chkFecha = new QCheckBox(QStringLiteral("Fecha Personalizada"), this);
    chkFecha->setObjectName(QStringLiteral("chkFecha"));
    DtpFecha = new CajaFecha(this);
    DtpFecha->setObjectName(QStringLiteral("DtpFecha"));
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    chkPer = new QCheckBox(QStringLiteral("Cargar Variables Personalizadas"), this);
    chkPer->setObjectName(QStringLiteral("chkPer"));
    cmdImprimir = crear_boton(this, QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir"));
    cmdVariable = crear_boton(this, QStringLiteral("cmdVariable"), QStringLiteral("Variable"));
    cmdFideicomiso = crear_boton(this, QStringLiteral("cmdFideicomiso"), QStringLiteral("Fideicomiso"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista, 1);
    auto* fecha = new QHBoxLayout;
    fecha->addWidget(chkFecha);
    fecha->addWidget(DtpFecha);
    fecha->addStretch();
    capa->addLayout(fecha);
    capa->addWidget(chkPer);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdImprimir);
    b->addWidget(cmdVariable);
    b->addWidget(cmdFideicomiso);
    b->addStretch();
    b->addWidget(cmdSalir);
    capa->addLayout(b);

    connect(chkFecha, &QCheckBox::toggled, DtpFecha, &QWidget::setEnabled);
    connect(chkPer, &QCheckBox::clicked, this,
            [this] { guardar_ajuste(kApp, kSeccion, QStringLiteral("vv"), chkPer->isChecked() ? QStringLiteral("1") : QStringLiteral("0")); });
    connect(Lista, &QListWidget::itemDoubleClicked, this, &FrmlstDoc::editar);
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmlstDoc::imprimir);
    connect(cmdVariable, &QPushButton::clicked, this, &FrmlstDoc::variables);
    connect(cmdFideicomiso, &QPushButton::clicked, this, &FrmlstDoc::fideicomiso);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdImprimir, 8);
    asignar_imagen_boton(cmdSalir, 6);
    // The client form opens the list with the client in hand: its catalogue is the one shown by
    // "Variable" until a print builds it again.
    if (traspaso().plantilla_tipo == kPlantillaCliente)
        cargar_variables_plantilla_cliente();
    cargar_lista_documentos();
    chkPer->setChecked(leer_ajuste(kApp, kSeccion, QStringLiteral("vv"), chkPer->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                           .toString() == QLatin1String("1"));
}

void FrmlstDoc::cargar_lista_documentos()
{
    DtpFecha->setDate(hoy());
    chkFecha->setChecked(false);
    DtpFecha->setEnabled(false);
    Lista->clear();
    auto* nuevo = new QListWidgetItem(QStringLiteral("(Nuevo)"), Lista);
    nuevo->setData(kRuta, QString());
    nuevo->setData(kId, 0);
    try {
        for (const DocumentoPlantilla& d : leer_documentos_plantilla(traspaso().plantilla_tipo)) {
            auto* e = new QListWidgetItem(imagen_cv(1), d.referencia, Lista);
            e->setData(kRuta, d.ruta);
            e->setData(kId, d.id);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmlstDoc::editar(QListWidgetItem* entrada)
{
    if (!entrada)
        return;
    traspaso_plantilla().documento_plantilla_id = entrada->data(kId).toInt();
    QPointer<FrmDocumentos> f = new FrmDocumentos(this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    mostrar_formulario_modal(f);
    cargar_lista_documentos();
}

void FrmlstDoc::cargar_variables_personalizadas()
{
    const int tipo = traspaso().plantilla_tipo;
    const QDate fecha = chkFecha->isChecked() ? DtpFecha->date() : QDate();
    std::optional<std::pair<QString, QString>> valores;
    if (chkPer->isChecked()) {
        const QString titulo = QStringLiteral("Variables Personalizadas");
        const QString v01 = leer_ajuste(kApp, kSeccion, QStringLiteral("v01")).toString();
        const QString v02 = leer_ajuste(kApp, kSeccion, QStringLiteral("v02")).toString();
        const QString uno = ui().entrada(titulo, QStringLiteral("Introduzca el valor de la variable 01"), v01).value_or(QString());
        const QString dos = ui().entrada(titulo, QStringLiteral("Introduzca el valor de la variable 02"), v02).value_or(QString());
        valores.emplace(uno, dos);
        guardar_ajuste(kApp, kSeccion, QStringLiteral("v01"), valores->first);
        guardar_ajuste(kApp, kSeccion, QStringLiteral("v02"), valores->second);
    }
    morvel::cargar_variables_personalizadas(tipo, fecha, valores);
}

void FrmlstDoc::imprimir()
{
    QListWidgetItem* entrada = Lista->currentItem();
    if (!entrada)
        return;
    const Traspaso& t = traspaso();
    const int tipo = t.plantilla_tipo;
    if (tipo == kPlantillaCliente)
        cargar_variables_plantilla_cliente();
    else
        cargar_variables_plantilla_contrato();
    ClavePlantilla clave;
    clave.tipo_cliente = t.busqueda_valor2;
    clave.codigo_cliente = t.busqueda_codigo;
    clave.tipo_contrato = t.documento_dato4;
    clave.numero_contrato = traspaso_plantilla().cxc_dato_lista;
    clave.servicio = traspaso_plantilla().servicio_id;
    try {
        calcular_valores_plantilla(tipo, clave);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_variables_personalizadas();
    const QString ruta = entrada->data(kRuta).toString().trimmed();
    if (ruta.isEmpty()) {
        mostrar_advertencia(kSinDocumento);
        return;
    }
    combinar_documento_word(ruta, 0, 0, this, -1);
}

void FrmlstDoc::fideicomiso()
{
    QListWidgetItem* entrada = Lista->currentItem();
    if (!entrada)
        return;
    const QString ruta = entrada->data(kRuta).toString().trimmed();
    if (ruta.isEmpty()) {
        mostrar_advertencia(kSinDocumento);
        return;
    }
    traspaso().campo_presupuesto = ruta;
    accept();
}

void FrmlstDoc::variables()
{
    QPointer<FrmVariables> f = new FrmVariables(this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    mostrar_formulario_modal(f);
}

QString FrmlstDoc::cantidadletras(int n) { return morvel::cantidadletras(n); }

FrmVariables::FrmVariables(QWidget* padre) : QDialog(padre), hoja_(new Hoja)
{
    setObjectName(QStringLiteral("FrmVariables"));
    setWindowTitle(QStringLiteral("Variables del Sistema"));
    fpVariable = new VistaHoja(*hoja_, this);
    fpVariable->setObjectName(QStringLiteral("fpVariable"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fpVariable, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdSalir);
    capa->addLayout(b);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    cargar_descripcion();
}

FrmVariables::~FrmVariables()
{
    delete fpVariable;
    delete hoja_;
}

Hoja& FrmVariables::hoja() { return *hoja_; }

void FrmVariables::cargar_descripcion()
{
    Hoja& h = *hoja_;
    h.set_filas(0);
    h.set_columnas(2);
    h.set_titulos_columnas({QStringLiteral("Descripción"), QStringLiteral("Variable")});
    for (const VariablePlantilla& v : plantilla_variables()) {
        agregar_fila_hoja(h);
        h.escribir_texto(1, h.filas(), v.descripcion);
        h.escribir_texto(2, h.filas(), v.marcador);
    }
    fpVariable->setColumnWidth(0, 320);
    fpVariable->setColumnWidth(1, 200);
}

}  // namespace morvel
