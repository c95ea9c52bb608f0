#include "reports/cxc_cxp/controles_cxp.h"

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/rutinas/listas.h"

#include <QComboBox>

namespace morvel {

VarianteReporte variante_documentos_proveedor(const QString& nombre, const QString& titulo) {
    VarianteReporte v;
    v.nombre = nombre;
    v.titulo = titulo;
    v.fechas = true;
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::Vacia;
    v.caja_proveedor = true;
    v.etiqueta_proveedor.clear();  // the supplier box and the currency list stand without labels
    v.foco_tras_codigo = QStringLiteral("DTPHasta");
    v.nombre_tras_f4 = false;  // F4 leaves the name to the box's leaving
    v.ensanchar_tras_construir = false;
    v.moneda = true;
    v.moneda_tasa = false;  // the list alone: no rate box beside it
    v.etiqueta_moneda.clear();
    v.auditoria_entrada = true;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.filas_iniciales = 6;
    return v;
}

QComboBox* combo_moneda_documento(QWidget* padre) {
    auto* combo = new QComboBox(padre);
    combo->setObjectName(QStringLiteral("cmbTM"));
    combo->addItems({QStringLiteral("(Todos)"), QStringLiteral("Bs."), QStringLiteral("Dólar")});
    return combo;
}

QComboBox* combo_relacion_gastos(QWidget* padre, const QString& clave) {
    auto* combo = new QComboBox(padre);
    combo->setObjectName(QStringLiteral("cmbFiltro"));
    combo->addItems({QStringLiteral("(Todos)"), QStringLiteral("Solo Documentos Fiscales"), QStringLiteral("Solo Relación de Gastos")});
    const int guardado = leer_ajuste(QStringLiteral("Corvina"), clave, QStringLiteral("Filtro"), 0).toInt();
    combo->setCurrentIndex(guardado >= 0 && guardado <= 2 ? guardado : 0);
    return combo;
}

QComboBox* combo_clasificaciones_proveedor(QWidget* padre) {
    auto* combo = new QComboBox(padre);
    combo->setObjectName(QStringLiteral("cmbClas"));
    try {
        cargar_combo(QStringLiteral("(Todas las Clasificaciones)"), combo,
                     QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 0 ORDER BY cla_des"));
    } catch (const std::exception&) {
        combo->addItem(QStringLiteral("(Todas las Clasificaciones)"));
    }
    return combo;
}

void leer_filtros_documentos(const MarcoReporte& m, const QComboBox* filtro, const QComboBox* clasificacion,
                             const QComboBox* moneda_documento, FiltrosCxp& f) {
    f.desde = m.desde();
    f.hasta = m.hasta();
    f.filtro = filtro->currentIndex();
    f.clasificacion = clasificacion->currentIndex() > 0 ? valor_oculto_combo(clasificacion->currentText()).toInt() : 0;
    f.tipo_moneda = moneda_documento->currentIndex();
    f.moneda = m.moneda();
    f.hoy = hoy();
}

}  // namespace morvel
