#include "reports/ventas/frm_rep_vpm.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/interfaz.h"
#include "masters/cliente_codcli.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_mes() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepVPM");
    v.titulo = QStringLiteral("Reporte de Ventas por Mes");
    v.modulo = QStringLiteral("Reportes");
    v.teclas = false;
    v.fechas = true;
    v.caja_articulo = true;
    v.etiqueta_articulo = QStringLiteral("Artículo:");
    v.articulo_conserva = true;  // a code not on file leaves the description as it was
    v.bloquear = false;
    v.etiqueta_empresa = false;  // the sheet fills the window; no company label
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmRepVPM::FrmRepVPM(QWidget* padre)
    : MarcoReporte(variante_mes(), [this](MarcoReporte&, Hoja& h) { clientes_ = generar_ventas_por_mes(conexion(), h, filtros()); },
                   padre) {
    if (fraSeleccion) fraSeleccion->setTitle(QStringLiteral("Sueldo Acumulado"));
    DtpVdesde = DTPDesde;
    DtpVHasta = DTPHasta;
    DtpVdesde->setObjectName(QStringLiteral("DtpVdesde"));
    DtpVHasta->setObjectName(QStringLiteral("DtpVHasta"));
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    CmbBase = new QComboBox(this);
    CmbBase->setObjectName(QStringLiteral("CmbBase"));
    CmbBase->addItems({QStringLiteral("Cantidad"), QStringLiteral("Totales (CON IVA)"), QStringLiteral("Totales (SIN IVA)")});
    agregar_filtro(QStringLiteral("En Base a"), CmbBase);
    txtcodcli = new QLineEdit(this);
    txtcodcli->setObjectName(QStringLiteral("txtcodcli"));
    agregar_filtro(QStringLiteral("Cliente:"), txtcodcli);
    txtNomCli = new QLineEdit(this);
    txtNomCli->setObjectName(QStringLiteral("txtNomCli"));
    txtNomCli->setReadOnly(true);
    agregar_filtro(QString(), txtNomCli);
    al_salir(txtcodcli, [this] { describir_cliente(); });
    // a client chosen: its name shown and the focus on to the series
    instalar_caja_cliente_codcli(txtcodcli, [this] {
        describir_cliente();
        if (!txtcodcli->text().trimmed().isEmpty()) cmbtipodoc->setFocus();
    });
    cmbtipodoc->addItem(QStringLiteral(" "));
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_venta <> 0 ORDER BY td_tipo"));
        for (; !rs.eof(); rs.siguiente()) cmbtipodoc->addItem(rs.texto(QStringLiteral("td_tipo")).trimmed());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    terminar_carga();
    // the whole previous month
    const QDate hoy = QDate::currentDate();
    const QDate inicio = QDate(hoy.year(), hoy.month(), 1).addMonths(-1);
    DtpVdesde->setDate(inicio);
    DtpVHasta->setDate(QDate(inicio.year(), inicio.month(), inicio.daysInMonth()));
}

void FrmRepVPM::describir_cliente() {
    txtNomCli->clear();
    if (const auto nombre = nombre_cliente_codcli(txtcodcli)) txtNomCli->setText(*nombre);
}

FiltrosVentasMes FrmRepVPM::filtros() const {
    FiltrosVentasMes f;
    f.desde = desde().value_or(QDate::currentDate());
    f.hasta = hasta().value_or(QDate::currentDate());
    f.base = BaseVentasMes(qMax(0, CmbBase->currentIndex()));
    f.tipo_doc = cmbtipodoc->currentIndex() > 0 ? cmbtipodoc->currentText().trimmed() : QString();
    f.codcli = txtcodcli->text().trimmed();
    f.codart = txtcodart->text().trimmed();
    return f;
}

}  // namespace morvel
