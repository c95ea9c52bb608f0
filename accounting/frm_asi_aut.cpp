#include "accounting/frm_asi_aut.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/negocio/bancos.h"
#include "core/traspaso_produccion.h"
#include "inventory/almacenes.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const char* const kMeses[] = {"(seleccione)", "Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                              "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// What a year that is no number raises where it is read as one.
QString texto_anio_no_numero() { return texto_tipos_no_coinciden() + QStringLiteral(": \"Año\" no es un número"); }

// How many of a module's lists show the warning when their query cannot be run: "Ventas" its
// ISLR, second ISLR and municipal lists (the IVA and documents lists go on without a word),
// "Compras" its four withholding lists and its documents list, and the one list of special
// concepts, depreciation, payroll and warehouses; the bank lists end empty.
int listas_que_avisan_fallo(int modulo) {
    switch (modulo) {
    case 2: return 3;
    case 3: return 5;
    case 6: case 7: case 9: case 10: return 1;
    default: return 0;
    }
}

}  // namespace

FrmAsiAut::FrmAsiAut(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmAsiAut"));
    setWindowTitle(QStringLiteral("Asientos Automáticos"));
    setProperty("Tag", QStringLiteral("Contabilidad"));
    // Its lists are no report: F6 prints nothing and F7 exports nothing.
    setProperty("sin_lista_reporte", true);

    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* g = new QGridLayout(marco);
    cmbModulo = new QComboBox(marco);
    cmbModulo->setObjectName(QStringLiteral("cmbModulo"));
    cmbMov = new QComboBox(marco);
    cmbMov->setObjectName(QStringLiteral("cmbMov"));
    for (const char* m : kMeses) cmbMov->addItem(QString::fromUtf8(m));
    txtAnio = new QLineEdit(marco);
    txtAnio->setObjectName(QStringLiteral("txtAnio"));
    cmbCB = new QComboBox(marco);
    cmbCB->setObjectName(QStringLiteral("cmbCB"));
    cmbidcb = new QComboBox(marco);
    cmbidcb->setObjectName(QStringLiteral("cmbidcb"));
    cmbidcb->setVisible(false);
    chkRet = new QCheckBox(QStringLiteral("Incluir Retención"), marco);
    chkRet->setObjectName(QStringLiteral("chkRet"));
    chkRet->setChecked(true);
    ChkNR = new QCheckBox(QStringLiteral("Incluir notas de recepción"), marco);
    ChkNR->setObjectName(QStringLiteral("ChkNR"));
    ChkNR->setVisible(false);
    chkCuentas = new QCheckBox(QStringLiteral("Agrupado por cuentas"), marco);
    chkCuentas->setObjectName(QStringLiteral("chkCuentas"));
    chkDiario = new QCheckBox(QStringLiteral("Diario"), marco);
    chkDiario->setObjectName(QStringLiteral("chkDiario"));
    chkDiario->setEnabled(false);
    chkTodos = new QCheckBox(QStringLiteral("Marcar todos"), marco);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    cmdProcesar = new QPushButton(QStringLiteral("Procesar"), marco);
    cmdProcesar->setObjectName(QStringLiteral("cmdProcesar"));
    cmdReajuste = new QPushButton(QStringLiteral("ReAjustar"), marco);
    cmdReajuste->setObjectName(QStringLiteral("cmdReajuste"));
    cmdReajuste->setToolTip(QStringLiteral("Reajusta los Movimientos de Inventarios"));
    cmdReajuste->setVisible(false);
    // (the frame holds the boxes alone, without captions of their own)
    g->addWidget(cmbModulo, 0, 0, 1, 2);
    g->addWidget(cmbMov, 0, 2);
    g->addWidget(txtAnio, 0, 3);
    g->addWidget(cmbCB, 0, 4);
    g->addWidget(cmdProcesar, 0, 5);
    g->addWidget(chkRet, 1, 0);
    g->addWidget(ChkNR, 1, 1);
    g->addWidget(chkCuentas, 1, 2);
    g->addWidget(chkDiario, 1, 3);
    g->addWidget(chkTodos, 1, 4);
    g->addWidget(cmdReajuste, 1, 5);
    pLogo = new QLabel(marco);
    pLogo->setObjectName(QStringLiteral("pLogo"));
    g->addWidget(pLogo, 0, 6, 2, 1);

    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setColumnCount(kColumnasPendientes);
    Lista->setHeaderLabels(titulos_columnas_pendientes());
    for (int i = 6; i < kColumnasPendientes; ++i) Lista->setColumnHidden(i, true);
    Lista->headerItem()->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    // The visible columns' widths, given in twips (15 to a pixel on the usual screen).
    const int anchos[] = {1940, 1764, 7056, 2540, 2117, 2117};
    for (int i = 0; i < 6; ++i) Lista->setColumnWidth(i, anchos[i] / 15);

    fpLista = new QTableWidget(0, 12, this);
    fpLista->setObjectName(QStringLiteral("fpLista"));
    fpLista->setHorizontalHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Documento"), QStringLiteral("Cantidad"),
                                        QStringLiteral("Precio"), QStringLiteral("Movimiento"), QStringLiteral("Costo"),
                                        QStringLiteral("Costo Prom."), QString(), QString(), QString(), QStringLiteral("Costo Ajustado"),
                                        QStringLiteral("Almacén Destino")});
    for (int i : {7, 8, 9}) fpLista->setColumnHidden(i, true);
    fijar_anchos_columnas(fpLista, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 10});  // "Costo Ajustado"
    fpLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fpLista->setVisible(false);

    lblNroMov = new QLabel(this);
    lblNroMov->setObjectName(QStringLiteral("lblNroMov"));
    lblError = new QLabel(this);
    lblError->setObjectName(QStringLiteral("lblError"));
    lblProcesando = new QLabel(QStringLiteral("Espere... Procesando..."), this);
    lblProcesando->setObjectName(QStringLiteral("lblProcesando"));
    lblProcesando->setVisible(false);

    auto* v = new QVBoxLayout(this);
    v->addWidget(marco);
    v->addWidget(Lista, 1);
    v->addWidget(fpLista);
    auto* pie = new QHBoxLayout;
    pie->addWidget(lblNroMov);
    pie->addWidget(lblError, 1);
    pie->addWidget(lblProcesando);
    v->addLayout(pie);

    aplicar_estilo_formulario(this);
    agregar_encabezado_empresa(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    txtAnio->setText(QString::number(hoy().year()));
    cargar_modulos_contables(cmbModulo, 2);
    cmbModulo->setCurrentIndex(0);
    cmbMov->setCurrentIndex(0);
    chkDiario->setChecked(true);
    mostrar_logo_empresa_en_imagen(pLogo, QStringLiteral("Logo"));

    connect(cmbModulo, &QComboBox::currentIndexChanged, this, [this] { cambio_modulo(); });
    // A list shown belongs to the module and period it was made for.
    connect(cmbMov, &QComboBox::currentIndexChanged, this, [this] { limpiar_lista(); });
    connect(txtAnio, &QLineEdit::textEdited, this, [this] { limpiar_lista(); });
    connect(chkRet, &QCheckBox::clicked, this, [this] { VerReporte(); });
    connect(chkTodos, &QCheckBox::clicked, this, [this](bool marcado) {
        for (int i = 0; i < Lista->topLevelItemCount(); ++i)
            Lista->topLevelItem(i)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    });
    connect(cmdProcesar, &QPushButton::clicked, this, [this] { procesar(); });
    connect(cmdReajuste, &QPushButton::clicked, this, [this] { reajustar(); });
    // The hidden codes follow the names (the warehouses have no code there).
    emparejar_listas(cmbCB, cmbidcb);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { abrir_documento(item); });
}

void FrmAsiAut::limpiar_lista() {
    if (procesando_) return;
    Lista->clear();
    filas_.clear();
}

bool FrmAsiAut::lista_al_dia() const {
    return listado_ && modulo_listado_ == cmbModulo->currentIndex() && mes_listado_ == cmbMov->currentIndex() &&
           anio_listado_ == txtAnio->text().trimmed();
}

void FrmAsiAut::cambio_modulo() {
    limpiar_lista();
    ChkNR->setText(QStringLiteral("Incluir notas de recepción"));
    ChkNR->setVisible(false);
    cmdReajuste->setVisible(false);
    fpLista->setVisible(false);
    cmbCB->clear();
    cmbidcb->clear();
    const bool antes = chkRet->isChecked();
    chkRet->setText(QStringLiteral("Incluir Retención"));
    chkRet->setChecked(true);
    const int modulo = cmbModulo->currentIndex();
    if (modulo == 2) {
        ChkNR->setText(QStringLiteral("Resumen diario"));
        ChkNR->setVisible(true);
    } else if (modulo == 4 || modulo == 5) {
        cargar_combos_bancos(cmbCB, cmbidcb, 1, false);
    } else if (modulo == 10) {
        llenar_combo_almacenes(cmbCB, QStringLiteral("(Seleccione)"), 0);
        cmbCB->setCurrentIndex(0);
        chkRet->setText(QStringLiteral("Incluir Salidas de Almacenes"));
        chkRet->setChecked(false);
        ChkNR->setVisible(true);
        cmdReajuste->setVisible(true);
        fpLista->setVisible(true);
    }
    // A change of the tick acts as its click: the module is listed at once.
    if (chkRet->isChecked() != antes) VerReporte();
}

void FrmAsiAut::VerReporte() {
    if (procesando_) return;
    modulo_listado_ = cmbModulo->currentIndex();
    modulo_texto_ = cmbModulo->currentText();
    limpiar_lista();
    listado_ = true;
    mes_listado_ = cmbMov->currentIndex();
    anio_listado_ = txtAnio->text().trimmed();
    chkTodos->setChecked(false);
    chkCuentas->setChecked(false);
    registrar_auditoria(QStringLiteral("Consultó ") + windowTitle() + QLatin1Char(' ') + cmbModulo->currentText() +
                            QStringLiteral(" de periodo") + cmbMov->currentText() + QLatin1Char('/') + txtAnio->text(),
                        this);
    bool ok = false;
    const int anio = txtAnio->text().trimmed().toInt(&ok);
    periodo_ = PeriodoContable{cmbMov->currentIndex(), ok ? anio : 0, false};
    if (modulo_listado_ == 4 || modulo_listado_ == 5) periodo_.banco = cmbidcb->currentText().trimmed();
    if (modulo_listado_ == 10) {
        periodo_.almacen = cmbCB->currentIndex() >= 1 ? cmbCB->currentData().toInt() : 0;
        periodo_.notas_recepcion = ChkNR->isChecked();
        periodo_.salidas_almacen = chkRet->isChecked();
    }
    // The stock list widens its number, party and amount columns; the bank and contribution
    // lists show the account in "Banco/Caja" (widths in twips, 15 to a pixel).
    if (modulo_texto_ == QLatin1String("Almacenes")) {
        Lista->setColumnWidth(1, 1000 / 15);
        Lista->setColumnWidth(2, 6500 / 15);
        Lista->setColumnWidth(5, 2500 / 15);
    } else if (modulo_listado_ == 4 || modulo_listado_ == 5 || modulo_listado_ == 6) {
        Lista->setColumnHidden(6, false);
        Lista->setColumnWidth(6, 3000 / 15);
    } else if (modulo_listado_ == 2 || modulo_listado_ == 3 || modulo_listado_ == 7) {
        // The sales, purchase and depreciation lists keep it out of sight (the payroll and stock
        // lists leave it as the last listing left it).
        Lista->setColumnHidden(6, true);
    }
    if (modulo_listado_ <= 0) return;
    if (modulo_texto_ == QStringLiteral("Nóminas") && !empresa().empresa_nomina) {
        mostrar_advertencia(QStringLiteral("Opción no disponible"));
        return;
    }
    if (!ok) {
        // No list can read a year that is no number: each list that reports a query it cannot
        // run says so, the others end with nothing listed.
        for (int i = 0; i < listas_que_avisan_fallo(modulo_listado_); ++i) mostrar_advertencia(QString(), texto_anio_no_numero());
        return;
    }
    QStringList avisos;
    filas_ = listar_pendientes(conexion(), modulo_texto_, periodo_, avisos);
    for (const QString& a : avisos) mostrar_advertencia(QString(), a);
    // The sales and purchase rows show icon 12 of the main window's images, the others icon 1.
    const QIcon icono = imagen_cv(modulo_listado_ == 2 || modulo_listado_ == 3 ? 12 : 1);
    // Every list but the depreciation one leaves the number of its rows in the shared counter,
    // written as each row is added (a list without rows leaves it as it was).
    const bool cuenta_filas = modulo_listado_ != 7;
    for (const FilaPendiente& f : filas_) {
        auto* item = new QTreeWidgetItem(Lista, f.columnas);
        if (cuenta_filas) traspaso().cantidad_marcados = Lista->topLevelItemCount();
        item->setIcon(0, icono);
        item->setCheckState(0, Qt::Unchecked);
        item->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
        if (f.negrita) {
            QFont letra = item->font(0);
            letra.setBold(true);
            for (int i = 0; i <= (f.negrita == 1 ? 6 : 0); ++i) item->setFont(i, letra);
        }
    }
    // The production forms' shared order: the produced line of the last production entry listed.
    if (modulo_listado_ == 10)
        for (auto f = filas_.rbegin(); f != filas_.rend(); ++f)
            if (f->columna(9) == QLatin1String("-1")) {
                traspaso_produccion().produccion_orden_id = f->columna(10).toInt();
                break;
            }
}

void FrmAsiAut::reajustar() {
    if (procesando_) return;
    if (!permiso_escritura(QStringLiteral("01.004"), 2)) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return;
    }
    lblNroMov->setText(QStringLiteral("Espere procesando...."));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    procesando_ = true;
    try {
        QStringList avisos;
        reajustar_movimientos(conexion(), filas_, &avisos);
        for (const QString& a : avisos) mostrar_advertencia(QString(), a);
        // The shared movement and warehouse are the last row's, the article and date the last
        // line's readjusted, whose walk the grid shows.
        if (!filas_.empty()) {
            traspaso().movimiento_inventario_id = filas_.back().columna(1).toInt();
            traspaso().almacen_actual = filas_.back().columna(8).toInt();
        }
        EstadoReajuste e;
        for (auto f = filas_.rbegin(); f != filas_.rend(); ++f) {
            Recordset rs;
            rs.abrir(conexion(), QStringLiteral("SELECT mid_cod_art FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? ORDER BY mid_id DESC"),
                     {f->columna(1).toInt(), f->columna(8).toInt()});
            if (rs.eof()) continue;
            const QString articulo = rs.texto(QStringLiteral("mid_cod_art"));
            const QDate fecha = QDate::fromString(f->columna(3), QStringLiteral("dd/MM/yyyy"));
            traspaso().articulo_codigo = articulo;
            traspaso().fecha_reporte_hasta = fecha;
            // (the run has shown this walk's reports already)
            ajustar_costo(conexion(), articulo, fecha, &e);
            break;
        }
        mostrar_reajuste(e);
    } catch (const ErrorBD& e) {
        procesando_ = false;
        lblNroMov->clear();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    procesando_ = false;
    lblNroMov->clear();
    VerReporte();
}

void FrmAsiAut::procesar() {
    if (procesando_) return;
    // The last day of the chosen month (31 December of the year before for no month). A list
    // on display was made for these boxes: a change of month or year empties it.
    bool anio_ok = false;
    const int anio = txtAnio->text().trimmed().toInt(&anio_ok);
    if (!anio_ok) {
        mostrar_advertencia(QString(), texto_anio_no_numero());
        return;
    }
    const QDate periodo = QDate(anio, 1, 1).addMonths(cmbMov->currentIndex()).addDays(-1);
    const QString sin_permiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
    if (!permiso_escritura(QStringLiteral("01.004"), 2)) {
        mostrar_advertencia(sin_permiso);
        return;
    }
    const QDate cierre = buscar_fecha_ultimo_cierre_contable();
    empresa().fecha_ultimo_cierre_contable = cierre;
    if (cierre.isValid() && !(periodo > cierre)) {
        ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                     QStringLiteral("Ya existe un cierre contable ") + QStringLiteral(" por lo cual no se puede contabilizar los registros"));
        return;
    }
    const QString error = validar_fecha_ultimo_cierre_adm(periodo);
    if (!error.isEmpty()) {
        mostrar_advertencia(error);
        return;
    }
    if (!esta_abierto_mes_administrativo(periodo)) {
        mostrar_advertencia(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
        return;
    }
    // Nothing listed yet for the module and period in the boxes (the list was emptied by a change
    // of module, month or year, or never made): they are listed now, so that an empty list is
    // never taken for a period without pending records; with rows to tick nothing is posted yet.
    if (!lista_al_dia()) {
        VerReporte();
        if (Lista->topLevelItemCount() > 0) return;
    }
    lblProcesando->setVisible(true);
    procesar_asientos_modulo();
    lblProcesando->setVisible(false);
    VerReporte();
}

void FrmAsiAut::procesar_asientos_modulo() {
    if (procesando_) return;
    lblError->clear();
    registrar_auditoria(QStringLiteral("Procesó ") + windowTitle() + QLatin1Char(' ') + cmbModulo->currentText() +
                            QStringLiteral(" de periodo") + cmbMov->currentText() + QLatin1Char('/') + txtAnio->text(),
                        this);
    // Rows on display belong to the module they were listed for; with none, the module chosen.
    if (Lista->topLevelItemCount() == 0) modulo_texto_ = cmbModulo->currentText();
    if (!fuente_contable(modulo_texto_)) return;
    // The stock, payroll and depreciation postings show no progress and mark no row of a
    // failure: they show its message alone, and nothing for an empty list.
    const bool muestra_avance = modulo_texto_ != QLatin1String("Almacenes") && modulo_texto_ != QStringLiteral("Nóminas") &&
                                modulo_texto_ != QStringLiteral("Depreciación");
    if (Lista->topLevelItemCount() == 0) {
        // Sales and purchases run two routines (withholdings, then documents), each of which says so.
        const bool dos = modulo_texto_ == QLatin1String("Ventas") || modulo_texto_ == QLatin1String("Compras");
        if (muestra_avance)
            for (int i = 0; i < (dos ? 2 : 1); ++i) mostrar_advertencia(QStringLiteral("No hay Asientos por Contabilizar"));
        return;
    }
    // The sales documents are posted only when the debit-fiscal account of the list's first
    // document type is in the chart (whatever that row is); their withholdings go before.
    const bool ventas = modulo_texto_ == QLatin1String("Ventas");
    auto iva_ventas_en_plan = [&] {
        if (!ventas || filas_.empty()) return true;
        if (existe_cuenta_plan(conexion(), cuenta_iva_tipo_doc(conexion(), filas_.front().columna(0), 1).trimmed())) return true;
        mostrar_advertencia(QStringLiteral("La cuenta contable de IVA ventas no existe") + QLatin1Char('\r') +
                            QStringLiteral("chequee en el menú configuración => tipo de documentos y verifique la cuenta contable "));
        return false;
    };
    if (!chkDiario->isChecked()) {
        iva_ventas_en_plan();
        return;
    }
    std::vector<FilaPendiente> elegidas;
    for (int i = 0; i < Lista->topLevelItemCount() && i < int(filas_.size()); ++i)
        if (Lista->topLevelItem(i)->checkState(0) == Qt::Checked) elegidas.push_back(filas_[std::size_t(i)]);
    PeriodoContable p = periodo_;
    p.agrupado_cuentas = chkCuentas->isChecked();

    procesando_ = true;
    cmdProcesar->setEnabled(false);
    Lista->setEnabled(false);
    cmbModulo->setEnabled(false);
    cmbMov->setEnabled(false);
    txtAnio->setEnabled(false);
    if (muestra_avance) lblNroMov->setStyleSheet(QStringLiteral("color: black"));
    // The row in progress, shown and painted a few times a second (not for every row of a long run).
    QElapsedTimer reloj;
    QString ultima;
    const ProgresoContable progreso = [&](const FilaPendiente& f) {
        if (!muestra_avance) return;
        // every row in black, also after an earlier routine of the run painted a failure red
        if (lblNroMov->styleSheet() != QLatin1String("color: black")) lblNroMov->setStyleSheet(QStringLiteral("color: black"));
        ultima = f.rotulo();
        if (reloj.isValid() && reloj.elapsed() < 100) return;
        reloj.start();
        lblNroMov->setText(ultima);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    bool fallo = false;
    auto mostrar_fallos = [&](const ResultadoContabilizacion& r) {
        if (!ultima.isEmpty()) lblNroMov->setText(ultima);
        // (each routine walks the whole list: the last one run decides how the footer ends)
        fallo = !r.fallos.empty();
        for (const FalloContable& f : r.fallos) {
            if (!muestra_avance) {
                mostrar_advertencia(f.sql.isEmpty() ? f.mensaje : QString(), f.sql.isEmpty() ? QString() : f.mensaje);
                continue;
            }
            // the purchase documents' failures go to the error label; withholdings' to the progress one
            QLabel* rotulo = modulo_texto_ == QLatin1String("Compras") && !f.retencion ? lblError : lblNroMov;
            rotulo->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
            rotulo->setText(QStringLiteral("Error en el Movimiento ") + f.rotulo);
            if (f.sql.isEmpty()) {
                mostrar_advertencia(f.mensaje);
            } else {
                mostrar_advertencia(QStringLiteral("Instruccion del Error ") + f.sql);
                mostrar_advertencia(QString(), f.mensaje);
            }
        }
    };
    if (ventas) {
        std::vector<FilaPendiente> retenciones, documentos;
        for (FilaPendiente& f : elegidas) (f.retencion() ? retenciones : documentos).push_back(std::move(f));
        mostrar_fallos(contabilizar_filas(conexion(), modulo_texto_, retenciones, p, progreso));
        if (iva_ventas_en_plan()) mostrar_fallos(contabilizar_filas(conexion(), modulo_texto_, documentos, p, progreso));
    } else {
        mostrar_fallos(contabilizar_filas(conexion(), modulo_texto_, elegidas, p, progreso));
    }
    // The walk passes every row of the list, ticked or not: a run that ends well leaves the
    // caption of the last one.
    if (!fallo && muestra_avance && !filas_.empty()) {
        lblNroMov->setStyleSheet(QStringLiteral("color: black"));
        lblNroMov->setText(filas_.back().rotulo());
    }
    procesando_ = false;
    cmdProcesar->setEnabled(true);
    Lista->setEnabled(true);
    cmbModulo->setEnabled(true);
    cmbMov->setEnabled(true);
    txtAnio->setEnabled(true);
}

void FrmAsiAut::mostrar_reajuste(const EstadoReajuste& e) {
    fpLista->setRowCount(0);
    for (const FilaReajuste& r : e.filas) {
        const int i = fpLista->rowCount();
        fpLista->insertRow(i);
        const QStringList celdas{fecha_dma(r.fecha),
                                 r.documento,
                                 formatear_decimales(r.cantidad, 2),
                                 formatear_decimales(r.precio, 2),
                                 r.movimiento,
                                 formatear_decimales(r.costo, 2),
                                 formatear_decimales(r.promedio_entrada, 2),
                                 QString::number(r.mid_id),
                                 formatear_decimales(r.existencia, 2),
                                 r.proveedor,
                                 formatear_decimales(r.costo_ajustado, 2),
                                 r.almacen_destino};
        for (int c = 0; c < celdas.size(); ++c) fpLista->setItem(i, c, new QTableWidgetItem(celdas[c]));
    }
}

void FrmAsiAut::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) VerReporte();
    else if (e->key() == Qt::Key_F6) imprimir_reporte_formulario(this);
    else if (e->key() == Qt::Key_F7) exportar_reporte_formulario(this);
    QWidget::keyReleaseEvent(e);
}

void FrmAsiAut::cambiar_monto_aporte(const FilaPendiente& f) {
    // An answer that is no number (an empty one, or Cancel) changes nothing.
    const std::optional<QString> r =
        ui().entrada(QStringLiteral("Conceptos Especiales"), QStringLiteral("Introduzca el nuevo monto"), f.columna(5));
    double monto = 0;
    if (!r || !leer_numero_regional(r->trimmed(), monto)) {
        mostrar_advertencia(QString(), QStringLiteral("No coinciden los tipos: el monto introducido no es un número"));
        return;
    }
    try {
        // A line posted meanwhile (a stale list) keeps the amount its entry carries.
        if (!cambiar_monto_concepto_especial(conexion(), f.clave.value(0).toInt(), monto))
            mostrar_advertencia(QStringLiteral("El aporte ") + f.columna(1) + QStringLiteral(" ya está contabilizado"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    VerReporte();
}

void FrmAsiAut::abrir_documento(QTreeWidgetItem* item) {
    if (!item || procesando_) return;
    const int i = Lista->indexOfTopLevelItem(item);
    if (i < 0 || i >= int(filas_.size())) return;
    const FilaPendiente& f = filas_[std::size_t(i)];
    if (modulo_listado_ == 6) {
        cambiar_monto_aporte(f);
        return;
    }
    Traspaso& t = traspaso();
    if (modulo_listado_ == 2) {
        t.documento_tipo = f.columna(0);
        t.documento_numero = f.columna(1);
        t.reporte_desde_grid = true;
        t.reporte_origen = false;
        t.reporte_modo = 0;
        t.documento_mov = clase_tipo_documento(t.documento_tipo);
        mostrar_formulario_por_nombre(formulario_documento_venta());
    } else if (modulo_listado_ == 3) {
        t.renglones_documento.assign(1, {});
        // The purchase form and the forms it opens take the purchase side.
        contexto_menu().modo_consulta = 0;
        t.documento_tipo = f.columna(0);
        t.documento_numero = f.columna(1);
        // The supplier of a withholding row is its key's (the row shows it in "cliente", unless
        // the withholding lacks its concept).
        t.documento_proveedor = f.retencion() ? f.clave.value(2).toString() : f.columna(7);
        t.documento_mov = clase_tipo_documento(t.documento_tipo);
        mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
    } else if (modulo_listado_ == 4 || modulo_listado_ == 5) {
        const bool ingreso = modulo_listado_ == 4;
        t.banco_desde_asiento = ingreso ? sesion().dialecto_verdadero : 0;
        contexto_menu().banco_movimiento = f.columna(11).toLong();
        t.busqueda_tipo = ingreso ? 1 : 2;
        t.pago_desde_asiento = sesion().dialecto_verdadero;
        t.banco_cuenta = f.columna(6);
        // (the voucher form captions itself for the receipt or payment of the account)
        abrir_formulario_registrado(QStringLiteral("FrmIngEgr"), QStringLiteral("Ingresos y Egresos"));
    } else if (modulo_listado_ == 10) {
        traspaso_produccion().produccion_orden_id = f.columna(10).toInt();
        t.almacen_actual = f.columna(8).toInt();
        t.movimiento_inventario_id = f.columna(1).toInt();
        mostrar_formulario_por_nombre(QStringLiteral("FrmDetAC"));
    }
}

}  // namespace morvel
