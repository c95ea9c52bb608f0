#include "lines/obras/frm_obras.h"

#include "config/formularios_config.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QString kMenuObras = QStringLiteral("04.014");
const QString kSinPermisos = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kNoHayInformacion = QStringLiteral("No hay información que procesar");
const QDate kSinFecha(1900, 1, 1);

QLineEdit* caja(QWidget* padre, const char* nombre, const QString& texto = {})
{
    auto* c = new QLineEdit(texto, padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

QDateEdit* fecha(QWidget* padre, const char* nombre, bool vacia)
{
    auto* d = new CajaFecha(padre);
    d->setObjectName(QLatin1String(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    if (vacia) {
        preparar_fecha_opcional(d, kSinFecha);
    }
    return d;
}

QString numero(double v) { return formatear_numero(v, empresa().formato_numero); }
}  // namespace

FrmObras::FrmObras(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmObras"));
    setWindowTitle(QStringLiteral("Obras"));
    Lista = crear_lista(this, QStringLiteral("Lista"), {QStringLiteral("Id"), QStringLiteral("Descripción")});
    Lista->setColumnWidth(0, 60);
    fraSeleccion = new QGroupBox(QStringLiteral("Seleccione"), this);
    fraSeleccion->setObjectName(QStringLiteral("fraSeleccion"));
    txtId = caja(fraSeleccion, "txtId", QStringLiteral("0"));
    txtId->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), txtId));
    txtDesc = caja(fraSeleccion, "txtDesc");
    txtDesc->setMaxLength(100);
    txtObs = caja(fraSeleccion, "txtObs");
    txtObs->setMaxLength(300);
    DtpFi = fecha(fraSeleccion, "DtpFi", false);
    DtpFf = fecha(fraSeleccion, "DtpFf", true);
    cmbCC = new QComboBox(fraSeleccion);
    cmbCC->setObjectName(QStringLiteral("cmbCC"));
    txtMonto = caja(fraSeleccion, "txtMonto", QStringLiteral("0,00"));
    limitar_digitos(txtMonto, QStringLiteral("Monto"));
    txtAbono = caja(fraSeleccion, "txtAbono", QStringLiteral("0,00"));
    txtSaldo = caja(fraSeleccion, "txtSaldo", QStringLiteral("0,00"));
    for (QLineEdit* c : {txtMonto, txtAbono, txtSaldo})
        c->setAlignment(Qt::AlignRight);
    txtAbono->setReadOnly(true);
    txtSaldo->setReadOnly(true);
    auto* f = new QFormLayout(fraSeleccion);
    f->addRow(QStringLiteral("Código:"), txtId);
    f->addRow(QStringLiteral("Descripción:"), txtDesc);
    f->addRow(QStringLiteral("Ubicación:"), txtObs);
    f->addRow(QStringLiteral("Fecha de inicio:"), DtpFi);
    f->addRow(QStringLiteral("Fecha Fin:"), DtpFf);
    f->addRow(QStringLiteral("Centro de Costo:"), cmbCC);
    f->addRow(QStringLiteral("Monto:"), txtMonto);
    f->addRow(QStringLiteral("Abonos:"), txtAbono);
    f->addRow(QStringLiteral("Saldo:"), txtSaldo);
    cmdAdd = crear_boton(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    CmdEli = crear_boton(this, QStringLiteral("CmdEli"), QStringLiteral("Eliminar"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QHBoxLayout(this);
    capa->addWidget(Lista, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(fraSeleccion);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdAdd);
    b->addWidget(CmdEli);
    b->addStretch();
    b->addWidget(cmdSalir);
    derecha->addLayout(b);
    derecha->addStretch();
    capa->addLayout(derecha, 1);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { cargar_fila(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmObras::guardar);
    connect(CmdEli, &QPushButton::clicked, this, &FrmObras::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdAdd, 2);
    asignar_imagen_boton(CmdEli, 4);
    asignar_imagen_boton(cmdSalir, 6);

    centro_ = traspaso().obra_id.toInt();
    cmbCC->addItem(QStringLiteral("(Seleccione)"), 0);
    try {
        Recordset rs;
        if (centro_ > 0)
            rs.abrir(QStringLiteral("SELECT cc_id, descripcion FROM centro_costo WHERE cc_id = ?"), {centro_});
        else
            rs.abrir(QStringLiteral("SELECT cc_id, descripcion FROM centro_costo ORDER BY descripcion"));
        for (; !rs.eof(); rs.siguiente())
            cmbCC->addItem(rs.texto(QStringLiteral("descripcion")), rs.entero(QStringLiteral("cc_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_lista_obras();
}

void FrmObras::cargar_lista_obras()
{
    Lista->clear();
    fraSeleccion->setEnabled(false);
    obras_.clear();
    Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)"), QString()}));
    try {
        obras_ = leer_obras(centro_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    for (const Obra& o : obras_)
        Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(o.id), o.descripcion}));
}

void FrmObras::cargar_fila(QTreeWidgetItem* item)
{
    if (!item)
        return;
    fraSeleccion->setEnabled(true);
    const int fila = Lista->indexOfTopLevelItem(item);
    Obra o;
    if (fila > 0 && fila <= static_cast<int>(obras_.size()))
        o = obras_[fila - 1];
    else
        o.inicio = hoy();
    txtId->setText(QString::number(o.id));
    txtDesc->setText(o.descripcion);
    txtObs->setText(o.ubicacion);
    DtpFi->setDate(o.inicio ? *o.inicio : hoy());
    DtpFf->setDate(o.fin ? *o.fin : kSinFecha);
    int i = o.centro_costo > 0 ? cmbCC->findData(o.centro_costo) : -1;
    if (i < 0)
        i = cmbCC->count() == 2 ? 1 : 0;  // the one cost centre of a limited form is proposed
    cmbCC->setCurrentIndex(i);
    txtMonto->setText(fila > 0 ? numero(o.monto) : QStringLiteral("0"));  // a new work shows 0
    try {
        txtAbono->setText(numero(o.id > 0 ? total_abonado_obra(o.id) : 0));
        txtSaldo->setText(numero(o.id > 0 ? saldo_obra(o) : o.monto));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    txtDesc->setFocus();
}

bool FrmObras::con_permiso()
{
    const QString menu = menu_codigo_actual().isEmpty() ? kMenuObras : menu_codigo_actual();
    try {
        if (permiso_escritura(menu, 2))
            return true;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
    mostrar_advertencia(kSinPermisos);
    return false;
}

void FrmObras::guardar()
{
    double monto = 0;
    if (!leer_numero_regional(txtMonto->text(), monto)) {
        monto = 0;
        txtMonto->setText(QStringLiteral("0,00"));
    }
    if (!con_permiso())
        return;
    if (!fraSeleccion->isEnabled()) {
        mostrar_advertencia(kNoHayInformacion);
        return;
    }
    Obra o;
    o.id = txtId->text().toInt();
    o.descripcion = txtDesc->text();
    o.ubicacion = txtObs->text();
    o.inicio = DtpFi->date();
    if (DtpFf->date() != kSinFecha)
        o.fin = DtpFf->date();
    o.centro_costo = cmbCC->currentData().toInt();
    o.monto = monto;
    try {
        if (guardar_obra(o) == ResultadoObra::SinDescripcion) {
            mostrar_advertencia(QStringLiteral("Debe especificar una descripción de la obra"));
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso completado con Éxito!!!"));
    limpiar_formulario(this);
    cargar_lista_obras();
}

void FrmObras::eliminar()
{
    if (!con_permiso())
        return;
    const int id = txtId->text().toInt();
    if (!fraSeleccion->isEnabled() || id == 0) {
        mostrar_advertencia(kNoHayInformacion);
        return;
    }
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar la información seleccionada?"), false, false) !=
        Respuesta::Si)
        return;
    try {
        eliminar_obra(id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!!"));
    limpiar_formulario(this);
    cargar_lista_obras();
}

}  // namespace morvel
