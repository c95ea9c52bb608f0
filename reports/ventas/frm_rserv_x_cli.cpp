#include "reports/ventas/frm_rserv_x_cli.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "masters/cliente_codcli.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_servicios() {
    VarianteReporte v =
        variante_periodo(QStringLiteral("FrmRServXCli"), QStringLiteral("Reportes de Servicios en el período"), QStringLiteral("Reportes"));
    v.teclas = false;
    v.foco_en_hoja = false;  // "Ver" leaves the focus where it is
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmRServXCli::FrmRServXCli(QWidget* padre)
    : MarcoReporte(variante_servicios(), [this](MarcoReporte&, Hoja& h) {
          resultado_ = generar_servicios_clientes(conexion(), h, filtros(), [](const QString& error) { mostrar_advertencia(QString(), error); });
      },
                   padre) {
    if (fraSeleccion) fraSeleccion->setTitle(QStringLiteral("Seleccione"));
    cmbVer = new QComboBox(this);
    cmbVer->setObjectName(QStringLiteral("cmbVer"));
    cmbVer->addItems({QStringLiteral("Visualizar (Todos)"), QStringLiteral("Visualizar (Servicios)"), QStringLiteral("Visualizar (Inventarios)"),
                      QStringLiteral("Agrupado por Clasificación")});
    agregar_filtro(QString(), cmbVer);
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    txtcodcli = new QLineEdit(this);
    txtcodcli->setObjectName(QStringLiteral("txtcodcli"));
    agregar_filtro(QStringLiteral("Cliente"), txtcodcli);
    lblCliente = new QLabel(this);
    lblCliente->setObjectName(QStringLiteral("lblNombre"));
    agregar_filtro(QString(), lblCliente);
    txtTipo = new QLineEdit(this);
    txtTipo->setObjectName(QStringLiteral("txtTipo"));
    agregar_filtro(QString(), txtTipo);  // the client's type letter, as the searches leave it
    al_salir(txtcodcli, [this] { describir_cliente(); });
    // a client chosen: its name shown and the focus on to the series
    instalar_caja_cliente_codcli(txtcodcli, [this] {
        describir_cliente();
        if (!txtcodcli->text().trimmed().isEmpty()) cmbtipodoc->setFocus();
    }, txtTipo);
    try {
        Recordset rs;
        rs.abrir(conexion(),
                 QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE COALESCE(td_ne, 0) = 0 AND td_venta <> 0 AND td_fiscal <> 0 ORDER BY td_tipo"));
        for (; !rs.eof(); rs.siguiente()) cmbtipodoc->addItem(rs.texto(QStringLiteral("td_tipo")).trimmed());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbtipodoc->setCurrentIndex(-1);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });
    terminar_carga();
}

void FrmRServXCli::describir_cliente() {
    if (const auto nombre = nombre_cliente_codcli(txtcodcli)) lblCliente->setText(*nombre);
}

FiltrosServiciosClientes FrmRServXCli::filtros() const {
    FiltrosServiciosClientes f;
    f.desde = desde();
    f.hasta = hasta();
    f.tipo_doc = cmbtipodoc->currentText().trimmed();
    f.codcli = txtcodcli->text().trimmed();
    f.vista = VistaServicios(qMax(0, cmbVer->currentIndex()));
    return f;
}

void FrmRServXCli::abrir_fila(int fila) {
    // any row between the titles and the last row: its third cell names the document by a
    // two-letter type, a blank and the number
    if (fila <= 6 || fila >= hoja().filas()) return;
    const QString documento = hoja().texto(3, fila);
    contexto_menu().modo_consulta = -1;
    Traspaso& t = traspaso();
    t.documento_tipo = documento.left(2);
    t.documento_numero = documento.mid(3);
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    t.reporte_desde_grid = sesion().dialecto_verdadero;
    t.reporte_origen = 0;
    t.reporte_modo = 0;
    mostrar_formulario_por_nombre(formulario_documento_venta());
}

}  // namespace morvel
