#include "taxes/frm_libro_compras_imp.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_ventas.h"
#include "taxes/variante_libro_fiscal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

namespace morvel {

namespace {

const QString kApp = QStringLiteral("Pavlond");
const QString kSeccion = QStringLiteral("RegLV");

QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

VarianteReporte variante_libro_compras_imp() {
    VarianteReporte v = variante_libro_fiscal("FrmLibroComprasImp", QStringLiteral("Libro de Compras Importación"),
                                              MargenesImpresion{200, 100, 100, 200});
    v.auditoria_antes_del_estilo = true;
    return v;
}

}  // namespace

FrmLibroComprasImp::FrmLibroComprasImp(QWidget* padre)
    : MarcoReporte(variante_libro_compras_imp(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    chkRetIva = casilla(this, "chkRetIva", QStringLiteral("Ordenado por número de comprobante IVA"));
    ChkVV = casilla(this, "ChkVV", QStringLiteral("Incluir Van.. Vienen..."));
    ChkLinea = casilla(this, "ChkLinea", QStringLiteral("Incluir Líneas"));
    chkCND = casilla(this, "chkCND", QStringLiteral("Incluir el Crédito Fiscal N/D en el resumen de no sujetas"));
    chkCND->setChecked(true);
    chkVentas = casilla(this, "chkVentas", QStringLiteral("Incluir Resumen de Ventas"));
    ChkPro = casilla(this, "ChkPro", QStringLiteral("Resumen créditos fiscales"));
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    for (QCheckBox* c : {chkRetIva, ChkVV, ChkLinea, chkCND, chkVentas, ChkPro}) agregar_filtro(QString(), c);

    try {
        cargar_tipos_doc_vendedor_fiscales(cmbtipodoc, 0, -1, -1);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    if (cmbtipodoc->count() == 0 || !cmbtipodoc->itemText(0).isEmpty()) cmbtipodoc->insertItem(0, QString());
    cmbtipodoc->setCurrentIndex(0);
    const std::pair<QCheckBox*, const char*> recordadas[] = {{ChkVV, "VV"}, {ChkLinea, "Li"}, {chkRetIva, "De"}, {chkCND, "Nd"}};
    for (const auto& [c, clave] : recordadas) {
        const QString k = QLatin1String(clave);
        c->setChecked(leer_ajuste(kApp, kSeccion, k, c->isChecked() ? QStringLiteral("1") : QStringLiteral("0")).toString() ==
                      QLatin1String("1"));
        QCheckBox* caja = c;
        connect(c, &QCheckBox::clicked, this,
                [caja, k] { guardar_ajuste(kApp, kSeccion, k, caja->isChecked() ? QStringLiteral("1") : QStringLiteral("0")); });
    }
    // The sheet at load: the heading with its title and the column headings of the book.
    escribir_encabezado_libro_compras_imp(hoja());
    terminar_carga();
    try {
        preparar_encabezado_reporte(hoja(), QStringLiteral("Libro de Compras"), 0, false, 0, 0, 0, 0, false, 2);
    } catch (const ErrorBD&) {
    }
    fpReporte->aplicar_estructura();
    connect(fpReporte, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { abrir_documento(i.column() + 1, i.row() + 1); });
}

void FrmLibroComprasImp::llenar(Hoja& h) {
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    h.quitar_saltos_pagina();
    preparar_encabezado_reporte(h, QStringLiteral("LIBRO DE COMPRAS Desde el ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                       QStringLiteral(" Al ") + hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                0, false, 0, 0, 0, 0, false, 2);
    h.set_columnas(27);
    escribir_encabezado_libro_compras_imp(h);
    const QString tipo = cmbtipodoc->currentText().trimmed();
    // Either listing reports its own failure and the book goes on with the adjustments.
    AjustesLibroComprasImp ajustes;
    try {
        colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 14, 2, 3, 3);
        if (chkRetIva->isChecked())
            listar_libro_compras_imp_por_comprobante(h, desde, hasta, tipo, &ajustes);
        else
            listar_libro_compras_imp(h, desde, hasta, tipo, ChkVV->isChecked(), &ajustes);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    listar_ajustes_libro_compras_imp(h, desde, hasta, tipo, ChkLinea->isChecked(), &ajustes);
    // The purchase block, the fiscal credits and, when asked, the sales block, in this order.
    const quint8 ventas = chkVentas->isChecked() ? 1 : 0, prorrateo = ChkPro->isChecked() ? 1 : 0;
    escribir_resumen_libro_fiscal(h, QStringLiteral("COMPRAS"), QStringLiteral("Compras"), desde, ventas, 6, hasta, prorrateo,
                                  sumas_compras_nacionales(desde, hasta, chkCND->isChecked()), sumas_compras_importacion(desde, hasta));
    if (ChkPro->isChecked()) escribir_creditos_fiscales_compras(h, creditos_fiscales_compras(desde, hasta));
    if (ventas) {
        // The sales' part at the additional rate stays in their general line.
        SumasResumenLibro v = sumas_ventas_libro(desde, hasta);
        v.base_adicional = v.total_adicional = 0;
        escribir_resumen_libro_fiscal(h, QStringLiteral("VENTAS"), QStringLiteral("Ventas"), desde, ventas, 6, hasta, prorrateo, v,
                                      SumasResumenLibro{});
    }
}

void FrmLibroComprasImp::abrir_documento(int columna, int fila) {
    if (columna != 5) return;
    const Hoja& h = hoja();
    Traspaso& t = traspaso();
    t.documento_numero = h.texto(5, fila).isEmpty() ? h.texto(8, fila) : h.texto(5, fila);
    try {
        t.documento_tipo = h.texto(27, fila);
        t.documento_proveedor = proveedor_fila_libro_compras_imp(h, fila, t.documento_tipo, t.documento_numero);
        t.renglones_documento.assign(1, RenglonDocumento{});
        t.documento_mov = clase_tipo_documento(t.documento_tipo);
    } catch (const ErrorBD&) {
        return;
    }
    mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
}

}  // namespace morvel
