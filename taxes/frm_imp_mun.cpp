#include "taxes/frm_imp_mun.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/declaracion_iva.h"
#include "core/numeros.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

bool numero_caja(const QLineEdit* c, double& v) { return leer_numero_regional(c->text(), v); }

double valor_caja(const QLineEdit* c) {
    double v = 0;
    return numero_caja(c, v) ? v : 0;
}

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QLatin1String(nombre));
    c->setAlignment(Qt::AlignRight);
    return c;
}

}  // namespace

FrmImpMun::FrmImpMun(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmImpMun"));
    setWindowTitle(QStringLiteral("Impuestos Municipales"));
    const Traspaso& t = traspaso();
    doc_.venta = contexto_menu().modo_consulta == -1;
    doc_.tipo = t.documento_tipo;
    doc_.numero = t.documento_numero;
    doc_.proveedor = doc_.venta ? QString() : t.documento_proveedor;

    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setHeaderLabels({QStringLiteral("Impuesto"), QStringLiteral("Fecha")});
    Lista->setRootIsDecorated(false);

    Frame1 = new QGroupBox(QStringLiteral("Seleccione"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    cmbISLR = new QComboBox(Frame1);
    cmbISLR->setObjectName(QStringLiteral("cmbISLR"));
    txtSubtotalI = caja(Frame1, "txtSubtotalI");
    txtporcISLR = caja(Frame1, "txtporcISLR");
    txtstrndo = caja(Frame1, "txtstrndo");
    txtTotalISLR = caja(Frame1, "txtTotalISLR");
    limitar_digitos({{txtSubtotalI, QStringLiteral("Sub Total")},
                     {txtporcISLR, QStringLiteral("Porcentaje")},
                     {txtstrndo, QStringLiteral("Sustraendo")},
                     {txtTotalISLR, QStringLiteral("Total")}});
    DTPFechaISLR = new CajaFecha(Frame1);
    DTPFechaISLR->setObjectName(QStringLiteral("DTPFechaISLR"));
    DTPFechaISLR->setCalendarPopup(true);
    DTPFechaISLR->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    txtNroComp = new QLineEdit(Frame1);
    txtNroComp->setObjectName(QStringLiteral("txtNroComp"));
    txtNroComp->setMaxLength(20);
    txtAsiento = new QLineEdit(Frame1);
    txtAsiento->setObjectName(QStringLiteral("txtAsiento"));
    txtAsiento->setEnabled(false);
    txtId = new QLineEdit(QStringLiteral("0"), this);
    txtId->setObjectName(QStringLiteral("txtId"));
    txtId->hide();
    chkReb = new QCheckBox(QStringLiteral("Rebaja I.A.E (Ventas)"), Frame1);
    chkReb->setObjectName(QStringLiteral("chkReb"));
    cmdAdd = boton_nombre(Frame1, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdEli = boton_nombre(Frame1, QStringLiteral("cmdEli"), QStringLiteral("Eliminar"));
    cmdImp = boton_nombre(Frame1, QStringLiteral("cmdImp"), QStringLiteral("Imprimir"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));

    auto* fm = new QFormLayout;
    fm->addRow(QStringLiteral("Impuesto:"), cmbISLR);
    fm->addRow(QStringLiteral("Sub Total:"), txtSubtotalI);
    fm->addRow(QStringLiteral("Porcentaje: (/100)"), txtporcISLR);
    fm->addRow(QStringLiteral("Sustraendo:"), txtstrndo);
    fm->addRow(QStringLiteral("Total:"), txtTotalISLR);
    fm->addRow(QStringLiteral("Fecha:"), DTPFechaISLR);
    fm->addRow(QStringLiteral("Nro Comprobante:"), txtNroComp);
    fm->addRow(QStringLiteral("Nro Asiento:"), txtAsiento);
    fm->addRow(chkReb);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEli, cmdImp}) botones->addWidget(b);
    auto* marco = new QVBoxLayout(Frame1);
    marco->addLayout(fm);
    marco->addLayout(botones);
    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(Lista);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Frame1);
    derecha->addWidget(cmdSalir, 0, Qt::AlignRight);
    raiz->addLayout(derecha);
    aplicar_estilo_formulario(this);

    cmbISLR->addItem(QStringLiteral("(Seleccione)"), 0);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ret_id, ret_descripcion FROM ret_islr"));
        for (; !rs.eof(); rs.siguiente())
            cmbISLR->addItem(rs.texto(QStringLiteral("ret_descripcion")), rs.entero(QStringLiteral("ret_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    limpiar();
    Frame1->setEnabled(false);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* f) { elegir_fila(f); });
    connect(cmbISLR, &QComboBox::activated, this, [this] { elegir_concepto(); });
    for (QLineEdit* c : {txtSubtotalI, txtporcISLR, txtstrndo})
        al_salir(c, [this] { calcular_total_impuesto(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { guardar(); });
    connect(cmdEli, &QPushButton::clicked, this, [this] { eliminar(); });
    connect(cmdImp, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    cargar_impuestos_documento();
}

void FrmImpMun::cargar_impuestos_documento() {
    Lista->clear();
    auto* nuevo = new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)"), QString()});
    nuevo->setData(0, Qt::UserRole, -1);
    try {
        lineas_ = morvel::cargar_impuestos_documento(doc_);
    } catch (const ErrorBD& e) {
        lineas_.clear();
        mostrar_advertencia(QString(), e.mensaje());
    }
    for (size_t i = 0; i < lineas_.size(); ++i) {
        auto* f = new QTreeWidgetItem(Lista, {lineas_[i].descripcion, lineas_[i].imp_fecha.toString(QStringLiteral("dd/MM/yyyy"))});
        f->setTextAlignment(1, Qt::AlignRight);
        f->setData(0, Qt::UserRole, int(i));
    }
}

void FrmImpMun::mostrar_impuesto(const LineaImpuestoMunicipal& l) {
    txtSubtotalI->setText(l.imp_id == 0 && l.imp_base == 0 ? QString() : monto(l.imp_base));
    txtId->setText(QString::number(l.imp_id));
    const int i = cmbISLR->findData(l.imp_ret);
    cmbISLR->setCurrentIndex(i < 0 ? 0 : i);
    txtporcISLR->setText(numero_editable(l.imp_porc));
    txtstrndo->setText(numero_editable(l.imp_stndo));
    txtTotalISLR->setText(monto(l.total()));
    DTPFechaISLR->setDate(l.imp_fecha.isValid() ? l.imp_fecha : hoy());
    txtNroComp->setText(l.imp_nro_comp);
    txtAsiento->setText(l.nro_asi);
    chkReb->setChecked(l.imp_lae);
}

void FrmImpMun::limpiar() { mostrar_impuesto(LineaImpuestoMunicipal{}); }

void FrmImpMun::elegir_fila(QTreeWidgetItem* fila) {
    if (!fila) return;
    Frame1->setEnabled(true);
    const int i = fila->data(0, Qt::UserRole).toInt();
    if (i < 0 || i >= int(lineas_.size())) {
        LineaImpuestoMunicipal l;
        l.imp_base = traspaso().subtotal_documento;
        mostrar_impuesto(l);
        txtSubtotalI->setText(monto(l.imp_base));
        txtTotalISLR->setText(monto(0));
    } else {
        mostrar_impuesto(lineas_[size_t(i)]);
    }
    cmbISLR->setFocus();
}

void FrmImpMun::elegir_concepto() {
    // Each assignment is skipped on its own when it cannot be made.
    const int concepto = cmbISLR->currentData().toInt();
    try {
        txtporcISLR->setText(formatear_numero(porcentaje_retencion(concepto, 1), QStringLiteral("###,###.0000")));
    } catch (const ErrorBD&) {
    }
    double stndo = 0;
    try {
        stndo = sustraendo_concepto_retencion(concepto, 1);
        txtstrndo->setText(numero_editable(stndo));
    } catch (const ErrorBD&) {
    }
    double base = 0, porc = 0;
    if (numero_caja(txtSubtotalI, base) && numero_caja(txtporcISLR, porc))
        txtTotalISLR->setText(monto(redondear(base * porc / 100 - stndo, 2)));
}

void FrmImpMun::calcular_total_impuesto() {
    double base = 0, porc = 0, stndo = 0;
    if (numero_caja(txtSubtotalI, base) && numero_caja(txtporcISLR, porc) && numero_caja(txtstrndo, stndo))
        txtTotalISLR->setText(monto(redondear(base * porc / 100 - stndo, 2)));
}

LineaImpuestoMunicipal FrmImpMun::linea_mostrada() const {
    LineaImpuestoMunicipal l;
    l.imp_id = txtId->text().toInt();
    l.imp_ret = cmbISLR->currentIndex() > 0 ? cmbISLR->currentData().toInt() : 0;
    l.imp_base = valor_caja(txtSubtotalI);
    l.imp_porc = valor_caja(txtporcISLR);
    l.imp_stndo = valor_caja(txtstrndo);
    l.imp_fecha = DTPFechaISLR->date();
    l.imp_nro_comp = txtNroComp->text();
    l.nro_asi = txtAsiento->text();
    l.imp_lae = chkReb->isChecked();
    return l;
}

void FrmImpMun::guardar() {
    LineaImpuestoMunicipal l = linea_mostrada();
    const QString motivo = validar_impuesto_municipal(l, valor_caja(txtTotalISLR));
    if (!motivo.isEmpty()) {
        mostrar_advertencia(motivo);
        return;
    }
    if (ui().pregunta(sesion().titulo_informacion, QStringLiteral("¿Confirma guardar la información suministrada?")) != Respuesta::Si)
        return;
    try {
        guardar_impuesto_municipal(doc_, l);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_impuestos_documento();
    limpiar();
}

void FrmImpMun::eliminar() {
    if (txtId->text().toInt() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que Eliminar"));
        return;
    }
    if (!txtAsiento->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("impuesto contabilizado no puede ser modificado"));
        return;
    }
    if (ui().pregunta(sesion().titulo_informacion, QStringLiteral("¿Confirma eliminar el impuesto?")) != Respuesta::Si) return;
    try {
        eliminar_impuesto_municipal(txtId->text().toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_impuestos_documento();
    limpiar();
}

void FrmImpMun::imprimir() {
    traspaso().retencion_porcentaje = txtNroComp->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmISLR2"));
}

}  // namespace morvel
