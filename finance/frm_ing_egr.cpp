#include "finance/frm_ing_egr.h"
#include "finance/paso_egreso.h"

#include <utility>

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/bancos.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/igtf.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "finance/campos_banco.h"
#include "finance/cheque.h"
#include "finance/frm_i_conf.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

namespace {


bool preguntar_si(const QString& texto)
{
    return ui().pregunta(sesion().titulo_decision, texto) == Respuesta::Si;
}

// An amount of a line taken for editing: two decimals, a decimal comma, no grouping and no zero
// before the comma (",50", "-1234,00").
QString monto_en_edicion(double v)
{
    QString t = QString::number(std::fabs(v), 'f', 2);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return v < 0 && t != QLatin1String(",00") ? QLatin1Char('-') + t : t;
}

// The amounts of the list and the total: two decimals, grouping and a zero before the comma.
QString monto_lista(double v) { return formatear_decimales(v, 2); }

enum ColumnaLista { ColCuenta, ColConcepto, ColMonto, ColRegistro, ColAsiento, ColTd, ColNumero, ColProv, ColTrab, ColCentro };

}  // namespace

FrmIngEgr::FrmIngEgr(QWidget* padre) : QDialog(padre), menu_opener_(menu_codigo_actual())
{
    setObjectName(QStringLiteral("FrmIngEgr"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ingreso/Egreso"));

    Toolbar1 = control<QToolBar>(this, QStringLiteral("Toolbar1"));
    struct Boton {
        const char* clave;
        const char* texto;
        const char* ayuda;
        void (FrmIngEgr::*accion)();
    };
    const Boton botones[] = {
        {"act", "Actualizar", "Guarda la información en los bancos", &FrmIngEgr::guardar_comprobante},
        {"anu", "Anular", "Anula el movimiento del banco", &FrmIngEgr::anular_movimiento_banco},
        {"eli", "Eliminar", "Elimina el movimiento del banco", &FrmIngEgr::eliminar_movimiento_banco},
        {"imp", "Imprimir", "Imprime el comprobante", &FrmIngEgr::reimprimir_comprobante},
        {"igtf", "Ver IGTF", "Visualiza el IGTF", &FrmIngEgr::ver_igtf_movimiento},
    };
    for (const Boton& b : botones) {
        QAction* a = Toolbar1->addAction(QString::fromUtf8(b.texto));
        a->setObjectName(QString::fromLatin1(b.clave));
        a->setToolTip(QString::fromUtf8(b.ayuda));
        connect(a, &QAction::triggered, this, b.accion);
    }
    QAction* salir = Toolbar1->addAction(QStringLiteral("Salir"));
    salir->setObjectName(QStringLiteral("sal"));
    salir->setToolTip(QStringLiteral("Cierra el formulario de bancos"));
    connect(salir, &QAction::triggered, this, &QDialog::reject);
    asignar_imagenes_blue(Toolbar1, {8, 7, 11, 4, 2, 6});

    crear_campos_movimiento(this, *this, true);
    txtMonto->setReadOnly(true);
    txtcompEgr->setReadOnly(true);
    auto* etiqueta1 = new EtiquetaAccion(QStringLiteral("Label1"), QStringLiteral("Banco/Caja:"), this);
    auto* etiqueta2 = new EtiquetaAccion(QStringLiteral("Label2"), QStringLiteral("Banco/Caja:"), this);
    auto* etiqueta8 = new EtiquetaAccion(QStringLiteral("Label8"), QStringLiteral("Beneficiario:"), this);
    auto* etiqueta11 = new EtiquetaAccion(QStringLiteral("Label11"), QStringLiteral("Comprobante:"), this);
    auto* etiqueta7 = new EtiquetaAccion(QStringLiteral("Label7"), QStringLiteral("Concepto:"), this);
    connect(etiqueta7, &EtiquetaAccion::clicked, this, &FrmIngEgr::informacion_adicional);
    Label1 = etiqueta1;
    Label2 = etiqueta2;
    Label8 = etiqueta8;
    Label11 = etiqueta11;
    connect(etiqueta1, &EtiquetaAccion::clicked, this, [this] { corregir_cuenta(true); });
    connect(etiqueta2, &EtiquetaAccion::clicked, this, [this] { corregir_cuenta(false); });
    connect(etiqueta8, &EtiquetaAccion::clicked, this, &FrmIngEgr::corregir_beneficiario);
    connect(etiqueta11, &EtiquetaAccion::clicked, this, &FrmIngEgr::corregir_comprobante);
    txtCodigo = control<QLineEdit>(this, QStringLiteral("txtCodigo"));
    txtDescrip = control<QLineEdit>(this, QStringLiteral("txtDescrip"));
    txtDebe = control<QLineEdit>(this, QStringLiteral("txtDebe"));
    limitar_digitos(txtDebe, QStringLiteral("Monto"));
    cmbCC = control<QComboBox>(this, QStringLiteral("cmbCC"));
    QLineEdit** claves[] = {&txtidReg, &txtIdMov, &txtTd, &txtNumdoc, &txtcodprov, &txtidtrab};
    const char* nombres_claves[] = {"txtidReg", "txtIdMov", "txtTd", "txtNumdoc", "txtcodprov", "txtidtrab"};
    for (int i = 0; i < 6; ++i) {
        *claves[i] = control<QLineEdit>(this, QString::fromLatin1(nombres_claves[i]));
        (*claves[i])->hide();
    }
    cmdaddl = boton_nombre(this, QStringLiteral("cmdaddl"), QStringLiteral("+"));
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Cod. Contable"), QStringLiteral("Concepto "), QStringLiteral("Monto"),
                            QStringLiteral("id_registro"), QStringLiteral("id_asi"), QStringLiteral("Td"),
                            QStringLiteral("Numero"), QStringLiteral("codprov"), QStringLiteral("id_trab"),
                            QStringLiteral("Centro de Costo")});
    asignar_iconos_lista(Lista);
    lblid = control<QLabel>(this, QStringLiteral("lblid"));
    lblCC = control<QLabel>(this, QStringLiteral("lblCC"));

    auto* rejilla = new QGridLayout;
    int fila = 0;
    rejilla->addWidget(Label1, fila, 0);
    rejilla->addWidget(cmbBancoE, fila, 1, 1, 3);
    rejilla->addWidget(Label2, ++fila, 0);
    rejilla->addWidget(cmbBancoI, fila, 1, 1, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("Fecha:"), this), ++fila, 0);
    auto* fecha = new QHBoxLayout;
    fecha->addWidget(chkDTPFecha);
    fecha->addWidget(DTPFecha, 1);
    rejilla->addLayout(fecha, fila, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Forma de Pago:"), this), fila, 2);
    rejilla->addWidget(cmbFp, fila, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("Nro. Movimiento:"), this), ++fila, 0);
    rejilla->addWidget(txtNroDepCh, fila, 1);
    rejilla->addWidget(Label11, fila, 2);
    rejilla->addWidget(txtcompEgr, fila, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("Clasificación:"), this), ++fila, 0);
    rejilla->addWidget(cmbClasificacion, fila, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Obras:"), this), fila, 2);
    rejilla->addWidget(cmbObras, fila, 3);
    rejilla->addWidget(Label8, ++fila, 0);
    rejilla->addWidget(txtcodBenef, fila, 1);
    rejilla->addWidget(txtDescBenef, fila, 2, 1, 2);
    rejilla->addWidget(etiqueta7, ++fila, 0);
    rejilla->addWidget(txtconcepto, fila, 1, 1, 3);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chkrecargo);
    marcas->addWidget(chkDiferido);
    marcas->addWidget(ChkEndosable);
    marcas->addStretch();
    rejilla->addLayout(marcas, ++fila, 0, 1, 4);
    rejilla->addWidget(new QLabel(QStringLiteral("C. Contable:"), this), ++fila, 0);
    rejilla->addWidget(txtCC, fila, 1);
    rejilla->addWidget(lblDescripcc, fila, 2);
    rejilla->addWidget(lblCC, fila, 3);
    auto* linea = new QHBoxLayout;
    linea->addWidget(txtCodigo);
    linea->addWidget(txtDescrip, 2);
    linea->addWidget(txtDebe);
    linea->addWidget(cmbCC, 1);
    linea->addWidget(cmdaddl);
    auto* pie = new QHBoxLayout;
    pie->addWidget(lblid);
    pie->addStretch();
    auto* etiqueta5 = new EtiquetaAccion(QStringLiteral("Label5"), QStringLiteral("Total:"), this);
    connect(etiqueta5, &EtiquetaAccion::clicked, this, [this] {
        mostrar_monedas_movimiento(*this, ingreso_ ? QStringLiteral("Ingresos") : QStringLiteral("Egresos"), id_mov_,
                                   QStringLiteral("Debe seleccionar una fecha"));
    });
    pie->addWidget(etiqueta5);
    pie->addWidget(txtMonto);
    auto* capa = new QVBoxLayout(this);
    capa->setMenuBar(Toolbar1);
    capa->addLayout(rejilla);
    capa->addLayout(linea);
    capa->addWidget(Lista, 1);
    capa->addLayout(pie);
    capa->addWidget(Barra);
    resize(720, 580);

    vigilar_numero_cheque(*this, [this] { return cargado_ && id_mov_ == 0 && !ingreso_; });
    atender_campos_movimiento(*this, txtconcepto, txtconcepto, [this] { return cargado_; });
    connect(cmdaddl, &QPushButton::clicked, this, &FrmIngEgr::agregar_desde_campos);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { tomar_linea(item); });
    // the first three columns stand under the line's boxes and keep their widths
    for (QWidget* w : std::initializer_list<QWidget*>{txtCodigo, txtDescrip, txtDebe, Lista})
        w->installEventFilter(this);
    // the line's boxes as the user comes to them or leaves them (not a box or another window)
    al_salir(txtCodigo, [this] {
        if (cargado_)
            describir_linea();
    });
    al_entrar(txtDebe, [this] {
        if (!cargado_)
            return;
        double v = 0;
        if (leer_numero_regional(txtDebe->text(), v) && v != 0)
            txtDebe->end(false);
        else if (!txtDebe->text().isEmpty())
            txtDebe->selectAll();
    });
    al_salir(txtDebe, [this] {
        if (cargado_)
            txtDebe->setText(numero_plano_caja(txtDebe->text()));
    });
    ChkValidar = control<QCheckBox>(this, QStringLiteral("ChkValidar"));
    ChkValidar->setText(QStringLiteral("Validar"));
    pie->insertWidget(1, ChkValidar);
    connect(ChkValidar, &QCheckBox::clicked, this, &FrmIngEgr::validar_nomina);

    cargar();
}

void FrmIngEgr::cargar()
{
    Traspaso& t = traspaso();
    ContextoMenu& m = contexto_menu();
    paso_ = std::exchange(paso_al_guardar_egreso(), PasoAlGuardar{});
    t.texto_pasado.clear();
    cmbClasificacion->setCurrentIndex(0);
    documento_origen_tipo_.clear();
    documento_origen_numero_.clear();
    lblid->setText(QStringLiteral("Id Movimiento ") + QString::number(m.banco_movimiento));
    // a new voucher prints when it is saved; the button reprints a stored one
    Toolbar1->findChild<QAction*>(QStringLiteral("imp"))->setEnabled(false);
    aplicar_estilo_formulario(this);
    cerrar_recordsets_formulario();
    try {
        llenar_listas_movimiento(*this);
        combo_cc();
        ingreso_ = t.banco_desde_asiento != 0;
        setWindowTitle((ingreso_ ? QStringLiteral("Ingreso a cuenta ") : QStringLiteral("Egreso de cuenta ")) + t.banco_cuenta);
        Label1->setVisible(!ingreso_);
        cmbBancoE->setVisible(!ingreso_);
        Label2->setVisible(ingreso_);
        cmbBancoI->setVisible(ingreso_);
        if (!t.banco_cuenta.isEmpty())
            elegir_cuenta(ingreso_ ? cmbBancoI : cmbBancoE, ingreso_ ? cmbBancoIID : cmbBancoEID, t.banco_cuenta);
        if (t.pago_desde_asiento != 0 && m.banco_movimiento != 0) {
            mostrar_movimiento(static_cast<int>(m.banco_movimiento));
        } else if (m.retenciones_documento.size() > 1) {
            // the opener's lines; the last element is the empty one
            for (std::size_t i = 0; i + 1 < m.retenciones_documento.size(); ++i) {
                const QVariantMap& r = m.retenciones_documento[i];
                if (a_numero(r.value(QStringLiteral("monto"))) == 0)
                    continue;
                agregar_linea(r.value(QStringLiteral("cuenta")).toString(), r.value(QStringLiteral("descripcion")).toString(),
                              a_numero(r.value(QStringLiteral("monto"))), {}, {}, {},
                              r.value(QStringLiteral("centro_costo")));
                // a prepared line has no stored line nor movement yet
                QTreeWidgetItem* preparada = Lista->topLevelItem(Lista->topLevelItemCount() - 1);
                preparada->setText(ColRegistro, QStringLiteral("0"));
                preparada->setText(ColAsiento, QStringLiteral("0"));
                // the source document: the last line that names one
                const QString documento = r.value(QStringLiteral("documento")).toString().trimmed();
                if (!documento.isEmpty()) {
                    documento_origen_numero_ = documento;
                    documento_origen_tipo_ = r.value(QStringLiteral("tipo_documento")).toString().trimmed();
                }
            }
            // built once: a voucher opened later does not see them
            m.retenciones_documento.assign(1, QVariantMap{});
        }
        // (a failing step above ends the load: the entry is not recorded)
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargado_ = true;
}

void FrmIngEgr::agregar_linea(const QString& cuenta, const QString& descripcion, double monto, const QString& tipo_doc,
                              const QString& numero, const QString& codprov, const QVariant& centro_costo)
{
    auto* item = new QTreeWidgetItem(Lista);
    item->setText(ColCuenta, cuenta);
    item->setText(ColConcepto, descripcion);
    // an opener's line shows its amount in the company's mask (a stored line, see mostrar_movimiento)
    item->setText(ColMonto, formatear_numero(monto, empresa().formato_numero));
    item->setData(ColMonto, Qt::UserRole, monto);
    item->setText(ColTd, tipo_doc);
    item->setText(ColNumero, numero);
    item->setText(ColProv, codprov);
    const int id_cc = a_entero(centro_costo);
    if (id_cc > 0) {
        const int i = cmbCC->findData(id_cc);
        item->setText(ColCentro, i > 0 ? cmbCC->itemText(i) : buscar_descripcion_centro_costo(id_cc));
        item->setData(ColCentro, Qt::UserRole, id_cc);
    }
    recalcular_total();
}

void FrmIngEgr::agregar_desde_campos()
{
    if (txtDescrip->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Los Campos En Azules son Obligatorios"));
        txtDescrip->setFocus();
        return;
    }
    double monto = 0;
    if (!leer_numero_regional(txtDebe->text(), monto) || monto == 0) {
        mostrar_advertencia(QStringLiteral("Los Campos En Azules son Obligatorios"));
        txtDebe->setFocus();
        return;
    }
    QTreeWidgetItem* item = renglon_en_edicion_ > 0 ? Lista->topLevelItem(renglon_en_edicion_ - 1) : nullptr;
    if (!item)
        item = new QTreeWidgetItem(Lista);
    // the key columns stay: a typed line keeps them empty, a prepared or stored line its keys
    item->setText(ColCuenta, txtCodigo->text());
    item->setText(ColConcepto, txtDescrip->text());
    // the amount as the box holds it once left (no grouping, decimal comma)
    item->setText(ColMonto, numero_plano_caja(txtDebe->text()));
    item->setData(ColMonto, Qt::UserRole, monto);
    item->setIcon(ColCuenta, imagen_cv(monto > 0 ? 2 : 1));
    const int id_cc = cmbCC->currentIndex() > 0 ? cmbCC->currentData().toInt() : 0;
    item->setText(ColCentro, id_cc > 0 ? cmbCC->currentText() : QString());
    item->setData(ColCentro, Qt::UserRole, id_cc > 0 ? QVariant(id_cc) : QVariant());
    for (QLineEdit* caja : {txtCodigo, txtDescrip, txtDebe, txtidReg, txtIdMov, txtTd, txtNumdoc, txtcodprov, txtidtrab})
        caja->clear();
    cmbCC->setCurrentIndex(0);
    txtCodigo->setFocus();
    renglon_en_edicion_ = 0;
    recalcular_total();
}

void FrmIngEgr::tomar_linea(QTreeWidgetItem* item)
{
    if (!item || Lista->topLevelItemCount() == 0)
        return;
    renglon_en_edicion_ = Lista->indexOfTopLevelItem(item) + 1;
    txtCodigo->setText(item->text(ColCuenta));
    txtDescrip->setText(item->text(ColConcepto));
    txtDebe->setText(monto_en_edicion(item->data(ColMonto, Qt::UserRole).toDouble()));
    QLineEdit* claves[] = {txtidReg, txtIdMov, txtTd, txtNumdoc, txtcodprov, txtidtrab};
    for (int c = ColRegistro; c <= ColTrab; ++c)
        claves[c - ColRegistro]->setText(item->text(c));
    // a cost centre the list does not hold leaves the list's selection as it is
    if (const int cc = item->text(ColCentro).isEmpty() ? -1 : cmbCC->findText(item->text(ColCentro)); cc >= 0)
        cmbCC->setCurrentIndex(cc);
}

void FrmIngEgr::quitar_linea()
{
    QTreeWidgetItem* item = Lista->currentItem();
    if (!item || !preguntar_si(QStringLiteral("¿Desea eliminar el Movimiento?")))
        return;
    renglon_en_edicion_ = 0;
    delete item;
    recalcular_total();
}

void FrmIngEgr::describir_linea()
{
    const QString codigo = txtCodigo->text().trimmed();
    if (codigo.isEmpty())
        return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion FROM plan_cuentas WHERE codigo = ? AND movimiento = ?"), {codigo, sesion().dialecto_verdadero});
        if (!rs.eof())
            txtDescrip->setText(rs.texto(QStringLiteral("descripcion")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmIngEgr::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Resize) {
        // the code, concept and amount columns as wide as the boxes above them
        const QWidget* cajas[] = {txtCodigo, txtDescrip, txtDebe};
        for (int c = ColCuenta; c <= ColMonto; ++c)
            if (objeto == cajas[c])
                Lista->setColumnWidth(c, cajas[c]->width());
    }
    if (!cargado_)
        return QDialog::eventFilter(objeto, evento);
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (objeto == txtCodigo && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_F4)) {
            buscar_cuenta_contable(txtCodigo);
            // the code left for the description: the line is described
            describir_linea();
            txtDescrip->setFocus();
            return true;
        }
        if (objeto == Lista && tecla == Qt::Key_Delete) {
            quitar_linea();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmIngEgr::validar_nomina()
{
    // the process name is asked for and not used; a cancelled box goes on as well
    (void)ui().entrada(QStringLiteral("NOMBRE"), QStringLiteral("Nombre Proceso"), QStringLiteral("EMPLEADOS"));
    if (!ChkValidar->isChecked())
        return;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = Lista->topLevelItem(i);
        const QString descripcion = item->text(ColConcepto);
        if (!item->text(ColCuenta).trimmed().isEmpty() || !descripcion.contains(QLatin1Char('/')))
            continue;
        try {
            const std::optional<QString> cuenta = cuenta_trabajador_por_nombre(conexion(), descripcion.section(QLatin1Char('/'), 0, 0));
            // a worker not found fails as a read past the last row does
            if (!cuenta)
                throw ErrorBD(texto_sin_registro_actual());
            item->setText(ColCuenta, *cuenta);
        } catch (const ErrorBD& e) {
            cerrar_recordsets_formulario();
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
}

void FrmIngEgr::combo_cc()
{
    cmbCC->clear();
    cmbCC->addItem(QString());
    try {
        for (const CentroCostoLinea& cc : listar_centros_costo_lineas(conexion()))
            cmbCC->addItem(cc.descripcion, cc.id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbCC->setCurrentIndex(0);
}

void FrmIngEgr::recalcular_total()
{
    double total = 0;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        total += Lista->topLevelItem(i)->data(ColMonto, Qt::UserRole).toDouble();
    txtMonto->setText(monto_lista(total));
}

Comprobante FrmIngEgr::comprobante() const
{
    const Traspaso& t = traspaso();
    Comprobante v;
    v.clase = ingreso_ ? ClaseMovimiento::Ingreso : ClaseMovimiento::Egreso;
    v.cuenta = ingreso_ ? cmbBancoIID->currentText() : cmbBancoEID->currentText();
    if (chkDTPFecha->isChecked())
        v.fecha = DTPFecha->date();
    v.forma = cmbFp->currentText().trimmed();
    v.numero = txtNroDepCh->text().trimmed();
    v.concepto = txtconcepto->text();
    v.beneficiario = txtDescBenef->text();
    v.tipo_benef = static_cast<short>(std::max(0, cmbClasificacion->currentIndex()));
    v.clave_benef = txtcodBenef->text().trimmed();
    v.observacion = t.texto_pasado;
    v.id_benef2 = id_benef2_.trimmed().toInt();
    v.beneficiario2 = beneficiario2_;
    v.tipo_dnc = documento_origen_tipo_;
    v.nro_nc = documento_origen_numero_;
    v.diferido = chkDiferido->isChecked();
    v.recargo = chkrecargo->isChecked();
    v.id_obra = obra_elegida(cmbObras);
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = Lista->topLevelItem(i);
        LineaComprobante l;
        l.cuenta_contable = item->text(ColCuenta);
        l.descripcion = item->text(ColConcepto);
        l.monto = item->data(ColMonto, Qt::UserRole).toDouble();
        l.tipo_doc = item->text(ColTd);
        l.numero = item->text(ColNumero);
        l.codprov = item->text(ColProv);
        if (!item->text(ColTrab).trimmed().isEmpty())
            l.id_trab = item->text(ColTrab).trimmed();
        const int id_cc = item->data(ColCentro, Qt::UserRole).toInt();
        if (id_cc > 0)
            l.id_cc = id_cc;
        v.lineas.push_back(l);
    }
    return v;
}

void FrmIngEgr::guardar_comprobante()
{
    menu_codigo_actual() = QStringLiteral("02.001");
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    Comprobante v = comprobante();
    if (!v.fecha.isValid()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una fecha del movimiento"));
        return;
    }
    if (v.cuenta.trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe Seleccionar un banco para continuar "));
        return;
    }
    if (const QString cierre = validar_fecha_ultimo_cierre_adm(v.fecha); !cierre.isEmpty()) {
        mostrar_advertencia(cierre);
        return;
    }
    if (!esta_abierto_mes_administrativo(v.fecha)) {
        mostrar_advertencia(
            QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
        return;
    }
    if (v.lineas.empty()) {
        mostrar_advertencia(QStringLiteral("No hay registros que procesar"));
        return;
    }
    ContextoMenu& m = contexto_menu();
    const int derecho = id_mov_ != 0 ? 2 : 1;
    if (tiene_permiso_accion(derecho) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    const double total = total_comprobante(v);
    if (id_mov_ != 0) {
        // a refused modification (closed period, posted movement or pair) asks nothing first
        try {
            if (const QString rechazo = validar_modificacion_movimiento(conexion(), id_mov_, v); !rechazo.isEmpty()) {
                mostrar_advertencia(rechazo);
                return;
            }
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
        v.generar_igtf = !ingreso_ && v.forma != QLatin1String("TF") && empresa().empresa_porc_igtf > 0 &&
                         preguntar_si(QStringLiteral("¿Confirma Generar IGTF al movimiento?"));
        cerrar_recordsets_formulario();
        try {
            const QString numero = modificar_movimiento(conexion(), id_mov_, v, txtcompEgr->text(), this);
            if (!ingreso_)
                txtcompEgr->setText(numero);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
        mostrar_informacion(QStringLiteral("Proceso Completado"));
        return;
    }
    if (const QString rechazo = validar_comprobante(v); !rechazo.isEmpty()) {
        mostrar_advertencia(rechazo);
        return;
    }
    const QString confirmacion = QStringLiteral("¿Confirma el ") + (ingreso_ ? QStringLiteral("ingreso") : QStringLiteral("egreso")) +
                                 QStringLiteral(" del banco ") + traspaso().banco_cuenta + QLatin1Char('\r') +
                                 QStringLiteral("Con forma de pago ") + v.forma + QLatin1Char('\r') +
                                 QStringLiteral("Nro dep/cheque ") + v.numero + QLatin1Char('\r') + QStringLiteral("De Fecha ") +
                                 v.fecha.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('\r') +
                                 QStringLiteral("Por un total de ") + numero_plano_texto(total) + QLatin1Char('\r') +
                                 QStringLiteral("Por concepto de ") + v.concepto;
    // a receipt number already used on the receiving account is saved again only on the user's yes
    if (ingreso_ && verificar_movimiento_ingreso_repetido(v.numero, v.cuenta))
        return;
    if (!preguntar_si(confirmacion))
        return;
    // an expense number the account has used already, asked after the confirmation and before
    // anything is written
    if (!ingreso_ && empresa().empresa_dnrob != 0) {
        try {
            const MovimientoRepetido r = buscar_movimiento_repetido(conexion(), v.cuenta, v.forma, v.numero);
            if (r.existe && !preguntar_si(QStringLiteral("Ya existe un movimiento ") + QStringLiteral("de fecha: ") +
                                          r.fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" total: ") +
                                          formatear_numero(r.total, empresa().formato_numero) +
                                          QStringLiteral("\r\n¿Desea Continuar?")))
                return;
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
    // The IGTF question comes before the save, which then runs without asking anything.
    v.generar_igtf = !ingreso_ && v.forma != QLatin1String("TF") && empresa().empresa_porc_igtf > 0 &&
                     preguntar_si(QStringLiteral("¿Confirma Generar IGTF al movimiento?"));
    cerrar_recordsets_formulario();
    m.banco_movimiento = 0;
    ComprobanteGuardado g;
    try {
        g = morvel::guardar_comprobante(conexion(), v, ingreso_ ? PasoAlGuardar{} : paso_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    m.banco_movimiento = g.id_mov;
    if (!ingreso_)
        registrar_auditoria(QStringLiteral("Registró ") + windowTitle() + QStringLiteral("fecha ") +
                                v.fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" monto ") + txtMonto->text(),
                            this);
    registrar_auditoria(QStringLiteral("Registró ") + windowTitle() + QStringLiteral("Con forma de pago ") + v.forma +
                            QStringLiteral(" Nro dep/cheque ") + v.numero + QStringLiteral(" De Fecha ") +
                            v.fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Por un total de ") +
                            numero_plano_texto(total) + QStringLiteral(" Por concepto de ") + v.concepto,
                        this);
    if (!ingreso_ && preguntar_si(QStringLiteral("¿Desea imprimir comprobante de egreso?"))) {
        id_mov_ = g.id_mov;
        txtcompEgr->setText(g.comprobante);
        imprimir(total, false);
    }
    accept();
}

void FrmIngEgr::mostrar_movimiento(int id_mov)
{
    QString numero;
    bool existe = false;
    Comprobante v;
    const ClaseMovimiento clase = ingreso_ ? ClaseMovimiento::Ingreso : ClaseMovimiento::Egreso;
    // the load shows no message: a failed read leaves its fields as the opening set them, and the
    // load goes on (the lines are read whether or not the header was)
    try {
        v = cargar_encabezado_movimiento(conexion(), clase, id_mov, &numero, nullptr, &existe);
    } catch (const ErrorBD&) {
        existe = false;
        v = Comprobante{};
    }
    bool con_renglones = true;
    try {
        v.lineas = cargar_renglones_comprobante(conexion(), clase, id_mov);
    } catch (const ErrorBD&) {
        con_renglones = false;
    }
    // a movement deleted since it was listed leaves the header as the load set it; "Actualizar"
    // then refuses it
    id_mov_ = id_mov;
    Toolbar1->findChild<QAction*>(QStringLiteral("imp"))->setEnabled(true);
    if (existe) {
        traspaso().texto_pasado = v.observacion;
        id_benef2_ = v.id_benef2 != 0 ? QString::number(v.id_benef2) : QString();
        beneficiario2_ = v.beneficiario2;
        elegir_obra(cmbObras, v.id_obra);
        elegir_cuenta(ingreso_ ? cmbBancoI : cmbBancoE, ingreso_ ? cmbBancoIID : cmbBancoEID, v.cuenta);
        // the other side's account of a linked movement (an income's cheque is marked in its book)
        if (!v.otra_cuenta.trimmed().isEmpty())
            elegir_cuenta(ingreso_ ? cmbBancoE : cmbBancoI, ingreso_ ? cmbBancoEID : cmbBancoIID, v.otra_cuenta.trimmed());
        if (!ingreso_)
            txtcompEgr->setText(numero.trimmed());
        const int fp = cmbFp->findText(v.forma);
        if (fp >= 0)
            cmbFp->setCurrentIndex(fp);
        else
            cmbFp->setEditText(v.forma);
        txtNroDepCh->setText(v.numero);
        chkDTPFecha->setChecked(v.fecha.isValid());
        if (v.fecha.isValid())
            DTPFecha->setDate(v.fecha);
        if (v.tipo_benef_nulo) {
            // no kind: "Otros" with its code and the name as stored, each only when not Null
            cmbClasificacion->setCurrentIndex(3);
            if (!v.claves_benef[3].isEmpty())
                txtcodBenef->setText(v.claves_benef[3]);
            if (!v.beneficiario_nulo)
                txtDescBenef->setText(v.beneficiario);
        } else {
            // a kind that is no position of the list leaves the list as it was; the code follows
            // the position it shows
            if (v.tipo_benef >= 0 && v.tipo_benef < cmbClasificacion->count())
                cmbClasificacion->setCurrentIndex(v.tipo_benef);
            const int posicion = cmbClasificacion->currentIndex();
            if (posicion >= 0 && posicion <= 3)
                txtcodBenef->setText(v.claves_benef[size_t(posicion)]);
            txtDescBenef->setText(v.beneficiario.trimmed());
        }
        txtconcepto->setText(v.concepto);
        if (!v.asiento.isEmpty())
            lblCC->setText(QStringLiteral("Comprobante # ") + v.asiento);
        // a box takes the stored value times the dialect's true value: the true value ticks it,
        // 0 clears it, any other value (1 of another writer) leaves it as it was
        const auto marcar = [](QCheckBox* caja, int guardado) {
            const int estado = guardado * sesion().dialecto_verdadero;
            if (estado == 0 || estado == 1)
                caja->setChecked(estado == 1);
        };
        marcar(chkDiferido, v.diferido_guardado);
        marcar(chkrecargo, v.recargo_guardado);
        documento_origen_tipo_ = v.tipo_dnc;
        documento_origen_numero_ = v.nro_nc;
    }
    if (con_renglones)
        Lista->clear();
    for (const LineaComprobante& l : v.lineas) {
        agregar_linea(l.cuenta_contable, l.descripcion, l.monto, l.tipo_doc, l.numero, l.codprov, l.id_cc);
        QTreeWidgetItem* item = Lista->topLevelItem(Lista->topLevelItemCount() - 1);
        item->setText(ColMonto, monto_lista(l.monto));
        item->setText(ColRegistro, QString::number(l.id_registro));
        item->setText(ColAsiento, QString::number(id_mov));
        item->setText(ColTrab, l.id_trab.isNull() ? QString() : a_texto(l.id_trab).trimmed());
    }
    recalcular_total();
    lblid->setText(QStringLiteral("Id Movimiento ") + QString::number(id_mov));
    // the account of a stored movement is changed only through its correction
    cmbBancoI->setEnabled(false);
    cmbBancoE->setEnabled(false);
}

void FrmIngEgr::done(int resultado)
{
    menu_codigo_actual() = menu_opener_;
    QDialog::done(resultado);
}

bool FrmIngEgr::event(QEvent* evento)
{
    // the rights the form tests are those of its own menu, whoever opened it
    if (evento->type() == QEvent::WindowActivate)
        menu_codigo_actual() = QStringLiteral("02.001");
    return QDialog::event(evento);
}

void FrmIngEgr::keyPressEvent(QKeyEvent* evento)
{
    // Enter moves to the next field; the account and beneficiary codes run their search on it
    // in their own handlers
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        QWidget* foco = focusWidget();
        if (foco != txtCodigo && foco != txtcodBenef)
            focusNextChild();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FrmIngEgr::deshacer(bool eliminar)
{
    // (with no stored movement shown the checks run all the same: reading its link then fails
    // with its own message and nothing is written)
    const ClaseMovimiento clase = ingreso_ ? ClaseMovimiento::Ingreso : ClaseMovimiento::Egreso;
    const QDate fecha = DTPFecha->date();
    try {
        // a reconciled movement is asked about before its journal entries are looked at
        if (const QString rechazo = validar_cierres_deshacer_movimiento(fecha); !rechazo.isEmpty()) {
            mostrar_advertencia(rechazo);
            return;
        }
        if (esta_conciliado_movimiento_banco(id_mov_, ingreso_ ? 3 : 4) &&
            !preguntar_si(QStringLiteral("¿Movimiento esta conciliado desea continuar?")))
            return;
        if (const QString rechazo = validar_asientos_deshacer_movimiento(clase, id_mov_, fecha, eliminar); !rechazo.isEmpty()) {
            mostrar_advertencia(rechazo);
            return;
        }
        if (!preguntar_si(eliminar ? QStringLiteral("¿Desea eliminar el Registro?") : QStringLiteral("¿Desea Anular el Registro?")))
            return;
        bool con_asociado = false;
        if (movimiento_asociado(conexion(), clase, id_mov_) > 0) {
            QString pregunta;
            if (eliminar)
                pregunta = ingreso_ ? QStringLiteral("¿Tiene movimientos de egreso asociados desea eliminarlos?")
                                    : QStringLiteral("¿Tiene movimientos de ingreso asociados desea eliminarlos?");
            else
                pregunta = ingreso_ ? QStringLiteral("¿Tiene movimientos de egreso asociados desea Anularlos?")
                                    : QStringLiteral("¿Tiene movimientos de ingresos asociados desea Anularlos?");
            con_asociado = ui().pregunta(QString(), pregunta) == Respuesta::Si;
        }
        deshacer_movimiento_banco(conexion(), clase, id_mov_, eliminar, con_asociado);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    const QString prefijo = QString(eliminar ? QStringLiteral("Eliminó") : QStringLiteral("Anuló")) +
                            (ingreso_ ? QStringLiteral(" movimiento de ingreso del banco ")
                                      : QStringLiteral(" movimiento de egreso del banco "));
    registrar_auditoria(prefijo + (ingreso_ ? cmbBancoI : cmbBancoE)->currentText() + QStringLiteral(" de fecha ") +
                            fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" beneficiario ") +
                            txtDescBenef->text() +
                            (eliminar ? QStringLiteral(" nro movimiento ") : QStringLiteral("  nro movimiento ")) +
                            QString::number(id_mov_),
                        this);
    accept();
}

bool FrmIngEgr::puede_corregir()
{
    menu_codigo_actual() = QStringLiteral("02.001");
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return false;
    }
    return true;
}

ClaseMovimiento FrmIngEgr::clase() const { return ingreso_ ? ClaseMovimiento::Ingreso : ClaseMovimiento::Egreso; }

void FrmIngEgr::corregir_cuenta(bool de_egreso)
{
    if (id_mov_ == 0)
        return;
    if (de_egreso && !esta_abierto_mes_administrativo(DTPFecha->date())) {
        mostrar_advertencia(
            QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
        return;
    }
    if (!puede_corregir())
        return;
    try {
        // the pick list opens on the account the opener handed over, and the question names it
        Traspaso& t = traspaso();
        const QString anterior = t.banco_cuenta;
        t.lista_seleccion_modo = 5;
        t.valor_seleccionado = QVariant();
        QWidget* lista = formulario(QStringLiteral("FrmvMaq"));
        if (!lista) {
            mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Selección")));
            return;
        }
        mostrar_formulario_modal(lista);
        const QString nueva = t.valor_seleccionado.toString().trimmed();
        if (nueva.isEmpty())
            return;
        if (!preguntar_si(QStringLiteral("Confirma actualizar cambiar la cuenta bancaria ") + descripcion_cuenta_bancaria(anterior) +
                          QStringLiteral(" por ") + descripcion_cuenta_bancaria(nueva) + QStringLiteral("?")))
            return;
        corregir_cuenta_movimiento(conexion(), clase(), id_mov_, nueva);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
    accept();
}

void FrmIngEgr::corregir_beneficiario()
{
    if (id_mov_ == 0)
        return;
    // a read-only user is refused; the change needs no modify right, also on a posted movement
    menu_codigo_actual() = QStringLiteral("02.001");
    if (tiene_permiso_accion(0) != 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    buscar_beneficiario(*this);
    completar_nombre_beneficiario(*this);
    const QString clave = txtcodBenef->text().trimmed();
    const QString nombre = txtDescBenef->text().trimmed();
    if (clave.isEmpty() || nombre.isEmpty())
        return;
    if (!preguntar_si(QStringLiteral("¿Confirma actualizar la información del beneficiario?")))
        return;
    try {
        corregir_beneficiario_movimiento(conexion(), clase(), id_mov_, static_cast<short>(std::max(0, cmbClasificacion->currentIndex())),
                                         clave, nombre);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
}

void FrmIngEgr::informacion_adicional()
{
    editar_informacion_adicional(this, id_mov_, txtconcepto->text(), txtDescBenef->text(), id_benef2_, beneficiario2_);
}

void FrmIngEgr::corregir_comprobante()
{
    // (also on a voucher not yet stored: the answer is shown, no row changes)
    if (ingreso_)
        return;
    const std::optional<QString> r =
        ui().entrada(QStringLiteral("Comprobante de Egreso"), QStringLiteral("Introduzca el nro de comprobante"), txtcompEgr->text());
    if (!r || r->isEmpty())
        return;
    try {
        corregir_comprobante_egreso(conexion(), id_mov_, *r);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtcompEgr->setText(*r);
}

void FrmIngEgr::anular_movimiento_banco() { deshacer(false); }
void FrmIngEgr::eliminar_movimiento_banco() { deshacer(true); }

void FrmIngEgr::imprimir(double total, bool reimpresion)
{
    if (ingreso_ || cmbFp->currentText().trimmed() != QLatin1String("CH")) {
        traspaso().busqueda_tipo = ingreso_ ? 1 : 2;
        contexto_menu().banco_movimiento = id_mov_;
        mostrar_formulario_por_nombre(QStringLiteral("FrmCIngEgr"), QStringLiteral("Comprobantes"));
        return;
    }
    traspaso().documento_tipo.clear();
    configurar_impresora_documento(this);
    if (traspaso().modo_impresion != 0) {
        mostrar_advertencia(QStringLiteral("Impresión Cancelada"));
        return;
    }
    DatosCheque d;
    d.cuenta = cmbBancoEID->currentText();
    d.monto = total;
    d.beneficiario = txtDescBenef->text();
    d.fecha = DTPFecha->date();
    d.id_mov = id_mov_;
    d.numero = txtNroDepCh->text();
    d.texto_cuenta = cmbBancoE->currentText();
    d.comprobante = txtcompEgr->text();
    d.no_endosable = ChkEndosable->isChecked();
    d.concepto = txtconcepto->text();
    d.codigo_benef = txtcodBenef->text();
    d.pagado_a = txtDescBenef->text();
    try {
        // the paid-to name of a supplier is its record's (empty when it has none); another
        // payee's is its record's on a reprint only (a new voucher pays the name typed in it)
        if (cmbClasificacion->currentIndex() == 1)
            d.pagado_a = buscar_razon_social_proveedor(txtcodBenef->text().trimmed());
        else if (reimpresion && cmbClasificacion->currentIndex() == 3 && es_numerico(txtcodBenef->text().trimmed()))
            d.pagado_a = nombre_beneficiario(a_entero(txtcodBenef->text().trimmed()));
    } catch (const ErrorBD&) {
    }
    imprimir_cheque_comprobante(d);
    if (reimpresion)
        registrar_auditoria(QStringLiteral("imprimió ") + windowTitle(), this);
}

void FrmIngEgr::reimprimir_comprobante()
{
    if (id_mov_ == 0)
        return;
    if (!preguntar_si(QStringLiteral("¿Desea Re-Imprimir el Documento?")))
        return;
    imprimir(total_comprobante(comprobante()), true);
}

void FrmIngEgr::ver_igtf_movimiento()
{
    if (id_mov_ <= 0)
        return;
    Traspaso& t = traspaso();
    const QString observacion = t.texto_pasado;
    try {
        // an IGTF egress names the expense it was charged on: an income has none (an expense
        // that shares the income's id is another movement)
        QString texto;
        if (!ingreso_) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT r.monto, r.descripcion, e.fecha, e.usuario FROM enc_cxp e INNER JOIN ren_cxp r ON "
                                    "r.id_mov = e.id_mov WHERE e.tipo_mov = 'TF' AND e.id_igtf = ? ORDER BY e.id_mov, r.id_registro"),
                     {id_mov_});
            if (!rs.eof()) {
                const QString raya = QString(30, QLatin1Char('-')), fin = QStringLiteral("\r\n");
                texto = raya + fin + QStringLiteral(" Fecha ") + rs.fecha(QStringLiteral("fecha")).toString(QStringLiteral("dd/MM/yyyy")) +
                        fin + raya + fin + rs.texto(QStringLiteral("descripcion")) + fin + raya + fin +
                        QStringLiteral(" Total Impuesto ") + formatear_numero(rs.doble(QStringLiteral("monto")), empresa().formato_numero) +
                        fin + raya + fin + QStringLiteral(" Realizado por ") + rs.texto(QStringLiteral("usuario")) + fin + raya + fin;
            }
        }
        t.texto_pasado = texto;
        mostrar_formulario_por_nombre(QStringLiteral("FrmConcAdi"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    // the dialog's "Aceptar" writes its box there: the voucher keeps its observation
    t.texto_pasado = observacion;
}

}  // namespace morvel
