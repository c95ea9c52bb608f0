#include "production/frm_prod_dia.h"

#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>

#include <algorithm>

namespace morvel {

namespace {

const QStringList kColumnas{QStringLiteral("Número"),   QStringLiteral("Batch"),      QStringLiteral("Artículo"),
                            QStringLiteral("Descripción"), QStringLiteral("Status"),  QStringLiteral("Fecha"),
                            QStringLiteral("Cantidades"), QStringLiteral("Producido"), QStringLiteral("Saldo")};

}  // namespace

FrmProdDia::FrmProdDia(QWidget* padre)
    : ListaProduccion(QStringLiteral("FrmProdDia"), QStringLiteral("Órdenes de Producción"), kColumnas, 1, padre) {
    cmbtipodoc = new QComboBox(fraSeleccion);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    capa_filtros()->addWidget(new QLabel(QStringLiteral("Serie"), fraSeleccion), 1, 4);
    capa_filtros()->addWidget(cmbtipodoc, 1, 5, 1, 2);
    formato_columnas();
    fpLista->aplicar_estructura();
    // A click on a heading from the second column on sorts the orders; "(Nuevo)" stays first.
    ordenar_por_encabezado(2);
}

void FrmProdDia::formato_columnas() {
    const double anchos[] = {7.37, 9.25, 9.08, 38.6, 11.5, 10.5, 12.25, 10.08, 10.25};
    for (int c = 1; c <= 9; ++c) lista().set_ancho_columna(c, anchos[c - 1]);
}

FiltroOrdenes FrmProdDia::filtro() const { return FiltroOrdenes{desde(), hasta(), estado()}; }

void FrmProdDia::llenar_lista() {
    Hoja& h = lista();
    formato_columnas();
    // each order is shown as it is handed on: a failure part way keeps the rows before it
    leer_ordenes_produccion(filtro(), [&](const FilaOrden& o) {
        traspaso_produccion().produccion_batch = o.op_batch;
        const int r = agregar_fila();
        h.escribir_texto(1, r, QString::number(o.op_id));
        h.escribir_texto(2, r, QString::number(o.op_batch));
        h.escribir_texto(3, r, o.op_art);
        h.escribir_texto(4, r, o.descripcion);
        h.escribir_texto(5, r, o.op_status);
        h.escribir_fecha(6, r, o.op_fecha);
        h.set_formato(6, r, QStringLiteral("dd/mm/yyyy"));
        const double numeros[] = {o.op_cant, o.producido, o.saldo};
        for (int c = 7; c <= 9; ++c) {
            h.escribir_numero(c, r, numeros[c - 7]);
            h.set_formato(c, r, c == 7 ? QStringLiteral("0.00") : QStringLiteral("#,##0.00"));
        }
        // Every listed order heads its chain: its row is bold.
        h.modificar_estilo(Rango{1, r, 9, r}, [&](EstiloCelda& e) { e.negrita = o.op_seg == o.op_id; });
    });
}

void FrmProdDia::llenar_impresion(Hoja& hoja) {
    const FiltroOrdenes f = filtro();
    llenar_impresion_ordenes(hoja, f, leer_ordenes_produccion(f));
}

void FrmProdDia::abrir_fila(int fila) {
    traspaso().produccion_lista_indice = 0;
    if (fila == 1 || lista().texto(1, fila) == QLatin1String("(Nuevo)")) {
        abrir_formulario_produccion(QStringLiteral("FrmOrdenProducc"));
        return;
    }
    traspaso_produccion().produccion_batch = lista().texto(2, fila).toInt();
    abrir_formulario_produccion(QStringLiteral("FrmOrdenProducc"), QStringLiteral("txtNro"), lista().texto(1, fila), "buscar_datos");
}

}  // namespace morvel
