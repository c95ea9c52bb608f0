#include "inventory/frm_reportes_existencias.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/lectura_importacion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "inventory/reportes_existencias.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace morvel {

namespace {

QComboBox* combo(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QRadioButton* opcion(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QRadioButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

void clasificaciones(QComboBox* c) {
    cargar_combo(QStringLiteral("(Seleccione)"), c,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 3 ORDER BY cla_des"));
}

int clasificacion_elegida(QComboBox* c) {
    return c->currentIndex() > 0 ? valor_oculto_combo(c->currentText()).toInt() : 0;
}

int almacen_elegido(QComboBox* c) { return c->currentIndex() > 0 ? c->currentData().toInt() : 0; }

// The column headings the sheet shows from the form's opening.
void titulos_al_abrir(MarcoReporte* m, TitulosExistencias reporte, const QString& simbolo = QString()) {
    titulos_existencias(m->hoja(), reporte, simbolo);
    m->fpReporte->aplicar_estructura();
}

// Row and column (from 1) of a double-click on the sheet.
template <class F>
void al_doble_clic(MarcoReporte* m, F&& f) {
    QObject::connect(m->fpReporte, &QAbstractItemView::doubleClicked, m,
                     [f](const QModelIndex& i) { f(i.column() + 1, i.row() + 1); });
}

// The article filters of the stock reports, each in its own row: the kind ("Inventario" chosen),
// the warehouse, the classification and the brand (its combo named `nombre_marca`).
void agregar_filtros_articulo(MarcoReporte* m, FiltrosArticuloExistencias& f, const char* nombre_marca) {
    f.cmbTipo = combo(m, "cmbTipo");
    f.cmbTipo->addItems({QStringLiteral("(Todos)"), QStringLiteral("Inventario"), QStringLiteral("Servicio")});
    f.cmbTipo->setCurrentIndex(1);
    m->agregar_filtro(QStringLiteral("Tipo Art:"), f.cmbTipo);
    f.cmbAlmacen = combo(m, "cmbAlmacen");
    llenar_combo_almacenes(f.cmbAlmacen, QStringLiteral("(Todos)"), 0);
    m->agregar_filtro(QStringLiteral("Almacén:"), f.cmbAlmacen);
    f.cmbClas = combo(m, "cmbClas");
    clasificaciones(f.cmbClas);
    m->agregar_filtro(QStringLiteral("Clasificación:"), f.cmbClas);
    f.cmbMarca = combo(m, nombre_marca);
    cargar_marcas_articulos(f.cmbMarca);
    m->agregar_filtro(QStringLiteral("Marca:"), f.cmbMarca);
}

// The average method (chosen) and `texto_otro`, the report's other method, each in its own row,
// then the box of the articles without movements.
void agregar_metodo_costo(MarcoReporte* m, MetodoCostoExistencias& f, const QString& texto_otro) {
    f.optProm = opcion(m, "optProm", QStringLiteral("Promedio"));
    f.OptPeps = opcion(m, "OptPeps", texto_otro);
    f.optProm->setChecked(true);
    m->agregar_filtro(QString(), f.optProm);
    m->agregar_filtro(QString(), f.OptPeps);
    f.chkCero = casilla(m, "chkCero", QStringLiteral("Incluir Artículos sin Movimientos"));
    m->agregar_filtro(QString(), f.chkCero);
}

// A period report runs with at least one end of its period: without either, the message, the
// run refused and false.
bool periodo_con_fecha(MarcoReporte& m) {
    if (m.desde() || m.hasta()) return true;
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Debe seleccionar al menos una fecha"));
    m.rechazar();
    return false;
}

// A report of dates and of the article box.
VarianteReporte variante_fechas_articulo(const QString& nombre, const QString& titulo) {
    VarianteReporte v;
    v.nombre = nombre;
    v.titulo = titulo;
    v.fechas = true;
    v.caja_articulo = true;
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

// A report of a period: "Desde" and "Hasta", either of them may hold no date.
VarianteReporte variante_periodo(const QString& nombre, const QString& titulo) {
    VarianteReporte v = variante_fechas_articulo(nombre, titulo);
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.fechas_vacias = true;
    return v;
}

// A period whose "Desde" may hold no date (an open start) while "Hasta" always holds one.
VarianteReporte variante_periodo_hasta_fija(const QString& nombre, const QString& titulo) {
    VarianteReporte v = variante_periodo(nombre, titulo);
    v.hasta_vacia = false;
    return v;
}

// A report at one date ("Al:"), with the entry's audit row and six rows. The one picker is the
// cut-off date, DTPHasta.
VarianteReporte variante_al_dia(const QString& nombre, const QString& titulo) {
    VarianteReporte v = variante_fechas_articulo(nombre, titulo);
    v.una_fecha = true;
    v.nombres.desde = QStringLiteral("DTPHasta");
    v.etiqueta_desde = QStringLiteral("Al:");
    v.auditoria_entrada = true;
    v.filas_iniciales = 6;
    return v;
}

}  // namespace

QString MetodoCostoExistencias::metodo_elegido() const { return (optProm->isChecked() ? optProm : OptPeps)->text().toUpper(); }

// ---------------------------------------------------------------- FrmInvAlm

namespace {
VarianteReporte variante_inv_alm() {
    VarianteReporte v = variante_periodo(QStringLiteral("FrmInvAlm"), QStringLiteral("Inventario General"));
    v.desde_inicial = FechaInicial::Vacia;
    v.botones_mes = true;
    v.grupos_articulo = true;
    v.moneda = true;
    v.tasa_al_construir = true;
    v.margenes = MargenesImpresion{1000, 100, MargenesImpresion::sin_cambio, 1000};
    v.auditoria_entrada = true;
    v.filas_iniciales = 6;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        const auto& f = static_cast<const FrmInvAlm&>(m);
        const QString hasta = m.hasta() ? m.hasta()->toString(QStringLiteral("dd/MM/yyyy")) : QString();
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" INVENTARIO AL ") + hasta +
               QStringLiteral(" MÉTODO UTILIZADO ") + f.metodo_elegido();
    };
    return v;
}
}  // namespace

FrmInvAlm::FrmInvAlm(QWidget* padre) : MarcoReporte(variante_inv_alm(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    agregar_filtros_articulo(this, *this, "cmbmarca");
    cmbOrdenar = combo(this, "cmbOrdenar");
    cmbOrdenar->addItems({QStringLiteral("Código"), QStringLiteral("Descripción")});
    agregar_filtro(QStringLiteral("Ordenar por:"), cmbOrdenar);
    agregar_metodo_costo(this, *this, QStringLiteral("UeUs (Lifo)"));
    chkMerma = casilla(this, "chkMerma", QStringLiteral("Solo Merma"));
    agregar_filtro(QString(), chkMerma);
    al_doble_clic(this, [this](int, int fila) { abrir_costo(fila); });
    fraSeleccion->setTitle(QStringLiteral("Artículos"));
    terminar_carga();
    titulos_al_abrir(this, TitulosExistencias::InventarioGeneral, empresa().empresa_id_mon);
}

void FrmInvAlm::llenar(Hoja& h) {
    FiltroInventarioGeneral f;
    f.desde = desde();
    f.hasta = hasta();
    // the currency rows are written before the dates are checked, so a refused build leaves them too
    moneda_inventario_general(h, moneda());
    if (!periodo_con_fecha(*this)) return;
    f.codigo = txtcodart->text().trimmed();
    f.grupo = grupo_articulo();
    f.tipo = cmbTipo->currentIndex() > 0 ? cmbTipo->currentText() : QString();
    f.clasificacion = clasificacion_elegida(cmbClas);
    f.marca = cmbMarca->currentIndex() > 0 ? cmbMarca->currentText() : QString();
    f.almacen = almacen_elegido(cmbAlmacen);
    f.almacen_texto = cmbAlmacen->currentText();
    f.promedio = optProm->isChecked();
    f.incluir_cero = chkCero->isChecked();
    f.solo_merma = chkMerma->isChecked();
    f.por_descripcion = cmbOrdenar->currentIndex() == 1;
    f.moneda = moneda();
    llenar_inventario_general(h, f, [this] { return avanzar(); });
    txtcodart->clear();
    txtdescArt->clear();
}

void FrmInvAlm::abrir_costo(int fila) {
    if (fila < 7) return;
    traspaso().articulo_codigo = hoja().texto(2, fila);
    traspaso().fecha_hasta_reporte = hasta().value_or(QDate::currentDate());
    mostrar_formulario_por_nombre(QStringLiteral("FrmCostoProm"));
}

// ---------------------------------------------------------------- FrmInvMaxMin

namespace {
VarianteReporte variante_max_min() {
    VarianteReporte v = variante_al_dia(QStringLiteral("FrmInvMaxMin"), QStringLiteral("Stock Máximo y Mínimo"));
    v.etiqueta_empresa = false;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.titulo_inicial = QStringLiteral("Stocks al ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v;
}
}  // namespace

FrmInvMaxMin::FrmInvMaxMin(QWidget* padre)
    : MarcoReporte(variante_max_min(),
                   [this](MarcoReporte&, Hoja& h) {
                       FiltroStockMaxMin f;
                       f.fecha = DTPDesde->date();
                       f.almacen = almacen_elegido(cmbAlmacen);
                       f.codigo = txtcodart->text();
                       f.clasificacion = clasificacion_elegida(cmbClas);
                       f.marca = cmbMarca->currentIndex() > 0 ? cmbMarca->currentText() : QString();
                       f.estado = cmbStatus->currentIndex() > 0 ? cmbStatus->currentText() : QString();
                       f.por_descripcion = cmbOrdenar->currentIndex() == 1;
                       llenar_stock_max_min(h, f);
                       if (h.filas() > 7) {
                           txtcodart->clear();
                           txtdescArt->clear();
                       }
                   },
                   padre) {
    cmbAlmacen = combo(this, "cmbAlmacen");
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Todos)"), 0);
    agregar_filtro(QStringLiteral("Almacén:"), cmbAlmacen);
    cmbClas = combo(this, "cmbClas");
    clasificaciones(cmbClas);
    agregar_filtro(QStringLiteral("Clasificación:"), cmbClas);
    cmbMarca = combo(this, "cmbMarca");
    cargar_marcas_articulos(cmbMarca);
    agregar_filtro(QStringLiteral("Marca:"), cmbMarca);
    cmbStatus = combo(this, "cmbStatus");
    cmbStatus->addItems({QStringLiteral("(Todos)"), QStringLiteral("Por Debajo del Stock Mínimo"),
                         QStringLiteral("Necesitas Comprar"), QStringLiteral("Por Encima del Stock Máximo"),
                         QStringLiteral("Normal")});
    agregar_filtro(QStringLiteral("Status:"), cmbStatus);
    cmbOrdenar = combo(this, "cmbOrdenar");
    cmbOrdenar->addItems({QStringLiteral("Código"), QStringLiteral("Descripción")});
    agregar_filtro(QStringLiteral("Ordenar por:"), cmbOrdenar);
    fraSeleccion->setTitle(QStringLiteral("Artículos"));
    terminar_carga();
    titulos_al_abrir(this, TitulosExistencias::StockMaxMin);
}

// ---------------------------------------------------------------- FrmRepMovXInv

namespace {
VarianteReporte variante_mov_x_inv() {
    VarianteReporte v = variante_periodo_hasta_fija(QStringLiteral("FrmRepMovXInv"), QStringLiteral("Movimientos por Almacenes"));
    v.botones_mes = true;
    v.boton_hoy = true;
    v.etiqueta_empresa = false;
    v.auditoria_entrada = true;
    v.filas_iniciales = 0;
    return v;
}
}  // namespace

FrmRepMovXInv::FrmRepMovXInv(QWidget* padre)
    : MarcoReporte(variante_mov_x_inv(),
                   [this](MarcoReporte&, Hoja& h) {
                       FiltroMovimientosAlmacen f;
                       f.desde = desde();
                       f.hasta = DTPHasta->date();
                       f.almacen = almacen_elegido(cmbAlmacen);
                       f.codigo = txtcodart->text();
                       f.movimiento = cmbMov->currentIndex();
                       f.clase_salida = CmbSalida->currentIndex();
                       f.produccion = chkProd->isChecked();
                       f.comentarios = chkComentario->isChecked();
                       f.buscar = txtBuscar->text();
                       llenar_movimientos_almacen(h, f, [this] { return avanzar(); });
                   },
                   padre) {
    cmbAlmacen = combo(this, "cmbAlmacen");
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Todos)"), 0);
    agregar_filtro(QStringLiteral("Almacén:"), cmbAlmacen);
    cmbMov = combo(this, "cmbMov");
    cmbMov->addItems({QStringLiteral("(Todos)"), QStringLiteral("Entrada"), QStringLiteral("Salida")});
    agregar_filtro(QStringLiteral("Movimiento:"), cmbMov);
    CmbSalida = combo(this, "CmbSalida");
    CmbSalida->addItems({QStringLiteral("(Todos)"), QStringLiteral("Factura"), QStringLiteral("Retiro"),
                         QStringLiteral("AutoConsumo"), QStringLiteral("Transferencia"), QStringLiteral("Salida")});
    agregar_filtro(QStringLiteral("Salida:"), CmbSalida);
    lblSalida = nullptr;
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QLatin1String("Salida:")) lblSalida = l;
    if (lblSalida) lblSalida->setObjectName(QStringLiteral("lblSalida"));
    chkProd = casilla(this, "chkProd", QStringLiteral("Incluir Producción"));
    agregar_filtro(QString(), chkProd);
    chkComentario = casilla(this, "chkComentario", QStringLiteral("Incluir Comentarios"));
    agregar_filtro(QString(), chkComentario);
    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    agregar_filtro(QStringLiteral("Que contengan:"), txtBuscar);
    connect(cmbMov, &QComboBox::currentIndexChanged, this, [this] { mostrar_filtros_salida(); });
    mostrar_filtros_salida();
    al_doble_clic(this, [this](int, int fila) { corregir_lote(fila); });
    fraSeleccion->setTitle(QStringLiteral("Artículos"));
    terminar_carga();
}

void FrmRepMovXInv::mostrar_filtros_salida() {
    const bool salida = cmbMov->currentText() == QLatin1String("Salida");
    if (lblSalida) lblSalida->setVisible(salida);
    CmbSalida->setVisible(salida);
    chkProd->setVisible(salida);
}

void FrmRepMovXInv::corregir_lote(int fila) {
    Hoja& h = hoja();
    bool es_numero = false;
    h.texto(1, fila).toInt(&es_numero);
    if (!es_numero || h.numero(15, fila) <= 0) return;
    const int mid_id = int(h.numero(15, fila));
    const QString descripcion = h.texto(13, fila);
    const std::optional<QString> lote = ui().entrada(
        QStringLiteral("Inventarios"), QStringLiteral("Introduzca el nro de lote del artículo ") + descripcion, h.texto(14, fila));
    if (!lote || lote->isEmpty()) return;
    if (ui().pregunta(sesion().titulo_decision,
                      QStringLiteral("¿Confirma actualizar el nro de lote del artículo ") + descripcion + QLatin1Char('?')) !=
        Respuesta::Si)
        return;
    try {
        corregir_lote_movimiento(mid_id, *lote);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    // The new lot is shown once it is stored.
    const bool bloqueada = h.bloqueada(14, fila);
    h.escribir_texto(14, fila, *lote);
    h.set_bloqueada(14, fila, bloqueada);
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con exito!!!"));
}

// ---------------------------------------------------------------- FrmInvxAlm

namespace {
VarianteReporte variante_invx_alm() {
    VarianteReporte v = variante_al_dia(QStringLiteral("FrmInvxAlm"), QStringLiteral("Productos por Almacén"));
    v.grupos_articulo = true;
    v.fechas_vacias = true;  // the cut-off date may be emptied; the build then asks for one
    v.auditoria_reporte = [](const MarcoReporte& m) {
        const auto& f = static_cast<const FrmInvxAlm&>(m);
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" INVENTARIO AL ") +
               m.DTPDesde->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" MÉTODO UTILIZADO ") + f.metodo_elegido();
    };
    return v;
}
}  // namespace

FrmInvxAlm::FrmInvxAlm(QWidget* padre)
    : MarcoReporte(variante_invx_alm(),
                   [this](MarcoReporte&, Hoja& h) {
                       if (!desde()) {
                           ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                                        QStringLiteral("Debe seleccionar una fecha"));
                           rechazar();
                           return;
                       }
                       FiltroProductosAlmacen f;
                       f.fecha = *desde();
                       f.codigo = txtcodart->text();
                       f.grupo = grupo_articulo();
                       f.movimientos = cmbMovimientos->currentIndex();
                       f.almacen = almacen_elegido(cmbAlmacen);
                       f.incluir_cero = chkCero->isChecked();
                       f.peps = OptPeps->isChecked();
                       llenar_productos_por_almacen(h, f, [this] { return avanzar(); });
                       txtcodart->clear();
                       txtdescArt->clear();
                   },
                   padre) {
    cmbAlmacen = combo(this, "cmbAlmacen");
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Todos)"), 0);
    agregar_filtro(QStringLiteral("Almacén:"), cmbAlmacen);
    cmbMovimientos = combo(this, "cmbMovimientos");
    cmbMovimientos->addItems({QStringLiteral("(Todos los Productos)"), QStringLiteral("(Solo Ventas)"), QStringLiteral("(Solo Compras)")});
    agregar_filtro(QString(), cmbMovimientos);
    agregar_metodo_costo(this, *this, QStringLiteral("Peps (Fifo)"));
    chkNeg = casilla(this, "chkNeg", QStringLiteral("Inventario Negativo"));
    agregar_filtro(QString(), chkNeg);
    fraSeleccion->setTitle(QStringLiteral("Artículos"));
    terminar_carga();
    hoja().set_filas_fijas(6);
    hoja().set_columnas_fijas(4);
    titulos_al_abrir(this, TitulosExistencias::ProductosAlmacen);
}

// ---------------------------------------------------------------- FrmRepAjusInv

namespace {
VarianteReporte variante_ajustes() {
    VarianteReporte v = variante_periodo(QStringLiteral("FrmRepAjusInv"), QStringLiteral("Ajustes Realizados en el período"));
    v.desde_inicial = FechaInicial::Vacia;
    v.botones_mes = true;
    v.grupos_articulo = true;
    v.margenes = MargenesImpresion{150, 100, MargenesImpresion::sin_cambio, 150};
    v.auditoria_entrada = true;
    v.filas_iniciales = 6;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" INVENTARIO AL ") +
               (m.hasta() ? m.hasta()->toString(QStringLiteral("dd/MM/yyyy")) : QString());
    };
    return v;
}
}  // namespace

FrmRepAjusInv::FrmRepAjusInv(QWidget* padre)
    : MarcoReporte(variante_ajustes(),
                   [this](MarcoReporte&, Hoja& h) {
                       FiltroAjustesPeriodo f;
                       f.desde = desde();
                       f.hasta = hasta();
                       if (!periodo_con_fecha(*this)) return;
                       f.codigo = txtcodart->text().trimmed();
                       f.grupo = grupo_articulo();
                       f.tipo = cmbTipo->currentIndex() > 0 ? cmbTipo->currentText() : QString();
                       f.marca = cmbMarca->currentIndex() > 0 ? cmbMarca->currentText() : QString();
                       f.clasificacion = clasificacion_elegida(cmbClas);
                       f.almacen = almacen_elegido(cmbAlmacen);
                       f.almacen_texto = cmbAlmacen->currentText();
                       llenar_ajustes_periodo(h, f, [this] { return avanzar(); });
                       txtcodart->clear();
                       txtdescArt->clear();
                   },
                   padre) {
    agregar_filtros_articulo(this, *this, "cmbMarca");
    al_doble_clic(this, [this](int, int fila) {
        if (fila < 7) return;
        traspaso().articulo_codigo = hoja().texto(2, fila);
        traspaso().fecha_hasta_reporte = hasta().value_or(QDate::currentDate());
        mostrar_formulario_por_nombre(QStringLiteral("FrmCostoProm"));
    });
    fraSeleccion->setTitle(QStringLiteral("Articulos"));
    terminar_carga();
    titulos_al_abrir(this, TitulosExistencias::AjustesPeriodo);
}

// ---------------------------------------------------------------- FrmRepInvLote

namespace {
VarianteReporte variante_lotes() {
    VarianteReporte v = variante_periodo_hasta_fija(QStringLiteral("FrmRepInvLote"), QStringLiteral("Reporte de Inventarios por lotes"));
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.etiqueta_empresa = false;
    v.auditoria_entrada = true;
    v.bloquear = false;
    v.filas_iniciales = 6;
    return v;
}
}  // namespace

FrmRepInvLote::FrmRepInvLote(QWidget* padre)
    : MarcoReporte(variante_lotes(),
                   [this](MarcoReporte&, Hoja& h) {
                       FiltroExistenciaLotes f;
                       f.desde = desde();
                       f.hasta = DTPHasta->date();
                       f.codigo = txtcodart->text();
                       f.grupo = cmbGruArt->currentIndex() > 0 ? valor_oculto_combo(cmbGruArt->currentText()) : QString();
                       f.almacen = almacen_elegido(cmbAlmacen);
                       llenar_existencia_lotes(h, f, [this] { return avanzar(); });
                   },
                   padre) {
    cmbGruArt = combo(this, "cmbGruArt");
    cargar_combo(QStringLiteral("(Todos)"), cmbGruArt, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
    agregar_filtro(QStringLiteral("Grupo Artículo:"), cmbGruArt);
    cmbAlmacen = combo(this, "cmbAlmacen");
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Todos)"), 0);
    agregar_filtro(QStringLiteral("Almacén:"), cmbAlmacen);
    fraSeleccion->setTitle(QStringLiteral("Articulos"));
    terminar_carga();
    titulos_al_abrir(this, TitulosExistencias::ExistenciaLotes);
}

// ---------------------------------------------------------------- FrmInvxVeh, FrmInvxSol

namespace {
VarianteReporte variante_transporte(const char* nombre, const char* titulo) {
    VarianteReporte v;
    v.nombre = QString::fromLatin1(nombre);
    v.titulo = QString::fromUtf8(titulo);
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.botones_mes = true;
    v.boton_hoy = true;
    v.etiqueta_empresa = false;
    v.filas_iniciales = 0;
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

void llenar_transporte(MarcoReporte& m, Hoja& h, QComboBox* lista, bool por_vehiculo) {
    FiltroSalidasTransporte f;
    f.desde = m.DTPDesde->date();
    f.hasta = m.DTPHasta->date();
    f.por_vehiculo = por_vehiculo;
    f.id = lista->currentIndex() > 0 ? valor_oculto_combo(lista->currentText(), 10).toInt() : 0;
    llenar_salidas_transporte(h, f);
}
}  // namespace

FrmInvxVeh::FrmInvxVeh(QWidget* padre)
    : MarcoReporte(variante_transporte("FrmInvxVeh", "Inventario por Vehículo"),
                   [this](MarcoReporte& m, Hoja& h) { llenar_transporte(m, h, cmbVehiculo, true); }, padre) {
    cmbVehiculo = combo(this, "cmbVehiculo");
    cargar_combo(QStringLiteral("(Todos)"), cmbVehiculo,
                 QStringLiteral("SELECT veh_id, CONCAT(veh_pla, ' ', veh_des) FROM vehiculo ORDER BY veh_id"));
    agregar_filtro(QStringLiteral("Vehículo:"), cmbVehiculo);
    terminar_carga();
}

FrmInvxSol::FrmInvxSol(QWidget* padre)
    : MarcoReporte(variante_transporte("FrmInvxSol", "Inventario por Solicitante"),
                   [this](MarcoReporte& m, Hoja& h) { llenar_transporte(m, h, cmbTrabajador, false); }, padre) {
    cmbTrabajador = combo(this, "cmbTrabajador");
    cargar_combo(QStringLiteral("(Todos)"), cmbTrabajador,
                 QStringLiteral("SELECT id_trabajador, CONCAT(nombre, ' ', apellido) FROM trabajador WHERE chofer <> 0 "
                                "ORDER BY id_trabajador"));
    agregar_filtro(QStringLiteral("Transportista:"), cmbTrabajador);
    terminar_carga();
}

// ---------------------------------------------------------------- FrmResInv

namespace {
VarianteReporte variante_resumen() {
    VarianteReporte v = variante_periodo_hasta_fija(QStringLiteral("FrmResInv"), QStringLiteral("Resumen de Inventario"));
    v.botones_mes = true;
    v.boton_hoy = true;
    v.grupos_articulo = true;
    v.orden_grupos = QStringLiteral("codigo");
    v.etiqueta_empresa = false;
    v.titulo_inicial = QStringLiteral("Resumen de Inventarios por período desde ") +
                       QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Al ") +
                       QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    v.columnas_direccion = 7;
    return v;
}
}  // namespace

FrmResInv::FrmResInv(QWidget* padre)
    : MarcoReporte(variante_resumen(),
                   [this](MarcoReporte&, Hoja& h) {
                       FiltroResumenInventario f;
                       f.desde = desde();
                       f.hasta = DTPHasta->date();
                       f.movimiento = cmbMov->currentIndex();
                       f.almacen = almacen_elegido(cmbAlmacen);
                       f.codigo = txtcodart->text();
                       f.grupo = grupo_articulo();
                       f.resumido = ChkResumen->isChecked();
                       llenar_resumen_inventario(h, f);
                   },
                   padre) {
    cmbMov = combo(this, "cmbMov");
    cmbMov->addItems({QStringLiteral("(Todos)"), QStringLiteral("Entrada"), QStringLiteral("Salida")});
    agregar_filtro(QStringLiteral("Movimiento:"), cmbMov);
    cmbAlmacen = combo(this, "cmbAlmacen");
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Todos)"), 0);
    agregar_filtro(QStringLiteral("Almacén:"), cmbAlmacen);
    ChkResumen = casilla(this, "ChkResumen", QStringLiteral("Resumido"));
    agregar_filtro(QString(), ChkResumen);
    fraSeleccion->setTitle(QStringLiteral("Artículos"));
    terminar_carga();
}

// ---------------------------------------------------------------- FrmRepArt

namespace {
VarianteReporte variante_rep_art() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepArt");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = QStringLiteral("Reporte de Artículos");
    v.modulo = QStringLiteral("Reportes");
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.auditoria_entrada = true;
    v.filas_iniciales = 6;
    v.columnas_iniciales = 6;
    v.titulo_inicial = QStringLiteral("LISTADO GENERAL DE ARTICULOS");
    v.columnas_direccion = 7;
    // written as the build starts, so a build that then fails leaves it too
    v.auditoria_al_empezar = true;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") +
               QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    };
    return v;
}
}  // namespace

FrmRepArt::FrmRepArt(QWidget* padre)
    : MarcoReporte(variante_rep_art(),
                   [this](MarcoReporte&, Hoja& h) {
                       FiltroListadoArticulos f;
                       f.movimiento = cmbMov->currentIndex();
                       f.almacen = cmbAlm->currentIndex() > 0 ? valor_oculto_combo(cmbAlm->currentText()).toInt() : 0;
                       f.por_descripcion = cmbOrdenar->currentIndex() == 1;
                       llenar_listado_articulos(h, f, [this] { return avanzar(); });
                   },
                   padre) {
    cmbMov = combo(this, "cmbMov");
    cmbMov->addItems({QStringLiteral("(Todos Movimientos)"), QStringLiteral("Solo Compras"), QStringLiteral("Solo Ventas")});
    agregar_filtro(QStringLiteral("Movimiento:"), cmbMov);
    cmbAlm = combo(this, "cmbAlm");
    cargar_combo(QStringLiteral("(Todos)"), cmbAlm, QStringLiteral("SELECT id_alm, desc_alm FROM alm_art ORDER BY desc_alm"));
    agregar_filtro(QStringLiteral("Almacén:"), cmbAlm);
    cmbOrdenar = combo(this, "cmbOrdenar");
    cmbOrdenar->addItems({QStringLiteral("Código"), QStringLiteral("Descripción")});
    agregar_filtro(QStringLiteral("Ordenar por:"), cmbOrdenar);
    terminar_carga();
    titulos_al_abrir(this, TitulosExistencias::ListadoArticulos);
}

// ---------------------------------------------------------------- FrmInventario

namespace {
QString metodo_inventario(const FrmInventario& f) {
    return (f.optProm->isChecked() ? f.optProm : f.OptUeps->isChecked() ? f.OptUeps : f.OptPeps)->text().toUpper();
}

VarianteReporte variante_inventario() {
    VarianteReporte v = variante_periodo(QStringLiteral("FrmInventario"), QStringLiteral("Inventario"));
    v.modulo = QStringLiteral("Reportes");
    v.desde_inicial = FechaInicial::Vacia;
    v.botones_mes = true;
    v.grupos_articulo = true;
    v.orden_grupos = QStringLiteral("codigo");
    v.margenes = MargenesImpresion{1000, 100, 100, 1000};
    v.auditoria_entrada = true;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" INVENTARIO AL ") +
               (m.hasta() ? m.hasta()->toString(QStringLiteral("dd/MM/yyyy")) : QString()) + QStringLiteral(" MÉTODO UTILIZADO ") +
               metodo_inventario(static_cast<const FrmInventario&>(m));
    };
    return v;
}
}  // namespace

FrmInventario::FrmInventario(QWidget* padre)
    : MarcoReporte(variante_inventario(),
                   [this](MarcoReporte&, Hoja& h) {
                       FiltroInventarioDocumentos f;
                       f.desde = desde();
                       f.hasta = hasta();
                       if (!periodo_con_fecha(*this)) return;
                       f.codigo = txtcodart->text();
                       f.grupo = grupo_articulo();
                       f.metodo = optProm->isChecked() ? 2 : OptUeps->isChecked() ? 1 : 0;
                       f.incluir_cero = chkCero->isChecked();
                       llenar_inventario_documentos(h, f, [this] { return avanzar(); });
                       txtcodart->clear();
                       txtdescArt->clear();
                   },
                   padre) {
    OptPeps = opcion(this, "OptPeps", QStringLiteral("Peps (Fifo)"));
    OptUeps = opcion(this, "OptUeps", QStringLiteral("Ueps (Lifo)"));
    optProm = opcion(this, "optProm", QStringLiteral("Promedio"));
    optProm->setChecked(true);
    for (QRadioButton* b : {OptPeps, OptUeps, optProm}) agregar_filtro(QString(), b);
    chkCero = casilla(this, "chkCero", QStringLiteral("Incluir Articulos sin Movimientos"));
    agregar_filtro(QString(), chkCero);
    fraSeleccion->setTitle(QStringLiteral("Articulos"));
    terminar_carga();
    titulos_al_abrir(this, TitulosExistencias::InventarioDocumentos);
}

// ---------------------------------------------------------------- FrmRepMyP

namespace {
VarianteReporte variante_moldes() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepMyP");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.foco_en_hoja = false;  // each list gives the sheet the focus as it starts
    // Enter in txtDescrip, F5 or "Ver" while a list is being built: that one stops at its next
    // article and the list starts again from the filters as they stand then, so the sheet shows
    // the newer list alone
    v.ver_rehace = true;
    v.titulo = QStringLiteral("Reporte de Moldes y Piezas");
    return v;
}
int id_elegido(QComboBox* c) { return c->currentIndex() > 0 ? valor_oculto_combo(c->currentText()).toInt() : 0; }
}  // namespace

FrmRepMyP::FrmRepMyP(QWidget* padre)
    : MarcoReporte(variante_moldes(), [this](MarcoReporte&, Hoja& h) { listar(h); }, padre) {
    cmbtip = combo(this, "cmbtip");
    cmbtip->addItems({QStringLiteral("(Todos)"), QStringLiteral("Inventario"), QStringLiteral("Servicio")});
    agregar_filtro(QStringLiteral("Artículo:"), cmbtip);
    cmbGru = combo(this, "cmbGru");
    cargar_combo(QStringLiteral("(Todos)"), cmbGru, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
    agregar_filtro(QStringLiteral("Grupo Artículos:"), cmbGru);
    cmbPres = combo(this, "cmbPres");
    cargar_combo(QStringLiteral("(Todos)"), cmbPres, QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des"));
    agregar_filtro(QStringLiteral("Presen/Modelo:"), cmbPres);
    cmbAlm = combo(this, "cmbAlm");
    cargar_combo(QStringLiteral("(Todos)"), cmbAlm, QStringLiteral("SELECT id_alm, desc_alm FROM alm_art ORDER BY desc_alm"));
    agregar_filtro(QStringLiteral("Alm. inicial:"), cmbAlm);
    cmbUnidad = combo(this, "cmbUnidad");
    cargar_combo(QStringLiteral("(Todos)"), cmbUnidad, QStringLiteral("SELECT uni_id, uni_des FROM unidad ORDER BY uni_des"));
    agregar_filtro(QStringLiteral("Medida:"), cmbUnidad);
    txtDescrip = new QLineEdit(this);
    txtDescrip->setObjectName(QStringLiteral("txtDescrip"));
    agregar_filtro(QStringLiteral("Buscar:"), txtDescrip);
    connect(txtDescrip, &QLineEdit::returnPressed, this, &MarcoReporte::VerReporte);
    terminar_carga();
}

// The window's events run before each article: a newer list asked for meanwhile, or the window
// closed, stops this one.
void FrmRepMyP::listar(Hoja& h) {
    if (fpReporte->isVisible()) fpReporte->setFocus();
    FiltroMoldes f;
    f.tipo = cmbtip->currentIndex() > 0 ? cmbtip->currentText() : QString();
    f.grupo = cmbGru->currentIndex() > 0 ? valor_oculto_combo(cmbGru->currentText()) : QString();
    f.presentacion = id_elegido(cmbPres);
    f.almacen = id_elegido(cmbAlm);
    f.unidad = id_elegido(cmbUnidad);
    f.buscar = txtDescrip->text();
    llenar_moldes(h, f, [this] { return avanzar(); });
}

// ---------------------------------------------------------------- FrmLibroInventario

namespace {
VarianteReporte variante_libro() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmLibroInventario");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = QStringLiteral("Libro de Inventario");
    v.teclas = false;
    v.filas_iniciales = 6;
    v.columnas_iniciales = 18;
    return v;
}
const char* const kMeses[] = {"(Meses)", "Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                              "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
}  // namespace

FrmLibroInventario::FrmLibroInventario(QWidget* padre)
    : MarcoReporte(variante_libro(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    txtAnio = new QLineEdit(QString::number(QDate::currentDate().year()), this);
    txtAnio->setObjectName(QStringLiteral("txtAnio"));
    cmbMov = combo(this, "cmbMov");
    for (const char* m : kMeses) cmbMov->addItem(QString::fromUtf8(m));
    cmbMov->setCurrentIndex(QDate::currentDate().month());
    agregar_filtro(QStringLiteral("Período:"), fila_de_controles(fraSeleccion, {txtAnio, cmbMov}));
    cmbAlm = combo(this, "cmbAlm");
    cargar_combo(QStringLiteral("(Todos)"), cmbAlm, QStringLiteral("SELECT id_alm, desc_alm FROM alm_art ORDER BY desc_alm"));
    agregar_filtro(QStringLiteral("Alm. inicial:"), cmbAlm);
    cmbGru = combo(this, "cmbGru");
    cargar_combo(QStringLiteral("(Todos)"), cmbGru, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
    agregar_filtro(QStringLiteral("Grupo Artículos:"), cmbGru);
    cmbClas = combo(this, "cmbClas");
    clasificaciones(cmbClas);
    agregar_filtro(QStringLiteral("Clasificación:"), cmbClas);
    cmbOrdenar = combo(this, "cmbOrdenar");
    cmbOrdenar->addItems({QStringLiteral("Código"), QStringLiteral("Descripción")});
    agregar_filtro(QStringLiteral("Ordenar por:"), cmbOrdenar);
    cmbDecimales = combo(this, "cmbDecimales");
    cmbDecimales->addItems({QStringLiteral("(Decimales en el costo)"), QStringLiteral("1 Decimal"), QStringLiteral("2 Decimales"),
                            QStringLiteral("3  Decimales"), QStringLiteral("4  Decimales"), QStringLiteral("5  Decimales"),
                            QStringLiteral("6  Decimales"), QStringLiteral("7  Decimales")});
    agregar_filtro(QString(), cmbDecimales);
    chkTrans = casilla(this, "chkTrans", QStringLiteral("Incluir Transferencia entre almacenes"));
    agregar_filtro(QString(), chkTrans);
    al_doble_clic(this, [this](int columna, int fila) { doble_clic(columna, fila); });
    terminar_carga();
    encabezado_libro_inventario(hoja(), QStringLiteral("LIBRO DE INVENTARIO PERÍODO ") + cmbMov->currentText() + QLatin1Char('/') +
                                            txtAnio->text());
    fpReporte->aplicar_estructura();
}

void FrmLibroInventario::llenar(Hoja& h) {
    // The month is the item's index: "(Meses)" is month 0, December of the year before.
    const int mes = cmbMov->currentIndex();
    const std::optional<QDate> inicio = inicio_mes_libro(txtAnio->text(), mes);
    // a year that is no whole number fails as the type error it is, before the sheet is touched;
    // the frame reports it and the sheet stays as it was, unlocked
    if (!inicio) throw ErrorBD(texto_tipos_no_coinciden());
    FiltroLibroInventario f;
    f.anio = txtAnio->text().trimmed().toInt();
    f.anio_texto = txtAnio->text();
    f.mes = mes;
    f.mes_texto = cmbMov->currentText();
    f.almacen = cmbAlm->currentIndex() > 0 ? valor_oculto_combo(cmbAlm->currentText()).toInt() : 0;
    f.grupo = cmbGru->currentIndex() > 0 ? valor_oculto_combo(cmbGru->currentText()) : QString();
    f.clasificacion = clasificacion_elegida(cmbClas);
    f.por_descripcion = cmbOrdenar->currentIndex() == 1;
    f.decimales = cmbDecimales->currentIndex() > 0 ? cmbDecimales->currentIndex() : 2;
    f.transferencias = chkTrans->isChecked();
    traspaso().fecha_reporte = *inicio;
    traspaso().fecha_hasta_reporte = inicio->addMonths(1).addDays(-1);
    fin_libro_ = QDate();
    llenar_libro_inventario(h, f, [this] { return avanzar(); });
    fin_libro_ = inicio->addMonths(1).addDays(-1);
}

void FrmLibroInventario::doble_clic(int columna, int fila) {
    if (!permiso_escritura(QStringLiteral("05.009.001.001"), 2)) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return;
    }
    Hoja& h = hoja();
    // Article rows only: the totals row and the headings do nothing.
    if (fila < 7 || h.texto(18, fila).isEmpty() || h.texto(1, fila) == QLatin1String("TOTALES: ")) return;
    const QString columna_ajuste = columna_ajuste_libro(columna);
    if (columna_ajuste.isEmpty()) {
        traspaso().articulo_codigo = h.texto(18, fila);
        if (fin_libro_.isValid()) traspaso().fecha_hasta_reporte = fin_libro_;
        mostrar_formulario_por_nombre(QStringLiteral("FrmCostoProm"));
        return;
    }
    // The adjustment goes to the month and year the filters show now.
    const int mes = cmbMov->currentIndex();
    if (!inicio_mes_libro(txtAnio->text(), mes)) {
        // a year that is no number ends the action as any error does: the error's description
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    const int anio = txtAnio->text().trimmed().toInt();
    const QString codigo = h.texto(1, fila);
    const QString descripcion = h.texto(2, fila);
    traspaso().articulo_codigo = codigo;
    if (!preguntar(QStringLiteral("¿Confirma actualizar el costo?"))) return;
    const std::optional<QString> respuesta =
        ui().entrada(QStringLiteral("Ajuste Manual"), QStringLiteral("Introduzca el costo ajustado"), numero_editable(h.numero(columna, fila)));
    // Proposed and typed in the regional form: a dot only groups thousands ("1.500" is one
    // thousand five hundred), a comma marks the decimals. Cancel answers nothing, which is no
    // number either.
    double costo = 0;
    const bool ok = respuesta && leer_numero_archivo(respuesta->trimmed(), FormatoNumero::Agrupado, costo);
    if (!ok) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    try {
        if (!ajustar_costo_libro_inventario(codigo, descripcion, anio, mes, columna, costo)) {
            mostrar_advertencia(QStringLiteral("No hay movimientos de inventario en el mes del libro"));
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    const bool bloqueada = h.bloqueada(columna, fila);
    h.escribir_numero(columna, fila, costo);
    h.set_bloqueada(columna, fila, bloqueada);
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!!"));
}

}  // namespace morvel
