#include "purchases/frm_gen_req.h"

#include "core/rutinas/codigos_requeridos.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/traspaso_requisiciones.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/enter_grilla.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "purchases/caja_proveedor.h"
#include "purchases/solicitudes_internas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace morvel {

namespace {
constexpr int kFilasGrilla = 500;  // the lines grid's rows as designed
}  // namespace

FrmGenReq::FrmGenReq(QWidget* parent) : QDialog(parent), reporte_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmGenReq"));
    setWindowTitle(QStringLiteral("Generar Requisición"));
    auto* v = new QVBoxLayout(this);
    Toolbar1 = control<QToolBar>(this, QStringLiteral("Toolbar1"));
    Toolbar1->addAction(QStringLiteral("Guardar"), this, &FrmGenReq::guardar_requisicion_proveedor)
        ->setToolTip(QStringLiteral("Guarda la información en pantalla"));
    Toolbar1->addAction(QStringLiteral("Anular"), this, &FrmGenReq::anular_requisicion_proveedor);
    Toolbar1->addAction(QStringLiteral("Correo"), this, &FrmGenReq::enviar_requisicion_digital);
    Toolbar1->addAction(QStringLiteral("Imprimir"), this, &FrmGenReq::imprimir_requisicion_proveedor)
        ->setToolTip(QStringLiteral("Imprime la información en pantalla"));
    Toolbar1->addAction(QStringLiteral("Generar OC"), this, &FrmGenReq::generar_orden_compra)
        ->setToolTip(QStringLiteral("Genera orden de compra al proveedor"));
    Toolbar1->addAction(QStringLiteral("Salir"), this, &QDialog::close)->setToolTip(QStringLiteral("Cierra el formulario de requisición"));
    const char* const claves[] = {"gua", "anu", "email", "imp", "gen", "sal"};
    for (int i = 0; i < Toolbar1->actions().size() && i < 6; ++i) Toolbar1->actions().at(i)->setObjectName(QString::fromLatin1(claves[i]));
    asignar_imagenes_blue(Toolbar1, {8, 11, 9, 4, 5, 6});
    v->addWidget(Toolbar1);
    auto* g = new QGridLayout;
    txtId = control<QLineEdit>(this, QStringLiteral("txtId"));
    txtId->setText(QStringLiteral("0"));
    txtId->setReadOnly(true);
    DTPFecha = control<CajaFecha>(this, QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lblStatus = control<QLabel>(this, QStringLiteral("lblStatus"));
    lblStatus->setText(QStringLiteral("Pendiente"));
    txtcodprov = control<QLineEdit>(this, QStringLiteral("txtcodprov"));
    txtcodprov->setToolTip(QStringLiteral("(F4) Buscar Proveedor (F5) Agregar nuevo proveedor."));
    txtNomcli = control<QLineEdit>(this, QStringLiteral("txtNomcli"));
    txtTipo = control<QLineEdit>(this, QStringLiteral("txtTipo"));
    txtcodcli = control<QLineEdit>(this, QStringLiteral("txtcodcli"));
    txtDir = control<QLineEdit>(this, QStringLiteral("txtDir"));
    txtTels = control<QLineEdit>(this, QStringLiteral("txtTels"));
    txtcomentarios = control<QLineEdit>(this, QStringLiteral("txtcomentarios"));
    cmbVer = control<QComboBox>(this, QStringLiteral("cmbVer"));
    cmbVer->addItems(nombres_vistas_propuesta());
    chkTodos = control<QCheckBox>(this, QStringLiteral("chkTodos"));
    chkTodos->setText(QStringLiteral("Todos"));
    g->addWidget(new QLabel(QStringLiteral("# Requisición:"), this), 0, 0), g->addWidget(txtId, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 0, 2), g->addWidget(DTPFecha, 0, 3), g->addWidget(lblStatus, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("Proveedor:"), this), 1, 0), g->addWidget(txtcodprov, 1, 1),
        g->addWidget(txtNomcli, 1, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Rif:"), this), 2, 0), g->addWidget(txtTipo, 2, 1), g->addWidget(txtcodcli, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Dirección:"), this), 3, 0), g->addWidget(txtDir, 3, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Teléfonos:"), this), 4, 0), g->addWidget(txtTels, 4, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Comentarios:"), this), 5, 0), g->addWidget(txtcomentarios, 5, 1, 1, 4);
    g->addWidget(cmbVer, 6, 0, 1, 2), g->addWidget(chkTodos, 6, 2);
    v->addLayout(g);
    fpGrid = control<QTableWidget>(this, QStringLiteral("fpGrid"));
    usar_delegado_celdas(fpGrid, {Cantidad}, 2);
    fpGrid->setColumnCount(6);
    fpGrid->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Unidad"),
                                       QStringLiteral("Cantidad"), QString(), QStringLiteral("Sel")});
    fpGrid->setColumnHidden(Renglon, true);
    fpGrid->installEventFilter(this);
    v->addWidget(fpGrid, 1);
    fpReporte = new VistaHoja(*reporte_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->hide();
    v->addWidget(fpReporte);

    connect(chkTodos, &QCheckBox::clicked, this, [this](bool marcado) {
        for (int f = 0; f < fpGrid->rowCount(); ++f) {
            auto* c = fpGrid->item(f, Codigo);
            auto* d = fpGrid->item(f, Descripcion);
            if (c && d && !c->text().isEmpty() && !d->text().isEmpty() && fpGrid->item(f, Sel))
                fpGrid->item(f, Sel)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
        }
    });
    connect(cmbVer, &QComboBox::activated, this, [this] { cargar_requisicion_proveedor(); });
    // Enter ending the typing in a cell: a code is looked up, a quantity moves on to the next
    // row's code (a cell left by Tab or a click changes nothing else)
    al_terminar_celda_con_enter(fpGrid, this, [this] {
        const int fila = fpGrid->currentRow();
        if (fpGrid->currentColumn() == Codigo) buscar_datos_articulo(fila);
        else if (fpGrid->currentColumn() == Cantidad && fila + 1 < fpGrid->rowCount()) fpGrid->setCurrentCell(fila + 1, Codigo);
    });
    conectar_caja_proveedor(txtcodprov, txtcomentarios, [this] { datos_proveedor(); });
    aplicar_estilo_formulario(this);

    TraspasoRequisiciones& t = traspaso_requisiciones();
    t.requisicion_origen = traspaso().cantidad_marcados;
    proveedor_ = ProveedorRequisicion::desde_texto(empresa().empresa_intranet);
    cmbVer->setCurrentIndex(int(VistaPropuesta::Comprados));
    DTPFecha->setDate(hoy());
    cargar_requisicion_proveedor();
}

FrmGenReq::~FrmGenReq() = default;

double FrmGenReq::cantidad_requisicion(const QString& articulo, int requisicion) {
    return morvel::cantidad_requisicion(articulo, requisicion);
}

bool FrmGenReq::validar_articulo(const QString& articulo) const {
    for (int f = 0; f < fpGrid->rowCount(); ++f) {
        auto* c = fpGrid->item(f, Codigo);
        auto* s = fpGrid->item(f, Sel);
        if (c && s && c->text() == articulo && s->checkState() == Qt::Checked) return true;
    }
    return false;
}

void FrmGenReq::escribir_fila(int fila, const LineaReqProveedor& l) {
    if (fila >= fpGrid->rowCount()) fpGrid->setRowCount(fila + 1);
    auto pon = [&](int c, const QString& t) {
        auto* it = new QTableWidgetItem(t);
        QFont letra = fpGrid->font();
        letra.setPointSize(8);
        letra.setBold(false);
        it->setFont(letra);
        if (c == Codigo || c == Cantidad) it->setFlags(it->flags() | Qt::ItemIsEditable);
        else it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        fpGrid->setItem(fila, c, it);
    };
    pon(Codigo, l.codigo);
    pon(Descripcion, l.descripcion);
    pon(Unidad, l.unidad);
    pon(Cantidad, QString::number(l.cantidad, 'f', 2));
    pon(Renglon, QString::number(l.id_renglon));
    auto* sel = new QTableWidgetItem;
    sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    sel->setCheckState(l.sel ? Qt::Checked : Qt::Unchecked);
    fpGrid->setItem(fila, Sel, sel);
}

std::vector<LineaReqProveedor> FrmGenReq::lineas() const {
    std::vector<LineaReqProveedor> r;
    for (int f = 0; f < fpGrid->rowCount(); ++f) {
        auto texto = [&](int c) { return fpGrid->item(f, c) ? fpGrid->item(f, c)->text() : QString(); };
        LineaReqProveedor l;
        l.codigo = texto(Codigo);
        l.descripcion = texto(Descripcion);
        if (l.codigo.isEmpty() || l.descripcion.isEmpty()) continue;
        l.unidad = texto(Unidad);
        leer_numero_regional(texto(Cantidad), l.cantidad);
        l.id_renglon = texto(Renglon).toInt();
        l.sel = fpGrid->item(f, Sel) && fpGrid->item(f, Sel)->checkState() == Qt::Checked;
        l.fila = f + 1;
        r.push_back(l);
    }
    return r;
}

void FrmGenReq::cargar_requisicion_proveedor() {
    txtcodprov->setText(proveedor_.codprov);
    txtTipo->setText(proveedor_.tipo);
    txtcodcli->setText(proveedor_.rif);
    txtNomcli->setText(proveedor_.nombre);
    txtDir->setText(proveedor_.direccion);
    txtTels->setText(proveedor_.telefonos);
    txtcomentarios->setText(proveedor_.comentario);
    fpGrid->setRowCount(0);
    const TraspasoRequisiciones& t = traspaso_requisiciones();
    try {
        const CargaReqProveedor c = morvel::cargar_requisicion_proveedor(
            txtcodprov->text(), t.requisicion_origen, VistaPropuesta(std::max(0, cmbVer->currentIndex())),
            t.articulos_construida ? &t.articulos_requisicion : nullptr);
        if (c.guardada) {
            txtId->setText(QString::number(c.id));
            txtcomentarios->setText(c.comentario);
            lblStatus->setText(c.status);
            DTPFecha->setDate(c.fecha);
        }
        for (size_t i = 0; i < c.lineas.size(); ++i) escribir_fila(int(i), c.lineas[i]);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    // the grid's 500 rows (and a free one after more lines than that)
    fpGrid->setRowCount(std::max(kFilasGrilla, fpGrid->rowCount() + 1));
}

void FrmGenReq::buscar_datos_articulo(int fila) {
    auto* it = fpGrid->item(fila, Codigo);
    if (!it) return;
    const QString texto = it->text().trimmed();
    if (texto.isEmpty()) return;
    try {
        QString codigo = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, -1, 0, 0);
        if (!codigo.isEmpty()) {
            poner_articulo(fila, codigo);
            return;
        }
        Traspaso& tr = traspaso();
        tr.busqueda_codigo.clear();
        tr.busqueda_texto = texto;
        mostrar_formulario_por_nombre(QStringLiteral("frmbArt"));
        tomar_articulo_buscado(fila);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmGenReq::tomar_articulo_buscado(int fila) {
    const QString codigo = traspaso().busqueda_codigo;
    if (codigo.isEmpty()) return;
    poner_articulo(fila, codigo);
    // an article chosen in the search: on to its description
    QTimer::singleShot(0, this, [this, fila] {
        if (fila < fpGrid->rowCount()) fpGrid->setCurrentCell(fila, Descripcion);
    });
}

void FrmGenReq::poner_articulo(int fila, const QString& codigo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.descripcion, a.caracteristica, u.uni_des FROM articulos a LEFT JOIN unidad u ON "
                            "a.cod_uni = u.uni_id WHERE a.codigo = ?"),
             {codigo});
    LineaReqProveedor l;
    l.codigo = codigo;
    if (!rs.eof()) {
        const QString car = rs.texto(QStringLiteral("caracteristica")).trimmed();
        l.descripcion = car.isEmpty() ? rs.texto(QStringLiteral("descripcion")) : rs.texto(QStringLiteral("caracteristica"));
        l.unidad = rs.texto(QStringLiteral("uni_des"));
    }
    double cantidad = 0;
    if (fpGrid->item(fila, Cantidad)) leer_numero_regional(fpGrid->item(fila, Cantidad)->text(), cantidad);
    l.cantidad = cantidad;
    l.id_renglon = fpGrid->item(fila, Renglon) ? fpGrid->item(fila, Renglon)->text().toInt() : 0;
    // the line keeps its tick: one typed or looked up by hand gets none until the user ticks it
    l.sel = fpGrid->item(fila, Sel) && fpGrid->item(fila, Sel)->checkState() == Qt::Checked;
    escribir_fila(fila, l);
    if (fila == fpGrid->rowCount() - 1) fpGrid->setRowCount(fpGrid->rowCount() + 1);
}

bool FrmGenReq::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == fpGrid && evento->type() == QEvent::KeyPress && fpGrid->currentRow() >= 0) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const int fila = fpGrid->currentRow();
        if (tecla == Qt::Key_Delete) {
            borrar_fila(fila);
            return true;
        }
        // Enter in a cell being typed reaches the grid before the cell holds the text: the step
        // runs once the editor has handed it over (al_terminar_celda_con_enter above)
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && fpGrid->indexWidget(fpGrid->currentIndex()))
            return QDialog::eventFilter(objeto, evento);
        // Enter in a code not being edited looks it up again
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && fpGrid->currentColumn() == Codigo) {
            buscar_datos_articulo(fila);
            return true;
        }
        // Enter in the quantity: on to the next row's code
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && fpGrid->currentColumn() == Cantidad) {
            if (fila + 1 < fpGrid->rowCount()) fpGrid->setCurrentCell(fila + 1, Codigo);
            return true;
        }
        // F5 in the code: the article search
        if (tecla == Qt::Key_F5 && fpGrid->currentColumn() == Codigo) {
            Traspaso& tr = traspaso();
            tr.busqueda_codigo.clear();
            tr.busqueda_texto = fpGrid->item(fila, Codigo) ? fpGrid->item(fila, Codigo)->text() : QString();
            mostrar_formulario_por_nombre(QStringLiteral("frmbArt"));
            try {
                tomar_articulo_buscado(fila);
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
            }
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmGenReq::borrar_fila(int fila) {
    if (fila < 0 || fila >= fpGrid->rowCount()) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el registro ?"))) return;
    // a stored line is deleted at once (the requisition's lines are request lines)
    const int id = fpGrid->item(fila, Renglon) ? fpGrid->item(fila, Renglon)->text().toInt() : 0;
    try {
        eliminar_renglon_solicitud(id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    fpGrid->removeRow(fila);
}

void FrmGenReq::datos_proveedor() {
    const QString c = txtcodprov->text().trimmed();
    if (c.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo, codigo, nombre, direccion, tel1, tel2 FROM proveedor WHERE codprov = ?"), {c});
        if (rs.eof()) return;
        txtTipo->setText(rs.texto(QStringLiteral("tipo")));
        txtcodcli->setText(rs.texto(QStringLiteral("codigo")));
        txtNomcli->setText(rs.texto(QStringLiteral("nombre")));
        txtDir->setText(rs.texto(QStringLiteral("direccion")));
        txtTels->setText(rs.texto(QStringLiteral("tel1")) + QLatin1Char('/') + rs.texto(QStringLiteral("tel2")));
    } catch (const ErrorBD&) {
    }
}

void FrmGenReq::guardar_requisicion_proveedor() {
    if (txtcodprov->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un proveedor"));
        return;
    }
    if (txtNomcli->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("El proveedor seleccionado no existe"));
        return;
    }
    GuardarReqProveedor d;
    d.id = txtId->text().trimmed().toInt();
    d.fecha = DTPFecha->date();
    d.comentario = txtcomentarios->text();
    d.codprov = txtcodprov->text().trimmed();
    d.nombre_proveedor = txtNomcli->text();
    d.requisicion = traspaso_requisiciones().requisicion_origen;
    d.lineas = lineas();
    int id = 0;
    try {
        id = morvel::guardar_requisicion_proveedor(d, this);
    } catch (const CodigoNoValido& e) {
        mostrar_rechazo(e, this);
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtId->setText(QString::number(id));
    if (registro_sin_proveedor(proveedor_.texto())) {
        proveedor_ = ProveedorRequisicion{txtcodprov->text(), txtTipo->text(), txtcodcli->text(), txtNomcli->text(),
                                          txtDir->text(), txtTels->text(), txtcomentarios->text()};
        empresa().empresa_intranet = proveedor_.texto();
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
    cargar_requisicion_proveedor();
}

void FrmGenReq::anular_requisicion_proveedor() {
    const int id = txtId->text().trimmed().toInt();
    if (id == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que eliminar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma eliminar la requisición # ") + txtId->text() + QLatin1Char('?'))) return;
    try {
        morvel::anular_requisicion_proveedor(id, traspaso_requisiciones().requisicion_origen, txtNomcli->text(), this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmGenReq::preparar_hoja_requisicion() {
    reporte_->limpiar();
    reporte_->set_filas(12);
    const int id = txtId->text().trimmed().toInt();
    if (id == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar "));
        return false;
    }
    DatosHojaRequisicion d;
    d.id = id;
    d.fecha = DTPFecha->date();
    d.proveedor = proveedor_;
    d.comentario = txtcomentarios->text();
    d.lineas = lineas();
    ultima_fila_ = morvel::preparar_hoja_requisicion(*reporte_, d);
    fpReporte->aplicar_estructura();
    return true;
}

void FrmGenReq::imprimir_requisicion_proveedor() {
    if (!preparar_hoja_requisicion()) return;
    preparar_impresion_hoja(*reporte_);
    mostrar_vista_previa_hoja(*reporte_, this);
}

void FrmGenReq::enviar_requisicion_digital() {
    if (!preparar_hoja_requisicion()) return;
    QString usuario, proveedor;
    try {
        usuario = email_vendedor();
    } catch (const ErrorBD&) {
    }
    try {
        proveedor = email_proveedor(txtcodprov->text());
    } catch (const ErrorBD&) {
    }
    const QString direccion = direccion_requisicion_digital(servidor_requisicion_digital(), *reporte_, ultima_fila_, usuario,
                                                            proveedor, txtId->text(), txtcomentarios->text());
    if (direccion.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    registrar_auditoria(QStringLiteral("envio la requisición digital nro ") + txtId->text() +
                            QStringLiteral(" asociada la requisición interna nro ") +
                            QString::number(traspaso_requisiciones().requisicion_origen) + QStringLiteral(" del  proveedor ") +
                            txtNomcli->text(),
                        this);
    lanzador().abrir_documento(direccion);
}

void FrmGenReq::generar_orden_compra() {
    if (txtcodprov->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar un proveedor para continuar"));
        return;
    }
    Traspaso& t = traspaso();
    const int requisicion = traspaso_requisiciones().requisicion_origen;
    QString recordado;
    try {
        t.renglones_documento.assign(1, RenglonDocumento{});
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
        t.documento_proveedor = proveedor_.codprov;
        t.documento_tipo_pago = proveedor_.tipo;
        t.documento_cliente = proveedor_.rif;
        t.documento_dato4 = proveedor_.nombre;
        t.documento_serie = proveedor_.direccion;
        QSet<QString> marcados;
        for (const LineaReqProveedor& l : lineas())
            if (l.sel) marcados.insert(l.codigo);
        t.renglones_documento = renglones_orden_compra(txtId->text().trimmed().toInt(), marcados, DTPFecha->date());
        t.renglones_documento.emplace_back();
        contexto_menu().modo_consulta = 0;
        t.reporte_desde_grid = true;
        t.reporte_origen = true;
        t.documento_tipo.clear();
        t.documento_numero.clear();
        t.reporte_modo = 0;
        t.documento_mov = QStringLiteral("PS");
        recordado = t.documento_proveedor;
        t.documento_proveedor = txtcodprov->text();
        registrar_auditoria(QStringLiteral("envió información para generar OC a la requisición nro ") + txtId->text() +
                                QStringLiteral(" asociada la requisición interna nro ") + QString::number(requisicion) +
                                QStringLiteral(" del  proveedor ") + txtNomcli->text(),
                            this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    QWidget* compras = formulario(QStringLiteral("FrmCompras"));
    if (!compras) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Compras")));
        return;
    }
    if (auto* c = compras->findChild<QLineEdit*>(QStringLiteral("txtComentarios"))) c->setText(txtcomentarios->text());
    if (auto* r = compras->findChild<QLineEdit*>(QStringLiteral("txtReqId"))) r->setText(txtId->text());
    mostrar_formulario_modal(compras);
    t.documento_proveedor = recordado;
    cargar_requisicion_proveedor();
}

}  // namespace morvel
