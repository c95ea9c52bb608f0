#include "taxes/frm_rep_islr.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/declaracion_islr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace morvel {

namespace {

VarianteReporte variante_rep_islr() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepIslr");
    v.titulo = QStringLiteral("Resumen ISLR");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Periodo:");
    v.etiqueta_hasta = QString();
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.caja_cliente = true;
    v.rif_de_proveedor = [](const MarcoReporte& m) { return static_cast<const FrmRepIslr&>(m).cmbModulo->currentIndex() == 1; };
    // a client or supplier chosen in the search dialog (Enter or F4) hands the focus on to the
    // module list, which runs the look-up of the code as the box is left
    v.foco_tras_codigo = QStringLiteral("cmbModulo");
    v.foco_tras_f4 = true;
    v.foco_tras_f4_siempre = true;
    v.auditoria_entrada = true;
    v.auditoria_antes_del_estilo = true;
    v.margenes = MargenesImpresion{1000, 100, 100, 1000};
    v.auditoria_reporte = [](const MarcoReporte& m) {
        const auto* f = static_cast<const FrmRepIslr*>(&m);
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") +
               QString::number(m.DTPHasta->date().month()) + QLatin1Char('/') + QString::number(m.DTPHasta->date().year()) +
               QLatin1Char(' ') + f->cmbModulo->currentText();
    };
    return v;
}

}  // namespace

FrmRepIslr::FrmRepIslr(QWidget* padre) : MarcoReporte(variante_rep_islr(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    const auto combo = [this](const char* nombre) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(nombre));
        return c;
    };
    const auto boton = [this](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        return b;
    };
    cmbModulo = combo("cmbModulo");
    cmbModulo->addItems({QStringLiteral("Ventas"), QStringLiteral("Compras")});
    cmbRet = combo("cmbRet");
    chkTodos = new QCheckBox(QStringLiteral("Incluir Trabjadores"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    DtpF1 = new CajaFecha(this);
    DtpF1->setObjectName(QStringLiteral("DtpF1"));
    dtpF2 = new CajaFecha(this);
    dtpF2->setObjectName(QStringLiteral("dtpF2"));
    chkGrupo = new QCheckBox(QStringLiteral("Agrupado por Periodo"), this);
    chkGrupo->setObjectName(QStringLiteral("chkGrupo"));
    cmdAnuladas = boton("cmdAnuladas", QStringLiteral("Anuladas"));
    txtRuta = new QLineEdit(this);
    txtRuta->setObjectName(QStringLiteral("txtRuta"));
    cmddir = boton("cmddir", QStringLiteral("..."));
    cmdXmlRet = boton("cmdXmlRet", QStringLiteral("Generar"));
    cmdLiquidar = boton("cmdLiquidar", QStringLiteral("Liquidar"));
    agregar_filtro(QStringLiteral("Módulo:"), cmbModulo);
    agregar_filtro(QStringLiteral("Retención:"), cmbRet);
    agregar_filtro(QString(), chkTodos);
    agregar_filtro(QString(), DtpF1);
    agregar_filtro(QString(), dtpF2);
    agregar_filtro(QString(), chkGrupo);
    agregar_filtro(QString(), cmdAnuladas);
    agregar_filtro(QStringLiteral("Guardar en:"), txtRuta);
    agregar_filtro(QString(), cmddir);
    agregar_filtro(QString(), cmdXmlRet);
    agregar_filtro(QString(), cmdLiquidar);

    try {
        cargar_combo(QStringLiteral("(Todos)"), cmbRet,
                     QStringLiteral("SELECT ret_id, ret_descripcion FROM ret_islr ORDER BY ret_descripcion"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    txtRuta->setText(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIslr"),
                                 carpeta_datos())
                         .toString());
    chkGrupo->setChecked(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegPer"), QStringLiteral("grupo"), QStringLiteral("0"))
                             .toString() == QLatin1String("1"));
    connect(chkGrupo, &QCheckBox::clicked, this, [this] {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegPer"), QStringLiteral("grupo"),
                       chkGrupo->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    escribir_encabezado_resumen_islr(hoja());
    terminar_carga();
    connect(DTPDesde, &QDateEdit::dateChanged, DtpF1, &QDateEdit::setDate);
    connect(DTPHasta, &QDateEdit::dateChanged, dtpF2, &QDateEdit::setDate);
    DtpF1->setDate(DTPDesde->date());
    dtpF2->setDate(DTPHasta->date());
    try {
        preparar_encabezado_reporte(hoja(), QStringLiteral("RESUMEN DE ISLR"), 1, false, 0, 0, 0, 0, false, 2);
    } catch (const ErrorBD&) {
    }
    fpReporte->aplicar_estructura();
    connect(cmdAnuladas, &QPushButton::clicked, this, [] {
        contexto_menu().permiso_retenciones = -1;
        mostrar_formulario_por_nombre(QStringLiteral("FrmRetAnu"));
    });
    connect(cmdLiquidar, &QPushButton::clicked, this, &FrmRepIslr::liquidar);
    connect(cmddir, &QPushButton::clicked, this, &FrmRepIslr::elegir_carpeta);
    connect(cmdXmlRet, &QPushButton::clicked, this, [this] {
        traspaso().fecha_reporte = DtpF1->date();
        traspaso().fecha_reporte_hasta = dtpF2->date();
        generar_xml_retenciones_islr(DTPHasta->date().month(), DTPHasta->date().year(), txtRuta->text());
    });
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });
}

FiltroResumenIslr FrmRepIslr::filtro_actual() const {
    FiltroResumenIslr f;
    f.compras = cmbModulo->currentText() == QLatin1String("Compras");
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    f.tipo = txtTipo ? txtTipo->text() : QString();
    f.codigo = txtCodigo ? txtCodigo->text() : QString();
    if (cmbRet->currentIndex() > 0) f.concepto = valor_oculto_combo(cmbRet->currentText()).toInt();
    f.trabajadores = chkTodos->isChecked();
    f.nomina_desde = DtpF1->date();
    f.nomina_hasta = dtpF2->date();
    f.agrupado = chkGrupo->isChecked();
    return f;
}

void FrmRepIslr::llenar(Hoja& h) {
    const FiltroResumenIslr f = filtro_actual();
    ultimo_filtro_ = f;
    dejar_filtro_resumen_islr(f);
    // The rows of the last build go and the heading is written before the sources are read; each
    // row is written as its source gives it, so a source that fails leaves those before it shown.
    h.set_filas(6);
    preparar_encabezado_reporte(h,
                                cmbModulo->currentText().toUpper() + QStringLiteral(" RESUMEN RETENCION ISLR ") +
                                    QString::number(f.hasta.year()) + QLatin1Char('-') + QString::number(f.hasta.month()),
                                1, false, 0, 0, 0, 0, false, 2);
    int fila = 7;
    bool seguir = true;
    const ResumenIslr r = leer_resumen_islr(f, [&](const FilaResumenIslr& x) {
        if (!seguir) return;
        escribir_fila_resumen_islr(h, fila++, x);
        seguir = avanzar();
    });
    if (!seguir) return;
    escribir_total_resumen_islr(h, fila, r.total_base, r.total_retenido);
    if (txtTipo) txtTipo->clear();
    if (txtCodigo) txtCodigo->clear();
    if (lblNombre) lblNombre->clear();
}

void FrmRepIslr::liquidar() {
    Traspaso& t = traspaso();
    ContextoMenu& m = contexto_menu();
    t.pago_desde_asiento = 0;
    t.banco_desde_asiento = 0;
    m.banco_movimiento = 0;
    if (cmbModulo->currentText() != QLatin1String("Compras")) {
        mostrar_advertencia(QStringLiteral("Disponible solo para compras"));
        return;
    }
    FiltroResumenIslr f = ultimo_filtro_ ? *ultimo_filtro_ : filtro_actual();
    f.nomina_desde = DtpF1->date();
    f.nomina_hasta = dtpF2->date();
    t.fecha_reporte = f.nomina_desde;
    t.fecha_reporte_hasta = f.nomina_hasta;
    std::vector<LineaLiquidacionIslr> lineas;
    try {
        lineas = liquidar_retenciones_islr(f, DTPHasta->date());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    m.retenciones_documento.clear();
    for (const LineaLiquidacionIslr& l : lineas)
        m.retenciones_documento.push_back(QVariantMap{{QStringLiteral("cuenta"), l.cuenta},
                                                      {QStringLiteral("descripcion"), l.descripcion},
                                                      {QStringLiteral("monto"), l.monto}});
    m.retenciones_documento.push_back(QVariantMap{});
    t.banco_cuenta.clear();
    abrir_formulario_registrado(QStringLiteral("FrmIngEgr"), QStringLiteral("Liquidar"));
}

void FrmRepIslr::abrir_fila(int fila) {
    if (cmbModulo->currentText() != QLatin1String("Compras") || fila < 7 || fila > hoja().filas()) return;
    const QString comprobante = hoja().texto(10, fila).trimmed();
    if (comprobante.isEmpty()) return;
    traspaso().retencion_porcentaje = comprobante;
    traspaso().documento_proveedor = hoja().texto(11, fila);
    mostrar_formulario_por_nombre(QStringLiteral("FrmIslr"));
}

void FrmRepIslr::elegir_carpeta() {
    traspaso().ruta_archivo = txtRuta->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmDirectorio"));
    if (!traspaso().ruta_archivo.isEmpty()) txtRuta->setText(traspaso().ruta_archivo);
    guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIslr"), txtRuta->text());
}

}  // namespace morvel
