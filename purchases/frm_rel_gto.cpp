#include "purchases/frm_rel_gto.h"

#include "core/ui/caja_fecha.h"
#include "purchases/caja_proveedor.h"
#include "purchases/hoja_relacion_gastos.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QDate kSinFecha(1900, 1, 1);
const QString kNuevo = QStringLiteral("(Nuevo)");
const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kCaption = QStringLiteral("Relación de Gastos");
const QString kTipoNoCoincide = texto_tipos_no_coinciden();

const QString kSqlCentros = QStringLiteral("SELECT c.cc_id, t.descripcion AS des1, c.descripcion AS des2 FROM centro_costo c INNER JOIN "
                                           "tipo_centro_costo t ON t.tcc_id = c.tcc_id");

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

QString texto_fecha(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// A figure of a list line: the number the line was written with (the text may show it rounded
// to the amount mask), else the text read as a number.
double cifra_lista(const QTreeWidgetItem* it, int columna) {
    const QVariant v = it->data(columna, Qt::UserRole);
    return v.isValid() ? v.toDouble() : a_numero(it->text(columna));
}

int id_combo(const QComboBox* c) {
    if (c->currentIndex() <= 0) return 0;
    return valor_oculto_combo(c->currentText()).trimmed().toInt();
}

void llenar_combo(QComboBox* combo, const QString& sql, const QVariantList& valores, bool concatenar) {
    combo->clear();
    combo->addItem(QStringLiteral("(Seleccione)"));
    Recordset rs;
    rs.abrir(sql, valores);
    for (; !rs.eof(); rs.siguiente()) {
        const QString texto = concatenar ? rs.texto(QStringLiteral("des1")) + QStringLiteral(" / ") + rs.texto(QStringLiteral("des2"))
                                         : rs.campo(1).toString();
        combo->addItem(item_combo_relleno(texto, rs.campo(0).toString()));
    }
}

}  // namespace

FrmRelGto::FrmRelGto(QWidget* padre) : QWidget(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmRelGto"));
    setWindowTitle(kCaption);
    setProperty("Tag", QStringLiteral("0"));
    auto* v = new QVBoxLayout(this);
    auto fecha = [&](const char* n) {
        auto* d = control<CajaFecha>(this, QString::fromLatin1(n));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setDate(hoy());
        return d;
    };
    auto caja = [&](const char* n) { return control<QLineEdit>(this, QString::fromLatin1(n)); };
    auto boton = [&](const char* n, const QString& texto, const QString& ayuda) {
        QPushButton* b = boton_nombre(this, QString::fromLatin1(n), texto);
        b->setToolTip(ayuda);
        return b;
    };

    fRelacion = control<QGroupBox>(this, QStringLiteral("fRelacion"));
    fRelacion->setTitle(QStringLiteral("Relación"));
    auto* g = new QGridLayout(fRelacion);
    txtIdrel = caja("txtIdrel");
    dtpFecRel = fecha("dtpFecRel");
    txtDescrip = caja("txtDescrip");
    DtpDeclaracion = fecha("DtpDeclaracion");
    preparar_fecha_opcional(DtpDeclaracion, kSinFecha);
    cmbCC = control<QComboBox>(this, QStringLiteral("cmbCC"));
    CmbObras = control<QComboBox>(this, QStringLiteral("CmbObras"));
    Label1 = control<QLabel>(this, QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Obras:"));
    Label1->installEventFilter(this);
    g->addWidget(new QLabel(QStringLiteral("Nro:")), 0, 0);
    g->addWidget(txtIdrel, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha:")), 0, 2);
    g->addWidget(dtpFecRel, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Declaración:")), 0, 4);
    g->addWidget(DtpDeclaracion, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Concepto de:")), 1, 0);
    g->addWidget(txtDescrip, 1, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Centro Costo:")), 2, 0);
    g->addWidget(cmbCC, 2, 1, 1, 2);
    g->addWidget(Label1, 2, 3);
    g->addWidget(CmbObras, 2, 4, 1, 2);

    auto* botones = new QHBoxLayout;
    cmdAdd = boton("cmdAdd", QStringLiteral("Nuevo"), QStringLiteral("Incluir una relación"));
    cmdBuscar = boton("cmdBuscar", QStringLiteral("Buscar"), QStringLiteral("Busca las relaciones ya generadas"));
    cmdAnt = boton("cmdAnt", QStringLiteral("<"), QStringLiteral("Busca la relación del día Anterior"));
    cmdSig = boton("cmdSig", QStringLiteral(">"), QStringLiteral("Busca la relación del día Siguiente"));
    cmdActualizar = boton("cmdActualizar", QStringLiteral("Actualizar"),
                          QStringLiteral("Actualiza el Status de las compras asociada a la relación"));
    cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"), QStringLiteral("Cancela la Operacion Realizada"));
    cmdPagar = boton("cmdPagar", QStringLiteral("Pagar"), QStringLiteral("Realizar pago a la Relación"));
    cmdRet = boton("cmdRet", QStringLiteral("Retenciones"), QStringLiteral("Realiza las retenciones a la caja seleccionada con TDC"));
    for (QPushButton* b : {cmdAdd, cmdBuscar, cmdAnt, cmdSig, cmdActualizar, cmdCancelar, cmdPagar, cmdRet}) botones->addWidget(b);
    // the relation's buttons carry the shared pictures: new, search, previous, refresh, cancel
    const std::pair<QPushButton*, int> imagenes[] = {{cmdAdd, 1}, {cmdBuscar, 3}, {cmdAnt, 9}, {cmdActualizar, 10}, {cmdCancelar, 5}};
    for (const auto& [b, i] : imagenes) b->setIcon(imagen_cv(i));
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(fRelacion, 1);
    auto* pago = new QGridLayout;
    auto etiqueta_pago = [&](const char* n, const QString& titulo, int fila) {
        auto* l = control<QLabel>(this, QString::fromLatin1(n));
        pago->addWidget(new QLabel(titulo), fila, 0);
        pago->addWidget(l, fila, 1);
        return l;
    };
    lblFecha = etiqueta_pago("lblFecha", QStringLiteral("Fecha:"), 0);
    lblMonto = etiqueta_pago("lblMonto", QStringLiteral("Total:"), 1);
    lblFp = etiqueta_pago("lblFp", QStringLiteral("Forma de Pago:"), 2);
    lblBanco = etiqueta_pago("lblBanco", QStringLiteral("Banco:"), 3);
    lblBenef = etiqueta_pago("lblBenef", QStringLiteral("Beneficiario:"), 4);
    arriba->addLayout(pago);
    v->addLayout(arriba);
    v->addLayout(botones);

    auto* entrada = new QHBoxLayout;
    cmbtipodoc = control<QComboBox>(this, QStringLiteral("cmbtipodoc"));
    txtNrofact = caja("txtNrofact");
    txtnrocontrol = caja("txtnrocontrol");
    DTPFecha = fecha("DTPFecha");
    txtcodprov = caja("txtcodprov");
    txtcodart = caja("txtcodart");
    txtdescArt = caja("txtdescArt");
    txtCantidad = caja("txtCantidad");
    txtPrecio = caja("txtPrecio");
    limitar_digitos({{txtCantidad, QStringLiteral("Cantidad")}, {txtPrecio, QStringLiteral("Precio")}});
    txttipoIva = control<QComboBox>(this, QStringLiteral("txttipoIva"));
    txttipoIva->addItems({QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("7%"),
                          QStringLiteral("9%")});
    txtiIva = caja("txtiIva");
    txtiSubtotal = caja("txtiSubtotal");
    txtiTotal = caja("txtiTotal");
    cmdAgregar = boton("cmdAgregar", QStringLiteral("+"), QString());
    for (QWidget* w : std::initializer_list<QWidget*>{cmbtipodoc, txtNrofact, txtnrocontrol, DTPFecha, txtcodprov, txtcodart, txtdescArt,
                                                      txtCantidad, txtPrecio, txttipoIva, txtiIva, txtiSubtotal, txtiTotal, cmdAgregar})
        entrada->addWidget(w);
    v->addLayout(entrada);
    lblNombre = control<QLabel>(this, QStringLiteral("lblNombre"));
    lblDireccion = control<QLabel>(this, QStringLiteral("lblDireccion"));
    auto* proveedor = new QHBoxLayout;
    proveedor->addWidget(lblNombre);
    proveedor->addWidget(lblDireccion, 1);
    v->addLayout(proveedor);

    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("TD"), QStringLiteral("Nro. Fact"), QStringLiteral("Nro. Cont."), QStringLiteral("Fecha"),
                            QStringLiteral("Proveedor"), QStringLiteral("Producto"), QStringLiteral("Descripción"), QStringLiteral("Cantidad"),
                            QStringLiteral("Precio"), QStringLiteral("T.IVA"), QStringLiteral("IVA"), QStringLiteral("Subtotal"),
                            QStringLiteral("Total"), QStringLiteral("Fecha_vence"), QStringLiteral("iporc_iva"), QStringLiteral("iexcento"),
                            QStringLiteral("idRenglon"), QStringLiteral("CC")});
    for (int c = 13; c < 18; ++c) Lista->setColumnHidden(c, true);
    asignar_iconos_lista(Lista);
    Lista->installEventFilter(this);
    // Each visible column is as wide as the entry control above it (followed on every resize).
    entradas_ = {cmbtipodoc, txtNrofact, txtnrocontrol, DTPFecha, txtcodprov, txtcodart, txtdescArt,
                 txtCantidad, txtPrecio, txttipoIva, txtiIva, txtiSubtotal, txtiTotal};
    for (QWidget* w : entradas_) w->installEventFilter(this);
    v->addWidget(Lista, 1);
    txtTotal = caja("txtTotal");
    txtTotal->setReadOnly(true);
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(new QLabel(QStringLiteral("Total:")));
    total->addWidget(txtTotal);
    v->addLayout(total);
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    v->addWidget(fpReporte, 1);
    Barra = control<QStatusBar>(this, QStringLiteral("Barra"));
    v->addWidget(Barra);

    aplicar_estilo_formulario(this);
    try {
        cargar_tipos_doc_vendedor(cmbtipodoc, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        llenar_combos();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
    dtpFecRel->setDate(hoy());
    DTPFecha->setDate(hoy());
    DtpDeclaracion->setDate(kSinFecha);
    txtIdrel->setText(kNuevo);
    txtCantidad->setText(QStringLiteral("1"));

    conectar_caja_proveedor(txtcodprov, txtcodart, [this] { mostrar_datos_proveedor(txtcodprov->text()); }, Barra,
                            "F4 ver lista de proveedores,F5 agregar un nuevo Proveedor", false, true, true);
    connect(txtcodart, &QLineEdit::returnPressed, this, [this] { buscar_articulo(); });
    // the user coming to the supplier shows the data of the code it holds; to the article or the
    // list, their hints
    al_entrar(txtcodprov, [this] { mostrar_datos_proveedor(txtcodprov->text()); });
    al_entrar(txtcodart, [this] { Barra->showMessage(QStringLiteral("F4 ver lista de Artículos,F5 agregar un nuevo Artículo")); });
    al_entrar(Lista, [this] { Barra->showMessage(QStringLiteral("F6 ver lista de Centro de Costos")); });
    al_salir(txtcodart, [this] { salir_articulo(); });
    // leaving the quantity says when the amounts cannot be worked out; the price and the tax
    // type leave them as they are (a type picked or set by the program counts once it is left)
    al_salir(txtCantidad, [this] { calcular_linea(true); });
    al_salir(txtPrecio, [this] { calcular_linea(); });
    al_salir(txttipoIva, [this] { calcular_linea(); });
    connect(cmdAgregar, &QPushButton::clicked, this, &FrmRelGto::agregar);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmRelGto::nueva);
    connect(cmdAnt, &QPushButton::clicked, this, &FrmRelGto::anterior);
    connect(cmdSig, &QPushButton::clicked, this, &FrmRelGto::siguiente);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmRelGto::cancelar);
    connect(cmdActualizar, &QPushButton::clicked, this, &FrmRelGto::actualizar_pagos);
    connect(cmdBuscar, &QPushButton::clicked, this, &FrmRelGto::buscar);
    connect(cmdPagar, &QPushButton::clicked, this, &FrmRelGto::pagar);
    connect(cmdRet, &QPushButton::clicked, this, &FrmRelGto::retenciones);
    al_salir(txtIdrel, [this] {
        if (txtIdrel->text() == kNuevo) return;
        bool ok = false;
        const int n = txtIdrel->text().trimmed().isEmpty() ? 0 : txtIdrel->text().trimmed().toInt(&ok);
        if (!ok && !txtIdrel->text().trimmed().isEmpty()) {
            mostrar_advertencia(kTipoNoCoincide);
            return;
        }
        cargar_relacion_gastos(n);
    });
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { tomar_renglon(i); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
        if (!i || i->text(16).isEmpty() || i->text(16) == QLatin1String("0")) return;
        Traspaso& t = traspaso();
        t.renglones_documento.clear();
        t.documento_tipo = i->text(0);
        t.documento_numero = i->text(1);
        t.documento_proveedor = i->text(4);
        t.documento_mov = clase_tipo_documento(i->text(0));
        mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
    });
}

FrmRelGto::~FrmRelGto() = default;

Hoja& FrmRelGto::hoja() { return *hoja_; }

void FrmRelGto::llenar_combos() {
    llenar_combo(cmbCC, kSqlCentros, {}, true);
    llenar_combo(CmbObras, QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_ff IS NULL"), {}, false);
}

int FrmRelGto::numero_relacion() const {
    bool ok = false;
    const int n = txtIdrel->text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

EncabezadoRelacion FrmRelGto::encabezado() const {
    EncabezadoRelacion e;
    e.id_rel = numero_relacion();
    e.fecha_rel = QDateTime(dtpFecRel->date(), QTime(0, 0));
    e.descrip = txtDescrip->text();
    e.fecha_dec = DtpDeclaracion->date() == kSinFecha ? QDate() : DtpDeclaracion->date();
    e.id_cc = id_combo(cmbCC);
    e.id_obr = id_combo(CmbObras);
    return e;
}

std::vector<RenglonRelacion> FrmRelGto::renglones() const {
    std::vector<RenglonRelacion> r;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = Lista->topLevelItem(i);
        RenglonRelacion l;
        l.tipo_doc = it->text(0);
        l.numero = it->text(1);
        l.numcontrol = it->text(2);
        l.fecha = QDate::fromString(it->text(3), QStringLiteral("dd/MM/yyyy"));
        l.codprov = it->text(4);
        l.codart = it->text(5);
        l.desc_art = it->text(6);
        l.cantidad = cifra_lista(it, 7);
        l.precio = cifra_lista(it, 8);
        l.tipo_iva = it->text(9);
        l.porc_iva = cifra_lista(it, 10);
        l.subtotal = cifra_lista(it, 11);
        l.total = cifra_lista(it, 12);
        l.fecha_vence = QDate::fromString(it->text(13), QStringLiteral("dd/MM/yyyy"));
        l.iporc_iva = cifra_lista(it, 14);
        l.iexcento = cifra_lista(it, 15);
        l.id_renglon = it->text(16).toInt();
        l.cc = it->text(17);
        r.push_back(l);
    }
    return r;
}

namespace {
void poner_columnas(QTreeWidgetItem* it, const RenglonRelacion& r, bool con_tipo) {
    if (con_tipo) it->setText(0, r.tipo_doc);
    it->setText(1, r.numero);
    it->setText(2, r.numcontrol);
    it->setText(3, texto_fecha(r.fecha));
    it->setText(4, r.codprov);
    it->setText(5, r.codart);
    it->setText(6, r.desc_art);
    it->setText(7, numero_editable(r.cantidad));
    it->setText(8, monto(r.precio));
    it->setText(9, r.tipo_iva);
    it->setText(10, numero_editable(r.porc_iva));
    it->setText(11, monto(r.subtotal));
    it->setText(12, monto(r.total));
    it->setText(13, texto_fecha(r.fecha_vence));
    it->setText(14, formatear_decimales(r.iporc_iva, 2));
    it->setText(15, formatear_decimales(r.iexcento, 2));
    it->setText(16, QString::number(r.id_renglon));
    // the figures themselves go with the texts: a price of more decimals than the mask shows is
    // saved as typed or as stored
    const std::pair<int, double> cifras[] = {{7, r.cantidad}, {8, r.precio},    {10, r.porc_iva}, {11, r.subtotal},
                                             {12, r.total},   {14, r.iporc_iva}, {15, r.iexcento}};
    for (const auto& [c, v] : cifras) it->setData(c, Qt::UserRole, v);
}
}  // namespace

void FrmRelGto::agregar_renglon_lista(const RenglonRelacion& r) {
    auto* it = new QTreeWidgetItem(Lista);
    poner_columnas(it, r, true);
    it->setText(17, r.cc);
    it->setIcon(0, imagen_cv(9));  // a line read from the relation
}

bool FrmRelGto::validar() {
    double x = 0;
    return !cmbtipodoc->currentText().trimmed().isEmpty() && !txtNrofact->text().trimmed().isEmpty() &&
           !txtcodprov->text().trimmed().isEmpty() && !txtcodart->text().trimmed().isEmpty() &&
           leer_numero_regional(txtCantidad->text(), x) && leer_numero_regional(txtPrecio->text(), x);
}

void FrmRelGto::calcular_linea(bool avisar) {
    double porc = 0;
    try {
        porc = porcentaje_iva_relacion(txttipoIva->currentText(), DTPFecha->date());
    } catch (const ErrorBD& e) {
        if (avisar) mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtiIva->setText(numero_editable(porc));
    // (the percentage stays worked out when the amounts cannot be)
    double cantidad = 0, precio = 0;
    if (!leer_numero_regional(txtCantidad->text(), cantidad) || !leer_numero_regional(txtPrecio->text(), precio)) {
        if (avisar) mostrar_advertencia(kTipoNoCoincide);
        return;
    }
    txtiSubtotal->setText(numero_editable(redondear(cantidad * precio, 2)));
    txtiTotal->setText(numero_editable(redondear((porc / 100 + 1) * cantidad * precio, 2)));
}

void FrmRelGto::buscar_articulo(bool f4) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = txtcodart->text();
    // Enter takes the one article the text names, else asks the article search; F4 opens the
    // general search at once and gives the box what it answers (nothing after a cancel).
    if (!f4) {
        try {
            t.busqueda_codigo = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), t.busqueda_texto, -1, 0);
        } catch (const ErrorBD&) {
        }
    }
    if (t.busqueda_codigo.isEmpty()) {
        t.busqueda_tipo = 1;
        mostrar_formulario_por_nombre(f4 ? QStringLiteral("FrmBusAsi") : QStringLiteral("frmbArt"));
    }
    if (f4 || !t.busqueda_codigo.isEmpty()) {
        txtcodart->setText(t.busqueda_codigo);
        txtdescArt->setFocus();
        salir_articulo();
    }
}

void FrmRelGto::salir_articulo() {
    const QString codigo = txtcodart->text().trimmed();
    if (codigo.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion, tipoiva, precio FROM articulos WHERE codigo = ?"), {codigo});
        if (!rs.eof()) {
            txtdescArt->setText(rs.texto(QStringLiteral("descripcion")));
            const QString letra = es_tipo_doc_fiscal(cmbtipodoc->currentText()) ? rs.texto(QStringLiteral("tipoiva")) : QStringLiteral("E");
            txttipoIva->setCurrentText(letra);
            txtCantidad->setText(QStringLiteral("1"));
            txtPrecio->setText(numero_editable(rs.doble(QStringLiteral("precio"))));
            calcular_linea();
        }
    } catch (const ErrorBD&) {
    }
    txtdescArt->setFocus();
}

void FrmRelGto::mostrar_datos_proveedor(const QString& codprov) {
    if (codprov.trimmed().isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo, codigo, nombre, direccion FROM proveedor WHERE codprov = ?"), {codprov.trimmed()});
        if (rs.eof()) return;
        lblNombre->setText(rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo")).trimmed() +
                           QLatin1Char(' ') + rs.texto(QStringLiteral("nombre")).trimmed());
        lblDireccion->setText(rs.texto(QStringLiteral("direccion")));
    } catch (const ErrorBD&) {
    }
}

void FrmRelGto::agregar() {
    if (!validar()) {
        mostrar_informacion(QStringLiteral("Los Campos En Azules son obligatorios"));
        return;
    }
    try {
        RenglonRelacion r;
        r.tipo_doc = cmbtipodoc->currentText();
        r.numero = txtNrofact->text();
        r.numcontrol = txtnrocontrol->text();
        r.fecha = DTPFecha->date();
        r.codprov = txtcodprov->text();
        r.codart = txtcodart->text();
        r.desc_art = txtdescArt->text();
        r.cantidad = a_numero(txtCantidad->text());
        r.precio = a_numero(txtPrecio->text());
        r.tipo_iva = txttipoIva->currentText();
        r.porc_iva = a_numero(txtiIva->text());
        completar_renglon_relacion(r);
        QTreeWidgetItem* it = nullptr;
        if (indice_renglon_editado == 0) {
            it = new QTreeWidgetItem(Lista);
            it->setText(0, r.tipo_doc);
            id_renglon_editado = 0;
        } else {
            it = Lista->topLevelItem(indice_renglon_editado - 1);
        }
        r.id_renglon = id_renglon_editado;
        if (it) {
            poner_columnas(it, r, false);
            // quantity, price, IVA, subtotal and total as the entry row shows them
            const std::pair<int, QLineEdit*> textos[] = {
                {7, txtCantidad}, {8, txtPrecio}, {10, txtiIva}, {11, txtiSubtotal}, {12, txtiTotal}};
            for (const auto& [c, caja] : textos) {
                it->setText(c, caja->text());
                it->setData(c, Qt::UserRole, a_numero(caja->text()));
            }
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QLatin1Char(' ') + e.mensaje());
    }
    indice_renglon_editado = 0;
    txtcodart->setEnabled(true);
    limpiar_renglon_entrada();
    totalizar_lista();
}

void FrmRelGto::tomar_renglon(QTreeWidgetItem* i) {
    if (!i) return;
    mostrar_datos_proveedor(i->text(4));
    indice_renglon_editado = Lista->indexOfTopLevelItem(i) + 1;
    cmbtipodoc->setCurrentText(i->text(0));
    txtNrofact->setText(i->text(1));
    txtnrocontrol->setText(i->text(2));
    DTPFecha->setDate(QDate::fromString(i->text(3), QStringLiteral("dd/MM/yyyy")));
    txtcodprov->setText(i->text(4));
    txtcodart->setText(i->text(5));
    txtdescArt->setText(i->text(6));
    txtCantidad->setText(i->text(7));
    // the price itself, not the list's rounded text, so that "+" keeps it
    txtPrecio->setText(numero_editable(cifra_lista(i, 8)));
    txttipoIva->setCurrentText(i->text(9));
    txtiIva->setText(i->text(10));
    txtiSubtotal->setText(i->text(11));
    txtiTotal->setText(i->text(12));
    id_renglon_editado = i->text(16).toInt();
}

void FrmRelGto::limpiar_renglon_entrada() {
    for (QLineEdit* c : {txtcodart, txtdescArt, txtPrecio, txtiIva, txtiSubtotal, txtiTotal}) c->clear();
    txtCantidad->setText(QStringLiteral("1"));
    cmbtipodoc->setFocus();
}

void FrmRelGto::ajustar_columnas_lista() {
    // each column from its entry control's left edge to the next one's (the last: its own width)
    for (int c = 0; c < entradas_.size(); ++c) {
        const QWidget* w = entradas_[c];
        Lista->setColumnWidth(c, c + 1 < entradas_.size() ? entradas_[c + 1]->x() - w->x() : w->width());
    }
}

void FrmRelGto::totalizar_lista() { txtTotal->setText(monto(total_lista_relacion(renglones()))); }

void FrmRelGto::marcar_renglon_rojo(int indice) {
    QTreeWidgetItem* it = Lista->topLevelItem(indice);
    if (!it) return;
    for (int c = 0; c < 16; ++c) it->setForeground(c, QBrush(Qt::red));
    it->setData(0, Qt::UserRole, true);
}

bool FrmRelGto::verificar_facturas(const QString& id_rel) {
    try {
        const std::vector<int> rojos = renglones_de_otra_relacion(renglones(), id_rel.trimmed().toInt());
        for (int i : rojos) marcar_renglon_rojo(i);
        return !rojos.empty();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return false;
    }
}

void FrmRelGto::fijar_modo_consulta(bool consulta) {
    CmbObras->setCurrentIndex(CmbObras->count() > 0 ? 0 : -1);
    cmbCC->setCurrentIndex(cmbCC->count() > 0 ? 0 : -1);
    cmdAdd->setEnabled(consulta);
    cmdActualizar->setEnabled(consulta);
    fRelacion->setEnabled(!consulta);
    cmdAgregar->setEnabled(!consulta);
}

void FrmRelGto::limpiar() {
    limpiar_formulario(this);
    Lista->clear();
    txtIdrel->setText(kNuevo);
    DtpDeclaracion->setDate(kSinFecha);
    for (QLabel* l : {lblFecha, lblMonto, lblFp, lblBanco, lblBenef, lblNombre, lblDireccion}) l->clear();
}

void FrmRelGto::cargar_relacion_gastos(int n) {
    indice_renglon_editado = 0;
    limpiar();
    llenar_combos();
    CmbObras->setEnabled(true);
    fijar_modo_consulta(false);
    const RelacionCargada r = morvel::cargar_relacion_gastos(n);
    if (!r.existe) {
        txtIdrel->setText(kNuevo);
        dtpFecRel->setDate(hoy());
        DtpDeclaracion->setDate(kSinFecha);
        txtDescrip->clear();
        dtpFecRel->setFocus();
    } else {
        txtIdrel->setText(QString::number(r.e.id_rel));
        dtpFecRel->setDate(r.e.fecha_rel.date());
        txtDescrip->setText(r.e.descrip);
        DtpDeclaracion->setDate(r.e.fecha_dec.isValid() ? r.e.fecha_dec : kSinFecha);
    }
    for (const RenglonRelacion& l : r.renglones) agregar_renglon_lista(l);
    txtTotal->setText(monto(r.total));
    if (r.obra > 0) {
        llenar_combo(CmbObras, QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_id = ?"), {r.obra}, false);
        CmbObras->setCurrentIndex(CmbObras->count() > 1 ? 1 : 0);
        CmbObras->setEnabled(false);
    }
    if (r.centro_costo > 0) {
        for (int i = 1; i < cmbCC->count(); ++i)
            if (valor_oculto_combo(cmbCC->itemText(i)).trimmed().toInt() == r.centro_costo) cmbCC->setCurrentIndex(i);
    }
    lblFecha->setText(r.pago.fecha);
    lblBanco->setText(r.pago.banco);
    lblFp->setText(r.pago.forma);
    lblMonto->setText(r.pago.monto);
    lblBenef->setText(r.pago.beneficiario);
    if (r.hay_pendiente) cmdActualizar->setEnabled(true);
    imprimir();
}

void FrmRelGto::imprimir() {
    contexto_menu().permiso_relacion_gastos = numero_relacion();
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    try {
        if (contexto_menu().permiso_relacion_gastos > 0) {
            if (!visualizar_relacion_hoja(*hoja_, int(contexto_menu().permiso_relacion_gastos)))
                mostrar_advertencia(QStringLiteral("No hay Información que visualizar"));
        } else {
            dimensionar_hoja_reporte(*hoja_, 0, 0);
            dimensionar_hoja_reporte(*hoja_, 6, 8);
            preparar_encabezado_reporte(*hoja_, kCaption, 7, false, 1, 1, 2, 3, false, 2);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

void FrmRelGto::Guardar() {
    if (!preguntar(QStringLiteral("¿Desea Guardar la relación?"))) return;
    const std::vector<RenglonRelacion> lineas = renglones();
    const EncabezadoRelacion e = encabezado();
    try {
        std::vector<int> rojos;
        const QString rechazo = validar_relacion_gastos(e, lineas, !lblBanco->text().trimmed().isEmpty(), &rojos);
        for (int i : rojos) marcar_renglon_rojo(i);
        if (!rechazo.isEmpty()) {
            mostrar_advertencia(rechazo);
            return;
        }
        int id = e.id_rel;
        if (lineas.empty()) {
            if (!preguntar(QStringLiteral("La relación no tiene facturas asociadas, ¿desea continuar?"))) {
                cargar_relacion_gastos(id);
                return;
            }
            id = guardar_encabezado_relacion(e);
        } else {
            id = guardar_relacion_gastos(e, lineas, DTPFecha->date(), windowTitle());
            mostrar_informacion(QStringLiteral("Proceso Realizado"));
        }
        txtIdrel->setText(QString::number(id));
        cargar_relacion_gastos(id);
    } catch (const ErrorBD& x) {
        // nothing was stored: the number box stays as it was
        mostrar_advertencia(QLatin1Char(' ') + x.mensaje());
    }
}

void FrmRelGto::Eliminar() {
    const int n = numero_relacion();
    if (n <= 0) return;
    try {
        const QString contabilizados = validar_contabilizados(n);
        if (!contabilizados.isEmpty()) {
            mostrar_advertencia(QStringLiteral("Los siguientes documentos están contabilizados:\r\n") + contabilizados +
                                QStringLiteral("No se puede anular la relación ") + QString::number(n));
            return;
        }
        double x = 0;
        if (leer_numero_regional(lblMonto->text(), x)) {
            mostrar_advertencia(QStringLiteral("La relación tiene pago(s) asociado(s) no se puede anular"));
            return;
        }
        if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(3) == 0) {
            mostrar_advertencia(kSinPermiso);
            return;
        }
        if (preguntar(QStringLiteral("¿Desea anular la relación nro ") + QString::number(n) + QStringLiteral(" ?"))) {
            const bool eliminar =
                preguntar(QStringLiteral("¿Desea eliminar las facturas asociadas a la relación nro ") + QString::number(n) + QStringLiteral(" ?"),
                          true);
            anular_relacion_gastos(n, eliminar, txtDescrip->text(), windowTitle());
        }
        mostrar_informacion(QStringLiteral("Proceso Completado"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    indice_renglon_editado = 0;
    limpiar();
    fijar_modo_consulta(true);
}

void FrmRelGto::actualizar_pagos() {
    if (!preguntar(QStringLiteral("¿Confirma actualizar los pagos a las compras de esta relación?"))) return;
    if (lblBanco->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("La relación no ha sido procesada"));
        return;
    }
    try {
        marcar_relacion_pagada(renglones());
        mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QLatin1Char(' ') + e.mensaje());
    }
}

void FrmRelGto::nueva() {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(1) == 0) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    limpiar();
    dimensionar_hoja_reporte(*hoja_, 0, 0);
    fpReporte->aplicar_estructura();
    fijar_modo_consulta(false);
    try {
        llenar_combo(CmbObras, QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_ff IS NULL"), {}, false);
    } catch (const ErrorBD&) {
    }
    CmbObras->setEnabled(true);
    txtIdrel->setText(kNuevo);
    dtpFecRel->setDate(hoy());
    DTPFecha->setDate(hoy());
    indice_renglon_editado = 0;
    dtpFecRel->setFocus();
}

void FrmRelGto::anterior() {
    try {
        int n = 0;
        if (txtIdrel->text() == kNuevo) n = ultimo_id_relacion_gastos();
        else if (txtIdrel->text().trimmed().isEmpty()) n = ultimo_id_relacion_gastos();
        else {
            bool ok = false;
            n = txtIdrel->text().trimmed().toInt(&ok) - 1;
            if (!ok) throw ErrorBD(kTipoNoCoincide);
        }
        cargar_relacion_gastos(n);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmRelGto::siguiente() {
    try {
        cargar_relacion_gastos(txtIdrel->text() == kNuevo || txtIdrel->text().trimmed().isEmpty() ? 1 : numero_relacion() + 1);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmRelGto::cancelar() {
    indice_renglon_editado = 0;
    limpiar();
    fijar_modo_consulta(true);
}

void FrmRelGto::buscar() {
    indice_renglon_editado = 0;
    Traspaso& t = traspaso();
    t.busqueda_tipo = 4;
    t.busqueda_texto = txtIdrel->text();
    t.busqueda_codigo.clear();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    txtIdrel->setText(t.busqueda_codigo);
    try {
        cargar_relacion_gastos(t.busqueda_codigo.trimmed().toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QLatin1Char(' ') + e.mensaje());
    }
}

namespace {
// The supplier payment form's boxes, reached by name.
void preparar_anticipo(QWidget* f, double monto_pagar, const QString& cuenta, bool cuenta_fija, const QString& concepto) {
    if (auto* m = f->findChild<QLineEdit*>(QStringLiteral("txtMonto"))) {
        m->setText(monto(monto_pagar));
        m->setReadOnly(true);
    }
    if (auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtCC"))) {
        c->setText(cuenta);
        c->setReadOnly(cuenta_fija);
    }
    if (auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtconcepto"))) c->setText(concepto);
    f->setWindowTitle(kCaption);
}
}  // namespace

void FrmRelGto::pagar() {
    if (Lista->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay facturas que cancelar en la relación"));
        return;
    }
    if (!lblBanco->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("La relación ya fue cancelada"));
        return;
    }
    traspaso().banco_desde_asiento = 0;
    contexto_menu().permiso_relacion_gastos = 0;
    if (txtIdrel->text() == kNuevo) return;
    try {
        contexto_menu().permiso_relacion_gastos = numero_relacion();
        const double a_pagar = monto_por_pagar_relacion(renglones(), a_numero(txtTotal->text()));
        const QString cuenta = buscar_cuenta_contrapartida(2, txtcodprov->text());
        QWidget* f = formulario(QStringLiteral("FrmAnticipo"));
        if (!f) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmAnticipo"), kCaption);
            return;
        }
        preparar_anticipo(f, a_pagar, cuenta, false, txtDescrip->text());
        mostrar_formulario_modal(f);
        cargar_relacion_gastos(int(contexto_menu().permiso_relacion_gastos));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmRelGto::retenciones() {
    if (Lista->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay facturas que cancelar en la relación"));
        return;
    }
    try {
        const double suma = retenciones_relacion(renglones());
        traspaso().banco_desde_asiento = 0;
        contexto_menu().permiso_relacion_gastos = 0;
        if (suma <= 0 || txtIdrel->text() == kNuevo) return;
        const QString cuenta = buscar_cuenta_contrapartida(2, txtcodprov->text());
        QWidget* f = formulario(QStringLiteral("FrmAnticipo"));
        if (!f) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmAnticipo"), kCaption);
            return;
        }
        preparar_anticipo(f, suma, cuenta, true, txtDescrip->text() + QStringLiteral(" Relación nro ") + txtIdrel->text());
        mostrar_formulario_modal(f);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmRelGto::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    agregar_encabezado_empresa(this);  // the company's name and tax number (added once)
}

bool FrmRelGto::eventFilter(QObject* o, QEvent* e) {
    if ((e->type() == QEvent::Resize || e->type() == QEvent::Move) && o->isWidgetType() &&
        entradas_.contains(static_cast<QWidget*>(o)))
        ajustar_columnas_lista();
    // Enter moves along the entry row; in the price it acts as Tab, in the tax type it goes to "+".
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            const std::pair<QObject*, QWidget*> siguientes[] = {{cmbtipodoc, txtNrofact},  {txtNrofact, txtnrocontrol},
                                                                {txtnrocontrol, DTPFecha}, {DTPFecha, txtcodprov},
                                                                {txtdescArt, txtCantidad}, {txtCantidad, txtPrecio},
                                                                {txttipoIva, cmdAgregar}};
            // (moving on as Tab does: the box left runs its own step)
            for (const auto& [desde, hacia] : siguientes)
                if (o == desde) {
                    hacia->setFocus(Qt::TabFocusReason);
                    return true;
                }
            if (o == txtPrecio) {
                focusNextChild();
                return true;
            }
        }
    }
    if (o == txtcodart && e->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_F4) {
            buscar_articulo(true);
            return true;
        }
        if (k == Qt::Key_F5) {
            contexto_menu().refrescar_al_volver = false;
            mostrar_formulario_por_nombre(QStringLiteral("FrmArt"));
            return true;
        }
    }
    if (o == Label1 && e->type() == QEvent::MouseButtonRelease) {
        Traspaso& t = traspaso();
        t.valor_seleccionado = QString();
        t.lista_seleccion_modo = 9;
        mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"));
        const QString valor = a_texto(t.valor_seleccionado).trimmed();
        if (!valor.isEmpty() && preguntar(QStringLiteral("¿Confirma actualizar la obra?"))) {
            try {
                llenar_combo(CmbObras, QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_id = ?"), {valor.toInt()}, false);
                CmbObras->setCurrentIndex(CmbObras->count() > 1 ? 1 : 0);
                CmbObras->setEnabled(false);
            } catch (const ErrorBD& x) {
                mostrar_advertencia(x.mensaje());
            }
        }
        return true;
    }
    if (o == Lista) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            QTreeWidgetItem* it = Lista->currentItem();
            if (k->key() == Qt::Key_Delete && it && it->data(0, Qt::UserRole).toBool()) {
                delete it;
                indice_renglon_editado = 0;
                txtNrofact->clear();
                txtnrocontrol->clear();
                txtcodprov->clear();
                limpiar_renglon_entrada();
                totalizar_lista();
                return true;
            }
        }
        if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F6 && Lista->currentItem()) {
            Traspaso& t = traspaso();
            QTreeWidgetItem* it = Lista->currentItem();
            t.lista_seleccion_modo = 0;
            t.valor_seleccionado = it->text(17);
            mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"));
            it->setText(17, a_texto(t.valor_seleccionado).trimmed());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace morvel
