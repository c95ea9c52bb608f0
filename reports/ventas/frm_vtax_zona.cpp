#include "reports/ventas/frm_vtax_zona.h"

#include "core/rutinas/listas.h"
#include "core/ui/interfaz.h"
#include "core/sesion.h"
#include "reports/series_venta.h"

#include <QCheckBox>
#include <QComboBox>

namespace morvel {

namespace {

VarianteReporte variante_zonas() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmVtaxZona");
    v.titulo = QStringLiteral("Ventas por Zonas");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.etiqueta_empresa = false;
    v.auditoria_entrada = true;
    // written once the filters are read, before the sales are, with the caption as the window
    // shows it (with the user's branch)
    v.auditoria_al_empezar = true;
    v.auditoria_reporte = [](const MarcoReporte& m) { return QStringLiteral("Seleccionó ") + m.windowTitle(); };
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

QComboBox* lista(MarcoReporte* m, const char* nombre, const QString& etiqueta) {
    auto* c = new QComboBox(m);
    c->setObjectName(QString::fromLatin1(nombre));
    m->agregar_filtro(etiqueta, c);
    return c;
}

void llenar(QComboBox* c, const QString& sql) {
    c->blockSignals(true);
    c->clear();
    try {
        cargar_combo(QStringLiteral("(Todos)"), c, sql);
    } catch (const std::exception&) {
    }
    if (c->count() == 0) c->addItem(QStringLiteral("(Todos)"));
    c->setCurrentIndex(0);
    c->blockSignals(false);
}

QString codigo(const QComboBox* c) { return c->currentIndex() > 0 ? valor_oculto_combo(c->currentText()) : QString(); }

}  // namespace

FrmVtaxZona::FrmVtaxZona(QWidget* padre)
    : MarcoReporte(variante_zonas(), [this](MarcoReporte&, Hoja& h) {
          totales_ = generar_reporte_zonas(conexion(), h, filtros(), cmbAgrupar->currentText(), [this] { return avanzar(); },
                                          [](const QString& error) { mostrar_advertencia(QString(), error); });
      }, padre) {
    cmbtipodoc = lista(this, "cmbtipodoc", QStringLiteral("Serie"));
    chkResumido = new QCheckBox(QStringLiteral("Resumido"), this);
    chkResumido->setObjectName(QStringLiteral("chkResumido"));
    chkResumido->setChecked(true);
    agregar_filtro(QString(), chkResumido);
    cmbEdo = lista(this, "cmbEdo", QStringLiteral("Estado"));
    cmbciu = lista(this, "cmbciu", QStringLiteral("Ciudad"));
    cmbzona = lista(this, "cmbzona", QStringLiteral("Zona"));
    cmbdivision = lista(this, "cmbdivision", QStringLiteral("División"));
    cmbClas = lista(this, "cmbClas", QStringLiteral("Clasificación"));
    cmbvendedor = lista(this, "cmbvendedor", QStringLiteral("Vendedor"));
    cmbAgrupar = lista(this, "cmbAgrupar", QStringLiteral("Vista por"));
    cmbAgrupar->addItems({QStringLiteral("Zona"), QStringLiteral("División"), QStringLiteral("Clasificación"), QStringLiteral("Artículos")});

    const Sesion& s = sesion();
    llenar(cmbEdo, QStringLiteral("SELECT est_id, est_des FROM estado"));
    llenar(cmbdivision, QStringLiteral("SELECT div_id, div_des FROM division"));
    llenar(cmbvendedor, QStringLiteral("SELECT id_trabajador, %1Nombre%2apellido%3 AS nombre FROM trabajador WHERE vendedor = %4")
                            .arg(s.dialecto_concat_abre, s.dialecto_concat_separador, s.dialecto_concat_cierra)
                            .arg(s.dialecto_verdadero));
    llenar(cmbClas, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 1"));
    elegir_estado();
    cargar_series_venta(cmbtipodoc);
    // any change of the state or the city refills the lists below it, the program's own
    // included (the refills themselves change them with their signals blocked)
    connect(cmbEdo, &QComboBox::currentIndexChanged, this, [this] { elegir_estado(); });
    connect(cmbciu, &QComboBox::currentIndexChanged, this, [this] { elegir_ciudad(); });
    terminar_carga();
}

void FrmVtaxZona::elegir_estado() {
    const QString edo = codigo(cmbEdo);
    if (!edo.isEmpty()) {
        llenar(cmbciu, QStringLiteral("SELECT ciu_id, ciu_des FROM ciudad WHERE ciu_edo = %1").arg(edo.toLongLong()));
    } else {
        llenar(cmbciu, QStringLiteral("SELECT ciu_id, ciu_des FROM ciudad WHERE ciu_edo <> 0 ORDER BY ciu_des"));
    }
    elegir_ciudad();
}

void FrmVtaxZona::elegir_ciudad() {
    const QString ciu = codigo(cmbciu);
    if (ciu.isEmpty())
        cargar_zonas();
    else
        llenar(cmbzona, QStringLiteral("SELECT zon_id, zon_des FROM zonas WHERE zon_ciu = %1 OR zon_ciu IS NULL").arg(ciu.toLongLong()));
}

void FrmVtaxZona::cargar_zonas() {
    llenar(cmbzona, QStringLiteral("SELECT z.zon_id, z.zon_des FROM zonas z LEFT JOIN ciudad c ON c.ciu_id = z.zon_ciu "
                                   "LEFT JOIN estado e ON e.est_id = c.ciu_edo"));
}

FiltrosVentasZona FrmVtaxZona::filtros() const {
    FiltrosVentasZona f;
    f.desde = desde();
    f.hasta = hasta();
    f.vista = VistaZona(qMax(0, cmbAgrupar->currentIndex()));
    f.resumido = chkResumido->isChecked();
    f.zona = codigo(cmbzona);
    f.division = codigo(cmbdivision);
    f.clasificacion = codigo(cmbClas);
    f.vendedor = codigo(cmbvendedor);
    f.estado = codigo(cmbEdo);
    f.ciudad = codigo(cmbciu);
    f.tipo_doc = cmbtipodoc->currentIndex() > 0 ? cmbtipodoc->currentText().trimmed() : QString();
    return f;
}

}  // namespace morvel
