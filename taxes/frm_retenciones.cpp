#include "taxes/frm_retenciones.h"

#include "config/cierres_config.h"
#include "config/derechos_config.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/retenciones.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");
const QString kNuevo = QStringLiteral("(Nuevo)");

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

QTreeWidget* lista(QWidget* padre, const QStringList& columnas, int visibles) {
    auto* l = new QTreeWidget(padre);
    l->setObjectName(QStringLiteral("Lista"));
    l->setRootIsDecorated(false);
    l->setHeaderLabels(columnas);
    for (int i = visibles; i < columnas.size(); ++i) l->setColumnHidden(i, true);
    return l;
}

}  // namespace

// ---------------------------------------------------------------- withholding concepts

FrmRetenciones::FrmRetenciones(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmRetenciones"));
    setWindowTitle(QStringLiteral("Retenciones"));
    setProperty("Tag", QStringLiteral("0"));

    txtDesc = caja(this, "txtDesc");
    txtDesc->setMaxLength(150);
    txtPorc = caja(this, "txtPorc");
    txtCodFiscal = caja(this, "txtCodFiscal");
    txtCodFiscal->setMaxLength(3);
    txtMonto = caja(this, "txtMonto");
    txtStndo = caja(this, "txtStndo");
    limitar_digitos({{txtPorc, QStringLiteral("Porcentaje")},
                     {txtMonto, QStringLiteral("Monto")},
                     {txtStndo, QStringLiteral("Sustraendo")}});
    auto* cuentas = new QGroupBox(QStringLiteral("Cuentas Contables"), this);
    txtccV = caja(cuentas, "txtccV");
    txtccC = caja(cuentas, "txtccC");
    for (QLineEdit* c : {txtccV, txtccC}) {
        c->setMaxLength(50);
        c->installEventFilter(this);
    }
    auto* fc = new QFormLayout(cuentas);
    fc->addRow(QStringLiteral("Para la Venta"), txtccV);
    fc->addRow(QStringLiteral("Para la Compra"), txtccC);

    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    CmdSalir = boton_nombre(this, QStringLiteral("CmdSalir"), QStringLiteral("Salir"));
    Lista = lista(this,
                  {QStringLiteral("Concepto"), QStringLiteral("Por(%)"), QStringLiteral("CC Venta"), QStringLiteral("CC Compra"),
                   QStringLiteral("id_ret"), QStringLiteral("Cod Fiscal"), QStringLiteral("Monto"), QStringLiteral("Sustraendo")},
                  2);

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Descripción"), txtDesc);
    f->addRow(QStringLiteral("Porcentaje"), txtPorc);
    f->addRow(QStringLiteral("Cod Fiscal"), txtCodFiscal);
    f->addRow(QStringLiteral("Monto"), txtMonto);
    f->addRow(QStringLiteral("Sustraendo"), txtStndo);
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(f);
    izquierda->addWidget(cuentas);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(CmdSalir);
    izquierda->addLayout(botones);
    izquierda->addStretch();
    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda);
    capa->addWidget(Lista, 1);
    resize(720, 380);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmRetenciones::guardar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });

    // Load.
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdAdd, 2);
    asignar_imagen_boton(CmdSalir, 6);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    id_retencion = 0;
    islr_ = contexto_menu().permiso_retenciones != 0;
    setWindowTitle(islr_ ? QStringLiteral("Retenciones ISLR") : QStringLiteral("Retenciones IVA"));
    cargar_lista_retenciones();
}

void FrmRetenciones::cargar_lista_retenciones() {
    Lista->clear();
    Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{kNuevo}));
    try {
        const QIcon icono = imagen_cv(11);
        // a null amount leaves its cell empty
        const auto texto = [](const std::optional<double>& v) { return v ? numero_editable(*v) : QString(); };
        for (const ConceptoRetencion& r : leer_conceptos_retencion(conexion(), islr_)) {
            auto* fila = new QTreeWidgetItem(QStringList{r.descripcion, texto(r.porcentaje), r.cuenta_venta, r.cuenta_compra,
                                                         QString::number(r.id), r.codigo_fiscal, texto(r.monto_minimo),
                                                         texto(r.sustraendo)});
            fila->setIcon(0, icono);
            Lista->addTopLevelItem(fila);
        }
    } catch (const ErrorBD&) {
        // a table that cannot be read leaves "(Nuevo)" alone
    }
}

void FrmRetenciones::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    const bool nuevo = Lista->indexOfTopLevelItem(item) == 0;
    txtDesc->setText(nuevo ? QString() : item->text(0));
    txtPorc->setText(item->text(1));
    txtccV->setText(item->text(2));
    txtccC->setText(item->text(3));
    txtCodFiscal->setText(item->text(5));
    txtMonto->setText(item->text(6));
    txtStndo->setText(item->text(7));
    id_retencion = item->text(4).toInt();
    txtDesc->setFocus();
}

void FrmRetenciones::guardar() {
    if (!permiso_escritura(2)) return;
    const QString problema = validar_concepto_retencion(txtDesc->text(), txtPorc->text(), txtMonto->text());
    if (!problema.isEmpty()) {
        mostrar_advertencia(problema);
        return;
    }
    double sustraendo = 0;
    if (!leer_numero_regional(txtStndo->text(), sustraendo)) txtStndo->setText(QStringLiteral("0"));
    double porcentaje = 0, monto_minimo = 0;
    leer_numero_regional(txtPorc->text(), porcentaje);
    leer_numero_regional(txtMonto->text(), monto_minimo);
    ConceptoRetencion r;
    r.id = id_retencion;
    r.descripcion = txtDesc->text();
    r.porcentaje = porcentaje;
    r.monto_minimo = monto_minimo;
    r.sustraendo = sustraendo;
    r.cuenta_venta = txtccV->text();
    r.cuenta_compra = txtccC->text();
    r.codigo_fiscal = txtCodFiscal->text();
    try {
        guardar_concepto_retencion(conexion(), islr_, r, windowTitle());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    id_retencion = 0;
    for (QLineEdit* c : {txtDesc, txtPorc, txtCodFiscal, txtMonto, txtStndo, txtccV, txtccC}) c->clear();
    cargar_lista_retenciones();
}

void FrmRetenciones::buscar_cuenta(QLineEdit* caja_cuenta, QWidget* siguiente) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 0;
    t.busqueda_texto = caja_cuenta->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    caja_cuenta->setText(t.busqueda_codigo);
    siguiente->setFocus();
}

bool FrmRetenciones::eventFilter(QObject* objeto, QEvent* evento) {
    if ((objeto == txtccV || objeto == txtccC) && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_F4) {
            if (objeto == txtccV)
                buscar_cuenta(txtccV, txtccC);
            else
                buscar_cuenta(txtccC, cmdAdd);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- voided voucher numbers

FrmRetAnu::FrmRetAnu(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmRetAnu"));
    setWindowTitle(QStringLiteral("Retenciones Anuladas"));

    DtpFecha = new CajaFecha(this);
    DtpFecha->setObjectName(QStringLiteral("DtpFecha"));
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(kFormatoFecha);
    txtnro = caja(this, "txtnro");
    txtnro->setMaxLength(50);
    txtmotivo = caja(this, "txtmotivo");
    txtmotivo->setMaxLength(200);
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    CmdSalir = boton_nombre(this, QStringLiteral("CmdSalir"), QStringLiteral("Salir"));
    Lista = lista(this, {QStringLiteral("Comprobante"), QStringLiteral("Fecha"), QStringLiteral("Motivo"), QStringLiteral("ID")}, 2);
    Lista->installEventFilter(this);

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Fecha:"), DtpFecha);
    f->addRow(QStringLiteral("Comprobante:"), txtnro);
    f->addRow(QStringLiteral("Motivo:"), txtmotivo);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(CmdSalir);
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(f);
    izquierda->addLayout(botones);
    izquierda->addStretch();
    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda);
    capa->addWidget(Lista, 1);
    resize(640, 340);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmRetAnu::guardar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });

    // Load.
    aplicar_estilo_formulario(this);
    id_anulada = 0;
    DtpFecha->setDate(hoy());
    islr_ = contexto_menu().permiso_retenciones != 0;
    setWindowTitle(islr_ ? QStringLiteral("Retenciones Anuladas ISLR") : QStringLiteral("Retenciones Anuladas IVA"));
    cargar_lista_anuladas();
}

void FrmRetAnu::cargar_lista_anuladas() {
    Lista->clear();
    Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{kNuevo, QString(), QString(), QStringLiteral("0")}));
    try {
        for (const RetencionAnulada& r : leer_retenciones_anuladas(conexion(), islr_))
            Lista->addTopLevelItem(
                new QTreeWidgetItem(QStringList{r.numero, r.fecha.toString(kFormatoFecha), r.motivo, QString::number(r.id)}));
    } catch (const ErrorBD&) {
        // a table that cannot be read leaves "(Nuevo)" alone
    }
}

void FrmRetAnu::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    id_anulada = item->text(3).toInt();
    txtnro->setText(id_anulada == 0 ? QString() : item->text(0));
    const QDate fecha = QDate::fromString(item->text(1), kFormatoFecha);
    DtpFecha->setDate(id_anulada == 0 || !fecha.isValid() ? hoy() : fecha);
    txtmotivo->setText(item->text(2));
    txtnro->setFocus();
}

void FrmRetAnu::guardar() {
    if (txtnro->text().isEmpty() || txtmotivo->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe colocar un concepto de retención"));
        return;
    }
    RetencionAnulada r;
    r.id = id_anulada;
    r.fecha = DtpFecha->date();
    r.numero = txtnro->text();
    r.motivo = txtmotivo->text();
    r.islr = islr_;
    try {
        guardar_retencion_anulada(conexion(), r, windowTitle());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    id_anulada = 0;
    txtnro->clear();
    txtmotivo->clear();
    DtpFecha->setDate(hoy());
    cargar_lista_anuladas();
}

void FrmRetAnu::eliminar(QTreeWidgetItem* item) {
    if (!item || item->text(3).toInt() <= 0) return;
    if (ui().pregunta(sesion().titulo_informacion,
                      QStringLiteral("¿Confirma eliminar el comprobante ") + item->text(0) + QStringLiteral("?")) != Respuesta::Si)
        return;
    const int id = item->text(3).toInt();
    try {
        eliminar_retencion_anulada(conexion(), id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    // The row loaded in the boxes is gone: the next save creates a new one.
    if (id_anulada == id) id_anulada = 0;
    cargar_lista_anuladas();
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
}

bool FrmRetAnu::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Lista && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        eliminar(Lista->currentItem());
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- declaration date

FrmFDec::FrmFDec(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmFDec"));
    setWindowTitle(QStringLiteral("Fecha de Declaración de Retención IVA"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    DTPFecha = new CajaFecha(marco);
    DTPFecha->setObjectName(QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(kFormatoFecha);
    Label1 = new QLabel(QStringLiteral("Fecha Comprobante:"), marco);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* fm = new QHBoxLayout(marco);
    fm->addWidget(Label1);
    fm->addWidget(DTPFecha);
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addLayout(botones);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmFDec::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    DTPFecha->setDate(hoy());
    aplicar_estilo_formulario(this);
    const QVariant& f = traspaso().fecha_declaracion;
    cierre_ = f.isNull();
    if (cierre_) {
        setWindowTitle(QStringLiteral("Cierre Administrativo"));
        Label1->setText(QStringLiteral("Fecha de Cierre:"));
    } else {
        DTPFecha->setDate(f.toDate());
    }
}

void FrmFDec::guardar() {
    if (!permiso_escritura(2)) return;
    const QDate fecha = DTPFecha->date();
    Traspaso& t = traspaso();
    if (cierre_) {
        if (preguntar(QStringLiteral("¿Desea crear el cierre administrativo con fecha ") + fecha.toString(kFormatoFecha) +
                      QStringLiteral("?"))) {
            t.fecha_declaracion = fecha;
            try {
                crear_cierre_administrativo(fecha);
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
                return;
            }
        }
        // the dialog ends the same way whatever the answer
        mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!"));
        accept();
        return;
    }
    if (preguntar(QStringLiteral("¿Desea Actualizar la fecha de declaración de la retención de IVA?"))) {
        t.fecha_declaracion = fecha;
        bool es_numero = false;
        t.documento_numero.trimmed().toLongLong(&es_numero);
        if (!es_numero) t.documento_numero = QStringLiteral("0");
        // (a document not saved yet changes no row: the date travels with its save)
        try {
            actualizar_fecha_declaracion(conexion(), t.documento_tipo, t.documento_numero, fecha);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
    mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!"));
    accept();
}

}  // namespace morvel
