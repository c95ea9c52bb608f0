#include "purchases/frm_com_pago.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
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

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace morvel {

namespace {

const QString kNuevo = QStringLiteral("(Nuevo)");
const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kExito = QStringLiteral("Proceso realizado con Éxito!!!");

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }
QString fecha_texto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

bool derecho(int clase) { return tiene_permiso_accion(0) == 0 && tiene_permiso_accion(clase) != 0; }

void llenar_tipos(QComboBox* c) {
    c->clear();
    c->addItem(QStringLiteral("(Seleccione)"));
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 5 ORDER BY cla_des"));
    for (; !rs.eof(); rs.siguiente()) c->addItem(item_combo_relleno(rs.texto(QStringLiteral("cla_des")), rs.texto(QStringLiteral("cla_id"))));
}

int id_item(const QComboBox* c) { return c->currentIndex() <= 0 ? 0 : valor_oculto_combo(c->currentText()).trimmed().toInt(); }

QDateEdit* selector(QWidget* padre, const char* nombre) {
    auto* e = control<CajaFecha>(padre, QString::fromLatin1(nombre));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setDate(hoy());
    return e;
}

}  // namespace

// ---------------------------------------------------------------- FrmComPago

FrmComPago::FrmComPago(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmComPago"));
    setWindowTitle(QStringLiteral("Compromisos de Pagos"));
    setProperty("Tag", QStringLiteral("0"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QGridLayout;
    auto caja = [&](const char* n) { return control<QLineEdit>(this, QString::fromLatin1(n)); };
    txtId = caja("txtId");
    txtId->setReadOnly(true);
    txtDes = caja("txtDes");
    cmbclas = control<QComboBox>(this, QStringLiteral("cmbclas"));
    cmdtA = boton_nombre(this, QStringLiteral("cmdtA"), QStringLiteral("..."));
    cmbmod = control<QComboBox>(this, QStringLiteral("cmbmod"));
    cmbmod->addItem(QStringLiteral("Mensual"));
    txtPrecio = caja("txtPrecio");
    txtinicial = caja("txtinicial");
    txtGAA = caja("txtGAA");
    txtMeses = caja("txtMeses");
    txtporc1 = caja("txtporc1");
    txtint1 = caja("txtint1");
    txtint1->setReadOnly(true);
    txtIMes = caja("txtIMes");
    txtIMonto = caja("txtIMonto");
    limitar_digitos({{txtPrecio, QStringLiteral("Precio")},
                     {txtinicial, QStringLiteral("Inicial")},
                     {txtGAA, QStringLiteral("Gastos Admin.")},
                     {txtMeses, QStringLiteral("Meses")},
                     {txtporc1, QStringLiteral("Int. Financiamiento")},
                     {txtIMes, QStringLiteral("Meses Intereses")},
                     {txtIMonto, QStringLiteral("Monto Fijo Interes")}});
    ChkCf = control<QCheckBox>(this, QStringLiteral("ChkCf"));
    ChkCf->setText(QStringLiteral("Pago a Capital Fijo:"));
    chkPer = control<QCheckBox>(this, QStringLiteral("chkPer"));
    chkPer->setText(QStringLiteral("Personalizado:"));
    txtccDebe = caja("txtccDebe");
    txtCCHaber = caja("txtCCHaber");
    txtccInt = caja("txtccInt");
    blbInteres = control<QLabel>(this, QStringLiteral("blbInteres"));
    blbInteres->setText(QStringLiteral("C.C Intereses"));
    blbInteres->installEventFilter(this);
    DTPDesde = selector(this, "DTPDesde");
    txtTotal = caja("txtTotal");
    txtMens = caja("txtMens");
    int fila = 0;
    auto par = [&](const QString& t, QWidget* w, int col) {
        f->addWidget(new QLabel(t), fila, col * 2);
        f->addWidget(w, fila, col * 2 + 1);
    };
    par(QStringLiteral("ID"), txtId, 0);
    par(QStringLiteral("Descripción"), txtDes, 1);
    ++fila;
    par(QStringLiteral("Tipo Compromiso"), cmbclas, 0);
    f->addWidget(cmdtA, fila, 2);
    par(QStringLiteral("Modalidad"), cmbmod, 2);
    ++fila;
    par(QStringLiteral("Precio"), txtPrecio, 0);
    par(QStringLiteral("Inicial."), txtinicial, 1);
    par(QStringLiteral("Gastos Admin."), txtGAA, 2);
    ++fila;
    par(QStringLiteral("Meses"), txtMeses, 0);
    par(QStringLiteral("Int. Financiamiento"), txtporc1, 1);
    f->addWidget(txtint1, fila, 4);
    ++fila;
    par(QStringLiteral("Meses Intereses"), txtIMes, 0);
    par(QStringLiteral("Monto Fijo Interes:"), txtIMonto, 1);
    f->addWidget(ChkCf, fila, 4);
    f->addWidget(chkPer, fila, 5);
    ++fila;
    par(QStringLiteral("C.C. Debe"), txtccDebe, 0);
    par(QStringLiteral("C.C Haber"), txtCCHaber, 1);
    f->addWidget(blbInteres, fila, 4);
    f->addWidget(txtccInt, fila, 5);
    ++fila;
    par(QStringLiteral("1era Cuota"), DTPDesde, 0);
    par(QStringLiteral("Total Finan.:"), txtTotal, 1);
    par(QStringLiteral("Pago"), txtMens, 2);
    v->addLayout(f);
    lista = control<QTreeWidget>(this, QStringLiteral("lista"));
    lista->setRootIsDecorated(false);
    lista->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Capital"), QStringLiteral("Intereses"), QStringLiteral("Total"),
                            QStringLiteral("Saldo"), QStringLiteral("Id_mov")});
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    v->addWidget(lista, 1);
    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menu"));
    QAction* acp = menu->addAction(QStringLiteral("Asociar Cuota Con Pago"));
    acp->setObjectName(QStringLiteral("mn_acp"));
    QAction* lct = menu->addAction(QStringLiteral("Liberar Cuota"));
    lct->setObjectName(QStringLiteral("mn_lct"));
    connect(acp, &QAction::triggered, this, &FrmComPago::asociar_cuota);
    connect(lct, &QAction::triggered, this, &FrmComPago::liberar_cuota_seleccionada);
    connect(lista, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { menu->popup(lista->viewport()->mapToGlobal(p)); });
    auto* b = new QHBoxLayout;
    cmdAceptar = boton_nombre(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    cmdEli = boton_nombre(this, QStringLiteral("cmdEli"), QStringLiteral("Eliminar"));
    cmdAmortiza = boton_nombre(this, QStringLiteral("cmdAmortiza"), QStringLiteral("ReAjustar"));
    cmdImportar = boton_nombre(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    cmdDep = boton_nombre(this, QStringLiteral("cmdDep"), QStringLiteral("Generar AF"));
    CmdSalir = boton_nombre(this, QStringLiteral("CmdSalir"), QStringLiteral("Salir"));
    for (QPushButton* x : {cmdAceptar, cmdEli, cmdAmortiza, cmdImportar, cmdDep, CmdSalir}) b->addWidget(x);
    v->addLayout(b);
    aplicar_estilo_formulario(this);

    connect(cmdAceptar, &QPushButton::clicked, this, &FrmComPago::aceptar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmComPago::eliminar);
    connect(cmdAmortiza, &QPushButton::clicked, this, &FrmComPago::reajustar);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmComPago::importar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdtA, &QPushButton::clicked, this, [this] {
        traspaso().tabla_codigos = QStringLiteral("Clasificacion");
        traspaso().tabla_codigos_largo = QStringLiteral("5");
        // the editor stays open after each save, whatever mode another form left
        contexto_menu().tabla_codigos_modo = 0;
        mostrar_formulario_por_nombre(QStringLiteral("FrmClasif"));
        cargar_tipos_compromiso();
    });
    connect(cmdDep, &QPushButton::clicked, this, [this] {
        if (numero() == 0) {
            mostrar_advertencia(QStringLiteral("Guarde primero el compromiso de pago"));
            return;
        }
        txtGAA->setText(monto(numero_caja(txtGAA, true)));
        QWidget* f = formulario(QStringLiteral("FrmGAF"));
        if (!f) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmGAF"));
            return;
        }
        if (auto* d = f->findChild<QDateEdit*>(QStringLiteral("DTPFecha"))) d->setDate(DTPDesde->date());
        if (auto* d = f->findChild<QLineEdit*>(QStringLiteral("txtDes"))) d->setText(txtDes->text());
        if (auto* d = f->findChild<QLineEdit*>(QStringLiteral("txtDeuda"))) d->setText(txtPrecio->text());
        if (auto* d = f->findChild<QLineEdit*>(QStringLiteral("txtGaa"))) d->setText(txtGAA->text());
        if (auto* d = f->findChild<QLineEdit*>(QStringLiteral("txtMonto")))
            d->setText(monto(numero_caja(txtPrecio, true) + numero_caja(txtGAA, true)));
        if (auto* d = f->findChild<QLineEdit*>(QStringLiteral("txtCantidad"))) d->setText(QStringLiteral("12"));
        mostrar_formulario_modal(f);
    });
    for (QWidget* c : std::initializer_list<QWidget*>{txtPrecio, txtinicial, txtMeses, txtporc1, txtTotal, txtMens, cmbmod})
        al_salir(c, [this] { recalcular(); });
    connect(txtccDebe, &QLineEdit::returnPressed, this, [this] { buscar_cuenta(txtccDebe); });
    connect(txtccInt, &QLineEdit::returnPressed, this, [this] { buscar_cuenta(txtccInt); });
    txtccDebe->installEventFilter(this);
    txtccInt->installEventFilter(this);

    DTPDesde->setDate(hoy());
    try {
        cargar_tipos_compromiso();
        cargar_compromiso(mantenimiento_id());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmComPago::cargar_tipos_compromiso() { llenar_tipos(cmbclas); }

int FrmComPago::numero() const {
    bool ok = false;
    const int n = txtId->text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

double FrmComPago::numero_caja(QLineEdit* c, bool cero_si_no) const {
    double x = 0;
    if (leer_numero_regional(c->text(), x)) return x;
    if (cero_si_no) return 0;
    throw std::runtime_error("No coinciden los tipos");
}

void FrmComPago::mostrar_cuotas(const std::vector<CuotaCompromiso>& c) {
    lista->clear();
    for (const CuotaCompromiso& q : c) {
        auto* i = new QTreeWidgetItem(lista);
        i->setText(0, fecha_texto(q.fecha));
        i->setText(1, monto(q.capital));
        i->setText(2, monto(q.interes));
        i->setText(3, monto(q.total));
        i->setText(4, monto(q.saldo));
        i->setText(5, QString::number(q.id));
    }
}

std::vector<CuotaCompromiso> FrmComPago::cuotas() const {
    std::vector<CuotaCompromiso> r;
    for (int k = 0; k < lista->topLevelItemCount(); ++k) {
        const QTreeWidgetItem* i = lista->topLevelItem(k);
        CuotaCompromiso q;
        q.fecha = QDate::fromString(i->text(0), QStringLiteral("dd/MM/yyyy"));
        q.capital = a_numero(i->text(1));
        q.interes = a_numero(i->text(2));
        q.total = a_numero(i->text(3));
        q.saldo = a_numero(i->text(4));
        q.id = i->text(5).toInt();
        r.push_back(q);
    }
    return r;
}

void FrmComPago::calcular_cuota_fija_form() {
    try {
        // every box read must hold a number: any that does not ends the computation with "Pago" 0
        const int n = int(numero_caja(txtMeses));
        const double p = numero_caja(txtPrecio);
        txtPrecio->setText(monto(p));
        const double ini = numero_caja(txtinicial);
        txtinicial->setText(monto(ini));
        const double tasa = numero_caja(txtporc1);
        const CifrasCuotaFija c = calcular_cuota_fija(p, ini, n, tasa);
        txtint1->setText(monto(c.total_intereses));
        txtTotal->setText(numero_editable(c.total_financiado));
        if (c.sin_pago) throw std::runtime_error(texto_division_por_cero().toStdString());
        txtMens->setText(monto(c.pago));
        // the schedule pays the instalment as shown
        if (numero() == 0) mostrar_cuotas(generar_tabla_cuota_fija(p, ini, numero_caja(txtMens), n, tasa, DTPDesde->date()));
    } catch (const std::exception&) {
        txtMens->setText(QStringLiteral("0"));
    }
}

void FrmComPago::generar_capital_fijo_form() {
    lista->clear();
    try {
        const int meses = int(numero_caja(txtMeses, true)), meses_interes = int(numero_caja(txtIMes, true));
        const double tasa = numero_caja(txtporc1, true), monto_interes = numero_caja(txtIMonto, true);
        // "Total Finan.:" is the price's text before the instalment's division, and "Pago" is
        // written before the capital share can fail
        txtTotal->setText(txtPrecio->text());
        const double precio = numero_caja(txtPrecio);
        txtMens->setText(numero_editable(cuota_capital_fijo(precio, meses, meses_interes)));
        mostrar_cuotas(generar_tabla_capital_fijo(precio, meses, tasa, meses_interes, monto_interes, DTPDesde->date()));
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmComPago::recalcular() {
    if (chkPer->isChecked()) return;
    if (ChkCf->isChecked()) generar_capital_fijo_form();
    else calcular_cuota_fija_form();
}

void FrmComPago::cargar_compromiso(int id) {
    Compromiso c;
    if (id <= 0 || !leer_compromiso(id, c)) {
        txtId->setText(kNuevo);
        lista->clear();
        return;
    }
    txtId->setText(QString::number(c.com_id));
    chkPer->setChecked(c.com_personalizado);
    ChkCf->setChecked(c.com_aleman);
    txtDes->setText(c.com_des);
    txtccDebe->setText(c.com_ccd);
    txtccInt->setText(c.com_cci);
    txtCCHaber->setText(c.com_cch);
    DTPDesde->setDate(c.com_fecha);
    for (int i = 1; i < cmbclas->count(); ++i)
        if (valor_oculto_combo(cmbclas->itemText(i)).trimmed().toInt() == c.com_clas) cmbclas->setCurrentIndex(i);
    cmbmod->setCurrentIndex(0);
    txtMeses->setText(QString::number(c.com_meses));
    txtIMes->setText(monto(c.com_imes));
    txtIMonto->setText(monto(c.com_imonto));
    txtPrecio->setText(monto(c.com_monto));
    txtporc1->setText(monto(c.com_int));
    txtTotal->setText(monto(c.com_saldo));
    txtMens->setText(monto(c.com_cuota));
    txtinicial->setText(monto(c.com_ini));
    txtGAA->setText(monto(c.com_gaa));
    if (c.com_personalizado) {
        mostrar_cuotas(llenar_lista_personalizadas(c.com_id, c.com_saldo));
    } else if (c.com_aleman) {
        generar_capital_fijo_form();
    } else {
        calcular_cuota_fija_form();
        try {
            mostrar_cuotas(generar_tabla_cuota_fija(numero_caja(txtPrecio), numero_caja(txtinicial), numero_caja(txtMens),
                                                    int(numero_caja(txtMeses)), numero_caja(txtporc1), DTPDesde->date()));
        } catch (const std::exception& e) {
            mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        }
    }
    traspaso().valor_seleccionado = c.com_cost;
}

void FrmComPago::buscar_cuenta(QLineEdit* caja) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 0;
    t.busqueda_texto = caja->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    caja->setText(t.busqueda_codigo);
    (caja == txtccDebe ? static_cast<QWidget*>(txtccInt) : cmdAceptar)->setFocus();
}

bool FrmComPago::eventFilter(QObject* o, QEvent* e) {
    if (o == blbInteres && e->type() == QEvent::MouseButtonRelease) {
        elegir_centro_costo();
        return true;
    }
    if ((o == txtccDebe || o == txtccInt) && e->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
        buscar_cuenta(static_cast<QLineEdit*>(o));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void FrmComPago::elegir_centro_costo() {
    if (numero() == 0) {
        mostrar_advertencia(QStringLiteral("Guarde primero el compromiso de pago poder usar esta opción"));
        return;
    }
    if (!puede_modificar()) return;
    Traspaso& t = traspaso();
    const QVariant antes = t.valor_seleccionado;
    t.lista_seleccion_modo = 0;
    mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"));
    const QVariant despues = t.valor_seleccionado;
    const bool igual = (antes.isNull() && despues.isNull()) ||
                       (!antes.isNull() && !despues.isNull() && a_texto(antes).trimmed() == a_texto(despues).trimmed());
    if (igual || !preguntar(QStringLiteral("¿Confirma actualizar el centro de costo?"))) return;
    try {
        fijar_centro_costo_compromiso(numero(), despues.isNull() || a_texto(despues).trimmed().isEmpty() ? QVariant() : despues);
    } catch (const ErrorBD& x) {
        mostrar_advertencia(x.mensaje());
    }
}

int FrmComPago::validar_renglon() {
    try {
        return cuotas_pagadas_compromiso(numero());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return 0;
    }
}

bool FrmComPago::puede_modificar() {
    if (!derecho(2)) {
        mostrar_advertencia(kSinPermiso);
        return false;
    }
    return true;
}

void FrmComPago::aceptar() {
    if (!puede_modificar()) return;
    if (lista->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que guardar"));
        return;
    }
    if (cmbclas->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar un tipo de compromiso"));
        return;
    }
    if (validar_renglon() > 0) {
        mostrar_advertencia(QStringLiteral("Hay cuotas con pagos realizados por favor verifique el estado de cuenta"));
        return;
    }
    double x = 0;
    if (!leer_numero_regional(txtIMes->text(), x)) txtIMes->setText(QStringLiteral("0"));
    if (!leer_numero_regional(txtIMonto->text(), x)) txtIMonto->setText(QStringLiteral("0"));
    if (!preguntar(QStringLiteral("¿Confirma guardar la información suministrada?"))) return;
    // a figure box that holds no number, an empty one included, refuses the save
    try {
        Compromiso c;
        c.com_id = numero();
        c.com_fecha = DTPDesde->date();
        c.com_des = txtDes->text();
        c.com_clas = id_item(cmbclas);
        c.com_monto = numero_caja(txtPrecio, false);
        c.com_meses = int(numero_caja(txtMeses, false));
        c.com_int = numero_caja(txtporc1, false);
        c.com_ccd = txtccDebe->text();
        c.com_cci = txtccInt->text();
        c.com_cch = txtCCHaber->text();
        c.com_saldo = numero_caja(txtTotal, false);
        c.com_cuota = numero_caja(txtMens, false);
        c.com_aleman = ChkCf->isChecked();
        c.com_personalizado = chkPer->isChecked();
        c.com_imes = int(numero_caja(txtIMes, false));
        c.com_imonto = numero_caja(txtIMonto, false);
        c.com_ini = numero_caja(txtinicial, false);
        c.com_gaa = numero_caja(txtGAA, false);
        const std::vector<CuotaCompromiso> q = cuotas();
        for (const CuotaCompromiso& k : q)
            if (!k.fecha.isValid()) throw std::runtime_error("Fecha no válida en el cronograma");
        const int id = guardar_compromiso(c, q);
        txtId->setText(QString::number(id));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    mostrar_informacion(kExito);
    accept();
}

void FrmComPago::eliminar() {
    if (!derecho(3)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    if (numero() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    if (validar_renglon() > 0) {
        mostrar_advertencia(QStringLiteral("Hay cuotas ya canceladas por favor verifique"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma eliminar el compromiso de pago?"))) return;
    try {
        eliminar_compromiso(numero());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    mostrar_informacion(kExito);
    accept();
}

void FrmComPago::reajustar() {
    if (chkPer->isChecked()) {
        mostrar_advertencia(QStringLiteral("Metodo personalizado no puede ser reajustado"));
        return;
    }
    if (!puede_modificar()) return;
    if (numero() == 0) return;
    if (validar_renglon() > 0) {
        mostrar_advertencia(QStringLiteral("Hay cuotas con pagos realizados por favor libere el pago para continuar"));
        return;
    }
    if (ChkCf->isChecked()) {
        generar_capital_fijo_form();
        return;
    }
    try {
        mostrar_cuotas(generar_tabla_cuota_fija(numero_caja(txtPrecio), numero_caja(txtinicial), numero_caja(txtMens),
                                                int(numero_caja(txtMeses)), numero_caja(txtporc1), DTPDesde->date()));
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmComPago::importar() {
    if (!puede_modificar()) return;
    if (!chkPer->isChecked()) {
        mostrar_advertencia(QStringLiteral("No es un préstamo personalizado, marque la opción personalizado para continuar"));
        return;
    }
    if (validar_renglon() > 0) {
        mostrar_advertencia(QStringLiteral("Hay cuotas con pagos realizados por favor libere el pago para continuar"));
        return;
    }
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\r\n(0) Fecha\r\n"
                                       "(1) Capital Colocar (0,00) si no lleva capital en esa fecha\r\n"
                                       "(2) Intereses Colocar (0,00) si no lleva interes en esa fecha\r\n"));
    if (!preguntar(QStringLiteral("¿Desea cargar las cuotas del préstamo?"))) return;
    lista->clear();
    const QString ruta = ui().abrir_archivo(QStringLiteral("Importar"), QString(), QString());
    traspaso().ruta_archivo = ruta;
    if (ruta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return;
    }
    const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    // the whole file is read first: a bad line leaves the list empty and the figures as they were
    const ImportacionCuotas r = importar_cuotas_compromiso(ruta, titulo);
    if (!r.correcto) {
        mostrar_advertencia(QString(), r.error);
        return;
    }
    txtMeses->setText(QString::number(r.meses));
    txtPrecio->setText(monto(r.precio));
    txtIMonto->setText(monto(r.intereses));
    txtTotal->setText(monto(r.total_financiado));
    txtMens->setText(monto(r.pago));
    mostrar_cuotas(r.cuotas);
}

void FrmComPago::asociar_cuota() {
    if (!puede_modificar()) return;
    const std::optional<QString> r =
        ui().entrada(QStringLiteral("Compromiso de pagos"), QStringLiteral("Especifique el id del movimiento"), QStringLiteral("0"));
    bool ok = false;
    const int id = r ? r->trimmed().toInt(&ok) : 0;
    if (!ok) {
        mostrar_advertencia(texto_tipos_no_coinciden());
        return;
    }
    // the question names the selected row; the link, the saved commitment
    QTreeWidgetItem* i = lista->currentItem();
    if (!i) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    if (!preguntar(QStringLiteral("Confirma asociar el pago ") + QString::number(id) + QStringLiteral(" al movimiento de fecha ") + i->text(0)))
        return;
    if (numero() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    try {
        asociar_cuota_pago(numero(), QDate::fromString(i->text(0), QStringLiteral("dd/MM/yyyy")), id, txtDes->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    mostrar_informacion(kExito);
}

void FrmComPago::liberar_cuota_seleccionada() {
    if (!puede_modificar()) return;
    QTreeWidgetItem* i = lista->currentItem();
    if (!i) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma liberar el movimiento de fecha ") + i->text(0) + QStringLiteral("?"))) return;
    if (numero() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    try {
        liberar_cuota(numero(), QDate::fromString(i->text(0), QStringLiteral("dd/MM/yyyy")), txtDes->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    mostrar_informacion(kExito);
}

// ---------------------------------------------------------------- FrmDetCom

FrmDetCom::FrmDetCom(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmDetCom"));
    setWindowTitle(QStringLiteral("Compromisos de Pagos"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* h = new QHBoxLayout(g);
    CmbClas = control<QComboBox>(this, QStringLiteral("CmbClas"));
    DTPDesde = selector(this, "DTPDesde");
    DTPHasta = selector(this, "DTPHasta");
    cmdDA = boton_nombre(this, QStringLiteral("cmdDA"), QStringLiteral("H"));
    cmdMA = boton_nombre(this, QStringLiteral("cmdMA"), QStringLiteral("<"));
    cmdMS = boton_nombre(this, QStringLiteral("cmdMS"), QStringLiteral(">"));
    h->addWidget(new QLabel(QStringLiteral("Tipo")));
    h->addWidget(CmbClas);
    h->addWidget(new QLabel(QStringLiteral("Desde:")));
    h->addWidget(DTPDesde);
    h->addWidget(new QLabel(QStringLiteral("Hasta:")));
    h->addWidget(DTPHasta);
    for (QPushButton* b : {cmdDA, cmdMA, cmdMS}) h->addWidget(b);
    v->addWidget(g);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Id"), QStringLiteral("Fecha"), QStringLiteral("Compromiso"), QStringLiteral("Monto"),
                            QStringLiteral("Meses"), QStringLiteral("Cuota"), QStringLiteral("Descripción")});
    v->addWidget(Lista, 1);
    aplicar_estilo_formulario(this);
    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { abrir(); });
    inicializarLista();
    try {
        llenar_tipos(CmbClas);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmDetCom::inicializarLista() {
    Lista->clear();
    (new QTreeWidgetItem(Lista))->setText(0, kNuevo);
}

void FrmDetCom::VerReporte() {
    inicializarLista();
    try {
        QString sql = QStringLiteral("SELECT e.com_id, e.com_fecha, c.cla_des, e.com_saldo, e.com_meses, e.com_cuota, e.com_des FROM "
                                     "enc_compromiso e INNER JOIN clasificacion c ON e.com_clas = c.cla_id WHERE 1 = 1");
        QVariantList v;
        if (id_item(CmbClas) > 0) {
            sql += QStringLiteral(" AND e.com_clas = ?");
            v << id_item(CmbClas);
        }
        sql += QStringLiteral(" AND e.com_fecha >= ? AND e.com_fecha <= ? ORDER BY e.com_id");
        v << DTPDesde->date() << DTPHasta->date();
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            auto* i = new QTreeWidgetItem(Lista);
            i->setText(0, rs.texto(QStringLiteral("com_id")));
            i->setText(1, fecha_texto(rs.fecha(QStringLiteral("com_fecha"))));
            i->setText(2, rs.texto(QStringLiteral("cla_des")));
            i->setText(3, monto(rs.doble(QStringLiteral("com_saldo"))));
            i->setText(4, monto(rs.doble(QStringLiteral("com_meses"))));
            i->setText(5, monto(rs.doble(QStringLiteral("com_cuota"))));
            i->setText(6, rs.texto(QStringLiteral("com_des")));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmDetCom::abrir() {
    QTreeWidgetItem* i = Lista->currentItem();
    if (!i) return;
    mantenimiento_id() = Lista->indexOfTopLevelItem(i) == 0 ? 0 : i->text(0).toInt();
    auto* f = new FrmComPago(this);
    mostrar_formulario_modal(f);
    delete f;
}

// ---------------------------------------------------------------- FrmReaPag

FrmReaPag::FrmReaPag(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmReaPag"));
    setWindowTitle(QStringLiteral("Realizar Pagos"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Seleccione Compromiso"), this);
    auto* h = new QHBoxLayout(g);
    cmbCompromiso = control<QComboBox>(this, QStringLiteral("cmbCompromiso"));
    h->addWidget(cmbCompromiso);
    v->addWidget(g);
    lista = control<QTreeWidget>(this, QStringLiteral("lista"));
    lista->setRootIsDecorated(false);
    lista->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Capital"), QStringLiteral("Intereses"), QStringLiteral("Total"),
                            QStringLiteral("cc_debe"), QStringLiteral("cc_int"), QStringLiteral("id_cuota"), QStringLiteral("com_cost"),
                            QStringLiteral("ren_cuota")});
    v->addWidget(lista, 1);
    auto* b = new QHBoxLayout;
    cmdPagar = boton_nombre(this, QStringLiteral("cmdPagar"), QStringLiteral("Pagar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    b->addWidget(cmdPagar);
    b->addWidget(cmdSalir);
    v->addLayout(b);
    aplicar_estilo_formulario(this);
    cmbCompromiso->addItem(QStringLiteral("(Seleccione)"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT e.com_id, c.cla_des, e.com_des FROM enc_compromiso e INNER JOIN clasificacion c ON "
                                "e.com_clas = c.cla_id INNER JOIN ren_compromiso r ON r.ren_com = e.com_id WHERE r.ren_pago IS NULL "
                                "ORDER BY e.com_id"));
        for (; !rs.eof(); rs.siguiente())
            cmbCompromiso->addItem(item_combo_relleno(rs.texto(QStringLiteral("cla_des")) + QLatin1Char(' ') + rs.texto(QStringLiteral("com_des")),
                                                      rs.texto(QStringLiteral("com_id"))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
    connect(cmbCompromiso, &QComboBox::currentIndexChanged, this, &FrmReaPag::cargar_cuotas_pendientes);
    connect(cmdPagar, &QPushButton::clicked, this, &FrmReaPag::pagar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmReaPag::cargar_cuotas_pendientes() {
    lista->clear();
    cuotas_.clear();
    try {
        cuotas_ = cuotas_pendientes(id_item(cmbCompromiso));
        for (const CuotaPendiente& c : cuotas_) {
            auto* i = new QTreeWidgetItem(lista);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(0, Qt::Unchecked);
            const QStringList t{fecha_texto(c.fecha), monto(c.capital), monto(c.interes), monto(c.capital + c.interes), c.cc_debe, c.cc_int,
                                QString::number(c.id_cuota), c.com_cost.isNull() ? QString() : c.com_cost.toString(), c.ren_cuota};
            for (int k = 0; k < t.size(); ++k) i->setText(k, t[k]);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmReaPag::pagar() {
    ContextoMenu& m = contexto_menu();
    m.retenciones_documento.assign(1, QVariantMap{});
    if (!derecho(2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    if (lista->topLevelItemCount() == 0 || esta_lista_sin_marcas(lista)) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    std::vector<CuotaPendiente> elegidas;
    std::vector<int> ids;
    for (int k = 0; k < lista->topLevelItemCount() && k < int(cuotas_.size()); ++k)
        if (lista->topLevelItem(k)->checkState(0) == Qt::Checked) {
            elegidas.push_back(cuotas_[size_t(k)]);
            ids.push_back(cuotas_[size_t(k)].id_cuota);
        }
    preparar_pago_cuotas(elegidas, valor_visible_combo(cmbCompromiso->currentText(), 250).trimmed());
    Traspaso& t = traspaso();
    m.banco_movimiento = 0;
    t.banco_desde_asiento = 0;
    t.pago_desde_asiento = 0;
    t.banco_cuenta.clear();
    mostrar_formulario_por_nombre(QStringLiteral("FrmIngEgr"));
    // only a saved voucher links the instalments
    if (m.banco_movimiento < 1) return;
    try {
        vincular_cuotas_pagadas(ids, int(m.banco_movimiento));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
    cargar_cuotas_pendientes();
}

}  // namespace morvel
