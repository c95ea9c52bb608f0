#include "reports/ventas/frm_rep_art_mv.h"

#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <limits>

namespace morvel {

namespace {

VarianteReporte variante_top() {
    VarianteReporte v = variante_periodo(QStringLiteral("FrmRepArtMV"), QStringLiteral("Productos más Vendidos ó Comprados"),
                                         QStringLiteral("Reportes"));
    v.fechas_vacias = true;
    v.auditoria_entrada = true;
    v.filas_iniciales = 6;
    v.columnas_iniciales = 3;
    v.encabezado_inicial = true;  // the company heading, without a title, until the first build
    // the audit row is written as the build starts: a build that fails keeps it
    v.auditoria_al_empezar = true;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QLatin1Char(' ') +
               titulo_productos_top(static_cast<const FrmRepArtMV&>(m).filtros());
    };
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmRepArtMV::FrmRepArtMV(QWidget* padre)
    : MarcoReporte(variante_top(), [this](MarcoReporte&, Hoja& h) { total_ = generar_productos_top(conexion(), h, filtros()); }, padre) {
    chkVenta = new QCheckBox(QStringLiteral("Productos de Ventas"), this);
    chkVenta->setObjectName(QStringLiteral("chkVenta"));
    chkVenta->setChecked(true);
    agregar_filtro(QString(), chkVenta);
    chkTotal = new QCheckBox(QStringLiteral("Por Cantidad"), this);
    chkTotal->setObjectName(QStringLiteral("chkTotal"));
    agregar_filtro(QString(), chkTotal);
    ChkIva = new QCheckBox(QStringLiteral("Incluir IVA"), this);
    ChkIva->setObjectName(QStringLiteral("ChkIva"));
    agregar_filtro(QString(), ChkIva);
    txtTop = new QLineEdit(QStringLiteral("5"), this);
    txtTop->setObjectName(QStringLiteral("txtTop"));
    // digits only, as many as typed; an empty box stays acceptable, so that leaving it still
    // reports the edit
    txtTop->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtTop));
    // an empty box or 0 becomes 1 when the user leaves it
    al_salir(txtTop, [this] {
        if (txtTop->text().trimmed().toDouble() == 0) txtTop->setText(QStringLiteral("1"));
    });
    agregar_filtro(QStringLiteral("Top"), txtTop);
    chkGrafico = new QCheckBox(QStringLiteral("Ver Grafico"), this);
    chkGrafico->setObjectName(QStringLiteral("chkGrafico"));
    agregar_filtro(QString(), chkGrafico);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_celda(i.column() + 1, i.row() + 1); });
    terminar_carga();
}

FiltrosTop FrmRepArtMV::filtros() const {
    FiltrosTop f;
    f.ventas = chkVenta->isChecked();
    f.por_cantidad = chkTotal->isChecked();
    f.con_iva = ChkIva->isChecked();
    // as typed: 0 lists no article; a count beyond any number of articles lists them all
    const QString digitos = txtTop->text().trimmed();
    bool ok = false;
    const qlonglong n = digitos.toLongLong(&ok);
    f.top = ok ? int(qMin<qlonglong>(n, std::numeric_limits<int>::max())) : digitos.isEmpty() ? 0 : std::numeric_limits<int>::max();
    f.desde = desde();
    f.hasta = hasta();
    return f;
}

void FrmRepArtMV::abrir_celda(int, int fila) {
    // the heading rows open nothing; a product row, or the total row (whose text names no
    // article), opens the cost history of its column 1
    Hoja& h = const_cast<FrmRepArtMV*>(this)->hoja();
    if (fila < 7 || fila > h.filas()) return;
    Traspaso& t = traspaso();
    t.articulo_codigo = h.texto(1, fila);
    // the whole history: no end date left by another report
    t.fecha_hasta_reporte = QDate();
    mostrar_formulario_por_nombre(QStringLiteral("FrmCostoProm"));
}

}  // namespace morvel
