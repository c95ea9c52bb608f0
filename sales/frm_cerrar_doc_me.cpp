#include "sales/frm_cerrar_doc_me.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/empresas.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "group/empresas_grupo.h"
#include "sales/factura_corporativa.h"
#include "sales/notas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kTitulo = QStringLiteral("Generar Factura Corporativo");

QString num(double v) { return formatear_numero(v, empresa().formato_numero); }

// The sales series of the company the invoice goes to (the connection inside it), by the kind of
// closing the form was opened for: 1 non-fiscal series that move stock, 2 fiscal series without
// delivery notes, any other fiscal series. The user's branch belongs to the current company: it
// narrows the current company's series, not those of another company of the group, whose list
// adds the delivery-note types of either side (`otra_empresa`).
void cargar_series_grupo(QComboBox* combo, bool otra_empresa)
{
    const bool por_sede = !otra_empresa;
    switch (traspaso().cierre_documento_tipo) {
    case 1: cargar_tipos_doc_vendedor(combo, -1, 0, 0, 0, 0, 0, -1, -1, 0, por_sede, otra_empresa); break;
    case 2: cargar_tipos_doc_vendedor(combo, -1, 0, 0, 0, -1, 0, 0, 0, -1, por_sede, otra_empresa); break;
    default: cargar_tipos_doc_vendedor(combo, -1, 0, 0, 0, -1, 0, 0, 0, 0, por_sede, otra_empresa); break;
    }
}

}  // namespace

FrmCerrarDocME::FrmCerrarDocME(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmCerrarDocME"));
    setWindowTitle(kTitulo);
    const Traspaso& t = traspaso();
    venta_ = contexto_menu().modo_consulta != 0;
    auto caja = [this](const char* nombre, QWidget* padre_caja) {
        auto* e = new QLineEdit(padre_caja);
        e->setObjectName(QString::fromLatin1(nombre));
        return e;
    };
    auto fecha = [](const char* nombre, QWidget* padre_fecha) {
        auto* d = new CajaFecha(hoy(), padre_fecha);
        d->setObjectName(QString::fromLatin1(nombre));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    lblStep3 = new QLabel(QStringLiteral("Empresa a Facturar:"), this);
    lblStep3->setObjectName(QStringLiteral("lblStep3"));
    cboDSNList = caja("cboDSNList", this);
    cboDSNList->setReadOnly(true);
    cboDSNList->setToolTip(QStringLiteral("Haz clic para seleccionar una empresa"));
    cboDSNList->installEventFilter(this);
    listDNS = new QListWidget(this);
    listDNS->setObjectName(QStringLiteral("listDNS"));
    listDNS->setToolTip(QStringLiteral("Seleccione una empresa para continuar"));
    listDNS->hide();
    FHeader = new QGroupBox(QStringLiteral("Seleccione"), this);
    FHeader->setObjectName(QStringLiteral("FHeader"));
    FHeader->setEnabled(false);
    cmbtipodoc = new QComboBox(FHeader);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    cmbtipodoc->setEditable(true);
    txtNrofact = caja("txtNrofact", FHeader);
    txtnrocontrol = caja("txtnrocontrol", FHeader);
    cmbVendedor = new QComboBox(FHeader);
    cmbVendedor->setObjectName(QStringLiteral("cmbVendedor"));
    DTPFecha = fecha("DTPFecha", FHeader);
    DTPVence = fecha("DTPVence", FHeader);
    DTPDeclaracion = fecha("DTPDeclaracion", FHeader);
    DTPVence->setDate(hoy().addDays(1));
    fpGrid = new QTableWidget(0, 5, this);
    fpGrid->setObjectName(QStringLiteral("fpGrid"));
    fpGrid->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Existencia"),
                                       QStringLiteral("Saldo"), QStringLiteral("Procesar")});
    fpGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Label2 = new QLabel(QStringLiteral("Totales:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtCantidad = caja("txtCantidad", this);
    txtSaldo = caja("txtSaldo", this);
    txtProcesar = caja("txtProcesar", this);
    for (QLineEdit* e : {txtCantidad, txtSaldo, txtProcesar}) {
        e->setText(QStringLiteral("0,00"));
        e->setReadOnly(true);
    }
    lblNota = new QLabel(QStringLiteral("Hay productos que no existen en la empresa seleccionada"), this);
    lblNota->setObjectName(QStringLiteral("lblNota"));
    lblNota->hide();
    cmdAdd = new QPushButton(QStringLiteral("Registrar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setEnabled(false);
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto* cabecera = new QGridLayout(FHeader);
    cabecera->addWidget(cmbtipodoc, 0, 1);
    cabecera->addWidget(new QLabel(QStringLiteral("Nro. Factura:"), FHeader), 1, 0);
    cabecera->addWidget(txtNrofact, 1, 1);
    cabecera->addWidget(new QLabel(QStringLiteral("Nro. control:"), FHeader), 1, 2);
    cabecera->addWidget(txtnrocontrol, 1, 3);
    cabecera->addWidget(new QLabel(QStringLiteral("Vendedor:"), FHeader), 2, 0);
    cabecera->addWidget(cmbVendedor, 2, 1, 1, 3);
    cabecera->addWidget(new QLabel(QStringLiteral("Fecha Emisión:"), FHeader), 3, 0);
    cabecera->addWidget(DTPFecha, 3, 1);
    cabecera->addWidget(new QLabel(QStringLiteral("Fecha Vence:"), FHeader), 3, 2);
    cabecera->addWidget(DTPVence, 3, 3);
    auto* declaracion = new QLabel(QStringLiteral("Fecha Declaración:"), FHeader);
    cabecera->addWidget(declaracion, 4, 0);
    cabecera->addWidget(DTPDeclaracion, 4, 1);
    auto* empresa_fila = new QHBoxLayout;
    empresa_fila->addWidget(lblStep3);
    empresa_fila->addWidget(cboDSNList, 1);
    auto* totales = new QHBoxLayout;
    totales->addWidget(Label2);
    totales->addWidget(txtCantidad);
    totales->addWidget(txtSaldo);
    totales->addWidget(txtProcesar);
    auto* botones = new QHBoxLayout;
    botones->addWidget(lblNota);
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(empresa_fila);
    todo->addWidget(listDNS);
    todo->addWidget(FHeader);
    todo->addWidget(fpGrid, 1);
    todo->addLayout(totales);
    todo->addLayout(botones);

    const QString ultima = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("CdTd")).toString();
    registrar_auditoria(QStringLiteral("Entró ") + kTitulo, this);
    // each step of the load that fails is skipped without a message
    try {
        vendedor_obligatorio_ = leer_opcion_empresa(QStringLiteral("venvta"));
    } catch (const ErrorBD&) {
    }
    ShowDBMySql();
    empresa_destino_ = base_empresa_actual();
    empresa_destino() = empresa_destino_;
    try {
        if (venta_) {
            tipo_doc_pedido_ = t.documento_tipo;
            numero_pedido_ = int(a_numero(t.documento_numero));
            DTPDeclaracion->hide();
            declaracion->hide();
            DTPVence->setDate(DTPFecha->date().addDays(dias_vencimiento_cierre(t.documento_proveedor, t.fecha_reporte, t.fecha_reporte_hasta)));
            cargar_series_grupo(cmbtipodoc, false);
            if (!ultima.isEmpty())
                cmbtipodoc->setCurrentText(ultima);
        } else if (contexto_menu().compra_genera_nota) {
            cmbtipodoc->clear();
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_ne <> 0 AND td_venta = 0"));
            for (; !rs.eof(); rs.siguiente())
                cmbtipodoc->addItem(rs.texto(QStringLiteral("td_tipo")));
        } else {
            cargar_tipos_doc_vendedor(cmbtipodoc, 0, 0, 0, 0, -1, 0, 0, 0, 0);
        }
    } catch (const ErrorBD&) {
    }
    if (!venta_)
        FHeader->setEnabled(true);
    cargar_renglones();
    connect(listDNS, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { empresa_elegida(i->text()); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { registrar(); });
    connect(fpGrid, &QTableWidget::currentCellChanged, this, [this] { totalizar_cantidad_procesar(); });
    fpGrid->installEventFilter(this);
    // leaving the series: a series typed by hand goes on to its number
    al_salir(cmbtipodoc, [this] {
        serie_elegida();
        if (!automatica_)
            txtNrofact->setFocus();
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
}

void FrmCerrarDocME::ShowDBMySql()
{
    listDNS->clear();
    traspaso().ruta_archivo = ruta_login_txt();
    QStringList empresas;
    empresas_grupo_login(empresas);
    listDNS->addItems(empresas);
}

bool FrmCerrarDocME::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == cboDSNList && evento->type() == QEvent::MouseButtonPress)
        alternar_lista();
    if (objeto == fpGrid && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            totalizar_cantidad_procesar();
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmCerrarDocME::totalizar_cantidad_procesar()
{
    double total = 0;
    for (int f = 0; f < fpGrid->rowCount(); ++f)
        if (const QTableWidgetItem* i = fpGrid->item(f, 4))
            total += i->data(Qt::UserRole).toDouble();
    txtProcesar->setText(num(total));
}

void FrmCerrarDocME::alternar_lista()
{
    cboDSNList->clear();
    FHeader->setEnabled(false);
    cmdAdd->setEnabled(false);
    listDNS->setVisible(listDNS->isHidden());
}

void FrmCerrarDocME::empresa_elegida(const QString& empresa)
{
    cboDSNList->setText(empresa);
    listDNS->hide();
    empresa_destino_ = empresa;
    empresa_destino() = empresa;
    try {
        EnEmpresaGrupo en_empresa(empresa_destino_);
        cargar_series_grupo(cmbtipodoc, true);
        if (cmbtipodoc->count() > 0)
            cmbtipodoc->setCurrentIndex(0);
    } catch (const ErrorBD&) {
    }
    cmdAdd->setEnabled(true);
    cargar_renglones();
    cargar_vendedores();
    FHeader->setEnabled(true);
}

void FrmCerrarDocME::serie_elegida()
{
    const QString serie = cmbtipodoc->currentText().trimmed();
    try {
        EnEmpresaGrupo en_empresa(empresa_destino_);
        automatica_ = !serie.isEmpty() && tipo_doc_automatico(serie);
    } catch (const ErrorBD&) {
        automatica_ = false;
    }
    txtNrofact->setText(automatica_ ? QStringLiteral("(Nuevo)") : QString());
    txtNrofact->setEnabled(!automatica_);
    txtnrocontrol->setEnabled(!automatica_);
}

void FrmCerrarDocME::cargar_vendedores()
{
    cmbVendedor->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_trabajador, nombre, apellido FROM %1 WHERE Vendedor = ?")
                     .arg(tabla_empresa(empresa_destino_, QStringLiteral("trabajador"))),
                 {sesion().dialecto_verdadero});
        for (; !rs.eof(); rs.siguiente())
            cmbVendedor->addItem(rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")),
                                 rs.campo(QStringLiteral("id_trabajador")));
    } catch (const ErrorBD&) {
    }
    cmbVendedor->setCurrentIndex(-1);
}

void FrmCerrarDocME::cargar_renglones()
{
    fpGrid->setRowCount(0);
    lblNota->hide();
    for (QLineEdit* total : {txtCantidad, txtSaldo, txtProcesar})
        total->setText(QStringLiteral("0,00"));
    double existencia = 0, saldo = 0;
    try {
        const Traspaso& t = traspaso();
        filas_ = cargar_renglones_documento(venta_, t.documento_tipo, t.documento_numero, venta_ ? QString() : t.documento_proveedor);
        const bool otra = venta_ && conexion().es_mysql() &&
                          empresa_destino_.compare(base_empresa_actual(), Qt::CaseInsensitive) != 0;
        for (const RenglonConversion& r : filas_) {
            bool falta = false;
            if (venta_) {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT precio FROM %1 WHERE codigo = ?")
                             .arg(otra ? tabla_empresa(empresa_destino_, QStringLiteral("articulos")) : QStringLiteral("articulos")),
                         {r.codigo});
                falta = rs.eof() || rs.nulo(QStringLiteral("precio"));
            }
            const int f = fpGrid->rowCount();
            fpGrid->insertRow(f);
            const QStringList textos{r.codigo, r.descripcion, num(r.existencia), num(r.pendiente), num(r.pendiente)};
            const double numeros[] = {0, 0, r.existencia, r.pendiente, r.pendiente};
            for (int c = 0; c < 5; ++c) {
                auto* i = new QTableWidgetItem(textos[c]);
                if (c >= 2)
                    i->setData(Qt::UserRole, numeros[c]);
                i->setFlags(i->flags() & ~Qt::ItemIsEditable);
                if (c >= 2)
                    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                fpGrid->setItem(f, c, i);
            }
            if (falta) {
                QFont fuente = fpGrid->item(f, 0)->font();
                fuente.setStrikeOut(true);
                fpGrid->item(f, 0)->setFont(fuente);
                lblNota->show();
            }
            existencia += r.existencia;
            saldo += r.pendiente;
        }
        txtCantidad->setText(num(existencia));
        txtSaldo->setText(num(saldo));
        txtProcesar->setText(txtSaldo->text());
        cmdAdd->setEnabled(!lblNota->isVisibleTo(this));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCerrarDocME::registrar()
{
    const QString serie = cmbtipodoc->currentText().trimmed();
    if (serie.isEmpty()) {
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
    if (vendedor_obligatorio_ && cmbVendedor->currentIndex() < 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar un vendedor"));
        return;
    }
    if (!DTPVence->date().isValid()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una fecha de vencimiento"));
        return;
    }
    if (!validar_fechas_documento(DTPFecha->date(), DTPVence->date(), serie, serie))
        return;
    if (!preguntar(QStringLiteral("¿Confirma Registrar el Documento ") + serie + QLatin1Char(' ') + txtNrofact->text() +
                   QLatin1Char('\r') + QStringLiteral(" de fecha ") + DTPFecha->date().toString(QStringLiteral("dd/MM/yyyy")) +
                   QLatin1Char('?')))
        return;
    if (venta_)
        registrar_factura();
    else
        cerrar_documento_compra();
}

void FrmCerrarDocME::registrar_factura()
{
    Traspaso& t = traspaso();
    const QString serie = cmbtipodoc->currentText().trimmed();
    guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("CdTd"), serie);
    DatosFacturaCorporativa d;
    d.empresa_destino = empresa_destino_;
    d.pedido_tipo = tipo_doc_pedido_;
    d.pedido_numero = numero_pedido_;
    d.tipo_doc = serie;
    d.automatica = automatica_;
    d.numero_texto = txtNrofact->text();
    d.nro_control_texto = txtnrocontrol->text();
    d.vendedor = cmbVendedor->currentIndex() >= 0 && !cmbVendedor->currentText().isEmpty() ? a_entero(cmbVendedor->currentData()) : -1;
    d.fecha = DTPFecha->date();
    d.vence = DTPVence->date();
    d.modo = t.cierre_documento_modo;
    d.direnvio = t.info_adicional5;
    const ResultadoConversion r = generar_factura_corporativa(d);
    if (!r.hecha) {
        // an automatic series keeps the number it was given
        if (!r.numero.isEmpty())
            txtNrofact->setText(r.numero);
        r.rechazo ? mostrar_advertencia(r.mensaje) : mostrar_advertencia(QString(), r.mensaje);
        return;
    }
    txtNrofact->setText(r.numero);
    txtnrocontrol->setText(QString::number(r.numcontrol));
    for (const QString& aviso : r.avisos)
        mostrar_advertencia(aviso);
    t.documento_tipo = r.tipo_doc;
    t.documento_numero = r.numero;
    t.auditoria_accion = QStringLiteral("Registró");
    registrar_auditoria(QStringLiteral("Registró ") + kTitulo + QStringLiteral(" Empresa ") + cboDSNList->text() +
                            QStringLiteral(" Factura ") + r.tipo_doc + QLatin1Char(' ') + r.numero,
                        this);
    empresa_destino() = empresa_destino_;
    mostrar_formulario_por_nombre(QStringLiteral("FrmDocOE"));
    t.documento_tipo = tipo_doc_pedido_;
    t.documento_numero = QString::number(numero_pedido_);
    if (QWidget* f = formulario_si_cargado(formulario_documento_venta()))
        limpiar_formulario(f);
    accept();
}

void FrmCerrarDocME::cerrar_documento_compra()
{
    Traspaso& t = traspaso();
    DatosConversion d;
    d.origen_tipo = t.documento_tipo;
    d.origen_numero = t.documento_numero;
    d.origen_proveedor = t.documento_proveedor;
    d.tipo_doc = cmbtipodoc->currentText().trimmed();
    d.automatica = automatica_;
    d.numero_texto = txtNrofact->text();
    d.nro_control_texto = txtnrocontrol->text();
    d.fecha = DTPFecha->date();
    d.vence = DTPFecha->date();
    d.declaracion = DTPDeclaracion->date();
    d.modo = t.cierre_documento_modo;
    d.renglones = filas_;
    d.factor_y_ubicacion = false;
    d.inventario_aparte = true;
    d.descargar_inventario =
        ofrecer_inventario_conversion(false, d, false) && preguntar(QStringLiteral("¿Desea descargar los movimientos al almacén?"));
    const ResultadoConversion r = convertir_compra(d);
    if (!r.hecha) {
        r.rechazo ? mostrar_advertencia(r.mensaje) : mostrar_advertencia(QString(), r.mensaje);
        return;
    }
    for (const QString& aviso : r.avisos)
        mostrar_advertencia(aviso);
    mostrar_informacion(QStringLiteral("Proceso Completado"));
    if (QWidget* f = formulario_si_cargado(QStringLiteral("FrmCompras")))
        limpiar_formulario(f);
    accept();
}

}  // namespace morvel
