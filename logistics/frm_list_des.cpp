#include "logistics/frm_list_des.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "logistics/despachos_pedidos.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

VarianteReporte variante_list_des() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmListDes");
    v.titulo = QStringLiteral("Despachos");
    v.fechas = true;
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::Vacia;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.etiqueta_empresa = false;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.filas_iniciales = 0;
    v.columnas_iniciales = 11;
    return v;
}

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

}  // namespace

FrmListDes::FrmListDes(QWidget* padre)
    : MarcoReporte(variante_list_des(),
                   [this](MarcoReporte&, Hoja& h) {
                       lblProcesando->show();
                       guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Reporte"), QStringLiteral("status"),
                                      QString::number(cmbStatus->currentIndex()));
                       FiltroDespachos f;
                       f.serie = cmbtipodoc->currentText();
                       f.estado = cmbStatus->currentIndex();
                       f.por_producto = cmbGrupo->currentIndex() == 1;
                       f.codcli = txtcodcli->text().trimmed();
                       f.desde = desde();
                       f.hasta = hasta();
                       const QString titulo = windowTitle();
                       try {
                           llenar_lista_despachos(h, f, [this, &titulo](const QString& periodo) {
                               registrar_auditoria(QStringLiteral("Seleccionó ") + titulo + QStringLiteral(" Período ") + periodo,
                                                   this);
                           });
                       } catch (...) {
                           lblProcesando->hide();
                           throw;
                       }
                       lblProcesando->hide();
                   },
                   padre) {
    setAttribute(Qt::WA_DeleteOnClose);
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    cmbStatus = new QComboBox(this);
    cmbStatus->setObjectName(QStringLiteral("cmbStatus"));
    cmbStatus->addItems({QStringLiteral("(Todos)"), QStringLiteral("PENDIENTE"), QStringLiteral("PROCESADO")});
    agregar_filtro(QStringLiteral("Status"), cmbStatus);
    cmbGrupo = new QComboBox(this);
    cmbGrupo->setObjectName(QStringLiteral("cmbGrupo"));
    cmbGrupo->addItems({QStringLiteral("Clientes"), QStringLiteral("Productos")});
    agregar_filtro(QStringLiteral("Agupado"), cmbGrupo);
    txtcodcli = caja(this, "txtcodcli");
    agregar_filtro(QStringLiteral("Cliente:"), txtcodcli);
    txtNomcli = caja(this, "txtNomcli");
    txtNomcli->setReadOnly(true);
    agregar_filtro(QString(), txtNomcli);
    txtTipo = caja(this, "txtTipo");
    txtTipo->hide();
    lblProcesando = new QLabel(QStringLiteral("Espere Procesando......."), this);
    lblProcesando->setObjectName(QStringLiteral("lblProcesando"));
    lblProcesando->hide();
    agregar_filtro(QString(), lblProcesando);
    // Installed after the frame's key filter, so it sees the client box's keys first.
    qApp->installEventFilter(this);
    txtcodcli->installEventFilter(this);
    cargar_tipo_doc();
    cmbStatus->setCurrentIndex(
        std::clamp(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Reporte"), QStringLiteral("status"), 0).toInt(), 0, 2));
    connect(fpReporte, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { doble_clic(i.column() + 1, i.row() + 1); });
    terminar_carga();
    hoja().set_ancho_columna(11, 0);
}

void FrmListDes::cargar_tipo_doc() {
    cmbtipodoc->clear();
    cmbtipodoc->addItem(QString());
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_op <> 0"));
        for (; !rs.eof(); rs.siguiente()) cmbtipodoc->addItem(rs.texto(QStringLiteral("td_tipo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbtipodoc->setCurrentIndex(0);
}

void FrmListDes::doble_clic(int columna, int fila) {
    Hoja& h = hoja();
    if (h.filas() == 0 || fila < 6) return;
    // Title, heading and summary rows carry no order: only a line row (a number in column 2) acts.
    if (h.tipo(2, fila) != TipoCelda::Numero) return;
    contexto_menu().modo_consulta = -1;
    Traspaso& t = traspaso();
    if (columna == 9) {
        t.documento_tipo = h.texto(1, fila);
        t.documento_numero = h.texto(2, fila);
        t.articulo_codigo = h.texto(11, fila);
        mostrar_formulario_por_nombre(QStringLiteral("FrmDetDesArt"), QStringLiteral("Detalles del Despacho"));
        return;
    }
    if (h.texto(4, fila) == QLatin1String("PROCESADO")) {
        mostrar_advertencia(QStringLiteral("Movimiento Procesado"));
        return;
    }
    if (lblProcesando->isVisible()) return;
    t.documento_tipo = h.texto(1, fila);
    t.documento_numero = h.texto(2, fila);
    t.documento_proveedor.clear();
    mostrar_formulario_por_nombre(QStringLiteral("FrmDesOP"), QStringLiteral("Seleccione la Opción"));
}

void FrmListDes::buscar_cliente(bool dialogo) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_texto = txtcodcli->text();
    QString codigo;
    if (!dialogo) {
        try {
            codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codcli"), txtcodcli->text(), 0, 0);
        } catch (const ErrorBD&) {
        }
    }
    if (codigo.isEmpty()) {
        t.busqueda_tipo = 28;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"), QStringLiteral("Búsqueda"));
        codigo = t.busqueda_codigo;
    }
    if (codigo.isEmpty()) return;
    txtcodcli->setText(codigo);
    txtTipo->setText(t.busqueda_valor2);
    describir_cliente();
}

void FrmListDes::ficha_cliente() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    mostrar_formulario_por_nombre(QStringLiteral("FrmCli"), QStringLiteral("Clientes"));
    if (t.busqueda_valor2.isEmpty() && t.busqueda_codigo.isEmpty()) return;
    // The client form answers with the client's identity; the box works with the internal code.
    QString codcli;
    try {
        codcli = codigo_interno_cliente(t.busqueda_valor2, t.busqueda_codigo);
    } catch (const ErrorBD&) {
    }
    if (codcli.isEmpty()) return;
    txtTipo->setText(t.busqueda_valor2);
    txtcodcli->setText(codcli);
    describir_cliente();
}

void FrmListDes::describir_cliente() {
    const QString texto = txtcodcli->text().trimmed();
    if (texto.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codcli, razonsocial FROM clientes WHERE TRIM(codcli) = ?"), {texto});
        if (rs.eof()) return;
        txtcodcli->setText(rs.texto(QStringLiteral("codcli")));
        txtNomcli->setText(rs.texto(QStringLiteral("razonsocial")));
    } catch (const ErrorBD&) {
    }
}

bool FrmListDes::eventFilter(QObject* o, QEvent* e) {
    if (o != txtcodcli) return MarcoReporte::eventFilter(o, e);
    if (e->type() == QEvent::FocusOut) {
        describir_cliente();
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            buscar_cliente(false);
            return true;
        }
        return k->key() == Qt::Key_F5;
    }
    if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->isAutoRepeat()) return false;
        if (k->key() == Qt::Key_F4) {
            buscar_cliente(true);
            return true;
        }
        if (k->key() == Qt::Key_F5) {
            VerReporte();
            ficha_cliente();
            return true;
        }
    }
    return false;
}

FrmDetDesArt::FrmDetDesArt(QWidget* padre) : QDialog(padre), hoja_(new Hoja) {
    setObjectName(QStringLiteral("FrmDetDesArt"));
    setWindowTitle(QStringLiteral("Detalles del Despacho"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* capa = new QVBoxLayout(this);
    fpLista = new VistaHoja(*hoja_, this);
    fpLista->setObjectName(QStringLiteral("fpLista"));
    capa->addWidget(fpLista, 1);
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    capa->addWidget(cmdSalir, 0, Qt::AlignRight);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    const Traspaso& t = traspaso();
    try {
        llenar_detalle_despacho(*hoja_, t.documento_tipo, t.documento_numero, t.articulo_codigo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpLista->aplicar_estructura();
}

FrmDetDesArt::~FrmDetDesArt() {
    delete fpLista;
    delete hoja_;
}

}  // namespace morvel
