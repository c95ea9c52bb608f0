#include "taxes/frm_res_iva.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/archivo_retenciones_iva.h"
#include "taxes/resumen_retenciones_iva.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace morvel {

namespace {

const QString kTitulo = QStringLiteral("Resumen Retención Iva");

void encabezado(Hoja& h, const QString& titulo) {
    dimensionar_hoja_reporte(h, 6, 12);
    const double anchos[] = {8.25, 7.5, 10.33, 10.83, 9.58, 30.12, 13.0, 4.62, 8.33, 8.83, 11.83, 0};
    for (int c = 1; c <= 12; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    preparar_encabezado_reporte(h, titulo, 1, false, 0, 0, 0, 0, false, 2);
    const char* const titulos[] = {"Fecha Fact", "Fecha Iva", "Documento", "Nro. Control", "Rif",         "Razón Social",
                                   "Retención",  "% ",        "Iva",       "Total",        "Comprobante", ""};
    for (int c = 1; c <= 11; ++c) escribir_celda_texto(h, c, 6, QString::fromUtf8(titulos[c - 1]), true, 9, true, false, true, true);
}

VarianteReporte variante_res_iva() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmResIva");
    v.titulo = kTitulo;
    v.modulo = QStringLiteral("Impuestos");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Periodo");
    v.etiqueta_hasta = QString();
    v.caja_cliente = true;
    v.rif_de_proveedor = [](const MarcoReporte& m) { return static_cast<const FrmResIva&>(m).compras(); };
    // a client or supplier chosen in the search dialog (Enter or F4) hands the focus on to the
    // module list, which runs the look-up of the code as the box is left
    v.foco_tras_codigo = QStringLiteral("cmbModulo");
    v.foco_tras_f4 = true;
    v.foco_tras_f4_siempre = true;
    v.auditoria_entrada = true;
    v.margenes = MargenesImpresion{1000, 100, 100, 1000};
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") +
               QLocale().toString(m.DTPDesde->date(), QLocale::ShortFormat) + QLatin1Char(' ') +
               QLocale().toString(m.DTPHasta->date(), QLocale::ShortFormat);
    };
    return v;
}

}  // namespace

std::pair<QDate, QDate> periodo_inicial_resumen_iva(const QDate& hoy) {
    if (hoy.day() > 16) return {QDate(hoy.year(), hoy.month(), 1), QDate(hoy.year(), hoy.month(), 15)};
    const QDate anterior = hoy.addMonths(-1);
    return {QDate(anterior.year(), anterior.month(), 16), QDate(anterior.year(), anterior.month(), anterior.daysInMonth())};
}

FrmResIva::FrmResIva(QWidget* padre) : MarcoReporte(variante_res_iva(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    auto crear_combo = [this](const char* nombre) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    auto crear_boton = [this](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    cmbModulo = crear_combo("cmbModulo");
    cmbModulo->addItems({QStringLiteral("Ventas"), QStringLiteral("Compras")});
    cmbIva = crear_combo("cmbIva");
    cmbVendedor = crear_combo("cmbVendedor");
    txtRuta = new QLineEdit(this);
    txtRuta->setObjectName(QStringLiteral("txtRuta"));
    cmddir = crear_boton("cmddir", QStringLiteral("..."));
    cmdXmlRet = crear_boton("cmdXmlRet", QStringLiteral("Generar"));
    cmdLiquidar = crear_boton("cmdLiquidar", QStringLiteral("Liquidar"));
    cmdAnuladas = crear_boton("cmdAnuladas", QStringLiteral("Anuladas"));
    agregar_filtro(QStringLiteral("Módulo:"), cmbModulo);
    agregar_filtro(QStringLiteral("Retención:"), cmbIva);
    agregar_filtro(QStringLiteral("Vendedor:"), cmbVendedor);
    agregar_filtro(QStringLiteral("Guardar en"), txtRuta);
    agregar_filtro(QString(), cmddir);
    agregar_filtro(QString(), cmdXmlRet);
    agregar_filtro(QString(), cmdLiquidar);
    agregar_filtro(QString(), cmdAnuladas);

    txtRuta->setText(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIVA"),
                                 carpeta_datos())
                         .toString());
    try {
        cargar_combo(QStringLiteral("(Todos)"), cmbIva,
                     QStringLiteral("SELECT ret_porc, ret_descripcion FROM ret_iva ORDER BY ret_descripcion"));
        cargar_combo(QStringLiteral("(Todos)"), cmbVendedor,
                     QStringLiteral("SELECT id_trabajador, nombre FROM trabajador WHERE vendedor <> 0 ORDER BY nombre"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }

    connect(cmddir, &QPushButton::clicked, this, &FrmResIva::elegir_carpeta);
    connect(cmdXmlRet, &QPushButton::clicked, this,
            [this] { generar_archivo_retenciones_iva(DTPDesde->date(), DTPHasta->date(), txtRuta->text(), cmbModulo->currentText());
            });
    connect(cmdLiquidar, &QPushButton::clicked, this, &FrmResIva::cargar_liquidacion_retenciones_iva);
    connect(cmdAnuladas, &QPushButton::clicked, this, [] {
        contexto_menu().permiso_retenciones = 0;  // the voided IVA vouchers
        mostrar_formulario_por_nombre(QStringLiteral("FrmRetAnu"));
    });
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });

    encabezado(hoja(), QStringLiteral("RETENCION IVA"));
    terminar_carga();
    const auto [desde, hasta] = periodo_inicial_resumen_iva(hoy());
    DTPDesde->setDate(desde);
    DTPHasta->setDate(hasta);
}

bool FrmResIva::compras() const { return cmbModulo->currentIndex() == 1; }

void FrmResIva::llenar(Hoja& h) {
    FiltroResumenIva f;
    f.compras = compras();
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    f.codigo = txtCodigo ? txtCodigo->text() : QString();
    f.tipo = txtTipo ? txtTipo->text() : QString();
    if (cmbIva->currentIndex() > 0) f.porc_retencion = valor_oculto_combo(cmbIva->currentText()).toDouble();
    if (cmbVendedor->currentIndex() > 0) f.vendedor = valor_oculto_combo(cmbVendedor->currentText()).toInt();

    encabezado(h, cmbModulo->currentText().toUpper() + QStringLiteral(" RESUMEN RETENCION IVA Periodo ") +
                      f.desde.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Al ") +
                      f.hasta.toString(QStringLiteral("dd/MM/yyyy")));
    const ResumenIva r = leer_resumen_retenciones_iva(conexion(), f);
    int fila = 7;
    for (const FilaResumenIva& x : r.filas) {
        escribir_fila_resumen_iva(h, fila++, x);
        if (!avanzar()) return;
    }
    escribir_total_resumen_iva(h, fila, r.total);
    if (txtTipo) txtTipo->clear();
    if (txtCodigo) txtCodigo->clear();
    if (lblNombre) lblNombre->clear();
}

void FrmResIva::escribir_fila_resumen_iva(Hoja& h, int fila, const FilaResumenIva& x) {
    h.set_filas(fila);
    h.escribir_fecha(1, fila, x.fecha_documento);
    h.escribir_fecha(2, fila, x.fecha_iva);
    h.escribir_texto(3, fila, x.voucher_anulado ? QString() : x.tipo_doc + QLatin1Char(' ') + x.numero);
    h.escribir_texto(4, fila, x.control);
    h.escribir_texto(5, fila, x.rif.trimmed());
    h.escribir_texto(6, fila, x.nombre);
    h.escribir_texto(7, fila, x.retencion);
    const QString& mascara = empresa().formato_numero;
    escribir_numero_mascara(h, 8, fila, x.porc_retencion, mascara);
    escribir_numero_mascara(h, 9, fila, x.porc_iva, mascara);
    escribir_numero_mascara(h, 10, fila, x.retenido, mascara);
    h.escribir_texto(11, fila, x.comprobante);
    h.escribir_texto(12, fila, x.proveedor);
}

void FrmResIva::escribir_total_resumen_iva(Hoja& h, int fila, double total) {
    h.set_filas(fila);
    escribir_celda_texto(h, 8, fila, QStringLiteral("TOTAL GENERAL:"), true, 9, true, false, false, false);
    h.unir(8, fila, 2, 1);
    escribir_numero_mascara(h, 10, fila, total, empresa().formato_numero);
    h.modificar_estilo(10, fila, [](EstiloCelda& e) {
        e.negrita = true;
        e.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)};
    });
}

void FrmResIva::abrir_fila(int fila) {
    if (!compras() || fila <= 6 || fila > hoja().filas()) return;
    const QString comprobante = hoja().texto(11, fila).trimmed();
    if (comprobante.isEmpty()) return;
    const QString documento = hoja().texto(3, fila);
    Traspaso& t = traspaso();
    t.documento_tipo = documento.left(2);
    t.documento_numero = documento.mid(3);
    t.documento_proveedor = hoja().texto(12, fila);
    t.valor_seleccionado = comprobante;
    // the voucher form finds its documents by this number and the supplier
    t.retencion_porcentaje = comprobante;
    mostrar_formulario_por_nombre(QStringLiteral("FrmRetIVa"));
}

void FrmResIva::cargar_liquidacion_retenciones_iva() {
    Traspaso& t = traspaso();
    ContextoMenu& m = contexto_menu();
    t.pago_desde_asiento = 0;
    t.banco_desde_asiento = 0;
    m.banco_movimiento = 0;
    if (!compras()) {
        mostrar_advertencia(QStringLiteral("Disponible solo para compras"));
        return;
    }
    std::vector<ElementoLiquidacionIva> elementos;
    try {
        elementos = liquidacion_retenciones_iva(conexion(), DTPDesde->date(), DTPHasta->date());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    // One line per withholding code and the empty element that ends the list.
    m.retenciones_documento.clear();
    for (const ElementoLiquidacionIva& e : elementos)
        m.retenciones_documento.push_back(QVariantMap{{QStringLiteral("cuenta"), e.cuenta},
                                                      {QStringLiteral("descripcion"), e.descripcion},
                                                      {QStringLiteral("monto"), e.monto}});
    m.retenciones_documento.push_back(QVariantMap{});
    t.banco_cuenta.clear();
    abrir_formulario_registrado(QStringLiteral("FrmIngEgr"), QStringLiteral("Liquidar"));
}

void FrmResIva::elegir_carpeta() {
    traspaso().ruta_archivo = txtRuta->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmDirectorio"));
    if (!traspaso().ruta_archivo.isEmpty()) txtRuta->setText(traspaso().ruta_archivo);
    guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIVA"), txtRuta->text());
}

}  // namespace morvel
