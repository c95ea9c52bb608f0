#include "payroll/frm_pago_nomina.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/bancos.h"
#include "core/negocio/nomina.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "payroll/controles_nomina.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace morvel {

namespace {

enum Columna { ColCodigo, ColTrabajador, ColConcepto, ColMonto, ColCuenta, ColCC, ColRow };

QDateEdit* fecha(QWidget* padre, const QString& nombre)
{
    auto* d = control<CajaFecha>(padre, nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setDate(QDate::currentDate());
    return d;
}

QLabel* etiqueta(QWidget* padre, const QString& texto) { return new QLabel(texto, padre); }

}  // namespace

FrmPagoNomina::FrmPagoNomina(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmPagoNomina"));
    setWindowTitle(QStringLiteral("Procesar Pago"));
    setProperty("Tag", QStringLiteral("Nómina"));

    cmbProceso = control<QComboBox>(this, QStringLiteral("cmbProceso"));
    cmbNomina = control<QComboBox>(this, QStringLiteral("cmbNomina"));
    cmbProCan = control<QComboBox>(this, QStringLiteral("cmbProCan"));
    DTPDesde = fecha(this, QStringLiteral("DTPDesde"));
    DTPHasta = fecha(this, QStringLiteral("DTPHasta"));
    cmbCBT = control<QComboBox>(this, QStringLiteral("cmbCBT"));
    cmbCBT->addItems({QStringLiteral("(Todos)"), QStringLiteral("TR"), QStringLiteral("DP"), QStringLiteral("EF"), QStringLiteral("OT")});
    cmbBanco = control<QComboBox>(this, QStringLiteral("cmbBanco"));
    ChkTodos = control<QCheckBox>(this, QStringLiteral("ChkTodos"));
    ChkTodos->setText(QStringLiteral("Todos"));
    ChkResumen = control<QCheckBox>(this, QStringLiteral("ChkResumen"));
    ChkResumen->setText(QStringLiteral("Resumen"));
    cmdVer = boton_nombre(this, QStringLiteral("cmdVer"), QStringLiteral("Ver"));
    cmbidcb = control<QComboBox>(this, QStringLiteral("cmbidcb"));
    dtpFecha = fecha_opcional(this, QStringLiteral("dtpFecha"));
    chkrecargo = control<QCheckBox>(this, QStringLiteral("chkrecargo"));
    chkrecargo->setText(QStringLiteral("Recargo Comisión"));
    cmbFp = control<QComboBox>(this, QStringLiteral("cmbFp"));
    cmbFp->addItems({QStringLiteral("EF"), QStringLiteral("CH"), QStringLiteral("DP"), QStringLiteral("TR")});
    cmbFp->setCurrentIndex(-1);
    cmdSec = boton_nombre(this, QStringLiteral("cmdSec"), QStringLiteral("Secuencia"));
    cmdSec->setEnabled(false);
    txtNroDepCh = control<QLineEdit>(this, QStringLiteral("txtNroDepCh"));
    cmdProcesar = boton_nombre(this, QStringLiteral("cmdProcesar"), QStringLiteral("Procesar"));
    txtcodBenef = control<QLineEdit>(this, QStringLiteral("txtcodBenef"));
    txtDescBenef = control<QLineEdit>(this, QStringLiteral("txtDescBenef"));
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Trabajador"), QStringLiteral("Concepto"), QStringLiteral("Monto"),
                            QStringLiteral("Cta Contable"), QStringLiteral("idCC"), QStringLiteral("IDROW")});
    Lista->setRootIsDecorated(false);
    Lista->setColumnHidden(ColCC, true);
    Lista->setColumnHidden(ColRow, true);
    txtTotal = control<QLineEdit>(this, QStringLiteral("txtTotal"));
    txtTotal->setReadOnly(true);
    txtTotal->setAlignment(Qt::AlignRight);
    lblProcesando = control<QLabel>(this, QStringLiteral("lblProcesando"));
    lblProcesando->setText(QStringLiteral("Espere Procesando...."));
    lblProcesando->hide();

    auto* izq = new QGridLayout;
    izq->addWidget(etiqueta(this, QStringLiteral("Proceso:")), 0, 0);
    izq->addWidget(cmbProceso, 0, 1, 1, 2);
    izq->addWidget(etiqueta(this, QStringLiteral("Nómina:")), 1, 0);
    izq->addWidget(cmbNomina, 1, 1, 1, 2);
    izq->addWidget(etiqueta(this, QStringLiteral("Calendario:")), 2, 0);
    izq->addWidget(cmbProCan, 2, 1, 1, 2);
    izq->addWidget(DTPDesde, 3, 1);
    izq->addWidget(DTPHasta, 3, 2);
    izq->addWidget(etiqueta(this, QStringLiteral("Modalidad:")), 4, 0);
    izq->addWidget(cmbCBT, 4, 1);
    izq->addWidget(cmbBanco, 4, 2);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(ChkTodos);
    marcas->addWidget(ChkResumen);
    marcas->addWidget(cmdVer);
    izq->addLayout(marcas, 5, 1, 1, 2);
    auto* der = new QGridLayout;
    der->addWidget(etiqueta(this, QStringLiteral("Banco o Caja:")), 0, 0);
    der->addWidget(cmbidcb, 0, 1, 1, 2);
    der->addWidget(etiqueta(this, QStringLiteral("Fecha Pago:")), 1, 0);
    der->addWidget(dtpFecha, 1, 1);
    der->addWidget(chkrecargo, 1, 2);
    der->addWidget(etiqueta(this, QStringLiteral("Forma de Pago:")), 2, 0);
    der->addWidget(cmbFp, 2, 1);
    der->addWidget(cmdSec, 2, 2);
    der->addWidget(etiqueta(this, QStringLiteral("Nro. Movimiento:")), 3, 0);
    der->addWidget(txtNroDepCh, 3, 1);
    der->addWidget(cmdProcesar, 3, 2);
    der->addWidget(etiqueta(this, QStringLiteral("Beneficiario:")), 4, 0);
    der->addWidget(txtcodBenef, 4, 1);
    der->addWidget(txtDescBenef, 4, 2);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(izq);
    arriba->addLayout(der);
    auto* pie = new QHBoxLayout;
    pie->addWidget(lblProcesando);
    pie->addStretch();
    pie->addWidget(etiqueta(this, QStringLiteral("Total:")));
    pie->addWidget(txtTotal);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(Lista, 1);
    capa->addLayout(pie);

    connect(cmdVer, &QPushButton::clicked, this, &FrmPagoNomina::ver);
    connect(cmdProcesar, &QPushButton::clicked, this, &FrmPagoNomina::procesar);
    connect(cmdSec, &QPushButton::clicked, this, &FrmPagoNomina::secuencia);
    // every choice of the user, the same entry again included
    connect(cmbProceso, &QComboBox::activated, this, &FrmPagoNomina::cargar_periodos);
    connect(cmbProCan, &QComboBox::activated, this, [this] { copiar_fechas_periodo_combo(cmbProCan, DTPDesde, DTPHasta); });
    // the user's choice only: clearing the box after a payment leaves "Secuencia" as it was
    connect(cmbFp, &QComboBox::activated, this,
            [this] { cmdSec->setEnabled(cmbFp->currentText() == QLatin1String("CH")); });
    connect(ChkTodos, &QCheckBox::clicked, this, [this](bool b) {
        for (int i = 0; i < Lista->topLevelItemCount(); ++i)
            Lista->topLevelItem(i)->setCheckState(ColCodigo, b ? Qt::Checked : Qt::Unchecked);
    });
    // the rows carry the layout of the mode they were built in: another mode needs another "Ver"
    connect(ChkResumen, &QCheckBox::toggled, this, [this] {
        Lista->clear();
        total_ = 0;
        txtTotal->setText(formatear_numero(0, empresa().formato_numero));
    });
    txtcodBenef->installEventFilter(this);
    al_salir(txtcodBenef, [this] {
        if (!txtcodBenef->text().trimmed().isEmpty())
            txtDescBenef->setText(nombre_beneficiario(txtcodBenef->text().trimmed().toInt()));
    });

    // Load.
    agregar_encabezado_empresa(this);
    if (empresa().empresa_nomina != 0) {
        ChkResumen->setChecked(true);
        ChkResumen->setEnabled(false);
    }
    aplicar_estilo_formulario(this);
    cargar_combo(QString(), cmbidcb, QStringLiteral("SELECT codigo, descripcion FROM cuentas_bancarias"));
    cmbidcb->setCurrentIndex(-1);
    cargar_combo(QStringLiteral("(Todos)"), cmbBanco, QStringLiteral("SELECT id_banco, descripcion FROM bancos"));
    cargar_combo_tipos_empleado(cmbNomina, 1);
    {
        const QSignalBlocker b(cmbProceso);
        cargar_combo_tipos_nomina(cmbProceso, 0, 1);
    }
    cargar_periodos();
    // the period is today's until one is chosen from the list
    DTPDesde->setDate(hoy());
    DTPHasta->setDate(hoy());
    fijar_fecha_opcional(dtpFecha, {});
    cmbCBT->setCurrentIndex(0);
}

SeleccionNomina FrmPagoNomina::seleccion() const
{
    SeleccionNomina s;
    s.proceso = cmbProceso->currentIndex() < 0 ? -1 : cmbProceso->currentData().toInt();
    s.modo = cmbNomina->currentIndex() < 0 ? 0 : cmbNomina->currentData().toInt();
    s.desde = DTPDesde->date();
    s.hasta = DTPHasta->date();
    s.modalidad = cmbCBT->currentText();
    s.banco = cmbBanco->currentIndex() > 0 ? codigo_elegido_combo(cmbBanco).toInt() : 0;
    return s;
}

void FrmPagoNomina::cargar_periodos()
{
    const short tipo = static_cast<short>(cmbProceso->currentIndex() < 0 ? -1 : cmbProceso->currentData().toInt());
    const QSignalBlocker b(cmbProCan);
    cargar_periodos_nomina_pendientes(tipo, cmbProCan);
    // no period is chosen for the user: the dates change when he picks one
    cmbProCan->setCurrentIndex(-1);
}

void FrmPagoNomina::ver()
{
    Lista->clear();
    total_ = 0;
    txtTotal->setText(formatear_numero(0, empresa().formato_numero));
    cmdVer->setEnabled(false);
    lblProcesando->show();
    QCoreApplication::processEvents();
    ultima_ = seleccion();
    try {
        if (ultima_.proceso >= 0) {
            total_ = total_nomina_pendiente(ultima_);
            if (ChkResumen->isChecked()) {
                total_ = 0;
                for (const RenglonPago& r : listar_resumen_nomina(conexion(), ultima_)) {
                    agregar_renglon_pago(r);
                    total_ += r.monto;
                }
            } else {
                // the total shows before the lines are read, also when that read fails
                txtTotal->setText(formatear_numero(total_, empresa().formato_numero));
                for (const RenglonPago& r : listar_detalle_nomina(conexion(), ultima_))
                    agregar_renglon_pago(r);
            }
        }
        txtTotal->setText(formatear_numero(total_, empresa().formato_numero));
    } catch (const ErrorBD& e) {
        cerrar_recordsets_formulario();
        lblProcesando->hide();
        cmdVer->setEnabled(true);
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cmdVer->setEnabled(true);
    lblProcesando->hide();
}

void FrmPagoNomina::agregar_renglon_pago(const RenglonPago& r)
{
    auto* item = new QTreeWidgetItem(Lista);
    item->setIcon(ColCodigo, imagen_cv(12));
    item->setCheckState(ColCodigo, ChkTodos->isChecked() ? Qt::Checked : Qt::Unchecked);
    item->setText(ColCodigo, r.codigo);
    item->setText(ColTrabajador, r.nombre.trimmed());
    QString concepto = r.concepto;
    if (concepto.isEmpty())
        concepto = cmbNomina->currentIndex() <= 0 ? cmbProceso->currentText() : cmbNomina->currentText();
    item->setText(ColConcepto, concepto);
    item->setText(ColMonto, formatear_numero(r.monto, empresa().formato_numero));
    item->setData(ColMonto, Qt::UserRole, r.monto);
    item->setTextAlignment(ColMonto, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(ColCuenta, r.cuenta);
    item->setText(ColCC, r.id_cc);
    item->setText(ColRow, QString::number(r.id_row));
}

std::vector<RenglonPago> FrmPagoNomina::renglones() const
{
    std::vector<RenglonPago> r;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = Lista->topLevelItem(i);
        RenglonPago f;
        f.codigo = it->text(ColCodigo);
        f.nombre = it->text(ColTrabajador);
        f.concepto = it->text(ColConcepto);
        f.monto = it->data(ColMonto, Qt::UserRole).toDouble();
        f.cuenta = it->text(ColCuenta);
        f.id_cc = it->text(ColCC);
        f.id_row = it->text(ColRow).toInt();
        f.marcado = it->checkState(ColCodigo) == Qt::Checked;
        r.push_back(f);
    }
    return r;
}

bool FrmPagoNomina::validar_trabajador(int id_trabajador) const
{
    for (const RenglonPago& f : renglones()) {
        bool ok = false;
        if (f.marcado && f.id_row == 0 && f.codigo.trimmed().toInt(&ok) == id_trabajador && ok)
            return true;
    }
    return false;
}

void FrmPagoNomina::actualizar_bancos()
{
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo FROM cuentas_bancarias"));
        for (; !rs.eof(); rs.siguiente())
            cmbidcb->addItem(rs.texto(QStringLiteral("codigo")));
    } catch (const ErrorBD&) {
    }
}

void FrmPagoNomina::procesar()
{
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    const QDate fecha = leer_fecha_opcional(dtpFecha);
    const std::vector<RenglonPago> filas = renglones();
    const bool alguno = std::any_of(filas.begin(), filas.end(), [](const RenglonPago& f) { return f.marcado; });
    QString rechazo;
    if (cmbFp->currentText().isEmpty())
        rechazo = QStringLiteral("Debe Seleccionar una forma de pago, para poder continuar");
    else if (codigo_elegido_combo(cmbidcb).isEmpty())
        rechazo = QStringLiteral("Debe Seleccionar un Banco o Caja, para poder continuar");
    else if (filas.empty())
        rechazo = QStringLiteral("Debe visualizar un proceso.");
    else if (!alguno)
        rechazo = QStringLiteral("Debe seleccionar al menos un trabajador");
    else if (!fecha.isValid())
        rechazo = QStringLiteral("Seleccione una fecha de pago");
    else if (const QString cierre = validar_fecha_ultimo_cierre_adm(fecha); !cierre.isEmpty())
        rechazo = cierre;
    else if (txtcodBenef->text().trimmed().isEmpty())
        rechazo = QStringLiteral("Debe seleccionar un beneficiario");
    else if (!esta_abierto_mes_administrativo(fecha))
        rechazo = QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");
    PagoLote p;
    p.resumen = ChkResumen->isChecked();
    if (rechazo.isEmpty())
        rechazo = validar_pago_lote(filas, p);
    if (!rechazo.isEmpty()) {
        mostrar_advertencia(rechazo);
        return;
    }
    p.cuenta = codigo_elegido_combo(cmbidcb);
    p.forma = cmbFp->currentText();
    p.fecha = fecha;
    p.numero = txtNroDepCh->text().trimmed();
    p.codigo_benef = txtcodBenef->text().trimmed();
    p.nombre_benef = txtDescBenef->text();
    p.recargo = chkrecargo->isChecked();
    p.proceso_texto = cmbProceso->currentText();
    p.nomina_texto = cmbNomina->currentText();
    p.total = numero_en_mascara(total_, empresa().formato_numero);  // the total as shown
    // asked before the payment, which then runs without asking anything
    p.generar_igtf = empresa().empresa_porc_igtf > 0 && preguntar(QStringLiteral("¿Confirma Generar IGTF al movimiento?"));
    cmdProcesar->setEnabled(false);
    lblProcesando->show();
    QCoreApplication::processEvents();
    SeleccionNomina s = seleccion();
    s.modalidad = ultima_.modalidad;
    s.banco = ultima_.banco;
    try {
        pagar_nomina_lote(conexion(), s, filas, p);
    } catch (const ErrorBD& e) {
        cmdProcesar->setEnabled(true);
        lblProcesando->hide();
        cerrar_recordsets_formulario();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    reiniciar_pago();
    cmdProcesar->setEnabled(true);
    lblProcesando->hide();
    mostrar_informacion(QStringLiteral("Proceso Completado"));
}

void FrmPagoNomina::reiniciar_pago()
{
    cargar_periodos();
    fijar_fecha_opcional(dtpFecha, {});
    cmbFp->setCurrentIndex(-1);
    txtNroDepCh->clear();
    Lista->clear();
}

void FrmPagoNomina::secuencia()
{
    const QString cuenta = codigo_elegido_combo(cmbidcb);
    const QDate fecha = leer_fecha_opcional(dtpFecha);
    const std::vector<RenglonPago> filas = renglones();
    if (cuenta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un banco para continuar"));
        return;
    }
    if (filas.empty()) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    if (!fecha.isValid()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una fecha del movimiento"));
        return;
    }
    const std::vector<int> trabajadores = trabajadores_secuencia(filas);
    if (trabajadores.empty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un trabajador"));
        return;
    }
    const std::optional<QString> r = ui().entrada(QStringLiteral("Cheques"), QStringLiteral("Especifique el nro de cheque inicial"),
                                                  QStringLiteral("0"));
    // a cancelled box answers an empty text, which is no whole number either
    bool ok = false;
    const long primero = r ? r->trimmed().toLong(&ok) : 0;
    if (!ok) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    const long ultimo = primero + long(trabajadores.size()) - 1;
    if (!preguntar(QStringLiteral("¿Confirma generar los pagos con secuencia de cheques desde ") + QString::number(primero) +
                   QStringLiteral(" hasta ") + QString::number(ultimo) + QStringLiteral(" del banco ") +
                   valor_visible_combo(cmbidcb->currentText(), 100) + QStringLiteral("?")))
        return;
    // the run and the worker filter of the last "Ver"
    const SeleccionNomina s = ultima_;
    try {
        pagar_secuencia_cheques(conexion(), s, filas, cuenta, fecha, primero);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    reiniciar_pago();
    mostrar_informacion(QStringLiteral("Proceso Completado"));
}

void FrmPagoNomina::buscar_beneficiario()
{
    Traspaso& t = traspaso();
    t.busqueda_tipo = 5;
    t.busqueda_texto = txtcodBenef->text();
    t.busqueda_codigo.clear();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (!t.busqueda_codigo.isEmpty()) {
        txtcodBenef->setText(t.busqueda_codigo);
        txtDescBenef->setText(nombre_beneficiario(t.busqueda_codigo.trimmed().toInt()));
        txtDescBenef->setFocus();
    }
}

bool FrmPagoNomina::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtcodBenef && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            buscar_beneficiario();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmPagoNomina::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace morvel
