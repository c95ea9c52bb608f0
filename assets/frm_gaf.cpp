#include "assets/frm_gaf.h"

#include "assets/activos.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_activos.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

namespace {

const QString kNuevo = QStringLiteral("(Nuevo)");

}  // namespace

FrmGAF::FrmGAF(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmGAF"));
    setWindowTitle(QStringLiteral("Generar Activo Fijos"));
    auto* v = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* f = new QFormLayout(marco);
    CmbActivoFijo = control<QComboBox>(marco, QStringLiteral("CmbActivoFijo"));
    txtCodigo = control<QLineEdit>(marco, QStringLiteral("txtCodigo"));
    txtDes = control<QLineEdit>(marco, QStringLiteral("txtDes"));
    txtDeuda = control<QLineEdit>(marco, QStringLiteral("txtDeuda"));
    txtGaa = control<QLineEdit>(marco, QStringLiteral("txtGaa"));
    txtMonto = control<QLineEdit>(marco, QStringLiteral("txtMonto"));
    DTPFecha = control<CajaFecha>(marco, QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    txtCantidad = control<QLineEdit>(marco, QStringLiteral("txtCantidad"));
    limitar_digitos({{txtDeuda, QStringLiteral("Precio")},
                     {txtGaa, QStringLiteral("Gasto Adm")},
                     {txtMonto, QStringLiteral("Total")},
                     {txtCantidad, QStringLiteral("Meses")}});
    txtDebe = control<QLineEdit>(marco, QStringLiteral("txtDebe"));
    txtHaber = control<QLineEdit>(marco, QStringLiteral("txtHaber"));
    for (QLineEdit* c : {txtDeuda, txtGaa, txtMonto, txtCantidad}) c->setAlignment(Qt::AlignRight);
    f->addRow(QStringLiteral("Grupo A.F:"), CmbActivoFijo);
    f->addRow(QStringLiteral("Código:"), txtCodigo);
    f->addRow(QStringLiteral("Descripción:"), txtDes);
    f->addRow(QStringLiteral("Precio"), txtDeuda);
    f->addRow(QStringLiteral("Gasto Adm"), txtGaa);
    f->addRow(QStringLiteral("Total"), txtMonto);
    f->addRow(QStringLiteral("A Partir"), DTPFecha);
    f->addRow(QStringLiteral("Meses"), txtCantidad);
    f->addRow(QStringLiteral("CC Debe"), txtDebe);
    f->addRow(QStringLiteral("CC Haber"), txtHaber);
    v->addWidget(marco);
    CmdAdd = boton_nombre(this, QStringLiteral("CmdAdd"), QStringLiteral("Generar"));
    v->addWidget(CmdAdd);
    txtCodigo->setText(kNuevo);
    DTPFecha->setDate(hoy());
    for (QLineEdit* c : {txtDebe, txtHaber}) c->installEventFilter(this);
    al_entrar(txtCodigo, [this] {
        if (txtCodigo->text().trimmed() == kNuevo) txtCodigo->clear();
    });
    al_salir(txtCodigo, [this] {
        if (txtCodigo->text().trimmed().isEmpty()) txtCodigo->setText(kNuevo);
    });
    // Every change of the group, the list's own filling included, takes the group and its accounts.
    connect(CmbActivoFijo, &QComboBox::currentIndexChanged, this, &FrmGAF::elegir_grupo);
    connect(CmdAdd, &QPushButton::clicked, this, &FrmGAF::generar);
    aplicar_estilo_formulario(this);
    cargar_combo(QStringLiteral("(Seleccione)"), CmbActivoFijo, QStringLiteral("SELECT act_id, act_Des FROM grupo_activo_fijo ORDER BY act_des"));
    CmbActivoFijo->setCurrentIndex(0);
}

bool FrmGAF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4) {
            auto* c = static_cast<QLineEdit*>(o);
            Traspaso& t = traspaso();
            t.busqueda_codigo.clear();
            t.busqueda_tipo = 0;
            t.busqueda_texto = c->text();
            mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
            c->setText(t.busqueda_codigo);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmGAF::elegir_grupo() {
    traspaso_activos().activo_fijo_modo = 0;
    if (CmbActivoFijo->currentIndex() <= 0) return;
    const int id = valor_oculto_combo(CmbActivoFijo->currentText()).toInt();
    traspaso_activos().activo_fijo_modo = id;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT act_debe, act_haber FROM grupo_activo_fijo WHERE act_id = ?"), {id});
        if (!rs.eof()) {
            txtDebe->setText(rs.texto(QStringLiteral("act_debe")));
            txtHaber->setText(rs.texto(QStringLiteral("act_haber")));
        }
    } catch (const ErrorBD&) {
    }
}

void FrmGAF::generar() {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0)
        return mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
    if (CmbActivoFijo->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Tiene que seleccionar un activo fijo"));
        CmbActivoFijo->setFocus();
        return;
    }
    const std::pair<QLineEdit*, const char*> vacios[] = {{txtCodigo, "Tiene que seleccionar un producto"},
                                                          {txtDes, "Tiene que seleccionar una descripción"},
                                                          {txtMonto, "Tiene que especificar un monto"},
                                                          {txtCantidad, "Tiene que seleccionar una cantidad"}};
    for (const auto& [c, m] : vacios)
        if (c->text().isEmpty()) {
            mostrar_advertencia(QString::fromUtf8(m));
            txtCodigo->setFocus();
            return;
        }
    for (auto [c, lado] : {std::pair{txtDebe, QStringLiteral("Debe")}, std::pair{txtHaber, QStringLiteral("Haber")}}) {
        if (c->text().trimmed().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar la cuenta contable del ") + lado + u' ');
        if (!existe_codigo_plan_cuentas(c->text().trimmed()))
            return mostrar_advertencia(QStringLiteral("La cuenta contable del ") + lado + QStringLiteral(" no existe en el plan de cuentas"));
    }
    if (!preguntar(QStringLiteral("¿Confirma guardar el activo \r") + txtCodigo->text() + u' ' + txtDes->text() + u'\r' + txtCantidad->text() +
                   QStringLiteral("  Cuotas Mensuales\r") + QStringLiteral("A partir del ") + fecha_dma(DTPFecha->date()) + u'\r' +
                   QStringLiteral("Total del Activo ") + txtMonto->text() + QStringLiteral(" ?")))
        return;
    generar_activo_fijo();
}

void FrmGAF::generar_activo_fijo() {
    GeneracionActivo g;
    g.grupo = traspaso_activos().activo_fijo_modo;
    bool ok = false;
    g.meses = txtCantidad->text().trimmed().toInt(&ok);
    // A box without a whole number fails as the conversion does; a count of 0 or below is refused
    // before anything is written.
    if (!ok) return mostrar_advertencia(texto_tipos_no_coinciden());
    if (g.meses <= 0) return mostrar_advertencia(QStringLiteral("La cantidad debe ser mayor que cero"));
    if (preguntar(QStringLiteral("¿Desea generar el asiento inicial?"))) {
        const std::optional<QString> r = ui().entrada(sesion().titulo_informacion, QStringLiteral("Introduzca la fecha"), fecha_dma(DTPFecha->date()));
        const QDate d = r ? leer_fecha_escrita(*r).value_or(QDate()) : QDate();
        // a cancelled prompt or an answer that is no date fails before anything is written
        if (!d.isValid()) return mostrar_advertencia(texto_tipos_no_coinciden());
        g.asiento_inicial = true;
        g.fecha_asiento = d;
    }
    const double total = a_numero(txtMonto->text());
    txtMonto->setText(numero_editable(total));
    g.codigo = txtCodigo->text();
    g.descripcion = txtDes->text();
    g.precio = a_numero(txtDeuda->text());
    g.gasto = a_numero(txtGaa->text());
    g.total = total;
    g.fecha = DTPFecha->date();
    g.debe = txtDebe->text();
    g.haber = txtHaber->text();
    ActivoGenerado r;
    try {
        r = morvel::generar_activo_fijo(conexion(), g);
    } catch (const ErrorActivo& e) {
        return mostrar_advertencia(e.mensaje());
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    txtCodigo->setText(r.codigo);
    if (r.asiento_id != 0) {
        traspaso().reporte_cuenta_desde = r.asiento_numero;
        traspaso().reporte_cuenta_hasta = QString::number(r.asiento_id);
        mostrar_formulario_por_nombre(QStringLiteral("FrmAsientos"));
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_decision,
                 QStringLiteral("Proceso realizado con Éxito!!!, Vaya a compras => activos fijos y verifique los montos"));
    accept();
}

}  // namespace morvel
