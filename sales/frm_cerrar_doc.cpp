#include "sales/frm_cerrar_doc.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "sales/notas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kAvanzado = QStringLiteral("Avanzado >>>");
const QString kSimple = QStringLiteral("<<< Avanzado");

// Amounts in the company's number format.
QString num(double v)
{
    return formatear_numero(v, empresa().formato_numero);
}

}  // namespace

FrmCerrarDoc::FrmCerrarDoc(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmCerrarDoc"));
    setWindowTitle(QStringLiteral("Cerrar Documentos"));
    const Traspaso& t = traspaso();
    venta_ = contexto_menu().modo_consulta != 0;
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    auto caja = [this](const char* nombre) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nombre));
        return e;
    };
    auto fecha = [this](const char* nombre) {
        auto* d = new CajaFecha(hoy(), this);
        d->setObjectName(QString::fromLatin1(nombre));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    txtNrofact = caja("txtNrofact");
    txtnrocontrol = caja("txtnrocontrol");
    DTPFecha = fecha("DTPFecha");
    DTPVence = fecha("DTPVence");
    DTPDeclaracion = fecha("DTPDeclaracion");
    // no due date until one is proposed or chosen
    preparar_fecha_opcional(DTPVence);
    DTPVence->setDate(DTPVence->minimumDate());
    fpGrid = new QTableWidget(0, 5, this);
    fpGrid->setObjectName(QStringLiteral("fpGrid"));
    usar_delegado_celdas(fpGrid, {2, 3, 4});
    fpGrid->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Existencia"),
                                       QStringLiteral("Pendiente"), QStringLiteral("Procesar")});
    Label2 = new QLabel(QStringLiteral("Totales:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtCantidad = caja("txtCantidad");
    txtSaldo = caja("txtSaldo");
    txtProcesar = caja("txtProcesar");
    for (QLineEdit* e : {txtCantidad, txtSaldo, txtProcesar}) {
        e->setText(QStringLiteral("0,00"));
        e->setReadOnly(true);
    }
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Registrar"));
    cmdAvanzado = boton_nombre(this, QStringLiteral("cmdAvanzado"), kAvanzado);
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));

    // the six header fields stand in the frame "Seleccione"
    auto* fraSeleccione = new QGroupBox(QStringLiteral("Seleccione"), this);
    fraSeleccione->setObjectName(QStringLiteral("fraSeleccione"));
    auto* cabecera = new QGridLayout(fraSeleccione);
    cabecera->addWidget(cmbtipodoc, 0, 1);
    cabecera->addWidget(new QLabel(QStringLiteral("Nro. documento:"), this), 1, 0);
    cabecera->addWidget(txtNrofact, 1, 1);
    cabecera->addWidget(new QLabel(QStringLiteral("Nro. control:"), this), 1, 2);
    cabecera->addWidget(txtnrocontrol, 1, 3);
    cabecera->addWidget(new QLabel(QStringLiteral("Fecha Emisión:"), this), 2, 0);
    cabecera->addWidget(DTPFecha, 2, 1);
    cabecera->addWidget(new QLabel(QStringLiteral("Fecha Vence:"), this), 2, 2);
    cabecera->addWidget(DTPVence, 2, 3);
    auto* declaracion = new QLabel(QStringLiteral("Fecha Declaración:"), this);
    cabecera->addWidget(declaracion, 3, 0);
    cabecera->addWidget(DTPDeclaracion, 3, 1);
    auto* totales = new QHBoxLayout;
    totales->addWidget(Label2);
    totales->addWidget(txtCantidad);
    totales->addWidget(txtSaldo);
    totales->addWidget(txtProcesar);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAvanzado);
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(fraSeleccione);
    todo->addWidget(fpGrid, 1);
    todo->addLayout(totales);
    todo->addLayout(botones);

    const QString ultima = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("CdTd")).toString();
    // Each step of the opening goes on past a failure of the one before: a series list that
    // cannot be read stays as far as it got, and the lines are loaded all the same.
    if (venta_) {
        DTPDeclaracion->hide();
        declaracion->hide();
        DTPVence->setDate(DTPFecha->date().addDays(dias_vencimiento_cierre(t.documento_proveedor, t.fecha_reporte, t.fecha_reporte_hasta)));
        switch (t.cierre_documento_tipo) {
        case 0:
        case 2: cargar_tipos_doc_vendedor(cmbtipodoc, -1, 0, 0, 0, -1, 0, 0, 0, 0); break;
        case 1:
        case 3: cargar_tipos_doc_vendedor_entregas(cmbtipodoc, -1, 0, -1); break;
        default: break;
        }
        if (!ultima.isEmpty() && cmbtipodoc->findText(ultima) >= 0)
            cmbtipodoc->setCurrentText(ultima);
    } else if (contexto_menu().compra_genera_nota) {
        try {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_ne <> 0 AND td_venta = 0"));
            for (; !rs.eof(); rs.siguiente())
                cmbtipodoc->addItem(rs.texto(QStringLiteral("td_tipo")));
        } catch (const ErrorBD&) {
        }
        cmbtipodoc->setCurrentIndex(-1);
    } else {
        cargar_tipos_doc_vendedor_fiscales_sin_notas(cmbtipodoc, 0, 0, -1);
    }
    try {
        cargar_renglones();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpGrid->setVisible(false);
    // leaving the series sets its numbering and moves on to the number it needs, or to the grid
    // when it is numbered; the series restored or listed first and never left counts as typed
    al_salir(cmbtipodoc, [this] {
        serie_elegida();
        QWidget* siguiente = automatica_ ? static_cast<QWidget*>(fpGrid) : txtNrofact;
        if (siguiente->isVisible() && siguiente->isEnabled())
            QTimer::singleShot(0, siguiente, [siguiente] { siguiente->setFocus(); });
    });
    // a series the user chooses (by click, keys or wheel) takes its numbering at once
    connect(cmbtipodoc, &QComboBox::activated, this, [this] { serie_elegida(); });
    connect(fpGrid, &QTableWidget::cellChanged, this, [this] { totalizar(); });
    connect(cmdAvanzado, &QPushButton::clicked, this, [this] { poner_modo(!avanzado()); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { registrar(); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
}

void FrmCerrarDoc::poner_modo(bool a)
{
    cmdAvanzado->setText(a ? kSimple : kAvanzado);
    fpGrid->setVisible(a);
}

void FrmCerrarDoc::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // opened with the mode button hidden (the dispatch options): the grid at once, for good
    if (cmdAvanzado->isHidden() && !fpGrid->isVisible())
        poner_modo(true);
}

QDate FrmCerrarDoc::fecha_vence() const
{
    return DTPVence->date() == DTPVence->minimumDate() ? QDate() : DTPVence->date();
}

bool FrmCerrarDoc::avanzado() const
{
    return cmdAvanzado->text() == kSimple || cmdAvanzado->isHidden();
}

void FrmCerrarDoc::serie_elegida()
{
    try {
        automatica_ = !cmbtipodoc->currentText().isEmpty() && tipo_doc_automatico(cmbtipodoc->currentText());
    } catch (const ErrorBD&) {
        automatica_ = false;
    }
    txtNrofact->setText(automatica_ ? QStringLiteral("(Nuevo)") : QString());
    txtNrofact->setEnabled(!automatica_);
    txtnrocontrol->setEnabled(!automatica_);
}

void FrmCerrarDoc::cargar_renglones()
{
    const Traspaso& t = traspaso();
    filas_ = cargar_renglones_documento(venta_, t.documento_tipo, t.documento_numero, t.documento_proveedor);
    fpGrid->blockSignals(true);
    fpGrid->setRowCount(int(filas_.size()));
    double existencia = 0, pendiente = 0;
    for (int f = 0; f < int(filas_.size()); ++f) {
        const RenglonConversion& r = filas_[size_t(f)];
        const QStringList textos{r.codigo, r.descripcion, formatear_decimales(r.existencia), formatear_decimales(r.pendiente), formatear_decimales(0)};
        for (int c = 0; c < 5; ++c) {
            auto* i = new QTableWidgetItem(textos[c]);
            if (c < 4)
                i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            fpGrid->setItem(f, c, i);
        }
        existencia += r.existencia;
        pendiente += r.pendiente;
    }
    fpGrid->blockSignals(false);
    txtCantidad->setText(num(existencia));
    txtSaldo->setText(num(pendiente));
}

std::vector<RenglonConversion> FrmCerrarDoc::renglones() const
{
    std::vector<RenglonConversion> v = filas_;
    for (int f = 0; f < int(v.size()) && f < fpGrid->rowCount(); ++f) {
        const QTableWidgetItem* i = fpGrid->item(f, 4);
        double valor = 0;
        v[size_t(f)].procesar = i && leer_numero_regional(i->text(), valor) ? valor : 0;
    }
    return v;
}

void FrmCerrarDoc::totalizar()
{
    double suma = 0;
    for (const RenglonConversion& r : renglones())
        suma += r.procesar;
    txtProcesar->setText(num(suma));
}

void FrmCerrarDoc::registrar()
{
    Traspaso& t = traspaso();
    const QString serie = cmbtipodoc->currentText();
    if (serie.trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una serie"));
        return;
    }
    if (!automatica_) {
        if (txtNrofact->text().trimmed().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe especificar un nro. de documento"));
            return;
        }
        if (txtnrocontrol->text().trimmed().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe especificar un nro. de control"));
            return;
        }
    }
    if (!fecha_vence().isValid()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una fecha de vencimiento"));
        return;
    }
    if (!validar_fechas_documento(DTPFecha->date(), fecha_vence(), serie, serie))
        return;
    if (!preguntar(QStringLiteral("¿Confirma Registrar el Documento ") + serie + QLatin1Char(' ') + txtNrofact->text() + QLatin1Char('\r') +
                   QStringLiteral(" de fecha ") + DTPFecha->date().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('?')))
        return;
    DatosConversion d;
    d.origen_tipo = t.documento_tipo;
    d.origen_numero = t.documento_numero;
    d.origen_proveedor = t.documento_proveedor;
    d.tipo_doc = serie;
    d.automatica = automatica_;
    d.numero_texto = txtNrofact->text();
    d.nro_control_texto = txtnrocontrol->text();
    d.fecha = DTPFecha->date();
    d.vence = fecha_vence();
    d.declaracion = DTPDeclaracion->date();
    d.modo = t.cierre_documento_modo;
    d.direnvio = t.info_adicional5;
    d.avanzado = avanzado();
    d.renglones = renglones();
    ResultadoConversion r;
    if (!venta_) {
        d.descargar_inventario =
            ofrecer_inventario_conversion(false, d, false) && preguntar(QStringLiteral("¿Desea descargar los movimientos al almacén?"));
        r = convertir_compra(d);
    } else {
        if (!leer_opcion_empresa(QStringLiteral("negativo"))) {
            const QString faltan = validarCodigo(d.renglones, d.avanzado);
            if (!faltan.isEmpty()) {
                mostrar_advertencia(QStringLiteral("Verifique los siguientes códigos: ") + QStringLiteral("\r\n") + faltan);
                return;
            }
        }
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("CdTd"), serie);
        if (d.avanzado && !validar_grid(d.renglones)) {
            mostrar_advertencia(QStringLiteral("Debe especificar las cantidades a procesar"));
            return;
        }
        const ResultadoConversion numeracion = comprobar_numeracion_conversion(d, d.avanzado);
        if (!numeracion.mensaje.isEmpty()) {
            if (automatica_ && !numeracion.numero.isEmpty())
                txtNrofact->setText(numeracion.numero);
            numeracion.rechazo ? mostrar_advertencia(numeracion.mensaje) : mostrar_advertencia(QString(), numeracion.mensaje);
            return;
        }
        d.descargar_inventario = ofrecer_inventario_conversion(true, d, d.avanzado) &&
                                 preguntar(QStringLiteral("¿Desea descargar los movimientos al almacén?"));
        r = d.avanzado ? convertir_venta_por_cantidades(d) : convertir_venta_completa(d);
    }
    if (venta_ && automatica_ && !r.numero.isEmpty()) {
        // the number and control number of an automatic series, as the conversion took them
        txtNrofact->setText(r.numero);
        txtnrocontrol->setText(QString::number(r.numcontrol));
    }
    if (!r.hecha) {
        r.rechazo ? mostrar_advertencia(r.mensaje) : mostrar_advertencia(QString(), r.mensaje);
        return;
    }
    for (const QString& aviso : r.avisos)
        mostrar_advertencia(aviso);
    for (const QString& informacion : r.informaciones)
        mostrar_informacion(informacion);
    if (venta_) {
        t.documento_tipo = r.tipo_doc;
        t.documento_numero = r.numero;
        mostrar_informacion(QStringLiteral("Proceso Completado"));
        if (QWidget* f = formulario_si_cargado(formulario_documento_venta()))
            limpiar_formulario(f);
    } else {
        mostrar_informacion(QStringLiteral("Proceso Completado!!, se ha generado el movimiento ") + r.tipo_doc + QLatin1Char(' ') + r.numero);
        if (QWidget* f = formulario_si_cargado(QStringLiteral("FrmCompras")))
            limpiar_formulario(f);
    }
    accept();
}

}  // namespace morvel
