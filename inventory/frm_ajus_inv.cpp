#include "inventory/frm_ajus_inv.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/nomina.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace morvel {

namespace {

const QString kTitulo = QStringLiteral("Ajuste de Inventario");
const QString kMenu = QStringLiteral("05.006");
enum Col { Codigo, Descripcion, Entradas, Salidas, Existencia, Ajustes, TipoIva, Precio, CostoImportado, Columnas };

QString formato() { return empresa().formato_numero.isEmpty() ? QStringLiteral("#,##0.00") : empresa().formato_numero; }

// The id carried right of a padded item, 0 for the first item (no choice).
int id_elegido(const QComboBox* c, int caracteres) {
    if (c->currentIndex() < 1) return 0;
    return a_entero(valor_oculto_combo(c->currentText(), caracteres));
}

// Opens the search dialog of the kind; true when a code came back.
bool buscar_en_dialogo(int tipo, const QString& texto) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_texto = texto;
    t.busqueda_tipo = tipo;
    abrir_formulario_registrado(QStringLiteral("FrmBusAsi"), QStringLiteral("Búsqueda"));
    return !t.busqueda_codigo.isEmpty();
}

}  // namespace

FrmAjusInv::FrmAjusInv(QWidget* padre) : QWidget(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmAjusInv"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto combo = [marco](const char* n) {
        auto* c = new QComboBox(marco);
        c->setObjectName(QString::fromLatin1(n));
        return c;
    };
    auto caja = [marco](const char* n) {
        auto* c = new QLineEdit(marco);
        c->setObjectName(QString::fromLatin1(n));
        return c;
    };
    cmbTipoArt = combo("cmbTipoArt");
    cmbTipoArtID = combo("cmbTipoArtID");
    cmbTipoArtID->hide();
    cmbPres = combo("cmbPres");
    lblproveedor = new QLabel(QStringLiteral("Proveedor:"), marco);
    lblproveedor->setObjectName(QStringLiteral("lblproveedor"));
    txtcodprov = caja("txtcodprov");
    txtNomprov = caja("txtNomprov");
    txtNomprov->setReadOnly(true);
    cmbTipoCpra = combo("cmbTipoCpra");
    lblCliente = new QLabel(QStringLiteral("Cliente:"), marco);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    txtcodcli = caja("txtcodcli");
    txtTipo = caja("txtTipo");
    txtTipo->setMaximumWidth(30);
    txtNomcli = caja("txtNomcli");
    txtNomcli->setReadOnly(true);
    cmbTipoVta = combo("cmbTipoVta");
    cmbAlmacen = combo("cmbAlmacen");
    lblubicacion = new QLabel(QStringLiteral("Ubicación:"), marco);
    lblubicacion->setObjectName(QStringLiteral("lblubicacion"));
    cmbUbicacion = combo("cmbUbicacion");
    cmbMarca = combo("cmbMarca");
    cmbClas = combo("cmbClas");
    cmbClas2 = combo("cmbClas2");
    txtCodArt = caja("txtCodArt");
    txtDescArt = caja("txtDescArt");
    txtDescArt->setReadOnly(true);
    chkNeg = new QCheckBox(QStringLiteral("Solo Productos en Negativo"), marco);
    chkNeg->setObjectName(QStringLiteral("chkNeg"));
    chkCero = new QCheckBox(QStringLiteral("Incluir Productos sin Movimientos"), marco);
    chkCero->setObjectName(QStringLiteral("chkCero"));
    chkFecha = new QCheckBox(marco);
    chkFecha->setObjectName(QStringLiteral("chkFecha"));
    DTPFecha = new CajaFecha(marco);
    DTPFecha->setObjectName(QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmdImportar = new QPushButton(QStringLiteral("Importar"), marco);
    cmdImportar->setObjectName(QStringLiteral("cmdImportar"));
    auto* buscar = new QGroupBox(QStringLiteral("Buscar"), this);
    cboCol = new QComboBox(buscar);
    cboCol->setObjectName(QStringLiteral("cboCol"));
    cboCol->addItems({QStringLiteral("Codigo"), QStringLiteral("Descripción")});
    txtBuscar = new QLineEdit(buscar);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    cmdBuscar = new QPushButton(QStringLiteral("Buscar"), buscar);
    cmdBuscar->setObjectName(QStringLiteral("cmdBuscar"));
    lblProcesar = new QLabel(QStringLiteral("Espere Procesando..."), this);
    lblProcesar->setObjectName(QStringLiteral("lblProcesar"));
    lblProcesar->hide();
    fpAjustes = new QTableWidget(0, Columnas, this);
    fpAjustes->setObjectName(QStringLiteral("fpAjustes"));
    usar_delegado_celdas(fpAjustes, {Entradas, Salidas, Existencia, Ajustes, Precio});
    fpAjustes->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Entradas"),
                                          QStringLiteral("Salidas"), QStringLiteral("Existencia"), QStringLiteral("Ajustes"),
                                          QStringLiteral("TipoIva"), QStringLiteral("Precio"), QString()});
    for (int c : {TipoIva, Precio, CostoImportado}) fpAjustes->setColumnHidden(c, true);
    fpAjustes->horizontalHeader()->resizeSection(Descripcion, 280);
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->hide();

    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("Grupo:")), 0, 0);
    g->addWidget(cmbTipoArt, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Presentación:")), 0, 2);
    g->addWidget(cmbPres, 0, 3);
    g->addWidget(lblproveedor, 1, 0);
    g->addWidget(txtcodprov, 1, 1);
    g->addWidget(txtNomprov, 1, 2);
    g->addWidget(cmbTipoCpra, 1, 3);
    g->addWidget(lblCliente, 2, 0);
    g->addWidget(txtTipo, 2, 1);
    g->addWidget(txtcodcli, 2, 2);
    g->addWidget(txtNomcli, 2, 3);
    g->addWidget(cmbTipoVta, 2, 4);
    g->addWidget(cmbAlmacen, 2, 1);
    g->addWidget(lblubicacion, 2, 2);
    g->addWidget(cmbUbicacion, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Marca")), 3, 0);
    g->addWidget(cmbMarca, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Clasificación:")), 3, 2);
    g->addWidget(cmbClas, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Asociado a:")), 4, 0);
    g->addWidget(cmbClas2, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Artículos:")), 4, 2);
    g->addWidget(txtCodArt, 4, 3);
    g->addWidget(txtDescArt, 4, 4);
    g->addWidget(chkNeg, 5, 0, 1, 2);
    g->addWidget(chkCero, 5, 2, 1, 2);
    auto* fila_fecha = new QHBoxLayout;
    fila_fecha->addWidget(new QLabel(QStringLiteral("Ajustar al:")));
    fila_fecha->addWidget(chkFecha);
    fila_fecha->addWidget(DTPFecha);
    fila_fecha->addWidget(cmdImportar);
    g->addLayout(fila_fecha, 6, 0, 1, 4);
    auto* b = new QHBoxLayout(buscar);
    b->addWidget(cboCol);
    b->addWidget(txtBuscar);
    b->addWidget(cmdBuscar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(buscar);
    capa->addWidget(lblProcesar);
    capa->addWidget(fpAjustes, 1);
    capa->addWidget(fpReporte);

    // Opening steps.
    DTPFecha->setDate(hoy());
    chkFecha->setChecked(false);
    DTPFecha->setEnabled(false);
    connect(chkFecha, &QCheckBox::toggled, DTPFecha, &QWidget::setEnabled);
    cboCol->setCurrentIndex(0);
    valida_inventario_ = leer_opcion_empresa(QStringLiteral("val_inv"));
    traspaso().valida_inventario = valida_inventario_;
    cargar_combo(QStringLiteral("(Todos)"), cmbPres, QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des"));
    aplicar_estilo_formulario(this);
    const bool mov = valida_inventario_;
    for (QWidget* w : std::initializer_list<QWidget*>{cmbTipoCpra, cmbTipoVta, txtTipo, txtcodcli, txtNomcli}) w->setVisible(!mov);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbAlmacen, lblubicacion, cmbUbicacion}) w->setVisible(mov);
    if (mov) {
        llenar_combo_almacenes(cmbAlmacen, QString(), 0);
        lblproveedor->setText(QStringLiteral("Trabajador"));
        lblCliente->setText(QStringLiteral("Almacén"));
    }
    agregar_encabezado_empresa(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cmbTipoArt->addItem(QStringLiteral("(Todos)"));
    cmbTipoArtID->addItem(QStringLiteral("000"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM tipoart"));
        for (; !rs.eof(); rs.siguiente()) {
            cmbTipoArt->addItem(rs.texto(QStringLiteral("descripcion")));
            cmbTipoArtID->addItem(rs.texto(QStringLiteral("codigo")));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbTipoArt->setCurrentIndex(0);
    cmbTipoArtID->setCurrentIndex(0);
    emparejar_listas(cmbTipoArt, cmbTipoArtID);
    cargar_tipos_doc_vendedor(cmbTipoVta, -1, 0, 0, 0, 0, 0, 0, 0, 0);
    cargar_tipos_doc_vendedor(cmbTipoCpra, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas2,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 4 ORDER BY cla_des"));
    cargar_marcas_articulos(cmbMarca);
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 3 ORDER BY cla_des"));

    // The locations follow the warehouse the user chooses (not the program's own filling).
    connect(cmbAlmacen, &QComboBox::activated, this, [this](int i) {
        try {
            llenar_combo_ubicaciones(cmbUbicacion, QString(), i >= 0 ? cmbAlmacen->itemData(i).toInt() : 0);
        } catch (const ErrorBD&) {
        }
    });
    connect(cmdBuscar, &QPushButton::clicked, this, &FrmAjusInv::buscar_en_ajuste);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmAjusInv::importar);
    connect(fpAjustes, &QTableWidget::cellChanged, this, [this](int fila, int) {
        if (!cargando_) recalcular_fila(fila);
    });
    al_salir(txtCodArt, [this] { salir_articulo(); });
    al_salir(txtcodprov, [this] { salir_proveedor(); });
    al_salir(txtcodcli, [this] { salir_cliente(); });
    for (QLineEdit* w : {txtCodArt, txtcodprov, txtcodcli}) w->installEventFilter(this);
}

FrmAjusInv::~FrmAjusInv() { delete fpReporte; }

bool FrmAjusInv::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    Traspaso& t = traspaso();
    // F5 in the documents mode: the supplier or client master, whose choice fills the box.
    if (k == Qt::Key_F5 && !valida_inventario_ && (o == txtcodprov || o == txtcodcli)) {
        t.busqueda_codigo.clear();
        t.busqueda_valor2.clear();
        t.pago_desde_asiento = 0;
        contexto_menu().refrescar_al_volver = false;
        if (o == txtcodprov) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmPro"));
            if (!t.busqueda_codigo.isEmpty()) {
                txtcodprov->setText(t.busqueda_codigo);
                salir_proveedor();
                cmbTipoCpra->setFocus();
            }
        } else {
            mostrar_formulario_por_nombre(QStringLiteral("FrmCli"));
            if (!t.busqueda_valor2.isEmpty()) {
                txtTipo->setText(t.busqueda_valor2);
                txtcodcli->setText(t.busqueda_codigo);
                salir_cliente();
                cmbTipoVta->setFocus();
            }
        }
        return true;
    }
    const bool abrir = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4;
    if (!abrir) return QWidget::eventFilter(o, e);
    if (o == txtCodArt) {
        if (buscar_en_dialogo(1, txtCodArt->text())) {
            txtCodArt->setText(t.busqueda_codigo);
            cmdBuscar->setFocus();
            salir_articulo();
        }
        return true;
    }
    if (o == txtcodprov) {
        // Enter takes the answer as it comes; F4 only a code chosen, and stays otherwise.
        const bool elegido = buscar_en_dialogo(valida_inventario_ ? 10 : 3, txtcodprov->text());
        if (!elegido && k == Qt::Key_F4) return true;
        txtcodprov->setText(t.busqueda_codigo);
        salir_proveedor();
        (valida_inventario_ ? static_cast<QWidget*>(cmbAlmacen) : cmbTipoCpra)->setFocus();
        return true;
    }
    if (o == txtcodcli) {
        // The answer is taken as it comes: nothing chosen empties the boxes.
        buscar_en_dialogo(2, txtcodcli->text());
        txtTipo->setText(t.busqueda_valor2);
        txtcodcli->setText(t.busqueda_codigo);
        salir_cliente();
        cmbTipoVta->setFocus();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void FrmAjusInv::salir_articulo() {
    if (txtCodArt->text().trimmed().isEmpty()) return;
    try {
        txtDescArt->setText(descripcion_articulo(txtCodArt->text()));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmAjusInv::salir_proveedor() {
    const QString texto = txtcodprov->text().trimmed();
    try {
        if (valida_inventario_) {
            bool ok = false;
            const int id = texto.toInt(&ok);
            if (ok) txtNomprov->setText(describir_trabajador(id));
            return;
        }
        if (texto.isEmpty()) return;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo, codigo, direccion, nombre FROM proveedor WHERE codprov = ?"), {texto});
        if (rs.eof()) return;
        prov_tipo_ = rs.texto(QStringLiteral("tipo"));
        prov_codigo_ = rs.texto(QStringLiteral("codigo"));
        prov_direccion_ = rs.texto(QStringLiteral("direccion"));
        txtNomprov->setText(rs.texto(QStringLiteral("nombre")));
        cmbTipoCpra->setFocus();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmAjusInv::salir_cliente() {
    const QString texto = txtcodcli->text().trimmed();
    if (texto.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo, RazonSocial, direccion FROM clientes WHERE codigo = ?"), {texto});
        if (rs.eof()) return;
        txtTipo->setText(rs.texto(QStringLiteral("tipo")));
        txtNomcli->setText(rs.texto(QStringLiteral("RazonSocial")));
        cli_direccion_ = rs.texto(QStringLiteral("direccion"));
        cmbTipoVta->setFocus();
    } catch (const ErrorBD&) {
    }
}

FiltroAjuste FrmAjusInv::filtro() const {
    FiltroAjuste f;
    f.fecha = DTPFecha->date();
    f.almacen = cmbAlmacen->currentIndex() >= 0 ? cmbAlmacen->currentData().toInt() : 0;
    f.articulo = txtCodArt->text().trimmed();
    f.presentacion = id_elegido(cmbPres, 50);
    if (cmbTipoArt->currentIndex() > 0) f.grupo = cmbTipoArtID->itemText(cmbTipoArt->currentIndex());
    f.clasificacion2 = id_elegido(cmbClas2, 50);
    if (cmbMarca->currentIndex() > 0) f.marca = cmbMarca->currentText().trimmed();
    f.clasificacion = id_elegido(cmbClas, 100);
    f.solo_negativos = chkNeg->isChecked();
    f.incluir_sin_movimientos = chkCero->isChecked();
    return f;
}

namespace {
// Lets the window repaint while a long list or file loads (the user's input waits).
void repintar() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
}  // namespace

void FrmAjusInv::agregar_fila_ajuste(const FilaAjuste& f, bool cifras_planas) {
    cargando_ = true;
    const int fila = fpAjustes->rowCount();
    fpAjustes->insertRow(fila);
    fpAjustes->setCurrentCell(fila, Codigo);
    const QString m = formato();
    const QColor sombra(227, 227, 227);  // the 3-D light colour
    auto celda = [&](int col, const QString& texto, bool bloqueada) {
        auto* it = new QTableWidgetItem(texto);
        if (bloqueada) {
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            it->setBackground(sombra);
        }
        if (col >= Entradas && col <= Ajustes) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fpAjustes->setItem(fila, col, it);
    };
    celda(Codigo, f.codigo, false);
    celda(Descripcion, f.descripcion, false);
    celda(Entradas, formatear_numero(f.entradas, m), true);
    celda(Salidas, formatear_numero(f.salidas, m), true);
    // An imported count keeps every decimal it was given (the posting reads these cells).
    celda(Existencia, cifras_planas ? numero_editable(f.existencia) : formatear_numero(f.existencia, m), false);
    celda(Ajustes, cifras_planas ? numero_editable(f.ajuste) : formatear_numero(f.ajuste, m), true);
    celda(TipoIva, f.tipo_iva, false);
    celda(Precio, formatear_numero(f.precio, m), false);
    celda(CostoImportado, QString::number(f.costo_importado, 'g', 15), false);
    cargando_ = false;
}

void FrmAjusInv::recalcular_fila(int fila) {
    const double existencia = a_numero(fpAjustes->item(fila, Existencia) ? fpAjustes->item(fila, Existencia)->text() : QString());
    const double sistema = a_numero(fpAjustes->item(fila, Entradas)->text()) - std::abs(a_numero(fpAjustes->item(fila, Salidas)->text()));
    cargando_ = true;
    fpAjustes->item(fila, Ajustes)->setText(numero_editable(existencia - sistema));
    cargando_ = false;
}

std::vector<FilaAjuste> FrmAjusInv::filas() const {
    std::vector<FilaAjuste> r;
    auto texto = [this](int fila, int col) {
        const QTableWidgetItem* it = fpAjustes->item(fila, col);
        return it ? it->text() : QString();
    };
    for (int i = 0; i < fpAjustes->rowCount(); ++i) {
        FilaAjuste f;
        f.codigo = texto(i, Codigo);
        f.descripcion = texto(i, Descripcion);
        f.entradas = a_numero(texto(i, Entradas));
        f.salidas = a_numero(texto(i, Salidas));
        f.existencia = a_numero(texto(i, Existencia));
        f.ajuste = a_numero(texto(i, Ajustes));
        f.tipo_iva = texto(i, TipoIva);
        f.precio = a_numero(texto(i, Precio));
        f.costo_importado = texto(i, CostoImportado).toDouble();
        r.push_back(f);
    }
    return r;
}

void FrmAjusInv::VerReporte() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lblProcesar->show();
    repintar();
    cerrar_recordsets_formulario();
    fpAjustes->setRowCount(0);
    ultima_fila_ = 0;
    try {
        if (valida_inventario_) {
            if (!chkFecha->isChecked()) {
                lblProcesar->hide();
                QApplication::restoreOverrideCursor();
                mostrar_advertencia(QStringLiteral("Debe seleccionar una fecha "));
                return;
            }
            fpAjustes->setFocus();
            Hoja& h = *hoja_;
            h.limpiar();
            h.set_columnas(4);
            h.set_filas(6);
            colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 4, 2, 3, 3);
            preparar_encabezado_reporte(h,
                                        QStringLiteral("Ajuste de Inventario Al ") + DTPFecha->date().toString(QStringLiteral("dd/MM/yyyy")) +
                                            QLatin1Char(' ') + cmbAlmacen->currentText(),
                                        1, false, 4, 4, 2, 4, false, 2);
            h.escribir_texto(1, 6, QStringLiteral("Código"));
            h.escribir_texto(2, 6, QStringLiteral("Descripción"));
            h.escribir_texto(3, 6, QStringLiteral("Existencia"));
            h.escribir_texto(4, 6, QStringLiteral("Cantidad Física"));
            // each article is listed as it is read: a failure part way keeps the rows before it
            h.set_ancho_columna(3, 0);
            cargar_ajuste_movimientos(filtro(), hoy(), [&](const FilaAjuste& f) {
                agregar_fila_ajuste(f);
                agregar_fila_hoja(h);
                const int fila = h.filas();
                h.escribir_texto(1, fila, f.codigo);
                h.escribir_texto(2, fila, f.descripcion);
                h.escribir_numero(3, fila, f.sistema());
                h.escribir_texto(4, fila, QStringLiteral("_______________"));
                h.modificar_estilo(4, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
                repintar();
            });
        } else {
            cargar_ajuste_documentos(filtro(), [this](const FilaAjuste& f) {
                agregar_fila_ajuste(f);
                repintar();
            });
        }
    } catch (const ErrorBD&) {
        cerrar_recordsets_formulario();
    }
    if (valida_inventario_) fpReporte->aplicar_estructura();
    lblProcesar->hide();
    QApplication::restoreOverrideCursor();
}

void FrmAjusInv::buscar_en_ajuste() {
    const int col = cboCol->currentText() == QLatin1String("Codigo") ? Codigo : Descripcion;
    const QString buscado = txtBuscar->text();
    for (int i = ultima_fila_; i < fpAjustes->rowCount(); ++i) {
        const QTableWidgetItem* it = fpAjustes->item(i, col);
        if (it && it->text().startsWith(buscado, Qt::CaseInsensitive)) {
            ultima_fila_ = i + 1;
            fpAjustes->setCurrentCell(i, col);
            fpAjustes->setFocus();
            return;
        }
    }
    ultima_fila_ = 0;
    mostrar_advertencia(QStringLiteral("Registro no encontrado"));
}

void FrmAjusInv::importar() {
    if (!chkFecha->isChecked()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una fecha"));
        return;
    }
    if (cmbAlmacen->currentIndex() < 0 || !cmbAlmacen->isVisible() && !valida_inventario_) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar un almacén"));
        return;
    }
    if (cmbUbicacion->currentIndex() < 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una ubicacipin"));
        return;
    }
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\nExistencia\nCosto \n"));
    fpAjustes->setRowCount(0);
    if (!preguntar(QStringLiteral("¿Desea cargar los artículos?"))) return;
    const QString ruta = ui().abrir_archivo(sesion().titulo_informacion, QString(), QString());
    traspaso().ruta_archivo = ruta;
    if (ruta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return;
    }
    const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    ImportacionConteo r;
    try {
        r = importar_conteo(ruta, titulo, cmbAlmacen->currentData().toInt(), DTPFecha->date(), hoy());
    } catch (const ErrorBD& e) {
        r.error = e.mensaje();
    }
    for (const FilaAjuste& f : r.filas) {
        repintar();
        agregar_fila_ajuste(f, true);
    }
    if (!r.error.isEmpty()) {
        mostrar_advertencia(QString(), r.error);
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!"));
}

void FrmAjusInv::Guardar() {
    if (!permiso_escritura(kMenu, 2)) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    if (valida_inventario_)
        procesar_ajuste_movimientos_formulario();
    else
        procesar_ajuste_documentos_formulario();
}

void FrmAjusInv::procesar_ajuste_movimientos_formulario() {
    bool numero = false;
    const int trabajador = txtcodprov->text().trimmed().toInt(&numero);
    if (!numero) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar un trabajador"));
        return;
    }
    if (cmbAlmacen->currentIndex() < 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar un almacén"));
        return;
    }
    if (cmbUbicacion->currentIndex() < 0 || cmbUbicacion->currentText().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una ubicación"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma Realizar el Ajuste a Inventario?"))) return;
    try {
        procesar_ajuste_movimientos(filas(), trabajador, cmbAlmacen->currentData().toInt(),
                                    cmbUbicacion->currentText().right(200).trimmed(), DTPFecha->date(), hoy());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_decision, QStringLiteral("Proceso Realizado con Éxito!!"));
    VerReporte();
}

void FrmAjusInv::procesar_ajuste_documentos_formulario() {
    const std::vector<FilaAjuste> fs = filas();
    bool compra = false, venta = false;
    for (const FilaAjuste& f : fs) {
        compra = compra || f.ajuste > 0;
        venta = venta || f.ajuste < 0;
    }
    if (compra && cmbTipoCpra->currentText().trimmed().isEmpty()) {
        mostrar_informacion(QStringLiteral("Tiene que seleccionar un documento de entrada para continuar"));
        return;
    }
    if (compra && txtcodprov->text().trimmed().isEmpty()) {
        mostrar_informacion(QStringLiteral("Tiene que seleccionar un proveedor continuar"));
        return;
    }
    if (venta && cmbTipoVta->currentText().trimmed().isEmpty()) {
        mostrar_informacion(QStringLiteral("Tiene que seleccionar un documento de salida para continuar"));
        return;
    }
    if (venta && txtcodcli->text().trimmed().isEmpty()) {
        mostrar_informacion(QStringLiteral("Tiene que seleccionar un cliente continuar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma realizar el ajuste a los productos seleccionados"))) return;
    DocumentosAjuste d;
    d.tipo_compra = valor_visible_combo(cmbTipoCpra->currentText());
    d.proveedor = txtcodprov->text().trimmed();
    d.proveedor_tipo = prov_tipo_;
    d.proveedor_codigo = prov_codigo_;
    d.proveedor_direccion = prov_direccion_;
    d.tipo_venta = valor_visible_combo(cmbTipoVta->currentText());
    d.cliente_tipo = txtTipo->text().trimmed();
    d.cliente = txtcodcli->text().trimmed();
    d.cliente_direccion = cli_direccion_;
    d.fecha = hoy();
    // Each side ends on its own and the list is reloaded whatever their outcome; the success box
    // only when no side failed (a failed side has said so in its warning).
    const DocumentosPosteados r = procesar_ajuste_documentos(fs, d);
    if (!r.fallo_compra.isEmpty()) mostrar_advertencia(QString(), r.fallo_compra);
    if (!r.compra.isEmpty()) registrar_auditoria(QStringLiteral("Actualizó ") + windowTitle() + QLatin1Char(' ') + d.tipo_compra, this);
    if (!r.fallo_venta.isEmpty()) mostrar_advertencia(QString(), r.fallo_venta);
    if (!r.venta.isEmpty()) registrar_auditoria(QStringLiteral("Actualizó ") + windowTitle() + QLatin1Char(' ') + d.tipo_venta, this);
    VerReporte();
    if (r.fallo_compra.isEmpty() && r.fallo_venta.isEmpty()) mostrar_informacion(QStringLiteral("Proceso Completado con Éxito"));
}

}  // namespace morvel
