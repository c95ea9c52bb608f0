#include "inventory/frm_costo_prom.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmCostoProm::FrmCostoProm(QWidget* padre) : QWidget(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmCostoProm"));
    setWindowTitle(QStringLiteral("Costo"));
    setAttribute(Qt::WA_DeleteOnClose);
    lblArticulo = new QLabel(this);
    lblArticulo->setObjectName(QStringLiteral("lblArticulo"));
    auto boton = [this](const QString& texto, const char* nombre) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    cmdAceptar = boton(QStringLiteral("Guardar"), "cmdAceptar");
    cmdReajuste = boton(QStringLiteral("Re-Ajustar Costo"), "cmdReajuste");
    cmdEliminar = boton(QStringLiteral("Eliminar"), "cmdEliminar");
    cmdEliminar->setToolTip(QStringLiteral("Elimina los movimientos en pantalla"));
    CmdSalir = boton(QStringLiteral("Salir"), "CmdSalir");
    fpLista = new VistaHoja(*hoja_, this);
    fpLista->setObjectName(QStringLiteral("fpLista"));
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAceptar, cmdReajuste, cmdEliminar, CmdSalir}) botones->addWidget(b);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblArticulo);
    capa->addWidget(fpLista, 1);
    capa->addLayout(botones);
    aplicar_estilo_formulario(this);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmCostoProm::guardar);
    connect(cmdReajuste, &QPushButton::clicked, this, &FrmCostoProm::reajustar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmCostoProm::eliminar);
    connect(CmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(fpLista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_documento(i.row() + 1); });
}

FrmCostoProm::~FrmCostoProm() { delete fpLista; }

void FrmCostoProm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    cargar_historial_costo();
}

void FrmCostoProm::cargar_historial_costo() {
    lblArticulo->clear();
    articulo_ = traspaso().articulo_codigo;
    filas_.clear();
    try {
        filas_ = historial_costo(articulo_, traspaso().fecha_hasta_reporte);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_filas();
}

void FrmCostoProm::mostrar_filas() {
    Hoja& h = *hoja_;
    h.limpiar();
    dimensionar_hoja_reporte(h, 0, 12);
    const QStringList titulos = {QStringLiteral("Fecha"), QStringLiteral("Documento"), QStringLiteral("Cantidad"), QStringLiteral("Precio"),
                                 QStringLiteral("Movimiento"), QStringLiteral("Costo"), QStringLiteral("Costo Prom."), QString(),
                                 QString(), QString(), QStringLiteral("Costo Ajustado"), QStringLiteral("Almacén Destino")};
    for (int c = 1; c <= 12; ++c) h.set_titulo_columna(c, titulos[c - 1]);
    for (int c : {8, 9, 10}) h.set_ancho_columna(c, 0);
    h.set_ancho_columna(11, 10);
    for (const FilaHistorialCosto& f : filas_) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_fecha(1, r, f.fecha);
        h.escribir_texto(2, r, f.documento);
        h.escribir_numero(3, r, f.cantidad);
        h.escribir_numero(4, r, f.precio);
        h.escribir_texto(5, r, f.entrada() ? QStringLiteral("Entrada") : QStringLiteral("Salida"));
        h.escribir_numero(6, r, f.costo);
        h.escribir_numero(7, r, f.costo_entradas);
        h.escribir_numero(8, r, f.mid_id);
        h.escribir_numero(9, r, f.existencia);
        h.escribir_texto(10, r, f.proveedor);
        h.escribir_numero(11, r, f.costo_ajustado);
        h.escribir_texto(12, r, f.almacen_destino);
    }
    bloquear_hoja_reporte(h);
    fpLista->aplicar_estructura();
}

void FrmCostoProm::guardar() {
    if (!preguntar(QStringLiteral("¿Confirma actualizar el costo al artículo ") + articulo_ + QStringLiteral("?"))) return;
    try {
        guardar_historial_costo(articulo_, filas_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!!"));
    close();
}

void FrmCostoProm::reajustar() {
    try {
        reajustar_historial_costo(filas_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_filas();
    guardar();
}

void FrmCostoProm::eliminar() {
    if (!preguntar(QStringLiteral("¿Confirma eliminar los movimientos del artículo ") + articulo_ + QStringLiteral("?"))) return;
    try {
        eliminar_lineas_sin_promedio(filas_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!!"));
    close();
}

void FrmCostoProm::abrir_documento(int fila) {
    if (fila < 1 || fila > static_cast<int>(filas_.size())) return;
    const FilaHistorialCosto& f = filas_[fila - 1];
    Traspaso& t = traspaso();
    t.reporte_desde_grid = true;
    t.reporte_origen = false;
    t.reporte_modo = 0;
    t.documento_tipo = f.documento.left(2);
    t.documento_numero = f.documento.mid(2).trimmed();
    if (f.documento.trimmed().isEmpty()) return;
    try {
        t.documento_mov = clase_tipo_documento(t.documento_tipo);
        if (f.proveedor.isEmpty()) {
            contexto_menu().modo_consulta = -1;
            mostrar_formulario_por_nombre(QStringLiteral("FrmVentas"));
        } else {
            contexto_menu().modo_consulta = 0;
            t.renglones_documento.assign(1, RenglonDocumento{});
            t.documento_proveedor = f.proveedor;
            mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    // Coming back from the document the history is read again, as on every activation.
    cargar_historial_costo();
}

}  // namespace morvel
