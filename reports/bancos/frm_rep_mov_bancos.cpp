#include "reports/bancos/frm_rep_mov_bancos.h"

#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "finance/rep_conciliacion.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTimer>

namespace morvel {

namespace {

VarianteReporte variante_mov_bancos() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepMovBancos");
    v.titulo = QStringLiteral("Movimientos Bancarios");
    v.modulo = QStringLiteral("Bancos");
    v.fechas = true;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.auditoria_entrada = true;
    v.margenes = MargenesImpresion{500, 100, 100, 500};
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Consultó ") + m.windowTitle() + QStringLiteral(" hasta ") +
               m.DTPHasta->date().toString(QStringLiteral("dd/MM/yyyy"));
    };
    return v;
}

}  // namespace

FrmRepMovBancos::FrmRepMovBancos(QWidget* padre)
    : MarcoReporte(variante_mov_bancos(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbCuenta = new QComboBox(this);
    cmbCuenta->setObjectName(QStringLiteral("cmbCuenta"));
    agregar_filtro(QStringLiteral("Cuenta:"), cmbCuenta);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM cuentas_bancarias ORDER BY codigo"));
        for (; !rs.eof(); rs.siguiente())
            cmbCuenta->addItem(rs.texto(QStringLiteral("codigo")) + QStringLiteral(" - ") + rs.texto(QStringLiteral("descripcion")),
                               rs.texto(QStringLiteral("codigo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    terminar_carga();
    tomar_seleccion_libro();
}

bool FrmRepMovBancos::tomar_seleccion_libro() {
    ReporteBanco& r = reporte_banco();
    if (!r.desde_libro) return false;
    r.desde_libro = false;
    del_libro_ = true;
    opciones_ = OpcionesMovimientosBanco{};
    opciones_.cuenta = traspaso().banco_cuenta;
    opciones_.filtro = r.filtro;
    opciones_.filtro.hasta = r.fecha_corte;
    opciones_.titulo = r.titulo;
    const int i = cmbCuenta->findData(opciones_.cuenta);
    if (i >= 0) cmbCuenta->setCurrentIndex(i);
    DTPHasta->setDate(r.fecha_corte);
    return true;
}

void FrmRepMovBancos::showEvent(QShowEvent* e) {
    MarcoReporte::showEvent(e);
    if (tomar_seleccion_libro() || del_libro_) {
        // the ledger's printout is built as the report opens
        QTimer::singleShot(0, this, [this] {
            if (del_libro_) construir();
        });
    }
}

void FrmRepMovBancos::llenar(Hoja& h) {
    tomar_seleccion_libro();
    if (!del_libro_) {
        opciones_ = OpcionesMovimientosBanco{};
        opciones_.cuenta = cmbCuenta->currentData().toString();
        opciones_.desde = DTPDesde->date();
        opciones_.filtro.hasta = DTPHasta->date();
        opciones_.filtro.ver_todos_conciliados = true;
        opciones_.titulo = QStringLiteral("Movimientos del ") + DTPDesde->date().toString(QStringLiteral("dd/MM/yyyy")) +
                           QStringLiteral(" al ") + DTPHasta->date().toString(QStringLiteral("dd/MM/yyyy"));
        // (no account chosen: the sheet lists no movement)
    }
    del_libro_ = false;
    totales_ = generar_movimientos_banco(conexion(), h, opciones_, [this] { return avanzar(); });
}

}  // namespace morvel
