#include "sales/frm_ventas_diarias.h"

#include "core/ui/caja_fecha.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/orden_encabezado.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/sedes.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/contexto_menu.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "inventory/consultas_costo.h"
#include "masters/busqueda_catalogo.h"
#include "masters/clientes.h"
#include "sales/consulta_precio.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace morvel {

namespace {

const QDate kSinFecha(1900, 1, 1);  // a picker at this date holds no date
// The company header's strip: the label's top (where agregar_encabezado_empresa puts it) and the
// room between the label and the filters.
constexpr int kArribaEncabezado = 3;
constexpr int kBajoEncabezado = 4;

QDateEdit* selector_fecha(QWidget* padre, const char* nombre, bool vacio) {
    auto* d = new CajaFecha(padre);
    d->setObjectName(QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    preparar_fecha_opcional(d, kSinFecha);
    d->setDate(vacio ? kSinFecha : hoy());
    return d;
}

std::optional<QDate> fecha_de(const QDateEdit* d) {
    if (d->date() == d->minimumDate()) return std::nullopt;
    return d->date();
}

QString texto_fecha(const QDateEdit* d) {
    const auto f = fecha_de(d);
    return f ? f->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

const char* const kColumnas[13] = {"", "Serie", "Número", "Cliente", "Nombre", "Status", "Condición", "Fecha Vence", "Total",
                                   "", "Inventario", "Doc. Asociado", ""};
const double kAnchos[13] = {3.75, 6.25, 8.25, 10.75, 36.25, 10.08, 8.5, 9.33, 9.58, 0, 11.58, 13.0, 0};

}  // namespace

FrmVentasDiarias::FrmVentasDiarias(QWidget* parent) : FrmVentasDiarias(parent, false) {}

FrmVentasDiarias::FrmVentasDiarias(QWidget* parent, bool notas_entrega)
    : QWidget(parent), lista_(std::make_unique<Hoja>()), reporte_(std::make_unique<Hoja>()), notas_(notas_entrega) {
    setObjectName(notas_ ? QStringLiteral("FrmNotasEntrega") : QStringLiteral("FrmVentasDiarias"));
    setWindowTitle(notas_ ? QStringLiteral("Nota de Entregas") : QStringLiteral("Ventas Diarias"));
    setProperty("Tag", QStringLiteral("Movimientos"));

    auto combo = [this](const char* nombre) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    auto boton = [this](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    cmbSucursal = combo("cmbSucursal");
    cmbtipodoc = combo("cmbtipodoc");
    DTPDesde = selector_fecha(this, "DTPDesde", false);
    DTPHasta = selector_fecha(this, "DTPHasta", false);
    cmdDA = boton("cmdDA", QStringLiteral("H"));
    cmdMA = boton("cmdMA", QStringLiteral("<"));
    cmdMS = boton("cmdMS", QStringLiteral(">"));
    txtcodcli = new QLineEdit(this);
    txtcodcli->setObjectName(QStringLiteral("txtcodcli"));
    txtcodcli->installEventFilter(this);
    txtNomcli = new QLineEdit(this);
    txtNomcli->setObjectName(QStringLiteral("txtNomcli"));
    txtNomcli->setReadOnly(true);
    cmbVendedor = combo("cmbVendedor");
    cmbStatus = combo("cmbStatus");
    cmbStatus->addItems({QStringLiteral("(Todos)"), QStringLiteral("PENDIENTE"), QStringLiteral("CANCELADO"),
                         QStringLiteral("ANULADO"), QStringLiteral("APROBADO"), QStringLiteral("PROCESADO")});
    cmbUsuario = combo("cmbUsuario");
    cmbMov = combo("cmbMov");
    cmbMov->setToolTip(QStringLiteral("Movimientos realizados en almacén"));
    cmbMov->addItems({QStringLiteral("(Todos)"), QStringLiteral("En Inventario"), QStringLiteral("Sin Inventario")});
    cmdFacturar = boton("cmdFacturar", QStringLiteral("Facturar"));
    cmdConsulta = boton("cmdConsulta", QStringLiteral("Consultar Precios"));
    fraAlmacen = new QGroupBox(QStringLiteral("Almacén"), this);
    fraAlmacen->setObjectName(QStringLiteral("fraAlmacen"));
    cmbAlmacen = new QComboBox(fraAlmacen);
    cmbAlmacen->setObjectName(QStringLiteral("cmbAlmacen"));
    cmbAlmacen->setToolTip(QStringLiteral("Almacén utilizado para los productos que no tienen uno seleccionado"));
    DTPFechaAlm = selector_fecha(fraAlmacen, "DTPFechaAlm", true);
    cmdProcesar = new QPushButton(QStringLiteral("Procesar"), fraAlmacen);
    cmdProcesar->setObjectName(QStringLiteral("cmdProcesar"));
    cmdRecalcular = new QPushButton(QStringLiteral("Re-Calcular"), fraAlmacen);
    cmdRecalcular->setObjectName(QStringLiteral("cmdRecalcular"));
    auto* la = new QHBoxLayout(fraAlmacen);
    la->addWidget(cmbAlmacen, 1);
    la->addWidget(DTPFechaAlm);
    la->addWidget(cmdProcesar);
    la->addWidget(cmdRecalcular);

    lista_->set_columnas(13);
    lista_->set_titulos_columnas({QString(), QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Cliente"),
                                  QStringLiteral("Nombre"), QStringLiteral("Status"), QStringLiteral("Condición"),
                                  QStringLiteral("Fecha Vence"), QStringLiteral("Total"), QString(),
                                  QStringLiteral("Inventario"), QStringLiteral("Doc. Asociado"), QString()});
    for (int c = 1; c <= 13; ++c) {
        lista_->set_ancho_columna(c, kAnchos[c - 1]);
        if (kAnchos[c - 1] == 0) lista_->ocultar_columna(c);
    }
    fpLista = new VistaHoja(*lista_, this);
    fpLista->setObjectName(QStringLiteral("fpLista"));
    fpLista->setToolTip(QStringLiteral("Doble clic para ver la información o agregar una nueva venta"));
    reporte_->set_encabezados_visibles(false);  // the summary writes its own titles
    fpReporte = new VistaHoja(*reporte_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->hide();

    auto* g = new QGridLayout;
    g->addWidget(cmbSucursal, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Serie"), this), 0, 2);
    g->addWidget(cmbtipodoc, 0, 3);
    g->addWidget(DTPDesde, 0, 4);
    g->addWidget(DTPHasta, 0, 5);
    g->addWidget(cmdDA, 0, 6);
    g->addWidget(cmdMA, 0, 7);
    g->addWidget(cmdMS, 0, 8);
    g->addWidget(new QLabel(QStringLiteral("Cliente:"), this), 1, 0);
    g->addWidget(txtcodcli, 1, 1);
    g->addWidget(txtNomcli, 1, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Vendedor"), this), 1, 4);
    g->addWidget(cmbVendedor, 1, 5, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Status"), this), 2, 0);
    g->addWidget(cmbStatus, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Usuario:"), this), 2, 2);
    g->addWidget(cmbUsuario, 2, 3);
    g->addWidget(cmbMov, 2, 4);
    g->addWidget(cmdFacturar, 2, 5);
    g->addWidget(cmdConsulta, 2, 6, 1, 3);
    auto* l = new QVBoxLayout(this);
    // The company header that the first resize adds sits in a strip of its own above the filters.
    QFont encabezado = font();
    encabezado.setBold(true);
    encabezado.setUnderline(true);
    QMargins m = l->contentsMargins();
    m.setTop(kArribaEncabezado + QFontMetrics(encabezado).height() + kBajoEncabezado);
    l->setContentsMargins(m);
    l->addLayout(g);
    l->addWidget(fraAlmacen);
    l->addWidget(fpLista, 1);
    l->addWidget(fpReporte);

    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    connect(cmdConsulta, &QPushButton::clicked, this, &FrmVentasDiarias::consultar_precios);
    connect(cmdFacturar, &QPushButton::clicked, this, &FrmVentasDiarias::facturar);
    connect(cmdProcesar, &QPushButton::clicked, this, &FrmVentasDiarias::procesar);
    connect(cmdRecalcular, &QPushButton::clicked, this, &FrmVentasDiarias::recalcular);
    connect(fpLista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_documento(i.row() + 1); });
    al_salir(txtcodcli, [this] { nombre_cliente(); });
    if (notas_) {
        // A click on the heading of columns 2 to 11 sorts the notes by it; "(Nuevo)" stays first.
        fpLista->horizontalHeader()->setSectionsClickable(true);
        orden_ = new OrdenEncabezado(
            fpLista->horizontalHeader(), [this](int s) { return s + 1 >= 2 && s + 1 <= 11 && !filas_.empty(); },
            [this](int s, bool descendente) { ordenar_lista(s + 1, descendente); });
    }

    cargar();
}

void FrmVentasDiarias::ordenar_lista(int columna, bool descendente) {
    const auto clave = [columna](const FilaVentaDiaria& f) -> QVariant {
        switch (columna) {
        case 2: return f.tipo_doc;
        case 3: return f.numero;
        case 4: return f.cliente();
        case 5: return f.razonsocial;
        case 6: return f.status;
        case 7: return f.condicion();
        case 8: return f.emision;
        case 9: return f.total;
        case 10: return f.vence;
        default: return f.inventario();
        }
    };
    // the marks go with their notes
    std::vector<std::pair<FilaVentaDiaria, bool>> filas;
    for (size_t i = 0; i < filas_.size(); ++i) filas.emplace_back(filas_[i], lista_->dato(1, int(i) + 2).toBool());
    const bool asc = !descendente;
    std::stable_sort(filas.begin(), filas.end(), [&](const auto& a, const auto& b) {
        const QPartialOrdering o = QVariant::compare(clave(a.first), clave(b.first));
        return asc ? o == QPartialOrdering::Less : o == QPartialOrdering::Greater;
    });
    for (size_t i = 0; i < filas.size(); ++i) {
        filas_[i] = filas[i].first;
        agregar_fila_venta(int(i) + 2, filas_[i]);
        lista_->escribir_casilla(1, int(i) + 2, filas[i].second);
    }
    fpLista->aplicar_estructura();
}

FrmVentasDiarias::~FrmVentasDiarias() {
    if (hoja_impresion() == reporte_.get() || hoja_impresion() == lista_.get()) hoja_impresion() = nullptr;
    // the views observe the sheets: they go first (a window closed while shown still asks them
    // for their headers as it hides them)
    delete fpLista;
    delete fpReporte;
}

void FrmVentasDiarias::cargar() {
    Traspaso& t = traspaso();
    const Sesion& s = sesion();
    try {
        cmbSucursal->hide();
        cargar_sucursales(cmbSucursal);
        if (s.usuario_sede != 0) {
            // the notes take the entry of the user's branch; the daily sales the entry at its position
            if (notas_)
                cmbSucursal->setCurrentIndex(cmbSucursal->findData(s.usuario_sede));
            else
                cmbSucursal->setCurrentIndex(s.usuario_sede < cmbSucursal->count() ? s.usuario_sede : -1);
        } else {
            cmbSucursal->show();
        }
        aplicar_estilo_formulario(this);
        t.documento_tipo.clear();
        t.documento_tipo_pago.clear();
        t.documento_cliente.clear();
        t.documento_mov = notas_ ? QStringLiteral("NE") : QStringLiteral("FI");
        t.reporte_desde_grid = true;
        cargar_combo(QStringLiteral("(Todos)"), cmbUsuario,
                     QStringLiteral("SELECT id_login, nombre FROM vendedores WHERE activo = %1").arg(s.dialecto_verdadero));
        if (s.usuario_cajero != 0) {
            const int i = cmbUsuario->findText(item_combo_relleno(s.usuario_nombre, s.usuario_login).trimmed());
            if (i >= 0) cmbUsuario->setCurrentIndex(i);
            cmbUsuario->setEnabled(false);
        }
        cargar_combo(empresa().empresa_consulta != 0 ? QStringLiteral("(Seleccione Doctor)") : QStringLiteral("(Seleccione Vendedor)"),
                     cmbVendedor,
                     QStringLiteral("SELECT id_trabajador, %1 FROM trabajador WHERE Vendedor = %2")
                         .arg(s.concatenar(QStringLiteral("nombre"), QStringLiteral("apellido")))
                         .arg(s.dialecto_verdadero));
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        setProperty("Tag", t.documento_mov);
        if (notas_) {
            cargar_tipos_doc_vendedor_entregas(cmbtipodoc, -1, -1, 0);
        } else {
            setWindowTitle(windowTitle() + QStringLiteral(" Documentos fiscales"));
            cargar_tipos_doc_vendedor_fiscales(cmbtipodoc, -1, -1, 0);
        }
        DTPFechaAlm->setDate(kSinFecha);
        llenar_combo_almacenes(cmbAlmacen, QString(), 0);
        cmbAlmacen->setCurrentIndex(-1);
        DTPDesde->setDate(hoy());
        DTPHasta->setDate(hoy());
        cmbMov->setCurrentIndex(0);
        cmbStatus->setCurrentIndex(0);
        limpiar_lista_ventas();
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

FiltrosVentasDiarias FrmVentasDiarias::filtros() const {
    FiltrosVentasDiarias f;
    f.sucursal = cmbSucursal->currentIndex() >= 0 ? cmbSucursal->currentData().toInt() : 0;
    f.desde = fecha_de(DTPDesde);
    f.hasta = fecha_de(DTPHasta);
    f.codcli = txtcodcli->text().trimmed();
    if (cmbVendedor->currentIndex() > 0) {
        f.vendedor = valor_oculto_combo(cmbVendedor->currentText()).toInt();
        f.nombre_vendedor = valor_visible_combo(cmbVendedor->currentText());
    }
    if (cmbStatus->currentIndex() > 0) f.status = cmbStatus->currentText();
    if (cmbUsuario->currentIndex() > 0) {
        f.usuario_nombre = valor_visible_combo(cmbUsuario->currentText(), 200);
        f.usuario_login = valor_oculto_combo(cmbUsuario->currentText(), 200);
    }
    f.tipo_doc = cmbtipodoc->currentText().left(10).trimmed();
    f.inventario = FiltrosVentasDiarias::Inventario(qMax(0, cmbMov->currentIndex()));
    f.notas_entrega = notas_;
    return f;
}

void FrmVentasDiarias::limpiar_lista_ventas() {
    filas_.clear();
    if (orden_) orden_->olvidar();
    lista_->set_filas(0);
    lista_->set_filas(1);
    for (int c = 1; c <= 13; ++c) lista_->escribir_texto(c, 0 + 1, QString());
    lista_->escribir_texto(2, 1, QStringLiteral("(Nuevo)"));
    for (int c = 1; c <= 13; ++c) lista_->set_bloqueada(c, 1, true);
    fpLista->aplicar_estructura();
}

void FrmVentasDiarias::agregar_fila_venta(int fila, const FilaVentaDiaria& f) {
    Hoja& h = *lista_;
    if (h.filas() < fila) h.set_filas(fila);
    h.escribir_casilla(1, fila, false);
    h.escribir_texto(2, fila, f.tipo_doc);
    h.escribir_numero_entero(3, fila, double(f.numero));
    h.escribir_texto(4, fila, f.cliente());
    h.escribir_texto(5, fila, f.razonsocial);
    h.escribir_texto(6, fila, f.status);
    h.escribir_texto(7, fila, f.condicion());
    // The delivery-note list shows the issue date under "Fecha Vence" and keeps the due date in
    // the hidden column; the daily sales list shows the due date and keeps the issue date.
    const QDate visible = notas_ ? f.emision : f.vence, oculta = notas_ ? f.vence : f.emision;
    if (visible.isValid()) h.escribir_fecha(8, fila, visible);
    h.set_formato(8, fila, QStringLiteral("dd/mm/yyyy"));
    h.escribir_numero(9, fila, f.total);
    h.set_formato(9, fila, QStringLiteral("#,##0.00"));
    if (oculta.isValid()) h.escribir_fecha(10, fila, oculta);
    h.escribir_texto(11, fila, f.inventario());
    QString asociado = f.asociado();
    if (notas_ && asociado.isEmpty() && !es_tipo_doc_fiscal(f.tipo_doc)) asociado = QStringLiteral("SIN PROCESAR");
    h.escribir_texto(12, fila, asociado);
    h.escribir_texto(13, fila, f.oculto());
    for (int c = 1; c <= 13; ++c)
        h.modificar_estilo(c, fila, [&](EstiloCelda& e) {
            e.negrita = f.negrita();
            e.bloqueada = c != 1;
        });
}

void FrmVentasDiarias::VerReporte() {
    limpiar_lista_ventas();
    fpLista->setFocus();
    try {
        const FiltrosVentasDiarias f = filtros();
        // the branch chosen stays the list filter of the other windows that follow it
        traspaso().sucursal_filtro = f.sucursal;
        filas_ = consultar_ventas_diarias(f);
        int fila = 2;
        for (const FilaVentaDiaria& r : filas_) agregar_fila_venta(fila++, r);
        fpLista->aplicar_estructura();
        imprimir(false);
        registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Período ") + texto_fecha(DTPDesde) +
                                QLatin1Char(' ') + texto_fecha(DTPHasta),
                            this);
    } catch (const std::exception& e) {
        cerrar_recordset(sesion().rs_formulario);
        fpLista->aplicar_estructura();
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmVentasDiarias::imprimir(bool visible) {
    try {
        FiltrosVentasDiarias f = filtros();
        f.sucursal = 0;
        f.inventario = FiltrosVentasDiarias::Inventario::Todos;
        {
            // the hourglass while the summary is read and written
            struct Espera {
                Espera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
                ~Espera() { QApplication::restoreOverrideCursor(); }
            } espera;
            llenar_resumen_ventas(*reporte_, f);
        }
        fpReporte->aplicar_estructura();
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        if (visible) {
            preparar_impresion_hoja(*reporte_);
            mostrar_vista_previa_hoja(*reporte_, this);
        }
    } catch (const std::exception& e) {
        cerrar_recordset(sesion().rs_reporte);
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmVentasDiarias::procesar_movimientos(const QString& tipo_doc, const QString& numero, const QString& cliente,
                                            const QVariant& fecha) {
    try {
        std::optional<QDate> f;
        if (fecha.isValid() && !fecha.isNull()) f = fecha.toDate();
        morvel::procesar_movimientos(tipo_doc, numero, cliente, f);
    } catch (const std::exception& e) {
        cerrar_recordset(sesion().rs_formulario);
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmVentasDiarias::abrir_formulario_venta() {
    if (QWidget* f = formulario(formulario_documento_venta()))
        mostrar_formulario_modal(f);
    else
        mostrar_informacion(mensaje_no_disponible(QStringLiteral("Ventas")));
}

void FrmVentasDiarias::abrir_documento(int fila) {
    if (fila < 1 || fila > lista_->filas()) return;
    Traspaso& t = traspaso();
    t.documento_mov = notas_ ? QStringLiteral("NE") : QStringLiteral("FI");
    const QString serie = lista_->texto(2, fila);
    QString ultimo = serie;
    if (serie != QLatin1String("(Nuevo)")) {
        t.documento_tipo = serie;
        t.documento_numero = lista_->texto(3, fila);
        ultimo = t.documento_numero;
        t.auditoria_accion = QStringLiteral("Seleccionó");
    } else {
        t.auditoria_accion = QStringLiteral("Nuevo");
        t.documento_tipo.clear();
        t.documento_tipo_pago.clear();
        t.documento_cliente.clear();
    }
    t.reporte_desde_grid = true;
    registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + ultimo, this);
    t.reporte_origen = false;
    t.reporte_modo = 0;
    abrir_formulario_venta();
}

void FrmVentasDiarias::facturar() {
    try {
        std::vector<FilaVentaDiaria> marcadas;
        for (size_t i = 0; i < filas_.size(); ++i)
            if (lista_->dato(1, int(i) + 2).toBool()) marcadas.push_back(filas_[i]);
        // the delivery notes hand over every line; the fiscal documents those of existing articles
        renglones_documentos_marcados(marcadas, !notas_);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    Traspaso& t = traspaso();
    t.reporte_desde_grid = true;
    t.reporte_origen = true;
    t.documento_tipo.clear();
    t.reporte_modo = 0;
    t.documento_mov = QStringLiteral("FI");
    abrir_formulario_venta();
}

void FrmVentasDiarias::procesar() {
    const Sesion& s = sesion();
    if (cmbAlmacen->currentIndex() < 0) {
        ui().mensaje(TipoMensaje::Informacion, s.titulo_informacion, QStringLiteral("Debe Seleccionar un almacén para poder continuar"));
        cmbAlmacen->setFocus();
        return;
    }
    cargar_fecha_primer_inventario();
    const QDate inicio = traspaso().fecha_inicio_inventario;
    if (DTPDesde->date() < inicio &&
        !preguntar(QStringLiteral("hay movimientos en inventario menor a ") + inicio.toString(QStringLiteral("dd/MM/yyyy")) +
                   QStringLiteral(" fecha donde se registro el primer inventario, ¿Desea Continuar?")))
        return;
    if (filas_.empty()) {
        ui().mensaje(TipoMensaje::Informacion, s.titulo_informacion, QStringLiteral("No hay información que procesar"));
        return;
    }
    const auto fecha = fecha_de(DTPFechaAlm);
    const QString cuando = fecha ? QStringLiteral("con fecha") + fecha->toString(QStringLiteral("dd/MM/yyyy"))
                                 : QStringLiteral("con fecha en el período seleccionado");
    if (!preguntar(QStringLiteral("¿Confirma registrar en inventario los documentos de ventas ") + QLatin1Char('\r') + cuando +
                   QLatin1Char('\r') + QStringLiteral("Tomando como almacén principal ") + cmbAlmacen->currentText() +
                   QLatin1Char('?')))
        return;
    // (a batch ended by a failure leaves the list as it is)
    if (procesar_documentos_lista(filas_, cmbAlmacen->currentData().toInt(), fecha, notas_) < 0) return;
    ui().mensaje(TipoMensaje::Informacion, s.titulo_informacion, QStringLiteral("Proceso Completado"));
    VerReporte();
}

void FrmVentasDiarias::recalcular() {
    if (filas_.empty()) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    if (!preguntar(QStringLiteral("Este proceso Re-calcula los movimientos descuadrados,¿desea continuar?"))) return;
    // (a pass rolled back leaves the list as it is)
    if (recalcular_documentos_lista(filas_) >= 0) VerReporte();
}

void FrmVentasDiarias::consultar_precios() { abrir_consulta_precio(); }

void FrmVentasDiarias::tomar_cliente(const QString& codigo) {
    if (codigo.isEmpty()) return;
    txtcodcli->setText(codigo);
    cmbVendedor->setFocus();
    nombre_cliente();
}

void FrmVentasDiarias::nombre_cliente() {
    txtNomcli->clear();
    const QString codigo = txtcodcli->text().trimmed();
    if (codigo.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codcli, razonsocial FROM clientes WHERE codcli = ?"), {codigo});
        if (rs.eof()) return;
        txtcodcli->setText(rs.texto(QStringLiteral("codcli")));
        txtNomcli->setText(rs.texto(QStringLiteral("razonsocial")));
    } catch (const std::exception&) {
    }
}

bool FrmVentasDiarias::eventFilter(QObject* o, QEvent* e) {
    if (o == txtcodcli && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* k = static_cast<QKeyEvent*>(e);
        Traspaso& t = traspaso();
        try {
            if (e->type() == QEvent::KeyPress && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                t.busqueda_codigo.clear();
                t.busqueda_texto = txtcodcli->text();
                QString codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codcli"), txtcodcli->text(), 0, 0);
                if (codigo.isEmpty()) codigo = buscar_en_catalogo(28, txtcodcli->text());
                tomar_cliente(codigo);
                return true;
            }
            if (e->type() == QEvent::KeyRelease && k->key() == Qt::Key_F4) {
                t.busqueda_valor2.clear();
                const QString codigo = buscar_en_catalogo(28, txtcodcli->text());
                if (!t.busqueda_valor2.isEmpty()) tomar_cliente(codigo);
                return true;
            }
            if (e->type() == QEvent::KeyRelease && k->key() == Qt::Key_F5) {
                // the window's F5 rebuilds the list first, as it does from any of its controls
                VerReporte();
                contexto_menu().refrescar_al_volver = false;
                t.busqueda_valor2.clear();
                t.busqueda_codigo.clear();
                if (QWidget* f = formulario(QStringLiteral("FrmCli"))) mostrar_formulario_modal(f);
                // The client form hands back the client's identity; the box holds the internal code.
                if (!t.busqueda_valor2.isEmpty()) tomar_cliente(codigo_interno_cliente(t.busqueda_valor2, t.busqueda_codigo));
                return true;
            }
        } catch (const std::exception& ex) {
            mostrar_advertencia(QString(), QString::fromUtf8(ex.what()));
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void FrmVentasDiarias::keyReleaseEvent(QKeyEvent* e) {
    try {
        if (e->key() == Qt::Key_F5) VerReporte();
        else if (e->key() == Qt::Key_F6) imprimir(true);
        else if (e->key() == Qt::Key_F7) exportar_reporte_excel(this);
    } catch (const std::exception&) {
    }
    QWidget::keyReleaseEvent(e);
}

void FrmVentasDiarias::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    agregar_encabezado_empresa(this);
    colocar_encabezado();
}

// The header keeps its left edge at 70 % of the width while its text fits to the right margin,
// moves left when it does not, and is cut with an ellipsis (the whole text in its tip) when it
// is wider than the strip; the strip grows when the label is taller than the room kept for it.
void FrmVentasDiarias::colocar_encabezado() {
    auto* l = findChild<QLabel*>(QStringLiteral("lblDinamic"), Qt::FindDirectChildrenOnly);
    if (!l || !layout()) return;
    if (texto_encabezado_.isNull()) texto_encabezado_ = l->text();
    const QMargins m = layout()->contentsMargins();
    const int derecha = width() - m.right();
    const int disponible = qMax(0, derecha - m.left());
    const QString texto = l->fontMetrics().elidedText(texto_encabezado_, Qt::ElideRight, disponible);
    if (l->text() != texto) l->setText(texto);
    l->setToolTip(texto == texto_encabezado_ ? QString() : texto_encabezado_);
    const QSize s = l->sizeHint();
    const int ancho = qMin(s.width(), disponible);
    l->setGeometry(qBound(m.left(), width() * 70 / 100, derecha - ancho), l->y(), ancho, s.height());
    const int arriba = l->y() + s.height() + kBajoEncabezado;
    if (m.top() < arriba) layout()->setContentsMargins(m.left(), arriba, m.right(), m.bottom());
}

}  // namespace morvel
