#include "taxes/frm_libro_tros.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_ventas.h"
#include "taxes/libro_ventas_terceros.h"
#include "taxes/variante_libro_fiscal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

namespace morvel {

namespace {

VarianteReporte variante_libro_tros() {
    VarianteReporte v = variante_libro_fiscal("FrmLibroTros", QStringLiteral("Libro de Ventas (Quelvora Terceros)"),
                                              MargenesImpresion{1000, 100, 100, 1000}, FechaInicial::UltimoDelMes);
    v.auditoria_antes_del_estilo = true;
    return v;
}

}  // namespace

FrmLibroTros::FrmLibroTros(QWidget* padre)
    : MarcoReporte(variante_libro_tros(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    chkCompras = new QCheckBox(QStringLiteral("Incluir Resumen de Compras"), this);
    chkCompras->setObjectName(QStringLiteral("chkCompras"));
    ChkPro = new QCheckBox(QStringLiteral("Incluir % Prorrateo"), this);
    ChkPro->setObjectName(QStringLiteral("ChkPro"));
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    agregar_filtro(QString(), chkCompras);
    agregar_filtro(QString(), ChkPro);

    try {
        cargar_tipos_doc_vendedor_fiscales(cmbtipodoc, -1, -1, -1);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    if (cmbtipodoc->count() == 0 || !cmbtipodoc->itemText(0).isEmpty()) cmbtipodoc->insertItem(0, QString());
    cmbtipodoc->setCurrentIndex(0);
    escribir_encabezado_libro_ventas_terceros(hoja());
    terminar_carga();
    try {
        preparar_encabezado_reporte(hoja(), QStringLiteral("Libro de Ventas"), 0, false, 0, 0, 0, 0, false, 2);
    } catch (const ErrorBD&) {
    }
    fpReporte->aplicar_estructura();
    connect(fpReporte, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { abrir_documento(i.column() + 1, i.row() + 1); });
}

void FrmLibroTros::llenar(Hoja& h) {
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    total_retenido_propio = total_retenido_terceros = 0;
    colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 14, 2, 3, 3);
    h.set_filas(8);
    preparar_encabezado_reporte(h, QStringLiteral("LIBRO DE VENTAS Desde el ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                       QStringLiteral(" Al ") + hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                0, false, 0, 0, 0, 0, false, 2);
    escribir_encabezado_libro_ventas_terceros(h);
    const ResultadoLibroTerceros r = listar_libro_ventas_terceros(h, desde, hasta, cmbtipodoc->currentText().trimmed());
    total_retenido_propio = r.totales.retenido_propio;
    total_retenido_terceros = r.totales.retenido_terceros;
    resumen_libro_ventas_terceros(h,
                                  lineas_resumen_ventas_terceros(r.totales, QStringLiteral("VENTAS"), QStringLiteral("Ventas"),
                                                                 porcentaje_iva_vigente(QStringLiteral("A"), desde)),
                                  QStringLiteral("VENTAS"), 6);
    if (chkCompras->isChecked()) {
        // The purchase block always carries the excess credit of the month before; the
        // prorating line belongs to sales books only.
        SumasResumenLibro importaciones;
        const SumasResumenLibro compras = sumas_compras_libro_terceros(desde, hasta, importaciones);
        escribir_resumen_libro_fiscal(h, QStringLiteral("COMPRAS"), QStringLiteral("Compras"), desde, 1, 6, hasta,
                                      ChkPro->isChecked() ? 1 : 0, compras, importaciones);
    }
}

void FrmLibroTros::abrir_documento(int columna, int fila) {
    // Column 5 names the document of its row (its credit note's number from column 8); a double
    // click elsewhere opens the form with whatever document the shared values name.
    const Hoja& h = hoja();
    Traspaso& t = traspaso();
    try {
        if (columna == 5) {
            t.documento_numero = h.texto(5, fila).isEmpty() ? h.texto(8, fila) : h.texto(5, fila);
            t.documento_tipo = h.texto(20, fila);
        }
        t.reporte_desde_grid = true;
        t.reporte_origen = false;
        t.reporte_modo = 0;
        t.documento_mov = clase_tipo_documento(t.documento_tipo);
    } catch (const ErrorBD&) {
        return;
    }
    const AjustesEmpresa& e = empresa();
    mostrar_formulario_por_nombre(e.empresa_impresora_fiscal != 0 || e.empresa_distribuidor != 0 ? QStringLiteral("FrmVtasD")
                                                                                                   : QStringLiteral("FrmVentas"));
}

}  // namespace morvel
