#include "fiscal/frm_rel_vta.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "fiscal/relacion_ventas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QStringList kCabeceras = {"TD",     "Nro. Fact",   "Nro. Cont.", "Cliente",   "Producto",  "Descripción", "Cantidad",
                                "Precio", "T.IVA",       "IVA",        "Subtotal",  "Total",     "Fecha_vence", "iporc_iva",
                                "iexcento", "Tipo",      "Nombre",     "Dirección", "# Factura Z", "# Máquina", "id_renglon"};

bool es_numero(const QString& t) {
    double v = 0;
    return leer_numero_regional(t.trimmed(), v);
}

double numero(const QString& t) {
    double v = 0;
    leer_numero_regional(t.trimmed(), v);
    return v;
}

void abrir_por_nombre(const QString& nombre, const QString& titulo) {
    if (!formulario_registrado(nombre)) {
        mostrar_informacion(mensaje_no_disponible(titulo));
        return;
    }
    mostrar_formulario_modal(formulario(nombre));
}

}  // namespace

FrmRelVta::FrmRelVta(QWidget* padre) : QWidget(padre), listado_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmRelVta"));
    setWindowTitle(QStringLiteral("Relación Ventas"));
    auto caja = [this](const char* nombre) { return control<QLineEdit>(this, QString::fromLatin1(nombre)); };
    dtpFecRel = control<CajaFecha>(this, QStringLiteral("dtpFecRel"));
    dtpFecRel->setCalendarPopup(true);
    dtpFecRel->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmbtipodoc = control<QComboBox>(this, QStringLiteral("cmbtipodoc"));
    chkNro = control<QCheckBox>(this, QStringLiteral("chkNro"));
    chkNro->setText(QStringLiteral("Incrementar Nro.:"));
    // The buttons without a caption show a picture and say what they do in their tooltip.
    const auto imagen = [this](const char* nombre, QStyle::StandardPixmap icono, const char* ayuda) {
        QPushButton* b = boton_nombre(this, QString::fromLatin1(nombre), QString());
        b->setIcon(style()->standardIcon(icono));
        b->setToolTip(QString::fromUtf8(ayuda));
        return b;
    };
    cmdAnt = imagen("cmdAnt", QStyle::SP_ArrowLeft, "Busca la relación del día anterior");
    cmdSig = imagen("cmdSig", QStyle::SP_ArrowRight, "Busca la relación del día siguiente");
    cmdFactura = boton_nombre(this, QStringLiteral("cmdFactura"), QStringLiteral("Factura"));
    txtNroZ = caja("txtNroZ");
    txtNrofact = caja("txtNrofact");
    txtnrocontrol = caja("txtnrocontrol");
    txtcodcli = caja("txtcodcli");
    txtTipo = caja("txtTipo");
    txtTipo->setVisible(false);
    lblNombre = control<QLabel>(this, QStringLiteral("lblNombre"));
    lblDireccion = control<QLabel>(this, QStringLiteral("lblDireccion"));
    txtcodart = caja("txtcodart");
    txtdescArt = caja("txtdescArt");
    txtCantidad = caja("txtCantidad");
    txtPrecio = caja("txtPrecio");
    limitar_digitos({{txtCantidad, QStringLiteral("Cantidad")}, {txtPrecio, QStringLiteral("Precio")}});
    txttipoIva = control<QComboBox>(this, QStringLiteral("txttipoIva"));
    txttipoIva->addItems({"E", "A", "B", "C", "D"});
    txttipoIva->setCurrentIndex(-1);
    txtIIva = caja("txtIIva");
    txtIIva->setEnabled(false);
    txtiSubtotal = caja("txtiSubtotal");
    txtiSubtotal->setEnabled(false);
    txtiTotal = caja("txtiTotal");
    txtiTotal->setEnabled(false);
    txtFactZ = caja("txtFactZ");
    txtnroMaquina = caja("txtnroMaquina");
    txtIdRenglon = caja("txtIdRenglon");
    txtIdRenglon->setVisible(false);
    txtIdRenglon->setText(QStringLiteral("0"));
    cmdAgregar = boton_nombre(this, QStringLiteral("cmdAgregar"), QStringLiteral("+"));
    cmdAgregar->setToolTip(QStringLiteral("Agrega los datos seleccionados de la lista"));
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setColumnCount(21);
    Lista->setHeaderLabels(kCabeceras);
    Lista->setRootIsDecorated(false);
    Lista->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdBuscar = imagen("cmdBuscar", QStyle::SP_DriveHDIcon, "Descargar registros en el almacén");
    cmdPagar = imagen("cmdPagar", QStyle::SP_DialogApplyButton, "Realizar pagos en lotes");
    cmdCancelar = imagen("cmdCancelar", QStyle::SP_DialogCancelButton, "Cancela la operacion realizada");
    Barra = control<QStatusBar>(this, QStringLiteral("Barra"));
    fpRListado = new VistaHoja(*listado_, this);
    fpRListado->setObjectName(QStringLiteral("fpRListado"));
    fpRListado->hide();

    auto* principal = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Fecha:"), this));
    arriba->addWidget(dtpFecRel);
    arriba->addWidget(cmdAnt);
    arriba->addWidget(cmdSig);
    arriba->addWidget(new QLabel(QStringLiteral("Serie:"), this));
    arriba->addWidget(cmbtipodoc);
    arriba->addWidget(chkNro);
    arriba->addWidget(new QLabel(QStringLiteral("Nro. Reporte Z:"), this));
    arriba->addWidget(txtNroZ);
    arriba->addStretch();
    arriba->addWidget(cmdFactura);
    principal->addLayout(arriba);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(lblNombre, 1);
    cliente->addWidget(lblDireccion, 2);
    principal->addLayout(cliente);
    auto* entrada = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{txtNrofact, txtnrocontrol, txtcodcli, txtcodart, txtdescArt, txtCantidad, txtPrecio,
                                                      txttipoIva, txtIIva, txtiSubtotal, txtiTotal, txtFactZ, txtnroMaquina, cmdAgregar})
        entrada->addWidget(w, w == txtdescArt ? 3 : 1);
    principal->addLayout(entrada);
    principal->addWidget(Lista, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(cmdBuscar);
    abajo->addWidget(cmdPagar);
    abajo->addWidget(cmdCancelar);
    abajo->addStretch();
    principal->addLayout(abajo);
    principal->addWidget(Barra);
    principal->addWidget(fpRListado);

    for (QWidget* w : std::initializer_list<QWidget*>{txtNrofact, txtnrocontrol, txtcodcli, txtcodart, txtdescArt, txtCantidad, txtPrecio,
                                                      txttipoIva, Lista})
        w->installEventFilter(this);
    // The steps of the user coming to a box or leaving it for another of the form (not a popup,
    // a box or another window taking the focus). The form's own moving on, after Enter or a
    // search, is the user's as Tab is: the box left runs its step.
    al_entrar(txtcodcli, [this] { Barra->showMessage(QStringLiteral("(F4) buscar un cliente,(F5) agregar un nuevo cliente ")); });
    al_entrar(txtcodart, [this] {
        Barra->showMessage(QStringLiteral("(F4) buscar un producto,(F5) agregar un nuevo producto "));
        QMetaObject::invokeMethod(txtcodart, "selectAll", Qt::QueuedConnection);
    });
    al_entrar(txtCantidad, [this] { QMetaObject::invokeMethod(txtCantidad, "selectAll", Qt::QueuedConnection); });
    // a client found: on to the article
    al_salir(txtcodcli, [this] {
        if (buscar_cliente()) QTimer::singleShot(0, this, [this] { txtcodart->setFocus(Qt::TabFocusReason); });
    });
    // a code written, found or not: on to the description
    al_salir(txtcodart, [this] {
        const bool escrito = !txtcodart->text().trimmed().isEmpty();
        buscar_articulo();
        if (escrito) QTimer::singleShot(0, this, [this] { txtdescArt->setFocus(Qt::TabFocusReason); });
    });
    // the number it holds (0 for none), written back in the regional form, as it reads back
    al_salir(txtCantidad, [this] { txtCantidad->setText(numero_editable(a_numero(txtCantidad->text()))); });
    al_salir(txtPrecio, [this] {
        txtPrecio->setText(numero_editable(a_numero(txtPrecio->text())));
        calcular_renglon();
    });
    al_salir(txttipoIva, [this] {
        cerrar_recordsets_formulario();
        txtIIva->setText(numero_editable(porcentaje_iva_vigente(txttipoIva->currentText(), dtpFecRel->date())));
        calcular_renglon();
    });
    // The user's change of the date (typed, picked on the calendar, the arrows or the wheel)
    // loads its day; the form's own setting of the date loads nothing.
    connect(dtpFecRel, &QDateEdit::dateChanged, this, [this](QDate d) {
        if (d != dia_mostrado_) cambiar_dia(d);
    });
    connect(cmdAnt, &QPushButton::clicked, this, [this] { cambiar_dia(dtpFecRel->date().addDays(-1)); });
    connect(cmdSig, &QPushButton::clicked, this, [this] { cambiar_dia(dtpFecRel->date().addDays(1)); });
    connect(cmdAgregar, &QPushButton::clicked, this, &FrmRelVta::agregar);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { editar_renglon(i); });
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmRelVta::cancelar);
    connect(cmdBuscar, &QPushButton::clicked, this, [this] {
        traspaso().fecha_reporte_hasta = dtpFecRel->date();
        traspaso().tipo_doc_seleccionado = cmbtipodoc->currentText().trimmed();
        abrir_por_nombre(QStringLiteral("FrmRegInv"), QStringLiteral("Registra Movimientos en Inventario"));
    });
    connect(cmdFactura, &QPushButton::clicked, this, [] {
        Traspaso& t = traspaso();
        contexto_menu().modo_consulta = -1;
        t.reporte_origen = false;
        t.reporte_modo = 0;
        t.reporte_desde_grid = true;
        t.documento_tipo.clear();
        t.documento_numero = QStringLiteral("0");
        t.documento_mov = QStringLiteral("FI");
        abrir_por_nombre(QStringLiteral("FrmVentas"), QStringLiteral("Ventas"));
    });
    connect(cmdPagar, &QPushButton::clicked, this, [] { abrir_por_nombre(QStringLiteral("FrmCobLot"), QStringLiteral("Cobros en Lote")); });

    aplicar_estilo_formulario(this);
    fijar_dia(hoy());
    chkNro->setChecked(true);
    asignar_iconos_lista(Lista);
    cerrar_recordsets_formulario();
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    txtnroMaquina->setText(empresa().empresa_nro_maquina);
    ajustar_columnas_relacion();
    try {
        cargar_tipos_doc_vendedor(cmbtipodoc, -1, 0, 0, 0, 0, 0, 0, 0, 0);
        if (cmbtipodoc->count() > 0) cmbtipodoc->setCurrentIndex(0);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    cargar_relacion_ventas(dtpFecRel->date());
}

FrmRelVta::~FrmRelVta() = default;

void FrmRelVta::ajustar_columnas_relacion() {
    for (int c : {0, 12, 13, 14, 15, 16, 17, 20}) Lista->setColumnHidden(c, true);
    Lista->header()->setStretchLastSection(false);  // the last shown column is as wide as its box too
    const QList<QWidget*> cajas{txtNrofact, txtnrocontrol, txtcodcli, txtcodart, txtdescArt, txtCantidad,
                                txtPrecio,  txttipoIva,    txtIIva,   txtiSubtotal, txtiTotal};
    for (int i = 0; i < cajas.size(); ++i) Lista->setColumnWidth(i + 1, std::max(40, cajas[i]->width()));
    Lista->setColumnWidth(18, std::max(40, txtFactZ->width()));
    Lista->setColumnWidth(19, std::max(40, txtnroMaquina->width()));
}

void FrmRelVta::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (columnas_ajustadas_) return;
    columnas_ajustadas_ = true;
    if (layout()) layout()->activate();
    ajustar_columnas_relacion();
}

bool FrmRelVta::validar() const {
    return !cmbtipodoc->currentText().trimmed().isEmpty() && !txtNrofact->text().trimmed().isEmpty() &&
           !txtnrocontrol->text().trimmed().isEmpty() && !txtcodcli->text().trimmed().isEmpty() &&
           !txtcodart->text().trimmed().isEmpty() && es_numero(txtCantidad->text()) && es_numero(txtPrecio->text());
}

void FrmRelVta::cargar_relacion_ventas(const QDate& dia) {
    Lista->clear();
    const QString tipo = cmbtipodoc->currentText().trimmed();
    try {
        for (const LineaRelacion& l : morvel::cargar_relacion_ventas(tipo, dia)) {
            auto* item = new QTreeWidgetItem(Lista, l.columnas());
            item->setIcon(0, imagen_cv(1));
            for (int c : {6, 7, 10, 11}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        const QString siguiente = QString::number(ultimo_numero_documento(tipo, 1) + 1);
        txtNrofact->setText(siguiente);
        txtnrocontrol->setText(siguiente);
    } catch (const std::exception& e) {
        cerrar_recordsets_formulario();
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmRelVta::limpiar_todo() {
    const bool marcado = chkNro->isChecked();
    const int tipo = cmbtipodoc->currentIndex();
    {
        // the date the clearing gives the box is the form's own: it loads no day
        const QSignalBlocker sin_cambio(dtpFecRel);
        limpiar_formulario(this);
    }
    dia_mostrado_ = dtpFecRel->date();
    Lista->clear();
    lblNombre->clear();
    lblDireccion->clear();
    txttipoIva->setCurrentIndex(-1);
    txtIdRenglon->setText(QStringLiteral("0"));
    cmbtipodoc->setCurrentIndex(tipo);
    chkNro->setChecked(marcado);
    renglon_editado_ = 0;
}

void FrmRelVta::cambiar_dia(const QDate& dia) {
    limpiar_todo();
    fijar_dia(dia);
    cargar_relacion_ventas(dia);
    txtnroMaquina->setText(empresa().empresa_nro_maquina);
}

void FrmRelVta::cancelar() {
    const QDate dia = hoy();
    limpiar_todo();
    fijar_dia(dia);
}

void FrmRelVta::fijar_dia(const QDate& dia) {
    dia_mostrado_ = dia;
    dtpFecRel->setDate(dia);
    dia_mostrado_ = dtpFecRel->date();
}

void FrmRelVta::calcular_renglon() {
    const double cantidad = numero(txtCantidad->text());
    const double precio = numero(txtPrecio->text());
    const double porc = numero(txtIIva->text());
    const QString& m = empresa().formato_numero;
    txtiSubtotal->setText(formatear_numero(subtotal_linea_relacion(cantidad, precio), m));
    txtiTotal->setText(formatear_numero(total_linea_relacion(cantidad, precio, porc), m));
}

bool FrmRelVta::buscar_cliente() {
    const QString codigo = txtcodcli->text().trimmed();
    if (codigo.isEmpty()) return false;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo, razonsocial, direccion FROM clientes WHERE codigo = ?"), {codigo});
        if (!rs.eof()) {
            txtTipo->setText(rs.texto(QStringLiteral("tipo")));
            lblNombre->setText(rs.texto(QStringLiteral("razonsocial")));
            lblDireccion->setText(rs.texto(QStringLiteral("direccion")));
            return true;
        }
    } catch (const ErrorBD&) {
    }
    return false;
}

void FrmRelVta::buscar_articulo() {
    const QString codigo = txtcodart->text().trimmed();
    if (codigo.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion, tipoiva FROM articulos WHERE codigo = ?"), {codigo});
        if (!rs.eof()) {
            txtdescArt->setText(rs.texto(QStringLiteral("descripcion")));
            const QString letra = rs.texto(QStringLiteral("tipoiva"));
            txttipoIva->setCurrentText(letra);
            if (!es_numero(txtCantidad->text())) txtCantidad->setText(QStringLiteral("1"));
            txtIIva->setText(numero_editable(porcentaje_iva_vigente(letra, dtpFecRel->date())));
            calcular_renglon();
        }
    } catch (const ErrorBD&) {
    }
}

void FrmRelVta::agregar() {
    if (es_numero(txtPrecio->text()) && numero(txtPrecio->text()) == 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar un precio"));
        txtPrecio->setFocus();
        return;
    }
    if (es_numero(txtCantidad->text()) && numero(txtCantidad->text()) == 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cantidad"));
        txtCantidad->setFocus();
        return;
    }
    if (!validar()) {
        ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Los Campos en Azules son obligatorios"));
        return;
    }
    QTreeWidgetItem* item = nullptr;
    if (renglon_editado_ > 0 && renglon_editado_ <= Lista->topLevelItemCount()) {
        item = Lista->topLevelItem(renglon_editado_ - 1);
    } else {
        item = new QTreeWidgetItem(Lista);
        item->setText(0, cmbtipodoc->currentText().trimmed());
        item->setIcon(0, imagen_cv(1));
    }
    const QString& m = empresa().formato_numero;
    const QDate dia = dtpFecRel->date();
    const double cantidad = numero(txtCantidad->text());
    const double precio = numero(txtPrecio->text());
    const QString letra = txttipoIva->currentText();
    LineaRelacion l;
    l.tipo_doc = item->text(0);
    l.numero = txtNrofact->text().trimmed();
    l.numcontrol = txtnrocontrol->text().trimmed();
    l.codcli = txtcodcli->text().trimmed();
    l.codart = txtcodart->text().trimmed();
    l.desc_art = txtdescArt->text();
    l.cantidad = txtCantidad->text().trimmed();
    l.precio = formatear_numero(precio, m);
    l.tipo_iva = letra;
    l.porc_iva = txtIIva->text();
    l.subtotal = formatear_numero(numero(txtiSubtotal->text()), m);
    l.total = formatear_numero(numero(txtiTotal->text()), m);
    l.fecha_vence = dia.addDays(1);
    l.piva = QString::number(porcentaje_iva_vigente(QStringLiteral("A"), dia));
    l.exento = QString::number(letra == QLatin1String("E") ? cantidad * precio : 0);
    l.tipo = txtTipo->text();
    l.nombre = lblNombre->text();
    l.direccion = lblDireccion->text();
    l.nro_fact_z = txtFactZ->text();
    l.nro_maquina = txtnroMaquina->text();
    l.id_renglon = txtIdRenglon->text().trimmed().toInt();
    const QStringList columnas = l.columnas();
    for (int c = 1; c < columnas.size(); ++c) item->setText(c, columnas[c]);
    for (int c : {6, 7, 10, 11}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    renglon_editado_ = 0;
    txtIdRenglon->setText(QStringLiteral("0"));
    preparar_siguiente_renglon();
}

void FrmRelVta::preparar_siguiente_renglon() {
    if (chkNro->isChecked() && Lista->topLevelItemCount() > 0) {
        QTreeWidgetItem* ultimo = Lista->topLevelItem(Lista->topLevelItemCount() - 1);
        bool ok = false;
        const qlonglong n = ultimo->text(1).trimmed().toLongLong(&ok);
        if (ok) txtNrofact->setText(QString::number(n + 1));
        const qlonglong c = ultimo->text(2).trimmed().toLongLong(&ok);
        if (ok) txtnrocontrol->setText(QString::number(c + 1));
    }
    txtCantidad->setText(QStringLiteral("1"));
    for (QLineEdit* c : {txtPrecio, txtIIva, txtiSubtotal, txtiTotal, txtcodart, txtdescArt}) c->clear();
    txtcodart->setFocus();
}

void FrmRelVta::editar_renglon(QTreeWidgetItem* item) {
    if (!item) return;
    renglon_editado_ = Lista->indexOfTopLevelItem(item) + 1;
    cmbtipodoc->setCurrentText(item->text(0));
    const QList<QLineEdit*> cajas{txtNrofact, txtnrocontrol, txtcodcli, txtcodart, txtdescArt, txtCantidad, txtPrecio};
    for (int i = 0; i < cajas.size(); ++i) cajas[i]->setText(item->text(i + 1));
    txttipoIva->setCurrentText(item->text(8));
    txtIIva->setText(item->text(9));
    txtiSubtotal->setText(item->text(10));
    txtiTotal->setText(item->text(11));
    txtTipo->setText(item->text(15));
    lblNombre->setText(item->text(16));
    lblDireccion->setText(item->text(17));
    txtFactZ->setText(item->text(18));
    txtnroMaquina->setText(item->text(19));
    txtIdRenglon->setText(item->text(20).trimmed().isEmpty() ? QStringLiteral("0") : item->text(20));
    txtcodart->setFocus();
}

void FrmRelVta::eliminar_renglon() {
    QTreeWidgetItem* item = Lista->currentItem();
    if (!item) return;
    const QString tipo = item->text(0), numero_doc = item->text(1);
    if (!preguntar(QStringLiteral("¿Desea eliminar la Factura ") + tipo + QLatin1Char(' ') + numero_doc + QStringLiteral(" ?"))) return;
    try {
        if (eliminar_documento_relacion(tipo, numero_doc)) {
            // the form cleared (its date today), the relation of the date it then shows
            limpiar_todo();
            cargar_relacion_ventas(dtpFecRel->date());
        } else {
            for (int i = Lista->topLevelItemCount() - 1; i >= 0; --i)
                if (Lista->topLevelItem(i)->text(1) == numero_doc) delete Lista->takeTopLevelItem(i);
        }
        renglon_editado_ = 0;
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmRelVta::Guardar() {
    if (!preguntar(QStringLiteral("¿Desea Guardar la relación?"))) return;
    const QDate dia = dtpFecRel->date();
    const QString motivo = verificar_relacion_ventas(dia, Lista->topLevelItemCount() == 0);
    if (!motivo.isEmpty()) {
        mostrar_advertencia(motivo);
        return;
    }
    cerrar_recordsets_formulario();
    std::vector<LineaRelacion> lineas;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        QStringList c;
        for (int k = 0; k < 21; ++k) c << Lista->topLevelItem(i)->text(k);
        lineas.push_back(LineaRelacion::de_columnas(c));
    }
    try {
        guardar_relacion_ventas(lineas, dia, txtNroZ->text(), windowTitle());
    } catch (const std::exception& e) {
        cerrar_recordsets_formulario();
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso Realizado"));
    cargar_relacion_ventas(dia);
}

void FrmRelVta::imprimir() { ventas_diarias(); }

void FrmRelVta::ventas_diarias() {
    try {
        // The wait pointer while the listing is read and written.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            llenar_ventas_diarias(*listado_, cmbtipodoc->currentText(), dtpFecRel->date());
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        fpRListado->aplicar_estructura();
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        preparar_impresion_hoja(*listado_);
        mostrar_vista_previa_hoja(*listado_, this);
    } catch (const std::exception& e) {
        cerrar_recordset(sesion().rs_reporte);
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

bool FrmRelVta::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == Lista && k->key() == Qt::Key_Delete && Lista->topLevelItemCount() > 0) {
            eliminar_renglon();
            return true;
        }
        if ((o == txtcodcli || o == txtcodart) && (k->key() == Qt::Key_F4 || enter)) {
            const bool es_cliente = o == txtcodcli;
            QLineEdit* caja = es_cliente ? txtcodcli : txtcodart;
            Traspaso& t = traspaso();
            t.busqueda_codigo.clear();
            t.busqueda_texto = caja->text();
            QString codigo;
            try {
                if (enter)
                    codigo = es_cliente ? buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), caja->text(), 0, 0)
                                        : buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), caja->text(), 1, 0);
            } catch (const ErrorBD&) {
            }
            if (codigo.isEmpty()) {
                t.busqueda_tipo = es_cliente ? 2 : 1;
                abrir_por_nombre(es_cliente || k->key() == Qt::Key_F4 ? QStringLiteral("FrmBusAsi") : QStringLiteral("frmbArt"),
                                 QStringLiteral("Búsqueda"));
                codigo = t.busqueda_codigo;
            }
            // Enter without a code found or chosen stays in the box.
            if (enter && codigo.isEmpty()) return true;
            caja->setText(codigo);
            if (es_cliente) {
                buscar_cliente();
                txtcodart->setFocus(Qt::TabFocusReason);
            } else {
                buscar_articulo();
                txtdescArt->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
        if (o == txtcodcli && k->key() == Qt::Key_F5) {
            abrir_por_nombre(QStringLiteral("FrmCliVtas"), QStringLiteral("Clientes"));
            txtTipo->setText(traspaso().documento_tipo_pago);
            txtcodcli->setText(traspaso().documento_cliente);
            buscar_cliente();
            txtcodart->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (o == txtcodart && k->key() == Qt::Key_F5) {
            contexto_menu().refrescar_al_volver = false;
            abrir_por_nombre(QStringLiteral("FrmArt"), QStringLiteral("Artículos"));
            return true;
        }
        if (enter) {
            QWidget* siguiente = nullptr;
            if (o == txtNrofact) siguiente = txtnrocontrol;
            else if (o == txtnrocontrol) siguiente = txtcodcli;
            else if (o == txtdescArt) siguiente = txtCantidad;
            else if (o == txtCantidad) siguiente = txtPrecio;
            else if (o == txtPrecio) siguiente = txttipoIva;
            else if (o == txttipoIva) siguiente = cmdAgregar;
            if (siguiente) {
                siguiente->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace morvel
