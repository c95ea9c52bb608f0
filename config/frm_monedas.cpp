#include "config/frm_monedas.h"

#include "config/esquema_monedas.h"
#include "config/formularios_config.h"
#include "config/servicio_monedas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QLineEdit* caja(QWidget* padre, const QString& nombre, const QString& texto = {}) {
    auto* t = new QLineEdit(texto, padre);
    t->setObjectName(nombre);
    return t;
}

QComboBox* combo(QWidget* padre, const QString& nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    return c;
}

void error(const std::exception& e) {
    const auto* bd = dynamic_cast<const ErrorBD*>(&e);
    mostrar_advertencia(QString(), bd ? bd->mensaje() : QString::fromUtf8(e.what()));
}

int entero_texto(const QString& t) { return static_cast<int>(t.trimmed().toDouble()); }

}  // namespace

// ------------------------------------------------------------------ FrmMMoneda

FrmMMoneda::FrmMMoneda(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmMMoneda"));
    setWindowTitle(QStringLiteral("Monedas"));
    txtID = caja(this, QStringLiteral("txtID"), QStringLiteral("0"));
    txtID->setReadOnly(true);
    txtCodigo = caja(this, QStringLiteral("txtCodigo"));
    txtDescripcion = caja(this, QStringLiteral("txtDescripcion"));
    txtSimbolo = caja(this, QStringLiteral("txtSimbolo"));
    cmdGuardar = crear_boton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdEliminar = crear_boton(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));
    ListaMM = crear_lista(this, QStringLiteral("ListaMM"),
                          {QStringLiteral("ID"), QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Simbolo")});
    auto* capa = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("ID"), txtID);
    f->addRow(QStringLiteral("Código"), txtCodigo);
    f->addRow(QStringLiteral("Descripción"), txtDescripcion);
    f->addRow(QStringLiteral("Simbolo"), txtSimbolo);
    capa->addLayout(f);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdGuardar);
    b->addWidget(cmdEliminar);
    b->addStretch();
    capa->addLayout(b);
    capa->addWidget(ListaMM);
    connect(ListaMM, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmMMoneda::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmMMoneda::eliminar);
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdGuardar, 2);
    asignar_imagen_boton(cmdEliminar, 4);
    consultarMonedas();
}

void FrmMMoneda::consultarMonedas() {
    for (QLineEdit* t : {txtCodigo, txtDescripcion, txtSimbolo}) t->clear();
    txtID->setText(QStringLiteral("0"));
    ListaMM->clear();
    ListaMM->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)"), QString(), QString(), QString()}));
    try {
        for (const monedas::Moneda& m : monedas::consultarMonedas(conexion(), 0))
            ListaMM->addTopLevelItem(
                new QTreeWidgetItem(QStringList{QString::number(m.id), m.codigo, m.descripcion, m.simbolo}));
    } catch (const std::exception& e) {
        error(e);
    }
}

void FrmMMoneda::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    txtID->setText(item->text(0) == QLatin1String("(Nuevo)") ? QStringLiteral("0") : item->text(0));
    txtCodigo->setText(item->text(1));
    txtDescripcion->setText(item->text(2));
    txtSimbolo->setText(item->text(3));
    txtCodigo->setFocus();
}

void FrmMMoneda::guardar() {
    if (txtCodigo->text().trimmed().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar un código de la moneda"));
    if (txtDescripcion->text().trimmed().isEmpty())
        return mostrar_advertencia(QStringLiteral("Debe especificar una descripción de la moneda"));
    if (txtSimbolo->text().trimmed().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar un simbolo de la moneda"));
    try {
        monedas::actualizarMoneda(conexion(), entero_texto(txtID->text()), txtCodigo->text(), txtDescripcion->text(),
                                  txtSimbolo->text());
    } catch (const std::exception& e) {
        return error(e);
    }
    consultarMonedas();
}

void FrmMMoneda::eliminar() {
    const int id = entero_texto(txtID->text());
    if (id <= 0) return;
    try {
        const QString mensaje = monedas::eliminarMoneda(conexion(), id);
        if (!mensaje.isEmpty()) mostrar_informacion(mensaje);
    } catch (const std::exception& e) {
        error(e);
    }
}

// ------------------------------------------------------------------ FrmMMAsignar

FrmMMAsignar::FrmMMAsignar(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmMMAsignar"));
    setWindowTitle(QStringLiteral("Monedas a utilizar "));
    txtID = caja(this, QStringLiteral("txtID"), QStringLiteral("0"));
    txtID->setReadOnly(true);
    cmbMoneda = combo(this, QStringLiteral("cmbMoneda"));
    cmbAccion = combo(this, QStringLiteral("cmbAccion"));
    cmbAccion->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Multiplica"), QStringLiteral("Divide")});
    cmdAdd = crear_boton(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdValor = crear_boton(this, QStringLiteral("cmdValor"), QStringLiteral("Valor"));
    cmdEliminar = crear_boton(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));
    ListaMM = crear_lista(this, QStringLiteral("ListaMM"),
                          {QStringLiteral("ID"), QStringLiteral("Descripción"), QStringLiteral("Conversión"), QStringLiteral("id_pri")});
    ListaMM->setColumnHidden(3, true);
    auto* capa = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("ID"), txtID);
    f->addRow(QStringLiteral("Moneda"), cmbMoneda);
    f->addRow(QStringLiteral("Conversión"), cmbAccion);
    capa->addLayout(f);
    auto* b = new QHBoxLayout;
    for (QPushButton* x : {cmdAdd, cmdValor, cmdEliminar}) b->addWidget(x);
    b->addStretch();
    capa->addLayout(b);
    capa->addWidget(ListaMM);
    connect(ListaMM, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmMMAsignar::guardar);
    connect(cmdValor, &QPushButton::clicked, this, &FrmMMAsignar::valor);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmMMAsignar::eliminar);
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdAdd, 2);
    asignar_imagen_boton(cmdValor, 1);
    asignar_imagen_boton(cmdEliminar, 4);
    consultarMonedas();
    consultarMm();
}

void FrmMMAsignar::consultarMonedas() {
    cmbAccion->setCurrentIndex(0);
    cmbMoneda->clear();
    cmbMoneda->addItem(QStringLiteral("(Seleccione)"), 0);
    try {
        for (const monedas::Moneda& m : monedas::consultarMonedas(conexion(), 0)) cmbMoneda->addItem(m.descripcion, m.id);
    } catch (const std::exception& e) {
        error(e);
    }
    cmbMoneda->setCurrentIndex(0);
}

void FrmMMAsignar::consultarMm() {
    ListaMM->clear();
    ListaMM->addTopLevelItem(new QTreeWidgetItem(
        QStringList{QStringLiteral("(Nuevo)"), QStringLiteral("(Seleccione)"), QStringLiteral("(Seleccione)"), QStringLiteral("0")}));
    cmbMoneda->setCurrentIndex(0);
    cmbAccion->setCurrentIndex(0);
    try {
        for (const monedas::MonedaUso& m : monedas::consultarMultiMonedas(conexion(), 0))
            ListaMM->addTopLevelItem(
                new QTreeWidgetItem(QStringList{QString::number(m.mm_con), m.mon_des, m.mm_fac, QString::number(m.mm_pri)}));
    } catch (const std::exception& e) {
        error(e);
    }
    cmbMoneda->setCurrentIndex(0);
}

void FrmMMAsignar::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    txtID->setText(item->text(0) == QLatin1String("(Nuevo)") ? QStringLiteral("0") : item->text(3));
    cmbMoneda->setCurrentIndex(std::max(0, cmbMoneda->findText(item->text(1))));
    cmbAccion->setCurrentIndex(std::max(0, cmbAccion->findText(item->text(2))));
}

void FrmMMAsignar::guardar() {
    if (cmbMoneda->currentIndex() <= 0) return mostrar_advertencia(QStringLiteral("Debe seleccionar una moneda"));
    if (cmbAccion->currentIndex() <= 0) return mostrar_advertencia(QStringLiteral("Debe seleccionar una conversión"));
    try {
        monedas::actualizarMultiMoneda(conexion(), entero_texto(txtID->text()), cmbMoneda->currentData().toInt(),
                                       cmbAccion->currentText());
    } catch (const std::exception& e) {
        return error(e);
    }
    consultarMm();
}

void FrmMMAsignar::eliminar() {
    if (cmbMoneda->currentIndex() <= 0) return;
    try {
        monedas::eliminarMultiMoneda(conexion(), cmbMoneda->currentData().toInt());
    } catch (const std::exception& e) {
        return error(e);
    }
    consultarMm();
}

void FrmMMAsignar::valor() {
    if (entero_texto(txtID->text()) == 0)
        return mostrar_advertencia(QStringLiteral("Debe guardar primero la moneda, y luego consultarla para asignar valor"));
    estado_monedas().mm_moneda_valor_id = cmbMoneda->currentData().toInt();
    FrmMMValor v(this);
    ui().ejecutar_modal(v);
}

// ------------------------------------------------------------------ FrmMMValor

FrmMMValor::FrmMMValor(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmMMValor"));
    setWindowTitle(QStringLiteral("Valor MultiMoneda"));
    DtpFecha = new CajaFecha(this);
    DtpFecha->setObjectName(QStringLiteral("DtpFecha"));
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    txtMonto = caja(this, QStringLiteral("txtMonto"), QStringLiteral("0"));
    limitar_digitos(txtMonto, QStringLiteral("Monto"));
    txtId = caja(this, QStringLiteral("txtId"), QStringLiteral("0"));
    txtId->setVisible(false);
    cmdAdd = crear_boton(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdEliminar = crear_boton(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    Lista = crear_lista(this, QStringLiteral("Lista"), {QStringLiteral("Fecha"), QStringLiteral("Monto"), QStringLiteral("ID")});
    Lista->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    Lista->setColumnHidden(2, true);
    auto* capa = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Fecha"), DtpFecha);
    f->addRow(QStringLiteral("Monto"), txtMonto);
    capa->addLayout(f);
    auto* b = new QHBoxLayout;
    for (QPushButton* x : {cmdAdd, cmdEliminar}) b->addWidget(x);
    b->addStretch();
    b->addWidget(cmdSalir);
    capa->addLayout(b);
    capa->addWidget(Lista);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmMMValor::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmMMValor::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdAdd, 2);
    asignar_imagen_boton(cmdEliminar, 4);
    asignar_imagen_boton(cmdSalir, 6);
    consultarMMValor();
}

void FrmMMValor::consultarMMValor() {
    DtpFecha->setDate(hoy());
    txtMonto->setText(QStringLiteral("0"));
    txtId->setText(QStringLiteral("0"));
    Lista->clear();
    Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)"), QStringLiteral("0"), QStringLiteral("0")}));
    try {
        for (const monedas::ValorFecha& v : monedas::consultarMMValor(conexion(), estado_monedas().mm_moneda_valor_id)) {
            auto* i = new QTreeWidgetItem(QStringList{v.mmv_fec.toString(QStringLiteral("dd/MM/yyyy")),
                                                      numero_editable(v.mmv_valor), QString::number(v.mmv_id)});
            i->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            Lista->addTopLevelItem(i);
        }
    } catch (const std::exception& e) {
        error(e);
    }
}

void FrmMMValor::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    if (item->text(0) == QLatin1String("(Nuevo)"))
        DtpFecha->setDate(hoy());
    else
        DtpFecha->setDate(QDate::fromString(item->text(0), QStringLiteral("dd/MM/yyyy")));
    txtMonto->setText(item->text(1));
    txtId->setText(item->text(2));
}

void FrmMMValor::guardar() {
    double monto = 0;
    if (!leer_numero_texto(txtMonto->text(), &monto) || !(monto > 0))
        return mostrar_advertencia(QStringLiteral("Debe especificar un monto mayor a cero (0)"));
    try {
        monedas::actualizarMMvalor(conexion(), entero_texto(txtId->text()), estado_monedas().mm_moneda_valor_id,
                                   DtpFecha->date(), monto);
    } catch (const std::exception& e) {
        return error(e);
    }
    consultarMMValor();
}

void FrmMMValor::eliminar() {
    const int id = entero_texto(txtId->text());
    if (id == 0) return mostrar_advertencia(QStringLiteral("No hay información que procesar"));
    try {
        monedas::eliminarMMValor(conexion(), id);
    } catch (const std::exception& e) {
        return error(e);
    }
    consultarMMValor();
}

// ------------------------------------------------------------------ FrmMM

FrmMM::FrmMM(QWidget* padre) : QDialog(padre), hoja_(new Hoja) {
    setObjectName(QStringLiteral("FrmMM"));
    setWindowTitle(QStringLiteral("MultiMonedas"));
    hoja_->set_columnas(4);
    hoja_->set_filas(1);
    hoja_->set_encabezados_visibles(false);  // row 1 holds the titles
    const QStringList titulos{QStringLiteral("Moneda"), QStringLiteral("Símbolo"), QStringLiteral("V.Moneda"), QStringLiteral("V. Total")};
    for (int c = 1; c <= 4; ++c) escribir_celda_texto(*hoja_, c, 1, titulos[c - 1], false, 10, true, false, true, false);
    // the caption row of the form's design, on grey
    hoja_->modificar_estilo(Rango{1, 1, 4, 1}, [](EstiloCelda& e) { e.color_fondo = QColor(192, 192, 192); });
    fpMM = new VistaHoja(*hoja_, this);
    fpMM->setObjectName(QStringLiteral("fpMM"));
    cmdGuardar = crear_boton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fpMM);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdGuardar);
    b->addWidget(cmdSalir);
    capa->addLayout(b);
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmMM::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    const EstadoMonedas& s = estado_monedas();
    if (s.mm_numero.isEmpty() && s.mm_id_asiento == 0 && s.mm_id_mov == 0) cmdGuardar->setEnabled(false);
    try {
        cargar_grilla_monedas();
    } catch (const std::exception& e) {
        error(e);
    }
}

FrmMM::~FrmMM() {
    delete fpMM;
    delete hoja_;
}

Hoja& FrmMM::hoja() { return *hoja_; }

void FrmMM::cargar_grilla_monedas() {
    EstadoMonedas& s = estado_monedas();
    const QDate fecha = s.mm_moneda;
    consultar_valores_multimonedas(conexion(), s.mm_modulo, s.mm_tipo_doc, s.mm_numero, s.mm_proveedor, s.mm_id_mov,
                                   s.mm_id_asiento, s.mm_monto, s.mm_id, fecha);
    s.mm_moneda = fecha;
    hoja_->set_filas(1);
    int fila = 1;
    for (const ValorMonedaMovimiento& v : s.mm_tasas_movimiento) {
        hoja_->set_filas(++fila);
        escribir_celda_texto(*hoja_, 1, fila, v.mon_des, false, 10, true, false, false, false);
        escribir_celda_texto(*hoja_, 2, fila, v.mon_sim, false, 10, true, false, false, false);
        escribir_celda_numero(*hoja_, 3, fila, v.mm_valor, false, 10, false, false);
        escribir_celda_numero(*hoja_, 4, fila, v.valor, false, 10, true, false);
    }
}

void FrmMM::leer_tasas_grilla() {
    // Row 2 onwards hold the currencies in the order of mm_tasas_movimiento: each row's rate
    // goes to its own currency, also when two currencies share description and symbol.
    EstadoMonedas& s = estado_monedas();
    for (int fila = 2; fila <= hoja_->filas() && fila - 2 < s.mm_tasas_movimiento.size(); ++fila)
        s.mm_tasas_movimiento[fila - 2].mm_valor = hoja_->numero(3, fila);
}

void FrmMM::guardar() {
    if (!preguntar(QStringLiteral("¿Confirma actualizar la información?"))) return;
    EstadoMonedas& s = estado_monedas();
    try {
        leer_tasas_grilla();
        registrar_multimonedas_tasas(conexion(), s.mm_modulo, s.mm_tipo_doc, s.mm_numero, s.mm_proveedor, s.mm_id_mov,
                                     s.mm_id_asiento, s.mm_moneda);
        cargar_grilla_monedas();
    } catch (const std::exception& e) {
        error(e);
    }
}

}  // namespace morvel
