#include "integration/frm_vent_ayuda.h"

#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "integration/reparaciones_consola.h"
#include "schema/actualizacion.h"
#include "schema/tablas_migracion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QString kTitulo = QStringLiteral("Ventana de Ayuda");
const QString kNombre = QStringLiteral("FrmVentAyuda");

QString titulo_programa()
{
    return QGuiApplication::applicationDisplayName();
}

// At most `maximo` lines of a list, then how many more there are.
QString lineas(const QStringList& l, int maximo = 30)
{
    QStringList r = l.mid(0, maximo);
    if (l.size() > maximo)
        r << QStringLiteral("... y %1 más").arg(l.size() - maximo);
    return r.join(QStringLiteral("\r\n"));
}
}  // namespace

bool abrir_consola_soporte()
{
    if (QWidget* abierta = formulario_si_cargado(kNombre); abierta && abierta->isVisible()) {
        abierta->raise();
        abierta->activateWindow();
        return true;
    }
    if (!formulario_registrado(kNombre)) {
        mostrar_informacion(mensaje_no_disponible(kTitulo));
        return false;
    }
    mostrar_formulario_modal(formulario(kNombre));
    return true;
}

QPushButton* FrmVentAyuda::boton(const char* nombre, const QString& texto)
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
}

FrmVentAyuda::FrmVentAyuda(QWidget* padre) : QDialog(padre)
{
    setObjectName(kNombre);
    setWindowTitle(kTitulo);
    setProperty("Tag", QStringLiteral("Soporte"));

    auto* columna = new QGridLayout;
    int fila = 0;
    auto poner = [&](QPushButton* b, const char* etiqueta, const QString& texto) {
        columna->addWidget(b, fila, 0);
        if (etiqueta) {
            auto* l = new QLabel(texto, this);
            l->setObjectName(QString::fromLatin1(etiqueta));
            l->setTextFormat(Qt::PlainText);
            columna->addWidget(l, fila, 1);
        }
        ++fila;
    };
    Command12 = boton("Command12", QStringLiteral("Pagos"));
    poner(Command12, "Label15", QStringLiteral("Verifica el pago en los documentos pendientes (Factura $)"));
    cmdCli = boton("cmdCli", QStringLiteral("Clientes"));
    poner(cmdCli, "Label1", QStringLiteral("Importa Clientes desde otra empresa registrada en el sistema"));
    cmdProv = boton("cmdProv", QStringLiteral("Proveedores"));
    poner(cmdProv, "Label2", QStringLiteral("Importa Proveedores desde otra empresa registrada en el sistema"));
    cmdIndice = boton("cmdIndice", QStringLiteral("Índice"));
    poner(cmdIndice, "Label3", QStringLiteral("Corrige los Índices creados"));
    Command1 = boton("Command1", QStringLiteral("Crear Tablas"));
    poner(Command1, "Label4", QStringLiteral("Crea las tablas que talfan al momento de migrar access"));
    Command2 = boton("Command2", QStringLiteral("Relacion "));
    poner(Command2, "Label5", QStringLiteral("Corrige la relación de caja chica"));
    Command3 = boton("Command3", QStringLiteral("Corrige AMP;"));
    poner(Command3, "Label6", QStringLiteral("Corrige la&AMP; en los clientes y proveedores"));
    Command4 = boton("Command4", QStringLiteral("Ajustar Compra"));
    poner(Command4, nullptr, QString());
    CmdIn = boton("CmdIn", QStringLiteral("Clientes Código"));
    poner(CmdIn, "Label7", QStringLiteral("Corrige Índice en la Tabla de Clientes"));
    Command5 = boton("Command5", QStringLiteral("Vendedor"));
    poner(Command5, "Label8", QStringLiteral("Coloca el vendedor en la factura asociada al cliente"));
    Command6 = boton("Command6", QStringLiteral("Status EncCxc"));
    poner(Command6, "Label9", QStringLiteral("Corrige el status pendiente en las cuentas por cobrar y pagar"));
    Command7 = boton("Command7", QStringLiteral("Costo Articulo"));
    poner(Command7, "Label10", QStringLiteral("Actualiza el costo en el artículo y el inventario"));
    cmdAduana = boton("cmdAduana", QStringLiteral("Total Aduana"));
    poner(cmdAduana, "Label11", QStringLiteral("Elimina los montos > 0 en total aduana"));
    Menu = boton("Menu", QStringLiteral("Menú"));
    poner(Menu, "Label12", QStringLiteral("Importar Menú del Sistema"));
    Command10 = boton("Command10", QStringLiteral("FFiscal"));
    poner(Command10, "Label13", QStringLiteral("Importar Menú del Sistema"));
    cmdActualiza = boton("cmdActualiza", QStringLiteral("Actualiza"));
    poner(cmdActualiza, "Label14", QStringLiteral("Actualiza el sistema al 06052017"));
    Command13 = boton("Command13", QStringLiteral("Nro Reporte Z"));
    poner(Command13, "Label16", QStringLiteral("Crea los reportes Z por día"));
    columna->setColumnStretch(1, 1);

    Frame1 = new QGroupBox(QStringLiteral("Migración"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* migracion = new QGridLayout(Frame1);
    auto en_marco = [&](const char* nombre, const QString& texto, int f, int c) {
        auto* b = new QPushButton(texto, Frame1);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        migracion->addWidget(b, f, c);
        return b;
    };
    cmdev = en_marco("cmdev", QStringLiteral("enc_venta"), 0, 0);
    cmdec = en_marco("cmdec", QStringLiteral("enc_compra"), 0, 1);
    cmdei = en_marco("cmdei", QStringLiteral("ret ISLR"), 0, 2);
    Command8 = en_marco("Command8", QStringLiteral("Anticipo en Lotes"), 0, 3);
    cmdCompo = en_marco("cmdCompo", QStringLiteral("enc_compo"), 0, 4);
    cmdCCompo = en_marco("cmdCCompo", QStringLiteral("Componentes"), 0, 5);
    cmdCCompo->setEnabled(false);  // the copy of the components is not offered
    cmddv = en_marco("cmddv", QStringLiteral("ren_venta"), 1, 0);
    cmdrc = en_marco("cmdrc", QStringLiteral("ren_compra"), 1, 1);
    cmdri = en_marco("cmdri", QStringLiteral("ret IVA"), 1, 2);
    cmdPagos = en_marco("cmdPagos", QStringLiteral("Pagos en Lotes"), 1, 3);
    cmdRenC = en_marco("cmdRenC", QStringLiteral("ren_compo"), 1, 4);
    Command9 = en_marco("Command9", QStringLiteral("Activo Fijo"), 1, 5);

    Command11 = boton("Command11", QStringLiteral("Contáctanos"));

    auto* capa = new QVBoxLayout(this);
    capa->addLayout(columna);
    capa->addWidget(Frame1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(Command11);
    pie->addStretch();
    capa->addLayout(pie);

    connect(Command12, &QPushButton::clicked, this, &FrmVentAyuda::pagos);
    connect(cmdCli, &QPushButton::clicked, this, &FrmVentAyuda::clientes);
    connect(cmdProv, &QPushButton::clicked, this, &FrmVentAyuda::proveedores);
    connect(Command1, &QPushButton::clicked, this, &FrmVentAyuda::crear_Db);
    connect(Command2, &QPushButton::clicked, this, &FrmVentAyuda::relacion);
    connect(Command4, &QPushButton::clicked, this, &FrmVentAyuda::ajustar_compra);
    connect(Command5, &QPushButton::clicked, this, &FrmVentAyuda::vendedor);
    connect(Command6, &QPushButton::clicked, this, &FrmVentAyuda::status_enc_cxc);
    connect(Command7, &QPushButton::clicked, this, [this] { cargar(CargaConsola::CostoArticulo); });
    connect(Menu, &QPushButton::clicked, this, [this] { cargar(CargaConsola::Menu); });
    connect(Command8, &QPushButton::clicked, this, [this] { cargar(CargaConsola::AnticipoLotes); });
    connect(Command9, &QPushButton::clicked, this, [this] { cargar(CargaConsola::ActivoFijo); });
    connect(cmdev, &QPushButton::clicked, this, [this] { cargar(CargaConsola::EncVenta); });
    connect(cmddv, &QPushButton::clicked, this, [this] { cargar(CargaConsola::RenVenta); });
    connect(cmdec, &QPushButton::clicked, this, [this] { cargar(CargaConsola::EncCompra); });
    connect(cmdrc, &QPushButton::clicked, this, [this] { cargar(CargaConsola::RenCompra); });
    connect(cmdCompo, &QPushButton::clicked, this, [this] { cargar(CargaConsola::EncComponente); });
    connect(cmdRenC, &QPushButton::clicked, this, [this] { cargar(CargaConsola::RenComponente); });
    connect(cmdCCompo, &QPushButton::clicked, this, &FrmVentAyuda::copiar_componentes);
    connect(cmdAduana, &QPushButton::clicked, this, &FrmVentAyuda::total_aduana);
    connect(CmdIn, &QPushButton::clicked, this, &FrmVentAyuda::codigos_clientes);
    connect(cmdri, &QPushButton::clicked, this, [this] { cargar(CargaConsola::RetencionIva); });
    connect(cmdei, &QPushButton::clicked, this, [this] { cargar(CargaConsola::RetencionIslr); });
    connect(cmdPagos, &QPushButton::clicked, this, [this] { cargar(CargaConsola::PagosLotes); });
    connect(Command10, &QPushButton::clicked, this, &FrmVentAyuda::ffiscal);
    connect(cmdActualiza, &QPushButton::clicked, this, &FrmVentAyuda::actualiza);
    connect(Command13, &QPushButton::clicked, this, &FrmVentAyuda::nro_reporte_z);
    connect(Command11, &QPushButton::clicked, this, &FrmVentAyuda::contactanos);
    connect(cmdIndice, &QPushButton::clicked, this, &FrmVentAyuda::indices);

    aplicar_estilo_formulario(this);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        adjustSize();
        move(pantalla->availableGeometry().center() - rect().center());
    }
}

void FrmVentAyuda::no_disponible(const QString& titulo)
{
    mostrar_informacion(mensaje_no_disponible(titulo));
}

void FrmVentAyuda::progreso(const QString& texto)
{
    setWindowTitle(texto);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FrmVentAyuda::informar(const QString& texto)
{
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, texto);
}

void FrmVentAyuda::fallo(const QString& comando, const QString& mensaje)
{
    mostrar_advertencia(QString(), mensaje);
}

void FrmVentAyuda::pagos()
{
    PrevisionPagos p;
    try {
        p = prever_pagos_ventas([this](const QString& t) { progreso(t); });
    } catch (const ErrorBD& e) {
        setWindowTitle(kTitulo);
        fallo(QStringLiteral("Pagos"), e.mensaje());
        return;
    }
    try {
        aplicar_pagos_ventas(p, [this](const QString& t) { progreso(t); });
    } catch (const ErrorBD& e) {
        setWindowTitle(kTitulo);
        fallo(QStringLiteral("Pagos"), e.mensaje());
        return;
    }
    setWindowTitle(kTitulo);
}

void FrmVentAyuda::relacion()
{
    QList<VencimientoRelacion> v;
    try {
        v = prever_vencimientos_relaciones();
    } catch (const ErrorBD& e) {
        fallo(QStringLiteral("Relacion"), e.mensaje());
        return;
    }
    try {
        aplicar_vencimientos_relaciones(v);
    } catch (const ErrorBD& e) {
        fallo(QStringLiteral("Relacion"), e.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Sencillo, titulo_programa(), QStringLiteral("Proceso realizado con Éxito!!"));
}

void FrmVentAyuda::ajustar_compra()
{
    try {
        recalcular_totales_compras([this](const QString& t) { progreso(t); });
    } catch (const ErrorBD& e) {
        fallo(QStringLiteral("Ajustar Compra"), e.mensaje());
        return;
    }
    setWindowTitle(QStringLiteral("listo"));
}

void FrmVentAyuda::vendedor()
{
    try {
        asignar_vendedor_ventas([this](const QString& t) { progreso(t); });
    } catch (const ErrorBD& e) {
        setWindowTitle(kTitulo);
        fallo(QStringLiteral("Vendedor"), e.mensaje());
        return;
    }
    // (the caption keeps the last client shown)
}

void FrmVentAyuda::status_enc_cxc()
{
    const QStringList fallos = corregir_status_movimientos();
    if (fallos.isEmpty()) {
        ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso Realizado con Éxito!!"));
        return;
    }
    mostrar_advertencia(QStringLiteral("La corrección del status no se completó:\r\n") + lineas(fallos));
}

void FrmVentAyuda::nro_reporte_z()
{
    if (!preguntar(QStringLiteral("Se crearán los números de reporte Z por día \r¿Desea continuar?")))
        return;
    try {
        crear_reportes_z_por_dia();
    } catch (const ErrorBD& e) {
        fallo(QStringLiteral("Nro Reporte Z"), e.mensaje());
        return;
    }
    informar(QStringLiteral("Proceso completado!!"));
}

void FrmVentAyuda::crear_Db()
{
    const ResultadoTablasMigracion r = crear_tablas_faltantes(conexion());
    ui().mensaje(TipoMensaje::Sencillo, titulo_programa(), texto_resultado_tablas(r));
}

void FrmVentAyuda::actualiza()
{
    const ResultadoLista r = actualizar_estructura_empresa(conexion(), [this](const QString& texto, bool pausa) {
        if (pausa)
            progreso(texto);
    });
    setWindowTitle(kTitulo);
    // A step that fails is passed over; only a lost connection leaves the list unfinished.
    if (!r.conexion_perdida) {
        informar(QStringLiteral("Proceso realizado con exito!!!\r\nCierre el sistema y abralo nuevamente"));
        return;
    }
    mostrar_advertencia(QStringLiteral("Se perdió la conexión con la base de datos en el paso %1: %2\r\nLa actualización no terminó."
                                       "\r\nCierre el sistema y abralo nuevamente")
                            .arg(r.etiqueta_conexion, r.error_conexion));
}

void FrmVentAyuda::copiar_componentes()
{
    try {
        copiar_componentes_p([this](const QString& t) { progreso(t); });
    } catch (const ErrorBD& e) {
        fallo(QStringLiteral("Componentes"), e.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Sencillo, titulo_programa(), QStringLiteral("Proceso Completado"));
}

void FrmVentAyuda::indices()
{
    try {
        reaplicar_claves_foraneas([this](const QString& t) { progreso(t); });
    } catch (const ErrorBD& e) {
        fallo(QStringLiteral("Índice"), e.mensaje());
        return;
    }
    setWindowTitle(kTitulo);
    // A statement the database refuses (the key exists, a table or column is missing, the rows
    // break it, or the back end has no such statement) is passed over in silence.
    informar(QStringLiteral("Proceso Completado"));
}

void FrmVentAyuda::total_aduana()
{
    const QString comando = QStringLiteral("Total Aduana");
    if (!preguntar(QStringLiteral("¿Confirma colocar en cero (0) total aduana?")))
        return;
    const std::optional<QString> respuesta =
        ui().entrada(sesion().titulo_informacion, QStringLiteral("Introduzca la fecha a partir de"),
                     QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    const QDate desde = fecha_consola(respuesta.value_or(QString()));
    if (!desde.isValid()) {
        // a cancelled box or an empty answer is no date either: the conversion's own failure
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    int n = 0;
    try {
        n = aplicar_total_aduana(desde);
    } catch (const ErrorBD& e) {
        fallo(comando, e.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Sencillo, titulo_programa(), QStringLiteral("Total Registrados Afectados (%1)\r\n").arg(n));
}

void FrmVentAyuda::normalizar_rif(bool de_clientes)
{
    const QString comando = de_clientes ? QStringLiteral("Clientes") : QStringLiteral("Proveedores");
    QList<CambioRif> cambios;
    try {
        cambios = de_clientes ? prever_rif_clientes() : prever_rif_proveedores();
    } catch (const ErrorBD& e) {
        fallo(comando, e.mensaje());
        return;
    }
    if (cambios.isEmpty()) {
        ui().mensaje(TipoMensaje::Sencillo, titulo_programa(), QStringLiteral("proceso completado"));
        return;
    }
    try {
        const AvisoReparacion aviso = [this](const QString& t) { progreso(t); };
        de_clientes ? aplicar_rif_clientes(cambios, aviso) : aplicar_rif_proveedores(cambios, aviso);
    } catch (const ErrorBD& e) {
        fallo(comando, e.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Sencillo, titulo_programa(), QStringLiteral("proceso completado"));
}

void FrmVentAyuda::codigos_clientes()
{
    const QString comando = QStringLiteral("Clientes Código");
    try {
        renumerar_codigos_clientes([this](const QString& t) { progreso(t); });
    } catch (const ErrorBD& e) {
        fallo(comando, e.mensaje());
        return;
    }
    informar(QStringLiteral("Proceso realizado con Éxito!!"));
}

void FrmVentAyuda::clientes()
{
    traspaso().busqueda_tipo = 1;
    if (!preguntar(QStringLiteral("¿desea migrar los clientes?")))
        return normalizar_rif(true);
    if (!formulario_registrado(QStringLiteral("FrmMigrarPC")))
        return no_disponible(cmdCli->text());
    mostrar_formulario_modal(formulario(QStringLiteral("FrmMigrarPC")));
}

void FrmVentAyuda::proveedores()
{
    traspaso().busqueda_tipo = 2;
    if (!preguntar(QStringLiteral("¿desea migrar a los proveedores?")))
        return normalizar_rif(false);
    if (!formulario_registrado(QStringLiteral("FrmMigrarPC")))
        return no_disponible(cmdProv->text());
    mostrar_formulario_modal(formulario(QStringLiteral("FrmMigrarPC")));
}

void FrmVentAyuda::cargar(CargaConsola tipo)
{
    const DefinicionCarga& def = definicion_carga(tipo);
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, texto_campos_carga(def));
    if (!preguntar(def.pregunta))
        return;
    const QString ruta = ui().abrir_archivo(QStringLiteral("Abrir"), QFileInfo(traspaso().ruta_archivo).path(), QString());
    traspaso().ruta_archivo = ruta;
    if (ruta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return;
    }
    const bool con_titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    const bool borrar = !def.pregunta_borrado.isEmpty() && preguntar(def.pregunta_borrado);
    const ResultadoCarga r = cargar_archivo_consola(tipo, ruta, con_titulo, borrar, [this](const QString& t) { progreso(t); });
    if (tipo != CargaConsola::CostoArticulo)
        setWindowTitle(kTitulo);
    if (r.estado == ResultadoCarga::Estado::Aplicada) {
        for (const QString& f : r.fallos_pasados)
            mostrar_advertencia(QString(), f);
        informar(texto_resultado_carga(def, r));
    } else {
        mostrar_advertencia(texto_resultado_carga(def, r));
    }
}

void FrmVentAyuda::ffiscal()
{
    if (!formulario_registrado(QStringLiteral("FrmAFF")))
        return no_disponible(Command10->text());
    mostrar_formulario_modal(formulario(QStringLiteral("FrmAFF")));
}

void FrmVentAyuda::contactanos()
{
    if (!formulario_registrado(QStringLiteral("frmAcercade")))
        return no_disponible(Command11->text());
    mostrar_formulario_modal(formulario(QStringLiteral("frmAcercade")));
}

}  // namespace morvel
