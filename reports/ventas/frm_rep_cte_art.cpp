#include "reports/ventas/frm_rep_cte_art.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/interfaz.h"
#include "masters/cliente_codcli.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_clientes_articulos() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepCteArt");
    v.titulo = QStringLiteral("Artículos por Clientes");
    v.nombres.seleccion = QStringLiteral("Frame1");
    v.modulo = QStringLiteral("Reportes");
    v.teclas = false;
    v.foco_en_hoja = false;  // "Ver" leaves the focus where it is
    v.fechas = true;
    v.fechas_vacias = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.desde_inicial = FechaInicial::Vacia;
    v.hasta_inicial = FechaInicial::Vacia;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.bloquear = false;
    v.filas_iniciales = 0;
    v.etiqueta_empresa = false;  // the sheet fills the window; no company label
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmRepCteArt::FrmRepCteArt(QWidget* padre)
    : MarcoReporte(variante_clientes_articulos(),
                   [this](MarcoReporte&, Hoja& h) { clientes_ = generar_articulos_clientes(conexion(), h, filtros()); }, padre) {
    if (fraSeleccion) fraSeleccion->setTitle(QStringLiteral("Seleccione"));
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    txtcodcli = new QLineEdit(this);
    txtcodcli->setObjectName(QStringLiteral("txtcodcli"));
    agregar_filtro(QStringLiteral("Cliente:"), txtcodcli);
    txtNomcli = new QLineEdit(this);
    txtNomcli->setObjectName(QStringLiteral("txtNomcli"));
    txtNomcli->setReadOnly(true);
    agregar_filtro(QString(), txtNomcli);
    txtTipo = new QLineEdit(this);
    txtTipo->setObjectName(QStringLiteral("txtTipo"));
    agregar_filtro(QString(), txtTipo);  // the client's type letter, as the searches leave it
    al_salir(txtcodcli, [this] { describir_cliente(); });
    // a client chosen: its name shown and the focus on to the series
    instalar_caja_cliente_codcli(txtcodcli, [this] {
        describir_cliente();
        if (!txtcodcli->text().trimmed().isEmpty()) cmbtipodoc->setFocus();
    }, txtTipo);
    cmbtipodoc->addItem(QStringLiteral(" "));
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_venta <> 0 ORDER BY td_tipo"));
        for (; !rs.eof(); rs.siguiente()) cmbtipodoc->addItem(rs.texto(QStringLiteral("td_tipo")).trimmed());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbtipodoc->setCurrentIndex(0);
    terminar_carga();
}

void FrmRepCteArt::describir_cliente() {
    if (const auto nombre = nombre_cliente_codcli(txtcodcli)) txtNomcli->setText(*nombre);
}

FiltrosArticulosClientes FrmRepCteArt::filtros() const {
    FiltrosArticulosClientes f;
    f.desde = desde();
    f.hasta = hasta();
    f.tipo_doc = cmbtipodoc->currentText().trimmed();
    f.codcli = txtcodcli->text().trimmed();
    return f;
}

}  // namespace morvel
