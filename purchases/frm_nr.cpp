#include "purchases/frm_nr.h"

#include "core/rutinas/codigos_requeridos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/ajustes_empresa.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/pasos_carga.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/consultas_costo.h"
#include "inventory/inventario_documentos.h"
#include "purchases/caja_proveedor.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace morvel {

namespace {

enum Col { kCodigo, kDescripcion, kUbicacion, kCantidad, kIdAlmacen, kTipoIva, kIdRenglon, kOcho };

// The warehouses that own a location for purchases (of the user's branch when one is set), as
// the shared list of a sheet cell gives them, by id.
QList<QPair<int, QString>> almacenes_compra() {
    Hoja h;
    h.set_columnas(1);
    h.set_filas(1);
    QHash<int, QString> nombres;
    llenar_celda_almacenes_por_uso(1, 1, h, 2, &nombres);
    QList<QPair<int, QString>> r;
    for (auto it = nombres.cbegin(); it != nombres.cend(); ++it) r.append({it.key(), it.value()});
    std::sort(r.begin(), r.end());
    return r;
}

// The role under which a code cell keeps the article its row was filled with.
constexpr int kRolArticulo = Qt::UserRole + 40;

QString texto(const QTableWidget* g, int f, int c) {
    const QTableWidgetItem* it = g->item(f, c);
    return it ? it->text() : QString();
}

}  // namespace

FrmNR::FrmNR(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmNR"));
    setWindowTitle(QStringLiteral("Notas de Recepción"));
    auto* v = new QVBoxLayout(this);
    Toolbar1 = control<QToolBar>(this, QStringLiteral("Toolbar1"));
    auto accion = [&](const char* texto_boton, const char* clave, const char* ayuda) {
        QAction* a = Toolbar1->addAction(QString::fromUtf8(texto_boton));
        a->setObjectName(QString::fromLatin1(clave));
        a->setToolTip(QString::fromUtf8(ayuda));
        return a;
    };
    connect(accion("Guardar", "gua", "Guarda la información suministrada"), &QAction::triggered, this, &FrmNR::guardar_nota);
    connect(accion("Cancelar", "anu", "Cancela la operación en proceso"), &QAction::triggered, this, &FrmNR::nueva_nota);
    connect(accion("Imprimir", "imp", "Imprime la información en pantalla"), &QAction::triggered, this, &FrmNR::imprimir_movimiento);
    connect(accion("Inventariar", "inventario", "Muestra los detalles asociados al documento"), &QAction::triggered, this,
            &FrmNR::cargar_inventario);
    connect(accion("Salir", "sal", "Cierra el formulario de requisición"), &QAction::triggered, this, &QDialog::reject);
    asignar_imagenes_blue(Toolbar1, {8, 11, 4, 5, 6});
    v->addWidget(Toolbar1);
    auto* marco = new QGroupBox(QStringLiteral("Encabezado"), this);
    auto* f = new QFormLayout(marco);
    cmbtipodoc = control<QComboBox>(this, QStringLiteral("cmbtipodoc"));
    txtNrofact = control<QLineEdit>(this, QStringLiteral("txtNrofact"));
    txtcodprov = control<QLineEdit>(this, QStringLiteral("txtcodprov"));
    txtcodprov->setToolTip(QStringLiteral("(F4) Buscar Proveedor (F5) Agregar nuevo proveedor."));
    txtNomcli = control<QLineEdit>(this, QStringLiteral("txtNomcli"));
    txtTipo = control<QLineEdit>(this, QStringLiteral("txtTipo"));
    txtcodcli = control<QLineEdit>(this, QStringLiteral("txtcodcli"));
    txtDir = control<QLineEdit>(this, QStringLiteral("txtDir"));
    txtComentarios = control<QLineEdit>(this, QStringLiteral("txtComentarios"));
    DTPFecha = control<CajaFecha>(this, QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lblStatus = control<QLabel>(this, QStringLiteral("lblStatus"));
    Label5 = control<QLabel>(this, QStringLiteral("Label5"));
    Label5->setText(QStringLiteral("<a href=\"#\">Proveedor:</a>"));
    f->addRow(QStringLiteral("Documento:"), cmbtipodoc);
    f->addRow(QString(), txtNrofact);
    f->addRow(Label5, txtcodprov);
    f->addRow(QString(), txtNomcli);
    f->addRow(QStringLiteral("Rif:"), txtTipo);
    f->addRow(QString(), txtcodcli);
    f->addRow(QStringLiteral("Dirección:"), txtDir);
    f->addRow(QStringLiteral("Comentarios:"), txtComentarios);
    f->addRow(QStringLiteral("Fecha Emisión:"), DTPFecha);
    f->addRow(QStringLiteral("Status:"), lblStatus);
    v->addWidget(marco);
    auto* extras = new QHBoxLayout;
    lblDoc = control<QLabel>(this, QStringLiteral("lblDoc"));
    lblDoc->setText(QStringLiteral("Documento Digital"));
    lblComp = control<QLabel>(this, QStringLiteral("lblComp"));
    cmdSig = boton_nombre(this, QStringLiteral("cmdSig"), QStringLiteral("..."));
    extras->addWidget(lblDoc);
    extras->addWidget(lblComp, 1);
    extras->addWidget(cmdSig);
    v->addLayout(extras);
    fraEspere = new QGroupBox(this);
    fraEspere->setObjectName(QStringLiteral("fraEspere"));
    (new QVBoxLayout(fraEspere))->addWidget(new QLabel(QStringLiteral("Espere Procesando....."), fraEspere));
    fraEspere->hide();
    v->addWidget(fraEspere);
    fpDetalles = control<QTableWidget>(this, QStringLiteral("fpDetalles"));
    DelegadoCeldas* celdas = usar_delegado_celdas(fpDetalles, {kCantidad}, 2);
    celdas->fijar_rango_columna(kCantidad, -99999999.99, 99999999.99);
    fpDetalles->setColumnCount(8);
    fpDetalles->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Ubicación"), QStringLiteral("Cantidad")});
    for (int c = kIdAlmacen; c <= kOcho; ++c) fpDetalles->setColumnHidden(c, true);
    fijar_anchos_columnas(fpDetalles, {13, 30.87, 23, 12.37});
    fpDetalles->installEventFilter(this);
    // Enter in a cell's editor moves on to the next cell.
    connect(celdas, &QAbstractItemDelegate::closeEditor, this, [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
        if (hint != QAbstractItemDelegate::SubmitModelCache) return;
        const int fila = fpDetalles->currentRow(), columna = fpDetalles->currentColumn();
        QTimer::singleShot(0, this, [this, fila, columna] {
            if (columna == kCodigo) buscar_articulo(fila);
            siguiente_celda(fila, columna);
        });
    });
    // A row cannot be left without a code: leaving an empty code cell brings the active cell back to it.
    connect(fpDetalles, &QTableWidget::currentCellChanged, this, [this](int fila, int columna, int anterior, int columna_anterior) {
        if (columna_anterior != kCodigo || anterior < 0 || (fila == anterior && columna == columna_anterior)) return;
        QTimer::singleShot(0, this, [this, anterior] {
            if (anterior >= fpDetalles->rowCount() || !texto(fpDetalles, anterior, kCodigo).trimmed().isEmpty()) return;
            if (fpDetalles->currentRow() != anterior || fpDetalles->currentColumn() != kCodigo) fpDetalles->setCurrentCell(anterior, kCodigo);
        });
    });
    v->addWidget(fpDetalles, 1);
    txtTotal = control<QLineEdit>(this, QStringLiteral("txtTotal"));
    txtTotal->setReadOnly(true);
    txtTotal->setAlignment(Qt::AlignRight);
    v->addWidget(txtTotal);

    // The numbering rule follows the user's choice of a series (and the load's first series), not
    // the series a stored note brings along.
    connect(cmbtipodoc, &QComboBox::activated, this, [this] { numeracion(); });
    conectar_caja_proveedor(txtcodprov, cmbtipodoc, [this] { buscar_proveedor(); });
    connect(Label5, &QLabel::linkActivated, this, &FrmNR::reemplazar_proveedor);
    connect(fpDetalles, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (it->column() == kCantidad) calcular_total();
    });
}

void FrmNR::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (abierto_) return;
    abierto_ = true;
    try {
        cargar_tipos_doc_vendedor(cmbtipodoc, 0, 0, 0, 0, 0, 0, -1, -1, 0);
        aplicar_estilo_formulario(this);
        DTPFecha->setDate(hoy());
        lblStatus->setText(QStringLiteral("PENDIENTE"));
        fpDetalles->setRowCount(0);
        agregar_renglon();
        numeracion();
        if (!traspaso().documento_proveedor.isEmpty()) cargar_nota();
    } catch (const ErrorBD& ex) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, ex.mensaje());
    }
}

void FrmNR::siguiente_celda(int fila, int columna) {
    if (fila < 0 || fila >= fpDetalles->rowCount()) return;
    // (the quantity of the last row with an article: a new row, at its code)
    if (columna == kCantidad && fila == fpDetalles->rowCount() - 1 && !texto(fpDetalles, fila, kCodigo).trimmed().isEmpty()) {
        const int nueva = agregar_renglon();
        fpDetalles->setCurrentCell(nueva, kCodigo);
        return;
    }
    for (int c = columna + 1; c < fpDetalles->columnCount(); ++c)
        if (!fpDetalles->isColumnHidden(c)) {
            fpDetalles->setCurrentCell(fila, c);
            return;
        }
    if (fila + 1 < fpDetalles->rowCount()) fpDetalles->setCurrentCell(fila + 1, kCodigo);
}

void FrmNR::numeracion() {
    try {
        const QString tipo = cmbtipodoc->currentText().left(2).trimmed();
        if (!tipo.isEmpty() && tipo_doc_automatico(tipo)) {
            txtNrofact->setEnabled(false);
            if (txtNrofact->text().trimmed().isEmpty()) txtNrofact->setText(QString::fromLatin1(kNumeroNuevoNota));
        } else {
            txtNrofact->setEnabled(true);
            if (txtNrofact->text().trimmed().isEmpty()) txtNrofact->clear();
        }
    } catch (const ErrorBD& ex) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_decision, ex.mensaje());
    }
}

int FrmNR::agregar_renglon() {
    const QSignalBlocker b(fpDetalles);
    const int fila = fpDetalles->rowCount();
    fpDetalles->insertRow(fila);
    auto* combo = new QComboBox(fpDetalles);
    combo->addItem(QString(), 0);
    try {
        for (const auto& [id, nombre] : almacenes_compra()) combo->addItem(nombre, id);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
    fpDetalles->setCellWidget(fila, kUbicacion, combo);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] {
        for (int r = 0; r < fpDetalles->rowCount(); ++r)
            if (fpDetalles->cellWidget(r, kUbicacion) == combo)
                fpDetalles->setItem(r, kIdAlmacen, new QTableWidgetItem(QString::number(combo->currentData().toInt())));
    });
    for (int c : {kCodigo, kDescripcion, kTipoIva}) fpDetalles->setItem(fila, c, new QTableWidgetItem);
    for (int c : {kCantidad, kIdAlmacen, kIdRenglon, kOcho}) fpDetalles->setItem(fila, c, new QTableWidgetItem(QStringLiteral("0")));
    calcular_total();
    return fila;
}

bool FrmNR::poner_articulo(int fila, const QString& codigo) {
    const QSignalBlocker b(fpDetalles);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, descripcion, cod_alm, tipoiva FROM articulos WHERE codigo = ?"), {codigo});
    if (rs.eof()) return false;
    fpDetalles->item(fila, kCodigo)->setText(rs.texto(QStringLiteral("codigo")));
    fpDetalles->item(fila, kCodigo)->setData(kRolArticulo, rs.texto(QStringLiteral("codigo")));
    fpDetalles->item(fila, kDescripcion)->setText(rs.texto(QStringLiteral("descripcion")));
    fpDetalles->item(fila, kTipoIva)->setText(rs.texto(QStringLiteral("tipoiva")));
    bool numero = false;
    const int almacen = rs.campo(QStringLiteral("cod_alm")).toString().toInt(&numero);
    rs.cerrar();
    if (numero) poner_almacen(fila, buscar_descripcion_almacen(almacen));
    return true;
}

void FrmNR::buscar_articulo(int fila) {
    if (fila < 0 || fila >= fpDetalles->rowCount()) return;
    const QString descripcion = texto(fpDetalles, fila, kDescripcion);
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    const QString escrito = texto(fpDetalles, fila, kCodigo).trimmed();
    if (escrito.isEmpty()) return;
    t.busqueda_texto = escrito;
    QString codigo;
    try {
        codigo = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), escrito, 1, 0);
        if (codigo.isEmpty()) {
            t.busqueda_tipo = 1;
            if (QWidget* fb = formulario(QStringLiteral("frmbArt"))) mostrar_formulario_modal(fb);
            codigo = t.busqueda_codigo;
        }
        if (codigo.isEmpty() || fila >= fpDetalles->rowCount()) return;
        // A row keeps what it shows when its own article is named again; another article (its
        // exact code typed over the row's included) fills it anew.
        const QString anterior = fpDetalles->item(fila, kCodigo)->data(kRolArticulo).toString();
        if (descripcion.isEmpty() || codigo != escrito || codigo != anterior) poner_articulo(fila, codigo);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmNR::poner_almacen(int fila, const QString& nombre) {
    auto* combo = qobject_cast<QComboBox*>(fpDetalles->cellWidget(fila, kUbicacion));
    if (!combo) return;
    const int i = combo->findText(nombre);
    if (i >= 0) combo->setCurrentIndex(i);
    else {
        // a stored warehouse that no longer owns a purchase location still shows
        combo->addItem(nombre, buscar_id_almacen(nombre));
        combo->setCurrentIndex(combo->count() - 1);
    }
    fpDetalles->setItem(fila, kIdAlmacen, new QTableWidgetItem(QString::number(combo->currentData().toInt())));
}

bool FrmNR::validar_almacen() const {
    for (int r = 0; r < fpDetalles->rowCount(); ++r) {
        auto* combo = qobject_cast<QComboBox*>(fpDetalles->cellWidget(r, kUbicacion));
        if (!combo || combo->currentText().trimmed().isEmpty()) return false;
    }
    return true;
}

void FrmNR::calcular_total() {
    double t = 0;
    for (int r = 0; r < fpDetalles->rowCount(); ++r) t += a_numero(texto(fpDetalles, r, kCantidad));
    txtTotal->setText(formatear_numero(t, empresa().formato_numero));
}

NotaRecepcion FrmNR::nota() const {
    NotaRecepcion n;
    n.tipo_doc = cmbtipodoc->currentText().left(2).trimmed();
    n.numero = txtNrofact->text();  // as typed: the note's key, blanks included
    n.codprov = txtcodprov->text().trimmed();
    n.tipo = txtTipo->text();
    n.codcli = txtcodcli->text();
    n.direccion = txtDir->text();
    n.comentarios = txtComentarios->text();
    n.status = lblStatus->text();
    n.fecha = DTPFecha->date();
    for (int r = 0; r < fpDetalles->rowCount(); ++r) {
        RenglonNotaRecepcion l;
        l.codart = texto(fpDetalles, r, kCodigo).trimmed();
        l.desc_art = texto(fpDetalles, r, kDescripcion);
        l.cantidad = a_numero(texto(fpDetalles, r, kCantidad));
        l.tipo_iva = texto(fpDetalles, r, kTipoIva);
        l.id_renglon = texto(fpDetalles, r, kIdRenglon).toInt();
        auto* combo = qobject_cast<QComboBox*>(fpDetalles->cellWidget(r, kUbicacion));
        l.nombre_almacen = combo ? combo->currentText() : QString();
        const int almacen = combo ? combo->currentData().toInt() : 0;
        l.almacen = almacen > 0 ? QVariant(almacen) : QVariant();
        n.renglones.push_back(l);
    }
    return n;
}

void FrmNR::cargar_nota() {
    const Traspaso& t = traspaso();
    NotaRecepcion n;
    if (!cargar_nota_guardada(t.documento_tipo, t.documento_numero, t.documento_proveedor, n)) return;
    // The series comes first: one that the user's list does not offer ends the load there, so the
    // note is never shown (nor saved again) under another series.
    int i = -1;
    for (int k = 0; k < cmbtipodoc->count() && i < 0; ++k)
        if (cmbtipodoc->itemText(k).left(2).trimmed() == n.tipo_doc) i = k;
    if (i < 0) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, kValorNoValido);
        return;
    }
    cmbtipodoc->setCurrentIndex(i);
    txtNrofact->setText(n.numero);
    DTPFecha->setDate(n.fecha);
    txtComentarios->setText(n.comentarios);
    txtTipo->setText(n.tipo);
    txtcodcli->setText(n.codcli);
    txtDir->setText(n.direccion);
    txtcodprov->setText(n.codprov);
    txtNomcli->setText(n.nombre);
    lblStatus->setText(n.status);
    fpDetalles->setRowCount(0);
    for (const RenglonNotaRecepcion& r : n.renglones) {
        const int fila = agregar_renglon();
        const QSignalBlocker b(fpDetalles);
        fpDetalles->item(fila, kCodigo)->setText(r.codart);
        fpDetalles->item(fila, kCodigo)->setData(kRolArticulo, r.codart);
        fpDetalles->item(fila, kDescripcion)->setText(r.desc_art);
        if (!r.almacen.isNull()) poner_almacen(fila, r.nombre_almacen);
        fpDetalles->item(fila, kTipoIva)->setText(r.tipo_iva);
        fpDetalles->item(fila, kCantidad)->setText(numero_editable(r.cantidad));
        fpDetalles->item(fila, kIdRenglon)->setText(QString::number(r.id_renglon));
    }
    calcular_total();
}

void FrmNR::buscar_proveedor(bool pasar_foco) {
    const QString codigo = txtcodprov->text().trimmed();
    if (codigo.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo, codigo, nombre, direccion FROM proveedor WHERE codprov = ?"), {codigo});
        if (rs.eof()) return;
        txtTipo->setText(rs.texto(QStringLiteral("tipo")));
        txtcodcli->setText(rs.texto(QStringLiteral("codigo")));
        txtNomcli->setText(rs.texto(QStringLiteral("nombre")));
        txtDir->setText(rs.texto(QStringLiteral("direccion")));
        if (pasar_foco) cmbtipodoc->setFocus();
    } catch (const ErrorBD&) {
    }
}

void FrmNR::nueva_nota() {
    {
        // (the series list left without a selection is not the user's choice of a series)
        const QSignalBlocker b(cmbtipodoc);
        limpiar_formulario(this);
    }
    lblStatus->setText(QStringLiteral("PENDIENTE"));
    fpDetalles->setRowCount(0);
    agregar_renglon();
    calcular_total();
}

void FrmNR::guardar_nota() {
    const NotaRecepcion n = nota();
    const QString rechazo = comprobar_nota(n);
    if (!rechazo.isEmpty()) {
        ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, rechazo);
        return;
    }
    QString numero;
    try {
        numero = morvel::guardar_nota(n);
    } catch (const CodigoNoValido& ex) {
        mostrar_rechazo(ex, this);
        if (ex.campo() == QLatin1String("GridCompras")) fpDetalles->setFocus();
        return;
    } catch (const ErrorBD& ex) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, ex.mensaje());
        return;
    }
    txtNrofact->setText(numero);
    cargar_inventario();
    nueva_nota();
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                 QStringLiteral("proceso completado el documento ") + numero + QStringLiteral(" ha sido registrado"));
}

void FrmNR::cargar_inventario() {
    try {
        cargar_fecha_primer_inventario();
        const NotaRecepcion n = nota();
        bool ya = false;
        const QString rechazo = comprobar_inventario_nota(n, ya);
        if (!rechazo.isEmpty()) {
            mostrar_advertencia(rechazo);
            return;
        }
        if (ya) return;
        if (!preguntar(QStringLiteral("¿Confirma descargar a Inventario el Documento ") + n.tipo_doc + QLatin1Char(' ') + n.numero +
                       QLatin1Char('?')))
            return;
        if (hay_articulos_sin_almacen(n.tipo_doc, n.numero, n.codprov)) {
            mostrar_advertencia(QStringLiteral("Existen artículos sin almacén no se pueden inventariar"));
            return;
        }
        // (a posting that fails has shown why; the printout still follows, of whatever movement
        // the note has)
        registrar_inventario_documento(n.tipo_doc, n.numero, n.codprov, false, n.fecha, false, true);
        imprimir_movimiento();
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmNR::imprimir_movimiento() {
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = 0;
    t.almacen_actual = 0;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT mi_id, mi_cod_alm FROM enc_mov_inv WHERE mi_cod_prov = ? AND mi_tipo_doc = ? AND mi_nro_fc = ? "
                                "AND (mi_status IS NULL OR mi_status <> 'ANULADO') ORDER BY mi_id, mi_cod_alm"),
                 {txtcodprov->text().trimmed(), cmbtipodoc->currentText().left(2).trimmed(), txtNrofact->text()});
        if (!rs.eof()) {
            t.movimiento_inventario_id = rs.entero(QStringLiteral("mi_id"));
            t.almacen_actual = rs.entero(QStringLiteral("mi_cod_alm"));
        }
    } catch (const ErrorBD& ex) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, ex.mensaje());
        return;
    }
    mostrar_formulario_por_nombre(QStringLiteral("FrmNP"));
}

void FrmNR::eliminar_renglon(int fila) {
    if (fila < 0 || fila >= fpDetalles->rowCount()) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el componente?"))) return;
    // A stored line leaves the database at once, whether or not the note is saved afterwards.
    try {
        eliminar_renglon_nota(texto(fpDetalles, fila, kIdRenglon).toInt());
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    fpDetalles->removeRow(fila);
    calcular_total();
}

void FrmNR::reemplazar_proveedor() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    if (!tiene_permiso_accion(2) || !tiene_permiso_accion(7)) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return;
    }
    t.busqueda_texto.clear();
    t.busqueda_tipo = 3;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    const QString nuevo = t.busqueda_codigo;
    if (nuevo.isEmpty()) return;
    if (!preguntar(QStringLiteral("¿Confirma reemplazar al proveedor?"))) return;
    try {
        if (!reemplazar_proveedor_nota(cmbtipodoc->currentText().left(2).trimmed(), txtNrofact->text(),
                                       txtcodprov->text().trimmed(), nuevo))
            return;
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    txtcodprov->setText(nuevo);
    buscar_proveedor(false);
}

bool FrmNR::eventFilter(QObject* o, QEvent* e) {
    if (o == fpDetalles && e->type() == QEvent::KeyRelease) {
        // a row without a code keeps no description
        const int fila = fpDetalles->currentRow();
        if (fila >= 0 && texto(fpDetalles, fila, kCodigo).trimmed().isEmpty() && !texto(fpDetalles, fila, kDescripcion).isEmpty())
            fpDetalles->item(fila, kDescripcion)->setText(QString());
    }
    if (o == fpDetalles && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int fila = fpDetalles->currentRow();
        if (k->key() == Qt::Key_Delete && fpDetalles->rowCount() > 0) {
            eliminar_renglon(fila);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && fpDetalles->currentColumn() == kCodigo) {
            buscar_articulo(fila);
            return true;
        }
        if ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            fpDetalles->currentColumn() == kCantidad && fila == fpDetalles->rowCount() - 1 &&
            !texto(fpDetalles, fila, kCodigo).trimmed().isEmpty()) {
            const int nueva = agregar_renglon();
            fpDetalles->setCurrentCell(nueva, kCodigo);
            return true;
        }
        if (k->key() == Qt::Key_Up && fpDetalles->rowCount() > 1 && texto(fpDetalles, fila, kCodigo).trimmed().isEmpty()) {
            fpDetalles->removeRow(fpDetalles->rowCount() - 1);
            calcular_total();
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace morvel
