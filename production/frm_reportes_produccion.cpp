#include "production/frm_reportes_produccion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/caja_numero.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/negocio/nomina.h"
#include "production/lista_produccion.h"
#include "production/reportes_produccion.h"
#include "production/rutinas_produccion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

const QString kAplicacion = QStringLiteral("Corvina");

VarianteReporte variante_produccion(const char* nombre, const QString& titulo) {
    VarianteReporte v;
    v.nombre = QString::fromLatin1(nombre);
    v.titulo = titulo;
    v.modulo = QStringLiteral("Producción");
    v.fechas = true;
    v.fechas_vacias = true;
    v.etiqueta_periodo = QStringLiteral("Período:");
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.hasta_inicial = FechaInicial::Hoy;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.titulo_seleccion = QStringLiteral("Seleccione ");
    v.foco_en_hoja = false;  // F5 and "Ver" leave the focus where it is
    return v;
}

QLineEdit* caja(QWidget* padre, const char* nombre, int ancho = 0) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    if (ancho > 0) c->setMaximumWidth(ancho);
    return c;
}

// A key released in a box runs an action (F4: its search, which Enter also runs).
class TeclaBusqueda : public QObject {
public:
    TeclaBusqueda(QLineEdit* caja, std::function<void()> buscar, Qt::Key tecla = Qt::Key_F4)
        : QObject(caja), buscar_(std::move(buscar)), tecla_(tecla) {
        caja->installEventFilter(this);
        if (tecla == Qt::Key_F4) QObject::connect(caja, &QLineEdit::returnPressed, this, [this] { buscar_(); });
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == tecla_) {
            buscar_();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> buscar_;
    Qt::Key tecla_;
};

void buscar_con(QLineEdit* caja, std::function<void()> buscar) { new TeclaBusqueda(caja, std::move(buscar)); }

int indice_guardado(const QString& seccion, const QString& clave, const QComboBox* combo) {
    bool ok = false;
    const int i = leer_ajuste(kAplicacion, seccion, clave, QStringLiteral("0")).toString().toInt(&ok);
    return ok && i >= 0 && i < combo->count() ? i : 0;
}

QComboBox* combo(QWidget* padre, const char* nombre, const QStringList& items) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->addItems(items);
    return c;
}

}  // namespace

// ---------------------------------------------------------------- the listing frame

ListadoProduccion::ListadoProduccion(const char* nombre, const QString& titulo, const QString& seccion, const QStringList& grupos,
                                     std::function<void(ListadoProduccion&, Hoja&, const FiltroListadoProduccion&)> listar,
                                     bool articulo)
    : MarcoReporte(
          [&] {
              VarianteReporte v = variante_produccion(nombre, titulo);
              v.nombres.seleccion = QStringLiteral("Frame1");
              // the article box: a code that names no article keeps the description shown
              v.caja_articulo = articulo;
              v.articulo_conserva = true;
              v.etiqueta_articulo = QStringLiteral("Artículo:");
              return v;
          }(),
          [this, listar](MarcoReporte&, Hoja& h) {
              dimensionar_hoja_reporte(h, 0, 0);
              margenes_impresion().izquierdo = 0;
              if (!desde() && !hasta()) return mostrar_advertencia(QStringLiteral("Debe seleccionar al menos una fecha"));
              FiltroListadoProduccion f;
              f.desde = desde();
              f.hasta = hasta();
              f.estado = cmbStatus->currentIndex() > 0 ? cmbStatus->currentText() : QString();
              f.trabajador = txtcodcli->text();
              f.nombre_trabajador = lblNombre->text();
              f.grupo = cmbGrupo->currentIndex();
              if (f.grupo == 0) margenes_impresion().izquierdo = 500;
              listar(*this, h, f);
              guardar_ajuste(kAplicacion, seccion_, QStringLiteral("status"), QString::number(cmbStatus->currentIndex()));
              guardar_ajuste(kAplicacion, seccion_, QStringLiteral("grupo"), QString::number(cmbGrupo->currentIndex()));
          }),
      seccion_(seccion) {
    txtcodcli = caja(this, "txtcodcli", 100);
    lblNombre = new QLabel(this);
    lblNombre->setObjectName(QStringLiteral("lblNombre"));
    lblNombre->setMinimumWidth(260);
    auto* trabajador = new QWidget(this);
    auto* capa = new QHBoxLayout(trabajador);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(txtcodcli);
    capa->addWidget(lblNombre);
    capa->addStretch(1);
    agregar_filtro(QStringLiteral("Responsable:"), trabajador);
    txtcodcli->installEventFilter(this);
    // the user leaving the box names the worker
    al_salir(txtcodcli, [this] { describir_trabajador_elegido(); });
    cmbStatus = combo(this, "cmbStatus", {QStringLiteral("(Todos)"), QStringLiteral("PENDIENTE"), QStringLiteral("PROCESADO")});
    cmbGrupo = combo(this, "cmbGrupo", grupos);
}

bool ListadoProduccion::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != txtcodcli) return MarcoReporte::eventFilter(objeto, evento);
    if (evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            buscar_trabajador(false);
            return true;
        }
    } else if (evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F4) {
        buscar_trabajador(true);
        return true;
    }
    return false;
}

void ListadoProduccion::buscar_trabajador(bool f4) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    if (f4) t.busqueda_valor2.clear();
    t.busqueda_texto = txtcodcli->text();
    t.busqueda_tipo = 10;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    // a search closed without a choice leaves the box as it was
    if (t.busqueda_codigo.isEmpty()) return;
    txtcodcli->setText(t.busqueda_codigo);
    // the focus leaves the box for the next filter, and the name follows the code
    describir_trabajador_elegido();
    if (foco_tras_trabajador) foco_tras_trabajador->setFocus();
}

void ListadoProduccion::describir_trabajador_elegido() {
    bool numero = false;
    const int id = txtcodcli->text().trimmed().toInt(&numero);
    lblNombre->setText(numero ? describir_trabajador(id, 0) : QString());
}

void ListadoProduccion::cargar_ajustes() {
    agregar_filtro(QStringLiteral("Status:"), cmbStatus);
    agregar_filtro(QStringLiteral("Agrupado:"), cmbGrupo);
    cmbStatus->setCurrentIndex(indice_guardado(seccion_, QStringLiteral("status"), cmbStatus));
    cmbGrupo->setCurrentIndex(indice_guardado(seccion_, QStringLiteral("grupo"), cmbGrupo));
}

// ---------------------------------------------------------------- labour

FrmRepMot::FrmRepMot()
    : ListadoProduccion("FrmRepMot", QStringLiteral("Mano de Obra"), QStringLiteral("ManoObra"),
                        {QStringLiteral("(Ninguno)"), QStringLiteral("Responsable"), QStringLiteral("Tarea")},
                        [](ListadoProduccion& self, Hoja& h, const FiltroListadoProduccion& filtro) {
                            auto& yo = static_cast<FrmRepMot&>(self);
                            FiltroListadoProduccion f = filtro;
                            if (yo.cmbTarea->currentIndex() > 0) {
                                const QString item = yo.cmbTarea->currentText();
                                f.tarea = valor_oculto_combo(item).toInt();
                                f.descripcion_tarea = valor_visible_combo(item, 50).trimmed();
                            }
                            reporte_mano_obra(h, f);
                        }) {
    cmbTarea = new QComboBox(this);
    cmbTarea->setObjectName(QStringLiteral("cmbTarea"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbTarea,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 2 ORDER BY cla_des"));
    agregar_filtro(QStringLiteral("Tarea:"), cmbTarea);
    foco_tras_trabajador = cmbTarea;
    cargar_ajustes();
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });
    terminar_carga();
}

void FrmRepMot::abrir_fila(int fila) {
    const int id = mano_obra_de_fila(hoja(), fila);
    if (id <= 0) return;
    traspaso_produccion().mano_obra_modo = id;
    abrir_formulario_produccion(QStringLiteral("FrmManoObra"));
}

// ---------------------------------------------------------------- production orders

FrmProdRep::FrmProdRep()
    : ListadoProduccion("FrmProdRep", QStringLiteral("Reporte de Producción"), QStringLiteral("RepProd"),
                        {QStringLiteral("(Ninguno)"), QStringLiteral("Responsable"), QStringLiteral("Batch")},
                        [](ListadoProduccion& self, Hoja& h, const FiltroListadoProduccion& filtro) {
                            FiltroListadoProduccion f = filtro;
                            f.codigo = self.txtcodart->text();
                            f.descripcion_codigo = self.txtdescArt->text();
                            reporte_ordenes_produccion(h, f);
                        }) {
    txtcodart = caja(this, "txtcodart", 160);
    txtdescArt = caja(this, "txtdescArt");
    agregar_filtro(QStringLiteral("Artículo:"), txtcodart);
    agregar_filtro(QString(), txtdescArt);
    buscar_con(txtcodart, [this] { buscar_batch(); });
    al_salir(txtcodart, [this] { describir_batch(); });
    foco_tras_trabajador = txtcodart;
    cargar_ajustes();
    terminar_carga();
    DTPDesde->setDate(QDate::currentDate());
}

void FrmProdRep::buscar_batch() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_texto = txtcodart->text();
    t.busqueda_tipo = 21;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBPro"));
    txtcodart->setText(t.busqueda_valor2);
    // the focus passes on to the description, which follows the batch chosen
    describir_batch();
    txtdescArt->setFocus();
}

void FrmProdRep::describir_batch() {
    bool ok = false;
    const int id = txtcodart->text().trimmed().toInt(&ok);
    if (!ok) return;
    try {
        txtdescArt->setText(describir_formula_produccion(id));
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------- continuous production

FrmRepPC::FrmRepPC()
    : ListadoProduccion(
          "FrmRepPC", QStringLiteral("Producción Continua"), QStringLiteral("ManoObra"),
          {QStringLiteral("(Ninguno)"), QStringLiteral("Responsable"), QStringLiteral("Artículos")},
          [](ListadoProduccion& self, Hoja& h, const FiltroListadoProduccion& filtro) {
              FiltroListadoProduccion f = filtro;
              f.codigo = self.txtcodart->text();  // compared as typed
              f.descripcion_codigo = self.txtdescArt->text();
              f.componentes = static_cast<FrmRepPC&>(self).chkCom->isChecked();
              reporte_produccion_continua(h, f);
          },
          true) {
    chkCom = new QCheckBox(QStringLiteral("Incluir Componentes"), this);
    chkCom->setObjectName(QStringLiteral("chkCom"));
    agregar_filtro(QString(), chkCom);
    foco_tras_trabajador = txtcodart;
    cargar_ajustes();
    terminar_carga();
}

// ---------------------------------------------------------------- components versus produced

FrmProdvsRec::FrmProdvsRec()
    : MarcoReporte(
          [] {
              VarianteReporte v = variante_produccion("FrmProdvsRec", QStringLiteral("Componentes vs Producidos"));
              v.teclas = false;
              v.fechas_vacias = false;
              v.desde_inicial = FechaInicial::Hoy;
              v.texto_procesando = QStringLiteral("Espere Procesando.....");
              v.bloquear = false;
              return v;
          }(),
          [this](MarcoReporte& marco, Hoja& h) {
              // the waiting label is painted before the run, which does not yield until it ends
              marco.paso(QString());
              double dolar = 0;
              if (!leer_numero_regional(txtDolar->text().trimmed(), dolar)) {
                  txtDolar->setText(QStringLiteral("1"));
                  dolar = 1;
              }
              FiltroComponentesProducido f;
              f.desde = DTPDesde->date();
              f.hasta = DTPHasta->date();
              if (cmbClas->currentIndex() > 0) f.tarea = valor_oculto_combo(cmbClas->currentText()).toInt();
              f.formula = txtcodcom->text().trimmed().toInt();
              f.produccion = txtcodprod->text().trimmed().toInt();
              f.almacen = datos_produccion.size() > 0 ? datos_produccion.at(0).toInt() : 0;
              f.dolar = dolar;
              reporte_componentes_producido(h, f);
          }) {
    cmbClas = new QComboBox(this);
    cmbClas->setObjectName(QStringLiteral("cmbClas"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 2"));
    agregar_filtro(QStringLiteral("Tipo Tarea:"), cmbClas);
    txtcodcom = caja(this, "txtcodcom", 100);
    txtdescComp = caja(this, "txtdescComp");
    agregar_filtro(QStringLiteral("Componente:"), txtcodcom);
    agregar_filtro(QString(), txtdescComp);
    txtcodprod = caja(this, "txtcodprod", 100);
    txtdescprod = caja(this, "txtdescprod");
    agregar_filtro(QStringLiteral("Producción:"), txtcodprod);
    agregar_filtro(QString(), txtdescprod);
    txtDolar = caja(this, "txtDolar", 100);
    limitar_digitos(txtDolar, QStringLiteral("Dólar"));
    agregar_filtro(QStringLiteral("Dólar:"), txtDolar);
    buscar_con(txtcodprod, [this] { buscar_produccion(); });
    buscar_con(txtcodcom, [this] { buscar_formula_comparativo(); });
    // A number typed by hand names no warehouse: the entry is then looked for in any of them.
    connect(txtcodprod, &QLineEdit::textEdited, this, [this] { datos_produccion.clear(); });
    terminar_carga();
}

void FrmProdvsRec::buscar_produccion() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    datos_produccion.clear();
    t.busqueda_tipo = 34;
    t.busqueda_texto = txtcodprod->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    txtcodprod->setText(t.busqueda_valor2);
    if (!t.busqueda_valor2.isEmpty()) {
        datos_produccion = t.busqueda_codigo.split(QLatin1Char(';'));
        txtdescprod->setText(datos_produccion.value(1));
    }
    txtdescprod->setFocus();
}

void FrmProdvsRec::buscar_formula_comparativo() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_tipo = 21;
    t.busqueda_texto = txtcodcom->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBPro"));
    bool ok = false;
    const int id = t.busqueda_valor2.trimmed().toInt(&ok);
    if (!ok) return;
    traspaso_produccion().produccion_componente = id;
    txtcodcom->setText(QString::number(id));
    if (id < 1) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.enc_art, e.enc_obser FROM enccomponente e INNER JOIN articulos a ON a.codigo = e.enc_art "
                                "WHERE e.enc_id = ?"),
                 {id});
        if (!rs.eof()) txtdescComp->setText(rs.texto(QStringLiteral("enc_art")) + QLatin1Char(' ') + rs.texto(QStringLiteral("enc_obser")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

// ---------------------------------------------------------------- detailed production cost

FrmRCPD::FrmRCPD()
    : MarcoReporte(
          [] {
              VarianteReporte v;
              v.nombre = QStringLiteral("FrmRCPD");
              v.titulo = QStringLiteral("Reporte Costo de producción");
              v.modulo = QStringLiteral("Producción");
              v.caja_articulo = true;
              v.articulo_sin_eleccion_conserva = true;
              v.articulo_al_salir = false;  // a code typed by hand keeps the description shown
              v.articulo_foco_tras_busqueda = false;  // a product chosen leaves the focus in the box
              v.bloquear = false;
              v.filas_iniciales = 5;
              v.columnas_iniciales = 9;
              v.titulo_inicial = QStringLiteral("Costo de producción");
              v.columnas_direccion = 6;
              return v;
          }(),
          [this](MarcoReporte&, Hoja& h) {
              fpReporte->setFocus();
              double cantidad = 0;
              if (txtcodart->text().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe seleccionar un producto"));
              if (!leer_numero_regional(txtCantidad->text().trimmed(), cantidad))
                  return mostrar_advertencia(QStringLiteral("Debe especificar una cantidad a producir"));
              reporte_costo_produccion_detallado(h, txtcodart->text(), txtdescArt->text(), cantidad, QDate::currentDate());
          }) {
    txtdescArt->setObjectName(QStringLiteral("txtDescrip"));
    txtCantidad = caja(this, "txtCantidad", 120);
    limitar_digitos(txtCantidad, QStringLiteral("Cantidad a Producir"));
    agregar_filtro(QStringLiteral("Cantidad a Producir"), txtCantidad);
    terminar_carga();
}

// ---------------------------------------------------------------- finished products

FrmRepPT::FrmRepPT()
    : MarcoReporte(
          [] {
              VarianteReporte v = variante_produccion("FrmRepPT", QStringLiteral("Productos Terminados"));
              v.teclas = false;
              v.desde_inicial = FechaInicial::Vacia;
              v.caja_articulo = true;
              v.articulo_conserva = true;
              v.articulo_foco_al_describir = false;  // leaving the box only fills the description
              v.etiqueta_articulo = QStringLiteral("Artículo:");
              v.filas_iniciales = 0;
              v.columnas_iniciales = 6;
              return v;
          }(),
          [this](MarcoReporte&, Hoja& h) {
              dimensionar_hoja_reporte(h, 0, 0);
              if (!desde() && !hasta()) return mostrar_advertencia(QStringLiteral("Debe especificar al menos una fecha"));
              FiltroProductosTerminados f;
              f.desde = desde();
              f.hasta = hasta();
              f.estado = cmbStatus->currentIndex() > 0 ? cmbStatus->currentText() : QString();
              f.producto = txtcodart->text();
              // the frame refuses a second build and holds the closing of the window until this one ends
              reporte_productos_terminados(h, f, [this] { return avanzar(); });
          }) {
    cmbStatus = combo(this, "cmbStatus", {QStringLiteral("(Todos)"), QStringLiteral("PENDIENTE"), QStringLiteral("PROCESADO")});
    agregar_filtro(QStringLiteral("Status:"), cmbStatus);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });
    terminar_carga();
    cmbStatus->setCurrentIndex(0);
}

void FrmRepPT::abrir_fila(int fila) {
    Hoja& h = hoja();
    if (fila < 1 || fila > h.filas() || h.columnas() < 6) return;
    bool ok = false;
    const int op = h.texto(6, fila).toInt(&ok);
    if (!ok || op <= 0) return;
    traspaso_produccion().produccion_batch = h.texto(2, fila).section(QLatin1Char(' '), 0, 0).toInt();
    abrir_formulario_produccion(QStringLiteral("FrmOrdenProducc"), QStringLiteral("txtNro"), QString::number(op), "buscar_datos");
}

// ---------------------------------------------------------------- articles invoiced to a client

FrmArtDesp::FrmArtDesp()
    : MarcoReporte(
          [] {
              VarianteReporte v = variante_produccion("FrmArtDesp", QStringLiteral("Artículos despachados  por Clientes"));
              v.titulo_seleccion = QStringLiteral("Seleccione");
              v.etiqueta_periodo.clear();  // the pair stands without a caption of its own here
              v.teclas = false;
              v.desde_inicial = FechaInicial::Vacia;
              v.hasta_inicial = FechaInicial::Vacia;
              v.caja_cliente = true;
              v.cliente_al_salir = false;
              v.caja_articulo = true;
              v.etiqueta_articulo = QStringLiteral("Artículo:");
              return v;
          }(),
          [this](MarcoReporte&, Hoja& h) {
              if (txtCodigo->text().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar un cliente"));
              FiltroArticulosDespachados f;
              f.tipo_cliente = txtTipo->text();
              f.cliente = txtCodigo->text();
              f.nombre_cliente = txtNomcli->text();
              f.tipo_doc = cmbtipodoc->currentText().trimmed();
              f.desde = desde();
              f.hasta = hasta();
              f.articulo = txtcodart->text();
              reporte_articulos_despachados(h, f);
          }) {
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    cmbtipodoc->setEditable(true);  // a code may be typed; emptied, every type
    cmbtipodoc->setInsertPolicy(QComboBox::NoInsert);  // the list holds only the loaded types
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_ne = 0 AND td_venta <> 0 AND td_fiscal <> 0 ORDER BY td_tipo"));
        for (; !rs.eof(); rs.siguiente()) cmbtipodoc->addItem(rs.texto(QStringLiteral("td_tipo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    txtCodigo->setObjectName(QStringLiteral("txtcodcli"));
    // the client's name stands in a box of its own, where the frame puts its name label
    txtNomcli = new QLineEdit;
    txtNomcli->setObjectName(QStringLiteral("txtNomcli"));
    txtNomcli->setMinimumWidth(260);
    if (QLayout* fila = lblNombre->parentWidget()->layout()) delete fila->replaceWidget(lblNombre, txtNomcli);
    lblNombre->hide();
    // The client box keeps its keys (F5 opens the client master here) and is looked up by code alone.
    txtCodigo->setProperty("teclas_propias", true);
    txtCodigo->installEventFilter(this);
    // the user leaving the box looks the client up by its code
    al_salir(txtCodigo, [this] { describir_cliente(); });
    terminar_carga();
    cmbtipodoc->setCurrentIndex(-1);
}

bool FrmArtDesp::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == txtCodigo) {
        if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(evento)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                buscar_cliente(true);
                return true;
            }
        } else if (evento->type() == QEvent::KeyRelease) {
            const int k = static_cast<QKeyEvent*>(evento)->key();
            if (k == Qt::Key_F4 || k == Qt::Key_F5) {
                if (k == Qt::Key_F4) {
                    buscar_cliente(false);
                } else {
                    Traspaso& t = traspaso();
                    t.busqueda_codigo.clear();
                    t.busqueda_valor2.clear();
                    contexto_menu().refrescar_al_volver = false;
                    mostrar_formulario_por_nombre(QStringLiteral("FrmCli"));
                    if (!t.busqueda_valor2.isEmpty()) tomar_cliente(t.busqueda_codigo, t.busqueda_valor2);
                }
                return true;
            }
        }
        // the box's keys are the form's, and so is its look-up on leaving it (al_salir)
        return false;
    }
    return MarcoReporte::eventFilter(objeto, evento);
}

void FrmArtDesp::buscar_cliente(bool exacto_primero) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    if (!exacto_primero) t.busqueda_valor2.clear();
    t.busqueda_texto = txtCodigo->text();
    QString codigo;
    if (exacto_primero) {
        try {
            codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), txtCodigo->text(), 0, 0);
        } catch (const ErrorBD&) {
        }
    }
    if (codigo.isEmpty()) {
        t.busqueda_tipo = 2;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        codigo = t.busqueda_codigo;
        if (!exacto_primero && t.busqueda_valor2.isEmpty()) return;
    }
    if (codigo.isEmpty()) return;
    tomar_cliente(codigo, t.busqueda_valor2);
}

void FrmArtDesp::tomar_cliente(const QString& codigo, const QString& tipo) {
    txtCodigo->setText(codigo);
    txtTipo->setText(tipo);
    // the focus passes on to the series, and the client's name follows the code
    describir_cliente();
    cmbtipodoc->setFocus();
}

void FrmArtDesp::describir_cliente() {
    const QString codigo = txtCodigo->text();
    if (codigo.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, tipo, razonsocial FROM clientes WHERE codigo = ?"), {codigo});
        if (rs.eof()) return;
        txtCodigo->setText(rs.texto(QStringLiteral("codigo")));
        txtTipo->setText(rs.texto(QStringLiteral("tipo")));
        txtNomcli->setText(rs.texto(QStringLiteral("razonsocial")));
    } catch (const ErrorBD&) {
        // the boxes keep what they held
    }
}

}  // namespace morvel
