#include "inventory/frm_almacen.h"

#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/consultas.h"
#include "core/fechas.h"
#include "core/negocio/sedes.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/frm_c_alm.h"
#include "inventory/frm_mov_inv.h"
#include "inventory/frm_trans_inv.h"
#include "inventory/movimientos.h"

#include <QApplication>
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
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

std::vector<FilaAlmacen> listar_movimientos_almacen(const FiltroAlmacen& f) {
    QString sql = QStringLiteral(
        "SELECT e.mi_id, e.mi_tipo_mov, e.mi_fecha, e.mi_id_trab, e.mi_id_tipo, e.mi_cod_cliente, e.mi_cod_prov, "
        "e.mi_comentario, e.mi_status, e.mi_tipo_doc, e.mi_nro_fv, e.mi_nro_fc, e.mi_cod_alm, c.razonsocial AS cliente, "
        "p.nombre AS proveedor, CONCAT(t.nombre, ' ', t.apellido) AS trabajador FROM enc_mov_inv e "
        "LEFT JOIN clientes c ON c.tipo = e.mi_id_tipo AND c.codigo = e.mi_cod_cliente "
        "LEFT JOIN proveedor p ON p.codprov = e.mi_cod_prov "
        "LEFT JOIN trabajador t ON t.id_trabajador = e.mi_id_trab WHERE e.mi_tipo_mov = ?");
    QVariantList v{f.signo};
    if (f.sucursal > 0) {
        sql += QStringLiteral(" AND e.campus = ?");
        v << f.sucursal;
    }
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << f.almacen;
    }
    sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), f.desde, v);
    sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), f.hasta, v);
    if (f.ver == 1) {
        sql += QStringLiteral(" AND e.mi_confirmado = ?");
        v << sesion().dialecto_verdadero;
    } else if (f.ver == 2) {
        sql += QStringLiteral(" AND e.mi_confirmado = 0");
    }
    if (!f.texto.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ") + condicion_like({QStringLiteral("p.nombre"), QStringLiteral("c.razonsocial"),
                                                         QStringLiteral("e.mi_comentario"), QStringLiteral("e.mi_nro_fv")},
                                                        patron_contiene(f.texto), v);
    }
    if (!f.estado.isEmpty()) {
        sql += QStringLiteral(" AND e.mi_status = ?");
        v << f.estado;
    }
    if (!f.documento.isEmpty()) {
        if (f.signo == 1) {
            sql += QStringLiteral(" AND e.mi_nro_fc = ?");
            v << f.documento;
        } else if (es_numerico(f.documento)) {
            sql += QStringLiteral(" AND e.mi_nro_fv = ?");
            v << f.documento;
        }
    }
    std::vector<FilaAlmacen> r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaAlmacen fila;
        fila.mi_id = rs.entero(QStringLiteral("mi_id"));
        fila.fecha = rs.fecha(QStringLiteral("mi_fecha"));
        if (!rs.nulo(QStringLiteral("mi_id_trab"))) fila.solicitante = rs.texto(QStringLiteral("trabajador"));
        if (!rs.nulo(QStringLiteral("mi_id_tipo"))) fila.solicitante = rs.texto(QStringLiteral("cliente"));
        if (!rs.nulo(QStringLiteral("mi_cod_prov"))) fila.solicitante = rs.texto(QStringLiteral("proveedor"));
        const QString doc_sep = (rs.texto(QStringLiteral("mi_tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("mi_nro_fv")) +
                                 QLatin1Char(' ') + rs.texto(QStringLiteral("mi_nro_fc")))
                                    .trimmed();
        fila.comentarios = rs.texto(QStringLiteral("mi_comentario")) + QLatin1Char(' ') + doc_sep;
        fila.almacen = rs.entero(QStringLiteral("mi_cod_alm"));
        fila.estado = rs.texto(QStringLiteral("mi_status"));
        fila.documento = rs.texto(QStringLiteral("mi_tipo_doc")) + rs.texto(QStringLiteral("mi_nro_fv")) +
                         rs.texto(QStringLiteral("mi_nro_fc"));
        r.push_back(fila);
    }
    return r;
}

bool eliminar_almacen_navegador(int id_alm) {
    if (id_alm <= 0) return false;
    if (!preguntar(QStringLiteral("¿Desea eliminar el Almacén?"))) return false;
    try {
        eliminar_almacen(id_alm);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
    return true;
}

FrmAlmacen::FrmAlmacen(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmAlmacen"));
    setWindowTitle(QStringLiteral("Almacenes"));
    setProperty("Tag", QStringLiteral("Maestros"));
    // no report grid: F7 asks the key and audits the approval, and writes no file
    setProperty("sin_lista_reporte", true);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    OptEnt = new QRadioButton(QStringLiteral("Entrada"), marco);
    OptEnt->setObjectName(QStringLiteral("OptEnt"));
    OptEnt->setChecked(true);
    OtpSal = new QRadioButton(QStringLiteral("Salida"), marco);
    OtpSal->setObjectName(QStringLiteral("OtpSal"));
    cmbStatus = new QComboBox(marco);
    cmbStatus->setObjectName(QStringLiteral("cmbStatus"));
    DTPDesde = new CajaFecha(this);
    DTPDesde->setObjectName(QStringLiteral("DTPDesde"));
    DTPHasta = new CajaFecha(this);
    DTPHasta->setObjectName(QStringLiteral("DTPHasta"));
    for (QDateEdit* d : {DTPDesde, DTPHasta}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto boton = [this](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    cmdDA = boton("cmdDA", QStringLiteral("H"));
    cmdMA = boton("cmdMA", QStringLiteral("<"));
    cmdMS = boton("cmdMS", QStringLiteral(">"));
    cmbAlmacen = new QComboBox(this);
    cmbAlmacen->setObjectName(QStringLiteral("cmbAlmacen"));
    cmdAlmacen = boton("cmdAlmacen", QStringLiteral("..."));
    cmbVer = new QComboBox(this);
    cmbVer->setObjectName(QStringLiteral("cmbVer"));
    cmbVer->addItems({QStringLiteral("(Todos)"), QStringLiteral("Confirmados"), QStringLiteral("Sin Confirmar")});
    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    txtDocumento = new QLineEdit(this);
    txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    cmbSucursal = new QComboBox(this);
    cmbSucursal->setObjectName(QStringLiteral("cmbSucursal"));
    cmdTrans = boton("cmdTrans", QStringLiteral("Transferencia"));
    pLogo = new QLabel(this);
    pLogo->setObjectName(QStringLiteral("pLogo"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Nro Mov."), QStringLiteral("Fecha"), QStringLiteral("Solicitante"),
                            QStringLiteral("Comentarios"), QStringLiteral("idAlm"), QStringLiteral("Status"),
                            QStringLiteral("Documento")});
    Lista->setColumnHidden(4, true);
    Lista->installEventFilter(this);

    // the kind of movement over its status, so the frame stays narrow
    auto* fm = new QVBoxLayout(marco);
    auto* tipos = new QHBoxLayout;
    tipos->addWidget(OptEnt);
    tipos->addWidget(OtpSal);
    fm->addLayout(tipos);
    fm->addWidget(cmbStatus);
    auto* g = new QGridLayout;
    g->addWidget(marco, 0, 0, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Desde")), 0, 1);
    g->addWidget(DTPDesde, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Hasta")), 0, 3);
    g->addWidget(DTPHasta, 0, 4);
    g->addWidget(cmdDA, 0, 5);
    g->addWidget(cmdMA, 0, 6);
    g->addWidget(cmdMS, 0, 7);
    g->addWidget(new QLabel(QStringLiteral("Almacén:")), 1, 1);
    g->addWidget(cmbAlmacen, 1, 2);
    g->addWidget(cmdAlmacen, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Ver:")), 1, 4);
    g->addWidget(cmbVer, 1, 5, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Que contengan")), 2, 1);
    g->addWidget(txtBuscar, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Documento")), 2, 3);
    g->addWidget(txtDocumento, 2, 4);
    g->addWidget(cmbSucursal, 2, 5, 1, 2);
    g->addWidget(cmdTrans, 2, 7);
    g->addWidget(pLogo, 0, 8, 3, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(g);
    capa->addWidget(Lista, 1);

    traspaso().movimiento_signo = 1;
    aplicar_estilo_formulario(this);
    asignar_iconos_lista(Lista);
    DTPDesde->setDate(hoy());
    DTPHasta->setDate(hoy());
    llenar_almacenes();
    cmbVer->setCurrentIndex(0);
    cmbSucursal->setVisible(false);
    statusPedido();
    cargar_sucursales(cmbSucursal);
    if (sesion().usuario_sede != 0) {
        if (sesion().usuario_sede < cmbSucursal->count()) cmbSucursal->setCurrentIndex(sesion().usuario_sede);
    } else {
        cmbSucursal->setVisible(true);
    }
    registrar_auditoria(QStringLiteral("Entró  Almacenes"), this);
    cerrar_recordsets_formulario();
    mostrar_logo_empresa_en_imagen(pLogo, QStringLiteral("Logo"));

    connect(OptEnt, &QRadioButton::clicked, this, [this] {
        traspaso().movimiento_signo = 1;
        VerReporte();
    });
    connect(OtpSal, &QRadioButton::clicked, this, [this] {
        traspaso().movimiento_signo = -1;
        VerReporte();
    });
    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* i, int) { abrir_fila(Lista->indexOfTopLevelItem(i)); });
    connect(cmdAlmacen, &QPushButton::clicked, this, [this] {
        traspaso().almacen_actual = cmbAlmacen->currentData().toInt();
        FrmcAlm registro;
        ui().ejecutar_modal(registro);
        llenar_almacenes();
        VerReporte();
    });
    connect(cmdTrans, &QPushButton::clicked, this, [] { abrir_formulario_hijo(new FrmTransInv, false); });
    // The headings take the user's clicks; the list sorts only through this handler (the view's own
    // sorting, which sorts by any heading clicked, stays off), so "Nro Mov." and "idAlm" do nothing.
    Lista->header()->setSectionsClickable(true);
    connect(Lista->header(), &QHeaderView::sectionClicked, this, [this](int s) {
        if (s == 0 || s == 4) return;
        // One order for every column, turned over at each click (a refresh keeps it).
        orden_ = orden_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        Lista->sortItems(s, orden_);
    });
}

void FrmAlmacen::llenar_almacenes() {
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Nuevo)"), 0);
    cmbAlmacen->setCurrentIndex(0);
}

void FrmAlmacen::statusPedido() {
    cmbStatus->clear();
    cmbStatus->addItem(QStringLiteral("(Seleccione status)"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT mi_status FROM enc_mov_inv"));
        for (; !rs.eof(); rs.siguiente()) cmbStatus->addItem(rs.texto(QStringLiteral("mi_status")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbStatus->setCurrentIndex(0);
}

void FrmAlmacen::VerReporte() {
    // (the rows come in the query's order)
    Lista->clear();
    auto* nuevo = new QTreeWidgetItem(Lista);
    nuevo->setText(0, QStringLiteral("(Nuevo)"));
    FiltroAlmacen f;
    f.signo = traspaso().movimiento_signo;
    // The branch of this refresh is the branch filter other lists start from.
    traspaso().sucursal_filtro = cmbSucursal->currentIndex() > 0 ? cmbSucursal->currentData().toInt() : 0;
    f.sucursal = traspaso().sucursal_filtro;
    f.almacen = cmbAlmacen->currentIndex() > 0 ? cmbAlmacen->currentData().toInt() : 0;
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    f.ver = cmbVer->currentIndex();
    f.texto = txtBuscar->text();
    f.estado = cmbStatus->currentIndex() > 0 ? cmbStatus->currentText() : QString();
    f.documento = txtDocumento->text();
    try {
        for (const FilaAlmacen& r : listar_movimientos_almacen(f)) {
            auto* i = new QTreeWidgetItem(Lista);
            i->setText(0, QString::number(r.mi_id));
            i->setText(1, r.fecha.toString(QStringLiteral("dd/MM/yyyy")));
            i->setText(2, r.solicitante);
            i->setText(3, r.comentarios);
            i->setText(4, QString::number(r.almacen));
            i->setText(5, r.estado);
            i->setText(6, r.documento);
            i->setIcon(0, imagen_cv(11));
            if (r.estado == QLatin1String("ANULADO"))
                for (int c = 0; c < 7; ++c) i->setForeground(c, QColor(255, 0, 0));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmAlmacen::abrir_fila(int fila) {
    QTreeWidgetItem* i = Lista->topLevelItem(fila);
    if (!i) {
        mostrar_advertencia(QString(), QStringLiteral("No hay una fila seleccionada"));
        return;
    }
    const bool nuevo = i->text(0) == QLatin1String("(Nuevo)");
    if (nuevo && cmbAlmacen->currentIndex() < 1) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar un almacén para poder continuar"));
        return;
    }
    if (!tiene_permiso_accion(4)) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return;
    }
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = nuevo ? 0 : i->text(0).toInt();
    t.almacen_actual = nuevo ? cmbAlmacen->currentData().toInt() : i->text(4).toInt();
    abrir_formulario_hijo(new FrmMovInv, false);
}

void FrmAlmacen::keyPressEvent(QKeyEvent* e) {
    try {
        if (e->key() == Qt::Key_Escape) close();
        else if (e->key() == Qt::Key_F5) VerReporte();
        else if (e->key() == Qt::Key_F7) exportar_reporte_excel(this);
        else QWidget::keyPressEvent(e);
    } catch (const std::exception&) {
    }
}

bool FrmAlmacen::eventFilter(QObject* o, QEvent* e) {
    if (o == Lista && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        // The warehouse a row designates: the movement's warehouse, or the one chosen for "(Nuevo)".
        QTreeWidgetItem* i = Lista->currentItem();
        int alm = 0;
        if (i && i->text(0) != QLatin1String("(Nuevo)")) alm = i->text(4).toInt();
        else if (cmbAlmacen->currentIndex() > 0) alm = cmbAlmacen->currentData().toInt();
        if (eliminar_almacen_navegador(alm)) {
            llenar_almacenes();
            VerReporte();
        }
        return true;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace morvel
