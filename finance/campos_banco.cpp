#include "finance/campos_banco.h"

#include "config/servicio_monedas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/bancos.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/numeros_control.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/clave_supervisor.h"
#include "core/permisos.h"
#include "finance/frm_i_conf.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"

#include "core/ui/controles.h"
#include "core/ui/interfaz.h"
#include "finance/comprobantes_banco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace morvel {

void crear_campos_movimiento(QWidget* f, CamposMovimiento& c, bool con_igtf, GuardarNoEndosable no_endosable)
{
    c.cmbBancoE = control<QComboBox>(f, QStringLiteral("cmbBancoE"));
    c.cmbBancoEID = control<QComboBox>(f, QStringLiteral("cmbBancoEID"));
    c.cmbBancoI = control<QComboBox>(f, QStringLiteral("cmbBancoI"));
    c.cmbBancoIID = control<QComboBox>(f, QStringLiteral("cmbBancoIID"));
    c.cmbBancoEID->hide();
    c.cmbBancoIID->hide();
    c.chkDTPFecha = control<QCheckBox>(f, QStringLiteral("chkDTPFecha"));
    c.DTPFecha = control<CajaFecha>(f, QStringLiteral("DTPFecha"));
    c.DTPFecha->setCalendarPopup(true);
    c.DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    c.DTPFecha->setDate(QDate::currentDate());
    c.chkDTPFecha->setChecked(false);
    c.cmbFp = control<QComboBox>(f, QStringLiteral("cmbFp"));
    llenar_formas_pago(c.cmbFp, con_igtf);
    c.cmbFp->setEditable(true);
    c.txtNroDepCh = control<QLineEdit>(f, QStringLiteral("txtNroDepCh"));
    c.cmbClasificacion = control<QComboBox>(f, QStringLiteral("cmbClasificacion"));
    llenar_clasificacion_beneficiario(c.cmbClasificacion);
    c.txtcodBenef = control<QLineEdit>(f, QStringLiteral("txtcodBenef"));
    c.txtDescBenef = control<QLineEdit>(f, QStringLiteral("txtDescBenef"));
    c.txtconcepto = control<QLineEdit>(f, QStringLiteral("txtconcepto"));
    c.txtMonto = control<QLineEdit>(f, QStringLiteral("txtMonto"));
    limitar_digitos(c.txtMonto, QStringLiteral("Monto"));
    c.txtcompEgr = control<QLineEdit>(f, QStringLiteral("txtcompEgr"));
    c.cmbObras = control<QComboBox>(f, QStringLiteral("cmbObras"));
    c.chkrecargo = control<QCheckBox>(f, QStringLiteral("chkrecargo"));
    c.chkrecargo->setText(QStringLiteral("Recargo Comisión"));
    c.chkDiferido = control<QCheckBox>(f, QStringLiteral("chkDiferido"));
    c.chkDiferido->setText(QStringLiteral("Diferido"));
    c.ChkEndosable = control<QCheckBox>(f, QStringLiteral("ChkEndosable"));
    c.ChkEndosable->setText(QStringLiteral("No Endosable"));
    // the user's last choice, kept for the next voucher or transfer
    c.ChkEndosable->setChecked(a_numero(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne"), 0)) != 0);
    if (no_endosable == GuardarNoEndosable::AlEntrar) {
        // the value the box has as the user comes to it (not as the window comes back)
        QCheckBox* caja = c.ChkEndosable;
        al_entrar(caja, [caja] {
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne"), caja->isChecked() ? 1 : 0);
        });
    } else {
        QObject::connect(c.ChkEndosable, &QCheckBox::clicked, c.ChkEndosable, [](bool marcado) {
            guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne"), marcado ? 1 : 0);
        });
    }
    c.txtCC = control<QLineEdit>(f, QStringLiteral("txtCC"));
    c.lblDescripcc = control<QLabel>(f, QStringLiteral("lblDescripcc"));
    c.Barra = control<QStatusBar>(f, QStringLiteral("Barra"));
    c.Barra->setSizeGripEnabled(false);
    c.campo_con_foco = 0;
}

void proponer_cheque(CamposMovimiento& c)
{
    if (c.cmbFp->currentText().trimmed() != QLatin1String("CH") || c.cmbBancoE->isHidden())
        return;
    c.cmbBancoEID->setCurrentIndex(c.cmbBancoE->currentIndex());
    if (!c.txtNroDepCh->text().trimmed().isEmpty())
        return;
    // 0 when the account's books have no free cheque left
    const int libre = buscar_siguiente_cheque_libre(c.cmbBancoEID->currentText().trimmed());
    c.txtNroDepCh->setText(c.cheque_con_ceros ? QStringLiteral("%1").arg(libre, 8, 10, QLatin1Char('0')) : QString::number(libre));
}

bool numero_cheque_aceptable(const CamposMovimiento& c)
{
    const QString forma = c.cmbFp->currentText().trimmed();
    if (forma != QLatin1String("CH"))
        return true;
    const QString numero = c.txtNroDepCh->text().trimmed();
    if (numero.isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un número de movimiento"));
        return false;
    }
    return !existe_cheque_registrado(numero, c.cmbBancoEID->currentText().trimmed(), forma);
}

void vigilar_numero_cheque(CamposMovimiento& c, std::function<bool()> es_nuevo)
{
    // the user leaving the number box for another control of the form (not a box or another
    // window opening, nor the form closing)
    QLineEdit* caja = c.txtNroDepCh;
    CamposMovimiento* campos = &c;
    al_salir(caja, [campos, caja, es_nuevo = std::move(es_nuevo)] {
        if (!caja->window()->isVisible() || !es_nuevo())
            return;
        if (!numero_cheque_aceptable(*campos))
            QTimer::singleShot(0, caja, [caja] { caja->setFocus(Qt::OtherFocusReason); });
    });
}

void proponer_numero_efectivo(CamposMovimiento& c)
{
    if (c.cmbFp->currentText().trimmed() != QLatin1String("EF") || !c.txtNroDepCh->text().trimmed().isEmpty())
        return;
    try {
        c.txtNroDepCh->setText(tomar_numero_efectivo(conexion()));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

std::optional<QString> nombre_beneficiario_clasificado(int clasificacion, const QString& codigo)
{
    const QString clave = codigo.trimmed();
    if (clave.isEmpty())
        return std::nullopt;
    bool ok = false;
    switch (clasificacion) {
    case 0:
        if (clave.size() < 2)
            return std::nullopt;
        // the type letter, a blank and the code; without the blank the second character is lost
        return razon_social_cliente(clave.left(1), clave.right(clave.size() - 2));
    case 1:
        return buscar_razon_social_proveedor(clave);
    case 2: {
        const int id = clave.toInt(&ok);
        if (!ok)
            return std::nullopt;
        return describir_trabajador(id, 0);
    }
    case 3: {
        const int id = clave.toInt(&ok);
        if (!ok)
            return std::nullopt;
        return nombre_beneficiario(id);
    }
    default:
        return std::nullopt;
    }
}

void completar_nombre_beneficiario(CamposMovimiento& c)
{
    try {
        if (const std::optional<QString> nombre = nombre_beneficiario_clasificado(c.cmbClasificacion->currentIndex(), c.txtcodBenef->text()))
            c.txtDescBenef->setText(*nombre);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void buscar_beneficiario(CamposMovimiento& c)
{
    static constexpr int kTipos[] = {2, 3, 10, 5};
    Traspaso& t = traspaso();
    const int tipo_anterior = t.busqueda_tipo;
    const int posicion = std::clamp(c.cmbClasificacion->currentIndex(), 0, 3);
    t.busqueda_codigo.clear();
    t.busqueda_tipo = kTipos[posicion];
    t.busqueda_texto = c.txtcodBenef->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    // the answer replaces the code, an abandoned search's empty one too
    const QString codigo = t.busqueda_codigo.trimmed();
    c.txtcodBenef->setText(posicion == 0 ? (t.busqueda_valor2.trimmed() + QLatin1Char(' ') + codigo).trimmed() : codigo);
    t.busqueda_tipo = tipo_anterior;
}

void editar_informacion_adicional(QWidget* formulario, int id_mov, const QString& concepto, const QString& beneficiario,
                                  QString& id_benef2, QString& beneficiario2)
{
    const QString autorizado = pedir_clave_supervisor();
    if (autorizado.isEmpty())
        return;
    registrar_auditoria(QStringLiteral("Entró a modificar observaciones de Ingresos/Egresos acceso permitido por ") + autorizado +
                            QStringLiteral(" nro mov ") + QString::number(id_mov) + QLatin1Char(' ') + concepto +
                            QStringLiteral(" / ") + beneficiario,
                        formulario);
    // the dialog's payee search leaves its own kind behind: the form's is put back
    const int tipo_busqueda = traspaso().busqueda_tipo;
    FrmIConf info(id_benef2, beneficiario2, traspaso().texto_pasado, formulario);
    const int resultado = ui().ejecutar_modal(info);
    traspaso().busqueda_tipo = tipo_busqueda;
    if (resultado != QDialog::Accepted)
        return;
    id_benef2 = info.txtcodBenef->text().trimmed();
    beneficiario2 = info.txtDescBenef->text();
    traspaso().texto_pasado = info.txtconcepto->text();
}

void buscar_cuenta_contable(QLineEdit* caja)
{
    Traspaso& t = traspaso();
    const int tipo_anterior = t.busqueda_tipo;
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 0;
    t.busqueda_texto = caja->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    t.busqueda_tipo = tipo_anterior;
    caja->setText(t.busqueda_codigo.trimmed());
}

QString numero_plano_caja(const QString& texto)
{
    double v = 0;
    if (!leer_numero_regional(texto.trimmed(), v))
        v = 0;
    QString t = QString::number(v, 'f', 10);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

namespace {

// The keys of the shared header's beneficiary code and accounting account.
void describir_cuenta(CamposMovimiento& c)
{
    try {
        c.lblDescripcc->setText(buscar_descripcion_cuenta_contable(c.txtCC->text().trimmed()));
    } catch (const ErrorBD&) {
        // a look-up aid: a failing look-up leaves the label as it was
    }
}

class TeclasCampos : public QObject {
public:
    TeclasCampos(CamposMovimiento& c, QWidget* despues_beneficiario, QWidget* despues_cuenta, std::function<bool()> activo,
                 QObject* dueno)
        : QObject(dueno), c_(c), despues_beneficiario_(despues_beneficiario), despues_cuenta_(despues_cuenta), activo_(std::move(activo))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !activo_())
            return false;
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        const bool entrar = tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_F4;
        // the focus the form moves on after a search leaves the box as the user's leaving does
        if (o == c_.txtcodBenef && entrar) {
            buscar_beneficiario(c_);
            completar_nombre_beneficiario(c_);
            if (despues_beneficiario_)
                despues_beneficiario_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (o == c_.txtcodBenef && tecla == Qt::Key_F5) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmBenef"));
            return true;
        }
        // Enter in the account box is the form's (it moves to the next field): F4 searches
        if (o == c_.txtCC && tecla == Qt::Key_F4) {
            buscar_cuenta_contable(c_.txtCC);
            describir_cuenta(c_);
            if (despues_cuenta_)
                despues_cuenta_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }

private:
    CamposMovimiento& c_;
    QWidget* despues_beneficiario_;
    QWidget* despues_cuenta_;
    std::function<bool()> activo_;
};


}  // namespace

void atender_campos_movimiento(CamposMovimiento& c, QWidget* despues_beneficiario, QWidget* despues_cuenta,
                               std::function<bool()> activo)
{
    auto* teclas = new TeclasCampos(c, despues_beneficiario, despues_cuenta, activo, c.txtcodBenef);
    c.txtcodBenef->installEventFilter(teclas);
    c.txtCC->installEventFilter(teclas);
    CamposMovimiento* campos = &c;
    // the user coming to a field: the beneficiary code's hint; which field Enter acts from
    al_entrar(c.txtcodBenef, [campos, activo] {
        if (!activo())
            return;
        campos->Barra->showMessage(QStringLiteral("Coloque parte del nombre o F4 para ver el catálogo"));
        campos->campo_con_foco = 7;
    });
    for (QWidget* w : std::initializer_list<QWidget*>{c.cmbFp, c.cmbBancoE, c.cmbBancoI, c.cmbClasificacion, c.txtconcepto,
                                                     c.txtDescBenef, c.txtMonto, c.txtNroDepCh})
        al_entrar(w, [campos, activo] {
            if (activo())
                campos->campo_con_foco = 0;
        });
    // the user leaving a field for another of the form (not a box or another window opening,
    // nor the form closing)
    const auto al_dejar = [campos, activo](QWidget* w, std::function<void()> paso) {
        al_salir(w, [campos, activo, paso = std::move(paso)] {
            if (activo() && campos->txtcodBenef->window()->isVisible())
                paso();
        });
    };
    al_dejar(c.txtcodBenef, [campos] { completar_nombre_beneficiario(*campos); });
    al_dejar(c.txtCC, [campos] { describir_cuenta(*campos); });
    al_dejar(c.cmbFp, [campos] {
        proponer_numero_efectivo(*campos);
        proponer_cheque(*campos);
    });
}

void mostrar_monedas_movimiento(CamposMovimiento& c, const QString& modulo, int id_mov, const QString& aviso_sin_fecha)
{
    if (!c.chkDTPFecha->isChecked()) {
        mostrar_advertencia(aviso_sin_fecha);
        return;
    }
    double monto = 0;
    if (!leer_numero_regional(c.txtMonto->text(), monto))
        monto = 0;
    EstadoMonedas& m = estado_monedas();
    m.mm_monto = monto;
    m.mm_modulo = modulo;
    m.mm_tipo_doc.clear();
    m.mm_numero.clear();
    m.mm_proveedor.clear();
    m.mm_id_mov = 0;
    m.mm_id_asiento = id_mov;
    m.mm_id = 0;
    m.mm_moneda = c.DTPFecha->date();
    mostrar_formulario_por_nombre(QStringLiteral("FrmMM"));
}

void llenar_listas_movimiento(CamposMovimiento& c, bool obras_abiertas)
{
    llenar_cuentas(c.cmbBancoE, c.cmbBancoEID);
    llenar_cuentas(c.cmbBancoI, c.cmbBancoIID);
    llenar_obras(c.cmbObras, obras_abiertas);
}

void llenar_formas_pago(QComboBox* combo, bool con_igtf)
{
    for (const char* f : {"EF", "CH", "DP", "TR", "TC", "TD", "OT", "NC", "ND", "TF", "DL", "BA", "ZE", "PM"})
        if (con_igtf || QLatin1String(f) != QLatin1String("TF"))
            combo->addItem(QString::fromLatin1(f));
}

void llenar_clasificacion_beneficiario(QComboBox* combo)
{
    combo->addItems({QStringLiteral("Clientes"), QStringLiteral("Proveedores"), QStringLiteral("Trabajador"), QStringLiteral("Otros")});
}

void llenar_cuentas(QComboBox* nombres, QComboBox* codigos)
{
    cargar_combos_bancos(nombres, codigos, 1, false);
    emparejar_listas(nombres, codigos);
}

void elegir_cuenta(QComboBox* nombres, QComboBox* codigos, const QString& codigo)
{
    const int i = codigos->findText(codigo);
    if (i >= 0) {
        codigos->setCurrentIndex(i);
        nombres->setCurrentIndex(i);
    }
}

void llenar_obras(QComboBox* combo, bool solo_abiertas)
{
    combo->addItem(QStringLiteral("(Seleccione)"));
    try {
        Recordset rs;
        rs.abrir(solo_abiertas ? QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_ff IS NULL ORDER BY obr_des")
                               : QStringLiteral("SELECT obr_id, obr_des FROM obras ORDER BY obr_des"));
        for (; !rs.eof(); rs.siguiente())
            combo->addItem(item_combo_relleno(rs.texto(QStringLiteral("obr_des")), rs.texto(QStringLiteral("obr_id"))));
    } catch (const ErrorBD& e) {
        // the list keeps its first item; the opening goes on
        mostrar_advertencia(QString(), e.mensaje());
    }
}

int obra_elegida(const QComboBox* combo)
{
    if (combo->currentIndex() <= 0)
        return 0;
    return combo->currentText().right(50).trimmed().toInt();
}

void elegir_obra(QComboBox* combo, int id)
{
    combo->setCurrentIndex(0);
    if (id <= 0)
        return;
    for (int i = 1; i < combo->count(); ++i)
        if (combo->itemText(i).right(50).trimmed().toInt() == id) {
            combo->setCurrentIndex(i);
            return;
        }
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT obr_des FROM obras WHERE obr_id = ?"), {id});
        if (rs.eof())
            return;
        combo->addItem(item_combo_relleno(rs.texto(QStringLiteral("obr_des")), QString::number(id)));
        combo->setCurrentIndex(combo->count() - 1);
    } catch (const ErrorBD&) {
    }
}

}  // namespace morvel
