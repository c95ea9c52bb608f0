#include "reports/compras/frm_egr_pro.h"

#include "core/contexto_menu.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace morvel {

namespace {

// F5 released in the supplier box. The report frame takes F5 for the whole window through an
// application filter; this one is installed after it, so it sees the key first and leaves the
// press to the frame.
class TeclaProveedorNuevo : public QObject {
public:
    explicit TeclaProveedorNuevo(FrmEgrPro* f) : QObject(f), form_(f) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyRelease || !form_ || o != form_->txtCodigo) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_F5) return false;
        e->accept();
        if (!k->isAutoRepeat()) form_->agregar_proveedor();
        return true;
    }

private:
    QPointer<FrmEgrPro> form_;
};

VarianteReporte variante_egr_pro() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmEgrPro");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = QStringLiteral("Compras en el período ");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.hasta_inicial = FechaInicial::UltimoDelMes;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.caja_proveedor = true;
    v.etiqueta_proveedor.clear();  // the supplier box and its name stand without a caption
    v.foco_tras_codigo = QStringLiteral("chkDoc");
    v.foco_tras_f4 = true;
    v.f4_sin_eleccion_conserva = true;
    v.auditoria_entrada = true;
    v.filas_iniciales = 6;
    v.columnas_iniciales = 11;
    v.titulo_inicial = QStringLiteral("COMPRAS POR PROVEEDOR");
    v.columnas_direccion = 7;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        const auto fecha = [](const std::optional<QDate>& d) { return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") + fecha(m.desde()) + QLatin1Char(' ') +
               fecha(m.hasta());
    };
    return v;
}

}  // namespace

FrmEgrPro::FrmEgrPro(QWidget* padre)
    : MarcoReporte(variante_egr_pro(), [this](MarcoReporte&, Hoja& h) {
          const FiltrosComprasProveedor f = filtros();
          // the supplier chosen counts for one report only
          txtCodigo->clear();
          lblNombre->clear();
          totales_ = generar_compras_proveedor(conexion(), h, f, [this] { return avanzar(); });
      }, padre) {
    auto casilla = [this](const char* nombre, const QString& texto) {
        auto* c = new QCheckBox(texto, this);
        c->setObjectName(QString::fromLatin1(nombre));
        agregar_filtro(QString(), c);
        return c;
    };
    chkDetalle = casilla("chkDetalle", QStringLiteral("Detallados"));
    chkProductos = casilla("chkProductos", QStringLiteral("Incluir Productos"));
    chkDoc = casilla("chkDoc", QStringLiteral("Todos los Documentos"));
    new TeclaProveedorNuevo(this);
    terminar_carga();
}

void FrmEgrPro::agregar_proveedor() {
    VerReporte();
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    contexto_menu().refrescar_al_volver = false;
    mostrar_formulario_por_nombre(QStringLiteral("FrmPro"));
    if (t.busqueda_codigo.isEmpty()) return;
    // the box takes the code and the focus goes on from the sheet to "Todos los Documentos": the
    // box is not left, so the name waits until the user leaves it
    txtCodigo->setText(t.busqueda_codigo);
    chkDoc->setFocus();
}

FiltrosComprasProveedor FrmEgrPro::filtros() const {
    FiltrosComprasProveedor f;
    f.desde = desde().value_or(QDate::currentDate());
    f.hasta = hasta().value_or(QDate::currentDate());
    f.detallados = chkDetalle->isChecked();
    f.productos = chkProductos->isChecked();
    f.todos = chkDoc->isChecked();
    f.codprov = txtCodigo->text().trimmed();
    return f;
}

}  // namespace morvel
