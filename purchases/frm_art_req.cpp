#include "purchases/frm_art_req.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/ajustes_empresa.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_requisiciones.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "masters/busqueda_catalogo.h"
#include "purchases/requisiciones.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmArtReq::FrmArtReq(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmArtReq"));
    setWindowTitle(QStringLiteral("Artículos a Requisición"));
    auto* v = new QVBoxLayout(this);
    Toolbar1 = control<QToolBar>(this, QStringLiteral("Toolbar1"));
    QAction* a = Toolbar1->addAction(QStringLiteral("Analizar"), this, &FrmArtReq::analizar_articulos_solicitados);
    a->setToolTip(QStringLiteral("Artículos que se encuentran en las solicitudes internas"));
    a = Toolbar1->addAction(QStringLiteral("Procesar"), this, &FrmArtReq::procesar_articulos);
    a->setToolTip(QStringLiteral("Genera listado de artículos para gestionar las próximas compras"));
    a = Toolbar1->addAction(QStringLiteral("Imprimir"));
    a->setToolTip(QStringLiteral("Imprime los artículos generados"));
    a->setEnabled(false);
    v->addWidget(Toolbar1);
    chkTodos = control<QCheckBox>(this, QStringLiteral("chkTodos"));
    chkTodos->setText(QStringLiteral("Todos"));
    v->addWidget(chkTodos);
    Frame1 = control<QFrame>(this, QStringLiteral("Frame1"));
    auto* fl = new QVBoxLayout(Frame1);
    fl->addWidget(new QLabel(QStringLiteral("Espere Procesando....."), Frame1));
    Frame1->hide();
    v->addWidget(Frame1);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Solicitado"),
                            QStringLiteral("Existencia"), QStringLiteral("Saldo")});
    Lista->setRootIsDecorated(false);
    v->addWidget(Lista, 1);
    connect(chkTodos, &QCheckBox::clicked, this, [this](bool marcado) {
        for (int i = 0; i < Lista->topLevelItemCount(); ++i)
            Lista->topLevelItem(i)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    });
    aplicar_estilo_formulario(this);
}

bool FrmArtReq::solo_lectura() {
    try {
        if (tiene_permiso_accion(0) == sesion().dialecto_verdadero) {
            mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            return true;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return true;
    }
    return false;
}

int FrmArtReq::ultimo_afectado() { return morvel::ultimo_afectado(); }

double FrmArtReq::cantidad_despachada_analisis(const QString& articulo) { return morvel::cantidad_despachada_analisis(articulo); }

void FrmArtReq::analizar_articulos_solicitados() {
    if (solo_lectura()) return;
    Frame1->show();
    QApplication::processEvents();
    Lista->clear();
    try {
        const QString mascara = empresa().formato_numero;
        for (const ArticuloAnalisis& a : morvel::analizar_articulos_solicitados(hoy())) {
            auto* it = new QTreeWidgetItem(Lista, {a.codigo, a.descripcion, formatear_numero(a.solicitado, mascara),
                                                   formatear_numero(a.existencia, mascara), formatear_numero(a.saldo, mascara)});
            it->setData(4, Qt::UserRole, numero_en_mascara(a.saldo, mascara));  // the "Saldo" shown, as a number
            it->setCheckState(0, Qt::Checked);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    Frame1->hide();
}

void FrmArtReq::procesar_articulos() {
    if (solo_lectura()) return;
    if (Lista->topLevelItemCount() == 0 || esta_lista_sin_marcas(Lista)) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    TraspasoRequisiciones& t = traspaso_requisiciones();
    FrmSolReq dlg(this);
    mostrar_formulario_modal(&dlg);
    if (!t.datos_confirmados) return;
    generar_requisicion(t.datos_trabajador, t.datos_comentario);
}

bool FrmArtReq::generar_requisicion(int trabajador, const QString& comentario) {
    std::vector<LineaNuevaRequisicion> lineas;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = Lista->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked) lineas.push_back({it->text(0), it->data(4, Qt::UserRole).toDouble()});
    }
    Frame1->show();
    try {
        numero_ = morvel::generar_requisicion(lineas, trabajador, comentario, hoy());
    } catch (const ErrorBD& e) {
        Frame1->hide();
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!! se ha generado el documento número ") +
                        QString::number(numero_));
    analizar_articulos_solicitados();
    Frame1->hide();
    return true;
}

// ---- FrmSolReq

FrmSolReq::FrmSolReq(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSolReq"));
    setWindowTitle(QStringLiteral("Requisición"));
    auto* g = new QGridLayout(this);
    txtCodTrab = control<QLineEdit>(this, QStringLiteral("txtCodTrab"));
    txtNombre = control<QLineEdit>(this, QStringLiteral("txtNombre"));
    txtNombre->setReadOnly(true);
    txtComentarios = control<QLineEdit>(this, QStringLiteral("txtComentarios"));
    cmdActualizar = boton_nombre(this, QStringLiteral("cmdActualizar"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    g->addWidget(new QLabel(QStringLiteral("Solicitante:"), this), 0, 0), g->addWidget(txtCodTrab, 0, 1),
        g->addWidget(txtNombre, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Comentario:"), this), 1, 0), g->addWidget(txtComentarios, 1, 1, 1, 2);
    g->addWidget(cmdActualizar, 2, 1), g->addWidget(cmdSalir, 2, 2);
    TraspasoRequisiciones& t = traspaso_requisiciones();
    t.datos_confirmados = false;
    t.datos_trabajador = 0;
    t.datos_comentario.clear();
    connect(cmdActualizar, &QPushButton::clicked, this, &FrmSolReq::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtCodTrab, &QLineEdit::returnPressed, this, [this] {
        const QString c = buscar_en_catalogo(10, txtCodTrab->text());
        if (!c.isEmpty()) tomar_trabajador(c);
    });
    al_salir(txtCodTrab, [this] { buscar_trabajador(); });
    txtCodTrab->installEventFilter(this);
    aplicar_estilo_formulario(this);
}

bool FrmSolReq::eventFilter(QObject* o, QEvent* e) {
    if (o != txtCodTrab || e->type() != QEvent::KeyRelease) return QDialog::eventFilter(o, e);
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_F4) {
        const QString c = buscar_en_catalogo(10, txtCodTrab->text());
        if (!c.isEmpty()) tomar_trabajador(c);
        return true;
    }
    // F5: the workers' master, whose new worker (when it names one) goes into the box
    if (tecla == Qt::Key_F5) {
        Traspaso& t = traspaso();
        t.busqueda_codigo.clear();
        t.busqueda_valor2.clear();
        mostrar_formulario_por_nombre(QStringLiteral("frmTrab"));
        if (!t.busqueda_valor2.isEmpty()) tomar_trabajador(t.busqueda_codigo);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// A code taken from a search or the master: into the box, whose lookup runs as the focus passes
// on to the comment.
void FrmSolReq::tomar_trabajador(const QString& codigo) {
    txtCodTrab->setText(codigo);
    txtCodTrab->setFocus();
    buscar_trabajador();
    txtComentarios->setFocus();
}

void FrmSolReq::buscar_trabajador() {
    const QString t = txtCodTrab->text().trimmed();
    if (t.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE id_trabajador = ?"), {t});
        if (rs.eof()) return;
        txtCodTrab->setText(rs.texto(QStringLiteral("id_trabajador")));
        txtNombre->setText(rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")));
    } catch (const ErrorBD&) {
    }
}

void FrmSolReq::guardar() {
    bool numerico = false;
    const int trabajador = txtCodTrab->text().trimmed().toInt(&numerico);
    if (!numerico) {
        mostrar_advertencia(QStringLiteral("Debe especificar un solicitante"));
        return;
    }
    if (txtComentarios->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un comentario"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma realizar la solicitud?"))) return;
    TraspasoRequisiciones& t = traspaso_requisiciones();
    t.datos_confirmados = true;
    t.datos_trabajador = trabajador;
    t.datos_comentario = txtComentarios->text();
    accept();
}

}  // namespace morvel
