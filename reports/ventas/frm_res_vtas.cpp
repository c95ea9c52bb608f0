#include "reports/ventas/frm_res_vtas.h"

#include "core/db/conexion.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QGroupBox>

namespace morvel {

namespace {

VarianteReporte variante_resumen() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmResVtas");
    v.titulo = QStringLiteral("Resumen de Ventas");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.etiqueta_empresa = false;  // the sheet fills the window; no company label
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmResVtas::FrmResVtas(QWidget* padre)
    : MarcoReporte(variante_resumen(), [this](MarcoReporte&, Hoja& h) { totales_ = generar_resumen_ventas(conexion(), h, filtros()); },
                   padre) {
    if (fraSeleccion) fraSeleccion->setTitle(QStringLiteral("Seleccione"));
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    cmbUsuario = new QComboBox(this);
    cmbUsuario->setObjectName(QStringLiteral("cmbUsuario"));
    agregar_filtro(QStringLiteral("Usuario:"), cmbUsuario);
    try {
        cargar_tipos_doc_vendedor(cmbtipodoc, -1, 0, 0, 0, 0, -1, 0, 0, 0);
        cargar_combo(QStringLiteral("(Todos)"), cmbUsuario, QStringLiteral("SELECT id_login, nombre FROM vendedores WHERE activo <> 0"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    if (cmbUsuario->count() == 0) cmbUsuario->addItem(QStringLiteral("(Todos)"));
    const Sesion& s = sesion();
    if (s.usuario_cajero) {
        // a cashier sees only the documents the cashier made
        const QString propio = item_combo_relleno(s.usuario_nombre, s.usuario_login);
        int i = cmbUsuario->findText(propio);
        if (i < 0) {
            cmbUsuario->addItem(propio);
            i = cmbUsuario->count() - 1;
        }
        cmbUsuario->setCurrentIndex(i);
        cmbUsuario->setEnabled(false);
    }
    terminar_carga();
}

FiltrosResumenVentas FrmResVtas::filtros() const {
    FiltrosResumenVentas f;
    f.desde = desde().value_or(QDate::currentDate());
    f.hasta = hasta().value_or(QDate::currentDate());
    f.tipo_doc = cmbtipodoc->currentText().trimmed();
    if (cmbUsuario->currentIndex() > 0) {
        f.usuario_nombre = valor_visible_combo(cmbUsuario->currentText());
        f.usuario_login = valor_oculto_combo(cmbUsuario->currentText(), 200);
    }
    return f;
}

}  // namespace morvel
