#include "sales/frm_ppto_mm.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/traspaso.h"
#include "core/traspaso_presupuestos.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/enter_grilla.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "masters/clientes_rif.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

namespace morvel {

namespace {

constexpr int kFilas = 50;

QPlainTextEdit* caja_texto(QWidget* padre, const char* nombre)
{
    auto* t = control<QPlainTextEdit>(padre, QString::fromUtf8(nombre));
    return t;
}

}  // namespace

// ---------------------------------------------------------------- FrmEnvio

FrmEnvio::FrmEnvio(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmEnvio"));
    setWindowTitle(QStringLiteral("Enviar Documento "));
    txtde = control<QLineEdit>(this, QStringLiteral("txtde"));
    txtde->setEnabled(false);
    txtpara = control<QLineEdit>(this, QStringLiteral("txtpara"));
    txtasunto = control<QLineEdit>(this, QStringLiteral("txtasunto"));
    txtMensaje = caja_texto(this, "txtMensaje");
    cmdEnviar = boton_nombre(this, QStringLiteral("cmdEnviar"), QStringLiteral("Enviar "));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* f = new QFormLayout(this);
    f->addRow(QStringLiteral("De:"), txtde);
    f->addRow(QStringLiteral("Para:"), txtpara);
    f->addRow(QStringLiteral("Asunto:"), txtasunto);
    f->addRow(new QLabel(QStringLiteral("Mensaje"), this));
    f->addRow(txtMensaje);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdEnviar);
    b->addWidget(cmdSalir);
    f->addRow(b);
    connect(cmdEnviar, &QPushButton::clicked, this, &FrmEnvio::confirmar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
}

void FrmEnvio::confirmar()
{
    if (txtMensaje->toPlainText().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un mensaje para el envío"));
        return;
    }
    if (txtasunto->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un asunto para el envío"));
        return;
    }
    if (txtde->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("No hay correo de especificado, vaya a configuración => empresa para agregarlo"));
        return;
    }
    if (txtpara->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar al menos un correo para el envío"));
        return;
    }
    TraspasoPresupuestos& t = traspaso_presupuestos();
    t.presupuesto_lista = txtMensaje->toPlainText();
    t.presupuesto_texto = txtasunto->text();
    t.presupuesto_email = txtpara->text();
    t.presupuesto_marca = true;
    accept();
}

// ---------------------------------------------------------------- FrmCotWeb

FrmCotWeb::FrmCotWeb(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmCotWeb"));
    setWindowTitle(QStringLiteral("Especificaciones"));
    txtNota = caja_texto(this, "txtNota");
    txtEntrega = caja_texto(this, "txtEntrega");
    txtCapacitacion = caja_texto(this, "txtCapacitacion");
    txtCondicion = caja_texto(this, "txtCondicion");
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Actualizar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* v = new QVBoxLayout(this);
    const std::pair<const char*, QPlainTextEdit*> cajas[] = {{"Nota", txtNota},
                                                             {"Tiempo de Entrega", txtEntrega},
                                                             {"Puesta en Marcha y Capacitación", txtCapacitacion},
                                                             {"Condiciones de Pago", txtCondicion}};
    for (const auto& [etiqueta, caja] : cajas) {
        v->addWidget(new QLabel(QString::fromUtf8(etiqueta), this));
        v->addWidget(caja);
    }
    auto* b = new QHBoxLayout;
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    v->addLayout(b);
    aplicar_estilo_formulario(this);
    const TraspasoPresupuestos& t = traspaso_presupuestos();
    txtNota->setPlainText(t.cotizacion_nota);
    txtEntrega->setPlainText(t.cotizacion_entrega);
    txtCapacitacion->setPlainText(t.cotizacion_capacitacion);
    txtCondicion->setPlainText(t.cotizacion_condicion);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmCotWeb::actualizar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmCotWeb::actualizar()
{
    TraspasoPresupuestos& t = traspaso_presupuestos();
    t.cotizacion_nota = txtNota->toPlainText();
    t.cotizacion_entrega = txtEntrega->toPlainText();
    t.cotizacion_capacitacion = txtCapacitacion->toPlainText();
    t.cotizacion_condicion = txtCondicion->toPlainText();
    accept();
}

// ---------------------------------------------------------------- FrmEspecificacion

FrmEspecificacion::FrmEspecificacion(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmEspecificacion"));
    setWindowTitle(QStringLiteral("Especificación"));
    txtEspecificacion = caja_texto(this, "txtEspecificacion");
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Actualizar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(txtEspecificacion);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    v->addLayout(b);
    aplicar_estilo_formulario(this);
    txtEspecificacion->setPlainText(traspaso().texto_pasado);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmEspecificacion::actualizar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmEspecificacion::actualizar()
{
    traspaso().texto_pasado = txtEspecificacion->toPlainText();
    accept();
}

// ---------------------------------------------------------------- FrmPptoMM

FrmPptoMM::FrmPptoMM(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmPptoMM"));
    setWindowTitle(QStringLiteral("Presupuesto"));
    FrmCliente = control<QGroupBox>(this, QStringLiteral("FrmCliente"));
    FrmCliente->setTitle(QStringLiteral("Cliente"));
    txtTipo = control<QComboBox>(FrmCliente, QStringLiteral("txtTipo"));
    txtCodigo = control<QLineEdit>(FrmCliente, QStringLiteral("txtCodigo"));
    cmdConsultar = boton_nombre(FrmCliente, QStringLiteral("cmdConsultar"), QStringLiteral("Consultar"));
    cmdConsultar->setToolTip(QStringLiteral("Consulta el RIF en el portal del SENIAT"));
    txtNombre = control<QLineEdit>(FrmCliente, QStringLiteral("txtNombre"));
    txtRazon = control<QLineEdit>(FrmCliente, QStringLiteral("txtRazon"));
    mskTel1 = control<QLineEdit>(FrmCliente, QStringLiteral("mskTel1"));
    mskTel2 = control<QLineEdit>(FrmCliente, QStringLiteral("mskTel2"));
    mskTel1->setMaxLength(13);
    mskTel2->setMaxLength(13);
    txtEmail = control<QLineEdit>(FrmCliente, QStringLiteral("txtEmail"));
    txtDir = caja_texto(FrmCliente, "txtDir");
    txtppto = control<QLineEdit>(this, QStringLiteral("txtppto"));
    txtppto->setReadOnly(true);
    DTPFecha = control<CajaFecha>(this, QStringLiteral("DTPFecha"));
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPVence = control<CajaFecha>(this, QStringLiteral("DTPVence"));
    DTPVence->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPVence->hide();
    txtStatus = control<QLineEdit>(this, QStringLiteral("txtStatus"));
    txtStatus->setReadOnly(true);
    txtComentarios = caja_texto(this, "txtComentarios");
    Label3 = control<QLabel>(this, QStringLiteral("Label3"));
    Label3->setText(QStringLiteral("Moneda"));
    cmbMoneda = control<QComboBox>(this, QStringLiteral("cmbMoneda"));
    cmbMoneda->addItems({QStringLiteral("Bs."), QStringLiteral("$")});
    GridVentas = new VistaHoja(grilla_, this);
    GridVentas->setObjectName(QStringLiteral("GridVentas"));
    lblSubtotal = control<QLabel>(this, QStringLiteral("lblSubtotal"));
    txtSubtotalI = control<QLineEdit>(this, QStringLiteral("txtSubtotalI"));
    lblIVa = control<QLabel>(this, QStringLiteral("lblIVa"));
    txtIva = control<QLineEdit>(this, QStringLiteral("txtIva"));
    lblTotal = control<QLabel>(this, QStringLiteral("lblTotal"));
    txtTotal = control<QLineEdit>(this, QStringLiteral("txtTotal"));
    for (QLineEdit* t : {txtSubtotalI, txtIva, txtTotal}) {
        t->setAlignment(Qt::AlignRight);
        t->setReadOnly(true);
    }
    cmdDet = boton_nombre(this, QStringLiteral("cmdDet"), QStringLiteral("Ver Notas"));
    Barra = control<QToolBar>(this, QStringLiteral("Barra"));
    const auto accion = [&](const char* texto, const char* consejo) {
        QAction* a = Barra->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromUtf8(texto));
        if (consejo) a->setToolTip(QString::fromUtf8(consejo));
        return a;
    };
    btnIncluir = accion("Incluir", nullptr);
    btnGuardar = accion("Guardar", nullptr);
    btnClonar = accion("Clonar", "Duplica la cotización actual generando un nuevo número");
    btnEliminar = accion("Eliminar", nullptr);
    btnCancelar = accion("Cancelar", nullptr);
    btnEnviar = accion("Enviar", "Envia presupuesto al correo del cliente");
    btnImprimir = accion("Imprimir", nullptr);
    btnSalir = accion("Salir", nullptr);
    btnGuardar->setEnabled(false);
    FrmCliente->setEnabled(false);
    fpReporte = new VistaHoja(impresion_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->hide();

    auto* gc = new QGridLayout(FrmCliente);
    Label1 = new QLabel(QStringLiteral("Rif/Cédula:"), FrmCliente);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setToolTip(QStringLiteral("Actualiza la cédula o RIF del cliente"));
    gc->addWidget(Label1, 0, 0);
    gc->addWidget(txtTipo, 0, 1);
    gc->addWidget(txtCodigo, 0, 2);
    gc->addWidget(cmdConsultar, 0, 3);
    gc->addWidget(new QLabel(QStringLiteral("Contacto:"), FrmCliente), 1, 0);
    gc->addWidget(txtNombre, 1, 1, 1, 3);
    gc->addWidget(new QLabel(QStringLiteral("Razón Social:"), FrmCliente), 2, 0);
    gc->addWidget(txtRazon, 2, 1, 1, 3);
    gc->addWidget(new QLabel(QStringLiteral("Tel #1:"), FrmCliente), 3, 0);
    gc->addWidget(mskTel1, 3, 1);
    gc->addWidget(new QLabel(QStringLiteral("Tel #2:"), FrmCliente), 3, 2);
    gc->addWidget(mskTel2, 3, 3);
    gc->addWidget(new QLabel(QStringLiteral("E-maill:"), FrmCliente), 4, 0);
    gc->addWidget(txtEmail, 4, 1, 1, 3);
    gc->addWidget(new QLabel(QStringLiteral("Dirección:"), FrmCliente), 5, 0);
    gc->addWidget(txtDir, 5, 1, 1, 3);
    auto* cab = new QFormLayout;
    cab->addRow(QStringLiteral("Número:"), txtppto);
    cab->addRow(QStringLiteral("Fecha Emisión:"), DTPFecha);
    cab->addRow(QStringLiteral("Status:"), txtStatus);
    cab->addRow(Label3, cmbMoneda);
    cab->addRow(QStringLiteral("Comentarios:"), txtComentarios);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(FrmCliente, 2);
    arriba->addLayout(cab, 1);
    auto* tot = new QHBoxLayout;
    tot->addWidget(cmdDet);
    tot->addStretch();
    for (auto [l, t] : {std::pair{lblSubtotal, txtSubtotalI}, std::pair{lblIVa, txtIva}, std::pair{lblTotal, txtTotal}}) {
        tot->addWidget(l);
        tot->addWidget(t);
    }
    auto* v = new QVBoxLayout(this);
    v->addWidget(Barra);
    v->addLayout(arriba);
    v->addWidget(GridVentas, 1);
    v->addLayout(tot);
    v->addWidget(fpReporte);
    resize(1000, 700);

    connect(cmbMoneda, &QComboBox::currentIndexChanged, this, [this] { rotular_moneda(); });
    connect(cmdDet, &QPushButton::clicked, this, [] {
        FrmCotWeb d;
        ui().ejecutar_modal(d);
    });
    connect(cmdConsultar, &QPushButton::clicked, this, &FrmPptoMM::consultar_rif);
    al_salir(txtCodigo, [this] { cargar_cliente(); });
    connect(btnIncluir, &QAction::triggered, this, [this] { establecer_modo_edicion(false); });
    connect(btnGuardar, &QAction::triggered, this, [this] { guardar(false); });
    connect(btnClonar, &QAction::triggered, this, [this] { guardar(true); });
    connect(btnCancelar, &QAction::triggered, this, [this] { establecer_modo_edicion(true); });
    connect(btnEnviar, &QAction::triggered, this, &FrmPptoMM::enviar);
    connect(btnImprimir, &QAction::triggered, this, &FrmPptoMM::imprimir_cotizacion_form);
    connect(btnSalir, &QAction::triggered, this, &QDialog::reject);
    GridVentas->installEventFilter(this);
    txtCodigo->installEventFilter(this);
    Label1->installEventFilter(this);
    connect(GridVentas->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& actual, const QModelIndex& anterior) {
                if (anterior.isValid()) dejar_celda(anterior.row() + 1);
                fila_actual_ = actual.isValid() ? actual.row() + 1 : 0;
            });
    al_terminar_celda_con_enter(GridVentas, this, [this] {
        const QModelIndex i = GridVentas->currentIndex();
        if (i.isValid()) enter_en_grilla(i.row() + 1, i.column() + 1);
    });
    connect(GridVentas, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() + 1 == col_cot::Detalles) ver_especificacion(i.row() + 1);
    });
    cargar();
}

void FrmPptoMM::cargar()
{
    try {
        aplicar_estilo_formulario(this);
        limpiar_formulario(this);
        asignar_imagenes_blue(Barra, {7, 8, 12, 10, 11, 9, 4, 6});
        inicializar_grilla();
        txtTipo->addItems({QStringLiteral("V"), QStringLiteral("E"), QStringLiteral("J"), QStringLiteral("G"), QStringLiteral("C")});
        Cotizacion c;
        textos_empresa_cotizacion(c);
        TraspasoPresupuestos& t = traspaso_presupuestos();
        t.cotizacion_nota = c.nota;
        t.cotizacion_entrega = c.entrega;
        t.cotizacion_capacitacion = c.capacitacion;
        t.cotizacion_condicion = c.condicion;
        cmbMoneda->setCurrentIndex(0);
        rotular_moneda();
        const QString texto = traspaso().cliente_texto_agenda;
        if (texto == QLatin1String(";;;;;;;;;;;")) return;
        establecer_modo_edicion(false);
        const QStringList campos = texto.split(u';');
        const auto campo = [&](int i) { return i < campos.size() ? campos[i] : QString(); };
        txtTipo->setCurrentText(campo(0));
        txtCodigo->setText(campo(1));
        txtNombre->setText(campo(2));
        txtRazon->setText(campo(3));
        mskTel1->setText(campo(4));
        mskTel2->setText(campo(5));
        txtEmail->setText(campo(6));
        txtDir->setPlainText(campo(7));
        const QDate emision = QDate::fromString(campo(8), QStringLiteral("dd/MM/yyyy"));
        if (!emision.isValid()) throw ErrorBD(texto_tipos_no_coinciden());
        DTPFecha->setDate(emision);
        vence_ = QDate::fromString(campo(9), QStringLiteral("dd/MM/yyyy"));
        if (vence_.isValid()) DTPVence->setDate(vence_);
        txtppto->setText(campo(10));
        if (campo(10).toInt() >= 1) cargar_cotizacion(campo(10).toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPptoMM::establecer_modo_edicion(bool bloquear)
{
    FrmCliente->setEnabled(!bloquear);
    GridVentas->setEnabled(!bloquear);
    btnIncluir->setEnabled(bloquear);
    btnGuardar->setEnabled(!bloquear);
    limpiar_cotizacion();
}

void FrmPptoMM::limpiar_cotizacion()
{
    DTPFecha->setDate(hoy());
    vence_ = QDate();
    txtppto->setText(QStringLiteral("0"));
    txtCodigo->clear();
    txtNombre->clear();
    txtRazon->clear();
    txtDir->clear();
    inicializar_grilla();
    txtEmail->clear();
    mskTel1->clear();
    mskTel2->clear();
    txtStatus->setText(QStringLiteral("Pendiente"));
    txtComentarios->clear();
    txtDir->setEnabled(true);
    Cotizacion c;
    textos_empresa_cotizacion(c);
    TraspasoPresupuestos& t = traspaso_presupuestos();
    t.cotizacion_nota = c.nota;
    t.cotizacion_entrega = c.entrega;
    t.cotizacion_capacitacion = c.capacitacion;
    t.cotizacion_condicion = c.condicion;
    borrados_.clear();
    calcular_totales();
}

void FrmPptoMM::escribir_fila(int n, const RenglonCotizacion& r)
{
    Hoja& h = grilla_;
    h.escribir_texto(col_cot::Codigo, n, r.codigo);
    h.escribir_texto(col_cot::Descripcion, n, r.descripcion);
    h.escribir_numero(col_cot::Cantidad, n, r.cantidad);
    h.escribir_numero(col_cot::Precio, n, r.precio);
    if (r.tipoiva.isEmpty()) h.borrar(col_cot::TipoIva, n); else h.escribir_texto(col_cot::TipoIva, n, r.tipoiva);
    h.set_lista(col_cot::TipoIva, n, QStringLiteral("A\tE\tB\tC\tD"));
    h.escribir_formula(col_cot::Subtotal, n, QStringLiteral("=ROUND(C%1*D%1,2)").arg(n));
    h.escribir_formula(col_cot::Total, n, QStringLiteral("=ROUND(F%1*(1+(I%1)/100),2)").arg(n));
    h.escribir_texto(col_cot::Detalles, n, QStringLiteral("Ver"));
    h.escribir_numero(col_cot::PorIva, n, r.poriva);
    h.escribir_numero(col_cot::Id, n, r.idrenglon);
    h.escribir_texto(col_cot::Caracteristica, n, r.caracteristica);
    for (int c : {int(col_cot::Cantidad), int(col_cot::Precio), int(col_cot::Subtotal), int(col_cot::Total), int(col_cot::PorIva)})
        h.set_formato(c, n, QStringLiteral("#,##0.00"));
    for (int c : {int(col_cot::Subtotal), int(col_cot::Total), int(col_cot::Detalles)}) h.set_bloqueada(c, n, true);
}

void FrmPptoMM::inicializar_grilla()
{
    Hoja& h = grilla_;
    h.limpiar();
    h.set_columnas(11);
    h.set_filas(0);
    h.set_filas(kFilas);
    h.set_protegida(true);
    for (int n = 1; n <= kFilas; ++n) escribir_fila(n, RenglonCotizacion{});
    h.set_ancho_columna(col_cot::Descripcion, 40);
    for (int c : {int(col_cot::PorIva), int(col_cot::Id), int(col_cot::Caracteristica)}) h.ocultar_columna(c, true);
    rotular_moneda();
    GridVentas->aplicar_estructura();
}

void FrmPptoMM::calcular_totales()
{
    std::vector<RenglonCotizacion> r = cotizacion_en_pantalla().renglones;
    const TotalesCotizacion t = calcular_totales_cotizacion(r);
    const QString& m = empresa().formato_numero;
    txtSubtotalI->setText(formatear_numero(t.subtotal, m));
    txtIva->setText(formatear_numero(t.iva, m));
    txtTotal->setText(formatear_numero(t.total, m));
}

void FrmPptoMM::rotular_moneda()
{
    const RotulosMoneda r = rotulos_moneda(cmbMoneda->currentText());
    lblSubtotal->setText(r.subtotal);
    lblIVa->setText(r.iva);
    lblTotal->setText(r.total);
    grilla_.set_titulos_columnas({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Cantidad"), r.precio,
                                  QStringLiteral("Tipo Iva"), r.columna_subtotal, r.columna_total, QStringLiteral("Detalles"),
                                  QStringLiteral("% IVA"), QString(), QString()});
}

void FrmPptoMM::cargar_cliente()
{
    if (txtCodigo->text().isEmpty()) return;
    try {
        Recordset rs;
        // Two clients may share the number under different letters: the one of the shown letter first.
        rs.abrir(QStringLiteral("SELECT * FROM clientes WHERE codigo = ? ORDER BY CASE WHEN tipo = ? THEN 0 ELSE 1 END"),
                 {txtCodigo->text(), txtTipo->currentText()});
        if (rs.eof()) return;
        if (txtTipo->findText(rs.texto("tipo")) >= 0) txtTipo->setCurrentText(rs.texto("tipo"));
        txtNombre->setText(rs.texto("nombre"));
        if (!rs.texto("RazonSocial").isEmpty()) txtRazon->setText(rs.texto("RazonSocial"));
        txtDir->setPlainText(rs.texto("direccion"));
        txtEmail->setText(rs.texto("email"));
        mskTel1->setText(rs.texto("tel1"));
        mskTel2->setText(rs.texto("tel2"));
    } catch (const ErrorBD&) {
        // each box stands alone; a failed read leaves them as they were
    }
}

namespace {
// Search kind of the clients by identification in the search dialog.
constexpr int kBusquedaClientes = 2;
}  // namespace

bool FrmPptoMM::tecla_codigo_cliente(QKeyEvent* k, bool soltada)
{
    Traspaso& t = traspaso();
    try {
        if (!soltada) {
            t.busqueda_codigo.clear();
            if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
            t.busqueda_texto = txtCodigo->text();
            const QString unico = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), txtCodigo->text(), 1, 0);
            if (!unico.isEmpty()) {
                t.busqueda_codigo = unico;
            } else {
                t.busqueda_tipo = kBusquedaClientes;
                mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
            }
            if (t.busqueda_codigo.isEmpty()) return true;
            txtCodigo->setText(t.busqueda_codigo);
            txtNombre->setFocus();
            cargar_cliente();
            return true;
        }
        t.busqueda_codigo.clear();
        t.busqueda_valor2.clear();
        if (k->key() == Qt::Key_F4) {
            t.busqueda_texto = txtCodigo->text();
            t.busqueda_tipo = kBusquedaClientes;
            mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        } else if (k->key() == Qt::Key_F7) {
            contexto_menu().refrescar_al_volver = false;
            mostrar_formulario_por_nombre(QStringLiteral("FrmCli"));
        } else {
            return false;
        }
        if (t.busqueda_valor2.isEmpty()) return true;
        txtTipo->setCurrentText(t.busqueda_valor2);
        txtCodigo->setText(t.busqueda_codigo);
        txtNombre->setFocus();
        cargar_cliente();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    return true;
}

void FrmPptoMM::cambiar_cliente()
{
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_tipo = kBusquedaClientes;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (t.busqueda_codigo.isEmpty()) return;
    if (!preguntar(QStringLiteral("¿Confirma modificar el cliente ") + txtRazon->text().trimmed() + QStringLiteral(" ?"))) return;
    txtTipo->setCurrentText(t.busqueda_valor2);
    txtCodigo->setText(t.busqueda_codigo);
    cargar_cliente();
}

void FrmPptoMM::cargar_cotizacion(int id)
{
    Cotizacion c;
    inicializar_grilla();
    if (!morvel::cargar_cotizacion(id, c)) return;
    TraspasoPresupuestos& t = traspaso_presupuestos();
    t.cotizacion_capacitacion = c.capacitacion;
    t.cotizacion_condicion = c.condicion;
    t.cotizacion_entrega = c.entrega;
    t.cotizacion_nota = c.nota;
    txtStatus->setText(c.status);
    cmbMoneda->setCurrentText(c.moneda);
    txtComentarios->setPlainText(c.comentarios);
    // (the issue date stays the one handed over: a stored quote is issued again today)
    int n = 0;
    for (const RenglonCotizacion& r : c.renglones) {
        if (++n > grilla_.filas()) grilla_.set_filas(n);
        escribir_fila(n, r);
    }
    borrados_.clear();
    GridVentas->aplicar_estructura();
    calcular_totales();
}

bool FrmPptoMM::buscar_articulo(const QString& codigo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.descripcion, u.uni_des, a.precio, a.tipoiva, u.uni_id, a.tipoart, a.especificacion "
                            "FROM articulos a LEFT JOIN unidad u ON a.cod_uni = u.uni_id WHERE a.codigo = ?"),
             {codigo});
    if (rs.eof()) return false;
    renglon_actual.codigo = codigo;
    renglon_actual.descripcion = rs.texto("descripcion");
    renglon_actual.precio = buscar_precio_por_cantidad(codigo, 1, rs.doble("precio"));
    renglon_actual.tipoiva = rs.texto("tipoiva");
    renglon_actual.poriva = porcentaje_iva_vigente(renglon_actual.tipoiva.trimmed(), DTPFecha->date());
    renglon_actual.caracteristica = rs.texto("especificacion");
    return true;
}

Cotizacion FrmPptoMM::cotizacion_en_pantalla() const
{
    Cotizacion c;
    c.cot_id = txtppto->text().toInt();
    c.fecha = DTPFecha->date();
    c.vence = vence_;
    c.tipo = txtTipo->currentText();
    c.codigo = txtCodigo->text();
    c.nombre = txtNombre->text();
    c.razon = txtRazon->text();
    c.tel1 = mskTel1->text();
    c.tel2 = mskTel2->text();
    c.email = txtEmail->text();
    c.direccion = txtDir->toPlainText();
    c.comentarios = txtComentarios->toPlainText();
    c.status = txtStatus->text();
    c.moneda = cmbMoneda->currentText();
    const TraspasoPresupuestos& t = traspaso_presupuestos();
    c.nota = t.cotizacion_nota;
    c.entrega = t.cotizacion_entrega;
    c.capacitacion = t.cotizacion_capacitacion;
    c.condicion = t.cotizacion_condicion;
    const Hoja& h = grilla_;
    const auto texto = [&](int col, int n) {
        const QVariant d = h.dato(col, n);
        return d.typeId() == QMetaType::Double ? QString::number(d.toDouble(), 'g', 15) : d.toString();
    };
    for (int n = 1; n <= h.filas(); ++n) {
        RenglonCotizacion r;
        r.codigo = texto(col_cot::Codigo, n);
        r.descripcion = texto(col_cot::Descripcion, n);
        r.cantidad = h.numero(col_cot::Cantidad, n);
        r.precio = h.numero(col_cot::Precio, n);
        r.tipoiva = texto(col_cot::TipoIva, n);
        r.poriva = h.numero(col_cot::PorIva, n);
        r.idrenglon = int(h.numero(col_cot::Id, n));
        r.caracteristica = h.dato(col_cot::Caracteristica, n).toString();
        c.renglones.push_back(r);
    }
    c.renglones_borrados = borrados_;
    return c;
}

void FrmPptoMM::escribir_renglon_grilla(int n, bool con_caracteristica)
{
    Hoja& h = grilla_;
    h.escribir_texto(col_cot::Descripcion, n, renglon_actual.descripcion);
    h.escribir_numero(col_cot::Cantidad, n, 1);
    h.escribir_numero(col_cot::Precio, n, renglon_actual.precio);
    h.escribir_texto(col_cot::TipoIva, n, renglon_actual.tipoiva);
    h.escribir_numero(col_cot::PorIva, n, renglon_actual.poriva);
    if (con_caracteristica) h.escribir_texto(col_cot::Caracteristica, n, renglon_actual.caracteristica);
    calcular_totales();
}

void FrmPptoMM::enter_en_grilla(int n, int columna)
{
    if (n < 1 || n > grilla_.filas()) return;
    try {
        if (columna == col_cot::Detalles) {
            if (n < grilla_.filas()) GridVentas->setCurrentIndex(GridVentas->model()->index(n, 0));
            dejar_celda(n);
            return;
        }
        if (columna != col_cot::Codigo) {
            // Enter moves to the next cell of the line ("Detalles" is its last shown cell)
            if (columna >= 1 && columna < col_cot::Detalles)
                GridVentas->setCurrentIndex(GridVentas->model()->index(n - 1, columna));
            return;
        }
        const QString texto = grilla_.texto(col_cot::Codigo, n);
        if (texto.trimmed().isEmpty()) return;
        Traspaso& t = traspaso();
        const QString unico = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0);
        if (!unico.isEmpty()) {
            grilla_.escribir_texto(col_cot::Codigo, n, unico);
            if (buscar_articulo(unico)) escribir_renglon_grilla(n, true);
            return;
        }
        t.busqueda_codigo.clear();
        t.busqueda_texto = texto;
        t.busqueda_tipo = 1;
        mostrar_formulario_por_nombre(QStringLiteral("frmbArt"));
        if (t.busqueda_codigo.trimmed().isEmpty()) return;
        grilla_.escribir_texto(col_cot::Codigo, n, t.busqueda_codigo.trimmed());
        if (buscar_articulo(t.busqueda_codigo.trimmed())) escribir_renglon_grilla(n, true);
        GridVentas->setCurrentIndex(GridVentas->model()->index(n - 1, col_cot::Descripcion - 1));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPptoMM::borrar_renglon(int n)
{
    Cotizacion c = cotizacion_en_pantalla();
    if (n < 1 || n > int(c.renglones.size())) return;
    if (c.renglones[size_t(n - 1)].idrenglon > 0) borrados_.push_back(c.renglones[size_t(n - 1)].idrenglon);
    c.renglones.erase(c.renglones.begin() + (n - 1));
    grilla_.set_filas(int(c.renglones.size()));
    for (int i = 0; i < int(c.renglones.size()); ++i) escribir_fila(i + 1, c.renglones[size_t(i)]);
    GridVentas->aplicar_estructura();
    calcular_totales();
}

void FrmPptoMM::soltar_tecla_grilla(int tecla, int n, int columna)
{
    if (n < 1 || n > grilla_.filas()) return;
    if (grilla_.texto(col_cot::Codigo, n).isEmpty() && !grilla_.texto(col_cot::Descripcion, n).isEmpty())
        grilla_.escribir_texto(col_cot::Descripcion, n, QString());
    try {
        if (tecla == Qt::Key_Delete) {
            if (preguntar(QStringLiteral("¿Confirma eliminar el registro ?"))) borrar_renglon(n);
        } else if (tecla == Qt::Key_F5 && columna == col_cot::Codigo) {
            Traspaso& t = traspaso();
            t.busqueda_codigo.clear();
            t.busqueda_texto = grilla_.texto(col_cot::Codigo, n);
            t.busqueda_tipo = 1;
            mostrar_formulario_por_nombre(QStringLiteral("frmbArt"));
            if (t.busqueda_codigo.trimmed().isEmpty()) return;
            grilla_.escribir_texto(col_cot::Codigo, n, t.busqueda_codigo.trimmed());
            if (buscar_articulo(t.busqueda_codigo.trimmed())) escribir_renglon_grilla(n, false);
            GridVentas->setCurrentIndex(GridVentas->model()->index(n - 1, col_cot::Descripcion - 1));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPptoMM::ver_especificacion(int n)
{
    if (n < 1 || n > grilla_.filas()) return;
    traspaso().texto_pasado = grilla_.dato(col_cot::Caracteristica, n).toString();
    FrmEspecificacion d(this);
    ui().ejecutar_modal(d);
    grilla_.escribir_texto(col_cot::Caracteristica, n, traspaso().texto_pasado);
}

void FrmPptoMM::dejar_celda(int n)
{
    if (n < 1 || n > grilla_.filas()) return;
    const double p = porcentaje_iva_vigente(grilla_.texto(col_cot::TipoIva, n).trimmed(), DTPFecha->date());
    grilla_.escribir_numero(col_cot::PorIva, n, p);
    calcular_totales();
}

bool FrmPptoMM::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtCodigo && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease))
        return tecla_codigo_cliente(static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyRelease);
    if (o == Label1 && e->type() == QEvent::MouseButtonRelease) {
        cambiar_cliente();
        return true;
    }
    // The keys typed into a cell's editor come on to the grid: they are the editor's (Enter there
    // is taken when the editor has handed its text to the cell, below).
    if (o == GridVentas && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && !GridVentas->editando()) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QModelIndex i = GridVentas->currentIndex();
        const int n = i.isValid() ? i.row() + 1 : 0, c = i.isValid() ? i.column() + 1 : 0;
        if (e->type() == QEvent::KeyPress && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            enter_en_grilla(n, c);
            return true;
        }
        if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat()) soltar_tecla_grilla(k->key(), n, c);
    }
    return QDialog::eventFilter(o, e);
}

void FrmPptoMM::guardar(bool clonar)
{
    Cotizacion c = cotizacion_en_pantalla();
    const QString anterior = txtppto->text();
    QString mensaje;
    const int id = guardar_cotizacion(c, clonar, mensaje);
    if (id <= 0) {
        txtppto->setText(anterior);
        if (!mensaje.isEmpty()) mostrar_advertencia(mensaje);
        return;
    }
    txtppto->setText(QString::number(id));
    try {
        cargar_cotizacion(id);
    } catch (const ErrorBD& e) {
        // Saved, but what the screen shows is not what was stored: no success message.
        mostrar_advertencia(QStringLiteral("La cotización %1 quedó guardada, pero no se pudo volver a leer:\r\n").arg(id) +
                            e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!!"));
}

void FrmPptoMM::enviar()
{
    bool numero = false;
    const int cotizacion = txtppto->text().trimmed().toInt(&numero);
    if (!numero) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    if (cotizacion == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    const Cotizacion c = cotizacion_en_pantalla();
    TraspasoPresupuestos& t = traspaso_presupuestos();
    t.presupuesto_marca = false;
    t.presupuesto_texto = QStringLiteral("Envío de cotización # ") + numero_cotizacion(c.cot_id);
    t.presupuesto_email = txtEmail->text();
    t.presupuesto_lista.clear();
    {
        FrmEnvio d(this);
        d.txtde->setText(empresa().empresa_email);
        d.txtpara->setText(t.presupuesto_email);
        d.txtasunto->setText(t.presupuesto_texto);
        ui().ejecutar_modal(d);
    }
    if (!t.presupuesto_marca) return;
    nlohmann::ordered_json s;
    try {
        s = armar_json_cotizacion(c, calcular_totales_cotizacion(c.renglones), t.presupuesto_email, t.presupuesto_texto,
                                  t.presupuesto_lista);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    bool ok = false;
    const QString respuesta = enviar_cotizacion(s, ok);
    if (ok) mostrar_informacion(respuesta);
}

void FrmPptoMM::imprimir_cotizacion_form()
{
    if (txtppto->text().toInt() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    try {
        const Cotizacion c = cotizacion_en_pantalla();
        if (impresion_.filas() < 20 || impresion_.texto(1, 2) != QStringLiteral("COTIZACIÓN")) preparar_marco_cotizacion(impresion_);
        imprimir_cotizacion(impresion_, c, calcular_totales_cotizacion(c.renglones));
        preparar_impresion_hoja(impresion_);
        mostrar_vista_previa_hoja(impresion_, this);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmPptoMM::consultar_rif()
{
    const auto servicio = crear_servicio_rif(servidor_consulta_rif(), limite_consulta_rif());
    QString error;
    // every failure of the server or of its answer gets the one message
    const auto r = morvel::consultar_rif(*servicio, txtTipo->currentText(), txtCodigo->text(), true, error, false);
    if (!r) {
        if (!error.isEmpty()) mostrar_advertencia(QStringLiteral("NO SE REALIZO LA OPERACIÓN"));
        return;
    }
    if (!r->existe) {
        mostrar_advertencia(QStringLiteral("NO EXISTE EL CONTRIBUYENTE SOLICITADO"));
        return;
    }
    const QString tipo = txtTipo->currentText();
    if ((tipo == QLatin1String("E") || tipo == QLatin1String("V")) && txtCodigo->isEnabled() && !r->codigo.isEmpty())
        txtCodigo->setText(r->codigo);
    const QString nombre = seniat_nombre(r->nombre);
    if (txtRazon->text().trimmed().isEmpty()) {
        txtNombre->setText(nombre);
        txtRazon->setText(nombre);
    } else if (preguntar(QStringLiteral("¿Desea sustituir la razón social actual?"))) {
        txtRazon->setText(nombre);
    } else {
        mostrar_informacion(r->nombre);
        return;
    }
    mskTel1->setFocus();
}

}  // namespace morvel
