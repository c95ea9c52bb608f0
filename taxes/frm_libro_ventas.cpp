#include "taxes/frm_libro_ventas.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/libros_fiscales.h"
#include "core/negocio/sedes.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/libro_ventas.h"
#include "taxes/variante_libro_fiscal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kApp = QStringLiteral("Pavlond");
const QString kSeccion = QStringLiteral("RegLV");

QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

void recordar(QCheckBox* c, const char* clave) {
    const QString k = QLatin1String(clave);
    c->setChecked(leer_ajuste(kApp, kSeccion, k, c->isChecked() ? QStringLiteral("1") : QStringLiteral("0")).toString() ==
                  QLatin1String("1"));
    QObject::connect(c, &QCheckBox::clicked, c, [c, k] {
        guardar_ajuste(kApp, kSeccion, k, c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
}



VarianteReporte variante_libro_ventas() {
    VarianteReporte v = variante_libro_fiscal("FrmLibroVentas", QStringLiteral("Libro de Ventas"), MargenesImpresion{200, 100, 100, 200});
    v.auditoria_antes_del_estilo = true;
    return v;
}

}  // namespace

FrmLibroVentas::FrmLibroVentas(QWidget* padre)
    : MarcoReporte(variante_libro_ventas(),
                   [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    Label1 = new QLabel(QStringLiteral("Serie"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    cmbSucursal = new QComboBox(this);
    cmbSucursal->setObjectName(QStringLiteral("cmbSucursal"));
    chkIGTF = casilla(this, "chkIGTF", QStringLiteral("Incluir IGTF"));
    chkRetIva = casilla(this, "chkRetIva", QStringLiteral("Ordenado por número de comprobante IVA"));
    ChkVV = casilla(this, "ChkVV", QStringLiteral("Incluir Van.. Vienen..."));
    ChkPro = casilla(this, "ChkPro", QStringLiteral("Incluir % Prorrateo"));
    chkLinea = casilla(this, "chkLinea", QStringLiteral("Incluir Líneas"));
    chkCompras = casilla(this, "chkCompras", QStringLiteral("Incluir Resumen de Compras"));
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    agregar_filtro(QString(), cmbSucursal);
    for (QCheckBox* c : {chkRetIva, ChkVV, chkLinea, chkIGTF, chkCompras, ChkPro}) agregar_filtro(QString(), c);
    Label1->hide();

    try {
        multiplicar_factor = leer_opcion_empresa(QStringLiteral("dlventas"));
    } catch (const ErrorBD&) {
    }
    recordar(ChkVV, "VV");
    recordar(chkLinea, "Li");
    try {
        // the sales side's fiscal types, with the sales delivery-note types
        cargar_tipos_doc_vendedor(cmbtipodoc, -1, 0, 0, 0, -1, -1, 0, 0, 0);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    if (cmbtipodoc->count() == 0 || !cmbtipodoc->itemText(0).isEmpty()) cmbtipodoc->insertItem(0, QString());
    cmbtipodoc->setCurrentIndex(0);
    escribir_encabezado_libro_ventas(hoja(), false);
    terminar_carga();
    const ContextoMenu& c = contexto_menu();
    if (c.fecha_desde.isValid()) DTPDesde->setDate(c.fecha_desde.date());
    if (c.fecha_hasta.isValid()) DTPHasta->setDate(c.fecha_hasta.date());
    try {
        preparar_encabezado_reporte(hoja(), QStringLiteral("Libro de Ventas"), 7, false, 0, 0, 0, 0, false, 2);
    } catch (const ErrorBD&) {
    }
    fpReporte->aplicar_estructura();
    recordar(chkRetIva, "De");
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
    connect(fpReporte, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { abrir_documento(i.column() + 1, i.row() + 1); });
}

void FrmLibroVentas::llenar(Hoja& h) {
    OpcionesLibroVentas o;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    o.tipo_doc = cmbtipodoc->currentText().trimmed();
    o.sucursal = cmbSucursal->currentIndex() >= 0 ? cmbSucursal->currentData().toInt() : sesion().usuario_sede;
    // the branch chosen stays the list filter of the other windows that follow it
    traspaso().sucursal_filtro = cmbSucursal->currentIndex() >= 0 ? cmbSucursal->currentData().toInt() : 0;
    o.igtf = chkIGTF->isChecked();
    o.van_vienen = ChkVV->isChecked();
    o.lineas = chkLinea->isChecked();
    o.compras = chkCompras->isChecked();
    o.multiplicar_factor = multiplicar_factor;
    preparar_resumen_libro_ventas();
    if (chkRetIva->isChecked())
        llenar_libro_ventas_por_comprobante(h, o);
    else
        llenar_libro_ventas(h, o);
}

void FrmLibroVentas::abrir_documento(int columna, int fila) {
    if (columna != 5) return;
    const Hoja& h = hoja();
    Traspaso& t = traspaso();
    try {
        t.documento_numero = h.texto(5, fila).isEmpty() ? h.texto(8, fila) : h.texto(5, fila);
        t.documento_tipo = h.texto(18, fila);
        t.reporte_desde_grid = true;
        t.reporte_origen = false;
        t.reporte_modo = 0;
        t.documento_mov = clase_tipo_documento(t.documento_tipo);
    } catch (const ErrorBD&) {
        return;
    }
    const AjustesEmpresa& e = empresa();
    mostrar_formulario_por_nombre(e.empresa_distribuidor != 0 || e.empresa_impresora_fiscal != 0 ? QStringLiteral("FrmVtasD")
                                                                                               : QStringLiteral("FrmVentas"));
}

}  // namespace morvel
