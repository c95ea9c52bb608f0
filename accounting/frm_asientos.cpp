#include "accounting/frm_asientos.h"

#include "core/rutinas/codigos_requeridos.h"

#include "accounting/asientos_manuales.h"
#include "accounting/impresion_asiento.h"
#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QAction>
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
#include <QScopeGuard>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace morvel {

namespace {

enum Columna { kCuenta = 0, kTexto, kFecha, kCentro, kDocumento, kDebe, kHaber, kRegistro, kIdAsiento, kNombre, kColumnas };

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");

QString texto_celda(const QTableWidget* g, int fila, int columna) {
    const QTableWidgetItem* i = g->item(fila, columna);
    return i ? i->data(Qt::EditRole).toString() : QString();
}

double numero_celda(const QTableWidget* g, int fila, int columna) {
    const QTableWidgetItem* i = g->item(fila, columna);
    if (!i) return 0;
    const QVariant v = i->data(Qt::EditRole);
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) return v.toDouble();
    return a_numero(v);
}

void poner(QTableWidget* g, int fila, int columna, const QVariant& valor) {
    auto* i = g->item(fila, columna);
    if (!i) {
        i = new QTableWidgetItem;
        g->setItem(fila, columna, i);
    }
    i->setData(Qt::EditRole, valor);
}

QString formato_total(double v) { return formatear_numero(v, empresa().formato_numero); }

// The choices of a line's cost-centre cell: the descriptions of every cost centre linked to an
// account, once each.
QStringList centros_costo_linea() {
    Hoja h;
    h.set_filas(1);
    h.set_columnas(1);
    cargar_lista_centros_costo_celda(QString(), 1, 1, h, true);
    QStringList v = h.lista(1, 1).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    v.removeDuplicates();
    return v;
}

void poner_centros_costo(QTableWidget* g, int fila, const QStringList& centros) {
    poner(g, fila, kCentro, texto_celda(g, fila, kCentro));
    g->item(fila, kCentro)->setData(kRolListaCelda, centros);
}

}  // namespace

FrmAsientos::FrmAsientos(QWidget* padre) : QDialog(padre), reporte_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmAsientos"));
    setWindowTitle(QStringLiteral("Asientos"));
    setProperty("Tag", QStringLiteral("Contabilidad"));
    auto* capa = new QVBoxLayout(this);
    Toolbar1 = control<QToolBar>(this, QStringLiteral("Toolbar1"));
    for (const char* k : {"Incluir", "Guardar", "Buscar", "Eliminar", "Cancelar", "Imprimir", "Plantilla", "Salir"}) {
        const QString nombre = QString::fromUtf8(k);
        QAction* a = Toolbar1->addAction(nombre);
        a->setObjectName(nombre);
        if (nombre == QLatin1String("Eliminar")) a->setToolTip(QStringLiteral("Anular"));
        if (nombre == QLatin1String("Plantilla")) a->setToolTip(QStringLiteral("Comprobantes definidos como plantillas"));
        connect(a, &QAction::triggered, this, [this, nombre] { accion_barra(nombre); });
    }
    capa->addWidget(Toolbar1);

    Frame1 = control<QGroupBox>(this, QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("Seleccione"));
    auto* g = new QGridLayout(Frame1);
    txtNumero = control<QLineEdit>(Frame1, QStringLiteral("txtNumero"));
    txtNumero->setReadOnly(true);
    txtidasi = control<QLineEdit>(Frame1, QStringLiteral("txtidasi"));
    txtidasi->setVisible(false);
    DTPFecha = control<CajaFecha>(Frame1, QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmbModulo = control<QComboBox>(Frame1, QStringLiteral("cmbModulo"));
    txtDescripcion = control<QLineEdit>(Frame1, QStringLiteral("txtDescripcion"));
    chkCierre = control<QCheckBox>(Frame1, QStringLiteral("chkCierre"));
    chkCierre->setText(QStringLiteral("Asiento de Cierre"));
    chkPlantilla = control<QCheckBox>(Frame1, QStringLiteral("chkPlantilla"));
    chkPlantilla->setText(QStringLiteral("Plantilla"));
    chkReajuste = control<QCheckBox>(Frame1, QStringLiteral("chkReajuste"));
    chkReajuste->setText(QStringLiteral("ReAjuste"));
    g->addWidget(new QLabel(QStringLiteral("Número:"), Frame1), 0, 0);
    g->addWidget(txtNumero, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha:"), Frame1), 0, 2);
    g->addWidget(DTPFecha, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Módulo:"), Frame1), 0, 4);
    g->addWidget(cmbModulo, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Descripción:"), Frame1), 1, 0);
    g->addWidget(txtDescripcion, 1, 1, 1, 5);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chkCierre);
    marcas->addWidget(chkPlantilla);
    marcas->addWidget(chkReajuste);
    marcas->addStretch();
    g->addLayout(marcas, 2, 0, 1, 6);
    capa->addWidget(Frame1);

    FpAsientos = control<QTableWidget>(this, QStringLiteral("FpAsientos"));
    // debits take three decimals and credits two, each within its own range
    DelegadoCeldas* delegado = usar_delegado_celdas(FpAsientos);
    delegado->fijar_columna_numero(kDebe, 3);
    delegado->fijar_rango_columna(kDebe, -999999999999.999, 999999999999.999);
    delegado->fijar_columna_numero(kHaber, 2);
    delegado->fijar_rango_columna(kHaber, -999999999999.99, 999999999999.99);
    FpAsientos->setToolTip(QStringLiteral("Presione (F3) para ver los detalles del asiento"));
    FpAsientos->installEventFilter(this);
    connect(FpAsientos, &QTableWidget::currentCellChanged, this, [this](int fila, int columna, int fila_antes, int columna_antes) {
        // a line is not left from its account cell while the account is empty
        if (!moviendo_grilla_ && columna_antes == kCuenta && fila_antes >= 0 && fila_antes < FpAsientos->rowCount() &&
            (fila != fila_antes || columna != columna_antes) && texto_celda(FpAsientos, fila_antes, kCuenta).trimmed().isEmpty()) {
            ++moviendo_grilla_;
            FpAsientos->setCurrentCell(fila_antes, kCuenta);
            --moviendo_grilla_;
            mostrar_cuenta_actual();
            return;
        }
        if (fila_antes >= 0) calcular_totales_asiento();
        mostrar_cuenta_actual();
    });
    capa->addWidget(FpAsientos, 1);

    auto* Frame2 = control<QWidget>(this, QStringLiteral("Frame2"));
    auto* pie = new QHBoxLayout(Frame2);
    lblCuenta = control<QLabel>(Frame2, QStringLiteral("lblCuenta"));
    lblCuadre = control<QLabel>(Frame2, QStringLiteral("lblCuadre"));
    Label5 = control<QLabel>(Frame2, QStringLiteral("Label5"));
    Label5->setText(QStringLiteral("Totales:"));
    Label5->installEventFilter(this);
    txtDebe = control<QLineEdit>(Frame2, QStringLiteral("txtDebe"));
    txtHaber = control<QLineEdit>(Frame2, QStringLiteral("txtHaber"));
    for (QLineEdit* t : {txtDebe, txtHaber}) {
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
        t->setText(QStringLiteral("0,00"));
    }
    pie->addWidget(lblCuenta, 1);
    pie->addWidget(lblCuadre);
    pie->addWidget(Label5);
    pie->addWidget(txtDebe);
    pie->addWidget(txtHaber);
    capa->addWidget(Frame2);

    FpReporte = new VistaHoja(*reporte_, this);
    FpReporte->setObjectName(QStringLiteral("FpReporte"));
    FpReporte->hide();

    // Load.
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    DTPFecha->setDate(hoy());
    asignar_imagenes_toolbar(Toolbar1, 3);
    preparar_grid_asiento();
    cargar_modulos_contables(cmbModulo, 0);
    cmbModulo->setCurrentIndex(0);
    const Traspaso& t = traspaso();
    txtidasi->setText(t.reporte_cuenta_hasta);
    txtNumero->setText(t.reporte_cuenta_desde);
    bloquear_edicion(false);
    cargar_asiento();
    cerrar_recordsets_formulario();
    resize(900, 560);
}

FrmAsientos::~FrmAsientos() = default;

void FrmAsientos::bloquear_edicion(bool bloquear) {
    Toolbar1->findChild<QAction*>(QStringLiteral("Incluir"))->setEnabled(bloquear);
    Toolbar1->findChild<QAction*>(QStringLiteral("Guardar"))->setEnabled(!bloquear);
    Frame1->setEnabled(!bloquear);
    FpAsientos->setEnabled(!bloquear);
}

// Every box empty, no module chosen, the date today and the marks unticked.
void FrmAsientos::limpiar() {
    txtNumero->clear();
    txtidasi->clear();
    txtDescripcion->clear();
    cmbModulo->setCurrentIndex(-1);
    DTPFecha->setDate(hoy());
    for (QCheckBox* c : {chkCierre, chkPlantilla, chkReajuste}) c->setChecked(false);
}

void FrmAsientos::preparar_grid_asiento() {
    const auto fin = qScopeGuard([this] { --moviendo_grilla_; });
    ++moviendo_grilla_;
    txtDebe->setText(QStringLiteral("0,00"));
    txtHaber->setText(QStringLiteral("0,00"));
    lblCuadre->clear();
    FpAsientos->clear();
    FpAsientos->setColumnCount(kColumnas);
    FpAsientos->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Fecha"),
                                           QStringLiteral("Centro de Costo"), QStringLiteral("Documentos"),
                                           QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("id_registro"),
                                           QStringLiteral("id_asiento"), QStringLiteral("cuenta")});
    for (int c : {kRegistro, kIdAsiento, kNombre}) FpAsientos->setColumnHidden(c, true);
    // the widths in characters of the grid's font
    const int caracter = FpAsientos->fontMetrics().averageCharWidth();
    const int anchos[] = {11, 30, 8, 10, 9, 9, 9};
    for (int c = kCuenta; c <= kHaber; ++c) FpAsientos->setColumnWidth(c, anchos[c] * caracter + 8);
    FpAsientos->setRowCount(1);
    inicializar_renglon_asiento(0);
}

void FrmAsientos::inicializar_renglon_asiento(int fila) {
    for (int c = kCuenta; c <= kDocumento; ++c) poner(FpAsientos, fila, c, QString());
    poner(FpAsientos, fila, kFecha, QVariant());
    poner(FpAsientos, fila, kDebe, 0.0);
    poner(FpAsientos, fila, kHaber, 0.0);
    for (int c : {kRegistro, kIdAsiento}) {
        poner(FpAsientos, fila, c, 0);
        FpAsientos->item(fila, c)->setFlags(Qt::ItemIsEnabled);
    }
    poner(FpAsientos, fila, kNombre, QString());
    ++moviendo_grilla_;
    FpAsientos->setCurrentCell(fila, kCuenta);
    --moviendo_grilla_;
}

void FrmAsientos::cargar_renglones_asiento(int id, bool con_montos) {
    const auto fin = qScopeGuard([this] { --moviendo_grilla_; });
    ++moviendo_grilla_;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.*, p.descripcion AS nombre_cuenta FROM ren_asiento r INNER JOIN plan_cuentas p "
                                "ON p.codigo = r.das_cc_asi WHERE r.das_id = ? "
                                "ORDER BY r.das_fecha, r.das_documento, r.das_haber, r.das_id"),
                 {id}, true);
        int fila = 0;
        QStringList centros;
        for (; !rs.eof(); rs.siguiente(), ++fila) {
            FpAsientos->setRowCount(fila + 1);
            inicializar_renglon_asiento(fila);
            poner(FpAsientos, fila, kCuenta, rs.texto(QStringLiteral("das_cc_asi")));
            poner(FpAsientos, fila, kTexto, rs.texto(QStringLiteral("das_descripcion")));
            poner(FpAsientos, fila, kFecha,
                  rs.nulo(QStringLiteral("das_fecha")) ? DTPFecha->date() : rs.fecha(QStringLiteral("das_fecha")));
            if (!rs.nulo(QStringLiteral("das_id_cc")))
                poner(FpAsientos, fila, kCentro, buscar_descripcion_centro_costo(rs.campo(QStringLiteral("das_id_cc"))));
            if (centros.isEmpty()) centros = centros_costo_linea();
            poner_centros_costo(FpAsientos, fila, centros);
            poner(FpAsientos, fila, kDocumento, rs.texto(QStringLiteral("das_documento")));
            poner(FpAsientos, fila, kDebe, con_montos ? rs.doble(QStringLiteral("das_debe")) : 0.0);
            poner(FpAsientos, fila, kHaber, con_montos ? rs.doble(QStringLiteral("das_haber")) : 0.0);
            poner(FpAsientos, fila, kRegistro, con_montos ? rs.entero(QStringLiteral("das_registro")) : 0);
            poner(FpAsientos, fila, kIdAsiento, con_montos ? rs.entero(QStringLiteral("das_id")) : 0);
            poner(FpAsientos, fila, kNombre, rs.texto(QStringLiteral("nombre_cuenta")));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    calcular_totales_asiento();
}

void FrmAsientos::calcular_totales_asiento() {
    double debe = 0, haber = 0;
    for (int f = 0; f < FpAsientos->rowCount(); ++f) {
        debe += numero_celda(FpAsientos, f, kDebe);
        haber += numero_celda(FpAsientos, f, kHaber);
    }
    txtDebe->setText(formato_total(debe));
    txtHaber->setText(formato_total(haber));
    if (redondear(debe, 2) == redondear(haber, 2)) {
        lblCuadre->setText(QStringLiteral("Asiento Cuadrado"));
        lblCuadre->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    } else {
        lblCuadre->setText(QStringLiteral("Asiento Descuadrado por ") + formato_total(debe - haber));
        lblCuadre->setStyleSheet(QStringLiteral("color: red;"));
    }
}

void FrmAsientos::quitar_renglones_vacios() {
    const auto fin = qScopeGuard([this] { --moviendo_grilla_; });
    ++moviendo_grilla_;
    for (int f = FpAsientos->rowCount() - 1; f >= 1; --f)
        if (texto_celda(FpAsientos, f, kCuenta).trimmed().isEmpty()) FpAsientos->removeRow(f);
}

void FrmAsientos::mostrar_cuenta_actual() {
    const int f = FpAsientos->currentRow();
    lblCuenta->setText(f >= 0 ? texto_celda(FpAsientos, f, kNombre) : QString());
}

void FrmAsientos::cargar_asiento() {
    const QString numero = txtNumero->text().trimmed();
    if (numero.isEmpty() || numero == kAsientoNuevo) return;
    try {
        Recordset rs;
        const QString id = txtidasi->text().trimmed();
        bool ok = false;
        const int n = id.toInt(&ok);
        rs.abrir(QStringLiteral("SELECT * FROM enc_asiento WHERE as_id = ?"), {ok ? n : 0});
        if (rs.eof()) return;
        txtidasi->setText(QString::number(rs.entero(QStringLiteral("as_id"))));
        DTPFecha->setDate(rs.fecha(QStringLiteral("as_fecha")));
        txtDescripcion->setText(rs.texto(QStringLiteral("as_descripcion")));
        const QString modulo = rs.texto(QStringLiteral("as_modulo")).trimmed();
        cmbModulo->setCurrentIndex(std::max(0, cmbModulo->findText(modulo.isEmpty() ? QStringLiteral("Contabilidad") : modulo)));
        chkCierre->setChecked(rs.entero(QStringLiteral("as_cierre")) != 0);
        chkPlantilla->setChecked(rs.entero(QStringLiteral("as_plantilla")) != 0);
        chkReajuste->setChecked(rs.entero(QStringLiteral("as_reajuste")) != 0);
        const int id_asiento = rs.entero(QStringLiteral("as_id"));
        rs.cerrar();
        preparar_grid_asiento();
        cargar_renglones_asiento(id_asiento, true);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmAsientos::cargar_plantilla_asiento(const QString& numero) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM enc_asiento WHERE as_numero = ? ORDER BY as_id"), {numero});
        if (rs.eof()) return;
        txtNumero->setText(kAsientoNuevo);
        txtidasi->setText(QStringLiteral("0"));
        DTPFecha->setDate(hoy());
        txtDescripcion->setText(rs.texto(QStringLiteral("as_descripcion")));
        const QString modulo = rs.texto(QStringLiteral("as_modulo")).trimmed();
        cmbModulo->setCurrentIndex(std::max(0, cmbModulo->findText(modulo.isEmpty() ? QStringLiteral("Contabilidad") : modulo)));
        // the copy is a new entry of its own: none of the three marks comes with it
        for (QCheckBox* c : {chkCierre, chkPlantilla, chkReajuste}) c->setChecked(false);
        const int id = rs.entero(QStringLiteral("as_id"));
        rs.cerrar();
        preparar_grid_asiento();
        cargar_renglones_asiento(id, false);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

AsientoManual FrmAsientos::leer_pantalla() const {
    AsientoManual a;
    a.numero = txtNumero->text().trimmed();
    a.id = txtidasi->text().trimmed().toInt();
    a.fecha = DTPFecha->date();
    a.modulo = cmbModulo->currentText();
    a.descripcion = txtDescripcion->text();
    a.cierre = chkCierre->isChecked();
    a.plantilla = chkPlantilla->isChecked();
    a.reajuste = chkReajuste->isChecked();
    for (int f = 0; f < FpAsientos->rowCount(); ++f) {
        LineaAsientoManual l;
        l.cuenta = texto_celda(FpAsientos, f, kCuenta).trimmed();
        if (l.cuenta.isEmpty()) continue;
        l.descripcion = texto_celda(FpAsientos, f, kTexto);
        const QTableWidgetItem* fecha = FpAsientos->item(f, kFecha);
        if (fecha) l.fecha = fecha->data(Qt::EditRole).toDate();
        l.centro_costo = texto_celda(FpAsientos, f, kCentro);
        l.documento = texto_celda(FpAsientos, f, kDocumento);
        l.debe = numero_celda(FpAsientos, f, kDebe);
        l.haber = numero_celda(FpAsientos, f, kHaber);
        l.registro = int(numero_celda(FpAsientos, f, kRegistro));
        a.lineas.push_back(l);
    }
    a.titulo = windowTitle();
    return a;
}

void FrmAsientos::guardar_asiento() {
    const AsientoManual a = leer_pantalla();
    const ControlFechaAsiento control = controlar_fecha_asiento(a.fecha);
    if (!control.ok()) {
        if (control.informacion) mostrar_informacion(control.mensaje);
        else mostrar_advertencia(control.mensaje);
        return;
    }
    if (a.numero != kAsientoNuevo && a.id <= 0) {
        mostrar_advertencia(QStringLiteral("No hay asientos que guardar"));
        return;
    }
    cerrar_recordsets_formulario();
    try {
        const NumeroAsiento n = guardar_asiento_manual(conexion(), a);
        txtNumero->setText(n.numero);
        txtidasi->setText(QString::number(n.id));
    } catch (const CodigoNoValido& e) {
        mostrar_rechazo(e, this);
        return;
    } catch (const ErrorBD& e) {
        // Nothing was stored: a new entry stays new, so that a second try numbers it again.
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso completado"));
    limpiar();
    preparar_grid_asiento();
    bloquear_edicion(true);
}

void FrmAsientos::eliminar_asiento() {
    const QDate fecha = DTPFecha->date();
    if (fecha <= buscar_fecha_ultimo_cierre_contable()) {
        if (!chkCierre->isChecked()) {
            mostrar_informacion(QStringLiteral("Ya Existe un cierre de ejercicio \rPara la fecha del asiento "));
            return;
        }
        if (!preguntar(QStringLiteral("¿Es un Asiento de cierre desea eliminarlo?"))) {
            ui().mensaje(TipoMensaje::Advertencia, sesion().titulo_informacion, QStringLiteral("Proceso Cancelado"));
            return;
        }
    }
    const ControlFechaAsiento control = controlar_fecha_asiento(fecha, true);
    if (!control.ok()) {
        mostrar_advertencia(control.mensaje);
        return;
    }
    if (txtNumero->text().trimmed() == kAsientoNuevo) return;
    try {
        eliminar_asiento_manual(conexion(), txtidasi->text().trimmed().toInt(), windowTitle());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar();
    bloquear_edicion(false);
    preparar_grid_asiento();
}

void FrmAsientos::imprimir_asiento() {
    const QString numero = txtNumero->text().trimmed();
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    preparar_reporte_asiento(*reporte_);
    try {
        llenar_reporte_asiento(*reporte_, numero);
        registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Comprobante ") + numero, this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    preparar_impresion_hoja(*reporte_);
    imprimir_reporte_formulario(this);
}

// The search dialog over the entries (13) or the templates (19); on a choice the form is cleared
// for it, in the editing state.
bool FrmAsientos::elegir_asiento(int tipo) {
    Traspaso& t = traspaso();
    t.busqueda_texto.clear();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = tipo;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (t.busqueda_codigo.isEmpty()) return false;
    limpiar();
    bloquear_edicion(false);
    return true;
}

void FrmAsientos::accion_barra(const QString& boton) {
    quitar_renglones_vacios();
    cerrar_recordsets_formulario();
    Traspaso& t = traspaso();
    if (boton == QLatin1String("Incluir")) {
        if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(1) == 0) return mostrar_advertencia(kSinPermiso);
        bloquear_edicion(false);
        limpiar();
        preparar_grid_asiento();
        DTPFecha->setDate(hoy());
        cmbModulo->setCurrentIndex(0);
        txtNumero->setText(kAsientoNuevo);
        DTPFecha->setFocus();
    } else if (boton == QLatin1String("Guardar")) {
        if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) return mostrar_advertencia(kSinPermiso);
        calcular_totales_asiento();
        if (txtHaber->text() != txtDebe->text())
            return mostrar_advertencia(QStringLiteral("No se pueden guardar comprobantes descuadrados"));
        if (a_numero(txtDebe->text()) == 0) return mostrar_advertencia(QStringLiteral("No se puede guardar comprobantes en 0,00"));
        if (texto_celda(FpAsientos, 0, kCuenta).trimmed().isEmpty())
            return mostrar_advertencia(QStringLiteral("No hay asientos que guardar"));
        guardar_asiento();
    } else if (boton == QLatin1String("Buscar")) {
        if (!elegir_asiento(13)) return;
        txtidasi->setText(t.busqueda_valor2);
        txtNumero->setText(t.busqueda_codigo);
        cargar_asiento();
        DTPFecha->setFocus();
    } else if (boton == QLatin1String("Eliminar")) {
        if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(3) == 0) return mostrar_advertencia(kSinPermiso);
        if (!preguntar(QStringLiteral("¿Desea eliminar el Asiento ") + txtNumero->text() + QStringLiteral(" ?"))) return;
        eliminar_asiento();
    } else if (boton == QLatin1String("Cancelar")) {
        limpiar();
        preparar_grid_asiento();
        bloquear_edicion(true);
    } else if (boton == QLatin1String("Imprimir")) {
        imprimir_asiento();
    } else if (boton == QLatin1String("Plantilla")) {
        if (!elegir_asiento(19)) return;
        cargar_plantilla_asiento(t.busqueda_codigo);
    } else if (boton == QLatin1String("Salir")) {
        close();
    }
}

void FrmAsientos::buscar_cuenta_renglon(int fila) {
    const QString escrito = texto_celda(FpAsientos, fila, kCuenta).trimmed();
    const QString texto_linea = texto_celda(FpAsientos, fila, kTexto);
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    if (escrito.isEmpty()) return;
    try {
        t.busqueda_texto = escrito;
        // the one account whose code or name holds the text, else the search dialog
        t.busqueda_codigo = buscar_codigo_unico(QStringLiteral("plan_cuentas"), QStringLiteral("codigo"), escrito, 0, 0);
        if (t.busqueda_codigo.isEmpty()) {
            t.busqueda_tipo = 0;
            mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        }
        if (!t.busqueda_codigo.isEmpty()) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM plan_cuentas WHERE codigo = ? AND movimiento <> 0"),
                     {t.busqueda_codigo});
            if (!rs.eof() && (rs.texto(QStringLiteral("codigo")) != escrito || texto_linea.isEmpty())) {
                poner(FpAsientos, fila, kCuenta, rs.texto(QStringLiteral("codigo")));
                poner(FpAsientos, fila, kTexto, rs.texto(QStringLiteral("descripcion")));
                poner(FpAsientos, fila, kNombre, rs.texto(QStringLiteral("descripcion")));
                poner(FpAsientos, fila, kFecha, QVariant());
                poner(FpAsientos, fila, kCentro, QString());
                poner_centros_costo(FpAsientos, fila, centros_costo_linea());
                FpAsientos->setCurrentCell(fila, kTexto);
            }
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    calcular_totales_asiento();
    mostrar_cuenta_actual();
}

void FrmAsientos::quitar_renglon(int fila) {
    if (fila < 0 || fila >= FpAsientos->rowCount() || FpAsientos->rowCount() <= 1) return;
    // the stored line goes at once, on its own: cancelling the entry does not bring it back
    const int registro = int(numero_celda(FpAsientos, fila, kRegistro));
    try {
        eliminar_renglon_asiento(conexion(), int(a_numero(txtidasi->text())), registro);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    ++moviendo_grilla_;
    FpAsientos->removeRow(fila);
    --moviendo_grilla_;
    calcular_totales_asiento();
}

bool FrmAsientos::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Label5 && evento->type() == QEvent::MouseButtonRelease) {
        EstadoMonedas& m = estado_monedas();
        m.mm_monto = a_numero(txtDebe->text());
        m.mm_modulo = QStringLiteral("Contabilidad");
        m.mm_tipo_doc.clear();
        m.mm_numero.clear();
        m.mm_proveedor.clear();
        m.mm_id_mov = 0;
        m.mm_id_asiento = txtidasi->text().trimmed().toInt();
        m.mm_id = 0;
        m.mm_moneda = DTPFecha->date();
        mostrar_formulario_por_nombre(QStringLiteral("FrmMM"));
        return true;
    }
    if (objeto == FpAsientos && evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        const int fila = FpAsientos->currentRow();
        const int columna = FpAsientos->currentColumn();
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (columna == kCuenta) {
                buscar_cuenta_renglon(fila);
                // Enter moves on to the text, also when the lookup put nothing in the row; an
                // empty account cell keeps the cursor
                if (FpAsientos->currentColumn() == kCuenta && !texto_celda(FpAsientos, fila, kCuenta).trimmed().isEmpty())
                    FpAsientos->setCurrentCell(fila, kTexto);
                return true;
            }
            if (columna == kHaber && fila == FpAsientos->rowCount() - 1 &&
                !texto_celda(FpAsientos, fila, kCuenta).trimmed().isEmpty()) {
                calcular_totales_asiento();
                FpAsientos->setRowCount(fila + 2);
                inicializar_renglon_asiento(fila + 1);
                return true;
            }
            calcular_totales_asiento();
            if (columna < kHaber) FpAsientos->setCurrentCell(fila, columna + 1);
            return true;
        case Qt::Key_Down:
            if (columna == kHaber && fila == FpAsientos->rowCount() - 1 &&
                !texto_celda(FpAsientos, fila, kCuenta).trimmed().isEmpty()) {
                calcular_totales_asiento();
                FpAsientos->setRowCount(fila + 2);
                inicializar_renglon_asiento(fila + 1);
                return true;
            }
            break;
        case Qt::Key_Up:
            // the last row, left empty, goes when the cursor moves up from it
            if (FpAsientos->rowCount() > 1 && fila == FpAsientos->rowCount() - 1 &&
                texto_celda(FpAsientos, fila, kCuenta).trimmed().isEmpty()) {
                ++moviendo_grilla_;
                FpAsientos->setCurrentCell(fila - 1, std::max(0, columna));
                FpAsientos->removeRow(fila);
                --moviendo_grilla_;
                calcular_totales_asiento();
                mostrar_cuenta_actual();
                return true;
            }
            break;
        case Qt::Key_Insert:
            ++moviendo_grilla_;
            FpAsientos->insertRow(std::max(0, fila));
            --moviendo_grilla_;
            inicializar_renglon_asiento(std::max(0, fila));
            return true;
        case Qt::Key_Delete:
            if (FpAsientos->rowCount() > 1 && preguntar(QStringLiteral("¿Confirma eliminar el registro ?"))) quitar_renglon(fila);
            return true;
        case Qt::Key_F3: {
            const int registro = int(numero_celda(FpAsientos, fila, kRegistro));
            if (registro != 0) {
                traspaso().asiento_renglon_registro = registro;
                mostrar_formulario_por_nombre(QStringLiteral("FrmAsiAvan"));
                cargar_asiento();
            }
            return true;
        }
        case Qt::Key_F5:
            mostrar_formulario_por_nombre(QStringLiteral("FrmCtaCont"));
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace morvel
