// The report frame: the one window every report form of the program stands on. A report form
// declares which elements of the frame it has (VarianteReporte) and supplies the routine that
// fills its sheet; the frame gives it the filter band (period pickers and their "<", ">" and
// "H" buttons, the article, worker, client and supplier code boxes with the search dialog
// FrmBusAsi, the article group pair, the currency box), the sheet fpReporte, the keys F5 (build),
// F6 (print preview) and F7 (spreadsheet export), the print margins set when the form becomes
// active, the company label, the printout buttons, and the build itself: progress while the
// window stays responsive, one build at a time, the error path that keeps the rows written so
// far and says what failed, the lock of the finished sheet and the audit rows.
#pragma once

#include "core/rutinas/reportes.h"
#include "core/ui/controles.h"
#include "core/ui/interfaz.h"

#include <QDate>
#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class MarcoReporte;
class VistaHoja;

// Where a date picker stands when the form loads.
enum class FechaInicial { Hoy, Vacia, PrimeroDelMes, UltimoDelMes };

// The elements of the frame that one report form has.
struct VarianteReporte {
    QString nombre;  // the form's name (its objectName, and the name of its exported files)
    QString titulo;  // caption
    QString modulo;  // module of its audit rows (the form's Tag)

    bool teclas = true;   // F5, F6 and F7 act whichever control has the focus; false: they do nothing
    // F6 previews with the page numbers alone in the footer (mostrar_vista_previa false while it
    // is open, true again after it)
    bool f6_pie_sin_fecha = false;
    bool estilo = true;   // the house style is applied at load
    bool dialogo = false;  // printout dialog: no filter band, buttons "Imprimir", "Exportar", "Salir"
    bool error_impresion_sencillo = false;  // "Imprimir" reports a failure in a plain box, without icon
    // a printout dialog of a fixed size, without minimise or maximise buttons, that opens in the
    // middle of the screen (not of the program's window)
    bool dialogo_fijo = false;

    // The object names of the period pickers, of the client's or supplier's name label, of the
    // article's description and of the filter frame "Seleccione" (the members stay DTPDesde,
    // DTPHasta, lblNombre, txtdescArt and fraSeleccion whatever a form names them).
    struct NombresControles {
        QString desde = QStringLiteral("DTPDesde");
        QString hasta = QStringLiteral("DTPHasta");
        QString nombre = QStringLiteral("lblNombre");
        QString descripcion_articulo = QStringLiteral("txtdescArt");
        QString seleccion = QStringLiteral("fraSeleccion");
        // the object names of the labels before DTPDesde and DTPHasta (empty: unnamed)
        QString etiqueta_desde;
        QString etiqueta_hasta;
    };
    NombresControles nombres;
    QString titulo_seleccion = QStringLiteral("Seleccione");  // the caption of that frame

    // The period: DTPDesde and DTPHasta (only DTPDesde with una_fecha).
    bool fechas = false;
    bool una_fecha = false;
    QString etiqueta_periodo;  // a caption before the pair (empty: none)
    // The pair stands in a frame of its own with this caption, beside "Seleccione" (empty: it is
    // the first row of "Seleccione").
    QString marco_fechas;
    // The pair stands on the right of "Seleccione", beside its first two filters (false: it is
    // the frame's first row).
    bool fechas_a_la_derecha = false;
    QString etiqueta_desde = QStringLiteral("Desde:");
    QString etiqueta_hasta = QStringLiteral("Hasta:");
    bool fechas_vacias = false;  // a picker may hold no date (an open end of the period)
    bool hasta_vacia = true;     // with fechas_vacias, DTPHasta too (false: only DTPDesde; DTPHasta always holds one)
    // what the calendar of each empty picker offers (with fechas_vacias)
    FechaOfrecida desde_ofrecida = FechaOfrecida::MesDeHoy;
    FechaOfrecida hasta_ofrecida = FechaOfrecida::MesDeHoy;
    FechaInicial desde_inicial = FechaInicial::Hoy;
    FechaInicial hasta_inicial = FechaInicial::Hoy;
    bool botones_mes = false;  // "<" (cmdMA) and ">" (cmdMS): the month before / after
    bool boton_hoy = false;    // "H" (cmdDA): both pickers today

    // Code boxes; Enter or F4 in the box opens the search dialog, leaving it shows the name.
    bool caja_articulo = false;    // txtcodart, txtdescArt
    bool descripcion_articulo_etiqueta = false;  // txtdescArt shows the description as a label does: not typed in
    bool articulo_conserva = false;  // a code not found keeps the description shown before
    bool articulo_sin_eleccion_conserva = false;  // a search closed without a choice leaves both boxes as they were
    bool articulo_al_salir = true;  // leaving the article box shows its code's description (false: only a search does)
    // A search in the article box hands the focus on to the description (false: the box keeps it).
    bool articulo_foco_tras_busqueda = true;
    // With articulo_conserva: a code found hands the focus to the description (false: the
    // description is only filled).
    bool articulo_foco_al_describir = true;
    QString etiqueta_articulo = QStringLiteral("Código:");
    bool caja_trabajador = false;  // txtCodVen, txtNomVen
    QString etiqueta_trabajador = QStringLiteral("Vendedor:");
    bool caja_cliente = false;     // txtTipo, txtCodigo, lblNombre
    QString etiqueta_cliente = QStringLiteral("Cliente:");  // the client boxes' label (without rif_de_proveedor)
    bool caja_proveedor = false;   // txtCodigo, lblNombre
    QString etiqueta_proveedor = QStringLiteral("Proveedor:");  // the supplier box's label (empty: none)
    bool tipo_proveedor = false;  // with caja_proveedor: a text box txtTipo beside the code as well
    // With caja_cliente: the box is labelled "Rif:" and names a client or, while this answers
    // true (the side chosen on the form), a supplier: the search lists suppliers, and leaving the
    // box looks the code up by itself (`clientes.codigo` or `proveedor.codprov`), filling txtTipo
    // and lblNombre when found and leaving both as they were when not.
    std::function<bool(const MarcoReporte&)> rif_de_proveedor;
    // The control (its object name) that takes the focus once Enter or F4 in a code box has run
    // its search (F4 in the supplier box keeps it there); empty: the box keeps it.
    QString foco_tras_codigo;
    // F4 in the supplier box hands the focus on too, when the dialog returns a code (with
    // foco_tras_f4_siempre, whatever it returns).
    bool foco_tras_f4 = false;
    bool foco_tras_f4_siempre = false;
    // F4 in the supplier box: a dialog closed without a choice leaves the box as it was.
    bool f4_sin_eleccion_conserva = false;
    // F4 in the supplier box shows the chosen supplier's name at once (false: when the user
    // leaves the box, or the focus is handed on from it).
    bool nombre_tras_f4 = true;
    // VerReporte first moves the focus to the sheet (false: the focus stays where it is).
    bool foco_en_hoja = true;
    // F5 or the main window's "Ver" while a build runs: that build stops at its next row and the
    // report is built again from the filters as they stand then, so the sheet shows the newer
    // build alone (false: refused, one build at a time).
    bool ver_rehace = false;
    // With caja_cliente: Enter takes the one client whose code or name holds the typed text
    // without the search dialog (the dialog otherwise), then moves on to DTPHasta, and keeps the
    // typed text when nothing is chosen; leaving the box looks the client up by its code alone
    // (`clientes.codigo`), filling txtTipo and lblNombre when found and leaving both as they were
    // when not.
    bool cliente_por_codigo = false;
    // With caja_cliente: leaving the code box empty empties txtTipo too (the name stays).
    bool tipo_vacio_al_salir = false;
    // With caja_cliente: leaving the code box looks the client up (false: the form's own step
    // does, and the frame none).
    bool cliente_al_salir = true;
    bool grupos_articulo = false;  // cmbTipoArt ("Grupo:") and the hidden codes cmbTipoArtID
    QString orden_grupos = QStringLiteral("descripcion");  // column of tipoart the groups are listed by
    bool moneda = false;           // cmbMoneda ("Moneda:") and the rate it shows, txtValor ("Valor")
    QString etiqueta_moneda = QStringLiteral("Moneda:");  // empty: the list stands without a label
    bool moneda_tasa = true;       // false: no txtValor beside the list
    // txtValor shows the shared report rate as each build starts (moneda_compartida), not as the
    // list changes
    bool tasa_al_construir = false;

    bool etiqueta_empresa = true;  // lblDinamic: the company's RIF and name above the sheet
    std::optional<MargenesImpresion> margenes;  // set each time the form becomes active
    bool auditoria_entrada = false;  // "Entró " and the caption when the form loads
    // that row is written before the house style, so it names the caption as designed (the style
    // adds the user's branch to it)
    bool auditoria_antes_del_estilo = false;
    // The audit row of a build that ended well (none when there is no function or it gives an
    // empty text).
    std::function<QString(const MarcoReporte&)> auditoria_reporte;
    // The box that says a build failed (empty: the warning box): Sencillo shows the error's
    // description in a plain box under the program's name, Critico under the warning title.
    std::function<TipoMensaje(const MarcoReporte&)> caja_error;
    // that row is written as the build starts, so a build that fails leaves it too
    bool auditoria_al_empezar = false;
    bool bloquear = true;  // the finished sheet is locked
    bool construir_al_cargar = false;  // printouts: built as the form loads
    int filas_iniciales = -1, columnas_iniciales = -1;  // sheet size at load (-1: as it is)
    QString titulo_inicial;  // heading written at load (none when empty, unless encabezado_inicial)
    bool encabezado_inicial = false;  // the heading is written at load even with an empty title
    int columnas_direccion = 1;  // columns the address row of that heading spans
    // Progress while the report is built: the waiting label's text (empty: "Espere
    // Procesando..." and the count of rows written) and the object name of a label beside it
    // that names the step running (MarcoReporte::paso; empty: no such label). A form with a step
    // label and no waiting text shows its progress in the step label alone.
    QString texto_procesando;
    QString etiqueta_paso;
    bool procesar_negrita = false;  // the waiting label in bold
    bool puntero_espera = true;  // the hourglass pointer while the report is built
    // Once built, a window the program sized widens to show the sheet's columns (false: the
    // window keeps its size, the sheet scrolls).
    bool ensanchar_tras_construir = true;
    // A build for which this answers true neither moves the focus to the sheet nor shows the
    // hourglass pointer, whatever foco_en_hoja and puntero_espera say (empty: they alone decide).
    std::function<bool(const MarcoReporte&)> sin_foco_ni_puntero;
};

// A report over a period: both pickers labelled "Desde" and "Hasta", the month buttons and "H".
VarianteReporte variante_periodo(const QString& nombre, const QString& titulo, const QString& modulo);

// What became of a build.
enum class ResultadoReporte { Hecho, Fallido, Rechazado, Cancelado };

// Fills the sheet of a report; the frame has emptied nothing: the routine sizes the sheet and
// writes its heading. Calling marco.avanzar() for each row written shows progress and keeps the
// window responsive; when it returns false the user closed the window and the routine stops.
// A failure is thrown (ErrorBD or another std::exception).
using RutinaReporte = std::function<void(MarcoReporte& marco, Hoja& hoja)>;

// What the currency box needs of the currency service (installed by it).
struct ServiciosMarcoReporte {
    std::function<void(QComboBox* combo)> llenar_monedas;
    std::function<MonedaReporte(int indice)> moneda;
    // Records the report currency chosen (id 0: none, only its id and symbol are recorded) as the
    // shared one and answers the shared rate.
    std::function<double(const MonedaReporte& moneda)> moneda_compartida;
};
ServiciosMarcoReporte& servicios_marco_reporte();

class MarcoReporte : public QWidget {
    Q_OBJECT
public:
    MarcoReporte(const VarianteReporte& variante, RutinaReporte rutina, QWidget* padre = nullptr);
    ~MarcoReporte() override;

    // A load step failed: the rest of the load (entry audit row, dates, lists, heading) is
    // skipped when terminar_carga runs; the house style is still applied.
    void detener_carga() { carga_detenida_ = true; }
    // The last steps of loading, once the form has added its own filters: house style, entry
    // audit row, default dates, lists, the sheet at load, and the build of a printout. A form
    // calls it at the end of its constructor; showing the form calls it when it was not.
    void terminar_carga();

    const VarianteReporte& variante() const { return variante_; }
    Hoja& hoja() { return *hoja_; }
    // The band of filters: the frame's own controls fill its first rows; a form adds its
    // filters with agregar_filtro (or to the layout itself, below filas_filtro()).
    QGridLayout* capa_filtros() { return capa_filtros_; }
    int filas_filtro() const;
    // Adds a row to "Seleccione": the label (none when empty, and then null is returned) and the control.
    QLabel* agregar_filtro(const QString& etiqueta, QWidget* control);
    // A control of the band that stands outside "Seleccione", to the right of the frames.
    void agregar_fuera_de_seleccion(QWidget* control);

    // The filters as values.
    std::optional<QDate> desde() const;
    std::optional<QDate> hasta() const;
    QString grupo_articulo() const;  // the chosen group's code; "" for "(Todos)"
    // The currency of the report being built (chosen in cmbMoneda when the build began).
    const MonedaReporte& moneda() const { return moneda_; }

    // Progress of a build: `filas` more rows written. False when the build must stop (the window
    // closed, or with ver_rehace a newer build asked for).
    bool avanzar(int filas = 1);
    // Progress of a build: the step now running named in lblproceso, and the window repainted.
    // False when the build must stop.
    bool paso(const QString& texto);
    // The routine refused the filters (after saying why): the build ends without the audit row
    // of a report and without locking the sheet.
    void rechazar() { rechazado_ = true; }
    // The same refusal, said by the frame: once the build has ended and the pointer is normal
    // again, the warning box shows `aviso` as it stands.
    void rechazar(const QString& aviso) {
        rechazado_ = true;
        aviso_rechazo_ = aviso;
    }
    bool construyendo() const { return construyendo_; }
    int filas_construidas() const { return filas_construidas_; }
    // The progress of the running build put away now: the pointer normal again, the waiting
    // label hidden and the step label emptied (for a routine that says its own failure, or its
    // own refusal, in a box before it returns).
    void terminar_progreso();

    // Builds the report. Refused while a build runs (VerReporte, with ver_rehace, builds again).
    ResultadoReporte construir();

    // Controls of the frame (nullptr when the form does not have the element).
    QGroupBox* fraSeleccion = nullptr;
    QGroupBox* fraFechas = nullptr;  // with marco_fechas
    QDateEdit* DTPDesde = nullptr;
    QDateEdit* DTPHasta = nullptr;
    QPushButton* cmdMA = nullptr;
    QPushButton* cmdMS = nullptr;
    QPushButton* cmdDA = nullptr;
    QLineEdit* txtcodart = nullptr;
    QLineEdit* txtdescArt = nullptr;
    QLineEdit* txtCodVen = nullptr;
    QLineEdit* txtNomVen = nullptr;
    QLineEdit* txtTipo = nullptr;
    QLineEdit* txtCodigo = nullptr;
    QLabel* lblNombre = nullptr;
    QComboBox* cmbTipoArt = nullptr;
    QComboBox* cmbTipoArtID = nullptr;
    QComboBox* cmbMoneda = nullptr;
    QLineEdit* txtValor = nullptr;
    QLabel* lblProcesar = nullptr;
    QLabel* lblproceso = nullptr;  // the step label (VarianteReporte::etiqueta_paso)
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmbExcel = nullptr;
    QPushButton* cmdSalir = nullptr;
    VistaHoja* fpReporte = nullptr;

public slots:
    // F5 and the main window's "Ver".
    void VerReporte();
    // F6 and the main window's "Imprimir": the print preview of the sheet with the margins.
    void imprimir();
    // F7 and the main window's "Exportar": the sheet to a spreadsheet file.
    void exportar();
    // The "<", ">" and "H" buttons (modes 2, 3 and 1).
    void ajustar_fechas(int modo);

protected:
    // Run each time the form becomes the active window, after its print margins are set: not when
    // a box of its own gives the window back, nor for a child window that is not the active one.
    virtual void al_activar() {}
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // What leaving a code box of the frame does (the user's leaving it, or the form handing the
    // focus on from it after a search): the code's name or description, or, in a client box
    // left empty, the type emptied where the form asks for it.
    void dejar_codigo(QLineEdit* caja);

private:
    friend class FiltroTeclasReporte;
    void construir_filtros();
    void agregar_fechas();
    void agregar_cajas();
    void cargar_grupos();
    void cargar_monedas();
    void mostrar_tasa();
    void aplicar_margenes();
    bool tecla(int tecla);
    void buscar_codigo(QLineEdit* caja, bool enter = false);
    void describir_codigo(QLineEdit* caja);
    void ensanchar_a_la_hoja();

    VarianteReporte variante_;
    RutinaReporte rutina_;
    Hoja* hoja_;
    QGridLayout* capa_filtros_ = nullptr;
    QHBoxLayout* capa_arriba_ = nullptr;
    int filas_propias_ = 0;
    MonedaReporte moneda_;
    QElapsedTimer reloj_;
    bool cargado_ = false;
    bool carga_detenida_ = false;
    bool construyendo_ = false;
    bool puntero_puesto_ = false;  // the hourglass this build set is still shown
    bool cancelar_ = false;
    bool rehacer_ = false;  // with ver_rehace: a newer build was asked for while this one runs
    bool rechazado_ = false;
    QString aviso_rechazo_;
    bool cerrar_al_terminar_ = false;
    int filas_construidas_ = 0;
    QSize tam_ventana_dado_;  // the window's size as the program last gave it (not the user)
};

// The report frame a widget belongs to (the widget itself, or the frame holding it within the
// same window), or nullptr.
MarcoReporte* marco_reporte_de(QWidget* w);

}  // namespace morvel
