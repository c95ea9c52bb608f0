#include "finance/payables/frm_anticipo.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/negocio/bancos.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "finance/cheque.h"
#include "finance/payables/cuentas_pagar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace morvel {

namespace {

template <class T>
T* control(T* c, const char* nombre)
{
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QString numero_plano(double v)
{
    return QString::number(redondear(v, 10), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

FrmAnticipo::FrmAnticipo(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmAnticipo"));
    setWindowTitle(QStringLiteral("Anticipos Proveedores"));
    cmbCB = control(new QComboBox(this), "cmbCB");
    cmbidcb = control(new QComboBox(this), "cmbidcb");
    cmbidcb->setVisible(false);
    cmbFp = control(new QComboBox(this), "cmbFp");
    cmbFp->setEditable(true);
    cmbFp->addItems({QStringLiteral("EF"), QStringLiteral("CH"), QStringLiteral("DP"), QStringLiteral("TR"), QStringLiteral("TC"),
                     QStringLiteral("TD")});
    txtNroDepCh = control(new QLineEdit(this), "txtNroDepCh");
    DTPFecha = control(new CajaFecha(this), "DTPFecha");
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPFecha->setCalendarPopup(true);
    cmbClasificacion = control(new QComboBox(this), "cmbClasificacion");
    cmbClasificacion->addItems({QStringLiteral("Clientes"), QStringLiteral("Proveedores"), QStringLiteral("Trabajador"),
                                QStringLiteral("Otros")});
    lblBenef = control(new QLabel(QStringLiteral("Beneficiario:"), this), "lblBenef");
    txtcodBenef = control(new QLineEdit(this), "txtcodBenef");
    txtDescBenef = control(new QLineEdit(this), "txtDescBenef");
    txtCC = control(new QLineEdit(this), "txtCC");
    lblDescripcc = control(new QLabel(this), "lblDescripcc");
    txtconcepto = control(new QLineEdit(this), "txtconcepto");
    txtMonto = control(new QLineEdit(this), "txtMonto");
    limitar_digitos(txtMonto, QStringLiteral("Monto"));
    // the required fields carry a colour of their own
    for (QLineEdit* l : {txtCC, txtcodBenef, txtMonto, txtconcepto})
        l->setStyleSheet(QStringLiteral("background-color: #cfe2ff;"));
    ChkCaja = control(new QCheckBox(QStringLiteral("Caja Chica"), this), "ChkCaja");
    ChkEndosable = control(new QCheckBox(QStringLiteral("No Endosable"), this), "ChkEndosable");
    chkDiferido = control(new QCheckBox(QStringLiteral("Diferido"), this), "chkDiferido");
    chkrecargo = control(new QCheckBox(QStringLiteral("Recargo Comisión"), this), "chkrecargo");
    cmdAdd = control(new QPushButton(QStringLiteral("+"), this), "cmdAdd");
    cmdEliminar = control(new QPushButton(QStringLiteral("-"), this), "cmdEliminar");
    cmdReimp = control(new QPushButton(QStringLiteral("Re-Imprimir"), this), "cmdReimp");
    Barra = control(new QStatusBar(this), "Barra");

    auto* g = new QGridLayout;
    int f = 0;
    const auto fila = [&](QWidget* etiqueta, QWidget* w, QWidget* extra = nullptr) {
        g->addWidget(etiqueta, f, 0);
        g->addWidget(w, f, 1);
        if (extra)
            g->addWidget(extra, f, 2);
        ++f;
    };
    const auto etiqueta = [this](const QString& t) { return new QLabel(t, this); };
    fila(etiqueta(QStringLiteral("Banco:")), cmbCB);
    fila(etiqueta(QStringLiteral("Forma de Pago:")), cmbFp, chkDiferido);
    fila(etiqueta(QStringLiteral("Nro. Movimiento:")), txtNroDepCh, ChkEndosable);
    fila(etiqueta(QStringLiteral("Fecha:")), DTPFecha, chkrecargo);
    fila(etiqueta(QStringLiteral("Clasificación:")), cmbClasificacion, ChkCaja);
    fila(lblBenef, txtcodBenef, txtDescBenef);
    fila(etiqueta(QStringLiteral("C. Contable:")), txtCC, lblDescripcc);
    fila(etiqueta(QStringLiteral("Concepto:")), txtconcepto);
    fila(etiqueta(QStringLiteral("Monto:")), txtMonto);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {cmdAdd, cmdEliminar, cmdReimp})
        botones->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(botones);
    v->addWidget(Barra);

    emparejar_listas(cmbCB, cmbidcb);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmAnticipo::agregar);
    connect(cmdReimp, &QPushButton::clicked, this, &FrmAnticipo::reimprimir);
    txtCC->installEventFilter(this);
    txtcodBenef->installEventFilter(this);
    // the hint of each box as the user comes to it
    const std::pair<QWidget*, const char*> ayudas[] = {{cmbCB, "Banco donde se registrará el egreso"},
                                                       {cmbFp, "forma de pago del egreso a procesar"},
                                                       {DTPFecha, "Fecha del egreso"},
                                                       {txtCC, "Cuenta Contable asociada al Egreso"},
                                                       {txtconcepto, "Descripción del movimiento a procesar"},
                                                       {txtNroDepCh, "Nro. del Movimiento"}};
    for (const auto& [caja, ayuda] : ayudas)
        al_entrar(caja, [this, ayuda = QString::fromUtf8(ayuda)] { Barra->showMessage(ayuda); });
    al_entrar(txtMonto, [this] {
        Barra->showMessage(modo_cobranza() ? QStringLiteral("Monto del Ingreso") : QStringLiteral("Monto del Egreso"));
    });
    // the steps of the user leaving a box (not a list of its own opening, nor another window)
    al_salir(cmbFp, [this] {
        cmbidcb->setCurrentIndex(cmbCB->currentIndex());
        if (cmbFp->currentText() == QLatin1String("CH") && !modo_cobranza()) {
            txtNroDepCh->setText(
                QStringLiteral("%1").arg(buscar_siguiente_cheque_libre(cmbidcb->currentText()), 8, 10, QLatin1Char('0')));
        } else if (cmbFp->currentText() == QLatin1String("EF")) {
            traspaso().banco_cuenta = cmbidcb->currentText();
            txtNroDepCh->setText(QString::number(siguiente_nro_mov_efectivo()));
        }
    });
    al_salir(txtCC, [this] { lblDescripcc->setText(buscar_descripcion_cuenta_contable(txtCC->text())); });
    al_salir(txtcodBenef, [this] { leer_nombre_beneficiario(); });
    al_salir(txtMonto, [this] { txtMonto->setText(numero_plano(a_numero(txtMonto->text()))); });

    // opening
    aplicar_estilo_formulario(this);
    cerrar_recordsets_formulario();
    try {
        cargar_combos_bancos(cmbCB, cmbidcb, 1, false);
    } catch (const ErrorBD&) {
    }
    DTPFecha->setDate(hoy());
    const int i = cmbidcb->findText(traspaso().banco_cuenta);
    if (i >= 0) {
        cmbidcb->setCurrentIndex(i);
        cmbCB->setCurrentIndex(i);
    }
    if (modo_cobranza()) {
        lblBenef->setText(QStringLiteral("Anticipos Clientes"));
        cmdReimp->setVisible(false);
        ChkEndosable->setVisible(false);
    } else if (contexto_menu().permiso_relacion_gastos > 0) {
        ChkCaja->setChecked(true);
    }
    cmbClasificacion->setCurrentIndex(0);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
}

bool FrmAnticipo::modo_cobranza() const { return traspaso().banco_desde_asiento != 0; }

bool FrmAnticipo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && (objeto == txtCC || objeto == txtcodBenef)) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_F5 && objeto == txtcodBenef) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmBenef"));
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_F4) {
            Traspaso& t = traspaso();
            const int tipo_antes = t.busqueda_tipo;
            if (objeto == txtCC) {
                t.busqueda_codigo.clear();
                t.busqueda_tipo = 0;
                t.busqueda_texto = txtCC->text();
                mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
                txtCC->setText(t.busqueda_codigo);
            } else {
                buscar_beneficiario_anticipo();
            }
            t.busqueda_tipo = tipo_antes;
            // the focus moved on by the form leaves the box as the user's leaving does
            if (objeto == txtCC)
                lblDescripcc->setText(buscar_descripcion_cuenta_contable(txtCC->text()));
            else
                leer_nombre_beneficiario();
            txtconcepto->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmAnticipo::buscar_beneficiario_anticipo()
{
    Traspaso& t = traspaso();
    static const int kTipos[] = {2, 3, 10, 5};
    const int clase = std::clamp(cmbClasificacion->currentIndex(), 0, 3);
    t.busqueda_codigo.clear();
    t.busqueda_tipo = kTipos[clase];
    t.busqueda_texto = txtcodBenef->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    txtcodBenef->setText(clase == 0 ? t.busqueda_valor2 + QLatin1Char(' ') + t.busqueda_codigo : t.busqueda_codigo);
}

void FrmAnticipo::leer_nombre_beneficiario()
{
    const QString clave = txtcodBenef->text().trimmed();
    if (clave.isEmpty())
        return;
    try {
        switch (cmbClasificacion->currentIndex()) {
        case 0:
            txtDescBenef->setText(razon_social_cliente(clave.left(1), clave.right(clave.size() - 2)));
            break;
        case 1: txtDescBenef->setText(buscar_razon_social_proveedor(clave)); break;
        case 2: txtDescBenef->setText(describir_trabajador(clave.toInt(), 0)); break;
        case 3: txtDescBenef->setText(nombre_beneficiario(clave.toInt())); break;
        default: break;
        }
    } catch (const ErrorBD&) {
    }
}

void FrmAnticipo::agregar()
{
    if (tiene_permiso_accion(0) == sesion().dialecto_verdadero || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return;
    }
    const QDate fecha = DTPFecha->date();
    const QString cierre = validar_fecha_ultimo_cierre_adm(fecha);
    if (!cierre.isEmpty()) {
        mostrar_advertencia(cierre);
        return;
    }
    if (!esta_abierto_mes_administrativo(fecha)) {
        mostrar_advertencia(
            QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
        return;
    }
    if (!es_fecha_posterior_cierre_contable(fecha)) {
        mostrar_advertencia(QStringLiteral("No se Puede(n) incluir Registro(s) o Modificar menores a la Fecha ") +
                            empresa().fecha_ultimo_cierre_contable.toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    for (QLineEdit* l : {txtCC, txtcodBenef, txtMonto, txtconcepto})
        if (l->text().trimmed().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Los Campos en azules son obligatorios"));
            return;
        }
    if (modo_cobranza())
        guardar_cobranza_lote();
    else
        guardar_egreso_anticipo();
}

void FrmAnticipo::guardar_cobranza_lote()
{
    cerrar_recordsets_formulario();
    CobranzaLote l;
    l.cuenta = cmbidcb->currentText();
    l.fecha = DTPFecha->date();
    l.forma = cmbFp->currentText();
    l.numero = txtNroDepCh->text();
    l.concepto = txtconcepto->text();
    l.beneficiario = txtDescBenef->text();
    l.tipo_benef = static_cast<short>(std::max(0, cmbClasificacion->currentIndex()));
    l.clave_benef = txtcodBenef->text();
    l.cuenta_contable = txtCC->text();
    l.diferido = chkDiferido->isChecked();
    // the batch form hands its documents over with their balances as numbers
    if (!cobros_lote_seleccionados().empty())
        l.documentos = cobros_lote_seleccionados();
    else
        for (const auto& e : traspaso().plantilla_variables)
            if (!e[0].trimmed().isEmpty())
                l.documentos.push_back({e[0], e[1], a_numero(e[2])});
    try {
        id_movimiento_actual = morvel::guardar_cobranza_lote(conexion(), l);
    } catch (const ErrorBD& e) {
        cerrar_recordsets_formulario();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Registró ") + windowTitle() + QLatin1Char(' ') + txtDescBenef->text(), this);
    cmdAdd->setEnabled(false);
    close();
}

void FrmAnticipo::guardar_egreso_anticipo()
{
    cerrar_recordsets_formulario();
    EgresoAnticipo e;
    e.cuenta = cmbidcb->currentText();
    e.fecha = DTPFecha->date();
    e.forma = cmbFp->currentText();
    e.numero = txtNroDepCh->text();
    e.concepto = txtconcepto->text();
    e.beneficiario = txtDescBenef->text();
    e.tipo_benef = static_cast<short>(std::max(0, cmbClasificacion->currentIndex()));
    e.clave_benef = txtcodBenef->text();
    e.clasificacion = cmbClasificacion->currentText();
    e.cuenta_contable = txtCC->text();
    e.monto = a_numero(txtMonto->text());
    e.id_relacion = static_cast<int>(contexto_menu().permiso_relacion_gastos);
    e.caja_chica = ChkCaja->isChecked();
    e.diferido = chkDiferido->isChecked();
    e.recargo = chkrecargo->isChecked();
    if (e.forma == QLatin1String("CH")) {
        if (e.numero.trimmed().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe especificar un número de cheque"));
            txtNroDepCh->setFocus();
            return;
        }
        if (existe_cheque_registrado(e.numero, e.cuenta, e.forma)) {
            txtNroDepCh->setFocus();
            return;
        }
    }
    // asked before the save's transaction opens
    e.generar_igtf = empresa().empresa_porc_igtf > 0 && preguntar(QStringLiteral("¿Confirma Generar IGTF al movimiento?"));
    try {
        const EgresoGuardado g = morvel::guardar_egreso_anticipo(conexion(), e);
        id_movimiento_actual = g.id_mov;
        comprobante_actual = g.comprobante;
    } catch (const ErrorBD& x) {
        cerrar_recordsets_formulario();
        mostrar_advertencia(QString(), x.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Registró ") + windowTitle() + QLatin1Char(' ') + txtDescBenef->text(), this);
    if (preguntar(QStringLiteral("¿Desea Imprimir el Documento?"))) {
        if (e.forma != QLatin1String("CH")) {
            traspaso().busqueda_tipo = 2;
            contexto_menu().banco_movimiento = id_movimiento_actual;
            abrir_formulario_registrado(QStringLiteral("FrmCIngEgr"), QStringLiteral("Comprobantes"));
        } else {
            imprimir_cheque(false);
        }
    }
    cmdAdd->setEnabled(false);
}

void FrmAnticipo::imprimir_cheque(bool reimpresion)
{
    traspaso().documento_tipo.clear();
    configurar_impresora_documento(this);
    if (traspaso().modo_impresion != 0) {
        mostrar_advertencia(QStringLiteral("Impresión Cancelada"));
        return;
    }
    DatosCheque d;
    d.cuenta = cmbidcb->currentText();
    d.monto = a_numero(txtMonto->text());
    d.beneficiario = txtDescBenef->text();
    d.fecha = DTPFecha->date();
    d.id_mov = id_movimiento_actual;
    d.numero = txtNroDepCh->text();
    d.texto_cuenta = cmbCB->currentText();
    d.comprobante = comprobante_actual;
    d.no_endosable = ChkEndosable->isChecked();
    d.concepto = txtconcepto->text();
    d.codigo_benef = txtcodBenef->text();
    const int clase = cmbClasificacion->currentIndex();
    if (clase == 1)
        d.pagado_a = buscar_razon_social_proveedor(txtcodBenef->text());
    else if (clase == 3 && reimpresion)
        d.pagado_a = nombre_beneficiario(txtcodBenef->text().toInt());
    else
        d.pagado_a = txtDescBenef->text();
    imprimir_cheque_comprobante(d);
}

void FrmAnticipo::reimprimir()
{
    if (preguntar(QStringLiteral("¿Desea Re-Imprimir el Documento?")))
        imprimir_cheque(true);
}

}  // namespace morvel
