#include "finance/frm_saldo_ini.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/negocio/bancos.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "finance/campos_banco.h"

#include <QCheckBox>
#include <QLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QDate kSinFecha(1900, 1, 1);

bool sin_permiso(int clase)
{
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(clase) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return true;
    }
    return false;
}

QString dinero(double v) { return formatear_numero(v, empresa().formato_numero); }

}  // namespace

// ---- opening balances

FrmSaldoIni::FrmSaldoIni(QWidget* padre) : QDialog(padre), cuenta_(traspaso().banco_cuenta)
{
    setObjectName(QStringLiteral("FrmSaldoIni"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Saldo Inicial"));
    auto* pestanas = new QTabWidget(this);
    auto* hoja = new QWidget(pestanas);
    pestanas->addTab(hoja, QStringLiteral(" Saldos iniciales"));
    cmbFp = control<QComboBox>(hoja, QStringLiteral("cmbFp"));
    cmbFp->addItems({QStringLiteral("EF"), QStringLiteral("CH"), QStringLiteral("DP"), QStringLiteral("TR"), QStringLiteral("TC"),
                     QStringLiteral("TD"), QStringLiteral("OT"), QStringLiteral("NC"), QStringLiteral("ND")});
    txtNroDepCh = control<QLineEdit>(hoja, QStringLiteral("txtNroDepCh"));
    DtpFecha = control<CajaFecha>(hoja, QStringLiteral("DtpFecha"));
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    preparar_fecha_opcional(DtpFecha, kSinFecha);
    cmbClasificacion = control<QComboBox>(hoja, QStringLiteral("cmbClasificacion"));
    cmbClasificacion->addItems({QStringLiteral("Clientes"), QStringLiteral("Proveedores"), QStringLiteral("Trabajador"), QStringLiteral("Otros")});
    txtcodBenef = control<QLineEdit>(hoja, QStringLiteral("txtcodBenef"));
    txtDescBenef = control<QLineEdit>(hoja, QStringLiteral("txtDescBenef"));
    txtMonto = control<QLineEdit>(hoja, QStringLiteral("txtMonto"));
    limitar_digitos(txtMonto, QStringLiteral("Monto"));
    limitar_digitos(txtMonto, QStringLiteral("Monto"));
    txtConcepto = control<QLineEdit>(hoja, QStringLiteral("txtConcepto"));
    chkSaldoIni = control<QCheckBox>(hoja, QStringLiteral("chkSaldoIni"));
    chkSaldoIni->setText(QStringLiteral("Saldo Inicial"));
    cmdAdd = boton_nombre(hoja, QStringLiteral("cmdAdd"), QStringLiteral("+"));
    cmdAdd->setToolTip(QStringLiteral("Agrega el Registro en la lista"));
    cmdEliminar = boton_nombre(hoja, QStringLiteral("cmdEliminar"), QStringLiteral("-"));
    cmdEliminar->setToolTip(QStringLiteral("Elimina el Registro en la lista"));
    Lista = control<QTreeWidget>(hoja, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("FP"), QStringLiteral("Nro Doc."), QStringLiteral("Fecha"), QStringLiteral("Beneficiario"),
                            QStringLiteral("Monto"), QStringLiteral("concepto"), QStringLiteral("codBenef"), QStringLiteral("clasificacion"),
                            QStringLiteral("saldoini")});
    for (int i = 5; i <= 8; ++i)
        Lista->setColumnHidden(i, true);
    // "FP" narrow, "Beneficiario" the widest: it takes the room the others leave
    Lista->header()->setStretchLastSection(false);
    Lista->setColumnWidth(0, 40);
    Lista->setColumnWidth(1, 100);
    Lista->setColumnWidth(2, 90);
    Lista->setColumnWidth(4, 110);
    Lista->header()->setMinimumSectionSize(30);
    Lista->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    auto* g = new QGridLayout(hoja);
    g->addWidget(new QLabel(QStringLiteral("Forma de Pago:"), hoja), 0, 0);
    g->addWidget(cmbFp, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nro Dep/Cheque:"), hoja), 0, 2);
    g->addWidget(txtNroDepCh, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Fecha:"), hoja), 0, 4);
    g->addWidget(DtpFecha, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Clasificación:"), hoja), 1, 0);
    g->addWidget(cmbClasificacion, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Beneficiario:"), hoja), 1, 2);
    g->addWidget(txtcodBenef, 1, 3);
    g->addWidget(txtDescBenef, 1, 4, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Monto:"), hoja), 2, 0);
    g->addWidget(txtMonto, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Concepto:"), hoja), 2, 2);
    g->addWidget(txtConcepto, 2, 3, 1, 2);
    g->addWidget(chkSaldoIni, 2, 5);
    g->addWidget(cmdAdd, 3, 4);
    g->addWidget(cmdEliminar, 3, 5);
    g->addWidget(Lista, 4, 0, 1, 6);
    cmdguardar = boton_nombre(this, QStringLiteral("cmdguardar"), QStringLiteral("Guardar"));
    cmdImportar = boton_nombre(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdImportar);
    botones->addStretch();
    botones->addWidget(cmdguardar);
    botones->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(pestanas, 1);
    capa->addLayout(botones);
    resize(760, 480);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmSaldoIni::agregar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmSaldoIni::quitar);
    connect(cmdguardar, &QPushButton::clicked, this, &FrmSaldoIni::guardar);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmSaldoIni::importar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it) { editar_renglon(Lista->indexOfTopLevelItem(it)); });
    al_salir(txtMonto, [this] {
        txtMonto->setText(numero_editable(a_numero(txtMonto->text())));
    });
    connect(txtcodBenef, &QLineEdit::returnPressed, this, &FrmSaldoIni::buscar_beneficiario);
    // the user leaving the code box names the party, whether the code was changed or not
    al_salir(txtcodBenef, [this] { nombre_beneficiario_codigo(); });

    aplicar_estilo_formulario(this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + cuenta_);
    limpiar_campos();
}

bool FrmSaldoIni::tiene_fecha() const { return DtpFecha->date() != kSinFecha; }

void FrmSaldoIni::limpiar_campos()
{
    cmbFp->setCurrentIndex(-1);
    txtNroDepCh->clear();
    DtpFecha->setDate(kSinFecha);
    txtDescBenef->clear();
    txtMonto->setText(QStringLiteral("0,00"));
    txtConcepto->clear();
    txtcodBenef->clear();
    cmbClasificacion->setCurrentIndex(-1);
    chkSaldoIni->setChecked(false);
    cmbFp->setFocus();
    renglon_actual_ = -1;
}

void FrmSaldoIni::agregar()
{
    if (sin_permiso(2))
        return;
    double monto = 0;
    QString falta;
    if (cmbFp->currentText().isEmpty())
        falta = QStringLiteral("Debe seleccionar una Forma de Pago");
    else if (txtNroDepCh->text().isEmpty())
        falta = QStringLiteral("Debe especificar el número de movimiento");
    else if (!tiene_fecha())
        falta = QStringLiteral("Debe especificar una fecha");
    else if (cmbClasificacion->currentText().isEmpty())
        falta = QStringLiteral("Debe seleccionar una clasificación");
    else if (txtcodBenef->text().isEmpty())
        falta = QStringLiteral("Debe especificar un beneficiario");
    else if (!leer_numero_regional(txtMonto->text(), monto))
        falta = QStringLiteral("Debe seleccionar un monto");
    else if (txtConcepto->text().isEmpty())
        falta = QStringLiteral("Debe especificar un concepto");
    if (!falta.isEmpty()) {
        mostrar_advertencia(falta);
        return;
    }
    QTreeWidgetItem* it = renglon_actual_ >= 0 ? Lista->topLevelItem(renglon_actual_) : nullptr;
    if (!it)
        it = new QTreeWidgetItem(Lista);
    const QStringList textos{cmbFp->currentText(),
                             txtNroDepCh->text(),
                             DtpFecha->date().toString(QStringLiteral("dd/MM/yyyy")),
                             txtDescBenef->text(),
                             txtMonto->text(),
                             txtConcepto->text(),
                             txtcodBenef->text(),
                             QString::number(cmbClasificacion->currentIndex()),
                             chkSaldoIni->isChecked() ? QStringLiteral("1") : QStringLiteral("0")};
    for (int i = 0; i < textos.size(); ++i)
        it->setText(i, textos[i]);
    it->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    limpiar_campos();
}

void FrmSaldoIni::editar_renglon(int fila)
{
    QTreeWidgetItem* it = Lista->topLevelItem(fila);
    if (!it)
        return;
    renglon_actual_ = fila;
    cmbFp->setCurrentIndex(cmbFp->findText(it->text(0)));
    txtNroDepCh->setText(it->text(1));
    DtpFecha->setDate(QDate::fromString(it->text(2), QStringLiteral("dd/MM/yyyy")));
    txtDescBenef->setText(it->text(3));
    txtMonto->setText(it->text(4));
    txtConcepto->setText(it->text(5));
    txtcodBenef->setText(it->text(6));
    cmbClasificacion->setCurrentIndex(it->text(7).toInt());
    chkSaldoIni->setChecked(it->text(8) == QLatin1String("1"));
}

void FrmSaldoIni::quitar()
{
    if (sin_permiso(3))
        return;
    if (renglon_actual_ < 0)  // no line is being edited: nothing to remove
        return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el movimiento?")))
        return;
    delete Lista->takeTopLevelItem(renglon_actual_);
    limpiar_campos();
}

void FrmSaldoIni::guardar()
{
    if (sin_permiso(2))
        return;
    if (Lista->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay registros que procesar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma guardar los Saldo Iniciales?")))
        return;
    std::vector<LineaSaldoInicial> lineas;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = Lista->topLevelItem(i);
        LineaSaldoInicial l;
        l.forma = it->text(0);
        l.numero = it->text(1);
        l.fecha = QDate::fromString(it->text(2), QStringLiteral("dd/MM/yyyy"));
        l.nombre = it->text(3);
        l.monto = a_numero(it->text(4));
        l.concepto = it->text(5);
        l.codigo = it->text(6);
        l.clasificacion = short(it->text(7).toInt());
        l.ingreso = it->text(8) == QLatin1String("1");
        lineas.push_back(l);
    }
    try {
        guardar_saldos_iniciales(conexion(), cuenta_, lineas);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Completado con Éxito!!"));
    close();
}

void FrmSaldoIni::importar()
{
    if (sin_permiso(2))
        return;
    mostrar_informacion(QStringLiteral("El archivo debe contener:\nTipo (V/E),Rif,nombre, valor (+/-), fecha \n"));
    if (preguntar(QStringLiteral("¿Desea cargar los saldos iniciales?"))) {
        // the home window's open-file dialog, with no title nor filter of its own
        const QString ruta = ui().abrir_archivo(QString(), traspaso().ruta_archivo, QString());
        traspaso().ruta_archivo = ruta;
        if (ruta.isEmpty()) {
            mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        } else {
            const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
            const ResultadoImportacionBanco r = importar_saldos_iniciales(conexion(), cuenta_, ruta, titulo);
            if (!r.ok) {
                mostrar_advertencia(QString(), r.error);
                return;
            }
        }
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!, consulte los saldos iniciales"));
}

void FrmSaldoIni::buscar_beneficiario()
{
    static const int kTipos[] = {2, 3, 10, 5};
    const int pos = cmbClasificacion->currentIndex();
    traspaso().busqueda_codigo.clear();
    traspaso().busqueda_valor2.clear();
    if (pos >= 0)
        traspaso().busqueda_tipo = kTipos[pos];
    traspaso().busqueda_texto = txtcodBenef->text();
    abrir_formulario_registrado(QStringLiteral("FrmBusAsi"), QStringLiteral("Buscar"));
    if (pos == 0 && !traspaso().busqueda_codigo.isEmpty())
        txtcodBenef->setText(traspaso().busqueda_valor2 + QLatin1Char(' ') + traspaso().busqueda_codigo);
    else
        txtcodBenef->setText(traspaso().busqueda_codigo);
    nombre_beneficiario_codigo();
    txtMonto->setFocus();
}

void FrmSaldoIni::nombre_beneficiario_codigo()
{
    // the name by the classification, as the voucher's header finds it; a code that cannot be
    // looked up leaves the name as it was
    try {
        if (const std::optional<QString> nombre = nombre_beneficiario_clasificado(cmbClasificacion->currentIndex(), txtcodBenef->text()))
            txtDescBenef->setText(*nombre);
    } catch (const ErrorBD&) {
    }
}

void FrmSaldoIni::keyPressEvent(QKeyEvent* e)
{
    if (txtcodBenef->hasFocus() && e->key() == Qt::Key_F4) {
        buscar_beneficiario();
        return;
    }
    if (txtcodBenef->hasFocus() && e->key() == Qt::Key_F5) {
        abrir_formulario_registrado(QStringLiteral("FrmBenef"), QStringLiteral("Beneficiarios"));
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---- statement file

FrmArchivo::FrmArchivo(QWidget* padre) : QDialog(padre), cuenta_(traspaso().banco_cuenta), fecha_(traspaso().fecha_reporte)
{
    setObjectName(QStringLiteral("FrmArchivo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Archivo"));
    cmdImportar = boton_nombre(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    ChkMontos = control<QCheckBox>(this, QStringLiteral("ChkMontos"));
    ChkMontos->setText(QStringLiteral("Verificar Solo Montos Sin Conciliar"));
    cmdConfirmar = boton_nombre(this, QStringLiteral("cmdConfirmar"), QStringLiteral("Conciliar"));
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Nro Movimiento"), QStringLiteral("Descripción"), QStringLiteral("Monto"),
                            QStringLiteral("Fecha"), QStringLiteral("Nro Movimiento"), QStringLiteral("Descripción"), QStringLiteral("Monto"),
                            QStringLiteral("ID")});
    Lista->setColumnHidden(8, true);
    // the widths of the statement's and the movement's columns (twips, 15 to a pixel)
    const int anchos[] = {1500, 2000, 2200, 1500, 1100, 2000, 2500, 1440};
    for (int c = 0; c < 8; ++c)
        Lista->setColumnWidth(c, anchos[c] / 15);
    lblTotal = control<QLabel>(this, QStringLiteral("lblTotal"));
    lblTotal->setText(QStringLiteral("Total de Registros:"));
    lblFecha = control<QLabel>(this, QStringLiteral("lblFecha"));
    lblFecha->setText(QStringLiteral("Fecha de Conciliación: ") + fecha_.toString(QStringLiteral("dd/MM/yyyy")));
    lblNot = control<QLabel>(this, QStringLiteral("lblNot"));
    lblNot->setText(QStringLiteral("Espere Procesando"));
    lblNot->hide();
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cmdImportar);
    arriba->addWidget(ChkMontos);
    arriba->addWidget(lblNot);
    arriba->addStretch();
    arriba->addWidget(lblFecha);
    arriba->addWidget(cmdConfirmar);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(Lista, 1);
    capa->addWidget(lblTotal);
    resize(1100, 560);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmArchivo::importar);
    connect(ChkMontos, &QCheckBox::clicked, this, &FrmArchivo::verificar);
    connect(cmdConfirmar, &QPushButton::clicked, this, &FrmArchivo::confirmar);
    aplicar_estilo_formulario(this);
}

void FrmArchivo::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FrmArchivo::leer_marcas()
{
    for (int i = 0; i < Lista->topLevelItemCount() && i < int(lineas_.size()); ++i)
        lineas_[size_t(i)].marcada = Lista->topLevelItem(i)->checkState(0) == Qt::Checked;
}

void FrmArchivo::mostrar()
{
    Lista->clear();
    const QString mascara = empresa().formato_numero;
    for (const LineaEstadoCuenta& l : lineas_) {
        auto* it = new QTreeWidgetItem(Lista, {l.fecha, l.referencia, l.descripcion, formatear_numero(l.monto, mascara),
                                               l.id_mov ? l.fecha_mov.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                               l.id_mov ? l.nro_mov : QString(), l.id_mov ? l.concepto : QString(),
                                               l.id_mov ? formatear_numero(l.total, mascara) : QString(), QString::number(l.id_mov)});
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, l.marcada ? Qt::Checked : Qt::Unchecked);
        for (int c : {3, 4, 7})
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void FrmArchivo::importar_archivo(const QString& ruta)
{
    leer_marcas();
    QString error;
    if (!ruta.isEmpty()) {
        // the list emptied and the label painted before the file is read
        Lista->clear();
        lblNot->show();
        if (layout())
            layout()->activate();  // the label shown takes its place first
        repaint();
        const LecturaEstadoCuenta r = leer_estado_cuenta(ruta, cuenta_);
        lineas_ = r.lineas;
        if (!r.correcto)
            error = r.error;
    }
    if (error.isEmpty()) {
        lblTotal->setText(QStringLiteral("Total Registros ") + QString::number(lineas_.size()));
        try {
            buscar_coincidencias(conexion(), cuenta_, fecha_, lineas_);
            if (ChkMontos->isChecked())
                verificar_montos(conexion(), cuenta_, fecha_, lineas_);
        } catch (const ErrorBD& e) {
            error = e.mensaje();
        }
    }
    mostrar();
    repaint();
    lblNot->hide();
    if (!error.isEmpty())
        mostrar_advertencia(QString(), error);
}

void FrmArchivo::importar()
{
    traspaso().ruta_archivo.clear();
    mostrar_informacion(QStringLiteral("El archivo a evaluar debe tener lo siguiente:\nFecha\nNro Movimiento\nDescripción\nTotal\n"));
    QString ruta;
    if (preguntar(QStringLiteral("¿Desea cargar el archivo?"))) {
        ruta = ui().abrir_archivo(QString(), QString(), QString());
        traspaso().ruta_archivo = ruta;
    }
    importar_archivo(ruta);
}

void FrmArchivo::verificar()
{
    if (!ChkMontos->isChecked())
        return;
    leer_marcas();
    try {
        verificar_montos(conexion(), cuenta_, fecha_, lineas_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar();
}

void FrmArchivo::confirmar()
{
    leer_marcas();
    const std::optional<QString> respuesta =
        ui().entrada(QStringLiteral("Conciliación"), QStringLiteral("Seleccione la fecha de conciliación"), fecha_.toString(QStringLiteral("dd/MM/yyyy")));
    if (!respuesta)
        return;
    QDate fecha = QDate::fromString(respuesta->trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!fecha.isValid())
        fecha = QDate::fromString(respuesta->trimmed(), QStringLiteral("d/M/yyyy"));
    if (!fecha.isValid())
        return;
    if (ui().pregunta(sesion().titulo_informacion,
                      QStringLiteral("¿Confirma conciliar los movimientos seleccionados con fecha ") + *respuesta + QStringLiteral("?")) !=
        Respuesta::Si)
        return;
    try {
        conciliar_lineas_estado(conexion(), cuenta_, lineas_, fecha);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
    lineas_.clear();
    Lista->clear();
}

}  // namespace morvel
