#include "inventory/frm_seriales.h"
#include "core/numeros.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/seriales.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QColor kLuz3d(227, 227, 227);

void plantilla_reporte(Hoja& h) {
    h.limpiar();
    h.set_columnas(4);
    h.set_filas(6);
    const double anchos[] = {8.5, 5.08, 32.2, 19.1};
    for (int c = 1; c <= 4; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    h.escribir_texto(1, 3, QStringLiteral("Documento"));
    h.escribir_texto(1, 4, QStringLiteral("Fecha"));
    h.escribir_texto(1, 5, QStringLiteral("Cliente"));
}

}  // namespace

FrmRegSerial::FrmRegSerial(QWidget* padre) : QDialog(padre), reporte_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmRegSerial"));
    setWindowTitle(QStringLiteral("Registro de Seriales"));
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    connect(Toolbar1->addAction(QStringLiteral("Guardar")), &QAction::triggered, this, &FrmRegSerial::guardar);
    connect(Toolbar1->addAction(QStringLiteral("Eliminar")), &QAction::triggered, this, &FrmRegSerial::eliminar);
    connect(Toolbar1->addAction(QStringLiteral("Imprimir")), &QAction::triggered, this, &FrmRegSerial::imprimir);
    connect(Toolbar1->addAction(QStringLiteral("Salir")), &QAction::triggered, this, &QDialog::reject);
    asignar_imagenes_blue(Toolbar1, {8, 11, 4, 6});
    txtDoc = new QLineEdit(this);
    txtDoc->setObjectName(QStringLiteral("txtDoc"));
    txtCliente = new QLineEdit(this);
    txtCliente->setObjectName(QStringLiteral("txtCliente"));
    DTPFecha = new CajaFecha(hoy(), this);
    DTPFecha->setObjectName(QStringLiteral("DTPFecha"));
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPFecha->setCalendarPopup(true);
    cmdArticulos = new QPushButton(QStringLiteral("Productos"), this);
    cmdArticulos->setObjectName(QStringLiteral("cmdArticulos"));
    fpSerial = new QTableWidget(0, 6, this);
    fpSerial->setObjectName(QStringLiteral("fpSerial"));
    fpSerial->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Descripción"), QStringLiteral("Serial"),
                                         QStringLiteral("Días Transcurridos"), QStringLiteral("Vence"), QStringLiteral("ID")});
    fijar_anchos_columnas(fpSerial, {10.8, 26.69, 18.1, 10.9, 7.6});
    fpSerial->setColumnHidden(4, true);
    fpSerial->setColumnHidden(5, true);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Documento")), 0, 0);
    g->addWidget(txtDoc, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha")), 0, 2);
    g->addWidget(DTPFecha, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Cliente")), 1, 0);
    g->addWidget(txtCliente, 1, 1, 1, 3);
    g->addWidget(cmdArticulos, 1, 4);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Toolbar1);
    capa->addLayout(g);
    capa->addWidget(fpSerial, 1);
    aplicar_estilo_formulario(this);
    plantilla_reporte(*reporte_);
    connect(cmdArticulos, &QPushButton::clicked, this, &FrmRegSerial::productos);
}

FrmRegSerial::~FrmRegSerial() = default;

void FrmRegSerial::reporteTitulo(const QString& titulo) {
    Hoja& h = *reporte_;
    agregar_fila_hoja(h);
    int f = h.filas();
    h.escribir_texto(1, f, titulo);
    h.modificar_estilo(1, f, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 10;
        e.bloqueada = true;
    });
    agregar_fila_hoja(h);
    f = h.filas();
    h.escribir_texto(2, f, QStringLiteral("Ítems"));
    h.escribir_texto(3, f, QStringLiteral("Seriales"));
    h.escribir_texto(4, f, QStringLiteral("Días transcurridos"));
    h.modificar_estilo(Rango{2, f, 4, f}, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 10;
        e.bloqueada = true;
        e.color_fondo = kLuz3d;
    });
}

void FrmRegSerial::consultarSeriales(int mi_id, int almacen) {
    fpSerial->setRowCount(0);
    Hoja& h = *reporte_;
    h.set_filas(6);
    mi_id_ = mi_id;
    almacen_ = almacen;
    int item = 1;
    QString actual;
    bool primera = true;
    // each unit is shown as it is read: a failure part way keeps the rows before it in both grids
    try {
        ::morvel::consultarSeriales(mi_id, almacen, [&](const UnidadSerial& u) {
            if (u.vence.isValid()) DTPFecha->setDate(u.vence);
            txtDoc->setText(u.mi_tipo_doc + u.mi_nro_fv);
            txtCliente->setText(u.mi_id_tipo + QLatin1Char(' ') + u.mi_cod_cliente + QLatin1Char(' ') + u.nombre);
            h.escribir_texto(2, 3, txtDoc->text());
            h.escribir_texto(2, 4, u.vence.toString(QStringLiteral("dd/MM/yyyy")));
            h.escribir_texto(2, 5, txtCliente->text());
            if (primera || u.cod_art != actual) {
                actual = u.cod_art;
                item = 1;
                reporteTitulo(u.cod_art + QLatin1Char(' ') + u.mid_desc_art);
                primera = false;
            }
            const QString dias = u.vence.isValid() ? QString::number(std::abs(u.vence.daysTo(hoy()))) : QString();
            agregar_fila_hoja(h);
            const int f = h.filas();
            h.escribir_numero(2, f, item);
            h.escribir_texto(3, f, u.serial);
            h.escribir_texto(4, f, dias);
            for (int c : {2, 4}) h.modificar_estilo(c, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
            const int r = fpSerial->rowCount();
            fpSerial->insertRow(r);
            const QStringList celdas = {u.cod_art, u.mid_desc_art, u.serial, dias, u.vence.toString(QStringLiteral("dd/MM/yyyy")),
                                        QString::number(u.id_ser)};
            for (int c = 0; c < 6; ++c) {
                auto* it = new QTableWidgetItem(celdas[c]);
                if (c != 2) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
                if (c == 3) it->setTextAlignment(Qt::AlignCenter);
                QFont letra = it->font();
                letra.setPointSize(9);
                letra.setBold(false);
                it->setFont(letra);
                fpSerial->setItem(r, c, it);
            }
            cargarModelo(r, 3, fpSerial);
            ++item;
        });
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmRegSerial::cargarModelo(int fila, int columna, QTableWidget* grilla) {
    QTableWidgetItem* it = grilla->item(fila, columna);
    if (!it) grilla->setItem(fila, columna, it = new QTableWidgetItem);
    QStringList lista{QString()};
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT pre_des AS descripcion FROM presentacion"));
        for (; !rs.eof(); rs.siguiente()) lista << rs.texto(QStringLiteral("descripcion"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    it->setData(kRolListaCelda, lista);
}

void FrmRegSerial::guardar() {
    if (!preguntar(QStringLiteral("¿Confirma registrar los seriales asociados al documento ") + txtDoc->text() + QStringLiteral("?")))
        return;
    std::vector<std::pair<int, QString>> unidades;
    for (int r = 0; r < fpSerial->rowCount(); ++r) unidades.emplace_back(fpSerial->item(r, 5)->text().toInt(), fpSerial->item(r, 2)->text());
    try {
        guardar_seriales(unidades, DTPFecha->date());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    consultarSeriales(mi_id_, almacen_);
    mostrar_informacion(QStringLiteral("Proceso completado con éxito!!!"));
}

void FrmRegSerial::eliminar() {
    if (!preguntar(QStringLiteral("¿Confirma eliminar todos los seriales?"))) return;
    std::vector<int> ids;
    for (int r = 0; r < fpSerial->rowCount(); ++r) ids.push_back(fpSerial->item(r, 5)->text().toInt());
    try {
        eliminar_unidades(ids);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    accept();
}

void FrmRegSerial::imprimir() {
    VistaHoja vista(*reporte_, this);
    vista.hide();
    vista.setObjectName(QStringLiteral("fpReporte"));
    imprimir_reporte_formulario(this);
}

void FrmRegSerial::productos() {
    FrmProSerial f(mi_id_, almacen_, this);
    ui().ejecutar_modal(f);
}

FrmProSerial::FrmProSerial(int mi_id, int almacen, QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmProSerial"));
    setWindowTitle(QStringLiteral("Seleccione los productos"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Cantidad"), QStringLiteral("ID")});
    Lista->setColumnHidden(3, true);
    // 3528, 7056 and 1764 twips (15 to a pixel); the id's column has no width
    for (const auto& [c, ancho] : {std::pair{0, 3528}, std::pair{1, 7056}, std::pair{2, 1764}}) Lista->setColumnWidth(c, ancho / 15);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setToolTip(QStringLiteral("Cierra el Formulario"));
    auto* b = new QHBoxLayout;
    b->addWidget(cmdAceptar);
    b->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista, 1);
    capa->addLayout(b);
    aplicar_estilo_formulario(this);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmProSerial::aceptar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    try {
        for (const LineaSerial& l : consultarItemsSeriales(mi_id, almacen, true)) {
            auto* it = new QTreeWidgetItem(Lista, {l.codigo, l.descripcion, numero_editable(l.cantidad), QString::number(l.mid_id)});
            it->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            it->setCheckState(0, Qt::Unchecked);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProSerial::aceptar() {
    std::vector<int> ids;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        if (Lista->topLevelItem(i)->checkState(0) == Qt::Checked) ids.push_back(Lista->topLevelItem(i)->text(3).toInt());
    if (ids.empty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un producto"));
        return;
    }
    try {
        crear_unidades_lineas(ids, sesion().usuario_login);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    accept();
}

namespace {

VarianteReporte variante_serial() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepSerial");
    v.titulo = QStringLiteral("Reporte Serializable");
    v.fechas = true;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.filas_iniciales = 6;
    v.columnas_iniciales = 9;
    return v;
}

}  // namespace

FrmRepSerial::FrmRepSerial(QWidget* padre) : MarcoReporte(variante_serial(), [this](MarcoReporte&, Hoja& h) { construir(h); }, padre) {
    setAttribute(Qt::WA_DeleteOnClose);
    txtSeriales = new QLineEdit(this);
    txtSeriales->setObjectName(QStringLiteral("txtSeriales"));
    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    agregar_filtro(QStringLiteral("Serial"), txtSeriales);
    agregar_filtro(QStringLiteral("Que contengan"), txtBuscar);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_registro(i.row() + 1); });
    terminar_carga();
    // the form opens with the heading of an empty report
    encabezado(hoja());
    fpReporte->aplicar_estructura();
}

void FrmRepSerial::encabezado(Hoja& h) {
    const std::optional<QDate> d = desde();
    const std::optional<QDate> a = hasta();
    // The period shows in the title also when the search is by serial.
    QString periodo;
    if (d) periodo = QStringLiteral("desde ") + d->toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ');
    if (a) periodo += QStringLiteral("al ") + a->toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ');
    preparar_encabezado_reporte(h, QStringLiteral("Reporte de seriales ") + periodo, 1, false, 0, 0, 0, 0, false, 2);
    h.set_filas(6);
    const QStringList titulos = {"Fecha", "Pedido", "Cliente", "Artículos", "Cantidad", "IdMov", "IdMovEnc", "idMovAlm", "Seriales"};
    for (int c = 1; c <= 9; ++c) h.escribir_texto(c, 6, titulos[c - 1]);
    // Column 1 keeps the sheet's default width; the ids of 6 to 8 are hidden.
    const double anchos[] = {8.3, 37, 29.6, 6.7, 0, 0, 0, 26.1};
    for (int c = 2; c <= 9; ++c) h.set_ancho_columna(c, anchos[c - 2]);
}

void FrmRepSerial::construir(Hoja& h) {
    encabezado(h);
    const std::optional<QDate> d = desde();
    const std::optional<QDate> a = hasta();
    const bool por_serial = !txtSeriales->text().trimmed().isEmpty();
    const std::vector<FilaReporteSerial> filas = por_serial ? reporteSeriales(txtSeriales->text(), {}, {}, {})
                                                            : reporteSeriales(QString(), d.value_or(QDate()), a.value_or(QDate()),
                                                                              txtBuscar->text());
    for (const FilaReporteSerial& x : filas) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        QString nombre;
        if (!x.mi_cod_prov.isEmpty())
            nombre = x.proveedor;
        else if (!x.mi_id_tipo.isEmpty())
            nombre = x.cliente;
        else if (!x.mi_id_trab.isNull())
            nombre = x.trabajador;
        h.escribir_texto(1, f, x.mi_fecha.toString(QStringLiteral("dd/MM/yyyy")));
        h.escribir_texto(2, f, x.mi_tipo_doc + x.mi_nro_fv);
        h.escribir_texto(3, f, x.mi_id_tipo + QLatin1Char(' ') + x.mi_cod_cliente + QLatin1Char(' ') + nombre);
        h.escribir_texto(4, f, x.mid_desc_art);
        h.escribir_numero(5, f, x.mid_cantidad);
        h.escribir_numero(6, f, 0);
        h.escribir_numero(7, f, x.mid_id_mov);
        h.escribir_numero(8, f, x.mid_cod_alm);
        h.escribir_texto(9, f, x.serial);
        h.modificar_estilo(Rango{1, f, 9, f}, [&](EstiloCelda& e) {
            e.tamano = 9;
            e.bloqueada = true;
        });
        for (int c : {3, 4, 9}) h.modificar_estilo(c, f, [](EstiloCelda& e) { e.ajustar = true; });
        h.modificar_estilo(9, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
        if (por_serial) h.modificar_estilo(5, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
        if (!avanzar()) return;
    }
}

void FrmRepSerial::abrir_registro(int fila) {
    Hoja& h = hoja();
    if (h.filas() <= 6 || fila < 1) return;
    // A row whose cells are not a date and two whole numbers (a heading row) opens nothing.
    const QDate fecha = QDate::fromString(h.texto(1, fila), QStringLiteral("dd/MM/yyyy"));
    bool mov_leido = false, alm_leido = false;
    const int mi_id = h.dato(7, fila).toInt(&mov_leido);
    const int almacen = h.dato(8, fila).toInt(&alm_leido);
    if (!fecha.isValid() || !mov_leido || !alm_leido) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    try {
        crear_unidades_movimiento(mi_id, almacen, sesion().usuario_login, fecha);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    FrmRegSerial f(this);
    f.consultarSeriales(mi_id, almacen);
    ui().ejecutar_modal(f);
}

}  // namespace morvel
