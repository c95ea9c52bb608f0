#include "reports/compras/frm_cpra_anuales.h"

#include "core/db/conexion.h"
#include "core/hoja/hoja_vista.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

namespace morvel {

namespace {

VarianteReporte variante_compras_anuales() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmCpraAnuales");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.foco_en_hoja = false;  // F5 and "Ver" leave the focus where it is
    v.titulo = QStringLiteral("Compras Anuales");
    v.teclas = false;  // the main window's "Ver", "Imprimir" and "Exportar" act on it
    v.etiqueta_empresa = false;
    v.bloquear = false;
    return v;
}

}  // namespace

FrmCpraAnuales::FrmCpraAnuales(QWidget* padre)
    : MarcoReporte(variante_compras_anuales(),
                   [this](MarcoReporte& m, Hoja& h) { generar_reporte_anual(conexion(), h, opciones(), [&m] { return m.avanzar(); }); },
                   padre) {
    fraSeleccion->setTitle(QStringLiteral("Selecicone"));
    cmbAnio = new QComboBox(this);
    cmbAnio->setObjectName(QStringLiteral("cmbAnio"));
    agregar_filtro(QStringLiteral("Año:"), cmbAnio);
    ChkCta = new QCheckBox(QStringLiteral("Incluir Cuenta Contable"), this);
    ChkCta->setObjectName(QStringLiteral("ChkCta"));
    agregar_filtro(QString(), ChkCta);
    chkFiscal = new QCheckBox(QStringLiteral("Solo Documentos Fiscales"), this);
    chkFiscal->setObjectName(QStringLiteral("chkFiscal"));
    chkFiscal->setChecked(true);
    agregar_filtro(QString(), chkFiscal);

    cmbAnio->addItem(QStringLiteral("(Todos)"));
    try {
        for (int a : anios_documentos(conexion(), LadoAnual::Compras)) cmbAnio->addItem(QString::number(a), a);
        cmbAnio->setCurrentIndex(0);
    } catch (const ErrorBD& e) {
        cmbAnio->setCurrentIndex(-1);
        mostrar_advertencia(QString(), e.mensaje());
    }
    terminar_carga();
    // the column titles stand in the sheet before the first build
    plantilla_reporte_anual(hoja(), LadoAnual::Compras);
    fpReporte->aplicar_estructura();
}

OpcionesAnuales FrmCpraAnuales::opciones() const {
    OpcionesAnuales o;
    o.lado = LadoAnual::Compras;
    if (cmbAnio->currentIndex() > 0) o.anio = cmbAnio->currentData().toInt();
    for (int i = 1; i < cmbAnio->count(); ++i) o.anios << cmbAnio->itemData(i).toInt();
    o.titulo = QStringLiteral("Resumen de Compras Anuales ") + cmbAnio->currentText();
    o.aplicar_dolar = true;
    o.solo_fiscales = chkFiscal->isChecked();
    o.mostrar_cuenta = ChkCta->isChecked();
    return o;
}

}  // namespace morvel
