#include "lines/clinica/frm_cir_det.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/ui/caja_numero.h"
#include "core/ui/delegado_celdas.h"
#include "core/valores.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/reportes.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/consultas_costo.h"
#include "inventory/movimientos_manuales.h"
#include "sales/modelo_renglones_venta.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace morvel {

namespace {

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

}  // namespace

FrmCirDet::FrmCirDet(QWidget* padre) : QDialog(padre), tasas_(std::make_unique<TasasIva>(hoy()))
{
    setObjectName(QStringLiteral("FrmCirDet"));
    setWindowTitle(QStringLiteral("Detalles de la Cirugia"));
    lblArt = control<QLabel>(this, QStringLiteral("lblArt"));
    lblPaciente = control<QLabel>(this, QStringLiteral("lblPaciente"));
    pLogo = control<QLabel>(this, QStringLiteral("pLogo"));
    auto* marco = new QGroupBox(QStringLiteral("Detalles"), this);
    GridVentas = control<QTableView>(marco, QStringLiteral("GridVentas"));
    modelo_ = new ModeloRenglonesVenta(this);
    DisenoGrillaVenta d;
    d.valida_inventario = leer_opcion_empresa(QStringLiteral("val_inv"));
    d.centro_costo = empresa().empresa_centro_costo != 0;
    // column 4 is the line's cost centre ("Centro Costo"), whatever the company's sales grid shows there
    d.centro_costo_en_ventas = true;
    d.reducido = leer_opcion_empresa(QStringLiteral("reducido"));
    traspaso().empresa_flag_reducido = d.reducido;
    d.precios_exactos = empresa().empresa_lista != 0;
    d.decimales = int(empresa().empresa_decimales);
    modelo_->fijar_diseno(d);
    modelo_->reiniciar();
    // Column 3: the warehouses of the user's branch with a sales location; column 4: the cost
    // centres of the line's sales account.
    modelo_->listas_por_renglon(
        [this](const RenglonVenta& r) {
            auto i = centros_cuenta_.find(r.cuenta_venta);
            if (i == centros_cuenta_.end()) {
                // an empty first item, then the cost centres linked to the account
                QStringList l{QString()};
                try {
                    if (!r.cuenta_venta.isEmpty())
                        l = centros_costo_de_cuenta(r.cuenta_venta);
                } catch (const ErrorBD&) {
                }
                i = centros_cuenta_.insert(r.cuenta_venta, l);
            }
            return *i;
        },
        [](const QString& descripcion) {
            const int id = buscar_id_centro_costo(descripcion);
            return id > 0 ? QVariant(id) : QVariant();
        });
    try {
        QStringList almacenes;
        QList<int> ids;
        almacenes_de_venta(almacenes, ids);
        modelo_->fijar_listas(almacenes, {});
        modelo_->fijar_ids_listas(ids, {});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    GridVentas->setModel(modelo_);
    usar_delegado_celdas(GridVentas);
    // The detail shows the first 21 columns of a sales line, with headings and widths of its own.
    modelo_->fijar_titulo_columna(col_venta::TipoIva, QStringLiteral("TipoIva"));
    modelo_->fijar_titulo_columna(col_venta::Iva, QStringLiteral("Iva"));
    modelo_->fijar_titulo_columna(col_venta::TipoIva2, QStringLiteral("TipoIva"));
    for (int c = 0; c < col_venta::Cantidad_columnas; ++c)
        GridVentas->setColumnHidden(c, c + 1 > col_venta::Alerta || ancho_columna_venta(c + 1, d) <= 0);
    const double descripcion = 31 + (d.valida_inventario ? 0 : 10) + (d.centro_costo ? 0 : 10) + (d.reducido ? 0 : 5);
    fijar_anchos_columnas(GridVentas, {10, descripcion, 10, 10, 6.5, 7.5, 5, 5, 8, 6.5, 9.2});
    preparar_grilla_renglones(GridVentas);
    GridVentas->installEventFilter(this);
    auto* vm = new QVBoxLayout(marco);
    vm->addWidget(GridVentas);

    auto caja = [this](const char* nombre) {
        auto* c = control<QLineEdit>(this, QString::fromLatin1(nombre));
        c->setAlignment(Qt::AlignRight);
        return c;
    };
    txtSubtotalI = caja("txtSubtotalI");
    txtpdcto = caja("txtpdcto");
    limitar_digitos(txtpdcto, QStringLiteral("Descuento %"));
    txtDescuento = caja("txtDescuento");
    txtExcenta = caja("txtExcenta");
    txtSubtotal = caja("txtSubtotal");
    txtIva = caja("txtIva");
    txtTotal = caja("txtTotal");
    for (QLineEdit* c : {txtSubtotalI, txtDescuento, txtExcenta, txtSubtotal, txtIva, txtTotal})
        c->setReadOnly(true);
    auto* totales = new QFormLayout;
    totales->addRow(QStringLiteral("Sub Total:"), txtSubtotalI);
    auto* etiqueta_pct = new QLabel(QStringLiteral("Descuento %:"), this);
    etiqueta_pct->setToolTip(QStringLiteral("Recalcula el porcentaje de descuento"));
    auto* dcto = new QHBoxLayout;
    dcto->addWidget(txtpdcto);
    dcto->addWidget(new QLabel(QStringLiteral("Bs."), this));
    dcto->addWidget(txtDescuento);
    totales->addRow(etiqueta_pct, dcto);
    totales->addRow(QStringLiteral("Exento:"), txtExcenta);
    totales->addRow(QStringLiteral("Base Imponible:"), txtSubtotal);
    totales->addRow(QStringLiteral("IVA:"), txtIva);
    totales->addRow(QStringLiteral("Total General:"), txtTotal);
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(pLogo);
    auto* etiquetas = new QVBoxLayout;
    etiquetas->addWidget(lblArt);
    etiquetas->addWidget(lblPaciente);
    arriba->addLayout(etiquetas, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addLayout(totales);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdSalir);
    auto* v = new QVBoxLayout(this);
    v->addLayout(arriba);
    v->addWidget(marco, 1);
    v->addLayout(abajo);
    v->addLayout(botones);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmCirDet::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    connect(modelo_, &ModeloRenglonesVenta::celda_editada, this, [this](int columna, int fila) {
        paso_de_celda_ = {fila, columna};
        if (columna == col_venta::Codigo) {
            buscar_articulo_renglon(fila, modelo_->renglon(fila).codigo);
            // once the editor has closed, the row's description
            QMetaObject::invokeMethod(this, [this, fila] { ir_a_descripcion(fila); }, Qt::QueuedConnection);
        } else {
            GridVentas_Coltotal(columna, fila);
        }
    });
    connect(GridVentas->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i, const QModelIndex& antes) {
                const std::pair<int, int> tecleada = paso_de_celda_;
                paso_de_celda_ = {-1, -1};
                if (moviendo_celda_ > 0 || !antes.isValid() || !i.isValid() || i == antes)
                    return;
                const int columna = antes.column() + 1;
                if (columna != col_venta::Codigo && tecleada == std::pair<int, int>{antes.row(), columna})
                    return;
                dejar_celda(columna, antes.row());
            });

    // Load: the main article, the company switches, the lines of the array.
    mostrar_logo_empresa_en_imagen(pLogo, QStringLiteral("Logo"));
    aplicar_estilo_formulario(this);
    Traspaso& t = traspaso();
    principal_ = t.articulo_codigo;
    QPalette azul = lblArt->palette();
    azul.setColor(QPalette::WindowText, Qt::blue);
    lblArt->setPalette(azul);
    lblPaciente->setPalette(azul);
    try {
        lblArt->setText(principal_ + QLatin1Char(' ') + descripcion_articulo(principal_));
        letra_principal_ = t.campo_presupuesto;
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        t.valida_inventario = d.valida_inventario ? 1 : 0;
        t.empresa_flag_servicio = leer_opcion_empresa(QStringLiteral("servicio")) ? 1 : 0;
        DetalleCargado c = cargar_detalle(t.renglones_documento, principal_, t.documento_tipo, t.documento_numero, hoy());
        apartados_ = std::move(c.apartados);
        if (!c.renglones.empty())
            modelo_->fijar_renglones(std::move(c.renglones));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    totalizar_detalle();
}

FrmCirDet::~FrmCirDet() = default;

ContextoLinea FrmCirDet::contexto() const
{
    ContextoLinea c;
    c.fecha = hoy();
    c.valida_inventario = traspaso().valida_inventario != 0;
    c.permite_negativo = true;  // the detail only warns about the stock
    c.precios_exactos = empresa().empresa_lista != 0;
    c.decimales = int(empresa().empresa_decimales);
    c.centro_costo_en_ventas = true;  // column 4 holds a cost centre, never the article's unit
    c.solo_precio_lista = true;
    c.sin_almacen_sin_existencia = true;  // a line without warehouse has no stock to sell from
    c.solo_activos = false;               // the detail reads the article of the code, active or not
    c.tasas = tasas_.get();
    return c;
}

void FrmCirDet::buscar_articulo_renglon(int fila, const QString& texto_escrito)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    const QString texto = texto_escrito.trimmed();
    RenglonVenta actual = modelo_->renglon(fila);
    if (texto.isEmpty()) {
        modelo_->renglon(fila).descripcion.clear();
        modelo_->renglon_cambiado(fila);
        return;
    }
    try {
        Traspaso& t = traspaso();
        const int exacto = actual.id_renglon != 0 ? 1 : 0;
        QString codigo = identificar_articulo(texto, exacto != 0, false);
        if (!codigo.isEmpty() && codigo == actual.cod_aux && !actual.descripcion.trimmed().isEmpty()) {
            // the quick match names the article the row already holds: the row stays as it was;
            // its code alone, also contained in other articles' texts, matches nothing
            if (buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0, exacto) == codigo) {
                actual.codigo = codigo;
                modelo_->fijar_renglon(fila, actual);
                return;
            }
            codigo.clear();
        }
        int almacen = 0;
        bool elegido = false;
        bool desde_busqueda = false;
        // The article search on the typed text: the code it returns and the warehouse, lot and
        // expiry chosen there (it starts from the line's own lot and expiry).
        auto buscar = [&]() {
            t.busqueda_texto = texto;
            t.busqueda_codigo.clear();
            t.almacen_actual = 0;
            t.lote_renglon = actual.lote;
            t.vencimiento_renglon = a_texto(actual.vencimiento);
            if (QWidget* f = formulario(QStringLiteral("frmbArt")))
                mostrar_formulario_modal(f);
            // the opener's main article stays the one the dialogs may have changed
            t.articulo_codigo = principal_;
            t.campo_presupuesto = letra_principal_;
            return t.busqueda_codigo;
        };
        if (codigo.isEmpty()) {
            RenglonVenta vacio;
            vacio.id_renglon = actual.id_renglon;
            modelo_->fijar_renglon(fila, vacio);
            codigo = buscar();
            almacen = t.almacen_actual;
            if (codigo.isEmpty()) {
                // nothing chosen: the row stays without an article, quantity 1 and no letter
                vacio.cantidad = 1;
                vacio.tipo_iva.clear();
                vacio.tipo_iva2.clear();
                modelo_->fijar_renglon(fila, vacio);
                totalizar_detalle();
                return;
            }
            elegido = true;
        } else if (a_entero(valor_consulta(QStringLiteral("SELECT cod_alm FROM articulos WHERE codigo = ?"), {codigo})) == 0 &&
                   contar_almacenes_con_movimientos(codigo) > 0) {
            // An article with stock somewhere but no default warehouse: the search lets the user
            // pick the warehouse. Its warehouse, lot and expiry go into the line even when it
            // returns the typed code itself.
            const QString buscado = buscar();
            almacen = t.almacen_actual;
            desde_busqueda = true;
            if (!buscado.isEmpty() && (buscado != texto || actual.descripcion.trimmed().isEmpty())) {
                codigo = buscado;
                elegido = true;
            }
        }
        RenglonVenta r = modelo_->renglon(fila);
        if (elegido || desde_busqueda) {
            r.lote = t.lote_renglon;
            r.vencimiento = t.vencimiento_renglon.trimmed().isEmpty() ? QVariant() : QVariant(t.vencimiento_renglon);
        }
        const ContextoLinea c = contexto();
        if (!cargar_articulo_renglon(codigo, almacen, r, c))
            return;
        if (elegido) {
            // an article chosen in the search takes its list price as listed
            r.precio = a_doble(valor_consulta(QStringLiteral("SELECT precio FROM articulos WHERE codigo = ?"), {r.codigo}));
            recalcular_renglon(r, c);
        }
        modelo_->fijar_renglon(fila, r);
        totalizar_detalle();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCirDet::GridVentas_Coltotal(int columna, int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    try {
        RenglonVenta& r = modelo_->renglon(fila);
        const bool excedida = paso_columna_renglon(columna, r, contexto());
        modelo_->renglon_cambiado(fila);
        // a quantity above the stock: the warning was shown, the row's subtotal is the active cell
        if (excedida)
            ir_a_celda(fila, col_venta::Subtotal);
        totalizar_detalle();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCirDet::totalizar_detalle()
{
    double p = 0;
    if (!leer_numero_regional(txtpdcto->text(), p))
        p = 0;
    try {
        const TotalesDetalle t = morvel::totalizar_detalle(modelo_->renglones(), p, hoy());
        txtpdcto->setText(monto(p));
        txtSubtotalI->setText(monto(t.subtotal));
        txtDescuento->setText(monto(t.descuento));
        txtExcenta->setText(monto(t.exento));
        txtSubtotal->setText(monto(t.base));
        txtIva->setText(monto(t.iva));
        txtTotal->setText(monto(t.total));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCirDet::eliminar_renglon(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el registro ?")))
        return;
    Traspaso& t = traspaso();
    try {
        QString numero = t.documento_numero;
        if (tiene_asiento_contable_documento(t.documento_tipo, numero, 1, QString(), false, hoy())) {
            mostrar_advertencia(QStringLiteral("El Documento ya ha sido contabilizado, no se puede elimimar el registro"));
            return;
        }
        borrar_renglon_detalle(modelo_->renglon(fila), t.documento_tipo, t.documento_numero, principal_, t.renglones_documento);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    modelo_->quitar_renglon(fila);
    totalizar_detalle();
    if (modelo_->rowCount() == 0)
        guardar();
}

void FrmCirDet::guardar()
{
    if (renglon_iva_distinto(modelo_->renglones(), letra_principal_) >= 0) {
        mostrar_advertencia(QStringLiteral("Hay movimientos que tienen tipo de Iva distinto a ") + letra_principal_ +
                            QStringLiteral(" por favor chequee los productos "));
        return;
    }
    Traspaso& t = traspaso();
    std::vector<RenglonVenta> renglones = modelo_->renglones();
    try {
        t.renglones_documento = guardar_detalle(renglones, apartados_, t.documento_tipo, t.documento_numero, principal_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    close();
}

void FrmCirDet::ir_a_descripcion(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount() || modelo_->renglon(fila).sin_codigo())
        return;
    ir_a_celda(fila, col_venta::Descripcion);
}

void FrmCirDet::ir_a_celda(int fila, int columna)
{
    ++moviendo_celda_;
    GridVentas->setCurrentIndex(modelo_->index(fila, columna - 1));
    --moviendo_celda_;
}

void FrmCirDet::dejar_celda(int columna, int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    if (columna == col_venta::Codigo) {
        if (modelo_->renglon(fila).sin_codigo())
            ir_a_celda(fila, col_venta::Codigo);
        return;
    }
    GridVentas_Coltotal(columna, fila);
}

void FrmCirDet::tecla_renglon(int tecla, int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    Traspaso& t = traspaso();
    switch (tecla) {
    case Qt::Key_F1: {
        // the line's batch, expiry date and alert in the advanced line dialog
        RenglonVenta& r = modelo_->renglon(fila);
        t.articulo_codigo = r.codigo;
        t.lote_renglon = r.lote;
        t.vencimiento_renglon = a_texto(r.vencimiento);
        t.recordatorio_renglon = r.alerta;
        const bool aceptado = mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado"));
        t.articulo_codigo = principal_;
        t.campo_presupuesto = letra_principal_;
        if (!aceptado)
            return;
        RenglonVenta& l = modelo_->renglon(fila);
        l.lote = t.lote_renglon;
        l.vencimiento = t.vencimiento_renglon.trimmed().isEmpty() ? QVariant() : QVariant(t.vencimiento_renglon);
        l.alerta = t.recordatorio_renglon;
        modelo_->renglon_cambiado(fila);
        break;
    }
    case Qt::Key_F2: {
        const auto nota = ui().entrada(QStringLiteral("Detalles de factura"), QStringLiteral("Especifique la nota"),
                                       modelo_->renglon(fila).nota);
        modelo_->renglon(fila).nota = nota.value_or(QString());
        modelo_->renglon_cambiado(fila);
        break;
    }
    case Qt::Key_F5:
        contexto_menu().refrescar_al_volver = false;
        if (QWidget* f = formulario(QStringLiteral("FrmArt")))
            mostrar_formulario_modal(f);
        t.articulo_codigo = principal_;
        t.campo_presupuesto = letra_principal_;
        break;
    case Qt::Key_F9:
        mostrar_existencia_articulo(modelo_->renglon(fila).codigo, hoy());
        t.articulo_codigo = principal_;
        break;
    default:
        break;
    }
}

bool FrmCirDet::eventFilter(QObject* o, QEvent* e)
{
    // any key typed or released while the active row has no code empties its description
    if (o == GridVentas && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        const int fila = GridVentas->currentIndex().row();
        if (fila >= 0 && fila < modelo_->rowCount() && modelo_->renglon(fila).codigo.trimmed().isEmpty() &&
            !modelo_->renglon(fila).descripcion.isEmpty()) {
            modelo_->renglon(fila).descripcion.clear();
            modelo_->renglon_cambiado(fila);
        }
    }
    if (o == GridVentas && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int fila = GridVentas->currentIndex().row();
        if (k->key() == Qt::Key_Delete) {
            eliminar_renglon(fila);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) &&
            GridVentas->currentIndex().column() == col_venta::Total - 1 && fila == modelo_->rowCount() - 1 &&
            !modelo_->renglon(fila).sin_codigo()) {
            GridVentas_Coltotal(col_venta::Total, fila);
            modelo_->agregar_renglon();
            return true;
        }
        // Enter on the code cell (not typed into): the lookup again, then the row's description;
        // an empty code keeps the active cell where it is
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && GridVentas->currentIndex().column() == col_venta::Codigo - 1 &&
            fila >= 0) {
            const QString codigo = modelo_->renglon(fila).codigo;
            if (!codigo.trimmed().isEmpty()) {
                buscar_articulo_renglon(fila, codigo);
                ir_a_descripcion(fila);
            }
            return true;
        }
        if (k->key() == Qt::Key_Up && modelo_->rowCount() > 1 && fila >= 0 && modelo_->renglon(fila).sin_codigo()) {
            modelo_->quitar_renglon(modelo_->rowCount() - 1);
            return true;
        }
        if (fila >= 0 && (k->key() == Qt::Key_F1 || k->key() == Qt::Key_F2 || k->key() == Qt::Key_F5 || k->key() == Qt::Key_F9)) {
            tecla_renglon(k->key(), fila);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace morvel
