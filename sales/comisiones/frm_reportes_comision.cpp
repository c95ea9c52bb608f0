#include "sales/comisiones/frm_reportes_comision.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/nomina.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "sales/comisiones/frm_rep_comision.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

QComboBox* combo(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

}  // namespace

// ---------------------------------------------------------------- FrmRComxProd
FrmRComxProd::FrmRComxProd(QWidget* padre)
    : MarcoReporte(
          [] {
              VarianteReporte v;
              v.nombre = QStringLiteral("FrmRComxProd");
              v.titulo = QStringLiteral("Comisión por Artículos");
              v.modulo = QStringLiteral("Ventas");
              v.teclas = false;
              v.foco_en_hoja = false;
              return v;
          }(),
          [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbVendedor = combo(this, "cmbVendedor");
    cmbMes = combo(this, "cmbMes");
    cmbAnio = combo(this, "cmbAnio");
    cmbMes->addItems(meses_periodo());
    agregar_filtro(QStringLiteral("Vendedor:"), cmbVendedor);
    agregar_filtro(QStringLiteral("Período:"), mes_y_anio(this, cmbMes, cmbAnio));
    terminar_carga();
    cmbMes->setCurrentIndex(hoy().month());
    cargar_anios_asientos(cmbAnio);
    cargar_trabajadores_combo(cmbVendedor, QStringLiteral("vendedor"));
}

void FrmRComxProd::llenar(Hoja& h) {
    bool ok = false;
    const int anio = cmbAnio->currentText().toInt(&ok);
    if (!ok) throw ErrorBD(QStringLiteral("El año seleccionado no es válido"));
    OpcionesComisionArticulos o;
    std::tie(o.desde, o.hasta) = periodo_mes(anio, cmbMes->currentIndex());
    traspaso().fecha_reporte = o.desde;
    traspaso().fecha_reporte_hasta = o.hasta;
    o.periodo = cmbMes->currentText() + QStringLiteral(" / ") + cmbAnio->currentText();
    o.vendedor = codigo_combo(cmbVendedor);
    o.avanzar = [this] { return avanzar(); };
    reporte_comision_articulos(conexion(), h, o);
}

// ---------------------------------------------------------------- FrmRepServicio
FrmRepServicio::FrmRepServicio(QWidget* padre)
    : MarcoReporte(
          [] {
              VarianteReporte v;
              v.nombre = QStringLiteral("FrmRepServicio");
              v.titulo = QStringLiteral("Reporte de Comision por servicios");
              v.modulo = QStringLiteral("Ventas");
              v.fechas = true;
              v.botones_mes = true;
              v.boton_hoy = true;
              v.auditoria_entrada = true;
              v.margenes = MargenesImpresion{100, 100, 100, 1000};
              v.filas_iniciales = 4;
              v.columnas_iniciales = 6;
              v.titulo_inicial = QStringLiteral("Reporte Comisión por Servicios");
              v.foco_en_hoja = false;
              return v;
          }(),
          [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    auto* etiqueta = new EtiquetaAccion(QStringLiteral("Label1"), QStringLiteral("Trabajador:"), this);
    Label1 = etiqueta;
    txtCodigo = new QLineEdit(this);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    txtNombre = new QLineEdit(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->setReadOnly(true);
    cmbGrupo = combo(this, "cmbGrupo");
    cmbGrupo->addItems({QStringLiteral("(seleccione)"), QStringLiteral("Trabajador")});
    chkComi = casilla(this, "chkComi", QStringLiteral("Incluir todas las comisiones"));
    ChkResumido = casilla(this, "ChkResumido", QStringLiteral("Resumido"));
    chkGrafico = casilla(this, "chkGrafico", QStringLiteral("Ver Grafico"));
    chkGrafico->hide();
    const int fila = filas_filtro();
    capa_filtros()->addWidget(Label1, fila, 0);
    capa_filtros()->addWidget(txtCodigo, fila, 1);
    capa_filtros()->addWidget(txtNombre, fila, 2);
    agregar_filtro(QStringLiteral("Agrupado:"), cmbGrupo);
    agregar_filtro(QString(), chkComi);
    agregar_filtro(QString(), ChkResumido);
    connect(etiqueta, &EtiquetaAccion::clicked, this, &FrmRepServicio::buscar_trabajador);
    al_salir(txtCodigo, [this] { mostrar_nombre(); });
    terminar_carga();
    cmbGrupo->setCurrentIndex(1);
}

void FrmRepServicio::mostrar_nombre() {
    txtNombre->clear();
    bool ok = false;
    const int id = txtCodigo->text().trimmed().toInt(&ok);
    if (ok) txtNombre->setText(describir_trabajador(id, 0));
}

void FrmRepServicio::buscar_trabajador() {
    Traspaso& t = traspaso();
    t.busqueda_tipo = 10;
    t.busqueda_codigo.clear();
    t.busqueda_texto = txtCodigo->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (t.busqueda_codigo.isEmpty()) return;
    txtCodigo->setText(t.busqueda_codigo);
    mostrar_nombre();
}

void FrmRepServicio::llenar(Hoja& h) {
    if (cmbGrupo->currentIndex() != 1) return;
    OpcionesComisionServicios o;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    o.trabajador = txtCodigo->text();
    o.todas = chkComi->isChecked();
    o.resumido = ChkResumido->isChecked();
    o.avanzar = [this] { return avanzar(); };
    reporte_comision_servicios(conexion(), h, o);
}

// ---------------------------------------------------------------- FrmRepCom
FrmRepCom::FrmRepCom(QWidget* padre)
    : MarcoReporte(
          variante_periodo(QStringLiteral("FrmRepCom"), QStringLiteral("Reporte Comisión Consulta"), QStringLiteral("Ventas")),
          [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbTipo = combo(this, "cmbTipo");
    cmbTipo->addItems({QStringLiteral("(Todos)"), QStringLiteral("Socio"), QStringLiteral("Agregado")});
    cmbServ = combo(this, "cmbServ");
    cmbServ->addItems({QStringLiteral("(Todos)"), QStringLiteral("Consultas"), QStringLiteral("Estudios")});
    cmbDoctor = combo(this, "cmbDoctor");
    chkAportes = casilla(this, "chkAportes", QStringLiteral("Resumido Aportes"));
    agregar_filtro(QStringLiteral("Tipo:"), cmbTipo);
    agregar_filtro(QStringLiteral("Servicio:"), cmbServ);
    agregar_filtro(QStringLiteral("Doctor:"), cmbDoctor);
    agregar_filtro(QString(), chkAportes);
    terminar_carga();
    cargar_trabajadores_combo(cmbDoctor, QStringLiteral("vendedor"), QStringLiteral("(Todos)"));
}

void FrmRepCom::llenar(Hoja& h) {
    OpcionesCuadreConsultas o;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    o.tipo = cmbTipo->currentIndex();
    o.servicio = cmbServ->currentIndex();
    o.doctor = codigo_combo(cmbDoctor);
    o.resumido_aportes = chkAportes->isChecked();
    o.fallo_cifra = [](const QString& descripcion) { mostrar_advertencia(QString(), descripcion); };
    const QString titulo = QStringLiteral("Total por Doctor Desde: ") + o.desde.toString(QStringLiteral("dd/MM/yyyy")) +
                           QStringLiteral(" Hasta: ") + o.hasta.toString(QStringLiteral("dd/MM/yyyy"));
    registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + u' ' + titulo, this);
    if (!reporte_cuadre_consultas(conexion(), h, o)) mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
}

}  // namespace morvel
