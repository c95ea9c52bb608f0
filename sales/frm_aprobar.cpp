#include "sales/frm_aprobar.h"

#include "core/ajustes_empresa.h"
#include "core/negocio/numeracion.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "sales/notas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmAprobar::FrmAprobar(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmAprobar"));
    setWindowTitle(QStringLiteral("Aprobar Documento"));
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    auto fecha = [this](const char* nombre) {
        auto* d = new CajaFecha(hoy(), this);
        d->setObjectName(QString::fromLatin1(nombre));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    DTPFecha = fecha("DTPFecha");
    DTPVence = fecha("DTPVence");
    txtOrden = new QLineEdit(this);
    txtOrden->setObjectName(QStringLiteral("txtOrden"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Cantidad"), QStringLiteral("Precio"),
                            QStringLiteral("%Dcto"), QStringLiteral("Subtotal"), QStringLiteral("Iva"), QStringLiteral("Total"),
                            QStringLiteral("Requisicion"), QStringLiteral("dolar_ref")});
    Lista->setColumnHidden(8, true);
    Lista->setColumnHidden(9, true);
    cmdGuardar = boton_nombre(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* campos = new QFormLayout(marco);
    campos->addRow(QStringLiteral("Documento:"), cmbtipodoc);
    campos->addRow(QStringLiteral("Orden:"), txtOrden);
    campos->addRow(QStringLiteral("Fecha:"), DTPFecha);
    campos->addRow(QStringLiteral("Entrega:"), DTPVence);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdGuardar);
    botones->addWidget(cmdSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marco);
    todo->addWidget(Lista, 1);
    todo->addLayout(botones);
    const Traspaso& t = traspaso();
    // a series list that cannot be read keeps what was read, and the lines are loaded all the same
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_op <> 0"));
        for (; !rs.eof(); rs.siguiente())
            cmbtipodoc->addItem(rs.texto(QStringLiteral("td_tipo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    if (cmbtipodoc->count() > 0)
        cmbtipodoc->setCurrentIndex(0);
    try {
        filas_ = cargar_renglones_aprobacion(t.documento_tipo, t.documento_numero);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    // amounts in the company's mask, right-aligned; the requisition and the dollar reference hidden
    const QString mascara = empresa().formato_numero;
    for (const RenglonAprobacion& r : filas_) {
        auto* i = new QTreeWidgetItem(Lista, {r.codigo, r.descripcion, formatear_numero(r.cantidad, mascara),
                                              formatear_numero(r.precio, mascara), formatear_numero(r.descuento, mascara),
                                              formatear_numero(r.neto, mascara), formatear_numero(r.iva, mascara),
                                              formatear_numero(r.total, mascara), r.requisicion, numero_editable(r.dolar_ref)});
        for (int c = 2; c <= 7; ++c)
            i->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        i->setCheckState(0, Qt::Unchecked);
    }
    Lista->installEventFilter(this);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { sustituir_articulo(i); });
    connect(cmdGuardar, &QPushButton::clicked, this, [this] { aprobar(); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
}

bool FrmAprobar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Lista && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            sustituir_articulo(Lista->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmAprobar::sustituir_articulo(QTreeWidgetItem* linea)
{
    if (!linea)
        return;
    Traspaso& t = traspaso();
    t.busqueda_texto = linea->text(0);
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 1;
    if (QWidget* f = formulario(QStringLiteral("frmbArt")))
        mostrar_formulario_modal(f);
    const QString codigo = t.busqueda_codigo.trimmed();
    if (codigo.isEmpty())
        return;
    QString descripcion;
    try {
        descripcion = descripcion_articulo(codigo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    linea->setCheckState(0, Qt::Checked);
    linea->setText(0, codigo);
    linea->setText(1, descripcion);
}

std::vector<RenglonAprobacion> FrmAprobar::renglones() const
{
    std::vector<RenglonAprobacion> v = filas_;
    for (int i = 0; i < int(v.size()) && i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = Lista->topLevelItem(i);
        RenglonAprobacion& r = v[size_t(i)];
        r.marcado = it->checkState(0) == Qt::Checked;
        r.codigo = it->text(0);
        // quantity, price and discount as the list shows them, in the amount mask
        double valor = 0;
        if (leer_numero_regional(it->text(2), valor)) r.cantidad = valor;
        if (leer_numero_regional(it->text(3), valor)) r.precio = valor;
        if (leer_numero_regional(it->text(4), valor)) r.descuento = valor;
    }
    return v;
}

void FrmAprobar::aprobar()
{
    Traspaso& t = traspaso();
    if (!validar_fechas_documento(DTPFecha->date()))
        return;
    if (!DTPVence->date().isValid())
        return mostrar_advertencia(QStringLiteral("Debe especificar la fecha de entrega"));
    const std::vector<RenglonAprobacion> v = renglones();
    if (std::none_of(v.begin(), v.end(), [](const RenglonAprobacion& r) { return r.marcado; }))
        return mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un producto"));
    if (cmbtipodoc->currentText().isEmpty())
        return mostrar_advertencia(QStringLiteral("No existe una serie de orden de producción"));
    if (!preguntar(QStringLiteral("¿Confirma Generar la ") + descripcion_tipo_documento(cmbtipodoc->currentText()) + QLatin1Char('?'))) {
        reject();
        return;
    }
    const ResultadoConversion r =
        aprobar_documento({t.documento_tipo, t.documento_numero, cmbtipodoc->currentText(), DTPFecha->date(), DTPVence->date(),
                           txtOrden->text(), v});
    if (!r.hecha)
        return mostrar_advertencia(QString(), r.mensaje);
    t.documento_tipo = r.tipo_doc;
    t.documento_numero = r.numero;
    mostrar_informacion(QStringLiteral("Proceso Completado"));
    if (QWidget* f = formulario_si_cargado(formulario_documento_venta()))
        limpiar_formulario(f);
    accept();
}

}  // namespace morvel
