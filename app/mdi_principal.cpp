#include "app/mdi_principal.h"

#include "app/agenda.h"
#include "app/arranque.h"
#include "app/despacho.h"
#include "app/frm_principal.h"
#include "app/frm_mas_usados.h"
#include "app/frm_odbc_logon.h"
#include "app/menus.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/marco_reporte.h"
#include "core/valores.h"
#include "fiscal/puerto_fiscal.h"
#include "inventory/consultas_costo.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

namespace morvel {

namespace {

QPointer<MdiPrincipal> g_instancia;

struct Boton {
    const char* clave;
    const char* titulo;
    const char* ayuda;
    QStyle::StandardPixmap icono;
};

// The buttons have no keys of their own: "Ver (F5)", "Imprimir (F6)" and "Exportar Excel (F7)"
// name the keys that the child windows themselves answer, so that one key press runs its
// action once.
constexpr Boton kBotones[] = {
    {"Usuario", "Cambiar Usuario", "Cambiar Usuario o de Empresa", QStyle::SP_DirHomeIcon},
    {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
    {"Facturas", "Facturas", "Ventas Diarias", QStyle::SP_FileIcon},
    {"Ver", "Ver (F5)", "Visualiza la información del reporte seleccionado", QStyle::SP_FileDialogContentsView},
    {"Imprimir", "Imprimir (F6)", "Imprime la información del reporte seleccionado", QStyle::SP_DialogApplyButton},
    {"Exportar", "Exportar Excel (F7)", "Exporta el documento a Excel", QStyle::SP_DriveFDIcon},
    {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
    {"Guardar", "Guardar", "Guarda la información suministrada", QStyle::SP_DialogSaveButton},
    {"Eliminar", "Eliminar", "Elimina la información seleccionada", QStyle::SP_TrashIcon},
    {"Inicio", "Inicio", "Vuelve al menú principal del sistema", QStyle::SP_ArrowBack},
    {"Seniat", "SENIAT", "", QStyle::SP_CustomBase},
    {"usados", "Más usados", "Seleccione los formularios más usados en el sistema", QStyle::SP_FileDialogDetailedView},
    {"Salir", "Salir", "Cierra la aplicación Morvel ERP", QStyle::SP_DialogCloseButton},
};

// Calls a public procedure of a child window when it has one; nothing otherwise.
void llamar_si_existe(QObject* o, const char* procedimiento) {
    if (o && o->metaObject()->indexOfMethod(QByteArray(procedimiento) + "()") >= 0)
        QMetaObject::invokeMethod(o, procedimiento);
}

QWidget* hijo_activo(QMdiArea* area) {
    QMdiSubWindow* s = area ? area->activeSubWindow() : nullptr;
    return s ? s->widget() : nullptr;
}

// The child window of the main window that holds a control, or nullptr.
QWidget* ventana_hija_de(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub->widget() == w ? w : nullptr;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// F5, F6 and F7 released in a child window reach the window itself first, whichever of its
// controls has the focus (a text box keeps the key releases it gets), then the control as
// usual; the window sees each release once. The report frames answer these keys themselves.
class TeclasVentanaHija : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyRelease || enviando_ || !o->isWidgetType()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_F5 && k->key() != Qt::Key_F6 && k->key() != Qt::Key_F7) return false;
        QPointer<QWidget> w = static_cast<QWidget*>(o);
        QPointer<QWidget> ventana = ventana_hija_de(w);
        if (entregando_ == e) return w == ventana;  // on its way up: the window has had it
        if (!ventana || w == ventana || marco_reporte_de(w)) return false;
        QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), ushort(k->count()));
        enviando_ = true;
        QCoreApplication::sendEvent(ventana, &copia);
        enviando_ = false;
        // then the control, as the release would have reached it
        if (w) {
            entregando_ = e;
            QCoreApplication::sendEvent(w, e);
            entregando_ = nullptr;
        }
        e->accept();
        return true;
    }

private:
    const QEvent* entregando_ = nullptr;
    bool enviando_ = false;
};

}  // namespace

MdiPrincipal* MdiPrincipal::instancia() { return g_instancia; }

MdiPrincipal::MdiPrincipal(QWidget* parent) : QMainWindow(parent) {
    g_instancia = this;
    setObjectName(QStringLiteral("MdiPrincipal"));
    setProperty("Tag", QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Menú Principal"));
    setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("area"));
    setCentralWidget(area_);
    fijar_area_mdi(area_);
    qApp->installEventFilter(new TeclasVentanaHija(this));
    // A form opens at its own size even when the one in front of it is maximised (the home page is).
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A window that closes hands the front to the one used before it. In the order of creation
    // the next window after the newest is the first one, the maximised home page, which would
    // then cover every other open window as if they had closed too.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // a form taller or wider than a small screen's workspace can be scrolled wholly into view
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    construir_menus();
    construir_barra();
    // The window takes the whole screen: its menus, its toolbar and the home page show whole.
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const QRect libre = pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1024, 700);
    setGeometry(libre);
    setWindowState(windowState() | Qt::WindowMaximized);
}

MdiPrincipal::~MdiPrincipal() {
    if (g_instancia == this) g_instancia = nullptr;
}

void MdiPrincipal::construir_menus() {
    for (const EntradaMenu& e : entradas_menu()) {
        const QString objeto = QString::fromUtf8(e.objeto);
        const QString titulo = QString::fromUtf8(e.titulo);
        QMenu* padre = *e.padre ? menus_.value(QString::fromUtf8(e.padre)) : nullptr;
        if (e.apertura == Apertura::Submenu) {
            auto* m = new QMenu(titulo, this);
            m->setObjectName(objeto);
            m->menuAction()->setObjectName(objeto);
            menus_.insert(objeto, m);
            acciones_.insert(objeto, m->menuAction());
            if (padre)
                padre->addMenu(m);
            else if (!e.tiene(Oculta))
                menuBar()->addMenu(m);
            continue;
        }
        QAction* a = nullptr;
        if (e.apertura == Apertura::Separador) {
            a = padre ? padre->addSeparator() : nullptr;
            if (!a) continue;
            // A caption "-" only marks the line; a text on a separator would be drawn as a heading.
            if (titulo != QLatin1String("-")) a->setText(titulo);
        } else {
            a = new QAction(titulo, this);
            if (*e.atajo) a->setShortcut(QKeySequence(QString::fromUtf8(e.atajo)));
            const EntradaMenu* ep = &e;
            connect(a, &QAction::triggered, this, [ep] { ejecutar_entrada_menu(*ep); });
            if (padre) padre->addAction(a);
        }
        a->setObjectName(objeto);
        // Templates of the dynamic lists stay hidden; their items appear at the first refresh.
        if (e.tiene(Oculta) && *e.padre && e.apertura == Apertura::Accion && !*e.formulario) a->setVisible(false);
        if (e.tiene(Dinamica)) a->setVisible(false);
        acciones_.insert(objeto, a);
    }
}

void MdiPrincipal::construir_barra() {
    barra_ = addToolBar(QStringLiteral("Toolbar1"));
    barra_->setObjectName(QStringLiteral("Toolbar1"));
    barra_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra_->setMovable(false);
    for (const Boton& b : kBotones) {
        if (!b.clave) {
            barra_->addSeparator();
            continue;
        }
        const QString clave = QString::fromUtf8(b.clave);
        QAction* a = barra_->addAction(QString::fromUtf8(b.titulo));
        a->setObjectName(clave);
        a->setToolTip(QString::fromUtf8(b.ayuda));
        if (b.icono != QStyle::SP_CustomBase) a->setIcon(style()->standardIcon(b.icono));
        connect(a, &QAction::triggered, this, [this, clave] { pulsar_boton(clave); });
        botones_.insert(clave, a);
    }
    // The tenth button is off in the design and nothing switches it on.
    botones_.value(QStringLiteral("Seniat"))->setEnabled(false);
    barra_->setMouseTracking(true);
    barra_->installEventFilter(this);
}

bool MdiPrincipal::eventFilter(QObject* o, QEvent* e) {
    if (o == barra_ && e->type() == QEvent::MouseMove) puntero_barra_ = static_cast<QMouseEvent*>(e)->position().toPoint();
    return QMainWindow::eventFilter(o, e);
}

void MdiPrincipal::refrescar() {
    try {
        aplicar_estilo_formulario(this);
        const auto& emp = empresa();
        setWindowTitle(QStringLiteral("Menú Principal") + QString(10, QLatin1Char(' ')) + emp.empresa_rif +
                       QLatin1Char(' ') + emp.empresa_razon_social);
        empresa().pie_con_fecha_usuario = -1;
        renovar_agenda_usuario(conexion(), sesion().usuario_nombre);
        registrar_auditoria(QStringLiteral("Entró al Tarvelin"), this);
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
        FrmPrincipal* inicio = FrmPrincipal::abrir();
        Q_UNUSED(inicio);
        empresa().fecha_ultimo_cierre_contable = buscar_fecha_ultimo_cierre_contable();
        area_->setBackground(QApplication::palette().brush(QPalette::Dark));
        if (!entradas_dinamicas_) agregar_entradas_dinamicas();
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void MdiPrincipal::agregar_entradas_dinamicas() {
    for (const EntradaMenu& e : entradas_menu())
        if (e.tiene(Dinamica))
            if (QAction* a = acciones_.value(QString::fromUtf8(e.objeto))) a->setVisible(true);
    entradas_dinamicas_ = true;
}

void MdiPrincipal::habilitar_menus_por_permiso() {
    QString tipo, codigo;
    try {
        // a rights key that does not split stops the pass before any menu is switched off
        if (!separar_clave_derechos(sesion().usuario_tipo_codigo, tipo, codigo))
            throw std::runtime_error("La clave de derechos del usuario no es válida");
        for (const EntradaMenu& e : entradas_menu())
            if (e.apertura == Apertura::Submenu && *e.codigo) acciones_.value(QString::fromUtf8(e.objeto))->setEnabled(false);
        Recordset rs;
        rs.abrir(conexion(),
                 QStringLiteral("SELECT m.codigo FROM permisologia p INNER JOIN menu m ON p.men_id = m.codigo "
                                "WHERE m.principal = ? AND p.codigo = ? AND p.tipo = ?"),
                 {sesion().dialecto_verdadero, codigo, tipo});
        for (; !rs.eof(); rs.siguiente()) {
            const QByteArray c = rs.texto(QStringLiteral("codigo")).toUtf8();
            for (const EntradaMenu& e : entradas_menu())
                if (e.apertura == Apertura::Submenu && *e.codigo && c == e.codigo)
                    acciones_.value(QString::fromUtf8(e.objeto))->setEnabled(true);
        }
    } catch (const std::exception& ex) {
        mostrar_advertencia(QString(), QString::fromUtf8(ex.what()));
    }
    // The home page, shown (and activated) by the refresh before the rights were applied, greys
    // the pictures of the menus just switched off.
    if (FrmPrincipal* inicio = FrmPrincipal::instancia()) inicio->atenuar_modulos();
}

bool MdiPrincipal::event(QEvent* e) {
    // (shown too: a screen without a window manager never activates the window)
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) al_activar();
    return QMainWindow::event(e);
}

void MdiPrincipal::al_activar() {
    // The date of the first stock movement, against which the document forms check a posting.
    if (conexion().abierta()) {
        try {
            cargar_fecha_primer_inventario();
        } catch (const std::exception& ex) {
            mostrar_advertencia(QString(), QString::fromUtf8(ex.what()));
            return;
        }
    }
    const AjustesEmpresa& a = empresa();
    auto ocultar = [this](const char* o) {
        if (QAction* x = acciones_.value(QString::fromLatin1(o))) x->setVisible(false);
    };
    if (a.empresa_consulta != sesion().dialecto_verdadero) {  // "not True": 0, and any other value but True
        ocultar("mn_pol");
        ocultar("mn_rop");
    }
    if (a.empresa_medico == 0 && a.empresa_consulta == 0 && a.empresa_clinica == 0) {
        for (const char* o : {"mn_pol", "mn_rop", "mn_med", "mn_rvpm", "mn_plg"}) ocultar(o);
    }
}

void MdiPrincipal::pulsar_boton(const QString& clave) {
    // A failure of the child window's procedure ends the action without a message.
    try {
        accion_boton(clave);
    } catch (const std::exception&) {
    }
}

void MdiPrincipal::accion_boton(const QString& clave) {
    QWidget* hijo = hijo_activo(area_);
    FrmPrincipal* inicio = FrmPrincipal::instancia();
    if (clave == QLatin1String("Usuario")) {
        frmODBCLogon login(this);
        ui().ejecutar_modal(login);
    } else if (clave == QLatin1String("Facturas")) {
        // The daily sales browser as a child window, its use counted; the button tests no right.
        if (QWidget* f = formulario(QStringLiteral("FrmVentasDiarias"))) abrir_formulario_hijo(f, true);
    } else if (clave == QLatin1String("Ver")) {
        if (MarcoReporte* m = marco_reporte_de(hijo)) m->VerReporte();
        else llamar_si_existe(hijo, "VerReporte");
    } else if (clave == QLatin1String("Imprimir")) {
        imprimir();
    } else if (clave == QLatin1String("Exportar")) {
        // the child's report grid "fpReporte"; a child without one exports nothing
        if (MarcoReporte* m = marco_reporte_de(hijo)) m->exportar();
        else if (hijo && formulario_tiene_control(hijo, QStringLiteral("fpReporte"))) exportar_reporte_formulario(hijo);
    } else if (clave == QLatin1String("Guardar")) {
        llamar_si_existe(hijo, "Guardar");
    } else if (clave == QLatin1String("Eliminar")) {
        llamar_si_existe(hijo, "Eliminar");
    } else if (clave == QLatin1String("Inicio")) {
        if (inicio && hijo != inicio) FrmPrincipal::abrir();
    } else if (clave == QLatin1String("usados")) {
        FrmMasUsados usados(this);
        usados.move(mapToGlobal(QPoint(puntero_barra_.x() - usados.width(), barra_->height() + puntero_barra_.y())));
        ui().ejecutar_modal(usados);
    } else if (clave == QLatin1String("Salir")) {
        if (hijo && hijo != inicio) {
            if (QMdiSubWindow* s = area_->activeSubWindow()) s->close();
        } else {
            close();
        }
    }
}

void MdiPrincipal::imprimir() {
    QWidget* hijo = hijo_activo(area_);
    if (!hijo) return;
    if (MarcoReporte* m = marco_reporte_de(hijo)) {
        m->imprimir();
        return;
    }
    // the report grid "fpReporte" through the preview; else the child's own printing, when it has one
    if (formulario_tiene_control(hijo, QStringLiteral("fpReporte"))) {
        imprimir_reporte_formulario(hijo);
        return;
    }
    llamar_si_existe(hijo, "imprimir");
}

bool MdiPrincipal::cerrar_programa() {
    if (cerrando_) return true;
    if (!autorizar_salida(FrmPrincipal::instancia())) return false;
    cerrando_ = true;
    if (empresa().empresa_impresora_fiscal > 0) cerrar_puerto_fiscal();
    terminar_programa();
    return true;
}

void MdiPrincipal::closeEvent(QCloseEvent* e) {
    if (!cerrar_programa()) {
        e->ignore();
        return;
    }
    area_->closeAllSubWindows();
    e->accept();
}

}  // namespace morvel
