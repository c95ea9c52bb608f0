#include "app/frm_principal.h"

#include "app/despacho.h"
#include "app/arranque.h"
#include "app/mdi_principal.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "fiscal/puerto_fiscal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

QPointer<FrmPrincipal> g_inicio;

struct Atajo {
    int modo;
    const char* clave;
    const char* texto;
    const char* codigo;
    const char* formulario;
    bool modal;
};

// Shortcuts of each module: double-click tests the code and opens the form (no use counted).
constexpr Atajo kAtajos[] = {
    {0, "M1", "Usuarios ", "06.010", "FrmVend", true},
    {0, "M2", "Tipo de Documentos ", "06.004", "FrmTipoDoc", true},
    {0, "M3", "I.V.A. ", "06.008", "FrmIva", true},
    {1, "C1", "Plan de Cuentas", "01.001", "FrmCtaCont", true},
    {1, "C2", "Asientos Contables ", "01.002", "FrmDetAsi", false},
    {1, "C3", "Contabilizar Automaticamente ", "01.004", "FrmAsiAut", false},
    {2, "V1", "Artículos ", "04.001", "FrmDetArt", false},
    {2, "V2", "Clientes", "04.003", "FrmDetClientes", false},
    {2, "V3", "Ventas Díarias ", "04.004", "FrmVentasDiarias", false},
    {2, "V4", "CXC", "04.009", "FrmCxC", true},
    {3, "P1", "Crear Proveedores", "03.002", "FrmDetProv", false},
    {3, "P2", "Compras Díarias ", "03.003", "FrmComprasDiarias", false},
    {3, "P3", "Relación de Gastos", "03.005", "FrmRelGto", false},
    {3, "P4", "CXP", "03.006", "FrmCXP", true},
    {4, "R1", "Libro de Ventas ", "04.017.001.001", "FrmLibroVentas", false},
    {4, "R2", "Libro de Compras", "03.013.001", "FrmLibroCompras", false},
    {4, "R3", "Movimientos Bancarios", "02.010.001", "FrmRepMovBancos", false},
    {4, "R4", "CXC ", "04.017.008", "FrmRepCxc", false},
    {4, "R5", "CXP", "03.013.004", "FrmRepCxP", false},
    {4, "R6", "Artículos", "03.013.011", "FrmRepArt", false},
};

QString login_guardado() {
    return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("Usr")).toString();
}

QToolButton* imagen(QWidget* padre, const char* nombre, const QString& texto, QStyle::StandardPixmap icono) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setText(texto);
    b->setIcon(padre->style()->standardIcon(icono));
    b->setIconSize(QSize(48, 48));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setMouseTracking(true);
    return b;
}

}  // namespace

QString direccion_web_fabricante() {
    return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Sistema"), QStringLiteral("Web"),
                       QStringLiteral("https://morvel.example/"))
        .toString();
}

FrmPrincipal* FrmPrincipal::instancia() { return g_inicio; }

FrmPrincipal* FrmPrincipal::abrir() {
    FrmPrincipal* f = g_inicio;
    QMdiArea* area = area_mdi();
    const bool nueva = !f;
    if (!f) {
        f = new FrmPrincipal;
        if (area) {
            QMdiSubWindow* sub = area->addSubWindow(f);
            sub->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    if (sub) {
        sub->hide();
        sub->showMaximized();
        if (area) area->setActiveSubWindow(sub);
    } else {
        f->show();
    }
    if (nueva) {
        // a new page is loaded and activated (the stock list and reminder show over it) once it
        // fills the workspace; from then on each activation of its window activates it
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        f->al_cargar();
        // the login writes the page's labels after each login; at the first one the page is
        // loaded here, so they are written once it is loaded
        f->actualizar_lista();
        if (sub && area) {
            QObject::connect(area, &QMdiArea::subWindowActivated, f, [f](QMdiSubWindow* s) {
                if (s && s->widget() == f) f->al_activar();
            });
            f->al_activar();
        }
    }
    return f;
}

FrmPrincipal::FrmPrincipal(QWidget* parent) : QWidget(parent) {
    g_inicio = this;
    setObjectName(QStringLiteral("FrmPrincipal"));
    setWindowTitle(QStringLiteral("Inicio"));
    setAttribute(Qt::WA_DeleteOnClose);

    ImgMaster = imagen(this, "ImgMaster", QStringLiteral("Configuración"), QStyle::SP_FileDialogInfoView);
    ImgCont = imagen(this, "ImgCont", QStringLiteral("Contabilidad"), QStyle::SP_FileDialogListView);
    Imgvta = imagen(this, "Imgvta", QStringLiteral("Ventas"), QStyle::SP_ArrowUp);
    ImgCpra = imagen(this, "ImgCpra", QStringLiteral("Compras"), QStyle::SP_ArrowDown);
    ImgRte = imagen(this, "ImgRte", QStringLiteral("Reportes"), QStyle::SP_FileDialogDetailedView);
    ImgNota = imagen(this, "ImgNota", QStringLiteral("Notas"), QStyle::SP_MessageBoxInformation);
    lblEmpresa = new QLabel(this);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    lblDireccion = new QLabel(this);
    lblDireccion->setObjectName(QStringLiteral("lblDireccion"));
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setFont(QFont(QStringLiteral("Lucida Sans"), 9, QFont::Bold));
    lblInfor = new QLabel(this);
    lblInfor->setObjectName(QStringLiteral("lblInfor"));
    lblWeb = new QLabel(this);
    lblWeb->setObjectName(QStringLiteral("lblWeb"));
    lblWeb->setText(direccion_web_fabricante());
    lblWeb->setCursor(Qt::PointingHandCursor);
    lblWeb->installEventFilter(this);
    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ListaMenu = new QListWidget(this);
    ListaMenu->setObjectName(QStringLiteral("ListaMenu"));

    auto* imagenes = new QHBoxLayout;
    for (QToolButton* b : {ImgMaster, ImgCont, Imgvta, ImgCpra, ImgRte, ImgNota}) {
        imagenes->addWidget(b);
        b->installEventFilter(this);
    }
    imagenes->addStretch();
    auto* cabecera = new QVBoxLayout;
    cabecera->addWidget(lblEmpresa);
    cabecera->addWidget(lblDireccion);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(ImageLogo);
    arriba->addLayout(cabecera, 1);
    arriba->addWidget(lblInfo);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(imagenes);
    todo->addWidget(lblInfor);
    todo->addWidget(ListaMenu, 1);
    todo->addWidget(lblWeb);

    const std::pair<QToolButton*, int> modos[] = {{ImgMaster, 0}, {ImgCont, 1}, {Imgvta, 2},
                                                  {ImgCpra, 3},   {ImgRte, 4},  {ImgNota, 5}};
    for (const auto& [b, m] : modos) {
        const int modo = m;
        connect(b, &QToolButton::clicked, this, [this, modo] { elegir_modo(modo); });
    }
    connect(ListaMenu, &QListWidget::itemDoubleClicked, this, &FrmPrincipal::abrir_entrada);

    aplicar_estilo_formulario(this);
}

FrmPrincipal::~FrmPrincipal() {
    if (g_inicio == this) g_inicio = nullptr;
}

void FrmPrincipal::al_cargar() {
    // Each step ignores its own failure.
    try {
        empresa().mm_activo = leer_opcion_empresa(QStringLiteral("multimoneda")) ? sesion().dialecto_verdadero : 0;
    } catch (const ErrorBD&) {
    }
    if (sesion().usuario_alerta_inventario != 0 && formulario_registrado(QStringLiteral("FrmLvence")))
        mostrar_formulario_modal(formulario(QStringLiteral("FrmLvence")));
    // Ends the sibling program QRT.exe where the system has the tool that ends programs.
    const QString fin = QStandardPaths::findExecutable(QStringLiteral("taskkill"));
    if (!fin.isEmpty()) lanzador().iniciar(fin, {QStringLiteral("/IM"), QStringLiteral("QRT.exe"), QStringLiteral("/F")}, false);
}

bool FrmPrincipal::eventFilter(QObject* o, QEvent* e) {
    static const std::pair<const char*, const char*> kAyudas[] = {
        {"ImgMaster", "Configuración básica del sistema"},
        {"ImgCont", "Registre los asientos contables de forma manual o automática"},
        {"Imgvta", "Registre las ventas y visualice las cuentas por cobrar"},
        {"ImgCpra", "Registre las compras y relación de gastos"},
        {"ImgRte", "Reportes principales"},
        {"ImgNota", "Haz clic sobre la imagen para ver las notas y doble clic si quieres agregar una nueva"},
    };
    if (o == lblWeb && e->type() == QEvent::MouseButtonRelease) {
        lanzador().abrir_documento(direccion_web_fabricante());
        return true;
    }
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        for (const auto& [n, t] : kAyudas)
            if (o->objectName() == QLatin1String(n)) lblInfor->setText(QString::fromUtf8(t));
    }
    if (o == ImgNota && e->type() == QEvent::MouseButtonDblClick) {
        traspaso().nota_id = 0;
        if (formulario_registrado(QStringLiteral("FrmNotas")))
            mostrar_formulario_modal(formulario(QStringLiteral("FrmNotas")));
        else
            mostrar_informacion(mensaje_no_disponible(QStringLiteral("Notas")));
        return true;
    }
    return QWidget::eventFilter(o, e);
}

QString FrmPrincipal::informacion_sistema() const {
    const QDateTime ya = ahora();
    QString hora = ya.toString(QStringLiteral("dd/MM/yyyy h:mmAP"));
    hora.replace(QLatin1String("AM"), QLatin1String("Am")).replace(QLatin1String("PM"), QLatin1String("Pm"));
    QString base;
    try {
        base = conexion().base_datos();
    } catch (const std::exception&) {
    }
    const QString fin = QStringLiteral("\r\n");
    return QStringLiteral("Version: ") + QCoreApplication::applicationVersion() + fin + QStringLiteral("Hora: ") + hora +
           fin + QStringLiteral("Ruta: ") + carpeta_datos() + fin + QStringLiteral("Base de Datos: ") + base + fin +
           QStringLiteral("Producto: ") + QCoreApplication::applicationName() + fin;
}

void FrmPrincipal::escribir_empresa() {
    lblEmpresa->setText(empresa().empresa_rif + QLatin1Char(' ') + empresa().empresa_razon_social);
    lblDireccion->setText(empresa().empresa_dir_fiscal);
    lblEmpresa->adjustSize();
    lblDireccion->adjustSize();
}

void FrmPrincipal::actualizar_lista() {
    escribir_empresa();
    lblInfo->setText(informacion_sistema());
}

void FrmPrincipal::elegir_modo(int modo) {
    modo_ = modo;
    cargar_lista();
}

void FrmPrincipal::cargar_lista() {
    ListaMenu->clear();
    if (modo_ == 5) {
        cargar_notas_compartidas();
        return;
    }
    ListaMenu->setViewMode(QListView::IconMode);
    for (const Atajo& a : kAtajos) {
        if (a.modo != modo_) continue;
        auto* it = new QListWidgetItem(style()->standardIcon(a.modal ? QStyle::SP_FileDialogDetailedView
                                                                     : QStyle::SP_FileIcon),
                                       QString::fromUtf8(a.texto), ListaMenu);
        it->setData(Qt::UserRole, QString::fromLatin1(a.clave));
    }
}

void FrmPrincipal::cargar_notas_compartidas() {
    ListaMenu->clear();
    ListaMenu->setViewMode(QListView::ListMode);
    const QString usuario = login_guardado();
    int n = 0;
    try {
        Recordset rs;
        rs.abrir(conexion(),
                 QStringLiteral("SELECT cno_des, cno_usu, nco_usu, cno_id, cno_fec FROM cnotas INNER JOIN ncomp ON "
                                "cno_id = nco_id WHERE nco_usu = ? AND nco_ver <> 0"),
                 {usuario});
        for (; !rs.eof(); rs.siguiente()) {
            const QString autor = rs.texto(QStringLiteral("cno_usu"));
            QString texto;
            if (autor.compare(usuario, Qt::CaseInsensitive) != 0)
                texto = QStringLiteral("Nota compartida por ") + autor + QLatin1Char(' ');
            texto += QStringLiteral("fecha ") + rs.fecha(QStringLiteral("cno_fec")).toString(QStringLiteral("dd/MM/yyyy")) +
                     QLatin1Char(' ') + rs.texto(QStringLiteral("cno_des")).left(10) + QStringLiteral("...");
            auto* it = new QListWidgetItem(style()->standardIcon(QStyle::SP_MessageBoxInformation), texto, ListaMenu);
            it->setData(Qt::UserRole + 1, rs.entero(QStringLiteral("cno_id")));
            ++n;
        }
    } catch (const std::exception&) {
    }
    traspaso().cantidad_marcados = n;
}

void FrmPrincipal::abrir_entrada(QListWidgetItem* item) {
    if (!item) return;
    if (modo_ == 5) {
        traspaso().nota_id = item->data(Qt::UserRole + 1).toInt();
        if (formulario_registrado(QStringLiteral("FrmNotas")))
            mostrar_formulario_modal(formulario(QStringLiteral("FrmNotas")));
        else
            mostrar_informacion(mensaje_no_disponible(QStringLiteral("Notas")));
        cargar_notas_compartidas();
        return;
    }
    const QString clave = item->data(Qt::UserRole).toString();
    for (const Atajo& a : kAtajos) {
        if (clave != QLatin1String(a.clave)) continue;
        try {
            if (!tiene_permiso(QString::fromLatin1(a.codigo))) {
                mostrar_advertencia(QStringLiteral("No tiene suficientes permiso para este Módulo"));
                return;
            }
        } catch (const ErrorBD& x) {
            mostrar_advertencia(QString(), x.mensaje());
            return;
        }
        QString nombre = QString::fromLatin1(a.formulario);
        if (clave == QLatin1String("V4") && leer_opcion_empresa(QStringLiteral("abono"))) nombre = QStringLiteral("FrmCxcAbono");
        if (clave == QLatin1String("V1") || clave == QLatin1String("V2") || clave == QLatin1String("P1"))
            contexto_menu().refrescar_al_volver = true;
        if (clave == QLatin1String("R1")) {
            contexto_menu().fecha_desde = QDateTime(QDate(hoy().year(), hoy().month(), 1), QTime(0, 0));
            contexto_menu().fecha_hasta = QDateTime(hoy(), QTime(0, 0));
        }
        if (!formulario_registrado(nombre)) {
            mostrar_informacion(mensaje_no_disponible(item->text()));
            return;
        }
        QWidget* f = formulario(nombre);
        if (a.modal)
            mostrar_formulario_modal(f);
        else
            abrir_formulario_hijo(f, false);
        return;
    }
}

bool FrmPrincipal::validar_acceso_usuario(const QString& descripcion) {
    QString tipo, codigo;
    try {
        if (!separar_clave_derechos(sesion().usuario_tipo_codigo, tipo, codigo)) return false;
        Recordset rs;
        rs.abrir(conexion(),
                 QStringLiteral("SELECT p.pro_desc FROM pro_usuario u INNER JOIN proceso p ON p.pro_id = u.id_pro "
                                "WHERE u.tipo = ? AND u.codigo = ? AND p.pro_desc = ?"),
                 {tipo, codigo, descripcion});
        return !rs.eof();
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return false;
    }
}

void FrmPrincipal::modulo_usuario() {
    modulos_ = QStringLiteral("Tienes acceso a los siguientes Módulos :");
    QString tipo, codigo;
    if (!separar_clave_derechos(sesion().usuario_tipo_codigo, tipo, codigo)) return;
    try {
        Recordset rs;
        rs.abrir(conexion(),
                 QStringLiteral("SELECT p.pro_desc FROM pro_usuario u INNER JOIN proceso p ON p.pro_id = u.id_pro "
                                "WHERE u.tipo = ? AND u.codigo = ? ORDER BY p.pro_id"),
                 {tipo, codigo});
        for (; !rs.eof(); rs.siguiente())
            modulos_ += QLatin1Char('\r') + QString(10, QLatin1Char(' ')) + rs.texto(QStringLiteral("pro_desc"));
    } catch (const std::exception&) {
    }
}

void FrmPrincipal::al_activar() {
    try {
        modo_ = 5;
        cargar_notas_compartidas();
        // (the information label keeps the moment of the login)
        escribir_empresa();
        if (sesion().usuario_alerta_inventario != 0) {
            const QDate ultimo = leer_ajuste(QStringLiteral("Melquin"), QStringLiteral("RegInv"), QStringLiteral("InvA"),
                                             hoy().addDays(1))
                                     .toDate();
            if (ultimo != hoy()) {
                guardar_ajuste(QStringLiteral("Melquin"), QStringLiteral("RegInv"), QStringLiteral("InvA"), hoy());
                // the page lays out the texts it just took before the reminder shows over it
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                mostrar_advertencia(QStringLiteral("Recuerda verificar inventario de stocks máximos y mínimos"));
            }
        }
        atenuar_modulos();
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmPrincipal::atenuar_modulos() {
    MdiPrincipal* m = MdiPrincipal::instancia();
    if (!m) return;
    const std::pair<QToolButton*, const char*> grises[] = {
        {ImgCont, "mn_03"}, {ImgCpra, "mn_05"}, {Imgvta, "mn_06"}, {ImgMaster, "mn_08"}};
    for (const auto& [b, menu] : grises) {
        QAction* a = m->accion(QString::fromLatin1(menu));
        if (a && (!a->isEnabled() || !a->isVisible())) b->setEnabled(false);
    }
}

void FrmPrincipal::closeEvent(QCloseEvent* e) {
    MdiPrincipal* m = MdiPrincipal::instancia();
    if (m && !m->cerrar_programa()) {
        e->ignore();
        return;
    }
    // The home page lets go of the fiscal printer's port whenever it closes.
    cerrar_puerto_fiscal();
    e->accept();
}

}  // namespace morvel
