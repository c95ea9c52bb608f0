#include "finance/campos_banco.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/bancos.h"
#include "core/rutinas/numeros_control.h"

#include "core/ui/controles.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace morvel {

void crear_campos_movimiento(QWidget* f, CamposMovimiento& c, bool con_igtf)
{
    c.cmbBancoE = control<QComboBox>(f, QStringLiteral("cmbBancoE"));
    c.cmbBancoEID = control<QComboBox>(f, QStringLiteral("cmbBancoEID"));
    c.cmbBancoI = control<QComboBox>(f, QStringLiteral("cmbBancoI"));
    c.cmbBancoIID = control<QComboBox>(f, QStringLiteral("cmbBancoIID"));
    c.cmbBancoEID->hide();
    c.cmbBancoIID->hide();
    c.chkDTPFecha = control<QCheckBox>(f, QStringLiteral("chkDTPFecha"));
    c.DTPFecha = control<QDateEdit>(f, QStringLiteral("DTPFecha"));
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
    c.txtcompEgr = control<QLineEdit>(f, QStringLiteral("txtcompEgr"));
    c.cmbObras = control<QComboBox>(f, QStringLiteral("cmbObras"));
    c.chkrecargo = control<QCheckBox>(f, QStringLiteral("chkrecargo"));
    c.chkrecargo->setText(QStringLiteral("Recargo Comisión"));
    c.chkDiferido = control<QCheckBox>(f, QStringLiteral("chkDiferido"));
    c.chkDiferido->setText(QStringLiteral("Diferido"));
    c.ChkEndosable = control<QCheckBox>(f, QStringLiteral("ChkEndosable"));
    c.ChkEndosable->setText(QStringLiteral("No Endosable"));
}

void proponer_cheque(CamposMovimiento& c, bool con_ceros)
{
    if (c.cmbFp->currentText().trimmed() != QLatin1String("CH") || !c.txtNroDepCh->text().trimmed().isEmpty())
        return;
    const QString cuenta = c.cmbBancoEID->currentText().trimmed();
    if (cuenta.isEmpty())
        return;
    const int libre = buscar_siguiente_cheque_libre(cuenta);
    if (libre > 0)
        c.txtNroDepCh->setText(con_ceros ? QStringLiteral("%1").arg(libre, 8, 10, QLatin1Char('0')) : QString::number(libre));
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

namespace {

// Watches the number box losing the focus to another control of the form (not to a box or
// another window opening, nor to the form closing).
class VigiaNumeroCheque : public QObject {
public:
    VigiaNumeroCheque(CamposMovimiento& c, std::function<bool()> es_nuevo)
        : QObject(c.txtNroDepCh), c_(c), es_nuevo_(std::move(es_nuevo)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::FocusOut)
            return false;
        switch (static_cast<QFocusEvent*>(e)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
            break;
        default:
            return false;
        }
        QLineEdit* caja = c_.txtNroDepCh;
        if (o != caja || !caja->window()->isVisible() || !es_nuevo_())
            return false;
        if (!numero_cheque_aceptable(c_))
            QTimer::singleShot(0, caja, [caja] { caja->setFocus(Qt::OtherFocusReason); });
        return false;
    }

private:
    CamposMovimiento& c_;
    std::function<bool()> es_nuevo_;
};

}  // namespace

void vigilar_numero_cheque(CamposMovimiento& c, std::function<bool()> es_nuevo)
{
    c.txtNroDepCh->installEventFilter(new VigiaNumeroCheque(c, std::move(es_nuevo)));
}

void llenar_listas_movimiento(CamposMovimiento& c)
{
    llenar_cuentas(c.cmbBancoE, c.cmbBancoEID);
    llenar_cuentas(c.cmbBancoI, c.cmbBancoIID);
    llenar_obras(c.cmbObras);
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
    QObject::connect(nombres, qOverload<int>(&QComboBox::currentIndexChanged), codigos, &QComboBox::setCurrentIndex);
}

void elegir_cuenta(QComboBox* nombres, QComboBox* codigos, const QString& codigo)
{
    const int i = codigos->findText(codigo);
    if (i >= 0) {
        codigos->setCurrentIndex(i);
        nombres->setCurrentIndex(i);
    }
}

void llenar_obras(QComboBox* combo)
{
    combo->addItem(QStringLiteral("(Seleccione)"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_ff IS NULL ORDER BY obr_des"));
        for (; !rs.eof(); rs.siguiente())
            combo->addItem(rs.texto(QStringLiteral("obr_des")) + QString(500, QLatin1Char(' ')) + rs.texto(QStringLiteral("obr_id")));
    } catch (const ErrorBD&) {
        // a company without works keeps the list with its first item only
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
    for (int i = 1; i < combo->count(); ++i)
        if (combo->itemText(i).right(50).trimmed().toInt() == id)
            combo->setCurrentIndex(i);
}

}  // namespace morvel
