#include "taxes/frm_libros_ventas_agrupados.h"

#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "taxes/libro_ventas_variantes.h"
#include "taxes/variante_libro_fiscal.h"

#include <QCheckBox>
#include <QDateEdit>

namespace morvel {

namespace {

QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto, bool marcada) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QLatin1String(nombre));
    c->setChecked(marcada);
    return c;
}

VarianteReporte variante_libro_agrupado(const char* nombre, const QString& titulo) {
    // the left and bottom margins; the right and top ones stay as the last form left them
    constexpr long igual = MargenesImpresion::sin_cambio;
    return variante_libro_fiscal(nombre, titulo, MargenesImpresion{1000, igual, igual, 1000}, FechaInicial::UltimoDelMes);
}

QString titulo_periodo(const QDate& desde, const QDate& hasta) {
    return QStringLiteral("LIBRO DE VENTAS Desde el ") + desde.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Al ") +
           hasta.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

LibroVentasAgrupado::LibroVentasAgrupado(const VarianteReporte& v, RutinaReporte rutina, QWidget* padre)
    : MarcoReporte(v, std::move(rutina), padre) {
    ChkPro = casilla(this, "ChkPro", QStringLiteral("Incluir % Prorrateo"), false);
    chkCompras = casilla(this, "chkCompras", QStringLiteral("Incluir Resumen de Compras"), false);
    ChkResumido = casilla(this, "ChkResumido", QStringLiteral("Ver Resumido"), true);
    for (QCheckBox* c : {ChkPro, chkCompras, ChkResumido}) agregar_filtro(QString(), c);
}

void LibroVentasAgrupado::terminar(void (*encabezado)(Hoja&), const QString& titulo_inicial) {
    encabezado(hoja());
    terminar_carga();
    try {
        preparar_encabezado_reporte(hoja(), titulo_inicial.isEmpty() ? titulo_periodo(DTPDesde->date(), DTPHasta->date())
                                                                     : titulo_inicial,
                                    1, false, 0, 0, 0, 0, false, 2);
    } catch (const std::exception&) {
        // the heading comes again with the first build
    }
    fpReporte->aplicar_estructura();
}

OpcionesLibroVentasAgrupado LibroVentasAgrupado::opciones() const {
    OpcionesLibroVentasAgrupado o;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    o.resumido = ChkResumido->isChecked();
    o.compras = chkCompras->isChecked();
    o.prorrateo = ChkPro->isChecked();
    return o;
}

FrmLibroVentasCF::FrmLibroVentasCF(QWidget* padre)
    : LibroVentasAgrupado(variante_libro_agrupado("FrmLibroVentasCF", QStringLiteral(" Libro de Ventas (Contribuyente Formal)")),
                          [this](MarcoReporte&, Hoja& h) { llenar_libro_ventas_cf(h, opciones()); }, padre) {
    terminar(&escribir_encabezado_libro_ventas_cf, QString());
}

FrmLibroVentasMF::FrmLibroVentasMF(QWidget* padre)
    : LibroVentasAgrupado(variante_libro_agrupado("FrmLibroVentasMF", QStringLiteral("Libro Ventas (Maquina Fiscal)")),
                          [this](MarcoReporte&, Hoja& h) { llenar_libro_ventas_mf(h, opciones()); }, padre) {
    terminar(&escribir_encabezado_libro_ventas_mf, QStringLiteral("LIBRO DE VENTAS "));
}

}  // namespace morvel
