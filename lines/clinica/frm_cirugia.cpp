#include "lines/clinica/frm_cirugia.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/totales.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/consultas_costo.h"
#include "lines/clinica/frm_cir_det.h"
#include "lines/clinica/traspaso_clinica.h"
#include "masters/busqueda_catalogo.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QDate kSinFecha(1900, 1, 1);

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

// The six columns of the quote and materials grids.
void preparar_grilla(Hoja& h)
{
    h.set_filas(0);
    h.set_columnas(6);
    h.set_titulos_columnas({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Cantidad"),
                            QStringLiteral("Precio"), QStringLiteral("I.V.A."), QStringLiteral("Total")});
}

void agregar_renglon_grid(Hoja& h, const LineaCirugia& l)
{
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, l.codigo);
    h.escribir_texto(2, f, l.descripcion);
    h.escribir_numero(3, f, l.cantidad);
    h.escribir_numero(4, f, l.precio);
    h.escribir_numero(5, f, l.iva);
    h.escribir_numero(6, f, l.total());
}

}  // namespace

FrmCirugia::FrmCirugia(QWidget* padre)
    : QDialog(padre), renglones_(std::make_unique<Hoja>()), adicionales_(std::make_unique<Hoja>())
{
    setObjectName(QStringLiteral("FrmCirugia"));
    setWindowTitle(QStringLiteral("Cirugías"));
    Toolbar1 = control<QToolBar>(this, QStringLiteral("Toolbar1"));
    const struct {
        const char* texto;
        const char* ayuda;
    } botones[] = {{"Incluir (F8)", "Incluye un nuevo documento de venta"},
                   {"Guardar (F2)", "Guardar el documento"},
                   {"Buscar (F3)", "Buscar los documentos de ventas"},
                   {"Anular (F11)", "Anula el documento seleccionado"},
                   {"Deshacer (F12)", "Cancela la operación en proceso"},
                   {"Imprimir (F6)", "Imprimir el documento"},
                   {"CxC (F7) ", ""},
                   {"Inventariar", "Registra en los Almacenes los registro de la factura"},
                   {"Avanzado.", "Procesos avanzados de producción"},
                   {"Salir (ESC)", "Sale del formulario de ventas"}};
    for (const auto& b : botones) {
        QAction* a = Toolbar1->addAction(QString::fromUtf8(b.texto));
        a->setToolTip(QString::fromUtf8(b.ayuda));
    }
    boton(6)->setVisible(false);
    boton(7)->setVisible(false);
    auto* avanzado = new QMenu(this);
    QAction* procesar = avanzado->addAction(QStringLiteral("Procesar Cirugía"));
    procesar->setObjectName(QStringLiteral("mnuProcesar"));
    boton(9)->setMenu(avanzado);

    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    auto* basicos = new QWidget;
    fraDatos = control<QGroupBox>(basicos, QStringLiteral("fraDatos"));
    DTPFecha = control<CajaFecha>(fraDatos, QStringLiteral("DTPFecha"));
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPFecha->setCalendarPopup(true);
    preparar_fecha_opcional(DTPFecha, kSinFecha);
    lbldia = control<QLabel>(fraDatos, QStringLiteral("lbldia"));
    DtpHora = control<QTimeEdit>(fraDatos, QStringLiteral("DtpHora"));
    DtpHora->setDisplayFormat(QStringLiteral("HH:mm"));
    auto caja = [this](const char* nombre, bool solo_lectura = false) {
        auto* c = control<QLineEdit>(fraDatos, QString::fromLatin1(nombre));
        c->setReadOnly(solo_lectura);
        return c;
    };
    auto combo = [this](const char* nombre) {
        auto* c = control<QComboBox>(fraDatos, QString::fromLatin1(nombre));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    txtHora = caja("txtHora", true);
    txtPac = caja("txtPac");
    txtdesPac = caja("txtdesPac", true);
    cmbCirugia = combo("cmbCirugia");
    cmbLugar = combo("cmbLugar");
    cmbInstru = combo("cmbInstru");
    txtMedId = caja("txtMedId");
    txtMedDes = caja("txtMedDes", true);
    txtcodprov = caja("txtcodprov");
    txtcodprov->setToolTip(QStringLiteral("(F4) Buscar Proveedor (F5) Agregar nuevo proveedor."));
    txtNomcli = caja("txtNomcli", true);
    Label2 = new EtiquetaAccion(QStringLiteral("Label2"), QStringLiteral("Presupuesto:"), fraDatos);
    txtPresupuesto = caja("txtPresupuesto");
    txtFactura = caja("txtFactura", true);
    txtTotal = caja("txtTotal", true);
    txtObser = caja("txtObser");
    cmbStatus = control<QComboBox>(fraDatos, QStringLiteral("cmbStatus"));
    cmbStatus->addItems(estados_cirugia());
    auto* g = new QGridLayout(fraDatos);
    int fila = 0;
    auto par = [&](const QString& etiqueta, QWidget* a, QWidget* b = nullptr) {
        g->addWidget(new QLabel(etiqueta, fraDatos), fila, 0);
        g->addWidget(a, fila, 1);
        if (b)
            g->addWidget(b, fila, 2);
        ++fila;
    };
    par(QStringLiteral("Fecha:"), DTPFecha, lbldia);
    par(QStringLiteral("Hora:"), DtpHora, txtHora);
    par(QStringLiteral("Paciente:"), txtPac, txtdesPac);
    par(QStringLiteral("Cirugía:"), cmbCirugia);
    par(QStringLiteral("Lugar:"), cmbLugar);
    par(QStringLiteral("Instrumentista/Anestesiologo:"), cmbInstru);
    par(QStringLiteral("Médico:"), txtMedId, txtMedDes);
    par(QStringLiteral("Casa Comercial:"), txtcodprov, txtNomcli);
    g->addWidget(Label2, fila, 0);
    g->addWidget(txtPresupuesto, fila++, 1);
    par(QStringLiteral("Factura:"), txtFactura);
    par(QStringLiteral("Total Bs.:"), txtTotal);
    par(QStringLiteral("Observación:"), txtObser);
    par(QStringLiteral("Status:"), cmbStatus);
    auto* vb = new QVBoxLayout(basicos);
    vb->addWidget(fraDatos);
    SSTab1->addTab(basicos, QStringLiteral("Datos Básicos"));

    auto* avanzando = new QWidget;
    fpReporte = new VistaHoja(*renglones_, avanzando);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    txtTotalBs = control<QLineEdit>(avanzando, QStringLiteral("txtTotalBs"));
    txtTotalBs->setReadOnly(true);
    txtTotalBs->setAlignment(Qt::AlignRight);
    auto* va = new QVBoxLayout(avanzando);
    va->addWidget(fpReporte, 1);
    auto* tot = new QHBoxLayout;
    tot->addStretch();
    tot->addWidget(new QLabel(QStringLiteral("Total Bs.:"), avanzando));
    tot->addWidget(txtTotalBs);
    va->addLayout(tot);
    SSTab1->addTab(avanzando, QStringLiteral("Avazando"));
    auto* materiales = new QWidget;
    fpAdicionales = new VistaHoja(*adicionales_, materiales);
    fpAdicionales->setObjectName(QStringLiteral("fpAdicionales"));
    auto* vm = new QVBoxLayout(materiales);
    vm->addWidget(fpAdicionales);
    SSTab1->addTab(materiales, QStringLiteral("Materiales Utilizados"));
    preparar_grilla(*renglones_);
    preparar_grilla(*adicionales_);

    Barra = control<QStatusBar>(this, QStringLiteral("Barra"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(Toolbar1);
    v->addWidget(SSTab1, 1);
    v->addWidget(Barra);

    connect(boton(1), &QAction::triggered, this, &FrmCirugia::nueva_cirugia);
    connect(boton(2), &QAction::triggered, this, &FrmCirugia::validar_cirugia);
    connect(boton(4), &QAction::triggered, this, &FrmCirugia::anular_cirugia);
    connect(boton(5), &QAction::triggered, this, &FrmCirugia::cancelar_cirugia);
    connect(boton(10), &QAction::triggered, this, &QDialog::close);
    connect(procesar, &QAction::triggered, this, &FrmCirugia::procesar_cirugia);
    connect(Label2, &EtiquetaAccion::clicked, this, &FrmCirugia::reemplazar_presupuesto);
    connect(DTPFecha, &QDateEdit::dateChanged, this, [this] { mostrar_dia(); });
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_detalle(i.row()); });
    for (QWidget* w : std::initializer_list<QWidget*>{cmbCirugia, txtPac, txtMedId, txtcodprov, txtPresupuesto, cmbLugar,
                                                      cmbInstru, fpReporte})
        w->installEventFilter(this);
    // the prompt of the box the user moves into
    const std::pair<QWidget*, QString> indicaciones[] = {
        {DTPFecha, QStringLiteral("Introduzca la fecha de la Cirugía")},
        {DtpHora, QStringLiteral("Introduzca la hora de la Cirugía")},
        {cmbCirugia, QStringLiteral("Introduzca El tipo de Cirugía")},
        {txtPac, QStringLiteral("Introduzca parte del nombre y luego presione Enter")},
        {txtMedId, QStringLiteral("Introduzca el código del médico")},
        {txtcodprov, QStringLiteral("Coloque parte del nombre + enter para buscar proveedor")},
        {txtPresupuesto, QStringLiteral("Introduzca el número del presupuesto")},
        {txtObser, QStringLiteral("Especifique alguna observación")}};
    for (const auto& [w, indicacion] : indicaciones)
        al_entrar(w, [this, indicacion] { Barra->showMessage(indicacion); });
    al_salir(txtPac, [this] { completar_paciente(); });
    al_salir(txtcodprov, [this] { completar_proveedor(); });
    al_salir(DTPFecha, [this] { mostrar_dia(); });

    aplicar_estilo_formulario(this);
    SSTab1->setCurrentIndex(0);
    asignar_imagenes_toolbar(Toolbar1, 1);
    fijar_fecha({});
    DtpHora->setTime(QTime(0, 0));
    cmbStatus->setCurrentText(QStringLiteral("PENDIENTE"));
    habilitar_datos(false);
    boton(2)->setEnabled(false);
    if (traspaso_clinica().cirugia_id > 0)
        cargar_cirugia();
}

FrmCirugia::~FrmCirugia() = default;

QAction* FrmCirugia::boton(int posicion) const { return Toolbar1->actions().value(posicion - 1); }

QDate FrmCirugia::fecha() const { return DTPFecha->date() == kSinFecha ? QDate() : DTPFecha->date(); }

void FrmCirugia::fijar_fecha(const QDate& d)
{
    DTPFecha->setDate(d.isValid() ? d : kSinFecha);
    mostrar_dia();
}

void FrmCirugia::mostrar_dia()
{
    const QDate d = fecha();
    lbldia->setText(d.isValid() ? nombre_dia_semana(d.dayOfWeek() % 7 + 1) : QString());
}

void FrmCirugia::habilitar_datos(bool si) { fraDatos->setEnabled(si); }

void FrmCirugia::llenar_sugerencias()
{
    llenar_combo_valores_distintos(QStringLiteral("cir_des"), cmbCirugia, QStringLiteral("cirugia"));
    llenar_combo_valores_distintos(QStringLiteral("cir_lugar"), cmbLugar, QStringLiteral("cirugia"));
    llenar_combo_valores_distintos(QStringLiteral("cir_ins"), cmbInstru, QStringLiteral("cirugia"));
}

void FrmCirugia::cargar_cirugia()
{
    // a load that fails leaves the form idle without a message
    std::optional<Cirugia> c;
    try {
        c = morvel::cargar_cirugia(traspaso_clinica().cirugia_id);
    } catch (const ErrorBD&) {
    }
    if (c) {
        habilitar_datos(true);
        alternar_botones_toolbar(Toolbar1, false);
        llenar_sugerencias();
        cmbStatus->setCurrentText(c->status);
        fijar_fecha(c->fecha);
        DtpHora->setTime(c->hora);
        txtPac->setText(c->tipo + QLatin1Char(' ') + c->cliente);
        txtdesPac->setText(c->paciente_nombre);
        cmbCirugia->setCurrentText(c->descripcion);
        cmbLugar->setCurrentText(c->lugar);
        cmbInstru->setCurrentText(c->instrumentista);
        txtMedId->setText(QString::number(c->medico));
        txtMedDes->setText(c->medico_nombre);
        txtcodprov->setText(c->proveedor);
        txtNomcli->setText(c->proveedor_nombre);
        txtPresupuesto->setText(c->presupuesto_tipo + QLatin1Char(' ') + QString::number(c->presupuesto_numero));
        cargar_renglones_presupuesto(c->presupuesto_tipo, c->presupuesto_numero, false);
        txtPresupuesto->setEnabled(false);
        buscar_factura_presupuesto(c->presupuesto_tipo, c->presupuesto_numero, false);
        txtObser->setText(c->observacion);
        txtHora->setText(c->hora_realizada.isValid() ? QStringLiteral("Hora") + c->hora_realizada.toString(QStringLiteral("HH:mm"))
                                                     : QString());
    }
    cargar_materiales_cirugia(false);
}

void FrmCirugia::nueva_cirugia()
{
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(1) == 0) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return;
    }
    traspaso_clinica().cirugia_id = 0;
    limpiar_datos();
    fijar_fecha({});
    llenar_sugerencias();
    cmbStatus->setCurrentText(QStringLiteral("PENDIENTE"));
    txtPresupuesto->setEnabled(true);
    habilitar_datos(true);
    DTPFecha->setFocus();
    alternar_botones_toolbar(Toolbar1, false);
}

Cirugia FrmCirugia::cirugia_formulario() const
{
    Cirugia c;
    c.id = traspaso_clinica().cirugia_id;
    c.fecha = fecha();
    c.hora = DtpHora->time();
    c.tipo = txtPac->text().left(1);
    c.cliente = txtPac->text().mid(1).trimmed();
    c.descripcion = cmbCirugia->currentText();
    c.lugar = cmbLugar->currentText();
    c.instrumentista = cmbInstru->currentText();
    c.medico = txtMedId->text().trimmed().toInt();
    c.proveedor = txtcodprov->text();
    c.presupuesto_tipo = txtPresupuesto->text().left(2);
    c.presupuesto_numero = txtPresupuesto->text().mid(2).trimmed().toInt();
    c.observacion = txtObser->text();
    c.status = cmbStatus->currentText();
    return c;
}

void FrmCirugia::validar_cirugia()
{
    const Cirugia c = cirugia_formulario();
    const QString aviso = morvel::validar_cirugia(c, txtMedId->text(), txtPresupuesto->text());
    if (!aviso.isEmpty()) {
        mostrar_advertencia(aviso);
        return;
    }
    try {
        guardar_cirugia(c);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
    cancelar_cirugia();
}

void FrmCirugia::anular_cirugia()
{
    const QString status = cmbStatus->currentText();
    if (!cirugia_modificable(status)) {
        mostrar_advertencia(QStringLiteral("El Movimiento ha sido ") + status + QStringLiteral(" no puede ser modificado"));
        return;
    }
    const Respuesta r = ui().pregunta(sesion().titulo_decision,
                                      QStringLiteral("¿Confirmar ANULAR la cirugía?\nSi=Anula No=Elimina"), true, false);
    if (r == Respuesta::Cancelar)
        return;
    try {
        if (r == Respuesta::Si)
            morvel::anular_cirugia(traspaso_clinica().cirugia_id);
        else
            eliminar_cirugia(traspaso_clinica().cirugia_id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!"));
    cancelar_cirugia();
}

void FrmCirugia::procesar_cirugia()
{
    const QString status = cmbStatus->currentText();
    if (!cirugia_modificable(status)) {
        mostrar_advertencia(QStringLiteral("El Movimiento ha sido ") + status + QStringLiteral(" no puede ser modificado"));
        return;
    }
    const auto respuesta = ui().entrada(QStringLiteral("Cirugía"), QStringLiteral("Introduzca la hora de la cirugía"),
                                        DtpHora->time().toString(QStringLiteral("HH:mm")));
    // A cancelled prompt or a text that is no time of day is refused: nothing is stored.
    const QTime hora = respuesta ? leer_hora_cirugia(*respuesta) : QTime();
    if (!hora.isValid()) {
        mostrar_advertencia(QStringLiteral("Debe especificar la hora de la cirugía (HH:MM)"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirmar procesar la cirugía?")))
        return;
    try {
        morvel::procesar_cirugia(traspaso_clinica().cirugia_id, hora);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!"));
    cancelar_cirugia();
}

void FrmCirugia::limpiar_datos()
{
    const QString total = txtTotalBs->text();
    limpiar_formulario(this);
    txtTotalBs->setText(total);
}

void FrmCirugia::cancelar_cirugia()
{
    limpiar_datos();
    fijar_fecha({});
    habilitar_datos(false);
    alternar_botones_toolbar(Toolbar1, true);
}

void FrmCirugia::buscar_paciente()
{
    Traspaso& t = traspaso();
    t.busqueda_texto = txtPac->text();
    t.busqueda_valor2.clear();
    try {
        QString codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), t.busqueda_texto, 0, 0);
        QString tipo;
        if (!codigo.isEmpty()) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT tipo FROM clientes WHERE codigo = ?"), {codigo}, true);
            if (rs.cantidad_filas() == 1)
                tipo = rs.texto(QStringLiteral("tipo"));
            else
                codigo.clear();  // the same number under two types: the search tells them apart
        }
        if (codigo.isEmpty()) {
            codigo = buscar_en_catalogo(24, t.busqueda_texto);
            tipo = t.busqueda_valor2;
        }
        if (codigo.isEmpty())
            return;
        txtPac->setText(codigo);
        completar_paciente(tipo, codigo);
        cmbCirugia->setFocus();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCirugia::completar_paciente()
{
    const QString texto = txtPac->text().trimmed();
    if (texto.isEmpty())
        return;
    // A box already completed ("V 123") names no client code, so it keeps its value and the
    // doctor chosen for the surgery.
    completar_paciente(QString(), texto);
}

void FrmCirugia::completar_paciente(const QString& tipo, const QString& codigo)
{
    try {
        Recordset rs;
        // a bare number is taken only when one client has it
        if (tipo.isEmpty())
            rs.abrir(QStringLiteral("SELECT tipo, codigo, razonsocial, cod_med FROM clientes WHERE codigo = ?"), {codigo}, true);
        else
            rs.abrir(QStringLiteral("SELECT tipo, codigo, razonsocial, cod_med FROM clientes WHERE tipo = ? AND codigo = ?"),
                     {tipo, codigo}, true);
        if (rs.cantidad_filas() != 1)
            return;
        txtPac->setText(rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo")));
        txtdesPac->setText(rs.texto(QStringLiteral("razonsocial")));
        if (!rs.nulo(QStringLiteral("cod_med"))) {
            txtMedId->setText(rs.texto(QStringLiteral("cod_med")));
            txtMedDes->setText(buscar_descripcion_por_id(rs.entero(QStringLiteral("cod_med")), QStringLiteral("medico")));
        }
    } catch (const ErrorBD&) {
    }
}

void FrmCirugia::buscar_medico()
{
    try {
        const QString codigo = buscar_en_catalogo(23, txtMedId->text());
        if (codigo.isEmpty())
            return;
        txtMedId->setText(codigo);
        txtMedDes->setText(buscar_descripcion_por_id(codigo.toInt(), QStringLiteral("medico")));
        txtcodprov->setFocus();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCirugia::buscar_proveedor()
{
    Traspaso& t = traspaso();
    t.busqueda_texto = txtcodprov->text();
    try {
        QString codigo = buscar_codigo_unico(QStringLiteral("proveedor"), QStringLiteral("codprov"), t.busqueda_texto, 1, 0);
        if (codigo.isEmpty())
            codigo = buscar_en_catalogo(3, t.busqueda_texto);
        txtcodprov->setText(codigo);
        completar_proveedor();
        txtPresupuesto->setFocus();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCirugia::completar_proveedor()
{
    if (!txtcodprov->text().isEmpty()) {
        try {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT nombre FROM proveedor WHERE codprov = ?"), {txtcodprov->text()});
            if (!rs.eof())
                txtNomcli->setText(rs.texto(QStringLiteral("nombre")));
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    Barra->clearMessage();
}

void FrmCirugia::elegir_presupuesto()
{
    Traspaso& t = traspaso();
    t.busqueda_valor2.clear();
    t.cirugia_paciente = txtPac->text();
    const QString numero = buscar_en_catalogo(25, QString());
    if (numero.isEmpty())
        return;
    txtPresupuesto->setText(t.busqueda_valor2 + QLatin1Char(' ') + numero);
    cargar_renglones_presupuesto(t.busqueda_valor2, numero.toInt());
    buscar_factura_presupuesto(t.busqueda_valor2, numero.toInt());
}

void FrmCirugia::reemplazar_presupuesto()
{
    if (txtPresupuesto->isEnabled())
        return;
    Traspaso& t = traspaso();
    t.busqueda_valor2.clear();
    t.cirugia_paciente = txtPac->text();
    const QString numero = buscar_en_catalogo(25, QString());
    if (numero.isEmpty() || !preguntar(QStringLiteral("¿Confirma reemplazar el presupuesto?")))
        return;
    txtPresupuesto->setText(t.busqueda_valor2 + QLatin1Char(' ') + numero);
    cargar_renglones_presupuesto(t.busqueda_valor2, numero.toInt());
    buscar_factura_presupuesto(t.busqueda_valor2, numero.toInt());
}

void FrmCirugia::cargar_renglones_presupuesto(const QString& tipo, int numero, bool avisar)
{
    preparar_grilla(*renglones_);
    double total = 0;
    try {
        for (const LineaCirugia& l : renglones_presupuesto(tipo, numero)) {
            agregar_renglon_grid(*renglones_, l);
            total += l.total();
        }
    } catch (const ErrorBD& e) {
        if (avisar) mostrar_advertencia(QString(), e.mensaje());
    }
    txtTotalBs->setText(monto(total));
    bloquear_hoja_reporte(*renglones_);
    renglones_->set_protegida(true);
    fpReporte->aplicar_estructura();
}

void FrmCirugia::buscar_factura_presupuesto(const QString& tipo, int numero, bool avisar)
{
    txtFactura->setText(QStringLiteral("N/A"));
    txtTotal->setText(QStringLiteral("0,00"));
    try {
        const FacturaPresupuesto f = morvel::buscar_factura_presupuesto(tipo, numero);
        txtFactura->setText(f.documento);
        txtTotal->setText(monto(f.total));
    } catch (const ErrorBD& e) {
        if (avisar) mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCirugia::cargar_materiales_cirugia(bool avisar)
{
    Traspaso& t = traspaso();
    t.documento_tipo = txtPresupuesto->text().left(2);
    t.documento_numero = txtPresupuesto->text().mid(2).trimmed();
    preparar_grilla(*adicionales_);
    try {
        for (const LineaCirugia& l : materiales_cirugia(t.documento_tipo, t.documento_numero.toInt()))
            agregar_renglon_grid(*adicionales_, l);
    } catch (const ErrorBD& e) {
        if (avisar) mostrar_advertencia(QString(), e.mensaje());
    }
    bloquear_hoja_reporte(*adicionales_);
    adicionales_->set_protegida(true);
    fpAdicionales->aplicar_estructura();
}

void FrmCirugia::abrir_detalle(int fila)
{
    if (traspaso_clinica().cirugia_id == 0) {
        mostrar_advertencia(QStringLiteral("Registre la cirugía para poder realizar modificaciones"));
        return;
    }
    double facturado = 0;
    if (leer_numero_regional(txtTotal->text(), facturado) && facturado > 0) {
        mostrar_advertencia(QStringLiteral("Este movimiento ya fue facturado no puede ser modificado"));
        return;
    }
    if (renglones_->filas() == 0 || fila < 0 || fila >= renglones_->filas())
        return;
    Traspaso& t = traspaso();
    t.articulo_codigo = renglones_->texto(1, fila + 1);
    t.documento_tipo = txtPresupuesto->text().left(2);
    t.documento_numero = txtPresupuesto->text().mid(2).trimmed();
    try {
        cargar_detalle_cirugia_documento();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    QPointer<FrmCirDet> f = new FrmCirDet(this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->lblPaciente->setText(txtdesPac->text() + QStringLiteral(" Presupuesto: ") + txtPresupuesto->text());
    mostrar_formulario_modal(f);
    cargar_materiales_cirugia();
}

bool FrmCirugia::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        if (enter && o == txtPac) {
            buscar_paciente();
            return true;
        }
        if (enter && o == txtMedId) {
            buscar_medico();
            return true;
        }
        if (enter && o == txtcodprov) {
            buscar_proveedor();
            return true;
        }
        if (enter && o == txtPresupuesto) {
            elegir_presupuesto();
            return true;
        }
        if (k == Qt::Key_F4 && o == txtPac) {
            // a search closed without a choice leaves the box as it was
            traspaso().busqueda_valor2.clear();
            const QString codigo = buscar_en_catalogo(24, txtPac->text());
            if (!traspaso().busqueda_valor2.isEmpty()) {
                txtPac->setText(codigo);
                completar_paciente(traspaso().busqueda_valor2, codigo);
                cmbCirugia->setFocus();
            }
            return true;
        }
        if (k == Qt::Key_F5 && (o == txtPac || o == txtcodprov)) {
            // a new client or supplier from its master form
            Traspaso& t = traspaso();
            t.busqueda_codigo.clear();
            t.busqueda_valor2.clear();
            contexto_menu().refrescar_al_volver = false;
            mostrar_formulario_por_nombre(o == txtPac ? QStringLiteral("FrmCli") : QStringLiteral("FrmPro"));
            if (o == txtPac && !t.busqueda_valor2.isEmpty()) {
                txtPac->setText(t.busqueda_codigo);
                completar_paciente(t.busqueda_valor2, t.busqueda_codigo);
                cmbCirugia->setFocus();
            } else if (o == txtcodprov && !t.busqueda_codigo.isEmpty()) {
                txtcodprov->setText(t.busqueda_codigo);
                completar_proveedor();
                txtPresupuesto->setFocus();
            }
            return true;
        }
        if (o == fpReporte && (k == Qt::Key_F1 || k == Qt::Key_F2 || k == Qt::Key_F5 || k == Qt::Key_F9 || k == Qt::Key_Up)) {
            const int fila = fpReporte->currentIndex().row();
            if (k == Qt::Key_Up) {
                if (renglones_->filas() > 1 && fila >= 0 && renglones_->texto(1, fila + 1).isEmpty())
                    renglones_->set_filas(renglones_->filas() - 1);
                return false;
            }
            if (k == Qt::Key_F1 && fila >= 0) {
                Traspaso& t = traspaso();
                t.articulo_codigo = renglones_->texto(1, fila + 1);
                t.lote_renglon.clear();
                t.vencimiento_renglon.clear();
                t.recordatorio_renglon = 0;
                mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado"));
            } else if (k == Qt::Key_F2 && fila >= 0) {
                // the line's note rides on its description cell
                const auto nota = ui().entrada(QStringLiteral("Detalles de factura"), QStringLiteral("Especifique la nota"),
                                               renglones_->nota(2, fila + 1));
                renglones_->set_nota(2, fila + 1, nota.value_or(QString()));
            } else if (k == Qt::Key_F5) {
                contexto_menu().refrescar_al_volver = false;
                if (QWidget* f = formulario(QStringLiteral("FrmArt")))
                    mostrar_formulario_modal(f);
            } else if (fila >= 0) {
                mostrar_existencia_articulo(renglones_->texto(1, fila + 1), fecha());
            }
            return true;
        }
        if (k == Qt::Key_F4 && o == txtcodprov) {
            const QString codigo = buscar_en_catalogo(3, txtcodprov->text());
            if (!codigo.isEmpty()) {
                txtcodprov->setText(codigo);
                completar_proveedor();
                txtPresupuesto->setFocus();
            }
            return true;
        }
    } else if (e->type() == QEvent::KeyRelease) {
        // a quote line without an article code keeps no description
        if (o == fpReporte) {
            const int fila = fpReporte->currentIndex().row();
            if (fila >= 0 && fila < renglones_->filas() && renglones_->texto(1, fila + 1).isEmpty() &&
                !renglones_->texto(2, fila + 1).isEmpty())
                renglones_->escribir_texto(2, fila + 1, QString());
        }
        if (auto* c = qobject_cast<QComboBox*>(o); c && (c == cmbCirugia || c == cmbLugar || c == cmbInstru))
            autocompletar_combo(c, static_cast<QKeyEvent*>(e)->key());
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace morvel
