#include "finance/campos_banco.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/bancos.h"

#include <QComboBox>

namespace morvel {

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
