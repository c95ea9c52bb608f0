#include "production/frm_tarea.h"

#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "production/frm_orden_producc.h"
#include "production/orden_produccion.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmTarea::FrmTarea(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmTarea"));
    setWindowTitle(QStringLiteral("Tareas"));
    auto* capa = new QVBoxLayout(this);
    fpLista = new VistaHoja(*hoja_, this);
    fpLista->setObjectName(QStringLiteral("fpLista"));
    capa->addWidget(fpLista, 1);
    auto* botones = new QHBoxLayout;
    cmdVer = new QPushButton(QStringLiteral("Secuencias"), this);
    cmdVer->setObjectName(QStringLiteral("cmdVer"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    botones->addWidget(cmdVer);
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    connect(cmdVer, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmSecuencia")); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    connect(fpLista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir(i.row() + 1); });
    aplicar_estilo_formulario(this);
    cargar_tareas();
}

FrmTarea::~FrmTarea() = default;

void FrmTarea::cargar_tareas() {
    Hoja& h = *hoja_;
    h.limpiar();
    h.set_columnas(7);
    h.set_titulos_columnas({QStringLiteral("Batch"), QStringLiteral("Fecha"), QStringLiteral("Cantidad"), QStringLiteral("Procesado"),
                            QStringLiteral("Pendiente")});
    h.set_filas(1);
    h.escribir_texto(1, 1, QStringLiteral("(Nuevo)"));
    try {
        const auto tareas = tareas_orden_produccion(traspaso().produccion_lista_indice);
        h.set_filas(1 + int(tareas.size()));
        int r = 2;
        for (const TareaOrden& t : tareas) {
            h.escribir_texto(1, r, t.descripcion);
            h.escribir_texto(2, r, t.op_fecha.toString(QStringLiteral("dd/MM/yyyy")));
            h.escribir_numero(3, r, t.op_cant);
            h.escribir_numero(4, r, t.producido);
            h.escribir_numero(5, r, t.pendiente);
            h.escribir_numero(6, r, t.op_id);
            h.escribir_numero(7, r, t.op_batch);
            for (int c = 1; c <= 7; ++c)
                h.modificar_estilo(c, r, [&](EstiloCelda& e) {
                    e.negrita = t.principal;
                    e.bloqueada = true;
                });
            ++r;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    h.ocultar_columna(6);
    h.ocultar_columna(7);
    bloquear_hoja_reporte(h);  // the list is for reading and double clicking only
    fpLista->aplicar_estructura();
}

void FrmTarea::abrir(int fila) {
    Hoja& h = *hoja_;
    if (fila < 1 || fila > h.filas()) return;
    if (fila > 1 && h.estilo(1, fila).negrita) {
        mostrar_advertencia(QStringLiteral("Es un producto terminado no se puede visualizar"));
        return;
    }
    const int batch = traspaso_produccion().produccion_batch;
    // A separate order window of its own, above the main order's, which stays as it is.
    auto* orden = new FrmOrdenProducc;
    orden->setAttribute(Qt::WA_DeleteOnClose);
    if (fila > 1) {
        traspaso_produccion().produccion_batch = int(h.numero(7, fila));
        orden->txtNro->setText(QString::number(int(h.numero(6, fila))));
        orden->buscar_datos();
    }
    mostrar_formulario_modal(orden);
    traspaso_produccion().produccion_batch = batch;
    cargar_tareas();
}

}  // namespace morvel
