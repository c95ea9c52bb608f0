#include "logistics/frm_seguimiento.h"

#include "core/db/conexion.h"
#include "core/db/procedimientos_logistica.h"
#include "core/db/recordset.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "logistics/listas_despacho.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmSeguimiento::FrmSeguimiento(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmSeguimiento"));
    setWindowTitle(QStringLiteral("Logistica del Pedido"));
    lista = new QTreeWidget(this);
    lista->setObjectName(QStringLiteral("lista"));
    preparar_lista(lista, {"Estado", "Fecha", "Usuario"});
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lista);
    aplicar_estilo_formulario(this);
    cargar_seguimiento();
}

void FrmSeguimiento::cargar_seguimiento() {
    lista->clear();
    traspaso().cantidad_marcados = 0;
    Recordset rs;
    try {
        seguimientoPedido(rs, conexion(), traspaso().documento_tipo, traspaso().documento_numero.trimmed().toInt());
        for (; !rs.eof(); rs.siguiente()) {
            ++traspaso().cantidad_marcados;
            auto* i = new QTreeWidgetItem(lista);
            i->setText(0, rs.texto(QStringLiteral("status")));
            i->setText(1, rs.fecha_hora(QStringLiteral("hora_mov")).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
            i->setText(2, rs.texto(QStringLiteral("usuario")));
        }
    } catch (const ErrorBD& e) {
        cerrar_recordset(rs);
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
