#include "inventory/frm_lvence.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/alerta_inventario.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmLvence::FrmLvence(QWidget* padre) : QWidget(padre), lotes_(std::make_unique<Hoja>()), existencia_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmLvence"));
    setWindowTitle(QString());
    setAttribute(Qt::WA_DeleteOnClose);
    lblProceso = new QLabel(QStringLiteral("Artículos Proximos a Vencer"), this);
    lblProceso->setObjectName(QStringLiteral("lblProceso"));
    fpReporte = new VistaHoja(*lotes_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpExistencia = new VistaHoja(*existencia_, this);
    fpExistencia->setObjectName(QStringLiteral("fpExistencia"));
    chkLote = new QCheckBox(QStringLiteral("Recordar Nuevamente"), this);
    chkLote->setObjectName(QStringLiteral("chkLote"));
    chkLote->setChecked(true);
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblProceso);
    capa->addWidget(fpReporte, 1);
    capa->addWidget(fpExistencia, 1);
    capa->addWidget(chkLote);
    capa->addWidget(cmdSalir);
    aplicar_estilo_formulario(this);
    setMinimumSize(640, 420);
    connect(chkLote, &QCheckBox::clicked, this, [](bool v) { recordar_alerta(v, ahora()); });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(fpExistencia, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (existencia_->filas() < 1) return;
        const QString codigo = existencia_->texto(5, i.row() + 1);
        traspaso().articulo_codigo = codigo;
        if (codigo.isEmpty()) return;
        mostrar_formulario_por_nombre(QStringLiteral("FrmSolProv"));
        // Back from the suppliers' window the alert is decided and listed again.
        if (!activar()) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    });
}

FrmLvence::~FrmLvence() {
    delete fpReporte;
    delete fpExistencia;
}

void FrmLvence::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!activar()) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool FrmLvence::activar() {
    fpReporte->hide();
    fpExistencia->hide();
    if (!tiene_permiso_accion(5) || !tiene_permiso_accion(4)) return false;
    if (alerta_silenciada(hoy())) return false;
    try {
        if (leer_opcion_empresa(QStringLiteral("servicio"))) {
            fpReporte->show();
            return mostrar_lotes_por_vencer();
        }
        fpExistencia->show();
        mostrar_stock_minimo();
    } catch (const ErrorBD& e) {
        // the form stays open with the rows listed before the failure
        fpReporte->aplicar_estructura();
        fpExistencia->aplicar_estructura();
        cerrar_recordsets_formulario();
        mostrar_advertencia(QString(), e.mensaje());
    }
    return true;
}

bool FrmLvence::mostrar_lotes_por_vencer() {
    Hoja& h = *lotes_;
    h.limpiar();
    dimensionar_hoja_reporte(h, 0, 5);
    const QStringList t = {QStringLiteral("Artículos"), QStringLiteral("Almacén"), QStringLiteral("Nro Lote"), QStringLiteral("Vence"),
                           QStringLiteral("Cantidad")};
    for (int c = 1; c <= 5; ++c) h.set_titulo_columna(c, t[c - 1]);
    bool listados = false;
    lotes_por_vencer(ahora(), [&](const LoteVencer& l) {
        listados = true;
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, l.articulo);
        h.escribir_texto(2, r, l.almacen);
        h.escribir_texto(3, r, l.lote);
        h.escribir_texto(4, r, l.vence.toString(QStringLiteral("dd/MM/yyyy")));
        h.escribir_numero(5, r, l.cantidad);
    });
    bloquear_hoja_reporte(h);
    fpReporte->aplicar_estructura();
    return listados;
}

void FrmLvence::mostrar_stock_minimo() {
    lblProceso->setText(QStringLiteral("Artículos a Comprar"));
    Hoja& h = *existencia_;
    h.limpiar();
    dimensionar_hoja_reporte(h, 0, 5);
    const QStringList t = {QStringLiteral("Artículos"), QStringLiteral("Stock Mínimo"), QStringLiteral("Existencia"),
                           QStringLiteral("Status"), QStringLiteral("Código")};
    for (int c = 1; c <= 5; ++c) h.set_titulo_columna(c, t[c - 1]);
    // wide enough for an article's name and its status on one line
    h.set_ancho_columna(1, 34);
    h.set_ancho_columna(4, 18);
    const QColor fondo(227, 227, 227);  // the 3-D light colour
    const auto grupo = [&](const QString& titulo) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, titulo);
        h.modificar_estilo(Rango{1, r, 5, r}, [&](EstiloCelda& e) {
            e.negrita = true;
            e.tamano = 10;
            e.color_fondo = fondo;
        });
    };
    articulos_stock_minimo(hoy(), grupo, [&](const ArticuloMinimo& a) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, a.descripcion);
        h.escribir_numero(2, r, a.stock_min);
        h.escribir_numero(3, r, a.existencia);
        h.escribir_texto(4, r, a.estado);
        h.escribir_texto(5, r, a.codigo);
        const bool comprar = a.estado == QLatin1String("Necesitas Comprar");
        h.modificar_estilo(Rango{1, r, 5, r}, [&](EstiloCelda& e) {
            e.tamano = 8;
            e.negrita = !comprar;
            if (comprar) e.color_texto = QColor(255, 0, 0);
        });
    });
    bloquear_hoja_reporte(h);
    fpExistencia->aplicar_estructura();
}

}  // namespace morvel
