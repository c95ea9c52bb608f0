#include "accounting/frm_det_asi.h"

#include "accounting/cierres_contables.h"
#include "accounting/ejercicios.h"
#include "accounting/navegador_asientos.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kMenu = QStringLiteral("01.002");

enum Col { kMarca = 0, kNumero, kFecha, kModulo, kDescripcion, kRegistro };

QTableWidgetItem* celda(const QVariant& v) {
    auto* i = new QTableWidgetItem;
    i->setData(Qt::DisplayRole, v);
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return i;
}

QString texto(const QTableWidget* g, int f, int c) {
    const QTableWidgetItem* i = g->item(f, c);
    return i ? i->data(Qt::DisplayRole).toString() : QString();
}

}  // namespace

FrmDetAsi::FrmDetAsi(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmDetAsi"));
    setWindowTitle(QStringLiteral("Asientos"));
    setProperty("Tag", QStringLiteral("Contabilidad"));
    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* g = new QGridLayout(marco);
    cmbMes = control<QComboBox>(marco, QStringLiteral("cmbMes"));
    for (int m = 1; m <= 12; ++m) cmbMes->addItem(nombre_mes(m));
    cmbAno = control<QComboBox>(marco, QStringLiteral("cmbAno"));
    cmbAno->setEditable(true);
    cmbModulo = control<QComboBox>(marco, QStringLiteral("cmbModulo"));
    txtBuscar = control<QLineEdit>(marco, QStringLiteral("txtBuscar"));
    chkDescuadre = control<QCheckBox>(marco, QStringLiteral("chkDescuadre"));
    chkDescuadre->setText(QStringLiteral("Asientos Descuadrados"));
    chkMov = control<QCheckBox>(marco, QStringLiteral("chkMov"));
    chkMov->setText(QStringLiteral("Comprobantes Libres"));
    chkTodos = control<QCheckBox>(marco, QStringLiteral("chkTodos"));
    chkTodos->setText(QStringLiteral("Marcar Todos"));
    g->addWidget(new QLabel(QStringLiteral("Mes:"), marco), 0, 0);
    g->addWidget(cmbMes, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Año:"), marco), 0, 2);
    g->addWidget(cmbAno, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Módulo:"), marco), 0, 4);
    g->addWidget(cmbModulo, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Contiene"), marco), 1, 0);
    g->addWidget(txtBuscar, 1, 1, 1, 5);
    // the options on a row of their own, under the search
    g->addWidget(chkDescuadre, 2, 0, 1, 2);
    g->addWidget(chkMov, 2, 2, 1, 2);
    g->addWidget(chkTodos, 2, 4, 1, 2);
    arriba->addWidget(marco, 1);
    cmdCierre = boton_nombre(this, QStringLiteral("cmdCierre"), QStringLiteral("Cierre Anual"));
    cmdCierre->setToolTip(QStringLiteral("Realiza El cierre del Ejercicio Contable"));
    cmdPro = boton_nombre(this, QStringLiteral("cmdPro"), QStringLiteral("Cierre Mensual"));
    cmdPro->setToolTip(QStringLiteral("Realiza El cierre Mensual de las cuentas de producción"));
    auto* cierres = new QVBoxLayout;
    cierres->addWidget(cmdCierre);
    cierres->addWidget(cmdPro);
    arriba->addLayout(cierres);
    auto* migrar = new QGroupBox(QStringLiteral("Migrar"), this);
    auto* mg = new QVBoxLayout(migrar);
    cmdEnc = boton_nombre(migrar, QStringLiteral("cmdEnc"), QStringLiteral("Encabezado"));
    cmdDet = boton_nombre(migrar, QStringLiteral("cmdDet"), QStringLiteral("Detalle"));
    mg->addWidget(cmdEnc);
    mg->addWidget(cmdDet);
    arriba->addWidget(migrar);
    capa->addLayout(arriba);
    auto* grillas = new QHBoxLayout;
    fpAsientos = control<QTableWidget>(this, QStringLiteral("fpAsientos"));
    fpAsientos->setColumnCount(6);
    fpAsientos->setHorizontalHeaderLabels({QString(), QStringLiteral("Nro. Asiento"), QStringLiteral("Fecha"), QStringLiteral("Módulo"),
                                           QStringLiteral("Descripción"), QStringLiteral("Registro")});
    fpAsientos->setColumnHidden(kRegistro, true);
    setProperty("lista_reporte", QStringLiteral("fpAsientos"));  // what F6 prints and F7 exports
    fpAsientos->setSortingEnabled(false);
    // a heading click sorts by that column, ascending first, and shows the order it sorted in
    fpAsientos->horizontalHeader()->setSectionsClickable(true);
    fpAsientos->horizontalHeader()->setSortIndicatorShown(true);
    fpAsientos->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    fpAsientos->setSelectionBehavior(QAbstractItemView::SelectRows);
    fpDetalle = control<QTableWidget>(this, QStringLiteral("fpDetalle"));
    fpDetalle->setColumnCount(3);
    fpDetalle->setHorizontalHeaderLabels({QStringLiteral("Concepto"), QStringLiteral("Debe"), QStringLiteral("Haber")});
    fpDetalle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    usar_delegado_celdas(fpDetalle, {1, 2});  // debit and credit in the regional number form
    fpDetalle->setSelectionBehavior(QAbstractItemView::SelectRows);
    grillas->addWidget(fpAsientos, 3);
    grillas->addWidget(fpDetalle, 2);
    capa->addLayout(grillas, 1);

    connect(chkDescuadre, &QCheckBox::clicked, this, [this](bool b) {
        if (b) chkMov->setChecked(false);
    });
    connect(chkMov, &QCheckBox::clicked, this, [this](bool b) {
        if (b) chkDescuadre->setChecked(false);
    });
    connect(chkTodos, &QCheckBox::clicked, this, [this](bool b) {
        for (int f = 1; f < fpAsientos->rowCount(); ++f)
            if (QTableWidgetItem* i = fpAsientos->item(f, kMarca)) i->setCheckState(b ? Qt::Checked : Qt::Unchecked);
    });
    connect(fpAsientos, &QTableWidget::cellClicked, this, [this](int f, int) { cargar_detalle_asiento(f); });
    connect(fpAsientos, &QTableWidget::cellDoubleClicked, this, [this](int f, int) { abrir_asiento(f); });
    connect(fpAsientos->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        if (col < kNumero || fpAsientos->rowCount() < 2) return;
        // The "(Nuevo)" row stays first: sort the listed rows only.
        QTableWidgetItem* nuevos[6];
        for (int c = 0; c < 6; ++c) nuevos[c] = fpAsientos->takeItem(0, c);
        fpAsientos->removeRow(0);
        fpAsientos->sortItems(col, fpAsientos->horizontalHeader()->sortIndicatorOrder());
        fpAsientos->insertRow(0);
        for (int c = 0; c < 6; ++c) fpAsientos->setItem(0, c, nuevos[c]);
    });
    connect(cmdCierre, &QPushButton::clicked, this, &FrmDetAsi::cierre_anual);
    connect(cmdPro, &QPushButton::clicked, this, &FrmDetAsi::cierre_mensual);
    connect(cmdEnc, &QPushButton::clicked, this, &FrmDetAsi::migrar_encabezados);
    connect(cmdDet, &QPushButton::clicked, this, &FrmDetAsi::migrar_renglones);

    menu_codigo_actual() = kMenu;
    aplicar_estilo_formulario(this);
    cargar_modulos_contables(cmbModulo, 1);
    cargar_anios_asientos(cmbAno);
    limpiar_grilla_asientos();
    cmbModulo->setCurrentIndex(0);
    cmbMes->setCurrentIndex(hoy().month() - 1);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
}

void FrmDetAsi::limpiar_grilla_asientos() {
    fpAsientos->setRowCount(1);
    fpAsientos->setItem(0, kMarca, celda(QVariant()));
    fpAsientos->setItem(0, kNumero, celda(QStringLiteral("(Nuevo)")));
    for (int c = kFecha; c < kRegistro; ++c) fpAsientos->setItem(0, c, celda(QVariant()));
    fpAsientos->setItem(0, kRegistro, celda(0));
    for (int c = 0; c < fpAsientos->columnCount(); ++c)
        fpAsientos->item(0, c)->setToolTip(QStringLiteral("Presione doble clic para agregar un nuevo asiento"));
}

double FrmDetAsi::descuadre(int id) { return morvel::descuadre(conexion(), id); }

int FrmDetAsi::buscar_id_comprobante(const QString& numero) { return morvel::buscar_id_comprobante(conexion(), numero); }

void FrmDetAsi::VerReporte() {
    if (chkMov->isChecked() && cmbModulo->currentIndex() <= 0)
        return mostrar_advertencia(QStringLiteral("Debe especificar un módulo para continuar"));
    fpAsientos->setFocus();
    chkTodos->setChecked(false);
    FiltroAsientos f;
    f.mes = cmbMes->currentIndex() + 1;
    f.anio = cmbAno->currentText().trimmed().toInt();
    f.modulo = cmbModulo->currentText();
    f.buscar = txtBuscar->text();
    f.descuadrados = chkDescuadre->isChecked();
    f.libres = chkMov->isChecked();
    limpiar_grilla_asientos();
    try {
        // each entry written as it is read: a failure keeps the rows written so far
        int r = 1;
        listar_asientos(conexion(), f, [&](const FilaAsiento& a) {
            fpAsientos->setRowCount(r + 1);
            auto* marca = celda(QVariant());
            marca->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            marca->setCheckState(Qt::Unchecked);
            fpAsientos->setItem(r, kMarca, marca);
            fpAsientos->setItem(r, kNumero, celda(a.numero));
            fpAsientos->setItem(r, kFecha, celda(a.fecha));
            fpAsientos->setItem(r, kModulo, celda(a.modulo));
            fpAsientos->setItem(r, kDescripcion, celda(a.descripcion));
            fpAsientos->setItem(r, kRegistro, celda(a.id));
            for (int c = 0; c < fpAsientos->columnCount(); ++c)
                fpAsientos->item(r, c)->setToolTip(QStringLiteral("Presione doble clic para visualizar el asiento"));
            ++r;
        });
        registrar_auditoria(QStringLiteral("Visualizó ") + windowTitle() + QStringLiteral(" Período ") + cmbMes->currentText() + u' ' +
                                cmbAno->currentText() + QStringLiteral(" Modulo ") + cmbModulo->currentText(),
                            this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmDetAsi::cargar_detalle_asiento(int fila) {
    fpDetalle->setRowCount(0);
    if (fila < 0 || fila >= fpAsientos->rowCount()) return;
    const int id = texto(fpAsientos, fila, kRegistro).toInt();
    try {
        const auto lineas = detalle_asiento(conexion(), id);
        fpDetalle->setRowCount(int(lineas.size()));
        for (int i = 0; i < int(lineas.size()); ++i) {
            fpDetalle->setItem(i, 0, celda(lineas[size_t(i)].concepto));
            fpDetalle->setItem(i, 1, celda(lineas[size_t(i)].debe));
            fpDetalle->setItem(i, 2, celda(lineas[size_t(i)].haber));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmDetAsi::abrir_asiento(int fila) {
    if (fila < 0 || fila >= fpAsientos->rowCount()) return;
    traspaso().reporte_cuenta_desde = texto(fpAsientos, fila, kNumero);
    traspaso().reporte_cuenta_hasta = texto(fpAsientos, fila, kRegistro);
    mostrar_formulario_por_nombre(QStringLiteral("FrmAsientos"));
}

bool FrmDetAsi::sin_permiso(int clase_extra) {
    menu_codigo_actual() = kMenu;
    if (tiene_permiso_accion(0) != 0 || (clase_extra > 0 && tiene_permiso_accion(clase_extra) == 0)) {
        mostrar_advertencia(kSinPermiso);
        return true;
    }
    return false;
}

void FrmDetAsi::Eliminar() {
    if (sin_permiso(3)) return;
    if (!preguntar(QStringLiteral("¿Desea eliminar los asientos seleccionados?"))) return;
    std::vector<FilaAsiento> marcados;
    for (int f = 1; f < fpAsientos->rowCount(); ++f) {
        if (texto(fpAsientos, f, kNumero).trimmed().isEmpty()) continue;
        const QTableWidgetItem* m = fpAsientos->item(f, kMarca);
        if (!m || m->checkState() != Qt::Checked) continue;
        FilaAsiento a;
        a.numero = texto(fpAsientos, f, kNumero);
        a.fecha = a_fecha(fpAsientos->item(f, kFecha)->data(Qt::DisplayRole));
        a.modulo = texto(fpAsientos, f, kModulo);
        a.id = texto(fpAsientos, f, kRegistro).toInt();
        marcados.push_back(a);
    }
    try {
        const ResultadoEliminacion r = eliminar_asientos_marcados(conexion(), marcados, windowTitle());
        for (const QString& n : r.rechazados)
            mostrar_informacion(QStringLiteral("Ya Existe un cierre de ejercicio\rPara la fecha del asiento nro ") + n +
                                QStringLiteral("\rNo se puede eliminar"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    VerReporte();
}

void FrmDetAsi::cierre_anual() {
    if (sin_permiso(0)) return;
    Traspaso& t = traspaso();
    t.fecha_desde_reporte = QDate(1900, 1, 1);
    t.fecha_hasta_reporte = QDate(1900, 1, 1);
    {
        FrmVerEjer ver(this);
        ui().ejecutar_modal(ver);
    }
    if (t.fecha_desde_reporte == t.fecha_hasta_reporte) return;
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    if (!preguntar(QStringLiteral("¿Confirma el Cierre del Ejercicio \rDesde el ") + t.fecha_desde_reporte.toString(fmt) +
                   QStringLiteral(" al ") + t.fecha_hasta_reporte.toString(fmt) + QStringLiteral(" ?")))
        return;
    generar_cierre_ejercicio(conexion(), t.fecha_desde_reporte, t.fecha_hasta_reporte);
}

void FrmDetAsi::cierre_mensual() {
    if (sin_permiso(2)) return;
    if (!preguntar(QStringLiteral("¿Confirma realizar el cierre mensual del periodo ") + cmbMes->currentText() + u'/' +
                   cmbAno->currentText() + u'?'))
        return;
    QString mo, cf;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cc_mo, cc_cf FROM empresa"));
        if (!rs.eof()) {
            mo = rs.texto(QStringLiteral("cc_mo")).trimmed();
            cf = rs.texto(QStringLiteral("cc_cf")).trimmed();
        }
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    if (mo.isEmpty() && cf.isEmpty())
        return mostrar_advertencia(
            QStringLiteral("No ha configurado las cuentas vaya a configuración => datos de la empresa => producción"));
    bool ok = false;
    const int anio = cmbAno->currentText().trimmed().toInt(&ok);
    if (!ok) return mostrar_advertencia(QString(), QStringLiteral("El año no es válido"));
    const QDate desde(anio, cmbMes->currentIndex() + 1, 1);
    // Success is told only when the closing posted its entry.
    if (!generar_cierre_mes_produccion(conexion(), desde, desde.addMonths(1).addDays(-1))) return;
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
    VerReporte();
}

void FrmDetAsi::migrar_encabezados() {
    mostrar_informacion(formato_archivo_encabezados());
    if (sin_permiso(2)) return;
    if (!preguntar(QStringLiteral("¿Desea cargar encabezado del asiento?"))) return;
    const QString ruta = ui().abrir_archivo(QStringLiteral("Abrir"), QString(), QString());
    traspaso().ruta_archivo = ruta;
    if (ruta.isEmpty()) return mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
    // Every question before the load: the load itself is one unit of work.
    const bool borrar = preguntar(QStringLiteral("¿Confirma Eliminar todos los asientos?"));
    const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    try {
        migrar_encabezados_asiento(conexion(), ruta, borrar, titulo);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado con Éxito!!"));
}

void FrmDetAsi::migrar_renglones() {
    mostrar_informacion(formato_archivo_renglones());
    if (sin_permiso(2)) return;
    if (!preguntar(QStringLiteral("¿Desea cargar detalle del asiento?"))) return;
    const QString ruta = ui().abrir_archivo(QStringLiteral("Abrir"), QString(), QString());
    traspaso().ruta_archivo = ruta;
    if (ruta.isEmpty()) return mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
    const bool borrar = preguntar(QStringLiteral("¿Confirma eliminar los Registros?"));
    const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    try {
        migrar_renglones_asiento(conexion(), ruta, borrar, titulo);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado con Éxito!!"));
}

void FrmDetAsi::keyReleaseEvent(QKeyEvent* e) {
    try {
        if (e->key() == Qt::Key_F5) VerReporte();
        else if (e->key() == Qt::Key_F6) imprimir_reporte_formulario(this);   // the entry list, as a report
        else if (e->key() == Qt::Key_F7) exportar_reporte_formulario(this);
    } catch (const std::exception&) {
    }
    QWidget::keyReleaseEvent(e);
}

FrmVerEjer::FrmVerEjer(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmVerEjer"));
    setWindowTitle(QStringLiteral("Ejercicio a Cerrar"));
    setProperty("Tag", QStringLiteral("Contabilidad"));
    auto* capa = new QVBoxLayout(this);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Descripción"), QStringLiteral("Fecha Inicio"), QStringLiteral("Fecha Fin"), QStringLiteral("ID")});
    Lista->setColumnHidden(3, true);
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Cerrar"));
    capa->addWidget(Lista);
    capa->addWidget(cmdSalir, 0, Qt::AlignRight);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    // A double click anywhere on the list closes the dialog, on a year or not (an empty list too).
    Lista->viewport()->installEventFilter(this);
    aplicar_estilo_formulario(this);
    asignar_iconos_lista(Lista);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    try {
        for (const EjercicioEconomico& e : listar_ejercicios(conexion())) {
            auto* i = new QTreeWidgetItem(Lista);
            i->setIcon(0, imagen_cv(10));
            i->setText(0, e.descripcion);
            i->setData(1, Qt::DisplayRole, e.inicio);
            i->setData(2, Qt::DisplayRole, e.fin);
            i->setText(3, QString::number(e.id));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmVerEjer::eventFilter(QObject* o, QEvent* e) {
    if (o == Lista->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        // the year under the pointer, else the one selected
        QTreeWidgetItem* i = Lista->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (!i) i = Lista->currentItem();
        elegir(i ? Lista->indexOfTopLevelItem(i) : -1);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void FrmVerEjer::elegir(int fila) {
    if (QTreeWidgetItem* i = Lista->topLevelItem(fila)) {
        Traspaso& t = traspaso();
        t.fecha_desde_reporte = i->data(1, Qt::DisplayRole).toDate();
        t.fecha_hasta_reporte = i->data(2, Qt::DisplayRole).toDate();
        const QString fmt = QStringLiteral("dd/MM/yyyy");
        registrar_auditoria(QStringLiteral("Seleccionó  ") + windowTitle() + QStringLiteral(" Periodo ") +
                                t.fecha_desde_reporte.toString(fmt) + u' ' + t.fecha_hasta_reporte.toString(fmt),
                            this);
    }
    accept();
}

}  // namespace morvel
