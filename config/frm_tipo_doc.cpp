#include "config/frm_tipo_doc.h"

#include "config/derechos_config.h"
#include "config/tipos_doc_config.h"
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/db/recordset.h"
#include "core/negocio/sedes.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "masters/busqueda_catalogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QLineEdit* caja(const char* nombre, QWidget* padre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QCheckBox* casilla(const char* nombre, const QString& texto, QWidget* padre) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QString bandera(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// List column of each flag, in the order of FrmTipoDoc::banderas().
constexpr int kColumnasBandera[] = {3, 6, 5, 9, 10, 11, 13, 14, 19, 15, 16, 22, 23};

// A whole number typed in a box; an empty box is 0 where `vacia_cero` says so. nullopt when it is
// not a number.
std::optional<int> entero_de_caja(const QLineEdit* c, bool vacia_cero) {
    const QString t = c->text().trimmed();
    if (t.isEmpty() && vacia_cero) return 0;
    if (!es_numerico(t)) return std::nullopt;
    return a_entero(t);
}

}  // namespace

FrmTipoDoc::FrmTipoDoc(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmTipoDoc"));
    setWindowTitle(QStringLiteral("Tipo de Documentos"));

    txtTipoDoc = caja("txtTipoDoc", this);
    txtDesc = caja("txtDesc", this);
    txtTipoDa = caja("txtTipoDa", this);
    txtNroControl = caja("txtNroControl", this);
    txtTp = caja("txtTp", this);
    txtLineas = caja("txtLineas", this);
    txtFactura = caja("txtFactura", this);
    txtControl = caja("txtControl", this);
    cmbSucursal = new QComboBox(this);
    cmbSucursal->setObjectName(QStringLiteral("cmbSucursal"));
    txtIvaV = caja("txtIvaV", this);
    txtIvaC = caja("txtIvaC", this);
    txtIVANd = caja("txtIVANd", this);
    txtIvaP = caja("txtIvaP", this);

    chkVenta = casilla("chkVenta", QStringLiteral("Documento para la Venta"), this);
    chkFiscal = casilla("chkFiscal", QStringLiteral("Documento Fiscal"), this);
    chkInv = casilla("chkInv", QStringLiteral("Descarga Inventario"), this);
    chkNc = casilla("chkNc", QStringLiteral("Nota de Crédito"), this);
    chkNd = casilla("chkNd", QStringLiteral("Nota de Débito"), this);
    chkAut = casilla("chkAut", QStringLiteral("Número Automático"), this);
    chkpago = casilla("chkpago", QStringLiteral("Permite Pago"), this);
    chkNe = casilla("chkNe", QStringLiteral("Nota de Entrega"), this);
    chkUltCto = casilla("chkUltCto", QStringLiteral("Último costo en inventario"), this);
    chkop = casilla("chkop", QStringLiteral("Orden de Producción"), this);
    ChkNci = casilla("ChkNci", QStringLiteral("Nro. Control Independiente"), this);
    chkDi = casilla("chkDi", QStringLiteral("Documento Interno"), this);
    chkCom = casilla("chkCom", QStringLiteral("Usa Puerto Com"), this);

    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("TD"), QStringLiteral("Descripción"), QStringLiteral("DA"), QStringLiteral("Venta"),
                            QStringLiteral("Nro. Control"), QStringLiteral("Inventario"), QStringLiteral("Doc Fiscal"),
                            QStringLiteral("CC IVA VTA"), QStringLiteral("CC IVA COM"), QStringLiteral("NC"), QStringLiteral("ND"),
                            QStringLiteral("Nro. Auto"), QStringLiteral("tamaño"), QStringLiteral("td_pago"), QStringLiteral("td_ne"),
                            QStringLiteral("td_op"), QStringLiteral("td_nci"), QStringLiteral("cc_nd"), QStringLiteral("cc_p"),
                            QStringLiteral("uci"), QStringLiteral("mask_factura"), QStringLiteral("mask_control"), QStringLiteral("di"),
                            QStringLiteral("com"), QStringLiteral("campus"), QStringLiteral("ML")});

    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdNroC = boton_nombre(this, QStringLiteral("cmdNroC"), QStringLiteral("..."));
    cmdNroC->setToolTip(QStringLiteral("Asigna número de controles a la serie seleccionada"));
    cmdPer = boton_nombre(this, QStringLiteral("cmdPer"), QStringLiteral("Personalizar"));
    cmdCerrar = boton_nombre(this, QStringLiteral("cmdCerrar"), QStringLiteral("Importar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));

    // Layout: the fields and both frames above the list, the buttons below.
    auto* campos = new QGridLayout;
    auto fila = [&](int f, int c, const QString& etiqueta, QWidget* w) {
        campos->addWidget(new QLabel(etiqueta, this), f, c);
        campos->addWidget(w, f, c + 1);
    };
    fila(0, 0, QStringLiteral("Serie"), txtTipoDoc);
    fila(0, 2, QStringLiteral("Descripción"), txtDesc);
    fila(1, 0, QStringLiteral("D.A."), txtTipoDa);
    auto* nro = new QHBoxLayout;
    nro->addWidget(txtNroControl);
    nro->addWidget(cmdNroC);
    campos->addWidget(new QLabel(QStringLiteral("Nro. Control"), this), 1, 2);
    campos->addLayout(nro, 1, 3);
    fila(2, 0, QStringLiteral("Tamaño"), txtTp);
    fila(2, 2, QStringLiteral("Max. Items"), txtLineas);
    fila(3, 0, QStringLiteral("Mask Nro. Factura"), txtFactura);
    fila(3, 2, QStringLiteral("Mask Nro. Control"), txtControl);
    campos->addWidget(cmbSucursal, 4, 1, 1, 3);

    auto* cuentas = new QGroupBox(QStringLiteral("Cuentas Contables"), this);
    auto* fc = new QFormLayout(cuentas);
    fc->addRow(QStringLiteral("IVA para la Venta"), txtIvaV);
    fc->addRow(QStringLiteral("IVA para la Compra"), txtIvaC);
    fc->addRow(QStringLiteral("IVA Compra N/D"), txtIVANd);
    fc->addRow(QStringLiteral("IVA Prorrateo"), txtIvaP);

    auto* configura = new QGroupBox(QStringLiteral("Configure Documento"), this);
    auto* gb = new QGridLayout(configura);
    const QList<QCheckBox*> todas = banderas();
    for (int i = 0; i < todas.size(); ++i) gb->addWidget(todas[i], i / 2, i % 2);

    auto* medio = new QHBoxLayout;
    medio->addWidget(cuentas);
    medio->addWidget(configura);

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdPer, cmdCerrar}) botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(cmdSalir);

    auto* capa = new QVBoxLayout(this);
    capa->addLayout(campos);
    capa->addLayout(medio);
    capa->addWidget(Lista, 1);
    capa->addLayout(botones);
    resize(900, 640);

    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmTipoDoc::guardar);
    connect(cmdNroC, &QPushButton::clicked, this, &FrmTipoDoc::numeros_control);
    connect(cmdPer, &QPushButton::clicked, this, &FrmTipoDoc::personalizar);
    connect(cmdCerrar, &QPushButton::clicked, this, &FrmTipoDoc::importar);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    Lista->installEventFilter(this);
    for (QLineEdit* c : {txtIvaV, txtIvaC, txtIVANd, txtIvaP, txtTp}) c->installEventFilter(this);

    // Load.
    aplicar_estilo_formulario(this);
    try {
        cargar_sucursales(cmbSucursal);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    chkVenta->setChecked(false);
    chkInv->setChecked(false);
    chkFiscal->setChecked(false);
    chkAut->setChecked(false);
    chkCom->setChecked(true);
    cargar_lista_tipos_doc();
}

QList<QCheckBox*> FrmTipoDoc::banderas() const {
    return {chkVenta, chkFiscal, chkInv, chkNc, chkNd, chkAut, chkpago, chkNe, chkUltCto, chkop, ChkNci, chkDi, chkCom};
}

void FrmTipoDoc::cargar_lista_tipos_doc() {
    Lista->clear();
    QStringList nuevo{QStringLiteral("(Nuevo)")};
    for (int i = 1; i < 26; ++i) nuevo << QString();
    for (int i : {4, 12, 24, 25}) nuevo[i] = QStringLiteral("0");
    for (int i : kColumnasBandera) nuevo[i] = i == 23 ? QStringLiteral("1") : QStringLiteral("0");
    Lista->addTopLevelItem(new QTreeWidgetItem(nuevo));
    try {
        for (const TipoDoc& t : leer_tipos_doc(conexion())) {
            const QStringList celdas{t.tipo, t.desc, t.aplica, bandera(t.venta),
                                     t.nro_control_nulo ? QString() : QString::number(t.nro_control),
                                     bandera(t.inventario), bandera(t.fiscal), t.cc_iva_v, t.cc_iva_c, bandera(t.nc),
                                     bandera(t.nd), bandera(t.automatico), QString::number(t.tamano), bandera(t.pago),
                                     bandera(t.ne), bandera(t.op), bandera(t.nci), t.cc_iva_nd, t.cc_iva_p, bandera(t.uci),
                                     t.mask_factura, t.mask_control, bandera(t.di), bandera(t.com), QString::number(t.campus),
                                     QString::number(t.ml)};
            Lista->addTopLevelItem(new QTreeWidgetItem(celdas));
        }
    } catch (const ErrorBD&) {
        // the list keeps the line "(Nuevo)" alone
    }
    for (int c = 0; c < Lista->columnCount(); ++c) Lista->resizeColumnToContents(c);
}

void FrmTipoDoc::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    const bool nuevo = Lista->indexOfTopLevelItem(item) == 0;
    txtTipoDoc->setText(nuevo ? QString() : item->text(0));
    const std::pair<int, QLineEdit*> textos[] = {{1, txtDesc},  {2, txtTipoDa},  {4, txtNroControl}, {7, txtIvaV},
                                                 {8, txtIvaC},  {12, txtTp},     {17, txtIVANd},     {18, txtIvaP},
                                                 {20, txtFactura}, {21, txtControl}, {25, txtLineas}};
    for (const auto& [columna, c] : textos) c->setText(item->text(columna));
    const QList<QCheckBox*> todas = banderas();
    for (int i = 0; i < todas.size(); ++i) todas[i]->setChecked(item->text(kColumnasBandera[i]) == QLatin1String("1"));
    const int sede = cmbSucursal->findData(item->text(24).toInt());
    cmbSucursal->setCurrentIndex(sede >= 0 ? sede : 0);
    txtTipoDoc->setFocus();
}

TipoDoc FrmTipoDoc::tipo_en_pantalla(bool& ok) {
    TipoDoc t;
    ok = false;
    // An empty "Nro. Control" is 0; "Tamaño" and "Max. Items" must hold their numbers.
    const std::optional<int> nro = entero_de_caja(txtNroControl, true);
    const std::optional<int> tam = entero_de_caja(txtTp, false);
    const std::optional<int> ml = entero_de_caja(txtLineas, false);
    for (auto [valor, nombre] : {std::pair{nro, "Nro. Control"}, std::pair{tam, "Tamaño"}, std::pair{ml, "Max. Items"}}) {
        if (!valor) {
            mostrar_advertencia(QString(), QStringLiteral("No coinciden los tipos: \"%1\" no es un número").arg(QString::fromUtf8(nombre)));
            return t;
        }
    }
    // the id of the branch item chosen: after a deletion none is, and the save fails until a line is
    if (cmbSucursal->currentIndex() < 0) {
        mostrar_advertencia(QString(), QStringLiteral("No hay ningún elemento seleccionado"));
        return t;
    }
    t.tipo = txtTipoDoc->text();
    t.desc = txtDesc->text();
    t.aplica = txtTipoDa->text();
    t.nro_control = *nro;
    t.tamano = *tam;
    t.ml = *ml;
    t.cc_iva_v = txtIvaV->text();
    t.cc_iva_c = txtIvaC->text();
    t.cc_iva_nd = txtIVANd->text();
    t.cc_iva_p = txtIvaP->text();
    t.mask_factura = txtFactura->text();
    t.mask_control = txtControl->text();
    t.campus = cmbSucursal->currentData().toInt();
    t.venta = chkVenta->isChecked();
    t.fiscal = chkFiscal->isChecked();
    t.inventario = chkInv->isChecked();
    t.nc = chkNc->isChecked();
    t.nd = chkNd->isChecked();
    t.automatico = chkAut->isChecked();
    t.pago = chkpago->isChecked();
    t.ne = chkNe->isChecked();
    t.uci = chkUltCto->isChecked();
    t.op = chkop->isChecked();
    t.nci = ChkNci->isChecked();
    t.di = chkDi->isChecked();
    t.com = chkCom->isChecked();
    ok = true;
    return t;
}

void FrmTipoDoc::limpiar_campos() {
    limpiar_formulario(this);
    if (cmbSucursal->count() > 0) cmbSucursal->setCurrentIndex(0);
    chkCom->setChecked(true);
}

void FrmTipoDoc::guardar() {
    if (!permiso_escritura(2)) return;
    bool ok = false;
    const TipoDoc t = tipo_en_pantalla(ok);
    if (!ok) return;
    try {
        const bool insertado = guardar_tipo_doc(t);
        registrar_auditoria((insertado ? QStringLiteral("Registró ") : QStringLiteral("Modificó ")) + windowTitle() +
                                QLatin1Char(' ') + t.tipo + QLatin1Char(' ') + t.desc,
                            this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar_campos();
    cargar_lista_tipos_doc();
}

void FrmTipoDoc::eliminar() {
    QTreeWidgetItem* item = Lista->currentItem();
    if (!item || Lista->topLevelItemCount() == 0) return;
    if (!permiso_escritura(3)) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el documento?"))) return;
    // The type named by the line's text ("(Nuevo)" names none and removes nothing).
    const QString tipo = item->text(0);
    try {
        eliminar_tipo_doc(tipo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Eliminó el documento ") + tipo, this);
    limpiar_formulario(this);
    cargar_lista_tipos_doc();
}

void FrmTipoDoc::buscar_cuenta(QLineEdit* c) {
    c->setText(buscar_en_catalogo(0, c->text()));
    QWidget* siguiente = c == txtIvaV ? static_cast<QWidget*>(txtIvaC)
                         : c == txtIvaC ? static_cast<QWidget*>(txtIVANd)
                         : c == txtIVANd ? static_cast<QWidget*>(txtIvaP)
                                         : static_cast<QWidget*>(cmdAdd);
    siguiente->setFocus();
}

void FrmTipoDoc::elegir_tamano() {
    configurar_impresora_documento(this);
    txtTp->setText(QString::number(impresora_actual().pageLayout().pageSize().windowsId()));
}

void FrmTipoDoc::numeros_control() {
    if (txtTipoDoc->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Seleccione una serie para continuar"));
        return;
    }
    if (!chkFiscal->isChecked()) {
        mostrar_advertencia(QStringLiteral("Seleccione un documento fiscal para continuar"));
        return;
    }
    traspaso().documento_tipo = txtTipoDoc->text();
    abrir_modal_registrado(QStringLiteral("FrmNroControl"), QStringLiteral("Número de Controles a Serie"));
}

void FrmTipoDoc::personalizar() {
    if (txtTipoDoc->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar un documento"));
        return;
    }
    traspaso().documento_tipo = txtTipoDoc->text();
    abrir_modal_registrado(QStringLiteral("FrmtdPer"), QStringLiteral("Formato Personalizado de Documentos"));
}

void FrmTipoDoc::importar() {
    if (!permiso_escritura(2)) return;
    traspaso().busqueda_tipo = 7;
    abrir_modal_registrado(QStringLiteral("FrmMigrarPC"), QStringLiteral("Importar"));
    cargar_lista_tipos_doc();
}

bool FrmTipoDoc::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Lista && evento->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
            eliminar();
            return true;
        }
        return false;
    }
    auto* c = qobject_cast<QLineEdit*>(objeto);
    if (!c) return QDialog::eventFilter(objeto, evento);
    const bool cuenta = c == txtIvaV || c == txtIvaC || c == txtIVANd || c == txtIvaP;
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (cuenta && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            buscar_cuenta(c);
            return true;
        }
    } else if (evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F4) {
        if (cuenta) buscar_cuenta(c);
        else if (c == txtTp) elegir_tamano();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace morvel
