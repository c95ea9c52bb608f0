#include "core/ui/marco_reporte.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/controles.h"
#include "core/ui/interfaz.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QDate kSinFecha(1900, 1, 1);  // a picker at this date holds no date
constexpr int kFilasPantallaReporte = 25;  // the rows of a screenful, its heading among them

bool es_tecla_reporte(int k) { return k == Qt::Key_F5 || k == Qt::Key_F6 || k == Qt::Key_F7; }

}  // namespace

// The keys F5, F6 and F7 reach the report frame before any of its controls (and before the
// main window's shortcuts), whichever control has the focus and whatever modifier is held.
class FiltroTeclasReporte : public QObject {
public:
    static void instalar() {
        static FiltroTeclasReporte* filtro = nullptr;
        if (filtro || !qApp) return;
        filtro = new FiltroTeclasReporte(qApp);
        qApp->installEventFilter(filtro);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride) return false;
        if (!o->isWidgetType()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (!es_tecla_reporte(k->key())) return false;
        // a box that handles these keys itself (a master form behind F5) keeps them
        if (o->property("teclas_propias").toBool()) return false;
        MarcoReporte* m = marco_reporte_de(static_cast<QWidget*>(o));
        if (!m) return false;
        e->accept();
        if (t == QEvent::KeyRelease && !k->isAutoRepeat()) m->tecla(k->key());
        return true;
    }

private:
    using QObject::QObject;
};

ServiciosMarcoReporte& servicios_marco_reporte() {
    static ServiciosMarcoReporte s;
    return s;
}

MarcoReporte* marco_reporte_de(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (auto* m = qobject_cast<MarcoReporte*>(w)) return m;
        if (w->isWindow()) break;
    }
    return nullptr;
}

VarianteReporte variante_periodo(const QString& nombre, const QString& titulo, const QString& modulo) {
    VarianteReporte v;
    v.nombre = nombre;
    v.titulo = titulo;
    v.modulo = modulo;
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.botones_mes = true;
    v.boton_hoy = true;
    return v;
}

MarcoReporte::MarcoReporte(const VarianteReporte& variante, RutinaReporte rutina, QWidget* padre)
    : QWidget(padre), variante_(variante), rutina_(std::move(rutina)), hoja_(new Hoja) {
    setObjectName(variante_.nombre);
    setWindowTitle(variante_.titulo);
    setProperty("Tag", variante_.modulo);
    moneda_.simbolo = empresa().empresa_id_mon;
    FiltroTeclasReporte::instalar();
    // each time the form becomes the active window (not when a box of its own gives it back, nor
    // when another child window of the main one is the active one): its margins, then its own step
    al_activar_ventana(this, [this] {
        aplicar_margenes();
        al_activar();
    });

    auto* capa = new QVBoxLayout(this);
    if (!variante_.dialogo) {
        auto* arriba = capa_arriba_ = new QHBoxLayout;
        fraSeleccion = new QGroupBox(variante_.titulo_seleccion, this);
        fraSeleccion->setObjectName(variante_.nombres.seleccion);
        capa_filtros_ = new QGridLayout(fraSeleccion);
        arriba->addWidget(fraSeleccion);
        construir_filtros();
        if (fraFechas) arriba->addWidget(fraFechas);
        arriba->addStretch(1);
        capa->addLayout(arriba);
    }
    lblProcesar = new QLabel(QStringLiteral("Espere Procesando..."), this);
    lblProcesar->setObjectName(QStringLiteral("lblProcesar"));
    lblProcesar->hide();
    if (!variante_.texto_procesando.isEmpty()) lblProcesar->setText(variante_.texto_procesando);
    if (variante_.procesar_negrita) {
        QFont f = lblProcesar->font();
        f.setBold(true);
        lblProcesar->setFont(f);
    }
    if (variante_.etiqueta_paso.isEmpty()) {
        capa->addWidget(lblProcesar);
    } else {
        lblproceso = new QLabel(this);
        lblproceso->setObjectName(variante_.etiqueta_paso);
        auto* progreso = new QHBoxLayout;
        progreso->addWidget(lblProcesar);
        progreso->addWidget(lblproceso, 1);
        capa->addLayout(progreso);
    }
    hoja_->set_encabezados_visibles(false);  // a report writes its own titles
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    capa->addWidget(fpReporte, 1);
    // A report window opens with room for its heading and a screenful of rows, as far as the
    // workspace lets it, though its sheet holds no more than its heading until it is built.
    if (!variante_.dialogo) fpReporte->fijar_filas_preferidas(kFilasPantallaReporte);
    if (variante_.dialogo_fijo)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    if (variante_.dialogo) {
        auto* botones = new QHBoxLayout;
        cmdImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
        cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
        cmbExcel = new QPushButton(QStringLiteral("Exportar"), this);
        cmbExcel->setObjectName(QStringLiteral("cmbExcel"));
        cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
        cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
        botones->addStretch(1);
        for (QPushButton* b : {cmdImprimir, cmbExcel, cmdSalir}) {
            b->setAutoDefault(false);
            botones->addWidget(b);
        }
        capa->addLayout(botones);
        connect(cmdImprimir, &QPushButton::clicked, this, [this] {
            try {
                imprimir();
            } catch (const std::exception& e) {
                ui().mensaje(variante_.error_impresion_sencillo ? TipoMensaje::Sencillo : TipoMensaje::Informacion,
                             QApplication::applicationName(), QString::fromUtf8(e.what()));
            }
        });
        connect(cmbExcel, &QPushButton::clicked, this, &MarcoReporte::exportar);
        connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    }
}

MarcoReporte::~MarcoReporte() {
    delete fpReporte;
    delete hoja_;
}

// ---------------------------------------------------------------- filters

void MarcoReporte::agregar_fuera_de_seleccion(QWidget* control) {
    if (!capa_arriba_) return;
    capa_arriba_->insertWidget(capa_arriba_->count() - 1, control);  // before the closing stretch
}

int MarcoReporte::filas_filtro() const { return capa_filtros_ ? filas_propias_ : 0; }

QLabel* MarcoReporte::agregar_filtro(const QString& etiqueta, QWidget* control) {
    if (!capa_filtros_) return nullptr;
    const int fila = filas_propias_++;
    QLabel* l = etiqueta.isEmpty() ? nullptr : new QLabel(etiqueta, fraSeleccion);
    if (l) capa_filtros_->addWidget(l, fila, 0);
    capa_filtros_->addWidget(control, fila, 1);
    return l;
}

namespace {

QLineEdit* caja(const char* nombre, int ancho = 0) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(nombre));
    if (ancho > 0) e->setMaximumWidth(ancho);
    return e;
}

QPushButton* boton_fecha(const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    b->setMaximumWidth(70);
    return b;
}

// Whether the form's DTPHasta may hold no date.
bool hasta_opcional(const VarianteReporte& v) { return v.fechas_vacias && v.hasta_vacia; }

// A build that neither moves the focus to the sheet nor shows the hourglass, as the form says.
bool sin_foco_ni_puntero(const VarianteReporte& v, const MarcoReporte& m) {
    return v.sin_foco_ni_puntero && v.sin_foco_ni_puntero(m);
}

// The date a picker starts on; "no date" only for pickers that can hold none.
QDate fecha_inicial(FechaInicial f, bool vacia_posible) {
    const QDate h = hoy();
    switch (f) {
    case FechaInicial::Vacia: return vacia_posible ? kSinFecha : h;
    case FechaInicial::PrimeroDelMes: return QDate(h.year(), h.month(), 1);
    case FechaInicial::UltimoDelMes: return QDate(h.year(), h.month(), h.daysInMonth());
    default: return h;
    }
}

}  // namespace

void MarcoReporte::construir_filtros() {
    if (variante_.fechas) agregar_fechas();
    agregar_cajas();
    if (variante_.grupos_articulo) {
        cmbTipoArt = new QComboBox;
        cmbTipoArt->setObjectName(QStringLiteral("cmbTipoArt"));
        cmbTipoArtID = new QComboBox(this);
        cmbTipoArtID->setObjectName(QStringLiteral("cmbTipoArtID"));
        cmbTipoArtID->hide();
        agregar_filtro(QStringLiteral("Grupo:"), fila_de_controles(fraSeleccion, {cmbTipoArt}));
        emparejar_listas(cmbTipoArt, cmbTipoArtID);
    }
    if (variante_.moneda) {
        cmbMoneda = new QComboBox;
        cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
        if (variante_.moneda_tasa) {
            txtValor = caja("txtValor", 120);
            txtValor->setReadOnly(true);
            txtValor->setAlignment(Qt::AlignRight);
            auto* valor = new QLabel(QStringLiteral("Valor"));
            agregar_filtro(variante_.etiqueta_moneda, fila_de_controles(fraSeleccion, {cmbMoneda, valor, txtValor}));
        } else {
            agregar_filtro(variante_.etiqueta_moneda, cmbMoneda);
        }
        if (!variante_.tasa_al_construir)
            connect(cmbMoneda, &QComboBox::currentIndexChanged, this, [this] { mostrar_tasa(); });
    }
}

void MarcoReporte::agregar_fechas() {
    auto selector = [this](const QString& nombre, FechaOfrecida ofrecida, bool vacia) {
        auto* d = new CajaFecha;
        d->setObjectName(nombre);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        if (vacia) {
            preparar_fecha_opcional(d, kSinFecha, ofrecida);
        }
        return d;
    };
    DTPDesde = selector(variante_.nombres.desde, variante_.desde_ofrecida, variante_.fechas_vacias);
    if (variante_.botones_mes) {
        cmdMA = boton_fecha("cmdMA", QStringLiteral("<"));
        cmdMS = boton_fecha("cmdMS", QStringLiteral(">"));
        connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_fechas(2); });
        connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_fechas(3); });
    }
    if (variante_.boton_hoy) {
        cmdDA = boton_fecha("cmdDA", QStringLiteral("H"));
        connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_fechas(1); });
    }
    if (!variante_.marco_fechas.isEmpty()) {
        fraFechas = new QGroupBox(variante_.marco_fechas, this);
        fraFechas->setObjectName(QStringLiteral("fraFechas"));
    }
    auto* w = new QWidget(fraFechas ? fraFechas : fraSeleccion);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    if (!variante_.etiqueta_periodo.isEmpty()) h->addWidget(new QLabel(variante_.etiqueta_periodo, w));
    const auto etiqueta = [w](const QString& texto, const QString& nombre) {
        auto* l = new QLabel(texto, w);
        if (!nombre.isEmpty()) l->setObjectName(nombre);
        return l;
    };
    h->addWidget(etiqueta(variante_.etiqueta_desde, variante_.nombres.etiqueta_desde));
    DTPDesde->setParent(w);
    h->addWidget(DTPDesde);
    if (cmdMA) {
        cmdMA->setParent(w);
        h->addWidget(cmdMA);
    }
    if (!variante_.una_fecha) {
        DTPHasta = selector(variante_.nombres.hasta, variante_.hasta_ofrecida, hasta_opcional(variante_));
        h->addWidget(etiqueta(variante_.etiqueta_hasta, variante_.nombres.etiqueta_hasta));
        DTPHasta->setParent(w);
        h->addWidget(DTPHasta);
    }
    for (QPushButton* b : {cmdMS, cmdDA})
        if (b) {
            b->setParent(w);
            h->addWidget(b);
        }
    h->addStretch(1);
    if (fraFechas) {
        (new QVBoxLayout(fraFechas))->addWidget(w);
        return;
    }
    if (variante_.fechas_a_la_derecha) {
        // to the right of the form's first two filters, which take the first rows
        capa_filtros_->addWidget(w, filas_propias_, 2, 2, 1, Qt::AlignTop);
        return;
    }
    const int fila = filas_propias_++;
    capa_filtros_->addWidget(w, fila, 0, 1, 2);
}

void MarcoReporte::agregar_cajas() {
    auto vigilar = [this](QLineEdit* e) {
        e->installEventFilter(this);
        al_salir(e, [this, e] { dejar_codigo(e); });
    };
    if (variante_.caja_articulo) {
        txtcodart = caja("txtcodart", 160);
        txtdescArt = caja("txtdescArt");
        txtdescArt->setObjectName(variante_.nombres.descripcion_articulo);
        txtdescArt->setMinimumWidth(260);
        if (variante_.descripcion_articulo_etiqueta) {
            txtdescArt->setReadOnly(true);
            txtdescArt->setFrame(false);
            txtdescArt->setFocusPolicy(Qt::NoFocus);
        }
        vigilar(txtcodart);
        agregar_filtro(variante_.etiqueta_articulo, fila_de_controles(fraSeleccion, {txtcodart, txtdescArt}));
    }
    if (variante_.caja_trabajador) {
        txtCodVen = caja("txtCodVen", 100);
        txtNomVen = caja("txtNomVen");
        txtNomVen->setMinimumWidth(260);
        vigilar(txtCodVen);
        agregar_filtro(variante_.etiqueta_trabajador, fila_de_controles(fraSeleccion, {txtCodVen, txtNomVen}));
    }
    if (variante_.caja_cliente || variante_.caja_proveedor) {
        txtCodigo = caja("txtCodigo", 160);
        lblNombre = new QLabel;
        lblNombre->setObjectName(variante_.nombres.nombre);
        QFont f = lblNombre->font();
        f.setBold(true);
        lblNombre->setFont(f);
        vigilar(txtCodigo);
        if (variante_.caja_cliente) {
            txtTipo = caja("txtTipo", 30);
            agregar_filtro(variante_.rif_de_proveedor ? QStringLiteral("Rif:") : variante_.etiqueta_cliente,
                           fila_de_controles(fraSeleccion, {txtTipo, txtCodigo, lblNombre}));
        } else if (variante_.tipo_proveedor) {
            // a type box beside the code, which the supplier box neither fills nor reads
            txtTipo = caja("txtTipo", 30);
            agregar_filtro(variante_.etiqueta_proveedor, fila_de_controles(fraSeleccion, {txtCodigo, txtTipo, lblNombre}));
        } else {
            agregar_filtro(variante_.etiqueta_proveedor, fila_de_controles(fraSeleccion, {txtCodigo, lblNombre}));
        }
    }
}

void MarcoReporte::cargar_grupos() {
    if (!cmbTipoArt) return;
    cmbTipoArt->clear();
    cmbTipoArtID->clear();
    cmbTipoArt->addItem(QStringLiteral("(Todos)"));
    cmbTipoArtID->addItem(QStringLiteral("000"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY %1").arg(variante_.orden_grupos));
        for (; !rs.eof(); rs.siguiente()) {
            cmbTipoArt->addItem(rs.texto(QStringLiteral("descripcion")));
            cmbTipoArtID->addItem(rs.texto(QStringLiteral("codigo")));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbTipoArt->setCurrentIndex(0);
    cmbTipoArtID->setCurrentIndex(0);
}

void MarcoReporte::cargar_monedas() {
    if (!cmbMoneda) return;
    const ServiciosMarcoReporte& s = servicios_marco_reporte();
    if (s.llenar_monedas) {
        s.llenar_monedas(cmbMoneda);
    } else {
        cmbMoneda->clear();
        cmbMoneda->addItem(QStringLiteral("(Selecccione Moneda)"), 0);
    }
    cmbMoneda->setCurrentIndex(0);
    mostrar_tasa();
}

void MarcoReporte::mostrar_tasa() {
    if (!txtValor) return;
    const ServiciosMarcoReporte& s = servicios_marco_reporte();
    const int i = cmbMoneda->currentIndex();
    const double tasa = i > 0 && s.moneda ? s.moneda(i).tasa : 0;
    txtValor->setText(i > 0 ? formatear_numero(tasa, empresa().formato_numero) : QStringLiteral("0"));
}

std::optional<QDate> MarcoReporte::desde() const {
    if (!DTPDesde || (variante_.fechas_vacias && DTPDesde->date() == DTPDesde->minimumDate())) return std::nullopt;
    return DTPDesde->date();
}

std::optional<QDate> MarcoReporte::hasta() const {
    if (!DTPHasta || (hasta_opcional(variante_) && DTPHasta->date() == DTPHasta->minimumDate())) return std::nullopt;
    return DTPHasta->date();
}

QString MarcoReporte::grupo_articulo() const {
    if (!cmbTipoArt || cmbTipoArt->currentIndex() <= 0) return QString();
    return cmbTipoArtID->itemText(cmbTipoArt->currentIndex());
}

void MarcoReporte::ajustar_fechas(int modo) {
    if (DTPDesde) ajustar_rango_fechas(DTPDesde, DTPHasta, modo);
}

// ---------------------------------------------------------------- code boxes

void MarcoReporte::buscar_codigo(QLineEdit* c, bool enter) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = c->text();
    if (c == txtcodart) t.busqueda_tipo = 1;
    else if (c == txtCodVen) t.busqueda_tipo = 10;
    else if (variante_.caja_cliente) t.busqueda_tipo = variante_.rif_de_proveedor && variante_.rif_de_proveedor(*this) ? 3 : 2;
    else t.busqueda_tipo = 3;
    bool elegido = false;
    const bool por_codigo = c == txtCodigo && variante_.caja_cliente && variante_.cliente_por_codigo;
    const bool proveedor = variante_.caja_proveedor && c == txtCodigo;
    if ((proveedor || por_codigo) && enter) {
        // Enter on a text naming exactly one supplier or client needs no search dialog (F4
        // always opens it)
        try {
            const QString codigo = proveedor ? buscar_codigo_unico(QStringLiteral("proveedor"), QStringLiteral("codprov"), c->text(), 1, 0)
                                             : buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), c->text(), 0, 0);
            if (!codigo.isEmpty()) {
                t.busqueda_codigo = codigo;
                elegido = true;
            }
        } catch (const ErrorBD&) {
        }
    }
    if (!elegido) mostrar_formulario_modal(formulario(QStringLiteral("FrmBusAsi")));
    if (c == txtcodart && variante_.articulo_sin_eleccion_conserva && t.busqueda_codigo.isEmpty()) return;
    if (c == txtCodigo && !enter && variante_.f4_sin_eleccion_conserva && t.busqueda_codigo.isEmpty()) return;
    if (por_codigo) {
        // Enter keeps the typed text when nothing was chosen and, with a client, moves on to the
        // cut-off date, leaving the box: the type and the name follow the code. F4 leaves the box
        // as the dialog answered, with the focus in it: they follow when the user leaves it.
        if (!enter || !t.busqueda_codigo.isEmpty()) c->setText(t.busqueda_codigo);
        c->setFocus();
        if (enter && !t.busqueda_codigo.isEmpty() && DTPHasta) {
            DTPHasta->setFocus();
            dejar_codigo(c);
        }
        return;
    }
    const bool por_rif = c == txtCodigo && variante_.rif_de_proveedor;
    if (c == txtCodigo && variante_.caja_cliente && !por_rif) txtTipo->setText(t.busqueda_valor2);
    c->setText(t.busqueda_codigo);
    // The description follows the code chosen (a client's name waits until the box is left, and
    // so does a supplier's after F4 where the form asks it).
    if (c != txtCodigo || por_rif || (!variante_.caja_cliente && (enter || variante_.nombre_tras_f4))) describir_codigo(c);
    c->setFocus();
    // the control the form names takes the focus (F4 in the supplier box leaves it in the box
    // unless the form asks otherwise);
    // else the article and worker boxes hand it on to the description beside them
    if (!variante_.foco_tras_codigo.isEmpty()) {
        if (enter || c != txtCodigo ||
            (variante_.foco_tras_f4 && (variante_.foco_tras_f4_siempre || !t.busqueda_codigo.isEmpty())))
            if (auto* siguiente = findChild<QWidget*>(variante_.foco_tras_codigo)) {
                siguiente->setFocus();
                // handed on, the code box is left: a client's name waiting for it is shown now
                if (c == txtCodigo && siguiente != c) dejar_codigo(c);
            }
    } else if (c == txtcodart) {
        if (variante_.articulo_foco_tras_busqueda) txtdescArt->setFocus();
    } else if (c == txtCodVen) {
        txtNomVen->setFocus();
    }
}

void MarcoReporte::describir_codigo(QLineEdit* c) {
    const QString texto = c->text();
    if (c == txtcodart) {
        if (texto.trimmed().isEmpty()) return;
        try {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = ?"), {texto});
            if (!rs.eof()) {
                txtdescArt->setText(rs.texto(QStringLiteral("descripcion")));
                // a box that keeps its description hands the focus to it once it is found, unless
                // the form sends the focus elsewhere after a search
                if (variante_.articulo_conserva && variante_.articulo_foco_al_describir && variante_.foco_tras_codigo.isEmpty())
                    txtdescArt->setFocus();
            } else if (!variante_.articulo_conserva) {
                txtdescArt->clear();
            }
        } catch (const ErrorBD& e) {
            if (!variante_.articulo_conserva) mostrar_advertencia(QString(), e.mensaje());
        }
        return;
    }
    try {
        if (c == txtCodVen) {
            bool numero = false;
            const int id = texto.trimmed().toInt(&numero);
            if (!numero) return;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT Nombre, Apellido FROM trabajador WHERE Id_trabajador = ?"), {id});
            if (!rs.eof()) {
                txtNomVen->setText(rs.texto(QStringLiteral("Nombre")).trimmed() + QLatin1Char(' ') +
                                   rs.texto(QStringLiteral("Apellido")).trimmed());
                txtNomVen->setFocus();
            }
        } else if (c == txtCodigo && !texto.isEmpty()) {
            Recordset rs;
            if (variante_.rif_de_proveedor) {
                if (variante_.rif_de_proveedor(*this))
                    rs.abrir(QStringLiteral("SELECT tipo, nombre FROM proveedor WHERE codprov = ?"), {texto});
                else
                    rs.abrir(QStringLiteral("SELECT tipo, razonsocial AS nombre FROM clientes WHERE codigo = ?"), {texto});
                if (rs.eof()) return;
                txtTipo->setText(rs.texto(QStringLiteral("tipo")));
                lblNombre->setText(rs.texto(QStringLiteral("nombre")));
            } else if (variante_.caja_cliente && variante_.cliente_por_codigo) {
                rs.abrir(QStringLiteral("SELECT tipo, razonsocial FROM clientes WHERE codigo = ?"), {texto});
                if (rs.eof()) return;
                txtTipo->setText(rs.texto(QStringLiteral("tipo")));
                lblNombre->setText(rs.texto(QStringLiteral("razonsocial")));
            } else if (variante_.caja_cliente) {
                rs.abrir(QStringLiteral("SELECT tipo, razonsocial FROM clientes WHERE codigo = ? AND tipo = ?"), {texto, txtTipo->text()});
                if (rs.eof()) return;
                txtTipo->setText(rs.texto(QStringLiteral("tipo")));
                lblNombre->setText(rs.texto(QStringLiteral("razonsocial")));
            } else {
                rs.abrir(QStringLiteral("SELECT nombre FROM proveedor WHERE codprov = ?"), {texto});
                if (!rs.eof()) lblNombre->setText(rs.texto(QStringLiteral("nombre")));
            }
        }
    } catch (const ErrorBD&) {
        // the boxes keep what they held
    }
}

// ---------------------------------------------------------------- loading, keys, window

void MarcoReporte::terminar_carga() {
    if (cargado_) return;
    cargado_ = true;
    if (fraSeleccion && filas_propias_ == 0 && capa_filtros_->count() == 0) fraSeleccion->hide();
    const auto entrada = [this] {
        if (!variante_.auditoria_entrada) return;
        try {
            registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        } catch (const ErrorBD&) {
            // an audit row that cannot be written is left out, and nothing is shown
        }
    };
    if (variante_.auditoria_antes_del_estilo && !carga_detenida_) entrada();
    if (variante_.estilo) aplicar_estilo_formulario(this);
    if (carga_detenida_) {
        fpReporte->aplicar_estructura();
        return;
    }
    if (!variante_.auditoria_antes_del_estilo) entrada();
    if (DTPDesde) DTPDesde->setDate(fecha_inicial(variante_.desde_inicial, variante_.fechas_vacias));
    if (DTPHasta) DTPHasta->setDate(fecha_inicial(variante_.hasta_inicial, hasta_opcional(variante_)));
    cargar_grupos();
    cargar_monedas();
    if (variante_.filas_iniciales >= 0 || variante_.columnas_iniciales >= 0)
        dimensionar_hoja_reporte(*hoja_, std::max(0, variante_.filas_iniciales), std::max(0, variante_.columnas_iniciales));
    if (!variante_.titulo_inicial.isEmpty() || variante_.encabezado_inicial)
        preparar_encabezado_reporte(*hoja_, variante_.titulo_inicial, variante_.columnas_direccion, false, 1, 1, 2, 3, false, 2);
    fpReporte->aplicar_estructura();
    if (variante_.construir_al_cargar) construir();
}

void MarcoReporte::aplicar_margenes() {
    if (!variante_.margenes) return;
    const MargenesImpresion& propios = *variante_.margenes;
    MargenesImpresion& m = margenes_impresion();
    const auto poner = [](long& actual, long propio) {
        if (propio != MargenesImpresion::sin_cambio) actual = propio;
    };
    poner(m.izquierdo, propios.izquierdo);
    poner(m.derecho, propios.derecho);
    poner(m.superior, propios.superior);
    poner(m.inferior, propios.inferior);
}

bool MarcoReporte::tecla(int k) {
    if (!variante_.teclas) return true;
    try {
        if (k == Qt::Key_F5) VerReporte();
        else if (k == Qt::Key_F6 && variante_.f6_pie_sin_fecha) {
            empresa().pie_con_fecha_usuario = 0;
            try {
                imprimir();
            } catch (const std::exception&) {
            }
            empresa().pie_con_fecha_usuario = -1;
        } else if (k == Qt::Key_F6) imprimir();
        else if (k == Qt::Key_F7) exportar();
    } catch (const std::exception&) {
        // each action reports its own failures; the form stays open
    }
    return true;
}

bool MarcoReporte::eventFilter(QObject* o, QEvent* e) {
    auto* c = qobject_cast<QLineEdit*>(o);
    if (!c) return false;
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            buscar_codigo(c, true);
            return true;
        }
    } else if (e->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
            buscar_codigo(c, false);
            return true;
        }
    }
    return false;
}

void MarcoReporte::dejar_codigo(QLineEdit* c) {
    if (c == txtCodigo && !variante_.cliente_al_salir) return;
    if (c == txtCodigo && variante_.caja_cliente && variante_.tipo_vacio_al_salir && c->text().isEmpty()) txtTipo->clear();
    else if (c != txtcodart || variante_.articulo_al_salir) describir_codigo(c);
}

void MarcoReporte::showEvent(QShowEvent* e) {
    terminar_carga();
    if (variante_.dialogo_fijo && isWindow() && !e->spontaneous() && minimumSize() != maximumSize()) {
        // the size its opener gave it, kept; the middle of the screen, not of the program's window
        setFixedSize(size());
        if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
            QRect r(QPoint(0, 0), size());
            r.moveCenter(pantalla->availableGeometry().center());
            move(r.topLeft());
        }
    }
    QWidget::showEvent(e);
    // the size its opening gives the window, once the opening has ended
    if (!tam_ventana_dado_.isValid() && !variante_.dialogo)
        QTimer::singleShot(0, this, [this] {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !tam_ventana_dado_.isValid()) tam_ventana_dado_ = sub->size();
        });
}

// Built, the sheet may be wider than the window, which opened when the sheet held no more than
// its heading: a window the program sized (not the user) widens to show the sheet's columns
// whole, its amounts at the right among them, as far as the workspace holds it.
void MarcoReporte::ensanchar_a_la_hoja() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || !sub->mdiArea() || sub->isMaximized() || sub->isMinimized() || sub->size() != tam_ventana_dado_) return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int falta = fpReporte->sizeHint().width() - fpReporte->width();
    const QRect libre = sub->mdiArea()->viewport()->rect();
    const int ancho = qMin(sub->width() + falta, libre.width());
    if (ancho <= sub->width()) return;
    sub->setGeometry(qMax(0, qMin(sub->x(), libre.width() - ancho)), sub->y(), ancho, sub->height());
    tam_ventana_dado_ = sub->size();
}

void MarcoReporte::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // the label is placed at the first resize that gives the window its width, and left there
    if (variante_.etiqueta_empresa && width() > 0) agregar_encabezado_empresa(this, false);
}

void MarcoReporte::closeEvent(QCloseEvent* e) {
    if (construyendo_) {
        // the build stops at its next row and the window closes then
        cancelar_ = true;
        cerrar_al_terminar_ = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// ---------------------------------------------------------------- build, print, export

bool MarcoReporte::avanzar(int filas) {
    filas_construidas_ += filas;
    if (reloj_.elapsed() >= 100) {
        if (variante_.texto_procesando.isEmpty() && !lblproceso)
            lblProcesar->setText(QStringLiteral("Espere Procesando... %1").arg(filas_construidas_));
        QCoreApplication::processEvents();
        reloj_.restart();
    }
    return !cancelar_ && !rehacer_;
}

bool MarcoReporte::paso(const QString& texto) {
    if (lblproceso) lblproceso->setText(texto);
    QCoreApplication::processEvents();
    reloj_.restart();
    return !cancelar_ && !rehacer_;
}

void MarcoReporte::terminar_progreso() {
    if (puntero_puesto_) {
        QApplication::restoreOverrideCursor();
        puntero_puesto_ = false;
    }
    lblProcesar->hide();
    if (lblproceso) lblproceso->clear();
}

ResultadoReporte MarcoReporte::construir() {
    if (construyendo_) return ResultadoReporte::Rechazado;
    if (!rutina_) return ResultadoReporte::Hecho;
    construyendo_ = true;
    cancelar_ = false;
    rechazado_ = false;
    aviso_rechazo_.clear();
    filas_construidas_ = 0;
    moneda_ = MonedaReporte{};
    moneda_.simbolo = empresa().empresa_id_mon;
    const ServiciosMarcoReporte& s = servicios_marco_reporte();
    if (cmbMoneda && cmbMoneda->currentIndex() > 0 && s.moneda) moneda_ = s.moneda(cmbMoneda->currentIndex());
    if (variante_.tasa_al_construir && txtValor)
        txtValor->setText(formatear_numero(s.moneda_compartida ? s.moneda_compartida(moneda_) : moneda_.tasa,
                                           empresa().formato_numero));
    lblProcesar->setText(variante_.texto_procesando.isEmpty() ? QStringLiteral("Espere Procesando...") : variante_.texto_procesando);
    lblProcesar->setVisible(!lblproceso || !variante_.texto_procesando.isEmpty());
    const bool puntero = variante_.puntero_espera && !sin_foco_ni_puntero(variante_, *this);
    if (puntero) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        puntero_puesto_ = true;
    }
    reloj_.start();
    ResultadoReporte r = ResultadoReporte::Hecho;
    QString error;
    const auto auditar = [this] {
        try {
            // an empty text: this report writes no audit row
            const QString accion = variante_.auditoria_reporte(*this);
            if (!accion.isEmpty()) registrar_auditoria(accion, this);
        } catch (const ErrorBD&) {
            // (as at the entry: no row, no box)
        }
    };
    if (variante_.auditoria_al_empezar && variante_.auditoria_reporte) auditar();
    // the view takes the rows once they are all written: laid out again at every progress
    // turn, it measured the whole sheet each time
    fpReporte->modelo()->suspender(true);
    try {
        // the view is told once of every cell the report wrote, not once per cell
        const Hoja::AvisosJuntos juntos(*hoja_);
        do {
            // a newer build asked for meanwhile starts again from the filters as they stand now
            rehacer_ = false;
            filas_construidas_ = 0;
            rutina_(*this, *hoja_);
        } while (rehacer_ && !cancelar_);
        if (cancelar_) r = ResultadoReporte::Cancelado;
        else if (rechazado_) r = ResultadoReporte::Rechazado;
    } catch (const ErrorBD& e) {
        error = e.mensaje();
        r = ResultadoReporte::Fallido;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        r = ResultadoReporte::Fallido;
    }
    rehacer_ = false;
    fpReporte->modelo()->suspender(false);
    terminar_progreso();
    if (r == ResultadoReporte::Hecho && variante_.bloquear) bloquear_hoja_reporte(*hoja_);
    fpReporte->aplicar_estructura();
    if (variante_.ensanchar_tras_construir) ensanchar_a_la_hoja();
    construyendo_ = false;
    if (r == ResultadoReporte::Fallido) {
        // The rows written so far stay in the sheet; the box says what failed.
        const TipoMensaje caja = variante_.caja_error ? variante_.caja_error(*this) : TipoMensaje::Advertencia;
        if (caja == TipoMensaje::Advertencia)
            mostrar_advertencia(QString(), error);
        else
            ui().mensaje(caja, caja == TipoMensaje::Sencillo ? QCoreApplication::applicationName() : sesion().titulo_advertencia, error);
    } else if (r == ResultadoReporte::Rechazado && !aviso_rechazo_.isEmpty()) {
        mostrar_advertencia(aviso_rechazo_);
    } else if (r == ResultadoReporte::Hecho && variante_.auditoria_reporte && !variante_.auditoria_al_empezar) {
        auditar();
    }
    if (cerrar_al_terminar_) {
        cerrar_al_terminar_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
    return r;
}

void MarcoReporte::VerReporte() {
    if (construyendo_) {
        // one build at a time, unless the form builds again from the newer filters
        if (variante_.ver_rehace) rehacer_ = true;
        return;
    }
    if (variante_.foco_en_hoja && !sin_foco_ni_puntero(variante_, *this) && fpReporte->isVisible()) fpReporte->setFocus();
    construir();
}

void MarcoReporte::imprimir() {
    if (construyendo_) return;
    // with the margins as they stand: the form's own are set when it becomes active, and a change
    // made in the preview holds for later printouts until then
    imprimir_reporte_formulario(this);
}

void MarcoReporte::exportar() {
    if (construyendo_) return;
    exportar_reporte_formulario(this);
}

}  // namespace morvel
