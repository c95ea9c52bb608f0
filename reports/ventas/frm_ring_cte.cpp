#include "reports/ventas/frm_ring_cte.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/ui/pasos_carga.h"
#include "reports/hoja_tabla.h"
#include "reports/series_venta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_clientes() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRIngCte");
    v.titulo = QStringLiteral("Ventas por Clientes");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.hasta_inicial = FechaInicial::UltimoDelMes;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.botones_mes = true;
    v.boton_hoy = true;
    v.caja_cliente = true;
    v.etiqueta_cliente = QStringLiteral("Cliente");
    v.auditoria_entrada = true;
    v.filas_iniciales = 6;
    v.columnas_iniciales = 9;
    v.titulo_inicial = QStringLiteral("INGRESOS POR CLIENTES");
    // the per-document summary leaves the focus and the pointer as they are
    v.sin_foco_ni_puntero = [](const MarcoReporte& m) { return !static_cast<const FrmRIngCte&>(m).chkDetalle->isChecked(); };
    v.auditoria_reporte = [](const MarcoReporte& m) {
        const auto& f = static_cast<const FrmRIngCte&>(m);
        if (!f.chkDetalle->isChecked()) return QString();
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") +
               (m.desde() ? fecha_hoja(*m.desde()) : QString()) + QLatin1Char(' ') +
               (m.hasta() ? fecha_hoja(*m.hasta()) : QString());
    };
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmRIngCte::FrmRIngCte(QWidget* padre)
    : MarcoReporte(variante_clientes(), [this](MarcoReporte&, Hoja& h) {
          guardar_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepCxC"), QStringLiteral("Ordenar"), QString::number(cmbOrdenar->currentIndex()));
          const FiltrosVentasClientes f = filtros();
          // the client box serves one build
          txtTipo->clear();
          txtCodigo->clear();
          lblNombre->clear();
          totales_ = generar_ventas_clientes(conexion(), h, f, [this] { return avanzar(); });
      }, padre) {
    // the saved order comes right after the style: a value that is no item of the list stops
    // the load there, with the warning, and the lists stay empty
    bool numero = false;
    const int orden = leer_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepCxC"), QStringLiteral("Ordenar"), 2).toString().trimmed().toInt(&numero);
    const QString falla = !numero ? texto_tipos_no_coinciden() : orden < 0 || orden > 3 ? kValorNoValido : QString();
    cmbUsuario = new QComboBox(this);
    cmbUsuario->setObjectName(QStringLiteral("cmbUsuario"));
    if (falla.isEmpty())
        cargar_combo(QStringLiteral("(Todos)"), cmbUsuario,
                     QStringLiteral("SELECT id_login, nombre FROM vendedores WHERE activo = ") + QString::number(sesion().dialecto_verdadero));
    const Sesion& s = sesion();
    if (falla.isEmpty() && s.usuario_cajero == s.dialecto_verdadero && s.usuario_cajero != 0) {
        // a cashier reports only the cashier's own documents
        cmbUsuario->addItem(item_combo_relleno(s.usuario_nombre, s.usuario_login));
        cmbUsuario->setCurrentIndex(cmbUsuario->count() - 1);
        cmbUsuario->setEnabled(false);
    }
    agregar_filtro(QStringLiteral("Usuario:"), cmbUsuario);
    chkCantidad = new QCheckBox(QStringLiteral("Validar Cantidad"), this);
    chkCantidad->setObjectName(QStringLiteral("chkCantidad"));
    agregar_filtro(QString(), chkCantidad);
    chkPagos = new QCheckBox(QStringLiteral("Incluir Pagos"), this);
    chkPagos->setObjectName(QStringLiteral("chkPagos"));
    agregar_filtro(QString(), chkPagos);
    cmbOrdenar = new QComboBox(this);
    cmbOrdenar->setObjectName(QStringLiteral("cmbOrdenar"));
    cmbOrdenar->addItems({QStringLiteral("Ordenar Por"), QStringLiteral("Código"), QStringLiteral("Rif"), QStringLiteral("Nombre")});
    if (falla.isEmpty()) cmbOrdenar->setCurrentIndex(orden);
    agregar_filtro(QString(), cmbOrdenar);
    chkDetalle = new QCheckBox(QStringLiteral("Detallado"), this);
    chkDetalle->setObjectName(QStringLiteral("chkDetalle"));
    chkDetalle->setChecked(true);
    agregar_filtro(QString(), chkDetalle);
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    if (falla.isEmpty()) cargar_series_venta(cmbtipodoc, false);
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    chkDoc = new QCheckBox(QStringLiteral("Todos los Documentos"), this);
    chkDoc->setObjectName(QStringLiteral("chkDoc"));
    agregar_filtro(QString(), chkDoc);
    if (!falla.isEmpty()) {
        mostrar_advertencia(QString(), falla);
        detener_carga();
    }
    terminar_carga();
}

FiltrosVentasClientes FrmRIngCte::filtros() const {
    FiltrosVentasClientes f;
    f.desde = desde().value_or(QDate());
    f.hasta = hasta().value_or(QDate());
    f.hoy = hoy();
    if (cmbUsuario->currentIndex() > 0) {
        f.usuario = valor_visible_combo(cmbUsuario->currentText());
        f.login = valor_oculto_combo(cmbUsuario->currentText(), 200);
    }
    f.tipo_doc = cmbtipodoc->currentText().trimmed();
    f.todos = chkDoc->isChecked();
    f.tipo = txtTipo->text();
    f.codcli = txtCodigo->text();
    f.validar_cantidad = chkCantidad->isChecked();
    f.pagos = chkPagos->isChecked();
    f.detallado = chkDetalle->isChecked();
    f.orden = OrdenClientes(cmbOrdenar->currentIndex());
    return f;
}

}  // namespace morvel
