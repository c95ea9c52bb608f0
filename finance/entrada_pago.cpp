#include "finance/entrada_pago.h"

#include "core/db/conexion.h"
#include "core/negocio/bancos.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QPushButton>

namespace morvel {

void conectar_banco_movimiento(QWidget* ventana, const ControlesEntradaPago& e)
{
    QComboBox* banco = e.cmbBanco;
    QComboBox* id = e.cmbIDB;
    emparejar_listas(banco, id);
    QObject::connect(e.cmdBanco, &QPushButton::clicked, ventana, [banco, id] {
        const QString antes = banco->currentText();
        mostrar_formulario_por_nombre(QStringLiteral("FrmBancos"));
        try {
            cargar_combos_bancos(banco, id, 0, false);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
        if (!antes.isEmpty())
            banco->setCurrentIndex(banco->findText(antes));
    });
}

}  // namespace morvel
