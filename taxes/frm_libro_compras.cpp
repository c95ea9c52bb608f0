#include "taxes/frm_libro_compras.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/libros_fiscales.h"
#include "core/negocio/sedes.h"
#include "core/negocio/terceros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/libro_compras.h"
#include "taxes/libro_ventas.h"
#include "taxes/variante_libro_fiscal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

#include <exception>

namespace morvel {

namespace {

const QString kApp = QStringLiteral("Pavlond");

QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

// Each click stores the box's value; `leer` restores it at load.
void recordar(QCheckBox* c, const QString& seccion, const char* clave, bool leer) {
    const QString k = QLatin1String(clave);
    if (leer)
        c->setChecked(leer_ajuste(kApp, seccion, k, c->isChecked() ? QStringLiteral("1") : QStringLiteral("0")).toInt() != 0);
    QObject::connect(c, &QCheckBox::clicked, c, [c, seccion, k] {
        guardar_ajuste(kApp, seccion, k, c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

VarianteReporte variante_libro_compras() {
    VarianteReporte v =
        variante_libro_fiscal("FrmLibroCompras", QStringLiteral("Libro de Compras Nacional"), MargenesImpresion{500, 100, 100, 500});
    v.auditoria_antes_del_estilo = true;
    return v;
}

}  // namespace

FrmLibroCompras::FrmLibroCompras(QWidget* padre)
    : MarcoReporte(variante_libro_compras(),
                   [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    Label1 = new QLabel(QStringLiteral("Serie"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    cmbSucursal = new QComboBox(this);
    cmbSucursal->setObjectName(QStringLiteral("cmbSucursal"));
    chkSeniat = casilla(this, "chkSeniat", QStringLiteral("Resumen Seniat"));
    chkIGTF = casilla(this, "chkIGTF", QStringLiteral("Incluir IGTF"));
    chkCND = casilla(this, "chkCND", QStringLiteral("Incluir el Crédito Fiscal N/D en el resumen de no sujetas"));
    chkCND->setChecked(true);
    ChkVV = casilla(this, "ChkVV", QStringLiteral("Incluir Van.. Vienen..."));
    ChkPro = casilla(this, "ChkPro", QStringLiteral("Resumen créditos fiscales"));
    ChkLinea = casilla(this, "ChkLinea", QStringLiteral("Incluir Líneas"));
    chkRetIva = casilla(this, "chkRetIva", QStringLiteral("Ordenado por número de comprobante IVA"));
    chkVentas = casilla(this, "chkVentas", QStringLiteral("Incluir Resumen de Ventas"));
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    agregar_filtro(QString(), cmbSucursal);
    for (QCheckBox* c : {chkRetIva, ChkLinea, chkIGTF, chkSeniat, chkCND, ChkVV, ChkPro, chkVentas}) agregar_filtro(QString(), c);

    try {
        cargar_tipos_doc_vendedor_fiscales(cmbtipodoc, 0, -1, -1);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    if (cmbtipodoc->count() == 0 || !cmbtipodoc->itemText(0).isEmpty()) cmbtipodoc->insertItem(0, QString());
    cmbtipodoc->setCurrentIndex(0);
    try {
        multiplicar_dolar_ventas = leer_opcion_empresa(QStringLiteral("dlventas"));
    } catch (const ErrorBD&) {
    }
    recordar(ChkLinea, QStringLiteral("RegLV"), "Li", true);
    recordar(chkRetIva, QStringLiteral("RegLV"), "De", true);
    recordar(chkCND, QStringLiteral("RegLV"), "Nd", true);
    recordar(chkSeniat, QStringLiteral("RegLC"), "SE", true);
    recordar(ChkVV, QStringLiteral("RegLV"), "VV", false);
    escribir_encabezado_libro_compras(hoja(), false);
    terminar_carga();
    try {
        cargar_sucursales(cmbSucursal);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    const int sede = sesion().usuario_sede;
    if (sede != 0) {
        cmbSucursal->setCurrentIndex(cmbSucursal->findData(sede));
        cmbSucursal->hide();
    } else {
        cmbSucursal->setCurrentIndex(0);
        cmbSucursal->show();
    }
    try {
        preparar_encabezado_reporte(hoja(), QStringLiteral("Libro de Compras"), 0, false, 0, 0, 0, 0, false, 2);
    } catch (const ErrorBD&) {
    }
    fpReporte->aplicar_estructura();
    connect(fpReporte, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { abrir_documento(i.column() + 1, i.row() + 1); });
}

void FrmLibroCompras::llenar(Hoja& h) {
    OpcionesLibroCompras o;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    o.tipo_doc = cmbtipodoc->currentText().trimmed();
    o.sucursal = cmbSucursal->currentIndex() >= 0 ? cmbSucursal->currentData().toInt() : sesion().usuario_sede;
    // the branch chosen stays the list filter of the other windows that follow it
    traspaso().sucursal_filtro = cmbSucursal->currentIndex() >= 0 ? cmbSucursal->currentData().toInt() : 0;
    o.igtf = chkIGTF->isChecked();
    o.lineas = ChkLinea->isChecked();
    if (chkSeniat->isChecked())
        preparar_resumen_libro_compras_simple();
    else
        preparar_resumen_libro_compras();
    // A builder that fails says so and leaves its lines without their totals row; the summaries
    // are still written from what the sheet holds (the last row written, where the totals row
    // would stand, left out).
    try {
        if (chkRetIva->isChecked())
            llenar_libro_compras_por_comprobante(h, o);
        else
            llenar_libro_compras(h, o);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    acumular_resumen_desde_grilla(h, chkSeniat->isChecked());
    agregar_resumen_libro_iva(h, 6, QStringLiteral("COMPRAS"));
    if (ChkPro->isChecked()) agregar_bloque_creditos_fiscales(h, o.desde, o.hasta, o.sucursal);
    if (chkVentas->isChecked()) agregar_resumen_ventas_libro_compras(h, o.desde, o.hasta, o.sucursal, multiplicar_dolar_ventas);
}

void FrmLibroCompras::abrir_documento(int columna, int fila) {
    if (columna != 5) return;
    const Hoja& h = hoja();
    Traspaso& t = traspaso();
    const QString rif = h.texto(3, fila);
    if (rif.size() < 3) return;
    try {
        t.documento_numero = h.texto(5, fila).isEmpty() ? h.texto(8, fila) : h.texto(5, fila);
        t.documento_proveedor = codprov_de_proveedor(rif.left(1), rif.mid(2));
        t.documento_tipo = h.texto(22, fila);
        t.renglones_documento.assign(1, RenglonDocumento{});
        t.documento_mov = clase_tipo_documento(t.documento_tipo);
    } catch (const ErrorBD&) {
        return;
    }
    mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
}

}  // namespace morvel
