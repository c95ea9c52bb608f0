#include "production/frm_pro_dia.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ajustes_empresa.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "production/celdas_produccion.h"
#include "production/detalles_produccion.h"
#include "production/formulas.h"
#include "production/grilla_produccion.h"
#include "production/frm_aju_ord.h"
#include "production/orden_produccion.h"
#include "production/produccion_derivada.h"
#include "production/produccion_diaria.h"
#include "production/continuous/produccion_continua.h"
#include "production/rutinas_produccion.h"
#include "production/trabajador_produccion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
constexpr int kColumnas = 12;

int clave_combo(const QComboBox* c) {
    if (c->currentIndex() < 1) return 0;
    return valor_oculto_combo(c->currentText()).toInt();
}

void elegir_clave(QComboBox* c, int id) {
    for (int i = 1; i < c->count(); ++i)
        if (valor_oculto_combo(c->itemText(i)).toInt() == id) {
            c->setCurrentIndex(i);
            return;
        }
    c->setCurrentIndex(0);
}

// The company switch "Validar Inventario en producción diaria".
bool validar_existencia_en_produccion() {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT viep FROM empresa"));
    return !rs.eof() && a_entero(rs.campo(0)) != 0;
}

double cifra(const QLineEdit* c) {
    double v = 0;
    return leer_numero_regional(c->text().trimmed(), v) ? v : 0;
}

// A produced or real quantity as the boxes show it: two decimals, or up to the five the run keeps,
// so that a save reads back the quantity stored.
QString cantidad_texto(double v) {
    int d = 2;
    while (d < 5 && std::abs(redondear(v, d) - v) > 1e-9) ++d;
    return formatear_decimales(redondear(v, 5), d);
}

// The end date may be empty: its lowest date shows blank.
const QDate kSinFecha(1900, 1, 1);

QDate fecha_opcional(const QDateEdit* d) { return d->date() == d->minimumDate() ? QDate() : d->date(); }

}  // namespace

FrmProDia::FrmProDia(QWidget* padre) : QDialog(padre), grilla_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmProDia"));
    setWindowTitle(QStringLiteral("Producción Diaria"));
    auto* capa = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    capa->addLayout(g);
    auto caja = [&](const char* n, bool solo_lectura = false) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QLatin1String(n));
        c->setReadOnly(solo_lectura);
        return c;
    };
    auto lista = [&](const char* n) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(n));
        return c;
    };
    txtNro = caja("txtNro", true);
    // The number only shows the run: the window opens in the order box, so that the user's first
    // move out of it loads the order handed over (its product, machine and materials).
    txtNro->setFocusPolicy(Qt::NoFocus);
    txtNroOrden = caja("txtNroOrden");
    DtpFI = new CajaFecha(hoy(), this);
    DtpFI->setObjectName(QStringLiteral("DtpFI"));
    DtpFI->setCalendarPopup(true);
    DtpFF = new CajaFecha(hoy(), this);
    DtpFF->setObjectName(QStringLiteral("DtpFF"));
    DtpFF->setCalendarPopup(true);
    preparar_fecha_opcional(DtpFF, kSinFecha);
    DtpFF->setDate(kSinFecha);  // today, then empty
    DtpHora1 = new QTimeEdit(ahora().time(), this);
    DtpHora1->setObjectName(QStringLiteral("DtpHora1"));
    DtpHora1->setDisplayFormat(QStringLiteral("HH:mm"));
    DtpHora2 = new QTimeEdit(ahora().time(), this);
    DtpHora2->setObjectName(QStringLiteral("DtpHora2"));
    DtpHora2->setDisplayFormat(QStringLiteral("HH:mm"));
    txtHora = caja("txtHora");
    txtCodTrab = caja("txtCodTrab");
    txtNombre = caja("txtNombre", true);
    txtcodart = caja("txtcodart", true);
    txtDescArt = caja("txtDescArt", true);
    txtCodigo = caja("txtCodigo");
    txtDescrip = caja("txtDescrip", true);
    txtCant = caja("txtCant");
    txtTotal = caja("txtTotal");
    limitar_digitos({{txtHora, QStringLiteral("Tiempo descanso(Horas)")},
                     {txtCant, QStringLiteral("Cantidad Producida")},
                     {txtTotal, QStringLiteral("Cantidad Real")}});
    txtLote = caja("txtLote");
    txtObser = caja("txtObser");
    cmbAlmacen = lista("cmbAlmacen");
    cmbDpto = lista("cmbDpto");
    cmbClas = lista("cmbClas");
    cmbMaquina = lista("cmbMaquina");
    chkDerivados = new QCheckBox(QStringLiteral("Derivados"), this);
    chkDerivados->setObjectName(QStringLiteral("chkDerivados"));
    int f = 0;
    auto etiqueta = [&](const char* t, int fila, int col) { g->addWidget(new QLabel(QString::fromUtf8(t), this), fila, col); };
    // "Batch/PT:", "Producto:", "Cantidad Producida:" and "Cantidad Real:" read in the link colour.
    auto en_color_enlace = [](QLabel* l) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::Link));
        l->setPalette(p);
    };
    etiqueta("Nro:", f, 0);
    g->addWidget(txtNro, f, 1);
    etiqueta("Orden Producción:", f, 2);
    g->addWidget(txtNroOrden, f, 3);
    auto* lblBatch = new EtiquetaAccion(QStringLiteral("lblEtiqueta2"), QStringLiteral("Batch/PT:"), this);
    en_color_enlace(lblBatch);
    g->addWidget(lblBatch, f, 4);
    connect(lblBatch, &EtiquetaAccion::clicked, this, [this] {
        if (!tiene_permiso_accion(2)) {
            mostrar_advertencia(kSinPermiso);
            return;
        }
        buscar_formula();
    });
    g->addWidget(txtCodigo, f, 5);
    g->addWidget(txtDescrip, f++, 6);
    auto* lblProducto = new EtiquetaAccion(QStringLiteral("lblEtiqueta9"), QStringLiteral("Producto:"), this);
    en_color_enlace(lblProducto);
    g->addWidget(lblProducto, f, 0);
    connect(lblProducto, &EtiquetaAccion::clicked, this, &FrmProDia::elegir_producto);
    g->addWidget(txtcodart, f, 1);
    g->addWidget(txtDescArt, f, 2, 1, 3);
    g->addWidget(chkDerivados, f++, 5);
    etiqueta("Fecha Inicio:", f, 0);
    g->addWidget(DtpFI, f, 1);
    etiqueta("Hora Inicio:", f, 2);
    g->addWidget(DtpHora1, f++, 3);
    etiqueta("Fecha fin:", f, 0);
    g->addWidget(DtpFF, f, 1);
    etiqueta("Hora Finalización:", f, 2);
    g->addWidget(DtpHora2, f++, 3);
    etiqueta("Operador:", f, 0);
    g->addWidget(txtCodTrab, f, 1);
    g->addWidget(txtNombre, f, 2, 1, 2);
    etiqueta("Tiempo descanso(Horas):", f, 4);
    g->addWidget(txtHora, f++, 5);
    etiqueta("Departamento:", f, 0);
    g->addWidget(cmbDpto, f, 1, 1, 2);
    etiqueta("Tipo Tarea:", f, 3);
    g->addWidget(cmbClas, f++, 4, 1, 2);
    etiqueta("Maquinaria:", f, 0);
    g->addWidget(cmbMaquina, f, 1, 1, 2);
    lblAlmacen = new EtiquetaAccion(QStringLiteral("lblEtiqueta10"), QStringLiteral("Almacén Destino:"), this);
    // A label of the array without an action of its own: only the modify right is checked.
    connect(static_cast<EtiquetaAccion*>(lblAlmacen), &EtiquetaAccion::clicked, this, [] {
        if (!tiene_permiso_accion(2)) mostrar_advertencia(kSinPermiso);
    });
    g->addWidget(lblAlmacen, f, 3);
    g->addWidget(cmbAlmacen, f++, 4, 1, 2);
    lblCantidad = new EtiquetaAccion(QStringLiteral("lblEtiqueta4"), QStringLiteral("Cantidad Producida:"), this);
    en_color_enlace(lblCantidad);
    g->addWidget(lblCantidad, f, 0);
    g->addWidget(txtCant, f, 1);
    auto* lblReal = new QLabel(QStringLiteral("Cantidad Real:"), this);
    lblReal->setObjectName(QStringLiteral("lblCantidadReal"));
    en_color_enlace(lblReal);
    g->addWidget(lblReal, f, 2);
    g->addWidget(txtTotal, f, 3);
    etiqueta("Número Lote:", f, 4);
    g->addWidget(txtLote, f++, 5);
    etiqueta("Observaciones:", f, 0);
    g->addWidget(txtObser, f++, 1, 1, 5);
    grilla_->set_columnas(kColumnas);
    grilla_->set_titulos_columnas({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Ubicación"),
                                   QStringLiteral("Cantidad"), QString(), QString(), QString(), QString(), QStringLiteral("Merma"),
                                   QStringLiteral("Fijo"), QStringLiteral("NroLote"), QStringLiteral("FVence")});
    for (int c : {5, 6, 7, 8, 10, 11, 12}) grilla_->ocultar_columna(c);
    fpDetalles = new VistaHoja(*grilla_, this);
    fpDetalles->setObjectName(QStringLiteral("fpDetalles"));
    fpDetalles->installEventFilter(this);
    confirmar_editores_con_enter(fpDetalles);
    connect(fpDetalles->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& actual, const QModelIndex& anterior) {
                if (anterior.isValid()) salir_celda(anterior.column() + 1, anterior.row() + 1, actual.row() + 1);
            });
    capa->addWidget(fpDetalles, 1);
    auto* botones = new QHBoxLayout;
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdEli = new QPushButton(QStringLiteral("Anular"), this);
    cmdEli->setObjectName(QStringLiteral("cmdEli"));
    cmdAjuste = new QPushButton(QStringLiteral("Ajustar"), this);
    cmdAjuste->setObjectName(QStringLiteral("cmdAjuste"));
    cmdDet = new QPushButton(QStringLiteral("Detalles >>>"), this);
    cmdDet->setObjectName(QStringLiteral("cmdDet"));
    cmdMas = new QPushButton(QStringLiteral("Ver más"), this);
    cmdMas->setObjectName(QStringLiteral("cmdMas"));
    cmdOpe = new QPushButton(QStringLiteral("..."), this);
    cmdOpe->setObjectName(QStringLiteral("cmdOpe"));
    cmdOpe->setToolTip(QStringLiteral("Asignar más operadores a la producción diaria"));
    cmdDet->setToolTip(QStringLiteral("Visualiza el detalle de la producción"));
    cmdMas->setToolTip(QStringLiteral("Agrega más insumos o materia prima a la producción en fechas posteriores"));
    cmdAdd->setToolTip(QStringLiteral("Guarda la información de la orden de producción"));
    cmdEli->setToolTip(QStringLiteral("Anula la orden de producción"));
    cmdCla = new QPushButton(QStringLiteral("..."), this);
    cmdCla->setObjectName(QStringLiteral("cmdCla"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setToolTip(QStringLiteral("Cierra el Formulario"));
    g->addWidget(cmdOpe, 4, 6);
    g->addWidget(cmdCla, 5, 6);
    // (Enter in a box does its own step only: no button of the window is pressed by it)
    for (QPushButton* b : {cmdOpe, cmdCla}) b->setAutoDefault(false);
    for (QPushButton* b : {cmdAdd, cmdEli, cmdAjuste, cmdDet, cmdMas, cmdSalir}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    capa->addLayout(botones);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmProDia::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmProDia::anular);
    connect(cmdAjuste, &QPushButton::clicked, this, &FrmProDia::abrir_ajuste_orden);
    connect(cmdDet, &QPushButton::clicked, this, &FrmProDia::mostrar_detalles);
    connect(cmdMas, &QPushButton::clicked, this, &FrmProDia::ver_mas);
    connect(cmdOpe, &QPushButton::clicked, this, &FrmProDia::abrir_operadores);
    produccion_operaciones().clear();
    connect(cmdCla, &QPushButton::clicked, this, &FrmProDia::editar_tipos_tarea);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    al_salir(txtCant, [this] { calcular_cantidad_real(); });
    // Enter in the produced quantity goes on to the next box.
    connect(txtCant, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    al_salir(txtNroOrden, [this] { cargar_orden_caja(); });
    connect(txtNroOrden, &QLineEdit::returnPressed, this, &FrmProDia::elegir_orden_produccion);
    connect(txtCodigo, &QLineEdit::returnPressed, this, &FrmProDia::buscar_formula);
    connect(static_cast<EtiquetaAccion*>(lblCantidad), &EtiquetaAccion::clicked, this, &FrmProDia::cambiar_cantidad_producida);
    connect(txtCodTrab, &QLineEdit::returnPressed, this, [this] { entrar_trabajador_produccion(txtCodTrab->text(), txtCodTrab, txtNombre, cmbDpto); });
    connect(chkDerivados, &QCheckBox::clicked, this, &FrmProDia::cambiar_derivados);

    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdMas, 1);
    asignar_imagen_boton(cmdAdd, 2);
    asignar_imagen_boton(cmdDet, 3);
    asignar_imagen_boton(cmdEli, 4);
    asignar_imagen_boton(cmdSalir, 6);
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Seleccione)"), 0);
    cargar_combo(QStringLiteral("(Seleccione)"), cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto ORDER BY dpt_des"));
    cargar_tipos_tarea();
    // The machine shows its description and its code.
    cargar_combo(QStringLiteral("(Seleccione)"), cmbMaquina,
                 QStringLiteral("SELECT maq_id, ") + sesion().concatenar(QStringLiteral("maq_des"), QStringLiteral("maq_cod")) +
                     QStringLiteral(" FROM maquinaria ORDER BY maq_des"));
    txtCodigo->installEventFilter(this);
    txtNro->setText(QStringLiteral("0"));
    llenar_materiales(ProduccionDiaria{});  // a new run opens with one empty row
    if (empresa().empresa_oreceta != 0) ocultar_detalles();  // a company that hides recipes
}

void FrmProDia::showEvent(QShowEvent* e) {
    menu_codigo_actual() = QStringLiteral("09.005");  // the rights of the continuous production
    QDialog::showEvent(e);
}

void FrmProDia::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) menu_codigo_actual() = QStringLiteral("09.005");
    QDialog::changeEvent(e);
}

// A window taken down while shown is hidden first, while its grid and boxes are all there (the
// grid's sheet goes before the widgets, and a box leaving the focus rebuilds the lines).
FrmProDia::~FrmProDia() {
    hide();
    for (QLineEdit* c : findChildren<QLineEdit*>()) c->blockSignals(true);
}

void FrmProDia::preparar_fila(int fila, int modelo, QHash<int, QString>* almacenes, const QList<int>& tambien) {
    Hoja& h = *grilla_;
    h.escribir_texto(1, fila, QString());
    h.escribir_texto(2, fila, QString());
    if (modelo > 0)
        h.set_lista(3, fila, h.lista(3, modelo));  // the same warehouses as the row already prepared
    else
        llenar_celda_almacenes_por_uso(fila, 3, h, 3, almacenes, tambien);
    h.escribir_texto(3, fila, QString());
    h.escribir_numero(4, fila, 0);
    for (int c = 5; c <= 8; ++c) h.escribir_numero(c, fila, 0);
    h.escribir_casilla(9, fila, false);
    h.escribir_casilla(10, fila, false);
}

void FrmProDia::agregar_fila() {
    Hoja& h = *grilla_;
    const int r = h.filas() + 1;
    h.set_filas(r);
    preparar_fila(r);
    fpDetalles->aplicar_estructura();
    fpDetalles->setCurrentIndex(fpDetalles->modelo()->index(r - 1, 0));
}

void FrmProDia::llenar_materiales(const ProduccionDiaria& p) {
    Hoja& h = *grilla_;
    h.set_filas(0);
    h.set_filas(std::max<int>(1, int(p.materiales.size())));
    try {
        int r = 1;
        // the materials' warehouses' descriptions, read with the first row's warehouse list
        QList<int> ids;
        for (const MaterialProduccion& m : p.materiales)
            if (m.almacen > 0 && !ids.contains(m.almacen)) ids << m.almacen;
        QHash<int, QString> almacenes;
        preparar_fila(1, 0, &almacenes, ids);
        const QString lista = h.lista(3, 1);
        for (const MaterialProduccion& m : p.materiales) {
            // (each row gets the first row's warehouse list; the cells that an empty row starts
            // with are all written below)
            if (r > 1) h.set_lista(3, r, lista);
            h.escribir_texto(1, r, m.codigo);
            h.escribir_texto(2, r, m.descripcion);
            h.escribir_texto(3, r, almacenes.value(m.almacen));
            h.escribir_numero(4, r, m.cantidad);
            h.escribir_numero(5, r, m.almacen);
            h.escribir_numero(6, r, m.mid_id);
            h.escribir_numero(7, r, m.mi_id);
            h.escribir_numero(8, r, m.base);
            h.escribir_casilla(9, r, m.merma);
            h.escribir_casilla(10, r, m.fijo);
            h.escribir_texto(11, r, m.lote == QLatin1String("Null") ? QString() : m.lote);
            if (m.vencimiento.toDate().isValid()) h.escribir_texto(12, r, m.vencimiento.toDate().toString(Qt::ISODate));
            ++r;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpDetalles->aplicar_estructura();
}

void FrmProDia::eliminar_renglon(int fila) {
    Hoja& h = *grilla_;
    if (fila < 1 || fila > h.filas()) return;
    if (h.dato(10, fila).toBool()) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, QStringLiteral("El producto está bloqueado no se puede eliminar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma eliminar el componente?"))) return;
    // A saved line leaves the stock at the next save, with the product's cost recomputed.
    const int mid = int(h.numero(6, fila));
    if (mid > 0) eliminados_.push_back(mid);
    for (int s = fila; s < h.filas(); ++s)
        for (int c = 1; c <= kColumnas; ++c) {
            h.escribir(c, s, h.dato(c, s + 1));
            h.set_lista(c, s, h.lista(c, s + 1));
        }
    h.set_filas(h.filas() - 1);
    fpDetalles->aplicar_estructura();
}

void FrmProDia::detalles_lote(int fila) {
    Hoja& h = *grilla_;
    if (fila < 1 || fila > h.filas()) return;
    Traspaso& t = traspaso();
    t.articulo_codigo = h.texto(1, fila).trimmed();
    if (t.articulo_codigo.isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un producto para continuar"));
        return;
    }
    t.lote_renglon = h.texto(11, fila);
    t.vencimiento_renglon = h.texto(12, fila);
    t.recordatorio_renglon = 0;  // the material rows keep no alert days
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado"))) return;
    h.escribir_texto(11, fila, t.lote_renglon);
    h.escribir_texto(12, fila, t.vencimiento_renglon);
}

void FrmProDia::sumar_cantidad_real() {
    const Hoja& h = *grilla_;
    double total = 0;
    for (int r = 1; r <= h.filas(); ++r) total += h.numero(4, r);
    txtTotal->setText(formatear_numero(total, empresa().formato_numero));
}

void FrmProDia::salir_celda(int columna, int fila, int /*fila_nueva*/) {
    Hoja& h = *grilla_;
    if (fila < 1 || fila > h.filas()) return;
    if (columna == 1 && h.texto(1, fila).trimmed().isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this, fila] { if (fila <= grilla_->filas()) fpDetalles->setCurrentIndex(fpDetalles->modelo()->index(fila - 1, 0)); },
            Qt::QueuedConnection);
        return;
    }
    if (columna == 3) {
        try {
            h.escribir_numero(5, fila, buscar_id_almacen(h.texto(3, fila).trimmed()));
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    if (traspaso_produccion().formula_es_batch != 0) sumar_cantidad_real();
}

bool FrmProDia::eventFilter(QObject* o, QEvent* e) {
    if (o == txtCodigo && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
        buscar_formula();
        return true;
    }
    if (o != fpDetalles || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)) return QDialog::eventFilter(o, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    const QModelIndex i = fpDetalles->currentIndex();
    const int fila = i.row() + 1, columna = i.column() + 1;
    Hoja& h = *grilla_;
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (e->type() == QEvent::KeyRelease) {
        if (k->key() == Qt::Key_F1) {
            detalles_lote(fila);
            return true;
        }
        if (fila >= 1 && fila <= h.filas() && h.texto(1, fila).trimmed().isEmpty() && !h.texto(2, fila).isEmpty())
            h.escribir_texto(2, fila, QString());
        return QDialog::eventFilter(o, e);
    }
    if (!i.isValid() || fila > h.filas()) return QDialog::eventFilter(o, e);
    if (enter && columna == 1) {
        if (const std::optional<ArticuloRenglon> a = elegir_articulo_renglon(h, fila)) {
            bool numero = false;
            const int almacen = a->cod_alm.toInt(&numero);
            try {
                if (numero) {
                    h.escribir_texto(3, fila, buscar_descripcion_almacen(almacen));
                    h.escribir_numero(5, fila, almacen);
                }
            } catch (const ErrorBD& err) {
                mostrar_advertencia(QString(), err.mensaje());
            }
        }
    }
    if ((enter || k->key() == Qt::Key_Down) && columna == 9 && fila == h.filas() && !h.texto(1, fila).trimmed().isEmpty()) {
        agregar_fila();
        return true;
    }
    if (enter) {
        // the next cell, the hidden columns skipped; from "Merma" the code of the next row
        if (columna >= 9) {
            if (fila < h.filas()) fpDetalles->setCurrentIndex(fpDetalles->modelo()->index(fila, 0));
        } else {
            fpDetalles->setCurrentIndex(fpDetalles->modelo()->index(i.row(), (columna >= 4 ? 9 : columna + 1) - 1));
        }
        return true;
    }
    // on the press, before the view moves to the row above
    if (k->key() == Qt::Key_Up && h.filas() > 1 && h.texto(1, fila).trimmed().isEmpty()) {
        h.set_filas(h.filas() - 1);
        fpDetalles->aplicar_estructura();
    }
    if (k->key() == Qt::Key_Delete && h.filas() > 0) {
        eliminar_renglon(fila);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void FrmProDia::cargar() {
    try {
        Traspaso& t = traspaso();
        ProduccionDiaria p;
        const QString uuid = traspaso_produccion().produccion_uuid.trimmed();
        bool derivada = !uuid.isEmpty() && cargar_produccion_derivada(uuid, p);
        bool por_entrada = false;  // a run loaded by its entry, which read its worker's name with it
        if (!derivada && t.movimiento_inventario_id > 0) {
            por_entrada = cargar_produccion_diaria(t.movimiento_inventario_id, t.almacen_actual, p);
            // An entry of a derived run opened by its number (from its order's produced list): the
            // run it belongs to, by its identifier, as its save and annulment address it.
            if (por_entrada && p.derivados && !p.uuid.isEmpty()) {
                const QString propio = p.uuid;
                ProduccionDiaria corrida;
                if (cargar_produccion_derivada(propio, corrida)) {
                    p = std::move(corrida);
                    traspaso_produccion().produccion_uuid = propio;
                    derivada = true;
                    por_entrada = false;
                }
            }
        }
        if (derivada || por_entrada) {
            entrada_ = p.mi_id;
            almacen_entrada_ = p.almacen;
            entrada_mostrada_ = entrada_;
            almacen_mostrado_ = almacen_entrada_;
            if (derivada) {
                // the derived entry the opener named, else the run's first
                const bool nombrada = t.movimiento_inventario_id > 0 && t.almacen_actual > 0;
                entrada_mostrada_ = nombrada ? t.movimiento_inventario_id : p.materiales.empty() ? 0 : p.materiales.front().mi_id;
                almacen_mostrado_ = nombrada ? t.almacen_actual : p.materiales.empty() ? 0 : p.materiales.front().almacen;
            }
            // The stored operators, so that a save keeps them (a run loaded by its entry read them
            // with it).
            produccion_operaciones() = derivada ? cargar_operadores_movimiento(entrada_, almacen_entrada_) : p.operadores_con_trabajador;
            // a derived run, whichever way it is opened, shows its box ticked
            if (p.derivados) {
                chkDerivados->setChecked(true);
                cambiar_derivados();
            }
            if (derivada) {
                uuid_ = p.uuid;
                cantidad_anterior_ = p.producido;
                // the derived articles fixed in the run's formula
                marcar_materiales_fijos(p.materiales, p.op_id > 0 ? buscar_batch_orden_produccion(p.op_id) : p.batch);
            }
            txtNro->setText(QString::number(p.mi_id));
            DtpFI->setDate(p.fecha);
            // a time or end date not stored leaves the box as it opened
            if (p.hora_inicio.isValid()) DtpHora1->setTime(p.hora_inicio);
            if (p.fecha_fin.isValid()) DtpFF->setDate(p.fecha_fin);
            if (p.hora_fin.isValid()) DtpHora2->setTime(p.hora_fin);
            txtHora->setText(formatear_decimales(p.horas_descanso, 2));
            txtCant->setText(cantidad_texto(p.producido));
            txtTotal->setText(cantidad_texto(p.cantidad_real));
            txtLote->setText(p.lote);
            txtObser->setText(p.observacion);
            cmbAlmacen->setEnabled(false);
            txtCant->setEnabled(false);
            txtNroOrden->setEnabled(false);
            // The run's adjustment (0 when none) and its order's formula, for the windows it opens.
            // (a run loaded by its entry read its adjustment with it)
            traspaso_produccion().produccion_orden_ajuste = derivada ? ajuste_de_produccion(entrada_, almacen_entrada_) : p.ajuste;
            // (a run loaded by its entry read its order's formula with it)
            if (p.op_id > 0)
                traspaso_produccion().produccion_batch = derivada ? buscar_batch_orden_produccion(p.op_id) : p.formula_orden;
        } else {
            const int orden = traspaso_produccion().produccion_orden_numero;
            OrdenProduccion o;
            if (orden <= 0 || !cargar_orden_produccion(orden, o)) return;
            p.op_id = orden;
            p.almacen = t.almacen_actual;  // the warehouse the opener proposes
            p.batch = o.op_batch;
            p.codigo = o.op_art;
            // The order's pending quantity (below 0 when more was produced); the real quantity and
            // the material lines follow once the quantity box is left.
            txtCant->setText(cantidad_texto(o.op_cant - o.producido));
        }
        txtNroOrden->setText(p.op_id > 0 ? QString::number(p.op_id) : QString());
        // a loaded run shows its stored worker, 0 included; a new one an empty box
        txtCodTrab->setText(derivada || por_entrada ? QString::number(p.trabajador) : QString());
        if (por_entrada)
            txtNombre->setText(p.nombre_trabajador);
        else
            validar_trabajador_caja();
        txtcodart->setText(p.codigo);
        if (entrada_ > 0) {
            txtDescArt->setText(p.descripcion);  // as the run stored it
        } else {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = ?"), {p.codigo});
            txtDescArt->setText(rs.eof() ? p.descripcion : rs.texto(QStringLiteral("descripcion")));
        }
        // The formula box names a run's formula only when it has no order (a run of an order takes
        // its materials from the order's lines).
        if (p.op_id <= 0) {
            txtCodigo->setText(p.batch > 0 ? QString::number(p.batch) : QString());
            if (p.batch > 0) txtDescrip->setText(describir_formula_produccion(p.batch));
        }
        cmbAlmacen->setCurrentIndex(std::max(0, cmbAlmacen->findData(p.almacen)));
        elegir_clave(cmbDpto, p.dpto);
        elegir_clave(cmbClas, p.tarea);
        elegir_clave(cmbMaquina, p.maquina);
        llenar_materiales(p);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProDia::leer(ProduccionDiaria& p) const {
    p.derivados = chkDerivados->isChecked();
    p.uuid = uuid_;
    p.mi_id = entrada_;
    p.almacen = entrada_ > 0 ? almacen_entrada_ : cmbAlmacen->currentData().toInt();
    p.fecha = DtpFI->date();
    p.hora_inicio = DtpHora1->time();
    p.hora_fin = DtpHora2->time();
    p.fecha_fin = fecha_opcional(DtpFF);
    p.horas_descanso = cifra(txtHora);
    p.maquina = clave_combo(cmbMaquina);
    p.trabajador = txtCodTrab->text().trimmed().toInt(&p.trabajador_numerico);
    p.op_id = txtNroOrden->text().trimmed().toInt();
    p.dpto = clave_combo(cmbDpto);
    p.tarea = clave_combo(cmbClas);
    p.batch = txtCodigo->text().trimmed().toInt();
    p.observacion = txtObser->text();
    p.codigo = txtcodart->text().trimmed();
    p.descripcion = txtDescArt->text();
    p.producido = cifra(txtCant);
    double leido = 0;
    p.producido_numerico = leer_numero_regional(txtCant->text().trimmed(), leido);
    p.producido_texto = txtCant->text();
    p.descripcion_formula = txtDescrip->text();
    p.cantidad_real = cifra(txtTotal);
    p.lote = txtLote->text().trimmed();
    const Hoja& h = *grilla_;
    for (int r = 1; r <= h.filas(); ++r) {
        MaterialProduccion m;
        m.codigo = h.texto(1, r).trimmed();
        m.descripcion = h.texto(2, r);
        m.cantidad = h.numero(4, r);
        m.almacen = int(h.numero(5, r));
        m.mid_id = int(h.numero(6, r));
        m.mi_id = int(h.numero(7, r));
        m.base = h.numero(8, r);
        m.merma = h.dato(9, r).toBool();
        m.fijo = h.dato(10, r).toBool();
        m.lote = h.texto(11, r);
        const QDate vence = QDate::fromString(h.texto(12, r), Qt::ISODate);
        if (vence.isValid()) m.vencimiento = vence;
        p.materiales.push_back(m);
    }
    p.eliminados = eliminados_;
    // The operators the operators window lists (the run's worker is its header's, not one of them).
    p.operadores = produccion_operaciones();
}

void FrmProDia::guardar() {
    ProduccionDiaria p;
    leer(p);
    try {
        // The checks in their order: the closed month and a posted movement, the rights, the
        // stock of a new run's materials, then the boxes.
        const QString motivo = validar_produccion_diaria(p);
        const bool de_periodo = motivo == kProduccionContabilizada ||
                                motivo.startsWith(QLatin1String("Ya existe un cierre administrativo superior a esta fecha"));
        if (de_periodo) {
            mostrar_advertencia(motivo);
            return;
        }
        if (!tiene_permiso_accion(1) || (entrada_ > 0 && !tiene_permiso_accion(2))) {
            mostrar_advertencia(kSinPermiso);
            return;
        }
        if (entrada_ == 0 && validar_existencia_en_produccion()) {
            const QString faltan = validar_inventario_produccion(p);
            if (!faltan.isEmpty()) {
                mostrar_advertencia(QStringLiteral("Verifique los siguientes artículos en los almacenes:\n") + faltan);
                return;
            }
        }
        if (!motivo.isEmpty()) {
            // the warehouse check names the warehouse label as it reads now
            const bool sin_almacen = motivo.startsWith(QLatin1String("Debe seleccionar un Almacén"));
            mostrar_advertencia(sin_almacen ? QStringLiteral("Debe seleccionar un ") + lblAlmacen->text() : motivo);
            // the focus goes to the box the refused check names
            const std::pair<const char*, QWidget*> destinos[] = {{"Debe especificar un responsable", txtCodTrab},
                                                                 {"Debe especificar una cantidad a producir", txtCant},
                                                                 {"Debe especificar un departamento", cmbDpto},
                                                                 {"Debe especificar una tarea", cmbClas},
                                                                 {"Hay productos con cantidad cero", fpDetalles}};
            for (const auto& [texto, control] : destinos)
                if (motivo == QString::fromUtf8(texto)) control->setFocus();
            return;
        }
        if (p.derivados) {
            const QString falta = validar_cantidades_derivados(p, cantidad_anterior_);
            if (!falta.isEmpty()) {
                mostrar_advertencia(falta);
                if (falta == QLatin1String("todos los productos con cantidad cero")) fpDetalles->setFocus();
                if (falta == QLatin1String("La cantidad del producto no puede ser cero")) txtCant->setFocus();
                return;
            }
        }
        if (!preguntar(QStringLiteral("¿Confirma registrar el movimiento en inventario?"))) return;
        if (p.derivados) {
            guardar_produccion_derivados(p);
            uuid_ = p.uuid;
            entrada_ = p.mi_id;
        } else {
            entrada_ = guardar_produccion_diaria(p).mi_id;
        }
        eliminados_.clear();
        almacen_entrada_ = p.almacen;
        mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProDia::anular() {
    try {
        if (produccion_contabilizada(entrada_mostrada_, almacen_mostrado_)) {
            mostrar_advertencia(kProduccionContabilizada);
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (!tiene_permiso_accion(2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    if (entrada_mostrada_ == 0) return;
    if (!preguntar(QStringLiteral("¿Confirma ANULAR el Movimiento?"))) return;
    const auto motivo = ui().entrada(QStringLiteral("Anulación"), QStringLiteral("Introduzca el motivo de la anulación"), {});
    try {
        anular_produccion_diaria(entrada_mostrada_, almacen_mostrado_, motivo ? *motivo : QString(), windowTitle(), this);
        mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProDia::abrir_ajuste_orden() {
    if (entrada_ == 0) {
        mostrar_advertencia(QStringLiteral("No hay movimientos que ajustar"));
        return;
    }
    if (!tiene_permiso_accion(2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    try {
        if (autorizar_con_clave_supervisor().isEmpty()) return;
        ProduccionDiaria p;
        leer(p);
        AjusteProduccion a;
        a.entrada = entrada_;
        a.almacen = almacen_entrada_;
        a.op_id = p.op_id;
        a.batch = p.batch;
        a.fecha = p.fecha;
        a.hora_inicio = p.hora_inicio;
        a.hora_fin = p.hora_fin;
        a.fecha_fin = p.fecha_fin;
        a.trabajador = p.trabajador;
        a.dpto = p.dpto;
        a.tarea = p.tarea;
        // the grid's rows as they stand, in their order
        const Hoja& h = *grilla_;
        for (int r = 1; r <= h.filas(); ++r)
            a.materiales.push_back({h.texto(1, r).trimmed(), h.texto(2, r), 0, int(h.numero(5, r)), h.texto(3, r)});
        FrmAjuOrd f(this);
        f.preparar(a, p.codigo + QLatin1Char(' ') + p.descripcion);
        ui().ejecutar_modal(f);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProDia::mostrar_detalles() { pulsar_detalles_produccion(fpDetalles, cmdDet, this); }

void FrmProDia::ocultar_detalles() { alternar_detalles_produccion(fpDetalles, cmdDet, this); }

void FrmProDia::ver_mas() {
    Traspaso& t = traspaso();
    const int mov = t.movimiento_inventario_id, alm = t.almacen_actual;
    t.movimiento_inventario_id = entrada_;
    t.almacen_actual = almacen_entrada_;
    TraspasoContinua& c = traspaso_continua();
    c.articulo = txtcodart->text().trimmed();
    c.fecha = DtpFI->date();
    c.cantidad = cifra(txtTotal);
    c.cantidad_texto = txtTotal->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmContinuaProd"));
    // The run on screen stays the one addressed, whatever the continuation did.
    t.movimiento_inventario_id = mov;
    t.almacen_actual = alm;
}

void FrmProDia::abrir_operadores() {
    if (entrada_ > 0 && almacen_entrada_ > 0) {
        try {
            produccion_operaciones() = cargar_operadores_movimiento(entrada_, almacen_entrada_);
        } catch (const ErrorBD& e) {
            // (the dialog would show operators that are not the run's)
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = entrada_;
    t.almacen_actual = almacen_entrada_;
    mostrar_formulario_por_nombre(QStringLiteral("FrmOperPd"));
}

void FrmProDia::editar_tipos_tarea() { editar_combo_tipos_tarea(cmbClas); }

void FrmProDia::cargar_tipos_tarea() {
    llenar_combo_tipos_tarea(cmbClas);
    cmbClas->setCurrentIndex(0);
}

void FrmProDia::calcular_cantidad_real() {
    const double q = cifra(txtCant);
    const TraspasoProduccion& tp = traspaso_produccion();
    const double real = redondear(tp.formula_es_batch != 0 ? q * tp.formula_total : q, 5);
    txtTotal->setText(cantidad_texto(real));
    if (entrada_ != 0) return;
    double numero = 0;
    const bool por_formula = leer_numero_regional(txtCodigo->text().trimmed(), numero);
    if (!por_formula && !leer_numero_regional(txtNroOrden->text().trimmed(), numero)) return;
    // formula mode when the formula box holds a number (the formula chosen in the lookup), else
    // the order's lines
    const int orden = por_formula ? 0 : tp.produccion_orden_numero;
    const int formula = por_formula ? tp.produccion_componente : 0;
    ProduccionDiaria p;
    try {
        p.materiales = generar_materiales_produccion(orden, formula, q, empresa().empresa_pregla != 0);
        llenar_materiales(p);
    } catch (const ErrorBD& e) {
        llenar_materiales(p);  // the grid was emptied for the new lines
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProDia::cargar_orden_caja() {
    if (entrada_ != 0) return;
    bool ok = false;
    const int orden = txtNroOrden->text().trimmed().toInt(&ok);
    if (!ok) return;  // any number runs the steps, 0 included (an order of no product)
    try {
        TraspasoProduccion& tp = traspaso_produccion();
        tp.produccion_orden_numero = orden;
        tp.produccion_batch = buscar_batch_orden_produccion(orden);
        const QString producto = buscar_producto_orden_produccion(orden);
        txtcodart->setText(producto);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = ?"), {producto});
        txtDescArt->setText(rs.eof() ? QString() : rs.texto(QStringLiteral("descripcion")));
        rs.cerrar();
        // the machine of the order's formula, as the machine list shows it; a formula that names
        // no machine leaves the one chosen
        asignar_texto_combo(cmbMaquina,
                            QStringLiteral("SELECT m.maq_id, ") + sesion().concatenar(QStringLiteral("m.maq_des"), QStringLiteral("m.maq_cod")) +
                                QStringLiteral(" FROM maquinaria m INNER JOIN enccomponente e ON e.enc_maq = m.maq_id WHERE e.enc_id = ?"),
                            {tp.produccion_batch});
        calcular_cantidad_real();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProDia::elegir_orden_produccion() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = txtNroOrden->text();
    t.busqueda_tipo = 22;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (t.busqueda_codigo.trimmed().isEmpty()) return;
    // (the order itself is loaded when the user leaves the box)
    txtNroOrden->setText(QString::number(t.busqueda_codigo.trimmed().toInt()));
}

void FrmProDia::buscar_formula() {
    Traspaso& t = traspaso();
    TraspasoProduccion& tp = traspaso_produccion();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_tipo = t.produccion_lista_indice != 0 ? 29 : 21;
    t.busqueda_texto = txtCodigo->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBPro"));
    tp.produccion_uuid.clear();
    bool ok = false;
    const int formula = t.busqueda_valor2.trimmed().toInt(&ok);
    if (!ok || formula <= 0) return;
    try {
        txtCodigo->setText(QString::number(formula));
        tp.produccion_componente = formula;
        const QString descripcion = describir_formula_produccion(formula);
        txtDescrip->setText(descripcion);
        if (entrada_ != 0) return;
        txtcodart->setText(buscar_producto_formula(formula));
        txtDescArt->setText(descripcion);
        // The formula's lines with their own quantities; the produced quantity scales them later.
        bool derivados = false;
        ProduccionDiaria p;
        p.materiales = materiales_formula_produccion(formula, &derivados);
        llenar_materiales(p);
        if (derivados) {
            chkDerivados->setChecked(true);
            cambiar_derivados();
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProDia::elegir_producto() {
    if (!tiene_permiso_accion(2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    elegir_producto_caja(txtcodart, txtDescArt);
}

void FrmProDia::cambiar_cantidad_producida() {
    if (!tiene_permiso_accion(2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    if (txtCant->isEnabled() || entrada_ == 0) return;
    const auto respuesta =
        ui().entrada(QStringLiteral("Producción"), QStringLiteral("Introduzca la nueva cantidad a producir"), txtCant->text());
    if (!respuesta) return;
    double nueva = 0;
    if (!leer_numero_regional(respuesta->trimmed(), nueva)) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    const double anterior = cifra(txtCant);
    if (nueva == anterior) return;
    if (!preguntar(QStringLiteral("¿Confirma modificar la cantidad producida?"))) return;
    const TraspasoProduccion& tp = traspaso_produccion();
    const double real = redondear(tp.formula_es_batch != 0 ? nueva * tp.formula_total : nueva, 5);
    txtTotal->setText(cantidad_texto(real));
    txtCant->setText(formatear_numero(nueva, empresa().formato_numero));
    try {
        ProduccionDiaria p;
        leer(p);
        p.cantidad_real = real;
        p.producido = nueva;
        // formula mode when the formula box holds a number, else the order's lines
        double numero = 0;
        const bool por_formula = leer_numero_regional(txtCodigo->text().trimmed(), numero);
        if (por_formula || leer_numero_regional(txtNroOrden->text().trimmed(), numero)) {
            reescalar_materiales_produccion(p, nueva, empresa().empresa_pregla != 0, por_formula, tp.produccion_batch,
                                            tp.produccion_orden_numero);
            llenar_materiales(p);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    // The run is saved again with the new quantities; the audit row follows a save that stood.
    const QString texto = QStringLiteral("Modificó la cantidad producida orden número ") + txtNroOrden->text() +
                          QStringLiteral(" Almacén ") + cmbAlmacen->currentText() + QStringLiteral(" movimiento número ") +
                          QString::number(entrada_) + QStringLiteral(" de ") + formatear_numero(anterior, empresa().formato_numero) +
                          QStringLiteral(" a ") + formatear_numero(nueva, empresa().formato_numero);
    guardar();
    if (result() == QDialog::Accepted) registrar_auditoria(texto, this);
}

void FrmProDia::cambiar_derivados() {
    lblAlmacen->setText(chkDerivados->isChecked() ? QStringLiteral("Almacén Descarga") : QStringLiteral("Almacén Destino"));
}

void FrmProDia::validar_trabajador(const QString& texto) { buscar_trabajador_por_texto(texto); }

void FrmProDia::validar_trabajador_caja() {
    try {
        const TrabajadorProduccion t = buscar_trabajador_produccion(txtCodTrab->text());
        if (t.id > 0) txtCodTrab->setText(QString::number(t.id));
        txtNombre->setText(t.nombre);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
