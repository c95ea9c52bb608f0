#include "production/frm_lista_batch.h"

#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "production/lista_batch.h"

namespace morvel {

namespace {

const QStringList kColumnas{QStringLiteral("Número"),   QStringLiteral("Batch"),       QStringLiteral("Descripción"),
                            QStringLiteral("Status"),   QStringLiteral("Fecha"),       QStringLiteral("Cantidades"),
                            QStringLiteral("Producido"), QStringLiteral("Saldo")};

}  // namespace

FrmListaBatch::FrmListaBatch(QWidget* padre)
    : ListaProduccion(QStringLiteral("FrmListaBatch"), QStringLiteral("Listado de Mezclas (Batch)"), kColumnas, 1, padre) {
    fpLista->setToolTip(QStringLiteral("Doble clic para ver la información o agregar una nuevo documento"));
}

FiltroOrdenes FrmListaBatch::filtro() const { return FiltroOrdenes{desde(), hasta(), estado()}; }

void FrmListaBatch::llenar_lista() {
    Hoja& h = lista();
    for (const FilaBatch& b : leer_lista_batch(filtro())) {
        const FilaOrden& o = b.orden;
        const int r = agregar_fila();
        h.escribir_texto(1, r, QString::number(o.op_id));
        h.escribir_texto(2, r, QString::number(o.op_batch));
        h.escribir_texto(3, r, o.descripcion);
        h.escribir_texto(4, r, o.op_status);
        h.escribir_fecha(5, r, o.op_fecha);
        h.set_formato(5, r, QStringLiteral("dd/mm/yyyy"));
        h.escribir_numero(6, r, o.op_cant);
        h.escribir_numero(7, r, o.producido);
        h.escribir_numero(8, r, o.saldo);
        for (int c = 6; c <= 8; ++c) h.set_formato(c, r, QStringLiteral("#,##0.00"));
        const bool negrita = b.principal && !b.tarea;
        h.modificar_estilo(Rango{1, r, 8, r}, [negrita](EstiloCelda& e) { e.negrita = negrita; });
    }
}

void FrmListaBatch::llenar_impresion(Hoja& hoja) {
    const FiltroOrdenes f = filtro();
    llenar_impresion_ordenes(hoja, f, leer_ordenes_batch(f));
}

void FrmListaBatch::abrir_fila(int fila) {
    traspaso().produccion_lista_indice = 0;
    if (fila == 1) {
        abrir_formulario_produccion(QStringLiteral("FrmOrdenProducc"));
        return;
    }
    traspaso_produccion().produccion_batch = lista().texto(2, fila).toInt();
    abrir_formulario_produccion(QStringLiteral("FrmOrdenProducc"), QStringLiteral("txtNro"), lista().texto(1, fila), "buscar_datos");
}

}  // namespace morvel
