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
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/rutinas/listas.h"
#include "logistics/despachos_pedidos.h"
#include "logistics/traspaso_transporte.h"
#include "masters/clientes.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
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
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = QStringLiteral("Despachos");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::Vacia;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.etiqueta_empresa = false;
    v.margenes = MargenesImpresion{100, MargenesImpresion::sin_cambio, MargenesImpresion::sin_cambio, 1000};
    v.filas_iniciales = 0;
    v.columnas_iniciales = 11;
    v.texto_procesando = QStringLiteral("Espere Procesando.......");
    return v;
}

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

}  // namespace

namespace {

// The client code box of the dispatch reports: Enter looks the text up (one client, else the
// search dialog), F4 opens the search dialog, F5 rebuilds the report and opens the client form,
// leaving the box shows the client's name. The box works with the internal code codcli.
void describir_cliente_caja(QLineEdit* codigo, QLineEdit* nombre) {
    const QString texto = codigo->text().trimmed();
    if (texto.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codcli, razonsocial FROM clientes WHERE TRIM(codcli) = ?"), {texto});
        if (rs.eof()) return;
        codigo->setText(rs.texto(QStringLiteral("codcli")));
        nombre->setText(rs.texto(QStringLiteral("razonsocial")));
    } catch (const ErrorBD&) {
    }
}

// Both answer whether a code was put into the box.
bool buscar_cliente_caja(QLineEdit* codigo, QLineEdit* nombre, QLineEdit* tipo, bool dialogo) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_texto = codigo->text();
    QString encontrado;
    if (!dialogo) {
        try {
            encontrado = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codcli"), codigo->text(), 0, 0);
        } catch (const ErrorBD&) {
        }
    }
    if (encontrado.isEmpty()) {
        t.busqueda_tipo = 28;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"), QStringLiteral("Búsqueda"));
        encontrado = t.busqueda_codigo;
    }
    if (encontrado.isEmpty()) return false;
    codigo->setText(encontrado);
    if (tipo) tipo->setText(t.busqueda_valor2);
    describir_cliente_caja(codigo, nombre);
    return true;
}

bool ficha_cliente_caja(QLineEdit* codigo, QLineEdit* nombre, QLineEdit* tipo) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    contexto_menu().refrescar_al_volver = false;
    mostrar_formulario_por_nombre(QStringLiteral("FrmCli"), QStringLiteral("Clientes"));
    if (t.busqueda_valor2.isEmpty() && t.busqueda_codigo.isEmpty()) return false;
    // The client form answers with the client's identity; the box works with the internal code.
    QString codcli;
    try {
        codcli = codigo_interno_cliente(t.busqueda_valor2, t.busqueda_codigo);
    } catch (const ErrorBD&) {
    }
    if (codcli.isEmpty()) return false;
    if (tipo) tipo->setText(t.busqueda_valor2);
    codigo->setText(codcli);
    describir_cliente_caja(codigo, nombre);
    return true;
}

// A code put into the box: the focus passes through the box on to the status list.
void pasar_foco(QLineEdit* codigo, QWidget* siguiente) {
    codigo->setFocus();
    if (siguiente) siguiente->setFocus();
}

}  // namespace

class FiltroCajaCliente : public QObject {
public:
    FiltroCajaCliente(MarcoReporte* marco, QLineEdit* codigo, QLineEdit* nombre, QLineEdit* tipo, QWidget* siguiente)
        : QObject(marco), marco_(marco), codigo_(codigo), nombre_(nombre), tipo_(tipo), siguiente_(siguiente) {
        // Installed after the frame's key filter, so it sees the box's keys first.
        qApp->installEventFilter(this);
        al_salir(codigo, [codigo, nombre] { describir_cliente_caja(codigo, nombre); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != codigo_) return false;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (buscar_cliente_caja(codigo_, nombre_, tipo_, false)) pasar_foco(codigo_, siguiente_);
                return true;
            }
            return k->key() == Qt::Key_F5;
        }
        if (e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->isAutoRepeat()) return false;
            if (k->key() == Qt::Key_F4) {
                if (buscar_cliente_caja(codigo_, nombre_, tipo_, true)) pasar_foco(codigo_, siguiente_);
                return true;
            }
            if (k->key() == Qt::Key_F5) {
                marco_->VerReporte();
                if (ficha_cliente_caja(codigo_, nombre_, tipo_)) pasar_foco(codigo_, siguiente_);
                return true;
            }
        }
        return false;
    }

private:
    MarcoReporte* marco_;
    QLineEdit* codigo_;
    QLineEdit* nombre_;
    QLineEdit* tipo_;
    QWidget* siguiente_;
};

FrmListDes::FrmListDes(QWidget* padre)
    : MarcoReporte(variante_list_des(),
                   [this](MarcoReporte&, Hoja& h) {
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
                       PasosListaDespachos pasos;
                       pasos.auditar = [this, &titulo](const QString& periodo) {
                           registrar_auditoria(QStringLiteral("Seleccionó ") + titulo + QStringLiteral(" Período ") + periodo, this);
                       };
                       // the label painted and the window's clicks taken while the list builds
                       pasos.eventos = [this] { return paso(QString()); };
                       pasos.fallo_grupo = [](const QString& error) { mostrar_advertencia(QString(), error); };
                       llenar_lista_despachos(h, f, pasos);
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
    txtNomcli = caja(this, "txtNomcli");
    agregar_filtro(QStringLiteral("Cliente:"), fila_de_controles(fraSeleccion, {txtcodcli, txtNomcli}));
    txtTipo = caja(this, "txtTipo");
    txtTipo->hide();
    // the frame's waiting label, shown from the start of a build to its end
    lblProcesando = lblProcesar;
    lblProcesando->setObjectName(QStringLiteral("lblProcesando"));
    new FiltroCajaCliente(this, txtcodcli, txtNomcli, txtTipo, cmbStatus);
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
    if (buscar_cliente_caja(txtcodcli, txtNomcli, txtTipo, dialogo)) pasar_foco(txtcodcli, cmbStatus);
}

void FrmListDes::ficha_cliente() {
    if (ficha_cliente_caja(txtcodcli, txtNomcli, txtTipo)) pasar_foco(txtcodcli, cmbStatus);
}

void FrmListDes::describir_cliente() { describir_cliente_caja(txtcodcli, txtNomcli); }

// ---------------------------------------------------------------- FrmRepDesp

namespace {
VarianteReporte variante_rep_desp() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepDesp");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = QStringLiteral("Despachos de Mercancia");
    v.fechas = true;
    v.etiqueta_periodo = QStringLiteral("Período:");
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.caja_articulo = true;
    v.articulo_conserva = true;
    v.etiqueta_articulo = QStringLiteral("Artículo:");
    return v;
}
}  // namespace

FrmRepDesp::FrmRepDesp(QWidget* padre)
    : MarcoReporte(variante_rep_desp(),
                   [this](MarcoReporte&, Hoja& h) {
                       FiltroDespachosMercancia f;
                       f.desde = desde();
                       f.hasta = hasta();
                       dimensionar_hoja_reporte(h, 0, 7);
                       if (!f.desde && !f.hasta) {
                           mostrar_advertencia(QStringLiteral("Debe seleccionar al menos una fecha"));
                           return;
                       }
                       f.codcli = txtCodCli->text();
                       f.cliente_nombre = txtNomCli->text();
                       f.codart = txtcodart->text();
                       f.articulo_descripcion = txtdescArt->text();
                       f.estado = cmbStatus->currentIndex();
                       f.agrupado = cmbGrupo->currentIndex();
                       f.grupo = cmbGru->currentIndex() > 0 ? valor_oculto_combo(cmbGru->currentText()) : QString();
                       f.presentacion = cmbPres->currentIndex() > 0 ? valor_oculto_combo(cmbPres->currentText()).toInt() : 0;
                       llenar_despachos_mercancia(h, f);
                       guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Reporte"), QStringLiteral("status"),
                                      QString::number(cmbStatus->currentIndex()));
                       guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Reporte"), QStringLiteral("grupo"),
                                      QString::number(cmbGrupo->currentIndex()));
                   },
                   padre) {
    setAttribute(Qt::WA_DeleteOnClose);
    txtCodCli = caja(this, "txtCodCli");
    agregar_filtro(QStringLiteral("Cliente:"), txtCodCli);
    txtNomCli = caja(this, "txtNomCli");
    txtNomCli->setReadOnly(true);
    agregar_filtro(QString(), txtNomCli);
    cmbStatus = new QComboBox(this);
    cmbStatus->setObjectName(QStringLiteral("cmbStatus"));
    cmbStatus->addItems({QStringLiteral("(Todos)"), QStringLiteral("PENDIENTE"), QStringLiteral("PROCESADO")});
    agregar_filtro(QStringLiteral("Status:"), cmbStatus);
    cmbGrupo = new QComboBox(this);
    cmbGrupo->setObjectName(QStringLiteral("cmbGrupo"));
    cmbGrupo->addItems({QStringLiteral("(Ninguno)"), QStringLiteral("Clientes"), QStringLiteral("Artículos")});
    agregar_filtro(QStringLiteral("Agrupado:"), cmbGrupo);
    cmbGru = new QComboBox(this);
    cmbGru->setObjectName(QStringLiteral("cmbGru"));
    cargar_combo(QStringLiteral("(Todos)"), cmbGru, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
    agregar_filtro(QStringLiteral("Grupo Artículos:"), cmbGru);
    cmbPres = new QComboBox(this);
    cmbPres->setObjectName(QStringLiteral("cmbPres"));
    cargar_combo(QStringLiteral("(Todos)"), cmbPres, QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des"));
    agregar_filtro(QStringLiteral("Presen/Modelo:"), cmbPres);
    const auto recordado = [](const char* clave) {
        return std::clamp(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Reporte"), QString::fromLatin1(clave), 0).toInt(), 0, 2);
    };
    cmbStatus->setCurrentIndex(recordado("status"));
    cmbGrupo->setCurrentIndex(recordado("grupo"));
    new FiltroCajaCliente(this, txtCodCli, txtNomCli, nullptr, cmbStatus);
    fraSeleccion->setTitle(QStringLiteral("Seleccione "));
    terminar_carga();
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
    aplicar_estilo_formulario(this);
    const Traspaso& t = traspaso();
    try {
        llenar_detalle_despacho(*hoja_, t.documento_tipo, t.documento_numero, t.articulo_codigo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    // the sheet stays open to typing: "Número" takes whole numbers, "Cantidad" two decimals
    columnas_montos_vista(fpLista, this, 3, 3, true, 0);
    columnas_montos_vista(fpLista, this, 4, 4, true);
    fpLista->aplicar_estructura();
}

FrmDetDesArt::~FrmDetDesArt() {
    delete fpLista;
    delete hoja_;
}

}  // namespace morvel
