#include "reports/compras/frm_comx_ar.h"

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/db/recordset.h"
#include "core/rutinas/listas.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>

namespace morvel {

namespace {

VarianteReporte variante_compras_documento() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmComxAr");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = QStringLiteral("Articulos en Compras por Período");
    v.fechas = true;
    v.fechas_vacias = true;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.margenes = MargenesImpresion{};
    v.auditoria_entrada = true;
    v.auditoria_reporte = [](const MarcoReporte& m) { return QStringLiteral("Seleccionó ") + m.windowTitle(); };
    v.auditoria_al_empezar = true;  // before the query: a build that fails leaves it too
    v.filas_iniciales = 0;
    v.columnas_iniciales = 13;
    return v;
}

}  // namespace

FrmComxAr::FrmComxAr(QWidget* padre)
    : MarcoReporte(variante_compras_documento(), [this](MarcoReporte&, Hoja& h) { llenar_compras_documento(conexion(), h, filtros()); },
                   padre) {
    cmbSerie = new QComboBox(this);
    cmbSerie->setObjectName(QStringLiteral("cmbSerie"));
    agregar_filtro(QStringLiteral("Status:"), cmbSerie);
    cmbDoc = new QComboBox(this);
    cmbDoc->setObjectName(QStringLiteral("cmbDoc"));
    agregar_filtro(QStringLiteral("Documento:"), cmbDoc);
    auto casilla = [this](const char* nombre, const QString& texto, bool marcada) {
        auto* c = new QCheckBox(texto, this);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setChecked(marcada);
        agregar_filtro(QString(), c);
        return c;
    };
    chkResumen = casilla("chkResumen", QStringLiteral("Resumido"), true);
    chkProductos = casilla("chkProductos", QStringLiteral("Incluir Productos"), false);
    chkComen = casilla("chkComen", QStringLiteral("Incluir Comentarios"), false);

    cargar_combo(QStringLiteral("(Todos)"), cmbDoc, QStringLiteral("SELECT td_tipo, td_desc FROM tipo_doc WHERE td_venta = 0"));
    cmbSerie->addItem(QStringLiteral("(Todos)"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT status FROM enccompra WHERE status IS NOT NULL"));
        for (; !rs.eof(); rs.siguiente()) cmbSerie->addItem(rs.texto(QStringLiteral("status")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    terminar_carga();
}

FiltrosComprasDocumento FrmComxAr::filtros() const {
    FiltrosComprasDocumento f;
    f.desde = desde();
    f.hasta = hasta();
    if (cmbSerie->currentIndex() > 0) f.status = cmbSerie->currentText().trimmed();
    if (cmbDoc->currentIndex() > 0) f.tipo_doc = valor_oculto_combo(cmbDoc->currentText());
    f.resumido = chkResumen->isChecked();
    f.productos = chkProductos->isChecked();
    f.comentarios = chkComen->isChecked();
    return f;
}

}  // namespace morvel
