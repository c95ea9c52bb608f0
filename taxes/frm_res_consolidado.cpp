#include "taxes/frm_res_consolidado.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/negocio/consultas.h"
#include "taxes/consolidado_iva.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLocale>
#include <QPushButton>

namespace morvel {

namespace {

const QString kApp = QStringLiteral("Corvina");
const QString kSeccion = QStringLiteral("Pvn");

QString uno_cero(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

VarianteReporte variante_res_consolidado() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmResConsolidado");
    v.titulo = QStringLiteral("Resumen Consolidado");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.auditoria_entrada = true;
    v.auditoria_antes_del_estilo = true;
    v.margenes = MargenesImpresion{100, 100, 100, 500};
    v.bloquear = false;  // the lines the computation leaves alone are typed into the sheet
    return v;
}

}  // namespace

FrmResConsolidado::FrmResConsolidado(QWidget* padre)
    : MarcoReporte(variante_res_consolidado(), [this](MarcoReporte&, Hoja& h) { calcular(h); }, padre) {
    ChkNS = new QCheckBox(QStringLiteral("Compras no Sujetas como Ajustes en el periodo"), this);
    ChkNS->setObjectName(QStringLiteral("ChkNS"));
    chkClasico = new QCheckBox(QStringLiteral("Método Clásico"), this);
    chkClasico->setObjectName(QStringLiteral("chkClasico"));
    const auto boton = [&](const char* nombre, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nombre));
        b->setAutoDefault(false);
        return b;
    };
    cmdGuardar = boton("cmdGuardar", "Guardar");
    cmdRecal = boton("cmdRecal", "Re-Calcular");
    cmdAsiento = boton("cmdAsiento", "Asiento");
    cmdConfigurar = boton("cmdConfigurar", "Configurar");
    cmdGuardar->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{ChkNS, chkClasico, cmdGuardar, cmdRecal, cmdAsiento, cmdConfigurar})
        agregar_filtro(QString(), w);

    disenar_hoja_consolidado(hoja());
    // the amounts typed into the sheet: bases within ±999.999.999,99, taxes within ±99.999.999,99
    fpReporte->fijar_rango_columna(7, -999999999.99, 999999999.99);
    fpReporte->fijar_rango_columna(9, -99999999.99, 99999999.99);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { detalle_celda(i.column() + 1, i.row() + 1); });
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmResConsolidado::guardar);
    connect(cmdRecal, &QPushButton::clicked, this, &FrmResConsolidado::recalcular);
    connect(cmdAsiento, &QPushButton::clicked, this, &FrmResConsolidado::asiento);
    connect(cmdConfigurar, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmCtaIva")); });
    connect(ChkNS, &QCheckBox::clicked, this, [this] { guardar_ajuste(kApp, kSeccion, QStringLiteral("ns"), uno_cero(ChkNS->isChecked())); });

    // Load.
    chkClasico->setChecked(leer_ajuste(kApp, kSeccion, QStringLiteral("mc"), uno_cero(chkClasico->isChecked())).toString() ==
                           QLatin1String("1"));
    ChkNS->setChecked(leer_ajuste(kApp, kSeccion, QStringLiteral("ns"), uno_cero(ChkNS->isChecked())).toString() ==
                      QLatin1String("1"));
    terminar_carga();
    encabezado(QStringLiteral("RESUMEN CONSOLIDADO DEL IVA "));
    fpReporte->aplicar_estructura();
}

void FrmResConsolidado::encabezado(const QString& titulo) {
    try {
        preparar_encabezado_reporte(hoja(), titulo, 1, false, 0, 0, 0, 0, false, 2);
    } catch (const ErrorBD&) {
    }
}

void FrmResConsolidado::calcular(Hoja& h) {
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    encabezado(QStringLiteral("RESUMEN CONSOLIDADO DEL IVA DEL MES ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral(" / ") + hasta.toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral(" Resumen Art. 72 (Reglamento IVA)"));
    Traspaso& t = traspaso();
    t.fecha_desde_reporte = desde;
    t.fecha_hasta_reporte = hasta;
    h.escribir_numero(7, 45, 0);
    h.escribir_numero(7, 46, 0);
    h.escribir_numero(9, 31, 0);
    const CifrasConsolidado c = calcular_cifras_consolidado(desde, hasta, ChkNS->isChecked());
    factor_prorrata = c.factor;
    escribir_cifras_consolidado(h, c);
    cmdGuardar->setEnabled(true);
}

bool FrmResConsolidado::existe(const QDate& fecha) {
    nro_asiento_mes = QVariant();
    const MesConsolidado m = leer_mes_consolidado(fecha);
    if (m.existe) nro_asiento_mes = m.nro_asi;
    return m.existe;
}

void FrmResConsolidado::guardar() {
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    if (!preguntar(QStringLiteral("¿Confirma Guardar el resumen consolidado \ndel mes ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
                   QStringLiteral(" / ") + hasta.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ?")))
        return;
    traspaso().fecha_hasta_reporte = hasta;
    const double exced = hoja().numero(9, 39), reten = hoja().numero(7, 52);
    try {
        if (existe(hasta) &&
            !preguntar(QStringLiteral("Ya existe guardardo un resumen con este período\n¿Desea Continuar?")))
            return;
        guardar_mes_consolidado(hasta, exced, reten);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Completado con Éxito!!"));
    cmdGuardar->setEnabled(false);
}

void FrmResConsolidado::recalcular() {
    recalcular_hoja_consolidado(hoja());
    fpReporte->aplicar_estructura();
}

void FrmResConsolidado::asiento() {
    guardar_ajuste(kApp, kSeccion, QStringLiteral("mc"), uno_cero(chkClasico->isChecked()));
    guardar_ajuste(kApp, kSeccion, QStringLiteral("ns"), uno_cero(ChkNS->isChecked()));
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    try {
        // the saved month and its posting first, the accounts once the user has confirmed
        if (!existe(hasta)) {
            mostrar_advertencia(QStringLiteral("Primero guarde el Resumen Consolidado para continuar"));
            return;
        }
        if (!nro_asiento_mes.isNull()) {
            mostrar_advertencia(QStringLiteral("Resumen consolidado ya fue registrado en la contabilidad número del comprobante ") +
                                nro_asiento_mes.toString());
            return;
        }
        if (!preguntar(QStringLiteral("¿Confirma generar el asiento con fecha ") + QLocale().toString(hasta, QLocale::ShortFormat) +
                       QStringLiteral("?")))
            return;
        const QString rechazo = motivo_rechazo_cierre_iva(hasta);
        if (!rechazo.isEmpty()) {
            mostrar_advertencia(rechazo);
            return;
        }
        if (chkClasico->isChecked())
            registrar_cierre_iva_clasico(hoja(), desde, hasta);
        else
            registrar_cierre_iva(hoja(), desde, hasta);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Completado con Éxito!!"));
}

void FrmResConsolidado::detalle_celda(int columna, int fila) {
    if (columna != 9 || fila != 28) return;
    Traspaso& t = traspaso();
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    t.fecha_desde_reporte = desde;
    t.fecha_hasta_reporte = hasta;
    t.texto_pasado.clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT a.tipo_doc, a.numero, b.nombre, a.tiva FROM enccompra a "
                                "INNER JOIN proveedor b ON b.codprov = a.codprov "
                                "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                                "WHERE c.td_fiscal <> 0 AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ? "
                                "AND COALESCE(a.ncre, 0) = 0 AND COALESCE(a.dpro, 0) = 0 AND COALESCE(a.tiva, 0) <> 0"),
                 {desde, dia_siguiente(hasta)});
        for (; !rs.eof(); rs.siguiente())
            t.texto_pasado += a_texto(rs.campo(0)) + QLatin1Char('\n') + a_texto(rs.campo(1)) + QLatin1Char('\n') +
                              a_texto(rs.campo(2)) + QLatin1Char('\n') +
                              formatear_numero(a_doble(rs.campo(3)), empresa().formato_numero) +
                              QStringLiteral("\n----------------------\n");
    } catch (const ErrorBD&) {
        return;
    }
    mostrar_formulario_por_nombre(QStringLiteral("FrmConcAdi"));
    t.texto_pasado.clear();
}

}  // namespace morvel
