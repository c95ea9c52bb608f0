#include "reports/frm_egr_pro.h"

#include "core/sesion.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_egr_pro() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmEgrPro");
    v.titulo = QStringLiteral("Compras en el período ");
    v.fechas = true;
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.hasta_inicial = FechaInicial::UltimoDelMes;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.caja_proveedor = true;
    v.auditoria_entrada = true;
    v.filas_iniciales = 6;
    v.columnas_iniciales = 11;
    v.titulo_inicial = QStringLiteral("COMPRAS POR PROVEEDOR");
    v.columnas_direccion = 7;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        const auto fecha = [](const std::optional<QDate>& d) { return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
        return QStringLiteral("Seleccionó ") + m.variante().titulo + QStringLiteral(" Período ") + fecha(m.desde()) + QLatin1Char(' ') +
               fecha(m.hasta());
    };
    return v;
}

}  // namespace

FrmEgrPro::FrmEgrPro(QWidget* padre)
    : MarcoReporte(variante_egr_pro(), [this](MarcoReporte&, Hoja& h) {
          const FiltrosComprasProveedor f = filtros();
          // the supplier chosen counts for one report only
          txtCodigo->clear();
          lblNombre->clear();
          totales_ = generar_compras_proveedor(conexion(), h, f, [this] { return avanzar(); });
      }, padre) {
    auto casilla = [this](const char* nombre, const QString& texto) {
        auto* c = new QCheckBox(texto, this);
        c->setObjectName(QString::fromLatin1(nombre));
        agregar_filtro(QString(), c);
        return c;
    };
    chkDetalle = casilla("chkDetalle", QStringLiteral("Detallados"));
    chkProductos = casilla("chkProductos", QStringLiteral("Incluir Productos"));
    chkDoc = casilla("chkDoc", QStringLiteral("Todos los Documentos"));
    terminar_carga();
}

FiltrosComprasProveedor FrmEgrPro::filtros() const {
    FiltrosComprasProveedor f;
    f.desde = desde().value_or(QDate::currentDate());
    f.hasta = hasta().value_or(QDate::currentDate());
    f.detallados = chkDetalle->isChecked();
    f.productos = chkProductos->isChecked();
    f.todos = chkDoc->isChecked();
    f.codprov = txtCodigo->text().trimmed();
    return f;
}

}  // namespace morvel
